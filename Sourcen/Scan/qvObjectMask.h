#pragma once

#include "Render/qvGridT.h"

class CqvBitmapBase;
template<class P>
class CqvBitmapT;

// The binary object mask of the appearance-based frame search: 1 where the image differs
// clearly from the tone of the empty bed or film base around the pictures, 0 elsewhere. The
// bitmap is sampled every `step` pixels into a gamma-corrected grey grid (Rec. 601 luma to the
// power 1/2.2), the dominant grey of a five-cell band along the border is the background,
// `clipType` 1 (bright), 2 (dark) or 3 (both, limits from the image's own range) turns extreme
// tones into background, 8 takes 230 as the background of a dark border, the contrast is
// stretched, a (2 margin + 1)^2 box mean smooths the inner cells, and a cell becomes 1 when it
// lies more than `threshold` from the stretched background.
namespace NqvObjectMask {
// Pixel-type ids 0, 1, 3, 4, 5, 6 and 7; an empty grid for every other id, a null bitmap, a
// step below 1 and a bitmap smaller than one step.
CqvGridT<int> buildObjectMask(const CqvBitmapBase* bitmap, int margin, int step, int clipType, int threshold);
// One instance per pixel type of the ids above (qvObjectMask.cpp).
template<class P>
CqvGridT<int> buildObjectMaskT(const CqvBitmapT<P>& bitmap, int margin, int step, int clipType, int threshold);
} // namespace NqvObjectMask
