#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

class CqvBitmapBase;

// The one call through which the system gets a resized copy of a bitmap: a new bitmap of the
// source's pixel type (owned by the caller) resampled with the kernel of the interpolation id
// and reflection at the edges, or null. With keepAspectRatio the wanted size shrinks to the
// source's aspect ratio. The resolution scales with the size, so the physical size stays.
// The source is only read. threadCount as CqvRenderBase::setThreadCount (0: ideal).
CqvBitmapBase* scaleBitmapWithKernel(const CqvBitmapBase* source, CqvSizeT<int> wantedSize,
    bool nyquistCorrection, bool keepAspectRatio, int interpolationId, int threadCount = 0);

// scaleBitmapWithKernel of source->getBlock(block, 0) (a block inside the source's image), the
// same pixels and header, without copying the block out first: for a small picture of a large
// bitmap that is only read. The caller keeps the source unchanged meanwhile.
CqvBitmapBase* scaleBlockWithKernel(const CqvBitmapBase* source, const CqvRectT<int>& block, CqvSizeT<int> wantedSize,
    bool nyquistCorrection, bool keepAspectRatio, int interpolationId, int threadCount = 0);

// The largest size inside `wanted` with the source's aspect ratio (the other side truncated to
// whole pixels): the size scaleBitmapWithKernel gives with keepAspectRatio.
CqvSizeT<int> fitSizeToAspect(const CqvSizeT<int>& source, const CqvSizeT<int>& wanted);

// The block `block` of source (inside its image) scaled to the whole of `target`, which has the
// source's pixel type and colour mode: the same pixels as scaleBitmapWithKernel of
// source->getBlock(block, 0) to the target's size, written with setBlock, without copying the
// block out or the result in. Only the target's pixels change. False when the sizes, the pixel
// types or the block do not allow it, or the rendering fails (the target may then be partly
// written).
bool scaleBlockWithKernelInto(const CqvBitmapBase* source, const CqvRectT<int>& block, CqvBitmapBase* target,
    bool nyquistCorrection, int interpolationId, int threadCount = 0);
