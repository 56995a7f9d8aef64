#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariantMap>

class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TJinCouMoXing;
class QTableView;
class TDengLuHuiHua;
struct TMenZhenRiZhiMuBan;

namespace Ui {
class TMenZhenRiZhiMuBanGuanHu;
}

// The operator's own visit-log templates, Western on tab 0 and Chinese
// medicine on tab 1: list and search, edit, create, delete, collect an
// existing visit log, preview as the writer's nested menu. One at most.
class TMenZhenRiZhiMuBanGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TMenZhenRiZhiMuBanGuanHu(TDengLuHuiHua* dengLuHuiHua, const bool& zhongYi, QWidget* parent = nullptr);
    ~TMenZhenRiZhiMuBanGuanHu() override;

    // Creates the single window on the given kind's tab, or only raises the
    // open one (which keeps its tab).
    static TMenZhenRiZhiMuBanGuanHu* XianShi(TDengLuHuiHua* dengLuHuiHua, const bool& zhongYi, QWidget* parent);

protected:
    // Saves the form of each tab that holds typing; true once all are stored.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_XiaoGuoCeShi_XY_clicked();
    void on_lineEdit_Query_XY_textEdited(const QString& text);
    void on_pushButton_ChuangJianMuBan_XY_clicked();
    void on_pushButton_MuBanGuanHu_XY_clicked();
    void on_tableView_XY_customContextMenuRequested(const QPoint& pos);
    void on_action_XY_ShanChuMuBan_triggered();
    void on_action_XY_SouCangBingRenMenZhenRiZhi_triggered();
    void on_pushButton_CunPan_XY_clicked();
    void on_pushButton_XiaoGuoCeShi_ZY_clicked();
    void on_pushButton_ChuangJianMuBan_ZY_clicked();
    void on_action_ZY_SouCangBingRenMenZhenRiZhi_triggered();
    void on_action_ZY_ShanChuMuBan_triggered();
    void on_pushButton_MuBanGuanHu_ZY_clicked();
    void on_tableView_ZY_customContextMenuRequested(const QPoint& pos);
    void on_pushButton_CunPan_ZY_clicked();
    void on_lineEdit_Query_ZY_textEdited(const QString& text);

private:
    // One tab's widgets and list state; index 0 Western, 1 Chinese medicine.
    struct YeMian
    {
        bool ZhongYi = false;
        QTableView* LieBiao = nullptr;
        TJinCouMoXing* MoXing = nullptr;
        QLineEdit* MingCheng = nullptr;
        QCheckBox* GongXiang = nullptr;
        QLineEdit* DaLei = nullptr;
        QLineEdit* ZhongLei = nullptr;
        QLineEdit* XiaoLei = nullptr;
        QLineEdit* ZhuShu = nullptr;
        QPlainTextEdit* BingShi = nullptr;
        QPlainTextEdit* TiGeJianCha = nullptr;
        QPlainTextEdit* FuZhuJianCha = nullptr;
        QPlainTextEdit* BianZhengFenXi = nullptr; // none on the Western tab
        QLineEdit* MenZhenZhenDuan = nullptr;
        QPlainTextEdit* MenZhenChuLi = nullptr;
        QPlainTextEdit* MenZhenYiZhu = nullptr;
        QPushButton* MuBanGuanHu = nullptr;
        QPushButton* XiaoGuoCeShi = nullptr;
        QAction* SouCang = nullptr;
        QAction* ShanChu = nullptr;
        QString JiChuSQL;
        // The list's statement as last run; a save runs it again.
        QString ZuiHouSQL;
        QVariantMap ZuiHouBangDing;
        // The form holds typing not saved yet.
        bool YouXiuGai = false;
    };

    // Runs the tab's base statement with an extra condition (and the list
    // order when asked) into its model; selects row 0 when there are rows.
    void zhiXing(YeMian& ye, const QString& tiaoJian, const QVariantMap& bangDing, const bool& paiXu);
    void zaiZhiXing(YeMian& ye);
    void tianChongBiaoDan(YeMian& ye, const QModelIndex& current);
    void jianSuo(YeMian& ye, const QString& text);
    void chuangJian(YeMian& ye);
    // True once the form is stored.
    bool cunPan(YeMian& ye);
    // The window's flag from both tabs' forms.
    void tongBuXiuGai();
    void shanChu(YeMian& ye);
    void souCang(YeMian& ye);
    void xiaoGuoCeShi(YeMian& ye);
    void guanHuCaiDan(YeMian& ye, const QPoint& globalPos);
    // Stores a new template and shows it alone in the list.
    void xinMuBan(YeMian& ye, TMenZhenRiZhiMuBan& muBan);

    Ui::TMenZhenRiZhiMuBanGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    YeMian m_Ye[2];
};

// The open template maintenance window, or null.
extern TMenZhenRiZhiMuBanGuanHu* Glo_MenZhenRiZhiMuBanGuanHu_ShiLi;
