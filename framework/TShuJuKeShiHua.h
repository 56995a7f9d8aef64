#pragma once

#include "GLO_ChuangKou.h"
#include "TKeShiHuaShuJuXiang.h"

#include <memory>

class QChart;
class TDengLuHuiHua;

namespace Ui {
class TShuJuKeShiHua;
}

// Working window that shows one or two short series as a line, bar or pie chart.
class TShuJuKeShiHua : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TShuJuKeShiHua(const TDengLuHuiHua* dengLuHuiHua, const QString& leiXing, const QString& biaoTi,
                   const TKeShiHuaShuJuLieBiao& xuLie1, const TKeShiHuaShuJuLieBiao* xuLie2,
                   QWidget* parent = nullptr);
    ~TShuJuKeShiHua() override;

    // Rebuilds the chart as "折线图", "柱状图" or "饼图"; any other kind shows nothing.
    void ShengChengTuBiao(const QString& leiXing);
    // The line chart's horizontal axis becomes a time axis in this format, the
    // entries' positions read as milliseconds since the epoch; empty: numbers.
    void SheZhiShiJianZhou(const QString& geShi);

    // Opens another charts window with these arguments; with a time format
    // its line chart runs on a time axis (positions in ms since the epoch).
    static void XianShiShuJuKeShiHua(const TDengLuHuiHua* login, const QString& leiXing, const QString& biaoTi,
                                     const TKeShiHuaShuJuLieBiao& xuLie1, const TKeShiHuaShuJuLieBiao* xuLie2,
                                     QWidget* parent, const QString& shiJianGeShi = QString());

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_checkBox_Legend_stateChanged(int);
    void on_comboBox_LeiXing_currentIndexChanged(int);

private:
    Ui::TShuJuKeShiHua* ui;
    const TDengLuHuiHua* m_DengLuHuiHua;
    QString m_LeiXing;
    QString m_BiaoTi;
    QString m_ShiJianGeShi;
    TKeShiHuaShuJuLieBiao m_XuLie1;
    std::unique_ptr<TKeShiHuaShuJuLieBiao> m_XuLie2;
    QChart* m_TuBiao = nullptr;
};
