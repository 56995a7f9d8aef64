#include "support/FirebirdServer.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/TestDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TPanDianMingXi.h"

#include <QDateTime>
#include <QTest>

#include <memory>

using namespace clinictest;

// A failed stock-out is headed as a shortage only where a line is short;
// otherwise by what failed: the database refusing a line, its disk full, the
// connection lost. For the goods-out window's stock-out (named batches), the
// charging desk's (automatic batches), a stock-taking's loss and the dispense
// of a slip charged without stock-out, each headed as its window heads it.
class TestChuKuShiBai : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void headlineSaysWhy_data();
    void headlineSaysWhy();
    void serverThatFailsIsNamed_data();
    void serverThatFailsIsNamed();

private:
    // Item 20001 with batch 9101 of 10; each stock-out takes 2 of it.
    static bool prepare();
    // Runs the stock-out `how`: "issued", or the headline of its refusal.
    QString stockOut(const QString& how) const;
    // The stock-taking's headline for a loss it could not post.
    static QString lossNotPosted(const QString& reason);
    static QString lossShort();

    TDengLuHuiHua m_login;
    std::unique_ptr<ModuleDatabase> m_db;
    std::unique_ptr<TestDatabase> m_serverDb;
    std::unique_ptr<FirebirdServer> m_server;
};

namespace {

const QString cksLineName = QStringLiteral("<阿莫西林> 0.25g*24 批号 P9101");

QString cksRefused()
{
    return QStringLiteral("数据库没有接受这一行的出库,本次出库没有保存,请稍后重试");
}

} // namespace

void TestChuKuShiBai::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
}

void TestChuKuShiBai::cleanup()
{
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    if (m_server) {
        dm()->GuanBiShuJuKu();
        m_server.reset();
        m_serverDb.reset();
        return;
    }
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

bool TestChuKuShiBai::prepare()
{
    return addPatient(501) && addItem(20001, RivaZedIre::KuCunLeiBie_XiYao) && addBatch(9001, 9101, 20001, 10);
}

QString TestChuKuShiBai::lossNotPosted(const QString& reason)
{
    return QStringLiteral("盘点品目 %1 的盘亏未能补出库,本单未存盘\n").arg(cksLineName) + reason;
}

QString TestChuKuShiBai::lossShort()
{
    return RivaZedIre::T485_ShiWuPinKuiBuChu.arg(cksLineName);
}

QString TestChuKuShiBai::stockOut(const QString& how) const
{
    const QDateTime now = QDateTime::currentDateTime();
    TChuKuMingXi line;
    line.MLSN = 20001;
    line.MC = QStringLiteral("阿莫西林");
    line.GG = QStringLiteral("0.25g*24");
    line.DW = QStringLiteral("盒");
    line.SL = 2;
    line.SJ = 12.5;
    line.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
    const QString issued = QStringLiteral("issued");
    if (how == QLatin1String("goods-out")) {
        TChuKuMingXiBiao lines{{9101, line}};
        return dm()->ZhiDingPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, -1, QVariant(),
                                      QVariant(), 7, now, true)
                   ? issued
                   : TFireBirdDataModule::ChuKuShiBaiBiaoTi(lines, RivaZedIre::T332_ChuKuCunPanShiBai);
    }
    if (how == QLatin1String("dispense")) {
        Charge slip;
        slip.patient = 501;
        slip.issue = false;
        slip.lines.append({20001, RivaZedIre::KuCunLeiBie_XiYao, 2, 12.5, 12.5});
        QString error;
        const int sn = charge(m_login, slip, &error);
        if (sn < 1)
            return QStringLiteral("no slip: ") + error;
        QList<TFireBirdDataModule::TFaYaoHang> unscanned;
        return dm()->ShouFeiDanSaoMaFaYao(m_login, sn, unscanned, error) ? issued : error;
    }
    if (how == QLatin1String("charge")) {
        TChuKuMingXiBiao lines{{1, line}};
        return dm()->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, false, true,
                                     501, QStringLiteral("张三"), QStringLiteral("男"), 7, now, true)
                   ? issued
                   : TFireBirdDataModule::ChuKuShiBaiBiaoTi(lines, RivaZedIre::T357_YouXiangMuKuCunBu);
    }
    // A count 2 below the book.
    QList<TPanDianMingXi> sheet;
    if (!dm()->PanDianPiCi(sheet))
        return QStringLiteral("no sheet: ") + TFireBirdDataModule::ShangCiShiBaiYuanYin();
    for (TPanDianMingXi& counted : sheet)
        counted.SL_SHIJI = counted.SL_ZHANGMIAN - 2;
    const int number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
    return dm()->BaoCunPanDian(true, m_login, number, QString(), sheet) ? issued
                                                                        : TFireBirdDataModule::ShangCiShiBaiYuanYin();
}

void TestChuKuShiBai::headlineSaysWhy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("headline"); // how the refusal begins
    QTest::addColumn<bool>("shortage");

    // The item's total below the 2 asked for: a real shortage.
    const QString totalShort = QStringLiteral("UPDATE G_3MMX SET KCSL = 1 WHERE MLSN = 20001");
    // The database refuses the goods-out line, or the item's new total.
    const QString lineRefused =
        QStringLiteral("ALTER TABLE G_KC_C2 ADD CONSTRAINT CK_TEST_REFUSED CHECK (MLSN <> 20001)");
    const QString totalRefused = QStringLiteral("ALTER TABLE G_3MMX ADD CONSTRAINT CK_TEST_REFUSED CHECK (KCSL <> 8)");
    QTest::newRow("goods-out, short") << "goods-out" << totalShort << RivaZedIre::T332_ChuKuCunPanShiBai << true;
    QTest::newRow("goods-out, line refused") << "goods-out" << lineRefused << cksRefused() << false;
    QTest::newRow("goods-out, total refused") << "goods-out" << totalRefused << cksRefused() << false;
    QTest::newRow("charge, short") << "charge" << totalShort << RivaZedIre::T357_YouXiangMuKuCunBu << true;
    QTest::newRow("charge, line refused") << "charge" << lineRefused << cksRefused() << false;
    QTest::newRow("charge, total refused") << "charge" << totalRefused << cksRefused() << false;
    QTest::newRow("dispense, short") << "dispense" << totalShort << RivaZedIre::T332_ChuKuCunPanShiBai << true;
    QTest::newRow("dispense, line refused") << "dispense" << lineRefused << cksRefused() << false;
    QTest::newRow("dispense, total refused") << "dispense" << totalRefused << cksRefused() << false;
    QTest::newRow("stock-taking loss, short") << "stock-taking" << totalShort << lossShort() << true;
    QTest::newRow("stock-taking loss, line refused")
        << "stock-taking" << lineRefused << lossNotPosted(cksRefused()) << false;
    QTest::newRow("stock-taking loss, total refused")
        << "stock-taking" << totalRefused << lossNotPosted(cksRefused()) << false;
}

void TestChuKuShiBai::headlineSaysWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, setup);
    QFETCH(QString, headline);
    QFETCH(bool, shortage);
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(prepare());
    QVERIFY(exec(setup));
    const QStringList before = stockRows();

    const QString said = stockOut(how);
    QVERIFY2(said.startsWith(headline), qPrintable(said));
    if (!shortage)
        QVERIFY2(!said.contains(QStringLiteral("库存不足")) && !said.contains(QStringLiteral("库存少")),
                 qPrintable(said));
    QCOMPARE(stockRows(), before);
    // The total as it belongs, for the invariants.
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 10 WHERE MLSN = 20001")));
}

void TestChuKuShiBai::serverThatFailsIsNamed_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("diskFull"); // else the server is killed once the batches are read
    QTest::addColumn<QString>("headline");
    const QString full = TFireBirdDataModule::CiPanYiManWenBen();
    const QString lost = TFireBirdDataModule::LianJieDuanKaiWenBen();
    QTest::newRow("goods-out, disk full") << "goods-out" << true << full;
    QTest::newRow("goods-out, server killed") << "goods-out" << false << lost;
    QTest::newRow("charge, disk full") << "charge" << true << full;
    QTest::newRow("charge, server killed") << "charge" << false << lost;
    QTest::newRow("dispense, disk full") << "dispense" << true << full;
    QTest::newRow("dispense, server killed") << "dispense" << false << lost;
    QTest::newRow("stock-taking loss, disk full") << "stock-taking" << true << lossNotPosted(full);
    QTest::newRow("stock-taking loss, server killed") << "stock-taking" << false << lost;
}

// On a server of the test's own: the goods-out line's insert meets a full
// disk (a trigger writes an external table on /dev/full, a real "no space
// left on the device"), or the server goes away under the stock-out.
void TestChuKuShiBai::serverThatFailsIsNamed()
{
    QFETCH(QString, how);
    QFETCH(bool, diskFull);
    QFETCH(QString, headline);
    m_serverDb = std::make_unique<TestDatabase>();
    QVERIFY(m_serverDb->isValid());
    m_server = std::make_unique<FirebirdServer>(QStringLiteral("ExternalFileAccess = Restrict /dev\n"));
    QVERIFY2(m_server->isValid() && m_server->start(), qPrintable(m_server->error()));
    QString error;
    QVERIFY2(clinictest::connectToServer(*m_server, m_serverDb->path(), &error),
             qPrintable(error));
    QVERIFY(prepare());
    if (diskFull) {
        QVERIFY(exec(QStringLiteral("CREATE TABLE T_TEST_FULL EXTERNAL FILE '/dev/full' (A CHAR(100))")));
        QVERIFY(exec(QStringLiteral("CREATE TRIGGER TR_TEST_FULL FOR G_KC_C2 AFTER INSERT AS DECLARE I INTEGER = 0; "
                                    "BEGIN WHILE (I < 200) DO BEGIN INSERT INTO T_TEST_FULL VALUES ('x'); I = I + 1; "
                                    "END END")));
    } else {
        FirebirdServer* server = m_server.get();
        TFireBirdDataModule::SheZhiCeShiGouZi([server](TFireBirdDataModule::CeShiDian point) {
            if (point == TFireBirdDataModule::CeShiDian::PiCiYiDu && server->isRunning())
                server->stop(true);
        });
    }
    const QStringList before = diskFull ? stockRows() : QStringList();

    const QString said = stockOut(how);
    QVERIFY2(said.startsWith(headline), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("库存不足")) && !said.contains(QStringLiteral("库存少")), qPrintable(said));
    if (diskFull)
        QCOMPARE(stockRows(), before);
}

QTEST_MAIN(TestChuKuShiBai)
#include "tst_chukushibai.moc"
