#include "support/ModuleDatabase.h"
#include "support/FitCheck.h"

#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "TDaoChuGeShiLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShuJuDaoChu.h"

#include <QAction>
#include <QFileDialog>
#include <QScopeGuard>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

// Two window classes that own tables: their class names key the layouts.
class ChuangKouJia : public QWidget
{
    Q_OBJECT
};
class ChuangKouYi : public QWidget
{
    Q_OBJECT
};

namespace {

// A window with a five-column table and its export button.
struct Window
{
    explicit Window(QWidget* owner, const QString& viewName = QStringLiteral("tableView_MingXi"))
        : window(owner)
    {
        window->resize(600, 400);
        model.setHorizontalHeaderLabels({"编号", "姓名", "金额", "日期", "备注"});
        const QStringList names{"张三", "李四", "王五"};
        for (int r = 0; r < 3; ++r) {
            model.setItem(r, 0, new QStandardItem(QStringLiteral("B%1").arg(r)));
            model.setItem(r, 1, new QStandardItem(names[r]));
            auto* amount = new QStandardItem;
            amount->setData(12.5 * (r + 1), Qt::DisplayRole);
            model.setItem(r, 2, amount);
            model.setItem(r, 3, new QStandardItem(QStringLiteral("2024-03-0%1").arg(r + 1)));
            model.setItem(r, 4, new QStandardItem(QStringLiteral("N%1").arg(r)));
        }
        view = new QTableView(window.get());
        view->setObjectName(viewName);
        view->setModel(&model);
        view->setGeometry(10, 50, 500, 300);
        button = new QPushButton(QStringLiteral("导出"), window.get());
        button->setGeometry(20, 10, 80, 30);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }

    TShuJuDaoChu* open(const TDengLuHuiHua* login) { return Glo_DaoChuDianZiBiao(login, button, view, window.get()); }

    std::unique_ptr<QWidget> window;
    QStandardItemModel model;
    QTableView* view;
    QPushButton* button;
};

// Answers the dialogs and menus that come up while it lives, and records them.
class Answers : public QObject
{
public:
    QString inputText;          // typed into a text question
    bool cancelInput = false;
    QString fileName;           // typed into the file dialog
    bool cancelFile = false;
    QString menuChoice;         // item picked in a menu; empty: close it
    std::function<void()> meanwhile; // run inside the question or menu

    QStringList boxes;
    int inputs = 0;
    int fileDialogs = 0;
    QString proposed;           // the name and folder the file dialog offered
    QString folder;
    QStringList menuItems;
    int menus = 0;

    Answers()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(10);
    }

private:
    void answer()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++menus;
            if (meanwhile)
                meanwhile();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                menuItems << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
                if (!menuChoice.isEmpty() && action->text() == menuChoice)
                    chosen = action;
            }
            menu->close();
            if (chosen)
                chosen->trigger();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            ++inputs;
            if (meanwhile)
                meanwhile();
            if (cancelInput) {
                input->reject();
            } else {
                input->setTextValue(inputText);
                input->accept();
            }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++fileDialogs;
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                proposed = edit->text();
            folder = dialog->directory().absolutePath();
            if (cancelFile) {
                dialog->reject();
            } else {
                if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(fileName);
                else
                    dialog->selectFile(fileName);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    }

    QTimer m_poll;
};

} // namespace

// The export pop-up over a real table view, and the layout store behind it.
class tst_ShuJuDaoChu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // layout store
    void saveRefusesMissingArguments_data();
    void saveRefusesMissingArguments();
    void saveReplacesSameNameOnly();
    void saveKeepsEveryEntryInOrder();
    void failedSaveKeepsOldLayout();
    void deleteNeedsRows();

    // pop-up
    void opensUnderTheButton();
    void listsShownColumnsTicked();
    void movesKeepTheSelectedColumn();
    void savedLayoutIsAppliedAndDeleted();
    void layoutNameIsRequired();
    void menusShowOnlyOwnLayoutsOfThisTable();
    void applySkipsColumnsNoLongerShown();
    void closedWhileItsMenuIsOpen();
    void exportWritesTickedColumnsInOrder();
    void exportNeedsTheRight();
    void exportFailureIsReported();
    void saveDialogOffersNoFolderAsName();
    void exportWithNothingTickedDoesNothing();
    void windowsFitTheScreen();

private:
    static int count(const QString& sql);
    static QStringList listed(QWidget* popup); // "caption+" ticked, "caption-" not
    static QTreeWidget* tree(QWidget* popup) { return popup->findChild<QTreeWidget*>("treeWidget_BiaoTiLan"); }
    static void click(QWidget* popup, const char* button);
    static QList<TDaoChuGeShiLie> entries(const QList<int>& columns);
    QJsonArray readBack(const QString& file);

    std::unique_ptr<clinictest::ModuleDatabase> m_db;
    TDengLuHuiHua m_login;
    QTemporaryDir m_dir;
    QString m_python;
};

int tst_ShuJuDaoChu::count(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

QStringList tst_ShuJuDaoChu::listed(QWidget* popup)
{
    QStringList out;
    QTreeWidget* t = tree(popup);
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = t->topLevelItem(i);
        out << item->text(1) + (item->checkState(0) == Qt::Checked ? "+" : "-");
    }
    return out;
}

void tst_ShuJuDaoChu::click(QWidget* popup, const char* button)
{
    popup->findChild<QPushButton*>(button)->click();
    QCoreApplication::processEvents(); // the menu handlers are queued
}

QList<TDaoChuGeShiLie> tst_ShuJuDaoChu::entries(const QList<int>& columns)
{
    QList<TDaoChuGeShiLie> out;
    for (int i = 0; i < columns.size(); ++i)
        out << TDaoChuGeShiLie{columns[i], i, true};
    return out;
}

QJsonArray tst_ShuJuDaoChu::readBack(const QString& file)
{
    QProcess p;
    p.start(m_python, {QStringLiteral("-c"),
                       QStringLiteral("import json, sys, xlrd\n"
                                      "s = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)\n"
                                      "print(json.dumps([s.row_values(r) for r in range(s.nrows)]))"),
                       file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("xlrd: %s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

void tst_ShuJuDaoChu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY(m_dir.isValid());
    // The save dialog starts on the desktop and keeps its history in the settings: both in the scratch folder.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(".config")));
    QVERIFY(QDir(m_dir.path()).mkpath("Desktop"));
    // Debian's python3-xlrd belongs to the system interpreter, which may not be first on PATH.
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import xlrd")});
        if (!candidate.isEmpty() && p.waitForFinished(30000) && p.exitCode() == 0) {
            m_python = candidate;
            break;
        }
    }
    QVERIFY2(!m_python.isEmpty(), "python3 with xlrd (Debian python3-xlrd) is needed to read the files back");
}

void tst_ShuJuDaoChu::init()
{
    m_db = std::make_unique<clinictest::ModuleDatabase>();
    QVERIFY(m_db->isConnected());
    m_login.USERSN = 5;
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    m_login.QingKongQuanXian();
}

void tst_ShuJuDaoChu::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_db.reset();
}

// ---- layout store ----

void tst_ShuJuDaoChu::saveRefusesMissingArguments_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("withEntries");
    QTest::newRow("no entries") << "A" << "X" << "T" << false;
    QTest::newRow("no name") << "" << "X" << "T" << true;
    QTest::newRow("no container") << "A" << "" << "T" << true;
    QTest::newRow("no table") << "A" << "X" << "" << true;
}

void tst_ShuJuDaoChu::saveRefusesMissingArguments()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, table);
    QFETCH(bool, withEntries);
    const int before = count("SELECT GEN_ID(SEQ_KB01, 0) FROM RDB$DATABASE");
    QCOMPARE(dm()->BaoCunDaoChuGeShi(m_login, name, container, table, withEntries ? entries({0}) : entries({})), -1);
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 0);
    QCOMPARE(count("SELECT GEN_ID(SEQ_KB01, 0) FROM RDB$DATABASE"), before); // no number drawn
}

void tst_ShuJuDaoChu::saveReplacesSameNameOnly()
{
    TDengLuHuiHua other;
    other.USERSN = 6;
    const int first = dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "T", entries({0, 1}));
    const int otherOperator = dm()->BaoCunDaoChuGeShi(other, "A", "X", "T", entries({0}));
    const int otherTable = dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "U", entries({0}));
    const int otherName = dm()->BaoCunDaoChuGeShi(m_login, "B", "X", "T", entries({0}));
    QVERIFY(first > 0 && otherOperator > 0 && otherTable > 0 && otherName > 0);

    const int second = dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "T", entries({2, 1, 0}));
    QVERIFY(second > 0 && second != first);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A5 WHERE DANJUHAO = %1").arg(first)), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A5 WHERE DANJUHAO = %1").arg(second)), 3);
    for (const int kept : {otherOperator, otherTable, otherName})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A5 WHERE DANJUHAO = %1").arg(kept)), 1);
}

void tst_ShuJuDaoChu::saveKeepsEveryEntryInOrder()
{
    QList<TDaoChuGeShiLie> list;
    for (int i = 0; i < 12; ++i)
        list << TDaoChuGeShiLie{11 - i, i, i % 3 != 0};
    const QString name = QStringLiteral("O'Brien 的格式");
    const int number = dm()->BaoCunDaoChuGeShi(m_login, name, "Chuang'Kou", "table'1", list);
    QVERIFY(number > 0);

    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT DANJUHAO, USERSN, GESHIMINGCHENG, RONGQILEIXINGMING, BIAOGEMINGCHENG, "
                                  "YUANXUHAO, XINXUHAO, SHIFOUXUANZE, KAIFABAO, MINGXIJILUSN FROM G_GERENDINGZHI_A5 "
                                  "ORDER BY XINXUHAO")));
    QSet<int> rowNumbers;
    int i = 0;
    for (; q.next(); ++i) {
        QCOMPARE(q.value(0).toInt(), number);
        QCOMPARE(q.value(1).toInt(), 5);
        QCOMPARE(q.value(2).toString(), name);
        QCOMPARE(q.value(3).toString(), QStringLiteral("Chuang'Kou"));
        QCOMPARE(q.value(4).toString(), QStringLiteral("table'1"));
        QCOMPARE(q.value(5).toInt(), 11 - i);
        QCOMPARE(q.value(6).toInt(), i);
        QCOMPARE(q.value(7).toBool(), i % 3 != 0);
        QCOMPARE(q.value(8).toInt(), 2);
        rowNumbers.insert(q.value(9).toInt());
    }
    QCOMPARE(i, 12);
    QCOMPARE(rowNumbers.size(), 12);
}

void tst_ShuJuDaoChu::failedSaveKeepsOldLayout()
{
    const int old = dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "T", entries({0, 1}));
    QVERIFY(old > 0);
    // The third row of the next save is refused by the database.
    QSqlQuery ddl(dm()->LianJie());
    QVERIFY2(ddl.exec("CREATE TRIGGER TST_A5_REFUSE FOR G_GERENDINGZHI_A5 BEFORE INSERT AS BEGIN "
                      "IF (NEW.YUANXUHAO = 99) THEN NEW.MINGXIJILUSN = NULL; END"),
             qPrintable(ddl.lastError().text()));

    QCOMPARE(dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "T", entries({3, 4, 99, 2})), -1);
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A5 WHERE DANJUHAO = %1").arg(old)), 2);
    // Nothing was left open: the next save runs in a transaction of its own.
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "B", "X", "T", entries({3})) > 0);
}

void tst_ShuJuDaoChu::deleteNeedsRows()
{
    TDengLuHuiHua other;
    other.USERSN = 6;
    const int number = dm()->BaoCunDaoChuGeShi(other, "A", "X", "T", entries({0, 1, 2}));
    const int kept = dm()->BaoCunDaoChuGeShi(m_login, "A", "X", "T", entries({0}));
    QVERIFY(number > 0 && kept > 0);
    QVERIFY(dm()->ShanChuDaoChuGeShi(m_login, number)); // by number, whoever owns it
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 1);
    QVERIFY(!dm()->ShanChuDaoChuGeShi(m_login, number));
    QVERIFY(!dm()->ShanChuDaoChuGeShi(m_login, 0));
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 1);
}

// ---- pop-up ----

void tst_ShuJuDaoChu::opensUnderTheButton()
{
    Window w(new ChuangKouJia);
    QPointer<TShuJuDaoChu> popup = w.open(&m_login);
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QVERIFY(popup->windowFlags().testFlag(Qt::Popup));
    QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(popup->windowTitle(), QString());
    QCOMPARE(popup->size(), QSize(350, 400));
    // Under the button's bottom-left corner; the offscreen platform adds its 2-pixel frame margin.
    const QPoint under = w.window->mapToGlobal(w.button->geometry().bottomLeft());
    QVERIFY2((popup->pos() - under).manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(popup->x()).arg(popup->y())));
    QVERIFY(tree(popup)->isHeaderHidden());

    popup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);

    QPushButton loose;
    QVERIFY(!Glo_DaoChuDianZiBiao(&m_login, &loose, w.view, w.window.get()));
}

void tst_ShuJuDaoChu::listsShownColumnsTicked()
{
    Window w(new ChuangKouJia);
    w.view->setColumnHidden(1, true);
    w.view->setColumnHidden(3, true);
    TShuJuDaoChu* popup = w.open(&m_login);
    QCOMPARE(listed(popup), (QStringList{"编号+", "金额+", "备注+"}));
    QTreeWidget* t = tree(popup);
    QCOMPARE(t->topLevelItem(1)->data(0, Qt::UserRole).toInt(), 2);
    QCOMPARE(t->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 4);

    // Without a model the list stays empty and the buttons do nothing.
    QTableView bare;
    TShuJuDaoChu empty(&m_login, &bare, w.window.get());
    QCOMPARE(tree(&empty)->topLevelItemCount(), 0);
    Answers answers;
    click(&empty, "pushButton_DaoChu");
    click(&empty, "pushButton_TaoGeShi");
    QCOMPARE(answers.fileDialogs + answers.menus + answers.boxes.size(), 0);
}

void tst_ShuJuDaoChu::movesKeepTheSelectedColumn()
{
    Window w(new ChuangKouJia);
    w.view->setColumnHidden(1, true);
    w.view->setColumnHidden(3, true);
    TShuJuDaoChu* popup = w.open(&m_login);
    QTreeWidget* t = tree(popup);

    click(popup, "pushButton_ShangYi"); // nothing current
    t->setCurrentItem(t->topLevelItem(0));
    click(popup, "pushButton_ShangYi"); // first one up
    QCOMPARE(listed(popup), (QStringList{"编号+", "金额+", "备注+"}));

    t->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    click(popup, "pushButton_XiaYi");
    QCOMPARE(listed(popup), (QStringList{"金额+", "编号-", "备注+"}));
    QCOMPARE(t->currentItem(), t->topLevelItem(1));
    QCOMPARE(t->currentItem()->data(0, Qt::UserRole).toInt(), 0);
    click(popup, "pushButton_XiaYi");
    click(popup, "pushButton_XiaYi"); // last one down
    QCOMPARE(listed(popup), (QStringList{"金额+", "备注+", "编号-"}));
    QCOMPARE(t->currentItem(), t->topLevelItem(2));
    click(popup, "pushButton_ShangYi");
    QCOMPARE(listed(popup), (QStringList{"金额+", "编号-", "备注+"}));
    QCOMPARE(t->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 2);
    QCOMPARE(t->topLevelItem(2)->data(0, Qt::UserRole).toInt(), 4);

    click(popup, "pushButton_ChongZhi");
    QCOMPARE(listed(popup), (QStringList{"编号+", "金额+", "备注+"}));
}

void tst_ShuJuDaoChu::savedLayoutIsAppliedAndDeleted()
{
    Window w(new ChuangKouJia);
    QPointer<TShuJuDaoChu> popup = w.open(&m_login);
    QTreeWidget* t = tree(popup);

    // No layout yet: neither button opens a menu.
    {
        Answers answers;
        click(popup, "pushButton_TaoGeShi");
        click(popup, "pushButton_ShanGeShi");
        QTest::qWait(50);
        QCOMPARE(answers.menus, 0);
    }

    // 备注 first, 编号 unticked.
    t->setCurrentItem(t->topLevelItem(4));
    for (int i = 0; i < 4; ++i)
        click(popup, "pushButton_ShangYi");
    t->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    const QStringList arranged{"备注+", "编号-", "姓名+", "金额+", "日期+"};
    QCOMPARE(listed(popup), arranged);
    {
        Answers answers;
        answers.inputText = QStringLiteral("  月报 ");
        // The question closes the pop-up; deletions run meanwhile must spare it.
        bool keptDuringQuestion = false;
        answers.meanwhile = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            keptDuringQuestion = popup && !popup->isVisible();
        };
        click(popup, "pushButton_CunGeShi");
        QCOMPARE(answers.inputs, 1);
        QCOMPARE(answers.boxes, QStringList());
        QVERIFY(keptDuringQuestion);
    }
    // It goes once the save is done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5 WHERE GESHIMINGCHENG = '月报' AND USERSN = 5 AND "
                   "RONGQILEIXINGMING = 'ChuangKouJia' AND BIAOGEMINGCHENG = 'tableView_MingXi'"),
             5);

    popup = w.open(&m_login);
    {
        Answers answers;
        answers.menuChoice = QStringLiteral("月报");
        click(popup, "pushButton_TaoGeShi");
        QCOMPARE(answers.menuItems, (QStringList{"套用以下表格导出格式 (off)", "月报"}));
    }
    QCOMPARE(listed(popup), arranged);
    click(popup, "pushButton_ChongZhi");
    QCOMPARE(listed(popup), (QStringList{"编号+", "姓名+", "金额+", "日期+", "备注+"}));

    // Saving the name again replaces the layout.
    {
        Answers answers;
        answers.inputText = QStringLiteral("月报");
        click(popup, "pushButton_CunGeShi");
    }
    QCOMPARE(count("SELECT COUNT(DISTINCT DANJUHAO) FROM G_GERENDINGZHI_A5"), 1);
    QCOMPARE(count("SELECT YUANXUHAO FROM G_GERENDINGZHI_A5 WHERE XINXUHAO = 0"), 0);

    popup = w.open(&m_login);
    {
        Answers answers;
        answers.menuChoice = QStringLiteral("月报");
        click(popup, "pushButton_ShanGeShi");
        QCOMPARE(answers.menuItems, (QStringList{"删除以下表格导出格式 (off)", "月报"}));
        QCOMPARE(answers.boxes, QStringList()); // deleted without a question
    }
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 0);
    QVERIFY(popup->isVisible());
    QCOMPARE(listed(popup), (QStringList{"编号+", "姓名+", "金额+", "日期+", "备注+"}));
}

void tst_ShuJuDaoChu::layoutNameIsRequired()
{
    Window w(new ChuangKouJia);
    {
        Answers answers;
        answers.inputText = QStringLiteral("   ");
        click(w.open(&m_login), "pushButton_CunGeShi");
        QCOMPARE(answers.boxes, QStringList{RivaZedIre::T177_ShuRuCuoWuBiXu});
    }
    {
        Answers answers;
        answers.cancelInput = true;
        click(w.open(&m_login), "pushButton_CunGeShi");
        QCOMPARE(answers.inputs, 1);
        QCOMPARE(answers.boxes, QStringList());
    }
    QCOMPARE(count("SELECT COUNT(*) FROM G_GERENDINGZHI_A5"), 0);
}

void tst_ShuJuDaoChu::menusShowOnlyOwnLayoutsOfThisTable()
{
    TDengLuHuiHua other;
    other.USERSN = 6;
    const QString view = QStringLiteral("tableView_'MingXi");
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "mine", "ChuangKouJia", view, entries({0})) > 0);
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "mine too", "ChuangKouJia", view, entries({1})) > 0);
    QVERIFY(dm()->BaoCunDaoChuGeShi(other, "other operator", "ChuangKouJia", view, entries({0})) > 0);
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "other table", "ChuangKouJia", "tableView_HuiZong", entries({0})) > 0);
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "other window", "ChuangKouYi", view, entries({0})) > 0);

    Window w(new ChuangKouJia, view);
    TShuJuDaoChu* popup = w.open(&m_login);
    Answers answers;
    click(popup, "pushButton_TaoGeShi");
    QStringList items = answers.menuItems.mid(1);
    items.sort();
    QCOMPARE(items, (QStringList{"mine", "mine too"}));

    popup->close();
    Window w2(new ChuangKouYi, view);
    TShuJuDaoChu* popup2 = w2.open(&m_login);
    answers.menuItems.clear();
    click(popup2, "pushButton_ShanGeShi");
    QCOMPARE(answers.menuItems.mid(1), QStringList{"other window"});
}

void tst_ShuJuDaoChu::applySkipsColumnsNoLongerShown()
{
    QList<TDaoChuGeShiLie> list{{7, 0, true}, {3, 1, true}, {4, 2, false}, {0, 3, true}};
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "old", "ChuangKouJia", "tableView_MingXi", list) > 0);

    Window w(new ChuangKouJia);
    w.view->setColumnHidden(3, true);
    TShuJuDaoChu* popup = w.open(&m_login);
    Answers answers;
    answers.menuChoice = QStringLiteral("old");
    click(popup, "pushButton_TaoGeShi");
    QCOMPARE(listed(popup), (QStringList{"备注-", "编号+"}));
}

// A click outside closes the pop-up while its menu runs: it must outlive the
// menu and go afterwards.
void tst_ShuJuDaoChu::closedWhileItsMenuIsOpen()
{
    QVERIFY(dm()->BaoCunDaoChuGeShi(m_login, "A", "ChuangKouJia", "tableView_MingXi", entries({0})) > 0);
    Window w(new ChuangKouJia);
    QPointer<TShuJuDaoChu> popup = w.open(&m_login);
    Answers answers;
    bool kept = false;
    answers.meanwhile = [&] {
        popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kept = popup;
    };
    click(popup, "pushButton_TaoGeShi");
    QCOMPARE(answers.menus, 1);
    QVERIFY(kept);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!popup);
}

void tst_ShuJuDaoChu::exportWritesTickedColumnsInOrder()
{
    Window w(new ChuangKouJia);
    w.view->setColumnHidden(3, true);
    TShuJuDaoChu* popup = w.open(&m_login);
    QTreeWidget* t = tree(popup);
    t->setCurrentItem(t->topLevelItem(2)); // 金额 to the top
    click(popup, "pushButton_ShangYi");
    click(popup, "pushButton_ShangYi");
    t->topLevelItem(2)->setCheckState(0, Qt::Unchecked); // 姓名
    QCOMPARE(listed(popup), (QStringList{"金额+", "编号+", "姓名-", "备注+"}));

    const QString file = m_dir.filePath("明细.xls");
    Answers answers;
    answers.fileName = file;
    click(popup, "pushButton_DaoChu");
    QCOMPARE(answers.fileDialogs, 1);
    QCOMPARE(answers.boxes, QStringList());

    const QJsonArray rows = readBack(file);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].toArray(), (QJsonArray{"金额", "编号", "备注"}));
    QCOMPARE(rows[1].toArray(), (QJsonArray{12.5, "B0", "N0"}));
    QCOMPARE(rows[3].toArray(), (QJsonArray{37.5, "B2", "N2"}));
}

void tst_ShuJuDaoChu::exportNeedsTheRight()
{
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.TianJiaQuanXian(TQuanXianXiang{10080, QStringLiteral("导出电子表格"), false});
    Window w(new ChuangKouJia);
    {
        Answers answers;
        answers.cancelFile = true;
        click(w.open(&m_login), "pushButton_DaoChu");
        QCOMPARE(answers.boxes, QStringList{Glo_WuQuanXianTiShi(&m_login, 10080)});
        QCOMPARE(answers.fileDialogs, 0);
    }
    m_login.TianJiaQuanXian(TQuanXianXiang{10080, QStringLiteral("导出电子表格"), true});
    {
        Answers answers;
        answers.cancelFile = true;
        click(w.open(&m_login), "pushButton_DaoChu");
        QCOMPARE(answers.fileDialogs, 1);
        QCOMPARE(answers.boxes, QStringList()); // a cancelled dialog is no failure
    }
}

void tst_ShuJuDaoChu::exportFailureIsReported()
{
    Window w(new ChuangKouJia);
    TShuJuDaoChu* popup = w.open(&m_login);
    // A file where a folder is expected: the name can be chosen, not written.
    const QString blocker = m_dir.filePath("blocker");
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString target = blocker + "/out.xls";

    Answers answers;
    answers.fileName = target;
    click(popup, "pushButton_DaoChu");
    QCOMPARE(answers.fileDialogs, 1);
    QCOMPARE(answers.boxes.size(), 1);
    const QString prefix = RivaZedIre::T122_LingCunDaoCiPanWen.section('%', 0, 0);
    QVERIFY2(answers.boxes[0].startsWith(prefix) && answers.boxes[0].contains(target), qPrintable(answers.boxes[0]));
    QVERIFY(!QFileInfo::exists(target));
}

void tst_ShuJuDaoChu::saveDialogOffersNoFolderAsName()
{
    Window w(new ChuangKouJia);
    // A desktop without its folder: the dialog starts at home with no name filled in.
    QVERIFY(QDir(m_dir.path()).rename(QStringLiteral("Desktop"), QStringLiteral("Desktop-away")));
    {
        auto back = qScopeGuard([this] { QDir(m_dir.path()).rename(QStringLiteral("Desktop-away"), QStringLiteral("Desktop")); });
        Answers answers;
        answers.cancelFile = true;
        click(w.open(&m_login), "pushButton_DaoChu");
        QCOMPARE(answers.fileDialogs, 1);
        QCOMPARE(answers.proposed, QString());
        QCOMPARE(answers.folder, QDir(m_dir.path()).absolutePath());
    }
    // With the folder there, the dialog starts in it.
    Answers answers;
    answers.cancelFile = true;
    click(w.open(&m_login), "pushButton_DaoChu");
    QCOMPARE(answers.fileDialogs, 1);
    QCOMPARE(answers.proposed, QString());
    QCOMPARE(answers.folder, QDir(m_dir.filePath(QStringLiteral("Desktop"))).absolutePath());
}

void tst_ShuJuDaoChu::exportWithNothingTickedDoesNothing()
{
    Window w(new ChuangKouJia);
    TShuJuDaoChu* popup = w.open(&m_login);
    QTreeWidget* t = tree(popup);
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        t->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    Answers answers;
    click(popup, "pushButton_DaoChu");
    QTest::qWait(50);
    QCOMPARE(answers.fileDialogs, 0);
    QCOMPARE(answers.boxes, QStringList());
}

void tst_ShuJuDaoChu::windowsFitTheScreen()
{
    Window w(new ChuangKouJia);
    CLINIC_FIT_CHECK(QStringLiteral("TShuJuDaoChu"), [&] { return new TShuJuDaoChu(&m_login, w.view, w.window.get()); });
}

QTEST_MAIN(tst_ShuJuDaoChu)
#include "tst_shujudaochu.moc"
