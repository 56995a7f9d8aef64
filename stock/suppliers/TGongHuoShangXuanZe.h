#pragma once

#include "GLO_ChuangKou.h"
#include "TJiLu8Lie.h"

#include <QModelIndex>

#include <functional>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TGongHuoShangXuanZe;
}

// Picks one supplier that is not locked. On confirmation value 0 of the
// caller's record gets the supplier's id and value 1 its name; the other
// values stay as they were.
class TGongHuoShangXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TGongHuoShangXuanZe(TDengLuHuiHua* dengLuHuiHua, TJiLu8Lie* jieGuo, QWidget* parent = nullptr);
    ~TGongHuoShangXuanZe() override;

    // The launcher the goods-in windows run: 1 when a supplier was confirmed
    // (the holder filled), 0 otherwise. AnZhuangXuanZeQi installs this dialog.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, TJiLu8Lie*)>;
    static void SheZhiGongHuoShangXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeGongHuoShang(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder);
    static void AnZhuangXuanZeQi();

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_GongHuoShangLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TGongHuoShangXuanZe* ui;
    TJiLu8Lie* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuChaXun;
};
