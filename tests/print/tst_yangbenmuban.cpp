#include "DatabaseCreator.h"
#include "ReportTemplate.h"
#include "TFrame_PRN_ChuKuDan.h"
#include "TFrame_PRN_GuaHaoDan.h"
#include "TFrame_PRN_JianChaJianYanDan.h"
#include "TFrame_PRN_JianYaoKa.h"
#include "TFrame_PRN_MenZhenRiZhi.h"
#include "TFrame_PRN_MenZhenRiZhiDengJiBiao.h"
#include "TFrame_PRN_PanDianDan.h"
#include "TFrame_PRN_PinMuTiaoJiaBiao.h"
#include "TFrame_PRN_RuKuDan.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TFrame_PRN_ShuYeDan.h"
#include "TFrame_PRN_YiXueZhengMingWenShu.h"
#include "TFrame_PRN_YaoPinYangHu.h"
#include "TFrame_PRN_YiZhu.h"
#include "TFrame_PRN_YiZhuZhiLiaoDan.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <algorithm>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The sample templates that a new clinic database receives: one preferred,
// built-in template per category of these frames, reading only the fields
// its frame provides.
class TestYangBenMuBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newDatabaseHoldsTheSamples();
    void samplesReadOnlyTheirFramesFields_data();
    void samplesReadOnlyTheirFramesFields();
    void testDatabaseCanLeaveThemOut();
    void templatesOfAnySizeAreSeeded();

private:
    // Creates a database from the scripts the template store needs.
    bool create(const QString& path, bool samples, QString* error);

    QTemporaryDir m_dir{clinictest::TestDatabase::scratchDir() + QStringLiteral("/samples-XXXXXX")};
};

void TestYangBenMuBan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Functions, sequences, the template table and the pinyin table the
    // creation fills, taken from the schema scripts.
    const QDir source(QStringLiteral(CLINIC_SCHEMA_DIR));
    QDir scripts(m_dir.filePath(QStringLiteral("sql")));
    QVERIFY(QDir().mkpath(scripts.path()));
    for (const QString& name : {QStringLiteral("00_functions.sql"), QStringLiteral("01_sequences.sql")})
        QVERIFY(QFile::copy(source.filePath(name), scripts.filePath(name)));
    QFile system(source.filePath(QStringLiteral("11_system.sql")));
    QVERIFY(system.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(system.readAll());
    QString ddl;
    for (const char* name : {"G_AC02", "G_AC04_A4"}) {
        const QRegularExpression table(QStringLiteral("CREATE TABLE %1 \\(.*?\\);").arg(QLatin1String(name)),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QString one = table.match(all).captured(0);
        QVERIFY(!one.isEmpty());
        ddl += one + QLatin1Char('\n');
    }
    QFile out(scripts.filePath(QStringLiteral("02_templates.sql")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(ddl.toUtf8());
    out.close();
    QFile readings(m_dir.filePath(QStringLiteral("readings.txt")));
    QVERIFY(readings.open(QIODevice::WriteOnly));
    readings.write("U+4E00\tkMandarin\tyī\n");
}

void TestYangBenMuBan::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(QStringLiteral("samples"));
}

bool TestYangBenMuBan::create(const QString& path, bool samples, QString* error)
{
    clinicdb::DatabaseCreator creator;
    creator.setSampleTemplates(samples);
    const bool ok = creator.create(path, m_dir.filePath(QStringLiteral("sql")), m_dir.filePath(QStringLiteral("readings.txt")));
    *error = creator.errorText();
    return ok && creator.templatesSeeded() == (samples ? 15 : 0);
}

void TestYangBenMuBan::newDatabaseHoldsTheSamples()
{
    const QString path = m_dir.filePath(QStringLiteral("new.fdb"));
    QString error;
    QVERIFY2(create(path, true, &error), qPrintable(error));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("samples"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT MUBANFENLEI, MUBANMINGCHENG, MUBANNEIRONG, SHIFOUNEIZHI, SHIFOUSHOUXUAN, "
                                      "ISLOCKED, KAIFABAO, ZHIDINGDAYINJI, CHAR_LENGTH(R_GUID) FROM G_AC02 "
                                      "ORDER BY MUBANFENLEI")));
        QStringList categories;
        while (q.next()) {
            const QString category = q.value(0).toString();
            categories << category;
            const QByteArray bytes = q.value(2).toByteArray();
            report::Template t;
            QVERIFY(report::parseTemplate(bytes, &t, nullptr));
            QCOMPARE(t.category, category);
            QCOMPARE(q.value(1).toString(), t.name);
            QVERIFY(q.value(3).toBool() && q.value(4).toBool() && !q.value(5).toBool());
            QCOMPARE(q.value(6).toInt(), 2);
            QCOMPARE(q.value(7).toString(), QString());
            QCOMPARE(q.value(8).toInt(), 36);
            // Byte for byte the file in the source tree.
            bool found = false;
            for (const QString& name : QDir(QStringLiteral(CLINIC_TEMPLATES_DIR)).entryList({QStringLiteral("*.lrxml")})) {
                QFile f(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + name);
                found = found || (f.open(QIODevice::ReadOnly) && f.readAll() == bytes);
            }
            QVERIFY2(found, qPrintable(category));
        }
        QStringList expected{QStringLiteral("中药煎药卡"), QStringLiteral("处方单"), QStringLiteral("挂号单"), QStringLiteral("药材调价单"), QStringLiteral("门诊收费单"),
                             QStringLiteral("门诊日志登记表"), QStringLiteral("门诊登记日志"), QStringLiteral("输液单"), QStringLiteral("治疗单"),
                             QStringLiteral("检查检验申请单"), QStringLiteral("医学证明文书"), QStringLiteral("出库单"),
                             QStringLiteral("库存盘点表"), QStringLiteral("药品养护登记表"), QStringLiteral("进货入库单")};
        std::sort(expected.begin(), expected.end());
        std::sort(categories.begin(), categories.end());
        QCOMPARE(categories, expected);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("samples"));
}

void TestYangBenMuBan::samplesReadOnlyTheirFramesFields_data()
{
    using Fields = QMap<QString, QStringList>;
    QTest::addColumn<QString>("file");
    QTest::addColumn<Fields>("fields");
    QTest::newRow("registration slip") << "guahaodan.lrxml"
                                       << Fields{{"f_a", TFrame_PRN_GuaHaoDan::TouLieMing},
                                                 {"f_b", TFrame_PRN_GuaHaoDan::DanJuLieMing}};
    QTest::newRow("visit log") << "menzhenrizhi.lrxml" << Fields{{"f_a", TFrame_PRN_MenZhenRiZhi::LieMing}};
    QTest::newRow("register") << "menzhenrizhidengjibiao.lrxml"
                              << Fields{{"f_a", TFrame_PRN_MenZhenRiZhiDengJiBiao::TouLieMing},
                                        {"f_b", TFrame_PRN_MenZhenRiZhiDengJiBiao::HangLieMing}};
    QTest::newRow("price-change list") << "pinmutiaojiabiao.lrxml"
                                       << Fields{{"f_a", TFrame_PRN_PinMuTiaoJiaBiao::TouLieMing},
                                                 {"f_b", TFrame_PRN_PinMuTiaoJiaBiao::MingXiLieMing}};
    QTest::newRow("charge receipt") << "shoufeidan.lrxml"
                                    << Fields{{"f_a", TFrame_PRN_ShouFeiDan::TouLieMing},
                                              {"f_b", TFrame_PRN_ShouFeiDan::XiaoJiLieMing},
                                              {"f_c", TFrame_PRN_ShouFeiDan::MingXiLieMing}};
    QTest::newRow("prescription") << "chufangdan.lrxml"
                                  << Fields{{"f_a", TFrame_PRN_YiZhu::TouLieMing}, {"f_b", TFrame_PRN_YiZhu::XiaoJiLieMing}};
    QTest::newRow("decoction card") << "zhongyaojianyaoka.lrxml" << Fields{{"f_a", TFrame_PRN_JianYaoKa::LieMing}};
    QTest::newRow("infusion slip") << "shuyedan.lrxml"
                                   << Fields{{"f_a", TFrame_PRN_ShuYeDan::TouLieMing},
                                             {"f_b", TFrame_PRN_ShuYeDan::FenZuLieMing}};
    QTest::newRow("treatment slip") << "zhiliaodan.lrxml" << Fields{{"f_a", TFrame_PRN_YiZhuZhiLiaoDan::LieMing}};
    QTest::newRow("request") << "jianchajianyanshenqingdan.lrxml"
                             << Fields{{"f_a", TFrame_PRN_JianChaJianYanDan::LieMing}};
    QTest::newRow("certificate") << "yixuezhengmingwenshu.lrxml"
                                 << Fields{{"f_a", TFrame_PRN_YiXueZhengMingWenShu::LieMing}};
    QTest::newRow("goods-out") << "chukudan.lrxml"
                               << Fields{{"f_a", TFrame_PRN_ChuKuDan::TouLieMing}, {"f_b", TFrame_PRN_ChuKuDan::MingXiLieMing}};
    QTest::newRow("goods-in") << "jinhuorukudan.lrxml"
                              << Fields{{"f_a", TFrame_PRN_RuKuDan::TouLieMing}, {"f_b", TFrame_PRN_RuKuDan::MingXiLieMing}};
    QTest::newRow("stock-taking") << "kucunpandianbiao.lrxml"
                                  << Fields{{"f_a", TFrame_PRN_PanDianDan::TouLieMing},
                                            {"f_b", TFrame_PRN_PanDianDan::MingXiLieMing}};
    QTest::newRow("drug maintenance") << "yaopinyanghudengjibiao.lrxml"
                                      << Fields{{"f_a", TFrame_PRN_YaoPinYangHu::TouLieMing},
                                                {"f_b", TFrame_PRN_YaoPinYangHu::MingXiLieMing}};
}

void TestYangBenMuBan::samplesReadOnlyTheirFramesFields()
{
    using Fields = QMap<QString, QStringList>;
    QFETCH(QString, file);
    QFETCH(Fields, fields);
    QFile f(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    report::Template t;
    QString error;
    QVERIFY2(report::parseTemplate(f.readAll(), &t, &error), qPrintable(error));
    for (const QString& ref : t.fieldReferences()) {
        const int dot = ref.indexOf(QLatin1Char('.'));
        QVERIFY2(fields.value(ref.left(dot)).contains(ref.mid(dot + 1)), qPrintable(ref));
    }
}

void TestYangBenMuBan::testDatabaseCanLeaveThemOut()
{
    QString error;
    QVERIFY2(create(m_dir.filePath(QStringLiteral("bare.fdb")), false, &error), qPrintable(error));
}

void TestYangBenMuBan::templatesOfAnySizeAreSeeded()
{
    // 100 000 bytes of Chinese, quotes and a character outside the BMP.
    QString rows;
    while (rows.toUtf8().size() < 100000)
        rows += QStringLiteral("<band kind=\"title\" height=\"5\"><text x=\"0\" y=\"0\" width=\"50\" height=\"5\">"
                               "病人's 主诉 \U00020000 说明</text></band>\n");
    const QByteArray bytes = QStringLiteral("<report version=\"2\" name=\"大模板\" category=\"大\"><page>%1</page></report>")
                                 .arg(rows)
                                 .toUtf8();
    QVERIFY(report::parseTemplate(bytes, nullptr, nullptr));
    QDir dir(m_dir.filePath(QStringLiteral("big")));
    QVERIFY(dir.mkpath(dir.path()));
    QFile f(dir.filePath(QStringLiteral("big.lrxml")));
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    f.close();

    const QString path = m_dir.filePath(QStringLiteral("big.fdb"));
    clinicdb::DatabaseCreator creator;
    creator.setSampleTemplates(true);
    creator.setTemplatesDir(dir.path());
    QVERIFY2(creator.create(path, m_dir.filePath(QStringLiteral("sql")), m_dir.filePath(QStringLiteral("readings.txt"))),
             qPrintable(creator.errorText()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("big"));
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT MUBANNEIRONG FROM G_AC02")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toByteArray(), bytes);
        QVERIFY(!q.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("big"));
}

QTEST_MAIN(TestYangBenMuBan)
#include "tst_yangbenmuban.moc"
