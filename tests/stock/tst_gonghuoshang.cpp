#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangGuanLi.h"
#include "TGongHuoShangXuanZe.h"
#include "TGongHuoShang_BianJi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace shelltest;

// The supplier windows: searches bind what is typed, the picker hands back
// an unlocked supplier, adding and editing through the edit dialog with
// their refusals, and the stock menu's actions with their rights.
class TestGongHuoShang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchesAreBound_data();
    void searchesAreBound();
    void pickerHandsBackTheChosenRow();
    void addingASupplier();
    void addRefusals_data();
    void addRefusals();
    void editingASupplier();
    void editAfterAnotherDeskIsRefused();
    void menuActionsCheckTheirRights_data();
    void menuActionsCheckTheirRights();
    void windowsFitTheScreen();

private:
    static QList<int> ids(QTableView* view)
    {
        QList<int> list;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            list << view->model()->index(r, 0).data().toInt();
        return list;
    }
    static QTableView* list(QWidget* w)
    {
        return w->findChild<QTableView*>(QStringLiteral("tableView_GongHuoShangLieBiao"));
    }
    static void search(QWidget* w, const QString& text)
    {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        box->setText(text);
        emit box->textEdited(text);
    }
    // Adds through the edit dialog with this name typed (null: left as
    // prefilled); the messages shown.
    QStringList add(const QString& name, const QString& address = QString());

    HuanJing* m_env = nullptr;
    QPointer<TGongHuoShangGuanLi> m_window;
};

void TestGongHuoShang::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestGongHuoShang::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    const char* rows[] = {
        "601, '仁和医药', 'RHYY', 'zhang', FALSE, FALSE",
        "602, 'O''Neil_药业 100%', 'ONYY', '李四', FALSE, FALSE",
        "603, '停用供货商', 'TYGHS', '王五', TRUE, FALSE",
        "604, 'SELECT 药 DROP', 'SYD', '', FALSE, FALSE",
        "605, '盘盈内置', 'PYNZ', '', FALSE, TRUE",
    };
    for (const char* row : rows)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, JSM, LIANXIREN, "
                                                "ISLOCKED, SHIFOUXITONGGUANLI) VALUES (%1)")
                                     .arg(QString::fromUtf8(row))));
}

void TestGongHuoShang::cleanup()
{
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi({});
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    qiPaoWenBen();
    delete m_env;
    m_env = nullptr;
}

QStringList TestGongHuoShang::add(const QString& name, const QString& address)
{
    JianShi<TGongHuoShang_BianJi> dialog([&](TGongHuoShang_BianJi* d) {
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_MingCheng"));
        if (!name.isNull()) {
            field->setText(name);
            emit field->textEdited(name);
        }
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_DiZhi"))->setText(address);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    XiaoXi messages;
    m_window->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
    return messages.texts;
}

void TestGongHuoShang::searchesAreBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("managed");
    QTest::addColumn<QList<int>>("picked");
    const QList<int> none;
    QTest::newRow("name") << "仁和" << QList<int>{601} << QList<int>{601};
    QTest::newRow("search code, any case") << "rhyy" << QList<int>{601} << QList<int>{601};
    QTest::newRow("lower-case contact never") << "ZHANG" << none << none;
    QTest::newRow("quote and underscore") << "'Neil_" << QList<int>{602} << QList<int>{602};
    QTest::newRow("percent") << "100%" << QList<int>{602} << QList<int>{602};
    QTest::newRow("underscore alone") << "_" << QList<int>{602} << QList<int>{602};
    QTest::newRow("locked only managed") << "停用" << QList<int>{603} << none;
    QTest::newRow("always true") << "x' OR 'a'='a" << none << none;
    QTest::newRow("statement") << "'; DELETE FROM G_GONGHUOSHANG; --" << none << none;
    QTest::newRow("SQL words are text") << "SELECT" << QList<int>{604} << QList<int>{604};
    QTest::newRow("very long") << QString(2000, QChar(0x836F)) << none << none;
    // A name as long as its column, typed whole: with its two % the pattern
    // is longer than the column, and was refused with the list left empty.
    QTest::newRow("as long as the column") << QString(99, QChar(0x957F)) + QChar(0x53F7) << QList<int>{606}
                                           << QList<int>{606};
}

void TestGongHuoShang::searchesAreBound()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, managed);
    QFETCH(QList<int>, picked);
    if (typed.size() == 100)
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, "
                                                "SHIFOUXITONGGUANLI) VALUES (606, '%1', FALSE, FALSE)")
                                     .arg(typed)));
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_GONGHUOSHANG")});
    m_window = new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr);
    const QList<int> all = ids(list(m_window));
    QVERIFY(all.contains(603) && all.contains(605));
    search(m_window, typed);
    QCOMPARE(ids(list(m_window)), managed);
    // Blank text lists everything again.
    search(m_window, QStringLiteral("   "));
    QCOMPARE(ids(list(m_window)), all);

    TJiLu8Lie holder;
    TGongHuoShangXuanZe picker(Glo_DangQianHuiHua, &holder, nullptr);
    QVERIFY(!ids(list(&picker)).contains(603));
    search(&picker, typed);
    QCOMPARE(ids(list(&picker)), picked);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_GONGHUOSHANG")}), before);
}

void TestGongHuoShang::pickerHandsBackTheChosenRow()
{
    TJiLu8Lie holder;
    holder[2] = QStringLiteral("kept");
    {
        TGongHuoShangXuanZe picker(Glo_DangQianHuiHua, &holder, nullptr);
        picker.show();
        auto* box = picker.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        // Return after a search that found nothing keeps the picker open.
        search(&picker, QStringLiteral("没有这家"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(picker.isVisible());
        QVERIFY(!holder[0].isValid());
        search(&picker, QStringLiteral("药"));
        QTest::keyClick(box, Qt::Key_Down);
        QTRY_COMPARE(list(&picker)->currentIndex().row(), 1);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }
    // "药" finds 601, 602 and 604; Down moved to the second.
    QCOMPARE(holder[0].toInt(), 602);
    QCOMPARE(holder[1].toString(), QStringLiteral("O'Neil_药业 100%"));
    QCOMPARE(holder[2].toString(), QStringLiteral("kept"));

    // Through the launcher: cancelling writes nothing.
    TGongHuoShangXuanZe::AnZhuangXuanZeQi();
    TJiLu8Lie untouched;
    JianShi<TGongHuoShangXuanZe> cancel([](TGongHuoShangXuanZe* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    });
    QCOMPARE(TGongHuoShangXuanZe::XuanZeGongHuoShang(nullptr, Glo_DangQianHuiHua, &untouched), 0);
    QVERIFY(!untouched[0].isValid() && !untouched[1].isValid());
}

void TestGongHuoShang::addingASupplier()
{
    m_window = new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr);
    m_window->show();
    search(m_window, QStringLiteral("仁和"));
    QCOMPARE(add(QStringLiteral("康美药业有限责任公司 "), QStringLiteral("城东路1号")), QStringList());
    // Stored with its blanks; the search code from the typed name, cut to 10.
    const QStringList row = clinictest::rowsOf(QStringLiteral(
        "SELECT MINGCHENG, JSM, DIZHI, ISLOCKED, SHIFOUXITONGGUANLI FROM G_GONGHUOSHANG WHERE MINGCHENG LIKE '康美%'"));
    QCOMPARE(row, QStringList{QStringLiteral("康美药业有限责任公司 |KMYYYXZRGS|城东路1号|false|false")});
    const int sn = clinictest::scalar(QStringLiteral("SELECT GONGHUOSHANGSN FROM G_GONGHUOSHANG WHERE "
                                                     "MINGCHENG LIKE '康美%'")).toInt();
    QVERIFY(sn > 0);
    // The whole list again, on the new row.
    QCOMPARE(Glo_DangQianJiLu(list(m_window)).value(QStringLiteral("GONGHUOSHANGSN")).toInt(), sn);
    QVERIFY(ids(list(m_window)).contains(603));
    // The prefilled name is a name like any other.
    QCOMPARE(add(QString()), QStringList());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_GONGHUOSHANG WHERE MINGCHENG = "
                                               "'输入供货商名称(之后不能更改)' AND COALESCE(JSM, '') = ''")).toInt(), 1);
}

void TestGongHuoShang::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    const QString taken = QStringLiteral("输入的供货商名字同已有的供货商信息重复,供货商名称必须唯一,不能重复!");
    QTest::newRow("blank") << "   " << "" << "必须录入供货商名称";
    QTest::newRow("a locked supplier's") << "停用供货商" << "" << taken;
    QTest::newRow("a built-in supplier's") << "盘盈内置" << "" << taken;
    QTest::newRow("no number drawn") << "新供货商" << "ALTER SEQUENCE SEQ_KB01 RESTART WITH -1"
                                     << "没有取得新的供货商编号,供货商未保存,请检查数据库连接后重试";
    QTest::newRow("another desk took it meanwhile") << "新供货商" << "desk" << taken;
}

void TestGongHuoShang::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    if (setup == QLatin1String("desk")) {
        // Between this desk's name check and its save, another desk stores
        // the same name: the schema keeps one row.
        TFireBirdDataModule::SheZhiCeShiGouZi([](TFireBirdDataModule::CeShiDian at) {
            if (at == TFireBirdDataModule::CeShiDian::ShiWuKaiShiQian)
                clinictest::exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG) VALUES "
                                                "(700, '新供货商')"));
        });
    } else if (!setup.isEmpty()) {
        QVERIFY(clinictest::exec(setup));
    }
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_GONGHUOSHANG")});
    m_window = new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr);
    m_window->show();
    QCOMPARE(add(name), QStringList{message});
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN < 1")).toInt(),
             0);
    if (setup == QLatin1String("desk"))
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_GONGHUOSHANG WHERE MINGCHENG = '新供货商'"))
                     .toInt(),
                 1);
    else
        QCOMPARE(clinictest::tablesOf({QStringLiteral("G_GONGHUOSHANG")}), before);
}

void TestGongHuoShang::editingASupplier()
{
    m_window = new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr);
    m_window->show();
    QTableView* view = list(m_window);
    // A built-in supplier is refused by name and no dialog opens.
    Glo_DingWeiHang(view, QStringLiteral("GONGHUOSHANGSN"), 605, true);
    {
        XiaoXi messages;
        JianShi<TGongHuoShang_BianJi> none([](TGongHuoShang_BianJi* d) { d->reject(); });
        emit view->doubleClicked(view->currentIndex());
        QCOMPARE(messages.texts, QStringList{QStringLiteral("<盘盈内置> 是系统内置管理项目,不允许修改!")});
        QCOMPARE(none.count(), 0);
    }
    Glo_DingWeiHang(view, QStringLiteral("GONGHUOSHANGSN"), 601, true);
    bool nameEnabled = true;
    JianShi<TGongHuoShang_BianJi> dialog([&](TGongHuoShang_BianJi* d) {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_MingCheng"));
        nameEnabled = name->isEnabled();
        name->setText(QStringLiteral("改名"));
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LianXiRen"))->setText(QStringLiteral("赵六"));
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_IsLocked"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    emit view->doubleClicked(view->currentIndex());
    QVERIFY(!nameEnabled);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGCHENG, JSM, LIANXIREN, ISLOCKED FROM G_GONGHUOSHANG "
                                               "WHERE GONGHUOSHANGSN = 601")),
             QStringList{QStringLiteral("仁和医药|RHYY|赵六|true")});
    QCOMPARE(Glo_DangQianJiLu(view).value(QStringLiteral("GONGHUOSHANGSN")).toInt(), 601);
    // Locked: the picker no longer offers it.
    TJiLu8Lie holder;
    TGongHuoShangXuanZe picker(Glo_DangQianHuiHua, &holder, nullptr);
    QVERIFY(!ids(list(&picker)).contains(601));
}

void TestGongHuoShang::editAfterAnotherDeskIsRefused()
{
    m_window = new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr);
    m_window->show();
    QTableView* view = list(m_window);
    Glo_DingWeiHang(view, QStringLiteral("GONGHUOSHANGSN"), 601, true);
    // While this desk's dialog is open, another desk stores a new address.
    {
        JianShi<TGongHuoShang_BianJi> dialog([](TGongHuoShang_BianJi* d) {
            clinictest::Desk other(dm()->LianJie().databaseName());
            other.run([](TFireBirdDataModule* desk) {
                TGongHuoShang theirs;
                theirs.GONGHUOSHANGSN = 601;
                theirs.MINGCHENG = QStringLiteral("仁和医药");
                theirs.JSM = QStringLiteral("RHYY");
                theirs.DIZHI = QStringLiteral("城西路9号");
                desk->BaoCunGongHuoShang(*Glo_DangQianHuiHua, theirs);
            });
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LianXiRen"))->setText(QStringLiteral("赵六"));
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        XiaoXi messages;
        emit view->doubleClicked(view->currentIndex());
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(messages.texts, QStringList{TFireBirdDataModule::BingFaChongTuWenBen()});
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DIZHI, LIANXIREN FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 601")),
             QStringList{QStringLiteral("城西路9号|")});
    // The list shows the other desk's row; edited from it, the save goes through.
    QCOMPARE(Glo_DangQianJiLu(view).value(QStringLiteral("DIZHI")).toString(), QStringLiteral("城西路9号"));
    JianShi<TGongHuoShang_BianJi> again([](TGongHuoShang_BianJi* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_LianXiRen"))->setText(QStringLiteral("赵六"));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    emit view->doubleClicked(view->currentIndex());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DIZHI, LIANXIREN FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 601")),
             QStringList{QStringLiteral("城西路9号|赵六")});
}

void TestGongHuoShang::menuActionsCheckTheirRights_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("goods-in") << "action_KuCunGuanLi_PinMuJinHuoDengJi" << 10310 << "入库登记"
                              << "TWuPinRuKuDengJi";
    QTest::newRow("suppliers") << "action_KuCunGuanLi_GongHuoShangGuanHu" << 10350 << "供货商管护"
                               << "TGongHuoShangGuanLi";
}

void TestGongHuoShang::menuActionsCheckTheirRights()
{
    QFETCH(QString, name);
    QFETCH(int, right);
    QFETCH(QString, rightName);
    QFETCH(QString, windowClass);
    auto opened = [&] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (QLatin1String(w->metaObject()->className()) == windowClass && w->isVisible())
                found << w;
        return found;
    };
    QVERIFY(dm()->ShouQuan(1, {right}, {false}));
    auto* main = new TZhuChuangKou;
    QPointer<TZhuChuangKou> guard(main);
    Glo_ZhuChuangKou = main;
    main->show();
    dengLu<TYongHuDengLu>();
    QAction* a = main->findChild<QAction*>(name);
    QVERIFY(a && a->isVisible());
    {
        XiaoXi messages;
        a->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < %1 > 的授权,请联系管理员获取该操作权限").arg(rightName)});
    }
    QVERIFY(opened().isEmpty());
    QVERIFY(dm()->ShouQuan(1, {right}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    dengLu<TYongHuDengLu>();
    a->trigger();
    a->trigger();
    QCOMPARE(opened().size(), 1);
    QCOMPARE(opened().constFirst()->parentWidget(), main);
    delete main;
    Glo_ZhuChuangKou = nullptr;
    QVERIFY(opened().isEmpty());
}

void TestGongHuoShang::windowsFitTheScreen()
{
    CLINIC_FIT_CHECK("TGongHuoShangGuanLi", [] { return new TGongHuoShangGuanLi(Glo_DangQianHuiHua, nullptr); });
    static TJiLu8Lie holder;
    CLINIC_FIT_CHECK("TGongHuoShangXuanZe", [] { return new TGongHuoShangXuanZe(Glo_DangQianHuiHua, &holder, nullptr); });
    static TGongHuoShangXinXi record;
    record.MINGCHENG = QStringLiteral("输入供货商名称(之后不能更改)");
    CLINIC_FIT_CHECK("TGongHuoShang_BianJi", [] { return new TGongHuoShang_BianJi(&record, true, nullptr); });
}

QTEST_MAIN(TestGongHuoShang)
#include "tst_gonghuoshang.moc"
