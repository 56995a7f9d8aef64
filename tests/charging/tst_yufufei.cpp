#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "JinE.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGeRenYuFuFeiGuanLi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using shelltest::JianShi;
using shelltest::XiaoXi;

// The prepaid accounts window: search, opening, locking, deposits and
// refunds, deductions and overdrafts to the cent, voids, refusals by right.
class TestYuFuFei : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingCurrentAtFirst();
    void closingSaveWithoutAccountSaysWhy();
    void searchBindsItsText_data();
    void searchBindsItsText();
    void openingAnAccount();
    void deposit_data();
    void deposit();
    void deduction_data();
    void deduction();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void refusalShowsTheBalanceNow_data();
    void refusalShowsTheBalanceNow();
    void overdraftNoFurtherThanAsked_data();
    void overdraftNoFurtherThanAsked();
    void voids();
    void lockQuestion_data();
    void lockQuestion();
    void fitsEveryScreen();

private:
    static void run(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    void openWindow();
    // The window on 张三's account as read (50.00), with or without the right
    // to overdraw.
    void openOnZhangSan(bool overdraftRight);
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    void select(int patient)
    {
        QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_RenYuanKaiHuLieBiao"), QStringLiteral("BINGRENSN"), patient,
                                true)
                >= 0);
    }
    QList<int> listed();
    QStringList accounts() const
    {
        return clinictest::tablesOf({QStringLiteral("G_AE22_A1"), QStringLiteral("G_AE22_A2"), QStringLiteral("G_AE22_A3")});
    }
    void grant(int right, const QString& name, bool granted)
    {
        m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
        m_login.TianJiaQuanXian({right, name, granted});
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    TGeRenYuFuFeiGuanLi* m_window = nullptr;
};

void TestYuFuFei::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
}

void TestYuFuFei::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.QingKongQuanXian();
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED) VALUES (2, '钱收费', 1, FALSE)"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, JSM, ISLOCKED) VALUES "
                       "(1001, '110101198005010011', '张三', '男', '1980-05-01', 'ZS', FALSE)"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, JSM, ISLOCKED) VALUES "
                       "(1002, '', '李四', '女', 'LS', FALSE)"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, JSM, ISLOCKED) VALUES "
                       "(1003, 'X_1', '王''五%', '男', 'W', FALSE)"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED) VALUES (1004, '赵六', '女', FALSE)"));
    // 张三 holds 50.00; 李四's account is locked; 王'五% has 0.00.
    QVERIFY(clinictest::openAccount(1001, QStringLiteral("50.00")));
    QVERIFY(clinictest::openAccount(1002, QStringLiteral("10.00")));
    run(QStringLiteral("UPDATE G_AE22_A1 SET ISLOCKED = TRUE WHERE BINGRENSN = 1002"));
    run(QStringLiteral("INSERT INTO G_AE22_A1 (BINGRENSN, XJ_K1, XJ_K2, CHUANGJIANSHIJIAN, ISLOCKED, USERSN) VALUES "
                       "(1003, 0, 0, '2024-01-02 08:00:00', FALSE, 2)"));
}

void TestYuFuFei::cleanup()
{
    TFireBirdDataModule::SheZhiDengDaiXianShi(10000);
    delete m_window;
    m_window = nullptr;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    m_env.reset();
}

void TestYuFuFei::openWindow()
{
    m_window = new TGeRenYuFuFeiGuanLi(&m_login);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    QTRY_VERIFY(find<QTableView>("tableView_RenYuanKaiHuLieBiao")->model());
}

void TestYuFuFei::openOnZhangSan(bool overdraftRight)
{
    grant(TGeRenYuFuFeiGuanLi::QuanXian_TouZhi, QStringLiteral("个人预付费透支扣款"), overdraftRight);
    openWindow();
    select(1001);
    QCOMPARE(find<QLineEdit>("lineEdit_YuE")->text(), QStringLiteral("50.00"));
}

QList<int> TestYuFuFei::listed()
{
    QList<int> ids;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_RenYuanKaiHuLieBiao")->model());
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->record(row).value(QStringLiteral("BINGRENSN")).toInt();
    return ids;
}

void TestYuFuFei::nothingCurrentAtFirst()
{
    openWindow();
    QCOMPARE(listed().size(), 3);
    QCOMPARE(find<QLineEdit>("lineEdit_MingCheng")->text(), QString());
    const QStringList before = accounts();
    XiaoXi messages;
    for (const char* button : {"pushButton_JiaoNa_QueRen", "pushButton_JiaoNa_ZuoFei", "pushButton_KouKuan_QueRen",
                               "pushButton_KouKuan_ZuoFei", "pushButton_GeRenKaiHu_SuoDingJieSuo"})
        click(button);
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(accounts(), before);
}

void TestYuFuFei::closingSaveWithoutAccountSaysWhy()
{
    openWindow();
    const QStringList before = accounts();
    auto* amount = find<QDoubleSpinBox>("doubleSpinBox_JiaoNa_JinE");
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(amount, QStringLiteral("20"));
    QStringList texts;
    {
        JianShi<QMessageBox> boxes([&](QMessageBox* box) {
            texts << box->text();
            QAbstractButton* save = box->button(QMessageBox::Save);
            (save ? save : box->buttons().first())->click();
        });
        QVERIFY(!m_window->close());
        QTest::qWait(50);
    }
    QCOMPARE(texts.size(), 2);
    QCOMPARE(clinictest::nth(texts, 0), shelltest::baoCunXunWen(m_window->windowTitle()));
    QCOMPARE(clinictest::nth(texts, 1), QStringLiteral("没有选中预付费账户:请先在列表中选中要交纳或扣款的账户。"));
    QVERIFY(m_window->isVisible());
    QCOMPARE(amount->value(), 20.0);
    QCOMPARE(accounts(), before);
}

void TestYuFuFei::searchBindsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    const QList<int> all{1001, 1002, 1003}; // by name
    QTest::newRow("empty") << QString() << all;
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only SQL words") << QStringLiteral(" Update  insert ") << QList<int>();
    QTest::newRow("doubled SQL word") << QStringLiteral("SELECTSELECT") << QList<int>();
    QTest::newRow("blank") << QStringLiteral("  ") << all;
    QTest::newRow("name") << QStringLiteral("李") << QList<int>{1002};
    QTest::newRow("lower-case pinyin") << QStringLiteral("zs") << QList<int>{1001};
    QTest::newRow("identity number") << QStringLiteral("0501") << QList<int>{1001};
    QTest::newRow("quote") << QStringLiteral("'") << QList<int>{1003};
    QTest::newRow("percent") << QStringLiteral("%") << QList<int>{1003};
    QTest::newRow("underscore") << QStringLiteral("_") << QList<int>{1003};
    QTest::newRow("always true") << QStringLiteral("' OR ''='") << QList<int>();
    QTest::newRow("statement") << QStringLiteral("'; DELETE FROM G_AE22_A1; --") << QList<int>();
    QTest::newRow("very long") << QString(3000, QLatin1Char('Z')) << QList<int>();
    QTest::newRow("no account") << QStringLiteral("赵六") << QList<int>();
}

void TestYuFuFei::searchBindsItsText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    openWindow();
    const QStringList before = accounts();
    auto* box = find<QLineEdit>("lineEdit_JianSuo");
    box->setText(text);
    emit box->textEdited(box->text());
    QCOMPARE(listed(), found);
    QCOMPARE(accounts(), before);
    // The first account found becomes current.
    if (!found.isEmpty())
        QCOMPARE(find<QLineEdit>("lineEdit_MingCheng")->text(),
                 clinictest::scalar(QStringLiteral("SELECT AAC003 FROM G_JCXXB WHERE AAC001 = %1").arg(found.first()))
                     .toString());
}

void TestYuFuFei::openingAnAccount()
{
    int picked = 1001;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([&picked](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = picked;
        holder[1] = clinictest::scalar(QStringLiteral("SELECT AAC003 FROM G_JCXXB WHERE AAC001 = %1").arg(picked));
        return 1;
    });
    openWindow();
    const QStringList before = accounts();
    // An account, locked or not, is never opened twice.
    for (int patient : {1001, 1002}) {
        picked = patient;
        XiaoXi messages;
        click("pushButton_GeRenKaiHu");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("%1 已经有预付费账户,不能重复建立账户!")
                                                 .arg(patient == 1001 ? QStringLiteral("张三") : QStringLiteral("李四"))});
    }
    QCOMPARE(accounts(), before);
    picked = 1004;
    {
        XiaoXi no(QMessageBox::No);
        click("pushButton_GeRenKaiHu");
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认要为以下人员建立门诊个人预付费账户吗?\n\n人员姓名: 赵六 ")});
    }
    QCOMPARE(accounts(), before);
    {
        XiaoXi yes;
        click("pushButton_GeRenKaiHu");
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT XJ_K1, XJ_K2, ISLOCKED, USERSN FROM G_AE22_A1 WHERE BINGRENSN = 1004")),
             QStringList{QStringLiteral("0|0|false|1")});
    // Listed by name and current.
    QCOMPARE(listed(), (QList<int>{1001, 1002, 1003, 1004}));
    QCOMPARE(find<QLineEdit>("lineEdit_MingCheng")->text(), QStringLiteral("赵六"));
}

void TestYuFuFei::deposit_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("refundRight"); // -1 no permission control, 0 withheld, 1 granted
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<qint64>("balance");
    QTest::newRow("deposit") << 20.0 << -1 << "确认要为当前人员账户缴入资金吗?\n\n人员姓名: 张三 \n\n缴费方式: 微信\n\n缴费金额: 20.00"
                             << QString() << qint64(7000);
    QTest::newRow("amount to the cent in the question")
        << 12345.67 << -1 << "确认要为当前人员账户缴入资金吗?\n\n人员姓名: 张三 \n\n缴费方式: 微信\n\n缴费金额: 12345.67"
        << QString() << qint64(5000 + 1234567);
    QTest::newRow("refund below zero with its right")
        << -60.01 << 1 << "确认要为当前人员账户缴入资金吗?\n\n人员姓名: 张三 \n\n缴费方式: 微信\n\n缴费金额: -60.01"
        << QString() << qint64(-1001);
    QTest::newRow("refund without its right") << -20.0 << 0 << QString()
                                              << "你没有执行 < 个人预付费退费 > 的授权,请联系管理员获取该操作权限"
                                              << qint64(5000);
    QTest::newRow("zero") << 0.0 << -1 << QString() << QString() << qint64(5000);
}

void TestYuFuFei::deposit()
{
    QFETCH(double, amount);
    QFETCH(int, refundRight);
    QFETCH(QString, question);
    QFETCH(QString, refusal);
    QFETCH(qint64, balance);
    if (refundRight >= 0)
        grant(TGeRenYuFuFeiGuanLi::QuanXian_TuiFei, QStringLiteral("个人预付费退费"), refundRight == 1);
    openWindow();
    select(1001);
    auto* spin = find<QDoubleSpinBox>("doubleSpinBox_JiaoNa_JinE");
    spin->setValue(amount);
    find<QComboBox>("comboBox_JiaoNa_GeRenZhiFuFangShi")->setCurrentIndex(3);
    find<QLineEdit>("lineEdit_JiaoNa_BZXX")->setText(QStringLiteral("  预存  "));
    const QStringList before = accounts();
    XiaoXi messages;
    click("pushButton_JiaoNa_QueRen");
    QCOMPARE(clinictest::balanceCents(1001), balance);
    if (!question.isEmpty()) {
        QCOMPARE(messages.texts, (QStringList{question, QStringLiteral("操作成功!")}));
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JINE_K1, JIAOFEIFANGSHI, JIAOFEIBEIZHU, USERSN FROM G_AE22_A2 "
                                                   "WHERE BINGRENSN = 1001 ORDER BY MINGXIJILUHAO DESC"))
                     .value(0),
                 QStringLiteral("%1|微信|预存|1").arg(QString::number(amount, 'g', 12)));
        QCOMPARE(spin->value(), 0.0);
        QCOMPARE(find<QLineEdit>("lineEdit_JiaoNa_BZXX")->text(), QString());
        QCOMPARE(find<QLineEdit>("lineEdit_YuE")->text(), QString::asprintf("%0.2f", balance / 100.0));
        return;
    }
    QCOMPARE(accounts(), before);
    if (!refusal.isEmpty())
        QCOMPARE(messages.texts, QStringList{refusal});
    else
        QCOMPARE(shelltest::qiPaoWenBen(), QStringLiteral("缴纳的金额不能为0。大于零表示预缴费，小于零表示退还预付费"));
}

void TestYuFuFei::deduction_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("overdraftRight");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<qint64>("balance");
    QTest::newRow("within the balance") << 30.05 << 0 << QString() << qint64(1995);
    QTest::newRow("the whole balance") << 50.0 << 0 << QString() << qint64(0);
    QTest::newRow("overdraw with its right") << 80.0 << 1 << QString() << qint64(-3000);
    QTest::newRow("overdraw without its right")
        << 50.01 << 0
        << "预付费账户扣费失败,可能是没有预付费账户,或余额不足!\n\n你没有执行 < 个人预付费透支扣款 > 的授权,请联系管理员获取该操作权限"
        << qint64(5000);
}

void TestYuFuFei::deduction()
{
    QFETCH(double, amount);
    QFETCH(int, overdraftRight);
    QFETCH(QString, refusal);
    QFETCH(qint64, balance);
    grant(TGeRenYuFuFeiGuanLi::QuanXian_TouZhi, QStringLiteral("个人预付费透支扣款"), overdraftRight == 1);
    openWindow();
    select(1001);
    find<QDoubleSpinBox>("doubleSpinBox_KouKuan_JinE")->setValue(amount);
    find<QLineEdit>("lineEdit_KouKuan_BZXX")->setText(QStringLiteral("配镜"));
    const QStringList before = accounts();
    XiaoXi messages;
    click("pushButton_KouKuan_QueRen");
    QCOMPARE(clinictest::balanceCents(1001), balance);
    if (!refusal.isEmpty()) {
        QCOMPARE(messages.texts.value(1), refusal);
        QCOMPARE(accounts(), before);
        return;
    }
    // Taken below zero, the question says how far.
    const QString below = balance < 0 ? QStringLiteral("\n\n账户余额: 50.00,扣款后为 %1 (透支 %2)")
                                            .arg(jine::wenBen(balance), jine::wenBen(-balance))
                                      : QString();
    QCOMPARE(messages.texts.value(0),
             QStringLiteral("确认要从当前人员账户扣款吗?\n\n人员姓名: 张三 \n\n扣款方式: 手工扣款\n\n扣款金额: %1")
                     .arg(QString::asprintf("%0.2f", amount))
                 + below);
    QCOMPARE(messages.texts.value(1), QStringLiteral("操作成功!"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JINE_K2, KOUFEIFANGSHI, KOUFEIBEIZHU, USERSN, GUANLIANDANJUHAO "
                                               "FROM G_AE22_A3 WHERE BINGRENSN = 1001")),
             QStringList{QStringLiteral("%1|手工扣款|配镜|1|-1").arg(QString::number(amount, 'g', 12))});
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_KouKuan_JinE")->value(), 0.01);
}

void TestYuFuFei::refusalSaysWhy_data()
{
    QTest::addColumn<QString>("meanwhile"); // at another desk: "holds" the account, or "locks" it
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    const QString changed = TFireBirdDataModule::BingFaChongTuWenBen();
    const QString deductionFailed = QStringLiteral("预付费账户扣费失败,可能是没有预付费账户,或余额不足!\n");
    QTest::newRow("deposit, the account held beyond the wait")
        << "holds" << QByteArray("pushButton_JiaoNa_QueRen") << QStringLiteral("操作失败!\n") + changed;
    QTest::newRow("deduction, the account held beyond the wait")
        << "holds" << QByteArray("pushButton_KouKuan_QueRen") << deductionFailed + changed;
    QTest::newRow("deduction, the account locked since it was listed")
        << "locks" << QByteArray("pushButton_KouKuan_QueRen") << deductionFailed + QStringLiteral("这个预付费账户已被锁定,不能操作!");
}

// A deposit or deduction that still fails keeps its headline and says why.
void TestYuFuFei::refusalSaysWhy()
{
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    openWindow();
    select(1001);
    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    other.run([&](TFireBirdDataModule* d) {
        if (meanwhile == QLatin1String("locks")) {
            d->SuoDingJieSuoGeRenZhangHu(1001, true);
            return;
        }
        if (d->KaiShiShiWu())
            d->DuQu(QStringLiteral("SELECT BINGRENSN FROM G_AE22_A1 WHERE BINGRENSN = 1001 WITH LOCK"));
    });
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_AE22_A2"), QStringLiteral("G_AE22_A3")});
    XiaoXi messages;
    click(button.constData());
    other.run([](TFireBirdDataModule* d) { d->HuiGunShiWu(); });
    QCOMPARE(messages.texts.value(1), message);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_AE22_A2"), QStringLiteral("G_AE22_A3")}), before);
    QCOMPARE(clinictest::balanceCents(1001), qint64(5000));
}

void TestYuFuFei::refusalShowsTheBalanceNow_data()
{
    QTest::addColumn<QString>("meanwhile"); // at another desk after the window read 50.00: "deducts" 45.00, then "holds"
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("overdraftRight");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("outcome"); // the box after it
    QTest::addColumn<QString>("shown");   // the balance beside the box, and after it

    const QString deductionQuestion = QStringLiteral("确认要从当前人员账户扣款吗?\n\n人员姓名: 张三 \n\n扣款方式: 手工扣款\n\n"
                                                     "扣款金额: 10.00");
    QTest::newRow("deduction beyond what is left")
        << "deducts" << QByteArray("pushButton_KouKuan_QueRen") << 10.0 << false << deductionQuestion
        << "预付费账户扣费失败,可能是没有预付费账户,或余额不足!\n\n你没有执行 < 个人预付费透支扣款 > 的授权,请联系管理员获取该操作权限"
        << "5.00";
    QTest::newRow("deposit, the account held beyond the wait")
        << "deducts, holds" << QByteArray("pushButton_JiaoNa_QueRen") << 20.0 << false
        << "确认要为当前人员账户缴入资金吗?\n\n人员姓名: 张三 \n\n缴费方式: 现金\n\n缴费金额: 20.00"
        << QStringLiteral("操作失败!\n") + TFireBirdDataModule::BingFaChongTuWenBen() << "5.00";
    // With the right to overdraw, the question says how far below zero the
    // account goes, from the balance as it stands.
    QTest::newRow("overdraft asked from the balance now")
        << "deducts" << QByteArray("pushButton_KouKuan_QueRen") << 10.0 << true
        << deductionQuestion + QStringLiteral("\n\n账户余额: 5.00,扣款后为 -5.00 (透支 5.00)") << "操作成功!"
        << "-5.00";
}

// The other desk's write since the window read the account shows once a
// deposit or deduction here is refused, beside the refusal.
void TestYuFuFei::refusalShowsTheBalanceNow()
{
    QFETCH(QString, meanwhile);
    QFETCH(QByteArray, button);
    QFETCH(double, amount);
    QFETCH(bool, overdraftRight);
    QFETCH(QString, question);
    QFETCH(QString, outcome);
    QFETCH(QString, shown);
    openOnZhangSan(overdraftRight);
    if (QTest::currentTestFailed())
        return;
    auto* balance = find<QLineEdit>("lineEdit_YuE");
    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    other.run([&](TFireBirdDataModule* d) {
        QVERIFY(d->YuFuFeiKouKuan(true, 1001, 2, 45.0, RivaZedIre::KouFeiFangShi_ShouGongKouKuan, QString(), false) > 0);
        if (meanwhile.contains(QLatin1String("holds")) && d->KaiShiShiWu())
            d->DuQu(QStringLiteral("SELECT BINGRENSN FROM G_AE22_A1 WHERE BINGRENSN = 1001 WITH LOCK"));
    });
    QCOMPARE(balance->text(), QStringLiteral("50.00"));
    TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    (button.contains("JiaoNa") ? find<QDoubleSpinBox>("doubleSpinBox_JiaoNa_JinE")
                               : find<QDoubleSpinBox>("doubleSpinBox_KouKuan_JinE"))
        ->setValue(amount);
    QStringList boxes; // each box with the balance beside it
    JianShi<QMessageBox> answer([&](QMessageBox* box) {
        boxes << box->text() + QStringLiteral(" | ") + balance->text();
        box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    click(button.constData());
    other.run([](TFireBirdDataModule* d) { d->HuiGunShiWu(); });
    QCOMPARE(boxes, (QStringList{question + QStringLiteral(" | 50.00"), outcome + QStringLiteral(" | ") + shown}));
    QCOMPARE(balance->text(), shown);
    QCOMPARE(clinictest::balanceCents(1001), jine::fen(shown.toDouble()));
}

void TestYuFuFei::overdraftNoFurtherThanAsked_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("meanwhile"); // at another desk while the question is open: a deposit (+) or deduction (-)
    QTest::addColumn<QString>("asked");    // the question's overdraft line, from the 50.00 read
    QTest::addColumn<QString>("refusedAt"); // the balance now and how far, when refused
    QTest::addColumn<qint64>("balance");   // in the end

    const QString noOverdraft;
    QTest::newRow("asked within the balance, another desk leaves too little")
        << 20.0 << -45.0 << noOverdraft << "账户余额: 5.00,扣款后为 -15.00 (透支 15.00)" << qint64(-1500);
    QTest::newRow("asked how far, another desk takes it further")
        << 80.0 << -10.0 << "账户余额: 50.00,扣款后为 -30.00 (透支 30.00)"
        << "账户余额: 40.00,扣款后为 -40.00 (透支 40.00)" << qint64(-4000);
    QTest::newRow("asked how far, another desk's deposit leaves less overdraft")
        << 80.0 << 20.0 << "账户余额: 50.00,扣款后为 -30.00 (透支 30.00)" << QString() << qint64(-1000);
    QTest::newRow("asked within the balance, still covered after another desk")
        << 20.0 << -10.0 << noOverdraft << QString() << qint64(2000);
}

// With the right to overdraw, the question says how far below zero the
// account goes. Another desk's write committed while it is open never takes
// the deduction further than that: it is refused with the balance now and how
// far it would go, nothing of it stored, and the next click asks anew.
void TestYuFuFei::overdraftNoFurtherThanAsked()
{
    QFETCH(double, amount);
    QFETCH(double, meanwhile);
    QFETCH(QString, asked);
    QFETCH(QString, refusedAt);
    QFETCH(qint64, balance);
    openOnZhangSan(true);
    if (QTest::currentTestFailed())
        return;
    auto* shown = find<QLineEdit>("lineEdit_YuE");
    find<QDoubleSpinBox>("doubleSpinBox_KouKuan_JinE")->setValue(amount);
    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    // A wait at the account past this limit would end in the data-changed
    // message, not in the balance's words.
    TFireBirdDataModule::SheZhiDengDaiXianShi(2000);

    const QString question = QStringLiteral("确认要从当前人员账户扣款吗?\n\n人员姓名: 张三 \n\n扣款方式: 手工扣款\n\n"
                                            "扣款金额: %1")
                                 .arg(QString::asprintf("%0.2f", amount));
    const auto detail = [] { return clinictest::tablesOf({QStringLiteral("G_AE22_A2"), QStringLiteral("G_AE22_A3")}); };
    QStringList boxes; // each box with the balance beside it
    QStringList afterOther;
    QStringList atRefusal;
    bool otherRan = false;
    bool otherDone = false;
    JianShi<QMessageBox> answer([&](QMessageBox* box) {
        const bool isQuestion = box->button(QMessageBox::Yes);
        if (isQuestion && !otherRan) {
            otherRan = true;
            other.run([&](TFireBirdDataModule* d) {
                otherDone = meanwhile > 0
                                ? d->YuFuFeiJiaoNa(1001, 2, meanwhile, QStringLiteral("现金"), QString())
                                : d->YuFuFeiKouKuan(true, 1001, 2, -meanwhile, RivaZedIre::KouFeiFangShi_ShouGongKouKuan,
                                                    QString(), false) > 0;
            });
            afterOther = detail();
        } else if (!isQuestion && atRefusal.isEmpty()) {
            atRefusal = detail();
        }
        boxes << box->text() + QStringLiteral(" | ") + shown->text();
        box->button(isQuestion ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    click("pushButton_KouKuan_QueRen");
    QVERIFY(otherDone);
    const QString now = jine::wenBen(jine::fen(50.0 + meanwhile));
    const QString first = question + (asked.isEmpty() ? QString() : QStringLiteral("\n\n") + asked);
    if (refusedAt.isEmpty()) {
        QCOMPARE(boxes, (QStringList{first + QStringLiteral(" | 50.00"),
                                     QStringLiteral("操作成功! | ") + jine::wenBen(balance)}));
        QCOMPARE(clinictest::balanceCents(1001), balance);
        return;
    }
    QCOMPARE(boxes, (QStringList{first + QStringLiteral(" | 50.00"),
                                 QStringLiteral("预付费账户扣费失败,可能是没有预付费账户,或余额不足!\n"
                                                "账户余额已经变动,本次扣款没有保存。\n%1\n请核对后重新扣款 | %2")
                                     .arg(refusedAt, now)}));
    // Nothing of this deduction stored, the other desk's write kept.
    QCOMPARE(atRefusal, afterOther);
    QCOMPARE(clinictest::balanceCents(1001), jine::fen(50.0 + meanwhile));

    // Asked anew from the balance now, it goes as far as that question said.
    boxes.clear();
    click("pushButton_KouKuan_QueRen");
    QCOMPARE(boxes, (QStringList{question + QStringLiteral("\n\n") + refusedAt + QStringLiteral(" | ") + now,
                                 QStringLiteral("操作成功! | ") + jine::wenBen(balance)}));
    QCOMPARE(clinictest::balanceCents(1001), balance);
}

void TestYuFuFei::voids()
{
    // 张三: a deposit of 钱收费, one of this operator, a charge deduction and
    // two manual ones (钱收费's and this operator's); one manual void already.
    run(QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, JIAOFEIFANGSHI, "
                       "ZUOFEIBIAOZHI, ZUOFEIZHESN) VALUES (1001, 2, '2024-02-01 09:00:00', 30, '现金', FALSE, -1)"));
    run(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, KOUFEIFANGSHI, "
                       "ZUOFEIBIAOZHI, ZUOFEIZHESN, GUANLIANDANJUHAO) VALUES (91, 1001, 1, '2024-02-02 09:00:00', 5, "
                       "'前台收费抵扣', FALSE, -1, 9001)"));
    run(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, KOUFEIFANGSHI, "
                       "ZUOFEIBIAOZHI, ZUOFEIZHESN, GUANLIANDANJUHAO) VALUES (92, 1001, 2, '2024-02-03 09:00:00', 6, "
                       "'手工扣款', FALSE, -1, -1)"));
    run(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, KOUFEIFANGSHI, "
                       "ZUOFEIBIAOZHI, ZUOFEIZHESN, GUANLIANDANJUHAO) VALUES (93, 1001, 1, '2024-02-04 09:00:00', 7, "
                       "'手工扣款', FALSE, -1, -1)"));
    run(QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, KOUFEIFANGSHI, "
                       "ZUOFEIBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN, GUANLIANDANJUHAO) VALUES (94, 1001, 1, "
                       "'2024-02-05 09:00:00', 8, '手工扣款', TRUE, 1, '2024-02-06 09:00:00', -1)"));
    run(QStringLiteral("UPDATE G_AE22_A1 SET XJ_K1 = 80, XJ_K2 = 18 WHERE BINGRENSN = 1001"));
    openWindow();
    select(1001);
    auto* deposits = find<QTableView>("tableView_JiaoNa");
    auto* deductions = find<QTableView>("tableView_KouKuan");
    auto rowOf = [](QTableView* view, const QString& column, const QVariant& value) {
        auto* model = qobject_cast<QSqlQueryModel*>(view->model());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->record(row).value(column) == value) {
                view->selectRow(row);
                return true;
            }
        }
        return false;
    };
    // Newest first on both tabs.
    QCOMPARE(deposits->currentIndex().row(), 0);
    QCOMPARE(deductions->model()->rowCount(), 4);
    const QStringList before = accounts();
    struct Refusal {
        QTableView* view;
        QString column;
        QVariant value;
        const char* button;
        QString message;
    };
    const QList<Refusal> refusals{
        {deposits, QStringLiteral("USERSN"), 2, "pushButton_JiaoNa_ZuoFei", QStringLiteral("该笔缴费是 钱收费 录入，只能是他才能作废该笔缴费记录")},
        {deductions, QStringLiteral("MINGXIJILUHAO"), 91, "pushButton_KouKuan_ZuoFei",
         QStringLiteral("只能作废手工扣款,其他方式的扣款在对应业务撤销时自动作废扣款数据")},
        {deductions, QStringLiteral("MINGXIJILUHAO"), 92, "pushButton_KouKuan_ZuoFei",
         QStringLiteral("该笔扣费是 钱收费 录入，只能是他才能作废该笔扣费记录")},
        {deductions, QStringLiteral("MINGXIJILUHAO"), 94, "pushButton_KouKuan_ZuoFei", QString()},
    };
    for (const Refusal& r : refusals) {
        QVERIFY(rowOf(r.view, r.column, r.value));
        XiaoXi messages;
        click(r.button);
        QCOMPARE(messages.texts, r.message.isEmpty() ? QStringList() : QStringList{r.message});
    }
    QCOMPARE(accounts(), before);

    // Own deposit and own manual deduction.
    QVERIFY(rowOf(deposits, QStringLiteral("USERSN"), 1));
    {
        XiaoXi yes;
        click("pushButton_JiaoNa_ZuoFei");
        QCOMPARE(yes.texts.value(0), QStringLiteral("确认要作废该笔缴入资金吗?\n\n人员姓名: 张三 \n\n缴费时间 2024-01-01 08:00 "
                                                    "\n\n缴费金额: 50.00"));
        QCOMPARE(yes.texts.value(1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(clinictest::balanceCents(1001), qint64(3000 - 1800));
    QVERIFY(rowOf(deductions, QStringLiteral("MINGXIJILUHAO"), 93));
    {
        XiaoXi yes;
        click("pushButton_KouKuan_ZuoFei");
        QCOMPARE(yes.texts.value(1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(clinictest::balanceCents(1001), qint64(3000 - 1100));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ZUOFEIBIAOZHI, ZUOFEIZHESN FROM G_AE22_A3 WHERE MINGXIJILUHAO = 93")),
             QStringList{QStringLiteral("true|1")});
}

void TestYuFuFei::lockQuestion_data()
{
    QTest::addColumn<int>("patient");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("locked");
    QTest::newRow("yes locks") << 1001 << int(QMessageBox::Yes) << true;
    QTest::newRow("no unlocks") << 1002 << int(QMessageBox::No) << false;
    QTest::newRow("closing changes nothing (locked)") << 1002 << int(QMessageBox::Cancel) << true;
    QTest::newRow("closing changes nothing (open)") << 1001 << int(QMessageBox::Cancel) << false;
}

void TestYuFuFei::lockQuestion()
{
    QFETCH(int, patient);
    QFETCH(int, answer);
    QFETCH(bool, locked);
    openWindow();
    select(patient);
    {
        XiaoXi messages{QMessageBox::StandardButton(answer)};
        click("pushButton_GeRenKaiHu_SuoDingJieSuo");
        QCOMPARE(messages.texts.size(), 1);
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT ISLOCKED FROM G_AE22_A1 WHERE BINGRENSN = %1").arg(patient)).toBool(),
             locked);
    // Still current; a locked account takes no deposit.
    QCOMPARE(Glo_DangQianJiLu(find<QTableView>("tableView_RenYuanKaiHuLieBiao")).value(QStringLiteral("BINGRENSN")).toInt(),
             patient);
    if (locked) {
        const QStringList before = accounts();
        XiaoXi messages;
        click("pushButton_JiaoNa_QueRen");
        click("pushButton_KouKuan_QueRen");
        QCOMPARE(messages.texts, (QStringList{QStringLiteral("这个预付费账户已被锁定,不能操作!"),
                                              QStringLiteral("这个预付费账户已被锁定,不能操作!")}));
        QCOMPARE(accounts(), before);
    }
}

void TestYuFuFei::fitsEveryScreen()
{
    // An account of the widest figures: 22 payments of the most one deposit
    // can be (99999.99), a refund and a void one, a deduction of a million and
    // a void one (2099999.79 paid in, 1000000.00 taken, 1099999.79 left), of
    // a patient of a long name and a full address, entered by an operator of
    // a long name: the lists of payments and deductions show them when the
    // account is current.
    QVERIFY(clinictest::addLongDoctor(3, 3));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, JSM, LXDZ_TXDZ, ISLOCKED) VALUES "
                       "(1005, '650102197001010019', '%1', '男', '1925-01-01', 'ABDRHM', "
                       "'新疆维吾尔自治区乌鲁木齐市天山区解放南路幸福花园小区十二号楼三单元', FALSE)")
            .arg(clinictest::LongPatientName));
    run(QStringLiteral("INSERT INTO G_AE22_A1 (BINGRENSN, XJ_K1, XJ_K2, CHUANGJIANSHIJIAN, ISLOCKED, USERSN) VALUES "
                       "(1005, 2099999.79, 1000000.00, '2024-01-02 08:00:00', FALSE, 3)"));
    const QString payment = QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, JIAOFEIBEIZHU, "
                                           "JIAOFEIFANGSHI, ZUOFEIBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN) VALUES (1005, 3, "
                                           "DATEADD(%1 MINUTE TO TIMESTAMP '2024-01-02 09:00:00'), %2, "
                                           "'住院押金转入门诊预付账户', '其他移动支付', %3)");
    for (int i = 0; i < 22; ++i)
        run(payment.arg(i).arg(QStringLiteral("99999.99"), QStringLiteral("FALSE, -1, NULL")));
    run(payment.arg(30).arg(QStringLiteral("-99999.99"), QStringLiteral("FALSE, -1, NULL")));
    run(payment.arg(40).arg(QStringLiteral("99999.99"), QStringLiteral("TRUE, 3, '2024-01-06 10:00:00'")));
    const QString deduction = QStringLiteral("INSERT INTO G_AE22_A3 (MINGXIJILUHAO, BINGRENSN, USERSN, KOUFEISHIJIAN, JINE_K2, "
                                             "KOUFEIBEIZHU, KOUFEIFANGSHI, ZUOFEIBIAOZHI, ZUOFEIZHESN, ZUOFEISHIJIAN, "
                                             "GUANLIANDANJUHAO) VALUES (%1, 1005, 3, '2024-01-07 09:00:00', %2, "
                                             "'康复理疗疗程费用一次结清', '欠费回款抵扣', %3, -1)");
    run(deduction.arg(9601).arg(QStringLiteral("1000000.00"), QStringLiteral("FALSE, -1, NULL")));
    run(deduction.arg(9602).arg(QStringLiteral("99999.99"), QStringLiteral("TRUE, 3, '2024-01-07 10:00:00'")));
    clinictest::FitOptions options;
    options.narrowerAmounts.insert(QStringLiteral("tableView_JiaoNa/缴费金额"),
                                   QStringLiteral("a payment is one deposit, at most 99999.99"));
    options.prepare = [](QWidget* w) {
        return Glo_DingWeiHang(w->findChild<QTableView*>(QStringLiteral("tableView_RenYuanKaiHuLieBiao")),
                               QStringLiteral("BINGRENSN"), 1005, true) >= 0;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TGeRenYuFuFeiGuanLi"), [this] { return new TGeRenYuFuFeiGuanLi(&m_login); }, options);
}

QTEST_MAIN(TestYuFuFei)
#include "tst_yufufei.moc"
