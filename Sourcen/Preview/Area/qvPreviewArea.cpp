#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Dialog/qvFrameEditor.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include <QtCore/QMutexLocker>

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessBase.h"
#include "Control/qvTaskControl.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskBase.h"
#include "Scan/qvHistoryModel.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameUndo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <cmath>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}



// Equal within t: the minimum and maximum of the x values, and of the y values, differ by at
// most t.

// `inner` lies inside `outer`, edges included.

} // namespace

CqvPreviewArea::CqvPreviewArea()
    : QObject(nullptr),
      mZoom(std::make_unique<CqvPreviewAreaZoom>(*this, *this)),
      mNavigatorLink(std::make_unique<CqvPreviewAreaNavigator>(*this)),
      mSettings(std::make_unique<CqvPreviewAreaSettings>(*this)),
      mStoredPreviews(std::make_unique<CqvPreviewAreaStoredPreviews>(*this)),
      mSourceName(tr("Untitled")),
      mFrameEditor(std::make_unique<CqvPreviewAreaFrameEditor>(*this))
{
    // The front frame's extreme points come queued from its worker under the frame's own name
    // of the type.
    qRegisterMetaType<CqvExtremePointInformation>("CqvExtremePointInformation");
    mHistory = std::make_unique<CqvPreviewAreaHistory>(*this);
    mDensitometers = std::make_unique<CqvPreviewAreaDensitometers>(*this);
    mMasks = std::make_unique<CqvPreviewAreaMasks>(*this);
    mPreviewRequests = std::make_unique<CqvPreviewAreaPreviewRequests>(*this);
    mFilterActions = std::make_unique<CqvPreviewAreaFilterActions>(*this);
    mGlobalList = std::make_unique<CqvPreviewAreaGlobalList>(*this);
    mBitmaps = std::make_unique<CqvPreviewAreaBitmaps>(*this);
    mCollect = std::make_unique<CqvPreviewAreaCollect>(*this);
    mDisplay = std::make_unique<CqvPreviewAreaDisplay>(*this);
    mPrescan = std::make_unique<CqvPreviewAreaPrescan>(*this);
    mMarks = std::make_unique<CqvPreviewAreaMarks>(*this);
    mMouse = std::make_unique<CqvPreviewAreaMouse>(*this);
    // The zoom tells the window through the area's own signals.
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalCancelPrescan, this, &CqvPreviewArea::signalCancelPrescan);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalDimensionsChanged, this, &CqvPreviewArea::signalDimensionsChanged);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalPreview100IsMissingIR, this,
        &CqvPreviewArea::signalPreview100IsMissingIR);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalPreview100Closed, this, &CqvPreviewArea::signalPreview100Closed);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalSetNavigatorExpanded, this,
        &CqvPreviewArea::signalSetNavigatorExpanded);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalUpdateTemporaryVisibleAreaInches, this,
        &CqvPreviewArea::signalUpdateTemporaryVisibleAreaInches);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalZoomRangeChanged, this, &CqvPreviewArea::signalZoomRangeChanged);
    connect(mZoom.get(), &CqvPreviewAreaZoom::signalZoomScaleChanged, this, &CqvPreviewArea::signalZoomScaleChanged);
    init();
    mDensitometers->connectDensitometerSignals();
    // The panned 100 % view repaints after the event that moved it.
    connect(this, &CqvPreviewArea::signalUpdateTemporaryVisibleAreaInches, mZoom.get(),
        &CqvPreviewAreaZoom::slotUpdateTemporaryVisibleAreaInches, Qt::QueuedConnection);
}

CqvPreviewArea::~CqvPreviewArea()
{
    // First: a dying action waits for its creator thread, which reads this area's bitmaps, and
    // the collecting thread ends, which reads the geometry and the frames that init() clears.
    mBitmaps->releasePreviewActions();
    mCollect->stopCollectThread();
    // What was scanned outlives the area. Both saves run here, on this thread: they wait only for
    // older saves of their names, which finish on their own threads without this event loop.
    // Without received rows there is nothing to keep, and the stored pair of the last run stays
    // (a save removes the old pair before it writes).
    // A scan mode without preview files keeps nothing either.
    if (!scanModeFileCode(options().getScanMode()).isEmpty()) {
        if (mBitmaps->hasInBitmap() && !mBitmaps->getInBitmapValidRegion().isEmpty())
            mStoredPreviews->saveInBitmapPreview(false);
        if (mBitmaps->hasInBitmapHiRes() && !mBitmaps->getInBitmapHiResValidRegion().isEmpty())
            mStoredPreviews->saveInBitmapHiResPreview(false);
    }
    mMouse->setPreviewWidget(nullptr);
    deleteBackFrame();
    init();
    disconnect(this, nullptr, nullptr, nullptr);
}

void CqvPreviewArea::init()
{
    if (!mInitialised) {
        mFrontFrameIndex = 0;
        mZoom->setPreview100Shown(false);
        mZoom->setPreview100Dragging(false);
        // A new monitor matching renders the whole preview again.
        connect(&options(), qOverload<EqvCMSMonitorMatch>(&CqvFilterOptions::signalCMSMonitorMatchChanged), this,
            &CqvPreviewArea::slotCMSMonitorMatchChanged, Qt::QueuedConnection);
        // A chosen dialog preset closes and opens the frames' dialogs to match it.
        connect(&options(), &CqvFilterOptions::signalCurrentDialogPresetChanged, mFilterActions.get(),
            &CqvPreviewAreaFilterActions::slotForceDialogPreset, Qt::QueuedConnection);
        mInitialised = true;
    }
    // 1. Geometry.
    mZoom->resetGeometry();
    mInBitmapSize = CqvSizeT<int>();
    // 2. Frames; the tracker first, since it points at them.
    mMouse->deleteMouseTracker();
    if (!mScanFrames.empty()) disconnectFrontFrame();
    ScanFrames removed;
    CqvScanFrame* removedBackFrame = nullptr;
    {
        // The collect thread walks the frames under this mutex; they go after its release.
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        removed.swap(mScanFrames);
        mFrontFrameIndex = 0;
        std::swap(removedBackFrame, mBackFrame);
    }
    for (CqvScanFrame* frame : removed) delete frame;
    mLastMovedFrame = nullptr;
    delete removedBackFrame;
    mDensitometers->reset();
    // 3. Tools.
    mZoom->resetZoomTool();
    mFilterActions->reset();
    mShowMasks = true;
    mMouse->setFrontFrameDrawn(true);

    mSettings->reset();
    mMasks->deleteCurrentMask();
    // 5. Bitmap cache and prescan state.
    mBitmaps->resetBitmapCache();
    mBitmaps->getBitmapCache().setFollowedFrame(nullptr);
    mStoredPreviews->reset();
    mPrescan->reset();
    mADFMode = false;
    // 6. High-resolution preview.
    mBitmaps->clearHiResBitmap();
    // 7. Preview bitmaps, regions, requests and the display bitmap.
    mBitmaps->releaseInBitmaps(true);
    mBitmaps->releaseOutBitmaps();
    clearImages();
    // 8. Calibration modes, extreme points and their marks.
    mMarks->reset();
    // 9. Workflow.
    mRoutewiseData.activated = false;
    mRoutewiseData.source = 0;
    mRoutewiseData.destination = 0;
    mWorkflowMode = 0;
    // 10. Limits and links.
    mFrameEditor->resetMaxResAllowed();
    mPreviewRequests->resetPerformedAutoPip();
}

// ---- frame list ----

CqvScanFrame* CqvPreviewArea::getFrontFrame() const
{
    return mFrontFrameIndex < mScanFrames.size() ? mScanFrames[mFrontFrameIndex] : nullptr;
}

CqvScanFrame* CqvPreviewArea::getScanFrame(int index) const
{
    return index >= 0 && size_t(index) < mScanFrames.size() ? mScanFrames[size_t(index)] : nullptr;
}

size_t CqvPreviewArea::indexOfScanFrame(const CqvScanFrame* frame) const
{
    return size_t(std::find(mScanFrames.begin(), mScanFrames.end(), frame) - mScanFrames.begin());
}

CqvPreviewArea::ScanFrames::iterator CqvPreviewArea::getScanFrameIterator(int index)
{
    return index >= 0 && size_t(index) < mScanFrames.size() ? mScanFrames.begin() + index : mScanFrames.end();
}

int CqvPreviewArea::getGlobalFrameListIndex(const CqvScanFrame* frame) const
{
    const CqvGlobalFrameList& list = globalFrameList();
    if (list.sourceSwitchInProgress() || mScanFrames.empty()) return CqvGlobalFrameList::kNoSource;
    const size_t position = indexOfScanFrame(frame);
    if (position >= mScanFrames.size()) return CqvGlobalFrameList::kNoSource;
    const QList<int> rows = list.entryIndicesOfSource(nullptr, false);
    return position < size_t(rows.size()) ? rows.at(int(position)) : CqvGlobalFrameList::kNoSource;
}

void CqvPreviewArea::slotUpdateGlobalFrameList()
{
    globalFrameList().replaceSourceFrames(mScanFrames, CqvGlobalFrameList::kCurrentIndex);
}

CqvControl* CqvPreviewArea::getFrontControl() const
{
    CqvScanFrame* front = getFrontFrame();
    return front ? front->getControl() : nullptr;
}

void CqvPreviewArea::addScanFrame(CqvScanFrame* frame, bool silent)
{
    if (!frame) return;
    const QString unique = uniqueFrameName(frame->getName());
    if (unique != frame->getName()) frame->setName(unique);
    appendScanFrame(frame, silent);
    emit signalScanFramesAdded();
    if (!silent) emit signalNewScanFrameAdded(frame);
}

void CqvPreviewArea::appendScanFrame(CqvScanFrame* frame, bool silent)
{
    frame->setPreviewArea(this);
    // While the list switches its source it hands its own frames to the area; copying them
    // back would give every frame of that source twice.
    CqvGlobalFrameList& list = globalFrameList();
    if (!list.sourceSwitchInProgress()) {
        const QImage thumbnail = frame->getThumbnail().isNull() ? list.defaultThumbnail() : frame->getThumbnail();
        list.addScanFrame(CqvScanFrame::createCopy(*frame, false), thumbnail, CqvGlobalFrameList::kCurrentIndex, false);
    }
    disconnectFrontFrame();
    frame->reallocateOutBitmap(mBitmaps->hasInBitmap());
    frame->connectToOptions();
    // Settings copied into a frame change its outline and colour: the overlays are drawn anew.
    connect(frame, &CqvScanFrame::signalDimensionsChanged, this, &CqvPreviewArea::slotDrawScanFrames,
        Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalInBitmapBlockChanged, frame,
        qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap), Qt::UniqueConnection);
    connect(frame, &CqvScanFrame::signalOutBitmapChanged, this,
        qOverload<CqvRect, const CqvScanFrame*>(&CqvPreviewArea::slotRepaintPreview), Qt::UniqueConnection);
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        mScanFrames.push_back(frame);
        mFrontFrameIndex = mScanFrames.size() - 1;
    }
    emit signalAddUndoStack(frame->getUndoStack());
    connectFrontFrame(silent);
}

int CqvPreviewArea::activateScanFrame(CqvScanFrame* frame, bool repaint)
{
    const bool isFront = frame != nullptr && frame == getFrontFrame();
    if (!isFront) disconnectFrontFrame();
    if (frame) {
        {
            QMutexLocker locker(&mBitmaps->outBitmapMutex());
            mFrontFrameIndex = indexOfScanFrame(frame);
        }
        // The outline of the new front frame is drawn on top; its old place needs the picture again.
        if (repaint) slotRepaintPreview(frame->getPixelRect(true), nullptr);
    }
    if (!isFront) connectFrontFrame(false);
    if (frame && frame->isDeepstack()) emit signalFrameWithDeepstackActivated();
    // A new front frame tells the densitometer through its change signal; the same frame again,
    // or none, still leaves the output-orientation preview and shows the frame's buttons.
    if (isFront || !getFrontFrame()) mDensitometers->densitometerFrontFrameChanged();
    if (frame && frame->isFilmTypeReset()) {
        // A frame reset to a negative film measures its film anew once it is in front.
        if (frame->getFilmType() == CqvScanFrameInfo::kFilmNegative) mPreviewRequests->updatePreviewActions();
        frame->setFilmTypeReset(false);
        frame->undo().clearHistory();
    }
    return 0;
}

QString CqvPreviewArea::foundFrameBaseName() const
{
    // An opened image file names what is cut out of it; a scan has no file to name it after.
    if (NqvSystem::isImageFileMode()) {
        const CqvGlobalFrameList& list = globalFrameList();
        if (const SqvFrameListSource* source = list.sourceAt(list.currentSourceIndex())) {
            const QString name = QFileInfo(source->info->path).completeBaseName();
            if (!name.isEmpty()) return name;
        }
    }
    return QStringLiteral("Image");
}

void CqvPreviewArea::createScanFramesFromFrameFinding(QVector<CqvRotatedRectD>* areas, const CqvScanFrame* templateFrame)
{
    if (!areas) return;
    if (templateFrame) {
        qvDebug(QStringLiteral("Frame finding: creating %1 scan frames on preview area").arg(areas->size()));
        const QString baseName = foundFrameBaseName();
        int c = 0;
        for (const CqvRotatedRectD& found : *areas) {
            ++c;
            qvDebug(QStringLiteral("Frame finding: creating scan frame %1").arg(c));
            CqvScanFrame* copy = CqvScanFrame::createCopy(*templateFrame, false);
            CqvRotatedRectD area = found;
            if (templateFrame->getHdrMode()) {
                area = CqvRotatedRectD(found.boundingRect(), 0.0);
                area.normalize();
            }
            copy->setAreaInches(area);
            QString name = baseName;
            if (areas->size() > 1) name += QStringLiteral(" %1").arg(c);
            copy->setName(name);
            // A found frame starts as a drawn one would: the template's focus point lies elsewhere.
            copy->scanType().applyDefaultFocusSettings();
            // No events are processed between the frames: a deletion queued for the template
            // would otherwise run while it is still being copied.
            addScanFrame(copy, false);
            performTonaquistAutoOnFrontFrame();
            drawScanFrames(false, false);
            qvDebug(QStringLiteral("Frame finding: creation of scan frame %1 finished").arg(c));
        }
    }
    delete areas;
}

void CqvPreviewArea::connectFrontFrame(bool skipSignals)
{
    connectBackFrameToFrontControl();
    // The 100 % and dragged views draw through the front frame's chain.
    mBitmaps->getBitmapCache().setFollowedFrame(getFrontFrame());
    // A frame added silently (while loading) still shows its dimensions in the editor.
    mFrameEditor->connectFrontFrameToFrameEditor();
    if (!skipSignals && getFrontFrame()) connectFrontFrameSignals();
    if (CqvScanFrame* front = getFrontFrame()) {
        mHistory->historySetFrame(front);
        // The zoom range and scale are those of the front frame's resolution: a frame that
        // comes to the front, silently or not, gives the window its scale (an opened image file
        // read "0%", the scale of the moment when no frame was there).
        mZoom->emitZoomRangeAndScale();
    }
}

void CqvPreviewArea::connectFrontFrameSignals()
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    CqvFilterOptions& o = options();
    // The highest zoom follows the frame's output resolution and scale.
    connect(front, &CqvScanFrame::signalOutResDPIChanged, mZoom.get(),
        &CqvPreviewAreaZoom::slotUpdateZoomRangeAndScale, Qt::UniqueConnection);
    connect(front, &CqvScanFrame::signalScaleChanged, mZoom.get(),
        &CqvPreviewAreaZoom::slotUpdateZoomRangeAndScale, Qt::UniqueConnection);
    connect(front, &CqvScanFrame::signalScanTypeChanged, &o, &CqvFilterOptions::slotSetFrontFrameScanType);
    connect(front, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvPreviewArea::signalFrontProcessListAndFiltersChanged);
    connect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, mPreviewRequests.get(),
        &CqvPreviewAreaPreviewRequests::slotFrontFrameUpdateHistogram, Qt::UniqueConnection);
    // Only switching descreening on prepares the frame: a frame that comes to the front with it
    // keeps the dimensions the user gave it since.
    mFrontDescreeningOn = front->isFilterChangeImage(QLatin1String(NqvControlId::qvDescreening), 0);
    connect(front, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvPreviewArea::slotFrontFrameDescreeningSwitched, Qt::UniqueConnection);
    connect(front, &CqvScanFrame::signalCloseDockWidget, this, &CqvPreviewArea::signalCloseDockWidget);
    connect(front, &CqvScanFrame::signalReopenDockWidget, this, &CqvPreviewArea::signalReopenDockWidget);
    connect(front, &CqvScanFrame::signalDeepstackChanged, this, &CqvPreviewArea::slotFrontFrameDeepstackChanged,
        Qt::UniqueConnection);

    connect(front, &CqvScanFrame::signalUpdateOutputHistogram, mPreviewRequests.get(),
        &CqvPreviewAreaPreviewRequests::slotUpdateOutputHistogram, Qt::UniqueConnection);
    // The frame finds its extreme points on its worker; the area takes them on its own thread.
    connect(front, &CqvScanFrame::signalExtremePointInformationChanged, this,
        &CqvPreviewArea::slotSetExtremePointInformation, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    connectToFrontFrame();
    o.slotSetFrontFrameScanType(EqvColorMode(front->getColorMode()), front->getBitDepth(), front->getHdrMode(),
        front->isWithIR());
    o.setPosNegMode(front->getFilmType());
    front->emitProcessListAndFiltersChanged();
    mPreviewRequests->updateTonaquistAction();
    mPreviewRequests->updateHiResGradationAction();
    mFrameEditor->connectFrontFrameToFrameEditor();
    emit signalFrontFrameChanged(front);
    emit signalFrontFrameChanged(mFrontFrameIndex);
    mMarks->takeExtremePointsFromFrontFrame();
    emit signalSetActiveUndoStack(front->getUndoStack());
}

void CqvPreviewArea::connectToFrontFrame()
{
    CqvControl* control = getFrontControl();
    if (!control) {
        qvDebug("CqvPreviewArea::connectToFrontFrame : Error: Could not get pointer to front frame's control!");
        return;
    }
    connect(control, &CqvControl::signalFilterParameterChanged, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotFrontFrameFilterParameterChanged, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalAllowUserInteraction, control, &CqvControl::signalAllowUserInteraction);
    emit signalAllowUserInteraction(true);
    connect(control, &CqvControl::signalRegisterFilterAction, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotRegisterFilterAction, Qt::UniqueConnection);
    connect(control, &CqvControl::signalTonaquistCurveEditHasStarted, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasStarted, Qt::UniqueConnection);
    connect(control, &CqvControl::signalTonaquistCurveEditHasEnded, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasEnded, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalActionToFilter, control, &CqvControl::signalActionToFilter);
    connect(this, &CqvPreviewArea::signalParamsToFilter, control, &CqvControl::signalSetFilterParams);
    connect(this, &CqvPreviewArea::signalParamsToMaskAndLayerWidget, control,
        &CqvControl::signalParamsToMaskAndLayerWidget);
    connect(this, &CqvPreviewArea::signalCancelledMaskCreation, control, &CqvControl::signalCancelledMaskCreation);
    // The control reports its whole-frame exact-preview run from its own thread.
    connect(control, &CqvControl::signalPreview100FullAreaProcessingStateChanged, getFrontFrame(),
        &CqvScanFrame::slotQueuedPreview100FullAreaStateChanged,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    if (mBackFrame) connectBackFrameToFrontControl();
    connectStatusWidget(windowStatusWidget());
}

CqvStatusWidget* CqvPreviewArea::windowStatusWidget() const
{
    return mHost ? mHost->getWindowStatusWidget() : nullptr;
}

void CqvPreviewArea::connectStatusWidget(QObject* widget)
{
    auto* status = qobject_cast<CqvStatusWidget*>(widget);
    CqvControl* control = getFrontFrame() ? getFrontControl() : nullptr;
    if (!status || !control) return;
    // The front frame's runs report from their threads; the widget lives on this one.
    const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(control, &CqvControl::signalClearStatusWidget, status, &CqvStatusWidget::slotClearStatusWidget, type);
    connect(control, &CqvControl::signalUpdateProgressPercentage, status,
        &CqvStatusWidget::slotUpdateProgressPercentage, type);
    connect(control, &CqvControl::signalPreview100FullAreaProcessingFilterChanged, status,
        &CqvStatusWidget::slotSetProcessingFilterText, type);
}

void CqvPreviewArea::slotFrontFrameDescreeningSwitched()
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    const bool on = front->isFilterChangeImage(QLatin1String(NqvControlId::qvDescreening), 0);
    // Descreening works at scale 1 and 600 dpi; in image-file mode the frame editor takes the
    // scale. The state is noted first: the new dimensions change the chain again.
    const bool switchedOn = on && !mFrontDescreeningOn;
    mFrontDescreeningOn = on;
    if (switchedOn) front->prepareForDescreening();
}

void CqvPreviewArea::disconnectFrontFrame()
{
    mFrameEditor->disconnectFrontFrameFromFrameEditor();
    disconnectFromFrontFrame();
    CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    detachBackFrameFromFrontControl();
    disconnect(front, &CqvScanFrame::signalScanTypeChanged, &options(), &CqvFilterOptions::slotSetFrontFrameScanType);
    disconnect(front, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvPreviewArea::signalFrontProcessListAndFiltersChanged);
    disconnect(front, &CqvScanFrame::signalCloseDockWidget, this, &CqvPreviewArea::signalCloseDockWidget);
    disconnect(front, &CqvScanFrame::signalReopenDockWidget, this, &CqvPreviewArea::signalReopenDockWidget);
    disconnect(front, &CqvScanFrame::signalDeepstackChanged, this, &CqvPreviewArea::slotFrontFrameDeepstackChanged);
    disconnect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, mPreviewRequests.get(),
        &CqvPreviewAreaPreviewRequests::slotFrontFrameUpdateHistogram);
    disconnect(front, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvPreviewArea::slotFrontFrameDescreeningSwitched);
    disconnect(front, &CqvScanFrame::signalUpdateOutputHistogram, mPreviewRequests.get(),
        &CqvPreviewAreaPreviewRequests::slotUpdateOutputHistogram);
    disconnect(front, &CqvScanFrame::signalExtremePointInformationChanged, this,
        &CqvPreviewArea::slotSetExtremePointInformation);
    mBitmaps->getBitmapCache().setFollowedFrame(nullptr);
    mMarks->resetExtremePoints();
}

void CqvPreviewArea::disconnectFromFrontFrame()
{
    if (!getFrontFrame()) return;
    CqvControl* control = getFrontControl();
    if (!control) {
        qvDebug("CqvPreviewArea::disconnectFromFrontFrame : Error: Could not get pointer to (old) front frame's "
                "control!");
        return;
    }
    emit signalAllowUserInteraction(false);
    disconnect(control, &CqvControl::signalFilterParameterChanged, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotFrontFrameFilterParameterChanged);
    disconnect(control, &CqvControl::signalRegisterFilterAction, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotRegisterFilterAction);
    disconnect(control, &CqvControl::signalTonaquistCurveEditHasStarted, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasStarted);
    disconnect(control, &CqvControl::signalTonaquistCurveEditHasEnded, mFilterActions.get(),
        &CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasEnded);
    disconnect(this, &CqvPreviewArea::signalAllowUserInteraction, control, &CqvControl::signalAllowUserInteraction);
    disconnect(this, &CqvPreviewArea::signalActionToFilter, control, &CqvControl::signalActionToFilter);
    disconnect(this, &CqvPreviewArea::signalParamsToFilter, control, &CqvControl::signalSetFilterParams);
    disconnect(this, &CqvPreviewArea::signalParamsToMaskAndLayerWidget, control,
        &CqvControl::signalParamsToMaskAndLayerWidget);
    disconnect(this, &CqvPreviewArea::signalCancelledMaskCreation, control, &CqvControl::signalCancelledMaskCreation);
    disconnect(control, &CqvControl::signalPreview100FullAreaProcessingStateChanged, getFrontFrame(),
        &CqvScanFrame::slotQueuedPreview100FullAreaStateChanged);
    // The end of a whole-frame run still going on no longer reaches the preview: its wait ends
    // here, else the window would wait for it for good.
    mZoom->setWaitState(false);
    if (mBackFrame) disconnect(control, &CqvControl::signalFilterParameterChanged, mBackFrame, nullptr);
    if (CqvStatusWidget* status = windowStatusWidget()) {
        disconnect(control, &CqvControl::signalClearStatusWidget, status, &CqvStatusWidget::slotClearStatusWidget);
        disconnect(control, &CqvControl::signalUpdateProgressPercentage, status,
            &CqvStatusWidget::slotUpdateProgressPercentage);
        disconnect(control, &CqvControl::signalPreview100FullAreaProcessingFilterChanged, status,
            &CqvStatusWidget::slotSetProcessingFilterText);
    }
}

CqvScanFrame* CqvPreviewArea::createFrameForCurrentScanner(
    double resolution, const CqvRotatedRectD& area, const QString& name)
{
    return createScanFrameFromSettingsFile(resolution, area, name, true);
}

void CqvPreviewArea::createBackFrame()
{
    if (mBackFrame) return;
    if (mZoom->getPreview100Area().hasArea() && mZoom->isVisibleAreaInsideFrontFrame()) return;
    CqvRotatedRectD area(mZoom->getVisibleAreaInches(), 0.0);
    area.normalize();
    CqvScanFrame* backFrame = createFrameForCurrentScanner(0.0, area, QStringLiteral("BackFrame"));
    if (!backFrame) return;
    backFrame->setPreviewArea(this);
    // What no frame covers is matched and gamma-corrected as the frames are.
    backFrame->connectToOptions();
    backFrame->reallocateOutBitmap(mBitmaps->hasInBitmap());
    connect(this, &CqvPreviewArea::signalInBitmapBlockChanged, backFrame,
        qOverload<CqvRect>(&CqvScanFrame::slotRequestUpdateOutBitmap), Qt::UniqueConnection);
    connect(backFrame, &CqvScanFrame::signalOutBitmapChanged, this,
        qOverload<CqvRect, const CqvScanFrame*>(&CqvPreviewArea::slotRepaintPreview), Qt::UniqueConnection);
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        mBackFrame = backFrame;
    }
    connectBackFrameToFrontControl();
}

void CqvPreviewArea::deleteBackFrame()
{
    if (!mBackFrame) return;
    if (CqvControl* control = getFrontControl())
        disconnect(control, &CqvControl::signalFilterParameterChanged, mBackFrame, nullptr);
    CqvScanFrame* removed = nullptr;
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        std::swap(removed, mBackFrame);
    }
    delete removed;
}

void CqvPreviewArea::connectBackFrameToFrontControl()
{
    if (!mBackFrame || !getFrontFrame()) return;
    CqvControl* control = getFrontControl();
    if (!control) return;
    connect(control, &CqvControl::signalFilterParameterChanged, mBackFrame, &CqvScanFrame::slotSetFilterParameter,
        Qt::UniqueConnection);
    const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
    if (control->hasFilter(tonaquist))
        mBackFrame->sendParamsToFilter(CqvQString(tonaquist), control->getFilterParameter(tonaquist, -1));
}

void CqvPreviewArea::detachBackFrameFromFrontControl()
{
    if (!mBackFrame) return;
    if (CqvControl* control = getFrontControl())
        disconnect(control, &CqvControl::signalFilterParameterChanged, mBackFrame,
            &CqvScanFrame::slotSetFilterParameter);
    mBackFrame->sendParamsToFilter(CqvQString(NqvControlId::qvTonaquist), CqvParameterSet());
}

int CqvPreviewArea::setHostFormatForAllFrames()
{
    for (CqvScanFrame* frame : mScanFrames)
        if (frame && frame->getImageFormat() != CFH_HostExport) frame->setImageFormat(CFH_HostExport);
    return int(mScanFrames.size());
}

// ---- source and scanner ----

std::vector<double> CqvPreviewArea::getScannerResolutions() const
{
    std::vector<double> list;
    for (int i = 0; i < mScannerHelper.getResolutionCount(); ++i) list.push_back(mScannerHelper.getResolutionAt(i));
    return list;
}

CqvRectD CqvPreviewArea::getSourceScanArea(int sourceIndex) const
{
    const SqvSourceInfo* info = globalFrameList().sourceInfo(sourceIndex);
    if (!info) return CqvRectD();
    const CqvSizeT<double> size = CqvScannerHelper(info->head).getPhysicalSize();
    return CqvRectD(std::min(0.0, size.width), std::min(0.0, size.height), std::max(0.0, size.width),
        std::max(0.0, size.height));
}

double CqvPreviewArea::getDefaultRes() const
{
    const std::vector<double> list = getScannerResolutions();
    const size_t n = list.size();
    if (n > 1) return std::min(list[n - 2], 300.0);
    if (n == 1) return std::min(list[0], 300.0);
    return 300.0;
}

QList<double> CqvPreviewArea::getAllowedResolutions() const
{
    QList<double> allowed;
    for (double r : mScannerHelper.buildResolutionList())
        if (r <= mFrameEditor->getMaxResAllowed()) allowed.append(r);
    return allowed;
}
