#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"

#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QReadLocker>

#include <cmath>

namespace {
// π as the hit tests have always turned points.
constexpr double kPi = 3.14159265358979;

bool sameRelative(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

// Half away from zero into 64 bits; values beyond that range saturate instead of wrapping.
qint64 roundToPixels(double value)
{
    if (!std::isfinite(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18) return std::numeric_limits<qint64>::min();
    return qint64(std::llround(value));
}
} // namespace

CqvSizeD CqvScanFrame::getScaledResolution() const
{
    return CqvSizeD(mScale.width * mOutResDPI, mScale.height * mOutResDPI);
}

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
    const double d = o.getSACSizeConstraintValue() > 0.0 ? double(p) - 0.5 : 0.0;
    // An area without extent has no side to fit; it keeps its own resolution.
    if (!mAreaInches.rect().hasArea()) return getScaledResolution();
    const CqvRectD b = mAreaInches.boundingRect();
    const double side = constraint == 1 ? std::max(b.width(), b.height()) : std::min(b.width(), b.height());
    return CqvSizeD(d / side, d / side);
}

double CqvScanFrame::getBaseSACResolution(bool forArchiveCommand) const
{
    if (!forArchiveCommand) return mOutResDPI;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (o.getSACSizeConstraint() != 0 && o.getSACSizeConstraintPixels() > 0) return o.getSACResValue();
    return mOutResDPI;
}

void CqvScanFrame::getOutputPixels(bool scaled, qint64& width, qint64& height) const
{
    width = height = 0;
    if (mOutResDPI == 0.0) return;
    const CqvRectD b = mAreaInches.boundingRect();
    const CqvSizeD scale = scaled ? mScale : CqvSizeD(1.0, 1.0);
    width = roundToPixels(b.width() * scale.width * mOutResDPI);
    height = roundToPixels(b.height() * scale.height * mOutResDPI);
}

qint64 CqvScanFrame::estimateFileSize(bool scaled, bool withFormat) const
{
    const CqvRectD b = mAreaInches.boundingRect();
    if (mOutResDPI == 0.0) return 0;
    return estimateFileSize(CqvSizeD(b.width(), b.height()), scaled ? mScale : CqvSizeD(1.0, 1.0), mOutResDPI,
        getBitDepth(), getColorMode(), isWithIR(), withFormat ? mImageFormat : CFH_None);
}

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
    if (fileType == CFH_TIFF || fileType == CFH_DNG) {
        const double uw = double(roundToPixels(sizeInches.width * dpi));
        const double uh = double(roundToPixels(sizeInches.height * dpi));
        // The reduced preview image that these files carry.
        if (uw * uh >= 10000000.0) bytes += bitDepth * 0.125 * (colour ? 3 : 1) * 1500000.0;
    }
    if (!(bytes >= 0.0)) return 0;
    return bytes >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(bytes);
}

qint64 CqvScanFrame::getWorkUnits() const
{
    qint64 w = 0, h = 0;
    getOutputPixels(true, w, h);
    const qint64 passes = 1 + (isDeepstack() ? 1 : 0) + (mScanType->isInfraredUsed() ? 1 : 0);
    const double units = double(w) * double(h) * double(passes);
    return units >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(units);
}

bool CqvScanFrame::isBitmap100AtScaledResolution() const
{
    if (!isAreaInsideBitmap100()) return false;
    const SqvLockedBitmap& bitmap100 = mBitmaps->lockedBitmap100();
    QReadLocker locker(&bitmap100.lock);
    if (!bitmap100.bitmap) return false;
    const CqvSizeD scaled = getScaledResolution();
    return sameRelative(bitmap100.bitmap->getResolutionX(), scaled.width)
        && sameRelative(bitmap100.bitmap->getResolutionY(), scaled.height);
}

bool CqvScanFrame::isAreaIntersecting(const CqvRectD& rect) const
{
    const CqvRectD b = mAreaInches.boundingRect();
    const double w = std::min(b.right, rect.right) - std::max(b.left, rect.left);
    const double h = std::min(b.bottom, rect.bottom) - std::max(b.top, rect.top);
    return w > 0.0 && h > 0.0;
}

bool CqvScanFrame::fitsInto(int width, int height, const CqvSizeD& scale) const
{
    const CqvRectD b = mAreaInches.boundingRect();
    return width >= b.right * scale.width && height >= b.bottom * scale.height;
}

// ---- hit tests ----

CqvPointD CqvScanFrame::unrotate(const CqvPointD& point) const
{
    const CqvPointD c = mAreaInches.center();
    const double a = -mAreaInches.angle() * kPi / 180.0;
    const double dx = point.x - c.x, dy = point.y - c.y;
    return CqvPointD(c.x + std::cos(a) * dx - std::sin(a) * dy, c.y + std::sin(a) * dx + std::cos(a) * dy);
}

bool CqvScanFrame::isInsideArea(const CqvPointD& point) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    return r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom;
}

int CqvScanFrame::hitTestEdge(const CqvPointD& point, double t) const
{
    const CqvPointD p = unrotate(point);
    const CqvRectD r = mAreaInches.rect();
    int horizontal = 0;
    double horizontalDistance = 0.0;
    if (r.left - t <= p.x && p.x <= r.right + t) {
        const double top = std::fabs(p.y - r.top), bottom = std::fabs(p.y - r.bottom);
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
    if (horizontal && (!vertical || horizontalDistance < verticalDistance)) return horizontal;
    return vertical;
}

int CqvScanFrame::hitTestCorner(const CqvPointD& point, double t) const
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

int CqvScanFrame::hitTestEdgeCentre(const CqvPointD& point, double t) const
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
