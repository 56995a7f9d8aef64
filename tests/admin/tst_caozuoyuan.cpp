#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_QuanXian.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TCaoZuoYuanQuanXianFenPei.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TKeShiXuanZeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTreeWidget>
#include <QPointer>
#include <QCoreApplication>
#include <QTest>

using namespace shelltest;

// The operators window, the grants dialog and the operator picker, driven
// through their widgets against a fresh database.
class TestCaoZuoYuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addChangeAndCloseAnOperator();
    void refusedSaves();
    void unreadFeeListOpensNoOperatorToEdit();
    void lastActiveAdministratorStaysAbleToLogIn_data();
    void lastActiveAdministratorStaysAbleToLogIn();
    void photoIsStoredAsChosen();
    void grantsRoundTrip();
    void ownRightToMaintainOperatorsStays();
    void failedGrantSaveIsReported();
    void grantsNotBroughtUpToTheRightsOpenNoDialog();
    void pickerHandsBackTheChosenOperator();
    void windowsFitTheScreen();
    void closingWithATypedChangeAsks();

private:
    // The first column of the first row, as text.
    static QString scalar(const QString& sql) { return clinictest::rowsOf(sql).value(0); }
    // A second operator with grant rows, right 10020 granted or not.
    static int addOperator(const QString& name, bool maintainsOperators);
    TCaoZuoYuanHeQuanXianGuanHu* openWindow();
    template <class T>
    T* find(QWidget* w, const char* name)
    {
        return w->findChild<T*>(QLatin1String(name));
    }
    void click(QWidget* w, const char* name) { find<QPushButton>(w, name)->click(); }
    // Makes the operator's row current, then presses "修改人员".
    void edit(TCaoZuoYuanHeQuanXianGuanHu* w, int userSN);

    HuanJing* m_env = nullptr;
    TCaoZuoYuanHeQuanXianGuanHu* m_window = nullptr;
};

void TestCaoZuoYuan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestCaoZuoYuan::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
    QVERIFY(dm()->DuXieXiTongCanShu(true, &Glo_DangQianHuiHua->XiTongCanShu));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, Glo_DangQianHuiHua));
}

void TestCaoZuoYuan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi({});
    TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi({});
    delete m_env;
}

int TestCaoZuoYuan::addOperator(const QString& name, bool maintainsOperators)
{
    const int userSN = dm()->ZengJiaCaoZuoYuan(name, QStringLiteral("女"), QString(), 1, QString(), QString(), false,
                                               true, false, true, false, false, false, false, false, QByteArray(),
                                               QString(), QString(), QString(), -1, QString(), QByteArray());
    dm()->ZhiXingPROCE04();
    if (userSN > 0)
        dm()->ShouQuan(userSN, {TCaoZuoYuanHeQuanXianGuanHu::QuanXian_CaoZuoYuanGuanHu}, {maintainsOperators});
    return userSN;
}

TCaoZuoYuanHeQuanXianGuanHu* TestCaoZuoYuan::openWindow()
{
    m_window = new TCaoZuoYuanHeQuanXianGuanHu(Glo_DangQianHuiHua);
    m_window->show();
    return m_window;
}

void TestCaoZuoYuan::edit(TCaoZuoYuanHeQuanXianGuanHu* w, int userSN)
{
    auto* list = find<QTableView>(w, "tableView_RenYuanLieBiao");
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("USERSN"), userSN, true) >= 0);
    click(w, "pushButton_XiuGai");
}

void TestCaoZuoYuan::addChangeAndCloseAnOperator()
{
    QSqlQuery(dm()->LianJie())
        .exec(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED, YBJK_SHIFOUSHANGCHUAN) "
                             "VALUES (7, '药房', '药房', FALSE, FALSE)"));
    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    auto* panel = find<QWidget>(w, "widget_RenYuanXinXi");
    QVERIFY(!panel->isEnabled());
    QCOMPARE(find<QTableView>(w, "tableView_RenYuanLieBiao")->model()->rowCount(), 1);

    click(w, "pushButton_ZengJia");
    QVERIFY(panel->isEnabled());
    for (const char* post : {"checkBox_OperateRole", "checkBox_DoctorRole", "checkBox_HouQinRole"})
        QVERIFY(find<QCheckBox>(w, post)->isChecked());
    find<QLineEdit>(w, "lineEdit_XingMing")->setText(QStringLiteral("  张医生 "));
    find<QComboBox>(w, "comboBox_XingBie")->setCurrentIndex(1);
    find<QLineEdit>(w, "lineEdit_Password")->setText(QStringLiteral("abc123"));
    auto* dept = find<QComboBox>(w, "comboBox_KeShi");
    dept->setCurrentIndex(dept->findText(QStringLiteral("药房")));
    find<QComboBox>(w, "comboBox_ZhiWu")->setEditText(QStringLiteral(" 主任 "));
    find<QCheckBox>(w, "checkBox_HouQinRole")->setChecked(false);
    {
        XiaoXi messages;
        click(w, "pushButton_BaoCunXinXi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QVERIFY(!panel->isEnabled());
    const int userSN = scalar(QStringLiteral("SELECT MAX(USERSN) FROM G_AE01_A1")).toInt();
    QVERIFY(userSN > 1);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT USERNAME, USERSEX, DEPTSN, ZHIWU, ISLOCKED, ISOPERATORROLE, "
                                               "ISHOUQINROLE, GUAHAOFEISN FROM G_AE01_A1 WHERE USERSN = %1")
                                    .arg(userSN)),
             QStringList{QStringLiteral("张医生|女|7|主任|false|true|false|-1")});
    const QString hash = scalar(QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 WHERE USERSN = %1").arg(userSN));
    QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("abc123"), hash));
    QCOMPARE(find<QTableView>(w, "tableView_RenYuanLieBiao")->model()->rowCount(), 2);

    // Changing: the fields come back (the password only as "unchanged"), and
    // the account is closed; texts are stored as typed.
    edit(w, userSN);
    QCOMPARE(find<QLineEdit>(w, "lineEdit_XingMing")->text(), QStringLiteral("张医生"));
    QCOMPARE(find<QComboBox>(w, "comboBox_XingBie")->currentText(), QStringLiteral("女"));
    QCOMPARE(dept->currentText(), QStringLiteral("药房"));
    QVERIFY(find<QLineEdit>(w, "lineEdit_Password")->text().isEmpty());
    QVERIFY(!find<QCheckBox>(w, "checkBox_HouQinRole")->isChecked());
    find<QLineEdit>(w, "lineEdit_LianXiDianHua")->setText(QStringLiteral("13800000000"));
    find<QComboBox>(w, "comboBox_ZhiWu")->setEditText(QStringLiteral(" 专家 "));
    find<QCheckBox>(w, "checkBox_IsLocked")->setChecked(true);
    {
        XiaoXi messages;
        click(w, "pushButton_BaoCunXinXi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT TELNO, ZHIWU, ISLOCKED, USERPASSWORD FROM G_AE01_A1 "
                                               "WHERE USERSN = %1")
                                    .arg(userSN)),
             QStringList{QStringLiteral("13800000000| 专家 |true|") + hash});

    // A closed account is left out of the picker.
    AnZhuangGuanLiXuanZeQi();
    QStringList listed;
    JianShi<TCaoZuoYuanXuanZeDlg> picker([&listed](TCaoZuoYuanXuanZeDlg* d) {
        auto* list = d->findChild<QTableView*>(QStringLiteral("tableView_LieBiao"));
        for (int r = 0; r < list->model()->rowCount(); ++r)
            listed << list->model()->index(r, 2).data().toString();
        d->reject();
    });
    QVariant holder[5];
    QCOMPARE(TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(nullptr, Glo_DangQianHuiHua, holder), 0);
    QCOMPARE(listed, QStringList{QStringLiteral("管理员")});
}

void TestCaoZuoYuan::refusedSaves()
{
    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    click(w, "pushButton_ZengJia");
    find<QLineEdit>(w, "lineEdit_XingMing")->setText(QStringLiteral("   "));
    {
        XiaoXi messages;
        click(w, "pushButton_BaoCunXinXi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("必须输入姓名！")});
    }
    QVERIFY(find<QWidget>(w, "widget_RenYuanXinXi")->isEnabled());
    delete m_window;
    m_window = nullptr;

    // With every department closed there is none to choose.
    QVERIFY(dm()->XiuGaiKeShi(1, QVariant(), QVariant(), true, QVariant()));
    w = openWindow();
    click(w, "pushButton_ZengJia");
    find<QLineEdit>(w, "lineEdit_XingMing")->setText(QStringLiteral("李护士"));
    XiaoXi messages;
    click(w, "pushButton_BaoCunXinXi");
    QCOMPARE(messages.texts, QStringList{QStringLiteral("必须选择科室！")});
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1")).toInt(), 1);
}

// A registration-fee list that could not be read (a column it needs renamed)
// opens no operator to edit: the panel would save his fee as none.
void TestCaoZuoYuan::unreadFeeListOpensNoOperatorToEdit()
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB) "
                                     "VALUES (850, :LB, '普通号', '', '次', 0, 5, 0, FALSE, '甲')")));
    q.bindValue(QStringLiteral(":LB"), RivaZedIre::XiangMuLeiBie_GuaHao);
    QVERIFY(q.exec());
    const int userSN = addOperator(QStringLiteral("王医生"), false);
    QVERIFY(userSN > 1);
    const QString fee = QStringLiteral("SELECT GUAHAOFEISN FROM G_AE01_A1 WHERE USERSN = %1").arg(userSN);
    QVERIFY(q.exec(QStringLiteral("UPDATE G_AE01_A1 SET GUAHAOFEISN = 850 WHERE USERSN = %1").arg(userSN)));
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE G_3MMX ALTER COLUMN LB_3MDLB TO LB_3MDLB_ALT")));
    q.clear();

    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    XiaoXi messages;
    edit(w, userSN);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("科室或挂号费列表没有读取成功,为避免保存时丢失,本次不能修改"
                                                        "人员;请关闭窗口后重新打开。")});
    QVERIFY(!find<QWidget>(w, "widget_RenYuanXinXi")->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(w, "on_pushButton_BaoCunXinXi_clicked"));
    QCOMPARE(scalar(fee).toInt(), 850);
}

void TestCaoZuoYuan::lastActiveAdministratorStaysAbleToLogIn_data()
{
    QTest::addColumn<QString>("setup");  // "", "admin", "nurse", "nurse-no-control"
    QTest::addColumn<QString>("change"); // "close" or "bar"
    QTest::addColumn<bool>("refused");

    QTest::newRow("only administrator closed") << QString() << "close" << true;
    QTest::newRow("only administrator barred from login") << QString() << "bar" << true;
    QTest::newRow("another administrator") << "admin" << "close" << false;
    QTest::newRow("another operator without the right") << "nurse" << "close" << true;
    QTest::newRow("permission control off") << "nurse-no-control" << "bar" << true;
}

void TestCaoZuoYuan::lastActiveAdministratorStaysAbleToLogIn()
{
    QFETCH(QString, setup);
    QFETCH(QString, change);
    QFETCH(bool, refused);
    if (setup == QLatin1String("admin"))
        QVERIFY(addOperator(QStringLiteral("副管理员"), true) > 1);
    if (setup.startsWith(QLatin1String("nurse")))
        QVERIFY(addOperator(QStringLiteral("护士"), false) > 1);
    if (setup == QLatin1String("nurse-no-control"))
        QSqlQuery(dm()->LianJie()).exec(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = FALSE"));

    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    edit(w, 1);
    if (change == QLatin1String("close"))
        find<QCheckBox>(w, "checkBox_IsLocked")->setChecked(true);
    else
        find<QCheckBox>(w, "checkBox_OperateRole")->setChecked(false);
    XiaoXi messages;
    click(w, "pushButton_BaoCunXinXi");
    const QString stored = clinictest::rowsOf(QStringLiteral("SELECT ISLOCKED, ISOPERATORROLE FROM G_AE01_A1 WHERE "
                                                             "USERSN = 1"))
                               .value(0);
    if (refused) {
        QCOMPARE(messages.texts, QStringList{RivaZedIre::T060_NiGuanBiLeZheGe.arg(QStringLiteral("管理员"))});
        QCOMPARE(stored, QStringLiteral("false|true"));
        QVERIFY(find<QWidget>(w, "widget_RenYuanXinXi")->isEnabled());
    } else {
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
        QCOMPARE(stored, change == QLatin1String("close") ? QStringLiteral("true|true") : QStringLiteral("false|false"));
    }
}

void TestCaoZuoYuan::photoIsStoredAsChosen()
{
    // A PNG under a ".jpg" name is taken as it is; a text file is not a picture.
    const QString photo = m_env->filePath(QStringLiteral("photo.jpg"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(photo, "PNG"));
    const QString notAPicture = m_env->filePath(QStringLiteral("note.jpg"));
    {
        QFile f(notAPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    QFile f(photo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    edit(w, 1);
    QString chosen = notAPicture;
    JianShi<QFileDialog> files([&chosen](QFileDialog* d) {
        xuanZeWenJian(d, chosen);
    });
    {
        XiaoXi messages;
        find<QAction>(w, "action_ZhaoPian_XuanZe")->trigger();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("不支持的图片格式!")});
    }
    QTRY_COMPARE(files.count(), 1);
    chosen = photo;
    find<QAction>(w, "action_ZhaoPian_XuanZe")->trigger();
    QTRY_COMPARE(files.count(), 2);
    QVERIFY(!find<QLabel>(w, "label_ZhaoPian")->pixmap().isNull());
    {
        XiaoXi messages;
        click(w, "pushButton_BaoCunXinXi");
    }
    QByteArray stored;
    QVERIFY(dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT USERPICTURE FROM G_AE01_A1 WHERE USERSN = 1"), stored));
    QCOMPARE(stored, bytes);
}

void TestCaoZuoYuan::grantsRoundTrip()
{
    const int nurse = addOperator(QStringLiteral("护士"), false);
    QVERIFY(nurse > 1);
    const QString grants =
        QStringLiteral("SELECT QUANXIANSN, SHIFOUSHOUQUAN FROM G_AC03_A2 WHERE USERSN = %1 ORDER BY QUANXIANSN")
            .arg(nurse);
    const QStringList before = clinictest::rowsOf(grants);
    QCOMPARE(before.size(), 98);

    auto toggle = [](TCaoZuoYuanQuanXianFenPei* d, const QList<int>& codes) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_QuanXianBiao"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            if (codes.contains(item->data(0, Qt::UserRole).toInt()))
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    };
    // A name an older build stored in the other script shows in this one.
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A1 SET QUANXIANMINGCHENG = '三大目錄管護' WHERE QUANXIANSN = 10010"));
    {
        TCaoZuoYuanQuanXianFenPei dialog(Glo_DangQianHuiHua, nurse, QStringLiteral("护士"));
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidget_QuanXianBiao"));
        QCOMPARE(tree->topLevelItemCount(), 98);
        QCOMPARE(tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 10010);
        QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("三大目录管护"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("label_BiaoTi"))->text(),
                 QStringLiteral("分配操作员< 护士 >的操作权限"));
        // Cancelled: nothing written.
        toggle(&dialog, {10010, 10610});
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_FangQiBianJi"))->click();
        QCOMPARE(clinictest::rowsOf(grants), before);
    }
    {
        TCaoZuoYuanQuanXianFenPei dialog(Glo_DangQianHuiHua, nurse, QStringLiteral("护士"));
        toggle(&dialog, {10010, 10610, 13020});
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunXinXi"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QStringList expected = before;
    for (QString& row : expected) {
        if (row.startsWith(QLatin1String("10010|")) || row.startsWith(QLatin1String("10610|")) ||
            row.startsWith(QLatin1String("13020|")))
            row.replace(QLatin1String("|false"), QLatin1String("|true"));
    }
    QCOMPARE(clinictest::rowsOf(grants), expected);
    // Read back as stored.
    TCaoZuoYuanQuanXianFenPei again(Glo_DangQianHuiHua, nurse, QStringLiteral("护士"));
    auto* tree = again.findChild<QTreeWidget*>(QStringLiteral("treeWidget_QuanXianBiao"));
    QCOMPARE(tree->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(tree->topLevelItem(1)->checkState(0), Qt::Unchecked);
}

void TestCaoZuoYuan::ownRightToMaintainOperatorsStays()
{
    const int other = addOperator(QStringLiteral("副管理员"), true);
    const QString right = QStringLiteral("SELECT SHIFOUSHOUQUAN FROM G_AC03_A2 WHERE USERSN = %1 AND QUANXIANSN = 10020");
    auto withdraw = [](int userSN) {
        TCaoZuoYuanQuanXianFenPei dialog(Glo_DangQianHuiHua, userSN, QString());
        auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidget_QuanXianBiao"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        dialog.accept();
    };
    // Not for oneself; for another administrator it goes.
    withdraw(1);
    QCOMPARE(scalar(right.arg(1)), QStringLiteral("true"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND SHIFOUSHOUQUAN")).toInt(), 1);
    withdraw(other);
    QCOMPARE(scalar(right.arg(other)), QStringLiteral("false"));

    // Nor for the last operator who could still grant it back.
    Glo_DangQianHuiHua->USERSN = other;
    withdraw(1);
    QCOMPARE(scalar(right.arg(1)), QStringLiteral("true"));
}

void TestCaoZuoYuan::failedGrantSaveIsReported()
{
    const int nurse = addOperator(QStringLiteral("护士"), false);
    TCaoZuoYuanQuanXianFenPei dialog(Glo_DangQianHuiHua, nurse, QStringLiteral("护士"));
    dialog.show();
    auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("treeWidget_QuanXianBiao"));
    tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    // A grant row that went away meanwhile fails the whole save.
    QSqlQuery(dm()->LianJie())
        .exec(QStringLiteral("DELETE FROM G_AC03_A2 WHERE USERSN = %1 AND QUANXIANSN = 13020").arg(nurse));
    XiaoXi messages;
    dialog.findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunXinXi"))->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("操作失败!")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = %1 AND SHIFOUSHOUQUAN").arg(nurse))
                 .toInt(),
             0);
}

// The grants dialog shows every right only once each operator has a grant
// row for it: a refresh that fails says why and opens nothing.
void TestCaoZuoYuan::grantsNotBroughtUpToTheRightsOpenNoDialog()
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("CREATE EXCEPTION E_CZY_SHOUQUAN 'grants kept'")));
    QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER T_CZY_SHOUQUAN FOR G_AC03_A2 BEFORE DELETE AS BEGIN "
                                  "EXCEPTION E_CZY_SHOUQUAN; END")));
    // A grant of a right that is gone: the refresh must remove it.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO G_AC03_A2 (USERSN, QUANXIANSN, SHIFOUSHOUQUAN) VALUES (1, 999999, FALSE)")));
    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    auto* list = find<QTableView>(w, "tableView_RenYuanLieBiao");
    QVERIFY(QTest::qWaitFor([list] { return Glo_DingWeiHang(list, QStringLiteral("USERSN"), 1, true) >= 0; }, 30000));
    int opened = 0;
    JianShi<TCaoZuoYuanQuanXianFenPei> dialogs([&opened](TCaoZuoYuanQuanXianFenPei* d) {
        ++opened;
        d->reject();
    });
    XiaoXi messages;
    click(w, "pushButton_QuanXian");
    QCOMPARE(opened, 0);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.value(0).startsWith(QStringLiteral("整理操作员的权限表失败,现在不能分配权限。\n")),
             qPrintable(messages.texts.join(QLatin1Char('\n'))));
}

void TestCaoZuoYuan::pickerHandsBackTheChosenOperator()
{
    const int nurse = addOperator(QStringLiteral("护士"), false);
    QVERIFY(dm()->XiuGaiCaoZuoYuan(nurse, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), true,
                                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                   QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                   QVariant()));
    QVariant holder[5] = {QStringLiteral("选择纠错后的收费员"), true};
    // Without the administration pickers installed the launcher only says no.
    QCOMPARE(TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(nullptr, Glo_DangQianHuiHua, holder), 0);
    AnZhuangGuanLiXuanZeQi();

    int rows = 0;
    QString title;
    bool cancel = true;
    JianShi<TCaoZuoYuanXuanZeDlg> picker([&](TCaoZuoYuanXuanZeDlg* d) {
        auto* list = d->findChild<QTableView*>(QStringLiteral("tableView_LieBiao"));
        rows = list->model()->rowCount();
        title = d->windowTitle();
        if (cancel) {
            d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
            return;
        }
        const int row = Glo_DingWeiHang(list, QStringLiteral("USERSN"), nurse, true);
        emit list->doubleClicked(list->model()->index(row, 2));
    });
    QCOMPARE(TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(nullptr, Glo_DangQianHuiHua, holder), 0);
    QCOMPARE(holder[0].toString(), QStringLiteral("选择纠错后的收费员"));
    QCOMPARE(title, QStringLiteral("选择纠错后的收费员"));
    QCOMPARE(rows, 2);

    cancel = false;
    QCOMPARE(TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(nullptr, Glo_DangQianHuiHua, holder), 1);
    QCOMPARE(holder[0].toInt(), nurse);
    QCOMPARE(holder[1].toString(), QStringLiteral("护士"));
    QCOMPARE(holder[2].toString(), QStringLiteral("女"));
    QCOMPARE(holder[3].toBool(), true);
    QCOMPARE(holder[4].toInt(), 1);

    // Without the flag the closed account is not offered; the title stays.
    QVariant plain[5];
    cancel = true;
    QCOMPARE(TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(nullptr, Glo_DangQianHuiHua, plain), 0);
    QCOMPARE(rows, 1);
    QCOMPARE(title, QStringLiteral("操作员选择"));
}

void TestCaoZuoYuan::windowsFitTheScreen()
{
    auto make = [] { return new TCaoZuoYuanHeQuanXianGuanHu(Glo_DangQianHuiHua); };
    CLINIC_FIT_CHECK(QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu"), make);
    // The edit panel slid open must leave the list's buttons in view.
    clinictest::FitOptions editing;
    editing.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
        return true;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu_BianJi"), make, editing);
    // A save reloads the list: its texts still show whole.
    clinictest::FitOptions saved;
    saved.prepare = [](QWidget* w) {
        auto* list = w->findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"));
        if (Glo_DingWeiHang(list, QStringLiteral("USERSN"), 1, true) < 0)
            return false;
        w->findChild<QPushButton*>(QStringLiteral("pushButton_XiuGai"))->click();
        w->findChild<QComboBox*>(QStringLiteral("comboBox_ZhiWu"))->setEditText(QStringLiteral("副主任医师兼门诊部主任"));
        XiaoXi messages;
        w->findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunXinXi"))->click();
        // The job column in view, as on a wider window.
        QAbstractItemModel* model = list->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (model->headerData(column, Qt::Horizontal).toString() == QStringLiteral("职务"))
                list->scrollTo(model->index(0, column));
        }
        return messages.texts == QStringList{QStringLiteral("操作成功!")};
    };
    CLINIC_FIT_CHECK(QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu_CunPanHou"), make, saved);
    CLINIC_FIT_CHECK(QStringLiteral("TCaoZuoYuanQuanXianFenPei"),
                     [] { return new TCaoZuoYuanQuanXianFenPei(Glo_DangQianHuiHua, 1, QStringLiteral("管理员")); });
    QVariant holder[5];
    CLINIC_FIT_CHECK(QStringLiteral("TCaoZuoYuanXuanZeDlg"),
                     [&holder] { return new TCaoZuoYuanXuanZeDlg(Glo_DangQianHuiHua, holder); });
}


void TestCaoZuoYuan::closingWithATypedChangeAsks()
{
    // A changed name: "cancel" keeps the window and the typing; "discard"
    // closes it and the stored name stays.
    TCaoZuoYuanHeQuanXianGuanHu* w = openWindow();
    QPointer<TCaoZuoYuanHeQuanXianGuanHu> alive = w;
    edit(w, 1);
    auto* name = find<QLineEdit>(w, "lineEdit_XingMing");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Wang Er"));
    {
        XiaoXi answers(QMessageBox::Cancel);
        w->close();
        QCOMPARE(answers.texts.size(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive && w->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Wang Er"));
    {
        XiaoXi answers(QMessageBox::Discard);
        w->close();
        QCOMPARE(answers.texts.size(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    m_window = nullptr;
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT USERNAME FROM G_AE01_A1 WHERE USERSN = 1")),
             QStringList{QStringLiteral("管理员")});
}

QTEST_MAIN(TestCaoZuoYuan)
#include "tst_caozuoyuan.moc"
