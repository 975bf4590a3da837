#include "Options/qvPreferencesLoader.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvPreferencesSaver.h"
#include "Options/qvPrefsArchive.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

#include <memory>
#include <vector>

namespace {
void logImport(const QString& text)
{
    qvDebug(QStringLiteral("qvPreferencesLoader: ") + text);
}

// The scanner identifier recorded in the information file; false when there is none.
bool readScannerId(const QByteArray& content, int& scannerId)
{
    QByteArray bytes = content;
    QBuffer file(&bytes);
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

QString CqvPreferencesLoader::refusalText(const QString& reason) const
{
    // The refusal keeps its first sentence and adds which file and why, as the log has it.
    return tr("Preferences could not be loaded.") + QLatin1Char('\n')
        + tr("The file %1 was refused: %2.").arg(QDir::toNativeSeparators(mArchivePath), reason);
}

bool CqvPreferencesLoader::loadPreferences()
{
    if (!mInitialised) return false;

    // The archive is read and checked whole in memory: nothing of it touches a folder of the
    // user's before every check has passed and the user has agreed.
    CqvPrefsArchive archive;
    const CqvPrefsArchive::EqvStatus status = archive.load(mArchivePath);
    if (status == CqvPrefsArchive::EqvStatus::kRefused) {
        logImport(QStringLiteral("refused the archive ") + NqvLogText::quoted(mArchivePath));
        showInformation(refusalText(archive.refusalReason()));
        return false;
    }
    const CqvPrefsArchive::SqvEntry* information = archive.find(CqvPreferencesSaver::informationFileName());
    int archivedScannerId = 0;
    if (status != CqvPrefsArchive::EqvStatus::kRead || !information
        || !readScannerId(information->content, archivedScannerId) || archivedScannerId != mScannerId) {
        showInformation(tr("This preferences are not supported for this version."));
        return false;
    }

    // Only what an export for this scanner writes may come back: never the preferences
    // database, another scanner's files or anything outside the preferences folder. An
    // archive with anything else in it is not one of ours, and is refused whole.
    const QString filter = CqvPreferencesSaver::scannerFilter(mScannerId);
    for (const CqvPrefsArchive::SqvEntry& entry : archive.entries()) {
        if (&entry == information || CqvPreferencesSaver::isScannerFileName(entry.name, filter)) continue;
        const QString reason = QStringLiteral("the entry %1 is one that no export writes").arg(NqvLogText::quoted(entry.name));
        logImport(QStringLiteral("refused the archive %1: %2").arg(NqvLogText::quoted(mArchivePath), reason));
        showInformation(refusalText(reason));
        return false;
    }

    if (!confirmOverwrite()) return false;

    // Every file is written out before the first one replaces its original, so that a full
    // disk does not leave half the preferences replaced; a failed import leaves nothing of
    // itself behind.
    bool ok = QDir().mkpath(mPrefsFolder);
    std::vector<std::unique_ptr<QSaveFile>> targets;
    for (const CqvPrefsArchive::SqvEntry& entry : archive.entries()) {
        if (!ok) break;
        if (&entry == information) continue;
        auto target = std::make_unique<QSaveFile>(mPrefsFolder + QLatin1Char('/') + entry.name);
        const SqvSaveStatus staged = NqvSaveFile::stage(*target, entry.content);
        ok = staged.ok;
        if (!ok) logImport(QStringLiteral("cannot copy %1: %2").arg(NqvLogText::quoted(entry.name), staged.reason));
        targets.push_back(std::move(target));
    }
    for (const auto& target : targets) {
        if (!ok) {
            target->cancelWriting();
        } else if (!target->commit()) {
            logImport(QStringLiteral("cannot replace %1: %2")
                          .arg(NqvLogText::quoted(target->fileName()), target->errorString()));
            ok = false;
        }
    }

    showInformation(ok ? tr("Preferences loaded successfully.") : tr("Preferences could not be loaded."));
    return ok;
}
