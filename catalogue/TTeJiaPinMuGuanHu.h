#pragma once

#include "GLO_ChuangKou.h"

#include <QPointer>
#include <QString>
#include <QVariantMap>

class TJinCouMoXing;
class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;

namespace Ui {
class TTeJiaPinMuGuanHu;
}

// Special prices: a fixed price that replaces an item's sale price for whole
// days. The first page registers one (replacing the item's earlier one),
// stops one and lists those held now; the second lists the ones that have
// left (replaced, stopped or swept). Opening the window ends the special
// prices whose period is over.
class TTeJiaPinMuGuanHu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TTeJiaPinMuGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TTeJiaPinMuGuanHu() override;

    // The search panel under the search box; null before the first edit.
    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const;
    // Limits the history query to one item (mlsn above 0) or to all (-1,
    // shown as "(全部)"): what the item picker hands back.
    void SheZhiChaXunPinMu(const int& mlsn, const QString& mc);

signals:
    void XinHao_ShuaXinTeJiaLieBiao();

public slots:
    void Cao_ShuaXinTeJiaLieBiao();
    void Cao_XianShiXuanZhongPinMu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Registers the typed special price; true once it is stored.
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textChanged(const QString& text);
    void on_pushButton_TeJiaDengJi_clicked();
    void on_pushButton_TingZhi_clicked();
    void on_pushButton_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();

private:
    void chuShiHuaLiShi();
    // Runs the history statement into its list. A failed one leaves the list
    // empty without a word, as the page has none, and goes to the log.
    void liShiChaXun(const QString& sql, const QVariantMap& values);
    // written: the data module stored the registration.
    bool dengJi(bool* written = nullptr);
    // Registers, then readies the page for the next item; true when stored.
    bool dengJiBingQingKong();
    // A write failed: the data module's reason, or the general failure text.
    void shiBai();

    Ui::TTeJiaPinMuGuanHu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QPointer<T3MLZhiNengJianSuoMianBan> m_MianBan;
    QString m_DangQianChaXun;
    TJinCouMoXing* m_DangQianMoXing = nullptr;
    QString m_LiShiChaXun;
    TJinCouMoXing* m_LiShiMoXing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TTeJiaPinMuGuanHu* Glo_TeJiaPinMuGuanHu_ShiLi;
