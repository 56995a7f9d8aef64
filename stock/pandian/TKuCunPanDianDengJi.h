#pragma once

#include "GLO_ChuangKou.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class TDanJuBuMing;
class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;
struct TPanDianMingXi;

namespace Ui {
class TKuCunPanDianDengJi;
}

// Stock-taking: "批量生成" lists every batch in stock as counted equal to the
// book; single batches are chosen and taken in with what was counted; the
// sheet is saved once, posting each gain as a new batch and each loss from
// the counted batch, in one transaction with the document. A save whose
// outcome the lost connection left unknown is held, the sheet unchanged,
// until it is found out: then the sheet shows as saved with the books it was
// posted against, or may be saved again.
class TKuCunPanDianDengJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TKuCunPanDianDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TKuCunPanDianDengJi() override;

    // The saved document's number; -1 while the sheet is not saved.
    int DangQianDanJuHao() const { return m_DangQianDanJuHao; }
    // The sheet's lines as the save reads them; false when the in-memory
    // table could not be read whole.
    bool PanDianHang(QList<TPanDianMingXi>& lines) const;
    // The CREATE TABLE text of the sheet's in-memory table.
    static QString HangBiaoJianBiao();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_XuanZeKuCunPiCi_clicked();
    void on_pushButton_CaiJiZhuiSuMa_clicked();
    void on_pushButton_NaRuDengJi_clicked();
    void on_pushButton_TiChuPinMu_clicked();
    void on_pushButton_PiLiangShengCheng_clicked();
    void on_tableView_PanDianLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_DaYin_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_TuiChu_clicked();
    // The held save was found stored: the sheet shows as saved.
    void XianShiBuMingPanDianDan(int document);

private:
    bool yiCunPan() const { return m_DangQianDanJuHao > 0; }
    // Shows the saved message under the widget when saved, or why a held
    // save of unknown outcome takes no change; true then.
    bool juJueYiCunPan(QWidget* below);
    // The sheet shows the books each line was posted against (`books`, by
    // line) with the gain or loss that made.
    void xianShiZhangMian(const QMap<int, int>& books);
    void shuaXinLieBiao();
    // One line into MEM_TB; false when refused. yiYuBei: the table's query
    // holds the insert prepared already (a run of lines).
    bool chaRuHang(const TPanDianMingXi& line, bool yiYuBei = false);

    Ui::TKuCunPanDianDengJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_DangQianDanJuHao = -1;
    TMemTable* m_HangBiao = nullptr;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    QString m_LieBiaoChaXun;
    TDanJuBuMing* m_BuMing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TKuCunPanDianDengJi* Glo_KuCunPanDianDengJi_ShiLi;
