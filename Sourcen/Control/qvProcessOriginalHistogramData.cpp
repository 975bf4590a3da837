/*
 * Turns the bitmaps of a scan (first exposure, optional second exposure and infrared) into one
 * histogram of the uncorrected image. The scan reports to slotNewImageData, which strips the
 * corrections on the first data and runs the control; each result comes back through
 * slotControlFinished and goes, by mCurrentPass, to mainExposureDone or secondaryPassDone. These
 * start the open passes and the combined run, until finish calculates and emits the histogram.
 * Each bitmap pointer has an mOwns flag that is cleared when the control takes the bitmap over.
 * mCompletionMutex keeps the arriving flags consistent between incoming data and finished runs.
 */
#include "Control/qvProcessOriginalHistogramData.h"

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderHistogram.h"

#include <QtCore/QMetaType>
#include <QtCore/QMutexLocker>

#include <algorithm>

namespace {
// Tone, colour, output, sharpening and display steps: without them the image is the original.
const char* const kCorrectionFilters[] = {"qvTORM", "qvCMSWorkToMoni", "qvCMSWorkToOut", "qvCMSWorkToProof",
    "qvCMSProofToWork", "qvPLIX", "qvGradation", "qvGradMZWR", "qvRotation", "qvSaturation", "qvScaling", "qvMzwr",
    "qvScc_", "qvUSM", "qvDescreening", "qvCloneTool", "qvAlignmentDeepstack", "qvAlignmentIQLR", "qvIQLRFilter1_",
    "qvIQLRFilter2_", "qvIQLRFilter3_", "qvIQLRFilter4_", "qvQLR_", "qvMarkErrorsIQLR_", "qvMarkErrorsQLR_",
    "qvPictureSettings", "qvDensitometer", "qvScanDimensions", "qvNavigator", "qvScannerStatus"};

// Every row arrived: the legal rectangle reaches the bottom, or there is none.
bool isComplete(const CqvBitmapBase& bitmap)
{
    // The bottom is compared with the height itself: of 4000 rows, a bottom of 3999 is still
    // incomplete and 4000 is complete.
    return !bitmap.hasLegalRect() || bitmap.getLegalRectBottom() >= bitmap.getHeight();
}
} // namespace

CqvProcessOriginalHistogramData::CqvProcessOriginalHistogramData(
    const SqvProcessParameters& parameters, QObject* receiver)
    : CqvProcessBase(new SqvProcessParameters(parameters), receiver)
{
    // Registered by name so that Qt can carry these types through queued connections; the
    // histogram is emitted from the control's thread.
    qRegisterMetaType<CqvRenderHistogram*>("CqvRenderHistogram*");
    qRegisterMetaType<CqvBitmapBaseSPtr>("CqvBitmapBaseSPtr");
    // A typed view of the object that mParameters points to, not a second copy.
    mHistParameters = static_cast<SqvProcessParameters*>(mParameters);
    // The scan source asks for it before it allocates the scan bitmaps.
    setObjectName(QStringLiteral("CqvProcessOriginalHistogramData"));
    mProgressControlName = CqvTaskControl::instance().newControl();
    // Queued: a bitmap that is complete at the start is processed once the creator has
    // connected its receiver.
    connect(this, &CqvProcessBase::signalBitmapDataWithoutScanningAvailable, this,
        &CqvProcessOriginalHistogramData::slotNewImageData, Qt::QueuedConnection);
    if (isInitialised()) slotStartProcess();
}

CqvProcessOriginalHistogramData::~CqvProcessOriginalHistogramData()
{
    if (!mProgressControlName.empty()) CqvTaskControl::instance().remove(mProgressControlName);
    teardown();
    delete mMainAuxObject;
    mMainAuxObject = nullptr;
    // mParameters points to the same object, so it is deleted once, and both pointers are cleared
    // before the base destructor runs.
    delete mHistParameters;
    mHistParameters = nullptr;
    mParameters = nullptr;
}

QString CqvProcessOriginalHistogramData::getProcessTitle()
{
    return QString();
}

CqvControl* CqvProcessOriginalHistogramData::getProgressControl() const
{
    if (mProgressControlName.empty()) return nullptr;
    return CqvTaskControl::instance().getControlByID(mProgressControlName, true);
}

void CqvProcessOriginalHistogramData::slotStartProcess()
{
    // Reset before the base class starts, so that nothing its start sets off is overwritten
    // afterwards.
    mDone = false;
    mSecondPassDone = false;
    mInfraredPassDone = false;
    mCurrentPass = NoPass;
    CqvProcessBase::slotStartProcess();
    if (mStartFailed) return;
    CqvControl* control = getControl();
    CqvBitmapBase* input = nullptr;
    if (control) {
        QMutexLocker lock(&control->bitmapLock());
        input = control->getInputBitmap(false);
    }
    // The first pass only makes sense if the control works on the first exposure itself. Otherwise
    // the pass stays NoPass, and a result that still arrived would end in the last branch of
    // slotControlFinished.
    if (!input || input != mBmpExpOnePtr) {
        qvDebug("CqvProcessOriginalHistogramData::slotStartProcess : Error: Control's input bitmap is not the first "
                "RGB scan image!");
        return;
    }
    mCurrentPass = MainPass;
    // In low-memory mode the control drops the main bitmap after its pass, but its loading
    // thread still fills the other passes.
    if (mParameters->lowMemoryMode && (mBmpExpTwoPtr || mBmpIrPtr)) {
        // A restart drops the object taken at the previous start before it takes the new one.
        delete mMainAuxObject;
        mMainAuxObject = mBmpExpOnePtr->takeAuxObject();
    }
}

void CqvProcessOriginalHistogramData::slotRemove()
{
    if (!mConnectionShown || mDone) return;
    // Blocks a second call, so the cancelled state goes out once; slotEraseFromQueue sets the flag
    // before it cancels, with the same effect here.
    mDone = true;
    emit signalState(getTranslatedStatus(EqvProcessStatus_cancelled));
}

void CqvProcessOriginalHistogramData::slotEraseFromQueue()
{
    mDone = true;
    emit signalState(getTranslatedStatus(EqvProcessStatus_dequeued));
    slotCancelProcess();
    emit signalScanningFinished(false);
}

void CqvProcessOriginalHistogramData::slotPutInQueue()
{
    emit signalPutInQueue();
}

// Works by filter group and on both lists together, so filters that come and go with a listed one
// leave too and no settings stay behind without their item.
void CqvProcessOriginalHistogramData::removeCorrections(CqvProcessList& processList, CqvFilterSettingsList& filters)
{
    for (const char* id : kCorrectionFilters) removeFilterGroupAllInstances(QLatin1String(id), processList, filters);
}

// Does its work on the first call only, although every progress value calls it. Without final
// data, gamma and scanned size are left alone.
void CqvProcessOriginalHistogramData::handleSize(bool finalData)
{
    if (mSizeHandled || !mParameters) return;
    mSizeHandled = true;
    CqvProcessList& list = mParameters->processList;
    CqvFilterSettingsList& filters = mParameters->filterList;
    const double gamma = CqvSingleton<CqvFilterOptions>::instance().getGamma();
    // A gamma of 0.0 leaves the bitmap's own value as it is.
    if (finalData && !mParameters->rawOutput && mBmpExpOnePtr && gamma != 0.0
        && NqvProcessList::hasProcessItem(QStringLiteral("qvTonaquist"), list))
        mBmpExpOnePtr->setGamma(float(gamma));
    removeCorrections(list, filters);
    if (finalData) adoptScannedSize("CqvProcessOriginalHistogramData::handleSize");
    CqvControl* control = setControlModes(finalData);
    if (!control) return;
    CqvControl::shrinkProcessListAndFilters(list, filters, true);
    control->setProcessListAndFilters(list, filters);
    // Direct, so slotControlFinished runs in the thread that emits signalFinished. That is why it
    // takes locks and why finish moves the histogram to another thread.
    connect(control, &CqvControl::signalFinished, this, &CqvProcessOriginalHistogramData::slotControlFinished,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void CqvProcessOriginalHistogramData::prepareProgressControl(
    const CqvProcessList& processList, const CqvFilterSettingsList& filters)
{
    CqvControl* progress = getProgressControl();
    if (!progress) return;
    // The steps below edit copies, so the caller's lists keep their corrections.
    CqvProcessList list = processList;
    CqvFilterSettingsList settings = filters;
    removeCorrections(list, settings);
    CqvControl::shrinkProcessListAndFilters(list, settings, true);
    CqvControl::prepareForInPlaceFiltering(list, settings, progress->isLegalRectAllowed());
    progress->setProcessListAndFilters(list, settings);
}

// Moves a pass from arriving to started once its last row is there; with 2500 of 3000 rows it
// stays arriving. A missing bitmap is reported and no longer waited for, as it would otherwise
// hold up the end for good.
void CqvProcessOriginalHistogramData::settlePendingPass(
    CqvBitmapBase* bitmap, std::atomic<bool>& arriving, std::atomic<bool>& started)
{
    if (!arriving) return;
    if (!bitmap) {
        QV_BADPTR(bitmap);
        arriving = false;
        return;
    }
    if (!isComplete(*bitmap)) return;
    arriving = false;
    started = true;
}

// Codes 0 to 99 are progress values. Of the others, 101, 103 and 106 only report, 102 and 104 end
// the process with an error, and 100, 105 and 107 go on to the completion part below the switch.
void CqvProcessOriginalHistogramData::slotNewImageData(int code, QString message)
{
    if (code >= 0 && code <= 99) {
        if (mCancelled) return;
        handleSize(true);
        // A bottom other than 0 means that rows have arrived, which is what runPass waits for.
        if (mBmpExpTwoPtr && mBmpExpTwoPtr->getLegalRectBottom() != 0) mExpTwoStarted = true;
        if (mBmpIrPtr && mBmpIrPtr->getLegalRectBottom() != 0) mIrStarted = true;
        mLastProgress = code;
        return;
    }
    switch (code) {
    case 101:
        emit signalUpdateProgress(0);
        return;
    case 103:
        mDone = true;
        // After a failed start the error text has already gone out; a cancelled state would
        // replace it.
        if (!mStartFailed) emit signalState(getTranslatedStatus(EqvProcessStatus_cancelled));
        return;
    case 106:
        if (message.isEmpty())
            qvDebug("CqvProcessOriginalHistogramData::slotNewImageData : Warning: Received 'qvURbyMessage' with "
                    "empty message string.");
        else
            emit signalState(message);
        return;
    case 102:
    case 104:
        // Set before cancelling, so that a 103 arriving afterwards does not cover the error text.
        mStartFailed = true;
        mDone = true;
        slotCancelProcess();
        emit signalState(message.isEmpty() ? getTranslatedStatus(EqvProcessStatus_ioError) : message);
        return;
    case 105:
        if (message.isEmpty())
            qvDebug("CqvProcessOriginalHistogramData::slotNewImageData : Warning: Received 'qvURbyFinishedOneScan' "
                    "with empty message string.");
        else
            emit signalState(message);
        break;
    case 100:
    case 107:
        break;
    default:
        return;
    }

    if (mCancelled) return;
    // Held to the end of the method: settling the flags, handing over the bitmaps and marking the
    // input as changed must look like one step to slotControlFinished.
    QMutexLocker completion(&mCompletionMutex);
    handleSize(true);
    mLastProgress = 100;
    settlePendingPass(mBmpExpOnePtr, mExpOneArriving, mExpOneStarted);
    settlePendingPass(mBmpExpTwoPtr, mExpTwoArriving, mExpTwoStarted);
    settlePendingPass(mBmpIrPtr, mIrArriving, mIrStarted);
    const bool passListEmpty = mHistParameters->passProcessList.empty();
    // With an empty pass list the second exposure and the infrared bitmap go into the control
    // together with the first, so the run waits for them. With the first complete and infrared
    // still arriving, the next completion message continues here.
    if ((mExpTwoArriving || mIrArriving) && passListEmpty) return;
    CqvControl* control = getControl();
    if (!control) return;
    if (!mExpOneArriving && !mExpTwoArriving && !mIrArriving) {
        mDone = true;
        emit signalState(getTranslatedStatus(EqvProcessStatus_processing));
        mConnectionShown = false;
        emit signalNewConnectionState(getSourceIdentifier(), false, false);
        mRunning = false;
        if (passListEmpty) {
            // The control owns them from now on.
            if (mBmpIrPtr) control->setInputBitmapIR(mBmpIrPtr);
            if (mBmpExpTwoPtr) control->setInputBitmapDeepstack(mBmpExpTwoPtr);
            // Cleared as well as disowned, so that mainExposureDone finds no open pass and goes
            // straight to finish.
            mBmpIrPtr = nullptr;
            mOwnsIr = false;
            mBmpExpTwoPtr = nullptr;
            mOwnsExpTwo = false;
        }
    }
    // Marked before the new run is asked for: an older run that finishes now sees the pending
    // change and leaves the result to the new one.
    control->markInputChanged();
    executeControl();
}

void CqvProcessOriginalHistogramData::failWithFilterError()
{
    mDone = true;
    mStartFailed = true;
    emit signalState(getTranslatedStatus(EqvProcessStatus_filterError));
    slotCancelProcess();
}

void CqvProcessOriginalHistogramData::slotControlFinished(bool success)
{
    QMutexLocker lock(&mCancelMutex);
    if (mCancelled) return;
    if (!success) {
        slotCancelProcess();
        return;
    }
    CqvControl* control = getControl();
    if (!control) return;
    CqvBitmapBase* output = nullptr;
    {
        QMutexLocker bitmaps(&control->bitmapLock());
        // This call only looks. The output is taken over further down, with true, once the checks
        // have passed; from then on it belongs to this process.
        output = control->getOutputBitmap(false);
    }
    if (!output) return;
    if (output->getWidth() < 1 || output->getHeight() < 1) {
        qvDebug("CqvProcessOriginalHistogramData::slotControlFinished : Error: Bitmap has no valid size!");
        failWithFilterError();
        return;
    }
    // A partly filled output is left with the control; a later run brings the complete one.
    if (!isComplete(*output)) return;
    const int pass = mCurrentPass;
    CqvBitmapBase* input = nullptr;
    {
        QMutexLocker completion(&mCompletionMutex);
        // The run may have caught up with a bitmap that is still being filled, so its result is
        // not final until the current pass has stopped arriving.
        if ((pass == MainPass && mExpOneArriving) || (pass == SecondPass && mExpTwoArriving)
            || (pass == InfraredPass && mIrArriving))
            return;
        // The exposures were handed over while this run went on: the run asked for with them
        // brings the result.
        if (control->hasPendingInputChange()) return;
        // The locks nest in the order mCompletionMutex, mBitmapLock, control's bitmap lock. Code
        // that takes several of them has to keep this order, or two threads can block each other.
        QWriteLocker bitmapLock(&mBitmapLock);
        QMutexLocker bitmaps(&control->bitmapLock());
        output = control->getOutputBitmap(true);
        input = control->getInputBitmap(false);
    }
    switch (pass) {
    case MainPass:
        mainExposureDone(output, input);
        return;
    case SecondPass:
    case InfraredPass:
        secondaryPassDone(EPass(pass), output);
        return;
    default:
        // Without a valid pass no member takes the output, so it has to be deleted here.
        delete output;
        qvDebug("CqvProcessOriginalHistogramData::slotControlFinished : Error: Could not receive control's in. "
                "bmp.!");
        failWithFilterError();
        return;
    }
}

void CqvProcessOriginalHistogramData::mainExposureDone(CqvBitmapBase* output, CqvBitmapBase* input)
{
    // The input's loading thread may still fill the other passes: it lives on with the output.
    if (input && input != output && input->auxObject()) output->setAuxObject(input->takeAuxObject());
    // From here on the pointer means the filtered result, no longer the scanned bitmap.
    mBmpExpOnePtr = output;
    mOwnsExpOne = true;
    releaseControlBitmaps();
    CqvTaskControl::instance().deactivate(mControlName);

    const bool second = mBmpExpTwoPtr && !mSecondPassDone;
    const bool infrared = mBmpIrPtr && !mInfraredPassDone;
    const bool passListEmpty = mHistParameters->passProcessList.empty();
    // With both passes open, the second exposure goes first if it has rows, otherwise infrared,
    // which saves waiting for an exposure that has not begun. A single open pass runs only with a
    // non-empty pass list.
    if (second && infrared)
        runPass(mExpTwoStarted || mBmpExpTwoPtr->getLegalRectBottom() != 0 ? SecondPass : InfraredPass);
    else if ((second || infrared) && !passListEmpty)
        runPass(second ? SecondPass : InfraredPass);
    else
        finish();
}

void CqvProcessOriginalHistogramData::runPass(EPass pass)
{
    const std::atomic<bool>& started = pass == SecondPass ? mExpTwoStarted : mIrStarted;
    if (!waitForFirstRows(started)) return;
    CqvBitmapBase*& bitmap = pass == SecondPass ? mBmpExpTwoPtr : mBmpIrPtr;
    bool& owns = pass == SecondPass ? mOwnsExpTwo : mOwnsIr;
    CqvControl* control = getControl();
    if (!bitmap || !control) {
        QV_BADPTR(bitmap);
        finish();
        return;
    }
    {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(bitmap);
    }
    // The control has the bitmap now. The pointer stays set until secondaryPassDone replaces it
    // with the output, so the pass still counts as open.
    owns = false;
    // Set before the run, because slotControlFinished uses it to decide which bitmap the result
    // replaces.
    mCurrentPass = pass;
    const bool arriving = pass == SecondPass ? mExpTwoArriving.load() : mIrArriving.load();
    // In low-memory mode the control takes complete bitmaps only: the data's end starts it.
    if (mParameters->lowMemoryMode && arriving) return;
    executeControl();
}

void CqvProcessOriginalHistogramData::secondaryPassDone(EPass pass, CqvBitmapBase* output)
{
    if (pass == SecondPass) {
        mBmpExpTwoPtr = output;
        mOwnsExpTwo = true;
        mSecondPassDone = true;
    } else {
        mBmpIrPtr = output;
        mOwnsIr = true;
        mInfraredPassDone = true;
    }
    releaseControlBitmaps();
    CqvTaskControl::instance().deactivate(mControlName);
    // The other pass is open if its bitmap exists and has not been through the control. After the
    // second exposure without infrared nothing is open, and the combined run follows.
    const bool otherOpen = pass == SecondPass ? (mBmpIrPtr && !mInfraredPassDone)
                                              : (mBmpExpTwoPtr && !mSecondPassDone);
    if (!otherOpen) {
        runCombined();
        return;
    }
    if (pass == SecondPass && mHistParameters->passProcessList.empty()) {
        finish();
        return;
    }
    runPass(pass == SecondPass ? InfraredPass : SecondPass);
}

// Feeds the filtered first exposure back into the control, with the other two results beside it,
// under the full process list.
void CqvProcessOriginalHistogramData::runCombined()
{
    CqvControl* control = getControl();
    if (!control || !mBmpExpOnePtr) {
        QV_BADPTR(mBmpExpOnePtr);
        finish();
        return;
    }
    control->setProcessListAndFilters(mParameters->processList, mParameters->filterList);
    {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(mBmpExpOnePtr);
        if (mBmpExpTwoPtr) control->setInputBitmapDeepstack(mBmpExpTwoPtr);
        if (mBmpIrPtr) control->setInputBitmapIR(mBmpIrPtr);
    }
    mOwnsExpOne = false;
    // The combined run counts as a main pass and ends in mainExposureDone again. With these
    // pointers still set, it would start the passes anew instead of finishing.
    mBmpExpTwoPtr = nullptr;
    mOwnsExpTwo = false;
    mBmpIrPtr = nullptr;
    mOwnsIr = false;
    mCurrentPass = MainPass;
    executeControl();
}

void CqvProcessOriginalHistogramData::finish()
{
    // The members are cleared first, so the bitmap belongs to this call alone. Without a bitmap
    // the process ends and no histogram is sent.
    CqvBitmapBase* bitmap = mBmpExpOnePtr;
    const bool owned = mOwnsExpOne;
    mBmpExpOnePtr = nullptr;
    mOwnsExpOne = false;
    mDone = true;
    if (!bitmap) {
        QV_BADPTR(bitmap);
        return;
    }
    auto* histogram = new CqvRenderHistogram;
    histogram->calculateHistogram({bitmap}, nullptr, -1);
    // It outlives this control thread's run: it belongs to the receivers' thread.
    histogram->moveToThread(thread());
    // The calculation above is complete when it returns, so the bitmap is no longer needed; one
    // that the control still owns is left alone.
    if (owned) delete bitmap;
    // Nobody would own a histogram that no one receives.
    if (receivers(SIGNAL(signalOriginalHistogramReady(CqvRenderHistogram*))) == 0) {
        delete histogram;
        return;
    }
    // Ownership of the histogram passes to the receiver with this signal.
    emit signalOriginalHistogramReady(histogram);
}
