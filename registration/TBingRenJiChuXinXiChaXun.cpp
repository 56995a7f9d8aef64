#include "TBingRenJiChuXinXiChaXun.h"
#include "ui_TBingRenJiChuXinXiChaXun.h"

#include "DengJiChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSqlQuery>

TBingRenJiChuXinXiChaXun* Glo_BingRenJiChuXinXiChaXun_ShiLi = nullptr;

namespace {

const QString JiChuYuJu = QStringLiteral(
    " select A.aac001,A.aac002,A.aac003,A.xb,A.csrq,A.MINZU,A.LXDH, A.lxdz_txdz,"
    "             A.JIANKANGWENTI, A.jsm, A.CARD_SBK, A.CARD_HYK,A.CARD_QT,A.bm1,A.bm2,"
    "             A.PROFESSIONAL,  A.WORKPLACE, A.PASTILLNESS, A.ALLERGYDRUG,A.SHENGAO,A.TIZHONG,A.ABOXUEXING, A.RHXUEXING,"
    "             A.CONTACTPERSON, A.CONTACTPERSONRELATION,  A.CONTACTPERSONTEL,"
    "             A.ZUIJINJIUZHENSHIJIAN,A.CREATEDATE"
    "             from g_jcxxb A WHERE (NOT A.ISLOCKED)  ");

} // namespace

TBingRenJiChuXinXiChaXun::TBingRenJiChuXinXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TBingRenJiChuXinXiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_MoXing = new TJinCouMoXing(this);
}

TBingRenJiChuXinXiChaXun::~TBingRenJiChuXinXiChaXun()
{
    if (Glo_BingRenJiChuXinXiChaXun_ShiLi == this)
        Glo_BingRenJiChuXinXiChaXun_ShiLi = nullptr;
    delete ui;
}

QString TBingRenJiChuXinXiChaXun::ChaXunYuJu(const QString& souSuo, QVariantMap* bangDing)
{
    QString sql = JiChuYuJu;
    const QString text = souSuo.trimmed();
    if (text.isEmpty())
        return sql;
    // Bound, never spliced: quotes, % and _ are searched for as typed.
    if (!DengJiChaXun_KeRongNa(text, QStringLiteral("G_JCXXB"), QStringLiteral("AAC003")))
        return sql + QStringLiteral(" AND 1 = 0 ");
    sql += QStringLiteral(" AND A.AAC003 LIKE CAST(:AAC003 AS VARCHAR(1000)) ESCAPE '\\' ");
    bangDing->insert(QStringLiteral(":AAC003"), Glo_BaoHanMoShi(text));
    return sql;
}

void TBingRenJiChuXinXiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TBingRenJiChuXinXiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TBingRenJiChuXinXiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(ui->lineEdit_ChaXun->text(), &values);
    DengJiChaXun_ZhiXing(m_MoXing, sql, values, this);
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    SheZhiLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus();
    }
}

void TBingRenJiChuXinXiChaXun::SheZhiLie()
{
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    const QList<TBiaoGeLieShuXing> columns{
        Glo_BiaoGeLie(tr("个人编号")),   Glo_BiaoGeLie(tr("身份证号")),   Glo_BiaoGeLie(tr("姓名")),       Glo_BiaoGeLie(tr("性别")),
        Glo_BiaoGeLie(tr("年龄"), 4),    Glo_BiaoGeLie(tr("民族")),       Glo_BiaoGeLie(tr("联系电话")),   Glo_BiaoGeLie(tr("通讯地址")),
        Glo_BiaoGeLie(tr("健康问题")),   Glo_BiaoGeLie(tr("检索码")),     Glo_BiaoGeLie(tr("社保卡")),     Glo_BiaoGeLie(tr("会员卡")),
        Glo_BiaoGeLie(tr("其他卡")),     Glo_BiaoGeLie(tr("自定码1")),    Glo_BiaoGeLie(tr("自定码2")),    Glo_BiaoGeLie(tr("职业")),
        Glo_BiaoGeLie(tr("工作单位")),   Glo_BiaoGeLie(tr("既往病史")),   Glo_BiaoGeLie(tr("过敏药物")),   Glo_BiaoGeLie(tr("身高")),
        Glo_BiaoGeLie(tr("体重")),       Glo_BiaoGeLie(tr("ABO血型")),    Glo_BiaoGeLie(tr("RH血型")),     Glo_BiaoGeLie(tr("联系人")),
        Glo_BiaoGeLie(tr("联系人关系")), Glo_BiaoGeLie(tr("联系人电话")), Glo_BiaoGeLie(tr("最近就诊"), 2, riQi), Glo_BiaoGeLie(tr("建档时间"), 2, riQi),
    };
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo, columns);
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}
