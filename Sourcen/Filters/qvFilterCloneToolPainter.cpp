/*
 * Paints clone strokes held in inches onto a pixel bitmap, one path point at a time, blending
 * pixels taken from a shifted source place through a soft-edged alpha mask. setGeometry must run
 * before paintPoint, since it supplies the inch-to-pixel transform and the frame that limits the
 * source. updateAuxiliary takes the working copy that the blend needs, and copyBack later brings a
 * painted rectangle of that copy level with the bitmap. The coverage plane persists between points
 * until clearCoverage wipes it.
 */
#include "Filters/qvFilterCloneToolPainter.h"

#include "Filters/qvFilterCloneTool.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvSampleCast.h"

#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {
QPoint roundPoint(const QPointF& p)
{
    return QPoint(roundHalfAwayFromZero(p.x()), roundHalfAwayFromZero(p.y()));
}

// The rectangle clamped into the image, every edge kept inside (a rectangle wholly outside
// collapses onto the nearest edge pixels).
QRect clampInto(const QRect& r, int width, int height)
{
    // Width and height must be at least 1. With width 100, a span of 120 to 140 becomes 99 to 99,
    // and -20 to -5 becomes 0 to 0, so the result is never empty for an ordered rectangle.
    const int left = std::min(std::max(r.left(), 0), width - 1);
    const int top = std::min(std::max(r.top(), 0), height - 1);
    const int right = std::max(std::min(r.right(), width - 1), 0);
    const int bottom = std::max(std::min(r.bottom(), height - 1), 0);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

CqvCloneStrokePainter::CqvCloneStrokePainter() = default;
CqvCloneStrokePainter::~CqvCloneStrokePainter() = default;

void CqvCloneStrokePainter::setGeometry(const CqvBitmapBase& bitmap, const CqvRectD& frame)
{
    const QPair<double, double> origin = bitmap.getOrigin();
    const double rx = bitmap.getResolutionX();
    const double ry = bitmap.getResolutionY();
    QTransform transform;
    // QTransform applies the later call first, so a point is scaled and then shifted, giving (x -
    // origin) * resolution. With origin 1 and resolution 300, x = 2 lands on pixel 300.
    transform.translate(-origin.first * rx, -origin.second * ry);
    transform.scale(rx, ry);
    mPixelTransform = transform;
    const QRectF inches(QPointF(frame.left, frame.top), QPointF(frame.right, frame.bottom));
    const QRectF pixels = transform.mapRect(inches);
    mFrameRect = QRect(QPoint(roundHalfAwayFromZero(pixels.left()), roundHalfAwayFromZero(pixels.top())),
        QPoint(roundHalfAwayFromZero(pixels.right()), roundHalfAwayFromZero(pixels.bottom())));
}

void CqvCloneStrokePainter::updateAuxiliary(const CqvBitmapBase* bitmap)
{
    // A null bitmap leaves the earlier copy in place; dropAuxiliary is the way to release it.
    if (!bitmap) return;
    // Matching size and pixel type let the existing buffer be overwritten, which saves an
    // allocation; any mismatch replaces it with a fresh clone.
    if (mAuxiliary && mAuxiliary->getWidth() == bitmap->getWidth() && mAuxiliary->getHeight() == bitmap->getHeight()
        && mAuxiliary->getPixelTypeId() == bitmap->getPixelTypeId() && mAuxiliary->isLegal()) {
        mAuxiliary->setBlock(CqvPointT<int>(0, 0), bitmap);
        return;
    }
    mAuxiliary.reset(bitmap->clone());
}

void CqvCloneStrokePainter::dropAuxiliary()
{
    mAuxiliary.reset();
}

void CqvCloneStrokePainter::clearCoverage(int width, int height)
{
    if (width <= 0 || height <= 0) return;
    if (mCoverage.width() != width || mCoverage.height() != height) {
        mCoverage = QImage(width, height, QImage::Format_Grayscale8);
        mCoverage.fill(0);
        mCoverageDirty = QRect();
        return;
    }
    // Only the dirty rectangle is wiped, so the cost follows the painted area and not the image
    // size. This relies on paintPoint adding to mCoverageDirty whatever region it blends.
    const QRect dirty = mCoverageDirty & mCoverage.rect();
    for (int y = dirty.top(); y <= dirty.bottom() && !dirty.isEmpty(); ++y)
        std::fill_n(mCoverage.scanLine(y) + dirty.left(), dirty.width(), uchar(0));
    mCoverageDirty = QRect();
}

// The four bounds are in-out values, widened by min and max and never reset here, so one set can
// gather the extent of several points. The caller must initialise them.
void CqvCloneStrokePainter::paintPoint(const SqvCloneUndoPath& path, int index, int& left, int& right, int& top,
    int& bottom, CqvBitmapBase* bitmap)
{
    if (!bitmap || index < 0 || size_t(index) >= path.points.size()) return;
    const int width = bitmap->getWidth();
    const int height = bitmap->getHeight();
    if (width <= 0 || height <= 0) return;
    const QRect image(0, 0, width, height);
    const QPointF current = path.points[size_t(index)];
    const QPointF previous = index > 0 ? path.points[size_t(index) - 1] : CqvFilterCloneTool::invalidPoint();
    // A stamp is a single disc, used for the first point and for a point whose predecessor is the
    // invalid marker; otherwise a segment joins the two points.
    const bool stamp = CqvFilterCloneTool::samePoint(previous, CqvFilterCloneTool::invalidPoint());

    const double r = path.radiusInches;
    const double h = path.hardness;
    // Softer brushes reach further out: r = 8 and h = 0.5 give outer = 9, and relativeHardness
    // restates the hard core as a share of that, 4 / 9 or about 0.44. With h = 1 both the radius
    // and the hardness stay unchanged.
    const float outer = float(r + (1.0 - h) * 0.25 * r);
    // A radius of 0 (or not a number) paints nothing rather than dividing by it.
    if (!(outer > 0.0f) || !std::isfinite(outer)) return;
    const float relativeHardness = float(r * h / outer);

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    if (stamp) {
        outline.addEllipse(current, outer, outer);
    } else {
        outline.moveTo(previous);
        outline.addEllipse(previous, outer, outer);
        outline.lineTo(current);
        outline.addEllipse(current, outer, outer);
    }
    const QRectF inchesBox = outline.boundingRect();
    const QRectF box = mPixelTransform.map(outline).boundingRect();
    const QRect destination(roundHalfAwayFromZero(box.left()), roundHalfAwayFromZero(box.top()), roundHalfAwayFromZero(box.width()),
        roundHalfAwayFromZero(box.height()));
    // Returning before the bounds are touched keeps points that miss the image from widening the
    // caller's rectangle.
    if (!destination.intersects(image)) return;

    const float opacity = std::min(std::max(path.opacity, 0.0f), 1.0f);
    // The offset is taken from the point itself, so that a stamp after a point that stands for
    // no predecessor clones from its own source place, not from the stroke's first one.
    const QPointF offset = path.sourcePoint - path.points.front();
    const QPoint sourceTopLeft = stamp
        ? roundPoint(mPixelTransform.map(current + offset - QPointF(outer, outer)))
        : roundPoint(mPixelTransform.map(inchesBox.topLeft() + offset));
    // Source and destination share one size, so the same local offset addresses matching pixels in
    // both and in the alpha image.
    const QRect source(sourceTopLeft, destination.size());
    if (!source.intersects(image)) return;

    const QRect destinationClip = clampInto(destination, width, height);
    const QRect sourceClip = clampInto(source, width, height);
    // The bounds grow even when there is no auxiliary copy and nothing gets blended below.
    left = std::min(left, destinationClip.left());
    right = std::max(right, destinationClip.right());
    top = std::min(top, destinationClip.top());
    bottom = std::max(bottom, destinationClip.bottom());

    if (!mAuxiliary) return;
    // Catches a first use or a changed image size, so that the coverage plane matches the bitmap
    // pixel for pixel.
    if (mCoverage.width() != width || mCoverage.height() != height) clearCoverage(width, height);
    // Only the part of the alpha image whose pixels the blend can take: destination inside the
    // image, source inside the image and the frame.
    const QRect window = (destinationClip & destination).translated(-destination.topLeft())
        & (sourceClip & source & mFrameRect).translated(-source.topLeft());
    if (stamp) {
        mAlpha.makeStamp(destination.size(), relativeHardness, opacity, window);
    } else {
        const int radiusPixels = roundHalfAwayFromZero(double(outer) * mPixelTransform.m11());
        // Segment ends are relative to the destination's corner, because the alpha image has its
        // origin there.
        const QPoint p1 = mPixelTransform.map(current).toPoint() - destination.topLeft();
        const QPoint p0 = mPixelTransform.map(previous).toPoint() - destination.topLeft();
        // The start cap is the previous point's stamp or segment end.
        mAlpha.makeSegment(destination.size(), p0, p1, radiusPixels, relativeHardness, path.opacity, true, false, window);
    }
    if (cloneBlendWithAlphaPlane(mAuxiliary.get(), bitmap, mAuxiliary.get(), mAlpha, mCoverage, mFrameRect,
            path.opacity, destination, source, destination, destinationClip, sourceClip))
        mCoverageDirty |= destinationClip;
}

void CqvCloneStrokePainter::copyBack(int left, int right, int top, int bottom, const CqvBitmapBase* bitmap)
{
    // Bounds that no point has widened, if they started inverted, end here without copying.
    if (!bitmap || !mAuxiliary || top > bottom || left > right) return;
    // The bounds are inclusive and are cut to the area both bitmaps share, so the row copies stay
    // inside each line. From 10 to 19 copies 10 pixels.
    const int first = std::max(top, 0);
    const int last = std::min(bottom, std::min(bitmap->getHeight(), mAuxiliary->getHeight()) - 1);
    const int from = std::max(left, 0);
    const int to = std::min(right, std::min(bitmap->getWidth(), mAuxiliary->getWidth()) - 1);
    if (first > last || from > to) return;
    // Data flows from the bitmap into the auxiliary copy, so later points can clone what earlier
    // ones painted.
    NqvBitmapDispatch::withIdTypedPair(bitmap, mAuxiliary.get(), false, [&](const auto* in, auto* out) {
        using P = typename std::remove_pointer_t<decltype(out)>::Pixel;
        for (int y = first; y <= last; ++y)
            std::memcpy(out->getLineRef(y).get() + from, in->getLineRef(y).get() + from, size_t(to - from + 1) * sizeof(P));
        return true;
    });
}
