#pragma once

// The whole database as rows, table by table, to compare its state before a
// write and after the write was undone: which tables came back equal, and in
// those that did not, which rows were added and which went.

#include "TFireBirdDataModule.h"

#include <QCryptographicHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>

namespace clinictest {

struct DatabaseSnapshot
{
    // Table name -> its rows ("a|b|NULL", sorted); a table that could not be
    // read holds one "ERROR ..." row.
    QMap<QString, QStringList> tables;
};

struct TableChange
{
    QStringList added;
    QStringList removed;
};

// One value as text: doubles at 12 significant digits, blobs by their hash.
inline QString snapshotValueText(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Sha1).toHex());
    return v.toString();
}

// Every user table of the data module's database (views, temporary tables
// and the commit marks every write leaves left out), read in one transaction. Columns named in `ignored`
// (row stamps that any write renews) are left out of the rows.
inline DatabaseSnapshot takeSnapshot(const QStringList& ignored = {QStringLiteral("R_LASTMODIFYTIME")})
{
    DatabaseSnapshot snap;
    QSqlDatabase db = dm()->LianJie();
    // One snapshot for every table, unless a transaction is open already.
    const bool own = db.transaction();
    QMap<QString, QStringList> columns;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME) "
                                   "FROM RDB$RELATION_FIELDS F "
                                   "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
                                   "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                                   "AND COALESCE(R.RDB$RELATION_TYPE, 0) = 0 AND R.RDB$RELATION_NAME <> 'G_TIJIAOBIAOJI' "
                                   "ORDER BY 1, F.RDB$FIELD_POSITION"))) {
            snap.tables.insert(QStringLiteral("(catalogue)"), {QStringLiteral("ERROR ") + q.lastError().text()});
        }
        while (q.next()) {
            const QString column = q.value(1).toString();
            QStringList& list = columns[q.value(0).toString()];
            if (!ignored.contains(column))
                list << column;
        }
    }
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        QStringList rows;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        const QStringList quoted = [&] {
            QStringList out;
            for (const QString& c : it.value())
                out << QLatin1Char('"') + c + QLatin1Char('"');
            return out;
        }();
        const QString select
            = QStringLiteral("SELECT %1 FROM \"%2\"").arg(quoted.join(QStringLiteral(", ")), it.key());
        if (quoted.isEmpty() || !q.exec(select)) {
            snap.tables.insert(it.key(), {QStringLiteral("ERROR ") + q.lastError().text()});
            continue;
        }
        const int count = int(it.value().size());
        while (q.next()) {
            QStringList cells;
            cells.reserve(count);
            for (int i = 0; i < count; ++i)
                cells << snapshotValueText(q.value(i));
            rows << cells.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        snap.tables.insert(it.key(), rows);
    }
    if (own)
        db.commit();
    return snap;
}

// The tables whose rows differ, each with the rows only `after` has and the
// rows only `before` has (as multisets).
inline QMap<QString, TableChange> snapshotChanges(const DatabaseSnapshot& before, const DatabaseSnapshot& after)
{
    QMap<QString, TableChange> out;
    QStringList names = before.tables.keys() + after.tables.keys();
    names.removeDuplicates();
    for (const QString& name : names) {
        const QStringList a = before.tables.value(name);
        const QStringList b = after.tables.value(name);
        if (a == b)
            continue;
        TableChange change;
        std::set_difference(b.cbegin(), b.cend(), a.cbegin(), a.cend(), std::back_inserter(change.added));
        std::set_difference(a.cbegin(), a.cend(), b.cbegin(), b.cend(), std::back_inserter(change.removed));
        out.insert(name, change);
    }
    return out;
}

// The changes as readable text, one table after another.
inline QString snapshotChangesText(const QMap<QString, TableChange>& changes)
{
    QStringList out;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        out << it.key() + QLatin1Char(':');
        for (const QString& row : it.value().added)
            out << QStringLiteral("  + ") + row;
        for (const QString& row : it.value().removed)
            out << QStringLiteral("  - ") + row;
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace clinictest
