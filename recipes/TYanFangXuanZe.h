#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TYanFangXuanZe;
}

// Picks one of the operator's own herbal recipes, showing its note, how many
// of its herbs are off the catalogue and the herbs. Run through
// XuanZeYanFang: on confirmation LIUSHUISN, MINGCHENG,
// YONGFA and USERSN go to values 0 to 3 of the holder.
class TYanFangXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TYanFangXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TYanFangXuanZe() override;

    // The launcher (TXuanZeQiChaKou): 1 when a recipe was confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiYanFangXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeYanFang(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();
    void on_tableView_YanFangLieBiao_doubleClicked(const QModelIndex& index);
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void YanFangLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    Ui::TYanFangXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    QString m_LieBiaoSQL;
    QString m_MingXiSQL;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    TJinCouMoXing* m_MingXiMoXing = nullptr;
};
