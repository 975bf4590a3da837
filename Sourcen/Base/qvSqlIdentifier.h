#pragma once

#include <QtCore/QString>

// A table or column name as an SQL identifier: the whole name in double quotes, inner double
// quotes doubled. Unlike the driver's own quoting it never passes a name through as already
// quoted and never splits it at dots, so any stored name addresses exactly its own object.
QString quoteSqlIdentifier(const QString& name);
