#pragma once

#include <QLatin1String>

// Gives `object` (a widget, action or timer just made) the objectName by which
// the tests and the language pass find it, and hands it back, so that a control
// is made and named in one expression.
template <class Object>
Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
