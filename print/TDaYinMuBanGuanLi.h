#pragma once

#include "GLO_ChuangKou.h"

#include <QPoint>
#include <QStringList>

class QMenu;
class TJinCouMoXing;
class QSqlRecord;
class TDengLuHuiHua;

namespace Ui {
class TDaYinMuBanGuanLi;
}

// Print templates of G_AC02 by category: import, export, preferred, enabled,
// designated printer and delete; stock documents print by their number.
class TDaYinMuBanGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TDaYinMuBanGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TDaYinMuBanGuanLi() override;

    // The sixteen categories in the combo's order.
    static QStringList MuBanFenLei();
    // The categories whose documents this window prints by their number
    // (their own windows come later).
    static QStringList DanJuHaoFenLei();

signals:
    void XinHao_ShuaXinLieBiao();

public slots:
    void ShuaXinLieBiao();

private slots:
    void on_comboBox_FenLei_currentIndexChanged(int index);
    void on_tableView_DaYinMuBanLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_action_DaoChuDaoWenJian_triggered();
    void on_action_ShiFouShouXuanShiYong_triggered();
    void on_action_SheZhiKeYong_triggered();
    void on_action_ShanChuMuBan_triggered();
    void on_pushButton_DaoRuMuBan_clicked();
    void on_pushButton_DaYinDanJu_clicked();
    void on_pushButton_TuiChu_clicked();
    void Cao_ShiYongZhiDingDaYinJi();

private:
    // Writes the current template back with one setting changed, then
    // reloads and selects it again.
    void XiuGai(const QSqlRecord& r, const QString& daYinJi, bool shouXuan, bool jinYong);
    void XuanZhong(int liuShuiSN);
    // Asks the question with the template's category and name filled in.
    bool WenDa(const QString& question, const QSqlRecord& r);

    Ui::TDaYinMuBanGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QStringList m_DaYinJi;
    QString m_ChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
    QMenu* m_CaiDan = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TDaYinMuBanGuanLi* Glo_DaYinMuBanGuanLi_ShiLi;
