#pragma once

#include "GLO_ChuangKou.h"
#include "TJiLu8Lie.h"

#include <QModelIndex>
#include <QString>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class T3MLXuanZe;
}

// Picks one catalogue item by part of its name or pinyin code; run through
// XuanZe3MLPinMu. The holder brings a title (value 0),
// whether locked items are listed too (value 1) and a main category (value 2),
// and takes MLSN, MC, GG, DW and LB_3MDLB back in values 0 to 4 on OK.
class T3MLXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    T3MLXuanZe(TDengLuHuiHua* dengLuHuiHua, TJiLu8Lie* jieGuo, QWidget* parent = nullptr);
    ~T3MLXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when an item was confirmed, 0 otherwise.
    using T8LieXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, TJiLu8Lie*)>;
    static void SheZhi3MLPinMuXuanZeQi(const T8LieXuanZeQi& picker);
    static int XuanZe3MLPinMu(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_3MLLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void chaXun(const QString& text);

    Ui::T3MLXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJiLu8Lie* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuChaXun;
    bool m_BaoHanXiaJia = false;
    QString m_DaLeiBie;
};

// Installs the catalogue's pickers behind their launchers.
void AnZhuangMuLuXuanZeQi();
