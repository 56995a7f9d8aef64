#pragma once

#include "GLO_ChuangKou.h"
#include "TYiZhuShuXieTiao_Data.h"

#include <QLabel>
#include <QSize>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QMimeData;
class QSpinBox;
class TDengLuHuiHua;

// A label that shows its text elided to its width (the whole text in the tooltip).
class TYiZhuShuXieTiao_ShengLueBiaoQian : public QLabel
{
    Q_OBJECT

public:
    explicit TYiZhuShuXieTiao_ShengLueBiaoQian(QWidget* parent = nullptr);
    void SheZhiWanZhengWenBen(const QString& text);
    QString WanZhengWenBen() const { return m_wenBen; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void shengLue();
    QString m_wenBen;
};

// One row of the order window's line list: an item line, a group header or
// a separator. Rows only show and edit; every change of lines is a request
// to the window through the signals below.
class TYiZhuShuXieTiao : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    TYiZhuShuXieTiao(const YiZhuFenLei& fenLei, const int& hangLeiXing, const int& mingXiJiLuSN,
                     TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
    ~TYiZhuShuXieTiao() override;

    // The row for a category and row kind; null for a combination that has none.
    static TYiZhuShuXieTiao* ChuangJian(const YiZhuFenLei& fenLei, const int& hangLeiXing, const int& mingXiJiLuSN,
                                        TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent);

    virtual YiZhuFenLei HuoQuYiZhuFenLei() const { return m_fenLei; }
    virtual int HuoQuHangLeiXing() const { return m_hangLeiXing; }
    virtual int HuoQuMingXiJiLuSN() const { return m_mingXiJiLuSN; }
    virtual void SheZhiGaoLiang(const bool& on);
    virtual void SheZhiShuJu(const TYiZhuShuXieTiao_Data& data) = 0;
    virtual TYiZhuShuXieTiao_Data HuoQuShuJu() = 0;

    bool GaoLiang() const { return m_gaoLiang; }
    bool ZhiDu() const { return m_zhiDu; }

    static const QSize BiaoTiChiCun;
    static const QSize XiangMuChiCun;
    static const QSize FenGeTiaoChiCun;
    static const QString GaoLiangYangShi;

signals:
    void XinHao_NeiRongYiXiuGai(int mingxijilusn);
    void XinHao_YongHuShenQingShanChu(int mingxijilusn, int fenzudadanhao);
    void XinHao_FenZu_ShunXu_YiXiuGai(QVariant yuanjilu, QVariant mubiaojilu);
    void XinHao_ShenQingMianBanGaoLiang(int mingxijilusn);
    void XinHao_ShenQingChaiSan(YiZhuFenLei yizhufenlei, int mingxijilusn);

protected:
    // Asks the window to take the row's edits into the summary.
    void BiaoJiXiuGai();
    // Shows a stored value the box's range would clamp: the range widens to
    // it, so a re-save keeps what is stored.
    static void SheZhiShuZhi(QSpinBox* box, int min, int max, int value);
    // Fixes the row's size by its kind and sizes the background frame.
    void YingYongChiCun(QFrame* beiJing);
    // The colour bar at the left edge.
    QWidget* YanSeTiao(const QString& styleSheet);

    TDengLuHuiHua* m_dengLuHuiHua;
    bool m_gaoLiang = false;
    bool m_zhiDu;

private:
    YiZhuFenLei m_fenLei;
    int m_hangLeiXing;
    int m_mingXiJiLuSN;
};

// The item line of one order line; the six categories differ in the box of
// their kind and in the split label.
class TYiZhuShuXieTiao_XiangMu : public TYiZhuShuXieTiao
{
    Q_OBJECT

public:
    ~TYiZhuShuXieTiao_XiangMu() override;

    void SheZhiGaoLiang(const bool& on) override;
    void SheZhiShuJu(const TYiZhuShuXieTiao_Data& data) override;
    TYiZhuShuXieTiao_Data HuoQuShuJu() override;

protected:
    TYiZhuShuXieTiao_XiangMu(const YiZhuFenLei& fenLei, const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                             const bool& zhiDu, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void jiaGeTiShi();
    // Widens the line past the usual width when its fields need more.
    void shiPeiKuanDu();
    void xiuGaiJiaGe();
    void tuoDong();
    bool jieShou(const QMimeData* mime, TYiZhuShuXieTiao_Data* data) const;

    TYiZhuShuXieTiao_Data m_data;
    bool m_yiZaiRu = false;
    QFrame* m_beiJing = nullptr;
    TYiZhuShuXieTiao_ShengLueBiaoQian* m_mc = nullptr;
    TYiZhuShuXieTiao_ShengLueBiaoQian* m_gg = nullptr;
    QSpinBox* m_yl = nullptr;
    QLabel* m_dw = nullptr;
    QComboBox* m_wenBen = nullptr; // usage, clinical dose or preparation
    QLabel* m_chai = nullptr;
    QCheckBox* m_ziBei = nullptr;
    QLabel* m_jia = nullptr;
    QLabel* m_shan = nullptr;
    QFrame* m_xian[3] = {nullptr, nullptr, nullptr};
};

class TYiZhuShuXieTiao_DanYao : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_DanYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                            QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_ZuYao : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_ZuYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                           QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_CaoYao : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_CaoYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                            QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_ZhenLiao : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_ZhenLiao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                              QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_JianCha : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_JianCha(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                             QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_JianYan : public TYiZhuShuXieTiao_XiangMu
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_JianYan(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                             QWidget* parent = nullptr);
};

// The separator before every group and after the last.
class TYiZhuShuXieTiao_FenGeTiao : public TYiZhuShuXieTiao
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_FenGeTiao(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
    void SheZhiShuJu(const TYiZhuShuXieTiao_Data& data) override;
    TYiZhuShuXieTiao_Data HuoQuShuJu() override;
};

// The header of a group: what its lines share (usage, times per day, days or
// doses) and the deletion of the whole group.
class TYiZhuShuXieTiao_BiaoTi : public TYiZhuShuXieTiao
{
    Q_OBJECT

public:
    ~TYiZhuShuXieTiao_BiaoTi() override;
    void SheZhiGaoLiang(const bool& on) override;
    void SheZhiShuJu(const TYiZhuShuXieTiao_Data& data) override;
    TYiZhuShuXieTiao_Data HuoQuShuJu() override;

protected:
    TYiZhuShuXieTiao_BiaoTi(const int& hangLeiXing, TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                            QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TYiZhuShuXieTiao_Data m_data;
    bool m_yiZaiRu = false;
    QLabel* m_biaoTi = nullptr;
    QComboBox* m_yongFa = nullptr;
    QSpinBox* m_pinDu = nullptr;
    QSpinBox* m_tianShu = nullptr;
    QLabel* m_shan = nullptr;
};

class TYiZhuShuXieTiao_ZuYaoBiaoTi : public TYiZhuShuXieTiao_BiaoTi
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_ZuYaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_CaoYaoBiaoTi : public TYiZhuShuXieTiao_BiaoTi
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_CaoYaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_ZhenLiaoBiaoTi : public TYiZhuShuXieTiao_BiaoTi
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_ZhenLiaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_JianChaBiaoTi : public TYiZhuShuXieTiao_BiaoTi
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_JianChaBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
};

class TYiZhuShuXieTiao_JianYanBiaoTi : public TYiZhuShuXieTiao_BiaoTi
{
    Q_OBJECT
public:
    TYiZhuShuXieTiao_JianYanBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent = nullptr);
};
