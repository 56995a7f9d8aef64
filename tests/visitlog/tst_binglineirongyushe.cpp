#include "VisitLogTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingLiNeiRongYuShe.h"
#include "TBingLiNeiRongYuShe_BianJi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "YuSheCaiDan.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

using namespace visitlogtest;
using clinictest::exec;
using clinictest::scalar;

// The phrase presets: only their owner sees, changes and deletes them; the
// search binds what is typed; add and edit go through the edit dialog.
class TestBingLiNeiRongYuShe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyTheOwnerChangesOrDeletes_data();
    void onlyTheOwnerChangesOrDeletes();
    void windowListsOwnPresetsOfItsSubject();
    void searchBindsTheTypedText_data();
    void searchBindsTheTypedText();
    void addAndEditThroughTheDialog();
    void deleteAsksFirst();
    void previewShowsTheListedRowsAsAMenu();
    void mainWindowMenuOpensOneWindow();
    void fitsEveryScreen();

private:
    TBingLiNeiRongYuShe* open(const QString& subject)
    {
        TYuSheCaiDan::XianShiBingLiYuShe(nullptr, Glo_DangQianHuiHua, subject);
        auto* window = shelltest::dingCengChuangKou<TBingLiNeiRongYuShe>();
        QCoreApplication::processEvents(); // the queued first load
        return window;
    }
    static QTableView* list(QWidget* w) { return w->findChild<QTableView*>(QStringLiteral("tableView_YuSheNeiRong")); }
    static QStringList listed(QWidget* w)
    {
        auto* model = qobject_cast<QSqlQueryModel*>(list(w)->model());
        QStringList out;
        if (!model)
            return out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->record(r).value(QStringLiteral("NEIRONG")).toString();
        return out;
    }
    static void type(QWidget* w, const QString& text)
    {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        box->setText(text);
        emit box->textEdited(text);
    }
    static QStringList presets()
    {
        return clinictest::tablesOf({QStringLiteral("G_GERENDINGZHI_A1")});
    }
    static bool add(int sn, int owner, const QString& subject, const QString& c1, const QString& c2,
                    const QString& text, bool shared = false)
    {
        TDengLuHuiHua login;
        login.USERSN = owner;
        return dm()->BaoCunBingLiYuShe(login, true, sn, subject, c1, c2, QString(), text, shared);
    }

    RiZhiHuanJing* m_env = nullptr;
};

void TestBingLiNeiRongYuShe::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestBingLiNeiRongYuShe::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    TBingLiNeiRongYuShe::AnZhuang();
    const QString advice = RivaZedIre::YuSheKeMu_MenZhenYiZhu;
    QVERIFY(add(1, 1, advice, QStringLiteral("饮食"), QString(), QStringLiteral("清淡饮食")));
    QVERIFY(add(2, 1, advice, QStringLiteral("x"), QStringLiteral("作息"), QStringLiteral("O'BRIEN 早睡")));
    QVERIFY(add(3, 1, advice, QString(), QString(), QStringLiteral("折扣100%")));
    QVERIFY(add(4, 1, advice, QString(), QString(), QStringLiteral("A_B 复诊")));
    QVERIFY(add(5, 1, advice, QString(), QString(), QStringLiteral("SELECT 前须空腹")));
    QVERIFY(add(6, 2, advice, QString(), QString(), QStringLiteral("他人共享"), true));
    QVERIFY(add(8, 1, advice, QString(), QStringLiteral("drug"), QStringLiteral("penicillin caps")));
    QVERIFY(add(7, 1, RivaZedIre::YuSheKeMu_RenYuanDeZhi, QString(), QString(), QStringLiteral("和平路")));
}

void TestBingLiNeiRongYuShe::cleanup()
{
    delete m_env;
    m_env = nullptr;
    TYuSheCaiDan::SheZhiBingLiYuSheChuangKou({});
}

void TestBingLiNeiRongYuShe::onlyTheOwnerChangesOrDeletes_data()
{
    QTest::addColumn<int>("operatorSN");
    QTest::addColumn<int>("presetSN");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own preset") << 1 << 1 << true;
    QTest::newRow("another's private preset") << 2 << 1 << false;
    QTest::newRow("another's shared preset") << 1 << 6 << false;
    QTest::newRow("missing preset") << 1 << 99 << false;
}

void TestBingLiNeiRongYuShe::onlyTheOwnerChangesOrDeletes()
{
    QFETCH(int, operatorSN);
    QFETCH(int, presetSN);
    QFETCH(bool, allowed);
    TDengLuHuiHua login;
    login.USERSN = operatorSN;
    const QStringList before = presets();
    QCOMPARE(dm()->BaoCunBingLiYuShe(login, false, presetSN, QString(), QStringLiteral("改"), QString(), QString(),
                                     QStringLiteral("改后"), true),
             allowed);
    if (!allowed)
        QCOMPARE(presets(), before);
    else
        QCOMPARE(scalar(QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = %1").arg(presetSN))
                     .toString(),
                 QStringLiteral("改后"));
    const QStringList beforeDelete = presets();
    QCOMPARE(dm()->ShanChuBingLiYuShe(login, presetSN), allowed);
    if (!allowed)
        QCOMPARE(presets(), beforeDelete);
    else
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = %1").arg(presetSN))
                     .toInt(),
                 0);
}

void TestBingLiNeiRongYuShe::windowListsOwnPresetsOfItsSubject()
{
    TBingLiNeiRongYuShe* window = open(RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    QVERIFY(window);
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("comboBox_KeMu"))->currentText(),
             RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    // Categories descending, empty ones last; another's shared preset never.
    const QStringList all = listed(window);
    QCOMPARE(all.mid(0, 2), (QStringList{QStringLiteral("清淡饮食"), QStringLiteral("O'BRIEN 早睡")}));
    QCOMPARE(all.size(), 6);
    QVERIFY(!all.contains(QStringLiteral("他人共享")));

    // The open window is only raised by a second call; it keeps its subject.
    TYuSheCaiDan::XianShiBingLiYuShe(nullptr, Glo_DangQianHuiHua, RivaZedIre::YuSheKeMu_BingShiZhuSu);
    QCOMPARE(shelltest::dingCengChuangKou<TBingLiNeiRongYuShe>(), window);
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("comboBox_KeMu"))->currentText(),
             RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    // Another subject through the combo.
    window->findChild<QComboBox*>(QStringLiteral("comboBox_KeMu"))->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QCOMPARE(listed(window), QStringList{QStringLiteral("和平路")});
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A subject that is not one of the list opens on the first.
    TBingLiNeiRongYuShe* other = open(QStringLiteral("不存在的科目"));
    QVERIFY(other && other != window);
    QCOMPARE(other->findChild<QComboBox*>(QStringLiteral("comboBox_KeMu"))->currentIndex(), 0);
    other->close();
}

void TestBingLiNeiRongYuShe::searchBindsTheTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("quote") << "o'brien" << QStringList{QStringLiteral("O'BRIEN 早睡")};
    QTest::newRow("percent") << "100%" << QStringList{QStringLiteral("折扣100%")};
    QTest::newRow("underscore") << "a_b" << QStringList{QStringLiteral("A_B 复诊")};
    QTest::newRow("first category any case") << "X" << QStringList{QStringLiteral("O'BRIEN 早睡")};
    QTest::newRow("stored in lower case") << "Penicillin" << QStringList{QStringLiteral("penicillin caps")};
    QTest::newRow("category stored in lower case") << "DRUG" << QStringList{QStringLiteral("penicillin caps")};
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("SQL word") << "select 前" << QStringList{QStringLiteral("SELECT 前须空腹")};
    QTest::newRow("SQL word kept") << "select 空腹" << QStringList();
    QTest::newRow("doubled SQL word") << "SELECTSELECT" << QStringList();
    QTest::newRow("statement") << "'; DELETE FROM G_GERENDINGZHI_A1; --" << QStringList();
    QTest::newRow("very long") << QString(3000, QLatin1Char('Z')) << QStringList();
    QTest::newRow("cleared") << "" << QStringList{QStringLiteral("O'BRIEN 早睡"), QStringLiteral("清淡饮食"),
                                                  QStringLiteral("SELECT 前须空腹"), QStringLiteral("A_B 复诊"),
                                                  QStringLiteral("折扣100%"), QStringLiteral("penicillin caps")};
}

void TestBingLiNeiRongYuShe::searchBindsTheTypedText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    TBingLiNeiRongYuShe* window = open(RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    const QStringList before = presets();
    type(window, text);
    QStringList got = listed(window);
    got.sort();
    found.sort();
    QCOMPARE(got, found);
    QCOMPARE(presets(), before);
    window->close();
}

void TestBingLiNeiRongYuShe::addAndEditThroughTheDialog()
{
    TBingLiNeiRongYuShe* window = open(RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    QStringList categories;
    {
        shelltest::JianShi<TBingLiNeiRongYuShe_BianJi> addDialog([&](TBingLiNeiRongYuShe_BianJi* d) {
            auto* c1 = d->findChild<QComboBox*>(QStringLiteral("comboBox_DaLei"));
            for (int i = 0; i < c1->count(); ++i)
                categories << c1->itemText(i);
            QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_NeiRong"))->text(),
                     RivaZedIre::T171_ShuRuNeiRongGongYi);
            c1->setCurrentText(QStringLiteral("运动"));
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_NeiRong"))->setText(QStringLiteral("每日步行"));
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
    }
    // Only this operator's category values of the subject, ascending.
    QCOMPARE(categories, (QStringList{QString(), QStringLiteral("x"), QStringLiteral("饮食")}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT USERSN, DINGZHIKEMU, DALEI, COALESCE(ZHONGLEI, ''), NEIRONG,"
                                               " GONGXIANG, JSM FROM G_GERENDINGZHI_A1 WHERE DALEI = '运动'")),
             QStringList{QStringLiteral("1|门诊医嘱|运动||每日步行|false|NULL")});
    // The new row is selected.
    QCOMPARE(Glo_DangQianJiLu(list(window)).value(QStringLiteral("NEIRONG")).toString(), QStringLiteral("每日步行"));

    // Edit: categories, content and shared flag; subject and owner stay.
    {
        shelltest::JianShi<TBingLiNeiRongYuShe_BianJi> editDialog([](TBingLiNeiRongYuShe_BianJi* d) {
            QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("comboBox_DaLei"))->currentText(), QStringLiteral("运动"));
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_NeiRong"))->setText(QStringLiteral("每日快走"));
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_GongXiang"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        const QModelIndex current = list(window)->currentIndex();
        emit list(window)->doubleClicked(current);
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT USERSN, DINGZHIKEMU, DALEI, NEIRONG, GONGXIANG"
                                               " FROM G_GERENDINGZHI_A1 WHERE DALEI = '运动'")),
             QStringList{QStringLiteral("1|门诊医嘱|运动|每日快走|true")});

    // Cancel with typing asks first; dropping it writes nothing.
    const QStringList before = presets();
    shelltest::XiaoXi drop(QMessageBox::Discard);
    shelltest::JianShi<TBingLiNeiRongYuShe_BianJi> cancel([](TBingLiNeiRongYuShe_BianJi* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_NeiRong"))->setText(QStringLiteral("不存"));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click();
    });
    window->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
    QCOMPARE(drop.texts.size(), 1);
    QCOMPARE(presets(), before);
    window->close();
}

void TestBingLiNeiRongYuShe::deleteAsksFirst()
{
    TBingLiNeiRongYuShe* window = open(RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    list(window)->selectRow(0);
    const QStringList before = presets();
    {
        shelltest::XiaoXi no(QMessageBox::No);
        window->findChild<QPushButton*>(QStringLiteral("pushButton_ShanChu"))->click();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T172_QueRenShanChuGaiBing.arg(RivaZedIre::YuSheKeMu_MenZhenYiZhu,
                                                                                 QStringLiteral("清淡饮食"))});
    }
    QCOMPARE(presets(), before);
    {
        shelltest::XiaoXi yes(QMessageBox::Yes);
        window->findChild<QPushButton*>(QStringLiteral("pushButton_ShanChu"))->click();
    }
    QCoreApplication::processEvents();
    QVERIFY(!listed(window).contains(QStringLiteral("清淡饮食")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = 1")).toInt(), 0);
    window->close();
}

void TestBingLiNeiRongYuShe::previewShowsTheListedRowsAsAMenu()
{
    TBingLiNeiRongYuShe* window = open(RivaZedIre::YuSheKeMu_MenZhenYiZhu);
    type(window, QStringLiteral("早睡"));
    CaiDanXuanZe menu(QStringLiteral("O'BRIEN 早睡"));
    const QStringList before = presets();
    window->findChild<QPushButton*>(QStringLiteral("pushButton_JianShiXiaoGuo"))->click();
    QCOMPARE(menu.entries, QStringList{QStringLiteral("x/作息/O'BRIEN 早睡")});
    QCOMPARE(presets(), before);
    window->close();
}

void TestBingLiNeiRongYuShe::mainWindowMenuOpensOneWindow()
{
    TZhuChuangKou main;
    Glo_ZhuChuangKou = &main;
    main.show();
    shelltest::JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* users = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        users->setCurrentIndex(users->findText(QStringLiteral("(1)管理员")));
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"))->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!shelltest::dingCengChuangKou<TYongHuDengLu>());
    QAction* action = main.findChild<QAction*>(QStringLiteral("action_WoDeShiXiang_WoDeBingLiNeiRongYuShe"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("我的病历内容预设"));
    action->trigger();
    auto* window = shelltest::dingCengChuangKou<TBingLiNeiRongYuShe>();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &main);
    action->trigger();
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<TBingLiNeiRongYuShe*>(w) && w->isVisible() ? 1 : 0;
    QCOMPARE(count, 1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Glo_ZhuChuangKou = nullptr;
}

void TestBingLiNeiRongYuShe::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TBingLiNeiRongYuShe"), [] {
        return new TBingLiNeiRongYuShe(Glo_DangQianHuiHua, RivaZedIre::YuSheKeMu_MenZhenYiZhu, nullptr);
    });
    static QString c1, c2, c3, text;
    static bool shared = false;
    CLINIC_FIT_CHECK(QStringLiteral("TBingLiNeiRongYuShe_BianJi"), [] {
        c1 = QStringLiteral("饮食");
        text = RivaZedIre::T171_ShuRuNeiRongGongYi;
        return new TBingLiNeiRongYuShe_BianJi(c1, {}, c2, {}, c3, {}, text, shared, nullptr);
    });
}

QTEST_MAIN(TestBingLiNeiRongYuShe)
#include "tst_binglineirongyushe.moc"
