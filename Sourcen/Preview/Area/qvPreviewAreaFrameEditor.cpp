/*
 * Keeps the frame editor showing the front scan frame and holds the preview area's code for
 * adding, deleting and saving whole sets of frames. Its methods belong to two classes:
 * CqvPreviewAreaFrameEditor owns the editor and wires it up, while the CqvPreviewArea methods here
 * manage the frame list. Connecting a front frame first loads its values silently into the editor,
 * then joins the two with signals in both directions, so that an edit on either side reaches the
 * other. mEditedFrame records which frame is joined and decides whether connecting or
 * disconnecting has work to do. Scanner geometry and scan area come in here too and set the
 * resolutions on offer and the size of the preview bitmap.
 */
#include "Base/qvLogFile.h"
#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Dialog/qvFrameEditor.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

#include <algorithm>
#include <cmath>

namespace {
// The preview's longer side in pixels at most: a prescan of the whole bed stays a quick scan.
constexpr double kPreviewLongSidePixels = 1000.0;
} // namespace

CqvPreviewAreaFrameEditor::CqvPreviewAreaFrameEditor(CqvPreviewArea& area)
    : mArea(area), mFrameEditor(std::make_unique<CqvFrameEditor>())
{
}

// Defaulted here, where CqvFrameEditor is a complete type: unique_ptr needs the full definition to
// delete the editor.
CqvPreviewAreaFrameEditor::~CqvPreviewAreaFrameEditor() = default;

CqvFrameEditor* CqvPreviewArea::getFrameEditor() const
{
    // In CqvPreviewArea, mFrameEditor is the helper object; in the helper, the member of the same
    // name is the editor itself. The helper owns the editor, so callers must not delete it.
    return mFrameEditor->getFrameEditor();
}

// ---- manager forwards and editor values ----

bool CqvPreviewAreaFrameEditor::isJobProcessingPaused() const
{
    // Without a host, processing counts as not paused.
    return mArea.getHost() && mArea.getHost()->isProcessingPaused();
}

void CqvPreviewAreaFrameEditor::requestPreviewRotation(int quarterTurns, bool flipH, bool flipV)
{
    if (mArea.getHost()) mArea.getHost()->applyOrientation(quarterTurns, flipH, flipV, true);
}

void CqvPreviewArea::resetForOriginalChange()
{
    // Clears the displayed preview, if there is a widget, and drops the back frame; the list of
    // scan frames is not touched here.
    if (getPreviewWidget()) getPreviewWidget()->clear();
    deleteBackFrame();
}

CqvIptc CqvPreviewAreaFrameEditor::getScannerIptc() const
{
    return mArea.getScannerHelper().getScannerHead().getIptc();
}

CqvSizeD CqvPreviewAreaFrameEditor::getFrameEditorResolution() const
{
    return mFrameEditor->getResolution();
}

int CqvPreviewAreaFrameEditor::getFrameEditorUnit() const
{
    return mFrameEditor->getUnit();
}

// ---- scanner geometry and scan area ----

void CqvPreviewAreaFrameEditor::setScannerGeometry(const CqvBitmapHead& description)
{
    // The helper takes the new description first, because the limits read from it further down
    // must be those of the new scanner.
    mArea.getScannerHelper().setup(description);
    const QList<double> allowed = mArea.getAllowedResolutions();
    mFrameEditor->setResolutions(std::vector<double>(allowed.begin(), allowed.end()));
    int effective = 0;
    int highest = 0;
    int highestAllowed = 0;
    mArea.getScannerHelper().getResolutionLimits(effective, highest, highestAllowed);
    // Only the effective and the highest resolution go to the editor; highestAllowed is filled
    // because the call returns all three.
    mFrameEditor->setScannerResolutions(effective, highest);
}

void CqvPreviewAreaFrameEditor::setMaxResAllowed(int resolution)
{
    // The new cap is stored before the list is fetched and handed to the editor again, the same
    // hand-over that setScannerGeometry() makes after a scanner change.
    mMaxResAllowed = resolution;
    const QList<double> allowed = mArea.getAllowedResolutions();
    mFrameEditor->setResolutions(std::vector<double>(allowed.begin(), allowed.end()));
}

void CqvPreviewAreaFrameEditor::setScanArea(const CqvRectD& rect)
{
    mArea.zoom().setAreaInches(rect);
    mArea.zoom().changeVisibleAreaInches(rect);
    const double longSide = std::max(rect.width(), rect.height());
    const CqvScannerHelper& scanner = mArea.getScannerHelper();
    // Starts from the scanner's highest resolution, or 72 dpi when none is known, and lowers it
    // until the longer side fits 1000 pixels. An area of 8 x 10 inches on a 1200 dpi scanner gives
    // min(1200, 1000 / 10) = 100 dpi, so a bitmap of 800 x 1000. An area of 1 x 1.5 inches at 300
    // dpi stays at 300, since 1000 / 1.5 is higher, and gives 300 x 450. An empty area skips the
    // division and ends as 0 x 0.
    double resolution = scanner.getHighestResolution() > 0 ? scanner.getHighestResolution() : 72.0;
    if (longSide > 0.0) resolution = std::min(resolution, kPreviewLongSidePixels / longSide);
    mArea.setInBitmapSize(
        CqvSizeT<int>(int(std::lround(rect.width() * resolution)), int(std::lround(rect.height() * resolution))));
    // An odd number of quarter turns puts the scanner's X axis upright on screen, so the editor
    // swaps X and Y; 0 and 2 turns keep them.
    mFrameEditor->slotShowXYExchanged(mArea.getPreviewQuarterTurns() % 2 != 0);
    mArea.prescan().initBitmap(false);
}

void CqvPreviewArea::deleteAllFrames()
{
    // With no frames to delete, no signal goes out either.
    if (mScanFrames.empty()) return;
    // The mouse tracker and the front frame's connections go first, while the frames they may
    // refer to still exist.
    mMouse->deleteMouseTracker();
    disconnectFrontFrame();
    ScanFrames removed;
    {
        // List and index change together under the output bitmap mutex, so code holding that lock
        // sees either the full list or an empty one with index 0. The frames are deleted after the
        // lock is released, so slots run by the signals below may take it themselves.
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        removed.swap(mScanFrames);
        mFrontFrameIndex = 0;
    }
    for (CqvScanFrame* frame : removed) {
        // Sent before the delete, so that a directly connected receiver still gets a live frame;
        // by then the frame is already out of mScanFrames.
        emit signalScanFrameDeleted(frame);
        delete frame;
    }
    emit signalScanFramesDeleted();
}

void CqvPreviewArea::resetToDefaultScanFrames()
{
    deleteAllFrames();
    addDefaultScanFrames();
}

void CqvPreviewArea::addDefaultScanFrames(bool announce)
{
    // Without a scan area there is nothing to place a frame on, so after
    // resetToDefaultScanFrames() the list can stay empty.
    if (!mZoom->getAreaInches().hasArea()) return;
    std::list<CqvScanFrame*> frames;
    mSettings->createDefaultScanFrame(frames);
    if (frames.empty()) return;
    // Added silently, the frame still becomes the front frame with its full connections.
    addScanFrame(frames.front(), !announce);
    if (!announce) connectFrontFrame(false);
    createBackFrame();
}

bool CqvPreviewArea::isDeepstackPreviewWanted() const
{
    const CqvScanFrame* front = getFrontFrame();
    return front && front->isDeepstack();
}

// ---- frames in preview-area files ----

bool CqvPreviewArea::saveFramesToFile(const QString& path) const
{
    const std::list<CqvScanFrame*> frames(mScanFrames.begin(), mScanFrames.end());
    return CqvPreviewAreaStoredPreviews::saveToPrefsFile(
        path, mStoredPreviews->createPreviewAreaXml(frames, false, false));
}

// ---- the frame editor follows the front frame ----

void CqvPreviewAreaFrameEditor::connectFrontFrameToFrameEditor()
{
    CqvScanFrame* frame = mArea.getFrontFrame();
    // The frame already in the editor is left alone: connecting it again would deliver each signal
    // twice. Without a front frame the editor also stays as it is.
    if (!frame || frame == mEditedFrame.data()) return;
    // The former frame must be cut off before the loading starts, or the new frame's values could
    // be written into it.
    disconnectFrontFrameFromFrameEditor();
    CqvFrameEditor* editor = mFrameEditor.get();

    // Loaded silently, locks off while the values go in, in an order that never trips them.
    editor->slotSetSilent(true);
    editor->slotSetLockScaleXY(false);
    editor->slotSetLockOutSizeX(false);
    editor->slotSetLockOutSizeY(false);
    editor->slotSetScale(CqvSizeD(1.0, 1.0), false);
    editor->slotSetName(frame->getName());
    editor->slotSetDirectory(frame->getDirectory());
    editor->setAreaInchesUnchecked(frame->getAreaInches(), false);
    const double scanResolution = frame->getScanResolutionDPI();
    // The frame's own output resolution wins, then its scan resolution; a result below 1 becomes
    // 72, which also keeps the division below away from zero.
    double dpi = frame->getOutResDPI() > 0.0 ? frame->getOutResDPI() : scanResolution;
    if (dpi < 1.0) {
        qvDebug("CqvPreviewArea::connectFrontFrameToFrameEditor() resolution < 1.0. Resolution will be reset to 72.0");
        dpi = 72.0;
    }
    editor->slotSetOutResDPI(dpi, false);
    // Converts the frame's scale to the resolution the editor shows. Scanned at 600 dpi with 300
    // dpi output, the ratio is 2, so a frame scale of 1.0 appears as 2.0. When dpi was taken from
    // the scan resolution, the ratio is 1 and the scale passes unchanged.
    const double ratio = scanResolution > 0.0 ? scanResolution / dpi : 1.0;
    editor->slotSetScale(CqvSizeD(frame->getScale().width * ratio, frame->getScale().height * ratio), false);
    editor->slotSetLockScaleXY(frame->geometry().getLockScaleXY());
    editor->slotSetLockOutSizeX(frame->geometry().getLockOutSizeX());
    editor->slotSetLockOutSizeY(frame->geometry().getLockOutSizeY());
    editor->slotSetScanType(EqvColorMode(frame->getColorMode()), frame->getBitDepth(), frame->getHdrMode(),
        frame->isWithIR());
    editor->slotSetImageFormat(frame->getImageFormat());
    // Signals come back on only after the last value is in, and the connections are made later
    // still, so loading cannot write back to the frame.
    editor->slotSetSilent(false);
    // A frame without a usable resolution takes the one the editor shows, so that both agree.
    // Its scale stays: the old resolution gives no ratio to carry over.
    if (frame->getOutResDPI() < 1.0) frame->setOutResDPI(dpi, false);

    // Frame to editor.
    QObject::connect(frame, &CqvScanFrame::signalNameChanged, editor, &CqvFrameEditor::slotSetName);
    QObject::connect(frame, &CqvScanFrame::signalDirectoryChanged, editor, &CqvFrameEditor::slotSetDirectory);
    QObject::connect(frame, &CqvScanFrame::signalOutResDPIChanged, editor, &CqvFrameEditor::slotSetOutResDPI);
    QObject::connect(frame, &CqvScanFrame::signalAreaInchesChanged, editor, &CqvFrameEditor::slotSetAreaInches);
    QObject::connect(frame, &CqvScanFrame::signalScaleChanged, editor, &CqvFrameEditor::slotSetScale);
    QObject::connect(frame, &CqvScanFrame::signalLockScaleXYChanged, editor, &CqvFrameEditor::slotSetLockScaleXY);
    QObject::connect(frame, &CqvScanFrame::signalLockOutSizeXChanged, editor, &CqvFrameEditor::slotSetLockOutSizeX);
    QObject::connect(frame, &CqvScanFrame::signalLockOutSizeYChanged, editor, &CqvFrameEditor::slotSetLockOutSizeY);
    QObject::connect(frame, &CqvScanFrame::signalImageFormatChanged, editor, &CqvFrameEditor::slotSetImageFormat);
    QObject::connect(frame, &CqvScanFrame::signalScanTypeChanged, editor, &CqvFrameEditor::slotSetScanType);
    QObject::connect(frame, &CqvScanFrame::signalParamsToFrameEditor, editor, &CqvFrameEditor::slotSetParameter);
    QObject::connect(frame, &CqvScanFrame::signalDescreeningTriggered, editor, &CqvFrameEditor::slotDescreeningTriggered);
    // Editor to frame.
    QObject::connect(editor, &CqvFrameEditor::signalNameChanged, frame, &CqvScanFrame::slotSetName);
    // With both directions joined, a change made on one side comes back from the other. Slots on
    // both sides that emitted without a real change would keep calling each other.
    QObject::connect(editor, &CqvFrameEditor::signalDirectoryChanged, frame, &CqvScanFrame::slotSetDirectory);
    QObject::connect(editor, &CqvFrameEditor::signalOutResDPIChanged, frame, &CqvScanFrame::slotSetOutResDPI);
    QObject::connect(editor, &CqvFrameEditor::signalAreaInchesChanged, frame, &CqvScanFrame::slotSetAreaInches);
    QObject::connect(editor, &CqvFrameEditor::signalScaleChanged, frame, &CqvScanFrame::slotSetScale);
    QObject::connect(editor, &CqvFrameEditor::signalImageFormatChanged, frame, &CqvScanFrame::slotSetImageFormat);
    QObject::connect(editor, &CqvFrameEditor::signalLockScaleXYChanged, frame, &CqvScanFrame::slotSetLockScaleXY);
    QObject::connect(editor, &CqvFrameEditor::signalLockOutSizeXChanged, frame, &CqvScanFrame::slotSetLockOutSizeX);
    QObject::connect(editor, &CqvFrameEditor::signalLockOutSizeYChanged, frame, &CqvScanFrame::slotSetLockOutSizeY);
    QObject::connect(editor, &CqvFrameEditor::signalScanFrameDimensionChanged, frame, &CqvScanFrame::slotDimensionsChanged);
    // The slot is overloaded, so qOverload picks the version without arguments; the editor's
    // signal only triggers it.
    QObject::connect(editor, &CqvFrameEditor::signalDimensionsChanged, frame,
        qOverload<>(&CqvScanFrame::slotRequestUpdateOutBitmap));
    QObject::connect(editor, &CqvFrameEditor::signalResetScanFrameFromUI, frame, &CqvScanFrame::slotResetToDefaults);
    // An edit in the editor's fields becomes one undo step of the frame's dimensions.
    QObject::connect(editor, &CqvFrameEditor::signalDimensionEditStarted, frame, &CqvScanFrame::slotPrepareUndoDimensionsStarted);
    QObject::connect(editor, &CqvFrameEditor::signalDimensionEditEnded, frame, &CqvScanFrame::slotPrepareUndoDimensionsEnded);
    // Editor to the area.
    QObject::connect(editor, &CqvFrameEditor::signalBaseNameChanged, &mArea, &CqvPreviewArea::slotBaseNameChanged);
    // Joined signal to signal: the area passes the editor's news on to its own listeners without a
    // slot between.
    QObject::connect(editor, &CqvFrameEditor::signalImageFormatChanged, &mArea, &CqvPreviewArea::signalImageFormatChanged);
    QObject::connect(editor, &CqvFrameEditor::signalIptcRequested, &mArea, &CqvPreviewArea::signalIptcRequested);
    QObject::connect(editor, &CqvFrameEditor::signalUnitChanged, &mArea, &CqvPreviewArea::signalUnitChanged);
    QObject::connect(editor, &CqvFrameEditor::signalScaleChanged, &mArea.masks(),
        &CqvPreviewAreaMasks::slotDynamicCursorConditionsChanged);
    QObject::connect(editor, &CqvFrameEditor::signalColorModeChanged, &mArea, &CqvPreviewArea::slotFrontFrameColorModeChanged);
    QObject::connect(editor, &CqvFrameEditor::signalDimensionsChanged, &mArea, &CqvPreviewArea::slotFrontFrameDimensionsChanged);
    // The 100 % preview was scanned for the old dimensions.
    QObject::connect(editor, &CqvFrameEditor::signalDimensionsChanged, &mArea.zoom(), &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    QObject::connect(editor, &CqvFrameEditor::signalOutResDPIChanged, &mArea.zoom(), &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    QObject::connect(editor, &CqvFrameEditor::signalScaleChanged, &mArea.zoom(), &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    // Recorded last; the check at the top and the disconnecting code both go by this pointer.
    mEditedFrame = frame;
}

CqvScanFrame* CqvPreviewAreaFrameEditor::getFrameInEditor() const
{
    return mEditedFrame.data();
}

void CqvPreviewAreaFrameEditor::disconnectFrontFrameFromFrameEditor()
{
    CqvFrameEditor* editor = mFrameEditor.get();
    if (CqvScanFrame* frame = mEditedFrame.data()) {
        // A rejected edit of the frame that leaves the editor is reprinted, with its beep, now,
        // not seconds later over the next frame's values.
        editor->settleScheduledUpdateUI();
        // The null signal and slot act as wildcards: everything between this frame and the editor
        // is cut, in each direction separately, including connections made elsewhere.
        QObject::disconnect(frame, nullptr, editor, nullptr);
        QObject::disconnect(editor, nullptr, frame, nullptr);
    }
    // Runs even when no frame was being edited. It is a wildcard too, so a connection from the
    // editor to the area made elsewhere does not outlast a change of front frame.
    QObject::disconnect(editor, nullptr, &mArea, nullptr);
    // The masks object is a receiver of its own, which the line above does not cover.
    QObject::disconnect(editor, nullptr, &mArea.masks(), nullptr);
    // Cleared so that the same frame can be connected again later instead of being taken for the
    // one already in the editor.
    mEditedFrame = nullptr;
}
