#include "Control/qvPrescan.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvProgressThumbnail.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <algorithm>
#include <vector>

namespace {
// The edge of the status widget's thumbnail.
constexpr int kThumbnailEdge = 71;
// Scanners whose end-of-pass picture would only repeat the last one.
constexpr int kVendorWithoutPassEndThumbnail = 45;
constexpr int kScannerWithoutSecondPassThumbnail = (68 << 16) | 3008;

int vendorAndScannerId(const SqvProcessParametersBase& parameters)
{
    int id = 0;
    parameters.bitmapHead.getParameterSet().getValue("VendorAndScannerID", id);
    return id;
}

// Rows of the pass have arrived: the loader starts every bitmap at bottom 0, a complete one
// has no limit (-1).
bool hasRows(const CqvBitmapBase* bitmap)
{
    return bitmap && bitmap->getLegalRectBottom() != 0;
}

// The valid rows reach `height`, or the bitmap has no valid-row limit any more.
bool reaches(const CqvBitmapBase* bitmap, int height)
{
    return bitmap && bitmap->getHeight() > 0
        && (!bitmap->hasLegalRect() || bitmap->getLegalRectBottom() >= height);
}
} // namespace

// ---- construction ----

CqvPrescan::CqvPrescan(const SqvPrescanParameters& parameters, QObject* receiver, const QString& titleSuffix)
    : CqvProcessBase(new SqvPrescanParameters(parameters), receiver), mTitleSuffix(titleSuffix)
{
    mPrescanParameters = static_cast<SqvPrescanParameters*>(mParameters);
    if (!isInitialised()) {
        qvDebug("CqvPrescan::CqvPrescan : Error: Initialization failed!");
        return;
    }
    // Until the prescan stands, its creator must not take it for one.
    mInitialised = false;
    if (receiver) {
        connect(this, SIGNAL(signalQueuedSendImageStrip(CqvBitmapBaseSPtr, CqvRect)), receiver,
            SLOT(slotSetBitmapBlock(CqvBitmapBaseSPtr, CqvRect)), Qt::QueuedConnection);
        connect(this, SIGNAL(signalQueuedSendImageStripIR(CqvBitmapBaseSPtr, CqvRect)), receiver,
            SLOT(slotSetBitmapBlockIR(CqvBitmapBaseSPtr, CqvRect)), Qt::QueuedConnection);
        connect(this, SIGNAL(signalQueuedImageComplete()), receiver, SLOT(slotBitmapComplete()),
            Qt::QueuedConnection);
        connect(this, SIGNAL(signalIrReady()), receiver, SLOT(slotIrBmpAvailable()), Qt::QueuedConnection);
        connect(this, SIGNAL(signalDeepstackedReady()), receiver, SLOT(slotDeepstackedBmpAvailable()),
            Qt::QueuedConnection);
        connect(this, SIGNAL(signalPrescanFinished()), receiver, SLOT(slotPrescanComplete()),
            Qt::QueuedConnection);
    }
    CqvTaskControl& tasks = CqvTaskControl::instance();
    mProgressControlName = tasks.newControl();
    if (CqvControl* progress
        = mProgressControlName.empty() ? nullptr : tasks.getControlByID(mProgressControlName)) {
        connect(progress, &CqvControl::signalFinished, this, &CqvPrescan::slotProgressControlFinished,
            Qt::DirectConnection);
    }
    connect(this, &CqvPrescan::signalNewProgressBitmap, this, &CqvPrescan::slotNewProgressBitmap,
        Qt::QueuedConnection);
    slotStartProcess();
    mInitialised = true;
}

CqvPrescan::~CqvPrescan()
{
    // A thumbnail scaled beside the control's run reads the input until it has posted its
    // result (scaleThumbnailBesideRun).
    { QWriteLocker scaled(&mBitmapLock); }
    if (!mTornDown) {
        mTornDown = true;
        slotCancelProcess();
        removeProgressControl(mProgressControlName);
        // Waits for a handler under way and removes the main control with the bitmaps it holds.
        teardown();
    }
    if (mOwnsMerge) delete mMergeBitmap;
    mMergeBitmap = nullptr;
    delete mCalibrationCopy;
    delete mResultBitmap;
    mCalibrationCopy = nullptr;
    delete mPrescanParameters;
    mPrescanParameters = nullptr;
    mParameters = nullptr;
}

QString CqvPrescan::getProcessTitle()
{
    const QString title = tr("Prescan");
    return mTitleSuffix.isEmpty() ? title : title + QLatin1Char(' ') + mTitleSuffix;
}

void CqvPrescan::slotStartProcess()
{
    if (mOwnsMerge) delete mMergeBitmap;
    mMergeBitmap = nullptr;
    mOwnsMerge = false;
    mMergeReady = false;
    mRowsSent = 0;
    mMainDone = false;
    mSecondDone = false;
    mInfraredDone = false;
    CqvProcessBase::slotStartProcess();
}

// ---- scan reports ----

void CqvPrescan::slotNewImageData(int code, QString message)
{
    if (!getControl()) return;
    switch (code) {
    case 100:
    case 105:
    case 107:
        handlePassEnd(message);
        break;
    case 101:
        break;
    case 103:
        if (!mStartFailed) emit signalState(getTranslatedStatus(EqvProcessStatus_cancelled));
        break;
    case 102:
    case 104: {
        mStartFailed = true;
        slotCancelProcess();
        const QString reason = message.isEmpty() ? getTranslatedStatus(EqvProcessStatus_ioError) : message;
        emit signalState(reason);
        emit signalErrorOccured(reason);
        break;
    }
    case 106:
        if (message.isEmpty())
            qvDebug("CqvPrescan::slotNewImageData : Warning: Received 'qvURbyMessage' with empty message "
                    "string.");
        else
            emit signalState(message);
        break;
    default:
        handleProgress(code);
        break;
    }
}

void CqvPrescan::handleSizeOnFirstRows()
{
    if (mSizeHandled) return;
    CqvControl* control = getControl();
    if (!control) return;
    CqvBitmapBase* input = nullptr;
    {
        QMutexLocker lock(&control->bitmapLock());
        input = control->getInputBitmap(false);
    }
    if (!input || input != mBmpExpOnePtr || !hasRows(input)) return;
    handleSize(false);
}

void CqvPrescan::handleProgress(int code)
{
    // A low-memory control takes complete passes only: the pass end runs it.
    if (mPrescanParameters->lowMemoryMode || mCancelled) return;
    handleSizeOnFirstRows();
    bool anyPending = false;
    {
        QReadLocker lock(&mBitmapLock);
        if (mExpTwoArriving && hasRows(mBmpExpTwoPtr)) mExpTwoStarted = true;
        if (mIrArriving && hasRows(mBmpIrPtr)) mIrStarted = true;
        anyPending = mExpOneArriving || mExpTwoArriving || mIrArriving;
    }
    if (code > 0 && code % 5 == 0 && anyPending) renderThumbnail();
    emit signalUpdateProgress(getFullPercent(code));
    if (CqvControl* control = getControl()) control->markInputChanged();
    executeControl();
}

void CqvPrescan::handlePassEnd(const QString& message)
{
    if (!message.isEmpty()) emit signalState(message);
    if (mCancelled) return;
    handleSizeOnFirstRows();
    const int scannerId = vendorAndScannerId(*mParameters);
    bool thumbnail = false;
    QStringList states;
    {
        QReadLocker lock(&mBitmapLock);
        // A scanner may report the end of several passes at once (the last report of a scan
        // ends all of them): every pass that is complete ends here, or a later pass would
        // wait for first rows that no report announces any more.
        if (mExpOneArriving && reaches(mBmpExpOnePtr, mBmpExpOnePtr ? mBmpExpOnePtr->getHeight() : 0)) {
            thumbnail = thumbnail || (quint32(scannerId) >> 16) != kVendorWithoutPassEndThumbnail;
            mExpOneArriving = false;
            states << tr("Scanning Image") + QStringLiteral(" (100%)");
        }
        const int mainHeight = mBmpExpOnePtr ? mBmpExpOnePtr->getHeight() : 0;
        if (mExpTwoArriving && mBmpExpTwoPtr
            && reaches(mBmpExpTwoPtr, mainHeight > 0 ? mainHeight : mBmpExpTwoPtr->getHeight())) {
            thumbnail = thumbnail || scannerId != kScannerWithoutSecondPassThumbnail;
            mExpTwoArriving = false;
            mExpTwoStarted = true;
            states << tr("Scanning Deepstack Image") + QStringLiteral(" (") + QString::number(100)
                    + QStringLiteral("%)");
        }
        if (mIrArriving && reaches(mBmpIrPtr, mBmpIrPtr ? mBmpIrPtr->getHeight() : 0)) {
            thumbnail = true;
            mIrArriving = false;
            mIrStarted = true;
            states << tr("Scanning Infrared") + QStringLiteral(" (100%)");
        }
    }
    // The control's run, which makes the preview, does not wait for the thumbnail where the
    // two can read the input side by side.
    if (thumbnail && !scaleThumbnailBesideRun()) renderThumbnail();
    for (const QString& state : states) emit signalState(state);
    if (CqvControl* control = getControl()) control->markInputChanged();
    executeControl();
    if (!mExpOneArriving && !mExpTwoArriving && !mIrArriving) {
        mConnectionShown = false;
        emit signalNewConnectionState(getSourceIdentifier(), false, false);
        mRunning = false;
    }
}

int CqvPrescan::getFullPercent(int code)
{
    const bool separateInfrared = mBmpIrPtr && !mCanScanIRWithRGB;
    const int passes = 1 + (mBmpExpTwoPtr ? 1 : 0) + (separateInfrared ? 1 : 0);
    int full = code;
    if (passes == 2) {
        const bool mainOver
            = !mExpOneArriving || reaches(mBmpExpOnePtr, mBmpExpOnePtr ? mBmpExpOnePtr->getHeight() : 0);
        full = int(code / 2.0 + 0.5) + (mainOver ? 50 : 0);
    } else if (passes == 3) {
        const int over = (mExpOneArriving ? 0 : 1) + (mExpTwoArriving ? 0 : 1) + (mIrArriving ? 0 : 1);
        full = int((100.0 * over + code) / 3.0 + 0.5);
    }
    return std::min(100, full);
}

// ---- the progress thumbnail ----

void CqvPrescan::prepareProgressControl(
    const CqvProcessList& processList, const CqvFilterSettingsList& filters)
{
    CqvProcessList list = processList;
    CqvFilterSettingsList settings = filters;
    for (const char* id : {"qvScaling", "qvAlignmentDeepstack", "qvAlignmentIQLR", "qvCMSWorkToProof",
             "qvCMSProofToWork", "qvCMSWorkToOut", "qvRotation"})
        NqvProcessList::removeFilterGroup(QLatin1String(id), list, settings);
    for (const char* prefix : {"qvIQLRFilter1_", "qvQLR_"})
        NqvProcessList::removeFiltersByPrefix(QLatin1String(prefix), list, settings);

    // Without its display gamma and rotation the thumbnail would be wrong; then none is shown.
    const CqvFilterList& factories = CqvSingleton<CqvFilterList>::instance();
    mProgressPipelineUsable
        = factories.hasFactory(EqvFilterTypeId_Gamma) && factories.hasFactory(EqvFilterTypeId_Rotation);
    if (!mProgressPipelineUsable) {
        qvDebug(
            "CqvPrescan::prepareProgressControl : Warning: Gamma or rotation filter missing, no thumbnail.");
        return;
    }
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const QString gamma = QStringLiteral("qvGamma");
    CqvParameterSet gammaSettings;
    gammaSettings.setValue(NqvProcessList::filterNameKey, gamma);
    gammaSettings.setValue("GammaIn", options.getDefaultGammaIn());
    gammaSettings.setValue("GammaOut", options.getGamma());
    gammaSettings.setValue("UseBmpGamma", true);
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(gamma), QLatin1String(NqvProcessList::endMarker), list);
    settings.emplace_back(int(EqvFilterTypeId_Gamma), gammaSettings);

    const QString rotation = QStringLiteral("qvRotation");
    CqvParameterSet rotationSettings;
    rotationSettings.setValue(NqvProcessList::filterNameKey, rotation);
    rotationSettings.setValue("RotatedRect", mParameters->scanArea);
    rotationSettings.setValue("Factor90CCW", int(mPrescanParameters->previewQuarterTurns));
    rotationSettings.setValue("FlipHV",
        std::vector<bool> {mPrescanParameters->previewFlipHorizontally != 0,
            mPrescanParameters->previewFlipVertically != 0});
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(rotation), QLatin1String(NqvProcessList::endMarker), list);
    settings.emplace_back(int(EqvFilterTypeId_Rotation), rotationSettings);

    CqvControl::shrinkProcessListAndFilters(list, settings, false);
    CqvControl* progress = mProgressControlName.empty()
        ? nullptr
        : CqvTaskControl::instance().getControlByID(mProgressControlName, true);
    if (!progress) return;
    CqvControl::prepareForInPlaceFiltering(list, settings, progress->isLegalRectAllowed());
    progress->setProcessListAndFilters(list, settings);
}

void CqvPrescan::renderThumbnail()
{
    if (!mProgressPipelineUsable || mProgressControlName.empty()) return;
    ++mThumbnailSerial;
    // Scaled now, while the rows are the control's input: at a pass end they leave it at once.
    std::unique_ptr<CqvBitmapBase> thumbnail = NqvProgressThumbnail::scale(
        getControl(), mBitmapLock, CqvSizeT<int>(kThumbnailEdge, kThumbnailEdge), true);
    if (!thumbnail) return;
    // The run under way keeps its input; the newest picture (the whole scan, at a pass end)
    // waits for it instead of being lost.
    mPendingThumbnail = std::move(thumbnail);
    renderPendingThumbnail();
}

bool CqvPrescan::scaleThumbnailBesideRun()
{
    if (!mProgressPipelineUsable || mProgressControlName.empty()) return false;
    CqvControl* control = getControl();
    if (!control || control->runMayChangeInput()) return false;
    const CqvBitmapBase* input = nullptr;
    {
        QMutexLocker lock(&control->bitmapLock());
        input = control->getInputBitmap(false);
    }
    if (!input || input->getWidth() <= 0 || input->getHeight() <= 0) return false;
    const quint64 serial = ++mThumbnailSerial;
    // The thread holds the process's bitmap lock for reading from before this returns until it
    // has posted its result: nothing drops the passes' bitmaps or the control's meanwhile, and
    // this object lives until then (its teardown drops them under the lock).
    QSemaphore reading;
    QThread* thread = QThread::create([this, input, serial, &reading] {
        QReadLocker lock(&mBitmapLock);
        reading.release();
        // held in a shared box: a call that this object's end discards frees it
        auto thumbnail = std::make_shared<std::unique_ptr<CqvBitmapBase>>(
            NqvProgressThumbnail::scaleInput(*input, CqvSizeT<int>(kThumbnailEdge, kThumbnailEdge), true));
        QMetaObject::invokeMethod(
            this, [this, thumbnail, serial] { takeScaledThumbnail(std::move(*thumbnail), serial); }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
    reading.acquire();
    return true;
}

void CqvPrescan::takeScaledThumbnail(std::unique_ptr<CqvBitmapBase> thumbnail, quint64 serial)
{
    if (!thumbnail || serial != mThumbnailSerial || mTornDown) return;
    mPendingThumbnail = std::move(thumbnail);
    renderPendingThumbnail();
}

void CqvPrescan::renderPendingThumbnail()
{
    if (!mPendingThumbnail || mTornDown || mProgressControlName.empty()) return;
    // The run's end is announced from inside the run: wait for the control to be idle.
    if (CqvTaskControl::instance().isRunning(mProgressControlName))
        QTimer::singleShot(5, this, &CqvPrescan::renderPendingThumbnail);
    else
        NqvProgressThumbnail::submit(std::move(mPendingThumbnail), mProgressControlName, mScanRect);
}

void CqvPrescan::slotProgressControlFinished(bool success)
{
    QMetaObject::invokeMethod(this, &CqvPrescan::renderPendingThumbnail, Qt::QueuedConnection);
    if (!success || mProgressControlName.empty()) return;
    CqvControl* progress = CqvTaskControl::instance().getControlByID(mProgressControlName, true);
    if (!progress) return;
    if (CqvBitmapBase* output = NqvProgressThumbnail::takeResult(*progress))
        emit signalNewProgressBitmap(output);
}

void CqvPrescan::slotNewProgressBitmap(CqvBitmapBase* bitmap)
{
    CqvBitmapBaseSPtr thumbnail(bitmap);
    if (!thumbnail) return;
    NqvProgressThumbnail::prepareForDisplay(*thumbnail, mParameters->bitmapHead.getParameterSet());
    emit signalSetBitmap(thumbnail);
}

// ---- the control's results ----

void CqvPrescan::slotControlFinished(bool success)
{
    // A failed run changes nothing: the next report runs the control again.
    if (!success || mCancelled) return;
    QMutexLocker lock(&mCancelMutex);
    // A cancel may have come in while this handler waited for the mutex.
    if (mCancelled) return;
    CqvControl* control = getControl();
    if (!control) return;
    handleControlResult(control);
}

void CqvPrescan::handleControlResult(CqvControl* control)
{
    CqvBitmapBase* output = nullptr;
    CqvBitmapBase* input = nullptr;
    {
        QMutexLocker lock(&control->bitmapLock());
        output = control->getOutputBitmap(false);
        input = control->getInputBitmap(false);
    }
    if (!output || !input) return;
    const bool main = input == mBmpExpOnePtr && !mMainDone;
    const bool infrared = input == mBmpIrPtr && !mInfraredDone;
    if (main || infrared) sendStrips(output, infrared);
    // More rows will come.
    if (output->hasLegalRect() && output->getLegalRectBottom() < output->getHeight()) return;
    if (main)
        mainPassDone(control, output);
    else if (input == mBmpExpTwoPtr && !mSecondDone)
        secondPassDone(control, output);
    else if (infrared)
        infraredPassDone(control, output);
    else if (input == mMergeBitmap && !mOwnsMerge && !mMergeReady)
        mergeDone(control, output);
}

void CqvPrescan::sendStrips(CqvBitmapBase* output, bool infrared)
{
    int bottom = output->getLegalRectBottom();
    if (bottom < 0) {
        // The control computed the output as a whole: all of it is new, and it replaces the
        // rows the strip runs made before.
        bottom = output->getHeight();
        mRowsSent = 0;
    }
    if (bottom == 0 || bottom < mRowsSent) mRowsSent = 0;
    if (bottom > mRowsSent) {
        const CqvRect rect(0, mRowsSent, output->getWidth(), bottom);
        // A copy: the receiver never touches the control's bitmaps.
        CqvBitmapBaseSPtr strip(output->getBlock(rect, 0));
        if (strip) {
            if (infrared)
                emit signalQueuedSendImageStripIR(strip, rect);
            else
                emit signalQueuedSendImageStrip(strip, rect);
        }
        if (!infrared && bottom == output->getHeight() && !mBmpExpTwoPtr) emit signalQueuedImageComplete();
    }
    mRowsSent = bottom;
}

CqvBitmapBase* CqvPrescan::takeOutput(CqvControl* control, CqvBitmapBase* output)
{
    QMutexLocker lock(&control->bitmapLock());
    control->forgetBitmap(output);
    return output;
}

void CqvPrescan::mainPassDone(CqvControl* control, CqvBitmapBase* output)
{
    mMainDone = true;
    {
        QMutexLocker lock(&control->bitmapLock());
        control->forgetBitmap(mBmpExpOnePtr);
    }
    mOwnsExpOne = true;
    // The output stays the control's where a later pass reuses it; where this pass ends the
    // prescan nothing runs over it again, and the result is the output itself instead of a
    // copy (at 100 % a whole picture, written into fresh pages on the way to the view).
    if (output) {
        delete mResultBitmap;
        const bool lastPass = !mBmpExpTwoPtr && (!mBmpIrPtr || mInfraredDone);
        mResultBitmap = lastPass && output != mBmpExpOnePtr ? takeOutput(control, output) : output->clone();
    }
    if (mParameters->it8MinimumCalibrationZoomResolution != 0.0) {
        delete mCalibrationCopy;
        mCalibrationCopy = mBmpExpOnePtr->clone();
    }
    if (mBmpExpTwoPtr) {
        // The processed main exposure is the reference the second exposure is aligned to.
        mMergeBitmap = output != mBmpExpOnePtr ? takeOutput(control, output) : mBmpExpOnePtr->clone();
        mOwnsMerge = mMergeBitmap != nullptr;
        startPass(!mBmpIrPtr || mInfraredDone || hasRows(mBmpExpTwoPtr));
        return;
    }
    if (!mBmpIrPtr) {
        qvDebug("CqvPrescan emit signalPrescanFinished");
        emit signalPrescanFinished();
    } else if (!mInfraredDone) {
        startPass(false);
    }
}

void CqvPrescan::secondPassDone(CqvControl* control, CqvBitmapBase* output)
{
    CqvBitmapBase* result = takeOutput(control, output);
    {
        QWriteLocker lock(&mBitmapLock);
        mBmpExpTwoPtr = result;
        mOwnsExpTwo = true;
    }
    mSecondDone = true;
    if (!mBmpIrPtr || mInfraredDone)
        startMerge(control);
    else
        startPass(false);
}

void CqvPrescan::infraredPassDone(CqvControl* control, CqvBitmapBase* output)
{
    CqvBitmapBase* result = takeOutput(control, output);
    {
        QWriteLocker lock(&mBitmapLock);
        mBmpIrPtr = result;
        mOwnsIr = true;
    }
    mInfraredDone = true;
    emit signalIrReady();
    if (!mBmpExpTwoPtr)
        emit signalPrescanFinished();
    else if (mSecondDone)
        startMerge(control);
    else
        startPass(true);
}

void CqvPrescan::startPass(bool second)
{
    if (!waitForFirstRows(second ? mExpTwoStarted : mIrStarted)) return;
    CqvControl* control = getControl();
    CqvBitmapBase* bitmap = second ? mBmpExpTwoPtr : mBmpIrPtr;
    if (!control || !bitmap) return;
    {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(bitmap);
        (second ? mOwnsExpTwo : mOwnsIr) = false;
    }
    mRowsSent = 0;
    // On the control's own thread: the control runs again once this run has ended.
    control->markInputChanged();
    executeControl();
}

void CqvPrescan::startMerge(CqvControl* control)
{
    CqvTaskControl::instance().deactivate(mControlName);
    releaseControlBitmaps();
    mParameters->processList.clear();
    mParameters->filterList.clear();
    addDeepstack();
    control->setProcessListAndFilters(mParameters->processList, mParameters->filterList);
    {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(mMergeBitmap);
        control->setInputBitmapDeepstack(mBmpExpTwoPtr);
        mOwnsMerge = false;
        mOwnsExpTwo = false;
    }
    control->markInputChanged();
    executeControl();
}

void CqvPrescan::mergeDone(CqvControl* control, CqvBitmapBase* output)
{
    CqvBitmapBase* result = takeOutput(control, output);
    CqvTaskControl::instance().deactivate(mControlName);
    {
        // The second exposure went to the control with the merge; it goes with its bitmaps.
        QWriteLocker lock(&mBitmapLock);
        mBmpExpTwoPtr = nullptr;
        mOwnsExpTwo = false;
        mMergeBitmap = result;
        mOwnsMerge = true;
        control->releaseBitmaps();
    }
    mMergeReady = true;
    emit signalQueuedImageComplete();
    emit signalDeepstackedReady();
    emit signalPrescanFinished();
}

// ---- results for the creator ----

CqvBitmapBase* CqvPrescan::takeInfraredBitmap(bool take)
{
    if (!mInfraredDone) return nullptr;
    QWriteLocker lock(&mBitmapLock);
    CqvBitmapBase* bitmap = mBmpIrPtr;
    if (take) {
        mBmpIrPtr = nullptr;
        mOwnsIr = false;
        mInfraredDone = false;
        mIrArriving = false;
    }
    return bitmap;
}

CqvBitmapBase* CqvPrescan::takeDeepstackedBitmap(bool take)
{
    if (!mMergeReady) return nullptr;
    CqvBitmapBase* bitmap = mMergeBitmap;
    if (take) {
        mMergeBitmap = nullptr;
        mOwnsMerge = false;
        mMergeReady = false;
    }
    return bitmap;
}

CqvBitmapBase* CqvPrescan::takeResultBitmap()
{
    CqvBitmapBase* result = mResultBitmap;
    mResultBitmap = nullptr;
    return result;
}

CqvBitmapBase* CqvPrescan::takeCalibrationCopy()
{
    CqvBitmapBase* copy = mCalibrationCopy;
    mCalibrationCopy = nullptr;
    return copy;
}
