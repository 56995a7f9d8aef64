#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "Glo_QuanXian.h"
#include "Glo_ShenFenZheng.h"
#include "Glo_ZhuanHuan.h"
#include "ReportPreview.h"
#include "TBingRenXuanZe.h"
#include "TDengJiBaoCunJiLu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TTiaoJiaMingXi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QPointer>
#include <QInputMethodEvent>
#include <QTest>

using namespace shelltest;

// The registration desk: a new person and a returning patient registered
// end to end (archive, membership, slip with its queue number, the slip
// printed and read back from the PDF), its refusals, and its menu action.
class TestGuaHaoDengJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newPersonWithSlipIsPrinted();
    void returningPatientGetsTheNextNumber();
    void inputAidsFollowTheTyping();
    void refusalsSayWhyAndWriteNothing_data();
    void refusalsSayWhyAndWriteNothing();
    void identityDuplicateCountBindsItsText_data();
    void identityDuplicateCountBindsItsText();
    void vanishedPatientIsNotCreatedAnew();
    void otherDesksChangesAreNotOverwritten();
    void photoIsSavedWithThePerson();
    void menuActionNeedsItsRight();
    void closingWithTypingAsks_data();
    void closingWithTypingAsks();
    void fitsEveryScreen();

private:
    static QVariant value(const QString& sql) { return clinictest::scalar(sql); }
    static QStringList archive()
    {
        return clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A1"),
                                     QStringLiteral("G_JCXXB_A3"), QStringLiteral("G_GUAHAO_A1")});
    }
    TGuaHaoDengJiGuanLi* openDesk();
    template <class T>
    T* find(const char* name) const
    {
        T* w = m_desk->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void typeInto(const char* edit, const QString& text)
    {
        auto* e = find<QLineEdit>(edit);
        e->setText(text);
        emit e->textEdited(text);
    }
    void choose(const char* combo, const QString& text)
    {
        auto* c = find<QComboBox>(combo);
        const int index = c->findText(text);
        if (index < 0)
            qFatal("no item %s", qPrintable(text));
        c->setCurrentIndex(index);
    }
    // A man registered earlier (not through the desk), phone 13800000000.
    static TDengJiBaoCunJiLu registered(const QString& name, const QDate& birth)
    {
        TDengJiBaoCunJiLu save;
        save.BingRen.AAC001 = -1;
        save.BingRen.AAC003 = name;
        save.BingRen.XB = QStringLiteral("男");
        save.BingRen.CSRQ = QDateTime(birth, QTime(8, 0));
        save.BingRen.LXDH = QStringLiteral("13800000000");
        return save;
    }
    // Fills the minimum of a new person.
    void person(const QString& name, const QString& birth = QStringLiteral("20060317"))
    {
        typeInto("lineEdit_PD_XingMing", name);
        typeInto("lineEdit_PD_ChuShengRiQi", birth);
    }
    void slipFor(const QString& doctorOrDepartment)
    {
        find<QCheckBox>("checkBox_GuaHao_TongBuGuaHao")->setChecked(true);
        choose("comboBox_GuaHao_YiShengKeShi", doctorOrDepartment);
    }
    // Presses 存盘 answering Yes; the message boxes shown.
    QStringList save(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        XiaoXi boxes(answer);
        find<QPushButton>("pushButton_CunPan")->click();
        return boxes.texts;
    }
    // Presses 打挂号单; the PDF's text of the preview, empty when none came.
    QString printSlip();
    // Loads a patient through the picker, searching for the text.
    void load(const QString& search, const std::function<void()>& beforeConfirm = {});

    HuanJing* m_env = nullptr;
    QPointer<TGuaHaoDengJiGuanLi> m_desk;
};

void TestGuaHaoDengJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestGuaHaoDengJi::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    TBingRenXuanZe::AnZhuangXuanZeQi();
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });

    // A doctor with a fee item and a prefix, a clinical department, fee items.
    for (const QString& sql :
         {QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED, GUAHAODANQIANZHUI) "
                         "VALUES (2, '内科', '临床', FALSE, 'N')"),
          QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED) VALUES (3, '药房', '药房', FALSE)"),
          QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE, ZHENDUANSHI, "
                         "GUAHAODANQIANZHUI, GUAHAOFEISN) VALUES (2, '赵医生', 2, FALSE, TRUE, '3号诊室', 'A', 504)"),
          QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, DJ_SJ, ISLOCKED) VALUES (504, '普通挂号费', '挂号', 12, "
                         "FALSE)"),
          QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, DJ_SJ, ISLOCKED) VALUES (505, '专家挂号费', '挂号', "
                         "30.5, FALSE)"),
          QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, DJ_SJ, ISLOCKED) VALUES (506, '停用挂号费', '挂号', 8, "
                         "TRUE)")})
        QVERIFY(clinictest::exec(sql));
    QFile slipTemplate(QStringLiteral(CLINIC_TEMPLATES_DIR "/guahaodan.lrxml"));
    QVERIFY(slipTemplate.open(QIODevice::ReadOnly));
    QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), RivaZedIre::DaYinFenLei_GuaHaoDan, QString(),
                                  slipTemplate.readAll(), true, false) > 0);
}

void TestGuaHaoDengJi::cleanup()
{
    delete m_desk;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    delete m_env;
}

TGuaHaoDengJiGuanLi* TestGuaHaoDengJi::openDesk()
{
    m_desk = new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua);
    m_desk->show();
    return m_desk;
}

QString TestGuaHaoDengJi::printSlip()
{
    const QString pdf = m_env->filePath(QStringLiteral("slip.pdf"));
    QFile::remove(pdf);
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        written = d->exportPdf(pdf);
        d->reject();
    });
    find<QPushButton>("pushButton_DaYinGuaHaoDan")->click();
    return written ? reporttest::squeezed(reporttest::pdfText(pdf)) : QString();
}

void TestGuaHaoDengJi::load(const QString& search, const std::function<void()>& beforeConfirm)
{
    JianShi<TBingRenXuanZe> picker([&](TBingRenXuanZe* d) {
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        box->setText(search);
        emit box->textEdited(search);
        if (beforeConfirm)
            beforeConfirm();
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    find<QPushButton>("pushButton_LaoBingRenDiaoDang")->click();
    QCOMPARE(picker.count(), 1);
}

void TestGuaHaoDengJi::newPersonWithSlipIsPrinted()
{
    openDesk();
    // The lists as the database offers them.
    auto texts = [](QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i)
            t << c->itemText(i);
        return t;
    };
    QCOMPARE(texts(find<QComboBox>("comboBox_GuaHao_GuaHaoLeiXing")),
             QStringList({QStringLiteral("(无)"), QStringLiteral("(12.00) 普通挂号费"), QStringLiteral("(30.50) 专家挂号费")}));
    QCOMPARE(texts(find<QComboBox>("comboBox_GuaHao_YiShengKeShi")),
             QStringList({QStringLiteral("(无)"), QStringLiteral("(1)  管理员"), QStringLiteral("(2)  赵医生"),
                          QStringLiteral("门诊部"), QStringLiteral("内科")}));
    QVERIFY(!find<QWidget>("frame_GuaHaoShuJu")->isEnabled());

    // Printing before any slip was issued says why nothing prints.
    QCOMPARE(printSlip(), QString());
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T417_ZuiJinBingRenDengJi);

    person(QStringLiteral("王小丽"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_JianSuoMa")->text(), QStringLiteral("WXL"));
    QCOMPARE(find<QLabel>("label_NianLing")->text(), Glo_NianLingWenBen(QDate(2006, 3, 17)));
    choose("comboBox_PD_XingBie", QStringLiteral("女"));
    typeInto("lineEdit_PD_TongXunDiZhi", QStringLiteral(" 和平路1号 "));
    find<QSpinBox>("spinBox_ShenGao")->setValue(170);
    choose("comboBox_PD_HuiYuanLeiXing", QStringLiteral("银卡会员"));
    slipFor(QStringLiteral("(2)  赵医生"));
    // The doctor's own fee item is taken; a department leaves the choice as it is.
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_GuaHaoLeiXing")->currentText(), QStringLiteral("(12.00) 普通挂号费"));
    choose("comboBox_GuaHao_YiShengKeShi", QStringLiteral("内科"));
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_GuaHaoLeiXing")->currentText(), QStringLiteral("(12.00) 普通挂号费"));
    choose("comboBox_GuaHao_YiShengKeShi", QStringLiteral("(2)  赵医生"));
    choose("comboBox_GuaHao_YuYueShiDuan", QStringLiteral("下午"));
    find<QCheckBox>("checkBox_GuaHao_ShiFouFuKuan")->setChecked(true);
    typeInto("lineEdit_GuaHao_YuYueBeiZhu", QStringLiteral(" 初诊 "));
    QVERIFY(find<QWidget>("frame_GuaHaoShuJu")->isEnabled());

    QCOMPARE(save(), QStringList({QStringLiteral("确认要创建新人员档案吗?\n姓名: 王小丽\n性别: 女"),
                                  RivaZedIre::T046_CaoZuoChengGong}));

    const int patientSN = value(QStringLiteral("SELECT MAX(AAC001) FROM G_JCXXB")).toInt();
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT AAC003, XB, CAST(CSRQ AS DATE), JSM, LXDZ_TXDZ, TIZHONG, "
                                               "SHENGAO, CREATEUSERSN FROM G_JCXXB")),
             QStringList{QStringLiteral("王小丽|女|2006-03-17|WXL|和平路1号|-1|170|1")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT AAC001, HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI FROM G_JCXXB_A3")),
             QStringList{QStringLiteral("%1|2|true").arg(patientSN)});
    const QDate today = dm()->HuoQuFuWuQiShiJian().date();
    QCOMPARE(clinictest::rowsOf(QStringLiteral(
                 "SELECT BINGRENSN, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, SHOUFEIXIANGMU_3MLSN, YINGSHOUJINE, "
                 "JIUZHENSHIJIANDUAN, JIUZHENYOUXIANJIBIE, YUYUEBEIZHU, SHOUFEIBIAOZHI, JIUZHENSHUNXUHAO, DAYINCISHU "
                 "FROM G_GUAHAO_A1")),
             QStringList{QStringLiteral("%1|%2|2|-1|504|12|下午|B|初诊|true|1|0")
                             .arg(patientSN)
                             .arg(today.toString(Qt::ISODate))});
    const int slipSN = value(QStringLiteral("SELECT DANJUHAO FROM G_GUAHAO_A1")).toInt();

    // The form is back to a new person, the age with the birth date; period,
    // priority and the paid box stay.
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QString());
    QCOMPARE(find<QLabel>("label_NianLing")->text(), QStringLiteral("年龄"));
    QCOMPARE(find<QComboBox>("comboBox_PD_HuiYuanLeiXing")->currentText(), QStringLiteral("(非会员)"));
    QVERIFY(!find<QCheckBox>("checkBox_GuaHao_TongBuGuaHao")->isChecked());
    QVERIFY(!find<QWidget>("frame_GuaHaoShuJu")->isEnabled());
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_YiShengKeShi")->currentIndex(), 0);
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_YuYueShiDuan")->currentText(), QStringLiteral("下午"));
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_YouXianJi")->currentText(), QStringLiteral("B"));
    QVERIFY(find<QCheckBox>("checkBox_GuaHao_ShiFouFuKuan")->isChecked());

    // The slip just issued prints, counted first; each print counts again.
    const QString text = printSlip();
    for (const QString& expected :
         {QStringLiteral("AB1"), QStringLiteral("单据号:%1").arg(slipSN), QStringLiteral("姓名:王小丽"),
          QStringLiteral("性别:女"), QStringLiteral("病人编号:%1").arg(patientSN),
          // booked for the doctor: the doctor's department
          QStringLiteral("科室:内科"), QStringLiteral("医生:赵医生"),
          QStringLiteral("诊室:3号诊室"), QStringLiteral("%1下午B级").arg(today.toString(Qt::ISODate)),
          QStringLiteral("挂号项目:普通挂号费"), QStringLiteral("挂号费:12.00元"), QStringLiteral("备注:初诊"),
          QStringLiteral("第1次打印"), QStringLiteral("示范市健康路18号")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    QVERIFY(printSlip().contains(QStringLiteral("第2次打印")));
    QCOMPARE(value(QStringLiteral("SELECT DAYINCISHU FROM G_GUAHAO_A1")).toInt(), 2);

    // A slip that left the queue is not printed, and the desk says why.
    QVERIFY(dm()->TuiGuaHaoDan(slipSN, *Glo_DangQianHuiHua, QStringLiteral("退号")));
    QCOMPARE(printSlip(), QString());
    QVERIFY(!qiPaoWenBen().isEmpty());

    // A save without the slip box issues no slip, and printing then says so.
    person(QStringLiteral("李四"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 0);
    QCOMPARE(printSlip(), QString());
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T417_ZuiJinBingRenDengJi);
}

void TestGuaHaoDengJi::returningPatientGetsTheNextNumber()
{
    // Registered earlier today for the same doctor, an active member of type 1.
    TDengJiBaoCunJiLu earlier = registered(QStringLiteral("张三"), QDate(1980, 5, 1));
    earlier.BingRen.AAC002 = QStringLiteral("110101198005010011");
    earlier.BingRen.TIZHONG = 60.5;
    earlier.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
    earlier.HuiYuanLeiXingHao = QStringLiteral("1");
    earlier.GuaHao = true;
    earlier.GuaHaoDan.YUYUESHIJIAN = dm()->HuoQuFuWuQiShiJian().date();
    earlier.GuaHaoDan.YUYUEYISHENGSN = 2;
    earlier.GuaHaoDan.SHOUFEIXIANGMU_3MLSN = 504;
    earlier.GuaHaoDan.JIUZHENYOUXIANJIBIE = QStringLiteral("B");
    earlier.GuaHaoDan.JIUZHENSHIJIANDUAN = QStringLiteral("上午");
    const int patientSN = dm()->BaoCunDengJi(*Glo_DangQianHuiHua, earlier);
    QVERIFY(patientSN > 0);
    const QStringList memberships = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_JCXXB_A3"));

    openDesk();
    load(QStringLiteral("张三"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text(), QStringLiteral("19800501"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_LianXiDianHua")->text(), QStringLiteral("13800000000"));
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_TiZhong")->value(), 60.5);
    QCOMPARE(find<QComboBox>("comboBox_PD_HuiYuanLeiXing")->currentText(), QStringLiteral("普通会员"));

    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
    slipFor(QStringLiteral("(2)  赵医生"));
    choose("comboBox_GuaHao_YuYueShiDuan", QStringLiteral("下午")); // periods share the day's numbers
    // Its own identity number is no duplicate: no notice.
    QCOMPARE(save(), QStringList({QStringLiteral("确认要修改存盘该人员档案吗?\n姓名: 张三性别: 男"),
                                  RivaZedIre::T046_CaoZuoChengGong}));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT LXDH FROM G_JCXXB")).toString(), QStringLiteral("13900000000"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT BINGRENSN, JIUZHENSHUNXUHAO FROM G_GUAHAO_A1 ORDER BY DANJUHAO")),
             QStringList({QStringLiteral("%1|1").arg(patientSN), QStringLiteral("%1|2").arg(patientSN)}));
    // The member type left as loaded: the membership is not touched.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_JCXXB_A3")), memberships);

    // Choosing "(非会员)" for a member stops the membership.
    load(QStringLiteral("张三"));
    choose("comboBox_PD_HuiYuanLeiXing", QStringLiteral("(非会员)"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(value(QStringLiteral("SELECT HUIYUANZHUANGTAI FROM G_JCXXB_A3")).toBool(), false);

    // Cancelling the picker empties the person fields.
    load(QStringLiteral("张三"));
    {
        JianShi<TBingRenXuanZe> cancel([](TBingRenXuanZe* d) { d->reject(); });
        find<QPushButton>("pushButton_LaoBingRenDiaoDang")->click();
    }
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QString());
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->property("_kwz_dynamicproperty1").toInt(), -1);
}

void TestGuaHaoDengJi::inputAidsFollowTheTyping()
{
    openDesk();
    auto* birth = find<QLineEdit>("lineEdit_PD_ChuShengRiQi");
    auto* age = find<QLabel>("label_NianLing");
    choose("comboBox_PD_XingBie", QStringLiteral("女"));
    // A valid identity number gives the birth date (18 and 15 characters); the sex stays.
    typeInto("lineEdit_PD_ShenFenZhengHao", QStringLiteral("110105200603170025"));
    QCOMPARE(birth->text(), QStringLiteral("20060317"));
    QCOMPARE(age->text(), Glo_NianLingWenBen(QDate(2006, 3, 17)));
    typeInto("lineEdit_PD_ShenFenZhengHao", QStringLiteral("110101800501001"));
    QCOMPARE(birth->text(), QStringLiteral("19800501"));
    QCOMPARE(find<QComboBox>("comboBox_PD_XingBie")->currentText(), QStringLiteral("女"));
    // An invalid one changes nothing while typing; 校验 says what is wrong.
    for (const QString& wrong : {QStringLiteral("110105200603170026"), QString()}) {
        typeInto("lineEdit_PD_ShenFenZhengHao", wrong);
        QCOMPARE(birth->text(), QStringLiteral("19800501"));
        find<QPushButton>("pushButton_ShenFenZengHaoJiaoYan")->click();
        QCOMPARE(qiPaoWenBen(), Glo_JiaoYanShenFenZhengHao(wrong));
    }
    // A date that does not exist.
    typeInto("lineEdit_PD_ChuShengRiQi", QStringLiteral("20061301"));
    QCOMPARE(age->text(), RivaZedIre::T004_ChuShengRiQiCuoWu);
    // The search code follows the name, cut to the field's ten characters.
    const QString name = QStringLiteral("欧阳娜娜爱学习天天向上");
    typeInto("lineEdit_PD_XingMing", name);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_JianSuoMa")->text(), Glo_PinYinJianSuoMa(name).left(10));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_JianSuoMa")->text().size(), 10);
}

void TestGuaHaoDengJi::refusalsSayWhyAndWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("bubble");
    const QString birth = QStringLiteral("出生日期无效,请输入8位日期,如20060317");
    QTest::newRow("no name") << QStringLiteral("   ") << "20060317" << QString() << QString()
                             << RivaZedIre::T407_ZhiShaoXuYaoShuRu;
    QTest::newRow("no birth date") << QStringLiteral("甲") << "" << QString() << QString() << birth;
    QTest::newRow("no such day") << QStringLiteral("甲") << "20060230" << QString() << QString() << birth;
    QTest::newRow("slip without fee item comes first") << QStringLiteral("甲") << "20060317" << "(无)" << "(无)"
                                                       << RivaZedIre::T413_NiXuanZeTongBuGua;
    QTest::newRow("slip without doctor or department")
        << QStringLiteral("甲") << "20060317" << "(30.50) 专家挂号费" << "(无)" << RivaZedIre::T414_NiXuanZeTongBuGua;
}

void TestGuaHaoDengJi::refusalsSayWhyAndWriteNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, birth);
    QFETCH(QString, fee);
    QFETCH(QString, doctor);
    QFETCH(QString, bubble);
    openDesk();
    const QStringList before = archive();
    person(name, birth);
    if (!fee.isEmpty()) {
        slipFor(doctor);
        choose("comboBox_GuaHao_GuaHaoLeiXing", fee);
    }
    QCOMPARE(save(), QStringList());
    QCOMPARE(qiPaoWenBen(), bubble);
    QCOMPARE(archive(), before);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), name);
}

void TestGuaHaoDengJi::identityDuplicateCountBindsItsText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("notice");
    QTest::newRow("same number") << "110101198005010011" << " 110101198005010011 " << true;
    QTest::newRow("another number") << "110101198005010011" << "110101198005010029" << false;
    QTest::newRow("quote in the number") << "O'1" << "O'1" << true;
    QTest::newRow("always-true text") << "110101198005010011" << "1' OR '1'='1" << false;
    QTest::newRow("command word") << "X" << "'; DELETE FROM X--" << false;
}

void TestGuaHaoDengJi::identityDuplicateCountBindsItsText()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, notice);
    TBingRenDangAn other;
    other.AAC003 = QStringLiteral("张三");
    other.XB = QStringLiteral("男");
    other.CSRQ = QDateTime(QDate(1980, 5, 1), QTime(8, 0));
    other.AAC002 = stored;
    QVERIFY(dm()->ZengJiaBingRen(other, *Glo_DangQianHuiHua) > 0);

    openDesk();
    person(QStringLiteral("李四"));
    find<QLineEdit>("lineEdit_PD_ShenFenZhengHao")->setText(typed);
    const QStringList boxes = save();
    // The notice does not stop the save.
    QStringList expected;
    if (notice)
        expected << RivaZedIre::T408_ShenFenZhengHaoCunZai.arg(typed.trimmed());
    expected << QStringLiteral("确认要创建新人员档案吗?\n姓名: 李四\n性别: 男") << RivaZedIre::T046_CaoZuoChengGong;
    QCOMPARE(boxes, expected);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT AAC003, AAC002 FROM G_JCXXB ORDER BY AAC001")),
             QStringList({QStringLiteral("张三|") + stored, QStringLiteral("李四|") + typed.trimmed()}));
}

void TestGuaHaoDengJi::vanishedPatientIsNotCreatedAnew()
{
    TBingRenDangAn p;
    p.AAC003 = QStringLiteral("周九");
    p.XB = QStringLiteral("男");
    p.CSRQ = QDateTime(QDate(1990, 1, 2), QTime(8, 0));
    const int patientSN = dm()->ZengJiaBingRen(p, *Glo_DangQianHuiHua);
    QVERIFY(patientSN > 0);
    auto remove = [patientSN] {
        QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(patientSN)));
        QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB WHERE AAC001 = %1").arg(patientSN)));
    };

    // Removed by another desk after loading: the save is refused, nothing is created.
    openDesk();
    load(QStringLiteral("周九"));
    remove();
    slipFor(QStringLiteral("内科"));
    choose("comboBox_GuaHao_GuaHaoLeiXing", QStringLiteral("(12.00) 普通挂号费"));
    const QStringList boxes = save();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(clinictest::nth(boxes, -1).startsWith(RivaZedIre::T047_CaoZuoShiBai) && clinictest::nth(boxes, -1).contains(QStringLiteral("不存在")),
             qPrintable(clinictest::nth(boxes, -1)));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 0);
    // The form keeps what was typed.
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("周九"));
    QVERIFY(find<QCheckBox>("checkBox_GuaHao_TongBuGuaHao")->isChecked());

    // Removed while the picker was open: the desk says so and stays on a new person.
    QVERIFY(dm()->ZengJiaBingRen(p, *Glo_DangQianHuiHua) > 0);
    const int again = value(QStringLiteral("SELECT MAX(AAC001) FROM G_JCXXB")).toInt();
    XiaoXi messages;
    load(QStringLiteral("周九"), [again] {
        QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = %1").arg(again)));
        QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB WHERE AAC001 = %1").arg(again)));
    });
    QTRY_COMPARE(messages.texts.size(), 1);
    QVERIFY(clinictest::nth(messages.texts, 0).contains(QStringLiteral("不存在")));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QString());
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->property("_kwz_dynamicproperty1").toInt(), -1);
}

void TestGuaHaoDengJi::otherDesksChangesAreNotOverwritten()
{
    const int patientSN =
        dm()->BaoCunDengJi(*Glo_DangQianHuiHua, registered(QStringLiteral("吴十"), QDate(1985, 6, 1)));
    QVERIFY(patientSN > 0);
    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    auto atOtherDesk = [&other](const std::function<bool(TFireBirdDataModule*)>& job) {
        bool ok = false;
        other.run([&](TFireBirdDataModule* module) { ok = job(module); });
        return ok;
    };
    openDesk();

    // The fee rose at another desk after this one listed it: the slip takes
    // the fee as it is now, and the list shows it so after the save.
    QVERIFY(atOtherDesk([](TFireBirdDataModule* module) {
        TTiaoJiaMingXi line;
        line.MINGXIJILUSN = 1;
        line.MLSN = 504;
        line.DJ1 = 12.0;
        line.DJ2 = 15.0;
        return module->BaoCunTiaoJiaDan(true, *Glo_DangQianHuiHua, 7001, QString(), {line});
    }));
    load(QStringLiteral("吴十"));
    slipFor(QStringLiteral("(2)  赵医生"));
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_GuaHaoLeiXing")->currentText(), QStringLiteral("(12.00) 普通挂号费"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(value(QStringLiteral("SELECT YINGSHOUJINE FROM G_GUAHAO_A1")).toDouble(), 15.0);
    QCOMPARE(find<QComboBox>("comboBox_GuaHao_GuaHaoLeiXing")->itemText(1), QStringLiteral("(15.00) 普通挂号费"));

    // The person changed at another desk after loading: refused with the
    // reason, the other desk's change kept, no slip issued.
    load(QStringLiteral("吴十"));
    QVERIFY(atOtherDesk([patientSN](TFireBirdDataModule* module) {
        TBingRenDangAn theirs = module->DuQuBingRenDangAn(patientSN);
        theirs.AllergyDrug = QStringLiteral("青霉素");
        return module->XiuGaiBingRenJiChuXinXi(theirs, *Glo_DangQianHuiHua);
    }));
    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
    slipFor(QStringLiteral("(2)  赵医生"));
    const QStringList refused = save();
    QCOMPARE(refused.last(), RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LXDH, ALLERGYDRUG FROM G_JCXXB")),
             QStringList{QStringLiteral("13800000000|青霉素")});
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 1);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_LianXiDianHua")->text(), QStringLiteral("13900000000"));

    // Loaded again it goes, the allergy kept.
    load(QStringLiteral("吴十"));
    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LXDH, ALLERGYDRUG FROM G_JCXXB")),
             QStringList{QStringLiteral("13900000000|青霉素")});

    // Sealed at another desk after loading: no registration.
    load(QStringLiteral("吴十"));
    QVERIFY(atOtherDesk([patientSN](TFireBirdDataModule* module) {
        return module->FengCunBingRenDangAn(patientSN, true, *Glo_DangQianHuiHua);
    }));
    slipFor(QStringLiteral("(2)  赵医生"));
    QVERIFY2(save().last().contains(QStringLiteral("已经封存")), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 1);
}

void TestGuaHaoDengJi::photoIsSavedWithThePerson()
{
    openDesk();
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString jpeg = m_env->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(image.save(jpeg, "JPG"));
    const QString notPicture = m_env->filePath(QStringLiteral("notes.jpg"));
    {
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    auto import = [this](const QString& path) {
        JianShi<QFileDialog> dialog([path](QFileDialog* d) { xuanZeWenJian(d, path); });
        find<QAction>("action_TouXiang_DaoRu")->trigger();
    };
    {
        XiaoXi boxes;
        import(notPicture);
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T049_BuZhiChiDeTuPian});
    }
    import(jpeg);
    QFile file(jpeg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    person(QStringLiteral("吴十"));
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    const int patientSN = value(QStringLiteral("SELECT MAX(AAC001) FROM G_JCXXB")).toInt();
    QCOMPARE(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, patientSN), bytes);

    // Loaded again, the photo shows; cleared after Yes, the save removes it.
    load(QStringLiteral("吴十"));
    QVERIFY(find<QLabel>("label_ZhaoPian")->pixmap().size() == QSize(30, 40));
    {
        XiaoXi yes;
        find<QAction>("action_TouXiang_QingChu")->trigger();
        QCOMPARE(yes.texts, QStringList{RivaZedIre::T061_QueRenQingChuZhaoPian});
    }
    QCOMPARE(save().last(), RivaZedIre::T046_CaoZuoChengGong);
    QVERIFY(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, patientSN).isEmpty());
}

void TestGuaHaoDengJi::menuActionNeedsItsRight()
{
    QVERIFY(dm()->ShouQuan(1, {10810}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    auto logIn = [] {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
            list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    };
    logIn();
    QAction* action = main->findChild<QAction*>(QStringLiteral("action_MenZhenGuanLi_GuaHaoDengJi"));
    QVERIFY(action && action->isVisible());
    {
        XiaoXi messages;
        action->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < 挂号登记 > 的授权,请联系管理员获取该操作权限")});
        QVERIFY(!Glo_GuaHaoDengJiGuanLi_ShiLi);
    }

    QVERIFY(dm()->ShouQuan(1, {10810}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    action->trigger();
    QPointer<TGuaHaoDengJiGuanLi> desk = Glo_GuaHaoDengJiGuanLi_ShiLi;
    QVERIFY(desk && desk->isVisible());
    action->trigger();
    QCOMPARE(Glo_GuaHaoDengJiGuanLi_ShiLi, desk.data());
    desk->close();
    QTRY_VERIFY(!Glo_GuaHaoDengJiGuanLi_ShiLi);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void TestGuaHaoDengJi::closingWithTypingAsks_data()
{
    guanBiHang();
}

void TestGuaHaoDengJi::closingWithTypingAsks()
{
    QFETCH(bool, titleBar);
    QFETCH(int, answer);
    openDesk();
    auto* leave = find<QPushButton>("pushButton_TuiChu_3");
    const QStringList before = archive();
    auto* name = find<QLineEdit>("lineEdit_PD_XingMing");
    name->setFocus();
    // Typed through the input method, as Chinese is.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("王小明"));
    QCoreApplication::sendEvent(name, &typed);
    typeInto("lineEdit_PD_ChuShengRiQi", QStringLiteral("20060317"));
    const QString title = m_desk->windowTitle();
    {
        // Saving from the question runs the save, whose own question is answered Yes.
        QStringList asked;
        JianShi<QMessageBox> answers([&asked, answer](QMessageBox* box) {
            asked << box->text();
            QAbstractButton* b = box->button(QMessageBox::StandardButton(answer));
            if (!b)
                b = box->button(QMessageBox::Yes);
            if (!b)
                b = box->button(QMessageBox::Ok);
            b->click();
        });
        if (titleBar)
            m_desk->close();
        else
            leave->click();
        QCOMPARE(asked.value(0), baoCunXunWen(title));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (answer == QMessageBox::Cancel) {
        QVERIFY(m_desk && m_desk->isVisible());
        QCOMPARE(name->text(), QStringLiteral("王小明"));
        QCOMPARE(archive(), before);
        return;
    }
    QVERIFY(!m_desk || !m_desk->isVisible());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB WHERE AAC003 = '王小明'")).toInt(),
             answer == QMessageBox::Save ? 1 : 0);
}

void TestGuaHaoDengJi::fitsEveryScreen()
{
    // A fee item with a clinic's usual long name at the widest price an item
    // can have: its entry shows whole in the list and, chosen, in the box.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, DJ_SJ, ISLOCKED) VALUES (507, "
                                            "'副主任医师普通门诊挂号费', '挂号', 99999.999, FALSE)")));
    CLINIC_FIT_CHECK("TGuaHaoDengJiGuanLi", [] { return new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua, nullptr); },
                     clinictest::FitOptions{[](QWidget* w) {
                                                // The slip half open, as the desk mostly works.
                                                auto* box = w->findChild<QCheckBox*>(
                                                    QStringLiteral("checkBox_GuaHao_TongBuGuaHao"));
                                                box->setChecked(true);
                                                auto* fee = w->findChild<QComboBox*>(
                                                    QStringLiteral("comboBox_GuaHao_GuaHaoLeiXing"));
                                                fee->setCurrentIndex(fee->findData(507));
                                                return fee->currentText() == QStringLiteral("(100000.00) 副主任医师普通门诊挂号费") &&
                                                       w->findChild<QWidget*>(QStringLiteral("frame_GuaHaoShuJu"))
                                                           ->isEnabled();
                                            },
                                            false});
}

QTEST_MAIN(TestGuaHaoDengJi)
#include "tst_guahaodengji.moc"
