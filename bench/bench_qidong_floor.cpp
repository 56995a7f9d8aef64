// The floor of bench_qidong, a program of its own so that it starts with no
// more libraries than a minimal Qt program with the database client:
// Qt, the clinic database opened the same way as the program opens it, one
// dialog; it writes the probe's line when the dialog is shown and ends.
// bench_qidong_floor DATABASE
#include "TFireBirdDataModule.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The line the program's start-up probe writes when its login dialog is shown.
const char* const ShownLine = "login dialog shown";

// Reports the first Show of a widget of the watched kind and ends the loop.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(bool (*isTarget)(QObject*))
        : m_isTarget(isTarget)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Show && m_isTarget(watched)) {
            m_done = true;
            std::fputs(ShownLine, stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool (*m_isTarget)(QObject*);
    bool m_done = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 1;
    QApplication app(argc, argv);
    ShowWatcher watcher([](QObject* o) { return o->objectName() == QLatin1String("floorDialog"); });
    app.installEventFilter(&watcher);
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("floor"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        db.setUserName(QStringLiteral("sysdba"));
        db.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("SELECT V1, V2 FROM G_AC01"));
            QDialog dialog;
            dialog.setObjectName(QStringLiteral("floorDialog"));
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(new QLabel(QStringLiteral("系统登录"), &dialog));
            dialog.show();
            code = app.exec();
            db.close();
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return code;
}
