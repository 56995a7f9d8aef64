#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "ui_TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"

#include "ChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

TYiCheXiaoMenZhenDengJiRiZhiChaXun* Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi = nullptr;

namespace {

const char* const YiShanChuRiZhi_JiChuYuJu =
    "SELECT A.CHEXIAOSHIJIAN, D.USERNAME AS CHEXIAOZHEMINGCHENG, A.SHIFOUZHONGYI, A.MENZHENSHIJIAN,"
    " A.CHUZHENFUZHEN, A.MENZHENLEIXING, A.BINGRENSN, B.AAC003, B.AAC002, B.XB, B.CSRQ, B.PROFESSIONAL,"
    " B.LXDZ_TXDZ, A.FABINGSHIJIAN, A.TIWEN, A.ZHUSHU, A.BINGSHI, A.TIGEJIANCHA, A.FUZHUJIANCHA,"
    " A.MENZHENZHENDUAN, A.MENZHENCHULI, A.MENZHENYIZHU, C.USERNAME AS SHUXIEZHE, A.ICDBIANMA, B.WORKPLACE,"
    " B.LXDH, A.CHEXIAOBEIZHUXINXI, A.MENZHENJILUSN, A.SHUXIEZHESN"
    " FROM G_MR_A1T2 A"
    " LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
    " LEFT JOIN G_AE01_A1 C ON A.SHUXIEZHESN = C.USERSN"
    " LEFT JOIN G_AE01_A1 D ON A.CHEXIAOZHESN = D.USERSN"
    " WHERE A.CHEXIAOSHIJIAN >= :SQLDt1 AND A.CHEXIAOSHIJIAN <= :SQLDt2 ";

} // namespace

TYiCheXiaoMenZhenDengJiRiZhiChaXun::TYiCheXiaoMenZhenDengJiRiZhiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiCheXiaoMenZhenDengJiRiZhiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_ShanChuZhe, TCaoZuoYuanFanWei::SuoYou);
    m_JiChuYuJu = QString::fromUtf8(YiShanChuRiZhi_JiChuYuJu);
    m_MoXing = new TJinCouMoXing(this);
}

TYiCheXiaoMenZhenDengJiRiZhiChaXun::~TYiCheXiaoMenZhenDengJiRiZhiChaXun()
{
    if (Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi == this)
        Glo_YiCheXiaoMenZhenDengJiRiZhiChaXun_ShiLi = nullptr;
    delete ui;
}

QString TYiCheXiaoMenZhenDengJiRiZhiChaXun::ChaXunYuJu(QVariantMap* zhi) const
{
    QString sql = m_JiChuYuJu;
    ChaXun_BangDingRiQi(zhi, ui->dateEdit_Dt1, ui->dateEdit_Dt2);
    if (ui->comboBox_ShanChuZhe->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.CHEXIAOZHESN = :CHEXIAOZHESN");
        zhi->insert(QStringLiteral(":CHEXIAOZHESN"), ChaXun_XuanDingCaoZuoYuan(ui->comboBox_ShanChuZhe));
    }
    return sql;
}

void TYiCheXiaoMenZhenDengJiRiZhiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(&values);
    ChaXun_ZhiXing(m_MoXing, sql, values, this);
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    ChaXun_XianShi(ui->tableView_ChaXunJieGuo, m_MoXing,
                   {Glo_BiaoGeLie(tr("删除时间"), 2, riQiShiJian), Glo_BiaoGeLie(tr("删除者")),
                    Glo_BiaoGeLie(tr("类"), 1, tr("中|西")), Glo_BiaoGeLie(tr("门诊时间"), 2, riQiShiJian),
                    Glo_BiaoGeLie(tr("初/复"), TBiaoGeLieDaiLi::CiHui),
                    Glo_BiaoGeLie(tr("门诊类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("人员ID")),
                    Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("身份证号")), Glo_BiaoGeLie(tr("性别")),
                    Glo_BiaoGeLie(tr("年龄"), 4), Glo_BiaoGeLie(tr("职业")), Glo_BiaoGeLie(tr("通讯地址")),
                    Glo_BiaoGeLie(tr("发病时间"), 2, QStringLiteral("yyyy-MM-dd")), Glo_BiaoGeLie(tr("体温")),
                    Glo_BiaoGeLie(tr("主诉")), Glo_BiaoGeLie(tr("病史")), Glo_BiaoGeLie(tr("体格检查")),
                    Glo_BiaoGeLie(tr("辅助检查")), Glo_BiaoGeLie(tr("门诊诊断")), Glo_BiaoGeLie(tr("门诊处理")),
                    Glo_BiaoGeLie(tr("门诊医嘱")), Glo_BiaoGeLie(tr("书写者")), Glo_BiaoGeLie(tr("诊断ICD编码")),
                    Glo_BiaoGeLie(tr("工作单位")), Glo_BiaoGeLie(tr("联系电话")), Glo_BiaoGeLie(tr("删除备注信息")),
                    Glo_YinCangLie(QStringLiteral("MENZHENJILUSN")), Glo_YinCangLie(QStringLiteral("SHUXIEZHESN"))},
                   true);
}

void TYiCheXiaoMenZhenDengJiRiZhiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TYiCheXiaoMenZhenDengJiRiZhiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
