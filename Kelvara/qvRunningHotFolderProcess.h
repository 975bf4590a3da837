#pragma once

#include "Control/qvScanResult.h"
#include "Image/qvSizeT.h"
#include "Kelvara/qvHotFolderJobNote.h"
#include "Kelvara/qvHotFolderProcess.h"

#include <QtCore/QFileInfo>

#include <atomic>
#include <functional>
#include <memory>

class CqvBitmapBase;
class CqvControl;
class CqvIncomingFile;
class QSemaphore;
struct SqvProcessParameters;

// One file of a hot folder's source folder on its way to a result: created by the folder's
// scan, queued at the folder, run on the folder's worker thread. The steps follow one another
// through queued signals of the loading thread, the control and the saving thread; every end
// goes through finish, which files the original and moves the job back to the main thread.
class CqvRunningHotFolderProcess : public CqvHotFolderProcess
{
    Q_OBJECT

public:
    // Copies the folder's processing template and takes the output name from the folder's
    // rename scheme (which advances the folder's running index).
    CqvRunningHotFolderProcess(CqvHotFolder* hotFolder, const QFileInfo& source);
    ~CqvRunningHotFolderProcess() override;
    // A job of the folder that a kill ended after its result had taken its name: done (OK),
    // with that result, its original (if still there) filed into `archiveFolder`: moved there,
    // or only copied while `othersNeedIt` (other folders on the shared source folder have yet to
    // take it). Null when the original is there and cannot be filed. The caller owns it.
    static CqvRunningHotFolderProcess* recovered(CqvHotFolder* hotFolder, const SqvHotFolderJobNote& note,
        const QString& archiveFolder, bool othersNeedIt = false);
    // The job's row has been handed over: its note goes, and a source it left for the other
    // folders on its source folder is marked as filed by this folder.
    void removeJobNote();

    const QFileInfo& source() const { return mSource; }
    QString sourceFileName() const { return mSource.fileName(); }
    QString sourceFilePath() const { return mSource.absoluteFilePath(); }
    QString sourceCreationTimeText() const;
    qint64 sourceCreationTime() const;
    // Empty or 0 once the job has come past processing.
    QString sourceFileSizeText() const;
    qint64 sourceFileSize() const;
    // While the job waits for an empty file to get its bytes it says so.
    QString stateText() const;
    // The text of any state, as the job's own list names them.
    using CqvHotFolderProcess::stateText;
    bool isWaitingForFile() const { return mWaitingForFile.load(); }
    // Its file was not complete when the job first looked (a writer still at it, an empty
    // file), until the wait ends.
    bool waitsForCompleteFile() const { return mWaitsForCompleteFile.load(); }
    // A job whose file stays empty lets the files behind it go first: asked by its folder (from
    // the main thread), it leaves the wait, goes back to Waiting and says so with
    // signalSteppedAside; its folder starts it again when its file has contents or nothing else
    // is left to do.
    void requestStepAside() { mStepAsideRequested = true; }
    bool isSetAside() const { return mSetAside.load(); }
    // Why a failed job failed, as the log says it; empty for a job that did not fail.
    const QString& failureReason() const { return mFailureReason; }
    QString timeText() const;
    const QString& outputPath() const { return mOutputPath; }
    void setOutputPath(const QString& path) { mOutputPath = path; }
    int animationAngle() const { return mAngle; }
    const CqvBitmapBase* thumbnail() const { return mThumbnail.get(); }
    // The caller owns it; null when there is none.
    CqvBitmapBase* takeThumbnail();
    const SqvProcessParameters* parameters() const { return mParameters.get(); }
    SqvProcessParameters* parameters() { return mParameters.get(); }
    // A preset read again while the job waits: the job takes the folder's new template and keeps
    // its output name. Only a job that waits on the main thread (never launched, or stepped
    // aside) takes it; false for one under way, which keeps the chain it started with.
    bool adoptTemplate(const SqvProcessParameters& processingTemplate);
    int inputColorMode() const { return mInputColorMode; }
    // The file name (no folder, no extension yet) that the result gets.
    QString outputFileName() const;

    // Raises the cancel flag and the control's abort flag and sets the state to Cancelling
    // without a signal (from the main thread; all three are atomic). A started job winds down
    // on its own.
    void cancel();
    bool isCancelRequested() const { return mCancel.load(); }
    bool isValid() const { return state() != EqvHotFolderProcessState_Failed; }
    // Neither waiting nor failed.
    bool isStarted() const;
    void advanceAnimation();

    // A job started while the one before it in its folder still saves and files: it loads,
    // processes and writes its result under a temporary name, but its result takes no name, and
    // it neither files nor ends before its folder lets it go on (from the main thread, before
    // the start). Results, archive copies and finished rows so keep the folder's order.
    void setRunsAhead(bool ahead) { mAhead = ahead; }
    // The job before it has ended (or the job is cancelled): it goes on from where it waited.
    // From the main thread; the rest runs on the job's own thread.
    void letGoOn();
    // Until the chain has given its result, or the job has ended without one: the job loads
    // or processes its picture, or is about to (from its start on, as its folder launched it).
    bool isWorkingOnPicture() const { return !mPictureWorkDone.load(); }
    // Its result has been written (under its name, or ahead under a temporary one).
    bool hasSavedResult() const { return mPictureSaved.load(); }
    // What the job holds in memory while it runs: its picture and the working copy beside it,
    // as loaded, or as guessed from the file before then; nothing once its result is saved.
    qint64 memoryEstimate() const;

    // One picture at a time, over all folders, is scaled down from its loaded size: the step
    // holds the whole loaded picture and writes its scaled copy beside it, on every core. Two
    // jobs scaling at once held two pictures and two copies, the peak of a hot-folder run, for no
    // gain in speed; the job after waits with its loaded picture only (or until it is
    // cancelled), and the rest of the chains still run side by side. Taken from the chain's
    // start until its second step begins.
    static QSemaphore& scaleTurn();
    // Runs a folder's chain once on a small picture of 16-bit RGB without a profile, on the
    // calling thread, so that what its steps make on first use and keep (the colour transforms
    // above all, a fifth of a second) is there before the folder's first picture comes.
    static void prepareChain(const SqvProcessParameters& processingTemplate);

    // ---- the steps, open to the tests ----
    bool prepareForStart();
    // The chain steps that the loaded picture needs: scaling to fit the target size (never
    // enlarged), rotation by the rotated rectangle's angle, and the input conversion of grey,
    // unconverted negative and high-dynamic-range pictures.
    void addScalingAndRotation(const CqvBitmapBase* bitmap, CqvBitmapBase** infrared);
    void addInputConversion(const CqvBitmapBase& bitmap);
    bool prepareFilterPipeline();
    // The wanted size fitted into the target with the aspect ratio kept, in ints.
    static CqvSizeT<int> fittedSize(const CqvSizeT<int>& size, const CqvSizeT<int>& target);
    // The result's extension for a file type: ".psd", ".jp2", ".jpg", ".pdf", else ".tif".
    static QString extensionFor(int fileType);
    // Copies the source into the folder under a name reserved there (" (n)" when taken);
    // false when nothing was copied. An empty folder path copies nothing and counts as done.
    // With `move`, the source is renamed there instead where that is possible (one file
    // system, the file unchanged since it was read); `moved` tells whether it was.
    bool copySourceTo(const QString& folder, bool move = false, bool* moved = nullptr, QString* target = nullptr);

signals:
    void signalStateChanged(EqvHotFolderProcessState state);
    void signalProcessingStopped();
    void signalUpdate(int column = -1);
    void signalSteppedAside(CqvRunningHotFolderProcess* job);
    // The job's file was not complete yet: the job waits for it (waitsForCompleteFile).
    void signalWaitsForCompleteFile();

public slots:
    void slotRun();
    void slotLoadingThreadHasFinished(bool ok);
    void slotCtrlThreadHasFinished(bool ok);
    void slotSavingThreadHasFinished(bool ok);
    void slotGoOn();

private:
    // A step of the job moved on: the state is stored and announced (never over Cancelling).
    void changeState(EqvHotFolderProcessState state);
    // True when the job runs ahead and is to wait: `step` runs once its folder lets it go on.
    // A cancelled job never waits.
    bool waitsForTurn(std::function<void()> step);
    // Stores the state unless a cancel came first; false then.
    bool storeState(EqvHotFolderProcessState state);
    bool isCancelled() const { return state() == EqvHotFolderProcessState_Cancelling; }
    // False when the job is to end: cancelled, or the file is gone (then mSourceGone), or when
    // it is to step aside (then still waiting for the file).
    bool waitForCompleteFile();
    void stepAside();
    // Logs why the job fails (with its cause in the system's words, when known) and keeps the
    // first such reason.
    void noteFailure(const QString& reason, const QString& cause = QString());
    // Why the chain failed, from the step under way and the first error it logged.
    QString chainFailureCause() const;
    void fail(const QString& reason);
    void startLoading();
    void detectImageBorders(CqvBitmapBase*& bitmap, CqvBitmapBase*& infrared);
    // A job ahead of the one before it writes its result under a temporary name at once; any
    // other reserves the result's name and writes it there.
    void startSaving(CqvBitmapBase* bitmap);
    // The result's name reserved in the destination folder and the job's note written; false
    // (failed, with the reason) when no name could be had.
    bool reserveResultName();
    // In its turn: the result written ahead takes its reserved name.
    void placeEarlyResult();
    // The saved result under its name: the thumbnail step, then done.
    void endSavedResult();
    void createThumbnail();
    // The result's thumbnail, made from the picture in memory before it is saved.
    static std::unique_ptr<CqvBitmapBase> thumbnailOf(const CqvBitmapBase& result);
    // Makes it from the result, before the save.
    void makeThumbnail(const CqvBitmapBase& result);
    // The steps of the end, in this order; each gives the end state as it is after it.
    // An original rewritten in place ends the job as failed, unfiled.
    EqvHotFolderProcessState failIfRewritten(EqvHotFolderProcessState end);
    // The error copy of a failed job, then the archive copy; an OK job whose original cannot be
    // filed fails and loses its result.
    EqvHotFolderProcessState fileOriginal(EqvHotFolderProcessState end, bool& archivedByMove);
    void finish();
    void removeSourceIfNotLocked(bool archivedByMove);
    // The saved result goes: the job is not done.
    void dropResult();
    void writeFailureReason(const QString& errorCopy) const;

    QFileInfo mSource;
    // The source held open from the moment it is complete: it is what is read, filed and removed.
    std::unique_ptr<CqvIncomingFile> mSourceFile;
    bool mSourceGone = false;
    std::atomic<bool> mWaitingForFile{false};
    std::atomic<bool> mWaitsForCompleteFile{false};
    std::atomic<bool> mStepAsideRequested{false};
    std::atomic<bool> mSetAside{false};
    // The wait for an empty file is logged once, however often the job steps aside.
    bool mEmptyLogged = false;
    QString mFailureReason;
    // The same in the words of the error folder's text: what went wrong, then why, as the reader,
    // the failing step or the system told it ("The picture could not be read: sample format 3
    // is not supported.").
    QString mUserFailureReason;
    // While the chain runs: the step under way, and what the log was told on this thread.
    QString mChainStep;
    QStringList mChainLog;
    // Where the error copy went, for the reason written beside it.
    QString mErrorCopyPath;
    int mAngle = 0;
    std::unique_ptr<CqvControl> mControl;
    // What cancel reads from the main thread; set once the control exists.
    std::atomic<CqvControl*> mControlForCancel{nullptr};
    std::atomic<bool> mCancel{false};
    std::unique_ptr<SqvProcessParameters> mParameters;
    int mInputColorMode = 0;
    // The chain begins with scaling the loaded picture down.
    bool mScalesDown = false;
    QString mOutputPath;
    NqvScanResult::SqvFileReservation mReservation;
    // Written before the result takes its name, gone once the job is recorded or has no result.
    SqvHotFolderJobNote mNote;
    std::unique_ptr<CqvBitmapBase> mThumbnail;
    // Set once finish has run: a late signal of a thread finds nothing more to do.
    bool mFinished = false;
    // Whether the archive copy (and for a failed job the error copy) succeeded.
    bool mCopiesDone = true;
    // The source was rewritten in place while the job ran.
    bool mRewritten = false;
    // Filed and left in the source folder for another folder's job.
    bool mLeftForOthers = false;
    std::atomic<bool> mAhead{false};
    // What the job does once it may go on.
    std::function<void()> mHeldStep;
    // The result written ahead of the job's turn, under a temporary name until then.
    QString mEarlyResultPath;
    // The chain has ended (the loaded picture is gone), or the job ends without it.
    std::atomic<bool> mPictureWorkDone{false};
    // The result's picture has gone through its writer and is freed.
    std::atomic<bool> mPictureSaved{false};
    std::atomic<qint64> mLoadedBytes{0};
};

Q_DECLARE_METATYPE(CqvRunningHotFolderProcess*)
