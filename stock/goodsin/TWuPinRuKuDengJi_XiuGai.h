#pragma once

#include "GLO_ChuangKou.h"

#include <QDate>
#include <QString>

class TDengLuHuiHua;

namespace Ui {
class TWuPinRuKuDengJi_XiuGai;
}

// One pending goods-in line as the line edit dialog shows and changes it.
struct TWuPinRuKuDengJi_XiuGaiShuJu
{
    QString MC;
    QString GG;
    QString DW;
    double DJ_JJ = 0.0;
    double DJ_SJ = 0.0;
    int SL = 1;
    QDate SHENGCHANRIQI;
    QDate YOUXIAORIQI;
    QString CHANPINPIHAO;
    QString ZHUISUMA_BASE64;
    int ZHUISUMA_SL = 0;
};

// Changes one line of the goods-in document being entered: prices,
// quantity, dates, batch number and trace codes. Writes into the caller's
// record only when confirmed.
class TWuPinRuKuDengJi_XiuGai : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TWuPinRuKuDengJi_XiuGai(TDengLuHuiHua* dengLuHuiHua, TWuPinRuKuDengJi_XiuGaiShuJu* shuJu,
                            QWidget* parent = nullptr);
    ~TWuPinRuKuDengJi_XiuGai() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();
    void on_pushButton_CaiJiZhuiSuMa_clicked();

private:
    Ui::TWuPinRuKuDengJi_XiuGai* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TWuPinRuKuDengJi_XiuGaiShuJu* m_ShuJu;
};
