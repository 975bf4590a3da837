#pragma once

#include "Base/qvSystem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QProcess;

// The colour server's own system services beside the shared ones of NqvSystem (whose folders it
// takes after setColourServerProgram(true)): the installed image applications for the viewer
// choice, its autostart entry, and finding and starting the scanning program. No state; main
// thread.
namespace NqvSystem {
// The programs of the desktop entries ("applications/*.desktop" on the XDG data paths, the
// user's first) that open an image type and whose command names an existing executable; each
// absolute path once.
// The colour server's own product folder below the data folders.
QString getProductFolderName();
// The scanning program's preferences folder (kind 20 of the folder table), with "file:".
QString getVelmoraPrefsFolder();
QStringList getAppPathsApplications();
// The files that the desktop entries name as their icon by an absolute path and that exist; each
// once. Such an icon is often the installed program itself.
QStringList getUninstallIconApplications();
// The programs above followed by the icon files that they do not hold yet.
QStringList getInstalledApplications();
// With an application: the application with the file's absolute path as its one argument;
// without: the file's default application.
void openWithApplication(const QString& applicationPath, const QString& filePath, QProcess* process = nullptr);
// Writes or removes "$XDG_CONFIG_HOME/autostart/Kelvara.desktop", which starts the running
// program with the argument "--argument". False, with the reason in `errorText`, when the
// entry could not be written or removed.
bool setAutostart(bool on, QString* errorText = nullptr);
QString autostartEntryPath();
// A symbolic link's final target, empty when that is gone; an existing path itself; empty for
// a path that does not exist.
QString resolveShortcut(const QString& path);
// The scanning program beside the colour server, then those named by desktop entries; links
// followed.
QStringList findVelmoraInstallations();
// Start the first installation found, detached and without arguments; what happened is
// appended to `log`.
bool startVelmoraApp(QString& log);
bool startHDRApp(QString& log);
} // namespace NqvSystem
