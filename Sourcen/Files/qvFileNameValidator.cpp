#include "Files/qvFileNameValidator.h"

#include "Files/qvFile.h"

CqvFileNameValidator::CqvFileNameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State CqvFileNameValidator::validate(QString& input, int& position) const
{
    Q_UNUSED(position)
    // An empty field may be left while typing; its owner decides what an empty name means.
    if (input.isEmpty()) return Intermediate;
    // A lone separator is the commonest slip; refused without filling the log.
    if (input == QLatin1String("/")) return Invalid;
    return CqvFile::isValidFilename(input) ? Acceptable : Invalid;
}
