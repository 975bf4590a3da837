/*
 * Keeps brush strokes over the scannable area as a marker image and turns it into error weights:
 * 128 is neutral, strokes raise or lower it, and the rubber sets it to 0. Points from addPoint
 * grow a path, which draw shows and also paints into a separate stroke image; close merges that
 * image into the marker image and records the stroke as an undo path. Saving writes the undo paths
 * instead of pixels, and replaying them in order rebuilds the marker. Although const, draw
 * advances the stroke that close finishes, so both work on the same points, path and stroke image.
 */
#include "Masks/qvMaskDefectMarker.h"

#include "Base/qvLogFile.h"
#include "Base/qvXmlElement.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvXmlMaskList.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// Runs during static initialisation, so the mask list learns of readXml without an explicit call;
// the comma expression only gives the constant its value.
const bool registered
    = (CqvXmlMaskList::registerMaskKind(QStringLiteral("MaskDefectMarker"), &CqvMaskDefectMarker::readXml), true);

// Means "nothing drawn" in the stroke image, but weight 0 in the marker image.
const QRgb kBlack = qRgba(0, 0, 0, 255);
// The marker's state without strokes, leaving room for change both ways.
const QRgb kNeutral = qRgba(128, 128, 128, 255);

// The weights add up to 32, so a pixel of equal channels keeps its value exactly: 128 gives 32 *
// 128 / 32 = 128. The division truncates, so a faint pixel can come out as 0.
int greyOf(QRgb pixel)
{
    return (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
}

// Rounded to the nearest integer, halves away from zero.
int nearest(double value)
{
    return int(std::round(value));
}

// The marker's size for a scannable area: 10000 pixels on the longer side; both sides before
// rounding in `exact`. Empty for an area that is not positive and finite.
QSize markerSize(const QSizeF& area, QSizeF* exact = nullptr)
{
    const double w = area.width(), h = area.height();
    // Tested before dividing. QSize() is -1 by -1, which the callers recognise as empty or below
    // one pixel.
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0)) return QSize();
    const double L = CqvMaskDefectMarker::kLongerSide;
    // An area of 8.5 x 11.7 gives 7264.96 x 10000, returned as 7265 x 10000. A very narrow area
    // can lose its short side: 1 x 30000 gives 0.33, which rounds to 0.
    const QSizeF sides = w > h ? QSizeF(L, h / w * L) : QSizeF(w / h * L, L);
    if (exact) *exact = sides;
    return QSize(nearest(sides.width()), nearest(sides.height()));
}

QString number(double value)
{
    // Writes six digits after the point, so a saved value is rounded: 0.0000004 becomes 0.000000.
    return QString::asprintf("%f", value);
}

void addNumber(CqvXmlElement& parent, const char* name, double value)
{
    parent.addChildWithText(CqvQString(name), CqvQString(number(value)));
}

CqvXmlElement* addFlagged(CqvXmlElement& parent, const char* name)
{
    CqvXmlElement* element = parent.addChild(CqvQString(name));
    element->setTextBool(true);
    return element;
}

// Reading numbers of a marker element: a missing value leaves the default, one that is not
// finite or lies beyond an int (for the integer fields) refuses the marker.
struct SqvMarkerNumbers
{
    // A reference to the caller's limits, so the point budget runs on across all undo paths of a
    // marker and the error text reaches the caller.
    SqvMaskReadLimits& limits;

    // True means reading may go on, not that a value was found: an element without text leaves
    // `value` untouched.
    bool read(const CqvXmlElement& element, double& value, bool integer)
    {
        if (!element.hasText()) return true;
        const double v = element.getNumber();
        if (!std::isfinite(v)) {
            limits.error = QStringLiteral("a number is not finite");
            return false;
        }
        // Keeps the later conversion to int in range. The test is symmetric, so -2147483648 is
        // refused as well.
        if (integer && std::fabs(v) >= 2147483648.0) {
            limits.error = QStringLiteral("a number lies beyond an integer");
            return false;
        }
        value = v;
        return true;
    }

    // An element without text gives 0 here, because v starts at 0 and is stored either way; only
    // an absent element leaves the caller's default. Fractions are cut toward zero: 2.9 gives 2.
    bool readInt(const CqvXmlElement& element, int& value)
    {
        double v = 0.0;
        if (!read(element, v, true)) return false;
        value = int(v);
        return true;
    }

    // With n points left, n calls succeed and the next one fails. An undo path costs one point
    // itself, so a long list of empty paths is limited too.
    bool takePoint()
    {
        if (--limits.pointsLeft >= 0) return true;
        limits.error = QStringLiteral("more than %1 points").arg(SqvMaskReadLimits::kMaximumPoints);
        return false;
    }
};

QString nameOf(const CqvXmlElement& element)
{
    return element.getName().toQString();
}

// One "UndoPath" element; `lastType` carries the point type read last in the marker element.
bool readUndoPath(const CqvXmlElement& element, SqvMarkerNumbers& numbers, int& lastType, SqvMarkerUndoPath& path)
{
    if (!numbers.takePoint()) return false;
    // As the stroke path it was taken from.
    path.path.setFillRule(Qt::WindingFill);
    for (const CqvXmlElement* child : element.getChildren()) {
        const QString name = nameOf(*child);
        if (name == QLatin1String("UndoPathPainterPath")) {
            for (const CqvXmlElement* point : child->getChildren()) {
                if (nameOf(*point) != QLatin1String("UndoPathPainterPathPoint")) continue;
                if (!numbers.takePoint()) return false;
                // The values are gathered first and applied after the loop, so type and
                // coordinates may come in any order; an absent coordinate counts as 0.
                double x = 0.0, y = 0.0;
                int type = -1;
                bool typed = false;
                for (const CqvXmlElement* value : point->getChildren()) {
                    const QString valueName = nameOf(*value);
                    if (valueName == QLatin1String("UndoPathPainterPathPointType")) {
                        typed = true;
                        // A type element without text repeats the type read last, which may come
                        // from an earlier point or even an earlier undo path.
                        if (value->hasText()) {
                            double t = -1.0;
                            if (!numbers.read(*value, t, false)) return false;
                            // writeXml stores these types as 0.000000 and 1.000000, so the exact
                            // comparison holds. Every other number becomes 2, which adds nothing
                            // to the path below.
                            lastType = t == 0.0 ? 0 : t == 1.0 ? 1 : 2;
                        }
                        type = lastType;
                    } else if (valueName == QLatin1String("UndoPathPainterPathPointX")) {
                        if (!numbers.read(*value, x, false)) return false;
                    } else if (valueName == QLatin1String("UndoPathPainterPathPointY")) {
                        if (!numbers.read(*value, y, false)) return false;
                    }
                }
                // A point without a type element is dropped, though it has already been charged to
                // the budget.
                if (!typed) continue;
                // Setting the fill rule gives a new path a move-to the origin. A moveTo coming
                // straight after replaces it, so a one-point stroke keeps a single element, which
                // is what drawMarkerPath tests for to draw a dot.
                if (type == 0) path.path.moveTo(x, y);
                else if (type == 1) path.path.lineTo(x, y);
            }
        } else if (name == QLatin1String("UndoPathRadius")) {
            if (!numbers.readInt(*child, path.radius)) return false;
        } else if (name == QLatin1String("UndoPathIntensity")) {
            if (!numbers.readInt(*child, path.intensity)) return false;
        } else if (name == QLatin1String("UndoPathUnitDivisor")) {
            if (!numbers.readInt(*child, path.unitDivisor)) return false;
        } else if (name == QLatin1String("UndoPathTransform")) {
            static const char* const entries[]
                = {"UndoPathTransformM11", "UndoPathTransformM12", "UndoPathTransformM13", "UndoPathTransformM21",
                    "UndoPathTransformM22", "UndoPathTransformM23", "UndoPathTransformM31", "UndoPathTransformM32",
                    "UndoPathTransformM33"};
            // Entries that are absent stay 0 rather than taking the identity's values, because the
            // whole matrix is replaced once the transform element exists.
            double m[9] = {};
            for (const CqvXmlElement* value : child->getChildren())
                for (int i = 0; i < 9; ++i)
                    if (nameOf(*value) == QLatin1String(entries[i]) && !numbers.read(*value, m[i], false)) return false;
            path.transform.setMatrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
        } else if (name == QLatin1String("UndoPathBoundingRect")) {
            int top = 0, left = 0, right = 0, bottom = 0;
            for (const CqvXmlElement* value : child->getChildren()) {
                const QString valueName = nameOf(*value);
                int* target = valueName == QLatin1String("UndoPathBoundingRectTop") ? &top
                    : valueName == QLatin1String("UndoPathBoundingRectLeft")        ? &left
                    : valueName == QLatin1String("UndoPathBoundingRectRight")       ? &right
                    : valueName == QLatin1String("UndoPathBoundingRectBottom")      ? &bottom
                                                                                    : nullptr;
                if (target && !numbers.readInt(*value, *target)) return false;
            }
            // Both corners are inclusive, matching the right() and bottom() that writeXml stores:
            // left 10 and right 19 make ten columns.
            path.boundingRect = QRect(QPoint(left, top), QPoint(right, bottom));
        } else if (name == QLatin1String("UndoPathRubber") || name == QLatin1String("UndoPathSkip")) {
            // A number other than 0 sets the flag; an element without text clears it.
            double flag = 0.0;
            if (!numbers.read(*child, flag, false)) return false;
            (name == QLatin1String("UndoPathRubber") ? path.rubber : path.skip) = flag != 0.0;
        }
    }
    return true;
}
} // namespace

// The area must be stored before createImages, which derives the image size from it. For an
// unusable area both images stay null; drawing is then refused and no weights are produced.
CqvMaskDefectMarker::CqvMaskDefectMarker(const QString& filterId, const QString& maskId, const QSizeF& scannableArea,
    float viewScale, float unitDivisor, int radius, int intensity, bool rubber)
    : mIntensity(intensity)
    , mRadius(float(radius))
    , mUnitDivisor(unitDivisor)
    , mArea(scannableArea)
    , mViewScale(viewScale)
    , mRubber(rubber)
    , mFilterId(filterId)
    , mMaskId(maskId)
{
    createImages();
}

// The points, the count of drawn points and both paths are left out, while the marker pixels and
// undo paths come along, so the copy can replay and take new strokes. mStrokeDirty must be copied
// too: clearStrokeImage uses it to find the pixels to blacken.
CqvMaskDefectMarker::CqvMaskDefectMarker(const CqvMaskDefectMarker& other)
    : CqvMaskBase(other)
    , mIntensity(other.mIntensity)
    , mRadius(other.mRadius)
    , mUnitDivisor(other.mUnitDivisor)
    , mBoundsInches(other.mBoundsInches)
    , mBoundsPixels(other.mBoundsPixels)
    , mArea(other.mArea)
    , mViewScale(other.mViewScale)
    , mStrokeImage(other.mStrokeImage.copy())
    , mMarkerImage(other.mMarkerImage.copy())
    , mToMarker(other.mToMarker)
    , mStrokeFinished(other.mStrokeFinished)
    , mRubber(other.mRubber)
    , mUndoPaths(other.mUndoPaths)
    , mFilterId(other.mFilterId)
    , mMaskId(other.mMaskId)
    , mStrokeDirty(other.mStrokeDirty)
{
    mWholePath.setFillRule(Qt::WindingFill);
    mStrokePath.setFillRule(Qt::WindingFill);
    // The copy has no stroke in progress, so the pixels of the original's stroke go as well:
    // a later commit of the copy would apply them without an undo path.
    clearStrokeImage();
}

// Resets images and dirty rectangle first, so an early return leaves both images null, never one
// alone.
void CqvMaskDefectMarker::createImages()
{
    mWholePath.setFillRule(Qt::WindingFill);
    mStrokePath.setFillRule(Qt::WindingFill);
    mStrokeImage = QImage();
    mMarkerImage = QImage();
    mStrokeDirty = QRect();
    QSizeF exact;
    const QSize size = markerSize(mArea, &exact);
    if (size.isEmpty()) return;
    mStrokeImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
    mMarkerImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // The images are large: 7265 x 10000 pixels of four bytes take about 290 MB each, so a failed
    // allocation is a case to expect.
    if (mStrokeImage.isNull() || mMarkerImage.isNull()) {
        qvDebug(QStringLiteral("CqvMaskDefectMarker::createImages() the marker images of %1 x %2 pixels could not be made.")
                    .arg(size.width())
                    .arg(size.height()));
        mStrokeImage = QImage();
        mMarkerImage = QImage();
        return;
    }
    mStrokeImage.fill(kBlack);
    mMarkerImage.fill(kNeutral);
    // Uses the sides before rounding, so both axes get the same scale: for 8.5 x 11.7, 10000 /
    // 11.7 = 854.7 pixels per unit of area in each direction.
    mToMarker = QTransform::fromScale(exact.width() / mArea.width(), exact.height() / mArea.height());
}

// Blackens only what was drawn instead of the whole image. This relies on drawMarkerPath widening
// mStrokeDirty whenever it paints into the stroke image. An empty rectangle has its bottom above
// its top, so the loop does not run.
void CqvMaskDefectMarker::clearStrokeImage()
{
    const QRect dirty = mStrokeDirty & mStrokeImage.rect();
    mStrokeDirty = QRect();
    for (int y = dirty.top(); y <= dirty.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mStrokeImage.scanLine(y));
        // right() is the last column itself, while std::fill stops before its end, hence the + 1.
        std::fill(row + dirty.left(), row + dirty.right() + 1, kBlack);
    }
}

// Paints with an opaque pen, which replaces pixels instead of adding to them, so painting the same
// growing stroke at each repaint does not strengthen it. A false return leaves the target
// unchanged.
bool CqvMaskDefectMarker::drawMarkerPath(QImage& target, const QPainterPath& path, int radius, int intensity,
    int unitDivisor, const QTransform& transform) const
{
    if (target.size() != mMarkerImage.size()) {
        qvDebug("CqvMaskDefectMarker::drawMarkerPath() Incompatible sizes.");
        return false;
    }
    // Marker pixels per inch over units per inch, times the brush width in units.
    const double width
        = double(mMarkerImage.width()) / (mArea.width() * double(unitDivisor)) * (2.0 * double(radius) + 1.0);
    // A unit divisor of 0 makes the width infinite and a radius of -1 with a positive divisor
    // makes it negative; both stop here, before the conversion to int.
    if (target.isNull() || !std::isfinite(width) || width < 0.0 || width > 1e7) return false;
    // With 7265 pixels over a width of 8.5, a divisor of 100 and a radius of 3, the width is 7265
    // / 850 * 7 = 59.8, so the pen is 60 pixels wide.
    const int penWidth = nearest(width);
    // Ten grey levels per unit of intensity: 12 gives 120, and 26 or more gives 255. The sign is
    // dropped here and comes back as the `add` argument of addPathToMarkerImage. The 64-bit type
    // keeps the absolute value of the smallest int from overflowing.
    const int grey = int(std::min<qint64>(std::llabs(qint64(intensity)) * 10, 255));
    const QPainterPath mapped = transform.map(path);
    {
        QPainter painter(&target);
        painter.setPen(QPen(QBrush(QColor(grey, grey, grey, 255)), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // drawPath paints nothing for a lone move-to, so a single click is drawn as a point, which
        // the round cap makes a dot.
        if (path.elementCount() == 1 && path.elementAt(0).isMoveTo()) painter.drawPoint(mapped.elementAt(0));
        else painter.drawPath(mapped);
    }
    if (&target == &mStrokeImage && path.elementCount() > 0) {
        // Where the pen can have reached: the path's box widened by half the pen and a margin.
        const QRectF box = mapped.controlPointRect();
        const double reach = penWidth / 2.0 + 2.0;
        const double left = std::floor(box.left() - reach), top = std::floor(box.top() - reach);
        const double right = std::ceil(box.right() + reach), bottom = std::ceil(box.bottom() + reach);
        const QRect whole = mStrokeImage.rect();
        QRect touched = whole;
        // Clamping comes before the casts because an out-of-range double has no valid int. The
        // limits lie one pixel outside the image, so a box entirely off it stays off: -50 to -10
        // becomes -1 to -1 and meets no column. A box that is not finite marks the whole image as
        // drawn.
        if (std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom))
            touched = QRect(QPoint(int(std::clamp(left, -1.0, double(whole.right() + 1))),
                                int(std::clamp(top, -1.0, double(whole.bottom() + 1)))),
                QPoint(int(std::clamp(right, -1.0, double(whole.right() + 1))),
                    int(std::clamp(bottom, -1.0, double(whole.bottom() + 1)))))
                & whole;
        mStrokeDirty |= touched;
    }
    return true;
}

void CqvMaskDefectMarker::addPathToMarkerImage(
    const QImage& strokeImage, bool add, bool rubber, const QRect& area, bool updateBounds)
{
    if (strokeImage.size() != mMarkerImage.size())
        qvDebug("CqvMaskDefectMarker::addPathToImage() sizes are not equal.");
    const int w = std::min(strokeImage.width(), mMarkerImage.width());
    const int h = std::min(strokeImage.height(), mMarkerImage.height());
    // A rectangle with swapped corners differs from its normalized form and counts as empty; any
    // other is cut to the part both images share.
    QRect visit = area.normalized() == area ? area & QRect(0, 0, w, h) : QRect();
    // Outside the drawn rectangle the own stroke image is black: nothing there is marked.
    if (&strokeImage == &mStrokeImage) visit &= mStrokeDirty;
    const QImage stroke = strokeImage.format() == QImage::Format_ARGB32_Premultiplied
        ? strokeImage
        : strokeImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int xmin = w, xmax = -1, ymin = h, ymax = -1;
    for (int y = visit.top(); y <= visit.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(stroke.constScanLine(y));
        QRgb* out = nullptr;
        for (int x = visit.left(); x <= visit.right(); ++x) {
            const QRgb s = in[x];
            // Black means not drawn, so a stroke of intensity 0 changes nothing, not even with the
            // rubber.
            if (greyOf(s) == 0) continue;
            // scanLine may detach a shared image, so the row is asked for only once there is a
            // pixel to write.
            if (!out) out = reinterpret_cast<QRgb*>(mMarkerImage.scanLine(y));
            const QRgb m = out[x];
            // The rubber sets 0, not the neutral 128, however strong the stroke is. The other two
            // cases saturate per channel: 200 + 120 gives 255, and 100 - 120 gives 0.
            if (rubber) out[x] = kBlack;
            else if (add)
                out[x] = qRgba(std::min(qRed(m) + qRed(s), 255), std::min(qGreen(m) + qGreen(s), 255),
                    std::min(qBlue(m) + qBlue(s), 255), 255);
            else
                out[x] = qRgba(std::max(qRed(m) - qRed(s), 0), std::max(qGreen(m) - qGreen(s), 0),
                    std::max(qBlue(m) - qBlue(s), 0), 255);
            xmin = std::min(xmin, x);
            xmax = std::max(xmax, x);
            ymin = std::min(ymin, y);
            ymax = std::max(ymax, y);
        }
    }
    if (!updateBounds) return;
    // Without a marked pixel both bounds keep their former values.
    if (xmax < 0) {
        qvDebug("CqvMaskDefectMarker::addPathToMarkerImage() bounding-rects could not be updated: no pixel has "
                "been marked.");
        return;
    }
    mBoundsPixels = QRect(QPoint(xmin, ymin), QPoint(xmax, ymax));
    const float mw = float(mMarkerImage.width()), mh = float(mMarkerImage.height());
    // Turns marker pixels back into units of the area: column 2500 of 10000 over a width of 8 lies
    // at 2.0.
    const float x = float(mArea.width() * (float(xmin) / mw));
    const float y = float(mArea.height() * (float(ymin) / mh));
    const float width = float(mArea.width() * (float(xmax) / mw) - x);
    const float height = float(mArea.height() * (float(ymax) / mh) - y);
    mBoundsInches = QRectF(x, y, width, height);
}

// Rebuilds the marker from neutral, since saturation and the rubber make a stroke impossible to
// subtract again. Order matters for the same reason: +100, +100, -100 runs 128, 228, 255, 155,
// while -100 first ends at 228.
void CqvMaskDefectMarker::replayUndoPaths(int index, bool enable)
{
    mMarkerImage.fill(kNeutral);
    // The bounds return to the whole area and stay there, as the replay adds its paths without
    // updating them.
    mBoundsInches = QRectF(QPointF(0, 0), mArea);
    mBoundsPixels = mMarkerImage.rect();
    // An index outside the list changes no flag and simply rebuilds the marker.
    if (index >= 0 && size_t(index) < mUndoPaths.size()) mUndoPaths[size_t(index)].skip = !enable;
    for (const SqvMarkerUndoPath& path : mUndoPaths) {
        if (path.skip || mStrokeImage.isNull()) continue;
        clearStrokeImage();
        // Each path brings its own radius, divisor and transform, so the current brush has no
        // influence. If drawing is refused, the stroke image is still black and the next call adds
        // nothing.
        drawMarkerPath(mStrokeImage, path.path, path.radius, path.intensity, path.unitDivisor, path.transform);
        addPathToMarkerImage(mStrokeImage, path.intensity >= 0, path.rubber, path.boundingRect, false);
    }
    // Without this, the last path's pixels would be merged again with the next stroke.
    clearStrokeImage();
}

void CqvMaskDefectMarker::setUndoPaths(const std::vector<SqvMarkerUndoPath>& paths)
{
    mUndoPaths = paths;
    // Hands the last path its own state back, so no flag changes and the call only triggers the
    // replay. An empty list triggers none, which suits a marker whose images are freshly neutral.
    if (!mUndoPaths.empty()) replayUndoPaths(int(mUndoPaths.size()) - 1, !mUndoPaths.back().skip);
}

// Maps the bitmap's place on the scan to marker pixels, cutting fractions: with 8000 pixels over a
// width of 8, an origin of 2.0 and a width of 3.0 give left 2000 and width 3000.
QRect CqvMaskDefectMarker::rectUnder(const CqvBitmapBase& bitmap) const
{
    const QPair<double, double> origin = bitmap.getOrigin();
    const QPair<double, double> physical = bitmap.getPhysicalSize();
    const double w = mMarkerImage.width(), h = mMarkerImage.height();
    const double left = double(float(origin.first)) / mArea.width() * w;
    const double top = double(float(origin.second)) / mArea.height() * h;
    const double width = double(float(physical.first)) / mArea.width() * w;
    const double height = double(float(physical.second)) / mArea.height() * h;
    // Converting to int is only defined within its range; the sums are tested as well, so that the
    // right and bottom edges fit. An area of 0 gives infinity or NaN and ends here too.
    for (const double v : {left, top, width, height})
        if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return QRect();
    if (std::fabs(left + width) >= 2147483647.0 || std::fabs(top + height) >= 2147483647.0) return QRect();
    return QRect(int(left), int(top), int(width), int(height));
}

QImage CqvMaskDefectMarker::weightsImage(const CqvBitmapBase& bitmap) const
{
    const QRect source = rectUnder(bitmap);
    if (mMarkerImage.isNull() || source.isEmpty() || bitmap.getWidth() <= 0 || bitmap.getHeight() <= 0)
        return QImage();
    // Where the bitmap reaches beyond the marker, QImage::copy fills in transparent black, so
    // those pixels weigh 0, not the neutral 128.
    const QImage part = mMarkerImage.copy(source);
    if (part.isNull()) return QImage();
    QImage scaled = part.scaled(bitmap.getWidth(), bitmap.getHeight(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The callers read the rows as QRgb, so the pixel format must be certain.
    if (scaled.format() != QImage::Format_ARGB32_Premultiplied && !scaled.isNull())
        scaled = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return scaled;
}

bool CqvMaskDefectMarker::fillErrorWeights(
    CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>& weights, const QRect& area, int outsideValue) const
{
    const QImage scaled = weightsImage(weights);
    if (scaled.isNull()) return false;
    // Clamped first, since a cast alone would wrap: 300 would become 44 instead of 255.
    const auto outside = static_cast<unsigned char>(std::clamp(outsideValue, 0, 255));
    for (int y = 0; y < weights.getHeight(); ++y) {
        const auto row = weights.getLineRef(y);
        if (row.isNull()) continue;
        auto* out = row.get();
        const auto* in = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        // `area` is in pixels of the weights bitmap, with all four edges included.
        const bool rowInside = y >= area.top() && y <= area.bottom();
        for (int x = 0; x < weights.getWidth(); ++x)
            out[x][0] = rowInside && x >= area.left() && x <= area.right()
                ? static_cast<unsigned char>(greyOf(in[x]))
                : outside;
    }
    return true;
}

bool CqvMaskDefectMarker::fillErrorWeights(CqvBitmapT<CqvPixelT<float, 1, 1>>& weights) const
{
    const QImage scaled = weightsImage(weights);
    if (scaled.isNull()) return false;
    for (int y = 0; y < weights.getHeight(); ++y) {
        const auto row = weights.getLineRef(y);
        if (row.isNull()) continue;
        auto* out = row.get();
        const auto* in = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        // Scales to 0..1, which puts the neutral 128 at about 0.502.
        for (int x = 0; x < weights.getWidth(); ++x) out[x][0] = float(greyOf(in[x])) / 255.0f;
    }
    return true;
}

void CqvMaskDefectMarker::addPoint(const QPointF& point, bool)
{
    // A stroke is in progress from its first point on, so the tool's release ends it even
    // when no repaint took the points in; a repaint between strokes leaves the commit alone.
    mStrokeFinished = false;
    mPoints.push_back(point);
}

// Looks for the point among those of the stroke in progress, not in the painted area; once close
// has emptied the list the answer is false. The comparison is relative, so a coordinate of 0
// matches only an exact 0.
bool CqvMaskDefectMarker::contains(const QPointF& point) const
{
    for (const QPointF& p : mPoints)
        if (qFuzzyCompare(p.x(), point.x()) && qFuzzyCompare(p.y(), point.y())) return true;
    return false;
}

CqvMaskBase* CqvMaskDefectMarker::clone() const
{
    return new CqvMaskDefectMarker(*this);
}

void CqvMaskDefectMarker::draw(QPainter& painter, const QSize&, const QTransform& toView, double, bool) const
{
    // Between strokes there is nothing to show: the emptied stroke path still holds a move-to
    // the origin, which would be drawn as a dot into the next stroke's image.
    if (mPoints.empty()) return;
    painter.save();
    const QColor colour = mRubber ? QColor(170, 60, 60, 140) : QColor(100, 100, 100, 140);
    painter.setPen(QPen(QBrush(colour), nearest(double(mViewScale * mRadius) * 2.0), Qt::SolidLine, Qt::RoundCap,
        Qt::RoundJoin));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Must come before takeInPoints, which raises the count. It makes the first point visible at
    // once, as a path of one move-to draws nothing.
    if (mDrawnPoints == 0) painter.drawPoint(toView.map(mPoints.front()));
    takeInPoints();
    painter.drawPath(toView.map(mStrokePath));
    painter.restore();
    // Keeps the stroke image level with the path, so close only has to draw when points have
    // arrived since the last repaint.
    drawMarkerPath(mStrokeImage, mStrokePath, int(mRadius), mIntensity, int(mUnitDivisor), mToMarker);
}

// mDrawnPoints counts the points already in the paths, so each point is appended once however
// often draw and close call this. The result tells whether the stroke image now lags behind the
// path.
bool CqvMaskDefectMarker::takeInPoints() const
{
    if (size_t(mDrawnPoints) >= mPoints.size()) return false;
    for (; size_t(mDrawnPoints) < mPoints.size(); ++mDrawnPoints) {
        const QPointF& point = mPoints[size_t(mDrawnPoints)];
        if (mDrawnPoints == 0) {
            mWholePath.moveTo(point);
            mStrokePath.moveTo(point);
        } else {
            mWholePath.lineTo(point);
            mStrokePath.lineTo(point);
        }
    }
    return true;
}

QPointF CqvMaskDefectMarker::lastPoint() const
{
    // Also the case right after close, which empties the list.
    if (mPoints.empty()) throw std::out_of_range("CqvMaskDefectMarker::lastPoint() no point");
    return mPoints.back();
}

void CqvMaskDefectMarker::close()
{
    // The points no repaint took in (the masks hidden, a release before the next paint) are
    // the stroke's all the same: the stroke is made of the points, not of what was shown.
    if (takeInPoints())
        drawMarkerPath(mStrokeImage, mStrokePath, int(mRadius), mIntensity, int(mUnitDivisor), mToMarker);
    // A release without a point commits nothing: the empty path would hold only the move-to the
    // origin that a fresh path starts with, and replaying it would mark a dot in the corner.
    if (mDrawnPoints == 0) {
        mStrokeFinished = true;
        return;
    }
    // Has to run before the stroke image is cleared and before the undo path is filled, because it
    // sets the mBoundsPixels stored there.
    addPathToMarkerImage(mStrokeImage, mIntensity >= 0, mRubber, mMarkerImage.rect(), true);
    mPoints.clear();
    mDrawnPoints = 0;
    mStrokeFinished = true;
    clearStrokeImage();
    SqvMarkerUndoPath path;
    path.path = mStrokePath;
    path.radius = int(mRadius);
    path.intensity = mIntensity;
    path.unitDivisor = int(mUnitDivisor);
    path.transform = mToMarker;
    // On replay this rectangle limits which pixels the path may change.
    path.boundingRect = mBoundsPixels;
    path.rubber = mRubber;
    mUndoPaths.push_back(path);
    // Only the stroke path starts afresh; mWholePath keeps the strokes already committed.
    mStrokePath = QPainterPath();
    mStrokePath.setFillRule(Qt::WindingFill);
}

void CqvMaskDefectMarker::writeXml(CqvXmlElement& typeElement) const
{
    for (const SqvMarkerUndoPath& path : mUndoPaths) {
        CqvXmlElement* element = typeElement.addChild(CqvQString("UndoPath"));
        CqvXmlElement* painterPath = addFlagged(*element, "UndoPathPainterPath");
        for (int i = 0; i < path.path.elementCount(); ++i) {
            const QPainterPath::Element e = path.path.elementAt(i);
            CqvXmlElement* point = addFlagged(*painterPath, "UndoPathPainterPathPoint");
            // Stores Qt's own element numbers, 0 for move-to and 1 for line-to, the two kinds
            // readUndoPath puts back into a path.
            addNumber(*point, "UndoPathPainterPathPointType", double(int(e.type)));
            addNumber(*point, "UndoPathPainterPathPointX", e.x);
            addNumber(*point, "UndoPathPainterPathPointY", e.y);
        }
        addNumber(*element, "UndoPathRadius", path.radius);
        addNumber(*element, "UndoPathIntensity", path.intensity);
        addNumber(*element, "UndoPathUnitDivisor", path.unitDivisor);
        CqvXmlElement* transform = addFlagged(*element, "UndoPathTransform");
        const QTransform& t = path.transform;
        addNumber(*transform, "UndoPathTransformM11", t.m11());
        addNumber(*transform, "UndoPathTransformM12", t.m12());
        addNumber(*transform, "UndoPathTransformM13", t.m13());
        addNumber(*transform, "UndoPathTransformM21", t.m21());
        addNumber(*transform, "UndoPathTransformM22", t.m22());
        addNumber(*transform, "UndoPathTransformM23", t.m23());
        // QTransform names the first two entries of its third row dx and dy; setMatrix takes them
        // back in the same places.
        addNumber(*transform, "UndoPathTransformM31", t.dx());
        addNumber(*transform, "UndoPathTransformM32", t.dy());
        addNumber(*transform, "UndoPathTransformM33", t.m33());
        CqvXmlElement* rect = addFlagged(*element, "UndoPathBoundingRect");
        addNumber(*rect, "UndoPathBoundingRectTop", path.boundingRect.top());
        addNumber(*rect, "UndoPathBoundingRectLeft", path.boundingRect.left());
        addNumber(*rect, "UndoPathBoundingRectRight", path.boundingRect.right());
        addNumber(*rect, "UndoPathBoundingRectBottom", path.boundingRect.bottom());
        element->addChild(CqvQString("UndoPathRubber"))->setTextBool(path.rubber);
        element->addChild(CqvQString("UndoPathSkip"))->setTextBool(path.skip);
    }
    CqvXmlElement* area = typeElement.addChild(CqvQString("ScanableAreaInches"));
    addNumber(*area, "ScanableAreaInchesWidth", mArea.width());
    addNumber(*area, "ScanableAreaInchesHeight", mArea.height());
}

// On refusal returns null with the reason in limits.error; otherwise the caller owns the marker.
CqvMaskBase* CqvMaskDefectMarker::readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits)
{
    SqvMarkerNumbers numbers {limits};
    // Negative sides make a missing width or height fail the size test below.
    QSizeF area(-1.0, -1.0);
    std::vector<SqvMarkerUndoPath> paths;
    int lastType = -1;
    for (const CqvXmlElement* child : typeElement.getChildren()) {
        const QString name = nameOf(*child);
        if (name == QLatin1String("ScanableAreaInches")) {
            for (const CqvXmlElement* side : child->getChildren()) {
                double value = -1.0;
                if (nameOf(*side) == QLatin1String("ScanableAreaInchesWidth")) {
                    if (!side->hasText()) continue;
                    if (!numbers.read(*side, value, false)) return nullptr;
                    area.setWidth(value);
                } else if (nameOf(*side) == QLatin1String("ScanableAreaInchesHeight")) {
                    if (!side->hasText()) continue;
                    if (!numbers.read(*side, value, false)) return nullptr;
                    area.setHeight(value);
                }
            }
        } else if (name == QLatin1String("UndoPath")) {
            SqvMarkerUndoPath path;
            if (!readUndoPath(*child, numbers, lastType, path)) return nullptr;
            // The list keeps document order, which is the order of replay.
            paths.push_back(path);
        }
    }
    const QSize size = markerSize(area);
    // Tested before the marker is created, so an unusable area costs no image memory.
    if (size.width() < 1 || size.height() < 1) {
        limits.error = QStringLiteral("the scannable area gives the marker image no pixel a side");
        return nullptr;
    }
    auto marker = std::make_unique<CqvMaskDefectMarker>();
    marker->mArea = area;
    // Must precede setUndoPaths, whose replay paints into these images.
    marker->createImages();
    if (marker->mMarkerImage.isNull()) {
        limits.error = QStringLiteral("the marker images could not be made");
        return nullptr;
    }
    marker->setUndoPaths(paths);
    return marker.release();
}
