#include "TZhuChuangKou.h"
#include "ui_TZhuChuangKou.h"

#include "GLO_ChuangKou.h"
#include "Glo_ChangLiang.h"
#include "Glo_NongLi.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDaYinMuBanGuanLi.h"
#include "TDaYinMuBanXuanZe.h"
#include "TBingRenXuanZe.h"
#include "TBingLiNeiRongYuShe.h"
#include "TDuQu.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TFireBirdDataModule.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "T3MLGuanLi.h"
#include "THouTaiShuJuChaXunDaoChu.h"
#include "TKeShiGuanHu.h"
#include "TGuaHaoDanGuanHu.h"
#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TGeRenQianFeiGuanLi.h"
#include "TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TGeRenYuFuFeiGuanLi.h"
#include "TBingRenDangAnFengCunGuanLi.h"
#include "TYiXueZhengMingWenShuGuanLi.h"
#include "THuiYuanXinXiGuanHu.h"
#include "TShuJuBeiFenYuHuiFu.h"
#include "TTeJiaPinMuGuanHu.h"
#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "TPinMuJinHuoJiHua.h"
#include "TWuPinRuKuHuiZong.h"
#include "TWuPinChuKu.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"
#include "TKuCunChaXun.h"
#include "TKuCunDiLiangTiXing.h"
#include "TKuCunYouXiaoQiDaoQiTiXing.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TWuPinShouJiaTiaoZheng.h"
#include "TGongHuoShangGuanLi.h"
#include "TGongHuoShangXuanZe.h"
#include "RuKuChaXunGongYong.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "TWuPinRuKuDengJi.h"
#include "TKuCunPanDianChaXun.h"
#include "TKuCunPanDianDengJi.h"
#include "THuaJiaShouFei.h"
#include "TXiTongGuiZeCanShu.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNengJieKouSheZhi.h"
#include "TBingRenJiChuXinXiChaXun.h"
#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "TMenZhenDengJiRiZhiChaXun.h"
#include "TWanNengChaXun.h"
#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "TYiCheXiaoShouFeiDanJuChaXun.h"
#include "TYiCheXiaoYiZhuDanChaXun.h"
#include "TYiZhuDanChaXunTongJi.h"
#include "TJiaTingDangAnChaXun.h"
#include "TMenZhenJiuZhen.h"
#include "TBacklogProcess.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TMenZhenSuiFangZhiXing.h"
#include "TWoDeGongZuoBiJi.h"
#include "TXueXiYuanDi.h"
#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "TIniCfgDataModule.h"
#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TJiBingICDShouShuCaoZuoBianMaFrm.h"
#include "TLianXiZuoZhe.h"
#include "TWoDeCaiDanGuanHuFrm.h"
#include "TXiuGaiWoDeMiMa.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TYanFangHeQiTaYiZhu.h"
#include "YanFangGongYong.h"
#include "RiZhiXuanZeGongYong.h"
#include "TZhuChuangKou_SuoLueTuBiao.h"
#include "TZhuChuangKou_YiKaiChuangKouCaiDanXiang.h"
#include "YuSheCaiDan.h"
#include "TChangDiWenShiDuJainCe.h"
#include "TXiaoDuMieJunDengJi.h"
#include "TYaoPinYangHuDengJi.h"
#include "TYaoPinYangHuDengJiChaXun.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWidgetAction>

#include <functional>

QFont Glo_MoRenZiTi;

namespace {

// Settings keys of the workstation's appearance.
const quint32 JianChuangKouZhuangTai = 35;
const quint32 JianPiFu = 37;
const quint32 JianZiHao = 38;
const quint32 JianYuYan = 39;

const QString XuanZeQssWenJian = QStringLiteral("OPEN_QSS_FILE");
const QString MoRenZiTi = QStringLiteral("Tahoma");
constexpr int MoRenZiHao = 14;

TIniCfgDataModule* sheZhi()
{
    return TIniCfgDataModule::ShiLi();
}

// Ticks the menu's entry whose data is the current choice; entries without
// data (and the file chooser) are no choice and stay unticked.
void gouXuanDangQian(QMenu* menu, const QVariant& current)
{
    for (QAction* a : menu->actions()) {
        const QVariant data = a->data();
        if (a->isSeparator() || !data.isValid() || data == QVariant(XuanZeQssWenJian))
            continue;
        a->setCheckable(true);
        a->setChecked(data == current);
    }
}

QString tuPian(const QString& name)
{
    return Glo_ZiYuanGen + Glo_ZiYuanMuLu_TuPian + QLatin1Char('/') + name;
}

// The skin menu's caption of a compiled-in skin; another file keeps its name.
QString piFuMingCheng(const QString& baseName)
{
    static const struct
    {
        const char* file;
        const char* caption;
    } names[] = {
        {"AMOLED", QT_TRANSLATE_NOOP("ZhuChuangKou", "纯黑")},
        {"Integrid", QT_TRANSLATE_NOOP("ZhuChuangKou", "网格浅灰")},
        {"LanSe", QT_TRANSLATE_NOOP("ZhuChuangKou", "淡蓝")},
        {"Ubuntu", QT_TRANSLATE_NOOP("ZhuChuangKou", "茄紫暖橙")},
        {"MacOS", QT_TRANSLATE_NOOP("ZhuChuangKou", "银白")},
        {"HuiSe-1", QT_TRANSLATE_NOOP("ZhuChuangKou", "中灰")},
        {"Aqua", QT_TRANSLATE_NOOP("ZhuChuangKou", "水青")},
        {"Toolery", QT_TRANSLATE_NOOP("ZhuChuangKou", "原木")},
        {"Remover", QT_TRANSLATE_NOOP("ZhuChuangKou", "石板深灰")},
        {"Diplaytap", QT_TRANSLATE_NOOP("ZhuChuangKou", "藏青琥珀")},
    };
    for (const auto& name : names) {
        if (baseName == QLatin1String(name.file))
            return QCoreApplication::translate("ZhuChuangKou", name.caption);
    }
    return baseName;
}

} // namespace

TZhuChuangKou::TZhuChuangKou(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::ZhuChuangKou)
{
    ui->setupUi(this);
    AnZhuangGuanLiXuanZeQi();
    AnZhuangMuLuXuanZeQi();
    TGongHuoShangXuanZe::AnZhuangXuanZeQi();
    // The goods-in queries filter by a supplier chosen in the supplier picker.
    rukuchaxun::SheZhiGongHuoShangXuanZeQi(&TGongHuoShangXuanZe::XuanZeGongHuoShang);
    // The goods-in ledger collects a line's codes again through the collection
    // dialog, at most as many as the batch holds.
    TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi(
        [](QWidget* parent, TDengLuHuiHua* login, const QSqlRecord& row, int holds, QString* list) {
            TZhuiSuMaPinMu item;
            auto text = [&row](const char* column) { return row.value(QLatin1String(column)).toString().trimmed(); };
            item.WeiYiJiLuHao = text("MINGXIJILUSN");
            item.MLSN = row.value(QStringLiteral("MLSN")).toInt();
            item.MC = text("MC");
            item.GG = text("GG");
            item.SL = holds;
            item.DW = text("DW");
            item.ChanPinPiHao = text("CHANPINPIHAO");
            item.SCDWDZ = text("SCDWDZ");
            item.JX = text("JX");
            item.ZhuiSuMa = *list;
            QList<TZhuiSuMaPinMu> items{item};
            TYaoPinZhuiSuMaCaiJiDlg dialog(login, true, &items, item.WeiYiJiLuHao, parent);
            if (dialog.exec() != QDialog::Accepted || items.isEmpty())
                return 0;
            *list = items.first().ZhuiSuMa;
            return 1;
        });
    // Printing asks the operator for a template through the print library's picker.
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    TBingRenXuanZe::AnZhuangXuanZeQi();
    AnZhuangYanFangXuanZeQi();
    // The charging desk takes uncharged orders through the order picker.
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi([](QWidget* parent, TDengLuHuiHua* login, QVariant* holder) {
        return TYiZhuXuanZe::XuanZeYiZhu(login, -1, holder, true, parent);
    });
    TBingLiNeiRongYuShe::AnZhuang();
    AnZhuangMenZhenRiZhiXuanZeQi();
    // Only lends its text to the toolbar button: hidden, so the own menu never offers it.
    ui->action_WoDeShiXiang_WoDeCaiDan->setVisible(false);
    ui->action_MenZhenGuanLi_JinZhenBingRen->setVisible(false);

    Glo_JuZhongXianShi(this);
    setWindowTitle(QStringLiteral("%1 %2.%3").arg(Glo_RuanJianBiaoTi()).arg(BanBen_Zhu).arg(BanBen_Ci));

    GouZaoZiTiZiHaoCaiDan();
    GouZaoPiFuCaiDan();
    YingYongJieMianSheZhi();
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe, QApplication::font().pointSize());
    const QString piFu = sheZhi()->DuWenBen(JianPiFu).toString().trimmed();
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianPiFuXuanZe, piFu.isEmpty() ? RivaZedIre::XuanZe_Wu : piFu);
    // The script's entries carry the value they store (1 Simplified, 0 Traditional).
    ui->action_WoDeShiXiang_JianTiZhongWen->setData(1);
    ui->action_WoDeShiXiang_FanTiZhongWen->setData(0);
    m_YuYan = sheZhi()->DuZhengShu(JianYuYan).toInt() == 1 ? 1 : 0;
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianYuYan, m_YuYan);
    GouZaoGongJuLan();
    GouZaoZhuangTaiLan();

    const QVariant state = sheZhi()->DuErJinZhi(JianChuangKouZhuangTai);
    if (state.isValid())
        restoreState(state.toByteArray(), 0);

    QAction* suoLueTu = ui->toolBar_SuoLueTu->toggleViewAction();
    suoLueTu->setText(tr("子窗口缩略图"));
    QAction* zhuGongJuLan = ui->toolBar->toggleViewAction();
    zhuGongJuLan->setText(tr("主工具栏"));
    ui->menu_WoDeShiXiang_GongJuLan->addAction(suoLueTu);
    ui->menu_WoDeShiXiang_GongJuLan->addSeparator();
    ui->menu_WoDeShiXiang_GongJuLan->addAction(zhuGongJuLan);

    ui->menu_YiBaoJieKou->menuAction()->setVisible(false);
    ui->menu_YiBaoJieKou->setEnabled(false);
    menuBar()->removeAction(ui->menu_YiBaoJieKou->menuAction());
    YinCangKongCaiDan();
    // Asked when the connection is found gone, and again whenever an operation
    // meets it still gone after "否".
    connect(dm(), &TFireBirdDataModule::LianJieDuanKai, this, &TZhuChuangKou::TiShiChongXinLianJie);
    connect(dm(), &TFireBirdDataModule::LianJieRengDuanKai, this, &TZhuChuangKou::TiShiChongXinLianJie);
    // A save reported of unknown outcome, found out later (a reconnect of a
    // write): what the module found, unless the reconnect below said it.
    connect(dm(), &TFireBirdDataModule::TiJiaoJieGuoChaMing, this, [this] {
        const QString words = dm()->QuZouTiJiaoChaMing();
        if (!words.isEmpty())
            Glo_TiShi_XinXi(words, this);
    });

    connect(ui->menu_YiKaiChuangKou, &QMenu::aboutToShow, this, &TZhuChuangKou::ChongJianYiKaiChuangKouCaiDan,
            Qt::DirectConnection);

    // Queued: the login dialog comes up once start-up runs the event loop.
    connect(this, &TZhuChuangKou::XinHao_YongHuDengLu, this, &TZhuChuangKou::ChuLiYongHuDengLu,
            Qt::QueuedConnection);
    emit XinHao_YongHuDengLu(0);
}

TZhuChuangKou::~TZhuChuangKou()
{
    if (Glo_BenDiSheZhi_ShiLi && m_YiXianShi)
        Glo_BenDiSheZhi_ShiLi->XieErJinZhi(JianChuangKouZhuangTai, saveState(0));
    delete ui;
    ui = nullptr;
    if (dm()->ShiFouYiLianJie())
        dm()->GuanBiShuJuKu();
    // A window never shown (the start-up could not connect) leaves the store
    // open for the connection dialog that start-up offers next; the process's
    // end closes it.
    if (Glo_BenDiSheZhi_ShiLi && m_YiXianShi)
        Glo_BenDiSheZhi_ShiLi->GuanBi();
}

void TZhuChuangKou::YuBeiXianShi()
{
    ensurePolished();
    // The rich text in 48 points is the costly part of the first layout.
    ui->label_JiGouMingCheng->minimumSizeHint();
}

void TZhuChuangKou::showEvent(QShowEvent* event)
{
    m_YiXianShi = true;
    QMainWindow::showEvent(event);
}

// ---- appearance ----

void TZhuChuangKou::GouZaoZiTiZiHaoCaiDan()
{
    QList<TCaiDanXiang> items;
    TCaiDanXiang wu;
    wu.WenBen = RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu);
    wu.ShuJu = -1;
    items << wu;
    for (int n = 9; n <= 16; ++n) {
        TCaiDanXiang item;
        item.WenBen = QString::number(n);
        item.ShuJu = n;
        items << item;
    }
    Glo_GouZaoCaiDan(ui->menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe, items, this, "Cao_XuanZeZiTiZiHao(bool)");
}

void TZhuChuangKou::GouZaoPiFuCaiDan()
{
    const QDir folder(Glo_ZiYuanGen + Glo_ZiYuanMuLu_PiFu);
    QList<TCaiDanXiang> items;
    TCaiDanXiang item;
    item.WenBen = RivaZedIre::T053_CongYingPanXuanZePi.arg(QString::fromLatin1(qVersion()));
    item.ShuJu = XuanZeQssWenJian;
    items << item;
    TCaiDanXiang separator;
    separator.FenGeFu = true;
    items << separator;
    item.WenBen = RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu);
    item.ShuJu = RivaZedIre::XuanZe_Wu;
    items << item << separator;
    const QStringList files =
        folder.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::NoSort);
    for (const QString& file : files) {
        const QString path = folder.absoluteFilePath(file);
        item.WenBen = piFuMingCheng(QFileInfo(path).baseName());
        item.ShuJu = path;
        items << item;
    }
    Glo_GouZaoCaiDan(ui->menu_WoDeShiXiang_JieMianPiFuXuanZe, items, this, "Cao_XuanZePiFuXiangMu(bool)");
}

bool TZhuChuangKou::YingYongPiFu(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    qApp->setStyleSheet(QString::fromLatin1(bytes));
    return true;
}

void TZhuChuangKou::YingYongJieMianSheZhi()
{
    ui->label_JiGouMingCheng->setText(
        QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:48pt; font-weight:600; "
                       "color:#00008d;\">%1</span></p></body></html>")
            .arg(Glo_JiGouMingCheng.toHtmlEscaped()));

    const QString piFu = sheZhi()->DuWenBen(JianPiFu).toString().trimmed();
    if (!piFu.isEmpty() && !YingYongPiFu(piFu))
        sheZhi()->XieWenBen(JianPiFu, QString());

    const int ziHao = sheZhi()->DuZhengShu(JianZiHao).toInt();
    QApplication::setFont(QFont(MoRenZiTi, ziHao < 9 ? MoRenZiHao : ziHao));
}

void TZhuChuangKou::Cao_XuanZeZiTiZiHao(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int n = action->data().toInt();
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe, n);
    if (n == -1) {
        QApplication::setFont(Glo_MoRenZiTi);
        if (!sheZhi()->XieZhengShu(JianZiHao, Glo_MoRenZiTi.pointSize()))
            jieMianWeiBaoCun(tr("界面字号"));
        return;
    }
    QFont font(QApplication::font().family(), n);
    QApplication::setFont(font);
    if (!sheZhi()->XieZhengShu(JianZiHao, font.pointSize()))
        jieMianWeiBaoCun(tr("界面字号"));
}

void TZhuChuangKou::jieMianWeiBaoCun(const QString& what)
{
    Glo_TiShi_SheZhiWeiBaoCun(tr("选择的%1只在这次运行中有效,没有保存,下次启动时不会保留。").arg(what), this);
}

void TZhuChuangKou::Cao_XuanZePiFuXiangMu(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // A style sheet may carry fonts of its own; the operator's font size stays.
    const QFont kept = QApplication::font();
    const QString data = action->data().toString();
    QString path = data;
    if (data == XuanZeQssWenJian) {
        path = Glo_XuanZeWenJian(this, true, QStringLiteral("*.QSS *.qss"), QString());
        if (path.isEmpty())
            return;
    } else if (data == RivaZedIre::XuanZe_Wu) {
        qApp->setStyleSheet(QString());
        QApplication::setFont(QFont(MoRenZiTi, MoRenZiHao));
        gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianPiFuXuanZe, RivaZedIre::XuanZe_Wu);
        gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe, MoRenZiHao);
        if (!sheZhi()->XieWenBen(JianPiFu, QString()))
            jieMianWeiBaoCun(tr("界面皮肤"));
        return;
    }
    const QString before = sheZhi()->DuWenBen(JianPiFu).toString().trimmed();
    if (!YingYongPiFu(path)) {
        gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianPiFuXuanZe, before.isEmpty() ? RivaZedIre::XuanZe_Wu : before);
        return;
    }
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianPiFuXuanZe, path);
    QApplication::setFont(kept);
    if (!sheZhi()->XieWenBen(JianPiFu, path))
        jieMianWeiBaoCun(tr("界面皮肤"));
}

void TZhuChuangKou::on_action_WoDeShiXiang_JianTiZhongWen_triggered()
{
    xuanZeYuYan(1);
}

void TZhuChuangKou::on_action_WoDeShiXiang_FanTiZhongWen_triggered()
{
    xuanZeYuYan(0);
}

void TZhuChuangKou::xuanZeYuYan(int yuYan)
{
    if (sheZhi()->XieZhengShu(JianYuYan, yuYan))
        m_YuYan = yuYan;
    gouXuanDangQian(ui->menu_WoDeShiXiang_JieMianYuYan, m_YuYan);
    if (m_YuYan != yuYan)
        Glo_TiShi_SheZhiWeiBaoCun(tr("界面语言的选择没有保存,下次启动时界面语言不变。"), this);
}

void TZhuChuangKou::SheZhiBeiJingTuPian()
{
    QWidget* central = ui->MainWnd_centralwidget;
    QString path;
    if (m_DengLuHuiHua)
        path = m_DengLuHuiHua->XiTongCanShu.ZhuJieMianBeiJingTuPian.trimmed();
    if (path.isEmpty() || QImage(path).isNull())
        path = tuPian(Glo_BeiJingTuPian);
    if (QImage(path).isNull()) {
        central->setStyleSheet(QString());
        return;
    }
    // Quoted, so a path with blanks or brackets stays one address.
    QString quoted = path;
    quoted.replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    central->setStyleSheet(QStringLiteral("QWidget#%1{border-image: url(\"%2\") stretch;}")
                               .arg(central->objectName(), quoted));
}

// ---- toolbar and status bar ----

void TZhuChuangKou::GouZaoGongJuLan()
{
    struct AnNiu
    {
        const char* action;
        const char* icon;
        const char* slot; // null: the action's own slot
    };
    // Groups between separators. A button whose action (or handler) this
    // build does not have is left out.
    const QList<QList<AnNiu>> groups{
        {{"action_WoDeShiXiang_WoDeCaiDan", "120.ico", "XianShiWoDeCaiDan()"}},
        {{"action_WoDeShiXiang_ChuLiDaiBan", "140.ico", nullptr}, {"action_XueXiYuanDi", "123.ico", nullptr}},
        {{"action_MenZhenGuanLi_GuaHaoDengJi", "110.ico", nullptr},
         {"action_MenZhenGuanLi_MenZhenJiuZhenChuLi", "141.ico", nullptr},
         {"action_MenZhenGuanLi_JinZhenBingRen", "121.ico", "XianShiJinQiBingRen()"}},
        {{"action_KuCunGuanLi_PinMuJinHuoDengJi", "130.ico", nullptr}},
        {{"action_CaiWuShouFei_HuaJiaShouFei", "131.ico", nullptr}},
        {{"action_TuiChuRuanJian", "109.ico", "close()"}},
    };

    QToolBar* bar = ui->toolBar;
    bar->setUpdatesEnabled(false);
    bar->clear();
    // At least 72 high; a larger font's captions under the icons make it taller.
    bar->setMinimumHeight(72);
    bar->setMaximumHeight(QWIDGETSIZE_MAX);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    bool anyButton = false;
    for (const QList<AnNiu>& group : groups) {
        bool groupStarted = false;
        for (const AnNiu& b : group) {
            const QString name = QString::fromLatin1(b.action);
            auto* form = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
            if (!form)
                continue;
            const QByteArray slot = b.slot ? QByteArray(b.slot) : "on_" + name.toLatin1() + "_triggered()";
            const int index = metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot.constData()));
            if (index < 0)
                continue;
            if (!groupStarted && anyButton)
                bar->addSeparator();
            groupStarted = true;
            anyButton = true;
            QAction* button = bar->addAction(QIcon(tuPian(QString::fromLatin1(b.icon))), form->text());
            button->setToolTip(form->toolTip());
            connect(button, triggered, this, metaObject()->method(index), Qt::QueuedConnection);
        }
    }
    bar->setUpdatesEnabled(true);
}

void TZhuChuangKou::GouZaoZhuangTaiLan()
{
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(true);
    setStatusBar(bar);

    auto label = [bar](const QString& text, QFrame::Shadow shadow) {
        auto* l = new QLabel(text, bar);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(shadow);
        l->setMinimumWidth(5);
        return l;
    };
    m_RuanJian = label(Glo_RuanJianBiaoTi(), QFrame::Sunken);
    m_CaoZuoYuanXingMing = label(RivaZedIre::T057_CaoZuoYuanXingMing, QFrame::Sunken);
    m_CaoZuoYuanBianHao = label(RivaZedIre::T058_CaoZuoYuanBianHao, QFrame::Sunken);
    m_KeShi = label(RivaZedIre::T059_CaoZuoYuanKeShi, QFrame::Sunken);
    m_ShuJuKuShiJian = label(RivaZedIre::T012_ShuJuKuShiJian, QFrame::Raised);

    m_CaoZuoYuanXingMing->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_CaoZuoYuanXingMing, &QLabel::customContextMenuRequested, this,
            &TZhuChuangKou::Cao_CaoZuoYuanZhuangTaiLan, Qt::QueuedConnection);

    bar->addWidget(m_RuanJian);
    bar->addWidget(m_CaoZuoYuanXingMing);
    bar->addWidget(m_CaoZuoYuanBianHao);
    bar->addWidget(m_KeShi);
    bar->addPermanentWidget(m_ShuJuKuShiJian);
}

void TZhuChuangKou::Cao_CaoZuoYuanZhuangTaiLan(const QPoint&)
{
    if (!qobject_cast<QLabel*>(sender()))
        return;
    QMenu menu(this);
    menu.addAction(ui->action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa);
    menu.addSeparator();
    menu.addAction(ui->action_ChongXinDengLuRuanJian);
    menu.addSeparator();
    menu.addAction(ui->action_TuiChuRuanJian);
    menu.exec(QCursor::pos());
}

void TZhuChuangKou::YinCangKongCaiDan()
{
    // Separators and empty sub-menus do not count; QMenu folds the separators left over.
    std::function<bool(QMenu*)> youXiang = [&youXiang](QMenu* menu) {
        bool found = false;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (QMenu* sub = a->menu()) {
                const bool subFound = youXiang(sub);
                a->setVisible(subFound);
                found = found || subFound;
            } else if (a->isVisible()) {
                found = true;
            }
        }
        return found;
    };
    for (QAction* a : menuBar()->actions()) {
        if (QMenu* menu = a->menu())
            a->setVisible(youXiang(menu));
    }
}

QPoint TZhuChuangKou::AnNiuXiaFang(QObject* senderAction) const
{
    auto* action = qobject_cast<QAction*>(senderAction);
    const QRect r = action ? ui->toolBar->actionGeometry(action) : QRect();
    return mapToGlobal(QPoint(r.left(), r.top() + r.height() + menuBar()->height()));
}

// ---- login ----

void TZhuChuangKou::ChuLiYongHuDengLu(int)
{
    QPointer<TYongHuDengLu> dialog = new TYongHuDengLu(this);
    const int result = dialog->exec();
    delete dialog;
    if (result != QDialog::Accepted || !Glo_DangQianHuiHua) {
        QCoreApplication::exit(0);
        return;
    }
    m_DengLuHuiHua = Glo_DangQianHuiHua;

    setWindowTitle(Glo_RuanJianBiaoTi());
    m_RuanJian->setText(Glo_RuanJianBiaoTi());
    const QString colon = QStringLiteral(":");
    m_CaoZuoYuanXingMing->setText(RivaZedIre::T057_CaoZuoYuanXingMing + colon + m_DengLuHuiHua->USERNAME);
    m_CaoZuoYuanBianHao->setText(RivaZedIre::T058_CaoZuoYuanBianHao + colon +
                                 QString::number(m_DengLuHuiHua->USERSN));
    // The consulting room in brackets only when there is one.
    const QString room = m_DengLuHuiHua->ZHENDUANSHI.trimmed();
    m_KeShi->setText(RivaZedIre::T059_CaoZuoYuanKeShi + colon + m_DengLuHuiHua->DEPTNAME.trimmed() +
                     (room.isEmpty() ? QString() : QLatin1Char('[') + room + QLatin1Char(']')));

    const QDate today = dm()->HuoQuFuWuQiShiJian().date();
    m_ShuJuKuShiJian->setText(RivaZedIre::T012_ShuJuKuShiJian + today.toString(QStringLiteral("yyyy-MM-dd")) +
                              QLatin1Char(' ') + Glo_GanZhiRiQi(today, true, true, false, false, true) +
                              Glo_NongLiRiQi(today, false, true, true));
    SheZhiBeiJingTuPian();
    // The search panels' catalogue copy is read now rather than at the
    // operator's first search; queued, so the main window is drawn first.
    QTimer::singleShot(0, this, [] { T3MLZhiNengJianSuoMianBan::YuJiaZai(); });
}

bool TZhuChuangKou::YouZiChuangKou() const
{
    for (QObject* child : children()) {
        if (qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(child) || qobject_cast<GLO_ChuangKou_DuiHuaKuang*>(child))
            return true;
    }
    return false;
}

void TZhuChuangKou::on_action_ChongXinDengLuRuanJian_triggered()
{
    if (YouZiChuangKou()) {
        Glo_TiShi_CuoWu(RivaZedIre::T051_QingXianGuanBiSuoYou);
        return;
    }
    emit XinHao_YongHuDengLu(0);
}

void TZhuChuangKou::on_action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa_triggered()
{
    if (!dm()->ShiFouYiLianJie() || !m_DengLuHuiHua)
        return;
    QPointer<TXiuGaiWoDeMiMa> dialog = new TXiuGaiWoDeMiMa(m_DengLuHuiHua, this);
    dialog->exec();
    delete dialog;
}

// ---- closing ----

void TZhuChuangKou::on_action_TuiChuRuanJian_triggered()
{
    close();
}

void TZhuChuangKou::closeEvent(QCloseEvent* event)
{
    statusBar()->showMessage(RivaZedIre::T050_QueRenTuiChuRuanJian, 5000);
    if (!Glo_TiShi_XunWen(RivaZedIre::T050_QueRenTuiChuRuanJian)) {
        event->ignore();
        return;
    }
    QApplication::closeAllWindows();
    // A working window that refused to close (unsaved data) keeps the program running.
    for (GLO_ChuangKou_DuoKaiChuangKou* w : YiKaiChuangKou()) {
        if (w->isVisible()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// ---- menu actions that open windows ----

bool TZhuChuangKou::KeYiDaKai(int quanXian)
{
    if (!dm()->ShiFouYiLianJie() && !(dm()->LianJieYiDuanKai() && TiShiChongXinLianJie()))
        return false;
    return quanXian <= 0 || Glo_JianChaQuanXian(m_DengLuHuiHua, quanXian);
}

bool TZhuChuangKou::TiShiChongXinLianJie()
{
    // A write may have connected again before this notice came round.
    if (dm()->ShiFouYiLianJie() || !dm()->LianJieYiDuanKai())
        return dm()->ShiFouYiLianJie();
    if (m_ChongLianXunWenZhong)
        return false;
    m_ChongLianXunWenZhong = true;
    bool connected = false;
    // A save of unknown outcome is not called unsaved here: the words say it
    // will be found out, and what was found comes with the reconnect's. A
    // loss a read met says only that the read did not complete.
    if (Glo_TiShi_XunWen(RivaZedIre::LianJieDuanKai_ChongLianXunWen.arg(dm()->DuanKaiXunWenWenBen()), this)) {
        QString error;
        connected = dm()->ChongXinLianJie(&error);
        const QString found = connected ? dm()->QuZouTiJiaoChaMing() : QString();
        if (connected)
            Glo_TiShi_XinXi(found.isEmpty() ? RivaZedIre::LianJie_YiChongLian
                                            : RivaZedIre::LianJie_YiChongLian + QStringLiteral("\n\n") + found,
                            this);
        else
            Glo_TiShi_CuoWu(RivaZedIre::LianJie_ChongLianShiBai.arg(error), this);
    }
    m_ChongLianXunWenZhong = false;
    return connected;
}

void TZhuChuangKou::on_action_GuanYu_GuanYuBenRuanJian_triggered()
{
    QPointer<TLianXiZuoZhe> dialog = new TLianXiZuoZhe(this);
    dialog->exec();
    delete dialog;
}

void TZhuChuangKou::on_action_HouTaiShuJuChaXunDaoChu_triggered()
{
    if (!KeYiDaKai(10081))
        return;
    if (!Glo_HouTaiShuJuChaXunDaoChu_ShiLi)
        Glo_HouTaiShuJuChaXunDaoChu_ShiLi = new THouTaiShuJuChaXunDaoChu(m_DengLuHuiHua, this);
    Glo_HouTaiShuJuChaXunDaoChu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaoZuoYuanJiQuanXianGuanHu_triggered()
{
    if (!KeYiDaKai(TCaoZuoYuanHeQuanXianGuanHu::QuanXian_CaoZuoYuanGuanHu))
        return;
    if (!Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi)
        Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi = new TCaoZuoYuanHeQuanXianGuanHu(m_DengLuHuiHua, this);
    Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KeShiGuanHu_triggered()
{
    if (!KeYiDaKai(10030))
        return;
    if (!Glo_KeShiGuanHu_ShiLi)
        Glo_KeShiGuanHu_ShiLi = new TKeShiGuanHu(m_DengLuHuiHua, this);
    Glo_KeShiGuanHu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_XiTongGuiZeCanShu_triggered()
{
    if (!KeYiDaKai(10060))
        return;
    QPointer<TXiTongGuiZeCanShu> dialog = new TXiTongGuiZeCanShu(m_DengLuHuiHua, this);
    dialog->exec();
    delete dialog;
}

void TZhuChuangKou::on_action_RenGongZhiNengJieKouSheZhi_triggered()
{
    if (!KeYiDaKai(13010))
        return;
    TRenGongZhiNengJieKouSheZhi::SheZhi(m_DengLuHuiHua, this);
}

void TZhuChuangKou::on_action_DiaoYongRenGongZhiNengHuiHua_triggered()
{
    if (!KeYiDaKai(13020))
        return;
    // An empty question only opens or raises the chat window.
    TRenGongZhiNengHuiHuaFrm::TiWen(m_DengLuHuiHua, QString(), QString());
}

void TZhuChuangKou::on_action_ShuJuBeiFenYuHuanYuan_triggered()
{
    if (!KeYiDaKai(10050))
        return;
    if (YouZiChuangKou()) {
        Glo_TiShi_CuoWu(RivaZedIre::T052_QingXianGuanBiSuoYou);
        return;
    }
    QPointer<TShuJuBeiFenYuHuiFu> dialog = new TShuJuBeiFenYuHuiFu(m_DengLuHuiHua, this);
    dialog->exec();
    delete dialog;
}

void TZhuChuangKou::on_action_XiTongGuanLi_DaYinYangShiMuBanGuanHu_triggered()
{
    if (!KeYiDaKai(10040))
        return;
    if (!Glo_DaYinMuBanGuanLi_ShiLi)
        Glo_DaYinMuBanGuanLi_ShiLi = new TDaYinMuBanGuanLi(m_DengLuHuiHua, this);
    Glo_DaYinMuBanGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_GuaHaoDanGuanHu_triggered()
{
    if (!KeYiDaKai(10820))
        return;
    if (!Glo_GuaHaoDanGuanHu_ShiLi)
        Glo_GuaHaoDanGuanHu_ShiLi = new TGuaHaoDanGuanHu(m_DengLuHuiHua, this);
    Glo_GuaHaoDanGuanHu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_BingRenDangAnFengCunJieChuFengCun_triggered()
{
    if (!KeYiDaKai(11000))
        return;
    if (!Glo_BingRenDangAnFengCunGuanLi_ShiLi)
        Glo_BingRenDangAnFengCunGuanLi_ShiLi = new TBingRenDangAnFengCunGuanLi(m_DengLuHuiHua, this);
    Glo_BingRenDangAnFengCunGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_YiXueZhengMingWenShu_triggered()
{
    if (!KeYiDaKai(TYiXueZhengMingWenShuGuanLi::QuanXian))
        return;
    if (!Glo_YiXueZhengMingWenShuGuanLi_ShiLi)
        Glo_YiXueZhengMingWenShuGuanLi_ShiLi = new TYiXueZhengMingWenShuGuanLi(m_DengLuHuiHua, this);
    Glo_YiXueZhengMingWenShuGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_HuiYuanXinXiGuanHu_triggered()
{
    if (!KeYiDaKai(10670))
        return;
    if (!Glo_HuiYuanXinXiGuanHu_ShiLi)
        Glo_HuiYuanXinXiGuanHu_ShiLi = new THuiYuanXinXiGuanHu(m_DengLuHuiHua, this);
    Glo_HuiYuanXinXiGuanHu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_GuaHaoDengJi_triggered()
{
    if (!KeYiDaKai(10810))
        return;
    if (!Glo_GuaHaoDengJiGuanLi_ShiLi)
        Glo_GuaHaoDengJiGuanLi_ShiLi = new TGuaHaoDengJiGuanLi(m_DengLuHuiHua, this);
    Glo_GuaHaoDengJiGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_YanFangHeChangYongYao_triggered()
{
    if (!KeYiDaKai(0))
        return;
    if (!Glo_YanFangHeQiTaYiZhu_ShiLi)
        Glo_YanFangHeQiTaYiZhu_ShiLi = new TYanFangHeQiTaYiZhu(m_DengLuHuiHua, this);
    Glo_YanFangHeQiTaYiZhu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_WoDeShiXiang_ChuLiDaiBan_triggered()
{
    if (!KeYiDaKai(0))
        return;
    if (!Glo_BacklogProcess_ShiLi)
        Glo_BacklogProcess_ShiLi = new TBacklogProcess(m_DengLuHuiHua, this);
    Glo_BacklogProcess_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_WoDeShiXiang_WoDeGongZuoBiJi_triggered()
{
    if (!KeYiDaKai(0))
        return;
    if (!Glo_WoDeGongZuoBiJi_ShiLi)
        Glo_WoDeGongZuoBiJi_ShiLi = new TWoDeGongZuoBiJi(m_DengLuHuiHua, this);
    Glo_WoDeGongZuoBiJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_XueXiYuanDi_triggered()
{
    if (!KeYiDaKai(0))
        return;
    if (!Glo_XueXiYuanDi_ShiLi)
        Glo_XueXiYuanDi_ShiLi = new TXueXiYuanDi(this);
    Glo_XueXiYuanDi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_SuiFangYuYue_triggered()
{
    if (!KeYiDaKai(TMenZhenSuiFangYuYue::QuanXian))
        return;
    if (!Glo_MenZhenSuiFangYuYue_ShiLi)
        Glo_MenZhenSuiFangYuYue_ShiLi = new TMenZhenSuiFangYuYue(m_DengLuHuiHua, this);
    Glo_MenZhenSuiFangYuYue_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_SuiFangZhiXingDengJi_triggered()
{
    if (!KeYiDaKai(TMenZhenSuiFangZhiXing::QuanXian))
        return;
    if (!Glo_MenZhenSuiFangZhiXing_ShiLi)
        Glo_MenZhenSuiFangZhiXing_ShiLi = new TMenZhenSuiFangZhiXing(m_DengLuHuiHua, this);
    Glo_MenZhenSuiFangZhiXing_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_WoDeShiXiang_WoDeBingLiNeiRongYuShe_triggered()
{
    if (!KeYiDaKai(0))
        return;
    TYuSheCaiDan::XianShiBingLiYuShe(this, m_DengLuHuiHua, QString());
}

void TZhuChuangKou::on_action_WoDeMenZhenRiZhiGuanHu_triggered()
{
    if (!KeYiDaKai(0))
        return;
    TMenZhenRiZhiMuBanGuanHu::XianShi(m_DengLuHuiHua, false, this);
}

void TZhuChuangKou::on_action_JiBingICDShouShuCaoZuoBianMaGuanHu_triggered()
{
    if (!KeYiDaKai(TJiBingICDShouShuCaoZuoBianMaFrm::QuanXian))
        return;
    if (!Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi)
        Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi = new TJiBingICDShouShuCaoZuoBianMaFrm(m_DengLuHuiHua, this);
    Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_WuPinJiaGeTiaoZheng_triggered()
{
    if (!KeYiDaKai(10630))
        return;
    if (!Glo_WuPinShouJiaTiaoZheng_ShiLi)
        Glo_WuPinShouJiaTiaoZheng_ShiLi = new TWuPinShouJiaTiaoZheng(m_DengLuHuiHua, this);
    Glo_WuPinShouJiaTiaoZheng_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_PinMuJinHuoDengJi_triggered()
{
    if (!KeYiDaKai(10310))
        return;
    if (!Glo_WuPinRuKuDengJi_ShiLi)
        Glo_WuPinRuKuDengJi_ShiLi = new TWuPinRuKuDengJi(m_DengLuHuiHua, this);
    Glo_WuPinRuKuDengJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_GongHuoShangGuanHu_triggered()
{
    if (!KeYiDaKai(10350))
        return;
    if (!Glo_GongHuoShangGuanLi_ShiLi)
        Glo_GongHuoShangGuanLi_ShiLi = new TGongHuoShangGuanLi(m_DengLuHuiHua, this);
    Glo_GongHuoShangGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_KuCunPanDianDengJi_triggered()
{
    if (!KeYiDaKai(10400))
        return;
    if (!Glo_KuCunPanDianDengJi_ShiLi)
        Glo_KuCunPanDianDengJi_ShiLi = new TKuCunPanDianDengJi(m_DengLuHuiHua, this);
    Glo_KuCunPanDianDengJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_KuCunPanDianChaXun_triggered()
{
    if (!KeYiDaKai(10410))
        return;
    if (!Glo_KuCunPanDianChaXun_ShiLi)
        Glo_KuCunPanDianChaXun_ShiLi = new TKuCunPanDianChaXun(m_DengLuHuiHua, this);
    Glo_KuCunPanDianChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_TeJiaPinMuGuanHu_triggered()
{
    if (!KeYiDaKai(10632))
        return;
    if (!Glo_TeJiaPinMuGuanHu_ShiLi)
        Glo_TeJiaPinMuGuanHu_ShiLi = new TTeJiaPinMuGuanHu(m_DengLuHuiHua, this);
    Glo_TeJiaPinMuGuanHu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_GeRenYuFuFeiGuanHu_triggered()
{
    if (!KeYiDaKai(TGeRenYuFuFeiGuanLi::QuanXian))
        return;
    if (!Glo_GeRenYuFuFeiGuanLi_ShiLi)
        Glo_GeRenYuFuFeiGuanLi_ShiLi = new TGeRenYuFuFeiGuanLi(m_DengLuHuiHua, this);
    Glo_GeRenYuFuFeiGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_GeRenQianFeiGuanHu_triggered()
{
    // Either right opens the window; a refusal names the repayment right.
    if (!dm()->ShiFouYiLianJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, TGeRenQianFeiGuanLi::QuanXian_HeXiao)
        && !KeYiDaKai(TGeRenQianFeiGuanLi::QuanXian_HuiKuan))
        return;
    if (!Glo_GeRenQianFeiGuanLi_ShiLi)
        Glo_GeRenQianFeiGuanLi_ShiLi = new TGeRenQianFeiGuanLi(m_DengLuHuiHua, this);
    Glo_GeRenQianFeiGuanLi_ShiLi->JiHuoXianShi();
}

// One window of each kind, raised when it is open already.
template <class T>
static void daKaiYiGe(T*& instance, TDengLuHuiHua* login, QWidget* parent)
{
    if (!instance)
        instance = new T(login, parent);
    instance->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_ShouZhiLiuShuiDengZhang_triggered()
{
    if (KeYiDaKai(TCaiWuShouZhiLiuShuiDengZhang::QuanXian))
        daKaiYiGe(Glo_CaiWuShouZhiLiuShuiDengZhang_ShiLi, m_DengLuHuiHua, this);
}

void TZhuChuangKou::on_action_ChaXunTongJi_ShouFeiDanJuChaXun_triggered()
{
    if (KeYiDaKai(TShouFeiDanJuChaXun::QuanXian))
        daKaiYiGe(Glo_ShouFeiDanJuChaXun_ShiLi, m_DengLuHuiHua, this);
}

void TZhuChuangKou::on_action_ShouFeiDanJuJiuCuoJieGuoChaXun_triggered()
{
    if (KeYiDaKai(TShouFeiDanJiuCuoJIeGuoChaXunFrm::QuanXian))
        daKaiYiGe(Glo_ShouFeiDanJiuCuoJIeGuoChaXunFrm_ShiLi, m_DengLuHuiHua, this);
}

void TZhuChuangKou::on_action_TongJiChaXun_ShouRuZhiChuYiLan_triggered()
{
    if (KeYiDaKai(TShouRuZhiChuHuiZong::QuanXian))
        daKaiYiGe(Glo_ShouRuZhiChuHuiZong_ShiLi, m_DengLuHuiHua, this);
}

void TZhuChuangKou::on_action_ChaXunTongJi_WuPinJiaGeTiaoZhengChaXun_triggered()
{
    if (!KeYiDaKai(10631))
        return;
    if (!Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi)
        Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi = new TWuPinJiaGeTiaoZhengChaXun(m_DengLuHuiHua, this);
    Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_RuKuMingXiChaXun_triggered()
{
    if (!KeYiDaKai(10313))
        return;
    if (!Glo_WuPinRuKuMingXiChaXun_ShiLi)
        Glo_WuPinRuKuMingXiChaXun_ShiLi = new TWuPinRuKuMingXiChaXun(m_DengLuHuiHua, this);
    Glo_WuPinRuKuMingXiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ShouFeiDanSaoMaChuKu_triggered()
{
    if (!KeYiDaKai(10335))
        return;
    if (!Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi)
        Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi = new TShouFeiDanSaoMaFaYaoFrm(m_DengLuHuiHua, this);
    Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_YaoPinZhuiSuMaHenJiChaXun_triggered()
{
    if (!KeYiDaKai(10316))
        return;
    if (!Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi)
        Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi = new TPinMuZhuiSuMaHenJiChaXunFrm(m_DengLuHuiHua, this);
    Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_JinHuoJiHuaShengCheng_triggered()
{
    if (!KeYiDaKai(10450))
        return;
    if (!Glo_PinMuJinHuoJiHua_ShiLi)
        Glo_PinMuJinHuoJiHua_ShiLi = new TPinMuJinHuoJiHua(m_DengLuHuiHua, this);
    Glo_PinMuJinHuoJiHua_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_RuKuHuiZongTongJi_triggered()
{
    if (!KeYiDaKai(10314))
        return;
    if (!Glo_WuPinRuKuHuiZong_ShiLi)
        Glo_WuPinRuKuHuiZong_ShiLi = new TWuPinRuKuHuiZong(m_DengLuHuiHua, this);
    Glo_WuPinRuKuHuiZong_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_PinMuChuKuDengJi_triggered()
{
    if (!KeYiDaKai(10330))
        return;
    if (!Glo_WuPinChuKu_ShiLi)
        Glo_WuPinChuKu_ShiLi = new TWuPinChuKu(m_DengLuHuiHua, this);
    Glo_WuPinChuKu_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_ChuKuMingXiZhangChaXun_triggered()
{
    if (!KeYiDaKai(10332))
        return;
    if (!Glo_WuPinChuKuMingXiChaXun_ShiLi)
        Glo_WuPinChuKuMingXiChaXun_ShiLi = new TWuPinChuKuMingXiChaXun(m_DengLuHuiHua, this);
    Glo_WuPinChuKuMingXiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_ChuKuHuiZongTongJi_triggered()
{
    if (!KeYiDaKai(10333))
        return;
    if (!Glo_WuPinChuKuHuiZong_ShiLi)
        Glo_WuPinChuKuHuiZong_ShiLi = new TWuPinChuKuHuiZong(m_DengLuHuiHua, this);
    Glo_WuPinChuKuHuiZong_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_RuKuMingXiJiuCuoChaXun_triggered()
{
    if (!KeYiDaKai(10315))
        return;
    if (!Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi)
        Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi = new TWuPinRuKuMingXiJiuCuoChaXunFrm(m_DengLuHuiHua, this);
    Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi->JiHuoXianShi();
}

// ---- stock queries ----

void TZhuChuangKou::on_action_ChaXunTongJi_KunCunChaXun_triggered()
{
    if (!KeYiDaKai(10370))
        return;
    if (!Glo_KuCunChaXun_ShiLi)
        Glo_KuCunChaXun_ShiLi = new TKuCunChaXun(m_DengLuHuiHua, this);
    Glo_KuCunChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_KuCunDiLiangTiXing_triggered()
{
    if (!KeYiDaKai(10440))
        return;
    if (!Glo_KuCunDiLiangTiXing_ShiLi)
        Glo_KuCunDiLiangTiXing_ShiLi = new TKuCunDiLiangTiXing(m_DengLuHuiHua, this);
    Glo_KuCunDiLiangTiXing_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_YouXiaoQiDaoQiTiXing_triggered()
{
    if (!KeYiDaKai(10430))
        return;
    if (!Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi)
        Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi = new TKuCunYouXiaoQiDaoQiTiXing(m_DengLuHuiHua, this);
    Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_YaoCaiRuKuChuKuMingXiChaXun_triggered()
{
    // A new window each time.
    if (!KeYiDaKai(TYaoCaiRuKuChuKuZongHeChaXun::QuanXian_MingXi))
        return;
    auto* window = new TYaoCaiRuKuChuKuMingXiChaXun(-1, QString(), QDate::currentDate(), QDate::currentDate(),
                                                    m_DengLuHuiHua, this);
    window->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_YaoCaiRuKuChuKuZongHeChaXun_triggered()
{
    if (!KeYiDaKai(10371))
        return;
    if (!Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi)
        Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi = new TYaoCaiRuKuChuKuZongHeChaXun(m_DengLuHuiHua, this);
    Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi->JiHuoXianShi();
}

// ---- own menu and recent patients ----

void TZhuChuangKou::on_action_WoDeShiXiang_SheDingWoDeCaiDan_triggered()
{
    QList<QAction*> actions;
    for (QObject* child : children()) {
        if (auto* a = qobject_cast<QAction*>(child))
            actions << a;
    }
    if (!Glo_WoDeCaiDanGuanHuFrm_ShiLi)
        Glo_WoDeCaiDanGuanHuFrm_ShiLi = new TWoDeCaiDanGuanHuFrm(m_DengLuHuiHua, actions, this);
    Glo_WoDeCaiDanGuanHuFrm_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::XianShiWoDeCaiDan()
{
    if (!dm()->ShiFouYiLianJie() || !m_DengLuHuiHua)
        return;
    if (m_WoDeCaiDan)
        m_WoDeCaiDan->clear();
    else
        m_WoDeCaiDan = new QMenu(this);

    m_WoDeCaiDan->addAction(ui->action_WoDeShiXiang_SheDingWoDeCaiDan);
    m_WoDeCaiDan->addSeparator();

    TDuQu q(QStringLiteral("SELECT EXE_ACTIONNAME, SHUNXUHAO, SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI "
                             " FROM G_GERENDINGZHI_A6 WHERE KAIFABAO=2 AND USERSN = :USERSN ORDER BY SHUNXUHAO ASC "));
    if (q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}})) {
        while (q.next()) {
            const QString name = q.value(0).toString().trimmed();
            if (q.value(3).toBool()) {
                const QFileInfo file(name);
                QAction* shortcut =
                    m_WoDeCaiDan->addAction(TWoDeCaiDanGuanHuFrm::KuaiJieFangShiWenBen(file.absoluteFilePath()));
                shortcut->setData(file.absoluteFilePath());
                connect(shortcut, &QAction::triggered, this, &TZhuChuangKou::DaKaiKuaiJieFangShi,
                        Qt::QueuedConnection);
            } else if (q.value(2).toBool()) {
                m_WoDeCaiDan->addSeparator();
            } else if (!name.isEmpty()) {
                auto* action = findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
                if (action && action->isVisible() && action->isEnabled())
                    m_WoDeCaiDan->addAction(action);
            }
        }
    }
    q.finish();
    m_WoDeCaiDan->exec(AnNiuXiaFang(sender()));
}

void TZhuChuangKou::DaKaiKuaiJieFangShi()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QFileInfo file(action->data().toString());
    const QString path = file.absoluteFilePath();
    if (!file.isFile()) {
        Glo_TiShi_CuoWu(RivaZedIre::T056_NiSheZhiDeKuaiJie.arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Glo_TiShi_CuoWu(RivaZedIre::T055_DaKaiNiSheZhiDe.arg(path));
}

QList<TCaiDanXiang> TZhuChuangKou::JinQiBingRenXiang()
{
    QList<TCaiDanXiang> items;
    TDuQu q(QStringLiteral("select AAC001,XB,AAC003,CSRQ,LXDZ_TXDZ,ZUIJINJIUZHENSHIJIAN from G_JCXXB "
                           "WHERE (NOT ISLOCKED) ORDER BY ZUIJINJIUZHENSHIJIAN DESC FETCH FIRST 25 ROWS ONLY"));
    if (!q.YunXing())
        return items;
    while (q.next()) {
        const QDateTime seen = q.value(5).toDateTime();
        TCaiDanXiang item;
        item.WenBen = QStringLiteral("[%1]-%2(%3,%4)-%5")
                          .arg(seen.isValid() ? seen.toString(QStringLiteral("yyyy-MM-dd")) : QString(),
                               q.value(2).toString().trimmed(), q.value(1).toString().trimmed(),
                               Glo_NianLingWenBen(q.value(3).toDateTime()), q.value(4).toString().trimmed());
        item.ShuJu = q.value(0).toInt();
        items << item;
    }
    return items;
}

void TZhuChuangKou::XianShiJinQiBingRen()
{
    if (!dm()->ShiFouYiLianJie())
        return;
    if (m_JinQiBingRen)
        m_JinQiBingRen->clear();
    else
        m_JinQiBingRen = new QMenu(this);
    Glo_GouZaoCaiDan(m_JinQiBingRen, JinQiBingRenXiang(), this, "Cao_DaKaiZuiJinBingRen(bool)");
    m_JinQiBingRen->exec(AnNiuXiaFang(sender()));
}

void TZhuChuangKou::Cao_DaKaiZuiJinBingRen(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int bingRenSN = action->data().toInt();
    if (bingRenSN <= 0)
        return;
    auto* window = new TMenZhenJiuZhen(m_DengLuHuiHua, bingRenSN, this);
    window->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_MenZhenJiuZhenChuLi_triggered()
{
    // Open to every operator; a new window each time.
    if (!KeYiDaKai())
        return;
    auto* window = new TMenZhenJiuZhen(m_DengLuHuiHua, -1, this);
    window->JiHuoXianShi();
}

// ---- opened working windows ----

QList<GLO_ChuangKou_DuoKaiChuangKou*> TZhuChuangKou::YiKaiChuangKou() const
{
    return findChildren<GLO_ChuangKou_DuoKaiChuangKou*>();
}

void TZhuChuangKou::customEvent(QEvent* event)
{
    if (event->type() != TUserEvent_ZhuChuangKou_SuoLueTu::LeiXing())
        return;
    if (ui->toolBar_SuoLueTu->isHidden())
        return;
    auto* e = static_cast<TUserEvent_ZhuChuangKou_SuoLueTu*>(event);
    auto* window = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(e->ChuangKou());
    switch (e->DongZuo()) {
    case TUserEvent_ZhuChuangKou_SuoLueTu::DaKai:
        if (!window)
            return;
        // A window reports its opening once; a second report adds no tile.
        if (m_YiKaiChuangKou.contains(window))
            return;
        m_YiKaiChuangKou.append(window);
        break;
    case TUserEvent_ZhuChuangKou_SuoLueTu::GuanBi:
        if (window)
            m_YiKaiChuangKou.removeAll(window);
        break;
    default:
        break;
    }
    ChongJianSuoLueTu();
}

void TZhuChuangKou::changeEvent(QEvent* event)
{
    // Working windows stay above the main window, also under a window manager
    // that does not keep a window above the one it belongs to.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        for (GLO_ChuangKou_DuoKaiChuangKou* window : YiKaiChuangKou()) {
            if (window->isWindow() && window->isVisible() && !window->isMinimized())
                window->raise();
        }
    }
    QMainWindow::changeEvent(event);
}

void TZhuChuangKou::ChongJianSuoLueTu()
{
    QToolBar* bar = ui->toolBar_SuoLueTu;
    // Old tiles go with their actions, later: a tile may be the one that asked.
    for (QAction* a : std::as_const(m_SuoLueTuXiang)) {
        bar->removeAction(a);
        a->deleteLater();
    }
    m_SuoLueTuXiang.clear();
    m_YiKaiChuangKou.removeAll(nullptr);

    bar->setUpdatesEnabled(false);
    bar->clear();
    if (bar->layout())
        bar->layout()->setSpacing(4);
    for (const QPointer<GLO_ChuangKou_DuoKaiChuangKou>& window : std::as_const(m_YiKaiChuangKou)) {
        if (!window)
            continue;
        QAction* a = bar->addWidget(new TZhuChuangKou_SuoLueTuBiao(window, bar));
        a->setVisible(true);
        m_SuoLueTuXiang << a;
    }
    bar->setUpdatesEnabled(true);
}

void TZhuChuangKou::ChongJianYiKaiChuangKouCaiDan()
{
    QMenu* menu = ui->menu_YiKaiChuangKou;
    const bool blocked = menu->blockSignals(true);
    menu->clear();
    menu->addAction(ui->action_YiKaiChuangKou_HuiFuSuoYou);
    menu->addAction(ui->action_YiKaiChuangKou_ZuiXiaoHuaSuoYou);
    int n = 1;
    for (GLO_ChuangKou_DuoKaiChuangKou* window : YiKaiChuangKou()) {
        menu->addSeparator();
        auto* entry = new QWidgetAction(menu);
        entry->setDefaultWidget(new TZhuChuangKou_YiKaiChuangKouCaiDanXiang(window, n, menu));
        menu->addAction(entry);
        ++n;
    }
    menu->blockSignals(blocked);
}

void TZhuChuangKou::on_action_YiKaiChuangKou_HuiFuSuoYou_triggered()
{
    for (GLO_ChuangKou_DuoKaiChuangKou* window : YiKaiChuangKou()) {
        if (window->windowState() & Qt::WindowMaximized)
            continue;
        window->JiHuoXianShi();
        window->showNormal();
    }
}

void TZhuChuangKou::on_action_YiKaiChuangKou_ZuiXiaoHuaSuoYou_triggered()
{
    for (GLO_ChuangKou_DuoKaiChuangKou* window : YiKaiChuangKou()) {
        if (window->isMinimized())
            continue;
        window->JiHuoXianShi();
        window->showMinimized();
    }
}

void TZhuChuangKou::on_action_ChaXunTongJi_BingRenJiChuXinXiChaXun_triggered()
{
    if (!KeYiDaKai(11010))
        return;
    if (!Glo_BingRenJiChuXinXiChaXun_ShiLi)
        Glo_BingRenJiChuXinXiChaXun_ShiLi = new TBingRenJiChuXinXiChaXun(m_DengLuHuiHua, this);
    Glo_BingRenJiChuXinXiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_JiaTingDangAnChaXun_triggered()
{
    if (!KeYiDaKai(11020))
        return;
    if (!Glo_JiaTingDangAnChaXun_ShiLi)
        Glo_JiaTingDangAnChaXun_ShiLi = new TJiaTingDangAnChaXun(m_DengLuHuiHua, this);
    Glo_JiaTingDangAnChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_GuaHaoJieZhenTongJiChaXun_triggered()
{
    if (!KeYiDaKai(10831))
        return;
    if (!Glo_GuaHaoJieZhenTongJiChaXun_ShiLi)
        Glo_GuaHaoJieZhenTongJiChaXun_ShiLi = new TGuaHaoJieZhenTongJiChaXun(m_DengLuHuiHua, this);
    Glo_GuaHaoJieZhenTongJiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_MenZhenDengJiRiZhiChaXun_triggered()
{
    if (!KeYiDaKai(10891))
        return;
    if (!Glo_MenZhenDengJiRiZhiChaXun_ShiLi)
        Glo_MenZhenDengJiRiZhiChaXun_ShiLi = new TMenZhenDengJiRiZhiChaXun(m_DengLuHuiHua, this);
    Glo_MenZhenDengJiRiZhiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_WanNengChaXun_triggered()
{
    if (!KeYiDaKai(10082))
        return;
    // Several universal queries may be open at once, each with its own state.
    (new TWanNengChaXun(m_DengLuHuiHua, this))->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_ChuFangYiZhuChaXun_triggered()
{
    if (!KeYiDaKai(10932))
        return;
    if (!Glo_YiZhuDanChaXunTongJi_ShiLi)
        Glo_YiZhuDanChaXunTongJi_ShiLi = new TYiZhuDanChaXunTongJi(m_DengLuHuiHua, this);
    Glo_YiZhuDanChaXunTongJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_YiCheXiaoShouFeiDanJuChaXun_triggered()
{
    if (!KeYiDaKai(10615))
        return;
    if (!Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi)
        Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi = new TYiCheXiaoShouFeiDanJuChaXun(m_DengLuHuiHua, this);
    Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_YiCheXiaoYiZhuDanChaXun_triggered()
{
    if (!KeYiDaKai(10934))
        return;
    if (!Glo_YiCheXiaoYiZhuDanChaXun_ShiLi)
        Glo_YiCheXiaoYiZhuDanChaXun_ShiLi = new TYiCheXiaoYiZhuDanChaXun(m_DengLuHuiHua, this);
    Glo_YiCheXiaoYiZhuDanChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_YiCheXiaoChuKuDanJuChaXun_triggered()
{
    if (!KeYiDaKai(10334))
        return;
    if (!Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi)
        Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi = new TYiCheXiaoChuKuDanJuChaXun(m_DengLuHuiHua, this);
    Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChaXunTongJi_YiCheXiaoMenZhenRiZhiChaXun_triggered()
{
    if (!KeYiDaKai(10892))
        return;
    if (!Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi)
        Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi = new TYiCheXiaoMenZhenDengJiRiZhiChaXun(m_DengLuHuiHua, this);
    Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_3ML_GuanHu_triggered()
{
    if (!KeYiDaKai(10010))
        return;
    if (!Glo_3MLGuanLi_ShiLi)
        Glo_3MLGuanLi_ShiLi = new T3MLGuanLi(m_DengLuHuiHua, this);
    Glo_3MLGuanLi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_CaiWuShouFei_HuaJiaShouFei_triggered()
{
    if (!KeYiDaKai(10610))
        return;
    if (!Glo_HuaJiaShouFei_ShiLi)
        Glo_HuaJiaShouFei_ShiLi = new THuaJiaShouFei(m_DengLuHuiHua, this);
    Glo_HuaJiaShouFei_ShiLi->JiHuoXianShi();
}

// ---- pharmacy and site registers ----

void TZhuChuangKou::on_action_MenZhenGuanLi_YiLiaoYongPinHuiSunDengJi_triggered()
{
    if (!KeYiDaKai(TYiLiaoYongPinHuiSunDengJi::QuanXian))
        return;
    if (!Glo_YiLiaoYongPinHuiSunDengJi_ShiLi)
        Glo_YiLiaoYongPinHuiSunDengJi_ShiLi = new TYiLiaoYongPinHuiSunDengJi(m_DengLuHuiHua, this);
    Glo_YiLiaoYongPinHuiSunDengJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_MenZhenGuanLi_XiaoDuMieJunDengJi_triggered()
{
    if (!KeYiDaKai(TXiaoDuMieJunDengJi::QuanXian))
        return;
    if (!Glo_XiaoDuMieJunDengJi_ShiLi)
        Glo_XiaoDuMieJunDengJi_ShiLi = new TXiaoDuMieJunDengJi(m_DengLuHuiHua, this);
    Glo_XiaoDuMieJunDengJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_ChangDiWenShiDuJianCe_triggered()
{
    if (!KeYiDaKai(TChangDiWenShiDuJainCe::QuanXian))
        return;
    if (!Glo_ChangDiWenShiDuJainCe_ShiLi)
        Glo_ChangDiWenShiDuJainCe_ShiLi = new TChangDiWenShiDuJainCe(m_DengLuHuiHua, this);
    Glo_ChangDiWenShiDuJainCe_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_KuCunGuanLi_YaoPinYangHuDengJi_triggered()
{
    if (!KeYiDaKai(TYaoPinYangHuDengJi::QuanXian))
        return;
    if (!Glo_YaoPinYangHuDengJi_ShiLi)
        Glo_YaoPinYangHuDengJi_ShiLi = new TYaoPinYangHuDengJi(m_DengLuHuiHua, this);
    Glo_YaoPinYangHuDengJi_ShiLi->JiHuoXianShi();
}

void TZhuChuangKou::on_action_YaoPinYangHuChaXunJiGuanHu_triggered()
{
    if (!KeYiDaKai(TYaoPinYangHuDengJiChaXun::QuanXian))
        return;
    if (!Glo_YaoPinYangHuDengJiChaXun_ShiLi)
        Glo_YaoPinYangHuDengJiChaXun_ShiLi = new TYaoPinYangHuDengJiChaXun(m_DengLuHuiHua, this);
    Glo_YaoPinYangHuDengJiChaXun_ShiLi->JiHuoXianShi();
}
