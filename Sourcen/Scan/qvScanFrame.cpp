/*
 * Builds, copies, resets and destroys a scan frame by coordinating parts that each hold a
 * reference back to the frame: geometry, scan type, filters, docks, preview link, control binding,
 * bitmaps, thumbnails, update queue and undo. A constructor first creates the parts and runs the
 * reset, then fills in silent values or replaces some parts with copies made from a source. The
 * factories go on to bind the frame to a processing control and complete its dock states, and the
 * caller owns what they return. The setters store or forward a value and announce it by signal;
 * the silent variants leave the announcement out. Whatever reaches a filter directly needs a bound
 * control, so those helpers return early without one.
 */
#include "Scan/qvScanFrame.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Scan/qvImageAutomaticsCalculator.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameGeometry.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvXmlFrameSettings.h"

#include <algorithm>

#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cmath>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The pictures folder is asked once: every frame made later gets the same default folder. A
// frame's folder is a plain path, as the user types it and as the output is written to: the
// system's folder text carries the "file:" scheme, which no folder check or save would take.
const QString& picturesFolder()
{
    static const QString folder = plainFilePath(NqvSystem::getPicturesFolder());
    return folder;
}

CqvScanFrameInfo defaultFrameInfo()
{
    return CqvScanFrameInfo(0, 3, 16, int(options().getPosNegMode()), false, QString());
}

// The dock dialogs that a copy of a frame opens again when the caller asks for its docks.
const QStringList& copiedDockNames()
{
    // Matched by exact name against the dialogs open on the source; one that is open but not
    // listed here is not reopened for the copy.
    static const QStringList names {"Gradation", "Histogram", "Global Color Correction", "Neutral Pipette", "Mezwara",
        "Selective Color Correction", "Unsharp Masking", "Descreening", "Tormalux", "QLRx - Dust and Scratch Removal",
        "iQLR - Dust and Scratch Removal", "Plixara"};
    return names;
}

double defaultFixedFocusValue(int scannerID)
{
    // The vendor sits in the upper 16 bits of the scanner ID, and the mask drops the sign bits
    // that shifting a negative ID would bring in. For example 0x00080002 gives vendor 8 and a
    // focus value of 64; an unlisted vendor gets 0.
    const int vendor = (scannerID >> 16) & 0xFFFF;
    if (vendor == 8) return 64.0;
    if (vendor == 26) return 163.0;
    return 0.0;
}
} // namespace

// Every constructor builds the parts here, each handed the frame, and starts from the reset.
CqvScanFrame::CqvScanFrame(const CqvScanFrameInfo& info, QObject* parent)
    : QObject(parent),
      mGeometry(std::make_unique<CqvScanFrameGeometry>(*this)),
      mScanType(std::make_unique<CqvScanFrameScanType>(info, *this)),
      mFilters(std::make_unique<CqvScanFrameFilters>(*this)),
      mDocks(std::make_unique<CqvScanFrameDocks>(*this)),
      mPreview(std::make_unique<CqvScanFramePreviewArea>(*this)),
      mBinding(std::make_unique<CqvScanFrameBinding>(*this)),
      mBitmaps(std::make_unique<CqvScanFrameBitmaps>(*this)),
      mThumbnails(std::make_unique<CqvScanFrameThumbnails>(*this)),
      mUpdateQueue(std::make_unique<CqvScanFrameUpdateQueue>(*this)),
      mUndo(std::make_unique<CqvScanFrameUndo>(*this))
{
    // Runs once all parts exist, because the reset calls into nearly every one of them.
    reset();
}

CqvScanFrame::CqvScanFrame() : CqvScanFrame(defaultFrameInfo(), nullptr) { }

CqvScanFrame::CqvScanFrame(double resolution, const CqvRotatedRectD& area, const CqvScanFrameInfo& info,
    const QString& name, const QString& directory)
    : CqvScanFrame(info, nullptr)
{
    // The silent setters suit construction: nobody can be connected to the new frame yet, and the
    // area is checked only after both values are in place.
    mGeometry->setResolutionsSilently(resolution);
    if (info.getHdrMode()) {
        // In this mode the frame must not be rotated, so the upright rectangle enclosing the given
        // area replaces it.
        CqvRotatedRectD bounds(area.boundingRect(), 0.0);
        bounds.normalize();
        mGeometry->setAreaInchesSilently(bounds);
    } else {
        mGeometry->setAreaInchesSilently(area);
    }
    mName = name;
    mDirectory = directory;
    mGeometry->checkAreaInches();
    setCloneToolAreaParameter();
}

CqvScanFrame::CqvScanFrame(const CqvScanFrame& source, bool withBitmaps)
    : CqvScanFrame(source.getScanFrameInfo(), source.parent())
{
    // The delegated constructor has already reset the new frame, so the copy overwrites defaults;
    // running the reset afterwards would wipe it.
    copyFrom(source, withBitmaps);
    mGeometry->checkAreaInches();
    setCloneToolAreaParameter();
}

CqvScanFrame::~CqvScanFrame()
{
    // Leaves the history while the frame is still whole; the reset that follows also clears the
    // undo part.
    mUndo->leaveHistory();
    // Stops the threads and releases the control while every part still exists. Left to the member
    // destructors, a worker could read a part that is already gone.
    reset();
}

// Replaces the preview, geometry, scan type, filter and dock parts with new objects, so a
// reference fetched from the frame earlier no longer holds. Binding, bitmaps, thumbnails, queue
// and undo stay the frame's own objects and take over only selected state. Template marker, hold
// flag, thumbnail and automatic-adjustment icon and label are not carried over.
void CqvScanFrame::copyFrom(const CqvScanFrame& source, bool withBitmaps)
{
    mPreview = std::make_unique<CqvScanFramePreviewArea>(*source.mPreview, *this);
    mGeometry = std::make_unique<CqvScanFrameGeometry>(*source.mGeometry, *this);
    mIptc = source.mIptc;
    mScanType = std::make_unique<CqvScanFrameScanType>(*source.mScanType, *this);
    mImageFormat = source.mImageFormat;
    mName = source.mName;
    mDirectory = source.mDirectory;
    mDefaultDirectory = source.mDefaultDirectory;
    mInputFileName = source.mInputFileName;
    mUpdateQueue->copyQueueFrom(*source.mUpdateQueue);
    mDockScrollPosition = source.mDockScrollPosition;
    // Made again from the source's parts: the reset gave the fresh ones the options' dialog
    // preset and fresh layers.
    mFilters = std::make_unique<CqvScanFrameFilters>(*source.mFilters, *this);
    mBitmaps->copyFullAreaKeepFrom(*source.mBitmaps);
    mUndo->copyDimensionSnapshotFrom(*source.mUndo);
    mDocks = std::make_unique<CqvScanFrameDocks>(*source.mDocks, *this);
    mPrintLayoutFrame = source.mPrintLayoutFrame;
    mRoutewiseFrame = source.mRoutewiseFrame;
    mAutoFrameADF = source.mAutoFrameADF;
    mFrameSettingFlag = source.mFrameSettingFlag;
    mRefreshAfterNextImage = source.mRefreshAfterNextImage;
    mFilmTypeReset = source.mFilmTypeReset;
    if (!withBitmaps) return;
    // Both the output bitmap and the scan bitmaps are cloned, so the two frames share no pixels
    // that one of them could free or change.
    mUpdateQueue->cloneOutBitmapFrom(*source.mUpdateQueue);
    mBitmaps->cloneScanBitmapsFrom(*source.mBitmaps);
}

// Serves construction, destruction and the return to defaults, so it must cope with a fresh frame
// as well as a used one. The routewise, frame-setting, hold and template marks and the thumbnail
// are left as they are; the closing, refresh and film-type-reset flags are set on the first run
// only.
void CqvScanFrame::reset()
{
    CqvFilterOptions& o = options();
    // 1. First reset only.
    if (!mInitialised) {
        // Connected once per frame: a repeated connect would add a second connection and run the
        // slot twice for each signal. Queued delivery also brings a signal emitted on another
        // thread to the frame's own thread.
        connect(this, &CqvScanFrame::signalWorkOnNextRectInQueue, this, &CqvScanFrame::slotWorkOnNextRectInQueue,
            Qt::QueuedConnection);
        connect(this, &CqvScanFrame::signalQueuedSendImage, this, &CqvScanFrame::slotQueuedSendImage,
            Qt::QueuedConnection);
        // Queued, so that the stored index is read once the undo stack has moved its own.
        connect(this, &CqvScanFrame::signalSetUndoStackIndex, this, &CqvScanFrame::slotSetUndoStackIndex,
            Qt::QueuedConnection);
        mClosing = false;
        mRefreshAfterNextImage = false;
        mFilmTypeReset = false;
        mExtremePointInformation = {qMakePair(-1.0, CqvPointD()), qMakePair(-1.0, CqvPointD())};
        mInitialised = true;
    }
    // The worker threads and the control's finish read the preview area and the geometry
    // below: they stop first.
    mThumbnails->stopImageAutomatics();
    mThumbnails->deleteThumbnailThreads();
    mUpdateQueue->deleteWorkThread();
    mBinding->releaseControl();
    // 2. Preview area, geometry and output flags.
    mPreview->setPreviewArea(nullptr);
    mGeometry->reset();
    mIptc = CqvIptc();
    // Has to come before the dock step, which picks its preset by the film type that this reset
    // leaves behind.
    mScanType->reset();
    mPrintLayoutFrame = false;
    mDocks->setDialogStatesChanged();
    mAutoFrameADF = false;
    // 3. Dock dialogs.
    mDocks->resetToPreset(getFilmType() == CqvScanFrameInfo::kFilmNegative);
    // 4. Output settings.
    const int launcher = o.getLauncherKind();
    // Launcher kinds 1 to 4 get the host export format; 0, 5 or any other value gets TIFF.
    mImageFormat = launcher >= 1 && launcher <= 4 ? CFH_HostExport : CFH_TIFF;
    mName.clear();
    mDirectory.clear();
    mInputFileName.clear();
    // Only the default folder is filled; the frame's own folder stays empty until it is set.
    mDefaultDirectory = picturesFolder();
    mDockScrollPosition = 0;
    // 5. Filter state, control, bitmaps and history flags.
    for (const char* family : {NqvControlId::qvQLR_, NqvControlId::qvIQLRFilter1_, NqvControlId::qvScc_})
        mFilters->resetLayerActivity(QLatin1String(family));
    mUpdateQueue->reset();
    mBitmaps->reset();
    mThumbnails->setInitialHistThumbWanted(true);
    mThumbnails->setHistThumbWanted(false);
    mAutoAdjustIcon = QIcon();
    mAutoAdjustLabel.clear();
    mUndo->reset();
}

CqvScanFrame* CqvScanFrame::createCopy(const CqvScanFrame& source, bool copyDocks)
{
    // Made without bitmaps, so the copy has to produce its own image; binding it to a new control
    // keeps later filter changes apart from the source.
    auto* copy = new CqvScanFrame(source, false);
    copy->mBinding->bindCopyToNewControl(source);
    if (copyDocks) {
        // Works on a list taken from the copy and hands it back whole, so the states the copy
        // already has are kept and the source's open dialogs follow them.
        QList<SqvDialogItemState> states = copy->mDocks->getStates();
        for (const QString& name : source.mDocks->getOpenDialogNames())
            if (copiedDockNames().contains(name))
                states.append(SqvDialogItemState(name, name != QLatin1String("Mezwara"), true, true, true, false, QRect()));
        copy->mDocks->setStates(states);
    }
    return copy;
}

CqvScanFrame* CqvScanFrame::createCopyWithBitmaps(const CqvScanFrame& source)
{
    auto* copy = new CqvScanFrame(source, true);
    copy->mBinding->bindCopyToNewControl(source);
    return copy;
}

// Takes one of two paths: the first frame of the stored default setting, or a new frame with
// default processing when settings are not wanted, the wizard is active, the factory default is
// chosen or the setting yields no frame. `resolution` is used only on the second path. Focus and
// dialog states are completed afterwards for both.
CqvScanFrame* CqvScanFrame::createFromSettingsFile(double resolution, const CqvRotatedRectD& area,
    const QString& name, const CqvScanFrameInfo& info, bool useFrameSettings)
{
    CqvFilterOptions& o = options();
    CqvScanFrame* frame = nullptr;
    // While the workflow wizard runs, its own presets stand in for a stored frame setting.
    if (useFrameSettings && !CqvSingleton<CqvRWSOptions>::instance().isActive()
        && o.getDefaultSetting() != QLatin1String("Factory Default")) {
        QList<CqvScanFrame*> frames;
        // A stored setting keeps the sharpening it was stored with: no automatic switching on
        // while it is read. A caller's own loading state stays as it was.
        const bool loading = o.getLoadingFromFile();
        o.setLoadingFromFile(true);
        CqvXmlFrameSettings(false, nullptr).loadFrameSet(o.getDefaultSetting(), area, frames);
        // Put back right after reading, since the flag lives in the shared options and would
        // affect work on other frames.
        o.setLoadingFromFile(loading);
        if (!frames.isEmpty()) {
            frame = frames.first();
            // Only the scanner ID is replaced; the creator version stays the one the setting was
            // stored with.
            if (frame->getScanFrameInfo().getScannerID() != info.getScannerID())
                frame->mScanType->setScannerIDAndVersion(
                    info.getScannerID(), frame->getScanFrameInfo().getCreatorVersion());
            frame->setFilmType(info.mFilmType);
            frame->setName(name);
        }
    }
    const bool stored = frame != nullptr;
    if (!stored) {
        frame = new CqvScanFrame(resolution, area, info, name, picturesFolder());
        // The control is assigned before the default processing, so that the filter part works on
        // a bound frame.
        frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        frame->mFilters->applyDefaultProcessing(info);
        frame->mScanType->setFixedFocusValue(defaultFixedFocusValue(info.getScannerID()));
    }

    frame->mFilters->sendScanInfoToSharpening();
    // Taken before the loop adds states, as it is needed below to tell stored states from added
    // ones.
    const QList<SqvDialogItemState> storedStates = frame->mDocks->getStates();
    for (const QString& id : frame->mFilters->getActiveFilterIDs())
        if (CqvScanFrameDocks::hasFilterDialog(id)) frame->mDocks->addFilterDialogStates(id);
    // A stored setting brings the states of its docks: each dialog keeps the states it was
    // stored with, and only dialogs it had none for are added.
    if (stored) {
        // Relies on added states standing behind the stored ones. With A, B, C stored and A, B, C,
        // B, D afterwards, mid(3) yields B and D; B is dropped because its name was stored, and D
        // is appended, giving A, B, C, D.
        QStringList storedNames;
        for (const SqvDialogItemState& state : storedStates) storedNames << state.name;
        QList<SqvDialogItemState> states = storedStates;
        for (const SqvDialogItemState& state : frame->mDocks->getStates().mid(storedStates.size()))
            if (!storedNames.contains(state.name)) states << state;
        frame->mDocks->setStates(states);
    }
    frame->mDocks->setDialogStatesChanged();
    // A stored frame only has its auto focus set to the centre with the type from the options; a
    // new one receives the complete default focus settings.
    if (stored)
        frame->mScanType->setAutoFocusToCentre(int(o.getAutoFocusType()), false);
    else
        frame->mScanType->applyDefaultFocusSettings();
    return frame;
}

// ---- setters ----

void CqvScanFrame::setName(const QString& name)
{
    if (name == mName) return;
    mName = name;
    // The job list entry is updated before the signal, so a receiver that looks there finds the
    // new name.
    refreshGlobalFrameListEntry();
    emit signalNameChanged(mName);
}

void CqvScanFrame::setDirectory(const QString& directory)
{
    if (directory == mDirectory) return;
    mDirectory = directory;
    emit signalDirectoryChanged(mDirectory);
}

void CqvScanFrame::setInputFileName(const QString& fileName)
{
    // Emits nothing, unlike the name and folder setters, so views have to ask for the value.
    if (fileName != mInputFileName) mInputFileName = fileName;
}

void CqvScanFrame::slotSetImageFormat(CFH_FileTypes imageFormat)
{
    if (imageFormat == mImageFormat) return;
    mImageFormat = imageFormat;
    emit signalImageFormatChanged(mImageFormat);
}

void CqvScanFrame::slotSetOutResDPI(double resDPI)
{
    // The resolution is set first because the value sent to sharpening is read back from the
    // frame; the other order would send the old one.
    setOutResDPI(resDPI, false);
    sendScanResolutionToUSM();
}

void CqvScanFrame::slotSetAreaInches(CqvRotatedRectD areaInches)
{
    setAreaInches(areaInches);
}

void CqvScanFrame::slotSetScale(CqvSizeD scale)
{
    setScale(scale, false);
    sendScanResolutionToUSM();
}

void CqvScanFrame::slotSetLockScaleXY(bool lock)
{
    mGeometry->setLockScaleXY(lock);
}

void CqvScanFrame::slotSetLockOutSizeX(bool lock)
{
    mGeometry->setLockOutSizeX(lock);
}

void CqvScanFrame::slotSetLockOutSizeY(bool lock)
{
    mGeometry->setLockOutSizeY(lock);
}

// Writes folder, resolution and scale without change signals and without informing the sharpening
// filter; a caller that needs either must see to it.
void CqvScanFrame::slotSetScanParamsSilently(QString dir, double outRes, CqvSizeD scale)
{
    mDirectory = dir;
    mGeometry->setResolutionsSilently(outRes);
    mGeometry->setScaleSilently(scale);
}

void CqvScanFrame::slotSetFilterParameter(QString filterID, CqvParameterSet paramSet)
{
    // Parameters for any other filter ID are ignored.
    if (filterID == QLatin1String(NqvControlId::qvTonaquist)) sendParamsToFilter(CqvQString(filterID), paramSet);
}

void CqvScanFrame::sendScanResolutionToUSM()
{
    CqvParameterSet set;
    set.setValue("ScanResolution", getScanResolutionDPI());
    emit signalParamsToFilter(QLatin1String(NqvControlId::qvUSM), set);
}

void CqvScanFrame::setCloneToolAreaParameter()
{
    CqvControl* control = getControl();
    if (!control) return;
    CqvParameterSet clone;
    // The clone tool gets the unrotated enclosing rectangle: an area 4 by 2 inches turned by 90
    // degrees is passed as 2 by 4.
    clone.setValue("CloneTool_ScanFrameEnclInches", CqvRotatedRectD(getAreaInches().boundingRect(), 0.0));
    control->setFilterParameter(QLatin1String(NqvControlId::qvCloneTool), clone);
    // Offsets found for the previous area are discarded along with it.
    resetInfraredAlignment();
}

void CqvScanFrame::resetInfraredAlignment()
{
    CqvControl* control = getControl();
    if (!control) return;
    CqvParameterSet alignment;
    // The empty vector overwrites the stored offsets, which leaving the key out would not do.
    alignment.setValue("Alignment_OffsetsIQLR", std::vector<double>());
    control->setFilterParameter(QLatin1String(NqvControlId::qvAlignmentIQLR), alignment);
}

// With image files the scale is left alone and a signal is sent instead, but the resolution step
// below applies in both modes.
void CqvScanFrame::prepareForDescreening()
{
    if (NqvSystem::isImageFileMode()) {
        emit signalDescreeningTriggered();
    } else if (getScale() != CqvSizeD(1.0, 1.0)) {
        // Set silently so that the scan bitmaps made at the old scale are dropped before receivers
        // hear of the change; the signal is then sent by hand with its flag on. The resolution
        // step below follows the same order.
        mGeometry->setScaleSilently(CqvSizeD(1.0, 1.0));
        mBitmaps->dropScanBitmaps();
        emit signalScaleChanged(getScale(), true);
    }
    if (getOutResDPI() != 600.0) {
        mGeometry->setResolutionsSilently(600.0);
        mBitmaps->dropScanBitmaps();
        emit signalOutResDPIChanged(600.0, true);
    }
    // Sent even when nothing changed above, so the sharpening filter holds the current resolution
    // in every case.
    sendScanResolutionToUSM();
}

void CqvScanFrame::slotResetToDefaults()
{
    // Saved because the reset unlinks the preview area.
    CqvPreviewArea* area = getPreviewArea();
    reset();
    mPreview->setPreviewArea(area);
    if (!area) return;
    // The area must be linked again by now, since the default resolution and rectangle are asked
    // of it. These setters are the signalling ones, so the views follow; without a preview area
    // the plain reset values remain.
    setOutResDPI(mPreview->previewAreaDefaultRes(), false);
    CqvRotatedRectD rect(mPreview->previewAreaDefaultFrameRect(), 0.0);
    rect.normalize();
    setAreaInches(rect);
}

// Swaps the leading file name and keeps the rest: with "scan1.tif" renamed to "trip.tif",
// "scan1_003" becomes "trip_003". A name not starting with the old base, compared with case, stays
// unchanged. An empty old base skips that test and puts the new base in front of the whole name.
// No signal is sent and the job list entry is not refreshed.
void CqvScanFrame::renameFromSourceFile(const QString& oldFile, const QString& newFile)
{
    const QString oldBase = QFileInfo(oldFile).completeBaseName();
    if (!oldBase.isEmpty() && !mName.startsWith(oldBase, Qt::CaseSensitive)) return;
    mName = QFileInfo(newFile).completeBaseName() + mName.mid(oldBase.size());
}

