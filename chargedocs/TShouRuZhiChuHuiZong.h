#pragma once

#include "GLO_ChuangKou.h"

#include <QList>
#include <QString>

class QLabel;
class QTableView;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TShouRuZhiChuHuiZong;
}

// A period's money in and out: charges, prepaid deposits, arrears
// repayments, ledger income and expenses, cost of goods sold and purchases,
// each with its total, and the gross profit. Reads only.
class TShouRuZhiChuHuiZong : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TShouRuZhiChuHuiZong(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TShouRuZhiChuHuiZong() override;

    static constexpr int QuanXian = 10690;

private slots:
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    struct XiangMu
    {
        QString sql;
        QVariantMap values; // besides the period
        QString amountColumn;
        QString firstCaption;
        bool firstIsWord; // a stored vocabulary word, shown in the interface's script
        QString amountCaption;
        TJinCouMoXing* model;
        QTableView* view;
        QLabel* total;
    };

    Ui::TShouRuZhiChuHuiZong* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QList<XiangMu> m_XiangMu;
};

extern TShouRuZhiChuHuiZong* Glo_ShouRuZhiChuHuiZong_ShiLi;
