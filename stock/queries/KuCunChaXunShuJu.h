#pragma once

#include "TBiaoGeLie.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QAbstractItemModel;
class QTableView;
class TJinCouMoXing;

// The reads of the stock queries: statements with bound values and the
// movement figures, for the windows and the benchmark. Read-only.
namespace kucunchaxun {

// The filters of the current-stock query: an item (below 1: all), a stock
// category (empty: all) and a supplier (below 1: all).
struct GuoLv
{
    int mlsn = -1;
    QString leiBie;
    int gongHuoShang = -1;
};

// Every batch that still holds stock.
QString PiCiMingXiYuJu(const GuoLv& guoLv, QVariantMap* values);
// The line above the batch list: its number of batches and their values at
// sale and at purchase price, each item's value rounded to cents once (as
// the item tab shows it) and those added up. One row: PICISHU, SHOUJIA_FEN,
// JINJIA_FEN (cents).
QString PiCiMingXiHeJiYuJu(const GuoLv& guoLv, QVariantMap* values);
// The line above a current-stock list: its rows (batches or items) and
// their values in cents.
struct KuCunHeJi
{
    qint64 shu = 0;
    qint64 shouJiaFen = 0;
    qint64 jinJiaFen = 0;
};
// Reads the batch list's line in the connection's read transaction; false
// (the failure kept for the log, *heJi all 0) when the statement fails.
bool PiCiMingXiHeJi(const GuoLv& guoLv, KuCunHeJi* heJi);
// The rows a long list reads at once, and again each time it is scrolled to
// its end.
constexpr int MeiYeHangShu = 256;
// One row per item with stock: remaining quantity, its value at sale and at
// purchase price and the prices weighted by the remaining quantities (a
// supplier limits the batches summed, not the items listed).
QString PinMuZongLiangYuJu(const GuoLv& guoLv, QVariantMap* values);

// Sum of quantity x price over sum of quantity; 0 without quantity.
double JiaQuanJunJia(double jinE, qint64 shuLiang);

// One movement of an item: a receipt (positive quantity, purchase price) or
// an issue (negative quantity, sale price).
struct YunDong
{
    QDateTime riQi;
    QString leiXing;
    qint64 shuLiang = 0;
    QVariant danJia;
    QString keHu;
    QString gongHuoShang;
    QString caoZuoYuan;
    QVariant youXiaoRiQi;
    int danJuHao = 0;
    bool ruKu = false;
};

// The movements of one item over a period and the figures around them.
struct DanPinYunDong
{
    bool youPinMu = false; // the item is in the catalogue
    QVariantMap pinMu;     // MC GG JX DW LB_3MDLB SCDWDZ YBLB YPSFJY YPSFCFY
    QList<YunDong> hang;   // receipts, then issues, as read
    qint64 qiChuRu = 0;    // received before the period
    qint64 qiChuChu = 0;   // issued before the period
    qint64 ruShuLiang = 0;
    double ruJinE = 0.0;   // purchase value received
    qint64 chuShuLiang = 0;
    double chuJinE = 0.0;  // sale value issued
    qint64 qiChu() const { return qiChuRu - qiChuChu; }
    qint64 qiMo() const { return qiChu() + ruShuLiang - chuShuLiang; }
};
// False when a statement fails (kept as the data module's last failure, the
// statement in the log): *out then counts nothing.
bool DanPinRuChuKu(int mlsn, const QDateTime& start, const QDateTime& end, DanPinYunDong* out);

// One item of the movement summary. The opening and closing quantities and
// values are what the batches hold at those moments, each at its own
// purchase price; their prices are value over quantity (nothing held at the
// end: the period's receipts' price, else the opening one).
// Receipts are valued at purchase price, issues at the price they were
// issued at (a sale price, a stock-taking loss's purchase price).
struct ZongHeHang
{
    QVariantMap pinMu; // LB_3MDLB MLSN MC GG DW JX JSM SCDWDZ YBLB YPSFJY YPSFCFY
    qint64 qiChuShuLiang = 0;
    double qiChuJunJia = 0.0;
    double qiChuJinE = 0.0;
    qint64 ruShuLiang = 0;
    double ruJunJia = 0.0;
    double ruJinE = 0.0;
    qint64 chuShuLiang = 0;
    double chuJunJia = 0.0;
    double chuJinE = 0.0;
    // Of the issues, those priced at purchase price (Glo_ChuKuJiaShiJinJia):
    // their price and amount are purchase figures.
    qint64 chuJinJiaShuLiang = 0;
    qint64 qiMoShuLiang = 0;
    double qiMoJunJia = 0.0;
    double qiMoJinE = 0.0;
};
// Every unlocked item that moved in the period or holds an opening quantity;
// each of the four statements runs once, all in one snapshot of the database.
// False when one of them fails (kept as the data module's last failure, the
// statement in the log): *out is then empty, never figures without the
// movements that could not be read.
bool RuChuKuZongHe(const QDateTime& start, const QDateTime& end, QList<ZongHeHang>* out);
// The four statements of the summary (items, batches now, receipts and
// issues since the start) with the values they bind, in the order it runs
// them (for running them directly).
QList<QPair<QString, QVariantMap>> ZongHeYuJu(const QDateTime& start, const QDateTime& end);
// For tests: run by RuChuKuZongHe after each of its statements has been read,
// with the statement's place in ZongHeYuJu, so that another workstation can
// commit between them. None is installed in the program.
void SheZhiZongHeCeShiGouZi(const std::function<void(int)>& gouZi);


// Money as shown: two decimals from whole cents.
QString JinEWenBen(double amount);

// Gives the view the model and its columns, sized to their contents on
// screen. A column hidden before (say for want of a right) shows again unless
// the list hides it.
void SheZhiLie(QTableView* view, QAbstractItemModel* model, const QList<TBiaoGeLieShuXing>& columns);

} // namespace kucunchaxun
