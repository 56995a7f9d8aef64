#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

// Goods-out lines issued for a charge slip show what the slip charged.
//
// Each item's goods-out lines of a slip's documents add up to what the
// slip's receipt charged for that item: its slip lines' shares of the slip's
// total (jine::hangFen in the slip's line order, the difference of a slip
// charged other than its lines' rounded sum on its largest line). The lines'
// own shares of their document may differ from it where the slip holds lines
// the document does not (a treatment of 0.005 between two drugs moves the
// cents of the drug after it) or charged other than its lines' rounded sum.
// The change, what the receipt charged for the item less its goods-out
// lines' shares, goes to the item's goods-out line with the largest amount
// (the first of them, in document and line order), on top of the line's share
// of its document's total; a document's total is the sum of its lines so
// shown. Nothing stored changes. sql::goodsOutChargedLineShare is the same in
// one statement.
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

// Every line of the goods-out documents of the slips that may need the change
// (sql::goodsOutSlipCheck), among the documents whose heads A and lines B meet
// `tiaoJian` (a condition with its bound values), in document and line order;
// nothing when no slip may need it (the usual case, one statement). `cheXiao`: the revoked documents
// and slips (G_KC_C1T2/G_KC_C2T2, G_AE23_A1T2/G_AE23_A2T2). False, with the
// reason in words in `cuoWu`, when a read fails (kept as the data module's
// last failure, so Glo_TiShi_ShangCiShiBai tells it).
bool DuQu(const QString& tiaoJian, const QVariantMap& values, bool cheXiao, QList<Hang>* hang,
          QString* cuoWu = nullptr);

// The changes of the lines that meet the condition, added up by line number
// (MINGXIJILUSN) or by item (MLSN), as text: a list's key column.
QHash<QString, qint64> HeJi(const QList<Hang>& hang, bool anPinMu);

// The change of each line of one goods-out document, in line order; empty
// when its lines' own shares are what its slip charged or it was issued for no
// slip.
// False, with the reason, when a read fails.
bool DanJu(int chuKuDanJuHao, bool cheXiao, QList<qint64>* fen, QString* cuoWu = nullptr);

} // namespace chukujiaozheng
