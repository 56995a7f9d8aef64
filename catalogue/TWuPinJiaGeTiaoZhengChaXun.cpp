#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "ui_TWuPinJiaGeTiaoZhengChaXun.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QMenu>
#include <QSqlError>
#include <QSqlRecord>

#include <memory>

TWuPinJiaGeTiaoZhengChaXun* Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi = nullptr;

namespace {

const char* const kJiChuChaXun =
    "SELECT A.TIAOJIADANJUHAO, A.TIAOJIASHIJIAN, D.LB_3MDLB, D.SCDWDZ, B.MLSN, B.MC, B.GG, D.JX, B.DW, B.DJ1,"
    " B.DJ2, C.USERNAME, B.BZXX AS XIANGMUBEIZHU, A.BEIZHUXINXI AS DANJUBEIZHU, B.MINGXIJILUSN, A.CAOZUOYUANSN"
    " FROM G_KC_T1 A INNER JOIN G_KC_T2 B ON A.TIAOJIADANJUHAO = B.TIAOJIADANJUHAO"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN"
    " WHERE A.TIAOJIASHIJIAN >= :SQLDt1 AND A.TIAOJIASHIJIAN <= :SQLDt2 ";

} // namespace

TWuPinJiaGeTiaoZhengChaXun::TWuPinJiaGeTiaoZhengChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinJiaGeTiaoZhengChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JiChuChaXun(QLatin1String(kJiChuChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);

    {
        // The stored word is the item's data; the text follows the script.
        const QSignalBlocker blocker(ui->comboBox_ZhiDingPinMuLeiXing);
        ui->comboBox_ZhiDingPinMuLeiXing->setUpdatesEnabled(false);
        ui->comboBox_ZhiDingPinMuLeiXing->clear();
        ui->comboBox_ZhiDingPinMuLeiXing->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu), QString());
        for (const QString& word : {RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                    RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_WeiCai,
                                    RivaZedIre::XiangMuLeiBie_GuaHao, RivaZedIre::XiangMuLeiBie_ZhenLiao,
                                    RivaZedIre::XiangMuLeiBie_JianYan, RivaZedIre::XiangMuLeiBie_JianCha,
                                    RivaZedIre::XiangMuLeiBie_FuWu, RivaZedIre::XiangMuLeiBie_QiTa})
            ui->comboBox_ZhiDingPinMuLeiXing->addItem(RivaZedIre::XianShi(word), word);
        ui->comboBox_ZhiDingPinMuLeiXing->setCurrentIndex(0);
        ui->comboBox_ZhiDingPinMuLeiXing->setUpdatesEnabled(true);
    }

    SheZhiChaXunPinMu(-1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);

    m_MoXing = new TJinCouMoXing(this);
}

TWuPinJiaGeTiaoZhengChaXun::~TWuPinJiaGeTiaoZhengChaXun()
{
    if (Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi == this)
        Glo_WuPinJiaGeTiaoZhengChaXun_ShiLi = nullptr;
    delete ui;
}

void TWuPinJiaGeTiaoZhengChaXun::SheZhiChaXunPinMu(const int& mlsn, const QString& mc)
{
    const bool one = mlsn > 0;
    ui->lineEdit_ChaXun_ZhiDingPinMu->setText(one ? mc : RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(RivaZedIre::DongTaiShuXing1.constData(), one ? mlsn : -1);
    if (one) {
        const QSignalBlocker blocker(ui->comboBox_ZhiDingPinMuLeiXing);
        ui->comboBox_ZhiDingPinMuLeiXing->setCurrentIndex(0);
    }
}

void TWuPinJiaGeTiaoZhengChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinJiaGeTiaoZhengChaXun::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    if (index > 0)
        SheZhiChaXunPinMu(-1, QString());
}

void TWuPinJiaGeTiaoZhengChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    // An empty holder: the picker's own title, unlocked items of every category.
    TJiLu8Lie holder;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &holder) != 0)
        SheZhiChaXunPinMu(holder[0].toInt(), holder[1].toString());
    else
        SheZhiChaXunPinMu(-1, QString());
}

void TWuPinJiaGeTiaoZhengChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TWuPinJiaGeTiaoZhengChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    const int mlsn = ui->lineEdit_ChaXun_ZhiDingPinMu->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    const QString leiBie = ui->comboBox_ZhiDingPinMuLeiXing->currentIndex() > 0
                               ? ui->comboBox_ZhiDingPinMuLeiXing->currentData().toString()
                               : QString();
    QString sql = m_JiChuChaXun;
    if (mlsn > 0)
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
    if (!leiBie.isEmpty())
        sql += QStringLiteral(" AND D.LB_3MDLB = :LB_3MDLB");
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    if (mlsn > 0)
        values.insert(QStringLiteral(":MLSN"), mlsn);
    if (!leiBie.isEmpty())
        values.insert(QStringLiteral(":LB_3MDLB"), leiBie);
    // A failing statement leaves the result empty without a word; the log keeps why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);

    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {{tr("调价单据号"), 0, false, 0, {}},
                         {tr("调价时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd HH:mm")},
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("调价前"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("调价后"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("操作员"), 0, false, 0, {}},
                         {tr("调价项目备注"), 0, false, 0, {}},
                         {tr("调价单据备注"), 0, false, 0, {}},
                         {QStringLiteral("MINGXIJILUSN"), 0, true, 0, {}},
                         {QStringLiteral("CAOZUOYUANSN"), 0, true, 0, {}}});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinJiaGeTiaoZhengChaXun::tianJiaCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_ChongXinDaYinTiaoJiaDan);
    menu->addSeparator();
    menu->addAction(ui->action_SheJiTiaoJiaDanDaYinMuBan);
}

void TWuPinJiaGeTiaoZhengChaXun::on_pushButton_ChuKuDanGuanHu_clicked()
{
    if (Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo).isEmpty())
        return;
    QMenu menu(this);
    tianJiaCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_ChuKuDanGuanHu));
}

void TWuPinJiaGeTiaoZhengChaXun::on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos)
{
    if (Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo).isEmpty())
        return;
    QMenu menu(this);
    tianJiaCaiDan(&menu);
    menu.exec(ui->tableView_ChaXunJieGuo->viewport()->mapToGlobal(pos));
}

void TWuPinJiaGeTiaoZhengChaXun::on_action_ChongXinDaYinTiaoJiaDan_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan,
                           row.value(QStringLiteral("TIAOJIADANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TWuPinJiaGeTiaoZhengChaXun::on_action_SheJiTiaoJiaDanDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, m_DengLuHuiHua, this);
}
