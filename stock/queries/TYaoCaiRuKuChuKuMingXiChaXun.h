#pragma once

#include "GLO_ChuangKou.h"

#include <QDate>
#include <QDateTime>

class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TYaoCaiRuKuChuKuMingXiChaXun;
}

// Every receipt and issue of one item in a period, newest first, with the
// opening, received, issued and closing quantities. Purchase prices and the
// purchase value show only with right 10372. Reads only.
class TYaoCaiRuKuChuKuMingXiChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // mlsn below 1: no item chosen, both dates today, nothing run; otherwise
    // the item's movements of the period are shown at once.
    TYaoCaiRuKuChuKuMingXiChaXun(int mlsn, const QString& name, QDate from, QDate to,
                                 TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYaoCaiRuKuChuKuMingXiChaXun() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();

private:
    void ZhiXingChaXun(int mlsn, const QDateTime& start, const QDateTime& end);
    void SheZhiChaXunJieGuoLie();

    Ui::TYaoCaiRuKuChuKuMingXiChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_MEM_TB = nullptr;
    QString m_XianShi;
    TJinCouMoXing* m_MoXing = nullptr;
};
