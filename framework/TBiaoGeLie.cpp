#include "TBiaoGeLie.h"

#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>

namespace {

// A format is handed to printf with one double: accept exactly one floating
// conversion (flags, width and precision allowed), so a wrong format in a
// window cannot read arguments that are not there.
bool shiFuDianGeShi(const QString& format)
{
    int conversions = 0;
    for (int i = 0; i < format.size(); ++i) {
        if (format.at(i) != QLatin1Char('%'))
            continue;
        ++i;
        if (i < format.size() && format.at(i) == QLatin1Char('%'))
            continue;
        while (i < format.size() && QStringLiteral("-+ #0").contains(format.at(i)))
            ++i;
        while (i < format.size() && format.at(i).isDigit())
            ++i;
        if (i < format.size() && format.at(i) == QLatin1Char('.')) {
            ++i;
            while (i < format.size() && format.at(i).isDigit())
                ++i;
        }
        if (i >= format.size() || !QStringLiteral("fFeEgGaA").contains(format.at(i)))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

// "%0.2f", "%.3f" and the like: the places of a plain fixed-point format.
int guDingXiaoShuWei(const QString& format)
{
    static const QRegularExpression plain(QStringLiteral("^%0?\\.([0-9])f$"));
    const QRegularExpressionMatch m = plain.match(format);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStyle* fengGe(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

TBiaoGeLieDaiLi::TBiaoGeLieDaiLi(QObject* parent, const int& displayKind, const QVariant& format)
    : QStyledItemDelegate(parent)
    , m_xianShiLeiXing(displayKind)
    , m_geShi(format)
{
    const QString text = format.isValid() ? format.toString() : QString();
    if (text.isEmpty())
        return;
    switch (displayKind) {
    case ShiFou: {
        const QStringList words = text.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        m_zhenCi = words.at(0);
        if (words.size() > 1)
            m_jiaCi = words.at(1);
        break;
    }
    case RiQiShiJian:
        m_riQiGeShi = text;
        break;
    case ShuZi:
        m_shuZiGeShi = text;
        m_xiaoShuWei = guDingXiaoShuWei(text);
        break;
    case NianLing:
        m_canKaoRiQi = QVariant(text).toDate();
        break;
    default:
        break;
    }
}

TBiaoGeLieDaiLi::~TBiaoGeLieDaiLi() = default;

QString TBiaoGeLieDaiLi::GeShiHuaWenBen(const QVariant& value) const
{
    switch (m_xianShiLeiXing) {
    case PuTong:
        // A yes/no value in the interface's words; an unknown one shows nothing.
        if (value.typeId() == QMetaType::Bool)
            return value.isNull() ? QString()
                                   : RivaZedIre::XianShi(value.toBool() ? RivaZedIre::XuanZe_Shi : RivaZedIre::XuanZe_Fou);
        // A stored fixed word in the interface's script; typed text as it is.
        if (value.typeId() == QMetaType::QString)
            return RivaZedIre::CiHuiXianShi(value.toString());
        return value.toString();
    case ShiFou:
        if (value.isNull() || !value.isValid())
            return QString();
        return value.toBool() ? m_zhenCi : m_jiaCi;
    case RiQiShiJian:
        if (value.isNull() || !value.isValid())
            return QString();
        switch (value.typeId()) {
        case QMetaType::QDate:
            return m_riQiGeShi.isEmpty() ? value.toDate().toString() : value.toDate().toString(m_riQiGeShi);
        case QMetaType::QTime:
            return m_riQiGeShi.isEmpty() ? value.toTime().toString() : value.toTime().toString(m_riQiGeShi);
        case QMetaType::QDateTime:
            return m_riQiGeShi.isEmpty() ? value.toDateTime().toString()
                                         : value.toDateTime().toString(m_riQiGeShi);
        default:
            return value.toString();
        }
    case ShuZi: {
        if (value.isNull() || !value.isValid())
            return QString();
        if (m_xiaoShuWei >= 0)
            return jine::xianShi(value, m_xiaoShuWei);
        // Double all the way: amounts above 2^24 cents keep their cents.
        const double number = value.toDouble();
        if (!m_shuZiGeShi.isEmpty() && shiFuDianGeShi(m_shuZiGeShi))
            return QString::asprintf(m_shuZiGeShi.toLatin1().constData(), number);
        return QString::number(number, 'f', 3);
    }
    case NianLing:
        return Glo_NianLingWenBen(value, m_canKaoRiQi.isValid() ? QVariant(m_canKaoRiQi) : QVariant());
    case CiHui:
        return RivaZedIre::XianShi(value.toString());
    default:
        return QString();
    }
}

QString TBiaoGeLieDaiLi::GeShiHuaWenBen(const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (m_xianShiLeiXing == ShuZi && m_xiaoShuWei >= 0)
        return jine::xianShi(value, m_xiaoShuWei, Glo_LieXiaoShuWei(index.model(), index.column()));
    return GeShiHuaWenBen(value);
}

QVariant TBiaoGeLieDaiLi::DaoChuZhi(const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    if (m_xianShiLeiXing != ShuZi || m_xiaoShuWei < 0)
        return value;
    jine::XiaoShu d;
    if (!jine::duQu(value, Glo_LieXiaoShuWei(index.model(), index.column()), &d))
        return value;
    // The nearest double of the figure shown, which a spreadsheet shows alike.
    return jine::wenBen(jine::quZheng(d, m_xiaoShuWei), m_xiaoShuWei).toDouble();
}

QString TBiaoGeLieDaiLi::displayText(const QVariant& value, const QLocale& locale) const
{
    if (m_xianShiLeiXing == PuTong && value.typeId() == QMetaType::Bool)
        return GeShiHuaWenBen(value);
    if (m_xianShiLeiXing == PuTong && value.typeId() == QMetaType::QString)
        return QStyledItemDelegate::displayText(GeShiHuaWenBen(value), locale);
    return QStyledItemDelegate::displayText(value, locale);
}

void TBiaoGeLieDaiLi::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_xianShiLeiXing == PuTong) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QPalette::ColorRole textRole = QPalette::Text;
    if (option.state & QStyle::State_Selected) {
        if (option.state & QStyle::State_Active) {
            painter->fillRect(option.rect, option.palette.highlight());
            textRole = QPalette::HighlightedText;
        } else {
            painter->fillRect(option.rect, option.palette.alternateBase());
        }
    }

    const QRect inner = option.rect.adjusted(2, 2, -2, -2);
    QStyle* style = fengGe(option);
    const QVariant value = index.data(Qt::DisplayRole);
    const QString text = GeShiHuaWenBen(index);

    if (fuXuanKuang()) {
        QStyleOptionButton box;
        box.rect = inner;
        box.state = QStyle::State_Enabled | (value.toBool() ? QStyle::State_On : QStyle::State_Off);
        style->drawControl(QStyle::CE_CheckBox, &box, painter, option.widget);
        return;
    }

    // Centred in the row as the list's own cells are: at the top of a row
    // lower than its line, a text is cut at the bottom.
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    switch (m_xianShiLeiXing) {
    case ShiFou:
    case RiQiShiJian:
        alignment = Qt::AlignCenter;
        break;
    case ShuZi:
        alignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    default:
        break;
    }
    style->drawItemText(painter, inner, alignment, option.palette, true, text, textRole);
}

QSize TBiaoGeLieDaiLi::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_xianShiLeiXing == PuTong)
        return QStyledItemDelegate::sizeHint(option, index);
    if (fuXuanKuang()) {
        // The check box has no text to measure.
        QStyle* style = fengGe(option);
        return QSize(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget) + 4,
                     style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, option.widget) + 4);
    }
    const QRect r = QFontMetrics(option.font).boundingRect(GeShiHuaWenBen(index));
    return QSize(r.width() + 4, r.height() + 4);
}

int Glo_LieXiaoShuWei(const QAbstractItemModel* model, int column)
{
    // Through sorting or filtering proxies to the list's own model.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        if (!proxy->sourceModel())
            return -1;
        column = proxy->mapToSource(proxy->index(0, column)).column();
        model = proxy->sourceModel();
    }
    if (!model || column < 0)
        return -1;
    const auto* sql = qobject_cast<const QSqlQueryModel*>(model);
    if (!sql) {
        bool ok = false;
        const int scale = model->headerData(column, Qt::Horizontal, Glo_XiaoShuWeiJueSe).toInt(&ok);
        return ok && scale > 0 ? scale : -1;
    }
    const QSqlRecord record = sql->record();
    if (column >= record.count())
        return -1;
    const QSqlField field = record.field(column);
    // A DOUBLE PRECISION column has no scale of its own (0): counted by its digits.
    return field.metaType().id() == QMetaType::Double && field.precision() > 0 ? field.precision() : -1;
}

qint64 Glo_JinEFen(const QModelIndex& index)
{
    if (!index.isValid())
        return 0;
    return jine::fen(index.data(Qt::DisplayRole), Glo_LieXiaoShuWei(index.model(), index.column()));
}

qint64 Glo_LieHeJiFen(QAbstractItemModel* model, int column)
{
    if (!model || column < 0 || column >= model->columnCount())
        return 0;
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    const int scale = Glo_LieXiaoShuWei(model, column);
    qint64 cents = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        cents += jine::fen(model->index(row, column).data(Qt::DisplayRole), scale);
    return cents;
}

void Glo_SheZhiBiaoGeLie(QTableView* view, const QList<TBiaoGeLieShuXing>& columns)
{
    if (!view || !view->model())
        return;
    QAbstractItemModel* model = view->model();
    // Plain columns too show a yes/no value in words, never "true" or "false".
    if (!qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegate()))
        view->setItemDelegate(new TBiaoGeLieDaiLi(view, TBiaoGeLieDaiLi::PuTong, QVariant()));
    for (int i = 0; i < columns.size(); ++i) {
        const TBiaoGeLieShuXing& column = columns.at(i);
        // Captions and delegates set again on a reload are left as they are.
        if (model->headerData(i, Qt::Horizontal, Qt::EditRole) != QVariant(column.BiaoTi))
            model->setHeaderData(i, Qt::Horizontal, column.BiaoTi, Qt::EditRole);
        // A set width never cuts the column's title.
        if (column.KuanDu > 0)
            view->setColumnWidth(i, qMax(column.KuanDu, view->horizontalHeader()->sectionSizeHint(i)));
        if (column.YinCang)
            view->setColumnHidden(i, true);

        // A window that sets its columns again after a reload replaces our
        // earlier delegate instead of piling new ones onto the view.
        auto* old = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(i));
        if (old && old->parent() == view && old->XianShiLeiXing() == column.XianShiLeiXing
            && old->GeShi() == QVariant(column.GeShi))
            continue;
        if (column.XianShiLeiXing != TBiaoGeLieDaiLi::PuTong)
            view->setItemDelegateForColumn(i, new TBiaoGeLieDaiLi(view, column.XianShiLeiXing, QVariant(column.GeShi)));
        else if (old)
            view->setItemDelegateForColumn(i, nullptr);
        if (old && old->parent() == view)
            old->deleteLater();
    }
}

namespace {

// The rows measured: 0, only those on screen.
constexpr int LieKuanHangShu = 0;

void lieKuanLiJi(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    {
        const QSignalBlocker blocker(header);
        const int precision = header->resizeContentsPrecision();
        header->setResizeContentsPrecision(LieKuanHangShu);
        view->resizeColumnsToContents();
        header->setResizeContentsPrecision(precision);
    }
    // Left to itself the view answers each resized column from the event
    // loop, after the window has been painted, and paints the list twice.
    view->doItemsLayout();
}

// Sizes a hidden list when it is next shown, and (when asked) after every
// reload of its model.
class LieKuan : public QObject
{
public:
    explicit LieKuan(QTableView* view)
        : QObject(view)
        , m_view(view)
    {
        view->installEventFilter(this);
    }

    static LieKuan* of(QTableView* view)
    {
        for (QObject* child : view->children()) {
            if (auto* l = dynamic_cast<LieKuan*>(child))
                return l;
        }
        return new LieKuan(view);
    }

    void shiPei()
    {
        if (!m_view->isVisible()) {
            m_daiDing = true;
            return;
        }
        m_daiDing = false;
        lieKuanLiJi(m_view);
    }

    void genSui()
    {
        QAbstractItemModel* model = m_view->model();
        if (model == m_model)
            return;
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, [this] { shiPei(); });
        // Rows come one by one or a page at a time: sized once they are in.
        auto later = [this] {
            if (!m_paiDui) {
                m_paiDui = true;
                QTimer::singleShot(0, this, [this] {
                    m_paiDui = false;
                    shiPei();
                });
            }
        };
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, [this, later](const QModelIndex& parent, int first) {
            if (!parent.isValid() && first == 0)
                later();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_daiDing && watched == m_view && event->type() == QEvent::Show) {
            m_daiDing = false;
            lieKuanLiJi(m_view);
        }
        return false;
    }

private:
    QTableView* m_view;
    QPointer<QAbstractItemModel> m_model;
    bool m_daiDing = false;
    bool m_paiDui = false;
};

} // namespace

void Glo_LieKuanShiPei(QTableView* view)
{
    if (view)
        LieKuan::of(view)->shiPei();
}

void Glo_LieKuanGenSui(QTableView* view)
{
    if (!view)
        return;
    LieKuan* lieKuan = LieKuan::of(view);
    lieKuan->genSui();
    lieKuan->shiPei();
}

void Glo_LieKuanRongNa(QTableView* view, const QList<int>& columns)
{
    if (!view || !view->model())
        return;
    for (int c : columns) {
        if (c < 0 || c >= view->model()->columnCount() || view->isColumnHidden(c))
            continue;
        const int set = view->columnWidth(c);
        view->resizeColumnToContents(c);
        if (view->columnWidth(c) < set)
            view->setColumnWidth(c, set);
    }
}

QSqlRecord Glo_DangQianJiLu(QAbstractItemView* view)
{
    if (!view)
        return QSqlRecord();
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    const QModelIndex current = view->currentIndex();
    if (!model || model->rowCount() < 1 || !current.isValid() || current.row() < 0 || current.column() < 0)
        return QSqlRecord();
    return model->record(current.row());
}

int Glo_DingWeiHang(QTableView* view, const QString& fieldName, const int& key, const bool& select)
{
    if (!view)
        return -1;
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model || model->rowCount() < 1)
        return -1;
    const int column = model->record().indexOf(fieldName);
    if (column < 0)
        return -1;
    while (model->canFetchMore())
        model->fetchMore();

    for (int row = 0; row < model->rowCount(); ++row) {
        bool ok = false;
        const int value = model->data(model->index(row, column)).toInt(&ok);
        if (ok && value == key) {
            if (select)
                view->selectRow(row);
            return row;
        }
    }
    return -1;
}

namespace {

template <typename Match>
bool dingWeiJiLu(QSqlQuery* query, int column, Match matches)
{
    // A forward-only query could neither start over nor go back afterwards.
    if (!query || !query->isSelect() || !query->isActive() || query->isForwardOnly())
        return false;
    if (column < 0 || column >= query->record().count())
        return false;

    const int before = query->at();
    query->seek(QSql::BeforeFirstRow);
    while (query->next()) {
        if (matches(query->value(column)))
            return true;
    }

    if (before == QSql::AfterLastRow) {
        if (query->last())
            query->next();
    } else {
        query->seek(before); // also sets "before the first row" for -1
    }
    return false;
}

} // namespace

bool Glo_DingWeiJiLu(QSqlQuery* query, const int& column, const QString& value)
{
    return dingWeiJiLu(query, column, [&value](const QVariant& v) { return v.toString().trimmed() == value; });
}

bool Glo_DingWeiJiLu(QSqlQuery* query, const int& column, const int& value)
{
    return dingWeiJiLu(query, column, [value](const QVariant& v) {
        bool ok = false;
        return v.toInt(&ok) == value && ok;
    });
}
