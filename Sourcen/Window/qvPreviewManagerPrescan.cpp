#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcessManager.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvSACDialog.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Control/qvProcessBase.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Scan/qvScanFrameUndo.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// The "QV_BADPTR" line of a missing preview window, with the line the diagnostic names.
void logMissingWindow(int line, const char* function)
{
    qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", __FILE__, line, function, "this->mPreviewUI");
}

// Both dimensions of a rectangle and of a pixel size must be there to scan.
bool isScannable(const CqvRotatedRectD& rect, qint32 width, qint32 height)
{
    const CqvRectD bounds = rect.boundingRect();
    return bounds.width() != 0.0 && bounds.height() != 0.0 && width != 0 && height != 0;
}
} // namespace

QString CqvPreviewManager::prescanTitle() const
{
    if (mPrescanCounterTotal >= 1 && mPrescanCounterCurrent <= mPrescanCounterTotal)
        //: Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers
        return tr("%1 of %2").arg(mPrescanCounterCurrent).arg(mPrescanCounterTotal);
    return QString();
}

double CqvPreviewManager::deepstackExposure(const char* slotName) const
{
    double minimum = 0.0;
    double maximum = 0.0;
    const CqvParameterSet& description = mScannerDescription.getParameterSet();
    description.getValue("MinExposure", minimum);
    description.getValue("MaxExposure", maximum);
    // A NaN fails both comparisons and must count as invalid as well.
    if (!(minimum >= 0.0 && minimum <= 4.0)) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::%s error: expMin input not valid!", slotName);
        minimum = 0.0;
    }
    if (!(maximum >= 0.0 && maximum <= 4.0)) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::%s error: expMax input not valid!", slotName);
        maximum = 0.0;
    }
    if (minimum != maximum && maximum > 1.0) return std::min(maximum, 4.0);
    return 0.0;
}

void CqvPreviewManager::fillPrescanParameters(SqvPrescanParameters& parameters, bool forPreview100, int factor)
{
    CqvFilterOptions& o = options();
    parameters.sourcePaths = QStringList {mDevicePath, mSourcePath};
    parameters.bitmapHead = mScannerDescription;
    parameters.speedDraft = o.getIsPrescanDraft();
    parameters.multiImageIndex = mCurrentImageIndex;
    parameters.agBrightnessAmp = o.getAGBrightnessAmp();
    parameters.agRedAmp = o.getAGRedAmp();
    parameters.agGreenAmp = o.getAGGreenAmp();
    parameters.agBlueAmp = o.getAGBlueAmp();
    parameters.previewQuarterTurns = quint8((4 - mPreviewArea.getPreviewQuarterTurns() % 4) % 4);
    parameters.previewFlipHorizontally = mPreviewArea.isPreviewFlippedH();
    parameters.previewFlipVertically = mPreviewArea.isPreviewFlippedV();
    if (forPreview100) return;
    CqvRotatedRectD rect(mPreviewArea.zoom().getVisibleAreaInches(), 0.0);
    rect.normalize();
    parameters.scanArea = rect;
    const CqvSizeT<int> base = mPreviewArea.getInBitmapSize();
    parameters.wantedWidth = base.width * factor;
    parameters.wantedHeight = base.height * factor;
}

void CqvPreviewManager::connectPrescan(bool withProgress)
{
    Q_UNUSED(withProgress)
    if (mPreviewUI)
        connect(mPrescan, &CqvPrescan::signalInitStatusWidget, mPreviewUI->getStatusWidget(),
            &CqvStatusWidget::slotInitAndConnect);
    connect(mPrescan, &CqvPrescan::signalState, this, &CqvPreviewManager::slotDisplayScannerWarnings,
        Qt::QueuedConnection);
    connect(mPrescan, &CqvPrescan::signalErrorOccured, this, &CqvPreviewManager::slotPrescanFailed,
        Qt::QueuedConnection);
}

namespace {
// Why the file's reader refuses its pixels, as far as the reader tells before it decodes them;
// empty when it does not refuse them there.
QString readerRefusal(const QString& source)
{
    CqvImageFileList& files = CqvImageFileList::instance();
    const std::unique_ptr<CqvImageFileBase> reader(files.createImageFile(files.getImageFileType(source, 0)));
    if (!reader || reader->checkLoad(source, 0, false)) return QString();
    return reader->getLoadFailure();
}
} // namespace

void CqvPreviewManager::showPrescanRunning(bool running)
{
    if (!mPreviewUI) return;
    mPreviewUI->operationState().setBusy(running);
    if (running)
        mPreviewUI->setZRXActionEnabled(false);
    else if (mJobManagerPaused || mPreviewUI->operationState().getProcessingState() == 0)
        mPreviewUI->setZRXActionEnabled(true);
}

void CqvPreviewManager::setLightTableActionForJobRun(bool runGoesOn)
{
    if (!mPreviewUI) return;
    if (runGoesOn)
        mPreviewUI->setZRXActionEnabled(false);
    else if (!mPrescan)
        mPreviewUI->setZRXActionEnabled(true);
}

void CqvPreviewManager::slotPrescanFailed(const QString& reason)
{
    // A prescan that ended otherwise meanwhile (cancelled, replaced) is over already.
    if (!mPrescan || sender() != mPrescan) return;
    failPrescan(reason);
}

void CqvPreviewManager::failPrescan(const QString& reason)
{
    qvDebug(QStringLiteral("CqvPreviewManager::slotPrescanFailed: the prescan of %1 failed: %2")
                .arg(mSourcePath, reason));
    mPrescanFailed = true;
    // Only the opening of an image file has a source before it to go back to.
    if (NqvSystem::isImageFileMode() && mTransferRunning && mSourcePath.startsWith(QLatin1String("file:")))
        mUnreadableSource = mSourcePath;
    const QString source = mUnreadableSource;
    const QString previous = mSourceBeforeOpen;
    // A refusal of the store while the file opened is why it failed: its box tells it.
    const QString refusal = source.isEmpty() ? QString() : takeHeldRefusal(source);
    // The end a cancel gives: the area reports it, the manager takes the prescan down and the
    // window leaves its busy state. An area that showed no run reports no end: taken here.
    slotCancelPrescan();
    if (mPrescan) prescanComplete();
    if (source.isEmpty()) return;
    // The message after the teardown, from the event loop: its own loop must not run inside
    // the prescan's end.
    QTimer::singleShot(0, this, [this, source, reason, previous, refusal] {
        reportUnreadableImageFile(source, reason, previous, refusal);
    });
}

void CqvPreviewManager::slotStartPrescan()
{
    qvDebug("CqvPreviewManager::slotStartPrescan start");
    mPrescanFailed = false;
    if (!isScannerConnected()) {
        emit signalErrorOccured();
        return;
    }
    mRoughScanAllowed = true;
    emit signalEnableOverviewButtons(false);
    // A final scan would otherwise align the dust mask with the previous prescan's offsets.
    mPreviewArea.settings().resetAlignmentOffsetsOfAllFrames();
    if (mPreviewArea.zoom().getPreview100Area().hasArea()) {
        slotStartPrescan100(false);
        return;
    }
    if (mPrescan) {
        qvDebug("CqvPreviewManager::slotStartPrescan, warning: method was called although mPrescan already exists, "
                "exiting...");
        qvDebug("CqvPreviewManager::slotStartPrescan end");
        return;
    }
    mPreviewArea.freeAllFrameBitmaps100();
    if (globalFrameList().sourceCount() == 0 && !NqvSystem::isImageFileMode()) {
        slotSavePreviewAreaPrefs();
        storeWindowAndOptions();
    }
    if (!mPreviewUI)
        logMissingWindow(463, "void CqvPreviewManager::slotStartPrescan()");
    else
        showPrescanRunning(true);

    const bool zoomed = mPreviewArea.zoom().isZoomed(0.0);
    const int factor = (zoomed || mCalibrationRunning) ? 1 : std::max(1, options().getHiResPrescanFactor());
    SqvPrescanParameters parameters;
    fillPrescanParameters(parameters, false, factor);
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    parameters.infraredScan = mCalibrationRunning ? false : isInfraredWanted(front, true, false);
    parameters.it8CalibrationScan = mCalibrationRunning;
    if (!mCalibrationRunning && mPreviewArea.isDeepstackPreviewWanted()) {
        parameters.deepstackFactor = deepstackExposure("slotStartPrescan");
        if (front) front->previewArea().updatePreviewPipette();
    }
    parameters.it8MinimumCalibrationZoomResolution = options().getIT8MinimumCalibrationZoomScanResolution();
    bool hiRes = false;
    mScannerDescription.getParameterSet().getValue("HasRoDiRU", hiRes);
    parameters.highResolutionPrePass = hiRes && !zoomed;
    // Focus point: film scanners and image files with the point focus.
    CqvFilterOptions& o = options();
    if ((o.getScanMode() == 9 || o.isFilmScanner()) && o.getAutoFocusType() == 1) {
        if (front) {
            parameters.focus = front->getFocusInfo();
        } else {
            const CqvRectD b = parameters.scanArea.boundingRect();
            parameters.focus.doAutoFocus = 1;
            parameters.focus.autoFocusX = (b.left + b.right) / 2.0;
            parameters.focus.autoFocusY = (b.top + b.bottom) / 2.0;
        }
    }
    if (!isScannable(parameters.scanArea, parameters.wantedWidth, parameters.wantedHeight)) {
        qvDebug("CqvPreviewManager::slotStartPrescan end");
        return;
    }
    for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mPreviewArea.getScanFrame(int(i))) frame->undo().clearHistory();
    const bool supplied = NqvSystem::isImageFileMode() && !(parameters.deepstackFactor > 0.0)
        && !parameters.infraredScan && supplyLoadedFileBitmap(parameters);

    mPreviewArea.prescan().prescanStarted(factor, QSize(parameters.wantedWidth, parameters.wantedHeight));
    mPrescan = new CqvPrescan(parameters, &mPreviewArea, prescanTitle());
    if (mPrescan->isInitialised() && !mPrescan->hasStartFailed()) {
        connectPrescan(true);
        // A bitmap at hand has no reader to report the end of its pass; the prescan hears it
        // once its connections stand, as a queued process hears it from the process manager.
        if (supplied)
            QMetaObject::invokeMethod(mPrescan, "slotNewImageData", Qt::QueuedConnection, Q_ARG(int, 100),
                Q_ARG(QString, QString()));
        CqvSACDialog* archiveDialog = CqvSACDialog::openDialog();
        if (archiveDialog)
            connect(mPrescan, &CqvPrescan::signalInitStatusWidget, archiveDialog,
                &CqvSACDialog::slotInitAndConnectPrescan);
        // The calibration run and the archive dialog both end their run on a failed prescan.
        if (mCalibrationRunning || archiveDialog)
            connect(mPrescan, &CqvPrescan::signalErrorOccured, this, &CqvPreviewManager::signalErrorOccured,
                Qt::QueuedConnection);
    } else if (NqvSystem::isImageFileMode() && mPrescan->hasStartFailed()) {
        // The reader refused the opened file's pixels before any came (a pixel type this system
        // does not take, say): the file is named with the reader's reason, as a file refused
        // later is, instead of being shown with an empty picture.
        failPrescan(readerRefusal(mSourcePath));
    } else {
        slotCancelPrescan();
    }
    qvDebug("CqvPreviewManager::slotStartPrescan end");
}

void CqvPreviewManager::slotStartPrescan100(bool wantToSkipExpOne)
{
    if (mPrescan) {
        qvDebug("CqvPreviewManager::slotStartPrescan100, warning: method was called although mPrescan already "
                "exists, exiting...");
        return;
    }
    emit signalEnableOverviewButtons(false);
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) {
        qvDebug("CqvPreviewManager::slotStartPrescan100, warning: no front scan frame, exiting...");
        return;
    }
    // The scan covers the preview area's whole 100 % region (the frame and its margin), not the
    // frame alone: the view, the navigator and the back frame copy that region from the bitmap.
    CqvRectD bounds;
    CqvSizeD resolution;
    CqvSizeT<int> wanted;
    if (!mPreviewArea.zoom().getPreview100Geometry(bounds, resolution, wanted)) return;
    if (!mPreviewUI)
        logMissingWindow(626, "void CqvPreviewManager::slotStartPrescan100(bool)");
    else
        showPrescanRunning(true);

    SqvPrescanParameters parameters;
    fillPrescanParameters(parameters, true, 1);
    CqvRotatedRectD rect(bounds, 0.0);
    rect.normalize();
    parameters.scanArea = rect;
    parameters.wantedWidth = wanted.width;
    parameters.wantedHeight = wanted.height;
    parameters.infraredScan = isInfraredWanted(front, true, true);
    bool withoutRgb = false;
    mScannerDescription.getParameterSet().getValue("canScanIRWithoutRGB", withoutRgb);
    parameters.skipFirstExposure = parameters.infraredScan && withoutRgb && wantToSkipExpOne;
    if (mPreviewArea.isDeepstackPreviewWanted()) {
        parameters.deepstackFactor = deepstackExposure("slotStartPrescan100");
        front->previewArea().updatePreviewPipette();
    }
    if (!isScannable(parameters.scanArea, parameters.wantedWidth, parameters.wantedHeight)) return;
    if (mPreviewUI && !CqvSingleton<CqvRWSOptions>::instance().isActive())
        mPreviewUI->operationState().showStatusDock(tr("Scanner Status"));

    mPreviewArea.zoom().setPreview100AreaInches(bounds);
    mPreviewArea.prescan().prescan100Started();
    mPrescan = new CqvPrescan(parameters, &mPreviewArea, QString());
    if (mPrescan->isInitialised() && !mPrescan->hasStartFailed()) {
        if (NqvSystem::isImageFileMode() && mPreviewUI) mPreviewUI->operationState().setRunActionEnabled(false);
        connectPrescan(false);
        const CqvSizeT<int> size(parameters.wantedWidth, parameters.wantedHeight);
        const QPair<double, double> dpi(resolution.width, resolution.height);
        const QPair<double, double> origin(bounds.left, bounds.top);
        if (!parameters.skipFirstExposure) front->reallocateBitmap100(size, dpi, origin);
        front->bitmaps().setBitmapIR(nullptr, CqvRect());
        front->bitmaps().setBitmapDeepstack(nullptr, CqvRect());
        if (parameters.infraredScan) front->bitmaps().reallocateBitmapIR(size, dpi, origin);
    } else {
        slotCancelPrescan();
    }
}

void CqvPreviewManager::slotStartIRPrescan100(bool enforceScan)
{
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) {
        qvDebug("CqvPreviewManager::slotStartIRPrescan100, warning: no front scan frame, exiting...");
        return;
    }
    if (enforceScan || isInfraredWanted(front, true, true)) slotStartPrescan100(true);
}

void CqvPreviewManager::slotStartPrescanSwitch()
{
    // With Auto Exposure these two scanners first take a rough scan to measure the exposure;
    // the next press, or one after a final scan allowed it again, is the prescan.
    if (options().getWantAutomaticColorbalance() && (mScannerId == 2956373 || mScannerId == 2954120)
        && mRoughScanAllowed) {
        mRoughScanAllowed = false;
        mRoughScanStarted = true;
        startRoughscanOperation();
        return;
    }
    mPreviewArea.showEmptyScanArea();
    slotStartPrescan();
}

bool CqvPreviewManager::slotStartDeepstackPrescanIfWanted()
{
    if (!mPreviewArea.isDeepstackPreviewWanted() || CqvSingleton<CqvRWSOptions>::instance().isActive()
        || mPreviewArea.bitmaps().hasInBitmapDeepstack() || mPrescan)
        return false;
    if (!showQuestionBox(messageParent(), QString(),
            tr("Deepstack preview is requested\nbut has not enough input images.\n\nDo you want to start a new "
               "prescan now?"),
            QString(), tr("Yes"), tr("No"), QString()))
        return false;
    slotStartPrescan();
    return true;
}

void CqvPreviewManager::slotStartPrescanForADF()
{
    const std::vector<int> positions = getScanPositions();
    if (mFeederPageCounter != 0) mFeederRunHasPages = true;
    mPreviewArea.setADFMode(true);
    if (mFeederPageCounter >= int(positions.size())) {
        slotCancelADFWithPrescan();
        return;
    }
    if (mPrescan) {
        qvDebug("CqvPreviewManager::slotStartPrescanForADF: warning: method was called although mPrescan already "
                "exists, exiting...");
        return;
    }
    if (!mPreviewUI)
        logMissingWindow(826, "void CqvPreviewManager::slotStartPrescanForADF()");
    else
        showPrescanRunning(true);
    const bool zoomed = mPreviewArea.zoom().isZoomed(0.0);
    const int factor = (zoomed || mCalibrationRunning) ? 1 : std::max(1, options().getHiResPrescanFactor());
    SqvPrescanParameters parameters;
    fillPrescanParameters(parameters, false, factor);
    parameters.adfPrescan = 1;
    bool hiRes = false;
    mScannerDescription.getParameterSet().getValue("HasRoDiRU", hiRes);
    parameters.highResolutionPrePass = hiRes && !zoomed;
    if (mFeederPageCounter >= 0) parameters.multiImageIndex = positions[size_t(mFeederPageCounter)];
    if (!isScannable(parameters.scanArea, parameters.wantedWidth, parameters.wantedHeight)) return;
    mPreviewArea.prescan().prescanStarted(factor, QSize(parameters.wantedWidth, parameters.wantedHeight));
    mPrescan = new CqvPrescan(parameters, &mPreviewArea, QString());
    if (mPrescan->isInitialised() && !mPrescan->hasStartFailed())
        connectPrescan(false);
    else
        slotCancelPrescan();
}

void CqvPreviewManager::slotCancelADFWithPrescan()
{
    if (mProcessManager) {
        disconnect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
            &CqvPreviewManager::slotStartPrescanForADF);
        disconnect(mProcessManager, &CqvProcessManager::signalScanningFinished, this,
            &CqvPreviewManager::slotAdfWithFrameFindingGFL);
    }
    setFeederFrame(nullptr, false);
    mFeederPageCounter = 0;
    mPreviewArea.setADFMode(false);
    options().setCurrentImageIndex(mSavedImageIndex);
    if (mPreviewUI) {
        mPreviewUI->operationState().setBusy(false);
        mPreviewUI->operationState().setProcessingState(0);
        // A later run's cancel is no feeder's end.
        disconnect(mPreviewUI->getStatusWidget(), &CqvStatusWidget::signalCancelAll, this,
            &CqvPreviewManager::slotCancelADFWithPrescan);
        mPreviewUI->getStatusWidget()->slotClearStatusWidget(true);
    }
    // Once the feeder's run is over: the light table is free again.
    showPrescanRunning(false);
}

void CqvPreviewManager::slotCancelPrescan()
{
    const bool altHeld = QApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    bool reduced = false;
    if (altHeld && !mTransferQueue.isEmpty()) {
        const int last = mTransferQueue.last();
        mTransferQueue.clear();
        mTransferQueue.append(last);
        reduced = true;
    }
    // The image the running prescan scans, as its parameters gave it: the feeder page's
    // position, else the current image. Taken now: the feeder's end resets its page counter,
    // and the end of the prescan below may already make the next queued image current.
    int imageNumber = mCurrentImageIndex;
    if (mPreviewArea.isADFMode()) {
        const std::vector<int> positions = getScanPositions();
        if (mFeederPageCounter >= 0 && mFeederPageCounter < int(positions.size()))
            imageNumber = positions[size_t(mFeederPageCounter)];
        slotCancelADFWithPrescan();
    }
    if (mPrescan) mPrescan->slotCancelProcess();
    mPreviewArea.prescan().prescanCancelled();
    if (reduced) mPreviewArea.slotUpdateNonFrontScanFrames();
    // A half-scanned preview must not stay as the image's picture in the job list.
    if (!NqvSystem::isImageFileMode() && options().getMultiImageScanner())
        globalFrameList().cancelPrescan(imageNumber);
}

void CqvPreviewManager::slotComputeRoughscan()
{
    qvDebug("CqvPreviewManager::slotComputeRoughscan(): completely deactivated: while fixing #4184 - if ColorBalance "
            "is ever a topic, review and adapt this!");
}

bool CqvPreviewManager::isOverviewQueueActive() const
{
    return mTransferRunning && !NqvSystem::isImageFileMode() && mTransferQueue.size() > 1;
}

void CqvPreviewManager::continueSourceQueue()
{
    // The prescan held the job list off the area's frames; only the prescan of a further
    // queued source keeps it so, else the list takes the frames' edits again before the run
    // gives the area the source's own frames.
    if (!isOverviewQueueActive()) globalFrameList().setSourceSwitchInProgress(false);
    if (!mTransferRunning) return;
    if (NqvSystem::isImageFileMode() && !mUnreadableSource.isEmpty()) {
        // The opened file could not be read: it has no frames to take.
        dropUnreadableImageFile();
    } else if (NqvSystem::isImageFileMode()) {
        // The opened file's prescan is through: the area takes the file's frames.
        previewImageReadyHDR();
    } else if (!mTransferQueue.isEmpty()) {
        // A transfer run: the next queued source follows. The last entry is the source the run
        // returned to; the end of its prescan is the end of the run. A scanner without the
        // multi-image option walks its queue alike: left waiting here, the run never ended and
        // the job manager stayed locked.
        transferNextSource();
    } else if (mTransferQueue.size() <= 1) {
        // The new source's own prescan is through: the list and the cursor are free again.
        leaveSourceChange();
    }
    if (mPrescanCounterTotal < 1 && mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
}

void CqvPreviewManager::previewImageReady()
{
    // After the area's zoom has ended: the next queued source may start a zoom of its own. A
    // prescan under way ends the source change itself.
    QMetaObject::invokeMethod(this, [this] {
        if (mTransferRunning && !mPrescan) continueSourceQueue();
    }, Qt::QueuedConnection);
}

void CqvPreviewManager::prescanComplete()
{
    if (mPrescan) {
        delete mPrescanResultBitmap;
        mPrescanResultBitmap = mPrescan->takeResultBitmap();
        // The 100 % view holds the same pixels in the frame's 100 % bitmap from here on.
        if (mPreviewArea.zoom().getPreview100Area().hasArea()) dropPrescanResultUnlessCalibrating();
        mPrescan->deleteLater();
        mPrescan = nullptr;
        if (NqvSystem::isImageFileMode() && mPreviewUI) mPreviewUI->operationState().setRunActionEnabled(true);
    }
    if (mPreviewArea.isADFMode()) doFinalADFScan();
    if (mTransferQueue.isEmpty()) {
        emit signalEnableOverviewButtons(true);
        showPrescanRunning(false);
    }
    // Told once a file, when its first reading is done: its later readings (the 1:1 view) read
    // it the same way.
    if (!mSourceNotice.isEmpty() && mPreviewUI && NqvSystem::isImageFileMode()) {
        mPreviewUI->showScannerStatusDock();
        if (CqvStatusWidget* status = mPreviewUI->getStatusWidget()) {
            status->setIdleNotice(mSourceNotice, mSourceNoticeDetail);
            status->showMessage(false, QString());
        }
        mSourceNotice.clear();
        mSourceNoticeDetail.clear();
    }
    // The file opened all the same: a refusal on the way is told as any other.
    tellHeldRefusal();
}

void CqvPreviewManager::slotPreview100Closed()
{
    // A calibration that prescanned in the view kept its result; once it is over, the view's end
    // lets it go.
    dropPrescanResultUnlessCalibrating();
}

void CqvPreviewManager::dropPrescanResultUnlessCalibrating()
{
    if (mCalibrationRunning || mPrinterCalibrationRunning || !mPrescanResultBitmap) return;
    delete mPrescanResultBitmap;
    mPrescanResultBitmap = nullptr;
}

bool CqvPreviewManager::supplyLoadedFileBitmap(SqvPrescanParameters& parameters)
{
    // The light table's hi-res preview read the file already; the prescan takes that bitmap
    // instead of reading the file again, unless it would have to convert it to colour.
    std::unique_ptr<CqvBitmapBase> bitmap(mPreviewArea.settings().startWidgetImageLoading(mSourcePath));
    if (!bitmap) return false;
    int wantedMode = 0;
    parameters.bitmapHead.getParameterSet().getValue("WantedColorMode", wantedMode);
    if (bitmap->getColorMode() != EqvColorMode_RGB && wantedMode == int(EqvColorMode_RGB)) return false;
    parameters.suppliedBitmap.reset(bitmap.release());
    return true;
}
