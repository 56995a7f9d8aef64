#include "TFuZhuQi_XuanZeNongLiChuShengRiQi.h"

#include "Glo_NongLi.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TShuRu.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

namespace {
const int ZhiJieShuRuNianLing = 1;
const int NongLiChuShengRiQi = 2;
} // namespace

TFuZhuQi_XuanZeNongLiChuShengRiQi::TFuZhuQi_XuanZeNongLiChuShengRiQi(QLineEdit* edit, const QString& format,
                                                                     const bool& emitEdited, const int& firstYear,
                                                                     const int& month, const int& day,
                                                                     QWidget* parent)
    : GLO_Object(parent)
    , m_bianJiKuang(edit)
    , m_faChuBianJi(emitEdited)
    , m_geShi(format)
    , m_yueFen(month)
    , m_riZi(day)
    , m_caiDan(new QMenu)
{
    if (m_bianJiKuang)
        m_bianJiKuang->installEventFilter(this);

    const char* property = RivaZedIre::DongTaiShuXing1.constData();
    QAction* action = m_caiDan->addAction(RivaZedIre::T015_ZhiJieShuRuNianLing);
    action->setProperty(property, ZhiJieShuRuNianLing);
    connect(action, &QAction::triggered, this, &TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_ZhiJieShuRuNianLing,
            Qt::QueuedConnection);
    m_caiDan->addSeparator();
    action = m_caiDan->addAction(RivaZedIre::T014_ShuRuNongLiChuSheng);
    action->setProperty(property, NongLiChuShengRiQi);
    connect(action, &QAction::triggered, this, &TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_NongLiChuShengRiQi,
            Qt::QueuedConnection);
    m_caiDan->addSeparator();
    action = m_caiDan->addAction(RivaZedIre::T016_GenJuShengXiaoTuiCe);
    action->setEnabled(false);
    action->setProperty(property, -1);
    m_caiDan->addSeparator();

    const QString animals[] = {
        RivaZedIre::T017_ShuNianChuSheng,  RivaZedIre::T018_NiuNianChuSheng, RivaZedIre::T019_HuNianChuSheng,
        RivaZedIre::T020_TuNianChuSheng,   RivaZedIre::T021_LongNianChuSheng, RivaZedIre::T022_SheNianChuSheng,
        RivaZedIre::T023_MaNianChuSheng,   RivaZedIre::T024_YangNianChuSheng, RivaZedIre::T025_HouNianChuSheng,
        RivaZedIre::T026_JiNianChuSheng,   RivaZedIre::T027_GouNianChuSheng, RivaZedIre::T028_ZhuNianChuSheng,
    };
    const int currentYear = QDate::currentDate().year();
    const int firstAnimal = ShengXiaoXuHao(firstYear);
    for (int animal = 1; animal <= 12; ++animal) {
        QMenu* submenu = m_caiDan->addMenu(animals[animal - 1]);
        for (int i = 0, year = firstYear - firstAnimal + animal; i < 10; ++i, year += 12) {
            const QString text = year > currentYear
                ? QString::number(year) + RivaZedIre::T013_Nian
                : QString::number(year) + RivaZedIre::T013_Nian + QStringLiteral("--")
                    + QString::number(currentYear - year) + RivaZedIre::T029_Sui;
            QAction* yearAction = submenu->addAction(text);
            yearAction->setProperty(property, year);
            connect(yearAction, &QAction::triggered, this, &TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_ShengXiaoNian,
                    Qt::QueuedConnection);
        }
        if (animal % 4 == 0)
            m_caiDan->addSeparator();
    }
}

TFuZhuQi_XuanZeNongLiChuShengRiQi::~TFuZhuQi_XuanZeNongLiChuShengRiQi()
{
    if (m_bianJiKuang)
        m_bianJiKuang->removeEventFilter(this);
    m_caiDan->clear();
    delete m_caiDan;
}

int TFuZhuQi_XuanZeNongLiChuShengRiQi::ShengXiaoXuHao(int year)
{
    return ((year - 1960) % 12 + 12) % 12 + 1;
}

bool TFuZhuQi_XuanZeNongLiChuShengRiQi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && watched && watched == m_bianJiKuang.data()) {
        m_caiDan->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return GLO_Object::eventFilter(watched, event);
}

QDate TFuZhuQi_XuanZeNongLiChuShengRiQi::chuShengRiQi(int year) const
{
    const QDate date(year, m_yueFen, m_riZi);
    return date.isValid() ? date : QDate(year, 1, 1);
}

void TFuZhuQi_XuanZeNongLiChuShengRiQi::xieRu(const QDate& date)
{
    if (!m_bianJiKuang)
        return;
    const QString text = date.toString(m_geShi);
    if (!m_bianJiKuang->isReadOnly())
        m_bianJiKuang->setText(text);
    if (m_faChuBianJi)
        emit m_bianJiKuang->textEdited(text);
}

void TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_ZhiJieShuRuNianLing()
{
    if (!m_bianJiKuang)
        return;
    QVariant age;
    if (!Glo_ShuRu(ShuRu_ZhengShu, 20, QVariant(), RivaZedIre::T094_ShuRuNianLing, &age, m_bianJiKuang->window()))
        return;
    if (!m_bianJiKuang)
        return;
    const int years = age.toInt();
    if (years < 2 || years > 109) {
        Glo_TiShi_CuoWu(RivaZedIre::T095_ShuRuNianLingCuoWu, m_bianJiKuang->window());
        return;
    }
    xieRu(chuShengRiQi(QDate::currentDate().year() - years));
}

void TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_NongLiChuShengRiQi()
{
    if (!m_bianJiKuang)
        return;
    QVariant lunar;
    if (!Glo_ShuRu(ShuRu_RiQi, QDate::currentDate(), QVariant(), RivaZedIre::T093_ShuRuNongLiChuSheng, &lunar,
                   m_bianJiKuang->window()))
        return;
    if (!m_bianJiKuang)
        return;
    const QDate d = lunar.toDate();
    const QDate solar = Glo_NongLiZhuanGongLi(static_cast<ushort>(d.year()), static_cast<ushort>(d.month()),
                                              static_cast<ushort>(d.day()), false);
    // A lunar day that does not exist (day 30 of a short month) converts to
    // 0001-01-01: refuse it rather than write that as a birth date.
    if (!solar.isValid() || solar == QDate(1, 1, 1)) {
        Glo_TiShi_CuoWu(RivaZedIre::T004_ChuShengRiQiCuoWu, m_bianJiKuang->window());
        return;
    }
    xieRu(solar);
}

void TFuZhuQi_XuanZeNongLiChuShengRiQi::Cao_ShengXiaoNian()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_bianJiKuang || m_bianJiKuang->isReadOnly())
        return;
    xieRu(chuShengRiQi(action->property(RivaZedIre::DongTaiShuXing1.constData()).toInt()));
}

TFuZhuQi_XuanZeNongLiChuShengRiQi* Glo_FuJiaNongLiChuShengRiQi(QLineEdit* edit, const QString& format,
                                                               const bool& emitEdited, const int& firstYear,
                                                               const int& month, const int& day, QWidget* parent)
{
    return new TFuZhuQi_XuanZeNongLiChuShengRiQi(edit, format, emitEdited, firstYear, month, day, parent);
}
