#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TWoDeGongZuoBiJi;
}

// The operator's own work notes: listed newest first, searched, added,
// edited and deleted. Edits of the shown note are asked about before another
// note replaces them or the window closes.
class TWoDeGongZuoBiJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWoDeGongZuoBiJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWoDeGongZuoBiJi() override;

protected:
    bool BaoCunXiuGai() override;

private slots:
    void BiJi_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ZengJia_clicked();
    void on_pushButton_ShanChu_clicked();
    void on_pushButton_CunPan_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);

private:
    void JiaZaiBiJiLieBiao();
    // The list's statement with the operator and, when given, the search.
    void zhuangZai(const QString& text);
    // Saves the shown note; false (the reason shown) when it was not saved.
    bool cunPan();
    // Makes the shown note's row current again, without asking.
    void huiDaoDangQian();

    Ui::TWoDeGongZuoBiJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuChaXun;
    TJinCouMoXing* m_MoXing;
    int m_BiJiSN = 0;          // the note the editors show; 0 none
    QVariant m_DuQuShiJian;    // its R_LASTMODIFYTIME as shown: a save goes only while it is so
    bool m_HuiFuZhong = false; // a current row set back: not asked about
};

// The open notes window, null while none is.
extern TWoDeGongZuoBiJi* Glo_WoDeGongZuoBiJi_ShiLi;
