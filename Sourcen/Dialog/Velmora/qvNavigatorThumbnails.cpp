// The navigator's thumbnails: its own control with the reduced chain of the front frame, the
// processed thumbnails of the frames and their pasting into the composed image.
#include "Dialog/Velmora/qvNavigator.h"

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Image/qvPixelT.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <algorithm>

// Looks the control up by its ID on each call and keeps no pointer to it. An empty ID gives null,
// so callers must test the result.
CqvControl* CqvNavigator::control() const
{
    return mControlID.empty() ? nullptr : CqvSingleton<CqvTaskControl>::instance().getControlByID(mControlID);
}

// Both lists arrive by value, so the trimming changes only these copies and the caller's lists
// keep their sharpening.
void CqvNavigator::slotSetProcessListAndFilters(CqvProcessList processList, CqvFilterSettingsList filterList)
{
    CqvControl* own = control();
    if (!own) return;
    // Sharpening is left out for the thumbnail's size; the clone tool's stamps stay visible.
    NqvProcessList::removeDetailFilters(processList, filterList, false, true);
    NqvProcessList::relinkProcessList(processList);
    own->setProcessListAndFilters(processList, filterList);
}

// Takes ownership: a new thumbnail deletes the frame's earlier one, and null erases the entry,
// which also lowers frameThumbnailCount.
void CqvNavigator::setFrameThumbnail(CqvScanFrame* frame, CqvBitmapBase* thumbnail)
{
    QWriteLocker locker(&mThumbnailLock);
    if (!thumbnail)
        mFrameThumbnails.erase(frame);
    else
        mFrameThumbnails[frame].reset(thumbnail);
}

// Returns a clone the caller must delete, because a writer may replace or erase the stored bitmap
// once the read lock is released.
CqvBitmapBase* CqvNavigator::frameThumbnail(CqvScanFrame* frame) const
{
    QReadLocker locker(&mThumbnailLock);
    const auto it = mFrameThumbnails.find(frame);
    return it == mFrameThumbnails.end() || !it->second ? nullptr : it->second->clone();
}

int CqvNavigator::frameThumbnailCount() const
{
    QReadLocker locker(&mThumbnailLock);
    return int(mFrameThumbnails.size());
}

bool CqvNavigator::pasteThumbnail(
    CqvBitmapBase& composed, const CqvBitmapBase& thumbnail, const QPoint& position, const CqvPolygonD& polygon)
{
    const CqvPointT<int> at(position.x(), position.y());
    if (polygon.size() == 0) return composed.setBlock(at, &thumbnail);
    double left = polygon[0].x, right = polygon[0].x;
    for (int i = 1; i < polygon.size(); ++i) {
        left = std::min(left, polygon[i].x);
        right = std::max(right, polygon[i].x);
    }
    // The polygon's width is fitted to the thumbnail's, and the same factor serves both axes. With
    // x from 0 to 50 and a thumbnail 100 wide the scale is 2, so (50, 20) becomes (100, 40). A
    // polygon without width keeps its coordinates, which avoids a division by zero.
    const double scale = right > left ? thumbnail.getWidth() / (right - left) : 1.0;
    CqvPolygonD scaled;
    for (int i = 0; i < polygon.size(); ++i) scaled.append(CqvPointD(polygon[i].x * scale, polygon[i].y * scale));
    return composed.setBlockInPolygon(at, &thumbnail, scaled);
}

// The trip through a one-bit bitmap and back leaves two levels in the grey one. If the first copy
// fails, the grey bitmap is still untouched.
bool CqvNavigator::reduceToBlackAndWhite(CqvBitmapBase& grey)
{
    const CqvSizeT<int> size(grey.getWidth(), grey.getHeight());
    std::unique_ptr<CqvBitmapBase> oneBit(createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, size, 0));
    if (!oneBit || !oneBit->setBlock(CqvPointT<int>(0, 0), &grey)) return false;
    return grey.setBlock(CqvPointT<int>(0, 0), oneBit.get());
}

// Takes ownership of the source and drops the thumbnails held so far. After null, overviewImage
// returns a null image.
void CqvNavigator::setSourceBitmap(CqvBitmapBase* source)
{
    {
        QWriteLocker locker(&mThumbnailLock);
        mFrameThumbnails.clear();
    }
    mSource.reset(source);
}

QImage CqvNavigator::overviewImage() const
{
    if (!mSource) return QImage();
    const QImage image = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(mSource.get());
    if (image.isNull() || (!mRotated && !mFlipH && !mFlipV)) return image;
    // trueMatrix adds the shift that brings the turned or mirrored image back to the origin.
    return image.transformed(QImage::trueMatrix(mOrientation, image.width(), image.height()));
}
