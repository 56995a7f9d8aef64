#include "print/PrintTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TYaoPinYangHuDengJi.h"
#include "TYaoPinYangHuDengJiChaXun.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QTableView>

using namespace shelltest;

namespace {

QString yhRows(const QString& sql)
{
    return clinictest::rowsOf(sql).join(QLatin1Char('\n'));
}

// Runs action and returns the squeezed text of every preview it opened,
// written as PDF and read back by pdftotext.
QStringList yhPreviews(const QString& dir, const std::function<void()>& action)
{
    QStringList texts;
    int n = 0;
    JianShi<report::PreviewDialog> watch([&](report::PreviewDialog* d) {
        const QString pdf = dir + QStringLiteral("/yanghu%1.pdf").arg(++n);
        if (d->exportPdf(pdf))
            texts << reporttest::squeezed(reporttest::pdfText(pdf));
        d->reject();
    });
    action();
    return texts;
}

} // namespace

// The drug maintenance register and its query: lines collected for one
// document, saved once and printed; lines found by date and drug, reprinted
// and revoked; the catalogue search with hostile texts.
class TestYaoPinYangHu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void collectSaveAndPrint();
    void lineRefusals();
    void failedSaveSaysWhyAndStaysEditable();
    void closingWithLinesAsks();
    void queryReprintAndRevoke();
    void queryTakesDrugsOnly();
    void searchTextsAreBound_data();
    void searchTextsAreBound();
    void purchasePriceNeedsItsRight_data();
    void purchasePriceNeedsItsRight();
    void windowsFitTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) const { w<QPushButton>(name)->click(); }
    TYaoPinYangHuDengJi* openRegister();
    void type(const QString& text);
    // Searches, takes the first match, fills the line and adds it; the bubble.
    QString add(const QString& search, const QString& conclusion, double temperature = 0, double humidity = 0);
    QStringList save(QMessageBox::StandardButton answer = QMessageBox::Yes);

    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
    QPointer<GLO_ChuangKou_DuoKaiChuangKou> m_window;
};

void TestYaoPinYangHu::initTestCase()
{
    m_login.USERNAME = QStringLiteral("赵医生");
    printtest::previewWorld(m_env, m_login, 2);
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("yaopinyanghudengjibiao.lrxml")),
                                      RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao)
            > 0);
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("维生素C片"), QStringLiteral("瓶")));
    QVERIFY(clinictest::addItem(802, QStringLiteral("成药"), QStringLiteral("板蓝根颗粒"), QStringLiteral("袋")));
    QVERIFY(clinictest::addItem(803, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("瓶")));
    QVERIFY(clinictest::addItem(804, QStringLiteral("草药"), QStringLiteral("O'Neil_当归"), QStringLiteral("克")));
    QVERIFY(clinictest::addItem(805, QStringLiteral("成药"), QStringLiteral("SELECT 丸 DROP"), QStringLiteral("瓶")));
}

void TestYaoPinYangHu::cleanupTestCase()
{
    printtest::printers({});
    m_env.reset();
}

void TestYaoPinYangHu::cleanup()
{
    if (m_window) {
        m_window->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    qiPaoWenBen();
    printtest::run(QStringLiteral("DELETE FROM G_KCYH_A2"));
    printtest::run(QStringLiteral("DELETE FROM G_KCYH_A1"));
}

TYaoPinYangHuDengJi* TestYaoPinYangHu::openRegister()
{
    auto* window = new TYaoPinYangHuDengJi(&m_login, nullptr);
    m_window = window;
    window->show();
    QApplication::setActiveWindow(window);
    [&] { QVERIFY(QTest::qWaitForWindowActive(window)); }();
    return window;
}

void TestYaoPinYangHu::type(const QString& text)
{
    auto* box = w<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    T3MLZhiNengJianSuoMianBan* panel = nullptr;
    if (auto* r = qobject_cast<TYaoPinYangHuDengJi*>(m_window.data()))
        panel = r->JianSuoMianBan();
    else if (auto* d = qobject_cast<TYiLiaoYongPinHuiSunDengJi*>(m_window.data()))
        panel = d->JianSuoMianBan();
    // The first edit only creates the panel.
    if (!panel)
        emit box->textEdited(text);
    box->setText(text);
    emit box->textEdited(text);
}

QString TestYaoPinYangHu::add(const QString& search, const QString& conclusion, double temperature, double humidity)
{
    type(search);
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    w<QComboBox>("comboBox_YangHuJieLun")->setEditText(conclusion);
    w<QDoubleSpinBox>("doubleSpinBox_WenDu")->setValue(temperature);
    w<QDoubleSpinBox>("doubleSpinBox_ShiDu")->setValue(humidity);
    qiPaoWenBen();
    click("pushButton_NaRuDengJi");
    return qiPaoWenBen();
}

QStringList TestYaoPinYangHu::save(QMessageBox::StandardButton answer)
{
    XiaoXi boxes(answer);
    click("pushButton_CunPan");
    return boxes.texts;
}

void TestYaoPinYangHu::collectSaveAndPrint()
{
    auto* window = openRegister();
    // Printing before the save prints nothing and says why.
    click("pushButton_DaYin");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("本单尚未存盘,存盘后才能打印养护表"));

    type(QStringLiteral("维生素"));
    QCOMPARE(w<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("维生素C片"));
    QTest::keyClick(w<QLineEdit>("lineEdit_JianSuo"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w<QComboBox>("comboBox_CunFangWeiZhi"));
    w<QComboBox>("comboBox_CunFangWeiZhi")->setEditText(QStringLiteral("冷藏柜"));
    // A freezer and a hot storeroom are both readings.
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral(" 正常 "), -30, 95.5), QString());
    QCOMPARE(add(QStringLiteral("板蓝根"), QStringLiteral("包装破损"), 50, 40), QString());
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_WenDu")->value(), 50.0);
    QCOMPARE(w<QTableView>("tableView_YangHuLieBiao")->model()->rowCount(), 2);
    QVERIFY(window->DanJuHao() < 0);

    // No at the question stores nothing.
    QCOMPARE(save(QMessageBox::No), QStringList{QStringLiteral("确认本批养护记录存盘吗?\n\n本批养护数量:2")});
    QCOMPARE(yhRows(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A1")), QStringLiteral("0"));
    QCOMPARE(save().value(1), QStringLiteral("操作成功!"));
    const int number = window->DanJuHao();
    QVERIFY(number > 0);
    QCOMPARE(yhRows(QStringLiteral("SELECT YANGHUDANJUHAO, CAOZUOYUANSN FROM G_KCYH_A1")), QStringLiteral("%1|2").arg(number));
    QCOMPARE(yhRows(QStringLiteral("SELECT MLSN, CUNFANGWEIZHI, WENDU, SHIDU, YANGHUJIELUN FROM G_KCYH_A2"
                                   " ORDER BY MINGXIJILUHAO")),
             QStringLiteral("801|冷藏柜|-30|95.5| 正常 \n802|冷藏柜|50|40|包装破损"));

    // Saved: no more changes, with the reason; closing asks nothing.
    QCOMPARE(add(QStringLiteral("当归"), QStringLiteral("正常")), QStringLiteral("当前单据已存盘,不能重复存盘"));
    click("pushButton_TiChuPeiZhi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("当前单据已存盘,不能剔除"));
    click("pushButton_CunPan");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("当前单据已存盘,不能重复存盘"));

    const QStringList printed = yhPreviews(m_env->filePath(QString()), [this] { click("pushButton_DaYin"); });
    QCOMPARE(printed.size(), 1);
    for (const char* expected : {"维生素C片", "板蓝根颗粒", "冷藏柜", "包装破损", "赵医生"})
        QVERIFY2(printed[0].contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + printed[0]));
    QVERIFY(!window->YouWeiBaoCunXiuGai());
}

void TestYaoPinYangHu::lineRefusals()
{
    openRegister();
    // Nothing searched yet: nothing happens.
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), QString());
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("   ")), QStringLiteral("必须输入养护结论"));
    QCOMPARE(QApplication::focusWidget(), w<QComboBox>("comboBox_YangHuJieLun"));
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("正常")), QString());
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("正常")), QStringLiteral("这个药品本批养护已经有了，请不要重复登记!"));
    // Removed, the item can be listed again.
    {
        XiaoXi yes;
        w<QTableView>("tableView_YangHuLieBiao")->selectRow(0);
        click("pushButton_TiChuPeiZhi");
        QCOMPARE(yes.texts, QStringList{QStringLiteral("确认要剔除该条养护记录吗?\n\n名称:维生素C片\n养护结论:正常")});
    }
    QCOMPARE(w<QTableView>("tableView_YangHuLieBiao")->model()->rowCount(), 0);
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("正常")), QString());
    // Emptying the box hides the panel and leaves no item to take.
    type(QString());
    click("pushButton_NaRuDengJi");
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先选择一个养护药品"));
}

void TestYaoPinYangHu::failedSaveSaysWhyAndStaysEditable()
{
    auto* window = openRegister();
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("正常")), QString());
    // Another desk's line already holds this line's number.
    const int line = w<QTableView>("tableView_YangHuLieBiao")->model()->index(0, 11).data().toInt();
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO) VALUES (-5, %1)").arg(line));
    const QStringList shown = save();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[1].startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(shown[1]));
    QCOMPARE(window->DanJuHao(), -1);
    QCOMPARE(yhRows(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A1")), QStringLiteral("0"));
    // Still editable, and saved once the clash is gone.
    printtest::run(QStringLiteral("DELETE FROM G_KCYH_A2"));
    QCOMPARE(add(QStringLiteral("板蓝根"), QStringLiteral("正常")), QString());
    QCOMPARE(save().value(1), QStringLiteral("操作成功!"));
    QCOMPARE(yhRows(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A2")), QStringLiteral("2"));
}

void TestYaoPinYangHu::closingWithLinesAsks()
{
    openRegister();
    QCOMPARE(add(QStringLiteral("维生素"), QStringLiteral("正常")), QString());
    {
        XiaoXi cancel(QMessageBox::Cancel);
        m_window->close();
        QCOMPARE(cancel.texts, QStringList{baoCunXunWen(QStringLiteral("药品养护登记"))});
    }
    QVERIFY(m_window && m_window->isVisible());
    {
        // Save from the question asks its own confirmation, then stores.
        XiaoXi save(QMessageBox::Save);
        JianShi<QMessageBox> yes([](QMessageBox* box) {
            if (QAbstractButton* b = box->button(QMessageBox::Yes))
                b->click();
        });
        m_window->close();
    }
    QTRY_VERIFY(!m_window || !m_window->isVisible());
    QCOMPARE(yhRows(QStringLiteral("SELECT COUNT(*) FROM G_KCYH_A2")), QStringLiteral("1"));
}

void TestYaoPinYangHu::queryReprintAndRevoke()
{
    // Two documents: 7001 with two lines, 7002 with one; the second line's
    // item and operator are gone.
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN, YANGHUSHIJIAN) VALUES"
                                  " (7001, 2, '2024-03-05 09:15:00')"));
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN, YANGHUSHIJIAN) VALUES"
                                  " (7002, 99, '2024-03-06 10:00:00')"));
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, CUNFANGWEIZHI,"
                                  " YANGHUJIELUN) VALUES (7001, 71, 801, '维生素C片', '药柜', '正常')"));
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, CUNFANGWEIZHI,"
                                  " YANGHUJIELUN) VALUES (7001, 72, 802, '板蓝根颗粒', '西药库房', '受潮')"));
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, YANGHUJIELUN)"
                                  " VALUES (7002, 73, 999, '已删品目', '正常')"));
    m_window = new TYaoPinYangHuDengJiChaXun(&m_login, nullptr);
    m_window->show();
    auto* list = w<QTableView>("tableView_YangHuLieBiao");
    QVERIFY(!list->model() || list->model()->rowCount() == 0);
    // Without a row the document menu does not open.
    {
        JianShi<QMenu> menus([](QMenu* m) { m->close(); });
        click("pushButton_YangHuDanGuanHu");
        QTest::qWait(50);
        QCOMPARE(menus.count(), 0);
    }
    w<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 6));
    w<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 5));
    click("pushButton_ChaXun_ZhiXing");
    QCOMPARE(list->model()->rowCount(), 0);
    w<QDateEdit>("dateEdit_Dt1")->setDate(QDate(2024, 3, 5));
    w<QDateEdit>("dateEdit_Dt2")->setDate(QDate(2024, 3, 6));
    click("pushButton_ChaXun_ZhiXing");
    QStringList rows;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        rows << QStringLiteral("%1|%2|%3|%4").arg(list->model()->index(r, 0).data().toString(),
                                                   list->model()->index(r, 3).data().toString(),
                                                   list->model()->index(r, 6).data().toString(),
                                                   list->model()->index(r, 15).data().toString());
    rows.sort();
    QCOMPARE(rows, (QStringList{QStringLiteral("7001|801||赵医生"), QStringLiteral("7001|802||赵医生"),
                                QStringLiteral("7002|999||")}));

    // Reprint the document of the current row: every line it has.
    const int row = Glo_DingWeiHang(list, QStringLiteral("MINGXIJILUHAO"), 72, true);
    QVERIFY(row >= 0);
    QStringList printed = yhPreviews(m_env->filePath(QString()), [this] {
        w<QAction>("action_ChongDaDanJu")->trigger();
    });
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed[0].contains(QStringLiteral("维生素C片")) && printed[0].contains(QStringLiteral("板蓝根颗粒")),
             qPrintable(printed[0]));

    // One of two lines: only that line goes; the reprint shows the other.
    {
        XiaoXi yes;
        w<QAction>("action_CheXiaoDanTiaoShuJu")->trigger();
        QCOMPARE(yes.texts, QStringList{QStringLiteral("确认撤销这条养护记录吗?\n\n养护时间:2024-03-05 09:15\n"
                                                       "药品名称:板蓝根颗粒\n养护结论:受潮")});
    }
    QCOMPARE(yhRows(QStringLiteral("SELECT YANGHUDANJUHAO || ':' || MINGXIJILUHAO FROM G_KCYH_A2 ORDER BY 1")),
             QStringLiteral("7001:71\n7002:73"));
    QCOMPARE(list->model()->rowCount(), 2);
    Glo_DingWeiHang(list, QStringLiteral("MINGXIJILUHAO"), 71, true);
    printed = yhPreviews(m_env->filePath(QString()), [this] { w<QAction>("action_ChongDaDanJu")->trigger(); });
    QVERIFY(printed.value(0).contains(QStringLiteral("维生素C片")) && !printed.value(0).contains(QStringLiteral("板蓝根颗粒")));
    // The last line takes the head with it.
    {
        XiaoXi yes;
        w<QAction>("action_CheXiaoDanTiaoShuJu")->trigger();
    }
    QCOMPARE(yhRows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1")), QStringLiteral("7002"));
    // Another desk revoked the line meanwhile: it says so, the list stays.
    QCOMPARE(list->model()->rowCount(), 1);
    list->selectRow(0);
    printtest::run(QStringLiteral("DELETE FROM G_KCYH_A2 WHERE MINGXIJILUHAO = 73"));
    {
        XiaoXi yes;
        w<QAction>("action_CheXiaoDanTiaoShuJu")->trigger();
        QCOMPARE(yes.texts.size(), 2);
        QVERIFY2(yes.texts[1].startsWith(QStringLiteral("操作失败!\n\n")), qPrintable(yes.texts[1]));
    }
    QCOMPARE(list->model()->rowCount(), 1);
}

void TestYaoPinYangHu::queryTakesDrugsOnly()
{
    m_window = new TYaoPinYangHuDengJiChaXun(&m_login, nullptr);
    m_window->show();
    auto* item = w<QLineEdit>("lineEdit_ChaXun_ZhiDingPinMu");
    auto pick = [this](int mlsn) {
        T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([mlsn](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
            if (mlsn < 0)
                return 0;
            (*holder)[0] = mlsn;
            (*holder)[1] = QStringLiteral("品%1").arg(mlsn);
            return 1;
        });
        XiaoXi boxes;
        click("pushButton_ChaXun_XuanZePinMu");
        return boxes.texts;
    };
    QCOMPARE(pick(804), QStringList());
    QCOMPARE(item->text(), QStringLiteral("品804"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), 804);
    QCOMPARE(pick(803), QStringList{QStringLiteral("只能选择药品查询!")});
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
    QCOMPARE(item->property("_kwz_dynamicproperty1").toInt(), -1);
    pick(801);
    QCOMPARE(pick(-1), QStringList());
    QCOMPARE(item->text(), QStringLiteral("(全部)"));
}

void TestYaoPinYangHu::searchTextsAreBound_data()
{
    QTest::addColumn<bool>("damagedSupplies");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none;
    for (bool damaged : {false, true}) {
        const char* window = damaged ? "damaged supplies" : "maintenance";
        QTest::addRow("%s: name", window) << damaged << "维生素" << QList<int>{801};
        QTest::addRow("%s: percent", window) << damaged << "%" << QList<int>{803};
        QTest::addRow("%s: underscore and quote", window) << damaged << "'neil_" << QList<int>{804};
        QTest::addRow("%s: always true", window) << damaged << "x' OR 'a'='a" << none;
        QTest::addRow("%s: statement", window) << damaged << "'; DELETE FROM G_KCYH_A1; --" << none;
        QTest::addRow("%s: SQL words are text", window) << damaged << "SELECT" << QList<int>{805};
        QTest::addRow("%s: very long", window) << damaged << QString(2000, QChar(0x836F)) << none;
    }
}

void TestYaoPinYangHu::searchTextsAreBound()
{
    QFETCH(bool, damagedSupplies);
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    printtest::run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN) VALUES (7100, 2)"));
    const QString before = yhRows(QStringLiteral("SELECT MLSN, MC, KCSL FROM G_3MMX ORDER BY 1"))
                           + yhRows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1"));
    T3MLZhiNengJianSuoMianBan* panel = nullptr;
    if (damagedSupplies) {
        auto* window = new TYiLiaoYongPinHuiSunDengJi(&m_login, nullptr);
        m_window = window;
        window->show();
        type(typed);
        panel = window->JianSuoMianBan();
    } else {
        openRegister();
        type(typed);
        panel = static_cast<TYaoPinYangHuDengJi*>(m_window.data())->JianSuoMianBan();
    }
    QVERIFY(panel && panel->isVisible());
    QAbstractItemModel* model = panel->PinMuLieBiao()->model();
    QList<int> shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, 1).data().toInt();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, expected);
    QCOMPARE(yhRows(QStringLiteral("SELECT MLSN, MC, KCSL FROM G_3MMX ORDER BY 1"))
                 + yhRows(QStringLiteral("SELECT YANGHUDANJUHAO FROM G_KCYH_A1")),
             before);
}

void TestYaoPinYangHu::purchasePriceNeedsItsRight_data()
{
    QTest::addColumn<bool>("damagedSupplies");
    QTest::addColumn<bool>("granted");
    for (bool damaged : {false, true}) {
        for (bool granted : {false, true})
            QTest::addRow("%s, %s", damaged ? "damaged supplies" : "maintenance", granted ? "granted" : "not granted")
                << damaged << granted;
    }
}

void TestYaoPinYangHu::purchasePriceNeedsItsRight()
{
    QFETCH(bool, damagedSupplies);
    QFETCH(bool, granted);
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    m_login.QingKongQuanXian();
    TQuanXianXiang right;
    right.QUANXIANSN = 10372;
    right.SHIFOUSHOUQUAN = granted;
    m_login.TianJiaQuanXian(right);
    T3MLZhiNengJianSuoMianBan* panel = nullptr;
    if (damagedSupplies) {
        auto* window = new TYiLiaoYongPinHuiSunDengJi(&m_login, nullptr);
        m_window = window;
        window->show();
        type(QStringLiteral("维生素"));
        panel = window->JianSuoMianBan();
    } else {
        openRegister();
        type(QStringLiteral("维生素"));
        panel = static_cast<TYaoPinYangHuDengJi*>(m_window.data())->JianSuoMianBan();
    }
    m_login.XiTongCanShu.QIYONGQUANXIANKONGZHI = false;
    QVERIFY(panel && panel->PinMuLieBiao()->model()->rowCount() == 1);
    QCOMPARE(panel->PinMuLieBiao()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("进价"));
    QCOMPARE(panel->PinMuLieBiao()->isColumnHidden(6), !granted);
}

void TestYaoPinYangHu::windowsFitTheScreen()
{
    // A line of an item of long names at the widest readings: collected in
    // the register (its fields show the item taken), then saved and found by
    // the query.
    QVERIFY(clinictest::addLongItem(806));
    const auto collect = [this] {
        w<QComboBox>("comboBox_CunFangWeiZhi")->setEditText(QStringLiteral("冷藏柜"));
        return add(QStringLiteral("ZSYTBHTNSBTN"), QStringLiteral("包装破损"), -30, 95.5);
    };
    clinictest::FitOptions collected;
    collected.prepare = [this, collect](QWidget* window) {
        m_window = static_cast<GLO_ChuangKou_DuoKaiChuangKou*>(window);
        const bool added = collect().isEmpty();
        m_window->SheZhiYouXiuGai(false);
        return added && w<QTableView>("tableView_YangHuLieBiao")->model()->rowCount() == 1;
    };
    CLINIC_FIT_CHECK("TYaoPinYangHuDengJi", [this] { return new TYaoPinYangHuDengJi(&m_login, nullptr); }, collected);
    openRegister();
    QCOMPARE(collect(), QString());
    QCOMPARE(save().value(1), QStringLiteral("操作成功!"));
    delete m_window;
    CLINIC_FIT_CHECK("TYaoPinYangHuDengJiChaXun", [this] { return new TYaoPinYangHuDengJiChaXun(&m_login, nullptr); },
                     clinictest::FitOptions{[](QWidget* window) {
                         window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
                         return true;
                     }});
}

QTEST_MAIN(TestYaoPinYangHu)
#include "tst_yanghu.moc"
