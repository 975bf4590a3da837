#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The working-space profiles that the system expects by description ("sRGB IEC61966-2.1",
// "Adobe RGB (1998)", "eciRGB v2"), built from their published white points, primaries and
// tone curves.
namespace NqvStandardProfiles {
// Writes each profile of `descriptions` (all of them when empty) whose file is missing into
// `folder` (created when needed); a readable profile already there is left alone, an empty or
// unreadable one is written again. Returns how many profiles were written.
int installMissing(const QString& folder, const QStringList& descriptions = QStringList());
// The profile bytes of one description above; empty for any other description.
QByteArray build(const QString& description);
} // namespace NqvStandardProfiles
