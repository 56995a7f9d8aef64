#pragma once

// Helpers of the main-window tests: a fresh database and settings file per
// case, and watchers that answer modal dialogs from a timer, so they work
// inside the dialogs' own event loops.

#include "support/ModuleDatabase.h"

#include "GLO_ChuangKou.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace shelltest {

// Runs the handler once for every window of type T that becomes visible.
template <class T>
class JianShi : public QObject
{
public:
    explicit JianShi(std::function<void(T*)> handler)
        : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        m_timer.start(10);
    }

    int count() const { return m_count; }

private:
    void check()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            T* t = qobject_cast<T*>(w);
            if (!t || !t->isVisible() || m_handled.contains(t))
                continue;
            m_handled.insert(t);
            connect(t, &QObject::destroyed, this, [this, t] { m_handled.remove(t); });
            ++m_count;
            m_handler(t);
        }
    }

    std::function<void(T*)> m_handler;
    QTimer m_timer;
    QSet<QObject*> m_handled;
    int m_count = 0;
};

// Records every message box and answers it (Yes or No for questions).
class XiaoXi : public JianShi<QMessageBox>
{
public:
    explicit XiaoXi(QMessageBox::StandardButton answer = QMessageBox::Yes)
        : JianShi<QMessageBox>([this](QMessageBox* box) {
            texts << box->text();
            QAbstractButton* b = box->button(m_answer);
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            if (b)
                b->click();
        })
        , m_answer(answer)
    {
    }

    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
};

// Answers the text prompts in turn (a null answer cancels) and records them.
class WenBenDaAn : public JianShi<QInputDialog>
{
public:
    explicit WenBenDaAn(QStringList answers)
        : JianShi<QInputDialog>([this](QInputDialog* d) {
            prompts << d->labelText();
            const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (answer.isNull()) {
                d->reject();
            } else {
                d->setTextValue(answer);
                d->accept();
            }
        })
        , m_answers(std::move(answers))
    {
    }
    QStringList prompts;

private:
    QStringList m_answers;
};

// Answers the input dialogs in turn with these values (an invalid value
// cancels; a number picks a list dialog's item) and records their prompts.
class ShuRuZhiDaAn : public JianShi<QInputDialog>
{
public:
    explicit ShuRuZhiDaAn(const QVariantList& values)
        : JianShi<QInputDialog>([this](QInputDialog* d) {
            prompts << d->labelText();
            const QVariant v = m_values.isEmpty() ? QVariant() : m_values.takeFirst();
            if (!v.isValid()) {
                d->reject();
                return;
            }
            if (d->inputMode() == QInputDialog::IntInput)
                d->setIntValue(v.toInt());
            else if (d->inputMode() == QInputDialog::DoubleInput)
                d->setDoubleValue(v.toDouble());
            else if (!d->comboBoxItems().isEmpty() && v.typeId() == QMetaType::Int)
                d->setTextValue(d->comboBoxItems().value(v.toInt()));
            else
                d->setTextValue(v.toString());
            d->accept();
        })
        , m_values(values)
    {
    }
    QStringList prompts;

private:
    QVariantList m_values;
};

// Every action of the main window's menus, in menu order, without those that
// end the session the caller runs in (leaving, logging in again).
inline QList<QAction*> caiDanDongZuo(QMainWindow* main)
{
    const QStringList endSession{QStringLiteral("action_TuiChuRuanJian"), QStringLiteral("action_ChongXinDengLuRuanJian")};
    QList<QAction*> actions;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            else if (a->objectName().startsWith(QLatin1String("action_")) && a->isVisible()
                     && !endSession.contains(a->objectName()) && !actions.contains(a))
                actions << a;
        }
    };
    for (QAction* a : main->menuBar()->actions()) {
        if (a->menu() && a->isVisible())
            walk(a->menu());
    }
    return actions;
}

// The question a working window asks before it closes with unsaved edits.
inline QString baoCunXunWen(const QString& title)
{
    return QStringLiteral("“%1”里有尚未保存的修改,关闭前要保存吗?").arg(title);
}

// The rows of a closing case: "titleBar" (the title bar's close, else the
// window's "退出") and "answer" to the question, every answer by either way.
inline void guanBiHang()
{
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<int>("answer");
    const QList<QPair<const char*, int>> answers{
        {"cancelled", QMessageBox::Cancel}, {"dropped", QMessageBox::Discard}, {"saved", QMessageBox::Save}};
    for (bool titleBar : {false, true}) {
        for (const auto& [name, answer] : answers)
            QTest::addRow("%s, %s", titleBar ? "title bar" : "退出", name) << titleBar << answer;
    }
}

// Types the path into a file dialog and accepts it; the dialog's file model
// fills in a thread, so this tries again until the dialog takes the path.
inline void xuanZeWenJian(QFileDialog* dialog, const QString& path)
{
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path] {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start(20);
}

// The visible hint bubble, null when none is shown.
inline QWidget* qiPao()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<GLO_ChuangKou_TanChuang*>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

// The visible hint bubble's text, empty when none is shown; left open.
inline QString kanQiPao()
{
    const QWidget* bubble = qiPao();
    const auto* label = bubble ? bubble->findChild<QLabel*>() : nullptr;
    return label ? label->text() : QString();
}

// The visible hint bubble's text, empty when none is shown; closes it.
inline QString qiPaoWenBen()
{
    const QString text = kanQiPao();
    if (QWidget* bubble = qiPao())
        bubble->close();
    return text;
}

// Types the text key by key into the field; the hint bubbles it showed
// (each once), closed as they come.
inline QStringList daZiQiPao(QWidget* field, const QString& typed)
{
    QStringList bubbles;
    for (const QChar c : typed) {
        QTest::keyClick(field, c.toLatin1());
        const QString bubble = qiPaoWenBen();
        if (!bubble.isEmpty() && !bubbles.contains(bubble))
            bubbles << bubble;
    }
    return bubbles;
}

template <class T>
T* dingCengChuangKou()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (T* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    }
    return nullptr;
}

// Logs in through the login dialog (Dialog: TYongHuDengLu) as the operator
// the list shows as `user`; returns once the dialog is gone.
template <class Dialog>
void dengLu(const QString& user = QStringLiteral("(1)管理员"))
{
    JianShi<Dialog> login([user](Dialog* dialog) {
        auto* list = dialog->template findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        list->setCurrentIndex(list->findText(user));
        dialog->template findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<Dialog>());
}

// A working window as the business windows make them: separate, deleted
// when closed; the base announces it to the main window's thumbnail bar.
class ShiYanChuangKou : public GLO_ChuangKou_DuoKaiChuangKou
{
public:
    ShiYanChuangKou(const QString& title, QWidget* parent, const QSize& size = QSize(400, 300))
        : GLO_ChuangKou_DuoKaiChuangKou(parent)
    {
        setWindowFlag(Qt::Window);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(title);
        resize(size);
    }
};

// Deletes the main window a case opened. Its end closes the database
// connection and the settings file, as the program's end does: a case that
// shares its database with the cases after it opens both again (the settings
// file its world opened), so that they find what it found.
inline bool guanBiZhuChuangKou(QMainWindow* main, const QString& settingsPath)
{
    delete main;
    Glo_ZhuChuangKou = nullptr;
    return TIniCfgDataModule::ShiLi()->DaKai(settingsPath) && dm()->ChongXinLianJie();
}

// One case's world: a fresh database copy the data module is connected to, a
// settings file of its own and an empty login record.
class HuanJing
{
public:
    HuanJing()
    {
        TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
        Glo_DangQianHuiHua = new TDengLuHuiHua;
    }
    ~HuanJing()
    {
        delete Glo_DangQianHuiHua;
        Glo_DangQianHuiHua = nullptr;
        TIniCfgDataModule::ShiLi()->GuanBi();
    }

    bool ok() const { return m_db.isConnected() && m_dir.isValid(); }
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("zel_dovrak.db3")); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir{clinictest::TestDatabase::scratchDir() + QStringLiteral("/shell-XXXXXX")};
    clinictest::ModuleDatabase m_db;
};

} // namespace shelltest
