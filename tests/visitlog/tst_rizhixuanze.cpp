#include "support/Snapshot.h"
#include "visitlog/VisitLogTest.h"
#include "recipes/RecipesTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RiZhiXuanZeGongYong.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTest>

#include <optional>

using namespace shelltest;
using namespace visitlogtest;
using recipestest::keys;
using recipestest::texts;
using recipestest::type;

// The visit-log template picker and the visit-log picker behind their
// launchers, and the charge-slip picker run as its caller runs it: which rows
// each lists and in what order, searches that bind their text, what
// confirming hands back, and that nothing else ever changes.
class TestRiZhiXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void templatesOfOneKindOwnOrShared_data();
    void templatesOfOneKindOwnOrShared();
    void templatePreviewFollowsTheRow();
    void templateConfirmAndCancel();
    void logsNewestFirstWithFilters_data();
    void logsNewestFirstWithFilters();
    void logLimitsKeepTheNewest();
    void logConfirmAndCancel();
    void slipsHighestFirstWithMark_data();
    void slipsHighestFirstWithMark();
    void slipConfirmAndTitle();
    void searchesBindTheText_data();
    void searchesBindTheText();
    void fitsEveryScreen();

private:
    enum Picker { MuBan, RiZhi, ShouFeiDan };
    // Runs a picker as its callers do; act works inside it while it is open.
    int pick(Picker picker, QVariant* values, const std::function<void(QDialog*)>& act, bool zhongYi = false,
             const QString& mark = QStringLiteral("仅收费不出库"));
    static QLineEdit* box(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo")); }
    static QTableView* list(QDialog* d) { return d->findChild<QTableView*>(); }
    static QString preview(QDialog* d)
    {
        return d->findChild<QTextEdit*>(QStringLiteral("textEdit_MuBanNeiRong"))->toPlainText();
    }
    static QList<int> rows(QDialog* d, Picker picker)
    {
        static const char* const key[] = {"LIUSHUISN", "MENZHENJILUSN", "SHOUFEIDANJUHAO"};
        return keys(list(d), QLatin1String(key[picker]));
    }
    static QStringList tables()
    {
        return clinictest::tablesOf({QStringLiteral("G_GERENDINGZHI_A3"), QStringLiteral("G_MR_A1"),
                                     QStringLiteral("G_JCXXB"), QStringLiteral("G_AE23_A1"),
                                     QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_AE01_A1")});
    }

    void dropEnv();

    RiZhiHuanJing* m_env = nullptr;
    // The rows of the search table only read: they share one database and
    // fixture, and the snapshot taken before the first of them, until a row
    // fails (each row checks that it changed nothing).
    QByteArray m_sharedFor;
    std::optional<clinictest::DatabaseSnapshot> m_baseline;
    qint64 m_writes = -1;
};

namespace {

bool rizhixuanzeCha(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec()) {
        qWarning("%s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

bool rizhixuanzeMuBan(int key, int owner, bool shared, bool tcm, const QString& name, const QString& dalei,
                      const QString& zhonglei, const QString& zhushu, const QString& zhenduan,
                      const QString& bianzheng = QStringLiteral("辨证"))
{
    return rizhixuanzeCha(
        QStringLiteral("INSERT INTO G_GERENDINGZHI_A3 (LIUSHUISN, USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, DALEI,"
                       " ZHONGLEI, XIAOLEI, ZHUSHU, MENZHENZHENDUAN, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA,"
                       " BIANZHENGFENXI, MENZHENCHULI, MENZHENYIZHU) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, '',"
                       " ?, ?, ?)"),
        {key, owner, shared, tcm, name, dalei, zhonglei, zhushu, zhenduan, QStringLiteral("病史%1").arg(key),
         QStringLiteral("查体%1").arg(key), bianzheng, QStringLiteral("处理%1").arg(key),
         QStringLiteral("医嘱%1").arg(key)});
}

bool rizhixuanzeRiZhi(int key, int patient, int writer, const QString& time, const QString& zhushu,
                      const QString& zhenduan, bool tcm = false, bool parked = false)
{
    return rizhixuanzeCha(
        QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, ZHUSHU,"
                       " MENZHENZHENDUAN, SHIFOUZHONGYI, SHIFOUDAIBAN, BINGSHI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {key, patient, writer, QDateTime::fromString(time, Qt::ISODate), zhushu, zhenduan, tcm, parked,
         QStringLiteral("病史%1").arg(key)});
}

bool rizhixuanzeDan(int key, int patient, const QString& payer, int doctor, int dept, int cashier,
                    const QString& mark)
{
    return rizhixuanzeCha(
        QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, BINGRENSN, XM, XB, YISHENGSN, KESHISN, SHOUFEIYUANSN,"
                       " YAOPINCAILIAOCHUKU, SHOUFEISHIJIAN, XJ_A1K2, XJ_A2K2, MENZHENZHENDUAN)"
                       " VALUES (?, ?, ?, '男', ?, ?, ?, ?, '2024-05-01 10:00:00', 0, 12.5, '上感')"),
        {key, patient, payer, doctor, dept, cashier, mark});
}

// The records inserted, updated and deleted in the whole database since it
// was opened, by every connection, as the server counts them; -1 when
// unreadable. Reads leave it alone; any write, even of the same values,
// moves it.
qint64 rizhixuanzeXieRuJiShu()
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT R.MON$RECORD_INSERTS + R.MON$RECORD_UPDATES + R.MON$RECORD_DELETES FROM "
                               "MON$DATABASE D JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = D.MON$STAT_ID"))
        || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

} // namespace

void TestRiZhiXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestRiZhiXuanZe::init()
{
    if (m_env && m_sharedFor == QTest::currentTestFunction())
        return;
    dropEnv();
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    AnZhuangMenZhenRiZhiXuanZeQi();

    // Templates: Western 901-905 (904 another operator's own, 905 of an
    // operator who is gone), Chinese medicine 911-913.
    QVERIFY(rizhixuanzeMuBan(901, 1, false, false, QStringLiteral("感冒"), QStringLiteral("内科"), {},
                             QStringLiteral("咳嗽"), QStringLiteral("上感")));
    QVERIFY(rizhixuanzeMuBan(902, 1, true, false, QStringLiteral("COVID方"), QStringLiteral("内科"),
                             QStringLiteral("呼吸"), QStringLiteral("发热"), QStringLiteral("covid")));
    QVERIFY(rizhixuanzeMuBan(903, 2, true, false, QStringLiteral("O'Brien模板"), QStringLiteral("外科"), {},
                             QStringLiteral("50%烧伤 burn"), QStringLiteral("A_B")));
    QVERIFY(rizhixuanzeMuBan(904, 2, false, false, QStringLiteral("他人私有"), QStringLiteral("内科"), {},
                             QStringLiteral("咳嗽"), QStringLiteral("上感")));
    QVERIFY(rizhixuanzeMuBan(905, 3, true, false, QStringLiteral("孤儿模板"), {}, QStringLiteral("SELECTSELECT"), QStringLiteral("腹痛"),
                             QStringLiteral("胃炎")));
    QVERIFY(rizhixuanzeMuBan(911, 1, false, true, QStringLiteral("失眠方"), QStringLiteral("神志"), {},
                             QStringLiteral("失眠"), QStringLiteral("不寐"), QStringLiteral("心脾两虚")));
    QVERIFY(rizhixuanzeMuBan(912, 2, true, true, QStringLiteral("COVID中医"), QStringLiteral("肺系"), {},
                             QStringLiteral("咳嗽"), QStringLiteral("咳嗽病")));
    QVERIFY(rizhixuanzeMuBan(913, 2, false, true, QStringLiteral("他人中医"), QStringLiteral("肺系"), {},
                             QStringLiteral("咳嗽"), QStringLiteral("咳嗽病")));

    // Patients 1001 张三, 1002 tom, 1003 sealed; logs 7001-7006 (7004 parked,
    // 7005 of the sealed patient, 7006 by a writer who is gone).
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET JSM = 'ZS' WHERE AAC001 = 1001")));
    QVERIFY(rizhixuanzeCha(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, JSM, ISLOCKED)"
                                          " VALUES (?, ?, '男', '1990-01-01', ?, ?)"),
                           {1002, QStringLiteral("tom"), QStringLiteral("Tm"), false}));
    QVERIFY(rizhixuanzeCha(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, JSM, ISLOCKED)"
                                          " VALUES (?, ?, '女', '1970-01-01', ?, ?)"),
                           {1003, QStringLiteral("王五"), QStringLiteral("WW"), true}));
    QVERIFY(rizhixuanzeRiZhi(7001, 1001, 1, QStringLiteral("2024-03-01T10:00:00"), QStringLiteral("头痛"),
                             QStringLiteral("偏头痛")));
    QVERIFY(rizhixuanzeRiZhi(7002, 1001, 2, QStringLiteral("2024-05-01T09:00:00"), QStringLiteral("咳嗽"),
                             QStringLiteral("covid"), true));
    QVERIFY(rizhixuanzeRiZhi(7003, 1002, 1, QStringLiteral("2024-04-01T08:30:00"), QStringLiteral("COVID复查"),
                             QStringLiteral("上感")));
    QVERIFY(rizhixuanzeRiZhi(7004, 1001, 1, QStringLiteral("2024-06-01T08:00:00"), QStringLiteral("暂存"),
                             QStringLiteral("暂存"), false, true));
    QVERIFY(rizhixuanzeRiZhi(7005, 1003, 1, QStringLiteral("2024-07-01T08:00:00"), QStringLiteral("封存"),
                             QStringLiteral("封存")));
    QVERIFY(rizhixuanzeRiZhi(7006, 1002, 9, QStringLiteral("2024-02-01T08:00:00"), QStringLiteral("O'Neil 50%_x SELECTSELECT"),
                             QString()));

    // Charge slips: 5004 carried by two orders, 5003 of a doctor and a
    // department that are gone, 5002 with its stock issued.
    QVERIFY(rizhixuanzeDan(5001, 1001, QStringLiteral("张三"), 1, 1, 1, QStringLiteral("仅收费不出库")));
    QVERIFY(rizhixuanzeDan(5002, 1002, QStringLiteral("tom"), 2, 1, 2, QStringLiteral("同步出库")));
    QVERIFY(rizhixuanzeDan(5003, 1001, QStringLiteral("O'Brien 50%_x DROP"), 8, 9, 1, QStringLiteral("仅收费不出库")));
    QVERIFY(rizhixuanzeDan(5004, 1001, QStringLiteral("张三"), 2, 1, 1, QStringLiteral("仅收费不出库")));
    for (const int order : {6001, 6002})
        QVERIFY(rizhixuanzeCha(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN,"
                                              " SHOUFEIBIAOZHI, SHOUFEIDANJUHAO) VALUES (?, 1001, 2, TRUE, 5004)"),
                               {order}));
}

void TestRiZhiXuanZe::cleanup()
{
    if (QByteArray(QTest::currentTestFunction()) == "searchesBindTheText" && !QTest::currentTestFailed()) {
        m_sharedFor = QTest::currentTestFunction();
        return;
    }
    dropEnv();
}

void TestRiZhiXuanZe::cleanupTestCase()
{
    dropEnv();
}

void TestRiZhiXuanZe::dropEnv()
{
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi({});
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi({});
    delete m_env;
    m_env = nullptr;
    m_sharedFor.clear();
    m_baseline.reset();
}

int TestRiZhiXuanZe::pick(Picker picker, QVariant* values, const std::function<void(QDialog*)>& act, bool zhongYi,
                          const QString& mark)
{
    bool acted = false;
    const auto handle = [&](QDialog* d) {
        acted = true;
        act(d);
    };
    int result = 0;
    if (picker == MuBan) {
        JianShi<TMenZhenRiZhiMuBanXuanZe> watch(handle);
        result = TMenZhenRiZhiMuBanXuanZe::XuanZeMenZhenRiZhiMuBan(nullptr, Glo_DangQianHuiHua, zhongYi, values);
    } else if (picker == RiZhi) {
        JianShi<TMenZhenRiZhiXuanZeDlg> watch(handle);
        result = TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi(nullptr, Glo_DangQianHuiHua, values);
    } else {
        // The dispensing window's way: no launcher.
        JianShi<TMenZhenShouFeiDanXuanZeDlg> watch(handle);
        auto* dialog = new TMenZhenShouFeiDanXuanZeDlg(Glo_DangQianHuiHua, mark, values, nullptr);
        result = dialog->exec();
        delete dialog;
    }
    if (!acted)
        qWarning("the picker never showed");
    return result;
}

void TestRiZhiXuanZe::templatesOfOneKindOwnOrShared_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<QStringList>("owners");
    // By category levels, then name: the empty category first, 内 before 外.
    QTest::newRow("western") << false << QList<int>{905, 901, 902, 903}
                             << QStringList{QString(), QStringLiteral("管理员"), QStringLiteral("管理员"),
                                            QStringLiteral("赵医生")};
    QTest::newRow("chinese medicine") << true << QList<int>{911, 912}
                                      << QStringList{QStringLiteral("管理员"), QStringLiteral("赵医生")};
}

void TestRiZhiXuanZe::templatesOfOneKindOwnOrShared()
{
    QFETCH(bool, zhongYi);
    QFETCH(QList<int>, listed);
    QFETCH(QStringList, owners);
    QVariant values[8];
    QList<int> opening, cleared, covid;
    QStringList shownOwners, kinds;
    pick(
        MuBan, values,
        [&](QDialog* d) {
            opening = rows(d, MuBan);
            shownOwners = texts(list(d), QStringLiteral("USERNAME"));
            auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(list(d)->itemDelegateForColumn(2));
            for (int row = 0; row < list(d)->model()->rowCount(); ++row)
                kinds << delegate->GeShiHuaWenBen(list(d)->model()->index(row, 2).data());
            // A search never crosses the kind.
            type(box(d), QStringLiteral("covid"));
            covid = rows(d, MuBan);
            type(box(d), QString());
            cleared = rows(d, MuBan);
            d->reject();
        },
        zhongYi);
    QCOMPARE(opening, listed);
    QCOMPARE(cleared, listed);
    QCOMPARE(shownOwners, owners);
    QCOMPARE(kinds, QStringList(listed.size(), zhongYi ? QStringLiteral("中医") : QStringLiteral("西医")));
    QCOMPARE(covid, QList<int>{zhongYi ? 912 : 902});
}

void TestRiZhiXuanZe::templatePreviewFollowsTheRow()
{
    QVariant values[8];
    pick(
        MuBan, values,
        [&](QDialog* d) {
            // The first row is current at once: its eight sections, the
            // diagnosis before the syndrome analysis, an empty one bare.
            QCOMPARE(list(d)->currentIndex().row(), 0);
            QCOMPARE(preview(d), QStringLiteral("【主诉】:失眠\n【病史】:病史911\n【望闻诊切】:查体911\n【辅助检查】:\n"
                                                "【中医诊断】:不寐\n【辨证分析】:心脾两虚\n【中医治法】:处理911\n"
                                                "【门诊医嘱】:医嘱911"));
            // Down with Shift held moves one row and the caret stays.
            box(d)->setText(QStringLiteral("ab"));
            box(d)->setCursorPosition(1);
            QTest::keyClick(box(d), Qt::Key_Down, Qt::ShiftModifier);
            QTRY_COMPARE(list(d)->currentIndex().row(), 1);
            QCOMPARE(box(d)->text(), QStringLiteral("ab"));
            QCOMPARE(box(d)->cursorPosition(), 1);
            QVERIFY(!box(d)->hasSelectedText());
            QVERIFY(preview(d).startsWith(QStringLiteral("【主诉】:咳嗽\n")));
            // A search that finds nothing keeps the last template shown.
            const QString shown = preview(d);
            type(box(d), QStringLiteral("无此模板"));
            QCOMPARE(rows(d, MuBan), QList<int>());
            QCOMPARE(preview(d), shown);
            d->reject();
        },
        true);
    pick(MuBan, values, [&](QDialog* d) {
        type(box(d), QStringLiteral("感冒"));
        QCOMPARE(preview(d), QStringLiteral("【主诉】:咳嗽\n【病史】:病史901\n【体格检查】:查体901\n【辅助检查】:\n"
                                            "【门诊诊断】:上感\n【门诊处理】:处理901\n【门诊医嘱】:医嘱901"));
        d->reject();
    });
}

void TestRiZhiXuanZe::templateConfirmAndCancel()
{
    // Return at once picks the first row; values 3 to 7 stay.
    QVariant values[8] = {{}, {}, {}, QStringLiteral("留3"), {}, {}, {}, 7};
    QCOMPARE(pick(MuBan, values, [&](QDialog* d) { QTest::keyClick(box(d), Qt::Key_Return); }), 1);
    QCOMPARE(values[0].toInt(), 905);
    QCOMPARE(values[1].toInt(), 3);
    QCOMPARE(values[2].toString(), QStringLiteral("孤儿模板"));
    QCOMPARE(values[3].toString(), QStringLiteral("留3"));
    QCOMPARE(values[7].toInt(), 7);

    // A double-click picks the row clicked.
    QCOMPARE(pick(MuBan, values,
                  [&](QDialog* d) {
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(3, 3));
                      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible())
                          d->reject();
                  }),
             1);
    QCOMPARE(values[0].toInt(), 903);
    QCOMPARE(values[1].toInt(), 2);

    // Cancel, and an empty list where OK, Return and double-click do nothing.
    QVariant kept[8] = {5, 6, QStringLiteral("原样")};
    QCOMPARE(pick(MuBan, kept,
                  [&](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click(); }),
             0);
    QCOMPARE(pick(
                 MuBan, kept,
                 [&](QDialog* d) {
                     type(box(d), QStringLiteral("无此模板"));
                     QCOMPARE(rows(d, MuBan), QList<int>());
                     d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                     QTest::keyClick(box(d), Qt::Key_Return);
                     emit list(d)->doubleClicked(QModelIndex());
                     QTest::qWait(20);
                     QVERIFY(d->isVisible());
                     d->reject();
                 },
                 true),
             0);
    QCOMPARE(kept[0], QVariant(5));
    QCOMPARE(kept[1], QVariant(6));
    QCOMPARE(kept[2], QVariant(QStringLiteral("原样")));

    // No picker installed: the launcher says no and leaves the holder.
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi({});
    QCOMPARE(TMenZhenRiZhiMuBanXuanZe::XuanZeMenZhenRiZhiMuBan(nullptr, Glo_DangQianHuiHua, false, kept), 0);
    QCOMPARE(kept[0], QVariant(5));
}

void TestRiZhiXuanZe::logsNewestFirstWithFilters_data()
{
    QTest::addColumn<QVariant>("patient");
    QTest::addColumn<QVariant>("writer");
    QTest::addColumn<QList<int>>("listed");
    // Never a parked log (7004) nor one of a sealed archive (7005).
    QTest::newRow("no filter") << QVariant(-1) << QVariant(-1) << QList<int>{7002, 7003, 7001, 7006};
    QTest::newRow("invalid filters") << QVariant() << QVariant(QStringLiteral("abc"))
                                     << QList<int>{7002, 7003, 7001, 7006};
    QTest::newRow("zero") << QVariant(0) << QVariant(0) << QList<int>{7002, 7003, 7001, 7006};
    QTest::newRow("patient") << QVariant(1001) << QVariant(-1) << QList<int>{7002, 7001};
    QTest::newRow("writer") << QVariant(-1) << QVariant(1) << QList<int>{7003, 7001};
    QTest::newRow("patient and writer") << QVariant(1002) << QVariant(9) << QList<int>{7006};
    QTest::newRow("sealed patient") << QVariant(1003) << QVariant(-1) << QList<int>{};
}

void TestRiZhiXuanZe::logsNewestFirstWithFilters()
{
    QFETCH(QVariant, patient);
    QFETCH(QVariant, writer);
    QFETCH(QList<int>, listed);
    QVariant values[8] = {patient, writer};
    QList<int> opening, searched, cleared;
    QStringList doctors;
    QString kind, age;
    pick(RiZhi, values, [&](QDialog* d) {
        opening = rows(d, RiZhi);
        doctors = texts(list(d), QStringLiteral("USERNAME"));
        if (!opening.isEmpty()) {
            kind = list(d)->itemDelegateForColumn(0)
                       ? qobject_cast<TBiaoGeLieDaiLi*>(list(d)->itemDelegateForColumn(0))
                             ->GeShiHuaWenBen(list(d)->model()->index(0, 0).data())
                       : QString();
            QCOMPARE(list(d)->selectionModel()->selectedRows().value(0).row(), 0);
        }
        // The filters hold in every search.
        type(box(d), QStringLiteral("咳嗽"));
        searched = rows(d, RiZhi);
        type(box(d), QString());
        cleared = rows(d, RiZhi);
        d->reject();
    });
    QCOMPARE(opening, listed);
    QCOMPARE(cleared, listed);
    QCOMPARE(searched, listed.contains(7002) ? QList<int>{7002} : QList<int>{});
    if (listed.contains(7006))
        QCOMPARE(doctors.at(listed.indexOf(7006)), QString());
    if (!listed.isEmpty())
        QCOMPARE(kind, listed.first() == 7002 ? QStringLiteral("中") : QStringLiteral("西"));
    // Cancel leaves the caller's filters.
    QCOMPARE(values[0], patient);
    QCOMPARE(values[1], writer);
}

void TestRiZhiXuanZe::logLimitsKeepTheNewest()
{
    // 320 older logs: the opening shows the newest 300, a search up to 500.
    QVERIFY(clinictest::exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 320) DO BEGIN"
        " INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, ZHUSHU, SHIFOUZHONGYI,"
        " SHIFOUDAIBAN) VALUES (20000 + :I, 1001, 1, DATEADD(:I MINUTE TO TIMESTAMP '2020-01-01 00:00:00'), '旧',"
        " FALSE, FALSE); I = I + 1; END END")));
    QVariant values[8] = {-1, -1};
    QList<int> opening, cleared;
    pick(RiZhi, values, [&](QDialog* d) {
        opening = rows(d, RiZhi);
        type(box(d), QStringLiteral("x"));
        type(box(d), QString());
        cleared = rows(d, RiZhi);
        d->reject();
    });
    QCOMPARE(opening.size(), 300);
    QCOMPARE(opening.mid(0, 5), QList<int>({7002, 7003, 7001, 7006, 20319}));
    QCOMPARE(opening.last(), 20024);
    QCOMPARE(cleared.size(), 324);
    QCOMPARE(cleared.last(), 20000);
}

void TestRiZhiXuanZe::logConfirmAndCancel()
{
    // Down from the search box and Enter: the second row, all eight values.
    QVariant values[8] = {-1, -1};
    QCOMPARE(pick(RiZhi, values,
                  [&](QDialog* d) {
                      QTest::keyClick(box(d), Qt::Key_Down, Qt::ControlModifier);
                      QTRY_COMPARE(list(d)->currentIndex().row(), 1);
                      QTest::keyClick(box(d), Qt::Key_Enter);
                  }),
             1);
    QCOMPARE(values[0], QVariant(7003));
    QCOMPARE(values[1], QVariant(1002));
    QCOMPARE(values[2], QVariant(1));
    QCOMPARE(values[3].toDateTime(), QDateTime(QDate(2024, 4, 1), QTime(8, 30)));
    QCOMPARE(values[4].toString(), QStringLiteral("COVID复查"));
    QCOMPARE(values[5].toString(), QStringLiteral("上感"));
    QCOMPARE(values[6].typeId(), QMetaType::Bool);
    QCOMPARE(values[6].toBool(), false);
    QCOMPARE(values[7].toString(), QStringLiteral("病史7003"));

    // A double-click picks that row.
    QVariant mine[8] = {1001, -1};
    QCOMPARE(pick(RiZhi, mine,
                  [&](QDialog* d) {
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(1, 4));
                      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible())
                          d->reject();
                  }),
             1);
    QCOMPARE(mine[0], QVariant(7001));
    QCOMPARE(mine[6].toBool(), false);

    // An empty list: OK, Return and double-click leave it open and the holder alone.
    QVariant sealed[8] = {1003, -1, QStringLiteral("原样")};
    QCOMPARE(pick(RiZhi, sealed,
                  [&](QDialog* d) {
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                      QTest::keyClick(box(d), Qt::Key_Return);
                      emit list(d)->doubleClicked(QModelIndex());
                      QTest::qWait(20);
                      QVERIFY(d->isVisible());
                      d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
                  }),
             0);
    QCOMPARE(sealed[0], QVariant(1003));
    QCOMPARE(sealed[2], QVariant(QStringLiteral("原样")));

    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi({});
    QCOMPARE(TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi(nullptr, Glo_DangQianHuiHua, sealed), 0);
}

void TestRiZhiXuanZe::slipsHighestFirstWithMark_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QList<int>>("listed");
    // A slip carried by two orders is listed twice.
    QTest::newRow("charged, not issued") << QStringLiteral("仅收费不出库") << QList<int>{5004, 5004, 5003, 5001};
    QTest::newRow("issued") << QStringLiteral("同步出库") << QList<int>{5002};
    QTest::newRow("every mark") << QString() << QList<int>{5004, 5004, 5003, 5002, 5001};
    QTest::newRow("not trimmed") << QStringLiteral(" 同步出库") << QList<int>{};
    QTest::newRow("quoted mark") << QStringLiteral("x' OR '1'='1") << QList<int>{};
}

void TestRiZhiXuanZe::slipsHighestFirstWithMark()
{
    QFETCH(QString, mark);
    QFETCH(QList<int>, listed);
    QVariant values[8];
    QList<int> opening, cleared;
    QStringList doctors, depts;
    pick(
        ShouFeiDan, values,
        [&](QDialog* d) {
            opening = rows(d, ShouFeiDan);
            doctors = texts(list(d), QStringLiteral("YISHENGMINGCHENG"));
            depts = texts(list(d), QStringLiteral("KESHIMINGCHENG"));
            type(box(d), QStringLiteral("x"));
            type(box(d), QString());
            cleared = rows(d, ShouFeiDan);
            d->reject();
        },
        false, mark);
    QCOMPARE(opening, listed);
    QCOMPARE(cleared, listed);
    if (listed.contains(5003)) {
        QCOMPARE(doctors.at(listed.indexOf(5003)), QString());
        QCOMPARE(depts.at(listed.indexOf(5003)), QString());
        QCOMPARE(doctors.at(0), QStringLiteral("赵医生"));
    }
}

void TestRiZhiXuanZe::slipConfirmAndTitle()
{
    // No title in value 0: the dialog's own. Both rows of slip 5004 hand back the same.
    for (const int row : {0, 1}) {
        QVariant values[8] = {{}, {}, {}, {}, QStringLiteral("留4")};
        QString title;
        QCOMPARE(pick(ShouFeiDan, values,
                      [&](QDialog* d) {
                          title = d->windowTitle();
                          for (int i = 0; i < row; ++i)
                              QTest::keyClick(box(d), Qt::Key_Down);
                          QTRY_COMPARE(list(d)->currentIndex().row(), row);
                          QTest::keyClick(box(d), Qt::Key_Return);
                      }),
                 1);
        QCOMPARE(title, QStringLiteral("门诊收费单选择"));
        QCOMPARE(values[0], QVariant(5004));
        QCOMPARE(values[1], QVariant(1001));
        QCOMPARE(values[2], QVariant(2));
        QCOMPARE(values[3], QVariant(1));
        QCOMPARE(values[4], QVariant(QStringLiteral("留4")));
    }

    // A title in value 0 names the dialog; confirming overwrites it.
    QVariant titled[8] = {QStringLiteral("选择待发药收费单")};
    QString title, heading;
    QCOMPARE(pick(ShouFeiDan, titled,
                  [&](QDialog* d) {
                      title = d->windowTitle();
                      heading = d->findChild<QLabel*>(QStringLiteral("label_ZhuBiaoTi"))->text();
                      type(box(d), QStringLiteral("O'Brien"));
                      QTableView* view = list(d);
                      const QRect cell = view->visualRect(view->model()->index(0, 2));
                      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
                      if (d->isVisible())
                          d->reject();
                  }),
             1);
    QCOMPARE(title, QStringLiteral("选择待发药收费单"));
    QVERIFY(heading.contains(QStringLiteral("选择待发药收费单")));
    QCOMPARE(titled[0], QVariant(5003));

    // Cancel, and an empty list that OK and Return leave open.
    QVariant kept[8] = {QStringLiteral("标题"), 6};
    QCOMPARE(pick(
                 ShouFeiDan, kept,
                 [&](QDialog* d) {
                     type(box(d), QStringLiteral("无此人"));
                     d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
                     QTest::keyClick(box(d), Qt::Key_Return);
                     QTest::qWait(20);
                     QVERIFY(d->isVisible());
                     QTest::keyClick(box(d), Qt::Key_Escape);
                 }),
             0);
    QCOMPARE(kept[0], QVariant(QStringLiteral("标题")));
    QCOMPARE(kept[1], QVariant(6));
}

void TestRiZhiXuanZe::searchesBindTheText_data()
{
    QTest::addColumn<int>("picker");
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    const QList<int> allTemplates{905, 901, 902, 903}, allLogs{7002, 7003, 7001, 7006},
        allSlips{5004, 5004, 5003, 5001};
    // Templates: name, category, complaint, diagnosis, both sides in upper case.
    QTest::newRow("template category") << int(MuBan) << false << QStringLiteral("内科") << QList<int>{901, 902};
    QTest::newRow("template complaint") << int(MuBan) << false << QStringLiteral("咳嗽") << QList<int>{901};
    QTest::newRow("template diagnosis") << int(MuBan) << false << QStringLiteral("胃炎") << QList<int>{905};
    QTest::newRow("template Latin any case") << int(MuBan) << false << QStringLiteral("Covid") << QList<int>{902};
    QTest::newRow("template Latin typed in lower case") << int(MuBan) << false << QStringLiteral("a_b")
                                                        << QList<int>{903};
    QTest::newRow("template Latin stored in lower case") << int(MuBan) << false << QStringLiteral("BURN")
                                                         << QList<int>{903};
    QTest::newRow("template quote in a name") << int(MuBan) << false << QStringLiteral("o'brien")
                                              << QList<int>{903};
    QTest::newRow("template tcm") << int(MuBan) << true << QStringLiteral("咳嗽") << QList<int>{912};
    QTest::newRow("template quote") << int(MuBan) << false << QStringLiteral("'") << QList<int>{903};
    QTest::newRow("template percent") << int(MuBan) << false << QStringLiteral("%") << QList<int>{903};
    QTest::newRow("template underscore") << int(MuBan) << false << QStringLiteral("_") << QList<int>{903};
    QTest::newRow("template spaces") << int(MuBan) << false << QStringLiteral("   ") << allTemplates;
    // SQL words are searched for as typed: only the rows that hold them.
    QTest::newRow("template command word") << int(MuBan) << false << QStringLiteral(" deLete ") << QList<int>{};
    QTest::newRow("template doubled word") << int(MuBan) << false << QStringLiteral("SELECTSELECT")
                                           << QList<int>{905};
    QTest::newRow("template word any case") << int(MuBan) << false << QStringLiteral("select") << QList<int>{905};
    // Logs: name, search code, complaint and diagnosis, both sides in upper case.
    QTest::newRow("log name") << int(RiZhi) << false << QStringLiteral("张") << QList<int>{7002, 7001};
    QTest::newRow("log lower-case name") << int(RiZhi) << false << QStringLiteral("tom") << QList<int>{7003, 7006};
    QTest::newRow("log name any case") << int(RiZhi) << false << QStringLiteral("TOM") << QList<int>{7003, 7006};
    QTest::newRow("log code any case") << int(RiZhi) << false << QStringLiteral("tM") << QList<int>{7003, 7006};
    QTest::newRow("log complaint and diagnosis any case") << int(RiZhi) << false << QStringLiteral("covid")
                                                          << QList<int>{7002, 7003};
    QTest::newRow("log quote in a name") << int(RiZhi) << false << QStringLiteral("o'neil") << QList<int>{7006};
    QTest::newRow("log diagnosis") << int(RiZhi) << false << QStringLiteral("偏头") << QList<int>{7001};
    QTest::newRow("log quote") << int(RiZhi) << false << QStringLiteral("'") << QList<int>{7006};
    QTest::newRow("log percent") << int(RiZhi) << false << QStringLiteral("%") << QList<int>{7006};
    QTest::newRow("log underscore") << int(RiZhi) << false << QStringLiteral("_") << QList<int>{7006};
    QTest::newRow("log command word") << int(RiZhi) << false << QStringLiteral("SELECT") << QList<int>{7006};
    QTest::newRow("log doubled word") << int(RiZhi) << false << QStringLiteral("selectselect") << QList<int>{7006};
    QTest::newRow("log other word") << int(RiZhi) << false << QStringLiteral("drop") << QList<int>{};
    QTest::newRow("log spaces") << int(RiZhi) << false << QStringLiteral(" ") << allLogs;
    // Slips: the payer's name as typed only.
    QTest::newRow("slip payer") << int(ShouFeiDan) << false << QStringLiteral("张") << QList<int>{5004, 5004, 5001};
    QTest::newRow("slip number") << int(ShouFeiDan) << false << QStringLiteral("5001") << QList<int>{};
    QTest::newRow("slip patient number") << int(ShouFeiDan) << false << QStringLiteral("1001") << QList<int>{};
    QTest::newRow("slip quote") << int(ShouFeiDan) << false << QStringLiteral("'") << QList<int>{5003};
    QTest::newRow("slip percent") << int(ShouFeiDan) << false << QStringLiteral("%") << QList<int>{5003};
    QTest::newRow("slip underscore") << int(ShouFeiDan) << false << QStringLiteral("_") << QList<int>{5003};
    QTest::newRow("slip command word") << int(ShouFeiDan) << false << QStringLiteral("DROP") << QList<int>{5003};
    QTest::newRow("slip command word as typed") << int(ShouFeiDan) << false << QStringLiteral("drop") << QList<int>{};
    QTest::newRow("slip spaces") << int(ShouFeiDan) << false << QStringLiteral("  ") << allSlips;
    for (const Picker picker : {MuBan, RiZhi, ShouFeiDan}) {
        for (const recipestest::Hostile& h : recipestest::hostileTexts()) {
            if (h.text == QLatin1String("'") || h.text == QLatin1String("%") || h.text == QLatin1String("_"))
                continue;
            QTest::addRow("%d %s", int(picker), h.name) << int(picker) << false << h.text << QList<int>{};
        }
    }
}

void TestRiZhiXuanZe::searchesBindTheText()
{
    QFETCH(int, picker);
    QFETCH(bool, zhongYi);
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    // The whole database, to show a search changes nothing anywhere: the
    // server's count of written records, and the tables to say what changed.
    if (!m_baseline) {
        m_baseline = clinictest::takeSnapshot();
        m_writes = rizhixuanzeXieRuJiShu();
        QVERIFY(m_writes >= 0);
    }
    QVariant values[8] = {-1, -1};
    QList<int> ids;
    int current = -2;
    pick(
        Picker(picker), values,
        [&](QDialog* d) {
            type(box(d), typed);
            ids = rows(d, Picker(picker));
            current = list(d)->currentIndex().row();
            d->reject();
        },
        zhongYi);
    QCOMPARE(ids, found);
    if (!found.isEmpty())
        QCOMPARE(current, 0);
    const qint64 writes = rizhixuanzeXieRuJiShu();
    if (writes != m_writes) {
        const auto changes = clinictest::snapshotChanges(*m_baseline, clinictest::takeSnapshot());
        QFAIL(qPrintable(QStringLiteral("%1 records written\n").arg(writes - m_writes)
                         + clinictest::snapshotChangesText(changes)));
    }
}

void TestRiZhiXuanZe::fitsEveryScreen()
{
    CLINIC_FIT_CHECK("TMenZhenRiZhiMuBanXuanZe", [] {
        static QVariant values[8];
        return new TMenZhenRiZhiMuBanXuanZe(Glo_DangQianHuiHua, values, false, nullptr);
    });
    CLINIC_FIT_CHECK("TMenZhenRiZhiXuanZeDlg", [] {
        static QVariant values[8] = {-1, -1};
        return new TMenZhenRiZhiXuanZeDlg(Glo_DangQianHuiHua, values, nullptr);
    });
    // The newest slip of seven-figure amounts, of a payer, a doctor and a
    // department of long names.
    QVERIFY(clinictest::addLongDoctor(31, 31));
    QVERIFY(rizhixuanzeCha(
        QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, BINGRENSN, XM, XB, YISHENGSN, KESHISN, SHOUFEIYUANSN,"
                       " YAOPINCAILIAOCHUKU, SHOUFEISHIJIAN, XJ_A1K2, XJ_A2K2, MENZHENZHENDUAN)"
                       " VALUES (5005, 1001, ?, '男', 31, 31, 1, '仅收费不出库', '2024-05-02 10:00:00', 4999999.99,"
                       " 4999999.99, '上呼吸道感染')"),
        {clinictest::LongPatientName}));
    CLINIC_FIT_CHECK("TMenZhenShouFeiDanXuanZeDlg", [] {
        static QVariant values[8];
        return new TMenZhenShouFeiDanXuanZeDlg(Glo_DangQianHuiHua, QStringLiteral("仅收费不出库"), values, nullptr);
    });
}

QTEST_MAIN(TestRiZhiXuanZe)
#include "tst_rizhixuanze.moc"
