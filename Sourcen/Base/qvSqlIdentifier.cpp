/*
 * Turns a name into quoted SQL text: a"b becomes "a""b".
 */
#include "Base/qvSqlIdentifier.h"

QString quoteSqlIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
