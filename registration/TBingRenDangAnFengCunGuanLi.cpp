#include "TBingRenDangAnFengCunGuanLi.h"
#include "ui_TBingRenDangAnFengCunGuanLi.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QSqlRecord>

TBingRenDangAnFengCunGuanLi* Glo_BingRenDangAnFengCunGuanLi_ShiLi = nullptr;

TBingRenDangAnFengCunGuanLi::TBingRenDangAnFengCunGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TBingRenDangAnFengCunGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    m_JiChuSQL = QStringLiteral(
        "select A.aac001 ,A.aac003,A.xb,A.csrq,A.lxdz_txdz,             B.USERNAME AS FENGCUNZHE, C.USERNAME AS "
        "JIANDANGZHE,A.CREATEDATE,            A.islocked,A.lockusersn,A.aac002,             A.jsm,A.bm1,A.bm2             "
        "from g_jcxxb A             LEFT JOIN G_AE01_A1 B ON A.LOCKUSERSN = B.USERSN             LEFT JOIN "
        "G_AE01_A1 C ON A.CREATEUSERSN = C.USERSN             WHERE A.ISLOCKED ");
    m_ChaXun.SQL = m_JiChuSQL;

    connect(this, &TBingRenDangAnFengCunGuanLi::XinHao_ChuShiHuaLieBiao, this,
            &TBingRenDangAnFengCunGuanLi::ChuShiHuaLieBiao, Qt::QueuedConnection);
    emit XinHao_ChuShiHuaLieBiao();
}

TBingRenDangAnFengCunGuanLi::~TBingRenDangAnFengCunGuanLi()
{
    if (Glo_BingRenDangAnFengCunGuanLi_ShiLi == this)
        Glo_BingRenDangAnFengCunGuanLi_ShiLi = nullptr;
    delete ui;
}

void TBingRenDangAnFengCunGuanLi::ChuShiHuaLieBiao()
{
    if (m_MoXing)
        return;
    m_MoXing = new TJinCouMoXing(this);
    QianTai_ZhiXing(m_MoXing, m_ChaXun);

    QList<TBiaoGeLieShuXing> columns{Glo_BiaoGeLie(tr("人员ID")),
                                     Glo_BiaoGeLie(tr("姓名")),
                                     Glo_BiaoGeLie(tr("性别")),
                                     Glo_BiaoGeLie(tr("年龄"), 4),
                                     Glo_BiaoGeLie(tr("通讯地址")),
                                     Glo_BiaoGeLie(tr("封存者")),
                                     Glo_BiaoGeLie(tr("建档者")),
                                     Glo_BiaoGeLie(tr("建档日期"), 2, QStringLiteral("yyyy-MM-dd"))};
    for (const char* hidden : {"islocked", "lockusersn", "aac002", "jsm", "bm1", "bm2"})
        columns << Glo_BiaoGeLie(QLatin1String(hidden), 0, QString(), true);
    QianTai_SheZhiLie(ui->tableView_FengCunLieBiao, m_MoXing, columns);
}

void TBingRenDangAnFengCunGuanLi::ChongXinZhiXing()
{
    if (m_MoXing)
        QianTai_ZhiXing(m_MoXing, m_ChaXun);
}

void TBingRenDangAnFengCunGuanLi::on_lineEdit_ZhiNengJianSuo_textEdited(const QString& text)
{
    const QString t = QianTai_JianSuoCi(text);
    m_ChaXun = {m_JiChuSQL, {}};
    if (!t.isEmpty()) {
        // Bound, % and _ taken as typed; the pinyin code matches in any case.
        m_ChaXun.SQL += QStringLiteral(" AND ( A.AAC002 LIKE %1 OR A.AAC003 LIKE %1 OR UPPER(A.JSM) LIKE %2 ) ")
                            .arg(QianTai_MoShiCanShu(QStringLiteral(":SQLWENBEN")),
                                 QianTai_MoShiCanShu(QStringLiteral(":SQLDAXIE")));
        m_ChaXun.BangDing = {{QStringLiteral(":SQLWENBEN"), Glo_BaoHanMoShi(t)},
                             {QStringLiteral(":SQLDAXIE"), Glo_BaoHanMoShi(t.toUpper())}};
    }
    ChongXinZhiXing();
}

void TBingRenDangAnFengCunGuanLi::on_pushButton_FengCun_clicked()
{
    // Title in, unsealed archives only; the picked patient's five values out.
    QVariant bingRen[8];
    bingRen[0] = tr("请先选择一个待封存的病人档案");
    bingRen[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) != 1)
        return;
    FengCunXuanDingBingRen(QVariantList(bingRen, bingRen + 5));
}

void TBingRenDangAnFengCunGuanLi::FengCunXuanDingBingRen(const QVariantList& bingRen)
{
    if (bingRen.size() < 5)
        return;
    const int patient = bingRen.at(0).toInt();
    if (!Glo_TiShi_XunWen(tr("确认要封存该人员档案吗?\n\n姓名:%1\n年龄:%2\n地址:%3")
                              .arg(bingRen.at(1).toString(), Glo_NianLingWenBen(bingRen.at(2)),
                                   bingRen.at(4).toString()),
                          this))
        return;
    const bool sealed = TFireBirdDataModule::ShiLi()->FengCunBingRenDangAn(patient, true, *m_DengLuHuiHua);
    ChongXinZhiXing();
    if (m_MoXing && Glo_DingWeiHang(ui->tableView_FengCunLieBiao, QStringLiteral("AAC001"), patient, true) >= 0)
        ui->tableView_FengCunLieBiao->setFocus();
    if (sealed)
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    else
        Glo_TiShi_CuoWu(QianTai_ShiBaiWenBen(tr("封存病人档案失败!")), this);
}

void TBingRenDangAnFengCunGuanLi::on_pushButton_JieChuFengCun_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_FengCunLieBiao);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认要解除封存该人员档案吗?\n\n姓名:%1\n年龄:%2\n地址:%3")
                              .arg(record.value(QStringLiteral("AAC003")).toString(),
                                   Glo_NianLingWenBen(record.value(QStringLiteral("CSRQ"))),
                                   record.value(QStringLiteral("LXDZ_TXDZ")).toString()),
                          this))
        return;
    const bool unsealed = TFireBirdDataModule::ShiLi()->FengCunBingRenDangAn(
        record.value(QStringLiteral("AAC001")).toInt(), false, *m_DengLuHuiHua);
    ChongXinZhiXing();
    if (unsealed)
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    else
        Glo_TiShi_CuoWu(QianTai_ShiBaiWenBen(tr("解除封存失败!")), this);
}

void TBingRenDangAnFengCunGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}
