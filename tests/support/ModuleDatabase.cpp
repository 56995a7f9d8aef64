#include "support/ModuleDatabase.h"

#include "TFireBirdDataModule.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace clinictest {

ModuleDatabase::ModuleDatabase()
{
    if (!isValid())
        return;
    m_connected = TFireBirdDataModule::ShiLi()->LianJieShuJuKu(
        false, path(), QString(), 0, QStringLiteral("sysdba"), QString(),
        TFireBirdDataModule::MoRenLianJieXuanXiang, &m_error);
}

ModuleDatabase::~ModuleDatabase()
{
    TFireBirdDataModule::ShiLi()->GuanBiShuJuKu();
}

namespace {

QString cellText(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 12);
    return value.toString();
}

} // namespace

QStringList rowsOf(const QString& sql)
{
    QStringList out;
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    q.setForwardOnly(true);
    if (!q.exec(sql))
        return {QStringLiteral("ERROR ") + q.lastError().text()};
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << cellText(q.value(i));
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

QStringList tablesOf(const QStringList& tables, const QString& orderBy)
{
    QStringList out;
    for (const QString& table : tables)
        out << table << rowsOf(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, orderBy));
    return out;
}

QString rowsText(const QString& sql)
{
    QSqlQuery q(TFireBirdDataModule::ShiLi()->LianJie());
    if (!q.exec(sql))
        return QStringLiteral("(error)");
    QStringList out;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
        out << values.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace clinictest
