#pragma once

#include "Kelvara/qvHotFolderAttributes.h"
#include "Kelvara/qvHotFolderJobNote.h"

#include <QtCore/QFuture>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <atomic>
#include <memory>
#include <vector>

class CqvFinishedHotFolderProcess;
class CqvHotFolderProcess;
class CqvRunningHotFolderProcess;
class QFileSystemWatcher;
class QThread;
class QTimer;
struct SqvProcessParameters;
enum EqvHotFolderProcessState : int;

// One watched folder of the colour server: its definition, the checks of that definition with
// their error texts, the watch over its source folder and the queue of its jobs, which end one
// after the other on worker threads of the folder's own: while one job saves and files, the
// next ones load and process beside it, each waiting before its save for the one before it.
class CqvHotFolder : public QObject
{
    Q_OBJECT

public:
    enum EqvState
    {
        EqvState_Stopped = 0,
        EqvState_Active = 1,
        EqvState_Invalid = 2,
        EqvState_Stopping = 3,
        EqvState_Placeholder = 4,
        EqvState_New = 5
    };
    // Error bits; each set bit comes with one text in errorTexts().
    enum EqvError
    {
        EqvError_NameEmpty = 1,
        EqvError_NameNotUnique = 2,
        EqvError_SourceMissing = 4,
        EqvError_SourceNotWritable = 8,
        EqvError_DestinationMissing = 16,
        EqvError_DestinationNotWritable = 32,
        EqvError_FolderInUse = 64,
        EqvError_ArchiveMissing = 128,
        EqvError_ArchiveNotWritable = 256,
        EqvError_ErrorFolderMissing = 512,
        EqvError_ErrorFolderNotWritable = 1024,
        EqvError_PresetMissing = 4096,
        EqvError_SourceNotCreated = 8192,
        EqvError_DestinationNotCreated = 16384,
        EqvError_ErrorFolderNotCreated = 32768,
        EqvError_ArchiveNotCreated = 65536,
        // The name becomes the definition's file name: one that is not a single entry of the
        // hot-folder folder ("../x") is refused.
        EqvError_NameUnusable = 131072,
        // The definition file cannot be read whole or holds a value its field cannot take: the
        // folder stands for the file in the table and is never started.
        EqvError_DefinitionDamaged = 262144
    };

    explicit CqvHotFolder(QObject* parent = nullptr);
    ~CqvHotFolder() override;

    // ---- definition ----
    SqvHotFolderGeneralAttributes generalAttributes() const { return mGeneral; }
    SqvHotFolderCmsAttributes cmsAttributes() const { return mCms; }
    SqvHotFolderExportAttributes exportAttributes() const { return mExport; }
    // The attributes with the defaults of a new folder (standard profile paths filled in).
    static SqvHotFolderCmsAttributes defaultCmsAttributes();

    const QString& name() const { return mGeneral.name; }
    const QString& description() const { return mGeneral.description; }
    const QString& presetName() const { return mGeneral.presetName; }
    int priority() const { return mGeneral.priority; }
    const QString& sourceFolder() const { return mGeneral.sourceFolder; }
    const QString& destinationFolder() const { return mGeneral.destinationFolder; }
    const QString& errorFolder() const { return mGeneral.errorFolder; }
    const QString& archiveFolder() const { return mGeneral.archiveFolder; }
    const CqvRenameScheme& renameScheme() const { return mExport.renameScheme; }
    bool isExpanded() const { return mExpanded; }

    void setName(const QString& name) { mGeneral.name = name; }
    void setNameAsNew(const QString& name);
    void setNameAsPlaceholder(const QString& name);
    void setDescription(const QString& text) { mGeneral.description = text; }
    void setPresetName(const QString& name) { mGeneral.presetName = name; }
    void clearPresetName() { mGeneral.presetName.clear(); }
    // Stores the value only; applyRuntimeSettings makes the worker thread follow.
    void setPriority(int priority) { mGeneral.priority = priority; }
    void setSourceFolder(const QString& path) { mGeneral.sourceFolder = withoutTrailingSeparator(path); }
    void setDestinationFolder(const QString& path) { mGeneral.destinationFolder = withoutTrailingSeparator(path); }
    void setErrorFolder(const QString& path) { mGeneral.errorFolder = withoutTrailingSeparator(path); }
    void setArchiveFolder(const QString& path) { mGeneral.archiveFolder = withoutTrailingSeparator(path); }
    void setExpanded(bool expanded) { mExpanded = expanded; }
    // The output settings that the setup wizard edits one by one.
    void setImageAutomatics(int type) { mExport.imageAutomatics = type; }
    void setOutputFileType(int type) { mExport.fileType = type; }
    void setJpegQuality(int quality) { mExport.jpegQuality = quality; }
    void setBitDepth(int bits) { mExport.bitDepth = bits; }
    // An empty size means no limit.
    void setOutputSize(const QSize& size) { mExport.outputSize = size; }
    void setOutputResolution(double ppi) { mExport.resolution = ppi; }
    void resetCompressionQuality() { mExport.jpegQuality = 100; }
    void resetBitDepth() { mExport.bitDepth = 8; }

    // Applies edited attributes with roll-back: false when they do not validate, and then an
    // existing folder returns to its previous definition (a new one keeps the entered values).
    // `refusedErrors` receives the texts of the refused definition. The window's edits reach the
    // general attributes at once, so it hands the ones it showed as what to roll back to.
    bool applyDefinition(const SqvHotFolderGeneralAttributes& general, const SqvHotFolderCmsAttributes& cms,
        const SqvHotFolderExportAttributes& exportAttributes, QStringList* refusedErrors = nullptr,
        const SqvHotFolderGeneralAttributes* rollBackGeneral = nullptr);
    // A definition read from its file: the folder is stopped first (unless it is stopping).
    void applyReadDefinition(const SqvHotFolderGeneralAttributes& general, const SqvHotFolderCmsAttributes& cms,
        const SqvHotFolderExportAttributes& exportAttributes, bool expanded);
    // Template, watcher and worker priority follow the current definition.
    void applyRuntimeSettings();
    // A new folder with this one's definition (without the expanded mark) under another name;
    // not validated. The caller owns it.
    CqvHotFolder* copyWithName(const QString& name) const;

    // The folder of a definition file that cannot be used: named after the file, stopped, with
    // the text that names the file and what is wrong as its one error. It cannot be started,
    // changed or written back over the file.
    void setDamaged(const QString& name, const QString& text);
    bool isDamaged() const { return !mDamage.isEmpty(); }
    // Whether the path names a folder from the root: a relative one would be resolved against
    // whatever folder the server was started in.
    static bool isAbsoluteFolder(const QString& path);

    // ---- checks ----
    void validate();
    // The pieces of validate that the setup wizard's pages run one by one; each adds its bits
    // and texts to the current error state.
    void checkName();
    // The preset named is listed and can be read whole.
    void checkPreset();
    // The presets were read again: only the preset's check runs again, its bit and text replaced.
    // The other checks keep what they found (a filing folder that cannot be written for a while
    // is the filing check's to follow, not a fault of the definition).
    void recheckPreset();
    void checkNameUnique();
    void checkFolder(const QString& path, const QString& word, int missingBit, int notWritableBit);
    void checkFoldersDiffer();
    // Refuses a start that would close a circle of active folders, each one's destination the
    // next one's source.
    void checkFeedLoop();
    // At a start: clears what a kill left in the folders and files and records the jobs that a
    // kill ended after their result was saved, instead of processing their files again.
    void finishInterruptedJobs();
    // What saves and write tests that a kill cut short left in the folder's four folders.
    void removeLeftoverFiles();
    // Whether another folder on this source folder, running or about to run at the program's
    // start, has yet to take the noted source: no note of its own names it as filed or done.
    bool isNeededElsewhere(const SqvHotFolderJobNote& note, const QList<SqvHotFolderJobNote>& notes) const;
    int errorFlags() const { return mErrorFlags; }
    bool hasErrors() const { return mErrorFlags != 0; }
    // kind: the folder table's column (2 the name of a damaged definition, 3 preset, 5 source,
    // 6 destination, 7 error, 8 archive).
    bool hasErrorIn(int kind) const;
    const QStringList& errorTexts() const { return mErrorTexts; }
    void clearErrors();
    void addErrorText(const QString& text) { mErrorTexts.append(text); }
    void appendErrorDescription(QString& report) const;
    static bool hasWriteAccess(const QString& folder);
    static const QColor& errorColor();

    // ---- state ----
    int state() const { return mState; }
    QString stateText() const;
    // Every text stateText() gives, in the language now installed (the activity column fits them).
    static QStringList stateTexts();
    static QString priorityText(int priority);
    bool isActive() const { return mState >= EqvState_Active && mState <= EqvState_Stopping; }
    bool isBusy() const { return !mPending.isEmpty() || mJobRunning; }
    // Whether the chain's first run, started when the folder became active, is still going.
    bool isPreparingChain() const { return mChainPreparation.isRunning(); }
    bool isPlaceholder() const { return mState == EqvState_Placeholder; }
    bool isJobRunning() const { return mJobRunning; }
    bool isEnabled() const { return mEnabled; }
    void setActive(bool start, bool revalidate);
    void requestDelete(bool flag);
    bool isDeleteRequested() const { return mDeleteRequested; }
    // The program is leaving: no job is taken any more and all are cancelled.
    void cancelForExit();
    int busyAngle() const { return mBusyAngle; }

    // ---- jobs ----
    void scanSourceFolder(bool initial);
    // A job kept its source because another file came under the name while it ran: the next
    // scan takes the name as new.
    void forgetKnownFile(const QString& name);
    // A job could not file its original (the error or archive folder not writable, or full):
    // the file stays in the source folder and is taken again once the folders can take it,
    // looked at on every folder event and on the recheck timer.
    void keepForRetry(const QString& name, qint64 bytes);
    int keptForRetryCount() const { return mKeptForRetry.size(); }
    // Whether the archive or error folder holds the folder's jobs back now.
    bool isBlocked() const { return mBlockedFlags != 0; }
    void addPendingProcess(CqvRunningHotFolderProcess* job);
    bool removePendingProcess(CqvRunningHotFolderProcess* job);
    bool containsPendingProcess(CqvRunningHotFolderProcess* job) const { return mPending.contains(job); }
    int pendingIndexOf(CqvRunningHotFolderProcess* job) const { return mPending.indexOf(job); }
    CqvRunningHotFolderProcess* pendingProcessAt(int index) const;
    int pendingCount() const { return mPending.size(); }
    // With store the controller writes the job's row into the finished-job database.
    void addFinishedProcess(CqvFinishedHotFolderProcess* job, bool store);
    CqvHotFolderProcess* finishedProcessAt(int index) const;
    int finishedCount() const { return mFinished.size(); }
    // The oldest finished job leaves the list (the caller owns it); null when there is none.
    CqvHotFolderProcess* takeOldestFinishedProcess() { return mFinished.isEmpty() ? nullptr : mFinished.takeFirst(); }
    QString finishedSummary() const;
    void launchNextProcess();
    void cancelPendingProcesses();
    // The result name for a source path; advances the running index.
    QString renamedFileName(const QString& sourcePath);

    // ---- processing template ----
    void updateProcessingTemplate();
    // The presets were read again: a folder whose preset could be read takes it up in its
    // template, and so do its jobs that have not started; one whose preset cannot be read keeps
    // its template (its check names the preset, and it takes no job while it does).
    void takeUpReloadedPreset();
    const SqvProcessParameters& processingTemplate() const { return *mTemplate; }

    // The worker thread (its jobs run there) and the nice value it last took (0 until then).
    QThread* workerThread() const { return mWorker.get(); }
    // The second worker thread: the job started while the one before it saves and files runs
    // there; the folder's threads take turns from then on.
    QThread* aheadWorkerThread() const { return mAheadWorkers.front().get(); }
    // How many jobs may run beside the running one, each waiting for the one before it to end
    // (the memory budget may allow fewer): with it, at most kPicturesInWork load or process,
    // the others write their results under temporary names or wait for their turn.
    static constexpr int kJobsAhead = 3;
    // How many of a folder's jobs may load and process a picture at once: the others beside
    // them save or wait for their turn. A camera-size picture with its working copy is some
    // 180 MB; a third one at once raised the peak memory by that much for little speed, the
    // cores being busy with two.
    static constexpr int kPicturesInWork = 2;
    // The files of the jobs next in turn are read into the system's cache while the jobs before
    // them work, as many as the memory budget's worth of bytes: a job then reads its picture
    // from memory, and the disk has several files' reads under way at once instead of the one
    // a starting job asks for.
    void readAheadOfNextJobs();
    // What the running jobs of all folders hold in memory now, by their estimates.
    static qint64 jobMemoryInUse();
    int workerNiceValue() const { return mWorkerNice.load(); }

    // Removes the folders the setup wizard created itself (its pages' folders and the parents
    // it made for them), last created first, each only while it is empty: a picture dropped
    // into a new folder before the cancel is never lost. Each folder that stays is logged
    // once (a parent kept only for a kept child is not).
    static void removeNewCreatedFoldersAfterCanceling(const QStringList& createdFolders);
    static QString withoutTrailingSeparator(const QString& path);

signals:
    void signalNewPendingProcess(CqvRunningHotFolderProcess* job);
    void signalPendingProcessRemoved(CqvRunningHotFolderProcess* job);
    void signalNewFinishedProcess(CqvRunningHotFolderProcess* job);
    void signalLaunchProcess();
    void signalCancelProcess();
    void signalDeleted(CqvHotFolder* folder);
    void signalPaused();
    void signalCancelProcessHasFinished();
    void signalUpdate(int column = -1);
    // The worker thread took a new nice value.
    void signalWorkerPriorityApplied(int nice);

public slots:
    void slotDirectoryChanged(const QString& path);
    void slotRunningProcessStateChanged(EqvHotFolderProcessState state);
    void slotRunningProcessHasStopped();
    void slotBusyRotationTimerFinished();
    // The archive and error folders looked at again, kept files retried, waiting jobs launched.
    void slotRecheck();
    void slotRunningProcessSteppedAside(CqvRunningHotFolderProcess* job);

private:
    void applyGeneral(const SqvHotFolderGeneralAttributes& general);
    // With withSharingFolders the other active folders on the same source folder scan too,
    // before this folder's new jobs are handed out.
    void scanSourceFolder(bool initial, bool withSharingFolders);
    // Logs once each file of the source folder that is none of `taken` (the names the folder
    // takes, by the patterns `takenNames`).
    void noteFilesNotTaken(const QStringList& taken, const QStringList& takenNames);
    void resetWatcher();
    void applyThreadPriority();
    void startBusyIndicator();
    void stopBusyIndicator();
    void disconnectJob(CqvRunningHotFolderProcess* job);
    // Looks at the archive and error folders again (their error bits replaced by what they are
    // now) and logs when the folder starts or stops waiting for them; true when both can be
    // written.
    bool checkFilingFolders();
    void clearBlocked();
    // The first pending job that can go now (besides the one given): not set aside, or set
    // aside with a file that now has bytes; null when there is none.
    CqvRunningHotFolderProcess* nextRunnableJob(const CqvRunningHotFolderProcess* besides = nullptr) const;
    // The same, leaving out the running job and those ahead.
    CqvRunningHotFolderProcess* nextJobToRunAhead() const;
    // A worker thread that no running job of the folder uses.
    QThread* freeWorkerThread() const;
    void retryKeptFiles();
    // While the running job saves, thumbnails and files its result, the next jobs load and
    // process beside it, when the memory budget has room for them.
    void launchAheadJob();
    void connectJob(CqvRunningHotFolderProcess* job);
    // The running job has ended: the job ahead takes its place and goes on.
    void promoteAheadJob();
    // A job of a stopping folder (or of a program leaving) has gone: the last one pauses the
    // folder, and the program hears of each.
    void noteStoppedJobGone();
    // The recheck timer runs while something waits for a folder or for a file's contents.
    void updateRecheckTimer();

    SqvHotFolderGeneralAttributes mGeneral;
    SqvHotFolderCmsAttributes mCms;
    SqvHotFolderExportAttributes mExport;
    bool mExpanded = false;
    QString mDamage;

    int mState = EqvState_Stopped;
    int mErrorFlags = 0;
    QStringList mErrorTexts;
    // The text that the preset check added to mErrorTexts, empty when none.
    QString mPresetErrorText;
    QList<CqvRunningHotFolderProcess*> mPending;
    QList<CqvHotFolderProcess*> mFinished;
    QSet<QString> mKnownFiles;
    // Files of the source folder that the folder does not take, named in the log once each.
    QSet<QString> mNotedNotTaken;
    // Sources this folder has filed that stay for other folders on the shared source folder: a
    // scan does not take them again.
    QList<SqvHotFolderJobNote> mFiledShared;
    QFileSystemWatcher* mWatcher = nullptr;
    std::unique_ptr<QThread> mWorker;
    std::vector<std::unique_ptr<QThread>> mAheadWorkers;
    // Live in the worker threads: priority changes run there.
    QObject* mWorkerAnchor = nullptr;
    std::vector<QObject*> mAheadAnchors;
    // The jobs started while mRunning saves and files, in the folder's order; each ends only
    // after the one before it.
    QList<CqvRunningHotFolderProcess*> mAhead;
    std::atomic<int> mWorkerNice{0};
    // The sources of pending jobs whose read-ahead has been asked for.
    QSet<QString> mReadAhead;
    // The chain run on a small picture when the folder becomes active, on a pool thread.
    QFuture<void> mChainPreparation;
    bool mJobRunning = false;
    // The job launched last, while it runs.
    CqvRunningHotFolderProcess* mRunning = nullptr;
    // mRunning was started ahead of the job before it: the folder works through a run of files.
    bool mRunningRanAhead = false;
    bool mEnabled = true;
    bool mDeleteRequested = false;
    int mBusyAngle = 0;
    QTimer* mBusyTimer = nullptr;
    QTimer* mRecheckTimer = nullptr;
    // The error bits and texts that the filing check set (not validate): cleared by the next check.
    int mBlockedFlags = 0;
    QStringList mBlockedTexts;
    // Source names kept after a failed filing, with the bytes their filing needs.
    QHash<QString, qint64> mKeptForRetry;
    std::unique_ptr<SqvProcessParameters> mTemplate;
};

Q_DECLARE_METATYPE(CqvHotFolder*)
