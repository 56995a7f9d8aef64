#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "T3MLGuanLi.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TShuJuDaoChu.h"
#include "TTiaoJiaMingXi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QLineEdit>
#include <QTableView>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace shelltest;

// The catalogue maintenance window: list and search, both editing panels,
// sub-categories, deletion and its menu action.
class Test3MLGuanLi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchBindsWhatIsTyped_data();
    void searchBindsWhatIsTyped();
    void listColumnsAndReloadKeepTheSearch();
    void newTreatmentItem();
    void treatmentSaveKeepsTheDrugFields();
    void itemOpensOnThePanelOfItsCategory_data();
    void itemOpensOnThePanelOfItsCategory();
    void drugItemWithItsBarcode();
    void defaultDoseTakesWholeNumbersOnly_data();
    void defaultDoseTakesWholeNumbersOnly();
    void barcodeRefusalsAndSharedCodes();
    void failedSaveIsReportedAndKeepsThePanel();
    void itemChangedAtAnotherDeskIsNotOverwritten();
    void builtInItemIsNeitherEditedNorDeleted();
    void subCategoriesAddAndRename();
    void subCategoryRefresh();
    void deletion();
    void closingWithUnsavedEditsSaves();
    void menuActionWithItsRight();
    void windowFitsTheScreen();
    void cleanupTestCase();

private:
    T3MLGuanLi* open();
    QList<int> shown() const;
    void choose(int mlsn);
    template <class T>
    T* find(const char* name) const
    {
        T* child = m_window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // Typed as an input method commits it, as Chinese is typed.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(edit, &event);
    }
    // Clicks and answers every message box; the texts shown.
    QStringList clickAnswering(const char* button, QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        XiaoXi messages(answer);
        click(button);
        QCoreApplication::processEvents();
        return messages.texts;
    }
    QStringList row(int mlsn, const QString& columns) const
    {
        return clinictest::rowsOf(QStringLiteral("SELECT %1 FROM G_3MMX WHERE MLSN = %2").arg(columns).arg(mlsn));
    }
    static QStringList catalogue()
    {
        return clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A2"), QStringLiteral("G_3MLB")});
    }
    static qint64 lastItemNumber()
    {
        return clinictest::scalar(QStringLiteral("SELECT GEN_ID(SEQ_G_3MMXSN, 0) FROM RDB$DATABASE")).toLongLong();
    }

    HuanJing* m_env = nullptr;
    // The rows of the search table only read (each checks it): they share one
    // database and fixture, each with a window of its own, until a row fails.
    QByteArray m_sharedFor;
    T3MLGuanLi* m_window = nullptr;
};

void Test3MLGuanLi::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void Test3MLGuanLi::init()
{
    if (m_env && m_sharedFor == QTest::currentTestFunction())
        return;
    delete m_env;
    m_sharedFor.clear();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    using clinictest::exec;
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC, SHIFOUXITONGGUANLI) VALUES (90001, '抗生素', FALSE)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC, SHIFOUXITONGGUANLI) VALUES (90002, '内置类', TRUE)")));
    const char* const items[] = {
        "1001, '西药', 90001, '阿莫西林胶囊', 'AMXLJN', '盒', 5, FALSE, '华北制药', FALSE",
        "1002, '卫材', NULL, '75%酒精', 'JJ', '瓶', 3, FALSE, NULL, FALSE",
        "1003, '服务', NULL, 'O''Neil_护理', 'ONHL', '次', 0, FALSE, '某厂', FALSE",
        "1004, '挂号', NULL, 'SELECT 挂号 DROP', 'GH', '次', 0, FALSE, NULL, FALSE",
        "1005, '诊疗', 90001, '换药', 'HY', '次', 0, FALSE, NULL, FALSE",
        "1006, '西药', NULL, '空值药', 'KZY', '盒', NULL, NULL, NULL, NULL",
        "1007, '西药', NULL, '内置药', 'NZY', '盒', 0, FALSE, NULL, TRUE",
    };
    for (const char* values : items)
        QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, LBSN, MC, JSM, DW, KCSL, ISLOCKED, SCDWDZ,"
                                    " SHIFOUXITONGGUANLI) VALUES (%1)")
                         .arg(QString::fromUtf8(values))));
    // A charge-only item that still carries drug fields.
    QVERIFY(exec(QStringLiteral("UPDATE G_3MMX SET MC_K1 = '别名', DJ_JJ = 5, DJ_SJ = 8, JX = '片剂', PZWH = 'H123',"
                                " YPCFYF1 = '口服', YPCFYF2 = '饭后', YPSLBJ = 7, YPSFCFY = TRUE, YPSFJY = TRUE,"
                                " YPSFJK = TRUE, BAIFANGWEIZHI = 'A1', MRYL = 2, YBLB = '乙类' WHERE MLSN = 1003")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (1001, '6901234567890', 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (1002, 'ab12', 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (1005, 'XY99', 2)")));
}

void Test3MLGuanLi::cleanup()
{
    delete m_window;
    m_window = nullptr;
    if (QByteArray(QTest::currentTestFunction()) == "searchBindsWhatIsTyped" && !QTest::currentTestFailed()) {
        m_sharedFor = QTest::currentTestFunction();
        return;
    }
    cleanupTestCase();
}

void Test3MLGuanLi::cleanupTestCase()
{
    delete m_env;
    m_env = nullptr;
    m_sharedFor.clear();
}

T3MLGuanLi* Test3MLGuanLi::open()
{
    m_window = new T3MLGuanLi(Glo_DangQianHuiHua);
    m_window->show();
    // The sub-category lists are filled on the event loop.
    QCoreApplication::processEvents();
    return m_window;
}

QList<int> Test3MLGuanLi::shown() const
{
    auto* model = find<QTableView>("tableView_3MLLieBiao")->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QList<int> ids;
    for (int r = 0; r < model->rowCount(); ++r)
        ids << model->index(r, 1).data().toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void Test3MLGuanLi::choose(int mlsn)
{
    QVERIFY(Glo_DingWeiHang(find<QTableView>("tableView_3MLLieBiao"), QStringLiteral("MLSN"), mlsn, true) >= 0);
}

void Test3MLGuanLi::searchBindsWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> all{1001, 1002, 1003, 1004, 1005, 1006, 1007};
    const QList<int> none;
    QTest::newRow("empty") << QString() << all;
    QTest::newRow("blanks") << QStringLiteral("   ") << all;
    QTest::newRow("name") << QStringLiteral("阿莫") << QList<int>{1001};
    QTest::newRow("search code in lower case") << QStringLiteral("amxl") << QList<int>{1001};
    QTest::newRow("barcode") << QStringLiteral("6901234567890") << QList<int>{1001};
    QTest::newRow("part of a barcode") << QStringLiteral("690123") << QList<int>{1001};
    QTest::newRow("barcode held in upper case") << QStringLiteral("xy99") << QList<int>{1005};
    QTest::newRow("barcode held in lower case") << QStringLiteral("ab12") << none;
    QTest::newRow("percent") << QStringLiteral("%") << QList<int>{1002};
    QTest::newRow("underscore") << QStringLiteral("_") << QList<int>{1003};
    QTest::newRow("quote") << QStringLiteral("'") << QList<int>{1003};
    QTest::newRow("name with quote and underscore") << QStringLiteral("o'neil_") << QList<int>{1003};
    QTest::newRow("always true") << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("closing bracket") << QStringLiteral("x') OR (1=1") << none;
    QTest::newRow("SQL words are searched for") << QStringLiteral("select") << QList<int>{1004};
    QTest::newRow("statement") << QStringLiteral("'; DROP TABLE G_3MMX; --") << none;
    QTest::newRow("backslash") << QStringLiteral("\\") << none;
    QTest::newRow("longer than any name") << QString(101, QChar(0x963F)) << none;
    QTest::newRow("very long") << QString(5000, QLatin1Char('A')) << none;
    QTest::newRow("empty stock and flags") << QStringLiteral("空值") << QList<int>{1006};
}

void Test3MLGuanLi::searchBindsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    const QStringList before = catalogue();
    open();
    find<QLineEdit>("lineEdit_JianSuo")->setText(typed);
    QCOMPARE(shown(), expected);
    QCOMPARE(catalogue(), before);
    find<QLineEdit>("lineEdit_JianSuo")->clear();
    QCOMPARE(shown().size(), 7);
}

void Test3MLGuanLi::listColumnsAndReloadKeepTheSearch()
{
    open();
    auto* list = find<QTableView>("tableView_3MLLieBiao");
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->columnCount(), 30);
    const QList<QPair<int, QString>> captions{{0, QStringLiteral("下架")}, {1, QStringLiteral("目录ID")},
                                              {12, QStringLiteral("小类别")}, {26, QStringLiteral("条形码")},
                                              {27, QStringLiteral("单次扫码数量")}, {28, QStringLiteral("备注信息")}};
    for (const auto& [column, caption] : captions)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), caption);
    QVERIFY(list->isColumnHidden(3) && list->isColumnHidden(24) && list->isColumnHidden(29));
    QVERIFY(!list->isColumnHidden(10)); // the purchase price, for everyone who may open the window

    // The export button opens the shared export pop-up over this list.
    click("pushButton_DaoChuDianZiBiao");
    TShuJuDaoChu* exporter = dingCengChuangKou<TShuJuDaoChu>();
    if (!exporter)
        exporter = m_window->findChild<TShuJuDaoChu*>();
    QVERIFY(exporter && exporter->isVisible());
    exporter->close();

    // A save reloads with the search in force; the saved item, not matching it, is not selected.
    find<QLineEdit>("lineEdit_JianSuo")->setText(QStringLiteral("换药"));
    QCOMPARE(shown(), QList<int>{1005});
    choose(1005);
    click("pushButton_XiuGai");
    find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->setText(QStringLiteral("换药大"));
    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
    QCOMPARE(shown(), QList<int>{1005});
    QCOMPARE(list->currentIndex().row(), 0);
    find<QLineEdit>("lineEdit_JianSuo")->setText(QStringLiteral("酒精"));
    click("pushButton_ZengJiaZhenLiao");
    find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->setText(QStringLiteral("拔牙"));
    find<QLineEdit>("lineEdit_ZL_DanWei")->setText(QStringLiteral("次"));
    clickAnswering("pushButton_ZL_BaoCun");
    QCOMPARE(shown(), QList<int>{1002});
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
}

void Test3MLGuanLi::newTreatmentItem()
{
    open();
    auto* panel = find<QWidget>("widget_ZhenLiaoXinXi");
    QVERIFY(!panel->isEnabled());
    // The sub-category and insurance class chosen before stay.
    auto* sub = find<QComboBox>("comboBox_ZL_XiaoLeiBie");
    sub->setCurrentIndex(sub->findData(90001));
    find<QComboBox>("comboBox_ZL_YiBaoLeiBie")->setCurrentIndex(2);
    click("pushButton_ZengJiaZhenLiao");
    clinictest::finishAnimations(m_window);
    QVERIFY(panel->isEnabled() && panel->width() > 0);
    QCOMPARE(find<QComboBox>("comboBox_ZL_DaLeiBie")->currentText(), QStringLiteral("诊疗"));

    // Typing the name writes its search code; typing the code afterwards keeps it.
    auto* name = find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng");
    type(name, QStringLiteral("拔牙"));
    QCOMPARE(find<QLineEdit>("lineEdit_ZL_JianSuoMa")->text(), QStringLiteral("BY"));
    type(find<QLineEdit>("lineEdit_ZL_JianSuoMa"), QStringLiteral("x"));

    // Name and unit are required: a hint, nothing asked.
    {
        XiaoXi messages;
        click("pushButton_ZL_BaoCun");
        QCOMPARE(qiPaoWenBen(), QStringLiteral("必须输项目单位才能保存！"));
        QVERIFY(messages.texts.isEmpty());
    }
    find<QLineEdit>("lineEdit_ZL_DanWei")->setText(QStringLiteral(" 次 "));

    // Declined: no number drawn.
    const qint64 number = lastItemNumber();
    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun", QMessageBox::No), QStringList{QStringLiteral("保存项目吗?")});
    QCOMPARE(lastItemNumber(), number);
    QVERIFY(panel->isEnabled());

    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
    const int mlsn = int(lastItemNumber());
    QCOMPARE(qint64(mlsn), number + 1);
    QCOMPARE(row(mlsn, QStringLiteral("MC, LB_3MDLB, LBSN, DW, JSM, DJ_JJ, DJ_SJ, MRYL, KCSL, YBLB, ISLOCKED,"
                                      " MC_K1, JX, YPSFCFY, SHIFOUXITONGGUANLI")),
             QStringList{QStringLiteral("拔牙|诊疗|90001|次|BYX|0|0|1|0|丙类|false|||false|false")});
    clinictest::finishAnimations(m_window);
    QVERIFY(!panel->isEnabled());
    QCOMPARE(panel->width(), 0);
    QCOMPARE(Glo_DangQianJiLu(find<QTableView>("tableView_3MLLieBiao")).value(QStringLiteral("MLSN")).toInt(), mlsn);
    QCOMPARE(name->property("_kwz_dynamicproperty1").toInt(), -1);
}

void Test3MLGuanLi::treatmentSaveKeepsTheDrugFields()
{
    const QString drugFields = QStringLiteral("MC_K1, DJ_JJ, JX, SCDWDZ, PZWH, YPCFYF1, YPCFYF2, YPSLBJ, YPSFCFY, YPSFJY,"
                                              " YPSFJK, BAIFANGWEIZHI");
    const QStringList before = row(1003, drugFields);
    // A desk's search panel, already holding its copy of the catalogue.
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    const auto deskPrice = [&panel] {
        panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("护理")));
        panel.XuanZhongShouHang();
        return Glo_DangQianJiLu(panel.PinMuLieBiao()).value(QStringLiteral("DJ_SJ")).toDouble();
    };
    QCOMPARE(deskPrice(), 8.0);
    open();
    choose(1003);
    click("pushButton_XiuGai");
    QVERIFY(find<QWidget>("widget_ZhenLiaoXinXi")->isEnabled());
    QVERIFY(!find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
    QCOMPARE(find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->text(), QStringLiteral("O'Neil_护理"));
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_ZL_JiaGe")->value(), 8.0);
    QCOMPARE(find<QSpinBox>("spinBox_ZL_MoRenYongLiang")->value(), 2);
    QCOMPARE(find<QComboBox>("comboBox_ZL_YiBaoLeiBie")->currentText(), QStringLiteral("乙类"));
    // Filled by the program, not typed: the search code stays.
    QCOMPARE(find<QLineEdit>("lineEdit_ZL_JianSuoMa")->text(), QStringLiteral("ONHL"));
    find<QDoubleSpinBox>("doubleSpinBox_ZL_JiaGe")->setValue(9.5);
    clickAnswering("pushButton_ZL_BaoCun");
    QCOMPARE(row(1003, QStringLiteral("DJ_SJ, MC")), QStringList{QStringLiteral("9.5|O'Neil_护理")});
    QCOMPARE(row(1003, drugFields), before);
    // The desk sees the new price at once, while its panel stays shown.
    panel.show();
    QCOMPARE(deskPrice(), 9.5);
}

void Test3MLGuanLi::itemOpensOnThePanelOfItsCategory_data()
{
    QTest::addColumn<int>("mlsn");
    QTest::addColumn<bool>("drugPanel");
    QTest::newRow("西药") << 1001 << true;
    QTest::newRow("卫材") << 1002 << true;
    QTest::newRow("服务") << 1003 << false;
    QTest::newRow("挂号") << 1004 << false;
    QTest::newRow("empty flags and stock") << 1006 << true;
}

void Test3MLGuanLi::itemOpensOnThePanelOfItsCategory()
{
    QFETCH(int, mlsn);
    QFETCH(bool, drugPanel);
    open();
    choose(mlsn);
    click("pushButton_XiuGai");
    QCOMPARE(find<QWidget>("widget_YaoCaiXinXi")->isEnabled(), drugPanel);
    QCOMPARE(find<QWidget>("widget_ZhenLiaoXinXi")->isEnabled(), !drugPanel);
    const char* name = drugPanel ? "lineEdit_YP_FeiYongMingCheng" : "lineEdit_ZL_FeiYongMingCheng";
    QCOMPARE(find<QLineEdit>(name)->property("_kwz_dynamicproperty1").toInt(), mlsn);
    // Saved unchanged, an item with empty flags and stock becomes a whole row and stays listed.
    clickAnswering(drugPanel ? "pushButton_YP_BaoCun" : "pushButton_ZL_BaoCun");
    if (mlsn == 1006)
        QCOMPARE(row(1006, QStringLiteral("KCSL, ISLOCKED, YPSFCFY, MRYL")), QStringList{QStringLiteral("NULL|false|false|1")});
    QVERIFY(shown().contains(mlsn));
}

void Test3MLGuanLi::drugItemWithItsBarcode()
{
    open();
    click("pushButton_YaoCai");
    QVERIFY(find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
    QVERIFY(find<QCheckBox>("checkBox_YP_ShiFouChuFangYao")->isChecked());
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_YP_XiaoShouJia")->value(), 1.0);
    type(find<QLineEdit>("lineEdit_YP_FeiYongMingCheng"), QStringLiteral("布洛芬"));
    find<QLineEdit>("lineEdit_YP_DanWei")->setText(QStringLiteral("盒"));
    find<QComboBox>("comboBox_YP_ChanDiChangJia")->setCurrentText(QStringLiteral("华北制药"));
    find<QComboBox>("comboBox_YP_JiXing")->setCurrentText(QStringLiteral("片剂"));
    find<QDoubleSpinBox>("doubleSpinBox_YP_JinHuoJia")->setValue(3.1234);
    find<QDoubleSpinBox>("doubleSpinBox_YP_XiaoShouJia")->setValue(6.5);
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->setText(QStringLiteral(" 6900000000017 "));
    find<QSpinBox>("spinBox_YP_TiaoMaShuLiang")->setValue(10);
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
    const int mlsn = int(lastItemNumber());
    QCOMPARE(row(mlsn, QStringLiteral("MC, LB_3MDLB, JSM, SCDWDZ, JX, DJ_JJ, DJ_SJ, YPSFCFY, KCSL")),
             QStringList{QStringLiteral("布洛芬|西药|BLF|华北制药|片剂|3.123|6.5|true|0")});
    const QString barcodeRow = QStringLiteral("SELECT TIAOXINGMA, SHULIANG, R_LASTMODIFYTIME FROM G_3MMX_A2 WHERE MLSN = %1")
                                   .arg(mlsn);
    QCOMPARE(clinictest::rowsOf(barcodeRow).value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("6900000000017|10"));

    // Opened again: the barcode and its quantity come back; unchanged, nothing is written.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX_A2 SET R_LASTMODIFYTIME = '2001-01-01' WHERE MLSN = %1").arg(mlsn)));
    const QStringList kept = clinictest::rowsOf(barcodeRow);
    choose(mlsn);
    click("pushButton_XiuGai");
    QCOMPARE(find<QLineEdit>("lineEdit_YP_TiaoXingMa")->text(), QStringLiteral("6900000000017"));
    QCOMPARE(find<QSpinBox>("spinBox_YP_TiaoMaShuLiang")->value(), 10);
    clickAnswering("pushButton_YP_BaoCun");
    QCOMPARE(clinictest::rowsOf(barcodeRow), kept);

    // A new quantity rewrites the row.
    choose(mlsn);
    click("pushButton_XiuGai");
    find<QSpinBox>("spinBox_YP_TiaoMaShuLiang")->setValue(12);
    clickAnswering("pushButton_YP_BaoCun");
    QCOMPARE(clinictest::rowsOf(barcodeRow).value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("6900000000017|12"));

    // Cleared: the row goes, and the list shows the item once, without a code.
    choose(mlsn);
    click("pushButton_XiuGai");
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->clear();
    clickAnswering("pushButton_YP_BaoCun");
    QCOMPARE(clinictest::rowsOf(barcodeRow), QStringList());
    QCOMPARE(shown().count(mlsn), 1);
}

void Test3MLGuanLi::defaultDoseTakesWholeNumbersOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // the field's text after the typing, and MRYL as stored
    // 0.5 never becomes 05: the point is refused in words, and the digits
    // after it; 0 is no dose, so the field goes back to the dose it held
    // when the operator leaves it.
    QTest::newRow("0.5") << "0.5" << "as before";
    QTest::newRow("12.5") << "12.5" << "12";
}

void Test3MLGuanLi::defaultDoseTakesWholeNumbersOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    open();
    choose(1001);
    click("pushButton_XiuGai");
    auto* dose = find<QSpinBox>("spinBox_YP_MoRenYongLiang");
    if (kept == QLatin1String("as before"))
        kept = QString::number(dose->value());
    QVERIFY(kept != QLatin1String("5"));
    dose->setFocus();
    dose->selectAll();
    const QStringList bubbles = daZiQiPao(dose, typed);
    QTest::keyClick(dose, Qt::Key_Tab);
    QCOMPARE(dose->cleanText(), kept);
    QCOMPARE(bubbles, QStringList{RivaZedIre::ShuRu_ZhiNengShuRuZhengShu});
    clickAnswering("pushButton_YP_BaoCun");
    QCOMPARE(row(1001, QStringLiteral("MRYL")), QStringList{kept});
}

void Test3MLGuanLi::barcodeRefusalsAndSharedCodes()
{
    open();
    choose(1001);
    click("pushButton_XiuGai");
    const QStringList before = catalogue();
    // One character: refused before anything is written, and says why.
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->setText(QStringLiteral("6"));
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"),
             QStringList{QStringLiteral("条形码至少要有2个字符,请重新输入或清空条形码")});
    QCOMPARE(catalogue(), before);

    // Another item's code, with quotes and SQL in it: found by the bound check,
    // shown, and the save goes on (a code may be shared).
    const QString code = QStringLiteral("X'); DELETE FROM G_3MMX_A2; --");
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX_A2 SET TIAOXINGMA = 'X''); DELETE FROM G_3MMX_A2; --'"
                                            " WHERE MLSN = 1005")));
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->setText(code);
    const QStringList texts = clickAnswering("pushButton_YP_BaoCun");
    QCOMPARE(texts.size(), 2);
    QCOMPARE(clinictest::nth(texts, 0), QStringLiteral("输入的条码有重复!\n\n已有品目名称:换药  单位:次  剂型:\n\n规格:\n\n生产单位地址:"
                                         "\n\n重复的条码:%1")
                              .arg(code));
    QCOMPARE(clinictest::nth(texts, 1), QStringLiteral("保存项目吗?"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, TIAOXINGMA FROM G_3MMX_A2 WHERE MLSN IN (1001, 1005)"
                                               " ORDER BY MLSN")),
             QStringList({QStringLiteral("1001|") + code, QStringLiteral("1005|") + code}));

    // A locked item's code is not reported.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 1005")));
    choose(1001);
    click("pushButton_XiuGai");
    find<QSpinBox>("spinBox_YP_TiaoMaShuLiang")->setValue(3);
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
}

void Test3MLGuanLi::failedSaveIsReportedAndKeepsThePanel()
{
    open();
    choose(1001);
    click("pushButton_XiuGai");
    const QStringList before = catalogue();
    // The producer box takes any text; the column holds 100 characters.
    find<QComboBox>("comboBox_YP_ChanDiChangJia")->setCurrentText(QString(101, QChar(0x5382)));
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"),
             QStringList({QStringLiteral("保存项目吗?"), QStringLiteral("「产地厂家」最多只能填写100个字,请缩短后再保存")}));
    QCOMPARE(catalogue(), before);
    QVERIFY(find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
    QCOMPARE(find<QLineEdit>("lineEdit_YP_FeiYongMingCheng")->property("_kwz_dynamicproperty1").toInt(), 1001);

    // The connection gone: no number, no write, and it says so.
    click("pushButton_ZengJiaZhenLiao");
    find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->setText(QStringLiteral("拔牙"));
    find<QLineEdit>("lineEdit_ZL_DanWei")->setText(QStringLiteral("次"));
    dm()->GuanBiShuJuKu();
    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun"),
             QStringList({QStringLiteral("保存项目吗?"), QStringLiteral("操作失败!")}));
    QVERIFY(find<QWidget>("widget_ZhenLiaoXinXi")->isEnabled());
}

void Test3MLGuanLi::itemChangedAtAnotherDeskIsNotOverwritten()
{
    // A barcode the database refuses, to leave a saved item's panel open.
    QVERIFY(clinictest::exec(
        QStringLiteral("ALTER TABLE G_3MMX_A2 ADD CONSTRAINT CK_TEST_TIAOXINGMA CHECK (TIAOXINGMA <> 'FAIL99')")));
    open();
    choose(1005);
    click("pushButton_XiuGai");
    // Another workstation changes the sale price of the item on the panel.
    bool changed = false;
    {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        other.run([&](TFireBirdDataModule* module) {
            TTiaoJiaMingXi line;
            line.MINGXIJILUSN = 1;
            line.MLSN = 1005;
            line.DJ2 = 6.5;
            changed = module->BaoCunTiaoJiaDan(true, *Glo_DangQianHuiHua, 7001, QString(), {line});
        });
    }
    QVERIFY(changed);
    find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->setText(QStringLiteral("换药(大)"));
    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun"),
             QStringList({QStringLiteral("保存项目吗?"), TFireBirdDataModule::BingFaChongTuWenBen()}));
    QCOMPARE(row(1005, QStringLiteral("MC, DJ_SJ")), QStringList{QStringLiteral("换药|6.5")});
    QVERIFY(find<QWidget>("widget_ZhenLiaoXinXi")->isEnabled());

    // Read again, the panel shows the new price and the save goes.
    click("pushButton_ZL_FangQiBianJi");
    find<QLineEdit>("lineEdit_JianSuo")->setText(QStringLiteral("换药"));
    choose(1005);
    click("pushButton_XiuGai");
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_ZL_JiaGe")->value(), 6.5);
    find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng")->setText(QStringLiteral("换药(大)"));
    QCOMPARE(clickAnswering("pushButton_ZL_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
    QCOMPARE(row(1005, QStringLiteral("MC, DJ_SJ")), QStringList{QStringLiteral("换药(大)|6.5")});

    // A panel that stays open after its item was saved (the barcode failed)
    // saves the item again: its own save is no change by another desk.
    find<QLineEdit>("lineEdit_JianSuo")->clear();
    choose(1001);
    click("pushButton_XiuGai");
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->setText(QStringLiteral("FAIL99"));
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"),
             QStringList({QStringLiteral("保存项目吗?"), QStringLiteral("操作失败!")}));
    QVERIFY(find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
    find<QLineEdit>("lineEdit_YP_TiaoXingMa")->setText(QStringLiteral("6901234567891"));
    find<QLineEdit>("lineEdit_YP_GuiGe")->setText(QStringLiteral("0.5g*12"));
    QCOMPARE(clickAnswering("pushButton_YP_BaoCun"), QStringList{QStringLiteral("保存项目吗?")});
    QCOMPARE(row(1001, QStringLiteral("GG")), QStringList{QStringLiteral("0.5g*12")});
    QVERIFY(!find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
}

void Test3MLGuanLi::builtInItemIsNeitherEditedNorDeleted()
{
    open();
    choose(1007);
    QCOMPARE(clickAnswering("pushButton_XiuGai"), QStringList{QStringLiteral("<内置药> 是系统内置管理项目,不允许修改!")});
    QVERIFY(!find<QWidget>("widget_YaoCaiXinXi")->isEnabled());
    QCOMPARE(clickAnswering("pushButton_ShanChu"), QStringList{QStringLiteral("<内置药> 是系统内置管理项目,不允许修改!")});
    QCOMPARE(row(1007, QStringLiteral("MC")), QStringList{QStringLiteral("内置药")});
}

void Test3MLGuanLi::subCategoriesAddAndRename()
{
    open();
    auto* zl = find<QComboBox>("comboBox_ZL_XiaoLeiBie");
    auto* yp = find<QComboBox>("comboBox_YP_XiaoLeiBie");
    QCOMPARE(zl->itemText(0), QStringLiteral("(无)"));
    QCOMPARE(zl->itemData(0).toInt(), -1);
    QCOMPARE(zl->count(), 3);
    click("pushButton_ZengJiaZhenLiao");
    click("pushButton_YaoCai");

    QString typed;
    QString prompt;
    QString initial;
    bool cancel = false;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        prompt = d->labelText();
        initial = d->textValue();
        if (cancel) {
            d->reject();
            return;
        }
        d->setTextValue(typed);
        d->accept();
    });
    auto names = [] { return clinictest::rowsOf(QStringLiteral("SELECT LBMC FROM G_3MLB ORDER BY LBMC")); };
    const QStringList start = names();

    struct Case {
        const char* button;
        QString typed;
        QString message;
    };
    const QString invalid = QStringLiteral("输入的小类别名称无效!");
    const QString duplicate = QStringLiteral("输入的小类别名称和已有的重名了,输入无效!");
    // Refused adds, from either panel: nothing written.
    const QList<Case> refused{{"pushButton_ZL_XiaoLeiBie_ZengJia", QStringLiteral("   "), invalid},
                              {"pushButton_YP_XiaoLeiBie_ZengJia", QStringLiteral(" 抗生素 "), duplicate},
                              {"pushButton_ZL_XiaoLeiBie_ZengJia", QString(51, QChar(0x836F)),
                               QStringLiteral("名称最多只能填写50个字,请缩短后再输入")}};
    for (const Case& c : refused) {
        typed = c.typed;
        QCOMPARE(clickAnswering(c.button), QStringList{c.message});
        QCOMPARE(prompt, QStringLiteral("输入新的小类别名称"));
        QCOMPARE(names(), start);
    }
    cancel = true;
    QCOMPARE(clickAnswering("pushButton_ZL_XiaoLeiBie_ZengJia"), QStringList());
    QCOMPARE(names(), start);
    cancel = false;

    // Added from the drug panel: both lists show it selected once the refresh ran.
    typed = QStringLiteral(" O'Brien类 ");
    QCOMPARE(clickAnswering("pushButton_YP_XiaoLeiBie_ZengJia"), QStringList());
    QCOMPARE(names().size(), start.size() + 1);
    QVERIFY(names().contains(QStringLiteral("O'Brien类")));
    QTRY_COMPARE(zl->currentText(), QStringLiteral("O'Brien类"));
    QCOMPARE(yp->currentText(), QStringLiteral("O'Brien类"));
    const int added = zl->currentData().toInt();

    // Renamed: its own name passes; another's is refused; a built-in one is refused.
    typed = QStringLiteral("O'Brien类");
    QCOMPARE(clickAnswering("pushButton_ZL_XiaoLeiBie_XiuGai"), QStringList());
    QCOMPARE(prompt, QStringLiteral("输入修改后的小类别名称"));
    QCOMPARE(initial, QStringLiteral("O'Brien类"));
    typed = QStringLiteral("抗生素");
    QCOMPARE(clickAnswering("pushButton_ZL_XiaoLeiBie_XiuGai"), QStringList{duplicate});
    typed = QStringLiteral("外用药");
    yp->setCurrentIndex(yp->findData(added));
    zl->setCurrentIndex(0);
    QCOMPARE(clickAnswering("pushButton_YP_XiaoLeiBie_XiuGai"), QStringList());
    QTRY_COMPARE(zl->currentText(), QStringLiteral("外用药"));
    QCOMPARE(yp->currentText(), QStringLiteral("外用药"));
    QVERIFY(names().contains(QStringLiteral("外用药")) && !names().contains(QStringLiteral("O'Brien类")));

    yp->setCurrentIndex(yp->findData(90002));
    const int dialogs = input.count();
    QCOMPARE(clickAnswering("pushButton_YP_XiaoLeiBie_XiuGai"), QStringList{QStringLiteral("<内置类> 是系统内置管理项目,不允许修改!")});
    // "(无)" chosen: nothing asked at all.
    zl->setCurrentIndex(0);
    QCOMPARE(clickAnswering("pushButton_ZL_XiaoLeiBie_XiuGai"), QStringList());
    QCOMPARE(input.count(), dialogs);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LBMC FROM G_3MLB WHERE LBSN = 90002")),
             QStringList{QStringLiteral("内置类")});
}

void Test3MLGuanLi::subCategoryRefresh()
{
    open();
    auto* zl = find<QComboBox>("comboBox_ZL_XiaoLeiBie");
    auto* yp = find<QComboBox>("comboBox_YP_XiaoLeiBie");
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (90003, '新类')")));
    for (int range : {0, 4}) {
        m_window->Cao_ShuaXinXlaiLeiBie_DingWei(range, 90003);
        QCOMPARE(zl->count(), 3);
        QCOMPARE(yp->count(), 3);
    }
    m_window->Cao_ShuaXinXlaiLeiBie_DingWei(1, 90003);
    QCOMPARE(zl->currentText(), QStringLiteral("新类"));
    QCOMPARE(yp->count(), 3);
    m_window->Cao_ShuaXinXlaiLeiBie_DingWei(2, 99999);
    QCOMPARE(yp->count(), 4);
    QCOMPARE(yp->currentIndex(), 0);
}

void Test3MLGuanLi::deletion()
{
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, DW, SHIFOUXITONGGUANLI)"
                                            " VALUES (1008, '其他', '旧项目', '个', NULL)")));
    QVERIFY(clinictest::addPatient(70));
    QVERIFY(clinictest::addOrder(7001, 70, {{1, 1005, QStringLiteral("1"), 1, 1, QStringLiteral("5"), QStringLiteral("5")}}));
    open();
    find<QLineEdit>("lineEdit_JianSuo")->setText(QStringLiteral("项目"));
    choose(1008);
    const QString question = QStringLiteral(
        "确认删除项目吗?\n\n目录ID:1008  名称:旧项目  单位:个  规格:  生产单位地址:\n\n\n仅限这个品目没有任何进货、销售、划价、调价、"
        "盘点、开处方、收藏验方、配置条码、医保贯标等使用痕迹，才能被删除!");
    QCOMPARE(clickAnswering("pushButton_ShanChu", QMessageBox::No), QStringList{question});
    QCOMPARE(shown(), QList<int>{1008});
    QCOMPARE(clickAnswering("pushButton_ShanChu"), QStringList({question, QStringLiteral("操作成功!")}));
    QCOMPARE(row(1008, QStringLiteral("MC")), QStringList());
    // Reloaded with the search in force.
    QCOMPARE(find<QLineEdit>("lineEdit_JianSuo")->text(), QStringLiteral("项目"));
    QCOMPARE(shown(), QList<int>());

    // Refusals say why and keep the item.
    find<QLineEdit>("lineEdit_JianSuo")->clear();
    const QList<QPair<int, QString>> refusals{
        {1001, QStringLiteral("<阿莫西林胶囊> 配置了条形码,请先清空它的条形码并保存,再删除")},
        {1005, QStringLiteral("<换药> 配置了条形码,请先清空它的条形码并保存,再删除")},
    };
    for (const auto& [mlsn, reason] : refusals) {
        choose(mlsn);
        QCOMPARE(clickAnswering("pushButton_ShanChu").value(1), reason);
        QCOMPARE(row(mlsn, QStringLiteral("MLSN")).size(), 1);
    }
    // Its barcode cleared, the ordered item is still refused, for its order.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX_A2 WHERE MLSN = 1005")));
    choose(1005);
    QCOMPARE(clickAnswering("pushButton_ShanChu").value(1),
             QStringLiteral("<换药> 已有医嘱使用记录,不能删除。不再使用的项目请设为下架"));
    QCOMPARE(row(1005, QStringLiteral("MLSN")).size(), 1);
}

void Test3MLGuanLi::closingWithUnsavedEditsSaves()
{
    QPointer<T3MLGuanLi> window = open();
    click("pushButton_ZengJiaZhenLiao");
    type(find<QLineEdit>("lineEdit_ZL_FeiYongMingCheng"), QStringLiteral("拔牙"));
    type(find<QLineEdit>("lineEdit_ZL_DanWei"), QStringLiteral("次"));
    QStringList texts;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        QAbstractButton* b = box->button(QMessageBox::Save);
        if (!b)
            b = box->button(QMessageBox::Yes);
        (b ? b : box->buttons().first())->click();
    });
    m_window->close();
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    m_window = nullptr;
    QCOMPARE(texts.size(), 2);
    QCOMPARE(clinictest::nth(texts, -1), QStringLiteral("保存项目吗?"));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MC, DW FROM G_3MMX WHERE MLSN > 1008")),
             QStringList{QStringLiteral("拔牙|次")});
}

void Test3MLGuanLi::menuActionWithItsRight()
{
    Glo_MoRenZiTi = QApplication::font();
    QVERIFY(dm()->ShouQuan(1, {10010}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    const auto logIn = [] {
        JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
            list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
        });
        QTRY_COMPARE(login.count(), 1);
        QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    };
    main->show();
    logIn();
    QAction* action = main->findChild<QAction*>(QStringLiteral("action_3ML_GuanHu"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("三大目录管护"));
    {
        XiaoXi messages;
        action->trigger();
        QCOMPARE(messages.texts,
                 QStringList{QStringLiteral("你没有执行 < 三大目录管护 > 的授权,请联系管理员获取该操作权限")});
    }
    QVERIFY(!Glo_3MLGuanLi_ShiLi);

    QVERIFY(dm()->ShouQuan(1, {10010}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    logIn();
    action->trigger();
    T3MLGuanLi* first = Glo_3MLGuanLi_ShiLi;
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), main);
    first->showMinimized();
    action->trigger();
    QCOMPARE(Glo_3MLGuanLi_ShiLi, first);
    QVERIFY(!first->isMinimized());
    first->close();
    QTRY_VERIFY(!Glo_3MLGuanLi_ShiLi);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void Test3MLGuanLi::windowFitsTheScreen()
{
    // An item of long names at the widest prices heads the list.
    QVERIFY(clinictest::addLongItem(1000));
    auto make = [] { return new T3MLGuanLi(Glo_DangQianHuiHua); };
    CLINIC_FIT_CHECK(QStringLiteral("T3MLGuanLi"), make);
    const QList<QPair<QString, QStringList>> states{
        {QStringLiteral("T3MLGuanLi_ZhenLiao"), {QStringLiteral("pushButton_ZengJiaZhenLiao")}},
        {QStringLiteral("T3MLGuanLi_YaoCai"), {QStringLiteral("pushButton_YaoCai")}},
        {QStringLiteral("T3MLGuanLi_LiangGeMianBan"),
         {QStringLiteral("pushButton_ZengJiaZhenLiao"), QStringLiteral("pushButton_YaoCai")}},
    };
    for (const auto& [name, buttons] : states) {
        clinictest::FitOptions editing;
        editing.prepare = [buttons = buttons](QWidget* w) {
            for (const QString& button : buttons)
                w->findChild<QPushButton*>(button)->click();
            clinictest::finishAnimations(w);
            return true;
        };
        CLINIC_FIT_CHECK(name, make, editing);
    }
    // A new clinic: the list opens empty, the first item is added and the
    // list reloads; its name and prices show whole.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX_A2")));
    auto empty = [] {
        clinictest::exec(QStringLiteral("DELETE FROM G_3MMX"));
        return new T3MLGuanLi(Glo_DangQianHuiHua);
    };
    clinictest::FitOptions searched;
    searched.prepare = [](QWidget* w) {
        if (!clinictest::exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, DW, DJ_JJ, DJ_SJ, ISLOCKED, "
                                             "SHIFOUXITONGGUANLI) VALUES (1001, '西药', '复方甘草口服溶液（一百毫升装）', "
                                             "'FFGC', '瓶', 88888.888, 99999.999, FALSE, FALSE)")))
            return false;
        w->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"))->setText(QStringLiteral("复方"));
        return w->findChild<QTableView*>(QStringLiteral("tableView_3MLLieBiao"))->model()->rowCount() == 1;
    };
    CLINIC_FIT_CHECK(QStringLiteral("T3MLGuanLi_JianSuo"), empty, searched);
}

QTEST_MAIN(Test3MLGuanLi)
#include "tst_3mlguanli.moc"
