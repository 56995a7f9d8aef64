#pragma once

#include "GLO_ChuangKou.h"

#include <QDate>
#include <QString>

namespace Ui {
class TMenZhenSuiFangZhiXing_DengJi;
}

// Collects a carried-out follow-up: date, doctor, actual way and result.
// Writes nothing; hands the four values back only when confirmed.
class TMenZhenSuiFangZhiXing_DengJi : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TMenZhenSuiFangZhiXing_DengJi(const QString& xingMing, const QString& xingBie, const QString& yuanYin,
                                  int* yiShengSN, QDate* suiFangRiQi, QString* jieGuo, QString* fangShi,
                                  QWidget* parent = nullptr);
    ~TMenZhenSuiFangZhiXing_DengJi() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_QuXiao_clicked();
    void on_pushButton_QueDing_clicked();

private:
    Ui::TMenZhenSuiFangZhiXing_DengJi* ui;
    int* m_YiShengSN;
    QDate* m_SuiFangRiQi;
    QString* m_JieGuo;
    QString* m_FangShi;
};
