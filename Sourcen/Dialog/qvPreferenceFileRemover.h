#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// The software reset of the welcome window's service functions: the user's settings files,
// the preview files, several preference groups and Qt's settings store go, and the user is
// told whether everything could be removed.
class CqvPreferenceFileRemover : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void slotRemoveAllPreferenceFiles();
};

// Removes the files of the folder whose names begin with `prefix` and contain `part` (empty
// matches all); sub-folders are emptied and removed. Files beginning with "FrameSet" are
// kept, links are removed and never entered. With both empty the folder itself goes too.
// True when everything that matched was removed; a missing folder counts as removed.
bool removeFilesInFolder(const QString& folder, const QString& prefix, const QString& part);
// Clears the application's Qt settings store, keeping "introVideoShown" (of "Velmora8") and
// "updateAgreement".
void resetQtSettings();
// The preference and preview files of one scanner ("(<name>)" in their names).
void removeScannerSpecificFiles(const QString& scannerName);
