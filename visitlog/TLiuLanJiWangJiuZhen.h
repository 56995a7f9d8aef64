#pragma once

#include "GLO_ChuangKou.h"

#include <QDateTime>
#include <QModelIndex>
#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TLiuLanJiWangJiuZhen;
}

// A frameless pop-up of one patient's earlier orders (with their lines) and
// visit logs, newest first. Reads only; closes on a click outside.
class TLiuLanJiWangJiuZhen : public GLO_ChuangKou_TanChuang
{
    Q_OBJECT

public:
    TLiuLanJiWangJiuZhen(TDengLuHuiHua* dengLuHuiHua, const int& bingRenSN, const QString& xingMing,
                         const QString& xingBie, const QDateTime& chuShengRiQi, const QString& tongXunDiZhi,
                         const bool& yiZhuZaiQian, QWidget* parent = nullptr);
    ~TLiuLanJiWangJiuZhen() override;

private slots:
    void YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void Cao_RiZhiLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    Ui::TLiuLanJiWangJiuZhen* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_BingRenSN;
    QString m_YiZhuSQL;
    QString m_MingXiSQL;
    QString m_RiZhiSQL;
    TJinCouMoXing* m_YiZhu = nullptr;
    TJinCouMoXing* m_MingXi = nullptr;
    TJinCouMoXing* m_RiZhi = nullptr;
};
