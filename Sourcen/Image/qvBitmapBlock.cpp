#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
// Reflects v about the edges of 0 .. n - 1 until it lies inside, repeating the edge pixel:
// -1 gives 0, -2 gives 1, n gives n - 1. Repeated reflection has the period 2n, so one
// remainder does it for any distance. n must be at least 1.
inline int mirrorIndex(int v, int n)
{
    const qint64 period = 2 * qint64(n);
    qint64 m = qint64(v) % period;
    if (m < 0) m += period;
    return int(m < n ? m : period - 1 - m);
}
} // namespace

template<class P>
void CqvBitmapT<P>::getThreadedBlockT(
    const QPair<int, int>& strip, const CqvPointT<int>& offset, CqvBitmapT& block) const
{
    const int width = getWidth(), height = getHeight();
    // A source without image rows or columns has nothing to mirror: the block keeps its zeros.
    if (width <= 0 || height <= 0) return;
    const int radius = block.getFilterRadius();
    const int blockEnd = block.getWidth() + radius;
    // The stored columns beyond the radius on either side, which no pixel is copied to.
    const size_t marginBytes = size_t(qvBitmapBorder - radius) * sizeof(P);
    for (int row = strip.first; row < strip.second; ++row) {
        const CqvSmartPixelPointer<P> from = getLineRef(mirrorIndex(row + offset.y, height));
        // A row left alone reads as zero, as every row of a new block does.
        if (from.isNull()) continue;
        // Every stored byte of the row is written here, so a row that the block's store took
        // from the chunk cache is not cleared first only to be copied over.
        const CqvSmartPixelPointer<P> stored = block.getLineForOverwrite(row);
        if (stored.isNull()) continue;
        P* const out = stored.get() + qvBitmapBorder;
        std::memset(stored.get(), 0, marginBytes);
        std::memset(out + blockEnd, 0, marginBytes);
        const P* const in = from.get();
        for (int x = -radius; x < blockEnd;) {
            const int sx = x + offset.x;
            if (sx >= 0 && sx < width) {
                const int run = std::min(blockEnd - x, width - sx);
                std::memcpy(out + x, in + sx, size_t(run) * sizeof(P));
                x += run;
            } else {
                out[x] = in[mirrorIndex(sx, width)];
                ++x;
            }
        }
    }
}

template<class P>
CqvBitmapBase* CqvBitmapT<P>::getBlock(const CqvRectT<int>& rect, int filterRadius) const
{
    // The sides in 64 bits first: a rectangle around a frame far outside the image spans more
    // than int holds, and no bitmap is that wide or high.
    const qint64 blockWidth = qint64(rect.right) - rect.left, blockHeight = qint64(rect.bottom) - rect.top;
    if (blockWidth > std::numeric_limits<int>::max() || blockHeight > std::numeric_limits<int>::max())
        return nullptr;
    if (!isLegal() || blockWidth < 1 || blockHeight < 1) return nullptr;
    const int width = getWidth(), height = getHeight();
    if (rect.left >= width + qvBitmapBorder || rect.top >= height + qvBitmapBorder
        || rect.right <= -qvBitmapBorder || rect.bottom <= -qvBitmapBorder)
        return nullptr;

    CqvBitmapBase* const copy = createEmptyCopy();
    CqvBitmapT* const block = castFrom(copy);
    if (!block) {
        qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", "qvBitmapBlock", __LINE__, Q_FUNC_INFO, "retVal");
        delete copy;
        return nullptr;
    }
    // A refused radius or missing storage gives the caller a block without storage to test.
    if (!block->createBitmap(rect.size(), getColorMode(), filterRadius)) return block;
    const CqvPointD origin = m_head.pixelToPhysical(rect.getLeftTop());
    block->setOrigin(qMakePair(origin.x, origin.y));

    const int radius = block->getFilterRadius();
    const CqvPointT<int> offset(rect.left, rect.top);
    forEachRowStrip(-radius, rect.height() + radius,
        [&](int first, int end) { getThreadedBlockT(qMakePair(first, end), offset, *block); });
    return block;
}

template<class P>
bool CqvBitmapT<P>::changeFilterRadius(int radius)
{
    if (unsigned(radius) > unsigned(qvMaxFilterRadius)) return false;
    if (radius == 0) {
        m_filterRadius = 0;
        return true;
    }
    // A radius promises mirrored border pixels; without rows there is nothing to promise them in.
    if (!isLegal()) return false;

    const int width = getWidth(), height = getHeight();
    const size_t rowBytes = size_t(std::max(width, 0)) * sizeof(P);
    // A view mirrors only where its band meets its root's top or bottom; elsewhere the rows
    // beyond the band are the root's own image rows and must keep their pixels.
    bool topIsEdge = true, bottomIsEdge = true;
    if (isLinked()) {
        const int offset = getTotalLinkOffset();
        topIsEdge = offset == 0;
        bottomIsEdge = offset + height == getRootBitmap()->getHeight();
    }
    // Mirroring through the image (not copying row i to row -1 - i blindly) keeps an image lower
    // or narrower than the radius inside its own pixels.
    if (height > 0 && rowBytes > 0) {
        for (int i = 0; i < radius; ++i) {
            if (topIsEdge) {
                const CqvSmartPixelPointer<P> to = getLineRef(-1 - i);
                const CqvSmartPixelPointer<P> from = getLineRef(mirrorIndex(-1 - i, height));
                if (!to.isNull() && !from.isNull()) std::memcpy(to.get(), from.get(), rowBytes);
            }
            if (bottomIsEdge) {
                const CqvSmartPixelPointer<P> to = getLineRef(height + i);
                const CqvSmartPixelPointer<P> from = getLineRef(mirrorIndex(height + i, height));
                if (!to.isNull() && !from.isNull()) std::memcpy(to.get(), from.get(), rowBytes);
            }
        }
    }
    if (width > 0) {
        // After the rows, so that the corners mirror the just-filled border rows.
        for (int y = -radius; y < height + radius; ++y) {
            const CqvSmartPixelPointer<P> row = getLineRef(y);
            if (row.isNull()) continue;
            P* const pixels = row.get();
            for (int j = 0; j < radius; ++j) {
                pixels[-1 - j] = pixels[mirrorIndex(-1 - j, width)];
                pixels[width + j] = pixels[mirrorIndex(width + j, width)];
            }
        }
    }
    m_filterRadius = radius;
    return true;
}

template<class P>
bool CqvBitmapT<P>::sharesDataWith(const CqvBitmapBase* other) const
{
    if (!other || other->getPixelTypeId() != getPixelTypeId()) return false;
    // Id 10 stands for several pixel types: the typed casts of the roots decide.
    const CqvBitmapT* ownRoot = castFrom(getRootBitmap());
    const CqvBitmapT* otherRoot = castFrom(other->getRootBitmap());
    if (!ownRoot || !otherRoot) return false;
    return !ownRoot->m_memory.isNull() && ownRoot->m_memory == otherRoot->m_memory;
}

#define QV_BITMAP_BLOCK_INSTANTIATE(T, N, M)                                                                 \
    template CqvBitmapBase* CqvBitmapT<CqvPixelT<T, N, M>>::getBlock(const CqvRectT<int>&, int) const;       \
    template void CqvBitmapT<CqvPixelT<T, N, M>>::getThreadedBlockT(                                         \
        const QPair<int, int>&, const CqvPointT<int>&, CqvBitmapT&) const;                                   \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::changeFilterRadius(int);                                   \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::sharesDataWith(const CqvBitmapBase*) const;
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_BLOCK_INSTANTIATE)
#undef QV_BITMAP_BLOCK_INSTANTIATE
