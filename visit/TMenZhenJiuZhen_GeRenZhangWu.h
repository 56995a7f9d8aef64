#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QString>

class QMenu;
class TJinCouMoXing;
class QSqlRecord;
class TBuMingBaoCun;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenJiuZhen_GeRenZhangWu;
}

// The personal-account panel: the patient's charge slips and arrears.
class TMenZhenJiuZhen_GeRenZhangWu : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_GeRenZhangWu(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_GeRenZhangWu() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

    // A money amount as the panel shows it: two decimals, no "-0.00".
    static QString JinEWenBen(const double& value);

private slots:
    void on_pushButton_ChaXun_clicked();
    void on_pushButton_DanJuGuanHu_clicked();
    void on_tableView_ShouFeiDanChaXun_customContextMenuRequested(const QPoint& pos);
    void on_action_GeRenZhangWu_DaoChuDianZiBiao_triggered();
    void on_action_GeRenZhangWu_CheXiaoShouFeiDan_triggered();
    void on_action_GeRenZhangWu_HeXiaoQianFei_triggered();
    void on_action_GeRenZhangWu_QianFeiHuiKuan_triggered();
    void on_action_GeRenZhangWu_ChongDaShouFeiDan_triggered();
    void on_action_GeRenZhangWu_ChongXinTaoDaFaPiao_triggered();

private:
    void SheZhiLieBiaoLie();
    bool youBingRen() const;
    void goZaoCaiDan(QMenu* menu);
    QSqlRecord dangQianDanJu() const;

    Ui::TMenZhenJiuZhen_GeRenZhangWu* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_SQL;
    TJinCouMoXing* m_MoXing;
    // A revocation whose commit lost its answer, until found out; its slip.
    TBuMingBaoCun* m_BuMing;
    int m_ChiYouDanHao = -1;
};
