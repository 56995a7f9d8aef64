#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"

#include "RivaZedIre.h"

#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QMenu>

TFuZhuQi_RiQiFanWeiXuanZeCaiDan::TFuZhuQi_RiQiFanWeiXuanZeCaiDan(QDateTimeEdit* from, QDateTimeEdit* to,
                                                                 QWidget* parent)
    : GLO_Object(parent)
    , m_kaiShi(from)
    , m_jieShu(to)
    , m_caiDan(new QMenu)
{
    if (m_kaiShi)
        m_kaiShi->installEventFilter(this);
    if (m_jieShu)
        m_jieShu->installEventFilter(this);

    QAction* title = m_caiDan->addAction(RivaZedIre::T208_KuaiJieXuanZeYiGe);
    title->setEnabled(false);
    title->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);

    const QString texts[] = {
        RivaZedIre::T209_JinRi,          RivaZedIre::T210_ZuoRi,
        RivaZedIre::T211_QianRi,         RivaZedIre::T212_BenZhou,
        RivaZedIre::T213_ShangZhou,      RivaZedIre::T214_BenYue,
        RivaZedIre::T215_ShangYue,       RivaZedIre::T216_BenJiDu,
        RivaZedIre::T217_ShangJiDu,      RivaZedIre::T218_JinNianQuanNian,
        RivaZedIre::T219_ShangNianQuanNian, RivaZedIre::T220_ShangNianShangBanNian,
        RivaZedIre::T221_ShangNianXiaBanNian,
    };
    int choice = 0;
    for (const QString& text : texts) {
        m_caiDan->addSeparator();
        QAction* action = m_caiDan->addAction(text);
        action->setProperty(RivaZedIre::DongTaiShuXing1.constData(), choice++);
        connect(action, &QAction::triggered, this, &TFuZhuQi_RiQiFanWeiXuanZeCaiDan::Cao_XuanZeFanWei,
                Qt::QueuedConnection);
    }
}

TFuZhuQi_RiQiFanWeiXuanZeCaiDan::~TFuZhuQi_RiQiFanWeiXuanZeCaiDan()
{
    if (m_kaiShi)
        m_kaiShi->removeEventFilter(this);
    if (m_jieShu)
        m_jieShu->removeEventFilter(this);
    m_caiDan->clear();
    delete m_caiDan;
}

void TFuZhuQi_RiQiFanWeiXuanZeCaiDan::JiSuanFanWei(int choice, const QDate& today, QDate& start, QDate& end)
{
    const int year = today.year();
    const QDate monthStart(year, today.month(), 1);
    const QDate quarterStart(year, (today.month() - 1) / 3 * 3 + 1, 1);
    const QDate monday = today.addDays(1 - today.dayOfWeek());

    switch (choice) {
    case 0:
        start = end = today;
        break;
    case 1:
        start = end = today.addDays(-1);
        break;
    case 2:
        start = end = today.addDays(-2);
        break;
    case 3:
        start = monday;
        end = monday.addDays(6);
        break;
    case 4:
        start = monday.addDays(-7);
        end = monday.addDays(-1);
        break;
    case 5:
        start = monthStart;
        end = monthStart.addMonths(1).addDays(-1);
        break;
    case 6:
        start = monthStart.addMonths(-1);
        end = monthStart.addDays(-1);
        break;
    case 7:
        start = quarterStart;
        end = quarterStart.addMonths(3).addDays(-1);
        break;
    case 8:
        start = quarterStart.addMonths(-3);
        end = quarterStart.addDays(-1);
        break;
    case 9:
        start = QDate(year, 1, 1);
        end = QDate(year, 12, 31);
        break;
    case 10:
        start = QDate(year - 1, 1, 1);
        end = QDate(year - 1, 12, 31);
        break;
    case 11:
        start = QDate(year - 1, 1, 1);
        end = QDate(year - 1, 6, 30);
        break;
    case 12:
        start = QDate(year - 1, 7, 1);
        end = QDate(year - 1, 12, 31);
        break;
    default:
        start = end = today;
        break;
    }
}

bool TFuZhuQi_RiQiFanWeiXuanZeCaiDan::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && watched
        && (watched == m_kaiShi.data() || watched == m_jieShu.data())) {
        m_caiDan->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return GLO_Object::eventFilter(watched, event);
}

void TFuZhuQi_RiQiFanWeiXuanZeCaiDan::Cao_XuanZeFanWei()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_kaiShi || !m_jieShu)
        return;
    QDate start;
    QDate end;
    JiSuanFanWei(action->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(), QDate::currentDate(), start, end);
    m_kaiShi->setDate(start);
    m_jieShu->setDate(end);
}

TFuZhuQi_RiQiFanWeiXuanZeCaiDan* Glo_FuJiaRiQiFanWei(QDateTimeEdit* from, QDateTimeEdit* to, QWidget* parent)
{
    return new TFuZhuQi_RiQiFanWeiXuanZeCaiDan(from, to, parent);
}
