#include "FirebirdServer.h"

#include "Loopback.h"

#include "TestDatabase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace clinictest {

namespace {

// Where Debian's Firebird 3 packages put their parts.
const char* const serverSearchPath = "/usr/sbin";
const char* const messageFolder = "/usr/lib/x86_64-linux-gnu/firebird/3.0";
const char* const securitySchema = "/usr/share/firebird/3.0/security.sql";

QString findTool(const QString& name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QLatin1String(serverSearchPath)});
    return path;
}

// A port of 127.0.0.1 that nothing listens on now.
quint16 freePort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a = loopbackAddress(0);
    socklen_t size = sizeof a;
    quint16 port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

bool accepts(quint16 port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const sockaddr_in a = loopbackAddress(port);
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

QString madeUpPassword()
{
    static const char letters[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < 16; ++i)
        password += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return password;
}

// The security database made for the first server of this process, with its
// password: later servers start from a copy (making one takes seconds).
struct SecurityTemplate
{
    QTemporaryDir dir{TestDatabase::scratchDir() + QStringLiteral("/fbsecurity-XXXXXX")};
    QString password;
    QString path() const { return dir.filePath(QStringLiteral("security3.fdb")); }
};

SecurityTemplate& securityTemplate()
{
    static SecurityTemplate made;
    return made;
}

} // namespace

FirebirdServer::FirebirdServer(const QString& moreConfiguration)
    : m_root(TestDatabase::scratchDir() + QStringLiteral("/fbserver-XXXXXX"))
{
    m_valid = prepare(moreConfiguration);
    if (!m_valid)
        qWarning("private Firebird server: %s", qPrintable(m_error));
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

QProcessEnvironment FirebirdServer::serverEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Configuration, security database, locks and sort files of its own: it
    // meets no other server or embedded engine on this machine.
    env.insert(QStringLiteral("FIREBIRD"), m_root.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.filePath(QStringLiteral("lock")));
    env.insert(QStringLiteral("FIREBIRD_TMP"), m_root.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("FIREBIRD_MSG"), QLatin1String(messageFolder));
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    return env;
}

bool FirebirdServer::prepare(const QString& moreConfiguration)
{
    if (!m_root.isValid()) {
        m_error = QStringLiteral("no scratch folder");
        return false;
    }
    if (findTool(QStringLiteral("firebird")).isEmpty() || !QFileInfo::exists(QLatin1String(securitySchema))) {
        m_error = QStringLiteral("the Firebird server is not installed (Debian package firebird3.0-server; "
                                 "scripts/setup.sh installs it)");
        return false;
    }
    const QString isql = findTool(QStringLiteral("isql-fb"));
    if (isql.isEmpty()) {
        m_error = QStringLiteral("isql-fb is missing (firebird3.0-utils)");
        return false;
    }
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("lock"));
    root.mkpath(QStringLiteral("tmp"));
    m_port = freePort();
    if (m_port == 0) {
        m_error = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    const QString security = root.filePath(QStringLiteral("security3.fdb"));
    QFile conf(root.filePath(QStringLiteral("firebird.conf")));
    if (!conf.open(QIODevice::WriteOnly)) {
        m_error = conf.errorString();
        return false;
    }
    conf.write(QStringLiteral("RemoteServicePort = %1\n"
                              "RemoteBindAddress = 127.0.0.1\n"
                              "SecurityDatabase = %2\n"
                              "UdfAccess = None\n%3")
                   .arg(m_port)
                   .arg(security, moreConfiguration)
                   .toUtf8());
    conf.close();
    QFile aliases(root.filePath(QStringLiteral("databases.conf")));
    aliases.open(QIODevice::WriteOnly);
    aliases.close();

    SecurityTemplate& made = securityTemplate();
    if (!made.password.isEmpty() && copyWithoutFlush(made.path(), security)) {
        QFile::setPermissions(security, QFile::ReadOwner | QFile::WriteOwner);
        m_password = made.password;
        return true;
    }
    // The security database from the package's schema, holding only SYSDBA
    // with this run's password; the script goes through standard input.
    m_password = madeUpPassword();
    const QByteArray script = QStringLiteral("CREATE DATABASE '%1' USER 'SYSDBA';\n"
                                             "INPUT '%2';\n"
                                             "COMMIT;\n"
                                             "CREATE USER SYSDBA PASSWORD '%3' USING PLUGIN Srp;\n"
                                             "COMMIT;\n")
                                  .arg(security, QLatin1String(securitySchema), m_password)
                                  .toUtf8();
    QProcess tool;
    tool.setProcessEnvironment(serverEnvironment());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(isql, {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    tool.write(script);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0
        || !QFileInfo::exists(security)) {
        m_error = QStringLiteral("cannot create the security database: ") + QString::fromUtf8(tool.readAll());
        return false;
    }
    if (made.dir.isValid() && copyWithoutFlush(security, made.path()))
        made.password = m_password;
    return true;
}

bool FirebirdServer::waitForPort(bool open, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    do {
        if (accepts(m_port) == open)
            return true;
        // A server starts listening within tens of milliseconds.
        QThread::msleep(10);
    } while (!deadline.hasExpired());
    return false;
}

bool FirebirdServer::start()
{
    if (!m_valid)
        return false;
    if (isRunning())
        return true;
    m_process.setProgram(findTool(QStringLiteral("firebird")));
    m_process.setProcessEnvironment(serverEnvironment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Gone with the test process, should that die first.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return false;
    }
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("the server ended: ") + QString::fromUtf8(m_process.readAll());
            return false;
        }
        if (waitForPort(true, 200))
            return true;
    }
    m_error = QStringLiteral("the server does not listen on port %1").arg(m_port);
    return false;
}

bool FirebirdServer::stop(bool kill)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    if (kill)
        m_process.kill();
    else
        m_process.terminate();
    // A server still there 5 s after the polite request (now and then it
    // lingers for 30 s) is ended at once: its connections are gone either way.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    return waitForPort(false, 10000);
}

bool FirebirdServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString FirebirdServer::address(const QString& databasePath) const
{
    return QStringLiteral("%1/%2:%3").arg(host()).arg(m_port).arg(databasePath);
}

bool FirebirdServer::runTool(const QString& program, const QStringList& arguments, QString* output,
                             const QByteArray& input)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), user());
    env.insert(QStringLiteral("ISC_PASSWORD"), m_password);
    tool.setProcessEnvironment(env);
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(findTool(program), arguments);
    if (!input.isEmpty())
        tool.write(input);
    tool.closeWriteChannel();
    const bool ok = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (output)
        *output = QString::fromUtf8(tool.readAll());
    return ok;
}

QSqlDatabase FirebirdServer::connect(const QString& connectionName, const QString& databasePath) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    db.setHostName(host());
    db.setPort(m_port);
    db.setUserName(user());
    db.setPassword(m_password);
    db.setDatabaseName(databasePath);
    if (!db.open())
        qWarning("cannot open %s on the private server: %s", qPrintable(databasePath), qPrintable(db.lastError().text()));
    return db;
}

} // namespace clinictest
