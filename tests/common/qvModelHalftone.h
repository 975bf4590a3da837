#pragma once

#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A printed picture under a round-dot halftone screen, as a scanner sees it, and the judges of
// what a descreening made of it. The print: black ink on white paper, a tone (ink coverage)
// that rises slowly from left to right and carries a detail, a cosine across x at a third of
// the screen's frequency, below what any descreening of that screen keeps out. The screen: one
// round dot per cell, of the area the tone asks for, the cells along the screen's angle at its
// ruling. The scan: each pixel the mean of 4 x 4 points of the print, so the scanner's own
// blur is in it. 16-bit RGB, all three channels alike.
namespace NqvModelHalftone {
using NqvTestPixels::RGB16;

constexpr int kSize = 512;
constexpr double kPaper = 60000.0, kInk = 4000.0;
constexpr double kPi = 3.14159265358979323846;

struct SqvScreen
{
    double ruling; // lines per inch
    double angle; // degrees
    double resolution; // of the scan, pixels per inch

    // Cycles per pixel along the screen's angle.
    double frequency() const { return ruling / resolution; }
    // Cycles per pixel along x of the detail.
    double detailFrequency() const { return frequency() / 3.0; }
    std::string name() const
    {
        std::ostringstream s;
        s << ruling << " lpi " << angle << " deg at " << resolution << " ppi";
        return s.str();
    }
};

// The ink coverage at x (in pixels).
inline double coverage(double x, const SqvScreen& screen)
{
    return 0.34 + 0.12 * x / kSize + 0.12 * std::cos(2.0 * kPi * screen.detailFrequency() * x);
}

// The scan of the print; with `screened` false, the continuous tone the screen stands for (the
// ground truth of a descreening).
inline std::unique_ptr<CqvBitmapT<RGB16>> scan(const SqvScreen& screen, bool screened = true)
{
    auto b = NqvTestBitmaps::makeBitmap<RGB16>(kSize, kSize, EqvColorMode_RGB);
    b->setResolutionUnchecked({screen.resolution, screen.resolution});
    constexpr int kSub = 4;
    const double a = screen.angle * kPi / 180.0, f = screen.frequency();
    const double cu = std::cos(a) * f, su = std::sin(a) * f;
    std::vector<double> radius(size_t(kSize) * kSub), tone(size_t(kSize) * kSub);
    for (int i = 0; i < kSize * kSub; ++i) {
        const double c = coverage((i + 0.5) / kSub, screen);
        tone[size_t(i)] = c;
        radius[size_t(i)] = std::sqrt(c / kPi);
    }
    for (int y = 0; y < kSize; ++y) {
        const auto line = b->getLineRef(y);
        RGB16* row = line.get();
        for (int x = 0; x < kSize; ++x) {
            double ink = 0.0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const int i = x * kSub + sx;
                    if (!screened) {
                        ink += tone[size_t(i)];
                        continue;
                    }
                    const double px = (i + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
                    // The point's place in its screen cell, in cells from the dot's centre.
                    const double u = px * cu + py * su, v = -px * su + py * cu;
                    const double du = u - std::floor(u + 0.5), dv = v - std::floor(v + 0.5);
                    if (du * du + dv * dv < radius[size_t(i)] * radius[size_t(i)]) ink += 1.0;
                }
            ink /= kSub * kSub;
            const auto level = (unsigned short)std::lround(kPaper - (kPaper - kInk) * ink);
            for (int c = 0; c < 3; ++c) row[x][c] = level;
        }
    }
    return b;
}

// The power of the green channel at one frequency (cycles per pixel) over the middle of the
// picture, its mean removed and weighed with a Hann window, so that neither the picture's edge
// nor its other frequencies leak in.
inline double powerAt(const CqvBitmapT<RGB16>& b, double fx, double fy)
{
    const int first = 32, last = std::min(b.getWidth(), b.getHeight()) - 32, n = last - first;
    std::vector<double> window(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) window[size_t(i)] = 0.5 - 0.5 * std::cos(2.0 * kPi * (i + 0.5) / n);
    double mean = 0.0, weight = 0.0;
    for (int y = first; y < last; ++y) {
        const auto line = b.getLineRef(y);
        for (int x = first; x < last; ++x) {
            const double w = window[size_t(x - first)] * window[size_t(y - first)];
            mean += w * line.get()[x][1];
            weight += w;
        }
    }
    mean /= weight;
    std::vector<std::complex<double>> across(static_cast<size_t>(n));
    for (int x = first; x < last; ++x) across[size_t(x - first)] = std::polar(1.0, -2.0 * kPi * fx * x);
    std::complex<double> sum(0.0, 0.0);
    for (int y = first; y < last; ++y) {
        const auto line = b.getLineRef(y);
        std::complex<double> rowSum(0.0, 0.0);
        for (int x = first; x < last; ++x)
            rowSum += window[size_t(x - first)] * (line.get()[x][1] - mean) * across[size_t(x - first)];
        sum += window[size_t(y - first)] * rowSum * std::polar(1.0, -2.0 * kPi * fy * y);
    }
    return std::norm(sum);
}

// The power of the screen's two fundamentals, along its angle and across it.
inline double screenPower(const CqvBitmapT<RGB16>& b, const SqvScreen& screen)
{
    const double a = screen.angle * kPi / 180.0, f = screen.frequency();
    return powerAt(b, f * std::cos(a), f * std::sin(a)) + powerAt(b, -f * std::sin(a), f * std::cos(a));
}

// How much of the screen a descreening left, in dB (0: all of it, -30: a thousandth of its
// power).
inline double screenLeftDb(
    const CqvBitmapT<RGB16>& scanned, const CqvBitmapT<RGB16>& result, const SqvScreen& screen)
{
    return 10.0 * std::log10(screenPower(result, screen) / screenPower(scanned, screen));
}

// The share of the detail's amplitude that a result keeps, against the continuous tone.
inline double detailKept(
    const CqvBitmapT<RGB16>& result, const CqvBitmapT<RGB16>& truth, const SqvScreen& screen)
{
    const double fd = screen.detailFrequency();
    return std::sqrt(powerAt(result, fd, 0.0) / powerAt(truth, fd, 0.0));
}
} // namespace NqvModelHalftone
