#include "ShellTest.h"
#include "support/Fixtures.h"

#include "TBingLiNeiRongYuShe_BianJi.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TGongHuoShang_BianJi.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TTeJiaPinMuGuanHu.h"
#include "TWoDeGongZuoBiJi.h"
#include "TYanFangHeQiTaYiZhu.h"
#include "TYiXueZhengMingWenShuGuanLi.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace shelltest;

namespace {

// One working window that takes typing: how it is opened on a fresh
// database, where the operator types, its exit button, and what is stored.
struct WeiBaoCunChuangKou
{
    QString name;
    std::function<bool()> data;
    std::function<GLO_ChuangKou_DuoKaiChuangKou*()> open;
    const char* field;
    QString typed;
    const char* exitButton;
    // The stored value the typing goes to: `before` until saved, then `after`.
    QString stored;
    QString before;
    QString after;
    // The save is refused (the reason shown), so the window stays.
    bool refused = false;
};

QList<WeiBaoCunChuangKou> chuangKouBiao()
{
    using clinictest::exec;
    TDengLuHuiHua*& login = Glo_DangQianHuiHua;
    return {
        {QStringLiteral("visit-log templates"),
         [] {
             return exec(QStringLiteral(
                 "INSERT INTO G_GERENDINGZHI_A3 (LIUSHUISN, USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, DALEI,"
                 " ZHONGLEI, XIAOLEI, ZHUSHU, MENZHENZHENDUAN, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI,"
                 " MENZHENCHULI, MENZHENYIZHU) VALUES (1, 1, FALSE, FALSE, '感冒', '', '', '', '发热', '', '', '',"
                 " '', '', '', '')"));
         },
         [&login] { return new TMenZhenRiZhiMuBanGuanHu(login, false, nullptr); }, "lineEdit_XY_ZhuSu",
         QStringLiteral("cough"), "pushButton_TuiChu",
         QStringLiteral("SELECT ZHUSHU FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 1"), QStringLiteral("发热"),
         QStringLiteral("发热cough")},
        {QStringLiteral("recipes and other orders"),
         [] {
             return exec(QStringLiteral(
                 "INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, ZHONGLEI, XIAOLEI,"
                 " MINGCHENG, YONGFA, SHIFOUZHONGYAO, JIANLIRIQI, JSM, YIZHUFENLEI, BZXX) VALUES (1, 1, FALSE,"
                 " '解表', '', '', '桂枝汤', '', TRUE, '2024-01-01', 'GZT', '草药', '')"));
         },
         [&login] { return new TYanFangHeQiTaYiZhu(login, nullptr); }, "lineEdit_YanFang_DaLei",
         QStringLiteral("A1"), "pushButton_TuiChu",
         QStringLiteral("SELECT DALEI FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = 1"), QStringLiteral("解表"),
         QStringLiteral("解表A1")},
        {QStringLiteral("visit window patient fields"),
         [] { return clinictest::addPatient(1, QStringLiteral("张三")); },
         [&login] { return new TMenZhenJiuZhen(login, 1, nullptr); }, "lineEdit_PD_LianXiDianHua",
         QStringLiteral("13800000000"), "pushButton_GuanBiChuangKou",
         QStringLiteral("SELECT COALESCE(LXDH, '') FROM G_JCXXB WHERE AAC001 = 1"), QString(),
         QStringLiteral("13800000000")},
        {QStringLiteral("prepaid accounts"),
         [] { return clinictest::addPatient(1, QStringLiteral("张三")) && clinictest::openAccount(1, QStringLiteral("100")); },
         [&login] { return new TGeRenYuFuFeiGuanLi(login, nullptr); }, "doubleSpinBox_JiaoNa_JinE",
         QStringLiteral("50"), "pushButton_TuiChu_3",
         QStringLiteral("SELECT SUM(JINE_K1) FROM G_AE22_A2 WHERE BINGRENSN = 1 AND NOT ZUOFEIBIAOZHI"),
         QStringLiteral("100"), QStringLiteral("150")},
        // A certificate without a patient: the save says why and the window stays.
        {QStringLiteral("medical certificates"), [] { return true; },
         [&login] { return new TYiXueZhengMingWenShuGuanLi(login, nullptr); }, "lineEdit_BeiZhuXinXi",
         QStringLiteral("rest"), "pushButton_TuiChu", QStringLiteral("SELECT COUNT(*) FROM G_YXZMWS"),
         QStringLiteral("0"), QStringLiteral("0"), true},
        // Nothing chosen to register: the save says why and the window stays.
        {QStringLiteral("special prices"), [] { return true; },
         [&login] { return new TTeJiaPinMuGuanHu(login, nullptr); }, "lineEdit_BeiZhuXinXi",
         QStringLiteral("weekend"), "pushButton_TuiChu",
         QStringLiteral("SELECT COUNT(*) FROM G_3MMX_A4B1"), QStringLiteral("0"), QStringLiteral("0"), true},
        {QStringLiteral("work notes"),
         [] {
             return exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_BIJI (LIUSHUISN, USERSN, ZHAIYAO, NEIRONG,"
                                        " TIANJIASHIJIAN) VALUES (1, 1, '周会', '讨论排班', FUN_NOW())"));
         },
         [&login] { return new TWoDeGongZuoBiJi(login, nullptr); }, "plainTextEdit_NeiRong", QStringLiteral("abc"),
         "pushButton_TuiChu", QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = 1"),
         QStringLiteral("讨论排班"), QStringLiteral("讨论排班abc")},
        // No patient chosen: registering the plan says why and the window stays.
        {QStringLiteral("follow-up planning"), [] { return true; },
         [&login] { return new TMenZhenSuiFangYuYue(login, nullptr); }, "lineEdit_YuYueBeiZhuXinXi",
         QStringLiteral("call"), "pushButton_TuiChu", QStringLiteral("SELECT COUNT(*) FROM G_SF_A1"),
         QStringLiteral("0"), QStringLiteral("0"), true},
    };
}

// What an input shows.
QString wenBen(QWidget* input)
{
    if (auto* e = qobject_cast<QLineEdit*>(input))
        return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(input))
        return p->toPlainText();
    // A number by its value: the box formats it once it loses the focus.
    if (auto* d = qobject_cast<QDoubleSpinBox*>(input))
        return QString::number(d->value());
    return QString();
}

} // namespace

// Every working window that takes typing asks before it drops it: the title
// bar's close and the exit button ask (save, discard, cancel); Esc drops
// nothing; nothing typed closes without a question.
class TestWeiBaoCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingWithTypingAsks_data();
    void closingWithTypingAsks();
    void dialogsAskBeforeDropping_data();
    void dialogsAskBeforeDropping();
    void everyMenuWindowIsSorted();
    void cleanupTestCase();

private:
    HuanJing* m_env = nullptr;
    QPointer<QWidget> m_window;
    // A row of closingWithTypingAsks that saves nothing (each checks the
    // stored value) leaves its database to the next row; a saving or failed
    // row does not.
    bool m_rowKeepsDatabase = false;
    bool m_envKept = false;
    // The window whose rows the database holds (-1: none yet).
    int m_dataFor = -1;
    bool freshEnv();
};

void TestWeiBaoCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestWeiBaoCun::init()
{
    m_rowKeepsDatabase = false;
    // The edit dialogs write nothing themselves: no database.
    if (QByteArray(QTest::currentTestFunction()) == "dialogsAskBeforeDropping")
        return;
    if (m_env && m_envKept && QByteArray(QTest::currentTestFunction()) == "closingWithTypingAsks") {
        m_envKept = false;
        return;
    }
    QVERIFY(freshEnv());
}

bool TestWeiBaoCun::freshEnv()
{
    cleanupTestCase();
    m_env = new HuanJing;
    Glo_DangQianHuiHua->USERSN = 1;
    return m_env->ok();
}

void TestWeiBaoCun::cleanup()
{
    delete m_window.data();
    Glo_ZhuChuangKou = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_rowKeepsDatabase && !QTest::currentTestFailed()) {
        m_envKept = true;
        return;
    }
    cleanupTestCase();
}

void TestWeiBaoCun::cleanupTestCase()
{
    delete m_env;
    m_env = nullptr;
    m_envKept = false;
    m_dataFor = -1;
}

void TestWeiBaoCun::closingWithTypingAsks_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("type");
    const QList<WeiBaoCunChuangKou> windows = chuangKouBiao();
    for (int i = 0; i < windows.size(); ++i) {
        const QByteArray name = windows.at(i).name.toUtf8();
        QTest::addRow("%s: nothing typed", name.constData()) << i << QStringLiteral("×") << 0 << false;
        QTest::addRow("%s: Esc", name.constData()) << i << QStringLiteral("Esc") << 0 << true;
        for (const QString& way : {QStringLiteral("×"), QStringLiteral("退出")}) {
            const QByteArray w = way.toUtf8();
            QTest::addRow("%s: %s, cancel", name.constData(), w.constData()) << i << way << int(QMessageBox::Cancel) << true;
            QTest::addRow("%s: %s, discard", name.constData(), w.constData()) << i << way << int(QMessageBox::Discard) << true;
            QTest::addRow("%s: %s, save", name.constData(), w.constData()) << i << way << int(QMessageBox::Save) << true;
        }
    }
}

void TestWeiBaoCun::closingWithTypingAsks()
{
    QFETCH(int, window);
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, type);
    const WeiBaoCunChuangKou c = chuangKouBiao().at(window);
    if (m_dataFor != window) {
        // Another window's rows need a database of their own.
        if (m_dataFor != -1)
            QVERIFY(freshEnv());
        QVERIFY(c.data());
        m_dataFor = window;
    }
    m_rowKeepsDatabase = answer != QMessageBox::Save;

    GLO_ChuangKou_DuoKaiChuangKou* opened = c.open();
    m_window = opened;
    opened->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    // The lists fill from the event loop; a first row is the one edited.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (QTableView* list : opened->findChildren<QTableView*>()) {
        if (list->model() && list->model()->rowCount() > 0 && !list->currentIndex().isValid())
            list->selectRow(0);
    }
    QCoreApplication::processEvents();

    auto* field = opened->findChild<QWidget*>(QLatin1String(c.field));
    QVERIFY2(field, c.field);
    // A line edit's text is added to; a number replaced.
    const bool number = qobject_cast<QAbstractSpinBox*>(field);
    const QString shownBefore = wenBen(field);
    if (type) {
        field->setFocus();
        if (number)
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, c.typed);
    }
    const QString shown = wenBen(field);
    QCOMPARE(shown, !type ? shownBefore : number ? c.typed : shownBefore + c.typed);

    QStringList questions;
    QStringList others;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        if (box->button(QMessageBox::Save) && box->button(QMessageBox::Discard)) {
            questions << box->text();
            QVERIFY(box->button(QMessageBox::Cancel));
            box->button(QMessageBox::StandardButton(answer))->click();
            return;
        }
        // The save's own confirmation, then its outcome.
        others << box->text();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->buttons().first())->click();
    });
    const QString title = opened->windowTitle();
    if (way == QLatin1String("Esc")) {
        QTest::keyClick(field, Qt::Key_Escape);
    } else if (way == QLatin1String("退出")) {
        auto* exit = opened->findChild<QPushButton*>(QLatin1String(c.exitButton));
        QVERIFY2(exit, c.exitButton);
        exit->click();
    } else {
        opened->close();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QString stored = clinictest::scalar(c.stored).toString();
    if (!type || way == QLatin1String("Esc")) {
        QVERIFY(questions.isEmpty());
        QCOMPARE(stored, c.before);
        QCOMPARE(!m_window.isNull(), type);
        if (type)
            QCOMPARE(wenBen(field), shown);
        return;
    }
    QCOMPARE(questions, QStringList{baoCunXunWen(title)});
    const bool kept = answer == QMessageBox::Cancel || (answer == QMessageBox::Save && c.refused);
    QCOMPARE(!m_window.isNull(), kept);
    QCOMPARE(stored, answer == QMessageBox::Save ? c.after : c.before);
    if (kept) {
        QVERIFY(m_window->isVisible());
        QCOMPARE(wenBen(field), shown);
    }
    if (answer == QMessageBox::Save && c.refused)
        QVERIFY2(!qiPaoWenBen().isEmpty() || !others.isEmpty(), "a refused save says why");
}

void TestWeiBaoCun::dialogsAskBeforeDropping_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("type");
    for (const QString& dialog : {QStringLiteral("phrase preset"), QStringLiteral("supplier")}) {
        for (const QString& way : {QStringLiteral("Esc"), QStringLiteral("取消"), QStringLiteral("×")}) {
            const QByteArray d = dialog.toUtf8();
            const QByteArray w = way.toUtf8();
            QTest::addRow("%s, %s, nothing typed", d.constData(), w.constData())
                << dialog << way << int(QMessageBox::Cancel) << false;
            QTest::addRow("%s, %s, cancel", d.constData(), w.constData())
                << dialog << way << int(QMessageBox::Cancel) << true;
            QTest::addRow("%s, %s, discard", d.constData(), w.constData())
                << dialog << way << int(QMessageBox::Discard) << true;
            QTest::addRow("%s, %s, save", d.constData(), w.constData())
                << dialog << way << int(QMessageBox::Save) << true;
        }
    }
}

void TestWeiBaoCun::dialogsAskBeforeDropping()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, type);
    // Each dialog edits the caller's value, shown at first as "头痛" in the field typed into.
    QString daLei = QStringLiteral("症状"), zhongLei, xiaoLei, neiRong = QStringLiteral("头痛");
    bool gongXiang = false;
    TGongHuoShang supplier;
    supplier.MINGCHENG = QStringLiteral("头痛");
    GLO_ChuangKou_DuiHuaKuang* shown = nullptr;
    QLineEdit* field = nullptr;
    std::function<QString()> stored;
    if (dialog == QLatin1String("supplier")) {
        shown = new TGongHuoShang_BianJi(&supplier, true);
        field = shown->findChild<QLineEdit*>(QStringLiteral("lineEdit_MingCheng"));
        stored = [&supplier] { return supplier.MINGCHENG; };
    } else {
        shown = new TBingLiNeiRongYuShe_BianJi(daLei, {}, zhongLei, {}, xiaoLei, {}, neiRong, gongXiang);
        field = shown->findChild<QLineEdit*>(QStringLiteral("lineEdit_NeiRong"));
        stored = [&neiRong] { return neiRong; };
    }
    m_window = shown;
    int questions = 0;
    int result = -1;
    QTimer::singleShot(0, shown, [&] {
        if (type) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, QStringLiteral(" 3d"));
        }
        JianShi<QMessageBox>* boxes = new JianShi<QMessageBox>([&](QMessageBox* box) {
            ++questions;
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        boxes->setParent(shown);
        if (way == QLatin1String("Esc"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (way == QLatin1String("取消"))
            shown->findChild<QPushButton*>(QStringLiteral("pushButton_QuXiao"))->click();
        else
            shown->close();
        // Kept open: ended here so that exec() returns.
        QTimer::singleShot(100, shown, [shown, &result] {
            if (shown->isVisible()) {
                result = 2;
                shown->done(2);
            }
        });
    });
    const int code = shown->exec();
    if (result != 2)
        result = code;
    const QString left = field->text();
    delete shown;
    QCOMPARE(questions, type ? 1 : 0);
    if (!type) {
        QCOMPARE(result, int(QDialog::Rejected));
        return;
    }
    switch (answer) {
    case QMessageBox::Cancel:
        QCOMPARE(result, 2);
        QCOMPARE(left, QStringLiteral("头痛 3d"));
        QCOMPARE(stored(), QStringLiteral("头痛"));
        break;
    case QMessageBox::Discard:
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(stored(), QStringLiteral("头痛"));
        break;
    default:
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(stored(), QStringLiteral("头痛 3d"));
    }
}

void TestWeiBaoCun::everyMenuWindowIsSorted()
{
    // Working windows that ask before dropping typing, and those whose only
    // inputs are search and filter texts (their edits go through dialogs
    // that write at once).
    const QSet<QString> asks{
        QStringLiteral("TKeShiGuanHu"),           QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu"),
        QStringLiteral("T3MLGuanLi"),             QStringLiteral("TWoDeCaiDanGuanHuFrm"),
        QStringLiteral("TGuaHaoDengJiGuanLi"),    QStringLiteral("THuaJiaShouFei"),
        QStringLiteral("TWuPinShouJiaTiaoZheng"), QStringLiteral("TTeJiaPinMuGuanHu"),
        QStringLiteral("TMenZhenRiZhiMuBanGuanHu"), QStringLiteral("TYanFangHeQiTaYiZhu"),
        QStringLiteral("TGeRenYuFuFeiGuanLi"),    QStringLiteral("TMenZhenJiuZhen"),
        QStringLiteral("THouTaiShuJuChaXunDaoChu"), QStringLiteral("TWoDeGongZuoBiJi"),
        QStringLiteral("TMenZhenSuiFangYuYue"),      QStringLiteral("TYiXueZhengMingWenShuGuanLi"),
        QStringLiteral("TRenGongZhiNengHuiHuaFrm"),  QStringLiteral("TWuPinRuKuDengJi"),
        QStringLiteral("TYiLiaoYongPinHuiSunDengJi"), QStringLiteral("TXiaoDuMieJunDengJi"),
        QStringLiteral("TChangDiWenShiDuJainCe"),    QStringLiteral("TYaoPinYangHuDengJi"),
        QStringLiteral("TKuCunPanDianDengJi"),
        QStringLiteral("TWuPinChuKu"),
        QStringLiteral("TShouFeiDanSaoMaFaYaoFrm")};
    const QSet<QString> searchOnly{
        QStringLiteral("THuiYuanXinXiGuanHu"),       QStringLiteral("TGeRenQianFeiGuanLi"),
        QStringLiteral("TBingLiNeiRongYuShe"),       QStringLiteral("TGuaHaoDanGuanHu"),
        QStringLiteral("TBingRenDangAnFengCunGuanLi"), QStringLiteral("TJiaTingDangAnChaXun"),
        QStringLiteral("TBingRenJiChuXinXiChaXun"),  QStringLiteral("TGuaHaoJieZhenTongJiChaXun"),
        QStringLiteral("TMenZhenDengJiRiZhiChaXun"), QStringLiteral("TWuPinJiaGeTiaoZhengChaXun"),
        QStringLiteral("TJiBingICDShouShuCaoZuoBianMaFrm"), QStringLiteral("TDaYinMuBanGuanLi"),
        QStringLiteral("TShuJuKeShiHua"),            QStringLiteral("TTuPianChaKan"),
        QStringLiteral("TShouFeiDanJuChaXun"),       QStringLiteral("TShouFeiDanJiuCuoJIeGuoChaXunFrm"),
        QStringLiteral("TCaiWuShouZhiLiuShuiDengZhang"), QStringLiteral("TShouRuZhiChuHuiZong"),
        QStringLiteral("TBacklogProcess"),           QStringLiteral("TMenZhenSuiFangZhiXing"),
        QStringLiteral("TXueXiYuanDi"),
        QStringLiteral("TWuPinRuKuMingXiChaXun"),    QStringLiteral("TWuPinRuKuHuiZong"),
        QStringLiteral("TWuPinRuKuMingXiJiuCuoChaXunFrm"), QStringLiteral("TPinMuJinHuoJiHua"),
        QStringLiteral("TWanNengChaXun"),            QStringLiteral("TYiCheXiaoShouFeiDanJuChaXun"),
        QStringLiteral("TYiCheXiaoYiZhuDanChaXun"),  QStringLiteral("TYiCheXiaoChuKuDanJuChaXun"),
        QStringLiteral("TYiCheXiaoMenZhenDengJiRiZhiChaXun"), QStringLiteral("TYiZhuDanChaXunTongJi"),
        QStringLiteral("TGongHuoShangGuanLi"),       QStringLiteral("TYaoPinYangHuDengJiChaXun"),
        QStringLiteral("TGongHuoShangGuanLi"),
        QStringLiteral("TKuCunChaXun"),              QStringLiteral("TKuCunDiLiangTiXing"),
        QStringLiteral("TKuCunYouXiaoQiDaoQiTiXing"), QStringLiteral("TYaoCaiRuKuChuKuMingXiChaXun"),
        QStringLiteral("TYaoCaiRuKuChuKuZongHeChaXun"),
        QStringLiteral("TGongHuoShangGuanLi"),       QStringLiteral("TKuCunPanDianChaXun"),
        QStringLiteral("TGongHuoShangGuanLi"),
        QStringLiteral("TWuPinChuKuMingXiChaXun"),   QStringLiteral("TWuPinChuKuHuiZong"),
        QStringLiteral("TGongHuoShangGuanLi"),       QStringLiteral("TPinMuZhuiSuMaHenJiChaXunFrm")};

    auto* main = new TZhuChuangKou;
    m_window = main;
    Glo_ZhuChuangKou = main;
    main->show();
    {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"))->setCurrentIndex(0);
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    }

    QStringList unsorted;
    QSet<QString> seen;
    for (QAction* action : caiDanDongZuo(main)) {
        const QWidgetList before = QApplication::topLevelWidgets();
        JianShi<QDialog> dialogs([](QDialog* d) { d->reject(); });
        JianShi<QMenu> menus([](QMenu* m) { m->close(); });
        action->trigger();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (before.contains(w) || !w->isVisible())
                continue;
            const QString name = QString::fromLatin1(w->metaObject()->className());
            if (qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(w)) {
                seen << name;
                if (!asks.contains(name) && !searchOnly.contains(name))
                    unsorted << name;
            }
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY2(unsorted.isEmpty(), qPrintable(unsorted.join(QLatin1Char(' '))));
    // The walk reached the windows of this issue.
    for (const char* name : {"THuaJiaShouFei", "TYanFangHeQiTaYiZhu", "TTeJiaPinMuGuanHu", "TGeRenYuFuFeiGuanLi",
                             "TBacklogProcess", "TMenZhenSuiFangYuYue", "TMenZhenSuiFangZhiXing", "TWoDeGongZuoBiJi",
                             "TXueXiYuanDi"})
        QVERIFY2(seen.contains(QLatin1String(name)), name);
}

QTEST_MAIN(TestWeiBaoCun)
#include "tst_weibaocun.moc"
