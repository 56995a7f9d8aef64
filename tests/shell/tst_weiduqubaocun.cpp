#include "ShellTest.h"
#include "support/Fixtures.h"

#include "T3MLGuanLi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TCaoZuoYuanQuanXianFenPei.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TXiTongGuiZeCanShu.h"
#include "TYiZhuShuXie.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using namespace shelltest;

namespace {

using WdZhiDu = std::function<bool(QWidget*)>;
using WdBaoCun = std::function<void(QWidget*)>;

// A window of the table.
struct WdChuangKou
{
    // Opens it while the connection is known lost (from what `prepare`
    // opened before, if anything); what it returns stays open across the
    // reconnection (none: nothing is kept).
    std::function<QWidget*(QWidget*)> open;
    // Whether it holds nothing it could save (read-only, or nothing open).
    WdZhiDu readOnly;
    // After the reconnection: what the operator (or any later code) does to save.
    WdBaoCun save;
    // Opened while connected; closed before the reconnection.
    std::function<QWidget*()> prepare = {};
};

template <class T>
T* wdZi(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// The window's buttons that save, all disabled.
WdZhiDu wdJinYong(const QList<const char*>& buttons)
{
    return [buttons](QWidget* w) {
        if (!w)
            return false;
        for (const char* name : buttons) {
            if (wdZi<QWidget>(w, name)->isEnabled())
                return false;
        }
        return true;
    };
}

// Runs a slot of the window by its name, as a path that no disabled button
// stops would; first types the text into the box, if given.
WdBaoCun wdCao(const char* slot, const char* box = nullptr, const QString& text = QString())
{
    return [slot, box, text](QWidget* w) {
        if (box)
            wdZi<QLineEdit>(w, box)->setText(text);
        if (!QMetaObject::invokeMethod(w, slot))
            qFatal("no slot %s", slot);
    };
}

template <class W>
W* wdXianShi(W* w)
{
    w->show();
    return w;
}

// The visit window on patient 1001, once he is shown.
QWidget* wdJiuZhen()
{
    auto* w = wdXianShi(new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr));
    if (!QTest::qWaitFor([w] { return w->DangQianBingRen().AAC001.toInt() == 1001; }, 5000))
        qWarning("patient 1001 not shown");
    return w;
}

template <class T>
T* wdDingCeng()
{
    T* found = nullptr;
    QTest::qWaitFor([&found] { return (found = dingCengChuangKou<T>()) != nullptr; }, 5000);
    return found;
}

// The engine ends this program's attachment, as a server restart does; the
// next statement finds the connection gone.
bool wdDuanKai()
{
    const QVariant attachment = clinictest::scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    const QString name = QStringLiteral("wd_other_desk");
    bool ended = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, name);
        other.setDatabaseName(dm()->LianJie().databaseName());
        other.setUserName(QStringLiteral("sysdba"));
        if (other.open()) {
            QSqlQuery q(other);
            ended = q.prepare(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"));
            q.addBindValue(attachment);
            ended = ended && q.exec() && q.numRowsAffected() == 1;
            q.clear();
            other.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!ended)
        return false;
    // The program's next statement meets the end; no events run meanwhile,
    // so what a window left for the event loop meets it too.
    QDeadlineTimer deadline(10000);
    do {
        dm()->ChaXunDanZhi(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("INTEGER"));
        if (!dm()->ShiFouYiLianJie())
            return dm()->LianJieYiDuanKai();
        QThread::msleep(10);
    } while (!deadline.hasExpired());
    return false;
}

// Item 801 of sub-category 71; patient 1001 with his order 7001, two boxes of the item at 12.50 (25.00),
// and his visit log 7101.
bool wdZhunBei()
{
    return clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8)
           && clinictest::exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC, SHIFOUXITONGGUANLI) VALUES (71, "
                                              "'外用药', FALSE)"))
           && clinictest::exec(QStringLiteral("UPDATE G_3MMX SET LBSN = 71 WHERE MLSN = 801"))
           && clinictest::addPatient(1001)
           && clinictest::addOrder(7001, 1001, {{1, 801, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                                 QStringLiteral("12.5")}})
           && clinictest::exec(QStringLiteral(
               "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, ZHUSHU, MENZHENZHENDUAN, "
               "SHIFOUZHONGYI) VALUES (7101, 1001, 1, '2024-03-01 09:00:00', '发热两天', '上呼吸道感染', FALSE)"));
}

TBingRenDangAn wdBingRen()
{
    TBingRenDangAn patient;
    patient.AAC001 = 1001;
    patient.AAC003 = QStringLiteral("张三");
    patient.XB = QStringLiteral("男");
    return patient;
}

} // namespace

Q_DECLARE_METATYPE(WdChuangKou)

// A window opened while the connection to the database is known lost reads
// nothing of what it shows: it says so and stays read-only (or shows nothing
// to save), and once the program has connected again a save changes none of
// the stored rows it did not read.
class TestWeiDuQuBaoCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void unreadWindowNeverSavesOverStoredRows_data();
    void unreadWindowNeverSavesOverStoredRows();

private:
    std::unique_ptr<HuanJing> m_env;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_prepared;
    // The connection of before the loss, kept until the windows go: a window
    // opened before it still holds its list's statement there, and the
    // reconnection would free that under it.
    QSqlDatabase m_jiuLianJie;
};

void TestWeiDuQuBaoCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestWeiDuQuBaoCun::init()
{
    // The rows only read: they share one database and its rows until one fails.
    if (m_env)
        return;
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    QVERIFY(wdZhunBei());
}

void TestWeiDuQuBaoCun::cleanup()
{
    if (m_window) {
        if (auto* base = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(m_window.data()))
            base->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    delete m_prepared;
    m_jiuLianJie = QSqlDatabase();
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    if (!dm()->ShiFouYiLianJie())
        dm()->ChongXinLianJie();
    if (QTest::currentTestFailed())
        m_env.reset();
}

void TestWeiDuQuBaoCun::cleanupTestCase()
{
    m_env.reset();
}

void TestWeiDuQuBaoCun::unreadWindowNeverSavesOverStoredRows_data()
{
    QTest::addColumn<WdChuangKou>("window");
    QTest::addColumn<QString>("said");      // the window's own words before the reason
    QTest::addColumn<QString>("refused");   // part of what the save says; none: it says nothing
    QTest::addColumn<QStringList>("tables"); // left as they were

    const QString weiDuQuBaoCun = QStringLiteral("没有读取到要修改的内容");

    const QString yiZhu = QStringLiteral("读取本医嘱失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。");
    const WdZhiDu yiZhuZhiDu = wdJinYong({"pushButton_KaiChuFang_CunPan", "pushButton_KaiChuFang_TuiSongDaiBan"});
    const WdBaoCun yiZhuCunPan = wdCao("on_pushButton_KaiChuFang_CunPan_clicked");
    const QStringList yiZhuBiao{QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_YIZHU_A2")};
    const auto nothingOpen = [](QWidget*) { return true; };
    const auto noSave = [](QWidget*) {};

    // The stored order of two boxes, 25.00: an empty list saved would delete its line.
    QTest::newRow("order window")
        << WdChuangKou{[](QWidget*) {
                           return wdXianShi<QWidget>(
                               new TYiZhuShuXie(Glo_DangQianHuiHua, wdBingRen(), 7001, false, QString(), nullptr));
                       },
                       yiZhuZhiDu, yiZhuCunPan}
        << yiZhu << weiDuQuBaoCun << yiZhuBiao;
    QTest::newRow("visit window: order changed")
        << WdChuangKou{[](QWidget* visit) {
                           wdZi<QAction>(visit, "action_YiZhu_XiuGaiYiZhu")->trigger();
                           return static_cast<QWidget*>(wdDingCeng<TYiZhuShuXie>());
                       },
                       yiZhuZhiDu, yiZhuCunPan,
                       [] {
                           QWidget* visit = wdJiuZhen();
                           wdZi<QTableView>(visit, "tableView_YiZhuLieBiao")->selectRow(0);
                           return visit;
                       }}
        << yiZhu << weiDuQuBaoCun << yiZhuBiao;
    // A log not read is no log to write anew.
    QTest::newRow("visit log")
        << WdChuangKou{[](QWidget*) {
                           return wdXianShi<QWidget>(
                               new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, wdBingRen(), 7101, false, nullptr));
                       },
                       wdJinYong({"pushButton_CunPan", "pushButton_TuiSongDaiBan", "pushButton_DaYin"}),
                       wdCao("on_pushButton_CunPan_clicked", "lineEdit_XiYi_ZhuShu", QStringLiteral("咳嗽"))}
        << QStringLiteral("读取本门诊日志失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。") << weiDuQuBaoCun
        << QStringList{QStringLiteral("G_MR_A1")};
    // Rules not read are no defaults to store.
    QTest::newRow("system rules")
        << WdChuangKou{[](QWidget*) {
                           return wdXianShi<QWidget>(new TXiTongGuiZeCanShu(Glo_DangQianHuiHua, nullptr));
                       },
                       wdJinYong({"pushButton_BaoCunBingTuiChu"}), wdCao("accept")}
        << QStringLiteral("读取系统规则失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。") << weiDuQuBaoCun
        << QStringList{QStringLiteral("G_AC01")};
    QTest::newRow("operator rights")
        << WdChuangKou{[](QWidget*) {
                           return wdXianShi<QWidget>(new TCaoZuoYuanQuanXianFenPei(
                               Glo_DangQianHuiHua, 1, QStringLiteral("管理员"), nullptr));
                       },
                       wdJinYong({"pushButton_BaoCunXinXi"}), wdCao("accept")}
        << QStringLiteral("读取操作员权限失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。") << weiDuQuBaoCun
        << QStringList{QStringLiteral("G_AC03_A2")};
    // The visit window opens no patient it could not read: its save has nothing to write.
    QTest::newRow("visit window: patient archive")
        << WdChuangKou{[](QWidget*) {
                           return wdXianShi<QWidget>(new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr));
                       },
                       [](QWidget* w) {
                           return !static_cast<TMenZhenJiuZhen*>(w)->DangQianBingRen().AAC001.isValid();
                       },
                       [](QWidget* w) {
                           wdZi<QLineEdit>(w, "lineEdit_PD_LianXiDianHua")->setText(QStringLiteral("13900000000"));
                           wdZi<QPushButton>(w, "pushButton_BingRenCunPan")->click();
                       }}
        << QStringLiteral("读取病人档案失败,数据库没有返回结果;本次没有打开这个病人。")
        << RivaZedIre::T098_DangQianMeiYouDaKai
        << QStringList{QStringLiteral("G_JCXXB")};
    // An unread family is no "no family": none is made and the patient stays where he is.
    QTest::newRow("visit window: family archive")
        << WdChuangKou{[](QWidget* visit) {
                           WenBenDaAn code({QStringLiteral("JT01")});
                           wdZi<QPushButton>(visit, "pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn")->click();
                           return nullptr;
                       },
                       nothingOpen, noSave, wdJiuZhen}
        << QStringLiteral("读取家庭档案失败,数据库没有返回结果;家庭档案没有改动。") << QString()
        << QStringList{QStringLiteral("G_JT_A1"), QStringLiteral("G_JT_A2"), QStringLiteral("G_JCXXB")};
    // The registration desk takes no archive it could not read for one that is gone.
    QTest::newRow("registration desk: old patient")
        << WdChuangKou{[](QWidget*) {
                           TBingRenXuanZe::SheZhiBingRenXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
                               holder[0] = 1001;
                               return 1;
                           });
                           auto* w = wdXianShi<QWidget>(new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua, nullptr));
                           wdZi<QPushButton>(w, "pushButton_LaoBingRenDiaoDang")->click();
                           return w;
                       },
                       [](QWidget* w) { return wdZi<QLineEdit>(w, "lineEdit_PD_XingMing")->text().isEmpty(); },
                       [](QWidget* w) { wdZi<QPushButton>(w, "pushButton_CunPan")->click(); }}
        << QStringLiteral("读取病人档案失败,数据库没有返回结果;本次没有调出这个病人。") << QString()
        << QStringList{QStringLiteral("G_JCXXB")};
    // The list was read, its sub-categories were not: an item opened to edit
    // would be saved without its own.
    QTest::newRow("catalogue: item, sub-categories not read")
        << WdChuangKou{[](QWidget* w) {
                           // The sub-categories are read from the event loop, after the list.
                           QCoreApplication::processEvents();
                           Glo_DingWeiHang(wdZi<QTableView>(w, "tableView_3MLLieBiao"), QStringLiteral("MLSN"), 801,
                                           true);
                           wdZi<QPushButton>(w, "pushButton_XiuGai")->click();
                           return w;
                       },
                       [](QWidget* w) { return !wdZi<QWidget>(w, "widget_YaoCaiXinXi")->isEnabled(); },
                       wdCao("on_pushButton_YP_BaoCun_clicked"),
                       [] { return wdXianShi<QWidget>(new T3MLGuanLi(Glo_DangQianHuiHua, nullptr)); }}
        << QStringLiteral("查询失败,数据库没有返回结果。") << QString() << QStringList{QStringLiteral("G_3MMX")};
    // The catalogue lists nothing to change, and says why.
    QTest::newRow("catalogue")
        << WdChuangKou{[](QWidget*) { return wdXianShi<QWidget>(new T3MLGuanLi(Glo_DangQianHuiHua, nullptr)); },
                       [](QWidget* w) {
                           const QAbstractItemModel* rows = wdZi<QTableView>(w, "tableView_3MLLieBiao")->model();
                           return !rows || rows->rowCount() == 0;
                       },
                       [](QWidget* w) { wdZi<QPushButton>(w, "pushButton_XiuGai")->click(); }}
        << QStringLiteral("查询失败,数据库没有返回结果。") << QString() << QStringList{QStringLiteral("G_3MMX")};
}

void TestWeiDuQuBaoCun::unreadWindowNeverSavesOverStoredRows()
{
    QFETCH(WdChuangKou, window);
    QFETCH(QString, said);
    QFETCH(QString, refused);
    QFETCH(QStringList, tables);
    const QStringList before = clinictest::tablesOf(tables);

    QStringList texts;
    JianShi<QMessageBox> boxes([&texts](QMessageBox* box) {
        texts << box->text();
        QAbstractButton* b = box->button(QMessageBox::Yes);
        if (!b)
            b = box->button(QMessageBox::Ok);
        if (b)
            b->click();
    });
    if (window.prepare)
        m_prepared = window.prepare();
    QVERIFY(wdDuanKai());
    m_window = window.open(m_prepared);
    const QString expected = said + QLatin1Char('\n') + TFireBirdDataModule::LianJieDuanKaiWenBen();
    QTRY_VERIFY2(texts.contains(expected), qPrintable(texts.join(QLatin1Char('\n'))));
    QVERIFY2(window.readOnly(m_window), "the window can still save");

    // What a window opened before the loss holds goes with it, not across the reconnection.
    if (m_prepared != m_window)
        delete m_prepared;
    m_jiuLianJie = dm()->LianJie();
    QVERIFY(dm()->ChongXinLianJie());
    texts.clear();
    window.save(m_window);
    QCOMPARE(clinictest::tablesOf(tables), before);
    if (refused.isEmpty()) {
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(clinictest::nth(texts, 0).contains(refused), qPrintable(clinictest::nth(texts, 0)));
    }
}

QTEST_MAIN(TestWeiDuQuBaoCun)
#include "tst_weiduqubaocun.moc"
