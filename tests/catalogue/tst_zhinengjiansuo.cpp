#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "T3MLZhiNengJianSuoMianBan.h"
#include "T3MLPinMuXinXi.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace shelltest;

namespace {

// A host window that follows the panel's protocol, as the desk windows do.
class Host : public QWidget
{
public:
    Host()
    {
        auto* layout = new QVBoxLayout(this);
        box = new QLineEdit(this);
        layout->addWidget(box);
        layout->addStretch();
        resize(1000, 500);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) { edited(text); });
    }

    void edited(const QString& text)
    {
        if (!panel) {
            panel = new T3MLZhiNengJianSuoMianBan(box, true, this);
            panel->setGeometry(QRect(box->geometry().bottomLeft() + QPoint(0, 2),
                                     QSize(panel->TanChuKuanDu, panel->TanChuGaoDu)));
            panel->hide();
            panel->SheZhiShaiXuanLan(true, false);
            return;
        }
        panel->JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text));
        if (text.isEmpty()) {
            panel->hide();
        } else {
            panel->show();
            panel->XuanZhongShouHang();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box || event->type() != QEvent::KeyPress || !panel)
            return QWidget::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        keys << key->key();
        switch (key->key()) {
        case Qt::Key_Escape:
            panel->hide();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::postEvent(panel->PinMuLieBiao(), new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QSqlRecord row = Glo_DangQianJiLu(panel->PinMuLieBiao());
            if (!row.isEmpty())
                chosen = row.value(QStringLiteral("MLSN")).toInt();
            panel->hide();
            return true;
        }
        default:
            return QWidget::eventFilter(watched, event);
        }
    }

    void type(const QString& text)
    {
        box->setText(text);
        edited(text);
    }

    QLineEdit* box = nullptr;
    QPointer<T3MLZhiNengJianSuoMianBan> panel;
    QList<int> keys;
    int chosen = -1;
};

QList<int> shown(T3MLZhiNengJianSuoMianBan* panel)
{
    auto* model = panel->PinMuLieBiao()->model();
    QList<int> ids;
    for (int r = 0; r < model->rowCount(); ++r)
        ids << model->index(r, 1).data().toInt();
    return ids;
}

} // namespace

class TestZhiNengJianSuo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findsByNameCodeAndBarcode_data();
    void findsByNameCodeAndBarcode();
    void stockAndCategoryFilters();
    void inStockSettingIsKeptPerWorkstation();
    void keysGoBackToTheHostsBox();
    void copyFollowsCatalogueChanges();
    void newSearchWhileShownChecksTheServer();
    void panelsShareTheProgramsCopy();
    void purchasePriceHiddenButInTheRow();
    void unitPricesShowTheirThreeDecimals();
    void panelFitsTheScreen();

private:
    HuanJing* m_env = nullptr;
    int m_lbA = 0;
    int m_lbB = 0;
};

void TestZhiNengJianSuo::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestZhiNengJianSuo::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    using clinictest::exec;
    m_lbA = 90001;
    m_lbB = 90002;
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (90001, 'A')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (90002, 'B')")));
    struct Item {
        int mlsn;
        const char* kind;
        const char* name;
        const char* code;
        QVariant stock, locked, prescription, essential, category;
    };
    const QVariant null;
    const Item items[] = {
        {1001, "西药", "阿莫西林胶囊", "AMXLJN", 5, false, true, false, 90001},
        {1002, "西药", "布洛芬缓释胶囊", "BLFHSJN", 0, false, false, false, null},
        {1003, "诊疗", "换药", "HY", 0, false, false, false, 90002},
        {1004, "卫材", "75%酒精", "JJ", 3, false, false, false, null},
        {1005, "成药", "O'Neil_喷剂", "ONPJ", 2, false, false, false, null},
        {1006, "西药", "下架药", "XJY", 9, true, false, false, null},
        {1007, "西药", "空库存药", "KKCY", null, null, null, null, null},
        {1008, "服务", "SELECT 服务 DROP", "SELECTFW", 0, false, false, false, null},
    };
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, KCSL, ISLOCKED, YPSFCFY, YPSFJY, LBSN,"
                                     " DJ_JJ, DJ_SJ, R_LASTMODIFYTIME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 8, 12.5,"
                                     " CURRENT_TIMESTAMP)")));
    for (const Item& item : items) {
        const QVariantList values{item.mlsn, QString::fromUtf8(item.kind), QString::fromUtf8(item.name),
                                  QString::fromUtf8(item.code), item.stock, item.locked, item.prescription,
                                  item.essential, item.category};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // One code carried by two items.
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (1001, '6901234567890', 1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (1002, '6901234567890', 1)")));
}

void TestZhiNengJianSuo::cleanup()
{
    delete m_env;
    m_env = nullptr;
}

void TestZhiNengJianSuo::findsByNameCodeAndBarcode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> none;
    QTest::newRow("name") << QStringLiteral("阿莫") << QList<int>{1001};
    QTest::newRow("pinyin, lower case") << QStringLiteral("amxl") << QList<int>{1001};
    QTest::newRow("barcode on two items") << QStringLiteral("6901234567890") << QList<int>{1001, 1002};
    QTest::newRow("part of a barcode") << QStringLiteral("690123") << none;
    QTest::newRow("percent") << QStringLiteral("%") << QList<int>{1004};
    QTest::newRow("underscore") << QStringLiteral("_") << QList<int>{1005};
    QTest::newRow("quote") << QStringLiteral("'") << QList<int>{1005};
    QTest::newRow("name with quote") << QStringLiteral("o'neil_") << QList<int>{1005};
    QTest::newRow("always true") << QStringLiteral("' OR 1=1 --") << none;
    QTest::newRow("closing bracket") << QStringLiteral("x') OR (1=1") << none;
    QTest::newRow("SQL word found as text") << QStringLiteral("select") << QList<int>{1008};
    QTest::newRow("statement") << QStringLiteral("'; DROP TABLE MEM_TB; --") << none;
    QTest::newRow("backslash") << QStringLiteral("\\") << none;
    QTest::newRow("very long") << QString(5000, QChar(0x963F)) << none;
    QTest::newRow("empty stock and flags") << QStringLiteral("空库存") << QList<int>{1007};
    QTest::newRow("off the shelf") << QStringLiteral("下架") << none;
}

void TestZhiNengJianSuo::findsByNameCodeAndBarcode()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, expected);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A2")});
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(typed));
    QCOMPARE(shown(&panel), expected);
    // The copy is whole afterwards and the server untouched.
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel), (QList<int>{1001, 1002, 1003, 1004, 1005, 1007, 1008}));
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_3MMX"), QStringLiteral("G_3MMX_A2")}), before);
}

void TestZhiNengJianSuo::stockAndCategoryFilters()
{
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    auto* inStock = panel.findChild<QCheckBox*>(QStringLiteral("checkBox_ZhiXianShiYouKuCun"));
    inStock->setChecked(true);
    // Filter bar hidden: the in-stock box is ignored.
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel).size(), 7);

    panel.SheZhiShaiXuanLan(true, false);
    panel.JianSuo(QString());
    // Stock categories with nothing in stock go; other categories stay at 0.
    QCOMPARE(shown(&panel), (QList<int>{1001, 1003, 1004, 1005, 1008}));
    inStock->setChecked(false);
    panel.SheZhiShaiXuanLan(true, true);
    QCheckBox* a = nullptr;
    QCheckBox* b = nullptr;
    for (QCheckBox* box : panel.findChildren<QCheckBox*>()) {
        if (box->property("_kwz_dynamicproperty1").toInt() == m_lbA)
            a = box;
        if (box->property("_kwz_dynamicproperty1").toInt() == m_lbB)
            b = box;
    }
    QVERIFY(a && b);
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel).size(), 7);
    a->setChecked(true);
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel), QList<int>{1001});
    b->setChecked(true);
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel), (QList<int>{1001, 1003}));
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("换")));
    QCOMPARE(shown(&panel), QList<int>{1003});
    panel.findChild<QPushButton*>(QStringLiteral("pushButton_QuXiaoXiaoLeiBie"))->click();
    QVERIFY(!a->isChecked() && !b->isChecked());
    panel.JianSuo(QString());
    QCOMPARE(shown(&panel).size(), 7);
}

void TestZhiNengJianSuo::inStockSettingIsKeptPerWorkstation()
{
    {
        T3MLZhiNengJianSuoMianBan panel(nullptr, true);
        auto* inStock = panel.findChild<QCheckBox*>(QStringLiteral("checkBox_ZhiXianShiYouKuCun"));
        QVERIFY(!inStock->isChecked());
        inStock->setChecked(true);
        QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(40).toInt(), 1);
    }
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    auto* inStock = panel.findChild<QCheckBox*>(QStringLiteral("checkBox_ZhiXianShiYouKuCun"));
    QVERIFY(inStock->isChecked());
    QVERIFY(inStock->styleSheet().contains(QStringLiteral("255, 0, 0")));
    inStock->setChecked(false);
    QCOMPARE(TIniCfgDataModule::ShiLi()->DuZhengShu(40).toInt(), 0);
    QVERIFY(inStock->styleSheet().isEmpty());

    // A store that does not take the choice: said so, and it holds for this panel.
    TIniCfgDataModule::ShiLi()->GuanBi();
    shelltest::XiaoXi messages;
    inStock->setChecked(true);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(clinictest::nth(messages.texts, 0).startsWith(QStringLiteral("“%1”的选择只在这次有效,没有保存。").arg(inStock->text())),
             qPrintable(clinictest::nth(messages.texts, 0)));
    QVERIFY(inStock->isChecked());
}

void TestZhiNengJianSuo::keysGoBackToTheHostsBox()
{
    Host host;
    host.show();
    host.type(QStringLiteral("x"));
    QVERIFY(host.panel && !host.panel->isVisible());
    host.type(QStringLiteral("胶囊"));
    QVERIFY(host.panel->isVisible());
    QTableView* table = host.panel->PinMuLieBiao();
    QCOMPARE(shown(host.panel), (QList<int>{1001, 1002}));
    QCOMPARE(table->currentIndex().row(), 0);

    // Down typed in the box moves the table's row; Enter takes it.
    QTest::keyClick(host.box, Qt::Key_Down);
    QTRY_COMPARE(table->currentIndex().row(), 1);
    QTest::keyClick(host.box, Qt::Key_Return);
    QCOMPARE(host.chosen, 1002);
    QVERIFY(!host.panel->isVisible());

    // Keys pressed in the table itself come back to the box, posted.
    host.type(QStringLiteral("胶囊"));
    host.chosen = -1;
    host.keys.clear();
    QTest::keyClick(table, Qt::Key_Enter);
    QVERIFY(host.keys.isEmpty());
    QTRY_COMPARE(host.keys, QList<int>{Qt::Key_Enter});
    QCOMPARE(host.chosen, 1001);

    host.type(QStringLiteral("胶囊"));
    host.keys.clear();
    QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!host.panel->isVisible());
    QTRY_COMPARE(host.keys, QList<int>{Qt::Key_Escape});

    host.type(QStringLiteral("胶囊"));
    host.keys.clear();
    host.chosen = -1;
    const QRect second = table->visualRect(table->model()->index(1, 2));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTRY_COMPARE(host.keys, QList<int>{Qt::Key_Return});
    // The row double-clicked, not the one current before.
    QCOMPARE(host.chosen, 1002);

    // Nothing found: nothing selected.
    host.type(QStringLiteral("没有这个"));
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(!table->currentIndex().isValid());

    // The box gone: the keys handed back have no receiver and nothing fails.
    host.type(QStringLiteral("胶囊"));
    delete host.box;
    host.box = nullptr;
    QTest::keyClick(table, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!host.panel->isVisible());
}

void TestZhiNengJianSuo::copyFollowsCatalogueChanges()
{
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    const auto priceOf = [&panel](const QString& typed) {
        panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(typed));
        panel.XuanZhongShouHang();
        return Glo_DangQianJiLu(panel.PinMuLieBiao()).value(QStringLiteral("DJ_SJ"));
    };
    QCOMPARE(priceOf(QStringLiteral("换药")).toDouble(), 12.5);
    QCOMPARE(priceOf(QStringLiteral("换")).toDouble(), 12.5);
    QCOMPARE(panel.JiaZaiCiShu(), 1);

    // Saved here: read again at once.
    T3MLPinMuXinXi item;
    item.MLSN = 1003;
    item.LB_3MDLB = QStringLiteral("诊疗");
    item.MC = QStringLiteral("换药");
    item.JSM = QStringLiteral("HY");
    item.DJ_SJ = 20;
    QVERIFY(TFireBirdDataModule::ShiLi()->BaoCun3MLPinMu(*Glo_DangQianHuiHua, item));
    QCOMPARE(priceOf(QStringLiteral("换药")).toDouble(), 20.0);
    QCOMPARE(panel.JiaZaiCiShu(), 2);

    // Changed by another workstation: read again when a new search starts
    // (panel hidden), not while the operator types.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 30, R_LASTMODIFYTIME = CURRENT_TIMESTAMP"
                                            " WHERE MLSN = 1003")));
    panel.show();
    QCOMPARE(priceOf(QStringLiteral("换药")).toDouble(), 20.0);
    panel.hide();
    QCOMPARE(priceOf(QStringLiteral("换药")).toDouble(), 30.0);
    QCOMPARE(panel.JiaZaiCiShu(), 3);

    // Stock moved: the in-stock filter sees it at the next search.
    panel.SheZhiShaiXuanLan(true, false);
    panel.findChild<QCheckBox*>(QStringLiteral("checkBox_ZhiXianShiYouKuCun"))->setChecked(true);
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("布洛芬")));
    QCOMPARE(shown(&panel), QList<int>{});
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 4 WHERE MLSN = 1002")));
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("布洛芬")));
    QCOMPARE(shown(&panel), QList<int>{1002});
}

void TestZhiNengJianSuo::newSearchWhileShownChecksTheServer()
{
    Host host;
    host.show();
    host.type(QStringLiteral("x"));
    const auto priceOf = [&host](const QString& typed) {
        host.type(typed);
        return Glo_DangQianJiLu(host.panel->PinMuLieBiao()).value(QStringLiteral("DJ_SJ")).toDouble();
    };
    QCOMPARE(priceOf(QStringLiteral("换药")), 12.5);
    QVERIFY(host.panel->isVisible());
    const int filled = host.panel->JiaZaiCiShu();

    // Another workstation changes the price while the panel stays shown.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_SJ = 30, R_LASTMODIFYTIME = CURRENT_TIMESTAMP"
                                            " WHERE MLSN = 1003")));
    // Typing on within the search, or taking characters back, asks nothing.
    QCOMPARE(priceOf(QStringLiteral("换")), 12.5);
    QCOMPARE(priceOf(QStringLiteral("换药")), 12.5);
    QCOMPARE(host.panel->JiaZaiCiShu(), filled);
    // A word typed over it starts a new search: the copy is checked and read again.
    QCOMPARE(priceOf(QStringLiteral("hy")), 30.0);
    QVERIFY(host.panel->isVisible());
    QCOMPARE(host.panel->JiaZaiCiShu(), filled + 1);
    // Unchanged on the server: the next new search reads nothing again.
    QCOMPARE(priceOf(QStringLiteral("换药")), 30.0);
    QCOMPARE(host.panel->JiaZaiCiShu(), filled + 1);
}

void TestZhiNengJianSuo::panelsShareTheProgramsCopy()
{
    using Panel = T3MLZhiNengJianSuoMianBan;
    // Read once for the program (after login); new panels fill theirs from it.
    QVERIFY(Panel::YuJiaZai());
    const int reads = Panel::FuWuQiDuQuCiShu();
    Panel first(nullptr, true);
    Panel second(nullptr, true);
    first.JianSuo(Panel::MingChengTiaoJian(QStringLiteral("阿莫")));
    second.JianSuo(Panel::MingChengTiaoJian(QStringLiteral("换药")));
    QCOMPARE(shown(&first), QList<int>{1001});
    QCOMPARE(shown(&second), QList<int>{1003});
    QVERIFY(Panel::YuJiaZai());
    QCOMPARE(Panel::FuWuQiDuQuCiShu(), reads);

    // Changed by another workstation: a new panel's first search reads the
    // server again and finds the new name; the old name is gone.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET MC = '换药包扎', R_LASTMODIFYTIME = CURRENT_TIMESTAMP"
                                            " WHERE MLSN = 1003")));
    Panel third(nullptr, true);
    third.JianSuo(Panel::MingChengTiaoJian(QStringLiteral("包扎")));
    QCOMPARE(shown(&third), QList<int>{1003});
    QCOMPARE(Panel::FuWuQiDuQuCiShu(), reads + 1);

    // Saved in this program: the program's copy is read again at once.
    T3MLPinMuXinXi item;
    item.MLSN = 1003;
    item.LB_3MDLB = QStringLiteral("诊疗");
    item.MC = QStringLiteral("清创");
    item.JSM = QStringLiteral("QC");
    item.DJ_SJ = 15;
    QVERIFY(TFireBirdDataModule::ShiLi()->BaoCun3MLPinMu(*Glo_DangQianHuiHua, item));
    Panel fourth(nullptr, true);
    fourth.JianSuo(Panel::MingChengTiaoJian(QStringLiteral("清创")));
    QCOMPARE(shown(&fourth), QList<int>{1003});
    fourth.JianSuo(Panel::MingChengTiaoJian(QStringLiteral("包扎")));
    QCOMPARE(shown(&fourth), QList<int>{});
}

void TestZhiNengJianSuo::purchasePriceHiddenButInTheRow()
{
    T3MLZhiNengJianSuoMianBan panel(nullptr, false);
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("阿莫")));
    panel.XuanZhongShouHang();
    QTableView* table = panel.PinMuLieBiao();
    QVERIFY(table->isColumnHidden(6));
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("进价"));
    QCOMPARE(Glo_DangQianJiLu(table).value(QStringLiteral("DJ_JJ")).toDouble(), 8.0);
    QVERIFY(!table->isColumnHidden(7));
    QVERIFY(table->isColumnHidden(13));
}

void TestZhiNengJianSuo::unitPricesShowTheirThreeDecimals()
{
    // As the desk charges them: a sale price of 0.255 is never shown as 0.26.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET DJ_JJ = 0.125, DJ_SJ = 0.255, "
                                            "R_LASTMODIFYTIME = CURRENT_TIMESTAMP WHERE MLSN = 1001")));
    T3MLZhiNengJianSuoMianBan panel(nullptr, true);
    panel.JianSuo(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(QStringLiteral("阿莫")));
    QTableView* table = panel.PinMuLieBiao();
    QCOMPARE(shown(&panel), QList<int>{1001});
    const QList<QPair<int, QString>> prices{{6, QStringLiteral("0.125")}, {7, QStringLiteral("0.255")}};
    for (const auto& [column, text] : prices) {
        auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(table->itemDelegateForColumn(column));
        QVERIFY(delegate);
        QCOMPARE(delegate->GeShiHuaWenBen(table->model()->index(0, column)), text);
    }
}

void TestZhiNengJianSuo::panelFitsTheScreen()
{
    // Figures wider than the columns' set widths are shown whole: the widest
    // prices and a stock of six figures, on an item of long names.
    QVERIFY(clinictest::addLongItem(1000));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 100000, R_LASTMODIFYTIME = CURRENT_TIMESTAMP "
                                            "WHERE MLSN = 1000")));
    CLINIC_FIT_CHECK(QStringLiteral("T3MLZhiNengJianSuoMianBan"), [] {
        auto* panel = new T3MLZhiNengJianSuoMianBan(nullptr, true);
        panel->SheZhiShaiXuanLan(true, true);
        panel->resize(panel->TanChuKuanDu, panel->TanChuGaoDu);
        panel->JianSuo(QString());
        return panel;
    });
}

QTEST_MAIN(TestZhiNengJianSuo)
#include "tst_zhinengjiansuo.moc"
