#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "THuiYuanXinXiGuanHu.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include <memory>

using shelltest::JianShi;
using shelltest::XiaoXi;

// The members window: the list with its search, stopping and opening a
// membership with its points, changing the member type.
class TestHuiYuan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchBindsItsText_data();
    void searchBindsItsText();
    void stopAndOpenCarryThePoints();
    void changeTypeByItsNumber();
    void failuresAreReported();
    void changedAtAnotherDeskIsNotOverwritten();
    void fitsEveryScreen();

private:
    static void run(const QString& sql, const QVariantMap& values = {})
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
        for (auto it = values.begin(); it != values.end(); ++it)
            q.bindValue(it.key(), it.value());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    static void addMember(int id, const QString& name, const QString& code, const QVariantMap& cards, bool sealed,
                          bool active, const QString& type, int points, int carried)
    {
        run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, JSM, CARD_SBK, CARD_HYK, ISLOCKED, "
                           "LOCKUSERSN) VALUES (:ID, :CARD, :NAME, '女', NULL, :CODE, :SBK, :HYK, :SEALED, -1)"),
            {{QStringLiteral(":ID"), id},
             {QStringLiteral(":CARD"), cards.value(QStringLiteral("id"), QString())},
             {QStringLiteral(":NAME"), name},
             {QStringLiteral(":CODE"), code},
             {QStringLiteral(":SBK"), cards.value(QStringLiteral("sbk"), QString())},
             {QStringLiteral(":HYK"), cards.value(QStringLiteral("hyk"), QString())},
             {QStringLiteral(":SEALED"), sealed}});
        run(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                           "DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN, BEIZHUXINXI, DENGJISHIJIAN, DENGJIRENSN) "
                           "VALUES (:ID, :ACTIVE, :TYPE, :POINTS, '2024-01-01 08:00:00', :CARRIED, '老会员', "
                           "'2024-01-01 08:00:00', 1)"),
            {{QStringLiteral(":ID"), id},
             {QStringLiteral(":ACTIVE"), active},
             {QStringLiteral(":TYPE"), type},
             {QStringLiteral(":POINTS"), points},
             {QStringLiteral(":CARRIED"), carried}});
    }
    THuiYuanXinXiGuanHu* openWindow();
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    void select(int id)
    {
        QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_HuiYuanLieBiao"), QStringLiteral("AAC001"), id, true) >= 0);
    }
    // Patient numbers in list order.
    QList<int> listed();
    static QString membership(int id)
    {
        return clinictest::rowsOf(QStringLiteral("SELECT HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                                                 "SHANGCILEIJIJIFEN, BEIZHUXINXI FROM G_JCXXB_A3 WHERE AAC001 = %1")
                                      .arg(id))
            .value(0);
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    THuiYuanXinXiGuanHu* m_window = nullptr;
};

void TestHuiYuan::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestHuiYuan::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    addMember(3001, QStringLiteral("张三"), QStringLiteral("ZS"), {{QStringLiteral("id"), QStringLiteral("110101198005010011")}},
              false, true, QStringLiteral("1"), 30, 100);
    addMember(3002, QStringLiteral("李四"), QStringLiteral("LS"), {}, false, false, QStringLiteral("2"), 0, 5);
    addMember(3003, QStringLiteral("王五"), QStringLiteral("WW"), {}, true, true, QStringLiteral("1"), 0, 0);
    addMember(3004, QStringLiteral("赵六"), QStringLiteral("ZL"),
              {{QStringLiteral("sbk"), QStringLiteral("SB%9")}, {QStringLiteral("hyk"), QStringLiteral("HY'01")}}, false,
              true, QStringLiteral("3"), 7, 0);
}

void TestHuiYuan::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_env.reset();
}

THuiYuanXinXiGuanHu* TestHuiYuan::openWindow()
{
    m_window = new THuiYuanXinXiGuanHu(&m_login);
    m_window->show();
    return m_window;
}

QList<int> TestHuiYuan::listed()
{
    QList<int> ids;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_HuiYuanLieBiao")->model());
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->record(row).value(QStringLiteral("AAC001")).toInt();
    return ids;
}

void TestHuiYuan::searchBindsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    // Active first, then by patient number; the sealed patient's membership never.
    const QList<int> all{3001, 3004, 3002};
    QTest::newRow("none") << QString() << all;
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only SQL words") << QStringLiteral("Update  insert") << QList<int>();
    QTest::newRow("doubled SQL word") << QStringLiteral("SELECTSELECT") << QList<int>();
    QTest::newRow("name") << QStringLiteral("李") << QList<int>{3002};
    QTest::newRow("lower-case pinyin") << QStringLiteral("zl") << QList<int>{3004};
    QTest::newRow("identity number") << QStringLiteral("0501") << QList<int>{3001};
    QTest::newRow("member card with a quote") << QStringLiteral("HY'0") << QList<int>{3004};
    QTest::newRow("percent") << QStringLiteral("%") << QList<int>{3004};
    QTest::newRow("underscore") << QStringLiteral("_") << QList<int>();
    QTest::newRow("always true") << QStringLiteral("' OR ''='") << QList<int>();
    QTest::newRow("very long") << QString(3000, QLatin1Char('Z')) << QList<int>();
    QTest::newRow("sealed patient") << QStringLiteral("王五") << QList<int>();
}

void TestHuiYuan::searchBindsItsText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A3")});
    openWindow();
    QCOMPARE(listed(), QList<int>({3001, 3004, 3002}));
    auto* box = find<QLineEdit>("lineEdit_ZhiNengJianSuo");
    box->setText(text);
    emit box->textEdited(box->text());
    QCOMPARE(listed(), found);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A3")}), before);
}

void TestHuiYuan::stopAndOpenCarryThePoints()
{
    openWindow();
    auto* list = find<QTableView>("tableView_HuiYuanLieBiao");
    // Nothing selected: nothing happens.
    {
        XiaoXi messages;
        click("pushButton_TingZhi");
        click("pushButton_KaiQi");
        QVERIFY(messages.texts.isEmpty());
    }
    select(3001);
    {
        XiaoXi messages(QMessageBox::No);
        click("pushButton_TingZhi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("确认停止该会员信息吗?停止后，本次积分将被清空,滚存到上次积分。\n\n名称: 张三")});
    }
    QCOMPARE(membership(3001), QStringLiteral("true|1|30|100|老会员"));
    {
        XiaoXi messages;
        click("pushButton_TingZhi");
        QCOMPARE(messages.texts.value(1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(membership(3001), QStringLiteral("false|1|0|130|老会员"));
    // Below the active ones now, still selected.
    QCOMPARE(listed(), QList<int>({3004, 3001, 3002}));
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("AAC001")).toInt(), 3001);
    QCOMPARE(m_window->focusWidget(), list);
    {
        XiaoXi messages;
        click("pushButton_TingZhi");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("该会员信息已停止")});
    }

    const QDateTime before = dm()->HuoQuFuWuQiShiJian();
    {
        XiaoXi messages;
        click("pushButton_KaiQi");
        QCOMPARE(messages.texts,
                 QStringList({QStringLiteral("确认启用该会员信息吗?开启后，本次积分将从现在开始重新积累,原来积分滚存到上次积分。\n\n"
                                             "名称: 张三"),
                              QStringLiteral("操作成功!")}));
    }
    // The same type, a new period from now, the note emptied.
    QCOMPARE(membership(3001), QStringLiteral("true|1|0|130|"));
    const QDateTime start =
        clinictest::scalar(QStringLiteral("SELECT DANGQIANJIFENKAISHISHIJIAN FROM G_JCXXB_A3 WHERE AAC001 = 3001"))
            .toDateTime();
    QVERIFY2(start >= before.addSecs(-1) && start <= dm()->HuoQuFuWuQiShiJian(), qPrintable(start.toString()));
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("AAC001")).toInt(), 3001);
    XiaoXi messages;
    click("pushButton_KaiQi");
    QCOMPARE(messages.texts, QStringList{QStringLiteral("该会员信息已开启")});
}

void TestHuiYuan::changeTypeByItsNumber()
{
    // A type out of use is not offered.
    run(QStringLiteral("UPDATE G_JCXXB_A3C1 SET SHIYONGBIAOZHI = FALSE WHERE HUIYUANLEIXINGHAO = '2'"));
    openWindow();
    select(3002);
    QStringList offered;
    QString prompt;
    {
        JianShi<QInputDialog> cancel([&](QInputDialog* d) {
            offered = d->comboBoxItems();
            prompt = d->labelText();
            d->reject();
        });
        click("pushButton_XiuGai");
        QCOMPARE(cancel.count(), 1);
    }
    QCOMPARE(offered, QStringList({QStringLiteral("普通会员"), QStringLiteral("金卡会员")}));
    QCOMPARE(prompt, QStringLiteral("设置< 李四 >的会员类型"));
    QCOMPARE(membership(3002), QStringLiteral("false|2|0|5|老会员"));

    JianShi<QInputDialog> choose([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("金卡会员"));
        d->accept();
    });
    XiaoXi messages;
    click("pushButton_XiuGai");
    QCOMPARE(messages.texts, QStringList{QStringLiteral("操作成功!")});
    // Stopped it stays; only the type changed.
    QCOMPARE(membership(3002), QStringLiteral("false|3|0|5|老会员"));
    QCOMPARE(Glo_DangQianJiLu(find<QTableView>("tableView_HuiYuanLieBiao")).value(QStringLiteral("HUIYUANLEIXINGMINGCHENG")).toString(),
             QStringLiteral("金卡会员"));
}

void TestHuiYuan::failuresAreReported()
{
    openWindow();
    // Stopped at another desk after the list was read: the reason is given,
    // the reloaded list shows the stopped membership.
    select(3004);
    QVERIFY(dm()->TingZhiHuiYuan(&m_login, 3004));
    {
        XiaoXi messages;
        click("pushButton_TingZhi");
        QCOMPARE(messages.texts.value(1), QStringLiteral("停止会员失败!\n该病人不是会员,无需停止"));
    }
    QCOMPARE(membership(3004), QStringLiteral("false|3|0|7|老会员"));
    QCOMPARE(listed(), QList<int>({3001, 3002, 3004}));

    // The chosen type deleted while the choice was open: refused with the reason.
    select(3002);
    JianShi<QInputDialog> choose([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("金卡会员"));
        run(QStringLiteral("DELETE FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '3'"));
        d->accept();
    });
    XiaoXi messages;
    click("pushButton_XiuGai");
    QCOMPARE(choose.count(), 1);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("修改会员类型失败!\n会员类型不存在: 3")});
    QCOMPARE(membership(3002), QStringLiteral("false|2|0|5|老会员"));
}

void TestHuiYuan::changedAtAnotherDeskIsNotOverwritten()
{
    openWindow();
    clinictest::Desk other(dm()->LianJie().databaseName());
    QVERIFY(other.isConnected());
    // After the list was read, another workstation gives a membership type 3.
    auto typeThreeElsewhere = [&](int id) {
        bool changed = false;
        other.run([&](TFireBirdDataModule* module) {
            changed = module->XiuGaiHuiYuanXinXi(&m_login, id, QStringLiteral("3"), QVariant());
        });
        return changed;
    };
    const QString changedType = TFireBirdDataModule::BingFaChongTuWenBen();

    // Changing the type of the active one as the list shows it: refused.
    QVERIFY(typeThreeElsewhere(3001));
    select(3001);
    {
        JianShi<QInputDialog> choose([](QInputDialog* d) {
            d->setTextValue(QStringLiteral("银卡会员"));
            d->accept();
        });
        XiaoXi messages;
        click("pushButton_XiuGai");
        QCOMPARE(messages.texts, QStringList{QStringLiteral("修改会员类型失败!\n") + changedType});
    }
    QCOMPARE(membership(3001), QStringLiteral("true|3|30|100|老会员"));

    // Restarting the ended one with the type the list showed: refused too.
    QVERIFY(typeThreeElsewhere(3002));
    select(3002);
    {
        XiaoXi messages;
        click("pushButton_KaiQi");
        QCOMPARE(messages.texts.value(1), QStringLiteral("开启会员失败!\n") + changedType);
    }
    QCOMPARE(membership(3002), QStringLiteral("false|3|0|5|老会员"));

    // The reloaded list shows type 3: now the restart goes, with it.
    select(3002);
    {
        XiaoXi messages;
        click("pushButton_KaiQi");
        QCOMPARE(messages.texts.value(1), QStringLiteral("操作成功!"));
    }
    QVERIFY(membership(3002).startsWith(QStringLiteral("true|3|")));
}

void TestHuiYuan::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("THuiYuanXinXiGuanHu"), [this] { return new THuiYuanXinXiGuanHu(&m_login); });
}

QTEST_MAIN(TestHuiYuan)
#include "tst_huiyuan.moc"
