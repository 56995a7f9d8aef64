#include "TGongHuoShangGuanLi.h"
#include "ui_TGongHuoShangGuanLi.h"

#include "GongHuoShangLieBiao.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShang_BianJi.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSqlRecord>

#include <limits>

TGongHuoShangGuanLi* Glo_GongHuoShangGuanLi_ShiLi = nullptr;

TGongHuoShangGuanLi::TGongHuoShangGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGongHuoShangGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_MoXing = new TJinCouMoXing(this);
    gonghuoshang::ZhuangZai(ui->tableView_GongHuoShangLieBiao, m_MoXing, gonghuoshang::JiChuChaXun(), {}, true);
}

TGongHuoShangGuanLi::~TGongHuoShangGuanLi()
{
    delete ui;
    if (Glo_GongHuoShangGuanLi_ShiLi == this)
        Glo_GongHuoShangGuanLi_ShiLi = nullptr;
}

void TGongHuoShangGuanLi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    QVariantMap values;
    const QString clause = gonghuoshang::JianSuoTiaoJian(text, QStringLiteral(" WHERE "), values);
    gonghuoshang::ZhuangZai(ui->tableView_GongHuoShangLieBiao, m_MoXing, gonghuoshang::JiChuChaXun() + clause,
                            values, true);
}

void TGongHuoShangGuanLi::chongXinZhuangZai(int gongHuoShangSN)
{
    gonghuoshang::ZhuangZai(ui->tableView_GongHuoShangLieBiao, m_MoXing, gonghuoshang::JiChuChaXun(), {}, true);
    if (Glo_DingWeiHang(ui->tableView_GongHuoShangLieBiao, QStringLiteral("GONGHUOSHANGSN"), gongHuoShangSN, true) >= 0)
        ui->tableView_GongHuoShangLieBiao->setFocus(Qt::OtherFocusReason);
}

int TGongHuoShangGuanLi::mingChengShu(const QString& name) const
{
    const QVariant n = dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_GONGHUOSHANG WHERE MINGCHENG = "
                                                         ":MINGCHENG  "),
                                          {{QStringLiteral(":MINGCHENG"), name}}, QStringLiteral("INTEGER"));
    return n.isValid() ? n.toInt() : -1;
}

QString TGongHuoShangGuanLi::baoCunShiBaiYuanYin(const QString& name) const
{
    // Another desk took the name between the check and the save: the
    // schema's unique name refused this row.
    if (!name.isNull() && mingChengShu(name) > 0)
        return RivaZedIre::T286_ShuRuDeGongHuoShang;
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason;
}

void TGongHuoShangGuanLi::on_pushButton_ZengJia_clicked()
{
    TGongHuoShangXinXi record;
    record.MINGCHENG = RivaZedIre::T284_ShuRuGongHuoShangMing;
    {
        TGongHuoShang_BianJi dialog(&record, true, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (record.MINGCHENG.trimmed().isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T285_BiXuLuRuGongHuo, this);
        return;
    }
    const int taken = mingChengShu(record.MINGCHENG);
    if (taken != 0) {
        Glo_TiShi_CuoWu(taken > 0 ? RivaZedIre::T286_ShuRuDeGongHuoShang : baoCunShiBaiYuanYin(QString()), this);
        return;
    }
    // A failed draw gives 0: no supplier is written under a number not drawn.
    const qint64 sn = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01"));
    if (sn < 1 || sn > std::numeric_limits<int>::max()) {
        Glo_TiShi_CuoWu(tr("没有取得新的供货商编号,供货商未保存,请检查数据库连接后重试"), this);
        return;
    }
    record.GONGHUOSHANGSN = static_cast<int>(sn);
    if (!m_DengLuHuiHua || !dm()->BaoCunGongHuoShang(*m_DengLuHuiHua, record)) {
        Glo_TiShi_CuoWu(baoCunShiBaiYuanYin(record.MINGCHENG), this);
        return;
    }
    chongXinZhuangZai(record.GONGHUOSHANGSN);
}

void TGongHuoShangGuanLi::on_tableView_GongHuoShangLieBiao_doubleClicked(const QModelIndex&)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_GongHuoShangLieBiao);
    if (row.isEmpty())
        return;
    if (row.value(QStringLiteral("SHIFOUXITONGGUANLI")).toBool()) {
        const QString name = RivaZedIre::CiHuiXianShi(row.value(QStringLiteral("MINGCHENG")).toString());
        Glo_TiShi_CuoWu(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(name), this);
        return;
    }
    TGongHuoShangXinXi record;
    record.GONGHUOSHANGSN = row.value(QStringLiteral("GONGHUOSHANGSN")).toInt();
    record.ISLOCKED = row.value(QStringLiteral("ISLOCKED")).toBool();
    record.SHIFOUXITONGGUANLI = false;
    record.R_LASTMODIFYTIME = row.value(QStringLiteral("R_LASTMODIFYTIME"));
    for (const auto& field : gonghuoshang::WenBenZiDuanBiao())
        record.*field.ziDuan = row.value(QLatin1String(field.lie)).toString();
    {
        TGongHuoShang_BianJi dialog(&record, false, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    if (!m_DengLuHuiHua || !dm()->BaoCunGongHuoShang(*m_DengLuHuiHua, record)) {
        Glo_TiShi_CuoWu(baoCunShiBaiYuanYin(QString()), this);
        // Another desk's change is listed: the supplier is edited anew from it.
        if (TFireBirdDataModule::CaoZuoYuanYuanYin() == TFireBirdDataModule::BingFaChongTuWenBen())
            chongXinZhuangZai(record.GONGHUOSHANGSN);
        return;
    }
    chongXinZhuangZai(record.GONGHUOSHANGSN);
}

void TGongHuoShangGuanLi::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_GongHuoShangLieBiao, this);
}

void TGongHuoShangGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}
