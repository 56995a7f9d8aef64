#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QModelIndex>
#include <QSqlRecord>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TDengLuHuiHua;
class TJinCouMoXing;
struct _TTreeItemNodeData_TMP1;

// The common part of the three clinical slip windows (infusion, treatment,
// examination request): the patient's header, the order, the tree of the
// order's groups of one line kind, which the operator ticks and reorders,
// and printing the ticked groups through the kind's print frame.
class TLinChuangDanDaYin : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    enum ZhongLei { ShuYe, ZhiLiao, JianChaJianYan };

    // The print category of a kind.
    static QString DaYinFenLei(ZhongLei zhongLei);
    // A line's text in the tree of a kind.
    static QString MingXiWenBen(ZhongLei zhongLei, const QSqlRecord& line, const TDengLuHuiHua* login);
    // The title of a group node of a kind.
    static QString ZuBiaoTi(ZhongLei zhongLei, const _TTreeItemNodeData_TMP1& group);
    // The extra value of a print: the ticked groups of the tree, in tree order.
    static QVariant ZuHeFuJia(ZhongLei zhongLei, QTreeWidget* tree);

protected:
    // The widgets of a window's form that the common part drives, found by
    // their names; the ones a kind does not have stay null.
    struct TKongJian
    {
        QLabel* ZhuBiaoTi = nullptr;
        QLabel* XingMing = nullptr;
        QLabel* XingBie = nullptr;
        QLabel* NianLing = nullptr;
        QLabel* DiZhi = nullptr;
        QLabel* JiWangBingShi = nullptr;
        QLabel* GuoMinShi = nullptr;
        QTableView* YiZhuLieBiao = nullptr;
        QLineEdit* LinChuangZhenDuan = nullptr;
        QLineEdit* YiZhuShiJian = nullptr;
        QLineEdit* YiZhuYiShi = nullptr;
        QTextEdit* BingShiZhaiYao = nullptr;
        QTreeWidget* FenZu = nullptr;
        QAction* Up = nullptr;
        QAction* Down = nullptr;
        QPushButton* DaYin = nullptr;
    };

    TLinChuangDanDaYin(ZhongLei zhongLei, TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen,
                       QWidget* parent);
    // Called by each window once its form is set up: fills the patient's
    // header and the order list, and loads the first order.
    void ChuShiHua(const int& yiZhuJiLuSN, const bool& xianShiLieBiao);

    // The request's history summary, stored on the order; false (the reason
    // shown) when it could not be stored.
    bool BaoCunBingShiZhaiYao();
    bool BaoCunXiuGai() override;

    TDengLuHuiHua* m_DengLuHuiHua;
    TBingRenDangAn m_BingRen;

protected slots:
    void YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_treeWidget_FenZu_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_action_Group_Up_triggered();
    void on_action_Group_Down_triggered();
    void on_pushButton_DaYin_clicked();
    void on_pushButton_SheJiDaYinMuBan_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void YiDongFenZu(const bool& up);
    // The line nodes of one group: every line of its group number.
    void TianJiaFenZuMingXi(const QList<QSqlRecord>& lines, const int& fenZuDaDanHao, QTreeWidgetItem* group);
    void SheZhiLieBiaoLie();

    ZhongLei m_ZhongLei;
    TKongJian m_KongJian;
    bool m_XianShiLieBiao = false;
    QString m_SQL_LieBiao;
    QVariantMap m_SQL_LieBiaoCanShu;
    TJinCouMoXing* m_MoXing = nullptr;
};
