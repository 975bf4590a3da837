#pragma once

#include <QtCore/QObject>
#include <QtGui/QFont>

// Small steps of the forms that are built in code as the designer would generate them.
namespace NqvFormBuilding
{
// Gives the object its form name and hands it back.
template<class W>
W* named(W* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The application's font at a point size of the form.
inline QFont pointFont(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}
} // namespace NqvFormBuilding
