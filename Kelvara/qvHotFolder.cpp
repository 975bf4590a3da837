#include "Kelvara/qvHotFolder.h"

#include "Base/qvLogFile.h"
#include "Colour/qvEngineList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvFile.h"
#include "Control/qvScanResult.h"
#include "Files/qvFileNameRules.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderJobNote.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Platform/qvIncomingFile.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
const int registeredFolderType = qRegisterMetaType<CqvHotFolder*>("CqvHotFolder*");

// Every hot folder that lives, so that the folders that watch one source folder can take a new
// picture up together (main thread only).
QList<CqvHotFolder*>& liveFolders()
{
    // Never destroyed: the controller, a singleton made before the first folder, deletes its
    // folders at the program's exit, after a static list made later would be gone.
    static auto* folders = new QList<CqvHotFolder*>;
    return *folders;
}

QString comparablePath(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? CqvHotFolder::withoutTrailingSeparator(info.absoluteFilePath()) : canonical;
}

// Folder words of the error texts.
QString folderWord(const char* word)
{
    return QCoreApplication::translate("CqvHotFolder", word);
}

// QThread's priorities do nothing under the normal Linux scheduler; the nice value of the
// worker thread does, and the job's loading and saving threads inherit it. Raising above
// normal needs a right that a desktop user rarely has: then the thread stays at 0.
int niceValueFor(int priority)
{
    switch (priority) {
    case 0:
        return 10;
    case 2:
        return -5;
    case 3:
        return -10;
    default:
        return 0;
    }
}
// Whether a raw file name ends in one of the image extensions that a hot folder takes (any case).
bool hasImageExtension(const QByteArray& name)
{
    const QByteArray lower = name.toLower();
    for (const char* extension : {".dng", ".jpg", ".jpeg", ".tif", ".tiff"})
        if (lower.endsWith(extension) && lower.size() > int(qstrlen(extension))) return true;
    return false;
}

// How often a folder held back by its archive or error folder, or with files kept after a
// failed filing, looks again without a folder event.
constexpr int kRecheckMs = 2000;

// Whether the file system of the folder has room for `bytes` more.
bool hasRoomFor(const QString& folder, qint64 bytes)
{
    struct statvfs disk
    { };
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) return true;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize) > bytes;
}

// Copies a file's bytes from one open descriptor to a new file; false when not all came over.
bool copyDescriptor(int from, const QByteArray& to)
{
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) return false;
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0 || ::write(out, buffer, size_t(got)) != got) {
            ok = false;
            break;
        }
    }
    ok = ::fsync(out) == 0 && ok;
    ::close(out);
    if (!ok) ::unlink(to.constData());
    return ok;
}

// Image files of the folder whose names are not valid in the file-name encoding: Qt cannot name
// them, so no job could ever open them. They are moved into the error folder under the name
// with the bad bytes replaced, each with a log line; what cannot be moved is logged and stays.
void fileUndecodableNames(const QString& folder, const QString& errorFolder)
{
    const QByteArray encodedFolder = QFile::encodeName(folder);
    DIR* directory = ::opendir(encodedFolder.constData());
    if (!directory) return;
    const QByteArray target = QFile::encodeName(errorFolder);
    while (const struct dirent* entry = ::readdir(directory)) {
        const QByteArray raw(entry->d_name);
        if (!hasImageExtension(raw) || QFile::encodeName(QFile::decodeName(raw)) == raw) continue;
        const QString readable = QFile::decodeName(raw);
        const QByteArray from = encodedFolder + '/' + raw;
        struct stat status
        { };
        if (::lstat(from.constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        QByteArray to;
        for (int n = 0; n < 1000; ++n) {
            const QString name = n == 0 ? readable : QStringLiteral("%1 (%2)").arg(readable).arg(n);
            to = target + '/' + QFile::encodeName(name);
            if (::access(to.constData(), F_OK) != 0) break;
        }
        bool moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
        if (!moved && errno == EXDEV) {
            const int in = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            moved = in >= 0 && copyDescriptor(in, to) && ::unlink(from.constData()) == 0;
            if (in >= 0) ::close(in);
        }
        if (moved)
            qvDebug(QStringLiteral("CqvHotFolder::scanSourceFolder error: the name of %1 in %2 is not valid in the "
                                   "file-name encoding; the file was moved to %3")
                        .arg(readable, folder, QFile::decodeName(to)));
        else
            qvDebug(QStringLiteral("CqvHotFolder::scanSourceFolder error: the name of %1 in %2 is not valid in the "
                                   "file-name encoding and the file could not be moved to the error folder %3")
                        .arg(readable, folder, errorFolder));
    }
    ::closedir(directory);
}
} // namespace


CqvHotFolder::CqvHotFolder(QObject* parent)
    : QObject(parent), mWatcher(new QFileSystemWatcher(this)), mWorker(std::make_unique<QThread>()),
      mTemplate(std::make_unique<SqvProcessParameters>())
{
    Q_UNUSED(registeredFolderType);
    mCms = defaultCmsAttributes();
    mWorkerAnchor = new QObject;
    mWorkerAnchor->moveToThread(mWorker.get());
    mWorker->start(QThread::NormalPriority);
    for (int i = 0; i < kJobsAhead; ++i) {
        mAheadWorkers.push_back(std::make_unique<QThread>());
        mAheadAnchors.push_back(new QObject);
        mAheadAnchors.back()->moveToThread(mAheadWorkers.back().get());
        mAheadWorkers.back()->start(QThread::NormalPriority);
    }
    liveFolders().append(this);
}

CqvHotFolder::~CqvHotFolder()
{
    liveFolders().removeAll(this);
    mChainPreparation.waitForFinished();
    if (mBusyTimer) {
        mBusyTimer->stop();
        mBusyTimer->deleteLater();
    }
    mWorker->quit();
    for (const auto& worker : mAheadWorkers) worker->quit();
    mWorker->wait();
    for (const auto& worker : mAheadWorkers) worker->wait();
    // Their threads have ended: nothing can run on the anchors any more.
    delete mWorkerAnchor;
    for (QObject* anchor : mAheadAnchors) delete anchor;
}

SqvHotFolderCmsAttributes CqvHotFolder::defaultCmsAttributes()
{
    SqvHotFolderCmsAttributes cms;
    const CqvEngineList& engines = CqvEngineList::instance();
    cms.inputProfile = engines.getStandardProfile("sRGB").getFilePath();
    cms.workingSpace = engines.getStandardProfile("eciRGBv2").getFilePath();
    cms.outputProfile = engines.getStandardProfile("sRGB").getFilePath();
    return cms;
}

QString CqvHotFolder::withoutTrailingSeparator(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return path.left(path.size() - 1);
    return path;
}

void CqvHotFolder::setNameAsNew(const QString& name)
{
    mGeneral.name = name;
    mState = EqvState_New;
}

void CqvHotFolder::setNameAsPlaceholder(const QString& name)
{
    mGeneral.name = name;
    mState = EqvState_Placeholder;
}

// ---- definition ----

void CqvHotFolder::applyGeneral(const SqvHotFolderGeneralAttributes& general)
{
    mGeneral = general;
    mGeneral.sourceFolder = withoutTrailingSeparator(general.sourceFolder);
    mGeneral.destinationFolder = withoutTrailingSeparator(general.destinationFolder);
    mGeneral.errorFolder = withoutTrailingSeparator(general.errorFolder);
    mGeneral.archiveFolder = withoutTrailingSeparator(general.archiveFolder);
    validate();
    updateProcessingTemplate();
    resetWatcher();
    applyThreadPriority();
}

bool CqvHotFolder::applyDefinition(const SqvHotFolderGeneralAttributes& general,
    const SqvHotFolderCmsAttributes& cms, const SqvHotFolderExportAttributes& exportAttributes,
    QStringList* refusedErrors, const SqvHotFolderGeneralAttributes* rollBackGeneral)
{
    const SqvHotFolderGeneralAttributes oldGeneral = rollBackGeneral ? *rollBackGeneral : mGeneral;
    const SqvHotFolderCmsAttributes oldCms = mCms;
    const SqvHotFolderExportAttributes oldExport = mExport;
    applyGeneral(general);
    mCms = cms;
    mExport = exportAttributes;
    updateProcessingTemplate();
    if (!hasErrors()) return true;
    if (refusedErrors) *refusedErrors = mErrorTexts;
    if (mState != EqvState_New) {
        applyGeneral(oldGeneral);
        mCms = oldCms;
        mExport = oldExport;
        updateProcessingTemplate();
    }
    return false;
}

void CqvHotFolder::applyReadDefinition(const SqvHotFolderGeneralAttributes& general,
    const SqvHotFolderCmsAttributes& cms, const SqvHotFolderExportAttributes& exportAttributes, bool expanded)
{
    if (mState != EqvState_Stopping) setActive(false, false);
    mExpanded = expanded;
    mCms = cms;
    mExport = exportAttributes;
    applyGeneral(general);
    updateProcessingTemplate();
}

void CqvHotFolder::applyRuntimeSettings()
{
    updateProcessingTemplate();
    resetWatcher();
    applyThreadPriority();
}

CqvHotFolder* CqvHotFolder::copyWithName(const QString& name) const
{
    auto* copy = new CqvHotFolder;
    copy->mGeneral = mGeneral;
    copy->mGeneral.name = name;
    copy->mCms = mCms;
    copy->mExport = mExport;
    copy->applyRuntimeSettings();
    return copy;
}

void CqvHotFolder::resetWatcher()
{
    const QStringList watched = mWatcher->directories() + mWatcher->files();
    if (!watched.isEmpty()) mWatcher->removePaths(watched);
    if (!mGeneral.sourceFolder.isEmpty() && QFileInfo(mGeneral.sourceFolder).isDir())
        mWatcher->addPath(mGeneral.sourceFolder);
}

void CqvHotFolder::applyThreadPriority()
{
    const int wanted = niceValueFor(mGeneral.priority);
    std::vector<QObject*> anchors {mWorkerAnchor};
    anchors.insert(anchors.end(), mAheadAnchors.cbegin(), mAheadAnchors.cend());
    for (QObject* anchor : anchors) {
        const bool report = anchor == mWorkerAnchor;
        QMetaObject::invokeMethod(
            anchor,
            [this, wanted, report]() {
                const id_t thread = id_t(::syscall(SYS_gettid));
                int nice = wanted;
                if (::setpriority(PRIO_PROCESS, thread, nice) != 0) {
                    // Without the right to raise, high and urgent run as normal ones.
                    if (nice < 0) nice = 0;
                    if (::setpriority(PRIO_PROCESS, thread, nice) != 0 && report)
                        qvDebug("CqvHotFolder::applyThreadPriority : Warning: the worker thread keeps its priority (%s)",
                            strerror(errno));
                }
                if (!report) return;
                errno = 0;
                const int now = ::getpriority(PRIO_PROCESS, thread);
                mWorkerNice = now;
                emit signalWorkerPriorityApplied(now);
            },
            Qt::QueuedConnection);
    }
}

// ---- checks ----

const QColor& CqvHotFolder::errorColor()
{
    static const QColor color(Qt::red);
    return color;
}

void CqvHotFolder::clearErrors()
{
    mErrorFlags = 0;
    mErrorTexts.clear();
    mPresetErrorText.clear();
    mBlockedFlags = 0;
    mBlockedTexts.clear();
}

bool CqvHotFolder::hasErrorIn(int kind) const
{
    switch (kind) {
    case 2:
        // the name stands for the definition's file
        return mErrorFlags & EqvError_DefinitionDamaged;
    case 3:
        return mErrorFlags & EqvError_PresetMissing;
    case 5:
        return mErrorFlags & (EqvError_SourceMissing | EqvError_SourceNotWritable | EqvError_SourceNotCreated);
    case 6:
        return mErrorFlags
            & (EqvError_DestinationMissing | EqvError_DestinationNotWritable | EqvError_DestinationNotCreated);
    case 7:
        return mErrorFlags
            & (EqvError_ErrorFolderMissing | EqvError_ErrorFolderNotWritable | EqvError_ErrorFolderNotCreated);
    case 8:
        return mErrorFlags & (EqvError_ArchiveMissing | EqvError_ArchiveNotWritable | EqvError_ArchiveNotCreated);
    default:
        return false;
    }
}

void CqvHotFolder::appendErrorDescription(QString& report) const
{
    if (!report.isEmpty()) report += QLatin1Char('\n');
    report += tr("HotFolder: %1").arg(mGeneral.name) + QLatin1Char('\n');
    QStringList lines;
    for (const QString& text : mErrorTexts) lines.append(QStringLiteral("- ") + text);
    report += lines.join(QLatin1Char('\n'));
}

// The existing probe of the file layer: a file of a random name, created exclusively and never
// through a link, so that a name planted in a watched folder cannot send the probe elsewhere.
bool CqvHotFolder::hasWriteAccess(const QString& folder)
{
    return CqvFile::isFolderWritable(folder);
}

void CqvHotFolder::checkFolder(const QString& path, const QString& word, int missingBit, int notWritableBit)
{
    if (path.isEmpty()) {
        mErrorFlags |= missingBit;
        mErrorTexts.append(tr("%1 folder is not specified").arg(word));
        return;
    }
    if (!isAbsoluteFolder(path)) {
        mErrorFlags |= missingBit;
        mErrorTexts.append(
            tr("The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in")
                .arg(word, path));
        return;
    }
    const QFileInfo info(path);
    if (!info.isDir()) {
        if (info.exists()) {
            mErrorFlags |= missingBit;
            mErrorTexts.append(tr("A file named %1 does already exist").arg(path));
        }
        return;
    }
    if (!hasWriteAccess(path)) {
        mErrorFlags |= notWritableBit;
        mErrorTexts.append(tr("No write access to folder %1").arg(path));
    }
}

void CqvHotFolder::checkName()
{
    if (mGeneral.name.isEmpty()) {
        mErrorFlags |= EqvError_NameEmpty;
        mErrorTexts.append(tr("Name is not specified!"));
    } else if (!NqvFileNameRules::isUsableName(mGeneral.name)) {
        mErrorFlags |= EqvError_NameUnusable;
        mErrorTexts.append(tr("The name '%1' cannot be used as a file name!").arg(mGeneral.name));
    }
}

void CqvHotFolder::checkNameUnique()
{
    const int sameNamed = CqvHotFolderController::instance().countOtherHotFoldersNamed(this);
    for (int i = 0; i < sameNamed; ++i) {
        mErrorFlags |= EqvError_NameNotUnique;
        mErrorTexts.append(QCoreApplication::translate("CqvHotFolderController", "The name '%1'' is not unique!")
                               .arg(mGeneral.name));
    }
}

void CqvHotFolder::checkFoldersDiffer()
{
    const QString inUse[] = {
        mGeneral.sourceFolder, mGeneral.destinationFolder, mGeneral.archiveFolder, mGeneral.errorFolder};
    QSet<QString> reported;
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            if (inUse[i].isEmpty() || inUse[j].isEmpty() || QDir(inUse[i]) != QDir(inUse[j])) continue;
            const QString absolute = QDir(inUse[i]).absolutePath();
            if (reported.contains(absolute)) continue;
            reported.insert(absolute);
            mErrorFlags |= EqvError_FolderInUse;
            mErrorTexts.append(tr("Folder %1 is already in use. Please choose a different folder.").arg(inUse[i]));
        }
    }
}

void CqvHotFolder::removeLeftoverFiles()
{
    for (const QString& folder :
        {mGeneral.sourceFolder, mGeneral.destinationFolder, mGeneral.archiveFolder, mGeneral.errorFolder})
        if (!folder.isEmpty()) NqvScanResult::removeAbandonedFiles(folder);
}

void CqvHotFolder::finishInterruptedJobs()
{
    // What a kill of the last run left in the folders the jobs write into.
    removeLeftoverFiles();
    mFiledShared.clear();
    const QList<SqvHotFolderJobNote> notes = SqvHotFolderJobNote::notesOf(QString());
    for (SqvHotFolderJobNote note : notes) {
        if (note.hotFolderName != mGeneral.name) continue;
        if (note.isFiledMark()) {
            // Filed by an earlier run while other folders had yet to take it.
            if (note.sourceIsThere())
                mFiledShared.append(note);
            else
                note.remove();
            continue;
        }
        if (!note.resultIsWhole()) {
            // Killed before the result took its name: the file is processed as if new.
            note.remove();
            continue;
        }
        // The other folders on a shared source folder each process it once more: it stays for
        // them, and this folder does not take it again.
        const bool neededElsewhere = note.sourceIsThere() && isNeededElsewhere(note, notes);
        CqvRunningHotFolderProcess* job =
            CqvRunningHotFolderProcess::recovered(this, note, mGeneral.archiveFolder, neededElsewhere);
        if (!job) {
            // Its original cannot be filed now: not done, so the result goes and the file is
            // processed again, once, as any job whose filing failed.
            QFile::remove(note.resultPath);
            note.remove();
            continue;
        }
        qvDebug(QStringLiteral("CqvHotFolder::finishInterruptedJobs: the job of %1 in HotFolder %2 was ended by a "
                               "kill after its result %3 was saved; it is filed and recorded")
                    .arg(note.sourcePath, mGeneral.name, note.resultPath));
        if (neededElsewhere) {
            SqvHotFolderJobNote filed = note;
            filed.resultPath.clear();
            filed.notePath.clear();
            mFiledShared.append(filed);
        }
        // Filed now, before the start's scan could take the original as new; recorded from the
        // event loop, after the program's start has listed the rows of earlier runs, so that it
        // is listed once. The folder owns it until the finished-job list takes it over.
        job->setParent(this);
        QMetaObject::invokeMethod(
            this,
            [this, job] {
                emit signalNewFinishedProcess(job);
                job->removeJobNote();
            },
            Qt::QueuedConnection);
    }
}

bool CqvHotFolder::isNeededElsewhere(const SqvHotFolderJobNote& note, const QList<SqvHotFolderJobNote>& notes) const
{
    const QString here = comparablePath(mGeneral.sourceFolder);
    // At the program's start the folders of the last run start one after another.
    const QStringList starting = CqvHotFolderOptions::instance().activeHotFolderList();
    for (const CqvHotFolder* other : liveFolders()) {
        if (other == this || !other->mEnabled || comparablePath(other->mGeneral.sourceFolder) != here) continue;
        const bool runs = other->mState == EqvState_Active
            || (other->mState == EqvState_Stopped && starting.contains(other->mGeneral.name));
        if (!runs) continue;
        const bool done = std::any_of(notes.cbegin(), notes.cend(), [&](const SqvHotFolderJobNote& its) {
            return its.hotFolderName == other->mGeneral.name && its.isOfSource(note.sourceDevice, note.sourceInode)
                && (its.isFiledMark() || its.resultIsWhole());
        });
        if (!done) return true;
    }
    return false;
}

void CqvHotFolder::checkFeedLoop()
{
    if (mGeneral.destinationFolder.isEmpty() || mGeneral.sourceFolder.isEmpty()) return;
    // From this folder's results on, through the active folders that take them, back to this
    // folder's source: every picture would go round without end.
    const QString home = comparablePath(mGeneral.sourceFolder);
    QString results = comparablePath(mGeneral.destinationFolder);
    QList<const CqvHotFolder*> chain;
    while (true) {
        const CqvHotFolder* next = nullptr;
        for (const CqvHotFolder* other : liveFolders()) {
            if (other == this || chain.contains(other) || other->mState != EqvState_Active) continue;
            if (!other->mGeneral.sourceFolder.isEmpty() && comparablePath(other->mGeneral.sourceFolder) == results) {
                next = other;
                break;
            }
        }
        if (!next) return;
        chain.append(next);
        results = comparablePath(next->mGeneral.destinationFolder);
        if (results == home) break;
    }
    const QString text = tr("HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again "
                            "by the other without end. Please choose a different folder.")
                             .arg(mGeneral.name, chain.last()->name());
    mErrorFlags |= EqvError_FolderInUse;
    // A start refused again does not say it twice.
    if (!mErrorTexts.contains(text)) mErrorTexts.append(text);
}

bool CqvHotFolder::isAbsoluteFolder(const QString& path)
{
    return QDir::isAbsolutePath(path);
}

void CqvHotFolder::setDamaged(const QString& name, const QString& text)
{
    mGeneral.name = name;
    mDamage = text;
    mState = EqvState_Stopped;
    validate();
}

void CqvHotFolder::checkPreset()
{
    mPresetErrorText.clear();
    if (mGeneral.presetName.isEmpty()) return;
    if (!CqvXmlProcessingSettings::presetNames().contains(mGeneral.presetName)) {
        mPresetErrorText = tr("The frame setting %1 does not exist any more!").arg(mGeneral.presetName);
    } else {
        // A preset that cannot be read whole is no preset to process a picture with, not even
        // in part: the folder does not run on it.
        CqvHotFolderController& controller = CqvHotFolderController::instance();
        controller.takeUpPreset(mGeneral.presetName);
        const QString damage = controller.presetDamage(mGeneral.presetName);
        if (!damage.isEmpty())
            mPresetErrorText = tr("The frame setting %1 cannot be used: %2").arg(mGeneral.presetName, damage);
    }
    if (mPresetErrorText.isEmpty()) return;
    mErrorFlags |= EqvError_PresetMissing;
    mErrorTexts.append(mPresetErrorText);
}

void CqvHotFolder::recheckPreset()
{
    // A damaged definition's only error is its damage.
    if (isDamaged()) return;
    if (mErrorFlags & EqvError_PresetMissing) mErrorTexts.removeOne(mPresetErrorText);
    mErrorFlags &= ~EqvError_PresetMissing;
    checkPreset();
}

void CqvHotFolder::validate()
{
    clearErrors();
    if (isDamaged()) {
        // Its attributes are not the file's: nothing else about them is worth a word.
        mErrorFlags |= EqvError_DefinitionDamaged;
        mErrorTexts.append(mDamage);
        return;
    }
    checkName();
    checkPreset();
    struct Folder
    {
        const QString& path;
        const char* word;
        int missing, notWritable, notCreated;
    };
    const Folder folders[] = {
        {mGeneral.sourceFolder, QT_TRANSLATE_NOOP("CqvHotFolder", "Source"), EqvError_SourceMissing,
            EqvError_SourceNotWritable, EqvError_SourceNotCreated},
        {mGeneral.destinationFolder, QT_TRANSLATE_NOOP("CqvHotFolder", "Destination"), EqvError_DestinationMissing,
            EqvError_DestinationNotWritable, EqvError_DestinationNotCreated},
        {mGeneral.errorFolder, QT_TRANSLATE_NOOP("CqvHotFolder", "Error"), EqvError_ErrorFolderMissing,
            EqvError_ErrorFolderNotWritable, EqvError_ErrorFolderNotCreated},
        {mGeneral.archiveFolder, QT_TRANSLATE_NOOP("CqvHotFolder", "Archive"), EqvError_ArchiveMissing,
            EqvError_ArchiveNotWritable, EqvError_ArchiveNotCreated},
    };
    for (const Folder& f : folders) checkFolder(f.path, folderWord(f.word), f.missing, f.notWritable);
    for (const Folder& f : folders) {
        // A relative folder is refused above and never made.
        if (!f.path.isEmpty() && !isAbsoluteFolder(f.path)) continue;
        if (CqvHotFolderSetupWizard::checkForwardErrorState(f.path)) continue;
        mErrorFlags |= f.notCreated;
        mErrorTexts.append(tr("The %1 folder %2 does not exist and could not be created").arg(folderWord(f.word), f.path));
    }
    checkFoldersDiffer();
    checkNameUnique();
    // An edit of a running folder may close a circle as a start may.
    if (isActive()) checkFeedLoop();
    if (hasErrors() && mState == EqvState_Active) mState = EqvState_Invalid;
    else if (!hasErrors() && mState == EqvState_Invalid)
        mState = EqvState_Active;
}

// ---- state ----

QStringList CqvHotFolder::stateTexts()
{
    return {tr("Pausing"), tr("Processing"), tr("Watching"), tr("Error")};
}

QString CqvHotFolder::stateText() const
{
    const QStringList texts = stateTexts();
    switch (mState) {
    case EqvState_Stopped:
    case EqvState_Stopping:
        return texts.at(0);
    case EqvState_Active:
        // Held back by an archive or error folder that cannot be written: the user is to see it.
        if (hasErrors()) return texts.at(3);
        return isBusy() ? texts.at(1) : texts.at(2);
    case EqvState_Invalid:
        return texts.at(3);
    default:
        return QString();
    }
}

QString CqvHotFolder::priorityText(int priority)
{
    switch (priority) {
    case 0:
        return tr("low", "hot folder priority");
    case 1:
        return tr("normal", "hot folder priority");
    case 2:
        return tr("high", "hot folder priority");
    case 3:
        return tr("urgent", "hot folder priority");
    default:
        return QString();
    }
}

void CqvHotFolder::setActive(bool start, bool revalidate)
{
    if (mState == EqvState_Stopping) return;
    if (revalidate) validate();
    if (start) {
        // A placeholder only holds the finished jobs of a folder that is gone; a damaged
        // definition is never started.
        if (!mEnabled || mState == EqvState_Placeholder) return;
        if (isDamaged()) {
            mState = EqvState_Stopped;
            return;
        }
        checkFeedLoop();
        if (hasErrors()) {
            mState = EqvState_Invalid;
            return;
        }
        mState = EqvState_Active;
        // Beside the folder's first jobs: a picture that comes soon after the start finds the
        // transforms made, or makes its own while they are being made.
        if (!mChainPreparation.isRunning())
            mChainPreparation = QtConcurrent::run(
                [chain = *mTemplate] { CqvRunningHotFolderProcess::prepareChain(chain); });
        connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &CqvHotFolder::slotDirectoryChanged,
            Qt::UniqueConnection);
        finishInterruptedJobs();
        scanSourceFolder(true);
        return;
    }
    mState = EqvState_Stopping;
    startBusyIndicator();
    cancelPendingProcesses();
    if (mPending.isEmpty()) {
        mJobRunning = false;
        mState = EqvState_Stopped;
        stopBusyIndicator();
    }
}

void CqvHotFolder::requestDelete(bool flag)
{
    mDeleteRequested = flag;
    if (flag && !mJobRunning) emit signalDeleted(this);
}

void CqvHotFolder::cancelForExit()
{
    mEnabled = false;
    cancelPendingProcesses();
}

void CqvHotFolder::startBusyIndicator()
{
    mBusyAngle = 0;
    if (!mBusyTimer) {
        mBusyTimer = new QTimer(this);
        connect(mBusyTimer, &QTimer::timeout, this, &CqvHotFolder::slotBusyRotationTimerFinished);
    }
    mBusyTimer->start(50);
}

void CqvHotFolder::stopBusyIndicator()
{
    mBusyAngle = 0;
    if (!mBusyTimer) return;
    mBusyTimer->stop();
    mBusyTimer->deleteLater();
    mBusyTimer = nullptr;
}

void CqvHotFolder::slotBusyRotationTimerFinished()
{
    mBusyAngle = (mBusyAngle + 10) % 360;
    emit signalUpdate(0);
}

// ---- jobs ----

void CqvHotFolder::slotDirectoryChanged(const QString&)
{
    scanSourceFolder(false);
    slotRecheck();
}

void CqvHotFolder::slotRecheck()
{
    if (mState != EqvState_Active) {
        updateRecheckTimer();
        return;
    }
    if (!mKeptForRetry.isEmpty() && !mJobRunning) retryKeptFiles();
    launchNextProcess();
    updateRecheckTimer();
}

void CqvHotFolder::updateRecheckTimer()
{
    const bool needed = mState == EqvState_Active
        && (isBlocked() || !mKeptForRetry.isEmpty()
            || std::any_of(mPending.cbegin(), mPending.cend(),
                [](const CqvRunningHotFolderProcess* job) { return job->isSetAside(); }));
    if (!needed) {
        if (mRecheckTimer) mRecheckTimer->stop();
        return;
    }
    if (!mRecheckTimer) {
        mRecheckTimer = new QTimer(this);
        connect(mRecheckTimer, &QTimer::timeout, this, &CqvHotFolder::slotRecheck);
    }
    if (!mRecheckTimer->isActive()) mRecheckTimer->start(kRecheckMs);
}

void CqvHotFolder::clearBlocked()
{
    mErrorFlags &= ~mBlockedFlags;
    for (const QString& text : qAsConst(mBlockedTexts)) mErrorTexts.removeOne(text);
    mBlockedFlags = 0;
    mBlockedTexts.clear();
}

void CqvHotFolder::keepForRetry(const QString& name, qint64 bytes)
{
    if (mKeptForRetry.contains(name)) return;
    mKeptForRetry.insert(name, bytes);
    qvDebug(QStringLiteral("CqvHotFolder::keepForRetry: %1 of HotFolder %2 stays in the source folder and is "
                           "processed again once its folders can take it")
                .arg(name, mGeneral.name));
    updateRecheckTimer();
}

void CqvHotFolder::retryKeptFiles()
{
    if (!checkFilingFolders()) return;
    // A file is taken again only when both folders have room for it: on a full disk the probe
    // file of the write check still fits, the picture does not.
    bool any = false;
    for (auto it = mKeptForRetry.begin(); it != mKeptForRetry.end();) {
        if (!hasRoomFor(mGeneral.errorFolder, it.value()) || !hasRoomFor(mGeneral.archiveFolder, it.value())) {
            ++it;
            continue;
        }
        mKnownFiles.remove(it.key());
        it = mKeptForRetry.erase(it);
        any = true;
    }
    if (any) scanSourceFolder(false);
}

bool CqvHotFolder::checkFilingFolders()
{
    const bool wasBlocked = isBlocked();
    clearBlocked();
    // Errors of the definition itself stay until the next validation; they are not this check's.
    if (hasErrors()) return false;
    checkFolder(mGeneral.archiveFolder, folderWord(QT_TRANSLATE_NOOP("CqvHotFolder", "Archive")),
        EqvError_ArchiveMissing, EqvError_ArchiveNotWritable);
    if (!mGeneral.errorFolder.isEmpty())
        checkFolder(mGeneral.errorFolder, folderWord(QT_TRANSLATE_NOOP("CqvHotFolder", "Error")),
            EqvError_ErrorFolderMissing, EqvError_ErrorFolderNotWritable);
    mBlockedFlags = mErrorFlags;
    mBlockedTexts = mErrorTexts;
    if (isBlocked() != wasBlocked) {
        if (isBlocked())
            qvDebug(QStringLiteral("CqvHotFolder::checkFilingFolders: HotFolder %1 waits: %2")
                        .arg(mGeneral.name, mBlockedTexts.join(QStringLiteral("; "))));
        else
            qvDebug(QStringLiteral("CqvHotFolder::checkFilingFolders: HotFolder %1 goes on: its archive and error "
                                   "folders can be written again")
                        .arg(mGeneral.name));
        emit signalUpdate(-1);
    }
    updateRecheckTimer();
    return !isBlocked();
}

void CqvHotFolder::noteFilesNotTaken(const QStringList& taken, const QStringList& takenNames)
{
    // A PNG or a PSD would lie in the source folder for good without a word: each is named once,
    // with what the folder takes, so that the user finds why nothing happens to it.
    const QStringList all = QDir(mGeneral.sourceFolder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    const QSet<QString> takenSet(taken.cbegin(), taken.cend());
    QSet<QString> others;
    for (const QString& name : all) {
        if (takenSet.contains(name)) continue;
        others.insert(name);
        if (mNotedNotTaken.contains(name)) continue;
        qvDebug(QStringLiteral("CqvHotFolder::scanSourceFolder: HotFolder %1 does not take %2: it takes DNG, JPEG and "
                               "TIFF files (%3)")
                    .arg(mGeneral.name, QDir(mGeneral.sourceFolder).filePath(name), takenNames.join(QStringLiteral(", "))));
    }
    // A file taken away and brought again is named again.
    mNotedNotTaken = std::move(others);
}

void CqvHotFolder::scanSourceFolder(bool initial)
{
    scanSourceFolder(initial, true);
}

void CqvHotFolder::scanSourceFolder(bool initial, bool withSharingFolders)
{
    QDir::SortFlags sorting = QDir::Time;
    if (initial) {
        const int option = CqvHotFolderOptions::instance().initialProcessSorting();
        sorting = option == 1 ? QDir::Time : option == 2 ? QDir::Size : QDir::Name;
    }
    // Regular files only: a link would let the server copy and then delete a file elsewhere.
    // Without QDir::CaseSensitive the name filters ignore case, so ".TIFF" is taken too.
    if (mState == EqvState_Active && !mGeneral.errorFolder.isEmpty())
        fileUndecodableNames(mGeneral.sourceFolder, mGeneral.errorFolder);
    static const QStringList kTakenNames = {QStringLiteral("*.dng"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
        QStringLiteral("*.tif"), QStringLiteral("*.tiff")};
    const QStringList names = QDir(mGeneral.sourceFolder).entryList(kTakenNames, QDir::Files | QDir::NoSymLinks, sorting);
    if (mState == EqvState_Active) noteFilesNotTaken(names, kTakenNames);
    QSet<QString> listed;
    listed.reserve(names.size());
    for (const QString& name : names) listed.insert(name);
    const QSet<QString> known = std::move(mKnownFiles);
    mKnownFiles = listed;
    const QDir source(mGeneral.sourceFolder);
    // A mark whose source has gone (the last folder filed it) holds nothing any more.
    for (auto it = mFiledShared.begin(); it != mFiledShared.end();) {
        if (it->sourceIsThere()) {
            ++it;
            continue;
        }
        it->remove();
        it = mFiledShared.erase(it);
    }
    const auto filedHere = [this](const QString& path) {
        return std::any_of(mFiledShared.cbegin(), mFiledShared.cend(),
            [&path](const SqvHotFolderJobNote& mark) { return mark.sourcePath == path; });
    };
    QStringList added;
    for (const QString& name : names) {
        if (known.contains(name)) continue;
        const QString path = source.absoluteFilePath(name);
        if (!filedHere(path)) added.append(path);
    }
    if (added.isEmpty()) return;

    // The other active folders on this source folder take the new pictures up now, not when
    // their own watchers report them: a quick job of this folder would otherwise file a picture
    // away before they see it, and they would never process it. Until every folder has its
    // job, a lock of this scan keeps the pictures where they are.
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    QList<CqvHotFolder*> sharing;
    if (withSharingFolders) {
        const QString here = comparablePath(mGeneral.sourceFolder);
        for (CqvHotFolder* other : liveFolders())
            if (other != this && other->mState == EqvState_Active &&
                comparablePath(other->mGeneral.sourceFolder) == here)
                sharing.append(other);
    }
    for (const QString& path : std::as_const(added))
        if (!sharing.isEmpty()) controller.acquireSourceLock(path);
    for (CqvHotFolder* other : std::as_const(sharing)) other->scanSourceFolder(false, false);
    for (const QString& path : std::as_const(added)) {
        auto* job = new CqvRunningHotFolderProcess(this, QFileInfo(path));
        emit signalNewPendingProcess(job);
    }
    for (const QString& path : std::as_const(added))
        if (!sharing.isEmpty()) controller.releaseSourceLock(path);
}

void CqvHotFolder::forgetKnownFile(const QString& name)
{
    if (!mKnownFiles.remove(name) || mState != EqvState_Active) return;
    scanSourceFolder(false);
}

void CqvHotFolder::addPendingProcess(CqvRunningHotFolderProcess* job)
{
    mPending.append(job);
    launchNextProcess();
}

bool CqvHotFolder::removePendingProcess(CqvRunningHotFolderProcess* job)
{
    return mPending.removeAll(job) > 0;
}

CqvRunningHotFolderProcess* CqvHotFolder::pendingProcessAt(int index) const
{
    return index >= 0 && index < mPending.size() ? mPending.at(index) : nullptr;
}

void CqvHotFolder::addFinishedProcess(CqvFinishedHotFolderProcess* job, bool store)
{
    mFinished.append(job);
    if (store) CqvHotFolderController::instance().addFinishedJobToDatabase(*job);
}

CqvHotFolderProcess* CqvHotFolder::finishedProcessAt(int index) const
{
    return index >= 0 && index < mFinished.size() ? mFinished.at(index) : nullptr;
}

QString CqvHotFolder::finishedSummary() const
{
    return mGeneral.name + QStringLiteral(": ") + QString::number(mFinished.size());
}

QString CqvHotFolder::renamedFileName(const QString& sourcePath)
{
    return mExport.renameScheme.makeNameAndAdvance(sourcePath);
}

void CqvHotFolder::launchNextProcess()
{
    if (!mJobRunning && !mPending.isEmpty()) {
        // An archive or error folder that went missing or read-only holds every further start
        // back until it can be written again.
        if (checkFilingFolders()) {
            CqvRunningHotFolderProcess* job = nextRunnableJob();
            if (!job) job = mPending.first();
            mJobRunning = true;
            mRunning = job;
            mRunningRanAhead = false;
            job->setRunsAhead(false);
            job->moveToThread(mWorker.get());
            connect(this, &CqvHotFolder::signalLaunchProcess, job, &CqvRunningHotFolderProcess::slotRun);
            connectJob(job);
            CqvHotFolderController::instance().runningJobModel()->addAnimatedProcess(job);
            emit signalLaunchProcess();
        }
    }
    if (mJobRunning) readAheadOfNextJobs();
    // A running job that only waits for an empty file lets the others go first.
    if (mJobRunning && mRunning && nextRunnableJob(mRunning)) mRunning->requestStepAside();
    emit signalUpdate(1);
}

void CqvHotFolder::connectJob(CqvRunningHotFolderProcess* job)
{
    connect(job, &CqvRunningHotFolderProcess::signalStateChanged, this, &CqvHotFolder::slotRunningProcessStateChanged);
    connect(job, &CqvRunningHotFolderProcess::signalProcessingStopped, this,
        &CqvHotFolder::slotRunningProcessHasStopped);
    connect(job, &CqvRunningHotFolderProcess::signalSteppedAside, this, &CqvHotFolder::slotRunningProcessSteppedAside);
    // A first job that waits for its file leaves the disk to the files after it meanwhile.
    connect(job, &CqvRunningHotFolderProcess::signalWaitsForCompleteFile, this, [this] {
        if (mJobRunning) readAheadOfNextJobs();
    });
}

void CqvHotFolder::readAheadOfNextJobs()
{
    // Two threads at most, of their own, each reading one file at a time at the disk's pace.
    // Never freed: exit does not wait.
    static QThreadPool* const readers = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(2);
        return pool;
    }();
    const qint64 budget = CqvHotFolderOptions::instance().memoryBudgetBytes();
    // Until the first result of a run is on the disk, the readers leave the disk to its load and
    // its save's sync: the reads of the files after it would queue before them and delay that
    // result by a few tenths of a second. Not while its file is still being written.
    const bool firstResultPending = mRunning && !mRunningRanAhead && !mRunning->hasSavedResult()
        && !mRunning->waitsForCompleteFile();
    QSet<QString> pending;
    QStringList paths;
    qint64 bytes = 0;
    for (CqvRunningHotFolderProcess* job : std::as_const(mPending)) {
        const QString path = job->sourceFilePath();
        pending.insert(path);
        // The running job's own file first, when it has not been read ahead: at the start of a
        // run the readers would otherwise take the disk from its load for the files after it.
        const bool ownFile = job == mRunning && !mReadAhead.contains(path);
        if (!ownFile && (job == mRunning || mAhead.contains(job) || job->isStarted() || bytes >= budget)) continue;
        if (!ownFile && firstResultPending) continue;
        bytes += std::max<qint64>(0, job->sourceFileSize());
        if (bytes > budget || mReadAhead.contains(path)) continue;
        mReadAhead.insert(path);
        paths.append(path);
    }
    mReadAhead.intersect(pending);
    if (paths.isEmpty()) return;
    readers->start([paths] {
        for (const QString& path : paths) CqvIncomingFile::readAhead(path);
    });
}

qint64 CqvHotFolder::jobMemoryInUse()
{
    qint64 bytes = 0;
    for (const CqvHotFolder* folder : liveFolders()) {
        if (folder->mRunning) bytes += folder->mRunning->memoryEstimate();
        for (const CqvRunningHotFolderProcess* job : folder->mAhead) bytes += job->memoryEstimate();
    }
    return bytes;
}

void CqvHotFolder::launchAheadJob()
{
    if (mState != EqvState_Active || !mRunning || mAhead.size() >= kJobsAhead || !checkFilingFolders()) return;
    const auto working = [](const CqvRunningHotFolderProcess* job) { return job->isWorkingOnPicture(); };
    if (int(working(mRunning)) + std::count_if(mAhead.cbegin(), mAhead.cend(), working) >= kPicturesInWork) return;
    CqvRunningHotFolderProcess* job = nextJobToRunAhead();
    // A file still empty would only wait there; it gets its turn as the running job.
    if (!job || job->isSetAside() || QFileInfo(job->sourceFilePath()).size() <= 0) return;
    // The running jobs of every folder count: several folders share the machine's memory.
    if (jobMemoryInUse() + job->memoryEstimate() > CqvHotFolderOptions::instance().memoryBudgetBytes()) return;
    QThread* thread = freeWorkerThread();
    if (!thread) return;
    mAhead.append(job);
    job->setRunsAhead(true);
    // A thread no other job uses: a job's process step blocks the thread it runs on.
    job->moveToThread(thread);
    connectJob(job);
    CqvHotFolderController::instance().runningJobModel()->addAnimatedProcess(job);
    QMetaObject::invokeMethod(job, &CqvRunningHotFolderProcess::slotRun, Qt::QueuedConnection);
    readAheadOfNextJobs();
}

void CqvHotFolder::promoteAheadJob()
{
    if (mAhead.isEmpty()) return;
    mRunning = mAhead.takeFirst();
    mRunningRanAhead = true;
    mJobRunning = true;
    mRunning->letGoOn();
    // One that has its picture already makes room for the next one beside it now.
    if (mRunning->state() >= EqvHotFolderProcessState_Processing) launchAheadJob();
}

CqvRunningHotFolderProcess* CqvHotFolder::nextRunnableJob(const CqvRunningHotFolderProcess* besides) const
{
    for (CqvRunningHotFolderProcess* job : mPending) {
        if (job == besides) continue;
        if (!job->isSetAside()) return job;
        // Set aside for an empty file: it goes again once the file has bytes (or is gone).
        const QFileInfo now(job->sourceFilePath());
        if (!now.exists() || now.size() > 0) return job;
    }
    return nullptr;
}

CqvRunningHotFolderProcess* CqvHotFolder::nextJobToRunAhead() const
{
    for (CqvRunningHotFolderProcess* job : mPending) {
        if (job == mRunning || mAhead.contains(job)) continue;
        if (!job->isSetAside()) return job;
        const QFileInfo now(job->sourceFilePath());
        if (!now.exists() || now.size() > 0) return job;
    }
    return nullptr;
}

QThread* CqvHotFolder::freeWorkerThread() const
{
    const auto used = [this](const QThread* thread) {
        if (mRunning && mRunning->thread() == thread) return true;
        return std::any_of(mAhead.cbegin(), mAhead.cend(),
            [thread](const CqvRunningHotFolderProcess* job) { return job->thread() == thread; });
    };
    if (!used(mWorker.get())) return mWorker.get();
    for (const auto& worker : mAheadWorkers)
        if (!used(worker.get())) return worker.get();
    return nullptr;
}

void CqvHotFolder::slotRunningProcessSteppedAside(CqvRunningHotFolderProcess* job)
{
    // A job dropped by a stop meanwhile is gone from the list and may be deleted already.
    if (!mPending.contains(job)) return;
    disconnectJob(job);
    mAhead.removeAll(job);
    if (mRunning == job) {
        mRunning = nullptr;
        mJobRunning = false;
        promoteAheadJob();
    }
    updateRecheckTimer();
    if (mState == EqvState_Active) launchNextProcess();
}

void CqvHotFolder::disconnectJob(CqvRunningHotFolderProcess* job)
{
    disconnect(job, &CqvRunningHotFolderProcess::signalWaitsForCompleteFile, this, nullptr);
    disconnect(job, &CqvRunningHotFolderProcess::signalSteppedAside, this,
        &CqvHotFolder::slotRunningProcessSteppedAside);
    disconnect(this, &CqvHotFolder::signalLaunchProcess, job, &CqvRunningHotFolderProcess::slotRun);
    disconnect(job, &CqvRunningHotFolderProcess::signalStateChanged, this,
        &CqvHotFolder::slotRunningProcessStateChanged);
    disconnect(job, &CqvRunningHotFolderProcess::signalProcessingStopped, this,
        &CqvHotFolder::slotRunningProcessHasStopped);
}

void CqvHotFolder::slotRunningProcessStateChanged(EqvHotFolderProcessState state)
{
    if (mPending.isEmpty()) return;
    auto* job = qobject_cast<CqvRunningHotFolderProcess*>(sender());
    if (job && (state == EqvHotFolderProcessState_OK || state == EqvHotFolderProcessState_Failed)) {
        disconnectJob(job);
        if (mAhead.removeAll(job) == 0) {
            mJobRunning = false;
            mRunning = nullptr;
        }
        mPending.removeAll(job);
        emit signalNewFinishedProcess(job);
        // Its row is stored by now: nothing is left for a next start to finish.
        job->removeJobNote();
        emit signalPendingProcessRemoved(job);
        // Only now, with the row stored and the original filed, may the job ahead save and end.
        if (!mRunning) promoteAheadJob();
        // A job that had failed already when a stop came is not cancelled: it ends as failed, and
        // may be the last one the stop waited for.
        if (mState == EqvState_Stopping || !mEnabled) {
            noteStoppedJobGone();
            emit job->signalUpdate(-1);
            return;
        }
        if (isActive()) launchNextProcess();
    } else if (job && isActive()
        && ((job == mRunning && state == EqvHotFolderProcessState_Saving)
            || ((mAhead.contains(job) || (job == mRunning && mRunningRanAhead))
                && (state == EqvHotFolderProcessState_Processing || state == EqvHotFolderProcessState_Saving)))) {
        // The running job's picture has gone to its writer, or a job of a run of files has its
        // picture (its memory known) or its result: the next one may load beside them. The
        // first job of a run has the cores to itself until it saves, so that its result comes
        // first.
        launchAheadJob();
    } else if (job && isActive() && job == mRunning && state == EqvHotFolderProcessState_CreatingThumbnail) {
        // The first result of a run is saved: the readers go on with the files after it.
        readAheadOfNextJobs();
    }
    if (isActive()) {
        if (job) emit job->signalUpdate(-1);
        return;
    }
    if (state == EqvHotFolderProcessState_Saving && mExport.renameScheme.mode() != 0)
        mExport.renameScheme.advanceIndex();
    if (job) emit signalPendingProcessRemoved(job);
    if (mDeleteRequested) emit signalDeleted(this);
}

void CqvHotFolder::slotRunningProcessHasStopped()
{
    auto* job = qobject_cast<CqvRunningHotFolderProcess*>(sender());
    if (job) {
        // The log shows when a cancelled job has really ended (a shutdown waits for it).
        qvDebug(QStringLiteral("CqvHotFolder::slotRunningProcessHasStopped: the job for <%1> has ended")
                    .arg(job->source().fileName()));
        disconnectJob(job);
        mPending.removeAll(job);
        mAhead.removeAll(job);
        if (mRunning == job) {
            mRunning = nullptr;
            promoteAheadJob();
        }
        emit signalPendingProcessRemoved(job);
        job->deleteLater();
    }
    noteStoppedJobGone();
}

void CqvHotFolder::noteStoppedJobGone()
{
    if (mPending.isEmpty() && mState == EqvState_Stopping) {
        mJobRunning = false;
        mState = EqvState_Stopped;
        stopBusyIndicator();
        emit signalPaused();
    } else if (!mEnabled) {
        mJobRunning = false;
        emit signalCancelProcessHasFinished();
    }
}

void CqvHotFolder::cancelPendingProcesses()
{
    disconnect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &CqvHotFolder::slotDirectoryChanged);
    // The started job need not be the first: one waiting for an empty file may have stepped aside.
    // A job ahead that waits for its turn is woken to wind down.
    for (CqvRunningHotFolderProcess* job : qAsConst(mPending))
        if (job->isStarted()) {
            job->cancel();
            job->letGoOn();
        }
    mKnownFiles.clear();
    // The next start lists every file again and looks at the folders anew.
    mKeptForRetry.clear();
    clearBlocked();
    updateRecheckTimer();
    if (mExport.renameScheme.mode() != 0)
        for (int i = 0; i < mPending.size(); ++i) mExport.renameScheme.stepBackIndex();
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    for (auto it = mPending.begin(); it != mPending.end();) {
        CqvRunningHotFolderProcess* job = *it;
        if (job->state() != EqvHotFolderProcessState_Waiting) {
            ++it;
            continue;
        }
        // A job whose start is already queued must not run once it is gone.
        if (job == mRunning) {
            mJobRunning = false;
            mRunning = nullptr;
        }
        mAhead.removeAll(job);
        job->cancel();
        disconnectJob(job);
        it = mPending.erase(it);
        controller.releaseSourceLock(job->source().absoluteFilePath());
        emit signalPendingProcessRemoved(job);
        job->deleteLater();
    }
}

void CqvHotFolder::removeNewCreatedFoldersAfterCanceling(const QStringList& createdFolders)
{
    QStringList kept;
    for (auto it = createdFolders.crbegin(); it != createdFolders.crend(); ++it) {
        const QString folder = QDir::cleanPath(*it);
        if (it->isEmpty() || !QFileInfo(folder).isDir()) continue;
        if (QDir().rmdir(folder)) continue;
        const bool forKeptChild = std::any_of(kept.cbegin(), kept.cend(),
            [&folder](const QString& child) { return child.startsWith(folder + QLatin1Char('/')); });
        kept.append(folder);
        if (!forKeptChild)
            qvDebug(QStringLiteral("CqvHotFolder::removeNewCreatedFoldersAfterCanceling: kept the created folder %1, "
                                   "which is not empty")
                        .arg(folder));
    }
}
