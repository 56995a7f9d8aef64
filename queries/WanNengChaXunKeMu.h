#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QVariant>

// The nine subjects of the universal query, in the order of its subject list.
struct TWanNengChaXunKeMu
{
    const char* MingCheng;            // the subject's text (translated in TWanNengChaXun's context)
    QString JiChuSQL;                 // the inner SELECT wrapped as a derived table
    QList<TBiaoGeLieShuXing> LieShuXing;
};

const QList<TWanNengChaXunKeMu>& WanNengChaXun_KeMu();

// What an operator's condition on one column becomes: a fragment with ?
// placeholders, the values bound to them in order, and the readable text.
struct TWanNengTiaoJian
{
    QString SQL;
    QVariantList ZhiLieBiao;
    QString WenBen;
    bool YouXiao() const { return !SQL.isEmpty(); }
};

// The kind of a column, taken from a value the database gave for it.
enum class TWanNengLeiXing { WenBen, ZhengShu, XiaoShu, RiQi, ShiFou, QiTa };
TWanNengLeiXing WanNengChaXun_LeiXing(const QVariant& value);

// The six builders.
enum class TWanNengBiJiao { DengYu, BuDengYu, DaYu, XiaoYu, JieYu, BaoHan };

// Whether the builder takes a column of that kind.
bool WanNengChaXun_KeYong(TWanNengBiJiao biJiao, TWanNengLeiXing leiXing);

// Builds the condition on the result column `ziDuan` (a field name the result
// gave, quoted here) captioned `biaoTi`, from what the operator entered (`zhi1`,
// and `zhi2` for between): text, whole number, decimal, date or yes/no. Every
// entered value is bound, never written into the statement; contains finds the
// text as typed (% and _ included). Invalid when the builder does not take it.
TWanNengTiaoJian WanNengChaXun_TiaoJian(TWanNengBiJiao biJiao, TWanNengLeiXing leiXing, const QString& ziDuan,
                                       const QString& biaoTi, const QVariant& zhi1, const QVariant& zhi2 = QVariant());

// A decimal as the operator reads it: up to three decimals, no trailing zeros.
QString WanNengChaXun_XiaoShuWenBen(double value);
