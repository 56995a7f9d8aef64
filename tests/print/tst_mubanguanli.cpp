#include "PrintTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDaYinMuBanGuanLi.h"
#include "TDaYinMuBanXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

using namespace printtest;

// Template management and the template choice, driven as an operator would.
class TestMuBanGuanLi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuActionNeedsTheRightAndKeepsOneWindow();
    void listsTheCategoryChosen();
    void contextMenuShowsTheTemplateOrItsLostPrinter();
    void choosingAPrinterStoresItAndEnables_data();
    void choosingAPrinterStoresItAndEnables();
    void preferredAndEnabledFollowTheAnswer_data();
    void preferredAndEnabledFollowTheAnswer();
    void deletingSparesBuiltInTemplates();
    void importProposesTheNameAndStoresTheBytes();
    void importRefusesWhatItCannotUse_data();
    void importRefusesWhatItCannotUse();
    void exportWritesTheBytes_data();
    void exportWritesTheBytes();
    void exportFailureIsReported();

    void choiceListsEnabledTemplates();
    void choiceHandsBackOrLeavesAlone();
    void windowsFitTheScreen();

private:
    void openWindow();
    QTableView* view() const
    {
        return m_window->findChild<QTableView*>(QStringLiteral("tableView_DaYinMuBanLieBiao"));
    }
    // The listed rows as "name|printer|enabled|preferred|built in".
    QStringList listed() const;
    void selectRow(const QString& name);
    QAction* action(const char* name) const { return m_window->findChild<QAction*>(QLatin1String(name)); }
    static QString column(int number, const char* name)
    {
        QSqlQuery q(dm()->LianJie());
        return q.exec(QStringLiteral("SELECT %1 FROM G_AC02 WHERE LIUSHUISN = %2").arg(QLatin1String(name)).arg(number))
                   && q.next()
                   ? q.value(0).toString()
                   : QStringLiteral("(none)");
    }
    static int count()
    {
        QSqlQuery q(dm()->LianJie());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM G_AC02")) && q.next() ? q.value(0).toInt() : -1;
    }
    int add(const QString& name, const QString& category, bool preferred, bool builtIn = false,
            const QString& printer = QString())
    {
        return dm()->DaoRuDaYinMuBan(&m_login, name, category, printer, sample(QStringLiteral("shoufeidan.lrxml")),
                                     preferred, builtIn);
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    QPointer<TDaYinMuBanGuanLi> m_window;
    const QString m_receipt = QStringLiteral("门诊收费单");
};

void TestMuBanGuanLi::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 1;
}

void TestMuBanGuanLi::init()
{
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    printers({QStringLiteral("前台打印机"), QStringLiteral("药房打印机")});
}

void TestMuBanGuanLi::cleanup()
{
    delete m_window;
    printers({});
    m_env.reset();
}

void TestMuBanGuanLi::openWindow()
{
    m_window = new TDaYinMuBanGuanLi(&m_login);
    m_window->show();
    QTRY_VERIFY(view()->model());
}

QStringList TestMuBanGuanLi::listed() const
{
    QStringList rows;
    auto* model = qobject_cast<QSqlQueryModel*>(view()->model());
    for (int r = 0; r < model->rowCount(); ++r) {
        const QSqlRecord rec = model->record(r);
        rows << QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(rec.value(QStringLiteral("MUBANMINGCHENG")).toString(),
                         rec.value(QStringLiteral("ZHIDINGDAYINJI")).toString())
                    .arg(rec.value(QStringLiteral("SHIFOUKEYONG")).toBool())
                    .arg(rec.value(QStringLiteral("SHIFOUSHOUXUAN")).toBool())
                    .arg(rec.value(QStringLiteral("SHIFOUNEIZHI")).toBool());
    }
    return rows;
}

void TestMuBanGuanLi::selectRow(const QString& name)
{
    auto* model = qobject_cast<QSqlQueryModel*>(view()->model());
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->record(r).value(QStringLiteral("MUBANMINGCHENG")).toString() == name) {
            view()->setCurrentIndex(model->index(r, 3));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + name));
}

void TestMuBanGuanLi::menuActionNeedsTheRightAndKeepsOneWindow()
{
    QVERIFY(dm()->ShouQuan(1, {10040}, {false}));
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    shelltest::JianShi<TYongHuDengLu> login([](TYongHuDengLu* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!shelltest::dingCengChuangKou<TYongHuDengLu>());

    QAction* open = main->findChild<QAction*>(QStringLiteral("action_XiTongGuanLi_DaYinYangShiMuBanGuanHu"));
    QVERIFY(open);
    QCOMPARE(open->text(), QStringLiteral("打印样式模板管护"));
    shelltest::XiaoXi boxes;
    open->trigger();
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("你没有执行 < 打印样式模板管护 > 的授权,请联系管理员获取该操作权限")});
    QVERIFY(!Glo_DaYinMuBanGuanLi_ShiLi);

    QVERIFY(dm()->ShouQuan(1, {10040}, {true}));
    main->findChild<QAction*>(QStringLiteral("action_ChongXinDengLuRuanJian"))->trigger();
    QTRY_COMPARE(login.count(), 2);
    QTRY_VERIFY(!shelltest::dingCengChuangKou<TYongHuDengLu>());
    open->trigger();
    TDaYinMuBanGuanLi* first = Glo_DaYinMuBanGuanLi_ShiLi;
    QVERIFY(first && first->isVisible() && first->isWindow());
    QCOMPARE(first->parentWidget(), main);
    open->trigger();
    QCOMPARE(Glo_DaYinMuBanGuanLi_ShiLi, first);

    // The main window installed the template picker for the print frames.
    shelltest::JianShi<TDaYinMuBanXuanZe> picker([](TDaYinMuBanXuanZe* d) { d->reject(); });
    QByteArray bytes;
    QVariant printer;
    QVERIFY(!dm()->XuanZeDaYinMuBan(&m_login, m_receipt, &bytes, false, &printer));
    QCOMPARE(picker.count(), 1);

    first->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QTRY_VERIFY(!Glo_DaYinMuBanGuanLi_ShiLi);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void TestMuBanGuanLi::listsTheCategoryChosen()
{
    add(QStringLiteral("收费A5"), m_receipt, true);
    add(QStringLiteral("挂号小票"), QStringLiteral("挂号单"), false, true, QStringLiteral("前台打印机"));
    add(QStringLiteral("图片"), QStringLiteral("通用图片打印"), false);
    openWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("打印样式模板管护"));
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("comboBox_FenLei"));
    QCOMPARE(combo->count(), 16);
    QCOMPARE(combo->itemText(0), m_receipt);
    QCOMPARE(combo->itemText(14), QStringLiteral("通用图片打印"));
    QCOMPARE(listed(), QStringList{QStringLiteral("收费A5||1|1|0")});
    QCOMPARE(view()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("模板名称"));
    QVERIFY(view()->isColumnHidden(6) && view()->isColumnHidden(7));

    combo->setCurrentText(QStringLiteral("挂号单"));
    QTRY_COMPARE(listed(), QStringList{QStringLiteral("挂号小票|前台打印机|1|0|1")});
    // The captions stay when the query changes.
    QCOMPARE(view()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("指定打印机"));
    combo->setCurrentText(QStringLiteral("通用图片打印"));
    QTRY_COMPARE(listed(), QStringList{QStringLiteral("图片||1|0|0")});
}

void TestMuBanGuanLi::contextMenuShowsTheTemplateOrItsLostPrinter()
{
    add(QStringLiteral("本机"), m_receipt, false, false, QStringLiteral("药房打印机"));
    add(QStringLiteral("旧机"), m_receipt, false, false, QStringLiteral("已拆除的打印机"));
    openWindow();
    QStringList first;
    QStringList printerMenu;
    shelltest::JianShi<QMenu> menus([&](QMenu* menu) {
        if (menu->title().isEmpty()) {
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    first << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(灰)"));
                if (a->menu())
                    for (QAction* p : a->menu()->actions())
                        if (!p->isSeparator())
                            printerMenu << p->text();
            }
            menu->close();
        }
    });
    selectRow(QStringLiteral("本机"));
    emit view()->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(first.value(0), QStringLiteral("本机(灰)"));
    QCOMPARE(first.mid(1), (QStringList{QStringLiteral("导出当前样式模板到磁盘文件"),
                                        QStringLiteral("设置该样式模板为当前分类单据打印时是否首选使用"),
                                        QStringLiteral("设置该样式模板可用或者不可用"),
                                        QStringLiteral("删除当前打印样式模板"),
                                        QStringLiteral("该模板使用指定打印机(适用于多台打印机分开打印)")}));
    QCOMPARE(printerMenu, (QStringList{QStringLiteral("本机"), QStringLiteral("使用默认打印机"),
                                       QStringLiteral("前台打印机"), QStringLiteral("药房打印机")}));
    first.clear();
    printerMenu.clear();
    selectRow(QStringLiteral("旧机"));
    emit view()->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(first.value(0), QStringLiteral("打印机 <已拆除的打印机> 无效,使用默认打印(灰)"));
}

void TestMuBanGuanLi::choosingAPrinterStoresItAndEnables_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored");
    QTest::newRow("default printer") << "使用默认打印机" << "";
    QTest::newRow("a printer") << "药房打印机" << "药房打印机";
}

void TestMuBanGuanLi::choosingAPrinterStoresItAndEnables()
{
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    const int n = add(QStringLiteral("收费"), m_receipt, true, false, QStringLiteral("前台打印机"));
    QVERIFY(dm()->XiuGaiDaYinMuBan(&m_login, n, QStringLiteral("收费"), m_receipt, QStringLiteral("前台打印机"), true,
                                   false, true));
    openWindow();
    shelltest::JianShi<QMenu> menus([&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (QMenu* sub = a->menu()) {
                for (QAction* p : sub->actions())
                    if (p->text() == entry)
                        p->trigger();
            }
        }
        menu->close();
    });
    selectRow(QStringLiteral("收费"));
    emit view()->customContextMenuRequested(QPoint(5, 5));
    QTRY_COMPARE(listed(), QStringList{QStringLiteral("收费|%1|1|1|0").arg(stored)});
    QCOMPARE(column(n, "ZHIDINGDAYINJI"), stored);
    // The template stays selected after the reload.
    QCOMPARE(Glo_DangQianJiLu(view()).value(QStringLiteral("LIUSHUISN")).toInt(), n);
}

void TestMuBanGuanLi::preferredAndEnabledFollowTheAnswer_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("after");
    // b is preferred and a disabled; the action runs on a.
    QTest::newRow("preferred: yes") << "action_ShiFouShouXuanShiYong" << int(QMessageBox::Yes)
                                    << QStringList{"a||1|1|0", "b||1|0|0"};
    QTest::newRow("preferred: no") << "action_ShiFouShouXuanShiYong" << int(QMessageBox::No)
                                   << QStringList{"a||1|0|0", "b||1|1|0"};
    QTest::newRow("enabled: yes") << "action_SheZhiKeYong" << int(QMessageBox::Yes)
                                  << QStringList{"a||1|0|0", "b||1|1|0"};
    QTest::newRow("enabled: no") << "action_SheZhiKeYong" << int(QMessageBox::No)
                                 << QStringList{"a||0|0|0", "b||1|1|0"};
}

void TestMuBanGuanLi::preferredAndEnabledFollowTheAnswer()
{
    QFETCH(QString, actionName);
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    const int a = add(QStringLiteral("a"), m_receipt, false);
    add(QStringLiteral("b"), m_receipt, true);
    QVERIFY(dm()->XiuGaiDaYinMuBan(&m_login, a, QStringLiteral("a"), m_receipt, QString(), false, false, true));
    openWindow();
    selectRow(QStringLiteral("a"));
    shelltest::XiaoXi boxes(static_cast<QMessageBox::StandardButton>(answer));
    action(actionName.toLatin1().constData())->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(clinictest::nth(boxes.texts, 0).endsWith(QStringLiteral("模板类别:门诊收费单\n模板名称:a"))
            || clinictest::nth(boxes.texts, 0).contains(QStringLiteral("模板类别:门诊收费单\n模板名称:a\n")));
    QCOMPARE(listed(), after);
}

void TestMuBanGuanLi::deletingSparesBuiltInTemplates()
{
    add(QStringLiteral("内置"), m_receipt, true, true);
    const int own = add(QStringLiteral("自制"), m_receipt, false, false, QStringLiteral("前台打印机"));
    openWindow();
    shelltest::XiaoXi boxes;
    selectRow(QStringLiteral("内置"));
    action("action_ShanChuMuBan")->trigger();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("这个样式模板是内置模板,你不能删除")});
    QCOMPARE(count(), 2);

    selectRow(QStringLiteral("自制"));
    action("action_ShanChuMuBan")->trigger();
    QCOMPARE(boxes.texts.value(1),
             QStringLiteral("确认从系统里删除该打印样式模板吗?\n\n样式模板类别:门诊收费单\n\n样式模板名称:自制"));
    QCOMPARE(column(own, "MUBANMINGCHENG"), QStringLiteral("(none)"));
    QCOMPARE(listed(), QStringList{QStringLiteral("内置||1|1|1")});
}

void TestMuBanGuanLi::importProposesTheNameAndStoresTheBytes()
{
    const QString path = m_env->filePath(QStringLiteral("收费.A5.lrxml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(sample(QStringLiteral("shoufeidan.lrxml")));
    f.close();
    openWindow();
    auto* combo = m_window->findChild<QComboBox*>(QStringLiteral("comboBox_FenLei"));
    combo->setCurrentText(QStringLiteral("通用图片打印"));
    QTRY_COMPARE(view()->model()->rowCount(), 0);

    QString proposed;
    shelltest::JianShi<QFileDialog> files([&](QFileDialog* d) { chooseFile(d, path); });
    shelltest::JianShi<QInputDialog> name([&](QInputDialog* d) {
        proposed = d->textValue();
        d->setTextValue(QStringLiteral("我的图片模板"));
        d->accept();
    });
    shelltest::XiaoXi boxes;
    m_window->findChild<QPushButton*>(QStringLiteral("pushButton_DaoRuMuBan"))->click();
    QCOMPARE(proposed, QStringLiteral("收费"));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("打印样式模板成功导入,下次打印可以选择使用!")});
    QCOMPARE(listed(), QStringList{QStringLiteral("我的图片模板||1|0|0")});
    const int n = Glo_DangQianJiLu(view()).value(QStringLiteral("LIUSHUISN")).toInt();
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT MUBANNEIRONG, MUBANFENLEI FROM G_AC02 WHERE LIUSHUISN = %1").arg(n)) && q.next());
    QCOMPARE(q.value(0).toByteArray(), sample(QStringLiteral("shoufeidan.lrxml")));
    QCOMPARE(q.value(1).toString(), QStringLiteral("通用图片打印"));
}

void TestMuBanGuanLi::importRefusesWhatItCannotUse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<QString>("message");
    QTest::newRow("file gone before reading") << sample(QStringLiteral("guahaodan.lrxml")) << true
                                              << "读取样式模板文件发生错误,错误信息是:\n\n";
    QTest::newRow("empty file") << QByteArray() << false << "这个文件不是有效的打印样式模板,不能导入:\n\n";
    QTest::newRow("not a template") << QByteArray("PK\x03\x04 zip archive") << false
                                    << "这个文件不是有效的打印样式模板,不能导入:\n\n";
}

void TestMuBanGuanLi::importRefusesWhatItCannotUse()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, vanishes);
    QFETCH(QString, message);
    const QString path = m_env->filePath(QStringLiteral("x.lrxml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    openWindow();
    shelltest::JianShi<QFileDialog> files([&](QFileDialog* d) {
        chooseFile(d, path, [&] {
            if (vanishes)
                QFile::remove(path);
        });
    });
    shelltest::JianShi<QInputDialog> name([](QInputDialog* d) { d->accept(); });
    shelltest::XiaoXi boxes;
    m_window->findChild<QPushButton*>(QStringLiteral("pushButton_DaoRuMuBan"))->click();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(message), qPrintable(clinictest::nth(boxes.texts, 0)));
    QCOMPARE(name.count(), 0);
    QCOMPARE(count(), 0);
}

void TestMuBanGuanLi::exportWritesTheBytes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "x" << "x.lrxml";
    QTest::newRow("suffix in any case") << "y.LrXmL" << "y.LrXmL";
    QTest::newRow("another suffix") << "z.xml" << "z.xml.lrxml";
}

void TestMuBanGuanLi::exportWritesTheBytes()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    add(QStringLiteral("收费"), m_receipt, true);
    openWindow();
    selectRow(QStringLiteral("收费"));
    shelltest::JianShi<QFileDialog> files([&](QFileDialog* d) { chooseFile(d, m_env->filePath(typed)); });
    shelltest::XiaoXi boxes;
    action("action_DaoChuDaoWenJian")->trigger();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("操作成功!")});
    QFile f(m_env->filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), sample(QStringLiteral("shoufeidan.lrxml")));
}

void TestMuBanGuanLi::exportFailureIsReported()
{
    add(QStringLiteral("收费"), m_receipt, true);
    // A folder already has the name the file would get.
    QVERIFY(QDir(m_env->filePath(QString())).mkdir(QStringLiteral("d.lrxml")));
    openWindow();
    selectRow(QStringLiteral("收费"));
    shelltest::JianShi<QFileDialog> files([&](QFileDialog* d) { chooseFile(d, m_env->filePath(QStringLiteral("d"))); });
    shelltest::XiaoXi boxes;
    action("action_DaoChuDaoWenJian")->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("导出样式模板到文件发生错误,错误信息是:\n\n")));
}

void TestMuBanGuanLi::choiceListsEnabledTemplates()
{
    const int a = add(QStringLiteral("甲"), m_receipt, false, true, QStringLiteral("药房打印机"));
    const int b = add(QStringLiteral("乙"), m_receipt, false, false, QStringLiteral("已拆除的打印机"));
    const int c = add(QStringLiteral("丙"), m_receipt, false);
    QVERIFY(dm()->XiuGaiDaYinMuBan(&m_login, c, QStringLiteral("丙"), m_receipt, QString(), false, false, true));
    add(QStringLiteral("别类"), QStringLiteral("挂号单"), false);
    QByteArray bytes;
    QVariant printer;
    TDaYinMuBanXuanZe dialog(&m_login, m_receipt, &bytes, &printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("选择打印样式模板"));
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tableView_DaYinMuBanLieBiao"));
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 4).data().toInt(), a);
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("药房打印机"));
    QCOMPARE(model->index(1, 4).data().toInt(), b);
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("打印机 <已拆除的打印机> 无效,使用默认打印"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("打印样式模板名称 "));
    QVERIFY(table->isColumnHidden(5));

    // Confirming takes the current row; the lost printer's note is handed back,
    // so printing falls back to the default printer.
    dialog.show();
    table->selectRow(1);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(bytes, sample(QStringLiteral("shoufeidan.lrxml")));
    QCOMPARE(printer.typeId(), QMetaType::QString);
    QCOMPARE(printer.toString(), QStringLiteral("打印机 <已拆除的打印机> 无效,使用默认打印"));
}

void TestMuBanGuanLi::choiceHandsBackOrLeavesAlone()
{
    // An empty category: confirming does nothing.
    QByteArray bytes("untouched");
    QVariant printer(QStringLiteral("untouched"));
    {
        TDaYinMuBanXuanZe dialog(&m_login, m_receipt, &bytes, &printer);
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    add(QStringLiteral("甲"), m_receipt, false, false, QStringLiteral("前台打印机"));
    add(QStringLiteral("乙"), m_receipt, false);
    {
        // Cancelled: the caller's values stay.
        TDaYinMuBanXuanZe dialog(&m_login, m_receipt, &bytes, &printer);
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
        QCOMPARE(bytes, QByteArray("untouched"));
        QCOMPARE(printer.toString(), QStringLiteral("untouched"));
    }
    {
        // Right after opening the first row is current.
        TDaYinMuBanXuanZe dialog(&m_login, m_receipt, &bytes, &printer);
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(printer.toString(), QStringLiteral("前台打印机"));
    }
    {
        // A double-click takes its row at once.
        TDaYinMuBanXuanZe dialog(&m_login, m_receipt, &bytes, &printer);
        dialog.show();
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("tableView_DaYinMuBanLieBiao"));
        table->setCurrentIndex(table->model()->index(1, 2));
        emit table->doubleClicked(table->model()->index(1, 2));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(printer.toString(), QString());
    }
}

void TestMuBanGuanLi::windowsFitTheScreen()
{
    // Templates of long names bound to a printer, in both lists' categories.
    QVERIFY(add(QStringLiteral("出库单(调拨出库带签收栏二联)"), QStringLiteral("出库单"), true, false,
                QStringLiteral("药房打印机")) > 0);
    QVERIFY(add(QStringLiteral("门诊收费单(带医保结算明细二联)"), m_receipt, true, false, QStringLiteral("前台打印机")) > 0);
    // On a stock category, whose documents print by number from here.
    clinictest::FitOptions stock;
    stock.prepare = [](QWidget* w) {
        auto* combo = w->findChild<QComboBox*>(QStringLiteral("comboBox_FenLei"));
        combo->setCurrentIndex(combo->findData(QStringLiteral("出库单")));
        return w->findChild<QPushButton*>(QStringLiteral("pushButton_DaYinDanJu"))->isVisible();
    };
    CLINIC_FIT_CHECK(QStringLiteral("TDaYinMuBanGuanLi"), [this] { return new TDaYinMuBanGuanLi(&m_login); }, stock);
    QByteArray bytes;
    QVariant printer;
    CLINIC_FIT_CHECK(QStringLiteral("TDaYinMuBanXuanZe"),
                     [&] { return new TDaYinMuBanXuanZe(&m_login, m_receipt, &bytes, &printer); });
}

QTEST_MAIN(TestMuBanGuanLi)
#include "tst_mubanguanli.moc"
