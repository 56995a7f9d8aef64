#include "Glo_FanYi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"

#include <QtSql>
#include <QPointer>
#include <QTest>
#include <QtWidgets>

namespace {

QVariant sqlNull(QMetaType::Type type)
{
    return QVariant(QMetaType(type)); // what a model hands out for a database NULL
}

} // namespace

class TestBiaoGeLie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void cellText_data();
    void cellText();
    void checkBoxColumn();
    void plainYesNoColumnInWords();
    void plainColumnShowsFixedWordsInTheScript_data();
    void plainColumnShowsFixedWordsInTheScript();
    void selectedCellBackground();

    void setColumns();
    void setColumnsAgainKeepsOrReplacesDelegates();
    void setColumnsWithoutModel();

    void currentRecord();
    void findRowBeyondLoadedRows();
    void findRowMisses();

    void seekText();
    void seekInteger();
    void seekFailureRestoresPosition_data();
    void seekFailureRestoresPosition();
    void seekUnusableQuery();

private:
    QSqlDatabase db;
};

void TestBiaoGeLie::initTestCase()
{
    RivaZedIre::ChuShiHua();
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("biaogelie"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE ITEMS (MLSN INTEGER, MC VARCHAR(20), JE DOUBLE, SJ VARCHAR(20), SF INTEGER)")));
    QVERIFY(db.transaction());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO ITEMS VALUES (?, ?, ?, ?, ?)")));
    for (int i = 1; i <= 600; ++i) {
        q.addBindValue(i);
        q.addBindValue(i == 2 ? QStringLiteral("  西药  ") : QStringLiteral("品目%1").arg(i));
        q.addBindValue(i == 3 ? QVariant() : QVariant(i * 1.5));
        q.addBindValue(QStringLiteral("2025-01-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        q.addBindValue(i % 2);
        QVERIFY(q.exec());
    }
    QVERIFY(db.commit());
}

void TestBiaoGeLie::cleanupTestCase()
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("biaogelie"));
}

void TestBiaoGeLie::cellText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    const QDateTime dt(QDate(2025, 3, 9), QTime(14, 5, 33));
    QTest::newRow("plain") << 0 << "ignored" << QVariant(12) << "12";
    QTest::newRow("two words, true") << 1 << "中|西" << QVariant(true) << "中";
    QTest::newRow("two words, false") << 1 << "中|西" << QVariant(false) << "西";
    QTest::newRow("two words, stored 1") << 1 << "中医|西医" << QVariant(1) << "中医";
    QTest::newRow("two words, stored 0") << 1 << "中医|西医" << QVariant(0) << "西医";
    QTest::newRow("two words, NULL") << 1 << "中|西" << sqlNull(QMetaType::Bool) << "";
    QTest::newRow("one word, NULL") << 1 << "中医" << sqlNull(QMetaType::Bool) << "";
    QTest::newRow("plain true") << 0 << "" << QVariant(true) << "是";
    QTest::newRow("plain false") << 0 << "" << QVariant(false) << "否";
    QTest::newRow("plain NULL yes/no") << 0 << "" << sqlNull(QMetaType::Bool) << "";
    QTest::newRow("extra words ignored") << 1 << "是|否|未知" << QVariant(false) << "否";
    QTest::newRow("one word, true") << 1 << "中医" << QVariant(true) << "中医";
    QTest::newRow("one word, false") << 1 << "中医" << QVariant(false) << "";
    QTest::newRow("empty false word") << 1 << "已收|" << QVariant(false) << "";
    QTest::newRow("date only") << 2 << "yyyy-MM-dd" << QVariant(dt) << "2025-03-09";
    QTest::newRow("date and minutes") << 2 << "yyyy-MM-dd HH:mm" << QVariant(dt) << "2025-03-09 14:05";
    QTest::newRow("a date value") << 2 << "yyyy-MM-dd" << QVariant(QDate(2025, 12, 1)) << "2025-12-01";
    QTest::newRow("a time value") << 2 << "HH:mm" << QVariant(QTime(8, 3)) << "08:03";
    QTest::newRow("date NULL") << 2 << "yyyy-MM-dd" << sqlNull(QMetaType::QDateTime) << "";
    QTest::newRow("date invalid") << 2 << "yyyy-MM-dd" << QVariant() << "";
    QTest::newRow("date, other type") << 2 << "yyyy-MM-dd" << QVariant(QStringLiteral("明天")) << "明天";
    QTest::newRow("number") << 3 << "%0.2f" << QVariant(3.14159) << "3.14";
    QTest::newRow("number, three places") << 3 << "%0.3f" << QVariant(2.5) << "2.500";
    QTest::newRow("number without format") << 3 << "" << QVariant(2) << "2.000";
    QTest::newRow("number NULL") << 3 << "%0.2f" << sqlNull(QMetaType::Double) << "";
    QTest::newRow("number, text value") << 3 << "%0.2f" << QVariant(QStringLiteral("12.345")) << "12.35";
    // No single precision on the way: the cents of large amounts survive.
    QTest::newRow("amount keeps cents") << 3 << "%0.2f" << QVariant(123456.78) << "123456.78";
    QTest::newRow("million keeps cents") << 3 << "%0.2f" << QVariant(1234567.89) << "1234567.89";
    QTest::newRow("above 2^24") << 3 << "%0.2f" << QVariant(16777217.0) << "16777217.00";
    // Money by the one rule: half a cent up on the decimal value, whatever
    // the binary double lies on.
    QTest::newRow("1.005") << 3 << "%0.2f" << QVariant(1.005) << "1.01";
    QTest::newRow("0.015") << 3 << "%.2f" << QVariant(0.015) << "0.02";
    QTest::newRow("0.055") << 3 << "%0.2f" << QVariant(0.055) << "0.06";
    QTest::newRow("negative half cent") << 3 << "%0.2f" << QVariant(-1.005) << "-1.01";
    QTest::newRow("large half cent") << 3 << "%0.2f" << QVariant(7654321.505) << "7654321.51";
    QTest::newRow("price keeps three") << 3 << "%0.3f" << QVariant(2.0005) << "2.001";
    QTest::newRow("whole amount") << 3 << "%0.2f" << QVariant(qlonglong(3)) << "3.00";
    QTest::newRow("format not for a number") << 3 << "%s" << QVariant(1.5) << "1.500";
    QTest::newRow("two conversions") << 3 << "%f %f" << QVariant(1.5) << "1.500";
    QTest::newRow("percent sign kept") << 3 << "%0.1f%%" << QVariant(12.34) << "12.3%";
    QTest::newRow("age to a reference date") << 4 << "2025-03-01" << QVariant(QDate(2007, 8, 1)) << "17岁7月";
    QTest::newRow("age in days") << 4 << "2025-05-20" << QVariant(QDate(2025, 5, 10)) << "10天";
    QTest::newRow("unknown kind") << 9 << "x" << QVariant(5) << "";
}

void TestBiaoGeLie::cellText()
{
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    TBiaoGeLieDaiLi delegate(nullptr, kind, format);
    QCOMPARE(delegate.GeShiHuaWenBen(value), text);
}

void TestBiaoGeLie::plainYesNoColumnInWords()
{
    // A yes/no column set up as plain text shows the interface's words, a
    // NULL nothing: never the toolkit's "true" or "false".
    QStandardItemModel model(3, 2);
    model.setData(model.index(0, 0), true);
    model.setData(model.index(1, 0), false);
    model.setData(model.index(2, 0), sqlNull(QMetaType::Bool));
    model.setData(model.index(0, 1), QStringLiteral("true"));
    QTableView view;
    view.setModel(&model);
    Glo_SheZhiBiaoGeLie(&view, {Glo_BiaoGeLie(QStringLiteral("会员")), Glo_BiaoGeLie(QStringLiteral("备注"))});
    auto* delegate = qobject_cast<QStyledItemDelegate*>(view.itemDelegateForIndex(model.index(0, 0)));
    QVERIFY(delegate);
    auto shown = [&](int row, int column) {
        return delegate->displayText(model.index(row, column).data(), QLocale());
    };
    QCOMPARE(shown(0, 0), QStringLiteral("是"));
    QCOMPARE(shown(1, 0), QStringLiteral("否"));
    QCOMPARE(shown(2, 0), QString());
    QCOMPARE(shown(0, 1), QStringLiteral("true")); // a text stays as it is
}

void TestBiaoGeLie::plainColumnShowsFixedWordsInTheScript_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A stored fixed word reads in the interface's script in any list; a
    // typed text, even one OpenCC would convert, stays as it was typed.
    QTest::newRow("insurance category") << false << "甲类" << "甲類";
    QTest::newRow("built-in supplier") << false << "库存盘盈(系统内置)" << "庫存盤盈(系統內置)";
    QTest::newRow("built-in supplier's note") << false << "盘点实物多于账面时的补入库供货方"
                                              << "盤點實物多於賬面時的補入庫供貨方";
    QTest::newRow("typed name") << false << "阿莫西林胶囊" << "阿莫西林胶囊";
    QTest::newRow("word inside a typed text") << false << "甲类药品" << "甲类药品";
    QTest::newRow("simplified interface") << true << "甲类" << "甲类";
}

void TestBiaoGeLie::plainColumnShowsFixedWordsInTheScript()
{
    QFETCH(bool, simplified);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QList<QTranslator*> installed = Glo_ZhuangZaiFanYi(simplified);
    auto removed = qScopeGuard([&installed] {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), stored);
    QTableView view;
    view.setModel(&model);
    Glo_SheZhiBiaoGeLie(&view, {Glo_BiaoGeLie(QStringLiteral("医保"))});
    auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(view.itemDelegateForIndex(model.index(0, 0)));
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(model.index(0, 0).data(), QLocale()), shown);
    QCOMPARE(delegate->GeShiHuaWenBen(model.index(0, 0)), shown);
    // The model keeps what is stored.
    QCOMPARE(model.index(0, 0).data().toString(), stored);
}

void TestBiaoGeLie::checkBoxColumn()
{
    // Both words empty: a check box and no text.
    TBiaoGeLieDaiLi box(nullptr, TBiaoGeLieDaiLi::ShiFou, QString());
    QCOMPARE(box.GeShiHuaWenBen(true), QString());

    QStandardItemModel model(2, 2);
    model.setData(model.index(0, 0), true);
    model.setData(model.index(1, 0), false);
    model.setData(model.index(0, 1), true);
    model.setData(model.index(1, 1), false);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new TBiaoGeLieDaiLi(&view, TBiaoGeLieDaiLi::ShiFou, QString()));
    view.setItemDelegateForColumn(1, new TBiaoGeLieDaiLi(&view, TBiaoGeLieDaiLi::ShiFou, QStringLiteral("|")));
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QImage image = view.viewport()->grab().toImage();
    auto cell = [&](int row, int column) { return image.copy(view.visualRect(model.index(row, column))); };
    QVERIFY(cell(0, 0) != cell(1, 0)); // checked and unchecked differ
    QCOMPARE(cell(0, 1), cell(0, 0));  // "|" gives two empty words: a box as well
    QCOMPARE(cell(1, 1), cell(1, 0));

    QStyleOptionViewItem option;
    option.initFrom(&view);
    const QSize hint = view.itemDelegateForColumn(0)->sizeHint(option, model.index(0, 0));
    QVERIFY(hint.width() > 8 && hint.height() > 8); // room for the box
}

void TestBiaoGeLie::selectedCellBackground()
{
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), 1.0);
    model.setData(model.index(1, 0), 2.0);
    QTableView view;
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new TBiaoGeLieDaiLi(&view, TBiaoGeLieDaiLi::ShuZi, QStringLiteral("%0.2f")));
    view.resize(300, 200);
    view.setColumnWidth(0, 150);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.selectRow(0);

    const QImage image = view.viewport()->grab().toImage();
    const QRect selected = view.visualRect(model.index(0, 0));
    const QRect plain = view.visualRect(model.index(1, 0));
    // Left edge: away from the right-aligned text.
    QCOMPARE(image.pixelColor(selected.left() + 3, selected.center().y()),
             view.palette().color(QPalette::Active, QPalette::Highlight));
    QVERIFY(image.pixelColor(plain.left() + 3, plain.center().y())
            != view.palette().color(QPalette::Active, QPalette::Highlight));
}

void TestBiaoGeLie::setColumns()
{
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT MLSN, MC, JE, SJ, SF FROM ITEMS ORDER BY MLSN"), db);
    QTableView view;
    view.setModel(&model);
    const int defaultWidth = view.columnWidth(1);

    Glo_SheZhiBiaoGeLie(&view, {
        {QStringLiteral("编号"), 60, true, 0, QString()},
        {QStringLiteral("名称"), 0, false, 0, QString()},
        {QStringLiteral("金额"), 90, false, 3, QStringLiteral("%0.2f")},
        {QStringLiteral("日期"), 120, true, 2, QStringLiteral("yyyy-MM-dd")},
        {QStringLiteral("中西"), 40, false, 1, QStringLiteral("中|西")},
        {QStringLiteral("no such column"), 40, false, 1, QStringLiteral("x")},
    });

    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("编号"));
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("中西"));
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(!view.isColumnHidden(1));
    QCOMPARE(view.columnWidth(1), defaultWidth); // width 0 leaves it
    QCOMPARE(view.columnWidth(2), 90);
    QVERIFY(!qobject_cast<TBiaoGeLieDaiLi*>(view.itemDelegateForColumn(1)));

    auto* amount = qobject_cast<TBiaoGeLieDaiLi*>(view.itemDelegateForColumn(2));
    QVERIFY(amount);
    QCOMPARE(amount->parent(), &view);
    QCOMPARE(amount->GeShiHuaWenBen(model.data(model.index(2, 2))), QString()); // NULL amount
    QCOMPARE(amount->GeShiHuaWenBen(model.data(model.index(0, 2))), QStringLiteral("1.50"));
    // A hidden column keeps its caption and delegate.
    QVERIFY(view.isColumnHidden(3));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("日期"));
    QCOMPARE(qobject_cast<TBiaoGeLieDaiLi*>(view.itemDelegateForColumn(3))->XianShiLeiXing(), 2);
    auto* words = qobject_cast<TBiaoGeLieDaiLi*>(view.itemDelegateForColumn(4));
    QCOMPARE(words->GeShiHuaWenBen(model.data(model.index(0, 4))), QStringLiteral("中"));
    QCOMPARE(words->GeShiHuaWenBen(model.data(model.index(1, 4))), QStringLiteral("西"));

    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.selectRow(1);
    view.viewport()->grab(); // every kind paints
}

void TestBiaoGeLie::setColumnsAgainKeepsOrReplacesDelegates()
{
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT MLSN, JE FROM ITEMS"), db);
    QTableView view;
    view.setModel(&model);
    const QList<TBiaoGeLieShuXing> columns{{QStringLiteral("编号"), 0, false, 0, QString()},
                                           {QStringLiteral("金额"), 0, false, 3, QStringLiteral("%0.2f")}};
    Glo_SheZhiBiaoGeLie(&view, columns);
    // Besides the columns' own, one for the plain columns, set once.
    QPointer<QAbstractItemDelegate> plain = view.itemDelegate();
    QVERIFY(qobject_cast<TBiaoGeLieDaiLi*>(plain));
    QPointer<QAbstractItemDelegate> first = view.itemDelegateForColumn(1);
    // The same columns again (a reload) keep the delegate.
    Glo_SheZhiBiaoGeLie(&view, columns);
    QCOMPARE(view.itemDelegateForColumn(1), first.data());
    QCOMPARE(view.findChildren<TBiaoGeLieDaiLi*>().size(), 2);
    // Another format replaces it.
    Glo_SheZhiBiaoGeLie(&view, {columns[0], {QStringLiteral("金额"), 0, false, 3, QStringLiteral("%0.3f")}});
    QVERIFY(view.itemDelegateForColumn(1) != first);
    QTRY_VERIFY(!first);
    QCOMPARE(view.findChildren<TBiaoGeLieDaiLi*>().size(), 2);

    Glo_SheZhiBiaoGeLie(&view, {columns[0], {QStringLiteral("金额"), 0, false, 0, QString()}});
    QVERIFY(!view.itemDelegateForColumn(1));
    QTRY_COMPARE(view.findChildren<TBiaoGeLieDaiLi*>().size(), 1);
    QCOMPARE(view.itemDelegate(), plain.data());
}

void TestBiaoGeLie::setColumnsWithoutModel()
{
    QTableView view;
    Glo_SheZhiBiaoGeLie(&view, {{QStringLiteral("x"), 10, true, 3, QString()}});
    Glo_SheZhiBiaoGeLie(nullptr, {{QStringLiteral("x"), 10, true, 3, QString()}});
    QVERIFY(view.findChildren<TBiaoGeLieDaiLi*>().isEmpty());
}

void TestBiaoGeLie::currentRecord()
{
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT MLSN, MC FROM ITEMS ORDER BY MLSN"), db);
    QTableView view;
    QVERIFY(Glo_DangQianJiLu(&view).isEmpty());
    view.setModel(&model);
    QVERIFY(Glo_DangQianJiLu(&view).isEmpty()); // no current row
    view.setCurrentIndex(model.index(1, 1));
    const QSqlRecord record = Glo_DangQianJiLu(&view);
    QCOMPARE(record.count(), 2);
    QCOMPARE(record.value(QStringLiteral("MLSN")).toInt(), 2);
    QCOMPARE(record.value(QStringLiteral("MC")).toString(), QStringLiteral("  西药  "));

    QStandardItemModel other(3, 3);
    view.setModel(&other);
    view.setCurrentIndex(other.index(1, 1));
    QVERIFY(Glo_DangQianJiLu(&view).isEmpty());
    QVERIFY(Glo_DangQianJiLu(nullptr).isEmpty());
}

void TestBiaoGeLie::findRowBeyondLoadedRows()
{
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT MLSN, MC FROM ITEMS ORDER BY MLSN"), db);
    QTableView view;
    view.setModel(&model);
    QVERIFY(model.canFetchMore()); // not all 600 rows loaded yet
    QVERIFY(model.rowCount() < 580);

    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("MLSN"), 580, false), 579);
    QVERIFY(!view.selectionModel()->hasSelection());
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("mlsn"), 581, true), 580);
    QVERIFY(view.selectionModel()->isRowSelected(580, QModelIndex()));
    QCOMPARE(Glo_DangQianJiLu(&view).value(0).toInt(), 581);
}

void TestBiaoGeLie::findRowMisses()
{
    QSqlQueryModel model;
    QTableView view;
    view.setModel(&model);
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("MLSN"), 1, true), -1); // no rows
    model.setQuery(QStringLiteral("SELECT MLSN, MC FROM ITEMS"), db);
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("MLSN"), 601, true), -1);
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("NOSUCH"), 1, true), -1);
    // A text column whose values read as no number never matches 0.
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("MC"), 0, true), -1);
    QVERIFY(!view.selectionModel()->hasSelection());
    QCOMPARE(Glo_DingWeiHang(nullptr, QStringLiteral("MLSN"), 1, true), -1);

    QStandardItemModel other(3, 1);
    view.setModel(&other);
    QCOMPARE(Glo_DingWeiHang(&view, QStringLiteral("MLSN"), 1, true), -1);
}

void TestBiaoGeLie::seekText()
{
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT MLSN, MC FROM ITEMS WHERE MLSN <= 5 ORDER BY MLSN")));
    QVERIFY(Glo_DingWeiJiLu(&q, 1, QStringLiteral("西药"))); // stored with blanks around it
    QCOMPARE(q.value(0).toInt(), 2);
    QVERIFY(Glo_DingWeiJiLu(&q, 1, QStringLiteral("品目1")));
    QCOMPARE(q.value(0).toInt(), 1); // searches from the first row
    QVERIFY(!Glo_DingWeiJiLu(&q, 1, QStringLiteral(" 西药"))); // the search text is not trimmed
    QCOMPARE(q.value(0).toInt(), 1);
}

void TestBiaoGeLie::seekInteger()
{
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT MC, MLSN, JE FROM ITEMS WHERE MLSN <= 5 ORDER BY MLSN")));
    QVERIFY(Glo_DingWeiJiLu(&q, 1, 4));
    QCOMPARE(q.value(1).toInt(), 4);
    // Row 3's amount is NULL: it is no 0.
    QVERIFY(!Glo_DingWeiJiLu(&q, 2, 0));
    QVERIFY(Glo_DingWeiJiLu(&q, 2, 3)); // 2 * 1.5
    QCOMPARE(q.value(1).toInt(), 2);
}

void TestBiaoGeLie::seekFailureRestoresPosition_data()
{
    QTest::addColumn<int>("position"); // row, or QSql::BeforeFirstRow / AfterLastRow

    QTest::newRow("on a row") << 2;
    QTest::newRow("before the first row") << int(QSql::BeforeFirstRow);
    QTest::newRow("after the last row") << int(QSql::AfterLastRow);
}

void TestBiaoGeLie::seekFailureRestoresPosition()
{
    QFETCH(int, position);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT MLSN, MC FROM ITEMS WHERE MLSN <= 5 ORDER BY MLSN")));
    if (position >= 0) {
        QVERIFY(q.seek(position));
    } else if (position == QSql::AfterLastRow) {
        while (q.next()) {
        }
    }
    QCOMPARE(q.at(), position);

    QVERIFY(!Glo_DingWeiJiLu(&q, 1, QStringLiteral("草药")));
    QVERIFY(!Glo_DingWeiJiLu(&q, 0, 99));
    QCOMPARE(q.at(), position);
    if (position >= 0)
        QCOMPARE(q.value(0).toInt(), position + 1);
}

void TestBiaoGeLie::seekUnusableQuery()
{
    QVERIFY(!Glo_DingWeiJiLu(nullptr, 0, 1));
    QSqlQuery idle(db);
    QVERIFY(!Glo_DingWeiJiLu(&idle, 0, QStringLiteral("x")));
    QSqlQuery update(db);
    QVERIFY(update.exec(QStringLiteral("UPDATE ITEMS SET SF = SF WHERE MLSN = 1")));
    QVERIFY(!Glo_DingWeiJiLu(&update, 0, 1));

    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT MLSN FROM ITEMS WHERE MLSN <= 5 ORDER BY MLSN")));
    QVERIFY(!Glo_DingWeiJiLu(&q, 5, 1)); // no such column

    // A forward-only query could not go back to where it was.
    QSqlQuery forward(db);
    forward.setForwardOnly(true);
    QVERIFY(forward.exec(QStringLiteral("SELECT MLSN FROM ITEMS WHERE MLSN <= 5 ORDER BY MLSN")));
    QVERIFY(forward.next());
    QVERIFY(!Glo_DingWeiJiLu(&forward, 0, 3));
    QCOMPARE(forward.value(0).toInt(), 1);
}

QTEST_MAIN(TestBiaoGeLie)
#include "tst_biaogelie.moc"
