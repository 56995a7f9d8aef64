#include "BingRenJianSuo.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Rows of a term counted at most: past this a term counts as common.
constexpr int ChangJianCiHangShu = 300;

// The text upper-cased as the database does it, or empty when that is not
// certain: ASCII letters and characters without case only.
QList<char32_t> daXieZiFu(const QString& text)
{
    QList<char32_t> chars;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) {
            chars << (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        } else {
            if (QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c) || QChar::toUpper(c) != c)
                return {};
            chars << c;
        }
    }
    return chars;
}

} // namespace

QString BingRenJianSuo_JianSuoCi(const QSqlDatabase& db, const QString& text)
{
    const QList<char32_t> chars = daXieZiFu(text);
    if (chars.isEmpty())
        return {};
    // A short text: its characters; a longer one: its runs of three.
    const int length = chars.size() < 3 ? 1 : 3;
    QStringList terms;
    for (int i = 0; i + length <= chars.size(); ++i) {
        const QString term = QString::fromUcs4(chars.constData() + i, length);
        // The database keeps no term that ends in a blank ("A  " would equal "A").
        if (!term.endsWith(QLatin1Char(' ')) && !terms.contains(term))
            terms << term;
    }
    if (terms.isEmpty())
        return {};
    QStringList counts;
    for (int i = 0; i < terms.size(); ++i)
        counts << QStringLiteral("(SELECT COUNT(*) FROM (SELECT J.AAC001 FROM G_JCXXB_JSC J WHERE J.JSC = CAST(? AS "
                                 "VARCHAR(3)) FETCH FIRST %1 ROWS ONLY) T)")
                      .arg(ChangJianCiHangShu);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT ") + counts.join(QLatin1Char(',')) + QStringLiteral(" FROM RDB$DATABASE")))
        return {};
    for (const QString& term : terms)
        q.addBindValue(term);
    if (!q.exec() || !q.next())
        return {};
    int best = 0;
    for (int i = 1; i < terms.size(); ++i) {
        if (q.value(i).toInt() < q.value(best).toInt())
            best = i;
    }
    return terms.at(best);
}

QString BingRenJianSuo_LianJieJianSuoCi(const QString& selectFromArchive)
{
    static const QRegularExpression archive(QStringLiteral("\\bfrom\\s+g_jcxxb\\s+A\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString sql = selectFromArchive;
    sql.replace(archive, QStringLiteral("from G_JCXXB_JSC G JOIN g_jcxxb A ON A.AAC001 = G.AAC001"));
    return sql;
}
