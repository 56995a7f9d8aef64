#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TYiXueZhengMingWenShu.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// To-dos, work notes, medical certificates and follow-ups.
class TestDaiBan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createsAToDo();
    void joinedCreationFollowsTheCaller_data();
    void joinedCreationFollowsTheCaller();
    void failedCreationWritesNothing_data();
    void failedCreationWritesNothing();

    void closeToDo_data();
    void closeToDo();
    void toDoWithoutLinkedNumber();
    void closingAMissingToDoFails();
    void joinedCloseFailureLeavesTheCallersWork();

    void workNotes();
    void workNotesOfAnotherOperatorAreRefused();

    void certificates();

    void followUpRoundTrip();

private:
    static void exec(const QString& sql) { dm()->ZhiXingSQL(sql); }
    static QVariant value(const QString& sql) { return dm()->ChaXunDanTiaoJiLu(sql).value(0); }
    static QStringList dump(const QString& sql) { return clinictest::rowsOf(sql); }
    static QStringList state();
    static int lastToDo() { return value(QStringLiteral("SELECT MAX(DANJUHAO) FROM G_DAIBAN_A1")).toInt(); }

    clinictest::ModuleDatabase* m_db = nullptr;
    TDengLuHuiHua m_login;
};

void TestDaiBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.DEPTSN = 3;
}

void TestDaiBan::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY(m_db->isConnected());
}

void TestDaiBan::cleanup()
{
    delete m_db;
    m_db = nullptr;
}

QStringList TestDaiBan::state()
{
    return clinictest::tablesOf({
        "G_DAIBAN_A1", "G_DAIBAN_A2", "G_MR_A1", "G_YIZHU_A1", "G_GERENDINGZHI_BIJI", "G_YXZMWS", "G_SF_A1",
        "G_SF_A2"});
}

void TestDaiBan::createsAToDo()
{
    const QString detail(5000, QChar(0x75C5)); // longer than any VARCHAR
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QStringLiteral("请复核"),
                                   detail));
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT * FROM G_DAIBAN_A1"));
    QVERIFY(r.value("DANJUHAO").toInt() >= 510200000);
    QVERIFY(r.value("DANJUSHIJIAN").toDateTime().isValid());
    QCOMPARE(r.value("LEIXING").toString(), RivaZedIre::DaiBanLeiXing_MenZhenYiZhu);
    QCOMPARE(r.value("GUANLIANDANJUHAO").toInt(), 1000);
    QCOMPARE(r.value("FASONGZHESN").toInt(), 1);
    QCOMPARE(r.value("JIESHOUZHESN").toInt(), 2);
    QCOMPARE(r.value("ZHAIYAO").toString(), QStringLiteral("请复核"));
    QCOMPARE(r.value("MINGXI").toString(), detail);
}

void TestDaiBan::joinedCreationFollowsTheCaller_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("caller commits") << true;
    QTest::newRow("caller rolls back") << false;
}

void TestDaiBan::joinedCreationFollowsTheCaller()
{
    QFETCH(bool, commit);
    QSqlDatabase db = dm()->LianJie();
    QVERIFY(db.transaction());
    QVERIFY(dm()->ChuangJianDaiBan(false, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    QVERIFY(commit ? db.commit() : db.rollback());
    // Empty texts are stored empty, not NULL.
    QCOMPARE(dump(QStringLiteral("SELECT ZHAIYAO, MINGXI IS NULL FROM G_DAIBAN_A1")),
             commit ? QStringList{QStringLiteral("|false")} : QStringList());
}

void TestDaiBan::failedCreationWritesNothing_data()
{
    QTest::addColumn<bool>("ownTransaction");
    QTest::newRow("own transaction") << true;
    QTest::newRow("joined") << false;
}

void TestDaiBan::failedCreationWritesNothing()
{
    QFETCH(bool, ownTransaction);
    const QString tooLong(21, QLatin1Char('k'));
    QSqlDatabase db = dm()->LianJie();
    if (!ownTransaction) {
        QVERIFY(db.transaction());
        QVERIFY(dm()->ChuangJianDaiBan(false, 999, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    }
    QVERIFY(!dm()->ChuangJianDaiBan(ownTransaction, 1000, 1, 2, tooLong, QString(), QString()));
    if (!ownTransaction) {
        // The caller's transaction is still open and holds its own work.
        QVERIFY(db.commit());
    }
    QCOMPARE(dump(QStringLiteral("SELECT GUANLIANDANJUHAO FROM G_DAIBAN_A1")),
             ownTransaction ? QStringList() : QStringList{QStringLiteral("999")});
}

void TestDaiBan::closeToDo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("resetTable");
    const QString log = QStringLiteral("G_MR_A1");
    const QString order = QStringLiteral("G_YIZHU_A1");
    for (const bool deleted : {true, false}) {
        const char* how = deleted ? "deleted" : "handled";
        QTest::addRow("Western log %s", how) << RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi << deleted << log;
        QTest::addRow("Chinese-medicine log %s", how)
            << RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi << deleted << log;
        QTest::addRow("order %s", how) << RivaZedIre::DaiBanLeiXing_MenZhenYiZhu << deleted << order;
        QTest::addRow("other kind %s", how) << QStringLiteral("提醒") << deleted << QString();
    }
}

void TestDaiBan::closeToDo()
{
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    QFETCH(QString, resetTable);
    // A log and an order share the number; only the linked kind is reset.
    exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHIFOUDAIBAN) VALUES (1000, TRUE)"));
    exec(
        QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, SHIFOUDAIBAN, SHOUFEIBIAOZHI) VALUES (1000, TRUE, TRUE)"));
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 4, 5, kind, QStringLiteral("摘要"), QStringLiteral("明细")));
    const int toDo = lastToDo();
    const QString copied = QStringLiteral("SELECT DANJUHAO, DANJUSHIJIAN, LEIXING, GUANLIANDANJUHAO, FASONGZHESN,"
                                          " JIESHOUZHESN, ZHAIYAO, MINGXI FROM %1");
    const QStringList open = dump(copied.arg(QStringLiteral("G_DAIBAN_A1")));

    m_login.USERSN = 6;
    QVERIFY(deleted ? dm()->ShanChuDaiBan(true, toDo, m_login) : dm()->ChuLiDaiBan(true, toDo, m_login));
    m_login.USERSN = 1;

    QCOMPARE(dump(copied.arg(QStringLiteral("G_DAIBAN_A2"))), open);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 0);
    QCOMPARE(
        dump(QStringLiteral("SELECT SHIFOUSHANCHU, SHANCHUSHIJIAN IS NOT NULL, SHANCHUZHESN,"
                            " BANLISHIJIAN IS NOT NULL, BANLIZHESN FROM G_DAIBAN_A2")),
        QStringList{deleted ? QStringLiteral("true|true|6|false|NULL") : QStringLiteral("false|false|NULL|true|6")});
    for (const QString& table : {QStringLiteral("G_MR_A1"), QStringLiteral("G_YIZHU_A1")})
        QCOMPARE(value(QStringLiteral("SELECT SHIFOUDAIBAN FROM %1").arg(table)).toBool(), table != resetTable);
    // The linked document itself stays.
    QCOMPARE(value(QStringLiteral("SELECT SHOUFEIBIAOZHI FROM G_YIZHU_A1")).toBool(), true);
}

void TestDaiBan::toDoWithoutLinkedNumber()
{
    exec(QStringLiteral("INSERT INTO G_DAIBAN_A1 (DANJUHAO, LEIXING, GUANLIANDANJUHAO) VALUES (5, '%1', NULL)")
             .arg(RivaZedIre::DaiBanLeiXing_MenZhenYiZhu));
    const QStringList before = state();
    QVERIFY(!dm()->ChuLiDaiBan(true, 5, m_login));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这条待办没有关联的单据,不能办理,只能删除"));
    QCOMPARE(state(), before);
    QVERIFY(dm()->ShanChuDaiBan(true, 5, m_login));
    QCOMPARE(dump(QStringLiteral("SELECT DANJUHAO, GUANLIANDANJUHAO, SHIFOUSHANCHU FROM G_DAIBAN_A2")),
             QStringList{QStringLiteral("5|NULL|true")});
}

void TestDaiBan::closingAMissingToDoFails()
{
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    const int toDo = lastToDo();
    QVERIFY(dm()->ShanChuDaiBan(true, toDo, m_login));
    const QStringList before = state();
    // The operator is told what became of it.
    QVERIFY(!dm()->ShanChuDaiBan(true, toDo, m_login));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这条待办已在其他工作站删除,请刷新待办列表"));
    QVERIFY(!dm()->ChuLiDaiBan(true, toDo, m_login));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这条待办已在其他工作站删除,请刷新待办列表"));
    QCOMPARE(state(), before);

    QVERIFY(dm()->ChuangJianDaiBan(true, 1001, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    const int handled = lastToDo();
    QVERIFY(dm()->ChuLiDaiBan(true, handled, m_login));
    QVERIFY(!dm()->ChuLiDaiBan(true, handled, m_login));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), QStringLiteral("这条待办已在其他工作站办理,请刷新待办列表"));
}

void TestDaiBan::joinedCloseFailureLeavesTheCallersWork()
{
    QVERIFY(dm()->ChuangJianDaiBan(true, 1000, 1, 2, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu, QString(), QString()));
    const int toDo = lastToDo();
    // The move cannot go through: the number is already among the closed ones.
    exec(QStringLiteral("INSERT INTO G_DAIBAN_A2 (DANJUHAO) VALUES (%1)").arg(toDo));
    exec(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, SHIFOUDAIBAN) VALUES (1000, TRUE)"));

    QSqlDatabase db = dm()->LianJie();
    QVERIFY(db.transaction());
    exec(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN) VALUES (77)"));
    QVERIFY(!dm()->ShanChuDaiBan(false, toDo, m_login));
    QVERIFY(!dm()->ChuLiDaiBan(false, toDo, m_login));
    QVERIFY(db.commit());

    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_DAIBAN_A1")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1")).toBool(), true);
}

void TestDaiBan::workNotes()
{
    const int note = dm()->ZengJiaGongZuoBiJi(m_login, QStringLiteral("周会"), QStringLiteral("讨论排班"));
    QVERIFY(note >= 100000);
    const QString row = QStringLiteral("SELECT LIUSHUISN, USERSN, ZHAIYAO, NEIRONG, TIANJIASHIJIAN IS NOT NULL,"
                                       " CHAR_LENGTH(R_GUID) FROM G_GERENDINGZHI_BIJI");
    QCOMPARE(dump(row), QStringList{QStringLiteral("%1|1|周会|讨论排班|true|36").arg(note)});

    QVERIFY(dm()->XiuGaiGongZuoBiJi(m_login, note, QStringLiteral("周会纪要"), QStringLiteral("排班已定")));
    QCOMPARE(dump(row), QStringList{QStringLiteral("%1|1|周会纪要|排班已定|true|36").arg(note)});

    QVERIFY(dm()->ShanChuGongZuoBiJi(m_login, note));
    QCOMPARE(dump(row), QStringList());
    QVERIFY(!dm()->ShanChuGongZuoBiJi(m_login, note));
    QVERIFY(!dm()->XiuGaiGongZuoBiJi(m_login, note, QStringLiteral("x"), QStringLiteral("y")));
    // A title longer than its column fails with the operator's reason and
    // leaves nothing; a long text is kept whole.
    const QString tooLong = QStringLiteral("摘要」最多只能填写50个字");
    QCOMPARE(dm()->ZengJiaGongZuoBiJi(m_login, QString(51, QLatin1Char('t')), QString()), -1);
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(tooLong),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(dm()->ZengJiaGongZuoBiJi(m_login, QString(10000, QChar(0x8bb0)), QStringLiteral("x")), -1);
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(tooLong),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_BIJI")).toInt(), 0);
    const QString longText(10000, QChar(0x8bb0));
    const int kept = dm()->ZengJiaGongZuoBiJi(m_login, QStringLiteral("长"), longText);
    QVERIFY2(kept > 0, qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!dm()->XiuGaiGongZuoBiJi(m_login, kept, longText, longText));
    QVERIFY(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(tooLong));
    QCOMPARE(value(QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_BIJI")).toString(), longText);
}

void TestDaiBan::workNotesOfAnotherOperatorAreRefused()
{
    TDengLuHuiHua other;
    other.USERSN = 2;
    const int note = dm()->ZengJiaGongZuoBiJi(other, QStringLiteral("私人"), QStringLiteral("内容"));
    QVERIFY(note > 0);
    const QStringList before = state();
    QVERIFY(!dm()->XiuGaiGongZuoBiJi(m_login, note, QStringLiteral("改"), QStringLiteral("改")));
    QVERIFY(!dm()->ShanChuGongZuoBiJi(m_login, note));
    QCOMPARE(state(), before);
}

void TestDaiBan::certificates()
{
    TYiXueZhengMingWenShu w;
    w.WENSHUJILUHAO = 5; // not used
    w.BINGRENSN = 501;
    w.SHUXIEZHESN = 1;
    w.WENSHUBIAOTI = QStringLiteral("诊断证明书");
    w.BINGQING = QStringLiteral("发热三天");
    w.ZHENDUANJICHULI = QStringLiteral("上感，休息三天");
    w.BEIZHUXINXI = QStringLiteral("仅供请假");
    const int sn = dm()->BaoCunYiXueZhengMingWenShu(m_login, w);
    QVERIFY(sn >= 1000);
    QCOMPARE(dump(QStringLiteral("SELECT WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, SHUXIESHIJIAN IS NOT NULL,"
                                 " WENSHUBIAOTI, BINGQING, ZHENDUANJICHULI, BEIZHUXINXI FROM G_YXZMWS")),
             QStringList{QStringLiteral("%1|501|1|true|诊断证明书|发热三天|上感，休息三天|仅供请假").arg(sn)});
    const int second = dm()->BaoCunYiXueZhengMingWenShu(m_login, w);
    QVERIFY(second > sn);

    // Only the writer revokes.
    TDengLuHuiHua other;
    other.USERSN = 2;
    const QStringList before = state();
    QVERIFY(!dm()->CheXiaoYiXueZhengMingWenShu(other, sn));
    QCOMPARE(state(), before);
    QVERIFY(dm()->CheXiaoYiXueZhengMingWenShu(m_login, sn));
    QCOMPARE(dump(QStringLiteral("SELECT WENSHUJILUHAO FROM G_YXZMWS")), QStringList{QString::number(second)});
    QVERIFY(!dm()->CheXiaoYiXueZhengMingWenShu(m_login, sn));

    w.BEIZHUXINXI = QString(21, QLatin1Char('n')); // longer than its column
    QCOMPARE(dm()->BaoCunYiXueZhengMingWenShu(m_login, w), -1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_YXZMWS")).toInt(), 1);
}

void TestDaiBan::followUpRoundTrip()
{
    const int sn = dm()->DengJiSuiFangYuYue(m_login, 501, 4, QDate(2024, 4, 1), QStringLiteral("电话"),
                                            QStringLiteral("复查血压"), QStringLiteral("上午"));
    QVERIFY(sn >= 100000);
    const QString plan = QStringLiteral("SELECT SUIFANGJILUHAO, BINGRENSN, R_GUID, ZHIZUOSHIJIAN, YUYUERIQI,"
                                        " SUIFANGFANGSHI_K1, SIUFANGYUANYIN, YUYUEBEIZHU, USERSN_K1 FROM %1");
    const QStringList planned = dump(plan.arg(QStringLiteral("G_SF_A1")));
    QCOMPARE(planned.size(), 1);
    QVERIFY(planned.first().contains(QStringLiteral("|2024-04-01|电话|复查血压|上午|4")));

    QVERIFY(dm()->DengJiSuiFangZhiXing(m_login, sn, 6, 7, QDate(2024, 4, 2), QStringLiteral("血压平稳"),
                                       QStringLiteral("上门")));
    QCOMPARE(dump(plan.arg(QStringLiteral("G_SF_A2"))), planned);
    QCOMPARE(dump(QStringLiteral("SELECT SUIFANGRIQI, SUIFANGCHULIJIEGUO, SUIFANGZHESN, SUIFANGFANGSHI_K2, USERSN_K2"
                                 " FROM G_SF_A2")),
             QStringList{QStringLiteral("2024-04-02|血压平稳|6|上门|7")});
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_SF_A1")).toInt(), 0);

    // Carried out already: a second recording changes nothing.
    QStringList before = state();
    QVERIFY(!dm()->DengJiSuiFangZhiXing(m_login, sn, 6, 7, QDate(2024, 4, 3), QString(), QString()));
    QVERIFY(!dm()->TiChuSuiFangYuYue(m_login, sn));
    QCOMPARE(state(), before);

    // Revoking brings the plan back as it was, with a new stamp.
    exec(QStringLiteral("UPDATE G_SF_A2 SET R_LASTMODIFYTIME = '2000-01-01 00:00:00'"));
    QVERIFY(dm()->CheXiaoSuiFangZhiXing(m_login, sn));
    QCOMPARE(dump(plan.arg(QStringLiteral("G_SF_A1"))), planned);
    QVERIFY(value(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_SF_A1")).toDateTime().date().year() > 2000);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_SF_A2")).toInt(), 0);
    before = state();
    QVERIFY(!dm()->CheXiaoSuiFangZhiXing(m_login, sn));
    QCOMPARE(state(), before);

    QVERIFY(dm()->TiChuSuiFangYuYue(m_login, sn));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_SF_A1")).toInt(), 0);
    QVERIFY(!dm()->TiChuSuiFangYuYue(m_login, sn));
}

QTEST_MAIN(TestDaiBan)
#include "tst_daiban.moc"
