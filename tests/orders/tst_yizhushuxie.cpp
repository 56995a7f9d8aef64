#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/JianPanShuBiao.h"
#include "support/ServerModuleDatabase.h"

#include "Glo_FanYi.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TFireBirdDataModule.h"
#include "TMemTable.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao.h"
#include "YiZhuJiSuan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDropEvent>
#include <QFontMetrics>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

using namespace shelltest;

// The order window: the line record and its drag payload, the line widgets,
// adding items through the search panel, the line list's requests, pricing,
// the stock check and saving.
class TestYiZhuShuXie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void payloadIsCheckedBeforeUse_data();
    void payloadIsCheckedBeforeUse();
    void factory_data();
    void factory();
    void rowsKeepStoredValuesTheyCannotShow();

    void newOrderDrawsItsNumbers();
    void everyLineKindSavedAndReopenedIdentical();
    void editsRefreshTheSummary();
    void summaryKeepsFiguresWithTheirUnits();
    void searchBindsWhatIsTyped_data();
    void searchBindsWhatIsTyped();
    void duplicateSingleDrugIsRefused();
    void doseTakesWholeNumbersOnly_data();
    void doseTakesWholeNumbersOnly();
    void refusedKeysNeverJoinTheLineDose();
    void specialPriceIsKeptThroughPricingAndReopening();
    void pricing_data();
    void pricing();
    void pricingRefusals_data();
    void pricingRefusals();
    void dragReorderAndSplit();
    void deletedItemIsKeptAndFlagged();
    void failedSequenceDrawStopsTheSave_data();
    void failedSequenceDrawStopsTheSave();
    void chargedOrderIsNotOverwritten();
    void stockCheckSumsTheItem();
    void readOnlyWindow();
    void closingWithUnsavedLinesAsks_data();
    void closingWithUnsavedLinesAsks();
    void rebuildTakesRowsAgainAndFollowsTheTable();
    void addedLineIsScrolledIntoView();
    void windowFitsTheScreen();

private:
    TYiZhuShuXie* open(int order = -1, bool readOnly = false, const QString& member = QStringLiteral("(非会员)"));
    template <class T>
    T* find(const char* name) const
    {
        T* child = m_window->findChild<T*>(QLatin1String(name));
        if (!child)
            qFatal("no %s", name);
        return child;
    }
    // Chooses the category button, types the text and adds the first item
    // found with the given quantity; the message boxes shown.
    QStringList add(const char* button, const QString& text, int quantity);
    // Rows of the working table in line order, one text each.
    QStringList workingRows(const QString& columns) const;
    QList<TYiZhuShuXieTiao*> rows() const;
    TYiZhuShuXieTiao* line(int mingXi) const;
    // The list row by row ("S" separator, "H<kind>:<group>" header,
    // "<category>:<line>" item line), and the same worked out from the
    // working table alone.
    QStringList listShape() const;
    QStringList tableShape() const;
    // Puts a line straight into the working table (the list is rebuilt).
    void putLine(int mingXi, int mlsn, int fenLei, int group, int position, int dose, double k1, double k2,
                 bool teJia = false, bool ziBei = false, int pinDu = 1, int tianShu = 1);
    static void addCatalogueItem(int mlsn, const QString& category, const QString& name, const QString& jsm,
                                 double price, const QString& usage = QString());

    HuanJing* m_env = nullptr;
    TBingRenDangAn m_patient;
    TYiZhuShuXie* m_window = nullptr;
};

void TestYiZhuShuXie::initTestCase()
{
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
}

void TestYiZhuShuXie::addCatalogueItem(int mlsn, const QString& category, const QString& name, const QString& jsm,
                                       double price, const QString& usage)
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB, YPCFYF1, YPCFYF2, MRYL,"
        " ISLOCKED) VALUES (:MLSN, :LB, :MC, :JSM, '10g', '盒', 1, :SJ, 100, TRUE, '乙', :Y1, NULL, 2, FALSE)")));
    q.bindValue(QStringLiteral(":MLSN"), mlsn);
    q.bindValue(QStringLiteral(":LB"), category);
    q.bindValue(QStringLiteral(":MC"), name);
    q.bindValue(QStringLiteral(":JSM"), jsm);
    q.bindValue(QStringLiteral(":SJ"), price);
    q.bindValue(QStringLiteral(":Y1"), usage.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(usage));
    QVERIFY2(q.exec(), qPrintable(name));
}

void TestYiZhuShuXie::init()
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
    addCatalogueItem(9001, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("AMXL"), 12.5,
                     QStringLiteral("口服"));
    addCatalogueItem(9002, QStringLiteral("成药"), QStringLiteral("银翘片"), QStringLiteral("YQP"), 8.0);
    addCatalogueItem(9003, QStringLiteral("草药"), QStringLiteral("甘草"), QStringLiteral("GC"), 0.05);
    addCatalogueItem(9004, QStringLiteral("草药"), QStringLiteral("黄芪"), QStringLiteral("HQ"), 0.12);
    addCatalogueItem(9005, QStringLiteral("诊疗"), QStringLiteral("针灸"), QStringLiteral("ZJ"), 30.0);
    addCatalogueItem(9006, QStringLiteral("卫材"), QStringLiteral("输液器"), QStringLiteral("SYQ"), 2.5);
    addCatalogueItem(9007, QStringLiteral("检查"), QStringLiteral("心电图"), QStringLiteral("XDT"), 25.0);
}

void TestYiZhuShuXie::cleanup()
{
    delete m_window;
    m_window = nullptr;
    delete m_env;
    m_env = nullptr;
}

TYiZhuShuXie* TestYiZhuShuXie::open(int order, bool readOnly, const QString& member)
{
    delete m_window;
    m_window = new TYiZhuShuXie(Glo_DangQianHuiHua, m_patient, order, readOnly, member, nullptr);
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->show();
    return m_window;
}

QStringList TestYiZhuShuXie::add(const char* button, const QString& text, int quantity)
{
    XiaoXi messages;
    JianShi<QInputDialog> input([quantity](QInputDialog* d) {
        d->setIntValue(quantity);
        d->accept();
    });
    find<QRadioButton>(button)->setChecked(true);
    auto* box = find<QLineEdit>("lineEdit_JianSuo");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    return messages.texts;
}

QStringList TestYiZhuShuXie::workingRows(const QString& columns) const
{
    QStringList out;
    QSqlQuery q(m_window->GongZuoBiao()->ShuJuKu());
    q.exec(QStringLiteral("SELECT %1 FROM MEM_TB ORDER BY QT_FENLEIXIANSHISHUNXU, FENZUDADANHAO, ZUNEIPAIXUHAO")
               .arg(columns));
    const int columnCount = q.record().count();
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columnCount; ++i)
            values << q.value(i).toString();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

QList<TYiZhuShuXieTiao*> TestYiZhuShuXie::rows() const
{
    QList<TYiZhuShuXieTiao*> out;
    QLayout* layout = find<QScrollArea>("scrollArea_YiZhuQuYu")->widget()->layout();
    for (int i = 0; i < layout->count(); ++i)
        out << qobject_cast<TYiZhuShuXieTiao*>(layout->itemAt(i)->widget());
    return out;
}

TYiZhuShuXieTiao* TestYiZhuShuXie::line(int mingXi) const
{
    for (TYiZhuShuXieTiao* r : rows()) {
        if (r && r->HuoQuMingXiJiLuSN() == mingXi)
            return r;
    }
    return nullptr;
}

QStringList TestYiZhuShuXie::listShape() const
{
    QStringList out;
    for (TYiZhuShuXieTiao* r : rows()) {
        if (!r)
            out << QStringLiteral("?");
        else if (r->HuoQuHangLeiXing() == 2)
            out << QStringLiteral("S");
        else if (r->HuoQuYiZhuFenLei() == YiZhuFenLei::FeiXiangMu)
            out << QStringLiteral("H%1:%2").arg(r->HuoQuHangLeiXing()).arg(r->HuoQuShuJu().FENZUDADANHAO);
        else
            out << QStringLiteral("%1:%2").arg(int(r->HuoQuYiZhuFenLei())).arg(r->HuoQuMingXiJiLuSN());
    }
    return out;
}

QStringList TestYiZhuShuXie::tableShape() const
{
    const QHash<int, int> headerKinds{{3, 3}, {5, 4}, {7, 5}, {9, 6}, {11, 7}};
    QStringList out;
    QString group;
    for (const QString& row : workingRows(QStringLiteral("QT_FENLEIXIANSHISHUNXU, FENZUDADANHAO, MINGXIJILUSN"))) {
        const QStringList v = row.split(QLatin1Char('|'));
        if (v.at(1) != group) {
            group = v.at(1);
            out << QStringLiteral("S");
            if (headerKinds.contains(v.at(0).toInt()))
                out << QStringLiteral("H%1:%2").arg(headerKinds.value(v.at(0).toInt())).arg(group);
        }
        out << QStringLiteral("%1:%2").arg(v.at(0), v.at(2));
    }
    if (!out.isEmpty())
        out << QStringLiteral("S");
    return out;
}

void TestYiZhuShuXie::putLine(int mingXi, int mlsn, int fenLei, int group, int position, int dose, double k1,
                              double k2, bool teJia, bool ziBei, int pinDu, int tianShu)
{
    QSqlQuery* q = m_window->GongZuoBiao()->ChaXun;
    QVERIFY(q->prepare(QStringLiteral(
        "INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
        " FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, SHIFOUTEJIA,"
        " DANJIA_K1, DANJIA_K2, QT_FENLEIXIANSHISHUNXU) VALUES (:O, :N, :LB, :M, :MC, 'g', '盒', :F, :Y, :P, :T, :G,"
        " :Z, :ZB, 0, -1, 1, '甲', :TJ, :K1, :K2, :FL)")));
    q->bindValue(QStringLiteral(":O"), m_window->YiZhuJiLuSN);
    q->bindValue(QStringLiteral(":N"), mingXi);
    q->bindValue(QStringLiteral(":LB"),
                 clinictest::scalar(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = %1").arg(mlsn)).toString());
    q->bindValue(QStringLiteral(":M"), mlsn);
    q->bindValue(QStringLiteral(":MC"), QStringLiteral("品%1").arg(mingXi));
    q->bindValue(QStringLiteral(":F"), YiZhuFenLeiCi(fenLei));
    q->bindValue(QStringLiteral(":Y"), dose);
    q->bindValue(QStringLiteral(":P"), pinDu);
    q->bindValue(QStringLiteral(":T"), tianShu);
    q->bindValue(QStringLiteral(":G"), group);
    q->bindValue(QStringLiteral(":Z"), position);
    q->bindValue(QStringLiteral(":ZB"), ziBei);
    q->bindValue(QStringLiteral(":TJ"), teJia);
    q->bindValue(QStringLiteral(":K1"), k1);
    q->bindValue(QStringLiteral(":K2"), k2);
    q->bindValue(QStringLiteral(":FL"), fenLei);
    QVERIFY(q->exec());
    q->finish();
    m_window->ChongJianYiZhuTiao();
}

// ---- the record and the rows ----

void TestYiZhuShuXie::payloadIsCheckedBeforeUse_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("accepted");

    TYiZhuShuXieTiao_Data d;
    d.MINGXIJILUSN = 41;
    d.MLSN = 9001;
    d.MC = QStringLiteral("阿莫西林'; DROP TABLE MEM_TB; --");
    d.FENLEI = QStringLiteral("组药");
    d.QT_FENLEIXIANSHISHUNXU = 3;
    d.DANJIA_K1 = 12.5;
    d.QT_YONGFAXUANXIANG = {QStringLiteral("口服"), QStringLiteral("饭后")};
    const QByteArray good = YiZhuTiao_XuLieHua(d);
    QTest::newRow("whole record") << good << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("truncated") << good.left(good.size() - 3) << false;
    QTest::newRow("trailing byte") << good + QByteArray(1, '\0') << false;
    QTest::newRow("garbage") << QByteArray(200, '\x7f') << false;

    // The list count is the last 4 bytes before the entries: claim 4 billion.
    QByteArray huge = YiZhuTiao_XuLieHua([&] { auto e = d; e.QT_YONGFAXUANXIANG.clear(); return e; }());
    huge.chop(4);
    huge.append("\xff\xff\xff\xf0", 4);
    QTest::newRow("oversized list count") << huge << false;

    auto changed = [&](auto f) { auto e = d; f(e); return YiZhuTiao_XuLieHua(e); };
    QTest::newRow("header row number") << changed([](auto& e) { e.MINGXIJILUSN = -1; }) << false;
    QTest::newRow("category 99") << changed([](auto& e) { e.QT_FENLEIXIANSHISHUNXU = 99; }) << false;
    QTest::newRow("word and number disagree") << changed([](auto& e) { e.FENLEI = QStringLiteral("单药"); }) << false;
}

void TestYiZhuShuXie::payloadIsCheckedBeforeUse()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, accepted);
    TYiZhuShuXieTiao_Data read;
    read.MC = QStringLiteral("stale");
    QCOMPARE(YiZhuTiao_FanXuLieHua(payload, read), accepted);
    if (accepted) {
        QCOMPARE(read.MINGXIJILUSN, 41);
        QCOMPARE(read.MC, QStringLiteral("阿莫西林'; DROP TABLE MEM_TB; --"));
        QCOMPARE(read.DANJIA_K1, 12.5);
        QCOMPARE(read.QT_YONGFAXUANXIANG, (QVariantList{QStringLiteral("口服"), QStringLiteral("饭后")}));
        QCOMPARE(YiZhuTiao_XuLieHua(read), payload);
    } else {
        QCOMPARE(read.MC, QString());
        QCOMPARE(read.MINGXIJILUSN, -1);
    }
}

void TestYiZhuShuXie::factory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("reportedKind");
    QTest::addColumn<int>("reportedNumber");

    QTest::newRow("herb line ignores the kind") << 5 << 4 << "TYiZhuShuXieTiao_CaoYao" << 1 << 77;
    QTest::newRow("single drug") << 1 << 1 << "TYiZhuShuXieTiao_DanYao" << 1 << 77;
    QTest::newRow("laboratory line") << 11 << 9 << "TYiZhuShuXieTiao_JianYan" << 1 << 77;
    QTest::newRow("herbal header") << 99 << 4 << "TYiZhuShuXieTiao_CaoYaoBiaoTi" << 4 << -1;
    QTest::newRow("separator") << 99 << 2 << "TYiZhuShuXieTiao_FenGeTiao" << 2 << -1;
    QTest::newRow("examination header") << 99 << 6 << "TYiZhuShuXieTiao_JianChaBiaoTi" << 6 << -1;
    QTest::newRow("99 kind 1") << 99 << 1 << "" << 0 << 0;
    QTest::newRow("99 kind 8") << 99 << 8 << "" << 0 << 0;
    QTest::newRow("category 2") << 2 << 1 << "" << 0 << 0;
}

void TestYiZhuShuXie::factory()
{
    QFETCH(int, category);
    QFETCH(int, kind);
    QFETCH(QString, className);
    QWidget parent;
    TYiZhuShuXieTiao* row
        = TYiZhuShuXieTiao::ChuangJian(static_cast<YiZhuFenLei>(category), kind, 77, Glo_DangQianHuiHua, false, &parent);
    if (className.isEmpty()) {
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    QCOMPARE(QString::fromLatin1(row->metaObject()->className()), className);
    QTEST(row->HuoQuHangLeiXing(), "reportedKind");
    QTEST(row->HuoQuMingXiJiLuSN(), "reportedNumber");
    QCOMPARE(row->parentWidget(), &parent);
    // Separators and headers keep the base's highlight or none at all.
    if (kind == 2) {
        QCOMPARE(row->size(), QSize(900, 5));
        const TYiZhuShuXieTiao_Data d = row->HuoQuShuJu();
        QCOMPARE(d.FENZUDADANHAO, -1);
        QCOMPARE(d.QT_FENLEIXIANSHISHUNXU, 99);
    }
}

void TestYiZhuShuXie::rowsKeepStoredValuesTheyCannotShow()
{
    QWidget parent;
    TYiZhuShuXieTiao_Data d;
    d.MINGXIJILUSN = 5;
    d.MC = QStringLiteral("阿莫西林");
    d.FENLEI = QStringLiteral("组药");
    d.QT_FENLEIXIANSHISHUNXU = 3;
    d.YONGLIANG = 6000;
    d.PINDU = 30;
    d.TIANSHU = 0;
    d.FENZUDADANHAO = 12;
    auto* item = TYiZhuShuXieTiao::ChuangJian(YiZhuFenLei::ZuYao, 1, 5, Glo_DangQianHuiHua, false, &parent);
    auto* header = TYiZhuShuXieTiao::ChuangJian(YiZhuFenLei::FeiXiangMu, 3, -1, Glo_DangQianHuiHua, false, &parent);
    item->SheZhiShuJu(d);
    header->SheZhiShuJu(d);
    // Shown as stored, so a re-save writes back what is stored, not a bound.
    QCOMPARE(item->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->value(), 6000);
    QCOMPARE(item->HuoQuShuJu().YONGLIANG, 6000);
    QCOMPARE(header->HuoQuShuJu().PINDU, 30);
    QCOMPARE(header->HuoQuShuJu().TIANSHU, 0);
    QCOMPARE(header->HuoQuShuJu().FENZUDADANHAO, 12);
    // Within range, the boxes keep their bounds.
    auto* yl = item->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"));
    d.YONGLIANG = 3;
    item->SheZhiShuJu(d);
    QCOMPARE(yl->maximum(), 5000);
    QCOMPARE(yl->minimum(), 1);
    // The header ignores highlighting; an item line shows it on its borders.
    header->SheZhiGaoLiang(true);
    QVERIFY(!header->GaoLiang());
    item->SheZhiGaoLiang(true);
    QCOMPARE(item->findChild<QFrame*>(QStringLiteral("line_ShuXieXian"))->styleSheet(),
             TYiZhuShuXieTiao::GaoLiangYangShi);
}

// ---- the window ----

void TestYiZhuShuXie::newOrderDrawsItsNumbers()
{
    const qint64 before
        = clinictest::scalar(QStringLiteral("SELECT GEN_ID(SEQ_KB02, 0) FROM RDB$DATABASE")).toLongLong();
    open();
    QVERIFY(m_window->YiZhuJiLuSN > 0);
    // Drawn in the order single drugs, herbs, treatments, grouped drugs,
    // examinations, laboratory tests.
    const QList<int> drawn{m_window->FenZuHao_DanYao, m_window->FenZuHao_CaoYao, m_window->FenZuHao_ZhenLiao,
                           m_window->FenZuHao_ZuYao, m_window->FenZuHao_JianCha, m_window->FenZuHao_JianYan};
    for (int i = 0; i < drawn.size(); ++i)
        QCOMPARE(drawn.at(i), int(before) + 1 + i);
    QCOMPARE(find<QLabel>("label_YiZhu_JieGuo")->text(), QStringLiteral("内容:"));
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("开医嘱--李四(男,")));
    QVERIFY(!find<QComboBox>("comboBox_ZuYao_ZhenLiao")->isVisible());
    // Nothing is written by opening.
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")).toInt(), 0);
}

void TestYiZhuShuXie::everyLineKindSavedAndReopenedIdentical()
{
    open();
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 2).isEmpty());
    // A grouped patent medicine, then a second group by the group choice.
    find<QRadioButton>("radioButton_FenLei_ZuYao")->setChecked(true);
    QVERIFY(find<QComboBox>("comboBox_ZuYao_ZhenLiao")->isVisible());
    QVERIFY(add("radioButton_FenLei_ZuYao", QStringLiteral("YQP"), 3).isEmpty());
    QVERIFY(add("radioButton_FenLei_CaoYao", QStringLiteral("GC"), 10).isEmpty());
    QVERIFY(add("radioButton_FenLei_CaoYao", QStringLiteral("HQ"), 15).isEmpty());
    QVERIFY(add("radioButton_FenLei_ZhenLiao", QStringLiteral("ZJ"), 1).isEmpty());
    // A material chosen under treatments is filed as a treatment.
    QVERIFY(add("radioButton_FenLei_ZhenLiao", QStringLiteral("SYQ"), 2).isEmpty());
    QVERIFY(add("radioButton_FenLei_JianCha", QStringLiteral("XDT"), 1).isEmpty());
    QCOMPARE(workingRows(QStringLiteral("FENLEI, MLSN, YONGLIANG, DANJIA_K2, YONGFA")),
             (QStringList{"单药|9001|2|12.5|口服", "组药|9002|3|8|", "草药|9003|10|0.05|", "草药|9004|15|0.12|",
                          "诊疗|9005|1|30|", "诊疗|9006|2|2.5|", "检查|9007|1|25|"}));

    // The group values live in the headers: doses and usage of the herbs,
    // frequency and days of the drug group; one herb is self-supplied.
    for (TYiZhuShuXieTiao* r : rows()) {
        if (!r || r->HuoQuHangLeiXing() == 2)
            continue;
        if (r->HuoQuHangLeiXing() == 4) {
            r->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_TianShu"))->setValue(7);
            r->findChild<QComboBox*>(QStringLiteral("comboBox_YongFa"))->setCurrentText(QStringLiteral("水煎服 "));
        } else if (r->HuoQuHangLeiXing() == 3) {
            r->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_PinDu"))->setValue(3);
            r->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_TianShu"))->setValue(2);
        }
    }
    const int ziBei = workingRows(QStringLiteral("MINGXIJILUSN")).at(3).toInt();
    line(ziBei)->findChild<QCheckBox*>(QStringLiteral("checkBox_ShiFouZiBei"))->setChecked(true);
    find<QLineEdit>("lineEdit_LinChuangZhenDuan")->setText(QStringLiteral("感冒"));
    find<QTextEdit>("textEdit_YongYaoYiZhu")->setPlainText(QStringLiteral("多饮水"));
    find<QComboBox>("comboBox_YongYaoLeiXing")->setCurrentIndex(1);

    QSignalSpy saved(Glo_XinHaoWeiTuo::ShiLi(), &Glo_XinHaoWeiTuo::XinHao_YiZhu_CunPan);
    const int order = m_window->YiZhuJiLuSN;
    QVERIFY(m_window->CunPan(false));
    // 25 + 8*3*3*2 + 0.05*10*7 + 30 + 2.5*2 + 25; the self-supplied herb not counted.
    QTRY_VERIFY(find<QLabel>("label_YiZhu_JieGuo")->text().remove(QChar(0x2060)).endsWith(QStringLiteral("合计7项,共232.50元(不计自备)")));
    const QString lineColumns = QStringLiteral(
        "MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO,"
        " ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, DANJIA_K1,"
        " DANJIA_K2, SHIFOUTEJIA");
    const QString stored = QStringLiteral("SELECT %1 FROM G_YIZHU_A2 WHERE YIZHUJILUSN = %2 ORDER BY MINGXIJILUSN")
                               .arg(lineColumns)
                               .arg(order);
    const QStringList firstSave = clinictest::rowsOf(stored);
    QCOMPARE(firstSave.size(), 7);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT FENLEI, YONGLIANG, PINDU, TIANSHU, YONGFA FROM G_YIZHU_A2 WHERE"
                                               " YIZHUJILUSN = %1 AND FENLEI = '组药'")
                                    .arg(order)),
             QStringList{"组药|3|3|2|"});
    // The granule numbering ran in the save: only the chargeable herb.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MLSN, PEIYAO_KELI_XUHAO FROM G_YIZHU_A2 WHERE YIZHUJILUSN = %1"
                                               " AND FENLEI = '草药' ORDER BY MLSN")
                                    .arg(order)),
             (QStringList{"9003|1", "9004|NULL"}));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT BINGRENSN, YIZHUZHESN, KESHISN, LINCHUANGZHENDUAN, YONGYAOYIZHU,"
                                               " YONGYAOLEIXING, SHIFOUDAIBAN, PEIYAO_KELI_YONGFA, PEIYAO_KELI_FUSHU,"
                                               " PEIYAO_KELI_DAISHU, PEIYAO_KELI_DANJIJIAGE,"
                                               " PEIYAO_KELI_XIANGMUSHULIANG FROM G_YIZHU_A1 WHERE YIZHUJILUSN = %1")
                                    .arg(order)),
             QStringList{"700|1|1|感冒|多饮水|急诊处方|false|水煎服|7|1|0.5|1"});
    QCOMPARE(saved.count(), 0); // CunPan itself announces nothing; the buttons do

    const QStringList before = workingRows(QStringLiteral("*"));
    open(order);
    QCOMPARE(workingRows(QStringLiteral("*")), before);
    QCOMPARE(find<QLineEdit>("lineEdit_LinChuangZhenDuan")->text(), QStringLiteral("感冒"));
    QCOMPARE(find<QComboBox>("comboBox_YongYaoLeiXing")->currentText(), QStringLiteral("急诊处方"));
    // Single-drug and herbal groups carry on; a new grouped drug starts a new group.
    QCOMPARE(m_window->FenZuHao_DanYao, workingRows(QStringLiteral("FENZUDADANHAO")).at(0).toInt());
    QVERIFY(m_window->FenZuHao_ZuYao > workingRows(QStringLiteral("FENZUDADANHAO")).at(1).toInt());

    // Saved again through the button: the same lines, one head, announced.
    find<QPushButton>("pushButton_KaiChuFang_CunPan")->click();
    QCOMPARE(clinictest::rowsOf(stored), firstSave);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")).toInt(), 1);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0), (QVariantList{700, order}));
}

void TestYiZhuShuXie::summaryKeepsFiguresWithTheirUnits()
{
    // The summary wraps in its box at a large font: a line ends only after a
    // space or a punctuation mark or before a bracket, never inside "小计",
    // "1234.56元" or "2项", in either script.
    QList<YiZhuHeJiHang> lines;
    for (const int fenLei : {1, 3, 5, 7, 9, 11})
        lines << YiZhuHeJiHang{fenLei, 999, 1, 1, 99999.999, false};
    lines << YiZhuHeJiHang{1, 1, 1, 1, 12.0, false};
    const QString between = QStringLiteral(",;:)\n");
    QFont font = QApplication::font();
    font.setPointSize(16);
    for (const bool traditional : {false, true}) {
        // No translation installed: the Simplified source texts.
        const QList<QTranslator*> installed = traditional ? Glo_ZhuangZaiFanYi(false) : QList<QTranslator*>();
        auto removed = qScopeGuard([&installed] {
            for (QTranslator* t : installed) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
            RivaZedIre::ChuShiHua();
        });
        RivaZedIre::ChuShiHua();
        const QString text = YiZhuHuiZongWenBen(lines);
        const QString shown = QString(text).remove(QChar(0x2060));
        QVERIFY(shown.contains(traditional ? QStringLiteral("小計") : QStringLiteral("小计")));
        // The joiners take no room and draw nothing.
        QCOMPARE(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(font).horizontalAdvance(shown));
        for (int width = 40; width <= 1200; width += 3) {
            QTextLayout layout(text, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap); // as QLabel::setWordWrap lays it out
            layout.setTextOption(option);
            layout.beginLayout();
            QList<int> starts;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                starts << line.textStart();
            }
            layout.endLayout();
            for (const int at : starts) {
                if (at == 0)
                    continue;
                int before = at - 1;
                while (before > 0 && text.at(before) == QChar(0x2060))
                    --before;
                const QChar a = text.at(before);
                const QChar b = text.at(at) == QChar(0x2060) && at + 1 < text.size() ? text.at(at + 1) : text.at(at);
                QVERIFY2(a.isSpace() || between.contains(a) || b == QLatin1Char('('),
                         qPrintable(QStringLiteral("%1 px: a line ends at \"%2\" before \"%3\"")
                                        .arg(width)
                                        .arg(QString(text.mid(qMax(0, before - 6), before - qMax(0, before - 6) + 1))
                                                 .remove(QChar(0x2060)))
                                        .arg(QString(text.mid(at, 8)).remove(QChar(0x2060)))));
            }
        }
    }
}

void TestYiZhuShuXie::editsRefreshTheSummary()
{
    open();
    putLine(11, 9002, 3, 50, 1, 2, 1.5, 1.5, false, false, 3, 2);
    putLine(12, 9002, 3, 50, 2, 1, 1.0, 1.0, false, false, 3, 2);
    m_window->HuiXieYiZhuTiao();
    auto* label = find<QLabel>("label_YiZhu_JieGuo");
    label->setText(m_window->HuiXieYiZhuTiao());
    QVERIFY(label->text().remove(QChar(0x2060)).contains(QStringLiteral("组药2项,小计24.00元")));
    // Typing in a row refreshes the amounts without a rebuild.
    line(12)->findChild<QCheckBox*>(QStringLiteral("checkBox_ShiFouZiBei"))->setChecked(true);
    QTRY_VERIFY(label->text().remove(QChar(0x2060)).contains(QStringLiteral("组药2项,小计18.00元")));
    rows().at(1)->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_TianShu"))->setValue(4);
    QTRY_VERIFY(label->text().remove(QChar(0x2060)).contains(QStringLiteral("组药2项,小计36.00元")));
    line(11)->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->setValue(1);
    QTRY_VERIFY(label->text().remove(QChar(0x2060)).contains(QStringLiteral("组药2项,小计18.00元")));
    QCOMPARE(workingRows(QStringLiteral("YONGLIANG, TIANSHU, SHIFOUZIBEI")), (QStringList{"1|4|0", "1|4|1"}));
}

void TestYiZhuShuXie::searchBindsWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("found");

    QTest::newRow("quote") << QStringLiteral("O'N") << QList<int>{9101};
    QTest::newRow("percent") << QStringLiteral("75%") << QList<int>{9102};
    QTest::newRow("underscore") << QStringLiteral("_护") << QList<int>{9101};
    QTest::newRow("SQL words") << QStringLiteral("DROP TABLE") << QList<int>{9103};
    QTest::newRow("statement") << QStringLiteral("') OR 1=1 --") << QList<int>{};
    QTest::newRow("long text") << QString(20, QLatin1Char('x')) << QList<int>{};
    QTest::newRow("spaces only") << QStringLiteral("   ")
                                 << QList<int>{9001, 9002, 9003, 9004, 9005, 9006, 9101, 9102, 9103};
}

void TestYiZhuShuXie::searchBindsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, found);
    addCatalogueItem(9101, QStringLiteral("服务"), QStringLiteral("O'Neil_护理"), QStringLiteral("ONHL"), 5);
    addCatalogueItem(9102, QStringLiteral("卫材"), QStringLiteral("75%酒精"), QStringLiteral("JJ"), 3);
    addCatalogueItem(9103, QStringLiteral("其他"), QStringLiteral("DROP TABLE 药"), QStringLiteral("DTY"), 1);
    const QStringList catalogue = clinictest::rowsOf(QStringLiteral("SELECT * FROM G_3MMX ORDER BY MLSN"));
    open();
    find<QRadioButton>("radioButton_FenLei_ZhenLiao")->setChecked(true);
    auto* box = find<QLineEdit>("lineEdit_JianSuo");
    box->setFocus();
    // Typed as an input method commits it: the first keystroke searches.
    QInputMethodEvent event;
    event.setCommitString(typed);
    QCoreApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), typed);
    T3MLZhiNengJianSuoMianBan* panel = m_window->JianSuoMianBan();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    auto* model = qobject_cast<QSqlQueryModel*>(panel->PinMuLieBiao()->model());
    QVERIFY(model);
    while (model->canFetchMore())
        model->fetchMore();
    QList<int> shown;
    const int column = model->record().indexOf(QStringLiteral("MLSN"));
    for (int i = 0; i < model->rowCount(); ++i)
        shown << model->data(model->index(i, column)).toInt();
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, found);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT * FROM G_3MMX ORDER BY MLSN")), catalogue);
    // Clearing the box hides the panel.
    box->clear();
    QVERIFY(!panel->isVisible());
}

void TestYiZhuShuXie::duplicateSingleDrugIsRefused()
{
    open();
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 2).isEmpty());
    const QStringList second = add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 4);
    QCOMPARE(second, QStringList{RivaZedIre::T126_YiZhuZhongYiJingYou.arg(QStringLiteral("阿莫西林胶囊"))});
    QCOMPARE(workingRows(QStringLiteral("FENLEI, YONGLIANG")), QStringList{"单药|2"});
    // As a grouped drug the same item may come twice; zero is refused.
    QVERIFY(add("radioButton_FenLei_ZuYao", QStringLiteral("AMXL"), 1).isEmpty());
    QCOMPARE(add("radioButton_FenLei_ZuYao", QStringLiteral("AMXL"), 0),
             QStringList{RivaZedIre::T131_ShuRuShuLiangCuoWu.arg(QStringLiteral("阿莫西林胶囊"))});
    QCOMPARE(workingRows(QStringLiteral("FENLEI, YONGLIANG")), (QStringList{"单药|2", "组药|1"}));
}

void TestYiZhuShuXie::doseTakesWholeNumbersOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line"); // the working table's FENLEI|YONGLIANG; empty: none
    // Half a tablet typed at the dose prompt is neither 5 nor 25 tablets:
    // the point is refused in words, the digits after it with it.
    QTest::newRow("0.5") << "0.5" << "";
    QTest::newRow("2.5") << "2.5" << "组药|2";
}

void TestYiZhuShuXie::doseTakesWholeNumbersOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, line);
    open();
    QStringList bubbles;
    JianShi<QInputDialog> input([&](QInputDialog* d) {
        auto* box = d->findChild<QSpinBox*>();
        box->selectAll();
        bubbles = daZiQiPao(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    });
    XiaoXi messages;
    find<QRadioButton>("radioButton_FenLei_ZuYao")->setChecked(true);
    auto* search = find<QLineEdit>("lineEdit_JianSuo");
    search->setText(QStringLiteral("AMXL"));
    QTest::keyClick(search, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(input.count(), 1);
    QCOMPARE(workingRows(QStringLiteral("FENLEI, YONGLIANG")), line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(messages.texts, line.isEmpty() ? QStringList{RivaZedIre::T131_ShuRuShuLiangCuoWu.arg(QStringLiteral("阿莫西林胶囊"))}
                                            : QStringList());
    QCOMPARE(bubbles, QStringList{RivaZedIre::ShuRu_ZhiNengShuRuZhengShu});
}

void TestYiZhuShuXie::refusedKeysNeverJoinTheLineDose()
{
    open();
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 1).isEmpty());
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    TYiZhuShuXieTiao* item = nullptr;
    for (TYiZhuShuXieTiao* r : rows()) {
        if (r && r->HuoQuYiZhuFenLei() == YiZhuFenLei::DanYao)
            item = r;
    }
    QVERIFY(item);
    auto* dose = item->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"));
    auto* usage = item->findChild<QComboBox*>(QStringLiteral("comboBox_YongFa"));
    QVERIFY(dose && usage);
    usage->clearEditText();
    // Dose, usage, the field with the focus and the bubble left open.
    auto seen = [item] {
        const QWidget* focus = QApplication::focusWidget();
        const TYiZhuShuXieTiao_Data data = item->HuoQuShuJu();
        return QStringLiteral("%1|%2|%3|%4").arg(data.YONGLIANG).arg(data.YONGFA, focus ? focus->objectName() : QString(),
                                                                      kanQiPao());
    };

    // The point is refused in words, and the keys typed after it go on into
    // the dose: a letter the field refuses too changes nothing, so the digit
    // after it is still refused and "100.B1" stays 100, never 1001.
    clinictest::shuBiaoDianJi(dose);
    QTRY_VERIFY(dose->hasFocus());
    dose->selectAll();
    clinictest::jianPanShuRu(dose, {QStringLiteral("100"), QStringLiteral("."), QStringLiteral("B1")});
    QCOMPARE(seen(), QStringLiteral("100||spinBox_3ML_YL|") + RivaZedIre::ShuRu_ZhiNengShuRuZhengShu);
    // The bubble takes no key: an edit reaches the dose and typing starts anew.
    clinictest::jianPanShuRu(dose, {QStringLiteral("BS"), QStringLiteral("5")});
    QCOMPARE(seen(), QStringLiteral("105||spinBox_3ML_YL|") + RivaZedIre::ShuRu_ZhiNengShuRuZhengShu);
    // The click meant for the usage reaches it and closes the bubble; what
    // is typed there stays there.
    clinictest::shuBiaoDianJi(usage->lineEdit());
    clinictest::jianPanShuRu(usage, {QStringLiteral("B1")});
    QCOMPARE(seen(), QStringLiteral("105|B1|comboBox_YongFa|"));
}

void TestYiZhuShuXie::specialPriceIsKeptThroughPricingAndReopening()
{
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_3MMX_A4B1 (MINGXIJILUSN, MLSN, KAISHISHIJIAN, JIEZHISHIJIAN, DENGJIRENSN, DENGJISHIJIAN, YUANJIA,"
        " TEJIA) VALUES (1, 9002, '2000-01-01 00:00:00', '2099-12-31 23:59:59', 1, '2000-01-01 00:00:00', 8, 6.6)")));
    open(-1, false, QStringLiteral("1"));
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("YQP"), 2).isEmpty());
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 1).isEmpty());
    QCOMPARE(workingRows(QStringLiteral("MLSN, DANJIA_K1, DANJIA_K2, SHIFOUTEJIA")),
             (QStringList{"9002|8|6.6|1", "9001|12.5|12.5|0"}));
    {
        JianShi<QInputDialog> input([](QInputDialog* d) {
            d->setDoubleValue(50);
            d->accept();
        });
        find<QAction>("action_HeJia_AnBiLiTiaoJia")->trigger();
        QCoreApplication::processEvents();
    }
    QCOMPARE(workingRows(QStringLiteral("MLSN, DANJIA_K2")), (QStringList{"9002|6.6", "9001|6.25"}));
    const int order = m_window->YiZhuJiLuSN;
    QVERIFY(m_window->CunPan(false));
    open(order, false, QStringLiteral("1"));
    QCOMPARE(workingRows(QStringLiteral("MLSN, DANJIA_K1, DANJIA_K2, SHIFOUTEJIA")),
             (QStringList{"9002|8|6.6|1", "9001|12.5|6.25|0"}));
    // Restoring list prices still leaves the special price alone.
    find<QAction>("action_HeJia_HuiFuYuanJia")->trigger();
    QCOMPARE(workingRows(QStringLiteral("MLSN, DANJIA_K2")), (QStringList{"9002|6.6", "9001|12.5"}));
}

void TestYiZhuShuXie::pricing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("input");
    QTest::addColumn<QStringList>("prices"); // DANJIA_K2 of lines 1 to 4 in thousandths
    QTest::addColumn<qint64>("totalCents");

    // Lines: 1 list 3.333 x30, 2 list 10.000 x4, 3 special 30.000 (list 35) x1,
    // 4 self-supplied list 4.000 x2. Member ratio 80.
    QTest::newRow("percentage 90") << "action_HeJia_AnBiLiTiaoJia" << 90.0
                                   << QStringList{"3000", "9000", "30000", "3600"} << qint64(15600);
    QTest::newRow("percentage 0.01") << "action_HeJia_AnBiLiTiaoJia" << 0.01
                                     << QStringList{"0", "1", "30000", "0"} << qint64(3000);
    QTest::newRow("percentage 500") << "action_HeJia_AnBiLiTiaoJia" << 500.0
                                    << QStringList{"16665", "50000", "30000", "20000"} << qint64(72995);
    QTest::newRow("member 80") << "action_HeJia_ShiYongHuiYuanJia" << 0.0
                               << QStringList{"2666", "8000", "30000", "3200"} << qint64(14198);
    // The ratio alone would give 110.01 and 77.76.
    QTest::newRow("target 110") << "action_HeJia_ShurRuZongJia" << 110.0
                                << QStringList{"1905", "5712", "30000", "2286"} << qint64(11000);
    QTest::newRow("target 77.77") << "action_HeJia_ShurRuZongJia" << 77.77
                                  << QStringList{"1137", "3415", "30000", "1365"} << qint64(7777);
    QTest::newRow("target equal to the special prices") << "action_HeJia_ShurRuZongJia" << 30.0
                                                        << QStringList{"0", "0", "30000", "0"} << qint64(3000);
    QTest::newRow("target of the list total restores") << "action_HeJia_ShurRuZongJia" << 169.99
                                                       << QStringList{"3333", "10000", "30000", "4000"}
                                                       << qint64(16999);
}

void TestYiZhuShuXie::pricing()
{
    QFETCH(QString, action);
    QFETCH(double, input);
    QFETCH(QStringList, prices);
    QFETCH(qint64, totalCents);
    QVERIFY(clinictest::addMember(700, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB_A3C1 SET SHOUFEIBILI = 80 WHERE HUIYUANLEIXINGHAO = '1'")));
    open(-1, false, QStringLiteral("1"));
    putLine(1, 9001, 1, 60, 1, 30, 3.333, 3.333);
    putLine(2, 9002, 1, 60, 2, 4, 10.0, 10.0);
    putLine(3, 9005, 1, 60, 3, 1, 35.0, 30.0, true);
    putLine(4, 9006, 1, 60, 4, 2, 4.0, 4.0, false, true);
    QVERIFY(m_window->findChild<QAction*>(QStringLiteral("action_HeJia_ShiYongHuiYuanJia"))
                ->text()
                .endsWith(QStringLiteral(" --80 %")));
    XiaoXi messages;
    JianShi<QInputDialog> answer([input](QInputDialog* d) {
        d->setDoubleValue(input);
        d->accept();
    });
    find<QAction>(qPrintable(action))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(messages.texts, QStringList());
    QStringList milli;
    for (const QString& k2 : workingRows(QStringLiteral("DANJIA_K2")))
        milli << QString::number(qRound64(k2.toDouble() * 1000));
    QCOMPARE(milli, prices);
    // The total as a charge counts it: thousandths times quantities, in cents.
    qint64 sum = 0;
    for (const QString& r : workingRows(QStringLiteral("DANJIA_K2, YONGLIANG * PINDU * TIANSHU, SHIFOUZIBEI"))) {
        const QStringList v = r.split(QLatin1Char('|'));
        if (v.at(2) == QStringLiteral("0"))
            sum += qRound64(v.at(0).toDouble() * 1000) * v.at(1).toLongLong();
    }
    QCOMPARE((sum + 5) / 10, totalCents);
}

void TestYiZhuShuXie::pricingRefusals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("input");
    QTest::addColumn<bool>("onlySpecial");
    QTest::addColumn<QList<int>>("rights"); // granted while permission control is on; empty: control off
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("special"); // the special-price line's price

    const QList<int> off;
    QTest::newRow("percentage 0.009") << "action_HeJia_AnBiLiTiaoJia" << 0.009 << false << off
                                      << RivaZedIre::T076_ShuRuShouFeiBiLi << 30.0;
    QTest::newRow("percentage 500.5") << "action_HeJia_AnBiLiTiaoJia" << 500.5 << false << off
                                      << RivaZedIre::T076_ShuRuShouFeiBiLi << 30.0;
    // The special prices' total as money, never in the six-digit form.
    QTest::newRow("target below special") << "action_HeJia_ShurRuZongJia" << 29.99 << false << off
                                          << RivaZedIre::T137_ShuRuCuoWuYinBen.arg(QStringLiteral("30.00")) << 30.0;
    QTest::newRow("target below a large special") << "action_HeJia_ShurRuZongJia" << 1234567.88 << false << off
                                                  << RivaZedIre::T137_ShuRuCuoWuYinBen.arg(QStringLiteral("1234567.89"))
                                                  << 1234567.891;
    QTest::newRow("target negative") << "action_HeJia_ShurRuZongJia" << -1.0 << false << off
                                     << RivaZedIre::T136_ShuRuCuoWuYouHui << 30.0;
    QTest::newRow("only special prices") << "action_HeJia_ShurRuZongJia" << 10.0 << true << off
                                         << RivaZedIre::T135_BenZhangYiZhuDanXiang << 30.0;
    QTest::newRow("percentage without 10910") << "action_HeJia_AnBiLiTiaoJia" << 90.0 << false << QList<int>{10911}
                                              << QStringLiteral("10910") << 30.0;
    QTest::newRow("member price without 10911") << "action_HeJia_ShiYongHuiYuanJia" << 0.0 << false
                                                << QList<int>{10910} << QStringLiteral("10911") << 30.0;
}

void TestYiZhuShuXie::pricingRefusals()
{
    QFETCH(QString, action);
    QFETCH(double, input);
    QFETCH(bool, onlySpecial);
    QFETCH(QList<int>, rights);
    QFETCH(QString, message);
    QFETCH(double, special);
    if (!rights.isEmpty()) {
        Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
        for (int code : {10910, 10911})
            Glo_DangQianHuiHua->TianJiaQuanXian({code, QStringLiteral("权%1").arg(code), rights.contains(code)});
    }
    QVERIFY(clinictest::addMember(700, QDateTime(QDate(2024, 1, 1), QTime(0, 0))));
    open(-1, false, QStringLiteral("1"));
    if (!onlySpecial)
        putLine(1, 9001, 1, 60, 1, 10, 6.0, 6.0);
    putLine(3, 9005, 1, 60, 3, 1, 35.0, special, true);
    const QStringList before = workingRows(QStringLiteral("*"));
    XiaoXi messages;
    JianShi<QInputDialog> answer([input](QInputDialog* d) {
        d->setDoubleValue(input);
        d->accept();
    });
    find<QAction>(qPrintable(action))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(messages.texts.size(), 1);
    if (!rights.isEmpty())
        QVERIFY2(clinictest::nth(messages.texts, 0).contains(QStringLiteral("权") + message), qPrintable(clinictest::nth(messages.texts, 0)));
    else
        QCOMPARE(clinictest::nth(messages.texts, 0), message);
    QCOMPARE(workingRows(QStringLiteral("*")), before);
}

void TestYiZhuShuXie::dragReorderAndSplit()
{
    open();
    putLine(1, 9001, 1, 10, 1, 1, 1, 1);
    putLine(2, 9002, 1, 10, 2, 1, 1, 1);
    putLine(3, 9001, 3, 20, 3, 1, 1, 1, false, false, 2, 5);
    putLine(4, 9002, 3, 20, 4, 1, 1, 1, false, false, 2, 5);
    putLine(5, 9001, 3, 30, 5, 1, 1, 1, false, false, 3, 7);
    // separator, two single drugs, separator, header, two lines, separator, header, line, separator
    QCOMPARE(rows().size(), 11);

    auto drop = [this](int from, int onto, const QByteArray& payload = QByteArray()) {
        auto* target = line(onto)->findChild<QLabel*>(QStringLiteral("label_3ML_MC"));
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("TYiZhuShuXieTiao_Data"),
                      payload.isNull() ? YiZhuTiao_XuLieHua(line(from)->HuoQuShuJu()) : payload);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent event(QPointF(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        delete mime;
        return accepted;
    };
    const QString columns = QStringLiteral("MINGXIJILUSN, FENZUDADANHAO, ZUNEIPAIXUHAO, PINDU, TIANSHU");
    QVERIFY(drop(1, 2));
    QCOMPARE(workingRows(columns).mid(0, 2), (QStringList{"2|10|1|1|1", "1|10|2|1|1"}));
    // A single drug onto a grouped drug, and a line onto itself, are refused.
    const QStringList settled = workingRows(columns);
    QVERIFY(!drop(1, 3));
    QVERIFY(!drop(3, 3));
    QCOMPARE(workingRows(columns), settled);
    // A payload that is no sound line record is refused before use.
    QByteArray forged = YiZhuTiao_XuLieHua(line(3)->HuoQuShuJu());
    forged.append('x');
    QVERIFY(!drop(3, 5, forged));
    QVERIFY(!drop(3, 5, QByteArray(64, '\xff')));
    QCOMPARE(workingRows(columns), settled);
    // A grouped drug of group 20 onto group 30 joins it with its values.
    QVERIFY(drop(3, 5));
    QCOMPARE(workingRows(columns).mid(2),
             (QStringList{"4|20|4|2|5", "5|30|3|3|7", "3|30|5|3|7"}));

    // Splitting line 4 puts it in a group of its own after the others.
    auto* chai = line(4)->findChild<QLabel*>(QStringLiteral("label_3ML_Chai"));
    QTest::mouseClick(chai, Qt::RightButton);
    QCoreApplication::processEvents();
    const QStringList split = workingRows(QStringLiteral("MINGXIJILUSN, FENZUDADANHAO"));
    QCOMPARE(split.last().section(QLatin1Char('|'), 0, 0), QStringLiteral("4"));
    QCOMPARE(m_window->FenZuHao_ZuYao, split.last().section(QLatin1Char('|'), 1).toInt());
    QVERIFY(m_window->FenZuHao_ZuYao > 30);

    // Deleting through the group header removes the group's lines.
    XiaoXi yes(QMessageBox::Yes);
    TYiZhuShuXieTiao* header = nullptr;
    for (TYiZhuShuXieTiao* r : rows()) {
        if (r && r->HuoQuHangLeiXing() == 3 && r->HuoQuShuJu().FENZUDADANHAO == 30)
            header = r;
    }
    QVERIFY(header);
    QTest::mouseClick(header->findChild<QLabel*>(QStringLiteral("label_3ML_ShanChu")), Qt::LeftButton);
    QTRY_COMPARE(workingRows(QStringLiteral("MINGXIJILUSN")), (QStringList{"2", "1", "4"}));
}

void TestYiZhuShuXie::deletedItemIsKeptAndFlagged()
{
    QVERIFY(clinictest::addOrder(801, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")},
                                            {2, 9002, QStringLiteral("1"), 1, 1, QStringLiteral("8"),
                                             QStringLiteral("8")}}));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YBLB = NULL, ZHENGDANLEIXINGSN = NULL WHERE"
                                            " MINGXIJILUSN = 1")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_3MMX WHERE MLSN = 9002")));
    open(801);
    QVERIFY(!m_window->ZhiDu);
    QCOMPARE(workingRows(QStringLiteral("MLSN, LB_3MDLB, QT_PINMUYISHANCHU, YBLB")),
             (QStringList{"9001|西药|0|", "9002||1|甲"}));
    auto* name = line(2)->findChild<QLabel*>(QStringLiteral("label_3ML_MC"));
    QVERIFY(name->toolTip().contains(QStringLiteral("已从三大目录中删除")));
    QVERIFY(m_window->CunPan(false));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, MLSN, MC, DANJIA_K2 FROM G_YIZHU_A2 WHERE"
                                               " YIZHUJILUSN = 801 ORDER BY 1")),
             (QStringList{"1|9001|阿莫西林胶囊|12.5", "2|9002|银翘片|8"}));

    // A line the window cannot show at all keeps the whole order from being
    // saved over from this window.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET FENLEI = '其他' WHERE MINGXIJILUSN = 1")));
    XiaoXi messages;
    open(801);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(m_window->ZhiDu);
    QVERIFY(!find<QWidget>("pushButton_KaiChuFang_CunPan")->isEnabled());
    QVERIFY(!m_window->CunPan(false));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2 WHERE YIZHUJILUSN = 801")).toInt(), 2);
}

void TestYiZhuShuXie::failedSequenceDrawStopsTheSave_data()
{
    QTest::addColumn<bool>("serverDown");
    QTest::newRow("no order sequence") << false;
    // On a clinic's server away as the window opened, back while the line
    // was added, and away again at the save.
    QTest::newRow("server down") << true;
}

void TestYiZhuShuXie::failedSequenceDrawStopsTheSave()
{
    QFETCH(bool, serverDown);
    std::unique_ptr<clinictest::ServerModuleDatabase> server;
    if (serverDown) {
        server = std::make_unique<clinictest::ServerModuleDatabase>();
        QVERIFY2(server->isConnected(), qPrintable(server->connectError()));
        QVERIFY(clinictest::addPatient(700, QStringLiteral("李四")));
        addCatalogueItem(9001, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("AMXL"), 12.5);
    } else {
        // Without the order sequence the number cannot be drawn.
        QVERIFY(clinictest::exec(QStringLiteral("DROP SEQUENCE SEQ_G_MZYZ_SN")));
    }
    // Another read of the program meets the server gone (the main window's
    // question declined).
    const auto serverGoes = [&server] {
        QVERIFY(server->server().stop(true));
        QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("INTEGER")).isValid());
        QVERIFY(dm()->LianJieYiDuanKai());
    };
    if (serverDown)
        serverGoes();
    // The order's number could not be drawn as the window opened.
    open();
    QVERIFY(m_window->YiZhuJiLuSN < 1);
    if (serverDown)
        QVERIFY(server->server().start() && dm()->ChongXinLianJie());
    putLine(1, 9001, 1, 10, 1, 1, 1, 1);
    if (serverDown)
        serverGoes();
    const QString why = serverDown ? TFireBirdDataModule::LianJieDuanKaiWenBen()
                                   : QStringLiteral("没有取得医嘱单号,本次医嘱没有保存,请检查数据库连接后重试。");
    {
        XiaoXi messages;
        find<QPushButton>("pushButton_KaiChuFang_CunPan")->click();
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts, QStringList{RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + why});
    }
    QVERIFY(m_window->isVisible());
    if (serverDown) {
        // Back, the same click connects again and saves.
        QVERIFY(server->server().start());
        XiaoXi messages;
        find<QPushButton>("pushButton_KaiChuFang_CunPan")->click();
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join(QLatin1Char('\n'))));
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2")).toInt(), 1);
        delete m_window;
        m_window = nullptr;
        return;
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2")).toInt(), 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A1")).toInt(), 0);
}

void TestYiZhuShuXie::chargedOrderIsNotOverwritten()
{
    QVERIFY(clinictest::addOrder(802, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")}}));
    open(802);
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = TRUE, SHOUFEIDANJUHAO = 5 WHERE"
                                            " YIZHUJILUSN = 802")));
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_YIZHU_A2"),
                                                     QStringLiteral("G_DAIBAN_A1")});
    XiaoXi messages;
    find<QPushButton>("pushButton_KaiChuFang_TuiSongDaiBan")->click();
    QCoreApplication::processEvents();
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(clinictest::nth(messages.texts, 0).startsWith(RivaZedIre::T047_CaoZuoShiBai));
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_YIZHU_A2"),
                                   QStringLiteral("G_DAIBAN_A1")}),
             before);

    // Uncharged again: pushed once, a second push adds no second to-do.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A1 SET SHOUFEIBIAOZHI = FALSE, SHOUFEIDANJUHAO = -1"
                                            " WHERE YIZHUJILUSN = 802")));
    QVERIFY(m_window->CunPan(true));
    QVERIFY(m_window->CunPan(true));
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LEIXING, GUANLIANDANJUHAO, FASONGZHESN, JIESHOUZHESN, ZHAIYAO"
                                               " FROM G_DAIBAN_A1")),
             QStringList{"门诊医嘱|802|1|1|姓名:李四  性别:男  医嘱书写"});
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1 WHERE YIZHUJILUSN = 802")).toBool(),
             true);
}

void TestYiZhuShuXie::stockCheckSumsTheItem()
{
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 0")));
    QVERIFY(clinictest::addBatch(1, 1, 9001, 10));
    open();
    putLine(1, 9001, 1, 10, 1, 6, 1, 1);
    putLine(2, 9001, 3, 20, 2, 3, 1, 1, false, false, 1, 2);
    putLine(3, 9005, 7, 30, 3, 5, 1, 1);
    {
        XiaoXi messages;
        find<QPushButton>("pushButton_KaiChuFang_ChaKuCunYuLiang")->click();
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(clinictest::nth(messages.texts, 0).contains(QRegularExpression(QStringLiteral("\\[西药\\]  品[12]\\(g\\)  12  <盒>"))),
                 qPrintable(clinictest::nth(messages.texts, 0)));
        QVERIFY2(clinictest::nth(messages.texts, 0).contains(QStringLiteral("  12  ")), qPrintable(clinictest::nth(messages.texts, 0)));
        QVERIFY2(clinictest::nth(messages.texts, 0).contains(QStringLiteral("库存少 2 < 盒 >")), qPrintable(clinictest::nth(messages.texts, 0)));
        QVERIFY(!clinictest::nth(messages.texts, 0).contains(QStringLiteral("针灸")));
    }
    // Self-supplied lines only: no box at all.
    open();
    putLine(1, 9001, 1, 10, 1, 6, 1, 1, false, true);
    XiaoXi none;
    find<QPushButton>("pushButton_KaiChuFang_ChaKuCunYuLiang")->click();
    QCoreApplication::processEvents();
    QCOMPARE(none.texts, QStringList());
}

void TestYiZhuShuXie::readOnlyWindow()
{
    QVERIFY(clinictest::addOrder(803, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")}}));
    open(803, true);
    for (const char* name : {"lineEdit_JianSuo", "pushButton_KaiChuFang_CunPan", "pushButton_KaiChuFang_HeJia",
                             "pushButton_KaiChuFang_TuiSongDaiBan", "frame_FenLei"})
        QVERIFY2(!find<QWidget>(name)->isEnabled(), name);
    QVERIFY(find<QWidget>("pushButton_KaiChuFang_ChaKuCunYuLiang")->isEnabled());
    QVERIFY(!line(1)->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->isEnabled());
    QVERIFY(!m_window->CunPan(false));
    // The print-and-charge panel stays at hand; filling the order does not.
    QVERIFY(find<QWidget>("pushButton_KaiChuFang_ShouFeiJiDaYin")->isEnabled());
    QVERIFY(!find<QWidget>("pushButton_KaiChuFang_TaoYongChuFang")->isEnabled());
}

void TestYiZhuShuXie::closingWithUnsavedLinesAsks_data()
{
    guanBiHang();
}

void TestYiZhuShuXie::closingWithUnsavedLinesAsks()
{
    QFETCH(bool, titleBar);
    QFETCH(int, answer);
    auto closeWindow = [this, titleBar] {
        if (titleBar)
            m_window->close();
        else
            find<QPushButton>("pushButton_KaiChuFang_QuXiao")->click();
    };
    // Nothing typed yet: closes without a question.
    open();
    {
        XiaoXi none;
        closeWindow();
        QVERIFY(none.texts.isEmpty());
        QVERIFY(!m_window->isVisible());
    }

    open();
    QVERIFY(add("radioButton_FenLei_DanYao", QStringLiteral("AMXL"), 2).isEmpty());
    QVERIFY(add("radioButton_FenLei_ZhenLiao", QStringLiteral("ZJ"), 1).isEmpty());
    QVERIFY(add("radioButton_FenLei_JianCha", QStringLiteral("XDT"), 1).isEmpty());
    const QStringList lines = workingRows(QStringLiteral("MLSN"));
    QCOMPARE(lines.size(), 3);
    {
        XiaoXi asked{QMessageBox::StandardButton(answer)};
        closeWindow();
        QCOMPARE(asked.texts.value(0), baoCunXunWen(m_window->windowTitle()));
    }
    const int saved = clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2")).toInt();
    if (answer == QMessageBox::Cancel) {
        QVERIFY(m_window->isVisible());
        QCOMPARE(workingRows(QStringLiteral("MLSN")), lines);
        QCOMPARE(saved, 0);
        return;
    }
    QVERIFY(!m_window->isVisible());
    QCOMPARE(saved, answer == QMessageBox::Save ? 3 : 0);
    if (answer == QMessageBox::Save) {
        // Reopened as saved: closing asks nothing.
        const int order = m_window->YiZhuJiLuSN;
        open(order);
        XiaoXi none;
        closeWindow();
        QVERIFY(none.texts.isEmpty());
        QVERIFY(!m_window->isVisible());
    }
}

void TestYiZhuShuXie::rebuildTakesRowsAgainAndFollowsTheTable()
{
    // Group numbers far from what the sequence hands out in a test.
    const int groupA = 1900000020;
    const int groupB = 1900000005;
    open();
    putLine(1, 9001, 1, 10, 1, 2, 12.5, 12.5);
    putLine(2, 9002, 3, groupA, 2, 1, 8, 8, false, false, 2, 3);
    putLine(3, 9001, 3, groupA, 3, 1, 12.5, 12.5, false, false, 2, 3);
    QCOMPARE(listShape(), tableShape());
    QCOMPARE(listShape(),
             (QStringList{"S", "1:1", "S", QStringLiteral("H3:%1").arg(groupA), "3:2", "3:3", "S"}));
    const QPointer<TYiZhuShuXieTiao> single = line(1);
    const QPointer<TYiZhuShuXieTiao> grouped = line(3);
    const QPointer<TYiZhuShuXieTiao> header = rows().at(3);
    m_window->GaoLiangYiZhuTiao(1);
    QVERIFY(single->GaoLiang());

    // An edit not yet written back outlives adding a line: the rows of lines
    // still there are the same widgets, with what was typed in them.
    auto* dose = grouped->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"));
    dose->setValue(4);
    QVERIFY(add("radioButton_FenLei_ZuYao", QStringLiteral("YQP"), 5).isEmpty());
    QCOMPARE(listShape(), tableShape());
    QVERIFY(single && grouped && header);
    QCOMPARE(line(3), grouped.data());
    QCOMPARE(dose->value(), 4);
    const QStringList doses = workingRows(QStringLiteral("MINGXIJILUSN, YONGLIANG"));
    QVERIFY(doses.contains(QStringLiteral("3|4")));
    QVERIFY(doses.contains(QStringLiteral("1|2")));
    // Only the new line is lit.
    QSqlQuery newest(m_window->GongZuoBiao()->ShuJuKu());
    QVERIFY(newest.exec(QStringLiteral("SELECT MAX(MINGXIJILUSN) FROM MEM_TB")) && newest.next());
    QVERIFY(!single->GaoLiang());
    QVERIFY(line(newest.value(0).toInt())->GaoLiang());

    // The list shows the table, also in rows taken again: what the table now
    // holds replaces an edit that was not written back, and a group's header
    // takes the group's new values.
    single->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->setValue(9);
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("UPDATE MEM_TB SET YONGLIANG = 7, DANJIA_K2 = 10 WHERE"
                                                    " MINGXIJILUSN = 1"));
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("UPDATE MEM_TB SET TIANSHU = 5 WHERE FENZUDADANHAO = %1").arg(groupA));
    m_window->ChongJianYiZhuTiao();
    QCOMPARE(line(1), single.data());
    QCOMPARE(single->HuoQuShuJu().YONGLIANG, 7);
    QCOMPARE(single->HuoQuShuJu().DANJIA_K2, 10.0);
    // Unit prices with their three decimals, never in the six-digit form.
    QCOMPARE(single->findChild<QLabel*>(QStringLiteral("label_3ML_DJ_SJ"))->toolTip(),
             RivaZedIre::T142_DanJiaZhiXingJia.arg(QStringLiteral("品1"), QStringLiteral("12.500"),
                                                   QStringLiteral("10.000")));
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = 12345.678 WHERE MINGXIJILUSN = 1"));
    m_window->ChongJianYiZhuTiao();
    QVERIFY2(single->findChild<QLabel*>(QStringLiteral("label_3ML_DJ_SJ"))->toolTip().endsWith(
                 QStringLiteral("执行价12345.678")),
             qPrintable(single->findChild<QLabel*>(QStringLiteral("label_3ML_DJ_SJ"))->toolTip()));
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = 10 WHERE MINGXIJILUSN = 1"));
    m_window->ChongJianYiZhuTiao();
    QCOMPARE(header->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_TianShu"))->value(), 5);
    QCoreApplication::processEvents();
    QVERIFY(workingRows(QStringLiteral("MINGXIJILUSN, YONGLIANG, DANJIA_K2")).contains(QStringLiteral("1|7|10")));

    // Lines that change group move with their rows; a group that goes takes
    // its header with it.
    m_window->GongZuoBiao()->ZhiXing(
        QStringLiteral("UPDATE MEM_TB SET FENZUDADANHAO = %1 WHERE MINGXIJILUSN = 3").arg(groupB));
    m_window->ChongJianYiZhuTiao();
    QCOMPARE(listShape(), tableShape());
    QCOMPARE(line(3), grouped.data());
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN = 2"));
    m_window->ChongJianYiZhuTiao();
    QCOMPARE(listShape(), tableShape());
    QVERIFY(!header);
    // Rows made for an editable window are not taken for a read-only one.
    m_window->ZhiDu = true;
    m_window->ChongJianYiZhuTiao();
    QVERIFY(!single && !grouped);
    QCOMPARE(listShape(), tableShape());
    QVERIFY(!line(1)->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->isEnabled());
    m_window->GongZuoBiao()->ZhiXing(QStringLiteral("DELETE FROM MEM_TB"));
    m_window->ChongJianYiZhuTiao();
    QCOMPARE(rows(), QList<TYiZhuShuXieTiao*>());
}

void TestYiZhuShuXie::addedLineIsScrolledIntoView()
{
    open();
    for (int i = 1; i <= 20; ++i)
        putLine(i, 9001, 1, 10, i, 1, 12.5, 12.5);
    auto* area = find<QScrollArea>("scrollArea_YiZhuQuYu");
    area->verticalScrollBar()->setValue(0);
    // A grouped drug comes after the twenty single drugs, below the view.
    QVERIFY(add("radioButton_FenLei_ZuYao", QStringLiteral("YQP"), 1).isEmpty());
    QSqlQuery newest(m_window->GongZuoBiao()->ShuJuKu());
    QVERIFY(newest.exec(QStringLiteral("SELECT MAX(MINGXIJILUSN) FROM MEM_TB")) && newest.next());
    TYiZhuShuXieTiao* added = line(newest.value(0).toInt());
    QVERIFY(added);
    QVERIFY(area->verticalScrollBar()->value() > 0);
    const QRect shown(added->mapTo(area->viewport(), QPoint(0, 0)), added->size());
    QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1,%2 in %3")
                                                                      .arg(shown.top())
                                                                      .arg(shown.bottom())
                                                                      .arg(area->viewport()->height())));
}

void TestYiZhuShuXie::windowFitsTheScreen()
{
    QVERIFY(clinictest::addOrder(804, 700, {{1, 9001, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"),
                                             QStringLiteral("12.5")}}));
    // A usage as doctors write it: the line shows it whole, first character too.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YONGFA = '口服，一日三次，每次两粒，饭后服用' "
                                            "WHERE YIZHUJILUSN = 804")));
    TBingRenDangAn patient = m_patient;
    // With each group kind chosen (the kinds that group show the grouping
    // box beside the search box), the search box keeps room for its hint.
    clinictest::FitOptions kinds;
    for (const char* kind : {"ZuYao", "CaoYao", "ZhenLiao", "JianCha", "JianYan", "DanYao"}) {
        kinds.states.append({QString::fromLatin1(kind), [kind](QWidget* window) {
                                 auto* button = window->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_%1")
                                                                                     .arg(QLatin1String(kind)));
                                 button->setChecked(true);
                                 return button->isChecked();
                             }});
    }
    CLINIC_FIT_CHECK("TYiZhuShuXie", [patient] {
        return new TYiZhuShuXie(Glo_DangQianHuiHua, patient, 804, false, QStringLiteral("(非会员)"), nullptr);
    }, kinds);
    // The catalogue panel open under the search box lies inside the window,
    // listing the treatment found; the code typed shows whole beside the
    // grouping box.
    QVERIFY(clinictest::addItem(9201, QStringLiteral("诊疗"), QStringLiteral("针灸治疗(普通针刺,每穴位)"),
                                QStringLiteral("次"), 99999.999, 88888.888));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET JSM = 'ZJZL' WHERE MLSN = 9201")));
    clinictest::FitOptions searched;
    searched.prepare = [](QWidget* window) {
        window->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_ZhenLiao"))->setChecked(true);
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"))->setText(QStringLiteral("ZJZL"));
        return static_cast<TYiZhuShuXie*>(window)->JianSuoMianBan()->isVisible();
    };
    CLINIC_FIT_CHECK("TYiZhuShuXie_JianSuo", [patient] {
        return new TYiZhuShuXie(Glo_DangQianHuiHua, patient, 804, false, QStringLiteral("(非会员)"), nullptr);
    }, searched);
}

QTEST_MAIN(TestYiZhuShuXie)
#include "tst_yizhushuxie.moc"
