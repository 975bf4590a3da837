#include "Platform/qvLargeBlocks.h"

#include <sys/mman.h>

#include <cstdlib>

namespace NqvLargeBlocks {
unsigned char* allocateZeroed(std::size_t bytes)
{
    if (bytes < kMappedBytes) return static_cast<unsigned char*>(std::calloc(bytes, 1));
    void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return nullptr;
#ifdef MADV_HUGEPAGE
    // Only a wish: a system without such pages serves the block in small ones.
    ::madvise(block, bytes, MADV_HUGEPAGE);
#endif
    return static_cast<unsigned char*>(block);
}

void release(unsigned char* block, std::size_t bytes)
{
    if (!block) return;
    if (bytes < kMappedBytes)
        std::free(block);
    else
        ::munmap(block, bytes);
}
} // namespace NqvLargeBlocks
