#pragma once

// Goods-in documents for the stock window tests, written straight into the
// test database: heads, lines (batches), a goods-out document per batch that
// has been drawn on, and the items' stock totals, so the invariants hold.

#include "shell/ShellTest.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class TFireBirdDataModule;

namespace rukuceshi {

struct PiCi
{
    PiCi(int sn_, int mlsn_, int received_, int issued_ = 0, double cost_ = 8.0,
         const QString& batchNo_ = QStringLiteral("P1"), const QDate& made_ = QDate(2024, 1, 1),
         const QDate& expiry_ = QDate(2026, 12, 31), const QString& name_ = QString())
        : sn(sn_), mlsn(mlsn_), received(received_), issued(issued_), cost(cost_), batchNo(batchNo_), made(made_),
          expiry(expiry_), name(name_)
    {
    }
    int sn;
    int mlsn;
    int received;
    int issued;
    double cost;
    QString batchNo;
    QDate made;
    QDate expiry;
    QString name; // empty: the item's name
};

struct RuKuDan
{
    int sn;
    QDateTime receivedAt;
    QDateTime registeredAt; // invalid: receivedAt
    QString type = QStringLiteral("普通进货入库");
    int supplier = 510100001;
    int operatorSN = 1;
    QList<PiCi> lines;
};

// An item of the catalogue (KCSL 0, alarm quantity, pinyin code, locked).
bool addStockItem(int mlsn, const QString& name, const QString& category = QStringLiteral("西药"),
                  const QString& jsm = QString(), int alarm = 0, bool locked = false);
bool addSupplier(int sn, const QString& name);
bool addGoodsIn(const RuKuDan& doc);
// A goods-out document of the given date drawing `quantity` from the batch.
bool issueFrom(int batch, int quantity, const QDateTime& at, int documentSN);
// The same as another desk's transfer through the data module (`module`, or
// this process's); the document's number, -1 when refused.
int issueThroughModule(const TDengLuHuiHua& login, int batch, int mlsn, int quantity, const QString& category,
                       TFireBirdDataModule* module = nullptr);

// Answers the next value prompts of Glo_ShuRu in turn: numbers and texts in
// the toolkit's input dialog, dates in the date dialog; an invalid value cancels.
class ShuRuDaAn : public QObject
{
public:
    explicit ShuRuDaAn(QList<QVariant> answers);
    ~ShuRuDaAn() override;
    QStringList prompts;
    int count() const;

private:
    QList<QVariant> m_answers;
    shelltest::JianShi<QInputDialog>* m_input;
    shelltest::JianShi<QDialog>* m_date;
};

// The values of one column of a view, top to bottom.
QStringList column(QAbstractItemView* view, const QString& field);

} // namespace rukuceshi
