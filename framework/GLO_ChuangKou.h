#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCloseEvent;
class QScrollArea;

// Bases that make a window's kind visible in its type.

class GLO_ChuangKou_JiLei : public QWidget
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_JiLei(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A working window: a separate top-level window owned by the main window.
// It stays above the main window, reports itself to the main window's
// thumbnail bar (opened, title changed, closed), and asks before closing
// with unsaved edits. It widens by itself, up to its screen, while its
// lists' columns run past them, and stays whole on its screen as it grows;
// its masked inputs (the 8-digit dates) take typing wherever they are
// clicked, a full one and a date editor's clicked part replaced by it.
class GLO_ChuangKou_DuoKaiChuangKou : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_DuoKaiChuangKou(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~GLO_ChuangKou_DuoKaiChuangKou() override;

    // Brings the window to the front, restoring it when minimised.
    virtual void JiHuoXianShi();

    // The operator typed or chose something not saved yet.
    bool YouWeiBaoCunXiuGai() const { return m_YouXiuGai; }
    // Marks the edits saved or dropped (false) or pending (true).
    void SheZhiYouXiuGai(bool youXiuGai);

protected:
    // What the operator types, picks or ticks in the inputs below area marks
    // the window as changed; filling the inputs from code does not, as long
    // as the window marks itself unchanged once filled.
    void JianShiXiuGai(QWidget* area);
    // The same for exactly these inputs (not their neighbours, such as a
    // search box); alsoMark, when given, runs on each edit as well, so that a
    // window can tell which of its parts holds the edits.
    void JianShiShuRu(const QList<QWidget*>& inputs, const std::function<void()>& alsoMark = {});
    // Saves the pending edits; true when they are saved. The default has
    // nothing to save.
    virtual bool BaoCunXiuGai();
    // Grows the window about its centre, as far as its room on the screen
    // lets it (below the main window's bars), until the scroll area shows
    // its content without scrolling: a form whose font makes it taller shows
    // whole where the screen has the room.
    void ShuZhanGunDongQu(QScrollArea* gunDong);
    // Before the pending edits would be dropped (the window closes, another
    // record replaces them): asks the question with save, discard and cancel.
    // True when nothing is left pending: saved, dropped, or none there.
    bool ChuLiWeiBaoCunXiuGai(const QString& question);

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QObject* zhuChuangKou() const;

    QPointer<QObject> m_ZhuChuangKou;
    bool m_YouXiuGai = false;
};

// A frameless pop-up.
class GLO_ChuangKou_TanChuang : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_TanChuang(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A panel embedded in another window.
class GLO_ChuangKou_KongJian : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_KongJian(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A modal dialog; concrete dialogs validate and write back in accept().
// Its lists and date inputs behave as a working window's. A dialog that says
// it holds edits not taken yet asks before Esc, its cancel button (reject())
// or the title bar's close drop them: save (accept()), discard or cancel.
class GLO_ChuangKou_DuiHuaKuang : public QDialog
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_DuiHuaKuang(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

public slots:
    void accept() override;
    void reject() override;

protected:
    // The operator changed what the dialog shows since it opened. The
    // default holds nothing.
    virtual bool YouWeiBaoCunXiuGai() const;
};
