/*
 * Normalises a preview orientation of quarter turns and two flips, using that a half turn equals
 * both flips together: 3 turns with a vertical flip become 1 turn with a horizontal one.
 */
#include "Dialog/Velmora/qvPreviewRotation.h"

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
    quarterTurns %= 4;
    if (quarterTurns == 2 || quarterTurns == 3) {
        quarterTurns -= 2;
        flipH = !flipH;
        flipV = !flipV;
    }
}
