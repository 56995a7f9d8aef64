#pragma once

// Helpers of the to-do, follow-up, notes and learning-corner tests: a fresh
// database per case with operator 1 logged in, and the rows the windows list.

#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "TFireBirdDataModule.h"

#include <QAbstractItemModel>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace personaltest {

using namespace shelltest;

// The database copy, a settings file, and operator 1 (管理员) logged in.
class GeRenHuanJing : public HuanJing
{
public:
    GeRenHuanJing()
    {
        Glo_DangQianHuiHua->USERSN = 1;
        Glo_DangQianHuiHua->DEPTSN = 1;
        Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
    }
    ~GeRenHuanJing()
    {
        // Windows and pop-ups a case left open go before the database does.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// A patient with a search code.
inline bool bingRen(int patient, const QString& name, const QString& code, bool sealed = false)
{
    return clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, JSM, XB, CSRQ, LXDH, ISLOCKED)"
                                           " VALUES (%1, '%2', '%3', '男', '1980-05-01', '13900000000', %4)")
                                .arg(patient)
                                .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''")), code, sealed ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
}

// A child widget the case needs; the case fails without it.
template <class T>
T* kongJian(QWidget* w, const char* name)
{
    T* t = w->findChild<T*>(QLatin1String(name));
    if (!t)
        qFatal("no %s", name);
    return t;
}

inline void anNiu(QWidget* w, const char* name)
{
    kongJian<QPushButton>(w, name)->click();
}

// Text typed through the input method at the cursor, as a Chinese input
// method commits it: an edit by the operator, whatever the characters.
inline void shuRu(QWidget* input, const QString& text)
{
    input->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(input, &commit);
}

// The column's values of every row a view shows, as texts.
inline QStringList lieZhi(QTableView* view, const QString& column)
{
    QStringList values;
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return values;
    while (model->canFetchMore())
        model->fetchMore();
    for (int r = 0; r < model->rowCount(); ++r)
        values << model->record(r).value(column).toString();
    return values;
}

} // namespace personaltest
