#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariantMap>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TBingLiNeiRongYuShe;
}

// The operator's own phrase presets of one subject at a time: list, search,
// add, edit, delete and preview as a quick-pick menu. One window at most,
// opened through TYuSheCaiDan::XianShiBingLiYuShe.
class TBingLiNeiRongYuShe : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TBingLiNeiRongYuShe(TDengLuHuiHua* dengLuHuiHua, const QString& keMu, QWidget* parent = nullptr);
    ~TBingLiNeiRongYuShe() override;

    // Makes the data module's launcher build this window.
    static void AnZhuang();

    void ShuaXinLieBiao();

signals:
    void XinHao_ShuaXinLieBiao();

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ShanChu_clicked();
    void on_pushButton_ShuaXin_clicked();
    void on_tableView_YuSheNeiRong_doubleClicked(const QModelIndex& index);
    void on_pushButton_ZengJia_clicked();
    void on_pushButton_JianShiXiaoGuo_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_comboBox_KeMu_currentIndexChanged(int index);

private:
    // Runs the base SELECT for the operator and subject, with an extra condition.
    void zhiXing(const QString& tiaoJian, const QVariantMap& bangDing);
    // The dialog on these values, then the save; reloads and selects the row.
    // duQuZhi: the row's values as listed; the change is written only while
    // the row still holds them.
    void bianJi(const bool& xinZeng, const int& liuShuiSN, QString daLei, QString zhongLei, QString xiaoLei,
                QString neiRong, bool gongXiang, const QVariantMap& duQuZhi = {});

    Ui::TBingLiNeiRongYuShe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_JiChuSQL;
    // The list's statement as last run: the preview shows exactly its rows.
    QString m_ZuiHouSQL;
    QVariantMap m_ZuiHouBangDing;
    TJinCouMoXing* m_MoXing = nullptr;
};
