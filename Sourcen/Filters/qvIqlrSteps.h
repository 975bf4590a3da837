#pragma once

#include "Filters/qvIqlrState.h"
#include "Image/qvBitmapT.h"
#include "Image/qvPixelT.h"

#include <vector>

class QMutex;

// The pixel templates of the infrared steps and the one place where the image's and the
// infrared's pixel-type ids pick their instance. A template never throws: it stores a code in
// the run context (4 for a failed allocation, 2 for anything else) and returns; the dispatcher
// that called it throws the code on.
namespace NqvIqlrSteps {
using ImageRGBA8 = CqvPixelT<unsigned char, 4, 255>;
using ImageGrey8 = CqvPixelT<unsigned char, 1, 255>;
using ImageRGBA16 = CqvPixelT<unsigned short, 4, 65535>;
using ImageRGB16 = CqvPixelT<unsigned short, 3, 65535>;
using ImageGrey16 = CqvPixelT<unsigned short, 1, 65535>;

// fn(typed image, typed infrared) for image ids 0, 1, 3, 4, 5 and infrared ids 1, 5; any other
// pair does nothing and reports nothing.
template<class Fn>
void withImageAndInfrared(CqvBitmapBase* image, CqvBitmapBase* infrared, Fn&& fn)
{
    if (!image || !infrared) return;
    auto withInfrared = [&](auto* typedImage) {
        if (!typedImage) return;
        switch (infrared->getPixelTypeId()) {
        case qvPixelTypeIdGray8:
            if (auto* ir = CqvBitmapT<ImageGrey8>::castFrom(infrared)) fn(*typedImage, *ir);
            return;
        case qvPixelTypeIdGray16:
            if (auto* ir = CqvBitmapT<ImageGrey16>::castFrom(infrared)) fn(*typedImage, *ir);
            return;
        default:
            return;
        }
    };
    switch (image->getPixelTypeId()) {
    case qvPixelTypeIdRGBA8:
        return withInfrared(CqvBitmapT<ImageRGBA8>::castFrom(image));
    case qvPixelTypeIdGray8:
        return withInfrared(CqvBitmapT<ImageGrey8>::castFrom(image));
    case qvPixelTypeIdRGBA16:
        return withInfrared(CqvBitmapT<ImageRGBA16>::castFrom(image));
    case qvPixelTypeIdRGB16:
        return withInfrared(CqvBitmapT<ImageRGB16>::castFrom(image));
    case qvPixelTypeIdGray16:
        return withInfrared(CqvBitmapT<ImageGrey16>::castFrom(image));
    default:
        return;
    }
}

// Throws the context's code when it is not 0.
void throwOnError(const SqvIqlrRunContext& context);

// A normalised Gaussian of 2n + 1 weights: sigma = radius / 3 (radius -1 means n; radius 0 or
// less gives sigma 1), entry j + n = exp(-j^2 / (2 sigma^2)) over the sum of all entries.
std::vector<double> makeGaussianKernel(int halfWidth, double radius);

// ---- first step (decorrelation and sharpness rating) ----
// The depth defaults every pre-pass writes, and part 1's v^(1/3) table.
void iqlr_00_SetPrePassDefaults(SqvIqlrState& state, int bitsPerSample, const SqvIqlrRunContext& context);
void iqlr_01_CreateRegression(SqvIqlrState& state, const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
template<class PI, class PR>
void iqlr_02_SampleRegression(SqvIqlrState& state, const CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
void iqlr_03_FitRegression(SqvIqlrState& state, const SqvIqlrRunContext& context);
void iqlr_04_DeleteRegression(SqvIqlrState& state, const SqvIqlrRunContext& context);
void iqlr_05_CreateResidualHistogram(SqvIqlrState& state, const SqvIqlrRunContext& context);
void iqlr_06_CheckDecorrelation(SqvIqlrState& state);
// Counts rows rect.top, rect.top + 2, ... of the infrared into the shared histogram, under the mutex.
template<class PI, class PR>
void iqlr_07_CollectResidualHistogram(SqvIqlrState& state, const CqvBitmapT<PI>& image,
    const CqvBitmapT<PR>& infrared, const SqvIqlrRect& rect, const SqvIqlrRunContext& context, QMutex* mutex);
template<class PI, class PR>
void iqlr_08_Decorrelate(SqvIqlrState& state, const CqvBitmapT<PI>& image, CqvBitmapT<PR>& infrared,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
void iqlr_09_RateSharpness(SqvIqlrState& state, const SqvIqlrRunContext& context);
void iqlr_10_DeleteResidualHistogram(SqvIqlrState& state, const SqvIqlrRunContext& context);
// Frees the v^(1/3) table.
void iqlr_11_DeleteTransferTable(SqvIqlrState& state);

// ---- second step (infrared blur) ----
template<class P>
void iqlr_20_BlurInfrared(const SqvIqlrState& state, CqvBitmapT<P>& target, const CqvBitmapT<P>& source,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
} // namespace NqvIqlrSteps
