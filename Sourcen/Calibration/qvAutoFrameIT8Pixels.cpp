// The steps of the IT8 target finder that read pixels: one template each, dispatched once over
// the seven pixel types the finder takes (8-bit RGBA and grey, 16-bit RGBA, RGB and grey,
// float RGBA and grey). Other pixel types get each step's default.
#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvAutoFrameIT8Pixels.h"

#include "Image/qvBitmapDispatch.h"

#include <algorithm>
#include <cmath>

namespace {
template<class P>
constexpr bool isFinderPixelType()
{
    // Evaluated at compile time, so that withFinderBitmap can leave out the pixel code for types
    // the finder does not take.
    constexpr int id = P::pixelTypeId;
    return id == 0 || id == 1 || id == 3 || id == 4 || id == 5 || id == 6 || id == 7;
}

// fn(typed bitmap) for the seven pixel types, `fallback` for the others and for null.
template<class R, class Fn>
R withFinderBitmap(const CqvBitmapBase* bitmap, R fallback, Fn&& fn)
{
    return NqvBitmapDispatch::withIdTypedBitmap(bitmap, fallback, [&](auto* typed) -> R {
        using Bitmap = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        // The branch must be if constexpr: for other pixel types the call to fn is discarded and
        // its template is never instantiated.
        if constexpr (isFinderPixelType<typename Bitmap::Pixel>())
            return fn(*typed);
        else
            return fallback;
    });
}

template<class P>
constexpr double fullScale()
{
    return double(P::maxValue);
}

// The colour channels of the finder: three in an RGB bitmap, else the first alone.
int colourChannels(const CqvBitmapBase& bitmap, int pixelChannels)
{
    // A fourth channel is never counted, so a pixel's sum runs up to channels times full scale.
    // The light and dark limits below are scaled the same way.
    return bitmap.getColorMode() == EqvColorMode_RGB && pixelChannels >= 3 ? 3 : 1;
}

template<class P>
bool isNearNeutral(const P& pixel, int channels, double* sum)
{
    // The spread is measured against the brightest channel. 200, 160, 155 gives 45 / 200 = 0.225
    // and is neutral; 200, 150, 150 gives exactly 0.25 and is not. A single channel has no spread.
    double mx = double(pixel[0]), mn = mx, s = mx;
    for (int c = 1; c < channels; ++c) {
        const double v = double(pixel[c]);
        mx = std::max(mx, v);
        mn = std::min(mn, v);
        s += v;
    }
    *sum = s;
    // Black is accepted first, because its maximum of 0 cannot be a divisor.
    return std::fabs(mx) <= 1e-12 || (mx - mn) / mx < 0.25;
}

// The grey of a pixel over full scale from its first three channels (one channel taken thrice).
template<class P>
double greyOfFirstThree(const P& pixel)
{
    // Unlike colourChannels this looks only at the pixel type, not at the colour mode of the
    // bitmap.
    if constexpr (P::channels >= 3)
        return (double(pixel[0]) + double(pixel[1]) + double(pixel[2])) / (3.0 * fullScale<P>());
    else
        return double(pixel[0]) / fullScale<P>();
}

// The median brightness of the near-neutral pixels, as a fraction of full scale. Coloured pixels
// are left out so that they cannot shift the level. With an even count the upper of the two middle
// values is taken: index 2 of four.
template<class P>
double neutralLevelT(const CqvBitmapT<P>& bitmap, const CqvRectT<int>& rect)
{
    const CqvRectT<int> area = CqvRectT<int>(0, 0, bitmap.getWidth(), bitmap.getHeight()).clip(rect);
    const int channels = colourChannels(bitmap, P::channels);
    std::vector<double> values;
    if (area.hasArea()) values.reserve(size_t(area.width()) * size_t(area.height()));
    for (int y = area.top; y < area.bottom; ++y) {
        const P* row = bitmap.getLineRef(y).get();
        if (!row) continue;
        for (int x = area.left; x < area.right; ++x) {
            double sum = 0.0;
            if (isNearNeutral(row[x], channels, &sum)) values.push_back(sum / channels);
        }
    }
    // Without a neutral pixel there is no median, and mid-scale stands in for it.
    if (values.empty()) return 0.5;
    // The element at n / 2 of the sorted values; nth_element gives the same element.
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle / fullScale<P>();
}

// Averages the 3 x 3 window around a pixel. At the border the window shrinks and the divisor with
// it: a corner pixel averages four pixels, so edges do not appear darker.
template<class P>
bool windowMean(const CqvBitmapT<P>& bitmap, int cx, int cy, double* mean)
{
    const int w = bitmap.getWidth(), h = bitmap.getHeight();
    double sum = 0.0;
    int count = 0;
    for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, h - 1); ++y) {
        const P* row = bitmap.getLineRef(y).get();
        if (!row) continue;
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, w - 1); ++x) {
            sum += greyOfFirstThree(row[x]);
            ++count;
        }
    }
    if (count == 0) return false;
    *mean = sum / count;
    return true;
}

// Steps pixel by pixel while the window mean of the next position lies within lo and hi, both
// included, and returns the last position that passed. The start itself is not tested, so it comes
// back unchanged if the first step fails. Directions are 0 left, 1 right, 2 up and 3 down.
template<class P>
CqvPointT<int> walkT(const CqvBitmapT<P>& bitmap, CqvPointT<int> point, int direction, double lo, double hi)
{
    const int dx = direction == 0 ? -1 : direction == 1 ? 1 : 0;
    const int dy = direction == 2 ? -1 : direction == 3 ? 1 : 0;
    const int w = bitmap.getWidth(), h = bitmap.getHeight();
    for (;;) {
        const int nx = point.x + dx, ny = point.y + dy;
        // Left and upward walks stay on column or row 1 and above; the others stop on the last.
        if ((dx < 0 && nx < 1) || (dy < 0 && ny < 1) || (dx > 0 && nx > w - 1) || (dy > 0 && ny > h - 1)) break;
        double mean = 0.0;
        if (!windowMean(bitmap, nx, ny, &mean) || mean < lo || mean > hi) break;
        point = CqvPointT<int>(nx, ny);
    }
    return point;
}

// Counts the pixels at least 0.05 below the level. For 16-bit RGB and a level of 0.5 the limit is
// 3 * 65535 * 0.45 = 88472.25. There is no neutrality test, so dark coloured pixels count too.
template<class P>
std::uint64_t countDarkT(const CqvBitmapT<P>& block, double level)
{
    const int channels = block.getColorMode() == EqvColorMode_RGB && P::channels >= 3 ? 3 : 1;
    const double limit = channels * fullScale<P>() * (level - 0.05);
    std::uint64_t count = 0;
    for (int y = 0; y < block.getHeight(); ++y) {
        const P* row = block.getLineRef(y).get();
        if (!row) continue;
        for (int x = 0; x < block.getWidth(); ++x) {
            double s = double(row[x][0]);
            for (int c = 1; c < channels; ++c) s += double(row[x][c]);
            if (s <= limit) ++count;
        }
    }
    return count;
}

template<class P>
bool lightBitmapT(const CqvBitmapT<P>& block, double level, SqvIT8Mask& light)
{
    const int channels = colourChannels(block, P::channels);
    const double limit = channels * fullScale<P>() * (level + 0.05);
    light.create(block.getWidth(), block.getHeight(), block.getResolutionX(), block.getResolutionY());
    for (int y = 0; y < light.height; ++y) {
        const P* row = block.getLineRef(y).get();
        if (!row) continue;
        std::uint8_t* out = light.bits.data() + size_t(y) * size_t(light.width);
        for (int x = 0; x < light.width; ++x) {
            double s = 0.0;
            out[x] = isNearNeutral(row[x], channels, &s) && s > limit ? 1 : 0;
        }
    }
    return true;
}

// Transfers the light marks inside the inner rectangle and adds the dark ones. Only ones are
// written, so marks already present remain. All masks are addressed with the block's own
// coordinates and must therefore cover the clipped rectangle.
template<class P>
bool windowMasksT(const CqvBitmapT<P>& block, const SqvIT8Mask& light, double level, const CqvRectT<int>& inner,
    SqvIT8Mask& lightMask, SqvIT8Mask& darkMask)
{
    const int channels = colourChannels(block, P::channels);
    const double darkLimit = channels * fullScale<P>() * (level - 0.05);
    const CqvRectT<int> area = CqvRectT<int>(0, 0, light.width, light.height).clip(inner);
    for (int y = area.top; y < area.bottom; ++y) {
        const P* row = block.getLineRef(y).get();
        if (!row) continue;
        for (int x = area.left; x < area.right; ++x) {
            double s = 0.0;
            if (!isNearNeutral(row[x], channels, &s)) continue;
            if (light.at(x, y)) lightMask.at(x, y) = 1;
            if (s < darkLimit) darkMask.at(x, y) = 1;
        }
    }
    return true;
}
// Finds the lowest and highest box mean among the pixels of the region, with boxes of 2 * kx + 1
// by 2 * ky + 1 pixels. Every channel of a pixel enters the mean, a fourth one included. The
// positions are relative to the region's top left corner, not to the bitmap.
template<class P>
bool boxExtremesT(const CqvBitmapT<P>& bitmap, const CqvRectT<int>& region, int kx, int ky, double* min, double* max,
    CqvPointT<int>* minPos, CqvPointT<int>* maxPos)
{
    const CqvRectT<int> whole(0, 0, bitmap.getWidth(), bitmap.getHeight());
    // The region itself must lie fully inside the bitmap; only the boxes around its pixels may be
    // cut by the border.
    if (!region.hasArea() || whole.clip(region) != region) return false;
    // Growing by the box radius lets pixels at the region's edge use their real neighbours outside
    // it.
    const CqvRectT<int> area = whole.clip(CqvRectT<int>(region.left - kx, region.top - ky, region.right + kx + 1, region.bottom + ky + 1));
    const int w = area.width(), h = area.height();
    // Summed-area table of the pixels' sample means over the grown area.
    std::vector<double> sat(size_t(w + 1) * size_t(h + 1), 0.0);
    const double scale = 1.0 / (P::channels * fullScale<P>());
    for (int y = 0; y < h; ++y) {
        const P* row = bitmap.getLineRef(area.top + y).get();
        if (!row) return false;
        double rowSum = 0.0;
        for (int x = 0; x < w; ++x) {
            double v = 0.0;
            for (int c = 0; c < P::channels; ++c) v += double(row[area.left + x][c]);
            rowSum += v * scale;
            // Each entry is the entry above plus the running sum of this row, which makes it the
            // sum of everything above and to the left.
            sat[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)] = sat[size_t(y) * size_t(w + 1) + size_t(x + 1)] + rowSum;
        }
    }
    *min = 1.0;
    *max = 0.0;
    for (int y = region.top; y < region.bottom; ++y) {
        const int y0 = std::max(y - ky, area.top) - area.top, y1 = std::min(y + ky + 1, area.bottom) - area.top;
        for (int x = region.left; x < region.right; ++x) {
            const int x0 = std::max(x - kx, area.left) - area.left, x1 = std::min(x + kx + 1, area.right) - area.left;
            // Four lookups give the box sum whatever the box size: the strips above and to the
            // left are subtracted, and their common corner, removed twice, is added back.
            const double sum = sat[size_t(y1) * size_t(w + 1) + size_t(x1)] - sat[size_t(y0) * size_t(w + 1) + size_t(x1)]
                - sat[size_t(y1) * size_t(w + 1) + size_t(x0)] + sat[size_t(y0) * size_t(w + 1) + size_t(x0)];
            // Divides by the pixels really covered: with kx and ky of 1, a box in the bitmap's
            // corner holds 4 instead of 9.
            const double mean = sum / double((x1 - x0) * (y1 - y0));
            // Strict comparisons keep the first position in row order when means are equal.
            if (mean < *min) *min = mean, *minPos = CqvPointT<int>(x - region.left, y - region.top);
            if (mean > *max) *max = mean, *maxPos = CqvPointT<int>(x - region.left, y - region.top);
        }
    }
    return true;
}
} // namespace

// On false, which also covers null and other pixel types, none of the outputs has been written.
bool NqvIT8Pixels::boxExtremes(const CqvBitmapBase* bitmap, const CqvRectT<int>& region, int kx, int ky, double* min,
    double* max, CqvPointT<int>* minPos, CqvPointT<int>* maxPos)
{
    return withFinderBitmap(bitmap, false,
        [&](const auto& typed) { return boxExtremesT(typed, region, kx, ky, min, max, minPos, maxPos); });
}

double CqvAutoFrameIT8::neutralLevel(const CqvBitmapBase* bitmap, const CqvRectT<int>& rect)
{
    // The fallback equals the result for an area without neutral pixels, so callers cannot tell
    // the two apart.
    return withFinderBitmap(bitmap, 0.5, [&](const auto& typed) { return neutralLevelT(typed, rect); });
}

CqvPointT<int> CqvAutoFrameIT8::walk(
    const CqvBitmapBase* bitmap, CqvPointT<int> point, int direction, double lo, double hi)
{
    return withFinderBitmap(
        bitmap, point, [&](const auto& typed) { return walkT(typed, point, direction, lo, hi); });
}

std::uint64_t CqvAutoFrameIT8::countDarkPixels(const CqvBitmapBase* block, double level)
{
    // A count of 0 for an unsupported type makes chooseOrientationByBarCode return false.
    return withFinderBitmap(block, std::uint64_t(0), [&](const auto& typed) { return countDarkT(typed, level); });
}

SqvIT8Mask CqvAutoFrameIT8::createLightBitmap(const CqvBitmapBase* block, double level)
{
    // The mask gets its size before the dispatch, so an unsupported pixel type still returns a
    // mask with the block's dimensions.
    SqvIT8Mask light;
    if (block)
        light.create(block->getWidth(), block->getHeight(), block->getResolutionX(), block->getResolutionY());
    withFinderBitmap(block, false, [&](const auto& typed) { return lightBitmapT(typed, level, light); });
    return light;
}

void NqvIT8Pixels::fillWindowMasks(const CqvBitmapBase* block, const SqvIT8Mask& light, double level,
    const CqvRectT<int>& inner, SqvIT8Mask& lightMask, SqvIT8Mask& darkMask)
{
    withFinderBitmap(block, false,
        [&](const auto& typed) { return windowMasksT(typed, light, level, inner, lightMask, darkMask); });
}

// Adds up the second channel of each column; decodeIT8BarCodeCharacters reads the sums from left
// to right. A reversed code is mirrored while storing: with 100 columns, column 0 goes to index
// 99.
std::vector<std::int64_t> NqvIT8Pixels::barCodeColumnSums(const CqvBitmapBase* bitmap, bool reversed)
{
    std::vector<std::int64_t> sums;
    if (!bitmap || bitmap->getWidth() < 1) return sums;
    const int w = bitmap->getWidth();
    // The sums are 64-bit because a 32-bit int would overflow after 32768 rows at 65535.
    sums.assign(size_t(w), 0);
    // Only the three 16-bit channels carry a bar code; any other type keeps the sums at 0.
    using P = CqvPixelT<unsigned short, 3, 65535>;
    // The type id is checked before the cast, so castFrom is only called for a bitmap of this
    // pixel type.
    const CqvBitmapT<P>* typed = bitmap->getPixelTypeId() == qvPixelTypeIdRGB16 ? CqvBitmapT<P>::castFrom(bitmap) : nullptr;
    if (!typed) return sums;
    for (int y = 0; y < typed->getHeight(); ++y) {
        const P* row = typed->getLineRef(y).get();
        if (!row) continue;
        for (int k = 0; k < w; ++k) sums[size_t(reversed ? w - 1 - k : k)] += row[k][1];
    }
    return sums;
}
