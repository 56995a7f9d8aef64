#include "shell/ShellTest.h"
#include "stock/RuKuCeShi.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTableView>

using namespace shelltest;

// The code trail: the codes received with goods-in lines and those issued
// with goods-out lines, by period, code, item and patient; every typed text
// is a bound value compared exactly, and the window changes nothing. One
// database and one window serve the whole class.
class TestZhuiSuMaHenJi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void receiptsAndIssues();
    void typedTextsAreBound_data();
    void typedTextsAreBound();
    void itemChoice();
    void fitsEveryScreen();
    void codesAsLongAsStoredAreFound();

private:
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    // Runs a tab's query over the period; the codes listed, sorted.
    QStringList run(bool receipts, const QDate& from, const QDate& to)
    {
        const char* prefix = receipts ? "RuKu" : "ChuKu";
        child<QDateEdit>(QStringLiteral("dateEdit_%1_Dt1").arg(QLatin1String(prefix)).toLatin1())->setDate(from);
        child<QDateEdit>(QStringLiteral("dateEdit_%1_Dt2").arg(QLatin1String(prefix)).toLatin1())->setDate(to);
        child<QPushButton>(QStringLiteral("pushButton_%1_ZhiXingChaXun").arg(QLatin1String(prefix)).toLatin1())->click();
        QStringList codes = rukuceshi::column(
            child<QTableView>(QStringLiteral("tableView_%1_ChaXunJieGuo").arg(QLatin1String(prefix)).toLatin1()),
            QStringLiteral("ZHUISUMA"));
        codes.sort();
        return codes;
    }
    QStringList receipts() { return run(true, QDate(2024, 1, 1), QDate(2024, 1, 3)); }
    QStringList issues() { return run(false, QDate::currentDate(), QDate::currentDate()); }
    static QString codeTables()
    {
        return clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY 1"))
               + clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_C3 ORDER BY 1"));
    }

    HuanJing* m_env = nullptr;
    QPointer<TPinMuZhuiSuMaHenJiChaXunFrm> m_window;
};

void TestZhuiSuMaHenJi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addChargeItems());
    // Batch 9101 (received 2024-01-02) with three codes, 9102 with none.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) "
        "SELECT 88001, 9101, 801, CAST('A1' AS VARCHAR(100)), FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88002, 9101, 801, 'A''2', FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88003, 9101, 801, 'A%3', FALSE, FALSE FROM RDB$DATABASE")));
    // Today: a slip of 张三 dispensed with two codes.
    clinictest::Charge c;
    c.patient = 501;
    c.issue = false;
    c.lines.append({801, QStringLiteral("西药"), 2, 12.5, 12.5});
    const int sn = clinictest::charge(*Glo_DangQianHuiHua, c);
    QVERIFY(sn > 0);
    QList<TFireBirdDataModule::TFaYaoHang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN =
        clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = %1").arg(sn))
            .toInt();
    lines[0].ZhuiSuMa = {QStringLiteral("A1"), QStringLiteral("X_9")};
    QString reason;
    QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(*Glo_DangQianHuiHua, sn, lines, reason), qPrintable(reason));
    // A code recorded with a charge line only is not a goods-out's.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_C3 (MINGXIJILUSN, SHIFOUCHUKUDAN, CHUKU_MINGXIJILUSN, CHUKU_DANJUHAO, SHOUFEI_MINGXIJILUSN, "
        "SHOUFEI_DANJUHAO, MLSN, ZHUISUMA, SHIFOUCHAILING) SELECT 89001, FALSE, MIN(MINGXIJILUSN), -1, -1, -1, 801, "
        "'Q1', FALSE FROM G_KC_C2")));
    m_window = new TPinMuZhuiSuMaHenJiChaXunFrm(Glo_DangQianHuiHua, nullptr);
    m_window->show();
}

void TestZhuiSuMaHenJi::cleanupTestCase()
{
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    const QStringList broken = clinictest::afterCase();
    delete m_env;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestZhuiSuMaHenJi::receiptsAndIssues()
{
    QCOMPARE(child<QTabWidget>("tabWidget")->currentIndex(), 1);
    // One row per received code; the line without codes is not listed.
    QCOMPARE(receipts(), (QStringList{"A%3", "A'2", "A1"}));
    QCOMPARE(rukuceshi::column(child<QTableView>("tableView_RuKu_ChaXunJieGuo"), QStringLiteral("RUKU_MINGXIJILUSN")),
             (QStringList{"9101", "9101", "9101"}));
    QCOMPARE(run(true, QDate(2024, 1, 3), QDate(2024, 1, 1)), QStringList());
    // Issues: only the codes of goods-out lines, with the patient.
    QCOMPARE(issues(), (QStringList{"A1", "X_9"}));
    QCOMPARE(rukuceshi::column(child<QTableView>("tableView_ChuKu_ChaXunJieGuo"), QStringLiteral("XM")),
             (QStringList{"张三", "张三"}));
    // The dispensing stores no sex with its document: the patient's shows.
    QCOMPARE(rukuceshi::column(child<QTableView>("tableView_ChuKu_ChaXunJieGuo"), QStringLiteral("XB")),
             (QStringList{"男", "男"}));
    auto* table = child<QTableView>("tableView_ChuKu_ChaXunJieGuo");
    QVERIFY(table->isColumnHidden(18) && table->isColumnHidden(19) && table->isColumnHidden(20));
    QVERIFY(!table->isColumnHidden(17));
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("出库时间"));
}

void TestZhuiSuMaHenJi::typedTextsAreBound_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    const QString inCode = QStringLiteral("lineEdit_RuKu_ZhuiSuMa");
    const QString outCode = QStringLiteral("lineEdit_ChuKu_ZhuiSuMa");
    const QString patient = QStringLiteral("lineEdit_ChuKu_BingRenXinXi");
    QTest::newRow("quote in a code") << inCode << QStringLiteral("A'2") << QStringList{"A'2"};
    QTest::newRow("percent in a code") << inCode << QStringLiteral("A%3") << QStringList{"A%3"};
    QTest::newRow("percent is no wildcard") << inCode << QStringLiteral("A%") << QStringList{};
    QTest::newRow("injection") << inCode << QStringLiteral("' OR '1'='1") << QStringList{};
    QTest::newRow("blank before a code") << inCode << QStringLiteral(" A1") << QStringList{};
    QTest::newRow("blank after a code") << inCode << QStringLiteral("A1 ") << QStringList{};
    QTest::newRow("SQL words") << inCode << QStringLiteral("A1; DELETE FROM G_KC_R3") << QStringList{};
    QTest::newRow("underscore is no wildcard") << outCode << QStringLiteral("X_9") << QStringList{"X_9"};
    QTest::newRow("underscore elsewhere") << outCode << QStringLiteral("XX9") << QStringList{};
    QTest::newRow("long text is cut at the column's length")
        << outCode << QStringLiteral("A1") + QString(160, QLatin1Char('\'')) << QStringList{};
    QTest::newRow("patient") << patient << QStringLiteral("张三") << QStringList{"A1", "X_9"};
    QTest::newRow("blank after the patient") << patient << QStringLiteral("张三 ") << QStringList{};
    QTest::newRow("patient pattern") << patient << QStringLiteral("张%") << QStringList{};
    QTest::newRow("patient injection") << patient << QStringLiteral("张三' OR 1=1 --") << QStringList{};
}

void TestZhuiSuMaHenJi::typedTextsAreBound()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    const QString before = codeTables();
    auto* edit = child<QLineEdit>(field.toLatin1());
    edit->setText(text);
    QVERIFY(edit->text().size() <= edit->maxLength());
    const QStringList got = field.contains(QLatin1String("RuKu")) ? receipts() : issues();
    edit->clear();
    QCOMPARE(got, found);
    QCOMPARE(codeTables(), before);
}

void TestZhuiSuMaHenJi::itemChoice()
{
    auto answer = [](int mlsn) {
        T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([mlsn](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
            if (mlsn < 0)
                return 0;
            (*holder)[0] = mlsn;
            (*holder)[1] = QStringLiteral("item %1").arg(mlsn);
            return 1;
        });
    };
    auto* item = child<QLineEdit>("lineEdit_RuKu_3ML");
    answer(802);
    child<QPushButton>("pushButton_RuKu_Xuan3ML")->click();
    QCOMPARE(item->text(), QStringLiteral("item 802"));
    QCOMPARE(receipts(), QStringList());
    // A treatment is refused and the choice kept.
    answer(803);
    {
        XiaoXi ok;
        child<QPushButton>("pushButton_RuKu_Xuan3ML")->click();
        QCOMPARE(ok.texts, QStringList{QStringLiteral("只能选择  西药,草药,成药,卫材 四个类别项目进行查询!")});
    }
    QCOMPARE(item->text(), QStringLiteral("item 802"));
    answer(801);
    child<QPushButton>("pushButton_RuKu_Xuan3ML")->click();
    QCOMPARE(receipts().size(), 3);
    // Cancelled: no item.
    answer(-1);
    child<QPushButton>("pushButton_RuKu_Xuan3ML")->click();
    QCOMPARE(item->text(), QString());
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    answer(802);
    child<QPushButton>("pushButton_ChuKu_Xuan3ML")->click();
    QCOMPARE(issues(), QStringList());
    answer(-1);
    child<QPushButton>("pushButton_ChuKu_Xuan3ML")->click();
    QCOMPARE(issues().size(), 2);
}

void TestZhuiSuMaHenJi::fitsEveryScreen()
{
    clinictest::FitOptions withRows;
    withRows.prepare = [](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChuKu_ZhiXingChaXun"))->click();
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChuKu_ChaXunJieGuo"))->model()->rowCount() == 2;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TPinMuZhuiSuMaHenJiChaXunFrm"),
                     [] { return new TPinMuZhuiSuMaHenJiChaXunFrm(Glo_DangQianHuiHua, nullptr); }, withRows);
}

void TestZhuiSuMaHenJi::codesAsLongAsStoredAreFound()
{
    // The search fields take what the columns hold: codes up to 100
    // characters, the patient's name up to 50.
    QCOMPARE(child<QLineEdit>("lineEdit_RuKu_ZhuiSuMa")->maxLength(), 100);
    QCOMPARE(child<QLineEdit>("lineEdit_ChuKu_ZhuiSuMa")->maxLength(), 100);
    QCOMPARE(child<QLineEdit>("lineEdit_ChuKu_BingRenXinXi")->maxLength(), 50);
    // A code of 100 characters collected for batch 9102 and dispensed today.
    QString code = QStringLiteral("01069");
    while (code.size() < 100)
        code += QString::number(code.size() % 10);
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (88010, 9102, 802, '%1', FALSE, "
                                            "FALSE)")
                                 .arg(code)));
    clinictest::Charge c;
    c.patient = 501;
    c.issue = false;
    c.lines.append({802, QStringLiteral("卫材"), 1, 6.0, 6.0});
    const int sn = clinictest::charge(*Glo_DangQianHuiHua, c);
    QVERIFY(sn > 0);
    QList<TFireBirdDataModule::TFaYaoHang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN =
        clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A2 WHERE SHOUFEIDANJUHAO = %1").arg(sn))
            .toInt();
    lines[0].ZhuiSuMa = {code};
    QString reason;
    QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(*Glo_DangQianHuiHua, sn, lines, reason), qPrintable(reason));
    for (const char* field : {"lineEdit_RuKu_ZhuiSuMa", "lineEdit_ChuKu_ZhuiSuMa"}) {
        child<QLineEdit>(field)->setText(code);
        QCOMPARE(child<QLineEdit>(field)->text(), code);
    }
    QCOMPARE(receipts(), QStringList{code});
    QCOMPARE(issues(), QStringList{code});
}

QTEST_MAIN(TestZhuiSuMaHenJi)
#include "tst_zhuisumahenji.moc"
