#pragma once

#include <QtCore/QString>

// Checks on a shared library file before it is loaded. The dynamic loader maps the file's
// segments as the headers describe them and touches them right away: a file cut short (an
// interrupted copy or update) ends the process with SIGBUS inside the loader instead of an
// error it could report.
namespace NqvLibraryFile {
// Whether `path` is an ELF shared library for this platform whose file holds everything its
// headers place in it: the program headers, every segment's bytes, the section header table
// and each section's bytes. When not, `reason` says what is wrong.
bool isCompleteLibrary(const QString& path, QString& reason);
} // namespace NqvLibraryFile
