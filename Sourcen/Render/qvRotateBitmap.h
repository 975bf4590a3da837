#pragma once

#include <vector>

class CqvBitmapBase;

// Turns the first input counter-clockwise by `degrees` into the first output, then mirrors the
// result left to right (flipHorizontally) and top to bottom (flipVertically).
//
// Quarter turns (0, 90, 180, 270 after reduction into [0, 360)) copy pixels: the output takes
// the turned input's size and pixel description (profile, Exif, IPTC, gamma) and keeps its own
// resolution, origin and filter radius; the flips are folded into that one pass, for every pixel type.
// Any other angle goes through CqvRenderRotation into the output's storage at the output's
// size (pixel type ids 0, 1, 3, 4 and 5), and the flips follow in place.
//
// On success both flags are cleared, so a caller that applies leftover flips afterwards does
// nothing twice. On failure (an empty list, a missing or empty input, an output of another
// pixel type, an angle that is not a number, a failed render or allocation) the flags stay as
// they were and the output may be reset.
bool rotateBitmapInto(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs,
    double degrees, bool& flipHorizontally, bool& flipVertically);

class CqvRotatedRectD;
template<class T>
class CqvRectT;

// The frame's content turned upright into a new landscape bitmap of the frame's pixel type:
// the enclosing block of the frame's corners is turned by the frame's angle (plus 90 for a
// tall frame; within 0.5 degree of a quarter turn snapped to it, which copies pixels). The
// caller owns the result; null for a null bitmap or a block that cannot be cut. `placement`
// receives the result's size centred on the block's centre (source pixels), `angle` the turn
// in degrees; either may be null.
CqvBitmapBase* createDerotatedBitmap(
    const CqvBitmapBase* bitmap, const CqvRotatedRectD& frame, CqvRectT<double>* placement, double* angle);
