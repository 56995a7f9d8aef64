#include "TKuCunPanDianChaXun.h"
#include "ui_TKuCunPanDianChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShiWuShouWei.h"
#include "TShuJuDaoChu.h"

#include <QMenu>

#include <memory>

TKuCunPanDianChaXun* Glo_KuCunPanDianChaXun_ShiLi = nullptr;

namespace {

const char* const kPanDianChaXun =
    "SELECT A.PANDIANDANJUHAO, B.PANDIANSHIJIAN, C.LB_3MDLB, C.SCDWDZ, A.MLSN, A.MC, A.GG, C.JX, A.DW,"
    " A.SL_ZHANGMIAN, A.SL_SHIJI, A.YINGKUILEIXING, (A.SL_SHIJI - A.SL_ZHANGMIAN)  AS YINGKUISHULIANG,"
    " A.YINGKUIYUANYIN, D.USERNAME, A.DJ_JJ, A.DJ_SJ, C.YBLB, C.YPSFJY, A.CHANPINPIHAO, A.SHENGCHANRIQI,"
    " A.YOUXIAORIQI, A.BEIZHUXINXI, B.BEIZHUXINXI AS DANJUBEIZHUXINXI, A.MINGXIJILUSN, A.YINGKUI_GUANLIANDANJUHAO"
    " FROM  G_KC_P2 A INNER JOIN G_KC_P1 B ON A.PANDIANDANJUHAO = B.PANDIANDANJUHAO"
    " LEFT JOIN G_3MMX C ON A.MLSN =C.MLSN"
    " LEFT JOIN G_AE01_A1 D ON B.CAOZUOYUANSN = D.USERSN"
    " WHERE B.PANDIANSHIJIAN >= :SQLDt1 AND B.PANDIANSHIJIAN <= :SQLDt2 ";

} // namespace

TKuCunPanDianChaXun::TKuCunPanDianChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKuCunPanDianChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_ChaXun(QLatin1String(kPanDianChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);
    m_MoXing = new TJinCouMoXing(this);
}

TKuCunPanDianChaXun::~TKuCunPanDianChaXun()
{
    if (Glo_KuCunPanDianChaXun_ShiLi == this)
        Glo_KuCunPanDianChaXun_ShiLi = nullptr;
    delete ui;
}

void TKuCunPanDianChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TKuCunPanDianChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingPinMu);
}

void TKuCunPanDianChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QString sql = m_ChaXun;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    sql += rukuchaxun::PinMuTiaoJian(ui->lineEdit_ChaXun_ZhiDingPinMu, QStringLiteral("A.MLSN"), &values);
    sql += QStringLiteral(" ORDER BY B.PANDIANSHIJIAN ASC, A.MC ASC ");
    // A failed query shows an empty list, without a message; the log keeps
    // why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiJieGuoBiaoGe();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TKuCunPanDianChaXun::SheZhiJieGuoBiaoGe()
{
    if (!m_MoXing)
        return;
    const QString jiaGe = QStringLiteral("%0.3f");
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {Glo_BiaoGeLie(tr("盘点单据号")), Glo_BiaoGeLie(tr("盘点时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("生产单位")),
                         Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                         Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("账面数量")),
                         Glo_BiaoGeLie(tr("实物数量")), {tr("盈亏"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         Glo_BiaoGeLie(tr("盈亏量")), Glo_BiaoGeLie(tr("盈亏原因")), Glo_BiaoGeLie(tr("操作员")),
                         Glo_BiaoGeLie(tr("进价"), 3, jiaGe), Glo_BiaoGeLie(tr("售价"), 3, jiaGe),
                         Glo_BiaoGeLie(tr("医保")), Glo_BiaoGeLie(tr("基药"), 1), Glo_BiaoGeLie(tr("产品批号")),
                         Glo_BiaoGeLie(tr("生产日期"), 2, riQi), Glo_BiaoGeLie(tr("有效日期"), 2, riQi),
                         Glo_BiaoGeLie(tr("药品备注信息")), Glo_BiaoGeLie(tr("单据备注信息")),
                         Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("YINGKUI_GUANLIANDANJUHAO"))});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_ChaXunJieGuo, {QStringLiteral("DJ_JJ")});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}

void TKuCunPanDianChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TKuCunPanDianChaXun::GouJianHangCaiDan(QMenu* menu)
{
    if (!menu)
        return;
    menu->addAction(ui->action_CheXiaoPanDianTiaoMu);
    menu->addSeparator();
    menu->addAction(ui->action_DaYinDanJu);
    menu->addSeparator();
    menu->addAction(ui->action_SheJiDaYinMuBan);
}

void TKuCunPanDianChaXun::hangCaiDan(const QPoint& globalPos)
{
    if (Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo).isEmpty())
        return;
    QMenu menu(this);
    GouJianHangCaiDan(&menu);
    menu.exec(globalPos);
}

void TKuCunPanDianChaXun::on_pushButton_RuKuDanGuanHu_clicked()
{
    hangCaiDan(Glo_TanChuWeiZhi(ui->pushButton_RuKuDanGuanHu));
}

void TKuCunPanDianChaXun::on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos)
{
    hangCaiDan(ui->tableView_ChaXunJieGuo->viewport()->mapToGlobal(pos));
}

void TKuCunPanDianChaXun::on_action_DaYinDanJu_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_KuCunPanDianBiao,
                           row.value(QStringLiteral("PANDIANDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TKuCunPanDianChaXun::on_action_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_KuCunPanDianBiao, m_DengLuHuiHua, this);
}

void TKuCunPanDianChaXun::on_action_CheXiaoPanDianTiaoMu_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty() || !m_DengLuHuiHua)
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, QuanXian_CheXiao)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, QuanXian_CheXiao), this);
        return;
    }
    const uint limit = m_DengLuHuiHua->XiTongCanShu.TS_CHEXIAOPANDIAN;
    const int days = Glo_KuaDuTianShu(dm()->HuoQuFuWuQiShiJian(), row.value(QStringLiteral("PANDIANSHIJIAN")).toDateTime());
    if (days < 0 || limit < static_cast<uint>(days)) {
        Glo_TiShi_CuoWu(RivaZedIre::T526_ZheZhangPanDianDanYi.arg(limit), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T523_QueRenCheXiaoGaiPan.arg(
                              row.value(QStringLiteral("MC")).toString(), row.value(QStringLiteral("GG")).toString(),
                              row.value(QStringLiteral("DW")).toString(),
                              QString::number(row.value(QStringLiteral("YINGKUISHULIANG")).toInt())),
                          this))
        return;

    // One transaction; a refusal meant for the operator is shown with the
    // failure, an internal statement text is not.
    auto liYou = [](const TShuJuCuoWu& error) {
        const QString text = dm()->ShiBaiYuanYin(error);
        return error.ShiGeiCaoZuoYuan() || text != error.WenBen() ? text : QString();
    };
    bool ok = false;
    QString detail;
    {
        TShiWuShouWei shiWu(*dm(), true);
        if (!shiWu) {
            detail = liYou(shiWu.CuoWu());
        } else {
            try {
                dm()->CheXiaoPanDianMingXi(false, *m_DengLuHuiHua, row.value(QStringLiteral("MINGXIJILUSN")).toInt());
                ok = shiWu.TiJiao();
                if (!ok)
                    detail = liYou(shiWu.CuoWu());
            } catch (const TShuJuCuoWu& error) {
                shiWu.HuiGun();
                detail = liYou(error);
            }
        }
    }
    if (!ok) {
        Glo_TiShi_CuoWu(detail.isEmpty() ? RivaZedIre::T525_PanDianShuJuCheXiao
                                         : RivaZedIre::T525_PanDianShuJuCheXiao + QStringLiteral("\n\n") + detail,
                        this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T524_PanDianShuJuCheXiao, this);
    on_pushButton_ChaXun_ZhiXing_clicked();
}
