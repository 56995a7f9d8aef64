#pragma once

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;
class QSqlQuery;
class QTableView;

// One column of a table view; entry i describes column i of the model.
struct TBiaoGeLieShuXing
{
    QString BiaoTi;
    int KuanDu = 0;           // pixels; applied only when greater than 0
    bool YinCang = false;
    int XianShiLeiXing = 0;   // 0 plain, 1 yes/no words, 2 date/time, 3 number, 4 age, 5 stored word
    QString GeShi;            // "中|西", "yyyy-MM-dd HH:mm", "%0.2f", a reference date
};

// One column: caption, display kind and format, hidden.
inline TBiaoGeLieShuXing Glo_BiaoGeLie(const QString& caption, int kind = 0, const QString& format = QString(),
                                       bool hidden = false)
{
    TBiaoGeLieShuXing column;
    column.BiaoTi = caption;
    column.XianShiLeiXing = kind;
    column.GeShi = format;
    column.YinCang = hidden;
    return column;
}

// A hidden column captioned with its own name.
inline TBiaoGeLieShuXing Glo_YinCangLie(const QString& column)
{
    return Glo_BiaoGeLie(column, 0, QString(), true);
}

// Draws one column by its display kind.
class TBiaoGeLieDaiLi : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // CiHui: a stored vocabulary word, shown in the interface's script.
    enum LeiXing { PuTong = 0, ShiFou = 1, RiQiShiJian = 2, ShuZi = 3, NianLing = 4, CiHui = 5 };

    TBiaoGeLieDaiLi(QObject* parent, const int& displayKind, const QVariant& format);
    ~TBiaoGeLieDaiLi() override;

    // The text a cell shows for a value.
    QString GeShiHuaWenBen(const QVariant& value) const;
    // The text a cell of the model shows: a number read exactly at its
    // column's scale (the list's statement says it), money by the one rule.
    QString GeShiHuaWenBen(const QModelIndex& index) const;
    // Places of a fixed-point number column ("%0.2f": 2, "%0.3f": 3); -1 for
    // any other column. Such a column is money or a price: shown, summed and
    // exported rounded once to these places, half away from zero.
    int XiaoShuWei() const { return m_xiaoShuWei; }
    // The value a spreadsheet gets for the cell: the figure as shown for a
    // fixed-point column, else the model's value.
    QVariant DaoChuZhi(const QModelIndex& index) const;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int XianShiLeiXing() const { return m_xianShiLeiXing; }
    QVariant GeShi() const { return m_geShi; }

private:
    bool fuXuanKuang() const { return m_xianShiLeiXing == ShiFou && m_zhenCi.isEmpty() && m_jiaCi.isEmpty(); }

    int m_xianShiLeiXing;
    QVariant m_geShi;      // the format as given
    QString m_zhenCi;      // word for true
    QString m_jiaCi;       // word for false
    QString m_shuZiGeShi;  // printf-style number format
    int m_xiaoShuWei = -1; // places of a plain "%0.Nf" format
    QString m_riQiGeShi;   // date/time format
    QDate m_canKaoRiQi;    // age reference; null: the day the cell is drawn
};

// The decimal scale of a model column as the statement gives it (a NUMERIC
// column's scale); -1 when unknown. A model that is no QSqlQueryModel may
// answer it as its column's header data in this role.
constexpr int Glo_XiaoShuWeiJueSe = Qt::UserRole + 0x5157;
int Glo_LieXiaoShuWei(const QAbstractItemModel* model, int column);
// A cell as an amount in cents, read exactly and rounded once: what a money
// column shows. 0 for NULL.
qint64 Glo_JinEFen(const QModelIndex& index);
// The cents of a column's rows as the list shows them, added up: the total
// that its rows add up to. Rows not fetched yet are fetched first.
qint64 Glo_LieHeJiFen(QAbstractItemModel* model, int column);

// Captions, widths, hidden columns and delegates of a view's columns.
void Glo_SheZhiBiaoGeLie(QTableView* view, const QList<TBiaoGeLieShuXing>& columns);

// Sizes the columns to the rows on screen (measuring every row of a long list
// costs more than reading it) and lays the list out at once; a double-click
// on a column's edge still measures the whole list. A list that is not shown
// is sized when it is next shown.
void Glo_LieKuanShiPei(QTableView* view);
// Sizes the columns now and again after every reload of the view's model
// (a reset, a new layout, rows added to an empty list): a reloaded list never
// shows its texts cut by the widths of the last one.
void Glo_LieKuanGenSui(QTableView* view);

// Widens each listed column that is shown to what its title and its cells
// need (the rows on screen, and up to the header's precision beyond them);
// a column is never made narrower than it is. For set widths that must not
// cut a figure.
void Glo_LieKuanRongNa(QTableView* view, const QList<int>& columns);

// The record of the view's current row; empty without one.
QSqlRecord Glo_DangQianJiLu(QAbstractItemView* view);

// Row whose integer column fieldName equals key (fetching the whole result),
// selected when asked; -1 when none.
int Glo_DingWeiHang(QTableView* view, const QString& fieldName, const int& key, const bool& select);

// Moves the query to the first row whose column holds the value; on failure
// the query stays where it was.
bool Glo_DingWeiJiLu(QSqlQuery* query, const int& column, const QString& value);
bool Glo_DingWeiJiLu(QSqlQuery* query, const int& column, const int& value);
