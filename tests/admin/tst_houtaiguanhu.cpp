#include "support/Fixtures.h"
#include "support/FitCheck.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuGuanHu.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QUuid>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

// The maintenance console: statements, its transaction (never left open on
// the shared connection), index switching, tools, and the structure tree.
class TestHouTaiGuanHu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formStartsEmpty();
    void runShowsRowsOrAffectedCount();
    void runUsesTheSelectionOnly();
    void failedStatementLeavesTheHistory();
    void commitKeepsAndRollbackUndoes();
    void closingRollsTheTransactionBack();
    void deletingRollsTheTransactionBack();
    void indexesOffAndOnAgain();
    void indexSwitchJoinsAnOpenTransaction();
    void tools();

    void treeListsTheDatabase();
    void treeShowsColumnsIndexesAndTriggers();
    void refreshingTwiceGivesTheSameTree();
    void doubleClickInsertsNames();
    void windowsFitTheScreen();

private:
    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    // What another workstation sees: committed rows only.
    QVariant otherSees(const QString& sql)
    {
        QVariant value;
        {
            QSqlQuery q(m_db->connect(QStringLiteral("other")));
            q.setForwardOnly(true);
            if (q.exec(sql) && q.next())
                value = q.value(0);
        }
        m_db->disconnect(QStringLiteral("other"));
        return value;
    }
    static QStringList ordinaryIndexes(int inactive)
    {
        QStringList names;
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 "
                              "AND RDB$UNIQUE_FLAG = 0 AND RDB$INDEX_NAME NOT LIKE 'RDB%' "
                              "AND COALESCE(RDB$INDEX_INACTIVE, 0) = %1 ORDER BY 1")
                   .arg(inactive));
        while (q.next())
            names << q.value(0).toString().trimmed();
        return names;
    }
    static QStringList keyAndUniqueIndexes()
    {
        QStringList names;
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT RDB$INDEX_NAME || COALESCE(RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES "
                              "WHERE RDB$SYSTEM_FLAG = 0 AND (RDB$UNIQUE_FLAG = 1 OR RDB$INDEX_NAME LIKE 'RDB%') "
                              "ORDER BY 1"));
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    THouTaiShuJuGuanHu* console()
    {
        m_console = new THouTaiShuJuGuanHu;
        return m_console;
    }
    static void click(QWidget* w, const char* name) { w->findChild<QPushButton*>(QLatin1String(name))->click(); }
    static QPlainTextEdit* editor(QWidget* w)
    {
        return w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_SQL"));
    }
    static QString history(QWidget* w)
    {
        return w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_HistorySQL"))->toPlainText();
    }
    static void runSql(QWidget* w, const QString& sql)
    {
        editor(w)->setPlainText(sql);
        click(w, "pushButton_RUN");
    }
    static QString result(QWidget* w) { return w->findChild<QLabel*>(QStringLiteral("label_SQL_Result"))->text(); }
    static QTableView* table(QWidget* w) { return w->findChild<QTableView*>(QStringLiteral("tableView_CommonUse")); }
    static QTreeWidget* tree(QWidget* w) { return w->findChild<QTreeWidget*>(QStringLiteral("treeWidget_DB")); }
    static QTreeWidgetItem* child(QTreeWidgetItem* parent, const QString& name)
    {
        for (int i = 0; i < parent->childCount(); ++i) {
            if (parent->child(i)->data(0, Qt::UserRole).toString() == name)
                return parent->child(i);
        }
        return nullptr;
    }
    static QStringList texts(QTreeWidgetItem* parent)
    {
        QStringList out;
        for (int i = 0; i < parent->childCount(); ++i)
            out << parent->child(i)->text(0);
        return out;
    }
    static QString dump(QTreeWidgetItem* item, int depth = 0)
    {
        QString out = QString(depth, QLatin1Char(' ')) + item->text(0) + QLatin1Char('\t')
                      + item->data(0, Qt::UserRole).toString() + QLatin1Char('\n');
        for (int i = 0; i < item->childCount(); ++i)
            out += dump(item->child(i), depth + 1);
        return out;
    }

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<THouTaiShuJuGuanHu> m_console;
};

void TestHouTaiGuanHu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestHouTaiGuanHu::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
}

void TestHouTaiGuanHu::cleanup()
{
    delete m_console;
    delete m_db;
    m_db = nullptr;
}

void TestHouTaiGuanHu::formStartsEmpty()
{
    auto* w = console();
    auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("SQL Code"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("SQL History"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Other Tools"));
    QCOMPARE(tree(w)->topLevelItemCount(), 0);
    QVERIFY(!table(w)->model());
    QCOMPARE(table(w)->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        QVERIFY(!box->isChecked());
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
}

void TestHouTaiGuanHu::runShowsRowsOrAffectedCount()
{
    auto* w = console();
    runSql(w, QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1"));
    QCOMPARE(result(w), QStringLiteral("SQL CMD: SELECT DEPTSN, DEPTNAME FROM G_AE02_A1"));
    QVERIFY(table(w)->model());
    QCOMPARE(table(w)->model()->index(0, 1).data().toString(), QStringLiteral("门诊部"));

    runSql(w, QStringLiteral("UPDATE G_AE02_A1 SET DEPTKIND = DEPTKIND WHERE DEPTSN < 0"));
    QCOMPARE(result(w), QStringLiteral("0 rows affected!"));
    QVERIFY(!table(w)->model());
    runSql(w, QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (801, '检验科')"));
    QCOMPARE(result(w), QStringLiteral("1 rows affected!"));
    // Without BEGIN TRANS each statement is committed on its own.
    QCOMPARE(otherSees(QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1 WHERE DEPTSN = 801")).toString(),
             QStringLiteral("检验科"));
    QCOMPARE(history(w), QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1\n"
                                        "UPDATE G_AE02_A1 SET DEPTKIND = DEPTKIND WHERE DEPTSN < 0\n"
                                        "INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (801, '检验科')"));
}

void TestHouTaiGuanHu::runUsesTheSelectionOnly()
{
    auto* w = console();
    editor(w)->setPlainText(QStringLiteral("garbage before\nSELECT DEPTNAME\nFROM G_AE02_A1\ngarbage after"));
    QTextCursor cursor = editor(w)->textCursor();
    const int start = int(editor(w)->toPlainText().indexOf(QLatin1String("SELECT")));
    const int end = int(editor(w)->toPlainText().indexOf(QLatin1String("\ngarbage after")));
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    editor(w)->setTextCursor(cursor);
    click(w, "pushButton_RUN");
    QCOMPARE(result(w), QStringLiteral("SQL CMD: SELECT DEPTNAME\nFROM G_AE02_A1"));
    QCOMPARE(history(w), QStringLiteral("SELECT DEPTNAME\nFROM G_AE02_A1"));
}

void TestHouTaiGuanHu::failedStatementLeavesTheHistory()
{
    auto* w = console();
    runSql(w, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    runSql(w, QStringLiteral("SELECT NOSUCHCOLUMN FROM G_AE02_A1"));
    QVERIFY(result(w).contains(QLatin1String("NOSUCHCOLUMN")));
    QVERIFY(!table(w)->model());
    QCOMPARE(history(w), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));

    // An empty editor runs nothing.
    runSql(w, QString());
    QCOMPARE(result(w), QString());
    QCOMPARE(history(w), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
}

void TestHouTaiGuanHu::commitKeepsAndRollbackUndoes()
{
    auto* w = console();
    click(w, "pushButton_BEGINTRANS");
    QCOMPARE(result(w), QStringLiteral("trans started succesfully"));
    QVERIFY(w->ShiWuKaiQi());
    click(w, "pushButton_BEGINTRANS");
    QVERIFY(result(w).startsWith(QLatin1String("trans started failed!    ")));

    runSql(w, QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (802, 'A')"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 802")).toInt(), 1);
    QCOMPARE(otherSees(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 802")).toInt(), 0);
    click(w, "pushButton_ROLLBACK");
    QCOMPARE(result(w), QStringLiteral("trans rollback succesfully"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 802")).toInt(), 0);

    click(w, "pushButton_BEGINTRANS");
    runSql(w, QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (803, 'B')"));
    click(w, "pushButton_COMMIT");
    QCOMPARE(result(w), QStringLiteral("trans commit succesfully"));
    QVERIFY(!w->ShiWuKaiQi());
    QCOMPARE(otherSees(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 803")).toInt(), 1);

    click(w, "pushButton_COMMIT");
    QVERIFY(result(w).startsWith(QLatin1String("trans commit failed    ")));
}

void TestHouTaiGuanHu::closingRollsTheTransactionBack()
{
    auto* w = console();
    w->show();
    click(w, "pushButton_BEGINTRANS");
    runSql(w, QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = 'changed'"));
    runSql(w, QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1"));  // a result reading inside it
    QCOMPARE(table(w)->model()->index(0, 0).data().toString(), QStringLiteral("changed"));
    click(w, "pushButton_Exit");
    QVERIFY(!w->isVisible());

    // Undone at once, and the shared connection is free for the next write.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTNAME = 'changed'")).toInt(), 0);
    QSqlDatabase db = dm()->LianJie();
    QVERIFY(db.transaction());
    QVERIFY(db.rollback());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_console);
}

void TestHouTaiGuanHu::deletingRollsTheTransactionBack()
{
    // The login dialog is the console's parent: going with it undoes too.
    auto* parent = new QWidget;
    auto* w = new THouTaiShuJuGuanHu(parent);
    click(w, "pushButton_BEGINTRANS");
    runSql(w, QStringLiteral("DELETE FROM G_AE02_A1"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")).toInt(), 0);
    delete parent;
    QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")).toInt() > 0);
    QVERIFY(dm()->LianJie().transaction());
    QVERIFY(dm()->LianJie().rollback());
}

void TestHouTaiGuanHu::indexesOffAndOnAgain()
{
    const QStringList active = ordinaryIndexes(0);
    const QStringList keys = keyAndUniqueIndexes();
    QVERIFY(active.size() > 10);
    QVERIFY(ordinaryIndexes(1).isEmpty());

    auto* w = console();
    click(w, "pushButton_InactiveIdx");
    QCOMPARE(ordinaryIndexes(0), QStringList());
    QCOMPARE(ordinaryIndexes(1), active);
    QCOMPARE(keyAndUniqueIndexes(), keys);

    click(w, "pushButton_ActiveIdx");
    QCOMPARE(ordinaryIndexes(0), active);
    QCOMPARE(keyAndUniqueIndexes(), keys);
}

void TestHouTaiGuanHu::indexSwitchJoinsAnOpenTransaction()
{
    auto* w = console();
    click(w, "pushButton_BEGINTRANS");
    runSql(w, QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (804, 'C')"));
    click(w, "pushButton_InactiveIdx");
    QVERIFY(w->ShiWuKaiQi());
    // The operator's work was not committed behind his back.
    QCOMPARE(otherSees(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 804")).toInt(), 0);
    click(w, "pushButton_ROLLBACK");
    QCOMPARE(result(w), QStringLiteral("trans rollback succesfully"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1 WHERE DEPTSN = 804")).toInt(), 0);
    QCOMPARE(ordinaryIndexes(1), QStringList());
}

void TestHouTaiGuanHu::tools()
{
    auto* w = console();
    click(w, "pushButton_GenUUID");
    const QString uuid = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_UUID"))->text();
    QVERIFY(uuid.startsWith(QLatin1Char('{')) && uuid.endsWith(QLatin1Char('}')));
    QVERIFY(!QUuid::fromString(uuid).isNull());

    click(w, "pushButton_GetDBServerDateTime");
    const QDateTime now = QDateTime::fromString(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_DB_NOW"))->text(),
                                                QStringLiteral("yyyy-MM-dd HH:mm"));
    QVERIFY(now.isValid());
    QVERIFY(qAbs(now.secsTo(QDateTime::currentDateTime())) < 120);

    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (71, '阿莫西林', NULL)"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, JSM) VALUES (72, '棉签', 'KEEP')"));
    click(w, "pushButton_PinYinCode");  // nothing ticked: nothing done
    QVERIFY(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 71")).isNull());
    w->findChild<QCheckBox*>(QStringLiteral("checkBox_Include_G_3MMX"))->setChecked(true);
    click(w, "pushButton_PinYinCode");
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 71")).toString(), QStringLiteral("AMXL"));
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 72")).toString(), QStringLiteral("KEEP"));
    w->findChild<QCheckBox*>(QStringLiteral("checkBox_IgnoreExists"))->setChecked(true);
    click(w, "pushButton_PinYinCode");
    QCOMPARE(scalar(QStringLiteral("SELECT JSM FROM G_3MMX WHERE MLSN = 72")).toString(), QStringLiteral("MQ"));
}

void TestHouTaiGuanHu::treeListsTheDatabase()
{
    auto* w = console();
    click(w, "pushButton_RefreshDBTree");
    QTreeWidget* t = tree(w);
    QCOMPARE(t->topLevelItemCount(), 4);

    const int tables = scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0")).toInt();
    const int sequences = scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$SYSTEM_FLAG = 0")).toInt();
    const int procedures = scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$SYSTEM_FLAG = 0")).toInt();
    const int functions = scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$SYSTEM_FLAG = 0")).toInt();
    QVERIFY(tables > 50 && sequences > 5 && procedures == 6 && functions == 2);
    QCOMPARE(t->topLevelItem(0)->text(0), QStringLiteral("Table/View-UserDefine ( %1 )").arg(tables));
    QCOMPARE(t->topLevelItem(0)->childCount(), tables);
    QCOMPARE(t->topLevelItem(1)->text(0), QStringLiteral("Sequencs(s) ( %1 )").arg(sequences));
    QCOMPARE(t->topLevelItem(2)->text(0), QStringLiteral("Procedure(s)-UserDefine ( %1 )").arg(procedures));
    QCOMPARE(t->topLevelItem(3)->text(0), QStringLiteral("Stored Function(s) ( %1 )").arg(functions));
    for (int i = 0; i < 4; ++i)
        QVERIFY(t->topLevelItem(i)->data(0, Qt::UserRole).toString().isEmpty());

    QTreeWidgetItem* sequence = child(t->topLevelItem(1), QStringLiteral("SEQ_KB01"));
    QVERIFY(sequence);
    const QVariant start = scalar(
        QStringLiteral("SELECT RDB$INITIAL_VALUE FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'SEQ_KB01'"));
    QCOMPARE(sequence->text(0), QStringLiteral(" SEQ_KB01 ( Start With %1  Step 1 )").arg(start.toLongLong()));

    // Inputs before outputs; a procedure without parameters has no child.
    QTreeWidgetItem* proce01 = child(t->topLevelItem(2), QStringLiteral("PROCE01"));
    QVERIFY(proce01);
    QCOMPARE(texts(proce01), QStringList({"SEQNAME ( INPUT )", "NEXTVALUE ( OUTPUT )"}));
    QTreeWidgetItem* proce02 = child(t->topLevelItem(2), QStringLiteral("PROCE02"));
    QCOMPARE(texts(proce02).mid(0, 3),
             QStringList({"SQLSTR ( INPUT )", "OUTFIELDTYPE ( INPUT )", "OUTINTEGER ( OUTPUT )"}));
    QCOMPARE(child(t->topLevelItem(2), QStringLiteral("PROCE04"))->childCount(), 0);

    QTreeWidgetItem* function = child(t->topLevelItem(3), QStringLiteral("FUN_NOW"));
    QVERIFY(function);
    QCOMPARE(function->text(0), QStringLiteral("FUN_NOW ( Create Function )"));
}

void TestHouTaiGuanHu::treeShowsColumnsIndexesAndTriggers()
{
    run(QStringLiteral("CREATE TABLE ZZ_SHU (JE NUMERIC(15,2), MC VARCHAR(20) NOT NULL, RQ DATE, SL INTEGER)"));
    run(QStringLiteral("CREATE INDEX IX_ZZ_SHU_MC ON ZZ_SHU (MC)"));
    run(QStringLiteral("CREATE INDEX IX_ZZ_SHU_RQ ON ZZ_SHU (RQ)"));
    run(QStringLiteral("ALTER INDEX IX_ZZ_SHU_RQ INACTIVE"));
    run(QStringLiteral("CREATE TRIGGER TR_ZZ_SHU FOR ZZ_SHU BEFORE INSERT POSITION 5 AS BEGIN END"));
    run(QStringLiteral("CREATE VIEW ZZ_VIEW AS SELECT MC FROM ZZ_SHU"));

    auto* w = console();
    w->ShuaXinShuJuKuShu();
    QTreeWidgetItem* tables = tree(w)->topLevelItem(0);
    QTreeWidgetItem* table = child(tables, QStringLiteral("ZZ_SHU"));
    QVERIFY(table);
    QCOMPARE(table->text(0), QStringLiteral("ZZ_SHU"));
    QCOMPARE(texts(table), QStringList({
                               "Index(s)-UserDefine ",
                               "Tirgger(s)-UserDefine ",
                               "JE ( BIGINT - Null )  NUMERIC ( 15.2 )",
                               "MC ( VARCHAR - NotNULL )  20 char(s) occupy 80 bytes",
                               "RQ ( DATE - Null )  4 byte(s)",
                               "SL ( INTEGER - Null )  4 byte(s)",
                           }));
    QStringList indexes = texts(table->child(0));
    indexes.sort();
    QCOMPARE(indexes, QStringList({"IX_ZZ_SHU_MC ( ACTIVE )", "IX_ZZ_SHU_RQ ( INACTIVE )"}));
    QCOMPARE(texts(table->child(1)), QStringList({"TR_ZZ_SHU (before insert 5 Active )"}));
    QCOMPARE(table->child(2)->data(0, Qt::UserRole).toString(), QStringLiteral("JE"));

    // A view is listed with its columns and its two empty groups.
    QTreeWidgetItem* view = child(tables, QStringLiteral("ZZ_VIEW"));
    QVERIFY(view);
    QCOMPARE(view->childCount(), 3);
    QCOMPARE(view->child(0)->childCount(), 0);
    QCOMPARE(view->child(1)->childCount(), 0);

    // A real table of the clinic: its primary key index is the database's own.
    QTreeWidgetItem* departments = child(tables, QStringLiteral("G_AE02_A1"));
    QVERIFY(departments);
    QCOMPARE(departments->child(2)->text(0), QStringLiteral("DEPTSN ( INTEGER - NotNULL )  4 byte(s)"));
    QTreeWidgetItem* catalogue = child(tables, QStringLiteral("G_3MMX"));
    QTreeWidgetItem* price = child(catalogue, QStringLiteral("DJ_JJ"));
    QVERIFY(price);
    QCOMPARE(price->text(0), QStringLiteral("DJ_JJ ( BIGINT - Null )  NUMERIC ( 18.3 )"));
}

void TestHouTaiGuanHu::refreshingTwiceGivesTheSameTree()
{
    auto* w = console();
    click(w, "pushButton_RefreshDBTree");
    QString first;
    for (int i = 0; i < tree(w)->topLevelItemCount(); ++i)
        first += dump(tree(w)->topLevelItem(i));
    click(w, "pushButton_RefreshDBTree");
    QString second;
    for (int i = 0; i < tree(w)->topLevelItemCount(); ++i)
        second += dump(tree(w)->topLevelItem(i));
    QCOMPARE(tree(w)->topLevelItemCount(), 4);
    QCOMPARE(second, first);
}

void TestHouTaiGuanHu::doubleClickInsertsNames()
{
    auto* w = console();
    w->ShuaXinShuJuKuShu();
    QTreeWidget* t = tree(w);
    QTreeWidgetItem* tables = t->topLevelItem(0);
    QTreeWidgetItem* table = child(tables, QStringLiteral("G_AE02_A1"));
    QTreeWidgetItem* column = child(table, QStringLiteral("DEPTNAME"));
    QTreeWidgetItem* sequence = child(t->topLevelItem(1), QStringLiteral("SEQ_KB01"));
    QTreeWidgetItem* procedure = child(t->topLevelItem(2), QStringLiteral("PROCE01"));
    QTreeWidgetItem* function = child(t->topLevelItem(3), QStringLiteral("FUN_NOW"));
    QVERIFY(table && column && sequence && procedure && function);

    auto doubleClick = [t](QTreeWidgetItem* item) { emit t->itemDoubleClicked(item, 0); };
    editor(w)->setPlainText(QStringLiteral("SELECT "));
    editor(w)->moveCursor(QTextCursor::End);
    doubleClick(column);  // not checked: nothing
    QCOMPARE(editor(w)->toPlainText(), QStringLiteral("SELECT "));

    w->findChild<QCheckBox*>(QStringLiteral("checkBox_DblClick_AutoSelectName"))->setChecked(true);
    doubleClick(tables);                     // root
    doubleClick(table->child(0));            // index group
    doubleClick(procedure->child(0));        // parameter
    QCOMPARE(editor(w)->toPlainText(), QStringLiteral("SELECT "));
    doubleClick(column);
    editor(w)->insertPlainText(QStringLiteral(" FROM "));
    doubleClick(table);
    QCOMPARE(editor(w)->toPlainText(), QStringLiteral("SELECT DEPTNAME FROM G_AE02_A1"));

    // A selection is replaced.
    editor(w)->selectAll();
    doubleClick(sequence);
    QCOMPARE(editor(w)->toPlainText(), QStringLiteral("SEQ_KB01"));
    editor(w)->selectAll();
    doubleClick(function);
    QCOMPARE(editor(w)->toPlainText(), QStringLiteral("FUN_NOW"));
}

void TestHouTaiGuanHu::windowsFitTheScreen()
{
    // The database's tree read, and the result of a statement: a catalogue
    // item of long names at its widest prices.
    QVERIFY(clinictest::addLongItem(801));
    CLINIC_FIT_CHECK(QStringLiteral("THouTaiShuJuGuanHu"), [] { return new THouTaiShuJuGuanHu(nullptr); },
                     clinictest::FitOptions{[](QWidget* w) {
                         click(w, "pushButton_RefreshDBTree");
                         w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_SQL"))
                             ->setPlainText(QStringLiteral("SELECT MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, SCDWDZ FROM G_3MMX"));
                         click(w, "pushButton_RUN");
                         return tree(w)->topLevelItemCount() == 4;
                     }});
}

QTEST_MAIN(TestHouTaiGuanHu)
#include "tst_houtaiguanhu.moc"
