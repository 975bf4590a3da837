// What the preview manager and the window set on the preview area: its widget and source, the
// flags the tools read, the settings that go to all frames at once, the default frame, the
// order of the frames and the clone tool's source marker.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

#include "Base/qvScannerIdentifier.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scan/qvScanFrameScanType.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QAction>

#include <cmath>

namespace {
// The frame renders its output again over its pixel rectangle; nothing for an empty one or
// without a preview area.
void requestOutputUpdate(CqvScanFrame* frame)
{
    if (!frame || !frame->getPreviewArea()) return;
    const CqvRect rect = frame->getPixelRect(true);
    if (rect.right > rect.left && rect.bottom > rect.top) frame->slotRequestUpdateOutBitmap(rect);
}
} // namespace

void CqvPreviewArea::detachPreviewWidget(bool detach)
{
    if (detach) mMouse->detachPreviewWidget();
}

void CqvPreviewArea::slotBaseNameChanged(QString name)
{
    if (!name.isEmpty()) mSourceName = name;
}

void CqvPreviewArea::setSourceDirectory(const QString& path)
{
    if (path != mSourceDirectory) mSourceDirectory = path;
}

void CqvPreviewArea::setSoftProofShown(bool shown)
{
    mSoftProofShown = shown;
    if (QAction* action = mHost ? mHost->findWindowAction(QStringLiteral("actionSoftProofToggle")) : nullptr)
        action->setChecked(shown);
}

CqvPreviewAreaSettings::CqvPreviewAreaSettings(CqvPreviewArea& area) : mArea(area) { }

void CqvPreviewAreaSettings::reset()
{
    mManualFocusActive = mManualFocusPointable = false;
}

void CqvPreviewAreaSettings::setManualFocusMode(bool on)
{
    mManualFocusActive = on;
    // A new focus dialog starts without a chosen point.
    if (!on) mManualFocusPointable = false;
}

void CqvPreviewAreaSettings::setManualFocusPointChosen(bool chosen)
{
    if (chosen != mManualFocusPointable) mManualFocusPointable = chosen;
}

void CqvPreviewArea::runPendingGradationAction()
{
    const int pending = mPreviewRequests->takePerformedAutoPip();
    if (pending >= 1 && pending <= 4) mPreviewRequests->requestGradationAction(pending);
}

// ---- settings for all frames ----

CqvBitmapBase* CqvPreviewAreaSettings::startWidgetImageLoading(const QString& path)
{
    CqvPreviewWidget* widget = mArea.getPreviewWidget();
    if (mWidgetImageFileBypass || !widget) return nullptr;
    return widget->takeHiResBitmap(path);
}

void CqvPreviewAreaSettings::setFilmTypeOfFrontAndBackFrame(int filmType)
{
    for (CqvScanFrame* frame : {mArea.getBackFrame(), mArea.getFrontFrame()}) {
        if (!frame) continue;
        frame->setFilmType(filmType);
        requestOutputUpdate(frame);
    }
    // A frame that has just become a negative shows the histogram of its film on the negative
    // panel: nothing else asks for it until the next prescan or front-frame change.
    mArea.previewRequests().updateTonaquistAction();
}

void CqvPreviewArea::requestAllFrameOutputs()
{
    for (CqvScanFrame* frame : mScanFrames) requestOutputUpdate(frame);
}

void CqvPreviewAreaSettings::resetFocusOfAllFrames()
{
    if (mArea.getScanFrameCount() == 0) return;
    CqvParameterSet focus;
    focus.setValue("FixedFocusVal", getDefaultFocusPosition(quint32(mArea.getScannerHelper().getModelId())));
    focus.setValue("DoAutoFocus", 0);
    focus.setValue("DoFixedFocus", 1);
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->setParameter(focus);
}

void CqvPreviewAreaSettings::straightenFrontFrame()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    CqvRotatedRectD area(front->getAreaInches().boundingRect(), 0.0);
    area.normalize();
    front->setAreaInches(area);
}

void CqvPreviewAreaSettings::setupScanner(const CqvBitmapHead& description)
{
    mArea.frameEditor().setScannerGeometry(description);
    const int id = mArea.getScannerHelper().getModelId();
    const QString version = mArea.getScannerHelper().getCreatorVersion();
    if (CqvScanFrame* back = mArea.getBackFrame()) back->scanType().setScannerIDAndVersion(id, version);
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->scanType().setScannerIDAndVersion(id, version);
}

void CqvPreviewAreaSettings::resetAlignmentOffsetsOfAllFrames()
{
    // A new prescan measures the offsets of the infrared channel again.
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->resetInfraredAlignment();
}

// ---- frames ----

void CqvPreviewAreaSettings::createDefaultScanFrame(std::list<CqvScanFrame*>& frames)
{
    const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    CqvRotatedRectD area(mArea.zoom().getDefaultFrameRect(), 0.0);
    area.normalize();
    const CqvScannerHelper& scanner = mArea.getScannerHelper();
    const CqvScanFrameInfo info(scanner.getModelId(), o.getOstrelModeUI() ? 1 : 3, 8, int(o.getPosNegMode()),
        false, scanner.getCreatorVersion());
    // The frame takes the options' default focus settings as it is made.
    CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(
        mArea.getDefaultRes(), area, CqvPreviewArea::tr("Untitled"), info, false);
    if (!frame) return;
    frame->setIptc(mArea.frameEditor().getScannerIptc());
    // Only an image file is a source the frame can name; a scanner source leaves it empty.
    const QString directory = mArea.getSourceDirectory();
    if (directory.startsWith(QLatin1String("file:"))) frame->setInputFileName(directory);
    frame->setPreviewArea(&mArea);
    frames.push_back(frame);
}

void CqvPreviewArea::reorderScanFrames(const QVector<int>& newPositions)
{
    const int count = int(mScanFrames.size());
    if (newPositions.size() != count) return;
    // Two frames on one place would lose the other: only a permutation is taken.
    std::vector<bool> taken(size_t(count), false);
    for (int position : newPositions) {
        if (position < 0 || position >= count || taken[size_t(position)]) return;
        taken[size_t(position)] = true;
    }
    {
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        ScanFrames reordered(mScanFrames.size(), nullptr);
        for (int i = 0; i < count; ++i) reordered[size_t(newPositions[i])] = mScanFrames[size_t(i)];
        if (mFrontFrameIndex < mScanFrames.size()) mFrontFrameIndex = size_t(newPositions[int(mFrontFrameIndex)]);
        mScanFrames.swap(reordered);
    }
    // A remembered view centre means the 100 % preview's layout is changing; it redraws then.
    if (mZoom->hasRememberedViewCentre()) return;
    if (getNavigator()) mNavigatorLink->updateNavigatorImage(QPixmap::fromImage(getDisplayImageCopy()), true);
    drawScanFrames(false, false);
}

void CqvPreviewArea::showCloneSourceMarker(const CqvPointD& destination, bool circle)
{
    if (!getPreviewWidget()) return;
    const CqvPointD source = mMasks->getCloneSourceFor(destination);
    const CqvScanFrame* front = getFrontFrame();
    const CqvRectD& visible = mZoom->getVisibleAreaInches();
    const bool inside =
        source.x >= visible.left && source.x <= visible.right && source.y >= visible.top && source.y <= visible.bottom;
    if (!front || !inside) {
        getPreviewWidget()->showMarker(QPoint(), false, circle);
        return;
    }
    const CqvSizeD resolution = front->getScaledResolution();
    const QPointF pixel((source.x - visible.left) * resolution.width, (source.y - visible.top) * resolution.height);
    const CqvSizeT<int> output = mZoom->getOutputSize(1.0, visible, true);
    const QPointF shown
        = QImage::trueMatrix(mZoom->getOrientationTransform(), output.width, output.height).map(pixel);
    getPreviewWidget()->showMarker(QPoint(int(std::lround(shown.x())), int(std::lround(shown.y()))), true, circle);
}

void CqvPreviewArea::applyHolderFocusPreset()
{
    // A holder puts its film at one known height: every frame scans at the preset focus.
    const double value = CqvSingleton<CqvFilterOptions>::instance().getHolderFocusValue();
    for (CqvScanFrame* frame : mScanFrames) {
        if (!frame) continue;
        SqvFocusInfo focus = frame->getFocusInfo();
        focus.doAutoFocus = 0;
        focus.doFixedFocus = 1;
        focus.fixedFocusVal = value;
        frame->setFocusInfo(focus);
    }
}

bool CqvPreviewArea::areasDiffer() const
{
    return mZoom->isZoomed(0.0);
}

CqvBitmapBase* CqvPreviewArea::getSourceBitmap(const QString& sourceName)
{
    return mSettings->startWidgetImageLoading(sourceName);
}
