#include "TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"
#include "ui_TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"

#include "ChaXunGongJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

using namespace shoufeidan;

TShouFeiDanJiuCuoJIeGuoChaXunFrm* Glo_ShouFeiDanJiuCuoJIeGuoChaXunFrm_ShiLi = nullptr;

TShouFeiDanJiuCuoJIeGuoChaXunFrm::TShouFeiDanJiuCuoJIeGuoChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TShouFeiDanJiuCuoJIeGuoChaXunFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    JinTian(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    // Whoever may correct a slip, locked operators included.
    TianChongCaoZuoYuan(ui->comboBox_CaoZuoYuan, CaoZuoYuanLieBiao(false));
    m_JiChuSQL = QStringLiteral(
        "select A.MINGXIJILUSN, B.USERNAME AS CAOZUOYUANMINGCHENG, A.XIUGAISHIJIAN, A.SHOUFEIDANJUHAO, A.BINGRENSN, "
        "A.XM, A.XB, A.SHOUFEISHIJIAN_1, A.SHOUFEISHIJIAN_2, A.FUKUAN_A1_1, A.FUKUAN_A1_2, A.FUKUAN_A2_1, A.FUKUAN_A2_2, "
        "C.USERNAME AS SHOUFEIYUANMINGCHENG_1, D.USERNAME AS SHOUFEIYUANMINGCHENG_2, G.USERNAME AS KAIDANYISHENG_1, "
        "H.USERNAME AS KAIDANYISHENG_2, E.DEPTNAME AS KESHIMINGCHENG_1, F.DEPTNAME AS KESHIMINGCHENG_2, "
        "A.XIUGAIBEIZHUXINXI from G_AE23_A1_A1 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN "
        "LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN_1 = C.USERSN LEFT JOIN G_AE01_A1 D ON A.SHOUFEIYUANSN_2 = D.USERSN "
        "LEFT JOIN G_AE02_A1 E ON A.KESHISN_1 = E.DEPTSN LEFT JOIN G_AE02_A1 F ON A.KESHISN_2 = F.DEPTSN "
        "LEFT JOIN G_AE01_A1 G ON A.YISHENGSN_1 = G.USERSN LEFT JOIN G_AE01_A1 H ON A.YISHENGSN_2 = H.USERSN "
        "WHERE A.XIUGAISHIJIAN >= :SQLDt1 AND A.XIUGAISHIJIAN <= :SQLDt2 ");
    m_MoXing = new TJinCouMoXing(this);
}

TShouFeiDanJiuCuoJIeGuoChaXunFrm::~TShouFeiDanJiuCuoJIeGuoChaXunFrm()
{
    if (Glo_ShouFeiDanJiuCuoJIeGuoChaXunFrm_ShiLi == this)
        Glo_ShouFeiDanJiuCuoJIeGuoChaXunFrm_ShiLi = nullptr;
    delete ui;
}

void TShouFeiDanJiuCuoJIeGuoChaXunFrm::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QString sql = m_JiChuSQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    const int corrector = XuanZhongCaoZuoYuan(ui->comboBox_CaoZuoYuan);
    if (corrector > 0) {
        sql += QStringLiteral(" AND A.CAOZUOYUANSN = :SQLCAOZUOYUANSN");
        values.insert(QStringLiteral(":SQLCAOZUOYUANSN"), corrector);
    }
    const bool ok = TDuQu::DuRuMoXing(m_MoXing, sql, values);
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    XianShi(ui->tableView_ChaXunJieGuo, m_MoXing,
            {Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_BiaoGeLie(tr("纠错者")),
             Glo_BiaoGeLie(tr("纠错时间"), 2, shiJian), Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("人员ID")),
             Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("原收费时间"), 2, shiJian),
             Glo_BiaoGeLie(tr("新收费时间"), 2, shiJian), Glo_BiaoGeLie(tr("原三方支付方式"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("新三方支付方式"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("原个人支付方式"), TBiaoGeLieDaiLi::CiHui),
             Glo_BiaoGeLie(tr("新个人支付方式"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("原收费员")),
             Glo_BiaoGeLie(tr("新收费员")), Glo_BiaoGeLie(tr("原开单医生")), Glo_BiaoGeLie(tr("新开单医生")),
             Glo_BiaoGeLie(tr("原开单科室")), Glo_BiaoGeLie(tr("新开单科室")), Glo_BiaoGeLie(tr("纠错备注信息"))});
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

void TShouFeiDanJiuCuoJIeGuoChaXunFrm::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TShouFeiDanJiuCuoJIeGuoChaXunFrm::on_pushButton_TuiChu_clicked()
{
    close();
}
