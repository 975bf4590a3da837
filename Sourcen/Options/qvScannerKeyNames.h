#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The per-scanner key names and the names of the files that exist once per scanner model or per
// kind of original. The options object builds its file names from its scan mode, scanner id and
// scanner vendor and model names through these.

// The key name of a scanner identifier; "Other" for identifiers not in the table.
QString scannerKeyName(quint32 scannerId);
// The code of a scan mode 1..12 in file names ("R", "T", ..., "T6x12"); empty for other modes.
QString scanModeFileCode(int scanMode);
// Vendor, a blank and model when both are set, else empty.
QString scannerDisplayName(const QString& vendor, const QString& model);
// Vendor, a blank and model, also when one of them is empty.
QString scannerVendorAndModel(const QString& vendor, const QString& model);
// The display name with "/" replaced by "_", usable inside a file name.
QString scannerNamePart(const QString& vendor, const QString& model);

// Code + "(" + name part + ")" + ".xml" (the parentheses only when both are set); ".xml" and a
// log line for an unknown scan mode.
QString frameSettingsFileNameXML(int scanMode, const QString& namePart);
// "Zoom" or "Prev", the code and "(" + name part + ")"; empty and a log line for an unknown
// scan mode.
QString previewFileName(bool zoom, int scanMode, const QString& namePart);
// The preview file in the given folder (plain path or "file:" folder); empty when either is empty.
QString previewFilePath(const QString& previewsFolder, const QString& previewFileName);
QString masksFileName(const QString& namePart);
QString optionsFileName(const QString& namePart);
QString scanDimensionsFileName(quint32 scannerId);
// The frame-settings file ("FrameSettings" + frameSettingsFileName), or with `frameSets` the
// frame-set file ("FrameSets" + frameSettingsFileName), of a preferences folder (plain path or
// "file:" folder), as a plain path.
QString frameSettingsFilePath(
    const QString& prefsFolder, const QString& frameSettingsFileName, bool frameSets = false);
// The names of the entries of that file (its root's children, names unescaped), in document
// order; empty when the file cannot be read or its root is not "FrameSettings" ("FrameSet").
QStringList frameSettingsNames(
    const QString& prefsFolder, const QString& frameSettingsFileName, bool frameSets = false);
// "QVprof" + K/T/R + " (" + model text + ").icc".
QString standardInputProfileName(
    quint32 scannerId, const QString& modelName, bool transparency, bool kodachrome);
// Creates "IT8Calibration_<date and time>" on the desktop; on success stores its absolute path
// in `folder` and returns true, otherwise logs and leaves `folder` unchanged.
bool createIT8LogFolder(QString& folder);
