#include "TKuCunDiLiangTiXing.h"
#include "ui_TKuCunDiLiangTiXing.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSignalBlocker>

TKuCunDiLiangTiXing* Glo_KuCunDiLiangTiXing_ShiLi = nullptr;

TKuCunDiLiangTiXing::TKuCunDiLiangTiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKuCunDiLiangTiXing)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_MuBan(QStringLiteral(
          "SELECT MLSN, LB_3MDLB, MC, JX, GG, DW, KCSL, YPSLBJ, SCDWDZ, PZWH, YBLB, YPSFCFY, YPSFJY, ISLOCKED, JSM, "
          "LBSN FROM G_3MMX WHERE (NOT ISLOCKED) AND YPSLBJ > 0 AND YPSLBJ >= KCSL AND LB_3MDLB IN (:SQLDLB_XIYAO, "
          ":SQLDLB_CAOYAO, :SQLDLB_CHENGYAO, :SQLDLB_WEICAI)"))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);
    rukuchaxun::TianChongCiHui(ui->comboBox_ZhiDingPinMuLeiXing, rukuchaxun::KuCunLeiBie());
    m_MoXing = new TJinCouMoXing(this);
}

TKuCunDiLiangTiXing::~TKuCunDiLiangTiXing()
{
    if (Glo_KuCunDiLiangTiXing_ShiLi == this)
        Glo_KuCunDiLiangTiXing_ShiLi = nullptr;
    delete ui;
}

void TKuCunDiLiangTiXing::on_pushButton_TuiChu_clicked()
{
    close();
}

void TKuCunDiLiangTiXing::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    if (rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingPinMu) == 1) {
        const QSignalBlocker blocker(ui->comboBox_ZhiDingPinMuLeiXing);
        ui->comboBox_ZhiDingPinMuLeiXing->setCurrentIndex(0);
    }
}

void TKuCunDiLiangTiXing::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    if (index > 0)
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
}

void TKuCunDiLiangTiXing::on_pushButton_XianShiTiXing_clicked()
{
    QString sql = m_MuBan;
    QVariantMap values{{QStringLiteral(":SQLDLB_XIYAO"), RivaZedIre::KuCunLeiBie_XiYao},
                       {QStringLiteral(":SQLDLB_CAOYAO"), RivaZedIre::KuCunLeiBie_CaoYao},
                       {QStringLiteral(":SQLDLB_CHENGYAO"), RivaZedIre::KuCunLeiBie_ChengYao},
                       {QStringLiteral(":SQLDLB_WEICAI"), RivaZedIre::KuCunLeiBie_WeiCai}};
    sql += rukuchaxun::PinMuTiaoJian(ui->lineEdit_ChaXun_ZhiDingPinMu, QStringLiteral("MLSN"), &values);
    if (ui->comboBox_ZhiDingPinMuLeiXing->currentIndex() > 0) {
        sql += QStringLiteral(" AND LB_3MDLB = :LB_3MDLB");
        values.insert(QStringLiteral(":LB_3MDLB"), ui->comboBox_ZhiDingPinMuLeiXing->currentData().toString());
    }
    // A failed statement leaves the list empty, without a message; the log
    // keeps why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiTiXingLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_DiLiangLieBiao->selectRow(0);
        ui->tableView_DiLiangLieBiao->setFocus(Qt::OtherFocusReason);
    }
}

void TKuCunDiLiangTiXing::SheZhiTiXingLie()
{
    kucunchaxun::SheZhiLie(ui->tableView_DiLiangLieBiao, m_MoXing,
                           {Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                            Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("规格")),
                            Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("库存数量")), Glo_BiaoGeLie(tr("库存低量提醒")),
                            Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("批准文号")), Glo_BiaoGeLie(tr("医保")),
                            Glo_BiaoGeLie(tr("处方药"), TBiaoGeLieDaiLi::ShiFou),
                            Glo_BiaoGeLie(tr("基药"), TBiaoGeLieDaiLi::ShiFou), Glo_YinCangLie(QStringLiteral("ISLOCKED")),
                            Glo_YinCangLie(QStringLiteral("JSM")), Glo_YinCangLie(QStringLiteral("LBSN"))});
}

void TKuCunDiLiangTiXing::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_DiLiangLieBiao, this);
}
