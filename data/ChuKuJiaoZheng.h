#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

// Goods-out lines issued for a charge slip show what the slip charged.
//
// A slip stored with a total other than its lines' rounded sum (one that
// charged an order item at several prices at its weighted price, while its
// slip line holds the whole quantity at that price rounded to three
// decimals) gives the difference to its largest line, as
// the receipt prints it (jine::hangFen with the slip's total). On the slip's
// goods-out documents that change goes to the line of the same item with the
// largest amount (the first of them, in document and line order), on top of
// the line's share of its document's total. Nothing stored changes.
namespace chukujiaozheng {

// One goods-out line of a document whose slip needs the change.
struct Hang
{
    int danJu = 0;   // CHUKUDANJUHAO
    int mingXi = 0;  // MINGXIJILUSN
    int mlsn = 0;
    qint64 fen = 0;  // cents added to the line's share
    bool xuan = false; // the line meets the condition
};

// Every line of the goods-out documents of the slips that need the change,
// among the documents whose heads A and lines B meet `tiaoJian` (a condition
// with its bound values), in document and line order; nothing when no slip
// needs it (the usual case, one statement). `cheXiao`: the revoked documents
// and slips (G_KC_C1T2/G_KC_C2T2, G_AE23_A1T2/G_AE23_A2T2). False, with the
// reason in words in `cuoWu`, when a read fails (kept as the data module's
// last failure, so Glo_TiShi_ShangCiShiBai tells it).
bool DuQu(const QString& tiaoJian, const QVariantMap& values, bool cheXiao, QList<Hang>* hang,
          QString* cuoWu = nullptr);

// The changes of the lines that meet the condition, added up by line number
// (MINGXIJILUSN) or by item (MLSN), as text: a list's key column.
QHash<QString, qint64> HeJi(const QList<Hang>& hang, bool anPinMu);

// The change of each line of one goods-out document, in line order; empty
// when its slip charged its lines' rounded sum or it was issued for no slip.
// False, with the reason, when a read fails.
bool DanJu(int chuKuDanJuHao, bool cheXiao, QList<qint64>* fen, QString* cuoWu = nullptr);

} // namespace chukujiaozheng
