#pragma once

#include "GLO_ChuangKou.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace Ui {
class TCaiWuShouZhiLiuShuiDengZhang_LuRu;
}

// One ledger entry typed: finance date, item name, amount and note, on the
// income or the expense page. The caller's values are written on OK only.
class TCaiWuShouZhiLiuShuiDengZhang_LuRu : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TCaiWuShouZhiLiuShuiDengZhang_LuRu(bool shouRu, QDateTime* caiWuShiJian, QString* mingCheng, double* jinE,
                                       QString* beiZhu, QWidget* parent = nullptr);
    ~TCaiWuShouZhiLiuShuiDengZhang_LuRu() override;

    // The item names offered, after one empty entry.
    static QStringList ShouRuKeMu();
    static QStringList ZhiChuKeMu();

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();

private:
    Ui::TCaiWuShouZhiLiuShuiDengZhang_LuRu* ui;
    bool m_ShouRu;
    QDateTime* m_CaiWuShiJian;
    QString* m_MingCheng;
    double* m_JinE;
    QString* m_BeiZhu;
};
