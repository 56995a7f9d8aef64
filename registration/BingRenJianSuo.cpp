#include "BingRenJianSuo.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"

#include <QRegularExpression>

namespace {

// Rows of a term counted at most: past this a term counts as common.
constexpr int ChangJianCiHangShu = 1000;
// Terms weighed at most.
constexpr int ZuiDuoCiShu = 6;
// The LIKE pattern of the longest text a search takes (100 characters, each
// escaped, between two %).
constexpr int MoShiChangDu = 2 * 100 + 2;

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
    if (dm()->LieChangDu(QStringLiteral("G_JCXXB_JSC"), QStringLiteral("JSC")) <= 0)
        return {};
    const QList<char32_t> chars = daXieZiFu(text);
    // A short text: its characters; a longer one: its runs of three.
    const int length = chars.size() < 3 ? 1 : 3;
    QStringList terms;
    for (int i = 0; i + length <= chars.size(); ++i) {
        const QString term = QString::fromUcs4(chars.constData() + i, length);
        // The database keeps no term that ends in a blank ("A  " would equal "A").
        if (!term.endsWith(QLatin1Char(' ')) && !terms.contains(term))
            terms << term;
    }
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

QString BingRenJianSuo_TiaoJian(const QStringList& terms, const QString& text, QVariantList& values)
{
    // Each term's rows counted up to a limit, within the statement itself.
    // Among common terms a run of three comes last, as the end of a text is
    // what narrows it; of two common characters the one whose first rows by
    // name hold more hits, as the text's hits may lie late in the other's.
    const bool runs = !terms.isEmpty() && terms.first().size() > 2;
    const bool twoCharacters = !runs && terms.size() == 2;
    const QString pattern = Glo_BaoHanMoShi(text);
    const QString upperPattern = Glo_BaoHanMoShi(text.toUpper());
    QStringList choices;
    for (int i = 0; i < terms.size(); ++i) {
        // Read along the index, which stops at the limit, rather than first
        // gathering every row of a common term.
        const QString firstRows = QStringLiteral("SELECT J.AAC001 FROM G_JCXXB_JSC J WHERE J.JSC = CAST(? AS VARCHAR(3)) "
                                                 "ORDER BY J.JSC, J.AAC003, J.AAC001 FETCH FIRST %1 ROWS ONLY")
                                      .arg(ChangJianCiHangShu);
        QString hits = QStringLiteral("0");
        if (twoCharacters) {
            const QString like = QStringLiteral("LIKE CAST(? AS VARCHAR(%1)) ESCAPE '\\'").arg(MoShiChangDu);
            hits = QStringLiteral("(SELECT COUNT(*) FROM (%1) X JOIN G_JCXXB H ON H.AAC001 = X.AAC001 WHERE "
                                  "H.AAC002 %2 OR H.AAC003 %2 OR H.LXDZ_TXDZ %2 OR UPPER(H.JSM) %2)")
                       .arg(firstRows, like);
        }
        choices << QStringLiteral("SELECT CAST(? AS VARCHAR(3)) AS JSC, %1 AS I, (SELECT COUNT(*) FROM (%2) X) AS N, "
                                  "%3 AS H FROM RDB$DATABASE")
                       .arg(runs ? -i : i)
                       .arg(firstRows, hits);
        values << terms.at(i) << terms.at(i);
        if (twoCharacters)
            values << terms.at(i) << pattern << pattern << pattern << upperPattern;
    }
    return QStringLiteral(" G.JSC = (SELECT C.JSC FROM (") + choices.join(QStringLiteral(" UNION ALL "))
           + QStringLiteral(") C ORDER BY C.N, C.H DESC, C.I FETCH FIRST 1 ROWS ONLY) ");
}

QString BingRenJianSuo_PaiXu()
{
    return QStringLiteral(" ORDER BY G.JSC, G.AAC003, G.AAC001 ");
}
