// Scan-to-dispense: the allocation of a slip's lines to batches and the save
// that issues them, records the codes and marks the slip, as one write.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>

namespace {

QString faYaoWenBen(const char* source)
{
    return QCoreApplication::translate("TFireBirdDataModule", source);
}

bool shiKuCunLeiBie(const QString& category)
{
    return category == RivaZedIre::KuCunLeiBie_XiYao || category == RivaZedIre::KuCunLeiBie_CaoYao
           || category == RivaZedIre::KuCunLeiBie_ChengYao || category == RivaZedIre::KuCunLeiBie_WeiCai;
}

// One stock line of the slip as stored, with what the window scanned on it.
struct FaYaoHang {
    int index = -1; // in the caller's list; -1 when the window did not hand it in
    TChuKuMingXi line;
    QStringList codes;
    bool chaiLing = false;
};

} // namespace

bool TFireBirdDataModule::FenPeiPiCi(const TChuKuMingXi& line, const QStringList& codes, QList<TFaYaoPiCi>& batches,
                                     const QList<TFaYaoMa>& knownCodes, QList<TFenPeiXiang>& entries,
                                     TChuKuMingXiBiao& chuKu, QString& reason)
{
    reason.clear();
    if (codes.size() > line.SL)
        return false;
    // Worked on a copy: a line that fails leaves the batches to the others.
    QList<TFaYaoPiCi> work = batches;
    QList<TFenPeiXiang> own;
    int open = line.SL;
    auto take = [&](const int i, const int sl, const QString& code) {
        work[i].SHENGYUSHULIANG -= sl;
        open -= sl;
        own.append({line.MLSN, work[i].RUKU_MINGXIJILUSN, sl, code});
    };
    QList<bool> placed(codes.size(), false);
    // Codes collected at goods-in go out of their own batch.
    for (int c = 0; c < codes.size(); ++c) {
        for (const TFaYaoMa& known : knownCodes) {
            if (known.MLSN != line.MLSN || known.ZHUISUMA != codes[c])
                continue;
            for (int i = 0; i < work.size(); ++i) {
                if (work[i].MLSN == line.MLSN && work[i].RUKU_MINGXIJILUSN == known.RUKU_MINGXIJILUSN
                    && work[i].SHENGYUSHULIANG > 0) {
                    take(i, 1, codes[c]);
                    placed[c] = true;
                    break;
                }
            }
            break; // only the first row of the code is tried
        }
    }
    // Other codes take a unit of the first batch with stock.
    for (int c = 0; c < codes.size() && open > 0; ++c) {
        if (placed[c])
            continue;
        for (int i = 0; i < work.size(); ++i) {
            if (work[i].MLSN == line.MLSN && work[i].SHENGYUSHULIANG > 0) {
                take(i, 1, codes[c]);
                placed[c] = true;
                break;
            }
        }
    }
    // The unscanned quantity, batch after batch.
    for (int i = 0; i < work.size() && open > 0; ++i) {
        if (work[i].MLSN != line.MLSN || work[i].SHENGYUSHULIANG <= 0)
            continue;
        // A batch's unscanned share is one entry, even when codes used it too.
        const int sl = qMin(open, work[i].SHENGYUSHULIANG);
        take(i, sl, QString());
    }
    if (open > 0) {
        reason = RivaZedIre::T331_KuCunShao.arg(open).arg(line.DW);
        return false;
    }
    batches = work;
    entries += own;
    for (const TFenPeiXiang& entry : std::as_const(own)) {
        auto it = chuKu.find(entry.RUKU_MINGXIJILUSN);
        if (it != chuKu.end()) {
            it->SL += entry.SL;
            continue;
        }
        TChuKuMingXi record = line;
        record.SL = entry.SL;
        record.RUKU_MINGXIJILUSN = entry.RUKU_MINGXIJILUSN;
        for (const TFaYaoPiCi& b : std::as_const(batches)) {
            if (b.RUKU_MINGXIJILUSN == entry.RUKU_MINGXIJILUSN) {
                record.JJ = b.JJ;
                record.YPSFJY = b.YPSFJY;
                record.YBLB = b.YBLB;
                break;
            }
        }
        record.ChuKuChengGong = true;
        record.RE_CHUKUSHIBAIYUANYIN.clear();
        record.CHUKUDANJUHAO = -1;
        record.CHUKUPICIHAO = -1;
        chuKu.insert(entry.RUKU_MINGXIJILUSN, record);
    }
    return true;
}

bool TFireBirdDataModule::ShouFeiDanSaoMaFaYao(const TDengLuHuiHua& login, const int& slipSN,
                                               QList<TFaYaoHang>& lines, QString& reason, int* documentSN)
{
    reason.clear();
    for (TFaYaoHang& l : lines)
        l.KuCunFanKui.clear();
    const QVariantMap slip{{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}};
    const QString yiChuKu = faYaoWenBen(
        QT_TRANSLATE_NOOP("TFireBirdDataModule", "这个收费单的药材已经做了出库操作，不能重复发药出库,本次存盘失败!"));
    int document = -1;
    const bool ok = XieRu(true, [&] {
        const QList<QVariantList> head = DuQu(QStringLiteral("SELECT YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, BINGRENSN, XM "
                                                          "FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
                                             slip);
        if (head.isEmpty())
            JuJue(faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "你选择的收费单不存在,或这个收费单已经出库")));
        if (head[0][0].toString() != RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu)
            JuJue(yiChuKu);

        // The slip's stock lines as stored, each with what was scanned on it.
        QHash<int, int> handed;
        for (int i = 0; i < lines.size(); ++i)
            handed.insert(lines[i].SHOUFEI_MINGXIJILUSN, i);
        QList<FaYaoHang> stock;
        QSet<int> opened; // items with an opened package
        for (const QVariantList& row :
             DuQu(QStringLiteral("SELECT A.MINGXIJILUSN, A.MLSN, A.MC, A.GG, A.DW, A.SL, A.DJ_K2, B.LB_3MDLB "
                                 "FROM G_AE23_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN "
                                 "WHERE A.SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO ORDER BY A.MINGXIJILUSN"),
                  slip)) {
            if (!shiKuCunLeiBie(row[7].toString()))
                continue;
            FaYaoHang h;
            h.line.MLSN = row[1].toInt();
            h.line.MC = row[2].toString();
            h.line.GG = row[3].toString();
            h.line.DW = row[4].toString();
            h.line.SL = row[5].toInt();
            h.line.SJ = row[6].toDouble();
            h.line.LB_3MDLB = row[7].toString();
            h.index = handed.value(row[0].toInt(), -1);
            if (h.index >= 0) {
                for (const QString& code : std::as_const(lines[h.index].ZhuiSuMa)) {
                    if (!code.isEmpty())
                        h.codes << code;
                }
                if (lines[h.index].ChaiLing)
                    opened.insert(h.line.MLSN);
            }
            stock.append(h);
        }
        if (stock.isEmpty())
            JuJue(faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                "你选择的收费单里面没有包括药材项目,不需要扫追溯码出库")));

        // The items before their batches are read (the lock order): another
        // desk's issue of them is waited for, and the allocation sees what it
        // left. One held beyond the wait limit is named.
        QList<int> items;
        for (const FaYaoHang& h : std::as_const(stock)) {
            if (!items.contains(h.line.MLSN))
                items << h.line.MLSN;
        }
        int heldUp = -1;
        try {
            SuoDingPinMu(items, &heldUp);
        } catch (const TShuJuCuoWu& error) {
            if (error.WenBen() != BingFaChongTuWenBen())
                throw;
            QString name;
            for (const FaYaoHang& h : std::as_const(stock)) {
                if (h.line.MLSN != heldUp)
                    continue;
                name = h.line.MC;
                if (h.index >= 0)
                    lines[h.index].KuCunFanKui = error.WenBen();
            }
            JuJue(error.WenBen() + QStringLiteral("\n") + name);
        }

        // The batches with stock, earliest expiry first (as the charging
        // desk issues), expired ones and those of locked items left out.
        QVariantMap itemValues;
        QList<TFaYaoPiCi> batches;
        for (const QVariantList& row :
             DuQu(QStringLiteral("SELECT M.MINGXIJILUSN, M.MLSN, M.SHENGYUSHULIANG, M.JJ, A.YPSFJY, A.YBLB "
                                 "FROM G_KC_R2 M INNER JOIN G_KC_R1 N ON M.RUKUDANJUHAO = N.RUKUDANJUHAO "
                                 "LEFT JOIN G_3MMX A ON M.MLSN = A.MLSN "
                                 "WHERE NOT COALESCE(A.ISLOCKED, FALSE) AND M.SHENGYUSHULIANG > 0 "
                                 "AND (M.YOUXIAORIQI IS NULL OR M.YOUXIAORIQI >= CURRENT_DATE) AND M.MLSN IN ( -1 , ")
                      + sql::inList(QStringLiteral("MLSN"), items, itemValues)
                      + QStringLiteral(" ) ORDER BY M.MLSN ASC, M.YOUXIAORIQI ASC NULLS LAST, "
                                       "M.SHENGYUSHULIANG ASC, M.MINGXIJILUSN ASC"),
                  itemValues))
            batches.append({row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toDouble(), row[4].toBool(),
                            row[5].toString()});

        // The goods-in rows of the scanned codes, each code bound as a value.
        QList<TFaYaoMa> known;
        QHash<int, QString> expired; // batch -> "batch number, expiry"
        QSet<QString> asked;
        for (const FaYaoHang& h : std::as_const(stock)) {
            for (const QString& code : h.codes) {
                if (asked.contains(code))
                    continue;
                asked.insert(code);
                for (const QVariantList& row :
                     DuQu(QStringLiteral("SELECT A.MINGXIJILUSN, A.RUKU_MINGXIJILUSN, A.MLSN, B.CHANPINPIHAO, "
                                         "B.YOUXIAORIQI, IIF(B.YOUXIAORIQI < CURRENT_DATE, 1, 0) FROM G_KC_R3 A "
                                         "INNER JOIN G_KC_R2 B ON A.RUKU_MINGXIJILUSN = B.MINGXIJILUSN "
                                         "WHERE B.SHENGYUSHULIANG > 0 AND A.ZHUISUMA = :ZHUISUMA "
                                         "ORDER BY A.SHIFOUSHIYONG, A.MINGXIJILUSN"),
                          {{QStringLiteral(":ZHUISUMA"), code}})) {
                    known.append({code, row[1].toInt(), row[2].toInt()}); // as the engine matched it
                    if (row[5].toInt() == 1)
                        expired.insert(row[1].toInt(),
                                       faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "批次 %1(批号 %2)已于 %3 过期"))
                                           .arg(row[1].toString(), row[3].toString(),
                                                row[4].toDate().toString(QStringLiteral("yyyy-MM-dd"))));
                }
            }
        }
        // A pack collected for an expired batch is that batch's: it is not
        // issued from another batch in its place, nor from its own.
        QStringList outOfDate;
        for (const FaYaoHang& h : std::as_const(stock)) {
            for (const QString& code : h.codes) {
                for (const TFaYaoMa& k : std::as_const(known)) {
                    if (k.MLSN != h.line.MLSN || k.ZHUISUMA != code)
                        continue;
                    if (expired.contains(k.RUKU_MINGXIJILUSN))
                        outOfDate << faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                                   "%1 的追溯码 %2 属于%3,不能发药出库"))
                                         .arg(h.line.MC, code, expired.value(k.RUKU_MINGXIJILUSN));
                    break; // as the allocation, only the first row of the code
                }
            }
        }
        if (!outOfDate.isEmpty())
            JuJue(outOfDate.join(QLatin1Char('\n')));

        // Every line is tried, so that all shortages are told at once.
        QList<TFenPeiXiang> entries;
        TChuKuMingXiBiao chuKu;
        QString unallocated;
        for (const FaYaoHang& h : std::as_const(stock)) {
            QString why;
            if (FenPeiPiCi(h.line, h.codes, batches, known, entries, chuKu, why))
                continue;
            // No reason: too many codes, which is no shortage.
            if (why.isEmpty()) {
                why = faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "追溯码个数不能超过计费数量"));
                unallocated += QStringLiteral("\n")
                            + faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule",
                                                            "收费项目 %1 单位:%2 规格%3 追溯码个数不能超过计费数量!"))
                                  .arg(h.line.MC, h.line.DW, h.line.GG);
            } else {
                unallocated += QStringLiteral("\n")
                            + faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费项目 %1 单位:%2 规格%3 库存不足!"))
                                  .arg(h.line.MC, h.line.DW, h.line.GG)
                            + why;
            }
            if (h.index >= 0)
                lines[h.index].KuCunFanKui = why;
        }
        if (!unallocated.isEmpty())
            JuJue(unallocated);

        const QString type = head[0][1].toString() == RivaZedIre::ShouFeiFangShi_JiDongShouFei
                                 ? RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou
                                 : RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu;
        TChuKuMingXiBiao issued = chuKu;
        if (!ZhiDingPiCiChuKu(false, login, issued, type, head[0][2], head[0][3], QVariant(), login.USERSN,
                              HuoQuFuWuQiShiJian(), true, items)) {
            const QString changed = BingFaChongTuWenBen();
            QString detail;
            QStringList changedItems;
            for (const TChuKuMingXi& l : std::as_const(issued)) {
                if (l.ChuKuChengGong)
                    continue;
                detail += QStringLiteral("\n%1  %2").arg(l.MC, l.RE_CHUKUSHIBAIYUANYIN);
                if (l.RE_CHUKUSHIBAIYUANYIN == changed && !changedItems.contains(l.MC))
                    changedItems << l.MC;
                for (const FaYaoHang& h : std::as_const(stock)) {
                    if (h.index >= 0 && h.line.MLSN == l.MLSN) {
                        lines[h.index].KuCunFanKui = l.RE_CHUKUSHIBAIYUANYIN;
                        break;
                    }
                }
            }
            // Refused only by another desk's change: its items named.
            if (ChuKuJinYinBingFaShiBai(issued))
                JuJue(changed + QStringLiteral("\n") + changedItems.join(QLatin1Char('\n')));
            // Short stock only where a line is short, else what failed; with
            // nothing to issue (quantities 0) the stock-out's own headline.
            JuJue((issued.isEmpty() ? RivaZedIre::T332_ChuKuCunPanShiBai
                                    : ChuKuShiBaiBiaoTi(issued, RivaZedIre::T332_ChuKuCunPanShiBai))
                  + detail);
        }
        document = issued.cbegin()->CHUKUDANJUHAO;
        ZhiXingJianCha(QStringLiteral("UPDATE G_KC_C1 SET SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO, R_LASTMODIFYTIME = "
                                      "FUN_NOW() WHERE CHUKUDANJUHAO = :CHUKUDANJUHAO"),
                       {{QStringLiteral(":SHOUFEIDANJUHAO"), slipSN}, {QStringLiteral(":CHUKUDANJUHAO"), document}}, 1,
                       QStringLiteral("update G_KC_C1 error"));

        // Which goods-out line each code left with: the line of its batch.
        QHash<int, int> lineOfBatch;
        for (auto it = issued.cbegin(); it != issued.cend(); ++it)
            lineOfBatch.insert(it->RUKU_MINGXIJILUSN, it.key());
        QList<TChuKuZhuiSuMa> codes;
        for (const TFenPeiXiang& entry : std::as_const(entries)) {
            if (entry.ZHUISUMA.isEmpty() || !lineOfBatch.contains(entry.RUKU_MINGXIJILUSN))
                continue;
            TChuKuZhuiSuMa code;
            code.SHIFOUCHUKUDAN = true;
            code.CHUKU_MINGXIJILUSN = lineOfBatch.value(entry.RUKU_MINGXIJILUSN);
            code.CHUKU_DANJUHAO = document;
            code.MLSN = entry.MLSN;
            code.ZHUISUMA = entry.ZHUISUMA;
            code.SHIFOUCHAILING = opened.contains(entry.MLSN);
            codes.append(code);
        }
        if (!codes.isEmpty() && !BaoCunChuKuZhuiSuMa(false, login, codes))
            throw ShangCiCuoWu();

        // The claim comes last (the slip follows the stock in the lock
        // order); of two desks, the second changes no row here.
        const int claimed = ZhiXingBangDing(
            QStringLiteral("UPDATE G_AE23_A1 SET YAOPINCAILIAOCHUKU = :TONGBU, R_LASTMODIFYTIME = FUN_NOW() "
                           "WHERE SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO AND YAOPINCAILIAOCHUKU = :BUCHUKU"),
            {{QStringLiteral(":TONGBU"), RivaZedIre::ChuKuFangShi_TongBuChuKu},
             {QStringLiteral(":SHOUFEIDANJUHAO"), slipSN},
             {QStringLiteral(":BUCHUKU"), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu}},
            -1, QStringLiteral("update G_AE23_A1 error"));
        if (claimed != 1)
            JuJue(yiChuKu);
        // Named after the goods-out it joined, which names only its document.
        SheZhiTiJiaoShuoMing(tr("收费单 %1 的发药出库").arg(slipSN), tr("出库明细查询中的出库单 %1").arg(document));
    });
    if (ok) {
        if (documentSN)
            *documentSN = document;
        return true;
    }
    reason = ShangCiShiBaiYuanYin();
    // A commit of unknown outcome stays that: the slip as read now cannot
    // tell this desk's dispense from another's.
    if (ShangCiJieGuoBuMing())
        return false;
    // Another desk that dispensed or revoked the slip meanwhile may have made
    // this one wait and fail on its items: told as what it is.
    const ShouFeiDanChuKu now = ShouFeiDanChuKuZhuangTai(slipSN);
    if (now == ShouFeiDanChuKu::YiChuKu)
        reason = yiChuKu;
    else if (now == ShouFeiDanChuKu::YiCheXiao)
        reason = faYaoWenBen(QT_TRANSLATE_NOOP("TFireBirdDataModule", "这个收费单已经撤销,不能发药出库,本次存盘失败!"));
    if (reason != ShangCiShiBaiYuanYin())
        jiLuCuoWu(TShuJuCuoWu::GeiCaoZuoYuan(reason));
    return false;
}
