#include "shell/ShellTest.h"
#include "support/Fixtures.h"
#include "support/ServerModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TJinCouMoXing.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace clinictest;
using shelltest::XiaoXi;

// The prepaid accounts window over a network that loses the connection: a
// deposit or deduction whose commit lost its answer is held until it is
// found out, then shown as stored (never stored twice); a list that could not
// be read says so at every action and is read again, as on first show, once
// the server is back.
class TestYuFuFeiDuanKai : public QObject
{
    Q_OBJECT

public:
    enum Entry { Deposit, Deduction };
    Q_ENUM(Entry)
    enum How {
        AnswerLost,         // the commit's answer lost, the module's own look finds it stored
        FoundByTheNextClick, // the server killed right after the commit; back, the window's next click looks
        FoundByAReconnect,  // the same; back, a reconnect from elsewhere finds it out
    };
    Q_ENUM(How)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryWhoseCommitIsCut_data();
    void entryWhoseCommitIsCut();
    void deductionVoidSaysWhereToLook();
    void unreadListSaysWhyAndComesBack();

private:
    // The window with 501's account current, its balance as read.
    void openOn501(const QString& balance = QStringLiteral("50.00"));
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QString balanceShown() { return find<QLineEdit>("lineEdit_YuE")->text(); }
    // The account list's column captions as the view shows them.
    QStringList headers();
    // What the server holds: the balance, the live deposits and deductions.
    static QStringList held()
    {
        return rowsOf(QStringLiteral("SELECT XJ_K1 - XJ_K2, (SELECT COUNT(*) FROM G_AE22_A2 WHERE BINGRENSN = 501), "
                                     "(SELECT COUNT(*) FROM G_AE22_A3 WHERE BINGRENSN = 501 AND NOT ZUOFEIBIAOZHI) "
                                     "FROM G_AE22_A1 WHERE BINGRENSN = 501"));
    }

    std::unique_ptr<ScratchWorkstation> m_desk;
    std::unique_ptr<ServerModuleDatabase> m_db;
    TGeRenYuFuFeiGuanLi* m_window = nullptr;
};

void TestYuFuFeiDuanKai::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestYuFuFeiDuanKai::init()
{
    m_desk = std::make_unique<ScratchWorkstation>(QStringLiteral("yufufeiduankai"));
    QVERIFY(m_desk->isValid());
    m_db = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    QVERIFY(addPatient(501) && addPatient(502, QStringLiteral("李四")));
    QVERIFY(openAccount(501, QStringLiteral("50.00")));
    // The first write of a connection removes old marks in a commit of its
    // own, before the save under test.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestYuFuFeiDuanKai::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    QStringList failures;
    if (m_db && m_db->isConnected()) {
        m_db->proxy().setReachable(true);
        if (m_db->server().isRunning() || m_db->server().start()) {
            if (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie())
                failures = afterCase();
        }
    }
    dm()->QuZouTiJiaoChaMing();
    m_db.reset();
    m_desk.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestYuFuFeiDuanKai::openOn501(const QString& balance)
{
    m_window = new TGeRenYuFuFeiGuanLi(Glo_DangQianHuiHua);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    auto* list = find<QTableView>("tableView_RenYuanKaiHuLieBiao");
    QTRY_VERIFY(list->model());
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 501, true) >= 0);
    QCOMPARE(balanceShown(), balance);
}

QStringList TestYuFuFeiDuanKai::headers()
{
    auto* view = find<QTableView>("tableView_RenYuanKaiHuLieBiao");
    QStringList shown;
    for (int i = 0; i < view->model()->columnCount(); ++i) {
        if (!view->isColumnHidden(i))
            shown << view->model()->headerData(i, Qt::Horizontal).toString();
    }
    return shown;
}

void TestYuFuFeiDuanKai::entryWhoseCommitIsCut_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<How>("how");
    for (Entry entry : {Deposit, Deduction}) {
        const char* e = entry == Deposit ? "deposit" : "deduction";
        QTest::addRow("%s, answer lost", e) << entry << AnswerLost;
        QTest::addRow("%s, server killed, found by the next click", e) << entry << FoundByTheNextClick;
        QTest::addRow("%s, server killed, found by a reconnect", e) << entry << FoundByAReconnect;
    }
}

void TestYuFuFeiDuanKai::entryWhoseCommitIsCut()
{
    QFETCH(Entry, entry);
    QFETCH(How, how);
    const bool deposit = entry == Deposit;
    openOn501();
    auto* amount = find<QDoubleSpinBox>(deposit ? "doubleSpinBox_JiaoNa_JinE" : "doubleSpinBox_KouKuan_JinE");
    auto* confirm = find<QPushButton>(deposit ? "pushButton_JiaoNa_QueRen" : "pushButton_KouKuan_QueRen");
    amount->setValue(20.0);
    const QString question =
        deposit ? RivaZedIre::T392_QueRenYaoWeiDangQian.arg(QStringLiteral("张三"), QStringLiteral("现金"), QStringLiteral("20.00"))
                : QStringLiteral("确认要从当前人员账户扣款吗?\n\n人员姓名: 张三 \n\n扣款方式: 手工扣款\n\n扣款金额: 20.00");
    const QString balance = deposit ? QStringLiteral("70.00") : QStringLiteral("30.00");
    const QStringList once{deposit ? QStringLiteral("70|2|0") : QStringLiteral("30|1|1")};
    CommitProxy& proxy = m_db->proxy();
    proxy.cutAtNextCommit(how == AnswerLost ? CommitProxy::Cut::AnswerLost : CommitProxy::Cut::AnswerLostServerAway,
                          deposit ? QByteArrayLiteral("INSERT INTO G_AE22_A2") : QByteArrayLiteral("INSERT INTO G_AE22_A3"));
    {
        XiaoXi boxes;
        confirm->click();
        QVERIFY(proxy.cutDone());
        if (how == AnswerLost) {
            // Found stored at once: said as any save, and shown.
            QCOMPARE(boxes.texts, (QStringList{question, RivaZedIre::T046_CaoZuoChengGong}));
            QCOMPARE(balanceShown(), balance);
            QCOMPARE(held(), once);
            return;
        }
        const QString lookUp = deposit ? QStringLiteral("该人员预付费账户的缴费记录") : QStringLiteral("该人员预付费账户的扣款记录");
        QCOMPARE(boxes.texts, (QStringList{question, TFireBirdDataModule::TiJiaoBuMingWenBen(lookUp)}));
        // Not known: the next click stores nothing and says why.
        boxes.texts.clear();
        confirm->click();
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("上次保存时与数据库服务器的连接断开了,至今无法确定它是否已经保存,所以现在不能再次保存,以免重复。"
                                            "重新连接数据库后本程序会自动查明。\n\n")
                             + TFireBirdDataModule::TiJiaoBuMingWenBen(lookUp)});
        QCOMPARE(amount->value(), 20.0);
    }
    QString why;
    QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
    proxy.setReachable(true);
    if (how == FoundByTheNextClick) {
        XiaoXi boxes;
        confirm->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("连接断开时结果不明的%1已经保存,不要重新录入。")
                                               .arg(deposit ? QStringLiteral("缴费") : QStringLiteral("扣款"))});
    } else {
        QVERIFY(dm()->ChongXinLianJie());
        QCOMPARE(dm()->QuZouTiJiaoChaMing(),
                 QStringLiteral("连接断开时结果不明的预付费%1 20.00 元(病人编号 501)已经保存,不要重新录入。")
                     .arg(deposit ? QStringLiteral("缴费") : QStringLiteral("扣款")));
        QTRY_COMPARE(balanceShown(), balance);
    }
    // The window shows what was stored: the balance, and the entry first in
    // its list; the entry is done.
    QCOMPARE(balanceShown(), balance);
    auto* details = find<QTableView>(deposit ? "tableView_JiaoNa" : "tableView_KouKuan");
    const QSqlRecord newest = Glo_DangQianJiLu(details);
    QCOMPARE(newest.value(deposit ? QStringLiteral("JINE_K1") : QStringLiteral("JINE_K2")).toDouble(), 20.0);
    QVERIFY(amount->value() < 1.0);
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());
    // Stored once, whatever is clicked now.
    {
        XiaoXi no(QMessageBox::No);
        confirm->click();
    }
    shelltest::qiPaoWenBen();
    QCOMPARE(held(), once);
}

// A deduction's void whose outcome is not known names where its record is,
// and so does the main window's word once it is found out.
void TestYuFuFeiDuanKai::deductionVoidSaysWhereToLook()
{
    QVERIFY(dm()->YuFuFeiKouKuan(true, 501, 1, 5.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false) > 0);
    openOn501(QStringLiteral("45.00"));
    m_db->proxy().cutAtNextCommit(CommitProxy::Cut::AnswerLostServerAway,
                                  QByteArrayLiteral("UPDATE G_AE22_A3 A SET A.ZUOFEIBIAOZHI"));
    XiaoXi boxes;
    find<QPushButton>("pushButton_KouKuan_ZuoFei")->click();
    QVERIFY(m_db->proxy().cutDone());
    QCOMPARE(boxes.texts.value(1), TFireBirdDataModule::TiJiaoBuMingWenBen(QStringLiteral("该人员预付费账户的扣款记录")));
    QString why;
    QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
    m_db->proxy().setReachable(true);
    QVERIFY(dm()->ChongXinLianJie());
    QCOMPARE(dm()->QuZouTiJiaoChaMing(),
             QStringLiteral("连接断开时结果不明的预付费扣款记录的作废(病人编号 501)已经保存,不要重新录入。"));
    QCOMPARE(held(), QStringList{QStringLiteral("50|1|0")});
}

// The server goes away under the window: an account list that could not be
// read leaves nothing to act on and every action says why; the actions that
// write say why they failed; back, the next action reads the list again,
// with its columns as on first show, and goes on.
void TestYuFuFeiDuanKai::unreadListSaysWhyAndComesBack()
{
    int picked = 502;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([&picked](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = picked;
        holder[1] = QStringLiteral("李四");
        return 1;
    });
    openOn501();
    const QStringList firstShown = headers();
    FirebirdServer& server = m_db->server();
    const QString notDone = RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n');
    QVERIFY(server.stop(true));
    // Locking, and opening an account, while the list still shows.
    {
        XiaoXi boxes;
        find<QPushButton>("pushButton_GeRenKaiHu_SuoDingJieSuo")->click();
        QCOMPARE(boxes.texts.value(1), notDone + TFireBirdDataModule::LianJieDuanKaiWenBen());
        QCOMPARE(boxes.texts.size(), 2);
    }
    {
        XiaoXi boxes;
        find<QPushButton>("pushButton_GeRenKaiHu")->click();
        QCOMPARE(boxes.texts, QStringList{notDone + TFireBirdDataModule::LianJieDuanKaiDuQuWenBen()});
    }
    // A search meets the loss: nothing of the account is left to act on.
    auto* search = find<QLineEdit>("lineEdit_JianSuo");
    search->setText(QStringLiteral("张"));
    emit search->textEdited(search->text());
    QCOMPARE(find<QTableView>("tableView_RenYuanKaiHuLieBiao")->model()->rowCount(), 0);
    QCOMPARE(balanceShown(), QString());
    find<QDoubleSpinBox>("doubleSpinBox_JiaoNa_JinE")->setValue(20.0);
    const QString unread = QStringLiteral("读取预付费账户列表失败,现在不能办理。\n") + TFireBirdDataModule::LianJieDuanKaiDuQuWenBen();
    for (const char* button : {"pushButton_JiaoNa_QueRen", "pushButton_KouKuan_QueRen", "pushButton_JiaoNa_ZuoFei",
                               "pushButton_KouKuan_ZuoFei", "pushButton_GeRenKaiHu_SuoDingJieSuo"}) {
        XiaoXi boxes;
        find<QPushButton>(button)->click();
        QVERIFY2(boxes.texts == QStringList{unread}, button);
    }
    QVERIFY(server.start());
    // Back: the deposit reads the list again and goes on.
    {
        XiaoXi boxes;
        find<QPushButton>("pushButton_JiaoNa_QueRen")->click();
        QCOMPARE(boxes.texts,
                 (QStringList{RivaZedIre::T392_QueRenYaoWeiDangQian.arg(QStringLiteral("张三"), QStringLiteral("现金"),
                                                                         QStringLiteral("20.00")),
                              RivaZedIre::T046_CaoZuoChengGong}));
    }
    QCOMPARE(balanceShown(), QStringLiteral("70.00"));
    QCOMPARE(headers().join(QLatin1Char(' ')), firstShown.join(QLatin1Char(' ')));
    QCOMPARE(held(), QStringList{QStringLiteral("70|2|0")});
}

QTEST_MAIN(TestYuFuFeiDuanKai)
#include "tst_yufufeiduankai.moc"
