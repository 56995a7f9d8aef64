#pragma once

#include "GLO_Object.h"
#include "TJiLu8Lie.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;
class TJinCouMoXing;

// The lines of a document being edited, in a private SQLite table held in
// memory. Each table has a connection (and so a database) of its own, named
// by a fresh UUID, so two windows of one kind never share lines. No
// operation reports to the operator: failures are results.
class TMemTable : public GLO_Object
{
    Q_OBJECT

public:
    TMemTable(const QString& createSql, const QString& tableName, QObject* parent = nullptr);
    ~TMemTable() override;

    // For the window's own prepared statements; null before DaKai.
    QSqlQuery* ChaXun = nullptr;

    bool DaKai();
    bool QingKong();
    // Rows affected, -1 on failure.
    int ZhiXing(const QString& sql);
    // The first row, or an empty record.
    QSqlRecord ShouHang(const QString& sql);
    // The first value of the first row, or an invalid value.
    QVariant ShouZhi(const QString& sql);
    // Rows of the table; -1 when they cannot be counted.
    int JiLuShu();
    // The table's database, for the window's own statements; invalid before DaKai.
    QSqlDatabase ShuJuKu() const;
    // Every row of a SELECT on the table into a list model (or the first
    // firstRows, the rest as the list asks for them); false (the model left
    // empty) when it failed.
    bool DuRuMoXing(TJinCouMoXing* model, const QString& sql, int firstRows = -1);
    // The first eight columns of every result row; empty on an error.
    QList<TJiLu8Lie> QuanBuHang(const QString& sql);

private:
    bool zhiXingZiJi(const QString& sql);

    bool m_open = false;
    QString m_createSql;
    QString m_tableName;
    QString m_driverName;
    QString m_databaseName;
    std::unique_ptr<QSqlQuery> m_query;
    QString m_connectionName;
};
