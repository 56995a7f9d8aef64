#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

#include <QTest>

// Rows that only their writer may void or change: the data module refuses
// another operator inside its write, with the text the window shows, and
// changes nothing; the writer goes through.
class TestXieZhe : public QObject
{
    Q_OBJECT

public:
    enum CaoZuo { JiaoNaZuoFei, KouKuanZuoFei, FuJianZhaiYao, YiZhuDaiBan, RiZhiDaiBan };
    Q_ENUM(CaoZuo)

private slots:
    void initTestCase();
    void onlyItsWriter_data();
    void onlyItsWriter();
    void hostileTextsAreBound_data();
    void hostileTextsAreBound();
};

namespace {

constexpr int xzXieZhe = 7;
constexpr int xzTaRen = 8;
const QString xzXieZheMing = QStringLiteral("王医生");

void xzCaoZuoYuan(TDengLuHuiHua& login, int userSN)
{
    login.USERSN = userSN;
    login.DEPTSN = 1;
}

// Writes the row of the operation by the writer; its number, or -1.
int xzXieRu(TestXieZhe::CaoZuo op)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    TDengLuHuiHua writer;
    xzCaoZuoYuan(writer, xzXieZhe);
    switch (op) {
    case TestXieZhe::JiaoNaZuoFei:
        if (!dm->GeRenKaiHu(501, xzXieZhe)
            || !dm->YuFuFeiJiaoNa(501, xzXieZhe, 50.0, QStringLiteral("现金"), QString()))
            return -1;
        return clinictest::scalar(QStringLiteral("SELECT MAX(MINGXIJILUHAO) FROM G_AE22_A2")).toInt();
    case TestXieZhe::KouKuanZuoFei:
        if (!clinictest::openAccount(501, QStringLiteral("100.00")))
            return -1;
        return dm->YuFuFeiKouKuan(true, 501, xzXieZhe, 30.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(),
                                  false);
    case TestXieZhe::FuJianZhaiYao:
        return dm->ZengJiaFuJian(writer, 501, QByteArray("png"), QStringLiteral("未关联"), QStringLiteral("a.png"),
                                 QStringLiteral("旧摘要"));
    case TestXieZhe::YiZhuDaiBan:
        return clinictest::addOrder(6001, 501, {}, xzXieZhe) ? 6001 : -1;
    case TestXieZhe::RiZhiDaiBan:
        return clinictest::exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, BINGRENSN, "
                                               "SHIFOUDAIBAN) VALUES (1000, 7, 501, FALSE)"))
                   ? 1000
                   : -1;
    }
    return -1;
}

bool xzZhiXing(TestXieZhe::CaoZuo op, const TDengLuHuiHua& login, int sn)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    switch (op) {
    case TestXieZhe::JiaoNaZuoFei:
        return dm->ZuoFeiYuFuFeiJiaoNa(501, login.USERSN, sn);
    case TestXieZhe::KouKuanZuoFei:
        return dm->ZuoFeiYuFuFeiKouKuan(true, login, sn, false);
    case TestXieZhe::FuJianZhaiYao:
        return dm->XiuGaiFuJianZhaiYao(login, sn, QStringLiteral("新摘要"));
    case TestXieZhe::YiZhuDaiBan:
        return dm->TuiSongYiZhuDaiBan(login, sn, QStringLiteral("摘要")) == 1;
    case TestXieZhe::RiZhiDaiBan:
        return dm->TuiSongMenZhenRiZhiDaiBan(login, sn, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi,
                                             QStringLiteral("摘要"))
               == 1;
    }
    return false;
}

// What the operation may change, as one text.
QString xzZhuangTai()
{
    QStringList out;
    for (const char* sql :
         {"SELECT LIST(MINGXIJILUHAO || ':' || ZUOFEIBIAOZHI, ',') FROM G_AE22_A2",
          "SELECT LIST(MINGXIJILUHAO || ':' || ZUOFEIBIAOZHI, ',') FROM G_AE22_A3",
          "SELECT LIST(XJ_K1 || '/' || XJ_K2, ',') FROM G_AE22_A1", "SELECT LIST(ZHAIYAO, ',') FROM G_FJ_A1",
          "SELECT LIST(YIZHUZHESN || ':' || SHIFOUDAIBAN || ':' || COALESCE(YONGYAOYIZHU, ''), ',') FROM G_YIZHU_A1",
          "SELECT LIST(SHIFOUDAIBAN, ',') FROM G_MR_A1", "SELECT COUNT(*) FROM G_DAIBAN_A1"})
        out << clinictest::scalar(QLatin1String(sql)).toString();
    return out.join(QLatin1Char('|'));
}

} // namespace

void TestXieZhe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestXieZhe::onlyItsWriter_data()
{
    QTest::addColumn<CaoZuo>("op");
    QTest::addColumn<int>("operatorSN");
    const struct {
        const char* name;
        CaoZuo op;
    } rows[] = {
        {"deposit void", JiaoNaZuoFei},       {"deduction void", KouKuanZuoFei},
        {"attachment summary", FuJianZhaiYao}, {"order to to-do", YiZhuDaiBan},
        {"visit log to to-do", RiZhiDaiBan},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s by its writer", r.name) << r.op << xzXieZhe;
        QTest::addRow("%s by another operator", r.name) << r.op << xzTaRen;
    }
}

void TestXieZhe::onlyItsWriter()
{
    QFETCH(CaoZuo, op);
    QFETCH(int, operatorSN);
    // The window's own refusal, naming the writer.
    const QString* texts[] = {&RivaZedIre::T394_GaiBiJiaoFeiShiLu, &RivaZedIre::T398_GaiBiKouFeiShiLu,
                              &RivaZedIre::T121_ZheShiDaoRuDeZi, &RivaZedIre::T148_JinZhiJiangTaRenXie,
                              &RivaZedIre::T251_JinZhiJiangTaRenXie};
    const QString refusal = operatorSN == xzXieZhe ? QString() : texts[op]->arg(xzXieZheMing);
    QVERIFY(operatorSN == xzXieZhe || !texts[op]->isEmpty());
    clinictest::ModuleDatabase db;
    QVERIFY2(db.isConnected(), qPrintable(db.connectError()));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISOPERATORROLE) "
                                            "VALUES (7, '王医生', 1, TRUE)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISOPERATORROLE) "
                                            "VALUES (8, '李医生', 1, TRUE)")));
    QVERIFY(clinictest::addPatient(501));
    const int sn = xzXieRu(op);
    QVERIFY(sn > 0);
    const QString before = xzZhuangTai();

    TDengLuHuiHua login;
    xzCaoZuoYuan(login, operatorSN);
    const bool done = xzZhiXing(op, login, sn);
    if (refusal.isEmpty()) {
        QVERIFY2(done, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        QVERIFY(xzZhuangTai() != before);
    } else {
        QVERIFY(!done);
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), refusal);
        QCOMPARE(xzZhuangTai(), before);
    }
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestXieZhe::hostileTextsAreBound_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quote and statement") << QStringLiteral("x'); DELETE FROM G_AE22_A2; --");
    QTest::newRow("comment and wildcard") << QStringLiteral("%' OR 1=1 /* _");
    QTest::newRow("colon name") << QStringLiteral(":BINGRENSN ' :MINGXIJILUHAO");
}

// Texts that reach the rewritten statements as values: stored and compared
// as typed, never read as SQL.
void TestXieZhe::hostileTextsAreBound()
{
    QFETCH(QString, text);
    clinictest::ModuleDatabase db;
    QVERIFY2(db.isConnected(), qPrintable(db.connectError()));
    QVERIFY(clinictest::addPatient(501));
    QVERIFY(clinictest::openAccount(501, QStringLiteral("100.00")));
    const int before = clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A2")).toInt();

    // A deposit note reaches the write as a value, and the bound reads find it.
    QVERIFY(dm()->YuFuFeiJiaoNa(501, 1, 10.0, QStringLiteral("现金"), text.left(50)));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A2")).toInt(), before + 1);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT JIAOFEIBEIZHU FROM G_AE22_A2 WHERE MINGXIJILUHAO = "
                                               "(SELECT MAX(MINGXIJILUHAO) FROM G_AE22_A2)"))
                 .toString(),
             text.left(50));
    QCOMPARE(dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE22_A2 WHERE JIAOFEIBEIZHU = :T"),
                                {{QStringLiteral(":T"), text.left(50)}}, QStringLiteral("INTEGER"))
                 .toInt(),
             1);
    QCOMPARE(dm()->ChaXunDuoHangJiLu(QStringLiteral("SELECT BINGRENSN FROM G_AE22_A1 WHERE BINGRENSN = :B OR "
                                                    "CAST(:T AS VARCHAR(100)) = 'never'"),
                                     {{QStringLiteral(":B"), 501}, {QStringLiteral(":T"), text}})
                 .size(),
             1);
}

QTEST_MAIN(TestXieZhe)
#include "tst_xiezhe.moc"
