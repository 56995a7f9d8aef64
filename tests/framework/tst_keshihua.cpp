// The charts window: which chart it builds for each kind, the pie labels, the
// legend switch, and what the rendered window shows.
#include "RivaZedIre.h"
#include "support/FitCheck.h"
#include "TShuJuKeShiHua.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

TKeShiHuaShuJuLieBiao series(const QList<double>& values, const QStringList& names = {})
{
    TKeShiHuaShuJuLieBiao list;
    for (int i = 0; i < values.size(); ++i)
        list.append({double(i + 1), values.at(i), names.value(i, QStringLiteral("项%1").arg(i + 1))});
    return list;
}

QChart* chartOf(QWidget* w)
{
    return w->findChild<QChartView*>(QStringLiteral("chartView"))->chart();
}

QComboBox* kindsOf(QWidget* w)
{
    return w->findChild<QComboBox*>(QStringLiteral("comboBox_LeiXing"));
}

QCheckBox* legendBoxOf(QWidget* w)
{
    return w->findChild<QCheckBox*>(QStringLiteral("checkBox_Legend"));
}

// Pixels of the grabbed window within a small distance of the colour.
int pixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qAbs(qRed(p) - colour.red()) + qAbs(qGreen(p) - colour.green()) + qAbs(qBlue(p) - colour.blue()) < 30)
                ++count;
        }
    }
    return count;
}

// The series animations run to their end before the window is grabbed (on
// a loaded machine their timer may not have come round yet).
QImage settledGrab(QWidget* w)
{
    QCoreApplication::processEvents();
    // Finishing one may rebuild others: each looked at only while it is there.
    QList<QPointer<QGraphicsObject>> animated;
    for (QGraphicsItem* item : chartOf(w)->scene()->items()) {
        if (QGraphicsObject* object = item->toGraphicsObject())
            animated << object;
    }
    for (const QPointer<QGraphicsObject>& object : std::as_const(animated)) {
        if (object)
            clinictest::finishAnimations(object);
    }
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_KeShiHua : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void barsCarryTheirNames_data();
    void barsCarryTheirNames();
    void pieLabels_data();
    void pieLabels();
    void unknownKindShowsNothingUntilChanged();
    void switchingKindAndLegendRebuilds();
    void renderedChart_data();
    void renderedChart();
    void windowAndOwnCopies();
    void noLimitInTheWindow();
    void windowsFitTheScreen();
};

void tst_KeShiHua::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void tst_KeShiHua::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<int>("seriesType");
    QTest::addColumn<int>("seriesCount");
    QTest::newRow("line") << RivaZedIre::T594_ZheXianTu << false << 0 << int(QAbstractSeries::SeriesTypeLine) << 1;
    QTest::newRow("two lines") << RivaZedIre::T594_ZheXianTu << true << 0 << int(QAbstractSeries::SeriesTypeLine) << 2;
    QTest::newRow("bar") << RivaZedIre::T595_ZhuZhuangTu << false << 1 << int(QAbstractSeries::SeriesTypeBar) << 1;
    QTest::newRow("two bars") << RivaZedIre::T595_ZhuZhuangTu << true << 1 << int(QAbstractSeries::SeriesTypeBar) << 2;
    QTest::newRow("pie") << RivaZedIre::T596_BingTu << false << 2 << int(QAbstractSeries::SeriesTypePie) << 1;
    QTest::newRow("two pies") << RivaZedIre::T596_BingTu << true << 2 << int(QAbstractSeries::SeriesTypePie) << 2;
}

void tst_KeShiHua::kinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, second);
    QFETCH(int, comboIndex);
    QFETCH(int, seriesType);
    QFETCH(int, seriesCount);

    const TKeShiHuaShuJuLieBiao first = series({3, 5, 2, 8});
    const TKeShiHuaShuJuLieBiao other = series({1, 4, 6});
    TShuJuKeShiHua w(nullptr, kind, QStringLiteral("门诊量"), first, second ? &other : nullptr);

    QComboBox* kinds = kindsOf(&w);
    QCOMPARE(kinds->count(), 3);
    QCOMPARE(kinds->itemText(0), RivaZedIre::T594_ZheXianTu);
    QCOMPARE(kinds->itemText(1), RivaZedIre::T595_ZhuZhuangTu);
    QCOMPARE(kinds->itemText(2), RivaZedIre::T596_BingTu);
    QCOMPARE(kinds->currentIndex(), comboIndex);

    QChart* chart = chartOf(&w);
    QCOMPARE(chart->title(), QStringLiteral("门诊量"));
    const QList<QAbstractSeries*> all = chart->series();
    QCOMPARE(all.size(), seriesCount);
    for (int i = 0; i < all.size(); ++i) {
        const TKeShiHuaShuJuLieBiao& entries = i == 0 ? first : other;
        QCOMPARE(int(all.at(i)->type()), seriesType);
        if (auto* line = qobject_cast<QLineSeries*>(all.at(i))) {
            QVERIFY(line->pointLabelsVisible());
            QCOMPARE(line->pointLabelsFormat(), QStringLiteral("(@yPoint)"));
            QCOMPARE(line->count(), entries.size());
            for (int p = 0; p < entries.size(); ++p)
                QCOMPARE(line->at(p), QPointF(entries.at(p).HengZhou, entries.at(p).ShuZhi));
        } else if (auto* bars = qobject_cast<QBarSeries*>(all.at(i))) {
            QVERIFY(bars->isLabelsVisible());
            QCOMPARE(bars->labelsFormat(), QStringLiteral("@value"));
            QCOMPARE(bars->labelsPosition(), QAbstractBarSeries::LabelsInsideEnd);
            QCOMPARE(bars->count(), 1);
            QBarSet* set = bars->barSets().at(0);
            QCOMPARE(set->label(), QStringLiteral("门诊量"));
            QCOMPARE(set->count(), entries.size());
            for (int p = 0; p < entries.size(); ++p)
                QCOMPARE(set->at(p), entries.at(p).ShuZhi);
        } else if (auto* pie = qobject_cast<QPieSeries*>(all.at(i))) {
            QCOMPARE(pie->count(), entries.size());
            for (QPieSlice* slice : pie->slices())
                QVERIFY(slice->isLabelVisible());
        }
    }
    QCOMPARE(chart->legend()->alignment(), Qt::AlignRight);
    QVERIFY(chart->legend()->isBackgroundVisible());
    QVERIFY(!chart->legend()->isVisible());
    QCOMPARE(chart->theme(), QChart::ChartThemeBlueCerulean);
    QCOMPARE(chart->animationOptions(), QChart::SeriesAnimations);
}

void tst_KeShiHua::barsCarryTheirNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("named") << QStringList{QStringLiteral("阿莫西林"), QStringLiteral("头孢"), QStringLiteral("针灸")}
                           << QStringList{QStringLiteral("阿莫西林"), QStringLiteral("头孢"), QStringLiteral("针灸")};
    // Two items of one name (other specifications) keep a bar each.
    QTest::newRow("a name twice") << QStringList{QStringLiteral("阿莫西林"), QStringLiteral("阿莫西林"), QString()}
                                  << QStringList{QStringLiteral("阿莫西林"), QStringLiteral("阿莫西林 (2)"),
                                                 QStringLiteral("3")};
}

void tst_KeShiHua::barsCarryTheirNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, shown);
    TShuJuKeShiHua w(nullptr, RivaZedIre::T595_ZhuZhuangTu, QStringLiteral("处方医嘱查询统计"),
                     series({3, 5, 2}, names), nullptr);
    QChart* chart = chartOf(&w);
    const QList<QAbstractAxis*> below = chart->axes(Qt::Horizontal);
    QCOMPARE(below.size(), 1);
    auto* axis = qobject_cast<QBarCategoryAxis*>(below.first());
    QVERIFY(axis);
    // Bar i stands over category i: the item's name, not its position.
    QCOMPARE(axis->categories(), shown);
    // The legend's square is labelled.
    auto* bars = qobject_cast<QBarSeries*>(chart->series().first());
    QCOMPARE(bars->barSets().first()->label(), QStringLiteral("处方医嘱查询统计"));
    // Rebuilt (the legend ticked), the names stay.
    legendBoxOf(&w)->setChecked(true);
    axis = qobject_cast<QBarCategoryAxis*>(chartOf(&w)->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->categories(), shown);
}

void tst_KeShiHua::pieLabels_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("quarters and half") << QList<double>{1, 1, 2} << QStringList{"A", "B", "C"}
                                       << QStringList{"A(1) [25%]", "B(1) [25%]", "C(2) [50%]"};
    QTest::newRow("thirds") << QList<double>{1, 1, 1} << QStringList{"甲", "乙", "丙"}
                            << QStringList{"甲(1) [33.33%]", "乙(1) [33.33%]", "丙(1) [33.33%]"};
    QTest::newRow("two thirds rounds up") << QList<double>{2, 1} << QStringList{"X", "Y"}
                                          << QStringList{"X(2) [66.67%]", "Y(1) [33.33%]"};
    QTest::newRow("decimals") << QList<double>{2.5, 7.5} << QStringList{"D", "E"}
                              << QStringList{"D(2.5) [25%]", "E(7.5) [75%]"};
    QTest::newRow("general format, six digits") << QList<double>{1234567, 1234567} << QStringList{"F", "G"}
                                                << QStringList{"F(1.23457e+06) [50%]", "G(1.23457e+06) [50%]"};
    QTest::newRow("all zero") << QList<double>{0, 0} << QStringList{"H", "I"}
                              << QStringList{"H(0) [0%]", "I(0) [0%]"};
}

void tst_KeShiHua::pieLabels()
{
    QFETCH(QList<double>, values);
    QFETCH(QStringList, names);
    QFETCH(QStringList, labels);

    const TKeShiHuaShuJuLieBiao both = series(values, names);
    TShuJuKeShiHua w(nullptr, RivaZedIre::T596_BingTu, QString(), both, &both);
    QChart* chart = chartOf(&w);
    QCOMPARE(chart->title(), QString());
    QCOMPARE(chart->series().size(), 2);
    for (QAbstractSeries* s : chart->series()) {
        QStringList got;
        for (QPieSlice* slice : static_cast<QPieSeries*>(s)->slices())
            got << slice->label();
        QCOMPARE(got, labels);
    }
}

void tst_KeShiHua::unknownKindShowsNothingUntilChanged()
{
    TShuJuKeShiHua w(nullptr, QStringLiteral("散点图"), QStringLiteral("标题"), series({1, 2, 3}), nullptr);
    QCOMPARE(kindsOf(&w)->currentIndex(), 0);
    QVERIFY(chartOf(&w)->series().isEmpty());
    QCOMPARE(chartOf(&w)->title(), QString()); // the view still holds its own empty chart

    legendBoxOf(&w)->setChecked(true);
    QCOMPARE(chartOf(&w)->series().size(), 1);
    QCOMPARE(chartOf(&w)->series().at(0)->type(), QAbstractSeries::SeriesTypeLine);
    QVERIFY(chartOf(&w)->legend()->isVisible());
}

void tst_KeShiHua::switchingKindAndLegendRebuilds()
{
    TShuJuKeShiHua w(nullptr, RivaZedIre::T595_ZhuZhuangTu, QStringLiteral("收入"), series({4, 6}), nullptr);
    QChart* chart = chartOf(&w);
    QCOMPARE(chart->series().at(0)->type(), QAbstractSeries::SeriesTypeBar);

    kindsOf(&w)->setCurrentIndex(2);
    QCOMPARE(chartOf(&w), chart); // one chart, rebuilt
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->series().at(0)->type(), QAbstractSeries::SeriesTypePie);
    QVERIFY(!chart->legend()->isVisible());

    legendBoxOf(&w)->setChecked(true);
    QCOMPARE(chart->series().size(), 1);
    QCOMPARE(chart->series().at(0)->type(), QAbstractSeries::SeriesTypePie);
    QVERIFY(chart->legend()->isVisible());
    QCOMPARE(chart->legend()->alignment(), Qt::AlignRight);

    legendBoxOf(&w)->setChecked(false);
    QVERIFY(!chart->legend()->isVisible());
    QCOMPARE(chart->series().size(), 1);
}

void tst_KeShiHua::renderedChart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("second");
    QTest::newRow("line") << RivaZedIre::T594_ZheXianTu << false;
    QTest::newRow("bar") << RivaZedIre::T595_ZhuZhuangTu << false;
    QTest::newRow("pie") << RivaZedIre::T596_BingTu << false;
    QTest::newRow("two lines") << RivaZedIre::T594_ZheXianTu << true;
    QTest::newRow("two pies") << RivaZedIre::T596_BingTu << true; // neither hides the other
}

void tst_KeShiHua::renderedChart()
{
    QFETCH(QString, kind);
    QFETCH(bool, second);
    const TKeShiHuaShuJuLieBiao other = series({6, 2, 4});
    TShuJuKeShiHua w(nullptr, kind, QStringLiteral("就诊人次"), series({3, 9, 5, 7}), second ? &other : nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QChart* chart = chartOf(&w);

    // Each series' own colour covers a good area of the window.
    const QImage hidden = settledGrab(&w);
    QVERIFY(!hidden.isNull());
    for (QAbstractSeries* s : chart->series()) {
        QColor colour;
        if (auto* line = qobject_cast<QLineSeries*>(s))
            colour = line->color();
        else if (auto* bars = qobject_cast<QBarSeries*>(s))
            colour = bars->barSets().at(0)->color();
        else
            colour = static_cast<QPieSeries*>(s)->slices().at(1)->color();
        QVERIFY2(pixelsNear(hidden, colour) > 300, qPrintable(colour.name()));
    }

    // The legend appears at the right of the chart.
    legendBoxOf(&w)->setChecked(true);
    chart = chartOf(&w);
    const QImage shown = settledGrab(&w);
    QVERIFY(chart->legend()->isVisible());
    QVERIFY(chart->legend()->geometry().left() > chart->size().width() / 2);
    const QRect legendArea = chart->mapRectToScene(chart->legend()->geometry()).toRect();
    QVERIFY(!legendArea.isEmpty());
    const QPoint offset = w.findChild<QChartView*>(QStringLiteral("chartView"))->mapTo(&w, QPoint(0, 0));
    const QRect area = legendArea.translated(offset).intersected(shown.rect());
    QVERIFY(shown.copy(area) != hidden.copy(area));
}

void tst_KeShiHua::windowAndOwnCopies()
{
    TKeShiHuaShuJuLieBiao first = series({1, 2, 3});
    TKeShiHuaShuJuLieBiao second = series({4, 5});
    QPointer<TShuJuKeShiHua> w =
        new TShuJuKeShiHua(nullptr, RivaZedIre::T594_ZheXianTu, QStringLiteral("血压"), first, &second);
    QCOMPARE(w->windowTitle(), QStringLiteral("数据可视化"));
    QCOMPARE(w->size(), QSize(980, 680));
    QVERIFY(w->isWindow());
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("label_ZhuBiaoTi"))->text().contains(QStringLiteral("数据可视化")));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("label_YiZhu_17"))->text(), QStringLiteral("选择图形类型"));
    QCOMPARE(legendBoxOf(w)->text(), QStringLiteral("显示图例"));
    QVERIFY(!legendBoxOf(w)->isChecked());

    // The caller's lists may go; the window keeps its copies.
    first.clear();
    second.clear();
    legendBoxOf(w)->setChecked(true);
    QCOMPARE(static_cast<QLineSeries*>(chartOf(w)->series().at(0))->count(), 3);
    QCOMPARE(static_cast<QLineSeries*>(chartOf(w)->series().at(1))->count(), 2);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QPushButton* exit = w->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"));
    QCOMPARE(exit->text(), QStringLiteral("退出"));
    exit->click();
    QTRY_VERIFY(w.isNull()); // closed and deleted
}

// The 200-entry limit belongs to the callers, with texts 597 and 598; the window draws what it gets.
void tst_KeShiHua::noLimitInTheWindow()
{
    QCOMPARE(RivaZedIre::T598_ShuJuTiaoMuTaiDuo.arg(200),
             QStringLiteral("数据条目太多,已超过 200 项.太大量的数据不能进行可视化呈现!"));
    QCOMPARE(RivaZedIre::T597_XuYaoXianShengChengCha, QStringLiteral("需要先生成查询数据,才能将数据可视化呈现!"));
    QList<double> values;
    for (int i = 0; i < 201; ++i)
        values << i;
    TShuJuKeShiHua w(nullptr, RivaZedIre::T595_ZhuZhuangTu, QString(), series(values), nullptr);
    QCOMPARE(static_cast<QBarSeries*>(chartOf(&w)->series().at(0))->barSets().at(0)->count(), 201);

    TShuJuKeShiHua empty(nullptr, RivaZedIre::T594_ZheXianTu, QString(), {}, nullptr);
    QCOMPARE(static_cast<QLineSeries*>(chartOf(&empty)->series().at(0))->count(), 0);
}

void tst_KeShiHua::windowsFitTheScreen()
{
    const auto first = series({3, 9, 5, 7});
    const auto second = series({2, 4, 6, 8});
    CLINIC_FIT_CHECK(QStringLiteral("TShuJuKeShiHua"),
                     [&] { return new TShuJuKeShiHua(nullptr, RivaZedIre::T594_ZheXianTu, QStringLiteral("门诊量"), first, &second); });
}

QTEST_MAIN(tst_KeShiHua)
#include "tst_keshihua.moc"
