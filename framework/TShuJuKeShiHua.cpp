#include "TShuJuKeShiHua.h"
#include "ui_TShuJuKeShiHua.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

TShuJuKeShiHua::TShuJuKeShiHua(const TDengLuHuiHua* dengLuHuiHua, const QString& leiXing, const QString& biaoTi,
                               const TKeShiHuaShuJuLieBiao& xuLie1, const TKeShiHuaShuJuLieBiao* xuLie2,
                               QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TShuJuKeShiHua)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LeiXing(leiXing)
    , m_BiaoTi(biaoTi)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->comboBox_LeiXing->setUpdatesEnabled(false);
    const bool wasBlocked = ui->comboBox_LeiXing->blockSignals(true);
    ui->comboBox_LeiXing->clear();
    ui->comboBox_LeiXing->addItem(RivaZedIre::T594_ZheXianTu);
    ui->comboBox_LeiXing->addItem(RivaZedIre::T595_ZhuZhuangTu);
    ui->comboBox_LeiXing->addItem(RivaZedIre::T596_BingTu);
    const int index = ui->comboBox_LeiXing->findText(leiXing, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->comboBox_LeiXing->setCurrentIndex(index < 0 ? 0 : index);
    ui->comboBox_LeiXing->blockSignals(wasBlocked);
    ui->comboBox_LeiXing->setUpdatesEnabled(true);

    m_XuLie1 = xuLie1;
    if (xuLie2)
        m_XuLie2 = std::make_unique<TKeShiHuaShuJuLieBiao>(*xuLie2);

    ShengChengTuBiao(leiXing);
}

TShuJuKeShiHua::~TShuJuKeShiHua()
{
    if (m_TuBiao) {
        m_TuBiao->removeAllSeries();
        delete m_TuBiao; // leaves the view's scene as it goes
    }
    delete ui;
}

namespace {

QLineSeries* lineSeries(const TKeShiHuaShuJuLieBiao& entries)
{
    auto* series = new QLineSeries;
    series->setPointLabelsVisible(true);
    series->setPointLabelsFormat(QStringLiteral("(@yPoint)"));
    for (const TKeShiHuaShuJuXiang& e : entries)
        series->append(e.HengZhou, e.ShuZhi);
    return series;
}

// The set is named by the chart's title, so the legend's square says what
// the bars count.
QBarSeries* barSeries(const TKeShiHuaShuJuLieBiao& entries, const QString& name)
{
    auto* set = new QBarSet(name);
    for (const TKeShiHuaShuJuXiang& e : entries)
        set->append(e.ShuZhi);
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    return series;
}

// Each bar under its entry's name; a name given twice (or none) gets the
// entry's position, as the axis takes every category once.
QStringList barNames(const TKeShiHuaShuJuLieBiao& entries)
{
    QStringList names;
    for (int i = 0; i < entries.size(); ++i) {
        const QString name = entries.at(i).BiaoQian.trimmed();
        if (name.isEmpty())
            names << QString::number(i + 1);
        else if (names.contains(name))
            names << QStringLiteral("%1 (%2)").arg(name).arg(i + 1);
        else
            names << name;
    }
    return names;
}

QPieSeries* pieSeries(const TKeShiHuaShuJuLieBiao& entries, bool named)
{
    auto* series = new QPieSeries;
    double sum = 0;
    for (const TKeShiHuaShuJuXiang& e : entries) {
        series->append(named ? e.BiaoQian : QString(), e.ShuZhi);
        sum += e.ShuZhi;
    }
    series->setLabelsVisible(true);
    const QList<QPieSlice*> slices = series->slices();
    for (int i = 0; i < slices.size(); ++i) {
        const double value = slices.at(i)->value();
        const double share = sum != 0 ? value / sum * 100 : 0;
        slices.at(i)->setLabel(QStringLiteral("%1(%2) [%3%]")
                                   .arg(entries.at(i).BiaoQian, QString::number(value),
                                        QString::number(Glo_SiSheWuRu(share, 2))));
    }
    return series;
}

} // namespace

void TShuJuKeShiHua::ShengChengTuBiao(const QString& leiXing)
{
    if (m_TuBiao)
        m_TuBiao->removeAllSeries();
    else
        m_TuBiao = new QChart;

    QList<QAbstractSeries*> series;
    if (leiXing == RivaZedIre::T594_ZheXianTu) {
        series << lineSeries(m_XuLie1);
        if (m_XuLie2)
            series << lineSeries(*m_XuLie2);
    } else if (leiXing == RivaZedIre::T595_ZhuZhuangTu) {
        series << barSeries(m_XuLie1, m_BiaoTi);
        if (m_XuLie2)
            series << barSeries(*m_XuLie2, m_BiaoTi);
    } else if (leiXing == RivaZedIre::T596_BingTu) {
        QPieSeries* first = pieSeries(m_XuLie1, false);
        series << first;
        if (m_XuLie2) {
            // Two pies side by side; drawn over each other the first would be hidden.
            QPieSeries* second = pieSeries(*m_XuLie2, true);
            first->setHorizontalPosition(0.28);
            first->setPieSize(0.5);
            second->setHorizontalPosition(0.72);
            second->setPieSize(0.5);
            series << second;
        }
    } else {
        return;
    }

    for (QAbstractSeries* s : series)
        m_TuBiao->addSeries(s);
    for (QAbstractAxis* axis : m_TuBiao->axes()) {
        m_TuBiao->removeAxis(axis);
        delete axis;
    }
    if (leiXing == RivaZedIre::T594_ZheXianTu && !m_ShiJianGeShi.isEmpty()) {
        auto* shiJian = new QDateTimeAxis;
        shiJian->setFormat(m_ShiJianGeShi);
        auto* shuZhi = new QValueAxis;
        m_TuBiao->addAxis(shiJian, Qt::AlignBottom);
        m_TuBiao->addAxis(shuZhi, Qt::AlignLeft);
        for (QAbstractSeries* s : series) {
            s->attachAxis(shiJian);
            s->attachAxis(shuZhi);
        }
    } else {
        m_TuBiao->createDefaultAxes();
    }
    if (leiXing == RivaZedIre::T595_ZhuZhuangTu) {
        const QList<QAbstractAxis*> below = m_TuBiao->axes(Qt::Horizontal);
        if (auto* names = qobject_cast<QBarCategoryAxis*>(below.value(0))) {
            names->setCategories(barNames(m_XuLie1));
            // Many names lean, so each stays under its own bar.
            if (m_XuLie1.size() > 6)
                names->setLabelsAngle(-45);
        }
    }
    m_TuBiao->setTitle(m_BiaoTi.isEmpty() ? QString() : m_BiaoTi);
    m_TuBiao->legend()->setAlignment(Qt::AlignRight);
    m_TuBiao->legend()->setBackgroundVisible(true);
    m_TuBiao->legend()->setVisible(ui->checkBox_Legend->isChecked());
    m_TuBiao->setTheme(QChart::ChartThemeBlueCerulean);
    m_TuBiao->setAnimationOptions(QChart::SeriesAnimations);

    QChart* old = ui->chartView->chart();
    if (old != m_TuBiao) {
        ui->chartView->setChart(m_TuBiao);
        delete old; // the view's own empty chart
    }
    ui->chartView->setRenderHint(QPainter::Antialiasing);
}

void TShuJuKeShiHua::SheZhiShiJianZhou(const QString& geShi)
{
    m_ShiJianGeShi = geShi;
    ShengChengTuBiao(ui->comboBox_LeiXing->currentText());
}

void TShuJuKeShiHua::on_pushButton_TuiChu_clicked()
{
    close();
}

void TShuJuKeShiHua::on_checkBox_Legend_stateChanged(int)
{
    ShengChengTuBiao(ui->comboBox_LeiXing->currentText());
}

void TShuJuKeShiHua::on_comboBox_LeiXing_currentIndexChanged(int)
{
    ShengChengTuBiao(ui->comboBox_LeiXing->currentText());
}

// What TShuJuKeShiHua::XianShiShuJuKeShiHua calls once it has loaded this library.
extern "C" Q_DECL_EXPORT void clinicmedia_XianShiShuJuKeShiHua(const TDengLuHuiHua* login, const QString& leiXing,
                                                               const QString& biaoTi,
                                                               const TKeShiHuaShuJuLieBiao& xuLie1,
                                                               const TKeShiHuaShuJuLieBiao* xuLie2, QWidget* parent,
                                                               const QString& shiJianGeShi)
{
    auto* chuangKou = new TShuJuKeShiHua(login, leiXing, biaoTi, xuLie1, xuLie2, parent);
    if (!shiJianGeShi.isEmpty())
        chuangKou->SheZhiShiJianZhou(shiJianGeShi);
    chuangKou->show();
    chuangKou->raise();
}
