#pragma once

#include <QtCore/QString>

#include <mutex>
#include <string>

// Serialises, process-wide, opening an image file through Exiv2 and reading its metadata.
// Not recursive: no code may hold it while calling another operation that takes it.
extern std::mutex metadataFileMutex;

// The one place where the program meets Exiv2 as a whole; callers include Exiv2's own headers
// in their .cpp files only.
namespace NqvExiv2 {
// Makes Exiv2 ready once per process: the XMP toolkit under a lock of its own (it is not
// thread-safe without one, and writes run outside metadataFileMutex), its log into ours.
void initialise();
// A file path in the form Exiv2 opens, without a leading "file:".
std::string filePath(const QString& path);
} // namespace NqvExiv2
