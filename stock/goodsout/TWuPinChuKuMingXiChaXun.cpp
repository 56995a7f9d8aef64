#include "TWuPinChuKuMingXiChaXun.h"
#include "ui_TWuPinChuKuMingXiChaXun.h"

#include "ChuKuChaXunGongYong.h"
#include "ChuKuJiaoZheng.h"
#include "Glo_JinJia.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QMenu>
#include <QSqlRecord>

#include <memory>

TWuPinChuKuMingXiChaXun* Glo_WuPinChuKuMingXiChaXun_ShiLi = nullptr;

namespace {

// %1 the line's price, %2 its amount: its share of the document's total (a
// stock-taking loss's is a purchase price).
const char* const kChuKuMingXiChaXun =
    "SELECT A.CHUKUDANJUHAO, A.HUAJIASHIJIAN, A.CHUKUDANLEIXING, A.XM, A.XB, D.LB_3MDLB, D.SCDWDZ,"
    " B.MINGXIJILUSN, B.MLSN, B.MC, B.GG, D.JX, B.DW, B.SL, %1 AS SJ, %2 AS XJ, C.USERNAME, A.BINGRENSN, B.JJ,"
    " A.CAOZUOYUANSN, A.CHUKUPICIHAO, D.PZWH, E.CHANPINPIHAO, E.YOUXIAORIQI, E.SHENGCHANRIQI"
    " FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN"
    " LEFT JOIN G_KC_R2 E ON B.RUKU_MINGXIJILUSN = E.MINGXIJILUSN"
    " WHERE A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2";

constexpr int kCheXiaoChuKuDan = 10331;

} // namespace

TWuPinChuKuMingXiChaXun::TWuPinChuKuMingXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinChuKuMingXiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_ChaXun(QLatin1String(kChuKuMingXiChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    chukuchaxun::ChuShiHuaGuoLv(this);
    m_MoXing = new TFenTanMoXing(this);
}

TWuPinChuKuMingXiChaXun::~TWuPinChuKuMingXiChaXun()
{
    if (Glo_WuPinChuKuMingXiChaXun_ShiLi == this)
        Glo_WuPinChuKuMingXiChaXun_ShiLi = nullptr;
    delete ui;
}

void TWuPinChuKuMingXiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinChuKuMingXiChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZePinMuGuoLv(this, m_DengLuHuiHua);
}

void TWuPinChuKuMingXiChaXun::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    rukuchaxun::LeiBieGaiBian(this, index);
}

void TWuPinChuKuMingXiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TWuPinChuKuMingXiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    // Every filter is a bound value.
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    const QString conditions = chukuchaxun::DanJuTiaoJian(this, &values)
                               + chukuchaxun::PinMuTiaoJian(this, QStringLiteral("D"), QStringLiteral("B"), &values);
    const QString type = QStringLiteral("A.CHUKUDANLEIXING");
    const QString select = m_ChaXun.arg(Glo_ChuKuJiaLie(m_DengLuHuiHua, QStringLiteral("B.SJ"), type, &values),
                                        Glo_ChuKuJiaLie(m_DengLuHuiHua,
                                                        sql::goodsOutLineShare(QStringLiteral("B"),
                                                                               QStringLiteral("%1.SL * %1.SJ")),
                                                        type, &values));
    // A failed query is no period without issues: the list stays empty and
    // the window says so.
    bool ok = TDuQu::DuRuMoXing(m_MoXing, select + conditions, values);
    // Lines issued for a slip charged other than its lines' rounded sum show
    // what it charged; an unreadable change shows nothing rather than less.
    QList<chukujiaozheng::Hang> change;
    if (ok && !chukujiaozheng::DuQu(QStringLiteral("A.HUAJIASHIJIAN >= :SQLDt1 AND A.HUAJIASHIJIAN <= :SQLDt2")
                                        + chukuchaxun::DanJuTiaoJian(this, &values),
                                    values, false, &change)) {
        m_MoXing->clear();
        ok = false;
    }
    m_MoXing->JiaFen(m_MoXing->record().indexOf(QStringLiteral("XJ")),
                     m_MoXing->record().indexOf(QStringLiteral("MINGXIJILUSN")), chukujiaozheng::HeJi(change, false));
    SheZhiJieGuoBiaoGe();
    if (!ok) {
        Glo_TiShi_ChaXunShiBai(this);
    } else if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinChuKuMingXiChaXun::SheZhiJieGuoBiaoGe()
{
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {Glo_BiaoGeLie(tr("出库单据号")), Glo_BiaoGeLie(tr("出库时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         {tr("出库类型"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("姓名")),
                         Glo_BiaoGeLie(tr("性别")), {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("出库明细记录号")), Glo_BiaoGeLie(tr("目录ID")),
                         Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")),
                         Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("出库量")),
                         Glo_BiaoGeLie(tr("售价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("小计"), 3, QStringLiteral("%0.2f")), Glo_BiaoGeLie(tr("操作员")),
                         Glo_YinCangLie(QStringLiteral("BINGRENSN")), Glo_YinCangLie(QStringLiteral("JJ")),
                         Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")), Glo_YinCangLie(QStringLiteral("CHUKUPICIHAO")),
                         Glo_BiaoGeLie(tr("批准文号")), Glo_BiaoGeLie(tr("生产批号")),
                         Glo_BiaoGeLie(tr("有效日期"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_BiaoGeLie(tr("生产日期"), 2, QStringLiteral("yyyy-MM-dd"))});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}

void TWuPinChuKuMingXiChaXun::GouJianDanJuCaiDan(QMenu* menu)
{
    if (!menu)
        return;
    menu->addAction(ui->action_DanJuGuanHu_ChongXinDaYinChuKuDan);
    menu->addSeparator();
    menu->addAction(ui->action_DanJuGuanHu_SheJiChuKuDanDaYinMuBan);
    menu->addSeparator();
    menu->addAction(ui->action_DanJuGuanHu_CheXiaoDangQianChuKuDan);
}

void TWuPinChuKuMingXiChaXun::tanChuCaiDan(const QPoint& at)
{
    if (Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo).isEmpty())
        return;
    QMenu menu(this);
    GouJianDanJuCaiDan(&menu);
    menu.exec(at);
}

void TWuPinChuKuMingXiChaXun::on_pushButton_ChuKuDanGuanHu_clicked()
{
    tanChuCaiDan(Glo_TanChuWeiZhi(ui->pushButton_ChuKuDanGuanHu));
}

void TWuPinChuKuMingXiChaXun::on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos)
{
    tanChuCaiDan(ui->tableView_ChaXunJieGuo->viewport()->mapToGlobal(pos));
}

void TWuPinChuKuMingXiChaXun::on_action_DanJuGuanHu_ChongXinDaYinChuKuDan_triggered()
{
    // The whole document prints, whichever of its lines is current.
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_ChuKuDan,
                           row.value(QStringLiteral("CHUKUDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TWuPinChuKuMingXiChaXun::on_action_DanJuGuanHu_SheJiChuKuDanDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_ChuKuDan, m_DengLuHuiHua, this);
}

void TWuPinChuKuMingXiChaXun::on_action_DanJuGuanHu_CheXiaoDangQianChuKuDan_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, kCheXiaoChuKuDan)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, kCheXiaoChuKuDan), this);
        return;
    }
    // Told early from the row as listed; the data module checks both again.
    const uint limit = m_DengLuHuiHua->XiTongCanShu.TS_CHEXIAOCHUKUDAN;
    const int days = Glo_KuaDuTianShu(row.value(QStringLiteral("HUAJIASHIJIAN")).toDateTime(),
                                      dm()->HuoQuFuWuQiShiJian());
    if (limit < static_cast<uint>(days)) {
        Glo_TiShi_CuoWu(RivaZedIre::T335_ZheZhangChuKuDanYi.arg(limit), this);
        return;
    }
    if (!TFireBirdDataModule::ShouGongChuKuLeiXing().contains(row.value(QStringLiteral("CHUKUDANLEIXING")).toString())) {
        Glo_TiShi_CuoWu(RivaZedIre::T336_ZhiYunXuGongHuoShang, this);
        return;
    }
    const int document = row.value(QStringLiteral("CHUKUDANJUHAO")).toInt();
    const QList<TJiLu8Lie> summary = dm()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT COUNT(*) AS SL, MAX(A.HUAJIASHIJIAN) AS HUAJIASHIJIAN, MAX(A.CHUKUDANLEIXING) AS "
                       "CHUKUDANLEIXING, SUM(B.SL * B.SJ) AS ZJE FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON "
                       "A.CHUKUDANJUHAO = B.CHUKUDANJUHAO WHERE A.CHUKUDANJUHAO = :CHUKUDANJUHAO"),
        {{QStringLiteral(":CHUKUDANJUHAO"), document}});
    if (summary.isEmpty())
        return;
    const TJiLu8Lie& s = summary.first();
    if (!Glo_TiShi_XunWen(RivaZedIre::T337_QueRenYaoCheXiaoGai.arg(document)
                              .arg(s[1].toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                                   RivaZedIre::XianShi(s[2].toString()))
                              .arg(s[0].toInt())
                              .arg(jine::xianShi(s[3].isNull() ? QVariant(0) : s[3], 2)),
                          this))
        return;
    if (dm()->CheXiaoWuPinChuKuDan(true, *m_DengLuHuiHua, document, QString())) {
        on_pushButton_ChaXun_ZhiXing_clicked();
        Glo_TiShi_XinXi(RivaZedIre::T338_ChuKuDanCheXiaoCheng, this);
        return;
    }
    // Every refusal says why: revoked already, out of the day limit, a
    // release of its trace codes that failed.
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_XinXi(reason.isEmpty() ? RivaZedIre::T339_ChuKuDanCheXiaoShi
                                     : RivaZedIre::T339_ChuKuDanCheXiaoShi + QStringLiteral("\n\n") + reason,
                    this);
}
