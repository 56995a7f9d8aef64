#include "TBacklogProcess.h"
#include "ui_TBacklogProcess.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TYiZhuShuXie.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMainWindow>

TBacklogProcess* Glo_BacklogProcess_ShiLi = nullptr;

TBacklogProcess::TBacklogProcess(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TBacklogProcess)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->comboBox_DaiBanLeiXing->blockSignals(true);
    ui->comboBox_DaiBanLeiXing->setUpdatesEnabled(false);
    ui->comboBox_DaiBanLeiXing->clear();
    // Shown in the interface's script; the stored word is the item's data.
    for (const QString& word : {RivaZedIre::XuanZe_QuanBu, RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi,
                                RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi, RivaZedIre::DaiBanLeiXing_MenZhenYiZhu})
        ui->comboBox_DaiBanLeiXing->addItem(QCoreApplication::translate("CiHui", word.toUtf8().constData()), word);
    ui->comboBox_DaiBanLeiXing->setCurrentIndex(0);
    ui->comboBox_DaiBanLeiXing->setUpdatesEnabled(true);
    ui->comboBox_DaiBanLeiXing->blockSignals(false);

    m_LieBiaoChaXun = QStringLiteral(
        "SELECT A.DANJUHAO, A.DANJUSHIJIAN, FS.USERNAME AS FASONGZHE, A.LEIXING, JS.USERNAME AS JIESHOUZHE,"
        " A.ZHAIYAO, A.MINGXI, A.GUANLIANDANJUHAO, A.FASONGZHESN, A.JIESHOUZHESN FROM G_DAIBAN_A1 A"
        " LEFT JOIN G_AE01_A1 FS ON A.FASONGZHESN = FS.USERSN"
        " LEFT JOIN G_AE01_A1 JS ON A.JIESHOUZHESN = JS.USERSN WHERE A.JIESHOUZHESN = :JIESHOUZHESN ");
    m_MoXing = new TJinCouMoXing(this);
}

TBacklogProcess::~TBacklogProcess()
{
    if (Glo_BacklogProcess_ShiLi == this)
        Glo_BacklogProcess_ShiLi = nullptr;
    delete ui;
}

void TBacklogProcess::on_pushButton_TuiChu_clicked()
{
    close();
}

void TBacklogProcess::on_pushButton_ChaXun_clicked()
{
    QString sql = m_LieBiaoChaXun;
    QVariantMap values{{QStringLiteral(":JIESHOUZHESN"), m_DengLuHuiHua->USERSN}};
    const QString kind = ui->comboBox_DaiBanLeiXing->currentData().toString();
    if (kind != RivaZedIre::XuanZe_QuanBu) {
        sql += QStringLiteral(" AND A.LEIXING = :LEIXING ");
        values.insert(QStringLiteral(":LEIXING"), kind);
    }
    sql += QStringLiteral(" ORDER BY A.DANJUHAO DESC ");
    GeRen_ZhuangZai(m_MoXing, sql, values);
    SheZhiDaiBanLieBiaoLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_Backlog->selectRow(0);
        ui->tableView_Backlog->setFocus();
    }
}

void TBacklogProcess::SheZhiDaiBanLieBiaoLie()
{
    ui->tableView_Backlog->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_Backlog,
                        {Glo_BiaoGeLie(tr("待办流水ID")),
                         Glo_BiaoGeLie(tr("推送时间"), TBiaoGeLieDaiLi::RiQiShiJian, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_BiaoGeLie(tr("推送者")), Glo_BiaoGeLie(tr("待办类型"), TBiaoGeLieDaiLi::CiHui),
                         Glo_BiaoGeLie(tr("接收者")), Glo_BiaoGeLie(tr("待办摘要信息")),
                         Glo_BiaoGeLie(tr("明细信息")), Glo_YinCangLie(QStringLiteral("GUANLIANDANJUHAO")),
                         Glo_YinCangLie(QStringLiteral("FASONGZHESN")), Glo_YinCangLie(QStringLiteral("JIESHOUZHESN"))});
    ui->tableView_Backlog->resizeColumnsToContents();
}

QString TBacklogProcess::miaoShu(const QSqlRecord& record) const
{
    return RivaZedIre::T440_TuiSongRiQi
        + record.value(QStringLiteral("DANJUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
        + QLatin1Char('\n') + RivaZedIre::T441_DaiBanLeiXing
        + RivaZedIre::XianShi(record.value(QStringLiteral("LEIXING")).toString())
        + QStringLiteral("  ") + RivaZedIre::T442_TuiSongZhe + record.value(QStringLiteral("FASONGZHE")).toString()
        + QLatin1Char('\n') + RivaZedIre::T443_ZhaiYaoXinXi + record.value(QStringLiteral("ZHAIYAO")).toString();
}

void TBacklogProcess::on_pushButton_ChuLi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_Backlog);
    if (record.isEmpty())
        return;
    if (record.value(QStringLiteral("JIESHOUZHESN")).toInt() != m_DengLuHuiHua->USERSN)
        return;
    const int daiBanSN = record.value(QStringLiteral("DANJUHAO")).toInt();
    const int guanLianSN = record.value(QStringLiteral("GUANLIANDANJUHAO")).toInt();
    if (!Glo_TiShi_XunWen(RivaZedIre::T445_QueRenChuLiGaiDai.arg(miaoShu(record)), this))
        return;
    const QString kind = record.value(QStringLiteral("LEIXING")).toString();
    if (kind == RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi)
        ChuLiXiYiMenZhenRiZhi(daiBanSN, guanLianSN);
    else if (kind == RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi)
        ChuLiZhongYiMenZhenRiZhi(daiBanSN, guanLianSN);
    else if (kind == RivaZedIre::DaiBanLeiXing_MenZhenYiZhu)
        ChuLiMenZhenYiZhu(daiBanSN, guanLianSN);
    on_pushButton_ChaXun_clicked();
}

bool TBacklogProcess::daiBanCunZai(const int& daiBanSN, const QString& join)
{
    const int count = TFireBirdDataModule::ShiLi()
                          ->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_DAIBAN_A1 A INNER JOIN %1"
                                                        " WHERE A.DANJUHAO = :DANJUHAO")
                                             .arg(join),
                                         {{QStringLiteral(":DANJUHAO"), daiBanSN}}, QStringLiteral("INTEGER"))
                          .toInt();
    if (count == 0)
        Glo_TiShi_CuoWu(RivaZedIre::T446_ChuLiShiBaiKeNeng, this);
    return count > 0;
}

bool TBacklogProcess::guanBiDaiBan(const int& daiBanSN)
{
    if (TFireBirdDataModule::ShiLi()->ChuLiDaiBan(true, daiBanSN, *m_DengLuHuiHua))
        return true;
    Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T446_ChuLiShiBaiKeNeng), this);
    return false;
}

void TBacklogProcess::ChuLiXiYiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN)
{
    chuLiMenZhenRiZhi(daiBanSN, guanLianSN, false);
}

void TBacklogProcess::ChuLiZhongYiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN)
{
    chuLiMenZhenRiZhi(daiBanSN, guanLianSN, true);
}

void TBacklogProcess::chuLiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN, const bool& zhongYi)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!daiBanCunZai(daiBanSN, QStringLiteral("G_MR_A1 B ON A.GUANLIANDANJUHAO = B.MENZHENJILUSN")))
        return;
    const QSqlRecord state = dm->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT B.ISLOCKED, B.AAC001, COALESCE(A.SHENQIANZHESN, -1) AS SHENQIANZHESN FROM G_MR_A1 A"
                       " LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 WHERE A.MENZHENJILUSN = :MENZHENJILUSN"),
        {{QStringLiteral(":MENZHENJILUSN"), guanLianSN}});
    const QVariant signer = state.value(QStringLiteral("SHENQIANZHESN"));
    if ((signer.isNull() ? -1 : signer.toInt()) > 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T246_GaiMenZhenRiZhiYi, this);
        return;
    }
    if (state.isEmpty() || state.value(QStringLiteral("ISLOCKED")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T446_ChuLiShiBaiKeNeng, this);
        return;
    }
    if (!guanBiDaiBan(daiBanSN))
        return;
    const TBingRenDangAn bingRen = dm->DuQuBingRenDangAn(state.value(QStringLiteral("AAC001")).toInt());
    auto* writer = new TMenZhenRiZhiShuXie(m_DengLuHuiHua, bingRen, guanLianSN, zhongYi, Glo_ZhuChuangKou);
    writer->show();
}

void TBacklogProcess::ChuLiMenZhenYiZhu(const int& daiBanSN, const int& guanLianSN)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!daiBanCunZai(daiBanSN, QStringLiteral("G_YIZHU_A1 B ON A.GUANLIANDANJUHAO = B.YIZHUJILUSN")))
        return;
    const QSqlRecord state = dm->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT B.ISLOCKED, B.AAC001, A.SHOUFEIBIAOZHI FROM G_YIZHU_A1 A"
                       " LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 WHERE A.YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), guanLianSN}});
    if (state.value(QStringLiteral("SHOUFEIBIAOZHI")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T145_GaiYiZhuYiShouFei, this);
        return;
    }
    if (state.isEmpty() || state.value(QStringLiteral("ISLOCKED")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T446_ChuLiShiBaiKeNeng, this);
        return;
    }
    if (!guanBiDaiBan(daiBanSN))
        return;
    const int patientSN = state.value(QStringLiteral("AAC001")).toInt();
    const TBingRenDangAn bingRen = dm->DuQuBingRenDangAn(patientSN);
    QString mingCheng;
    QString leiXingHao;
    double biLi = 100;
    dm->HuoQuHuiYuanLeiXing(patientSN, mingCheng, leiXingHao, biLi);
    auto* writer = new TYiZhuShuXie(m_DengLuHuiHua, bingRen, guanLianSN, false, leiXingHao, Glo_ZhuChuangKou);
    writer->show();
}

void TBacklogProcess::on_pushButton_ShanChu_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_Backlog);
    if (record.isEmpty())
        return;
    const int daiBanSN = record.value(QStringLiteral("DANJUHAO")).toInt();
    // Deleting a to-do keeps its visit log or order: the question says so.
    if (!Glo_TiShi_XunWen(tr("确认删除该待办吗?\n删除后该待办对应的单据仍然保留,只是不再列在待办事项中.\n\n%1")
                              .arg(miaoShu(record)),
                          this))
        return;
    if (!TFireBirdDataModule::ShiLi()->ShanChuDaiBan(true, daiBanSN, *m_DengLuHuiHua)) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T446_ChuLiShiBaiKeNeng), this);
        return;
    }
    on_pushButton_ChaXun_clicked();
}
