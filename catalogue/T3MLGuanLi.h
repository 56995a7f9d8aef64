#pragma once

#include "GLO_ChuangKou.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class TJinCouMoXing;
class TDengLuHuiHua;
struct T3MLPinMuXinXi;

namespace Ui {
class T3MLGuanLi;
}

// The maintenance of the clinic's one catalogue (G_3MMX): the item list with
// its search, and two side panels that slide open to edit an item, the
// treatment panel for the charge-only categories on the left and the drug and
// material panel for the four stock categories on the right. Sub-categories
// (G_3MLB) are added and renamed beside either panel; an item that nothing
// uses can be deleted, any other one is taken off the shelf instead.
class T3MLGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    T3MLGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~T3MLGuanLi() override;

    // Loads the list, the producers and the sub-categories; false while the
    // connection is closed.
    bool ShuaXinLieBiao();

    // The list statement for a search text, with its values bound by
    // position: the name or search code (any case) or the barcode (as typed,
    // upper-cased) contains the trimmed text; %, _ and \ match themselves.
    static QString JianSuoYuJu(const QString& text, QVariantList* values);

signals:
    // Rebuild the sub-category lists: range 1 the treatment panel's, 2 the
    // drug panel's, 3 both; then select the sub-category dingwei_lbsn (> 0).
    void XinHao_ShuaXinXlaiLeiBie_DingWei(int shuaxinfanwei, int dingwei_lbsn);

public slots:
    void Cao_ShuaXinXlaiLeiBie_DingWei(int shuaxinfanwei, int dingwei_lbsn);

protected:
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textChanged(const QString& text);
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_ZengJiaZhenLiao_clicked();
    void on_pushButton_YaoCai_clicked();
    void on_pushButton_XiuGai_clicked();
    void on_pushButton_ZL_BaoCun_clicked();
    void on_pushButton_YP_BaoCun_clicked();
    void on_pushButton_ZL_FangQiBianJi_clicked();
    void on_pushButton_YP_FangQiBianJi_clicked();
    void on_lineEdit_ZL_FeiYongMingCheng_textEdited(const QString& text);
    void on_lineEdit_YP_FeiYongMingCheng_textEdited(const QString& text);
    void on_pushButton_ZL_XiaoLeiBie_ZengJia_clicked();
    void on_pushButton_ZL_XiaoLeiBie_XiuGai_clicked();
    void on_pushButton_ShanChu_clicked();

private:
    void mianBan(QWidget* panel, bool open, bool hadEdits);
    void chongXinChaXun();
    void chongXinChaXunDingWei(int mlsn);
    // Saves the item as read with the stamp duQuShiJian (invalid: a new
    // item), which then becomes the stamp the save left.
    bool baoCunPinMu(T3MLPinMuXinXi& item, QLineEdit* nameField, QVariant& duQuShiJian);
    bool xuanZeLeiBie(QComboBox* box, const QVariant& data);
    // Runs a read with bound values; false (after telling the operator) when
    // the statement failed, so a failed check never lets a write through.
    bool duQu(const QString& sql, const QVariantList& values, QSqlRecord* first);
    QString changDuYuanYin(const QString& table, const QString& column, const QString& text) const;

    Ui::T3MLGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuSQL;
    QString m_DangQianSQL;
    QVariantList m_DangQianCanShu;
    // The row the treatment panel was filled from: its drug fields are
    // written back unchanged.
    QSqlRecord m_ZL_YuanJiLu;
    // The stamp of the row each panel was filled from (invalid: a new item).
    QVariant m_ZL_DuQuShiJian;
    QVariant m_YP_DuQuShiJian;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern T3MLGuanLi* Glo_3MLGuanLi_ShiLi;
