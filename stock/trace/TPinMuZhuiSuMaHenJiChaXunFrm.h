#pragma once

#include "GLO_ChuangKou.h"
#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class QLineEdit;
class QTableView;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TPinMuZhuiSuMaHenJiChaXunFrm;
}

// Where a trace or UDI code came in (goods-in lines) and went out (goods-out
// lines), by period, code, item and, for issues, patient. Changes nothing.
class TPinMuZhuiSuMaHenJiChaXunFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TPinMuZhuiSuMaHenJiChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TPinMuZhuiSuMaHenJiChaXunFrm() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_RuKu_Xuan3ML_clicked();
    void on_pushButton_ChuKu_Xuan3ML_clicked();
    void on_pushButton_RuKu_ZhiXingChaXun_clicked();
    void on_pushButton_ChuKu_ZhiXingChaXun_clicked();
    void on_pushButton_ChaXun_RuKu_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ChuKu_DaoChuDianZiBiao_clicked();

private:
    void xuanPinMu(QLineEdit* edit);
    // Runs a tab's statement into its model and shows it in its table.
    void chaXun(const QString& sql, const QVariantMap& values, TJinCouMoXing* model, QTableView* table,
                const QList<TBiaoGeLieShuXing>& columns);

    Ui::TPinMuZhuiSuMaHenJiChaXunFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    const QString m_RuKuSQL;
    const QString m_ChuKuSQL;
    TJinCouMoXing* m_RuKuMoXing = nullptr;
    TJinCouMoXing* m_ChuKuMoXing = nullptr;
};

extern TPinMuZhuiSuMaHenJiChaXunFrm* Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi;
