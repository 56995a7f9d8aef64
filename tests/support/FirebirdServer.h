#pragma once

#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace clinictest {

// A Firebird server of the test's own (the `firebird` program of Debian's
// firebird3.0-server), listening on 127.0.0.1 on a free port, with a private
// configuration, lock and temporary folder and security database, and a
// SYSDBA password made up for this test process. Ended with the object (and with the
// test process, should that die first).
class FirebirdServer
{
public:
    // moreConfiguration: further lines of its firebird.conf.
    explicit FirebirdServer(const QString& moreConfiguration = QString());
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // Prepared (configuration and security database); error() says why not.
    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }

    bool start();
    // Ends the server: politely, or at once as a crash or power cut would.
    bool stop(bool kill = false);
    bool isRunning() const;

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    static QString user() { return QStringLiteral("SYSDBA"); }
    QString password() const { return m_password; }
    // "127.0.0.1/PORT:path", as Firebird's tools take a database on the server.
    QString address(const QString& databasePath) const;

    // Runs a Firebird tool (gfix, isql-fb) as SYSDBA of this server; the
    // password travels in the environment, never on the command line.
    bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr,
                 const QByteArray& input = QByteArray());

    // Opens a connection of this name to the database on the server.
    QSqlDatabase connect(const QString& connectionName, const QString& databasePath) const;

private:
    QProcessEnvironment serverEnvironment() const;
    bool prepare(const QString& moreConfiguration);
    bool waitForPort(bool open, int timeoutMs) const;

    QTemporaryDir m_root;
    quint16 m_port = 0;
    QString m_password;
    QProcess m_process;
    bool m_valid = false;
    QString m_error;
};

} // namespace clinictest
