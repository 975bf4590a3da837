/*
 * Converts between scan-area inches, preview bitmap pixels and widget fractions, and answers what
 * part of the area is in view. Most results derive from two rectangles in inches: mAreaInches, the
 * whole area, and mVisibleAreaInches, the part the preview bitmap covers. getPixelsPerInch divides
 * the bitmap size by the visible area, so the pixel conversions hold only while the two belong
 * together. mPreview100AreaInches describes the 100 % view, and without area it means that no such
 * view is open. Rotation and mirroring are kept as flags and applied where a result is meant for
 * the widget. The setters that emit signals store the new rectangle first, so a receiver that asks
 * back gets the new state.
 */
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Geometry/qvPreviewGeometryContext.h"

#include "Base/qvSystem.h"
#include "Dialog/qvFrameEditor.h"
#include "Options/qvFilterOptions.h"
#include "Image/qvPixelT.h"

#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Puts the edges in order, so that width and height are not negative whichever corner came first.
CqvRectD normalisedRect(const CqvRectD& r)
{
    return CqvRectD(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}

// Compares edge by edge after ordering both rectangles, so a mirrored one equals its ordered twin.
// The tolerance is in the rectangles' own unit and inclusive; 0.0 asks for exact equality.
bool rectsEqualWithin(const CqvRectD& a, const CqvRectD& b, double t)
{
    const CqvRectD na = normalisedRect(a), nb = normalisedRect(b);
    return std::fabs(na.left - nb.left) <= t && std::fabs(na.right - nb.right) <= t
        && std::fabs(na.top - nb.top) <= t && std::fabs(na.bottom - nb.bottom) <= t;
}

// Shared edges count as inside. The edges are not ordered here, so both rectangles must come in
// with left <= right and top <= bottom.
bool rectInside(const CqvRectD& inner, const CqvRectD& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
        && inner.bottom <= outer.bottom;
}
} // namespace

// The object gets no Qt parent, so its lifetime is up to whoever holds it. The owner passed in
// becomes the parent of the timer only.
CqvPreviewAreaZoom::CqvPreviewAreaZoom(CqvPreviewGeometryContext& area, QObject& owner) : QObject(nullptr), mArea(area)
{
    // A child of the area, like the area's other timers; the part goes before it.
    mPreview100DraggingTimer = new QTimer(&owner);
    // It runs out once per start. The slot starts it again while the left button is still down, so
    // a held drag is looked at every 500 ms until the button is up.
    mPreview100DraggingTimer->setSingleShot(true);
    mPreview100DraggingTimer->setInterval(500);
    // Space starts a drag of the 100 % preview; the drag ends once the timer runs out
    // with the mouse button up.
    connect(mPreview100DraggingTimer, &QTimer::timeout, this,
        &CqvPreviewAreaZoom::slotPreview100DraggingTimerFinished);
}

CqvPreviewAreaZoom::~CqvPreviewAreaZoom() = default;

// Forgets the areas and the orientation without a signal or repaint. With no visible area,
// getPixelsPerInch returns zeros and the conversions fall back to default results until a new area
// is set.
void CqvPreviewAreaZoom::resetGeometry()
{
    mAreaInches = mPreview100AreaInches = mVisibleAreaInches = CqvRectD();
    mRotateToWidget = mFlipHToWidget = mFlipVToWidget = false;
}

// A zoom tool scale of 0.0 means that the tool is not armed: getZoomedArea refuses it, so pointer
// moves produce no zoom rectangle.
void CqvPreviewAreaZoom::resetZoomTool()
{
    mPendingZoomRect = CqvRectD();
    mZoomToolScale = 0.0;
    mLastZoomScale = 0.0;
}

// Stores the flags and nothing more. The navigator hears of them through setAreaInches, which
// passes them on even when the area itself stays the same.
void CqvPreviewAreaZoom::setOrientationToWidget(bool rotate, bool flipH, bool flipV)
{
    mRotateToWidget = rotate;
    mFlipHToWidget = flipH;
    mFlipVToWidget = flipV;
}

// Goes by the bitmap as it lies in memory, before any rotation to the widget; a square one is not
// landscape.
bool CqvPreviewAreaZoom::isLandscape() const
{
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    return size.height < size.width;
}

// The two axes are worked out separately and may differ slightly, as the bitmap has whole pixels.
// A bitmap 800 pixels wide over 4 visible inches gives 200. A visible area without extent gives
// zeros, which callers must test for before they divide.
CqvPointD CqvPreviewAreaZoom::getPixelsPerInch() const
{
    const double w = mVisibleAreaInches.width(), h = mVisibleAreaInches.height();
    if (w == 0.0 || h == 0.0) return CqvPointD();
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    return CqvPointD(size.width / w, size.height / h);
}

CqvPointT<int> CqvPreviewAreaZoom::inchesToPreviewPixel(const CqvPointD& point) const
{
    const CqvPointD s = getPixelsPerInch();
    if (s.x == 0.0 || s.y == 0.0) return CqvPointT<int>();
    return CqvPointT<int>(int((point.x - mVisibleAreaInches.left) * s.x), int((point.y - mVisibleAreaInches.top) * s.y));
}

// Keeps the fraction, for callers that draw or round by themselves. The scale is in pixels per
// inch, and the origin is the point in inches that falls on pixel 0, 0.
CqvPointD CqvPreviewAreaZoom::inchesToPixel(
    const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin)
{
    if (scale.x == 0.0 || scale.y == 0.0) return CqvPointD();
    return CqvPointD((point.x - origin.x) * scale.x, (point.y - origin.y) * scale.y);
}

// Adds one half and cuts off, which rounds to the nearest pixel for points right of and below the
// origin: 12.5 becomes 13.
CqvPointT<int> CqvPreviewAreaZoom::inchesToPixelRounded(
    const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin)
{
    const CqvPointD p = inchesToPixel(point, scale, origin);
    return CqvPointT<int>(int(p.x + 0.5), int(p.y + 0.5));
}

CqvPointT<int> CqvPreviewAreaZoom::inchesToPreviewPixelClamped(const CqvPointD& point) const
{
    const CqvPointT<int> p = inchesToPreviewPixel(point);
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    // The last valid index is size - 1. The inner max keeps the upper limit at 0 for an empty
    // bitmap, since std::clamp must not get an upper limit below the lower one.
    return CqvPointT<int>(
        std::clamp(p.x, 0, std::max(0, size.width - 1)), std::clamp(p.y, 0, std::max(0, size.height - 1)));
}

// QTransform puts each new step in front of the earlier ones, so a point is rotated first and
// mirrored afterwards. The flips therefore act along the widget's axes, not the bitmap's; another
// order of these lines would swap them for a rotated preview.
QTransform CqvPreviewAreaZoom::getOrientationTransform() const
{
    QTransform t;
    if (mFlipVToWidget) t.scale(1, -1);
    if (mFlipHToWidget) t.scale(-1, 1);
    if (mRotateToWidget) t.rotate(90.0, Qt::ZAxis);
    return t;
}

CqvPointD CqvPreviewAreaZoom::mapWidgetToInches(const CqvPointD& fraction) const
{
    // The orientation transform on a 1 × 1 image, so that fractions stay fractions.
    const QTransform oriented = QImage::trueMatrix(getOrientationTransform(), 1, 1);
    // The inverse leads from the widget back to the unturned area. With rotation alone the forward
    // map is (x, y) to (1 - y, x), so the widget's top left corner (0, 0) comes back as (0, 1),
    // the bottom left of the visible area.
    const QPointF p = oriented.inverted().map(QPointF(fraction.x, fraction.y));
    return CqvPointD(mVisibleAreaInches.left + mVisibleAreaInches.width() * p.x(),
        mVisibleAreaInches.top + mVisibleAreaInches.height() * p.y());
}

// A quarter turn swaps width and height; mirroring leaves the size alone.
CqvSizeT<int> CqvPreviewAreaZoom::getDisplaySize() const
{
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    return mRotateToWidget ? CqvSizeT<int>(size.height, size.width) : size;
}

// Swaps the axes for a rotated preview but ignores the flips, so it serves for extents and
// proportions rather than for finding a point.
CqvRectD CqvPreviewAreaZoom::getAreaInchesDisplayed() const
{
    if (!mRotateToWidget) return mAreaInches;
    return normalisedRect(CqvRectD(mAreaInches.top, mAreaInches.left, mAreaInches.bottom, mAreaInches.right));
}

// Widens a rectangle to whole preview pixels and then cuts it to the visible area. At 10 pixels
// per inch from origin 0, 1.23 to 2.51 inches becomes 1.2 to 2.6. An axis without a scale is not
// snapped, only cut.
CqvRectD CqvPreviewAreaZoom::snapToPreviewPixels(const CqvRectD& rect) const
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

// Size in pixels of the rectangle at the front frame's scaled resolution times the zoom, with
// fractions cut off. 4 × 6 inches at 300 and zoom 0.5 give 600 × 900, or 900 × 600 when the
// preview is rotated; keepAxes leaves out that swap.
CqvSizeT<int> CqvPreviewAreaZoom::getOutputSize(double zoom, const CqvRectD& rect, bool keepAxes) const
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return CqvSizeT<int>();
    const CqvSizeD res = front->getScaledResolution();
    // Written as a negated comparison so that a NaN is turned away too.
    if (!(res.width * zoom > 0.0) || !(res.height * zoom > 0.0)) return CqvSizeT<int>();
    const int w = int(rect.width() * res.width * zoom);
    const int h = int(rect.height() * res.height * zoom);
    return mRotateToWidget && !keepAxes ? CqvSizeT<int>(h, w) : CqvSizeT<int>(w, h);
}

// The right and bottom edges are exclusive, so the last pixel lies one before them. An empty
// rectangle gives the default point instead of one before its own start.
CqvPointT<int> CqvPreviewAreaZoom::getRightBottom(const CqvRect& rect)
{
    if (rect.right - rect.left <= 0 || rect.bottom - rect.top <= 0) return CqvPointT<int>();
    return CqvPointT<int>(rect.right - 1, rect.bottom - 1);
}

// Positions are relative to the visible area's corner at the scale given, which need not be the
// preview bitmap's own. Points outside the view are kept, so the polygon's shape stays whole.
QVector<CqvPointD> CqvPreviewAreaZoom::getCalibrationPolygonPixels(const CqvPointD& scale) const
{
    QVector<CqvPointD> points;
    if (scale.x == 0.0 || scale.y == 0.0) return points;
    const CqvPointD origin(mVisibleAreaInches.left, mVisibleAreaInches.top);
    for (int i = 0; i < mArea.getCalibrationPolygonInches().size(); ++i)
        points.append(inchesToPixel(mArea.getCalibrationPolygonInches().at(i), scale, origin));
    return points;
}

// The whole area less 5 % at each side: an area from 0 to 10 inches gives 0.5 to 9.5.
CqvRectD CqvPreviewAreaZoom::getDefaultFrameRect() const
{
    const double w = mAreaInches.width(), h = mAreaInches.height();
    return normalisedRect(CqvRectD(mAreaInches.left + 0.05 * w, mAreaInches.top + 0.05 * h,
        mAreaInches.left + 0.95 * w, mAreaInches.top + 0.95 * h));
}

// The frame's bounding box with 3 % of its size added at each side, then cut to the area. A frame
// from 2 to 12 inches gives 1.7 to 12.3. A rotated frame counts with the box around it.
CqvRectD CqvPreviewAreaZoom::getFrontFrameZoomRect() const
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return CqvRectD();
    const CqvRectD b = front->getAreaInches().boundingRect();
    const double mx = 0.03 * b.width(), my = 0.03 * b.height();
    const CqvRectD grown(b.left - mx, b.top - my, b.right + mx, b.bottom + my);
    return CqvRectD(std::max(grown.left, mAreaInches.left), std::max(grown.top, mAreaInches.top),
        std::min(grown.right, mAreaInches.right), std::min(grown.bottom, mAreaInches.bottom));
}

// The target of a zoom toggle: the whole area when zoomed in, else the front frame with its
// margin. The default rectangle means that there is nothing to toggle to, as when the frame
// already fills the area.
CqvRectD CqvPreviewAreaZoom::getZoomToggleRect() const
{
    if (isZoomed(0.0)) return mAreaInches;
    const CqvRectD front = getFrontFrameZoomRect();
    return rectsEqualWithin(front, mAreaInches, 0.0) ? CqvRectD() : front;
}

// While the 100 % preview is dragged, the temporary area stands in for the real one, which stays
// unchanged until applyTemporaryVisibleArea takes the move over. An all-zero temporary area means
// that no move has been made yet.
CqvRectD CqvPreviewAreaZoom::getVisibleArea() const
{
    const CqvRectD& t = mTemporaryVisibleAreaInches;
    const bool allZero = t.left == 0.0 && t.top == 0.0 && t.right == 0.0 && t.bottom == 0.0;
    return mPreview100Dragging && !allZero ? t : mVisibleAreaInches;
}

bool CqvPreviewAreaZoom::isVisibleAreaInsideFrontFrame() const
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return false;
    const CqvPolygonD polygon = front->getAreaInches().cornerPoints();
    // Tests the polygon at the view's top and bottom rows only. For a convex shape that is enough:
    // if both ends of the two rows lie inside, so does what is between them.
    for (double y : {mVisibleAreaInches.top, mVisibleAreaInches.bottom}) {
        double xmin = 0.0, xmax = 0.0;
        if (!polygon.getRowSpan(y, &xmin, &xmax)) return false;
        if (xmin > mVisibleAreaInches.left || xmax < mVisibleAreaInches.right) return false;
    }
    return true;
}

// The tolerance is in inches per edge; 0.0 counts the smallest difference as zoomed.
bool CqvPreviewAreaZoom::isZoomed(double tolerance) const
{
    return !rectsEqualWithin(mVisibleAreaInches, mAreaInches, tolerance);
}

bool CqvPreviewAreaZoom::isPreview100Shown() const
{
    return !!mPreview100AreaInches.hasArea() && mPreview100Shown;
}

// Holds only while the whole area is in view; once zoomed the answer is false, whatever the 100 %
// area is. zoomToArea uses it to decide whether a zoom leaves the 100 % view.
bool CqvPreviewAreaZoom::isPreview100AreaInsideArea() const
{
    const CqvRectD& p = mPreview100AreaInches;
    const bool allZero = p.left == 0.0 && p.top == 0.0 && p.right == 0.0 && p.bottom == 0.0;
    return !isZoomed(0.0) && !allZero && (rectsEqualWithin(p, mAreaInches, 0.0) || rectInside(p, mAreaInches));
}

bool CqvPreviewAreaZoom::hasFrontFrameFullResolution() const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return false;
    if (front->hasBitmap100()) return true;
    // Before a file is opened the frame lies on the small built-in picture, which has no finer
    // resolution to show.
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    return NqvSystem::isImageFileMode() && !options.getCurrentSourceImage().isEmpty()
        && !options.isPlaceholderSource();
}

// True when the view is less than factor times the frame's rectangle in both directions. With
// factor 1.01 and a rectangle 4 inches wide, a view of 4 inches gives 1 and passes, one of 8 gives
// 2 and fails. A rectangle without extent makes the quotient infinite or NaN, and the comparison
// fails.
bool CqvPreviewAreaZoom::canZoomInFurther(double factor) const
{
    const CqvRectD f = getFrontFrameZoomRect();
    return factor > mVisibleAreaInches.width() / f.width() && factor > mVisibleAreaInches.height() / f.height();
}

bool CqvPreviewAreaZoom::isInsideArea(const CqvRectD& rect) const
{
    return rectInside(rect, mAreaInches);
}

bool CqvPreviewAreaZoom::isInsideVisibleArea(const CqvPointD& point) const
{
    return point.x >= mVisibleAreaInches.left && point.x <= mVisibleAreaInches.right
        && point.y >= mVisibleAreaInches.top && point.y <= mVisibleAreaInches.bottom;
}

// Tests the box around the polygon, not its outline, so a point in a corner outside a slanted edge
// still counts. Without points nothing is inside.
bool CqvPreviewAreaZoom::isInsideCalibrationPolygonBounds(const CqvPointD& point) const
{
    if (mArea.getCalibrationPolygonInches().size() == 0) return false;
    double left = mArea.getCalibrationPolygonInches().at(0).x, right = left;
    double top = mArea.getCalibrationPolygonInches().at(0).y, bottom = top;
    for (int i = 1; i < mArea.getCalibrationPolygonInches().size(); ++i) {
        const CqvPointD& p = mArea.getCalibrationPolygonInches().at(i);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

// Widget pixels per output pixel, so 1.0 is the 100 % view. Without a usable rectangle, frame or
// resolution it is 0.0, which callers take as no scale. With unbounded the fit uses the widget's
// available size instead of its present one.
double CqvPreviewAreaZoom::getZoomScale(const CqvRectD& rect, bool unbounded) const
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!rect.hasArea() || !front) return 0.0;
    const CqvSizeD res = front->getScaledResolution();
    if (!(res.width > 0.0) || !(res.height > 0.0)) return 0.0;
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    double w = size.width, h = size.height;
    if (const CqvPreviewWidget* widget = mArea.getPreviewWidget()) {
        // What the widget would show of the rectangle: its fitted image size.
        const double ratio = mRotateToWidget ? rect.width() / rect.height() : rect.height() / rect.width();
        const QSize fitted
            = widget->fittedPixmapSize(ratio, unbounded ? widget->availableSize() : widget->size());
        // The fitted size is in the widget's axes; for a rotated preview it is swapped back to the
        // area's before it is divided by the area's inches.
        w = mRotateToWidget ? fitted.height() : fitted.width();
        h = mRotateToWidget ? fitted.width() : fitted.height();
    }
    // The longer side decides. A rectangle of 10 × 5 inches at resolution 300, fitted to 600 × 300
    // pixels, gives 600 / 3000 = 0.2.
    if (rect.width() > rect.height()) return w / (rect.width() * res.width);
    return h / (rect.height() * res.height);
}

// Moves a span into the bounds without changing its length: -1 to 3 within 0 to 10 becomes 0 to 4.
// A span longer than the bounds cannot fit, so callers limit the length first.
void CqvPreviewAreaZoom::shiftInside(double& low, double& high, double lowBound, double highBound)
{
    if (low < lowBound) {
        high += lowBound - low;
        low = lowBound;
    } else if (high > highBound) {
        low -= high - highBound;
        high = highBound;
    }
}

// The area that fills the widget at this zoom, centred on the point as far as the bounds allow. A
// widget 600 pixels wide at resolution 300 and zoom 0.5 shows 4 inches. The default rectangle
// tells the caller that no such area exists.
CqvRectD CqvPreviewAreaZoom::getZoomedArea(double zoom, const CqvPointD& centre, const CqvRectD& bounds) const
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!(zoom > 0.0) || !front) return CqvRectD();
    const CqvSizeD res = front->getScaledResolution();
    const double rx = res.width * zoom, ry = res.height * zoom;
    if (!(rx > 0.0) && !(ry > 0.0)) return CqvRectD();
    // The zoomed view fills the widget; without one, the preview bitmap stands in for it.
    const CqvSizeT<int> shown = mArea.getPreviewWidget() ? mArea.getWidgetSize() : mArea.getInBitmapSize();
    double w = shown.width / rx, h = shown.height / ry;
    // The tiny allowance absorbs rounding in the additions below. Without it a view as large as
    // the bounds could stick out by the last digit and be refused by rectInside.
    w = std::min(w, bounds.width() - 1e-10);
    h = std::min(h, bounds.height() - 1e-10);
    CqvRectD r(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2);
    shiftInside(r.left, r.right, bounds.left, bounds.right);
    shiftInside(r.top, r.bottom, bounds.top, bounds.bottom);
    return rectInside(r, bounds) ? r : CqvRectD();
}

// Top left corner of the image in screen coordinates, taking it as centred in the widget: an image
// 600 pixels wide in a widget of 800 starts 100 pixels in.
QPoint CqvPreviewAreaZoom::getCenteredImagePosition() const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    const CqvPreviewWidget* widget = mArea.getPreviewWidget();
    if (!widget || !front) return QPoint();
    const CqvSizeD resolution = front->getScaledResolution();
    const double zoom = getZoomScaleOfVisibleArea(false);
    int w = int(mVisibleAreaInches.width() * resolution.width * zoom);
    int h = int(mVisibleAreaInches.height() * resolution.height * zoom);
    if (mRotateToWidget) std::swap(w, h);
    return widget->mapToGlobal(QPoint(0, 0)) + QPoint((widget->width() - w) / 2, (widget->height() - h) / 2);
}

// ---- areas and pixel rectangles ----

void CqvPreviewAreaZoom::setAreaInches(const CqvRectD& rect)
{
    // The navigator mirrors and turns over the extent of the whole area: it takes a new one.
    mArea.setNavigatorOrientation(mRotateToWidget, mFlipHToWidget, mFlipVToWidget, rect.width(), rect.height());
    // The navigator has been told before this test because its orientation may have changed while
    // the area has not.
    if (rect == mAreaInches) return;
    mAreaInches = rect;
    // A frame's whole-frame exact preview and its job entry were measured against the old area.
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i))) frame->slotDimensionsChanged();
    // The editor keeps the frames inside the scan area.
    if (mArea.getFrameEditor()) mArea.getFrameEditor()->setMaximumArea(rect);
    emit signalDimensionsChanged();
    // The smallest zoom is the one that shows the whole area; without a front frame there is
    // no resolution to give a scale, and its arrival renews the range.
    if (mArea.getFrontFrame()) slotUpdateZoomRangeAndScale();
}

// Announces the change but does not repaint; setVisibleAreaInches is the counterpart that repaints
// without signals. The scale is computed after the assignment, so it belongs to the new view.
void CqvPreviewAreaZoom::changeVisibleAreaInches(const CqvRectD& rect)
{
    if (rect == mVisibleAreaInches) return;
    mVisibleAreaInches = rect;
    emit signalDimensionsChanged();
    emit signalZoomScaleChanged(getZoomScale(mVisibleAreaInches, false));
}

// The signal carries no rectangle, so a handler reads the member.
// slotUpdateTemporaryVisibleAreaInches compares it with the last one it handled and skips repeats.
void CqvPreviewAreaZoom::setTemporaryVisibleAreaInches(const CqvRectD& rect)
{
    if (rect == mTemporaryVisibleAreaInches) return;
    mTemporaryVisibleAreaInches = rect;
    emit signalUpdateTemporaryVisibleAreaInches();
}

// Reports whether the value changed and emits nothing. A rectangle without area marks the 100 %
// view as closed.
bool CqvPreviewAreaZoom::setPreview100AreaInches(const CqvRectD& rect)
{
    if (rect == mPreview100AreaInches) return false;
    mPreview100AreaInches = rect;
    return true;
}

// Rounds each corner on its own and then orders the edges. Rectangles that share an edge in inches
// thus share it in pixels, with no gap or overlap between them.
CqvRect CqvPreviewAreaZoom::inchesRectToPixels(
    const CqvRectD& rect, const CqvPointD& resolution, const CqvPointD& origin)
{
    if (resolution.x == 0.0 || resolution.y == 0.0) return CqvRect();
    const CqvPointT<int> a = inchesToPixelRounded(CqvPointD(rect.left, rect.top), resolution, origin);
    const CqvPointT<int> b = inchesToPixelRounded(CqvPointD(rect.right, rect.bottom), resolution, origin);
    return CqvRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CqvRect CqvPreviewAreaZoom::inchesRectToPreviewPixels(const CqvRectD& rect) const
{
    // A feeder page is scanned whole, at its own resolution, into its own bitmap.
    if (mArea.isADFMode()) {
        const QPair<double, double> resolution = mArea.getADFResolution();
        return inchesRectToPixels(
            rect, CqvPointD(resolution.first, resolution.second), CqvPointD(mAreaInches.left, mAreaInches.top));
    }
    return inchesRectToPixels(rect, getPixelsPerInch(), CqvPointD(mVisibleAreaInches.left, mVisibleAreaInches.top));
}

CqvRect CqvPreviewAreaZoom::inchesRectToPreviewPixelsClamped(const CqvRectD& rect) const
{
    return clampRectToBitmap(inchesRectToPreviewPixels(rect));
}

// For a bitmap that starts at the corner of the whole area. Its own resolution is used, so the
// current zoom has no influence.
CqvRect CqvPreviewAreaZoom::inchesRectToBitmapPixels(const CqvRectD& rect, const CqvBitmapBase* bitmap) const
{
    if (!bitmap) return CqvRect();
    return inchesRectToPixels(rect, CqvPointD(bitmap->getResolutionX(), bitmap->getResolutionY()),
        CqvPointD(mAreaInches.left, mAreaInches.top));
}

// Takes right and bottom as exclusive and converts the last pixel inside: 0 to 100 at 10 pixels
// per inch from origin 0 gives 0 to 9.9 inches.
CqvRectD CqvPreviewAreaZoom::previewPixelsToInchesRect(const CqvRect& rect) const
{
    const CqvPointD r = getPixelsPerInch();
    if (r.x == 0.0 || r.y == 0.0) return CqvRectD();
    const CqvPointD o(mVisibleAreaInches.left, mVisibleAreaInches.top);
    return normalisedRect(CqvRectD(rect.left / r.x + o.x, rect.top / r.y + o.y, (rect.right - 1) / r.x + o.x,
        (rect.bottom - 1) / r.y + o.y));
}

// Takes dx and dy off each side, so the width drops by twice dx. Negative values make it grow,
// which zoomAroundFrontFrame relies on. If the edges would cross, as with 6 off each side of a
// width of 10, the default rectangle is returned.
CqvRectD CqvPreviewAreaZoom::shrinkRect(const CqvRectD& rect, double dx, double dy)
{
    CqvRectD r = normalisedRect(rect);
    r.left += dx;
    r.right -= dx;
    r.top += dy;
    r.bottom -= dy;
    if (r.right < r.left || r.bottom < r.top) return CqvRectD();
    return r;
}

// Maps the full 16-bit range to 0 to 1, with 65535 giving exactly 1.0.
std::array<float, 4> CqvPreviewAreaZoom::pixelToUnitColour(quint16 c0, quint16 c1, quint16 c2, quint16 c3)
{
    return {float(c0 / 65535.0), float(c1 / 65535.0), float(c2 / 65535.0), float(c3 / 65535.0)};
}

bool CqvPreviewAreaZoom::isNavigatorOverviewMode() const
{
    return mArea.isNavigatorInOverviewMode();
}

CqvRectD CqvPreviewAreaZoom::getFrameToolArea() const
{
    // The overview shows the whole area with the visible part marked: frames stay in that part.
    return isNavigatorOverviewMode() ? mVisibleAreaInches : mAreaInches;
}

// Measured against the frame tool's area, so in the overview a rectangle must lie within the
// visible part, not merely within the whole area.
bool CqvPreviewAreaZoom::isInsideNavigatorArea(const CqvRectD& rect) const
{
    return rect.isInside(getFrameToolArea());
}
