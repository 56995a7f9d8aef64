#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenRiZhiXuanZeDlg;
}

// Picks one visit log, newest visit first: not parked, of a patient whose
// archive is not sealed. Run through XuanZeMenZhenRiZhi.
// The holder's values 0 (patient) and 1 (writer), when above 0, limit the
// list; on confirmation MENZHENJILUSN, AAC001, SHUXIEZHESN, MENZHENSHIJIAN,
// ZHUSHU, MENZHENZHENDUAN, SHIFOUZHONGYI and BINGSHI go to values 0 to 7.
class TMenZhenRiZhiXuanZeDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TMenZhenRiZhiXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TMenZhenRiZhiXuanZeDlg() override;

    // The launcher (TXuanZeQiChaKou): 1 when a visit log was confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiMenZhenRiZhiXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeMenZhenRiZhi(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_LieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void zhuangZai(const QString& tiaoJian, QVariantList values, int maxRows);

    Ui::TMenZhenRiZhiXuanZeDlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuSQL;       // with the filters
    QVariantList m_GuoLvZhi;  // the filters' bound values
};
