#include "ClinicPrintTest.h"

#include "support/FitCheck.h"

#include "LinChuangDanJiLu.h"
#include "TFrame_PRN_JianChaJianYanDan.h"
#include "TFrame_PRN_ShuYeDan.h"
#include "TFrame_PRN_YiZhuZhiLiaoDan.h"
#include "TJianChaJianYanShenQingDanDaYin.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TShuYeDanDaYin.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TZhiLiaoDanDaYin.h"
#include "TBiaoGeLie.h"

#include <QAction>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>

#include <QScopeGuard>
#include <QSqlDatabase>

#include <memory>

using namespace printtest;

namespace {

// The titles of the group nodes, then for each its check state and line texts.
QStringList lcdShu(QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = tree->topLevelItem(i);
        out << (g->checkState(0) == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + g->text(0);
        for (int c = 0; c < g->childCount(); ++c)
            out << QStringLiteral("    ") + g->child(c)->text(0);
    }
    return out;
}

// The history summary stored on an order.
QString lcdZhaiYao(int order)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("SELECT JC_SHENQINGDAN_BINGSHIZHAIYAO FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :N"));
    q.bindValue(QStringLiteral(":N"), order);
    if (!q.exec() || !q.next())
        return QStringLiteral("(none)");
    const QVariant v = q.value(0);
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

} // namespace

// The infusion, treatment and examination-request windows of one order:
// their group trees, ticking and reordering groups, what they print, and the
// request's history summary.
class TestLinChuangDanDaYin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void infusionGroupsPerAdministration();
    void reorderAndUntickedGroupsPrint();
    void treatmentTotalsInWholeCents();
    void requestStoresItsSummaryBeforePrinting();
    void requestSummaryThatCannotBeStoredPrintsNothing_data();
    void requestSummaryThatCannotBeStoredPrintsNothing();
    void panelOpensTheSlipWindows();
    void fitsEveryScreen();

private:
    template <class T>
    T* open(int order)
    {
        auto* w = new T(&m_login, m_patient, order, false, nullptr);
        w->show();
        return w;
    }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    TBingRenDangAn m_patient;
};

void TestLinChuangDanDaYin::initTestCase()
{
    m_login.XiTongCanShu.DanWeiKuoHaoQian = QStringLiteral("【");
    m_login.XiTongCanShu.DanWeiKuoHaoHou = QStringLiteral("】");
    previewWorld(m_env, m_login, 1);
    clinicprinttest::templates();
    m_patient = dm()->DuQuBingRenDangAn(1001);
    QCOMPARE(m_patient.AAC003.toString(), QStringLiteral("张三"));

    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN,"
                       " JC_SHENQINGDAN_BINGSHIZHAIYAO) VALUES (6301, 1001, 2, '2024-03-05 09:30:00', '肺炎', '旧摘要')"));
    const QString line = QStringLiteral(
        "INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
        " LINCHUANGYONGLIANG, YONGFA, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI) VALUES (6301, :N, 0, :MC,"
        " :GG, :DW, :FENLEI, :YL, :PD, :TS, :LC, :YF, :DJ, :ZU, :PX, :ZB)");
    // number, name, pack size, unit, kind, dose, per day, days, clinical dose, usage, price, group, place, own
    const QList<QVariantList> lines{
        // Infusion: group 10 twice a day, group 11 never (no node), group 12 once.
        {1, "葡萄糖注射液", "250ml", "瓶", "组药", 1, 2, 3, "", "静滴", 5.5, 10, 1, false},
        {2, "头孢曲松", "1g", "支", "组药", 2, 2, 3, "1.5g", "静滴", 20, 10, 2, false},
        {3, "氨溴索", "15mg", "支", "组药", 1, 0, 3, "", "静推", 8, 11, 1, false},
        {4, "维生素C", "0.5g", "支", "组药", 2, 1, 1, "", "静推", 1, 12, 1, true},
        // Treatments: 30.00 x 5 and 0.10 x 3 (0.30), and one brought along.
        {5, "针灸", "", "次", "诊疗", 1, 1, 5, "", "针灸", 30, 20, 1, false},
        {6, "推拿", "", "次", "诊疗", 1, 1, 3, "", "推拿", 0.1, 21, 1, false},
        {7, "热敷贴", "", "贴", "诊疗", 2, 1, 1, "", "外用", 12, 22, 1, true},
        // Requests: an examination and a laboratory test.
        {8, "血常规", "", "次", "检验", 1, 1, 1, "", "空腹", 15.5, 30, 1, false},
        {9, "胸部X线", "", "次", "检查", 1, 1, 1, "", "正位", 60, 31, 1, false}};
    const QStringList keys{":N", ":MC", ":GG", ":DW", ":FENLEI", ":YL", ":PD", ":TS", ":LC", ":YF", ":DJ", ":ZU", ":PX", ":ZB"};
    for (const QVariantList& l : lines) {
        QVariantMap values;
        for (int i = 0; i < keys.size(); ++i)
            values.insert(keys[i], l[i]);
        run(line, values);
    }
    // Orders 6302 and 6303: requests another desk holds or deletes while their window is open.
    for (int order : {6302, 6303})
        run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN) VALUES "
                           "(:N, 1001, 2, '2024-03-06 09:30:00')"),
            {{QStringLiteral(":N"), order}});
}

void TestLinChuangDanDaYin::cleanupTestCase()
{
    printers({});
    m_env.reset();
}

void TestLinChuangDanDaYin::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TLinChuangDanDaYin*>(w)) {
            if (auto* base = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(w))
                base->SheZhiYouXiuGai(false);
            w->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi({});
}

void TestLinChuangDanDaYin::infusionGroupsPerAdministration()
{
    auto* w = open<TShuYeDanDaYin>(6301);
    QCOMPARE(w->windowTitle(), QStringLiteral("输液单打印"));
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("label_XingMing"))->text(), QStringLiteral("张三"));
    auto* list = w->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
    QVERIFY(!list->isEnabled() && list->maximumWidth() == 0);
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_LinChuangZhenDuan"))->text(), QStringLiteral("肺炎"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_YiZhuShiJian"))->text(), QStringLiteral("2024-03-05 09:30"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("lineEdit_YiZhuYiShi"))->text(), QStringLiteral("赵医生"));
    // Group 10 twice a day: two nodes; group 11 none; numbering runs on.
    const QStringList glucose{QStringLiteral("    葡萄糖注射液(250ml)  1(瓶)"), QStringLiteral("    头孢曲松(1g)  {1.5g}")};
    const QStringList expected = QStringList{QStringLiteral("[x] ===== 第 1 组, 用法: 静滴 x 3天 =====")} + glucose
                                 + QStringList{QStringLiteral("[x] ===== 第 2 组, 用法: 静滴 x 3天 =====")} + glucose
                                 + QStringList{QStringLiteral("[x] ===== 第 3 组, 用法: 静推 x 1天 ====="),
                                               QStringLiteral("    维生素C(0.5g)  2(支)[自备]")};
    QCOMPARE(lcdShu(w->findChild<QTreeWidget*>()), expected);
}

void TestLinChuangDanDaYin::reorderAndUntickedGroupsPrint()
{
    auto* w = open<TShuYeDanDaYin>(6301);
    auto* tree = w->findChild<QTreeWidget*>();
    auto* up = w->findChild<QAction*>(QStringLiteral("action_Group_Up"));
    auto* down = w->findChild<QAction*>(QStringLiteral("action_Group_Down"));
    // The first group cannot go up, the last not down, a line node not at all.
    const QStringList before = lcdShu(tree);
    tree->setCurrentItem(tree->topLevelItem(0));
    up->trigger();
    tree->setCurrentItem(tree->topLevelItem(2));
    down->trigger();
    tree->setCurrentItem(tree->topLevelItem(1)->child(0));
    up->trigger();
    QCOMPARE(lcdShu(tree), before);

    // The self-supplied group moves to the front, group 2 is unticked.
    QTreeWidgetItem* vitamin = tree->topLevelItem(2);
    tree->setCurrentItem(vitamin);
    up->trigger();
    up->trigger();
    QCOMPARE(tree->topLevelItem(0), vitamin);
    QCOMPARE(tree->currentItem(), vitamin);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("===== 第 1 组, 用法: 静推 x 1天 ====="));
    QCOMPARE(tree->topLevelItem(2)->text(0), QStringLiteral("===== 第 3 组, 用法: 静滴 x 3天 ====="));
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);

    const auto extra = TLinChuangDanDaYin::ZuHeFuJia(TLinChuangDanDaYin::ShuYe, tree).value<_TShuYeDanDaYin_FuJiaShuJu>();
    QCOMPARE(extra.FenZuLieBiao.size(), 2);
    QCOMPARE(extra.FenZuLieBiao[0].ZuShunXuHao, 1);
    QCOMPARE(extra.FenZuLieBiao[0].NeiRong, QStringLiteral("维生素C(0.5g)  2(支)[自备]"));
    QCOMPARE(extra.FenZuLieBiao[1].ZuShunXuHao, 3);
    QCOMPARE(extra.FenZuLieBiao[1].TianShu, 3);
    QCOMPARE(extra.NeiRong, QStringLiteral("===== 第 1 组, 用法: 静推 x 1天 =====\n维生素C(0.5g)  2(支)[自备]\n\n"
                                           "===== 第 3 组, 用法: 静滴 x 3天 =====\n葡萄糖注射液(250ml)  1(瓶)\n"
                                           "头孢曲松(1g)  {1.5g}"));

    const QStringList printed = clinicprinttest::previews(m_env->filePath(QString()), [w] {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_DaYin"))->click();
    });
    QCOMPARE(printed.size(), 1);
    const int first = printed[0].indexOf(QStringLiteral("第1组维生素C"));
    const int third = printed[0].indexOf(QStringLiteral("第3组葡萄糖注射液"));
    QVERIFY2(first > 0 && third > first && !printed[0].contains(QStringLiteral("第2组")), qPrintable(printed[0]));

    // Nothing ticked still prints, an empty slip.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    const auto none = TLinChuangDanDaYin::ZuHeFuJia(TLinChuangDanDaYin::ShuYe, tree).value<_TShuYeDanDaYin_FuJiaShuJu>();
    QVERIFY(none.NeiRong.isEmpty() && none.FenZuLieBiao.isEmpty());
}

void TestLinChuangDanDaYin::treatmentTotalsInWholeCents()
{
    auto* w = open<TZhiLiaoDanDaYin>(6301);
    auto* tree = w->findChild<QTreeWidget*>();
    // The unit in the clinic's brackets; the days as the count of times.
    QCOMPARE(lcdShu(tree), (QStringList{QStringLiteral("[x] ===== 第 1 组, 用法: 针灸,共 5次 ====="),
                                        QStringLiteral("    针灸()  1【次】"),
                                        QStringLiteral("[x] ===== 第 2 组, 用法: 推拿,共 3次 ====="),
                                        QStringLiteral("    推拿()  1【次】"),
                                        QStringLiteral("[x] ===== 第 3 组, 用法: 外用,共 1次 ====="),
                                        QStringLiteral("    热敷贴()  2【贴】[自备]")}));
    const QVariant line = tree->topLevelItem(1)->child(0)->data(0, Qt::UserRole + 2);
    QCOMPARE(line.metaType(), QMetaType::fromType<_TTreeItemNodeData_TMP3>());
    QCOMPARE(line.value<_TTreeItemNodeData_TMP3>().JinE, 0.3);
    // 150.00 + 0.30 and a self-supplied line that adds nothing.
    QCOMPARE(TLinChuangDanDaYin::ZuHeFuJia(TLinChuangDanDaYin::ZhiLiao, tree).value<_TZhiLiaoDanDaYin_FuJiaShuJu>().HeJiJinE,
             150.3);
    const QStringList printed = clinicprinttest::previews(m_env->filePath(QString()), [w] {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_DaYin"))->click();
    });
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed[0].contains(QStringLiteral("合计:150.30元大写:壹佰伍拾圆叁角")), qPrintable(printed[0]));

    // Only the self-supplied group ticked: nothing to pay.
    tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(TLinChuangDanDaYin::ZuHeFuJia(TLinChuangDanDaYin::ZhiLiao, tree).value<_TZhiLiaoDanDaYin_FuJiaShuJu>().HeJiJinE,
             0.0);
}

void TestLinChuangDanDaYin::requestStoresItsSummaryBeforePrinting()
{
    auto* w = open<TJianChaJianYanShenQingDanDaYin>(6301);
    auto* tree = w->findChild<QTreeWidget*>();
    auto* summary = w->findChild<QTextEdit*>(QStringLiteral("textEdit_BingShiZhaiYao"));
    QCOMPARE(summary->toPlainText(), QStringLiteral("旧摘要"));
    QVERIFY(!w->YouWeiBaoCunXiuGai());
    // Always dose and unit, in the kind's order (examinations first).
    QCOMPARE(lcdShu(tree), (QStringList{QStringLiteral("[x] ===== 第 1 组检查检验, 医嘱: 正位 ====="),
                                        QStringLiteral("    胸部X线()  1【次】"),
                                        QStringLiteral("[x] ===== 第 2 组检查检验, 医嘱: 空腹 ====="),
                                        QStringLiteral("    血常规()  1【次】")}));

    // The quick pick offers this patient's visit logs and replaces the text.
    QVariantList asked;
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi([&asked](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        asked = {holder[0], holder[1]};
        holder[7] = QStringLiteral("  既往体健  ");
        return 1;
    });
    w->findChild<QPushButton*>(QStringLiteral("pushButton_BingShiKuaiXuan"))->click();
    QCOMPARE(asked, (QVariantList{1001, -1}));
    QCOMPARE(summary->toPlainText(), QStringLiteral("既往体健"));
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant*) { return 0; });
    w->findChild<QPushButton*>(QStringLiteral("pushButton_BingShiKuaiXuan"))->click();
    QCOMPARE(summary->toPlainText(), QStringLiteral("既往体健"));

    summary->setPlainText(QStringLiteral("既往体健,咳嗽 'a'; DROP TABLE G_YIZHU_A1; --"));
    const QStringList printed = clinicprinttest::previews(m_env->filePath(QString()), [w] {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_DaYin"))->click();
    });
    QCOMPARE(lcdZhaiYao(6301),
             QStringLiteral("既往体健,咳嗽 'a'; DROP TABLE G_YIZHU_A1; --"));
    QCOMPARE(printed.size(), 1);
    for (const char* expected : {"病史摘要:既往体健,咳嗽'a';DROPTABLEG_YIZHU_A1;", "胸部X线()1【次】", "血常规",
                                 "检查费:75.50元大写:柒拾伍圆伍角"})
        QVERIFY2(printed[0].contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + printed[0]));
    QVERIFY(!w->YouWeiBaoCunXiuGai());

    // A summary typed and not printed is asked about on closing; saving stores it.
    summary->setPlainText(QStringLiteral("待复查"));
    QVERIFY(w->YouWeiBaoCunXiuGai());
    {
        shelltest::XiaoXi save(QMessageBox::Save);
        QPointer<QWidget> alive(w);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(save.texts, QStringList{shelltest::baoCunXunWen(QStringLiteral("检查检验申请单打印"))});
    }
    QCOMPARE(lcdZhaiYao(6301),
             QStringLiteral("待复查"));
}

void TestLinChuangDanDaYin::requestSummaryThatCannotBeStoredPrintsNothing_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("reason"); // what the nurse reads
    QTest::newRow("order held by another desk") << 6302 << true << TFireBirdDataModule::BingFaChongTuWenBen();
    QTest::newRow("order deleted meanwhile") << 6303 << false
                                             << QStringLiteral("这张医嘱单已经不存在,可能已被撤销,病史摘要无法保存");
}

void TestLinChuangDanDaYin::requestSummaryThatCannotBeStoredPrintsNothing()
{
    QFETCH(int, order);
    QFETCH(bool, locked);
    QFETCH(QString, reason);
    auto* w = open<TJianChaJianYanShenQingDanDaYin>(order);
    w->findChild<QTextEdit*>(QStringLiteral("textEdit_BingShiZhaiYao"))->setPlainText(QStringLiteral("新摘要"));
    QSqlDatabase desk = QSqlDatabase::cloneDatabase(dm()->LianJie(), QStringLiteral("other-desk"));
    const int waitLimit = TFireBirdDataModule::DengDaiXianShiHaoMiao();
    auto restore = qScopeGuard([&] {
        if (desk.isOpen())
            desk.rollback();
        desk.close();
        desk = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other-desk"));
        TFireBirdDataModule::SheZhiDengDaiXianShi(waitLimit);
    });
    if (locked) {
        // Another workstation changes the order and has not committed yet.
        QVERIFY(desk.open() && desk.transaction());
        QVERIFY(QSqlQuery(desk).exec(
            QStringLiteral("UPDATE G_YIZHU_A1 SET LINCHUANGZHENDUAN = '别处' WHERE YIZHUJILUSN = %1").arg(order)));
        TFireBirdDataModule::SheZhiDengDaiXianShi(1000);
    } else {
        run(QStringLiteral("DELETE FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1").arg(order));
    }
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    const QStringList printed = clinicprinttest::previews(m_env->filePath(QString()), [w] {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_DaYin"))->click();
    });
    QVERIFY(printed.isEmpty());
    QCOMPARE(choice.count(), 0);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.texts[0], QStringLiteral("病史摘要没有保存,申请单没有打印。\n\n") + reason);
    QVERIFY(w->YouWeiBaoCunXiuGai());
}

void TestLinChuangDanDaYin::panelOpensTheSlipWindows()
{
    auto* panel = new TYiZhuDaYinJiShouFei;
    panel->SheZhiYiZhu(&m_login, m_patient, 6301);
    panel->show();
    const QList<QPair<const char*, QString>> buttons{
        {"pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan", QStringLiteral("TShuYeDanDaYin")},
        {"pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan", QStringLiteral("TZhiLiaoDanDaYin")},
        {"pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan", QStringLiteral("TJianChaJianYanShenQingDanDaYin")}};
    for (const auto& [button, window] : buttons) {
        auto* b = panel->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY(b->isVisible());
        // Each click one more window, for this order only.
        b->click();
        b->click();
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && QLatin1String(top->metaObject()->className()) == window) {
                ++count;
                auto* list = top->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
                QCOMPARE(list->model()->rowCount(), 1);
                QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("YIZHUJILUSN")).toInt(), 6301);
            }
        }
        QCOMPARE(count, 2);
    }
    // Without an order the buttons open nothing.
    cleanup();
    panel->SheZhiYiZhu(&m_login, m_patient, -1);
    panel->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan"))->click();
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TLinChuangDanDaYin*>(top) || !top->isVisible());
    delete panel;
}

void TestLinChuangDanDaYin::fitsEveryScreen()
{
    const TBingRenDangAn patient = m_patient;
    CLINIC_FIT_CHECK("TShuYeDanDaYin", [this, patient] { return new TShuYeDanDaYin(&m_login, patient, 6301, false, nullptr); });
    CLINIC_FIT_CHECK("TZhiLiaoDanDaYin", [this, patient] { return new TZhiLiaoDanDaYin(&m_login, patient, 6301, false, nullptr); });
    CLINIC_FIT_CHECK("TJianChaJianYanShenQingDanDaYin",
                     [this, patient] { return new TJianChaJianYanShenQingDanDaYin(&m_login, patient, 6301, true, nullptr); });
}

QTEST_MAIN(TestLinChuangDanDaYin)
#include "tst_linchuangdandayin.moc"
