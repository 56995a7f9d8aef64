#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractItemModel;

namespace report {

// The data a report reads: item models registered under names ("f_a",
// "f_b", ...); a model's field names are its horizontal header texts.
class DataManager
{
public:
    DataManager() = default;
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // A second model under the same name replaces the first. With owned
    // the manager deletes the model when it goes (or is replaced).
    void addModel(const QString& name, QAbstractItemModel* model, bool owned);
    void clear();

    QStringList modelNames() const;
    bool hasModel(const QString& name) const;
    QStringList fieldNames(const QString& model) const;
    bool hasField(const QString& model, const QString& field) const;
    // All rows, fetching what a lazy model has not fetched yet.
    int rowCount(const QString& model) const;
    // Invalid for a missing model, field or row.
    QVariant value(const QString& model, int row, const QString& field) const;

    // The character set of text that comes as bytes (text blobs): the
    // database's, UTF-8 unless told otherwise.
    void setTextEncoding(QStringConverter::Encoding encoding) { m_encoding = encoding; }
    QStringConverter::Encoding textEncoding() const { return m_encoding; }
    // Bytes as text in that character set; null when they are no text (a
    // picture, say).
    QString bytesAsText(const QByteArray& bytes) const;

    // How a printed text reads (the interface's script, say); without one
    // every text prints as the template and the data give it.
    void setTextForm(std::function<QString(const QString&)> form) { m_textForm = std::move(form); }
    QString shownText(const QString& text) const { return m_textForm ? m_textForm(text) : text; }

    // How a field that the template prints without a format reads, as the
    // program says (its money, say): the field's model and column and the
    // value give a text, or a null text for the usual form.
    using FieldForm = std::function<QString(const QAbstractItemModel* model, int column, const QVariant& value)>;
    void setFieldForm(FieldForm form) { m_fieldForm = std::move(form); }
    // The field's value in that form; null without one, or when the program
    // leaves the field alone.
    QString fieldText(const QString& model, const QString& field, const QVariant& value) const;

private:
    struct Entry
    {
        QString name;
        QPointer<QAbstractItemModel> model;
        bool owned = false;
    };
    const Entry* find(const QString& name) const;
    int column(const Entry& entry, const QString& field) const;

    QList<Entry> m_entries;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8;
    std::function<QString(const QString&)> m_textForm;
    FieldForm m_fieldForm;
};

} // namespace report
