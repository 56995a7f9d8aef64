#include "BingRenJianSuo.h"

#include "TFireBirdDataModule.h"

#include <QRegularExpression>

namespace {

// Rows of a term counted at most: past this a term counts as common. Each
// row counted is a record read, mostly from another page.
constexpr int ChangJianCiHangShu = 400;
// Terms weighed at most.
constexpr int ZuiDuoCiShu = 6;
// Length of the terms that are runs of digits.
constexpr int ShuZiCiChangDu = 6;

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

QStringList BingRenJianSuo_JianSuoCi(const QString& text)
{
    // A database made before the term table searches the plain way.
    const int termLength = dm()->LieChangDu(QStringLiteral("G_JCXXB_JSC"), QStringLiteral("JSC"));
    if (termLength <= 0)
        return {};
    const QList<char32_t> chars = daXieZiFu(text);
    if (chars.isEmpty())
        return {};
    // Runs of six digits, where the database keeps them (one made with terms
    // of three characters at most does not).
    QList<bool> inDigitRun(chars.size(), false);
    QStringList digitRuns;
    if (termLength >= ShuZiCiChangDu) {
        int stretch = 0;
        for (int i = 0; i < chars.size(); ++i) {
            stretch = chars.at(i) >= '0' && chars.at(i) <= '9' ? stretch + 1 : 0;
            if (stretch < ShuZiCiChangDu)
                continue;
            const int start = i - ShuZiCiChangDu + 1;
            const QString term = QString::fromUcs4(chars.constData() + start, ShuZiCiChangDu);
            if (!digitRuns.contains(term))
                digitRuns << term;
            for (int k = start; k <= i; ++k)
                inDigitRun[k] = true;
        }
    }
    // A text of one or two characters is a term itself; a longer one has its
    // runs of three, except those inside a run of six digits, whose rows
    // include that run's.
    const int length = qMin(int(chars.size()), 3);
    QStringList terms;
    for (int i = 0; i + length <= chars.size(); ++i) {
        if (inDigitRun.at(i) && inDigitRun.at(i + length - 1))
            continue;
        const QString term = QString::fromUcs4(chars.constData() + i, length);
        // The database keeps no term that ends in a blank ("A  " would equal "A").
        if (!term.endsWith(QLatin1Char(' ')) && !terms.contains(term))
            terms << term;
    }
    // The runs of six last: among common terms the last is taken.
    terms << digitRuns;
    if (terms.size() <= ZuiDuoCiShu)
        return terms;
    QStringList spread;
    for (int k = 0; k < ZuiDuoCiShu; ++k)
        spread << terms.at(k * (terms.size() - 1) / (ZuiDuoCiShu - 1));
    return spread;
}

QString BingRenJianSuo_LianJieJianSuoCi(const QString& selectFromArchive)
{
    static const QRegularExpression archive(QStringLiteral("\\bfrom\\s+g_jcxxb\\s+A\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString sql = selectFromArchive;
    sql.replace(archive, QStringLiteral("from G_JCXXB_JSC G JOIN g_jcxxb A ON A.AAC001 = G.AAC001"));
    return sql;
}

QString BingRenJianSuo_TiaoJian(const QStringList& terms, QVariantList& values)
{
    // One term (a text of up to three characters): its rows are the ones.
    if (terms.size() == 1) {
        values << terms.first();
        return QStringLiteral(" G.JSC = CAST(? AS VARCHAR(6)) ");
    }
    // Each run's rows counted up to a limit, within the statement itself,
    // along the index, which stops at the limit. Among common runs the last
    // comes first, as the end of a text is what narrows it.
    QStringList choices;
    for (int i = 0; i < terms.size(); ++i) {
        choices << QStringLiteral("SELECT CAST(? AS VARCHAR(6)) AS JSC, %1 AS I, (SELECT COUNT(*) FROM (SELECT J.AAC001 "
                                  "FROM G_JCXXB_JSC J WHERE J.JSC = CAST(? AS VARCHAR(6)) ORDER BY J.JSC, J.AAC003, "
                                  "J.AAC001 FETCH FIRST %2 ROWS ONLY) X) AS N FROM RDB$DATABASE")
                       .arg(-i)
                       .arg(ChangJianCiHangShu);
        values << terms.at(i) << terms.at(i);
    }
    return QStringLiteral(" G.JSC = (SELECT C.JSC FROM (") + choices.join(QStringLiteral(" UNION ALL "))
           + QStringLiteral(") C ORDER BY C.N, C.I FETCH FIRST 1 ROWS ONLY) ");
}

QString BingRenJianSuo_PaiXu()
{
    return QStringLiteral(" ORDER BY G.JSC, G.AAC003, G.AAC001 ");
}
