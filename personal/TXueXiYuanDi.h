#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>

class QLineEdit;
class QTableView;
class TJinCouMoXing;

namespace Ui {
class TXueXiYuanDi;
}

// The read-only reference library: herbal slices, formulas, Chinese-medicine
// terms and patent preparations, each filtered as the user types; a
// double-click shows the entry in full.
class TXueXiYuanDi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    explicit TXueXiYuanDi(QWidget* parent = nullptr);
    ~TXueXiYuanDi() override;

    // Rows a list reads at once; the rest as it is scrolled.
    static constexpr int DiYiPiHangShu = 200;

private slots:
    void on_lineEdit_YaoPin_textChanged(const QString& text);
    void on_tableView_YaoPin_doubleClicked(const QModelIndex& index);
    void on_lineEdit_ZhongYaoFangJi_textChanged(const QString& text);
    void on_tableView_ZhongYaoFangJi_doubleClicked(const QModelIndex& index);
    void on_lineEdit_ZhongChengZhiJi_textChanged(const QString& text);
    void on_tableView_ZhongChengZhiJi_doubleClicked(const QModelIndex& index);
    void on_lineEdit_ZhongYiShuYu_textChanged(const QString& text);
    void on_tableView_ZhongYiShuYu_doubleClicked(const QModelIndex& index);
    void on_pushButton_Exit_clicked();

private:
    struct LieBiao
    {
        QString JiChuChaXun;
        QString Lie1;
        QString Lie2;
        QTableView* BiaoGe = nullptr;
        TJinCouMoXing* MoXing = nullptr;
    };
    enum { YaoPin, FangJi, ZhiJi, ShuYu };

    void jianSuo(LieBiao& lieBiao, const QString& text);
    // The row's columns as texts, NULL as empty.
    QStringList wenBen(const LieBiao& lieBiao, const QModelIndex& index, const QStringList& columns) const;

    Ui::TXueXiYuanDi* ui;
    LieBiao m_LieBiao[4];
};

// The open learning corner, null while none is.
extern TXueXiYuanDi* Glo_XueXiYuanDi_ShiLi;
