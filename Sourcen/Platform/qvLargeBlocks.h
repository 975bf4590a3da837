#pragma once

#include <cstddef>

// Large blocks of pixels straight from the system. Blocks of 2 MiB and more are anonymous
// mappings that ask for 2 MiB pages: they arrive zeroed (calloc zeroes reused heap memory on
// the allocating thread alone), their first touch, made by the strips that write them, costs one
// fault per 2 MiB instead of one per 4 KiB, and freeing gives them back at once. Smaller blocks
// come from the heap.
namespace NqvLargeBlocks {
// The smallest block that is a mapping of its own.
constexpr std::size_t kMappedBytes = std::size_t(2) << 20;

// `bytes` zeroed bytes; null when the system has none.
unsigned char* allocateZeroed(std::size_t bytes);
// Frees a block of allocateZeroed, given the same size; null does nothing.
void release(unsigned char* block, std::size_t bytes);
} // namespace NqvLargeBlocks
