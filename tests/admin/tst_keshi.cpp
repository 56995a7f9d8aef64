#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TKeShiGuanHu.h"
#include "TKeShiXuanZeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QPointer>
#include <QCoreApplication>
#include <QTest>

using namespace shelltest;

// The departments window and the department picker.
class TestKeShi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addAndChangeDepartments();
    void changeAtAnotherDeskIsKept();
    void namesStayUnique_data();
    void namesStayUnique();
    void prefixesStayUnique_data();
    void prefixesStayUnique();
    void closedDepartmentLeavesThePickers();
    void pickerHandsBackTheChosenDepartment();
    void inputsTakeTheirColumnsLength();
    void windowsFitTheScreen();
    void closingWithUnsavedEditsAsks_data();
    void closingWithUnsavedEditsAsks();

private:
    static QStringList departments()
    {
        return clinictest::rowsOf(QStringLiteral(
            "SELECT DEPTNAME, DEPTKIND, ISLOCKED, GUAHAODANQIANZHUI FROM G_AE02_A1 ORDER BY DEPTSN"));
    }
    TKeShiGuanHu* openWindow();
    // Fills the panel and saves it, answering the question; the messages shown.
    QStringList save(const QString& name, const QString& kind, const QString& prefix, bool closed,
                     QMessageBox::StandardButton answer = QMessageBox::Yes);
    void edit(int deptSN);
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }

    HuanJing* m_env = nullptr;
    TKeShiGuanHu* m_window = nullptr;
};

void TestKeShi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestKeShi::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
}

void TestKeShi::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi({});
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi({});
    delete m_env;
}

TKeShiGuanHu* TestKeShi::openWindow()
{
    m_window = new TKeShiGuanHu(Glo_DangQianHuiHua);
    m_window->show();
    return m_window;
}

QStringList TestKeShi::save(const QString& name, const QString& kind, const QString& prefix, bool closed,
                            QMessageBox::StandardButton answer)
{
    find<QLineEdit>("lineEdit_MingCheng")->setText(name);
    auto* kinds = find<QComboBox>("comboBox_LeiXing");
    kinds->setCurrentIndex(kinds->findText(kind));
    find<QLineEdit>("lineEdit_GuaHaoDanQianZhui")->setText(prefix);
    find<QCheckBox>("checkBox_IsLocked")->setChecked(closed);
    XiaoXi messages(answer);
    find<QPushButton>("pushButton_BaoCunXinXi")->click();
    return messages.texts;
}

void TestKeShi::edit(int deptSN)
{
    auto* list = find<QTableView>("tableView_KeShiLieBiao");
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("DEPTSN"), deptSN, true) >= 0);
    find<QPushButton>("pushButton_XiuGai")->click();
}

void TestKeShi::addAndChangeDepartments()
{
    openWindow();
    auto* panel = find<QWidget>("widget_KeShiXinXi");
    QCOMPARE(find<QComboBox>("comboBox_LeiXing")->count(), 6);
    find<QPushButton>("pushButton_ZengJia")->click();
    QVERIFY(panel->isEnabled());

    const QString question = QStringLiteral("确认修改科室信息存盘吗?\n科室名称: 药房");
    QCOMPARE(save(QStringLiteral(" 药房 "), QStringLiteral("药房"), QStringLiteral("YF"), false, QMessageBox::No),
             QStringList{question});
    QCOMPARE(departments().size(), 1);
    QCOMPARE(save(QStringLiteral(" 药房 "), QStringLiteral("药房"), QStringLiteral(" YF "), false),
             QStringList({question, QStringLiteral("操作成功!")}));
    QVERIFY(!panel->isEnabled());
    QCOMPARE(departments(), QStringList({QStringLiteral("门诊部|临床|false|NULL"), QStringLiteral("药房|药房|false|YF")}));

    // Changed under its own name; an emptied prefix is stored as NULL.
    const int deptSN = clinictest::rowsOf(QStringLiteral("SELECT MAX(DEPTSN) FROM G_AE02_A1")).value(0).toInt();
    edit(deptSN);
    QCOMPARE(find<QLineEdit>("lineEdit_MingCheng")->text(), QStringLiteral("药房"));
    QCOMPARE(find<QLineEdit>("lineEdit_GuaHaoDanQianZhui")->text(), QStringLiteral("YF"));
    QCOMPARE(save(QStringLiteral("药房"), QStringLiteral("后勤"), QString(), false).last(), QStringLiteral("操作成功!"));
    QCOMPARE(departments().last(), QStringLiteral("药房|后勤|false|NULL"));

    // A kind that is not one of the six opens as the first.
    QSqlQuery(dm()->LianJie()).exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTKIND = '其他' WHERE DEPTSN = 1"));
    m_window->ShuaXinLieBiao();
    edit(1);
    QCOMPARE(find<QComboBox>("comboBox_LeiXing")->currentText(), QStringLiteral("临床"));
    find<QPushButton>("pushButton_FangQiBianJi")->click();
    QVERIFY(!panel->isEnabled());
}

void TestKeShi::changeAtAnotherDeskIsKept()
{
    const auto run = [](const QString& sql) { QVERIFY2(QSqlQuery(dm()->LianJie()).exec(sql), qPrintable(sql)); };
    // Dated back, so that the other desk's change below has a stamp of its own.
    run(QStringLiteral("UPDATE G_AE02_A1 SET R_LASTMODIFYTIME = TIMESTAMP '2020-01-01 00:00:00' WHERE DEPTSN = 1"));
    openWindow();
    edit(1);
    run(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '内科', R_LASTMODIFYTIME = FUN_NOW() WHERE DEPTSN = 1"));
    const QString question = QStringLiteral("确认修改科室信息存盘吗?\n科室名称: 门诊一部");
    QCOMPARE(save(QStringLiteral("门诊一部"), QStringLiteral("临床"), QStringLiteral("MZ"), false),
             QStringList({question, TFireBirdDataModule::BingFaChongTuWenBen()}));
    QCOMPARE(departments().first(), QStringLiteral("内科|临床|false|NULL"));

    // The list shows the row as stored now: opened anew, the save goes, and
    // so does the next one.
    for (const QString& prefix : {QStringLiteral("MZ"), QStringLiteral("MY")}) {
        edit(1);
        QCOMPARE(save(QStringLiteral("门诊一部"), QStringLiteral("临床"), prefix, false).last(),
                 QStringLiteral("操作成功!"));
        QCOMPARE(departments().first(), QStringLiteral("门诊一部|临床|false|") + prefix);
    }
}

void TestKeShi::namesStayUnique_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("open department's name") << QStringLiteral("门诊部") << true;
    QTest::newRow("closed department's name") << QStringLiteral("旧科室") << true;
    QTest::newRow("blank") << QStringLiteral("   ") << false;
    QTest::newRow("quote in the name") << QStringLiteral("O'Neil诊室") << false;
}

void TestKeShi::namesStayUnique()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("旧科室"), QStringLiteral("临床"), true, QString()) > 0);
    const QStringList before = departments();
    openWindow();
    find<QPushButton>("pushButton_ZengJia")->click();
    const QStringList messages = save(name, QStringLiteral("临床"), QString(), false);
    if (name.trimmed().isEmpty()) {
        QCOMPARE(messages, QStringList{QStringLiteral("必须输入科室名称,才能存盘科室资料！")});
        QCOMPARE(departments(), before);
    } else if (taken) {
        QCOMPARE(clinictest::nth(messages, -1),
                 QStringLiteral("输入的科室名称 <%1> 与其他科室名称重复,不允许科室名称同名,不能保存!").arg(name));
        QCOMPARE(departments(), before);
    } else {
        QCOMPARE(clinictest::nth(messages, -1), QStringLiteral("操作成功!"));
        QCOMPARE(departments().last(), name + QStringLiteral("|临床|false|NULL"));
        // Renaming another department to it is refused as well.
        edit(1);
        QCOMPARE(save(name, QStringLiteral("临床"), QString(), false).last(),
                 QStringLiteral("输入的科室名称 <%1> 与其他科室名称重复,不允许科室名称同名,不能保存!").arg(name));
    }
}

void TestKeShi::prefixesStayUnique_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("owner"); // the department that carries it; empty: free
    QTest::newRow("open department's prefix") << QStringLiteral("NK") << QStringLiteral("内科");
    QTest::newRow("closed department's prefix") << QStringLiteral("JK") << QStringLiteral("旧科室");
    QTest::newRow("other case") << QStringLiteral("nk") << QString();
    QTest::newRow("free") << QStringLiteral("WK") << QString();
    QTest::newRow("none") << QString() << QString();
}

void TestKeShi::prefixesStayUnique()
{
    QFETCH(QString, prefix);
    QFETCH(QString, owner);
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("内科"), QStringLiteral("临床"), false, QStringLiteral("NK")) > 0);
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("旧科室"), QStringLiteral("临床"), true, QStringLiteral("JK")) > 0);
    const QString refusal = QStringLiteral("挂号单前缀“%1”已被科室“%2”使用,请换一个前缀").arg(prefix, owner);

    // Where it is written: giving a department a taken prefix is refused.
    QStringList before = departments();
    const bool changed = dm()->XiuGaiKeShi(1, QVariant(), QVariant(), QVariant(), prefix);
    QCOMPARE(changed, owner.isEmpty());
    if (!changed) {
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), refusal);
        QCOMPARE(departments(), before);
    }
    QVERIFY(dm()->XiuGaiKeShi(1, QVariant(), QVariant(), QVariant(), QString()));
    // A department keeps its own prefix when saved again.
    const int own = clinictest::scalar(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTNAME = '内科'")).toInt();
    QVERIFY(dm()->XiuGaiKeShi(own, QStringLiteral("内科"), QVariant(), QVariant(), QStringLiteral("NK")));

    // The window says why and keeps the panel open.
    before = departments();
    openWindow();
    find<QPushButton>("pushButton_ZengJia")->click();
    const QStringList messages = save(QStringLiteral("外科"), QStringLiteral("临床"), prefix, false);
    if (!owner.isEmpty()) {
        QCOMPARE(clinictest::nth(messages, -1), refusal);
        QCOMPARE(departments(), before);
        QVERIFY(find<QWidget>("widget_KeShiXinXi")->isEnabled());
    } else {
        QCOMPARE(clinictest::nth(messages, -1), QStringLiteral("操作成功!"));
    }
}

void TestKeShi::closedDepartmentLeavesThePickers()
{
    const int pharmacy = dm()->ZengJiaKeShi(QStringLiteral("药房"), QStringLiteral("药房"), false, QString());
    QVERIFY(pharmacy > 0);
    openWindow();
    edit(pharmacy);
    QCOMPARE(save(QStringLiteral("药房"), QStringLiteral("药房"), QString(), true).last(), QStringLiteral("操作成功!"));
    // Open ones first.
    auto* list = find<QTableView>("tableView_KeShiLieBiao");
    QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("药房"));
    QCOMPARE(list->model()->index(1, 3).data().toBool(), true);

    auto listed = [](bool includeClosed) {
        QVariant holder[4] = {QString(), includeClosed};
        TKeShiXuanZeDlg picker(Glo_DangQianHuiHua, holder);
        QStringList names;
        auto* view = picker.findChild<QTableView*>(QStringLiteral("tableView_LieBiao"));
        for (int r = 0; r < view->model()->rowCount(); ++r)
            names << view->model()->index(r, 2).data().toString();
        names.sort();
        return names;
    };
    QCOMPARE(listed(false), QStringList{QStringLiteral("门诊部")});
    QCOMPARE(listed(true), QStringList({QStringLiteral("药房"), QStringLiteral("门诊部")}));

    // The operators window offers open departments only.
    TCaoZuoYuanHeQuanXianGuanHu operators(Glo_DangQianHuiHua);
    auto* box = operators.findChild<QComboBox*>(QStringLiteral("comboBox_KeShi"));
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), QStringLiteral("门诊部"));
}

void TestKeShi::pickerHandsBackTheChosenDepartment()
{
    QVERIFY(dm()->ZengJiaKeShi(QStringLiteral("药房"), QStringLiteral("药房"), false, QStringLiteral("YF")) > 0);
    AnZhuangGuanLiXuanZeQi();
    QVariant holder[4] = {QStringLiteral("选择纠错后的开单科室"), QVariant()};

    QString title;
    bool confirm = false;
    JianShi<TKeShiXuanZeDlg> picker([&](TKeShiXuanZeDlg* d) {
        title = d->windowTitle();
        if (confirm)
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        else
            d->reject();
    });
    QCOMPARE(TKeShiXuanZeDlg::XuanZeKeShi(nullptr, Glo_DangQianHuiHua, holder), 0);
    QCOMPARE(title, QStringLiteral("选择纠错后的开单科室"));
    QCOMPARE(holder[0].toString(), QStringLiteral("选择纠错后的开单科室"));

    // The first row is current from the start: confirming takes it.
    confirm = true;
    QCOMPARE(TKeShiXuanZeDlg::XuanZeKeShi(nullptr, Glo_DangQianHuiHua, holder), 1);
    const QStringList first = clinictest::rowsOf(
        QStringLiteral("SELECT FIRST 1 DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED FROM G_AE02_A1 WHERE NOT ISLOCKED"));
    QCOMPARE(QStringList({holder[0].toString(), holder[1].toString(), holder[2].toString(), holder[3].toString()})
                 .join(QLatin1Char('|')),
             first.value(0));
}

void TestKeShi::windowsFitTheScreen()
{
    auto make = [] { return new TKeShiGuanHu(Glo_DangQianHuiHua); };
    CLINIC_FIT_CHECK(QStringLiteral("TKeShiGuanHu"), make);
    clinictest::FitOptions editing;
    editing.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
        return true;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TKeShiGuanHu_BianJi"), make, editing);
    QVariant holder[4];
    CLINIC_FIT_CHECK(QStringLiteral("TKeShiXuanZeDlg"), [&holder] { return new TKeShiXuanZeDlg(Glo_DangQianHuiHua, holder); });
}

void TestKeShi::inputsTakeTheirColumnsLength()
{
    // Lengths come from this database's schema, not from the forms.
    dm()->ZhiXingSQL(QStringLiteral("ALTER TABLE G_AE02_A1 ALTER COLUMN DEPTNAME TYPE VARCHAR(24)"));
    dm()->ZhiXingSQL(QStringLiteral("ALTER TABLE G_AE01_A1 ALTER COLUMN USERNAME TYPE VARCHAR(26)"));
    openWindow();
    QCOMPARE(find<QLineEdit>("lineEdit_MingCheng")->maxLength(), 24);
    QCOMPARE(find<QLineEdit>("lineEdit_GuaHaoDanQianZhui")->maxLength(), 20);
    TCaoZuoYuanHeQuanXianGuanHu operators(Glo_DangQianHuiHua);
    const QList<QPair<const char*, int>> inputs{
        {"lineEdit_XingMing", 26}, {"lineEdit_ShenFenZhengHao", 18}, {"lineEdit_LianXiDianHua", 50},
        {"lineEdit_GuaHaoDanQianZhui", 50}, {"lineEdit_Password", 8}};
    for (const auto& [name, length] : inputs)
        QCOMPARE(operators.findChild<QLineEdit*>(QLatin1String(name))->maxLength(), length);
}

void TestKeShi::closingWithUnsavedEditsAsks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("rows");
    QTest::newRow("nothing typed") << QString() << int(QMessageBox::Cancel) << false << false << 1;
    QTest::newRow("cancel") << QStringLiteral("Pediatrics") << int(QMessageBox::Cancel) << true << true << 1;
    QTest::newRow("discard") << QStringLiteral("Pediatrics") << int(QMessageBox::Discard) << true << false << 1;
    QTest::newRow("save") << QStringLiteral("Pediatrics") << int(QMessageBox::Save) << true << false << 2;
    // The save refuses an empty name: the window and the typing stay.
    QTest::newRow("save refused") << QStringLiteral("  ") << int(QMessageBox::Save) << true << true << 1;
}

void TestKeShi::closingWithUnsavedEditsAsks()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, stillOpen);
    QFETCH(int, rows);
    QPointer<TKeShiGuanHu> window = openWindow();
    find<QPushButton>("pushButton_ZengJia")->click();
    auto* name = find<QLineEdit>("lineEdit_MingCheng");
    if (!typed.isEmpty())
        QTest::keyClicks(name, typed);

    int prompts = 0;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        if (box->button(QMessageBox::Save)) {
            ++prompts;
            QVERIFY(box->button(QMessageBox::Discard) && box->button(QMessageBox::Cancel));
            box->button(QMessageBox::StandardButton(answer))->click();
            return;
        }
        // The save's own question, then its outcome.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().first())->click();
    });
    m_window->close();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(prompts, asked ? 1 : 0);
    QCOMPARE(!window.isNull(), stillOpen);
    QCOMPARE(departments().size(), rows);
    if (!window) {
        m_window = nullptr;
        return;
    }
    QCOMPARE(name->text(), typed);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestKeShi)
#include "tst_keshi.moc"
