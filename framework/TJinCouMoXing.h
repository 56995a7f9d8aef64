#pragma once

#include "TJinCouHangYuan.h"

#include <QHash>
#include <QSqlError>
#include <QList>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

#include <functional>
#include <memory>

// A list's rows, read at once and kept at their own size. QSqlQueryModel keeps
// the driver's cache, where each text or binary field holds the driver's 16 KB
// read buffer: a list of 200 visit logs took 27 MB. It also keeps the statement,
// and with it the read transaction that Firebird's old record versions wait
// for, as long as the list lives. This model lets the statement go as soon as
// its rows are read. Reads like QSqlQueryModel (record(row), headers,
// lastError()). Forward-only queries, which the driver does not cache.
class TJinCouMoXing : public QSqlQueryModel
{
    Q_OBJECT

public:
    using QSqlQueryModel::QSqlQueryModel;

    void clear() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    // A later part of a list read in parts could not be fetched (the
    // statement's connection went): the rows read stay, the rest is not
    // there, until the list is read again.
    bool BuQuan() const { return m_BuQuan; }

signals:
    // Sent as BuQuan() becomes true, from inside the view's request for
    // more rows: a box the window shows then waits for the event loop.
    void QuHangShiBai();

protected:
    // Reads an executed query's rows: every row, or the first firstRows of a
    // forward-only one at once and the rest, as many again each time, when
    // the list asks for more (the query then stays until its last row is
    // read or the model is given another). Also the rows of a query its
    // caller keeps to run again, which is finished. wenBenLie: columns whose
    // bytes are UTF-8 text (text BLOBs, which the driver hands over as
    // bytes), kept and described as text. lie: the statement's columns as
    // record() gave them for an earlier run (the driver looks every scaled
    // column up in the catalogue at each record()). A failed query leaves no
    // rows and its error in lastError().
    void tianChong(QSqlQuery& query, int firstRows, const QList<int>& wenBenLie, const QSqlRecord* lie = nullptr);
    // Reads the rows of a source (the data module's read from the client's
    // buffers): the first firstRows at once and the rest, as many again each
    // time, when the list asks for more; every row at once when firstRows is
    // below 1. driver: the connection's, which the columns belong to.
    void tianChong(std::unique_ptr<TJinCouHangYuan> yuan, const QSqlDriver* driver, int firstRows);

private:
    // The model is read only through a window's read of the data module
    // (TDuQu), which reports every failure, or from an in-memory table; and
    // by the back-office console, which shows the rows of a statement run
    // as the support staff typed it, with the engine's own words.
    friend class TDuQu;
    friend class TMemTable;
    friend class THouTaiShuJuGuanHu;
    // Hidden: the base's readers would run a statement on their own.
    using QSqlQueryModel::setQuery;

    // Appends the values of the query's current row.
    void duHang(QSqlQuery& query, QList<QVariant>& values) const;

    QList<QVariant> m_Zhi;   // row after row
    int m_LieShu = 0;
    int m_HangShu = 0;       // rows the list knows of (the values may run ahead while a page is read)
    QList<bool> m_WenBen;    // per column: bytes read as text
    // The rest of a query read in parts, and who is told when a part
    // cannot be fetched.
    std::unique_ptr<QSqlQuery> m_ShengYu;
    std::unique_ptr<TJinCouHangYuan> m_YuanShengYu;
    int m_MeiCi = 0;
    bool m_BuQuan = false;
    std::function<void(const QSqlError&)> m_QuHangShiBaiJiLu;
};

// A list whose money columns show figures worked out beside its statement
// (the lines' shares): a column given values shows them row by row, else
// what the statement read.
class TFenTanMoXing : public TJinCouMoXing
{
public:
    using TJinCouMoXing::TJinCouMoXing;
    // The values of column lie, row by row; none: the statement's again.
    void TiHuan(int lie, const QList<QVariant>& zhi);
    // Adds cents to the money column lie of each row whose column jianLie
    // holds (as text) a key of fen, after reading every row; the statement's
    // figure at the column's scale, once. An empty cell stays empty.
    void JiaFen(int lie, int jianLie, const QHash<QString, qint64>& fen);
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    void clear() override;

private:
    QHash<int, QList<QVariant>> m_TiHuan;
};
