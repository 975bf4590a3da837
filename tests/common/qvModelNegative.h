#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"

#include <algorithm>
#include <cmath>
#include <memory>

// A colour negative made the way film makes one: a warm scene (little blue, no white and no
// black) whose bottom tenth holds six neutral grey steps, exposed onto film with an orange base.
// A scene value v (0 .. 1) gets the density 0.15 + 0.675 (v^2.2 + 0.01)^(1/2.2) in every
// channel; channel c passes base[c] x 10^-density, stored as 16-bit RGB.
namespace NqvModelNegative {
constexpr int kWidth = 240;
constexpr int kHeight = 200;
constexpr int kStepsTop = kHeight - kHeight / 10;
constexpr int kSteps = 6;
constexpr double kBase[3] = {0.92, 0.58, 0.36};

inline double stepValue(int step)
{
    return 0.08 + 0.14 * step;
}

// The column range of grey step `step` (a margin of 4 pixels inside it).
inline int stepFirstColumn(int step)
{
    return step * kWidth / kSteps + 4;
}
inline int stepEndColumn(int step)
{
    return (step + 1) * kWidth / kSteps - 4;
}

inline double sceneValue(int x, int y, int c)
{
    if (y >= kStepsTop) return stepValue(std::min(kSteps - 1, x * kSteps / kWidth));
    const double u = double(x) / double(kWidth - 1);
    const double w = double(y) / double(kStepsTop - 1);
    switch (c) {
    case 0: return 0.35 + 0.55 * u;
    case 1: return 0.25 + 0.35 * w;
    default: return 0.10 + 0.15 * double((x + y) % 50) / 49.0;
    }
}

inline double transmission(double v, int c)
{
    const double density = 0.15 + 0.675 * std::pow(std::pow(v, 2.2) + 0.01, 1.0 / 2.2);
    return kBase[c] * std::pow(10.0, -density);
}

inline std::unique_ptr<CqvBitmapT<NqvTestPixels::RGB16>> makeNegative()
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                NqvTestBitmaps::pixel(*bitmap, x, y)[c]
                    = quint16(std::lround(transmission(sceneValue(x, y, c), c) * 65535.0));
    return bitmap;
}

// The mean of channel c over the middle rows of grey step `step`, in 8-bit levels.
inline double stepLevel(const CqvBitmapT<NqvTestPixels::RGB16>& out, int step, int c)
{
    double sum = 0.0;
    int count = 0;
    for (int y = kStepsTop + 4; y < kHeight - 4; ++y)
        for (int x = stepFirstColumn(step); x < stepEndColumn(step); ++x, ++count)
            sum += NqvTestBitmaps::pixel(out, x, y)[c];
    return sum / count / 257.0;
}

// The largest difference between two channels of any grey step, in 8-bit levels.
inline double largestStepSpread(const CqvBitmapT<NqvTestPixels::RGB16>& out)
{
    double worst = 0.0;
    for (int s = 0; s < kSteps; ++s) {
        const double r = stepLevel(out, s, 0), g = stepLevel(out, s, 1), b = stepLevel(out, s, 2);
        worst = std::max(worst, std::max({r, g, b}) - std::min({r, g, b}));
    }
    return worst;
}
} // namespace NqvModelNegative
