#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShang.h"
#include "TRuKuMingXi.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace clinictest;

// Goods-in line corrections and revocations, goods-in trace codes and
// suppliers against a real database; the invariants are checked after each case.
class TestRuKu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void receive();
    void receiveRefusals_data();
    void receiveRefusals();
    void receiveIssueRevokeRoundTrip();

    void correctQuantity_data();
    void correctQuantity();
    void correctOtherValues();
    void correctionRefusals_data();
    void correctionRefusals();
    void revokeLine();
    void revokeRefusals();
    void correctionKeepsAnotherDesksChange_data();
    void correctionKeepsAnotherDesksChange();
    void correctionDayLimitOnTheServersTime_data();
    void correctionDayLimitOnTheServersTime();

    void storeCodes_data();
    void storeCodes();
    void codesNeverOutnumberThePacks();
    void recollectionKeepsAnotherDesksCodes();
    void releaseCodesJoined();

    void saveSupplier();
    void supplierEditKeepsAnotherDesksChange();

private:
    static int count(const QString& sql) { return scalar(sql).toInt(); }
    static QStringList snapshot()
    {
        const ReadTogether together;
        return rowsOf(QStringLiteral("SELECT * FROM G_KC_R1 ORDER BY RUKUDANJUHAO"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_R2 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_R2_A2 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY MINGXIJILUSN"))
               + rowsOf(QStringLiteral("SELECT MLSN, KCSL, DJ_JJ, DJ_SJ FROM G_3MMX ORDER BY 1"));
    }
    // Issues `quantity` of the item (automatic batches); the document number.
    int issue(int mlsn, int quantity)
    {
        TChuKuMingXi m;
        m.MLSN = mlsn;
        m.SL = quantity;
        m.DW = QStringLiteral("盒");
        m.LB_3MDLB = RivaZedIre::KuCunLeiBie_XiYao;
        TChuKuMingXiBiao lines{{1, m}};
        if (!dm()->ZiDongPiCiChuKu(true, m_login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, false, true, QVariant(),
                                   QVariant(), QVariant(), QVariant(), QVariant(), true))
            return -1;
        return lines.cbegin()->CHUKUDANJUHAO;
    }
    bool correct(int line, const QVariant& quantity, const QVariant& price = {}, const QVariant& batchNo = {},
                 const QVariant& made = {}, const QVariant& expiry = {}, const QVariant& received = {},
                 int document = 9001)
    {
        return dm()->JiuCuoRuKuMingXi(true, m_login, document, line, false, quantity, price, batchNo, made, expiry,
                                      received, QStringLiteral("盘点后更正"));
    }
    bool revoke(int line, int document = 9001)
    {
        return dm()->JiuCuoRuKuMingXi(true, m_login, document, line, true, 5, {}, {}, {}, {}, {},
                                      QStringLiteral("录错"));
    }
    static QString codes(const QStringList& list) { return Glo_Base64BianMaLieBiao(list); }
    static TRuKuMingXi received(int line, int mlsn, int quantity, double cost, double sale)
    {
        TRuKuMingXi r;
        r.MINGXIJILUSN = line;
        r.MLSN = mlsn;
        r.MC = QStringLiteral("品%1").arg(mlsn);
        r.GG = QStringLiteral("0.25g*24");
        r.DW = QStringLiteral("盒");
        r.RUKUSHULIANG = quantity;
        r.SHENGYUSHULIANG = quantity;
        r.DJ_JJ_before = 8.0;
        r.JJ = cost;
        r.DJ_SJ_before = 12.5;
        r.SJ = sale;
        r.CHANPINPIHAO = QStringLiteral("L240101");
        r.SHENGCHANRIQI = QDate(2024, 1, 1);
        r.YOUXIAORIQI = QDate(2026, 12, 31);
        return r;
    }
    bool receive(const QList<TRuKuMingXi*>& lines, int document = 9100)
    {
        return dm()->BaoCunRuKuDan(true, m_login, document, 510100001, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu,
                                   QDateTime(QDate(2024, 5, 6), QTime(9, 30)), lines);
    }

    std::unique_ptr<ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
};

void TestRuKu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    // The fixture's goods-in documents are of 2024.
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
}

void TestRuKu::init()
{
    m_db = std::make_unique<ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addItem(20001, RivaZedIre::KuCunLeiBie_XiYao) && addItem(20002, RivaZedIre::KuCunLeiBie_XiYao));
    QVERIFY(addBatch(9001, 9101, 20001, 10) && addBatch(9001, 9102, 20002, 5) && addBatch(9002, 9103, 20001, 6));
}

void TestRuKu::cleanup()
{
    const QStringList broken = afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

// ---- goods-in ----

void TestRuKu::receive()
{
    TRuKuMingXi same = received(9201, 20002, 4, 8.0, 12.5);
    TRuKuMingXi cheaper = received(9202, 20001, 20, 7.5, 12.5);
    TRuKuMingXi dearer = received(9203, 20001, 5, 7.75, 13.0);
    same.SHENGCHANRIQI = QDate();
    QVERIFY(receive({&same, &cheaper, &dearer}));

    QCOMPARE(rowsOf(QStringLiteral("SELECT CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING, "
                                   "DENGJISHIJIAN IS NOT NULL, CHAR_LENGTH(R_GUID) FROM G_KC_R1 WHERE RUKUDANJUHAO = 9100")),
             QStringList{QStringLiteral("7|2024-05-06T09:30:00.000|510100001|普通进货入库|true|36")});
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, "
                                   "SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI FROM G_KC_R2 WHERE RUKUDANJUHAO = 9100 "
                                   "ORDER BY 1")),
             (QStringList{QStringLiteral("9201|9100|20002|品20002|盒|4|4|8|12.5|L240101|NULL|2026-12-31"),
                          QStringLiteral("9202|9100|20001|品20001|盒|20|20|7.5|12.5|L240101|2024-01-01|2026-12-31"),
                          QStringLiteral("9203|9100|20001|品20001|盒|5|5|7.75|13|L240101|2024-01-01|2026-12-31")}));
    // Stock totals rise; the later line's purchase price stays; one
    // price-change document for the one new sale price.
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL, DJ_JJ, DJ_SJ FROM G_3MMX ORDER BY 1")),
             (QStringList{QStringLiteral("20001|41|7.75|13"), QStringLiteral("20002|9|8|12.5")}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT A.BEIZHUXINXI, A.CAOZUOYUANSN, B.MLSN, B.DJ1, B.DJ2, B.BZXX FROM G_KC_T1 A "
                                   "INNER JOIN G_KC_T2 B ON A.TIAOJIADANJUHAO = B.TIAOJIADANJUHAO")),
             QStringList{QStringLiteral("物品入库同步调价|7|20001|12.5|13|物品入库同步调价")});
    // Two lines with new sale prices make two documents of one line each.
    TRuKuMingXi a = received(9204, 20001, 1, 8.0, 14.0);
    TRuKuMingXi b = received(9205, 20002, 1, 8.0, 15.0);
    // Each line starts from the price as it is now; a stale one would fail the receipt.
    a.DJ_SJ_before = 13.0;
    QVERIFY(receive({&a, &b}, 9101));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")), 3);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_T2")), 3);
}

void TestRuKu::receiveRefusals_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("no catalogue item") << "item" << "update G_3MMX error！";
    QTest::newRow("remaining differs from received") << "remaining" << "update G_KC_R2 error！";
    QTest::newRow("nothing received") << "zero" << "update G_KC_R2 error！";
    QTest::newRow("line number taken") << "line" << "update G_KC_R2 error！";
    QTest::newRow("document number taken") << "document" << "insert G_KC_R1 error！";
}

void TestRuKu::receiveRefusals()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    TRuKuMingXi good = received(9201, 20001, 4, 7.0, 14.0);
    TRuKuMingXi bad = received(9202, 20002, 3, 8.0, 12.5);
    int document = 9100;
    if (fault == QLatin1String("item"))
        bad.MLSN = 29999;
    else if (fault == QLatin1String("remaining"))
        bad.SHENGYUSHULIANG = 2;
    else if (fault == QLatin1String("zero"))
        bad.RUKUSHULIANG = bad.SHENGYUSHULIANG = 0;
    else if (fault == QLatin1String("line"))
        bad.MINGXIJILUSN = 9101;
    else if (fault == QLatin1String("document"))
        document = 9001;
    const QStringList before = snapshot() + rowsOf(QStringLiteral("SELECT * FROM G_KC_T2"));
    QVERIFY(!receive({&good, &bad}, document));
    QCOMPARE(snapshot() + rowsOf(QStringLiteral("SELECT * FROM G_KC_T2")), before);
    QVERIFY(!receive({}));

    QVERIFY(dm()->LianJie().transaction());
    QString passed;
    try {
        dm()->BaoCunRuKuDan(false, m_login, document, 510100001, RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu,
                            QDateTime::currentDateTime(), {&good, &bad});
    } catch (const TShuJuCuoWu& error) {
        passed = error.WenBen();
    }
    QVERIFY(dm()->LianJie().rollback());
    QCOMPARE(passed, text);
    QCOMPARE(snapshot() + rowsOf(QStringLiteral("SELECT * FROM G_KC_T2")), before);
}

void TestRuKu::receiveIssueRevokeRoundTrip()
{
    const QStringList before = rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"));
    TRuKuMingXi line = received(9201, 20001, 30, 8.0, 12.5);
    line.YOUXIAORIQI = QDate(2090, 6, 30); // issued before the fixture batches
    QVERIFY(receive({&line}));
    const int document = issue(20001, 12);
    QVERIFY(document > 0);
    QCOMPARE(count(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9201")), 18);
    QVERIFY(!revoke(9201, 9100));
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QVERIFY(revoke(9201, 9100));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1")), before);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R1 WHERE RUKUDANJUHAO = 9100")), 0);
}

// ---- corrections ----

void TestRuKu::correctQuantity_data()
{
    QTest::addColumn<int>("issued");
    QTest::addColumn<int>("corrected");
    QTest::addColumn<QString>("batchAfter"); // received|remaining
    QTest::addColumn<int>("totalAfter");
    QTest::newRow("down, keeping what was issued") << 4 << 7 << "7|3" << 9;
    QTest::newRow("down to what was issued") << 4 << 4 << "4|0" << 6;
    QTest::newRow("up") << 4 << 15 << "15|11" << 17;
    QTest::newRow("untouched batch") << 0 << 8 << "8|8" << 14;
}

void TestRuKu::correctQuantity()
{
    QFETCH(int, issued);
    QFETCH(int, corrected);
    QFETCH(QString, batchAfter);
    QFETCH(int, totalAfter);
    // Batch 9103 expires with the others; issue from 9101 only.
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET YOUXIAORIQI = '2098-01-01' WHERE MINGXIJILUSN = 9101")));
    if (issued)
        QVERIFY(issue(20001, issued) > 0);
    QVERIFY(correct(9101, corrected));
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")),
             QStringList{batchAfter});
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), totalAfter);
    QCOMPARE(rowsOf(QStringLiteral("SELECT CAOZUOYUANSN, XIUGAIBEIZHUXINXI, MLSN, RUKUDANJUHAO_1, MINGXIJILUSN_1, "
                                   "RUKUSHULIANG_1, RUKUSHULIANG_2, JJ_2, CHANPINPIHAO_2, RUKUSHIJIAN_2 FROM G_KC_R2_A2")),
             QStringList{QStringLiteral("7|盘点后更正|20001|9001|9101|10|%1|NULL|NULL|NULL").arg(corrected)});
}

void TestRuKu::correctOtherValues()
{
    const QDateTime received(QDate(2024, 2, 3), QTime(10, 30));
    QVERIFY(correct(9101, {}, 7.125, QStringLiteral("B-2 'x'"), QDate(2023, 11, 1), QDate(2026, 10, 31), received));
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKUSHULIANG, SHENGYUSHULIANG, JJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI "
                                   "FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")),
             QStringList{QStringLiteral("10|10|7.125|B-2 'x'|2023-11-01|2026-10-31")});
    // The time of receipt is the whole document's.
    QCOMPARE(scalar(QStringLiteral("SELECT RUKUSHIJIAN FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001")).toDateTime(), received);
    // The item's current purchase price is not this batch's business.
    QCOMPARE(scalar(QStringLiteral("SELECT DJ_JJ FROM G_3MMX WHERE MLSN = 20001")).toDouble(), 8.0);
    // Nothing to change still logs and touches the line's document.
    const QDateTime touched = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001"))
                                  .toDateTime();
    QTest::qWait(5);
    QVERIFY(correct(9101, {}));
    QVERIFY(scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001")).toDateTime()
            > touched);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), 2);
}

void TestRuKu::correctionRefusals_data()
{
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("document");
    QTest::newRow("below what was issued") << QVariant(3) << 9101 << 9001;
    QTest::newRow("unchanged") << QVariant(10) << 9101 << 9001;
    QTest::newRow("zero") << QVariant(0) << 9101 << 9001;
    QTest::newRow("negative") << QVariant(-2) << 9101 << 9001;
    QTest::newRow("not a number") << QVariant(QStringLiteral("七")) << 9101 << 9001;
    QTest::newRow("no such line") << QVariant() << 9999 << 9001;
    QTest::newRow("line of another document") << QVariant(8) << 9103 << 9001;
    QTest::newRow("no such document") << QVariant(8) << 9101 << 9999;
}

void TestRuKu::correctionRefusals()
{
    QFETCH(QVariant, quantity);
    QFETCH(int, line);
    QFETCH(int, document);
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET YOUXIAORIQI = '2098-01-01' WHERE MINGXIJILUSN = 9101")));
    QVERIFY(issue(20001, 4) > 0);
    const QStringList before = snapshot();
    QVERIFY(!correct(line, quantity, {}, {}, {}, {}, {}, document));
    QCOMPARE(snapshot(), before);
    // Joined, the refusal reaches the caller as a text.
    QVERIFY(dm()->LianJie().transaction());
    QString text;
    try {
        dm()->JiuCuoRuKuMingXi(false, m_login, document, line, false, quantity, {}, {}, {}, {}, {}, QString());
    } catch (const TShuJuCuoWu& error) {
        text = error.WenBen();
    }
    QVERIFY(dm()->LianJie().rollback());
    QVERIFY(!text.isEmpty());
    QCOMPARE(snapshot(), before);
}

void TestRuKu::revokeLine()
{
    QVERIFY(dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {{9101, 20001, codes({QStringLiteral("A1")})},
                                                             {9102, 20002, codes({QStringLiteral("B1")})}}));
    // Nothing of 9101 was issued: it goes with its codes; the head stays for 9102.
    const QDateTime touched = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001"))
                                  .toDateTime();
    QVERIFY(revoke(9101));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R2 ORDER BY 1")),
             (QStringList{QStringLiteral("9102"), QStringLiteral("9103")}));
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 6);
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3")), QStringList{QStringLiteral("B1")});
    QVERIFY(scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R1 WHERE RUKUDANJUHAO = 9001")).toDateTime()
            >= touched);
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN_1, RUKUSHULIANG_1, RUKUSHULIANG_2, XIUGAIBEIZHUXINXI FROM "
                                   "G_KC_R2_A2")),
             QStringList{QStringLiteral("9101|10|0|录错")});
    // The last line takes its head along.
    QVERIFY(revoke(9102));
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKUDANJUHAO FROM G_KC_R1")), QStringList{QStringLiteral("9002")});
    // Issued and revoked again: the batch is untouched once more.
    const int document = issue(20001, 2);
    QVERIFY(document > 0);
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, document, QString()));
    QVERIFY(revoke(9103, 9002));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R1")), 0);
    QCOMPARE(count(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 20001")), 0);
}

void TestRuKu::revokeRefusals()
{
    QVERIFY(issue(20001, 1) > 0); // from 9101 or 9103, both expire alike: find it
    const int drawn = count(QStringLiteral("SELECT RUKU_MINGXIJILUSN FROM G_KC_C2"));
    const int untouched = drawn == 9101 ? 9103 : 9101;
    const int untouchedDocument = untouched == 9101 ? 9001 : 9002;
    const QStringList before = snapshot();
    // Drawn on by a live goods-out line, however small.
    QVERIFY(!revoke(drawn, drawn == 9101 ? 9001 : 9002));
    // Only within its own document.
    QVERIFY(!revoke(untouched, untouchedDocument == 9001 ? 9002 : 9001));
    QVERIFY(!revoke(9999));
    QCOMPARE(snapshot(), before);
}

// ---- trace codes ----

void TestRuKu::correctionKeepsAnotherDesksChange_data()
{
    // What another desk corrects first (line, price) and what this desk then
    // corrects with the line as it read it before.
    QTest::addColumn<int>("otherLine");
    QTest::addColumn<QString>("mine");
    QTest::newRow("price over the other's price") << 9101 << QStringLiteral("price");
    QTest::newRow("batch number") << 9101 << QStringLiteral("batch");
    QTest::newRow("production date") << 9101 << QStringLiteral("made");
    QTest::newRow("expiry date") << 9101 << QStringLiteral("expiry");
    QTest::newRow("quantity") << 9101 << QStringLiteral("quantity");
    QTest::newRow("goods-in date") << 9101 << QStringLiteral("received");
    // The other desk moved the whole document's goods-in date from its other line.
    QTest::newRow("after the document's date moved") << 9102 << QStringLiteral("price");
}

void TestRuKu::correctionKeepsAnotherDesksChange()
{
    QFETCH(int, otherLine);
    QFETCH(QString, mine);
    const QVariant read = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R2 WHERE MINGXIJILUSN = 9101"));
    {
        Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            const QVariant theirs = otherLine == 9101 ? QVariant(7.5) : QVariant();
            const QVariant date = otherLine == 9101 ? QVariant() : QVariant(QDateTime(QDate(2024, 3, 4), QTime(8, 0)));
            done = d->JiuCuoRuKuMingXi(true, m_login, 9001, otherLine, false, {}, theirs, {}, {}, {}, date,
                                       QString(), otherLine == 9101 ? read : QVariant());
        });
        QVERIFY(done);
    }
    const QStringList before = snapshot();
    QVariant quantity, price, batch, made, expiry, received;
    if (mine == QLatin1String("price"))
        price = 9.0;
    else if (mine == QLatin1String("batch"))
        batch = QStringLiteral("B-9");
    else if (mine == QLatin1String("made"))
        made = QDate(2023, 5, 1);
    else if (mine == QLatin1String("expiry"))
        expiry = QDate(2027, 5, 1);
    else if (mine == QLatin1String("quantity"))
        quantity = 12;
    else
        received = QDateTime(QDate(2024, 2, 2), QTime(9, 0));
    // Refused with the data-changed text; the other desk's correction stays.
    QVERIFY(!dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, false, quantity, price, batch, made, expiry, received,
                                    QString(), read));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(snapshot(), before);
    // Read again, it goes through.
    const QVariant now = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_KC_R2 WHERE MINGXIJILUSN = 9101"));
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, false, quantity, price, batch, made, expiry, received,
                                   QString(), now));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2_A2")), 2);
}

void TestRuKu::correctionDayLimitOnTheServersTime_data()
{
    // Each correction the ledger offers, the revocation and the re-collection
    // of the batch's codes.
    QTest::addColumn<bool>("revoking");
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<QVariant>("received");
    QTest::addColumn<bool>("recollecting");
    QTest::newRow("revocation") << true << QVariant() << QVariant() << QVariant() << false;
    QTest::newRow("quantity") << false << QVariant(12) << QVariant() << QVariant() << false;
    QTest::newRow("price") << false << QVariant() << QVariant(9.5) << QVariant() << false;
    QTest::newRow("goods-in date") << false << QVariant() << QVariant()
                                   << QVariant(QDateTime(QDate(2024, 2, 2), QTime(9, 0))) << false;
    QTest::newRow("code re-collection") << false << QVariant() << QVariant() << QVariant() << true;
}

void TestRuKu::correctionDayLimitOnTheServersTime()
{
    QFETCH(bool, revoking);
    QFETCH(QVariant, quantity);
    QFETCH(QVariant, price);
    QFETCH(QVariant, received);
    QFETCH(bool, recollecting);
    auto write = [&] {
        if (recollecting)
            return dm()->ChongXinCaiJiRuKuZhuiSuMa(true, m_login, {9101, 20001, codes({QStringLiteral("R1")})});
        return dm()->JiuCuoRuKuMingXi(true, m_login, 9001, 9101, revoking, quantity, price, {}, {}, {}, received,
                                      QString());
    };
    // Registered today by the server's clock, which runs two days ahead of
    // this workstation's: counted on the server's date it is the third day.
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R1 SET DENGJISHIJIAN = DATEADD(2 DAY TO CURRENT_TIMESTAMP)")));
    QVERIFY(exec(QStringLiteral("ALTER FUNCTION FUN_NOW RETURNS TIMESTAMP AS BEGIN RETURN DATEADD(4 DAY TO "
                                "CURRENT_TIMESTAMP); END")));
    const QStringList before = snapshot();
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 2;
    QVERIFY(!write());
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T311_ZheZhangRuKuDanYi.arg(2));
    QCOMPARE(snapshot(), before);
    // A server time that cannot be read refuses; the workstation's clock is
    // never taken for it.
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 30;
    for (const QString& clock : {QStringLiteral("NULL"), QStringLiteral("CAST('-' AS TIMESTAMP)")}) {
        QVERIFY(exec(QStringLiteral("ALTER FUNCTION FUN_NOW RETURNS TIMESTAMP AS BEGIN RETURN %1; END").arg(clock)));
        QVERIFY(!write());
        QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(),
                 QStringLiteral("读不到入库单的登记时间或数据库服务器的时间,不能核对纠错天数,入库数据没有更改"));
    }
    QVERIFY(exec(QStringLiteral("ALTER FUNCTION FUN_NOW RETURNS TIMESTAMP AS BEGIN RETURN CURRENT_TIMESTAMP; END")));
    QCOMPARE(snapshot(), before);
    // Within the limit it goes.
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 3;
    QVERIFY2(write(), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    if (recollecting)
        QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101")),
                 QStringList{QStringLiteral("R1")});
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
}

void TestRuKu::storeCodes_data()
{
    QTest::addColumn<bool>("includeUsed");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("duplicates kept once, used code stays")
        << false << QStringList{"N1", "N2", "N1"} << QStringList{"N1|false", "N2|false", "U|true"};
    QTest::newRow("with used codes replaced") << true << QStringList{"N1", "N2", "N1"}
                                              << QStringList{"N1|false", "N2|false"};
    QTest::newRow("empty list drops the unused") << false << QStringList{} << QStringList{"U|true"};
    QTest::newRow("present code keeps its row") << false << QStringList{"K", "O'Brien;--"}
                                                << QStringList{"K|false", "O'Brien;--|false", "U|true"};
    QTest::newRow("codes differ by case") << false << QStringList{"k"} << QStringList{"U|true", "k|false"};
}

void TestRuKu::storeCodes()
{
    QFETCH(bool, includeUsed);
    QFETCH(QStringList, given);
    QFETCH(QStringList, after);
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (1, 9101, 20001, 'K', FALSE, FALSE)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (2, 9101, 20001, 'U', TRUE, FALSE)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, MLSN, ZHUISUMA) VALUES (12, FALSE, "
                                "20001, 'U')")));
    // Another line's codes are not touched.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (3, 9102, 20002, 'K', FALSE, FALSE)")));
    QVERIFY(dm()->BaoCunRuKuZhuiSuMa(true, m_login, includeUsed, {{9101, 20001, codes(given)}}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA, SHIFOUSHIYONG FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101 "
                                   "ORDER BY ZHUISUMA")),
             after);
    if (given.contains(QStringLiteral("K")))
        QCOMPARE(count(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101 AND ZHUISUMA = "
                                      "'K'")),
                 1);
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9102")),
             QStringList{QStringLiteral("3")});
    QVERIFY(!dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {}));
}

void TestRuKu::codesNeverOutnumberThePacks()
{
    // Batch 9101 received 10, of which 6 went out.
    QVERIFY(exec(QStringLiteral("UPDATE G_KC_R2 SET YOUXIAORIQI = '2098-01-01' WHERE MINGXIJILUSN = 9101")));
    QVERIFY(issue(20001, 6) > 0);
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("N%1").arg(i);
    // Re-collected: no more codes than the 4 packs it still holds.
    const QStringList before = snapshot();
    for (const int n : {10, 5}) {
        QVERIFY(!dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {{9101, 20001, codes(ten.mid(0, n))}}));
        QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("现存 4")),
                 qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
        QCOMPARE(snapshot(), before);
    }
    QVERIFY(dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {{9101, 20001, codes(ten.mid(0, 4))}}));
    // A quantity correction that would leave 3 packs for the 4 codes names
    // the codes to release; one that leaves room goes through.
    const QStringList collected = snapshot();
    QVERIFY(!correct(9101, 9));
    const QString why = TFireBirdDataModule::CaoZuoYuanYuanYin();
    QVERIFY2(why.contains(QStringLiteral("释放其中 1 个")) && why.contains(QStringLiteral("N1"))
                 && why.contains(QStringLiteral("N4")),
             qPrintable(why));
    QCOMPARE(snapshot(), collected);
    QVERIFY(correct(9101, 12));
    QCOMPARE(rowsOf(QStringLiteral("SELECT RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")),
             QStringList{QStringLiteral("12|6")});
    // Four more leave without their codes: 2 packs, 4 unused codes. A
    // correction that leaves more packs is no worse and goes; one that
    // leaves fewer asks for the codes beyond those it found.
    QVERIFY(issue(20001, 4) > 0);
    QVERIFY2(correct(9101, 13), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    const QStringList short2 = snapshot();
    QVERIFY(!correct(9101, 12));
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("释放其中 1 个")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(snapshot(), short2);
    // With 3 packs, a re-collection that replaces a code is no worse either;
    // one that adds a code is refused.
    QVERIFY2(dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {{9101, 20001, codes(ten.mid(0, 3) << ten[4])}}),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QVERIFY(!dm()->BaoCunRuKuZhuiSuMa(true, m_login, false, {{9101, 20001, codes(ten.mid(0, 3) << ten[4] << ten[5])}}));
    QVERIFY2(TFireBirdDataModule::CaoZuoYuanYuanYin().contains(QStringLiteral("请删去其中 1 个追溯码")),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
}

void TestRuKu::recollectionKeepsAnotherDesksCodes()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (1, 9101, 20001, 'K', FALSE, FALSE)")));
    // Both desks opened the batch's codes ("K"); the other one saves first.
    const QString read = codes({QStringLiteral("K")});
    {
        Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            done = d->BaoCunRuKuZhuiSuMa(true, m_login, false,
                                         {{9101, 20001, codes({QStringLiteral("K"), QStringLiteral("B1")}), read}});
        });
        QVERIFY(done);
    }
    QVERIFY(!dm()->BaoCunRuKuZhuiSuMa(true, m_login, false,
                                      {{9101, 20001, codes({QStringLiteral("K"), QStringLiteral("A1")}), read}}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101 ORDER BY 1")),
             (QStringList{QStringLiteral("B1"), QStringLiteral("K")}));
    // Read again, both desks' codes are kept.
    QVERIFY(dm()->BaoCunRuKuZhuiSuMa(true, m_login, false,
                                     {{9101, 20001, codes({QStringLiteral("K"), QStringLiteral("B1"), QStringLiteral("A1")}),
                                       codes({QStringLiteral("B1"), QStringLiteral("K")})}}));
    QCOMPARE(rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = 9101 ORDER BY 1")),
             (QStringList{QStringLiteral("A1"), QStringLiteral("B1"), QStringLiteral("K")}));
}

void TestRuKu::releaseCodesJoined()
{
    // A document without issued codes releases nothing and succeeds.
    QVERIFY(dm()->ShiFangChuKuZhuiSuMa(true, m_login, 4040));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (1, 9101, 20001, 'C1', TRUE, FALSE)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, CHUKU_DANJUHAO, MLSN, ZHUISUMA) "
                                "VALUES (11, TRUE, 8001, 20001, 'C1')")));
    // Joined, a failure undoes only its own statements and reports false.
    QVERIFY(exec(QStringLiteral("ALTER TABLE G_KC_R3 ADD CONSTRAINT CK_TEST CHECK (SHIFOUSHIYONG OR ZHUISUMA <> 'C1')")));
    QVERIFY(dm()->LianJie().transaction());
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 13 WHERE MLSN = 20002")));
    QVERIFY(!dm()->ShiFangChuKuZhuiSuMa(false, m_login, 8001));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")), 1);
    QVERIFY(dm()->LianJie().commit());
    QCOMPARE(scalar(QStringLiteral("SELECT DJ_SJ FROM G_3MMX WHERE MLSN = 20002")).toDouble(), 13.0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3")), 1);
    // The hand-made issued code belongs to no goods-out line: gone, with its
    // goods-in code, before the stock invariants are checked.
    QVERIFY(exec(QStringLiteral("DELETE FROM G_KC_C3 WHERE MINGXIJILUSN = 11"))
            && exec(QStringLiteral("DELETE FROM G_KC_R3 WHERE MINGXIJILUSN = 1")));
}

// ---- suppliers ----

void TestRuKu::saveSupplier()
{
    TGongHuoShang s;
    s.GONGHUOSHANGSN = 510200777;
    s.MINGCHENG = QStringLiteral("仁和医药 'A'");
    s.DIZHI = QStringLiteral("城东路1号");
    s.DIANHUA = QStringLiteral("0571-1234");
    s.JSM = QStringLiteral("RHYY");
    s.LIANXIREN = QStringLiteral("王五");
    s.KAIHUZHANGHAO = QStringLiteral("6222");
    QVERIFY(dm()->BaoCunGongHuoShang(m_login, s));
    const QString guid = scalar(QStringLiteral("SELECT R_GUID FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 510200777"))
                             .toString();
    QCOMPARE(guid.size(), 36);
    const QDateTime first = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = "
                                                 "510200777"))
                                .toDateTime();
    QTest::qWait(5);
    s.ISLOCKED = true;
    s.DIZHI = QStringLiteral("");
    s.BEIZHUXINXI = QStringLiteral("停用");
    QVERIFY(dm()->BaoCunGongHuoShang(m_login, s));
    QCOMPARE(rowsOf(QStringLiteral("SELECT MINGCHENG, DIZHI, DIANHUA, JSM, LIANXIREN, KAIHUZHANGHAO, ISLOCKED, "
                                   "BEIZHUXINXI, SHIFOUXITONGGUANLI, R_GUID FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = "
                                   "510200777")),
             QStringList{QStringLiteral("仁和医药 'A'||0571-1234|RHYY|王五|6222|true|停用|false|%1").arg(guid)});
    QVERIFY(scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 510200777"))
                .toDateTime()
            > first);
    s.MINGCHENG = QString(101, QLatin1Char('x'));
    QVERIFY(!dm()->BaoCunGongHuoShang(m_login, s));
}

void TestRuKu::supplierEditKeepsAnotherDesksChange()
{
    TGongHuoShang s;
    s.GONGHUOSHANGSN = 510200777;
    s.MINGCHENG = QStringLiteral("仁和医药");
    s.DIANHUA = QStringLiteral("0571-1234");
    QVERIFY(dm()->BaoCunGongHuoShang(m_login, s));
    // Both desks read the row; the other one saves a new phone number first.
    s.R_LASTMODIFYTIME = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = "
                                               "510200777"));
    {
        Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            TGongHuoShang theirs = s;
            theirs.DIANHUA = QStringLiteral("0571-9999");
            done = d->BaoCunGongHuoShang(m_login, theirs);
        });
        QVERIFY(done);
    }
    s.LIANXIREN = QStringLiteral("王五");
    QVERIFY(!dm()->BaoCunGongHuoShang(m_login, s));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), TFireBirdDataModule::BingFaChongTuWenBen());
    QCOMPARE(rowsOf(QStringLiteral("SELECT DIANHUA, LIANXIREN FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 510200777")),
             QStringList{QStringLiteral("0571-9999|")});
    // Read again, the edit goes through with the other desk's number kept.
    s.DIANHUA = QStringLiteral("0571-9999");
    s.R_LASTMODIFYTIME = scalar(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = "
                                               "510200777"));
    QVERIFY(dm()->BaoCunGongHuoShang(m_login, s));
    QCOMPARE(rowsOf(QStringLiteral("SELECT DIANHUA, LIANXIREN FROM G_GONGHUOSHANG WHERE GONGHUOSHANGSN = 510200777")),
             QStringList{QStringLiteral("0571-9999|王五")});
}

QTEST_MAIN(TestRuKu)
#include "tst_ruku.moc"
