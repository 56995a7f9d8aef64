#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"
#include "ui_TWuPinRuKuMingXiJiuCuoChaXunFrm.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSignalBlocker>

TWuPinRuKuMingXiJiuCuoChaXunFrm* Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi = nullptr;

namespace {

const char* const kRiZhiChaXun =
    "SELECT A.MINGXIJILUSN, A.CAOZUOYUANSN, A.XIUGAISHIJIAN, B.USERNAME AS XIUGAIZHEXINGMING, A.MLSN, A.MC, A.GG,"
    " A.DW, A.RUKUDANJUHAO_1, A.RUKUSHIJIAN_1, A.RUKUSHIJIAN_2, A.RUKUSHULIANG_1, A.RUKUSHULIANG_2, A.JJ_1, A.JJ_2,"
    " A.CHANPINPIHAO_1, A.CHANPINPIHAO_2, A.SHENGCHANRIQI_1, A.SHENGCHANRIQI_2, A.YOUXIAORIQI_1, A.YOUXIAORIQI_2,"
    " C.USERNAME AS RUKUYUANXINGMING, D.MINGCHENG AS GONGHUOSHANGMINGCHENG, A.XIUGAIBEIZHUXINXI"
    " FROM G_KC_R2_A2 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN_1 = C.USERSN"
    " LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN_1 = D.GONGHUOSHANGSN"
    " WHERE A.XIUGAISHIJIAN >= :SQLDt1 AND A.XIUGAISHIJIAN <= :SQLDt2 ";

} // namespace

TWuPinRuKuMingXiJiuCuoChaXunFrm::TWuPinRuKuMingXiJiuCuoChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinRuKuMingXiJiuCuoChaXunFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_RiZhiChaXun(QLatin1String(kRiZhiChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);

    // Correctors: unlocked operators with the doctor role, by department and name.
    QComboBox* box = ui->comboBox_CaoZuoYuan;
    box->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu), -1);
        box->setItemData(0, -1, Qt::UserRole + 1);
        const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(
            QStringLiteral("SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME, A.USERNAME || ' (' || "
                           "CAST(A.USERSN AS VARCHAR(10)) || ')  [' || B.DEPTNAME || ']' AS MC_A0 FROM G_AE01_A1 A "
                           "LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED) "
                           "ORDER BY B.DEPTNAME ASC, A.USERNAME ASC"),
            QVariantMap());
        for (const TJiLu8Lie& row : rows) {
            box->addItem(row[5].toString(), row[0].toInt());
            box->setItemData(box->count() - 1, row[2].toInt(), Qt::UserRole + 1);
        }
        box->setCurrentIndex(0);
    }
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->setUpdatesEnabled(true);

    m_MoXing = new TJinCouMoXing(this);
}

TWuPinRuKuMingXiJiuCuoChaXunFrm::~TWuPinRuKuMingXiJiuCuoChaXunFrm()
{
    if (Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi == this)
        Glo_WuPinRuKuMingXiJiuCuoChaXunFrm_ShiLi = nullptr;
    delete ui;
}

void TWuPinRuKuMingXiJiuCuoChaXunFrm::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinRuKuMingXiJiuCuoChaXunFrm::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingPinMu);
}

void TWuPinRuKuMingXiJiuCuoChaXunFrm::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QString sql = m_RiZhiChaXun;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    sql += rukuchaxun::PinMuTiaoJian(ui->lineEdit_ChaXun_ZhiDingPinMu, QStringLiteral("A.MLSN"), &values);
    if (ui->comboBox_CaoZuoYuan->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.CAOZUOYUANSN = :CAOZUOYUANSN");
        values.insert(QStringLiteral(":CAOZUOYUANSN"), ui->comboBox_CaoZuoYuan->currentData().toInt());
    }
    // A failed query shows an empty list, without a message; the log keeps
    // why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiJieGuoBiaoGe();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinRuKuMingXiJiuCuoChaXunFrm::SheZhiJieGuoBiaoGe()
{
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    const QString jiaGe = QStringLiteral("%0.3f");
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {{QStringLiteral("MINGXIJILUSN"), 0, true, 0, {}},
                         {QStringLiteral("CAOZUOYUANSN"), 0, true, 0, {}},
                         {tr("纠错时间"), 0, false, 2, shiJian},
                         {tr("纠错者"), 0, false, 0, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("入库单号"), 0, false, 0, {}},
                         {tr("原入库时间"), 0, false, 2, shiJian},
                         {tr("新入库时间"), 0, false, 2, shiJian},
                         {tr("原入库量"), 0, false, 0, {}},
                         {tr("新入库量"), 0, false, 0, {}},
                         {tr("原进价"), 0, false, 3, jiaGe},
                         {tr("新进价"), 0, false, 3, jiaGe},
                         {tr("原产品批号"), 0, false, 0, {}},
                         {tr("新产品批号"), 0, false, 0, {}},
                         {tr("原生产日期"), 0, false, 2, riQi},
                         {tr("新生产日期"), 0, false, 2, riQi},
                         {tr("原有效日期"), 0, false, 2, riQi},
                         {tr("新有效日期"), 0, false, 2, riQi},
                         {tr("原入库员"), 0, false, 0, {}},
                         {tr("供货商"), 0, false, 0, {}},
                         {tr("纠错备注信息"), 0, false, 0, {}}});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_ChaXunJieGuo, {QStringLiteral("JJ_1"), QStringLiteral("JJ_2")});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}

void TWuPinRuKuMingXiJiuCuoChaXunFrm::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
