#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// A save of a window whose commit lost its answer and whose outcome is not
// known yet. The window holds it: while it is not known the entry is never
// stored a second time, and once the module found out which, the window
// shows the stored document (YiBaoCun) or lets the entry be saved again
// (WeiBaoCun). Found out by a reconnect or another write, or by the window's
// next save, which asks first (KeYiZaiBaoCun).
class TBuMingBaoCun : public QObject
{
    Q_OBJECT

public:
    // window: where the words are shown.
    explicit TBuMingBaoCun(QWidget* window);

    // Right after a failed save: when its outcome is not known (the last
    // failure, TFireBirdDataModule::ShangCiJieGuoBuMing()), says so without
    // the window's failure title and holds it; true then. Otherwise false
    // and nothing shown, for the window to say its own failure.
    bool JieGuoBuMing();
    // A save of unknown outcome is held.
    bool ChiYou() const { return m_chiYou; }

    // Before the held entry is saved again: looks it up. Found stored, sends
    // YiBaoCun and gives false (the window shows what it stored); found not
    // stored, lets it go (WeiBaoCun) and gives true; still not known, says
    // why the save is refused and what to look up, and gives false. Nothing
    // held: true.
    bool KeYiZaiBaoCun();

    // The operator dropped the entry (a new one begun, the window emptied):
    // nothing is held any more. Where it was stored the main window still
    // says so once it is found out.
    void FangQi();

    // The words of a save refused while one is held and not known.
    QString JuJueWenBen() const;
    // While YiBaoCun or WeiBaoCun is sent: the window's own KeYiZaiBaoCun()
    // found it out, so the window says what it found; otherwise a reconnect or
    // another write did, and the main window says it.
    bool ZiJiChaMing() const { return m_ziJiChaMing; }

signals:
    // The held save was found stored.
    void YiBaoCun();
    // The held save was found not stored: the entry may be saved again.
    void WeiBaoCun();

private:
    void jieGuo(qint64 biaoJi, bool yiBaoCun);

    QPointer<QWidget> m_window;
    bool m_chiYou = false;
    bool m_ziJiChaMing = false;
    qint64 m_biaoJi = 0;
    // Where the operator looks while it is not known (the failure's words).
    QString m_wenBen;
};
