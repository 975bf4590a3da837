#include "Image/qvChunkCache.h"

#include "Platform/qvLargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <map>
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
    // blocks handed out for a smaller request than their size, by address: their own size
    std::map<unsigned char*, std::size_t> larger;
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
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        // A block of the size, the one given back last (the likeliest to be still in the caches
        // and the TLB); else the smallest of up to twice the size: its pages are in place
        // already, where a fresh mapping would add to them (the whole picture's blocks, kept
        // for the next one, serve the smaller steps that follow it).
        auto found = c.blocks.end();
        for (auto it = c.blocks.begin(); it != c.blocks.end(); ++it) {
            if (it->bytes < rounded || it->bytes > 2 * rounded) continue;
            if (found == c.blocks.end() || it->bytes < found->bytes
                || (it->bytes == found->bytes && it->stamp > found->stamp))
                found = it;
        }
        if (found != c.blocks.end()) {
            unsigned char* const block = found->block;
            c.bytes -= found->bytes;
            if (found->bytes != rounded) c.larger[block] = found->bytes;
            *found = c.blocks.back();
            c.blocks.pop_back();
            if (zeroed) *zeroed = false;
            return block;
        }
    }
    if (unsigned char* block = NqvLargeBlocks::allocateZeroed(rounded)) return block;
    // Address space or memory that the cache holds may be what the system lacks.
    std::vector<SqvCachedBlock> evicted;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        evictTo(c, 0, evicted);
    }
    if (evicted.empty()) return nullptr;
    unmapAll(evicted);
    return NqvLargeBlocks::allocateZeroed(rounded);
}

void give(unsigned char* block, std::size_t bytes)
{
    if (!block) return;
    if (bytes < kStep) {
        NqvLargeBlocks::release(block, bytes);
        return;
    }
    std::size_t rounded = roundedBytes(bytes);
    SqvCache& c = cache();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        const auto larger = c.larger.find(block);
        if (larger != c.larger.end()) {
            rounded = larger->second;
            c.larger.erase(larger);
        }
    }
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
