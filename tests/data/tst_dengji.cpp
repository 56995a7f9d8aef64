#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TChangDiWenShiDuJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TXiaoDuMieJunJiLu.h"
#include "TYaoPinYangHuMingXi.h"
#include "TYiLiaoYongPinHuiSunJiLu.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTest>

#include <thread>

// Drug-maintenance documents and the three registers against a real database.
class TestDengJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void maintenanceSaveMainPath();
    void maintenanceSaveFailuresWriteNothing();
    void maintenanceLineRevocation();
    void maintenanceLineMustBelongToTheDocument();
    void lastLinesRevokedAtOnceLeaveNoBareHead();

    void damagedSuppliesSaveAndDelete();
    void sterilisationSaveAndDelete();
    void listSavesAreAllOrNothing_data();
    void listSavesAreAllOrNothing();
    void climateRecordStoresReadings();
    void climateRecordIsRevokedOnceAndKept();

private:
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }
    static QString rows(const QString& sql) { return clinictest::rowsText(sql); }
    static int count(const QString& sql) { return rows(sql).toInt(); }
    static QString snapshot();
    static TYaoPinYangHuMingXi line(int number, const QString& name);
    static TYiLiaoYongPinHuiSunJiLu damaged(int number);
    static TXiaoDuMieJunJiLu sterilisation(int number);
    static TChangDiWenShiDuJiLu climate(int number);
    // Seconds between a stored time and the server's clock now.
    static qint64 secondsFromNow(const QString& sql);

    TDengLuHuiHua m_login;
    TDengLuHuiHua m_other;
};

void TestDengJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    m_other.USERSN = 8;
}

QString TestDengJi::snapshot()
{
    QString out;
    for (const char* table : {"G_KCYH_A1 ORDER BY YANGHUDANJUHAO", "G_KCYH_A2 ORDER BY MINGXIJILUHAO",
                              "G_YLYP_HSDJ ORDER BY MINGXIJILUHAO", "G_XDMJDJ ORDER BY MINGXIJILUHAO",
                              "G_KC_KFJC ORDER BY MINGXIJILUHAO"})
        out += rows(QStringLiteral("SELECT * FROM ") + QLatin1String(table)) + QStringLiteral("\n--\n");
    return out;
}

qint64 TestDengJi::secondsFromNow(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.exec(sql) || !q.next())
        return -1;
    return qAbs(q.value(0).toDateTime().secsTo(dm()->HuoQuFuWuQiShiJian()));
}

TYaoPinYangHuMingXi TestDengJi::line(int number, const QString& name)
{
    TYaoPinYangHuMingXi l;
    l.MINGXIJILUHAO = number;
    l.MC = name;
    l.GG = QStringLiteral("10mg*24");
    l.DW = QStringLiteral("盒");
    l.CUNFANGWEIZHI = QStringLiteral("A-3");
    l.WAIGUAN = QStringLiteral("完好");
    l.BAOZHUANG = QStringLiteral("完好");
    l.CHUCUNQINGKUANG = QStringLiteral("阴凉");
    l.YANGHUJIELUN = QStringLiteral("合格");
    l.WENDU = 22.5;
    l.SHIDU = 61.25;
    l.MLSN = 100 + number;
    return l;
}

TYiLiaoYongPinHuiSunJiLu TestDengJi::damaged(int number)
{
    TYiLiaoYongPinHuiSunJiLu r;
    r.MINGXIJILUHAO = number;
    r.HUISUNRIQI = QDate(2024, 3, 5);
    r.YOUXIAORIQI = QDate(2026, 1, 31);
    r.CAOZUOYUANSN = 7;
    r.JIANDUYUANSN = 9;
    r.MLSN = 300;
    r.MC = QStringLiteral("注射器");
    r.GG = QStringLiteral("5ml");
    r.DW = QStringLiteral("支");
    r.HUISUNSHULIANG = 12; // the window's HUISNSHULIANG column
    r.SCDWDZ = QStringLiteral("某厂");
    r.CHANPINPIHAO = QStringLiteral("B-01");
    r.GONGHUOSHANGSN = 4;
    r.XIAODUFANGSHI = QStringLiteral("浸泡");
    r.HUISUNFANGSHI = QStringLiteral("毁形");
    r.ZHONGMOCHULI = QStringLiteral("焚烧");
    r.BEIZHUXINXI = QStringLiteral("it's");
    return r;
}

TXiaoDuMieJunJiLu TestDengJi::sterilisation(int number)
{
    TXiaoDuMieJunJiLu r;
    r.MINGXIJILUHAO = number;
    r.CAOZUOSHIJIAN = QDateTime(QDate(2024, 3, 5), QTime(8, 30));
    r.CAOZUOYUANSN = 7;
    r.XIAODUFANGSHI = QStringLiteral("紫外线");
    r.XIAODUDUIXIANG = QStringLiteral(" 治疗室 ");
    r.XIAODUYINZI = QStringLiteral("紫外");
    r.YINZINONGDU = QStringLiteral("-");
    r.BEIZHUXINXI = QStringLiteral("O'Neil");
    r.CHIXUSHIJIAN = QStringLiteral("30分钟");
    return r;
}

TChangDiWenShiDuJiLu TestDengJi::climate(int number)
{
    TChangDiWenShiDuJiLu r;
    r.MINGXIJILUHAO = number;
    r.JIANCESHIJIAN = QDateTime(QDate(2020, 6, 1), QTime(9, 0));
    r.CAOZUOYUANSN = 9;
    r.CHANGDI = QStringLiteral("  药库一 ");
    r.WENSHIDUBIAOBIANHAO = QStringLiteral(" W-1 ");
    r.SHANGWU_WENDU_1 = -1;
    r.SHANGWU_SHIDU_1 = 55.5;
    r.SHANGWU_CHULICUOSHI = QStringLiteral(" 开窗 ");
    r.SHANGWU_WENDU_2 = 21.5;
    r.XIAWU_WENDU_1 = 0;
    r.XIAWU_CHULICUOSHI = QStringLiteral("  ");
    r.XIAWU_WENDU_2 = -4.5;
    r.BZXX = QStringLiteral(" 正常 ");
    return r;
}

// ---- drug maintenance ----

void TestDengJi::maintenanceSaveMainPath()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5001,
                                         {line(1, QStringLiteral("甲")), line(2, QStringLiteral("乙")),
                                          line(3, QStringLiteral("O'Neil"))}));
    QCOMPARE(rows(QStringLiteral("SELECT YANGHUDANJUHAO, CAOZUOYUANSN FROM G_KCYH_A1 WHERE R_GUID IS NOT NULL AND"
                                 " R_LASTMODIFYTIME IS NOT NULL")),
             QStringLiteral("5001|7"));
    QVERIFY(secondsFromNow(QStringLiteral("SELECT YANGHUSHIJIAN FROM G_KCYH_A1")) < 60);
    QCOMPARE(rows(QStringLiteral("SELECT YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, GG, DW, CUNFANGWEIZHI, WAIGUAN,"
                                 " BAOZHUANG, CHUCUNQINGKUANG, YANGHUJIELUN, WENDU, SHIDU FROM G_KCYH_A2 ORDER BY"
                                 " MINGXIJILUHAO")),
             QStringLiteral("5001|1|101|甲|10mg*24|盒|A-3|完好|完好|阴凉|合格|22.5|61.25\n"
                            "5001|2|102|乙|10mg*24|盒|A-3|完好|完好|阴凉|合格|22.5|61.25\n"
                            "5001|3|103|O'Neil|10mg*24|盒|A-3|完好|完好|阴凉|合格|22.5|61.25"));
}

void TestDengJi::maintenanceSaveFailuresWriteNothing()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5001, {line(1, QStringLiteral("甲"))}));
    const QString before = snapshot();
    QVERIFY(!dm()->BaoCunYaoPinYangHuDan(m_login, 5002, {}));
    // The second line takes the first one's number: head and first line go too.
    QVERIFY(!dm()->BaoCunYaoPinYangHuDan(m_login, 5002,
                                          {line(2, QStringLiteral("乙")), line(2, QStringLiteral("丙")),
                                           line(4, QStringLiteral("丁"))}));
    // The document number is taken.
    QVERIFY(!dm()->BaoCunYaoPinYangHuDan(m_login, 5001, {line(5, QStringLiteral("戊"))}));
    QCOMPARE(snapshot(), before);
}

void TestDengJi::maintenanceLineRevocation()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5001, {line(1, QStringLiteral("甲")), line(2, QStringLiteral("乙"))}));
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5002, {line(3, QStringLiteral("丙"))}));

    QVERIFY(dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 1));
    QCOMPARE(rows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1 ORDER BY 1")), QStringLiteral("5001\n5002"));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_KCYH_A2 ORDER BY 1")), QStringLiteral("2\n3"));

    const QString before = snapshot();
    QVERIFY(!dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 1));
    QCOMPARE(snapshot(), before);

    // The last line takes the head with it.
    QVERIFY(dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 2));
    QCOMPARE(rows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1")), QStringLiteral("5002"));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_KCYH_A2")), QStringLiteral("3"));
}

void TestDengJi::maintenanceLineMustBelongToTheDocument()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5001, {line(1, QStringLiteral("甲"))}));
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5002, {line(2, QStringLiteral("乙"))}));
    const QString before = snapshot();
    // Line 2 is 5002's: neither 5001's head nor 5002's line may go.
    QVERIFY(!dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 2));
    QCOMPARE(snapshot(), before);
}

void TestDengJi::lastLinesRevokedAtOnceLeaveNoBareHead()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunYaoPinYangHuDan(m_login, 5001, {line(1, QStringLiteral("甲")), line(2, QStringLiteral("乙"))}));

    // Another workstation revokes line 2 the same way and is still busy when
    // this one revokes line 1.
    QSemaphore holding;
    QString workerError;
    std::thread desk2([&] {
        const QString name = QStringLiteral("desk-2"), watchName = QStringLiteral("desk-2-watch");
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, name);
            QSqlDatabase watch = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, watchName);
            for (QSqlDatabase* d : {&c, &watch}) {
                d->setDatabaseName(db.path());
                d->setUserName(QStringLiteral("sysdba"));
                d->setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
                if (!d->open())
                    workerError += d->lastError().text();
            }
            QString desk2Id;
            if (workerError.isEmpty() && c.transaction()) {
                QSqlQuery q(c);
                if (!q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) || !q.next()
                    || (desk2Id = q.value(0).toString(), false)
                    || !q.exec(QStringLiteral("UPDATE G_KCYH_A1 SET R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE"
                                              " YANGHUDANJUHAO = 5001"))
                    || !q.exec(QStringLiteral("DELETE FROM G_KCYH_A2 WHERE MINGXIJILUHAO = 2")))
                    workerError += q.lastError().text();
            } else {
                workerError += QStringLiteral("no transaction");
            }
            holding.release();
            // Commit only once this workstation's revocation waits for the head.
            QElapsedTimer waited;
            waited.start();
            while (workerError.isEmpty() && waited.elapsed() < 10000) {
                QSqlQuery q(watch);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND"
                                          " MON$ATTACHMENT_ID NOT IN (CURRENT_CONNECTION, %1) AND MON$SQL_TEXT"
                                          " CONTAINING 'UPDATE G_KCYH_A1'")
                               .arg(desk2Id))
                    && q.next() && q.value(0).toInt() > 0)
                    break;
                QThread::msleep(20);
            }
            c.commit();
            c.close();
            watch.close();
        }
        QSqlDatabase::removeDatabase(name);
        QSqlDatabase::removeDatabase(watchName);
    });
    holding.acquire();
    const bool revoked = dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 1);
    desk2.join();
    QVERIFY2(workerError.isEmpty(), qPrintable(workerError));

    // This revocation lost: the head and line 1 are still there, consistent.
    QVERIFY(!revoked);
    QCOMPARE(rows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1")), QStringLiteral("5001"));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_KCYH_A2")), QStringLiteral("1"));
    // Tried again, it removes the last line and the head.
    QVERIFY(dm()->CheXiaoYaoPinYangHuMingXi(m_login, 5001, 1));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A2")), 0);
}

// ---- registers ----

void TestDengJi::damagedSuppliesSaveAndDelete()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(!dm()->BaoCunYiLiaoYongPinHuiSun(m_other, {}));
    QVERIFY(dm()->BaoCunYiLiaoYongPinHuiSun(m_other, {damaged(11), damaged(12)}));
    // The operators come from the records, not from the login.
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO, HUISUNRIQI, YOUXIAORIQI, CAOZUOYUANSN, JIANDUYUANSN, MLSN, MC,"
                                 " GG, DW, HUISUNSHULIANG, SCDWDZ, CHANPINPIHAO, GONGHUOSHANGSN, XIAODUFANGSHI,"
                                 " HUISUNFANGSHI, ZHONGMOCHULI, BEIZHUXINXI FROM G_YLYP_HSDJ WHERE R_GUID IS NOT NULL"
                                 " AND R_LASMODIFYTIME IS NOT NULL ORDER BY 1")),
             QStringLiteral("11|2024-03-05|2026-01-31|7|9|300|注射器|5ml|支|12|某厂|B-01|4|浸泡|毁形|焚烧|it's\n"
                            "12|2024-03-05|2026-01-31|7|9|300|注射器|5ml|支|12|某厂|B-01|4|浸泡|毁形|焚烧|it's"));
    QVERIFY(dm()->CheXiaoYiLiaoYongPinHuiSun(m_login, 11));
    QVERIFY(!dm()->CheXiaoYiLiaoYongPinHuiSun(m_login, 11));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_YLYP_HSDJ")), QStringLiteral("12"));
}

void TestDengJi::sterilisationSaveAndDelete()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(!dm()->BaoCunXiaoDuMieJunDengJi(m_login, {}));
    QVERIFY(dm()->BaoCunXiaoDuMieJunDengJi(m_login, {sterilisation(21), sterilisation(22)}));
    // Stored as given, blanks included.
    QCOMPARE(rows(QStringLiteral("SELECT CAOZUOSHIJIAN, CAOZUOYUANSN, XIAODUFANGSHI, XIAODUDUIXIANG, XIAODUYINZI,"
                                 " YINZINONGDU, BEIZHUXINXI, CHIXUSHIJIAN FROM G_XDMJDJ WHERE MINGXIJILUHAO = 21 AND"
                                 " R_GUID IS NOT NULL AND R_LASMODIFYTIME IS NOT NULL")),
             QStringLiteral("2024-03-05T08:30:00.000|7|紫外线| 治疗室 |紫外|-|O'Neil|30分钟"));
    QVERIFY(dm()->CheXiaoXiaoDuMieJunDengJi(m_login, 22));
    QVERIFY(!dm()->CheXiaoXiaoDuMieJunDengJi(m_login, 22));
    QCOMPARE(rows(QStringLiteral("SELECT MINGXIJILUHAO FROM G_XDMJDJ")), QStringLiteral("21"));
}

void TestDengJi::listSavesAreAllOrNothing_data()
{
    QTest::addColumn<bool>("sterilisationRegister");
    QTest::newRow("damaged supplies") << false;
    QTest::newRow("sterilisation") << true;
}

void TestDengJi::listSavesAreAllOrNothing()
{
    QFETCH(bool, sterilisationRegister);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    // The third record repeats the first one's number.
    const bool saved = sterilisationRegister
                           ? dm()->BaoCunXiaoDuMieJunDengJi(m_login, {sterilisation(1), sterilisation(2), sterilisation(1)})
                           : dm()->BaoCunYiLiaoYongPinHuiSun(m_login, {damaged(1), damaged(2), damaged(1)});
    QVERIFY(!saved);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_XDMJDJ")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_YLYP_HSDJ")), 0);
}

void TestDengJi::climateRecordStoresReadings()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->DengJiChangDiWenShiDu(m_login, climate(31)));
    // Readings as taken, below zero and 0 included; NULL when not taken.
    QCOMPARE(rows(QStringLiteral("SELECT JIANCESHIJIAN, CAOZUOYUANSN, CHANGDI, WENSHIDUBIAOBIANHAO, SHANGWU_WENDU_1,"
                                 " SHANGWU_SHIDU_1, SHANGWU_CHULICUOSHI, SHANGWU_WENDU_2, SHANGWU_SHIDU_2,"
                                 " XIAWU_WENDU_1, XIAWU_SHIDU_1, XIAWU_CHULICUOSHI, XIAWU_WENDU_2, XIAWU_SHIDU_2, BZXX,"
                                 " SHIFOUCHEXIAO, CHEXIAOSHIJIAN, CHEXIAOZHESN, CHEXIAO_BZXX FROM G_KC_KFJC WHERE"
                                 " R_GUID IS NOT NULL AND R_LASMODIFYTIME IS NOT NULL")),
             QStringLiteral("2020-06-01T09:00:00.000|9|药库一|W-1|-1|55.5|开窗|21.5|NULL|0|NULL||-4.5|NULL|正常|"
                            "false|NULL|-1|NULL"));
    // Registered by the server's clock, whatever the inspection time.
    QVERIFY(secondsFromNow(QStringLiteral("SELECT DENGJISHIJIAN FROM G_KC_KFJC")) < 60);

    const QString before = snapshot();
    QVERIFY(!dm()->DengJiChangDiWenShiDu(m_login, climate(31)));
    QCOMPARE(snapshot(), before);
}

void TestDengJi::climateRecordIsRevokedOnceAndKept()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->DengJiChangDiWenShiDu(m_other, climate(31)));
    QVERIFY(!dm()->CheXiaoChangDiWenShiDu(m_login, QStringLiteral("x"), 32));

    QVERIFY(dm()->CheXiaoChangDiWenShiDu(m_login, QStringLiteral("  误录 O'Neil "), 31));
    const QString revoked = QStringLiteral("SELECT SHIFOUCHEXIAO, CHEXIAOZHESN, CHEXIAO_BZXX, CAOZUOYUANSN FROM G_KC_KFJC"
                                           " WHERE MINGXIJILUHAO = 31 AND CHEXIAOSHIJIAN IS NOT NULL");
    QCOMPARE(rows(revoked), QStringLiteral("true|7|误录 O'Neil|9"));
    QVERIFY(secondsFromNow(QStringLiteral("SELECT CHEXIAOSHIJIAN FROM G_KC_KFJC")) < 60);

    // Once only: the first revoker and reason stay, and the record is kept.
    const QString before = snapshot();
    QVERIFY(!dm()->CheXiaoChangDiWenShiDu(m_other, QStringLiteral("again"), 31));
    QCOMPARE(snapshot(), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_KFJC")), 1);
}

QTEST_MAIN(TestDengJi)
#include "tst_dengji.moc"
