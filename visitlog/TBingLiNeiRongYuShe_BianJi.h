#pragma once

#include "GLO_ChuangKou.h"
#include "TJiLu8Lie.h"

#include <QList>
#include <QString>

namespace Ui {
class TBingLiNeiRongYuShe_BianJi;
}

// Edits one phrase preset: three categories, the content and the shared
// flag, written back into the caller's variables on OK.
class TBingLiNeiRongYuShe_BianJi : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TBingLiNeiRongYuShe_BianJi(QString& daLei, const QList<TJiLu8Lie>& daLeiItems, QString& zhongLei,
                               const QList<TJiLu8Lie>& zhongLeiItems, QString& xiaoLei,
                               const QList<TJiLu8Lie>& xiaoLeiItems, QString& neiRong, bool& gongXiang,
                               QWidget* parent = nullptr);
    ~TBingLiNeiRongYuShe_BianJi() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_QuXiao_clicked();
    void on_pushButton_QueDing_clicked();

protected:
    // Typing not taken yet: Esc, the title bar and "取消" ask first.
    bool YouWeiBaoCunXiuGai() const override;

private:

    Ui::TBingLiNeiRongYuShe_BianJi* ui;
    QString& m_DaLei;
    QString& m_ZhongLei;
    QString& m_XiaoLei;
    QString& m_NeiRong;
    bool& m_GongXiang;
};
