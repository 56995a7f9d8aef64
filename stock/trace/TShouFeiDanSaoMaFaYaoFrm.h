#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class QTreeWidgetItem;
class TDanJuBuMing;
class TDengLuHuiHua;

namespace Ui {
class TShouFeiDanSaoMaFaYaoFrm;
}

// Dispenses a charge slip charged without stock-out: the slip's lines are
// listed, the packs' trace codes scanned line by line, and the dispense
// button issues the stock, records the codes and marks the slip, once. A
// dispense whose outcome the lost connection left unknown is held, the slip
// loaded, until it is found out: then the window shows it dispensed, or it
// may be dispensed again.
class TShouFeiDanSaoMaFaYaoFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TShouFeiDanSaoMaFaYaoFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TShouFeiDanSaoMaFaYaoFrm() override;

    // Columns of the item tree.
    enum Lie {
        Lie_ChaiLing = 0,
        Lie_MC = 1,
        Lie_GG = 2,
        Lie_YiSaoMa = 3,
        Lie_SL = 4,
        Lie_DW = 5,
        Lie_DJ = 6,
        Lie_XJ = 7,
        Lie_MLSN = 8,
        Lie_LB = 9,
        Lie_SCDWDZ = 10,
        Lie_FanKui = 11,
        Lie_ZhuiSuMa = 12,
        Lie_MINGXIJILUSN = 13,
    };

    // Loads a slip that still reads 仅收费不出库 into the header and the tree.
    void ZaiRuShouFeiDan(int shouFeiDanHao);
    // Takes one scanned code (trimmed) on its item's line or the current one.
    void ChuLiSaoMa(const QString& zhuiSuMa);
    int DangQianShouFeiDan() const { return m_ShouFeiDanHao; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_XuanShouFeiDan_clicked();
    void on_pushButton_FaYaoChuKu_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_treeWidget_XiangMuLieBiao_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidget_XiangMuLieBiao_itemChanged(QTreeWidgetItem* item, int column);
    void on_treeWidget_ZhuiSuMaLieBiao_itemDoubleClicked(QTreeWidgetItem* item, int column);

private:
    // The item a code was collected for at goods-in, when exactly one
    // goods-in row holds it; -1 otherwise.
    int maMuLu(const QString& zhuiSuMa);
    // Writes the line's codes and shows it as current afresh.
    void xieZhuiSuMa(QTreeWidgetItem* line, const QStringList& codes);
    // The current line's codes in the code list and their count.
    void xianShiMa(const QStringList& codes);
    bool faYao();
    // After the slip was dispensed: the window empties for the next one.
    void yiFaYao();
    bool youSaoMa() const;
    // No slip's lines: the tree, the scanning panel and its codes emptied.
    void qingKongHang();

    Ui::TShouFeiDanSaoMaFaYaoFrm* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_ShouFeiDanHao = -1;
    TDanJuBuMing* m_BuMing = nullptr;
};

extern TShouFeiDanSaoMaFaYaoFrm* Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi;
