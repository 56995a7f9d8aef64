#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QVariantList>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenShouFeiDanXuanZeDlg;
}

// Picks one outpatient charge slip, highest slip number first, only those of
// the given stock-handling mark (YAOPINCAILIAOCHUKU) unless the mark is empty;
// searched by the payer's name. The caller runs it modally. A text in value 0
// of the holder becomes the title; on confirmation SHOUFEIDANJUHAO,
// BINGRENSN, YISHENGSN and SHOUFEIYUANSN go to values 0 to 3.
class TMenZhenShouFeiDanXuanZeDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TMenZhenShouFeiDanXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, const QString& chuKuBiaoZhi, QVariant* jieGuo,
                                QWidget* parent = nullptr);
    ~TMenZhenShouFeiDanXuanZeDlg() override;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_ShouFeiDan_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    void zhuangZai(const QString& tiaoJian, QVariantList values, int maxRows);

    Ui::TMenZhenShouFeiDanXuanZeDlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ChuKuBiaoZhi;
    QVariant* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuSQL;
};
