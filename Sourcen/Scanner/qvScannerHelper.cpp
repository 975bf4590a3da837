/*
 * Reads a scanner's resolutions and largest pixel counts from its head and derives the scan area
 * in inches, which the other methods turn back into pixels at a requested resolution. setup must
 * run first, since all geometry comes from it. The resolution list is kept ascending and free of
 * duplicates, and the lookups rely on that order.
 */
#include "Scanner/qvScannerHelper.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"

#include <QtCore/QPointF>

#include <algorithm>
#include <climits>
#include <cmath>

void CqvScannerHelper::setup(const CqvBitmapHead& head)
{
    const CqvParameterSet& params = head.getParameterSet();
    std::vector<int> resolutions;
    params.getValue("SupportedResolutions", resolutions);
    // Sorting comes first because unique drops only neighbouring duplicates: 4000, 1000, 4000
    // becomes 1000, 4000.
    std::sort(resolutions.begin(), resolutions.end());
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    mNoDoublingOfHighestRes = false;
    params.getValue("NoDoublingOfHighestRes", mNoDoublingOfHighestRes);

    QPointF maxPixels;
    params.getValue("HighestResolutionMaxPixels", maxPixels);
    // Fractions of a pixel are dropped, and 64 bits keep the product tested below from overflowing
    // an int.
    const qint64 width = qint64(maxPixels.x());
    const qint64 height = qint64(maxPixels.y());
    params.getValue("VendorAndScannerID", mModelId);
    CqvQString creatorVersion;
    params.getValue("General_CreatorVersion", creatorVersion);
    mCreatorVersion = creatorVersion.toQString();
    mScannerHead = head;

    // When the checks below fail, the resolutions and size of an earlier setup stay in place, so
    // isValid has to be asked after each setup.
    mValid = false;
    if (!resolutions.empty() && width * height != 0) {
        int unitDivisor = 0;
        params.getValue("UnitDivisor", unitDivisor);
        if (unitDivisor == 0) {
            qvDebug("CqvScannerHelper::setup: GqvParam_Warning: reset unitDivisor.");
            // The divisor says how many pixels make an inch of the largest scan. With 4000 by 6000
            // pixels and a divisor of 4000, the area is 1.0 by 1.5 inches.
            unitDivisor = resolutions.back();
        }
        if (unitDivisor >= 1) {
            mResolutions = resolutions;
            mScanWidth = double(width) / unitDivisor;
            mScanHeight = double(height) / unitDivisor;
            mValid = true;
        }
    }

    mAutoFocusKind = 0;
    params.getValue("HasAutoFocus", mAutoFocusKind);
    // Checked apart from the geometry: a bad kind is set to 0 and leaves mValid as it is.
    if (mAutoFocusKind < 0 || mAutoFocusKind > 2) {
        qvDebug("CqvScannerHelper::setup: GqvParam_HasAutoFocus input not valid!");
        mAutoFocusKind = 0;
    }
    if (!mValid) qvDebug("CqvScannerHelper::setup: Error: Illegal input data!");
}

CqvSizeT<int> CqvScannerHelper::getPixelSize(double resolution) const
{
    return CqvSizeT<int>(int(std::round(mScanWidth * resolution)), int(std::round(mScanHeight * resolution)));
}

CqvRect CqvScannerHelper::getPixelRect(const CqvRectD& inches, double resolution) const
{
    const CqvSizeT<int> size = getPixelSize(resolution);
    // Before a successful setup the scan size is zero, so this case also catches a helper that has
    // no geometry yet.
    if (size.width <= 0 || size.height <= 0 || inches.left < 0.0 || inches.top < 0.0) {
        qvDebug("CqvScannerHelper::getPixelRect : Error: Could not calculate a valid pixel rectangle!");
        return CqvRect();
    }
    // Scan areas lie inside the scan width, so every value here fits an int once clamped.
    const auto toInt = [](double v) { return int(std::max(double(INT_MIN), std::min(double(INT_MAX), v))); };
    // Left and top are truncated; an edge a rounding error short of a whole pixel (a turned
    // frame's bounds come back from its centre: 0.1 inch as 0.09999999999999998) is that pixel,
    // not the one before it.
    const auto truncated = [&toInt](double pixels) { return toInt(std::trunc(pixels + 1e-6)); };
    CqvRect rect;
    rect.left = truncated(inches.left * resolution);
    rect.top = truncated(inches.top * resolution);
    // The far edge is the truncated near edge plus the rounded width, so the pixel width does not
    // depend on where the area starts. At 300 dpi, a left edge of 0.105 inch gives 31, and a width
    // of 1 inch puts the right edge at 331.
    rect.right = toInt(double(rect.left) + std::trunc(inches.width() * resolution + 0.5));
    rect.bottom = toInt(double(rect.top) + std::trunc(inches.height() * resolution + 0.5));
    if (rect.right > size.width) {
        // An overrun of up to 32 pixels is cut without a log entry; one of 40 is cut and logged.
        if (qint64(rect.right) - size.width > 32)
            qvDebug("CqvScannerHelper::getPixelRect : Warning: had to clamp width more than 32 Pixel!");
        rect.right = size.width;
    }
    if (rect.bottom > size.height) {
        if (qint64(rect.bottom) - size.height > 32)
            qvDebug("CqvScannerHelper::getPixelRect : Warning: had to clamp height more than 32 Pixel!");
        rect.bottom = size.height;
    }
    return rect;
}

int CqvScannerHelper::getResolutionAt(int index) const
{
    return index >= 0 && index < getResolutionCount() ? mResolutions[size_t(index)] : -1;
}

int CqvScannerHelper::getNextResolutionAtLeast(int resolution) const
{
    // With 1000, 2000 and 4000 supported, 1500 gives 2000 and 5000 gives 0.
    const auto it = std::lower_bound(mResolutions.begin(), mResolutions.end(), resolution);
    return it == mResolutions.end() ? 0 : *it;
}

void CqvScannerHelper::getResolutionLimits(int& effective, int& highest, int& highestAllowed) const
{
    const CqvParameterSet& params = mScannerHead.getParameterSet();
    highest = mResolutions.empty() ? -1 : mResolutions.back();
    // These presets stand where the head names no limit. Without resolutions, highest is -1 and
    // effective becomes 0, because integer division truncates; the 72 below replaces negative
    // values only.
    effective = highest / 2;
    params.getValue("EffectiveRes", effective);
    highestAllowed = INT_MAX;
    params.getValue("MaxResAllowed", highestAllowed);
    if (effective < 0) effective = 72;
    if (highestAllowed < 0) highestAllowed = 72;
}

QList<double> CqvScannerHelper::buildResolutionList() const
{
    QList<double> list;
    if (mResolutions.empty()) return list;
    const int highest = mResolutions.back();
    // A highest resolution of 4000 gives the list 40 to 8000. The lower bound of 1 keeps 0 dpi out
    // when the highest is below 50.
    const int lowest = std::max(1, int(std::lround(highest / 100.0)));
    for (qint64 r = lowest; r <= 2 * qint64(highest); ++r) list.append(double(r));
    return list;
}
