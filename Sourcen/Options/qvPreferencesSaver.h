#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// Writes the preference files of one scanner into a zip archive, led by an information file
// that names the scanner, so that the settings can be moved to another computer. One object
// per export: construct, run savePreferences once, destroy.
class CqvPreferencesSaver : public QObject
{
    Q_OBJECT

public:
    CqvPreferencesSaver(const QString& archivePath, int scannerId);

    // Writes the archive in one go (it replaces a file of that name only when complete); false
    // and a log line when the archive could not be written.
    bool savePreferences();
    // The text that every preference file of the scanner carries in its base name.
    QString getScannerFilter() const;
    // The same for any scanner, taking the vendor and model names from the global options.
    static QString scannerFilter(int scannerId);
    // The name of the information file inside an archive.
    static QString informationFileName();
    // The preference files of the scanner in `prefsFolder`, as an export writes them: every
    // entry whose base name holds `filter` and not "Prefs", sorted by name regardless of case.
    static QStringList scannerFileNames(const QString& prefsFolder, const QString& filter);
    // Whether an export writes the file of that name for the scanner of `filter`.
    static bool isScannerFileName(const QString& fileName, const QString& filter);

private:
    bool mInitialised = false;
    QString mPrefsFolder; // with a trailing "/"
    QString mArchivePath;
    int mScannerId = 0;
};
