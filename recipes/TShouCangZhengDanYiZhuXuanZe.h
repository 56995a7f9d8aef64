#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TShouCangZhengDanYiZhuXuanZe;
}

// Picks one of the operator's own favourite whole orders, showing its note,
// how many of its items are off the catalogue and its lines. Run through
// XuanZeShouCangZhengDanYiZhu: on confirmation
// YIZHUJILUSN, MINGCHENG, DALEI and USERSN go to values 0 to 3 of the holder.
class TShouCangZhengDanYiZhuXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TShouCangZhengDanYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TShouCangZhengDanYiZhuXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when a favourite order was confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiShouCangZhengDanYiZhuXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeShouCangZhengDanYiZhu(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_tableView_ZhengDanYiZhu_doubleClicked(const QModelIndex& index);
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void ZhengDanYiZhu_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    Ui::TShouCangZhengDanYiZhuXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    QString m_LieBiaoSQL;
    QString m_MingXiSQL;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    TJinCouMoXing* m_MingXiMoXing = nullptr;
};
