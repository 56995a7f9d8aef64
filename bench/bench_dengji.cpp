// The front desk at 100 000 patients: the patient picker's search per
// keystroke, next to the same bound statement run directly (the floor; goal:
// within 1.5 times), and a registration save (new person and slip, one
// transaction) next to its bare statements in one transaction (the floor).
#include "BenchTiming.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBingRenXuanZe.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextStream>

namespace {

constexpr int kPatients = 100000;

using bench::medianMicros;

bool fill(QTextStream& out)
{
    // Generated on the server: surname and given name from small tables, an
    // identity-like number, a street address, the pinyin code of the surname.
    QSqlQuery q(dm()->LianJie());
    const bool ok = q.exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S VARCHAR(20); DECLARE G VARCHAR(20); "
        "DECLARE J VARCHAR(10); BEGIN WHILE (I < %1) DO BEGIN "
        "S = DECODE(MOD(I, 8), 0, '张', 1, '王', 2, '李', 3, '赵', 4, '陈', 5, '刘', 6, '杨', '黄'); "
        "J = DECODE(MOD(I, 8), 0, 'Z', 1, 'W', 2, 'L', 3, 'Z', 4, 'C', 5, 'L', 6, 'Y', 'H'); "
        "G = DECODE(MOD(I / 8, 6), 0, '伟', 1, '芳', 2, '娜', 3, '敏', 4, '静', '强') || "
        "DECODE(MOD(I / 48, 5), 0, '华', 1, '明', 2, '丽', 3, '军', '') || (I / 240); "
        "INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, JSM, ISLOCKED, LOCKUSERSN, "
        "ZUIJINJIUZHENSHIJIAN) VALUES (:I + 1, '1101011980' || LPAD(:I, 8, '0'), :S || :G, "
        "IIF(MOD(:I, 2) = 0, '男', '女'), DATEADD(-MOD(:I, 30000) DAY TO DATE '2020-01-01'), "
        "'示范市' || MOD(:I, 300) || '路' || MOD(:I, 97) || '号', :J || 'X' || MOD(:I, 1000), MOD(:I, 500) = 0, -1, "
        "DATEADD(-MOD(:I, 1000) DAY TO TIMESTAMP '2026-01-01 08:00:00')); I = I + 1; END END")
                                   .arg(kPatients));
    if (!ok)
        out << q.lastError().text() << Qt::endl;
    return ok && q.exec(QStringLiteral("ALTER SEQUENCE SEQ_G_JCXXBAAC001 RESTART WITH %1").arg(kPatients + 1));
}

// The picker's own statement for a typed text, as it binds it.
QString pickerSql()
{
    return QStringLiteral(
        "select COALESCE(B.HUIYUANZHUANGTAI,FALSE) AS HUIYUANZHUANGTAI,A.aac001,A.aac003,A.xb,A.csrq,A.lxdz_txdz,"
        "A.aac002,             A.LXDH,A.Card_HYK,A.islocked,A.ZUIJINJIUZHENSHIJIAN,A.bm1,A.bm2,A.jsm             "
        "from g_jcxxb A             LEFT JOIN G_JCXXB_A3 B ON A.AAC001=B.AAC001  WHERE ( NOT A.ISLOCKED )  AND ( "
        "A.AAC002 LIKE CAST(? AS VARCHAR(202)) ESCAPE '\\' OR A.AAC003 LIKE CAST(? AS VARCHAR(202)) ESCAPE '\\' OR "
        "A.LXDZ_TXDZ LIKE CAST(? AS VARCHAR(202)) ESCAPE '\\' OR UPPER(A.JSM) LIKE CAST(? AS VARCHAR(202)) ESCAPE "
        "'\\' )  ORDER BY A.AAC003 ASC FETCH FIRST 256 ROWS ONLY ");
}

int rawSearch(const QString& text)
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    q.prepare(pickerSql());
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    q.addBindValue(pattern);
    q.addBindValue(pattern);
    q.addBindValue(pattern);
    q.addBindValue(pattern.toUpper());
    q.exec();
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < 14; ++c)
            q.value(c);
        ++rows;
    }
    return rows;
}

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

// The same rows written by bare statements in one transaction.
bool rawRegistration(int n)
{
    QSqlDatabase db = dm()->LianJie();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("SELECT NEXT VALUE FOR SEQ_G_JCXXBAAC001 FROM RDB$DATABASE")) && q.next();
    const int patient = q.value(0).toInt();
    ok = ok && q.prepare(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, JSM, CREATEDATE, CREATEUSERSN, "
                                        "ISLOCKED, LOCKUSERSN, JIATINGSN, ZUIJINJIUZHENSHIJIAN, R_GUID, R_LASTMODIFYTIME) "
                                        "VALUES (?, ?, '女', '1990-01-01 08:00', 'XBR', FUN_NOW(), 1, FALSE, -1, -1, "
                                        "FUN_NOW(), FUN_GENUUID_D(), FUN_NOW())"));
    q.addBindValue(patient);
    q.addBindValue(QStringLiteral("新病人%1").arg(n));
    ok = ok && q.exec();
    ok = ok && q.exec(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001) VALUES (%1)").arg(patient));
    ok = ok && q.exec(QStringLiteral("SELECT NEXT VALUE FOR SEQ_G_GUAHAO_A1_DANJUHAO FROM RDB$DATABASE")) && q.next();
    const int slip = q.value(0).toInt();
    ok = ok && q.exec(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, "
                                     "SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, "
                                     "DAYINCISHU, SHOUFEIXIANGMU_3MLSN, R_GUID, R_LASTMODIFYTIME, JIUZHENYOUXIANJIBIE, "
                                     "JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE) VALUES (%1, 1, FUN_NOW(), FALSE, "
                                     "-1, '2026-12-15', 1, -1, '', %2, 0, 1, FUN_GENUUID_D(), FUN_NOW(), 'B', '上午', -1, 5)")
                                  .arg(slip)
                                  .arg(patient));
    ok = ok && q.exec(QStringLiteral("EXECUTE PROCEDURE PROC_GUAHAO_SHUNXUHAO('2026-12-15', -1, 1, 'B')")) && q.next();
    const int number = q.value(0).toInt();
    q.clear();
    ok = ok && QSqlQuery(db).exec(
                   QStringLiteral("UPDATE G_GUAHAO_A1 SET JIUZHENSHUNXUHAO = %1 WHERE DANJUHAO = %2").arg(number).arg(slip));
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    clinictest::ModuleDatabase db;
    if (!db.isConnected() || !fill(out)) {
        out << "cannot prepare the database: " << db.connectError() << Qt::endl;
        return 1;
    }
    TDengLuHuiHua login;
    login.USERSN = 1;

    out << "patients: " << kPatients << Qt::endl;
    out << "picker search per keystroke (ms, median of " << runs << "):" << Qt::endl;
    QVariant values[5] = {QString(), false};
    TBingRenXuanZe picker(&login, values, nullptr);
    auto* box = picker.findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    auto* model = qobject_cast<QSqlQueryModel*>(
        picker.findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"))->model());
    for (const QString& typed : {QStringLiteral("张"), QStringLiteral("张伟"), QStringLiteral("张伟华1"),
                                 QStringLiteral("ZX"), QStringLiteral("示范市12路"), QStringLiteral("没有的人")}) {
        int rows = 0;
        const double window = medianMicros(runs, [&] {
            emit box->textEdited(typed);
            while (model->canFetchMore())
                model->fetchMore();
            for (int r = 0; r < model->rowCount(); ++r)
                for (int c = 0; c < 14; ++c)
                    model->index(r, c).data();
            rows = model->rowCount();
        });
        int rawRows = 0;
        const double floor = medianMicros(runs, [&] { rawRows = rawSearch(typed); });
        out << "  " << typed << ": picker " << window / 1000.0 << ", floor " << floor / 1000.0 << ", ratio "
            << window / floor << " (" << rows << "/" << rawRows << " rows)" << Qt::endl;
    }

    int n = 0;
    const double save = medianMicros(runs, [&] { dm()->BaoCunDengJi(login, registration(++n)); });
    const double floor = medianMicros(runs, [&] { rawRegistration(++n); });
    out << "registration save with slip (ms, median of " << runs << "): desk " << save / 1000.0 << ", floor "
        << floor / 1000.0 << ", ratio " << save / floor << Qt::endl;
    return 0;
}
