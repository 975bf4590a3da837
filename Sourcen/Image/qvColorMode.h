#pragma once

#include <QtCore/QMetaType>

// The colour mode of a bitmap. CMY and CMYK samples hold the light that passes (maximum times
// one minus the ink), so their values equal those of the matching RGB colour; Lab samples hold
// L*/100, a*/256 + 0.5 and b*/256 + 0.5 as fractions of the maximum.
enum EqvColorMode : int
{
    EqvColorMode_None = 0,
    EqvColorMode_Gray = 1,
    EqvColorMode_GrayIR = 2,
    EqvColorMode_RGB = 3,
    EqvColorMode_CMY = 4,
    EqvColorMode_Lab = 5,
    EqvColorMode_CMYK = 6,
    EqvColorMode_RGBIR = 7
};
Q_DECLARE_METATYPE(EqvColorMode)

namespace NqvColorMode {
constexpr int modeCount = 8;
// Samples in use per colour mode, indexed by the mode.
constexpr int channelCounts[modeCount] = {0, 1, 2, 3, 3, 3, 4, 4};
// Weights of red, green and blue in a grey value.
constexpr double lumaWeights[3] = {0.299, 0.587, 0.114};

constexpr bool isValid(int mode)
{
    return mode >= 0 && mode < modeCount;
}
// 0 for a value outside the table.
constexpr int channelCount(int mode)
{
    return isValid(mode) ? channelCounts[mode] : 0;
}
// A pixel type of `channels` samples can carry every mode that needs no more samples.
constexpr bool fits(int mode, int channels)
{
    return isValid(mode) && channelCounts[mode] <= channels;
}
} // namespace NqvColorMode
