#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "DengDaiXianShi.h"
#include "Glo_FanYi.h"
#include "Glo_QuanXian.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "THuanChongHang.h"
#include "TJinCouHangYuan.h"

#include <QCoreApplication>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTranslator>

#include <cstring>
#include <memory>

// The data module's core services against a real database file.
class TestDataModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void closedConnectionGivesNeutralResults();
    void connectFailureReportsDriverText();
    void reconnectReplacesTheConnection();
    void sequences();
    void typedScalar_data();
    void typedScalar();
    void typedScalarGivesWhatTheProcedureGives_data();
    void typedScalarGivesWhatTheProcedureGives();
    void statementRunner();
    void blobs();
    void multiRowQuery();
    void pinyin();
    void literalHelperKeepsQuotedTextInside();

    void ownTransactionCommitsOrRollsBack();
    void joinedFailurePassesToTheCaller();
    void joinedFailureCanBeReturned();
    void joinedFailureCanBeUndone();
    void ownTransactionNeverJoinsAnOpenOne();
    void readsInsideAWriteThrow();
    void windowReadTellsARowNotFetched();
    void writesReadCommittedWithTheWaitLimit();
    void secondWorkstationSeesCommittedWrites();
    void typedReadsOutsideAWriteSeeEveryCommit();
    void bufferedReadGivesEveryKindOfValue();
    void bufferedReadSeesCommitsAndItsWrite();
    void bufferedReadFailureIsSaidOrThrown();
    void bufferedListGivesWhatTheDriverGives();

    void rightCatalogueRebuild();
    void rightNamesStoredAsDefinedShownInTheScript();

private:
    static int count(const QString& sql) { return dm()->ChaXunDanZhi(sql, QStringLiteral("INTEGER")).toInt(); }
};

void TestDataModule::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestDataModule::closedConnectionGivesNeutralResults()
{
    dm()->GuanBiShuJuKu();
    QVERIFY(!dm()->ShiFouYiLianJie());
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")), qint64(0));
    QVERIFY(qAbs(dm()->HuoQuFuWuQiShiJian().secsTo(QDateTime::currentDateTime())) < 5);
    QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("INTEGER")).isValid());
    QVERIFY(dm()->ChaXunDuoHangJiLu(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).isEmpty());
    QVERIFY(dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).isEmpty());
    QVERIFY(!dm()->ChongJianQuanXianMuLu());
    QVERIFY(!dm()->XieRu(true, [] {}));
}

void TestDataModule::connectFailureReportsDriverText()
{
    QString error;
    const QString missing = clinictest::TestDatabase::scratchDir() + QStringLiteral("/no-such-dir/x.fdb");
    QVERIFY(!dm()->LianJieShuJuKu(false, missing, QString(), 0, QStringLiteral("sysdba"), QString(),
                                  TFireBirdDataModule::MoRenLianJieXuanXiang, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!dm()->ShiFouYiLianJie());
}

void TestDataModule::reconnectReplacesTheConnection()
{
    clinictest::ModuleDatabase first;
    QVERIFY2(first.isConnected(), qPrintable(first.connectError()));
    {
        clinictest::ModuleDatabase second; // connects the module to another file
        QVERIFY(second.isConnected());
        QVERIFY(dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '二号' WHERE DEPTSN = 1")) == 1);
        QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1"),
                                    QStringLiteral("VARCHAR"))
                     .toString(),
                 QStringLiteral("二号"));
    }
    QVERIFY(!dm()->ShiFouYiLianJie());
    // The first file never saw the write.
    QSqlDatabase direct = first.connect(QStringLiteral("check"));
    QSqlQuery q(direct);
    QVERIFY(q.exec(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("门诊部"));
}

void TestDataModule::sequences()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const qint64 a = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    QVERIFY(a > 0);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")), a + 1);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_NOT_THERE")), qint64(0));
    // Blanks and case as the procedure takes them; system generators and
    // crafted names give nothing.
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral(" seq_kb02 ")), a + 2);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("RDB$SECURITY_CLASS")), qint64(0));
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02\" FROM RDB$DATABASE --")), qint64(0));
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")), a + 3);
    // Several at once: consecutive, the first given; the next draw follows them.
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("seq_kb02"), 4), a + 4);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")), a + 8);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"), 0), qint64(0));
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_NOT_THERE"), 2), qint64(0));
    qint64 inWrite = 0;
    QVERIFY(dm()->XieRu(true, [&] { inWrite = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"), 2); }));
    QCOMPARE(inWrite, a + 9);
    QCOMPARE(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")), a + 11);
    QVERIFY(qAbs(dm()->HuoQuFuWuQiShiJian().secsTo(QDateTime::currentDateTime())) < 120);
}

void TestDataModule::typedScalar_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("integer, blanks and case") << " SELECT V2 FROM G_AC01 " << " integer " << QVariant(983);
    QTest::newRow("decimal") << "SELECT CAST(12.5 AS NUMERIC(18,2)) FROM RDB$DATABASE" << "DECIMAL"
                             << QVariant(12.5);
    QTest::newRow("varchar") << "SELECT USERNAME FROM G_AE01_A1 WHERE USERSN = 1" << "VARCHAR"
                             << QVariant(QStringLiteral("管理员"));
    QTest::newRow("boolean") << "SELECT ISLOCKED FROM G_AE01_A1 WHERE USERSN = 1" << "BOOLEAN" << QVariant(false);
    QTest::newRow("timestamp") << "SELECT CAST('2025-01-02 03:04:05' AS TIMESTAMP) FROM RDB$DATABASE"
                               << "TIMESTAMP" << QVariant(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    QTest::newRow("unknown type") << "SELECT V2 FROM G_AC01" << "TEXT" << QVariant();
    QTest::newRow("no row") << "SELECT V2 FROM G_AC01 WHERE V2 = -5" << "INTEGER" << QVariant();
    QTest::newRow("bad sql") << "SELECT NOPE FROM G_AC01" << "INTEGER" << QVariant();
    QTest::newRow("not a select") << "DELETE FROM G_AE01_A1" << "INTEGER" << QVariant();
}

void TestDataModule::typedScalar()
{
    QFETCH(QString, sql);
    QFETCH(QString, type);
    QFETCH(QVariant, expected);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QVariant got = dm()->ChaXunDanZhi(sql, type);
    if (!expected.isValid()) {
        QVERIFY(!got.isValid());
    } else if (expected.typeId() == QMetaType::Double) {
        QCOMPARE(got.toDouble(), expected.toDouble());
    } else if (expected.typeId() == QMetaType::Int) {
        QCOMPARE(got.toLongLong(), expected.toLongLong());
    } else {
        QCOMPARE(got, expected);
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1")), 1);
}

void TestDataModule::typedScalarGivesWhatTheProcedureGives_data()
{
    QTest::addColumn<QString>("value");
    // Each value read as every type, once directly and once through PROCE02.
    const char* values[] = {
        "CAST(7 AS SMALLINT)", "CAST(-70000 AS INTEGER)", "CAST(9000000000 AS BIGINT)", "TRUE", "FALSE",
        "CAST(12.5 AS NUMERIC(18,2))", "CAST(-2.5 AS NUMERIC(18,1))", "CAST(0.12345 AS NUMERIC(18,5))",
        "CAST(1.25 AS DOUBLE PRECISION)", "'42'", "' 17 '", "'true'", "'2025-01-02 03:04:05'", "'文本'",
        "CAST('长文本' AS BLOB SUB_TYPE TEXT)", "CAST('2025-01-02' AS DATE)",
        "CAST('2025-01-02 03:04:05.1234' AS TIMESTAMP)", "CAST('03:04:05' AS TIME)", "CAST(NULL AS INTEGER)",
        "CAST('x' AS CHAR(3))",
    };
    for (const char* v : values)
        QTest::newRow(v) << QString::fromUtf8(v);
}

void TestDataModule::typedScalarGivesWhatTheProcedureGives()
{
    QFETCH(QString, value);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QStringList texts{QStringLiteral("SELECT %1 FROM RDB$DATABASE").arg(value),
                            QStringLiteral("\n WITH T (V) AS (SELECT %1 FROM RDB$DATABASE) SELECT V FROM T").arg(value),
                            QStringLiteral("SELECT %1 FROM RDB$DATABASE WHERE 1 = 0").arg(value)};
    const QStringList types{QStringLiteral("INTEGER"), QStringLiteral("DECIMAL"), QStringLiteral("VARCHAR"),
                            QStringLiteral("TIMESTAMP"), QStringLiteral("BOOLEAN")};
    for (const QString& sql : texts) {
        for (int output = 0; output < types.size(); ++output) {
            QSqlQuery q(dm()->LianJie());
            QVERIFY(q.prepare(QStringLiteral("EXECUTE PROCEDURE PROCE02(:SQLSTR,:OUTFIELDTYPE) ")));
            q.bindValue(QStringLiteral(":SQLSTR"), sql.trimmed());
            q.bindValue(QStringLiteral(":OUTFIELDTYPE"), types.at(output));
            QVariant expected;
            if (q.exec() && q.next() && !q.value(output).isNull()) {
                expected = q.value(output);
                if (expected.typeId() == QMetaType::QByteArray)
                    expected = QString::fromUtf8(expected.toByteArray());
            }
            q.clear();
            // The same text with its value bound: a condition every row meets.
            const QString bound = sql.contains(QLatin1String("1 = 0"))
                                      ? QString(sql).replace(QLatin1String("1 = 0"), QLatin1String("1 = :EINS"))
                                      : sql + QStringLiteral(" WHERE 1 = :EINS");
            const bool empty = sql.contains(QLatin1String("1 = 0"));
            const QList<std::pair<QString, QVariant>> runs{
                {sql, dm()->ChaXunDanZhi(sql, types.at(output))},
                {bound, dm()->ChaXunDanZhi(bound, {{QStringLiteral(":EINS"), empty ? 0 : 1}}, types.at(output))}};
            for (const auto& [text, got] : runs) {
                const QString what = text + QStringLiteral(" as ") + types.at(output);
                QVERIFY2(got.typeId() == expected.typeId(), qPrintable(what));
                QVERIFY2(got == expected, qPrintable(what + QStringLiteral(": ") + got.toString()
                                                     + QStringLiteral(" instead of ") + expected.toString()));
            }
        }
    }
}

void TestDataModule::statementRunner()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QCOMPARE(dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTKIND = '临床' WHERE DEPTSN = -7")), 0);
    const QString bad = QStringLiteral("UPDATE G_AE02_A1 SET NO_SUCH = 1");
    try {
        dm()->ZhiXingSQL(bad);
        QFAIL("no failure raised");
    } catch (const TShuJuCuoWu& error) {
        QVERIFY2(error.WenBen().startsWith(QStringLiteral("执行SQL Update/Delete Command 报错,语句:") + bad + QStringLiteral("\n错误信息:")),
                 qPrintable(error.WenBen()));
        QVERIFY(error.WenBen().contains(QStringLiteral("NO_SUCH")));
    }
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1"));
    QCOMPARE(r.value(QStringLiteral("DEPTNAME")).toString(), QStringLiteral("门诊部"));
    QVERIFY(dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTSN < 0")).isEmpty());
}

void TestDataModule::blobs()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QByteArray picture(70000, '\0');
    for (int i = 0; i < picture.size(); ++i)
        picture[i] = char(i * 31);
    QVERIFY(dm()->XieRuErJinZhiShuJu(QStringLiteral("UPDATE G_AE01_A1 SET USERPICTURE = ? WHERE USERSN = 1"),
                                     picture));
    QByteArray read = "untouched";
    QVERIFY(dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT USERPICTURE FROM G_AE01_A1 WHERE USERSN = 1"), read));
    QCOMPARE(read, picture);
    QVERIFY(!dm()->XieRuErJinZhiShuJu(QStringLiteral("UPDATE G_AE01_A1 SET USERPICTURE = ? WHERE USERSN = -1"),
                                      picture));
    // NULL blob: false; no row: the out-parameter stays as it was.
    QByteArray none = "keep";
    QVERIFY(!dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT QIANMINGTUPIAN FROM G_AE01_A1 WHERE USERSN = 1"), none));
    none = "keep";
    QVERIFY(!dm()->DuQuErJinZhiShuJu(QStringLiteral("SELECT USERPICTURE FROM G_AE01_A1 WHERE USERSN = -1"), none));
    QCOMPARE(none, QByteArray("keep"));
}

void TestDataModule::multiRowQuery()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT QUANXIANSN, QUANXIANMINGCHENG, CAST(NULL AS INTEGER) FROM G_AC03_A1 "
                       "WHERE QUANXIANSN IN (10010, 10020) ORDER BY QUANXIANSN"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0].toInt(), 10010);
    QCOMPARE(rows[1][1].toString(), QStringLiteral("操作员及授权管护"));
    QVERIFY(rows[0][2].isValid() && rows[0][2].isNull()); // a NULL column
    QVERIFY(!rows[0][3].isValid());                       // no such column
    QVERIFY(dm()->ChaXunDuoHangJiLu(QStringLiteral("SELECT NOPE FROM G_AC03_A1")).isEmpty());
}

void TestDataModule::pinyin()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QCOMPARE(dm()->HanZiZhuanPinYin(QString()), QString());
    QCOMPARE(dm()->HanZiZhuanPinYin(QStringLiteral("是 水a1")), QStringLiteral("S Sa1"));
    // A character outside the basic plane is two units and never found.
    QCOMPARE(dm()->HanZiZhuanPinYin(QStringLiteral("𠀀")), QStringLiteral("𠀀"));
    // Search codes take level-2 characters from the module's dictionary.
    QCOMPARE(Glo_PinYinJianSuoMa(QStringLiteral("张亍")), QStringLiteral("ZC"));
    // A name typed in either script gets the same code: Traditional
    // characters are GBK codes outside GB2312, read from the dictionary.
    const struct {
        const char* traditional;
        const char* simplified;
        const char* code;
    } names[] = {
        {"阿莫西林膠囊", "阿莫西林胶囊", "AMXLJN"}, {"布洛芬緩釋膠囊", "布洛芬缓释胶囊", "BLFHSJN"},
        {"紅黴素軟膏", "红霉素软膏", "HMSRG"},       {"維生素C片", "维生素C片", "WSSCP"},
        {"穿心蓮", "穿心莲", "CXL"},                 {"感冒藥", "感冒药", "GMY"},
        {"劉德華", "刘德华", "LDH"},                 {"蘇麗", "苏丽", "SL"},
    };
    for (const auto& n : names) {
        QCOMPARE(Glo_PinYinJianSuoMa(QString::fromUtf8(n.traditional)), QString::fromUtf8(n.code));
        QCOMPARE(Glo_PinYinJianSuoMa(QString::fromUtf8(n.simplified)), QString::fromUtf8(n.code));
    }
}

void TestDataModule::literalHelperKeepsQuotedTextInside()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString name = QStringLiteral("O'Brien 科");
    QVERIFY(dm()->XieRu(true, [&] {
        dm()->ZhiXingBangDing(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (5, :DEPTNAME)"),
                              {{QStringLiteral(":DEPTNAME"), name}}, 1, QStringLiteral("SQL Error!"));
    }));
    QCOMPARE(count(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTNAME = ") + sql::quoted(name)), 5);
    // A crafted text stays a text: it matches nothing and selects nothing else.
    QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTNAME = ") +
                                    sql::quoted(QStringLiteral("x' OR '1'='1")),
                                QStringLiteral("INTEGER"))
                 .isValid());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME LIKE ") +
                   sql::likeContains(QStringLiteral("'B")) + QStringLiteral(" ESCAPE '\\'")),
             1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME LIKE ") +
                   sql::likeContains(QStringLiteral("%")) + QStringLiteral(" ESCAPE '\\'")),
             0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")), 2);
}

void TestDataModule::ownTransactionCommitsOrRollsBack()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->XieRu(true, [] {
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '甲' WHERE DEPTSN = 1"), 1, "x");
    }));
    QVERIFY(!dm()->XieRu(true, [] {
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '乙' WHERE DEPTSN = 1"), 1, "x");
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '丙' WHERE DEPTSN = 99"), 1,
                             QStringLiteral("update G_AE02_A1 error！"));
    }));
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1"),
                                QStringLiteral("VARCHAR"))
                 .toString(),
             QStringLiteral("甲"));
    // Nothing stays open after either outcome: a new own transaction can begin.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestDataModule::joinedFailurePassesToTheCaller()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    QString caught;
    try {
        dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '丁' WHERE DEPTSN = 1"));
        dm()->XieRu(false, [] { throw TShuJuCuoWu(QStringLiteral("SQL Error!")); });
        QFAIL("the joined failure was swallowed");
    } catch (const TShuJuCuoWu& error) {
        caught = error.WenBen();
        QVERIFY(conn.rollback());
    }
    QCOMPARE(caught, QStringLiteral("SQL Error!"));
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1"),
                                QStringLiteral("VARCHAR"))
                 .toString(),
             QStringLiteral("门诊部"));
}

void TestDataModule::joinedFailureCanBeReturned()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    QVERIFY(!dm()->XieRu(
        false, [] { throw QStringLiteral("Error Message"); }, TFireBirdDataModule::JiaRuShiBai::FanHui));
    // The caller still owns an open transaction and decides.
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '戊' WHERE DEPTSN = 1"));
    QVERIFY(conn.commit());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '戊'")), 1);
}

void TestDataModule::joinedFailureCanBeUndone()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '戊' WHERE DEPTSN = 1"));
    using JiaRu = TFireBirdDataModule::JiaRuShiBai;
    // A failed write, one nested inside a write that goes on, and one nested
    // inside a write that fails: each leaves nothing of its own.
    QVERIFY(!dm()->XieRu(
        false,
        [] {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '庚' WHERE DEPTSN = 1"));
            throw QStringLiteral("Error Message");
        },
        JiaRu::CheHui));
    QVERIFY(dm()->XieRu(
        false,
        [] {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET GUAHAODANQIANZHUI = 'a' WHERE DEPTSN = 1"));
            const bool inner = dm()->XieRu(
                false,
                [] {
                    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '辛' WHERE DEPTSN = 1"));
                    throw QStringLiteral("Error Message");
                },
                JiaRu::CheHui);
            if (inner)
                throw QStringLiteral("the inner write failed and said it succeeded");
        },
        JiaRu::CheHui));
    QVERIFY(!dm()->XieRu(
        false,
        [] {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET GUAHAODANQIANZHUI = 'b' WHERE DEPTSN = 1"));
            dm()->XieRu(
                false, [] { dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '壬' WHERE DEPTSN = 1")); },
                JiaRu::CheHui);
            throw QStringLiteral("Error Message");
        },
        JiaRu::CheHui));
    // The caller's transaction is still open, with its own work.
    QVERIFY(conn.commit());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DEPTNAME, GUAHAODANQIANZHUI FROM G_AE02_A1 WHERE DEPTSN = 1")),
             QStringList{QStringLiteral("戊|a")});
}

void TestDataModule::ownTransactionNeverJoinsAnOpenOne()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase conn = dm()->LianJie();
    QVERIFY(conn.transaction());
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '己' WHERE DEPTSN = 1"));
    bool ran = false;
    QVERIFY(!dm()->XieRu(true, [&] { ran = true; }));
    QVERIFY(!ran);
    // The caller's transaction is untouched and still its own to roll back.
    QVERIFY(conn.rollback());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '己'")), 0);
}

// A window's read whose third row cannot be fetched (a division by zero
// there): the rows before it come, then the read says it failed, also when
// the list fetches that row later; the failure is kept with its statement.
void TestDataModule::windowReadTellsARowNotFetched()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString sql = QStringLiteral("SELECT 6 / (R - 3) FROM (SELECT ROW_NUMBER() OVER (ORDER BY QUANXIANSN) AS R "
                                       "FROM G_AC03_A1) WHERE R <= 5 ORDER BY R");
    TDuQu q(sql);
    QVERIFY(q.YunXing());
    QVERIFY(q.next() && q.next());
    QVERIFY(!q.ShiBai());
    QVERIFY(!q.next());
    QVERIFY(q.ShiBai());
    QVERIFY(!q.next());
    QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), sql);

    dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QStringLiteral("earlier")));
    TJinCouMoXing model;
    TDuQu parts(sql, TDuQu::ShiWu::DuShiWu);
    QVERIFY(parts.YunXing());
    QVERIFY(parts.DuRu(&model, 2));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("earlier"));
    QVERIFY(model.canFetchMore());
    model.fetchMore();
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.canFetchMore());
    QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), sql);
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());

    // At once: no list short of the row.
    TJinCouMoXing whole;
    QVERIFY(!TDuQu::DuRuMoXing(&whole, sql));
    QCOMPARE(whole.rowCount(), 0);
}

void TestDataModule::readsInsideAWriteThrow()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString bad = QStringLiteral("SELECT NOPE FROM G_AE02_A1");
    // Outside a write a failed read gives the neutral result and keeps its
    // failure for the window ...
    const std::function<bool()> neutral[] = {
        [&] { return dm()->ChaXunDuoHangJiLu(bad).isEmpty(); },
        [&] { return !dm()->ChaXunDanZhi(bad, QStringLiteral("INTEGER")).isValid(); },
        [&] { return dm()->ChaXunDanTiaoJiLu(bad).isEmpty(); },
        [&] {
            TDuQu q(bad);
            return !q.YunXing() && q.ShiBai() && !q.next();
        },
    };
    for (const auto& read : neutral) {
        dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QStringLiteral("earlier")));
        QVERIFY(read());
        QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), bad);
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());
    }
    // ... inside one it fails the write, which changes nothing.
    const std::function<void()> reads[] = {
        [&] { dm()->ChaXunDuoHangJiLu(bad); },
        [&] { dm()->ChaXunDanZhi(bad, QStringLiteral("INTEGER")); },
        [&] { dm()->ChaXunDanTiaoJiLu(bad); },
        [&] { dm()->DuQu(bad); },
        [&] { TDuQu(bad).YunXing(); },
    };
    for (const auto& read : reads) {
        QVERIFY(!dm()->XieRu(true, [&] {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '壬' WHERE DEPTSN = 1"));
            read();
        }));
        // The statement is kept beside the failure's text, never in it.
        QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), bad);
        QVERIFY(!TFireBirdDataModule::ShangCiCuoWu().WenBen().contains(QStringLiteral("NOPE")));
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '壬'")), 0);
    // The server's time: the workstation's clock outside a write, never
    // inside one, where it would be stored as the server's.
    QVERIFY(clinictest::exec(QStringLiteral("ALTER PROCEDURE PROCE03 RETURNS (DBDATETIME TIMESTAMP) AS "
                                            "BEGIN DBDATETIME = CAST('no time' AS TIMESTAMP); END")));
    QVERIFY(qAbs(dm()->HuoQuFuWuQiShiJian().secsTo(QDateTime::currentDateTime())) < 5);
    QVERIFY(!dm()->XieRu(true, [&] {
        dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '壬' WHERE DEPTSN = 1"));
        dm()->HuoQuFuWuQiShiJian();
    }));
    QVERIFY(TFireBirdDataModule::ShangCiCuoWu().YuJu().contains(QStringLiteral("PROCE03")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '壬'")), 0);
    // The write's own read: rows with bound values, an empty list for none.
    QVariant name;
    QVERIFY(dm()->XieRu(true, [&] {
        name = dm()->DuQuZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = :DEPTSN"),
                             {{QStringLiteral(":DEPTSN"), 1}});
        if (!dm()->DuQu(QStringLiteral("SELECT 1 FROM G_AE02_A1 WHERE DEPTSN = -7")).isEmpty())
            throw QStringLiteral("a row where there is none");
        // A procedure's output is one row, not the same row without end.
        if (dm()->DuQu(QStringLiteral("EXECUTE PROCEDURE PROCE01('SEQ_KB02')")).size() != 1)
            throw QStringLiteral("a procedure gave other than one row");
    }));
    QVERIFY(!name.toString().isEmpty());
}

void TestDataModule::writesReadCommittedWithTheWaitLimit()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(DengDaiXianShi::youXianShi(dm()->LianJie()));
    TFireBirdDataModule::SheZhiDengDaiXianShi(3000);
    QSqlDatabase other = db.connect(QStringLiteral("workstation-2"));
    QVERIFY(dm()->XieRu(true, [&] {
        // What the module's transaction is: read committed, waiting 3 s.
        const QVariantList t = dm()->DuQu(QStringLiteral("SELECT MON$ISOLATION_MODE, MON$LOCK_TIMEOUT, MON$READ_ONLY FROM "
                                                      "MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION"))
                                .value(0);
        QCOMPARE(t[0].toInt(), 2); // read committed, record versions
        // The engine's own timeout is beyond the limit the write's timed
        // statements keep (3.1 s rounded up, and a second).
        QCOMPARE(t[1].toInt(), 5);
        QCOMPARE(t[2].toInt(), 0);
        // It sees what another workstation commits meanwhile.
        QSqlQuery w(other);
        if (!w.exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '癸' WHERE DEPTSN = 1")))
            throw w.lastError().text();
        if (dm()->DuQuZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")).toString()
            != QStringLiteral("癸"))
            throw QStringLiteral("not read committed");
    }));
    // Composing callers begin the same kind; a second begin is refused.
    QVERIFY(dm()->KaiShiShiWu());
    QVERIFY(!dm()->KaiShiShiWu());
    QVERIFY(!dm()->XieRu(true, [] {}));
    QVERIFY(dm()->LianJie().rollback());
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
}

void TestDataModule::secondWorkstationSeesCommittedWrites()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase other = db.connect(QStringLiteral("workstation-2"));
    QVERIFY(dm()->XieRu(true, [] {
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '庚' WHERE DEPTSN = 1"), 1, "x");
    }));
    {
        QSqlQuery q(other);
        QVERIFY(q.exec(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("庚"));
    }
    QVERIFY(other.transaction());
    QSqlQuery w(other);
    QVERIFY(w.exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '辛' WHERE DEPTSN = 1")));
    QVERIFY(other.commit());
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1"),
                                QStringLiteral("VARCHAR"))
                 .toString(),
             QStringLiteral("辛"));
}

void TestDataModule::typedReadsOutsideAWriteSeeEveryCommit()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase other = db.connect(QStringLiteral("workstation-2"));
    const QString name = QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = :DEPTSN");
    const QVariantMap first{{QStringLiteral(":DEPTSN"), 1}};
    auto read = [&] { return dm()->ChaXunDanZhi(name, first, QStringLiteral("VARCHAR")).toString(); };
    const QString before = read();
    // Outside a write the read keeps its statement prepared in a read-only
    // read-committed transaction: it writes nothing and holds back no record
    // version, and each run sees what is committed by then.
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT MON$ISOLATION_MODE * 10 + MON$READ_ONLY FROM MON$TRANSACTIONS "
                                               "WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION"),
                                QStringLiteral("INTEGER"))
                 .toInt(),
             21);
    for (const char* next : {"壬", "癸"}) {
        QSqlQuery w(other);
        QVERIFY(w.exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '%1' WHERE DEPTSN = 1").arg(QString::fromUtf8(next))));
        QCOMPARE(read(), QString::fromUtf8(next));
    }
    QVERIFY(dm()->XieRu(true, [] {
        dm()->ZhiXingJianCha(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '甲' WHERE DEPTSN = 1"), 1, "x");
    }));
    QCOMPARE(read(), QStringLiteral("甲"));
    // Inside a window's transaction the read sees that transaction's changes,
    // and after its rollback the committed value again.
    QVERIFY(dm()->KaiShiShiWu());
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '乙' WHERE DEPTSN = 1"));
    QCOMPARE(read(), QStringLiteral("乙"));
    dm()->HuiGunShiWu();
    QCOMPARE(read(), QStringLiteral("甲"));
    // A connection made anew reads as well.
    QVERIFY(dm()->ChongXinLianJie());
    QCOMPARE(read(), QStringLiteral("甲"));
    QVERIFY(!before.isEmpty());
}

// A read taken from the client's buffers gives what the driver would: the
// values of every kind, empty ones, negative decimals rounded half away from
// zero, texts as stored; bound values of every kind, by place and by name.
void TestDataModule::bufferedReadGivesEveryKindOfValue()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QStringList read;
    const auto row = [&](const THuanChongHang& r) {
        QStringList values;
        for (int c = 0; c < r.LieShu(); ++c)
            values << (r.KongZhi(c) ? QStringLiteral("NULL")
                                    : QStringLiteral("%1/%2/%3").arg(r.ZhengShu(c)).arg(r.DanWei(c, 2)).arg(r.WenBen(c)));
        read << values.join(QLatin1Char('|'));
    };
    QVERIFY(dm()->HuanChongDuQu(
        QStringLiteral("SELECT 7, CAST(-2.125 AS NUMERIC(18,3)), CAST(2.125 AS NUMERIC(18,3)), CAST(-0.004 AS "
                       "NUMERIC(9,3)), CAST(NULL AS INTEGER), CAST('甲''乙' AS VARCHAR(10)), CAST('ab' AS CHAR(3)), "
                       "TRUE, CAST(-0.125 AS DOUBLE PRECISION), CAST(-32768 AS SMALLINT), 9000000000123, "
                       "CAST(12.5 AS NUMERIC(4,1)) FROM RDB$DATABASE"),
        QVariantList(), row));
    // A fixed-length text with its padding, as the driver gives it.
    QSqlQuery fixed(dm()->LianJie());
    QVERIFY(fixed.exec(QStringLiteral("SELECT CAST('ab' AS CHAR(3)) FROM RDB$DATABASE")) && fixed.next());
    QCOMPARE(read, QStringList{"7/700/7|-2125/-213/-2125|2125/213/2125|-4/0/-4|NULL|0/0/甲'乙|0/0/"
                               + fixed.value(0).toString()
                               + "|1/100/1|0/-13/0|-32768/-3276800/-32768|9000000000123/900000000012300/9000000000123|"
                                 "125/1250/125"});
    // Values bound by place: each kind, an empty one, a text with a quote
    // (the milliseconds between two times come at one decimal).
    read.clear();
    const QVariantList values{42,
                              QStringLiteral("王'五 :NAME"),
                              QDateTime(QDate(2024, 6, 1), QTime(8, 30, 15, 250)),
                              QDate(2024, 6, 2),
                              -1.5,
                              true,
                              QVariant(),
                              qint64(1) << 40};
    QVERIFY(dm()->HuanChongDuQu(
        QStringLiteral("SELECT CAST(? AS INTEGER), CAST(? AS VARCHAR(20)), DATEDIFF(MILLISECOND FROM TIMESTAMP "
                       "'2024-06-01 00:00:00' TO CAST(? AS TIMESTAMP)), DATEDIFF(DAY FROM DATE '2024-06-01' TO "
                       "CAST(? AS DATE)), CAST(? AS NUMERIC(9,2)), CAST(? AS BOOLEAN), CAST(? AS INTEGER), "
                       "CAST(? AS BIGINT) FROM RDB$DATABASE"),
        values, row));
    QCOMPARE(read, QStringList{"42/4200/42|0/0/王'五 :NAME|306152500/3061525000/306152500|1/100/1|-150/-150/-150|1/100/1|"
                               "NULL|1099511627776/109951162777600/1099511627776"});
    // By name: a name used twice binds twice; one in a quoted text is text.
    read.clear();
    QVERIFY(dm()->HuanChongDuQu(
        QStringLiteral("SELECT DEPTSN, ':DEPTSN', CAST(:ZHI AS VARCHAR(5)) FROM G_AE02_A1 WHERE DEPTSN = :DEPTSN AND DEPTSN - 0 = "
                       ":DEPTSN"),
        QVariantMap{{QStringLiteral(":DEPTSN"), 1}, {QStringLiteral(":ZHI"), QStringLiteral("丙")}}, row));
    QCOMPARE(read.size(), 1);
    QVERIFY2(read.at(0).startsWith(QStringLiteral("1/100/1|0/0/:DEPTSN")) && read.at(0).endsWith(QStringLiteral("|0/0/丙")),
             qPrintable(read.at(0)));
    // No row read is no row, and no failure.
    read.clear();
    dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QStringLiteral("earlier")));
    QVERIFY(dm()->HuanChongDuQu(QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTSN < ?"), QVariantList{-100}, row));
    QCOMPARE(read, QStringList());
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), QStringLiteral("earlier"));
}

// Outside a write the read sees every commit and writes nothing; inside a
// window's transaction it sees that transaction's own changes.
void TestDataModule::bufferedReadSeesCommitsAndItsWrite()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlDatabase other = db.connect(QStringLiteral("workstation-2"));
    const auto name = [] {
        QString text;
        const QVariantMap one{{QStringLiteral(":DEPTSN"), 1}};
        if (!dm()->HuanChongDuQu(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = :DEPTSN"), one,
                                 [&](const THuanChongHang& r) { text = r.WenBen(0); }))
            return QStringLiteral("(failed)");
        return text;
    };
    qint64 mode = -1;
    QVERIFY(dm()->HuanChongDuQu(QStringLiteral("SELECT MON$ISOLATION_MODE * 10 + MON$READ_ONLY FROM MON$TRANSACTIONS "
                                               "WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION"),
                                QVariantList(), [&](const THuanChongHang& r) { mode = r.ZhengShu(0); }));
    QCOMPARE(mode, qint64(21));
    QSqlQuery w(other);
    QVERIFY(w.exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '壬' WHERE DEPTSN = 1")));
    QCOMPARE(name(), QStringLiteral("壬"));
    QVERIFY(dm()->KaiShiShiWu());
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '乙' WHERE DEPTSN = 1"));
    QCOMPARE(name(), QStringLiteral("乙"));
    dm()->HuiGunShiWu();
    QCOMPARE(name(), QStringLiteral("壬"));
    // Its statement, kept prepared, goes with the connection; a new one reads.
    QVERIFY(dm()->ChongXinLianJie());
    QCOMPARE(name(), QStringLiteral("壬"));
}

// A failed read is kept as the last failure, the statement beside it for the
// log, and said in words; inside a write it fails the write.
void TestDataModule::bufferedReadFailureIsSaidOrThrown()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    // A statement the engine refuses, fewer values than it takes, and a row
    // that fails at its fetch after one was read: no part is taken for all.
    const QString bad = QStringLiteral("SELECT NOPE FROM G_AE02_A1 WHERE DEPTSN = ?");
    const QString fewer = QStringLiteral("SELECT DEPTSN FROM G_AE02_A1 WHERE DEPTSN = ? AND DEPTNAME = ?");
    const QString midway = QStringLiteral("SELECT CAST(X AS INTEGER) + CAST(? AS INTEGER) FROM (SELECT '1' AS X FROM RDB$DATABASE "
                                          "UNION ALL SELECT 'x' FROM RDB$DATABASE)");
    for (const QString& sql : {bad, fewer, midway}) {
        dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QStringLiteral("earlier")));
        int rows = 0;
        QVERIFY(!dm()->HuanChongDuQu(sql, QVariantList{1}, [&](const THuanChongHang&) { ++rows; }));
        QCOMPARE(rows, sql == midway ? 1 : 0);
        QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), sql);
        QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());
        QVERIFY(!TFireBirdDataModule::ShangCiCuoWu().WenBen().contains(QStringLiteral("NOPE")));
        QVERIFY(dm()->ShiFouYiLianJie());
        QVERIFY(!dm()->XieRu(true, [&] {
            dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '壬' WHERE DEPTSN = 1"));
            dm()->HuanChongDuQu(sql, QVariantList{1}, [](const THuanChongHang&) {});
        }));
        QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), sql);
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '壬'")), 0);
    // The connection is still there for the next read.
    QVERIFY(dm()->HuanChongDuQu(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QVariantList(), [](const THuanChongHang&) {}));
}

// A list read from the client's buffers holds what the driver's query would:
// each value of the same type and value (a decimal's double to the last
// bit), empty ones of their column's type, the columns alike; read a page at
// a time to its end, and a fetch that fails ends it, saying why.
void TestDataModule::bufferedListGivesWhatTheDriverGives()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(clinictest::exec(QStringLiteral(
        "CREATE TABLE T_HC (N INTEGER, S SMALLINT, B BIGINT, D2 NUMERIC(9,2), D3 NUMERIC(18,3), D1 NUMERIC(4,1), "
        "F DOUBLE PRECISION, R FLOAT, T VARCHAR(20), C CHAR(3), TS TIMESTAMP, DT DATE, TM TIME, Y BOOLEAN, "
        "X BLOB SUB_TYPE TEXT, BIN BLOB)")));
    QStringList rows{QStringLiteral("1, -3, 9000000000123, 12.34, -2.125, 12.5, 0.1, 0.25, '甲''乙', 'ab', "
                                    "'2024-06-01 08:30:15.250', '2024-02-29', '23:59:59.999', TRUE, '长文本', 'bin'"),
                     QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                    "NULL, NULL, NULL"),
                     QStringLiteral("-2147483648, 32767, -1, -0.01, 0.005, -0.5, -1e300, -3.5, '', '丙', "
                                    "'1900-01-01 00:00:00', '1858-11-17', '00:00:00', FALSE, '', ''")};
    // Decimals of every cent and thousandth between -2 and 2.
    for (int i = -2000; i <= 2000; i += 7)
        rows << QStringLiteral("%1, 0, 0, %2, %3, 0, 0, 0, 'x', 'x', '2024-06-01 08:00:00', '2024-06-01', "
                               "'08:00:00', TRUE, 'x', 'x'")
                    .arg(i)
                    .arg(QString::number(i / 1000.0, 'f', 2), QString::number(i / 1000.0, 'f', 3));
    for (const QString& row : std::as_const(rows))
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO T_HC VALUES (%1)").arg(row)));
    const QString sql = QStringLiteral("SELECT N, S, B, D2, D3, D1, F, R, T, C, TS, DT, TM, Y, X, BIN, D2 * N AS P "
                                       "FROM T_HC WHERE N IS NULL OR N >= :N ORDER BY N NULLS FIRST");
    const QVariantMap values{{QStringLiteral(":N"), -2147483647 - 1}};
    TDuQu q(sql);
    QVERIFY(q.YunXing(values));
    const QSqlRecord columns = q.record();
    QList<QVariant> driver;
    while (q.next())
        for (int c = 0; c < columns.count(); ++c)
            driver << q.value(c);
    q.finish();
    QCOMPARE(driver.size(), qsizetype(rows.size()) * columns.count());

    std::unique_ptr<TJinCouHangYuan> list = dm()->HuanChongYouBiao(sql, values);
    QVERIFY(list);
    const QSqlRecord lie = list->Lie();
    QCOMPARE(lie.count(), columns.count());
    for (int c = 0; c < lie.count(); ++c) {
        QCOMPARE(lie.fieldName(c), columns.fieldName(c));
        QCOMPARE(lie.field(c).metaType(), columns.field(c).metaType());
        QCOMPARE(lie.field(c).precision(), columns.field(c).precision());
    }
    QList<QVariant> read;
    QCOMPARE(list->QuHang(2, read), qsizetype(2));
    QVERIFY(list->HaiYou());
    QCOMPARE(list->QuHang(-1, read), qsizetype(rows.size() - 2));
    QVERIFY(!list->HaiYou());
    QCOMPARE(list->QuHang(5, read), qsizetype(0));
    QVERIFY(!list->CuoWu().isValid());
    QCOMPARE(read.size(), driver.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        const QVariant& a = read.at(i);
        const QVariant& b = driver.at(i);
        const QString where = QStringLiteral("row %1, %2: %3 / %4")
                                  .arg(i / columns.count())
                                  .arg(columns.fieldName(int(i % columns.count())), a.toString(), b.toString());
        QVERIFY2(a.metaType() == b.metaType() && a.isNull() == b.isNull(), qPrintable(where));
        const double da = a.toDouble(), db = b.toDouble();
        if (a.metaType().id() == QMetaType::Double)
            QVERIFY2(a.isNull() || std::memcmp(&da, &db, sizeof da) == 0, qPrintable(where));
        else
            QVERIFY2(a == b, qPrintable(where));
    }

    // A row that fails at its fetch: the rows before it, then the reason.
    std::unique_ptr<TJinCouHangYuan> failing = dm()->HuanChongYouBiao(
        QStringLiteral("SELECT CAST(X AS INTEGER) FROM (SELECT '1' AS X FROM RDB$DATABASE UNION ALL SELECT 'x' FROM "
                       "RDB$DATABASE)"),
        {});
    QVERIFY(failing);
    read.clear();
    QCOMPARE(failing->QuHang(-1, read), qsizetype(1));
    QVERIFY(failing->CuoWu().isValid());
    QVERIFY(!failing->HaiYou());
    // A statement the engine refuses gives no list, and says why.
    dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QStringLiteral("earlier")));
    QVERIFY(!dm()->HuanChongYouBiao(QStringLiteral("SELECT NOPE FROM T_HC"), {}));
    QCOMPARE(TFireBirdDataModule::ShangCiCuoWu().YuJu(), QStringLiteral("SELECT NOPE FROM T_HC"));
    QCOMPARE(TFireBirdDataModule::ShangCiShiBaiYuanYin(), TFireBirdDataModule::ShuJuKuWeiWanChengWenBen());
}

void TestDataModule::rightCatalogueRebuild()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QCOMPARE(TFireBirdDataModule::QuanXianMuLu().size(), 98);
    dm()->ZhiXingSQL(QStringLiteral("INSERT INTO G_AC03_A1 (QUANXIANSN, QUANXIANMINGCHENG, XIANSHISHUNXU) "
                                    "VALUES (19999, 'hand-made', 1)"));
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A2 SET SHIFOUSHOUQUAN = FALSE WHERE USERSN = 1 AND QUANXIANSN = 10040"));
    for (int i = 0; i < 2; ++i)
        QVERIFY(dm()->ChongJianQuanXianMuLu());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1")), 98);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE XIANSHISHUNXU <> QUANXIANSN")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1 WHERE QUANXIANSN = 19999")), 0);
    // Grants are untouched.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2 WHERE USERSN = 1 AND NOT SHIFOUSHOUQUAN")), 1);
    // A row failing in the middle of the rebuild keeps the old catalogue
    // whole, names included.
    const QString names = QStringLiteral("SELECT LIST(QUANXIANSN || ':' || QUANXIANMINGCHENG, ',') FROM "
                                         "(SELECT QUANXIANSN, QUANXIANMINGCHENG FROM G_AC03_A1 ORDER BY QUANXIANSN)");
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A1 SET QUANXIANMINGCHENG = 'old ' || QUANXIANSN"));
    const QString before = dm()->ChaXunDanTiaoJiLu(names).value(0).toString();
    dm()->ZhiXingSQL(QStringLiteral("CREATE TRIGGER TST_MULU_SHIBAI FOR G_AC03_A1 BEFORE INSERT AS BEGIN "
                                    "IF (NEW.QUANXIANSN = 10610) THEN NEW.QUANXIANSN = NULL; END"));
    QVERIFY(!dm()->ChongJianQuanXianMuLu());
    QCOMPARE(dm()->ChaXunDanTiaoJiLu(names).value(0).toString(), before);
    dm()->ZhiXingSQL(QStringLiteral("DROP TRIGGER TST_MULU_SHIBAI"));
    // So does a failing first row.
    dm()->ZhiXingSQL(QStringLiteral("ALTER TABLE G_AC03_A1 ADD MUST_FILL INTEGER NOT NULL"));
    QVERIFY(!dm()->ChongJianQuanXianMuLu());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A1")), 98);
}

void TestDataModule::rightNamesStoredAsDefinedShownInTheScript()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString name = QStringLiteral("SELECT QUANXIANMINGCHENG FROM G_AC03_A1 WHERE QUANXIANSN = 10831");
    const QString simplified = QStringLiteral("你没有执行 < 挂号单接诊查询统计 > 的授权,请联系管理员获取该操作权限");
    TDengLuHuiHua login;
    // A Traditional workstation presses 分配权限: the catalogue keeps the
    // names as the program defines them, and that workstation shows its own.
    QList<QTranslator*> traditional = Glo_ZhuangZaiFanYi(false);
    QVERIFY(!traditional.isEmpty());
    QVERIFY(dm()->ChongJianQuanXianMuLu());
    QCOMPARE(dm()->ChaXunDanZhi(name, QStringLiteral("VARCHAR")).toString(), QStringLiteral("挂号单接诊查询统计"));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, &login));
    const QString refusal = Glo_WuQuanXianTiShi(&login, 10831);
    for (QTranslator* t : traditional) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QVERIFY2(refusal.contains(QStringLiteral("< 掛號單接診查詢統計 >")), qPrintable(refusal));
    // A Simplified workstation reads its own; so it does a name an older
    // build stored in the other script.
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, &login));
    QCOMPARE(Glo_WuQuanXianTiShi(&login, 10831), simplified);
    dm()->ZhiXingSQL(QStringLiteral("UPDATE G_AC03_A1 SET QUANXIANMINGCHENG = '掛號單接診查詢統計' WHERE QUANXIANSN = "
                                    "10831"));
    QVERIFY(dm()->DuQuCaoZuoYuanQuanXian(1, &login));
    QCOMPARE(Glo_WuQuanXianTiShi(&login, 10831), simplified);
}

QTEST_MAIN(TestDataModule)
#include "tst_datamodule.moc"
