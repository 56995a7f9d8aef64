#include "recipes/RecipesTest.h"
#include "support/FitCheck.h"

#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "T3MLXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TBiaoGeLie.h"
#include "TJiLu8Lie.h"
#include "TYanFangHeQiTaYiZhu.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "YanFangGongYong.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QPointer>
#include <QTest>

#include <deque>

using namespace shelltest;
using namespace recipestest;

// The recipe window: herbal recipes with their herbs, common order items and
// favourite whole orders, written through the data module against a real
// database, with the catalogue and order pickers answered by stand-ins.
class TestYanFangHeQiTaYiZhu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recipeCreateAndSaveHead();
    void recipeHerbLines();
    void recipeCopyOrderAndDelete();
    void recipePreviewMenuNestsByCategory();
    void commonItemOrderCategory_data();
    void commonItemOrderCategory();
    void commonItemChecksAddAndDelete();
    void favouriteCollectRenameDelete();
    void searchesBindTheirText_data();
    void searchesBindTheirText();
    void menuActionKeepsOneWindow();
    void fitsEveryScreen();
    void cleanupTestCase();

private:
    void dropEnv();
    TYanFangHeQiTaYiZhu* open();
    template <class T>
    T* w(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QPushButton* button(const char* name) const { return w<QPushButton>(name); }
    QTableView* table(const char* name) const { return w<QTableView>(name); }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    static QString rowsText(const QString& sql) { return clinictest::rowsText(sql); }
    // The recipe's lines as "MLSN|dose|preparation", in position order.
    static QString herbs(int recipe)
    {
        return rowsText(QStringLiteral("SELECT MLSN, CAST(YONGLIANG AS INTEGER), CAOYAOPAOZHI FROM G_GERENDINGZHI_A2_B2"
                                       " WHERE LIUSHUISN = %1 ORDER BY ZUNEIPAIXUHAO")
                            .arg(recipe));
    }

    HuanJing* m_env = nullptr;
    // The rows of the search table only read (each checks it): they share one
    // database and fixture, each with a window of its own, until a row fails.
    QByteArray m_sharedFor;
    TYanFangHeQiTaYiZhu* m_window = nullptr;
    // Answers of the input dialogs, in order: a text, a number or a list
    // index; an invalid value cancels. The prompts and initial values seen.
    std::deque<QVariant> m_answers;
    QStringList m_prompts;
    QList<QVariant> m_initial;
    JianShi<QInputDialog>* m_inputs = nullptr;
    // The stand-in pickers' next choice (below 1: cancel) and what they got.
    int m_nextItem = -1;
    int m_nextOrder = -1;
    TJiLu8Lie m_itemHolderIn;
    int m_orderPatientIn = 0;
    bool m_orderUnchargedIn = true;
};

void TestYanFangHeQiTaYiZhu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestYanFangHeQiTaYiZhu::init()
{
    if (m_env && m_sharedFor == QTest::currentTestFunction())
        return;
    dropEnv();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = WoDe;
    m_answers.clear();
    m_prompts.clear();
    m_initial.clear();
    m_nextItem = m_nextOrder = -1;

    m_inputs = new JianShi<QInputDialog>([this](QInputDialog* d) {
        m_prompts << d->labelText();
        if (d->inputMode() == QInputDialog::IntInput)
            m_initial << d->intValue();
        else
            m_initial << d->textValue();
        const QVariant answer = m_answers.empty() ? QVariant() : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        if (!answer.isValid()) {
            d->reject();
            return;
        }
        if (d->inputMode() == QInputDialog::IntInput)
            d->setIntValue(answer.toInt());
        else if (!d->comboBoxItems().isEmpty())
            d->setTextValue(d->comboBoxItems().value(answer.toInt()));
        else
            d->setTextValue(answer.toString());
        d->accept();
    });
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([this](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        m_itemHolderIn = *holder;
        if (m_nextItem < 1)
            return 0;
        QSqlQuery q(dm()->LianJie());
        q.exec(QStringLiteral("SELECT MLSN, MC, GG, DW, LB_3MDLB FROM G_3MMX WHERE MLSN = %1").arg(m_nextItem));
        if (!q.next())
            return 0;
        for (int i = 0; i < 5; ++i)
            (*holder)[i] = q.value(i);
        return 1;
    });
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi(
        [this](TDengLuHuiHua*, const int& patient, QVariant* holder, const bool& uncharged, QWidget*) {
            m_orderPatientIn = patient;
            m_orderUnchargedIn = uncharged;
            if (m_nextOrder < 1)
                return 0;
            holder[0] = m_nextOrder;
            return 1;
        });

    QVERIFY(item(11, QStringLiteral("西药"), QStringLiteral("阿莫西林"), QStringLiteral("AMXL")));
    QVERIFY(item(12, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("HQ")));
    QVERIFY(item(13, QStringLiteral("草药"), QStringLiteral("附子"), QStringLiteral("FZ")));
    QVERIFY(item(14, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("ZJ")));
    QVERIFY(item(15, QStringLiteral("检查"), QStringLiteral("B超"), QStringLiteral("BC")));
    QVERIFY(item(16, QStringLiteral("草药"), QStringLiteral("当归"), QStringLiteral("DG")));
    QVERIFY(item(17, QStringLiteral("成药"), QStringLiteral("六味地黄丸"), QStringLiteral("LWDHW")));
    QVERIFY(item(18, QStringLiteral("检验"), QStringLiteral("血常规"), QStringLiteral("XCG")));

    QVERIFY(clinictest::addPatient(501, QStringLiteral("张三")));
    QVERIFY(order(101, 501, QStringLiteral("2024-05-01 09:00:00")));
    QVERIFY(line(101, 1, 11, QStringLiteral("单药"), 1, 1));
    QVERIFY(line(101, 2, 12, QStringLiteral("草药"), 2, 2, QStringLiteral("30"), QStringLiteral("先煎")));
    QVERIFY(line(101, 3, 13, QStringLiteral("草药"), 2, 1, QStringLiteral("5"), QStringLiteral("包煎")));
    QVERIFY(order(105, 501, QStringLiteral("2024-05-05 09:00:00")));
    QVERIFY(line(105, 4, 11, QStringLiteral("单药"), 1, 1));

    QVERIFY(preset(201, WoDe, true, QStringLiteral("补中益气汤"), QStringLiteral("BZYQT"), QStringLiteral("补益")));
    QVERIFY(presetLine(201, 21, 13, 9, 10));
    QVERIFY(presetLine(201, 22, 16, 6, 20, QStringLiteral("后下")));
    QVERIFY(presetLine(201, 23, 12, 15, 30));
    QVERIFY(preset(202, WoDe, true, QStringLiteral("四君子汤"), QStringLiteral("SJZT"), QStringLiteral("补益"),
                   QStringLiteral("气")));
    QVERIFY(preset(203, WoDe, true, QStringLiteral("O'Brien方"), QStringLiteral("OBF")));
    QVERIFY(preset(205, TaRen, true, QStringLiteral("他人方"), QStringLiteral("TRF"), QStringLiteral("补益"), {}, true));
    QVERIFY(preset(206, WoDe, false, QStringLiteral("阿莫西林"), QStringLiteral("AMXL"), QStringLiteral("50%内科")));
    QVERIFY(presetLine(206, 26, 11, 2, 60));
    QVERIFY(preset(207, TaRen, false, QStringLiteral("B超"), QStringLiteral("BC"), {}, {}, true));
    QVERIFY(presetLine(207, 27, 15, 1, 70));
    QVERIFY(favourite(301, WoDe, QStringLiteral("感冒方"), QStringLiteral("GMF"), QStringLiteral("内科")));
    QVERIFY(favouriteLinesFrom(301, 101));
    QVERIFY(favourite(302, WoDe, QStringLiteral("A_B收藏"), QStringLiteral("ABSC"), QStringLiteral("外科")));
    QVERIFY(favourite(304, TaRen, QStringLiteral("他人收藏"), QStringLiteral("TRSC"), QStringLiteral("内科"), true));
}

void TestYanFangHeQiTaYiZhu::cleanup()
{
    delete m_window;
    m_window = nullptr;
    if (QByteArray(QTest::currentTestFunction()) == "searchesBindTheirText" && !QTest::currentTestFailed()) {
        m_sharedFor = QTest::currentTestFunction();
        return;
    }
    dropEnv();
}

void TestYanFangHeQiTaYiZhu::cleanupTestCase()
{
    dropEnv();
}

void TestYanFangHeQiTaYiZhu::dropEnv()
{
    m_sharedFor.clear();
    delete m_inputs;
    m_inputs = nullptr;
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    delete m_env;
    m_env = nullptr;
}

TYanFangHeQiTaYiZhu* TestYanFangHeQiTaYiZhu::open()
{
    m_window = new TYanFangHeQiTaYiZhu(Glo_DangQianHuiHua, nullptr);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    return m_window;
}

void TestYanFangHeQiTaYiZhu::recipeCreateAndSaveHead()
{
    // An operator without recipes: empty list, editor and lines.
    Glo_DangQianHuiHua->USERSN = 3;
    open();
    QCOMPARE(keys(table("tableView_YanFangLieBiao"), QStringLiteral("LIUSHUISN")), QList<int>());
    QCOMPARE(edit("lineEdit_YanFang_MingCheng")->text(), QString());
    {
        XiaoXi boxes;
        m_answers = {QStringLiteral("   ")};
        button("pushButton__YanFang_ChuangJianYanFang")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入验方的名称")});
    }
    QCOMPARE(m_prompts, QStringList{QStringLiteral("输入验方名称和自动分类")});
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1 WHERE USERSN = 3")), QStringLiteral("0"));

    m_answers = {QStringLiteral(" 四物汤 ")};
    button("pushButton__YanFang_ChuangJianYanFang")->click();
    const int key = rowsText(QStringLiteral("SELECT LIUSHUISN FROM G_GERENDINGZHI_A2_B1 WHERE USERSN = 3")).toInt();
    QVERIFY(key > 0);
    QCOMPARE(rowsText(QStringLiteral("SELECT MINGCHENG, JSM, SHIFOUZHONGYAO, YIZHUFENLEI, GONGXIANG FROM"
                                     " G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1")
                          .arg(key)),
             QStringLiteral("四物汤|%1|true|草药|false").arg(Glo_PinYinJianSuoMa(QStringLiteral("四物汤"))));
    QCOMPARE(Glo_DangQianJiLu(table("tableView_YanFangLieBiao")).value(QStringLiteral("LIUSHUISN")).toInt(), key);
    QCOMPARE(edit("lineEdit_YanFang_MingCheng")->text(), QStringLiteral("四物汤"));

    // Every field saved as typed (trimmed), quotes included; the search code is the box's.
    edit("lineEdit_YanFang_MingCheng")->setText(QStringLiteral(" O'Neil's 方 "));
    edit("lineEdit_YanFang_DaLei")->setText(QStringLiteral("补'血"));
    edit("lineEdit_YanFang_ZhongLei")->setText(QStringLiteral("血"));
    edit("lineEdit_YanFang_XiaoLei")->setText(QString());
    edit("lineEdit_YanFang_YongFa")->setText(QStringLiteral("水煎服; DROP TABLE G_3MMX"));
    edit("lineEdit_YanFang_ShiYongZhenDuan")->setText(QStringLiteral("血虚"));
    edit("lineEdit_YanFang_JianSuoMa")->setText(QStringLiteral("x'y"));
    w<QCheckBox>("checkBox_YanFang_GongXiang")->setChecked(true);
    w<QPlainTextEdit>("plainTextEdit_YanFang_ZhuYiShiXiang")->setPlainText(QStringLiteral("孕妇慎用"));
    w<QPlainTextEdit>("plainTextEdit_YanFang_BZXX")->setPlainText(QStringLiteral("100%"));
    button("pushButton_CunPan_YanFang")->click();
    QCOMPARE(rowsText(QStringLiteral("SELECT MINGCHENG, DALEI, ZHONGLEI, XIAOLEI, YONGFA, SHIYONGZHENDUAN, JSM,"
                                     " GONGXIANG, ZHUYISHIXIANG, BZXX FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1")
                          .arg(key)),
             QStringLiteral("O'Neil's 方|补'血|血||水煎服; DROP TABLE G_3MMX|血虚|x'y|true|孕妇慎用|100%"));
    // Reselected and refilled from the database.
    QCOMPARE(edit("lineEdit_YanFang_MingCheng")->text(), QStringLiteral("O'Neil's 方"));
    QCOMPARE(w<QPlainTextEdit>("plainTextEdit_YanFang_ZhuYiShiXiang")->toPlainText(), QStringLiteral("孕妇慎用"));
    QVERIFY(w<QCheckBox>("checkBox_YanFang_GongXiang")->isChecked());

    XiaoXi boxes;
    edit("lineEdit_YanFang_MingCheng")->setText(QStringLiteral("  "));
    button("pushButton_CunPan_YanFang")->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入验方的名称")});
    QCOMPARE(rowsText(QStringLiteral("SELECT MINGCHENG FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = %1").arg(key)),
             QStringLiteral("O'Neil's 方"));
}

void TestYanFangHeQiTaYiZhu::recipeHerbLines()
{
    open();
    QTableView* recipes = table("tableView_YanFangLieBiao");
    QVERIFY(Glo_DingWeiHang(recipes, QStringLiteral("LIUSHUISN"), 201, true) >= 0);
    QCOMPARE(keys(table("tableView_YanFangMingXi"), QStringLiteral("MLSN")), QList<int>({13, 16, 12}));

    // A herb already there is replaced and moves to the end; the picker lists herbs on the shelf only.
    m_nextItem = 13;
    m_answers = {10, 3};
    button("pushButton_YanFang_JiaYaoPin")->click();
    QCOMPARE(m_itemHolderIn[1], QVariant(false));
    QCOMPARE(m_itemHolderIn[2].toString(), QStringLiteral("草药"));
    QCOMPARE(m_prompts, QStringList({QStringLiteral("输入药品用量"), QStringLiteral("选择草药炮制")}));
    QCOMPARE(m_initial.value(0), QVariant(6));
    QCOMPARE(herbs(201), QStringLiteral("16|6|后下\n12|15|\n13|10|后下"));
    QCOMPARE(keys(table("tableView_YanFangMingXi"), QStringLiteral("MLSN")), QList<int>({16, 12, 13}));

    // The empty first preparation stores an empty text.
    m_nextItem = 11; // the stand-in picker hands back any item
    m_answers = {4, 0};
    button("pushButton_YanFang_JiaYaoPin")->click();
    QCOMPARE(herbs(201), QStringLiteral("16|6|后下\n12|15|\n13|10|后下\n11|4|"));

    {
        // A dose below 1 is refused; a cancelled prompt adds nothing.
        XiaoXi boxes;
        m_answers = {0};
        button("pushButton_YanFang_JiaYaoPin")->click();
        m_answers = {5, QVariant()};
        button("pushButton_YanFang_JiaYaoPin")->click();
        m_nextItem = -1;
        button("pushButton_YanFang_JiaYaoPin")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入药品用量！")});
        // A herb taken off the shelf after it was picked is refused, and said so.
        QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 14")));
        m_nextItem = 14;
        m_answers = {5, 0};
        button("pushButton_YanFang_JiaYaoPin")->click();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(clinictest::nth(boxes.texts, -1).startsWith(QStringLiteral("操作失败!")));
    }
    QCOMPARE(herbs(201), QStringLiteral("16|6|后下\n12|15|\n13|10|后下\n11|4|"));

    // Removing asks with the herb's name; only Yes removes.
    QTableView* lines = table("tableView_YanFangMingXi");
    lines->selectRow(1);
    {
        XiaoXi no(QMessageBox::No);
        button("pushButton_YanFang_ShanYaoPin")->click();
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认要剔除该草药吗?\n草药名: 黄芪")});
    }
    QCOMPARE(herbs(201).count(QLatin1Char('\n')), 3);
    XiaoXi yes;
    lines->selectRow(1);
    button("pushButton_YanFang_ShanYaoPin")->click();
    QCOMPARE(herbs(201), QStringLiteral("16|6|后下\n13|10|后下\n11|4|"));
    QCOMPARE(keys(lines, QStringLiteral("MLSN")), QList<int>({16, 13, 11}));
}

void TestYanFangHeQiTaYiZhu::recipeCopyOrderAndDelete()
{
    open();
    QTableView* recipes = table("tableView_YanFangLieBiao");
    QVERIFY(Glo_DingWeiHang(recipes, QStringLiteral("LIUSHUISN"), 201, true) >= 0);
    {
        // An order without herbs changes nothing.
        XiaoXi boxes;
        m_nextOrder = 105;
        button("pushButton_YanFang_FuZhiChuFang")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("你选择的医嘱处方不包含草药方剂，无法复制为验方方剂!")});
        QCOMPARE(m_orderPatientIn, -1);
        QVERIFY(!m_orderUnchargedIn);
    }
    QCOMPARE(herbs(201), QStringLiteral("13|9|\n16|6|后下\n12|15|"));
    // The recipe's other herbs first, then the order's herbs in the order's
    // line order with the order's doses and preparations.
    m_nextOrder = 101;
    button("pushButton_YanFang_FuZhiChuFang")->click();
    QCOMPARE(herbs(201), QStringLiteral("16|6|后下\n13|5|包煎\n12|30|先煎"));
    QCOMPARE(keys(table("tableView_YanFangMingXi"), QStringLiteral("MLSN")), QList<int>({16, 13, 12}));

    // Deleting through the maintenance menu: the lines go, the editor keeps its texts.
    JianShi<QMenu> menu([this](QMenu* m) {
        QStringList entries;
        for (QAction* a : m->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries, QStringList({QStringLiteral("-"), QStringLiteral("删除当前验方")}));
        m->actions().last()->trigger();
        m->close();
    });
    XiaoXi boxes;
    button("pushButton__YanFang_YanFangGuanHu")->click();
    QTRY_COMPARE(menu.count(), 1);
    QCOMPARE(boxes.texts.value(0), QStringLiteral("确认要删除该验方吗?\n验方名: 补中益气汤"));
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = 201")),
             QStringLiteral("0"));
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = 201")),
             QStringLiteral("0"));
    QCOMPARE(table("tableView_YanFangMingXi")->model()->rowCount(), 0);
    QCOMPARE(edit("lineEdit_YanFang_MingCheng")->text(), QStringLiteral("补中益气汤"));
    QVERIFY(!keys(recipes, QStringLiteral("LIUSHUISN")).contains(201));
    // Nothing is current now: saving says so, deleting does nothing.
    button("pushButton_CunPan_YanFang")->click();
    QCOMPARE(boxes.texts.value(1), QStringLiteral("当前列表中没有选中的验方数据,不能改动存盘"));
    w<QAction>("action_YanFang_ShanChu")->trigger();
    QCOMPARE(boxes.texts.size(), 2);
}

void TestYanFangHeQiTaYiZhu::recipePreviewMenuNestsByCategory()
{
    open();
    QStringList top;
    QStringList nested;
    JianShi<QMenu> menu([&](QMenu* m) {
        for (QAction* a : m->actions()) {
            top << a->text();
            if (QMenu* sub = a->menu()) {
                for (QAction* b : sub->actions()) {
                    nested << b->text();
                    if (b->menu()) {
                        for (QAction* c : b->menu()->actions())
                            nested << QStringLiteral("  ") + c->text();
                    }
                }
            }
        }
        m->close();
    });
    button("pushButton_YanFang_JianShiXiaoGuo")->click();
    QTRY_COMPARE(menu.count(), 1);
    // The recipe without categories sits directly in the menu; the two of 补益 share one sub-menu.
    QCOMPARE(top, QStringList({QStringLiteral("O'Brien方"), QStringLiteral("补益")}));
    QCOMPARE(nested, QStringList({QStringLiteral("补中益气汤"), QStringLiteral("气"), QStringLiteral("  四君子汤")}));
}

void TestYanFangHeQiTaYiZhu::commonItemOrderCategory_data()
{
    QTest::addColumn<int>("mlsn");
    QTest::addColumn<QString>("category");
    QTest::newRow("western drug") << 11 << QStringLiteral("单药");
    QTest::newRow("proprietary drug") << 17 << QStringLiteral("单药");
    QTest::newRow("treatment") << 14 << QStringLiteral("诊疗");
    QTest::newRow("examination") << 15 << QStringLiteral("检查");
    QTest::newRow("laboratory test") << 18 << QStringLiteral("检验");
}

void TestYanFangHeQiTaYiZhu::commonItemOrderCategory()
{
    QFETCH(int, mlsn);
    QFETCH(QString, category);
    open();
    m_nextItem = mlsn;
    button("pushButton_ChangYongYao_XuanXiangMu")->click();
    QVERIFY(!m_itemHolderIn[1].toBool());
    QCOMPARE(m_itemHolderIn[2].toString(), QString());
    edit("lineEdit_ChangYongYao_YongFa")->setText(QStringLiteral("口服"));
    XiaoXi boxes;
    button("pushButton_ChangYongYao_ZengJia")->click();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("操作成功!")});
    QCOMPARE(rowsText(QStringLiteral("SELECT B.YIZHUFENLEI, B.SHIFOUZHONGYAO, B.GONGXIANG, A.MLSN FROM"
                                     " G_GERENDINGZHI_A2_B1 B JOIN G_GERENDINGZHI_A2_B2 A ON A.LIUSHUISN = B.LIUSHUISN"
                                     " WHERE B.USERSN = %1 AND A.MLSN = %2 AND B.LIUSHUISN <> 206")
                          .arg(WoDe)
                          .arg(mlsn)),
             QStringLiteral("%1|false|false|%2").arg(category).arg(mlsn));
    QCOMPARE(YanFang_ChangYongYaoFenLei(rowsText(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = %1").arg(mlsn))),
             category);
}

void TestYanFangHeQiTaYiZhu::commonItemChecksAddAndDelete()
{
    open();
    QTableView* list = table("tableView_ChangYongYao");
    QCOMPARE(keys(list, QStringLiteral("LIUSHUISN")), QList<int>{206});
    QLineEdit* name = edit("lineEdit_ChangYongYao_MC");

    // Checks in order, each a bubble at its field.
    button("pushButton_ChangYongYao_ZengJia")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("请先选择一个品目,再录入用量，用法"));
    m_nextItem = 17;
    button("pushButton_ChangYongYao_XuanXiangMu")->click();
    QCOMPARE(name->text(), QStringLiteral("六味地黄丸"));
    {
        // A herb is refused and the chosen item stays.
        XiaoXi boxes;
        m_nextItem = 12;
        button("pushButton_ChangYongYao_XuanXiangMu")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("不能选择草药作为常用医嘱快捷选择")});
    }
    QCOMPARE(name->text(), QStringLiteral("六味地黄丸"));
    QCOMPARE(name->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(), 17);
    edit("lineEdit_ChangYongYao_YongFa")->setText(QStringLiteral("   "));
    button("pushButton_ChangYongYao_ZengJia")->click();
    QCOMPARE(qiPaoWenBen(), QStringLiteral("必须输入用法"));

    // Added twice: two rows; the 大类 box keeps its text, the dose goes back to 1.
    edit("lineEdit_ChangYongYao_FenLei")->setText(QStringLiteral("内'科"));
    for (int round = 0; round < 2; ++round) {
        m_nextItem = 17;
        button("pushButton_ChangYongYao_XuanXiangMu")->click();
        w<QSpinBox>("spinBox_ChangYongYao_SL")->setValue(2);
        edit("lineEdit_ChangYongYao_YongFa")->setText(QStringLiteral(" 每次8丸 "));
        XiaoXi boxes;
        button("pushButton_ChangYongYao_ZengJia")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("操作成功!")});
    }
    QCOMPARE(edit("lineEdit_ChangYongYao_FenLei")->text(), QStringLiteral("内'科"));
    QCOMPARE(w<QSpinBox>("spinBox_ChangYongYao_SL")->value(), 1);
    QCOMPARE(name->text(), QString());
    QCOMPARE(name->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(), -1);
    QCOMPARE(rowsText(QStringLiteral("SELECT B.DALEI, B.MINGCHENG, B.YONGFA, A.YONGLIANG FROM G_GERENDINGZHI_A2_B1 B"
                                     " JOIN G_GERENDINGZHI_A2_B2 A ON A.LIUSHUISN = B.LIUSHUISN WHERE A.MLSN = 17")),
             QStringLiteral("内'科|六味地黄丸|每次8丸|2\n内'科|六味地黄丸|每次8丸|2"));
    const int newest = rowsText(QStringLiteral("SELECT MAX(A.MINGXIJILUSN) FROM G_GERENDINGZHI_A2_B2 A WHERE A.MLSN = 17"))
                           .toInt();
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("MINGXIJILUSN")).toInt(), newest);
    QCOMPARE(keys(list, QStringLiteral("LIUSHUISN")).size(), 3);

    // Cancelling the picker empties the name and forgets the item.
    m_nextItem = -1;
    button("pushButton_ChangYongYao_XuanXiangMu")->click();
    QCOMPARE(name->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(), -1);

    // The delete question shows the dose without decimals, two blanks, the unit.
    QVERIFY(Glo_DingWeiHang(list, QStringLiteral("LIUSHUISN"), 206, true) >= 0);
    XiaoXi yes;
    button("pushButton_ChangYongYao_ShanChu")->click();
    QCOMPARE(yes.texts, QStringList{QStringLiteral("确认要删除该常用医嘱吗?删除后就不能快捷选择使用了,你还可以重新添加."
                                                   "\n\n名称: 阿莫西林\n\n用量: 2  g\n\n用法: ")});
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = 206")),
             QStringLiteral("0"));
    QVERIFY(!keys(list, QStringLiteral("LIUSHUISN")).contains(206));
    // The other operator's shared item is untouched.
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A2_B2 WHERE LIUSHUISN = 207")),
             QStringLiteral("1"));
}

void TestYanFangHeQiTaYiZhu::favouriteCollectRenameDelete()
{
    open();
    QTableView* list = table("tableView_ZhengDanYiZhu");
    // Sorted by category at opening; the other operator's shared favourite is not here.
    QCOMPARE(keys(list, QStringLiteral("YIZHUJILUSN")), QList<int>({301, 302}));
    QCOMPARE(edit("lineEdit_ZhengDanYiZhu_MingCheng")->text(), QStringLiteral("感冒方"));
    QCOMPARE(keys(table("tableView_YiZhuMingXi"), QStringLiteral("MLSN")), QList<int>({11, 13, 12}));

    {
        XiaoXi boxes;
        m_nextOrder = 101;
        m_answers = {QStringLiteral("  ")};
        button("pushButton_ZhengDanYiZhu_ShouCang")->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("必须输入收藏的整单医嘱名称")});
    }
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B1")), QStringLiteral("3"));
    // The category prompt cancelled: collected all the same, without category.
    m_prompts.clear();
    m_answers = {QStringLiteral("O'Brien's 100%"), QVariant()};
    {
        XiaoXi none;
        button("pushButton_ZhengDanYiZhu_ShouCang")->click();
        QCOMPARE(none.texts, QStringList());
    }
    QCOMPARE(m_prompts, QStringList({QStringLiteral("整单医嘱名称(必录)"), QStringLiteral("医嘱自定分类(可选)")}));
    const int made = rowsText(QStringLiteral("SELECT MAX(YIZHUJILUSN) FROM G_GERENDINGZHI_A4_B1")).toInt();
    QCOMPARE(rowsText(QStringLiteral("SELECT USERSN, MINGCHENG, DALEI, JSM, GONGXIANG FROM G_GERENDINGZHI_A4_B1"
                                     " WHERE YIZHUJILUSN = %1")
                          .arg(made)),
             QStringLiteral("%1|O'Brien's 100%||%2|false").arg(WoDe).arg(Glo_PinYinJianSuoMa(QStringLiteral("O'Brien's 100%"))));
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = %1").arg(made)),
             QStringLiteral("3"));
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("YIZHUJILUSN")).toInt(), made);

    // Renaming binds its texts; the search code stays that of the first name.
    edit("lineEdit_ZhengDanYiZhu_MingCheng")->setText(QStringLiteral(" a'); DELETE FROM G_3MMX; -- "));
    edit("lineEdit_ZhengDanYiZhu_DaLei")->setText(QStringLiteral("儿'科"));
    w<QCheckBox>("checkBox_ZhengDanYiZhu_GongXiang")->setChecked(true);
    w<QPlainTextEdit>("plainTextEdit_ZhengDanYiZhu_BZXX")->setPlainText(QStringLiteral("_%"));
    button("pushButton_ZhengDanYiZhu_CunPan")->click();
    QCOMPARE(rowsText(QStringLiteral("SELECT MINGCHENG, DALEI, GONGXIANG, BZXX, JSM FROM G_GERENDINGZHI_A4_B1 WHERE"
                                     " YIZHUJILUSN = %1")
                          .arg(made)),
             QStringLiteral("a'); DELETE FROM G_3MMX; --|儿'科|true|_%|%1")
                 .arg(Glo_PinYinJianSuoMa(QStringLiteral("O'Brien's 100%"))));
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_3MMX")), QStringLiteral("8"));
    // Sorted by category now (儿 before 内 before 外), the renamed one reselected.
    QCOMPARE(keys(list, QStringLiteral("YIZHUJILUSN")), QList<int>({made, 301, 302}));
    QCOMPARE(Glo_DangQianJiLu(list).value(QStringLiteral("YIZHUJILUSN")).toInt(), made);
    QCOMPARE(edit("lineEdit_ZhengDanYiZhu_MingCheng")->text(), QStringLiteral("a'); DELETE FROM G_3MMX; --"));

    // Deleting from the list's context menu: lines emptied, fields kept.
    JianShi<QMenu> menu([](QMenu* m) {
        m->actions().last()->trigger();
        m->close();
    });
    XiaoXi boxes;
    emit list->customContextMenuRequested(QPoint(5, 5));
    QTRY_COMPARE(menu.count(), 1);
    QCOMPARE(boxes.texts.value(0), QStringLiteral("确认要删除该收藏的整单医嘱吗?\n整单医嘱名: a'); DELETE FROM G_3MMX; --"));
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B2 WHERE YIZHUJILUSN = %1").arg(made)),
             QStringLiteral("0"));
    QCOMPARE(keys(list, QStringLiteral("YIZHUJILUSN")), QList<int>({301, 302}));
    QCOMPARE(table("tableView_YiZhuMingXi")->model()->rowCount(), 0);
    QCOMPARE(w<QCheckBox>("checkBox_ZhengDanYiZhu_GongXiang")->isChecked(), true);
    button("pushButton_ZhengDanYiZhu_CunPan")->click();
    QCOMPARE(boxes.texts.value(1), QStringLiteral("当前列表中没有选中的整单医嘱数据,不能改动存盘"));
    // The other operator's favourite is still there.
    QCOMPARE(rowsText(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A4_B1 WHERE YIZHUJILUSN = 304")),
             QStringLiteral("1"));
}

void TestYanFangHeQiTaYiZhu::searchesBindTheirText_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");
    const QString yanFang = QStringLiteral("lineEdit_YanFang_JianSuo");
    const QString changYong = QStringLiteral("lineEdit_ChangYongYao_JianSuo");
    const QString zhengDan = QStringLiteral("lineEdit_ZhengDanYiZhu_JianSuo");
    const struct
    {
        const char* tab;
        QString box, list, key;
        QList<int> all;
    } tabs[] = {
        {"recipes", yanFang, QStringLiteral("tableView_YanFangLieBiao"), QStringLiteral("LIUSHUISN"), {203, 201, 202}},
        {"common items", changYong, QStringLiteral("tableView_ChangYongYao"), QStringLiteral("LIUSHUISN"), {206}},
        {"favourites", zhengDan, QStringLiteral("tableView_ZhengDanYiZhu"), QStringLiteral("YIZHUJILUSN"), {301, 302}},
    };
    QTest::newRow("recipe code in lower case") << yanFang << tabs[0].list << tabs[0].key << "sjz" << QList<int>{202};
    QTest::newRow("recipe quote") << yanFang << tabs[0].list << tabs[0].key << "'" << QList<int>{203};
    QTest::newRow("recipe category") << yanFang << tabs[0].list << tabs[0].key << "补益" << QList<int>{201, 202};
    QTest::newRow("common item by catalogue code") << changYong << tabs[1].list << tabs[1].key << "amx" << QList<int>{206};
    QTest::newRow("common item percent") << changYong << tabs[1].list << tabs[1].key << "%" << QList<int>{206};
    QTest::newRow("favourite underscore") << zhengDan << tabs[2].list << tabs[2].key << "_" << QList<int>{302};
    for (const auto& tab : tabs) {
        // SQL words are searched for as typed, never dropped.
        QTest::addRow("%s: command words only", tab.tab) << tab.box << tab.list << tab.key << "SELECT" << QList<int>{};
        QTest::addRow("%s: doubled command word", tab.tab)
            << tab.box << tab.list << tab.key << "SELECTSELECT" << QList<int>{};
        QTest::addRow("%s: blank", tab.tab) << tab.box << tab.list << tab.key << "  " << tab.all;
        QTest::addRow("%s: another operator's shared row", tab.tab)
            << tab.box << tab.list << tab.key << (tab.box == changYong ? "B超" : "他人") << QList<int>{};
        for (const Hostile& h : hostileTexts()) {
            if (h.text == QLatin1String("'") && tab.box == yanFang)
                continue;
            if (h.text == QLatin1String("%") && tab.box == changYong)
                continue;
            if (h.text == QLatin1String("_") && tab.box == zhengDan)
                continue;
            QTest::addRow("%s: %s", tab.tab, h.name) << tab.box << tab.list << tab.key << h.text << QList<int>{};
        }
    }
}

void TestYanFangHeQiTaYiZhu::searchesBindTheirText()
{
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    open();
    const QStringList before = presetTables();
    type(m_window->findChild<QLineEdit*>(box), typed);
    QCOMPARE(keys(m_window->findChild<QTableView*>(list), key), found);
    QCOMPARE(presetTables(), before);
}

void TestYanFangHeQiTaYiZhu::menuActionKeepsOneWindow()
{
    // The action tests no right.
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* users = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        users->setCurrentIndex(users->findText(QStringLiteral("(1)管理员")));
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());
    {
        // The main window installs the pickers behind the data module's launchers.
        JianShi<TYanFangXuanZe> picker([](TYanFangXuanZe* d) { d->reject(); });
        QVariant values[8];
        QCOMPARE(TYanFangXuanZe::XuanZeYanFang(main, Glo_DangQianHuiHua, values), 0);
        QCOMPARE(picker.count(), 1);
    }
    QAction* action = main->findChild<QAction*>(QStringLiteral("action_MenZhenGuanLi_YanFangHeChangYongYao"));
    QVERIFY(action && action->isVisible());
    QVERIFY(main->findChild<QMenu*>(QStringLiteral("menu_WoDeShiXiang"))->actions().contains(action));
    action->trigger();
    QPointer<TYanFangHeQiTaYiZhu> first = Glo_YanFangHeQiTaYiZhu_ShiLi;
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), main);
    QCOMPARE(first->windowTitle(), QStringLiteral("验方和常用医嘱配置管护"));
    QCOMPARE(first->findChild<QTabWidget*>()->currentIndex(), 0);
    action->trigger();
    QCOMPARE(Glo_YanFangHeQiTaYiZhu_ShiLi, first.data());
    first->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    QTRY_VERIFY(!first);
    QCOMPARE(Glo_YanFangHeQiTaYiZhu_ShiLi, nullptr);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void TestYanFangHeQiTaYiZhu::fitsEveryScreen()
{
    CLINIC_FIT_CHECK("TYanFangHeQiTaYiZhu", [] { return new TYanFangHeQiTaYiZhu(Glo_DangQianHuiHua, nullptr); });
}

QTEST_MAIN(TestYanFangHeQiTaYiZhu)
#include "tst_yanfangheqitayizhu.moc"
