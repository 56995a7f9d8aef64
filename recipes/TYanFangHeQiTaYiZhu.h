#pragma once

#include "GLO_ChuangKou.h"

#include <QHash>
#include <QModelIndex>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

class QMenu;
class QPoint;
class TJinCouMoXing;
class QTableView;
class TDengLuHuiHua;

namespace Ui {
class TYanFangHeQiTaYiZhu;
}

// The operator's own presets for order writing, one tab each: herbal recipes
// with their herbs, common order items (one catalogue item with dose and
// usage) and favourite whole orders (named copies of a saved order's lines).
// Every list shows the operator's own rows only and is read again after each
// change; the data module changes and deletes a row for its owner only.
class TYanFangHeQiTaYiZhu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYanFangHeQiTaYiZhu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYanFangHeQiTaYiZhu() override;

    void SheZhiYanFangLieBiao();
    void SheZhiYanFangMingXi();
    void TianChongYanFangGuanHuCaiDan(QMenu* menu);
    void SheZhiChangYongYaoLieBiao();
    void SheZhiZhengDanYiZhuLieBiao();
    void SheZhiZhengDanYiZhuMingXi();
    void TianChongZhengDanYiZhuGuanHuCaiDan(QMenu* menu);

protected:
    // Saves each part that holds typing; true once all are stored.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();

    // Recipes.
    void on_lineEdit_YanFang_JianSuo_textEdited(const QString& text);
    void YanFangLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_pushButton__YanFang_ChuangJianYanFang_clicked();
    void on_pushButton_CunPan_YanFang_clicked();
    void on_pushButton_YanFang_JiaYaoPin_clicked();
    void on_pushButton_YanFang_ShanYaoPin_clicked();
    void on_pushButton_YanFang_FuZhiChuFang_clicked();
    void on_action_YanFang_ShanChu_triggered();
    void on_pushButton__YanFang_YanFangGuanHu_clicked();
    void on_tableView_YanFangLieBiao_customContextMenuRequested(const QPoint& pos);
    void on_pushButton_YanFang_JianShiXiaoGuo_clicked();

    // Common order items.
    void on_lineEdit_ChangYongYao_JianSuo_textEdited(const QString& text);
    void on_pushButton_ChangYongYao_XuanXiangMu_clicked();
    void on_pushButton_ChangYongYao_ZengJia_clicked();
    void on_pushButton_ChangYongYao_ShanChu_clicked();

    // Favourite whole orders.
    void ZhengDanYiZhu_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_lineEdit_ZhengDanYiZhu_JianSuo_textEdited(const QString& text);
    void on_pushButton_ZhengDanYiZhu_ShouCang_clicked();
    void on_pushButton_ZhengDanYiZhu_CunPan_clicked();
    void on_action_ZhengDanYiZhu_ShanChu_triggered();
    void on_pushButton_ZhengDanYiZhu_GuanHu_clicked();
    void on_tableView_ZhengDanYiZhu_customContextMenuRequested(const QPoint& pos);

private:
    int CaoZuoYuan() const;
    // Runs a list statement with the operator number (and further values)
    // bound into the model.
    void ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantList& values = {});
    // Reloads the list unsorted and unsearched and selects the row whose key
    // column holds the key, focusing the list when it is found.
    void ChongXinDingWei(QTableView* view, TJinCouMoXing* model, const QString& sql, const QString& keyColumn,
                         const int& key);
    // A failed write: the reason when the data module gives one.
    void XieRuShiBai();
    // The saves behind the buttons; true once stored.
    bool cunPanYanFang();
    bool zengJiaChangYongYao();
    bool cunPanZhengDanYiZhu();
    // The window's flag from its three parts.
    void tongBuXiuGai();

    Ui::TYanFangHeQiTaYiZhu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;

    QString YanFangSQL;
    // A recipe's stamp as its head is written back: as listed, or as this
    // window's own change of its lines left it (a line added or removed
    // stamps the head; the list is not read again then).
    QVariant yanFangShiJian(const QSqlRecord& row) const;
    QHash<int, QVariant> m_YanFangShiJian;
    TJinCouMoXing* YanFangMoXing = nullptr;
    QString MingXiSQL;
    TJinCouMoXing* MingXiMoXing = nullptr;
    QString ChangYongYaoSQL;
    TJinCouMoXing* ChangYongYaoMoXing = nullptr;
    QString ZhengDanYiZhuSQL;
    TJinCouMoXing* ZhengDanYiZhuMoXing = nullptr;
    QString ZhengDanMingXiSQL;
    TJinCouMoXing* ZhengDanMingXiMoXing = nullptr;

    // Typing not saved yet in the recipe form, the common item entry and the
    // favourite order form.
    bool m_YanFangXiuGai = false;
    bool m_ChangYongYaoXiuGai = false;
    bool m_ZhengDanXiuGai = false;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TYanFangHeQiTaYiZhu* Glo_YanFangHeQiTaYiZhu_ShiLi;
