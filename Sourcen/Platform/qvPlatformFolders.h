#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// Where the operating system keeps the user's folders. Everything the programs write lives
// below the per-user folders ($XDG_DATA_HOME and friends), so that tests and sandboxes can
// redirect them; read-only data installed with the programs is looked up in the XDG data
// folders (/usr/share/...). No folder shared by all users is ever created.
namespace NqvPlatform {
// The user's writable application-data folder ($XDG_DATA_HOME, ~/.local/share).
QString userDataFolder();
QString desktopFolder();
QString picturesFolder();
QString documentsFolder();
// The first installed data folder named `relativePath` below one of the XDG data folders, or
// an empty text when none exists.
QString findInstalledDataFolder(const QString& relativePath);
// "TEMP" when it is set, else Qt's temporary folder (TMPDIR, /tmp).
QString tempFolder();
// A folder below `base` that only this user can enter: `base`/`name` when it is free or already
// ours (a real folder, not a link, owned by this user; its mode narrowed to 0700). When another
// user or a link holds that name, a fresh folder "`name`-XXXXXX" made by mkdtemp stands in for
// it for the rest of the process. Empty when neither can be had.
QString privateFolder(const QString& base, const QString& name);
// The folder into which the programs write colour profiles ($XDG_DATA_HOME/icc, created).
QString userColourProfileFolder();
// The system's colour-profile folders that exist, for reading.
QStringList systemColourProfileFolders();
// The display profile chosen in the settings ("Colour/DisplayProfile"); empty when none is set.
QString displayProfilePath();
} // namespace NqvPlatform
