#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"

#include <cstdint>
#include <vector>

class CqvBitmapBase;
struct SqvIT8Mask;

// The pixel steps of the IT8 target finder that are not members of the finder itself.
namespace NqvIT8Pixels {
// The window's light mask (1 where `light` is 1) and dark mask (colour sum below c F
// (level - 0.05)) over the near-neutral pixels of `inner`; both masks are of the block's size.
void fillWindowMasks(const CqvBitmapBase* block, const SqvIT8Mask& light, double level, const CqvRectT<int>& inner,
    SqvIT8Mask& lightMask, SqvIT8Mask& darkMask);
// Per column the sum of the second channel over all rows (64 bits), mirrored when `reversed`;
// zeros for every pixel type but three 16-bit channels.
std::vector<std::int64_t> barCodeColumnSums(const CqvBitmapBase* bitmap, bool reversed);
// The smallest and largest mean, over the (2 kx + 1) x (2 ky + 1) box around each pixel of
// `region`, of the pixels' sample means (0..1), the box clipped to the bitmap, with their first
// positions in row order; false for a region outside the bitmap or another pixel type.
bool boxExtremes(const CqvBitmapBase* bitmap, const CqvRectT<int>& region, int kx, int ky, double* min, double* max,
    CqvPointT<int>* minPos, CqvPointT<int>* maxPos);
} // namespace NqvIT8Pixels
