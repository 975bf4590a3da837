#pragma once

#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A colour slide as the program scans it raw: 4000 ppi, gamma 1.7, densities 0.2 to 3.0, with
// its infrared, written as the program writes a raw RGBI scan (the picture, the infrared
// directory and the maker note that marks a raw scan). Dust and a scratch lie on it, opaque in
// every channel and in the infrared; the same slide without them is the ground truth. A cyan
// dye that leaks into the infrared darkens the infrared where the picture is dense in cyan, as
// real dyes do.
namespace NqvModelSlide {
using NqvTestPixels::G16;
using NqvTestPixels::RGB16;

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr double kPpi = 4000.0;
constexpr double kGamma = 1.7;
// 8-bit levels in 16-bit samples.
constexpr double kLevel = 257.0;

struct SqvSlide
{
    std::vector<unsigned short> clean, dusty; // RGB, row by row
    std::vector<unsigned short> cleanIr, dustyIr;
    std::vector<unsigned char> dust; // 1 on every pixel a speck or the scratch touches
    std::vector<unsigned char> denseCyan; // 1 where the red density is above 2
};

inline uint32_t nextRandom(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

inline double uniform(uint32_t& seed)
{
    return (nextRandom(seed) % 100000) / 99999.0;
}

inline unsigned short encode(double transmission)
{
    return (unsigned short)std::lround(65535.0 * std::pow(std::clamp(transmission, 0.0, 1.0), 1.0 / kGamma));
}

// The dyes of the scene at (x, y): cyan, magenta and yellow densities. Smooth fields, a few hard
// edged patches, a block dense in cyan and a dark corner, so the picture spans the film's range.
inline void dyesAt(int x, int y, double& c, double& m, double& ye)
{
    c = 0.25 + 0.9 * (0.5 + 0.5 * std::sin(x / 70.0) * std::cos(y / 55.0));
    m = 0.2 + 0.8 * (0.5 + 0.5 * std::cos((x + 2 * y) / 90.0));
    ye = 0.15 + 0.7 * (0.5 + 0.5 * std::sin((x - y) / 110.0));
    if (x >= 380 && x < 560 && y >= 40 && y < 200) {
        // A sky of dense cyan.
        c = 2.3 + 0.3 * std::sin(x / 25.0);
        m = 0.5 + 0.2 * std::cos(y / 30.0);
        ye = 0.2;
    }
    if (x >= 40 && x < 170 && y >= 250 && y < 370) c = m = ye = 2.7; // a dark corner
    if (x >= 230 && x < 320 && y >= 120 && y < 190) {
        c = 0.1;
        m = 1.4;
        ye = 1.6;
    }
}

// `leak`: the share of the cyan density that the infrared sees.
inline SqvSlide makeSlide(double leak)
{
    SqvSlide s;
    const size_t n = size_t(kWidth) * kHeight;
    s.clean.resize(n * 3);
    s.cleanIr.resize(n);
    s.dust.assign(n, 0);
    s.denseCyan.assign(n, 0);
    std::vector<double> cover(n, 0.0), transmission(n * 3), irTransmission(n);
    uint32_t seed = 20201;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double c, m, ye;
            dyesAt(x, y, c, m, ye);
            const double density[3] = {std::min(3.0, 0.12 + c + 0.1 * m + 0.03 * ye),
                std::min(3.0, 0.1 + 0.12 * c + m + 0.1 * ye), std::min(3.0, 0.08 + 0.05 * c + 0.15 * m + ye)};
            const size_t i = size_t(y) * kWidth + x;
            for (int k = 0; k < 3; ++k) transmission[i * 3 + k] = std::pow(10.0, -density[k]);
            s.denseCyan[i] = density[0] > 2.0;
            // Clear film in the infrared, its grain a fraction of a percent.
            const double grain = 1.0 + 0.004 * (uniform(seed) - 0.5);
            irTransmission[i] = std::pow(10.0, -(0.08 + leak * c)) * grain;
        }
    // Coverage by 4 x 4 samples per pixel.
    auto paint = [&](auto inside, int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0);
                const size_t i = size_t(y) * kWidth + x;
                cover[i] = std::max(cover[i], hits / 16.0);
            }
    };
    for (int speck = 0; speck < 60; ++speck) {
        const double r = 1.5 + 4.5 * uniform(seed);
        const double cx = 10 + (kWidth - 20) * uniform(seed), cy = 10 + (kHeight - 20) * uniform(seed);
        paint([&](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; },
            int(cx - r) - 1, int(cy - r) - 1, int(cx + r) + 1, int(cy + r) + 1);
    }
    // The scratch: 2.5 pixels wide, along a gentle curve across the slide.
    const auto scratchY = [](double px) { return 60.0 + 0.45 * px + 12.0 * std::sin(px / 80.0); };
    paint([&](double px, double py) {
        const double dy = py - scratchY(px);
        // Distance across a curve of slope s: |dy| / sqrt(1 + s^2).
        const double slope = 0.45 + 0.15 * std::cos(px / 80.0);
        return std::fabs(dy) / std::sqrt(1.0 + slope * slope) <= 1.25;
    }, 20, 0, kWidth - 21, kHeight - 1);

    s.dusty.resize(n * 3);
    s.dustyIr.resize(n);
    // What the darkest dust lets through: the scanner's flare.
    constexpr double kFlare = 1e-4;
    for (size_t i = 0; i < n; ++i) {
        const double a = cover[i];
        s.dust[i] = a > 0.0;
        for (int k = 0; k < 3; ++k) {
            s.clean[i * 3 + k] = encode(transmission[i * 3 + k]);
            s.dusty[i * 3 + k] = encode((1.0 - a) * transmission[i * 3 + k] + a * kFlare);
        }
        s.cleanIr[i] = encode(irTransmission[i]);
        s.dustyIr[i] = encode((1.0 - a) * irTransmission[i] + a * kFlare);
        if (s.dust[i]) s.denseCyan[i] = 0;
    }
    return s;
}

// The slide written as the program writes a raw scan with its infrared.
inline bool writeRawScan(const QString& path, const std::vector<unsigned short>& rgb,
    const std::vector<unsigned short>& ir)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    auto infrared = NqvTestBitmaps::makeBitmap<G16>(kWidth, kHeight, EqvColorMode_Gray);
    if (!bitmap->isLegal() || !infrared->isLegal()) return false;
    for (int y = 0; y < kHeight; ++y) {
        std::copy_n(rgb.begin() + size_t(y) * kWidth * 3, kWidth * 3, bitmap->getLineRef(y).get()->data());
        std::copy_n(ir.begin() + size_t(y) * kWidth, kWidth, infrared->getLineRef(y).get()->data());
    }
    for (CqvBitmapBase* b : {static_cast<CqvBitmapBase*>(bitmap.get()), static_cast<CqvBitmapBase*>(infrared.get())}) {
        b->setResolution(qMakePair(kPpi, kPpi));
        b->setGamma(float(kGamma));
    }
    CqvExif exif;
    exif.setQVMakerNotValueByTag(49153, 1, float(kGamma));
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    bitmap->setExif(exif);
    CqvImageFileTIF writer;
    return writer.saveBitmapIR(QStringLiteral("file:") + path, *bitmap, infrared.get());
}

// Sample c of pixel (x, y) of an RGB or RGBA bitmap on the 16-bit scale (8-bit samples times
// 257); -1 for any other kind.
inline int sampleAt(const CqvBitmapBase& bitmap, int x, int y, int c)
{
    if (const auto* rgb = CqvBitmapT<RGB16>::castFrom(&bitmap)) return rgb->getLineRef(y)[x][c];
    if (const auto* rgba = CqvBitmapT<NqvTestPixels::RGBA16>::castFrom(&bitmap)) return rgba->getLineRef(y)[x][c];
    if (const auto* rgba8 = CqvBitmapT<NqvTestPixels::RGBA8>::castFrom(&bitmap)) return 257 * rgba8->getLineRef(y)[x][c];
    return -1;
}

// How a road's result compares with its result of the clean slide (the same road without the
// cleaning): the dust pixels within 8 levels in every channel, the other pixels more than 2
// levels off in any channel, and of these the dense cyan ones.
struct SqvJudgement
{
    int dustPixels = 0, repaired = 0;
    int otherPixels = 0, otherChanged = 0;
    int denseCyanPixels = 0, denseCyanChanged = 0;
    bool comparable = false;

    double repairedShare() const { return dustPixels ? double(repaired) / dustPixels : 0.0; }
    double otherChangedShare() const { return otherPixels ? double(otherChanged) / otherPixels : 1.0; }
    double denseCyanChangedShare() const { return denseCyanPixels ? double(denseCyanChanged) / denseCyanPixels : 1.0; }
    std::string describe() const
    {
        std::ostringstream out;
        out.precision(3);
        out << "dust repaired " << 100.0 * repairedShare() << " % of " << dustPixels << ", other pixels changed "
            << 100.0 * otherChangedShare() << " % of " << otherPixels << ", dense cyan changed "
            << 100.0 * denseCyanChangedShare() << " % of " << denseCyanPixels;
        return out.str();
    }
};

inline SqvJudgement judge(const CqvBitmapBase& result, const CqvBitmapBase& reference, const SqvSlide& slide)
{
    SqvJudgement j;
    if (result.getWidth() != kWidth || result.getHeight() != kHeight || reference.getWidth() != kWidth
        || reference.getHeight() != kHeight || sampleAt(result, 0, 0, 0) < 0 || sampleAt(reference, 0, 0, 0) < 0)
        return j;
    j.comparable = true;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double worst = 0.0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(sampleAt(result, x, y, c) - sampleAt(reference, x, y, c)) / kLevel);
            const size_t i = size_t(y) * kWidth + x;
            if (slide.dust[i]) {
                ++j.dustPixels;
                j.repaired += worst <= 8.0;
                continue;
            }
            ++j.otherPixels;
            j.otherChanged += worst > 2.0;
            if (slide.denseCyan[i]) {
                ++j.denseCyanPixels;
                j.denseCyanChanged += worst > 2.0;
            }
        }
    return j;
}
} // namespace NqvModelSlide
