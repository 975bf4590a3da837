#include "Control/qvProcess.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Colour/qvProfileBase.h"
#include "Base/qvScannerIdentifier.h"
#include "Control/qvBorderFrameFinderMaker.h"
#include "Control/qvControl.h"
#include "Control/qvHDRFrameFindingThread.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvImageSavingThread.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvProgressThumbnail.h"
#include "Control/qvScanResult.h"
#include "Control/qvTaskControl.h"
#include "Control/qvTaskwardenServer.h"
#include "Control/qvTcpSocket.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRotateBitmap.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMetaObject>
#include <QtCore/QScopeGuard>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The edge of a progress preview.
constexpr int kPreviewEdge = 71;
constexpr int kSquarePreviewShortEdge = 70;
constexpr int kLanczos3 = 4;
constexpr int kVendorWithoutSecondPreview = 45;

bool isZero(const CqvRotatedRectD& frame)
{
    const CqvRectD r = frame.rect();
    return r.left == 0.0 && r.top == 0.0 && r.right == 0.0 && r.bottom == 0.0;
}

// Cuts the bitmap to the pixel rectangle; the cut one is owned from then on.
void cutBitmap(CqvBitmapBase*& bitmap, bool& owns, const CqvRectT<int>& rect)
{
    if (!bitmap) return;
    CqvBitmapBase* block = bitmap->getBlock(rect, bitmap->getFilterRadius());
    if (!block) {
        qvDebug(
            "CqvProcess::slotFrameFindingFinished : Error: Could not cut the found frame, keeping the scan.");
        return;
    }
    if (owns) delete bitmap;
    bitmap = block;
    owns = true;
}

// Whether TIFF results are written while the scan goes on.
std::atomic<bool> streamedSaving {true};

void sendAutoScanMessage(int code, const QString& text)
{
    CqvTcpSocket::instance().sendMessage(code, text, true);
}
} // namespace

// ---- construction ----

CqvProcess::CqvProcess(
    const SqvProcessParameters& parameters, QObject* scanFrame, QObject* statusReceiver)
    : CqvProcessBase(new SqvProcessParameters(parameters), statusReceiver), mScanFrame(scanFrame)
{
    mProcessParameters = static_cast<SqvProcessParameters*>(mParameters);
    CqvTaskControl& tasks = CqvTaskControl::instance();
    mProgressControlName = tasks.newControl();
    mAfterScanProcess = new QProcess;
    connect(mAfterScanProcess, &QProcess::errorOccurred, this, &CqvProcess::slotShowAfterScanProcessError);
    // A cancel stops the loaders first, on the main thread and before it frees the bitmaps:
    // the rows written so far go with them.
    connect(this, &CqvProcessBase::signalStopBitmapLoadingThreads, this, &CqvProcess::dropStream,
        Qt::DirectConnection);
    if (CqvControl* progress
        = mProgressControlName.empty() ? nullptr : tasks.getControlByID(mProgressControlName)) {
        connect(progress, &CqvControl::signalFinished, this, &CqvProcess::slotProgressControlFinished,
            Qt::DirectConnection);
        connect(this, &CqvProcess::signalNewProgressBitmap, this, &CqvProcess::slotNewProgressBitmap,
            Qt::QueuedConnection);
    }
    QString& destination = mProcessParameters->destinationPath;
    if (isInitialised() && !destination.isEmpty() && QFileInfo(destination).isDir()) {
        QString stamp = QDateTime::currentDateTime().toString(Qt::TextDate);
        stamp.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('_'));
        QString extension;
        std::unique_ptr<CqvImageFileBase> type(
            CqvImageFileList::instance().createImageFile(mProcessParameters->fileFormat));
        if (type) {
            const std::vector<CqvQString> extensions = type->getExtensions();
            if (!extensions.empty()) extension = extensions.front().toQString();
        }
        destination
            = QDir(destination)
                  .filePath(QStringLiteral("QV8 processed - ") + stamp + QLatin1Char('.') + extension);
    }
}

CqvProcess::~CqvProcess()
{
    teardown();
    delete mProcessParameters;
    mProcessParameters = nullptr;
    mParameters = nullptr;
}

bool CqvProcess::isPrintout() const
{
    return mProcessParameters && mProcessParameters->printLayout;
}

void CqvProcess::setStatus(int status)
{
    emit signalState(getTranslatedStatus(status));
}

void CqvProcess::enqueue()
{
    setStatus(EqvProcessStatus_queued);
    mDisplayName = mProcessParameters->destinationPath;
    emit signalRefreshLabelTitle(getProcessTitle());
    mScanDone = false;
}

void CqvProcess::slotPutInQueue()
{
    emit signalPutInQueue();
}

// ---- start and scan events ----

void CqvProcess::slotStartProcess()
{
    mSaved = false;
    mScanDone = false;
    mPass = -1;
    mLastProgress = 0;
    mExpTwoPassDone = false;
    mIrPassDone = false;
    mFullChainRequested = false;
    dropStream();
    mStreamRefused = false;
    mStreamStarted = false;
    mRunSuperseded = false;
    CqvProcessBase::slotStartProcess();
    CqvControl* control = getControl();
    CqvBitmapBase* input = control && !hasStartFailed() ? control->getInputBitmap(false) : nullptr;
    mControlInput = input;
    if (input && input == mBmpExpOnePtr) {
        mPass = 0;
        // The loader that fills the other exposures is the main bitmap's auxiliary object; the
        // control may drop that bitmap in low-memory runs before the other exposures are in.
        if (mProcessParameters->lowMemoryMode && (mBmpExpTwoPtr || mBmpIrPtr))
            mAuxObject.reset(mBmpExpOnePtr->takeAuxObject());
    } else {
        qvDebug(
            "CqvProcess::slotStartProcess : Error: Control's input bitmap is not the first RGB scan image!");
    }
}

void CqvProcess::slotNewImageData(int code, QString message)
{
    if (code < 100 || code > 107) {
        handleProgress(code);
        return;
    }
    switch (code) {
    case 100:
    case 107:
        handleCompletion();
        break;
    case 101:
        emit signalUpdateProgress(0);
        break;
    case 102:
    case 104:
        mStartFailed = true;
        mScanDone = true;
        slotCancelProcess();
        if (message.isEmpty())
            setStatus(EqvProcessStatus_ioError);
        else
            emit signalState(message);
        sendAutoScanMessage(4, QStringLiteral("Scan has not been finished."));
        break;
    case 103:
        mScanDone = true;
        if (!mStartFailed) setStatus(EqvProcessStatus_cancelled);
        break;
    case 105:
        if (message.isEmpty())
            qvDebug(
                "CqvProcess::slotNewImageData : Warning: Received 'qvURbyFinishedOneScan' with empty message "
                "string.");
        else
            emit signalState(message);
        handleCompletion();
        break;
    case 106:
        if (message.isEmpty())
            qvDebug("CqvProcess::slotNewImageData : Warning: Received 'qvURbyMessage' with empty message "
                    "string.");
        else
            emit signalState(message);
        break;
    default:
        break;
    }
}

void CqvProcess::handleFirstData()
{
    if (mExpOneStarted.exchange(true)) return;
    handleSize(true);
}

void CqvProcess::handleProgress(int code)
{
    // Once all data is in, a late event of the scanner (an exposure's end followed by the
    // scan's end) must not run the chain again: the exposures have gone to the control or to
    // saving by then, and a run without input would fail and cancel a successful scan.
    if (mCancelled || mScanDone) return;
    handleFirstData();
    if (mExpTwoArriving && mBmpExpTwoPtr && mBmpExpTwoPtr->getLegalRectBottom() > 0) mExpTwoStarted = true;
    if (mIrArriving && mBmpIrPtr && mBmpIrPtr->getLegalRectBottom() > 0) mIrStarted = true;
    mLastProgress = qint8(code);
    const bool arriving = mExpOneArriving || mExpTwoArriving || mIrArriving;
    if (code > 0 && code % 5 == 0 && arriving) runProgressPreview();
    emit signalUpdateProgress(getFullPercent(code));
    if (code % 10 == 0 || code == 99) sendAutoScanMessage(1, QString::number(code));

    // New rows of the exposure the control works on: the chain follows the scan. A low-memory
    // control refuses a growing input; it runs once the exposure is complete.
    const int pass = mPass;
    const bool inputArriving
        = (pass == 0 && mExpOneArriving) || (pass == 1 && mExpTwoArriving) || (pass == 2 && mIrArriving);
    if (inputArriving && !mProcessParameters->lowMemoryMode) {
        if (CqvControl* control = getControl()) control->markInputChanged();
        executeControl();
    }
}

void CqvProcess::handleCompletion()
{
    if (mCancelled || mScanDone) return;
    QMutexLocker completion(&mCompletionMutex);
    handleFirstData();
    if (mLastProgress != 100) {
        mLastProgress = 100;
        emit signalUpdateProgress(getFullPercent(100));
    }
    int vendorAndScanner = 0;
    mProcessParameters->bitmapHead.getParameterSet().getValue("VendorAndScannerID", vendorAndScanner);
    bool preview = false;
    const auto complete = [](const CqvBitmapBase* bitmap) {
        return bitmap->getHeight() > 0
            && (!bitmap->hasLegalRect() || bitmap->getLegalRectBottom() == bitmap->getHeight());
    };
    // An exposure still arriving asks for a preview (where `previewDue`) and ends once complete.
    const auto settle = [&](const CqvBitmapBase* bitmap, std::atomic<bool>& arriving,
                            std::atomic<bool>& started, bool previewDue) {
        if (!arriving || !bitmap) return;
        preview = preview || previewDue;
        if (complete(bitmap)) {
            arriving = false;
            started = true;
        }
    };
    if (mExpOneArriving && !mBmpExpOnePtr) QV_BADPTR(this->mBmpExpOnePtr);
    if (mExpTwoArriving && !mBmpExpTwoPtr) QV_BADPTR(this->mBmpExpTwoPtr);
    if (mIrArriving && !mBmpIrPtr) QV_BADPTR(this->mBmpIrPtr);
    settle(mBmpExpOnePtr, mExpOneArriving, mExpOneStarted, true);
    settle(mBmpExpTwoPtr, mExpTwoArriving, mExpTwoStarted,
        (quint32(vendorAndScanner) >> 16) != kVendorWithoutSecondPreview);
    settle(mBmpIrPtr, mIrArriving, mIrStarted, true);
    // One preview shows the control's input, whichever exposure ended. It is made once the
    // chain has been asked for the result: scaling the whole exposure down takes a while,
    // and the result must not wait for the job list's picture.
    const auto previewLast = qScopeGuard([&] {
        if (preview) runProgressPreview();
    });

    const bool passLists = !mProcessParameters->passProcessList.empty();
    if (mExpTwoArriving || mIrArriving) {
        if (!passLists) return;
    } else {
        mScanDone = true;
        setStatus(EqvProcessStatus_processing);
        mConnectionShown = false;
        emit signalNewConnectionState(getSourceIdentifier(), false, false);
        mRunning = false;
        if (!passLists) {
            if (detectImageBorders()) return;
            handOverExtraExposures();
            mFullChainRequested = true;
            supersedeRunningChain();
        }
    }
    if (CqvControl* control = getControl()) control->markInputChanged();
    executeControl();
}

void CqvProcess::supersedeRunningChain()
{
    // A run still busy with the rows before the scan's end makes a result nobody takes, and
    // the last run waits for it. With the rows in the file already, what is left after the
    // last row is that wait, the last run and the end of the file: the wait goes.
    if (!mStreamStarted || !CqvTaskControl::instance().isRunning(mControlName)) return;
    CqvControl* control = getControl();
    if (!control) return;
    mRunSuperseded = true;
    control->cancel();
}

void CqvProcess::handOverExtraExposures()
{
    CqvControl* control = getControl();
    if (!control) return;
    if (mBmpIrPtr) {
        control->setInputBitmapIR(mBmpIrPtr);
        mBmpIrPtr = nullptr;
        mOwnsIr = false;
        mIrArriving = false;
    }
    if (mBmpExpTwoPtr) {
        control->setInputBitmapDeepstack(mBmpExpTwoPtr);
        mBmpExpTwoPtr = nullptr;
        mOwnsExpTwo = false;
        mExpTwoArriving = false;
    }
}

int CqvProcess::getFullPercent(int percent)
{
    const bool countIr = mBmpIrPtr && !mCanScanIRWithRGB;
    const int scans = (mBmpExpOnePtr ? 1 : 0) + (mBmpExpTwoPtr ? 1 : 0) + (countIr ? 1 : 0);
    if (scans == 0) {
        qvDebug("CqvProcess::getFullPercent : Error: Illegal scan count!");
        return -1;
    }
    const int finished = (mBmpExpOnePtr && !mExpOneArriving ? 1 : 0)
        + (mBmpExpTwoPtr && !mExpTwoArriving ? 1 : 0) + (countIr && !mIrArriving ? 1 : 0);
    const double full = std::round(double(finished * 100 + percent) / scans);
    return std::min(100, int(full));
}

// ---- progress previews ----

void CqvProcess::prepareProgressControl(
    const CqvProcessList& processList, const CqvFilterSettingsList& filters)
{
    CqvProcessList list = processList;
    CqvFilterSettingsList settings = filters;
    for (const char* id : {"qvScaling", "qvAlignmentDeepstack", "qvAlignmentIQLR", "qvCMSInToWork",
             "qvCMSWorkToMoni", "qvCMSWorkToProof", "qvCMSProofToWork", "qvCMSWorkToOut", "qvRotation"})
        NqvProcessList::removeFilterGroup(QLatin1String(id), list, settings);
    for (const char* prefix : {"qvIQLRFilter1_", "qvQLR_"})
        NqvProcessList::removeFiltersByPrefix(QLatin1String(prefix), list, settings);

    const QString rotation = QStringLiteral("qvRotation");
    CqvParameterSet rotationSettings;
    rotationSettings.setValue(NqvProcessList::filterNameKey, rotation);
    rotationSettings.setValue("RotatedRect", mProcessParameters->scanArea);
    rotationSettings.setValue("Factor90CCW", int(mProcessParameters->quarterTurns));
    rotationSettings.setValue("FlipHV",
        std::vector<bool> {mProcessParameters->flipHorizontally, mProcessParameters->flipVertically});
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(rotation), QLatin1String(NqvProcessList::endMarker), list);
    settings.emplace_back(int(EqvFilterTypeId_Rotation), rotationSettings);
    CqvControl::shrinkProcessListAndFilters(list, settings, true);

    if (mProgressControlName.empty()) return;
    CqvControl* progress = CqvTaskControl::instance().getControlByID(mProgressControlName, true);
    if (!progress) return;
    CqvControl::prepareForInPlaceFiltering(list, settings, progress->isLegalRectAllowed());
    progress->setProcessListAndFilters(list, settings);
}

void CqvProcess::runProgressPreview()
{
    if (mProgressControlName.empty() || mCancelled) return;
    CqvTaskControl& tasks = CqvTaskControl::instance();
    // A preview still under way keeps its input; the next progress step brings a newer one.
    if (tasks.isRunning(mProgressControlName)) return;
    CqvBitmapBase* preview = nullptr;
    {
        QReadLocker lock(&mBitmapLock);
        const CqvBitmapBase* input = mControlInput.load();
        if (!input || input->getWidth() <= 0 || input->getHeight() <= 0) return;
        CqvSizeT<int> size(kPreviewEdge, kPreviewEdge);
        bool keepAspect = true;
        if (CqvFilterOptions::instance().getJobManagerQuadraticThumbnails()) {
            const double w = input->getWidth(), h = input->getHeight();
            size = w < h ? CqvSizeT<int>(kSquarePreviewShortEdge, int(kSquarePreviewShortEdge * h / w))
                         : CqvSizeT<int>(int(kSquarePreviewShortEdge * w / h), kSquarePreviewShortEdge);
            keepAspect = false;
        }
        preview = scaleBitmapWithKernel(input, size, true, keepAspect, kLanczos3);
    }
    if (!preview) return;
    CqvControl* progress = tasks.getControlByID(mProgressControlName);
    if (!progress) {
        delete preview;
        return;
    }
    if (mScanRect.width() > 0.0 && mScanRect.height() > 0.0) {
        CqvParameterSet rotation;
        rotation.setValue("ImageResolution",
            doublePairToValueString(
                preview->getWidth() / mScanRect.width(), preview->getHeight() / mScanRect.height()));
        progress->setFilterParameter(QStringLiteral("qvRotation"), rotation);
    }
    CqvParameterSet tonaquist;
    tonaquist.setValue("ForceExpansionDetection", true);
    if (progress->hasFilter(QStringLiteral("qvTonaquist")))
        progress->setFilterParameter(QStringLiteral("qvTonaquist"), tonaquist);
    progress->setInputBitmap(preview);
    tasks.execute(mProgressControlName);
}

void CqvProcess::slotProgressControlFinished(bool success)
{
    if (!success || mProgressControlName.empty()) return;
    CqvControl* progress = CqvTaskControl::instance().getControlByID(mProgressControlName, true);
    if (!progress) return;
    CqvBitmapBase* output = NqvProgressThumbnail::takeResult(*progress);
    if (!output) return;
    {
        std::lock_guard<std::mutex> lock(mPendingPreviewsMutex);
        mPendingPreviews.emplace_back(output);
    }
    emit signalNewProgressBitmap(output);
}

void CqvProcess::slotNewProgressBitmap(CqvBitmapBase* bitmap)
{
    // Only a preview that is still pending becomes the job list's; anything else is not this
    // process's to own.
    CqvBitmapBaseSPtr preview;
    {
        std::lock_guard<std::mutex> lock(mPendingPreviewsMutex);
        const auto it = std::find_if(mPendingPreviews.begin(), mPendingPreviews.end(),
            [bitmap](const std::unique_ptr<CqvBitmapBase>& pending) { return pending.get() == bitmap; });
        if (it == mPendingPreviews.end()) return;
        preview = CqvBitmapBaseSPtr(it->release());
        mPendingPreviews.erase(it);
    }
    if (!preview) return;
    int wantedDepth = 0;
    mProcessParameters->bitmapHead.getParameterSet().getValue("WantedBitDepth", wantedDepth);
    if (wantedDepth == 1) {
        // The job list shows what a 1-bit file will look like.
        std::unique_ptr<CqvBitmapBase> bilevel(
            createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, CqvSizeT<int>(), 0));
        if (bilevel && bilevel->createBitmapFrom(preview.data(), false))
            preview->setBlock(CqvPointT<int>(0, 0), bilevel.get());
    }
    emit signalSetBitmap(preview);
}

// ---- control passes ----

void CqvProcess::slotControlFinished(bool success)
{
    bool cancel = false;
    if (!mCancelled) {
        QMutexLocker lock(&mCancelMutex);
        // A cancel may have come in while this handler waited for the mutex.
        if (!mCancelled) cancel = handleControlResult(success);
    }
    if (cancel && !mCancelled) slotCancelProcess();
    if (mCancelled && mBatchProcess) setStatus(EqvProcessStatus_cancelled);
}

void CqvProcess::failRun()
{
    mScanDone = true;
    setStatus(EqvProcessStatus_filterError);
    mStartFailed = true;
}

bool CqvProcess::handleControlResult(bool success)
{
    // The first result after the scan's end stopped a run is that run's, or, where the run
    // had just ended, the last run's.
    const bool superseded = mRunSuperseded.exchange(false);
    if (!success) {
        // A run that the scan's last report asked for after the result went to saving finds
        // no input; its failure must not cancel a finished job.
        if (!mBmpExpOnePtr) return false;
        if (superseded) {
            // Stopped on purpose. Should it have been the last run failing instead, the run
            // asked for here shows it: a second failure is the chain's own.
            if (CqvControl* control = getControl()) control->markInputChanged();
            executeControl();
            return false;
        }
        // A run on the first rows of an exposure fails when a filter needs more rows than
        // have arrived; that is no failure of the scan, the next rows run the chain again.
        // A chain that cannot work fails again on the whole exposure and cancels then.
        QMutexLocker completion(&mCompletionMutex);
        const int pass = mPass;
        const bool arriving
            = (pass == 0 && mExpOneArriving) || (pass == 1 && mExpTwoArriving) || (pass == 2 && mIrArriving);
        if (arriving) return false;
        // The rows may have run out while the run went on: it failed on the part it saw, not
        // on the whole exposure, so the whole exposure is run once before the job is given up.
        CqvControl* control = getControl();
        if (control && control->lastRunHadPartialInput()) {
            control->markInputChanged();
            executeControl();
            return false;
        }
        return true;
    }
    CqvControl* control = getControl();
    if (!control) {
        QV_BADPTR(control);
        return true;
    }
    CqvBitmapBase* output = control->getOutputBitmap(false);
    if (!output) return false;
    if (output->getWidth() <= 0 || output->getHeight() <= 0) {
        qvDebug("CqvProcess::slotControlFinished : Error: Bitmap has no valid size!");
        failRun();
        return true;
    }
    CqvBitmapBase* input = control->getInputBitmap(false);
    bool notFinal = false;
    {
        QMutexLocker completion(&mCompletionMutex);
        const bool partial = output->hasLegalRect() && output->getLegalRectBottom() != output->getHeight();
        const bool arriving = mExpOneArriving
            || (mExpTwoArriving && (output == mBmpExpTwoPtr || input == mBmpExpTwoPtr))
            || (mIrArriving && (output == mBmpIrPtr || input == mBmpIrPtr));
        const bool fullChainPending
            = mPass == 0 && mProcessParameters->passProcessList.empty() && !mFullChainRequested;
        if (partial && !arriving && !fullChainPending) {
            // The rows ran out while this run went on: the control took the end of the scan
            // for no change and would answer the next execution with this partial output.
            // Every row is in now, so one more run gives the whole result.
            control->markInputChanged();
            executeControl();
        }
        notFinal = partial || arriving || fullChainPending;
    }
    if (notFinal) {
        streamFinishedRows(*output);
        return false;
    }

    CqvBitmapBase* result = nullptr;
    CqvBitmapBase* infrared = nullptr;
    {
        QMutexLocker bitmaps(&control->bitmapLock());
        result = control->getOutputBitmap(true);
        infrared = control->getInputBitmapIR(true);
        // The scan's loader thread lives on as the result's: it may still fill other exposures.
        if (input && input != result && input != infrared && input->auxObject())
            result->setAuxObject(input->takeAuxObject());
    }
    if (infrared) alignInfrared(infrared, *result);

    const auto release = [&] {
        mControlInput = nullptr;
        releaseControlBitmaps();
        CqvTaskControl::instance().deactivate(mControlName);
    };
    const bool passLists = !mProcessParameters->passProcessList.empty();
    switch (mPass.load()) {
    case 0:
        if (mOwnsExpOne && mBmpExpOnePtr && mBmpExpOnePtr != result) delete mBmpExpOnePtr;
        mBmpExpOnePtr = result;
        mOwnsExpOne = true;
        release();
        if (!mBmpExpTwoPtr) {
            if (!mBmpIrPtr || !passLists)
                finishResult(infrared);
            else
                continueWithPass(2, infrared);
        } else if (!mBmpIrPtr) {
            if (!passLists)
                finishResult(infrared);
            else
                continueWithPass(1, infrared);
        } else {
            continueWithPass(mBmpExpTwoPtr->getLegalRectBottom() == 0 ? 2 : 1, infrared);
        }
        return false;
    case 1:
    case 2: {
        const bool second = mPass == 1;
        CqvBitmapBase*& exposure = second ? mBmpExpTwoPtr : mBmpIrPtr;
        bool& owns = second ? mOwnsExpTwo : mOwnsIr;
        if (owns && exposure && exposure != result) delete exposure;
        exposure = result;
        owns = true;
        (second ? mExpTwoPassDone : mIrPassDone) = true;
        release();
        delete infrared;
        const bool otherPresent = second ? mBmpIrPtr != nullptr : mBmpExpTwoPtr != nullptr;
        const bool otherDone = second ? mIrPassDone : mExpTwoPassDone;
        if (!otherPresent || otherDone) {
            if (!detectImageBorders()) runFullChain();
        } else if (!passLists) {
            finishResult(nullptr);
        } else {
            continueWithPass(second ? 2 : 1, nullptr);
        }
        return false;
    }
    default:
        qvDebug("CqvProcess::slotControlFinished : Error: Could not receive control's in. bmp.!");
        delete result;
        delete infrared;
        failRun();
        return true;
    }
}

void CqvProcess::continueWithPass(int pass, CqvBitmapBase* infrared)
{
    // An infrared input belongs to the full chain only; a single-exposure pass has none.
    delete infrared;
    const std::atomic<bool>& started = pass == 1 ? mExpTwoStarted : mIrStarted;
    if (!waitForFirstRows(started)) return;
    CqvBitmapBase*& exposure = pass == 1 ? mBmpExpTwoPtr : mBmpIrPtr;
    bool& owns = pass == 1 ? mOwnsExpTwo : mOwnsIr;
    CqvControl* control = getControl();
    if (!control || !exposure) return;
    {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(exposure);
        mControlInput = exposure;
    }
    owns = false;
    mPass = pass;
    const bool arriving = pass == 1 ? mExpTwoArriving.load() : mIrArriving.load();
    if (mProcessParameters->lowMemoryMode && arriving) return;
    control->markInputChanged();
    executeControl();
}

void CqvProcess::runFullChain()
{
    CqvControl* control = getControl();
    if (!control) return;
    control->setProcessListAndFilters(mProcessParameters->processList, mProcessParameters->filterList);
    if (mBmpExpOnePtr) {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(mBmpExpOnePtr);
        mControlInput = mBmpExpOnePtr;
        mOwnsExpOne = false;
    }
    mPass = 0;
    handOverExtraExposures();
    mFullChainRequested = true;
    control->markInputChanged();
    executeControl();
}

// ---- the result's file while the scan goes on ----

void CqvProcess::setStreamedSaving(bool on)
{
    streamedSaving.store(on);
}

bool CqvProcess::mayStream(const CqvBitmapBase& output) const
{
    constexpr int kFileTypeTiff = 21;
    const SqvProcessParameters& p = *mProcessParameters;
    if (p.fileFormat != kFileTypeTiff || p.destinationPath.isEmpty() || mPass != 0
        || !p.passProcessList.empty() || p.detectBorders || p.lowMemoryMode || p.infraredScan
        || mBmpExpTwoPtr || mBmpIrPtr)
        return false;
    // The saving thread converts a result of another mode or depth whole.
    int wantedColorMode = 0;
    int wantedBitDepth = 0;
    const CqvParameterSet& information = p.bitmapHead.getParameterSet();
    information.getValue("WantedColorMode", wantedColorMode);
    information.getValue("WantedBitDepth", wantedBitDepth);
    return (wantedColorMode == 0 || wantedColorMode == int(output.getColorMode()))
        && (wantedBitDepth == 0 || wantedBitDepth == output.getBitsPerChannel());
}

void CqvProcess::streamFinishedRows(const CqvBitmapBase& output)
{
    if (mStreamRefused || !streamedSaving.load()) return;
    if (!mayStream(output)) {
        mStreamRefused = true;
        mStream.reset();
        return;
    }
    const int finished = output.hasLegalRect() ? output.getLegalRectBottom() : output.getHeight();
    if (finished <= 0) return;
    CqvControl* control = getControl();
    if (!control) return;
    // The output stays the control's: its rows are read while no run can change them.
    QMutexLocker bitmaps(&control->bitmapLock());
    if (!mStream) {
        const QString& destination = mProcessParameters->destinationPath;
        const QString target = destination.startsWith(QLatin1String("file:"))
            ? destination
            : QStringLiteral("file:") + destination;
        mStream = std::make_unique<CqvImageFileTIF>();
        if (!mStream->beginStreamedSave(target, output)) {
            mStream.reset();
            mStreamRefused = true;
            return;
        }
        mStreamStarted = true;
    }
    // A failed write stays in the stream, for the save to report.
    if (mStream->hasStreamFailed()) return;
    if (!mStream->fitsStream(output)) {
        // The output changed its size or type: its rows are not the ones begun.
        mStream.reset();
        mStreamRefused = true;
        return;
    }
    mStream->streamRows(output, finished);
}

void CqvProcess::dropStream()
{
    QMutexLocker lock(&mCancelMutex);
    mStream.reset();
}

// ---- border detection ----

bool CqvProcess::detectImageBorders()
{
    mLastProgress = 100;
    emit signalUpdateProgress(getFullPercent(100));
    if (!mProcessParameters->detectBorders) return false;
    emit signalState(tr("Detecting image borders"));
    startFrameFinder();
    return true;
}

void CqvProcess::startFrameFinder()
{
    // After a single-exposure pass the border step is reached on the control's thread: the
    // finders are made, and answer, on the process's own thread. A cancel before then frees the
    // exposures there too, and the step is dropped.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!mCancelled) startFrameFinder();
            },
            Qt::QueuedConnection);
        return;
    }
    CqvTaskControl& tasks = CqvTaskControl::instance();
    int scannerId = 0;
    mProcessParameters->bitmapHead.getParameterSet().getValue("VendorAndScannerID", scannerId);
    // The raw-file controller searches the first slide position of the scanner's holder, which
    // is the whole picture only on the dedicated film scanners.
    if (isFilmScannerModel(scannerId) && tasks.getFrameFindingController() && tasks.getFrameFindingThread()) {
        CqvHDRFrameFindingThread* thread = tasks.getFrameFindingThread();
        thread->setup(this, mBmpExpOnePtr, mProcessParameters->bitmapHead);
        thread->start(QThread::InheritPriority);
        return;
    }
    // The finder works on its own copy: a cancel or the end of the process meanwhile frees the
    // main exposure, and the finder's thread cannot be stopped in the middle of its search.
    std::unique_ptr<CqvBitmapBase> copy(mBmpExpOnePtr ? mBmpExpOnePtr->clone() : nullptr);
    if (copy) copy->setOrigin(mBmpExpOnePtr->getOrigin());
    QObject* finder = NqvBorderFrameFinderMaker::make(std::move(copy));
    if (!finder) {
        qvDebug("CqvProcess::detectImageBorders : Info': No frame finder available, the whole scan is kept.");
        QMetaObject::invokeMethod(
            this, [this] { slotFrameFindingFinished(CqvRotatedRectD()); }, Qt::QueuedConnection);
        return;
    }
    auto* thread = new QThread;
    finder->moveToThread(thread);
    connect(thread, &QThread::finished, finder, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(finder, SIGNAL(signalFoundFrame(CqvRotatedRectD)), this, SLOT(slotFrameFindingFinished(CqvRotatedRectD)));
    // The finder reports once; its thread has nothing more to do.
    connect(finder, SIGNAL(signalFoundFrame(CqvRotatedRectD)), thread, SLOT(quit()));
    thread->start(QThread::InheritPriority);
    QMetaObject::invokeMethod(finder, "slotStartProcessing", Qt::QueuedConnection);
}

void CqvProcess::slotFrameFindingFinished(CqvRotatedRectD frame)
{
    if (mCancelled) return;
    CqvControl* control = getControl();
    if (!control) {
        QV_BADPTR(control);
        return;
    }
    const bool found = !isZero(frame);
    if (found && mBmpExpOnePtr) {
        if (mProcessParameters->rawOutput) {
            CqvRectD bounds = frame.boundingRect();
            if (bounds.left > bounds.right) std::swap(bounds.left, bounds.right);
            if (bounds.top > bounds.bottom) std::swap(bounds.top, bounds.bottom);
            frame = CqvRotatedRectD(bounds, 0.0);
        }
        const CqvRectD bounds = frame.boundingRect();
        const QPair<double, double> origin = mBmpExpOnePtr->getOrigin();
        const double resolutionX = mBmpExpOnePtr->getResolutionX();
        const double resolutionY = mBmpExpOnePtr->getResolutionY();
        const auto pixelX = [&](double x) { return int((x - origin.first) * resolutionX + 0.5); };
        const auto pixelY = [&](double y) { return int((y - origin.second) * resolutionY + 0.5); };
        CqvRectT<int> rect(
            pixelX(bounds.left), pixelY(bounds.top), pixelX(bounds.right), pixelY(bounds.bottom));
        if (rect.left > rect.right) std::swap(rect.left, rect.right);
        if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
        {
            QWriteLocker lock(&mBitmapLock);
            // The cut may delete the control's input; the preview must not read it any more.
            if (mControlInput == mBmpExpOnePtr) mControlInput = nullptr;
            cutBitmap(mBmpExpOnePtr, mOwnsExpOne, rect);
            cutBitmap(mBmpIrPtr, mOwnsIr, rect);
            cutBitmap(mBmpExpTwoPtr, mOwnsExpTwo, rect);
        }
        mScanRect = bounds;
        mProcessParameters->scanArea = frame;
        mProcessParameters->wantedWidth = mBmpExpOnePtr->getWidth();
        mProcessParameters->wantedHeight = mBmpExpOnePtr->getHeight();
    }
    if (mOwnsExpOne && mBmpExpOnePtr) {
        QWriteLocker lock(&mBitmapLock);
        control->setInputBitmap(mBmpExpOnePtr);
        mControlInput = mBmpExpOnePtr;
        mOwnsExpOne = false;
        mPass = 0;
    }
    handOverExtraExposures();
    if (!found && !mProcessParameters->passProcessList.empty()) {
        control->setProcessListAndFilters(mProcessParameters->processList, mProcessParameters->filterList);
    } else {
        mSizeHandled = false;
        handleSize(true);
    }
    mFullChainRequested = true;
    control->markInputChanged();
    executeControl();
    setStatus(EqvProcessStatus_processing);
}

// ---- queue ----

void CqvProcess::slotEraseFromQueue()
{
    if (isPrintout()) emit signalRemoveAllPaginorProcesses();
    mScanDone = true;
    setStatus(EqvProcessStatus_dequeued);
    slotCancelProcess();
    emit signalScanningFinished(false);
    emit signalErasedFromQueue();
}

void CqvProcess::slotRemove()
{
    if (!mConnectionShown || mScanDone) return;
    mScanDone = true;
    setStatus(EqvProcessStatus_cancelled);
}

void CqvProcess::slotShowAfterScanProcessError(QProcess::ProcessError error)
{
    qvDebug(QStringLiteral("CqvProcess::slotShowAfterScanProcessError() %1").arg(int(error)));
}

// ---- teardown ----

void CqvProcess::teardown()
{
    if (mTornDown) return;
    mTornDown = true;
    removeProgressControl(mProgressControlName);
    // Cancels, waits for a handler under way and removes the main control.
    CqvProcessBase::teardown();
    mAuxObject.reset();
    mStream.reset();
    delete mSavingThread;
    mSavingThread = nullptr;
    if (mAfterScanProcess) {
        QObject::disconnect(mAfterScanProcess, nullptr, this, nullptr);
        if (mAfterScanProcess->state() == QProcess::NotRunning) {
            delete mAfterScanProcess;
        } else {
            // Deleting a running QProcess kills it: the viewer the user is looking at stays
            // open and its object goes once it ends.
            QObject::connect(mAfterScanProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                mAfterScanProcess, &QObject::deleteLater);
        }
        mAfterScanProcess = nullptr;
    }
    if (mProcessParameters) {
        mProcessParameters->suppliedBitmap.reset();
        mProcessParameters->suppliedInfraredBitmap.reset();
    }
}
