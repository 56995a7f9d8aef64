#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "TFireBirdDataModule.h"
#include "TICDBianMaXuanZe.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TMemTable.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao.h"
#include "TYiZhuShuXie_ChangYongYiZhuXuanZe.h"
#include "TYiZhuShuXie_YanFangXinXiXianShi.h"
#include "TYiZhuXuanZe.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace shelltest;

namespace {

// What the fake pickers hand back: the chosen number, or below 1 to cancel.
int tstTaoYongXuanZhong = -1;
int tstTaoYongXuanZeCiShu = 0;

int tstTaoYongJieGuo(QVariant* holder)
{
    ++tstTaoYongXuanZeCiShu;
    if (tstTaoYongXuanZhong < 1)
        return 0;
    holder[0] = tstTaoYongXuanZhong;
    return 1;
}

QAction* tstTaoYongCaiDanXiang(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* found = tstTaoYongCaiDanXiang(a->menu(), text))
                return found;
        } else if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

QStringList tstTaoYongCaiDanWenBen(QMenu* menu, const QString& prefix = QString())
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        out << prefix + a->text();
        if (a->menu())
            out << tstTaoYongCaiDanWenBen(a->menu(), prefix + a->text() + QLatin1Char('/'));
    }
    return out;
}

} // namespace

// The order window's quick picks for diagnosis and advice, the past-visits
// pop-up, filling an order from earlier material and the side panels.
class TestYiZhuTaoYong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void diagnosisQuickPicks();
    void adviceQuickPicksInsertText();
    void pastVisitsOpenPopUps();
    void fillingFromEachSource_data();
    void fillingFromEachSource();
    void cancelledPickersChangeNothing();
    void failedReadsLeaveTheOrder();
    void recipeMenuListsOwnRecipes();
    void commonItemsRepeatAndGroups();
    void commonOrderPanel();
    void windowFitsWithSidePanels();

private:
    TYiZhuShuXie* open(int order = -1, bool readOnly = false);
    template <class T>
    T* find(const char* name) const
    {
        T* child = m_window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    QStringList workingRows() const;
    // Clicks the button and picks the entry of that text from the menu it
    // pops up (none: closes the menu); the menu's entries as texts.
    QStringList pickFromMenu(const char* button, const QString& entry);
    void putLine(int mingXi, int mlsn, const QString& fenLei, int xianShi, int group, int dose, double price);
    static void addItem(int mlsn, const QString& category, const QString& name, double price);
    // Head and lines of a recipe or common order item.
    static void addEntry(int number, int owner, bool shared, bool herbal, const QString& kind, const QString& name,
                         const QString& usage, const QString& dalei, const QList<QStringList>& lines);
    // A line of an earlier order or favourite: table, head, line, item,
    // category word, dose, group, position, list price, price, preparation, usage.
    static void addSourceLine(const QString& table, int head, int line, int mlsn, const QString& fenLei, int dose,
                              int group, int position, const QString& k1, const QString& k2,
                              const QString& paoZhi, const QString& usage);

    HuanJing* m_env = nullptr;
    TBingRenDangAn m_patient;
    TYiZhuShuXie* m_window = nullptr;
};

void TestYiZhuTaoYong::initTestCase()
{
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
}

void TestYiZhuTaoYong::addItem(int mlsn, const QString& category, const QString& name, double price)
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB, YPCFYF1, YPCFYF2, MRYL,"
        " ISLOCKED) VALUES (:MLSN, :LB, :MC, 'X', '10g', '克', 0.01, :SJ, 100, TRUE, '乙', '口服', NULL, 2, FALSE)")));
    q.bindValue(QStringLiteral(":MLSN"), mlsn);
    q.bindValue(QStringLiteral(":LB"), category);
    q.bindValue(QStringLiteral(":MC"), name);
    q.bindValue(QStringLiteral(":SJ"), price);
    QVERIFY2(q.exec(), qPrintable(name));
}

void TestYiZhuTaoYong::addEntry(int number, int owner, bool shared, bool herbal, const QString& kind,
                                const QString& name, const QString& usage, const QString& dalei,
                                const QList<QStringList>& lines)
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, MINGCHENG, YONGFA, SHIFOUZHONGYAO,"
        " YIZHUFENLEI, BZXX, SHIYONGZHENDUAN, ZHUYISHIXIANG) VALUES (:N, :U, :G, :D, :M, :Y, :H, :K, NULL, NULL,"
        " NULL)")));
    q.bindValue(QStringLiteral(":N"), number);
    q.bindValue(QStringLiteral(":U"), owner);
    q.bindValue(QStringLiteral(":G"), shared);
    q.bindValue(QStringLiteral(":D"), dalei.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(dalei));
    q.bindValue(QStringLiteral(":M"), name);
    q.bindValue(QStringLiteral(":Y"), usage.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usage));
    q.bindValue(QStringLiteral(":H"), herbal);
    q.bindValue(QStringLiteral(":K"), kind);
    QVERIFY(q.exec());
    // Each line: item, dose, position, preparation.
    int n = 0;
    for (const QStringList& l : lines) {
        QVERIFY(q.prepare(QStringLiteral(
            "INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG, DW, YONGLIANG, ZUNEIPAIXUHAO,"
            " CAOYAOPAOZHI) SELECT :N, :L, MLSN, MC, GG, DW, :Y, :P, :Z FROM G_3MMX WHERE MLSN = :M")));
        q.bindValue(QStringLiteral(":N"), number);
        q.bindValue(QStringLiteral(":L"), number * 100 + ++n);
        q.bindValue(QStringLiteral(":M"), l.value(0).toInt());
        q.bindValue(QStringLiteral(":Y"), l.value(1));
        q.bindValue(QStringLiteral(":P"), l.value(2).toInt());
        q.bindValue(QStringLiteral(":Z"), l.value(3));
        QVERIFY(q.exec());
        QCOMPARE(q.numRowsAffected(), 1);
    }
}

void TestYiZhuTaoYong::addSourceLine(const QString& table, int head, int line, int mlsn, const QString& fenLei,
                                     int dose, int group, int position, const QString& k1, const QString& k2,
                                     const QString& paoZhi, const QString& usage)
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO %1 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU, YONGFA,"
        " FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB,"
        " DANJIA_K1, DANJIA_K2) SELECT :O, :L, MLSN, MC, GG, DW, :F, :Y, 1, 1, :YF, :G, :P, FALSE, :Z, FALSE, -1,"
        " FALSE, '甲', :K1, :K2 FROM G_3MMX WHERE MLSN = :M")
                          .arg(table)));
    q.bindValue(QStringLiteral(":O"), head);
    q.bindValue(QStringLiteral(":L"), line);
    q.bindValue(QStringLiteral(":F"), fenLei);
    q.bindValue(QStringLiteral(":Y"), dose);
    q.bindValue(QStringLiteral(":YF"), usage);
    q.bindValue(QStringLiteral(":G"), group);
    q.bindValue(QStringLiteral(":P"), position);
    q.bindValue(QStringLiteral(":Z"), paoZhi);
    q.bindValue(QStringLiteral(":K1"), k1);
    q.bindValue(QStringLiteral(":K2"), k2);
    q.bindValue(QStringLiteral(":M"), mlsn);
    QVERIFY(q.exec());
    QCOMPARE(q.numRowsAffected(), 1);
}

void TestYiZhuTaoYong::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    QVERIFY(clinictest::addPatient(700, QStringLiteral("李四")));
    m_patient = TBingRenDangAn();
    m_patient.AAC001 = 700;
    m_patient.AAC003 = QStringLiteral("李四");
    m_patient.XB = QStringLiteral("男");
    m_patient.CSRQ = QDateTime(QDate(1980, 3, 1), QTime(0, 0));
    m_patient.LXDZ_TXDZ = QStringLiteral("东街1号");
    addItem(9001, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), 12.5);
    addItem(9002, QStringLiteral("成药"), QStringLiteral("银翘片"), 8.0);
    addItem(9003, QStringLiteral("草药"), QStringLiteral("甘草"), 0.05);
    addItem(9004, QStringLiteral("草药"), QStringLiteral("黄芪"), 0.12);
    addItem(9005, QStringLiteral("诊疗"), QStringLiteral("针灸"), 30.0);
    addItem(9006, QStringLiteral("检查"), QStringLiteral("心电图"), 25.0);
    addItem(9008, QStringLiteral("草药"), QStringLiteral("当归"), 0.3);
    addItem(9009, QStringLiteral("草药"), QStringLiteral("川芎"), 0.2);
    // A special price of 黄芪 valid now.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, YUANJIA, TEJIA) VALUES (1, 9004,"
        " DATEADD(-1 DAY TO FUN_NOW()), DATEADD(1 DAY TO FUN_NOW()), 0.12, 0.1)")));

    tstTaoYongXuanZhong = -1;
    tstTaoYongXuanZeCiShu = 0;
    auto xuanZe = [](QWidget*, TDengLuHuiHua*, QVariant* holder) { return tstTaoYongJieGuo(holder); };
    TYanFangXuanZe::SheZhiYanFangXuanZeQi(xuanZe);
    TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi(xuanZe);
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi(
        [](TDengLuHuiHua*, const int& patient, QVariant* holder, const bool& unchargedOnly, QWidget*) {
            // Orders of every patient, charged ones too.
            if (patient != -1 || unchargedOnly)
                return 0;
            return tstTaoYongJieGuo(holder);
        });
}

void TestYiZhuTaoYong::cleanup()
{
    delete m_window;
    m_window = nullptr;
    TYanFangXuanZe::SheZhiYanFangXuanZeQi({});
    TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi({});
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    TICDBianMaXuanZe::SheZhiICDBianMaXuanZeQi({});
    delete m_env;
    m_env = nullptr;
}

TYiZhuShuXie* TestYiZhuTaoYong::open(int order, bool readOnly)
{
    delete m_window;
    m_window = new TYiZhuShuXie(Glo_DangQianHuiHua, m_patient, order, readOnly, QStringLiteral("(非会员)"), nullptr);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    return m_window;
}

QStringList TestYiZhuTaoYong::workingRows() const
{
    QStringList out;
    QSqlQuery q(m_window->GongZuoBiao()->ShuJuKu());
    q.exec(QStringLiteral("SELECT MLSN, FENLEI, YONGLIANG, DANJIA_K1, DANJIA_K2, SHIFOUTEJIA, CAOYAOPAOZHI, YONGFA,"
                          " QT_PINMUYISHANCHU FROM MEM_TB ORDER BY QT_FENLEIXIANSHISHUNXU, FENZUDADANHAO,"
                          " ZUNEIPAIXUHAO"));
    const int columns = q.record().count();
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << q.value(i).toString();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

QStringList TestYiZhuTaoYong::pickFromMenu(const char* button, const QString& entry)
{
    QStringList texts;
    JianShi<QMenu> menus([&](QMenu* menu) {
        texts = tstTaoYongCaiDanWenBen(menu);
        // Queued, so the watcher's own walk over the windows is over first.
        if (QAction* a = entry.isEmpty() ? nullptr : tstTaoYongCaiDanXiang(menu, entry))
            QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
        QMetaObject::invokeMethod(menu, &QWidget::close, Qt::QueuedConnection);
    });
    find<QPushButton>(button)->click();
    return texts;
}

void TestYiZhuTaoYong::putLine(int mingXi, int mlsn, const QString& fenLei, int xianShi, int group, int dose,
                               double price)
{
    QSqlQuery* q = m_window->GongZuoBiao()->ChaXun;
    QVERIFY(q->prepare(QStringLiteral(
        "INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
        " YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY,"
        " YBLB, SHIFOUTEJIA, DANJIA_K1, DANJIA_K2, QT_FENLEIXIANSHISHUNXU) VALUES (:O, :N, '草药', :M, :MC, 'g',"
        " '克', :F, :Y, 1, 1, '', :G, :N, 0, '', 0, -1, 1, '甲', 0, :K, :K, :FL)")));
    q->bindValue(QStringLiteral(":O"), m_window->YiZhuJiLuSN);
    q->bindValue(QStringLiteral(":N"), mingXi);
    q->bindValue(QStringLiteral(":M"), mlsn);
    q->bindValue(QStringLiteral(":MC"), QStringLiteral("品%1").arg(mlsn));
    q->bindValue(QStringLiteral(":F"), fenLei);
    q->bindValue(QStringLiteral(":Y"), dose);
    q->bindValue(QStringLiteral(":G"), group);
    q->bindValue(QStringLiteral(":K"), price);
    q->bindValue(QStringLiteral(":FL"), xianShi);
    QVERIFY(q->exec());
    q->finish();
    m_window->ChongJianYiZhuTiao();
}

// ---- diagnosis, advice, past visits ----

void TestYiZhuTaoYong::diagnosisQuickPicks()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, DINGZHIKEMU, NEIRONG) VALUES (1, 1, FALSE,"
        " '西医诊断', '高血压''病')")));
    // Another operator's preset is not offered.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, DINGZHIKEMU, NEIRONG) VALUES (2, 2, TRUE,"
        " '中医诊断', '风寒感冒')")));
    // Two visit logs today (the higher number wins) and a later-numbered one yesterday.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, MENZHENZHENDUAN, ICDBIANMA) VALUES"
        " (51, 700, FUN_NOW(), '感冒', 'J00')")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, MENZHENZHENDUAN, ICDBIANMA) VALUES"
        " (52, 700, FUN_NOW(), '急性支气管炎', 'J20.9')")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, MENZHENSHIJIAN, MENZHENZHENDUAN, ICDBIANMA) VALUES"
        " (53, 700, DATEADD(-1 DAY TO FUN_NOW()), '肺炎', 'J18')")));
    int icdCalls = 0;
    TICDBianMaXuanZe::SheZhiICDBianMaXuanZeQi([&icdCalls](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        if (++icdCalls > 1)
            return 0; // the second time the operator cancels
        (*holder)[0] = QStringLiteral("I10");
        (*holder)[1] = QStringLiteral("原发性高血压");
        return 1;
    });
    open();
    auto* box = find<QLineEdit>("lineEdit_LinChuangZhenDuan");
    const auto code = [box] { return box->property("_kwz_dynamicproperty1").toString(); };

    const QStringList entries = pickFromMenu("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan",
                                             QStringLiteral("提取今日门诊日志诊断(若有)"));
    QCOMPARE(box->text(), QStringLiteral("急性支气管炎"));
    QCOMPARE(code(), QStringLiteral("J20.9"));
    QVERIFY(entries.contains(QStringLiteral("西医诊断/修改我的 < 西医诊断 > 预设内容")));
    QVERIFY(entries.contains(QStringLiteral("西医诊断/高血压'病")));
    QVERIFY(entries.contains(QStringLiteral("中医诊断/修改我的 < 中医诊断 > 预设内容")));
    QVERIFY(!entries.join(QLatin1Char(',')).contains(QStringLiteral("风寒感冒")));

    pickFromMenu("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan", QStringLiteral("国际疾病统一编码选择"));
    QCOMPARE(box->text(), QStringLiteral("原发性高血压"));
    QCOMPARE(code(), QStringLiteral("I10"));
    // A cancelled picker changes nothing.
    pickFromMenu("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan", QStringLiteral("国际疾病统一编码选择"));
    QCOMPARE(icdCalls, 2);
    QCOMPARE(code(), QStringLiteral("I10"));

    // Typing over the picked diagnosis drops its code.
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("?"));
    QCOMPARE(box->text(), QStringLiteral("原发性高血压?"));
    QCOMPARE(code(), QString());

    icdCalls = 0;
    pickFromMenu("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan", QStringLiteral("国际疾病统一编码选择"));
    QCOMPARE(code(), QStringLiteral("I10"));
    // A preset carries no code; the saved order has the preset's text and none.
    pickFromMenu("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan", QStringLiteral("高血压'病"));
    QCOMPARE(box->text(), QStringLiteral("高血压'病"));
    QCOMPARE(box->selectedText(), box->text());
    putLine(1, 9001, QStringLiteral("单药"), 1, m_window->FenZuHao_DanYao, 1, 12.5);
    QVERIFY(m_window->CunPan(false));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LINCHUANGZHENDUAN, COALESCE(ICDBIANMA, '') FROM G_YIZHU_A1"
                                               " WHERE YIZHUJILUSN = %1")
                                    .arg(m_window->YiZhuJiLuSN)),
             QStringList{QStringLiteral("高血压'病|")});
}

void TestYiZhuTaoYong::adviceQuickPicksInsertText()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, DINGZHIKEMU, NEIRONG) VALUES"
        " (1, 1, FALSE, '饮食', '用药医嘱', '忌辛辣; DROP TABLE G_YIZHU_A1')")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, DINGZHIKEMU, NEIRONG) VALUES"
        " (2, 1, FALSE, NULL, '用药医嘱', '多饮水')")));
    open();
    auto* edit = find<QTextEdit>("textEdit_YongYaoYiZhu");
    edit->setPlainText(QStringLiteral("每日复诊。"));
    edit->moveCursor(QTextCursor::End);
    const QStringList entries = pickFromMenu("pushButton_KaiChuFang_YongYaoYiZhu", QStringLiteral("忌辛辣; DROP TABLE G_YIZHU_A1"));
    QCOMPARE(entries.first(), QStringLiteral("修改我的 < 用药医嘱 > 预设内容"));
    QVERIFY(entries.contains(QStringLiteral("饮食/忌辛辣; DROP TABLE G_YIZHU_A1")));
    edit->moveCursor(QTextCursor::End);
    pickFromMenu("pushButton_KaiChuFang_YongYaoYiZhu", QStringLiteral("多饮水"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("每日复诊。忌辛辣; DROP TABLE G_YIZHU_A1多饮水"));
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("多饮水"));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")).toInt(), 0);

    // Read-only: neither quick pick opens.
    open(-1, true);
    QVERIFY(!find<QPushButton>("pushButton_KaiChuFang_YongYaoYiZhu")->isEnabled());
    QVERIFY(!find<QPushButton>("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan")->isEnabled());
    QVERIFY(find<QPushButton>("pushButton_KaiChuFang_JiWangZhenLiao")->isEnabled());
}

void TestYiZhuTaoYong::pastVisitsOpenPopUps()
{
    open();
    auto* button = find<QPushButton>("pushButton_KaiChuFang_JiWangZhenLiao");
    QVERIFY(button->isVisible());
    button->click();
    button->click();
    const QList<TLiuLanJiWangJiuZhen*> popUps = m_window->findChildren<TLiuLanJiWangJiuZhen*>();
    QCOMPARE(popUps.size(), 2);
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height() - 1)) + QPoint(0, 2);
    for (TLiuLanJiWangJiuZhen* p : popUps) {
        QVERIFY(p->isVisible());
        QCOMPARE(p->pos(), corner);
        QCOMPARE(p->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->currentIndex(), 0);
        p->close();
    }
}

// ---- filling the order ----

void TestYiZhuTaoYong::fillingFromEachSource_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");

    // Before each: 银翘片 with 7 typed into its row (not yet written back)
    // and 甘草 2. Sources hold a locked item (当归, left out) and an item
    // deleted since (川芎, kept and flagged).
    QTest::newRow("earlier order, old prices")
        << "old" << 810
        << QStringList{"9001|单药|2|11|9.5|0||口服|0", "9003|草药|6|0.04|0.04|0|先煎|水煎服|0",
                       "9009|草药|5|0.2|0.18|0||水煎服|1"}
        << QStringLiteral("草药2项,小计1.14元");
    QTest::newRow("earlier order, current prices")
        << "current" << 810
        << QStringList{"9001|单药|2|12.5|12.5|0||口服|0", "9003|草药|6|0.05|0.05|0|先煎|水煎服|0",
                       "9009|草药|5|0.2|0.18|0||水煎服|1"}
        << QStringLiteral("单药1项,小计25.00元");
    QTest::newRow("favourite") << "favourite" << 820
                               << QStringList{"9002|单药|3|8|8|0||饭后|0", "9009|草药|1|0.2|0.2|0||水煎服|1"}
                               << QStringLiteral("单药1项,小计24.00元");
    const QStringList recipe{"9002|单药|7|8|8|0|||0", "9004|草药|9|0.12|0.1|1|后下|水煎服,每日一剂|0",
                             "9003|草药|6|0.05|0.05|0|先煎|水煎服,每日一剂|0",
                             "9009|草药|4|0|0|0||水煎服,每日一剂|1"};
    QTest::newRow("recipe picker") << "recipe" << 830 << recipe << QStringLiteral("单药1项,小计56.00元");
    QTest::newRow("recipe menu") << "recipe menu" << 830 << recipe << QStringLiteral("草药3项,小计1.20元");
    QTest::newRow("common item")
        << "common" << 840
        << QStringList{"9002|单药|7|8|8|0|||0", "9003|草药|2|0.05|0.05|0|||0", "9005|诊疗|2|30|30|0||每日一次|0"}
        << QStringLiteral("诊疗1项,小计60.00元");
}

void TestYiZhuTaoYong::fillingFromEachSource()
{
    QFETCH(QString, how);
    QFETCH(int, number);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);

    // An earlier order of another patient and a favourite.
    QVERIFY(clinictest::addPatient(701));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN, SHOUFEIBIAOZHI,"
        " SHOUFEIDANJUHAO, SHIFOUDAIBAN, ICDBIANMA) VALUES (810, 701, 2, '2024-05-06 09:00:00', '旧诊断', TRUE, 5,"
        " FALSE, 'X1')")));
    const QString a2 = QStringLiteral("G_YIZHU_A2");
    addSourceLine(a2, 810, 1, 9001, QStringLiteral("单药"), 2, 10, 1, "11", "9.5", QString(), QStringLiteral("口服"));
    addSourceLine(a2, 810, 2, 9003, QStringLiteral("草药"), 6, 20, 2, "0.04", "0.04", QStringLiteral("先煎"),
                  QStringLiteral("水煎服"));
    addSourceLine(a2, 810, 3, 9008, QStringLiteral("草药"), 3, 20, 3, "0.3", "0.3", QString(), QStringLiteral("水煎服"));
    addSourceLine(a2, 810, 4, 9009, QStringLiteral("草药"), 5, 20, 4, "0.2", "0.18", QString(), QStringLiteral("水煎服"));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B1 (YIZHUJILUSN, USERSN, MINGCHENG) VALUES"
                                            " (820, 1, '感冒方')")));
    const QString b2 = QStringLiteral("G_GERENDINGZHI_A4_B2");
    addSourceLine(b2, 820, 11, 9002, QStringLiteral("单药"), 3, 30, 1, "7", "7", QString(), QStringLiteral("饭后"));
    addSourceLine(b2, 820, 12, 9009, QStringLiteral("草药"), 1, 31, 2, "0.2", "0.2", QString(), QStringLiteral("水煎服"));
    addSourceLine(b2, 820, 13, 9008, QStringLiteral("草药"), 1, 31, 3, "0.3", "0.3", QString(), QStringLiteral("水煎服"));
    // A herbal recipe and another operator's shared treatment.
    addEntry(830, 1, false, true, QStringLiteral("草药"), QStringLiteral("补气方"), QStringLiteral("水煎服,每日一剂"),
             QStringLiteral("内科"),
             {{"9004", "9", "1", "后下"}, {"9003", "6", "2", "先煎"}, {"9008", "3", "3", ""}, {"9009", "4", "4", ""}});
    addEntry(840, 2, true, false, QStringLiteral("诊疗"), QStringLiteral("针灸'; --"), QStringLiteral("每日一次"),
             QString(), {{"9005", "2", "1", ""}});
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 9008")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX WHERE MLSN = 9009")));

    // Line numbers clear of the sources' (the sequence starts far above).
    open();
    putLine(71, 9002, QStringLiteral("单药"), 1, m_window->FenZuHao_DanYao, 1, 8.0);
    putLine(72, 9003, QStringLiteral("草药"), 5, m_window->FenZuHao_CaoYao, 2, 0.05);
    auto* rowsArea = find<QScrollArea>("scrollArea_YiZhuQuYu");
    for (auto* row : rowsArea->widget()->findChildren<TYiZhuShuXieTiao*>()) {
        if (row->HuoQuMingXiJiLuSN() == 71) {
            auto* dose = row->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"));
            const QSignalBlocker quiet(dose);
            dose->setValue(7);
        }
    }
    const QString diagnosis = QStringLiteral("本次诊断");
    find<QLineEdit>("lineEdit_LinChuangZhenDuan")->setText(diagnosis);

    tstTaoYongXuanZhong = number;
    const char* button = "pushButton_KaiChuFang_TaoYongChuFang";
    if (how == QLatin1String("old"))
        pickFromMenu(button, QStringLiteral("按原价套用病人已开处方(已下架品目不套用)"));
    else if (how == QLatin1String("current"))
        pickFromMenu(button, QStringLiteral("按最新价套用病人已开处方(已下架品目不套用)"));
    else if (how == QLatin1String("favourite"))
        pickFromMenu(button, QStringLiteral("套用我收藏的整单医嘱  (按最新价,已下架品目不套用)"));
    else if (how == QLatin1String("recipe"))
        pickFromMenu(button, QStringLiteral("套用中药经验方"));
    else if (how == QLatin1String("recipe menu"))
        QVERIFY(pickFromMenu(button, QStringLiteral("补气方")).contains(QStringLiteral("按分类选择中药经验方/内科/补气方")));
    else
        find<TYiZhuShuXie_ChangYongYiZhuXuanZe>("TYiZhuShuXie_ChangYongYiZhuXuanZe")->XinHao_XuanZeChangYongYiZhu(840);

    QCOMPARE(workingRows(), rows);
    const QString shown = find<QLabel>("label_YiZhu_JieGuo")->text().remove(QChar(0x2060));
    QVERIFY2(shown.contains(summary), qPrintable(shown));
    // The head stays; the recipe's information is shown after a recipe.
    QCOMPARE(find<QLineEdit>("lineEdit_LinChuangZhenDuan")->text(), diagnosis);
    auto* info = find<TYiZhuShuXie_YanFangXinXiXianShi>("TYiZhuShuXie_YanFangXinXiXianShi");
    QCOMPARE(info->isVisible(), how.startsWith(QLatin1String("recipe")));
    if (info->isVisible())
        QCOMPARE(info->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("补气方\n\n水煎服,每日一剂\n\n"));

    // Saved as filled: the flagged line too, under this order's number.
    QVERIFY2(m_window->CunPan(false), qPrintable(TFireBirdDataModule::ShangCiShiBaiYuanYin()));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2 WHERE YIZHUJILUSN = %1")
                                    .arg(m_window->YiZhuJiLuSN))
                 .toInt(),
             rows.size());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2 WHERE YIZHUJILUSN = 810")).toInt(), 4);
}

void TestYiZhuTaoYong::cancelledPickersChangeNothing()
{
    open();
    putLine(1, 9002, QStringLiteral("单药"), 1, m_window->FenZuHao_DanYao, 1, 8.0);
    const QStringList before = workingRows();
    for (const QString& entry : {QStringLiteral("按原价套用病人已开处方(已下架品目不套用)"),
                                 QStringLiteral("按最新价套用病人已开处方(已下架品目不套用)"),
                                 QStringLiteral("套用我收藏的整单医嘱  (按最新价,已下架品目不套用)"),
                                 QStringLiteral("套用中药经验方")})
        pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", entry);
    QCOMPARE(tstTaoYongXuanZeCiShu, 4);
    QCOMPARE(workingRows(), before);
    QVERIFY(!find<TYiZhuShuXie_YanFangXinXiXianShi>("TYiZhuShuXie_YanFangXinXiXianShi")->isVisible());
    // A recipe whose items are all locked changes nothing.
    addEntry(850, 1, false, true, QStringLiteral("草药"), QStringLiteral("空方"), QStringLiteral("水煎服"), QString(),
             {{"9008", "3", "1", ""}});
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET ISLOCKED = TRUE WHERE MLSN = 9008")));
    tstTaoYongXuanZhong = 850;
    pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QStringLiteral("套用中药经验方"));
    QCOMPARE(workingRows(), before);

    // Read-only: the apply button and the common-order panel are off, and
    // the earlier-order entries do nothing when reached anyway.
    QVERIFY(clinictest::addOrder(811, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")}}));
    open(811, true);
    QVERIFY(!find<QPushButton>("pushButton_KaiChuFang_TaoYongChuFang")->isEnabled());
    QVERIFY(!find<QWidget>("TYiZhuShuXie_ChangYongYiZhuXuanZe")->isEnabled());
    tstTaoYongXuanZeCiShu = 0;
    tstTaoYongXuanZhong = 830;
    find<QAction>("action_TaoYongChuFang_YuanJiaTaoYong")->trigger();
    QCOMPARE(tstTaoYongXuanZeCiShu, 0);
    QCOMPARE(workingRows(), QStringList{"9001|单药|2|12.5|12.5|0|||0"});
}

// An earlier order or a common item that cannot be read says so and leaves
// the lines and their groups as they were: the next treatment joins its group.
void TestYiZhuTaoYong::failedReadsLeaveTheOrder()
{
    QVERIFY(clinictest::addOrder(812, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")}}));
    addEntry(841, 1, false, false, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("每日"), QString(),
             {{"9005", "1", "1", ""}});
    open();
    putLine(71, 9005, QStringLiteral("诊疗"), 7, m_window->FenZuHao_ZhenLiao, 1, 30.0);
    const QStringList before = workingRows();
    const int group = m_window->FenZuHao_ZhenLiao;
    for (const char* table : {"G_YIZHU_A2", "G_GERENDINGZHI_A2_B2"})
        QVERIFY(clinictest::exec(
            QStringLiteral("ALTER TABLE %1 ALTER COLUMN CAOYAOPAOZHI TO CAOYAOPAOZHI_ALT").arg(QLatin1String(table))));

    XiaoXi boxes;
    tstTaoYongXuanZhong = 812;
    find<QAction>("action_TaoYongChuFang_YuanJiaTaoYong")->trigger();
    m_window->Cao_KuaiXuanChangYongYiZhu(841);
    QCOMPARE(boxes.texts.size(), 2);
    for (const QString& text : std::as_const(boxes.texts))
        QVERIFY2(text.startsWith(RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n')), qPrintable(text));
    QCOMPARE(workingRows(), before);
    QCOMPARE(m_window->FenZuHao_ZhenLiao, group);
}

void TestYiZhuTaoYong::recipeMenuListsOwnRecipes()
{
    addEntry(861, 1, false, true, QStringLiteral("草药"), QStringLiteral("自拟方"), QString(), QString(),
             {{"9003", "1", "1", ""}});
    addEntry(862, 1, true, true, QStringLiteral("草药"), QStringLiteral("O'Neil 方 %_"), QString(),
             QStringLiteral("外科"), {{"9004", "1", "1", ""}});
    addEntry(863, 2, true, true, QStringLiteral("草药"), QStringLiteral("他人方"), QString(), QString(),
             {{"9003", "1", "1", ""}});
    addEntry(864, 1, false, false, QStringLiteral("诊疗"), QStringLiteral("针灸常用"), QString(), QString(),
             {{"9005", "1", "1", ""}});
    open();
    const QStringList entries = pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QString());
    const QString sub = QStringLiteral("按分类选择中药经验方/");
    QStringList recipes;
    for (const QString& e : entries)
        if (e.startsWith(sub) && e != sub)
            recipes << e.mid(sub.size());
    QCOMPARE(recipes, (QStringList{QStringLiteral("自拟方"), QStringLiteral("外科"),
                                   QStringLiteral("外科/O'Neil 方 %_")}));

    // A recipe without usage clears the usage of every herbal line.
    putLine(1, 9004, QStringLiteral("草药"), 5, m_window->FenZuHao_CaoYao, 5, 0.12);
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B1 SET YONGFA = '' WHERE LIUSHUISN = 861")));
    QSqlQuery* q = m_window->GongZuoBiao()->ChaXun;
    QVERIFY(q->exec(QStringLiteral("UPDATE MEM_TB SET YONGFA = '旧用法'")));
    q->finish();
    m_window->ChongJianYiZhuTiao();
    pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QStringLiteral("自拟方"));
    QCOMPARE(workingRows(), (QStringList{"9004|草药|5|0.12|0.12|0|||0", "9003|草药|1|0.05|0.05|0|||0"}));
}

void TestYiZhuTaoYong::commonItemsRepeatAndGroups()
{
    addEntry(871, 1, false, false, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("每日"), QString(),
             {{"9005", "1", "1", ""}});
    addEntry(872, 1, false, false, QStringLiteral("检查"), QStringLiteral("心电图"), QString(), QString(),
             {{"9006", "1", "1", ""}});
    addEntry(873, 1, false, false, QStringLiteral("单药"), QStringLiteral("阿莫西林"), QStringLiteral("口服"),
             QString(), {{"9001", "2", "1", ""}});
    open();
    for (int n : {871, 871, 872, 872, 873, 873})
        m_window->Cao_KuaiXuanChangYongYiZhu(n);
    auto groups = [this](const QString& fenLei) {
        QSqlQuery q(m_window->GongZuoBiao()->ShuJuKu());
        q.prepare(QStringLiteral("SELECT COUNT(*) || '/' || COUNT(DISTINCT FENZUDADANHAO) FROM MEM_TB WHERE FENLEI = ?"));
        q.addBindValue(fenLei);
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    };
    QCOMPARE(groups(QStringLiteral("诊疗")), QStringLiteral("2/1"));
    QCOMPARE(groups(QStringLiteral("检查")), QStringLiteral("2/1"));
    QCOMPARE(groups(QStringLiteral("单药")), QStringLiteral("1/1"));

    // Entry 1 of the group box: each treatment or examination opens a group.
    find<QComboBox>("comboBox_ZuYao_ZhenLiao")->setCurrentIndex(1);
    m_window->Cao_KuaiXuanChangYongYiZhu(871);
    m_window->Cao_KuaiXuanChangYongYiZhu(871);
    QCOMPARE(groups(QStringLiteral("诊疗")), QStringLiteral("4/3"));
}

void TestYiZhuTaoYong::commonOrderPanel()
{
    addEntry(881, 1, false, false, QStringLiteral("诊疗"), QStringLiteral("自己的'针灸"), QStringLiteral("每日"),
             QStringLiteral("理疗"), {{"9005", "2", "1", ""}});
    addEntry(882, 2, true, false, QStringLiteral("检查"), QStringLiteral("共享的心电图"), QString(), QString(),
             {{"9006", "1", "1", ""}});
    addEntry(883, 2, false, false, QStringLiteral("检查"), QStringLiteral("别人的心电图"), QStringLiteral("x"),
             QString(), {{"9006", "1", "1", ""}});
    addEntry(884, 1, true, true, QStringLiteral("草药"), QStringLiteral("验方"), QStringLiteral("x"), QString(),
             {{"9003", "1", "1", ""}});
    open();
    auto* panel = find<TYiZhuShuXie_ChangYongYiZhuXuanZe>("TYiZhuShuXie_ChangYongYiZhuXuanZe");
    QVERIFY(!panel->isVisible());
    pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QStringLiteral("套用我的常用医嘱条目"));
    QVERIFY(panel->isVisible());
    QVERIFY(m_window->rect().contains(panel->geometry()));
    auto* table = panel->findChild<QTableView*>(QStringLiteral("tableView_ChangYongYiZhuLieBiao"));
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r)
        shown << model->index(r, 1).data().toString() + QLatin1Char('|') + model->index(r, 2).data().toString()
                     + QLatin1Char('|') + model->index(r, 4).data().toString();
    // A NULL usage leaves the cell empty.
    QCOMPARE(shown, (QStringList{QStringLiteral("检查||"), QStringLiteral("诊疗|理疗|自己的'针灸[2克]-- (每日)")}));
    // Doses show without trailing zeros.
    for (const auto& [dose, text] : {std::pair{"0.5", "自己的'针灸[0.5克]-- (每日)"}, std::pair{"2", ""}}) {
        QSqlQuery u(dm()->LianJie());
        QVERIFY(u.exec(QStringLiteral("UPDATE G_GERENDINGZHI_A2_B2 SET YONGLIANG = %1 WHERE LIUSHUISN = 881")
                           .arg(QLatin1String(dose))));
        panel->ShuaXin();
        if (*text)
            QCOMPARE(table->model()->index(1, 4).data().toString(), QString::fromUtf8(text));
    }
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(table->isColumnHidden(3));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("常用医嘱内容"));

    // A double click adds the item; the panel stays.
    const QRect cell = table->visualRect(model->index(1, 4));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(workingRows(), QStringList{"9005|诊疗|2|30|30|0||每日|0"});
    QVERIFY(panel->isVisible());
    // The entry toggles it closed, its own button too.
    pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QStringLiteral("套用我的常用医嘱条目"));
    QVERIFY(!panel->isVisible());
    pickFromMenu("pushButton_KaiChuFang_TaoYongChuFang", QStringLiteral("套用我的常用医嘱条目"));
    panel->findChild<QPushButton*>(QStringLiteral("pushButton_Hide"))->click();
    QVERIFY(!panel->isVisible());
}

void TestYiZhuTaoYong::windowFitsWithSidePanels()
{
    addEntry(891, 1, false, true, QStringLiteral("草药"), QStringLiteral("补中益气汤"),
             QStringLiteral("水煎服,每日一剂,分两次温服"), QString(), {{"9004", "9", "1", "蜜炙"}});
    // A common order item of the operator's, which the side panel lists.
    addEntry(892, 1, false, false, QStringLiteral("诊疗"), QStringLiteral("针灸推拿理疗联合治疗"),
             QStringLiteral("每日一次,十次一疗程"), QStringLiteral("理疗"), {{"9005", "2", "1", ""}});
    TBingRenDangAn patient = m_patient;
    clinictest::FitOptions options;
    options.prepare = [](QWidget* w) {
        auto* window = qobject_cast<TYiZhuShuXie*>(w);
        if (!window)
            return false;
        window->findChild<QAction*>(QStringLiteral("action_TaoYongChangYongYiZhu"))->trigger();
        tstTaoYongXuanZhong = 891;
        window->findChild<QAction*>(QStringLiteral("action_TaoYongYanFang"))->trigger();
        return window->ChangYongYiZhuMianBan->isVisible() && window->YanFangXinXiMianBan->isVisible();
    };
    CLINIC_FIT_CHECK("TYiZhuShuXie_MianBan",
                     [patient] {
                         return new TYiZhuShuXie(Glo_DangQianHuiHua, patient, -1, false,
                                                 QStringLiteral("(非会员)"), nullptr);
                     },
                     options);
}

QTEST_MAIN(TestYiZhuTaoYong)
#include "tst_yizhutaoyong.moc"
