#include "Options/qvPreferencesLoader.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvPreferencesSaver.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/private/qzipreader_p.h>

#include <memory>
#include <vector>
#include <zlib.h>

namespace {

void logImport(const QString& text)
{
    qvDebug(QStringLiteral("qvPreferencesLoader: ") + text);
}

// A name that stays inside the folder it is joined to: no separators, no parent or
// current-folder parts, no hidden files, no control characters.
bool isBareFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

// Little-endian fields of the zip records; the caller has checked that they lie inside.
quint32 read16(const QByteArray& data, qint64 at)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 read32(const QByteArray& data, qint64 at)
{
    return read16(data, at) | read16(data, at + 2) << 16;
}

// Whether every entry of the central directory inflates to no more than its recorded size.
// The zip reader trusts the recorded size and grows its buffer until a lying entry fits, so a
// few kilobytes could ask for gigabytes; this walk inflates in small steps and stops at the
// recorded size.
bool entriesKeepTheirRecordedSizes(const QByteArray& zip)
{
    const qint64 size = zip.size();
    // The end record: 22 bytes and a comment of up to 65535.
    qint64 end = -1;
    for (qint64 at = size - 22; at >= 0 && at >= size - 22 - 65535; --at)
        if (read32(zip, at) == 0x06054b50u) {
            end = at;
            break;
        }
    if (end < 0) return false;
    const qint64 count = read16(zip, end + 10);
    qint64 entry = read32(zip, end + 16);
    for (qint64 i = 0; i < count; ++i) {
        if (entry < 0 || entry + 46 > size || read32(zip, entry) != 0x02014b50u) return false;
        const quint32 method = read16(zip, entry + 10);
        const qint64 packed = read32(zip, entry + 20);
        const qint64 unpacked = read32(zip, entry + 24);
        const qint64 local = read32(zip, entry + 42);
        entry += 46 + qint64(read16(zip, entry + 28)) + read16(zip, entry + 30) + read16(zip, entry + 32);
        if (unpacked > CqvPreferencesLoader::kMaximumEntryBytes) continue; // refused by size anyway
        if (local + 30 > size || read32(zip, local) != 0x04034b50u) return false;
        const qint64 data = local + 30 + read16(zip, local + 26) + read16(zip, local + 28);
        if (data + packed > size) return false;
        if (method == 0) {
            if (packed != unpacked) return false;
            continue;
        }
        if (method != 8) return false;
        z_stream stream {};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
        stream.avail_in = uInt(packed);
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        qint64 produced = 0;
        int result = Z_OK;
        while (result == Z_OK && produced <= unpacked) {
            stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            result = inflate(&stream, Z_NO_FLUSH);
            produced += chunk.size() - qint64(stream.avail_out);
            if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
                break;
        }
        inflateEnd(&stream);
        if (result != Z_STREAM_END || produced != unpacked) return false;
    }
    return true;
}

// The archive's plain files that pass the checks, written into `folder`, with the number of
// entries that did not; false when the archive cannot be read at all.
bool unpackArchive(const QString& archivePath, const QString& folder, QStringList& unpacked, int& refused)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        logImport(QStringLiteral("cannot open ") + archivePath + QStringLiteral(": ") + file.errorString());
        return false;
    }
    if (file.size() > CqvPreferencesLoader::kMaximumArchiveBytes) {
        logImport(QStringLiteral("archive too large: ") + archivePath);
        return false;
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QZipReader zip(&buffer);
    if (!zip.isReadable() || zip.status() != QZipReader::NoError) {
        logImport(QStringLiteral("not a readable archive: ") + archivePath);
        return false;
    }
    const QVector<QZipReader::FileInfo> entries = zip.fileInfoList();
    if (entries.size() > CqvPreferencesLoader::kMaximumEntries) {
        logImport(QStringLiteral("too many entries: ") + archivePath);
        return false;
    }
    // Without entries the reader found no directory: nothing to check, nothing to take.
    if (!entries.isEmpty() && !entriesKeepTheirRecordedSizes(bytes)) {
        logImport(QStringLiteral("refused an archive whose entries do not match their recorded sizes: ")
            + archivePath);
        ++refused;
        return true;
    }
    QSet<QString> seen;
    for (const QZipReader::FileInfo& entry : entries) {
        const QString& name = entry.filePath;
        if (!entry.isFile || entry.isSymLink || entry.isDir) {
            logImport(QStringLiteral("skipped an entry that is not a plain file: ") + name);
            ++refused;
            continue;
        }
        if (!isBareFileName(name)) {
            logImport(QStringLiteral("skipped an entry outside the archive's root: ") + name);
            ++refused;
            continue;
        }
        if (entry.size < 0 || entry.size > CqvPreferencesLoader::kMaximumEntryBytes) {
            logImport(QStringLiteral("skipped an oversized entry: ") + name);
            ++refused;
            continue;
        }
        // The reader finds entries by name; a second entry of the same name could not be
        // told apart from the first.
        if (seen.contains(name)) {
            logImport(QStringLiteral("skipped a repeated entry: ") + name);
            ++refused;
            continue;
        }
        seen.insert(name);
        const QByteArray data = zip.fileData(name);
        const quint32 crc
            = quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        if (data.size() != entry.size || crc != entry.crc) {
            logImport(QStringLiteral("skipped a damaged entry: ") + name);
            ++refused;
            continue;
        }
        QFile out(folder + QLatin1Char('/') + name);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(data) != data.size()) {
            logImport(QStringLiteral("cannot unpack ") + name + QStringLiteral(": ") + out.errorString());
            ++refused;
            continue;
        }
        unpacked << name;
    }
    return true;
}

// The scanner identifier recorded in the information file; false when there is none.
bool readScannerId(const QString& path, int& scannerId)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    CqvParameterSet information;
    readParameterSet(file, information);
    if (!information.contains("ScannerID")) return false;
    QString text;
    information.getString("ScannerID", text);
    bool ok = false;
    scannerId = text.trimmed().toInt(&ok);
    return ok && !text.trimmed().isEmpty();
}
} // namespace

CqvPreferencesLoader::CqvPreferencesLoader(const QString& archivePath, int scannerId)
    : mInitialised(true),
      mPrefsFolder(stripFilePrefix(NqvSystem::getFolderPath(NqvSystem::kFolderPrefs))),
      mArchivePath(archivePath),
      mScannerId(scannerId)
{ }

CqvPreferencesLoader::~CqvPreferencesLoader() = default;

bool CqvPreferencesLoader::confirmOverwrite()
{
    return showQuestionWithDontShowAgain(nullptr, tr("Load Preferences"),
        tr("Your current preferences will be overwritten.\nAre you sure?"), QString(), nullptr);
}

void CqvPreferencesLoader::showInformation(const QString& text)
{
    showMessageBox(nullptr, tr("Load Preferences"), text, QString(), QString::fromLatin1(kWarningIconPath));
}

bool CqvPreferencesLoader::loadPreferences()
{
    if (!mInitialised) return false;

    // A private folder of our own: whatever the archive holds never touches a folder that
    // the user owns until it has passed every check, and goes away with this object.
    QTemporaryDir unpackFolder;
    QStringList unpacked;
    int refused = 0;
    int archivedScannerId = 0;
    const bool readable
        = unpackFolder.isValid() && unpackArchive(mArchivePath, unpackFolder.path(), unpacked, refused);
    if (readable && refused > 0) {
        logImport(QStringLiteral("refused an archive with entries that no export writes: ") + mArchivePath);
        showInformation(tr("Preferences could not be loaded."));
        return false;
    }
    if (!readable || !unpacked.contains(CqvPreferencesSaver::informationFileName())
        || !readScannerId(
            unpackFolder.filePath(CqvPreferencesSaver::informationFileName()), archivedScannerId)
        || archivedScannerId != mScannerId) {
        showInformation(tr("This preferences are not supported for this version."));
        return false;
    }

    // Only what an export for this scanner writes may come back: never the preferences
    // database, another scanner's files or anything outside the preferences folder. An
    // archive with anything else in it is not one of ours, and is refused whole.
    const QStringList accepted = CqvPreferencesSaver::scannerFileNames(
        unpackFolder.path(), CqvPreferencesSaver::scannerFilter(mScannerId));
    if (accepted.size() != unpacked.size() - 1) {
        logImport(QStringLiteral("refused an archive with entries that no export writes: ") + mArchivePath);
        showInformation(tr("Preferences could not be loaded."));
        return false;
    }

    if (!confirmOverwrite()) return false;

    // Every file is written out before the first one replaces its original, so that a full
    // disk does not leave half the preferences replaced.
    bool ok = QDir().mkpath(mPrefsFolder);
    std::vector<std::unique_ptr<QSaveFile>> targets;
    for (const QString& name : accepted) {
        if (!ok) break;
        QFile source(unpackFolder.filePath(name));
        if (!QFileInfo(source.fileName()).isFile()) continue;
        auto target = std::make_unique<QSaveFile>(mPrefsFolder + QLatin1Char('/') + name);
        if (!source.open(QIODevice::ReadOnly) || !target->open(QIODevice::WriteOnly)) {
            ok = false;
        } else {
            const QByteArray content = source.readAll();
            ok = source.error() == QFileDevice::NoError && target->write(content) == content.size();
        }
        if (!ok)
            logImport(QStringLiteral("cannot copy ") + name + QStringLiteral(": ") + target->errorString());
        targets.push_back(std::move(target));
    }
    for (const auto& target : targets) {
        if (!ok) {
            target->cancelWriting();
        } else if (!target->commit()) {
            logImport(QStringLiteral("cannot replace ") + target->fileName() + QStringLiteral(": ")
                + target->errorString());
            ok = false;
        }
    }

    showInformation(ok ? tr("Preferences loaded successfully.") : tr("Preferences could not be loaded."));
    return ok;
}
