#include "Kelvara/qvRunningHotFolderProcess.h"

#include "Base/qvLogFile.h"
#include "Base/qvThreadLogLines.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvImageSavingThread.h"
#include "Control/qvProcessParameters.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapT.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderChain.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvImageLoadingThread.h"
#include "Options/qvScannerKeyNames.h"
#include "Platform/qvIncomingFile.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvFrameCandidates.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

#include <cmath>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int registeredJobType = qRegisterMetaType<CqvRunningHotFolderProcess*>("CqvRunningHotFolderProcess*");

// Lanczos3, as the scaling filter numbers its kernels.
constexpr int kLanczos3 = 4;
// Border detection works on a copy no larger than this.
constexpr int kDetectionWidth = 1024;
constexpr int kDetectionHeight = 768;
// The finished-job list shows thumbnails of at most 80 pixels; twice that and more leaves room
// for high-density screens.
constexpr int kThumbnailSide = 256;

const QString kSavingFailed = QStringLiteral("CqvHotFolderProcess::slotSavingThreadHasFinished error: saving thread with error.");

// How often a job waiting for its turn to scale looks at its cancel flag.
constexpr int kScaleTurnTickMs = 20;

// The turn, held from the chain's start until its second step begins or the chain ends.
class CqvScaleTurn
{
public:
    // False when the job was cancelled before its turn came.
    bool take(const std::atomic<bool>& cancel)
    {
        while (!CqvRunningHotFolderProcess::scaleTurn().tryAcquire(1, kScaleTurnTickMs))
            if (cancel.load()) return false;
        mHeld = true;
        return true;
    }
    void giveBack()
    {
        if (!mHeld) return;
        mHeld = false;
        CqvRunningHotFolderProcess::scaleTurn().release();
    }
    ~CqvScaleTurn() { giveBack(); }

private:
    bool mHeld = false;
};

CqvParameterSet filterSettings(const SqvProcessParameters& p, const char* id)
{
    return NqvProcessList::getFilterSettingsFromList(QString::fromLatin1(id), p.filterList);
}

void storeFilterSettings(SqvProcessParameters& p, const char* id, const CqvParameterSet& settings)
{
    NqvProcessList::setFilterSettingsInList(QString::fromLatin1(id), p.filterList, settings);
}

void removeStep(SqvProcessParameters& p, const char* id)
{
    NqvProcessList::removeFilterGroup(QString::fromLatin1(id), p.processList, p.filterList);
}

} // namespace

CqvRunningHotFolderProcess::CqvRunningHotFolderProcess(CqvHotFolder* hotFolder, const QFileInfo& source)
    : CqvHotFolderProcess(hotFolder), mSource(source), mParameters(std::make_unique<SqvProcessParameters>())
{
    Q_UNUSED(registeredJobType);
    if (mInitialised) return;
    if (hotFolder) {
        *mParameters = hotFolder->processingTemplate();
        mParameters->destinationPath = QFileInfo(hotFolder->renamedFileName(source.absoluteFilePath())).fileName();
    }
    mInitialised = true;
}

bool CqvRunningHotFolderProcess::adoptTemplate(const SqvProcessParameters& processingTemplate)
{
    // A job on a worker thread reads its parameters there: they are not changed under it.
    if (state() != EqvHotFolderProcessState_Waiting || thread() != QCoreApplication::instance()->thread()) return false;
    const QString outputName = mParameters->destinationPath;
    *mParameters = processingTemplate;
    mParameters->destinationPath = outputName;
    return true;
}

CqvRunningHotFolderProcess* CqvRunningHotFolderProcess::recovered(CqvHotFolder* hotFolder,
    const SqvHotFolderJobNote& note, const QString& archiveFolder, bool othersNeedIt)
{
    auto job = std::make_unique<CqvRunningHotFolderProcess>(nullptr, QFileInfo(note.sourcePath));
    job->mHotFolder = hotFolder;
    if (note.sourceIsThere()) {
        bool moved = false;
        if (!job->copySourceTo(archiveFolder, !othersNeedIt, &moved)) return nullptr;
        QString why;
        if (othersNeedIt)
            job->mLeftForOthers = true;
        else if (!moved && job->mSourceFile && !job->mSourceFile->removeIfUnchanged(&why))
            qvDebug(QStringLiteral("CqvHotFolderProcess::removeSourceIfNotLocked error: could not remove source file ")
                + note.sourcePath);
        if (!othersNeedIt) SqvHotFolderJobNote::removeFiledMarksOf(note.sourceDevice, note.sourceInode);
        job->mSourceFile.reset();
    }
    const QFileInfo result(note.resultPath);
    job->mOutputPath = result.absoluteFilePath();
    job->mTime = result.lastModified();
    // Its row shows the result as a processed job's row does; the picture in memory is gone
    // with the killed run, so it is read back from the file once.
    const std::unique_ptr<CqvBitmapBase> saved(
        CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + job->mOutputPath));
    if (saved) job->mThumbnail = thumbnailOf(*saved);
    job->mState = EqvHotFolderProcessState_OK;
    job->mNote = note;
    return job.release();
}

CqvRunningHotFolderProcess::~CqvRunningHotFolderProcess()
{
    if (mControl) mControl->cancel();
}

void CqvRunningHotFolderProcess::removeJobNote()
{
    // Written only now that the row is stored: until then the note of the result stands for it.
    if (mLeftForOthers && !mNote.notePath.isEmpty()) {
        SqvHotFolderJobNote mark = mNote;
        mark.resultPath.clear();
        mark.notePath.clear();
        // The last folder's job may have filed the source away meanwhile.
        if (mark.write() && !mark.sourceIsThere()) mark.remove();
    }
    mNote.remove();
}

// ---- accessors ----

QString CqvRunningHotFolderProcess::outputFileName() const
{
    return mParameters->destinationPath;
}

QString CqvRunningHotFolderProcess::sourceCreationTimeText() const
{
    const QDateTime born = mSource.birthTime();
    return (born.isValid() ? born : mSource.lastModified()).toString(Qt::TextDate);
}

qint64 CqvRunningHotFolderProcess::sourceCreationTime() const
{
    const QDateTime born = mSource.birthTime();
    return (born.isValid() ? born : mSource.lastModified()).toMSecsSinceEpoch();
}

QString CqvRunningHotFolderProcess::sourceFileSizeText() const
{
    return state() > EqvHotFolderProcessState_Processing ? QString() : formatByteSize(double(mSource.size()));
}

qint64 CqvRunningHotFolderProcess::sourceFileSize() const
{
    return state() > EqvHotFolderProcessState_Processing ? 0 : mSource.size();
}

QString CqvRunningHotFolderProcess::stateText() const
{
    const EqvHotFolderProcessState now = state();
    if ((now == EqvHotFolderProcessState_Preparing || now == EqvHotFolderProcessState_Waiting) && mWaitingForFile.load())
        return tr("Waiting: file is empty");
    return CqvHotFolderProcess::stateText(now);
}

QString CqvRunningHotFolderProcess::timeText() const
{
    return mTime.toString(Qt::TextDate);
}

CqvBitmapBase* CqvRunningHotFolderProcess::takeThumbnail()
{
    return mThumbnail.release();
}

void CqvRunningHotFolderProcess::cancel()
{
    mCancel = true;
    if (CqvControl* control = mControlForCancel.load()) control->cancel();
    mState = EqvHotFolderProcessState_Cancelling;
}

bool CqvRunningHotFolderProcess::isStarted() const
{
    const EqvHotFolderProcessState s = state();
    return s != EqvHotFolderProcessState_Waiting && s != EqvHotFolderProcessState_Failed;
}

void CqvRunningHotFolderProcess::advanceAnimation()
{
    if (state() == EqvHotFolderProcessState_Waiting) return;
    mAngle = (mAngle + 10) % 360;
    emit signalUpdate(2);
}

void CqvRunningHotFolderProcess::letGoOn()
{
    QMetaObject::invokeMethod(this, &CqvRunningHotFolderProcess::slotGoOn, Qt::QueuedConnection);
}

void CqvRunningHotFolderProcess::slotGoOn()
{
    mAhead = false;
    if (!mHeldStep) return;
    const std::function<void()> step = std::move(mHeldStep);
    mHeldStep = nullptr;
    step();
}

bool CqvRunningHotFolderProcess::waitsForTurn(std::function<void()> step)
{
    if (!mAhead.load() || isCancelled()) return false;
    mHeldStep = std::move(step);
    return true;
}

void CqvRunningHotFolderProcess::prepareChain(const SqvProcessParameters& processingTemplate)
{
    constexpr int kSide = 16;
    auto* picture = new CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>();
    if (!picture->createBitmap(CqvSizeT<int>(kSide, kSide), EqvColorMode_RGB, 0)) {
        delete picture;
        return;
    }
    // Every level of each channel somewhere: no step sees a flat picture and skips its work.
    for (int y = 0; y < kSide; ++y) {
        auto* row = picture->getLineRef(y).get();
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c) row[x][c] = quint16(((y * kSide + x) * 257 + c * 21845) & 0xFFFF);
    }
    CqvControl control(QStringLiteral("prepare"));
    control.setPostProcessingMode(true);
    control.setProcessListAndFilters(processingTemplate.processList, processingTemplate.filterList);
    control.compactProcessList();
    control.handOverInputBitmap(picture);
    control.execute();
}

QSemaphore& CqvRunningHotFolderProcess::scaleTurn()
{
    // Never freed: a job winding down during exit still finds it.
    static QSemaphore* turn = new QSemaphore(1);
    return *turn;
}

qint64 CqvRunningHotFolderProcess::memoryEstimate() const
{
    // Saved: what the job still holds is its thumbnail.
    if (mPictureSaved.load()) return 0;
    qint64 bytes = mLoadedBytes.load();
    if (bytes <= 0) {
        // Before the load: an uncompressed file is about its picture's size; a JPEG unpacks
        // to about ten times its bytes.
        const QFileInfo now(sourceFilePath());
        const QString suffix = now.suffix().toLower();
        bytes = now.size() * (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? 10 : 1);
    }
    return 2 * bytes;
}

bool CqvRunningHotFolderProcess::storeState(EqvHotFolderProcessState state)
{
    // A cancel from the main thread may come at any moment: Cancelling is never overwritten.
    EqvHotFolderProcessState current = mState.load();
    do {
        if (current == EqvHotFolderProcessState_Cancelling) return false;
    } while (!mState.compare_exchange_weak(current, state));
    return true;
}

void CqvRunningHotFolderProcess::changeState(EqvHotFolderProcessState state)
{
    if (storeState(state)) emit signalStateChanged(state);
}

// ---- start ----

void CqvRunningHotFolderProcess::slotRun()
{
    // Cancelled while still waiting: the folder has already dropped the job and released its
    // lock; its start was queued before that and must do nothing.
    if (isCancelled()) {
        moveToThread(QCoreApplication::instance()->thread());
        return;
    }
    mSetAside = false;
    changeState(EqvHotFolderProcessState_Preparing);
    if (isCancelled()) {
        finish();
        return;
    }
    mControl = std::make_unique<CqvControl>(sourceFilePath());
    mControl->setPostProcessingMode(true);
    connect(mControl.get(), &CqvControl::signalFinished, this, &CqvRunningHotFolderProcess::slotCtrlThreadHasFinished,
        Qt::QueuedConnection);
    mControlForCancel = mControl.get();
    // A cancel between the check above and the pointer's publication reached no control.
    if (mCancel.load()) mControl->cancel();

    if (!waitForCompleteFile()) {
        if (mWaitingForFile.load() && !isCancelled()) {
            stepAside();
            return;
        }
        // A file taken back or a copy that failed at once: nothing to file, the folder goes on.
        if (mSourceGone)
            fail(QStringLiteral("CqvHotFolderProcess::prepareForStart error: file did not exist any more: ")
                + sourceFilePath());
        else if (!isCancelled())
            storeState(EqvHotFolderProcessState_Failed);
        finish();
        return;
    }
    if (state() != EqvHotFolderProcessState_Failed && !isCancelled() && prepareForStart() && mParameters) {
        startLoading();
        return;
    }
    if (!isCancelled()) storeState(EqvHotFolderProcessState_Failed);
    finish();
}

namespace {
// What a failure that the log names in the program's words means to the user, by the end of the
// log's text.
QString userWordsFor(const QString& reason)
{
    static const struct
    {
        const char* logged;
        const char* said;
    } kWords[] = {
        {"hot folder object not valid", "The HotFolder was not ready to process pictures"},
        {"file did not exist any more", "The file was gone before it could be processed"},
        {"no processing settings", "The HotFolder had no processing settings for the picture"},
        {"preparing failed.", "The picture could not be read"},
        {"filter control finished with error.", "The processing of the picture failed"},
        {"no resulting bitmap", "The processing gave no picture"},
        {"saving thread with error.", "The result could not be saved"},
        {"was rewritten while its job ran", "The file was rewritten while it was processed"},
    };
    for (const auto& w : kWords)
        if (reason.contains(QLatin1String(w.logged))) return QString::fromLatin1(w.said);
    return reason;
}
} // namespace

void CqvRunningHotFolderProcess::noteFailure(const QString& reason, const QString& cause)
{
    const QString line = cause.isEmpty() ? reason : reason + QStringLiteral(": ") + cause;
    qvDebug(line);
    // The first reason is the one that ended the job; later ones follow from it.
    if (!mFailureReason.isEmpty()) return;
    mFailureReason = line;
    QString said = userWordsFor(reason);
    if (!cause.isEmpty()) said += QStringLiteral(": ") + cause;
    if (!said.endsWith(QLatin1Char('.')) && !said.endsWith(QLatin1Char('!'))) said += QLatin1Char('.');
    mUserFailureReason = said;
}

QString CqvRunningHotFolderProcess::chainFailureCause() const
{
    // The failing step's own words, from its first error line; the control's lines only say
    // in its terms which step failed, and the step's name says that better.
    const QString codePrefix = QStringLiteral("Errorcode: ");
    QString why;
    for (const QString& line : mChainLog) {
        if (line.startsWith(codePrefix)) {
            // "Errorcode: File is not available (15)": the words without the number
            why = line.mid(codePrefix.size(), line.lastIndexOf(QLatin1String(" (")) - codePrefix.size()).trimmed();
        } else {
            const int error = line.indexOf(QLatin1String("Error"));
            if (error < 0 || line.startsWith(QLatin1String("CqvControl::"))) continue;
            why = line.mid(error + 5).trimmed();
            if (why.startsWith(QLatin1Char(':'))) why = why.mid(1).trimmed();
        }
        if (!why.isEmpty()) break;
    }
    if (mChainStep.isEmpty()) return why;
    const QString step = QStringLiteral("the step %1 failed").arg(mChainStep);
    return why.isEmpty() ? step : step + QStringLiteral(": ") + why;
}

void CqvRunningHotFolderProcess::fail(const QString& reason)
{
    noteFailure(reason);
    storeState(EqvHotFolderProcessState_Failed);
}

bool CqvRunningHotFolderProcess::waitForCompleteFile()
{
    mSourceFile = std::make_unique<CqvIncomingFile>(sourceFilePath());
    const CqvIncomingFile::EqvWait result = mSourceFile->waitUntilComplete(
        CqvHotFolderOptions::instance().quietPeriodMSecs(),
        [this] {
            return isCancelled() || state() == EqvHotFolderProcessState_Failed
                || (mWaitingForFile.load() && mStepAsideRequested.load());
        },
        [this](bool empty) {
            // An empty file waits for its bytes: the user is to see why.
            mWaitingForFile = empty;
            if (empty && !mEmptyLogged) {
                mEmptyLogged = true;
                qvDebug(QStringLiteral("CqvHotFolderProcess::waitForCompleteFile: %1 is empty, its job waits for "
                                       "its contents")
                            .arg(sourceFilePath()));
            }
            emit signalUpdate(-1);
        },
        [this] {
            mWaitsForCompleteFile = true;
            emit signalWaitsForCompleteFile();
        });
    mWaitsForCompleteFile = false;
    // Still empty when the wait ended for the files behind it: the job steps aside, waiting.
    const bool steppingAside = result == CqvIncomingFile::EqvWait::kStopped && mWaitingForFile.load()
        && mStepAsideRequested.load() && !isCancelled();
    if (!steppingAside && mWaitingForFile.exchange(false)) emit signalUpdate(-1);
    if (result == CqvIncomingFile::EqvWait::kGone) {
        mSourceGone = true;
        mSourceFile.reset();
    }
    mSource.refresh();
    return result == CqvIncomingFile::EqvWait::kComplete;
}

void CqvRunningHotFolderProcess::stepAside()
{
    mStepAsideRequested = false;
    mControlForCancel = nullptr;
    mControl.reset();
    mSourceFile.reset();
    // A cancel that came meanwhile ends the job as any cancel does.
    if (!storeState(EqvHotFolderProcessState_Waiting)) {
        mWaitingForFile = false;
        finish();
        return;
    }
    mSetAside = true;
    moveToThread(QCoreApplication::instance()->thread());
    emit signalSteppedAside(this);
    emit signalUpdate(-1);
}

bool CqvRunningHotFolderProcess::prepareForStart()
{
    if (!mHotFolder || mHotFolder->hasErrors()) {
        noteFailure(QStringLiteral("CqvHotFolderProcess::prepareForStart error: hot folder object not valid"));
        return false;
    }
    mSource.refresh();
    // A link put in the source folder would let the job read, file and delete a file elsewhere.
    if (!mSource.exists() || mSource.isSymLink()) {
        noteFailure(QStringLiteral("CqvHotFolderProcess::prepareForStart error: file did not exist any more: ")
            + sourceFilePath());
        return false;
    }
    if (!mParameters) {
        noteFailure(QStringLiteral("CqvHotFolderProcess::prepareForStart error: no processing settings for ")
            + sourceFilePath());
        return false;
    }
    return true;
}

void CqvRunningHotFolderProcess::startLoading()
{
    if (isCancelled()) {
        finish();
        return;
    }
    // Read through the descriptor held since the file was complete: a file put under the name
    // meanwhile is another job's.
    auto* thread = new CqvImageLoadingThread(mSourceFile ? mSourceFile->readPath() : sourceFilePath(), &mCancel);
    connect(thread, &CqvImageLoadingThread::signalFinished, this,
        &CqvRunningHotFolderProcess::slotLoadingThreadHasFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

void CqvRunningHotFolderProcess::slotLoadingThreadHasFinished(bool ok)
{
    auto* thread = qobject_cast<CqvImageLoadingThread*>(sender());
    if (thread) thread->deleteLater();
    if (mFinished) return;
    if (!ok || !thread || state() == EqvHotFolderProcessState_Failed || !mControl) {
        if (!isCancelled()) {
            noteFailure(QStringLiteral("CqvHotFolderProcess::slotCtrlThreadHasFinished error: preparing failed."),
                thread ? thread->failureReason() : QString());
            storeState(EqvHotFolderProcessState_Failed);
        }
        finish();
        return;
    }
    CqvBitmapBase* bitmap = thread->takeBitmap();
    CqvBitmapBase* infrared = thread->takeBitmapIR();
    if (bitmap)
        mLoadedBytes = qint64(bitmap->getWidth()) * bitmap->getHeight() * bitmap->getChannelCount()
            * qMax(1, (bitmap->getBitsPerChannel() + 7) / 8);
    if (isCancelled() || !bitmap) {
        delete bitmap;
        delete infrared;
        if (!isCancelled()) {
            noteFailure(QStringLiteral("CqvHotFolderProcess::slotCtrlThreadHasFinished error: preparing failed."));
            storeState(EqvHotFolderProcessState_Failed);
        }
        finish();
        return;
    }
    if (mParameters->detectBorders) {
        changeState(EqvHotFolderProcessState_DetectingBorders);
        detectImageBorders(bitmap, infrared);
    }
    addScalingAndRotation(bitmap, &infrared);
    mInputColorMode = int(bitmap->getColorMode());
    addInputConversion(*bitmap);
    // Nothing here refers to the picture once the control has it: it may go with its last reader.
    mControl->handOverInputBitmap(bitmap);
    if (infrared) mControl->setInputBitmapIR(infrared);
    prepareFilterPipeline();
    changeState(EqvHotFolderProcessState_Processing);
    CqvScaleTurn turn;
    QMetaObject::Connection nextStep;
    if (mScalesDown) {
        // The scaling is the chain's first step: the turn goes when the next step begins, the
        // loaded picture being gone by then.
        if (!turn.take(mCancel)) mControl->cancel();
        int steps = 0;
        nextStep = connect(mControl.get(), &CqvControl::signalNextFilterProcessing, this,
            [&turn, &steps](const QString&) {
                if (++steps == 2) turn.giveBack();
            },
            Qt::DirectConnection);
    }
    // The step under way and what is logged on this thread name a failure's cause for the user.
    mChainStep.clear();
    const QMetaObject::Connection stepNamed = connect(mControl.get(), &CqvControl::signalNextFilterProcessing, this,
        [this](const QString& name) { mChainStep = name; }, Qt::DirectConnection);
    // Runs here, blocking the folder's worker thread; the control's own threads do the pixels.
    // Its signalFinished arrives through the queued connection.
    {
        CqvThreadLogLines logged;
        mControl->execute();
        mChainLog = logged.lines();
    }
    disconnect(stepNamed);
    disconnect(nextStep);
    turn.giveBack();
}

void CqvRunningHotFolderProcess::detectImageBorders(CqvBitmapBase*& bitmap, CqvBitmapBase*& infrared)
{
    if (isCancelled()) return;
    std::unique_ptr<CqvBitmapBase> copy;
    if (bitmap->getWidth() > kDetectionWidth || bitmap->getHeight() > kDetectionHeight)
        copy.reset(scaleBitmapWithKernel(
            bitmap, CqvSizeT<int>(kDetectionWidth, kDetectionHeight), true, true, kLanczos3));
    else
        copy.reset(bitmap->clone());
    if (!copy) return;
    const QPair<double, double> origin = copy->getOrigin();
    const CqvRotatedRectDVector found = NqvFrameCandidates::findFrameCandidates(copy.get(),
        CqvSizeD(copy->getResolutionX(), copy->getResolutionY()), CqvPointD(origin.first, origin.second), 1,
        &mCancel);
    copy.reset();
    if (found.isEmpty()) return;
    mParameters->scanArea = found.first();
    const CqvRectD bounds = found.first().boundingRect();
    const QPair<double, double> bitmapOrigin = bitmap->getOrigin();
    const double rx = bitmap->getResolutionX(), ry = bitmap->getResolutionY();
    int left = int((bounds.left - bitmapOrigin.first) * rx + 0.5);
    int right = int((bounds.right - bitmapOrigin.first) * rx + 0.5);
    int top = int((bounds.top - bitmapOrigin.second) * ry + 0.5);
    int bottom = int((bounds.bottom - bitmapOrigin.second) * ry + 0.5);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const CqvRectT<int> rect(left, top, right, bottom);
    if (CqvBitmapBase* block = bitmap->getBlock(rect, 0)) {
        delete bitmap;
        bitmap = block;
    }
    if (infrared) {
        if (CqvBitmapBase* block = infrared->getBlock(rect, 0)) {
            delete infrared;
            infrared = block;
        }
    }
}

CqvSizeT<int> CqvRunningHotFolderProcess::fittedSize(const CqvSizeT<int>& size, const CqvSizeT<int>& target)
{
    if (size.width <= 0 || size.height <= 0) return target;
    // 64 bits: a large picture times a large target overflows an int.
    const qint64 widthForHeight = qint64(size.width) * target.height / size.height;
    const qint64 heightForWidth = qint64(size.height) * target.width / size.width;
    return CqvSizeT<int>(heightForWidth > target.height ? int(widthForHeight) : target.width,
        widthForHeight > target.width ? int(heightForWidth) : target.height);
}

void CqvRunningHotFolderProcess::addScalingAndRotation(const CqvBitmapBase* bitmap, CqvBitmapBase** infrared)
{
    SqvProcessParameters& p = *mParameters;
    const CqvSizeT<int> target(p.wantedWidth, p.wantedHeight);
    CqvSizeT<int> pixels = bitmap ? bitmap->getSize() : CqvSizeT<int>();
    const bool scale = bitmap && target.width > 0 && target.height > 0
        && (pixels.width > target.width || pixels.height > target.height);
    mScalesDown = scale;
    if (scale) {
        NqvHotFolderChain::addStep(p, NqvControlId::qvScaling, QString::fromLatin1(NqvProcessList::beginMarker));
        pixels = fittedSize(pixels, target);
        CqvParameterSet settings = filterSettings(p, NqvControlId::qvScaling);
        settings.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(pixels.width, pixels.height)});
        settings.setValue("ScaleInterpolationID", kLanczos3);
        settings.setValue("ScaleNyquistCorrectness", true);
        storeFilterSettings(p, NqvControlId::qvScaling, settings);
        if (infrared && *infrared) {
            if (CqvBitmapBase* scaled = scaleBitmapWithKernel(*infrared, target, true, true, kLanczos3)) {
                delete *infrared;
                *infrared = scaled;
            }
        }
    }
    if (std::fabs(p.scanArea.angle()) <= 1e-12) return;
    const CqvRectD bounds = p.scanArea.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0) return;
    NqvHotFolderChain::addStep(p, NqvControlId::qvRotation, QString::fromLatin1(NqvProcessList::endMarker));
    CqvParameterSet settings = filterSettings(p, NqvControlId::qvRotation);
    settings.setValue("RotatedRect", p.scanArea);
    settings.setValue(
        "ImageResolution", doublePairToValueString(pixels.width / bounds.width(), pixels.height / bounds.height()));
    storeFilterSettings(p, NqvControlId::qvRotation, settings);
}

void CqvRunningHotFolderProcess::addInputConversion(const CqvBitmapBase& bitmap)
{
    SqvProcessParameters& p = *mParameters;
    const int mode = int(bitmap.getColorMode());
    if (mode != EqvColorMode_RGB && mode != EqvColorMode_RGBIR) {
        removeStep(p, NqvControlId::qvCMSInToWork);
        removeStep(p, NqvControlId::qvCMSWorkToOut);
    }
    const CqvBitmapHead head = bitmap.getHead();
    const CqvParameterSet headSet = head.getParameterSet();
    const QString tonaquist = QString::fromLatin1(NqvControlId::qvTonaquist);
    // A preset exported from a negative in the scanning program brings the negative conversion
    // along, for a film scan that need not say in its file that it is one.
    const bool presetConvertsNegatives = NqvProcessList::hasProcessItem(tonaquist, p.processList);
    if (head.getMakerNoteImageKind() == 3 || presetConvertsNegatives) {
        // The conversion's positive is in the standard space, whatever profile the folder gives
        // its input or the file carries, or the picture would be read in another space than the
        // program reads it (the deep shadows a few levels apart).
        CqvParameterSet cms = filterSettings(p, NqvControlId::qvCMSInToWork);
        cms.setValue("InProfile", CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998"));
        cms.setValue("UseEmbedded", false);
        storeFilterSettings(p, NqvControlId::qvCMSInToWork, cms);
        if (presetConvertsNegatives) return;
        double gammaOut = 2.2;
        const CqvParameterSet gamma = filterSettings(p, NqvControlId::qvGamma);
        if (gamma.contains("GammaOut")) gamma.getValue("GammaOut", gammaOut);
        removeStep(p, NqvControlId::qvGamma);
        CqvParameterSet settings;
        settings.setValue("IsNeutralizeMode", mode != EqvColorMode_Gray);
        settings.setValue("ForceExpansionDetection", true);
        settings.setValue("GammaOut", gammaOut);
        for (const char* key : {"FilmVendor", "FilmBrand", "FilmType"}) {
            if (!headSet.contains(key)) continue;
            QString text;
            headSet.getString(key, text);
            settings.setValue(key, text);
        }
        if (headSet.contains("VendorAndScannerID")) {
            qint64 scanner = 0;
            headSet.getValue("VendorAndScannerID", scanner);
            settings.setValue("Source", scannerKeyName(quint32(scanner)));
        }
        NqvHotFolderChain::addStep(p, NqvControlId::qvTonaquist, QString(), settings);
        return;
    }
    bool hdr = false;
    if (headSet.contains("IsHDR")) headSet.getValue("IsHDR", hdr);
    if (!hdr) return;
    if (!NqvProcessList::hasProcessItem(QString::fromLatin1(NqvControlId::qvGamma), p.processList)) {
        CqvParameterSet settings;
        settings.setValue("GammaOut", 2.2);
        NqvHotFolderChain::addStep(p, NqvControlId::qvGamma, QString(), settings);
    }
    CqvParameterSet gamma = filterSettings(p, NqvControlId::qvGamma);
    gamma.setValue("UseBmpGamma", true);
    storeFilterSettings(p, NqvControlId::qvGamma, gamma);
}

bool CqvRunningHotFolderProcess::prepareFilterPipeline()
{
    if (!mControl) return false;
    if (!mParameters) {
        noteFailure(QStringLiteral("CqvHotFolderProcess::prepareFilterPipeline error: no processing settings from hot folder"));
        return false;
    }
    mControl->setProcessListAndFilters(mParameters->processList, mParameters->filterList);
    // Read back, shrunk for post-processing, rewired for in-place filtering, installed again.
    mControl->compactProcessList();
    mControl->logProcessList();
    return isValid();
}

// ---- result ----

void CqvRunningHotFolderProcess::slotCtrlThreadHasFinished(bool ok)
{
    mPictureWorkDone = true;
    if (mFinished) return;
    if (ok && state() != EqvHotFolderProcessState_Failed) {
        CqvBitmapBase* result = mControl ? mControl->getOutputBitmap(true) : nullptr;
        if (isCancelled()) {
            delete result;
            finish();
            return;
        }
        if (result) {
            startSaving(result);
            return;
        }
        storeState(EqvHotFolderProcessState_Failed);
        finish();
        noteFailure(QStringLiteral("CqvHotFolderProcess::slotCtrlThreadHasFinished error: no resulting bitmap"));
        return;
    }
    if (!isCancelled()) {
        if (state() != EqvHotFolderProcessState_Failed)
            noteFailure(QStringLiteral("CqvHotFolderProcess::slotCtrlThreadHasFinished error: filter control finished with error."),
                chainFailureCause());
        storeState(EqvHotFolderProcessState_Failed);
    }
    finish();
}

QString CqvRunningHotFolderProcess::extensionFor(int fileType)
{
    switch (fileType) {
    case 4:
        return QStringLiteral(".psd");
    case 6:
        return QStringLiteral(".jp2");
    case 20:
        return QStringLiteral(".jpg");
    case 24:
        return QStringLiteral(".pdf");
    default:
        return QStringLiteral(".tif");
    }
}

bool CqvRunningHotFolderProcess::reserveResultName()
{
    const SqvProcessParameters& p = *mParameters;
    const QString name = outputFileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString fileName = (dot < 0 ? name : name.left(dot)) + extensionFor(p.fileFormat);
    const QString wanted = QDir(mHotFolder->destinationFolder()).absolutePath() + QLatin1Char('/') + fileName;
    // Reserved exclusively: two folders writing into one destination never share a name.
    QString why;
    if (!NqvScanResult::reserveUniqueFileName(wanted, mReservation, 1, &why)) {
        storeState(EqvHotFolderProcessState_Failed);
        noteFailure(kSavingFailed, why);
        return false;
    }
    mOutputPath = mReservation.path;
    // Before the result can take its name: a kill from here on is finished by the next start.
    if (mSourceFile && mSourceFile->isTaken()) {
        mNote.hotFolderName = mHotFolder->name();
        mNote.sourcePath = sourceFilePath();
        mNote.sourceDevice = mSourceFile->device();
        mNote.sourceInode = mSourceFile->inode();
        mNote.sourceSize = mSourceFile->size();
        mNote.resultPath = mOutputPath;
        mNote.write();
    }
    return true;
}

void CqvRunningHotFolderProcess::startSaving(CqvBitmapBase* bitmap)
{
    if (isCancelled()) {
        delete bitmap;
        finish();
        return;
    }
    changeState(EqvHotFolderProcessState_Saving);
    const SqvProcessParameters& p = *mParameters;
    if (p.outputResolutionX != 0.0 && p.outputResolutionY != 0.0)
        bitmap->setResolution(qMakePair(p.outputResolutionX, p.outputResolutionY));
    bitmap->setParameterSet(p.bitmapHead.getParameterSet());
    QString target;
    if (mAhead.load()) {
        // Ahead of the job before it: the result is written now, beside the others' work, under
        // a temporary name in the destination folder, and takes its own name only in its turn
        // (placeEarlyResult). Its picture need not wait in memory, and the folder's turns hold
        // only the renames. A kill leaves the temporary file to the next save's or start's
        // clean-up, and the original unfiled for the next start.
        if (!CqvImageFileBase::makeTempFilePath(mEarlyResultPath,
                QStringLiteral("file:") + QDir(mHotFolder->destinationFolder()).absoluteFilePath(outputFileName()))) {
            delete bitmap;
            storeState(EqvHotFolderProcessState_Failed);
            noteFailure(kSavingFailed,
                CqvFile::writeFailureCause(mHotFolder->destinationFolder(), mSource.size()));
            finish();
            return;
        }
        target = mEarlyResultPath;
    } else {
        if (!reserveResultName()) {
            delete bitmap;
            finish();
            return;
        }
        target = mOutputPath;
    }
    // Made from the picture in memory, instead of reading the saved file again.
    makeThumbnail(*bitmap);
    auto* thread = new CqvImageSavingThread(p.fileFormat, QStringLiteral("file:") + target,
        int(bitmap->getColorMode()), int(p.bitmapHead.getBitsPerChannel()), bitmap, nullptr);
    connect(thread, &CqvImageSavingThread::signalFinished, this,
        &CqvRunningHotFolderProcess::slotSavingThreadHasFinished, Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

void CqvRunningHotFolderProcess::placeEarlyResult()
{
    const QString written = mEarlyResultPath;
    if (isCancelled()) {
        finish();
        return;
    }
    if (!reserveResultName()) {
        finish();
        return;
    }
    // The reservation is replaced in one step, as a save's own temporary file replaces it.
    mEarlyResultPath.clear();
    if (!CqvImageFileBase::commitTempFile(written, QStringLiteral("file:") + mOutputPath)) {
        NqvScanResult::releaseFileReservation(mReservation);
        storeState(EqvHotFolderProcessState_Failed);
        noteFailure(kSavingFailed, CqvFile::writeFailureCause(mHotFolder->destinationFolder(), mSource.size()));
        finish();
        return;
    }
    endSavedResult();
}

void CqvRunningHotFolderProcess::endSavedResult()
{
    createThumbnail();
    if (!isCancelled()) {
        mTime = QDateTime::currentDateTime();
        storeState(EqvHotFolderProcessState_OK);
    }
    finish();
}

void CqvRunningHotFolderProcess::slotSavingThreadHasFinished(bool ok)
{
    if (QObject* thread = sender()) thread->deleteLater();
    if (mFinished) return;
    mPictureSaved = true;
    const bool early = !mEarlyResultPath.isEmpty();
    if (isCancelled()) {
        mThumbnail.reset();
        if (!early) QFile::remove(mOutputPath);
    } else if (ok) {
        if (early) {
            if (waitsForTurn([this] { placeEarlyResult(); })) return;
            placeEarlyResult();
            return;
        }
        endSavedResult();
        return;
    } else {
        if (!early) NqvScanResult::releaseFileReservation(mReservation);
        mThumbnail.reset();
        storeState(EqvHotFolderProcessState_Failed);
        // The writer only says that it failed; the folder tells why (full, read-only, gone).
        noteFailure(kSavingFailed, CqvFile::writeFailureCause(mHotFolder->destinationFolder(), mSource.size()));
    }
    finish();
}

void CqvRunningHotFolderProcess::createThumbnail()
{
    changeState(EqvHotFolderProcessState_CreatingThumbnail);
    // The thumbnail was made from the result in memory before it was saved; a thumbnail kept
    // for an older file of the result's name would show the wrong picture.
    CqvImageFileList::instance().deleteThumbnail(QStringLiteral("file:") + mOutputPath);
}

void CqvRunningHotFolderProcess::makeThumbnail(const CqvBitmapBase& result)
{
    // Before the save, which converts and frees the result: the scaling takes the cores for a
    // few milliseconds, where a copy made to scale it beside the save cost a result's memory
    // more for each job saving at once. A job without a thumbnail is still done.
    try {
        mThumbnail = thumbnailOf(result);
    } catch (const std::exception&) {
        mThumbnail.reset();
    }
}

std::unique_ptr<CqvBitmapBase> CqvRunningHotFolderProcess::thumbnailOf(const CqvBitmapBase& result)
{
    const int side = qMax(result.getWidth(), result.getHeight());
    if (side <= 0) return nullptr;
    if (side <= kThumbnailSide) return std::unique_ptr<CqvBitmapBase>(result.clone());
    return std::unique_ptr<CqvBitmapBase>(scaleBitmapWithKernel(
        &result, CqvSizeT<int>(kThumbnailSide, kThumbnailSide), true, true, kLanczos3));
}

// ---- end ----

bool CqvRunningHotFolderProcess::copySourceTo(const QString& folder, bool move, bool* moved, QString* target)
{
    if (moved) *moved = false;
    if (folder.isEmpty()) return true;
    if (!QFileInfo(folder).isDir()) QDir().mkdir(folder);
    const QString from = sourceFilePath();
    // Filed outside a job: the file as it is now (never through a link).
    if (!mSourceFile) mSourceFile = std::make_unique<CqvIncomingFile>(from);
    if (!mSourceFile->isOpen()) mSourceFile->open();
    const QString wanted = QDir(folder).absoluteFilePath(mSource.fileName());
    NqvScanResult::SqvFileReservation reservation;
    QString why;
    if (NqvScanResult::reserveUniqueFileName(wanted, reservation, 1, &why)) {
        if (move && mSourceFile->moveTo(reservation.path)) {
            if (moved) *moved = true;
            if (target) *target = reservation.path;
            return true;
        }
        if (mSourceFile->copyTo(reservation.path, &why)) {
            if (target) *target = reservation.path;
            return true;
        }
        NqvScanResult::releaseFileReservation(reservation);
    }
    const QString message = QStringLiteral("CqvHotFolderProcess::copySourceTo error: could not copy %1 to %2")
                                .arg(from, reservation.isValid() ? reservation.path : wanted);
    const QString line = why.isEmpty() ? message : message + QStringLiteral(": ") + why;
    qvDebug(line);
    // After the reason that ended the job, so that its row tells both.
    mFailureReason = mFailureReason.isEmpty() ? line : mFailureReason + QStringLiteral("; ") + line;
    return false;
}

void CqvRunningHotFolderProcess::removeSourceIfNotLocked(bool archivedByMove)
{
    const QString path = sourceFilePath();
    const int holders = CqvHotFolderController::instance().releaseSourceLock(path);
    if (isCancelled() || mSourceGone || !mSourceFile || !mHotFolder) return;
    CqvHotFolder* folder = mHotFolder;
    const QString name = mSource.fileName();
    const auto processAgain = [folder, name] {
        QMetaObject::invokeMethod(folder, [folder, name] { folder->forgetKnownFile(name); }, Qt::QueuedConnection);
    };
    if (mRewritten) {
        // Its next job starts once the writer has let go of the file.
        processAgain();
        return;
    }
    // Nothing lost: a source whose archive or error copy failed stays where it is, and is taken
    // again once the folder it could not reach can be written, at the latest at the next start.
    if (!mCopiesDone) {
        const qint64 bytes = mSourceFile->size();
        if (QFileInfo::exists(path))
            QMetaObject::invokeMethod(
                folder, [folder, name, bytes] { folder->keepForRetry(name, bytes); }, Qt::QueuedConnection);
        return;
    }
    // The source leaves the source folder: the marks of the folders that filed it before go.
    const auto forgetMarks = [this] {
        if (mSourceFile->isTaken()) SqvHotFolderJobNote::removeFiledMarksOf(mSourceFile->device(), mSourceFile->inode());
    };
    if (archivedByMove) {
        forgetMarks();
        return;
    }
    if (holders != 0) {
        mLeftForOthers = true;
        return;
    }
    QString why;
    if (mSourceFile->removeIfUnchanged(&why)) {
        forgetMarks();
        return;
    }
    if (!QFileInfo::exists(path)) return;
    if (!mSourceFile->isUnchanged()) {
        // What stands under the name now is not what this job read and filed: it stays and
        // becomes a job of its own.
        qvDebug(QStringLiteral("CqvHotFolderProcess::removeSourceIfNotLocked: %1 was changed or replaced while its "
                               "job ran; it is kept and processed again")
                    .arg(path));
        processAgain();
        return;
    }
    qvDebug(QStringLiteral("CqvHotFolderProcess::removeSourceIfNotLocked error: could not remove source file ")
        + path);
}

void CqvRunningHotFolderProcess::dropResult()
{
    QFile::remove(mOutputPath);
    mOutputPath.clear();
    mThumbnail.reset();
    mTime = QDateTime();
}

void CqvRunningHotFolderProcess::writeFailureReason(const QString& errorCopy) const
{
    // Beside the copy in the error folder, where the user looks for the failed file.
    QSaveFile file(errorCopy + QStringLiteral(".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    // First what went wrong in the user's words, then the log's lines for a support request.
    file.write(mUserFailureReason.toUtf8() + "\n\n" + mFailureReason.toUtf8() + '\n');
    file.commit();
}

EqvHotFolderProcessState CqvRunningHotFolderProcess::failIfRewritten(EqvHotFolderProcessState end)
{
    // Rewritten in place while the job read it (not replaced by a rename, which leaves the held
    // file as it was): neither the result nor a copy is of a whole original. Nothing is filed,
    // and the file becomes a job again.
    mRewritten = mSourceFile && mSourceFile->isTaken() && !mSourceFile->isHeldIntact();
    if (!mRewritten) return end;
    if (end == EqvHotFolderProcessState_OK) dropResult();
    end = storeState(EqvHotFolderProcessState_Failed) ? EqvHotFolderProcessState_Failed
                                                      : EqvHotFolderProcessState_Cancelling;
    noteFailure(QStringLiteral("CqvHotFolderProcess::finish: %1 was rewritten while its job ran; it is kept and "
                               "processed again once its writer is done")
                    .arg(sourceFilePath()));
    return end;
}

EqvHotFolderProcessState CqvRunningHotFolderProcess::fileOriginal(EqvHotFolderProcessState end, bool& archivedByMove)
{
    if (end == EqvHotFolderProcessState_Failed)
        mCopiesDone = copySourceTo(mHotFolder->errorFolder(), false, nullptr, &mErrorCopyPath);
    // A failed job without its error copy is not filed either: in the archive alone it would
    // pass for done. Its original stays in the source folder for another try.
    // One rename files and removes the source, unless another folder's job still needs it.
    const bool alone = CqvHotFolderController::instance().sourceFileLockCount(sourceFilePath()) <= 1;
    const bool archived = mCopiesDone && copySourceTo(mHotFolder->archiveFolder(), alone, &archivedByMove);
    mCopiesDone = archived && mCopiesDone;
    if (end == EqvHotFolderProcessState_OK && !archived) {
        // Not done until its original is filed: the result goes and the source stays, so that
        // the next start makes one result of it, not a second.
        dropResult();
        end = storeState(EqvHotFolderProcessState_Failed) ? EqvHotFolderProcessState_Failed
                                                          : EqvHotFolderProcessState_Cancelling;
        if (end == EqvHotFolderProcessState_Failed)
            copySourceTo(mHotFolder->errorFolder(), false, nullptr, &mErrorCopyPath);
    }
    if (end == EqvHotFolderProcessState_Failed && !mErrorCopyPath.isEmpty()) writeFailureReason(mErrorCopyPath);
    return end;
}

void CqvRunningHotFolderProcess::finish()
{
    if (mFinished) return;
    mPictureWorkDone = true;
    // A job ahead that ends early (a failed load, a vanished file) is filed and announced in turn.
    if (waitsForTurn([this] { finish(); })) return;
    mFinished = true;
    // A result written ahead that never took its name (cancelled, failed in its turn) goes.
    if (!mEarlyResultPath.isEmpty()) {
        QFile::remove(mEarlyResultPath);
        mEarlyResultPath.clear();
    }
    EqvHotFolderProcessState end = state();
    bool archivedByMove = false;
    const bool fileIt = mHotFolder && !mSourceGone;
    if (fileIt && end != EqvHotFolderProcessState_Cancelling) end = failIfRewritten(end);
    if (fileIt && end != EqvHotFolderProcessState_Cancelling && !mRewritten) end = fileOriginal(end, archivedByMove);
    removeSourceIfNotLocked(archivedByMove);
    // Without a result there is nothing a next start could finish.
    if (end != EqvHotFolderProcessState_OK) mNote.remove();
    // Nothing here reads a filed original again. Read twice (ahead, then loaded), its pages would
    // be the last the system gives up, after those of the files read ahead for the next jobs,
    // which it would then read from the disk twice when the files do not all fit into memory.
    if (archivedByMove && mSourceFile) mSourceFile->dropCachedBytes();
    // Filed and done with: the descriptor would keep a removed file's blocks in use.
    mSourceFile.reset();
    QThread* mainThread = QCoreApplication::instance()->thread();
    if (mControl) mControl->moveToThread(mainThread);
    moveToThread(mainThread);
    // The end state is announced only now: its receivers may delete the job at once, and by
    // now it has filed its original and left the worker thread.
    if (end == EqvHotFolderProcessState_Cancelling)
        emit signalProcessingStopped();
    else if (end == EqvHotFolderProcessState_OK || end == EqvHotFolderProcessState_Failed)
        emit signalStateChanged(end);
}
