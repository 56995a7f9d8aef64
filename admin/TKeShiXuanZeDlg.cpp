#include "TKeShiXuanZeDlg.h"
#include "ui_TKeShiXuanZeDlg.h"

#include "GuanLiGongYong.h"

#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

TKeShiXuanZeDlg::TKeShiXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TKeShiXuanZeDlg)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    GuanLi_XuanZeBiaoTi(this, ui->label_ZhuBiaoTi, jieGuo[0]);
    const bool includeClosed = jieGuo[1].isValid() && jieGuo[1].toBool();
    m_LieBiaoSQL = QStringLiteral("SELECT ISLOCKED, DEPTSN,DEPTNAME,DEPTKIND,GUAHAODANQIANZHUI FROM G_AE02_A1 ") +
                   (includeClosed ? QStringLiteral(" WHERE TRUE ") : QStringLiteral(" WHERE ( NOT ISLOCKED ) "));
    TBiaoGeLieShuXing closed;
    closed.BiaoTi = tr("是否关闭");
    closed.XianShiLeiXing = 1;
    GuanLi_ZhuangZaiLieBiao(ui->tableView_LieBiao, m_MoXing, m_LieBiaoSQL,
                            {closed, {tr("科室ID")}, {tr("科室名称")}, {tr("科室类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                             {tr("挂号单前缀")}});
    if (m_MoXing && m_MoXing->rowCount() > 0)
        ui->tableView_LieBiao->selectRow(0);
}

TKeShiXuanZeDlg::~TKeShiXuanZeDlg()
{
    delete ui;
}

void TKeShiXuanZeDlg::accept()
{
    if (!GuanLi_HuiXieXuanZe(ui->tableView_LieBiao, m_JieGuo,
                             {QStringLiteral("DEPTSN"), QStringLiteral("DEPTNAME"), QStringLiteral("DEPTKIND"),
                              QStringLiteral("ISLOCKED")}))
        return;
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TKeShiXuanZeDlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void TKeShiXuanZeDlg::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TKeShiXuanZeDlg::on_tableView_LieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> keShiXuanZeQi;

} // namespace

void TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi(const TXuanZeQi& picker)
{
    keShiXuanZeQi.SheZhi(picker);
}

int TKeShiXuanZeDlg::XuanZeKeShi(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return keShiXuanZeQi.QiDong(holder, parent, login, holder);
}
