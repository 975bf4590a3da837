#pragma once

#include <QtCore/QString>

// The desktop's shell: revealing a file in the file manager and opening files with programs.
// Programs are always started with an argument list, never through a command line.
namespace NqvPlatform {
// Asks the desktop's file manager (org.freedesktop.FileManager1.ShowItems over the session
// bus) to show the file selected; true when the file manager accepted the call.
bool showItemInFileManager(const QString& filePath);
// Opens a local file or folder with the desktop's default application.
bool openWithDefaultApplication(const QString& path);
// Starts `program` detached with the one argument `filePath`.
bool startProgramDetached(const QString& program, const QString& filePath);
// Starts `program` detached without arguments.
bool startProgramDetached(const QString& program);
} // namespace NqvPlatform
