// The front desk on a generated clinic of 100 000 and of 1 000 000 patients
// (bench_dengji [runs] [--patients N] [--regenerate] [--every] [--small]; without
// --patients both, --every prints every keystroke, not only the slowest of each
// text; --small: 2 000 patients, one run):
// - the patient picker's first rows at opening, next to its bare statement;
// - the picker's search at every keystroke of a few texts, next to the bare
//   statement a direct program would run for it, prepared once: the read of
//   the rows of the text's rarest search term, in name order, checked with
//   the LIKE. Goals: first rows and every keystroke within 100 ms at
//   100 000 patients, within 300 ms at 1 000 000;
// - a registration save (new person and slip, one transaction) next to its
//   bare statements in one transaction.
// The generated databases stay in the scratch folder and are reused; every
// run works on a copy of its own with forced writes on, as a clinic's has.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/TestDatabase.h"

#include "BingRenJianSuo.h"
#include "RivaZedIre.h"
#include "TBingRenXuanZe.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <memory>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_dengji {

namespace {


QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

bool run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    out() << q.lastError().text() << Qt::endl;
    return false;
}

// Generated on the server: surname and given name from small tables, an
// identity-like number, a street address, the pinyin code of the surname.
// The search terms' index is built once after the rows, as a migration would.
bool fill(const QString& path, int patients)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, QStringLiteral("bench-fill"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        ok = db.open() && run(db, QStringLiteral("ALTER INDEX IX_G_JCXXB_JSC INACTIVE")) && db.transaction()
             && run(db, QStringLiteral(
                            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S VARCHAR(20); DECLARE G VARCHAR(20); "
                            "DECLARE J VARCHAR(10); BEGIN WHILE (I < %1) DO BEGIN "
                            "S = DECODE(MOD(I, 8), 0, '张', 1, '王', 2, '李', 3, '赵', 4, '陈', 5, '刘', 6, '杨', '黄'); "
                            "J = DECODE(MOD(I, 8), 0, 'Z', 1, 'W', 2, 'L', 3, 'Z', 4, 'C', 5, 'L', 6, 'Y', 'H'); "
                            "G = DECODE(MOD(I / 8, 6), 0, '伟', 1, '芳', 2, '娜', 3, '敏', 4, '静', '强') || "
                            "DECODE(MOD(I / 48, 5), 0, '华', 1, '明', 2, '丽', 3, '军', '') || (I / 240); "
                            "INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, JSM, ISLOCKED, "
                            "LOCKUSERSN, ZUIJINJIUZHENSHIJIAN) VALUES (:I + 1, '1101011980' || LPAD(:I, 8, '0'), "
                            ":S || :G, IIF(MOD(:I, 2) = 0, '男', '女'), DATEADD(-MOD(:I, 30000) DAY TO DATE "
                            "'2020-01-01'), '示范市' || MOD(:I, 300) || '路' || MOD(:I, 97) || '号', :J || 'X' || "
                            "MOD(:I, 1000), MOD(:I, 500) = 0, -1, DATEADD(-MOD(:I, 1000) DAY TO TIMESTAMP "
                            "'2026-01-01 08:00:00')); I = I + 1; END END")
                                .arg(patients))
             && db.commit() && run(db, QStringLiteral("ALTER INDEX IX_G_JCXXB_JSC ACTIVE"))
             && run(db, QStringLiteral("ALTER SEQUENCE SEQ_G_JCXXBAAC001 RESTART WITH %1").arg(patients + 1));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-fill"));
    return ok;
}

// The generated clinic, made when missing, and a copy of it for this run;
// in the small mode a clinic of this run's own.
QString workCopy(int patients, bool regenerate, bool small)
{
    if (small)
        return bench::madeWorkCopy(QStringLiteral("bench-dengji-small"),
                                   [&](const QString& path) { return fill(path, patients); });
    const QString generated =
        clinictest::TestDatabase::scratchDir() + QStringLiteral("/bench-dengji-%1.fdb").arg(patients);
    double seconds = 0;
    const bool made = bench::generatedOnce(generated, regenerate, [&](const QString& path) {
        if (!QFile::copy(clinictest::TestDatabase::pristinePath(), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return bench::setForcedWrites(path, false) && fill(path, patients);
    }, seconds);
    if (!made)
        return {};
    if (seconds > 0)
        out() << "generated " << patients << " patients in " << seconds << " s" << Qt::endl;
    return bench::workCopy(generated, QStringLiteral("bench-dengji-work"));
}

const QString BaseSelect = QStringLiteral(
    "select COALESCE(B.HUIYUANZHUANGTAI,FALSE) AS HUIYUANZHUANGTAI,A.aac001,A.aac003,A.xb,A.csrq,A.lxdz_txdz,"
    "A.aac002,A.LXDH,A.Card_HYK,A.islocked,A.ZUIJINJIUZHENSHIJIAN,A.bm1,A.bm2,A.jsm from g_jcxxb A "
    "LEFT JOIN G_JCXXB_A3 B ON A.AAC001=B.AAC001 ");

// The bare statements, each prepared once. A read keeps the snapshot of its
// first run, which only makes it quicker.
class Floor
{
public:
    QSqlQuery& statement(const QString& sql)
    {
        auto it = m_prepared.find(sql);
        if (it == m_prepared.end()) {
            auto q = std::make_unique<QSqlQuery>(TFireBirdDataModule::ShiLi()->LianJie());
            q->setForwardOnly(true);
            if (!q->prepare(sql))
                out() << "floor: " << q->lastError().text() << Qt::endl;
            it = m_prepared.emplace(sql, std::move(q)).first;
        }
        return *it->second;
    }

    // The opening list's first rows (as many as a list model reads at first).
    QList<int> opening()
    {
        QSqlQuery& q = statement(BaseSelect + QStringLiteral(" WHERE ( NOT A.ISLOCKED ) ORDER BY "
                                                             "A.ZUIJINJIUZHENSHIJIAN DESC "));
        return readRows(q, 256);
    }

    // The picker's statement for the text, as the window builds it; the
    // patients' numbers in the order read.
    QList<int> search(const QString& text)
    {
        QVariantList values;
        const QStringList terms = BingRenJianSuo_JianSuoCi(text);
        const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
        QSqlQuery& q = statement(BingRenJianSuo_LianJieJianSuoCi(BaseSelect) + QStringLiteral(" WHERE ( NOT A.ISLOCKED ) AND ")
                                 + BingRenJianSuo_TiaoJian(terms, values)
                                 + QStringLiteral(" AND ( A.AAC002 LIKE ? ESCAPE '\\' OR A.AAC003 LIKE ? ESCAPE '\\' OR "
                                                  "A.LXDZ_TXDZ LIKE ? ESCAPE '\\' OR UPPER(A.JSM) LIKE ? ESCAPE '\\' ) ")
                                 + BingRenJianSuo_PaiXu() + QStringLiteral("FETCH FIRST 256 ROWS ONLY"));
        values << pattern << pattern << pattern << pattern.toUpper();
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        return readRows(q, 256);
    }

private:
    static QList<int> readRows(QSqlQuery& q, int most)
    {
        QList<int> numbers;
        if (!q.exec()) {
            out() << "floor: " << q.lastError().text() << Qt::endl;
            return {-1};
        }
        while (numbers.size() < most && q.next()) {
            for (int c = 0; c < 14; ++c)
                q.value(c);
            numbers << q.value(1).toInt();
        }
        q.finish();
        return numbers;
    }

    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
};

TDengJiBaoCunJiLu registration(int n)
{
    TDengJiBaoCunJiLu save;
    save.BingRen.AAC001 = -1;
    save.BingRen.AAC003 = QStringLiteral("新病人%1").arg(n);
    save.BingRen.XB = QStringLiteral("女");
    save.BingRen.CSRQ = QDateTime(QDate(1990, 1, 1), QTime(8, 0));
    save.BingRen.JSM = QStringLiteral("XBR");
    save.GuaHao = true;
    save.GuaHaoDan.YUYUESHIJIAN = QDate(2026, 12, 15);
    save.GuaHaoDan.YUYUEYISHENGSN = 1;
    save.GuaHaoDan.SHOUFEIXIANGMU_3MLSN = 1;
    save.GuaHaoDan.JIUZHENYOUXIANJIBIE = QStringLiteral("B");
    save.GuaHaoDan.JIUZHENSHIJIANDUAN = QStringLiteral("上午");
    save.GuaHaoDan.YINGSHOUJINE = 5;
    return save;
}

// The same rows written by bare statements in one transaction, each prepared
// once in it (Qt's driver keeps a statement in the transaction it first ran in).
bool rawRegistration(int n)
{
    QSqlDatabase db = TFireBirdDataModule::ShiLi()->LianJie();
    Floor floor;
    if (!db.transaction())
        return false;
    auto exec = [&](const QString& sql, const QVariantList& values) -> QSqlQuery& {
        QSqlQuery& q = floor.statement(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec())
            throw q.lastError().text();
        return q;
    };
    auto value = [&](const QString& sql, const QVariantList& values) {
        QSqlQuery& q = exec(sql, values);
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    };
    try {
        const int patient = value(QStringLiteral("SELECT NEXT VALUE FOR SEQ_G_JCXXBAAC001 FROM RDB$DATABASE"), {}).toInt();
        exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, JSM, CREATEDATE, CREATEUSERSN, ISLOCKED, "
                            "LOCKUSERSN, JIATINGSN, ZUIJINJIUZHENSHIJIAN, R_GUID, R_LASTMODIFYTIME) VALUES (?, ?, '女', "
                            "'1990-01-01 08:00', 'XBR', FUN_NOW(), 1, FALSE, -1, -1, FUN_NOW(), FUN_GENUUID_D(), FUN_NOW())"),
             {patient, QStringLiteral("新病人%1").arg(n)});
        exec(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001) VALUES (?)"), {patient});
        const int slip = value(QStringLiteral("SELECT NEXT VALUE FOR SEQ_G_GUAHAO_A1_DANJUHAO FROM RDB$DATABASE"), {}).toInt();
        exec(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, "
                            "SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, "
                            "DAYINCISHU, SHOUFEIXIANGMU_3MLSN, R_GUID, R_LASTMODIFYTIME, JIUZHENYOUXIANJIBIE, "
                            "JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE) VALUES (?, 1, FUN_NOW(), FALSE, -1, "
                            "'2026-12-15', 1, -1, '', ?, 0, 1, FUN_GENUUID_D(), FUN_NOW(), 'B', '上午', -1, 5)"),
             {slip, patient});
        const int number =
            value(QStringLiteral("EXECUTE PROCEDURE PROC_GUAHAO_SHUNXUHAO('2026-12-15', -1, 1, 'B')"), {}).toInt();
        exec(QStringLiteral("UPDATE G_GUAHAO_A1 SET JIUZHENSHUNXUHAO = ? WHERE DANJUHAO = ?"), {number, slip});
        return db.commit();
    } catch (const QString& error) {
        out() << "direct registration failed: " << error << Qt::endl;
        db.rollback();
        return false;
    }
}

struct Keystrokes {
    double window = 0; // the slowest keystroke's median
    double floor = 0;  // the floor of that keystroke
    QString slowest;
};

// The patients' numbers a picker's list holds, in its order (every row read).
QList<int> pickerRows(QSqlQueryModel* model)
{
    while (model->canFetchMore())
        model->fetchMore();
    QList<int> numbers;
    const int number = model->record().indexOf(QStringLiteral("AAC001"));
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int c = 0; c < 14; ++c)
            model->index(row, c).data();
        numbers << model->index(row, number).data().toInt();
    }
    return numbers;
}

bool measure(int patients, int runs, bool everyKeystroke, TDengLuHuiHua& login)
{
    auto floorStatements = std::make_unique<Floor>();
    Floor& floor = *floorStatements;
    out() << "patients: " << patients << Qt::endl;
    bool same = true;

    // Opening: the dialog's constructor runs the opening statement and shows
    // its first rows. The picker and its floor alternate, so both see the
    // same load.
    QList<int> openingRows, openingFloorRows;
    const auto [opening, openingFloor] = bench::alternatingMedians(
        runs,
        [&] {
            QVariant values[5] = {QString(), false};
            TBingRenXuanZe picker(&login, values, nullptr);
            auto* model = qobject_cast<QSqlQueryModel*>(
                picker.findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"))->model());
            openingRows.clear();
            const int number = model->record().indexOf(QStringLiteral("AAC001"));
            for (int row = 0; row < model->rowCount() && row < 256; ++row)
                openingRows << model->index(row, number).data().toInt();
        },
        [&] { openingFloorRows = floor.opening(); });
    out() << "  opening, first rows: picker " << opening / 1000.0 << " ms, floor " << openingFloor / 1000.0
          << " ms" << Qt::endl;
    if (openingRows != openingFloorRows) {
        out() << "  the opening lists differ: " << openingRows.size() << " / " << openingFloorRows.size() << " rows"
              << Qt::endl;
        same = false;
    }

    QVariant values[5] = {QString(), false};
    TBingRenXuanZe picker(&login, values, nullptr);
    auto* box = picker.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    auto* model = qobject_cast<QSqlQueryModel*>(
        picker.findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"))->model());
    Keystrokes worst;
    out() << "  search, every keystroke (ms, median of " << runs << "; slowest keystroke of each text):" << Qt::endl;
    for (const QString& text : {QStringLiteral("张伟华1"), QStringLiteral("ZX"), QStringLiteral("示范市12路"),
                                QStringLiteral("没有的人"), QStringLiteral("1101011980000"), QStringLiteral("华1"),
                                QStringLiteral("刘强军"), QStringLiteral("芳")}) {
        Keystrokes k;
        int rows = 0, floorRows = 0;
        for (int n = 1; n <= text.size(); ++n) {
            const QString typed = text.left(n);
            QList<int> r, fr;
            const auto [window, bare] = bench::alternatingMedians(
                runs,
                [&] {
                    emit box->textEdited(typed);
                    r = pickerRows(model);
                },
                [&] { fr = floor.search(typed); });
            if (r != fr) {
                out() << "      \"" << typed << "\": the picker and its floor list different patients (" << r.size()
                      << "/" << fr.size() << " rows)" << Qt::endl;
                same = false;
            }
            if (everyKeystroke)
                out() << "      \"" << typed << "\" picker " << window / 1000.0 << ", floor " << bare / 1000.0
                      << " (" << r.size() << "/" << fr.size() << " rows)" << Qt::endl;
            if (window > k.window) {
                k = {window, bare, typed};
                rows = int(r.size());
                floorRows = int(fr.size());
            }
        }
        out() << "    " << text << ": slowest \"" << k.slowest << "\" picker " << k.window / 1000.0 << ", floor "
              << k.floor / 1000.0 << " (" << rows << "/" << floorRows << " rows)" << Qt::endl;
        if (k.window > worst.window)
            worst = k;
    }
    out() << "  slowest keystroke: \"" << worst.slowest << "\" picker " << worst.window / 1000.0 << " ms, floor "
          << worst.floor / 1000.0 << " ms" << Qt::endl;

    // The reads' open transactions go before the writes.
    floorStatements.reset();
    int n = 0;
    const auto [save, saveFloor] = bench::alternatingMedians(
        runs, [&] { dm()->BaoCunDengJi(login, registration(++n)); }, [&] { rawRegistration(++n); });
    out() << "  registration save with slip (ms, median of " << runs << "): desk " << save / 1000.0 << ", floor "
          << saveFloor / 1000.0 << ", ratio " << save / saveFloor << Qt::endl;
    return same;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 21);
    const bool regenerate = args.contains(QStringLiteral("--regenerate"));
    const bool everyKeystroke = args.contains(QStringLiteral("--every"));
    const bool small = bench::smallMode(args);
    QList<int> sizes{100000, 1000000};
    const int at = args.indexOf(QStringLiteral("--patients"));
    if (small)
        sizes = {2000};
    else if (at > 0 && at + 1 < args.size())
        sizes = {args.at(at + 1).toInt()};
    TDengLuHuiHua login;
    login.USERSN = 1;

    for (const int patients : sizes) {
        const QString path = workCopy(patients, regenerate, small);
        if (path.isEmpty()) {
            out() << "cannot prepare the database of " << patients << " patients" << Qt::endl;
            return 1;
        }
        QString error;
        if (!dm()->LianJieShuJuKu(false, path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                  TFireBirdDataModule::MoRenLianJieXuanXiang, &error)) {
            out() << "cannot connect: " << error << Qt::endl;
            QFile::remove(path);
            return 1;
        }
        const bool same = measure(patients, runs, everyKeystroke, login);
        dm()->GuanBiShuJuKu();
        QFile::remove(path);
        if (!same)
            return 1;
    }
    return 0;
}

} // namespace bench_dengji

BENCH_MAIN(bench_dengji)
