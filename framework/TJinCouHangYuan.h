#pragma once

#include <QList>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

// The rows of a list read otherwise than through a QSqlQuery (the data
// module's read from the client's buffers): its columns as
// QSqlQuery::record() describes them, and its rows' values as
// QSqlQuery::value() gives them. The statement stays open until its last row
// is read or the source goes.
class TJinCouHangYuan
{
public:
    virtual ~TJinCouHangYuan() = default;
    virtual QSqlRecord Lie() const = 0;
    // Appends the values of up to `most` rows (every row left, below 0) to
    // zhi, row after row; the rows appended. A fetch that failed ends the
    // rows, CuoWu() telling why.
    virtual qsizetype QuHang(qsizetype most, QList<QVariant>& zhi) = 0;
    // Rows may be left to read.
    virtual bool HaiYou() const = 0;
    virtual QSqlError CuoWu() const = 0;
};
