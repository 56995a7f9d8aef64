#include "TKeShiGuanHu.h"
#include "ui_TKeShiGuanHu.h"

#include "GuanLiGongYong.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QSqlRecord>

TKeShiGuanHu* Glo_KeShiGuanHu_ShiLi = nullptr;

TKeShiGuanHu::TKeShiGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKeShiGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LieBiaoSQL(QStringLiteral("SELECT  DEPTSN, DEPTNAME,  DEPTKIND, ISLOCKED ,GUAHAODANQIANZHUI, R_LASTMODIFYTIME "
                                  "FROM  "
                                  "G_AE02_A1  ORDER BY ISLOCKED ASC,DEPTKIND ASC, DEPTSN ASC "))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    GuanLi_TianChongXiaLa(ui->comboBox_LeiXing, [this] {
        // Shown in the chosen script; the stored word is the item's data.
        for (const QString& kind : {RivaZedIre::KeShiLeiXing_LinChuang, RivaZedIre::KeShiLeiXing_CaiWu,
                                    RivaZedIre::KeShiLeiXing_YaoFang, RivaZedIre::KeShiLeiXing_JianCha,
                                    RivaZedIre::KeShiLeiXing_HuaYan, RivaZedIre::KeShiLeiXing_HouQin})
            ui->comboBox_LeiXing->addItem(RivaZedIre::XianShi(kind), kind);
    });

    ui->lineEdit_MingCheng->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    GuanLi_ShuRuChangDu(ui->lineEdit_MingCheng, QStringLiteral("G_AE02_A1"), QStringLiteral("DEPTNAME"));
    GuanLi_ShuRuChangDu(ui->lineEdit_GuaHaoDanQianZhui, QStringLiteral("G_AE02_A1"),
                        QStringLiteral("GUAHAODANQIANZHUI"));
    ShuaXinLieBiao();
    GuanLi_AnNiuYinYing(ui->pushButton_BaoCunXinXi);
    GuanLi_AnNiuYinYing(ui->pushButton_FangQiBianJi);
    JianShiXiuGai(ui->widget_KeShiXinXi);
    // Shut until an item is edited.
    Glo_HuaDongMianBan(ui->widget_KeShiXinXi, false, 0);
}

TKeShiGuanHu::~TKeShiGuanHu()
{
    if (Glo_KeShiGuanHu_ShiLi == this)
        Glo_KeShiGuanHu_ShiLi = nullptr;
    delete ui;
}

bool TKeShiGuanHu::ShuaXinLieBiao()
{
    TBiaoGeLieShuXing closed;
    closed.BiaoTi = tr("关闭");
    closed.XianShiLeiXing = 1;
    return GuanLi_ZhuangZaiLieBiao(ui->tableView_KeShiLieBiao, m_MoXing, m_LieBiaoSQL,
                                   {{tr("科室ID")}, {tr("科室名称")}, {tr("科室类型"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                                    closed, {tr("挂号单前缀")}, {QStringLiteral("R_LASTMODIFYTIME"), 0, true}});
}

void TKeShiGuanHu::DaKaiMianBan(bool open)
{
    // Opened with the fields just filled, or closed: nothing typed yet.
    SheZhiYouXiuGai(false);
    GuanLi_MianBanDongHua(ui->widget_KeShiXinXi, open);
}

bool TKeShiGuanHu::BaoCunXiuGai()
{
    on_pushButton_BaoCunXinXi_clicked();
    return !YouWeiBaoCunXiuGai();
}

int TKeShiGuanHu::BianJiHao() const
{
    return ui->lineEdit_MingCheng->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
}

void TKeShiGuanHu::on_pushButton_ZengJia_clicked()
{
    ui->lineEdit_MingCheng->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_MingCheng->clear();
    ui->checkBox_IsLocked->setChecked(false);
    ui->lineEdit_GuaHaoDanQianZhui->clear();
    DaKaiMianBan(true);
}

void TKeShiGuanHu::on_pushButton_XiuGai_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_KeShiLieBiao);
    if (record.isEmpty())
        return;
    ui->lineEdit_MingCheng->setProperty(RivaZedIre::DongTaiShuXing1.constData(),
                                        record.value(QStringLiteral("DEPTSN")).toInt());
    ui->lineEdit_MingCheng->setText(record.value(QStringLiteral("DEPTNAME")).toString());
    const int kind = ui->comboBox_LeiXing->findData(record.value(QStringLiteral("DEPTKIND")).toString().trimmed(),
                                                    Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ui->comboBox_LeiXing->setCurrentIndex(kind < 0 ? 0 : kind);
    ui->lineEdit_GuaHaoDanQianZhui->setText(record.value(QStringLiteral("GUAHAODANQIANZHUI")).toString());
    ui->checkBox_IsLocked->setChecked(record.value(QStringLiteral("ISLOCKED")).toBool());
    // The save writes the row back only while it is still as listed.
    m_DuQuShiJian = record.value(QStringLiteral("R_LASTMODIFYTIME"));
    DaKaiMianBan(true);
}

void TKeShiGuanHu::on_pushButton_FangQiBianJi_clicked()
{
    DaKaiMianBan(false);
}

void TKeShiGuanHu::on_pushButton_BaoCunXinXi_clicked()
{
    const int id = BianJiHao();
    const QString name = ui->lineEdit_MingCheng->text().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T064_BiXuShuRuKeShi, this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T065_QueRenXiuGaiKeShi.arg(name), this))
        return;

    // Closed departments count: a name stays unique among all of them.
    TDuQu q(QStringLiteral("SELECT COUNT(*) AS SL FROM G_AE02_A1 WHERE DEPTNAME = :DEPTNAME AND DEPTSN <> :DEPTSN"));
    const bool read =
        q.YunXing({{QStringLiteral(":DEPTNAME"), name}, {QStringLiteral(":DEPTSN"), id > 0 ? id : -1}}) && q.next();
    const int same = read ? q.value(0).toInt() : 0;
    q.finish();
    if (same != 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T066_ShuRuDeKeShiMing.arg(name), this);
        return;
    }

    const QString kind = ui->comboBox_LeiXing->currentData().toString();
    const bool closed = ui->checkBox_IsLocked->isChecked();
    const QString prefix = ui->lineEdit_GuaHaoDanQianZhui->text().trimmed();
    const bool saved = id > 0 ? dm()->XiuGaiKeShi(id, name, kind, closed, prefix, m_DuQuShiJian)
                              : dm()->ZengJiaKeShi(name, kind, closed, prefix) > 0;
    if (GuanLi_CunPanJieGuo(this, saved, m_MoXing, m_LieBiaoSQL))
        DaKaiMianBan(false);
}

void TKeShiGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}
