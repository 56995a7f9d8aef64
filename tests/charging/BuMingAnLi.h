#pragma once

#include "support/Fixtures.h"
#include "support/ServerModuleDatabase.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QObject>
#include <QWidget>

#include <utility>

#include <memory>

class TBuMingBaoCun;
class TMenZhenJiuZhen_GeRenZhangWu;
class THuaJiaShouFei;
class TShouFeiDanJuChaXun;
class TYiZhuDaYinJiShouFei;

// The charging windows over a network that loses a save's commit (a proxy
// between the workstation and its server cuts it there): each window holds a
// save whose outcome is not known, refuses to store it again while it is not
// known, and once it is found out shows the stored slip (its number,
// printable) or lets it be saved again. The server holds it once: one slip,
// the stock out once, the money once.
namespace buming {

enum Window { DeskOrder, DeskAdHoc, PanelCharge, PanelStockLater, PanelRevoke, QueryRevoke, AccountRevoke };
// The answer lost (the module finds it stored at once); the server killed
// right after the commit or at it, found out by the window's own next click
// or by a reconnect from elsewhere (at the commit: the desk only).
enum How { AnswerLost, AfterCommitOwnClick, AfterCommitReconnect, AtCommitOwnClick, AtCommitReconnect };

// The columns "window" and "how" (ints) of a table of cases, and its rows for
// these windows.
void anLiBiao(const QList<Window>& windows);

// One case's world: a fresh database on a server of its own, the data module
// connected through the commit proxy; order 7001 of patient 501, whose
// prepaid account holds 100.00; the receipt's template and a printer.
class AnLi
{
public:
    AnLi();
    ~AnLi();
    AnLi(const AnLi&) = delete;
    AnLi& operator=(const AnLi&) = delete;

    // Sets the world up (QtTest checks: call from init()).
    void kaiShi();
    // The case: the window's write cut as `how` says, and what follows.
    void run(Window window, How how);
    // The invariants at the end, and the windows closed: the failures.
    QStringList jieShu();

    clinictest::ServerModuleDatabase& db() { return *m_db; }

private:
    // Builds the window and brings it to the write under test (a slip to
    // issue later or to revoke is charged first, in the panel).
    void open(Window window);
    // The write's click, every question answered "yes"; the boxes shown.
    QStringList click(Window window);
    // The boxes before the write's outcome.
    static QStringList questions(Window window);
    // A statement of the write, sent before its commit.
    static QByteArray cutAfter(Window window);
    // The words of the write: what the module calls it, where the not-known
    // words send the operator, what the window says once it found it stored.
    struct CiYu
    {
        QString shenMe;
        QString chaKan;
        QString yiBaoCun;
    };
    static CiYu ciYu(Window window, int slip);
    // The boxes of a further click once it is stored.
    static QStringList further(Window window, int slip);
    // The slip's receipt as the window prints it: its text.
    QString printed(Window window);
    TBuMingBaoCun* hold(Window window) const;
    // Slips, revoked slips, goods-out documents, orders charged, the prepaid
    // balance; then the stock.
    static QStringList held();
    static QStringList once(Window window);

    std::unique_ptr<clinictest::ScratchWorkstation> m_desk;
    std::unique_ptr<clinictest::ServerModuleDatabase> m_db;
    clinictest::CommitProxy* m_proxy = nullptr;
    QPointer<THuaJiaShouFei> m_huaJia;
    std::unique_ptr<QWidget> m_host;
    QPointer<TYiZhuDaYinJiShouFei> m_panel;
    QPointer<TShouFeiDanJuChaXun> m_query;
    QPointer<TMenZhenJiuZhen_GeRenZhangWu> m_account;
    int m_slip = -1; // charged in open()
};

// A test of the table for some of the windows, each case in a world of its own.
class BuMingCeShi : public QObject
{
    Q_OBJECT

public:
    explicit BuMingCeShi(QList<Window> windows)
        : m_windows(std::move(windows))
    {
    }

protected:
    AnLi& anLi() { return *m_anLi; }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldUntilFoundOut_data();
    void heldUntilFoundOut();

private:
    QList<Window> m_windows;
    std::unique_ptr<AnLi> m_anLi;
};

} // namespace buming
