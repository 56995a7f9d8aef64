#include "PanelAnswers.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TBingRenXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen_JiaTingDangAn.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace paneltest;
using shelltest::XiaoXi;

// The family-archive panel: families created with numbers that are bound,
// never spliced (hostile texts neither find a wrong family nor change one),
// members added through the patient picker and removed, and a member opened.
class TestJiaTingDangAn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createFamilyWithNumber_data();
    void createFamilyWithNumber();
    void withoutFamilyOnlyHints();
    void membersAddedAndRemoved();
    void doubleClickOpensMember();
    void fitsEveryScreen();

private:
    void openPanel(int patient);
    QList<int> members() const;
    QPushButton* button(const char* name) const { return m_panel->findChild<QPushButton*>(QLatin1String(name)); }
    static void family(int sn, const QString& number, const QList<int>& patients)
    {
        QSqlQuery q(dm()->LianJie());
        q.prepare(QStringLiteral("INSERT INTO G_JT_A1 (JIATINGSN, JIATINGBIANHAO) VALUES (?, ?)"));
        q.addBindValue(sn);
        q.addBindValue(number);
        QVERIFY(q.exec());
        for (int p : patients) {
            QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JT_A2 (JIATINGSN, BINGRENSN) VALUES (%1, %2)").arg(sn).arg(p)));
            QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET JIATINGSN = %1 WHERE AAC001 = %2").arg(sn).arg(p)));
        }
    }
    static QStringList families()
    {
        return clinictest::rowsOf(QStringLiteral("SELECT A.JIATINGSN, A.JIATINGBIANHAO, B.BINGRENSN FROM G_JT_A1 A "
                                                 "LEFT JOIN G_JT_A2 B ON A.JIATINGSN = B.JIATINGSN ORDER BY 1, 3"));
    }

    shelltest::HuanJing* m_env = nullptr;
    QPointer<TMenZhenJiuZhen_JiaTingDangAn> m_panel;
};

void TestJiaTingDangAn::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestJiaTingDangAn::init()
{
    m_env = new shelltest::HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addPatient(6001, QStringLiteral("张三")));
    QVERIFY(clinictest::addPatient(6002, QStringLiteral("王五")));
    QVERIFY(clinictest::addPatient(6003, QStringLiteral("赵六")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET JIATINGSN = -1")));
    // Families whose numbers look like the hostile texts below.
    family(7001, QStringLiteral("O'Brien"), {6002});
    family(7002, QStringLiteral("50%"), {6003});
    family(7003, QStringLiteral("无人"), {});
}

void TestJiaTingDangAn::cleanup()
{
    delete m_panel;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    delete m_env;
}

void TestJiaTingDangAn::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_JiaTingDangAn;
    m_panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
    TBingRenDangAn record;
    record.AAC001 = patient;
    m_panel->JiaZaiBingRenShuJu(record);
    m_panel->show();
}

QList<int> TestJiaTingDangAn::members() const
{
    QList<int> ids;
    auto* model = qobject_cast<QSqlQueryModel*>(
        m_panel->findChild<QTableView*>(QStringLiteral("tableView_JiaTingDangAn_ChengYuanLieBiao"))->model());
    for (int r = 0; model && r < model->rowCount(); ++r)
        ids << model->record(r).value(QStringLiteral("BINGRENSN")).toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TestJiaTingDangAn::createFamilyWithNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: created with the trimmed number
    const QString taken = RivaZedIre::T114_ShuRuDeJiaTingBian;
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("plain") << QStringLiteral("JT-0001") << QString();
    QTest::newRow("quote, not the O'Brien family") << QStringLiteral("O'Brie") << QString();
    QTest::newRow("percent is no wildcard") << QStringLiteral("%") << QString();
    QTest::newRow("underscore is no wildcard") << QStringLiteral("5_%") << QString();
    QTest::newRow("injection") << QStringLiteral("' OR '1'='1") << QString();
    QTest::newRow("statement") << QStringLiteral("1'; DELETE FROM G_JT_A1; --") << QString();
    QTest::newRow("taken, with quote") << QStringLiteral("O'Brien") << taken.arg(QStringLiteral("O'Brien"), QStringLiteral("王五"));
    QTest::newRow("taken, blanks around") << QStringLiteral("  50%  ") << taken.arg(QStringLiteral("  50%  "), QStringLiteral("赵六"));
    // No member: the panel's check passes it, the data module refuses it and says so.
    QTest::newRow("taken by an empty family") << QStringLiteral("无人") << QStringLiteral("这个家庭编号已被其他家庭使用");
    QTest::newRow("longer than the column") << QString(60, QLatin1Char('9')) << QStringLiteral("「家庭编号」最多只能填写50个字");
}

void TestJiaTingDangAn::createFamilyWithNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    openPanel(6001);
    QVERIFY(members().isEmpty());
    const QStringList before = families();

    XiaoXi boxes;
    ShuRuDaAn answer({typed.isNull() ? QStringLiteral("") : typed});
    button("pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn")->click();
    QCOMPARE(answer.prompts, QStringList{RivaZedIre::T113_ShuRuZiDingYiDe});
    if (message.isEmpty()) {
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
        const int sn = clinictest::scalar(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = 6001")).toInt();
        QVERIFY(sn > 0);
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT JIATINGBIANHAO FROM G_JT_A1 WHERE JIATINGSN = %1").arg(sn)).toString(),
                 typed.trimmed());
        QCOMPARE(members(), QList<int>{6001});
        // Every other family as it was.
        QStringList others = families();
        others.removeIf([sn](const QString& row) { return row.startsWith(QString::number(sn) + QLatin1Char('|')); });
        QCOMPARE(others, before);
    } else {
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(clinictest::nth(boxes.texts, 0).contains(message), qPrintable(clinictest::nth(boxes.texts, 0)));
        QCOMPARE(families(), before);
        QVERIFY(members().isEmpty());
    }
}

void TestJiaTingDangAn::withoutFamilyOnlyHints()
{
    openPanel(6001);
    int pickers = 0;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([&](QWidget*, TDengLuHuiHua*, QVariant*) { return ++pickers, 0; });
    XiaoXi boxes;
    button("pushButton_JiaTingDangAn_JiaChengYuan")->click();
    QCOMPARE(shelltest::qiPaoWenBen(), RivaZedIre::T115_DangQianRenYuanHaiMei);
    button("pushButton_JiaTingDangAn_TiChengYuan")->click();
    QCOMPARE(shelltest::qiPaoWenBen(), RivaZedIre::T117_DangQianRenYuanHaiMei);
    QCOMPARE(pickers, 0);
    QVERIFY(boxes.texts.isEmpty());
    // A patient in a family cannot create another.
    delete m_panel;
    openPanel(6002);
    QCOMPARE(members(), QList<int>{6002});
    button("pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn")->click();
    QCOMPARE(shelltest::qiPaoWenBen(), RivaZedIre::T112_DangQianRenYuanYiJia);
}

void TestJiaTingDangAn::membersAddedAndRemoved()
{
    openPanel(6002);
    // The picker stands in: it checks what it is asked and picks 赵六, who leaves family 7002.
    QString title;
    QVariant sealedToo;
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([&](QWidget*, TDengLuHuiHua*, QVariant* values) {
        title = values[0].toString();
        sealedToo = values[1];
        values[0] = 6003;
        return 1;
    });
    button("pushButton_JiaTingDangAn_JiaChengYuan")->click();
    QCOMPARE(title, RivaZedIre::T116_XuanZeZengJiaDeCheng);
    QCOMPARE(sealedToo, QVariant(false));
    QCOMPARE(members(), (QList<int>{6002, 6003}));
    // Family 7002 lost its only member but stays recorded.
    QCOMPARE(families(), (QStringList{QStringLiteral("7001|O'Brien|6002"), QStringLiteral("7001|O'Brien|6003"),
                                      QStringLiteral("7002|50%|NULL"), QStringLiteral("7003|无人|NULL")}));
    // Added again: the same members.
    button("pushButton_JiaTingDangAn_JiaChengYuan")->click();
    QCOMPARE(members(), (QList<int>{6002, 6003}));

    // Removing asks by name; No keeps the member.
    auto* list = m_panel->findChild<QTableView*>(QStringLiteral("tableView_JiaTingDangAn_ChengYuanLieBiao"));
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 6003, true) >= 0);
    {
        XiaoXi no(QMessageBox::No);
        button("pushButton_JiaTingDangAn_TiChengYuan")->click();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T118_QueRenBaGaiChengYuan.arg(QStringLiteral("赵六"))});
        QCOMPARE(members(), (QList<int>{6002, 6003}));
    }
    XiaoXi yes;
    button("pushButton_JiaTingDangAn_TiChengYuan")->click();
    QCOMPARE(members(), QList<int>{6002});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = 6003")).toInt(), -1);
    // The last member leaves: the family goes, the list empties.
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 6002, true) >= 0);
    button("pushButton_JiaTingDangAn_TiChengYuan")->click();
    QVERIFY(members().isEmpty());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_JT_A1 WHERE JIATINGSN = 7001")).toInt(), 0);
}

void TestJiaTingDangAn::doubleClickOpensMember()
{
    family(7004, QString(), {6001});
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JT_A2 SET JIATINGSN = 7004 WHERE BINGRENSN = 6003")));
    openPanel(6001);
    QCOMPARE(members(), (QList<int>{6001, 6003}));
    QSignalSpy opened(m_panel.data(), &TMenZhenJiuZhen_JiaTingDangAn::XinHao_DaKaiZhiDingBingAn);
    auto* list = m_panel->findChild<QTableView*>(QStringLiteral("tableView_JiaTingDangAn_ChengYuanLieBiao"));
    const int row = Glo_DingWeiHang(list, QStringLiteral("BINGRENSN"), 6003, false);
    QVERIFY(row >= 0);
    emit list->doubleClicked(list->model()->index(row, 1));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toInt(), 6003);
    QVERIFY(!m_panel->isVisible());
    // "关闭" hides; nothing is emitted.
    m_panel->show();
    button("pushButton_JiaTingDangAn_GuanBi")->click();
    QVERIFY(!m_panel->isVisible());
    QCOMPARE(opened.size(), 1);
}

void TestJiaTingDangAn::fitsEveryScreen()
{
    CLINIC_FIT_CHECK("TMenZhenJiuZhen_JiaTingDangAn", [] {
        auto* panel = new TMenZhenJiuZhen_JiaTingDangAn;
        panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
        TBingRenDangAn record;
        record.AAC001 = 6002;
        panel->JiaZaiBingRenShuJu(record);
        return panel;
    });
}

QTEST_MAIN(TestJiaTingDangAn)
#include "tst_jiatingdangan.moc"
