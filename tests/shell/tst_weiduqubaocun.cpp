#include "ShellTest.h"
#include "support/Fixtures.h"

#include "T3MLGuanLi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TCaoZuoYuanQuanXianFenPei.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "ShiBaiTiShi.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TShuYeDanDaYin.h"
#include "TWanNengChaXun.h"
#include "TXiTongGuiZeCanShu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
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
    // Null when none came: the caller fails with its own words.
    (void)QTest::qWaitFor([&found] { return (found = dingCengChuangKou<T>()) != nullptr; }, 5000);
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
// and his visit log 7101; patient 1002 with orders 7003 and 7004, a box each.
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
               "SHIFOUZHONGYI) VALUES (7101, 1001, 1, '2024-03-01 09:00:00', '发热两天', '上呼吸道感染', FALSE)"))
           && clinictest::addPatient(1002, QStringLiteral("李四"))
           && clinictest::addOrder(7003, 1002, {{31, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"),
                                                 QStringLiteral("12.5")}})
           && clinictest::addOrder(7004, 1002, {{41, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"),
                                                 QStringLiteral("12.5")}});
}

// A window that could not read what it shows, as a row of the table below.
struct WdWuGongYing
{
    // Opened while connected (none: opened by `read`).
    std::function<QWidget*()> open;
    // With the connection known lost: what the operator does that reads.
    std::function<QWidget*(QWidget*)> read;
    // What the window shows and offers then: each fault, in words.
    std::function<QStringList(QWidget*)> shown;
    // Connected again: the way that would charge or print what it shows
    // (the disabled buttons bypassed); each fault, in words.
    std::function<QStringList(QWidget*)> offer;
};

// The summary says the read failed and shows no figure.
QStringList wdHuiZong(QWidget* w, const char* label, const QString& figure)
{
    const QString text = wdZi<QLabel>(w, label)->text();
    if (text.contains(Glo_ChaXunShiBaiWenBen()) && !text.contains(figure))
        return {};
    return {QStringLiteral("%1 reads: %2").arg(QLatin1String(label), text)};
}

// None of these is enabled.
QStringList wdJinYongLe(QWidget* w, const QList<const char*>& names)
{
    QStringList faults;
    for (const char* name : names) {
        QObject* o = w->findChild<QObject*>(QLatin1String(name));
        if (!o || o->property("enabled").toBool())
            faults << QStringLiteral("%1 offered").arg(QLatin1String(name));
    }
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(WdChuangKou)
Q_DECLARE_METATYPE(WdWuGongYing)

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
    void unreadWindowOffersNothingOfIt_data();
    void unreadWindowOffersNothingOfIt();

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
                               new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), 7001, false, QString(), nullptr));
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
                               new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), 7101, false, nullptr));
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
    const QString expected = said + QLatin1Char('\n') + TFireBirdDataModule::LianJieDuanKaiDuQuWenBen();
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

void TestWeiDuQuBaoCun::unreadWindowOffersNothingOfIt_data()
{
    QTest::addColumn<WdWuGongYing>("window");
    QTest::addColumn<QString>("said"); // the window's own words before the reason; none: no box
    QTest::addColumn<QStringList>("tables"); // left as they were

    const QStringList charged{QStringLiteral("G_AE23_A1"), QStringLiteral("G_YIZHU_A1")};
    // Order 7001 of 25.00, opened while the connection is lost: no "0 items, 0.00",
    // and no charge of the stored order beside it.
    QTest::newRow("order window")
        << WdWuGongYing{{},
                        [](QWidget*) {
                            return wdXianShi<QWidget>(
                                new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), 7001, false, QString(), nullptr));
                        },
                        [](QWidget* w) {
                            return wdHuiZong(w, "label_YiZhu_JieGuo", QStringLiteral("0.00"))
                                   + wdJinYongLe(w, {"pushButton_KaiChuFang_ShouFeiJiDaYin",
                                                     "pushButton_KaiChuFang_ChaKuCunYuLiang"});
                        },
                        [](QWidget* w) {
                            wdCao("on_pushButton_KaiChuFang_ShouFeiJiDaYin_clicked")(w);
                            return w->findChild<TYiZhuDaYinJiShouFei*>()->isVisible()
                                       ? QStringList{QStringLiteral("the charge panel opened")}
                                       : QStringList();
                        }}
        << QStringLiteral("读取本医嘱失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。") << charged;
    // The order listed, its lines not read: the panel would charge what the window does not show.
    QTest::newRow("visit window: order lines")
        << WdWuGongYing{wdJiuZhen,
                        [](QWidget* visit) {
                            wdZi<QTableView>(visit, "tableView_YiZhuLieBiao")->selectRow(0);
                            return visit;
                        },
                        [](QWidget* w) { return wdJinYongLe(w, {"action_YiZhu_DaYinJiShouFei"}); },
                        [](QWidget* w) {
                            auto* panel = w->findChild<TMenZhenJiuZhen_YiZhu*>();
                            panel->XianShiDaYinJiShouFei(true);
                            return panel->DaYinJiShouFeiMianBan()->isVisible()
                                       ? QStringList{QStringLiteral("the charge panel opened")}
                                       : QStringList();
                        }}
        << QString() << charged;
    // The second order's lines not read: no empty slip printed in their place.
    QTest::newRow("infusion slips")
        << WdWuGongYing{[] {
                            return wdXianShi<QWidget>(
                                new TShuYeDanDaYin(Glo_DangQianHuiHua, clinictest::patientRecord(1002, QStringLiteral("李四"), QStringLiteral("女")), -1, true, nullptr));
                        },
                        [](QWidget* w) {
                            wdZi<QTableView>(w, "tableView_YiZhuLieBiao")->selectRow(1);
                            return w;
                        },
                        [](QWidget* w) { return wdJinYongLe(w, {"pushButton_DaYin"}); },
                        [](QWidget*) { return QStringList(); }}
        << QStringLiteral("读取医嘱明细失败,数据库没有返回结果;本次不能打印。") << QStringList{};
    // No count of rows it did not read.
    QTest::newRow("universal query")
        << WdWuGongYing{[] { return wdXianShi<QWidget>(new TWanNengChaXun(Glo_DangQianHuiHua, nullptr)); },
                        [](QWidget* w) {
                            auto* subject = wdZi<QComboBox>(w, "comboBox_ChaXunKeMu");
                            subject->setCurrentIndex(subject->findText(TWanNengChaXun::tr("病人基础信息万能查询")));
                            return w;
                        },
                        [](QWidget* w) { return wdHuiZong(w, "label_ResultCount", QStringLiteral(" 0 ")); },
                        [](QWidget*) { return QStringList(); }}
        << QStringLiteral("查询失败,数据库没有返回结果。") << QStringList{};
}

void TestWeiDuQuBaoCun::unreadWindowOffersNothingOfIt()
{
    QFETCH(WdWuGongYing, window);
    QFETCH(QString, said);
    QFETCH(QStringList, tables);
    const QStringList before = clinictest::tablesOf(tables);

    // Boxes answered; any other dialog (a print preview) is an offer, refused.
    QStringList texts;
    QStringList dialogs;
    JianShi<QDialog> answers([&](QDialog* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        if (!box) {
            dialogs << QString::fromLatin1(d->metaObject()->className());
            d->reject();
            return;
        }
        texts << box->text();
        if (QAbstractButton* b = box->button(QMessageBox::Ok))
            b->click();
        else
            box->reject();
    });
    if (window.open)
        m_prepared = window.open();
    QVERIFY(wdDuanKai());
    m_window = window.read(m_prepared);
    QVERIFY(m_window);
    QStringList faults;
    const QString expected = said + QLatin1Char('\n') + TFireBirdDataModule::LianJieDuanKaiDuQuWenBen();
    if (!said.isEmpty() && !QTest::qWaitFor([&] { return texts.contains(expected); }))
        faults << QStringLiteral("not said: ") + expected + QStringLiteral(" (said: ") + texts.join(QLatin1Char('/'))
                      + QLatin1Char(')');
    faults << window.shown(m_window);

    m_jiuLianJie = dm()->LianJie();
    QVERIFY(dm()->ChongXinLianJie());
    texts.clear();
    faults << window.offer(m_window);
    // Nothing is said or opened (a print, its preview).
    if (!texts.isEmpty())
        faults << QStringLiteral("said: ") + texts.join(QLatin1Char('/'));
    if (!dialogs.isEmpty())
        faults << QStringLiteral("opened: ") + dialogs.join(QLatin1Char(' '));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(clinictest::tablesOf(tables), before);
}

QTEST_MAIN(TestWeiDuQuBaoCun)
#include "tst_weiduqubaocun.moc"
