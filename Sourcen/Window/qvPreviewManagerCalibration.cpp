#include "Window/qvPreviewManager.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Display/qvPreviewAreaMarks.h"

#include "Base/qvLogFile.h"
#include "Calibration/qvDeltaEDialog.h"
#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8DebugImages.h"
#include "Calibration/qvIT8Dialog.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

#include <QtCore/QTimer>

#include <atomic>
#include <memory>

// The preview manager's side of the IT8 calibration: the prescans the sequence asks for, the
// bitmap it measures and the result dialog it shows before saving.

namespace {
// The TIFF writer of the image-file list.
constexpr int kTiffType = 21;
// The zoom prescan shows the target with a tenth of its size around it.
constexpr double kIT8ZoomMargin = -0.1;
// The printer's chart fills its page to the edge: the zoom keeps nearly all of it.
constexpr double kPrinterZoomMargin = -0.01;

// The pause before a three-slide run's next source is made current, in milliseconds.
constexpr int kCalibrationSourceDelayMs = 3000;

// Numbers the saved zoom bitmaps through the program run.
std::atomic<int> gZoomBitmapCounter {0};

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A rectangle in inches as pixels of a bitmap whose top-left pixel lies at `origin`.
CqvRotatedRectD toBitmapPixels(const CqvRotatedRectD& inches, const CqvPointD& origin, const CqvSizeD& resolution)
{
    const CqvRectD r = inches.rect();
    return CqvRotatedRectD((r.left - origin.x) * resolution.width, (r.top - origin.y) * resolution.height,
        (r.right - origin.x) * resolution.width, (r.bottom - origin.y) * resolution.height, inches.angle());
}

CqvPolygonD toBitmapPixels(const CqvPolygonD& inches, const CqvPointD& origin, const CqvSizeD& resolution)
{
    CqvPolygonD pixels;
    for (const CqvPointD& p : inches.points())
        pixels.append(CqvPointD((p.x - origin.x) * resolution.width, (p.y - origin.y) * resolution.height));
    return pixels;
}

void saveDebugBitmap(const QString& fileName, const CqvBitmapBase& bitmap)
{
    if (!CqvIT8DebugImages::isActive()) return;
    const QString path = options().getIT8LogDirectory() + QLatin1Char('/') + fileName;
    if (!CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, bitmap, kTiffType))
        qvDebug(QStringLiteral("CqvPreviewManager::slotGetBitmap : could not write %1").arg(path));
}
} // namespace

void CqvPreviewManager::connectIT8Dialog(CqvIT8Dialog* dialog)
{
    mIT8Dialog = dialog;
    if (!dialog) return;
    CqvIT8AutoMgr* sequence = dialog->getIT8AutoMgr();
    const auto queued = Qt::QueuedConnection;
    connect(sequence, &CqvIT8AutoMgr::signalShowDeltaEDialog, this, &CqvPreviewManager::slotShowDeltaEDialog,
        Qt::DirectConnection);
    connect(sequence, &CqvIT8AutoMgr::signalStartPrescanOverview, this,
        &CqvPreviewManager::slotPrescanPreviewCalibration, queued);
    connect(sequence, &CqvIT8AutoMgr::signalStartPrescanZoom, this, &CqvPreviewManager::slotPrescanZoomCalibration,
        queued);
    connect(sequence, &CqvIT8AutoMgr::signalUserCancelRequested, this, &CqvPreviewManager::slotCancelPrescan, queued);
    connect(sequence, &CqvIT8AutoMgr::signalGetBitmap, this, &CqvPreviewManager::slotGetBitmap, queued);
    connect(sequence, &CqvIT8AutoMgr::signalFindFrame, this, &CqvPreviewManager::slotFindFrame, queued);
    connect(sequence, &CqvIT8AutoMgr::signalTriggerKodachrome, this, &CqvPreviewManager::slotTriggerKodachrome);
    connect(sequence, &CqvIT8AutoMgr::signalFoundFrameCalibrationInches, &mPreviewArea,
        &CqvPreviewArea::slotSetFrontScanFrameAreaInches);
    connect(sequence, &CqvIT8AutoMgr::signalFoundCalibrationPolygonInches, &mPreviewArea,
        &CqvPreviewArea::slotSetCalibrationPolygonInches);
    // The sequence's slots are its own: reached by signature.
    connect(&mPreviewArea, SIGNAL(signalPrescanComplete()), sequence, SLOT(slotPrescanCompleted()), queued);
    connect(&mPreviewArea, SIGNAL(signalPrescanError()), sequence, SLOT(slotPrescanError()), queued);
    connect(this, SIGNAL(signalCalibrationPrescanOmitted()), sequence, SLOT(slotCalibrationPrescanOmitted()), queued);
    connect(this, SIGNAL(signalFindFrameComplete(bool, int)), sequence, SLOT(slotFindFrameCompleted(bool, int)), queued);
    connect(this, SIGNAL(signalPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)),
        sequence, SLOT(slotPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)),
        queued);
}

CqvIT8Dialog* CqvPreviewManager::getIT8Dialog() const
{
    return mIT8Dialog;
}

void CqvPreviewManager::slotPrescanPreviewCalibration()
{
    qvDebug("CqvPreviewManager::slotPrescanPreviewCalibration start");
    // A three-slide run over job-list sources: slide after slide, each on its own source; the
    // next target is the one after the slides the sequence has measured.
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    int target = 0;
    bool firstIsCurrent = true;
    if (!mCalibrationSources.empty() && mIT8Dialog) {
        CqvIT8AutoMgr* sequence = mIT8Dialog->getIT8AutoMgr();
        sequence->setFoundFramesCount(int(mCalibrationSources.size()));
        target = sequence->getMeasuredSlideCount();
        if (target == 0)
            firstIsCurrent = list.sourceIndexOfEntry(mCalibrationSources.front()) == list.currentSourceIndex();
    }
    // The prescan below is the one the sequence waits for: the zoom must not start its own.
    mPreviewArea.zoom().zoomToArea(mPreviewArea.zoom().getAreaInches(), false, false, 0.0, true);
    const bool otherSource = target > 0 || !firstIsCurrent;
    if (!mFoundFrames.isEmpty()) {
        // Targets of the last frame finding are still waiting: no new prescan is needed.
        emit signalCalibrationPrescanOmitted();
    } else if (otherSource && target < int(mCalibrationSources.size())) {
        // The holder moves to the next slide when its source becomes current; that change
        // prescans it. It waits a moment without holding the window, and not past the run.
        const int source = list.sourceIndexOfEntry(mCalibrationSources[size_t(target)]);
        QTimer::singleShot(kCalibrationSourceDelayMs, this, [this, source] {
            if (mCalibrationRunning && mIT8Dialog) emit signalCurrentChangedIT8GFL(source);
        });
    } else {
        slotStartPrescan();
    }
    qvDebug("CqvPreviewManager::slotPrescanPreviewCalibration end");
}

void CqvPreviewManager::slotPrescanZoomCalibration()
{
    mPreviewArea.zoom().zoomAroundFrontFrame(
        mPrinterCalibrationRunning ? kPrinterZoomMargin : kIT8ZoomMargin);
    slotStartPrescan();
}

void CqvPreviewManager::slotGetBitmap()
{
    qvDebug("CqvPreviewManager::slotGetBitmap start");
    const CqvScanFrame* front = mPreviewArea.getFrontFrame();
    // Both the prescan result and the preview bitmap cover the visible area.
    const CqvRectD covered = mPreviewArea.zoom().getVisibleAreaInches();
    std::unique_ptr<CqvBitmapBase> bitmap;
    bool wholeBitmap = false;
    if (mPrescanResultBitmap && front) {
        saveDebugBitmap(QStringLiteral("it8CalibrationZoomBitmap%1.tif").arg(gZoomBitmapCounter.fetch_add(1)),
            *mPrescanResultBitmap);
        bitmap.reset(mPrescanResultBitmap->clone());
        wholeBitmap = !needsIT8Prescan();
    } else {
        const CqvSizeT<int> size = mPreviewArea.getInBitmapSize();
        bitmap.reset(mPreviewArea.bitmaps().getInBitmapBlock(CqvRect(0, 0, size.width, size.height), 0));
        if (bitmap) saveDebugBitmap(QStringLiteral("inBitmap.tif"), *bitmap);
        wholeBitmap = !front;
    }
    if (!bitmap || bitmap->getWidth() < 1 || bitmap->getHeight() < 1 || !(covered.width() > 0.0)
        || !(covered.height() > 0.0)) {
        // The sequence reports a missing bitmap as its own error.
        emit signalPreviewBitmap(CqvPointD(), CqvBitmapBaseSPtr(), CqvRotatedRectD(), CqvPolygonD(), CqvSizeD(),
            options().isTransparencyScanMode());
        qvDebug("CqvPreviewManager::slotGetBitmap end");
        return;
    }
    // The sequence works in the bitmap's pixels and converts its result back with the origin
    // and the pixels per inch.
    const CqvPointD origin(covered.left, covered.top);
    const CqvSizeD resolution(bitmap->getWidth() / covered.width(), bitmap->getHeight() / covered.height());
    CqvRotatedRectD frame(CqvRectD(0.0, 0.0, bitmap->getWidth(), bitmap->getHeight()), 0.0);
    if (!wholeBitmap) frame = toBitmapPixels(front->getAreaInches(), origin, resolution);
    frame.normalize();
    const CqvPolygonD polygon = toBitmapPixels(mPreviewArea.marks().getCalibrationPolygonInches(), origin, resolution);
    emit signalPreviewBitmap(origin, CqvBitmapBaseSPtr(bitmap.release()), frame, polygon, resolution,
        options().isTransparencyScanMode());
    qvDebug("CqvPreviewManager::slotGetBitmap end");
}

void CqvPreviewManager::slotShowDeltaEDialog(QPair<double, int> result)
{
    if (!mIT8Dialog) return;
    // The result dialog must come above the calibration window, which stays on top otherwise.
    const Qt::WindowFlags flags = mIT8Dialog->windowFlags();
    mIT8Dialog->setWindowFlags(flags & ~Qt::WindowStaysOnTopHint);
    {
        CqvDeltaEDialog dialog(messageParent());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setDeltaE(result);
        dialog.exec();
    }
    if (!mIT8Dialog) return;
    mIT8Dialog->setWindowFlags(flags);
    mIT8Dialog->show();
}
