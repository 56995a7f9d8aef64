#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TMediaDataModule.h"
#include "TMenZhenJiuZhen_JieGuaHaoDan.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace shelltest;

namespace {

// The voice module with its announcements written down instead of played.
class YuYinJiLu : public TMediaDataModule
{
public:
    YuYinJiLu()
        : TMediaDataModule(nullptr)
    {
    }
    void HuJiao_BenDi(const QString& text, const bool& qing, const bool& jiuZhen, const bool& zhunBei,
                      const bool& quYao, const bool& jiaoFei, const bool& zhiLiao) override
    {
        calls << QStringLiteral("clips:%1:%2%3%4%5%6%7")
                     .arg(text)
                     .arg(qing)
                     .arg(jiuZhen)
                     .arg(zhunBei)
                     .arg(quYao)
                     .arg(jiaoFei)
                     .arg(zhiLiao);
    }
    void HuJiao_BenDi_TTS(const QString& text) override { calls << QStringLiteral("tts:") + text; }

    QStringList calls;
};

} // namespace

// The queue of registration slips: which slips a doctor sees, calling a
// number, taking a slip (also against a second desk), giving one back.
class TestJieGuaHaoDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsTheDoctorsSlips();
    void contextMenuNamesTheSlip();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void callingSaysTheNumber();
    void takingMovesTheSlipAndOpensThePatient();
    void bookedForAnotherDoctorMeanwhile();
    void secondDeskCannotTakeTheSameSlip();
    void givingBackIsCheckedInTheWrite_data();
    void givingBackIsCheckedInTheWrite();
    void givingBackFromThePanel();
    void fitsEveryScreen();

private:
    void open();
    QStringList slips(const QString& field = QStringLiteral("DANJUHAO"));
    void select(int slip);
    // Triggers the action answering questions; the message boxes shown.
    QStringList trigger(const char* action, QMessageBox::StandardButton answer = QMessageBox::Yes);
    static QString slipState(int slip);

    std::unique_ptr<HuanJing> m_env;
    std::unique_ptr<TDengLuHuiHua> m_doctor;
    std::unique_ptr<YuYinJiLu> m_voice;
    TMenZhenJiuZhen_JieGuaHaoDan* m_panel = nullptr;
    QDate m_today;
};

void TestJieGuaHaoDan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestJieGuaHaoDan::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    m_today = dm()->HuoQuFuWuQiShiJian().date();
    const QString today = m_today.toString(Qt::ISODate);
    const QString yesterday = m_today.addDays(-1).toString(Qt::ISODate);
    const QStringList rows{
        QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED, GUAHAODANQIANZHUI) "
                       "VALUES (2, '内科', '临床', FALSE, 'N')"),
        QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, GUAHAODANQIANZHUI) "
                       "VALUES (2, '赵医生', 2, FALSE, 'A')"),
        QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, GUAHAODANQIANZHUI) "
                       "VALUES (3, '钱医生', 2, FALSE, 'Q')"),
    };
    for (const QString& sql : rows)
        QVERIFY(clinictest::exec(sql));
    const QStringList names{QStringLiteral("张三"), QStringLiteral("李四"), QStringLiteral("王五"),
                            QStringLiteral("赵六"), QStringLiteral("孙七"), QStringLiteral("周八")};
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(clinictest::addPatient(1001 + i, names.at(i)));
    // Waiting: slip, day, doctor, department, patient, priority, number.
    struct Slip
    {
        int slip;
        QString day;
        int doctor;
        int department;
        int patient;
        const char* priority;
        int number;
    };
    const QList<Slip> waiting{
        {7001, today, 2, -1, 1001, "A", 12},     // booked for the operator
        {7002, today, -1, 2, 1002, "B", 3},      // for the operator's department
        {7003, today, -1, -1, 1003, "A", 5},     // for nobody
        {7004, today, 3, 2, 1004, "A", 1},       // for a colleague of the department
        {7005, today, 3, 1, 1005, "A", 2},       // for another department's doctor
        {7006, yesterday, 2, -1, 1006, "A", 4},  // yesterday's
    };
    for (const Slip& s : waiting)
        QVERIFY(clinictest::exec(
            QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, "
                           "SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, "
                           "DAYINCISHU, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE) "
                           "VALUES (%1, 1, '%2 08:00:00', FALSE, -1, '%2', %3, %4, '复诊', %5, 0, '%6', '上午', %7, 12)")
                .arg(s.slip)
                .arg(s.day)
                .arg(s.doctor)
                .arg(s.department)
                .arg(s.patient)
                .arg(QLatin1String(s.priority))
                .arg(s.number)));
    // Taken: by the operator, by a colleague, and one withdrawn at the desk.
    for (const auto& [slip, doctor, withdrawn] :
         {std::tuple{7007, 2, false}, std::tuple{7008, 3, false}, std::tuple{7009, -1, true}})
        QVERIFY(clinictest::exec(
            QStringLiteral("INSERT INTO G_GUAHAO_A2 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, "
                           "SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, "
                           "DAYINCISHU, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE, "
                           "JIEZHENYISHENGSN, JIEZHENSHIJIAN, JIEZHENKESHISN, SHIFOUTUIHAO, TUIHAOZHESN) "
                           "VALUES (%1, 1, '%2 08:00:00', FALSE, -1, '%2', 2, -1, '初诊', 1001, 0, 'A', '上午', %3, "
                           "12, %4, '%2 09:00:00', 2, %5, -1)")
                .arg(slip)
                .arg(today)
                .arg(slip - 7000)
                .arg(doctor)
                .arg(withdrawn ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))));

    m_doctor = std::make_unique<TDengLuHuiHua>();
    m_doctor->USERSN = 2;
    m_doctor->DEPTSN = 2;
    m_voice = std::make_unique<YuYinJiLu>();
    Glo_YuYin_ShiLi = m_voice.get();
}

void TestJieGuaHaoDan::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
    Glo_YuYin_ShiLi = nullptr;
    m_voice.reset();
    m_doctor.reset();
    m_env.reset();
}

void TestJieGuaHaoDan::open()
{
    m_panel = new TMenZhenJiuZhen_JieGuaHaoDan;
    m_panel->SheZhiDengLuHuiHua(m_doctor.get());
    m_panel->resize(700, 500);
    m_panel->show();
    m_panel->ZhanKaiMianBan();
}

QStringList TestJieGuaHaoDan::slips(const QString& field)
{
    auto* model = qobject_cast<QSqlQueryModel*>(m_panel->findChild<QTableView*>()->model());
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->record(row).value(field).toString();
    return values;
}

void TestJieGuaHaoDan::select(int slip)
{
    QVERIFY(Glo_DingWeiHang(m_panel->findChild<QTableView*>(), QStringLiteral("DANJUHAO"), slip, true) >= 0);
}

QStringList TestJieGuaHaoDan::trigger(const char* action, QMessageBox::StandardButton answer)
{
    XiaoXi boxes(answer);
    m_panel->findChild<QAction*>(QLatin1String(action))->trigger();
    return boxes.texts;
}

QString TestJieGuaHaoDan::slipState(int slip)
{
    return clinictest::rowsOf(QStringLiteral("SELECT TRIM('A1|' || JIUZHENSHUNXUHAO) FROM G_GUAHAO_A1 WHERE DANJUHAO = %1 "
                                             "UNION ALL SELECT TRIM('A2|' || JIEZHENYISHENGSN || '/' || JIEZHENKESHISN) "
                                             "FROM G_GUAHAO_A2 WHERE DANJUHAO = %1")
                                  .arg(slip))
        .join(QLatin1Char(';'));
}

void TestJieGuaHaoDan::listsTheDoctorsSlips()
{
    m_panel = new TMenZhenJiuZhen_JieGuaHaoDan;
    m_panel->SheZhiDengLuHuiHua(m_doctor.get());
    // Nothing is read before the panel opens.
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_GuaHaoDanRiQi"))->text(), QStringLiteral("::"));
    QVERIFY(slips().isEmpty());
    m_panel->show();
    m_panel->ZhanKaiMianBan();
    QVERIFY(m_panel->isEnabled());
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_GuaHaoDanRiQi"))->text(),
             m_today.toString(QStringLiteral("yyyy-MM-dd")));

    // Named doctors first (higher id first), then by department; the
    // number is prefix, priority and queue number; nobody's slip has no
    // prefix, only the rest.
    QCOMPARE(slips(), QStringList({"7004", "7001", "7002", "7003"}));
    QCOMPARE(slips(QStringLiteral("BH")), QStringList({"NA1", "AA12", "NB3", "A5"}));
    QCOMPARE(slips(QStringLiteral("YUYUEYISHENGXINGMING")),
             QStringList({"钱医生", "赵医生", "(科室所有)", "(科室所有)"}));
    QCOMPARE(slips(QStringLiteral("YUYUEKESHIMINGCHENG")), QStringList({"内科", "", "内科", "(所有)"}));
    auto* view = m_panel->findChild<QTableView*>();
    QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("挂号单排序号"));
    QVERIFY(view->isColumnHidden(7) && !view->isColumnHidden(6));

    // The operator's own taken slips only with the box ticked.
    m_panel->findChild<QCheckBox*>()->click();
    QCOMPARE(slips(), QStringList({"7004", "7007", "7001", "7002", "7003"}));
    QCOMPARE(slips(QStringLiteral("SHIFOUJIEZHEN")).count(QStringLiteral("true")), 1);

    m_panel->findChild<QRadioButton*>(QStringLiteral("radioButton_GuaHaoRiQi_ZuoRi"))->click();
    QCOMPARE(slips(), QStringList{"7006"});
    QCOMPARE(m_panel->findChild<QLabel*>(QStringLiteral("label_GuaHaoDanRiQi"))->text(),
             m_today.addDays(-1).toString(QStringLiteral("yyyy-MM-dd")));
    m_panel->findChild<QRadioButton*>(QStringLiteral("radioButton_GuaHaoRiQi_MingRi"))->click();
    QVERIFY(slips().isEmpty());

    // Folding keeps the list; the close button folds.
    m_panel->findChild<QPushButton*>(QStringLiteral("pushButton_GuanBiGuaHaoDan"))->click();
    QVERIFY(!m_panel->isEnabled());
    clinictest::finishAnimations(m_panel);
    QCOMPARE(m_panel->minimumWidth(), 0);
}

void TestJieGuaHaoDan::contextMenuNamesTheSlip()
{
    open();
    auto* view = m_panel->findChild<QTableView*>();
    QStringList texts;
    JianShi<QMenu> menus([&texts](QMenu* menu) {
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        menu->close();
    });
    // No current row: no menu.
    emit view->customContextMenuRequested(QPoint(2, 2));
    QTest::qWait(50);
    QCOMPARE(menus.count(), 0);

    select(7001);
    emit view->customContextMenuRequested(QPoint(2, 2));
    QTRY_COMPARE(menus.count(), 1);
    const QString slip = QStringLiteral(" -- 张三  AA12");
    QCOMPARE(texts, QStringList({RivaZedIre::T107_HuJiaoGaiHaoBenJi + slip, "-", RivaZedIre::T108_HuJiaoGaiHaoBenJi + slip,
                                 "-", RivaZedIre::T106_QueRenJieZhenGuaHao + slip, "-",
                                 RivaZedIre::T109_BuJieZhenZhiDaKai + slip, "-", RivaZedIre::T110_JieZhenHaoCuoWuTui + slip}));
}

void TestJieGuaHaoDan::refusalsSayWhy_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<QString>("message");

    const QString noRight = QStringLiteral("你没有执行 < 接诊挂号单 > 的授权,请联系管理员获取该操作权限");
    for (const char* action : {"action_GuaHao_QueRenJieZhen", "action_GuaHao_TuiHao", "action_GuaHao_HuJiao_BenDi",
                               "action_GuaHao_HuJiao_BenDi_TTS"})
        QTest::addRow("%s without the right", action) << 7001 << action << false << noRight;
    for (const char* action :
         {"action_GuaHao_QueRenJieZhen", "action_GuaHao_HuJiao_BenDi", "action_GuaHao_HuJiao_BenDi_TTS"})
        QTest::addRow("%s of a colleague's slip", action) << 7004 << action << true << RivaZedIre::T101_ZheGeGuaHaoDanYu;
    QTest::newRow("taking a taken slip") << 7007 << "action_GuaHao_QueRenJieZhen" << true
                                         << RivaZedIre::T100_ZheGeGuaHaoDanYi;
    QTest::newRow("giving back a waiting slip") << 7002 << "action_GuaHao_TuiHao" << true
                                                << RivaZedIre::T103_ZheGeGuaHaoDanShang;
}

void TestJieGuaHaoDan::refusalsSayWhy()
{
    QFETCH(int, slip);
    QFETCH(QString, action);
    QFETCH(bool, granted);
    QFETCH(QString, message);
    m_doctor->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_doctor->TianJiaQuanXian({TMenZhenJiuZhen_JieGuaHaoDan::QuanXian_JieZhenGuaHaoDan, QStringLiteral("接诊挂号单"),
                               granted});
    open();
    m_panel->findChild<QCheckBox*>()->click();
    select(slip);
    const QString before = slipState(slip);
    QCOMPARE(trigger(action.toLatin1().constData()), QStringList{message});
    QVERIFY(m_voice->calls.isEmpty());
    QCOMPARE(slipState(slip), before);
    QVERIFY(m_panel->isEnabled());
}

void TestJieGuaHaoDan::callingSaysTheNumber()
{
    open();
    QSignalSpy opened(m_panel, &TMenZhenJiuZhen_JieGuaHaoDan::XinHao_DaKaiZhiDingBingAn);
    select(7001);
    QVERIFY(trigger("action_GuaHao_HuJiao_BenDi").isEmpty());
    QVERIFY(trigger("action_GuaHao_HuJiao_BenDi_TTS").isEmpty());
    // A slip booked for nobody has no prefix: its number without one.
    select(7003);
    QVERIFY(trigger("action_GuaHao_HuJiao_BenDi_TTS").isEmpty());
    QCOMPARE(m_voice->calls, QStringList({QStringLiteral("clips:AA12:110000"), QStringLiteral("tts:请,AA12 号,就诊"),
                                          QStringLiteral("tts:请,A5 号,就诊")}));
    // Calling changes nothing and leaves the panel open.
    QCOMPARE(slipState(7001), QStringLiteral("A1|12"));
    QVERIFY(m_panel->isEnabled());
    QCOMPARE(opened.count(), 0);
}

void TestJieGuaHaoDan::bookedForAnotherDoctorMeanwhile()
{
    open();
    select(7003);
    // Listed as booked for nobody; booked for a colleague since: the write
    // itself refuses, as the panel would have.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_GUAHAO_A1 SET YUYUEYISHENGSN = 3 WHERE DANJUHAO = 7003")));
    QSignalSpy opened(m_panel, &TMenZhenJiuZhen_JieGuaHaoDan::XinHao_DaKaiZhiDingBingAn);
    const QStringList texts = trigger("action_GuaHao_QueRenJieZhen");
    QCOMPARE(texts.size(), 2);
    QCOMPARE(clinictest::nth(texts, -1), RivaZedIre::T101_ZheGeGuaHaoDanYu);
    QCOMPARE(slipState(7003), QStringLiteral("A1|5"));
    QCOMPARE(opened.count(), 0);
}

void TestJieGuaHaoDan::takingMovesTheSlipAndOpensThePatient()
{
    open();
    QSignalSpy opened(m_panel, &TMenZhenJiuZhen_JieGuaHaoDan::XinHao_DaKaiZhiDingBingAn);
    // Nobody's slip has no prefix: the question still names its number.
    select(7003);
    QCOMPARE(trigger("action_GuaHao_QueRenJieZhen", QMessageBox::No),
             QStringList{QStringLiteral("确认接诊这个挂号单吗?\n姓名:王五       性别:男\n挂号单排序号:A5")});
    select(7002);
    // Answered No: nothing moves.
    QCOMPARE(trigger("action_GuaHao_QueRenJieZhen", QMessageBox::No),
             QStringList{QStringLiteral("确认接诊这个挂号单吗?\n姓名:李四       性别:男\n挂号单排序号:NB3")});
    QCOMPARE(slipState(7002), QStringLiteral("A1|3"));
    QCOMPARE(opened.count(), 0);

    QCOMPARE(trigger("action_GuaHao_QueRenJieZhen").size(), 1);
    QCOMPARE(slipState(7002), QStringLiteral("A2|2/2"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toInt(), 1002);
    QVERIFY(!m_panel->isEnabled());
    QVERIFY(!slips().contains(QStringLiteral("7002")));

    // Opening without taking folds too and leaves the slip waiting.
    m_panel->ZhanKaiMianBan();
    select(7003);
    QVERIFY(trigger("action_GuaHao_DaKaiDangAn").isEmpty());
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.last().first().toInt(), 1003);
    QCOMPARE(slipState(7003), QStringLiteral("A1|5"));
    QVERIFY(!m_panel->isEnabled());
}

void TestJieGuaHaoDan::secondDeskCannotTakeTheSameSlip()
{
    open();
    QSignalSpy opened(m_panel, &TMenZhenJiuZhen_JieGuaHaoDan::XinHao_DaKaiZhiDingBingAn);
    select(7002);
    // A colleague at another workstation takes it after this list was read.
    clinictest::Desk desk(dm()->LianJie().databaseName());
    QVERIFY(desk.isConnected());
    bool taken = false;
    desk.run([&taken](TFireBirdDataModule* other) {
        TDengLuHuiHua colleague;
        colleague.USERSN = 3;
        colleague.DEPTSN = 2;
        taken = other->QueRenJieZhen(7002, colleague);
    });
    QVERIFY(taken);

    const QStringList boxes = trigger("action_GuaHao_QueRenJieZhen");
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T100_ZheGeGuaHaoDanYi);
    QCOMPARE(slipState(7002), QStringLiteral("A2|3/2"));
    QCOMPARE(opened.count(), 0);
    // The stale row stays until the next reload; the panel stays open.
    QVERIFY(slips().contains(QStringLiteral("7002")));
    QVERIFY(m_panel->isEnabled());
}

void TestJieGuaHaoDan::givingBackIsCheckedInTheWrite_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("reason");
    QTest::newRow("taken by the operator") << 7007 << true << "A1|7" << QString();
    QTest::newRow("taken by a colleague") << 7008 << false << "A2|3/2" << "这个挂号单不是你接诊的,不能退号";
    QTest::newRow("withdrawn at the desk") << 7009 << false << "A2|-1/2" << "这个挂号单已经退号,不能退回候诊";
    QTest::newRow("still waiting") << 7002 << false << "A1|3"
                                   << "这个挂号单已不在已接诊列表中,可能已被退回候诊";
}

void TestJieGuaHaoDan::givingBackIsCheckedInTheWrite()
{
    QFETCH(int, slip);
    QFETCH(bool, ok);
    QFETCH(QString, after);
    QFETCH(QString, reason);
    QCOMPARE(dm()->HuiTuiBenRenJieZhen(slip, *m_doctor), ok);
    QCOMPARE(slipState(slip), after);
    if (!ok)
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), reason);
}

void TestJieGuaHaoDan::givingBackFromThePanel()
{
    open();
    m_panel->findChild<QCheckBox*>()->click();
    select(7007);
    QCOMPARE(trigger("action_GuaHao_TuiHao"),
             QStringList{QStringLiteral("确认将这个已接诊号退给病人吗?之后病人可根据挂号单重新选择就诊.\n"
                                        "姓名:张三       性别:男\n挂号单排序号:AA7")});
    QCOMPARE(slipState(7007), QStringLiteral("A1|7"));
    // Reloaded, waiting again; the panel stays open.
    QCOMPARE(slips(QStringLiteral("SHIFOUJIEZHEN")).count(QStringLiteral("true")), 0);
    QVERIFY(m_panel->isEnabled());

    // Given back at the desk meanwhile: the operator is told what happened.
    QVERIFY(dm()->QueRenJieZhen(7007, *m_doctor));
    m_panel->ShuaXinLieBiao();
    select(7007);
    QVERIFY(dm()->HuiTuiJieZhen(7007));
    const QStringList boxes = trigger("action_GuaHao_TuiHao");
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(clinictest::nth(boxes, -1), RivaZedIre::T105_GuaHaoDanTuiBingRen + QStringLiteral("\n这个挂号单已不在已接诊列表中,可能已被退回候诊"));
}

void TestJieGuaHaoDan::fitsEveryScreen()
{
    TDengLuHuiHua* doctor = m_doctor.get();
    CLINIC_FIT_CHECK("TMenZhenJiuZhen_JieGuaHaoDan",
                     [doctor] {
                         auto* panel = new TMenZhenJiuZhen_JieGuaHaoDan;
                         panel->SheZhiDengLuHuiHua(doctor);
                         panel->resize(480, 600);
                         return panel;
                     },
                     clinictest::FitOptions{[](QWidget* w) {
                                                auto* panel = static_cast<TMenZhenJiuZhen_JieGuaHaoDan*>(w);
                                                panel->ZhanKaiMianBan();
                                                panel->findChild<QCheckBox*>()->click();
                                                return panel->isEnabled();
                                            },
                                            false});
}

QTEST_MAIN(TestJieGuaHaoDan)
#include "tst_jieguahaodan.moc"
