#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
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

// The same film as a whole frame of a film scan: 1800 x 1200 pixels, two warm photographs side
// by side above a row of the six grey steps, all inside a border of 90 pixels of unexposed film
// (scene value 0), which is the film base with its orange mask: 35241 / 22217 / 13790.
namespace NqvFramed {
constexpr int kWidth = 1800;
constexpr int kHeight = 1200;
constexpr int kBorder = 90;
constexpr int kStepsTop = 906;
constexpr int kPhotoSplit = kWidth / 2;
constexpr int kStepWidth = (kWidth - 2 * kBorder) / kSteps;

inline double sceneValue(int x, int y, int c)
{
    if (x < kBorder || y < kBorder || x >= kWidth - kBorder || y >= kHeight - kBorder) return 0.0;
    if (y >= kStepsTop) return stepValue(std::min(kSteps - 1, (x - kBorder) / kStepWidth));
    const double w = double(y - kBorder) / double(kStepsTop - kBorder - 1);
    if (x < kPhotoSplit) {
        // a field in evening light: red across, green down, a little blue in a texture
        const double u = double(x - kBorder) / double(kPhotoSplit - kBorder - 1);
        switch (c) {
        case 0: return 0.35 + 0.55 * u;
        case 1: return 0.25 + 0.35 * w;
        default: return 0.10 + 0.15 * double((x + y) % 50) / 49.0;
        }
    }
    // a sunset: a bright warm sky over a dark shore, a sun in the middle
    const double u = double(x - kPhotoSplit) / double(kWidth - kBorder - kPhotoSplit - 1);
    const double sun = std::exp(-((u - 0.5) * (u - 0.5) + (w - 0.3) * (w - 0.3)) / 0.01);
    const double sky = w < 0.6 ? 1.0 - w : 0.15 * (1.0 - w);
    switch (c) {
    case 0: return std::min(0.92, 0.05 + 0.75 * sky + 0.2 * sun);
    case 1: return std::min(0.85, 0.04 + 0.45 * sky + 0.3 * sun);
    default: return std::min(0.6, 0.03 + 0.12 * sky + 0.3 * sun);
    }
}

// The 16-bit sample of channel c at (x, y).
inline quint16 sample(int x, int y, int c)
{
    return quint16(std::lround(transmission(sceneValue(x, y, c), c) * 65535.0));
}

inline std::unique_ptr<CqvBitmapT<NqvTestPixels::RGB16>> makeNegative()
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = sample(x, y, c);
    return bitmap;
}

// The places that are judged, as fractions of the picture (any size of it): each grey step's
// middle, away from its neighbours, and the film base's band in the middle of the border.
struct SqvPlace
{
    double left, top, right, bottom;
};
inline SqvPlace stepPlace(int step)
{
    const double first = kBorder + step * kStepWidth + 30, end = kBorder + (step + 1) * kStepWidth - 30;
    return {first / kWidth, (kStepsTop + 30.0) / kHeight, end / kWidth, (kHeight - kBorder - 30.0) / kHeight};
}
// The top border's band, over the middle of the width.
inline SqvPlace filmBasePlace()
{
    return {0.2, 20.0 / kHeight, 0.8, (kBorder - 20.0) / kHeight};
}

// The channel means of a place of a picture of any size, in 8-bit levels; `at(x, y, c)` reads
// a sample in 8-bit levels.
template<class At>
std::array<double, 3> meanOf(const SqvPlace& place, int width, int height, At at)
{
    std::array<double, 3> sum {0.0, 0.0, 0.0};
    const int x0 = int(std::ceil(place.left * width)), x1 = int(std::floor(place.right * width));
    const int y0 = int(std::ceil(place.top * height)), y1 = int(std::floor(place.bottom * height));
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++count)
            for (int c = 0; c < 3; ++c) sum[size_t(c)] += at(x, y, c);
    for (double& v : sum) v /= std::max(count, 1);
    return sum;
}

// What is judged of a positive of the framed negative: the film base and the six steps.
struct SqvReading
{
    std::array<double, 3> filmBase {};
    std::array<std::array<double, 3>, kSteps> steps {};
};

template<class At>
SqvReading readPositive(int width, int height, At at)
{
    SqvReading r;
    r.filmBase = meanOf(filmBasePlace(), width, height, at);
    for (int s = 0; s < kSteps; ++s) r.steps[size_t(s)] = meanOf(stepPlace(s), width, height, at);
    return r;
}

inline SqvReading readPositive(const CqvBitmapBase& bitmap)
{
    return readPositive(bitmap.getWidth(), bitmap.getHeight(), [&](int x, int y, int c) {
        CqvPixelT<unsigned short, 3, 65535> p;
        bitmap.getPixel(CqvPointT<int>(x, y), p);
        return p[c] / 257.0;
    });
}

inline std::string describe(const std::array<double, 3>& v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f/%.1f/%.1f", v[0], v[1], v[2]);
    return text;
}
inline std::string describe(const SqvReading& r)
{
    std::string text = "film base " + describe(r.filmBase) + ", steps";
    for (const auto& s : r.steps) text += " " + describe(s);
    return text;
}

// The film base black (each channel at most 8 of 255), the grey steps neutral (red and green
// within 4 levels of blue) and rising.
inline void expectFilmBaseBlackAndStepsNeutral(const SqvReading& r, const std::string& road)
{
    for (int c = 0; c < 3; ++c) EXPECT_LE(r.filmBase[size_t(c)], 8.0) << road << ": " << describe(r);
    for (int s = 0; s < kSteps; ++s) {
        const auto& v = r.steps[size_t(s)];
        EXPECT_LE(std::fabs(v[0] - v[2]), 4.0) << road << ", step " << s << ": " << describe(r);
        EXPECT_LE(std::fabs(v[1] - v[2]), 4.0) << road << ", step " << s << ": " << describe(r);
        if (s > 0) EXPECT_GT(v[1], r.steps[size_t(s - 1)][1] + 5.0) << road << ", step " << s << ": " << describe(r);
    }
}

// Two roads give the same picture: the film base and every step within `levels`.
inline void expectTheSameReading(const SqvReading& a, const SqvReading& b, double levels, const std::string& roads)
{
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(a.filmBase[size_t(c)], b.filmBase[size_t(c)], levels)
            << roads << ":\n  " << describe(a) << "\n  " << describe(b);
        for (int s = 0; s < kSteps; ++s)
            EXPECT_NEAR(a.steps[size_t(s)][size_t(c)], b.steps[size_t(s)][size_t(c)], levels)
                << roads << ", step " << s << ":\n  " << describe(a) << "\n  " << describe(b);
    }
}
} // namespace NqvFramed
} // namespace NqvModelNegative
