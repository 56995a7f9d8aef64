#include "TKuCunYouXiaoQiDaoQiTiXing.h"
#include "ui_TKuCunYouXiaoQiDaoQiTiXing.h"

#include "Glo_XiaoXi.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

TKuCunYouXiaoQiDaoQiTiXing* Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi = nullptr;

TKuCunYouXiaoQiDaoQiTiXing::TKuCunYouXiaoQiDaoQiTiXing(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKuCunYouXiaoQiDaoQiTiXing)
    , m_DengLuHuiHua(dengLuHuiHua)
    // Days counted from the server's clock: 0 on the expiry day, negative
    // once it has passed.
    , m_MuBan(QStringLiteral(
          "SELECT A.RUKUSHIJIAN, E.LB_3MDLB, E.SCDWDZ, B.MLSN, B.MC, B.GG, B.SHENGYUSHULIANG, B.DW, "
          "DATEDIFF(DAY FROM FUN_NOW() TO B.YOUXIAORIQI) AS SHENGYUTIANSHU, B.YOUXIAORIQI, B.CHANPINPIHAO, "
          "B.SHENGCHANRIQI, D.MINGCHENG AS GONGHUOSHANG_MC, E.JX, A.RUKUDANJUHAO, A.CAOZUOYUANSN, A.GONGHUOSHANGSN, "
          "A.RUKUDANLEIXING, B.MINGXIJILUSN FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO "
          "LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN "
          "WHERE B.SHENGYUSHULIANG > 0 AND DATEDIFF(DAY FROM FUN_NOW() TO B.YOUXIAORIQI) <= :SQLDays"))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);
    m_MoXing = new TJinCouMoXing(this);
}

TKuCunYouXiaoQiDaoQiTiXing::~TKuCunYouXiaoQiDaoQiTiXing()
{
    if (Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi == this)
        Glo_KuCunYouXiaoQiDaoQiTiXing_ShiLi = nullptr;
    delete ui;
}

void TKuCunYouXiaoQiDaoQiTiXing::on_pushButton_TuiChu_clicked()
{
    close();
}

void TKuCunYouXiaoQiDaoQiTiXing::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    // An item outside the stock categories is refused and the list goes back
    // to all items.
    if (rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingPinMu) < 0)
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
}

void TKuCunYouXiaoQiDaoQiTiXing::on_pushButton_XianShiTiXing_clicked()
{
    QString sql = m_MuBan;
    QVariantMap values{{QStringLiteral(":SQLDays"), ui->spinBox_TianShu->value()}};
    sql += rukuchaxun::PinMuTiaoJian(ui->lineEdit_ChaXun_ZhiDingPinMu, QStringLiteral("B.MLSN"), &values);
    // Expired batches first, then by expiry; ties in a fixed order.
    sql += QStringLiteral(" ORDER BY 9, B.YOUXIAORIQI, B.MINGXIJILUSN");
    // A failed statement leaves the list empty, without a message; the log
    // keeps why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiTiXingLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_DaoQiLieBiao->selectRow(0);
        ui->tableView_DaoQiLieBiao->setFocus(Qt::OtherFocusReason);
    }
}

void TKuCunYouXiaoQiDaoQiTiXing::SheZhiTiXingLie()
{
    const QString day = QStringLiteral("yyyy-MM-dd");
    kucunchaxun::SheZhiLie(ui->tableView_DaoQiLieBiao, m_MoXing,
                           {Glo_BiaoGeLie(tr("入库时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                            Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("生产单位")),
                            Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                            Glo_BiaoGeLie(tr("剩余量")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("到期天数")),
                            Glo_BiaoGeLie(tr("有效日期"), 2, day), Glo_BiaoGeLie(tr("产品批号")),
                            Glo_BiaoGeLie(tr("生产日期"), 2, day), Glo_BiaoGeLie(tr("供货商")), Glo_BiaoGeLie(tr("剂型")),
                            Glo_YinCangLie(QStringLiteral("RUKUDANJUHAO")), Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                            Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN")),
                            Glo_YinCangLie(QStringLiteral("RUKUDANLEIXING")),
                            Glo_YinCangLie(QStringLiteral("MINGXIJILUSN"))});
}

void TKuCunYouXiaoQiDaoQiTiXing::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_DaoQiLieBiao, this);
}
