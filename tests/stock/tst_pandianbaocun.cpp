#include "RuKuCeShi.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TPanDianMingXi.h"
#include "TRuKuMingXi.h"
#include "TShiWuShouWei.h"

#include <QTest>

#include <functional>
#include <memory>

using PanDianGaiBian = std::function<void(QList<TPanDianMingXi>&)>;
Q_DECLARE_METATYPE(PanDianGaiBian)

// The stock-taking writes against a real database: the sheet "批量生成"
// lists, the save with gains and losses in one sheet, the counted codes, the
// failures that leave nothing behind, and the revocation line by line. The
// stock invariants hold after each case.
class TestPanDianBaoCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sheetListsEveryBatchInStock();
    void gainsAndLossesThenRevokedLineByLine();
    void lossLeavesTheCountedBatch_data();
    void lossLeavesTheCountedBatch();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
    void codesFollowTheCountAndComeBack();
    void codesCollectedMeanwhileStay();
    void refusedOnlyForCodesItAdds_data();
    void refusedOnlyForCodesItAdds();
    void postsAgainstTheBookAtTheSave();
    void revocationRefusals();
    void revocationDayLimitOnTheServersDate();

private:
    // The sheet's line of a batch, as "批量生成" made it.
    TPanDianMingXi hang(int batch) const
    {
        for (const TPanDianMingXi& line : m_sheet) {
            if (line.RUKU_MINGXIJILUSN == batch)
                return line;
        }
        return TPanDianMingXi();
    }
    // Saves the lines in the caller's transaction, as the window does.
    QString save(const QList<TPanDianMingXi>& lines, int number = -2, const QString& remark = QString(),
                 QMap<int, int>* moved = nullptr)
    {
        if (number == -2)
            number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
        m_number = number;
        TShiWuShouWei shiWu(*dm(), true);
        if (!shiWu)
            return shiWu.CuoWu().WenBen();
        try {
            dm()->BaoCunPanDian(false, m_login, number, remark, lines, moved);
            if (!shiWu.TiJiao())
                return shiWu.CuoWu().WenBen();
        } catch (const TShuJuCuoWu& error) {
            shiWu.HuiGun();
            return error.WenBen().isEmpty() ? QStringLiteral("?") : error.WenBen();
        }
        return QString();
    }
    QString revoke(int lineSN)
    {
        return dm()->CheXiaoPanDianMingXi(true, m_login, lineSN) ? QString()
                                                                 : TFireBirdDataModule::ShangCiShiBaiYuanYin();
    }
    static int remaining(int batch)
    {
        return clinictest::scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = %1").arg(batch))
            .toInt();
    }
    static int total(int mlsn)
    {
        return clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toInt();
    }
    static QStringList unusedCodes(int batch)
    {
        QStringList codes;
        for (const QString& row : clinictest::rowsOf(QStringLiteral("SELECT ZHUISUMA FROM G_KC_R3 WHERE "
                                                                   "RUKU_MINGXIJILUSN = %1 AND NOT SHIFOUSHIYONG "
                                                                   "ORDER BY ZHUISUMA")
                                                        .arg(batch)))
            codes << row;
        return codes;
    }
    static bool addCodes(int batch, int mlsn, const QStringList& codes, bool used = false)
    {
        for (const QString& code : codes) {
            if (!clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                                 "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (NEXT VALUE FOR SEQ_KB02, %1, "
                                                 "%2, '%3', %4, FALSE)")
                                      .arg(batch)
                                      .arg(mlsn)
                                      .arg(code, used ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))))
                return false;
        }
        return true;
    }
    static QStringList everything()
    {
        const clinictest::ReadTogether together;
        return clinictest::tablesOf({QStringLiteral("G_KC_P1"), QStringLiteral("G_KC_P2"), QStringLiteral("G_KC_P3"),
                                     QStringLiteral("G_KC_R1"), QStringLiteral("G_KC_R2"), QStringLiteral("G_KC_R3"),
                                     QStringLiteral("G_KC_C1"), QStringLiteral("G_KC_C2"), QStringLiteral("G_KC_C1T2"),
                                     QStringLiteral("G_KC_R2_A2")})
               + clinictest::rowsOf(QStringLiteral("SELECT MLSN, KCSL, DJ_JJ, DJ_SJ FROM G_3MMX ORDER BY 1"));
    }
    void generate()
    {
        QVERIFY2(dm()->PanDianPiCi(m_sheet), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    }

    std::unique_ptr<clinictest::ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
    QList<TPanDianMingXi> m_sheet;
    int m_number = -1;
};

void TestPanDianBaoCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.XiTongCanShu.TS_CHEXIAOPANDIAN = 1;
    // The fixture's goods-in documents are of 2024.
    m_login.XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
}

void TestPanDianBaoCun::init()
{
    m_db = std::make_unique<clinictest::ModuleDatabase>();
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addItem(802, QStringLiteral("卫材"), QStringLiteral("医用纱布"), QStringLiteral("包"), 6, 3));
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 10, QDate(2030, 6, 30)));
    QVERIFY(clinictest::addBatch(9001, 9102, 801, 5, QDate(2027, 1, 31)));
    QVERIFY(clinictest::addBatch(9002, 9103, 802, 4, QDate(2029, 3, 1), 3));
    generate();
}

void TestPanDianBaoCun::cleanup()
{
    const QStringList broken = clinictest::afterCase();
    m_db.reset();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestPanDianBaoCun::sheetListsEveryBatchInStock()
{
    QVERIFY(clinictest::addItem(803, QStringLiteral("西药"), QStringLiteral("锁定药")));
    QVERIFY(clinictest::addBatch(9003, 9104, 803, 2));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 803")));
    QVERIFY(clinictest::addBatch(9003, 9105, 801, 3));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, "
                                            "CHUKUDANLEIXING, SHOUFEIDANJUHAO) VALUES (7001, 1, FUN_NOW(), '实物报损', -1)")));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, SL, "
                                            "RUKU_MINGXIJILUSN) VALUES (7001, 7101, 801, 3, 9105)")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 0 WHERE MINGXIJILUSN = 9105")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - 3 WHERE MLSN = 801")));
    QVERIFY(addCodes(9101, 801, {QStringLiteral("A1"), QStringLiteral("A2")}));
    // A0 went out with a charge line.
    QVERIFY(addCodes(9101, 801, {QStringLiteral("A0")}, true));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, MLSN, ZHUISUMA) VALUES "
                                            "(NEXT VALUE FOR SEQ_KB02, FALSE, 801, 'A0')")));
    // A gain of an earlier count is a batch like any other.
    TPanDianMingXi gained = hang(9103);
    gained.SL_SHIJI = 6;
    QCOMPARE(save({gained}), QString());

    generate();
    QList<int> batches;
    QSet<int> ids;
    for (const TPanDianMingXi& line : std::as_const(m_sheet)) {
        batches << line.RUKU_MINGXIJILUSN;
        ids << line.MINGXIJILUSN;
        QCOMPARE(line.SL_SHIJI, line.SL_ZHANGMIAN);
        QVERIFY(line.MINGXIJILUSN > 0);
    }
    std::sort(batches.begin(), batches.end());
    const int gainBatch
        = clinictest::scalar(QStringLiteral("SELECT B.MINGXIJILUSN FROM G_KC_R2 B JOIN G_KC_R1 A ON A.RUKUDANJUHAO = "
                                            "B.RUKUDANJUHAO WHERE A.RUKUDANLEIXING = '实物盘盈补上账'"))
              .toInt();
    QCOMPARE(batches, (QList<int>{9101, 9102, 9103, gainBatch}));
    QCOMPARE(ids.size(), m_sheet.size());
    QCOMPARE(hang(gainBatch).SL_ZHANGMIAN, 2);
    QCOMPARE(hang(9101).SL_ZONGKUCUN, 15);
    // Only the unused codes are the ones in stock.
    QStringList codes;
    Glo_Base64JieMaLieBiao(hang(9101).ZHUISUMA_BASE64_Before, codes);
    std::sort(codes.begin(), codes.end());
    QCOMPARE(codes, (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    QCOMPARE(hang(9101).ZHUISUMA_BASE64_After, hang(9101).ZHUISUMA_BASE64_Before);
}

void TestPanDianBaoCun::gainsAndLossesThenRevokedLineByLine()
{
    TPanDianMingXi loss = hang(9101);
    loss.SL_SHIJI = 8;
    loss.YINGKUIYUANYIN = QStringLiteral("  损毁 ");
    const TPanDianMingXi equal = hang(9102);
    TPanDianMingXi gain = hang(9103);
    gain.SL_SHIJI = 7;
    QCOMPARE(save({loss, equal, gain}, -2, QStringLiteral("  月末盘点 ")), QString());

    // Every counted batch's book quantity is the count; the gain is a new
    // batch beside the counted one.
    QCOMPARE(remaining(9101), 8);
    QCOMPARE(remaining(9102), 5);
    QCOMPARE(remaining(9103), 4);
    QCOMPARE(total(801), 13);
    QCOMPARE(total(802), 7);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT BEIZHUXINXI, CAOZUOYUANSN FROM G_KC_P1 WHERE PANDIANDANJUHAO = %1")
                                    .arg(m_number)),
             QStringList{QStringLiteral("月末盘点|1")});
    const QStringList lines = clinictest::rowsOf(
        QStringLiteral("SELECT RUKU_MINGXIJILUSN, SL_ZHANGMIAN, SL_SHIJI, YINGKUILEIXING, YINGKUIYUANYIN FROM G_KC_P2 "
                       "WHERE PANDIANDANJUHAO = %1 ORDER BY RUKU_MINGXIJILUSN")
            .arg(m_number));
    QCOMPARE(lines, (QStringList{QStringLiteral("9101|10|8|盘亏|损毁"), QStringLiteral("9102|5|5|相符|"),
                                 QStringLiteral("9103|4|7|盘盈|")}));
    const int lossDoc = clinictest::scalar(QStringLiteral("SELECT YINGKUI_GUANLIANDANJUHAO FROM G_KC_P2 WHERE "
                                                          "RUKU_MINGXIJILUSN = 9101"))
                            .toInt();
    const int gainDoc = clinictest::scalar(QStringLiteral("SELECT YINGKUI_GUANLIANDANJUHAO FROM G_KC_P2 WHERE "
                                                          "RUKU_MINGXIJILUSN = 9103"))
                            .toInt();
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT YINGKUI_GUANLIANDANJUHAO FROM G_KC_P2 WHERE RUKU_MINGXIJILUSN = "
                                               "9102"))
                 .toInt(),
             -1);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT C.CHUKUDANLEIXING, L.RUKU_MINGXIJILUSN, L.SL, L.JJ FROM G_KC_C1 C "
                                               "JOIN G_KC_C2 L ON L.CHUKUDANJUHAO = C.CHUKUDANJUHAO WHERE "
                                               "C.CHUKUDANJUHAO = %1")
                                    .arg(lossDoc)),
             QStringList{QStringLiteral("实物盘亏补下账|9101|2|8")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT A.RUKUDANLEIXING, A.GONGHUOSHANGSN, B.RUKUSHULIANG, "
                                               "B.SHENGYUSHULIANG, B.YOUXIAORIQI, B.CHANPINPIHAO FROM G_KC_R1 A JOIN "
                                               "G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO WHERE A.RUKUDANJUHAO = %1")
                                    .arg(gainDoc)),
             QStringList{QStringLiteral("实物盘盈补上账|510100009|3|3|2029-03-01|P9103")});
    // The item's prices stay; no price change is recorded.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT DJ_JJ, DJ_SJ FROM G_3MMX WHERE MLSN = 802")),
             QStringList{QStringLiteral("3|6")});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_T1")).toInt(), 0);
    // Every row the save wrote carries its GUID and modification time.
    const QList<QPair<const char*, QString>> written{
        {"G_KC_P1", QString()},
        {"G_KC_P2", QString()},
        {"G_KC_R1", QStringLiteral(" AND RUKUDANJUHAO = %1").arg(gainDoc)},
        {"G_KC_R2", QStringLiteral(" AND RUKUDANJUHAO = %1").arg(gainDoc)},
        {"G_KC_C1", QStringLiteral(" AND CHUKUDANJUHAO = %1").arg(lossDoc)},
        {"G_KC_C2", QStringLiteral(" AND CHUKUDANJUHAO = %1").arg(lossDoc)}};
    for (const auto& [table, which] : written)
        QVERIFY2(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (R_GUID IS NULL OR "
                                                   "R_LASTMODIFYTIME IS NULL)%2")
                                        .arg(QLatin1String(table), which))
                         .toInt()
                     == 0,
                 table);

    const auto lineOf = [](int batch) {
        return clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2 WHERE RUKU_MINGXIJILUSN = %1").arg(batch))
            .toInt();
    };
    // The loss: back into the counted batch, the document archived.
    QCOMPARE(revoke(lineOf(9101)), QString());
    QCOMPARE(remaining(9101), 10);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI FROM G_KC_C1T2 WHERE CHUKUDANJUHAO = %1")
                                    .arg(lossDoc)),
             QStringList{QStringLiteral("撤销盘点单据对应撤销出库单")});
    QCOMPARE(clinictest::afterCase(), QStringList());
    // The gain: its batch and document gone, logged as a gain.
    QCOMPARE(revoke(lineOf(9103)), QString());
    QCOMPARE(total(802), 4);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_R1 WHERE RUKUDANJUHAO = %1").arg(gainDoc)).toInt(),
             0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT XIUGAIBEIZHUXINXI, RUKUSHULIANG_2 FROM G_KC_R2_A2")),
             QStringList{QStringLiteral("盘盈|0")});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 1);
    QCOMPARE(clinictest::afterCase(), QStringList());
    // The last line takes the head with it.
    QCOMPARE(revoke(lineOf(9102)), QString());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P2")).toInt(), 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1")),
             (QStringList{QStringLiteral("9101|10"), QStringLiteral("9102|5"), QStringLiteral("9103|4")}));
    QCOMPARE(total(801), 15);
    QCOMPARE(total(802), 4);
}

void TestPanDianBaoCun::lossLeavesTheCountedBatch_data()
{
    QTest::addColumn<QDate>("countedExpiry");
    // Another batch of the item expires earlier: the loss is still the
    // counted batch's.
    QTest::newRow("a sibling expires first") << QDate(2030, 6, 30);
    // A loss on an expired batch is a loss like any other.
    QTest::newRow("counted batch expired") << QDate(2020, 1, 1);
}

void TestPanDianBaoCun::lossLeavesTheCountedBatch()
{
    QFETCH(QDate, countedExpiry);
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET YOUXIAORIQI = '%1' WHERE MINGXIJILUSN = 9101")
                                 .arg(countedExpiry.toString(Qt::ISODate))));
    TPanDianMingXi loss = hang(9101);
    loss.SL_SHIJI = 8;
    QCOMPARE(save({loss}), QString());
    QCOMPARE(remaining(9101), 8);
    QCOMPARE(remaining(9102), 5);
}

void TestPanDianBaoCun::failedSaveLeavesNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<PanDianGaiBian>("change");
    QTest::addColumn<QString>("reason");
    using Lines = QList<TPanDianMingXi>;
    QTest::newRow("no document number") << 0 << PanDianGaiBian([](Lines&) {})
                                        << QStringLiteral("没有取得盘点单号");
    // Item 801 is written first: its gain is undone with the refused line.
    QTest::newRow("a counted batch that is gone, after a gain")
        << -2 << PanDianGaiBian([](Lines& lines) {
               lines[0].SL_SHIJI = 12;
               lines[2].RUKU_MINGXIJILUSN = 9999;
               lines[2].SL_SHIJI = 0;
           })
        << QStringLiteral("<医用纱布>");
    QTest::newRow("the same batch twice") << -2 << PanDianGaiBian([](Lines& lines) {
        lines[1] = lines[0];
        lines[1].MINGXIJILUSN += 100000;
    }) << QStringLiteral("同一批次登记了两次");
    // A write the engine refuses is told in words, not by its statement.
    QTest::newRow("a line the database refuses")
        << -2 << PanDianGaiBian([](Lines&) {
               QVERIFY(clinictest::exec(QStringLiteral("ALTER TABLE G_KC_P2 ADD CONSTRAINT CK_TEST CHECK (MLSN <> 802)")));
           })
        << QStringLiteral("盘点单没有保存:数据库没有接受其中的一次写入");
    QTest::newRow("reason longer than its column")
        << -2 << PanDianGaiBian([](Lines& lines) { lines[1].YINGKUIYUANYIN = QString(101, QChar(0x4e8f)); })
        << QStringLiteral("100");
}

void TestPanDianBaoCun::failedSaveLeavesNothing()
{
    QFETCH(int, number);
    QFETCH(PanDianGaiBian, change);
    QFETCH(QString, reason);
    QList<TPanDianMingXi> lines{hang(9101), hang(9102), hang(9103)};
    change(lines);
    const QStringList before = everything();
    const QString failure = save(lines, number);
    QVERIFY2(failure.contains(reason) && !failure.contains(QStringLiteral("G_KC")), qPrintable(failure));
    QCOMPARE(everything(), before);
    QCOMPARE(clinictest::afterCase(), QStringList());
}

void TestPanDianBaoCun::codesFollowTheCountAndComeBack()
{
    const QStringList x{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("x3")};
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 3, RUKUSHULIANG = 3 WHERE "
                                            "MINGXIJILUSN = 9103")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 3 WHERE MLSN = 802")));
    QVERIFY(addCodes(9103, 802, x));
    QVERIFY(addCodes(9102, 801, {QStringLiteral("k1"), QStringLiteral("k2")}));
    generate();
    // Gain 3 -> 5: the new codes up to the gain go to the new batch, the
    // counted one keeps the rest (x3 was not found).
    TPanDianMingXi gain = hang(9103);
    gain.SL_SHIJI = 5;
    gain.ZHUISUMA_BASE64_After = Glo_Base64BianMaLieBiao({QStringLiteral("x1"), QStringLiteral("x2"),
                                                          QStringLiteral("y1"), QStringLiteral("y2"),
                                                          QStringLiteral("y3")});
    // All codes of a batch counted away.
    TPanDianMingXi cleared = hang(9102);
    cleared.ZHUISUMA_BASE64_After.clear();
    QCOMPARE(save({gain, cleared}), QString());
    const int gainBatch = clinictest::scalar(QStringLiteral("SELECT MAX(MINGXIJILUSN) FROM G_KC_R2 WHERE MLSN = 802")).toInt();
    QVERIFY(gainBatch != 9103);
    QCOMPARE(unusedCodes(gainBatch), (QStringList{QStringLiteral("y1"), QStringLiteral("y2")}));
    QCOMPARE(unusedCodes(9103), (QStringList{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("y3")}));
    QCOMPARE(unusedCodes(9102), QStringList());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT P.ZHUISUMA FROM G_KC_P3 P JOIN G_KC_P2 L ON L.MINGXIJILUSN = "
                                               "P.PANDIAN_MINGXIJILUSN WHERE L.RUKU_MINGXIJILUSN = 9103 AND P.BIANDONG "
                                               ">= 0 ORDER BY P.ZHUISUMA")),
             (QStringList{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("y1"), QStringLiteral("y2"),
                          QStringLiteral("y3")}));
    QCOMPARE(clinictest::afterCase(), QStringList());

    // Revoking puts the codes back as before the count.
    for (const QString& line : clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2 ORDER BY 1")))
        QCOMPARE(revoke(line.toInt()), QString());
    QCOMPARE(unusedCodes(9103), x);
    QCOMPARE(unusedCodes(9102), (QStringList{QStringLiteral("k1"), QStringLiteral("k2")}));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_R3 WHERE RUKU_MINGXIJILUSN = %1").arg(gainBatch))
                 .toInt(),
             0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P3")).toInt(), 0);
}

void TestPanDianBaoCun::codesCollectedMeanwhileStay()
{
    QVERIFY(addCodes(9101, 801, {QStringLiteral("k1"), QStringLiteral("k2")}));
    generate();
    // After the sheet was made another desk collects k3 for the batch; the
    // count then finds k1 only.
    {
        clinictest::Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            done = d->BaoCunRuKuZhuiSuMa(
                true, m_login, false,
                {{9101, 801, Glo_Base64BianMaLieBiao({QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")}),
                  QVariant(Glo_Base64BianMaLieBiao({QStringLiteral("k1"), QStringLiteral("k2")}))}});
        });
        QVERIFY(done);
    }
    TPanDianMingXi line = hang(9101);
    line.ZHUISUMA_BASE64_After = Glo_Base64BianMaLieBiao({QStringLiteral("k1")});
    QCOMPARE(save({line}), QString());
    // k2 was not found; k3, which the sheet never showed, stays.
    QCOMPARE(unusedCodes(9101), (QStringList{QStringLiteral("k1"), QStringLiteral("k3")}));
    QCOMPARE(clinictest::afterCase(), QStringList());
    const int counted = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2")).toInt();
    QCOMPARE(revoke(counted), QString());
    QCOMPARE(unusedCodes(9101), (QStringList{QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")}));
}

void TestPanDianBaoCun::refusedOnlyForCodesItAdds_data()
{
    // Batch 9103 received 4 packs with codes c1..c4; 2 left it without a
    // code, so it holds 2 packs and 4 unused codes before the count.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("unusedAfter");
    const QStringList c{QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4")};
    QTest::newRow("equal, a code not found") << 2 << c.mid(0, 3) << QString() << c.mid(0, 3);
    QTest::newRow("a loss, a code not found") << 1 << c.mid(0, 3) << QString() << c.mid(0, 3);
    // The new code goes with the gain; the counted batch keeps its four.
    QTest::newRow("a gain with a new code") << 3 << (c + QStringList{QStringLiteral("n1")}) << QString() << c;
    QTest::newRow("a code added to a batch short of packs")
        << 2 << (c + QStringList{QStringLiteral("n1")}) << QStringLiteral("请删去其中 1 个追溯码") << c;
}

void TestPanDianBaoCun::refusedOnlyForCodesItAdds()
{
    QFETCH(int, count);
    QFETCH(QStringList, after);
    QFETCH(QString, refusal);
    QFETCH(QStringList, unusedAfter);
    QVERIFY(addCodes(9103, 802, {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4")}));
    QVERIFY(rukuceshi::issueThroughModule(m_login, 9103, 802, 2, QStringLiteral("卫材")) > 0);
    generate();
    TPanDianMingXi line = hang(9103);
    QCOMPARE(line.SL_ZHANGMIAN, 2);
    line.SL_SHIJI = count;
    line.ZHUISUMA_BASE64_After = Glo_Base64BianMaLieBiao(after);
    const QStringList before = everything();
    const QString failure = save({line});
    if (refusal.isEmpty()) {
        QCOMPARE(failure, QString());
        QCOMPARE(remaining(9103), qMin(count, 2));
    } else {
        // Named, with what the operator can do, and nothing saved.
        QVERIFY2(failure.contains(QStringLiteral("<医用纱布>")) && failure.contains(refusal), qPrintable(failure));
        QCOMPARE(everything(), before);
    }
    QCOMPARE(unusedCodes(9103), unusedAfter);
}

void TestPanDianBaoCun::postsAgainstTheBookAtTheSave()
{
    // Between the sheet and the save another desk issues 3 of batch 9101
    // (10 on the sheet) and corrects batch 9103's receipt from 4 to 6. Each
    // counted batch ends at its count: the save posts the count against the
    // book it reads itself.
    TPanDianMingXi loss = hang(9101);
    loss.SL_SHIJI = 5;
    TPanDianMingXi equal = hang(9103);
    const TPanDianMingXi untouched = hang(9102);
    {
        clinictest::Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            done = rukuceshi::issueThroughModule(m_login, 9101, 801, 3, QStringLiteral("西药"), d) > 0
                   && d->JiuCuoRuKuMingXi(true, m_login, 9002, 9103, false, 6, {}, {}, {}, {}, {}, QString());
        });
        QVERIFY(done);
    }
    QMap<int, int> moved;
    QCOMPARE(save({loss, equal, untouched}, -2, QString(), &moved), QString());
    QCOMPARE(remaining(9101), 5);
    QCOMPARE(remaining(9102), 5);
    QCOMPARE(remaining(9103), 4);
    QCOMPARE(total(801), 10);
    QCOMPARE(total(802), 4);
    // The lines keep what was posted; the caller learns which books moved.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT RUKU_MINGXIJILUSN, SL_ZHANGMIAN, SL_SHIJI, YINGKUILEIXING FROM "
                                               "G_KC_P2 ORDER BY RUKU_MINGXIJILUSN")),
             (QStringList{QStringLiteral("9101|7|5|盘亏"), QStringLiteral("9102|5|5|相符"),
                          QStringLiteral("9103|6|4|盘亏")}));
    QCOMPARE(moved, (QMap<int, int>{{loss.MINGXIJILUSN, 7}, {equal.MINGXIJILUSN, 6}}));
    QCOMPARE(clinictest::afterCase(), QStringList());

    // A counted batch whose receipt another desk revoked meanwhile is named,
    // and nothing is saved: no gain is made for goods the books no longer hold.
    QVERIFY(clinictest::addBatch(9003, 9104, 802, 2));
    generate();
    TPanDianMingXi gone = hang(9104);
    gone.SL_SHIJI = 3;
    {
        clinictest::Desk other(m_db->path());
        QVERIFY(other.isConnected());
        bool done = false;
        other.run([&](TFireBirdDataModule* d) {
            done = d->JiuCuoRuKuMingXi(true, m_login, 9003, 9104, true, {}, {}, {}, {}, {}, {}, QString());
        });
        QVERIFY(done);
    }
    const QStringList before = everything();
    const QString refused = save({hang(9101), gone});
    QVERIFY2(refused.contains(QStringLiteral("<医用纱布>")) && refused.contains(QStringLiteral("P9104")),
             qPrintable(refused));
    QCOMPARE(everything(), before);
}

void TestPanDianBaoCun::revocationRefusals()
{
    TPanDianMingXi gain = hang(9103);
    gain.SL_SHIJI = 7;
    QCOMPARE(save({gain}), QString());
    const int line = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2")).toInt();
    const int gainBatch = clinictest::scalar(QStringLiteral("SELECT MAX(MINGXIJILUSN) FROM G_KC_R2 WHERE MLSN = 802")).toInt();
    // Part of the gain was issued since: the revocation fails as a whole.
    const int issued = rukuceshi::issueThroughModule(m_login, gainBatch, 802, 1, QStringLiteral("卫材"));
    QVERIFY(issued > 0);
    const QStringList before = everything();
    QCOMPARE(revoke(line), QStringLiteral("盘盈补上账的批次已经出库 1 包,这条盘点记录不能撤销;请先撤销用到它的出库单或收费单"));
    QCOMPARE(everything(), before);
    QCOMPARE(clinictest::afterCase(), QStringList());

    // Untouched again, the gain's batch still goes back only with its
    // stock-taking line: the goods-in corrections refuse to revoke it or
    // change its quantity, whoever asks; its price can be corrected.
    QVERIFY(dm()->CheXiaoChuKuDan(true, m_login, issued, QStringLiteral("退回")));
    const int gainDocument
        = clinictest::scalar(QStringLiteral("SELECT RUKUDANJUHAO FROM G_KC_R2 WHERE MINGXIJILUSN = %1").arg(gainBatch))
              .toInt();
    const QStringList untouched = everything();
    QVERIFY(!dm()->JiuCuoRuKuMingXi(true, m_login, gainDocument, gainBatch, true, {}, {}, {}, {}, {}, {}, {}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T322_ZhiYunXuPuTongRu);
    QVERIFY(!dm()->JiuCuoRuKuMingXi(true, m_login, gainDocument, gainBatch, false, 9, {}, {}, {}, {}, {}, {}));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T322_ZhiYunXuPuTongRu);
    QCOMPARE(everything(), untouched);
    QVERIFY2(dm()->JiuCuoRuKuMingXi(true, m_login, gainDocument, gainBatch, false, {}, 3.25, {}, {}, {}, {}, {}),
             qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));

    // A line revoked already is said to be gone.
    QCOMPARE(revoke(line), QString());
    QVERIFY(revoke(line).contains(QStringLiteral("已不存在")));

    // A loss whose goods-out document is gone (removed outside the program)
    // is refused with the reason of that document's revocation.
    TPanDianMingXi loss = hang(9101);
    loss.SL_SHIJI = 8;
    QCOMPARE(save({loss}), QString());
    const QString lossLine = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2")).toString();
    const QString document
        = clinictest::scalar(QStringLiteral("SELECT YINGKUI_GUANLIANDANJUHAO FROM G_KC_P2")).toString();
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_C2 WHERE CHUKUDANJUHAO = ") + document)
            && clinictest::exec(QStringLiteral("DELETE FROM G_KC_C1 WHERE CHUKUDANJUHAO = ") + document));
    const QStringList damaged = everything();
    QCOMPARE(revoke(lossLine.toInt()), QStringLiteral("这张出库单不存在或已被删除"));
    QCOMPARE(everything(), damaged);
    // Put right for the invariants: the count goes, the batch has its 2 back.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_P2 WHERE MINGXIJILUSN = ") + lossLine)
            && clinictest::exec(QStringLiteral("DELETE FROM G_KC_P1"))
            && clinictest::exec(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = 10 WHERE MINGXIJILUSN = 9101"))
            && clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL + 2 WHERE MLSN = 801")));
}

void TestPanDianBaoCun::revocationDayLimitOnTheServersDate()
{
    TPanDianMingXi loss = hang(9101);
    loss.SL_SHIJI = 8;
    QCOMPARE(save({loss}), QString());
    const int line = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2")).toInt();
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_P1 SET PANDIANSHIJIAN = DATEADD(-1 DAY TO PANDIANSHIJIAN)")));
    const QStringList before = everything();
    // Yesterday and today are two days: refused by the data module itself,
    // whichever window asks.
    QCOMPARE(revoke(line), RivaZedIre::T526_ZheZhangPanDianDanYi.arg(1));
    QCOMPARE(TFireBirdDataModule::CaoZuoYuanYuanYin(), RivaZedIre::T526_ZheZhangPanDianDanYi.arg(1));
    m_login.XiTongCanShu.TS_CHEXIAOPANDIAN = 0;
    QCOMPARE(revoke(line), RivaZedIre::T526_ZheZhangPanDianDanYi.arg(0));
    QCOMPARE(everything(), before);

    // A server time that cannot be read refuses.
    m_login.XiTongCanShu.TS_CHEXIAOPANDIAN = 30;
    QVERIFY(clinictest::exec(QStringLiteral("ALTER FUNCTION FUN_NOW RETURNS TIMESTAMP AS BEGIN RETURN NULL; END")));
    const QString withoutClock = revoke(line);
    QVERIFY(clinictest::exec(QStringLiteral("ALTER FUNCTION FUN_NOW RETURNS TIMESTAMP AS BEGIN RETURN "
                                            "CURRENT_TIMESTAMP; END")));
    QCOMPARE(withoutClock, QStringLiteral("读不到盘点时间或数据库服务器的时间,不能核对撤销天数,盘点记录没有撤销"));
    QCOMPARE(everything(), before);

    QCOMPARE(revoke(line), QString());
    QCOMPARE(remaining(9101), 10);
    m_login.XiTongCanShu.TS_CHEXIAOPANDIAN = 1;
}

QTEST_MAIN(TestPanDianBaoCun)
#include "tst_pandianbaocun.moc"
