/*
 * Derives the preview's size and the editor's resolutions from the scanner's description, manages
 * the life of the scan frames, and keeps the front frame and the frame editor in step. The scanner
 * geometry has to be set before the scan area, since the preview size is limited by the highest
 * resolution it brings. Default frames in turn need an area with some extent. A front frame's
 * values are first loaded into the editor in silence and then tied to it in both directions, with
 * mEditedFrame remembering which frame that is. Deleting the frames cuts these ties first.
 */
#include "Base/qvLogFile.h"
#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Dialog/qvFrameEditor.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaSettings.h"
#include "Preview/qvPreviewAreaZoom.h"
#include "Preview/qvPreviewManager.h"
#include "Preview/qvPreviewWidget.h"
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

// ---- manager forwards and editor values ----

bool CqvPreviewArea::isJobProcessingPaused() const
{
    // Without a manager nothing counts as paused.
    return mPreviewManager && mPreviewManager->isProcessingPaused();
}

void CqvPreviewArea::requestPreviewRotation(int quarterTurns, bool flipH, bool flipV)
{
    if (mPreviewManager) mPreviewManager->applyOrientation(quarterTurns, flipH, flipV, true);
}

void CqvPreviewArea::resetForOriginalChange()
{
    if (mPreviewWidget) mPreviewWidget->clear();
    deleteBackFrame();
}

CqvIptc CqvPreviewArea::getScannerIptc() const
{
    return mScannerHelper.getScannerHead().getIptc();
}

CqvSizeD CqvPreviewArea::getFrameEditorResolution() const
{
    return mFrameEditor->getResolution();
}

int CqvPreviewArea::getFrameEditorUnit() const
{
    return mFrameEditor->getUnit();
}

// ---- scanner geometry and scan area ----

void CqvPreviewArea::setScannerGeometry(const CqvBitmapHead& description)
{
    // The helper is set up first, because the resolution limits handed to the editor below are
    // read from it.
    mScannerHelper.setup(description);
    const QList<double> allowed = getAllowedResolutions();
    mFrameEditor->setResolutions(std::vector<double>(allowed.begin(), allowed.end()));
    int effective = 0;
    int highest = 0;
    int highestAllowed = 0;
    mScannerHelper.getResolutionLimits(effective, highest, highestAllowed);
    mFrameEditor->setScannerResolutions(effective, highest);
}

void CqvPreviewArea::setMaxResAllowed(int resolution)
{
    // The limit is stored before the list is fetched, so that the new list can already respect it.
    mMaxResAllowed = resolution;
    const QList<double> allowed = getAllowedResolutions();
    mFrameEditor->setResolutions(std::vector<double>(allowed.begin(), allowed.end()));
}

// Sets the visible area to the whole scan area and derives the preview bitmap's size from it. For
// 8.5 x 11 inches on a 4800 dpi scanner the resolution becomes 1000 / 11 = 90.9 dpi and the bitmap
// 773 x 1000 pixels. For 2 x 1 inches at 300 dpi at most, the scanner's limit is the lower one and
// gives 600 x 300.
void CqvPreviewArea::setScanArea(const CqvRectD& rect)
{
    mZoom->setAreaInches(rect);
    mZoom->changeVisibleAreaInches(rect);
    const double longSide = std::max(rect.width(), rect.height());
    // 72 dpi stands in when the scanner reports no highest resolution.
    double resolution = mScannerHelper.getHighestResolution() > 0 ? mScannerHelper.getHighestResolution() : 72.0;
    // An empty area skips this step, which would divide by zero.
    if (longSide > 0.0) resolution = std::min(resolution, kPreviewLongSidePixels / longSide);
    mInBitmapSize = CqvSizeT<int>(int(std::lround(rect.width() * resolution)), int(std::lround(rect.height() * resolution)));
    // After an odd number of quarter turns width and height trade places in the editor. Comparing
    // with 0 also covers negative turns, where -1 % 2 is -1.
    mFrameEditor->slotShowXYExchanged(mPreviewRotation.quarterTurns % 2 != 0);
    initBitmap(false);
}

// Deletes every frame and announces it; with no frames there is no signal either.
void CqvPreviewArea::deleteAllFrames()
{
    if (mScanFrames.empty()) return;
    // The mouse tracker and the front frame's connections go while the frames still exist.
    deleteMouseTracker();
    disconnectFrontFrame();
    // The frames are moved to a local list under the lock and deleted after it is released. A
    // thread holding the mutex therefore sees either the full list or an empty one, and slots that
    // answer the signals below may take the mutex themselves.
    ScanFrames removed;
    {
        QMutexLocker locker(&mOutBitmapMutex);
        removed.swap(mScanFrames);
        mFrontFrameIndex = 0;
    }
    for (CqvScanFrame* frame : removed) {
        // Sent before the delete, so receivers still get a valid pointer, though the frame has
        // already left mScanFrames. They must not keep it.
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

// Does nothing until the zoom has an area with some extent, as setScanArea gives it, or when the
// settings produce no frame. The front frame is added and connected before the back frame is
// created.
void CqvPreviewArea::addDefaultScanFrames()
{
    if (!mZoom->getAreaInches().hasArea()) return;
    std::list<CqvScanFrame*> frames;
    mSettings->createDefaultScanFrame(frames);
    if (frames.empty()) return;
    addScanFrame(frames.front(), true);
    connectFrontFrame(false);
    createBackFrame();
}

bool CqvPreviewArea::isDeepstackPreviewWanted() const
{
    const CqvScanFrame* front = getFrontFrame();
    return front && front->isDeepstack();
}

// ---- frames in preview-area files ----

std::vector<CqvScanFrame*> CqvPreviewArea::readFrameList(const CqvXmlElement* frameList, const CqvScannerHelper& source,
    const std::function<void(CqvScanFrame&)>& beforeCheck)
{
    // The frames are returned to the caller, who owns them; they don't enter mScanFrames here. A
    // missing list gives an empty result, and child elements with other names are passed over.
    std::vector<CqvScanFrame*> frames;
    if (!frameList) return frames;
    for (const CqvXmlElement* element : frameList->getChildren()) {
        if (element->getName().toQString() != QLatin1String("ScanFrame")) continue;
        // A bound frame, so that the element's lists reach a control.
        const CqvScanFrameInfo info(source.getModelId(), 3, 8, 1, false, source.getCreatorVersion());
        // The frame starts with a 1 x 1 area and at least 1 dpi, so a source without a highest
        // resolution doesn't lead to a resolution of 0. The file's values are loaded over this
        // start.
        CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(
            std::max(1, source.getHighestResolution()), CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, 0.0), QString(), info, false);
        frame->loadFromXML(element);
        // The caller's hook runs between loading and validation, so whatever it changes is checked
        // against the source as well.
        if (beforeCheck) beforeCheck(*frame);
        frame->validateImageSourceRelatedParameters(source);
        frames.push_back(frame);
    }
    return frames;
}

bool CqvPreviewArea::saveFramesToFile(const QString& path) const
{
    // Only the pointers are copied, into the list type the XML writer takes; the frames stay with
    // the area.
    const std::list<CqvScanFrame*> frames(mScanFrames.begin(), mScanFrames.end());
    return saveToPrefsFile(path, createPreviewAreaXml(frames, false, false));
}

// ---- the frame editor follows the front frame ----

void CqvPreviewArea::connectFrontFrameToFrameEditor()
{
    // Calling this again for the frame already in the editor changes nothing, so connections don't
    // pile up. Without a front frame the editor stays tied to the one it had.
    CqvScanFrame* frame = getFrontFrame();
    if (!frame || frame == mEditedFrame.data()) return;
    // The previous frame is cut off before the editor's fields change, so the new values can't be
    // written into it.
    disconnectFrontFrameFromFrameEditor();
    CqvFrameEditor* editor = mFrameEditor.get();

    // Loaded silently, locks off while the values go in, in an order that never trips them.
    editor->slotSetSilent(true);
    editor->slotSetLockScaleXY(false);
    editor->slotSetLockOutSizeX(false);
    editor->slotSetLockOutSizeY(false);
    // A neutral scale goes in before area and resolution; the real one follows once the output
    // resolution is known.
    editor->slotSetScale(CqvSizeD(1.0, 1.0), false);
    editor->slotSetName(frame->getName());
    editor->slotSetDirectory(frame->getDirectory());
    editor->setAreaInchesUnchecked(frame->getAreaInches(), false);
    const double scanResolution = frame->getScanResolutionDPI();
    // A frame without an output resolution uses its scan resolution. If that is below 1 too, 72
    // dpi is used, which also keeps the division below from running into 0.
    double dpi = frame->getOutResDPI() > 0.0 ? frame->getOutResDPI() : scanResolution;
    if (dpi < 1.0) {
        qvDebug("CqvPreviewArea::connectFrontFrameToFrameEditor() resolution < 1.0. Resolution will be reset to 72.0");
        dpi = 72.0;
    }
    editor->slotSetOutResDPI(dpi, false);
    // The editor's scale is the frame's scale times scan resolution over output resolution.
    // Scanned at 600 dpi for output at 300 with scale 1.0, it becomes 2.0. Without a scan
    // resolution the ratio is 1 and the scale goes over unchanged.
    const double ratio = scanResolution > 0.0 ? scanResolution / dpi : 1.0;
    editor->slotSetScale(CqvSizeD(frame->getScale().width * ratio, frame->getScale().height * ratio), false);
    // The frame's locks are put on only now, after the values they would have held back are in
    // place.
    editor->slotSetLockScaleXY(frame->getLockScaleXY());
    editor->slotSetLockOutSizeX(frame->getLockOutSizeX());
    editor->slotSetLockOutSizeY(frame->getLockOutSizeY());
    editor->slotSetScanType(EqvColorMode(frame->getColorMode()), frame->getBitDepth(), frame->getHdrMode(),
        frame->isWithIR());
    editor->slotSetImageFormat(frame->getImageFormat());
    // Silence ends before the connections are made. Nothing ties the editor to the new frame yet,
    // so loading doesn't count as an edit of it.
    editor->slotSetSilent(false);
    // A frame without a usable resolution takes the one the editor shows, so that both agree.
    // Its scale stays: the old resolution gives no ratio to carry over.
    if (frame->getOutResDPI() < 1.0) frame->setOutResDPI(dpi, false);

    // Frame to editor.
    connect(frame, &CqvScanFrame::signalNameChanged, editor, &CqvFrameEditor::slotSetName);
    connect(frame, &CqvScanFrame::signalDirectoryChanged, editor, &CqvFrameEditor::slotSetDirectory);
    connect(frame, &CqvScanFrame::signalOutResDPIChanged, editor, &CqvFrameEditor::slotSetOutResDPI);
    connect(frame, &CqvScanFrame::signalAreaInchesChanged, editor, &CqvFrameEditor::slotSetAreaInches);
    connect(frame, &CqvScanFrame::signalScaleChanged, editor, &CqvFrameEditor::slotSetScale);
    connect(frame, &CqvScanFrame::signalLockScaleXYChanged, editor, &CqvFrameEditor::slotSetLockScaleXY);
    connect(frame, &CqvScanFrame::signalLockOutSizeXChanged, editor, &CqvFrameEditor::slotSetLockOutSizeX);
    connect(frame, &CqvScanFrame::signalLockOutSizeYChanged, editor, &CqvFrameEditor::slotSetLockOutSizeY);
    connect(frame, &CqvScanFrame::signalImageFormatChanged, editor, &CqvFrameEditor::slotSetImageFormat);
    connect(frame, &CqvScanFrame::signalScanTypeChanged, editor, &CqvFrameEditor::slotSetScanType);
    connect(frame, &CqvScanFrame::signalParamsToFrameEditor, editor, &CqvFrameEditor::slotSetParameter);
    connect(frame, &CqvScanFrame::signalDescreeningTriggered, editor, &CqvFrameEditor::slotDescreeningTriggered);
    // Editor to frame.
    connect(editor, &CqvFrameEditor::signalNameChanged, frame, &CqvScanFrame::slotSetName);
    connect(editor, &CqvFrameEditor::signalDirectoryChanged, frame, &CqvScanFrame::slotSetDirectory);
    connect(editor, &CqvFrameEditor::signalOutResDPIChanged, frame, &CqvScanFrame::slotSetOutResDPI);
    connect(editor, &CqvFrameEditor::signalAreaInchesChanged, frame, &CqvScanFrame::slotSetAreaInches);
    connect(editor, &CqvFrameEditor::signalScaleChanged, frame, &CqvScanFrame::slotSetScale);
    connect(editor, &CqvFrameEditor::signalImageFormatChanged, frame, &CqvScanFrame::slotSetImageFormat);
    connect(editor, &CqvFrameEditor::signalLockScaleXYChanged, frame, &CqvScanFrame::slotSetLockScaleXY);
    connect(editor, &CqvFrameEditor::signalLockOutSizeXChanged, frame, &CqvScanFrame::slotSetLockOutSizeX);
    connect(editor, &CqvFrameEditor::signalLockOutSizeYChanged, frame, &CqvScanFrame::slotSetLockOutSizeY);
    connect(editor, &CqvFrameEditor::signalScanFrameDimensionChanged, frame, &CqvScanFrame::slotDimensionsChanged);
    // The slot is overloaded, and the empty qOverload picks the version without arguments.
    connect(editor, &CqvFrameEditor::signalDimensionsChanged, frame,
        qOverload<>(&CqvScanFrame::slotRequestUpdateOutBitmap));
    connect(editor, &CqvFrameEditor::signalResetScanFrameFromUI, frame, &CqvScanFrame::slotResetToDefaults);
    // An edit in the editor's fields becomes one undo step of the frame's dimensions.
    connect(editor, &CqvFrameEditor::signalDimensionEditStarted, frame, &CqvScanFrame::slotPrepareUndoDimensionsStarted);
    connect(editor, &CqvFrameEditor::signalDimensionEditEnded, frame, &CqvScanFrame::slotPrepareUndoDimensionsEnded);
    // Editor to the area.
    connect(editor, &CqvFrameEditor::signalBaseNameChanged, this, &CqvPreviewArea::slotBaseNameChanged);
    // Chained signal to signal: the area passes the editor's format change on to its own
    // listeners, while the frame received it through a connection of its own. The IPTC request and
    // the unit change are passed on in the same way.
    connect(editor, &CqvFrameEditor::signalImageFormatChanged, this, &CqvPreviewArea::signalImageFormatChanged);
    connect(editor, &CqvFrameEditor::signalIptcRequested, this, &CqvPreviewArea::signalIptcRequested);
    connect(editor, &CqvFrameEditor::signalUnitChanged, this, &CqvPreviewArea::signalUnitChanged);
    connect(editor, &CqvFrameEditor::signalScaleChanged, this, &CqvPreviewArea::slotDynamicCursorConditionsChanged);
    connect(editor, &CqvFrameEditor::signalColorModeChanged, this, &CqvPreviewArea::slotFrontFrameColorModeChanged);
    connect(editor, &CqvFrameEditor::signalDimensionsChanged, this, &CqvPreviewArea::slotFrontFrameDimensionsChanged);
    // The 100 % preview was scanned for the old dimensions.
    connect(editor, &CqvFrameEditor::signalDimensionsChanged, mZoom.get(),
        &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    connect(editor, &CqvFrameEditor::signalOutResDPIChanged, mZoom.get(),
        &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    connect(editor, &CqvFrameEditor::signalScaleChanged, mZoom.get(),
        &CqvPreviewAreaZoom::slotSwitchOffPreview100);
    // Set last, once the editor is loaded and connected. It makes a repeated call return early and
    // tells the disconnect which frame to release.
    mEditedFrame = frame;
}

CqvScanFrame* CqvPreviewArea::getFrameInEditor() const
{
    return mEditedFrame.data();
}

// Cuts the ties between editor and frame in both directions, and those from the editor to the
// area. With no edited frame only the second part applies.
void CqvPreviewArea::disconnectFrontFrameFromFrameEditor()
{
    CqvFrameEditor* editor = mFrameEditor.get();
    if (CqvScanFrame* frame = mEditedFrame.data()) {
        disconnect(frame, nullptr, editor, nullptr);
        disconnect(editor, nullptr, frame, nullptr);
    }
    // Null for signal and slot matches every connection from the editor to the area, so one made
    // elsewhere would go too and has to be made again.
    disconnect(editor, nullptr, this, nullptr);
    mEditedFrame = nullptr;
}
