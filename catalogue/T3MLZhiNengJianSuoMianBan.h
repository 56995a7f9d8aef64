#pragma once

#include "GLO_ChuangKou.h"

#include <QLineEdit>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QSqlQueryModel;
class QTableView;
class TMemTable;

namespace Ui {
class T3MLZhiNengJianSuoMianBan;
}

// A search condition over the panel's columns with its values bound by
// position (the ? marks of the text, in order).
struct T3MLJianSuoTiaoJian
{
    QString TiaoJian;
    QVariantList CanShu;
};

// The pop-up list of the catalogue that a window floats under its own search
// box. It answers from an in-memory copy of the unlocked items and never
// writes to the clinic database.
//
// How a host uses it:
// 1. On the first edit of its search box it creates the panel (searching
//    nothing), sets its geometry to TanChuKuanDu x TanChuGaoDu two pixels
//    below the box (Glo_TanChuWeiZhi), hides it and calls SheZhiShaiXuanLan
//    (FuDongYu does all this, and keeps the panel inside the host: moved
//    left and narrowed where the host is narrower, placed again each time
//    JianSuoBingXianShi shows it).
// 2. On every later edit it builds the condition, usually with
//    MingChengTiaoJian(text), optionally ANDs its own restriction (with its
//    own bound values), calls JianSuo, then shows the panel and calls
//    XuanZhongShouHang when the text is not empty, or hides it when it is
//    (JianSuoBingXianShi does this for a condition).
// 3. It filters the keys of its box: Escape hides the panel; Up, Down,
//    PageUp and PageDown are posted unchanged to PinMuLieBiao() and consumed
//    (ChuLiLiuLanJian does both); Return or Enter take the current row of that table by column name
//    (Glo_DangQianJiLu), hide the panel and go on.
// The panel hands Escape, Return, Enter and a double click in its table back
// to the host's box as posted key presses, so the host's handler does the
// rest. Settings key 40 keeps the in-stock filter (1 on, 0 off).
//
// The copy is filled at the first search and filled again when this program
// changes the catalogue, and, at the start of a new search, when the
// catalogue on the server has changed since. A search is new when the panel
// is hidden or, shown, when what is typed neither goes on from the last
// search's text nor takes characters back from it (a word typed over it);
// typing on within a search asks the server nothing. It is filled from the
// program's one copy (YuJiaZai), which reads the server only when the
// catalogue changed.
class T3MLZhiNengJianSuoMianBan : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    T3MLZhiNengJianSuoMianBan(QLineEdit* searchBox, const bool& showPurchasePrice, QWidget* parent = nullptr);
    ~T3MLZhiNengJianSuoMianBan() override;

    // Settings key of the in-stock filter.
    static constexpr quint32 JianKuCunSheZhi = 40;

    int TanChuKuanDu = 990;
    int TanChuGaoDu = 370;

    QTableView* PinMuLieBiao() const;
    void SheZhiShaiXuanLan(const bool& showFilterBar, const bool& showCategoryFilter);
    // Condition: an SQL boolean expression over the columns of MEM_TB with ?
    // marks for the values, which are bound in order; typed text belongs in
    // the values, never in the condition. Empty: every row the filters pass.
    void JianSuo(const QString& condition, const QVariantList& values = {});
    void JianSuo(const T3MLJianSuoTiaoJian& condition) { JianSuo(condition.TiaoJian, condition.CanShu); }
    void XuanZhongShouHang();

    // The standard condition for what the operator typed: the name or the
    // pinyin code contains it, or one of the item's barcodes is it. Trimmed
    // and upper-cased; %, _ and \ match themselves. Empty text: no condition.
    static T3MLJianSuoTiaoJian MingChengTiaoJian(const QString& typed);

    // Step 1 of the host protocol: a hidden panel under the host's box, its
    // filter bar as given.
    static T3MLZhiNengJianSuoMianBan* FuDongYu(QLineEdit* searchBox, QWidget* host, const bool& showPurchasePrice,
                                               const bool& showFilterBar, const bool& showCategoryFilter);
    // Step 2 for a condition: searches, then shows the panel on its first row,
    // or hides it when the box is empty.
    void JianSuoBingXianShi(const T3MLJianSuoTiaoJian& condition, const QString& typed);
    // A key pressed in the host's box: Escape hides the panel, Up, Down,
    // PageUp and PageDown move in its list; true when the key was one of them.
    bool ChuLiLiuLanJian(int key);

    // How often this panel's copy was filled (for tests and benchmarks).
    int JiaZaiCiShu() const { return m_jiaZaiCiShu; }
    // The program's copy of the catalogue, which panels fill theirs from:
    // read from the server now unless it is current (the main window does
    // this after login, so the first search does not wait for the server);
    // false when the server cannot be read. And how often it was read.
    static bool YuJiaZai();
    static int FuWuQiDuQuCiShu();
    // The in-memory copy's connection and the last search's statement with
    // its values (benchmarks run it directly to compare).
    QSqlDatabase HuanCunShuJuKu() const;
    QString ZuiHouChaXun() const { return m_zuiHouChaXun; }
    QVariantList ZuiHouCanShu() const { return m_zuiHouCanShu; }
    // The statement that tells whether the server's catalogue changed, which a
    // panel runs before each new search.
    static QString BiaoJiChaXun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_checkBox_XianShiXiaoLeiBieShaiXuan_stateChanged(int state);
    void on_checkBox_ZhiXianShiYouKuCun_stateChanged(int state);
    void on_pushButton_QuXiaoXiaoLeiBie_clicked();

private:
    void jiaZaiHuanCun();
    // Whether this search starts a new one (see above); notes its text.
    bool xinSouSuo();
    QVariantList fuWuQiBiaoJi() const;
    void huanGeiSouSuoKuang(const int& key);
    void sheZhiKuCunYangShi(bool checked);

    bool m_yiJiaZai = false;
    bool m_guoQi = false;
    int m_jiaZaiCiShu = 0;
    QVariantList m_biaoJi;
    QString m_fuJia;
    // The typed text of the last search (trimmed, upper case), and the one
    // JianSuoBingXianShi hands to the search it runs.
    QString m_shangCiWenBen;
    QString m_dangQianWenBen;
    bool m_youDangQianWenBen = false;
    QString m_zuiHouChaXun;
    QVariantList m_zuiHouCanShu;
    Ui::T3MLZhiNengJianSuoMianBan* ui = nullptr;
    TMemTable* m_huanCun = nullptr;
    int m_xiaoLeiBieGaoDu = 80;
    int m_shaiXuanLanGaoDu = 40;
    QSqlQueryModel* m_moXing = nullptr;
    QPointer<QLineEdit> m_souSuoKuang;
    QString m_jiChuChaXun;
    bool m_shaiXuanLan = false;
    bool m_xiaoLeiBie = false;
};
