#include "Preview/Drawing/qvPaintBuffer.h"

#include <QtGui/QPolygonF>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// The display image into the paint buffer, past the caches: the buffer was last written two
// redraws ago, and a plain copy would first read every line of it back. The few lines the
// overlays touch are fetched again as they are drawn.
void streamCopy(uchar* to, const uchar* from, size_t bytes)
{
    size_t head = (16 - (reinterpret_cast<quintptr>(to) & 15)) & 15;
    if (head > bytes) head = bytes;
    std::memcpy(to, from, head);
    size_t at = head;
    for (; at + 64 <= bytes; at += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + 48));
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at), a);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + at + 48), d);
    }
    std::memcpy(to + at, from + at, bytes - at);
    // The streamed stores reach memory before anything reads the buffer.
    _mm_sfence();
}

// A slanted edge is covered by rectangles each this many pixels across its shorter extent at
// most: a few pixels more of the image than the smoothed edge itself, in few rectangles.
constexpr double kSlantPerRect = 4.0;
} // namespace

void CqvOverlayDamage::add(const QRectF& rect)
{
    const QRectF r = rect.normalized();
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right())
        || !std::isfinite(r.bottom())) {
        mUnknown = true;
        return;
    }
    // Far outside any image: kept within int's range, the image clips it.
    const auto clamp = [](double v) { return int(std::clamp(v, -1e8, 1e8)); };
    // The pixels the rectangle reaches into: pixel x spans [x, x + 1).
    const int left = clamp(std::floor(r.left())), top = clamp(std::floor(r.top()));
    const int right = clamp(std::ceil(r.right())) - 1, bottom = clamp(std::ceil(r.bottom())) - 1;
    if (right >= left && bottom >= top) mRects.emplace_back(QPoint(left, top), QPoint(right, bottom));
}

void CqvOverlayDamage::addStroke(const QPolygonF& line, double penWidth)
{
    // Half the pen and the smoothing's pixel either side of the line; square corners reach out
    // further, down to the sharpest corner the outline ring draws.
    const double reach = penWidth / 2.0 + 2.0, cornerReach = 2.0 * penWidth + 2.0;
    for (const QPointF& p : line)
        add(QRectF(p.x() - cornerReach, p.y() - cornerReach, 2 * cornerReach, 2 * cornerReach));
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF from = line[i], step = line[i + 1] - line[i];
        const double slant = std::min(std::fabs(step.x()), std::fabs(step.y()));
        const int parts = std::clamp(int(std::ceil(slant / kSlantPerRect)), 1, 4096);
        for (int k = 0; k < parts; ++k) {
            const QPointF a = from + step * (double(k) / parts), b = from + step * (double(k + 1) / parts);
            add(QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach));
        }
    }
}

void CqvOverlayDamage::clear()
{
    mRects.clear();
    mUnknown = false;
}

void CqvPaintBuffer::copyFrom(const QImage& display)
{
    const bool sameImage = mImage.isDetached() && mImage.size() == display.size()
        && mImage.format() == display.format() && mImage.bytesPerLine() == display.bytesPerLine();
    const bool onlyOverlays = sameImage && mDamage.isKnown() && display.depth() % 8 == 0
        && display.cacheKey() == mDisplayKey && mImage.cacheKey() == mImageKey;
    if (!sameImage) mImage = QImage(display.size(), display.format());
    uchar* const to = mImage.bits();
    const uchar* const from = display.constBits();
    if (onlyOverlays) {
        const qsizetype stride = display.bytesPerLine();
        const int depth = display.depth() / 8;
        for (const QRect& drawn : mDamage.rects()) {
            const QRect r = drawn & display.rect();
            if (r.isEmpty()) continue;
            const size_t offset = size_t(r.top()) * stride + size_t(r.left()) * depth;
            for (int y = 0; y < r.height(); ++y)
                std::memcpy(to + offset + size_t(y) * stride, from + offset + size_t(y) * stride,
                    size_t(r.width()) * depth);
        }
    } else {
        streamCopy(to, from, size_t(display.sizeInBytes()));
    }
    mDamage.clear();
    mDisplayKey = display.cacheKey();
    // Until the drawing is finished the image counts as written by another.
    mImageKey = 0;
}

void CqvPaintBuffer::finishDrawing()
{
    mImageKey = mImage.cacheKey();
}
