#pragma once

#include "GLO_ChuangKou.h"

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TJinCouMoXing;
class QTableView;
class TDengLuHuiHua;

namespace Ui {
class TGeRenQianFeiGuanLi;
}

// Patients' arrears on charge slips: lists the slips not fully paid,
// records repayments against a slip or writes its arrears off, and lists
// past repayments and write-offs with their totals.
class TGeRenQianFeiGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGeRenQianFeiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGeRenQianFeiGuanLi() override;

    // Rights of a repayment and of a write-off.
    static constexpr int QuanXian_HuiKuan = 10650;
    static constexpr int QuanXian_HeXiao = 10660;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked();
    void on_pushButton_HeXiao_clicked();
    void on_pushButton_HuiKuan_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_HuiKuan_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_HeXiao_clicked();
    void on_pushButton_ChaXun_XuanZeRenYuan_HuiKuan_clicked();
    void on_pushButton_ChaXun_ZhiXing_HuiKuan_clicked();
    void on_pushButton_ChaXun_XuanZeJiaoFeiRen_HeXiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_HeXiao_clicked();

private:
    void ChuShiHuaChaXunTiaoJian();
    void SheZhiQianFeiDanJuLie();
    void SheZhiHuiKuanMingXiLie();
    void SheZhiHeXiaoMingXiLie();
    // After a tab's read failed: its summary and the error box say so.
    void chaXunShiBai(QLabel* summary);
    void HuiZongQianFeiDanJu();
    void HuiZongHuiKuanMingXi();
    void HuiZongHeXiaoMingXi();

    // Chooses the payer of a tab's filter; cancelling clears it.
    void XuanZeJiaoFeiRen(QLineEdit* edit);
    // Runs a tab's statement with its filters into its model; false (the
    // model empty) when the read failed.
    bool ChaXun(TJinCouMoXing* model, const QString& sql, QLineEdit* payer, const QString& payerColumn,
                const QList<QPair<QComboBox*, QString>>& operators, const QString& orderBy, QDateEdit* from,
                QDateEdit* to);

    Ui::TGeRenQianFeiGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_QianFeiSQL;
    QString m_HuiKuanSQL;
    QString m_HeXiaoSQL;
    TJinCouMoXing* m_QianFeiMoXing;
    TJinCouMoXing* m_HuiKuanMoXing;
    TJinCouMoXing* m_HeXiaoMoXing;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TGeRenQianFeiGuanLi* Glo_GeRenQianFeiGuanLi_ShiLi;
