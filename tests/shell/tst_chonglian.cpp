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
#include "TGongHuoShang_BianJi.h"
#include "THuaJiaShouFei.h"
#include "TICDBianMaXuanZe.h"
#include "TJiLu8Lie.h"
#include "ShiBaiTiShi.h"
#include "TKeShiXuanZeDlg.h"
#include "TKuCunChaXun.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "TMenZhenJiuZhen_JiaTingDangAn.h"
#include "TMenZhenJiuZhen_JianKangJianCe.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TMenZhenSuiFangZhiXing_DengJi.h"
#include "TBingLiNeiRongYuShe_BianJi.h"
#include "TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"
#include "TWuPinRuKuDengJi_XiuGai.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "TRuKuPiCiJiLu.h"
#include "TSaoMiaoPinMu.h"
#include "TShuJuDaoChu.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TTiaoMaSaoMiao.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuShuXie.h"
#include "TWanNengChaXun.h"
#include "TWoDeCaiDanGuanHuFrm.h"
#include "TWuPinChuKu.h"
#include "TXiTongGuiZeCanShu.h"
#include "TXueXiYuanDi.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"
#include "trukumingxixuanzedlg.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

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

// The warnings that tell of a failed statement: the data module's failed
// reads and writes, Qt's own, the lost connection.
QStringList clShiBai(const QStringList& warnings)
{
    QStringList faults;
    for (const QString& warning : warnings) {
        if (warning.contains(QLatin1String("operation failed")) || warning.startsWith(QLatin1String("QSqlQuery"))
            || warning.contains(QLatin1String("connection to the clinic database was lost")))
            faults << warning.left(300);
    }
    return faults;
}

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
    faults << clShiBai(log.warnings());
    for (QSqlQueryModel* model : w->findChildren<QSqlQueryModel*>()) {
        if (model->lastError().isValid())
            faults << QStringLiteral("a list: ") + model->lastError().text();
    }
    if (!faults.isEmpty() && !answers.texts.isEmpty())
        faults << QStringLiteral("said: ") + answers.texts.join(QStringLiteral(" / "));
    return faults;
}

// A child the step needs; a name the window does not have ends the test.
template <class T>
T* clZi(QWidget* w, const char* name)
{
    T* child = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!child)
        qFatal("no %s in %s", name, w ? w->metaObject()->className() : "no window");
    return child;
}

// The shown window of the class.
QWidget* clChuangKou(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), className) == 0)
            return w;
    }
    return nullptr;
}

// Handles each dialog of type T a step opens (not those the test opened as
// windows of their own).
template <class T>
class ClDaKai : public JianShi<T>
{
public:
    explicit ClDaKai(std::function<void(T*)> handler)
        : JianShi<T>([this, handler](T* d) {
            if (clDuiHuaChuangKou.contains(d))
                return;
            ++m_count;
            handler(d);
        })
    {
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// The patient picker a step opens takes the patient.
class ClXuanBingRen : public ClDaKai<TBingRenXuanZe>
{
public:
    explicit ClXuanBingRen(int patient)
        : ClDaKai<TBingRenXuanZe>([patient](TBingRenXuanZe* d) {
            auto* list = d->findChild<QTableView*>(QStringLiteral("tableView_RenYuanLieBiao"));
            if (Glo_DingWeiHang(list, QStringLiteral("AAC001"), patient, true) < 0)
                d->reject();
            else
                d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        })
    {
    }
};

// Presses the button (or runs the action) of that name, answering "是" to
// what it asks; the message boxes it showed.
QStringList clAnXia(QWidget* w, const char* name)
{
    XiaoXi answers;
    if (auto* action = w->findChild<QAction*>(QLatin1String(name)))
        action->trigger();
    else
        clZi<QPushButton>(w, name)->click();
    return answers.texts;
}

// Exports the window's list through its button and the pop-up, the file
// dialog answered with file.
void clDaoChu(QWidget* w, const char* button, const QString& file)
{
    JianShi<QFileDialog> files([file](QFileDialog* d) {
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(file);
        else
            d->selectFile(file);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
    });
    clZi<QPushButton>(w, button)->click();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* popUp = qobject_cast<TShuJuDaoChu*>(top); popUp && popUp->isVisible()) {
            clZi<QPushButton>(popUp, "pushButton_DaoChu")->click();
            popUp->close();
        }
    }
}

// Presses the button; the hint it showed under a field (none: empty).
QString clQiPao(QWidget* w, const char* button)
{
    clZi<QPushButton>(w, button)->click();
    return qiPaoWenBen();
}

void clTianXie(QWidget* w, const char* name, const QString& text)
{
    auto* edit = clZi<QLineEdit>(w, name);
    edit->setText(text);
    emit edit->textEdited(text);
}

// Searches the item in the search box and takes the one found (Return).
void clQuPinMu(QWidget* w, const char* box, const QString& text)
{
    clTianXie(w, box, text);
    QTest::keyClick(clZi<QLineEdit>(w, box), Qt::Key_Return);
}

void clXuanXiang(QWidget* w, const char* name, const QString& text)
{
    auto* box = clZi<QComboBox>(w, name);
    const int index = box->findText(text);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(text), name);
    box->setCurrentIndex(index);
}

bool clXuanHang(QWidget* w, const char* view, const char* column, int value)
{
    return Glo_DingWeiHang(clZi<QTableView>(w, view), QLatin1String(column), value, true) >= 0;
}

QString clZhi(const QString& sql)
{
    return clinictest::rowsOf(sql).join(QLatin1Char('\n'));
}

// Patient 501's visit window, whose panels save below; the attachment and
// the slip with arrears the fixture gave him.
QPointer<TMenZhenJiuZhen> clJiuZhen;
int clFuJian = -1;
int clQianFeiDan = -1;
// A slip of 501 charged without its stock, to dispense; one of 503 to revoke.
int clFaYaoDan = -1;
int clCheXiaoDan = -1;
// The rules dialog, opened from the menu before the server went.
QPointer<TXiTongGuiZeCanShu> clGuiZe;

std::function<QWidget*()> clFangWen()
{
    return [] { return static_cast<QWidget*>(clJiuZhen.data()); };
}

// The visit-log writer open on the log.
TMenZhenRiZhiShuXie* clRiZhiShuXie(int log)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* writer = qobject_cast<TMenZhenRiZhiShuXie*>(w);
        if (writer && writer->isVisible() && writer->RiZhiSN() == log)
            return writer;
    }
    return nullptr;
}

// A window that saves after the reconnect: where it saves, what it had
// been brought to before the server went (the search panels it made, the
// row it had open), and the save, which checks what was said and stored.
struct ClBaoCun
{
    const char* name;
    std::function<QWidget*()> window;
    std::function<void(QWidget*)> before;
    std::function<void(QWidget*)> save;
};

std::function<QWidget*()> clCaiDan(const char* className)
{
    return [className] { return clChuangKou(className); };
}

const QList<ClBaoCun>& clBaoCunBiao()
{
    static const QList<ClBaoCun> rows{
        // A new person with a slip: typed before the server went, saved after.
        {"registration desk", clCaiDan("TGuaHaoDengJiGuanLi"),
         [](QWidget* w) {
             clTianXie(w, "lineEdit_PD_XingMing", QStringLiteral("王小丽"));
             clTianXie(w, "lineEdit_PD_ChuShengRiQi", QStringLiteral("20060317"));
         },
         [](QWidget* w) {
             clZi<QCheckBox>(w, "checkBox_GuaHao_TongBuGuaHao")->setChecked(true);
             clXuanXiang(w, "comboBox_GuaHao_YiShengKeShi", QStringLiteral("(1)  管理员"));
             clXuanXiang(w, "comboBox_GuaHao_GuaHaoLeiXing", QStringLiteral("(12.00) 普通挂号费"));
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT A.AAC003, CAST(A.CSRQ AS DATE), B.YUYUEYISHENGSN, "
                                           "B.SHOUFEIXIANGMU_3MLSN, B.YINGSHOUJINE FROM G_JCXXB A JOIN G_GUAHAO_A1 B "
                                           "ON B.BINGRENSN = A.AAC001 WHERE A.AAC003 = '王小丽'")),
                      QStringLiteral("王小丽|2006-03-17|1|830|12"));
         }},
        {"suppliers", clCaiDan("TGongHuoShangGuanLi"), {},
         [](QWidget* w) {
             ClDaKai<TGongHuoShang_BianJi> edit([](TGongHuoShang_BianJi* d) {
                 clZi<QLineEdit>(d, "lineEdit_MingCheng")->setText(QStringLiteral("康泰医药"));
                 clZi<QPushButton>(d, "pushButton_QueDing")->click();
             });
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_ZengJia")->click();
             QCOMPARE(edit.count(), 1);
             QCOMPARE(answers.texts, QStringList());
             const QString sn =
                 clZhi(QStringLiteral("SELECT GONGHUOSHANGSN FROM G_GONGHUOSHANG WHERE MINGCHENG = '康泰医药'"));
             QVERIFY(!sn.isEmpty());
             QCOMPARE(Glo_DangQianJiLu(clZi<QTableView>(w, "tableView_GongHuoShangLieBiao"))
                          .value(QStringLiteral("GONGHUOSHANGSN"))
                          .toString(),
                      sn);
         }},
        {"operators", clCaiDan("TCaoZuoYuanHeQuanXianGuanHu"), {},
         [](QWidget* w) {
             clZi<QPushButton>(w, "pushButton_ZengJia")->click();
             clZi<QLineEdit>(w, "lineEdit_XingMing")->setText(QStringLiteral("孙护士"));
             QCOMPARE(clAnXia(w, "pushButton_BaoCunXinXi"), QStringList{RivaZedIre::T046_CaoZuoChengGong});
             QCOMPARE(clZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE01_A1 WHERE USERNAME = '孙护士'")),
                      QStringLiteral("1"));
             const int user =
                 clZhi(QStringLiteral("SELECT USERSN FROM G_AE01_A1 WHERE USERNAME = '孙护士'")).toInt();
             QVERIFY(clXuanHang(w, "tableView_RenYuanLieBiao", "USERSN", user));
         }},
        // The note chosen before the server went, its text saved after.
        {"work notes", clCaiDan("TWoDeGongZuoBiJi"),
         [](QWidget* w) { QVERIFY(clXuanHang(w, "tableView_BiJi", "LIUSHUISN", 1)); },
         [](QWidget* w) {
             auto* content = clZi<QPlainTextEdit>(w, "plainTextEdit_NeiRong");
             content->setPlainText(content->toPlainText() + QStringLiteral(",改到周三"));
             QCOMPARE(clAnXia(w, "pushButton_CunPan"), QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_BIJI WHERE LIUSHUISN = 1")),
                      QStringLiteral("讨论排班,改到周三"));
         }},
        // The account chosen before, the deposit after.
        {"prepaid deposit", clCaiDan("TGeRenYuFuFeiGuanLi"),
         [](QWidget* w) { QVERIFY(clXuanHang(w, "tableView_RenYuanKaiHuLieBiao", "BINGRENSN", 501)); },
         [](QWidget* w) {
             clZi<QDoubleSpinBox>(w, "doubleSpinBox_JiaoNa_JinE")->setValue(50);
             QCOMPARE(clAnXia(w, "pushButton_JiaoNa_QueRen").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clinictest::balanceCents(501), qint64(15000));
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_YuE")->text(), QStringLiteral("150.00"));
         }},
        // The slip chosen before, repaid after in full.
        {"arrears repayment", clCaiDan("TGeRenQianFeiGuanLi"),
         [](QWidget* w) {
             clZi<QPushButton>(w, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
             QVERIFY(clXuanHang(w, "tableView_ChaXunJieGuo_ShouFeiDanChaXun", "BINGRENSN", 502));
         },
         [](QWidget* w) {
             const QString slip = Glo_DangQianJiLu(clZi<QTableView>(w, "tableView_ChaXunJieGuo_ShouFeiDanChaXun"))
                                      .value(QStringLiteral("SHOUFEIDANJUHAO"))
                                      .toString();
             ShuRuZhiDaAn inputs({5.0, 0});
             QCOMPARE(clAnXia(w, "pushButton_HuiKuan"), QStringList{RivaZedIre::T046_CaoZuoChengGong});
             QCOMPARE(clZhi(QStringLiteral("SELECT XJ_A2K2, XJ_A2K3 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = ") + slip),
                      QStringLiteral("8|8"));
         }},
        // The search panel made before; the patient, the item and the charge after.
        {"charging desk", clCaiDan("THuaJiaShouFei"),
         [](QWidget* w) { clTianXie(w, "lineEdit_3MLJianSuo", QStringLiteral("诊")); },
         [](QWidget* w) {
             {
                 ClXuanBingRen patient(502);
                 clZi<QPushButton>(w, "pushButton_XuanZeRenYuan")->click();
                 QCOMPARE(patient.count(), 1);
             }
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_XingMing")->text(), QStringLiteral("李四"));
             {
                 ShuRuZhiDaAn quantity({2});
                 clQuPinMu(w, "lineEdit_3MLJianSuo", QStringLiteral("诊查"));
                 QCOMPARE(quantity.count(), 1);
             }
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             const int slip = static_cast<THuaJiaShouFei*>(w)->ShouFeiDanJuHao;
             QVERIFY(slip > 0);
             QCOMPARE(clZhi(QStringLiteral("SELECT A.BINGRENSN, B.MLSN, B.SL, A.XJ_A2K2 FROM G_AE23_A1 A JOIN "
                                           "G_AE23_A2 B ON B.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO WHERE "
                                           "A.SHOUFEIDANJUHAO = %1")
                                .arg(slip)),
                      QStringLiteral("502|803|2|16"));
         }},
        // The batch list made before; the line taken from it and saved after.
        {"goods-out", clCaiDan("TWuPinChuKu"), [](QWidget* w) { clTianXie(w, "lineEdit_JianSuo", QStringLiteral("布")); },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("布洛芬"));
             clZi<QSpinBox>(w, "spinBox_ChuKuLiang")->setValue(3);
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             // Out of the batch's 20, one went with a charge before.
             QCOMPARE(clZhi(QStringLiteral("SELECT B.RUKU_MINGXIJILUSN, B.SL, R.SHENGYUSHULIANG FROM G_KC_C2 B JOIN "
                                           "G_KC_R2 R ON R.MINGXIJILUSN = B.RUKU_MINGXIJILUSN WHERE B.CHUKUDANJUHAO = %1")
                                .arg(static_cast<TWuPinChuKu*>(w)->DangQianDanJuHao())),
                      QStringLiteral("9110|3|16"));
         }},
        // The search panel made before; the line, its change in the line
        // dialog, the supplier and the save after.
        {"goods-in", clCaiDan("TWuPinRuKuDengJi"),
         [](QWidget* w) { clTianXie(w, "lineEdit_JianSuo", QStringLiteral("维")); },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("维生素"));
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_MC")->text(), QStringLiteral("维生素C片"));
             clZi<QDoubleSpinBox>(w, "doubleSpinBox_DJ_JJ")->setValue(2);
             clZi<QDoubleSpinBox>(w, "doubleSpinBox_DJ_SJ")->setValue(3.5);
             clZi<QSpinBox>(w, "spinBox_SL")->setValue(4);
             clZi<QLineEdit>(w, "lineEdit_SCRQ")->setText(QStringLiteral("20240101"));
             clZi<QLineEdit>(w, "lineEdit_YXRQ")->setText(QStringLiteral("20271231"));
             clZi<QLineEdit>(w, "lineEdit_ChanPinPiHao")->setText(QStringLiteral("V1"));
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             auto* lines = clZi<QTableView>(w, "tableView_RuKuLieBiao");
             {
                 ClDaKai<TWuPinRuKuDengJi_XiuGai> line([](TWuPinRuKuDengJi_XiuGai* d) {
                     clZi<QSpinBox>(d, "spinBox_SL")->setValue(5);
                     clZi<QPushButton>(d, "pushButton_QueDing")->click();
                 });
                 lines->selectRow(0);
                 emit lines->doubleClicked(lines->model()->index(0, 0));
                 QCOMPARE(line.count(), 1);
             }
             {
                 ClDaKai<TGongHuoShangXuanZe> supplier([](TGongHuoShangXuanZe* d) {
                     if (clXuanHang(d, "tableView_GongHuoShangLieBiao", "GONGHUOSHANGSN", 601))
                         clZi<QPushButton>(d, "pushButton_QueDing")->click();
                     else
                         d->reject();
                 });
                 clZi<QPushButton>(w, "pushButton_XuanGongHuoShang")->click();
                 QCOMPARE(supplier.count(), 1);
             }
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_GongHuoShang")->text(), QStringLiteral("仁和医药"));
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT A.GONGHUOSHANGSN, B.RUKUSHULIANG, B.SHENGYUSHULIANG, B.JJ, C.KCSL "
                                           "FROM G_KC_R1 A JOIN G_KC_R2 B ON B.RUKUDANJUHAO = A.RUKUDANJUHAO JOIN "
                                           "G_3MMX C ON C.MLSN = B.MLSN WHERE B.MLSN = 812")),
                      QStringLiteral("601|5|5|2|5"));
         }},
        // A batch counted after: two short.
        {"stock-taking", clCaiDan("TKuCunPanDianDengJi"), {},
         [](QWidget* w) {
             {
                 ClDaKai<trukumingxixuanzedlg> chooser([](trukumingxixuanzedlg* d) {
                     if (clXuanHang(d, "tableView_KuCunLieBiao", "RUKU_MINGXIJILUSN", 9111))
                         clZi<QPushButton>(d, "pushButton_QueDing")->click();
                     else
                         d->reject();
                 });
                 clZi<QPushButton>(w, "pushButton_XuanZeKuCunPiCi")->click();
                 QCOMPARE(chooser.count(), 1);
             }
             clZi<QSpinBox>(w, "spinBox_SL_ShiWu")->setValue(8);
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T488_PanDianCunPanChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT B.SHENGYUSHULIANG, C.KCSL FROM G_KC_R2 B JOIN G_3MMX C ON "
                                           "C.MLSN = B.MLSN WHERE B.MINGXIJILUSN = 9111")),
                      QStringLiteral("8|8"));
         }},
        // The item opened to change before; changed and saved after.
        {"catalogue", clCaiDan("T3MLGuanLi"),
         [](QWidget* w) {
             QVERIFY(clXuanHang(w, "tableView_3MLLieBiao", "MLSN", 814));
             clZi<QPushButton>(w, "pushButton_XiuGai")->click();
             QVERIFY(clZi<QWidget>(w, "widget_YaoCaiXinXi")->isEnabled());
         },
         [](QWidget* w) {
             clZi<QLineEdit>(w, "lineEdit_YP_BeiZhuXinXi")->setText(QStringLiteral("饭后服"));
             QCOMPARE(clAnXia(w, "pushButton_YP_BaoCun"), QStringList{RivaZedIre::T091_BaoCunXiangMuMa});
             QVERIFY(!clZi<QWidget>(w, "widget_YaoCaiXinXi")->isEnabled());
             QCOMPARE(clZhi(QStringLiteral("SELECT MC, BZXX FROM G_3MMX WHERE MLSN = 814")),
                      QStringLiteral("甘草片|饭后服"));
         }},
        {"special prices", clCaiDan("TTeJiaPinMuGuanHu"),
         [](QWidget* w) {
             clZi<QTabWidget>(w, "tabWidget_ZhuMianBan")->setCurrentIndex(0);
             clTianXie(w, "lineEdit_JianSuo", QStringLiteral("理"));
         },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("理疗"));
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_MC")->text(), QStringLiteral("理疗"));
             clZi<QDoubleSpinBox>(w, "doubleSpinBox_TeJia")->setValue(30);
             const QDate end = QDate::currentDate().addDays(7);
             clZi<QLineEdit>(w, "lineEdit_TeJiaJieZhiRiQi")->setText(end.toString(QStringLiteral("yyyyMMdd")));
             XiaoXi answers;
             QCOMPARE(clQiPao(w, "pushButton_TeJiaDengJi"), QString());
             QCOMPARE(answers.texts, QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT TEJIA, CAST(JIEZHISHIJIAN AS DATE) FROM G_3MMX_A4B1 WHERE MLSN = 815")),
                      QStringLiteral("30|") + end.toString(Qt::ISODate));
             QCOMPARE(Glo_DangQianJiLu(clZi<QTableView>(w, "tableView_DangQianTeJiaLieBiao"))
                          .value(QStringLiteral("MLSN"))
                          .toInt(),
                      815);
         }},
        {"price change", clCaiDan("TWuPinShouJiaTiaoZheng"),
         [](QWidget* w) { clTianXie(w, "lineEdit_JianSuo", QStringLiteral("板")); },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("板蓝根"));
             clZi<QDoubleSpinBox>(w, "doubleSpinBox_DJ2")->setValue(6.5);
             QCOMPARE(clQiPao(w, "pushButton_TiaoJiaDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT B.DJ1, B.DJ2, C.DJ_SJ FROM G_KC_T2 B JOIN G_3MMX C ON "
                                           "C.MLSN = B.MLSN WHERE B.MLSN = 816")),
                      QStringLiteral("5|6.5|6.5"));
         }},
        // The recipe chosen before, its head saved after.
        {"recipes", clCaiDan("TYanFangHeQiTaYiZhu"),
         [](QWidget* w) { QVERIFY(clXuanHang(w, "tableView_YanFangLieBiao", "LIUSHUISN", 1)); },
         [](QWidget* w) {
             clZi<QLineEdit>(w, "lineEdit_YanFang_DaLei")->setText(QStringLiteral("解表剂"));
             QCOMPARE(clAnXia(w, "pushButton_CunPan_YanFang"), QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT MINGCHENG, DALEI FROM G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = 1")),
                      QStringLiteral("桂枝汤|解表剂"));
         }},
        // The template chosen before, saved after.
        {"visit-log templates", clCaiDan("TMenZhenRiZhiMuBanGuanHu"),
         [](QWidget* w) { QVERIFY(clXuanHang(w, "tableView_XY", "LIUSHUISN", 1)); },
         [](QWidget* w) {
             clZi<QLineEdit>(w, "lineEdit_XY_ZhuSu")->setText(QStringLiteral("发热,咳嗽"));
             QCOMPARE(clAnXia(w, "pushButton_CunPan_XY"), QStringList{RivaZedIre::T046_CaoZuoChengGong});
             QCOMPARE(clZhi(QStringLiteral("SELECT ZHUSHU FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 1")),
                      QStringLiteral("发热,咳嗽"));
         }},
        {"phrase presets", clCaiDan("TBingLiNeiRongYuShe"), {},
         [](QWidget* w) {
             ClDaKai<TBingLiNeiRongYuShe_BianJi> edit([](TBingLiNeiRongYuShe_BianJi* d) {
                 clZi<QComboBox>(d, "comboBox_DaLei")->setCurrentText(QStringLiteral("运动"));
                 clZi<QLineEdit>(d, "lineEdit_NeiRong")->setText(QStringLiteral("每日步行"));
                 clZi<QPushButton>(d, "pushButton_QueDing")->click();
             });
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_ZengJia")->click();
             QCOMPARE(edit.count(), 1);
             QCOMPARE(answers.texts, QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT USERSN, DALEI FROM G_GERENDINGZHI_A1 WHERE NEIRONG = '每日步行'")),
                      QStringLiteral("1|运动"));
         }},
        {"damaged supplies register", clCaiDan("TYiLiaoYongPinHuiSunDengJi"),
         [](QWidget* w) {
             clZi<QTabWidget>(w, "tabWidget_ZhuMianBan")->setCurrentIndex(0);
             clTianXie(w, "lineEdit_JianSuo", QStringLiteral("输"));
         },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("输液器"));
             clZi<QSpinBox>(w, "spinBox_HuiSunShuLiang")->setValue(2);
             clZi<QLineEdit>(w, "lineEdit_YouXiaoRiQi")->setText(QStringLiteral("20270131"));
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT MLSN, HUISUNSHULIANG FROM G_YLYP_HSDJ")), QStringLiteral("802|2"));
         }},
        {"sterilisation register", clCaiDan("TXiaoDuMieJunDengJi"), {},
         [](QWidget* w) {
             clZi<QComboBox>(w, "comboBox_XiaoDuDuiXiang")->setEditText(QStringLiteral("治疗室"));
             clZi<QComboBox>(w, "comboBox_XiaoDuFangShi")->setEditText(QStringLiteral("紫外线照射"));
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT XIAODUDUIXIANG, XIAODUFANGSHI FROM G_XDMJDJ")),
                      QStringLiteral("治疗室|紫外线照射"));
         }},
        {"storeroom climate", clCaiDan("TChangDiWenShiDuJainCe"), {},
         [](QWidget* w) {
             clZi<QComboBox>(w, "comboBox_JianCeChangDi")->setEditText(QStringLiteral("冷藏区"));
             clZi<QLineEdit>(w, "lineEdit_ShangWu_WenDu_1")->setText(QStringLiteral("4"));
             clZi<QLineEdit>(w, "lineEdit_ShangWu_ShiDu_1")->setText(QStringLiteral("55"));
             QCOMPARE(clAnXia(w, "pushButton_QueRenLuRu").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT CHANGDI, SHANGWU_WENDU_1, SHANGWU_SHIDU_1 FROM G_KC_KFJC")),
                      QStringLiteral("冷藏区|4|55"));
         }},
        {"drug maintenance register", clCaiDan("TYaoPinYangHuDengJi"),
         [](QWidget* w) { clTianXie(w, "lineEdit_JianSuo", QStringLiteral("阿")); },
         [](QWidget* w) {
             clQuPinMu(w, "lineEdit_JianSuo", QStringLiteral("阿莫西林"));
             clZi<QComboBox>(w, "comboBox_YangHuJieLun")->setEditText(QStringLiteral("正常"));
             QCOMPARE(clQiPao(w, "pushButton_NaRuDengJi"), QString());
             QCOMPARE(clAnXia(w, "pushButton_CunPan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT MLSN, YANGHUJIELUN FROM G_KCYH_A2")), QStringLiteral("801|正常"));
         }},
        {"follow-up planning", clCaiDan("TMenZhenSuiFangYuYue"), {},
         [](QWidget* w) {
             {
                 ClXuanBingRen patient(502);
                 clZi<QPushButton>(w, "pushButton_XuanZeBingRen")->click();
                 QCOMPARE(patient.count(), 1);
             }
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_PD_XingMing")->text(), QStringLiteral("李四"));
             clZi<QComboBox>(w, "comboBox_YuYueSuiFangFangShi")->setCurrentIndex(2);
             const QDate day = QDate::currentDate().addDays(3);
             clZi<QDateEdit>(w, "dateEdit_YuYueRiQi")->setDate(day);
             QCOMPARE(clAnXia(w, "pushButton_DengJi").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT YUYUERIQI FROM G_SF_A1 WHERE BINGRENSN = 502")),
                      day.toString(Qt::ISODate));
         }},
        // The plans due fetched before; one registered as done after.
        {"follow-up execution", clCaiDan("TMenZhenSuiFangZhiXing"),
         [](QWidget* w) {
             clZi<QPushButton>(w, "pushButton_TiQuYuYueBiao")->click();
             QVERIFY(clXuanHang(w, "tableView_YuYueLieBiao", "SUIFANGJILUHAO", 6001));
         },
         [](QWidget* w) {
             ClDaKai<TMenZhenSuiFangZhiXing_DengJi> entry([](TMenZhenSuiFangZhiXing_DengJi* d) {
                 auto* doctor = clZi<QComboBox>(d, "comboBox_YiShengXinXi");
                 doctor->setCurrentIndex(doctor->findData(1));
                 clZi<QComboBox>(d, "comboBox_SuiFangJieGuo")->setEditText(QStringLiteral("症状改善"));
                 clZi<QPushButton>(d, "pushButton_QueDing")->click();
             });
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_ZhiXingDengJi")->click();
             QCOMPARE(entry.count(), 1);
             QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT SUIFANGZHESN, SUIFANGCHULIJIEGUO FROM G_SF_A2 WHERE "
                                           "SUIFANGJILUHAO = 6001")),
                      QStringLiteral("1|症状改善"));
         }},
        // The to-dos listed before; one handled after, which opens its log.
        {"to-dos", clCaiDan("TBacklogProcess"),
         [](QWidget* w) { clZi<QPushButton>(w, "pushButton_ChaXun")->click(); },
         [](QWidget* w) {
             QCOMPARE(clAnXia(w, "pushButton_ChuLi").size(), 1);
             QCOMPARE(clZhi(QStringLiteral("SELECT B.BANLIZHESN, L.SHIFOUDAIBAN FROM G_DAIBAN_A2 B JOIN G_MR_A1 L "
                                           "ON L.MENZHENJILUSN = B.GUANLIANDANJUHAO")),
                      QStringLiteral("1|false"));
             TMenZhenRiZhiShuXie* log = clRiZhiShuXie(7201);
             QVERIFY(log);
             log->close();
         }},
        // A certificate for a patient chosen after.
        {"medical certificates", clCaiDan("TYiXueZhengMingWenShuGuanLi"),
         [](QWidget* w) { clZi<QTabWidget>(w, "tabWidget")->setCurrentIndex(0); },
         [](QWidget* w) {
             {
                 ClXuanBingRen patient(502);
                 clZi<QPushButton>(w, "pushButton_XuanZeBingRen")->click();
                 QCOMPARE(patient.count(), 1);
             }
             clZi<QComboBox>(w, "comboBox_WenShuBiaoTi")->setEditText(QStringLiteral("病假证明书"));
             clZi<QPlainTextEdit>(w, "plainTextEdit_JiBenBingQing")->setPlainText(QStringLiteral("发热两天"));
             clZi<QPlainTextEdit>(w, "plainTextEdit_ZhenDuanChuLiJianYi")->setPlainText(QStringLiteral("休息三天"));
             QCOMPARE(clAnXia(w, "pushButton_WenShuCunPan").value(1), QStringLiteral("存盘成功,你可以打印文书或者今后查询利用!"));
             QCOMPARE(clZhi(QStringLiteral("SELECT BINGRENSN, WENSHUBIAOTI FROM G_YXZMWS")), QStringLiteral("502|病假证明书"));
         }},
        // The slip taken before from the picker; its stock issued after.
        {"dispensing by scan", clCaiDan("TShouFeiDanSaoMaFaYaoFrm"),
         [](QWidget* w) {
             ClDaKai<TMenZhenShouFeiDanXuanZeDlg> pick([](TMenZhenShouFeiDanXuanZeDlg* d) {
                 if (clXuanHang(d, "tableView_ShouFeiDan", "SHOUFEIDANJUHAO", clFaYaoDan))
                     clZi<QPushButton>(d, "pushButton_QueDing")->click();
                 else
                     d->reject();
             });
             clZi<QPushButton>(w, "pushButton_XuanShouFeiDan")->click();
             QCOMPARE(pick.count(), 1);
             QCOMPARE(clZi<QLineEdit>(w, "lineEdit_ShouFeiDanHao")->text(), QString::number(clFaYaoDan));
         },
         [](QWidget* w) {
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_FaYaoChuKu")->click();
             // Asked first: no code was scanned.
             QCOMPARE(answers.texts.size(), 2);
             QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT B.MLSN, B.SL FROM G_KC_C1 A JOIN G_KC_C2 B ON B.CHUKUDANJUHAO = "
                                           "A.CHUKUDANJUHAO WHERE A.SHOUFEIDANJUHAO = %1")
                                .arg(clFaYaoDan)),
                      QStringLiteral("801|2"));
         }},
        // The waiting slips listed before; one withdrawn after.
        {"registration slips", clCaiDan("TGuaHaoDanGuanHu"),
         [](QWidget* w) {
             clZi<QPushButton>(w, "pushButton_WeiJieZhen_ChaXun")->click();
             QVERIFY(clXuanHang(w, "tableView_WeiJieZhen", "DANJUHAO", 7302));
         },
         [](QWidget* w) {
             WenBenDaAn note({QStringLiteral("改天再来")});
             QCOMPARE(clAnXia(w, "pushButton_WeiJieZhen_TuiGuaHaoDan").value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT SHIFOUTUIHAO, TUIHAOBEIZHUXINXI FROM G_GUAHAO_A2 WHERE DANJUHAO = 7302")),
                      QStringLiteral("true|改天再来"));
         }},
        // The member chosen before; the type changed after.
        {"members", clCaiDan("THuiYuanXinXiGuanHu"),
         [](QWidget* w) { QVERIFY(clXuanHang(w, "tableView_HuiYuanLieBiao", "AAC001", 503)); },
         [](QWidget* w) {
             ClDaKai<QInputDialog> type([](QInputDialog* d) {
                 d->setTextValue(QStringLiteral("金卡会员"));
                 d->accept();
             });
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_XiuGai")->click();
             QCOMPARE(type.count(), 1);
             QCOMPARE(answers.texts, QStringList{RivaZedIre::T046_CaoZuoChengGong});
             QCOMPARE(clZhi(QStringLiteral("SELECT B.HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3 A JOIN G_JCXXB_A3C1 B ON "
                                           "B.HUIYUANLEIXINGHAO = A.HUIYUANLEIXINGHAO WHERE A.AAC001 = 503")),
                      QStringLiteral("金卡会员"));
         }},
        {"archive sealing", clCaiDan("TBingRenDangAnFengCunGuanLi"), {},
         [](QWidget* w) {
             ClXuanBingRen patient(504);
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_FengCun")->click();
             QCOMPARE(patient.count(), 1);
             QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT ISLOCKED, LOCKUSERSN FROM G_JCXXB WHERE AAC001 = 504")),
                      QStringLiteral("true|1"));
             QCOMPARE(Glo_DangQianJiLu(clZi<QTableView>(w, "tableView_FengCunLieBiao")).value(QStringLiteral("AAC001")).toInt(),
                      504);
         }},
        {"finance ledger", clCaiDan("TCaiWuShouZhiLiuShuiDengZhang"), {},
         [](QWidget* w) {
             ClDaKai<TCaiWuShouZhiLiuShuiDengZhang_LuRu> entry([](TCaiWuShouZhiLiuShuiDengZhang_LuRu* d) {
                 clZi<QComboBox>(d, "comboBox_ZhiChuKeMu")->setEditText(QStringLiteral("房租"));
                 clZi<QDoubleSpinBox>(d, "doubleSpinBox_ZhiChuJinE")->setValue(300);
                 clZi<QPushButton>(d, "pushButton_QueDing")->click();
             });
             XiaoXi answers;
             clZi<QPushButton>(w, "pushButton_ZhiChuDengZhang")->click();
             QCOMPARE(entry.count(), 1);
             QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT MINGCHENG, JINE, YOUXIAOBIAOZHI FROM G_AE31")),
                      QStringLiteral("房租|300|true"));
         }},
        // The slips listed before; one revoked after, its stock and money back.
        {"charge slips: revocation", clCaiDan("TShouFeiDanJuChaXun"),
         [](QWidget* w) {
             clZi<QPushButton>(w, "pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun")->click();
             QVERIFY(clXuanHang(w, "tableView_ChaXunJieGuo_ShouFeiDanChaXun", "SHOUFEIDANJUHAO", clCheXiaoDan));
         },
         [](QWidget* w) {
             const QString left = clZhi(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9110"));
             WenBenDaAn note({QStringLiteral("收错了")});
             XiaoXi answers;
             clZi<QAction>(w, "action_CheXiaoDangQianShouFeiDan")->trigger();
             QCOMPARE(note.prompts.size(), 1);
             QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
             QCOMPARE(clZhi(QStringLiteral("SELECT CHEXIAOBEIZHUXINXI FROM G_AE23_A1T2 WHERE SHOUFEIDANJUHAO = %1")
                                .arg(clCheXiaoDan)),
                      QStringLiteral("收错了"));
             QCOMPARE(clZhi(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = 9110")).toInt(),
                      left.toInt() + 1);
         }},
        // An entry added before; the own menu saved after (the window closes).
        {"own menu", clCaiDan("TWoDeCaiDanGuanHuFrm"),
         [](QWidget* w) {
             auto* all = clZi<QTreeWidget>(w, "treeWidget_System");
             QVERIFY(all->topLevelItemCount() > 0);
             all->setCurrentItem(all->topLevelItem(0));
             clZi<QPushButton>(w, "pushButton_JiaRu")->click();
             QCOMPARE(clZi<QTreeWidget>(w, "treeWidget_User")->topLevelItemCount(), 1);
         },
         [](QWidget* w) {
             const QString action = clZi<QTreeWidget>(w, "treeWidget_User")->topLevelItem(0)->data(0, TWoDeCaiDanGuanHuFrm::JueSe_DongZuoMing).toString();
             QPointer<QWidget> window(w);
             QCOMPARE(clAnXia(w, "pushButton_BaoCun"), QStringList());
             QTRY_VERIFY(!window || !window->isVisible());
             QCOMPARE(clZhi(QStringLiteral("SELECT EXE_ACTIONNAME FROM G_GERENDINGZHI_A6 WHERE KAIFABAO = 2 AND USERSN = 1")),
                      action);
         }},
        // The visit window's panels, on patient 501. The log opened in its
        // writer before; changed and saved after.
        {"visit window: visit log", clFangWen(),
         [](QWidget* visit) {
             QVERIFY(clXuanHang(visit, "tableView_MenZhenRiZhiLieBiao", "MENZHENJILUSN", 7101));
             clZi<QAction>(visit, "action_MenZhenRiZhi_XiuGaiMenZhenRiZhi")->trigger();
             QVERIFY(clRiZhiShuXie(7101));
         },
         [](QWidget* visit) {
             QPointer<TMenZhenRiZhiShuXie> writer = clRiZhiShuXie(7101);
             QVERIFY(writer);
             clTianXie(writer, "lineEdit_XiYi_ZhuShu", QStringLiteral("发热三天"));
             XiaoXi answers;
             clZi<QPushButton>(writer, "pushButton_CunPan")->click();
             QTRY_VERIFY(!writer);
             QCOMPARE(answers.texts, QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT ZHUSHU FROM G_MR_A1 WHERE MENZHENJILUSN = 7101")),
                      QStringLiteral("发热三天"));
             QCOMPARE(Glo_DangQianJiLu(clZi<QTableView>(visit, "tableView_MenZhenRiZhiLieBiao"))
                          .value(QStringLiteral("MENZHENJILUSN"))
                          .toInt(),
                      7101);
         }},
        // The attachment chosen before, its summary changed after.
        {"visit window: attachments", clFangWen(),
         [](QWidget* visit) { QVERIFY(clXuanHang(visit, "tableView_FuJianZiLiaoLieBiao", "LIUSHUISN", clFuJian)); },
         [](QWidget* visit) {
             WenBenDaAn summary({QStringLiteral("复查胸片")});
             XiaoXi answers;
             clZi<QAction>(visit, "action_fujiantupian_xiudingzhaoyaoxinxi")->trigger();
             QCOMPARE(summary.prompts.size(), 1);
             QCOMPARE(answers.texts, QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT ZHAIYAO FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(clFuJian)),
                      QStringLiteral("复查胸片"));
         }},
        // The account's slips listed before; the arrears repaid after.
        {"visit window: personal account", clFangWen(),
         [](QWidget* visit) {
             auto* panel = visit->findChild<TMenZhenJiuZhen_GeRenZhangWu*>();
             clZi<QPushButton>(panel, "pushButton_ChaXun")->click();
             QVERIFY(clXuanHang(panel, "tableView_ShouFeiDanChaXun", "SHOUFEIDANJUHAO", clQianFeiDan));
         },
         [](QWidget* visit) {
             ShuRuZhiDaAn inputs({4.0, 0});
             XiaoXi answers;
             clZi<QAction>(visit, "action_GeRenZhangWu_QianFeiHuiKuan")->trigger();
             QCOMPARE(inputs.prompts.size(), 2);
             QCOMPARE(answers.texts, QStringList{RivaZedIre::T046_CaoZuoChengGong});
             QCOMPARE(clZhi(QStringLiteral("SELECT XJ_A2K2, XJ_A2K3 FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1")
                                .arg(clQianFeiDan)),
                      QStringLiteral("8|8"));
         }},
        {"visit window: measurements", clFangWen(), {},
         [](QWidget* visit) {
             auto* panel = visit->findChild<TMenZhenJiuZhen_JianKangJianCe*>();
             clZi<QDoubleSpinBox>(panel, "doubleSpinBox_V1")->setValue(36.8);
             QCOMPARE(clAnXia(panel, "pushButton_LuRu").size(), 1);
             QCOMPARE(clZhi(QStringLiteral("SELECT BINGRENSN, JIEGUO1 FROM G_JCXXB_A2")), QStringLiteral("501|36.8"));
             // Listed again, the new row current.
             QCOMPARE(Glo_DangQianJiLu(clZi<QTableView>(panel, "tableView_MingXi"))
                          .value(QStringLiteral("MINGXIJILUSN"))
                          .toString(),
                      clZhi(QStringLiteral("SELECT MINGXIJILUSN FROM G_JCXXB_A2")));
         }},
        // The patient's own fields, as opened before.
        {"visit window: patient", clFangWen(), {},
         [](QWidget* visit) {
             clTianXie(visit, "lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
             QCOMPARE(clAnXia(visit, "pushButton_BingRenCunPan"), QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT LXDH FROM G_JCXXB WHERE AAC001 = 501")), QStringLiteral("13900000000"));
         }},
        // The family panel shown before; a family made and a member added after.
        {"visit window: family", clFangWen(),
         [](QWidget* visit) {
             clZi<QPushButton>(visit, "pushButton_JiaTingDangAn")->click();
             QVERIFY(visit->findChild<TMenZhenJiuZhen_JiaTingDangAn*>()->isVisible());
         },
         [](QWidget* visit) {
             auto* panel = visit->findChild<TMenZhenJiuZhen_JiaTingDangAn*>();
             XiaoXi answers;
             {
                 WenBenDaAn code({QStringLiteral("JT501")});
                 clZi<QPushButton>(panel, "pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn")->click();
                 QCOMPARE(code.prompts.size(), 1);
             }
             {
                 ClXuanBingRen member(502);
                 clZi<QPushButton>(panel, "pushButton_JiaTingDangAn_JiaChengYuan")->click();
                 QCOMPARE(member.count(), 1);
             }
             QCOMPARE(answers.texts, QStringList());
             QCOMPARE(clZhi(QStringLiteral("SELECT B.AAC001 FROM G_JT_A1 A JOIN G_JCXXB B ON B.JIATINGSN = A.JIATINGSN "
                                           "WHERE A.JIATINGBIANHAO = 'JT501' ORDER BY 1")),
                      QStringLiteral("501\n502"));
             QCOMPARE(clZi<QTableView>(panel, "tableView_JiaTingDangAn_ChengYuanLieBiao")->model()->rowCount(), 2);
         }},
        // The queue opened before; 501's slip taken after, which shows him anew.
        {"visit window: registration queue", clFangWen(),
         [](QWidget* visit) {
             clZi<QPushButton>(visit, "pushButton_JieGuaHaoDan")->click();
             QVERIFY(clXuanHang(visit, "tableView_GuaHaoDan", "DANJUHAO", 7301));
         },
         [](QWidget* visit) {
             QCOMPARE(clAnXia(visit, "action_GuaHao_QueRenJieZhen").size(), 1);
             QCOMPARE(clZhi(QStringLiteral("SELECT JIEZHENYISHENGSN, BINGRENSN FROM G_GUAHAO_A2 WHERE DANJUHAO = 7301")),
                      QStringLiteral("1|501"));
             // The queue read again and folded away.
             QVERIFY(!clZi<QWidget>(visit, "widget_JieGuaHaoDan")->isEnabled());
             QVERIFY(!clXuanHang(visit, "tableView_GuaHaoDan", "DANJUHAO", 7301));
         }},
        // The rules dialog open before (its member types listed); a type's
        // ratio and the clinic's address saved after.
        {"system rules", [] { return static_cast<QWidget*>(clGuiZe.data()); },
         [](QWidget* rules) { QVERIFY(clXuanHang(rules, "tableView_HuiYuanLeiXing", "HUIYUANLEIXINGHAO", 2)); },
         [](QWidget* rules) {
             {
                 ShuRuZhiDaAn ratio({90.0});
                 XiaoXi answers;
                 clZi<QPushButton>(rules, "pushButton_HuiYuan_XiuGaiBiLi")->click();
                 QCOMPARE(ratio.prompts.size(), 1);
                 QCOMPARE(answers.texts, QStringList{RivaZedIre::T046_CaoZuoChengGong});
             }
             QCOMPARE(clZhi(QStringLiteral("SELECT SHOUFEIBILI FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '2'")),
                      QStringLiteral("90"));
             clZi<QLineEdit>(rules, "lineEdit_JiGouDiZhi")->setText(QStringLiteral("示范市健康路20号"));
             QCOMPARE(clAnXia(rules, "pushButton_BaoCunBingTuiChu"), QStringList());
             QVERIFY(!rules->isVisible());
             QCOMPARE(clZhi(QStringLiteral("SELECT JIGOUDIZHI FROM G_AC01")), QStringLiteral("示范市健康路20号"));
         }},
    };
    return rows;
}

} // namespace

// The database server restarts while every window that keeps a list is open,
// each brought to where its work stood; the program connects again as the
// main window's "是" does. The lists and statements the windows hold were
// made on the connection before: no window crashes, an order is charged and
// saved, every window that saves a record saves it and reads what it stored,
// and every window reads again.
class TestChongLian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void chargesAndSavesAnOrder();
    void savesInEveryWindow_data();
    void savesInEveryWindow();
    void everyWindowReadsAgain();
    void moneyAndStockHold();
    void listsReadInPartsSayWhenTheyStop();

private:
    TMenZhenJiuZhen_YiZhu* openVisit(int patient, int order);
    // The test's data: what each window works on.
    static bool fixture();

    std::unique_ptr<clinictest::FirebirdServer> m_server;
    std::unique_ptr<clinictest::TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    TZhuChuangKou* m_window = nullptr;
    QList<QPointer<QWidget>> m_windows;
    QPointer<TMenZhenJiuZhen_YiZhu> m_savePanel;
    QPointer<TMenZhenJiuZhen_YiZhu> m_chargePanel;
    QPointer<TYiZhuShuXie> m_writer;
};

bool TestChongLian::fixture()
{
    using clinictest::exec;
    // Orders 7001 of patient 502 to charge, 7002 of patient 501 to change.
    if (!clinictest::addChargeItems() || !clinictest::addPatient(502, QStringLiteral("李四"))
        || !clinictest::addOrder(7001, 502,
                                 {{1, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {2, 802, QStringLiteral("2"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")}})
        || !clinictest::addOrder(7002, 501,
                                 {{3, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")}}))
        return false;
    // Patient 501's prepaid account; 502 owes 5.00 of a slip of 8.00.
    TDengLuHuiHua cashier;
    cashier.USERSN = 1;
    cashier.DEPTSN = 1;
    clinictest::Charge owed;
    owed.patient = 502;
    owed.name = QStringLiteral("李四");
    owed.lines = {{803, QStringLiteral("诊疗"), 1, 8, 8, QStringLiteral("诊查费"), QStringLiteral("次")}};
    owed.paid = 3;
    if (!clinictest::openAccount(501, QStringLiteral("100")) || clinictest::charge(cashier, owed) < 1)
        return false;
    // 501 owes 4.00 of another.
    owed.patient = 501;
    owed.name = QStringLiteral("张三");
    owed.paid = 4;
    clQianFeiDan = clinictest::charge(cashier, owed);
    if (clQianFeiDan < 1)
        return false;
    // Goods out of 810, counted in 811, received of 812; 814 changed in the
    // catalogue, 815 at a special price, 816 at a new price.
    using clinictest::addItem;
    if (!addItem(810, QStringLiteral("西药"), QStringLiteral("布洛芬片"), QStringLiteral("瓶"), 9, 6)
        || !clinictest::addBatch(9010, 9110, 810, 20)
        || !addItem(811, QStringLiteral("卫材"), QStringLiteral("医用纱布"), QStringLiteral("包"), 3, 1)
        || !clinictest::addBatch(9011, 9111, 811, 10, QDate(2099, 1, 1), 1)
        || !addItem(812, QStringLiteral("西药"), QStringLiteral("维生素C片"), QStringLiteral("瓶"), 3, 2)
        || !addItem(814, QStringLiteral("西药"), QStringLiteral("甘草片"), QStringLiteral("瓶"), 4, 2)
        || !addItem(815, QStringLiteral("诊疗"), QStringLiteral("理疗"), QStringLiteral("次"), 40, 0)
        || !addItem(816, QStringLiteral("成药"), QStringLiteral("板蓝根颗粒"), QStringLiteral("袋"), 5, 3))
        return false;
    for (const char* sql : {
             // A registration fee the desk lists.
             "INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, DJ_SJ, ISLOCKED) VALUES (830, '普通挂号费', '挂号', 12, FALSE)",
             "INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, SHIFOUXITONGGUANLI) VALUES (601, "
             "'仁和医药', FALSE, FALSE)",
             "INSERT INTO G_GERENDINGZHI_BIJI (LIUSHUISN, USERSN, ZHAIYAO, NEIRONG, TIANJIASHIJIAN) VALUES (1, 1, "
             "'周会', '讨论排班', FUN_NOW())",
             "INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, "
             "YONGFA, SHIFOUZHONGYAO, JIANLIRIQI, JSM, YIZHUFENLEI, BZXX) VALUES (1, 1, FALSE, '解表', '', '', "
             "'桂枝汤', '', TRUE, '2024-01-01', 'GZT', '草药', '')",
             "INSERT INTO G_GERENDINGZHI_A3 (LIUSHUISN, USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, DALEI, ZHONGLEI, "
             "XIAOLEI, ZHUSHU, MENZHENZHENDUAN, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI, MENZHENCHULI, "
             "MENZHENYIZHU) VALUES (1, 1, FALSE, FALSE, '感冒', '', '', '', '发热', '', '', '', '', '', '', '')",
             // A plan due today for 501.
             "INSERT INTO G_SF_A1 (SUIFANGJILUHAO, BINGRENSN, R_GUID, R_LASTMODIFYTIME, ZHIZUOSHIJIAN, YUYUERIQI, "
             "SUIFANGFANGSHI_K1, SIUFANGYUANYIN, YUYUEBEIZHU, USERSN_K1) VALUES (6001, 501, 'G6001', FUN_NOW(), "
             "FUN_NOW(), CURRENT_DATE, '电话随访', '术后随访', '', 1)",
             // 501's visit log, and one of 502 waiting as a to-do.
             "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, ZHUSHU, MENZHENZHENDUAN, "
             "SHIFOUZHONGYI) VALUES (7101, 501, 1, '2024-03-01 09:00:00', '发热两天', '上呼吸道感染', FALSE)",
             "INSERT INTO G_MR_A1 (MENZHENJILUSN, BINGRENSN, SHUXIEZHESN, MENZHENSHIJIAN, ZHUSHU, SHIFOUDAIBAN, "
             "R_LASTMODIFYTIME) VALUES (7201, 502, 1, '2024-03-05 09:30:00', '咳嗽', TRUE, '2024-03-05 09:30:00')",
         }) {
        if (!exec(QString::fromUtf8(sql)))
            return false;
    }
    if (!dm()->ChuangJianDaiBan(true, 7201, 1, 1, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi,
                                QStringLiteral("姓名:李四"), QString()))
        return false;
    // 501's slip of two boxes of 801, its stock not issued.
    clinictest::Charge undispensed;
    undispensed.patient = 501;
    undispensed.issue = false;
    undispensed.lines = {{801, QStringLiteral("西药"), 2, 12.5, 12.5, QStringLiteral("阿莫西林胶囊")}};
    clFaYaoDan = clinictest::charge(cashier, undispensed);
    if (clFaYaoDan < 1)
        return false;
    // 503 a member charged one bottle of 810, 504 to seal; slips waiting
    // today for 501 and 503.
    if (!clinictest::addPatient(503, QStringLiteral("王五")) || !clinictest::addPatient(504, QStringLiteral("赵六"))
        || !clinictest::addMember(503, QDateTime::currentDateTime()))
        return false;
    clinictest::Charge revoked;
    revoked.patient = 503;
    revoked.name = QStringLiteral("王五");
    revoked.lines = {{810, QStringLiteral("西药"), 1, 9, 9, QStringLiteral("布洛芬片"), QStringLiteral("瓶")}};
    clCheXiaoDan = clinictest::charge(cashier, revoked);
    if (clCheXiaoDan < 1)
        return false;
    for (const auto& [slip, patient] : {std::pair{7301, 501}, std::pair{7302, 503}}) {
        if (!exec(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, "
                                 "SHOUFEIDANJUHAO, YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, "
                                 "DAYINCISHU, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE) "
                                 "VALUES (%1, 1, FUN_NOW(), FALSE, -1, CURRENT_DATE, 1, -1, '复诊', %2, 0, 'A', '全天', "
                                 "%1, 12)")
                      .arg(slip)
                      .arg(patient)))
            return false;
    }
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    clFuJian = dm()->ZengJiaFuJian(cashier, 501, png, RivaZedIre::GuanLianLeiXing_WeiGuanLian, QStringLiteral("f"),
                                   QStringLiteral("胸片"));
    return clFuJian > 0;
}

void TestChongLian::initTestCase()
{
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
    m_server = std::make_unique<clinictest::FirebirdServer>();
    QVERIFY2(m_server->isValid() && m_server->start(), qPrintable(m_server->error()));
    m_db = std::make_unique<clinictest::TestDatabase>();
    QVERIFY(m_db->isValid());
    QString error;
    QVERIFY2(clinictest::connectToServer(*m_server, m_db->path(), &error),
             qPrintable(error));
    m_dir = std::make_unique<QTemporaryDir>(clinictest::TestDatabase::scratchDir() + QStringLiteral("/chonglian-XXXXXX"));
    QVERIFY(TIniCfgDataModule::ShiLi()->DaKai(m_dir->filePath(QStringLiteral("zel_dovrak.db3"))));
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    QVERIFY(fixture());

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
    QStringList unknown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == m_window || !w->isVisible())
            continue;
        m_windows << w;
        if (!clCaiDanChuangKou().count(QString::fromLatin1(w->metaObject()->className())))
            unknown << QString::fromLatin1(w->metaObject()->className());
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    QStringList missing;
    for (const auto& entry : clCaiDanChuangKou()) {
        const QString& name = entry.first;
        if (std::none_of(m_windows.cbegin(), m_windows.cend(),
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
    m_savePanel = openVisit(501, 7002);
    QVERIFY(m_savePanel);
    clJiuZhen = qobject_cast<TMenZhenJiuZhen*>(m_savePanel->window());
    m_savePanel->findChild<QAction*>(QStringLiteral("action_YiZhu_XiuGaiYiZhu"))->trigger();
    m_writer = dingCengChuangKou<TYiZhuShuXie>();
    QVERIFY(m_writer);
    m_chargePanel = openVisit(502, 7001);
    QVERIFY(m_chargePanel);
    m_chargePanel->findChild<QAction*>(QStringLiteral("action_YiZhu_DaYinJiShouFei"))->trigger();
    QVERIFY(m_chargePanel->DaYinJiShouFeiMianBan() && m_chargePanel->DaYinJiShouFeiMianBan()->isVisible());
    m_windows << m_savePanel->window() << m_chargePanel->window();

    // The system rules as the menu opens them (modal there), with their
    // member types listed.
    clGuiZe = new TXiTongGuiZeCanShu(Glo_DangQianHuiHua, m_window);
    clGuiZe->show();

    // Each saving window as the server finds it when it goes.
    for (const ClBaoCun& row : clBaoCunBiao()) {
        if (!row.before)
            continue;
        QWidget* w = row.window();
        QVERIFY2(w, row.name);
        row.before(w);
        QVERIFY2(!QTest::currentTestFailed(), row.name);
    }

    // The server goes and comes back; the next read finds the connection
    // gone, and the main window's question is answered "是".
    QVERIFY(m_server->stop(true) && m_server->start());
    {
        XiaoXi answers(QMessageBox::Yes);
        QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_AE02_A1"), QStringLiteral("INTEGER"))
                     .isValid());
        QTRY_COMPARE(answers.texts, (QStringList{RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(
                                                     TFireBirdDataModule::LianJieDuanKaiDuQuWenBen()),
                                                 RivaZedIre::LianJie_YiChongLian}));
    }
    QVERIFY(dm()->ShiFouYiLianJie());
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

void TestChongLian::chargesAndSavesAnOrder()
{
    QVERIFY(m_chargePanel && m_savePanel && m_writer);
    // The one-click charge: committed, said so, and the panel's list reads
    // the charged order again.
    TYiZhuDaYinJiShouFei* charge = m_chargePanel->DaYinJiShouFeiMianBan();
    auto* chargeList = m_chargePanel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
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
    auto* saveList = m_savePanel->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
    QSignalSpy saveRead(saveList->model(), &QAbstractItemModel::modelReset);
    {
        XiaoXi answers(QMessageBox::Yes);
        m_writer->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_CunPan"))->click();
        QTRY_VERIFY(!m_writer);
        QCOMPARE(answers.texts, QStringList());
    }
    QTRY_VERIFY(!saveRead.isEmpty());
    QVERIFY(Glo_DingWeiHang(saveList, QStringLiteral("YIZHUJILUSN"), 7002, true) >= 0);

    // A management window's save, which reads its list again.
    QWidget* departments = clChuangKou("TKeShiGuanHu");
    QVERIFY(departments);
    XiaoXi answers(QMessageBox::Yes);
    clZi<QPushButton>(departments, "pushButton_ZengJia")->click();
    clZi<QLineEdit>(departments, "lineEdit_MingCheng")->setText(QStringLiteral("康复科"));
    clZi<QPushButton>(departments, "pushButton_BaoCunXinXi")->click();
    QCOMPARE(answers.texts.value(1), RivaZedIre::T046_CaoZuoChengGong);
    const QAbstractItemModel* list = clZi<QTableView>(departments, "tableView_KeShiLieBiao")->model();
    QVERIFY(!list->match(list->index(0, 1), Qt::DisplayRole, QStringLiteral("康复科")).isEmpty());
}

void TestChongLian::savesInEveryWindow_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < clBaoCunBiao().size(); ++i)
        QTest::newRow(clBaoCunBiao().at(i).name) << i;
}

// Each save succeeds with what its window held from before the server went,
// with no failed statement on the way.
void TestChongLian::savesInEveryWindow()
{
    QFETCH(int, row);
    const ClBaoCun& c = clBaoCunBiao().at(row);
    QWidget* w = c.window();
    QVERIFY(w);
    clinictest::WarningLog log;
    c.save(w);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(0);
    const QStringList faults = clShiBai(log.warnings());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every window and dialog reads again.
void TestChongLian::everyWindowReadsAgain()
{
    QStringList faults;
    for (const QPointer<QWidget>& w : std::as_const(m_windows)) {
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
}

// The charges' and documents' money and stock hold together, and no
// transaction stays.
void TestChongLian::moneyAndStockHold()
{
    const QStringList failures = clinictest::afterCase();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// A list read in parts keeps its statement on the attachment it was read on.
// After a reconnect the rest cannot be fetched: the rows read stay, but the
// operator is told the list stopped (the box after the scroll, the summary
// line), the statement is logged, the new connection is not taken for lost,
// and querying again lists every row.
void TestChongLian::listsReadInPartsSayWhenTheyStop()
{
    using clinictest::exec;
    // Longer than each list's first part: patients, terms, batches of 812.
    QVERIFY(exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 300) DO BEGIN "
        "INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED) VALUES (20000 + :I, '翻页' || :I, '女', FALSE); "
        "INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN) VALUES (20000 + :I, '术语' || :I, '解释', 'SY'); "
        "I = I + 1; END END")));
    QVERIFY(clinictest::addBatch(95000, 95000, 812, 1));
    QVERIFY(exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I < 300) DO BEGIN "
        "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ, "
        "CHANPINPIHAO, SHENGCHANRIQI) SELECT 95000 + :I, 95000, MLSN, MC, GG, DW, 1, 1, 2, DJ_SJ, 'P' || :I, "
        "'2023-12-01' FROM G_3MMX WHERE MLSN = 812; I = I + 1; END "
        "UPDATE G_3MMX SET KCSL = KCSL + 299 WHERE MLSN = 812; END")));

    struct Row
    {
        const char* name;
        QPointer<QWidget> window;
        QTableView* view;
        QLabel* summary;
        std::function<void()> query;
        int again; // rows listed when queried again
        // The rest asked for by exporting the list (none: by scrolling).
        const char* daoChu = nullptr;
    };
    QList<Row> rows;
    auto* picker = new TBingRenXuanZe(Glo_DangQianHuiHua, clHolder, m_window);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    rows << Row{"patient picker", picker, clZi<QTableView>(picker, "tableView_RenYuanLieBiao"), nullptr,
                [picker] {
                    auto* search = clZi<QLineEdit>(picker, "lineEdit_JianSuo");
                    search->setText(QStringLiteral("翻页"));
                    emit search->textEdited(search->text());
                },
                TBingRenXuanZe::JianSuoZuiDuoHangShu};
    auto* corner = new TXueXiYuanDi(m_window);
    rows << Row{"learning corner", corner, clZi<QTableView>(corner, "tableView_ZhongYiShuYu"), nullptr, [corner] {
                    clZi<QLineEdit>(corner, "lineEdit_ZhongYiShuYu")->setText(QStringLiteral("术语"));
                },
                300};
    auto* query = new TWanNengChaXun(Glo_DangQianHuiHua, m_window);
    auto* subject = clZi<QComboBox>(query, "comboBox_ChaXunKeMu");
    const int patients = subject->findText(TWanNengChaXun::tr("病人基础信息万能查询"));
    QVERIFY(patients > 0);
    rows << Row{"universal query", query, clZi<QTableView>(query, "tableView_JieGuo"),
                clZi<QLabel>(query, "label_ResultCount"), [subject, patients] {
                    subject->setCurrentIndex(0);
                    subject->setCurrentIndex(patients);
                },
                300};
    auto* stock = new TKuCunChaXun(Glo_DangQianHuiHua, m_window);
    rows << Row{"stock batches", stock, clZi<QTableView>(stock, "tableView_MingXiJieGuo"),
                clZi<QLabel>(stock, "label_MingXi_TongJi"),
                [stock] { clZi<QPushButton>(stock, "pushButton_MingXiChaXun")->click(); }, 300,
                "pushButton_MingXi_DaoChuDianZiBiao"};
    for (Row& r : rows) {
        // The list on screen, as the operator scrolls it.
        for (QWidget* w = r.view->parentWidget(); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->widget(i)->isAncestorOf(r.view))
                        tabs->setCurrentIndex(i);
                }
            }
        }
        r.window->show();
        // What the window read as it opened, else its query.
        if (!r.view->model() || !r.view->model()->canFetchMore(QModelIndex()))
            r.query();
        QVERIFY2(r.view->model() && r.view->model()->canFetchMore(QModelIndex()), r.name);
    }

    QVERIFY(m_server->stop(true) && m_server->start());
    QVERIFY(dm()->ChongXinLianJie());

    const QString file = m_dir->filePath(QStringLiteral("fenpi.xls"));
    QStringList faults;
    for (const Row& r : rows) {
        const QString name = QString::fromLatin1(r.name) + QStringLiteral(": ");
        QAbstractItemModel* model = r.view->model();
        const int read = model->rowCount();
        {
            clinictest::WarningLog log;
            XiaoXi answers(QMessageBox::No);
            QFile::remove(file);
            if (r.daoChu)
                clDaoChu(r.window, r.daoChu, file);
            else
                r.view->scrollToBottom();
            if (!QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }))
                faults << name + QStringLiteral("nothing said");
            else if (!clinictest::nth(answers.texts, 0).startsWith(Glo_ChaXunShiBaiWenBen()))
                faults << name + QStringLiteral("said: ") + answers.texts.join(QStringLiteral(" / "));
            if (model->rowCount() != read || model->canFetchMore(QModelIndex()))
                faults << name + QStringLiteral("rows %1 of %2 read").arg(model->rowCount()).arg(read);
            if (r.summary && !r.summary->text().contains(Glo_ChaXunShiBaiWenBen()))
                faults << name + QStringLiteral("summary: ") + r.summary->text();
            const QStringList warnings = log.warnings();
            if (std::none_of(warnings.cbegin(), warnings.cend(),
                             [](const QString& w) { return w.contains(QLatin1String("statement: select"), Qt::CaseInsensitive); }))
                faults << name + QStringLiteral("logged: ") + warnings.join(QStringLiteral(" / "));
            if (!dm()->ShiFouYiLianJie())
                faults << name + QStringLiteral("the connection taken for lost");
            if (r.daoChu) {
                // Neither then nor asked again is the part exported as the whole.
                answers.texts.clear();
                clDaoChu(r.window, r.daoChu, file);
                if (!QTest::qWaitFor([&] { return !answers.texts.isEmpty(); })
                    || !clinictest::nth(answers.texts, 0).startsWith(Glo_ChaXunShiBaiWenBen()))
                    faults << name + QStringLiteral("exported again, said: ") + answers.texts.join(QStringLiteral(" / "));
                if (QFile::exists(file))
                    faults << name + QStringLiteral("a part exported");
            }
        }
        // Queried again: every row, the summary without the failure.
        clinictest::WarningLog log;
        r.query();
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        if (model->rowCount() < r.again)
            faults << name + QStringLiteral("%1 rows read again").arg(model->rowCount());
        if (r.summary && r.summary->text().contains(Glo_ChaXunShiBaiWenBen()))
            faults << name + QStringLiteral("summary read again: ") + r.summary->text();
        faults << clShiBai(log.warnings());
        r.window->close();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestChongLian)
#include "tst_chonglian.moc"
