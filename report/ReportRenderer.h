#pragma once

#include "ReportTemplate.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextLayout;
class QTransform;

namespace report {

class DataManager;

// Lays a template out over its data into pages and paints them. Layout works
// in hundredths of a millimetre, whatever the device, so the preview, the PDF
// and the printer break pages alike.
class Renderer
{
public:
    static constexpr qreal UnitsPerMm = 100;

    // designMode: empty fields show their names and empty pictures a frame,
    // so a template can be judged without data.
    Renderer(const Template& tpl, const DataManager& data, bool designMode = false);

    // Checks that every field the template reads exists, then paginates.
    bool layout(QString* error);

    int pageCount() const { return m_pages.size(); }
    QSizeF pageSizeMm(int page) const;
    // Paints one page with the painter in hundredths of a millimetre from the
    // paper's top-left corner.
    void paintPage(QPainter* painter, int page) const;
    // Every page onto a printer or a PDF writer, each page sized as its
    // template page. False with a message when painting cannot start.
    bool print(QPagedPaintDevice* device, QString* error) const;
    QImage pageImage(int page, qreal dpi) const;

    // A field value as a template prints it: "%0.2f" and the like for
    // numbers, date/time patterns for dates, "yes|no" words for flags.
    static QString formatValue(const QVariant& value, const QString& format);

private:
    struct TextLine
    {
        qreal top;
        qreal bottom;
    };
    // A band laid out for one row: item boxes after auto-height growth, the
    // cells of a row grown to its tallest cell.
    struct Geometry
    {
        qreal height = 0;
        QVector<QRectF> rects;
        QVector<QVector<TextLine>> lines; // per item, band coordinates
        QVector<bool> stretched;          // grown with its row: may be cut anywhere
        // Growing texts laid out once, for bands painted in several slices.
        QVector<std::shared_ptr<QTextLayout>> layouts;
        bool allKept = true; // every growing text's layout is kept
    };
    struct Placement
    {
        int band = 0;
        int row = 0;
        qreal top = 0;        // page coordinates of the slice's top
        qreal sliceTop = 0;   // the part of the band shown, band coordinates
        qreal sliceBottom = 0;
        bool whole = true;
        std::shared_ptr<const Geometry> geometry;
    };
    struct PageOut
    {
        int section = 0;
        QList<Placement> placements;
    };

    bool validate(QString* error) const;
    // Sets the device's paper for a page. A printer is asked for it and
    // refuses with a message when it cannot take it; fit then maps the page
    // into its printable area.
    bool applyLayout(QPagedPaintDevice* device, int page, QTransform* fit, QString* error) const;
    // Computes every expression once for each row it is printed with.
    bool checkExpressions(QString* error) const;
    QString computed(const Segment& s, const QString& bandModel, int row, int page, QString* error) const;
    Geometry measure(const Band& band, int row, bool keepLayouts = false) const;
    qreal cutAt(const Geometry& g, qreal sliceTop, qreal cut) const;
    QString itemText(const Item& item, const QString& bandModel, int row, int page, int pages) const;
    // Of a text cut across pages only the lines whose top lies in [from, to)
    // (band coordinates) are drawn, so each line prints once.
    void paintItem(QPainter* painter, const Item& item, const QRectF& rect, const QString& bandModel, int row,
                   int page, qreal from, qreal to, const QTextLayout* laidOut) const;

    const Template& m_template;
    const DataManager& m_data;
    bool m_designMode;
    QList<PageOut> m_pages;
    // Per page: the rows of each data model that start on it.
    QVector<QHash<QString, QList<int>>> m_pageRows;
};

} // namespace report
