#pragma once

#include "Image/qvSizeT.h"

class CqvBitmapBase;

// The one call through which the system gets a resized copy of a bitmap: a new bitmap of the
// source's pixel type (owned by the caller) resampled with the kernel of the interpolation id
// and reflection at the edges, or null. With keepAspectRatio the wanted size shrinks to the
// source's aspect ratio. The resolution scales with the size, so the physical size stays.
// The source is only read. threadCount as CqvRenderBase::setThreadCount (0: ideal).
CqvBitmapBase* scaleBitmapWithKernel(const CqvBitmapBase* source, CqvSizeT<int> wantedSize,
    bool nyquistCorrection, bool keepAspectRatio, int interpolationId, int threadCount = 0);
