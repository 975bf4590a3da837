/*
 * Tests for empty, dot and control-character names before CqvFile::isValidFilename judges length
 * and separators, so a refused name is logged by one of the two and not by both.
 */
#include "Files/qvFileNameRules.h"

#include "Files/qvFile.h"

#include "Base/qvLogFile.h"

bool NqvFileNameRules::isUsableName(const QString& name)
{
    bool usable = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) usable = false;
    if (!usable) {
        qvDebug(QStringLiteral("NqvFileNameRules::isUsableName: \"%1\" is not a name of its own in a folder").arg(name));
        return false;
    }
    // It logs its own refusal.
    return CqvFile::isValidFilename(name);
}
