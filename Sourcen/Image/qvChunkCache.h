#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>

// The process-wide cache of large pixel blocks: the mappings of the RAM stores' chunks and of
// display images. A fresh mapping costs a page fault on every first touch, several times the
// cost of writing the bytes; the pages of a block given back here serve the next request
// instead, still in place.
//
// Blocks below NqvLargeBlocks::kMappedBytes bypass the cache (heap blocks, always zeroed).
// Larger ones are served in whole 2 MiB steps from whatever the cache holds: a block of the
// same rounded size, else the smallest larger one, cut to the size (the rest is unmapped), else a
// fresh mapping into which the cached smaller blocks' pages are moved (no byte is copied). So a
// page is mapped afresh only while the cache holds none: the process never maps more than its
// bitmaps held at their most at once, whatever sizes follow one another. A cached block is
// offered to the system with MADV_FREE: under memory pressure the kernel may take its pages back
// (they then read as zero), otherwise they stay.
//
// The cache never holds more than its limit, which the RAM budget sets (Image/qvBitmapMemory:
// the room that the budget leaves beside the RAM stores, at most a quarter of the budget); a
// lower limit unmaps the oldest blocks at once. A fresh mapping that fails empties the cache
// and is tried once more. One mutex guards the cache; no call holds it during a clear.
namespace NqvChunkCache {
// A block of at least `bytes` bytes, or null when the system has none. *zeroed tells whether
// every byte reads as zero (a fresh block); a cached block holds what its last user left.
unsigned char* take(std::size_t bytes, bool* zeroed);
// Gives a block of take(bytes) back: into the cache while the limit allows, else to the
// system. Null does nothing.
void give(unsigned char* block, std::size_t bytes);

// The bytes the cache holds now.
quint64 cachedBytes();
// The most the cache may hold; blocks past it are unmapped, oldest first.
void setLimit(quint64 bytes);
quint64 limit();
} // namespace NqvChunkCache
