#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

class CqvICCLut16Entry;
class CqvICCProfile;

// Profiles for the tests of the profile editor: a printer profile built by the system's own
// printer-profile builder at its low resolution from a synthetic RGB printer with a slight
// red cast, written into the user's colour folder where the engine list finds it.
namespace NqvEditorTestProfiles {
// The bytes of the printer profile (built once per process), description "Test printer".
const QByteArray& printerProfile();
// The printer profile with another description and, unless ours, another copyright text.
QByteArray variant(const QString& description, const QString& copyright = QString());
// The profile written into the user colour folder under the name; its plain path. The engine
// list reads its folders again.
QString install(const QString& fileName, const QByteArray& bytes);
// The user colour folder (the system colour folder of the editor), plain.
QString colourFolder();
// Removes every file of the user colour folder except the working spaces.
void clearColourFolder();
// The grid of a 16-bit table tag as its bytes, empty when the tag has none.
std::vector<quint16> gridOf(const QByteArray& profile, const char* tag);
// The bytes of a profile object.
QByteArray bytesOf(CqvICCProfile& profile);
} // namespace NqvEditorTestProfiles
