#pragma once

#include "GLO_Object.h"

#include <QList>
#include <QPair>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractItemModel;
class QPrinter;
class TDengLuHuiHua;
class TDuQu;
class TJinCouMoXing;

namespace report {
class Engine;
}

// A print frame: reads one document of its print category, takes the
// category's template from the database, fills the report's data models and
// previews, prints or opens the designer. Created by ChuangJian for one call
// and deleted by the caller.
class TFrame_PRN : public GLO_Object
{
    Q_OBJECT

public:
    TFrame_PRN(TDengLuHuiHua* dengLuHuiHua, const QString& fenLei, QObject* parent = nullptr);
    ~TFrame_PRN() override;

    // Prints (or previews) one document; extra is the frame's own argument.
    virtual bool DaYin(const int& danJuHao, const QVariant& fuJia) = 0;
    // Opens the designer on a template of the category the operator picks.
    virtual void SheJiMuBan() = 0;

    // The frame of a print category; null for a category without one.
    static TFrame_PRN* ChuangJian(const QString& fenLei, TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    // Installed printer names, read once per process (while the list is empty).
    static QStringList KeYongDaYinJiLieBiao();
    // Where KeYongDaYinJiLieBiao reads the names: the system unless replaced
    // (tests); installing a source empties the cached list.
    using TDaYinJiLieBiaoYuan = std::function<QStringList()>;
    static void SheZhiDaYinJiLieBiaoYuan(const TDaYinJiLieBiaoYuan& source);
    // The named printer when installed, else the default, else the first;
    // null when there is none. The caller deletes it.
    static QPrinter* XuanZeDaYinJi(const QString& daYinJi);

    // Previews or prints by the workstation's print rules; the result says
    // whether something was printed (or written as a PDF from the preview).
    // Without a printer the preview still works; printing says that no
    // printer is installed and offers the preview instead.
    bool ZhiXingDaYin(report::Engine* engine, const QString& daYinJi);
    void ZhiXingSheJi(report::Engine* engine);

    // Opens the designer of the category's template.
    static void SheJiDanJuMuBan(const QString& fenLei, TDengLuHuiHua* dengLuHuiHua, QObject* parent);
    // Prints one document of a category through its frame (the category's
    // preferred template, else the operator's choice). False when the category
    // has no frame or nothing was printed; meiYouDanJu tells whether the
    // document was not found.
    static bool DaYinDanJu(const QString& fenLei, const int& danJuHao, TDengLuHuiHua* dengLuHuiHua,
                           QObject* parent = nullptr, bool* meiYouDanJu = nullptr);
    // Whether the last DaYin found no document of that number.
    bool MeiYouDanJu() const { return m_MeiYouDanJu; }

    const QString& FenLei() const { return m_FenLei; }
    // Title of the preview and the designer, in the interface's script.
    QString YuLanBiaoTi() const;

protected:
    // A run's data models in registration order; the engine takes them over.
    using TMoXing = QList<QPair<QString, QAbstractItemModel*>>;
    // The institution's QR pictures (one row of G_AC01_A1).
    struct TJiGouTuPian
    {
        QVariant FuWu;
        QVariant WeiXin;
        QVariant ZhiFuBao;
        QVariant QiTa;
    };

    // The rest of a print run once the document has been read: template
    // choice, models (built only when a template was taken), engine, load, run.
    bool DaYinWenDang(const std::function<TMoXing()>& moXing);
    // The design run with the frame's sample models.
    void SheJi(const std::function<TMoXing()>& moXing);

    static TJiGouTuPian DuQuJiGouTuPian();
    // Null pictures, for designing.
    static TJiGouTuPian KongJiGouTuPian();
    // The values of "机构名称", "机构电话" and "机构地址", with which every
    // frame's header row begins.
    QVariantList JiGouXinXi() const;
    // A one-row table model: the names are its header labels, the values its cells.
    QStandardItemModel* YiHangMoXing(const QStringList& names, const QVariantList& values);
    // Header labels and one empty row.
    QStandardItemModel* KongHangMoXing(const QStringList& names);
    // Gives a query model's columns the field names, in order.
    static void SheZhiLieMing(QAbstractItemModel* model, const QStringList& names);

    // Runs a read of the document, ":DANJUHAO" bound; a database failure is
    // shown with its reason and gives false.
    static bool ChaXun(TDuQu& q, const int& danJuHao);
    // Reads the document's head row: the statement with ":DANJUHAO" bound.
    // False when the read fails (shown) or finds no row (noted: no such
    // document).
    bool DuQuTou(TDuQu& q, const int& danJuHao);
    // The same with the frame's own values bound: a database failure is shown
    // with its reason, a missing row noted.
    bool DuQuTouHang(TDuQu& q, const QVariantMap& values = {});
    // The print run of a document whose head is read: the lines statement
    // (":DANJUHAO" bound) is read first, so a failed read prints nothing;
    // "f_a" is the head row, "f_b" the lines, their first columns named.
    bool DaYinTouMingXi(const QStringList& touLieMing, const QVariantList& tou, const QString& mingXiSql,
                        const QStringList& mingXiLieMing, const int& danJuHao);
    // The design run with the head's sample row and one empty line.
    void SheJiTouMingXi(const QStringList& touLieMing, const QVariantList& tou, const QStringList& mingXiLieMing);
    // The money of a document's lines from whole thousandths: the statement
    // (":DANJUHAO" bound) yields quantity and unit price per line; the sum is
    // rounded to cents once. False (shown) when the read fails.
    static bool HeJiFen(const QString& sql, const int& danJuHao, qint64* fen);
    // The lines of a document whose total is the exact sum of its lines
    // rounded once: "f_b" over the query with the amount of each line (column
    // `jinELie`, quantity x price in the statement) shown in cents so that the
    // lines add up to that total. The statement (":DANJUHAO" bound) is read
    // first; false (shown) when it fails. `jiaoZheng`, when given, holds cents
    // added to each line in turn (a total fixed elsewhere, ahead of the head's).
    bool DaYinTouMingXiHeJi(const QStringList& touLieMing, const QVariantList& tou, const QString& mingXiSql,
                            const QStringList& mingXiLieMing, const int& danJuHao, int jinELie,
                            const QList<qint64>& jiaoZheng = {});
    // The model's rows with one column's values replaced (a child of the frame).
    QAbstractItemModel* TiHuanLie(QAbstractItemModel* source, int column, const QList<QVariant>& values);
    // A column's amounts in thousandths, read exactly at the column's scale.
    static QList<qint64> HangHao(const QAbstractItemModel* model, int column);
    // Cents as the doubles a template formats "%0.2f".
    static QList<QVariant> YuanZhi(const QList<qint64>& cents);
    // Shows a failed read of the document with the engine's reason.
    static void XianShiDuQuCuoWu();
    // The lines of the document (":DANJUHAO" bound) in a model of the frame;
    // null (shown) when they cannot be read.
    TJinCouMoXing* DuQuMingXi(const QString& sql, const int& danJuHao);

    // A text column's value as text: the driver hands text blobs over as bytes.
    static QVariant WenBen(const QVariant& value);

    // Typed empty values of the design runs.
    static QVariant KongWenBen();
    static QVariant KongZhengShu();
    static QVariant KongXiaoShu();
    static QVariant KongRiQiShiJian();
    static QVariant KongTuPian();

    TDengLuHuiHua* m_DengLuHuiHua;
    // Fields of the run's models that hold purchase prices or figures made
    // of them: handed to the template empty for an operator who may not see
    // purchase prices.
    QStringList m_JinJiaZiDuan;
    // Fields of the run's models that hold money (two decimals) or unit
    // prices (three): a template that prints them without a format of its
    // own prints them by the money rule (jine::xianShi).
    QStringList m_JinEZiDuan;
    QStringList m_DanJiaZiDuan;
    QString m_FenLei;
    bool m_YuLan;
    bool m_DaYinJiDuiHuaKuang;
    bool m_MeiYouDanJu = false;
};
