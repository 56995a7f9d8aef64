#pragma once

#include "GLO_ChuangKou.h"

#include <QByteArray>
#include <QModelIndex>
#include <QVariant>

class QStandardItemModel;
class TDengLuHuiHua;

namespace Ui {
class TDaYinMuBanXuanZe;
}

// Picks one enabled template of a print category; on confirmation hands the
// template's bytes, its printer text and (when asked) its number back to the
// caller.
class TDaYinMuBanXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TDaYinMuBanXuanZe(TDengLuHuiHua* dengLuHuiHua, const QString& fenLei, QByteArray* muBan, QVariant* daYinJi,
                      QWidget* parent = nullptr, int* liuShuiSN = nullptr);
    ~TDaYinMuBanXuanZe() override;

    // Makes this dialog the data module's template picker.
    static void AnZhuangXuanZeQi();

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_tableView_DaYinMuBanLieBiao_doubleClicked(const QModelIndex& index);

private:
    Ui::TDaYinMuBanXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_FenLei;
    QByteArray* m_MuBan;
    QVariant* m_DaYinJi;
    int* m_LiuShuiSN;
    QStandardItemModel* m_MoXing;
};
