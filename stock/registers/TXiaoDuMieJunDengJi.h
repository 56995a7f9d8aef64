#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TXiaoDuMieJunDengJi;
}

// Sterilisation and disinfection register: records collected in a list and
// stored at once, found again by date, exported and revoked (deleted) one by
// one.
class TXiaoDuMieJunDengJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TXiaoDuMieJunDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TXiaoDuMieJunDengJi() override;

    static constexpr int QuanXian = 12020;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_ZhiXing_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_clicked();
    void on_pushButton_NaRuDengJi_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_TiChuXiangMu_clicked();
    void on_pushButton_DanGeCheXiao_clicked();

private:
    void ShuaXinLuRuLieBiao();
    void SheZhiChaXunJieGuoLie();
    bool cunPan();

    Ui::TXiaoDuMieJunDengJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TMemTable* m_MemTable = nullptr;
    QString m_LuRuSQL;
    TJinCouMoXing* m_LuRuMoXing = nullptr;
    QString m_ChaXunSQL;
    TJinCouMoXing* m_ChaXunMoXing = nullptr;
};

extern TXiaoDuMieJunDengJi* Glo_XiaoDuMieJunDengJi_ShiLi;
