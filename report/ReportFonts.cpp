#include "ReportFonts.h"

#include <QCryptographicHash>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMap>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>

namespace report {

namespace {

// Lower ranks win a glyph shared by several code points.
int rank(uint cp)
{
    if (cp >= 0x4E00 && cp <= 0x9FFF)
        return 0; // unified ideographs
    if (cp >= 0x2E80 && cp <= 0x2FDF)
        return 4; // radicals
    if (cp >= 0xF900 && cp <= 0xFAFF)
        return 3; // compatibility ideographs
    if ((cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x20000 && cp <= 0x3FFFF))
        return 2; // extensions
    return 1;
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + at) : 0;
}

void put16(QByteArray* b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b->append(c, 2);
}

void put32(QByteArray* b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b->append(c, 4);
}

// The Unicode character map of a cmap table: format 12 when there is one,
// format 4 otherwise.
using CharMap = std::vector<std::pair<uint, uint>>; // code point, glyph; sorted

CharMap readCmap(const QByteArray& cmap)
{
    CharMap map;
    const int n = u16(cmap, 2);
    qsizetype f12 = -1, f4 = -1;
    for (int i = 0; i < n; ++i) {
        const quint16 platform = u16(cmap, 4 + i * 8);
        const quint16 encoding = u16(cmap, 6 + i * 8);
        const quint32 offset = u32(cmap, 8 + i * 8);
        if (offset >= quint32(cmap.size()))
            continue;
        const quint16 format = u16(cmap, offset);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode)
            continue;
        if (format == 12)
            f12 = offset;
        else if (format == 4 && f4 < 0)
            f4 = offset;
    }
    if (f12 >= 0) {
        const quint32 groups = u32(cmap, f12 + 12);
        for (quint32 g = 0; g < groups; ++g) {
            const qsizetype at = f12 + 16 + qsizetype(g) * 12;
            if (at + 12 > cmap.size())
                break;
            const uint start = u32(cmap, at), end = qMin<uint>(u32(cmap, at + 4), 0x10FFFF), glyph = u32(cmap, at + 8);
            for (uint c = start; c <= end && c >= start; ++c)
                map.emplace_back(c, glyph + (c - start));
        }
    } else if (f4 >= 0) {
        const int segs = u16(cmap, f4 + 6) / 2;
        const qsizetype ends = f4 + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2,
                        ranges = deltas + segs * 2;
        for (int s = 0; s < segs; ++s) {
            const uint start = u16(cmap, starts + s * 2), end = u16(cmap, ends + s * 2);
            const quint16 delta = u16(cmap, deltas + s * 2), range = u16(cmap, ranges + s * 2);
            for (uint c = start; c <= end && c != 0xFFFF; ++c) {
                uint glyph = 0;
                if (range == 0) {
                    glyph = (c + delta) & 0xFFFF;
                } else {
                    glyph = u16(cmap, ranges + s * 2 + range + (c - start) * 2);
                    if (glyph)
                        glyph = (glyph + delta) & 0xFFFF;
                }
                if (glyph)
                    map.emplace_back(c, glyph);
            }
        }
    }
    std::sort(map.begin(), map.end());
    map.erase(std::unique(map.begin(), map.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              map.end());
    return map;
}

// Drops each code point whose glyph is also reached from one of a lower rank.
bool keepPreferred(CharMap* map)
{
    QHash<uint, int> best;
    best.reserve(int(map->size()));
    for (const auto& [cp, glyph] : std::as_const(*map)) {
        const int r = rank(cp);
        auto b = best.find(glyph);
        if (b == best.end())
            best.insert(glyph, r);
        else if (r < *b)
            *b = r;
    }
    const auto end = std::remove_if(map->begin(), map->end(),
                                    [&](const auto& e) { return rank(e.first) > best.value(e.second); });
    const bool dropped = end != map->end();
    map->erase(end, map->end());
    return dropped;
}

QByteArray writeCmap(const CharMap& map)
{
    struct Group
    {
        uint start, end, glyph;
    };
    QList<Group> groups;
    for (const auto& [cp, glyph] : map) {
        if (!groups.isEmpty() && groups.last().end + 1 == cp && groups.last().glyph + (cp - groups.last().start) == glyph)
            groups.last().end = cp;
        else
            groups.append({cp, cp, glyph});
    }
    QByteArray sub;
    put16(&sub, 12);
    put16(&sub, 0);
    put32(&sub, 16 + groups.size() * 12);
    put32(&sub, 0);
    put32(&sub, groups.size());
    for (const Group& g : std::as_const(groups)) {
        put32(&sub, g.start);
        put32(&sub, g.end);
        put32(&sub, g.glyph);
    }
    QByteArray cmap;
    put16(&cmap, 0);
    put16(&cmap, 2);
    const quint32 offset = 4 + 2 * 8;
    put16(&cmap, 0); // Unicode, full repertoire
    put16(&cmap, 4);
    put32(&cmap, offset);
    put16(&cmap, 3); // Windows, UCS-4
    put16(&cmap, 10);
    put32(&cmap, offset);
    cmap += sub;
    return cmap;
}

QByteArray writeName(const QString& family, const QString& style)
{
    QString ps = family + QLatin1Char('-') + style;
    ps.remove(QLatin1Char(' '));
    const QList<QPair<int, QString>> names{
        {1, family}, {2, style}, {3, ps}, {4, family + QLatin1Char(' ') + style}, {6, ps}, {16, family}, {17, style}};
    QByteArray strings;
    QByteArray name;
    put16(&name, 0);
    put16(&name, names.size());
    put16(&name, 6 + names.size() * 12);
    for (const auto& n : names) {
        const qsizetype at = strings.size();
        for (const QChar c : n.second)
            put16(&strings, c.unicode());
        put16(&name, 3);
        put16(&name, 1);
        put16(&name, 0x409);
        put16(&name, n.first);
        put16(&name, strings.size() - at);
        put16(&name, at);
    }
    return name + strings;
}

// Of data padded with zeros to whole words.
quint32 checksum(const char* p, qsizetype size)
{
    quint32 sum = 0;
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4)
        sum += qFromBigEndian<quint32>(p + i);
    quint32 tail = 0;
    for (int k = 0; k < 4; ++k)
        tail = (tail << 8) | (i + k < size ? quint8(p[i + k]) : 0);
    return sum + tail;
}

} // namespace

QByteArray oneToOneFont(const QList<QPair<QByteArray, QByteArray>>& input, const QString& family,
                        const QString& style)
{
    QMap<QByteArray, QByteArray> tables; // sorted by tag, as the directory must be
    for (const auto& t : input) {
        if (!t.second.isEmpty())
            tables.insert(t.first, t.second);
    }
    if (!tables.contains("cmap") || !tables.contains("head") || tables.value("head").size() < 54
        || !(tables.contains("CFF ") || tables.contains("glyf")))
        return QByteArray();
    CharMap map = readCmap(tables.value("cmap"));
    if (map.empty())
        return QByteArray();
    keepPreferred(&map);
    tables["cmap"] = writeCmap(map);
    tables["name"] = writeName(family, style);
    tables.remove("DSIG");
    QByteArray& head = tables["head"];
    qToBigEndian<quint32>(0, head.data() + 8); // checkSumAdjustment, set below

    const int n = tables.size();
    int power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    qsizetype total = 12 + 16 * n;
    for (const QByteArray& t : std::as_const(tables))
        total += (t.size() + 3) / 4 * 4;
    QByteArray font;
    font.reserve(total);
    put32(&font, tables.contains("CFF ") ? 0x4F54544F : 0x00010000);
    put16(&font, n);
    put16(&font, power * 16);
    put16(&font, log2);
    put16(&font, n * 16 - power * 16);
    quint32 offset = 12 + 16 * n;
    qsizetype headAt = 0;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        font.append(it.key().leftJustified(4, ' ', true));
        put32(&font, checksum(it.value().constData(), it.value().size()));
        put32(&font, offset);
        put32(&font, it.value().size());
        if (it.key() == "head")
            headAt = offset;
        offset += (it.value().size() + 3) / 4 * 4;
    }
    for (const QByteArray& t : std::as_const(tables)) {
        font += t;
        font.append(int((4 - t.size() % 4) % 4), '\0');
    }
    qToBigEndian<quint32>(0xB1B0AFBA - checksum(font.constData(), font.size()), font.data() + headAt + 8);
    return font;
}

QStringList textFamilies(const QStringList& families)
{
    static QHash<QString, QString> copies;
    QStringList out;
    for (const QString& family : families) {
        auto found = copies.constFind(family);
        if (found == copies.cend()) {
            QString use = family;
            QFont probe(family);
            probe.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont raw = QRawFont::fromFont(probe);
            if (raw.isValid() && raw.familyName() == family) {
                CharMap map = readCmap(raw.fontTable("cmap"));
                if (keepPreferred(&map)) {
                    const QString copy = QStringLiteral("Report %1 %2")
                                             .arg(family, QString::fromLatin1(QCryptographicHash::hash(
                                                                                  family.toUtf8(), QCryptographicHash::Md5)
                                                                                  .toHex()
                                                                                  .left(6)));
                    static const char* const tags[] = {"BASE", "CFF ", "GDEF", "GPOS", "GSUB", "OS/2", "VORG",
                                                       "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea",
                                                       "hmtx", "kern", "loca", "maxp", "post", "prep", "vhea",
                                                       "vmtx"};
                    QStringList styles;
                    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
                        probe.setWeight(weight);
                        const QRawFont face = QRawFont::fromFont(probe);
                        if (!face.isValid() || face.familyName() != family || styles.contains(face.styleName()))
                            continue;
                        styles << face.styleName();
                        QList<QPair<QByteArray, QByteArray>> tables;
                        for (const char* tag : tags)
                            tables.append({QByteArray(tag), face.fontTable(tag)});
                        const QByteArray data = oneToOneFont(tables, copy, face.styleName());
                        // The copy stands in only with its regular face.
                        if (!data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) >= 0
                            && weight == QFont::Normal)
                            use = copy;
                    }
                }
            }
            found = copies.insert(family, use);
        }
        out << *found;
    }
    return out;
}

} // namespace report
