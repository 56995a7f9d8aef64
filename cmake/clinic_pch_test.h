#include <QtCore>
#include <QtSql>
#include <QtTest>
