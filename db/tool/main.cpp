// Creates an empty clinic database with its seed rows:
//   clinic-createdb [--scripts DIR] [--readings FILE] PATH
#include "DatabaseCreator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("clinic-createdb"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the clinic database file at PATH."));
    parser.addHelpOption();
    const QCommandLineOption scripts(QStringLiteral("scripts"),
                                     QStringLiteral("Folder of the *.sql scripts (default: built in)."),
                                     QStringLiteral("dir"));
    const QCommandLineOption readings(QStringLiteral("readings"),
                                      QStringLiteral("Unihan kMandarin readings (default: built in)."),
                                      QStringLiteral("file"));
    const QCommandLineOption noTemplates(QStringLiteral("no-templates"),
                                         QStringLiteral("Leave out the samples: print templates and the registration fee."));
    parser.addOption(scripts);
    parser.addOption(readings);
    parser.addOption(noTemplates);
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("The database file to create."));
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    clinicdb::DatabaseCreator creator;
    creator.setSampleTemplates(!parser.isSet(noTemplates));
    const QString path = parser.positionalArguments().constFirst();
    if (!creator.create(path, parser.value(scripts), parser.value(readings))) {
        err << "clinic-createdb: " << creator.errorText() << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << "created " << path << ": " << creator.statementsRun() << " statements, "
                        << creator.pinyinRows() << " pinyin rows, " << creator.templatesSeeded()
                        << " print templates, " << timer.elapsed() << " ms"
                        << Qt::endl;
    return 0;
}
