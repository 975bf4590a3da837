#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// Reads a preferences archive of CqvPreferencesSaver back into the user preferences folder,
// when it was written for the same scanner and the user agrees. The archive is outside
// input: only plain files with bare names, of bounded size, that an export for this scanner
// would have written are taken (CqvPrefsArchive has the limits). One object per import: construct, run
// loadPreferences once, destroy.
class CqvPreferencesLoader : public QObject
{
    Q_OBJECT

public:
    CqvPreferencesLoader(const QString& archivePath, int scannerId);
    ~CqvPreferencesLoader() override;

    // True when the archive's files were copied into the preferences folder; false when it
    // was refused, declined or could not be copied (the user has been told).
    bool loadPreferences();

protected:
    // The user's answers; tests answer in place of the message boxes.
    virtual bool confirmOverwrite();
    virtual void showInformation(const QString& text);

private:
    // What the user is told of a refused archive: that it could not be loaded, which file, why.
    QString refusalText(const QString& reason) const;

    bool mInitialised = false;
    QString mPrefsFolder; // without a trailing "/"
    QString mArchivePath;
    int mScannerId = 0;
};
