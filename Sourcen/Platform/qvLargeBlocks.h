#pragma once

#include <cstddef>
#include <utility>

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

// A block of allocateZeroed held for as long as this lives: the large intermediates of the
// filters, which the heap would map afresh and fault in 4 KiB at a time on every call. Unlike a
// bitmap's chunks it is not kept in the chunk cache when it ends, so that a step's scratch never
// stays resident beside the bitmaps after it. Null when no memory could be had.
class CqvLargeBlock
{
public:
    CqvLargeBlock() = default;
    explicit CqvLargeBlock(std::size_t bytes)
        : m_block(NqvLargeBlocks::allocateZeroed(bytes)), m_bytes(m_block ? bytes : 0)
    { }
    ~CqvLargeBlock() { NqvLargeBlocks::release(m_block, m_bytes); }
    CqvLargeBlock(CqvLargeBlock&& other) noexcept : m_block(other.m_block), m_bytes(other.m_bytes)
    {
        other.m_block = nullptr;
        other.m_bytes = 0;
    }
    CqvLargeBlock& operator=(CqvLargeBlock&& other) noexcept
    {
        std::swap(m_block, other.m_block);
        std::swap(m_bytes, other.m_bytes);
        return *this;
    }
    CqvLargeBlock(const CqvLargeBlock&) = delete;
    CqvLargeBlock& operator=(const CqvLargeBlock&) = delete;

    template<class T>
    T* as() const
    {
        return reinterpret_cast<T*>(m_block);
    }
    explicit operator bool() const { return m_block != nullptr; }

private:
    unsigned char* m_block = nullptr;
    std::size_t m_bytes = 0;
};
