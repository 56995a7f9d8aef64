#include "GLO_Object.h"

GLO_Object::GLO_Object(QObject* parent)
    : QObject(parent)
{
}
