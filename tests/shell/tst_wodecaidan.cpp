#include "ShellTest.h"
#include "support/FitCheck.h"

#include "TFireBirdDataModule.h"
#include "TWoDeCaiDanGuanHuFrm.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace shelltest;

// The operator's own menu: the editor over the main window's real actions,
// what it stores, and the toolbar pop-up that reads it back.
class TestWoDeCaiDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newOperatorStartsEmpty();
    void roundTrip();
    void hiddenOrDisabledActionsDropOut();
    void removingAndCancelling();
    void staleEntriesArePurgedOnOpening();
    void windowsFitTheScreen();
    void closingWithUnsavedEditsAsks();

private:
    static void run(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    static void addRow(int key, int user, const QString& name, int order, bool separator, bool shortcut)
    {
        dm()->ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A6 (MINGXIJILUSN, USERSN, EXE_ACTIONNAME, "
                                             "SHUNXUHAO, SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI, KAIFABAO) "
                                             "VALUES (:K, :U, :N, :O, :S, :F, 2)"),
                              {{QStringLiteral(":K"), key},
                               {QStringLiteral(":U"), user},
                               {QStringLiteral(":N"), name},
                               {QStringLiteral(":O"), order},
                               {QStringLiteral(":S"), separator},
                               {QStringLiteral(":F"), shortcut}},
                              1, QStringLiteral("row"));
    }
    // (name, order, separator, shortcut) of an operator's stored rows in menu order.
    static QStringList stored(int user)
    {
        QStringList rows;
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT EXE_ACTIONNAME, SHUNXUHAO, SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI "
                              "FROM G_GERENDINGZHI_A6 WHERE KAIFABAO = 2 AND USERSN = %1 ORDER BY SHUNXUHAO")
                   .arg(user));
        while (q.next())
            rows << QStringLiteral("%1 %2%3").arg(q.value(0).toString(), q.value(2).toBool() ? "S" : "",
                                                  q.value(3).toBool() ? "F" : "");
        return rows;
    }

    void openMainWindow();
    TWoDeCaiDanGuanHuFrm* openEditor();
    QStringList popUp();
    QAction* action(const char* name) const { return m_window->findChild<QAction*>(QLatin1String(name)); }
    QString text(const char* name) const { return action(name)->text(); }
    QTreeWidget* list(const char* name) const { return m_editor->findChild<QTreeWidget*>(QLatin1String(name)); }
    QStringList texts(const char* name) const
    {
        QStringList out;
        for (int i = 0; i < list(name)->topLevelItemCount(); ++i)
            out << list(name)->topLevelItem(i)->text(0);
        return out;
    }
    void choose(const char* listName, const QString& text)
    {
        QTreeWidget* l = list(listName);
        const QList<QTreeWidgetItem*> found = l->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        l->setCurrentItem(found.first());
    }
    void click(const char* name) { m_editor->findChild<QPushButton*>(QLatin1String(name))->click(); }
    void closeEditor()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_editor);
    }

    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
    QPointer<TWoDeCaiDanGuanHuFrm> m_editor;
};

void TestWoDeCaiDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestWoDeCaiDan::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    openMainWindow();
}

void TestWoDeCaiDan::cleanup()
{
    delete m_editor;
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete m_env;
}

void TestWoDeCaiDan::openMainWindow()
{
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    QCOMPARE(Glo_DangQianHuiHua->USERSN, 1);
    for (const char* name : {"action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa", "action_ChongXinDengLuRuanJian",
                             "action_HouTaiShuJuChaXunDaoChu", "action_WoDeShiXiang_SheDingWoDeCaiDan"})
        QVERIFY2(action(name), name);
}

// As the main window's action builds it: its direct child actions, in order.
TWoDeCaiDanGuanHuFrm* TestWoDeCaiDan::openEditor()
{
    const QList<QAction*> actions = m_window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    m_editor = new TWoDeCaiDanGuanHuFrm(Glo_DangQianHuiHua, actions, m_window);
    m_editor->show();
    return m_editor;
}

// The entries of the toolbar's own-menu pop-up, separators as "-".
QStringList TestWoDeCaiDan::popUp()
{
    QStringList entries;
    JianShi<QMenu> menu([&entries](QMenu* m) {
        for (QAction* a : m->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        m->close();
    });
    QMetaObject::invokeMethod(m_window, "XianShiWoDeCaiDan", Qt::QueuedConnection);
    [&] { QTRY_COMPARE(menu.count(), 1); }();
    return entries;
}

void TestWoDeCaiDan::newOperatorStartsEmpty()
{
    QCOMPARE(popUp(), QStringList({text("action_WoDeShiXiang_SheDingWoDeCaiDan"), "-"}));

    openEditor();
    QVERIFY(m_editor->isWindow());
    QVERIFY(m_editor->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(m_editor->parent(), m_window);
    QStringList usable;
    for (QAction* a : m_window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (a->isVisible() && a->isEnabled() && !a->objectName().isEmpty())
            usable << a->text();
    }
    QVERIFY(usable.size() > 3);
    QCOMPARE(texts("treeWidget_System"), usable);
    QCOMPARE(texts("treeWidget_User"), QStringList());
}

void TestWoDeCaiDan::roundTrip()
{
    const QString file = m_env->filePath(QStringLiteral("价目表.xls"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    openEditor();
    const QString a = text("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa");
    const QString b = text("action_ChongXinDengLuRuanJian");
    const QString c = text("action_HouTaiShuJuChaXunDaoChu");
    for (const QString& t : {a, b, c}) {
        choose("treeWidget_System", t);
        click("pushButton_JiaRu");
        QCOMPARE(list("treeWidget_User")->currentItem()->text(0), t);
    }
    QCOMPARE(texts("treeWidget_User"), QStringList({a, b, c}));
    QVERIFY(!texts("treeWidget_System").contains(a));

    // The last one up twice comes first; up once more changes nothing.
    choose("treeWidget_User", c);
    click("pushButton_Up");
    click("pushButton_Up");
    QCOMPARE(texts("treeWidget_User"), QStringList({c, a, b}));
    QCOMPARE(list("treeWidget_User")->currentItem()->text(0), c);
    click("pushButton_Up");
    QCOMPARE(texts("treeWidget_User"), QStringList({c, a, b}));

    // Two separators in a row, then a file shortcut picked in the file dialog.
    click("pushButton_FenGeFu");
    click("pushButton_FenGeFu");
    JianShi<QFileDialog> picker([&file](QFileDialog* dialog) {
        xuanZeWenJian(dialog, file);
    });
    click("pushButton_KuaiJieFangShi");
    QCOMPARE(picker.count(), 1);
    const QString shortcut = TWoDeCaiDanGuanHuFrm::KuaiJieFangShiWenBen(file);
    QCOMPARE(shortcut, QStringLiteral("<快捷方式>价目表.xls  [ %1 ]").arg(file));
    QCOMPARE(texts("treeWidget_User"), QStringList({c, a, b, "-", "-", shortcut}));
    // The shortcut sorts last and the bottom entry cannot move down.
    click("pushButton_Down");
    QCOMPARE(texts("treeWidget_User").last(), shortcut);

    click("pushButton_BaoCun");
    closeEditor();
    QCOMPARE(stored(1), QStringList({"action_HouTaiShuJuChaXunDaoChu ", "action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa ",
                                     "action_ChongXinDengLuRuanJian ", "- S", "- S", file + " F"}));

    // Reopened from the database, and shown by the pop-up in the same order.
    openEditor();
    QCOMPARE(texts("treeWidget_User"), QStringList({c, a, b, "-", "-", shortcut}));
    QVERIFY(!texts("treeWidget_System").contains(c));
    m_editor->close();
    closeEditor();
    QCOMPARE(popUp(), QStringList({text("action_WoDeShiXiang_SheDingWoDeCaiDan"), "-", c, a, b, "-", "-",
                                   shortcut}));
}

void TestWoDeCaiDan::hiddenOrDisabledActionsDropOut()
{
    addRow(1, 1, QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"), 10, false, false);
    addRow(2, 1, QStringLiteral("action_ChongXinDengLuRuanJian"), 20, false, false);
    addRow(3, 1, QStringLiteral("action_HouTaiShuJuChaXunDaoChu"), 30, false, false);
    action("action_ChongXinDengLuRuanJian")->setEnabled(false);
    action("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa")->setVisible(false);

    // The pop-up skips them but the table keeps them.
    QCOMPARE(popUp(), QStringList({text("action_WoDeShiXiang_SheDingWoDeCaiDan"), "-",
                                   text("action_HouTaiShuJuChaXunDaoChu")}));
    QCOMPARE(stored(1).size(), 3);

    openEditor();
    QCOMPARE(texts("treeWidget_User"), QStringList({text("action_HouTaiShuJuChaXunDaoChu")}));
    QVERIFY(!texts("treeWidget_System").contains(text("action_ChongXinDengLuRuanJian")));
    QVERIFY(!texts("treeWidget_System").contains(text("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa")));
    click("pushButton_BaoCun");
    closeEditor();
    QCOMPARE(stored(1), QStringList({"action_HouTaiShuJuChaXunDaoChu "}));
}

void TestWoDeCaiDan::removingAndCancelling()
{
    const QString file = m_env->filePath(QStringLiteral("note.txt"));
    addRow(1, 1, QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"), 10, false, false);
    addRow(2, 1, QStringLiteral("-"), 20, true, false);
    addRow(3, 1, file, 30, false, true);
    addRow(4, 2, QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"), 5, false, false);  // another operator's
    const QStringList before = stored(1);

    openEditor();
    const QString a = text("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa");
    choose("treeWidget_User", a);
    click("pushButton_TiChu");
    QCOMPARE(texts("treeWidget_System").last(), a);
    QCOMPARE(list("treeWidget_System")->currentItem()->text(0), a);
    QCOMPARE(list("treeWidget_System")->currentItem()->data(0, TWoDeCaiDanGuanHuFrm::JueSe_ShunXuHao).toInt(), 0);
    choose("treeWidget_User", QStringLiteral("-"));
    click("pushButton_TiChu");
    choose("treeWidget_User", TWoDeCaiDanGuanHuFrm::KuaiJieFangShiWenBen(file));
    click("pushButton_TiChu");
    QCOMPARE(texts("treeWidget_User"), QStringList());
    QVERIFY(!texts("treeWidget_System").contains(QStringLiteral("-")));

    // Cancel keeps what was stored.
    click("pushButton_QuXiao");
    closeEditor();
    QCOMPARE(stored(1), before);

    // Saving an empty menu deletes the operator's rows only.
    openEditor();
    choose("treeWidget_User", a);
    click("pushButton_TiChu");
    choose("treeWidget_User", QStringLiteral("-"));
    click("pushButton_TiChu");
    choose("treeWidget_User", TWoDeCaiDanGuanHuFrm::KuaiJieFangShiWenBen(file));
    click("pushButton_TiChu");
    click("pushButton_BaoCun");
    closeEditor();
    QCOMPARE(stored(1), QStringList());
    QCOMPARE(stored(2), QStringList({"action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa "}));
}

void TestWoDeCaiDan::staleEntriesArePurgedOnOpening()
{
    addRow(1, 1, QStringLiteral("action_GoneLongAgo"), 10, false, false);
    addRow(2, 2, QStringLiteral("action_GoneLongAgo"), 10, false, false);
    addRow(3, 2, QStringLiteral("-"), 20, true, false);
    addRow(4, 2, QStringLiteral("/no/such/file.txt"), 30, false, true);
    addRow(5, 2, QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"), 40, false, false);
    openEditor();
    QCOMPARE(stored(1), QStringList());
    QCOMPARE(stored(2), QStringList({"- S", "/no/such/file.txt F", "action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa "}));
}

void TestWoDeCaiDan::windowsFitTheScreen()
{
    // The operator's menu holds an entry, a separator and a shortcut to a file
    // of a long path.
    addRow(11, 1, QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"), 10, false, false);
    addRow(12, 1, QStringLiteral("-"), 20, true, false);
    addRow(13, 1, QStringLiteral("/home/clinic/文档/门诊常用表格/2024年度慢病随访登记汇总表.xlsx"), 30, false, true);
    const QList<QAction*> actions = m_window->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    CLINIC_FIT_CHECK(QStringLiteral("TWoDeCaiDanGuanHuFrm"),
                     [&] { return new TWoDeCaiDanGuanHuFrm(Glo_DangQianHuiHua, actions, m_window); });
}


void TestWoDeCaiDan::closingWithUnsavedEditsAsks()
{
    const QString a = QStringLiteral("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa");
    // Added, then closed from the title bar: saved on "save".
    openEditor();
    choose("treeWidget_System", text("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"));
    click("pushButton_JiaRu");
    {
        XiaoXi answers(QMessageBox::Save);
        m_editor->close();
        QCOMPARE(answers.texts.size(), 1);
    }
    closeEditor();
    QCOMPARE(stored(1), QStringList{a + QLatin1Char(' ')});

    // Removed, then closed: "cancel" keeps the window and the edit, "discard" drops it.
    openEditor();
    choose("treeWidget_User", text("action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa"));
    click("pushButton_TiChu");
    {
        XiaoXi answers(QMessageBox::Cancel);
        m_editor->close();
        QCOMPARE(answers.texts.size(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_editor && m_editor->isVisible());
    QVERIFY(texts("treeWidget_User").isEmpty());
    {
        XiaoXi answers(QMessageBox::Discard);
        m_editor->close();
        QCOMPARE(answers.texts.size(), 1);
    }
    closeEditor();
    QCOMPARE(stored(1), QStringList{a + QLatin1Char(' ')});

    // Opened and closed untouched: no question.
    openEditor();
    XiaoXi none;
    m_editor->close();
    closeEditor();
    QVERIFY(none.texts.isEmpty());
}

QTEST_MAIN(TestWoDeCaiDan)
#include "tst_wodecaidan.moc"
