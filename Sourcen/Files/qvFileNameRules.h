#pragma once

#include <QtCore/QString>

// Names that the programs turn into file names of their own folders without change (hot-folder
// definitions, processing presets).
namespace NqvFileNameRules {
// A name that stays a single entry of its folder: not empty, not "." or "..", no control
// character, and accepted by CqvFile::isValidFilename (no separator, not too long). A refused
// name is logged in one line.
bool isUsableName(const QString& name);
} // namespace NqvFileNameRules
