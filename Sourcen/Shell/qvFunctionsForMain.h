#pragma once

// qtMessageHandler, which the colour server installs too
#include "Dialog/qvQtMessageHandler.h"

#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class CqvSingleApplicationChecker;
class QObject;
class QSplashScreen;

// The scanning program's start-up, from the launcher kind to the end of the last window. Each
// step is a function of its own so that tests can run it alone.

// Sets the launcher kind of the global options from the program arguments: the first argument
// containing "--from" or "--auto-scan" (any case) decides. Always true.
bool checkLaunchArguments(const QStringList& arguments);
// Application names, event filter, message handler, style sheet, palette, meta-types,
// film profiles and the boxes that lower layers show.
void setUpApplication();
// The welcome window (or, for an auto-scan start, the stored choice); writes the chosen
// language and scanner. True when the user started. With `updateChecker` given, a running update
// check is handed over there for the scanning window; else it goes with the welcome window.
bool runWelcomeStep(int& deviceIdentifier, QString& devicePath, QLocale& locale, bool& removeScannerPrefs,
    QObject** updateChecker = nullptr);
// The stored device and language of an auto-scan start; false (and status message 3 to the
// controlling program) when the stored scanner is not there.
bool prepareAutoScanStart(int& deviceIdentifier, QString& devicePath, QLocale& locale);
// False, after telling the user, when the device is of no vendor the program supports.
bool reportScannerStartProblem(const QString& devicePath, int vendorCode, int familyCode, const QLocale& locale);
// False, after telling the user, when the examples or the film profiles are not installed.
bool checkInstallationFolders();
QSplashScreen* showStartupSplash();
// The number of entries of a folder, "." and ".." included; 0 when it does not exist.
int countFolderEntries(const QString& folder);
// The folder below the first of XDG_DATA_DIRS that has it (the user's own data folder not
// counted); empty when none has.
QString installedDataFolder(const QString& relativePath);
// The film-profile folder that holds profiles: the installed one, else the user's.
QString installedOrUserTonaquistFolder();
// The negative-film profiles of both programs' start: the user's own, and while he has none,
// the installed ones (a colour server without them would convert a negative without its film's
// curve).
void loadFilmProfiles();

// A damaged settings database was moved aside when the store opened and the settings started
// afresh: the user is told once, with the file that was kept. Both programs call it at their
// start, before their first window.
void tellOfResetSettings();

namespace CqvFunctionsForMain {
// The whole start-up and run; returns the exit code: 0, or 1 when start-up ended on an error.
int launchUI();
} // namespace CqvFunctionsForMain
