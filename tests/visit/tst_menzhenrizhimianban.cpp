#include "visit/BingLiMianBanTest.h"
#include "support/Fixtures.h"
#include "support/FitCheck.h"

#include "Glo_XinHaoWeiTuo.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "TMenZhenRiZhiShuXie.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QMenu>
#include <QTextEdit>
#include <QTest>

#include <memory>

using namespace printtest;
using binglitest::column;
using binglitest::grant;
using binglitest::Prompts;
using shelltest::XiaoXi;

// The visit-log panel: list and preview, signing, revoking, parking,
// deleting and copying by right, the relay signal and printing.
class TestMenZhenRiZhiMianBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listAndPreview();
    void vitalSigns_data();
    void vitalSigns();
    void actionsByRight_data();
    void actionsByRight();
    void signRefusals_data();
    void signRefusals();
    void revokeDayLimit_data();
    void revokeDayLimit();
    void park_data();
    void park();
    void deleteNoteAndToDo();
    void withoutPatient();
    void relayOnlyForOwnPatient();
    void printReadsBack();
    void writerOpensAndAssistantAsks();
    void fitsEveryScreen();

private:
    void openPanel(int patient = 1001);
    QTableView* list() { return m_panel->findChild<QTableView*>(QStringLiteral("tableView_MenZhenRiZhiLieBiao")); }
    QString preview()
    {
        return m_panel->findChild<QTextEdit*>(QStringLiteral("textEdit_MenZhenRiZhi_NeiRong"))->toPlainText();
    }
    void trigger(const QString& action) { m_panel->findChild<QAction*>(action)->trigger(); }
    bool select(int log) { return Glo_DingWeiHang(list(), QStringLiteral("MENZHENJILUSN"), log, true) >= 0; }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    QWidget* m_window = nullptr;
    TMenZhenJiuZhen_MenZhenRiZhi* m_panel = nullptr;
};

void TestMenZhenRiZhiMianBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 2;
    m_login.DEPTSN = 2;
    m_login.USERNAME = QStringLiteral("赵医生");
    m_login.XiTongCanShu.DaYinYuLan = true;
}

void TestMenZhenRiZhiMianBan::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    fixture();
    grant(m_login, {10870, 10871, 10872, 10880, 10890});
    m_login.XiTongCanShu.TS_CHEXIAOMENZHENRIZHISHENQIAN = 3;
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED) VALUES (1002, '李四', '女', FALSE)"));
    // 8003: another doctor's Chinese-medicine log; 8004: signed today by doctor 2.
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, "
                       "CHUZHENFUZHEN, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, BIANZHENGFENXI, "
                       "MENZHENCHULI, MENZHENYIZHU, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHIFOUZHONGYI, "
                       "SHIFOUDAIBAN) VALUES (8003, 3, '2024-03-06 10:00:00', 1001, '普通门诊', '复诊', '失眠', "
                       "'月余', '舌淡苔薄', '无', '不寐', '心脾两虚', '补益心脾', '忌浓茶', -1, -1, -1, -1, -1, TRUE, "
                       "FALSE)"));
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, "
                       "MENZHENZHENDUAN, SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUZHONGYI, SHIFOUDAIBAN) VALUES (8004, 2, "
                       "'2024-03-04 08:00:00', 1001, '复查', '高血压', 2, CURRENT_TIMESTAMP, FALSE, FALSE)"));
}

void TestMenZhenRiZhiMianBan::cleanup()
{
    // Writers the panel opened are working windows of their own.
    // (Collected first: a writer takes its own pop-ups with it.)
    QList<QPointer<QWidget>> writers;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TMenZhenRiZhiShuXie*>(w))
            writers << w;
    }
    for (const QPointer<QWidget>& w : writers)
        delete w.data();
    delete m_window;
    m_window = nullptr;
    m_panel = nullptr;
    printers({});
    m_env.reset();
}

void TestMenZhenRiZhiMianBan::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_MenZhenRiZhi;
    m_window = binglitest::host(m_panel);
    m_panel->SheZhiDengLuHuiHua(&m_login);
    if (patient > 0)
        m_panel->JiaZaiBingRenShuJu(binglitest::patient(patient));
    m_window->show();
}

void TestMenZhenRiZhiMianBan::listAndPreview()
{
    openPanel();
    QCOMPARE(column(list(), QStringLiteral("MENZHENJILUSN")), QStringList({"8003", "8001", "8004"}));
    QVERIFY(preview().isEmpty());
    QCOMPARE(list()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("就诊时间"));
    QVERIFY(!list()->isColumnHidden(8));
    for (int c = 9; c < 29; ++c)
        QVERIFY(list()->isColumnHidden(c));
    auto* kind = qobject_cast<TBiaoGeLieDaiLi*>(list()->itemDelegateForColumn(1));
    QVERIFY(kind);
    QCOMPARE(kind->GeShiHuaWenBen(true), QStringLiteral("中"));
    QCOMPARE(kind->GeShiHuaWenBen(false), QStringLiteral("西"));

    QVERIFY(select(8001));
    QCOMPARE(preview(), QStringLiteral("门诊日志ID:8001    门诊类型:普通门诊    初/复诊:初诊\n"
                                       "门诊医师:赵医生    就诊时间:2024-03-05 09:00\n"
                                       "【体温】:36.5°C  【血压】:120/80 mmHg  【血糖】:5.6 mmol/L  【体重】:60 Kg\n"
                                       "【主诉】:咳嗽三天\n【病史】:既往体健\n【体格检查】:咽部充血\n【辅助检查】:血常规正常\n"
                                       "【门诊诊断】:急性上呼吸道感染\n【门诊处理】:多饮水\n【门诊医嘱】:三日后复诊"));
    QVERIFY(select(8003));
    QCOMPARE(preview(), QStringLiteral("门诊日志ID:8003    门诊类型:普通门诊    初/复诊:复诊\n"
                                       "门诊医师:钱收费    就诊时间:2024-03-06 10:00\n\n"
                                       "【主诉】:失眠\n【病史】:月余\n【望闻诊切】:舌淡苔薄\n【辅助检查】:无\n"
                                       "【中医诊断】:不寐\n【辨证分析】:心脾两虚\n【中医治法】:补益心脾\n【门诊医嘱】:忌浓茶"));

    // A refresh keeps the preview; a new load clears it.
    trigger(QStringLiteral("action_MenZhenRiZhi_ShuaXinLieBiao"));
    QVERIFY(preview().startsWith(QStringLiteral("门诊日志ID:8003")));
    m_panel->JiaZaiBingRenShuJu(binglitest::patient(1002));
    QVERIFY(column(list(), QStringLiteral("MENZHENJILUSN")).isEmpty());
    QVERIFY(preview().isEmpty());
}

void TestMenZhenRiZhiMianBan::vitalSigns_data()
{
    QTest::addColumn<QString>("signs"); // TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG
    QTest::addColumn<QString>("line");
    QTest::newRow("none measured") << "-1, -1, -1, -1, -1" << "";
    QTest::newRow("systolic 0 hides the pressure") << "-1, 0, 80, -1, -1" << "";
    QTest::newRow("diastolic shown as stored") << "-1, 120, -1, -1, -1" << "【血压】:120/-1 mmHg";
    QTest::newRow("six significant digits") << "37.25, -1, -1, 6.123456, 70.0" << "【体温】:37.25°C  【血糖】:6.12346 mmol/L  【体重】:70 Kg";
}

void TestMenZhenRiZhiMianBan::vitalSigns()
{
    QFETCH(QString, signs);
    QFETCH(QString, line);
    const QStringList v = signs.split(QStringLiteral(", "));
    run(QStringLiteral("UPDATE G_MR_A1 SET TIWEN = %1, XUEYA1 = %2, XUEYA2 = %3, XUETANG = %4, TIZHONG = %5 "
                       "WHERE MENZHENJILUSN = 8001")
            .arg(v[0], v[1], v[2], v[3], v[4]));
    openPanel();
    QVERIFY(select(8001));
    QCOMPARE(preview().split(QLatin1Char('\n')).value(2), line);
}

void TestMenZhenRiZhiMianBan::actionsByRight_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("log");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<int>("refusedFor"); // the right named in the refusal; 0: allowed
    QTest::addColumn<QString>("check");  // a query on the log afterwards
    QTest::addColumn<QString>("expected");

    const QString signer = QStringLiteral("SELECT COALESCE(SHENQIANZHESN, 0) FROM G_MR_A1 WHERE MENZHENJILUSN = %1");
    const QString exists = QStringLiteral("SELECT COUNT(*) FROM G_MR_A1 WHERE MENZHENJILUSN = %1");
    const QString logs = QStringLiteral("SELECT COUNT(*) FROM G_MR_A1 WHERE BINGRENSN = 1001 AND %1 > 0");
    const QString sign = QStringLiteral("action_MenZhenRiZhi_ShenQianRiZhi");
    const QString revoke = QStringLiteral("action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi");
    const QString del = QStringLiteral("action_MenZhenRiZhi_ShanChuMenZhenRiZhi");
    const QString copy = QStringLiteral("action_MenZhenRiZhi_YiDangQianWeiMoBanShuXie");

    QTest::newRow("sign refused") << sign << 8001 << QList<int>{10870, 10872} << 10871 << signer << "0";
    QTest::newRow("sign") << sign << 8001 << QList<int>{10871} << 0 << signer << "2";
    QTest::newRow("revoke refused") << revoke << 8004 << QList<int>{10871} << 10872 << signer << "2";
    QTest::newRow("revoke") << revoke << 8004 << QList<int>{10872} << 0 << signer << "0";
    QTest::newRow("delete own needs 10880") << del << 8001 << QList<int>{10890} << 10880 << exists << "1";
    QTest::newRow("delete another's needs 10890") << del << 8003 << QList<int>{10880} << 10890 << exists << "1";
    QTest::newRow("delete own") << del << 8001 << QList<int>{10880} << 0 << exists << "0";
    QTest::newRow("delete another's") << del << 8003 << QList<int>{10890} << 0 << exists << "0";
    QTest::newRow("copy refused") << copy << 8001 << QList<int>{10871} << 10870 << logs << "3";
    QTest::newRow("copy") << copy << 8001 << QList<int>{10870} << 0 << logs << "4";
}

void TestMenZhenRiZhiMianBan::actionsByRight()
{
    QFETCH(QString, action);
    QFETCH(int, log);
    QFETCH(QList<int>, rights);
    QFETCH(int, refusedFor);
    QFETCH(QString, check);
    QFETCH(QString, expected);

    grant(m_login, rights);
    openPanel();
    QVERIFY(select(log));
    XiaoXi boxes;
    Prompts prompts({QStringLiteral("录入错误")});
    trigger(action);
    if (refusedFor) {
        QCOMPARE(boxes.texts, QStringList{Glo_WuQuanXianTiShi(&m_login, refusedFor)});
        QVERIFY(clinictest::nth(boxes.texts, 0).contains(m_login.YongHuQuanXian->value(refusedFor).QUANXIANMINGCHENG));
        QCOMPARE(prompts.count(), 0);
    }
    QCOMPARE(clinictest::rowsOf(check.arg(log)), QStringList{expected});

    if (action.endsWith(QLatin1String("YiDangQianWeiMoBanShuXie")) && !refusedFor) {
        // The copy: the writer, today, a repeat visit, no signs, and it is the current row.
        const int copySN = clinictest::scalar(QStringLiteral("SELECT MENZHENJILUSN FROM G_MR_A1 WHERE MENZHENJILUSN NOT IN "
                                                                 "(8001, 8002, 8003, 8004)")).toInt();
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHUXIEZHESN, CHUZHENFUZHEN, TIWEN, SHENQIANZHESN IS NULL, "
                                                   "CAST(MENZHENSHIJIAN AS DATE) = CURRENT_DATE FROM G_MR_A1 "
                                                   "WHERE MENZHENJILUSN = %1")
                                        .arg(copySN)),
                 QStringList{"2|复诊|-1|true|true"});
        QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("MENZHENJILUSN")).toInt(), copySN);
    }
    if (action.endsWith(QLatin1String("ShenQianRiZhi")) && !refusedFor) {
        QCOMPARE(clinictest::nth(boxes.texts, -1), QStringLiteral("操作成功!"));
        // The signed log is current again with the list focused.
        QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("SHENQIANZHE")).toString(), QStringLiteral("赵医生"));
        QCOMPARE(m_window->focusWidget(), list());
    }
}

void TestMenZhenRiZhiMianBan::signRefusals_data()
{
    QTest::addColumn<QString>("after"); // a change made elsewhere once the list is loaded
    QTest::addColumn<bool>("parkedBefore");
    QTest::addColumn<QString>("message");
    QTest::newRow("parked") << QString() << true
                            << "该门诊日志正处于待办状态,不能审签。需要办结待办后才能审签";
    QTest::newRow("signed meanwhile")
        << "UPDATE G_MR_A1 SET SHENQIANZHESN = 3, SHENQIANSHIJIAN = CURRENT_TIMESTAMP WHERE MENZHENJILUSN = 8001"
        << false << "该门诊日志已经审签,不能重复审签\n\n门诊时间: 2024-03-05 09:00\n\n门诊诊断: 急性上呼吸道感染";
    QTest::newRow("deleted meanwhile") << "DELETE FROM G_MR_A1 WHERE MENZHENJILUSN = 8001" << false
                                       << "门诊日志审签失败,可能已删除或被他人审签!";
    // Parked at another desk after the list was read: the write refuses.
    QTest::newRow("parked meanwhile") << "UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE WHERE MENZHENJILUSN = 8001" << false
                                      << "该门诊日志正处于待办状态,不能审签。需要办结待办后才能审签";
}

void TestMenZhenRiZhiMianBan::signRefusals()
{
    QFETCH(QString, after);
    QFETCH(bool, parkedBefore);
    QFETCH(QString, message);
    if (parkedBefore)
        run(QStringLiteral("UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE WHERE MENZHENJILUSN = 8001"));
    openPanel();
    QVERIFY(select(8001));
    if (!after.isEmpty())
        run(after);
    XiaoXi boxes;
    trigger(QStringLiteral("action_MenZhenRiZhi_ShenQianRiZhi"));
    QCOMPARE(clinictest::nth(boxes.texts, -1), message);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1 WHERE SHENQIANZHESN = 2")),
             QStringList{"1"}); // only 8004
}

void TestMenZhenRiZhiMianBan::revokeDayLimit_data()
{
    QTest::addColumn<uint>("limit");
    QTest::addColumn<int>("listedDaysAgo"); // the signature when the list was loaded
    QTest::addColumn<int>("storedDaysAgo"); // the signature now stored
    QTest::addColumn<bool>("allowed");
    QTest::newRow("3 days covered, limit 3") << 3u << 2 << 2 << true;
    QTest::newRow("4 days covered, limit 3") << 3u << 3 << 3 << false;
    QTest::newRow("limit 0, signed today") << 0u << 0 << 0 << false;
    QTest::newRow("re-signed long ago meanwhile") << 3u << 0 << 5 << false;
    QTest::newRow("re-signed today meanwhile") << 3u << 5 << 0 << true;
}

void TestMenZhenRiZhiMianBan::revokeDayLimit()
{
    QFETCH(uint, limit);
    QFETCH(int, listedDaysAgo);
    QFETCH(int, storedDaysAgo);
    QFETCH(bool, allowed);
    const QString sign = QStringLiteral("UPDATE G_MR_A1 SET SHENQIANSHIJIAN = DATEADD(-%1 DAY TO CURRENT_TIMESTAMP) "
                                        "WHERE MENZHENJILUSN = 8004");
    m_login.XiTongCanShu.TS_CHEXIAOMENZHENRIZHISHENQIAN = limit;
    run(sign.arg(listedDaysAgo));
    openPanel();
    QVERIFY(select(8004));
    run(sign.arg(storedDaysAgo));
    XiaoXi boxes;
    trigger(QStringLiteral("action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi"));
    if (allowed) {
        QCOMPARE(clinictest::nth(boxes.texts, -1), QStringLiteral("门诊日志撤销审签成功,你可以修改或对门诊日志做其他处理!"));
        QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("MENZHENJILUSN")).toInt(), 8004);
    } else {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("门诊日志审签已经超过 %1 天,不允许撤销审签").arg(limit)});
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHENQIANZHESN IS NULL FROM G_MR_A1 WHERE MENZHENJILUSN = 8004")),
             QStringList{allowed ? "true" : "false"});
}

void TestMenZhenRiZhiMianBan::park_data()
{
    QTest::addColumn<int>("log");
    QTest::addColumn<QString>("before"); // a change made before the list is loaded
    QTest::addColumn<QString>("after");  // ... and after
    QTest::addColumn<QString>("message"); // after the question; empty: none
    QTest::addColumn<QStringList>("todos");
    QTest::addColumn<QString>("marked");

    const QString own = QStringLiteral("西医门诊日志|8001|2|2|姓名:张三  性别:男  【主诉】:咳嗽三天");
    QTest::newRow("own log") << 8001 << QString() << QString() << QString() << QStringList{own} << "true";
    QTest::newRow("another's log") << 8003 << QString() << QString()
                                   << "禁止将他人写的门诊日志推送到待办!\n\n日志者: 钱收费" << QStringList() << "false";
    QTest::newRow("signed log") << 8004 << QString() << QString() << "该门诊日志已被审签,不能推送待办"
                                << QStringList() << "false";
    QTest::newRow("parked meanwhile")
        << 8001 << QString() << "UPDATE G_MR_A1 SET SHIFOUDAIBAN = TRUE WHERE MENZHENJILUSN = 8001"
        << "该门诊日志已经推送待办,请刷新门诊日志列表!" << QStringList() << "true";
    // A complaint longer than a to-do summary holds: parked, the summary cut
    // to its column.
    const QString longSummary
        = (QStringLiteral("姓名:张三  性别:男  【主诉】:") + QString(2000, QChar(0x54B3))).left(2000);
    QTest::newRow("long complaint")
        << 8001 << QStringLiteral("UPDATE G_MR_A1 SET ZHUSHU = '%1' WHERE MENZHENJILUSN = 8001").arg(QString(2000, QChar(0x54B3)))
        << QString() << QString() << QStringList{QStringLiteral("西医门诊日志|8001|2|2|") + longSummary} << "true";
    // The to-do fails, so the log is not marked either.
    QTest::newRow("to-do cannot be written")
        << 8001
        << QStringLiteral("CREATE TRIGGER TST_DAIBAN_SHIBAI FOR G_DAIBAN_A1 BEFORE INSERT AS BEGIN "
                          "NEW.DANJUHAO = NULL; END")
        << QString()
        << RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()
        << QStringList() << "false";
}

void TestMenZhenRiZhiMianBan::park()
{
    QFETCH(int, log);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QFETCH(QStringList, todos);
    QFETCH(QString, marked);
    if (!before.isEmpty())
        run(before);
    openPanel();
    QVERIFY(select(log));
    if (!after.isEmpty())
        run(after);
    XiaoXi boxes;
    trigger(QStringLiteral("action_MenZhenRiZhi_TuiSongDaiBan"));
    if (message.isEmpty())
        QCOMPARE(boxes.texts.size(), 1); // the question only
    else
        QCOMPARE(clinictest::nth(boxes.texts, -1), message);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO, FASONGZHESN, JIESHOUZHESN, ZHAIYAO "
                                               "FROM G_DAIBAN_A1")),
             todos);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_MR_A1 WHERE MENZHENJILUSN = %1").arg(log)),
             QStringList{marked});
    // The list shows the state as stored once the push has run.
    if (message.isEmpty() || message.startsWith(QLatin1String("该门诊日志已经推送")))
        QVERIFY(select(log) && Glo_DangQianJiLu(list()).value(QStringLiteral("SHIFOUDAIBAN")).toBool());
}

void TestMenZhenRiZhiMianBan::deleteNoteAndToDo()
{
    QVERIFY(dm()->TuiSongMenZhenRiZhiDaiBan(m_login, 8001, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi,
                                            QStringLiteral("x"))
            == 1);
    openPanel();
    QVERIFY(select(8001));
    {
        // Cancel at the note: nothing asked, nothing deleted.
        XiaoXi boxes;
        Prompts cancel;
        trigger(QStringLiteral("action_MenZhenRiZhi_ShanChuMenZhenRiZhi"));
        QCOMPARE(cancel.labels, QStringList{QStringLiteral("输入删除备注信息(可选)")});
        QVERIFY(boxes.texts.isEmpty());
    }
    const QString note = QStringLiteral("病人'要求'; DROP TABLE G_MR_A1; -- 50% _x_");
    XiaoXi boxes;
    Prompts prompts({QStringLiteral("  ") + note + QStringLiteral("  ")});
    trigger(QStringLiteral("action_MenZhenRiZhi_ShanChuMenZhenRiZhi"));
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("确认删除该门诊日志吗?\n\n门诊时间: 2024-03-05 09:00\n\n门诊诊断: 急性上呼吸道感染")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI, CHEXIAOZHESN FROM G_MR_A1T2")),
             QStringList{note + QStringLiteral("|2")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")), QStringList{"0"});
    QCOMPARE(column(list(), QStringLiteral("MENZHENJILUSN")), QStringList({"8003", "8004"}));
    QVERIFY(preview().isEmpty());
}

void TestMenZhenRiZhiMianBan::withoutPatient()
{
    openPanel(0);
    XiaoXi boxes;
    trigger(QStringLiteral("action_MenZhenRiZhi_YiDangQianWeiMoBanShuXie"));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("当前没有打开的病人病案,请先调取老病人档案或者新建病案再操作!")});
    for (const char* action : {"action_MenZhenRiZhi_ShenQianRiZhi", "action_MenZhenRiZhi_CheXiaoShenQianMenZhenRiZhi",
                               "action_MenZhenRiZhi_TuiSongDaiBan", "action_MenZhenRiZhi_ShanChuMenZhenRiZhi",
                               "action_MenZhenRiZhi_ShuaXinLieBiao", "action_MenZhenRiZhi_DaYinRiZhi"})
        trigger(QLatin1String(action));
    QTest::qWait(50);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(column(list(), QStringLiteral("MENZHENJILUSN")).isEmpty());
}

void TestMenZhenRiZhiMianBan::relayOnlyForOwnPatient()
{
    openPanel();
    auto* other = new TMenZhenJiuZhen_MenZhenRiZhi;
    other->SheZhiDengLuHuiHua(&m_login);
    other->JiaZaiBingRenShuJu(binglitest::patient(1002));
    std::unique_ptr<QWidget> otherWindow(binglitest::host(other));
    auto* otherList = other->findChild<QTableView*>(QStringLiteral("tableView_MenZhenRiZhiLieBiao"));

    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, "
                       "SHIFOUZHONGYI, SHIFOUDAIBAN) VALUES (8010, 2, '2024-03-07 08:00:00', 1001, '再诊', FALSE, FALSE)"));
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, "
                       "SHIFOUZHONGYI, SHIFOUDAIBAN) VALUES (8011, 2, '2024-03-07 08:00:00', 1002, '初诊', FALSE, FALSE)"));
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_MenZhenRiZhi_CunPan(1002, 8011);
    QTest::qWait(20);
    QCOMPARE(column(list(), QStringLiteral("MENZHENJILUSN")), QStringList({"8003", "8001", "8004"}));
    QCOMPARE(column(otherList, QStringLiteral("MENZHENJILUSN")), QStringList{"8011"});

    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_MenZhenRiZhi_CunPan(1001, 8010);
    QTRY_COMPARE(column(list(), QStringLiteral("MENZHENJILUSN")), QStringList({"8010", "8003", "8001", "8004"}));
    QCOMPARE(Glo_DangQianJiLu(list()).value(QStringLiteral("MENZHENJILUSN")).toInt(), 8010);
    QVERIFY(preview().contains(QStringLiteral("【主诉】:再诊")));
    QCOMPARE(column(otherList, QStringLiteral("MENZHENJILUSN")), QStringList{"8011"});
}

void TestMenZhenRiZhiMianBan::printReadsBack()
{
    importTemplate(sample(QStringLiteral("menzhenrizhi.lrxml")), RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi);
    printers({QStringLiteral("测试打印机")});
    openPanel();
    QVERIFY(select(8001));
    const QString pdf = m_env->filePath(QStringLiteral("log.pdf"));
    {
        PreviewToPdf preview(pdf);
        trigger(QStringLiteral("action_MenZhenRiZhi_DaYinRiZhi"));
        QCOMPARE(preview.count(), 1);
        QVERIFY(preview.written);
    }
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    for (const QString& expected :
         {QStringLiteral("门诊登记号:8001"), QStringLiteral("姓名:张三"), QStringLiteral("咳嗽三天")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
}

void TestMenZhenRiZhiMianBan::writerOpensAndAssistantAsks()
{
    openPanel();
    QMenu menu;
    m_panel->GouZaoGuanLiCaiDan(&menu);
    QStringList shown;
    for (QAction* a : menu.actions()) {
        if (a->isVisible() && !a->isSeparator())
            shown << a->text();
    }
    QCOMPARE(shown, QStringList({"刷新门诊日志列表", "审签当前门诊日志", "撤销当前门诊日志审签", "将该日志推送为待办(限未审签)",
                                 "打印日志", "设计我的打印样式模板", "修改门诊日志(限未审签)", "删除门诊日志(限未审签)",
                                 "人工智能(AI)助手"}));

    // The assistant is asked about the current log, its syndrome line only for Chinese medicine.
    binglitest::aiFuWuShang();
    QVERIFY(select(8003));
    // Without right 13020 nothing is asked and nothing opens.
    trigger(QStringLiteral("action_AI_BingQingRuHe"));
    QVERIFY(binglitest::aiWenTiQingKong().isEmpty());
    QVERIFY(!Glo_RenGongZhiNengHuiHuaFrm_ShiLi);
    grant(m_login, {10870, 10871, 10872, 10880, 10890, 13020});
    trigger(QStringLiteral("action_AI_BingQingRuHe"));
    const QStringList asked = binglitest::aiWenTiQingKong();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(clinictest::nth(asked, 0).split(QLatin1Char('\n')).mid(1),
             QStringList({"失眠", "月余", "舌淡苔薄", "无", "心脾两虚", "忌浓茶", "请问这个病情如何?"}));

    // Each writing entry opens a writer window of its own on the patient.
    const auto writers = [] {
        QList<TMenZhenRiZhiShuXie*> found;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* writer = qobject_cast<TMenZhenRiZhiShuXie*>(w); writer && writer->isVisible())
                found << writer;
        }
        return found;
    };
    trigger(QStringLiteral("action_MenZhenRiZhi_ShuXieXiYiMenZhenRiZhi"));
    trigger(QStringLiteral("action_MenZhenRiZhi_ShuXieZhongYiMenZhenRiZhi"));
    QCOMPARE(writers().size(), 2);
    QVERIFY(select(8001));
    trigger(QStringLiteral("action_MenZhenRiZhi_XiuGaiMenZhenRiZhi"));
    QList<int> numbers;
    for (TMenZhenRiZhiShuXie* writer : writers())
        numbers << writer->RiZhiSN();
    QVERIFY2(numbers.contains(8001), qPrintable(QString::number(numbers.size())));
}

void TestMenZhenRiZhiMianBan::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenJiuZhen_MenZhenRiZhi"), [this] {
        auto* panel = new TMenZhenJiuZhen_MenZhenRiZhi;
        panel->SheZhiDengLuHuiHua(&m_login);
        panel->JiaZaiBingRenShuJu(binglitest::patient(1001));
        Glo_DingWeiHang(panel->findChild<QTableView*>(QStringLiteral("tableView_MenZhenRiZhiLieBiao")),
                        QStringLiteral("MENZHENJILUSN"), 8001, true);
        return binglitest::host(panel);
    });
}

QTEST_MAIN(TestMenZhenRiZhiMianBan)
#include "tst_menzhenrizhimianban.moc"
