// Prints the median times of the stock-taking window on 5 000 batches in
// stock: "批量生成" (the batches and their codes read, each line drawn an id
// and put into the window's sheet) and saving that sheet with 200
// differences (100 gains, 100 losses; the document, 5 000 lines, a goods-in
// document per gain and a goods-out per loss, one transaction), each next
// to its floor: the same statements run directly, each prepared once and run
// again with new bound values. Goal: within 1.5 times the floor.
//
// bench_pandian [runs] [--small]
#include "BenchFill.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TKuCunPanDianDengJi.h"
#include "TMemTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_pandian {

namespace {

constexpr int kBatchesPerItem = 10;
// 500 items (5 000 batches) and 200 differences; 30 and 20 in the small mode.
int pdItems = 500;
int pdDifferences = 200;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Answers every question Yes and every message OK as soon as it shows.
class DaAn : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                texts << box->text();
                QTimer::singleShot(0, box, [box] {
                    QAbstractButton* b = box->button(QMessageBox::Yes);
                    if (!b)
                        b = box->button(QMessageBox::Ok);
                    if (b)
                        b->click();
                });
            }
        }
        return false;
    }
    QStringList texts;
};

bool fill(QSqlDatabase db)
{
    db.transaction();
    QSqlQuery item(db), head(db), batch(db);
    item.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, KCSL, ISLOCKED, YPSFJY, "
                                "YBLB) VALUES (?, '西药', ?, '10mg*24', '盒', 8, 12.5, ?, FALSE, FALSE, '甲')"));
    head.prepare(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                                "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (?, 1, CURRENT_TIMESTAMP, 510100001, "
                                "'普通进货入库', CURRENT_TIMESTAMP)"));
    batch.prepare(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                                 "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES (?, ?, ?, "
                                 "?, '10mg*24', '盒', 100, 100, 8, 12.5, ?, '2024-01-01', '2030-01-01')"));
    bool ok = true;
    for (int i = 0; i < pdItems && ok; ++i) {
        item.bindValue(0, 100000 + i);
        item.bindValue(1, QStringLiteral("阿莫西林%1").arg(i));
        item.bindValue(2, 100 * kBatchesPerItem);
        ok = item.exec();
        head.bindValue(0, 100000 + i);
        ok = ok && head.exec();
        for (int b = 0; b < kBatchesPerItem && ok; ++b) {
            const int sn = 1000000 + i * kBatchesPerItem + b;
            batch.bindValue(0, sn);
            batch.bindValue(1, 100000 + i);
            batch.bindValue(2, 100000 + i);
            batch.bindValue(3, QStringLiteral("阿莫西林%1").arg(i));
            batch.bindValue(4, QStringLiteral("P%1").arg(sn));
            ok = batch.exec();
        }
    }
    if (!ok) {
        out() << item.lastError().text() << head.lastError().text() << batch.lastError().text() << Qt::endl;
        db.rollback();
        return false;
    }
    return db.commit();
}

// The floor of "批量生成": the two reads, the sheet's inserts and the sheet
// read back once, each statement prepared once.
struct ShengChengDiXian {
    QSqlQuery batches, codes;
    TMemTable sheet;
    QSqlQuery insert;
    ShengChengDiXian(const QSqlDatabase& db, const QString& createSql)
        : batches(db), codes(db), sheet(createSql, QStringLiteral("MEM_TB"))
    {
        sheet.DaKai();
        insert = QSqlQuery(sheet.ShuJuKu());
        batches.setForwardOnly(true);
        codes.setForwardOnly(true);
    }
    int run(QSqlDatabase db)
    {
        db.transaction();
        batches.prepare(QStringLiteral(
            "SELECT NEXT VALUE FOR SEQ_KB02, B.MINGXIJILUSN, B.MLSN, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, "
            "B.SHENGYUSHULIANG, B.JJ, B.SJ, A.GONGHUOSHANGSN, M.MC, M.GG, M.DW, M.SCDWDZ, M.LB_3MDLB, M.YPSFJY, "
            "M.YBLB, M.KCSL, M.JX FROM G_KC_R2 B INNER JOIN G_KC_R1 A ON B.RUKUDANJUHAO = A.RUKUDANJUHAO "
            "INNER JOIN G_3MMX M ON B.MLSN = M.MLSN WHERE NOT COALESCE(M.ISLOCKED, FALSE) AND B.SHENGYUSHULIANG > 0"));
        codes.prepare(QStringLiteral("SELECT C.RUKU_MINGXIJILUSN, C.ZHUISUMA FROM G_KC_R3 C INNER JOIN G_KC_R2 B ON "
                                     "B.MINGXIJILUSN = C.RUKU_MINGXIJILUSN WHERE (NOT C.SHIFOUSHIYONG) AND C.MLSN = "
                                     "B.MLSN AND B.SHENGYUSHULIANG > 0 ORDER BY C.MINGXIJILUSN"));
        codes.exec();
        while (codes.next()) {
        }
        sheet.QingKong();
        QSqlDatabase memory = sheet.ShuJuKu();
        memory.transaction();
        insert.prepare(QStringLiteral(
            "INSERT INTO MEM_TB (PANDIANDANJUHAO, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, SCDWDZ, YPSFJY, YBLB, "
            "SL_ZHANGMIAN, SL_SHIJI, DJ_JJ, DJ_SJ, YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, BEIZHUXINXI, YINGKUIYUANYIN, "
            "YINGKUISHULIANG, SL_ZONGKUCUN, RUKU_MINGXIJILUSN, RUKU_GONGHUOSHANGSN, CHANPINPIHAO, SHENGCHANRIQI, "
            "YOUXIAORIQI, ZHUISUMA_BASE64_Before, ZHUISUMA_SL_Before, ZHUISUMA_BASE64_After, ZHUISUMA_SL_After, JX) "
            "VALUES (-1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '相符', -1, '', '', 0, ?, ?, ?, ?, ?, ?, '', 0, '', 0, ?)"));
        int rows = 0;
        batches.exec();
        while (batches.next()) {
            const QVariantList v{batches.value(0), batches.value(14), batches.value(2), batches.value(10),
                                 batches.value(11), batches.value(12), batches.value(13), batches.value(15),
                                 batches.value(16), batches.value(6), batches.value(6), batches.value(7),
                                 batches.value(8), batches.value(17), batches.value(1), batches.value(9),
                                 batches.value(3), batches.value(4).toDate().toString(Qt::ISODate),
                                 batches.value(5).toDate().toString(Qt::ISODate), batches.value(18)};
            for (int i = 0; i < v.size(); ++i)
                insert.bindValue(i, v.at(i));
            rows += insert.exec() ? 1 : 0;
        }
        memory.commit();
        db.commit();
        // The sheet read back for the view, every row and column.
        QSqlQuery back(memory);
        back.setForwardOnly(true);
        back.exec(QStringLiteral(
            "SELECT LB_3MDLB, MLSN, MC, GG, SCDWDZ, DW, ZHUISUMA_SL_After, SL_ZONGKUCUN, SL_ZHANGMIAN, SL_SHIJI,"
            " YINGKUISHULIANG, YINGKUILEIXING, YINGKUIYUANYIN, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, JX, BEIZHUXINXI,"
            " MINGXIJILUSN, ZHUISUMA_BASE64_Before, ZHUISUMA_SL_Before, ZHUISUMA_BASE64_After FROM MEM_TB"
            " ORDER BY MLSN ASC ,RUKU_MINGXIJILUSN ASC "));
        QVariantList values;
        while (back.next()) {
            for (int c = 0; c < 22; ++c)
                values << back.value(c);
        }
        return rows;
    }
};

// The batches a sheet generated now lists, by batch: each with its item.
QList<QPair<int, int>> batchesInStock(QSqlDatabase db)
{
    QList<QPair<int, int>> batches;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT B.MINGXIJILUSN, B.MLSN FROM G_KC_R2 B INNER JOIN G_3MMX M ON B.MLSN = M.MLSN "
                              "WHERE NOT COALESCE(M.ISLOCKED, FALSE) AND B.SHENGYUSHULIANG > 0 ORDER BY 1")))
        while (q.next())
            batches.append({q.value(0).toInt(), q.value(1).toInt()});
    return batches;
}

// The floor of the save: the same writes for the same batches as the
// window's sheet, each statement prepared once per transaction (the driver
// ties a statement to its transaction).
bool saveDirectly(QSqlDatabase db, int user, const QList<QPair<int, int>>& batches)
{
    int number = 0;
    {
        QSqlQuery n(db);
        if (!n.exec(QStringLiteral("SELECT NEXT VALUE FOR SEQ_G_KC_P1_PANDIANDANJUHAO FROM RDB$DATABASE")) || !n.next())
            return false;
        number = n.value(0).toInt();
    }
    if (!db.transaction())
        return false;
    QSqlQuery seq(db), p1(db), p2(db), r1(db), r2(db), item(db), read(db), take(db), c2(db), c1(db);
    seq.setForwardOnly(true);
    read.setForwardOnly(true);
    seq.prepare(QStringLiteral("SELECT NEXT VALUE FOR SEQ_KB01, NEXT VALUE FOR SEQ_KB02 FROM RDB$DATABASE"));
    p1.prepare(QStringLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                              "PANDIANSHIJIAN, BEIZHUXINXI) VALUES (?, FUN_GENUUID_D(), FUN_NOW(), ?, FUN_NOW(), '')"));
    p2.prepare(QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, "
                              "SL_SHIJI, YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, BEIZHUXINXI, YINGKUIYUANYIN, DJ_JJ, "
                              "DJ_SJ, SL_ZONGKUCUN, RUKU_MINGXIJILUSN, RUKU_GONGHUOSHANGSN, CHANPINPIHAO, SHENGCHANRIQI, "
                              "YOUXIAORIQI, R_GUID, R_LASTMODIFYTIME) SELECT ?, NEXT VALUE FOR SEQ_KB02, B.MLSN, B.MC, "
                              "B.GG, B.DW, B.SHENGYUSHULIANG, B.SHENGYUSHULIANG + ?, ?, ?, '', '', B.JJ, B.SJ, 0, "
                              "B.MINGXIJILUSN, 510100001, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, "
                              "FUN_GENUUID_D(), FUN_NOW() FROM G_KC_R2 B WHERE B.MINGXIJILUSN = ?"));
    r1.prepare(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, RUKUSHIJIAN, "
                              "GONGHUOSHANGSN, RUKUDANLEIXING, DENGJISHIJIAN) VALUES (?, FUN_GENUUID_D(), FUN_NOW(), ?, "
                              "FUN_NOW(), 510100009, ?, FUN_NOW())"));
    r2.prepare(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                              "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, R_GUID, "
                              "R_LASTMODIFYTIME) SELECT ?, ?, MLSN, MC, GG, DW, 1, 1, JJ, SJ, CHANPINPIHAO, "
                              "SHENGCHANRIQI, YOUXIAORIQI, FUN_GENUUID_D(), FUN_NOW() FROM G_KC_R2 WHERE MINGXIJILUSN = ?"));
    item.prepare(QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW(), KCSL = KCSL + ? WHERE MLSN = ?"));
    read.prepare(QStringLiteral("SELECT SHENGYUSHULIANG, JJ FROM G_KC_R2 WHERE MINGXIJILUSN = ?"));
    take.prepare(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - 1 WHERE MINGXIJILUSN = ? AND "
                                "SHENGYUSHULIANG = ? AND SHENGYUSHULIANG >= 1"));
    c2.prepare(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                              "RUKU_MINGXIJILUSN, YPSFJY, YBLB, R_GUID, R_LASTMODIFYTIME) SELECT ?, ?, MLSN, MC, GG, DW, "
                              "1, JJ, JJ, MINGXIJILUSN, FALSE, '甲', FUN_GENUUID_D(), FUN_NOW() FROM G_KC_R2 WHERE "
                              "MINGXIJILUSN = ?"));
    c1.prepare(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                              "HUAJIASHIJIAN, CHUKUDANLEIXING, SHIFOUPEISONG, PEISONGSHIJIAN, PEISONGYUANSN, "
                              "SHOUFEIDANJUHAO, BINGRENSN, CHUKUPICIHAO) VALUES (?, FUN_GENUUID_D(), FUN_NOW(), ?, "
                              "FUN_NOW(), ?, TRUE, FUN_NOW(), ?, -1, -1, ?)"));
    bool ok = true;
    auto exec = [&ok](QSqlQuery& q, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        ok = ok && q.exec();
    };
    auto draw = [&](int& a, int& b) {
        exec(seq, {});
        ok = ok && seq.next();
        a = seq.value(0).toInt();
        b = seq.value(1).toInt();
        seq.finish();
    };
    exec(p1, {number, user});
    for (const auto& [batch, mlsn] : batches) {
        if (!ok)
            break;
        // The window's sheet gains one on its first 100 batches, loses one on the next 100.
        const int i = batch - 1000000;
        int link = -1, difference = 0;
        if (i >= 0 && i < pdDifferences / 2) { // a gain of 1
            int document = 0, line = 0;
            draw(document, line);
            exec(r1, {document, user, RivaZedIre::RuKuLeiXing_ShiWuPanYingBuShangZhang});
            exec(r2, {line, document, batch});
            exec(item, {1, mlsn});
            link = document;
            difference = 1;
        } else if (i >= 0 && i < pdDifferences) { // a loss of 1 from the counted batch
            int piCi = 0, document = 0, line = 0, spare = 0;
            draw(piCi, line);
            draw(document, spare);
            exec(read, {batch});
            ok = ok && read.next();
            const int left = read.value(0).toInt();
            read.finish();
            exec(item, {-1, mlsn});
            exec(take, {batch, left});
            exec(c2, {document, line, batch});
            exec(c1, {document, user, RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang, user, piCi});
            link = document;
            difference = -1;
        }
        exec(p2, {number, difference,
                  difference > 0   ? RivaZedIre::YingKuiLeiXing_PanYing
                  : difference < 0 ? RivaZedIre::YingKuiLeiXing_PanKui
                                   : RivaZedIre::YingKuiLeiXing_XiangFu,
                  link, batch});
    }
    if (!ok) {
        out() << "direct save failed: " << p1.lastError().text() << p2.lastError().text() << r2.lastError().text()
              << c2.lastError().text() << c1.lastError().text() << Qt::endl;
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    bench::BoxWatchdog watchdog;
    const int runs = bench::runsArgument(app.arguments(), 7);
    if (bench::smallMode(app.arguments())) {
        pdItems = 30;
        pdDifferences = 20;
    }

    clinictest::ModuleDatabase db;
    if (!db.isConnected()) {
        out() << "cannot connect: " << db.connectError() << Qt::endl;
        return 1;
    }
    if (!bench::reconnectWithForcedWrites(db.path(), out()))
        return 1;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!fill(dm->LianJie())) {
        out() << "cannot prepare the database" << Qt::endl;
        return 1;
    }
    DaAn answers;
    app.installEventFilter(&answers);
    TDengLuHuiHua login;
    login.USERSN = 1;
    auto* window = new TKuCunPanDianDengJi(&login);
    window->show();
    auto* generate = window->findChild<QPushButton*>(QStringLiteral("pushButton_PiLiangShengCheng"));
    TMemTable* sheet = window->findChild<TMemTable*>();
    ShengChengDiXian floor(dm->LianJie(), TKuCunPanDianDengJi::HangBiaoJianBiao());

    QList<double> gw, gf, sw, sf;
    int listed = 0, floorRows = 0, floorLines = 0;
    for (int run = 0; run <= runs; ++run) {
        // A fresh window each run: a saved sheet takes no second save.
        if (run > 0) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
            window = new TKuCunPanDianDengJi(&login);
            window->show();
            generate = window->findChild<QPushButton*>(QStringLiteral("pushButton_PiLiangShengCheng"));
            sheet = window->findChild<TMemTable*>();
        }
        QElapsedTimer t;
        t.start();
        generate->click();
        const double g1 = t.nsecsElapsed() / 1e6;
        t.restart();
        floorRows = floor.run(dm->LianJie());
        const double g2 = t.nsecsElapsed() / 1e6;
        listed = sheet->JiLuShu();
        const QList<QPair<int, int>> batches = batchesInStock(dm->LianJie());
        floorLines = batches.size();
        // The window's sheet holds every batch in stock, as the floor's does.
        if (listed != floorRows || listed != floorLines) {
            out() << "the sheet lists " << listed << " batches, the floor " << floorRows << ", in stock " << floorLines
                  << Qt::endl;
            return 1;
        }

        // 200 differences: the first 100 batches one up, the next 100 one down.
        sheet->ZhiXing(QStringLiteral("UPDATE MEM_TB SET SL_SHIJI = SL_ZHANGMIAN + 1, YINGKUISHULIANG = 1, "
                                      "YINGKUILEIXING = '%1' WHERE RUKU_MINGXIJILUSN >= 1000000 AND RUKU_MINGXIJILUSN < %2")
                           .arg(RivaZedIre::YingKuiLeiXing_PanYing)
                           .arg(1000000 + pdDifferences / 2));
        sheet->ZhiXing(QStringLiteral("UPDATE MEM_TB SET SL_SHIJI = SL_ZHANGMIAN - 1, YINGKUISHULIANG = -1, "
                                      "YINGKUILEIXING = '%1' WHERE RUKU_MINGXIJILUSN >= %2 AND RUKU_MINGXIJILUSN < %3")
                           .arg(RivaZedIre::YingKuiLeiXing_PanKui)
                           .arg(1000000 + pdDifferences / 2)
                           .arg(1000000 + pdDifferences));
        answers.texts.clear();
        t.restart();
        window->findChild<QPushButton*>(QStringLiteral("pushButton_CunPan"))->click();
        const double s1 = t.nsecsElapsed() / 1e6;
        if (window->DangQianDanJuHao() < 1) {
            out() << "window save failed: " << answers.texts.join(QLatin1Char('|')) << Qt::endl;
            return 1;
        }
        t.restart();
        if (!saveDirectly(dm->LianJie(), login.USERSN, batches))
            return 1;
        const double s2 = t.nsecsElapsed() / 1e6;
        if (run > 0) { // the first run warms up
            gw << g1;
            gf << g2;
            sw << s1;
            sf << s2;
        }
    }
    auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    out() << "stock-taking over " << listed << " batches (floor " << floorRows << " rows, saves " << floorLines
          << " lines), " << runs << " runs (the last run's counts)" << Qt::endl;
    out() << "  批量生成: window " << median(gw) << " ms, floor " << median(gf) << " ms, ratio "
          << median(gw) / median(gf) << Qt::endl;
    out() << "  save with " << pdDifferences << " differences: window " << median(sw) << " ms, floor " << median(sf)
          << " ms, ratio " << median(sw) / median(sf) << Qt::endl;
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
    return 0;
}

} // namespace bench_pandian

BENCH_MAIN(bench_pandian)
