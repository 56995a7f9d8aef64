// Prints the median time of saving a 50-line goods-in document with 5 trace
// codes per line through the data module (document, batches, stock, the
// prices read with the items locked, the codes; one transaction), next to
// the floor: the same writes run directly, each statement prepared once and
// run again with new bound values, in one transaction. Goal: within 1.3
// times the floor.
//
// bench_jinhuo [runs] [--small]
#include "BenchFill.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRuKuMingXi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <vector>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_jinhuo {

namespace {

constexpr int kLines = 50;
constexpr int kCodes = 5;
constexpr int kFirstItem = 70001;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

struct Document {
    int number = 0;
    std::vector<TRuKuMingXi> lines;
    QList<TRuKuZhuiSuMa> codes;
};

// A delivery of every bench item, numbers drawn beforehand (the window
// draws them before the save, too).
Document delivery(TFireBirdDataModule* dm, int run, const QString& side)
{
    Document d;
    d.number = static_cast<int>(dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    for (int i = 0; i < kLines; ++i) {
        TRuKuMingXi l;
        l.MINGXIJILUSN = static_cast<int>(dm->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
        l.MLSN = kFirstItem + i;
        l.MC = QStringLiteral("品目%1").arg(i);
        l.GG = QStringLiteral("10g");
        l.DW = QStringLiteral("盒");
        l.RUKUSHULIANG = l.SHENGYUSHULIANG = 10;
        l.JJ = l.DJ_JJ_before = 8;
        l.SJ = l.DJ_SJ_before = 12;
        l.CHANPINPIHAO = QStringLiteral("B%1").arg(run);
        l.SHENGCHANRIQI = QDate(2024, 1, 1);
        l.YOUXIAORIQI = QDate(2027, 1, 1);
        QStringList codes;
        for (int c = 0; c < kCodes; ++c)
            codes << QStringLiteral("%1-%2-%3-%4").arg(side).arg(run).arg(i).arg(c);
        d.codes.append({l.MINGXIJILUSN, l.MLSN, Glo_Base64BianMaLieBiao(codes)});
        d.lines.push_back(l);
    }
    return d;
}

// The floor's statements, prepared once per document inside its
// transaction (Qt's Firebird driver ties a statement to the transaction it
// was prepared in).
struct Direct {
    QSqlQuery head, price, batch, stock, code;
    explicit Direct(const QSqlDatabase& db)
        : head(db), price(db), batch(db), stock(db), code(db)
    {
        head.prepare(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, "
                                    "RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING, DENGJISHIJIAN) VALUES (?, "
                                    "FUN_GENUUID_D(), FUN_NOW(), ?, ?, ?, ?, FUN_NOW())"));
        price.setForwardOnly(true);
        price.prepare(QStringLiteral("SELECT DJ_JJ, DJ_SJ FROM G_3MMX WHERE MLSN = ? WITH LOCK"));
        batch.prepare(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                                     "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES "
                                     "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        stock.prepare(QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW(), KCSL = KCSL + ? WHERE MLSN = ?"));
        code.prepare(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, RUKU_MINGXIJILUSN, "
                                    "MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (NEXT VALUE FOR SEQ_KB02, "
                                    "FUN_GENUUID_D(), FUN_NOW(), ?, ?, ?, FALSE, FALSE)"));
    }
    bool save(const Document& d, int user)
    {
        bool ok = true;
        auto run = [&ok](QSqlQuery& q, const QVariantList& values) {
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values.at(i));
            ok = ok && q.exec();
        };
        run(head, {d.number, user, QDateTime::currentDateTime(), 601, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu});
        std::vector<const TRuKuMingXi*> sorted;
        for (const TRuKuMingXi& l : d.lines)
            sorted.push_back(&l);
        std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->MLSN < b->MLSN; });
        for (const TRuKuMingXi* l : sorted) {
            run(price, {l->MLSN});
            if (ok && !price.next()) {
                out() << "item " << l->MLSN << " not read" << Qt::endl;
                ok = false;
            }
            price.finish();
            run(batch, {l->MINGXIJILUSN, d.number, l->MLSN, l->MC, l->GG, l->DW, l->RUKUSHULIANG, l->SHENGYUSHULIANG,
                        l->JJ, l->SJ, l->CHANPINPIHAO, l->SHENGCHANRIQI, l->YOUXIAORIQI});
            run(stock, {l->RUKUSHULIANG, l->MLSN});
        }
        for (const TRuKuZhuiSuMa& c : d.codes) {
            QStringList codes;
            Glo_Base64JieMaLieBiao(c.ZHUISUMA_BASE64, codes);
            for (const QString& one : std::as_const(codes))
                run(code, {c.MINGXIJILUSN, c.MLSN, one});
        }
        return ok;
    }
    bool fail() const
    {
        {
            out() << "direct save failed: " << head.lastError().text() << "|" << price.lastError().text() << "|"
                  << batch.lastError().text() << "|" << stock.lastError().text() << "|" << code.lastError().text()
                  << Qt::endl;
            return false;
        }
    }
};

bool saveDirectly(QSqlDatabase db, const Document& d, int user)
{
    if (!db.transaction())
        return false;
    Direct direct(db);
    if (direct.save(d, user))
        return db.commit();
    direct.fail();
    db.rollback();
    return false;
}

// What a side's documents wrote: their batches and quantities, and their
// codes (each side's begin with its letter), one text to compare.
QString writtenBy(const QStringList& documents, const QString& side)
{
    return clinictest::rowsText(QStringLiteral("SELECT (SELECT COUNT(*) || '/' || SUM(RUKUSHULIANG) FROM G_KC_R2 WHERE "
                                               "RUKUDANJUHAO IN (%1)), (SELECT COUNT(*) FROM G_KC_R3 WHERE ZHUISUMA "
                                               "STARTING WITH '%2-') FROM RDB$DATABASE")
                                    .arg(documents.join(QLatin1Char(',')), side));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const int runs = bench::runsArgument(app.arguments(), 40);
    const bool small = bench::smallMode(app.arguments());

    clinictest::ModuleDatabase db;
    if (!db.isConnected()) {
        out() << "cannot connect: " << db.connectError() << Qt::endl;
        return 1;
    }
    if (!bench::reconnectWithForcedWrites(db.path(), out()))
        return 1;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    {
        QSqlQuery q(dm->LianJie());
        q.exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG) VALUES (601, '基准供货商')"));
        for (int i = 0; i < kLines; ++i) {
            if (!clinictest::addItem(kFirstItem + i, QStringLiteral("西药"), QStringLiteral("品目%1").arg(i),
                                     QStringLiteral("盒"), 12, 8)) {
                out() << "cannot add items" << Qt::endl;
                return 1;
            }
        }
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    QList<double> module, floor;
    const int warmUp = small ? 0 : 3;
    QStringList moduleDocuments, floorDocuments;
    for (int run = 0; run < runs + warmUp; ++run) {
        Document a = delivery(dm, run, QStringLiteral("M"));
        Document b = delivery(dm, run, QStringLiteral("D"));
        moduleDocuments << QString::number(a.number);
        floorDocuments << QString::number(b.number);
        QList<TRuKuMingXi*> lines;
        for (TRuKuMingXi& l : a.lines)
            lines << &l;
        QElapsedTimer t;
        t.start();
        if (!dm->BaoCunRuKuDan(true, login, a.number, 601, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu,
                               QDateTime::currentDateTime(), lines, a.codes)) {
            out() << "module save failed: " << TFireBirdDataModule::ShangCiShiBaiYuanYin() << Qt::endl;
            return 1;
        }
        const double m = t.nsecsElapsed() / 1e6;
        t.restart();
        if (!saveDirectly(dm->LianJie(), b, login.USERSN))
            return 1;
        const double d = t.nsecsElapsed() / 1e6;
        if (run >= warmUp) {
            module << m;
            floor << d;
        }
    }
    // Both sides wrote the same.
    const QString byModule = writtenBy(moduleDocuments, QStringLiteral("M"));
    const QString byFloor = writtenBy(floorDocuments, QStringLiteral("D"));
    if (byModule != byFloor || byModule == QStringLiteral("(error)")) {
        out() << "the module and the floor wrote different rows: " << byModule << " / " << byFloor << Qt::endl;
        return 1;
    }
    std::sort(module.begin(), module.end());
    std::sort(floor.begin(), floor.end());
    const double m = module.at(module.size() / 2);
    const double f = floor.at(floor.size() / 2);
    out() << "goods-in, " << kLines << " lines x " << kCodes << " codes (" << runs << " runs): module " << m
          << " ms, floor " << f << " ms, ratio " << (f > 0 ? m / f : 0) << Qt::endl;
    return 0;
}

} // namespace bench_jinhuo

BENCH_MAIN(bench_jinhuo)
