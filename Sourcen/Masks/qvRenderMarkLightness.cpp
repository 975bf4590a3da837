/*
 * Marks pixels by comparing the sample sum of a reference pixel with a scaled range. renderBitmap
 * picks the pixel type and hands the stored settings to one template, markRows, which checks that
 * the bitmaps match and then works row by row. Limits and mark value are stored as fractions of
 * full scale, so the same settings serve 8-bit and 16-bit bitmaps.
 */
#include "Masks/qvRenderMarkLightness.h"

#include "Image/qvBitmapT.h"

#include <algorithm>

namespace {
// NaN fails the first comparison and so becomes 0.
double clampedFraction(double value)
{
    return value > 0.0 ? (value >= 1.0 ? 1.0 : value) : 0.0;
}

// Needs a non-null inputs[0], which renderBitmap checks beforehand. A mismatch returns false
// before any pixel is written.
template<class P>
bool markRows(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output, double lower, double upper,
    double markValue)
{
    using Bitmap = CqvBitmapT<P>;
    const Bitmap* a = Bitmap::castFrom(inputs[0]);
    const Bitmap* r = inputs.size() >= 2 ? Bitmap::castFrom(inputs[1]) : a;
    Bitmap* o = Bitmap::castFrom(output);
    if (!a || !r || !o) return false;
    for (const CqvBitmapBase* other : {static_cast<const CqvBitmapBase*>(r), static_cast<const CqvBitmapBase*>(o)})
        if (other->getColorMode() != a->getColorMode() || other->getWidth() != a->getWidth()
            || other->getHeight() != a->getHeight())
            return false;
    // An RGB bitmap is measured and written in its first three samples, so a fourth one is neither
    // summed nor changed; other colour modes use the first sample alone.
    const int c = std::min(a->getColorMode() == EqvColorMode_RGB ? 3 : 1, int(P::channels));
    const double full = double(P::maxValue);
    // The limits are scaled to the sum, not to an average: for 8-bit RGB, 0.2 and 0.4 become 153
    // and 306, so a pixel of 50, 60, 70 with the sum 180 is marked. The initial limits of -1 give
    // -765 for both ends, which no sum reaches.
    const double lo = c * full * lower, hi = c * full * upper;
    using Sample = typename P::SampleType;
    // Rounds to the nearest sample value: 0.5 gives 128 in 8 bits and 32768 in 16 bits.
    const auto mark = static_cast<Sample>(markValue * full + 0.5);
    const bool inPlace = static_cast<const CqvBitmapBase*>(o) == static_cast<const CqvBitmapBase*>(a);
    for (int y = 0; y < a->getHeight(); ++y) {
        const auto measured = r->getLineRef(y);
        const auto source = a->getLineRef(y);
        const auto target = o->getLineRef(y);
        // A row that cannot be had from one of the bitmaps is passed over, and the result is still
        // true.
        if (measured.isNull() || source.isNull() || target.isNull()) continue;
        const P* m = measured.get();
        const P* s = source.get();
        P* t = target.get();
        for (int x = 0; x < a->getWidth(); ++x) {
            double sum = 0.0;
            for (int k = 0; k < c; ++k) sum += double(m[x][k]);
            // Both ends belong to the range; a lower limit above the upper one marks nothing.
            if (lo <= sum && sum <= hi) {
                for (int k = 0; k < c; ++k) t[x][k] = mark;
            } else if (!inPlace) {
                for (int k = 0; k < c; ++k) t[x][k] = s[x][k];
            }
        }
    }
    return true;
}
} // namespace

CqvRenderMarkLightness::CqvRenderMarkLightness()
{
    mDefaultsApplied = true;
}

// After this call the limits are never negative: passing -1 twice stores 0 and 0, which marks
// black pixels instead of switching the marking off.
void CqvRenderMarkLightness::setLimits(double lower, double upper)
{
    mLower = clampedFraction(lower);
    mUpper = clampedFraction(upper);
}

void CqvRenderMarkLightness::setMarkValue(double value)
{
    mMarkValue = clampedFraction(value);
}

void CqvRenderMarkLightness::reset()
{
    if (mDefaultsApplied) return;
    mLower = -1.0;
    mUpper = -1.0;
    mMarkValue = 0.5;
    mDefaultsApplied = true;
}

bool CqvRenderMarkLightness::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs[0] || !output) return false;
    switch (inputs[0]->getPixelTypeId()) {
    case qvPixelTypeIdRGBA8:
        return markRows<CqvPixelT<unsigned char, 4, 255>>(inputs, output, mLower, mUpper, mMarkValue);
    case qvPixelTypeIdGray8:
        return markRows<CqvPixelT<unsigned char, 1, 255>>(inputs, output, mLower, mUpper, mMarkValue);
    case qvPixelTypeIdRGBA16:
        return markRows<CqvPixelT<unsigned short, 4, 65535>>(inputs, output, mLower, mUpper, mMarkValue);
    case qvPixelTypeIdRGB16:
        return markRows<CqvPixelT<unsigned short, 3, 65535>>(inputs, output, mLower, mUpper, mMarkValue);
    case qvPixelTypeIdGray16:
        return markRows<CqvPixelT<unsigned short, 1, 65535>>(inputs, output, mLower, mUpper, mMarkValue);
    default:
        return false;
    }
}
