#pragma once

#include "Control/qvControl.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "qvFilterTestPhases.h"

#include <QtCore/QMutexLocker>

#include <cstring>
#include <memory>
#include <vector>

// Inputs and result bytes for the colour filters' tests: a picture of many hues and tones, and
// a filter's result as one pass of its phases or through a control with its strips.
namespace NqvColourFilterRuns {
template<class P>
std::unique_ptr<CqvBitmapT<P>> makePicture(int width, int height)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    const double top = P::maxValue;
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            const unsigned h = unsigned(x * 7919 + y * 104729) * 2654435761u;
            for (int c = 0; c < P::channels; ++c)
                row[x][c] = typename P::SampleType(double((h >> (c * 8)) & 255u) / 255.0 * top);
        }
    }
    bitmap->setResolutionUnchecked({100.0, 100.0});
    return bitmap;
}

// Every stored sample of rows 0 ... height - 1, columns 0 ... width - 1.
inline std::vector<unsigned char> bytesOf(const CqvBitmapBase* bitmap)
{
    std::vector<unsigned char> bytes;
    if (!bitmap) return bytes;
    NqvBitmapDispatch::withIdTypedBitmap(bitmap, false, [&](auto* typed) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(typed)>>::Pixel;
        for (int y = 0; y < typed->getHeight(); ++y) {
            const P* row = typed->getLineRef(y).get();
            const auto* b = reinterpret_cast<const unsigned char*>(row);
            bytes.insert(bytes.end(), b, b + sizeof(P) * size_t(typed->getWidth()));
        }
        return true;
    });
    return bytes;
}

// The result of a control running the one filter with `threads` filter threads.
inline std::vector<unsigned char> runInControl(
    const char* name, int typeId, const CqvParameterSet& settings, const CqvBitmapBase& input, int threads)
{
    CqvControl control("qvControlThread0000");
    control.setFilterThreadCount(threads);
    installSingleFilter(control, name, typeId, settings);
    control.setInputBitmap(input.clone());
    if (!control.executeNewRun()) return {};
    QMutexLocker lock(&control.bitmapLock());
    return bytesOf(control.getOutputBitmap(false));
}
} // namespace NqvColourFilterRuns
