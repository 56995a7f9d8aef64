#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QString>
#include <QStringList>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenJiuZhen_JianKangJianCe;
}

// The health-measurement panel: a patient's measurements of one item
// (G_JCXXB_A2), newest first; enters and deletes them and draws one item
// over a date range as a line chart that runs forward in time.
class TMenZhenJiuZhen_JianKangJianCe : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_JianKangJianCe(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_JianKangJianCe() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

    // The ten monitoring items, in list order.
    static QStringList JianCeXiangMu();

private slots:
    void on_pushButton_ShuaXin_clicked();
    void on_comboBox_JianCeXiangMu_currentIndexChanged(int index);
    void on_pushButton_LuRu_clicked();
    void on_pushButton_ShanChu_clicked();
    void on_pushButton_HuiTu_clicked();
    void on_pushButton_ShuaXin_2_clicked();
    void on_pushButton_ShuJuKeShiHua_clicked();

private:
    bool YouBingRen() const;

    Ui::TMenZhenJiuZhen_JianKangJianCe* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_LieBiaoSQL;
    TJinCouMoXing* m_MoXing = nullptr;
};
