#pragma once

// One settings file and one fallback key file per test class, and no desktop
// keyring: the tests run where none runs, so the fallback file is what they use.

#include "MiYaoCunChu.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThreadPool>

namespace aitest {

class HuanJing
{
public:
    HuanJing()
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        TIniCfgDataModule::ShiLi()->DaKai(settingsPath());
        miyao::SheZhiHouBeiWenJian(keyPath());
    }
    ~HuanJing()
    {
        // No worker of a case outlives it.
        QThreadPool::globalInstance()->waitForDone(30000);
        qingKong();
        miyao::SheZhiHouBeiWenJian(QString());
        TIniCfgDataModule::ShiLi()->GuanBi();
    }
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("zel_dovrak.db3")); }
    QString keyPath() const { return m_dir.filePath(QStringLiteral("config/ai-miyao.json")); }
    QString path() const { return m_dir.path(); }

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
    static void xie(quint32 key, const QString& value) { TIniCfgDataModule::ShiLi()->XieWenBen(key, value); }

private:
    QTemporaryDir m_dir;
};

} // namespace aitest
