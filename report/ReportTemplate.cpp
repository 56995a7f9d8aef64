#include "ReportTemplate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace report {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("report::Template", text);
}

// Bounds that keep a template from asking for absurd pages or fonts.
constexpr qreal MaxPageMm = 2000;
// More items than any form needs; keeps a broken template from stalling the
// designer and the layout.
constexpr int MaxItems = 3000;
constexpr qreal MinBandMm = 0.5;
constexpr qreal MaxFontPt = 200;

class Parser
{
public:
    explicit Parser(const QByteArray& bytes)
        : m_xml(bytes)
    {
    }

    bool parse(Template* out, QString* error)
    {
        bool ok = readDocument(out);
        if (ok && m_xml.hasError())
            ok = fail(m_xml.errorString());
        if (!ok && error)
            *error = m_error.isEmpty() ? m_xml.errorString() : m_error;
        return ok;
    }

private:
    bool fail(const QString& text)
    {
        if (m_error.isEmpty())
            m_error = tr("第 %1 行: %2").arg(m_xml.lineNumber()).arg(text);
        return false;
    }

    // Moves to the next start element of the current element, refusing
    // document type declarations (and with them any entity definitions).
    bool nextChild(bool* found)
    {
        *found = false;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                return fail(tr("模板不能含有文档类型声明"));
            case QXmlStreamReader::EntityReference:
                return fail(tr("模板不能引用实体"));
            case QXmlStreamReader::StartElement:
                *found = true;
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
                return true;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    return fail(tr("此处不能有文字"));
                break;
            case QXmlStreamReader::Invalid:
                return fail(m_xml.errorString());
            default:
                break;
            }
        }
        return !m_xml.hasError() || fail(m_xml.errorString());
    }

    bool checkAttributes(const QSet<QString>& allowed)
    {
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            if (!allowed.contains(a.name().toString()))
                return fail(tr("<%1> 不认识属性 %2").arg(m_xml.name().toString(), a.name().toString()));
        }
        return true;
    }

    QString attr(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    bool number(const char* name, qreal fallback, qreal min, qreal max, qreal* out)
    {
        if (!has(name)) {
            *out = fallback;
            return true;
        }
        bool ok = false;
        const qreal v = attr(name).trimmed().toDouble(&ok);
        if (!ok || !(v >= min && v <= max))
            return fail(tr("属性 %1 的值 \"%2\" 不在 %3 到 %4 之间").arg(QLatin1String(name), attr(name)).arg(min).arg(max));
        *out = v;
        return true;
    }

    bool flag(const char* name, bool fallback, bool* out)
    {
        if (!has(name)) {
            *out = fallback;
            return true;
        }
        const QString v = attr(name).trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1"))
            *out = true;
        else if (v == QLatin1String("false") || v == QLatin1String("0"))
            *out = false;
        else
            return fail(tr("属性 %1 只能是 true 或 false").arg(QLatin1String(name)));
        return true;
    }

    bool readDocument(Template* out)
    {
        bool found = false;
        if (!nextChild(&found))
            return false;
        if (!found || m_xml.name() != QLatin1String("report"))
            return fail(tr("不是打印样式模板(根元素应为 <report>)"));
        if (!checkAttributes({QStringLiteral("name"), QStringLiteral("category"), QStringLiteral("version")}))
            return false;
        out->name = attr("name");
        out->category = attr("category");
        if (has("version")) {
            bool ok = false;
            m_version = attr("version").trimmed().toInt(&ok);
            if (!ok || m_version < 1)
                return fail(tr("模板格式版本 \"%1\" 无效").arg(attr("version")));
            if (m_version > Template::CurrentVersion)
                return fail(tr("模板的格式版本是 %1, 本程序只认识到版本 %2; 请升级程序后再用这个模板")
                                .arg(m_version)
                                .arg(Template::CurrentVersion));
        } else {
            m_version = 1;
        }
        out->version = m_version;
        for (;;) {
            if (!nextChild(&found))
                return false;
            if (!found)
                break;
            if (m_xml.name() != QLatin1String("page"))
                return fail(tr("<report> 里只能有 <page>"));
            Page page;
            if (!readPage(&page))
                return false;
            out->pages << page;
        }
        if (out->pages.isEmpty())
            return fail(tr("模板没有页面"));
        // Nothing may follow the root element but comments.
        if (!nextChild(&found))
            return false;
        return !found || fail(tr("根元素之后不能有其他元素"));
    }

    bool readPage(Page* page)
    {
        if (!checkAttributes({QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("margin-left"),
                              QStringLiteral("margin-top"), QStringLiteral("margin-right"),
                              QStringLiteral("margin-bottom"), QStringLiteral("font-family"),
                              QStringLiteral("font-size")}))
            return false;
        qreal w = 0, h = 0, l = 0, t = 0, r = 0, b = 0;
        if (!number("width", 210, 10, MaxPageMm, &w) || !number("height", 297, 10, MaxPageMm, &h)
            || !number("margin-left", 10, 0, MaxPageMm, &l) || !number("margin-top", 10, 0, MaxPageMm, &t)
            || !number("margin-right", 10, 0, MaxPageMm, &r) || !number("margin-bottom", 10, 0, MaxPageMm, &b))
            return false;
        if (w - l - r < 5 || h - t - b < 5)
            return fail(tr("页边距太大,页面没有可打印的地方"));
        page->size = QSizeF(w, h);
        page->margins = QMarginsF(l, t, r, b);
        Item defaults;
        if (has("font-family"))
            defaults.fontFamilies = families(attr("font-family"));
        if (!number("font-size", 10, 1, MaxFontPt, &defaults.fontSize))
            return false;

        bool found = false;
        bool sawHeader = false, sawFooter = false;
        for (;;) {
            if (!nextChild(&found))
                return false;
            if (!found)
                break;
            if (m_xml.name() != QLatin1String("band"))
                return fail(tr("<page> 里只能有 <band>"));
            Band band;
            if (!readBand(&band, defaults, page->size.width() - l - r))
                return false;
            if (band.kind == Band::PageHeader) {
                if (sawHeader)
                    return fail(tr("一个页面只能有一个页眉"));
                sawHeader = true;
            }
            if (band.kind == Band::PageFooter) {
                if (sawFooter)
                    return fail(tr("一个页面只能有一个页脚"));
                sawFooter = true;
            }
            page->bands << band;
        }
        // A data header belongs to the data band of its model that follows it.
        for (int i = 0; i < page->bands.size(); ++i) {
            const Band& band = page->bands.at(i);
            if (band.kind != Band::DataHeader)
                continue;
            if (i + 1 >= page->bands.size() || page->bands.at(i + 1).kind != Band::Data
                || page->bands.at(i + 1).model != band.model)
                return fail(tr("数据表头 %1 后面必须紧跟同一数据的数据带").arg(band.model));
        }
        return true;
    }

    static QStringList families(const QString& text)
    {
        QStringList list;
        for (const QString& f : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            list << f.trimmed();
        return list;
    }

    bool readBand(Band* band, const Item& defaults, qreal widthMm)
    {
        if (!checkAttributes({QStringLiteral("kind"), QStringLiteral("model"), QStringLiteral("height")}))
            return false;
        static const QList<QPair<QString, Band::Kind>> kinds{
            {QStringLiteral("title"), Band::Title},          {QStringLiteral("page-header"), Band::PageHeader},
            {QStringLiteral("data-header"), Band::DataHeader}, {QStringLiteral("data"), Band::Data},
            {QStringLiteral("page-footer"), Band::PageFooter}, {QStringLiteral("summary"), Band::Summary},
        };
        const QString kind = attr("kind");
        bool known = false;
        for (const auto& k : kinds) {
            if (k.first == kind) {
                band->kind = k.second;
                known = true;
            }
        }
        if (!known)
            return fail(tr("数据带类型 \"%1\" 无效").arg(kind));
        band->model = attr("model").trimmed();
        const bool needsModel = band->kind == Band::Data || band->kind == Band::DataHeader;
        if (needsModel && band->model.isEmpty())
            return fail(tr("数据带必须指定 model"));
        if (!needsModel && !band->model.isEmpty())
            return fail(tr("只有数据带和数据表头可以指定 model"));
        if (!has("height"))
            return fail(tr("数据带必须指定 height"));
        if (!number("height", 0, MinBandMm, MaxPageMm, &band->height))
            return false;

        bool found = false;
        for (;;) {
            if (!nextChild(&found))
                return false;
            if (!found)
                break;
            Item item = defaults;
            if (m_xml.name() == QLatin1String("text")) {
                if (!readText(&item))
                    return false;
            } else if (m_xml.name() == QLatin1String("image")) {
                if (!readImage(&item))
                    return false;
            } else {
                return fail(tr("<band> 里只能有 <text> 和 <image>"));
            }
            if (item.rect.right() > widthMm + 0.01)
                return fail(tr("项目超出了页面的可打印宽度"));
            if (++m_items > MaxItems)
                return fail(tr("模板的项目太多(最多 %1 个)").arg(MaxItems));
            band->items << item;
        }
        return true;
    }

    bool readRect(Item* item)
    {
        qreal x = 0, y = 0, w = 0, h = 0;
        if (!number("x", 0, 0, MaxPageMm, &x) || !number("y", 0, 0, MaxPageMm, &y)
            || !number("width", 0, 0.1, MaxPageMm, &w) || !number("height", 0, 0.1, MaxPageMm, &h))
            return false;
        if (!has("width") || !has("height"))
            return fail(tr("项目必须指定 width 和 height"));
        item->rect = QRectF(x, y, w, h);
        return true;
    }

    bool readText(Item* item)
    {
        if (!checkAttributes({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                              QStringLiteral("height"), QStringLiteral("font-family"), QStringLiteral("font-size"),
                              QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("align"),
                              QStringLiteral("valign"), QStringLiteral("wrap"), QStringLiteral("auto-height"),
                              QStringLiteral("border"), QStringLiteral("border-width"), QStringLiteral("padding")}))
            return false;
        item->kind = Item::Text;
        if (!readRect(item))
            return false;
        if (has("font-family"))
            item->fontFamilies = families(attr("font-family"));
        if (!number("font-size", item->fontSize, 1, MaxFontPt, &item->fontSize) || !flag("bold", false, &item->bold)
            || !flag("italic", false, &item->italic) || !flag("wrap", false, &item->wrap)
            || !flag("auto-height", false, &item->autoHeight) || !flag("border", false, &item->border)
            || !number("border-width", 0.2, 0.05, 5, &item->borderWidth)
            || !number("padding", 0, 0, 20, &item->padding))
            return false;
        // A growing text wraps unless told not to: then only its own line
        // breaks make it grow, and columns aligned with spaces stay aligned.
        // Version 1 wrapped every growing text.
        if (item->autoHeight && (!has("wrap") || m_version < 2))
            item->wrap = true;

        Qt::Alignment h = Qt::AlignLeft;
        const QString align = attr("align");
        if (align == QLatin1String("center"))
            h = Qt::AlignHCenter;
        else if (align == QLatin1String("right"))
            h = Qt::AlignRight;
        else if (align == QLatin1String("justify"))
            h = Qt::AlignJustify;
        else if (!align.isEmpty() && align != QLatin1String("left"))
            return fail(tr("align 只能是 left、center、right 或 justify"));
        Qt::Alignment v = Qt::AlignTop;
        const QString valign = attr("valign");
        if (valign == QLatin1String("middle"))
            v = Qt::AlignVCenter;
        else if (valign == QLatin1String("bottom"))
            v = Qt::AlignBottom;
        else if (!valign.isEmpty() && valign != QLatin1String("top"))
            return fail(tr("valign 只能是 top、middle 或 bottom"));
        item->align = h | v;

        QString text;
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType t = m_xml.readNext();
            if (t == QXmlStreamReader::Characters)
                text += m_xml.text();
            else if (t == QXmlStreamReader::EndElement)
                break;
            else if (t == QXmlStreamReader::StartElement)
                return fail(tr("<text> 里不能有元素"));
            else if (t == QXmlStreamReader::EntityReference)
                return fail(tr("模板不能引用实体"));
            else if (t == QXmlStreamReader::Invalid)
                return fail(m_xml.errorString());
        }
        // Indentation around the text is layout of the file, not of the page.
        return parseSegments(text.trimmed(), &item->segments);
    }

    bool readImage(Item* item)
    {
        if (!checkAttributes({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                              QStringLiteral("height"), QStringLiteral("field"), QStringLiteral("border"),
                              QStringLiteral("border-width")}))
            return false;
        item->kind = Item::Image;
        if (!readRect(item) || !flag("border", false, &item->border)
            || !number("border-width", 0.2, 0.05, 5, &item->borderWidth))
            return false;
        const QString ref = attr("field").trimmed();
        const int dot = ref.indexOf(QLatin1Char('.'));
        if (dot <= 0 || dot == ref.size() - 1)
            return fail(tr("图片的 field 应写成 数据名.字段名"));
        item->model = ref.left(dot);
        item->field = ref.mid(dot + 1);
        bool found = false;
        if (!nextChild(&found))
            return false;
        return !found || fail(tr("<image> 里不能有元素"));
    }

    bool parseSegments(const QString& text, QList<Segment>* out)
    {
        QString literal;
        auto flush = [&] {
            if (!literal.isEmpty()) {
                Segment s;
                s.text = literal;
                out->append(s);
                literal.clear();
            }
        };
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char('[')) {
                literal += c;
                continue;
            }
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('[')) {
                literal += c;
                ++i;
                continue;
            }
            const int end = text.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0)
                return fail(tr("\"[\" 没有对应的 \"]\"; 文字里的 \"[\" 要写成 \"[[\""));
            const QString ref = text.mid(i + 1, end - i - 1);
            i = end;
            flush();
            Segment s;
            if (ref == QLatin1String("#page")) {
                s.kind = Segment::PageNumber;
            } else if (ref == QLatin1String("#pages")) {
                s.kind = Segment::PageCount;
            } else if (ref == QLatin1String("#row")) {
                s.kind = Segment::RowNumber;
            } else if (ref.startsWith(QLatin1Char('='))) {
                const int bar = ref.indexOf(QLatin1Char('|'));
                s.kind = Segment::Computed;
                s.text = (bar < 0 ? ref.mid(1) : ref.mid(1, bar - 1)).trimmed();
                if (bar >= 0)
                    s.format = ref.mid(bar + 1);
                QString error;
                s.expression = parseExpression(s.text, &error);
                if (!s.expression)
                    return fail(error);
                if (s.format.contains(QLatin1Char('%')) && !isNumberFormat(s.format))
                    return fail(tr("数字格式 \"%1\" 无效").arg(s.format));
            } else {
                const int bar = ref.indexOf(QLatin1Char('|'));
                const QString name = (bar < 0 ? ref : ref.left(bar)).trimmed();
                const int dot = name.indexOf(QLatin1Char('.'));
                if (dot <= 0 || dot == name.size() - 1)
                    return fail(tr("字段 [%1] 应写成 [数据名.字段名] 或 [数据名.字段名|格式]").arg(ref));
                s.kind = Segment::Field;
                s.model = name.left(dot);
                s.field = name.mid(dot + 1);
                if (bar >= 0)
                    s.format = ref.mid(bar + 1);
                if (s.format.contains(QLatin1Char('%')) && !isNumberFormat(s.format))
                    return fail(tr("数字格式 \"%1\" 无效").arg(s.format));
            }
            out->append(s);
        }
        flush();
        return true;
    }

    QXmlStreamReader m_xml;
    QString m_error;
    int m_version = Template::CurrentVersion;
    int m_items = 0;
};

} // namespace

QStringList Template::fieldReferences() const
{
    QStringList refs;
    auto add = [&refs](const QString& model, const QString& field) {
        const QString ref = model + QLatin1Char('.') + field;
        if (!refs.contains(ref))
            refs << ref;
    };
    for (const Page& page : pages) {
        for (const Band& band : page.bands) {
            for (const Item& item : band.items) {
                if (item.kind == Item::Image)
                    add(item.model, item.field);
                for (const Segment& s : item.segments) {
                    if (s.kind == Segment::Field)
                        add(s.model, s.field);
                    if (s.kind == Segment::Computed) {
                        for (const QString& ref : s.expression->fieldReferences()) {
                            const int dot = ref.indexOf(QLatin1Char('.'));
                            add(ref.left(dot), ref.mid(dot + 1));
                        }
                    }
                }
            }
        }
    }
    return refs;
}

bool parseTemplate(const QByteArray& bytes, Template* out, QString* error)
{
    Template parsed;
    if (bytes.trimmed().isEmpty()) {
        if (error)
            *error = tr("模板内容是空的");
        return false;
    }
    if (!Parser(bytes).parse(&parsed, error))
        return false;
    if (out)
        *out = parsed;
    return true;
}

namespace {

QString mm(qreal v)
{
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

QString itemTextSource(const QList<Segment>& segments)
{
    QString text;
    for (const Segment& s : segments) {
        const QString format = s.format.isEmpty() ? QString() : QLatin1Char('|') + s.format;
        switch (s.kind) {
        case Segment::Literal:
            text += QString(s.text).replace(QLatin1Char('['), QLatin1String("[["));
            break;
        case Segment::Field:
            text += QLatin1Char('[') + s.model + QLatin1Char('.') + s.field + format + QLatin1Char(']');
            break;
        case Segment::PageNumber:
            text += QLatin1String("[#page]");
            break;
        case Segment::PageCount:
            text += QLatin1String("[#pages]");
            break;
        case Segment::RowNumber:
            text += QLatin1String("[#row]");
            break;
        case Segment::Computed:
            text += QLatin1String("[=") + s.text + format + QLatin1Char(']');
            break;
        }
    }
    return text;
}

bool parseItemText(const QString& text, QList<Segment>* out, QString* error)
{
    const QByteArray bytes = QStringLiteral("<report version=\"%1\"><page><band kind=\"title\" height=\"5\"><text x=\"0\" "
                                            "y=\"0\" width=\"1\" height=\"1\">%2</text></band></page></report>")
                                 .arg(Template::CurrentVersion)
                                 .arg(text.toHtmlEscaped())
                                 .toUtf8();
    Template t;
    if (!parseTemplate(bytes, &t, error))
        return false;
    *out = t.pages.first().bands.first().items.first().segments;
    return true;
}

namespace {

// The encoding an XML declaration at the start names; empty when none.
QString declaredEncoding(const QString& start)
{
    static const QRegularExpression re(
        QStringLiteral("^\\x{FEFF}?\\s*<\\?xml\\s[^>]*?encoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._:-]*)[\"']"));
    const QRegularExpressionMatch m = re.match(start);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

bool decodeTemplateText(const QByteArray& bytes, QString* text, QString* error)
{
    // UTF-16 and UTF-32 show by their byte-order mark or their first "<";
    // other encodings keep the declaration readable as ASCII.
    const std::optional<QStringConverter::Encoding> detected = QStringConverter::encodingForData(bytes, u'<');
    QString name;
    if (detected && *detected != QStringConverter::Utf8)
        name = QString::fromLatin1(QStringConverter::nameForEncoding(*detected));
    else
        name = declaredEncoding(QString::fromLatin1(bytes.left(256)));
    if (name.isEmpty())
        name = QStringLiteral("UTF-8");
    QStringDecoder decoder(name.toLatin1().constData());
    if (!decoder.isValid()) {
        if (error)
            *error = tr("不认识模板文件声明的编码 \"%1\"").arg(name);
        return false;
    }
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) {
        if (error)
            *error = tr("模板文件不是有效的 %1 编码; 其他编码的文件要在 XML 声明里写明, "
                                "例如 <?xml version=\"1.0\" encoding=\"GB18030\"?>")
                         .arg(name);
        return false;
    }
    if (text)
        *text = decoded;
    return true;
}

bool encodeTemplateText(const QString& text, QByteArray* bytes, QString* error)
{
    QString name = declaredEncoding(text.left(256));
    if (name.isEmpty())
        name = QStringLiteral("UTF-8");
    QStringEncoder encoder(name.toLatin1().constData());
    if (!encoder.isValid()) {
        if (error)
            *error = tr("不认识模板声明的编码 \"%1\"").arg(name);
        return false;
    }
    const QByteArray encoded = encoder.encode(text);
    if (encoder.hasError()) {
        // Name the first character the encoding has no code for.
        QString bad;
        for (int i = 0; i < text.size() && bad.isEmpty(); ++i) {
            const int len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QStringEncoder one(name.toLatin1().constData());
            (void)QByteArray(one.encode(QStringView(text).mid(i, len)));
            if (one.hasError())
                bad = text.mid(i, len);
            i += len - 1;
        }
        if (error)
            *error = tr("字符 \"%1\" 不能用模板声明的编码 %2 保存; 请把 XML 声明里的编码改为 UTF-8 或 GB18030")
                         .arg(bad, name);
        return false;
    }
    if (bytes)
        *bytes = encoded;
    return true;
}

QByteArray writeTemplate(const Template& tpl)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("report"));
    xml.writeAttribute(QStringLiteral("version"), QString::number(Template::CurrentVersion));
    xml.writeAttribute(QStringLiteral("name"), tpl.name);
    if (!tpl.category.isEmpty())
        xml.writeAttribute(QStringLiteral("category"), tpl.category);
    static const char* const kinds[] = {"title", "page-header", "data-header", "data", "page-footer", "summary"};
    for (const Page& page : tpl.pages) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("width"), mm(page.size.width()));
        xml.writeAttribute(QStringLiteral("height"), mm(page.size.height()));
        xml.writeAttribute(QStringLiteral("margin-left"), mm(page.margins.left()));
        xml.writeAttribute(QStringLiteral("margin-top"), mm(page.margins.top()));
        xml.writeAttribute(QStringLiteral("margin-right"), mm(page.margins.right()));
        xml.writeAttribute(QStringLiteral("margin-bottom"), mm(page.margins.bottom()));
        for (const Band& band : page.bands) {
            xml.writeStartElement(QStringLiteral("band"));
            xml.writeAttribute(QStringLiteral("kind"), QLatin1String(kinds[band.kind]));
            if (!band.model.isEmpty())
                xml.writeAttribute(QStringLiteral("model"), band.model);
            xml.writeAttribute(QStringLiteral("height"), mm(band.height));
            for (const Item& item : band.items) {
                xml.writeStartElement(item.kind == Item::Image ? QStringLiteral("image") : QStringLiteral("text"));
                xml.writeAttribute(QStringLiteral("x"), mm(item.rect.x()));
                xml.writeAttribute(QStringLiteral("y"), mm(item.rect.y()));
                xml.writeAttribute(QStringLiteral("width"), mm(item.rect.width()));
                xml.writeAttribute(QStringLiteral("height"), mm(item.rect.height()));
                if (item.border) {
                    xml.writeAttribute(QStringLiteral("border"), QStringLiteral("true"));
                    xml.writeAttribute(QStringLiteral("border-width"), mm(item.borderWidth));
                }
                if (item.kind == Item::Image) {
                    xml.writeAttribute(QStringLiteral("field"), item.model + QLatin1Char('.') + item.field);
                    xml.writeEndElement();
                    continue;
                }
                if (!item.fontFamilies.isEmpty())
                    xml.writeAttribute(QStringLiteral("font-family"), item.fontFamilies.join(QStringLiteral(", ")));
                xml.writeAttribute(QStringLiteral("font-size"), mm(item.fontSize));
                if (item.bold)
                    xml.writeAttribute(QStringLiteral("bold"), QStringLiteral("true"));
                if (item.italic)
                    xml.writeAttribute(QStringLiteral("italic"), QStringLiteral("true"));
                const Qt::Alignment h = item.align & Qt::AlignHorizontal_Mask;
                if (h != Qt::AlignLeft)
                    xml.writeAttribute(QStringLiteral("align"), h == Qt::AlignHCenter ? QStringLiteral("center")
                                                                : h == Qt::AlignRight  ? QStringLiteral("right")
                                                                                       : QStringLiteral("justify"));
                const Qt::Alignment v = item.align & Qt::AlignVertical_Mask;
                if (v != Qt::AlignTop)
                    xml.writeAttribute(QStringLiteral("valign"),
                                       v == Qt::AlignVCenter ? QStringLiteral("middle") : QStringLiteral("bottom"));
                xml.writeAttribute(QStringLiteral("wrap"), item.wrap ? QStringLiteral("true") : QStringLiteral("false"));
                if (item.autoHeight)
                    xml.writeAttribute(QStringLiteral("auto-height"), QStringLiteral("true"));
                if (item.padding > 0)
                    xml.writeAttribute(QStringLiteral("padding"), mm(item.padding));
                xml.writeCharacters(itemTextSource(item.segments));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

bool isNumberFormat(const QString& format)
{
    static const QRegularExpression re(
        QStringLiteral("^(?:[^%]|%%)*%[-+ #0]{0,4}\\d{0,2}(?:\\.\\d{1,2})?[dfeEgG](?:[^%]|%%)*$"));
    return re.match(format).hasMatch();
}

} // namespace report
