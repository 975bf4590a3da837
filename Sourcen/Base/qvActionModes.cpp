/*
 * Answers questions about a scan colour mode by comparing enum values, and turns a stored image
 * format or two film flags back into a mode. The functions work on their arguments alone and share
 * no state, so they can be called in any order.
 */
#include "Base/qvActionModes.h"

int bitsPerChannelOfColorMode(EqvActionCMode mode)
{
    switch (mode) {
    case EqvActionCMode_RGB16:
    case EqvActionCMode_RGB16HDR:
    case EqvActionCMode_RGB16HDRIR:
    case EqvActionCMode_Grey16:
    case EqvActionCMode_Grey16HDR:
    case EqvActionCMode_Grey16HDRIR:
        return 16;
    case EqvActionCMode_LineArt:
        return 1;
    default:
        return 8;
    }
}

int channelCountOfColorMode(EqvActionCMode mode)
{
    // Leans on the enum's numbering: Grey8 to LineArt are 5 to 9 without a gap. Mode 7 gives 1,
    // mode 4 gives 3, and so does 0 for no mode.
    return mode >= EqvActionCMode_Grey8 && mode <= EqvActionCMode_LineArt ? 1 : 3;
}

bool isHDRColorMode(EqvActionCMode mode)
{
    return mode == EqvActionCMode_RGB16HDR || mode == EqvActionCMode_RGB16HDRIR
        || mode == EqvActionCMode_Grey16HDR || mode == EqvActionCMode_Grey16HDRIR;
}

bool isQuorraColorMode(EqvActionCMode mode)
{
    return mode == EqvActionCMode_RGB16HDRIR || mode == EqvActionCMode_Grey16HDRIR;
}

EqvActionCMode colorModeFromFormat(int channelCount, int bitsPerChannel, bool hdr, bool infrared)
{
    const bool quorra = hdr && infrared;
    if (channelCount == 1) {
        if (bitsPerChannel == 1) return EqvActionCMode_LineArt;
        if (bitsPerChannel == 8) return EqvActionCMode_Grey8;
        if (bitsPerChannel == 16)
            return quorra ? EqvActionCMode_Grey16HDRIR
                : hdr     ? EqvActionCMode_Grey16HDR
                          : EqvActionCMode_Grey16;
    } else if (channelCount == 3) {
        if (bitsPerChannel == 8) return EqvActionCMode_RGB8;
        if (bitsPerChannel == 16)
            return quorra ? EqvActionCMode_RGB16HDRIR : hdr ? EqvActionCMode_RGB16HDR : EqvActionCMode_RGB16;
    }
    // Reached by 3 channels at 1 bit, for instance, or by 4 channels.
    return EqvActionCMode_None;
}

EqvActionPosNeg posNegModeFromFlags(bool kodachrome, bool negative)
{
    // Kodachrome wins when both flags are set.
    if (kodachrome) return EqvActionPosNeg_Kodachrome;
    return negative ? EqvActionPosNeg_Negative : EqvActionPosNeg_Positive;
}
