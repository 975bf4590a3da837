// The area's faces over its display, marks, masks and navigator: drawing the frames and the
// overlays, the frames' numbers, the monitor's colour matching, the clone strokes.
#include "Preview/Area/qvPreviewArea.h"
#include "Base/qvSingleton.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBitmaps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

// A call from another thread, or one during such a layout change, is dropped and not queued: the
// caller has to ask again if it still needs the drawing.
void CqvPreviewArea::drawScanFrames(bool a, bool b)
{
    // Widgets and their pixmaps belong to the main thread.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    // A remembered view centre means a layout change of the 100 % preview is under way.
    if (mZoom->hasRememberedViewCentre()) return;
    mDisplay->drawScanFrames(a, b);
}



// Gives the one-based number of a frame. Without a multi-image type it is index + 1. Otherwise the
// index picks an entry of the global list: with entries 2 and 5, index 1 gives 6 and index 2 gives
// -1.
int CqvPreviewArea::frameNumber(size_t index) const
{
    if (CqvSingleton<CqvFilterOptions>::instance().getMultiImageType() == EqvMultiImageTypeNone) return int(index) + 1;
    const QList<int> entries = CqvSingleton<CqvGlobalFrameList>::instance().entryIndicesOfSource(nullptr, false);
    return index < size_t(entries.size()) ? entries.at(int(index)) + 1 : -1;
}

// The calibration wizards, the frames and the densitometers reach these by their slot names.
void CqvPreviewArea::slotSetCalibrationPolygonInches(const CqvPolygonD& polygon)
{
    mMarks->setCalibrationPolygonInches(polygon);
}

void CqvPreviewArea::slotSetExtremePointInformation(QVector<QPair<double, CqvPointD>> information, bool repaint)
{
    mMarks->setExtremePointInformation(information, repaint);
}

void CqvPreviewArea::slotWantExtremePointMarked(bool entry, bool want)
{
    mMarks->setExtremePointMarked(entry, want);
}

void CqvPreviewArea::slotCMSMonitorMatchChanged(EqvCMSMonitorMatch monitorMatch)
{
    // The new value is not passed on; the change only triggers a repaint of the whole bitmap for
    // the front frame.
    Q_UNUSED(monitorMatch)
    mCollect->repaintRect(CqvPreviewAreaDisplay::wholeBitmapRect(mInBitmapSize), getFrontFrame());
}

// Draws the current mask's active points into the clone work bitmap, copies the touched block to
// the 100 % bitmap and refreshes the display. True means the stroke changed an area of the work
// bitmap; false also covers a missing mask, front frame or work bitmap.
bool CqvPreviewArea::applyCloneStrokes()
{
    CqvScanFrame* front = getFrontFrame();
    if (!mMasks->getCurrentMask() || !mMasks->getCurrentMask()->hasActPoints() || !front) return false;
    CqvBitmapBase* work = front->bitmaps().getCloneWorkBitmap();
    if (!work) return false;
    CqvRect changed;
    mMasks->getCurrentMask()->drawActPoint(work, changed);
    // An empty rectangle means nothing was painted: the copying is skipped, yet the display below
    // is still refreshed.
    const bool painted = changed.width() > 0 && changed.height() > 0;
    if (painted) {
        // The block is owned here and freed at the end of this branch. With changed starting at
        // 100, 40, its first pixel lands at 100, 40 of the 100 % bitmap.
        const std::unique_ptr<CqvBitmapBase> block(work->getBlock(changed, 0));
        {
            // The inner braces end the write access before updateAfterClone and
            // keepCloneWorkBitmap run.
            const CqvLockedBitmapWrite bitmap100 = front->bitmaps().getBitmap100();
            if (block && bitmap100) bitmap100->setBlock(CqvPointT<int>(changed.left, changed.top), block.get());
        }
        front->bitmaps().updateAfterClone();
        front->bitmaps().keepCloneWorkBitmap(changed);
    }
    {
        // The output mutex covers just the collecting and is released before the display update.
        QMutexLocker locker(&mBitmaps->outBitmapMutex());
        mDisplay->collectPreview100Block();
    }
    mDisplay->updateOutBitmapDisplay(CqvPreviewAreaDisplay::wholeBitmapRect(mInBitmapSize), true);
    return painted;
}

CqvNavigator* CqvPreviewArea::getNavigator() const
{
    return mNavigatorLink->getNavigator();
}

void CqvPreviewArea::drawOverlays(QImage& image, CqvOverlayDamage* damage)
{
    mDisplay->drawOverlays(image, damage);
}

QList<CqvPointD> CqvPreviewArea::getMidPipPoints(const CqvScanFrame* frame)
{
    // Uses the given frame alone, with no state of this area.
    return CqvPreviewAreaDisplay::getMidPipPoints(frame);
}

void CqvPreviewArea::drawFixedDensitometers(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visible) const
{
    mDisplay->drawFixedDensitometers(painter, size, visible);
}
