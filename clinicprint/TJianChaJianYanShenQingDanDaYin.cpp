#include "TJianChaJianYanShenQingDanDaYin.h"
#include "ui_TJianChaJianYanShenQingDanDaYin.h"

#include "TMenZhenRiZhiXuanZeDlg.h"

TJianChaJianYanShenQingDanDaYin::TJianChaJianYanShenQingDanDaYin(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
             const bool& xianShiLieBiao, QWidget* parent)
    : TLinChuangDanDaYin(TLinChuangDanDaYin::JianChaJianYan, dengLuHuiHua, bingRen, parent)
    , ui(new Ui::TJianChaJianYanShenQingDanDaYin)
{
    ui->setupUi(this);
    ChuShiHua(yiZhuJiLuSN, xianShiLieBiao);
}

TJianChaJianYanShenQingDanDaYin::~TJianChaJianYanShenQingDanDaYin()
{
    delete ui;
}

void TJianChaJianYanShenQingDanDaYin::on_pushButton_BingShiKuaiXuan_clicked()
{
    // The patient's visit logs, any writer; the chosen log's history replaces the summary.
    QVariant values[8];
    values[0] = m_BingRen.AAC001.toInt();
    values[1] = -1;
    if (TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi(this, m_DengLuHuiHua, values) == 1)
        ui->textEdit_BingShiZhaiYao->setPlainText(values[7].toString().trimmed());
}
