#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "TBeiFenWenJian.h"
#include "TFireBirdDataModule.h"
#include "TShuJuBeiFenYuHuiFu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QInputDialog>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtEndian>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace shelltest;

// Backup files and the backup and restore dialog, on a real embedded
// database with a second attachment playing another workstation.
class TestBeiFen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileFormat();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void restoreChecksVersionAndPassword();
    void folderDefaultsToTheProgramsFolder();
    void cancellingLeavesEveryoneConnected_data();
    void cancellingLeavesEveryoneConnected();
    void brokenBackupIsRefusedBeforeAnyoneIsCutOff_data();
    void brokenBackupIsRefusedBeforeAnyoneIsCutOff();
    void nothingIsShutWithoutItsRecord_data();
    void nothingIsShutWithoutItsRecord();
    // Last: the restore ends the application's event loop.
    void backupThenRestore();
    void windowsFitTheScreen();

private:
    static QByteArray bytesOf(const QString& path, qint64 offset = 0, qint64 size = -1)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
            return QByteArray();
        return size < 0 ? f.readAll() : f.read(size);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QByteArray hashOf(const QString& path)
    {
        return QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256);
    }
    static QStringList departments() { return clinictest::rowsOf(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 ORDER BY DEPTSN")); }
    static void addDepartment(const QString& name)
    {
        QVERIFY(dm()->ZengJiaKeShi(name, QStringLiteral("临床"), false, QString()) > 0);
    }
    // A backup of a closed copy of the pristine database, made by the file writer.
    QString makeBackup(const QString& name, const QString& password, qint16 minor = 983);
    bool otherAlive();
    // Temporary restore files left beside this case's database.
    QStringList leftovers() const
    {
        const QFileInfo db(m_db->path());
        return QDir(db.absolutePath()).entryList({db.fileName() + QStringLiteral(".huanyuan*")}, QDir::Files);
    }
    QString folder() const { return m_dir->filePath(QStringLiteral("beifen")); }
    QStringList backupsInFolder() const
    {
        return QDir(folder()).entryList({QStringLiteral("*")}, QDir::Files, QDir::Name);
    }
    void selectRow(TShuJuBeiFenYuHuiFu& dialog, const QString& fileName);

    QTemporaryDir* m_dir = nullptr;
    clinictest::ModuleDatabase* m_db = nullptr;
};

void TestBeiFen::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestBeiFen::init()
{
    m_dir = new QTemporaryDir(clinictest::TestDatabase::scratchDir() + QStringLiteral("/beifen-XXXXXX"));
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(folder()));
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
    TIniCfgDataModule::ShiLi()->XieWenBen(TShuJuBeiFenYuHuiFu::Jian_BeiFenWenJianJia, folder());
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
    QVERIFY(m_db->connect(QStringLiteral("other")).isOpen());
    QVERIFY(otherAlive());
}

void TestBeiFen::cleanup()
{
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    TIniCfgDataModule::ShiLi()->GuanBi();
    delete m_db;
    m_db = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

QString TestBeiFen::makeBackup(const QString& name, const QString& password, qint16 minor)
{
    const QString source = m_dir->filePath(QStringLiteral("source.fdb"));
    QFile::remove(source);
    if (!QFile::copy(clinictest::TestDatabase::pristinePath(), source))
        return QString();
    const QString path = QDir(folder()).filePath(name + QStringLiteral(".qelvbx"));
    QString reason;
    if (!ShengChengBeiFenWenJian(QStringLiteral("管理员"), source, path, password, QStringLiteral("平台"),
                                 QStringLiteral("3.0.11"), QStringLiteral("12"), QStringLiteral("0"), 1, 0, minor,
                                 &reason)) {
        qWarning("%s", qPrintable(reason));
        return QString();
    }
    return path;
}

bool TestBeiFen::otherAlive()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("other"), false));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")) && q.next();
}

void TestBeiFen::selectRow(TShuJuBeiFenYuHuiFu& dialog, const QString& fileName)
{
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 5)->text() == fileName) {
            table->setCurrentCell(r, 0);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("%1 is not listed").arg(fileName)));
}

void TestBeiFen::fileFormat()
{
    const QString source = clinictest::TestDatabase::pristinePath();
    const QString first = makeBackup(QStringLiteral("first"), QStringLiteral(" 秘密pw "));
    const QString second = makeBackup(QStringLiteral("second"), QStringLiteral("   "));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // Readable and writable by the owner only, like the database.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    for (const QString& backup : {first, second}) {
        QCOMPARE(QFile::permissions(backup) & others, QFile::Permissions());
        QVERIFY(QFile::permissions(backup) & QFile::ReadOwner);
    }

    TBeiFenWenJianTou tou;
    QVERIFY(DuQuBeiFenWenJianTou(first, tou));
    QCOMPARE(tou.CaoZuoYuan, QStringLiteral("管理员"));
    QCOMPARE(tou.CaoZuoYuanSN, 1);
    QCOMPARE(tou.BanBenZhu, qint16(0));
    QCOMPARE(tou.BanBenCi, qint16(983));
    QVERIFY(tou.YouMiMa);
    QCOMPARE(tou.MiMa, QStringLiteral("秘密pw"));
    QVERIFY(qAbs(tou.ShiJian.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(tou.PingTai, QStringLiteral("平台"));
    QCOMPARE(tou.YinQingBanBen, QStringLiteral("3.0.11"));
    QCOMPARE(tou.OdsZhu, QStringLiteral("12"));
    QCOMPARE(tou.OdsCi, QStringLiteral("0"));
    QCOMPARE(tou.WenJianDaXiao, QFileInfo(source).size() + 8192);

    // Blanks are no password.
    QVERIFY(DuQuBeiFenWenJianTou(second, tou));
    QVERIFY(!tou.YouMiMa);
    QCOMPARE(tou.MiMa, QString());

    // The data part is the database file unchanged; headers differ, and no
    // header text can be read in the file.
    QCOMPARE(bytesOf(first, 8192), bytesOf(source));
    QCOMPARE(bytesOf(second, 8192), bytesOf(source));
    const QByteArray header = bytesOf(first, 0, 8192);
    QVERIFY(header != bytesOf(second, 0, 8192));
    QVERIFY(!header.contains(QStringLiteral("秘密pw").toUtf8()));
    QByteArray utf16;
    for (QChar c : QStringLiteral("秘密pw"))
        utf16 += char(c.unicode() >> 8), utf16 += char(c.unicode() & 0xff);
    QVERIFY(!header.contains(utf16));
    QVERIFY(header.left(4) != QByteArray::fromHex("D1F9B30D"));

    // A new backup under the same name replaces the old one whole.
    const QString again = makeBackup(QStringLiteral("first"), QString());
    QCOMPARE(again, first);
    QVERIFY(DuQuBeiFenWenJianTou(first, tou));
    QVERIFY(!tou.YouMiMa);
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2);
}

void TestBeiFen::brokenFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("headerReadable");
    QTest::addColumn<bool>("fileCheckSees"); // false: only the engine's check of every page finds it
    QTest::newRow("not a backup") << "garbage" << false << true;
    QTest::newRow("header only") << "header" << true << true;
    QTest::newRow("cut at a page boundary") << "pages" << true << true;
    QTest::newRow("cut inside a page") << "bytes" << true << true;
    QTest::newRow("foreign data behind a header") << "foreign" << true << true;
    QTest::newRow("cut, inventory count matching the cut") << "inventory" << true << false;
    QTest::newRow("a damaged data page") << "datapage" << true << false;
}

void TestBeiFen::brokenFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, headerReadable);
    QFETCH(bool, fileCheckSees);
    const QString good = makeBackup(QStringLiteral("good"), QString());
    const QByteArray whole = bytesOf(good);
    const int page = 16384;
    // Pages of the database part, after the 8192-byte header.
    auto pageType = [&whole, page](qint64 n) { return quint8(whole.at(8192 + n * page)); };
    const qint64 pages = (whole.size() - 8192) / page;
    QByteArray broken;
    if (kind == QLatin1String("inventory")) {
        // Cut before the last used pages, and the first inventory page says
        // no more were handed out: the file looks whole from outside.
        qint64 last = pages - 1;
        while (last > 0 && pageType(last) == 0)
            --last;
        const qint64 kept = last - 20;
        broken = whole.left(8192 + kept * page);
        qToLittleEndian<quint32>(quint32(kept), broken.data() + 8192 + page + 24);
    } else if (kind == QLatin1String("datapage")) {
        // The body of a data page in the middle overwritten; the size stays.
        QList<qint64> dataPages;
        for (qint64 n = 0; n < pages; ++n) {
            if (pageType(n) == 5)
                dataPages << n;
        }
        QVERIFY(!dataPages.isEmpty());
        broken = whole;
        const qint64 at = 8192 + dataPages.at(dataPages.size() / 2) * page;
        std::fill(broken.begin() + at + 24, broken.begin() + at + page, '\xff');
    } else if (kind == QLatin1String("garbage"))
        broken = QByteArray(20000, 'z');
    else if (kind == QLatin1String("header"))
        broken = whole.left(8192);
    else if (kind == QLatin1String("pages"))
        broken = whole.left(8192 + 100 * 16384);
    else if (kind == QLatin1String("bytes"))
        broken = whole.left(whole.size() - 1000);
    else
        broken = whole.left(8192) + QByteArray(10 * 16384, '\x01');
    const QString path = QDir(folder()).filePath(QStringLiteral("broken.qelvbx"));
    writeFile(path, broken);

    TBeiFenWenJianTou tou;
    QCOMPARE(DuQuBeiFenWenJianTou(path, tou), headerReadable);
    QString reason;
    QCOMPARE(JianChaBeiFenWenJian(path, tou, &reason), !fileCheckSees);
    QCOMPARE(reason.isEmpty(), !fileCheckSees);

    // Written back, it changes nothing: the old database stays as it was.
    const QString target = m_dir->filePath(QStringLiteral("target.fdb"));
    QVERIFY(QFile::copy(clinictest::TestDatabase::pristinePath(), target));
    const QByteArray before = hashOf(target);
    bool cutOff = false;
    QVERIFY(!HuanYuanShuJuKuWenJian(target, path, QString(), 0, 983, [&cutOff] { return cutOff = true; }, &reason));
    QVERIFY(!cutOff);
    if (!fileCheckSees)
        QVERIFY2(reason.startsWith(QStringLiteral("备份中的数据库没有通过完整性检查")), qPrintable(reason));
    QCOMPARE(hashOf(target), before);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*huanyuan*")}, QDir::Files), QStringList());
}

void TestBeiFen::restoreChecksVersionAndPassword()
{
    const QString locked = makeBackup(QStringLiteral("locked"), QStringLiteral("Ab1"));
    const QString old = makeBackup(QStringLiteral("old"), QString(), 982);
    const QString target = m_dir->filePath(QStringLiteral("target.fdb"));
    writeFile(target, QByteArray(3 * 16384, '\x07'));
    const QByteArray before = hashOf(target);

    QVERIFY(!HuanYuanShuJuKuWenJian(target, locked, QStringLiteral("ab1"), 0, 983));
    QVERIFY(!HuanYuanShuJuKuWenJian(target, locked, QString(), 0, 983));
    QVERIFY(!HuanYuanShuJuKuWenJian(target, old, QString(), 0, 983));
    QCOMPARE(hashOf(target), before);

    // The right password: the file becomes the backup's data part, nothing else.
    bool asked = false;
    QVERIFY(HuanYuanShuJuKuWenJian(target, locked, QStringLiteral("Ab1"), 0, 983, [&asked] { return asked = true; }));
    QVERIFY(asked);
    QCOMPARE(bytesOf(target), bytesOf(locked, 8192));
    // A callback that says no stops it before the file is touched.
    QVERIFY(HuanYuanShuJuKuWenJian(target, old, QString(), 0, 982));
    const QByteArray restored = hashOf(target);
    QVERIFY(!HuanYuanShuJuKuWenJian(target, locked, QStringLiteral("Ab1"), 0, 983, [] { return false; }));
    QCOMPARE(hashOf(target), restored);
}

void TestBeiFen::folderDefaultsToTheProgramsFolder()
{
    TIniCfgDataModule::ShiLi()->XieWenBen(TShuJuBeiFenYuHuiFu::Jian_BeiFenWenJianJia, QString());
    TShuJuBeiFenYuHuiFu dialog(Glo_DangQianHuiHua);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_BeiFenWenJianJia"))->text(),
             QCoreApplication::applicationDirPath());
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuWenBen(TShuJuBeiFenYuHuiFu::Jian_BeiFenWenJianJia).toString(),
             QCoreApplication::applicationDirPath());
    QVERIFY(!TShuJuBeiFenYuHuiFu::WenJianMingKeYong(QStringLiteral("../x")));
    QVERIFY(!TShuJuBeiFenYuHuiFu::WenJianMingKeYong(QStringLiteral("a\\b")));
    QVERIFY(!TShuJuBeiFenYuHuiFu::WenJianMingKeYong(QStringLiteral("..")));
    QVERIFY(TShuJuBeiFenYuHuiFu::WenJianMingKeYong(QStringLiteral("Velquor备份包_1a2b3c4")));
}

void TestBeiFen::cancellingLeavesEveryoneConnected_data()
{
    QTest::addColumn<QString>("action");  // "backup" or "restore"
    QTest::addColumn<QString>("name");    // typed backup name; empty: cancel that question
    QTest::addColumn<QString>("password"); // typed password; empty: cancel that question
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    QTest::newRow("backup: name cancelled") << "backup" << QString() << QString() << QMessageBox::Yes << none;
    QTest::newRow("backup: password cancelled") << "backup" << "mine" << QString() << QMessageBox::Yes << none;
    QTest::newRow("backup: name with a separator")
        << "backup" << "../mine" << "x" << QMessageBox::Yes
        << QStringList{QStringLiteral("备份文件名不能包含路径分隔符 / \\ 或 :")};
    QTest::newRow("restore: password cancelled") << "restore" << QString() << QString() << QMessageBox::Yes << none;
    QTest::newRow("restore: wrong password")
        << "restore" << QString() << "wrong" << QMessageBox::Yes << QStringList{RivaZedIre::T463_ShuRuMiMaCuoWu};
    QTest::newRow("restore: not confirmed") << "restore" << QString() << "Ab1" << QMessageBox::No
                                            << QStringList{QStringLiteral("还原前其他电脑都强制断开同数据库连接,"
                                                                          "其他电脑应当退出软件.\n\n确认要将软件数据还原"
                                                                          "到该备份时间状态吗?\n\n备份时间点: ")};
}

void TestBeiFen::cancellingLeavesEveryoneConnected()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QStringList, messages);
    QVERIFY(!makeBackup(QStringLiteral("locked"), QStringLiteral("Ab1")).isEmpty());
    const QStringList files = backupsInFolder();
    addDepartment(QStringLiteral("化验室"));
    const QStringList before = departments();

    TShuJuBeiFenYuHuiFu dialog(Glo_DangQianHuiHua);
    dialog.show();
    QList<QLineEdit::EchoMode> echoes;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        echoes << d->textEchoMode();
        const QString typed = d->textEchoMode() == QLineEdit::Password ? password : name;
        if (typed.isEmpty()) {
            d->reject();
            return;
        }
        d->setTextValue(typed);
        d->accept();
    });
    XiaoXi shown(answer);
    if (action == QLatin1String("backup")) {
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_KaiShiBeiFen"))->click();
    } else {
        selectRow(dialog, QStringLiteral("locked.qelvbx"));
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_HuanYuanBeiFen"))->click();
    }
    QCOMPARE(shown.texts.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(clinictest::nth(shown.texts, i).startsWith(clinictest::nth(messages, i)), qPrintable(clinictest::nth(shown.texts, i)));
    // The password is always asked with its characters hidden.
    if (echoes.size() == 2 || action == QLatin1String("restore"))
        QCOMPARE(echoes.last(), QLineEdit::Password);

    QVERIFY(otherAlive());
    QVERIFY(dm()->ShiFouYiLianJie());
    QCOMPARE(departments(), before);
    QCOMPARE(backupsInFolder(), files);
}

void TestBeiFen::brokenBackupIsRefusedBeforeAnyoneIsCutOff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut off") << "truncated" << RivaZedIre::T462_ShuJuBeiFenWenJian;
    QTest::newRow("foreign data") << "foreign" << RivaZedIre::T462_ShuJuBeiFenWenJian;
    QTest::newRow("older version") << "version" << RivaZedIre::T464_ShuJuBeiFenWenJian.left(20);
}

void TestBeiFen::brokenBackupIsRefusedBeforeAnyoneIsCutOff()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString path = makeBackup(QStringLiteral("damaged"), QString(), kind == QLatin1String("version") ? 982 : 983);
    QVERIFY(!path.isEmpty());
    QByteArray bytes = bytesOf(path);
    if (kind == QLatin1String("truncated"))
        bytes.truncate(8192 + 200 * 16384);
    else if (kind == QLatin1String("foreign"))
        bytes = bytes.left(8192) + QByteArray(bytes.size() - 8192, '\x5a');
    writeFile(path, bytes);
    const QStringList before = departments();

    TShuJuBeiFenYuHuiFu dialog(Glo_DangQianHuiHua);
    dialog.show();
    selectRow(dialog, QStringLiteral("damaged.qelvbx"));
    int questions = 0;
    JianShi<QInputDialog> input([&questions](QInputDialog* d) {
        ++questions;
        d->reject();
    });
    XiaoXi shown;
    dialog.findChild<QPushButton*>(QStringLiteral("pushButton_HuanYuanBeiFen"))->click();
    QCOMPARE(shown.texts.size(), 1);
    QVERIFY2(clinictest::nth(shown.texts, 0).startsWith(message), qPrintable(clinictest::nth(shown.texts, 0)));
    QCOMPARE(questions, 0);
    QVERIFY(otherAlive());
    QVERIFY(dm()->ShiFouYiLianJie());
    QCOMPARE(departments(), before);
    QCOMPARE(leftovers(), QStringList());
}

void TestBeiFen::nothingIsShutWithoutItsRecord_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("backup") << "backup" << RivaZedIre::T461_ShuJuBeiFenShiBai;
    QTest::newRow("restore") << "restore" << RivaZedIre::T467_RuanJianShuJuHaiYuan;
}

// The record of a shut database is what brings it back online after a crash:
// a settings store that does not take it stops the backup or restore before
// anyone is cut off, and says why.
void TestBeiFen::nothingIsShutWithoutItsRecord()
{
    QFETCH(QString, action);
    QFETCH(QString, message);
    QVERIFY(!makeBackup(QStringLiteral("whole"), QString()).isEmpty());
    const QStringList files = backupsInFolder();
    addDepartment(QStringLiteral("化验室"));
    const QStringList before = departments();

    TShuJuBeiFenYuHuiFu dialog(Glo_DangQianHuiHua);
    dialog.show();
    TIniCfgDataModule::ShiLi()->GuanBi();
    JianShi<QInputDialog> input([](QInputDialog* d) {
        d->setTextValue(d->textEchoMode() == QLineEdit::Password ? QString() : QStringLiteral("ceshi"));
        d->accept();
    });
    XiaoXi shown;
    if (action == QLatin1String("backup")) {
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_KaiShiBeiFen"))->click();
    } else {
        selectRow(dialog, QStringLiteral("whole.qelvbx"));
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_HuanYuanBeiFen"))->click();
    }
    const QString last = shown.texts.value(shown.texts.size() - 1);
    QVERIFY2(last.startsWith(message) && last.contains(QStringLiteral("本机记不下数据库停机的记录"))
                 && last.contains(QStringLiteral("本机的设置文件没有打开")),
             qPrintable(shown.texts.join(QLatin1Char('\n'))));
    QVERIFY(otherAlive());
    QVERIFY(dm()->ShiFouYiLianJie());
    QCOMPARE(departments(), before);
    QCOMPARE(backupsInFolder(), files);
    QCOMPARE(leftovers(), QStringList());
}

void TestBeiFen::backupThenRestore()
{
    addDepartment(QStringLiteral("备份前"));
    TShuJuBeiFenYuHuiFu dialog(Glo_DangQianHuiHua);
    dialog.show();
    QList<QLineEdit::EchoMode> echoes;
    JianShi<QInputDialog> input([&echoes](QInputDialog* d) {
        echoes << d->textEchoMode();
        d->setTextValue(d->textEchoMode() == QLineEdit::Password ? QStringLiteral(" mima ")
                                                                 : QStringLiteral("ceshi"));
        d->accept();
    });
    {
        XiaoXi shown;
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_KaiShiBeiFen"))->click();
        const QString backup = QDir(folder()).filePath(QStringLiteral("ceshi.qelvbx"));
        QCOMPARE(shown.texts, QStringList{RivaZedIre::T460_BenCiBeiFenChengGong.arg(backup)});
    }
    QCOMPARE(echoes, QList<QLineEdit::EchoMode>({QLineEdit::Normal, QLineEdit::Password}));
    // Only the backup is left in the folder; the others were cut off, and the
    // program is connected again.
    QCOMPARE(backupsInFolder(), QStringList{QStringLiteral("ceshi.qelvbx")});
    QVERIFY(!otherAlive());
    QVERIFY(dm()->ShiFouYiLianJie());
    QVERIFY(departments().contains(QStringLiteral("备份前")));

    // Listed newest first, with no password anywhere in the table.
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("0.983"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("是"));
    for (int c = 0; c < table->columnCount(); ++c) {
        for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::UserRole) + 1, int(Qt::ToolTipRole)})
            QVERIFY(!table->item(0, c)->data(role).toString().contains(QStringLiteral("mima")));
    }

    // The data part is a whole database of the moment of the backup.
    const QString backup = QDir(folder()).filePath(QStringLiteral("ceshi.qelvbx"));
    const QByteArray data = bytesOf(backup, 8192);
    const QString copy = m_dir->filePath(QStringLiteral("copy.fdb"));
    writeFile(copy, data);
    QVERIFY(JianChaShuJuKuWenJian(copy, 0, QStringLiteral("12")));
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("check"));
        check.setDatabaseName(copy);
        check.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY2(check.open(), qPrintable(check.lastError().text()));
        QSqlQuery q(check);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = '备份前'")) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        q.finish();
        check.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    // Later work, then the restore: everybody is cut off, the database file
    // becomes the backup's data part and the program ends.
    addDepartment(QStringLiteral("备份后"));
    m_db->disconnect(QStringLiteral("other"));
    QVERIFY(m_db->connect(QStringLiteral("other")).isOpen());
    QVERIFY(otherAlive());
    selectRow(dialog, QStringLiteral("ceshi.qelvbx"));
    XiaoXi shown;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_HuanYuanBeiFen"))->click();
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    QCOMPARE(QApplication::exec(), -1);
    QCOMPARE(shown.texts.size(), 2);
    QVERIFY(clinictest::nth(shown.texts, 0).startsWith(QStringLiteral("还原前其他电脑都强制断开同数据库连接")));
    QCOMPARE(clinictest::nth(shown.texts, 1), RivaZedIre::T466_RuanJianShuJuHaiYuan);
    QVERIFY(!dm()->ShiFouYiLianJie());
    QVERIFY(!otherAlive());
    QVERIFY(bytesOf(m_db->path()) == data);
    QCOMPARE(leftovers(), QStringList());

    // Started again, the program finds the database of the backup.
    QVERIFY(dm()->LianJieShuJuKu(false, m_db->path(), QString(), 0, QStringLiteral("sysdba"), QString(),
                                 TFireBirdDataModule::MoRenLianJieXuanXiang));
    const QStringList after = departments();
    QVERIFY(after.contains(QStringLiteral("备份前")));
    QVERIFY(!after.contains(QStringLiteral("备份后")));
}

void TestBeiFen::windowsFitTheScreen()
{
    // A backup of a long name in the folder, which the list shows.
    QVERIFY(!makeBackup(QStringLiteral("门诊数据每日自动备份_20240305_235959"), QStringLiteral("pw")).isEmpty());
    CLINIC_FIT_CHECK(QStringLiteral("TShuJuBeiFenYuHuiFu"), [] { return new TShuJuBeiFenYuHuiFu(Glo_DangQianHuiHua); });
}

QTEST_MAIN(TestBeiFen)
#include "tst_beifen.moc"
