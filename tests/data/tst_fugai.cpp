#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "T3MLPinMuXinXi.h"
#include "TBingRenDangAn.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenRiZhiMuBan.h"
#include "TTiaoJiaMingXi.h"

#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using namespace clinictest;

namespace {

// Who saves a patient's archive that a window read: the registration desk,
// the visit window, or the plain archive write.
enum class BingRenXieRu { DengJi, MenZhen, JiChuXinXi };

// An edit form that writes back a row it read: what it reads as the row's
// stamp, its save of a value with the stamp it holds, and what the row holds.
struct BianJiBiaoDan {
    std::function<QVariant()> duQu;
    // A save that went through leaves in the stamp what the window holds
    // then, where the save hands it back; other windows read their list again.
    std::function<bool(TFireBirdDataModule*, QVariant&, const QString&)> baoCun;
    bool jiaoHui = false;
    std::function<QString()> neiRong;
    // Another workstation's save where the form's own cannot run on its
    // thread (it also writes this workstation's local settings).
    std::function<bool(TFireBirdDataModule*, const QString&)> qiTaBaoCun;
};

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
    void editForm_data();
    void editForm();
    void recipeLinesKeepTheHeadStamp_data();
    void recipeLinesKeepTheHeadStamp();
    void writesStampTheRow_data();
    void writesStampTheRow();
    void builtInBarcodeIsKept_data();
    void builtInBarcodeIsKept();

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

    // The edit form of a case, with its row made.
    BianJiBiaoDan biaoDan(const QString& form);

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

BianJiBiaoDan TestFuGai::biaoDan(const QString& form)
{
    TDengLuHuiHua* const login = &m_login;
    // The row's stamp as a window reads it. The row is dated back first: a
    // stamp counts to the millisecond, and another desk's save must not land
    // in the very millisecond the row was made in.
    auto stampOf = [](const QString& sql) {
        const QString rest = sql.mid(QStringLiteral("SELECT R_LASTMODIFYTIME FROM ").size());
        const QString table = rest.section(QLatin1Char(' '), 0, 0);
        if (!exec(QStringLiteral("UPDATE %1 SET R_LASTMODIFYTIME = TIMESTAMP '2020-01-01 00:00:00'%2")
                      .arg(table, rest.mid(table.size()))))
            QTest::qFail("the row could not be dated back", __FILE__, __LINE__);
        return [sql] { return scalar(sql); };
    };
    auto textOf = [](const QString& sql) { return [sql] { return scalar(sql).toString().trimmed(); }; };
    BianJiBiaoDan f;
    if (form == QLatin1String("operator") || form == QLatin1String("own password")) {
        // The operators window writes the phone (with the rest); the password
        // window reads the row with the stored password and writes that.
        const bool password = form == QLatin1String("own password");
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AE01_A1 WHERE USERSN = 1"));
        f.baoCun = [password](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            const QVariant no;
            return dm->XiuGaiCaoZuoYuan(1, no, no, password ? QVariant(value) : no, no, password ? no : QVariant(value),
                                        no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, no, false,
                                        read);
        };
        f.neiRong = textOf(password ? QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 WHERE USERSN = 1")
                                    : QStringLiteral("SELECT TELNO FROM G_AE01_A1 WHERE USERSN = 1"));
    } else if (form == QLatin1String("department")) {
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AE02_A1 WHERE DEPTSN = 1"));
        f.baoCun = [](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            return dm->XiuGaiKeShi(1, value, QVariant(), QVariant(), QVariant(), read);
        };
        f.neiRong = textOf(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 1"));
    } else if (form == QLatin1String("member type")) {
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '1'"));
        f.baoCun = [](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            return dm->XiuGaiHuiYuanLeiXing(QStringLiteral("1"), QVariant(), value, QVariant(), read);
        };
        f.neiRong = textOf(
            QStringLiteral("SELECT HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '1'"));
    } else if (form == QLatin1String("print template settings") || form == QLatin1String("print template design")) {
        const int sn = dm()->DaoRuDaYinMuBan(login, QStringLiteral("处方"), QStringLiteral("处方笺"), QString(),
                                             QByteArrayLiteral("<a/>"), false, false);
        const QString row = QStringLiteral(" FROM G_AC02 WHERE LIUSHUISN = %1").arg(sn);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
        if (form == QLatin1String("print template settings")) {
            f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
                return dm->XiuGaiDaYinMuBan(login, sn, value, QStringLiteral("处方笺"), QString(), false, false, false,
                                            read);
            };
            f.neiRong = textOf(QStringLiteral("SELECT MUBANMINGCHENG") + row);
        } else {
            f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
                return dm->BaoCunDaYinMuBanNeiRong(login, sn, value.toUtf8(), read, &read);
            };
            f.jiaoHui = true;
            f.neiRong = [row] {
                return QString::fromUtf8(scalar(QStringLiteral("SELECT MUBANNEIRONG") + row).toByteArray());
            };
        }
    } else if (form == QLatin1String("system rules")) {
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AC01"));
        f.baoCun = [](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            TXiTongCanShu rules;
            if (!dm->DuXieXiTongCanShu(true, &rules))
                return false;
            rules.R_LASTMODIFYTIME = read;
            rules.JIGOUDIZHI = value;
            const bool saved = dm->DuXieXiTongCanShu(false, &rules);
            read = rules.R_LASTMODIFYTIME;
            return saved;
        };
        f.jiaoHui = true;
        f.qiTaBaoCun = [](TFireBirdDataModule* dm, const QString& value) {
            return dm->XieRu(true, [&] {
                dm->ZhiXingBangDing(QStringLiteral("UPDATE G_AC01 SET R_LASTMODIFYTIME = FUN_NOW(), JIGOUDIZHI = :V"),
                                    {{QStringLiteral(":V"), value}}, 1, QStringLiteral("update G_AC01 error"));
            });
        };
        f.neiRong = textOf(QStringLiteral("SELECT JIGOUDIZHI FROM G_AC01"));
    } else if (form == QLatin1String("visit-log template")) {
        TMenZhenRiZhiMuBan muBan;
        muBan.LIUSHUISN = 700;
        muBan.USERSN = login->USERSN;
        muBan.MINGCHENG = QStringLiteral("感冒");
        dm()->ChuangJianMenZhenRiZhiMuBan(*login, muBan);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 700"));
        f.baoCun = [muBan, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            TMenZhenRiZhiMuBan mine = muBan;
            mine.ZHUSHU = value;
            mine.R_LASTMODIFYTIME = read;
            return dm->XiuGaiMenZhenRiZhiMuBan(*login, mine);
        };
        f.neiRong = textOf(QStringLiteral("SELECT ZHUSHU FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 700"));
    } else if (form == QLatin1String("phrase preset")) {
        dm()->BaoCunBingLiYuShe(*login, true, 701, QStringLiteral("主诉"), QString(), QString(), QString(),
                                QStringLiteral("咳嗽"), false);
        // A preset keeps its stamp: what the window read is the values written.
        f.duQu = [] {
            const QSqlRecord row = dm()->ChaXunDanTiaoJiLu(QStringLiteral(
                "SELECT GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, NEIRONG FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = 701"));
            QVariantMap read;
            for (int i = 0; i < row.count(); ++i)
                read.insert(row.fieldName(i), row.value(i));
            return QVariant(read);
        };
        f.baoCun = [login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            return dm->BaoCunBingLiYuShe(*login, false, 701, QStringLiteral("主诉"), QString(), QString(), QString(),
                                         value, false, read.toMap());
        };
        f.neiRong = textOf(QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = 701"));
    } else if (form == QLatin1String("recipe")) {
        const int sn = dm()->ChuangJianYanFang(*login, QString(), QString(), QString(), QStringLiteral("桂枝汤"), QString());
        const QString row = QStringLiteral(" FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1").arg(sn);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
        f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            const QVariant no;
            return dm->XiuGaiYanFang(*login, sn, value, no, no, no, no, no, no, no, no, no, read);
        };
        f.neiRong = textOf(QStringLiteral("SELECT MINGCHENG") + row);
    } else if (form == QLatin1String("favourite")) {
        const int sn = dm()->ShouCangZhengDanYiZhu(*login, 555, QStringLiteral("方"), QString(), QString(), QString(),
                                                   QString());
        const QString row = QStringLiteral(" FROM G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = %1").arg(sn);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
        f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            const QVariant no;
            return dm->XiuGaiZhengDanYiZhu(*login, sn, value, no, no, no, no, no, read);
        };
        f.neiRong = textOf(QStringLiteral("SELECT MINGCHENG") + row);
    } else if (form == QLatin1String("special price")) {
        // What the window reads is the item's special price; each save registers a new one.
        dm()->DengJiTeJia(*login, 800, 20001, QDateTime::currentDateTime(), QDateTime::currentDateTime().addDays(9),
                          12.5, 10, QString());
        f.duQu = [] {
            return QVariant(scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_3MMX_A4B1 WHERE MLSN = 20001")).toInt());
        };
        f.baoCun = [login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            static int next = 900;
            return dm->DengJiTeJia(*login, ++next, 20001, QDateTime::currentDateTime(),
                                   QDateTime::currentDateTime().addDays(9), 12.5, value.toDouble(), QString(), read);
        };
        f.neiRong = [] {
            return rowsOf(QStringLiteral("SELECT TEJIA FROM G_3MMX_A4B1 WHERE MLSN = 20001")).join(QLatin1Char(','));
        };
    } else if (form == QLatin1String("catalogue category")) {
        const int sn = dm()->ZengJia3MLLeiBie(*login, QStringLiteral("抗生素"), false);
        const QString row = QStringLiteral(" FROM G_3MLB WHERE LBSN = %1").arg(sn);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
        f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            return dm->XiuGai3MLLeiBie(*login, sn, value, false, read);
        };
        f.neiRong = textOf(QStringLiteral("SELECT LBMC") + row);
    } else if (form == QLatin1String("attachment summary")) {
        const int sn = dm()->ZengJiaFuJian(*login, 501, QByteArrayLiteral("x"), QStringLiteral("病人"),
                                           QStringLiteral("a.txt"), QStringLiteral("化验单"));
        const QString row = QStringLiteral(" FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(sn);
        f.duQu = stampOf(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
        f.baoCun = [sn, login](TFireBirdDataModule* dm, QVariant& read, const QString& value) {
            return dm->XiuGaiFuJianZhaiYao(*login, sn, value, read);
        };
        f.neiRong = textOf(QStringLiteral("SELECT ZHAIYAO") + row);
    }
    return f;
}

void TestFuGai::editForm_data()
{
    QTest::addColumn<QString>("form");
    for (const char* form : {"operator", "own password", "department", "member type", "print template settings",
                             "print template design", "system rules", "visit-log template", "phrase preset", "recipe",
                             "favourite", "special price", "catalogue category", "attachment summary"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

void TestFuGai::editForm()
{
    QFETCH(QString, form);
    const BianJiBiaoDan f = biaoDan(form);
    QVERIFY2(f.baoCun, "no such form");
    const QVariant mine = f.duQu();
    QVERIFY(mine.isValid());
    const bool price = form == QLatin1String("special price");
    const QString theirs = price ? QStringLiteral("15") : QStringLiteral("其他工作站");
    const QString own = price ? QStringLiteral("11") : QStringLiteral("本工作站");
    const QString ownAgain = price ? QStringLiteral("9") : QStringLiteral("本工作站再改");
    // Another desk saves the same row, as read, meanwhile.
    bool otherSaved = false;
    m_other->run([&](TFireBirdDataModule* other) {
        QVariant read = mine;
        otherSaved = f.qiTaBaoCun ? f.qiTaBaoCun(other, theirs) : f.baoCun(other, read, theirs);
    });
    QVERIFY2(otherSaved, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const QString kept = f.neiRong();

    QVariant held = mine;
    QVERIFY(!f.baoCun(dm(), held, own));
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(f.neiRong(), kept);

    // Read again, unchanged since: it goes.
    held = f.duQu();
    QVERIFY2(f.baoCun(dm(), held, own), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const QString first = f.neiRong();
    QVERIFY(first != kept);

    // The window's next save, with the stamp it holds after its own save,
    // is not taken for another desk's change.
    if (!f.jiaoHui)
        held = f.duQu();
    QVERIFY2(f.baoCun(dm(), held, ownAgain), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(f.neiRong() != first);
}

void TestFuGai::recipeLinesKeepTheHeadStamp_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("headChangedElsewhere");
    QTest::newRow("line added") << false << false;
    QTest::newRow("line removed") << true << false;
    QTest::newRow("line added after another desk renamed the recipe") << false << true;
    QTest::newRow("line removed after another desk renamed the recipe") << true << true;
}

void TestFuGai::recipeLinesKeepTheHeadStamp()
{
    // The recipe window changes a recipe's lines and then saves its head,
    // without reading its list again in between.
    QFETCH(bool, remove);
    QFETCH(bool, headChangedElsewhere);
    QVERIFY(addItem(11, RivaZedIre::KuCunLeiBie_CaoYao, QStringLiteral("甘草"), QStringLiteral("克"), 0.1));
    const int sn = dm()->ChuangJianYanFang(m_login, QString(), QString(), QString(), QStringLiteral("桂枝汤"), QString());
    QVERIFY(sn > 0);
    QVERIFY(dm()->YanFangJiaYaoPin(m_login, sn, 11, 6, QString()));
    const QString row = QStringLiteral(" FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1").arg(sn);
    // Dated back, so that no write below lands in the millisecond it was listed with.
    QVERIFY(exec(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET R_LASTMODIFYTIME = TIMESTAMP '2020-01-01 00:00:00'"
                                " WHERE LIUSHUISN = %1")
                     .arg(sn)));
    const QVariant listed = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
    if (headChangedElsewhere) {
        bool renamed = false;
        m_other->run([&](TFireBirdDataModule* other) {
            const QVariant no;
            renamed = other->XiuGaiYanFang(m_login, sn, QStringLiteral("其他工作站"), no, no, no, no, no, no, no, no,
                                           no, listed);
        });
        QVERIFY(renamed);
    }
    QVariant held;
    const int line = scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = %1")
                                .arg(sn))
                         .toInt();
    QVERIFY2(remove ? dm()->YanFangShanYaoPin(m_login, sn, line, listed, &held)
                    : dm()->YanFangJiaYaoPin(m_login, sn, 11, 9, QString(), listed, &held),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const QVariant stored = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME") + row);
    QVERIFY(stored != listed);
    // Handed back: the head's new stamp when the head was as the window held
    // it, else the stamp held before, which the head's save is refused with.
    QCOMPARE(held, headChangedElsewhere ? listed : stored);
    const QVariant no;
    const bool saved = dm()->XiuGaiYanFang(m_login, sn, QStringLiteral("本工作站"), no, no, no, no, no, no, no, no, no,
                                           held);
    QCOMPARE(saved, !headChangedElsewhere);
    QCOMPARE(scalar(QStringLiteral("SELECT MINGCHENG") + row).toString().trimmed(),
             headChangedElsewhere ? QStringLiteral("其他工作站") : QStringLiteral("本工作站"));
    if (headChangedElsewhere)
        QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
}

void TestFuGai::writesStampTheRow_data()
{
    QTest::addColumn<QString>("write");
    QTest::newRow("item search codes regenerated") << "item codes";
    QTest::newRow("patient search codes regenerated") << "patient codes";
    QTest::newRow("patient joins a family") << "family";
}

void TestFuGai::writesStampTheRow()
{
    QFETCH(QString, write);
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET JSM = 'X' WHERE MLSN = 20001")));
    QVERIFY(exec(QStringLiteral("UPDATE G_JCXXB SET JSM = 'X' WHERE AAC001 = 501")));
    T3MLPinMuXinXi item = itemAsRead();
    const TBingRenDangAn patientRead = dm()->DuQuBingRenDangAn(501);
    bool done = true;
    m_other->run([&](TFireBirdDataModule* other) {
        if (write == QLatin1String("item codes"))
            other->ShengChengPinYinJianSuoMa(&m_login, false, true, true);
        else if (write == QLatin1String("patient codes"))
            other->ShengChengPinYinJianSuoMa(&m_login, true, false, true);
        else
            done = other->GengXinJiaTingChengYuan(m_login, true, other->ChuangJianJiaTingDangAn(QStringLiteral("F1")), 501);
    });
    QVERIFY(done);
    const QString written = write == QLatin1String("item codes")
                                ? scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 20001")).toString()
                                : write == QLatin1String("patient codes")
                                      ? scalar(QStringLiteral("SELECT JSM FROM G_JCXXB WHERE AAC001 = 501")).toString()
                                      : scalar(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = 501")).toString();
    QVERIFY(written.trimmed() != QLatin1String("X") && written != QLatin1String("-1"));

    // A save of the row as read before would undo it: refused.
    if (write == QLatin1String("item codes")) {
        item.JSM = QStringLiteral("X");
        QVERIFY(!dm()->BaoCun3MLPinMu(m_login, item));
        QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 20001")).toString(), written);
    } else {
        QVERIFY(!savePatient(BingRenXieRu::JiChuXinXi, patientRead, QStringLiteral("13900000000")));
        QCOMPARE(patient(), QStringList{QStringLiteral("张三|NULL|NULL|false")});
    }
    QCOMPARE(reason(), TFireBirdDataModule::BingFaChongTuWenBen());
}

void TestFuGai::builtInBarcodeIsKept_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("save") << false;
    QTest::newRow("delete") << true;
}

void TestFuGai::builtInBarcodeIsKept()
{
    QFETCH(bool, remove);
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (20001, '690001', 1)")));
    // Another desk's catalogue marks the item built in meanwhile.
    m_other->run([](TFireBirdDataModule* other) {
        other->XieRu(true, [&] {
            other->ZhiXingBangDing(QStringLiteral("UPDATE G_3MMX SET SHIFOUXITONGGUANLI = TRUE WHERE MLSN = 20001"), {},
                                   1, QStringLiteral("update G_3MMX error"));
        });
    });
    const bool saved = remove ? dm()->ShanChu3MLTiaoXingMa(m_login, 20001)
                              : dm()->BaoCun3MLTiaoXingMa(m_login, 20001, 2, QStringLiteral("690002"));
    QVERIFY(!saved);
    QCOMPARE(reason(), RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(QStringLiteral("阿莫西林")));
    QCOMPARE(rowsOf(QStringLiteral("SELECT TIAOXINGMA, SHULIANG FROM G_3MMX_A2 WHERE MLSN = 20001")),
             QStringList{QStringLiteral("690001|1")});
}

QTEST_MAIN(TestFuGai)
#include "tst_fugai.moc"
