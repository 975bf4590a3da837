#include "Render/qvRenderRotation.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

CqvRenderRotation::CqvRenderRotation()
{
    setDefaultsApplied(true);
}

CqvRenderRotation::~CqvRenderRotation()
{
    CqvRenderRotation::reset();
}

void CqvRenderRotation::reset()
{
    mAngle = 0.0;
    setDefaultsApplied(true);
}

void CqvRenderRotation::setAngle(double degrees)
{
    if (!std::isfinite(degrees)) {
        mAngle = 0.0;
        return;
    }
    // One exact remainder instead of stepping by 360, which would take ages for a huge angle.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    mAngle = angle >= 360.0 ? 0.0 : angle;
}

namespace {
// floor() of a value well inside the int64 range, without the library call that the baseline
// instruction set needs for it.
inline int64_t floorToInt(double value)
{
    const int64_t truncated = int64_t(value);
    return double(truncated) > value ? truncated - 1 : truncated;
}

// Clamps the first index of an interpolation cell to the image and returns the second. Beyond
// the image the cell is the two outermost samples, its fraction kept, so destination pixels
// outside the turned source repeat their blend. The last sample itself is its own cell: it is
// read where it lies (an angle of 0 copies it) and a source of one sample never reaches the
// border.
inline int64_t clampCell(int64_t& first, int64_t last)
{
    if (first < 0) first = 0;
    if (first == last) return first;
    if (first > last) first = std::max<int64_t>(last - 1, 0);
    return std::min(first + 1, last);
}
} // namespace

template<class P>
bool CqvRenderRotation::renderBitmapT(const CqvBitmapT<P>& source, CqvBitmapT<P>& output) const
{
    constexpr int C = P::channels;
    using Sample = typename P::SampleType;
    const int sourceWidth = source.getWidth(), sourceHeight = source.getHeight();
    const int width = output.getWidth(), height = output.getHeight();
    if (!source.isLegal() || !output.isLegal()) return false;

    const double theta = mAngle * 3.14159265358979 / 180.0;
    const double sin16 = 16.0 * std::sin(theta);
    const double cos16 = 16.0 * std::cos(theta);
    const int sourceCentreX = (sourceWidth - width) / 2 + width / 2;
    const int sourceCentreY = (sourceHeight - height) / 2 + height / 2;
    const int64_t lastColumn = sourceWidth - 1;
    const int64_t lastRow = sourceHeight - 1;

    std::vector<CqvSmartPixelPointer<P>> handles(static_cast<size_t>(sourceHeight));
    std::vector<const Sample*> rows(static_cast<size_t>(sourceHeight));
    for (int y = 0; y < sourceHeight; ++y) {
        handles[size_t(y)] = source.getLineRef(y);
        if (handles[size_t(y)].isNull()) return false;
        rows[size_t(y)] = reinterpret_cast<const Sample*>(handles[size_t(y)].get());
    }

    std::atomic<bool> unreachable {false};
    forEachRowStrip(0, height, stripThreadCount(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> outRow = output.getLineRef(y);
            if (outRow.isNull()) {
                unreachable = true;
                return;
            }
            Sample* out = reinterpret_cast<Sample*>(outRow.get());
            const int64_t dy = height / 2 - y;
            const double rowSin = double(dy) * sin16;
            const double rowCos = double(dy) * cos16;
            for (int x = 0; x < width; ++x, out += C) {
                const int64_t dx = width / 2 - x;
                // Source position relative to the source centre in sixteenths, floored (not
                // truncated) on both axes, so that 0 degrees copies exactly.
                const int64_t t = floorToInt((rowSin - double(dx) * cos16) + 0.5);
                const int64_t v = floorToInt(0.5 - (double(dx) * sin16 + rowCos));
                int64_t sx = sourceCentreX + (t >> 4);
                int64_t sy = sourceCentreY + (v >> 4);
                const int fx = int(t & 15);
                const int fy = int(v & 15);
                const int64_t sx1 = clampCell(sx, lastColumn);
                const int64_t sy1 = clampCell(sy, lastRow);
                const Sample* top = rows[size_t(sy)];
                const Sample* bottom = rows[size_t(sy1)];
                const int32_t wA = (16 - fx) * (16 - fy), wB = fx * (16 - fy), wC = (16 - fx) * fy,
                              wE = fx * fy;
                for (int c = 0; c < C; ++c) {
                    const int32_t sum = int32_t(top[sx * C + c]) * wA + int32_t(top[sx1 * C + c]) * wB
                        + int32_t(bottom[sx * C + c]) * wC + int32_t(bottom[sx1 * C + c]) * wE;
                    out[c] = Sample((sum + 128) >> 8);
                }
            }
        }
    });
    return !unreachable;
}

bool CqvRenderRotation::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front() || !output) return false;
    if (!(mAngle > -360.0 && mAngle < 360.0)) return false;
    const int id = inputs.front()->getPixelTypeId();
    if (id != qvPixelTypeIdRGBA8 && id != qvPixelTypeIdGray8 && id != qvPixelTypeIdRGBA16
        && id != qvPixelTypeIdRGB16 && id != qvPixelTypeIdGray16)
        return false;
    return NqvBitmapDispatch::withIdTypedPair(inputs.front(), output, false, [&](auto* typed, auto* out) {
        using Pixel = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        if constexpr (Pixel::isInteger && Pixel::maxValue > 1 && Pixel::channels != 2)
            return renderBitmapT(*typed, *out);
        else
            return false;
    });
}

#define QV_RENDER_ROTATION_INSTANCE(T, N, M)                                                                 \
    template bool CqvRenderRotation::renderBitmapT(                                                          \
        const CqvBitmapT<CqvPixelT<T, N, M>>&, CqvBitmapT<CqvPixelT<T, N, M>>&) const;
QV_RENDER_ROTATION_INSTANCE(unsigned char, 4, 255)
QV_RENDER_ROTATION_INSTANCE(unsigned char, 1, 255)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_ROTATION_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_ROTATION_INSTANCE
