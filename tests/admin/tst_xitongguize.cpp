#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_ChangLiang.h"
#include "Glo_QuanXian.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuGuanHu.h"
#include "TIniCfgDataModule.h"
#include "TXiTongGuiZeCanShu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QRegularExpressionMatch>
#include <QTest>

using namespace shelltest;

// The system rules dialog: the rules, the member types, the QR pictures and
// the stock clearing.
class TestXiTongGuiZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rulesRoundTrip();
    void storedValuesShowWithinTheWidgetsRange();
    void failedSaveKeepsTheDialogOpen();
    void rulesSavedAtAnotherDeskAreKept();
    void permissionControlWithoutAdministratorIsRefused();
    void consoleCode_data();
    void consoleCode();
    void consoleCodeNeedsTheRightItself();
    void workstationPartNotStoredIsSaid();
    void escapeDiscardsTheEdits();
    void memberTypes();
    void qrPictures();
    void stockClearing();
    void windowsFitTheScreen();

private:
    static void run(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    TXiTongGuiZeCanShu* openDialog();
    template <class T>
    T* find(const char* name)
    {
        return m_dialog->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // Selects the member type's row.
    void selectType(const QString& number);

    HuanJing* m_env = nullptr;
    TXiTongGuiZeCanShu* m_dialog = nullptr;
};

void TestXiTongGuiZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestXiTongGuiZe::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(dm()->DuXieXiTongCanShu(true, &Glo_DangQianHuiHua->XiTongCanShu));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, Glo_DangQianHuiHua));
}

void TestXiTongGuiZe::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_env;
}

TXiTongGuiZeCanShu* TestXiTongGuiZe::openDialog()
{
    delete m_dialog;
    m_dialog = new TXiTongGuiZeCanShu(Glo_DangQianHuiHua);
    m_dialog->show();
    return m_dialog;
}

void TestXiTongGuiZe::selectType(const QString& number)
{
    auto* view = find<QTableView>("tableView_HuiYuanLeiXing");
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->model()->index(r, 0).data().toString() == number) {
            view->selectRow(r);
            return;
        }
    }
    QFAIL("no such member type");
}

void TestXiTongGuiZe::rulesRoundTrip()
{
    openDialog();
    QCOMPARE(find<QLineEdit>("lineEdit_JiGouMingCheng")->text(), Glo_JiGouMingCheng);
    QVERIFY(find<QLineEdit>("lineEdit_JiGouMingCheng")->isReadOnly());
    QCOMPARE(find<QLineEdit>("lineEdit_JiGouDiZhi")->text(), QStringLiteral("示范市健康路18号"));
    QCOMPARE(find<QComboBox>("comboBox_QIYONGQUANXIANKONGZHI")->currentIndex(), 1);
    QCOMPARE(find<QComboBox>("comboBox_DAYIN_DANWEI_KUOHAO")->currentText(), QStringLiteral("()"));
    // Never stored on this workstation: both print boxes show checked.
    QVERIFY(find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->isChecked());
    QVERIFY(find<QCheckBox>("checkBox_DaYin_ShiFouXianShiDaYinJiXuanZe")->isChecked());

    find<QLineEdit>("lineEdit_JiGouDiZhi")->setText(QStringLiteral("  新地址 "));
    find<QLineEdit>("lineEdit_JiGouDianHua")->setText(QStringLiteral("   "));
    find<QComboBox>("comboBox_QIYONGQUANXIANKONGZHI")->setCurrentIndex(0);
    find<QComboBox>("comboBox_ShouFeiDanMoRenChuKuFangShi")->setCurrentIndex(1);
    find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->setChecked(false);
    find<QSpinBox>("spinBox_CAOYAOCHUFANG_HANGSHULIANG")->setValue(6);
    find<QSpinBox>("spinBox_TS_CHEXIAOPANDIAN")->setValue(30);
    find<QCheckBox>("checkBox_ChuFangShiYongBieMing")->setChecked(true);
    find<QComboBox>("comboBox_DAYIN_DANWEI_KUOHAO")->setCurrentText(QStringLiteral("[]"));
    {
        XiaoXi messages;
        click("pushButton_BaoCunBingTuiChu");
        QVERIFY(messages.texts.isEmpty());
    }
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(clinictest::rowsOf(QStringLiteral(
                 "SELECT JIGOUMINGCHENG, JIGOUDIZHI, JIGOUDIANHUA, QIYONGQUANXIANKONGZHI, CAOYAOCHUFANG_HANGSHULIANG, "
                 "TS_CHEXIAOPANDIAN, CHUFANGSHIYONGBIEMING, DAYIN_DANWEI_KUOHAO FROM G_AC01")),
             QStringList{Glo_JiGouMingCheng + QStringLiteral("|新地址||false|6|30|true|[]")});
    // The inverted keys: 0 means shown.
    TIniCfgDataModule* settings = TIniCfgDataModule::ShiLi();
    QCOMPARE(settings->DuZhengShu(30).toInt(), 1);
    QCOMPARE(settings->DuZhengShu(31).toInt(), 0);
    QCOMPARE(settings->DuWenBen(32).toString(), QStringLiteral("仅收费不出库"));
    // The running program follows at once.
    const TXiTongCanShu& rules = Glo_DangQianHuiHua->XiTongCanShu;
    QVERIFY(!rules.QIYONGQUANXIANKONGZHI);
    QVERIFY(!rules.DaYinYuLan);
    QVERIFY(rules.DaYinJiXuanZe);
    QCOMPARE(rules.DanWeiKuoHaoQian + rules.DanWeiKuoHaoHou, QStringLiteral("[]"));

    // Read back as a new login would.
    QVERIFY(dm()->DuXieXiTongCanShu(true, &Glo_DangQianHuiHua->XiTongCanShu));
    openDialog();
    QCOMPARE(find<QLineEdit>("lineEdit_JiGouDiZhi")->text(), QStringLiteral("新地址"));
    QCOMPARE(find<QComboBox>("comboBox_QIYONGQUANXIANKONGZHI")->currentIndex(), 0);
    QCOMPARE(find<QComboBox>("comboBox_ShouFeiDanMoRenChuKuFangShi")->currentIndex(), 1);
    QVERIFY(!find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->isChecked());
    QVERIFY(find<QCheckBox>("checkBox_DaYin_ShiFouXianShiDaYinJiXuanZe")->isChecked());
    QCOMPARE(find<QSpinBox>("spinBox_TS_CHEXIAOPANDIAN")->value(), 30);
    QCOMPARE(find<QComboBox>("comboBox_DAYIN_DANWEI_KUOHAO")->currentText(), QStringLiteral("[]"));
}

void TestXiTongGuiZe::storedValuesShowWithinTheWidgetsRange()
{
    run(QStringLiteral("UPDATE G_AC01 SET TS_CHEXIAOSHOUFEIDAN = 0, CAOYAOCHUFANG_HANGSHULIANG = 99, "
                       "DAYIN_DANWEI_KUOHAO = '('"));
    TIniCfgDataModule::ShiLi()->XieWenBen(32, QStringLiteral("别的方式"));
    QVERIFY(dm()->DuXieXiTongCanShu(true, &Glo_DangQianHuiHua->XiTongCanShu));
    openDialog();
    QCOMPARE(find<QSpinBox>("spinBox_TS_CHEXIAOSHOUFEIDAN")->value(), 1);
    QCOMPARE(find<QSpinBox>("spinBox_CAOYAOCHUFANG_HANGSHULIANG")->value(), 30);
    QCOMPARE(find<QComboBox>("comboBox_DAYIN_DANWEI_KUOHAO")->currentIndex(), 0);
    QCOMPARE(find<QComboBox>("comboBox_ShouFeiDanMoRenChuKuFangShi")->currentText(), QStringLiteral("同步出库"));
    // Texts as long as their columns.
    const QList<QPair<const char*, int>> inputs{{"lineEdit_JiGouMingCheng", 100}, {"lineEdit_JiGouDiZhi", 200},
                                                {"lineEdit_JiGouDianHua", 50}, {"lineEdit_JiGouXinYongDaiMa", 50},
                                                {"lineEdit_ZhiYeXuKeZhengHaoMa", 50}};
    for (const auto& [name, length] : inputs)
        QCOMPARE(find<QLineEdit>(name)->maxLength(), length);
    m_dialog->accept();
    QCOMPARE(clinictest::rowsOf(QStringLiteral(
                 "SELECT TS_CHEXIAOSHOUFEIDAN, CAOYAOCHUFANG_HANGSHULIANG, DAYIN_DANWEI_KUOHAO FROM G_AC01")),
             QStringList{QStringLiteral("1|30|NULL")});
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(32).toString(), QStringLiteral("同步出库"));
}

void TestXiTongGuiZe::failedSaveKeepsTheDialogOpen()
{
    openDialog();
    find<QComboBox>("comboBox_QIYONGQUANXIANKONGZHI")->setCurrentIndex(0);
    // The rules row is gone: the save changes nothing and says so.
    run(QStringLiteral("DELETE FROM G_AC01"));
    // Workstation settings edited too: they stay as they were.
    find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->setChecked(false);
    find<QComboBox>("comboBox_ShouFeiDanMoRenChuKuFangShi")->setCurrentIndex(1);
    XiaoXi messages;
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(messages.texts, QStringList{QStringLiteral("操作失败!")});
    QVERIFY(m_dialog->isVisible());
    QVERIFY(Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI);
    QVERIFY(!TIniCfgDataModule::ShiLi()->DuZhengShu(30).isValid());
    QVERIFY(!TIniCfgDataModule::ShiLi()->DuWenBen(32).isValid());
}

void TestXiTongGuiZe::rulesSavedAtAnotherDeskAreKept()
{
    // Dated back, so that the other desk's save below has a stamp of its own.
    run(QStringLiteral("UPDATE G_AC01 SET R_LASTMODIFYTIME = TIMESTAMP '2020-01-01 00:00:00'"));
    openDialog();
    run(QStringLiteral("UPDATE G_AC01 SET JIGOUDIZHI = '别处', R_LASTMODIFYTIME = FUN_NOW()"));
    const QString rules = QStringLiteral("SELECT JIGOUDIZHI, JIGOUDIANHUA FROM G_AC01");
    const QStringList theirs = clinictest::rowsOf(rules);
    find<QLineEdit>("lineEdit_JiGouDianHua")->setText(QStringLiteral("12345"));
    {
        XiaoXi messages;
        click("pushButton_BaoCunBingTuiChu");
        QCOMPARE(messages.texts, QStringList{TFireBirdDataModule::BingFaChongTuWenBen()});
    }
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(clinictest::rowsOf(rules), theirs);

    // Opened anew it shows the rules as stored now and saves them; the
    // dialog opened after that save saves too.
    for (const QString& phone : {QStringLiteral("12345"), QStringLiteral("67890")}) {
        openDialog();
        QCOMPARE(find<QLineEdit>("lineEdit_JiGouDiZhi")->text(), QStringLiteral("别处"));
        find<QLineEdit>("lineEdit_JiGouDianHua")->setText(phone);
        XiaoXi messages;
        click("pushButton_BaoCunBingTuiChu");
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(QLatin1Char('\n'))));
        QCOMPARE(clinictest::rowsOf(rules), QStringList{QStringLiteral("别处|") + phone});
    }
}

void TestXiTongGuiZe::permissionControlWithoutAdministratorIsRefused()
{
    run(QStringLiteral("UPDATE G_AC01 SET QIYONGQUANXIANKONGZHI = FALSE"));
    run(QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = FALSE WHERE QUANXIANSN = 10020"));
    QVERIFY(dm()->DuXieXiTongCanShu(true, &Glo_DangQianHuiHua->XiTongCanShu));
    const QStringList before = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_AC01"));
    openDialog();
    find<QComboBox>("comboBox_QIYONGQUANXIANKONGZHI")->setCurrentIndex(1);
    find<QLineEdit>("lineEdit_JiGouDiZhi")->setText(QStringLiteral("别处"));
    XiaoXi messages;
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(messages.texts, QStringList{TFireBirdDataModule::QuanXianKongZhiWuGuanLiYuanWenBen()});
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_AC01")), before);
    QVERIFY(!Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI);
}

void TestXiTongGuiZe::consoleCode_data()
{
    QTest::addColumn<QStringList>("typed"); // the code, then its repetition
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("set");
    QTest::newRow("set") << QStringList{"Zk9-wq'%", "Zk9-wq'%"} << QStringLiteral("操作成功!") << true;
    QTest::newRow("too short") << QStringList{"Zk9-w"} << QStringLiteral("访问码至少6位") << false;
    QTest::newRow("second entry differs") << QStringList{"Zk9-wq'%", "Zk9-wq'"}
                                          << QStringLiteral("两次输入的访问码不一致,访问码没有改变") << false;
}

void TestXiTongGuiZe::consoleCode()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(bool, set);
    THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa();
    openDialog();
    QCOMPARE(find<QLabel>("label_HouTaiFangWenMaZhuangTai")->text(), QStringLiteral("未设置"));
    QVERIFY(find<QPushButton>("pushButton_SheZhiHouTaiFangWenMa")->isEnabled());
    int asked = 0;
    JianShi<QInputDialog> prompt([&](QInputDialog* d) {
        QCOMPARE(d->textEchoMode(), QLineEdit::Password);
        d->setTextValue(typed.value(asked++));
        d->accept();
    });
    XiaoXi messages;
    click("pushButton_SheZhiHouTaiFangWenMa");
    QCOMPARE(asked, typed.size());
    QCOMPARE(messages.texts, QStringList{message});
    QCOMPARE(THouTaiShuJuGuanHu::YouFangWenMa(), set);
    QCOMPARE(find<QLabel>("label_HouTaiFangWenMaZhuangTai")->text(), set ? QStringLiteral("已设置") : QStringLiteral("未设置"));
    if (set) {
        const QString stored = TIniCfgDataModule::ShiLi()->DuWenBen(Glo_SheZhi_HouTaiFangWenMa).toString();
        QVERIFY2(!stored.contains(typed.first()), qPrintable(stored));
        QVERIFY(THouTaiShuJuGuanHu::HeDuiFangWenMa(typed.first()));
    }
}

void TestXiTongGuiZe::consoleCodeNeedsTheRightItself()
{
    // Permission control off lets everybody in elsewhere, not here.
    Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    TQuanXianXiang withdrawn;
    withdrawn.QUANXIANSN = 10020;
    withdrawn.SHIFOUSHOUQUAN = false;
    Glo_DangQianHuiHua->TianJiaQuanXian(withdrawn);
    openDialog();
    auto* button = find<QPushButton>("pushButton_SheZhiHouTaiFangWenMa");
    QVERIFY(!button->isEnabled());
    QVERIFY(button->toolTip().contains(QStringLiteral("操作员及授权管护")));
}

// A settings store that does not take this workstation's part: the clinic's
// rules are saved and the operator reads that the workstation's part is not;
// a console code not stored leaves the code as it was, and says so.
void TestXiTongGuiZe::workstationPartNotStoredIsSaid()
{
    THouTaiShuJuGuanHu::WangJiCuoWuFangWenMa();
    openDialog();
    TIniCfgDataModule::ShiLi()->GuanBi();
    const QString why = QStringLiteral("本机的设置文件没有打开。");
    {
        JianShi<QInputDialog> prompt([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("Zk9-wq'%"));
            d->accept();
        });
        XiaoXi messages;
        click("pushButton_SheZhiHouTaiFangWenMa");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(clinictest::nth(messages.texts, 0).startsWith(QStringLiteral("后台维护访问码没有改变。\n\n") + why),
                 qPrintable(clinictest::nth(messages.texts, 0)));
        QCOMPARE(find<QLabel>("label_HouTaiFangWenMaZhuangTai")->text(), QStringLiteral("未设置"));
    }

    find<QLineEdit>("lineEdit_JiGouDiZhi")->setText(QStringLiteral("新地址"));
    find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->setChecked(false);
    XiaoXi messages;
    click("pushButton_BaoCunBingTuiChu");
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(clinictest::nth(messages.texts, 0).startsWith(QStringLiteral("业务规则已保存;但本机的打印预览"))
                 && clinictest::nth(messages.texts, 0).contains(why),
             qPrintable(clinictest::nth(messages.texts, 0)));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JIGOUDIZHI FROM G_AC01")), QStringList{QStringLiteral("新地址")});
    // This run goes on with what was chosen.
    QVERIFY(!Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan);
}

void TestXiTongGuiZe::escapeDiscardsTheEdits()
{
    const QStringList before = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_AC01"));
    openDialog();
    find<QLineEdit>("lineEdit_JiGouDiZhi")->setText(QStringLiteral("别处"));
    find<QCheckBox>("checkBox_DaYin_ShiFouXianShiYuLan")->setChecked(false);
    QTest::keyClick(m_dialog, Qt::Key_Escape);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_AC01")), before);
    QVERIFY(!TIniCfgDataModule::ShiLi()->DuZhengShu(30).isValid());
    QCOMPARE(Glo_DangQianHuiHua->XiTongCanShu.JIGOUDIZHI, QStringLiteral("示范市健康路18号"));
}

void TestXiTongGuiZe::memberTypes()
{
    const QString types = QStringLiteral(
        "SELECT HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG, SHIYONGBIAOZHI, SHOUFEIBILI FROM G_JCXXB_A3C1 "
        "ORDER BY HUIYUANLEIXINGHAO");
    openDialog();
    auto* view = find<QTableView>("tableView_HuiYuanLeiXing");
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->model()->index(0, 4).data().toInt(), 0);
    auto* ratioColumn = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(3));
    QVERIFY(ratioColumn);
    QCOMPARE(ratioColumn->GeShiHuaWenBen(95.0), QStringLiteral("95.00%"));

    QString answer;
    double ratio = 0;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        if (d->inputMode() == QInputDialog::DoubleInput)
            d->setDoubleValue(ratio);
        else
            d->setTextValue(answer);
        d->accept();
    });

    // A name another type has is refused, saying why; the table stays.
    selectType(QStringLiteral("2"));
    answer = QStringLiteral(" 金卡会员 ");
    const QString before = clinictest::rowsOf(types).join(QLatin1Char('\n'));
    {
        XiaoXi messages;
        click("pushButton_HuiYuan_XiuGaiXianShiMingCheng");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("这个会员类型名称已被其他会员类型使用,请换一个名称")});
    }
    QCOMPARE(clinictest::rowsOf(types).join(QLatin1Char('\n')), before);
    answer = QStringLiteral(" 银卡VIP ");
    {
        XiaoXi messages;
        click("pushButton_HuiYuan_XiuGaiXianShiMingCheng");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    }
    // Blank: nothing happens.
    selectType(QStringLiteral("2"));
    answer = QStringLiteral("   ");
    {
        XiaoXi messages;
        click("pushButton_HuiYuan_XiuGaiXianShiMingCheng");
        QVERIFY(messages.texts.isEmpty());
    }

    // Ratios within 0.01 to 500 only.
    selectType(QStringLiteral("3"));
    ratio = 500.001;
    {
        XiaoXi messages;
        click("pushButton_HuiYuan_XiuGaiBiLi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("输入收费比例错误,应该介于0.01-500之间")});
    }
    ratio = 500;
    {
        XiaoXi messages;
        click("pushButton_HuiYuan_XiuGaiBiLi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    }
    // No to the question closes the type.
    selectType(QStringLiteral("1"));
    {
        XiaoXi messages(QMessageBox::No);
        click("pushButton_HuiYuan_KaiGuan");
        QCOMPARE(messages.texts.size(), 2);
        QCOMPARE(clinictest::nth(messages.texts, -1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(clinictest::rowsOf(types), QStringList({QStringLiteral("1|普通会员|false|100"),
                                                     QStringLiteral("2|银卡VIP|true|95"),
                                                     QStringLiteral("3|金卡会员|true|500")}));
    // After a change no row is current: the next press does nothing.
    XiaoXi messages;
    click("pushButton_HuiYuan_KaiGuan");
    QVERIFY(messages.texts.isEmpty());
}

void TestXiTongGuiZe::qrPictures()
{
    const QString pictures = QStringLiteral(
        "SELECT LIUSHUISN, OCTET_LENGTH(FUWUERWEIMA), OCTET_LENGTH(SHOUKUANERWEIMA_WEIXIN), "
        "OCTET_LENGTH(SHOUKUANERWEIMA_ZHIFUBAO), OCTET_LENGTH(SHOUKUANERWEIMA_QITA) FROM G_AC01_A1");
    const QString png = m_env->filePath(QStringLiteral("weixin.jpg"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    QVERIFY(image.save(png, "PNG"));
    QFile pngFile(png);
    QVERIFY(pngFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pngFile.readAll();
    const QString huge = m_env->filePath(QStringLiteral("huge.jpg"));
    {
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(TFireBirdDataModule::ErWeiMaZuiDaZiJie + 1));
    }
    const QString text = m_env->filePath(QStringLiteral("text.jpg"));
    {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }

    openDialog();
    QString chosen;
    JianShi<QFileDialog> files([&chosen](QFileDialog* d) {
        xuanZeWenJian(d, chosen);
    });
    chosen = png;
    {
        XiaoXi messages;
        click("pushButton_WeiXinErWeiMa_DaoRu");
        QVERIFY(messages.texts.isEmpty());
    }
    QCOMPARE(clinictest::rowsOf(pictures), QStringList{QStringLiteral("1|NULL|%1|NULL|NULL").arg(bytes.size())});
    QByteArray stored;
    QVERIFY(dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT SHOUKUANERWEIMA_WEIXIN FROM G_AC01_A1"), stored));
    QCOMPARE(stored, bytes);
    QVERIFY(!find<QLabel>("label_WeiXinZhiFuEeWeiMa")->pixmap().isNull());

    chosen = huge;
    {
        XiaoXi messages;
        click("pushButton_FuWuErWeiMa_DaoRu");
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(clinictest::nth(messages.texts, 0).startsWith(QStringLiteral("图片文件太大")), qPrintable(clinictest::nth(messages.texts, 0)));
    }
    chosen = text;
    {
        XiaoXi messages;
        click("pushButton_QiTaZhiFuEeWeiMa_DaoRu");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("不支持的图片格式!")});
    }
    QCOMPARE(clinictest::rowsOf(pictures), QStringList{QStringLiteral("1|NULL|%1|NULL|NULL").arg(bytes.size())});
    // The data module refuses an oversized picture even when asked directly.
    QVERIFY(!dm()->BaoCunErWeiMa(TFireBirdDataModule::ErWeiMa::FuWu,
                                 QByteArray(TFireBirdDataModule::ErWeiMaZuiDaZiJie + 1, 'x')));

    {
        XiaoXi messages;
        click("pushButton_WeiXinErWeiMa_QingChu");
        QVERIFY(messages.texts.isEmpty());
    }
    QCOMPARE(clinictest::rowsOf(pictures), QStringList{QStringLiteral("1|NULL|NULL|NULL|NULL")});
    QVERIFY(find<QLabel>("label_WeiXinZhiFuEeWeiMa")->pixmap().isNull());

    // Without the row a write is reported, not shown as done.
    run(QStringLiteral("DELETE FROM G_AC01_A1"));
    chosen = png;
    XiaoXi messages;
    click("pushButton_ZhiFuBaoZhiFuEeWeiMa_DaoRu");
    QCOMPARE(messages.texts, QStringList{QStringLiteral("操作失败!")});
    QVERIFY(find<QLabel>("label_ZhiFuBaoZhiFuEeWeiMa")->pixmap().isNull());
}

void TestXiTongGuiZe::stockClearing()
{
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, KCSL) VALUES (11, '阿莫西林', 12.5, 40)"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, DJ_SJ, KCSL) VALUES (12, '棉签', 1.5, 7)"));
    const QString stock = QStringLiteral("SELECT COUNT(*) FROM G_3MMX WHERE KCSL <> 0");
    const int items = clinictest::rowsOf(stock).value(0).toInt();
    QVERIFY(items > 0);

    // Without right 10061.
    QVERIFY(dm()->ShouQuan(1, {10061}, {false}));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, Glo_DangQianHuiHua));
    openDialog();
    {
        XiaoXi messages;
        click("pushButton_QingKongKuCun");
        QCOMPARE(messages.texts, QStringList{Glo_WuQuanXianTiShi(Glo_DangQianHuiHua, 10061)});
    }
    QVERIFY(dm()->ShouQuan(1, {10061}, {true}));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, Glo_DangQianHuiHua));

    // The code shown in the prompt, typed wrong, then right.
    QList<int> codes;
    bool typeRight = false;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("随机码 (\\d+) ")).match(d->labelText());
        const int code = m.captured(1).toInt();
        codes << code;
        d->setIntValue(typeRight ? code : code + 1);
        d->accept();
    });
    {
        XiaoXi messages;
        click("pushButton_QingKongKuCun");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("输入的随机确认码不一致,停止清空操作")});
    }
    QCOMPARE(clinictest::rowsOf(stock).value(0).toInt(), items);
    typeRight = true;
    {
        XiaoXi messages;
        click("pushButton_QingKongKuCun");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QCOMPARE(clinictest::rowsOf(stock).value(0).toInt(), 0);
    QCOMPARE(codes.size(), 2);
    for (int code : codes)
        QVERIFY(code >= 100 && code <= 998);
}

void TestXiTongGuiZe::windowsFitTheScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TXiTongGuiZeCanShu"), [] { return new TXiTongGuiZeCanShu(Glo_DangQianHuiHua); });
}

QTEST_MAIN(TestXiTongGuiZe)
#include "tst_xitongguize.moc"
