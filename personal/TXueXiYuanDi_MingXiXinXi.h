#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

namespace Ui {
class TXueXiYuanDi_MingXiXinXi;
}

// One learning-corner entry in full, a page per kind; shown by its fill
// operation, deleted when closed.
class TXueXiYuanDi_MingXiXinXi : public GLO_ChuangKou_TanChuang
{
    Q_OBJECT

public:
    explicit TXueXiYuanDi_MingXiXinXi(QWidget* parent = nullptr);
    ~TXueXiYuanDi_MingXiXinXi() override;

    void XianShiYaoPin(const QString& mingCheng, const QString& yongYaoBuWei, const QString& paoZhi,
                       const QString& gongXiaoFenLei, const QString& xingWeiGuiJing, const QString& gongNengZhuZhi,
                       const QString& yongFaYongLiang);
    void XianShiZhongYaoFangJi(const QString& fangJiMingCheng, const QString& jiBingMingCheng,
                               const QString& bianZheng, const QString& zhengZhuang, const QString& zhiFa,
                               const QString& zuCheng, const QString& jiaJian, const QString& yongFa,
                               const QString& beiZhu);
    void XianShiZhongChengZhiJi(const QString& zhiJiMingCheng, const QString& jiBingMingCheng,
                                const QString& yinYongLaiYuan, const QString& zhiJiNeiRong, const QString& gongXiao,
                                const QString& yongFaYongLiang, const QString& linChuangYunYong);
    void XianShiZhongYiShuYu(const QString& ciHui, const QString& jieShi);

private slots:
    void on_pushButton_Close_clicked();

private:
    Ui::TXueXiYuanDi_MingXiXinXi* ui;
};
