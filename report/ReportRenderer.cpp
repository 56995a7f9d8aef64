#include "ReportRenderer.h"

#include "ReportData.h"
#include "ReportFonts.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>

namespace report {

namespace {

constexpr qreal U = Renderer::UnitsPerMm;
constexpr qreal Eps = 0.5;       // half a hundredth of a millimetre
constexpr int MaxPages = 5000;   // a template that would need more is broken
constexpr int LongText = 2000;   // characters

QString tr(const char* text)
{
    return QCoreApplication::translate("report::Renderer", text);
}

// Faces tried after the template's own, so text prints on Windows and Linux
// workstations alike: Latin letters and digits from a Latin face (the CJK
// faces' Latin glyphs lose their text in Qt's PDF output), Chinese after.
const QStringList& fallbackFamilies()
{
    static const QStringList families{QStringLiteral("Arial"),           QStringLiteral("Liberation Sans"),
                                      QStringLiteral("DejaVu Sans"),     QStringLiteral("SimSun"),
                                      QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Droid Sans Fallback")};
    return families;
}

QFont itemFont(const Item& item)
{
    QFont font;
    font.setFamilies(textFamilies(item.fontFamilies + fallbackFamilies()));
    font.setPixelSize(qMax(1, qRound(item.fontSize * 25.4 / 72.0 * U)));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Lays the text out in a box of the given width; returns the text's height.
qreal layoutText(const Item& item, const QString& text, qreal width, QTextLayout* layout)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout->setText(t);
    layout->setFont(itemFont(item));
    QTextOption option;
    option.setWrapMode(item.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(item.align & Qt::AlignHorizontal_Mask);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return y;
}

QImage pictureOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QImage:
        return value.value<QImage>();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().toImage();
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
    }
    default:
        return QImage();
    }
}

QPageLayout pageLayout(const QSizeF& mm)
{
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

void setClip(QPainter* painter, const QRectF& rect)
{
    painter->setClipRect(rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

} // namespace

Renderer::Renderer(const Template& tpl, const DataManager& data, bool designMode)
    : m_template(tpl)
    , m_data(data)
    , m_designMode(designMode)
{
}

QString Renderer::formatValue(const QVariant& value, const QString& format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QByteArray:
    case QMetaType::QImage:
    case QMetaType::QPixmap:
        return QString();
    case QMetaType::Bool: {
        const int bar = format.indexOf(QLatin1Char('|'));
        if (bar >= 0)
            return value.toBool() ? format.left(bar) : format.mid(bar + 1);
        return value.toBool() ? tr("是") : tr("否");
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd HH:mm") : format);
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("yyyy-MM-dd") : format);
    case QMetaType::QTime:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("HH:mm") : format);
    default:
        break;
    }
    bool number = false;
    const double d = value.toDouble(&number);
    if (number && isNumberFormat(format)) {
        // One conversion, checked by isNumberFormat: integers go as long long.
        QString f = format;
        int end = 0;
        while (f.at(end) != QLatin1Char('%') || f.at(end + 1) == QLatin1Char('%'))
            end += f.at(end) == QLatin1Char('%') ? 2 : 1;
        while (!QStringLiteral("dfeEgG").contains(f.at(end)))
            ++end;
        if (f.at(end) == QLatin1Char('d')) {
            f.insert(end, QStringLiteral("ll"));
            return QString::asprintf(f.toUtf8().constData(), static_cast<long long>(qRound64(d)));
        }
        return QString::asprintf(f.toUtf8().constData(), d);
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(d, 'g', 12);
    return value.toString();
}

bool Renderer::validate(QString* error) const
{
    for (const Page& page : m_template.pages) {
        for (const Band& band : page.bands) {
            if (!band.model.isEmpty() && !m_data.hasModel(band.model)) {
                if (error)
                    *error = tr("模板使用的数据 %1 没有提供").arg(band.model);
                return false;
            }
        }
    }
    for (const QString& ref : m_template.fieldReferences()) {
        const int dot = ref.indexOf(QLatin1Char('.'));
        const QString model = ref.left(dot);
        if (!m_data.hasModel(model)) {
            if (error)
                *error = tr("模板使用的数据 %1 没有提供").arg(model);
            return false;
        }
        if (!m_data.hasField(model, ref.mid(dot + 1))) {
            if (error)
                *error = tr("模板使用的字段 [%1] 不存在").arg(ref);
            return false;
        }
    }
    return true;
}

QString Renderer::itemText(const Item& item, const QString& bandModel, int row, int page, int pages) const
{
    QString text;
    for (const Segment& s : item.segments) {
        switch (s.kind) {
        case Segment::Literal:
            text += s.text;
            break;
        case Segment::PageNumber:
            text += QString::number(page);
            break;
        case Segment::PageCount:
            text += QString::number(pages);
            break;
        case Segment::RowNumber:
            text += QString::number(row + 1);
            break;
        case Segment::Computed:
            text += computed(s, bandModel, row, page, nullptr);
            break;
        case Segment::Field: {
            QVariant value = m_data.value(s.model, s.model == bandModel ? row : 0, s.field);
            // A text blob comes as bytes in the database's character set.
            if (value.typeId() == QMetaType::QByteArray)
                value = m_data.bytesAsText(value.toByteArray());
            // A field without a format reads as the program says, where it says.
            QString v = s.format.isEmpty() ? m_data.fieldText(s.model, s.field, value) : QString();
            if (v.isNull())
                v = formatValue(value, s.format);
            text += (v.isEmpty() && m_designMode) ? QLatin1Char('[') + s.field + QLatin1Char(']') : v;
            break;
        }
        }
    }
    // The designer shows the template as it is written.
    return m_designMode ? text : m_data.shownText(text);
}

QString Renderer::computed(const Segment& s, const QString& bandModel, int row, int page, QString* error) const
{
    ExpressionScope scope;
    scope.value = [this](const QString& model, int r, const QString& field) {
        const QVariant value = m_data.value(model, r, field);
        return value.typeId() == QMetaType::QByteArray ? QVariant(m_data.bytesAsText(value.toByteArray())) : value;
    };
    scope.rowCount = [this](const QString& model) { return m_data.rowCount(model); };
    if (page >= 1 && page <= m_pageRows.size()) {
        scope.pageRows = [this, page](const QString& model) { return m_pageRows.at(page - 1).value(model); };
        scope.carriedRows = [this, page](const QString& model) {
            QList<int> rows;
            for (int p = 0; p < page - 1; ++p)
                rows += m_pageRows.at(p).value(model);
            return rows;
        };
    }
    scope.bandModel = bandModel;
    scope.row = row;
    QString ignored;
    const QVariant value = evaluate(*s.expression, scope, error ? error : &ignored);
    return formatValue(value, s.format);
}

bool Renderer::checkExpressions(QString* error) const
{
    for (const Page& page : m_template.pages) {
        for (const Band& band : page.bands) {
            const int rows = band.kind == Band::Data ? m_data.rowCount(band.model) : 1;
            for (const Item& item : band.items) {
                for (const Segment& s : item.segments) {
                    if (s.kind != Segment::Computed)
                        continue;
                    for (int r = 0; r < rows; ++r) {
                        QString message;
                        computed(s, band.model, r, 0, &message);
                        if (!message.isEmpty()) {
                            if (error) {
                                *error = band.kind == Band::Data
                                             ? tr("[=%1] 在 %2 第 %3 行: %4").arg(s.text, band.model).arg(r + 1).arg(message)
                                             : tr("[=%1]: %2").arg(s.text, message);
                            }
                            return false;
                        }
                    }
                }
            }
        }
    }
    return true;
}

Renderer::Geometry Renderer::measure(const Band& band, int row, bool keepLayouts) const
{
    Geometry g;
    const int n = band.items.size();
    g.rects.resize(n);
    g.lines.resize(n);
    g.stretched.fill(false, n);
    g.layouts.resize(n);
    QVector<qreal> growth(n, 0);
    QVector<qreal> shift(n, 0);
    QVector<qreal> textHeight(n, 0);
    QVector<int> order(n);
    for (int i = 0; i < n; ++i) {
        const QRectF& r = band.items.at(i).rect;
        g.rects[i] = QRectF(r.x() * U, r.y() * U, r.width() * U, r.height() * U);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return g.rects.at(a).top() < g.rects.at(b).top(); });

    qreal extra = 0;
    for (int k = 0; k < n;) {
        // The items starting at one height; those of one height too form a row.
        int end = k;
        while (end < n && g.rects.at(order.at(end)).top() < g.rects.at(order.at(k)).top() + Eps)
            ++end;
        qreal pushed = 0;
        for (int j = 0; j < k; ++j) {
            const int above = order.at(j);
            if (g.rects.at(above).bottom() <= g.rects.at(order.at(k)).top() + Eps)
                pushed = qMax(pushed, shift.at(above) + growth.at(above));
        }
        for (int m = k; m < end; ++m) {
            const int i = order.at(m);
            const Item& item = band.items.at(i);
            shift[i] = pushed;
            if (item.kind != Item::Text || !item.autoHeight)
                continue;
            const qreal pad = item.padding * U;
            auto layout = std::make_shared<QTextLayout>();
            textHeight[i] = layoutText(item, itemText(item, band.model, row, 99, 99), g.rects.at(i).width() - 2 * pad,
                                       layout.get());
            growth[i] = qMax<qreal>(0, textHeight.at(i) + 2 * pad - g.rects.at(i).height());
            for (int l = 0; l < layout->lineCount(); ++l) {
                const QTextLine line = layout->lineAt(l);
                g.lines[i].append({line.y(), line.y() + line.height()});
            }
            bool pageDependent = false;
            for (const Segment& s : item.segments)
                pageDependent = pageDependent || s.kind == Segment::PageNumber || s.kind == Segment::PageCount
                                || (s.kind == Segment::Computed && s.expression->usesPage());
            // Long texts are kept at once: they are the ones split over pages.
            if (!pageDependent && (keepLayouts || layout->text().size() > LongText))
                g.layouts[i] = layout;
            else
                g.allKept = false;
        }
        for (int m = k; m < end; ++m) {
            const int i = order.at(m);
            qreal rowGrowth = growth.at(i);
            for (int o = k; o < end; ++o) {
                if (qAbs(g.rects.at(order.at(o)).height() - g.rects.at(i).height()) < Eps)
                    rowGrowth = qMax(rowGrowth, growth.at(order.at(o)));
            }
            if (rowGrowth > growth.at(i) + Eps) {
                growth[i] = rowGrowth;
                g.stretched[i] = true;
            }
        }
        for (int m = k; m < end; ++m) {
            const int i = order.at(m);
            const Item& item = band.items.at(i);
            extra = qMax(extra, shift.at(i) + growth.at(i));
            if (g.lines.at(i).isEmpty())
                continue;
            // Lines in band coordinates, where paintItem draws them.
            const qreal pad = item.padding * U;
            const qreal inner = g.rects.at(i).height() + growth.at(i) - 2 * pad;
            qreal dy = 0;
            if (item.align & Qt::AlignVCenter)
                dy = (inner - textHeight.at(i)) / 2;
            else if (item.align & Qt::AlignBottom)
                dy = inner - textHeight.at(i);
            const qreal top = g.rects.at(i).top() + shift.at(i) + pad + dy;
            for (TextLine& line : g.lines[i]) {
                line.top += top;
                line.bottom += top;
            }
        }
        k = end;
    }
    for (int i = 0; i < n; ++i)
        g.rects[i] = g.rects.at(i).translated(0, shift[i]).adjusted(0, 0, 0, growth[i]);
    g.height = band.height * U + extra;
    return g;
}

qreal Renderer::cutAt(const Geometry& g, qreal sliceTop, qreal cut) const
{
    // Moves the cut up until no text line and no other item straddles it; a
    // cell grown with its row is cut with the text beside it.
    for (int round = 0; round < 20; ++round) {
        qreal moved = cut;
        for (int i = 0; i < g.rects.size(); ++i) {
            const QRectF& r = g.rects.at(i);
            if (!(r.top() < moved - Eps && r.bottom() > moved + Eps))
                continue;
            if (!g.lines.at(i).isEmpty()) {
                const QVector<TextLine>& lines = g.lines.at(i);
                // The first line ending below the cut.
                auto it = std::upper_bound(lines.cbegin(), lines.cend(), moved + Eps,
                                           [](qreal y, const TextLine& line) { return y < line.bottom; });
                if (it != lines.cend() && it->top < moved - Eps)
                    moved = it->top;
            } else if (!g.stretched.at(i) && r.top() > sliceTop + Eps) {
                moved = r.top();
            }
        }
        if (qAbs(moved - cut) < Eps)
            break;
        cut = moved;
    }
    return cut;
}

bool Renderer::layout(QString* error)
{
    m_pages.clear();
    m_pageRows.clear();
    if (!validate(error) || !checkExpressions(error))
        return false;

    for (int s = 0; s < m_template.pages.size(); ++s) {
        const Page& page = m_template.pages.at(s);
        const qreal top = page.margins.top() * U;
        const qreal bottom = (page.size.height() - page.margins.bottom()) * U;
        int headerBand = -1, footerBand = -1;
        for (int b = 0; b < page.bands.size(); ++b) {
            if (page.bands.at(b).kind == Band::PageHeader)
                headerBand = b;
            if (page.bands.at(b).kind == Band::PageFooter)
                footerBand = b;
        }
        const Geometry header = headerBand >= 0 ? measure(page.bands.at(headerBand), 0) : Geometry();
        const Geometry footer = footerBand >= 0 ? measure(page.bands.at(footerBand), 0) : Geometry();
        const qreal bodyBottom = bottom - footer.height;

        qreal y = top;
        qreal contentTop = top;   // below the page header and a repeated data header
        int repeatBand = -1;      // data header repeated on each page of its list
        Geometry repeat;

        auto place = [&](int band, int row, const Geometry& g, qreal sliceTop, qreal sliceBottom) {
            Placement p;
            p.band = band;
            p.row = row;
            p.top = y;
            p.sliceTop = sliceTop;
            p.sliceBottom = sliceBottom;
            p.whole = sliceTop <= Eps && sliceBottom >= g.height - Eps;
            p.geometry = std::make_shared<const Geometry>(g);
            m_pages.last().placements.append(p);
            y += sliceBottom - sliceTop;
        };
        auto freshTop = [&] { return top + header.height + (repeatBand >= 0 ? repeat.height : 0); };
        auto startPage = [&]() -> bool {
            if (m_pages.size() >= MaxPages) {
                if (error)
                    *error = tr("报表超过 %1 页,请检查模板").arg(MaxPages);
                return false;
            }
            if (bodyBottom - freshTop() < 1 * U) {
                if (error)
                    *error = tr("页眉、页脚和表头太高,页面没有放内容的地方");
                return false;
            }
            m_pages.append(PageOut{s, {}});
            y = top;
            if (headerBand >= 0)
                place(headerBand, 0, header, 0, header.height);
            if (repeatBand >= 0)
                place(repeatBand, 0, repeat, 0, repeat.height);
            contentTop = y;
            return true;
        };
        auto finishPage = [&] {
            if (footerBand >= 0) {
                y = bodyBottom;
                place(footerBand, 0, footer, 0, footer.height);
            }
        };
        auto newPage = [&]() -> bool {
            finishPage();
            return startPage();
        };
        auto put = [&](int band, int row, const Geometry& g) -> bool {
            if (y + g.height <= bodyBottom + Eps) {
                place(band, row, g, 0, g.height);
                return true;
            }
            // Whole on the next page when it fits there; split otherwise.
            if (y > contentTop + Eps && g.height <= bodyBottom - freshTop() + Eps) {
                if (!newPage())
                    return false;
                place(band, row, g, 0, g.height);
                return true;
            }
            // Painted in slices: its long texts are laid out once for all of them.
            const Geometry kept = g.allKept ? g : measure(page.bands.at(band), row, true);
            qreal sliceTop = 0;
            while (sliceTop < g.height - Eps) {
                const qreal room = bodyBottom - y;
                if (sliceTop + room >= g.height - Eps) {
                    place(band, row, kept, sliceTop, g.height);
                    break;
                }
                qreal cut = cutAt(kept, sliceTop, sliceTop + room);
                if (cut <= sliceTop + Eps) {
                    if (y > contentTop + Eps) {
                        if (!newPage())
                            return false;
                        continue;
                    }
                    cut = sliceTop + room;
                }
                place(band, row, kept, sliceTop, cut);
                sliceTop = cut;
                if (!newPage())
                    return false;
            }
            return true;
        };

        if (!startPage())
            return false;
        for (int b = 0; b < page.bands.size(); ++b) {
            const Band& band = page.bands.at(b);
            switch (band.kind) {
            case Band::PageHeader:
            case Band::PageFooter:
                break;
            case Band::Title:
            case Band::Summary:
                if (!put(b, 0, measure(band, 0)))
                    return false;
                break;
            case Band::DataHeader: {
                const Geometry g = measure(band, 0);
                const Band& data = page.bands.at(b + 1);
                // Not alone at the foot of a page: with the first line or not at all.
                qreal first = 0;
                if (m_data.rowCount(data.model) > 0)
                    first = measure(data, 0).height;
                if (y > contentTop + Eps && y + g.height + first > bodyBottom + Eps && !newPage())
                    return false;
                if (!put(b, 0, g))
                    return false;
                repeatBand = b;
                repeat = g;
                break;
            }
            case Band::Data: {
                const int rows = m_data.rowCount(band.model);
                for (int r = 0; r < rows; ++r) {
                    if (!put(b, r, measure(band, r)))
                        return false;
                }
                repeatBand = -1;
                break;
            }
            }
        }
        finishPage();
    }
    for (const PageOut& out : std::as_const(m_pages)) {
        QHash<QString, QList<int>> rows;
        for (const Placement& p : out.placements) {
            const Band& band = m_template.pages.at(out.section).bands.at(p.band);
            if (band.kind == Band::Data && p.sliceTop <= Eps)
                rows[band.model].append(p.row);
        }
        m_pageRows.append(rows);
    }
    return true;
}

QSizeF Renderer::pageSizeMm(int page) const
{
    if (page < 0 || page >= m_pages.size())
        return QSizeF();
    return m_template.pages.at(m_pages.at(page).section).size;
}

void Renderer::paintItem(QPainter* painter, const Item& item, const QRectF& rect, const QString& bandModel, int row,
                         int page, qreal from, qreal to, const QTextLayout* laidOut) const
{
    if (item.kind == Item::Image) {
        const QImage image = pictureOf(m_data.value(item.model, item.model == bandModel ? row : 0, item.field));
        if (!image.isNull()) {
            QSizeF size = image.size();
            size.scale(rect.size(), Qt::KeepAspectRatio);
            const QRectF target(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
            painter->drawImage(target, image);
        } else if (m_designMode) {
            painter->save();
            painter->setPen(QPen(Qt::gray, 0.2 * U, Qt::DashLine));
            painter->drawRect(rect);
            QTextLayout layout;
            Item label = item;
            label.wrap = true;
            label.align = Qt::AlignHCenter;
            label.fontSize = 7;
            layoutText(label, QLatin1Char('[') + item.field + QLatin1Char(']'), rect.width(), &layout);
            layout.draw(painter, rect.topLeft());
            painter->restore();
        }
    } else {
        const qreal pad = item.padding * U;
        const QRectF inner = rect.adjusted(pad, pad, -pad, -pad);
        QTextLayout own;
        const QTextLayout& layout = laidOut ? *laidOut : own;
        qreal h = 0;
        if (laidOut)
            h = layout.lineCount() > 0 ? layout.lineAt(layout.lineCount() - 1).rect().bottom() : 0;
        else
            h = layoutText(item, itemText(item, bandModel, row, page + 1, m_pages.size()), inner.width(), &own);
        qreal dy = 0;
        if (item.align & Qt::AlignVCenter)
            dy = (inner.height() - h) / 2;
        else if (item.align & Qt::AlignBottom)
            dy = inner.height() - h;
        painter->save();
        if (!item.autoHeight)
            setClip(painter, rect);
        painter->setPen(Qt::black);
        const QPointF origin(inner.left(), inner.top() + dy);
        for (int l = 0; l < layout.lineCount(); ++l) {
            const QTextLine line = layout.lineAt(l);
            const qreal top = origin.y() + line.y();
            if (top >= from - Eps && top < to - Eps)
                line.draw(painter, origin);
        }
        painter->restore();
    }
    if (item.border) {
        painter->save();
        painter->setPen(QPen(Qt::black, item.borderWidth * U));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect);
        painter->restore();
    }
}

void Renderer::paintPage(QPainter* painter, int page) const
{
    if (page < 0 || page >= m_pages.size())
        return;
    const PageOut& out = m_pages.at(page);
    const Page& tp = m_template.pages.at(out.section);
    const qreal left = tp.margins.left() * U;
    for (const Placement& p : out.placements) {
        const Band& band = tp.bands.at(p.band);
        painter->save();
        if (!p.whole)
            setClip(painter, QRectF(0, p.top, tp.size.width() * U, p.sliceBottom - p.sliceTop));
        painter->translate(left, p.top - p.sliceTop);
        for (int i = 0; i < band.items.size(); ++i) {
            const QRectF& r = p.geometry->rects.at(i);
            if (!p.whole && (r.bottom() <= p.sliceTop + Eps || r.top() >= p.sliceBottom - Eps))
                continue;
            paintItem(painter, band.items.at(i), r, band.model, p.row, page, p.whole ? -1e9 : p.sliceTop,
                      p.whole ? 1e9 : p.sliceBottom, p.geometry->layouts.value(i).get());
        }
        painter->restore();
    }
}

bool Renderer::applyLayout(QPagedPaintDevice* device, int page, QTransform* fit, QString* error) const
{
    const QSizeF mm = pageSizeMm(page);
    const QPageLayout wanted = pageLayout(mm);
    *fit = QTransform();
    auto* printer = dynamic_cast<QPrinter*>(device);
    if (!printer || printer->outputFormat() != QPrinter::NativeFormat) {
        if (printer)
            printer->setFullPage(true);
        device->setPageLayout(wanted);
        return true;
    }
    // A real printer: ask for the paper and orientation, then take what it
    // says, its unprintable edges included.
    printer->setFullPage(true);
    bool takes = true;
    const QPrinterInfo info(*printer);
    if (!info.isNull()) {
        // Its named sizes, or within its limits when it takes any size.
        const QSizeF portrait = wanted.pageSize().size(QPageSize::Millimeter);
        auto same = [](const QSizeF& a, const QSizeF& b) {
            return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
        };
        takes = false;
        for (const QPageSize& size : info.supportedPageSizes())
            takes = takes || same(size.size(QPageSize::Millimeter), portrait);
        if (!takes && info.supportsCustomPageSizes()) {
            const QSizeF least = info.minimumPhysicalPageSize().size(QPageSize::Millimeter);
            const QSizeF most = info.maximumPhysicalPageSize().size(QPageSize::Millimeter);
            takes = (most.isEmpty() || (portrait.width() <= most.width() + 1 && portrait.height() <= most.height() + 1))
                    && portrait.width() + 1 >= least.width() && portrait.height() + 1 >= least.height();
        }
    }
    const bool sized = takes && printer->setPageSize(wanted.pageSize());
    printer->setPageOrientation(wanted.orientation());
    const QPageLayout got = printer->pageLayout();
    const QSizeF full = got.fullRect(QPageLayout::Millimeter).size();
    if (!sized || qAbs(full.width() - mm.width()) > 1 || qAbs(full.height() - mm.height()) > 1) {
        if (error)
            *error = tr("打印机 %1 不能用模板的纸张(%2 × %3 毫米%4),请换一台打印机或修改模板的纸张")
                         .arg(printer->printerName())
                         .arg(mm.width())
                         .arg(mm.height())
                         .arg(mm.width() > mm.height() ? tr(",横向") : QString());
        return false;
    }
    QPageLayout margins = got;
    margins.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = margins.minimumMargins();
    printer->setPageMargins(minimum, QPageLayout::Millimeter);
    // Where the template's margins are narrower than the printer's, its
    // content is shrunk into the printable area rather than cut off.
    const QMarginsF own = m_template.pages.at(m_pages.at(page).section).margins;
    const QRectF content = QRectF(QPointF(0, 0), mm).marginsRemoved(own);
    const QRectF printable = QRectF(QPointF(0, 0), mm).marginsRemoved(minimum);
    if (!printable.contains(content) && printable.isValid()) {
        const qreal scale =
            qMin<qreal>(1, qMin(printable.width() / content.width(), printable.height() / content.height()));
        QRectF target(0, 0, content.width() * scale, content.height() * scale);
        target.moveLeft(qBound(printable.left(), content.left(), printable.right() - target.width()));
        target.moveTop(qBound(printable.top(), content.top(), printable.bottom() - target.height()));
        *fit = QTransform(scale, 0, 0, scale, (target.left() - content.left() * scale) * U,
                          (target.top() - content.top() * scale) * U);
    }
    return true;
}

bool Renderer::print(QPagedPaintDevice* device, QString* error) const
{
    if (m_pages.isEmpty()) {
        if (error)
            *error = tr("报表没有页面");
        return false;
    }
    QTransform fit;
    if (!applyLayout(device, 0, &fit, error))
        return false;
    QPainter painter;
    if (!painter.begin(device)) {
        if (error)
            *error = tr("无法开始打印");
        return false;
    }
    for (int i = 0; i < m_pages.size(); ++i) {
        if (i > 0) {
            if (pageSizeMm(i) != pageSizeMm(i - 1) && !applyLayout(device, i, &fit, error)) {
                painter.end();
                return false;
            }
            if (!device->newPage()) {
                if (error)
                    *error = tr("无法开始新的一页");
                painter.end();
                return false;
            }
        }
        painter.save();
        painter.scale(device->logicalDpiX() / (25.4 * U), device->logicalDpiY() / (25.4 * U));
        painter.setTransform(fit, true);
        paintPage(&painter, i);
        painter.restore();
    }
    if (!painter.end()) {
        if (error)
            *error = tr("打印没有完成");
        return false;
    }
    return true;
}

QImage Renderer::pageImage(int page, qreal dpi) const
{
    const QSizeF mm = pageSizeMm(page);
    if (mm.isEmpty())
        return QImage();
    QImage image(qCeil(mm.width() / 25.4 * dpi), qCeil(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(dpi / (25.4 * U), dpi / (25.4 * U));
    paintPage(&painter, page);
    return image;
}

} // namespace report
