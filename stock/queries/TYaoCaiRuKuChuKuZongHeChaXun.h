#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>

class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TYaoCaiRuKuChuKuZongHeChaXun;
}

// Per item over a period: opening quantity and value, receipts, issues and
// closing quantity and value; a double-click opens the item's movements.
// Purchase prices and values show only with right 10372. Reads only.
class TYaoCaiRuKuChuKuZongHeChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // Opens one item's movements.
    static constexpr int QuanXian_MingXi = 10373;

    TYaoCaiRuKuChuKuZongHeChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYaoCaiRuKuChuKuZongHeChaXun() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_tableView_ChaXunJieGuo_doubleClicked(const QModelIndex& index);

private:
    void SheZhiChaXunJieGuoLie();

    Ui::TYaoCaiRuKuChuKuZongHeChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_MEM_TB = nullptr;
    QString m_XianShi;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TYaoCaiRuKuChuKuZongHeChaXun* Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi;
