// Restoring the stored state of a source: the preview-area document from its file, or from the
// tag of a raw scan that keeps it inside the image, gives the preview's orientation, the
// wizard's record, the dialogs, the mask flag and the frames, each frame fitted to the scan
// area and to the way the program was started.
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {
bool isFiniteArea(const CqvRotatedRectD& area)
{
    const CqvRectD r = area.rect();
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom)
        && std::isfinite(area.angle());
}

// The stored number of quarter turns taken modulo 4 (counted backwards when negative), with a
// vertical flip folded into two more turns and an inverted horizontal flip.
SqvPreviewRotation normalisedRotation(const SqvPreviewRotation& stored)
{
    SqvPreviewRotation rotation = stored;
    rotation.quarterTurns = ((rotation.quarterTurns % 4) + 4) % 4;
    rotation.foldVerticalFlip();
    return rotation;
}
} // namespace

void CqvPreviewArea::loadFromXML(const QString& path)
{
    QString text;
    // A raw scan that keeps its frames names itself as its preview-area file: an image holds
    // the state in its tag, never as its own text.
    CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
    const QString location = QStringLiteral("file:") + path;
    if (!path.isEmpty() && files.getImageFileType(location, 0) != 0)
        files.loadSingleXMPTag(location, QStringLiteral("Xmp.Velmora.ScanFrames"), text);
    else
        text = CqvFile::readTextFile(path, CqvXmlPreviewArea::kMaximumTextBytes);
    loadFromXMLText(text, path);
}

void CqvPreviewArea::loadFromXMLText(const QString& text, const QString& origin)
{
    SqvPreviewRotation rotation;
    setPreviewRotation(rotation);
    CqvSingleton<CqvMaskList>::instance().loadMasks(QString());

    std::vector<CqvScanFrame*> frames;
    CqvXmlPreviewArea document;
    if (!text.isEmpty() && document.parseText(text, origin)) {
        int maximumIQLROffset = 0;
        // What the document does not hold keeps the current value.
        SqvRoutewiseData routewise = getRoutewiseData();
        bool showMasks = isShowMasks();
        document.readPreviewArea(rotation, routewise, getDialogList(), showMasks, maximumIQLROffset);
        setPreviewRotation(rotation);
        setRoutewiseData(routewise);
        setShowMasks(showMasks);
        // Outside input: a frame whose area is not a number gets the default frame, one
        // reaching beyond the scan area is cut to it, both before the frame's own checks
        // against the scanner.
        const CqvRectD defaultRect = zoom().getDefaultFrameRect();
        const double tolerance
            = std::max(zoom().getAreaInches().width(), zoom().getAreaInches().height()) / 1.0e6;
        frames = CqvXmlPreviewArea::readFrameList(
            document.frameListElement(origin), getScannerHelper(), [&](CqvScanFrame& frame) {
                const CqvRotatedRectD area = frame.getAreaInches();
                if (!isFiniteArea(area)) {
                    qvDebug(
                        "CqvPreviewArea::loadFromXML : Warning: a frame's area is not a number; it gets the "
                        "default frame.");
                    frame.geometry().setAreaInchesFromRect(defaultRect);
                    return;
                }
                if (!zoom().getAreaInches().hasArea()) return;
                const CqvRectD bounds = area.boundingRect();
                if (bounds.left >= zoom().getAreaInches().left - tolerance
                    && bounds.top >= zoom().getAreaInches().top - tolerance
                    && bounds.right <= zoom().getAreaInches().right + tolerance
                    && bounds.bottom <= zoom().getAreaInches().bottom + tolerance)
                    return;
                CqvRectD clamped = zoom().clampToAreaInches(bounds);
                if (!clamped.hasArea()) clamped = defaultRect;
                qvDebug("CqvPreviewArea::loadFromXML : Warning: a frame reaches beyond the scan area; it is "
                        "cut to it.");
                frame.geometry().setAreaInchesFromRect(clamped);
            });
        if (getHost() && getHost()->hasPreviewWindow()) {
            routewise.activated = CqvSingleton<CqvRWSOptions>::instance().isActive();
            setRoutewiseData(routewise);
        }
    }

    // The widget's ratio is height over width of what it shows, as the zoom gives it: an odd
    // number of quarter turns shows the visible area on its side.
    const double width = zoom().getVisibleAreaInches().width();
    const double height = zoom().getVisibleAreaInches().height();
    CqvPreviewWidget* widget = getPreviewWidget();
    if (widget && width > 0.0 && height > 0.0)
        widget->setAspectRatio(rotation.quarterTurns % 2 != 0 ? width / height : height / width);

    rotation = normalisedRotation(rotation);
    setPreviewRotation(rotation);
    SqvPreviewRotation shown = rotation;
    shown.reduceToHalfTurn();
    mStoredPreviews->setLoadingState(true);
    setRotateAndFlipToWidget(shown.quarterTurns != 0, shown.flipH, shown.flipV, true, false);
    mStoredPreviews->setLoadingState(false);

    restoreScanFrames(frames);
    previewRequests().updateTonaquistAutoAction();
}

void CqvPreviewArea::restoreScanFrames(const std::vector<CqvScanFrame*>& frames)
{
    if (frames.empty()) {
        slotResetToDefaultScanFrames();
        return;
    }
    deleteAllScanFrames(true);
    const int launcher = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    const bool fromHost = launcher != EqvLauncherNone && launcher != EqvLauncherAutoScan;
    for (CqvScanFrame* frame : frames) {
        if (!frame) {
            qvDebug("CqvPreviewArea::loadFromXML : Error: List of ScanFrames contains a NULL entry!");
            continue;
        }
        if (fromHost) {
            if (frame->getImageFormat() != CFH_HostExport) frame->setImageFormat(CFH_HostExport);
            // A TWAIN host takes 16 bits and the infrared channel; the image-editor hosts do not.
            if (launcher != EqvLauncherTwain) {
                if (frame->getBitDepth() == 16) frame->setColorMode(frame->getColorMode(), 8);
                if (frame->getHdrMode()) frame->scanType().setHdrMode(false, false);
            }
        }
        if (getWorkflowMode() == 0 && frame->isRoutewiseFrame()) {
            frame->setOutResDPI(300.0, true);
            frame->setScale(CqvSizeD(1.0, 1.0), true);
            frame->setRoutewiseFrame(false);
        }
        appendScanFrame(frame, true);
    }
    // A list of nothing but null entries would leave the preview without any frame.
    if (getScanFrameCount() == 0) {
        slotResetToDefaultScanFrames();
        return;
    }
    emit signalScanFramesAdded();
}
