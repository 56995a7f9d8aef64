#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenRiZhiMuBanXuanZe;
}

// Picks a visit-log template of one kind (Chinese medicine or Western) among
// the operator's own and everybody's shared ones, with a preview of its
// sections. Run through XuanZeMenZhenRiZhiMuBan: on
// confirmation LIUSHUISN, USERSN and MINGCHENG go to values 0 to 2 of the
// holder; values 3 to 7 are left alone.
class TMenZhenRiZhiMuBanXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TMenZhenRiZhiMuBanXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, const bool& zhongYi,
                             QWidget* parent = nullptr);
    ~TMenZhenRiZhiMuBanXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when a template was confirmed, 0 otherwise.
    using TMenZhenRiZhiMuBanXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, const bool&, QVariant*)>;
    static void SheZhiMenZhenRiZhiMuBanXuanZeQi(const TMenZhenRiZhiMuBanXuanZeQi& picker);
    static int XuanZeMenZhenRiZhiMuBan(QWidget* parent, TDengLuHuiHua* login, const bool& zhongYi, QVariant* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_MuBanLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();
    void XianShiMuBanNeiRong(const QModelIndex& current, const QModelIndex& previous);

private:
    // The own-or-shared and kind conditions after the base statement.
    QString jiChuTiaoJian() const;

    Ui::TMenZhenRiZhiMuBanXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    bool m_ZhongYi;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuSQL;
};
