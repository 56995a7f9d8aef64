#include "TCaoZuoYuanXuanZeDlg.h"
#include "ui_TCaoZuoYuanXuanZeDlg.h"

#include "GuanLiGongYong.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TKeShiXuanZeDlg.h"
#include "TXuanZeQiChaKou.h"

#include <QPointer>

TCaoZuoYuanXuanZeDlg::TCaoZuoYuanXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TCaoZuoYuanXuanZeDlg)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    GuanLi_XuanZeBiaoTi(this, ui->label_ZhuBiaoTi, jieGuo[0]);
    const bool includeClosed = jieGuo[1].isValid() && jieGuo[1].toBool();
    m_LieBiaoSQL = QStringLiteral("SELECT A.USERSN,A.ISLOCKED, A.USERNAME,A.DEPTSN,A.USERSEX,A.ZHIWU,A.ZHICHENG,"
                                  "A.GUAHAOFEISN,A.GUAHAODANQIANZHUI,A.ZHENDUANSHI,             B.DEPTNAME             "
                                  "FROM G_AE01_A1 A            LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN ") +
                   (includeClosed ? QStringLiteral(" WHERE TRUE ") : QStringLiteral(" WHERE ( NOT A.ISLOCKED ) "));
    TBiaoGeLieShuXing closed;
    closed.BiaoTi = tr("关闭账号");
    closed.XianShiLeiXing = 1;
    TBiaoGeLieShuXing dept;
    dept.BiaoTi = QStringLiteral("DEPTSN");
    dept.YinCang = true;
    TBiaoGeLieShuXing fee;
    fee.BiaoTi = QStringLiteral("GUAHAOFEISN");
    fee.YinCang = true;
    GuanLi_ZhuangZaiLieBiao(ui->tableView_LieBiao, m_MoXing, m_LieBiaoSQL,
                            {{tr("员工ID")}, closed, {tr("姓名")}, dept, {tr("性别")}, {tr("职务")}, {tr("职称")}, fee,
                             {tr("挂号单前缀")}, {tr("诊断室")}, {tr("所属科室")}});
    if (m_MoXing && m_MoXing->rowCount() > 0)
        ui->tableView_LieBiao->selectRow(0);
}

TCaoZuoYuanXuanZeDlg::~TCaoZuoYuanXuanZeDlg()
{
    delete ui;
}

void TCaoZuoYuanXuanZeDlg::accept()
{
    if (!GuanLi_HuiXieXuanZe(ui->tableView_LieBiao, m_JieGuo,
                             {QStringLiteral("USERSN"), QStringLiteral("USERNAME"), QStringLiteral("USERSEX"),
                              QStringLiteral("ISLOCKED"), QStringLiteral("DEPTSN")}))
        return;
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TCaoZuoYuanXuanZeDlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void TCaoZuoYuanXuanZeDlg::on_tableView_LieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void TCaoZuoYuanXuanZeDlg::on_pushButton_TuiChu_clicked()
{
    reject();
}

namespace {

template <class T>
int yunXing(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    QPointer<T> dialog = new T(login, holder, parent);
    const int result = dialog->exec();
    delete dialog;
    return result;
}

} // namespace

void AnZhuangGuanLiXuanZeQi()
{
    TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi(&yunXing<TCaoZuoYuanXuanZeDlg>);
    TKeShiXuanZeDlg::SheZhiKeShiXuanZeQi(&yunXing<TKeShiXuanZeDlg>);
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> caoZuoYuanXuanZeQi;

} // namespace

void TCaoZuoYuanXuanZeDlg::SheZhiCaoZuoYuanXuanZeQi(const TXuanZeQi& picker)
{
    caoZuoYuanXuanZeQi.SheZhi(picker);
}

int TCaoZuoYuanXuanZeDlg::XuanZeCaoZuoYuan(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return caoZuoYuanXuanZeQi.QiDong(holder, parent, login, holder);
}
