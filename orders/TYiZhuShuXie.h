#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"
#include "TYiZhuShuXieTiao_Data.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;
class TMemTable;
class TYiZhuShuXieTiao;
class TYiZhuDaYinJiShouFei;
class TYiZhuShuXie_ChangYongYiZhuXuanZe;
class TYiZhuShuXie_YanFangXinXiXianShi;

namespace Ui {
class TYiZhuShuXie;
}

// The order (prescription) of one patient, written line by line in the
// working table MEM_TB: the line list is rebuilt from the table after every
// change of lines, and the rows' edits are written back into it before
// anything reads it. Nothing reaches the database until the order is saved.
class TYiZhuShuXie : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // An order number below 1 opens a new order. huiYuanLeiXing: the member
    // type number of the patient's active membership, or "(非会员)".
    TYiZhuShuXie(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
                 const bool& zhiDu, const QString& huiYuanLeiXing, QWidget* parent = nullptr);
    ~TYiZhuShuXie() override;

    // Replaces the working table with the lines of an order (or a favourite)
    // and resets the current groups. False when a line could not be taken
    // into the table (the caller then keeps the window from saving over it).
    // *duQuShiBai tells whether that was because the order could not be read
    // (kept as the data module's last failure).
    bool JiaZaiYiZhu(const bool& shouCang, const int& bianHao, const bool& xinMingXiHao, const bool& dangQianBiaoJi,
                     const bool& dangQianJiaGe, const bool& hanXiaJia, const bool& touXinXi,
                     bool* duQuShiBai = nullptr);
    void SheZhiZhiDu(const bool& zhiDu);

    void ChongJianYiZhuTiao();
    // Writes the rows' edits into the working table; the summary text.
    QString HuiXieYiZhuTiao();
    TYiZhuShuXieTiao* GaoLiangYiZhuTiao(const int& mingXiJiLuSN);

    bool CunPan(const bool& tuiSongDaiBan);
    void ChuangJianJianSuoMianBan();
    void LuRuXuanZhongPinMu();

    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const;
    TMemTable* GongZuoBiao() const { return m_gongZuoBiao; }
    // The print-and-charge panel, hidden until "收费及打印".
    TYiZhuDaYinJiShouFei* ShouFeiDaYinMianBan = nullptr;

    int YiZhuJiLuSN = -1;
    bool ZhiDu = false;
    QString HuiYuanLeiXing;
    QStringList YongFaYuShe_DanYao;
    QStringList YongFaYuShe_ZuYao;
    QStringList YongFaYuShe_CaoYao;
    QStringList YongFaYuShe_ZhenLiao;
    int FenZuHao_DanYao = -1;
    int FenZuHao_ZuYao = -1;
    int FenZuHao_CaoYao = -1;
    int FenZuHao_ZhenLiao = -1;
    int FenZuHao_JianCha = -1;
    int FenZuHao_JianYan = -1;

    // The CREATE TABLE statement of the working table.
    static const QString GongZuoBiaoJieGou;

    // Preset menus reach these by their signatures.
    Q_INVOKABLE void Cao_KuaiXuanLinChuangZhenDuan(bool);
    Q_INVOKABLE void Cao_KuaiXuanYongYaoYiZhu(bool);
    Q_INVOKABLE void Cao_KuaiXuanZhongYaoYanFang(bool);
    Q_INVOKABLE void Cao_KuaiXuanChangYongYiZhu(int liushuisn);

    // Side panels over the line list, hidden until used.
    TYiZhuShuXie_ChangYongYiZhuXuanZe* ChangYongYiZhuMianBan = nullptr;
    TYiZhuShuXie_YanFangXinXiXianShi* YanFangXinXiMianBan = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing asks first when the order differs from what was loaded or saved.
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_KaiChuFang_QuXiao_clicked();
    void on_lineEdit_JianSuo_textChanged(const QString& text);
    void on_pushButton_KaiChuFang_ChaKuCunYuLiang_clicked();
    void on_pushButton_KaiChuFang_CunPan_clicked();
    void on_pushButton_KaiChuFang_TuiSongDaiBan_clicked();
    void on_pushButton_KaiChuFang_ShouFeiJiDaYin_clicked();
    void on_pushButton_KaiChuFang_HeJia_clicked();
    void on_action_HeJia_AnBiLiTiaoJia_triggered();
    void on_action_HeJia_ShurRuZongJia_triggered();
    void on_action_HeJia_ShiYongHuiYuanJia_triggered();
    void on_action_HeJia_HuiFuYuanJia_triggered();

    void on_pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan_clicked();
    void on_action_LinChuangZhenDuan_ShiJinRiMenZhenRiZhiZhenDuan_triggered();
    void on_action_ICD10_XuanZe_triggered();
    void on_lineEdit_LinChuangZhenDuan_textEdited(const QString& text);
    void on_pushButton_KaiChuFang_YongYaoYiZhu_clicked();
    void on_pushButton_KaiChuFang_JiWangZhenLiao_clicked();
    void on_pushButton_KaiChuFang_TaoYongChuFang_clicked();
    void on_action_TaoYongChuFang_YuanJiaTaoYong_triggered();
    void on_action_TaoYongChuFang_ZuiXinJiaTaoYong_triggered();
    void on_action_TaoYongZhengDanYiZhu_triggered();
    void on_action_TaoYongYanFang_triggered();
    void on_action_TaoYongChangYongYiZhu_triggered();

    void Cao_FenLeiBianGeng(bool checked);
    void Cao_ShenQingGaoLiang(int mingxijilusn);
    void Cao_ShunXuBianGeng(QVariant yuanjilu, QVariant mubiaojilu);
    void Cao_ShenQingShanChu(int mingxijilusn, int fenzudadanhao);
    void Cao_ShenQingChaiSan(YiZhuFenLei yizhufenlei, int mingxijilusn);
    void Cao_NeiRongYiXiuGai(int mingxijilusn);

private:
    void duQuYongFaYuShe();
    QStringList yuShe(const QString& keMu) const;
    // Rebuilds the list, refreshes the summary and keeps the scroll position.
    void shuaXinLieBiao();
    void gunDongDao(TYiZhuShuXieTiao* tiao);
    // Runs a price update on the working table and refreshes the list.
    void gengXinJiaGe(const QString& sql);
    // A fresh number of SEQ_KB02 (shuLiang consecutive ones drawn at once:
    // the first); below 1 when none could be drawn.
    int xinXuHao(int shuLiang = 1);
    void baoCunBingGuanBi(const bool& tuiSongDaiBan);
    void shiBai(const QString& reason = QString());
    // Adds a recipe's or a common order item's lines to the order.
    void TaoYongYanFangHuoChangYongYiZhu(const int& liuShuiSN);
    // Replaces the lines by those of an earlier order or a favourite.
    void taoYongYiZhu(const bool& shouCang, const int& bianHao, const bool& dangQianJiaGe);
    void xianShiYanFangXinXi(const int& liuShuiSN);
    // Puts a side panel under the apply button, inside the window.
    void fangZhiMianBan(QWidget* mianBan);
    // The order as it would be saved: its lines and its head, one text.
    QString zhiWen();

    Ui::TYiZhuShuXie* ui;
    // The stored order could not be read (or the read was skipped while the
    // connection was gone): the window never saves.
    bool m_weiDuQu = false;
    QString m_baoCunZhiWen;
    TDengLuHuiHua* m_dengLuHuiHua;
    TBingRenDangAn m_bingRen;
    TMemTable* m_gongZuoBiao = nullptr;
    QPointer<T3MLZhiNengJianSuoMianBan> m_mianBan;
};
