#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TYiZhuXuanZe;
}

// Picks one saved outpatient order, newest first, of one patient (number
// above 0) or of all, optionally uncharged ones only; orders parked as to-dos
// and orders of sealed archives are never listed. Run through
// XuanZeYiZhu: on confirmation YIZHUJILUSN, YIZHUZHESN,
// BINGRENSN (integers) and YIZHUSHIJIAN go to values 0 to 3 of the holder.
class TYiZhuXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, const int& bingRenSN, const bool& jinWeiShouFei,
                 QWidget* parent = nullptr);
    ~TYiZhuXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when an order was confirmed, 0 otherwise.
    using TYiZhuXuanZeQi = std::function<int(TDengLuHuiHua*, const int&, QVariant*, const bool&, QWidget*)>;
    static void SheZhiYiZhuXuanZeQi(const TYiZhuXuanZeQi& picker);
    static int XuanZeYiZhu(TDengLuHuiHua* login, const int& bingRenSN, QVariant* holder, const bool& jinWeiShouFei,
                           QWidget* parent);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();
    void on_tableView_YiZhuLieBiao_doubleClicked(const QModelIndex& index);
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    // The list statement with the launch filters, their values appended.
    QString GuoLvTiaoJian(QVariantList& values) const;

    Ui::TYiZhuXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    int m_BingRenSN;
    bool m_JinWeiShouFei;
    QString m_LieBiaoSQL;
    QString m_MingXiSQL;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    TJinCouMoXing* m_MingXiMoXing = nullptr;
};
