#pragma once

#include "TFrame_PRN.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

// One invoice form that charge documents can be overprinted on.
struct _TaoDaFaPiaoYangShi
{
    QString ID;          // stored in settings key 400
    QString MingCheng;
    QString FaPiaoDaiMa; // official form code, may be empty
    int KuanDu = 0;      // paper, mm
    int GaoDu = 0;
    bool LieChu = true;  // offered by the layout dialog
    QString MiaoShu;
};
Q_DECLARE_METATYPE(_TaoDaFaPiaoYangShi)

// One overprint run's settings (this workstation's keys 400 to 422) and the
// document's amounts.
struct TTaoDaFaPiaoCanShu
{
    int ZhiZhangKuanDu = 0;   // mm
    int ZhiZhangGaoDu = 0;
    bool SheZhiZhiZhang = false;
    int PianYiX = 0;          // mm, negative: left
    int PianYiY = 0;          // mm, negative: up
    int ZiTiGaoDu = 0;        // mm
    bool CuTi = false;
    QColor YanSe;
    int HangGao = 0;          // mm per item line
    int FenBianLv = 0;        // dpi
    double BiLiX = 0;         // percent
    double BiLiY = 0;
    double ZongJinE = 0;
    // Subtotals by item category, in the order of LeiBie().
    double XiaoJi[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    // "西药", "成药", "草药", "卫材", "挂号", "诊疗", "检验", "检查", "服务", "其他".
    static QStringList LeiBie();
    double LeiBieXiaoJi(const QString& leiBie) const;
};

// What an overprint prints of one charge slip, read whole before anything is
// drawn, so that a read that fails prints nothing.
struct TTaoDaDanJu
{
    QSqlRecord Tou;                   // the head (TaoDaTouSql)
    QList<QSqlRecord> Hang;           // the lines (TaoDaMingXiSql), in line order
    QList<qint64> HangFen;            // each line's cents; they add up to the slip's total
    QStringList LeiBie;               // the categories (TaoDaLeiBieSql), in its order
    QHash<QString, qint64> LeiBieFen; // the lines' cents by category
};

// The charge receipt ("门诊收费单"): the slip's head, its subtotals by major
// category ("f_b") and its lines ("f_c"); also overprints a charge slip on a
// pre-printed invoice form.
class TFrame_PRN_ShouFeiDan : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_ShouFeiDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    static const QStringList TouLieMing;
    static const QStringList XiaoJiLieMing;
    static const QStringList MingXiLieMing;

    // ---- overprinting on invoice forms ----
    // Overprints the charge slip; true only when a layout drew it.
    bool TaoDaFaPiao(const int& danJuHao);
    // Reads what the overprint prints of the slip. False when a read fails
    // (shown: "读取单据失败。" and why) or there is no such slip (noted).
    bool DuQuTaoDa(int danJuHao, TTaoDaDanJu* danJu);
    // The seven forms; the first means no overprint.
    static QList<_TaoDaFaPiaoYangShi> FaPiaoTaoDaGeShiLieBiao();
    // Runs the overprint layout dialog of this workstation.
    static void SheZhiTaoDa(QWidget* parent);
    // The settings keys read into parameters (amounts zero).
    static TTaoDaFaPiaoCanShu DuQuTaoDaCanShu();
    // Stored ARGB as a pen colour. A colour never chosen is stored as 0 (fully
    // transparent): it prints black.
    static QColor TaoDaYanSe(quint32 argb);

    // Prepares the printer and returns an active painter the caller owns, or
    // null (print dialog cancelled, no usable printer).
    QPainter* ZhunBeiDaYinJi(QPrinter* printer, const TTaoDaFaPiaoCanShu& p);
    // Draws one text with its baseline starting at the point, in whole
    // millimetres from the printable area's corner.
    void HuiZhiWenBen(QPainter* painter, int xMm, int yMm, const QString& text);
    // Shift added, then scaled; truncated to whole millimetres.
    static int SuoFangX(const TTaoDaFaPiaoCanShu& p, const int& mm);
    static int SuoFangY(const TTaoDaFaPiaoCanShu& p, const int& mm);

    // The six layouts; each draws the slip as read and ends the painter.
    bool TaoDa_AnHuiHuangShan(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                              const TTaoDaFaPiaoCanShu& p);
    bool TaoDa_GuiZhou(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu, const TTaoDaFaPiaoCanShu& p);
    bool TaoDa_HeBei(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu, const TTaoDaFaPiaoCanShu& p);
    bool TaoDa_LiaoNing(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu, const TTaoDaFaPiaoCanShu& p);
    bool TaoDa_JiangSu(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu, const TTaoDaFaPiaoCanShu& p);
    bool TaoDa_HuNan(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu, const TTaoDaFaPiaoCanShu& p);

    // One form's layout (positions in millimetres).
    struct TBuJu;

    // The slip's lines (a model over its line statement, in line order) in
    // cents that add up to the slip's total: `column` holds quantity x price.
    static QList<qint64> ShouFeiDanHangFen(const QAbstractItemModel* lines, int column, qint64 zongFen);
    // Those cents summed by the lines' major category (column 0).
    static QHash<QString, qint64> ShouFeiDanLeiBieFen(const QAbstractItemModel* lines, const QList<qint64>& hangFen);

    // The statements of an overprint run.
    static QString TaoDaTouSql(int danJuHao);
    static QString TaoDaLeiBieSql(int danJuHao);
    static QString TaoDaMingXiSql(int danJuHao);

protected:
    int m_BaoCunFenBianLv = -1; // the printer's resolution before the overprint set its own
    int m_TaoDaFenBianLv = -1;  // the resolution in force while drawing

private:
    bool TaoDa(QPainter* painter, const TBuJu& buJu, const int& danJuHao, const TTaoDaDanJu& danJu,
               const TTaoDaFaPiaoCanShu& p);
};
