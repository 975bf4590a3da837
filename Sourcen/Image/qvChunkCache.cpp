#include "Image/qvChunkCache.h"

#include "Platform/qvLargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
constexpr std::size_t kStep = NqvLargeBlocks::kMappedBytes;

struct SqvCachedBlock
{
    unsigned char* block;
    std::size_t bytes; // a multiple of kStep
    quint64 stamp; // when it was given back; the oldest go first
};

// Never freed: a bitmap released during exit, after static destruction has begun, still finds
// the cache.
struct SqvCache
{
    std::mutex mutex;
    std::vector<SqvCachedBlock> blocks;
    quint64 bytes = 0;
    quint64 limit = 0;
    quint64 stamp = 0;
};
SqvCache& cache()
{
    static SqvCache* made = new SqvCache;
    return *made;
}

// The size class of a large request; 0 when rounding up would overflow.
std::size_t roundedBytes(std::size_t bytes)
{
    if (bytes > std::size_t(-1) - (kStep - 1)) return 0;
    return (bytes + kStep - 1) / kStep * kStep;
}

// Takes the oldest blocks out of the cache until it holds no more than `bytes`; the caller
// unmaps them outside the mutex.
void evictTo(SqvCache& c, quint64 bytes, std::vector<SqvCachedBlock>& evicted)
{
    while (c.bytes > bytes && !c.blocks.empty()) {
        const auto oldest = std::min_element(c.blocks.begin(), c.blocks.end(),
            [](const SqvCachedBlock& a, const SqvCachedBlock& b) { return a.stamp < b.stamp; });
        evicted.push_back(*oldest);
        c.bytes -= oldest->bytes;
        *oldest = c.blocks.back();
        c.blocks.pop_back();
    }
}

// Removes a block from the cache; called under its mutex.
void takeOut(SqvCache& c, std::vector<SqvCachedBlock>::iterator block)
{
    c.bytes -= block->bytes;
    *block = c.blocks.back();
    c.blocks.pop_back();
}

void unmapAll(const std::vector<SqvCachedBlock>& blocks)
{
    for (const SqvCachedBlock& b : blocks) NqvLargeBlocks::release(b.block, b.bytes);
}
} // namespace

namespace NqvChunkCache {
unsigned char* take(std::size_t bytes, bool* zeroed)
{
    if (zeroed) *zeroed = true;
    if (bytes < kStep) return NqvLargeBlocks::allocateZeroed(bytes);
    const std::size_t rounded = roundedBytes(bytes);
    if (rounded == 0) return nullptr;
    SqvCache& c = cache();
    // Either one block that holds the request, or the smaller blocks whose pages go into it.
    SqvCachedBlock whole {nullptr, 0, 0};
    std::vector<SqvCachedBlock> pieces;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        // A block of the size, the one given back last (the likeliest to be still in the caches
        // and the TLB); else the smallest larger one.
        auto found = c.blocks.end();
        for (auto it = c.blocks.begin(); it != c.blocks.end(); ++it) {
            if (it->bytes < rounded) continue;
            if (found == c.blocks.end() || it->bytes < found->bytes
                || (it->bytes == found->bytes && it->stamp > found->stamp))
                found = it;
        }
        if (found != c.blocks.end()) {
            whole = *found;
            takeOut(c, found);
        } else {
            // Only smaller ones: the largest first, until they hold the request.
            std::size_t gathered = 0;
            while (gathered < rounded && !c.blocks.empty()) {
                const auto largest = std::max_element(c.blocks.begin(), c.blocks.end(),
                    [](const SqvCachedBlock& a, const SqvCachedBlock& b) { return a.bytes < b.bytes; });
                pieces.push_back(*largest);
                gathered += largest->bytes;
                takeOut(c, largest);
            }
        }
    }
    if (whole.block) {
        // The rest of a larger block stays cached as a block of its own: handed out whole, it
        // would come back at its size and hold pages that no request of its size used, while
        // the next larger request mapped afresh.
        if (whole.bytes > rounded) give(whole.block + rounded, whole.bytes - rounded);
        if (zeroed) *zeroed = false;
        return whole.block;
    }
    unsigned char* block = NqvLargeBlocks::allocateZeroed(rounded);
    if (!block) {
        // Address space or memory that the cache holds may be what the system lacks.
        std::vector<SqvCachedBlock> evicted;
        {
            std::lock_guard<std::mutex> lock(c.mutex);
            evictTo(c, 0, evicted);
        }
        unmapAll(pieces);
        if (evicted.empty() && pieces.empty()) return nullptr;
        unmapAll(evicted);
        return NqvLargeBlocks::allocateZeroed(rounded);
    }
    if (pieces.empty()) return block;
    // The cached pages move into the fresh block (no byte is copied), so that the process never
    // maps a page afresh while the cache holds one: the cached blocks of a picture's size serve
    // the scaled copy and the result after it, and theirs the next picture. Moved a step at a
    // time: a block gathered so before lies in several mappings, which one move cannot span.
    std::size_t filled = 0;
    for (const SqvCachedBlock& piece : pieces) {
        std::size_t moved = 0;
        while (moved < piece.bytes && filled < rounded) {
            void* const to = block + filled;
            if (::mremap(piece.block + moved, kStep, kStep, MREMAP_MAYMOVE | MREMAP_FIXED, to) != to) break;
            moved += kStep;
            filled += kStep;
        }
        // What did not fit (or could not move) stays cached.
        if (moved < piece.bytes) give(piece.block + moved, piece.bytes - moved);
    }
    if (zeroed) *zeroed = filled == 0;
    return block;
}

void give(unsigned char* block, std::size_t bytes)
{
    if (!block) return;
    if (bytes < kStep) {
        NqvLargeBlocks::release(block, bytes);
        return;
    }
    const std::size_t rounded = roundedBytes(bytes);
    SqvCache& c = cache();
    if (rounded > limit()) {
        NqvLargeBlocks::release(block, rounded);
        return;
    }
#ifdef MADV_FREE
    // The pages stay until the system runs short; then it takes them without writing them out.
    ::madvise(block, rounded, MADV_FREE);
#endif
    std::vector<SqvCachedBlock> evicted;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        // The limit may have fallen since it was read.
        if (rounded <= c.limit) {
            evictTo(c, c.limit - rounded, evicted);
            c.blocks.push_back({block, rounded, ++c.stamp});
            c.bytes += rounded;
            block = nullptr;
        }
    }
    unmapAll(evicted);
    if (block) NqvLargeBlocks::release(block, rounded);
}

quint64 cachedBytes()
{
    SqvCache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.bytes;
}

void setLimit(quint64 bytes)
{
    SqvCache& c = cache();
    std::vector<SqvCachedBlock> evicted;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        c.limit = bytes;
        evictTo(c, bytes, evicted);
    }
    unmapAll(evicted);
}

quint64 limit()
{
    SqvCache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.limit;
}
} // namespace NqvChunkCache
