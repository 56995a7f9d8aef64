#pragma once

// Helpers of the front desk's window tests: message boxes answered and
// recorded, the export pop-up driven to a file, and that file read back by
// an independent reader (python3-xlrd).

#include "TShuJuDaoChu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace registrationtest {

// Answers every message box and file dialog that comes up while it lives.
class Answers : public QObject
{
public:
    QStringList boxes;
    QString fileName; // typed into a file dialog
    int fileDialogs = 0;

    Answers()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(10);
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++fileDialogs;
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(fileName);
            else
                dialog->selectFile(fileName);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    }

    QTimer m_poll;
};

// Presses the window's export button and then the pop-up's export, saving
// under fileName. False when the pop-up did not come up.
inline bool exportTo(QPushButton* button, const QString& fileName, Answers& answers)
{
    button->click();
    TShuJuDaoChu* popUp = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<TShuJuDaoChu*>(top); p && p->isVisible())
            popUp = p;
    }
    if (!popUp)
        return false;
    answers.fileName = fileName;
    popUp->findChild<QPushButton*>(QStringLiteral("pushButton_DaoChu"))->click();
    popUp->close();
    return true;
}

// The python interpreter that has xlrd (Debian's python3-xlrd belongs to the
// system interpreter, which may not be first on PATH); empty when none has.
inline QString xlrdPython()
{
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (candidate.isEmpty())
            continue;
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import xlrd")});
        if (p.waitForFinished(30000) && p.exitCode() == 0)
            return candidate;
    }
    return QString();
}

// The first sheet's rows as xlrd reads them.
inline QJsonArray readBack(const QString& python, const QString& file)
{
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import json, sys, xlrd\n"
                                    "s = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr).sheet_by_index(0)\n"
                                    "print(json.dumps([s.row_values(r) for r in range(s.nrows)]))"),
                     file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("xlrd: %s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

} // namespace registrationtest
