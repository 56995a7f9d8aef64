#include "support/Fixtures.h"
#include "support/FitCheck.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuChaXunDaoChu.h"
#include "TShuJuDaoChu.h"

#include <QClipboard>
#include <QHeaderView>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QMessageBox>
#include <QTimer>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

// The back-office query window: it shows a query's rows, and nothing typed
// into it changes the database.
class TestHouTaiChaXun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keywordsAreCutOut_data();
    void keywordsAreCutOut();

    void formStartsEmpty();

    void selectShowsRowsAndCount();
    void countCoversRowsNotYetFetched();
    void headerClickSortsTheRows();
    void writesChangeNothing_data();
    void writesChangeNothing();
    void writeInsideASelectableProcedureFails();
    void emptyAndBlankStatements();
    void pasteReplacesTheText();
    void exportOpensThePopUp();
    void closingReleasesTheAttachment();
    void windowsFitTheScreen();
    void errorsAreExplainedWithTheFullText_data();
    void errorsAreExplainedWithTheFullText();

private:
    static QVariant scalar(const QString& sql) { return clinictest::scalar(sql); }
    static void run(const QString& sql) { QVERIFY2(clinictest::exec(sql), qPrintable(sql)); }
    // What a write could touch: data, a procedure's target, metadata, a sequence.
    static QString fingerprint()
    {
        QStringList parts;
        QSqlQuery q(dm()->LianJie());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1 ORDER BY DEPTSN"));
        while (q.next())
            parts << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        q.finish();
        parts << scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC03_A2")).toString()
              << scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS")).toString()
              << scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_INACTIVE = 1")).toString()
              << scalar(QStringLiteral("SELECT GEN_ID(SEQ_KB01, 0) FROM RDB$DATABASE")).toString();
        return parts.join(QLatin1Char('|'));
    }
    static int otherAttachments()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                     "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0"))
            .toInt();
    }

    THouTaiShuJuChaXunDaoChu* window()
    {
        auto* w = new THouTaiShuJuChaXunDaoChu(&m_login);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window = w;
        return w;
    }
    static void runSql(THouTaiShuJuChaXunDaoChu* w, const QString& sql)
    {
        w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_SQL"))->setPlainText(sql);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_RunSQL"))->click();
    }
    static QString result(THouTaiShuJuChaXunDaoChu* w)
    {
        return w->findChild<QLabel*>(QStringLiteral("label_SQL_Result"))->text();
    }
    static QTableView* view(THouTaiShuJuChaXunDaoChu* w)
    {
        return w->findChild<QTableView*>(QStringLiteral("tableView_ChaXunJieGuo"));
    }

    // Answers every message box, keeping its text and its details.
    struct Box
    {
        QString text;
        QString detail;
    };
    QList<Box> m_boxes;
    QTimer* m_boxCloser = nullptr;

    clinictest::ModuleDatabase* m_db = nullptr;
    QPointer<THouTaiShuJuChaXunDaoChu> m_window;
    TDengLuHuiHua m_login;
};

void TestHouTaiChaXun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestHouTaiChaXun::init()
{
    m_db = new clinictest::ModuleDatabase;
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    m_boxes.clear();
    m_boxCloser = new QTimer;
    connect(m_boxCloser, &QTimer::timeout, this, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            m_boxes.append({box->text(), box->detailedText()});
            box->button(QMessageBox::Ok)->click();
        }
    });
    m_boxCloser->start(10);
}

void TestHouTaiChaXun::cleanup()
{
    delete m_boxCloser;
    m_boxCloser = nullptr;
    delete m_window;
    delete m_db;
    m_db = nullptr;
}

void TestHouTaiChaXun::keywordsAreCutOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statement");
    QTest::newRow("query unchanged") << "SELECT DEPTNAME FROM G_AE02_A1" << "SELECT DEPTNAME FROM G_AE02_A1";
    QTest::newRow("first word lost") << "  delete FROM G_AE02_A1\n" << "FROM G_AE02_A1";
    QTest::newRow("inside a name, any case") << "SELECT createTime, x_Update FROM T"
                                             << "SELECT Time, x_ FROM T";
    QTest::newRow("every word") << "DROP ALTER INSERT UPDATE CREATE DELETE" << "";
    QTest::newRow("blank") << " \n\t " << "";
}

void TestHouTaiChaXun::keywordsAreCutOut()
{
    QFETCH(QString, text);
    QFETCH(QString, statement);
    QCOMPARE(THouTaiShuJuChaXunDaoChu::QuChuXieRuGuanJianZi(text), statement);
}

void TestHouTaiChaXun::formStartsEmpty()
{
    auto* w = new THouTaiShuJuChaXunDaoChu(&m_login);
    Glo_HouTaiShuJuChaXunDaoChu_ShiLi = w;
    QVERIFY(w->isWindow());
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(w->windowTitle(), QStringLiteral("后台数据SQL命令查询导出"));
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("label_ZhuBiaoTi"))->text().contains(w->windowTitle()));
    QCOMPARE(result(w), QStringLiteral("0"));
    QVERIFY(!view(w)->model());
    QVERIFY(view(w)->isSortingEnabled());
    QVERIFY(!view(w)->verticalHeader()->isVisible());
    QCOMPARE(view(w)->selectionBehavior(), QAbstractItemView::SelectItems);
    QVERIFY(w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_SQL"))->toPlainText().isEmpty());
    // Closing deletes the window, which clears the main window's pointer.
    w->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Glo_HouTaiShuJuChaXunDaoChu_ShiLi);
}

void TestHouTaiChaXun::selectShowsRowsAndCount()
{
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED, R_LASTMODIFYTIME) "
                       "VALUES (901, '中医科', TRUE, TIMESTAMP '2024-03-05 08:30:15')"));
    const int departments = scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1")).toInt();
    QVERIFY(departments >= 2);

    auto* w = window();
    runSql(w, QStringLiteral("SELECT DEPTSN, DEPTNAME, ISLOCKED, R_LASTMODIFYTIME, CAST(12.5 AS NUMERIC(15,2)) AS JE "
                             "FROM G_AE02_A1 ORDER BY DEPTSN"));
    QCOMPARE(result(w), QString::number(departments));
    QAbstractItemModel* model = view(w)->model();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), departments);
    QCOMPARE(model->columnCount(), 5);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DEPTNAME"));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("JE"));
    const int last = departments - 1;
    QCOMPARE(model->index(last, 0).data().toInt(), 901);
    QCOMPARE(model->index(last, 1).data().toString(), QStringLiteral("中医科"));
    QCOMPARE(model->index(last, 2).data().toBool(), true);
    QCOMPARE(model->index(last, 3).data().toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)));
    QCOMPARE(model->index(last, 4).data().toDouble(), 12.5);
    // Read-only cells: double-click opens no editor.
    QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));
}

void TestHouTaiChaXun::countCoversRowsNotYetFetched()
{
    const int all = scalar(QStringLiteral("SELECT COUNT(*) FROM G_AC04_A4")).toInt();
    QVERIFY(all > 1000);
    auto* w = window();
    runSql(w, QStringLiteral("SELECT * FROM G_AC04_A4"));
    QCOMPARE(result(w), QString::number(all));
    QAbstractItemModel* model = view(w)->model();
    QVERIFY(model->rowCount() < all);
    QVERIFY(model->canFetchMore(QModelIndex()));
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QCOMPARE(model->rowCount(), all);
}

void TestHouTaiChaXun::headerClickSortsTheRows()
{
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (902, 'B')"));
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (903, 'A')"));
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (904, 'C')"));
    auto* w = window();
    runSql(w, QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1 WHERE DEPTSN > 900"));
    QTableView* v = view(w);
    v->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(v->model()->index(0, 1).data().toString(), QStringLiteral("A"));
    QCOMPARE(v->model()->index(2, 1).data().toString(), QStringLiteral("C"));
    v->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(v->model()->index(0, 0).data().toInt(), 904);
    QCOMPARE(v->model()->rowCount(), 3);
}

void TestHouTaiChaXun::writesChangeNothing_data()
{
    QTest::addColumn<QString>("sql");
    // The doubled words survive the keyword cutting as the real keyword.
    QTest::newRow("delete") << "DELETE FROM G_AE02_A1";
    QTest::newRow("delete, doubled") << "DELDELETEETE FROM G_AE02_A1";
    QTest::newRow("update, doubled") << "UPDUPDATEATE G_AE02_A1 SET DEPTNAME = 'x'";
    QTest::newRow("insert, doubled") << "INSINSERTERT INTO G_AE02_A1 (DEPTSN, DEPTNAME) VALUES (999, 'x')";
    QTest::newRow("drop, doubled") << "DRDROPOP TABLE G_AE02_A1";
    QTest::newRow("create, doubled") << "CRECREATEATE TABLE ZZ_NEW (A INTEGER)";
    QTest::newRow("alter index, doubled") << "ALTALTERER INDEX IX_G_GERENDINGZHI_A6_USERSN INACTIVE";
    QTest::newRow("merge") << "MERGE INTO G_AE02_A1 T USING RDB$DATABASE ON T.DEPTSN = 1 "
                              "WHEN MATCHED THEN DELDELETEETE";
    QTest::newRow("procedure that writes") << "EXECUTE PROCEDURE PROCE04";
    QTest::newRow("block") << "EXECUTE BLOCK AS BEGIN UPDUPDATEATE G_AE02_A1 SET DEPTNAME = 'x'; END";
    QTest::newRow("autonomous transaction")
        << "EXECUTE BLOCK AS BEGIN IN AUTONOMOUS TRANSACTION DO UPDUPDATEATE G_AE02_A1 SET DEPTNAME = 'x'; END";
    QTest::newRow("selectable block") << "EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN "
                                         "UPDUPDATEATE G_AE02_A1 SET DEPTNAME = 'x'; N = 1; SUSPEND; END";
    QTest::newRow("sequence moved back") << "SELECT GEN_ID(SEQ_KB01, -100) FROM RDB$DATABASE";
    QTest::newRow("sequence drawn") << "select next  value\nfor SEQ_KB01 from rdb$database";
    QTest::newRow("sequence procedure") << "EXECUTE PROCEDURE PROCE01('SEQ_KB01')";
    QTest::newRow("dynamic sequence") << "EXECUTE PROCEDURE PROCE02('SELECT GEN' || '_ID(SEQ_KB01, -5) "
                                         "FROM RDB$DATABASE', 'INTEGER')";
    QTest::newRow("set generator") << "SET GENERATOR SEQ_KB01 TO 5";
    QTest::newRow("commit") << "COMMIT";
}

void TestHouTaiChaXun::writesChangeNothing()
{
    QFETCH(QString, sql);
    // A grant row PROCE04 would put back, so that procedure has work to do.
    run(QStringLiteral("DELETE FROM G_AC03_A2 WHERE USERSN = 1 AND QUANXIANSN = 10010"));
    const QString before = fingerprint();
    QVERIFY(!before.isEmpty());

    auto* w = window();
    runSql(w, sql);
    QVERIFY2(!result(w).isEmpty() && result(w) != QLatin1String("0"), qPrintable(result(w)));
    QVERIFY(!view(w)->model());
    QCOMPARE(fingerprint(), before);
    // Said in a box too, the database's text kept whole as its details.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(!clinictest::nth(m_boxes, 0).detail.isEmpty());
}

void TestHouTaiChaXun::writeInsideASelectableProcedureFails()
{
    // A plain SELECT that writes through a procedure passes every text check:
    // only the read-only transaction stops it.
    run(QStringLiteral("CREATE PROCEDURE ZZ_XIE RETURNS (N INTEGER) AS BEGIN "
                       "UPDATE G_AE02_A1 SET DEPTNAME = 'x'; N = 1; SUSPEND; END"));
    const QString before = fingerprint();
    auto* w = window();
    runSql(w, QStringLiteral("SELECT N FROM ZZ_XIE"));
    QCOMPARE(result(w), THouTaiShuJuChaXunDaoChu::CuoWuShuoMing(QStringLiteral("read-only transaction")));
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(clinictest::nth(m_boxes, 0).detail.contains(QLatin1String("read-only")), qPrintable(clinictest::nth(m_boxes, 0).detail));
    QVERIFY(!view(w)->model());
    QCOMPARE(fingerprint(), before);
}

void TestHouTaiChaXun::emptyAndBlankStatements()
{
    auto* w = window();
    runSql(w, QStringLiteral("SELECT 1 AS A FROM RDB$DATABASE"));
    QCOMPARE(result(w), QStringLiteral("1"));
    QVERIFY(view(w)->model());

    runSql(w, QString());
    QCOMPARE(result(w), QString());
    QVERIFY(!view(w)->model());

    runSql(w, QStringLiteral("  \n  "));
    QVERIFY(!result(w).isEmpty());
    QVERIFY(!view(w)->model());
}

void TestHouTaiChaXun::pasteReplacesTheText()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("SELECT 2 FROM RDB$DATABASE"));
    auto* w = window();
    auto* editor = w->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit_SQL"));
    editor->setPlainText(QStringLiteral("old text"));
    w->findChild<QPushButton*>(QStringLiteral("pushButton_PasteSQL"))->click();
    QCOMPARE(editor->toPlainText(), QStringLiteral("SELECT 2 FROM RDB$DATABASE"));
    w->findChild<QPushButton*>(QStringLiteral("pushButton_ClearSQL"))->click();
    QCOMPARE(editor->toPlainText(), QString());
}

void TestHouTaiChaXun::exportOpensThePopUp()
{
    auto* w = window();
    w->show();
    runSql(w, QStringLiteral("SELECT DEPTSN, DEPTNAME FROM G_AE02_A1"));
    w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_DaoChuDianZiBiao"))->click();
    TShuJuDaoChu* popUp = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<TShuJuDaoChu*>(top); p && p->isVisible())
            popUp = p;
    }
    QVERIFY(popUp);
    QVERIFY(popUp->isVisible());
    popUp->close();
}

void TestHouTaiChaXun::closingReleasesTheAttachment()
{
    QCOMPARE(otherAttachments(), 0);
    auto* w = window();
    runSql(w, QStringLiteral("SELECT * FROM G_AC04_A4"));
    QCOMPARE(otherAttachments(), 1);
    // A new statement replaces the old attachment rather than adding one.
    runSql(w, QStringLiteral("SELECT * FROM G_AE02_A1"));
    QCOMPARE(otherAttachments(), 1);
    delete w;
    QCOMPARE(otherAttachments(), 0);
}

void TestHouTaiChaXun::windowsFitTheScreen()
{
    // The result of a statement: a catalogue item of long names at its widest prices.
    QVERIFY(clinictest::addLongItem(801));
    CLINIC_FIT_CHECK(QStringLiteral("THouTaiShuJuChaXunDaoChu"), [this] { return new THouTaiShuJuChaXunDaoChu(&m_login); },
                     clinictest::FitOptions{[](QWidget* w) {
                         runSql(static_cast<THouTaiShuJuChaXunDaoChu*>(w),
                                QStringLiteral("SELECT MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, SCDWDZ FROM G_3MMX"));
                         return view(static_cast<THouTaiShuJuChaXunDaoChu*>(w))->model()->rowCount() == 1;
                     }});
}

void TestHouTaiChaXun::errorsAreExplainedWithTheFullText_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("engine");
    QTest::newRow("unknown table") << "SELECT * FROM NO_SUCH_TABLE" << "SQL命令里的数据表或视图不存在"
                                   << "NO_SUCH_TABLE";
    QTest::newRow("unknown column") << "SELECT NO_SUCH_COLUMN FROM RDB$DATABASE" << "SQL命令里的字段不存在"
                                    << "NO_SUCH_COLUMN";
    QTest::newRow("syntax") << "SELEC 1 FROM RDB$DATABASE" << "SQL命令有语法错误,含有无法识别的词" << "SELEC";
    QTest::newRow("unfinished") << "SELECT 1 FROM" << "SQL命令不完整" << "end of command";
    QTest::newRow("conversion") << "SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE" << "数据类型转换出错"
                                << "conversion error";
}

void TestHouTaiChaXun::errorsAreExplainedWithTheFullText()
{
    QFETCH(QString, sql);
    QFETCH(QString, reason);
    QFETCH(QString, engine);
    auto* w = window();
    runSql(w, sql);
    QCOMPARE(result(w), reason);
    QVERIFY(!view(w)->model());
    QTRY_COMPARE(m_boxes.size(), 1);
    // Chinese words first, the engine's text whole (never cut) as the details.
    QVERIFY2(clinictest::nth(m_boxes, 0).text.contains(reason), qPrintable(clinictest::nth(m_boxes, 0).text));
    QVERIFY2(clinictest::nth(m_boxes, 0).detail.contains(engine, Qt::CaseInsensitive), qPrintable(clinictest::nth(m_boxes, 0).detail));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("label_SQL_Result"))->toolTip(), clinictest::nth(m_boxes, 0).detail);
}

QTEST_MAIN(TestHouTaiChaXun)
#include "tst_houtaichaxun.moc"
