#include "KuCunCeShi.h"
#include "print/PrintTest.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_JinJia.h"
#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "T3MLGuanLi.h"
#include "T3MLXuanZe.h"
#include "THuaJiaShouFei.h"
#include "TKuCunChaXun.h"
#include "TKuCunPanDianChaXun.h"
#include "TPinMuJinHuoJiHua.h"
#include "TRuKuPiCiJiLu.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TTiaoMaSaoMiao.h"
#include "TWanNengChaXun.h"
#include "TWuPinChuKu.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinRuKuHuiZong.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "trukumingxixuanzedlg.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace shelltest;

namespace {

// The fixture's purchase price and the figures made of it: 10 received
// (71.30), 2 sold at 19.50 (cost 14.26, profit 24.74), 1 taken into a
// goods-out document (profit 12.37), a price corrected from 7.31, 1 lost at
// stock-taking and issued at its purchase price (with the sale: 46.13 issued).
const QStringList kJinJiaShuZi{QStringLiteral("7.13"),  QStringLiteral("7.31"),  QStringLiteral("71.3"),
                               QStringLiteral("14.26"), QStringLiteral("24.74"), QStringLiteral("12.37"),
                               QStringLiteral("46.13")};

// Is the widget on show in the window? Pages of a stacked widget (tabs)
// count as shown: the operator turns to them.
bool jinJiaXianShi(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

// Every text the window shows: labels, fields, and the captions and cells
// of the lists' shown columns.
QStringList jinJiaWenBen(QWidget* window)
{
    QStringList texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!jinJiaXianShi(w, window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            texts << plain->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            texts << rich->toPlainText();
        else if (auto* view = qobject_cast<QTableView*>(w); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c) {
                if (view->isColumnHidden(c))
                    continue;
                texts << view->model()->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < view->model()->rowCount(); ++r)
                    texts << kucunceshi::shown(view, r, c);
            }
        }
    }
    return texts;
}

template <class T>
T* jinJiaZi(QWidget* window, const char* name)
{
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no %s", name);
    return child;
}

void jinJiaDian(QWidget* window, const char* button)
{
    if (auto* b = jinJiaZi<QPushButton>(window, button))
        b->click();
}

// A search box edited as typing does: the first edit may only build a list.
void jinJiaDaZi(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text.left(1));
    emit box->textEdited(box->text());
    box->setText(text);
    emit box->textEdited(text);
}

using TJinJiaChuangKou = std::function<QStringList(TDengLuHuiHua*)>;

// Opens the window, lets `drive` fill it and returns what it shows.
template <class T>
TJinJiaChuangKou jinJiaChuangKou(std::function<T*(TDengLuHuiHua*)> make,
                                 std::function<void(T*, QStringList&)> drive = {})
{
    return [make, drive](TDengLuHuiHua* login) {
        XiaoXi answered;
        std::unique_ptr<T> window(make(login));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QStringList texts;
        if (drive)
            drive(window.get(), texts);
        texts << jinJiaWenBen(window.get()) << answered.texts;
        return texts;
    };
}

// Every total of the universal query's column of that field, when the result
// shows it.
void jinJiaWanNengHeJi(QWidget* window, const char* field)
{
    auto* view = jinJiaZi<QTableView>(window, "tableView_JieGuo");
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    const int column = model ? model->record().indexOf(QLatin1String(field)) : -1;
    if (column < 0 || view->isColumnHidden(column) || model->rowCount() == 0)
        return;
    view->setCurrentIndex(model->index(0, column));
    for (const char* action : {"action_CaculSum", "action_CaculAvg", "action_CaculMax", "action_CaculMin"})
        jinJiaZi<QAction>(window, action)->trigger();
}

// A query window that lists when its run button is pressed.
template <class T>
TJinJiaChuangKou jinJiaChaXun(const char* button)
{
    return jinJiaChuangKou<T>([](TDengLuHuiHua* login) { return new T(login, nullptr); },
                              [button](T* w, QStringList&) { jinJiaDian(w, button); });
}

// One document printed through its frame, read back from the PDF.
TJinJiaChuangKou jinJiaDaYin(const QString& category, int document, const QString& pdf)
{
    return [category, document, pdf](TDengLuHuiHua* login) {
        QFile::remove(pdf);
        printtest::PreviewToPdf preview(pdf);
        TFrame_PRN::DaYinDanJu(category, document, login);
        return preview.written ? QStringList{reporttest::pdfText(pdf)} : QStringList{QStringLiteral("(no PDF)")};
    };
}

struct JinJiaHang
{
    const char* name;
    TJinJiaChuangKou shows;
    QStringList captions;  // besides the figures
    bool withTheRight;     // the right shows them (else they are never shown)
};

} // namespace

// Purchase prices, and the amounts, costs and profits made of them, stay
// out of every window, total and printed document of an operator without
// the purchase-price right; the same windows show them to one who holds it.
// One database for the class: the windows only read.
class TestJinJiaQuanXian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void noPurchasePriceWithoutTheRight_data();
    void noPurchasePriceWithoutTheRight();
    void priceCorrectionNeedsTheRight();
    void columnsStayHiddenThroughReloads();
    void universalQueryTotalsLeaveLossesOut();

private:
    QList<JinJiaHang> hang();

    std::unique_ptr<HuanJing> m_env;
};

void TestJinJiaQuanXian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;

    using clinictest::exec;
    const QString day = QDateTime(QDate::currentDate(), QTime(12, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 19.5,
                                7.13));
    for (const QString& sql : {
             // Below its alarm quantity: the purchase plan lists it.
             QStringLiteral("UPDATE G_3MMX SET YPSLBJ = 100, KCSL = 7, JSM = 'AMXLJN' WHERE MLSN = 801"),
             QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (801, '6901234567892', 1)"),
             QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG) VALUES (1, '示范医药公司')"),
             QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING, "
                            "DENGJISHIJIAN) VALUES (9001, 1, '%1', 1, '普通进货入库', '%1')"),
             QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                            "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES (9101, 9001, 801, "
                            "'阿莫西林胶囊', '0.25g*24', '盒', 10, 7, 7.13, 19.5, 'P9101', '2024-01-01', '2030-01-01')"),
             QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING) "
                            "VALUES (9301, 1, '%1', '前台划价销售')"),
             QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                            "RUKU_MINGXIJILUSN) VALUES (9301, 9311, 801, '阿莫西林胶囊', '0.25g*24', '盒', 2, 19.5, 7.13, 9101)"),
             QStringLiteral("INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
                            "CHEXIAOSHIJIAN, CHEXIAOZHESN) VALUES (9302, 1, '%1', '实物报损', '%1', 1)"),
             QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                            "RUKU_MINGXIJILUSN) VALUES (9302, 9312, 801, '阿莫西林胶囊', '0.25g*24', '盒', 1, 19.5, 7.13, 9101)"),
             QStringLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO, CAOZUOYUANSN, PANDIANSHIJIAN) VALUES (9401, 1, '%1')"),
             QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, SL_SHIJI, "
                            "YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, DJ_JJ, DJ_SJ, RUKU_MINGXIJILUSN, CHANPINPIHAO) "
                            "VALUES (9401, 9411, 801, '阿莫西林胶囊', '0.25g*24', '盒', 8, 7, '盘亏', 9303, 7.13, 19.5, "
                            "9101, 'P9101')"),
             // The loss goes out at its purchase price, as a stock-taking
             // issues it; an earlier one was revoked with its line.
             QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING) "
                            "VALUES (9303, 1, '%1', '实物盘亏补下账')"),
             QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                            "RUKU_MINGXIJILUSN) VALUES (9303, 9313, 801, '阿莫西林胶囊', '0.25g*24', '盒', 1, 7.13, 7.13, 9101)"),
             QStringLiteral("INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
                            "CHEXIAOSHIJIAN, CHEXIAOZHESN, CHEXIAOBEIZHUXINXI) VALUES (9304, 1, '%1', '实物盘亏补下账', "
                            "'%1', 1, '撤销盘点单据对应撤销出库单')"),
             QStringLiteral("INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                            "RUKU_MINGXIJILUSN) VALUES (9304, 9314, 801, '阿莫西林胶囊', '0.25g*24', '盒', 1, 7.13, 7.13, 9101)"),
             QStringLiteral("INSERT INTO G_KC_R2_A2 (MINGXIJILUSN, CAOZUOYUANSN, XIUGAISHIJIAN, MLSN, MC, GG, DW, "
                            "RUKUDANJUHAO_1, MINGXIJILUSN_1, RUKUSHULIANG_1, RUKUSHULIANG_2, JJ_1, JJ_2) VALUES (9501, 1, "
                            "'%1', 801, '阿莫西林胶囊', '0.25g*24', '盒', 9001, 9101, 10, 10, 7.31, 7.13)")})
        QVERIFY2(exec(sql.contains(QLatin1String("%1")) ? sql.arg(day) : sql), qPrintable(sql));

    // The goods-out sample prints no purchase price: this one prints it in
    // place of the unit, beside the sale price.
    QByteArray chuKu = printtest::sample(QStringLiteral("chukudan.lrxml"));
    QVERIFY(chuKu.contains("[f_b.单位]") && chuKu.contains("[f_b.售价|%0.3f]"));
    chuKu.replace("[f_b.单位]", "[f_b.进价|%0.3f]");
    QVERIFY(printtest::importTemplate(chuKu, RivaZedIre::DaYinFenLei_ChuKuDan) > 0);
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("kucunpandianbiao.lrxml")),
                                      RivaZedIre::DaYinFenLei_KuCunPanDianBiao)
            > 0);
    QVERIFY(printtest::importTemplate(printtest::sample(QStringLiteral("jinhuorukudan.lrxml")),
                                      RivaZedIre::DaYinFenLei_JinHuoRuKuDan)
            > 0);
}

void TestJinJiaQuanXian::cleanupTestCase()
{
    m_env.reset();
}

QList<JinJiaHang> TestJinJiaQuanXian::hang()
{
    const QString jinJia = QStringLiteral("进价");
    // The subject's rows, and the totals of its money columns.
    auto wanNeng = [](int subject) {
        return jinJiaChuangKou<TWanNengChaXun>([](TDengLuHuiHua* login) { return new TWanNengChaXun(login); },
                                               [subject](TWanNengChaXun* w, QStringList&) {
                                                   auto* box = jinJiaZi<QComboBox>(w, "comboBox_ChaXunKeMu");
                                                   box->setCurrentIndex(box->findData(subject));
                                                   for (const char* field : {"SJ", "XJ", "DJ_SJ"})
                                                       jinJiaWanNengHeJi(w, field);
                                               });
    };
    return {
        {"current stock",
         jinJiaChuangKou<TKuCunChaXun>([](TDengLuHuiHua* login) { return new TKuCunChaXun(login); },
                                       [](TKuCunChaXun* w, QStringList&) {
                                           jinJiaDian(w, "pushButton_ZongLiangChaXun");
                                           jinJiaDian(w, "pushButton_MingXiChaXun");
                                       }),
         {jinJia},
         true},
        {"goods-out entry: batches, lines and totals",
         jinJiaChuangKou<TWuPinChuKu>([](TDengLuHuiHua* login) { return new TWuPinChuKu(login); },
                                      [](TWuPinChuKu* w, QStringList& texts) {
                                          auto* box = jinJiaZi<QLineEdit>(w, "lineEdit_JianSuo");
                                          jinJiaDaZi(box, QStringLiteral("阿莫"));
                                          // The batch list while it is shown.
                                          texts << jinJiaWenBen(w);
                                          QTest::keyClick(box, Qt::Key_Return);
                                          jinJiaDian(w, "pushButton_NaRuDengJi");
                                      }),
         {jinJia, QStringLiteral("进货价"), QStringLiteral("利润")},
         true},
        {"goods-out document",
         jinJiaDaYin(RivaZedIre::DaYinFenLei_ChuKuDan, 9301, m_env->filePath(QStringLiteral("chuku.pdf"))),
         {},
         true},
        // A stock-taking loss's price is its purchase price: on its document,
        // in words too.
        {"stock-taking loss document",
         jinJiaDaYin(RivaZedIre::DaYinFenLei_ChuKuDan, 9303, m_env->filePath(QStringLiteral("pankui.pdf"))),
         {QStringLiteral("柒圆壹角叁分")},
         true},
        {"goods-out summary", jinJiaChaXun<TWuPinChuKuHuiZong>("pushButton_ChaXun_ZhiXing"), {QStringLiteral("利润")},
         true},
        {"goods-out summary of stock-taking losses",
         jinJiaChuangKou<TWuPinChuKuHuiZong>([](TDengLuHuiHua* login) { return new TWuPinChuKuHuiZong(login); },
                                             [](TWuPinChuKuHuiZong* w, QStringList&) {
                                                 auto* type = jinJiaZi<QComboBox>(w, "comboBox_ZhiDingChuKuLeiXing");
                                                 type->setCurrentIndex(type->findData(
                                                     RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang));
                                                 jinJiaDian(w, "pushButton_ChaXun_ZhiXing");
                                             }),
         {},
         true},
        {"goods-out ledger", jinJiaChaXun<TWuPinChuKuMingXiChaXun>("pushButton_ChaXun_ZhiXing"), {jinJia}, true},
        {"revoked goods-out documents", jinJiaChaXun<TYiCheXiaoChuKuDanJuChaXun>("pushButton_ChaXun_ZhiXing"),
         {jinJia},
         true},
        {"movement summary", jinJiaChaXun<TYaoCaiRuKuChuKuZongHeChaXun>("pushButton_ChaXun_ZhiXing"), {jinJia}, true},
        {"one item's movements",
         jinJiaChuangKou<TYaoCaiRuKuChuKuMingXiChaXun>([](TDengLuHuiHua* login) {
             return new TYaoCaiRuKuChuKuMingXiChaXun(801, QStringLiteral("阿莫西林胶囊"), QDate::currentDate(),
                                                     QDate::currentDate(), login, nullptr);
         }),
         {},
         true},
        {"stock-taking query", jinJiaChaXun<TKuCunPanDianChaXun>("pushButton_ChaXun_ZhiXing"), {jinJia}, true},
        {"stock-taking sheet",
         jinJiaDaYin(RivaZedIre::DaYinFenLei_KuCunPanDianBiao, 9401, m_env->filePath(QStringLiteral("pandian.pdf"))),
         {},
         true},
        {"goods-in ledger", jinJiaChaXun<TWuPinRuKuMingXiChaXun>("pushButton_ChaXun_ZhiXing"),
         {jinJia, QStringLiteral("入库小计")},
         true},
        {"goods-in document reprinted from the ledger",
         jinJiaDaYin(RivaZedIre::DaYinFenLei_JinHuoRuKuDan, 9001, m_env->filePath(QStringLiteral("ruku.pdf"))),
         {},
         true},
        {"goods-in summary", jinJiaChaXun<TWuPinRuKuHuiZong>("pushButton_ChaXun_ZhiXing"),
         {jinJia, QStringLiteral("入库金额")},
         true},
        {"goods-in correction log", jinJiaChaXun<TWuPinRuKuMingXiJiuCuoChaXunFrm>("pushButton_ChaXun_ZhiXing"),
         {jinJia},
         true},
        {"purchase plan", jinJiaChaXun<TPinMuJinHuoJiHua>("pushButton_ShengChengJiHua"), {jinJia}, true},
        {"batch picker",
         jinJiaChuangKou<trukumingxixuanzedlg>([](TDengLuHuiHua* login) {
             static TRuKuPiCiJiLu record;
             return new trukumingxixuanzedlg(login, &record);
         }),
         {jinJia},
         true},
        {"catalogue: list and item",
         jinJiaChuangKou<T3MLGuanLi>([](TDengLuHuiHua* login) { return new T3MLGuanLi(login); },
                                     [](T3MLGuanLi* w, QStringList&) {
                                         Glo_DingWeiHang(jinJiaZi<QTableView>(w, "tableView_3MLLieBiao"),
                                                         QStringLiteral("MLSN"), 801, true);
                                         jinJiaDian(w, "pushButton_XiuGai");
                                     }),
         {jinJia, QStringLiteral("进货价")},
         true},
        {"catalogue picker",
         jinJiaChuangKou<T3MLXuanZe>([](TDengLuHuiHua* login) { return new T3MLXuanZe(login, nullptr); }),
         {jinJia},
         false},
        {"barcode scan",
         jinJiaChuangKou<TTiaoMaSaoMiao>([](TDengLuHuiHua* login) { return new TTiaoMaSaoMiao(login, nullptr); },
                                         [](TTiaoMaSaoMiao* w, QStringList&) {
                                             auto* box = jinJiaZi<QLineEdit>(w, "lineEdit_JianSuo");
                                             QTest::keyClicks(box, QStringLiteral("6901234567892"));
                                             QTest::keyClick(box, Qt::Key_Return);
                                         }),
         {jinJia},
         false},
        {"universal query: catalogue", wanNeng(0), {jinJia}, true},
        {"universal query: goods-in", wanNeng(7), {jinJia, QStringLiteral("入库小计")}, true},
        {"universal query: goods-out", wanNeng(8), {jinJia}, true},
        {"income and expense summary", jinJiaChaXun<TShouRuZhiChuHuiZong>("pushButton_ChaXun_ZhiXing"),
         {QStringLiteral("药材成本"), QStringLiteral("进价金额"), QStringLiteral("毛利润")},
         true},
        {"charging desk's item search",
         jinJiaChuangKou<THuaJiaShouFei>([](TDengLuHuiHua* login) { return new THuaJiaShouFei(login); },
                                         [](THuaJiaShouFei* w, QStringList&) {
                                             jinJiaDaZi(jinJiaZi<QLineEdit>(w, "lineEdit_3MLJianSuo"),
                                                        QStringLiteral("阿莫"));
                                         }),
         {jinJia},
         true},
    };
}

void TestJinJiaQuanXian::noPurchasePriceWithoutTheRight_data()
{
    QTest::addColumn<int>("row");
    const QList<JinJiaHang> rows = hang();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows.at(i).name) << i;
}

void TestJinJiaQuanXian::noPurchasePriceWithoutTheRight()
{
    QFETCH(int, row);
    const JinJiaHang h = hang().at(row);
    const QStringList needles = h.captions + kJinJiaShuZi;
    auto found = [&needles](const QStringList& texts) {
        QStringList hits;
        for (const QString& text : texts) {
            for (const QString& needle : needles) {
                if (text.contains(needle))
                    hits << QStringLiteral("%1 in \"%2\"").arg(needle, text);
            }
        }
        return hits;
    };
    // The charging desk has a right of its own for purchase prices; it does
    // not stand in for this one.
    kucunceshi::grant(*Glo_DangQianHuiHua, {10617});
    const QStringList without = found(h.shows(Glo_DangQianHuiHua));
    kucunceshi::grant(*Glo_DangQianHuiHua, {10617, Glo_QuanXian_JinJia});
    const QStringList with = found(h.shows(Glo_DangQianHuiHua));
    kucunceshi::grantAll(*Glo_DangQianHuiHua);
    QVERIFY2(without.isEmpty(), qPrintable(without.join(QLatin1Char('\n'))));
    if (h.withTheRight)
        QVERIFY2(!with.isEmpty(), "the window shows no purchase price even with the right");
    else
        QVERIFY2(with.isEmpty(), qPrintable(with.join(QLatin1Char('\n'))));
}

void TestJinJiaQuanXian::priceCorrectionNeedsTheRight()
{
    // The correction right without the purchase-price right: the price's
    // correction, which shows the price, is refused and asks nothing.
    kucunceshi::grant(*Glo_DangQianHuiHua, {10312});
    std::unique_ptr<TWuPinRuKuMingXiChaXun> ledger(new TWuPinRuKuMingXiChaXun(Glo_DangQianHuiHua));
    ledger->setAttribute(Qt::WA_DeleteOnClose, false);
    ledger->show();
    jinJiaDian(ledger.get(), "pushButton_ChaXun_ZhiXing");
    QVERIFY(Glo_DingWeiHang(jinJiaZi<QTableView>(ledger.get(), "tableView_ChaXunJieGuo"), QStringLiteral("MINGXIJILUSN"),
                            9101, true)
            >= 0);
    int prompts = 0;
    JianShi<QInputDialog> prompt([&prompts](QInputDialog* d) {
        ++prompts;
        d->reject();
    });
    XiaoXi messages;
    jinJiaZi<QAction>(ledger.get(), "action_3")->trigger();
    QTRY_COMPARE(messages.texts.size(), 1);
    QCOMPARE(clinictest::nth(messages.texts, 0), Glo_WuQuanXianTiShi(Glo_DangQianHuiHua, Glo_QuanXian_JinJia));
    QCOMPARE(prompts, 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JJ FROM G_KC_R2 WHERE MINGXIJILUSN = 9101")),
             QStringList{QStringLiteral("7.13")});
    kucunceshi::grantAll(*Glo_DangQianHuiHua);
}

void TestJinJiaQuanXian::columnsStayHiddenThroughReloads()
{
    // A failed statement leaves the list without columns, and the next one
    // lays them out afresh: the purchase column stays hidden all the same.
    QSqlQueryModel model;
    QTableView view;
    view.setModel(&model);
    const QString sql = QStringLiteral("SELECT MLSN, DJ_JJ AS dj_jj, DJ_SJ FROM G_3MMX");
    model.setQuery(sql, dm()->LianJie());
    view.show();
    kucunceshi::grant(*Glo_DangQianHuiHua, {});
    Glo_YinCangJinJiaLie(Glo_DangQianHuiHua, &view, {QStringLiteral("DJ_JJ")});
    QVERIFY(view.isColumnHidden(1) && !view.isColumnHidden(0) && !view.isColumnHidden(2));
    model.setQuery(QStringLiteral("SELECT NO_SUCH_COLUMN FROM G_3MMX"), dm()->LianJie());
    QCOMPARE(model.columnCount(), 0);
    model.setQuery(sql, dm()->LianJie());
    QVERIFY(view.isColumnHidden(1) && !view.isColumnHidden(0) && !view.isColumnHidden(2));
    // The right shows it.
    QTableView shown;
    shown.setModel(&model);
    kucunceshi::grant(*Glo_DangQianHuiHua, {Glo_QuanXian_JinJia});
    Glo_YinCangJinJiaLie(Glo_DangQianHuiHua, &shown, {QStringLiteral("DJ_JJ")});
    QVERIFY(!shown.isColumnHidden(1));
    kucunceshi::grantAll(*Glo_DangQianHuiHua);
}

void TestJinJiaQuanXian::universalQueryTotalsLeaveLossesOut()
{
    // The goods-out lines: a sale of 2 x 19.50 and a stock-taking loss of
    // 1 x 7.13, its purchase price. Without the right the loss's price and
    // amount are empty, and every total leaves the line out and says so.
    for (const bool right : {false, true}) {
        kucunceshi::grant(*Glo_DangQianHuiHua, right ? QList<int>{Glo_QuanXian_JinJia} : QList<int>{});
        TWanNengChaXun w(Glo_DangQianHuiHua);
        w.show();
        auto* box = jinJiaZi<QComboBox>(&w, "comboBox_ChaXunKeMu");
        box->setCurrentIndex(box->findData(8));
        auto* view = jinJiaZi<QTableView>(&w, "tableView_JieGuo");
        auto* model = qobject_cast<QSqlQueryModel*>(view->model());
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 2);
        const QSqlRecord columns = model->record();
        const int loss = model->index(0, columns.indexOf(QStringLiteral("CHUKUDANJUHAO"))).data().toInt() == 9303 ? 0 : 1;
        QCOMPARE(kucunceshi::shown(view, loss, columns.indexOf(QStringLiteral("SJ"))), right ? QStringLiteral("7.130") : QString());
        QCOMPARE(kucunceshi::shown(view, loss, columns.indexOf(QStringLiteral("XJ"))), right ? QStringLiteral("7.13") : QString());
        QCOMPARE(kucunceshi::shown(view, 1 - loss, columns.indexOf(QStringLiteral("XJ"))), QStringLiteral("39.00"));
        auto* label = jinJiaZi<QLabel>(&w, "label_CalcResult");
        const QString note = QStringLiteral("(1 条实物盘亏补下账,价格和金额不显示,未计入统计)");
        auto total = [&](const char* field, const char* action) {
            view->setCurrentIndex(model->index(0, columns.indexOf(QLatin1String(field))));
            const QString before = label->text();
            jinJiaZi<QAction>(&w, action)->trigger();
            return label->text().mid(before.size());
        };
        QCOMPARE(total("XJ", "action_CaculSum"), QStringLiteral(" [小计] 累加值 %1").arg(right ? "46.13" : "39.00" + note));
        QCOMPARE(total("XJ", "action_CaculAvg"), QStringLiteral(" [小计] 平均值 %1").arg(right ? "23.07" : "39.00" + note));
        QCOMPARE(total("SJ", "action_CaculMin"), QStringLiteral(" [售价] 最小值 %1").arg(right ? "7.130" : "19.500" + note));
        QCOMPARE(total("SJ", "action_CaculMax"), QStringLiteral(" [售价] 最大值 %1").arg(right ? "19.500" : "19.500" + note));
        // Quantities are no purchase figure: every line counts.
        QCOMPARE(total("SL", "action_CaculSum"), QStringLiteral(" [数量] 累加值 3"));
    }
    kucunceshi::grantAll(*Glo_DangQianHuiHua);
}

QTEST_MAIN(TestJinJiaQuanXian)
#include "tst_jinjiaquanxian.moc"
