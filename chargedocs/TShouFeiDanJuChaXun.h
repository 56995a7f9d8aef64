#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QMenu;
class QPoint;
class QTableView;
class TBuMingBaoCun;
class TDengLuHuiHua;
class TFenTanMoXing;
class TJinCouMoXing;

namespace Ui {
class TShouFeiDanJuChaXun;
}

// Charge slips looked back at: slips of a period with their totals, their
// lines, totals per item and per category with charts; on the selected slip
// reprint, invoice re-overprint, revocation, supplementary stock-out and the
// corrections of its charge time, cashier, doctor, department and payment
// methods.
class TShouFeiDanJuChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TShouFeiDanJuChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TShouFeiDanJuChaXun() override;

    static constexpr int QuanXian = 10612;
    static constexpr int QuanXian_CheXiao = 10611;
    static constexpr int QuanXian_ChuKu = 10610;
    static constexpr int QuanXian_JiuCuo = 10609;
    // More rows than this are not charted.
    static constexpr int TuBiaoShangXian = 200;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_XuanZeJiaoFeiRen_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun_clicked();
    void on_pushButton_ShouFeiDanGuanHu_clicked();
    void on_tableView_ChaXunJieGuo_ShouFeiDanChaXun_customContextMenuRequested(const QPoint& pos);
    void on_action_ChongDaShouFeiDan_triggered();
    void on_action_ChongXinTaoDaFaPiao_triggered();
    void on_action_CheXiaoDangQianShouFeiDan_triggered();
    void on_action_DanJuBuChongChuKu_triggered();
    void on_action_jiucuo_ShouFeiShiJian_triggered();
    void on_action_jiucuo_ShouFeiYuan_triggered();
    void on_action_jiucuo_KaiDanYiSheng_triggered();
    void on_action_jiucuo_KaiDanKeShi_triggered();
    void on_action_jiucuo_GeRenZhiFuFangShi_triggered();
    void on_action_jiucuo_SanFangZhiFuFangShi_triggered();

    void on_pushButton_ChaXun_XuanZeRenYuan_MingXiXiangMuChaXun_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_MingXiXiangMuChaXu_clicked();
    void on_pushButton_ChaXun_XuanZePinMu_XiangMuHuiZong_clicked();
    void on_pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2_clicked();
    void on_pushButton_ChaXun_ZhiXing_XiangMuHuiZong_clicked();
    void on_pushButton_ChaXun_ZhiXing_DaLeiBie_clicked();
    void on_pushButton_ChaXun_ZhiXing_XiaoLeiBie_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_MingXiXiangMuChaXun_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_XiangMuHuiZong_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_DaLeiBie_clicked();
    void on_pushButton_ChaXun_DaoChuDianZiBiao_XiaoLeiBie_clicked();
    void on_pushButton_ShuJuKeShiHua_MLSN_clicked();
    void on_pushButton_ShuJuKeShiHua_3MDLB_clicked();
    void on_pushButton_ShuJuKeShiHua_XiaoLeiBie_clicked();

private:
    void ChuShiHuaKongJian();
    void XianShiHuiZong_ShouFeiDanChaXun();
    QMenu* GouZaoShouFeiDanCaiDan();
    void XuanZeJiaoFeiRen(QLineEdit* edit);
    void XuanZePinMu(QLineEdit* edit);
    // One correction of the current slip: the right, the day limit and for
    // the doctor and department the order check, then the chosen value.
    enum JiuCuoXiang { JiuCuo_ShiJian, JiuCuo_ShouFeiYuan, JiuCuo_YiSheng, JiuCuo_KeShi, JiuCuo_GeRen, JiuCuo_SanFang };
    void JiuCuo(JiuCuoXiang xiang);
    void TuBiao(TJinCouMoXing* model, const QString& labelColumn);
    // Before a revocation or stock-out of the slip: one of it held while its
    // outcome is not known is looked up first; false when this one may not
    // go on (still not known, said why; or found stored, shown).
    bool keYiXieRu(int slip);

    Ui::TShouFeiDanJuChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString JiChuSQL_ShouFeiDanChaXun;
    QString JiChuSQL_MingXiXiangMuChaXun;
    QString JiChuSQL_XiangMuHuiZongTongJi;
    QString JiChuSQL_DaLeiBie;
    QString JiChuSQL_XiaoLeiBie;
    TJinCouMoXing* MoXing_ShouFeiDanChaXun;
    // The lines, items and categories, their amounts the lines' shares.
    TFenTanMoXing* MoXing_MingXiXiangMuChaXun;
    TFenTanMoXing* MoXing_XiangMuHuiZongTongJi;
    TFenTanMoXing* MoXing_DaLeiBie;
    TFenTanMoXing* MoXing_XiaoLeiBie;
    // A revocation or stock-out whose commit lost its answer, until found
    // out: whether it revoked the slip or issued its stock, and which slip.
    TBuMingBaoCun* m_BuMing;
    bool m_ChiYouCheXiao = false;
    int m_ChiYouDanHao = -1;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TShouFeiDanJuChaXun* Glo_ShouFeiDanJuChaXun_ShiLi;
