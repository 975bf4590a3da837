// Feeds arbitrary bytes as a bitmap of one of the IT8 finder's seven pixel types, with a frame,
// a polygon, a target type and a size class, through the whole find sequence (target search,
// bar code, second search) and the measuring bitmap. Whatever the input, the finder must
// answer, never crash or read outside a buffer.
//
// Layout: byte 0 the pixel type (mod 7), bytes 1 and 2 width and height (1 to 512, in steps of
// 2), byte 3 the target type (0 to 4), byte 4 flags (automatic search, transparency, size
// class in bits 2 and 3, odd frame values in bits 4 to 6), bytes 5 to 12 the frame (corners
// and angle), bytes 13 to 20 the polygon; the rest the samples, repeated as needed.
#include "Calibration/qvAutoFrameIT8.h"
#include "Image/qvBitmapDispatch.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace {
const int kPixelTypes[] = {0, 1, 3, 4, 5, 6, 7};

template<class P>
void fillSamples(CqvBitmapT<P>& bitmap, const uint8_t* data, size_t size)
{
    using T = typename P::SampleType;
    size_t at = 0;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        P* row = bitmap.getLineRef(y).get();
        for (int x = 0; x < bitmap.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c) {
                const uint8_t b = size ? data[at++ % size] : 0;
                if constexpr (std::is_floating_point<T>::value) {
                    float v = float(b) / 200.0f - 0.1f;
                    if (b == 255) v = std::numeric_limits<float>::quiet_NaN();
                    if (b == 254) v = std::numeric_limits<float>::infinity();
                    row[x][c] = v;
                } else {
                    row[x][c] = T(P::maxValue == 255 ? b : b * 257);
                }
            }
    }
}

double oddValue(int kind, double plain)
{
    switch (kind) {
    case 1: return std::numeric_limits<double>::quiet_NaN();
    case 2: return std::numeric_limits<double>::infinity();
    case 3: return -1e12;
    default: return plain;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    if (size < 21 || size > (1u << 20)) return 0;
    const int pixelTypeId = kPixelTypes[data[0] % 7];
    const int width = 1 + 2 * data[1], height = 1 + 2 * data[2];
    const int targetType = data[3] % 5;
    const bool autoSearch = data[4] & 1, transparency = data[4] & 2;
    const int sizeClass = (data[4] >> 2) & 3;
    const int odd = (data[4] >> 4) & 7;
    const auto coordinate = [&](int i, int extent) { return double(data[i]) / 200.0 * extent - 0.1 * extent; };
    const double angle = oddValue(odd == 4 ? 1 : 0, (double(data[9]) - 128.0) * 1.5);
    const CqvRotatedRectD frame(coordinate(5, width), coordinate(6, height),
        oddValue(odd, coordinate(7, width)), coordinate(8, height), angle);
    CqvPolygonD polygon;
    for (int i = 0; i < (data[10] % 6); ++i)
        polygon.append(CqvPointD(coordinate(11 + (i % 5), width), oddValue(odd == 5 ? 1 : 0, coordinate(12 + (i % 5), height))));
    data += 21;
    size -= 21;

    QSharedPointer<CqvBitmapBase> bitmap;
    NqvBitmapDispatch::byPixelTypeId(pixelTypeId, false, [&](auto pixel) {
        using P = decltype(pixel);
        auto* typed = new CqvBitmapT<P>();
        bitmap.reset(typed);
        if (!typed->createBitmap(CqvSizeT<int>(width, height), P::channels >= 3 ? EqvColorMode_RGB : EqvColorMode_Gray, 0))
            return false;
        fillSamples(*typed, data, size);
        typed->setResolution(qMakePair(600.0, 600.0));
        return true;
    });
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setIT8CalibrationMode(targetType);
    CqvAutoFrameIT8::resetAdvancedTargetSizeClass();
    if (targetType == 2) {
        const double sides[] = {6.0, 4.0, 3.0, 0.0};
        CqvAutoFrameIT8::setAdvancedTargetSizeClass(CqvSizeD(sides[sizeClass], sides[sizeClass]));
    }
    CqvAutoFrameIT8 finder;
    finder.setInput(CqvPointD(1, 2), bitmap, frame, polygon, CqvSizeD(600, 600), transparency, autoSearch);
    finder.findFrameIT8();
    CqvPolygonD relative;
    std::unique_ptr<CqvBitmapBase> measuring(finder.getMeasuringBitmap(&relative));
    (void)finder.getPolygonInches();
    (void)finder.getFrameInches();
    options.setIT8CalibrationMode(0);
    return 0;
}
