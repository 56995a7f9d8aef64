#pragma once

#include "support/TestDatabase.h"

namespace clinictest {

// A fresh database that the data module is connected to, as start-up does;
// the module's connection is closed again before the file goes.
class ModuleDatabase : public TestDatabase
{
public:
    ModuleDatabase();
    ~ModuleDatabase();

    bool isConnected() const { return m_connected; }
    QString connectError() const { return m_error; }

private:
    bool m_connected = false;
    QString m_error;
};

} // namespace clinictest
