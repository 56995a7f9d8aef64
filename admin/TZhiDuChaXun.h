#pragma once

#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

// A query that cannot change the database: it runs on an attachment of its
// own whose transaction the Firebird client starts read-only, so every write
// the text may hide (a procedure, an EXECUTE BLOCK, an autonomous or external
// transaction, DDL) fails in the engine, and the transaction is rolled back
// when the query closes. Sequences are outside transaction control, so texts
// that could draw from one are refused before they run.
class TZhiDuChaXun
{
public:
    TZhiDuChaXun();
    ~TZhiDuChaXun();
    TZhiDuChaXun(const TZhiDuChaXun&) = delete;
    TZhiDuChaXun& operator=(const TZhiDuChaXun&) = delete;

    // Attaches to the database that `yuanLianJie` is set up for (file, host,
    // port, user, password) and starts the read-only transaction.
    bool DaKai(const QSqlDatabase& yuanLianJie);
    // Prepares and opens the statement; only a plain query is run.
    bool ZhiXing(const QString& sql);
    QStringList LieMing() const;
    // The next row; false at the end or on an error (CuoWu() tells which).
    bool XiaYiHang(QVector<QVariant>& hang);
    bool JieShu() const;
    // COUNT(*) of the statement in the same transaction; -1 when unreadable.
    qint64 JiShu(const QString& sql);
    // Rolls the transaction back and detaches.
    void GuanBi();
    QString CuoWu() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Read-only, sortable table of a TZhiDuChaXun's rows, fetched in batches as
// the view scrolls, like the toolkit's query model.
class TZhiDuChaXunMoXing : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TZhiDuChaXunMoXing(QObject* parent = nullptr);
    ~TZhiDuChaXunMoXing() override;

    // Takes over an executed query; the previous one is closed.
    void SheZhiChaXun(std::unique_ptr<TZhiDuChaXun> chaXun);
    void QingKong();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void quHang(int most);

    std::unique_ptr<TZhiDuChaXun> m_ChaXun;
    QStringList m_LieMing;
    QVector<QVector<QVariant>> m_Hang;
};
