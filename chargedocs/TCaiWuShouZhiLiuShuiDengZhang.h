#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TCaiWuShouZhiLiuShuiDengZhang;
}

// The finance ledger: income and expense entries booked by hand, each voided
// at most once; queried by finance date, item name and validity with their
// count and total.
class TCaiWuShouZhiLiuShuiDengZhang : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TCaiWuShouZhiLiuShuiDengZhang(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TCaiWuShouZhiLiuShuiDengZhang() override;

    static constexpr int QuanXian = 10680;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_ShouRu_clicked();
    void on_pushButton_ChaXun_ZhiChu_clicked();
    void on_pushButton_DaoChuDianZiBiao_ShouRu_clicked();
    void on_pushButton_DaoChuDianZiBiao_ZhiChu_clicked();
    void on_pushButton_ShouRuDengZhang_clicked();
    void on_pushButton_ZhiChuDengZhang_clicked();
    void on_pushButton_ShouRuZuoFei_clicked();
    void on_pushButton_ZhiChuZuoFei_clicked();

private:
    // The widgets and texts of one journal's tab.
    struct LiuShui
    {
        bool shouRu;
        QString sql;
        TJinCouMoXing* model;
        QDateEdit* from;
        QDateEdit* to;
        QComboBox* item;
        QComboBox* valid;
        QPushButton* query;
        QPushButton* exportButton;
        QLabel* total;
        QTableView* view;
    };
    void ChaXun(const LiuShui& journal);
    void DengZhang(const LiuShui& journal);
    void ZuoFei(const LiuShui& journal);

    Ui::TCaiWuShouZhiLiuShuiDengZhang* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    LiuShui m_ShouRu;
    LiuShui m_ZhiChu;
};

extern TCaiWuShouZhiLiuShuiDengZhang* Glo_CaiWuShouZhiLiuShuiDengZhang_ShiLi;
