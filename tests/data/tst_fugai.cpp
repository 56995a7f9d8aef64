#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "T3MLPinMuXinXi.h"
#include "TBingRenDangAn.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TTiaoJiaMingXi.h"

#include <QTest>
#include <QThread>

#include <memory>

using namespace clinictest;

namespace {

// Who saves a patient's archive that a window read: the registration desk,
// the visit window, or the plain archive write.
enum class BingRenXieRu { DengJi, MenZhen, JiChuXinXi };

} // namespace

Q_DECLARE_METATYPE(BingRenXieRu)

// A window reads a row, another workstation changes it and commits, then the
// window saves what it read: the save fails with the data-changed text and
// the other workstation's change stays. Read again, the save goes through.
// The other workstation is a data module on a connection of its own.
class TestFuGai : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueItem_data();
    void catalogueItem();
    void catalogueItemHeldByAnotherDesk();
    void patientArchive_data();
    void patientArchive();
    void membership_data();
    void membership();
    void sealedAfterPickIsNotRegistered_data();
    void sealedAfterPickIsNotRegistered();

private:
    // The catalogue window's item 20001 as its list read it.
    static T3MLPinMuXinXi itemAsRead()
    {
        const QSqlRecord row = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_3MMX WHERE MLSN = 20001"));
        T3MLPinMuXinXi item;
        item.MLSN = 20001;
        item.LB_3MDLB = row.value(QStringLiteral("LB_3MDLB")).toString();
        item.MC = row.value(QStringLiteral("MC")).toString();
        item.DW = row.value(QStringLiteral("DW")).toString();
        item.DJ_SJ = row.value(QStringLiteral("DJ_SJ")).toDouble();
        item.DJ_JJ = row.value(QStringLiteral("DJ_JJ")).toDouble();
        item.R_LASTMODIFYTIME = row.value(QStringLiteral("R_LASTMODIFYTIME"));
        return item;
    }
    static QStringList item() { return rowsOf(QStringLiteral("SELECT MC, DJ_SJ FROM G_3MMX WHERE MLSN = 20001")); }
    static QStringList patient()
    {
        return rowsOf(QStringLiteral("SELECT AAC003, LXDH, ALLERGYDRUG, ISLOCKED FROM G_JCXXB WHERE AAC001 = 501"));
    }
    static QString reason() { return TFireBirdDataModule::CaoZuoYuanYuanYin(); }
    // The archive of patient 501 as a window saves it back, with one change.
    static bool savePatient(BingRenXieRu how, const TBingRenDangAn& read, const QString& phone, int* slip = nullptr);

    std::unique_ptr<ModuleDatabase> m_db;
    std::unique_ptr<Desk> m_other;
    TDengLuHuiHua m_login;
};

void TestFuGai::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 1;
}

void TestFuGai::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao, QStringLiteral("阿莫西林"), QStringLiteral("盒"), 12.5));
    QVERIFY(addItem(77, RivaZedIre::XiangMuLeiBie_GuaHao, QStringLiteral("普通号"), QStringLiteral("次"), 5.0));
    QVERIFY(addPatient(501));
    QVERIFY(exec(QStringLiteral("UPDATE G_JCXXB SET CSRQ = '1980-05-01 00:00:00' WHERE AAC001 = 501")));
    m_other = std::make_unique<Desk>(m_db->path());
    QVERIFY(m_other->isConnected());
}

void TestFuGai::cleanup()
{
    m_other.reset();
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestFuGai::catalogueItem_data()
{
    QTest::addColumn<bool>("priceChangeDocument");
    QTest::newRow("price-change document") << true;
    QTest::newRow("another desk's catalogue window") << false;
}

void TestFuGai::catalogueItem()
{
    QFETCH(bool, priceChangeDocument);
    T3MLPinMuXinXi mine = itemAsRead();
    bool otherSaved = false;
    m_other->run([&](TFireBirdDataModule* other) {
        if (priceChangeDocument) {
            TTiaoJiaMingXi line;
            line.MINGXIJILUSN = 1;
            line.MLSN = 20001;
            line.DJ1 = 12.5;
            line.DJ2 = 15.0;
            otherSaved = other->BaoCunTiaoJiaDan(true, m_login, 9001, QString(), {line});
        } else {
            T3MLPinMuXinXi theirs = mine;
            theirs.DJ_SJ = 15.0;
            otherSaved = other->BaoCun3MLPinMu(m_login, theirs);
        }
    });
    QVERIFY(otherSaved);

    // This window renames the item it read at 12.50: the 15.00 stays.
    mine.MC = QStringLiteral("阿莫西林胶囊");
    QVERIFY(!dm()->BaoCun3MLPinMu(m_login, mine));
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(item(), QStringList{QStringLiteral("阿莫西林|15")});

    // Read again it goes, and the stamp it hands back is the row's, so the
    // panel that stays open on the item can save once more.
    T3MLPinMuXinXi again = itemAsRead();
    again.MC = QStringLiteral("阿莫西林胶囊");
    QVariant left;
    QVERIFY2(dm()->BaoCun3MLPinMu(m_login, again, &left), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(item(), QStringList{QStringLiteral("阿莫西林胶囊|15")});
    QCOMPARE(left, itemAsRead().R_LASTMODIFYTIME);
    again.R_LASTMODIFYTIME = left;
    again.DW = QStringLiteral("板");
    QVERIFY(dm()->BaoCun3MLPinMu(m_login, again));
}

void TestFuGai::catalogueItemHeldByAnotherDesk()
{
    // The other desk's price change is still uncommitted when this window
    // saves: the save waits for it, then fails as changed meanwhile.
    const T3MLPinMuXinXi mine = itemAsRead();
    bool begun = false;
    m_other->run([&](TFireBirdDataModule* other) {
        TTiaoJiaMingXi line;
        line.MINGXIJILUSN = 1;
        line.MLSN = 20001;
        line.DJ1 = 12.5;
        line.DJ2 = 15.0;
        begun = other->KaiShiShiWu() && other->BaoCunTiaoJiaDan(false, m_login, 9001, QString(), {line});
    });
    QVERIFY(begun);
    bool committed = false;
    m_other->start([&](TFireBirdDataModule* other) {
        QThread::msleep(800);
        committed = other->TiJiaoShiWu();
    });
    const bool saved = dm()->BaoCun3MLPinMu(m_login, mine);
    m_other->finish();
    QVERIFY(committed);
    QVERIFY(!saved);
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(item(), QStringList{QStringLiteral("阿莫西林|15")});
}

bool TestFuGai::savePatient(BingRenXieRu how, const TBingRenDangAn& read, const QString& phone, int* slip)
{
    TDengJiBaoCunJiLu save;
    save.BingRen = read;
    save.BingRen.LXDH = phone;
    TDengLuHuiHua login;
    login.USERSN = 1;
    login.DEPTSN = 1;
    switch (how) {
    case BingRenXieRu::DengJi:
        save.GuaHao = true;
        save.GuaHaoDan.YUYUESHIJIAN = QDate::currentDate();
        save.GuaHaoDan.SHOUFEIXIANGMU_3MLSN = 77;
        save.GuaHaoDan.JIUZHENYOUXIANJIBIE = QStringLiteral("B");
        save.GuaHaoDan.JIUZHENSHIJIANDUAN = QStringLiteral("全天");
        return dm()->BaoCunDengJi(login, save, slip) > 0;
    case BingRenXieRu::MenZhen:
        return dm()->BaoCunBingRenDangAn(login, save);
    case BingRenXieRu::JiChuXinXi:
        return dm()->XiuGaiBingRenJiChuXinXi(save.BingRen, login);
    }
    return false;
}

void TestFuGai::patientArchive_data()
{
    QTest::addColumn<BingRenXieRu>("how");
    QTest::newRow("registration desk") << BingRenXieRu::DengJi;
    QTest::newRow("visit window") << BingRenXieRu::MenZhen;
    QTest::newRow("archive write") << BingRenXieRu::JiChuXinXi;
}

void TestFuGai::patientArchive()
{
    QFETCH(BingRenXieRu, how);
    const TBingRenDangAn mine = dm()->DuQuBingRenDangAn(501);
    QVERIFY(mine.R_LASTMODIFYTIME.isValid());
    // Another desk records an allergy in the same archive.
    bool otherSaved = false;
    m_other->run([&](TFireBirdDataModule* other) {
        TBingRenDangAn theirs = other->DuQuBingRenDangAn(501);
        theirs.AllergyDrug = QStringLiteral("青霉素");
        otherSaved = other->XiuGaiBingRenJiChuXinXi(theirs, m_login);
    });
    QVERIFY(otherSaved);

    int slip = 0;
    QVERIFY(!savePatient(how, mine, QStringLiteral("13900000000"), &slip));
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(patient(), QStringList{QStringLiteral("张三|NULL|青霉素|false")});
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 0);

    // Read again: saved, the allergy kept.
    QVERIFY2(savePatient(how, dm()->DuQuBingRenDangAn(501), QStringLiteral("13900000000")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(patient(), QStringList{QStringLiteral("张三|13900000000|青霉素|false")});
}

void TestFuGai::membership_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("member window changes the type") << "members";
    QTest::newRow("member window restarts an ended membership") << "restart";
    QTest::newRow("registration desk changes the type") << "desk change";
    QTest::newRow("registration desk stops it") << "desk stop";
}

void TestFuGai::membership()
{
    QFETCH(QString, window);
    QVERIFY(addMember(501, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    const bool restart = window == QLatin1String("restart");
    if (restart)
        QVERIFY(exec(QStringLiteral("UPDATE G_JCXXB_A3 SET HUIYUANZHUANGTAI = FALSE WHERE AAC001 = 501")));
    const QString read = QStringLiteral("1");
    // Another desk changes the membership to type 3 meanwhile.
    bool otherSaved = false;
    m_other->run([&](TFireBirdDataModule* other) {
        otherSaved = other->XiuGaiHuiYuanXinXi(&m_login, 501, QStringLiteral("3"), QVariant());
    });
    QVERIFY(otherSaved);
    const QStringList theirs =
        rowsOf(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO FROM G_JCXXB_A3 WHERE AAC001 = 501"));

    auto save = [&](const QString& readType) {
        if (window == QLatin1String("members"))
            return dm()->XiuGaiHuiYuanXinXi(&m_login, 501, QStringLiteral("2"), QVariant(), readType, true);
        if (restart)
            return dm()->KaiQiHuiYuan(&m_login, 501, readType, QString(), readType);
        TDengJiBaoCunJiLu desk;
        desk.BingRen = dm()->DuQuBingRenDangAn(501);
        desk.HuiYuanCaoZuo = window == QLatin1String("desk stop") ? TDengJiBaoCunJiLu::HuiYuan::TingZhi
                                                                   : TDengJiBaoCunJiLu::HuiYuan::GengHuan;
        desk.HuiYuanLeiXingHao = QStringLiteral("2");
        desk.HuiYuanDuQuLeiXingHao = readType;
        return dm()->BaoCunDengJi(m_login, desk) > 0;
    };
    QVERIFY(!save(read));
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rowsOf(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO FROM G_JCXXB_A3 WHERE AAC001 = 501")),
             theirs);
    // Read again (type 3): it goes.
    QVERIFY2(save(QStringLiteral("3")), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(rowsOf(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO FROM G_JCXXB_A3 WHERE AAC001 = 501"))
            != theirs);
}

void TestFuGai::sealedAfterPickIsNotRegistered_data()
{
    QTest::addColumn<bool>("withStamp");
    QTest::newRow("as picked") << true;
    QTest::newRow("without the read stamp") << false;
}

void TestFuGai::sealedAfterPickIsNotRegistered()
{
    QFETCH(bool, withStamp);
    TBingRenDangAn picked = dm()->DuQuBingRenDangAn(501);
    if (!withStamp)
        picked.R_LASTMODIFYTIME = QVariant();
    // Sealed at the archive desk after the registration desk picked it.
    bool sealed = false;
    m_other->run([&](TFireBirdDataModule* other) { sealed = other->FengCunBingRenDangAn(501, true, m_login); });
    QVERIFY(sealed);
    const QStringList before = patient();

    int slip = 0;
    QVERIFY(!savePatient(BingRenXieRu::DengJi, picked, QStringLiteral("13900000000"), &slip));
    QVERIFY2(reason().contains(QStringLiteral("已经封存")), qPrintable(reason()));
    QCOMPARE(slip, -1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GUAHAO_A1")).toInt(), 0);
    QCOMPARE(patient(), before);
}

QTEST_MAIN(TestFuGai)
#include "tst_fugai.moc"
