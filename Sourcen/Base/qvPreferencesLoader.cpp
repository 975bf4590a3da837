#include "Base/qvPreferencesLoader.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferencesSaver.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvGuiHelpers.h"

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
const char* const kWarningIcon = ":/QV8_items/Logos/warning.png";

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
    showMessageBox(nullptr, tr("Load Preferences"), text, QString(), QString::fromLatin1(kWarningIcon));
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
    if (!unpackFolder.isValid() || !unpackArchive(mArchivePath, unpackFolder.path(), unpacked, refused)
        || !unpacked.contains(CqvPreferencesSaver::informationFileName())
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
    if (refused > 0 || accepted.size() != unpacked.size() - 1) {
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
