#pragma once

#include <QByteArray>
#include <QSqlError>
#include <QString>
#include <QtGlobal>

#include <exception>

// A failed data-module operation: what the window shows, whether that text is
// meant for the operator (a refusal, a duplicate, a conflict, a lost
// connection) or only an internal statement failure, and, for a statement,
// the engine's error and the statement text.
class TShuJuCuoWu : public std::exception
{
public:
    TShuJuCuoWu() = default;
    explicit TShuJuCuoWu(const QString& wenBen, bool geiCaoZuoYuan = false, const QSqlError& yinQing = QSqlError(),
                         const QString& yuJu = QString());

    // A reason for the operator.
    static TShuJuCuoWu GeiCaoZuoYuan(const QString& wenBen) { return TShuJuCuoWu(wenBen, true); }
    // A commit whose answer was lost and whose outcome could not be found
    // out: the words say so and what to look up; the write may be stored.
    // biaoJi: the write's commit mark, by which the module finds it out later
    // (0: it has none).
    static TShuJuCuoWu JieGuoBuMing(const QString& wenBen, qint64 biaoJi = 0);

    const QString& WenBen() const { return m_wenBen; }
    bool ShiGeiCaoZuoYuan() const { return m_geiCaoZuoYuan; }
    const QSqlError& YinQingCuoWu() const { return m_yinQing; }
    const QString& YuJu() const { return m_yuJu; }
    bool KongBai() const { return m_wenBen.isEmpty(); }
    // Not a failure for certain: the write may have been stored.
    bool BuMing() const { return m_buMing; }
    // Of such a failure: the write's commit mark (TFireBirdDataModule::ChaMingTiJiao).
    qint64 BiaoJi() const { return m_biaoJi; }

    const char* what() const noexcept override;

private:
    QString m_wenBen;
    bool m_geiCaoZuoYuan = false;
    bool m_buMing = false;
    qint64 m_biaoJi = 0;
    QSqlError m_yinQing;
    QString m_yuJu;
    QByteArray m_what;
};
