#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "ui_TYiCheXiaoChuKuDanJuChaXun.h"

#include "ChaXunGongYong.h"
#include "ChuKuJiaoZheng.h"
#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSqlRecord>

TYiCheXiaoChuKuDanJuChaXun* Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi = nullptr;

namespace {

// The range is the revocation time, as the date labels say. %1 the line's
// price, %2 its amount: its share of the revoked document's total (a
// stock-taking loss's is a purchase price).
const char* const YiCheXiaoChuKu_JiChuYuJu =
    "SELECT A.CHEXIAOSHIJIAN, E.USERNAME AS CHEXIAOZHEMINGCHENG, A.CHUKUDANJUHAO, A.HUAJIASHIJIAN,"
    " A.CHUKUDANLEIXING, A.XM, A.XB, D.LB_3MDLB, D.SCDWDZ, B.MLSN, B.MC, B.GG, D.JX, B.DW, B.SL, %1 AS SJ,"
    " %2 AS XJ, C.USERNAME, A.CHEXIAOBEIZHUXINXI, A.BINGRENSN, B.MINGXIJILUSN, B.JJ, A.CAOZUOYUANSN,"
    " A.CHUKUPICIHAO"
    " FROM G_KC_C1T2 A"
    " INNER JOIN G_KC_C2T2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
    " LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN"
    " LEFT JOIN G_AE01_A1 E ON A.CHEXIAOZHESN = E.USERSN"
    " WHERE A.CHEXIAOSHIJIAN >= :SQLDt1 AND A.CHEXIAOSHIJIAN <= :SQLDt2 ";

} // namespace

TYiCheXiaoChuKuDanJuChaXun::TYiCheXiaoChuKuDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiCheXiaoChuKuDanJuChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_CheXiaoZhe, TCaoZuoYuanFanWei::SuoYou);
    m_JiChuYuJu = QString::fromUtf8(YiCheXiaoChuKu_JiChuYuJu);
    m_MoXing = new TFenTanMoXing(this);
}

TYiCheXiaoChuKuDanJuChaXun::~TYiCheXiaoChuKuDanJuChaXun()
{
    if (Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi == this)
        Glo_YiCheXiaoChuKuDanJuChaXun_ShiLi = nullptr;
    delete ui;
}

QString TYiCheXiaoChuKuDanJuChaXun::ChaXunYuJu(QVariantMap* zhi) const
{
    const QString type = QStringLiteral("A.CHUKUDANLEIXING");
    QString sql = m_JiChuYuJu.arg(Glo_ChuKuJiaLie(m_DengLuHuiHua, QStringLiteral("B.SJ"), type, zhi),
                                  Glo_ChuKuJiaLie(m_DengLuHuiHua,
                                                  sql::goodsOutLineShare(QStringLiteral("B"),
                                                                         QStringLiteral("%1.SL * %1.SJ"), true),
                                                  type, zhi));
    ChaXun_BangDingRiQi(zhi, ui->dateEdit_Dt1, ui->dateEdit_Dt2);
    if (ui->comboBox_CheXiaoZhe->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.CHEXIAOZHESN = :CHEXIAOZHESN");
        zhi->insert(QStringLiteral(":CHEXIAOZHESN"), ChaXun_XuanDingCaoZuoYuan(ui->comboBox_CheXiaoZhe));
    }
    return sql;
}

void TYiCheXiaoChuKuDanJuChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(&values);
    ChaXun_ZhiXing(m_MoXing, sql, values, this);
    // Lines issued for a slip charged other than its lines' rounded sum show
    // what it charged, as the document was printed.
    QList<chukujiaozheng::Hang> change;
    if (!chukujiaozheng::DuQu(QStringLiteral("A.CHEXIAOSHIJIAN >= :SQLDt1 AND A.CHEXIAOSHIJIAN <= :SQLDt2"), values,
                              true, &change)) {
        // Without the change the amounts would show less than was charged.
        m_MoXing->clear();
        Glo_TiShi_ShangCiShiBai(tr("读取出库单据失败。"), this);
    }
    m_MoXing->JiaFen(m_MoXing->record().indexOf(QStringLiteral("XJ")),
                     m_MoXing->record().indexOf(QStringLiteral("MINGXIJILUSN")), chukujiaozheng::HeJi(change, false));
    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    ChaXun_XianShi(ui->tableView_ChaXunJieGuo, m_MoXing,
                   {Glo_BiaoGeLie(tr("撤销时间"), 2, riQiShiJian), Glo_BiaoGeLie(tr("撤销者")),
                    Glo_BiaoGeLie(tr("出库单据号")), Glo_BiaoGeLie(tr("出库时间"), 2, riQiShiJian),
                    Glo_BiaoGeLie(tr("出库类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                    Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")),
                    Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("单位")),
                    Glo_BiaoGeLie(tr("出库量")), Glo_BiaoGeLie(tr("售价"), 3, QStringLiteral("%0.3f")),
                    Glo_BiaoGeLie(tr("小计"), 3, QStringLiteral("%0.2f")), Glo_BiaoGeLie(tr("操作员")),
                    Glo_BiaoGeLie(tr("撤销备注信息")), Glo_YinCangLie(QStringLiteral("BINGRENSN")),
                    Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("JJ")),
                    Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")), Glo_YinCangLie(QStringLiteral("CHUKUPICIHAO"))},
                   true);
}

void TYiCheXiaoChuKuDanJuChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TYiCheXiaoChuKuDanJuChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
