#pragma once

// The scan colour mode of a frame or an action (not the bitmap colour mode EqvColorMode).
// Stored as plain numbers 1 to 9 in settings files; 0 means "no mode" where a format has none.
enum EqvActionCMode : int
{
    EqvActionCMode_None = 0,
    EqvActionCMode_RGB8 = 1,
    EqvActionCMode_RGB16 = 2,
    EqvActionCMode_RGB16HDR = 3, // raw scan
    EqvActionCMode_RGB16HDRIR = 4, // raw scan with infrared (Quorra format)
    EqvActionCMode_Grey8 = 5,
    EqvActionCMode_Grey16 = 6,
    EqvActionCMode_Grey16HDR = 7, // raw scan
    EqvActionCMode_Grey16HDRIR = 8, // raw scan with infrared (Quorra format)
    EqvActionCMode_LineArt = 9
};

// Positive, Kodachrome or negative film; stored as 1, 2, 3.
enum EqvActionPosNeg : int
{
    EqvActionPosNeg_Positive = 1,
    EqvActionPosNeg_Kodachrome = 2,
    EqvActionPosNeg_Negative = 3
};

// Bits per channel of a scan colour mode: 16 for the 16-bit and raw modes, 1 for line art,
// 8 for everything else (unknown values included).
int bitsPerChannelOfColorMode(EqvActionCMode mode);
// Channels without the infrared channel: 1 for the grey and line-art modes, else 3.
int channelCountOfColorMode(EqvActionCMode mode);
bool isHDRColorMode(EqvActionCMode mode);
bool isQuorraColorMode(EqvActionCMode mode);
// The mode that a stored image format maps to; EqvActionCMode_None for combinations that have
// no mode. The infrared flag only counts together with the high-dynamic-range flag.
EqvActionCMode colorModeFromFormat(int channelCount, int bitsPerChannel, bool hdr, bool infrared);
EqvActionPosNeg posNegModeFromFlags(bool kodachrome, bool negative);
