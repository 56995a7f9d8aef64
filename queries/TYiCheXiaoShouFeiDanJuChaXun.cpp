#include "TYiCheXiaoShouFeiDanJuChaXun.h"
#include "ui_TYiCheXiaoShouFeiDanJuChaXun.h"

#include "ChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

TYiCheXiaoShouFeiDanJuChaXun* Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi = nullptr;

namespace {

// The range is the revocation time, as the date labels say.
const char* const YiCheXiaoShouFeiDan_JiChuYuJu =
    "SELECT A.CHEXIAOSHIJIAN, E.USERNAME AS CHEXIAOZHEMINGCHENG, A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN,"
    " A.BINGRENSN, A.XM, A.XB,"
    " (A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE,"
    " A.FUKUAN_A1, A.XJ_A1K2, A.FUKUAN_A2, A.XJ_A2K2,"
    " A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE,"
    " A.SHOUFEIFANGSHI, A.YAOPINCAILIAOCHUKU, B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME,"
    " C.USERNAME AS SHOUFEIYUANMINGCHENG, A.MENZHENZHENDUAN, A.ICDBIANMA, A.CHEXIAOBEIZHUXINXI"
    " FROM G_AE23_A1T2 A"
    " LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN"
    " LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN"
    " LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN"
    " LEFT JOIN G_AE01_A1 E ON A.CHEXIAOZHESN=E.USERSN"
    " WHERE A.CHEXIAOSHIJIAN >= :SQLDt1 AND A.CHEXIAOSHIJIAN <= :SQLDt2 ";

} // namespace

TYiCheXiaoShouFeiDanJuChaXun::TYiCheXiaoShouFeiDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiCheXiaoShouFeiDanJuChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1_ShouFeiDanChaXun, ui->dateEdit_Dt2_ShouFeiDanChaXun, this);
    XuanDingBingRen(false, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun,
                             ui->pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun, TCaoZuoYuanFanWei::SuoYou);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_CheXiaoZhe_ShouFeiDanChaXun, TCaoZuoYuanFanWei::SuoYou);
    m_JiChuYuJu = QString::fromUtf8(YiCheXiaoShouFeiDan_JiChuYuJu);
    m_MoXing = new TJinCouMoXing(this);
}

TYiCheXiaoShouFeiDanJuChaXun::~TYiCheXiaoShouFeiDanJuChaXun()
{
    if (Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi == this)
        Glo_YiCheXiaoShouFeiDanJuChaXun_ShiLi = nullptr;
    delete ui;
}

void TYiCheXiaoShouFeiDanJuChaXun::XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing)
{
    ChaXun_SheZhiXuanZe(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun, xuanDing, bingRenSN, xingMing);
}

QString TYiCheXiaoShouFeiDanJuChaXun::ChaXunYuJu(QVariantMap* zhi) const
{
    QString sql = m_JiChuYuJu;
    ChaXun_BangDingRiQi(zhi, ui->dateEdit_Dt1_ShouFeiDanChaXun, ui->dateEdit_Dt2_ShouFeiDanChaXun);
    const int bingRen = ChaXun_XuanZeZhi(ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun);
    if (bingRen >= 1) {
        sql += QStringLiteral(" AND A.BINGRENSN = :BINGRENSN");
        zhi->insert(QStringLiteral(":BINGRENSN"), bingRen);
    }
    const int shouFeiYuan = ChaXun_XuanDingCaoZuoYuan(ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun);
    if (ui->comboBox_ShouFeiYuan_ShouFeiDanChaXun->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.SHOUFEIYUANSN = :SHOUFEIYUANSN");
        zhi->insert(QStringLiteral(":SHOUFEIYUANSN"), shouFeiYuan);
    }
    if (ui->comboBox_CheXiaoZhe_ShouFeiDanChaXun->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.CHEXIAOZHESN = :CHEXIAOZHESN");
        zhi->insert(QStringLiteral(":CHEXIAOZHESN"), ChaXun_XuanDingCaoZuoYuan(ui->comboBox_CheXiaoZhe_ShouFeiDanChaXun));
    }
    return sql;
}

void TYiCheXiaoShouFeiDanJuChaXun::on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(&values);
    ChaXun_ZhiXing(m_MoXing, sql, values, this);
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString jinE = QStringLiteral("%.2f");
    ChaXun_XianShi(ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, m_MoXing,
                   {Glo_BiaoGeLie(tr("撤销时间"), 2, riQiShiJian), Glo_BiaoGeLie(tr("撤销者")),
                    Glo_BiaoGeLie(tr("收费单据号")), Glo_BiaoGeLie(tr("收费时间"), 2, riQiShiJian),
                    Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")),
                    Glo_BiaoGeLie(tr("已优惠额"), 3, jinE), Glo_BiaoGeLie(tr("应收合计"), 3, jinE),
                    Glo_BiaoGeLie(tr("三方支付"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("三方应付额"), 3, jinE),
                    Glo_BiaoGeLie(tr("个人支付"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("个人应付额"), 3, jinE),
                    Glo_BiaoGeLie(tr("个人欠费"), 3, jinE), Glo_BiaoGeLie(tr("收费方式"), TBiaoGeLieDaiLi::CiHui),
                    Glo_BiaoGeLie(tr("库存处理"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("开单医生")),
                    Glo_BiaoGeLie(tr("开单科室")), Glo_BiaoGeLie(tr("收费员")), Glo_BiaoGeLie(tr("门诊诊断")),
                    Glo_BiaoGeLie(tr("疾病ICD编码")), Glo_BiaoGeLie(tr("撤销备注信息"))},
                   true);
}

void TYiCheXiaoShouFeiDanJuChaXun::on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked()
{
    ChaXun_XuanZeBingRen(this, m_DengLuHuiHua, ui->lineEdit_JiaoFeiRen_ShouFeiDanChaXun);
}

void TYiCheXiaoShouFeiDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun,
                         ui->tableView_ChaXunJieGuo_ShouFeiDanChaXun, this);
}

void TYiCheXiaoShouFeiDanJuChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
