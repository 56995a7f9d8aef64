#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;
class TMemTable;

namespace Ui {
class TPinMuJinHuoJiHua;
}

// Purchase suggestions: unlocked stock items at or below their low-stock
// alarm quantity that moved within the activity months, with their goods-in
// and goods-out figures of the statistics months. Writes nothing to the
// clinic database; the plan lives in the in-memory table MEM_TB.
class TPinMuJinHuoJiHua : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TPinMuJinHuoJiHua(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TPinMuJinHuoJiHua() override;

private slots:
    void on_pushButton_ShengChengJiHua_clicked();
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void SheZhiJiHuaLie();

    Ui::TPinMuJinHuoJiHua* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_JiHuaBiao = nullptr;
    QString m_JiHuaChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

extern TPinMuJinHuoJiHua* Glo_PinMuJinHuoJiHua_ShiLi;
