#pragma once

// Helpers of the recipe window and picker tests: catalogue items, orders and
// personal presets written straight into the test database, a picker run
// through its launcher, and the keys a list shows.

#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace recipestest {

// The operator of the cases and another one.
constexpr int WoDe = 1;
constexpr int TaRen = 2;

inline QString yinHao(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

inline bool item(int mlsn, const QString& category, const QString& name, const QString& jsm, bool locked = false)
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, JSM, DJ_SJ, ISLOCKED, KCSL)"
                                           " VALUES (%1, %2, %3, 'gg', 'g', %4, 1, %5, 0)")
                                .arg(mlsn)
                                .arg(yinHao(category), yinHao(name), yinHao(jsm),
                                     locked ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
}

// An order head; its lines by line().
inline bool order(int number, int patient, const QString& time, bool charged = false, bool parked = false,
                  int doctor = WoDe)
{
    return clinictest::exec(
        QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN,"
                       " SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, SHIFOUDAIBAN) VALUES (%1, %2, %3, '%4', '诊断%1', %5, -1, %6)")
            .arg(number)
            .arg(patient)
            .arg(doctor)
            .arg(time, charged ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                 parked ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
}

inline bool line(int order, int lineSN, int mlsn, const QString& category, int group, int position,
                 const QString& dose = QStringLiteral("6"), const QString& preparation = QString(),
                 bool selfSupplied = false)
{
    return clinictest::exec(
        QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU,"
                       " TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, DANJIA_K1, DANJIA_K2)"
                       " SELECT %1, %2, MLSN, MC, GG, DW, %3, %4, 1, 3, %5, %6, %7, %8, 2, 2 FROM G_3MMX WHERE MLSN = %9")
            .arg(order)
            .arg(lineSN)
            .arg(yinHao(category), dose)
            .arg(group)
            .arg(position)
            .arg(selfSupplied ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                 preparation.isNull() ? QStringLiteral("NULL") : yinHao(preparation))
            .arg(mlsn));
}

// A recipe (herbal) or common order item head, and one of its lines.
inline bool preset(int key, int owner, bool herbal, const QString& name, const QString& jsm,
                   const QString& dalei = QString(), const QString& zhonglei = QString(), bool shared = false,
                   const QString& usage = QString(), const QString& note = QString())
{
    return clinictest::exec(
        QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B1 (LIUSHUISN, USERSN, GONGXIANG, DALEI, ZHONGLEI, XIAOLEI,"
                       " MINGCHENG, YONGFA, SHIFOUZHONGYAO, JIANLIRIQI, JSM, YIZHUFENLEI, BZXX) VALUES (%1, %2, %3, %4,"
                       " %5, '', %6, %7, %8, '2024-01-01', %9, %10, %11)")
            .arg(key)
            .arg(owner)
            .arg(shared ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), yinHao(dalei), yinHao(zhonglei),
                 yinHao(name), yinHao(usage), herbal ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), yinHao(jsm),
                 herbal ? QStringLiteral("'草药'") : QStringLiteral("'单药'"), yinHao(note)));
}

inline bool presetLine(int head, int lineSN, int mlsn, int dose, int position, const QString& preparation = QString())
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A2_B2 (LIUSHUISN, MINGXIJILUSN, MLSN, MC, GG,"
                                           " DW, YONGLIANG, ZUNEIPAIXUHAO, CAOYAOPAOZHI) SELECT %1, %2, MLSN, MC, GG,"
                                           " DW, %3, %4, %5 FROM G_3MMX WHERE MLSN = %6")
                                .arg(head)
                                .arg(lineSN)
                                .arg(dose)
                                .arg(position)
                                .arg(yinHao(preparation))
                                .arg(mlsn));
}

inline bool favourite(int key, int owner, const QString& name, const QString& jsm, const QString& dalei = QString(),
                      bool shared = false, const QString& note = QString())
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B1 (YIZHUJILUSN, USERSN, GONGXIANG, MINGCHENG,"
                                           " JIANLIRIQI, JSM, DALEI, ZHONGLEI, XIAOLEI, BZXX) VALUES (%1, %2, %3, %4,"
                                           " '2024-01-01', %5, %6, '', '', %7)")
                                .arg(key)
                                .arg(owner)
                                .arg(shared ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), yinHao(name),
                                     yinHao(jsm), yinHao(dalei), yinHao(note)));
}

// The favourite's lines copied from an order's lines as the data module does
// (numbered below the sequence's range).
inline bool favouriteLinesFrom(int key, int order)
{
    return clinictest::exec(
        QStringLiteral("INSERT INTO G_GERENDINGZHI_A4_B2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI,"
                       " YONGLIANG, PINDU, TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, DANJIA_K1,"
                       " DANJIA_K2) SELECT %1, MINGXIJILUSN + 50000, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
                       " FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI, DANJIA_K1, DANJIA_K2 FROM G_YIZHU_A2"
                       " WHERE YIZHUJILUSN = %2")
            .arg(key)
            .arg(order));
}

// The integer values of one column of the view's model, in list order.
inline QList<int> keys(QTableView* view, const QString& column)
{
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return {};
    while (model->canFetchMore())
        model->fetchMore();
    const int c = model->record().indexOf(column);
    QList<int> out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, c).data().toInt();
    return out;
}

inline QStringList texts(QTableView* view, const QString& column)
{
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return {};
    while (model->canFetchMore())
        model->fetchMore();
    const int c = model->record().indexOf(column);
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, c).data().toString();
    return out;
}

// Types as the operator does: the text replaced, then textEdited.
inline void type(QLineEdit* box, const QString& text)
{
    box->setText(text);
    emit box->textEdited(box->text());
}

// Every table the presets and orders live in, for "nothing changed".
inline QStringList presetTables()
{
    return clinictest::tablesOf({QStringLiteral("G_GERENDINGZHI_A2_B1"), QStringLiteral("G_GERENDINGZHI_A2_B2"),
                                 QStringLiteral("G_GERENDINGZHI_A4_B1"), QStringLiteral("G_GERENDINGZHI_A4_B2"),
                                 QStringLiteral("G_YIZHU_A1"), QStringLiteral("G_YIZHU_A2"), QStringLiteral("G_3MMX")});
}

// Hostile search texts and whether they may match anything in the fixtures
// (none of them is in any name): a quote, LIKE wildcards, SQL words, a
// comment, a backslash and an over-long text.
struct Hostile
{
    const char* name;
    QString text;
};

inline QList<Hostile> hostileTexts()
{
    return {{"quote", QStringLiteral("'")},
            {"always true", QStringLiteral("' OR '1'='1")},
            {"percent", QStringLiteral("%")},
            {"underscore", QStringLiteral("_")},
            {"drop", QStringLiteral("x'; DROP TABLE G_GERENDINGZHI_A2_B1; --")},
            {"comment", QStringLiteral("--")},
            {"backslash", QStringLiteral("\\")},
            {"long", QString(400, QLatin1Char('z'))}};
}

} // namespace recipestest
