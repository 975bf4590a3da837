// Feeds arbitrary bytes as a small bitmap of any pixel type to the appearance-based frame
// search (all three entry points, in the mode the bytes choose) and, as an 8-bit grey picture,
// to the edge-and-line object detection. Whatever the pixels, the searches must answer, never
// crash, loop for ever or read outside a buffer.
//
// Layout: byte 0 the pixel-type id (mod 11), byte 1 the mode, byte 2 the resolution
// (5 + 2 b dpi, so that a small bitmap may hold regions of many centimetres), bytes 3 and 4
// width and height (1 to 96), the rest the samples, repeated as needed.
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapDispatch.h"
#include "Scan/qvFrameCandidates.h"
#include "Scan/qvObjectsDetection.h"

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {
const int kModes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 99, 11, 13, -1, 200};

template<class P>
void fillSamples(CqvBitmapT<P>& bitmap, const uint8_t* data, size_t size)
{
    using T = typename P::SampleType;
    size_t at = 0;
    const auto next = [&]() -> uint8_t {
        const uint8_t b = size ? data[at % size] : 0;
        ++at;
        return b;
    };
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        auto row = bitmap.getLineRef(y);
        for (int x = 0; x < bitmap.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c) {
                if constexpr (std::is_same<T, float>::value) {
                    // Out-of-range and odd values too: the mask must keep them in its range.
                    const uint8_t b = next();
                    float v = float(b) / 200.0f - 0.1f;
                    if (b == 255) v = std::numeric_limits<float>::quiet_NaN();
                    if (b == 254) v = std::numeric_limits<float>::infinity();
                    row[x][c] = v;
                } else if constexpr (std::is_integral<T>::value) {
                    const uint8_t b = next();
                    row[x][c] = T(P::maxValue == 1 ? (b & 1) : (P::maxValue == 255 ? b : b * 257));
                } else {
                    row[x][c] = T(double(next()) / 255.0);
                }
            }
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
    if (size < 5 || size > (1u << 16)) return 0;
    const int pixelTypeId = data[0] % 11;
    const int mode = kModes[data[1] % (sizeof(kModes) / sizeof(kModes[0]))];
    const double dpi = 5.0 + 2.0 * data[2];
    const int width = 1 + data[3] % 96, height = 1 + data[4] % 96;
    const int maxCount = 1 + data[1] % 3;
    data += 5;
    size -= 5;

    const EqvColorMode colourModes[] = {EqvColorMode_Gray, EqvColorMode_RGB, EqvColorMode_GrayIR, EqvColorMode_RGBIR};
    std::unique_ptr<CqvBitmapBase> bitmap;
    const bool made = NqvBitmapDispatch::byPixelTypeId(pixelTypeId, false, [&](auto pixel) {
        using P = decltype(pixel);
        auto typed = std::make_unique<CqvBitmapT<P>>();
        const EqvColorMode mode = P::channels == 1 ? colourModes[0]
            : P::channels == 2                     ? colourModes[2]
            : P::channels == 3                     ? colourModes[1]
                                                   : colourModes[1];
        if (!typed->createBitmap(CqvSizeT<int>(width, height), mode, 0)) return false;
        fillSamples(*typed, data, size);
        bitmap = std::move(typed);
        return true;
    });
    if (made) {
        bitmap->setResolution(qMakePair(dpi, dpi));
        const CqvSizeD resolution(dpi, dpi);
        NqvFrameCandidates::findFrameCandidates(bitmap.get(), resolution, CqvPointD(), mode, nullptr);
        NqvFrameCandidates::findFrameCandidatesStep(bitmap.get(), resolution, CqvPointD(), mode, nullptr);
        NqvFrameCandidates::analyzeFrameDistances(
            bitmap.get(), resolution, CqvPointD(), mode, nullptr, maxCount, CqvSizeD(8.5, 11.0));
    }

    SqvAnalysisImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(size_t(width) * size_t(height));
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = size ? data[i % size] : 0;
    image.resolution = dpi;
    image.right = width;
    image.bottom = height;
    SqvObjectDetectionParameters parameters;
    if (mode % 2) parameters.candidateSizes = {CqvSizeT<int>(36, 24), CqvSizeT<int>(50, 50)};
    parameters.mountedSlides = mode == 1;
    parameters.filmStrip = mode == 2;
    std::vector<SqvDetectedQuad> quads;
    TObjectsDetection().detectObjects(image, quads, parameters, nullptr);
    return 0;
}
