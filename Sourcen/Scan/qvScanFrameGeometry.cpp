/*
 * Works out resolutions, pixel counts, size estimates and hit tests for a scan frame from its area
 * in inches, output resolution and scale. The geometry object holds these values, and the frame's
 * own methods read them through getters or mGeometry. Sizes are taken from the bounding rectangle
 * of the possibly rotated area, while hit tests turn the point back and compare it with the
 * unrotated rectangle. The setters ignore an unchanged value, store a new one and announce it
 * through signals of the frame; those for resolution, scale and area can also drop the scan
 * bitmaps. Resetting, loading parameters, copying the orientation and moving the area into the
 * positive range write the members silently.
 */
#include "Scan/qvScanFrameGeometry.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBitmaps.h"
#include "Scan/qvScanFrameScanType.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QReadLocker>

#include <cmath>

namespace {
// π as the hit tests have always turned points.
constexpr double kPi = 3.14159265358979;

// Equal within one part in 10^12 of the smaller magnitude. Two zeros match, but zero never matches
// another value, however small, and NaN matches nothing.
bool sameRelative(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

// Half away from zero into 64 bits; values beyond that range saturate instead of wrapping.
qint64 roundToPixels(double value)
{
    // NaN and both infinities give 0, so only finite values reach the saturation below. The limit
    // 9.2e18 lies just under 2^63, which keeps llround within its range.
    if (!std::isfinite(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(std::llround(value));
}
} // namespace

CqvSizeD CqvScanFrame::getScaledResolution() const
{
    return CqvSizeD(getScale().width * getOutResDPI(), getScale().height * getOutResDPI());
}

// For the archive command the options decide, and both axes get one common resolution in place of
// the frame's separate x and y scales. Constraint 0 uses a fixed resolution, 1 fits the longer
// side of the area to a pixel count and 2 the shorter side.
CqvSizeD CqvScanFrame::getEffectiveSACResolution(bool forArchiveCommand) const
{
    if (!forArchiveCommand) return getScaledResolution();
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const int constraint = o.getSACSizeConstraint();
    if (constraint == 0) {
        const double r = o.getSACScale() * o.getSACResValue();
        return CqvSizeD(r, r);
    }
    if (constraint != 1 && constraint != 2) return CqvSizeD(1.0, 1.0);
    const qint64 p = o.getSACSizeConstraintPixels();
    // The target is half a pixel short of the wanted count: 3000 pixels on a 10 inch side give
    // 2999.5 / 10 = 299.95 per inch. Without a positive constraint value the result is a
    // resolution of 0.
    const double d = o.getSACSizeConstraintValue() > 0.0 ? double(p) - 0.5 : 0.0;
    // An area without extent has no side to fit; it keeps its own resolution.
    if (!getAreaInches().rect().hasArea()) return getScaledResolution();
    const CqvRectD b = getAreaInches().boundingRect();
    const double side = constraint == 1 ? std::max(b.width(), b.height()) : std::min(b.width(), b.height());
    return CqvSizeD(d / side, d / side);
}

// A size constraint counts here only together with a positive pixel count; in the other cases the
// frame's output resolution is the base.
double CqvScanFrame::getBaseSACResolution(bool forArchiveCommand) const
{
    if (!forArchiveCommand) return getOutResDPI();
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (o.getSACSizeConstraint() != 0 && o.getSACSizeConstraintPixels() > 0) return o.getSACResValue();
    return getOutResDPI();
}

void CqvScanFrameGeometry::getOutputPixels(bool scaled, qint64& width, qint64& height) const
{
    // Cleared before the early return, so the caller reads 0 by 0 while no resolution is set.
    // Otherwise a 4 inch wide area at scale 1.5 and 300 dpi gives 1800 pixels.
    width = height = 0;
    if (mOutResDPI == 0.0) return;
    const CqvRectD b = mAreaInches.boundingRect();
    const CqvSizeD scale = scaled ? mScale : CqvSizeD(1.0, 1.0);
    width = roundToPixels(b.width() * scale.width * mOutResDPI);
    height = roundToPixels(b.height() * scale.height * mOutResDPI);
}

qint64 CqvScanFrame::estimateFileSize(bool scaled, bool withFormat) const
{
    const CqvRectD b = getAreaInches().boundingRect();
    const double dpi = getOutResDPI();
    if (dpi == 0.0) return 0;
    return estimateFileSize(CqvSizeD(b.width(), b.height()), scaled ? getScale() : CqvSizeD(1.0, 1.0), dpi,
        getBitDepth(), getColorMode(), isWithIR(), withFormat ? mImageFormat : CFH_None);
}

// Uncompressed size, with bitDepth counted per channel: 8 by 10 inches at 300 dpi and scale 1 are
// 2400 * 3000 pixels, which in 16 bit colour without infrared make 2 * 3 * 7,200,000 = 43,200,000
// bytes. Infrared adds one channel.
qint64 CqvScanFrame::estimateFileSize(const CqvSizeD& sizeInches, const CqvSizeD& scale, double dpi, int bitDepth,
    int colorMode, bool withIR, CFH_FileTypes fileType)
{
    if (dpi == 0.0) return 0;
    const double w = double(roundToPixels(sizeInches.width * scale.width * dpi));
    const double h = double(roundToPixels(sizeInches.height * scale.height * dpi));
    const bool colour = colorMode == 3;
    const int channels = colour ? (withIR ? 4 : 3) : (withIR ? 2 : 1);
    // Counted in doubles: a whole-bed scan at the highest resolution passes 2^31 bytes easily.
    double bytes = bitDepth * 0.125 * channels * w * h;
    // The threshold of 10 million pixels is tested on the unscaled size, so the scale does not
    // decide whether a preview is added. The addition stands for 1.5 million pixels without
    // infrared: 9,000,000 bytes for 16 bit colour.
    if (fileType == CFH_TIFF || fileType == CFH_DNG) {
        const double uw = double(roundToPixels(sizeInches.width * dpi));
        const double uh = double(roundToPixels(sizeInches.height * dpi));
        // The reduced preview image that these files carry.
        if (uw * uh >= 10000000.0) bytes += bitDepth * 0.125 * (colour ? 3 : 1) * 1500000.0;
    }
    // Written as a negated comparison so that NaN ends here too, and not in the integer
    // conversion.
    if (!(bytes >= 0.0)) return 0;
    return bytes >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(bytes);
}

// Scaled output pixels times passes, where deepstack and infrared each add one to the first pass:
// 1800 by 1200 pixels with both give 6,480,000. The product is formed in doubles and saturates,
// because a 64-bit multiplication could overflow.
qint64 CqvScanFrame::getWorkUnits() const
{
    qint64 w = 0, h = 0;
    mGeometry->getOutputPixels(true, w, h);
    const qint64 passes = 1 + (isDeepstack() ? 1 : 0) + (mScanType->isInfraredUsed() ? 1 : 0);
    const double units = double(w) * double(h) * double(passes);
    return units >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(units);
}

bool CqvScanFrame::isBitmap100AtScaledResolution() const
{
    if (!isAreaInsideBitmap100()) return false;
    const SqvLockedBitmap& bitmap100 = mBitmaps->lockedBitmap100();
    // Held until the return, since the bitmap pointer is tested and then used for both
    // resolutions.
    QReadLocker locker(&bitmap100.lock);
    if (!bitmap100.bitmap) return false;
    const CqvSizeD scaled = getScaledResolution();
    return sameRelative(bitmap100.bitmap->getResolutionX(), scaled.width)
        && sameRelative(bitmap100.bitmap->getResolutionY(), scaled.height);
}

bool CqvScanFrame::isAreaIntersecting(const CqvRectD& rect) const
{
    const CqvRectD b = getAreaInches().boundingRect();
    const double w = std::min(b.right, rect.right) - std::max(b.left, rect.left);
    const double h = std::min(b.bottom, rect.bottom) - std::max(b.top, rect.top);
    // Strict comparison: rectangles that merely touch along an edge do not intersect. For a
    // rotated area the bounding rectangle counts, so its empty corners can intersect as well.
    return w > 0.0 && h > 0.0;
}

bool CqvScanFrame::fitsInto(int width, int height, const CqvSizeD& scale) const
{
    const CqvRectD b = getAreaInches().boundingRect();
    // Measured from the origin and not from the area's own corner: an area from 1 to 5 inches at
    // scale 300 needs a width of 1500, not 1200.
    return width >= b.right * scale.width && height >= b.bottom * scale.height;
}

// ---- the frame's geometry ----

CqvScanFrameGeometry::CqvScanFrameGeometry(const CqvScanFrameGeometry& other, CqvScanFrame& frame)
    : mFrame(frame),
      mOutResDPI(other.mOutResDPI),
      mPrintResDPI(other.mPrintResDPI),
      mAreaInches(other.mAreaInches),
      mScale(other.mScale),
      mLockScaleXY(other.mLockScaleXY),
      mLockOutSizeX(other.mLockOutSizeX),
      mLockOutSizeY(other.mLockOutSizeY),
      mFlipV(other.mFlipV),
      mFlipH(other.mFlipH),
      mRotationState(other.mRotationState)
{ }

// Emits no signal and drops no bitmap. The resolution 0 means "not set" to the pixel and size
// calculations, and setOutResDPI cannot bring it back because it refuses values below 1.
void CqvScanFrameGeometry::reset()
{
    mOutResDPI = 0.0;
    mPrintResDPI = 0.0;
    mAreaInches = CqvRotatedRectD();
    mScale = CqvSizeD(1.0, 1.0);
    mFlipV = mFlipH = false;
    mRotationState = 0;
    mLockScaleXY = true;
    mLockOutSizeX = mLockOutSizeY = false;
}

void CqvScanFrameGeometry::setOutResDPI(double res, bool flag)
{
    // NaN passes a plain "below 1" test; infinity would make every pixel count meaningless.
    if (!std::isfinite(res) || res < 1.0) {
        qvDebug("CqvScanFrame::setOutResDPI() Attempt to set DPI lower the 1.0. Dpi will not be changed.");
        return;
    }
    if (res == mOutResDPI) return;
    mOutResDPI = res;
    // The print resolution follows each accepted change of the output resolution, overwriting a
    // differing value that readParameters may have loaded.
    mPrintResDPI = res;
    // Dropped before the signal, so that directly connected slots do not meet bitmaps of the old
    // resolution.
    mFrame.bitmaps().dropScanBitmaps();
    emit mFrame.signalOutResDPIChanged(res, flag);
}

void CqvScanFrameGeometry::setAreaInches(const CqvRotatedRectD& area)
{
    if (area == mAreaInches) return;
    // Must be taken before the assignment, as the size comparison at the end needs the old extent.
    const CqvRectD oldBounds = mAreaInches.boundingRect();
    mAreaInches = area;
    const CqvRectD newBounds = mAreaInches.boundingRect();
    mFrame.setCloneToolAreaParameter();
    emit mFrame.signalDimensionsChanged();
    emit mFrame.signalAreaInchesChanged(area);
    auto differs
        = [](double x, double y) { return std::fabs(x - y) * 1e12 > std::min(std::fabs(x), std::fabs(y)); };
    // Only a changed extent of the bounding rectangle can cost the scan bitmaps, and only if the
    // new area is not inside bitmap100. Moving the area without resizing it keeps them.
    if ((differs(oldBounds.width(), newBounds.width()) || differs(oldBounds.height(), newBounds.height()))
        && !mFrame.isAreaInsideBitmap100())
        mFrame.bitmaps().dropScanBitmaps();
}

void CqvScanFrameGeometry::setAreaInchesFromRect(const CqvRectD& rect)
{
    // Any rotation of the current area is replaced by angle 0. The area is normalized first
    // because setAreaInches compares it with the stored one to detect a change.
    CqvRotatedRectD area(rect, 0.0);
    area.normalize();
    setAreaInches(area);
}

void CqvScanFrameGeometry::setScale(const CqvSizeD& scale, bool flag)
{
    if (scale == mScale) return;
    mScale = scale;
    mFrame.bitmaps().dropScanBitmaps();
    emit mFrame.signalScaleChanged(mScale, flag);
}

void CqvScanFrameGeometry::setLockScaleXY(bool lock)
{
    if (lock == mLockScaleXY) return;
    mLockScaleXY = lock;
    emit mFrame.signalLockScaleXYChanged(lock);
}

void CqvScanFrameGeometry::setLockOutSizeX(bool lock)
{
    if (lock == mLockOutSizeX) return;
    mLockOutSizeX = lock;
    emit mFrame.signalLockOutSizeXChanged(lock);
}

void CqvScanFrameGeometry::setLockOutSizeY(bool lock)
{
    if (lock == mLockOutSizeY) return;
    mLockOutSizeY = lock;
    emit mFrame.signalLockOutSizeYChanged(lock);
}

void CqvScanFrameGeometry::copyOrientationFrom(const CqvScanFrameGeometry& other)
{
    mFlipV = other.mFlipV;
    mFlipH = other.mFlipH;
    mRotationState = other.mRotationState;
}

// A flip is only requested by signal and leaves mFlipH and mFlipV as they are. The rotation is
// stored before its signal, so slots can read the new state, and it is announced even when
// unchanged. Other action names do nothing.
void CqvScanFrameGeometry::triggerOrientation(const QString& action, int rotation)
{
    if (action == QLatin1String("flipH")) {
        emit mFrame.signalSetOutputFlipH();
    } else if (action == QLatin1String("flipV")) {
        emit mFrame.signalSetOutputFlipV();
    } else if (action == QLatin1String("rotate")) {
        mRotationState = rotation;
        emit mFrame.signalSetOutputRotation();
    }
}

// Brings an area with negative bounds back to the origin side without changing its width or
// height. Right and bottom limits are not checked, and neither signals nor bitmap drops follow.
void CqvScanFrameGeometry::checkAreaInches()
{
    CqvRectD bounds = mAreaInches.boundingRect();
    if (bounds.top < 0.0 || bounds.left < 0.0) {
        qvDebug("this->mAreaInches.getEnclosureRect().top || this->mAreaInches.getEnclosureRect().left is negative! "
                "- reset the angle");
        // Turning alone can push the bounds below zero: a rectangle of 4 by 1 at the origin,
        // turned by 90 degrees about its centre, reaches up to -1.5. With angle 0 it fits again
        // and needs no shift.
        mAreaInches.setAngle(0.0);
        mAreaInches.normalize();
    }
    bounds = mAreaInches.boundingRect();
    CqvRectD r = mAreaInches.rect();
    auto order = [&r] {
        if (r.left > r.right) std::swap(r.left, r.right);
        if (r.top > r.bottom) std::swap(r.top, r.bottom);
    };
    if (bounds.top < 0.0) {
        order();
        // Both edges move by the same amount, which keeps the height: top -0.5 and bottom 2 become
        // 0 and 2.5.
        const double shift = -bounds.top;
        r.top += shift;
        r.bottom += shift;
        mAreaInches.setRect(r);
    }
    if (bounds.left < 0.0) {
        order();
        const double shift = -bounds.left;
        // r already carries a vertical shift made above, so setting it again keeps both
        // corrections.
        r.left += shift;
        r.right += shift;
        mAreaInches.setRect(r);
    }
}

// Writes the members directly, so loading emits no signals and drops no bitmaps. The rotation
// state is not among the values read.
void CqvScanFrameGeometry::readParameters(const CqvParameterSet& set)
{
    set.getValue("OutResDPI", mOutResDPI);
    set.getValue("PrintResDPI", mPrintResDPI);
    if (set.contains("AreaInches")) {
        set.getValue("AreaInches", mAreaInches);
        mAreaInches.normalize();
    }
    if (set.contains("Scale")) {
        CqvQString scale;
        set.getValue("Scale", scale);
        // The scale is stored as one string of two tokens, width first and height second.
        mScale = CqvSizeD(valueTokenToDouble(scale, 0), valueTokenToDouble(scale, 1));
    }
    set.getValue("FlipV", mFlipV);
    set.getValue("FlipH", mFlipH);
    set.getValue("LockScaleXY", mLockScaleXY);
    set.getValue("LockOutSizeX", mLockOutSizeX);
    set.getValue("LockOutSizeY", mLockOutSizeY);
}

// ---- hit tests ----

CqvPointD CqvScanFrameGeometry::unrotate(const CqvPointD& point) const
{
    // Turns the point about the area's centre by the negative angle, so that hit tests can use
    // plain comparisons with the unrotated rectangle. With centre (2, 2) and 90 degrees, (2, 3)
    // becomes (3, 2).
    const CqvPointD c = mAreaInches.center();
    const double a = -mAreaInches.angle() * kPi / 180.0;
    const double dx = point.x - c.x, dy = point.y - c.y;
    return CqvPointD(c.x + std::cos(a) * dx - std::sin(a) * dy, c.y + std::sin(a) * dx + std::cos(a) * dy);
}

bool CqvScanFrameGeometry::isInsideArea(const CqvPointD& point) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

// Returns 1 for top, 2 right, 3 bottom, 4 left and 0 for none. Each edge is caught within t on
// both sides and up to t beyond its ends.
int CqvScanFrameGeometry::hitTestEdge(const CqvPointD& point, double t) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    int horizontal = 0;
    double horizontalDistance = 0.0;
    if (r.left - t <= p.x && p.x <= r.right + t) {
        const double top = std::fabs(p.y - r.top), bottom = std::fabs(p.y - r.bottom);
        // On an area so flat that both edges are in reach, the nearer one wins, and the bottom
        // edge on a tie.
        if (top <= t && top < bottom) {
            horizontal = 1;
            horizontalDistance = top;
        } else if (bottom <= t) {
            horizontal = 3;
            horizontalDistance = bottom;
        }
    }
    int vertical = 0;
    double verticalDistance = 0.0;
    if (r.top - t <= p.y && p.y <= r.bottom + t) {
        const double left = std::fabs(p.x - r.left), right = std::fabs(p.x - r.right);
        if (left <= t && left < right) {
            vertical = 4;
            verticalDistance = left;
        } else if (right <= t) {
            vertical = 2;
            verticalDistance = right;
        }
    }
    // Near a corner the closer edge wins and a tie goes to the vertical one. With t = 5 and the
    // corner at (0, 0), the point (3, 1) gives 1 and (2, 2) gives 4.
    if (horizontal && (!vertical || horizontalDistance < verticalDistance)) return horizontal;
    return vertical;
}

// Numbers the corners clockwise: 1 top left, 2 top right, 3 bottom right, 4 bottom left, 0 for
// none. If the area is smaller than the tolerance, left goes before right and top before bottom.
int CqvScanFrameGeometry::hitTestCorner(const CqvPointD& point, double t) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    const bool nearTop = std::fabs(p.y - r.top) <= t;
    const bool nearBottom = std::fabs(p.y - r.bottom) <= t;
    if (std::fabs(p.x - r.left) <= t) {
        if (nearTop) return 1;
        if (nearBottom) return 4;
    } else if (std::fabs(p.x - r.right) <= t) {
        if (nearTop) return 2;
        if (nearBottom) return 3;
    }
    return 0;
}

// Uses the edge numbers of hitTestEdge, but accepts only points within t of an edge's midpoint in
// both directions. A point within t of the vertical centre line is decided by top and bottom
// alone.
int CqvScanFrameGeometry::hitTestEdgeCentre(const CqvPointD& point, double t) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    const CqvPointD c = r.center();
    if (std::fabs(p.x - c.x) <= t) {
        if (std::fabs(p.y - r.top) <= t) return 1;
        if (std::fabs(p.y - r.bottom) <= t) return 3;
        return 0;
    }
    if (std::fabs(p.y - c.y) <= t) {
        if (std::fabs(p.x - r.left) <= t) return 4;
        if (std::fabs(p.x - r.right) <= t) return 2;
    }
    return 0;
}
