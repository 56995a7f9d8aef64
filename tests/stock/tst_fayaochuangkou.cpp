#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"

#include <QCheckBox>
#include <QTableView>
#include <QTreeWidget>

using namespace shelltest;

// The scan-to-dispense window: a slip charged without stock-out is loaded,
// each scan lands on its item's line (codes are bound values), the limits of
// a line, removing a code, the dispense button with its question, refusals
// and a failed dispense that keeps the slip. The stock invariants hold after
// each case.
class TestFaYaoChuangKou : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scansLandOnTheirLinesAndDispense();
    void codeCollectedMeanwhileLandsOnItsLine();
    void sameCodeTwiceOnlyOnASplitPackage();
    void pickerAndRefusals();
    void choosingAnotherSlipAsksFirst();
    void failedDispenseKeepsTheSlipAndSaysWhy();
    void closingWithScannedCodesAsks();
    void fitsEveryScreen();

private:
    using W = TShouFeiDanSaoMaFaYaoFrm;
    template <class T>
    T* child(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    QTreeWidget* tree() const { return child<QTreeWidget>("treeWidget_XiangMuLieBiao"); }
    void open()
    {
        m_window = new TShouFeiDanSaoMaFaYaoFrm(Glo_DangQianHuiHua, nullptr);
        m_window->show();
    }
    QStringList scan(const QString& code)
    {
        XiaoXi boxes;
        auto* box = child<QLineEdit>("lineEdit_ZhuiSuMa_SaoMa");
        box->setText(code);
        QTest::keyClick(box, Qt::Key_Return);
        return boxes.texts;
    }
    // Item, charged quantity, code count of each line.
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = tree()->topLevelItem(i);
            out << QStringLiteral("%1|%2|%3").arg(l->text(W::Lie_MLSN), l->text(W::Lie_SL), l->text(W::Lie_YiSaoMa));
        }
        return out;
    }
    QStringList codes() const
    {
        QStringList out;
        auto* list = child<QTreeWidget>("treeWidget_ZhuiSuMaLieBiao");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    int slip(const QList<QPair<int, int>>& items);

    HuanJing* m_env = nullptr;
    QPointer<TShouFeiDanSaoMaFaYaoFrm> m_window;
};

void TestFaYaoChuangKou::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestFaYaoChuangKou::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addChargeItems());
    // K'1 was collected once, for item 802; D1 twice (two batches of 801).
    QVERIFY(clinictest::addBatch(9100, 9103, 801, 10));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) "
        "SELECT 88001, 9102, 802, CAST('K''1' AS VARCHAR(100)), FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88002, 9101, 801, 'D1', FALSE, FALSE FROM RDB$DATABASE UNION ALL "
        "SELECT 88003, 9103, 801, 'D1', FALSE, FALSE FROM RDB$DATABASE")));
}

void TestFaYaoChuangKou::cleanup()
{
    if (m_window) {
        m_window->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    // D1 is received in two batches of 801, as an older database may hold it
    // (collection refuses that now); the window still reads it.
    const QStringList broken = clinictest::afterCase(
        {QStringLiteral("trace code received in more than one batch of its item: 801|D1|2")});
    delete m_env;
    m_env = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

int TestFaYaoChuangKou::slip(const QList<QPair<int, int>>& items)
{
    clinictest::Charge c;
    c.patient = 501;
    c.issue = false;
    for (const auto& [mlsn, quantity] : items) {
        c.lines.append({mlsn,
                        clinictest::scalar(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = %1").arg(mlsn))
                            .toString(),
                        quantity, 12.5, 12.5});
    }
    return clinictest::charge(*Glo_DangQianHuiHua, c);
}

void TestFaYaoChuangKou::scansLandOnTheirLinesAndDispense()
{
    const int sn = slip({{803, 1}, {801, 2}, {802, 1}});
    QVERIFY(sn > 0);
    open();
    m_window->ZaiRuShouFeiDan(sn);
    QCOMPARE(m_window->DangQianShouFeiDan(), sn);
    QCOMPARE(child<QLineEdit>("lineEdit_ShouFeiDanHao")->text(), QString::number(sn));
    QCOMPARE(child<QLineEdit>("lineEdit_BingRenXingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(child<QLineEdit>("lineEdit_BingRenXingMing")->property("_kwz_dynamicproperty1").toInt(), 501);
    QCOMPARE(child<QLineEdit>("lineEdit_GeRenYingFu")->text(), QStringLiteral("50.00"));
    QCOMPARE(lines(), (QStringList{"803|1|0", "801|2|0", "802|1|0"}));
    tree()->setCurrentItem(tree()->topLevelItem(1));
    const QString before = clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY 1"));

    // A code collected once jumps to its item's line; one held twice, or a
    // hostile text, stays on the current line and finds nothing.
    QCOMPARE(scan(QStringLiteral(" K'1 ")), QStringList());
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(2));
    QCOMPARE(codes(), QStringList{QStringLiteral("K'1")});
    tree()->setCurrentItem(tree()->topLevelItem(1));
    QCOMPARE(scan(QStringLiteral("D1")), QStringList());
    QCOMPARE(scan(QStringLiteral("K' OR '1'='1")), QStringList());
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(1));
    QCOMPARE(codes(), (QStringList{QStringLiteral("K' OR '1'='1"), QStringLiteral("D1")}));
    QCOMPARE(child<QLineEdit>("lineEdit_ZhuiSuMa_SL")->text(), QStringLiteral("2"));
    QCOMPARE(lines(), (QStringList{"803|1|0", "801|2|2", "802|1|1"}));
    // Back on a line scanned before, its own codes are shown.
    tree()->setCurrentItem(tree()->topLevelItem(2));
    QCOMPARE(codes(), QStringList{QStringLiteral("K'1")});
    QCOMPARE(child<QLineEdit>("lineEdit_ZhuiSuMa_SL")->text(), QStringLiteral("1"));
    tree()->setCurrentItem(tree()->topLevelItem(1));
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT * FROM G_KC_R3 ORDER BY 1")), before);
    // The line holds as many codes as it was charged.
    QCOMPARE(scan(QStringLiteral("D9")),
             QStringList{QStringLiteral("当前品目 阿莫西林 收费数量 2 (盒),已有追溯码 2 个,追溯码个数不能超过计费数量!")});
    QCOMPARE(child<QLineEdit>("lineEdit_ZhuiSuMa_SaoMa")->selectedText(), QStringLiteral("D9"));

    // Removing a code keeps the others in order.
    {
        XiaoXi yes;
        auto* list = child<QTreeWidget>("treeWidget_ZhuiSuMaLieBiao");
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        QCOMPARE(yes.texts, QStringList{QStringLiteral("确认删除品目 阿莫西林 的追溯码 K' OR '1'='1 吗?")});
    }
    QCOMPARE(codes(), QStringList{QStringLiteral("D1")});
    QCOMPARE(lines().at(1), QStringLiteral("801|2|1"));
    tree()->topLevelItem(1)->setCheckState(W::Lie_ChaiLing, Qt::Checked);
    QVERIFY(child<QCheckBox>("checkBox_ChaiLing")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_ChaiLing")->isEnabled());

    // The dispense: 801 with one code (from the first of its two goods-in
    // batches) and one unscanned unit (the earliest expiry, then the smaller
    // remainder: 9103), 802 with its code.
    {
        XiaoXi yes;
        child<QPushButton>("pushButton_FaYaoChuKu")->click();
        QCOMPARE(yes.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(m_window->DangQianShouFeiDan(), -1);
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());
    QCOMPARE(clinictest::rowsText(QStringLiteral(
                 "SELECT B.MLSN, B.SL, C.ZHUISUMA, C.SHIFOUCHAILING FROM G_KC_C1 A JOIN G_KC_C2 B ON "
                 "A.CHUKUDANJUHAO = B.CHUKUDANJUHAO LEFT JOIN G_KC_C3 C ON C.CHUKU_MINGXIJILUSN = B.MINGXIJILUSN "
                 "WHERE A.SHOUFEIDANJUHAO = %1 ORDER BY 1, 3")
                                       .arg(sn)),
             QStringLiteral("801|1|NULL|NULL\n801|1|D1|true\n802|1|K'1|false"));
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT B.RUKU_MINGXIJILUSN FROM G_KC_C1 A JOIN G_KC_C2 B ON "
                                                 "A.CHUKUDANJUHAO = B.CHUKUDANJUHAO WHERE A.SHOUFEIDANJUHAO = %1 "
                                                 "ORDER BY 1")
                                       .arg(sn)),
             QStringLiteral("9101\n9102\n9103"));
    // Nothing left to press on.
    XiaoXi none;
    child<QPushButton>("pushButton_FaYaoChuKu")->click();
    QCOMPARE(none.texts, QStringList());
}

void TestFaYaoChuangKou::codeCollectedMeanwhileLandsOnItsLine()
{
    const int sn = slip({{801, 2}, {802, 1}});
    open();
    m_window->ZaiRuShouFeiDan(sn);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    QCOMPARE(scan(QStringLiteral("Q0")), QStringList());
    // Collected for item 802 at goods-in while the window is open.
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, "
                                            "SHIFOUSHIYONG, SHIFOUCHAILING) VALUES (88009, 9102, 802, 'N1', FALSE, "
                                            "FALSE)")));
    QCOMPARE(scan(QStringLiteral("N1")), QStringList());
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(1));
    QCOMPARE(codes(), QStringList{QStringLiteral("N1")});
}

void TestFaYaoChuangKou::sameCodeTwiceOnlyOnASplitPackage()
{
    const int sn = slip({{801, 3}});
    open();
    m_window->ZaiRuShouFeiDan(sn);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    QCOMPARE(scan(QStringLiteral("P1")), QStringList());
    // One pack, one code: scanned again, it is refused as it is scanned.
    QCOMPARE(scan(QStringLiteral(" P1 ")),
             QStringList{QStringLiteral("当前品目 阿莫西林 已有追溯码 P1 ,一物一码不允许重复扫码;"
                                        "拆零发药的包装请先勾选该行的“拆零”再扫码")});
    QCOMPARE(lines(), QStringList{QStringLiteral("801|3|1")});
    QCOMPARE(codes(), QStringList{QStringLiteral("P1")});
    QCOMPARE(child<QLineEdit>("lineEdit_ZhuiSuMa_SaoMa")->selectedText(), QStringLiteral(" P1 "));
    // A split package leaves unit by unit under its one code.
    tree()->topLevelItem(0)->setCheckState(W::Lie_ChaiLing, Qt::Checked);
    QCOMPARE(scan(QStringLiteral("P1")), QStringList());
    QCOMPARE(codes(), (QStringList{QStringLiteral("P1"), QStringLiteral("P1")}));
    {
        XiaoXi yes;
        child<QPushButton>("pushButton_FaYaoChuKu")->click();
        QCOMPARE(yes.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT ZHUISUMA, SHIFOUCHAILING FROM G_KC_C3 ORDER BY 1")),
             QStringLiteral("P1|true\nP1|true"));
}

void TestFaYaoChuangKou::choosingAnotherSlipAsksFirst()
{
    const int first = slip({{801, 1}});
    const int second = slip({{802, 1}});
    open();
    m_window->ZaiRuShouFeiDan(first);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    scan(QStringLiteral("Z1"));
    auto choose = [this](int sn, QMessageBox::StandardButton answer) {
        JianShi<TMenZhenShouFeiDanXuanZeDlg> pick([sn](TMenZhenShouFeiDanXuanZeDlg* d) {
            Glo_DingWeiHang(d->findChild<QTableView*>(), QStringLiteral("SHOUFEIDANJUHAO"), sn, true);
            d->accept();
        });
        XiaoXi boxes(answer);
        child<QPushButton>("pushButton_XuanShouFeiDan")->click();
        return boxes.texts;
    };
    const QString question = QStringLiteral("收费单 %1 已扫描的追溯码尚未发药出库,换选收费单前要发药出库吗?");
    QCOMPARE(choose(second, QMessageBox::Cancel), QStringList{question.arg(first)});
    QCOMPARE(m_window->DangQianShouFeiDan(), first);
    QCOMPARE(lines(), QStringList{QStringLiteral("801|1|1")});
    QCOMPARE(choose(second, QMessageBox::Discard), QStringList{question.arg(first)});
    QCOMPARE(m_window->DangQianShouFeiDan(), second);
    QCOMPARE(lines(), QStringList{QStringLiteral("802|1|0")});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C1")).toInt(), 0);
    // Saving dispenses the slip with its codes before the next one loads.
    tree()->setCurrentItem(tree()->topLevelItem(0));
    scan(QStringLiteral("Z2"));
    QCOMPARE(choose(first, QMessageBox::Save), (QStringList{question.arg(second), QStringLiteral("操作成功!")}));
    QCOMPARE(m_window->DangQianShouFeiDan(), first);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3 WHERE ZHUISUMA = 'Z2'")).toInt(), 1);
    // A slip another desk issued meanwhile is refused: the lines before go.
    scan(QStringLiteral("Z3"));
    QList<TFireBirdDataModule::TFaYaoHang> none;
    QString reason;
    const int third = slip({{801, 1}});
    QStringList shown;
    {
        JianShi<TMenZhenShouFeiDanXuanZeDlg> pick([&](TMenZhenShouFeiDanXuanZeDlg* d) {
            Glo_DingWeiHang(d->findChild<QTableView*>(), QStringLiteral("SHOUFEIDANJUHAO"), third, true);
            QVERIFY(dm()->ShouFeiDanSaoMaFaYao(*Glo_DangQianHuiHua, third, none, reason));
            d->accept();
        });
        XiaoXi boxes(QMessageBox::Discard);
        child<QPushButton>("pushButton_XuanShouFeiDan")->click();
        shown = boxes.texts;
    }
    QCOMPARE(shown, (QStringList{question.arg(first), QStringLiteral("你选择的收费单不存在,或这个收费单已经出库")}));
    QCOMPARE(m_window->DangQianShouFeiDan(), -1);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(codes(), QStringList());
}

void TestFaYaoChuangKou::pickerAndRefusals()
{
    const int services = slip({{803, 2}});
    const int dispensed = slip({{801, 1}});
    const int fresh = slip({{802, 2}});
    QVERIFY(services > 0 && dispensed > 0 && fresh > 0);
    QString reason;
    QList<TFireBirdDataModule::TFaYaoHang> none;
    QVERIFY(dm()->ShouFeiDanSaoMaFaYao(*Glo_DangQianHuiHua, dispensed, none, reason));
    open();

    // The picker offers slips not issued yet, newest first.
    {
        JianShi<TMenZhenShouFeiDanXuanZeDlg> pick([](TMenZhenShouFeiDanXuanZeDlg* d) {
            QCOMPARE(d->findChild<QTableView*>()->model()->rowCount(), 2);
            d->accept();
        });
        child<QPushButton>("pushButton_XuanShouFeiDan")->click();
        QCOMPARE(pick.count(), 1);
    }
    QCOMPARE(m_window->DangQianShouFeiDan(), fresh);
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
    QCOMPARE(child<QLineEdit>("lineEdit_MC")->text(), QStringLiteral("阿莫西林"));
    {
        XiaoXi ok;
        m_window->ZaiRuShouFeiDan(dispensed);
        QCOMPARE(ok.texts, QStringList{QStringLiteral("你选择的收费单不存在,或这个收费单已经出库")});
    }
    QCOMPARE(m_window->DangQianShouFeiDan(), -1);
    QCOMPARE(child<QLineEdit>("lineEdit_ShouFeiDanHao")->text(), QStringLiteral("-1"));
    // No lines of the slip before stay behind a refused one.
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(child<QLineEdit>("lineEdit_MC")->text(), QString());
    {
        XiaoXi ok;
        m_window->ZaiRuShouFeiDan(services);
        QCOMPARE(ok.texts, QStringList{QStringLiteral("你选择的收费单里面没有包括药材项目,不需要扫追溯码出库")});
    }
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QCOMPARE(m_window->DangQianShouFeiDan(), -1);
}

void TestFaYaoChuangKou::failedDispenseKeepsTheSlipAndSaysWhy()
{
    const int sn = slip({{801, 150}, {802, 1}});
    QVERIFY(sn > 0);
    open();
    m_window->ZaiRuShouFeiDan(sn);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    scan(QStringLiteral("Z1"));
    const QStringList before = clinictest::stockRows();
    {
        // The unscanned material is asked about first.
        XiaoXi yes;
        child<QPushButton>("pushButton_FaYaoChuKu")->click();
        QCOMPARE(yes.texts.size(), 2);
        QVERIFY2(yes.texts[0].startsWith(QStringLiteral("这张收费单以下药材项目未扫追溯码,确认继续发药出库吗?\n\n\n卫材----")),
                 qPrintable(yes.texts[0]));
        QCOMPARE(yes.texts[1], QStringLiteral("\n收费项目 阿莫西林 单位:盒 规格0.25g*24 库存不足!库存少 40 < 盒 >"));
    }
    QCOMPARE(tree()->topLevelItem(0)->text(W::Lie_FanKui), QStringLiteral("库存少 40 < 盒 >"));
    QCOMPARE(m_window->DangQianShouFeiDan(), sn);
    QCOMPARE(lines(), (QStringList{"801|150|1", "802|1|0"}));
    QCOMPARE(clinictest::stockRows(), before);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                    .arg(sn))
                 .toString(),
             QStringLiteral("仅收费不出库"));
    // Answering No to the question changes nothing either.
    XiaoXi no(QMessageBox::No);
    child<QPushButton>("pushButton_FaYaoChuKu")->click();
    QCOMPARE(no.texts.size(), 1);
    QCOMPARE(clinictest::stockRows(), before);
}

void TestFaYaoChuangKou::closingWithScannedCodesAsks()
{
    const int sn = slip({{801, 1}});
    open();
    m_window->ZaiRuShouFeiDan(sn);
    tree()->setCurrentItem(tree()->topLevelItem(0));
    scan(QStringLiteral("Z1"));
    {
        XiaoXi cancel(QMessageBox::Cancel);
        child<QPushButton>("pushButton_TuiChu")->click();
        QCOMPARE(cancel.texts, QStringList{baoCunXunWen(QStringLiteral("收费单扫追溯码发药出库"))});
    }
    QVERIFY(m_window && m_window->isVisible());
    // Saving dispenses the slip.
    XiaoXi save(QMessageBox::Save);
    child<QPushButton>("pushButton_TuiChu")->click();
    QTRY_VERIFY(!m_window);
    QCOMPARE(clinictest::nth(save.texts, -1), QStringLiteral("操作成功!"));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_C3 WHERE ZHUISUMA = 'Z1'")).toInt(), 1);
}

void TestFaYaoChuangKou::fitsEveryScreen()
{
    // A slip of a patient of a long name: an item of a long name at the
    // widest price, on a line of seven figures, and two short lines.
    QVERIFY(clinictest::addLongItem(809));
    QVERIFY(clinictest::addBatch(9200, 9109, 809, 99));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET AAC003 = '%1' WHERE AAC001 = 501")
                                 .arg(clinictest::LongPatientName)));
    clinictest::Charge c;
    c.patient = 501;
    c.name = clinictest::LongPatientName;
    c.issue = false;
    c.lines = {{809, QStringLiteral("西药"), 99, 99999.999, 99999.999, clinictest::LongItemName, QStringLiteral("支"),
                clinictest::LongPackaging},
               {803, QStringLiteral("诊疗"), 1, 12.5, 12.5},
               {802, QStringLiteral("卫材"), 1, 12.5, 12.5}};
    const int sn = clinictest::charge(*Glo_DangQianHuiHua, c);
    QVERIFY(sn > 0);
    clinictest::FitOptions loaded;
    // Loaded, with a code of the drug trace system's 20 digits scanned on
    // its first stock line (the list of scanned codes shows it).
    loaded.prepare = [this, sn](QWidget* w) {
        m_window = static_cast<TShouFeiDanSaoMaFaYaoFrm*>(w);
        m_window->ZaiRuShouFeiDan(sn);
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            if (tree()->topLevelItem(i)->text(W::Lie_MLSN) == QLatin1String("809"))
                tree()->setCurrentItem(tree()->topLevelItem(i));
        }
        const bool scanned = scan(QStringLiteral("81234567890123456789")).isEmpty();
        m_window->SheZhiYouXiuGai(false);
        return m_window->DangQianShouFeiDan() == sn && scanned && codes().size() == 1;
    };
    CLINIC_FIT_CHECK(QStringLiteral("TShouFeiDanSaoMaFaYaoFrm"),
                     [] { return new TShouFeiDanSaoMaFaYaoFrm(Glo_DangQianHuiHua, nullptr); }, loaded);
}

QTEST_MAIN(TestFaYaoChuangKou)
#include "tst_fayaochuangkou.moc"
