#include "TYiCheXiaoYiZhuDanChaXun.h"
#include "ui_TYiCheXiaoYiZhuDanChaXun.h"

#include "ChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

TYiCheXiaoYiZhuDanChaXun* Glo_YiCheXiaoYiZhuDanChaXun_ShiLi = nullptr;

namespace {

const char* const YiCheXiaoYiZhu_JiChuYuJu =
    "SELECT M.CHEXIAOSHIJIAN, E.USERNAME AS CHEXIAOZHEMINGCHENG, M.YIZHUSHIJIAN, M.YIZHUJILUSN, D.USERNAME,"
    " C.AAC001, C.XB, C.AAC003, M.LINCHUANGZHENDUAN, M.ICDBIANMA, M.YONGYAOYIZHU, C.LXDZ_TXDZ,"
    " M.CHEXIAOBEIZHUXINXI, M.CHEXIAOZHESN, M.YIZHUZHESN"
    " FROM G_YIZHU_A1T2 M"
    " LEFT JOIN G_JCXXB C ON M.BINGRENSN = C.AAC001"
    " LEFT JOIN G_AE01_A1 D ON M.YIZHUZHESN=D.USERSN"
    " LEFT JOIN G_AE01_A1 E ON M.CHEXIAOZHESN=E.USERSN"
    " WHERE  M.CHEXIAOSHIJIAN >= :SQLDt1 AND M.CHEXIAOSHIJIAN <= :SQLDt2  %1 ";

} // namespace

TYiCheXiaoYiZhuDanChaXun::TYiCheXiaoYiZhuDanChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiCheXiaoYiZhuDanChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1_YiZhuDanJu, ui->dateEdit_Dt2_YiZhuDanJu, this);
    XuanDingBingRen(false, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_YiZhuDanJu_BingRen, ui->pushButton_YiZhuDanJu_XuanZeBingRen);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_YiZhuDanJu_CheXiaoZhe, TCaoZuoYuanFanWei::SuoYou);
    m_JiChuYuJu = QString::fromUtf8(YiCheXiaoYiZhu_JiChuYuJu);
    m_MoXing = new TJinCouMoXing(this);
}

TYiCheXiaoYiZhuDanChaXun::~TYiCheXiaoYiZhuDanChaXun()
{
    if (Glo_YiCheXiaoYiZhuDanChaXun_ShiLi == this)
        Glo_YiCheXiaoYiZhuDanChaXun_ShiLi = nullptr;
    delete ui;
}

void TYiCheXiaoYiZhuDanChaXun::XuanDingBingRen(bool xuanDing, int bingRenSN, const QString& xingMing)
{
    ChaXun_SheZhiXuanZe(ui->lineEdit_YiZhuDanJu_BingRen, xuanDing, bingRenSN, xingMing);
}

QString TYiCheXiaoYiZhuDanChaXun::ChaXunYuJu(QVariantMap* zhi) const
{
    QString tiaoJian;
    ChaXun_BangDingRiQi(zhi, ui->dateEdit_Dt1_YiZhuDanJu, ui->dateEdit_Dt2_YiZhuDanJu);
    const int bingRen = ChaXun_XuanZeZhi(ui->lineEdit_YiZhuDanJu_BingRen);
    if (bingRen >= 1) {
        tiaoJian += QStringLiteral(" AND M.BINGRENSN = :BINGRENSN");
        zhi->insert(QStringLiteral(":BINGRENSN"), bingRen);
    }
    if (ui->comboBox_YiZhuDanJu_CheXiaoZhe->currentIndex() > 0) {
        tiaoJian += QStringLiteral(" AND M.CHEXIAOZHESN = :CHEXIAOZHESN");
        zhi->insert(QStringLiteral(":CHEXIAOZHESN"), ChaXun_XuanDingCaoZuoYuan(ui->comboBox_YiZhuDanJu_CheXiaoZhe));
    }
    return m_JiChuYuJu.arg(tiaoJian) + QStringLiteral(" ORDER BY M.CHEXIAOSHIJIAN DESC ");
}

void TYiCheXiaoYiZhuDanChaXun::on_pushButton_YiZhuDan_ChaXun_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(&values);
    ChaXun_ZhiXing(m_MoXing, sql, values, this);
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    ChaXun_XianShi(ui->tableView_YiZhuDanJu, m_MoXing,
                   {Glo_BiaoGeLie(tr("撤销时间"), 2, riQiShiJian), Glo_BiaoGeLie(tr("撤销者")),
                    Glo_BiaoGeLie(tr("医嘱时间"), 2, riQiShiJian), Glo_BiaoGeLie(tr("医嘱单号")),
                    Glo_BiaoGeLie(tr("医嘱者")), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("性别")),
                    Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("临床诊断")), Glo_BiaoGeLie(tr("诊断ICD编码")),
                    Glo_BiaoGeLie(tr("用药医嘱")), Glo_BiaoGeLie(tr("通讯地址")), Glo_BiaoGeLie(tr("撤销备注信息")),
                    Glo_YinCangLie(QStringLiteral("CHEXIAOZHESN")), Glo_YinCangLie(QStringLiteral("YIZHUZHESN"))},
                   false);
}

void TYiCheXiaoYiZhuDanChaXun::on_pushButton_YiZhuDanJu_XuanZeBingRen_clicked()
{
    ChaXun_XuanZeBingRen(this, m_DengLuHuiHua, ui->lineEdit_YiZhuDanJu_BingRen);
}

void TYiCheXiaoYiZhuDanChaXun::on_pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao, ui->tableView_YiZhuDanJu, this);
}

void TYiCheXiaoYiZhuDanChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
