#include <QtCore>
#include <QtSql>
