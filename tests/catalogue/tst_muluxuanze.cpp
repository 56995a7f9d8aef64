#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TICDBianMaXuanZe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

using namespace shelltest;

namespace {

QTableView* table(QWidget* dialog)
{
    return dialog->findChild<QTableView*>();
}

QLineEdit* box(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
}

// The values of one column of the shown rows, in order.
QStringList column(QWidget* dialog, int col)
{
    QAbstractItemModel* model = table(dialog)->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QStringList values;
    for (int r = 0; r < model->rowCount(); ++r)
        values << model->index(r, col).data().toString().trimmed();
    return values;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// What the operator types, as the box hands it on (also past the box's limit).
void type(QWidget* dialog, const QString& text)
{
    box(dialog)->setText(text);
    QVERIFY(QMetaObject::invokeMethod(dialog, "on_lineEdit_JianSuo_textEdited", Q_ARG(QString, text)));
}

// A modal dialog that stays open after the test's handler fails the case
// rather than hanging it.
void bailOut(QDialog* dialog)
{
    QTimer::singleShot(5000, dialog, [dialog] { dialog->done(-1); });
}

QStringList hostile()
{
    return {QStringLiteral("' OR 1=1 --"), QStringLiteral("x') OR (1=1"), QStringLiteral("'; DROP TABLE G_3MMX; --"),
            QStringLiteral("\\"), QString(5000, QChar(0x963F))};
}

} // namespace

class TestMuLuXuanZe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemSearch_data();
    void itemSearch();
    void itemHolderSetsTitleLockedAndCategory();
    void itemKeysMoveAndReturnTakes();
    void itemLauncherHandsBackOrLeavesTheHolder();
    void icdSearch_data();
    void icdSearch();
    void icdListAndPicking();
    void pickersFitTheScreen();

private:
    HuanJing* m_env = nullptr;
};

void TestMuLuXuanZe::initTestCase()
{
    RivaZedIre::ChuShiHua();
    AnZhuangMuLuXuanZeQi();
}

void TestMuLuXuanZe::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (90001, '抗生素')")));
    struct Item {
        int mlsn;
        const char* kind;
        const char* name;
        const char* code;
        QVariant locked;
    };
    const Item items[] = {
        {1001, "西药", "阿莫西林胶囊", "AMXLJN", false}, {1002, "草药", "黄芪", "HQ", false},
        {1003, "卫材", "75%酒精", "JJ", false},          {1004, "成药", "O'Neil_喷剂", "ONPJ", false},
        {1005, "服务", "SELECT 服务 DROP", "SELECTFW", false}, {1006, "西药", "下架药", "XJY", true},
        {1007, "西药", "维生素ab片", "WSSP", false},     {1008, "西药", "ABC片", "XYZ", false},
        {1009, "西药", "空标志药", "KBZY", QVariant()},   {1010, "草药", "甘草", "GCAB", false},
    };
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, ISLOCKED, LBSN, GG, DW, DJ_SJ, KCSL)"
                                     " VALUES (?, ?, ?, ?, ?, 90001, '0.25g*24', '盒', 12.5, 0)")));
    for (const Item& item : items) {
        const QVariantList values{item.mlsn, QString::fromUtf8(item.kind), QString::fromUtf8(item.name),
                                  QString::fromUtf8(item.code), item.locked};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // A code whose name holds the LIKE wildcards and a quote.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AC04_A1 (MINGXIJILUSN, ICD10BIANMA, MINGCHENG, PINYIN) VALUES (9001, 'X99.9', '100%_测试''病', 'CSB')")));
}

void TestMuLuXuanZe::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestMuLuXuanZe::itemSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("name") << QStringLiteral("阿莫") << QStringList{"1001"};
    QTest::newRow("pinyin in lower case") << QStringLiteral("amxl") << QStringList{"1001"};
    // The name as typed, the pinyin code in any case.
    QTest::newRow("ab") << QStringLiteral("ab") << QStringList{"1007", "1010"};
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{"1003"};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{"1004"};
    QTest::newRow("quote") << QStringLiteral("'") << QStringList{"1004"};
    QTest::newRow("name with quote") << QStringLiteral("O'Neil_") << QStringList{"1004"};
    QTest::newRow("SQL word found as text") << QStringLiteral("select") << QStringList{"1005"};
    QTest::newRow("locked") << QStringLiteral("下架") << none;
    QTest::newRow("empty lock flag") << QStringLiteral("空标志") << QStringList{"1009"};
    QTest::newRow("blank") << QStringLiteral("  ")
                           << QStringList{"1001", "1002", "1003", "1004", "1005", "1007", "1008", "1009", "1010"};
    for (const QString& text : hostile())
        QTest::newRow(qPrintable(QStringLiteral("hostile %1").arg(text.left(12)))) << text << none;
}

void TestMuLuXuanZe::itemSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MLB")});
    TJiLu8Lie holder;
    T3MLXuanZe dialog(Glo_DangQianHuiHua, &holder);
    type(&dialog, typed);
    QCOMPARE(sorted(column(&dialog, 0)), expected);
    // Sorted by name, first row current.
    const QStringList names = column(&dialog, 2);
    QCOMPARE(names, clinictest::rowsOf(QStringLiteral("SELECT MC FROM G_3MMX WHERE MLSN IN (%1) ORDER BY MC")
                                           .arg(expected.isEmpty() ? QStringLiteral("0") : expected.join(','))));
    QCOMPARE(table(&dialog)->currentIndex().row(), expected.isEmpty() ? -1 : 0);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MLB")}), before);
}

void TestMuLuXuanZe::itemHolderSetsTitleLockedAndCategory()
{
    {
        TJiLu8Lie holder;
        T3MLXuanZe dialog(Glo_DangQianHuiHua, &holder);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("三大目录选择"));
        QVERIFY(!column(&dialog, 0).contains(QStringLiteral("1006")));
        QCOMPARE(column(&dialog, 0).size(), 9);
        QCOMPARE(table(&dialog)->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("下架"));
        QVERIFY(table(&dialog)->isColumnHidden(15));
    }
    {
        TJiLu8Lie holder;
        holder[0] = QStringLiteral("选择调价品目");
        holder[1] = true;
        T3MLXuanZe dialog(Glo_DangQianHuiHua, &holder);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("选择调价品目"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("label_ZhuBiaoTi"))->text().contains(QStringLiteral("选择调价品目")));
        const QStringList ids = column(&dialog, 0);
        QCOMPARE(ids.size(), 10);
        QVERIFY(ids.contains(QStringLiteral("1006")));
        QCOMPARE(table(&dialog)->model()->index(ids.indexOf(QStringLiteral("1006")), 9).data().toBool(), true);
    }
    {
        TJiLu8Lie holder;
        holder[2] = QStringLiteral("草药");
        T3MLXuanZe dialog(Glo_DangQianHuiHua, &holder);
        QCOMPARE(sorted(column(&dialog, 0)), (QStringList{"1002", "1010"}));
        type(&dialog, QStringLiteral("阿莫"));
        QCOMPARE(column(&dialog, 0), QStringList());
        type(&dialog, QStringLiteral("ab"));
        QCOMPARE(column(&dialog, 0), QStringList{"1010"});
        // A quote in the category is a category name like any other.
        TJiLu8Lie quoted;
        quoted[2] = QStringLiteral("' OR 1=1 --");
        T3MLXuanZe other(Glo_DangQianHuiHua, &quoted);
        QCOMPARE(column(&other, 0), QStringList());
    }
}

void TestMuLuXuanZe::itemKeysMoveAndReturnTakes()
{
    TJiLu8Lie holder;
    holder[5] = QStringLiteral("untouched");
    T3MLXuanZe dialog(Glo_DangQianHuiHua, &holder);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    box(&dialog)->setFocus();
    QTest::keyClicks(box(&dialog), QStringLiteral("zzz"));
    QCOMPARE(column(&dialog, 0), QStringList());
    // OK with nothing listed keeps the dialog open and the holder as it was.
    QTest::keyClick(box(&dialog), Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(dialog.isVisible());
    QVERIFY(!holder[0].isValid());

    box(&dialog)->clear();
    QTest::keyClicks(box(&dialog), QStringLiteral("ab"));
    QCOMPARE(table(&dialog)->currentIndex().row(), 0);
    QTest::keyClick(box(&dialog), Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(table(&dialog)->currentIndex().row(), 1);
    QCOMPARE(box(&dialog)->text(), QStringLiteral("ab"));
    const QSqlRecord second = Glo_DangQianJiLu(table(&dialog));
    QTest::keyClick(box(&dialog), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(holder[0].toInt(), second.value(QStringLiteral("MLSN")).toInt());
    QCOMPARE(holder[1].toString(), second.value(QStringLiteral("MC")).toString());
    QCOMPARE(holder[2].toString(), QStringLiteral("0.25g*24"));
    QCOMPARE(holder[3].toString(), QStringLiteral("盒"));
    QCOMPARE(holder[4].toString(), second.value(QStringLiteral("LB_3MDLB")).toString());
    QCOMPARE(holder[5].toString(), QStringLiteral("untouched"));
}

void TestMuLuXuanZe::itemLauncherHandsBackOrLeavesTheHolder()
{
    // Cancel: 0, holder unchanged.
    {
        JianShi<T3MLXuanZe> cancel([](T3MLXuanZe* d) { bailOut(d); d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click(); });
        TJiLu8Lie holder;
        holder[0] = QStringLiteral("标题");
        QCOMPARE(T3MLXuanZe::XuanZe3MLPinMu(nullptr, Glo_DangQianHuiHua, &holder), 0);
        QCOMPARE(holder[0].toString(), QStringLiteral("标题"));
        QVERIFY(!holder[1].isValid());
    }
    // Typed and taken with a double click on the row.
    {
        JianShi<T3MLXuanZe> pick([](T3MLXuanZe* d) {
            bailOut(d);
            QVERIFY(QTest::qWaitForWindowExposed(d));
            type(d, QStringLiteral("黄芪"));
            QTableView* view = table(d);
            const QRect cell = view->visualRect(view->model()->index(0, 2));
            // A double click is a press, then the double click on the same row.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        });
        TJiLu8Lie holder;
        QCOMPARE(T3MLXuanZe::XuanZe3MLPinMu(nullptr, Glo_DangQianHuiHua, &holder), 1);
        QCOMPARE(holder[0].toInt(), 1002);
        QCOMPARE(holder[1].toString(), QStringLiteral("黄芪"));
        QCOMPARE(holder[4].toString(), QStringLiteral("草药"));
    }
    // No picker installed: nothing runs.
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    TJiLu8Lie holder;
    QCOMPARE(T3MLXuanZe::XuanZe3MLPinMu(nullptr, Glo_DangQianHuiHua, &holder), 0);
    AnZhuangMuLuXuanZeQi();
}

void TestMuLuXuanZe::icdSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    // The code as typed; name and pinyin upper-cased.
    QTest::newRow("code") << QStringLiteral("J0") << QStringList{"J00", "J02.9", "J03.9", "J06.9"};
    QTest::newRow("code in lower case") << QStringLiteral("j0") << none;
    QTest::newRow("pinyin in lower case") << QStringLiteral("jxy")
                                          << QStringList{"J02.9"};
    QTest::newRow("pinyin initials") << QStringLiteral("JXZQ") << QStringList{"J20.9"};
    QTest::newRow("name") << QStringLiteral("高血压") << QStringList{"I10"};
    QTest::newRow("percent") << QStringLiteral("%") << QStringList{"X99.9"};
    QTest::newRow("underscore") << QStringLiteral("_") << QStringList{"X99.9"};
    QTest::newRow("quote") << QStringLiteral("'") << QStringList{"X99.9"};
    QTest::newRow("SQL word found as text") << QStringLiteral("select") << none;
    for (const QString& text : hostile())
        QTest::newRow(qPrintable(QStringLiteral("hostile %1").arg(text.left(12)))) << text << none;
}

void TestMuLuXuanZe::icdSearch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_AC04_A1")});
    TJiLu8Lie holder;
    TICDBianMaXuanZe dialog(Glo_DangQianHuiHua, &holder);
    type(&dialog, typed);
    QCOMPARE(sorted(column(&dialog, 0)), expected);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_AC04_A1")}), before);
}

void TestMuLuXuanZe::icdListAndPicking()
{
    TJiLu8Lie holder;
    holder[2] = 7;
    TICDBianMaXuanZe dialog(Glo_DangQianHuiHua, &holder);
    // The sample list and the fixture's code, all of them at first.
    QCOMPARE(column(&dialog, 0).size(), 43);
    QVERIFY(table(&dialog)->isColumnHidden(2) && table(&dialog)->isColumnHidden(3));
    QCOMPARE(table(&dialog)->currentIndex().row(), 0);
    // After an edit, also one that empties the box, by name.
    type(&dialog, QString());
    QCOMPARE(column(&dialog, 0),
             clinictest::rowsOf(QStringLiteral("SELECT ICD10BIANMA FROM G_AC04_A1 ORDER BY MINGCHENG")));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(&dialog, QStringLiteral("zzz"));
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY(!holder[0].isValid());
    type(&dialog, QStringLiteral("急性"));
    box(&dialog)->setFocus();
    QTest::keyClick(box(&dialog), Qt::Key_PageDown);
    QCoreApplication::processEvents();
    const QSqlRecord last = Glo_DangQianJiLu(table(&dialog));
    QVERIFY(table(&dialog)->currentIndex().row() > 0);
    QTest::keyClick(box(&dialog), Qt::Key_Enter);
    QCoreApplication::processEvents();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(holder[0].toString(), last.value(QStringLiteral("ICD10BIANMA")).toString());
    QCOMPARE(holder[1].toString(), last.value(QStringLiteral("MINGCHENG")).toString());
    QCOMPARE(holder[2].toInt(), 7);

    JianShi<TICDBianMaXuanZe> pick([](TICDBianMaXuanZe* d) {
        bailOut(d);
        type(d, QStringLiteral("I10"));
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    TJiLu8Lie launched;
    QCOMPARE(TICDBianMaXuanZe::XuanZeICDBianMa(nullptr, Glo_DangQianHuiHua, &launched), 1);
    QCOMPARE(launched[0].toString(), QStringLiteral("I10"));
    QCOMPARE(launched[1].toString(), QStringLiteral("原发性高血压"));
}

void TestMuLuXuanZe::pickersFitTheScreen()
{
    static TJiLu8Lie holder;
    // An item of long names at the widest prices heads the list.
    QVERIFY(clinictest::addLongItem(1000));
    CLINIC_FIT_CHECK(QStringLiteral("T3MLXuanZe"), [] { return new T3MLXuanZe(Glo_DangQianHuiHua, &holder); });
    CLINIC_FIT_CHECK(QStringLiteral("TICDBianMaXuanZe"),
                     [] { return new TICDBianMaXuanZe(Glo_DangQianHuiHua, &holder); });
}

QTEST_MAIN(TestMuLuXuanZe)
#include "tst_muluxuanze.moc"
