#include "support/Invariants.h"

#include "TFireBirdDataModule.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace clinictest {

namespace {

struct Check {
    const char* name;
    const char* sql; // the offending rows
};

const Check checks[] = {
    {"batch remaining outside 0..received",
     "SELECT MINGXIJILUSN, RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE RUKUSHULIANG IS NULL "
     "OR SHENGYUSHULIANG IS NULL OR SHENGYUSHULIANG < 0 OR SHENGYUSHULIANG > RUKUSHULIANG"},
    {"batch issued quantity differs from its live goods-out lines",
     "SELECT R.MINGXIJILUSN, R.RUKUSHULIANG - R.SHENGYUSHULIANG, (SELECT SUM(C.SL) FROM G_KC_C2 C "
     "WHERE C.RUKU_MINGXIJILUSN = R.MINGXIJILUSN) FROM G_KC_R2 R WHERE R.RUKUSHULIANG - R.SHENGYUSHULIANG <> "
     "COALESCE((SELECT SUM(C.SL) FROM G_KC_C2 C WHERE C.RUKU_MINGXIJILUSN = R.MINGXIJILUSN), 0)"},
    {"goods-out line without its batch, or of another item than its batch",
     "SELECT C.MINGXIJILUSN, C.MLSN, C.RUKU_MINGXIJILUSN FROM G_KC_C2 C LEFT JOIN G_KC_R2 R ON "
     "R.MINGXIJILUSN = C.RUKU_MINGXIJILUSN WHERE R.MINGXIJILUSN IS NULL OR R.MLSN <> C.MLSN OR C.SL <= 0"},
    {"item stock total differs from its batches",
     "SELECT M.MLSN, M.KCSL, (SELECT SUM(R.SHENGYUSHULIANG) FROM G_KC_R2 R WHERE R.MLSN = M.MLSN) FROM G_3MMX M "
     "WHERE COALESCE(M.KCSL, 0) <> COALESCE((SELECT SUM(R.SHENGYUSHULIANG) FROM G_KC_R2 R WHERE R.MLSN = M.MLSN), 0)"},
    {"batch of no catalogue item",
     "SELECT R.MINGXIJILUSN, R.MLSN FROM G_KC_R2 R WHERE NOT EXISTS (SELECT 1 FROM G_3MMX M WHERE M.MLSN = R.MLSN)"},
    {"goods-in head without lines",
     "SELECT A.RUKUDANJUHAO FROM G_KC_R1 A WHERE NOT EXISTS (SELECT 1 FROM G_KC_R2 B WHERE B.RUKUDANJUHAO = "
     "A.RUKUDANJUHAO)"},
    {"goods-in line without head",
     "SELECT B.MINGXIJILUSN FROM G_KC_R2 B WHERE NOT EXISTS (SELECT 1 FROM G_KC_R1 A WHERE A.RUKUDANJUHAO = "
     "B.RUKUDANJUHAO)"},
    {"trace codes of a goods-in line that is gone",
     "SELECT T.MINGXIJILUSN, T.RUKU_MINGXIJILUSN FROM G_KC_R3 T WHERE NOT EXISTS (SELECT 1 FROM G_KC_R2 B WHERE "
     "B.MINGXIJILUSN = T.RUKU_MINGXIJILUSN)"},
    {"goods-in line logged as revoked but still there",
     "SELECT L.MINGXIJILUSN, L.MINGXIJILUSN_1 FROM G_KC_R2_A2 L WHERE L.RUKUSHULIANG_2 = 0 AND EXISTS (SELECT 1 "
     "FROM G_KC_R2 B WHERE B.MINGXIJILUSN = L.MINGXIJILUSN_1)"},
    {"goods-in line whose last logged quantity correction is not its quantity",
     "SELECT B.MINGXIJILUSN, B.RUKUSHULIANG, L.RUKUSHULIANG_2 FROM G_KC_R2 B INNER JOIN G_KC_R2_A2 L ON "
     "L.MINGXIJILUSN_1 = B.MINGXIJILUSN WHERE L.RUKUSHULIANG_2 <> B.RUKUSHULIANG AND L.MINGXIJILUSN = (SELECT "
     "MAX(L2.MINGXIJILUSN) FROM G_KC_R2_A2 L2 WHERE L2.MINGXIJILUSN_1 = B.MINGXIJILUSN AND L2.RUKUSHULIANG_2 IS NOT "
     "NULL)"},
    {"goods-in trace code of no batch, or of another item than its batch",
     "SELECT C.MINGXIJILUSN, C.MLSN, C.RUKU_MINGXIJILUSN FROM G_KC_R3 C LEFT JOIN G_KC_R2 R ON "
     "R.MINGXIJILUSN = C.RUKU_MINGXIJILUSN WHERE R.MINGXIJILUSN IS NULL OR R.MLSN <> C.MLSN"},
    {"goods-in batch holding a trace code twice, or more codes than it received",
     "SELECT R.MINGXIJILUSN, R.RUKUSHULIANG, COUNT(C.ZHUISUMA), COUNT(DISTINCT C.ZHUISUMA) FROM G_KC_R2 R JOIN "
     "G_KC_R3 C ON C.RUKU_MINGXIJILUSN = R.MINGXIJILUSN WHERE C.ZHUISUMA <> '_NONE_' GROUP BY R.MINGXIJILUSN, "
     "R.RUKUSHULIANG HAVING COUNT(C.ZHUISUMA) > R.RUKUSHULIANG OR COUNT(C.ZHUISUMA) <> COUNT(DISTINCT C.ZHUISUMA)"},
    // A batch's unused codes stand for packs still there, or for packs that
    // left it without one of its own codes recorded: without a code, or with
    // a code of another batch (a pack scanned with the code of a batch that
    // has nothing left leaves from the item's first batch with stock) or of
    // none. An opened package's code leaves unit by unit: it counts once.
    {"goods-in batch holding more unused trace codes than packs",
     "SELECT R.MINGXIJILUSN, R.SHENGYUSHULIANG, (SELECT COUNT(*) FROM G_KC_R3 T WHERE T.RUKU_MINGXIJILUSN = "
     "R.MINGXIJILUSN AND NOT T.SHIFOUSHIYONG) FROM G_KC_R2 R WHERE (SELECT COUNT(*) FROM G_KC_R3 T WHERE "
     "T.RUKU_MINGXIJILUSN = R.MINGXIJILUSN AND NOT T.SHIFOUSHIYONG AND T.ZHUISUMA <> '_NONE_') > R.SHENGYUSHULIANG + "
     "COALESCE((SELECT SUM(C.SL) FROM G_KC_C2 C WHERE C.RUKU_MINGXIJILUSN = R.MINGXIJILUSN), 0) - (SELECT "
     "COUNT(DISTINCT X.ZHUISUMA) FROM G_KC_C3 X JOIN G_KC_C2 C ON C.MINGXIJILUSN = X.CHUKU_MINGXIJILUSN WHERE "
     "C.RUKU_MINGXIJILUSN = R.MINGXIJILUSN AND EXISTS (SELECT 1 FROM G_KC_R3 T WHERE T.RUKU_MINGXIJILUSN = "
     "R.MINGXIJILUSN AND T.MLSN = X.MLSN AND T.ZHUISUMA = X.ZHUISUMA))"},
    {"goods-out head without lines",
     "SELECT A.CHUKUDANJUHAO FROM G_KC_C1 A WHERE NOT EXISTS (SELECT 1 FROM G_KC_C2 B WHERE B.CHUKUDANJUHAO = "
     "A.CHUKUDANJUHAO)"},
    {"goods-out line without head",
     "SELECT B.MINGXIJILUSN FROM G_KC_C2 B WHERE NOT EXISTS (SELECT 1 FROM G_KC_C1 A WHERE A.CHUKUDANJUHAO = "
     "B.CHUKUDANJUHAO)"},
    {"archived goods-out head without lines",
     "SELECT A.CHUKUDANJUHAO FROM G_KC_C1T2 A WHERE NOT EXISTS (SELECT 1 FROM G_KC_C2T2 B WHERE B.CHUKUDANJUHAO = "
     "A.CHUKUDANJUHAO)"},
    {"archived goods-out line without head",
     "SELECT B.MINGXIJILUSN FROM G_KC_C2T2 B WHERE NOT EXISTS (SELECT 1 FROM G_KC_C1T2 A WHERE A.CHUKUDANJUHAO = "
     "B.CHUKUDANJUHAO)"},
    {"goods-out document both live and archived",
     "SELECT A.CHUKUDANJUHAO FROM G_KC_C1 A WHERE EXISTS (SELECT 1 FROM G_KC_C1T2 B WHERE B.CHUKUDANJUHAO = "
     "A.CHUKUDANJUHAO) UNION ALL SELECT A.MINGXIJILUSN FROM G_KC_C2 A WHERE EXISTS (SELECT 1 FROM G_KC_C2T2 B "
     "WHERE B.MINGXIJILUSN = A.MINGXIJILUSN)"},
    {"stock-taking head without lines",
     "SELECT A.PANDIANDANJUHAO FROM G_KC_P1 A WHERE NOT EXISTS (SELECT 1 FROM G_KC_P2 B WHERE B.PANDIANDANJUHAO = "
     "A.PANDIANDANJUHAO)"},
    {"stock-taking line without head",
     "SELECT B.MINGXIJILUSN FROM G_KC_P2 B WHERE NOT EXISTS (SELECT 1 FROM G_KC_P1 A WHERE A.PANDIANDANJUHAO = "
     "B.PANDIANDANJUHAO)"},
    {"counted code without its stock-taking line",
     "SELECT C.MINGXIJILUSN, C.PANDIAN_MINGXIJILUSN FROM G_KC_P3 C WHERE NOT EXISTS (SELECT 1 FROM G_KC_P2 B "
     "WHERE B.MINGXIJILUSN = C.PANDIAN_MINGXIJILUSN)"},
    {"stock-taking line without the live document that posted it",
     "SELECT B.MINGXIJILUSN, B.YINGKUILEIXING, B.YINGKUI_GUANLIANDANJUHAO FROM G_KC_P2 B WHERE CASE "
     "B.YINGKUILEIXING WHEN '盘盈' THEN (SELECT COUNT(*) FROM G_KC_R1 A WHERE A.RUKUDANJUHAO = "
     "B.YINGKUI_GUANLIANDANJUHAO AND A.RUKUDANLEIXING = '实物盘盈补上账') WHEN '盘亏' THEN (SELECT COUNT(*) FROM "
     "G_KC_C1 A WHERE A.CHUKUDANJUHAO = B.YINGKUI_GUANLIANDANJUHAO AND A.CHUKUDANLEIXING = '实物盘亏补下账') ELSE "
     "IIF(B.YINGKUI_GUANLIANDANJUHAO = -1, 1, 0) END <> 1"},
    {"charge line without head",
     "SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN FROM G_AE23_A2 B WHERE NOT EXISTS (SELECT 1 FROM G_AE23_A1 A "
     "WHERE A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO)"},
    {"archived charge line without head",
     "SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN FROM G_AE23_A2T2 B WHERE NOT EXISTS (SELECT 1 FROM G_AE23_A1T2 A "
     "WHERE A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO)"},
    {"charge slip both live and archived",
     "SELECT A.SHOUFEIDANJUHAO FROM G_AE23_A1 A WHERE EXISTS (SELECT 1 FROM G_AE23_A1T2 B WHERE B.SHOUFEIDANJUHAO "
     "= A.SHOUFEIDANJUHAO) UNION ALL SELECT A.SHOUFEIDANJUHAO FROM G_AE23_A2 A WHERE EXISTS (SELECT 1 FROM "
     "G_AE23_A2T2 B WHERE B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO)"},
    {"order both live and archived",
     "SELECT A.YIZHUJILUSN FROM G_YIZHU_A1 A WHERE EXISTS (SELECT 1 FROM G_YIZHU_A1T2 B WHERE B.YIZHUJILUSN = "
     "A.YIZHUJILUSN)"},
    {"prepaid totals differ from the live payments and deductions",
     "SELECT A.BINGRENSN, A.XJ_K1, A.XJ_K2 FROM G_AE22_A1 A WHERE COALESCE(A.XJ_K1, 0) <> COALESCE((SELECT "
     "SUM(B.JINE_K1) FROM G_AE22_A2 B WHERE B.BINGRENSN = A.BINGRENSN AND NOT B.ZUOFEIBIAOZHI), 0) OR "
     "COALESCE(A.XJ_K2, 0) <> COALESCE((SELECT SUM(C.JINE_K2) FROM G_AE22_A3 C WHERE C.BINGRENSN = A.BINGRENSN "
     "AND NOT C.ZUOFEIBIAOZHI), 0)"},
    {"deduction of no account",
     "SELECT C.MINGXIJILUHAO FROM G_AE22_A3 C WHERE NOT EXISTS (SELECT 1 FROM G_AE22_A1 A WHERE A.BINGRENSN = "
     "C.BINGRENSN)"},
    {"live charge deduction without its live slip",
     "SELECT C.MINGXIJILUHAO, C.GUANLIANDANJUHAO FROM G_AE22_A3 C WHERE NOT C.ZUOFEIBIAOZHI AND C.KOUFEIFANGSHI = "
     "'前台收费抵扣' AND NOT EXISTS (SELECT 1 FROM G_AE23_A1 S WHERE S.SHOUFEIDANJUHAO = C.GUANLIANDANJUHAO AND "
     "S.BINGRENSN = C.BINGRENSN)"},
    {"live repayment deduction without its repayment",
     "SELECT C.MINGXIJILUHAO, C.GUANLIANDANJUHAO FROM G_AE22_A3 C WHERE NOT C.ZUOFEIBIAOZHI AND C.KOUFEIFANGSHI = "
     "'欠费回款抵扣' AND NOT EXISTS (SELECT 1 FROM G_AE23_GR_HK H WHERE H.MINGXIJILUSN = C.GUANLIANDANJUHAO)"},
    // A prepaid slip's personal method may be corrected to another word; the
    // deduction still pays what was paid at charging.
    {"slip's prepaid part differs from its live charge deduction",
     "SELECT S.SHOUFEIDANJUHAO, S.FUKUAN_A2, S.XJ_A2K3_INIT, S.D FROM (SELECT A.SHOUFEIDANJUHAO, A.FUKUAN_A2, "
     "A.XJ_A2K3_INIT, COALESCE((SELECT SUM(C.JINE_K2) FROM G_AE22_A3 C WHERE NOT C.ZUOFEIBIAOZHI AND "
     "C.KOUFEIFANGSHI = '前台收费抵扣' AND C.GUANLIANDANJUHAO = A.SHOUFEIDANJUHAO), 0) AS D FROM G_AE23_A1 A) S "
     "WHERE S.D <> CASE WHEN S.FUKUAN_A2 = '预付费抵扣' OR S.D <> 0 THEN S.XJ_A2K3_INIT ELSE 0 END"},
    {"repayment's prepaid part differs from its live deduction",
     "SELECT H.MINGXIJILUSN, H.FUKUAN_A2, H.A2K3 FROM G_AE23_GR_HK H WHERE CASE WHEN H.FUKUAN_A2 = '预付费抵扣' "
     "THEN H.A2K3 ELSE 0 END <> COALESCE((SELECT SUM(C.JINE_K2) FROM G_AE22_A3 C WHERE NOT C.ZUOFEIBIAOZHI AND "
     "C.KOUFEIFANGSHI = '欠费回款抵扣' AND C.GUANLIANDANJUHAO = H.MINGXIJILUSN), 0)"},
    {"slip amounts out of range",
     "SELECT SHOUFEIDANJUHAO, XJ_A1K2, XJ_A1K3, XJ_A1K4, XJ_A2K2, XJ_A2K3, XJ_A2K4 FROM G_AE23_A1 WHERE "
     "XJ_A1K2 < 0 OR XJ_A2K2 < 0 OR XJ_A1K3 < 0 OR XJ_A2K3 < 0 OR XJ_A2K4 < 0 OR XJ_A1K3 + XJ_A1K4 > XJ_A1K2 "
     "OR XJ_A2K3 + XJ_A2K4 > XJ_A2K2 OR XJ_A2K3_INIT > XJ_A2K3"},
    // A slip charges its lines, added up exactly and rounded once: quantity x
    // price, and for a slip charged from an order, a line at its order
    // item's price (the weighted price's three decimals) quantity x that
    // weighted price as the database divides it (nine decimals). Added up
    // in two parts, whole thousandths and the rest, so that no sum leaves
    // 64 bits: the total T = HI + LO, and the slip's K is ROUND(T, 2) when
    // -0.005 <= T - K < 0.005. A fixture that stores a slip charged by an
    // older rule notes it so (kOlderRuleSlipNote).
    {"slip payable parts do not add up to its lines",
     "SELECT A.SHOUFEIDANJUHAO, A.XJ_A1K2 + A.XJ_A2K2, L.HI, L.LO FROM G_AE23_A1 A INNER JOIN (SELECT "
     "P.SHOUFEIDANJUHAO, SUM(P.SL * CAST(TRUNC(P.J, 3) AS NUMERIC(18,3))) AS HI, SUM(P.SL * (P.J - TRUNC(P.J, 3))) "
     "AS LO FROM (SELECT X.SHOUFEIDANJUHAO, X.SL, CASE WHEN G.Q > 0 AND X.DJ_K2 = ROUND(G.S / G.Q, 3) THEN G.S / "
     "G.Q ELSE X.DJ_K2 END AS J FROM G_AE23_A2 X LEFT JOIN (SELECT Y.SHOUFEIDANJUHAO, B.MLSN, SUM(B.YONGLIANG * "
     "B.PINDU * B.TIANSHU) AS Q, SUM(B.YONGLIANG * B.PINDU * B.TIANSHU * B.DANJIA_K2) AS S FROM G_YIZHU_A1 Y INNER "
     "JOIN G_YIZHU_A2 B ON B.YIZHUJILUSN = Y.YIZHUJILUSN WHERE Y.SHOUFEIBIAOZHI AND Y.SHOUFEIDANJUHAO > 0 AND NOT "
     "B.SHIFOUZIBEI GROUP BY Y.SHOUFEIDANJUHAO, B.MLSN) G ON G.SHOUFEIDANJUHAO = X.SHOUFEIDANJUHAO AND G.MLSN = "
     "X.MLSN) P GROUP BY P.SHOUFEIDANJUHAO) L ON L.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO WHERE COALESCE(A.BZXX, '') "
     "<> '" OLDER_RULE_SLIP_NOTE "' AND CASE WHEN ABS(L.HI - (A.XJ_A1K2 + A.XJ_A2K2)) > 1000 THEN 1 WHEN L.HI - "
     "(A.XJ_A1K2 + A.XJ_A2K2) + L.LO >= -0.005 AND L.HI - (A.XJ_A1K2 + A.XJ_A2K2) + L.LO < 0.005 THEN 0 ELSE 1 "
     "END = 1"},
    {"slip paid amount differs from paid at charging plus repayments",
     "SELECT A.SHOUFEIDANJUHAO, A.XJ_A2K3, A.XJ_A2K3_INIT FROM G_AE23_A1 A WHERE A.XJ_A2K3 <> A.XJ_A2K3_INIT + "
     "COALESCE((SELECT SUM(H.A2K3) FROM G_AE23_GR_HK H WHERE H.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO), 0) OR "
     "A.XJ_A2K4 <> COALESCE((SELECT SUM(X.A2K4) FROM G_AE23_GR_HX X WHERE X.SHOUFEIDANJUHAO = "
     "A.SHOUFEIDANJUHAO), 0)"},
    {"repayment or write-off of no live slip",
     "SELECT H.MINGXIJILUSN FROM G_AE23_GR_HK H WHERE NOT EXISTS (SELECT 1 FROM G_AE23_A1 A WHERE "
     "A.SHOUFEIDANJUHAO = H.SHOUFEIDANJUHAO) UNION ALL SELECT X.SHOUFEIDANJUHAO FROM G_AE23_GR_HX X WHERE NOT "
     "EXISTS (SELECT 1 FROM G_AE23_A1 A WHERE A.SHOUFEIDANJUHAO = X.SHOUFEIDANJUHAO)"},
    {"order charge state without its live slip",
     "SELECT Y.YIZHUJILUSN, Y.SHOUFEIBIAOZHI, Y.SHOUFEIDANJUHAO FROM G_YIZHU_A1 Y WHERE (Y.SHOUFEIBIAOZHI AND NOT "
     "EXISTS (SELECT 1 FROM G_AE23_A1 A WHERE A.SHOUFEIDANJUHAO = Y.SHOUFEIDANJUHAO AND A.BINGRENSN = "
     "Y.BINGRENSN)) OR (NOT Y.SHOUFEIBIAOZHI AND COALESCE(Y.SHOUFEIDANJUHAO, -1) > 0)"},
    {"goods-out document of no live slip",
     "SELECT C.CHUKUDANJUHAO, C.SHOUFEIDANJUHAO FROM G_KC_C1 C WHERE COALESCE(C.SHOUFEIDANJUHAO, -1) > 0 AND NOT "
     "EXISTS (SELECT 1 FROM G_AE23_A1 A WHERE A.SHOUFEIDANJUHAO = C.SHOUFEIDANJUHAO)"},
    {"slip tied to more than one order or goods-out document",
     "SELECT SHOUFEIDANJUHAO FROM G_YIZHU_A1 WHERE SHOUFEIDANJUHAO > 0 GROUP BY SHOUFEIDANJUHAO HAVING COUNT(*) > 1 "
     "UNION ALL SELECT SHOUFEIDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO > 0 GROUP BY SHOUFEIDANJUHAO HAVING "
     "COUNT(*) > 1"},
    {"issued trace code of no live goods-out line of its item and document",
     "SELECT C.MINGXIJILUSN, C.ZHUISUMA, C.CHUKU_MINGXIJILUSN FROM G_KC_C3 C LEFT JOIN G_KC_C2 B ON B.MINGXIJILUSN = "
     "C.CHUKU_MINGXIJILUSN WHERE C.SHIFOUCHUKUDAN AND (B.MINGXIJILUSN IS NULL OR B.MLSN <> C.MLSN OR "
     "B.CHUKUDANJUHAO <> C.CHUKU_DANJUHAO)"},
    // A goods-in code is marked issued exactly while an issue of it (its
    // code and item) is live, and a pack's code is received in one batch.
    {"goods-in trace code marked issued that nothing issued",
     "SELECT T.MLSN, T.ZHUISUMA FROM G_KC_R3 T WHERE T.SHIFOUSHIYONG AND NOT EXISTS (SELECT 1 FROM G_KC_C3 X WHERE "
     "X.MLSN = T.MLSN AND X.ZHUISUMA = T.ZHUISUMA)"},
    {"goods-in trace code unused while an issue holds it",
     "SELECT T.MLSN, T.ZHUISUMA FROM G_KC_R3 T WHERE NOT T.SHIFOUSHIYONG AND EXISTS (SELECT 1 FROM G_KC_C3 X WHERE "
     "X.MLSN = T.MLSN AND X.ZHUISUMA = T.ZHUISUMA)"},
    {"trace code received in more than one batch of its item",
     "SELECT MLSN, ZHUISUMA, COUNT(DISTINCT RUKU_MINGXIJILUSN) FROM G_KC_R3 WHERE ZHUISUMA <> '_NONE_' GROUP BY MLSN, "
     "ZHUISUMA HAVING COUNT(DISTINCT RUKU_MINGXIJILUSN) > 1"},
    {"trace code issued more than once, not only as an opened package",
     "SELECT MLSN, ZHUISUMA, COUNT(*) FROM G_KC_C3 GROUP BY MLSN, ZHUISUMA HAVING COUNT(*) > 1 AND "
     "SUM(IIF(SHIFOUCHAILING, 0, 1)) > 0"},
    // Item by item, the goods-out lines of a slip are its stock lines: the
    // same quantity and amount, so that what the receipt charged for a line
    // is a share of what its goods-out lines issued.
    {"slip issued with its stock whose goods-out lines differ from its stock lines",
     "SELECT S.SHOUFEIDANJUHAO, L.MLSN, SUM(L.SL), SUM(L.SL * L.DJ_K2) FROM G_AE23_A1 S JOIN G_AE23_A2 L ON "
     "L.SHOUFEIDANJUHAO = S.SHOUFEIDANJUHAO JOIN G_3MMX M ON M.MLSN = L.MLSN WHERE S.YAOPINCAILIAOCHUKU = '同步出库' "
     "AND M.LB_3MDLB IN ('西药', '草药', '成药', '卫材') AND EXISTS (SELECT 1 FROM G_KC_C1 A WHERE "
     "A.SHOUFEIDANJUHAO = S.SHOUFEIDANJUHAO) GROUP BY S.SHOUFEIDANJUHAO, L.MLSN HAVING SUM(L.SL) <> COALESCE((SELECT "
     "SUM(B.SL) FROM G_KC_C1 A JOIN G_KC_C2 B ON B.CHUKUDANJUHAO = A.CHUKUDANJUHAO WHERE A.SHOUFEIDANJUHAO = "
     "S.SHOUFEIDANJUHAO AND B.MLSN = L.MLSN), 0) OR SUM(L.SL * L.DJ_K2) IS DISTINCT FROM (SELECT SUM(B.SL * B.SJ) "
     "FROM G_KC_C1 A JOIN G_KC_C2 B ON B.CHUKUDANJUHAO = A.CHUKUDANJUHAO WHERE A.SHOUFEIDANJUHAO = "
     "S.SHOUFEIDANJUHAO AND B.MLSN = L.MLSN)"},
    {"member points differ from the slips of the period",
     "SELECT M.AAC001, M.DANGQIANJIFEN FROM G_JCXXB_A3 M WHERE M.HUIYUANZHUANGTAI AND COALESCE(M.DANGQIANJIFEN, 0) "
     "<> (SELECT COALESCE(CAST(SUM(A.XJ_A1K2 + A.XJ_A2K2) AS INTEGER), 0) FROM G_AE23_A1 A WHERE A.BINGRENSN = "
     "M.AAC001 AND A.SHOUFEISHIJIAN >= M.DANGQIANJIFENKAISHISHIJIAN)"},
};

} // namespace

QStringList invariantViolations(const QSqlDatabase& db)
{
    // All checks read one snapshot, in one transaction (unless the caller
    // has one open): consistent, and one commit instead of one per check.
    QSqlDatabase d = db;
    const bool own = d.transaction();
    QStringList out;
    for (const Check& check : checks) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QString::fromUtf8(check.sql))) {
            out << QStringLiteral("%1: query failed: %2").arg(QString::fromUtf8(check.name), q.lastError().text());
            continue;
        }
        QStringList rows;
        const int columns = q.record().count();
        while (q.next() && rows.size() < 10) {
            QStringList cells;
            for (int i = 0; i < columns; ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        // A row that cannot be fetched (an overflow in the check) is no pass.
        if (rows.size() < 10 && q.lastError().isValid()) {
            out << QStringLiteral("%1: query failed: %2").arg(QString::fromUtf8(check.name), q.lastError().text());
            continue;
        }
        if (!rows.isEmpty())
            out << QStringLiteral("%1: %2").arg(QString::fromUtf8(check.name), rows.join(QStringLiteral("; ")));
    }
    if (own)
        d.commit();
    return out;
}

QStringList invariantViolations()
{
    return invariantViolations(TFireBirdDataModule::ShiLi()->LianJie());
}

} // namespace clinictest
