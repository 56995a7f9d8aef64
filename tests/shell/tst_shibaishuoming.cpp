#include "ShellTest.h"
#include "support/Fixtures.h"
#include "support/WarningLog.h"

#include "T3MLGuanLi.h"
#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBingRenDangAn.h"
#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TChangDiWenShiDuJainCe.h"
#include "TFireBirdDataModule.h"
#include "TGeRenQianFeiGuanLi.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TGongHuoShangGuanLi.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "THuaJiaShouFei.h"
#include "TKuCunChaXun.h"
#include "TKuCunDiLiangTiXing.h"
#include "TKuCunPanDianChaXun.h"
#include "TKuCunYouXiaoQiDaoQiTiXing.h"
#include "TMenZhenDengJiRiZhiChaXun.h"
#include "TMenZhenJiuZhen.h"
#include "TPinMuJinHuoJiHua.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TRuKuPiCiJiLu.h"
#include "TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TTeJiaPinMuGuanHu.h"
#include "TTiaoMaSaoMiao.h"
#include "TWanNengChaXun.h"
#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "TWuPinChuKu.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuHuiZong.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"
#include "TXiaoDuMieJunDengJi.h"
#include "TYaoPinYangHuDengJiChaXun.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuXuanZe.h"
#include "trukumingxixuanzedlg.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace shelltest;

namespace {

// Drives a window into its failing write; the window stays open until the
// case ends.
using ShiBaiCaoZuo = std::function<QWidget*()>;

template <class T>
T* sbZi(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

void sbDaZi(QWidget* window, const char* edit, const QString& text)
{
    auto* e = sbZi<QLineEdit>(window, edit);
    e->setText(text);
    emit e->textEdited(text);
}

// The item with stock that the cases drive, then the case's own statements.
bool sbZhunBei(const QStringList& setup)
{
    if (!clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8)
        || !clinictest::addBatch(9001, 9101, 801, 10, QDate(2030, 1, 1), 8.25))
        return false;
    for (const QString& sql : setup) {
        if (!clinictest::exec(sql)) {
            qWarning("setup failed: %s", qPrintable(sql));
            return false;
        }
    }
    return true;
}

// Patient 1001 and his order 7001 of two boxes of the item.
const QStringList sbYiZhu{
    QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', 'ZS', FALSE)"),
    QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN, "
                   "SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, SHIFOUDAIBAN, ICDBIANMA) VALUES (7001, 1001, 1, CURRENT_TIMESTAMP, "
                   "'上呼吸道感染', FALSE, -1, FALSE, 'J06.9')"),
    QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, "
                   "TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, YPSFJY, YBLB, DANJIA_K1, DANJIA_K2) SELECT "
                   "7001, 1, MLSN, MC, GG, DW, '单药', 2, 1, 1, 1, 1, FALSE, FALSE, '甲', 12.5, 12.5 FROM G_3MMX "
                   "WHERE MLSN = 801")};

// A slip charged today: 80.00 for four boxes of the item at 20.00.
const QStringList sbShouFeiDan{
    QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, XJ_A1K1, "
                   "XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, XJ_A2K3_INIT, YISHENGSN, KESHISN, FUKUAN_A1, FUKUAN_A2, "
                   "YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI) VALUES (9201, 1, CURRENT_TIMESTAMP, 1001, '张三', '男', 0, 0, 80, "
                   "80, 80, 0, 80, 1, 1, '无第三方支付', '现金', '仅收费不出库', '机动收费')"),
    QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, YPSFJY) "
                   "VALUES (9201, 1, 801, '阿莫西林胶囊', 'g', '盒', 4, 20, 20, FALSE)")};

// How the read under test fails: the column it needs renamed by the case's
// setup, or (sbDuanKaiMoShi) the connection ended right before it.
bool sbDuanKaiMoShi = false;
bool sbYiDuanKai = false;

// Ends the data module's attachment from a connection of the test's own, as
// a server restart would: its next statement finds the connection gone.
bool sbQieDuan()
{
    const QVariant attachment = clinictest::scalar(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    const QString name = QStringLiteral("sbQieDuan");
    bool ok = attachment.isValid();
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(dm()->LianJie(), name);
        ok = ok && other.open();
        QSqlQuery kill(other);
        ok = ok && kill.exec(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1")
                                 .arg(attachment.toLongLong()));
        if (!ok)
            qWarning("the attachment was not ended: %s", qPrintable(kill.lastError().text()));
        kill.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Called by every drive right before the read under test: in the
// connection's run, the connection ends here.
void sbDuan()
{
    if (sbDuanKaiMoShi && !sbYiDuanKai)
        sbYiDuanKai = sbQieDuan();
}

// The column a read needs, renamed.
QString sbGaiMing(const char* table, const char* column)
{
    return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %2_ALT").arg(QLatin1String(table), QLatin1String(column));
}

// The case's statements (a column renamed), run while the window is open
// once the list it reads at opening is in; in the connection's run the
// drive ends the connection itself, right before the read.
bool sbKaiHou(QWidget* window, const char* view, const QStringList& changes)
{
    auto* list = sbZi<QTableView>(window, view);
    if (!QTest::qWaitFor([list] { return list->model() != nullptr; }, 5000))
        return false;
    if (sbDuanKaiMoShi)
        return true;
    for (const QString& sql : changes) {
        if (!clinictest::exec(sql))
            return false;
    }
    return true;
}

// The new order window of patient 1001.
TYiZhuShuXie* sbXinYiZhu()
{
    auto* w = new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), -1, false, QString(), nullptr);
    w->show();
    return w;
}

// The visit window on patient 1001, once his panels are loaded.
TMenZhenJiuZhen* sbJiuZhen()
{
    auto* w = new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr);
    w->show();
    QTest::qWaitFor([w] { return w->DangQianBingRen().AAC001.toInt() == 1001; }, 5000);
    return w;
}

// The same, its panels read once more after the connection ended.
QWidget* sbJiuZhenMianBan()
{
    TMenZhenJiuZhen* w = sbJiuZhen();
    if (sbDuanKaiMoShi) {
        sbDuan();
        w->XianShiDangQianBingRen();
    }
    return w;
}

// Opens the window.
template <class W>
W* sbXianShi()
{
    auto* w = new W(Glo_DangQianHuiHua, nullptr);
    w->show();
    return w;
}

template <class W>
ShiBaiCaoZuo sbDaKai()
{
    return [] {
        sbDuan();
        return static_cast<QWidget*>(sbXianShi<W>());
    };
}

// Opens the window and presses its button.
template <class W>
ShiBaiCaoZuo sbDianJi(const char* button)
{
    return [button] {
        W* w = sbXianShi<W>();
        sbDuan();
        sbZi<QPushButton>(w, button)->click();
        return w;
    };
}

// Types into a search box whose first edit only builds the window's list.
void sbJianSuo(QWidget* window, const QString& text)
{
    auto* search = sbZi<QLineEdit>(window, "lineEdit_JianSuo");
    search->setFocus();
    emit search->textEdited(text);
    sbDaZi(window, "lineEdit_JianSuo", text);
}

// Registers a special price of the item the search finds.
void sbTeJiaDengJi(QWidget* window)
{
    auto* search = sbZi<QLineEdit>(window, "lineEdit_JianSuo");
    search->setFocus();
    search->setText(QStringLiteral("x"));
    search->setText(QStringLiteral("阿莫"));
    QTest::keyClick(search, Qt::Key_Return);
    sbDuan();
    sbZi<QPushButton>(window, "pushButton_TeJiaDengJi")->click();
}


} // namespace

Q_DECLARE_METATYPE(ShiBaiCaoZuo)

// A write the database refuses for a reason of its own (here a check the
// test adds to the table) reaches the operator as a sentence in the
// interface language: no statement, no statement label, no table name, in
// the message nor in its details.
class TestShiBaiShuoMing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void internalFailureSaysWhyInWords_data();
    void internalFailureSaysWhyInWords();
    void readFailureSaysWhyInWords_data();
    void readFailureSaysWhyInWords();
    void lostConnectionSaysWhyInWords_data();
    void lostConnectionSaysWhyInWords();

private:
    // The reads of readFailureSaysWhyInWords' table, each failing as the
    // column is renamed or (lost) as the connection ends right before it.
    static void duQuBiao();
    void duQuShiBai(bool lost);

    std::unique_ptr<HuanJing> m_env;
    QPointer<QWidget> m_window;
};

void TestShiBaiShuoMing::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestShiBaiShuoMing::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
}

void TestShiBaiShuoMing::cleanup()
{
    sbDuanKaiMoShi = false;
    if (m_window) {
        if (auto* base = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(m_window.data()))
            base->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi({});
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi({});
    qiPaoWenBen();
    m_env.reset();
}

void TestShiBaiShuoMing::internalFailureSaysWhyInWords_data()
{
    QTest::addColumn<QStringList>("setup"); // the rows, then the check that refuses the write
    QTest::addColumn<ShiBaiCaoZuo>("drive");
    QTest::addColumn<QString>("said");       // the window's own words before the reason
    QTest::addColumn<QString>("table");      // left as it was
    QTest::addColumn<bool>("details");       // the box keeps a details section: the engine's error code

    QTest::newRow("visit window: archive saved")
        << QStringList{QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', "
                                      "'ZS', FALSE)"),
                       QStringLiteral("ALTER TABLE G_JCXXB ADD CONSTRAINT CK_TEST_REFUSED CHECK (LXDH IS DISTINCT FROM "
                                      "'13900000000')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr);
               w->show();
               if (!QTest::qWaitFor([w] { return w->DangQianBingRen().AAC001.toInt() == 1001; }, 5000))
                   return w;
               sbDaZi(w, "lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
               sbZi<QPushButton>(w, "pushButton_BingRenCunPan")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "G_JCXXB" << true;
    QTest::newRow("registration desk: new person")
        << QStringList{QStringLiteral("ALTER TABLE G_JCXXB ADD CONSTRAINT CK_TEST_REFUSED CHECK (AAC003 <> '王小丽')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua);
               w->show();
               sbDaZi(w, "lineEdit_PD_XingMing", QStringLiteral("王小丽"));
               sbDaZi(w, "lineEdit_PD_ChuShengRiQi", QStringLiteral("20060317"));
               sbZi<QPushButton>(w, "pushButton_CunPan")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "G_JCXXB" << true;
    QTest::newRow("goods-out: document saved")
        << QStringList{QStringLiteral("ALTER TABLE G_KC_C1 ADD CONSTRAINT CK_TEST_REFUSED CHECK (XM IS DISTINCT FROM "
                                      "'城东诊所')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TWuPinChuKu(Glo_DangQianHuiHua, nullptr);
               w->show();
               auto* search = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               search->setFocus();
               // The first edit only builds the batch list.
               emit search->textEdited(QStringLiteral("阿莫"));
               sbDaZi(w, "lineEdit_JianSuo", QStringLiteral("阿莫"));
               QTest::keyClick(search, Qt::Key_Return);
               sbZi<QSpinBox>(w, "spinBox_ChuKuLiang")->setValue(2);
               sbZi<QPushButton>(w, "pushButton_NaRuDengJi")->click();
               sbZi<QLineEdit>(w, "lineEdit_KeHuMingCheng")->setText(QStringLiteral("城东诊所"));
               sbZi<QPushButton>(w, "pushButton_CunPan")->click();
               return w;
           })
        << TFireBirdDataModule::ShuJuKuWeiWanChengWenBen() << "G_KC_C1" << false;
}

void TestShiBaiShuoMing::internalFailureSaysWhyInWords()
{
    QFETCH(QStringList, setup);
    QFETCH(ShiBaiCaoZuo, drive);
    QFETCH(QString, said);
    QFETCH(QString, table);
    QFETCH(bool, details);
    QVERIFY(sbZhunBei(setup));
    const QStringList before = clinictest::tablesOf({table}) + clinictest::stockRows();

    // Every box with its details; questions answered Yes.
    QStringList texts;
    QStringList detailed;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        detailed << box->detailedText();
        QAbstractButton* b = box->button(QMessageBox::Yes);
        if (!b)
            b = box->button(QMessageBox::Ok);
        if (b)
            b->click();
    });
    m_window = drive();
    QVERIFY(!texts.isEmpty());
    const QString last = clinictest::nth(texts, -1);
    QVERIFY2(last.startsWith(said), qPrintable(last));
    QVERIFY2(last.endsWith(TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()), qPrintable(last));
    const QString code = TFireBirdDataModule::ShangCiCuoWu().YinQingCuoWu().nativeErrorCode();
    QVERIFY2(details ? !code.isEmpty() && clinictest::nth(detailed, -1).contains(code) : clinictest::nth(detailed, -1).isEmpty(),
             qPrintable(clinictest::nth(detailed, -1)));
    const QString all = (texts + detailed).join(QLatin1Char('\n'));
    for (const char* word : {"G_", "ERROR", "INSERT", "UPDATE", "DELETE", "SQL", "CK_TEST", "CHECK", "constraint"})
        QVERIFY2(!all.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(all));
    // Nothing was written.
    QCOMPARE(clinictest::tablesOf({table}) + clinictest::stockRows(), before);
}

void TestShiBaiShuoMing::readFailureSaysWhyInWords_data()
{
    duQuBiao();
}

void TestShiBaiShuoMing::lostConnectionSaysWhyInWords_data()
{
    duQuBiao();
}

void TestShiBaiShuoMing::duQuBiao()
{
    QTest::addColumn<QStringList>("setup"); // rows, then the column the read needs renamed
    QTest::addColumn<ShiBaiCaoZuo>("drive");
    QTest::addColumn<QString>("said");      // the window's own words before the reason; none: no box
    QTest::addColumn<QString>("statement"); // part of the failed statement, which the log keeps
    QTest::addColumn<QStringList>("shown"); // "label=text" the label shows instead of a figure; "widget!" disabled;
                                            // "view#0" lists no row; "+..." holds where the rest can be read

    const QString chaXunShiBai = QStringLiteral("查询失败,数据库没有返回结果。");
    const QStringList none;
    const auto with = [](QStringList rows, const QString& change) { return rows << change; };

    // The special price read while an item is added (a read that throws).
    QTest::newRow("order window: item added")
        << QStringList{QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', "
                                      "'ZS', FALSE)"),
                       sbGaiMing("G_3MMX_A4B1", "TEJIA")}
        << ShiBaiCaoZuo([] {
               auto* w = new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), -1, false, QString(), nullptr);
               w->show();
               JianShi<QInputDialog> quantity([](QInputDialog* d) {
                   d->setIntValue(2);
                   d->accept();
               });
               sbZi<QRadioButton>(w, "radioButton_FenLei_DanYao")->setChecked(true);
               auto* search = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               search->setText(QStringLiteral("阿莫"));
               sbDuan();
               QTest::keyClick(search, Qt::Key_Return);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT TEJIA FROM G_3MMX_A4B1" << none;
    // An order whose lines cannot be read opens for reading only: a save
    // would store it without them.
    QTest::newRow("order window: order opened")
        << with(sbYiZhu, sbGaiMing("G_YIZHU_A2", "CAOYAOPAOZHI")) << ShiBaiCaoZuo([] {
               sbDuan();
               auto* w = new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), 7001, false, QString(), nullptr);
               w->show();
               return w;
           })
        << QStringLiteral("读取本医嘱失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。") << "A.CAOYAOPAOZHI"
        << QStringList{QStringLiteral("pushButton_KaiChuFang_CunPan!")};
    QTest::newRow("order window: common order taken")
        << QStringList{QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, MINGCHENG, "
                                      "SHIFOUZHONGYAO, YIZHUFENLEI) VALUES (861, 1, FALSE, '阿莫西林', FALSE, '单药')"),
                       QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG, DW, "
                                      "YONGLIANG, ZUNEIPAIXUHAO) SELECT 861, 86101, MLSN, MC, GG, DW, 2, 1 FROM G_3MMX "
                                      "WHERE MLSN = 801"),
                       sbGaiMing("G_3MMX_A4B1", "TEJIA")}
        << ShiBaiCaoZuo([] {
               auto* w = new TYiZhuShuXie(Glo_DangQianHuiHua, clinictest::patientRecord(1001), -1, false, QString(), nullptr);
               w->show();
               sbDuan();
               // What the common-order panel does with a pick.
               w->Cao_KuaiXuanChangYongYiZhu(861);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT TEJIA FROM G_3MMX_A4B1" << none;
    // An earlier order that cannot be read leaves the lines as they were.
    QTest::newRow("order window: earlier order adopted")
        << with(sbYiZhu, sbGaiMing("G_YIZHU_A2", "CAOYAOPAOZHI")) << ShiBaiCaoZuo([] {
               TYiZhuXuanZe::SheZhiYiZhuXuanZeQi([](TDengLuHuiHua*, const int&, QVariant* holder, const bool&,
                                                    QWidget*) {
                   holder[0] = 7001;
                   return 1;
               });
               TYiZhuShuXie* w = sbXinYiZhu();
               sbDuan();
               sbZi<QAction>(w, "action_TaoYongChuFang_YuanJiaTaoYong")->trigger();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "A.CAOYAOPAOZHI" << none;
    QTest::newRow("order window: common order lines")
        << QStringList{QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, MINGCHENG, "
                                      "SHIFOUZHONGYAO, YIZHUFENLEI) VALUES (861, 1, FALSE, '阿莫西林', FALSE, '单药')"),
                       sbGaiMing("G_GERENDINGZHI_A2_B2", "CAOYAOPAOZHI")}
        << ShiBaiCaoZuo([] {
               TYiZhuShuXie* w = sbXinYiZhu();
               sbDuan();
               w->Cao_KuaiXuanChangYongYiZhu(861);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "A.CAOYAOPAOZHI, B.LIUSHUISN" << none;
    // The order window's pick lists stay empty without a word.
    QTest::newRow("order window: recipe menu")
        << QStringList{sbGaiMing("G_GERENDINGZHI_A2_B1", "JSM")} << ShiBaiCaoZuo([] {
               TYiZhuShuXie* w = sbXinYiZhu();
               sbDuan();
               JianShi<QMenu> menu([](QMenu* m) { QMetaObject::invokeMethod(m, &QWidget::close, Qt::QueuedConnection); });
               sbZi<QPushButton>(w, "pushButton_KaiChuFang_TaoYongChuFang")->click();
               return w;
           })
        << QString() << "SHIFOUZHONGYAO,JSM FROM" << none;
    QTest::newRow("order window: common order panel")
        << QStringList{sbGaiMing("G_GERENDINGZHI_A2_B2", "DW")} << ShiBaiCaoZuo([] {
               TYiZhuShuXie* w = sbXinYiZhu();
               sbDuan();
               sbZi<QAction>(w, "action_TaoYongChangYongYiZhu")->trigger();
               return w;
           })
        << QString() << "||B.DW||" << none;
    QTest::newRow("order window: today's diagnosis")
        << QStringList{QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', "
                                      "'ZS', FALSE)"),
                       sbGaiMing("G_MR_A1", "MENZHENZHENDUAN")}
        << ShiBaiCaoZuo([] {
               TYiZhuShuXie* w = sbXinYiZhu();
               sbDuan();
               sbZi<QAction>(w, "action_LinChuangZhenDuan_ShiJinRiMenZhenRiZhiZhenDuan")->trigger();
               return w;
           })
        << QString() << "A.MENZHENZHENDUAN FROM G_MR_A1" << none;
    QTest::newRow("order panel: one-click charge")
        << with(sbYiZhu, sbGaiMing("G_YIZHU_A2", "YBLB")) << ShiBaiCaoZuo([] {
               auto* host = new QWidget;
               auto* panel = new TYiZhuDaYinJiShouFei(host);
               panel->SheZhiYiZhu(Glo_DangQianHuiHua, dm()->DuQuBingRenDangAn(1001), 7001);
               host->show();
               sbDuan();
               ShuRuZhiDaAn method({0});
               sbZi<QPushButton>(panel, "pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu")->click();
               return host;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "MAX(A.YBLB) AS YBLB" << none;
    QTest::newRow("charging desk: order taken")
        << with(sbYiZhu, sbGaiMing("G_YIZHU_A2", "YBLB")) << ShiBaiCaoZuo([] {
               THuaJiaShouFei::SheZhiYiZhuXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
                   holder[0] = 7001;
                   holder[1] = 1;
                   holder[2] = 1001;
                   holder[3] = QDateTime::currentDateTime();
                   return 1;
               });
               auto* w = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
               w->show();
               sbDuan();
               sbZi<QRadioButton>(w, "radioButton_YiZhuShouFei")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "MAX(B.DJ_JJ) AS DJ_JJ" << none;
    QTest::newRow("charging desk: item added")
        << QStringList{sbGaiMing("G_3MMX_A4B1", "TEJIA")} << ShiBaiCaoZuo([] {
               auto* w = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
               w->show();
               auto* search = sbZi<QLineEdit>(w, "lineEdit_3MLJianSuo");
               search->setFocus();
               // The first edit only creates the panel.
               emit search->textEdited(QStringLiteral("阿"));
               sbDaZi(w, "lineEdit_3MLJianSuo", QStringLiteral("阿莫"));
               ShuRuZhiDaAn quantity({2});
               sbDuan();
               QTest::keyClick(search, Qt::Key_Return);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT TEJIA FROM G_3MMX_A4B1" << none;
    QTest::newRow("catalogue: sub-category renamed")
        << QStringList{QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC, SHIFOUXITONGGUANLI) VALUES (71, '外用药', FALSE)"),
                       sbGaiMing("G_3MLB", "R_LASTMODIFYTIME")}
        << ShiBaiCaoZuo([] {
               auto* w = new T3MLGuanLi(Glo_DangQianHuiHua, nullptr);
               w->show();
               auto* box = sbZi<QComboBox>(w, "comboBox_ZL_XiaoLeiBie");
               // The lists come through a queued signal.
               QTest::qWaitFor([box] { return box->findData(71) >= 0; }, 5000);
               // The category buttons work while an item is edited.
               sbZi<QPushButton>(w, "pushButton_ZengJiaZhenLiao")->click();
               box->setCurrentIndex(box->findData(71));
               sbDuan();
               sbZi<QPushButton>(w, "pushButton_ZL_XiaoLeiBie_XiuGai")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "R_LASTMODIFYTIME, LBMC FROM G_3MLB" << none;
    // Renamed once the list of the prices held is read.
    QTest::newRow("special prices: registration")
        << QStringList() << ShiBaiCaoZuo([] {
               auto* w = sbXianShi<TTeJiaPinMuGuanHu>();
               if (sbKaiHou(w, "tableView_DangQianTeJiaLieBiao", {sbGaiMing("G_3MMX_A4B1", "TEJIA")}))
                   sbTeJiaDengJi(w);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT TEJIA FROM G_3MMX_A4B1" << none;
    QTest::newRow("catalogue: list")
        << QStringList{sbGaiMing("G_3MMX", "YPSLBJ")} << sbDaKai<T3MLGuanLi>() << chaXunShiBai << "A.YPSLBJ" << none;
    QTest::newRow("catalogue: sub-category lists")
        << QStringList{sbGaiMing("G_3MLB", "SHIFOUXITONGGUANLI")} << sbDaKai<T3MLGuanLi>() << chaXunShiBai << "LBSN,LBMC,SHIFOUXITONGGUANLI from G_3MLB" << none;
    // A search the database rejects leaves the list empty until the text changes.
    QTest::newRow("catalogue: search")
        << QStringList() << ShiBaiCaoZuo([] {
               auto* w = sbXianShi<T3MLGuanLi>();
               if (sbKaiHou(w, "tableView_3MLLieBiao", {sbGaiMing("G_3MMX", "YPSLBJ")})) {
                   sbDuan();
                   sbZi<QLineEdit>(w, "lineEdit_JianSuo")->setText(QStringLiteral("阿莫"));
               }
               return w;
           })
        << QString() << "A.YPSLBJ" << none;
    QTest::newRow("special prices: list held")
        << QStringList{sbGaiMing("G_3MMX_A4B1", "BEIZHUXINXI")} << sbDaKai<TTeJiaPinMuGuanHu>() << chaXunShiBai << "A.DENGJIRENSN, A.MINGXIJILUSN FROM G_3MMX_A4B1" << none;
    // The price the registration replaces, read before the write.
    QTest::newRow("special prices: registration, price replaced")
        << QStringList() << ShiBaiCaoZuo([] {
               auto* w = sbXianShi<TTeJiaPinMuGuanHu>();
               // The key column: its key goes first.
               if (sbKaiHou(w, "tableView_DangQianTeJiaLieBiao",
                            {QStringLiteral("ALTER TABLE G_3MMX_A4B1 DROP CONSTRAINT PK_G_3MMX_A4B1"),
                             sbGaiMing("G_3MMX_A4B1", "MINGXIJILUSN")}))
                   sbTeJiaDengJi(w);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT MINGXIJILUSN FROM G_3MMX_A4B1" << none;
    // The history page has no words: its list stays empty.
    QTest::newRow("special prices: history")
        << QStringList{sbGaiMing("G_3MMX_A4B2", "BIANGENGSHIJIAN")}
        << sbDianJi<TTeJiaPinMuGuanHu>("pushButton_ChaXun_ZhiXing") << QString() << "A.BIANGENGSHIJIAN" << none;
    QTest::newRow("price-change query")
        << QStringList{sbGaiMing("G_KC_T2", "DJ2")} << sbDianJi<TWuPinJiaGeTiaoZhengChaXun>("pushButton_ChaXun_ZhiXing")
        << QString() << "B.DJ2, C.USERNAME" << none;
    // The window's own statement.
    QTest::newRow("barcode scan: item read")
        << QStringList{QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (801, '6900000000011', 1)"),
                       sbGaiMing("G_3MMX_A2", "SHULIANG")}
        << ShiBaiCaoZuo([] {
               static QList<TSaoMiaoPinMu> scanned;
               auto* w = new TTiaoMaSaoMiao(Glo_DangQianHuiHua, &scanned);
               w->show();
               auto* code = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               code->setFocus();
               sbDuan();
               QTest::keyClicks(code, QStringLiteral("6900000000011"));
               QTest::keyClick(code, Qt::Key_Return);
               return w;
           })
        << QStringLiteral("读取条码 6900000000011 的品目失败。") << "P.SHULIANG AS SAOMIAOSHULIANG" << none;
    QTest::newRow("registrations and visits: details")
        << QStringList{sbGaiMing("G_GUAHAO_A2", "YUYUEBEIZHU")} << sbDianJi<TGuaHaoJieZhenTongJiChaXun>("pushButton_MingXi_ChaXun")
        << chaXunShiBai << "A.YUYUEBEIZHU" << QStringList{QStringLiteral("label_MingXiJieGuo=查询失败")};
    QTest::newRow("visit logs: query")
        << QStringList{sbGaiMing("G_MR_A1", "XUETANG")} << sbDianJi<TMenZhenDengJiRiZhiChaXun>("pushButton_ChaXun_ZhiXing")
        << chaXunShiBai << "A.XUETANG" << QStringList{QStringLiteral("label_TongJiJieGuo=查询失败")};
    // A query window's list model.
    QTest::newRow("revoked visit logs: query")
        << QStringList{sbGaiMing("G_MR_A1T2", "TIWEN")}
        << sbDianJi<TYiCheXiaoMenZhenDengJiRiZhiChaXun>("pushButton_ChaXun_ZhiXing") << chaXunShiBai << "FROM G_MR_A1T2"
        << none;
    QTest::newRow("universal query: subject chosen")
        << QStringList{sbGaiMing("G_3MMX", "BAIFANGWEIZHI")} << ShiBaiCaoZuo([] {
               auto* w = new TWanNengChaXun(Glo_DangQianHuiHua, nullptr);
               w->show();
               sbDuan();
               sbZi<QComboBox>(w, "comboBox_ChaXunKeMu")->setCurrentIndex(1);
               return w;
           })
        << chaXunShiBai << "A.BAIFANGWEIZHI" << none;
    QTest::newRow("charge documents: slip reprinted")
        << with(sbShouFeiDan, sbGaiMing("G_3MMX", "SCDWDZ")) << ShiBaiCaoZuo([] {
               auto* w = new TShouFeiDanJuChaXun(Glo_DangQianHuiHua, nullptr);
               w->show();
               sbZi<QPushButton>(w, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
               sbDuan();
               sbZi<QAction>(w, "action_ChongDaShouFeiDan")->trigger();
               return w;
           })
        << QStringLiteral("读取单据失败。") << "B.SCDWDZ" << none;
    // An 80.00 slip was charged today: a failed read is no "0 slips, 0.00".
    QTest::newRow("charge documents: slips")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A1", "MENZHENZHENDUAN"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun") << chaXunShiBai
        << "A.MENZHENZHENDUAN" << QStringList{QStringLiteral("label_HuiZong_ShouFeiDanJuChaXun=查询失败")};
    QTest::newRow("charge documents: lines")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A2", "GG"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2") << chaXunShiBai << "B.GG"
        << none;
    // The totals read; the correction beside them does not.
    QTest::newRow("charge documents: item totals, the receipt's correction")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A2", "DJ_K1"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_XiangMuHuiZong") << chaXunShiBai
        << "B.DJ_K1, B.DJ_K2, COALESCE"
        << none;
    // The same slip: the correction's lines stop at its row.
    QTest::newRow("charge documents: item totals, a correction line not fetched")
        << with(sbShouFeiDan, QStringLiteral("UPDATE G_AE23_A1 SET XJ_A1K2 = 50000000000000000, XJ_A2K2 = "
                                             "50000000000000000 WHERE SHOUFEIDANJUHAO = 9201"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_XiangMuHuiZong") << chaXunShiBai
        << "B.DJ_K1, B.DJ_K2, COALESCE" << none;
    QTest::newRow("charge documents: major categories")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A2", "DJ_K2"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_DaLeiBie") << chaXunShiBai << "B.MLSN AS JIAN"
        << none;
    // A slip whose total is beyond what its sum can hold: the fetch of the
    // slips' totals fails.
    QTest::newRow("charge documents: major categories, a line not fetched")
        << with(sbShouFeiDan, QStringLiteral("UPDATE G_AE23_A1 SET XJ_A1K2 = 50000000000000000, XJ_A2K2 = "
                                             "50000000000000000 WHERE SHOUFEIDANJUHAO = 9201"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_DaLeiBie") << chaXunShiBai
        << "AS ZJE FROM G_AE23_A1 A" << none;
    QTest::newRow("charge documents: minor categories")
        << with(sbShouFeiDan, sbGaiMing("G_3MLB", "LBMC"))
        << sbDianJi<TShouFeiDanJuChaXun>("pushButton_ChaXun_ZhiXing_XiaoLeiBie") << chaXunShiBai << "D.LBMC" << none;
    QTest::newRow("correction log: query")
        << QStringList{sbGaiMing("G_AE23_A1_A1", "XIUGAIBEIZHUXINXI")}
        << sbDianJi<TShouFeiDanJiuCuoJIeGuoChaXunFrm>("pushButton_ChaXun_ZhiXing") << chaXunShiBai
        << "A.XIUGAIBEIZHUXINXI" << none;
    QTest::newRow("finance ledger: income")
        << QStringList{sbGaiMing("G_AE30", "BZXX")}
        << sbDianJi<TCaiWuShouZhiLiuShuiDengZhang>("pushButton_ChaXun_ShouRu") << chaXunShiBai << "FROM G_AE30 A"
        << QStringList{QStringLiteral("label_ShouRu_ZongJi=查询失败")};
    QTest::newRow("finance ledger: expenses")
        << QStringList{sbGaiMing("G_AE31", "BZXX")}
        << sbDianJi<TCaiWuShouZhiLiuShuiDengZhang>("pushButton_ChaXun_ZhiChu") << chaXunShiBai << "FROM G_AE31 A"
        << QStringList{QStringLiteral("label_ZhiChu_ZongJi=查询失败")};
    // The cost of what was sold enters the gross profit: neither is a figure.
    QTest::newRow("income summary: cost of sales")
        << with(sbShouFeiDan, sbGaiMing("G_KC_C2", "JJ"))
        << sbDianJi<TShouRuZhiChuHuiZong>("pushButton_ChaXun_ZhiXing") << chaXunShiBai << "AS XIAOSHOUCHENGBEN"
        << QStringList{QStringLiteral("label_ChuKuChengBen=查询失败"), QStringLiteral("label_MaoLiRun=查询失败"),
                       QStringLiteral("+label_MenZhenShouFei=80.00")};
    // The visit window's panels read as a patient opens: their lists stay
    // empty without a word.
    const QString zhangSan = QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', "
                                            "'男', 'ZS', FALSE)");
    QTest::newRow("visit window: visit logs")
        << QStringList{zhangSan, sbGaiMing("G_MR_A1", "BIANZHENGFENXI")} << ShiBaiCaoZuo(sbJiuZhenMianBan) << QString()
        << "A.BIANZHENGFENXI" << none;
    QTest::newRow("visit window: orders")
        << QStringList{zhangSan, sbGaiMing("G_YIZHU_A1", "YONGYAOYIZHU")} << ShiBaiCaoZuo(sbJiuZhenMianBan) << QString()
        << "A.YONGYAOYIZHU, A.SHOUFEIBIAOZHI" << none;
    QTest::newRow("visit window: order lines")
        << with(sbYiZhu, sbGaiMing("G_YIZHU_A2", "ZHENGDANLEIXINGSN")) << ShiBaiCaoZuo([] {
               QWidget* w = sbJiuZhen();
               sbDuan();
               sbZi<QTableView>(w, "tableView_YiZhuLieBiao")->selectRow(0);
               return w;
           })
        << QString() << "SHIFOUZHENGDAN, ZHENGDANLEIXINGSN FROM G_YIZHU_A2" << none;
    QTest::newRow("visit window: attachments") << QStringList{zhangSan, sbGaiMing("G_FJ_A1", "YUANSHIWENJIANMING")}
                                               << ShiBaiCaoZuo(sbJiuZhenMianBan) << QString() << "A.YUANSHIWENJIANMING"
                                               << none;
    // The personal account's line sums its slips up: a failed read is no "0 slips".
    QTest::newRow("visit window: personal account")
        << (with(sbShouFeiDan, zhangSan) << sbGaiMing("G_AE23_A1", "YAOPINCAILIAOCHUKU")) << ShiBaiCaoZuo([] {
               QWidget* w = sbJiuZhen();
               auto* panel = sbZi<QWidget>(w, "widget_GeRenZhangWu");
               sbDuan();
               sbZi<QPushButton>(panel, "pushButton_ChaXun")->click();
               return w;
           })
        << QString() << "A.YAOPINCAILIAOCHUKU, A.BINGRENSN FROM G_AE23_A1"
        << QStringList{QStringLiteral("label_ZongJi=查询失败")};
    // Measurements that cannot be read are not "none to chart".
    QTest::newRow("visit window: measurements chart")
        << QStringList{zhangSan, sbGaiMing("G_JCXXB_A2", "JIEGUO2")} << ShiBaiCaoZuo([] {
               QWidget* w = sbJiuZhen();
               auto* panel = sbZi<QWidget>(w, "widget_JianKangJianCe");
               sbDuan();
               sbZi<QPushButton>(panel, "pushButton_ShuJuKeShiHua")->click();
               return w;
           })
        << chaXunShiBai << "A.JIEGUO2, A.JIANCESHIJIAN FROM G_JCXXB_A2" << none;
    QTest::newRow("visit window: family")
        << QStringList{zhangSan, sbGaiMing("G_JT_A2", "JIATINGSN")} << ShiBaiCaoZuo(sbJiuZhenMianBan) << QString()
        << "INNER JOIN G_JT_A2 B" << none;
    // The registers' lists stay empty without a word.
    QTest::newRow("climate log: query")
        << QStringList{sbGaiMing("G_KC_KFJC", "XIAWU_SHIDU_2")}
        << sbDianJi<TChangDiWenShiDuJainCe>("pushButton_ZhiXingChaXun") << QString() << "A.XIAWU_SHIDU_2" << none;
    QTest::newRow("sterilisation register: query")
        << QStringList{sbGaiMing("G_XDMJDJ", "YINZINONGDU")}
        << sbDianJi<TXiaoDuMieJunDengJi>("pushButton_ChaXun_ZhiXing") << QString() << "A.YINZINONGDU" << none;
    QTest::newRow("damaged supplies register: query")
        << QStringList{sbGaiMing("G_YLYP_HSDJ", "ZHONGMOCHULI")}
        << sbDianJi<TYiLiaoYongPinHuiSunDengJi>("pushButton_ChaXun_ZhiXing") << QString() << "A.ZHONGMOCHULI"
        << none;
    QTest::newRow("drug maintenance query")
        << QStringList{sbGaiMing("G_KCYH_A2", "CHUCUNQINGKUANG")}
        << sbDianJi<TYaoPinYangHuDengJiChaXun>("pushButton_ChaXun_ZhiXing") << QString() << "B.CHUCUNQINGKUANG"
        << none;
    // 30.00 is owed on the slip of 80.00 (50.00 paid), 30.00 was repaid on
    // another and written off on a third: a failed read is no "0 slips, 0.00".
    const QStringList qianFei = with(sbShouFeiDan, QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K3 = 50 WHERE "
                                                                  "SHOUFEIDANJUHAO = 9201"))
                                << QStringLiteral("INSERT INTO G_AE23_GR_HK (MINGXIJILUSN, SHOUFEIDANJUHAO, A2K3, "
                                                  "CAOZUOYUANSN, HUIKUANSHIJIAN, FUKUAN_A2) VALUES (1, 9201, 30, 1, "
                                                  "CURRENT_TIMESTAMP, '现金')")
                                << QStringLiteral("INSERT INTO G_AE23_GR_HX (SHOUFEIDANJUHAO, A2K4, CAOZUOYUANSN, "
                                                  "HEXIAOSHIJIAN) VALUES (9201, 30, 1, CURRENT_TIMESTAMP)");
    QTest::newRow("arrears: slips owing")
        << with(qianFei, sbGaiMing("G_AE23_A1", "ICDBIANMA"))
        << sbDianJi<TGeRenQianFeiGuanLi>("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun") << chaXunShiBai
        << "A.MENZHENZHENDUAN, A.ICDBIANMA FROM G_AE23_A1"
        << QStringList{QStringLiteral("label_HuiZong_ShouFeiDanJuChaXun=查询失败"),
                       QStringLiteral("tableView_ChaXunJieGuo_ShouFeiDanChaXun#0")};
    QTest::newRow("arrears: repayments")
        << with(qianFei, sbGaiMing("G_AE23_GR_HK", "FUKUAN_A2"))
        << sbDianJi<TGeRenQianFeiGuanLi>("pushButton_ChaXun_ZhiXing_HuiKuan") << chaXunShiBai
        << "M.HUIKUANSHIJIAN, M.FUKUAN_A2" << QStringList{QStringLiteral("label_HuiZong_HuiKuan=查询失败")};
    QTest::newRow("arrears: write-offs")
        << with(qianFei, sbGaiMing("G_AE23_GR_HX", "A2K4"))
        << sbDianJi<TGeRenQianFeiGuanLi>("pushButton_ChaXun_ZhiXing_HeXiao") << chaXunShiBai
        << "M.A2K4, M.HEXIAOSHIJIAN" << QStringList{QStringLiteral("label_HuiZong_HeXiao=查询失败")};
    // The window's lists stay empty without a word; the log keeps the statement.
    QTest::newRow("prepaid accounts: list")
        << QStringList{sbGaiMing("G_AE22_A1", "CHUANGJIANSHIJIAN")} << sbDaKai<TGeRenYuFuFeiGuanLi>()
        << QString() << "A.CHUANGJIANSHIJIAN" << none;
    // The stock windows' lists stay empty without a message; where a line
    // sums them up it says the read failed, no "0 batches, 0.00". The item
    // holds ten boxes.
    QTest::newRow("current stock: batches")
        << QStringList{sbGaiMing("G_KC_R2", "CHANPINPIHAO")} << sbDianJi<TKuCunChaXun>("pushButton_MingXiChaXun")
        << QString() << "B.CHANPINPIHAO, B.SHENGCHANRIQI"
        << QStringList{QStringLiteral("label_MingXi_TongJi=查询失败"), QStringLiteral("tableView_MingXiJieGuo#0")};
    QTest::newRow("current stock: items")
        << QStringList{sbGaiMing("G_3MMX", "DJ_SJ")} << sbDianJi<TKuCunChaXun>("pushButton_ZongLiangChaXun")
        << QString() << "B.DJ_SJ"
        << QStringList{QStringLiteral("label_ZongLiang_TongJi=查询失败"), QStringLiteral("tableView_ZongLiangJieGuo#0")};
    // An item whose category cannot be read is not refused as one of
    // another category.
    QTest::newRow("current stock: item chosen")
        << QStringList{sbGaiMing("G_3MMX", "LB_3MDLB")} << ShiBaiCaoZuo([] {
               T3MLXuanZe::SheZhi3MLPinMuXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
                   (*holder)[0] = 801;
                   (*holder)[1] = QStringLiteral("阿莫西林胶囊");
                   return 1;
               });
               return sbDianJi<TKuCunChaXun>("pushButton_MingXi_XuanZePinMu")();
           })
        << QStringLiteral("读取品目失败。") << "SELECT LB_3MDLB FROM G_3MMX" << none;
    // Opened with the item: its issues cannot be read.
    QTest::newRow("stock movements of one item")
        << QStringList{sbGaiMing("G_KC_C1", "XM")} << ShiBaiCaoZuo([] {
               sbDuan();
               auto* w = new TYaoCaiRuKuChuKuMingXiChaXun(801, QStringLiteral("阿莫西林胶囊"), QDate(2024, 1, 1),
                                                          QDate::currentDate(), Glo_DangQianHuiHua, nullptr);
               w->show();
               return static_cast<QWidget*>(w);
           })
        << QString() << "A.CHUKUDANLEIXING, A.XM"
        << QStringList{QStringLiteral("label_HuiZongJieGuo=查询失败"), QStringLiteral("tableView_ChaXunJieGuo#0")};
    // No item without the issues that could not be read.
    QTest::newRow("stock movement summary")
        << QStringList{sbGaiMing("G_KC_C2", "JJ")}
        << sbDianJi<TYaoCaiRuKuChuKuZongHeChaXun>("pushButton_ChaXun_ZhiXing") << chaXunShiBai << "B.SL * B.JJ"
        << QStringList{QStringLiteral("tableView_ChaXunJieGuo#0")};
    QTest::newRow("low-stock alert")
        << QStringList{sbGaiMing("G_3MMX", "PZWH")} << sbDianJi<TKuCunDiLiangTiXing>("pushButton_XianShiTiXing")
        << QString() << "SCDWDZ, PZWH, YBLB" << none;
    QTest::newRow("expiry alert")
        << QStringList{sbGaiMing("G_KC_R2", "CHANPINPIHAO")}
        << sbDianJi<TKuCunYouXiaoQiDaoQiTiXing>("pushButton_XianShiTiXing") << QString() << "B.CHANPINPIHAO"
        << none;
    QTest::newRow("goods-in summary")
        << QStringList{sbGaiMing("G_3MMX", "YPSFJY")} << sbDianJi<TWuPinRuKuHuiZong>("pushButton_ChaXun_ZhiXing")
        << QString() << "C.YPSFJY, C.SCDWDZ" << QStringList{QStringLiteral("label_HuiZongJieGuo=查询失败")};
    QTest::newRow("goods-in ledger")
        << QStringList{sbGaiMing("G_3MMX", "PZWH")} << sbDianJi<TWuPinRuKuMingXiChaXun>("pushButton_ChaXun_ZhiXing")
        << QString() << "E.PZWH" << none;
    QTest::newRow("goods-in correction log")
        << QStringList{sbGaiMing("G_KC_R2_A2", "XIUGAIBEIZHUXINXI")}
        << sbDianJi<TWuPinRuKuMingXiJiuCuoChaXunFrm>("pushButton_ChaXun_ZhiXing") << QString()
        << "A.XIUGAIBEIZHUXINXI" << none;
    // The past receipts of the item the search finds: no pop-up with an empty list.
    QTest::newRow("goods-in: past receipts")
        << QStringList{sbGaiMing("G_KC_R2", "CHANPINPIHAO")} << ShiBaiCaoZuo([] {
               QWidget* w = sbXianShi<TWuPinRuKuDengJi>();
               sbJianSuo(w, QStringLiteral("阿莫"));
               sbDuan();
               sbZi<QPushButton>(w, "pushButton_JiWangRuKu")->click();
               return w;
           })
        << QStringLiteral("读取以往入库记录失败。") << "B.CHANPINPIHAO, C.USERNAME" << none;
    QTest::newRow("goods-out: batch list")
        << QStringList{sbGaiMing("G_KC_R2", "CHANPINPIHAO")} << ShiBaiCaoZuo([] {
               QWidget* w = sbXianShi<TWuPinChuKu>();
               sbDuan();
               sbJianSuo(w, QStringLiteral("阿莫"));
               return w;
           })
        << QString() << "M.CHANPINPIHAO" << QStringList{QStringLiteral("tableView_PiCiLieBiao#0")};
    QTest::newRow("goods-out summary")
        << QStringList{sbGaiMing("G_3MMX", "JX")} << sbDianJi<TWuPinChuKuHuiZong>("pushButton_ChaXun_ZhiXing")
        << QString() << "C.JX, TEMPLIB.DW" << QStringList{QStringLiteral("label_HuiZongJieGuo=查询失败")};
    // A period's issues that cannot be read are no period without issues.
    QTest::newRow("goods-out ledger")
        << QStringList{sbGaiMing("G_KC_C1", "XB")} << sbDianJi<TWuPinChuKuMingXiChaXun>("pushButton_ChaXun_ZhiXing")
        << chaXunShiBai << "A.XM, A.XB" << none;
    QTest::newRow("goods-out ledger: amounts charged")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A1", "XJ_A1K2"))
        << sbDianJi<TWuPinChuKuMingXiChaXun>("pushButton_ChaXun_ZhiXing") << chaXunShiBai << "COALESCE(SHARE_H.XJ_A1K2, 0)"
        << QStringList{QStringLiteral("tableView_ChaXunJieGuo#0")};
    QTest::newRow("stock-taking query")
        << QStringList{sbGaiMing("G_KC_P2", "YINGKUIYUANYIN")}
        << sbDianJi<TKuCunPanDianChaXun>("pushButton_ChaXun_ZhiXing") << QString() << "A.YINGKUIYUANYIN" << none;
    QTest::newRow("batch picker")
        << QStringList{sbGaiMing("G_KC_R2", "CHANPINPIHAO")} << ShiBaiCaoZuo([] {
               static TRuKuPiCiJiLu chosen;
               sbDuan();
               auto* w = new trukumingxixuanzedlg(Glo_DangQianHuiHua, &chosen, nullptr);
               w->show();
               return static_cast<QWidget*>(w);
           })
        << QString() << "M.CHANPINPIHAO" << QStringList{QStringLiteral("tableView_KuCunLieBiao#0")};
    QTest::newRow("suppliers: list")
        << QStringList{sbGaiMing("G_GONGHUOSHANG", "KAIHUZHANGHAO")} << sbDaKai<TGongHuoShangGuanLi>() << QString()
        << "KAIHUZHANGHAO, BEIZHUXINXI" << none;
    QTest::newRow("purchase plan")
        << QStringList{sbGaiMing("G_3MMX", "YPSLBJ")} << sbDianJi<TPinMuJinHuoJiHua>("pushButton_ShengChengJiHua")
        << QStringLiteral("进货计划生成失败:") << "A.YPSLBJ" << none;
    QTest::newRow("trace-code trail")
        << QStringList{sbGaiMing("G_KC_R3", "SHIFOUSHIYONG")}
        << sbDianJi<TPinMuZhuiSuMaHenJiChaXunFrm>("pushButton_RuKu_ZhiXingChaXun") << QString()
        << "R.SHIFOUSHIYONG" << none;
    // A slip whose lines cannot be read is no slip without lines.
    QTest::newRow("scan-to-dispense: slip loaded")
        << with(sbShouFeiDan, sbGaiMing("G_AE23_A2", "DJ_K2")) << ShiBaiCaoZuo([] {
               auto* w = sbXianShi<TShouFeiDanSaoMaFaYaoFrm>();
               sbDuan();
               w->ZaiRuShouFeiDan(9201);
               return static_cast<QWidget*>(w);
           })
        << QStringLiteral("读取收费单失败。") << "A.DJ_K2 * A.SL AS XJJE" << none;
}

// A read that fails (here the column it needs was renamed) says so in the
// interface language: no statement and none of the engine's words in the box,
// the engine's error code at most in its details, no figure where one was
// not read; the statement goes to the log.
void TestShiBaiShuoMing::readFailureSaysWhyInWords()
{
    duQuShiBai(false);
}

// The same reads with the connection gone (ended by another connection
// right before the read, as a server restart ends it): the same words, then
// that the connection was lost; nothing in the details; the statement in
// the log.
void TestShiBaiShuoMing::lostConnectionSaysWhyInWords()
{
    duQuShiBai(true);
}

void TestShiBaiShuoMing::duQuShiBai(bool lost)
{
    QFETCH(QStringList, setup);
    QFETCH(ShiBaiCaoZuo, drive);
    QFETCH(QString, said);
    QFETCH(QString, statement);
    QFETCH(QStringList, shown);
    // The connection's run keeps the rows, not the change that breaks the read.
    if (lost)
        setup.erase(std::remove_if(setup.begin(), setup.end(),
                                   [](const QString& sql) { return sql.startsWith(QLatin1String("ALTER TABLE")); }),
                    setup.end());
    QVERIFY(sbZhunBei(setup));
    sbDuanKaiMoShi = lost;
    sbYiDuanKai = false;

    QStringList texts;
    QStringList detailed;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        detailed << box->detailedText();
        if (QAbstractButton* b = box->button(QMessageBox::Ok))
            b->click();
    });
    const clinictest::WarningLog log;
    m_window = drive();
    QCOMPARE(sbYiDuanKai, lost);
    // With the connection gone the first read after the cut meets it, which
    // may come before the one of the row: that read is logged with its statement.
    const QRegularExpression anyRead(QStringLiteral("; statement: \\s*(SELECT|EXECUTE BLOCK) "),
                                     QRegularExpression::CaseInsensitiveOption);
    const auto logged = [&] {
        for (const QString& line : log.warnings()) {
            if (line.startsWith(QLatin1String("a database operation failed:"))
                && (lost ? line.contains(anyRead) : line.contains(statement)))
                return true;
        }
        return false;
    };
    QTRY_VERIFY2(logged(), qPrintable(log.warnings().join(QLatin1Char('\n'))));
    if (said.isEmpty()) {
        QVERIFY2(texts.isEmpty(), qPrintable(texts.join(QLatin1Char('\n'))));
    } else {
        QTRY_COMPARE(texts.size(), 1);
        QVERIFY2(clinictest::nth(texts, 0).startsWith(said + QLatin1Char('\n')), qPrintable(clinictest::nth(texts, 0)));
        const QString why =
            lost ? TFireBirdDataModule::LianJieDuanKaiDuQuWenBen() : TFireBirdDataModule::ShuJuKuWeiWanChengWenBen();
        QVERIFY2(clinictest::nth(texts, 0).endsWith(why), qPrintable(clinictest::nth(texts, 0)));
        QCOMPARE(clinictest::nth(detailed, 0), TFireBirdDataModule::ShangCiShiBaiXiJie());
        if (lost) {
            QVERIFY2(clinictest::nth(detailed, 0).isEmpty(), qPrintable(clinictest::nth(detailed, 0)));
        } else {
            const QString code = TFireBirdDataModule::ShangCiCuoWu().YinQingCuoWu().nativeErrorCode();
            QVERIFY(!code.isEmpty());
            QVERIFY2(clinictest::nth(detailed, 0).contains(code), qPrintable(clinictest::nth(detailed, 0)));
        }
        // Not a letter of a statement, a column or the engine's message.
        const QString all = clinictest::nth(texts, 0) + QLatin1Char('\n') + clinictest::nth(detailed, 0);
        QVERIFY2(!all.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(all));
    }
    for (QString item : std::as_const(shown)) {
        // A figure read beside the failed read: only while the rest can be read.
        if (item.startsWith(QLatin1Char('+'))) {
            if (lost)
                continue;
            item.remove(0, 1);
        }
        if (item.endsWith(QLatin1Char('!'))) {
            QVERIFY2(!sbZi<QWidget>(m_window, qPrintable(item.chopped(1)))->isEnabled(), qPrintable(item));
            continue;
        }
        if (item.contains(QLatin1Char('#'))) {
            const QAbstractItemModel* rows = sbZi<QTableView>(m_window, qPrintable(item.section(QLatin1Char('#'), 0, 0)))->model();
            QVERIFY2(rows && rows->rowCount() == item.section(QLatin1Char('#'), 1).toInt(), qPrintable(item));
            continue;
        }
        const QString text = sbZi<QLabel>(m_window, qPrintable(item.section(QLatin1Char('='), 0, 0)))->text();
        QVERIFY2(text.contains(item.section(QLatin1Char('='), 1)), qPrintable(item + QStringLiteral(": ") + text));
    }
}

QTEST_MAIN(TestShiBaiShuoMing)
#include "tst_shibaishuoming.moc"
