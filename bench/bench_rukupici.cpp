// The goods-in batch picker on a generated stock of 100 000 batches
// (bench_rukupici [runs] [--regenerate]): the search at every keystroke of a
// few texts, through the dialog's search box (statement built, prepared and
// run, the rows read into its list), next to the same statement prepared once
// and run with the keystroke's values, its rows read. Goal: every keystroke
// within 1.5 times its bare statement.
#include "BenchDatabase.h"
#include "BenchFill.h"
#include "BenchTiming.h"
#include "support/TestDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TRuKuPiCiJiLu.h"
#include "trukumingxixuanzedlg.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>

#include <map>
#include <memory>

namespace {

using bench::out;

// 2 000 items of 50 batches each in 10 000 documents over five years; a
// tenth of the batches used up, every 50th item locked.
bool fill(const QString& path)
{
    return bench::fillWith(path, {
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2000) DO BEGIN "
                       "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JSM, DJ_JJ, DJ_SJ, KCSL, ISLOCKED, "
                       "YPSFJY, YPSFCFY) VALUES (500000 + :I, '西药', DECODE(MOD(:I, 5), 0, '阿莫西林', 1, "
                       "'头孢克肟', 2, '板蓝根', 3, '布洛芬', '维生素') || '第' || :I || '号', '1', '盒', "
                       "DECODE(MOD(:I, 5), 0, 'AMXL', 1, 'TBKW', 2, 'BLG', 3, 'BLF', 'WSS') || :I, 1, 2, 0, "
                       "MOD(:I, 50) = 49, FALSE, FALSE); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
                       "INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                       "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (800000 + :I, 1, DATEADD(-MOD(:I, 1800) DAY TO "
                       "CURRENT_TIMESTAMP), 510100001, IIF(MOD(:I, 20) = 19, '实物盘盈补上账', '普通进货入库'), "
                       "CURRENT_TIMESTAMP); I = I + 1; END END"),
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 100000) DO BEGIN "
                       "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                       "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO) VALUES (900000 + :I, 800000 + MOD(:I, 10000), "
                       "500000 + MOD(:I, 2000), 'x', '1', '盒', 10, IIF(MOD(:I, 10) = 0, 0, 10), 1, 2, 'P' || :I); "
                       "I = I + 1; END END"),
        QStringLiteral("UPDATE G_3MMX A SET KCSL = (SELECT COALESCE(SUM(SHENGYUSHULIANG), 0) FROM "
                       "G_KC_R2 R WHERE R.MLSN = A.MLSN) WHERE MLSN >= 500000")});
}

QString workCopy(bool regenerate)
{
    return bench::generatedWorkCopy(QStringLiteral("bench-rukupici"), regenerate, fill);
}

void measure(int runs, TDengLuHuiHua& login)
{
    TRuKuPiCiJiLu record;
    trukumingxixuanzedlg dialog(&login, &record);
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    auto* list = dialog.findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao"));

    // The bare statement of each shape, prepared once.
    std::map<QString, std::unique_ptr<QSqlQuery>> prepared;
    auto bare = [&](const QString& text) {
        QVariantMap values;
        const QString sql = trukumingxixuanzedlg::ChaXunYuJu(text, 0, &values);
        auto& q = prepared[sql];
        if (!q) {
            q = std::make_unique<QSqlQuery>(dm()->LianJie());
            q->setForwardOnly(true);
            if (!q->prepare(sql))
                out() << "bare: " << q->lastError().text() << Qt::endl;
        }
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q->bindValue(it.key(), it.value());
        int rows = 0;
        if (q->exec())
            while (q->next()) {
                for (int c = 0; c < 20; ++c)
                    q->value(c);
                ++rows;
            }
        q->finish();
        return rows;
    };

    out() << "text | keystroke | rows | dialog ms | bare ms | ratio" << Qt::endl;
    double worst = 0;
    for (const QString& text : {QStringLiteral("阿莫西林第1"), QStringLiteral("amxl19"), QStringLiteral("没有的药"),
                                QStringLiteral("O'Brien")}) {
        for (int n = 1; n <= text.size(); ++n) {
            const QString typed = text.left(n);
            const auto [dialogMicros, bareMicros] = bench::alternatingMedians(
                runs,
                [&] {
                    box->setText(typed);
                    emit box->textEdited(typed);
                },
                [&] { bare(typed); });
            const double ratio = dialogMicros / bareMicros;
            worst = std::max(worst, ratio);
            out() << typed << " | " << n << " | " << list->model()->rowCount() << " | "
                  << QString::number(dialogMicros / 1000.0, 'f', 1) << " | "
                  << QString::number(bareMicros / 1000.0, 'f', 1) << " | " << QString::number(ratio, 'f', 2)
                  << Qt::endl;
        }
    }
    out() << "worst ratio " << QString::number(worst, 'f', 2) << " (goal 1.5)" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const QStringList args = app.arguments();
    const int runs = bench::runsArgument(args, 11);
    const QString path = workCopy(args.contains(QStringLiteral("--regenerate")));
    return bench::onWorkCopy(path, out(), [&] {
        TDengLuHuiHua login;
        login.USERSN = 1;
        measure(runs, login);
    });
}
