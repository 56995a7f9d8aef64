#include "TMenZhenJiuZhen_JianKangJianCe.h"
#include "ui_TMenZhenJiuZhen_JianKangJianCe.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "MenZhenLieKuan.h"
#include "ShiBaiTiShi.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TKeShiHuaShuJuXiang.h"
#include "TShuJuKeShiHua.h"

#include <QDateTime>
#include <QMainWindow>
#include <QSqlRecord>

namespace {

enum JianCeQuanXian { QuanXian_JianCeLuRu = 10970, QuanXian_JianCeShanChuBenRen = 10980, QuanXian_JianCeShanChuTaRen = 10990 };

const QString JianCeJiChuSQL = QStringLiteral(
    " FROM G_JCXXB_A2 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
    " WHERE A.JIANCEXIANGMU = :SQLJIANCEXIANGMU AND A.BINGRENSN = :SQLBINGRENSN ");

// Stored words, shown in the interface's script; each item's data is the word.
void jianCeTianChong(QComboBox* box, const QStringList& items)
{
    box->setUpdatesEnabled(false);
    const bool wasBlocked = box->blockSignals(true);
    box->clear();
    for (const QString& word : items)
        box->addItem(RivaZedIre::XianShi(word), word);
    box->setCurrentIndex(0);
    box->blockSignals(wasBlocked);
    box->setUpdatesEnabled(true);
}

void jianCeShiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason);
}

} // namespace

QStringList TMenZhenJiuZhen_JianKangJianCe::JianCeXiangMu()
{
    return {RivaZedIre::JianCeXiangMu_TiWen,    RivaZedIre::JianCeXiangMu_XinLu,
            RivaZedIre::JianCeXiangMu_XueYa,    RivaZedIre::JianCeXiangMu_HuXi,
            RivaZedIre::JianCeXiangMu_TiZhong,  RivaZedIre::JianCeXiangMu_ShenGao,
            RivaZedIre::JianCeXiangMu_XueTang,  RivaZedIre::JianCeXiangMu_NiaoSuan,
            RivaZedIre::JianCeXiangMu_GanYouSanZhi, RivaZedIre::JianCeXiangMu_DanGuChun};
}

TMenZhenJiuZhen_JianKangJianCe::TMenZhenJiuZhen_JianKangJianCe(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_JianKangJianCe)
{
    ui->setupUi(this);
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    jianCeTianChong(ui->comboBox_JianCeXiangMu, JianCeXiangMu());
    jianCeTianChong(ui->comboBox_JianCeXiangMu_HuiTu, JianCeXiangMu());
    m_LieBiaoSQL = QStringLiteral("SELECT A.JIANCEXIANGMU, A.JIANCESHIJIAN, A.JIEGUO1, A.JIEGUO2, A.JIANCEBEIZHU,"
                                  " B.UserName AS CAOZUOYUANMINGCHENG, A.MINGXIJILUSN, A.BINGRENSN, A.CAOZUOYUANSN")
                   + JianCeJiChuSQL + QStringLiteral(" ORDER BY A.JIANCESHIJIAN DESC, A.MINGXIJILUSN DESC");
    m_MoXing = new TJinCouMoXing(this);
    ui->stackedWidget->setCurrentWidget(ui->page_TuBiao);
}

TMenZhenJiuZhen_JianKangJianCe::~TMenZhenJiuZhen_JianKangJianCe()
{
    delete ui;
}

void TMenZhenJiuZhen_JianKangJianCe::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_JianKangJianCe::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    ui->stackedWidget->setCurrentWidget(ui->page_JianCeLuRu);
    ui->dateTimeEdit_JianCeShiJian->setDateTime(QDateTime::currentDateTime());
    on_pushButton_ShuaXin_clicked();
}

bool TMenZhenJiuZhen_JianKangJianCe::YouBingRen() const
{
    return m_DengLuHuiHua && m_BingRen.AAC001.isValid();
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_ShuaXin_clicked()
{
    if (!YouBingRen())
        return;
    TDuQu::DuRuMoXing(m_MoXing, m_LieBiaoSQL,
                      {{QStringLiteral(":SQLJIANCEXIANGMU"), ui->comboBox_JianCeXiangMu->currentData().toString()},
                       {QStringLiteral(":SQLBINGRENSN"), m_BingRen.AAC001.toInt()}});

    QTableView* view = ui->tableView_MingXi;
    view->reset();
    view->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("监测项目"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("监测时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                               Glo_BiaoGeLie(tr("监测值1")), Glo_BiaoGeLie(tr("监测值2")), Glo_BiaoGeLie(tr("监测备注")), Glo_BiaoGeLie(tr("操作员")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("BINGRENSN")),
                               Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
    MenZhenLieKuanShiPei(view);
}

void TMenZhenJiuZhen_JianKangJianCe::on_comboBox_JianCeXiangMu_currentIndexChanged(int)
{
    on_pushButton_ShuaXin_clicked();
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_LuRu_clicked()
{
    if (!YouBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_JianCeLuRu))
        return;
    const double v1 = ui->doubleSpinBox_V1->value();
    const double v2 = ui->doubleSpinBox_V2->value();
    const QString item = ui->comboBox_JianCeXiangMu->currentData().toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T540_QueRenLuRuGaiJian.arg(ui->comboBox_JianCeXiangMu->currentText(),
                                                                  QString::number(v1, 'g', 6),
                                                                  QString::number(v2, 'g', 6))))
        return;
    // A sequence that gave nothing must not become record 0.
    const int number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    if (number < 1
        || !dm()->ZengJiaJianKangJianCe(*m_DengLuHuiHua, number, m_BingRen.AAC001.toInt(), item,
                                        ui->comboBox_BeiZhuXinXi->currentText().trimmed(), v1, v2,
                                        ui->dateTimeEdit_JianCeShiJian->dateTime())) {
        jianCeShiBai();
        return;
    }
    on_pushButton_ShuaXin_clicked();
    if (Glo_DingWeiHang(ui->tableView_MingXi, QStringLiteral("MINGXIJILUSN"), number, true) >= 0)
        ui->tableView_MingXi->setFocus();
    ui->doubleSpinBox_V1->setValue(0);
    ui->doubleSpinBox_V2->setValue(0);
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_ShanChu_clicked()
{
    if (!YouBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MingXi);
    if (row.isEmpty())
        return;
    const bool benRen = row.value(QStringLiteral("CAOZUOYUANSN")).toUInt() == uint(m_DengLuHuiHua->USERSN);
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, benRen ? QuanXian_JianCeShanChuBenRen : QuanXian_JianCeShanChuTaRen))
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T541_QueRenShanChuGaiJian.arg(
            RivaZedIre::XianShi(row.value(QStringLiteral("JIANCEXIANGMU")).toString()),
            QString::number(row.value(QStringLiteral("JIEGUO1")).toDouble(), 'g', 6),
            QString::number(row.value(QStringLiteral("JIEGUO2")).toDouble(), 'g', 6),
            row.value(QStringLiteral("JIANCESHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))))
        return;
    const bool ok = dm()->ShanChuJianKangJianCe(*m_DengLuHuiHua, row.value(QStringLiteral("MINGXIJILUSN")).toInt());
    on_pushButton_ShuaXin_clicked();
    if (!ok)
        jianCeShiBai();
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_HuiTu_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_TuBiao);
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_ShuaXin_2_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_JianCeLuRu);
}

void TMenZhenJiuZhen_JianKangJianCe::on_pushButton_ShuJuKeShiHua_clicked()
{
    if (!YouBingRen())
        return;
    const QString item = ui->comboBox_JianCeXiangMu_HuiTu->currentData().toString();
    const bool xueYa = item == RivaZedIre::JianCeXiangMu_XueYa;
    const QDate dt1 = ui->dateEdit_Dt1->date();
    const QDate dt2 = ui->dateEdit_Dt2->date();

    // Oldest first, placed by its time: the chart runs forward in time.
    TDuQu q(QStringLiteral("SELECT A.MINGXIJILUSN, A.JIEGUO1, A.JIEGUO2, A.JIANCESHIJIAN") + JianCeJiChuSQL
              + QStringLiteral(" AND A.JIANCESHIJIAN >= :SQLDt1 AND A.JIANCESHIJIAN <= :SQLDt2"
                               " ORDER BY A.JIANCESHIJIAN ASC, A.MINGXIJILUSN ASC"));
    TKeShiHuaShuJuLieBiao xuLie1;
    TKeShiHuaShuJuLieBiao xuLie2;
    if (q.YunXing({{QStringLiteral(":SQLJIANCEXIANGMU"), item},
                   {QStringLiteral(":SQLBINGRENSN"), m_BingRen.AAC001.toInt()},
                   {QStringLiteral(":SQLDt1"), Glo_RiKaiShi(dt1)},
                   {QStringLiteral(":SQLDt2"), Glo_RiJieShu(dt2)}})) {
        while (q.next()) {
            const double x = double(q.value(3).toDateTime().toMSecsSinceEpoch());
            const double y1 = q.value(1).toDouble();
            xuLie1.append({x, y1, QString::number(y1, 'g', 6)});
            if (xueYa) {
                const double y2 = q.value(2).toDouble();
                xuLie2.append({x, y2, QString::number(y2, 'g', 6)});
            }
        }
    }
    q.finish();
    // Measurements that could not be read are not "none to chart".
    if (q.ShiBai()) {
        Glo_TiShi_ChaXunShiBai(this);
        return;
    }
    if (xuLie1.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T597_XuYaoXianShengChengCha);
        return;
    }
    const QString title = QStringLiteral("%1    %2  --  %3")
                              .arg(ui->comboBox_JianCeXiangMu_HuiTu->currentText(),
                                   dt1.toString(QStringLiteral("yyyy-MM-dd")),
                                   dt2.toString(QStringLiteral("yyyy-MM-dd")));
    TShuJuKeShiHua::XianShiShuJuKeShiHua(m_DengLuHuiHua, RivaZedIre::T594_ZheXianTu, title, xuLie1,
                                         xueYa ? &xuLie2 : nullptr, Glo_ZhuChuangKou,
                                         QStringLiteral("yyyy-MM-dd HH:mm"));
}
