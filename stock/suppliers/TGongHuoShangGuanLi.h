#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TGongHuoShangGuanLi;
}

// Keeps the suppliers: lists all of them (locked and built-in ones too),
// filters as the operator types, adds and edits through the edit dialog and
// exports the list. Suppliers are never deleted, only locked.
class TGongHuoShangGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGongHuoShangGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGongHuoShangGuanLi() override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_ZengJia_clicked();
    void on_tableView_GongHuoShangLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    // The whole list again, on the supplier with this id when it is there.
    void chongXinZhuangZai(int gongHuoShangSN);
    // Why the save failed, in the operator's words.
    QString baoCunShiBaiYuanYin(const QString& name) const;
    // Suppliers with this exact name; -1 when they cannot be counted.
    int mingChengShu(const QString& name) const;

    Ui::TGongHuoShangGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TGongHuoShangGuanLi* Glo_GongHuoShangGuanLi_ShiLi;
