#include "PanelAnswers.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen_JianKangJianCe.h"
#include "TShuJuKeShiHua.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineSeries>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

using namespace paneltest;
using shelltest::JianShi;
using shelltest::XiaoXi;

// The health-measurement panel: entry and deletion by right, the list of one
// item newest first, and the chart, which runs forward in time on a time axis.
class TestJianKangJianCe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryIsStoredAndSelected();
    void listShowsOneItemNewestFirst();
    void actionsFollowRights_data();
    void actionsFollowRights();
    void chartRunsForwardInTime_data();
    void chartRunsForwardInTime();
    void emptyPeriodDrawsNothing();
    void fitsEveryScreen();

private:
    void openPanel(int patient = 5001);
    template <class T>
    T* find(const char* name) const
    {
        return m_panel->findChild<T*>(QLatin1String(name));
    }
    QList<int> listed() const;
    static void measure(int sn, int patient, const QString& item, const QString& at, double v1, double v2 = 0,
                        int user = 1)
    {
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB_A2 (MINGXIJILUSN, BINGRENSN, JIANCESHIJIAN, "
                                                "JIANCEXIANGMU, JIEGUO1, JIEGUO2, JIANCEBEIZHU, CAOZUOYUANSN) VALUES "
                                                "(%1, %2, '%3', '%4', %5, %6, '', %7)")
                                     .arg(sn)
                                     .arg(patient)
                                     .arg(at, item)
                                     .arg(v1)
                                     .arg(v2)
                                     .arg(user)));
    }
    static QList<TShuJuKeShiHua*> charts()
    {
        QList<TShuJuKeShiHua*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<TShuJuKeShiHua*>(w))
                found << c;
        return found;
    }

    shelltest::HuanJing* m_env = nullptr;
    QPointer<TMenZhenJiuZhen_JianKangJianCe> m_panel;
};

void TestJianKangJianCe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestJianKangJianCe::init()
{
    m_env = new shelltest::HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addPatient(5001));
    QVERIFY(clinictest::addPatient(5002, QStringLiteral("李四")));
}

void TestJianKangJianCe::cleanup()
{
    delete m_panel;
    qDeleteAll(charts());
    delete m_env;
}

void TestJianKangJianCe::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_JianKangJianCe;
    m_panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
    TBingRenDangAn record;
    record.AAC001 = patient;
    m_panel->JiaZaiBingRenShuJu(record);
    m_panel->show();
}

QList<int> TestJianKangJianCe::listed() const
{
    QList<int> rows;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_MingXi")->model());
    while (model && model->canFetchMore())
        model->fetchMore();
    for (int r = 0; model && r < model->rowCount(); ++r)
        rows << model->record(r).value(QStringLiteral("MINGXIJILUSN")).toInt();
    return rows;
}

void TestJianKangJianCe::entryIsStoredAndSelected()
{
    measure(900001, 5001, QStringLiteral("体温"), QStringLiteral("2020-01-01 08:00:00"), 36.5);
    openPanel();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_JianCeLuRu"));
    find<QComboBox>("comboBox_JianCeXiangMu")->setCurrentText(QStringLiteral("血压"));
    find<QDoubleSpinBox>("doubleSpinBox_V1")->setValue(128.5);
    find<QDoubleSpinBox>("doubleSpinBox_V2")->setValue(82);
    const QDateTime at(QDate(2024, 5, 6), QTime(7, 30));
    find<QDateTimeEdit>("dateTimeEdit_JianCeShiJian")->setDateTime(at);
    find<QComboBox>("comboBox_BeiZhuXinXi")->setCurrentText(QStringLiteral("  空腹 'x' ; DROP TABLE G_JCXXB_A2  "));

    XiaoXi yes;
    find<QPushButton>("pushButton_LuRu")->click();
    QCOMPARE(yes.texts, QStringList{RivaZedIre::T540_QueRenLuRuGaiJian.arg(QStringLiteral("血压"), QStringLiteral("128.5"),
                                                                            QStringLiteral("82"))});
    const QString fresh = QStringLiteral(" FROM G_JCXXB_A2 WHERE MINGXIJILUSN <> 900001");
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT BINGRENSN, JIANCEXIANGMU, JIEGUO1, JIEGUO2, JIANCEBEIZHU, "
                                               "CAOZUOYUANSN") + fresh),
             QStringList{QStringLiteral("5001|血压|128.5|82|空腹 'x' ; DROP TABLE G_JCXXB_A2|1")});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT JIANCESHIJIAN") + fresh).toDateTime(), at);
    const int sn = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN") + fresh).toInt();
    QVERIFY(sn > 0);
    QCOMPARE(Glo_DangQianJiLu(find<QTableView>("tableView_MingXi")).value(QStringLiteral("MINGXIJILUSN")).toInt(), sn);
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_V1")->value(), 0.0);
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_V2")->value(), 0.0);
    QCOMPARE(find<QComboBox>("comboBox_JianCeXiangMu")->currentText(), QStringLiteral("血压"));
    QCOMPARE(find<QDateTimeEdit>("dateTimeEdit_JianCeShiJian")->dateTime(), at);
}

void TestJianKangJianCe::listShowsOneItemNewestFirst()
{
    measure(11, 5001, QStringLiteral("体温"), QStringLiteral("2024-01-02 08:00:00"), 36.6);
    measure(12, 5001, QStringLiteral("体温"), QStringLiteral("2024-03-01 08:00:00"), 37.1);
    measure(13, 5001, QStringLiteral("体温"), QStringLiteral("2023-12-31 23:00:00"), 36.4);
    measure(14, 5001, QStringLiteral("心率"), QStringLiteral("2024-02-01 08:00:00"), 72);
    measure(15, 5002, QStringLiteral("体温"), QStringLiteral("2024-02-01 08:00:00"), 38);
    openPanel();
    QCOMPARE(listed(), (QList<int>{12, 11, 13}));
    find<QComboBox>("comboBox_JianCeXiangMu")->setCurrentText(QStringLiteral("心率"));
    QCOMPARE(listed(), QList<int>{14});
    // The chart page's item changes nothing by itself.
    find<QComboBox>("comboBox_JianCeXiangMu_HuiTu")->setCurrentText(QStringLiteral("体温"));
    QCOMPARE(listed(), QList<int>{14});
}

void TestJianKangJianCe::actionsFollowRights_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ownRow");
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QString>("refusal"); // empty: allowed
    const QString noRight = RivaZedIre::T032_NiMeiYouZhiXingDe;
    QTest::newRow("enter without 10970") << QStringLiteral("pushButton_LuRu") << true << QList<int>{10980, 10990}
                                         << noRight.arg(QStringLiteral("健康检测数据-录入"));
    QTest::newRow("enter with 10970") << QStringLiteral("pushButton_LuRu") << true << QList<int>{10970} << QString();
    QTest::newRow("delete own with 10990 only") << QStringLiteral("pushButton_ShanChu") << true << QList<int>{10990}
                                                << noRight.arg(QStringLiteral("健康检测数据-删除本人录入"));
    QTest::newRow("delete own with 10980") << QStringLiteral("pushButton_ShanChu") << true << QList<int>{10980} << QString();
    QTest::newRow("delete another's with 10980 only") << QStringLiteral("pushButton_ShanChu") << false << QList<int>{10980}
                                                      << noRight.arg(QStringLiteral("健康检测数据-删除他人录入"));
    QTest::newRow("delete another's with 10990") << QStringLiteral("pushButton_ShanChu") << false << QList<int>{10990}
                                                 << QString();
}

void TestJianKangJianCe::actionsFollowRights()
{
    QFETCH(QString, button);
    QFETCH(bool, ownRow);
    QFETCH(QList<int>, granted);
    QFETCH(QString, refusal);
    measure(21, 5001, QStringLiteral("体温"), QStringLiteral("2024-01-02 08:00:00"), 36.6, 0, ownRow ? 1 : 2);
    grant(Glo_DangQianHuiHua,
          {{10970, QStringLiteral("健康检测数据-录入")}, {10980, QStringLiteral("健康检测数据-删除本人录入")},
           {10990, QStringLiteral("健康检测数据-删除他人录入")}},
          granted);
    openPanel();
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_MingXi"), QStringLiteral("MINGXIJILUSN"), 21, true) >= 0);
    const QStringList before = clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_JCXXB_A2 ORDER BY 1"));
    XiaoXi boxes;
    find<QPushButton>(qPrintable(button))->click();
    const QStringList after = clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_JCXXB_A2 ORDER BY 1"));
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.texts.size(), 1); // the question only
        QVERIFY(after != before);
        QCOMPARE(listed().size(), after.size());
    } else {
        QCOMPARE(boxes.texts, QStringList{refusal});
        QCOMPARE(after, before);
    }
}

void TestJianKangJianCe::chartRunsForwardInTime_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("lines");
    QTest::newRow("temperature") << QStringLiteral("体温") << 1;
    QTest::newRow("blood pressure") << QStringLiteral("血压") << 2;
}

void TestJianKangJianCe::chartRunsForwardInTime()
{
    QFETCH(QString, item);
    QFETCH(int, lines);
    // Entered out of order; the first and the last instant of the period count, the day after does not.
    measure(31, 5001, item, QStringLiteral("2024-03-10 12:00:00"), 120, 80);
    measure(32, 5001, item, QStringLiteral("2024-03-01 00:00:00.000"), 110, 70);
    measure(33, 5001, item, QStringLiteral("2024-03-31 23:59:59.999"), 130, 90);
    measure(34, 5001, item, QStringLiteral("2024-04-01 00:00:00"), 999, 999);
    measure(35, 5002, item, QStringLiteral("2024-03-05 00:00:00"), 555, 555);
    measure(36, 5001, QStringLiteral("体重"), QStringLiteral("2024-03-05 00:00:00"), 70, 0);
    openPanel();
    find<QPushButton>("pushButton_HuiTu")->click();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_TuBiao"));
    find<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 1));
    find<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 31));
    find<QComboBox>("comboBox_JianCeXiangMu_HuiTu")->setCurrentText(item);
    find<QPushButton>("pushButton_ShuJuKeShiHua")->click();

    QCOMPARE(charts().size(), 1);
    TShuJuKeShiHua* window = charts().first();
    QChart* chart = window->findChild<QChartView*>(QStringLiteral("chartView"))->chart();
    QCOMPARE(chart->title(), QStringLiteral("%1    2024-03-01  --  2024-03-31").arg(item));
    const QList<QAbstractSeries*> series = chart->series();
    QCOMPARE(series.size(), lines);
    const QList<QDateTime> times{QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 10), QTime(12, 0)),
                                 QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59, 999))};
    const QList<QList<double>> values{{110, 120, 130}, {70, 80, 90}};
    for (int s = 0; s < lines; ++s) {
        const QList<QPointF> points = qobject_cast<QLineSeries*>(series.at(s))->points();
        QCOMPARE(points.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(qint64(points.at(i).x()), times.at(i).toMSecsSinceEpoch());
            QCOMPARE(points.at(i).y(), values.at(s).at(i));
        }
    }
    const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
    QCOMPARE(horizontal.size(), 1);
    auto* axis = qobject_cast<QDateTimeAxis*>(horizontal.first());
    QVERIFY(axis);
    QVERIFY(axis->min() <= times.first() && axis->max() >= times.last());

    // Each press opens one more window.
    find<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QCOMPARE(charts().size(), 2);
    find<QPushButton>("pushButton_ShuaXin_2")->click();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("page_JianCeLuRu"));
}

void TestJianKangJianCe::emptyPeriodDrawsNothing()
{
    measure(41, 5001, QStringLiteral("体温"), QStringLiteral("2024-03-10 12:00:00"), 36.5);
    openPanel();
    find<QComboBox>("comboBox_JianCeXiangMu_HuiTu")->setCurrentText(QStringLiteral("体温"));
    // Start after end: nothing found.
    find<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 11));
    find<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 10));
    XiaoXi boxes;
    find<QPushButton>("pushButton_ShuJuKeShiHua")->click();
    QCOMPARE(boxes.texts, QStringList{RivaZedIre::T597_XuYaoXianShengChengCha});
    QVERIFY(charts().isEmpty());
}

void TestJianKangJianCe::fitsEveryScreen()
{
    measure(51, 5001, QStringLiteral("体温"), QStringLiteral("2024-03-10 12:00:00"), 36.5);
    CLINIC_FIT_CHECK("TMenZhenJiuZhen_JianKangJianCe", [] {
        auto* panel = new TMenZhenJiuZhen_JianKangJianCe;
        panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
        TBingRenDangAn record;
        record.AAC001 = 5001;
        panel->JiaZaiBingRenShuJu(record);
        return panel;
    });
    // The chart page as the form opens it, before any patient.
    CLINIC_FIT_CHECK("TMenZhenJiuZhen_JianKangJianCe-TuBiao", [] { return new TMenZhenJiuZhen_JianKangJianCe; });
}

QTEST_MAIN(TestJianKangJianCe)
#include "tst_jiankangjiance.moc"
