// The goods-in batch picker on a generated stock of 100 000 batches
// (bench_rukupici [runs] [--regenerate] [--small]): the search at every keystroke of a
// few texts, through the dialog's search box (statement built, prepared and
// run, the rows read into its list), next to the floor: the cheapest
// statement a direct program would run for the same rows, through the
// Firebird client, prepared once per shape in a read-only read-committed
// transaction and run with the keystroke's values, every row fetched. The
// floor takes the matching items in the list's order (name, total stock
// largest first) and reads each one's batches through the item index, oldest
// first, until 500 rows are listed (the batches joined to the item on its
// left, so the engine starts from the item whatever else it knows). Runs
// alternate; every keystroke checks that the dialog lists the floor's
// batches in the floor's order; beside them the floor's statement through
// Qt's driver. Goals: every keystroke within 100 ms and within 1.2 times its
// floor.
#include "BenchDatabase.h"
#include "BenchFill.h"
#include "BenchFloor.h"
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/TestDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "Glo_XiaoXi.h"
#include "TRuKuPiCiJiLu.h"
#include "trukumingxixuanzedlg.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <memory>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_rukupici {

namespace {

using bench::out;

// 2 000 items of 50 batches each in 10 000 documents over five years (a
// tenth of that in the small mode); a tenth of the batches used up, every
// 50th item locked.
bool fill(const QString& path, int items)
{
    return bench::fillWith(path, {
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JSM, DJ_JJ, DJ_SJ, KCSL, ISLOCKED, "
                       "YPSFJY, YPSFCFY) VALUES (500000 + :I, '西药', DECODE(MOD(:I, 5), 0, '阿莫西林', 1, "
                       "'头孢克肟', 2, '板蓝根', 3, '布洛芬', '维生素') || '第' || :I || '号', '1', '盒', "
                       "DECODE(MOD(:I, 5), 0, 'AMXL', 1, 'TBKW', 2, 'BLG', 3, 'BLF', 'WSS') || :I, 1, 2, 0, "
                       "MOD(:I, 50) = 49, FALSE, FALSE); I = I + 1; END END")
            .arg(items),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                       "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (800000 + :I, 1, DATEADD(-MOD(:I, 1800) DAY TO "
                       "CURRENT_TIMESTAMP), 510100001, IIF(MOD(:I, 20) = 19, '实物盘盈补上账', '普通进货入库'), "
                       "CURRENT_TIMESTAMP); I = I + 1; END END")
            .arg(items * 5),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO) VALUES (900000 + :I, 800000 + MOD(:I, %2), "
                       "500000 + MOD(:I, %3), 'x', '1', '盒', 10, IIF(MOD(:I, 10) = 0, 0, 10), 1, 2, 'P' || :I); "
                       "I = I + 1; END END")
            .arg(items * 50)
            .arg(items * 5)
            .arg(items),
        QStringLiteral("UPDATE G_3MMX A SET KCSL = (SELECT COALESCE(SUM(SHENGYUSHULIANG), 0) FROM "
                       "G_KC_R2 R WHERE R.MLSN = A.MLSN) WHERE MLSN >= 500000")});
}

QString workCopy(const QStringList& args)
{
    const int items = bench::smallMode(args) ? 200 : 2000;
    return bench::generatedWorkCopy(QStringLiteral("bench-rukupici"), args,
                                    [items](const QString& path) { return fill(path, items); });
}

// The floor's statement for a text with the filter "stock left".
QString floorStatement(const QString& text, QVariantList* values)
{
    values->clear();
    QString parameters;
    QString match;
    if (!text.trimmed().isEmpty()) {
        const QString name = Glo_BaoHanMoShi(text.trimmed());
        const QString code = Glo_BaoHanMoShi(text.trimmed().toUpper());
        *values << name << code;
        parameters = QStringLiteral("(T_NAME VARCHAR(%1) = ?, T_CODE VARCHAR(%1) = ?) ")
                         .arg(std::max(64, int(std::max(name.size(), code.size()))));
        match = QStringLiteral(" AND (A.MC LIKE :T_NAME ESCAPE '\\' OR UPPER(A.JSM) LIKE :T_CODE ESCAPE '\\')");
    }
    return QStringLiteral(
               "EXECUTE BLOCK %1RETURNS (D1 TIMESTAMP, D2 VARCHAR(100), ITEM INTEGER, NAME VARCHAR(100), "
               "PACKING VARCHAR(100), TOTAL NUMERIC(18,3), LEFT_ NUMERIC(18,3), UNIT VARCHAR(100), BUY NUMERIC(18,3), "
               "FORM VARCHAR(100), SELL NUMERIC(18,3), MAKER VARCHAR(200), B1 BOOLEAN, B2 BOOLEAN, D3 TIMESTAMP, "
               "SUPPLIER VARCHAR(200), RECEIVED TIMESTAMP, BATCH INTEGER, CODE VARCHAR(100), SUPPLIERSN INTEGER) AS "
               "DECLARE N INTEGER = 0; DECLARE G_NAME VARCHAR(100); DECLARE G_TOTAL NUMERIC(18,3); BEGIN "
               "FOR SELECT A.MC, A.KCSL FROM G_3MMX A WHERE A.ISLOCKED IS FALSE%2 GROUP BY A.MC, A.KCSL "
               "ORDER BY A.MC, A.KCSL DESC INTO :G_NAME, :G_TOTAL DO "
               "FOR SELECT M.SHENGCHANRIQI, M.CHANPINPIHAO, A.MLSN, A.MC, A.GG, A.KCSL, M.SHENGYUSHULIANG, A.DW, "
               "M.JJ, A.JX, M.SJ, A.SCDWDZ, A.YPSFJY, A.YPSFCFY, M.YOUXIAORIQI, L.MINGCHENG, N.RUKUSHIJIAN, "
               "M.MINGXIJILUSN, A.JSM, N.GONGHUOSHANGSN FROM G_3MMX A LEFT JOIN G_KC_R2 M ON M.MLSN = A.MLSN "
               "LEFT JOIN G_KC_R1 N ON N.RUKUDANJUHAO = M.RUKUDANJUHAO LEFT JOIN G_GONGHUOSHANG L ON "
               "L.GONGHUOSHANGSN = N.GONGHUOSHANGSN WHERE A.MC IS NOT DISTINCT FROM :G_NAME AND A.KCSL IS NOT "
               "DISTINCT FROM :G_TOTAL AND A.ISLOCKED IS FALSE%2 AND M.SHENGYUSHULIANG > 0 AND N.RUKUDANJUHAO IS "
               "NOT NULL ORDER BY N.RUKUSHIJIAN "
               "INTO :D1, :D2, :ITEM, :NAME, :PACKING, :TOTAL, :LEFT_, :UNIT, :BUY, :FORM, :SELL, :MAKER, :B1, :B2, "
               ":D3, :SUPPLIER, :RECEIVED, :BATCH, :CODE, :SUPPLIERSN DO BEGIN SUSPEND; N = N + 1; "
               "IF (N >= 500) THEN EXIT; END END")
        .arg(parameters, match);
}

bool measure(int runs, TDengLuHuiHua& login)
{
    TRuKuPiCiJiLu record;
    trukumingxixuanzedlg dialog(&login, &record);
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    auto* list = dialog.findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao"));

    // The floor of each shape, prepared once through the Firebird client; the
    // batches it lists, in order.
    std::map<QString, std::unique_ptr<bench::FloorStatement>> prepared;
    auto floor = [&](const QString& text) {
        QVariantList values;
        const QString sql = floorStatement(text, &values);
        auto& q = prepared[sql];
        if (!q) {
            q = std::make_unique<bench::FloorStatement>(dm()->LianJie(), sql);
            if (!q->ok())
                out() << "floor: " << q->error() << Qt::endl;
        }
        QList<int> batches;
        q->run(values, [&](const bench::FloorRow& r) { batches << int(r.integer(17)); });
        return batches;
    };
    // The same statements through Qt's driver, prepared once, every value read.
    std::map<QString, std::unique_ptr<QSqlQuery>> driver;
    auto throughQt = [&](const QString& text) {
        QVariantList values;
        const QString sql = floorStatement(text, &values);
        auto& q = driver[sql];
        if (!q) {
            q = std::make_unique<QSqlQuery>(dm()->LianJie());
            q->setForwardOnly(true);
            q->prepare(sql);
        }
        for (int i = 0; i < values.size(); ++i)
            q->bindValue(i, values.at(i));
        if (q->exec())
            while (q->next())
                for (int c = 0; c < 20; ++c)
                    q->value(c);
        q->finish();
    };
    auto listed = [&] {
        QList<int> batches;
        const int column = qobject_cast<QSqlQueryModel*>(list->model())->record().indexOf(QStringLiteral("RUKU_MINGXIJILUSN"));
        for (int row = 0; row < list->model()->rowCount(); ++row)
            batches << list->model()->index(row, column).data().toInt();
        return batches;
    };

    out() << "text | keystroke | rows | dialog ms | floor ms | ratio | through Qt's driver ms" << Qt::endl;
    double worst = 0, slowest = 0;
    bool same = true;
    for (const QString& text : {QStringLiteral("阿莫西林第1"), QStringLiteral("amxl19"), QStringLiteral("没有的药"),
                                QStringLiteral("O'Brien")}) {
        for (int n = 0; n <= text.size(); ++n) {
            // The empty text: the list as the dialog opens.
            const QString typed = text.left(n);
            QList<int> shown, floorRows;
            const auto [dialogMicros, floorMicros, driverMicros] = bench::inTurnMedians<3>(
                runs, {[&] {
                           box->setText(typed);
                           emit box->textEdited(typed);
                           shown = listed();
                       },
                       [&] { floorRows = floor(typed); }, [&] { throughQt(typed); }});
            if (shown != floorRows) {
                out() << "\"" << typed << "\": the dialog lists " << shown.size() << " batches, the floor "
                      << floorRows.size() << ", or in another order" << Qt::endl;
                same = false;
            }
            const double ratio = dialogMicros / floorMicros;
            worst = std::max(worst, ratio);
            slowest = std::max(slowest, dialogMicros);
            out() << typed << " | " << n << " | " << shown.size() << " | "
                  << QString::number(dialogMicros / 1000.0, 'f', 1) << " | "
                  << QString::number(floorMicros / 1000.0, 'f', 1) << " | " << QString::number(ratio, 'f', 2) << " | "
                  << QString::number(driverMicros / 1000.0, 'f', 1) << Qt::endl;
        }
    }
    out() << "slowest keystroke " << QString::number(slowest / 1000.0, 'f', 1) << " ms (goal 100), worst ratio "
          << QString::number(worst, 'f', 2) << " (goal 1.2); " << bench::machineLoad() << Qt::endl;
    return same;
}

} // namespace

int main(int argc, char* argv[])
{
    Glo_GuDingShiQu(); // as the program starts
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BoxWatchdog watchdog;
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 11);
    const QString path = workCopy(args);
    bool same = true;
    const int result = bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        same = measure(runs, login);
    });
    return result != 0 ? result : same ? 0 : 1;
}

} // namespace bench_rukupici

BENCH_MAIN(bench_rukupici)
