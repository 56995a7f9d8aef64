// Stock-taking: the sheet of every batch in stock, the save that posts gains
// and losses, and the revocation of one counted line.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TPanDianMingXi.h"
#include "TRuKuMingXi.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

QString pdWenBen(const char* source)
{
    return QCoreApplication::translate("TFireBirdDataModule", source);
}

// A date for a DATE column: null when not given.
QVariant pdRiQi(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// What a save did to a code of the counted batch, kept with the counted codes
// (G_KC_P3.BIANDONG) so that revoking the line can undo it.
enum PanDianMaBianDong { MaYiZai = 0, MaXinZeng = 1, MaYiChu = -1 };

// The supplier of every stock-taking gain (a built-in row).
constexpr int kPanYingGongHuoShang = 510100009;

} // namespace

bool TFireBirdDataModule::PanDianPiCi(QList<TPanDianMingXi>& lines)
{
    lines.clear();
    // A connection found gone is said so, not met as a failed statement.
    if (m_duanKai) {
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(LianJieDuanKaiWenBen()));
        return false;
    }
    try {
        // Every batch in stock of an unlocked item, gains of earlier counts
        // included; each line's id drawn with the row.
        const QList<QVariantList> rows = DuQu(QStringLiteral(
            "SELECT NEXT VALUE FOR SEQ_KB02, B.MINGXIJILUSN, B.MLSN, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, "
            "B.SHENGYUSHULIANG, B.JJ, B.SJ, A.GONGHUOSHANGSN, M.MC, M.GG, M.DW, M.SCDWDZ, M.LB_3MDLB, M.YPSFJY, "
            "M.YBLB, M.KCSL, M.JX FROM G_KC_R2 B INNER JOIN G_KC_R1 A ON B.RUKUDANJUHAO = A.RUKUDANJUHAO "
            "INNER JOIN G_3MMX M ON B.MLSN = M.MLSN WHERE NOT COALESCE(M.ISLOCKED, FALSE) AND B.SHENGYUSHULIANG > 0"));
        // The unused codes of those batches, in one read.
        QHash<int, QStringList> codes;
        for (const QVariantList& row : DuQu(QStringLiteral(
                 "SELECT C.RUKU_MINGXIJILUSN, C.ZHUISUMA FROM G_KC_R3 C INNER JOIN G_KC_R2 B ON B.MINGXIJILUSN = "
                 "C.RUKU_MINGXIJILUSN WHERE (NOT C.SHIFOUSHIYONG) AND C.MLSN = B.MLSN AND B.SHENGYUSHULIANG > 0 "
                 "ORDER BY C.MINGXIJILUSN")))
            codes[row[0].toInt()] << row[1].toString();
        lines.reserve(rows.size());
        for (const QVariantList& row : rows) {
            TPanDianMingXi line;
            line.MINGXIJILUSN = row[0].toInt();
            if (line.MINGXIJILUSN < 1)
                throw TShuJuCuoWu(QStringLiteral("SEQ_KB02 error"));
            line.RUKU_MINGXIJILUSN = row[1].toInt();
            line.MLSN = row[2].toInt();
            line.CHANPINPIHAO = row[3].toString();
            line.SHENGCHANRIQI = row[4].toDate();
            line.YOUXIAORIQI = row[5].toDate();
            line.SL_ZHANGMIAN = row[6].toInt();
            line.SL_SHIJI = line.SL_ZHANGMIAN;
            line.DJ_JJ = row[7].toDouble();
            line.DJ_SJ = row[8].toDouble();
            line.RUKU_GONGHUOSHANGSN = row[9].isNull() ? -1 : row[9].toInt();
            line.MC = row[10].toString();
            line.GG = row[11].toString();
            line.DW = row[12].toString();
            line.SCDWDZ = row[13].toString();
            line.LB_3MDLB = row[14].toString();
            line.YPSFJY = row[15].toBool();
            line.YBLB = row[16].toString();
            line.SL_ZONGKUCUN = row[17].toInt();
            line.JX = row[18].toString();
            line.ZHUISUMA_BASE64_Before = Glo_Base64BianMaLieBiao(codes.value(line.RUKU_MINGXIJILUSN));
            line.ZHUISUMA_BASE64_After = line.ZHUISUMA_BASE64_Before;
            lines.append(line);
        }
        return true;
    } catch (const TShuJuCuoWu& error) {
        lines.clear();
        jiLuCuoWu(error);
        // The connection lost meanwhile is the reason, whatever the statement said.
        yuanYinDuanKai();
        return false;
    }
}

bool TFireBirdDataModule::BaoCunPanDian(const bool& ownTransaction, const TDengLuHuiHua& login,
                                        const int& documentSN, const QString& remark,
                                        const QList<TPanDianMingXi>& lines, QMap<int, int>* zhangMianBianDong)
{
    if (zhangMianBianDong)
        zhangMianBianDong->clear();
    if (lines.isEmpty())
        return false;
    QMap<int, int> bianDong;
    auto body = [&] {
        if (documentSN < 1)
            JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "没有取得盘点单号,本单未存盘,请检查数据库连接后重试")));
        const QVariantMap head{{QStringLiteral(":PANDIANDANJUHAO"), documentSN},
                               {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
                               {QStringLiteral(":BEIZHUXINXI"), sql::text(remark.trimmed())}};
        JianChaWenBenChangDu(QStringLiteral("G_KC_P1"), head);
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                                       "PANDIANSHIJIAN, BEIZHUXINXI) VALUES (:PANDIANDANJUHAO, FUN_GENUUID_D(), "
                                       "FUN_NOW(), :CAOZUOYUANSN, FUN_NOW(), :BEIZHUXINXI)"),
                        head, 1, QStringLiteral("insert into G_KC_P1 error"));

        // Items in the lock order, then their batches.
        QList<const TPanDianMingXi*> order;
        for (const TPanDianMingXi& line : lines)
            order << &line;
        std::stable_sort(order.begin(), order.end(), [](const TPanDianMingXi* a, const TPanDianMingXi* b) {
            return a->MLSN != b->MLSN ? a->MLSN < b->MLSN : a->RUKU_MINGXIJILUSN < b->RUKU_MINGXIJILUSN;
        });
        // The name of a line in a refusal.
        auto hangMing = [](const TPanDianMingXi& line) {
            return pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "<%1> %2 批号 %3"))
                .arg(line.MC, line.GG, line.CHANPINPIHAO);
        };
        QSet<int> counted;
        QList<int> items;
        for (const TPanDianMingXi* p : std::as_const(order)) {
            const TPanDianMingXi& line = *p;
            if (line.MINGXIJILUSN < 1 || line.RUKU_MINGXIJILUSN < 1 || line.SL_SHIJI < 0 || line.SL_ZHANGMIAN < 0)
                JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘点品目 %1 的数据不完整,本单未存盘"))
                          .arg(hangMing(line)));
            if (counted.contains(line.RUKU_MINGXIJILUSN))
                JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘点品目 %1 同一批次登记了两次,本单未存盘"))
                          .arg(hangMing(line)));
            counted.insert(line.RUKU_MINGXIJILUSN);
            items << line.MLSN;
        }
        // Every counted batch is claimed, whatever its count, after every
        // counted item: its book is the one posted against and stays so
        // until the commit. Another desk may have issued from it, corrected
        // or revoked it since the sheet was made.
        SuoDingPinMu(items);
        QHash<int, int> books;
        QStringList gone;
        for (const TPanDianMingXi* p : std::as_const(order)) {
            const TPanDianMingXi& line = *p;
            const QList<QVariantList> now = DuQu(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE "
                                                                "MINGXIJILUSN = :B AND MLSN = :MLSN WITH LOCK"),
                                                 {{QStringLiteral(":B"), line.RUKU_MINGXIJILUSN},
                                                  {QStringLiteral(":MLSN"), line.MLSN}});
            if (now.isEmpty())
                gone << hangMing(line);
            else
                books.insert(line.RUKU_MINGXIJILUSN, now.first().value(0).toInt());
        }
        // No gain or loss is made for goods the books no longer hold.
        if (!gone.isEmpty())
            JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                             "以下盘点品目的库存批次已不存在(入库已被撤销),本单未存盘,"
                                             "请剔除这些品目后再存盘:\n%1"))
                      .arg(gone.join(QLatin1Char('\n'))));
        // Every gain and loss of the sheet is posted at one time.
        const QDateTime postedAt = HuoQuFuWuQiShiJian();
        for (const TPanDianMingXi* p : std::as_const(order)) {
            const TPanDianMingXi& line = *p;
            const int book = books.value(line.RUKU_MINGXIJILUSN);
            if (book != line.SL_ZHANGMIAN)
                bianDong.insert(line.MINGXIJILUSN, book);
            const int difference = line.SL_SHIJI - book;
            const QString type = difference > 0   ? RivaZedIre::YingKuiLeiXing_PanYing
                                 : difference < 0 ? RivaZedIre::YingKuiLeiXing_PanKui
                                                  : RivaZedIre::YingKuiLeiXing_XiangFu;
            int link = -1;
            int gainBatch = -1;
            if (difference > 0) {
                // A gain is a new batch of its own goods-in document, priced
                // as the counted batch (the item's prices stay).
                link = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
                gainBatch = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
                if (link < 1 || gainBatch < 1)
                    JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "没有取得入库单号,本单未存盘,请检查数据库连接后重试")));
                TRuKuMingXi in;
                in.MINGXIJILUSN = gainBatch;
                in.MLSN = line.MLSN;
                in.MC = line.MC;
                in.GG = line.GG;
                in.DW = line.DW;
                in.RUKUSHULIANG = difference;
                in.SHENGYUSHULIANG = difference;
                in.DJ_JJ_before = line.DJ_JJ;
                in.JJ = line.DJ_JJ;
                in.DJ_SJ_before = line.DJ_SJ;
                in.SJ = line.DJ_SJ;
                in.CHANPINPIHAO = line.CHANPINPIHAO;
                in.SHENGCHANRIQI = line.SHENGCHANRIQI;
                in.YOUXIAORIQI = line.YOUXIAORIQI;
                if (!BaoCunRuKuDan(false, login, link, kPanYingGongHuoShang,
                                   RivaZedIre::RuKuLeiXing_ShiWuPanYingBuShangZhang, postedAt, {&in}))
                    throw TShuJuCuoWu(QStringLiteral("insert G_KC_R1 error"));
            } else if (difference < 0) {
                // A loss leaves the counted batch itself.
                TChuKuMingXi out;
                out.MLSN = line.MLSN;
                out.MC = line.MC;
                out.GG = line.GG;
                out.DW = line.DW;
                out.SL = -difference;
                out.JJ = line.DJ_JJ;
                out.SJ = line.DJ_JJ;
                out.LB_3MDLB = line.LB_3MDLB;
                out.YPSFJY = line.YPSFJY;
                out.YBLB = line.YBLB;
                out.RUKU_MINGXIJILUSN = line.RUKU_MINGXIJILUSN;
                TChuKuMingXiBiao map{{line.RUKU_MINGXIJILUSN, out}};
                const bool issued = ZhiDingPiCiChuKu(false, login, map, RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang,
                                                     -1, QVariant(), QVariant(), login.USERSN, postedAt,
                                                     true);
                if (issued && !map.isEmpty())
                    link = map.cbegin()->CHUKUDANJUHAO;
                if (!issued || link < 1) {
                    // Short stock only where the line is short; else what
                    // failed, in words.
                    const QString shortage = RivaZedIre::T485_ShiWuPinKuiBuChu.arg(hangMing(line));
                    if (ChuKuYouKuCunBuZu(map))
                        JuJue(shortage + QStringLiteral("\n") + map.cbegin()->RE_CHUKUSHIBAIYUANYIN);
                    JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘点品目 %1 的盘亏未能补出库,本单未存盘"))
                              .arg(hangMing(line))
                          + QStringLiteral("\n") + ChuKuShiBaiBiaoTi(map, shortage));
                }
                // The batch is claimed: it holds the count now.
                if (DuQuZhi(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = :B"),
                            {{QStringLiteral(":B"), line.RUKU_MINGXIJILUSN}})
                        .toInt()
                    != line.SL_SHIJI)
                    JuJue(BingFaChongTuWenBen());
            }

            // The counted batch's unused codes become the counted ones; with
            // a gain, new codes up to the gained quantity go to the new batch.
            QStringList before, after;
            Glo_Base64JieMaLieBiao(line.ZHUISUMA_BASE64_Before, before);
            Glo_Base64JieMaLieBiao(line.ZHUISUMA_BASE64_After, after);
            after.removeAll(QString());
            after.removeDuplicates();
            QHash<QString, int> change;
            if (line.ZHUISUMA_BASE64_After != line.ZHUISUMA_BASE64_Before) {
                QStringList moved;
                // New codes go with the gain, so that the counted batch keeps
                // no more codes than it holds.
                if (difference > 0) {
                    for (const QString& code : std::as_const(after)) {
                        if (moved.size() >= difference)
                            break;
                        if (!before.contains(code))
                            moved << code;
                    }
                }
                QStringList kept = after;
                for (const QString& code : std::as_const(moved))
                    kept.removeOne(code);
                // What the batch holds now, read in the write: what the
                // replacement takes out and adds is kept for a revocation.
                QSet<QString> unused, held;
                QStringList meanwhile;
                for (const QVariantList& row : DuQu(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 WHERE "
                                                                 "RUKU_MINGXIJILUSN = :B ORDER BY MINGXIJILUSN"),
                                                  {{QStringLiteral(":B"), line.RUKU_MINGXIJILUSN}})) {
                    const QString code = row[0].toString();
                    held.insert(code);
                    if (row[1].toBool())
                        continue;
                    unused.insert(code);
                    // Collected at another desk since the sheet was made: the
                    // count never saw it, so it is neither counted nor taken out.
                    if (!before.contains(code) && !after.contains(code))
                        meanwhile << code;
                }
                kept << meanwhile;
                for (const QString& code : std::as_const(unused)) {
                    if (!kept.contains(code))
                        change.insert(code, MaYiChu);
                }
                for (const QString& code : std::as_const(kept)) {
                    if (!held.contains(code))
                        change.insert(code, MaXinZeng);
                }
                auto codesFailed = [&] {
                    const QString why = CaoZuoYuanYuanYin();
                    JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘点品目 %1 的追溯码未能保存,本单未存盘"))
                              .arg(hangMing(line))
                          + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
                };
                if (!moved.isEmpty()
                    && !BaoCunRuKuZhuiSuMa(false, login, false,
                                           {{gainBatch, line.MLSN, Glo_Base64BianMaLieBiao(moved)}}))
                    codesFailed();
                if (!BaoCunRuKuZhuiSuMa(false, login, false,
                                        {{line.RUKU_MINGXIJILUSN, line.MLSN, Glo_Base64BianMaLieBiao(kept)}}))
                    codesFailed();
            }

            const QVariantMap values{{QStringLiteral(":PANDIANDANJUHAO"), documentSN},
                                     {QStringLiteral(":MINGXIJILUSN"), line.MINGXIJILUSN},
                                     {QStringLiteral(":MLSN"), line.MLSN},
                                     {QStringLiteral(":MC"), sql::text(line.MC)},
                                     {QStringLiteral(":GG"), sql::text(line.GG)},
                                     {QStringLiteral(":DW"), sql::text(line.DW)},
                                     {QStringLiteral(":SL_ZHANGMIAN"), book},
                                     {QStringLiteral(":SL_SHIJI"), line.SL_SHIJI},
                                     {QStringLiteral(":YINGKUILEIXING"), type},
                                     {QStringLiteral(":YINGKUI_GUANLIANDANJUHAO"), link},
                                     {QStringLiteral(":BEIZHUXINXI"), sql::text(line.BEIZHUXINXI.trimmed())},
                                     {QStringLiteral(":YINGKUIYUANYIN"), sql::text(line.YINGKUIYUANYIN.trimmed())},
                                     {QStringLiteral(":DJ_JJ"), line.DJ_JJ},
                                     {QStringLiteral(":DJ_SJ"), line.DJ_SJ},
                                     {QStringLiteral(":SL_ZONGKUCUN"), line.SL_ZONGKUCUN},
                                     {QStringLiteral(":RUKU_MINGXIJILUSN"), line.RUKU_MINGXIJILUSN},
                                     {QStringLiteral(":RUKU_GONGHUOSHANGSN"), line.RUKU_GONGHUOSHANGSN},
                                     {QStringLiteral(":CHANPINPIHAO"), sql::text(line.CHANPINPIHAO)},
                                     {QStringLiteral(":SHENGCHANRIQI"), pdRiQi(line.SHENGCHANRIQI)},
                                     {QStringLiteral(":YOUXIAORIQI"), pdRiQi(line.YOUXIAORIQI)}};
            JianChaWenBenChangDu(QStringLiteral("G_KC_P2"), values);
            ZhiXingBangDing(QStringLiteral(
                                "INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, "
                                "SL_SHIJI, YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, BEIZHUXINXI, YINGKUIYUANYIN, DJ_JJ, "
                                "DJ_SJ, SL_ZONGKUCUN, RUKU_MINGXIJILUSN, RUKU_GONGHUOSHANGSN, CHANPINPIHAO, "
                                "SHENGCHANRIQI, YOUXIAORIQI, R_GUID, R_LASTMODIFYTIME) VALUES (:PANDIANDANJUHAO, "
                                ":MINGXIJILUSN, :MLSN, :MC, :GG, :DW, :SL_ZHANGMIAN, :SL_SHIJI, :YINGKUILEIXING, "
                                ":YINGKUI_GUANLIANDANJUHAO, :BEIZHUXINXI, :YINGKUIYUANYIN, :DJ_JJ, :DJ_SJ, "
                                ":SL_ZONGKUCUN, :RUKU_MINGXIJILUSN, :RUKU_GONGHUOSHANGSN, :CHANPINPIHAO, "
                                ":SHENGCHANRIQI, :YOUXIAORIQI, FUN_GENUUID_D(), FUN_NOW())"),
                            values, 1, QStringLiteral("insert into G_KC_P2 error"));

            // The counted codes, then the codes the count took out of the
            // batch (kept only to be put back by a revocation).
            QList<QPair<QString, int>> rows;
            for (const QString& code : std::as_const(after))
                rows.append({code, change.value(code, MaYiZai) == MaXinZeng ? MaXinZeng : MaYiZai});
            for (auto it = change.cbegin(); it != change.cend(); ++it) {
                if (it.value() == MaYiChu)
                    rows.append({it.key(), MaYiChu});
            }
            for (const auto& row : std::as_const(rows))
                ZhiXingBangDing(QStringLiteral("INSERT INTO G_KC_P3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, "
                                               "PANDIAN_MINGXIJILUSN, MLSN, ZHUISUMA, BIANDONG) VALUES (NEXT VALUE FOR "
                                               "SEQ_KB02, FUN_GENUUID_D(), FUN_NOW(), :PANDIAN_MINGXIJILUSN, :MLSN, "
                                               ":ZHUISUMA, :BIANDONG)"),
                                {{QStringLiteral(":PANDIAN_MINGXIJILUSN"), line.MINGXIJILUSN},
                                 {QStringLiteral(":MLSN"), line.MLSN},
                                 {QStringLiteral(":ZHUISUMA"), row.first},
                                 {QStringLiteral(":BIANDONG"), row.second}},
                                1, QStringLiteral("insert into G_KC_P3 error"));
        }
        // Named after the gains and losses it joined, which name their own
        // documents: the stock-taking is looked up as a whole.
        SheZhiTiJiaoShuoMing(tr("盘点单 %1").arg(documentSN), tr("库存盘点查询中的盘点单 %1").arg(documentSN));
    };
    const bool saved = XieRu(ownTransaction, [&] {
        // A write the engine refused is told in words, without its statement.
        ShuoMingShiBai(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                  "盘点单没有保存:数据库没有接受其中的一次写入,请稍后重试;"
                                                  "仍然失败时请联系系统管理员")),
                       body);
    });
    if (saved && zhangMianBianDong)
        *zhangMianBianDong = bianDong;
    return saved;
}

bool TFireBirdDataModule::CheXiaoPanDianMingXi(const bool& ownTransaction, const TDengLuHuiHua& login,
                                               const int& lineSN)
{
    const QVariantMap lineKey{{QStringLiteral(":MINGXIJILUSN"), lineSN}};
    const QString failure = QStringLiteral("revoke G_KC_P2 error");
    const QString gone = pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这条盘点记录已不存在,可能已被撤销"));
    return XieRu(ownTransaction, [&] {
        const QVariant item
            = DuQuZhi(QStringLiteral("SELECT MLSN FROM G_KC_P2 WHERE MINGXIJILUSN = :MINGXIJILUSN"), lineKey);
        if (!item.isValid())
            JuJue(gone);
        // The counted item first (the lock order): its batches and their
        // codes change below, the gain's batch too. Another desk revoking the
        // line meanwhile is waited for there; what it left is read after.
        try {
            SuoDingPinMu({item.toInt()});
        } catch (const TShuJuCuoWu&) {
            // A failed statement undid only itself; a read that fails keeps
            // the first failure.
            bool there = true;
            try {
                there = DuQuZhi(QStringLiteral("SELECT 1 FROM G_KC_P2 WHERE MINGXIJILUSN = :MINGXIJILUSN"), lineKey)
                            .isValid();
            } catch (const TShuJuCuoWu&) {
            }
            if (!there)
                JuJue(gone);
            throw;
        }
        const QList<QVariantList> found = DuQu(QStringLiteral("SELECT P.PANDIANDANJUHAO, P.YINGKUILEIXING, "
                                                           "P.YINGKUI_GUANLIANDANJUHAO, P.RUKU_MINGXIJILUSN, P.MLSN, "
                                                           "H.PANDIANSHIJIAN, FUN_NOW() FROM G_KC_P2 P LEFT JOIN "
                                                           "G_KC_P1 H ON H.PANDIANDANJUHAO = P.PANDIANDANJUHAO WHERE "
                                                           "P.MINGXIJILUSN = :MINGXIJILUSN"),
                                               lineKey);
        if (found.isEmpty())
            JuJue(gone);
        const int document = found.first()[0].toInt();
        const QString type = found.first()[1].toString();
        const int link = found.first()[2].isNull() ? -1 : found.first()[2].toInt();
        const int batch = found.first()[3].toInt();
        const int mlsn = found.first()[4].toInt();

        // The day limit on the server's date, whichever window asks: the
        // calendar days from the count to today, both counted.
        const QDateTime counted = found.first()[5].toDateTime();
        const QDateTime now = found.first()[6].toDateTime();
        if (!counted.isValid() || !now.isValid())
            JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                             "读不到盘点时间或数据库服务器的时间,不能核对撤销天数,盘点记录没有撤销")));
        const uint limit = login.XiTongCanShu.TS_CHEXIAOPANDIAN;
        if (limit < static_cast<uint>(Glo_KuaDuTianShu(counted, now)))
            JuJue(RivaZedIre::T526_ZheZhangPanDianDanYi.arg(limit));

        if (type == RivaZedIre::YingKuiLeiXing_PanYing) {
            // The gain's batch goes with its document and codes, while
            // nothing of it has been issued; logged as a gain.
            const QList<QVariantList> gain = DuQu(QStringLiteral("SELECT MINGXIJILUSN, RUKUSHULIANG, SHENGYUSHULIANG, "
                                                              "DW FROM G_KC_R2 WHERE RUKUDANJUHAO = :RUKUDANJUHAO"),
                                                  {{QStringLiteral(":RUKUDANJUHAO"), link}});
            if (gain.isEmpty())
                JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "盘盈入库单 %1 已不存在,不能撤销")).arg(link));
            const int issued = gain.first()[1].toInt() - gain.first()[2].toInt();
            if (issued > 0)
                JuJue(pdWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                 "盘盈补上账的批次已经出库 %1 %2,这条盘点记录不能撤销;"
                                                 "请先撤销用到它的出库单或收费单"))
                          .arg(QString::number(issued), gain.first()[3].toString()));
            CheXiaoRuKuPiCi(login, link, gain.first()[0].toInt(), RivaZedIre::YingKuiLeiXing_PanYing);
        } else if (type == RivaZedIre::YingKuiLeiXing_PanKui) {
            if (!CheXiaoChuKuDan(false, login, link, RivaZedIre::T341_CheXiaoPanDianDanJu))
                throw ShangCiCuoWu(); // its own reason
        }

        // The counted batch's codes as before the count: codes the count
        // added and nobody issued since go, codes it took out come back
        // unless the item holds them again or a live issue holds them (a
        // pack found later and dispensed as a code collected nowhere).
        const QVariantMap codeKey{{QStringLiteral(":PANDIAN_MINGXIJILUSN"), lineSN}};
        for (const QVariantList& row : DuQu(QStringLiteral("SELECT ZHUISUMA, BIANDONG FROM G_KC_P3 WHERE "
                                                        "PANDIAN_MINGXIJILUSN = :PANDIAN_MINGXIJILUSN AND BIANDONG <> 0 "
                                                        "ORDER BY MINGXIJILUSN"),
                                         codeKey)) {
            const QVariantMap code{{QStringLiteral(":B"), batch},
                                   {QStringLiteral(":MLSN"), mlsn},
                                   {QStringLiteral(":ZHUISUMA"), row[0].toString()}};
            if (row[1].toInt() == MaXinZeng)
                ZhiXingBangDing(QStringLiteral("DELETE FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = :B AND MLSN = :MLSN AND "
                                               "ZHUISUMA = :ZHUISUMA AND NOT SHIFOUSHIYONG"),
                                code, -1, failure);
            else
                ZhiXingBangDing(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, "
                                               "RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) SELECT "
                                               "NEXT VALUE FOR SEQ_KB02, FUN_GENUUID_D(), FUN_NOW(), B.MINGXIJILUSN, "
                                               "B.MLSN, CAST(:ZHUISUMA AS VARCHAR(100)), FALSE, FALSE FROM G_KC_R2 B "
                                               "WHERE B.MINGXIJILUSN = :B AND B.MLSN = :MLSN AND NOT EXISTS (SELECT 1 "
                                               "FROM G_KC_R3 C WHERE C.MLSN = B.MLSN AND C.ZHUISUMA = "
                                               "CAST(:ZHUISUMA2 AS VARCHAR(100))) AND NOT EXISTS (SELECT 1 FROM "
                                               "G_KC_C3 X WHERE X.MLSN = B.MLSN AND X.ZHUISUMA = CAST(:ZHUISUMA3 AS "
                                               "VARCHAR(100)))"),
                                {{QStringLiteral(":B"), batch},
                                 {QStringLiteral(":MLSN"), mlsn},
                                 {QStringLiteral(":ZHUISUMA"), row[0].toString()},
                                 {QStringLiteral(":ZHUISUMA2"), row[0].toString()},
                                 {QStringLiteral(":ZHUISUMA3"), row[0].toString()}},
                                -1, failure);
        }

        ZhiXingBangDing(QStringLiteral("DELETE FROM G_KC_P2 WHERE MINGXIJILUSN = :MINGXIJILUSN"), lineKey, 1,
                        failure);
        ZhiXingBangDing(QStringLiteral("DELETE FROM G_KC_P3 WHERE PANDIAN_MINGXIJILUSN = :PANDIAN_MINGXIJILUSN"),
                        codeKey, -1, failure);
        ZhiXingBangDing(QStringLiteral(" DELETE FROM G_KC_P1 A WHERE A.PANDIANDANJUHAO = :PANDIANDANJUHAO AND NOT "
                                       "EXISTS (SELECT 1 FROM G_KC_P2 B WHERE B.PANDIANDANJUHAO = A.PANDIANDANJUHAO) "),
                        {{QStringLiteral(":PANDIANDANJUHAO"), document}}, -1, failure);
    });
}
