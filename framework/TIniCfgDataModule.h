#pragma once

#include "GLO_Object.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;

// The workstation's own settings: one SQLite file beside the program with one
// typed value per integer key (table AA10A1). Every reader returns an invalid
// variant when the store is closed or the key has no row, and a value of its
// own type (empty when that column is empty) when the row exists; writers
// touch only their own column. A writer returns whether the value is stored:
// a closed store or a failed statement stores nothing, and the writer logs
// why (with the key) and keeps the operator's words (XieRuShiBaiYuanYin).
class TIniCfgDataModule : public GLO_Object
{
    Q_OBJECT

public:
    explicit TIniCfgDataModule(QObject* parent = nullptr);
    ~TIniCfgDataModule() override;

    // The process-wide store, created on first use with the application object as parent.
    static TIniCfgDataModule* ShiLi();

    // Opens (and, when missing, creates) the file; the file is kept readable
    // and writable by its owner only, as it holds the database password.
    bool DaKai(const QString& path);
    void GuanBi();

    QVariant DuWenBen(const quint32& key);
    QVariant DuZhengShu(const quint32& key);
    QVariant DuRiQiShiJian(const quint32& key);
    QVariant DuXiaoShu(const quint32& key);
    QVariant DuErJinZhi(const quint32& key);

    bool XieWenBen(const quint32& key, const QString& value);
    bool XieZhengShu(const quint32& key, const int& value);
    bool XieRiQiShiJian(const quint32& key, const QDateTime& value);
    bool XieXiaoShu(const quint32& key, const double& value);
    bool XieErJinZhi(const quint32& key, const QByteArray& value);

    // Why the last failed write stored nothing, in the interface language,
    // with the settings file's path; empty after a write that succeeded.
    QString XieRuShiBaiYuanYin() const { return m_xieRuShiBai; }

private:
    bool shiFouDaKai() const;
    QVariant duLie(const quint32& key, const char* column);
    bool xieLie(const quint32& key, const char* column, const QVariant& value);

    QString m_driverName;
    QString m_connectionName;
    QString m_path;
    QString m_xieRuShiBai;
    std::unique_ptr<QSqlQuery> m_query;
};

// The process-wide store; empty until created, emptied when it is deleted.
extern TIniCfgDataModule* Glo_BenDiSheZhi_ShiLi;
