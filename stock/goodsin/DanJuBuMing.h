#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class TBuMingBaoCun;

// A stock window's save of unknown outcome (TBuMingBaoCun), held with the
// number of the document it drew: goods in, goods out, stock-taking and the
// dispense of a slip. While it is not known the entry is neither saved again
// nor changed nor printed; found stored, the window shows that document (YiBaoCun) and,
// when its own save click found it, is told so in words (a reconnect tells
// the main window instead); found not stored, the entry may be saved again.
class TDanJuBuMing : public QObject
{
    Q_OBJECT

public:
    // danJu: the document as the words name it, "%1" its number.
    TDanJuBuMing(QWidget* window, const QString& danJu);

    // Right after a failed save that drew document `number`: held (and said)
    // when its outcome is not known; true then.
    bool JieGuoBuMing(int number);
    // Before the entry is saved: false when a held save was found stored (the
    // document shown and said) or is still not known (refused in words).
    bool KeYiZaiBaoCun();
    // A change or a print of the held entry, refused in words under `at`;
    // true then.
    bool JuJueChiYou(QWidget* at);
    // The entry was let go (another loaded in its place).
    void FangQi();

signals:
    // The held save was found stored as document `number`.
    void YiBaoCun(int number);

private:
    void yiBaoCun();

    QPointer<QWidget> m_window;
    TBuMingBaoCun* m_buMing = nullptr;
    QString m_danJu;
    int m_number = -1;
};
