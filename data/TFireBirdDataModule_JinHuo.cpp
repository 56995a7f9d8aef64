// Goods-in: a document with its lines' trace codes in one transaction.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TRuKuMingXi.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <numeric>

namespace {

// How a line is named to the operator: its place in the document, the item
// and the batch number.
QString hangMing(int index, const TRuKuMingXi& line)
{
    return QCoreApplication::translate("TFireBirdDataModule", "第 %1 行 <%2> 批号 %3").arg(QString::number(index + 1), line.MC, line.CHANPINPIHAO);
}

} // namespace

bool TFireBirdDataModule::BaoCunRuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                        const int& documentSN, const int& supplierSN, const QString& type,
                                        const QDateTime& receiptTime, const QList<TRuKuMingXi*>& lines,
                                        const QList<TRuKuZhuiSuMa>& codes)
{
    if (lines.isEmpty())
        return false;
    return XieRu(ownTransaction, [&] {
        if (documentSN < 1)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "没有取得入库单号,本单未存盘,请重试"));
        if (supplierSN < 1)
            JuJue(RivaZedIre::T292_BiXuXuanZeYiGe);
        // Each line's codes, blanks dropped and duplicates once.
        QHash<int, QStringList> lineCodes;
        for (const TRuKuZhuiSuMa& c : codes) {
            QStringList list;
            Glo_Base64JieMaLieBiao(c.ZHUISUMA_BASE64, list);
            QStringList& held = lineCodes[c.MINGXIJILUSN];
            held << list;
            held.removeAll(QString());
            held.removeDuplicates();
        }
        for (int i = 0; i < lines.size(); ++i) {
            const TRuKuMingXi* line = lines[i];
            if (!line)
                throw TShuJuCuoWu(QStringLiteral("update G_KC_R2 error！"));
            if (line->SHENGCHANRIQI.isValid() && line->YOUXIAORIQI.isValid()
                && line->YOUXIAORIQI < line->SHENGCHANRIQI)
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "%1: 有效日期 %2 早于生产日期 %3,不能入库")
                          .arg(hangMing(i, *line), line->YOUXIAORIQI.toString(QStringLiteral("yyyy-MM-dd")),
                               line->SHENGCHANRIQI.toString(QStringLiteral("yyyy-MM-dd"))));
            const int n = lineCodes.value(line->MINGXIJILUSN).size();
            if (n > line->RUKUSHULIANG)
                JuJue(QCoreApplication::translate("TFireBirdDataModule", "%1: 已采集追溯码 %2 个,多于进货量 %3,不能入库")
                          .arg(hangMing(i, *line), QString::number(n), QString::number(line->RUKUSHULIANG)));
        }

        // The prices a line changes from are the item's as stored now, read
        // with the item locked, so the price-change record and the purchase
        // price follow what another desk may have set meanwhile. Lines of one
        // item change in turn, in the order the document is written.
        QList<TRuKuMingXi> copies;
        copies.reserve(lines.size());
        for (const TRuKuMingXi* line : lines)
            copies << *line;
        QList<int> order(copies.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return copies[a].MLSN < copies[b].MLSN; });
        QMap<int, QPair<double, double>> price;
        for (const int i : std::as_const(order)) {
            TRuKuMingXi& line = copies[i];
            auto current = price.find(line.MLSN);
            if (current == price.end()) {
                const QList<QVariantList> item = DuQu(
                    QStringLiteral("SELECT DJ_JJ, DJ_SJ FROM G_3MMX WHERE MLSN = :MLSN WITH LOCK"),
                    {{QStringLiteral(":MLSN"), line.MLSN}});
                if (item.isEmpty())
                    JuJue(QCoreApplication::translate("TFireBirdDataModule", "%1: 该品目已不在目录中,不能入库").arg(hangMing(i, line)));
                current = price.insert(line.MLSN, {item.first()[0].toDouble(), item.first()[1].toDouble()});
            }
            line.DJ_JJ_before = current->first;
            line.DJ_SJ_before = current->second;
            *current = {line.JJ, line.SJ};
        }
        QList<TRuKuMingXi*> pointers;
        for (TRuKuMingXi& line : copies)
            pointers << &line;
        BaoCunRuKuDan(false, login, documentSN, supplierSN, type, receiptTime, pointers);

        // The batches are new in this transaction and hold no code yet: each
        // line's codes (duplicates once) are inserted as they are.
        const QString codeFailure = QStringLiteral("update G_KC_R3 error!");
        QHash<int, int> lineIndex;
        for (int i = 0; i < copies.size(); ++i)
            lineIndex.insert(copies[i].MINGXIJILUSN, i);
        for (auto c = lineCodes.cbegin(); c != lineCodes.cend(); ++c) {
            if (c.value().isEmpty())
                continue;
            // Codes of a line the document does not have go nowhere.
            if (!lineIndex.contains(c.key()))
                throw TShuJuCuoWu(codeFailure);
            const TRuKuMingXi& line = copies[lineIndex.value(c.key())];
            for (const QString& code : c.value()) {
                // Not a pack that left, nor one another batch of the item
                // (another line of this document too) holds.
                JianChaXinZhuiSuMa(line.MLSN, line.MINGXIJILUSN, code, hangMing(lineIndex.value(c.key()), line));
                ZhiXingBangDing(
                    QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, RUKU_MINGXIJILUSN, "
                                   "MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) values (NEXT VALUE FOR SEQ_KB02 , "
                                   "FUN_GENUUID_D(), FUN_NOW() , :RUKU_MINGXIJILUSN, :MLSN, :ZHUISUMA, FALSE,FALSE )"),
                    {{QStringLiteral(":RUKU_MINGXIJILUSN"), c.key()},
                     {QStringLiteral(":MLSN"), line.MLSN},
                     {QStringLiteral(":ZHUISUMA"), code}},
                    1, codeFailure);
            }
        }
    });
}
