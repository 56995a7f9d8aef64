#pragma once

// Helpers of the query window tests: one database copy with a settings file
// and operator 1 logged in, message boxes answered and recorded, and the
// values a table shows.

#include "registration/RegistrationTest.h"
#include "visitlog/VisitLogTest.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace queriestest {

// One database copy, a settings file and 管理员 logged in, as the visit-log tests have it.
using ChaXunHuanJing = visitlogtest::RiZhiHuanJing;

// Runs every statement; false at the first that fails.
inline bool execAll(const QStringList& statements)
{
    for (const QString& sql : statements) {
        if (!clinictest::exec(sql)) {
            qWarning("fixture failed: %s", qPrintable(sql));
            return false;
        }
    }
    return true;
}

// Operators besides 管理员 (1, 门诊部): a doctor, a locked doctor, a cashier
// without the doctor role and a doctor whose department row is missing.
inline bool caoZuoYuan()
{
    return execAll({QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, ISLOCKED) VALUES (2, '内科', FALSE)"),
                    QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                   "VALUES (3, '孙医生', 2, FALSE, TRUE)"),
                    QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                   "VALUES (4, '停用医生', 2, TRUE, TRUE)"),
                    QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                   "VALUES (5, '收费员', 2, FALSE, FALSE)"),
                    QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) "
                                   "VALUES (6, '无科室医生', 77, FALSE, TRUE)")});
}

// A combo box's items as "text|user data".
inline QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << QStringLiteral("%1|%2").arg(box->itemText(i)).arg(box->itemData(i, Qt::UserRole).toInt());
    return out;
}

// The integer column `name` of every row the view's model holds, sorted.
inline QList<int> column(const QTableView* view, const QString& name)
{
    QList<int> out;
    auto* m = qobject_cast<QSqlQueryModel*>(view->model());
    for (int r = 0; m && r < m->rowCount(); ++r)
        out << m->record(r).value(name).toInt();
    std::sort(out.begin(), out.end());
    return out;
}

// The text a cell shows (through its column's delegate).
inline QString shown(const QTableView* view, int row, int col)
{
    const QModelIndex cell = view->model()->index(row, col);
    if (auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(col)))
        return d->GeShiHuaWenBen(cell.data());
    return cell.data().toString();
}

// The visible captions of a view.
inline QStringList captions(const QTableView* view)
{
    QStringList out;
    for (int c = 0; view->model() && c < view->model()->columnCount(); ++c) {
        if (!view->isColumnHidden(c))
            out << view->model()->headerData(c, Qt::Horizontal).toString();
    }
    return out;
}

} // namespace queriestest
