#pragma once

#include "Image/qvPixelT.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"

// The typed bodies behind the bitmap's reads and conversions between pixel types. The bitmap
// template forwards to them; they are defined and instantiated in the qvBitmapConvert*.cpp
// files only, once per pair of pixel types, so that includers of the bitmap header compile none
// of them.
template<class P>
class CqvBitmapT;

// The nine pixel types in which any bitmap hands out single pixels and mean pixels, in the
// order of the bitmap's overloads, as X(sample type, channels, maximum).
#define QV_FOR_EACH_READ_PIXEL_TYPE(X) QV_FOR_EACH_READ_PIXEL_TYPE_AFTER(QV_PIXEL_TYPE_APPLY, X)
// The same list with the caller's arguments first: X(..., sample type, channels, maximum).
#define QV_FOR_EACH_READ_PIXEL_TYPE_AFTER(X, ...)                                                            \
    X(__VA_ARGS__, unsigned short, 2, 65535)                                                                 \
    X(__VA_ARGS__, unsigned char, 2, 255)                                                                    \
    X(__VA_ARGS__, float, 1, 1)                                                                              \
    X(__VA_ARGS__, float, 4, 1)                                                                              \
    X(__VA_ARGS__, unsigned short, 1, 65535)                                                                 \
    X(__VA_ARGS__, unsigned short, 3, 65535)                                                                 \
    X(__VA_ARGS__, unsigned short, 4, 65535)                                                                 \
    X(__VA_ARGS__, unsigned char, 1, 255)                                                                    \
    X(__VA_ARGS__, unsigned char, 4, 255)

namespace NqvBitmapConvert {
// The pixel at the point converted by the read rule; `pixel` is left alone when the row
// does not exist.
template<class P, class Q>
void readPixel(const CqvBitmapT<P>& bitmap, const CqvPointT<int>& point, Q& pixel);
// The per-channel mean over the rectangle converted by the mean mapping. The rectangle is the
// caller's to keep inside the stored area; rows that do not exist add nothing.
template<class P, class Q>
void meanPixel(const CqvBitmapT<P>& bitmap, const CqvRectT<int>& rect, Q& pixel);
// The colour-mode checks of every block conversion, threaded or not: false for an unknown
// source or destination mode (logged) and for a pair that is not converted (silent).
bool acceptsColorModes(int sourceMode, int destinationMode);
} // namespace NqvBitmapConvert
