#pragma once

// The orientation in which the preview is stored ("Preview Rotation Data"): quarter turns and
// the two mirrors. A vertical mirror is the same picture as a half turn plus a horizontal one.
struct SqvPreviewRotation
{
    int quarterTurns = 0;
    bool flipH = false;
    bool flipV = false;

    SqvPreviewRotation() = default;
    // Quarter turns modulo 4 with their sign; a vertical flip is folded away.
    SqvPreviewRotation(int quarterTurns, bool flipH, bool flipV);

    // Folds a vertical flip into a half turn and an inverted horizontal flip.
    void foldVerticalFlip();
    // Quarter turns 0 to 3 (negative ones counted backwards); a half turn or more becomes
    // both mirrors and the rest of the turn.
    void reduceToHalfTurn();
};
