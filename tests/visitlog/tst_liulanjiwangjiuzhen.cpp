#include "VisitLogTest.h"
#include "support/FitCheck.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TLiuLanJiWangJiuZhen.h"

#include <QLabel>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

using namespace visitlogtest;
using clinictest::exec;

// The past-visits pop-up: one patient's orders and visit logs, newest first,
// and the summary of the chosen log.
class TestLiuLanJiWangJiuZhen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsNewestFirstAndOnlyThisPatient();
    void summaryOfTheChosenLog_data();
    void summaryOfTheChosenLog();
    void emptyPatientShowsEmptyLists();
    void fitsEveryScreen();

private:
    static TLiuLanJiWangJiuZhen* open(int patient, bool ordersFirst)
    {
        auto* p = new TLiuLanJiWangJiuZhen(Glo_DangQianHuiHua, patient, QStringLiteral("张三"), QStringLiteral("男"),
                                           QDateTime(QDate(1980, 5, 1), QTime(0, 0)), QStringLiteral("和平路1号"),
                                           ordersFirst, nullptr);
        p->show();
        return p;
    }
    static QTableView* table(QWidget* p, const char* name) { return p->findChild<QTableView*>(QLatin1String(name)); }
    // One column of a list, by column name, in list order.
    static QStringList values(QTableView* view, const QString& column)
    {
        auto* model = qobject_cast<QSqlQueryModel*>(view->model());
        QStringList out;
        if (!model)
            return out;
        const int c = model->record().indexOf(column);
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, c).data().toString();
        return out;
    }
    static QString summary(QWidget* p)
    {
        return p->findChild<QTextEdit*>(QStringLiteral("textEdit_MenZhenRiZhi_NeiRong"))->toPlainText();
    }

    RiZhiHuanJing* m_env = nullptr;
};

void TestLiuLanJiWangJiuZhen::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestLiuLanJiWangJiuZhen::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    // Logs 1 to 3 of the patient (2 newest, 1 oldest, TCM 3 in between), 9 of another.
    const char* logs[] = {
        "(1, 2, '2024-01-02 08:00', 1001, '普通门诊', '初诊', '2023-12-30', '好转', '咳嗽', '三天', '咽红', '血常规',"
        " '上感', '多饮水', 36.5, 120, 80, 5.6, 70, '复查', '', FALSE)",
        "(2, 1, '2024-03-02 08:00', 1001, '慢病门诊', '复诊', NULL, '  ', '头晕', '', '', '', '高血压', '', 0, 130, -1,"
        " -1, -1, '', '', FALSE)",
        "(3, 2, '2024-02-02 08:00', 1001, '专科门诊', '初诊', NULL, NULL, '乏力', '一月', '舌淡', '', '气虚', '补中益气',"
        " -1, 0, 0, 0, 0, '忌生冷', '脾气虚弱', TRUE)",
        "(9, 1, '2024-04-02 08:00', 1002, '普通门诊', '初诊', NULL, NULL, '他人', '', '', '', '', '', -1, -1, -1,"
        " -1, -1, '', '', FALSE)",
    };
    for (const char* values : logs)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN,"
                                    " MENZHENLEIXING, CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI,"
                                    " TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI, TIWEN, XUEYA1, XUEYA2,"
                                    " XUETANG, TIZHONG, MENZHENYIZHU, BIANZHENGFENXI, SHIFOUZHONGYI) VALUES ")
                     + QString::fromUtf8(values)));
    // Orders 51 (older) and 52 (newer) of the patient, 59 of another.
    for (const auto& o : {std::pair<int, const char*>{51, "2024-01-02 09:00"}, {52, "2024-03-02 09:00"}})
        QVERIFY(exec(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN,"
                                    " LINCHUANGZHENDUAN, SHOUFEIBIAOZHI) VALUES (%1, 1001, 2, '%2', '诊断%1', FALSE)")
                         .arg(o.first)
                         .arg(QLatin1String(o.second))));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN)"
                                " VALUES (59, 1002, 2, '2024-05-01 09:00')")));
    // Lines of order 52 out of order: category, then group, then place in the group.
    const char* lines[] = {"(52, 1, '7', FALSE, '换药', 1, 12.5, 2, 1)", "(52, 2, '1', TRUE, '阿莫西林', 2, 3, 1, 2)",
                           "(52, 3, '1', FALSE, '布洛芬', 1, 4.25, 1, 1)"};
    for (const char* values : lines)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, FENLEI, SHIFOUZIBEI, MC,"
                                    " YONGLIANG, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO) VALUES ")
                     + QString::fromUtf8(values)));
}

void TestLiuLanJiWangJiuZhen::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestLiuLanJiWangJiuZhen::listsNewestFirstAndOnlyThisPatient()
{
    TLiuLanJiWangJiuZhen* p = open(1001, true);
    QCOMPARE(p->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 0);
    QCOMPARE(p->findChild<QLabel*>(QStringLiteral("label_NianLing"))->text(),
             Glo_NianLingWenBen(QDate(1980, 5, 1)));
    QCOMPARE(values(table(p, "tableView_YiZhuLieBiao"), QStringLiteral("YIZHUJILUSN")),
             (QStringList{QStringLiteral("52"), QStringLiteral("51")}));
    QCOMPARE(values(table(p, "tableView_MenZhenRiZhiLieBiao"), QStringLiteral("MENZHENJILUSN")),
             (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    // The newest order's lines, by category, group and place.
    QTableView* lines = table(p, "tableView_YiZhuMingXi");
    QCOMPARE(values(lines, QStringLiteral("MC")),
             (QStringList{QStringLiteral("布洛芬"), QStringLiteral("阿莫西林"), QStringLiteral("换药")}));
    const int price = qobject_cast<QSqlQueryModel*>(lines->model())->record().indexOf(QStringLiteral("DANJIA_K2"));
    auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(lines->itemDelegateForColumn(price));
    QVERIFY(delegate);
    QCOMPARE(delegate->GeShiHuaWenBen(lines->model()->index(0, price).data()), QStringLiteral("4.250"));
    // Choosing the older order shows its (no) lines.
    table(p, "tableView_YiZhuLieBiao")->selectRow(1);
    QCOMPARE(lines->model()->rowCount(), 0);
    p->close();

    TLiuLanJiWangJiuZhen* logsFirst = open(1001, false);
    QCOMPARE(logsFirst->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 1);
    QVERIFY(summary(logsFirst).startsWith(RivaZedIre::T254_MenZhenRiZhi + QStringLiteral("2")));
    logsFirst->close();
}

void TestLiuLanJiWangJiuZhen::summaryOfTheChosenLog_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Western, everything measured")
        << 2
        << "门诊日志ID:1    门诊类型:普通门诊    初/复诊:初诊\n"
           "门诊医师:赵医生    发病时间:2023-12-30    就诊时间:2024-01-02 08:00    治疗效果:好转\n"
           "【体温】:36.5°C  【血压】:120/80 mmHg  【血糖】:5.6 mmol/L  【体重】:70 Kg\n"
           "【主诉】:咳嗽\n【病史】:三天\n【体格检查】:咽红\n【辅助检查】:血常规\n【门诊诊断】:上感\n"
           "【门诊处理】:多饮水\n【门诊医嘱】:复查";
    QTest::newRow("Western, blood pressure alone, blank effect")
        << 0
        << "门诊日志ID:2    门诊类型:慢病门诊    初/复诊:复诊\n"
           "门诊医师:管理员    就诊时间:2024-03-02 08:00\n"
           "【血压】:130/-1 mmHg\n"
           "【主诉】:头晕\n【病史】:\n【体格检查】:\n【辅助检查】:\n【门诊诊断】:高血压\n【门诊处理】:\n【门诊医嘱】:";
    QTest::newRow("Chinese medicine, nothing measured")
        << 1
        << "门诊日志ID:3    门诊类型:专科门诊    初/复诊:初诊\n"
           "门诊医师:赵医生    就诊时间:2024-02-02 08:00\n"
           "\n"
           "【主诉】:乏力\n【病史】:一月\n【望闻诊切】:舌淡\n【辅助检查】:\n【中医诊断】:气虚\n"
           "【辨证分析】:脾气虚弱\n【中医治法】:补中益气\n【门诊医嘱】:忌生冷";
}

void TestLiuLanJiWangJiuZhen::summaryOfTheChosenLog()
{
    QFETCH(int, row);
    QFETCH(QString, expected);
    TLiuLanJiWangJiuZhen* p = open(1001, false);
    table(p, "tableView_MenZhenRiZhiLieBiao")->selectRow(row);
    QCOMPARE(summary(p), expected);
    p->close();
}

void TestLiuLanJiWangJiuZhen::emptyPatientShowsEmptyLists()
{
    TLiuLanJiWangJiuZhen* p = open(1003, false);
    QCOMPARE(table(p, "tableView_YiZhuLieBiao")->model()->rowCount(), 0);
    QCOMPARE(table(p, "tableView_MenZhenRiZhiLieBiao")->model()->rowCount(), 0);
    QCOMPARE(summary(p), QString());
    p->close();
}

void TestLiuLanJiWangJiuZhen::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TLiuLanJiWangJiuZhen"), [] {
        return new TLiuLanJiWangJiuZhen(Glo_DangQianHuiHua, 1001, QStringLiteral("张三"), QStringLiteral("男"),
                                        QDateTime(QDate(1980, 5, 1), QTime(0, 0)), QStringLiteral("和平路1号"), false,
                                        nullptr);
    });
}

QTEST_MAIN(TestLiuLanJiWangJiuZhen)
#include "tst_liulanjiwangjiuzhen.moc"
