/*
 * Keeps two rectangles, the one being dragged and the one last applied, and turns a difference
 * between them into a pan or zoom of the preview area. Positions pass through three systems:
 * widget pixels lose the centring offset, display pixels are turned into the bitmap orientation,
 * and these are scaled to inches through the whole area or the zoom area. The zoom source is held
 * in bitmap orientation and the rectangle in display orientation, so setOrientation has to run
 * before either is placed. When the zoom source changes, the composed images are dropped first,
 * and the high-resolution updates then rebuild them, the composition before the front frame. The
 * frame thumbnails are changed under a write lock.
 */
#include "Preview/Display/qvNavigator.h"

#include "Base/qvSingleton.h"
#include "Control/qvTaskControl.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Image/qvBitmapBase.h"
#include "Preview/Host/qvPanelDock.h"
#include "Masks/qvMaskList.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDockWidget>

#include <algorithm>
#include <cmath>

namespace {
// The rectangle's limits without a zoom source.
const QSize kNoZoomSourceSize(315, 196);

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where a plain cast to int
// would give 2 and -2.
int roundAway(double value)
{
    return int(std::round(value));
}

// The dock widget that holds the widget, however deep inside it sits; null outside a dock.
QDockWidget* holdingDock(const QWidget* widget)
{
    // A dock that is not a CqvPanelDock is passed over and the walk goes on outwards, so setImage
    // can cast the result without testing it again.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (auto* dock = qobject_cast<QDockWidget*>(w); dock && dynamic_cast<CqvPanelDock*>(dock)) return dock;
    return nullptr;
}

// updateCursor produces the kinds 1, 5, 6 and 12; kind 1 has no case of its own and gets the arrow
// through the default.
Qt::CursorShape shapeOfKind(int kind)
{
    switch (kind) {
    case 5:
        return Qt::OpenHandCursor;
    case 6:
        return Qt::ClosedHandCursor;
    case 12:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace

CqvNavigator::CqvNavigator(QWidget* parent) : QFrame(parent), mImageSize(imageSizeFor(QSize()))
{
    // Without tracking, Qt delivers move events only while a button is down, and the cursor could
    // not follow the hovering mouse.
    setMouseTracking(true);
    setAutoFillBackground(true);
    // Queued, so that a drag step returns before the preview pans. When several signals are
    // waiting, the first one delivered applies the newest rectangle and the others find it already
    // committed.
    connect(this, &CqvNavigator::signalUpdateVisibleAreaInches, this, &CqvNavigator::slotUpdateVisibleAreaInches,
        Qt::QueuedConnection);
    // The id is kept instead of a pointer; the destructor uses it to take the control out of the
    // task control again.
    mControlID = CqvSingleton<CqvTaskControl>::instance().newControl();
    // New strokes only add to the clone protocol, which the cached result continues; a step
    // switched on or off changes what is painted before them.
    connect(&CqvMaskList::instance(), &CqvMaskList::signalCloneProtocolToggled, this,
        &CqvNavigator::slotMaskContentChanged);
}

CqvNavigator::~CqvNavigator()
{
    if (!mControlID.empty()) CqvSingleton<CqvTaskControl>::instance().remove(mControlID);
    // The guarded pointer reads as null once the area's object is gone. The comparison keeps a
    // navigator registered later from being signed off by an older one.
    if (mPreviewArea && mPreviewArea->getNavigator() == this) mPreviewArea->navigator().setNavigator(nullptr);
}

void CqvNavigator::setPreviewArea(CqvPreviewDisplayContext* area)
{
    // Drops all connections from the old area to this widget, so that an area no longer shown
    // cannot go on changing the front frame.
    if (mPreviewArea) disconnect(&mPreviewArea->areaObject(), nullptr, this, nullptr);
    mPreviewArea = area;
    if (!area) return;
    // Every new front frame brings its chain.
    area->connectNavigator(this);
    // The orientation needs the extent of the whole area, since the mirrors reflect about its far
    // edges. It is set before the front frame brings in its chain.
    const CqvRectD whole = area->zoom().getAreaInches();
    setOrientation(area->zoom().isRotatedToWidget(), area->zoom().isFlippedHToWidget(),
        area->zoom().isFlippedVToWidget(), whole.width(), whole.height());
    setFrontFrame(area->getFrontFrame());
}

// An example with 100 x 60: the height is raised to 100 (166.7 x 100), the width to 200 (200 x
// 120), and the longer side to 315 (315 x 189). For a long strip the width limit wins: 1000 x 200
// ends at 315 x 63, below the lower height limit.
QSize CqvNavigator::imageSizeFor(const QSize& size)
{
    double w = size.isValid() && !size.isEmpty() ? size.width() : 315.0;
    double h = size.isValid() && !size.isEmpty() ? size.height() : 315.0;
    // Each step scales both sides, so the aspect ratio holds; only the end is truncated.
    const auto scaleTo = [&](double& side, double target) {
        // The factor is taken before either side changes, because side refers to w or h itself.
        const double f = target / side;
        w *= f;
        h *= f;
    };
    if (h < 100.0) scaleTo(h, 100.0);
    else if (h > 315.0) scaleTo(h, 315.0);
    if (w < 200.0) scaleTo(w, 200.0);
    else if (w > 315.0) scaleTo(w, 315.0);
    if (w > h) scaleTo(w, 315.0);
    else if (w < h) scaleTo(h, 315.0);
    // Truncated with a margin for the rounding of the steps: 100 x 60 must end at 189, not 188.
    return QSize(int(w + 1e-9), int(h + 1e-9));
}

void CqvNavigator::setImage(const QImage& image)
{
    // A null image leaves the last picture and its size in place.
    if (image.isNull()) return;
    mImage = QPixmap::fromImage(image);
    if (image.size() == mImageSize) {
        update();
        return;
    }
    // The size hint is this member, so it has to change before updateGeometry and before the dock
    // asks for the hint. A floating dock is resized directly, while a docked one is left to the
    // panel dock's own update.
    mImageSize = image.size();
    updateGeometry();
    if (QDockWidget* dock = holdingDock(this)) {
        if (dock->isFloating())
            dock->resize(sizeHint());
        else
            dynamic_cast<CqvPanelDock*>(dock)->slotUpdateWidget();
    }
    update();
}

void CqvNavigator::takeResolution()
{
    // 72 stands when there is no overview bitmap or its resolution is not positive, so the cut-out
    // in showZoomedOverview is not multiplied by zero.
    mResolution = 72.0;
    if (mPreviewArea && mPreviewArea->bitmaps().getOverviewOrInBitmap()) {
        const double r = mPreviewArea->bitmaps().getPreviewResolution();
        if (r > 0.0) mResolution = r;
    }
}

void CqvNavigator::setMode(int mode)
{
    mMode = mode;
    takeResolution();
}

// Between the frame modes only the number changes, and any value other than 1 counts as 2. From
// mode 3, or without a preview area, the mode is set directly and the resolution taken anew.
void CqvNavigator::setNavigatorMode(int mode)
{
    if (isFrameMode())
        mMode = mode == 1 ? 1 : 2;
    else if (mMode == 3 || !mPreviewArea)
        setMode(mode);
    else
        // Without an overview the preview area builds one, which sets the mode.
        mPreviewArea->navigator().buildNavigatorOverview(mode);
    composeThumbnails();
    renderFrontFrameThumbnail();
    update();
}

void CqvNavigator::showZoomedOverview(const CqvRectD& areaInches)
{
    // Without an overview of the whole area the way back out of the zoomed mode would find no
    // picture: the preview area builds one first.
    if (!isFrameMode() && mPreviewArea) mPreviewArea->navigator().buildNavigatorOverview(2);
    // Read after the overview may have been built, since the resolution comes from that bitmap.
    takeResolution();
    mMode = 3;
    mZoomArea = areaInches;
    const QSize cutOut(int(areaInches.width() * mResolution), int(areaInches.height() * mResolution));
    if (cutOut.isEmpty()) return;
    // The size rule has different limits for width and height, so it is applied in display
    // orientation and the result turned back. 4 x 3 inches at 72 pixels per inch are 288 x 216,
    // which becomes 315 x 236.
    mZoomSourceSize = orientedSize(imageSizeFor(orientedSize(cutOut)));
    // Released before the new cut-out is fetched: if none is found, hasZoomSource reports false
    // instead of the old picture standing for the new area.
    mZoomSource.reset();
    dropComposedImages();
    if (mPreviewArea) {
        // The whole area's picture, also while the preview is zoomed into a part of it.
        const std::unique_ptr<CqvBitmapBase> under(mPreviewArea->bitmaps().getOverviewOrInBitmapBlock(areaInches));
        if (under)
            mZoomSource.reset(scaleBitmapWithKernel(
                under.get(), CqvSizeT<int>(mZoomSourceSize.width(), mZoomSourceSize.height()), false, false, 4));
    }
    mVisibleAreaMoved = false;
    update();
}

CqvBitmapBase* CqvNavigator::highResolutionRows(int& rows) const
{
    // Cleared first, so each early return hands back null together with 0 rows.
    rows = 0;
    if (!hasZoomSource() || !mFrontFrame) return nullptr;
    // The block is requested at the frame's own 100 % resolution, which may differ between the two
    // axes.
    const QPair<double, double> ppi = mFrontFrame->getBitmap100Resolution();
    const CqvSizeT<int> size(int(mZoomArea.width() * ppi.first), int(mZoomArea.height() * ppi.second));
    if (size.width <= 0 || size.height <= 0) return nullptr;
    const std::unique_ptr<CqvBitmapBase> block(
        mFrontFrame->copyBitmap100Block(CqvPointD(mZoomArea.left, mZoomArea.top), size));
    if (!block || block->getHeight() <= 0) return nullptr;
    // Rows past the scan's last strip hold no pixels yet; only the rows above them are scaled,
    // so that the kernel does not blend the empty ones into the last scanned rows.
    const int legal = block->getLegalRectBottom();
    // A negative limit is taken to mean that the whole block is filled.
    const int delivered = legal < 0 ? block->getHeight() : std::min(legal, block->getHeight());
    if (delivered <= 0) return nullptr;
    const int width = mZoomSourceSize.width(), height = mZoomSourceSize.height();
    // Partial rows keep the scale of the full block: 400 of 1200 rows for a zoom source 236 high
    // give 78.67, rounded to 79. At least one row is kept, however few have arrived.
    const int scaledRows = delivered == block->getHeight()
        ? height
        : std::clamp(int(std::lround(double(delivered) * height / block->getHeight())), 1, height);
    CqvBitmapBase* scaled = scaleBlockWithKernel(block.get(),
        CqvRectT<int>(0, 0, block->getWidth(), delivered), CqvSizeT<int>(width, scaledRows), false, false, 4);
    if (scaled) rows = scaledRows;
    return scaled;
}

// The mApplying test ignores calls that come back while applyVisibleArea is still moving the
// preview. The highResolutionRows result is owned here.
void CqvNavigator::updateHighResolution()
{
    if (mMode != 3 || mApplying || !mZoomSource || !mFrontFrame) return;
    int rows = 0;
    std::unique_ptr<CqvBitmapBase> scaled(highResolutionRows(rows));
    // Nothing has been dropped yet at this point, so without scanned rows the present picture
    // stays complete.
    if (!scaled) return;
    // A 100 % bitmap still being scanned gives its scanned rows; the rows below keep the picture
    // they had.
    if (rows == mZoomSourceSize.height())
        mZoomSource = std::move(scaled);
    else
        mZoomSource->setBlock(CqvPointT<int>(0, 0), scaled.get());
    dropComposedImages();
    composeThumbnails();
    renderFrontFrameThumbnail();
    update();
}

void CqvNavigator::insertHighResolutionBitmap(const CqvBitmapBase* bitmap, int row)
{
    if (!mZoomSource || !bitmap) return;
    // The zoom source is held in the bitmap orientation: nothing to turn there and back.
    mZoomSource->setBlock(CqvPointT<int>(0, 0), bitmap);
    dropComposedImages();
    composeThumbnails();
    renderFrontFrameThumbnail();
    // The row is compared with the rectangle in display pixels, and the row just below the
    // rectangle still counts as inside.
    if ((row < mRect.top() || row > mRect.top() + mRect.height()) && mPreviewArea)
        mPreviewArea->navigator().updateNavigatorImage(QPixmap(), true);
    update();
}

CqvBitmapBase* CqvNavigator::zoomSourceCopy() const
{
    return mZoomSource ? mZoomSource->clone() : nullptr;
}

// The image is centred horizontally and sits at the top: in a widget 400 wide an image of 315
// starts at 42. Mouse points therefore lose this offset in x only, and a widget narrower than the
// image gives 0.
int CqvNavigator::imageLeft() const
{
    if (mImage.isNull()) return 0;
    const int offset = (width() - mImageSize.width()) / 2;
    return offset > 0 ? offset : 0;
}

// Keeps one pixel free on every side. The size is cut first, because the moves rely on the
// rectangle fitting. Within 315 x 196, a rectangle 100 wide at x 250 would end at 350 and is moved
// left to 214, so that it ends at 314.
void CqvNavigator::limitRectangle()
{
    const QSize limits = hasZoomSource() ? zoomSourceDisplaySize() : kNoZoomSourceSize;
    const int W = limits.width(), H = limits.height();
    QRect r = mRect;
    if (r.width() > W - 2) r.setWidth(W - 2);
    if (r.height() > H - 2) r.setHeight(H - 2);
    if (r.left() < 1) r.moveLeft(1);
    if (r.top() < 1) r.moveTop(1);
    if (r.left() + r.width() > W - 1) r.moveLeft(W - 1 - r.width());
    if (r.top() + r.height() > H - 1) r.moveTop(H - 1 - r.height());
    mRect = r;
}

void CqvNavigator::repaintRectangle()
{
    if (mRect != mCommittedRect) update();
}

// For a rotated display the same quarter turn is applied as in bitmapToDisplay, not its inverse.
// The two differ by half a turn, which equals both mirrors, so a mirror is applied here exactly
// when its flag is off. The axes have changed places too, which is why mFlipV decides about x and
// mFlipH about y.
QPoint CqvNavigator::displayToBitmap(const QPoint& point, const QSize& displaySize) const
{
    int x = point.x(), y = point.y();
    int W = displaySize.width(), H = displaySize.height();
    if (mRotated) {
        const int nx = H - y, ny = x;
        x = nx;
        y = ny;
        std::swap(W, H);
        if (!mFlipV) x = W - 1 - x;
        if (!mFlipH) y = H - 1 - y;
    } else {
        if (mFlipH) x = W - 1 - x;
        if (mFlipV) y = H - 1 - y;
    }
    return QPoint(x, y);
}

// The turn comes first and the mirrors work on the swapped extent, the same order as in
// setOrientation. In a bitmap 236 high the point (10, 20) turns to (216, 10).
QPoint CqvNavigator::bitmapToDisplay(const QPoint& point, const QSize& bitmapSize) const
{
    int x = point.x(), y = point.y();
    int W = bitmapSize.width(), H = bitmapSize.height();
    if (mRotated) {
        const int nx = H - y, ny = x;
        x = nx;
        y = ny;
        std::swap(W, H);
    }
    if (mFlipH) x = W - 1 - x;
    if (mFlipV) y = H - 1 - y;
    return QPoint(x, y);
}

namespace {
// Turning or mirroring can exchange the corners, so the smaller coordinates become the top left.
// The size is the distance between the corners.
QRect turnedRect(const QPoint& a, const QPoint& b)
{
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}
} // namespace

QRect CqvNavigator::rectToBitmap(const QRect& rect, const QSize& displaySize) const
{
    // The corner is the last pixel inside the rectangle, not the one after it. A rectangle 100
    // wide has corners 99 apart and comes back with a size of 99.
    const QPoint br = rect.topLeft() + QPoint(rect.width() - 1, rect.height() - 1);
    return turnedRect(displayToBitmap(rect.topLeft(), displaySize), displayToBitmap(br, displaySize));
}

QRect CqvNavigator::rectToDisplay(const QRect& rect, const QSize& bitmapSize) const
{
    const QPoint br = rect.topLeft() + QPoint(rect.width() - 1, rect.height() - 1);
    return turnedRect(bitmapToDisplay(rect.topLeft(), bitmapSize), bitmapToDisplay(br, bitmapSize));
}

// Measures against the whole scan area, not the zoom area, as frame picking needs. Half a pixel is
// added to hit the pixel's centre: on an area 10 inches wide from 0 and shown 315 pixels wide,
// pixel 157 gives 157.5 / 315 * 10 = 5 inches.
CqvPointD CqvNavigator::displayPointToInches(const QPoint& point) const
{
    if (!mPreviewArea) return CqvPointD();
    const QPoint p = displayToBitmap(point, mImageSize);
    const QSize oriented = orientedSize(mImageSize);
    const CqvRectD area = mPreviewArea->zoom().getAreaInches();
    const double wo = oriented.width(), ho = oriented.height();
    const double x = wo > 0 && area.width() != 0 ? area.left + (p.x() + 0.5) * area.width() / wo : 0.0;
    const double y = ho > 0 && area.height() != 0 ? area.top + (p.y() + 0.5) * area.height() / ho : 0.0;
    return CqvPointD(x, y);
}

// Only the area's extents enter, so rect has to be given relative to the area's top left. With 10
// inches over 315 pixels, a rectangle from 2 to 4 inches runs from 63 to 126. An empty size or
// area gives an empty result instead of a division by zero.
QRectF CqvNavigator::mapRectToImage(const CqvRectD& area, const CqvRectD& rect, const QSize& size, bool orient) const
{
    if (size.isEmpty() || area.width() == 0 || area.height() == 0) return QRectF(0, 0, 0, 0);
    QRectF r(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
    if (orient) r = mOrientation.mapRect(r);
    const double sx = size.width() / area.width(), sy = size.height() / area.height();
    const QPointF a(r.left() * sx, r.top() * sy), b(r.right() * sx, r.bottom() * sy);
    return QRectF(a.x(), a.y(), std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
}

void CqvNavigator::setOrientation(bool rotated, bool flipH, bool flipV, double width, double height)
{
    mRotated = rotated;
    mFlipH = flipH;
    mFlipV = flipV;
    // Bitmap-orientation inches of an area of width × height to display inches: the quarter
    // turn first, then the mirrors over the turned extent.
    QTransform t;
    double w = width, h = height;
    if (rotated) {
        // Maps (x, y) to (h - y, x). For an area 10 x 8 the point (2, 1) goes to (7, 2); a
        // horizontal mirror over the turned width 8 then takes it to (1, 2).
        t = QTransform(0, 1, -1, 0, h, 0);
        std::swap(w, h);
    }
    if (flipH) t *= QTransform(-1, 0, 0, 1, w, 0);
    if (flipV) t *= QTransform(1, 0, 0, -1, 0, h);
    mOrientation = t;
}

// The scale holds in bitmap orientation. Without a zoom source, or for an empty zoom area, a
// default point is returned.
CqvPointD CqvNavigator::pixelsPerInch() const
{
    if (!hasZoomSource() || mZoomArea.width() == 0 || mZoomArea.height() == 0) return CqvPointD();
    return CqvPointD(mZoomSourceSize.width() / mZoomArea.width(), mZoomSourceSize.height() / mZoomArea.height());
}

CqvRectD CqvNavigator::visibleAreaInches() const
{
    if (!hasZoomSource() || !mPreviewArea) return CqvRectD(0, 0, 0, 0);
    const CqvPointD ppi = pixelsPerInch();
    // One pixel is added on each side to take back the offset that placeRectangle puts in: without
    // a turn or mirror, a rectangle at its leftmost position 1 reads as 0, the zoom area's left
    // edge.
    const QRect widened = rectToBitmap(mRect.adjusted(-1, -1, 1, 1), zoomSourceDisplaySize());
    double left = std::max(mZoomArea.left, mZoomArea.left + widened.left() / ppi.x);
    double top = std::max(mZoomArea.top, mZoomArea.top + widened.top() / ppi.y);
    // The size comes from the preview, not from the rectangle, so that pixel rounding does not
    // change the zoom with every pan.
    const CqvRectD visible = mPreviewArea->zoom().getVisibleArea();
    const double w = visible.width(), h = visible.height();
    // An area reaching past the far edge is shifted back, not cut: in a zoom area from 0 to 10, a
    // left of 9 with a width of 2 becomes 8.
    if (left + w > mZoomArea.right) left = mZoomArea.right - w;
    if (top + h > mZoomArea.bottom) top = mZoomArea.bottom - h;
    return CqvRectD(std::min(left, left + w), std::min(top, top + h), std::max(left, left + w), std::max(top, top + h));
}

void CqvNavigator::placeRectangle(const CqvPointD& topLeftInches, const CqvSizeT<double>& visible, int sizeCorrection)
{
    const CqvPointD ppi = pixelsPerInch();
    const double x = topLeftInches.x - mZoomArea.left, y = topLeftInches.y - mZoomArea.top;
    // The added pixel keeps the border free. At 31.5 pixels per inch, an area starting 2 inches
    // inside the zoom area lands on 63 + 1 = 64, and visibleAreaInches takes the pixel off again.
    const QRect bitmapRect(roundAway(x * ppi.x) + 1, roundAway(y * ppi.y) + 1,
        roundAway(visible.width * ppi.x) + sizeCorrection, roundAway(visible.height * ppi.y) + sizeCorrection);
    mRect = rectToDisplay(bitmapRect, hasZoomSource() ? mZoomSourceSize : kNoZoomSourceSize);
    limitRectangle();
    // A rectangle placed from outside counts as already applied, so neither the queued slot nor a
    // mouse release sends it back to the preview.
    mCommittedRect = mRect;
    update();
}

void CqvNavigator::setVisibleAreaCentre(const CqvPointD& centreInches)
{
    if (!mPreviewArea) return;
    CqvPointD p = centreInches;
    // A centre of exactly (0, 0) stands for the middle of the zoom area.
    if (p.x == 0.0 && p.y == 0.0)
        p = CqvPointD((mZoomArea.left + mZoomArea.right) / 2, (mZoomArea.top + mZoomArea.bottom) / 2);
    const CqvRectD visible = mPreviewArea->zoom().getVisibleArea();
    placeRectangle(CqvPointD(p.x - visible.width() / 2, p.y - visible.height() / 2), visible.size(), -1);
}

void CqvNavigator::setVisibleAreaTopLeft(const CqvPointD& topLeftInches)
{
    if (!mPreviewArea) return;
    placeRectangle(topLeftInches, mPreviewArea->zoom().getVisibleAreaInches().size(), 0);
}

// Returns false without a preview area, otherwise the outcome of zoomToArea, or true when a 100 %
// preview is merely moved. The area is worked out before the preview changes, because it depends
// on the preview's present visible size.
bool CqvNavigator::applyVisibleArea(bool quickPreview)
{
    if (!mPreviewArea) return false;
    const CqvRectD area = visibleAreaInches();
    mVisibleAreaMoved = true;
    // Set around the calls into the preview, so that updateHighResolution does nothing until they
    // return.
    mApplying = true;
    bool result = false;
    if (!mPreviewArea->zoom().isPreview100Shown()) {
        result = mPreviewArea->zoom().zoomToArea(area, true, false, 0.0, quickPreview);
    } else {
        // While the rectangle is dragged the cached 100 % pixels fade in before the scan's.
        if (quickPreview) mPreviewArea->storedPreviews().showCachedPreview100(area);
        mPreviewArea->zoom().setVisibleAreaInches(area);
        result = true;
    }
    mApplying = false;
    return result;
}

// Reports a move once: reading the flag clears it, and a second call returns false until the next
// applyVisibleArea.
bool CqvNavigator::takeVisibleAreaMoved()
{
    const bool moved = mVisibleAreaMoved;
    mVisibleAreaMoved = false;
    return moved;
}

void CqvNavigator::setFrontFrame(CqvScanFrame* frame)
{
    if (frame == mFrontFrame) return;
    if (mFrontFrame) disconnect(mFrontFrame, nullptr, this, nullptr);
    {
        // The old front frame takes its processed look from its own output among the others
        // at the next composition; the new one is drawn through the chain.
        QWriteLocker locker(&mThumbnailLock);
        mFrameThumbnails.erase(mFrontFrame.data());
        mFrameThumbnails.erase(frame);
    }
    dropComposedImages();
    mFrontFrame = frame;
    if (!frame) return;
    connect(frame, &CqvScanFrame::signalDimensionsChanged, this, &CqvNavigator::slotScanFrameDimensionChanged,
        Qt::UniqueConnection);
    connect(frame, &CqvScanFrame::signalProcessListAndFiltersChanged, this,
        &CqvNavigator::slotSetProcessListAndFilters, Qt::UniqueConnection);
    // The signal connected above tells only of later changes, so the chain the frame already has
    // is fetched once here.
    CqvProcessList list;
    CqvFilterSettingsList filters;
    if (frame->getProcessListAndFilters(list, filters)) slotSetProcessListAndFilters(list, filters);
}

void CqvNavigator::removeFrame(CqvScanFrame* frame)
{
    // Done before the lock is taken, because setFrontFrame takes the same write lock and
    // QReadWriteLock is not recursive by default; the other order would block this thread on
    // itself.
    if (frame && frame == mFrontFrame) setFrontFrame(nullptr);
    QWriteLocker locker(&mThumbnailLock);
    mFrameThumbnails.erase(frame);
}

// Keeps the front frame, its connections and the orientation, and empties the rectangle and the
// pictures' sources.
void CqvNavigator::reset()
{
    {
        // The inner block releases the lock before the methods below are called, so they do not
        // run while this thread holds it.
        QWriteLocker locker(&mThumbnailLock);
        mFrameThumbnails.clear();
    }
    mSource.reset();
    mZoomSource.reset();
    dropComposedImages();
    slotMaskContentChanged();
    mMode = 0;
    mResolution = 0.0;
    mZoomSourceSize = QSize();
    mRect = QRect();
}

// Goes further than reset by letting go of the front frame and the orientation, but leaves the
// rectangle and the resolution as they are.
void CqvNavigator::clear()
{
    {
        QWriteLocker locker(&mThumbnailLock);
        mFrameThumbnails.clear();
    }
    mSource.reset();
    mZoomSource.reset();
    dropComposedImages();
    mMode = 0;
    setFrontFrame(nullptr);
    mZoomSourceSize = QSize();
    setOrientation(false, false, false, 0.0, 0.0);
    mOrientation = QTransform();
}

void CqvNavigator::slotScanFrameDimensionChanged()
{
    if (mFrontFrame && mMode == 2) update();
}

void CqvNavigator::slotUpdateVisibleAreaInches()
{
    // Equal rectangles mean that an earlier queued call or the mouse release has already applied
    // this position.
    if (mRect == mCommittedRect) return;
    mCommittedRect = mRect;
    applyVisibleArea(true);
}

void CqvNavigator::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->pos() - QPoint(imageLeft(), 0);
    if (point.x() < 0 || point.x() >= mImageSize.width()) return;
    if (mMode == 3) {
        if (!mRect.contains(point)) {
            // A press outside the rectangle centres it on the point, and the drag goes on from
            // there: 100 x 60 pressed at (200, 150) moves to (150, 120). The limits may shift it,
            // so the drag offset is taken afterwards.
            mRect.moveTopLeft(point - QPoint(mRect.width() / 2, mRect.height() / 2));
            limitRectangle();
            repaintRectangle();
        }
        mDragging = true;
        mDragOffset = point - mRect.topLeft();
        updateCursor(point);
        return;
    }
    if (!mPreviewArea) return;
    const size_t index = mPreviewArea->findScanFrameAt(displayPointToInches(point));
    // An index at or past the frame count means that no frame lies under the point.
    if (index >= mPreviewArea->getScanFrameCount()) return;
    CqvScanFrame* frame = mPreviewArea->getScanFrame(int(index));
    // In mode 1 a click on the frame already in front does nothing; in the other modes it still
    // zooms to that frame.
    if (mMode == 1 && frame == mPreviewArea->getFrontFrame()) return;
    mPreviewArea->activateScanFrame(frame, true);
    setFrontFrame(frame);
    // Without an overview (or over a zoom area) the navigator comes back to the whole area,
    // with its picture built when there is none.
    if (!isFrameMode()) setNavigatorMode(1);
    mPreviewArea->zoom().slotZoomToFrontFrame();
}

void CqvNavigator::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos() - QPoint(imageLeft(), 0);
    updateCursor(point);
    if (!mDragging) return;
    // The position is taken from the pointer and the fixed offset, not added up step by step, so a
    // rectangle stopped at the border does not slip away from the pointer.
    mRect.moveTopLeft(point - mDragOffset);
    limitRectangle();
    repaintRectangle();
    // Only a 100 % preview follows the drag live. At other zoom levels the new area is applied
    // once, on release.
    if (mPreviewArea && mPreviewArea->zoom().isPreview100Shown()) emit signalUpdateVisibleAreaInches();
}

void CqvNavigator::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    mDragging = false;
    updateCursor(event->pos() - QPoint(imageLeft(), 0));
    // The rectangle was not moved, or the queued slot has already applied its last position.
    if (mRect == mCommittedRect) return;
    mCommittedRect = mRect;
    applyVisibleArea(true);
}

void CqvNavigator::updateCursor(const QPoint& point)
{
    // Points beside the image keep the present cursor; only x is tested.
    if (point.x() < 0 || point.x() >= mImageSize.width()) return;
    int kind = 1;
    if (mDragging) {
        kind = 6;
    } else if (mMode == 3) {
        kind = mRect.contains(point) ? 5 : 12;
    } else if (mPreviewArea) {
        const size_t index = mPreviewArea->findScanFrameAt(displayPointToInches(point));
        // Matches the test in mousePressEvent, so the pointing hand appears just where a click
        // would act on a frame.
        const bool selectable = index < mPreviewArea->getScanFrameCount()
            && !(mMode == 1 && mPreviewArea->getScanFrame(int(index)) == mPreviewArea->getFrontFrame());
        kind = selectable ? 12 : 1;
    }
    // Hovering brings many events with the same kind, and setCursor is called only when it
    // changes.
    if (kind == mCursorKind) return;
    mCursorKind = kind;
    setCursor(shapeOfKind(kind));
}

void CqvNavigator::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!mImage.isNull()) {
        QPainter painter(this);
        painter.save();
        if (!isEnabled()) painter.setOpacity(0.4);
        const int left = imageLeft();
        painter.drawPixmap(QRect(QPoint(left, 0), mImageSize), mImage);
        if (mMode == 3 && mRect.isValid()) {
            painter.setPen(QPen(QColor(Qt::yellow), 2));
            painter.setBrush(Qt::NoBrush);
            // The rectangle is kept in image pixels, so the centring offset is added only for
            // drawing.
            painter.drawRect(mRect.translated(left, 0));
        }
        painter.restore();
    }
    if (mPreviewArea && mPreviewArea->getWorkflowMode() == 1)
        if (QDockWidget* dock = holdingDock(this)) dock->hide();
}
