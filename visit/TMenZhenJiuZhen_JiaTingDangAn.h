#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QString>

class QModelIndex;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenJiuZhen_JiaTingDangAn;
}

// The family-archive panel: the members of the open patient's family
// (G_JT_A1, G_JT_A2); creates a family, adds members through the patient
// picker and removes them; a double-click asks the visit window to open a
// member. Floats over the visit window below its button.
class TMenZhenJiuZhen_JiaTingDangAn : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_JiaTingDangAn(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_JiaTingDangAn() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

signals:
    void XinHao_DaKaiZhiDingBingAn(int bingrenSN);

private slots:
    void on_pushButton_JiaTingDangAn_GuanBi_clicked();
    void on_pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn_clicked();
    void on_pushButton_JiaTingDangAn_JiaChengYuan_clicked();
    void on_pushButton_JiaTingDangAn_TiChengYuan_clicked();
    void on_tableView_JiaTingDangAn_ChengYuanLieBiao_doubleClicked(const QModelIndex& index);

private:
    // The family id of the panel's patient (0 or less when none) in
    // *jiaTingSN; false, said to the operator, when it could not be read:
    // an unread family is not "no family".
    bool JiaTingSN(int* jiaTingSN);
    // The name of a member of another family with this number; empty when none.
    static QString ChongFuChengYuan(const QString& bianHao);

    Ui::TMenZhenJiuZhen_JiaTingDangAn* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_ChengYuanSQL;
    TJinCouMoXing* m_MoXing = nullptr;
};
