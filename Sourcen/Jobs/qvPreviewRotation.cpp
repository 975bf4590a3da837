#include "Jobs/qvPreviewRotation.h"

SqvPreviewRotation::SqvPreviewRotation(int turns, bool horizontal, bool vertical)
    : quarterTurns(turns % 4)
    , flipH(horizontal)
    , flipV(vertical)
{
    foldVerticalFlip();
}

void SqvPreviewRotation::foldVerticalFlip()
{
    if (!flipV) return;
    quarterTurns = (quarterTurns + 2) % 4;
    flipH = !flipH;
    flipV = false;
}

void SqvPreviewRotation::reduceToHalfTurn()
{
    // The Euclidean remainder: -1 is three quarter turns; kept as -1 it would show the
    // preview turned one quarter the wrong way.
    quarterTurns = ((quarterTurns % 4) + 4) % 4;
    if (quarterTurns == 2 || quarterTurns == 3) {
        quarterTurns -= 2;
        flipH = !flipH;
        flipV = !flipV;
    }
}
