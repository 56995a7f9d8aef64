#include "shell/ShellTest.h"
#include "support/FitCheck.h"

#include "Glo_ZhuanHuan.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAnFengCunGuanLi.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"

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

// Patient archive sealing: the list of sealed archives with its search,
// sealing a picked patient and unsealing a listed one.
class TestFengCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listFillsAfterOpening();
    void searchBindsItsText_data();
    void searchBindsItsText();
    void sealPickedPatient();
    void sealThroughThePicker_data();
    void sealThroughThePicker();
    void unsealListedPatient();
    void fitsEveryScreen();

private:
    static void run(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    static void addPatient(int id, const QString& name, const QString& code, const QString& idCard, bool sealed)
    {
        QSqlQuery q(dm()->LianJie());
        q.prepare(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, JSM, ISLOCKED, "
                                 "LOCKUSERSN, CREATEUSERSN, CREATEDATE) VALUES (:ID, :CARD, :NAME, '男', "
                                 "'1980-05-01', '和平路1号', :CODE, :SEALED, :LOCKER, 1, '2020-01-02 10:00:00')"));
        q.bindValue(QStringLiteral(":ID"), id);
        q.bindValue(QStringLiteral(":CARD"), idCard);
        q.bindValue(QStringLiteral(":NAME"), name);
        q.bindValue(QStringLiteral(":CODE"), code);
        q.bindValue(QStringLiteral(":SEALED"), sealed);
        q.bindValue(QStringLiteral(":LOCKER"), sealed ? 1 : -1);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    TBingRenDangAnFengCunGuanLi* openWindow();
    template <class T>
    T* find(const char* name)
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void search(const QString& text)
    {
        auto* box = find<QLineEdit>("lineEdit_ZhiNengJianSuo");
        box->setText(text);
        emit box->textEdited(box->text());
    }
    QList<int> listed();
    static QStringList archives()
    {
        return clinictest::rowsOf(QStringLiteral("SELECT AAC001, AAC003, ISLOCKED, LOCKUSERSN FROM G_JCXXB ORDER BY 1"));
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    TBingRenDangAnFengCunGuanLi* m_window = nullptr;
};

void TestFengCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TBingRenXuanZe::AnZhuangXuanZeQi();
    m_login.USERSN = 1;
}

void TestFengCun::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    addPatient(2001, QStringLiteral("张三"), QStringLiteral("ZS"), QStringLiteral("110101198005010011"), true);
    addPatient(2002, QStringLiteral("O'Brien"), QStringLiteral("OBRIEN"), QString(), true);
    addPatient(2003, QStringLiteral("百分之50%"), QStringLiteral("BFZ50%"), QString(), true);
    addPatient(2004, QStringLiteral("下划_线"), QStringLiteral("XH_X"), QString(), true);
    addPatient(2005, QStringLiteral("反\\斜"), QStringLiteral("FX"), QString(), true);
    addPatient(2006, QStringLiteral("王五"), QStringLiteral("WW"), QStringLiteral("110101199001010022"), false);
}

void TestFengCun::cleanup()
{
    delete m_window;
    m_window = nullptr;
    m_env.reset();
}

TBingRenDangAnFengCunGuanLi* TestFengCun::openWindow()
{
    m_window = new TBingRenDangAnFengCunGuanLi(&m_login);
    m_window->show();
    return m_window;
}

QList<int> TestFengCun::listed()
{
    QList<int> ids;
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_FengCunLieBiao")->model());
    if (!model)
        return ids;
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->record(row).value(QStringLiteral("AAC001")).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TestFengCun::listFillsAfterOpening()
{
    openWindow();
    QVERIFY(find<QPushButton>("pushButton_FengCun")->isVisible());
    QTRY_COMPARE(listed(), QList<int>({2001, 2002, 2003, 2004, 2005}));
    auto* list = find<QTableView>("tableView_FengCunLieBiao");
    QVERIFY(!list->currentIndex().isValid());
    QCOMPARE(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("封存者"));
    QVERIFY(list->isColumnHidden(8) && list->isColumnHidden(13));
    QCOMPARE(list->model()->data(list->model()->index(0, 5)).toString(), QStringLiteral("管理员"));
}

void TestFengCun::searchBindsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    const QList<int> all{2001, 2002, 2003, 2004, 2005};
    QTest::newRow("blank") << QStringLiteral("   ") << all;
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only SQL words") << QStringLiteral(" select DROP ") << QList<int>();
    QTest::newRow("doubled SQL word") << QStringLiteral("SELECTSELECT") << QList<int>();
    QTest::newRow("name") << QStringLiteral("张") << QList<int>{2001};
    QTest::newRow("part of the identity number") << QStringLiteral("19800501") << QList<int>{2001};
    QTest::newRow("lower-case pinyin") << QStringLiteral("zs") << QList<int>{2001};
    QTest::newRow("quote") << QStringLiteral("O'B") << QList<int>{2002};
    QTest::newRow("percent") << QStringLiteral("%") << QList<int>{2003};
    QTest::newRow("underscore") << QStringLiteral("_") << QList<int>{2004};
    QTest::newRow("backslash") << QStringLiteral("\\") << QList<int>{2005};
    QTest::newRow("always true") << QStringLiteral("' OR '1'='1") << QList<int>();
    QTest::newRow("statement") << QStringLiteral("x'); DELETE FROM G_JCXXB; --") << QList<int>();
    QTest::newRow("very long") << QString(5000, QChar(0x5F20)) << QList<int>();
    QTest::newRow("unsealed archive") << QStringLiteral("王五") << QList<int>();
}

void TestFengCun::searchBindsItsText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    const QStringList before = archives();
    openWindow();
    QTRY_VERIFY(!listed().isEmpty());
    search(text);
    QCOMPARE(listed(), found);
    QVERIFY(!find<QTableView>("tableView_FengCunLieBiao")->currentIndex().isValid());
    QCOMPARE(archives(), before);
}

void TestFengCun::sealPickedPatient()
{
    openWindow();
    QTRY_VERIFY(!listed().isEmpty());
    const QVariantList wangWu{2006, QStringLiteral("王五"), QDateTime(QDate(1990, 1, 1), QTime()), QStringLiteral("男"),
                              QStringLiteral("和平路1号")};
    const QString question = QStringLiteral("确认要封存该人员档案吗?\n\n姓名:王五\n年龄:%1\n地址:和平路1号")
                                 .arg(Glo_NianLingWenBen(QDate(1990, 1, 1)));
    {
        XiaoXi messages(QMessageBox::No);
        m_window->FengCunXuanDingBingRen(wangWu);
        QCOMPARE(messages.texts, QStringList{question});
    }
    QCOMPARE(listed().size(), 5);

    // Sealed with the operator, reported, and the row selected in the list.
    {
        XiaoXi messages;
        m_window->FengCunXuanDingBingRen(wangWu);
        QCOMPARE(messages.texts, QStringList({question, QStringLiteral("操作成功!")}));
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ISLOCKED, LOCKUSERSN FROM G_JCXXB WHERE AAC001 = 2006")),
             QStringList{"true|1"});
    auto* list = find<QTableView>("tableView_FengCunLieBiao");
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("AAC001")).toInt(), 2006);
    QCOMPARE(m_window->focusWidget(), list);

    // Sealed already (at another desk): the reason is given; a search in
    // force stays and hides the row, so nothing is selected.
    search(QStringLiteral("张三"));
    XiaoXi messages;
    m_window->FengCunXuanDingBingRen(wangWu);
    QCOMPARE(messages.texts.value(1), QStringLiteral("封存病人档案失败!\n该病人档案已经封存"));
    QCOMPARE(listed(), QList<int>{2001});
    QVERIFY(!list->currentIndex().isValid());
}

void TestFengCun::sealThroughThePicker_data()
{
    QTest::addColumn<bool>("confirmPick");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sealed");
    QTest::newRow("picker cancelled") << false << int(QMessageBox::Yes) << false;
    QTest::newRow("question answered No") << true << int(QMessageBox::No) << false;
    QTest::newRow("sealed") << true << int(QMessageBox::Yes) << true;
}

void TestFengCun::sealThroughThePicker()
{
    QFETCH(bool, confirmPick);
    QFETCH(int, answer);
    QFETCH(bool, sealed);
    addPatient(2007, QStringLiteral("赵六"), QStringLiteral("ZL"), QString(), false);
    openWindow();
    QTRY_VERIFY(!listed().isEmpty());
    const QStringList before = archives();

    QString title;
    QList<int> offered;
    JianShi<TBingRenXuanZe> picker([&](TBingRenXuanZe* d) {
        title = d->windowTitle();
        QAbstractItemModel* model = d->findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"))->model();
        for (int row = 0; row < model->rowCount(); ++row)
            offered << model->index(row, 1).data().toInt();
        if (!confirmPick) {
            d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
            return;
        }
        auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        box->setText(QStringLiteral("王五"));
        emit box->textEdited(box->text());
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    XiaoXi messages{QMessageBox::StandardButton(answer)};
    find<QPushButton>("pushButton_FengCun")->click();

    QCOMPARE(picker.count(), 1);
    // Only unsealed archives are offered, under the sealing title.
    QCOMPARE(title, QStringLiteral("请先选择一个待封存的病人档案"));
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, QList<int>({2006, 2007}));

    QStringList asked;
    if (confirmPick)
        asked << QStringLiteral("确认要封存该人员档案吗?\n\n姓名:王五\n年龄:%1\n地址:和平路1号")
                     .arg(Glo_NianLingWenBen(QDate(1980, 5, 1)));
    if (sealed)
        asked << QStringLiteral("操作成功!");
    QCOMPARE(messages.texts, asked);

    auto* list = find<QTableView>("tableView_FengCunLieBiao");
    if (!sealed) {
        QCOMPARE(archives(), before);
        QCOMPARE(listed(), QList<int>({2001, 2002, 2003, 2004, 2005}));
        QVERIFY(!list->currentIndex().isValid());
        return;
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ISLOCKED, LOCKUSERSN FROM G_JCXXB WHERE AAC001 = 2006")),
             QStringList{"true|1"});
    QCOMPARE(listed(), QList<int>({2001, 2002, 2003, 2004, 2005, 2006}));
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("AAC001")).toInt(), 2006);
    QCOMPARE(m_window->focusWidget(), list);
}

void TestFengCun::unsealListedPatient()
{
    openWindow();
    QTRY_VERIFY(!listed().isEmpty());
    auto* list = find<QTableView>("tableView_FengCunLieBiao");
    {
        XiaoXi messages;
        find<QPushButton>("pushButton_JieChuFengCun")->click();
        QVERIFY(messages.texts.isEmpty());
    }
    search(QStringLiteral("O"));
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("AAC001"), 2002, true) >= 0);
    {
        XiaoXi messages;
        find<QPushButton>("pushButton_JieChuFengCun")->click();
        QCOMPARE(messages.texts,
                 QStringList({QStringLiteral("确认要解除封存该人员档案吗?\n\n姓名:O'Brien\n年龄:%1\n地址:和平路1号")
                                  .arg(Glo_NianLingWenBen(QDate(1980, 5, 1))),
                              QStringLiteral("操作成功!")}));
    }
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ISLOCKED, LOCKUSERSN FROM G_JCXXB WHERE AAC001 = 2002")),
             QStringList{"false|-1"});
    QVERIFY(listed().isEmpty());

    // Unsealed meanwhile at another desk: the reason is given and the list shows the database.
    search(QString());
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("AAC001"), 2001, true) >= 0);
    QVERIFY(dm()->FengCunBingRenDangAn(2001, false, m_login));
    XiaoXi messages;
    find<QPushButton>("pushButton_JieChuFengCun")->click();
    QCOMPARE(messages.texts.value(1), QStringLiteral("解除封存失败!\n该病人档案没有封存"));
    QCOMPARE(listed(), QList<int>({2003, 2004, 2005}));
}

void TestFengCun::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TBingRenDangAnFengCunGuanLi"),
                     [this] { return new TBingRenDangAnFengCunGuanLi(&m_login); });
}

QTEST_MAIN(TestFengCun)
#include "tst_fengcun.moc"
