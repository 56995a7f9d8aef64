#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The nine subjects of the universal query, in the order of its subject list.
struct TWanNengChaXunKeMu
{
    const char* MingCheng;            // the subject's text (translated in TWanNengChaXun's context)
    QString JiChuSQL;                 // the inner SELECT wrapped as a derived table
    QList<TBiaoGeLieShuXing> LieShuXing;
    QStringList XiangMu;              // the inner SELECT's items, one per column
    QString From;                     // the inner SELECT's FROM part
    // Goods-out lines: the columns (result names) of a line's price and the
    // amount made of it, purchase figures on a line priced at purchase price
    // (Glo_ChuKuJiaShiJinJia), and the item of the line's document type.
    QStringList ChuKuJiaLie;
    QString ChuKuLeiXing;
    // Charge lines: the columns whose lines add up to what their slip
    // charged (result name -> the slip's total over the head's alias), and
    // the FROM part of the slips that have lines with the joins that read a
    // slip's own columns.
    QMap<QString, QString> DanJuHeJi;
    QString DanJuFrom;
    // Charge and goods-out lines: the aliases that read only the head's own
    // columns (the head and the joins on its columns).
    QStringList DanJuBieMing;
    // Charge and goods-out lines: the columns of shares of what the slip
    // charged with their plain shares (of the lines' rounded sum), the start
    // of the FROM part that declares the head (ChaEYuan) and the condition
    // over it that its slip was charged otherwise (ChaETiaoJian): a sum adds
    // the plain shares, and the receipt's correction from those heads apart.
    QMap<QString, QString> PuTongFenE;
    QString ChaEYuan;
    QString ChaETiaoJian;
    // Charge lines: the columns of shares of what the slip charged that a
    // total may read once per slip and line and share out in memory (result
    // name -> the line's amount over B and the slip's total over A; for a
    // discount then the amount and total it is less).
    QMap<QString, QStringList> YiCiFenE;
};

// A statement with the values it binds, in order.
struct TWanNengYuJu
{
    QString SQL;
    QVariantList Zhi;
};

class TDengLuHuiHua;

const QList<TWanNengChaXunKeMu>& WanNengChaXun_KeMu();
// The subject (its index in the list) as the operator may see it: for one
// who may not see purchase prices, the price and amount of a goods-out line
// priced at purchase price are empty inside the subject, so that no
// condition, sort or total reads them either.
TWanNengChaXunKeMu WanNengChaXun_KeMu(int keMu, const TDengLuHuiHua* login);
// The condition that a goods-out line is priced at purchase price, over the
// column `leiXing` (its document type), with the types written into it: the
// universal query binds only the operator's values, in their order.
QString WanNengChaXun_ChuKuJinJiaTiaoJian(const QString& leiXing);
// The result name of a subject's select item: after its AS, else its column's name.
QString WanNengChaXun_XiangMuMing(const QString& item);

// "SELECT <select>" over the subject with only the columns named in lieMing
// (result names) in its inner SELECT, and without the left joins on a primary
// key that none of them reads: such a join neither adds nor drops a row, so a
// count, sum or extreme over it is that of the whole subject, read with less
// work. neiLian names the columns whose conditions keep no row where they
// are empty (every condition of the builders, when they are linked with AND):
// a left join that only such a column reads is an inner join then, joined
// first, which the engine may start from (the lines of a category from the
// catalogue). `where` (" WHERE ..." over the result's quoted names) filters
// the rows; it is applied inside, over the subject's own expressions.
QString WanNengChaXun_JianHuaYuJu(const TWanNengChaXunKeMu& keMu, const QStringList& lieMing, const QString& select,
                                  const QStringList& neiLian = QStringList(), const QString& where = QString());
// "SELECT <sum>" (%1: the slip's total) of column `lie` over the slips whose
// lines the conditions `where` keep, as its lines' shares add up (to what
// each slip charged), or
// empty when the column has no slip total or a condition reads a line's own
// columns: then only the lines give the sum.
QString WanNengChaXun_DanJuHeJiYuJu(const TWanNengChaXunKeMu& keMu, const QString& lie, const QString& sum,
                                    const QStringList& neiLian, const QString& where);
// The two statements of a sum of column `lie` ("SELECT <select>", %1 the
// column) with their values (`values` are those of `where`): over the rows
// the conditions keep, with the plain shares, and over those rows of the
// slips charged otherwise, with what the receipt's correction adds. The
// second finds those slips among the heads that the conditions on the head's
// own columns keep (those of them linked with AND; linked with OR, only when
// every condition is one), so that a month's total reads a month's slips.
// Empty when the column has no plain share or a condition reads the column
// itself. qiTaLie: other columns (result names) the select reads.
QList<TWanNengYuJu> WanNengChaXun_FenEHeJiYuJu(const TWanNengChaXunKeMu& keMu, const QString& lie,
                                               const QString& select, const QStringList& neiLian,
                                               const QString& where, const QVariantList& values,
                                               const QStringList& qiTaLie = QStringList());
// A total of column `lie` (of YiCiFenE) over the rows the conditions `where`
// keep (with their `values`), read once per slip and line: the heads of the
// slips (Tou: the slip's key, its totals and, linked with OR, whether it
// meets the conditions on the head's own columns; linked with AND only those
// that meet them), every line of those slips (Hang: the slip's key, the
// line's number, its amounts, the key of its catalogue row when a condition
// reads that row, and whether it meets the conditions on the line's own
// columns), and the catalogue's rows (PinMu: key and whether it meets the
// conditions on its columns; WuPinMu: the same for a line without one). The
// shares are worked out in memory in line order. Empty (YouXiao() false)
// when a condition reads anything else, as the column itself.
struct TWanNengYiCiHeJi
{
    TWanNengYuJu Tou;
    TWanNengYuJu Hang;
    TWanNengYuJu PinMu;
    TWanNengYuJu WuPinMu;
    // How many heads the conditions on the head keep (empty when no such
    // condition narrows them), and how many there are.
    TWanNengYuJu TouShu;
    TWanNengYuJu TouZongShu;
    bool Huo = false;           // the conditions linked with OR
    bool TouTiaoJian = false;   // there are conditions of each kind
    bool HangTiaoJian = false;
    bool PinMuTiaoJian = false;
    int JinEShu = 1;            // amounts per line: 2 for a discount (the amount less the other)
    bool YouXiao() const { return !Hang.SQL.isEmpty(); }
};
TWanNengYiCiHeJi WanNengChaXun_YiCiHeJi(const TWanNengChaXunKeMu& keMu, const QString& lie, const QString& where,
                                        const QVariantList& values);

// The subject's whole result ("SELECT * ...") filtered by `where`, the joins
// of neiLian inner as above, sorted by `orderBy` (" ORDER BY \"NAME\" DESC ,
// ..." over the result's names): where every condition and key can go
// inside, the inner SELECT itself, sorted by its columns' positions. The base
// query itself without conditions and sort.
QString WanNengChaXun_YuJu(const TWanNengChaXunKeMu& keMu, const QStringList& neiLian, const QString& where,
                          const QString& orderBy = QString());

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
// "equals" and "not equals" compare like with like: text trimmed on both
// sides, a decimal at the decimals the column shows (xiaoShu, -1: three, as
// typed).
TWanNengTiaoJian WanNengChaXun_TiaoJian(TWanNengBiJiao biJiao, TWanNengLeiXing leiXing, const QString& ziDuan,
                                       const QString& biaoTi, const QVariant& zhi1, const QVariant& zhi2 = QVariant(),
                                       int xiaoShu = -1);

// Rows the result's list reads at once, and again each time it is scrolled to its end.
constexpr int WanNengChaXun_MeiYeHangShu = 256;
// A text section sorts by its first characters.
constexpr int WanNengChaXun_PaiXuZiShu = 256;
// The decimals a column shows ("%0.2f": 2); -1 for a column without a number format.
int WanNengChaXun_XianShiXiaoShu(const TBiaoGeLieShuXing& lie);
// An exact decimal as the engine writes it ("24791.450000", "-0.5", also an
// exponent form of a double), divided by fenMu, in whole cents: rounded once,
// half away from zero (a money total, or its average).
qint64 WanNengChaXun_JinEFen(const QString& text, qint64 fenMu = 1);
// The same decimal rounded half away from zero to `xiaoShu` decimals and
// written with them; trailing zeros dropped when `qiaoLing`.
QString WanNengChaXun_JingQueWenBen(const QString& text, int xiaoShu, bool qiaoLing);

// A decimal as the operator reads it: up to three decimals, no trailing zeros.
QString WanNengChaXun_XiaoShuWenBen(double value);
