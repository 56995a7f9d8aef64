#pragma once

// The generated clinic of the charging benchmarks: 100 000 patients, 2 000
// items with 25 batches each and as many ten-line charge slips (with their
// orders) as asked, and uncharged ten-item prescriptions to charge; in the
// small mode 2 000 patients and 200 items of 5 batches.

#include "BenchDatabase.h"
#include "support/Fixtures.h"
#include "support/TestDatabase.h"

#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace benchshoufei {


struct Size {
    int patients = 100000;
    int items = 2000;
    int batchesPerItem = 25;
};
// The clinic's size, the small mode's once asked for (smallClinic).
inline Size clinicSize;
constexpr int LinesPerSlip = 10;
constexpr int FirstPatient = 100000;
constexpr int FirstItem = 10000;

inline QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

inline bool run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    out() << "generator: " << q.lastError().text() << "\n" << sql.left(300) << Qt::endl;
    return false;
}

// Fills a copy of the pristine database at path; all rows are made by the
// server in PSQL loops, inside one transaction.
inline bool fill(const QString& path, int chargeLines)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("bench-gen"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        ok = db.open() && db.transaction();
        const int slips = chargeLines / LinesPerSlip;
        const QStringList blocks{
            // Patients; every 10th a member, every 5th with a prepaid account.
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_JCXXB (AAC001, AAC003, XB, CREATEDATE, ISLOCKED) VALUES (%2 + :I, "
                           "'病人' || :I, IIF(MOD(:I, 2) = 0, '男', '女'), '2024-01-01', FALSE); "
                           "IF (MOD(:I, 10) = 0) THEN INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, "
                           "HUIYUANLEIXINGHAO, DANGQIANJIFEN, DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN) VALUES "
                           "(%2 + :I, TRUE, '1', 0, '2024-01-01', 0); "
                           "IF (MOD(:I, 5) = 0) THEN BEGIN INSERT INTO G_AE22_A1 (BINGRENSN, XJ_K1, XJ_K2, "
                           "CHUANGJIANSHIJIAN, ISLOCKED, USERSN) VALUES (%2 + :I, 1000000, 0, '2024-01-01', FALSE, 1); "
                           "INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, JIAOFEIBEIZHU, "
                           "ZUOFEIBIAOZHI, JIAOFEIFANGSHI, ZUOFEIZHESN) VALUES (%2 + :I, 1, '2024-01-01', 1000000, '', "
                           "FALSE, '现金', -1); END I = I + 1; END END")
                .arg(clinicSize.patients)
                .arg(FirstPatient),
            // Items and their batches, untouched, expiring over the years.
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE B INTEGER; BEGIN WHILE (I < %1) DO BEGIN "
                           "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB) VALUES "
                           "(%2 + :I, DECODE(MOD(:I, 4), 0, '西药', 1, '成药', 2, '卫材', '草药'), '品目' || :I, "
                           "'10ml', '盒', 8, 12.5, %3 * 1000, FALSE, '甲'); "
                           "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING, "
                           "DENGJISHIJIAN) VALUES (2000000 + :I, 1, '2024-01-01', 510100001, '普通进货入库', "
                           "'2024-01-01'); B = 0; WHILE (B < %3) DO BEGIN INSERT INTO G_KC_R2 (MINGXIJILUSN, "
                           "RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, "
                           "YOUXIAORIQI) VALUES (1000000 + :I * %3 + :B, 2000000 + :I, %2 + :I, '品目' || :I, '10ml', "
                           "'盒', 1000, 1000, 8, 12.5, 'P' || :B, DATEADD(:B * 97 DAY TO DATE '2090-01-01')); "
                           "B = B + 1; END I = I + 1; END END")
                .arg(clinicSize.items)
                .arg(FirstItem)
                .arg(clinicSize.batchesPerItem),
            // Charge slips of ten lines; account holders paid from their account.
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE L INTEGER; DECLARE P INTEGER; "
                           "DECLARE T NUMERIC(18,2); BEGIN WHILE (I < %1) DO BEGIN P = %2 + MOD(:I * 7, %3); T = 0; "
                           "L = 0; WHILE (L < %4) DO BEGIN INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, "
                           "MC, GG, DW, SL, DJ_K1, DJ_K2, YPSFJY, YBLB) VALUES (5000000 + :I, :L, %5 + MOD(:I + :L * "
                           "13, %6), '品目', '10ml', '盒', 1 + MOD(:L, 3), 12.5, 12.5, FALSE, '甲'); "
                           "INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, "
                           "PINDU, TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, YPSFJY, YBLB, DANJIA_K1, "
                           "DANJIA_K2) VALUES (6000000 + :I, 7000000 + :I * %4 + :L, %5 + MOD(:I + :L * 13, %6), "
                           "'品目', '10ml', '盒', '单药', 1 + MOD(:L, 3), 1, 1, 1, :L, FALSE, FALSE, '甲', 12.5, 12.5); "
                           "T = T + (1 + MOD(:L, 3)) * 12.5; L = L + 1; END "
                           "INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, SHOUFEIBIAOZHI, "
                           "SHOUFEIDANJUHAO, SHIFOUDAIBAN) VALUES (6000000 + :I, :P, 1, '2024-02-01', TRUE, 5000000 + :I, "
                           "FALSE); "
                           "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIDANPICIHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, "
                           "BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, XJ_A2K1, "
                           "XJ_A2K2, XJ_A2K3, XJ_A2K3_INIT, XJ_A2K4, YISHENGSN, KESHISN, YAOPINCAILIAOCHUKU, "
                           "SHOUFEIFANGSHI) VALUES (5000000 + :I, 5000000 + :I, 1, DATEADD(:I SECOND TO TIMESTAMP "
                           "'2024-02-01 08:00:00'), :P, '病人', '男', '无第三方支付', IIF(MOD(:P, 5) = 0, '预付费抵扣', "
                           "'现金'), 0, 0, 0, 0, :T, :T, :T, :T, 0, 1, 1, '仅收费不出库', '医嘱收费'); "
                           "IF (MOD(:P, 5) = 0) THEN INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, "
                           "KOUFEISHIJIAN, JINE_K2, KOUFEIBEIZHU, ZUOFEIBIAOZHI, KOUFEIFANGSHI, ZUOFEIZHESN, "
                           "GUANLIANDANJUHAO) VALUES (3000000 + :I, :P, 1, '2024-02-01', :T, '', FALSE, '前台收费抵扣', "
                           "-1, 5000000 + :I); I = I + 1; END END")
                .arg(slips)
                .arg(FirstPatient)
                .arg(clinicSize.patients)
                .arg(LinesPerSlip)
                .arg(FirstItem)
                .arg(clinicSize.items),
            QStringLiteral("UPDATE G_AE22_A1 A SET A.XJ_K2 = (SELECT COALESCE(SUM(B.JINE_K2), 0) FROM G_AE22_A3 B "
                           "WHERE B.BINGRENSN = A.BINGRENSN AND NOT B.ZUOFEIBIAOZHI)"),
            QStringLiteral("UPDATE G_JCXXB_A3 M SET M.DANGQIANJIFEN = (SELECT COALESCE(CAST(SUM(A.XJ_A1K2 + "
                           "A.XJ_A2K2) AS INTEGER), 0) FROM G_AE23_A1 A WHERE A.BINGRENSN = M.AAC001 AND "
                           "A.SHOUFEISHIJIAN >= M.DANGQIANJIFENKAISHISHIJIAN)"),
        };
        for (const QString& sql : blocks) {
            if (!ok)
                break;
            ok = run(db, sql);
        }
        ok = ok && db.commit();
        // Numbers drawn later stay clear of the generated keys.
        ok = ok && run(db, QStringLiteral("ALTER SEQUENCE SEQ_KB02 RESTART WITH 20000000"))
             && run(db, QStringLiteral("ALTER SEQUENCE SEQ_G_AE23_DANJUHAO RESTART WITH 20000000"))
             && run(db, QStringLiteral("SET STATISTICS INDEX IX_G_AE23_A1_BINGRENSN"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-gen"));
    return ok;
}

// A copy of the pristine database at path, filled; removed when it fails.
inline bool generate(const QString& path, int chargeLines)
{
    if (!QFile::copy(clinictest::TestDatabase::pristinePath(), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (fill(path, chargeLines))
        return true;
    QFile::remove(path);
    return false;
}

struct Order {
    int order;
    int patient;
    QList<int> items;
};

// Uncharged prescriptions of ten items for members with a prepaid account.
inline QList<Order> makeOrders(int first, int count)
{
    QList<Order> orders;
    for (int k = 0; k < count; ++k) {
        Order o;
        o.order = 8000000 + first + k;
        o.patient = FirstPatient + ((first + k) * 10) % clinicSize.patients;
        QList<clinictest::OrderLine> lines;
        for (int j = 0; j < LinesPerSlip; ++j) {
            const int item = FirstItem + ((first + k) * 37 + j * 101) % clinicSize.items;
            o.items << item;
            lines.append({9000000 + (first + k) * LinesPerSlip + j, item, QStringLiteral("1"), 1, 2,
                          QStringLiteral("12.5"), QStringLiteral("12.5")});
        }
        if (!clinictest::addOrder(o.order, o.patient, lines))
            return {};
        orders << o;
    }
    return orders;
}

inline QString category(int item)
{
    static const QStringList c{QStringLiteral("西药"), QStringLiteral("成药"), QStringLiteral("卫材"),
                               QStringLiteral("草药")};
    return c.at((item - FirstItem) % 4);
}

// The bare statements a direct program runs in one transaction, each
// prepared once on the module's connection and run again with new bound
// values. One set per transaction: Qt's driver keeps the transaction a
// statement first ran in for as long as the statement stays prepared.
class PreparedStatements
{
public:
    // Runs the statement with the values bound in order; throws the error text.
    QSqlQuery& exec(const QString& sql, const QVariantList& values = {})
    {
        auto it = m_prepared.find(sql);
        if (it == m_prepared.end()) {
            auto q = std::make_unique<QSqlQuery>(TFireBirdDataModule::ShiLi()->LianJie());
            q->setForwardOnly(true);
            if (!q->prepare(sql))
                throw q->lastError().text() + QStringLiteral("\n") + sql;
            it = m_prepared.emplace(sql, std::move(q)).first;
        }
        QSqlQuery& q = *it->second;
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            throw q.lastError().text() + QStringLiteral("\n") + sql;
        return q;
    }
    // The first value of the first row.
    QVariant value(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery& q = exec(sql, values);
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    }
    // Reads every row and lets the statement go.
    void rows(const QString& sql, const QVariantList& values, const std::function<void(QSqlQuery&)>& row = {})
    {
        QSqlQuery& q = exec(sql, values);
        while (q.next()) {
            if (row)
                row(q);
        }
        q.finish();
    }

private:
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

// The same statements as the module's charge, run directly in one
// transaction, each prepared once.
inline bool chargeDirectly(const TDengLuHuiHua& login, const Order& o)
{
    QSqlDatabase db = TFireBirdDataModule::ShiLi()->LianJie();
    PreparedStatements s;
    auto next = [&](const char* seq) {
        return s.value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(seq)))
            .toLongLong();
    };
    // The module's own kind of write transaction.
    if (!TFireBirdDataModule::ShiLi()->KaiShiShiWu())
        return false;
    try {
        const double total = LinesPerSlip * 2 * 12.5;
        s.value(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A1 WHERE (NOT ISLOCKED) AND BINGRENSN = ?"), {o.patient});
        s.value(QStringLiteral("SELECT COALESCE(XJ_K1 - XJ_K2, 0) FROM G_AE22_A1 WHERE BINGRENSN = ?"), {o.patient});
        const qint64 deduction = next("SEQ_KB02");
        s.exec(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, "
                              "KOUFEIBEIZHU, ZUOFEIBIAOZHI, KOUFEIFANGSHI, ZUOFEIZHESN, GUANLIANDANJUHAO, R_GUID, "
                              "R_LASTMODIFYTIME) VALUES (?, ?, ?, FUN_NOW(), ?, '', FALSE, '前台收费抵扣', -1, -1, "
                              "FUN_GENUUID_D(), FUN_NOW())"),
               {deduction, o.patient, login.USERSN, total});
        s.exec(QStringLiteral("UPDATE G_AE22_A1 A SET A.R_LASTMODIFYTIME = FUN_NOW(), A.XJ_K2 = (SELECT "
                              "COALESCE(SUM(B.JINE_K2), 0) FROM G_AE22_A3 B WHERE B.BINGRENSN = ? AND (NOT "
                              "B.ZUOFEIBIAOZHI)) WHERE A.BINGRENSN = ? AND (NOT A.ISLOCKED) AND COALESCE(A.XJ_K1, 0) >= "
                              "(SELECT COALESCE(SUM(B.JINE_K2), 0) FROM G_AE22_A3 B WHERE B.BINGRENSN = ? AND (NOT "
                              "B.ZUOFEIBIAOZHI))"),
               {o.patient, o.patient, o.patient});
        const qint64 batchNo = next("SEQ_G_AE23_DANJUHAO");
        const qint64 slip = next("SEQ_G_AE23_DANJUHAO");
        QList<qint64> lineIds;
        for (int j = 0; j < LinesPerSlip; ++j)
            lineIds << next("SEQ_KB02");
        s.exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = -1 WHERE (NOT "
                              "SHIFOUDAIBAN) AND (NOT SHOUFEIBIAOZHI) AND YIZHUJILUSN = ?"),
               {o.order});
        s.rows(QStringLiteral("SELECT A.MLSN + 0, SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), SUM(A.YONGLIANG * A.PINDU * "
                              "A.TIANSHU * A.DANJIA_K1) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0), "
                              "SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) / NULLIF(SUM(A.YONGLIANG * A.PINDU "
                              "* A.TIANSHU), 0) FROM G_YIZHU_A2 A WHERE (NOT A.SHIFOUZIBEI) AND A.YIZHUJILUSN = ? "
                              "GROUP BY A.MLSN + 0"),
               {o.order});
        const qint64 outBatch = next("SEQ_KB01");
        const qint64 document = next("SEQ_KB01");
        QVariantList items;
        for (const int item : o.items)
            items << item;
        QString marks = QStringLiteral("?");
        for (int i = 1; i < items.size(); ++i)
            marks += QStringLiteral(", ?");
        // The items, ascending, before their batches are read.
        QList<int> ascending = o.items;
        std::sort(ascending.begin(), ascending.end());
        for (const int item : std::as_const(ascending))
            s.rows(QStringLiteral("SELECT MLSN FROM G_3MMX WHERE MLSN = ? WITH LOCK"), {item});
        QHash<int, QPair<int, int>> first; // item: batch, remaining
        s.rows(QStringLiteral("SELECT MINGXIJILUSN, MLSN, SHENGYUSHULIANG FROM G_KC_R2 WHERE SHENGYUSHULIANG > 0 AND "
                              "(YOUXIAORIQI IS NULL OR YOUXIAORIQI >= CURRENT_DATE) AND MLSN IN (%1) ORDER BY MLSN, "
                              "YOUXIAORIQI NULLS LAST, SHENGYUSHULIANG, MINGXIJILUSN")
                   .arg(marks),
               items, [&](QSqlQuery& q) {
                   if (!first.contains(q.value(1).toInt()))
                       first.insert(q.value(1).toInt(), {q.value(0).toInt(), q.value(2).toInt()});
               });
        for (const int item : o.items) {
            const auto b = first.value(item);
            s.exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - 2 WHERE MLSN = ?"), {item});
            s.exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - 2 WHERE MINGXIJILUSN = ? AND "
                                  "MLSN = ? AND SHENGYUSHULIANG = ? AND SHENGYUSHULIANG >= 2 AND (FALSE OR "
                                  "YOUXIAORIQI IS NULL OR YOUXIAORIQI >= CURRENT_DATE)"),
                   {b.first, item, b.second});
            const qint64 line = next("SEQ_KB02");
            s.exec(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                                  "RUKU_MINGXIJILUSN, YPSFJY, YBLB) VALUES (?, ?, ?, '品目', '10ml', '盒', 2, 12.5, 8, "
                                  "?, FALSE, '甲')"),
                   {document, line, item, b.first});
        }
        s.exec(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, HUAJIASHIJIAN, "
                              "CHUKUDANLEIXING, SHIFOUPEISONG, PEISONGSHIJIAN, PEISONGYUANSN, SHOUFEIDANJUHAO, BINGRENSN, "
                              "XM, XB, CHUKUPICIHAO) VALUES (?, FUN_GENUUID_D(), FUN_NOW(), ?, FUN_NOW(), '医嘱划价出库', "
                              "TRUE, CURRENT_TIMESTAMP, ?, -1, ?, '病人', '男', ?)"),
               {document, login.USERSN, login.USERSN, o.patient, outBatch});
        s.value(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"));
        s.exec(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANPICIHAO, SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, "
                              "R_GUID, R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, "
                              "XJ_A1K3, XJ_A1K4, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, YISHENGSN, KESHISN, "
                              "BZXX, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, MENZHENZHENDUAN, ICDBIANMA) VALUES (?, ?, ?, "
                              "FUN_NOW(), FUN_GENUUID_D(), FUN_NOW(), ?, '病人', '男', '无第三方支付', '预付费抵扣', 0, "
                              "0, 0, 0, ?, ?, ?, ?, 0, 1, 1, '', '同步出库', '医嘱收费', '', '')"),
               {batchNo, slip, login.USERSN, o.patient, total, total, total, total});
        for (int j = 0; j < LinesPerSlip; ++j)
            s.exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, "
                                  "DJ_K2, YPSFJY, YBLB) VALUES (?, ?, ?, '品目', '10ml', '盒', 2, 12.5, 12.5, FALSE, "
                                  "'甲')"),
                   {slip, lineIds.at(j), o.items.at(j)});
        s.exec(QStringLiteral("UPDATE G_KC_C1 SET SHOUFEIDANJUHAO = ?, R_LASTMODIFYTIME = FUN_NOW() WHERE CHUKUDANJUHAO = "
                              "? AND COALESCE(SHOUFEIDANJUHAO, -1) < 1"),
               {slip, document});
        s.exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, R_LASTMODIFYTIME = FUN_NOW(), "
                              "SHOUFEIDANJUHAO = ? WHERE YIZHUJILUSN = ? AND SHOUFEIBIAOZHI AND SHOUFEIDANJUHAO = -1 AND "
                              "BINGRENSN = ?"),
               {slip, o.order, o.patient});
        s.exec(QStringLiteral("UPDATE G_AE22_A3 SET GUANLIANDANJUHAO = ?, R_LASTMODIFYTIME = FUN_NOW() WHERE "
                              "MINGXIJILUHAO = ? AND BINGRENSN = ? AND GUANLIANDANJUHAO = -1 AND (NOT ZUOFEIBIAOZHI) "
                              "AND KOUFEIFANGSHI = '前台收费抵扣' AND JINE_K2 = ?"),
               {slip, deduction, o.patient, total});
        s.exec(QStringLiteral("UPDATE G_JCXXB_A3 M SET R_LASTMODIFYTIME = FUN_NOW(), DANGQIANJIFEN = (SELECT "
                              "COALESCE(CAST(SUM(A.XJ_A1K2 + A.XJ_A2K2) AS INTEGER), 0) FROM G_AE23_A1 A WHERE "
                              "A.BINGRENSN = M.AAC001 AND A.SHOUFEISHIJIAN >= M.DANGQIANJIFENKAISHISHIJIAN) WHERE "
                              "M.HUIYUANZHUANGTAI AND M.AAC001 = ?"),
               {o.patient});
        return db.commit();
    } catch (const QString& error) {
        db.rollback();
        out() << "direct charge failed: " << error << Qt::endl;
        return false;
    }
}

// The small mode's clinic, for the rows made from here on.
inline void smallClinic()
{
    clinicSize = {2000, 200, 5};
}

// The generated clinic of so many charge lines in the scratch folder, made
// when missing (or asked anew); empty when it cannot be made.
inline QString generatedClinic(int chargeLines, bool regenerate)
{
    const QString generated =
        clinictest::TestDatabase::scratchDir() + QStringLiteral("/bench-charge-%1.fdb").arg(chargeLines);
    double seconds = 0;
    if (!bench::generatedOnce(generated, regenerate, [&](const QString& path) { return generate(path, chargeLines); },
                              seconds)) {
        out() << "cannot generate " << generated << Qt::endl;
        return {};
    }
    if (seconds > 0)
        out() << "generated " << chargeLines << " charge lines in " << seconds << " s" << Qt::endl;
    return generated;
}

// A work copy (kind: its name) of the generated clinic of so many charge
// lines; in the small mode the small clinic, made for this run alone. Empty
// when it cannot be made.
inline QString clinicWorkCopy(int chargeLines, bool regenerate, bool small, const QString& kind)
{
    if (small) {
        smallClinic();
        const QString path =
            bench::madeWorkCopy(kind, [chargeLines](const QString& file) { return fill(file, chargeLines); });
        if (path.isEmpty())
            out() << "cannot generate the small clinic" << Qt::endl;
        return path;
    }
    const QString generated = generatedClinic(chargeLines, regenerate);
    return generated.isEmpty() ? QString() : bench::workCopy(generated, kind);
}

} // namespace benchshoufei
