#include "Files/qvFileNameRules.h"

#include "Files/qvFile.h"

bool NqvFileNameRules::isUsableName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return false;
    return CqvFile::isValidFilename(name);
}
