#include "Options/qvMotiveCode.h"

int motiveCodeFromAutoAdjust(int performedAutoPip, int motive)
{
    if (performedAutoPip == 1) return motive == 1 ? 2 : 0;
    if (performedAutoPip != 2) return 0;
    // Motive 1 (portrait of the quick adjustment) and 12 have no badge of the full adjustment.
    static const int kCodes[16] = {1, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 16, 15, 18};
    return motive >= 0 && motive < 16 ? kCodes[motive] : 0;
}
