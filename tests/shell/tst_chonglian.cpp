#include "ShellTest.h"
#include "support/FirebirdServer.h"
#include "support/Fixtures.h"
#include "support/TestDatabase.h"
#include "support/WarningLog.h"

#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangXuanZe.h"
#include "TICDBianMaXuanZe.h"
#include "TJiLu8Lie.h"
#include "TKeShiXuanZeDlg.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "TRuKuPiCiJiLu.h"
#include "TSaoMiaoPinMu.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TTiaoMaSaoMiao.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "trukumingxixuanzedlg.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace shelltest;

namespace {

// The windows the main window's menus open, each with the buttons that read
// its lists again (none: it reads when it opens, when a row is chosen and
// when its search box is typed into). A window the menus open that this
// table does not know fails the test, so a new one is added here.
const std::map<QString, QStringList>& clCaiDanChuangKou()
{
    static const std::map<QString, QStringList> windows{
        {QStringLiteral("T3MLGuanLi"), {}},
        {QStringLiteral("TBacklogProcess"), {QStringLiteral("pushButton_ChaXun")}},
        {QStringLiteral("TBingLiNeiRongYuShe"), {QStringLiteral("pushButton_ShuaXin")}},
        {QStringLiteral("TBingRenDangAnFengCunGuanLi"), {}},
        {QStringLiteral("TBingRenJiChuXinXiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TCaiWuShouZhiLiuShuiDengZhang"), {QStringLiteral("pushButton_ChaXun_ShouRu")}},
        {QStringLiteral("TCaoZuoYuanHeQuanXianGuanHu"), {}},
        {QStringLiteral("TChangDiWenShiDuJainCe"), {QStringLiteral("pushButton_ZhiXingChaXun")}},
        {QStringLiteral("TDaYinMuBanGuanLi"), {}},
        {QStringLiteral("TGeRenQianFeiGuanLi"), {QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")}},
        {QStringLiteral("TGeRenYuFuFeiGuanLi"), {}},
        {QStringLiteral("TGongHuoShangGuanLi"), {}},
        {QStringLiteral("TGuaHaoDanGuanHu"), {QStringLiteral("pushButton_WeiJieZhen_ChaXun")}},
        {QStringLiteral("TGuaHaoDengJiGuanLi"), {}},
        {QStringLiteral("TGuaHaoJieZhenTongJiChaXun"), {QStringLiteral("pushButton_MingXi_ChaXun")}},
        {QStringLiteral("THouTaiShuJuChaXunDaoChu"), {}},
        {QStringLiteral("THuaJiaShouFei"), {}},
        {QStringLiteral("THuiYuanXinXiGuanHu"), {}},
        {QStringLiteral("TJiBingICDShouShuCaoZuoBianMaFrm"), {}},
        {QStringLiteral("TJiaTingDangAnChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TKeShiGuanHu"), {}},
        {QStringLiteral("TKuCunChaXun"), {QStringLiteral("pushButton_ZongLiangChaXun"), QStringLiteral("pushButton_MingXiChaXun")}},
        {QStringLiteral("TKuCunDiLiangTiXing"), {QStringLiteral("pushButton_XianShiTiXing")}},
        {QStringLiteral("TKuCunPanDianChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TKuCunPanDianDengJi"), {}},
        {QStringLiteral("TKuCunYouXiaoQiDaoQiTiXing"), {QStringLiteral("pushButton_XianShiTiXing")}},
        {QStringLiteral("TMenZhenDengJiRiZhiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TMenZhenJiuZhen"), {}},
        {QStringLiteral("TMenZhenRiZhiMuBanGuanHu"), {}},
        {QStringLiteral("TMenZhenSuiFangYuYue"), {}},
        {QStringLiteral("TMenZhenSuiFangZhiXing"), {QStringLiteral("pushButton_TiQuYuYueBiao")}},
        {QStringLiteral("TPinMuJinHuoJiHua"), {QStringLiteral("pushButton_ShengChengJiHua")}},
        {QStringLiteral("TPinMuZhuiSuMaHenJiChaXunFrm"), {QStringLiteral("pushButton_ChuKu_ZhiXingChaXun")}},
        {QStringLiteral("TRenGongZhiNengHuiHuaFrm"), {}},
        {QStringLiteral("TShouFeiDanJiuCuoJIeGuoChaXunFrm"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TShouFeiDanJuChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")}},
        {QStringLiteral("TShouFeiDanSaoMaFaYaoFrm"), {}},
        {QStringLiteral("TShouRuZhiChuHuiZong"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TTeJiaPinMuGuanHu"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWanNengChaXun"), {}},
        {QStringLiteral("TWoDeCaiDanGuanHuFrm"), {}},
        {QStringLiteral("TWoDeGongZuoBiJi"), {}},
        {QStringLiteral("TWuPinChuKu"), {}},
        {QStringLiteral("TWuPinChuKuHuiZong"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinChuKuMingXiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinJiaGeTiaoZhengChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinRuKuDengJi"), {}},
        {QStringLiteral("TWuPinRuKuHuiZong"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinRuKuMingXiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinRuKuMingXiJiuCuoChaXunFrm"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TWuPinShouJiaTiaoZheng"), {}},
        {QStringLiteral("TXiaoDuMieJunDengJi"), {}},
        {QStringLiteral("TXueXiYuanDi"), {}},
        {QStringLiteral("TYaoCaiRuKuChuKuMingXiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYaoCaiRuKuChuKuZongHeChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYaoPinYangHuDengJi"), {}},
        {QStringLiteral("TYaoPinYangHuDengJiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYanFangHeQiTaYiZhu"), {}},
        {QStringLiteral("TYiCheXiaoChuKuDanJuChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYiCheXiaoMenZhenDengJiRiZhiChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYiCheXiaoShouFeiDanJuChaXun"), {QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")}},
        {QStringLiteral("TYiCheXiaoYiZhuDanChaXun"), {QStringLiteral("pushButton_YiZhuDan_ChaXun")}},
        {QStringLiteral("TYiLiaoYongPinHuiSunDengJi"), {QStringLiteral("pushButton_ChaXun_ZhiXing")}},
        {QStringLiteral("TYiXueZhengMingWenShuGuanLi"), {QStringLiteral("pushButton_ZhiXingChaXun")}},
        {QStringLiteral("TYiZhuDanChaXunTongJi"), {QStringLiteral("pushButton_YiZhuDan_ChaXun")}},
    };
    return windows;
}

// The modal dialogs that keep a list, opened here as windows of their own
// (a dialog stays open across a reconnect as well: the main window's
// question comes up over it). Each reads again through its search box or
// its list.
struct ClDuiHua
{
    const char* name;
    std::function<QDialog*(QWidget* parent)> create;
};

QVariant clHolder[8];
TJiLu8Lie clJiLu;
TRuKuPiCiJiLu clPiCi;
QList<TSaoMiaoPinMu> clSaoMiao;

const QList<ClDuiHua>& clDuiHuaKuang()
{
    static const QList<ClDuiHua> dialogs{
        {"T3MLXuanZe", [](QWidget* p) { return new T3MLXuanZe(Glo_DangQianHuiHua, &clJiLu, p); }},
        {"TBingRenXuanZe", [](QWidget* p) { return new TBingRenXuanZe(Glo_DangQianHuiHua, clHolder, p); }},
        {"TCaoZuoYuanXuanZeDlg", [](QWidget* p) { return new TCaoZuoYuanXuanZeDlg(Glo_DangQianHuiHua, clHolder, p); }},
        {"TGongHuoShangXuanZe", [](QWidget* p) { return new TGongHuoShangXuanZe(Glo_DangQianHuiHua, &clJiLu, p); }},
        {"TICDBianMaXuanZe", [](QWidget* p) { return new TICDBianMaXuanZe(Glo_DangQianHuiHua, &clJiLu, p); }},
        {"TKeShiXuanZeDlg", [](QWidget* p) { return new TKeShiXuanZeDlg(Glo_DangQianHuiHua, clHolder, p); }},
        {"TMenZhenRiZhiMuBanXuanZe",
         [](QWidget* p) { return new TMenZhenRiZhiMuBanXuanZe(Glo_DangQianHuiHua, clHolder, false, p); }},
        {"TMenZhenRiZhiXuanZeDlg", [](QWidget* p) { return new TMenZhenRiZhiXuanZeDlg(Glo_DangQianHuiHua, clHolder, p); }},
        {"TMenZhenShouFeiDanXuanZeDlg",
         [](QWidget* p) { return new TMenZhenShouFeiDanXuanZeDlg(Glo_DangQianHuiHua, QString(), clHolder, p); }},
        {"TShouCangZhengDanYiZhuXuanZe",
         [](QWidget* p) { return new TShouCangZhengDanYiZhuXuanZe(Glo_DangQianHuiHua, clHolder, p); }},
        {"TTiaoMaSaoMiao", [](QWidget* p) { return new TTiaoMaSaoMiao(Glo_DangQianHuiHua, &clSaoMiao, p); }},
        {"TYanFangXuanZe", [](QWidget* p) { return new TYanFangXuanZe(Glo_DangQianHuiHua, clHolder, p); }},
        {"TYiZhuXuanZe", [](QWidget* p) { return new TYiZhuXuanZe(Glo_DangQianHuiHua, clHolder, -1, false, p); }},
        {"trukumingxixuanzedlg", [](QWidget* p) { return new trukumingxixuanzedlg(Glo_DangQianHuiHua, &clPiCi, p); }},
    };
    return dialogs;
}

// The dialogs the test opened as windows.
QList<QPointer<QDialog>> clDuiHuaChuangKou;

// Answers what a window asks while it is driven: questions "no", other
// boxes closed, other dialogs cancelled; keeps their texts and names.
class ClDaFu : public JianShi<QDialog>
{
public:
    ClDaFu()
        : JianShi<QDialog>([this](QDialog* d) {
            if (clDuiHuaChuangKou.contains(d))
                return;
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                texts << box->text();
                QAbstractButton* no = box->button(QMessageBox::No);
                (no ? no : box->buttons().value(0))->click();
                return;
            }
            texts << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        })
    {
    }
    QStringList texts;
};

// Drives a window after the reconnect as the operator would read it again:
// its query buttons, its search boxes, then a row chosen in each list (which
// reads the row's details). What went wrong: each read the data module
// logged as failed and each list left with an error.
QStringList clDuQuYiCi(QWidget* w, const QStringList& buttons)
{
    clinictest::WarningLog log;
    ClDaFu answers;
    QStringList faults;
    for (const QString& name : buttons) {
        auto* b = w->findChild<QPushButton*>(name);
        if (!b) {
            faults << QStringLiteral("no button ") + name;
            continue;
        }
        b->click();
    }
    for (QLineEdit* search : w->findChildren<QLineEdit*>()) {
        if (!search->objectName().startsWith(QLatin1String("lineEdit_JianSuo")) || !search->isVisible())
            continue;
        search->setText(QStringLiteral("a"));
        emit search->textEdited(search->text());
        search->clear();
        emit search->textEdited(QString());
    }
    for (QAbstractItemView* view : w->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (!view->isVisible() || !model || model->rowCount() == 0)
            continue;
        const int row = view->currentIndex().row() == 0 && model->rowCount() > 1 ? 1 : 0;
        view->setCurrentIndex(model->index(row, 0));
    }
    QTest::qWait(0);
    for (const QString& warning : log.warnings()) {
        if (warning.contains(QLatin1String("operation failed")) || warning.startsWith(QLatin1String("QSqlQuery"))
            || warning.contains(QLatin1String("connection to the clinic database was lost")))
            faults << warning.left(300);
    }
    for (QSqlQueryModel* model : w->findChildren<QSqlQueryModel*>()) {
        if (model->lastError().isValid())
            faults << QStringLiteral("a list: ") + model->lastError().text();
    }
    if (!faults.isEmpty() && !answers.texts.isEmpty())
        faults << QStringLiteral("said: ") + answers.texts.join(QStringLiteral(" / "));
    return faults;
}

} // namespace

// The database server restarts while every window that keeps a list is open;
// the program connects again as the main window's "是" does. The lists and
// statements the windows hold were made on the connection before: no window
// crashes, each reads again, and an order is saved and charged.
class TestChongLian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowsOutliveAReconnect();

private:
    TMenZhenJiuZhen_YiZhu* openVisit(int patient, int order);

    std::unique_ptr<clinictest::FirebirdServer> m_server;
    std::unique_ptr<clinictest::TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    TZhuChuangKou* m_window = nullptr;
};

void TestChongLian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
    m_server = std::make_unique<clinictest::FirebirdServer>();
    QVERIFY2(m_server->isValid() && m_server->start(), qPrintable(m_server->error()));
    m_db = std::make_unique<clinictest::TestDatabase>();
    QVERIFY(m_db->isValid());
    QString error;
    QVERIFY2(dm()->LianJieShuJuKu(true, m_db->path(), clinictest::FirebirdServer::host(), m_server->port(),
                                  clinictest::FirebirdServer::user(), m_server->password(),
                                  TFireBirdDataModule::MoRenLianJieXuanXiang, &error),
             qPrintable(error));
    m_dir = std::make_unique<QTemporaryDir>(clinictest::TestDatabase::scratchDir() + QStringLiteral("/chonglian-XXXXXX"));
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
    Glo_DangQianHuiHua = new TDengLuHuiHua;
}

void TestChongLian::cleanupTestCase()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    TIniCfgDataModule::ShiLi()->GuanBi();
    dm()->GuanBiShuJuKu();
    m_server.reset();
    m_db.reset();
}

// A visit window on the patient, the order current in its order panel.
TMenZhenJiuZhen_YiZhu* TestChongLian::openVisit(int patient, int order)
{
    auto* visit = new TMenZhenJiuZhen(Glo_DangQianHuiHua, patient, m_window);
    visit->JiHuoXianShi();
    if (!QTest::qWaitFor([visit, patient] { return visit->DangQianBingRen().AAC001.toInt() == patient; }))
        return nullptr;
    auto* panel = visit->findChild<TMenZhenJiuZhen_YiZhu*>();
    auto* orders = panel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
    return Glo_DingWeiHang(orders, QStringLiteral("YIZHUJILUSN"), order, true) >= 0 ? panel : nullptr;
}

void TestChongLian::windowsOutliveAReconnect()
{
    // Order 7001 of patient 502 to charge, 7002 of patient 501 to change.
    QVERIFY(clinictest::addChargeItems());
    QVERIFY(clinictest::addPatient(502, QStringLiteral("李四")));
    QVERIFY(clinictest::addOrder(7001, 502,
                                 {{1, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {2, 802, QStringLiteral("2"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")}}));
    QVERIFY(clinictest::addOrder(7002, 501,
                                 {{3, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")}}));

    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    dengLu<TYongHuDengLu>();
    // The open windows' thumbnails off (they read nothing): the main window
    // builds every tile anew for each window opened, which was nine tenths
    // of the test's time.
    m_window->findChild<QToolBar*>(QStringLiteral("toolBar_SuoLueTu"))->hide();

    // Every window of the menus, but those that end the session, switch the
    // script or arrange windows; a modal one is closed again (the dialogs
    // that keep a list are opened below as windows).
    {
        ClDaFu answers;
        const QStringList skipped{QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"),
                                  QStringLiteral("action_WoDeShiXiang_FanTiZhongWen"),
                                  QStringLiteral("action_YiKaiChuangKou_HuiFuSuoYou"),
                                  QStringLiteral("action_YiKaiChuangKou_ZuiXiaoHuaSuoYou")};
        for (QAction* a : caiDanDongZuo(m_window)) {
            if (a->isEnabled() && !skipped.contains(a->objectName()))
                a->trigger();
        }
    }
    QList<QPointer<QWidget>> windows;
    QStringList unknown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == m_window || !w->isVisible())
            continue;
        windows << w;
        if (!clCaiDanChuangKou().count(QString::fromLatin1(w->metaObject()->className())))
            unknown << QString::fromLatin1(w->metaObject()->className());
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    QStringList missing;
    for (const auto& entry : clCaiDanChuangKou()) {
        const QString& name = entry.first;
        if (std::none_of(windows.cbegin(), windows.cend(),
                         [&name](const QPointer<QWidget>& w) { return name == QLatin1String(w->metaObject()->className()); }))
            missing << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    for (const ClDuiHua& d : clDuiHuaKuang()) {
        QDialog* dialog = d.create(m_window);
        dialog->show();
        clDuiHuaChuangKou << dialog;
    }

    // Patient 501's visit window with order 7002 in its writer; patient
    // 502's with order 7001 current and its print-and-charge panel shown.
    TMenZhenJiuZhen_YiZhu* savePanel = openVisit(501, 7002);
    QVERIFY(savePanel);
    savePanel->findChild<QAction*>(QStringLiteral("action_YiZhu_XiuGaiYiZhu"))->trigger();
    QPointer<TYiZhuShuXie> writer = dingCengChuangKou<TYiZhuShuXie>();
    QVERIFY(writer);
    TMenZhenJiuZhen_YiZhu* chargePanel = openVisit(502, 7001);
    QVERIFY(chargePanel);
    chargePanel->findChild<QAction*>(QStringLiteral("action_YiZhu_DaYinJiShouFei"))->trigger();
    TYiZhuDaYinJiShouFei* charge = chargePanel->DaYinJiShouFeiMianBan();
    QVERIFY(charge && charge->isVisible());
    windows << savePanel->window() << chargePanel->window();

    // The server goes and comes back; the next read finds the connection
    // gone, and the main window's question is answered "是".
    QVERIFY(m_server->stop(true) && m_server->start());
    {
        XiaoXi answers(QMessageBox::Yes);
        QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"), QStringLiteral("INTEGER"))
                     .isValid());
        QTRY_COMPARE(answers.texts, (QStringList{RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(RivaZedIre::LianJieDuanKai),
                                                 RivaZedIre::LianJie_YiChongLian}));
    }
    QVERIFY(dm()->ShiFouYiLianJie());

    // The one-click charge: committed, said so, and the panel's list reads
    // the charged order again.
    auto* chargeList = chargePanel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
    QSignalSpy chargeRead(chargeList->model(), &QAbstractItemModel::modelReset);
    {
        XiaoXi answers(QMessageBox::Yes);
        ShuRuZhiDaAn inputs({0, 10.0});
        charge->findChild<QPushButton*>(QStringLiteral("pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu"))->click();
        QCOMPARE(answers.texts.size(), 2); // the question, then:
        QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
    }
    QTRY_VERIFY(!chargeRead.isEmpty());
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT XJ_A2K3 FROM G_AE23_A1 A JOIN G_YIZHU_A1 B ON "
                                               "B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO WHERE B.YIZHUJILUSN = 7001"))
                 .toDouble(),
             10.0);
    QVERIFY(Glo_DingWeiHang(chargeList, QStringLiteral("YIZHUJILUSN"), 7001, true) >= 0);
    QVERIFY(Glo_DangQianJiLu(chargeList).value(QStringLiteral("SHOUFEIBIAOZHI")).toBool());

    // The order's save: stored, the writer closes and the panel reads again.
    auto* saveList = savePanel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
    QSignalSpy saveRead(saveList->model(), &QAbstractItemModel::modelReset);
    {
        XiaoXi answers(QMessageBox::Yes);
        writer->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_CunPan"))->click();
        QTRY_VERIFY(!writer);
        QCOMPARE(answers.texts, QStringList());
    }
    QTRY_VERIFY(!saveRead.isEmpty());
    QVERIFY(Glo_DingWeiHang(saveList, QStringLiteral("YIZHUJILUSN"), 7002, true) >= 0);

    // A management window's save, which reads its list again.
    auto departments = std::find_if(windows.cbegin(), windows.cend(), [](const QPointer<QWidget>& w) {
        return qstrcmp(w->metaObject()->className(), "TKeShiGuanHu") == 0;
    });
    QVERIFY(departments != windows.cend());
    {
        QWidget* w = *departments;
        XiaoXi answers(QMessageBox::Yes);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ZengJia"))->click();
        w->findChild<QLineEdit*>(QStringLiteral("lineEdit_MingCheng"))->setText(QStringLiteral("康复科"));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_BaoCunXinXi"))->click();
        QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
        const QAbstractItemModel* list = w->findChild<QTableView*>(QStringLiteral("tableView_KeShiLieBiao"))->model();
        QVERIFY(!list->match(list->index(0, 1), Qt::DisplayRole, QStringLiteral("康复科")).isEmpty());
    }

    // Every other window and dialog reads again.
    QStringList faults;
    for (const QPointer<QWidget>& w : windows) {
        if (!w)
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className());
        for (const QString& fault : clDuQuYiCi(w, clCaiDanChuangKou().at(name)))
            faults << name + QStringLiteral(": ") + fault;
    }
    for (const QPointer<QDialog>& d : std::as_const(clDuiHuaChuangKou)) {
        QVERIFY(d && d->isVisible());
        const QString name = QString::fromLatin1(d->metaObject()->className());
        for (const QString& fault : clDuQuYiCi(d, {}))
            faults << name + QStringLiteral(": ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The charge's money and stock hold together, and no transaction stays.
    const QStringList failures = clinictest::afterCase();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestChongLian)
#include "tst_chonglian.moc"
