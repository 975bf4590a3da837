#pragma once

#include <QtCore/QString>

// A program version as stored in settings, sessions and thumbnails. Valid versions start at 8.
struct SqvVersionNumber
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    bool operator==(const SqvVersionNumber& other) const
    {
        return major == other.major && minor == other.minor && patch == other.patch && build == other.build;
    }
    bool operator!=(const SqvVersionNumber& other) const { return !(*this == other); }
};

SqvVersionNumber getProgramVersion();
// Short text "8.8.0z17" (readable again by parseVersionString); with longForm the text that
// goes into file headers, the log banner and the Exif software entry:
// "8.8.0 r17 (Nov 25 2019)  ba0fa59 25.11. " (build date and stamp of this build).
QString getVersionString(bool longForm = false);
// Major "." minor.
QString getShortVersionString();
QString getBuildNumber();
QString getProductName();
// The program's name, a blank and the version (major "." minor with shortVersion, else the
// short version text); with withScanner a blank and the current scanner's name follow when the
// layer that knows it has registered its source and it gives one.
QString getProgramTitle(bool withScanner, bool shortVersion);
// The source of the current scanner's name; null unregisters it.
void setProgramTitleScannerSource(QString (*source)());
// The four parts of a short version text; 0.0.0.0 for anything else (the long text included).
SqvVersionNumber parseVersionString(const QString& text);
bool isValidVersion(const SqvVersionNumber& version);
// -1 when a is older than b, 1 when newer, 0 when equal.
int compareVersions(const SqvVersionNumber& a, const SqvVersionNumber& b);
// One 64-bit number that orders versions: ((major*1000+minor)*1000+patch)*1000+build.
qint64 versionKey(const SqvVersionNumber& version);
