#pragma once

#include <QObject>

// Base of every non-visual service of the program.
class GLO_Object : public QObject
{
    Q_OBJECT

public:
    explicit GLO_Object(QObject* parent = nullptr);
};
