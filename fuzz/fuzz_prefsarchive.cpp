// Feeds arbitrary bytes to the preferences-archive reader and unpacks what it accepts into a
// private folder, as an import does after the user agreed. Whatever the bytes, the reader must
// stay within its limits, and every accepted entry must be a bare name that lands inside the
// folder.
#include "Options/qvPrefsArchive.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > size_t(CqvPrefsArchive::kMaximumArchiveBytes)) return 0;
    const QByteArray zip = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    CqvPrefsArchive archive;
    if (archive.read(zip) != CqvPrefsArchive::EqvStatus::kRead) {
        if (!archive.entries().isEmpty()) std::abort();
        return 0;
    }
    if (archive.entries().size() > CqvPrefsArchive::kMaximumEntries) std::abort();
    qint64 total = 0;
    for (const CqvPrefsArchive::SqvEntry& entry : archive.entries()) {
        if (!CqvPrefsArchive::isBareFileName(entry.name)
            || entry.content.size() > CqvPrefsArchive::kMaximumEntryBytes)
            std::abort();
        total += entry.content.size();
    }
    if (total > CqvPrefsArchive::kMaximumTotalBytes) std::abort();

    QTemporaryDir folder;
    if (!folder.isValid()) return 0;
    for (const CqvPrefsArchive::SqvEntry& entry : archive.entries()) {
        QFile out(folder.filePath(entry.name));
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) std::abort(); // names are unique
        out.write(entry.content);
        if (QFileInfo(out.fileName()).absolutePath() != QDir(folder.path()).absolutePath()) std::abort();
    }
    return 0;
}
