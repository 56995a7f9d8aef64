// Stock: goods-out from named or automatically chosen batches, the stock
// check, goods-out revocation, the supplementary stock-out of a charge slip,
// goods-in line corrections and suppliers.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TGongHuoShang.h"
#include "TRuKuMingXi.h"
#include "TTiaoJiaMingXi.h"

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace {

QString shu(const qint64 value)
{
    return QString::number(value);
}

QString yuanWenBen(const char* source)
{
    return QCoreApplication::translate("TFireBirdDataModule", source);
}

// The stock categories, in the order that decides the document numbers.
const QStringList& kuCunLeiBie()
{
    static const QStringList leiBie{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                    RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_WeiCai};
    return leiBie;
}

// A line the engine refused to write (not a conflict, not the lost
// connection): told in words, not by the statement.
QString hangShiBai()
{
    return yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "数据库没有接受这一行的出库,本次出库没有保存,请稍后重试"));
}

QString mingXiHaoShiBai()
{
    return yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "没有取得出库明细号,本次出库没有保存,请检查数据库连接后重试"));
}

// The numbers of one stock-out: its batch number, then one document number
// per category, or one for all.
struct DanHao {
    int piCi = -1;
    int dan[4] = {-1, -1, -1, -1};
};

bool quHao(TFireBirdDataModule* dm, const bool oneDocument, DanHao& hao)
{
    const QString seq = QStringLiteral("SEQ_KB01");
    hao.piCi = static_cast<int>(dm->HuoQuXuLieZhi(seq));
    if (oneDocument) {
        const int n = static_cast<int>(dm->HuoQuXuLieZhi(seq));
        for (int& d : hao.dan)
            d = n;
    } else {
        for (int& d : hao.dan)
            d = static_cast<int>(dm->HuoQuXuLieZhi(seq));
    }
    if (hao.piCi < 1)
        return false;
    for (const int d : hao.dan) {
        if (d < 1)
            return false;
    }
    return true;
}

// One batch as a stock-out reads it.
struct PiCi {
    int sn = -1;
    int mlsn = -1;
    int remaining = 0;
    double jj = 0.0;
    QString chanPinPiHao;
    QDate youXiaoRiQi;
    bool guoQi = false; // expired before today (the server's date)
};

// The batches of a stock-out, read inside its transaction.
std::vector<PiCi> duPiCi(TFireBirdDataModule* dm, const QString& where, const QVariantMap& values)
{
    std::vector<PiCi> out;
    for (const QVariantList& row : dm->DuQu(QStringLiteral("SELECT MINGXIJILUSN, MLSN, SHENGYUSHULIANG, JJ, CHANPINPIHAO, "
                                                        "YOUXIAORIQI, CASE WHEN YOUXIAORIQI < CURRENT_DATE THEN 1 ELSE "
                                                        "0 END FROM G_KC_R2 ")
                                             + where,
                                         values))
        out.push_back({row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toDouble(), row[4].toString(),
                       row[5].toDate(), row[6].toInt() == 1});
    return out;
}

// The statements of a stock-out, run per line through the module's runner.
class ChuKuYuJu
{
public:
    explicit ChuKuYuJu(TFireBirdDataModule* dm)
        : m_dm(dm)
    {
    }

    // Affected rows, or -1 with the reason in `reason` (the concurrency text
    // for a change by another workstation).
    int jianShao(const PiCi& batch, const int& mlsn, const int& sl, const bool& expiredAllowed, QString& reason)
    {
        // Only while the batch belongs to the item, still holds what was read
        // and, unless allowed, has not expired.
        return run(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - :SL "
                                  "WHERE MINGXIJILUSN = :PICI AND MLSN = :MLSN AND SHENGYUSHULIANG = :SYSL "
                                  "AND SHENGYUSHULIANG >= :SL2 AND (CAST(:GUOQI AS BOOLEAN) OR "
                                  "YOUXIAORIQI IS NULL OR YOUXIAORIQI >= CURRENT_DATE)"),
                   {{QStringLiteral(":SL"), sl},
                    {QStringLiteral(":PICI"), batch.sn},
                    {QStringLiteral(":MLSN"), mlsn},
                    {QStringLiteral(":SYSL"), batch.remaining},
                    {QStringLiteral(":SL2"), sl},
                    {QStringLiteral(":GUOQI"), expiredAllowed}},
                   QStringLiteral("update G_KC_R2 error"), reason);
    }

    int mingXi(const int& documentSN, const qint64& lineSN, const TChuKuMingXi& line, const int& sl,
               const PiCi& batch, QString& reason)
    {
        return run(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                                  "RUKU_MINGXIJILUSN, YPSFJY, YBLB, R_GUID, R_LASTMODIFYTIME) VALUES (:CHUKUDANJUHAO, "
                                  ":MINGXIJILUSN, :MLSN, :MC, :GG, :DW, :SL, :SJ, :JJ, :RUKU_MINGXIJILUSN, :YPSFJY, "
                                  ":YBLB, FUN_GENUUID_D(), FUN_NOW())"),
                   {{QStringLiteral(":CHUKUDANJUHAO"), documentSN},
                    {QStringLiteral(":MINGXIJILUSN"), lineSN},
                    {QStringLiteral(":MLSN"), line.MLSN},
                    {QStringLiteral(":MC"), sql::text(line.MC)},
                    {QStringLiteral(":GG"), sql::text(line.GG)},
                    {QStringLiteral(":DW"), sql::text(line.DW)},
                    {QStringLiteral(":SL"), sl},
                    {QStringLiteral(":SJ"), line.SJ},
                    {QStringLiteral(":JJ"), batch.jj},
                    {QStringLiteral(":RUKU_MINGXIJILUSN"), batch.sn},
                    {QStringLiteral(":YPSFJY"), line.YPSFJY},
                    {QStringLiteral(":YBLB"), sql::text(line.YBLB)}},
                   QStringLiteral("insert G_KC_C2 error"), reason);
    }

    // Only while the item's total covers the quantity: no stock-out takes it
    // below zero, whatever its batches hold.
    int zongShu(const int& mlsn, const int& sl, QString& reason)
    {
        return run(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - :SL WHERE MLSN = :MLSN AND KCSL >= :SL2"),
                   {{QStringLiteral(":SL"), sl}, {QStringLiteral(":MLSN"), mlsn}, {QStringLiteral(":SL2"), sl}},
                   QStringLiteral("update G_3MMX error"), reason);
    }

    // What the item's total lacks for the quantity (a read failure throws).
    int zongShuQue(const int& mlsn, const int& sl)
    {
        const QVariant total = m_dm->DuQuZhi(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = :MLSN"),
                                             {{QStringLiteral(":MLSN"), mlsn}});
        return sl - (total.isValid() ? qMax(0, total.toInt()) : 0);
    }

private:
    int run(const QString& sql, const QVariantMap& values, const QString& failure, QString& reason)
    {
        try {
            return m_dm->ZhiXingBangDing(sql, values, -1, failure);
        } catch (const TShuJuCuoWu& error) {
            if (TFireBirdDataModule::ShiCaoZuoYuanYuanYin(error)) {
                reason = error.WenBen();
            } else {
                // The engine's words and the statement go to the log.
                TFireBirdDataModule::JiRuRiZhi(error);
                reason = hangShiBai();
            }
            return -1;
        }
    }

    TFireBirdDataModule* m_dm;
};

// An issued line of a stock-out: the request's values with what was taken.
TChuKuMingXi chuKuHang(TChuKuMingXi line, const int& sl, const PiCi& batch, const int& document, const int& piCi)
{
    line.SL = sl;
    line.JJ = batch.jj;
    line.RUKU_MINGXIJILUSN = batch.sn;
    line.ChuKuChengGong = true;
    line.RE_CHUKUSHIBAIYUANYIN = QStringLiteral("OK");
    line.CHUKUDANJUHAO = document;
    line.CHUKUPICIHAO = piCi;
    return line;
}

// The heads of a stock-out: its one document, or one per category with lines,
// in category order.
void xieDanTou(TFireBirdDataModule* dm, const DanHao& hao, const bool (&used)[4], const bool& oneDocument,
               const TDengLuHuiHua& login, const QString& issueType, const QVariant& patientSN, const QVariant& name,
               const QVariant& sex, const QVariant& deliveryUserSN, const QVariant& deliveryTime)
{
    QSqlQuery head(dm->LianJie());
    for (int i = 0; i < 4; ++i) {
        if (oneDocument ? i == 0 : used[i])
            dm->ChaRuChuKuDanTou(head, TFireBirdDataModule::ChuKuDanTouSQL, hao.piCi, hao.dan[i], login, issueType,
                                 patientSN, name, sex, deliveryUserSN, deliveryTime);
    }
}

// One line per item a stock-out could not cover.
QString queHuo(const TChuKuMingXiBiao& lines)
{
    QString text;
    for (const TChuKuMingXi& line : lines) {
        if (!line.ChuKuChengGong)
            text += QStringLiteral("\n[%1]  %2(%3)  %4  <%5>  %6")
                        .arg(RivaZedIre::XianShi(line.LB_3MDLB), line.MC, line.GG, shu(line.SL), line.DW, line.RE_CHUKUSHIBAIYUANYIN);
    }
    return text;
}

} // namespace

// ---- goods-out from named batches ----

bool TFireBirdDataModule::ZhiDingPiCiChuKu(const bool& ownTransaction, const TDengLuHuiHua& login,
                                           TChuKuMingXiBiao& lines, const QString& issueType,
                                           const QVariant& patientSN, const QVariant& name, const QVariant& sex,
                                           const QVariant& deliveryUserSN, const QVariant& deliveryTime,
                                           const bool& oneDocument, const QList<int>& bianHaoShunXu)
{
    const QStringList& leiBie = kuCunLeiBie();
    bool anyStock = false;
    for (const TChuKuMingXi& line : std::as_const(lines))
        anyStock = anyStock || leiBie.contains(line.LB_3MDLB);
    if (!anyStock)
        return false;
    DanHao hao;
    if (!quHao(this, oneDocument, hao)) {
        danHaoShiBai();
        return false;
    }

    // Lines in the lock order: by item, then by batch.
    QList<int> keys = lines.keys();
    std::sort(keys.begin(), keys.end(), [&](const int a, const int b) {
        const int ma = lines.value(a).MLSN, mb = lines.value(b).MLSN;
        return ma != mb ? ma < mb : a < b;
    });
    QVariantMap batchValues;
    const QString batchList = QStringLiteral("-1 , ") + sql::inList(QStringLiteral("PICI"), keys, batchValues);
    // An expired batch goes out only as a write-off, back to the supplier or
    // as a loss found by a stock-taking.
    const bool expiredAllowed = issueType == RivaZedIre::ChuKuLeiXing_ShiWuBaoSun
                                || issueType == RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo
                                || issueType == RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang;

    QList<QPair<int, TChuKuMingXi>> issued; // by goods-out line number
    QList<QPair<int, TChuKuMingXi>> failed; // by batch number
    QList<QPair<int, TChuKuMingXi>> taken;  // by batch number: taken from the batch, not yet written
    const bool result = XieRu(
        ownTransaction,
        [&] {
            // Where a goods-out of unknown outcome is looked up: its document.
            if (oneDocument)
                SheZhiTiJiaoShuoMing(tr("出库单 %1").arg(hao.dan[0]), tr("出库明细查询中的出库单 %1").arg(hao.dan[0]));
            else
                SheZhiTiJiaoShuoMing(tr("本次出库"), tr("出库明细查询中本次的出库记录"));
            QHash<int, PiCi> batches;
            for (const PiCi& b : duPiCi(this, QStringLiteral(" WHERE ( SHENGYUSHULIANG >0 ) AND MINGXIJILUSN IN ( %1 "
                                                             " ) ")
                                                  .arg(batchList),
                                              batchValues))
                batches.insert(b.sn, b);
            CeShiGouZi(CeShiDian::PiCiYiDu);
            ChuKuYuJu yuJu(this);
            auto fail = [&](const int key, const QString& reason, const bool short_ = false) {
                TChuKuMingXi line = lines.value(key);
                line.ChuKuChengGong = false;
                line.RE_CHUKUSHIBAIYUANYIN = reason;
                line.KuCunBuZu = short_;
                failed.append({key, line});
            };
            auto shortage = [&](const int key, const int remaining) {
                const TChuKuMingXi& line = lines[key];
                fail(key, RivaZedIre::T331_KuCunShao.arg(line.SL - remaining).arg(line.DW), true);
            };

            // The lines that pass these checks, grouped by item.
            QList<QList<int>> items;
            for (const int key : std::as_const(keys)) {
                const TChuKuMingXi& line = lines[key];
                if (!leiBie.contains(line.LB_3MDLB)) {
                    fail(key, yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "不是库存类别的品目,不能出库")));
                    continue;
                }
                if (line.SL <= 0) {
                    fail(key, yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库数量必须大于0")));
                    continue;
                }
                const auto batch = batches.constFind(key);
                if (batch == batches.cend()) {
                    shortage(key, 0);
                    continue;
                }
                if (batch->mlsn != line.MLSN) {
                    fail(key, yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这个批次不是该品目的批次")));
                    continue;
                }
                if (batch->guoQi && !expiredAllowed) {
                    fail(key, yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                       "批次 %1 (批号 %2) 已于 %3 过期,只能报损或退回供货商"))
                                  .arg(shu(batch->sn), batch->chanPinPiHao,
                                       batch->youXiaoRiQi.toString(QStringLiteral("yyyy-MM-dd"))));
                    continue;
                }
                if (items.isEmpty() || lines[items.last().first()].MLSN != line.MLSN)
                    items.append(QList<int>());
                items.last().append(key);
            }

            // Each item's total first, then its batches. A conflict or a wait
            // ended by the limit stops the run: the lines not reached yet
            // come back untried. The goods-out lines are numbered and written
            // once every batch is taken.
            bool used[4] = {false, false, false, false};
            std::vector<int> plan; // the keys taken, in the lock order
            for (const QList<int>& item : std::as_const(items)) {
                const int mlsn = lines[item.first()].MLSN;
                int total = 0;
                for (const int key : item)
                    total += lines[key].SL;
                QString reason;
                const int rows = yuJu.zongShu(mlsn, total, reason);
                if (rows == 0) {
                    const int missing = yuJu.zongShuQue(mlsn, total);
                    for (const int key : item)
                        fail(key, RivaZedIre::T331_KuCunShao.arg(missing).arg(lines[key].DW), true);
                    continue;
                }
                if (rows != 1) {
                    const bool conflict = rows < 0 && reason == BingFaChongTuWenBen();
                    for (const int key : item)
                        fail(key, reason.isEmpty() ? hangShiBai() : reason);
                    if (conflict)
                        throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
                    continue;
                }
                CeShiGouZi(CeShiDian::PinMuYiSuoDing);
                for (const int key : item) {
                    const TChuKuMingXi& line = lines[key];
                    const PiCi& batch = batches[key];
                    const int decremented = yuJu.jianShao(batch, mlsn, line.SL, expiredAllowed, reason);
                    if (decremented < 0) {
                        fail(key, reason);
                        if (reason == BingFaChongTuWenBen())
                            throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
                        continue;
                    }
                    if (decremented != 1) {
                        // Changed by another desk since it was read: short
                        // only by what it lacks now, else a concurrent change.
                        const QVariant now = DuQuZhi(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE "
                                                                    "MINGXIJILUSN = :PICI"),
                                                     {{QStringLiteral(":PICI"), batch.sn}});
                        const int holds = now.isValid() ? qMax(0, now.toInt()) : 0;
                        if (holds >= line.SL)
                            fail(key, BingFaChongTuWenBen());
                        else
                            shortage(key, holds);
                        continue;
                    }
                    plan.push_back(key);
                    taken.append({key, chuKuHang(line, line.SL, batch, hao.dan[leiBie.indexOf(line.LB_3MDLB)],
                                                 hao.piCi)});
                }
            }
            // Numbers drawn in the order asked for (a slip's items in its
            // line order), else the lock order; the lines written in the lock
            // order.
            std::vector<std::size_t> numbering(plan.size());
            std::iota(numbering.begin(), numbering.end(), std::size_t(0));
            if (!bianHaoShunXu.isEmpty()) {
                auto rank = [&](const std::size_t i) {
                    const qsizetype at = bianHaoShunXu.indexOf(lines[plan[i]].MLSN);
                    return at < 0 ? bianHaoShunXu.size() : at;
                };
                std::stable_sort(numbering.begin(), numbering.end(),
                                 [&](const std::size_t a, const std::size_t b) { return rank(a) < rank(b); });
            }
            std::vector<qint64> lineSN(plan.size(), -1);
            for (const std::size_t i : numbering)
                lineSN[i] = HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
            for (std::size_t i = 0; i < plan.size(); ++i) {
                const int key = plan[i];
                const TChuKuMingXi& line = lines[key];
                const PiCi& batch = batches[key];
                if (lineSN[i] < 1) {
                    fail(key, mingXiHaoShiBai());
                    continue;
                }
                const int category = leiBie.indexOf(line.LB_3MDLB);
                const int document = hao.dan[category];
                QString reason;
                if (yuJu.mingXi(document, lineSN[i], line, line.SL, batch, reason) != 1) {
                    fail(key, reason.isEmpty() ? hangShiBai() : reason);
                    if (reason == BingFaChongTuWenBen())
                        throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
                    continue;
                }
                used[category] = true;
                issued.append({static_cast<int>(lineSN[i]), chuKuHang(line, line.SL, batch, document, hao.piCi)});
            }
            if (!failed.isEmpty()) {
                // Kept as the window tells it: refused only by another
                // desk's change, it is not a shortage.
                TChuKuMingXiBiao verdicts;
                for (const auto& p : std::as_const(failed))
                    verdicts.insert(p.first, p.second);
                JuJue(ChuKuShiBaiBiaoTi(verdicts, RivaZedIre::T332_ChuKuCunPanShiBai));
            }
            xieDanTou(this, hao, used, oneDocument, login, issueType, patientSN, name, sex, deliveryUserSN,
                      deliveryTime);
        },
        JiaRuShiBai::CheHui);

    if (result) {
        lines.clear();
        for (const auto& p : std::as_const(issued))
            lines.insert(p.first, p.second);
        return true;
    }
    // Every line of the request comes back with its verdict: failed, issued
    // (taken from its batch), or not tried because the run stopped before it.
    TChuKuMingXiBiao verdicts;
    for (const auto& p : std::as_const(taken))
        verdicts.insert(p.first, p.second);
    for (const auto& p : std::as_const(failed))
        verdicts.insert(p.first, p.second);
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        if (verdicts.contains(it.key()))
            continue;
        TChuKuMingXi line = it.value();
        line.ChuKuChengGong = false;
        line.RE_CHUKUSHIBAIYUANYIN = ChuKuWeiChuLiWenBen();
        verdicts.insert(it.key(), line);
    }
    lines = verdicts;
    return false;
}

QString TFireBirdDataModule::ChuKuWeiChuLiWenBen()
{
    return yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "未处理:本次出库已中止"));
}

bool TFireBirdDataModule::ChuKuJinYinBingFaShiBai(const TChuKuMingXiBiao& verdicts)
{
    const QString changed = BingFaChongTuWenBen();
    const QString untried = ChuKuWeiChuLiWenBen();
    bool met = false;
    for (const TChuKuMingXi& line : verdicts) {
        if (line.ChuKuChengGong)
            continue;
        if (line.RE_CHUKUSHIBAIYUANYIN == changed)
            met = true;
        else if (line.RE_CHUKUSHIBAIYUANYIN != untried)
            return false;
    }
    return met;
}

bool TFireBirdDataModule::ChuKuYouKuCunBuZu(const TChuKuMingXiBiao& verdicts)
{
    return std::any_of(verdicts.cbegin(), verdicts.cend(),
                       [](const TChuKuMingXi& line) { return !line.ChuKuChengGong && line.KuCunBuZu; });
}

QString TFireBirdDataModule::ChuKuShiBaiBiaoTi(const TChuKuMingXiBiao& verdicts, const QString& shortage)
{
    if (ChuKuJinYinBingFaShiBai(verdicts))
        return BingFaChongTuWenBen();
    if (ChuKuYouKuCunBuZu(verdicts))
        return shortage;
    // The reason a line failed with (the first by key; the lost connection
    // before any), else the failure kept for the window.
    const QString lost = LianJieDuanKaiWenBen();
    const QString untried = ChuKuWeiChuLiWenBen();
    QList<int> keys = verdicts.keys();
    std::sort(keys.begin(), keys.end());
    QString reason;
    for (const int key : std::as_const(keys)) {
        const TChuKuMingXi& line = verdicts[key];
        if (line.ChuKuChengGong || line.RE_CHUKUSHIBAIYUANYIN.isEmpty() || line.RE_CHUKUSHIBAIYUANYIN == untried)
            continue;
        if (reason.isEmpty() || line.RE_CHUKUSHIBAIYUANYIN == lost)
            reason = line.RE_CHUKUSHIBAIYUANYIN;
    }
    return reason.isEmpty() ? ShangCiShiBaiYuanYin() : reason;
}

void TFireBirdDataModule::danHaoShiBai()
{
    jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(
        yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "没有取得出库单号,本次出库没有保存,请检查数据库连接后重试"))));
    // A connection found gone says so instead.
    yuanYinDuanKai();
}

// ---- goods-out with automatic batch choice, and the stock check ----

bool TFireBirdDataModule::ZiDongPiCiChuKu(const bool& ownTransaction, const TDengLuHuiHua& login,
                                          TChuKuMingXiBiao& lines, const QString& issueType, const bool& checkOnly,
                                          const bool& expiryOrder, const QVariant& patientSN, const QVariant& name,
                                          const QVariant& sex, const QVariant& deliveryUserSN,
                                          const QVariant& deliveryTime, const bool& oneDocument)
{
    if (lines.isEmpty())
        return false;
    const QStringList& leiBie = kuCunLeiBie();
    // One entry per item; its first line gives the values, later ones add
    // their quantity.
    QHash<int, TChuKuMingXi> items;
    QList<int> itemOrder;
    QSet<int> badQuantity;
    // Each item's first line of the request: its goods-out lines are
    // numbered in that order (a slip's line order), so that each shows the
    // cents its slip line was charged.
    QHash<int, int> firstKey;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const TChuKuMingXi& line = it.value();
        if (!leiBie.contains(line.LB_3MDLB))
            continue;
        if (line.SL <= 0)
            badQuantity.insert(line.MLSN);
        auto item = items.find(line.MLSN);
        if (item == items.end()) {
            items.insert(line.MLSN, line);
            itemOrder << line.MLSN;
            firstKey.insert(line.MLSN, it.key());
        } else {
            item->SL += line.SL;
            firstKey[line.MLSN] = qMin(firstKey.value(line.MLSN), it.key());
        }
    }
    if (items.isEmpty())
        return false;
    DanHao hao;
    if (!quHao(this, oneDocument, hao)) {
        danHaoShiBai();
        return false;
    }
    // Items in the lock order.
    std::sort(itemOrder.begin(), itemOrder.end());

    QVariantMap itemValues;
    const QString itemList = QStringLiteral("-1 , ") + sql::inList(QStringLiteral("MLSN"), itemOrder, itemValues);
    // Expired batches are never issued.
    const QString sql = QStringLiteral(" WHERE ( SHENGYUSHULIANG >0 ) AND (YOUXIAORIQI IS NULL OR YOUXIAORIQI >= "
                                       "CURRENT_DATE) AND MLSN IN ( %1 ")
                            .arg(itemList)
                        + (expiryOrder ? QStringLiteral("  ) ORDER BY MLSN ASC ,YOUXIAORIQI ASC NULLS LAST "
                                                        ",SHENGYUSHULIANG ASC ,MINGXIJILUSN ASC ")
                                       : QStringLiteral("  ) ORDER BY MLSN ASC ,SHENGYUSHULIANG ASC ,MINGXIJILUSN ASC "));

    QList<QPair<int, TChuKuMingXi>> issued; // by goods-out line number
    bool planned = false;
    bool allCovered = true;
    const QString checked = QStringLiteral("check only");
    const bool finished = XieRu(
        ownTransaction,
        [&] {
            SheZhiTiJiaoShuoMing(tr("本次出库"), tr("出库明细查询中本次的出库记录"));
            // The items before the batches to issue from are read: another
            // desk's issue of them is waited for, and what it left is issued.
            if (!checkOnly) {
                int heldUp = -1;
                try {
                    SuoDingPinMu(itemOrder, &heldUp);
                } catch (const TShuJuCuoWu& error) {
                    const auto item = items.find(heldUp);
                    if (item != items.end()) {
                        item->ChuKuChengGong = false;
                        item->RE_CHUKUSHIBAIYUANYIN = ShiCaoZuoYuanYuanYin(error) ? error.WenBen() : hangShiBai();
                    }
                    allCovered = false;
                    throw;
                }
            }
            const std::vector<PiCi> batches = duPiCi(this, sql, itemValues);
            CeShiGouZi(CeShiDian::PiCiYiDu);
            ChuKuYuJu yuJu(this);
            bool used[4] = {false, false, false, false};
            auto failItem = [&](TChuKuMingXi& item, const QString& reason, const bool short_ = false) {
                item.ChuKuChengGong = false;
                item.RE_CHUKUSHIBAIYUANYIN = reason;
                item.KuCunBuZu = short_;
                allCovered = false;
            };
            // The goods-out lines taken, in the lock order; numbered and
            // written once every item is taken.
            struct Qu {
                int mlsn;
                int taken;
                PiCi batch;
                int category;
            };
            std::vector<Qu> plan;
            for (const int mlsn : std::as_const(itemOrder)) {
                TChuKuMingXi& item = items[mlsn];
                auto fail = [&](const QString& reason, const bool short_ = false) { failItem(item, reason, short_); };
                if (badQuantity.contains(mlsn)) {
                    fail(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库数量必须大于0")));
                    continue;
                }
                const int category = leiBie.indexOf(item.LB_3MDLB);
                QString reason;
                // The item's total before its batches; a short item fails
                // the whole run, which undoes it.
                if (!checkOnly) {
                    const int rows = yuJu.zongShu(mlsn, item.SL, reason);
                    if (rows == 0) {
                        fail(RivaZedIre::T331_KuCunShao.arg(yuJu.zongShuQue(mlsn, item.SL)).arg(item.DW), true);
                        continue;
                    }
                    if (rows != 1) {
                        const bool conflict = rows < 0 && reason == BingFaChongTuWenBen();
                        fail(reason.isEmpty() ? hangShiBai() : reason);
                        if (conflict)
                            throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
                        continue;
                    }
                    CeShiGouZi(CeShiDian::PinMuYiSuoDing);
                }
                int need = item.SL;
                bool broken = false;
                for (const PiCi& batch : batches) {
                    if (need == 0)
                        break;
                    if (batch.mlsn != mlsn)
                        continue;
                    const int taken = qMin(need, batch.remaining);
                    if (!checkOnly) {
                        const int rows = yuJu.jianShao(batch, mlsn, taken, false, reason);
                        if (rows < 0 && reason == BingFaChongTuWenBen()) {
                            fail(BingFaChongTuWenBen());
                            throw TShuJuCuoWu::GeiCaoZuoYuan(BingFaChongTuWenBen());
                        }
                        // Refused by the database: no shortage.
                        if (rows < 0) {
                            fail(reason.isEmpty() ? hangShiBai() : reason);
                            broken = true;
                            break;
                        }
                        // Changed by another desk since it was read: the
                        // later batches may cover its share.
                        if (rows != 1)
                            continue;
                    }
                    need -= taken;
                    plan.push_back({mlsn, taken, batch, category});
                }
                if (broken)
                    continue;
                if (need > 0) {
                    fail(RivaZedIre::T331_KuCunShao.arg(need).arg(item.DW), true);
                    continue;
                }
                used[category] = true;
            }
            // Numbers drawn in the request's order of the items (then by
            // batch as taken), the lines written in the lock order.
            std::vector<std::size_t> numbering(plan.size());
            std::iota(numbering.begin(), numbering.end(), std::size_t(0));
            std::stable_sort(numbering.begin(), numbering.end(), [&](const std::size_t a, const std::size_t b) {
                return firstKey.value(plan[a].mlsn) < firstKey.value(plan[b].mlsn);
            });
            std::vector<qint64> lineSN(plan.size(), -1);
            for (const std::size_t i : numbering) {
                TChuKuMingXi& item = items[plan[i].mlsn];
                if (!item.ChuKuChengGong)
                    continue;
                lineSN[i] = HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
                if (lineSN[i] < 1)
                    failItem(item, mingXiHaoShiBai());
            }
            for (std::size_t i = 0; i < plan.size(); ++i) {
                const Qu& q = plan[i];
                TChuKuMingXi& item = items[q.mlsn];
                if (!item.ChuKuChengGong)
                    continue;
                QString reason;
                if (!checkOnly && yuJu.mingXi(hao.dan[q.category], lineSN[i], item, q.taken, q.batch, reason) != 1) {
                    failItem(item, reason.isEmpty() ? hangShiBai() : reason);
                    continue;
                }
                issued.append({static_cast<int>(lineSN[i]),
                               chuKuHang(item, q.taken, q.batch, hao.dan[q.category], hao.piCi)});
            }
            if (checkOnly) {
                // Nothing was written; the plan is the result.
                planned = true;
                throw TShuJuCuoWu(checked);
            }
            if (!allCovered)
                JuJue(ChuKuShiBaiBiaoTi(items, RivaZedIre::T332_ChuKuCunPanShiBai));
            xieDanTou(this, hao, used, oneDocument, login, issueType, patientSN, name, sex, deliveryUserSN,
                      deliveryTime);
        },
        JiaRuShiBai::CheHui);

    const bool result = checkOnly ? planned && allCovered : finished;
    lines.clear();
    if (result) {
        for (const auto& p : std::as_const(issued))
            lines.insert(p.first, p.second);
    } else {
        for (auto it = items.cbegin(); it != items.cend(); ++it)
            lines.insert(it.key(), it.value());
    }
    return result;
}

QString TFireBirdDataModule::ChaKuCunYuLiang(const TDengLuHuiHua& login, TChuKuMingXiBiao& lines)
{
    const QString ok = QStringLiteral("OK");
    if (lines.isEmpty())
        return ok;
    if (ZiDongPiCiChuKu(true, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, true, false, QVariant(),
                        QVariant(), QVariant(), QVariant(), QVariant(), false))
        return ok;
    return queHuo(lines);
}

// ---- goods-out revocation ----

bool TFireBirdDataModule::CheXiaoChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                          const int& documentSN, const QString& remark)
{
    return CheXiaoChuKuDan(ownTransaction, login, documentSN, remark, -1);
}

bool TFireBirdDataModule::CheXiaoChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                          const int& documentSN, const QString& remark, const int& yunXuShouFeiDan)
{
    const QVariantMap document{{QStringLiteral(":CHUKUDANJUHAO"), documentSN}};
    const QVariant exists = ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_KC_C1 WHERE CHUKUDANJUHAO = "
                                                        ":CHUKUDANJUHAO"),
                                         document, QStringLiteral("INTEGER"));
    if (!exists.isValid())
        return false;
    if (exists.toInt() < 1) {
        // Told why: revoked already (its archive copy is there) or no such document.
        const QVariant revoked = ChaXunDanZhi(
            QStringLiteral("SELECT COUNT(*) AS SL FROM G_KC_C1T2 WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO"), document,
            QStringLiteral("INTEGER"));
        const QString reason = revoked.toInt() > 0
                                   ? yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这张出库单已经撤销,不能再次撤销"))
                                   : yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这张出库单不存在或已被删除"));
        return XieRu(ownTransaction, [&] { JuJue(reason); }, JiaRuShiBai::FanHui);
    }
    // A statement that finds the document other than it was read: changed meanwhile.
    const QString failure = BingFaChongTuWenBen();
    const QVariantMap values{{QStringLiteral(":CHUKUDANJUHAO"), documentSN},
                             {QStringLiteral(":SHOUFEIDANJUHAO"), yunXuShouFeiDan}};
    // The document belongs to a live charge slip other than the one being
    // revoked with it.
    const QString ofLiveSlip = QStringLiteral("EXISTS (SELECT 1 FROM G_AE23_A1 S WHERE S.SHOUFEIDANJUHAO = "
                                              "C.SHOUFEIDANJUHAO AND S.SHOUFEIDANJUHAO <> :SHOUFEIDANJUHAO)");
    return XieRu(ownTransaction, [&] {
        const QVariant slip = DuQuZhi(QStringLiteral("SELECT C.SHOUFEIDANJUHAO FROM G_KC_C1 C WHERE C.CHUKUDANJUHAO = "
                                                     ":CHUKUDANJUHAO AND ")
                                          + ofLiveSlip,
                                      values);
        if (slip.isValid())
            JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这张出库单属于收费单 %1,只能随该收费单一起撤销"))
                      .arg(slip.toString()));
        // Items first, then their batches, each in ascending order.
        const QList<QVariantList> issued = DuQu(QStringLiteral("SELECT MLSN, SL, RUKU_MINGXIJILUSN FROM G_KC_C2 WHERE "
                                                            "CHUKUDANJUHAO = :CHUKUDANJUHAO ORDER BY MLSN, "
                                                            "RUKU_MINGXIJILUSN"),
                                             document);
        // A head without lines is not revoked.
        if (issued.isEmpty())
            JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这张出库单没有出库明细,不能撤销")));
        QMap<int, qint64> perItem;
        for (const QVariantList& line : issued)
            perItem[line[0].toInt()] += line[1].toInt();
        for (auto it = perItem.cbegin(); it != perItem.cend(); ++it)
            ZhiXingJianCha(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL + :SL WHERE MLSN = :MLSN"),
                           {{QStringLiteral(":SL"), it.value()}, {QStringLiteral(":MLSN"), it.key()}}, 1, failure);
        for (const QVariantList& line : issued) {
            // Never more back into the batch than it received.
            ZhiXingJianCha(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG + :SL WHERE "
                                          "MINGXIJILUSN = :MINGXIJILUSN AND SHENGYUSHULIANG + :SL <= RUKUSHULIANG"),
                           {{QStringLiteral(":SL"), line[1].toInt()}, {QStringLiteral(":MINGXIJILUSN"), line[2].toInt()}},
                           1, failure);
        }
        ZhiXingBangDing(QStringLiteral(
                            "insert into G_KC_C1T2 (CHUKUPICIHAO, CHUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                            "HUAJIASHIJIAN, CHUKUDANLEIXING, SHIFOUPEISONG, BINGRENSN, XM, XB, PEISONGSHIJIAN, "
                            "PEISONGYUANSN, SHOUFEIDANJUHAO, CHEXIAOSHIJIAN, CHEXIAOZHESN, CHEXIAOBEIZHUXINXI) select "
                            "CHUKUPICIHAO, CHUKUDANJUHAO, FUN_GENUUID_D(), FUN_NOW(), CAOZUOYUANSN, HUAJIASHIJIAN, "
                            "CHUKUDANLEIXING, SHIFOUPEISONG, BINGRENSN, XM, XB, PEISONGSHIJIAN, PEISONGYUANSN, "
                            "SHOUFEIDANJUHAO, FUN_NOW(), CAST(:CHEXIAOZHESN AS INTEGER), "
                            "CAST(:CHEXIAOBEIZHUXINXI AS VARCHAR(200)) from G_KC_C1 WHERE CHUKUDANJUHAO = "
                            ":CHUKUDANJUHAO"),
                        {{QStringLiteral(":CHUKUDANJUHAO"), documentSN},
                         {QStringLiteral(":CHEXIAOZHESN"), login.USERSN},
                         {QStringLiteral(":CHEXIAOBEIZHUXINXI"), sql::text(remark)}},
                        1, failure);
        ZhiXingJianCha(QStringLiteral(" insert into G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, "
                                      "JJ, RUKU_MINGXIJILUSN, YPSFJY, YBLB, YBJK_KUCUN_SHIFOUSHANGCHUAN, "
                                      "YBJK_KUCUN_FIXMEDINS_BCHNO, R_GUID, R_LASTMODIFYTIME) select CHUKUDANJUHAO, "
                                      "MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, YPSFJY, YBLB, "
                                      "YBJK_KUCUN_SHIFOUSHANGCHUAN, "
                                      "YBJK_KUCUN_FIXMEDINS_BCHNO, FUN_GENUUID_D(), FUN_NOW() from G_KC_C2 WHERE "
                                      "CHUKUDANJUHAO = :CHUKUDANJUHAO"),
                       document, issued.size(), failure);
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_KC_C2 WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO"), document,
                       issued.size(), failure);
        // Also when a slip took the document meanwhile.
        ZhiXingBangDing(QStringLiteral("DELETE FROM G_KC_C1 C WHERE C.CHUKUDANJUHAO = :CHUKUDANJUHAO AND NOT ")
                            + ofLiveSlip,
                        values, 1, failure);
        // Codes that stay marked as issued would block their next issue: a
        // release that fails fails the revocation, with its reason.
        if (!ShiFangChuKuZhuiSuMa(false, login, documentSN))
            throw TShuJuCuoWu::GeiCaoZuoYuan(
                yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库单的追溯码未能释放,出库单没有撤销: %1"))
                    .arg(ShangCiShiBaiYuanYin()));
    });
}

// ---- supplementary stock-out of a charge slip ----

TFireBirdDataModule::ShouFeiDanChuKu TFireBirdDataModule::ShouFeiDanChuKuZhuangTai(const int slipSN)
{
    const QVariantMap slip{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    const QVariant handling = ChaXunDanZhi(
        QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slip,
        QStringLiteral("VARCHAR"));
    if (handling.isValid())
        return handling.toString() == RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu ? ShouFeiDanChuKu::DaiChuKu
                                                                                  : ShouFeiDanChuKu::YiChuKu;
    const QVariant revoked = ChaXunDanZhi(
        QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"), slip,
        QStringLiteral("INTEGER"));
    if (!revoked.isValid())
        return ShouFeiDanChuKu::DuBuDao;
    return revoked.toInt() > 0 ? ShouFeiDanChuKu::YiCheXiao : ShouFeiDanChuKu::BuCunZai;
}

bool TFireBirdDataModule::ShouFeiDanBuChongChuKu(const TDengLuHuiHua& login, const int& slipSN, QString& shortage)
{
    shortage.clear();
    const QVariantMap slipValue{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    const QString failure = QStringLiteral("UPDATE G_KC_C1  ERROR");
    QString lines;
    const bool ok = XieRu(true, [&] {
        // The slip as stored now: a failed read is no "no slip".
        const QList<QVariantList> slip = DuQu(QStringLiteral("SELECT BINGRENSN, XM, XB, YAOPINCAILIAOCHUKU FROM "
                                                             "G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                                              slipValue);
        // Told after the rollback, as the slip then stands.
        if (slip.isEmpty() || slip.first()[3].toString() != RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu)
            throw TShuJuCuoWu(failure);
        const QVariant order = DuQuZhi(QStringLiteral("SELECT YIZHUJILUSN FROM G_YIZHU_A1 WHERE SHOUFEIDANJUHAO = "
                                                      ":SHOUFEIDANJUHAO"),
                                       slipValue);
        TChuKuMingXiBiao map;
        bool anyStock = false;
        for (const QVariantList& row : DuQu(QStringLiteral(" SELECT A.MINGXIJILUSN, A.MLSN, A.MC, A.GG, A.DW, A.SL, "
                                                        "A.DJ_K2, A.YPSFJY, A.YBLB ,B.LB_3MDLB FROM G_AE23_A2 A LEFT "
                                                        "JOIN G_3MMX B ON A.MLSN=B.MLSN  WHERE SHOUFEIDANJUHAO = "
                                                        ":SHOUFEIDANJUHAO"),
                                         slipValue)) {
            TChuKuMingXi line;
            line.MLSN = row[1].toInt();
            line.MC = row[2].toString();
            line.GG = row[3].toString();
            line.DW = row[4].toString();
            line.SL = row[5].toInt();
            line.JJ = 0.0;
            line.SJ = row[6].toDouble();
            line.YPSFJY = row[7].toBool();
            line.YBLB = row[8].toString();
            line.LB_3MDLB = row[9].toString();
            anyStock = anyStock || kuCunLeiBie().contains(line.LB_3MDLB);
            map.insert(row[0].toInt(), line);
        }
        if (anyStock) {
            const QString type = order.toInt() >= 1 ? RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu
                                                    : RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou;
            const QVariantList& p = slip.first();
            if (!ZiDongPiCiChuKu(false, login, map, type, false, true, p[0].toInt(), p[1], p[2], login.USERSN,
                                 HuoQuFuWuQiShiJian(), true)) {
                lines = queHuo(map);
                // Headed as short stock only where a line is short; else by
                // another desk's change or what failed.
                const QString headline = ChuKuShiBaiBiaoTi(map, RivaZedIre::T357_YouXiangMuKuCunBu);
                if (headline != RivaZedIre::T357_YouXiangMuKuCunBu) {
                    lines.prepend(headline);
                    JuJue(lines);
                }
                JuJue(RivaZedIre::T357_YouXiangMuKuCunBu);
            }
            ZhiXingJianCha(QStringLiteral("UPDATE G_KC_C1 SET SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO , R_LASTMODIFYTIME = "
                                          "FUN_NOW() WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO"),
                           {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                            {QStringLiteral(":CHUKUDANJUHAO"), map.cbegin()->CHUKUDANJUHAO}},
                           1, failure);
        }
        // Named after the stock-out, which names its own: where the operator
        // sees whether it was stored, should its commit lose its answer.
        SheZhiTiJiaoShuoMing(tr("收费单 %1 的补出库").arg(slipSN),
                             tr("收费单查询中收费单 %1 的“库存处理”(已补出库的为“同步出库”)").arg(slipSN));
        // Marked last (the slip comes after the stock in the lock order) and
        // only while still charged without stock-out: of two desks issuing the
        // same slip, the second changes no row here.
        if (ZhiXingBangDing(QStringLiteral("UPDATE  G_AE23_A1 SET YAOPINCAILIAOCHUKU = :TONGBU , R_LASTMODIFYTIME = "
                                           "FUN_NOW() WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO AND YAOPINCAILIAOCHUKU = "
                                           ":BUCHUKU"),
                            {{QStringLiteral(":TONGBU"), RivaZedIre::ChuKuFangShi_TongBuChuKu},
                             {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
                             {QStringLiteral(":BUCHUKU"), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu}},
                            -1, failure)
            != 1)
            throw TShuJuCuoWu(failure);
    });
    if (ok)
        return true;
    // A commit whose outcome is not known stays so: the slip's state read
    // now (or, the server away, that read's failure) would replace it.
    if (ShangCiJieGuoBuMing()) {
        shortage = ShangCiShiBaiYuanYin();
        return false;
    }
    // A slip another desk dispensed or revoked meanwhile is said to be so,
    // also when it made this stock-out wait and fail on its items; then a
    // shortage; else the failure's own reason.
    QString why;
    switch (ShouFeiDanChuKuZhuangTai(slipSN)) {
    case ShouFeiDanChuKu::YiChuKu:
        why = yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单 %1 的药材已经出库,不能再次出库")).arg(slipSN);
        break;
    case ShouFeiDanChuKu::YiCheXiao:
        why = yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单 %1 已经撤销,不能出库")).arg(slipSN);
        break;
    case ShouFeiDanChuKu::BuCunZai:
        why = yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单 %1 不存在,不能出库")).arg(slipSN);
        break;
    case ShouFeiDanChuKu::DaiChuKu:
    case ShouFeiDanChuKu::DuBuDao:
        break;
    }
    if (why.isEmpty())
        why = lines;
    if (why.isEmpty())
        why = CaoZuoYuanYuanYin();
    if (why.isEmpty())
        why = yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单 %1 的药材没有出库:数据库没有接受这次出库,请稍后再试"))
                  .arg(slipSN);
    if (why != lines)
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(why));
    shortage = why;
    return false;
}

// ---- goods-in ----

bool TFireBirdDataModule::BaoCunRuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login,
                                        const int& documentSN, const int& supplierSN, const QString& type,
                                        const QDateTime& receiptTime, const QList<TRuKuMingXi*>& lines)
{
    if (lines.isEmpty())
        return false;
    const QString batchFailure = QStringLiteral("update G_KC_R2 error！");
    const QString itemFailure = QStringLiteral("update G_3MMX error！");
    return XieRu(ownTransaction, [&] {
        SheZhiTiJiaoShuoMing(tr("入库单 %1").arg(documentSN), tr("进货入库明细查询中的入库单 %1").arg(documentSN));
        ZhiXingBangDing(QStringLiteral("INSERT INTO  G_KC_R1( RUKUDANJUHAO,  R_GUID , R_LASTMODIFYTIME , CAOZUOYUANSN,  "
                                       " RUKUSHIJIAN , GONGHUOSHANGSN , RUKUDANLEIXING,DENGJISHIJIAN )  VALUES  ( "
                                       ":RUKUDANJUHAO,  FUN_GENUUID_D() , FUN_NOW() , :CAOZUOYUANSN ,  :RUKUSHIJIAN , "
                                       ":GONGHUOSHANGSN , :RUKUDANLEIXING ,FUN_NOW() ) "),
                        {{QStringLiteral(":RUKUDANJUHAO"), documentSN},
                         {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
                         {QStringLiteral(":RUKUSHIJIAN"), receiptTime},
                         {QStringLiteral(":GONGHUOSHANGSN"), supplierSN},
                         {QStringLiteral(":RUKUDANLEIXING"), sql::text(type)}},
                        1, QStringLiteral("insert G_KC_R1 error！"));
        auto riQi = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>()); };
        // Items in the lock order.
        QList<TRuKuMingXi*> sorted = lines;
        std::stable_sort(sorted.begin(), sorted.end(), [](const TRuKuMingXi* a, const TRuKuMingXi* b) {
            return a && b && a->MLSN < b->MLSN;
        });
        for (const TRuKuMingXi* line : std::as_const(sorted)) {
            // A new batch is untouched: it starts with all it received, and
            // the stock total rises by that same quantity.
            if (!line || line->RUKUSHULIANG <= 0 || line->SHENGYUSHULIANG != line->RUKUSHULIANG)
                throw TShuJuCuoWu(batchFailure);
            ZhiXingBangDing(
                QStringLiteral(" INSERT INTO  G_KC_R2( MINGXIJILUSN,RUKUDANJUHAO,MLSN,MC,GG,DW ,  RUKUSHULIANG,"
                               "SHENGYUSHULIANG,JJ,SJ,  CHANPINPIHAO,SHENGCHANRIQI,YOUXIAORIQI, R_GUID, R_LASTMODIFYTIME )  "
                               "VALUES  ( :MINGXIJILUSN,:RUKUDANJUHAO,:MLSN,:MC,:GG,:DW ,  :RUKUSHULIANG,"
                               ":SHENGYUSHULIANG,:JJ,:SJ,  :CHANPINPIHAO,:SHENGCHANRIQI,:YOUXIAORIQI, FUN_GENUUID_D(), "
                               "FUN_NOW() ) "),
                {{QStringLiteral(":MINGXIJILUSN"), line->MINGXIJILUSN},
                 {QStringLiteral(":RUKUDANJUHAO"), documentSN},
                 {QStringLiteral(":MLSN"), line->MLSN},
                 {QStringLiteral(":MC"), sql::text(line->MC)},
                 {QStringLiteral(":GG"), sql::text(line->GG)},
                 {QStringLiteral(":DW"), sql::text(line->DW)},
                 {QStringLiteral(":RUKUSHULIANG"), line->RUKUSHULIANG},
                 {QStringLiteral(":SHENGYUSHULIANG"), line->SHENGYUSHULIANG},
                 {QStringLiteral(":JJ"), line->JJ},
                 {QStringLiteral(":SJ"), line->SJ},
                 {QStringLiteral(":CHANPINPIHAO"), sql::text(line->CHANPINPIHAO)},
                 {QStringLiteral(":SHENGCHANRIQI"), riQi(line->SHENGCHANRIQI)},
                 {QStringLiteral(":YOUXIAORIQI"), riQi(line->YOUXIAORIQI)}},
                1, batchFailure);
            ZhiXingBangDing(QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW() , KCSL = KCSL + :SL WHERE "
                                           "MLSN = :MLSN"),
                            {{QStringLiteral(":SL"), line->RUKUSHULIANG}, {QStringLiteral(":MLSN"), line->MLSN}}, 1,
                            itemFailure);
            if (!Glo_ShuZhiXiangDeng(line->DJ_JJ_before, line->JJ))
                ZhiXingBangDing(QStringLiteral(" UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW() , DJ_JJ = :SQLJJ WHERE "
                                               "MLSN = :MLSN"),
                                {{QStringLiteral(":SQLJJ"), line->JJ}, {QStringLiteral(":MLSN"), line->MLSN}}, 1,
                                itemFailure);
            if (!Glo_ShuZhiXiangDeng(line->DJ_SJ_before, line->SJ)) {
                // One price-change document per line that brings a new sale price.
                TTiaoJiaMingXi change;
                change.MINGXIJILUSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
                change.MLSN = line->MLSN;
                change.MC = line->MC;
                change.GG = line->GG;
                change.DW = line->DW;
                change.DJ1 = line->DJ_SJ_before;
                change.DJ2 = line->SJ;
                change.BZXX = RivaZedIre::T296_WuPinRuKuTongBu;
                const int changeSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
                BaoCunTiaoJiaDan(false, login, changeSN, RivaZedIre::T296_WuPinRuKuTongBu, {change});
            }
        }
    });
}

// ---- goods-in line corrections ----

void TFireBirdDataModule::SuoDingPinMu(QList<int> mlsns, int* heldUp)
{
    std::sort(mlsns.begin(), mlsns.end());
    mlsns.erase(std::unique(mlsns.begin(), mlsns.end()), mlsns.end());
    for (const int mlsn : std::as_const(mlsns)) {
        if (heldUp)
            *heldUp = mlsn;
        DuQu(QStringLiteral("SELECT MLSN FROM G_3MMX WHERE MLSN = :MLSN WITH LOCK"), {{QStringLiteral(":MLSN"), mlsn}});
    }
    if (heldUp)
        *heldUp = -1;
}

bool TFireBirdDataModule::JiuCuoRuKuMingXi(const bool& ownTransaction, const TDengLuHuiHua& login,
                                           const int& documentSN, const int& lineSN, const bool& revoke,
                                           const QVariant& RUKUSHULIANG, const QVariant& JJ,
                                           const QVariant& CHANPINPIHAO, const QVariant& SHENGCHANRIQI,
                                           const QVariant& YOUXIAORIQI, const QVariant& RUKUSHIJIAN,
                                           const QString& remark, const QVariant& duQuShiJian)
{
    const QVariantMap document{{QStringLiteral(":RUKUDANJUHAO"), documentSN}};
    const QVariantMap line{{QStringLiteral(":MINGXIJILUSN"), lineSN}};
    const QVariantMap lineOfDocument{{QStringLiteral(":MINGXIJILUSN"), lineSN},
                                     {QStringLiteral(":RUKUDANJUHAO"), documentSN}};
    // A statement that finds the document other than it was read: changed meanwhile.
    const QString failure = BingFaChongTuWenBen();
    const QString gone = yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这条入库记录已不存在,可能已被撤销"));

    QString update = QStringLiteral("UPDATE G_KC_R2 SET DW= DW ");
    QVariantMap values;
    const QPair<QString, const QVariant*> optional[] = {{QStringLiteral("JJ"), &JJ},
                                                        {QStringLiteral("CHANPINPIHAO"), &CHANPINPIHAO},
                                                        {QStringLiteral("SHENGCHANRIQI"), &SHENGCHANRIQI},
                                                        {QStringLiteral("YOUXIAORIQI"), &YOUXIAORIQI}};
    for (const auto& o : optional) {
        if (o.second->isValid()) {
            update += QStringLiteral(",%1 = :%1 ").arg(o.first);
            values.insert(QLatin1Char(':') + o.first, *o.second);
        }
    }
    update += QStringLiteral(" WHERE MINGXIJILUSN = :MINGXIJILUSN AND RUKUDANJUHAO = :RUKUDANJUHAO");
    values.insert(lineOfDocument);

    return XieRu(ownTransaction, [&] {
        const QString t = JianChaRuKuJiuCuoTianShu(login, documentSN);
        // Revoking and the received quantity are for the goods-in types
        // entered by hand: a stock-taking gain goes back with its
        // stock-taking line.
        if (revoke || RUKUSHULIANG.isValid()) {
            if (t != RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu && t != RivaZedIre::RuKuLeiXing_DiaoBoRuKu
                && t != RivaZedIre::RuKuLeiXing_GongHuoShangZengSongRuKu)
                JuJue(RivaZedIre::T322_ZhiYunXuPuTongRu);
        }
        if (revoke) {
            CheXiaoRuKuPiCi(login, documentSN, lineSN, remark);
            return;
        }

        // The line's item (with a new goods-in date, every item of the
        // document) before its batch, and the document's head last: the
        // module's lock order, the stamp check included.
        const QList<QVariantList> own = DuQu(QStringLiteral("SELECT MLSN FROM G_KC_R2 WHERE MINGXIJILUSN = "
                                                            ":MINGXIJILUSN AND RUKUDANJUHAO = :RUKUDANJUHAO"),
                                             lineOfDocument);
        if (own.isEmpty())
            JuJue(gone);
        QList<int> items{own.first()[0].toInt()};
        if (RUKUSHIJIAN.isValid()) {
            for (const QVariantList& row :
                 DuQu(QStringLiteral("SELECT MLSN FROM G_KC_R2 WHERE RUKUDANJUHAO = :RUKUDANJUHAO"), document))
                items << row[0].toInt();
        }
        SuoDingPinMu(items);
        // Only while the line is as the window read it; every correction
        // stamps it, and a new goods-in date every line of its document.
        const QString lineSql = QStringLiteral(" WHERE MINGXIJILUSN = :MINGXIJILUSN AND RUKUDANJUHAO = :RUKUDANJUHAO");
        xieHuiDuQuHang(QStringLiteral("UPDATE G_KC_R2 SET R_LASTMODIFYTIME = FUN_NOW()") + lineSql, lineOfDocument,
                       duQuShiJian, QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R2") + lineSql, lineOfDocument,
                       QStringLiteral("update G_KC_R2 error！"));
        if (RUKUSHIJIAN.isValid())
            ZhiXingSQL(QStringLiteral("UPDATE G_KC_R2 SET R_LASTMODIFYTIME = FUN_NOW() WHERE RUKUDANJUHAO = "
                                      ":RUKUDANJUHAO"),
                       document);
        JiLuRuKuJiuCuoRiZhi(lineSN, login, remark, JJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, false,
                            RUKUSHULIANG, RUKUSHIJIAN);
        if (RUKUSHULIANG.isValid()) {
            try {
                bool number = false;
                const int quantity = RUKUSHULIANG.toInt(&number);
                if (!number || quantity <= 0)
                    JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "纠错后的入库数量必须大于0")));
                const QList<QVariantList> batch = DuQu(
                    QStringLiteral("SELECT COALESCE(RUKUSHULIANG,0) AS RKSL, COALESCE(SHENGYUSHULIANG,0) AS SYSL, "
                                   "COALESCE(MLSN,-1) AS MLSN FROM G_KC_R2 WHERE MINGXIJILUSN = :MINGXIJILUSN AND "
                                   "RUKUDANJUHAO = :RUKUDANJUHAO"),
                    lineOfDocument);
                if (batch.isEmpty())
                    throw TShuJuCuoWu(failure);
                const int received = batch.first()[0].toInt();
                const int remaining = batch.first()[1].toInt();
                const int issued = received - remaining;
                if (quantity == received)
                    JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "纠错后的入库数量和原入库数量相同")));
                if (quantity < issued)
                    JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                       "纠错后的入库数量不能少于已经出库的数量 %1"))
                              .arg(issued));
                // No more codes than packs: the codes of packs that are not
                // there are released first, at the re-collection. Packs that
                // left without their codes may have left more codes than
                // packs already; only a correction that makes it worse is
                // refused.
                QStringList unused;
                int codes = 0;
                for (const QVariantList& row : DuQu(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 WHERE "
                                                                   "RUKU_MINGXIJILUSN = :MINGXIJILUSN ORDER BY "
                                                                   "MINGXIJILUSN"),
                                                    line)) {
                    ++codes;
                    if (!row[1].toBool())
                        unused << row[0].toString();
                }
                const int excessBefore = qMax(int(unused.size()) - remaining, codes - received);
                const int excess = qMax(int(unused.size()) - (quantity - issued), codes - quantity);
                if (excess > 0 && excess > excessBefore)
                    JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                       "纠错后该批次只剩 %1 个包装,却有 %2 个未出库的追溯码;"
                                                       "请先重新采集该批次的追溯码,释放其中 %3 个:\n%4"))
                              .arg(quantity - issued)
                              .arg(unused.size())
                              .arg(excess - qMax(0, excessBefore))
                              .arg(unused.join(QStringLiteral("\n"))));
                // The item before its batch (the lock order). The issued
                // quantity stays; a goods-out meanwhile makes it fail.
                ZhiXingJianCha(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL + (CAST(:SL AS BIGINT)) WHERE MLSN = :MLSN"),
                               {{QStringLiteral(":SL"), qint64(quantity) - received},
                                {QStringLiteral(":MLSN"), batch.first()[2].toInt()}},
                               1, failure);
                ZhiXingJianCha(QStringLiteral("UPDATE G_KC_R2 SET RUKUSHULIANG = :RKSL , SHENGYUSHULIANG = :SYSL WHERE "
                                              "SHENGYUSHULIANG = :SYSL_1 AND RUKUSHULIANG = :RKSL_1 AND MINGXIJILUSN = "
                                              ":MINGXIJILUSN"),
                               {{QStringLiteral(":RKSL"), quantity},
                                {QStringLiteral(":SYSL"), quantity - issued},
                                {QStringLiteral(":SYSL_1"), remaining},
                                {QStringLiteral(":RKSL_1"), received},
                                {QStringLiteral(":MINGXIJILUSN"), lineSN}},
                               1, failure);
            } catch (const TShuJuCuoWu& error) {
                throw error.ShiGeiCaoZuoYuan() ? error : TShuJuCuoWu(failure);
            }
        }
        ZhiXingBangDing(update, values, 1, QStringLiteral("update G_KC_R2 error！"));
        // The head last. Touching it makes two workstations that change lines
        // of one document at once conflict.
        try {
            if (RUKUSHIJIAN.isValid())
                ZhiXingBangDing(QStringLiteral(" UPDATE G_KC_R1 SET R_LASTMODIFYTIME = FUN_NOW(),RUKUSHIJIAN "
                                               "=:RUKUSHIJIAN WHERE RUKUDANJUHAO = :RUKUDANJUHAO"),
                                {{QStringLiteral(":RUKUSHIJIAN"), RUKUSHIJIAN.toDateTime()},
                                 {QStringLiteral(":RUKUDANJUHAO"), documentSN}},
                                1, QStringLiteral("Update G_KC_R1 error!"));
            else
                ZhiXingJianCha(QStringLiteral("UPDATE G_KC_R1 SET R_LASTMODIFYTIME = FUN_NOW() WHERE RUKUDANJUHAO = "
                                              ":RUKUDANJUHAO"),
                               document, 1, QStringLiteral("update G_KC_R2 error！"));
        } catch (const TShuJuCuoWu& error) {
            throw error.ShiGeiCaoZuoYuan() ? error : TShuJuCuoWu(failure);
        }
    });
}

QString TFireBirdDataModule::JianChaRuKuJiuCuoTianShu(const TDengLuHuiHua& login, const int documentSN)
{
    // The day limit on the document as stored and the server's time,
    // whichever window asks: the calendar days from its registration (a
    // corrected goods-in date does not move it) to today, both counted.
    const QString noClock = yuanWenBen(QT_TRANSLATE_NOOP(
        "TFireBirdDataModule", "读不到入库单的登记时间或数据库服务器的时间,不能核对纠错天数,入库数据没有更改"));
    QList<QVariantList> head;
    try {
        head = DuQu(QStringLiteral("SELECT RUKUDANLEIXING, DENGJISHIJIAN, FUN_NOW() FROM G_KC_R1 WHERE "
                                   "RUKUDANJUHAO = :RUKUDANJUHAO"),
                    {{QStringLiteral(":RUKUDANJUHAO"), documentSN}});
    } catch (const TShuJuCuoWu& error) {
        if (error.ShiGeiCaoZuoYuan())
            throw;
        JuJue(noClock);
    }
    if (head.isEmpty())
        JuJue(yuanWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "入库单 %1 已不存在,可能已被撤销")).arg(documentSN));
    const QDateTime registered = head.first()[1].toDateTime();
    const QDateTime now = head.first()[2].toDateTime();
    if (!registered.isValid() || !now.isValid())
        JuJue(noClock);
    const uint limit = login.XiTongCanShu.TS_CHEXIAORUKUDAN;
    if (limit < static_cast<uint>(Glo_KuaDuTianShu(registered, now)))
        JuJue(RivaZedIre::T311_ZheZhangRuKuDanYi.arg(limit));
    return head.first()[0].toString();
}

bool TFireBirdDataModule::ChongXinCaiJiRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                                    const TRuKuZhuiSuMa& codes)
{
    return XieRu(ownTransaction, [&] {
        // The item first (the lock order): a revocation of the batch at
        // another desk is either wholly before the read below or waits for
        // this write. Then the batch's document and its day limit; the codes'
        // write then takes the batch and its codes.
        SuoDingPinMu({codes.MLSN});
        const QVariant document = DuQuZhi(QStringLiteral("SELECT RUKUDANJUHAO FROM G_KC_R2 WHERE MINGXIJILUSN = "
                                                         ":MINGXIJILUSN AND MLSN = :MLSN"),
                                          {{QStringLiteral(":MINGXIJILUSN"), codes.MINGXIJILUSN},
                                           {QStringLiteral(":MLSN"), codes.MLSN}});
        if (!document.isValid())
            JuJueRuKuHangBuCunZai(codes.MLSN, codes.MINGXIJILUSN);
        JianChaRuKuJiuCuoTianShu(login, document.toInt());
        if (!BaoCunRuKuZhuiSuMa(false, login, false, {codes}))
            throw ShangCiCuoWu(); // its own reason
    });
}

void TFireBirdDataModule::CheXiaoRuKuPiCi(const TDengLuHuiHua& login, int documentSN, int lineSN,
                                          const QString& remark)
{
    const QVariantMap document{{QStringLiteral(":RUKUDANJUHAO"), documentSN}};
    const QVariantMap line{{QStringLiteral(":MINGXIJILUSN"), lineSN}};
    const QString failure = QStringLiteral("revoke G_KC_R2 error");
    const QString gone = QCoreApplication::translate("TFireBirdDataModule", "这条入库记录已不存在,可能已被撤销");
    // The batch's item first (the lock order): whoever changes the batch
    // holds it, so the batch read next stays as read.
    const QList<QVariantList> of = DuQu(QStringLiteral("SELECT RUKUDANJUHAO, COALESCE(MLSN, -1) FROM G_KC_R2 WHERE "
                                                    "MINGXIJILUSN = :MINGXIJILUSN"),
                                        line);
    // Only a line of this document.
    if (of.isEmpty() || of.first()[0].toInt() != documentSN)
        JuJue(gone);
    SuoDingPinMu({of.first()[1].toInt()});
    const QList<QVariantList> batch = DuQu(QStringLiteral("SELECT RUKUDANJUHAO, COALESCE(RUKUSHULIANG, 0), "
                                                       "COALESCE(SHENGYUSHULIANG, 0), COALESCE(MLSN, -1), MC FROM "
                                                       "G_KC_R2 WHERE MINGXIJILUSN = :MINGXIJILUSN"),
                                           line);
    if (batch.isEmpty() || batch.first()[0].toInt() != documentSN)
        JuJue(gone);
    const int received = batch.first()[1].toInt();
    const int remaining = batch.first()[2].toInt();
    const int drawn = DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_KC_C2 WHERE RUKU_MINGXIJILUSN = :MINGXIJILUSN"),
                              line)
                          .toInt();
    if (drawn > 0 || received != remaining)
        JuJue(RivaZedIre::T313_ZheGeRuKuShuJu.arg(batch.first()[4].toString(), QString::number(received),
                                                   QString::number(remaining)));
    JiLuRuKuJiuCuoRiZhi(lineSN, login, remark, QVariant(), QVariant(), QVariant(), QVariant(), true, QVariant(),
                        QVariant());
    // A batch drawn on meanwhile is not deleted, and the whole revocation
    // goes back.
    ZhiXingJianCha(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - :SL WHERE MLSN = :MLSN"),
                   {{QStringLiteral(":SL"), received}, {QStringLiteral(":MLSN"), batch.first()[3].toInt()}}, 1,
                   failure);
    if (ZhiXingBangDing(QStringLiteral(" DELETE FROM  G_KC_R2 WHERE RUKUSHULIANG = SHENGYUSHULIANG AND "
                                       "MINGXIJILUSN = :MINGXIJILUSN"),
                        line, -1, failure)
        != 1)
        JuJue(BingFaChongTuWenBen());
    ZhiXingSQL(QStringLiteral("DELETE FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = :MINGXIJILUSN"), line);
    // The head last. Touching it makes two workstations that revoke lines of
    // one document at once conflict, so the last line's revocation cannot
    // leave the head behind.
    if (ZhiXingBangDing(QStringLiteral("UPDATE G_KC_R1 SET R_LASTMODIFYTIME = FUN_NOW() WHERE RUKUDANJUHAO = "
                                       ":RUKUDANJUHAO"),
                        document, -1, failure)
        != 1)
        JuJue(gone);
    ZhiXingSQL(QStringLiteral(" DELETE FROM G_KC_R1 A WHERE A.RUKUDANJUHAO = :RUKUDANJUHAO AND  NOT EXISTS( "
                              "SELECT * FROM G_KC_R2 B WHERE A.RUKUDANJUHAO=B.RUKUDANJUHAO AND B.RUKUDANJUHAO = "
                              ":RUKUDANJUHAO ) "),
               document);
}

// ---- suppliers ----

bool TFireBirdDataModule::BaoCunGongHuoShang(const TDengLuHuiHua& /*login*/, const TGongHuoShang& supplier)
{
    const QVariantMap values{{QStringLiteral(":GONGHUOSHANGSN"), supplier.GONGHUOSHANGSN},
                             {QStringLiteral(":MINGCHENG"), sql::text(supplier.MINGCHENG)},
                             {QStringLiteral(":DIZHI"), sql::text(supplier.DIZHI)},
                             {QStringLiteral(":DIANHUA"), sql::text(supplier.DIANHUA)},
                             {QStringLiteral(":LIANXIREN"), sql::text(supplier.LIANXIREN)},
                             {QStringLiteral(":LIANXIRENDIANHUA"), sql::text(supplier.LIANXIRENDIANHUA)},
                             {QStringLiteral(":KAIHUYINHANG"), sql::text(supplier.KAIHUYINHANG)},
                             {QStringLiteral(":KAIHUMINGCHENG"), sql::text(supplier.KAIHUMINGCHENG)},
                             {QStringLiteral(":KAIHUZHANGHAO"), sql::text(supplier.KAIHUZHANGHAO)},
                             {QStringLiteral(":ISLOCKED"), supplier.ISLOCKED},
                             {QStringLiteral(":CHUANZHENHAOMA"), sql::text(supplier.CHUANZHENHAOMA)},
                             {QStringLiteral(":DIANZIYOUJIAN"), sql::text(supplier.DIANZIYOUJIAN)},
                             {QStringLiteral(":BEIZHUXINXI"), sql::text(supplier.BEIZHUXINXI)},
                             {QStringLiteral(":JSM"), sql::text(supplier.JSM)},
                             {QStringLiteral(":SHIFOUXITONGGUANLI"), supplier.SHIFOUXITONGGUANLI}};
    return XieRu(true, [&] {
        const QVariant count = ChaXunDanZhi(
            QStringLiteral("SELECT COUNT(*) AS SL FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = :GONGHUOSHANGSN"), values,
            QStringLiteral("INTEGER"));
        if (!count.isValid())
            throw TShuJuCuoWu(QStringLiteral("select G_GONGHUOSHANG error"));
        if (count.toInt() < 1) {
            ZhiXingBangDing(
                QStringLiteral("insert into G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, DIZHI, DIANHUA, LIANXIREN, "
                               "LIANXIRENDIANHUA, KAIHUYINHANG, KAIHUMINGCHENG, KAIHUZHANGHAO, ISLOCKED, CHUANZHENHAOMA, "
                               "DIANZIYOUJIAN, BEIZHUXINXI, JSM, R_GUID, R_LASTMODIFYTIME, SHIFOUXITONGGUANLI) values "
                               "(:GONGHUOSHANGSN, :MINGCHENG, :DIZHI, :DIANHUA, :LIANXIREN, :LIANXIRENDIANHUA, "
                               ":KAIHUYINHANG, :KAIHUMINGCHENG, :KAIHUZHANGHAO, :ISLOCKED, :CHUANZHENHAOMA, "
                               ":DIANZIYOUJIAN, :BEIZHUXINXI, :JSM, FUN_GENUUID_D(),FUN_NOW(), :SHIFOUXITONGGUANLI) "),
                values, 1, QStringLiteral("insert G_GONGHUOSHANG error！"));
        } else {
            // Only while the row is as the window read it.
            xieHuiDuQuHang(
                QStringLiteral("update G_GONGHUOSHANG set MINGCHENG = :MINGCHENG, DIZHI = :DIZHI, DIANHUA = :DIANHUA, "
                               "LIANXIREN = :LIANXIREN, LIANXIRENDIANHUA = :LIANXIRENDIANHUA, KAIHUYINHANG = "
                               ":KAIHUYINHANG, KAIHUMINGCHENG = :KAIHUMINGCHENG, KAIHUZHANGHAO = :KAIHUZHANGHAO, "
                               "ISLOCKED = :ISLOCKED, CHUANZHENHAOMA = :CHUANZHENHAOMA, DIANZIYOUJIAN = :DIANZIYOUJIAN, "
                               "BEIZHUXINXI = :BEIZHUXINXI, JSM = :JSM, R_LASTMODIFYTIME = FUN_NOW(), "
                               "SHIFOUXITONGGUANLI = :SHIFOUXITONGGUANLI where (GONGHUOSHANGSN = :GONGHUOSHANGSN) "),
                values, supplier.R_LASTMODIFYTIME,
                QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = :GONGHUOSHANGSN"),
                {{QStringLiteral(":GONGHUOSHANGSN"), supplier.GONGHUOSHANGSN}},
                QStringLiteral("update G_GONGHUOSHANG error！"));
        }
    });
}
