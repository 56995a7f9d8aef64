#pragma once

#include "Glo_ChangLiang.h"
#include "Glo_XiaoXi.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMenu;
class TDengLuHuiHua;
class GLO_ChuangKou_DuoKaiChuangKou;

namespace Ui {
class ZhuChuangKou;
}

// The application font as the toolkit chose it, kept by start-up before the
// program sets its own; the font menu's "(无)" goes back to it.
extern QFont Glo_MoRenZiTi;

// The program's one main window: menus, toolbars, the thumbnail bar of the
// opened working windows, the status bar with the operator, and the
// workstation's appearance (skin, font size, language).
class TZhuChuangKou : public QMainWindow
{
    Q_OBJECT

public:
    // Program version; the database must carry the same (G_AC01.V1, V2).
    static constexpr int BanBen_Zhu = Glo_BanBen_Zhu;
    static constexpr int BanBen_Ci = Glo_BanBen_Ci;

    explicit TZhuChuangKou(QWidget* parent = nullptr);
    ~TZhuChuangKou() override;

    // What showing the window first does (its style, the clinic name's
    // layout), done beforehand: start-up runs it while the engine attaches.
    void YuBeiXianShi();

    // The working windows below the main window, in child order.
    QList<GLO_ChuangKou_DuoKaiChuangKou*> YiKaiChuangKou() const;

    // The 25 unlocked patients seen most recently, newest first.
    static QList<TCaiDanXiang> JinQiBingRenXiang();

signals:
    void XinHao_YongHuDengLu(int);

public slots:
    void Cao_XuanZePiFuXiangMu(bool);
    void Cao_XuanZeZiTiZiHao(bool);
    void Cao_CaoZuoYuanZhuangTaiLan(const QPoint&);
    void DaKaiKuaiJieFangShi();
    void XianShiWoDeCaiDan();
    void XianShiJinQiBingRen();
    // A recent patient chosen: a new visit window on that patient.
    void Cao_DaKaiZuiJinBingRen(bool);

    void ChongJianSuoLueTu();
    void ChongJianYiKaiChuangKouCaiDan();
    // The database connection went: says so and offers to connect again.
    // True when the program is connected afterwards.
    bool TiShiChongXinLianJie();

protected:
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void ChuLiYongHuDengLu(int);

    // Menu actions, connected by name.
    void on_action_ChongXinDengLuRuanJian_triggered();
    void on_action_TuiChuRuanJian_triggered();
    void on_action_WoDeShiXiang_XiuGaiWoDeDengLuMiMa_triggered();
    void on_action_WoDeShiXiang_JianTiZhongWen_triggered();
    void on_action_WoDeShiXiang_FanTiZhongWen_triggered();
    void on_action_YiKaiChuangKou_HuiFuSuoYou_triggered();
    void on_action_YiKaiChuangKou_ZuiXiaoHuaSuoYou_triggered();
    void on_action_GuanYu_GuanYuBenRuanJian_triggered();
    void on_action_HouTaiShuJuChaXunDaoChu_triggered();
    void on_action_CaoZuoYuanJiQuanXianGuanHu_triggered();
    void on_action_KeShiGuanHu_triggered();
    void on_action_XiTongGuiZeCanShu_triggered();
    void on_action_RenGongZhiNengJieKouSheZhi_triggered();
    void on_action_DiaoYongRenGongZhiNengHuiHua_triggered();
    void on_action_ShuJuBeiFenYuHuanYuan_triggered();
    void on_action_XiTongGuanLi_DaYinYangShiMuBanGuanHu_triggered();
    void on_action_WoDeShiXiang_SheDingWoDeCaiDan_triggered();
    void on_action_WoDeShiXiang_WoDeBingLiNeiRongYuShe_triggered();
    void on_action_WoDeMenZhenRiZhiGuanHu_triggered();
    void on_action_ChaXunTongJi_BingRenJiChuXinXiChaXun_triggered();
    void on_action_ChaXunTongJi_JiaTingDangAnChaXun_triggered();
    void on_action_ChaXunTongJi_GuaHaoJieZhenTongJiChaXun_triggered();
    void on_action_ChaXunTongJi_MenZhenDengJiRiZhiChaXun_triggered();
    void on_action_ChaXunTongJi_WanNengChaXun_triggered();
    void on_action_ChaXunTongJi_ChuFangYiZhuChaXun_triggered();
    void on_action_ChaXunTongJi_YiCheXiaoShouFeiDanJuChaXun_triggered();
    void on_action_ChaXunTongJi_YiCheXiaoYiZhuDanChaXun_triggered();
    void on_action_YiCheXiaoChuKuDanJuChaXun_triggered();
    void on_action_ChaXunTongJi_YiCheXiaoMenZhenRiZhiChaXun_triggered();
    void on_action_3ML_GuanHu_triggered();
    void on_action_MenZhenGuanLi_GuaHaoDanGuanHu_triggered();
    void on_action_MenZhenGuanLi_BingRenDangAnFengCunJieChuFengCun_triggered();
    void on_action_MenZhenGuanLi_YiXueZhengMingWenShu_triggered();
    void on_action_CaiWuShouFei_HuiYuanXinXiGuanHu_triggered();
    void on_action_MenZhenGuanLi_GuaHaoDengJi_triggered();
    void on_action_MenZhenGuanLi_YanFangHeChangYongYao_triggered();
    void on_action_WoDeShiXiang_ChuLiDaiBan_triggered();
    void on_action_WoDeShiXiang_WoDeGongZuoBiJi_triggered();
    void on_action_XueXiYuanDi_triggered();
    void on_action_MenZhenGuanLi_SuiFangYuYue_triggered();
    void on_action_MenZhenGuanLi_SuiFangZhiXingDengJi_triggered();
    void on_action_JiBingICDShouShuCaoZuoBianMaGuanHu_triggered();
    void on_action_CaiWuShouFei_WuPinJiaGeTiaoZheng_triggered();
    void on_action_KuCunGuanLi_PinMuJinHuoDengJi_triggered();
    void on_action_KuCunGuanLi_GongHuoShangGuanHu_triggered();
    // pharmacy and site registers
    void on_action_MenZhenGuanLi_YiLiaoYongPinHuiSunDengJi_triggered();
    void on_action_MenZhenGuanLi_XiaoDuMieJunDengJi_triggered();
    void on_action_ChangDiWenShiDuJianCe_triggered();
    void on_action_KuCunGuanLi_YaoPinYangHuDengJi_triggered();
    void on_action_YaoPinYangHuChaXunJiGuanHu_triggered();
    void on_action_KuCunGuanLi_KuCunPanDianDengJi_triggered();
    void on_action_KuCunGuanLi_KuCunPanDianChaXun_triggered();
    void on_action_CaiWuShouFei_TeJiaPinMuGuanHu_triggered();
    void on_action_CaiWuShouFei_GeRenYuFuFeiGuanHu_triggered();
    void on_action_CaiWuShouFei_GeRenQianFeiGuanHu_triggered();
    void on_action_CaiWuShouFei_ShouZhiLiuShuiDengZhang_triggered();
    void on_action_ChaXunTongJi_ShouFeiDanJuChaXun_triggered();
    void on_action_ShouFeiDanJuJiuCuoJieGuoChaXun_triggered();
    void on_action_TongJiChaXun_ShouRuZhiChuYiLan_triggered();
    void on_action_ChaXunTongJi_WuPinJiaGeTiaoZhengChaXun_triggered();
    void on_action_KuCunGuanLi_RuKuMingXiChaXun_triggered();
    void on_action_ShouFeiDanSaoMaChuKu_triggered();
    void on_action_YaoPinZhuiSuMaHenJiChaXun_triggered();
    void on_action_KuCunGuanLi_JinHuoJiHuaShengCheng_triggered();
    void on_action_ChaXunTongJi_RuKuHuiZongTongJi_triggered();
    void on_action_KuCunGuanLi_PinMuChuKuDengJi_triggered();
    void on_action_KuCunGuanLi_ChuKuMingXiZhangChaXun_triggered();
    void on_action_ChaXunTongJi_ChuKuHuiZongTongJi_triggered();
    void on_action_ChaXunTongJi_RuKuMingXiJiuCuoChaXun_triggered();
    // stock queries
    void on_action_ChaXunTongJi_KunCunChaXun_triggered();
    void on_action_KuCunGuanLi_KuCunDiLiangTiXing_triggered();
    void on_action_KuCunGuanLi_YouXiaoQiDaoQiTiXing_triggered();
    void on_action_YaoCaiRuKuChuKuMingXiChaXun_triggered();
    void on_action_ChaXunTongJi_YaoCaiRuKuChuKuZongHeChaXun_triggered();
    void on_action_MenZhenGuanLi_MenZhenJiuZhenChuLi_triggered();
    void on_action_CaiWuShouFei_HuaJiaShouFei_triggered();

private:
    void GouZaoZiTiZiHaoCaiDan();
    void GouZaoPiFuCaiDan();
    void YingYongJieMianSheZhi();
    void GouZaoGongJuLan();
    void GouZaoZhuangTaiLan();
    void SheZhiBeiJingTuPian();

    // Connection open and, for a code above 0, the right granted (else the
    // no-right message); every window-opening action starts with it.
    bool KeYiDaKai(int quanXian = 0);
    // A working window or dialog of ours is open.
    bool YouZiChuangKou() const;
    // Hides the menus that have no usable entry.
    void YinCangKongCaiDan();
    // Where the pop-up of a toolbar button opens: just below the button.
    QPoint AnNiuXiaFang(QObject* senderAction) const;
    // Applies a style sheet file; false when it cannot be read.
    bool YingYongPiFu(const QString& path);
    // Stores the script of the next start (1 Simplified, 0 Traditional) and
    // ticks it; one not stored is said so, and the tick stays on the stored one.
    void xuanZeYuYan(int yuYan);
    // Tells the operator that a font size or skin chosen holds for this run only.
    void jieMianWeiBaoCun(const QString& what);

    Ui::ZhuChuangKou* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    QLabel* m_RuanJian = nullptr;
    QLabel* m_CaoZuoYuanXingMing = nullptr;
    QLabel* m_CaoZuoYuanBianHao = nullptr;
    QLabel* m_KeShi = nullptr;
    QLabel* m_ShuJuKuShiJian = nullptr;
    QMenu* m_WoDeCaiDan = nullptr;
    QMenu* m_JinQiBingRen = nullptr;
    QList<QPointer<GLO_ChuangKou_DuoKaiChuangKou>> m_YiKaiChuangKou;
    QList<QAction*> m_SuoLueTuXiang;
    bool m_ChongLianXunWenZhong = false;
    // Only a window that was shown has a state worth keeping.
    bool m_YiXianShi = false;
    // The script stored for the next start.
    int m_YuYan = 0;
};
