#include "ReportData.h"

#include <QAbstractItemModel>

namespace report {

DataManager::~DataManager()
{
    clear();
}

void DataManager::addModel(const QString& name, QAbstractItemModel* model, bool owned)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == name) {
            if (m_entries.at(i).owned && m_entries.at(i).model != model)
                delete m_entries.at(i).model.data();
            m_entries.removeAt(i);
            break;
        }
    }
    m_entries.append({name, model, owned});
}

void DataManager::clear()
{
    for (const Entry& e : std::as_const(m_entries)) {
        if (e.owned)
            delete e.model.data();
    }
    m_entries.clear();
}

QStringList DataManager::modelNames() const
{
    QStringList names;
    for (const Entry& e : m_entries)
        names << e.name;
    return names;
}

const DataManager::Entry* DataManager::find(const QString& name) const
{
    for (const Entry& e : m_entries) {
        if (e.name == name && e.model)
            return &e;
    }
    return nullptr;
}

bool DataManager::hasModel(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList DataManager::fieldNames(const QString& model) const
{
    QStringList names;
    const Entry* e = find(model);
    if (!e)
        return names;
    for (int c = 0; c < e->model->columnCount(); ++c)
        names << e->model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return names;
}

int DataManager::column(const Entry& entry, const QString& field) const
{
    for (int c = 0; c < entry.model->columnCount(); ++c) {
        if (entry.model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == field)
            return c;
    }
    return -1;
}

bool DataManager::hasField(const QString& model, const QString& field) const
{
    const Entry* e = find(model);
    return e && column(*e, field) >= 0;
}

int DataManager::rowCount(const QString& model) const
{
    const Entry* e = find(model);
    if (!e)
        return 0;
    while (e->model->canFetchMore(QModelIndex()))
        e->model->fetchMore(QModelIndex());
    return e->model->rowCount();
}

QString DataManager::bytesAsText(const QByteArray& bytes) const
{
    QStringDecoder decoder(m_encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || text.contains(QChar(0)))
        return QString();
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant DataManager::value(const QString& model, int row, const QString& field) const
{
    const Entry* e = find(model);
    if (!e)
        return QVariant();
    const int c = column(*e, field);
    if (c < 0 || row < 0 || row >= e->model->rowCount())
        return QVariant();
    return e->model->index(row, c).data(Qt::DisplayRole);
}

QString DataManager::fieldText(const QString& model, const QString& field, const QVariant& value) const
{
    const Entry* e = m_fieldForm ? find(model) : nullptr;
    const int c = e ? column(*e, field) : -1;
    return c < 0 ? QString() : m_fieldForm(e->model.data(), c, value);
}

} // namespace report
