#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TYiZhuShuXie_ChangYongYiZhuXuanZe;
}

// Floats over the order window's line list: the common order items the
// operator may use (own and shared ones); a double click reports one.
class TYiZhuShuXie_ChangYongYiZhuXuanZe : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    TYiZhuShuXie_ChangYongYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYiZhuShuXie_ChangYongYiZhuXuanZe() override;

    // Reads the list again from the database.
    void ShuaXin();

signals:
    void XinHao_XuanZeChangYongYiZhu(int liushuisn);

private slots:
    void on_pushButton_Hide_clicked();
    void on_tableView_ChangYongYiZhuLieBiao_doubleClicked(const QModelIndex& index);

private:
    Ui::TYiZhuShuXie_ChangYongYiZhuXuanZe* ui;
    TDengLuHuiHua* m_dengLuHuiHua;
    QString m_sql;
    TJinCouMoXing* m_moXing;
};
