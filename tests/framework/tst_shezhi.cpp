#include "TDengLuHuiHua.h"
#include "TIniCfgDataModule.h"

#include "support/TestDatabase.h"
#include "support/WarningLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The workstation settings store on a real SQLite file.
class TestSheZhi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createsFileWithFirstRow();
    void reopenKeepsRowsAndTightensPermissions();
    void roundTrip_data();
    void roundTrip();
    void columnsOfOneKeyAreIndependent();
    void closedStoreReadsNothingAndDropsWrites();
    void writeNotStoredSaysWhy_data();
    void writeNotStoredSaysWhy();
    void unusableFile_data();
    void unusableFile();
    void singleton();

    void systemRulesLocalKeys();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("zel_dovrak.db3")); }
    // Every reader on one key: the variants as they come back.
    static QList<QVariant> readAll(TIniCfgDataModule& store, quint32 key);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
// Owner, group and other bits of a file (the "user" bits of Qt only repeat one of them).
QFileDevice::Permissions unixMode(const QString& file)
{
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFile::permissions(file) & all;
}
} // namespace

void TestSheZhi::init()
{
    m_dir = std::make_unique<QTemporaryDir>(clinictest::TestDatabase::scratchDir()
                                            + QStringLiteral("/shezhi-XXXXXX"));
    QVERIFY(m_dir->isValid());
}

void TestSheZhi::cleanup()
{
    // A read-only folder must be writable again before it can be removed.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

QList<QVariant> TestSheZhi::readAll(TIniCfgDataModule& store, quint32 key)
{
    return {store.DuWenBen(key), store.DuZhengShu(key), store.DuRiQiShiJian(key),
            store.DuXiaoShu(key), store.DuErJinZhi(key)};
}

void TestSheZhi::createsFileWithFirstRow()
{
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    TIniCfgDataModule store;
    QVERIFY(store.DaKai(path()));

    QCOMPARE(unixMode(path()), QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(store.DuZhengShu(1), QVariant(1u));
    const QDateTime created = store.DuRiQiShiJian(1).toDateTime();
    QVERIFY2(created.isValid(), "creation time of the first row");
    QVERIFY(created >= before && created <= QDateTime::currentDateTime().addSecs(2));

    // A key never written has no value at all.
    for (const QVariant& v : readAll(store, 77))
        QVERIFY(!v.isValid());
}

void TestSheZhi::reopenKeepsRowsAndTightensPermissions()
{
    QDateTime created;
    {
        TIniCfgDataModule store;
        QVERIFY(store.DaKai(path()));
        created = store.DuRiQiShiJian(1).toDateTime();
        store.XieWenBen(37, QStringLiteral(":/qss/blue.qss"));
        store.GuanBi();
    }
    // Someone widened the rights meanwhile.
    QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    TIniCfgDataModule store;
    QVERIFY(store.DaKai(path()));
    QCOMPARE(store.DuWenBen(37), QVariant(QStringLiteral(":/qss/blue.qss")));
    QCOMPARE(store.DuRiQiShiJian(1).toDateTime(), created);
    QCOMPARE(store.DuZhengShu(1), QVariant(1u));
    QCOMPARE(unixMode(path()), QFile::ReadOwner | QFile::WriteOwner);

    // Opening an open store closes and reopens it.
    QVERIFY(store.DaKai(path()));
    QCOMPARE(store.DuWenBen(37), QVariant(QStringLiteral(":/qss/blue.qss")));
}

void TestSheZhi::roundTrip_data()
{
    QTest::addColumn<int>("reader"); // index into readAll
    QTest::addColumn<QVariant>("value");

    QTest::newRow("text") << 0 << QVariant(QStringLiteral("同步出库"));
    QTest::newRow("text longer than 250") << 0 << QVariant(QString(300, QLatin1Char('k')) + QStringLiteral("末"));
    QTest::newRow("empty text") << 0 << QVariant(QString(""));
    QTest::newRow("integer") << 1 << QVariant(14u);
    QTest::newRow("RGB colour") << 1 << QVariant(0xFFEEDDu);
    QTest::newRow("date-time") << 2 << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 120)));
    QTest::newRow("decimal") << 3 << QVariant(12.3456);
    QTest::newRow("bytes with zeros") << 4 << QVariant(QByteArray("\x00\x01state\x00\xff", 9));
}

void TestSheZhi::roundTrip()
{
    QFETCH(int, reader);
    QFETCH(QVariant, value);
    const quint32 key = 400;

    TIniCfgDataModule store;
    QVERIFY(store.DaKai(path()));
    // Write twice: the second value replaces the first.
    switch (reader) {
    case 0: store.XieWenBen(key, QStringLiteral("old")); store.XieWenBen(key, value.toString()); break;
    case 1: store.XieZhengShu(key, 7); store.XieZhengShu(key, int(value.toUInt())); break;
    case 2: store.XieRiQiShiJian(key, QDateTime::currentDateTime()); store.XieRiQiShiJian(key, value.toDateTime()); break;
    case 3: store.XieXiaoShu(key, 1.5); store.XieXiaoShu(key, value.toDouble()); break;
    case 4: store.XieErJinZhi(key, "old"); store.XieErJinZhi(key, value.toByteArray()); break;
    }
    store.GuanBi();
    QVERIFY(store.DaKai(path()));

    const QVariant read = readAll(store, key).at(reader);
    QVERIFY(read.isValid());
    QCOMPARE(read.metaType(), value.metaType());
    QCOMPARE(read, value);
}

void TestSheZhi::columnsOfOneKeyAreIndependent()
{
    TIniCfgDataModule store;
    QVERIFY(store.DaKai(path()));

    store.XieZhengShu(38, 16);
    // The row exists now: the other readers give an empty value of their type.
    const QList<QVariant> onlyInt = readAll(store, 38);
    QCOMPARE(onlyInt.at(0), QVariant(QString()));
    QCOMPARE(onlyInt.at(0).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(onlyInt.at(1), QVariant(16u));
    QVERIFY(onlyInt.at(2).isValid());
    QVERIFY(!onlyInt.at(2).toDateTime().isValid());
    QCOMPARE(onlyInt.at(3), QVariant(0.0));
    QCOMPARE(onlyInt.at(4), QVariant(QByteArray()));
    QCOMPARE(onlyInt.at(4).metaType(), QMetaType::fromType<QByteArray>());

    store.XieWenBen(38, QStringLiteral("大字"));
    QCOMPARE(store.DuZhengShu(38), QVariant(16u));
    QCOMPARE(store.DuWenBen(38), QVariant(QStringLiteral("大字")));
    store.XieZhengShu(38, 18);
    QCOMPARE(store.DuWenBen(38), QVariant(QStringLiteral("大字")));
    QCOMPARE(store.DuZhengShu(38), QVariant(18u));
}

void TestSheZhi::closedStoreReadsNothingAndDropsWrites()
{
    TIniCfgDataModule store;
    // Never opened.
    store.XieWenBen(600, QStringLiteral("deepseek"));
    QVERIFY(!store.DuWenBen(600).isValid());

    QVERIFY(store.DaKai(path()));
    store.XieWenBen(600, QStringLiteral("openai"));
    store.GuanBi();
    store.GuanBi(); // closing twice is harmless
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("__kwzconnection_sqlite_ini___")));

    store.XieWenBen(600, QStringLiteral("doubao"));
    store.XieZhengShu(601, 1);
    for (const QVariant& v : readAll(store, 600))
        QVERIFY(!v.isValid());
    QVERIFY(!store.DuZhengShu(1).isValid());

    QVERIFY(store.DaKai(path()));
    QCOMPARE(store.DuWenBen(600), QVariant(QStringLiteral("openai")));
    QVERIFY(!store.DuZhengShu(601).isValid());
}

void TestSheZhi::writeNotStoredSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("never opened") << "never" << QStringLiteral("本机的设置文件没有打开。");
    QTest::newRow("closed") << "closed" << QStringLiteral("本机的设置文件没有打开。");
    QTest::newRow("file is not a database") << "garbage" << QStringLiteral("本机的设置文件没有打开。");
    QTest::newRow("statement fails") << "tablegone" << QStringLiteral("本机的设置文件不能写入");
}

// Every writer says whether it stored its value; one that did not logs the key
// and why, and keeps the operator's words until a write succeeds.
void TestSheZhi::writeNotStoredSaysWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TIniCfgDataModule store;
    if (kind == QLatin1String("closed")) {
        QVERIFY(store.DaKai(path()));
        QVERIFY(store.XieWenBen(200, QStringLiteral("db-server")));
        QCOMPARE(store.XieRuShiBaiYuanYin(), QString());
        store.GuanBi();
    } else if (kind == QLatin1String("garbage")) {
        QFile garbage(path());
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        QVERIFY(!store.DaKai(path()));
    } else if (kind == QLatin1String("tablegone")) {
        QVERIFY(store.DaKai(path()));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shezhi-other"));
            other.setDatabaseName(path());
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("DROP TABLE AA10A1")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("shezhi-other"));
    }

    clinictest::WarningLog log;
    const QList<bool> stored{store.XieWenBen(201, QStringLiteral("3050")), store.XieZhengShu(39, 1),
                             store.XieRiQiShiJian(41, QDateTime::currentDateTime()), store.XieXiaoShu(408, 1.5),
                             store.XieErJinZhi(35, "state")};
    QCOMPARE(stored, QList<bool>(5, false));
    const QString words = store.XieRuShiBaiYuanYin();
    QVERIFY2(words.startsWith(reason), qPrintable(words));
    // Names the file where there is one; the engine's own text stays in the log.
    QCOMPARE(words.contains(QDir::toNativeSeparators(path())), kind != QLatin1String("never"));
    QVERIFY2(!words.contains(QLatin1String("table")), qPrintable(words));
    const QStringList warnings = log.warnings();
    QCOMPARE(warnings.size(), 5);
    for (const char* key : {"201", "39", "41", "408", "35"})
        QVERIFY2(!warnings.filter(QStringLiteral("setting %1 not stored").arg(QLatin1String(key))).isEmpty(),
                 qPrintable(warnings.join(QLatin1Char('\n'))));

    // The next write that is stored leaves no failure behind.
    if (kind == QLatin1String("closed")) {
        QVERIFY(store.DaKai(path()));
        QVERIFY(store.XieWenBen(201, QStringLiteral("3050")));
        QCOMPARE(store.XieRuShiBaiYuanYin(), QString());
    }
}

void TestSheZhi::unusableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("folder is a plain file") << "notafolder";
    QTest::newRow("file is not a database") << "garbage";
}

void TestSheZhi::unusableFile()
{
    QFETCH(QString, kind);
    QString file;
    if (kind == QLatin1String("readonly")) {
        QString folder = m_dir->filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Root ignores folder permissions; nobody can create a file here.
        if (QFileInfo(folder).isWritable())
            folder = QStringLiteral("/proc/self/fdinfo");
        file = folder + QStringLiteral("/zel_dovrak.db3");
    } else if (kind == QLatin1String("notafolder")) {
        QFile plain(m_dir->filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        file = plain.fileName() + QStringLiteral("/zel_dovrak.db3");
    } else {
        file = path();
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
    }

    TIniCfgDataModule store;
    QVERIFY(!store.DaKai(file));
    store.XieWenBen(39, QStringLiteral("x"));
    store.XieZhengShu(39, 1);
    store.XieErJinZhi(35, "state");
    for (const QVariant& v : readAll(store, 39))
        QVERIFY(!v.isValid());
    QVERIFY(!store.DuZhengShu(1).isValid());

    if (kind == QLatin1String("garbage"))
        QCOMPARE(QFileInfo(file).size(), 4096);
    else
        QVERIFY(!QFile::exists(file));
}

void TestSheZhi::singleton()
{
    TIniCfgDataModule* first = TIniCfgDataModule::ShiLi();
    QCOMPARE(TIniCfgDataModule::ShiLi(), first);
    QCOMPARE(first->parent(), QCoreApplication::instance());
    QCOMPARE(Glo_BenDiSheZhi_ShiLi, first);
    delete first;
    QVERIFY(!Glo_BenDiSheZhi_ShiLi);
    TIniCfgDataModule* second = TIniCfgDataModule::ShiLi();
    QVERIFY(second);
    delete second;
}

void TestSheZhi::systemRulesLocalKeys()
{
    TIniCfgDataModule store;
    QVERIFY(store.DaKai(path()));

    // Never stored: preview and printer choice shown, texts empty.
    TXiTongCanShu rules;
    rules.DaYinYuLan = false;
    rules.DaYinJiXuanZe = false;
    rules.ZhuJieMianBeiJingTuPian = QStringLiteral("stale");
    rules.DuQuBenDiSheZhi(store);
    QVERIFY(rules.DaYinYuLan);
    QVERIFY(rules.DaYinJiXuanZe);
    QCOMPARE(rules.ZhuJieMianBeiJingTuPian, QString());
    QCOMPARE(rules.ShouFeiMoRenChuKuFangShi, QString());

    // Stored inverted: 0 shows, any other value hides.
    store.XieZhengShu(30, 0);
    store.XieZhengShu(31, 5);
    rules.DuQuBenDiSheZhi(store);
    QVERIFY(rules.DaYinYuLan);
    QVERIFY(!rules.DaYinJiXuanZe);

    rules.DaYinYuLan = false;
    rules.DaYinJiXuanZe = true;
    rules.ZhuJieMianBeiJingTuPian = QStringLiteral("/home/clinic/背景.jpg");
    rules.ShouFeiMoRenChuKuFangShi = QStringLiteral("仅收费不出库");
    rules.BaoCunBenDiSheZhi(store);
    QCOMPARE(store.DuZhengShu(30), QVariant(1u));
    QCOMPARE(store.DuZhengShu(31), QVariant(0u));
    QCOMPARE(store.DuWenBen(10), QVariant(QStringLiteral("/home/clinic/背景.jpg")));
    QCOMPARE(store.DuWenBen(32), QVariant(QStringLiteral("仅收费不出库")));

    TXiTongCanShu again;
    again.DuQuBenDiSheZhi(store);
    QVERIFY(!again.DaYinYuLan);
    QVERIFY(again.DaYinJiXuanZe);
    QCOMPARE(again.ZhuJieMianBeiJingTuPian, rules.ZhuJieMianBeiJingTuPian);
    QCOMPARE(again.ShouFeiMoRenChuKuFangShi, rules.ShouFeiMoRenChuKuFangShi);
}

QTEST_GUILESS_MAIN(TestSheZhi)
#include "tst_shezhi.moc"
