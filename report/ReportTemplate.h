#pragma once

#include "ReportExpression.h"

#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// The report template: our own XML (".lrxml"), parsed into plain values.
//
//   <report version="2" name="..." category="...">
//     <page width="210" height="297" margin-left="10" ... font-size="10">
//       <band kind="title|page-header|data-header|data|page-footer" model="f_b" height="8">
//         <text x="0" y="0" width="50" height="5" align="left|center|right"
//               valign="top|middle|bottom" bold="true" wrap="true" auto-height="true"
//               border="true">姓名: [f_b.姓名]  [f_b.收费日期|yyyy-MM-dd]  [f_c.单价|%0.2f]</text>
//         <image x="0" y="0" width="20" height="20" field="f_a.微信支付二维码图片"/>
//       </band>
//     </page>
//   </report>
//
// Lengths are millimetres, font sizes points. In a text, [model.field|format]
// is a field of a registered model (a data band's own model at its current
// row, any other model at its first row), [#page] and [#pages] the page
// numbers, [#row] the data band's row number, [=expression|format] a value
// computed from fields (see ReportExpression.h), and "[[" a literal "[". A template holds nothing but layout and
// field names: no scripts, file names, URLs or entities are accepted.
// docs/report-format.md describes the format.
namespace report {

// One piece of a text item.
struct Segment
{
    enum Kind { Literal, Field, PageNumber, PageCount, RowNumber, Computed };
    Kind kind = Literal;
    QString text;   // literal text; the source of an expression
    QString model;  // field reference
    QString field;
    QString format; // printf number format, date/time format or "yes|no" words
    ExpressionPtr expression;
};

struct Item
{
    enum Kind { Text, Image };
    Kind kind = Text;
    QRectF rect;    // mm, relative to the band's top-left corner
    QList<Segment> segments;
    QString model;  // image: the byte field that holds the picture
    QString field;
    QStringList fontFamilies;
    qreal fontSize = 10;
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
    // Grows with its text and pushes what lies below; the cells beside it
    // (same top, same height) grow with it.
    bool autoHeight = false;
    bool border = false;
    qreal borderWidth = 0.2;
    qreal padding = 0;
};

struct Band
{
    // A summary prints once where it stands, like a title; after a data
    // band it holds the list's totals.
    enum Kind { Title, PageHeader, DataHeader, Data, PageFooter, Summary };
    Kind kind = Title;
    QString model; // data and data-header bands
    qreal height = 0;
    QList<Item> items;
};

struct Page
{
    QSizeF size;     // mm
    QMarginsF margins;
    QList<Band> bands;
};

struct Template
{
    // The format's version this program writes; a template without one is
    // of version 1 and read as such.
    static constexpr int CurrentVersion = 2;

    int version = CurrentVersion;
    QString name;
    QString category;
    QList<Page> pages;

    // Every field the template reads, as "model.field".
    QStringList fieldReferences() const;
};

// Where a designer saves a template back to (the template store): false with
// the reason when the bytes were not stored.
using TemplateStore = std::function<bool(const QByteArray& bytes, QString* error)>;

// Parses template bytes; false with a message on anything that is not a
// well-formed template of this format.
bool parseTemplate(const QByteArray& bytes, Template* out, QString* error);

// A template file's XML as text: decoded by its byte-order mark or by the
// encoding its XML declaration names (GB18030, GBK, ...), else as UTF-8.
// False with a message when that encoding is unknown or the bytes are not
// valid in it.
bool decodeTemplateText(const QByteArray& bytes, QString* text, QString* error);
// The text back to bytes in the encoding its declaration names (UTF-8 without
// one); false with a message naming a character that encoding cannot hold.
bool encodeTemplateText(const QString& text, QByteArray* bytes, QString* error);

// The template as XML of the current version; parsing it gives the same
// template back.
QByteArray writeTemplate(const Template& tpl);

// A text item's content as the template writes it, and back; false with a
// message when the text does not parse.
QString itemTextSource(const QList<Segment>& segments);
bool parseItemText(const QString& text, QList<Segment>* out, QString* error);

// True when a printf number format holds exactly one conversion of a number
// (%d, %f, %e, %g with flags, width and precision) and no other "%" but "%%".
bool isNumberFormat(const QString& format);

} // namespace report
