#pragma once

// One settings file and one fallback key file per test class, and no desktop
// keyring: the tests run where none runs, so the fallback file is what they use.
// Requests to any other host than this machine go to a server of the test's
// own, set as the proxy: one sent there by a fault is counted, never sent out.

#include "MiYaoCunChu.h"
#include "support/LiaoTianFuWuQi.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <thread>

namespace aitest {

class HuanJing
{
public:
    HuanJing()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        TIniCfgDataModule::ShiLi()->DaKai(settingsPath());
        miyao::SheZhiHouBeiWenJian(keyPath());
        // Qt sends requests to this machine past the proxy.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_waiWang.serverPort()));
    }
    ~HuanJing()
    {
        // No worker of a case outlives it.
        QThreadPool::globalInstance()->waitForDone(30000);
        qingKong();
        miyao::SheZhiHouBeiWenJian(QString());
        TIniCfgDataModule::ShiLi()->GuanBi();
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    // What reached the world outside this machine: nothing, unless a fault sent it.
    const LiaoTianFuWuQi& waiWang() const { return m_waiWang; }
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("zel_dovrak.db3")); }
    QString keyPath() const { return m_dir.filePath(QStringLiteral("config/ai-miyao.json")); }
    QString path() const { return m_dir.path(); }

    // Back to a fresh workstation between the cases of one class: no
    // assistant settings, no stored secrets, an empty queue.
    void chongZhi()
    {
        QThreadPool::globalInstance()->waitForDone(30000);
        qingKong();
        for (quint32 key = 600; key <= 675; ++key)
            TIniCfgDataModule::ShiLi()->XieWenBen(key, QString());
        QFile::remove(keyPath());
    }

    static void qingKong()
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        Glo_RenGongZhiNengHuiHuaDuiLie.clear();
    }
    static QList<TRenGongZhiNengHuiHuaJiLu> duiLie()
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        return Glo_RenGongZhiNengHuiHuaDuiLie;
    }
    // Another thread holds the queue for a moment (a worker storing its
    // answer, the poll); returns once it holds it. The caller joins it.
    static std::thread chiYouDuiLie(std::chrono::milliseconds howLong)
    {
        QSemaphore held;
        std::thread other([&held, howLong] {
            QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
            held.release();
            std::this_thread::sleep_for(howLong);
        });
        held.acquire();
        return other;
    }
    static void xie(quint32 key, const QString& value) { TIniCfgDataModule::ShiLi()->XieWenBen(key, value); }
    // Another program on the settings file refuses every write to it (true;
    // but those of `exceptKey` when given) or takes them again (false);
    // reading goes on.
    void juJueXieRu(bool refused, quint32 exceptKey = 0) const
    {
        const QString name = QStringLiteral("aitest-other-program");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            other.setDatabaseName(settingsPath());
            if (other.open()) {
                QSqlQuery q(other);
                for (const char* write : {"INSERT", "UPDATE"})
                    q.exec(refused ? QStringLiteral("CREATE TRIGGER aitest_no_%1 BEFORE %1 ON AA10A1 WHEN "
                                                    "NEW.AAA102 <> %2 BEGIN SELECT RAISE(ABORT, 'writes refused'); END")
                                         .arg(QLatin1String(write))
                                         .arg(exceptKey)
                                   : QStringLiteral("DROP TRIGGER IF EXISTS aitest_no_%1").arg(QLatin1String(write)));
            }
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QTemporaryDir m_dir;
    LiaoTianFuWuQi m_waiWang;
};

// Answers every message box that shows with the given button, and keeps its
// text and the buttons it offered.
class DaFu : public QObject
{
public:
    explicit DaFu(int button)
    {
        connect(&m_timer, &QTimer::timeout, this, [this, button] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (box && box->isVisible()) {
                    texts << box->text();
                    buttons << box->standardButtons();
                    // A button the box does not offer: closed unanswered.
                    if (QAbstractButton* offered = box->button(QMessageBox::StandardButton(button)))
                        offered->click();
                    else
                        box->reject();
                }
            }
        });
        m_timer.start(10);
    }
    QStringList texts;
    QList<QMessageBox::StandardButtons> buttons;

private:
    QTimer m_timer;
};

} // namespace aitest
