/*
 * Converts between inches on the scan area, pixels of the preview bitmap and positions in the
 * widget, and works out which area a zoom shows. getPixelsPerInch links the first two by dividing
 * mInBitmapSize by mVisibleAreaInches, so a preview pixel position holds only until one of them
 * changes. A scale of zero stands for no scale, and conversions test for it before they use it.
 * Rotation and mirroring belong to the widget side and leave bitmap pixels and inches alone. The
 * setters that emit signals store the new area first, so that slots read the new value.
 */
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaBitmaps.h"

#include "Base/qvSystem.h"
#include "Dialog/qvFrameEditor.h"
#include "Image/qvPixelT.h"

#include "Preview/qvNavigator.h"
#include "Preview/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"

#include <algorithm>
#include <cmath>

namespace {
CqvRectD normalisedRect(const CqvRectD& r)
{
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

// Both rectangles are put in order first, so swapped edges do not make a difference. A tolerance
// of 0 asks for exactly equal edges.
bool rectsEqualWithin(const CqvRectD& a, const CqvRectD& b, double t)
{
    const CqvRectD na = normalisedRect(a), nb = normalisedRect(b);
    return std::fabs(na.left - nb.left) <= t && std::fabs(na.right - nb.right) <= t
        && std::fabs(na.top - nb.top) <= t && std::fabs(na.bottom - nb.bottom) <= t;
}

// Touching edges count as inside. The edges are compared as they are, so both rectangles should
// already be in order.
bool rectInside(const CqvRectD& inner, const CqvRectD& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
        && inner.bottom <= outer.bottom;
}
} // namespace

// 800 pixels over a visible width of 4 inches give 200. The two axes are worked out separately and
// may differ. If either extent is zero, both values are zero.
CqvPointD CqvPreviewArea::getPixelsPerInch() const
{
    const double w = mVisibleAreaInches.width(), h = mVisibleAreaInches.height();
    if (w == 0.0 || h == 0.0) return CqvPointD();
    return CqvPointD(mInBitmapSize.width / w, mInBitmapSize.height / h);
}

CqvPointT<int> CqvPreviewArea::inchesToPreviewPixel(const CqvPointD& point) const
{
    const CqvPointD s = getPixelsPerInch();
    if (s.x == 0.0 || s.y == 0.0) return CqvPointT<int>();
    // The cast cuts towards zero, so 149.9 becomes 149. The result is not limited to the bitmap;
    // inchesToPreviewPixelClamped does that.
    return CqvPointT<int>(int((point.x - mVisibleAreaInches.left) * s.x), int((point.y - mVisibleAreaInches.top) * s.y));
}

CqvPointD CqvPreviewArea::inchesToPixel(const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin)
{
    if (scale.x == 0.0 || scale.y == 0.0) return CqvPointD();
    return CqvPointD((point.x - origin.x) * scale.x, (point.y - origin.y) * scale.y);
}

CqvPointT<int> CqvPreviewArea::inchesToPixelRounded(const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin)
{
    const CqvPointD p = inchesToPixel(point, scale, origin);
    // Adding 0.5 before the cast rounds non-negative positions to the nearest pixel: 12.4 becomes
    // 12 and 12.5 becomes 13.
    return CqvPointT<int>(int(p.x + 0.5), int(p.y + 0.5));
}

CqvPointT<int> CqvPreviewArea::inchesToPreviewPixelClamped(const CqvPointD& point) const
{
    const CqvPointT<int> p = inchesToPreviewPixel(point);
    // The last valid pixel is size - 1. The inner max keeps the upper bound at 0 for an empty
    // bitmap, because std::clamp requires that its bounds are in order.
    return CqvPointT<int>(std::clamp(p.x, 0, std::max(0, mInBitmapSize.width - 1)),
        std::clamp(p.y, 0, std::max(0, mInBitmapSize.height - 1)));
}

// QTransform applies the operation added last to a point first: the rotation comes before the
// mirroring. The flips therefore act along the widget's axes, and reordering these calls would
// mirror a rotated image along the other axis.
QTransform CqvPreviewArea::getOrientationTransform() const
{
    QTransform t;
    if (mFlipVToWidget) t.scale(1, -1);
    if (mFlipHToWidget) t.scale(-1, 1);
    if (mRotateToWidget) t.rotate(90.0, Qt::ZAxis);
    return t;
}

// Takes a position as a fraction of the displayed image and undoes the orientation. With only the
// horizontal flip set, 0.25 turns into 0.75; for a visible area starting at 2 inches and 4 inches
// wide this gives x = 5.
CqvPointD CqvPreviewArea::mapWidgetToInches(const CqvPointD& fraction) const
{
    // The orientation transform on a 1 × 1 image, so that fractions stay fractions.
    const QTransform oriented = QImage::trueMatrix(getOrientationTransform(), 1, 1);
    const QPointF p = oriented.inverted().map(QPointF(fraction.x, fraction.y));
    return CqvPointD(mVisibleAreaInches.left + mVisibleAreaInches.width() * p.x(),
        mVisibleAreaInches.top + mVisibleAreaInches.height() * p.y());
}

CqvSizeT<int> CqvPreviewArea::getDisplaySize() const
{
    return mRotateToWidget ? CqvSizeT<int>(mInBitmapSize.height, mInBitmapSize.width) : mInBitmapSize;
}

// Only the rotation matters here, as it exchanges the axes; mirroring leaves the extent as it is.
CqvRectD CqvPreviewArea::getAreaInchesDisplayed() const
{
    if (!mRotateToWidget) return mAreaInches;
    return normalisedRect(CqvRectD(mAreaInches.top, mAreaInches.left, mAreaInches.bottom, mAreaInches.right));
}

// Widens the rectangle to whole pixels, so that partly covered ones are included, then cuts it to
// the visible area. At 100 pixels per inch from an origin of 0, edges at 1.234 and 2.341 inches
// move to 1.23 and 2.35.
CqvRectD CqvPreviewArea::snapToPreviewPixels(const CqvRectD& rect) const
{
    const CqvPointD s = getPixelsPerInch();
    const CqvPointD v(mVisibleAreaInches.left, mVisibleAreaInches.top);
    CqvRectD r = rect;
    if (s.x != 0.0) {
        r.left = std::trunc((rect.left - v.x) * s.x) / s.x + v.x;
        r.right = std::ceil((rect.right - v.x) * s.x) / s.x + v.x;
    }
    if (s.y != 0.0) {
        r.top = std::trunc((rect.top - v.y) * s.y) / s.y + v.y;
        r.bottom = std::ceil((rect.bottom - v.y) * s.y) / s.y + v.y;
    }
    return CqvRectD(std::max(r.left, mVisibleAreaInches.left), std::max(r.top, mVisibleAreaInches.top),
        std::min(r.right, mVisibleAreaInches.right), std::min(r.bottom, mVisibleAreaInches.bottom));
}

CqvSizeT<int> CqvPreviewArea::getOutputSize(double zoom, const CqvRectD& rect, bool keepAxes) const
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return CqvSizeT<int>();
    const CqvSizeD res = front->getScaledResolution();
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values.
    if (!(res.width * zoom > 0.0) || !(res.height * zoom > 0.0)) return CqvSizeT<int>();
    const int w = int(rect.width() * res.width * zoom);
    const int h = int(rect.height() * res.height * zoom);
    // A rectangle of 4 by 5 inches at a scaled resolution of 300 and zoom 0.5 gives 600 by 750, or
    // 750 by 600 for a rotated view unless keepAxes is set.
    return mRotateToWidget && !keepAxes ? CqvSizeT<int>(h, w) : CqvSizeT<int>(w, h);
}

// Right and bottom are exclusive, so the last pixel lies one before them. A rectangle without
// pixels gives a default point.
CqvPointT<int> CqvPreviewArea::getRightBottom(const CqvRect& rect)
{
    if (rect.right - rect.left <= 0 || rect.bottom - rect.top <= 0) return CqvPointT<int>();
    return CqvPointT<int>(rect.right - 1, rect.bottom - 1);
}

// The caller chooses the scale, so the points need not match the preview bitmap. They are relative
// to the visible area's corner and are not clipped.
QVector<CqvPointD> CqvPreviewArea::getCalibrationPolygonPixels(const CqvPointD& scale) const
{
    QVector<CqvPointD> points;
    if (scale.x == 0.0 || scale.y == 0.0) return points;
    const CqvPointD origin(mVisibleAreaInches.left, mVisibleAreaInches.top);
    for (int i = 0; i < mCalibrationPolygonInches.size(); ++i)
        points.append(inchesToPixel(mCalibrationPolygonInches.at(i), scale, origin));
    return points;
}

// Leaves a margin of 5 percent on each side: an area from 0 to 10 inches gives 0.5 to 9.5.
CqvRectD CqvPreviewArea::getDefaultFrameRect() const
{
    const double w = mAreaInches.width(), h = mAreaInches.height();
    return normalisedRect(CqvRectD(mAreaInches.left + 0.05 * w, mAreaInches.top + 0.05 * h,
        mAreaInches.left + 0.95 * w, mAreaInches.top + 0.95 * h));
}

CqvRectD CqvPreviewArea::getFrontFrameZoomRect() const
{
    CqvScanFrame* front = getFrontFrame();
    if (!front) return CqvRectD();
    const CqvRectD b = front->getAreaInches().boundingRect();
    // The margin is 3 percent of the frame's bounding rectangle on each side, 0.15 inches for a
    // width of 5. At the border of the scan area the cut below takes it away again.
    const double mx = 0.03 * b.width(), my = 0.03 * b.height();
    const CqvRectD grown(b.left - mx, b.top - my, b.right + mx, b.bottom + my);
    return CqvRectD(std::max(grown.left, mAreaInches.left), std::max(grown.top, mAreaInches.top),
        std::min(grown.right, mAreaInches.right), std::min(grown.bottom, mAreaInches.bottom));
}

// Gives the area to change to: the whole area when zoomed, otherwise the front frame's
// surroundings. If these already fill the whole area, the default rectangle tells that there is
// nothing to toggle.
CqvRectD CqvPreviewArea::getZoomToggleRect() const
{
    if (isZoomed(0.0)) return mAreaInches;
    const CqvRectD front = getFrontFrameZoomRect();
    return rectsEqualWithin(front, mAreaInches, 0.0) ? CqvRectD() : front;
}

// The temporary area replaces the visible one only during a drag and only once it is set; four
// zero edges mean unset.
CqvRectD CqvPreviewArea::getVisibleArea() const
{
    const CqvRectD& t = mTemporaryVisibleAreaInches;
    const bool allZero = t.left == 0.0 && t.top == 0.0 && t.right == 0.0 && t.bottom == 0.0;
    return mPreview100Dragging && !allZero ? t : mVisibleAreaInches;
}

bool CqvPreviewArea::isZoomed(double tolerance) const
{
    return !rectsEqualWithin(mVisibleAreaInches, mAreaInches, tolerance);
}

bool CqvPreviewArea::isPreview100Shown() const
{
    return !!mPreview100AreaInches.hasArea() && mPreview100Shown;
}

// False whenever the preview is zoomed, even if the preview-100 area itself lies inside the scan
// area.
bool CqvPreviewArea::isPreview100AreaInsideArea() const
{
    const CqvRectD& p = mPreview100AreaInches;
    const bool allZero = p.left == 0.0 && p.top == 0.0 && p.right == 0.0 && p.bottom == 0.0;
    return !isZoomed(0.0) && !allZero && (rectsEqualWithin(p, mAreaInches, 0.0) || rectInside(p, mAreaInches));
}

bool CqvPreviewArea::canZoomInFurther(double factor) const
{
    const CqvRectD f = getFrontFrameZoomRect();
    // Both axes must leave room. A visible area of 8 by 10 inches and a frame rectangle of 2 by 4
    // give 4 and 2.5, so factor 5 passes and factor 3 does not. A frame rectangle without extent
    // yields infinity or NaN, and so false.
    return factor > mVisibleAreaInches.width() / f.width() && factor > mVisibleAreaInches.height() / f.height();
}

bool CqvPreviewArea::isInsideArea(const CqvRectD& rect) const
{
    return rectInside(rect, mAreaInches);
}

bool CqvPreviewArea::isInsideVisibleArea(const CqvPointD& point) const
{
    return point.x >= mVisibleAreaInches.left && point.x <= mVisibleAreaInches.right
        && point.y >= mVisibleAreaInches.top && point.y <= mVisibleAreaInches.bottom;
}

// Tests against the polygon's bounding rectangle, so a point in a corner outside the polygon
// itself still counts.
bool CqvPreviewArea::isInsideCalibrationPolygonBounds(const CqvPointD& point) const
{
    if (mCalibrationPolygonInches.size() == 0) return false;
    double left = mCalibrationPolygonInches.at(0).x, right = left;
    double top = mCalibrationPolygonInches.at(0).y, bottom = top;
    for (int i = 1; i < mCalibrationPolygonInches.size(); ++i) {
        const CqvPointD& p = mCalibrationPolygonInches.at(i);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

// Gives the ratio of shown pixels to the front frame's scaled resolution; 0.0 means that there is
// no scale. With unbounded set, the widget's available size replaces its current size.
double CqvPreviewArea::getZoomScale(const CqvRectD& rect, bool unbounded) const
{
    CqvScanFrame* front = getFrontFrame();
    if (!rect.hasArea() || !front) return 0.0;
    const CqvSizeD res = front->getScaledResolution();
    if (!(res.width > 0.0) || !(res.height > 0.0)) return 0.0;
    double w = mInBitmapSize.width, h = mInBitmapSize.height;
    if (const CqvPreviewWidget* widget = mPreviewWidget.data()) {
        // What the widget would show of the rectangle: its fitted image size.
        const double ratio = mRotateToWidget ? rect.width() / rect.height() : rect.height() / rect.width();
        const QSize fitted
            = widget->fittedPixmapSize(ratio, unbounded ? widget->availableSize() : widget->size());
        // The fitted size is in widget axes and is turned back, because the division below works
        // in scan axes.
        w = mRotateToWidget ? fitted.height() : fitted.width();
        h = mRotateToWidget ? fitted.width() : fitted.height();
    }
    // The longer side decides: a rectangle of 4 by 2 inches at resolution 300, shown 600 pixels
    // wide, gives 600 / 1200 = 0.5. A square uses its height.
    if (rect.width() > rect.height()) return w / (rect.width() * res.width);
    return h / (rect.height() * res.height);
}

// Moves the interval without changing its length: -1 to 3 within bounds of 0 to 10 becomes 0 to 4.
// An interval longer than the bounds still sticks out at the other end.
void CqvPreviewArea::shiftInside(double& low, double& high, double lowBound, double highBound)
{
    if (low < lowBound) {
        high += lowBound - low;
        low = lowBound;
    } else if (high > highBound) {
        low -= high - highBound;
        high = highBound;
    }
}

CqvRectD CqvPreviewArea::getZoomedArea(double zoom, const CqvPointD& centre, const CqvRectD& bounds) const
{
    CqvScanFrame* front = getFrontFrame();
    if (!(zoom > 0.0) || !front) return CqvRectD();
    const CqvSizeD res = front->getScaledResolution();
    const double rx = res.width * zoom, ry = res.height * zoom;
    if (!(rx > 0.0) && !(ry > 0.0)) return CqvRectD();
    // The zoomed view fills the widget; without one, the preview bitmap stands in for it.
    const CqvSizeT<int> shown = mPreviewWidget ? getWidgetSize() : mInBitmapSize;
    double w = shown.width / rx, h = shown.height / ry;
    // The small reduction leaves room for rounding when the rectangle is shifted to the border;
    // otherwise an edge could land just outside and the final check would return an empty result.
    w = std::min(w, bounds.width() - 1e-10);
    h = std::min(h, bounds.height() - 1e-10);
    CqvRectD r(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2);
    shiftInside(r.left, r.right, bounds.left, bounds.right);
    shiftInside(r.top, r.bottom, bounds.top, bounds.bottom);
    return rectInside(r, bounds) ? r : CqvRectD();
}

// Top left corner of the centred image in global screen coordinates. It lies left of or above the
// widget when the image is larger than the widget.
QPoint CqvPreviewArea::getCenteredImagePosition() const
{
    const CqvScanFrame* front = getFrontFrame();
    if (!mPreviewWidget || !front) return QPoint();
    const CqvSizeD resolution = front->getScaledResolution();
    const double zoom = getZoomScaleOfVisibleArea(false);
    int w = int(mVisibleAreaInches.width() * resolution.width * zoom);
    int h = int(mVisibleAreaInches.height() * resolution.height * zoom);
    if (mRotateToWidget) std::swap(w, h);
    return mPreviewWidget->mapToGlobal(QPoint(0, 0))
        + QPoint((mPreviewWidget->width() - w) / 2, (mPreviewWidget->height() - h) / 2);
}

// ---- areas and pixel rectangles ----

void CqvPreviewArea::setAreaInches(const CqvRectD& rect)
{
    // The navigator mirrors and turns over the extent of the whole area: it takes a new one.
    if (mNavigator)
        mNavigator->setOrientation(mRotateToWidget, mFlipHToWidget, mFlipVToWidget, rect.width(), rect.height());
    // Stored before the frames, the editor and the signal's receivers are told, so they find the
    // new area when they ask for it.
    if (rect == mAreaInches) return;
    mAreaInches = rect;
    // A frame's whole-frame exact preview and its job entry were measured against the old area.
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->slotDimensionsChanged();
    // The editor keeps the frames inside the scan area.
    if (getFrameEditor()) getFrameEditor()->setMaximumArea(rect);
    emit signalDimensionsChanged();
    // The smallest zoom is the one that shows the whole area; without a front frame there is
    // no resolution to give a scale, and its arrival renews the range.
    if (getFrontFrame()) slotUpdateZoomRangeAndScale();
}

void CqvPreviewArea::changeVisibleAreaInches(const CqvRectD& rect)
{
    if (rect == mVisibleAreaInches) return;
    mVisibleAreaInches = rect;
    emit signalDimensionsChanged();
    // The scale is worked out from the area just stored, and is 0.0 while there is no front frame.
    emit signalZoomScaleChanged(getZoomScale(mVisibleAreaInches, false));
}

// Setting it has no effect on getVisibleArea until mPreview100Dragging is true. A rectangle of
// zeros takes it back.
void CqvPreviewArea::setTemporaryVisibleAreaInches(const CqvRectD& rect)
{
    if (rect == mTemporaryVisibleAreaInches) return;
    mTemporaryVisibleAreaInches = rect;
    emit signalUpdateTemporaryVisibleAreaInches();
}

// Emits nothing; the caller learns from the result whether the area changed and must act on it.
bool CqvPreviewArea::setPreview100AreaInches(const CqvRectD& rect)
{
    if (rect == mPreview100AreaInches) return false;
    mPreview100AreaInches = rect;
    return true;
}

CqvRect CqvPreviewArea::inchesRectToPixels(const CqvRectD& rect, const CqvPointD& resolution, const CqvPointD& origin)
{
    if (resolution.x == 0.0 || resolution.y == 0.0) return CqvRect();
    // Each corner is rounded for itself, not the width, so rectangles that share an edge in inches
    // share it in pixels, without gap or overlap.
    const CqvPointT<int> a = inchesToPixelRounded(CqvPointD(rect.left, rect.top), resolution, origin);
    const CqvPointT<int> b = inchesToPixelRounded(CqvPointD(rect.right, rect.bottom), resolution, origin);
    return CqvRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CqvRect CqvPreviewArea::inchesRectToPreviewPixels(const CqvRectD& rect) const
{
    // A feeder page is scanned whole, at its own resolution, into its own bitmap.
    if (mADFMode) {
        const QPair<double, double> resolution = mBitmaps->getADFResolution();
        // Origin is the corner of the whole area here, while the normal preview below counts from
        // the visible area.
        return inchesRectToPixels(
            rect, CqvPointD(resolution.first, resolution.second), CqvPointD(mAreaInches.left, mAreaInches.top));
    }
    return inchesRectToPixels(rect, getPixelsPerInch(), CqvPointD(mVisibleAreaInches.left, mVisibleAreaInches.top));
}

CqvRect CqvPreviewArea::inchesRectToPreviewPixelsClamped(const CqvRectD& rect) const
{
    return clampRectToBitmap(inchesRectToPreviewPixels(rect));
}

// Uses the bitmap's own resolution and takes its first pixel to lie at the corner of the whole
// area, whatever part is visible.
CqvRect CqvPreviewArea::inchesRectToBitmapPixels(const CqvRectD& rect, const CqvBitmapBase* bitmap) const
{
    if (!bitmap) return CqvRect();
    return inchesRectToPixels(rect, CqvPointD(bitmap->getResolutionX(), bitmap->getResolutionY()),
        CqvPointD(mAreaInches.left, mAreaInches.top));
}

// The right and bottom edges are those of the last pixel's start: columns 0 to 200 at 100 pixels
// per inch give 0 to 1.99 inches, not 2.
CqvRectD CqvPreviewArea::previewPixelsToInchesRect(const CqvRect& rect) const
{
    const CqvPointD r = getPixelsPerInch();
    if (r.x == 0.0 || r.y == 0.0) return CqvRectD();
    const CqvPointD o(mVisibleAreaInches.left, mVisibleAreaInches.top);
    return normalisedRect(CqvRectD(rect.left / r.x + o.x, rect.top / r.y + o.y, (rect.right - 1) / r.x + o.x,
        (rect.bottom - 1) / r.y + o.y));
}

// The distances are taken off on both sides, so a width of 3 shrunk by 1 leaves 1. If the edges
// would cross, a default rectangle comes back; a width of exactly zero is still returned.
CqvRectD CqvPreviewArea::shrinkRect(const CqvRectD& rect, double dx, double dy)
{
    CqvRectD r = normalisedRect(rect);
    r.left += dx;
    r.right -= dx;
    r.top += dy;
    r.bottom -= dy;
    if (r.right < r.left || r.bottom < r.top) return CqvRectD();
    return r;
}

std::array<float, 4> CqvPreviewArea::pixelToUnitColour(quint16 c0, quint16 c1, quint16 c2, quint16 c3)
{
    return {float(c0 / 65535.0), float(c1 / 65535.0), float(c2 / 65535.0), float(c3 / 65535.0)};
}

CqvBitmapBase* CqvPreviewArea::createFrameOutBitmap() const
{
    if (mInBitmapSize.width < 1 || mInBitmapSize.height < 1) return nullptr;
    CqvBitmapBase* bitmap = createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode(3), mInBitmapSize, 0);
    // Filled with 1.0 except in image file mode, where the content stays as
    // createBitmapByPixelType left it.
    if (bitmap && !NqvSystem::isImageFileMode()) bitmap->fill(1.0f);
    return bitmap;
}

bool CqvPreviewArea::isNavigatorOverviewMode() const
{
    return mNavigator && mNavigator->isOverviewMode();
}

CqvRectD CqvPreviewArea::getFrameToolArea() const
{
    // The overview shows the whole area with the visible part marked: frames stay in that part.
    return isNavigatorOverviewMode() ? mVisibleAreaInches : mAreaInches;
}

// In overview mode a rectangle inside the scan area is still refused if it leaves the visible
// part.
bool CqvPreviewArea::isInsideNavigatorArea(const CqvRectD& rect) const
{
    return rect.isInside(getFrameToolArea());
}
