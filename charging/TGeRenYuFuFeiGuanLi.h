#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>

class TBuMingBaoCun;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TGeRenYuFuFeiGuanLi;
}

// Patients' prepaid accounts: opening, locking and unlocking an account,
// deposits (a negative one is a refund), manual deductions, and voiding a
// deposit or a manual deduction by the operator who entered it.
class TGeRenYuFuFeiGuanLi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TGeRenYuFuFeiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TGeRenYuFuFeiGuanLi() override;

    // The right that opens the window, and those of a refund and of a
    // deduction that takes the balance below zero.
    static constexpr int QuanXian = 10640;
    static constexpr int QuanXian_TuiFei = 10641;
    static constexpr int QuanXian_TouZhi = 10642;

signals:
    void XinHao_ShuaXinKaiHuLieBiao();

protected:
    // Pays in or deducts what was typed; true once every typed entry is stored.
    bool BaoCunXiuGai() override;

private slots:
    void RenYuanLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_pushButton_TuiChu_3_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_GeRenKaiHu_clicked();
    void on_pushButton_GeRenKaiHu_SuoDingJieSuo_clicked();
    void on_pushButton_JiaoNa_QueRen_clicked();
    void on_pushButton_KouKuan_QueRen_clicked();
    void on_pushButton_KouKuan_ZuoFei_clicked();
    void on_pushButton_JiaoNa_ZuoFei_clicked();

private:
    void Cao_ShuaXinKaiHuLieBiao();
    void SheZhiKouKuanMingXiLie();
    void SheZhiJiaoNaMingXiLie();
    void SheZhiKaiHuLie();
    // Reads the account list into its model with its columns as on first
    // show; false (the list empty and marked unread) when the read failed.
    bool ZhuangZaiZhangHu(const QString& sql, const QVariantMap& values = {});
    // Lists every account by name and makes the patient's row current.
    void ChongXinZhuangZai(int bingRenSN);
    // Before an action on the account list: a list that could not be read is
    // read again (connecting again first once the server is back, as a save
    // does); still unread, says why and gives false.
    bool LieBiaoKeYong();
    // The current account's row; empty without one.
    bool DangQianZhangHu(int* bingRenSN, QString* name, bool* locked);
    // The current account when it is not locked; says why when it is.
    bool KeYongZhangHu(int* bingRenSN, QString* name);
    // A refused deposit, deduction or void: the account read again, so that
    // the balance beside the refusal is the one now (another desk's write
    // since the list was read), then the headline with the reason.
    void JuJueHouChongDu(int bingRenSN, const QString& biaoTi);
    // The account's balance as it stands, in cents; false when it cannot be read.
    bool DuQuYuE(int bingRenSN, qint64* fen);
    // A deposit or deduction whose outcome is not known is held (hold): the
    // entry is not stored again until it is found out. True when the action
    // may go on; false when it was refused (words shown) or found stored.
    bool KeYiZaiBaoCun(TBuMingBaoCun* hold, const QString& shenMe);
    // The held save was found stored: its entry is done, and the account is
    // read again with what was stored.
    void YiBaoCun(bool jiaoNa);

    Ui::TGeRenYuFuFeiGuanLi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_ZhangHuSQL;
    QString m_JiaoNaSQL;
    QString m_KouKuanSQL;
    TJinCouMoXing* m_ZhangHuMoXing;
    TJinCouMoXing* m_JiaoNaMoXing;
    TJinCouMoXing* m_KouKuanMoXing;
    // A typed payment and a typed deduction not stored yet.
    bool m_JiaoNaXiuGai = false;
    bool m_KouKuanXiuGai = false;
    // The account list's last read failed: nothing of it is offered.
    bool m_ZhangHuWeiDuQu = false;
    // The account last made current, made current again by a later read.
    int m_DangQianBingRen = -1;
    // A deposit and a deduction of unknown outcome, with their accounts.
    TBuMingBaoCun* m_JiaoNaBuMing;
    TBuMingBaoCun* m_KouKuanBuMing;
    int m_JiaoNaBuMingBingRen = -1;
    int m_KouKuanBuMingBingRen = -1;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TGeRenYuFuFeiGuanLi* Glo_GeRenYuFuFeiGuanLi_ShiLi;
