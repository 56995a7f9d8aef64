#pragma once

#include "GLO_ChuangKou.h"
#include "TJiLu8Lie.h"

#include <QModelIndex>
#include <QString>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TICDBianMaXuanZe;
}

// Picks one ICD-10 disease code by part of its code, name or pinyin; run
// through XuanZeICDBianMa. On OK the holder's value 0
// takes ICD10BIANMA and value 1 MINGCHENG.
class TICDBianMaXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TICDBianMaXuanZe(TDengLuHuiHua* dengLuHuiHua, TJiLu8Lie* jieGuo, QWidget* parent = nullptr);
    ~TICDBianMaXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when a code was confirmed, 0 otherwise.
    using T8LieXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, TJiLu8Lie*)>;
    static void SheZhiICDBianMaXuanZeQi(const T8LieXuanZeQi& picker);
    static int XuanZeICDBianMa(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_ICDLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TICDBianMaXuanZe* ui;
    TJiLu8Lie* m_JieGuo;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuChaXun;
};
