#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

class QLineEdit;
class QScrollArea;
class QTextEdit;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenRiZhiShuXie;
}

// Writes or edits one Western or Chinese-medicine visit log of one patient:
// save, park in the own to-do list, print. Opened anew for every log.
class TMenZhenRiZhiShuXie : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // menZhenJiLuSN 0 or less: a new log; zhongYi chooses the layout.
    TMenZhenRiZhiShuXie(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& menZhenJiLuSN,
                        const bool& zhongYi, QWidget* parent = nullptr);
    ~TMenZhenRiZhiShuXie() override;

    int RiZhiSN() const { return m_MenZhenJiLuSN; }

private slots:
    void on_action_AI_Ask1_triggered();
    void on_action_AI_Ask2_triggered();
    void on_action_AI_Ask3_triggered();
    void on_action_AI_Ask4_triggered();
    void on_pushButton_QuXiao_clicked();
    void on_pushButton_XiYiKuaiXuan_ZhuShu_clicked();
    void on_pushButton_XiYiKuaiXuan_XianBingShi_clicked();
    void on_pushButton_XiYiKuaiXuan_TiGeJianCha_clicked();
    void on_pushButton_XiYiKuaiXuan_FuZhuJianCha_clicked();
    void on_pushButton_XiYiKuaiXuan_MenZhenZhenDuan_clicked();
    void on_pushButton_XiYiKuaiXuan_MenZhenChuLi_clicked();
    void on_pushButton_XiYiKuaiXuan_MenZhenYiZhu_clicked();
    void on_pushButton_ZhongYiKuaiXuan_ZhuShu_clicked();
    void on_pushButton_ZhongYiKuaiXuan_XianBingShi_clicked();
    void on_pushButton_ZhongYiKuaiXuan_WangWenZhenQie_clicked();
    void on_pushButton_ZhongYiKuaiXuan_FuZhuJianCha_clicked();
    void on_pushButton_ZhongYiKuaiXuan_BianZhengFenXi_clicked();
    void on_pushButton_ZhongYiKuaiXuan_ZhongYiZhenDuan_clicked();
    void on_pushButton_ZhongYiKuaiXuan_ZhongYiZhiFa_clicked();
    void on_pushButton_ZhongYiKuaiXuan_MenZhenYiZhu_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_TuiSongDaiBan_clicked();
    void on_pushButton_JiWangZhenLiao_clicked();
    void on_pushButton_KanFuJianTu_clicked();
    void on_pushButton_DaYin_clicked();
    void on_pushButton_MuBan_clicked();
    void on_action_MuBan_GuanLiWoDeMenZhenRiZhiMuBan_triggered();
    void on_action_MuBan_ShouCangDangQianRiZhi_triggered();
    void on_action_MuBan_JianSuoDiaoYongMuBan_triggered();
    void on_pushButton_ZhongYiKuaiXuan_ZhongYiZhiFa_TiChuFang_clicked();
    void on_pushButton_XiYiKuaiXuan_MenZhenChuLi_TiChuFang_2_clicked();

public:
    // Pick handlers of the quick-pick menus, found by their signature text.
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_ZhuShu(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_XianBingShi(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_TiGeJianCha(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_FuZhuJianCha(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_MenZhenZhenDuan(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_MenZhenChuLi(bool);
    Q_INVOKABLE void Cao_KuaiXuan_XiYi_MenZhenYiZhu(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_ZhuShu(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_XianBingShi(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_WangWenZhenQie(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_FuZhuJianCha(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_BianZhengFenXi(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_ZhongYiZhenDuan(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_ZhongYiZhiFa(bool);
    Q_INVOKABLE void Cao_KuaiXuan_ZhongYi_MenZhenYiZhu(bool);
    // Pick handler of the templates menu: applies the entry's template.
    Q_INVOKABLE void Cao_YingYong_MuBan(bool);
    // Overwrites the sections of the writer's kind with the template's.
    void DiaoYongMuBan(const int& muBanSN);

protected:
    // Closing with unsaved typing asks first; saving from there stores the log.
    bool BaoCunXiuGai() override;
    // Grows with its font as far as the screen lets it: the whole form in view.
    void showEvent(QShowEvent* event) override;

private:
    // Asks the assistant about the visit log being written.
    void xunWenAI(const QString& prompt);
    void TiaoZhengGaoDu();
    // Validates, stores and, with daiBan, parks the log in the own to-do
    // list; true when the log is stored.
    bool BaoCun(const bool& daiBan);
    // Fills the form with the stored log; a log that is gone leaves a new
    // one to write, a read that failed leaves m_WeiDuQu set.
    void DuQuRiZhi();
    // The form shows what it holds and takes no typing, and nothing saves.
    void zhiDu();
    // The save, push and print buttons' common end.
    void BaoCunHou(const bool& guanBi);
    // A quick-pick menu of the operator's presets of the subject under the button.
    void KuaiXuanCaiDan(QWidget* anNiu, const QString& keMu, const char* chuLi);
    // A picked phrase: replaces a line edit's text, or goes in at a text box's cursor.
    void KuaiXuanCaiRu(QLineEdit* hang, QTextEdit* wenBen, QWidget* hangKuang, QScrollArea* gunDong);
    // A picked order's prescription text goes in at the text box's cursor.
    void TiChuFang(QTextEdit* wenBen, QWidget* hangKuang, QScrollArea* gunDong);

    Ui::TMenZhenRiZhiShuXie* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TBingRenDangAn m_BingRen;
    int m_MenZhenJiLuSN = -1;
    bool m_ZhongYi = false;
    // The stored log could not be read: the window never saves over it.
    bool m_WeiDuQu = false;
};
