#pragma once

#include "Image/qvBitmapT.h"

// fn(typed bitmap) for the pixel types the block matchers and the exposure merge read: 8-bit
// with 4 or 1 samples, 16-bit with 4, 3 or 1; `fallback` for any other type or a null bitmap.
template<class Bitmap, class R, class Fn>
R withMatchedPixelType(Bitmap* bitmap, R fallback, Fn&& fn)
{
    if (!bitmap) return fallback;
    switch (bitmap->getPixelTypeId()) {
#define QV_MATCHED_TYPE(Id, T, N, M)                                                                         \
    case Id:                                                                                                 \
        if (auto* typed = CqvBitmapT<CqvPixelT<T, N, M>>::castFrom(bitmap)) return fn(typed);                \
        return fallback;
        QV_MATCHED_TYPE(0, unsigned char, 4, 255)
        QV_MATCHED_TYPE(1, unsigned char, 1, 255)
        QV_MATCHED_TYPE(3, unsigned short, 4, 65535)
        QV_MATCHED_TYPE(4, unsigned short, 3, 65535)
        QV_MATCHED_TYPE(5, unsigned short, 1, 65535)
#undef QV_MATCHED_TYPE
    default:
        return fallback;
    }
}
