#pragma once

#include "Filters/qvIqlrState.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvPixelT.h"

#include <exception>
#include <new>
#include <type_traits>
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

// fn(typed image) for image ids 0, 1, 3, 4, 5; any other type does nothing and reports nothing.
template<class Fn>
void withImage(CqvBitmapBase* image, Fn&& fn)
{
    if (!image) return;
    auto run = [&](auto* typedImage) {
        if (typedImage) fn(*typedImage);
    };
    switch (image->getPixelTypeId()) {
    case qvPixelTypeIdRGBA8:
        return run(CqvBitmapT<ImageRGBA8>::castFrom(image));
    case qvPixelTypeIdGray8:
        return run(CqvBitmapT<ImageGrey8>::castFrom(image));
    case qvPixelTypeIdRGBA16:
        return run(CqvBitmapT<ImageRGBA16>::castFrom(image));
    case qvPixelTypeIdRGB16:
        return run(CqvBitmapT<ImageRGB16>::castFrom(image));
    case qvPixelTypeIdGray16:
        return run(CqvBitmapT<ImageGrey16>::castFrom(image));
    default:
        return;
    }
}

// fn(typed infrared) for infrared ids 1 and 5; any other type does nothing.
template<class Fn>
void withInfrared(CqvBitmapBase* infrared, Fn&& fn)
{
    if (!infrared) return;
    switch (infrared->getPixelTypeId()) {
    case qvPixelTypeIdGray8:
        if (auto* ir = CqvBitmapT<ImageGrey8>::castFrom(infrared)) fn(*ir);
        return;
    case qvPixelTypeIdGray16:
        if (auto* ir = CqvBitmapT<ImageGrey16>::castFrom(infrared)) fn(*ir);
        return;
    default:
        return;
    }
}

// fn(a, b, c) when the three statistics maps share the pixel type 8-bit or 16-bit grey.
template<class Fn>
void withStatisticsMaps(CqvBitmapBase* a, CqvBitmapBase* b, CqvBitmapBase* c, Fn&& fn)
{
    if (!a || !b || !c) return;
    const int id = a->getPixelTypeId();
    if (b->getPixelTypeId() != id || c->getPixelTypeId() != id) return;
    auto run = [&](auto* tag) {
        using P = std::remove_pointer_t<decltype(tag)>;
        auto* ta = CqvBitmapT<P>::castFrom(a);
        auto* tb = CqvBitmapT<P>::castFrom(b);
        auto* tc = CqvBitmapT<P>::castFrom(c);
        if (ta && tb && tc) fn(*ta, *tb, *tc);
    };
    if (id == qvPixelTypeIdGray8) run(static_cast<ImageGrey8*>(nullptr));
    if (id == qvPixelTypeIdGray16) run(static_cast<ImageGrey16*>(nullptr));
}

// fn(typed image, typed infrared) for image ids 0, 1, 3, 4, 5 and infrared ids 1, 5; any other
// pair does nothing and reports nothing.
template<class Fn>
void withImageAndInfrared(CqvBitmapBase* image, CqvBitmapBase* infrared, Fn&& fn)
{
    if (!infrared) return;
    withImage(image, [&](auto& typedImage) { withInfrared(infrared, [&](auto& ir) { fn(typedImage, ir); }); });
}

// Throws the context's code when it is not 0.
void throwOnError(const SqvIqlrRunContext& context);

// Runs a template's body and stores what it throws as the context's code.
template<class Body>
void guarded(const SqvIqlrRunContext& context, Body&& body) noexcept
{
    try {
        body();
    } catch (EqvFilterErrorCode code) {
        context.fail(int(code));
    } catch (const std::bad_alloc&) {
        context.fail(EqvFilterErrorCode_OutOfMemory);
    } catch (...) {
        context.fail(EqvFilterErrorCode_Unknown);
    }
}

inline void throwIfCancelled(const SqvIqlrRunContext& context)
{
    if (context.isCancelled()) throw EqvFilterErrorCode_Cancelled;
}

// Strips per pool thread of the whole-frame passes: a thread that the machine holds up leaves
// the rest of its share to the others instead of keeping them all waiting at the join.
constexpr int kStripsPerThread = 4;

// How many strips forEachStrip cuts rows first .. end - 1 into for `threads` threads.
inline int stripCountOf(qint64 first, qint64 end, int threads)
{
    return int(rowStrips(int(first), int(end), threads).size());
}

// Runs work(index, first, end) for the strips of rows first .. end - 1 cut for `threads`
// threads (index 0 the top strip) on the pool and returns when all have ended. A strip's
// exception stays on its thread; once all are done the topmost strip's is thrown here, on the
// calling thread, as a loop over the rows would have thrown it.
template<class Work>
void forEachStrip(qint64 first, qint64 end, int threads, const Work& work)
{
    if (first >= end) return;
    const int step = rowsPerStrip(int(end - first), threads);
    std::vector<std::exception_ptr> thrown(size_t(stripCountOf(first, end, threads)));
    forEachRowStrip(int(first), int(end), threads, [&](int stripFirst, int stripEnd) {
        const size_t index = size_t((stripFirst - first) / step);
        try {
            work(index, qint64(stripFirst), qint64(stripEnd));
        } catch (...) {
            thrown[index] = std::current_exception();
        }
    });
    for (const std::exception_ptr& e : thrown)
        if (e) std::rethrow_exception(e);
}

// The same cut a few strips per pool thread, for passes whose strips keep nothing of their own.
template<class Work>
void forEachStrip(qint64 first, qint64 end, const Work& work)
{
    forEachStrip(first, end, kStripsPerThread * idealStripThreads(),
        [&](size_t, qint64 stripFirst, qint64 stripEnd) { work(stripFirst, stripEnd); });
}

// The bitmap as pixel type P, or null for another type (or none).
template<class P>
CqvBitmapT<P>* typed(CqvBitmapBase* bitmap)
{
    return bitmap && bitmap->getPixelTypeId() == P::pixelTypeId ? CqvBitmapT<P>::castFrom(bitmap) : nullptr;
}

template<class P>
P greyPixel(int value)
{
    P pixel {};
    pixel[0] = typename P::SampleType(value);
    return pixel;
}

// The samples of row y (negative rows reach into the stored border).
template<class P>
const typename P::SampleType* samplesOf(const CqvBitmapT<P>& bitmap, qint64 y)
{
    const auto row = bitmap.getLineRef(int(y));
    if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
    return row.get()->data();
}

template<class P>
typename P::SampleType* writableSamplesOf(CqvBitmapT<P>& bitmap, qint64 y)
{
    const auto row = bitmap.getLineRef(int(y));
    if (row.isNull()) throw EqvFilterErrorCode_Unexpected;
    return row.get()->data();
}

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

// ---- third step (candidates and their surroundings) ----
using Map8 = CqvBitmapT<ImageGrey8>;

// The bitmaps of a third-step run; maps by their pixel type, checked where they are used.
struct SqvIqlrStep3Bitmaps
{
    CqvBitmapBase* image = nullptr;
    CqvBitmapBase* infrared = nullptr;
    CqvBitmapBase* classMap = nullptr;
    CqvBitmapBase* corrState = nullptr;
    CqvBitmapBase* refInfrared = nullptr;
    CqvBitmapBase* refGreen = nullptr;
    CqvBitmapBase* greenDeviation = nullptr;
    CqvBitmapBase* irDifference = nullptr;
    CqvBitmapBase* markMap = nullptr;
};

// Band divisor, window radius and difference limit; scales the variance limit (negative film,
// 16-bit samples) and the confidence in place, so it runs once per run after setupForRun.
void iqlr_21_DeriveRunValues(SqvIqlrState& state, int bitsPerSample);
// 2 where the weights are 0, 0 elsewhere, border rows included; no weights: every pixel a
// candidate. A cancel only stops it.
void iqlr_00_InitCorrState(Map8& corrState, const Map8* weights, const SqvIqlrRunContext& context);
void iqlr_23_InitClassMap(Map8& classMap, const SqvIqlrRunContext& context);
// The pixels without an infrared partner: state 2, class 0.
void iqlr_22_MarkOffsetBorder(const SqvIqlrState& state, Map8& corrState, Map8& classMap, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context);
// The exposed frame of the infrared and, on a dark infrared, its flattening; runs only when both
// maps are 8-bit grey.
template<class PR>
void iqlr_24_CheckFrameMaps(SqvIqlrState& state, CqvBitmapT<PR>& infrared, CqvBitmapBase* corrState,
    CqvBitmapBase* classMap, const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
template<class PR>
void iqlr_25_AnalyseInfraredFrame(SqvIqlrState& state, CqvBitmapT<PR>& infrared, Map8& corrState, Map8& classMap,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
template<class PR>
void iqlr_26_FindInfraredRange(SqvIqlrState& state, const CqvBitmapT<PR>& infrared, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context);
// Clears the statistics maps when the three share a depth of 8 or 16 bits.
void iqlr_27_SelectStatsDepth(const SqvIqlrState& state, const SqvIqlrStep3Bitmaps& maps,
    const SqvIqlrRunContext& context);
template<class PS>
void iqlr_28_ClearStatsMaps(const SqvIqlrState& state, Map8& markMap, Map8& irDifference, CqvBitmapT<PS>& refInfrared,
    CqvBitmapT<PS>& refGreen, CqvBitmapT<PS>& greenDeviation, const SqvIqlrRunContext& context);
// The main pass over one strip: picks the kernel by the pixel types (an unsupported combination
// does nothing) and leaves failures in the context.
void iqlr_40_CalcCorrStatsOfTypes(const SqvIqlrState& state, const SqvIqlrStep3Bitmaps& maps, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context);
template<class PI, class PR, class PS>
void iqlr_43_CalcCorrStats(const SqvIqlrState& state, const CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    Map8& corrState, Map8& classMap, Map8& irDifference, CqvBitmapT<PS>& refInfrared, CqvBitmapT<PS>& refGreen,
    CqvBitmapT<PS>& greenDeviation, const SqvIqlrRect& rect, const SqvIqlrRunContext& context);

// ---- fourth step (repair) ----
struct SqvIqlrStep4Bitmaps
{
    CqvBitmapBase* image = nullptr;
    CqvBitmapBase* classMap = nullptr;
    CqvBitmapBase* corrState = nullptr;
    CqvBitmapBase* markMap = nullptr;
    CqvBitmapBase* infrared = nullptr;
    CqvBitmapBase* refInfrared = nullptr;
    CqvBitmapBase* refGreen = nullptr;
    CqvBitmapBase* greenDeviation = nullptr;
    CqvBitmapBase* irDifference = nullptr;
    CqvBitmapBase* workCopy = nullptr;
};

// The working copy (channels 0, 1, 2 of the image) and the spatial and defect weights.
template<class PI>
void iqlr_79_PrepareWorkCopy(SqvIqlrState& state, const CqvBitmapT<PI>& image, CqvBitmapBase*& workCopy,
    const SqvIqlrRunContext& context);
// The three stages of one strip: correction, spreading of rejections, mark codes. A stage whose
// bitmaps are of unsupported types is skipped without a code.
void iqlr_60_CorrectStripOfTypes(const SqvIqlrState& state, const SqvIqlrStep4Bitmaps& maps, const SqvIqlrRect& rect,
    const SqvIqlrRunContext& context);
template<class PI, class PR, class PS>
void iqlr_60_CorrectDefectPixels(const SqvIqlrState& state, CqvBitmapT<PI>& image, const CqvBitmapT<PR>& infrared,
    Map8& corrState, Map8& classMap, const CqvBitmapT<PI>& workCopy, Map8& markMap, const Map8& irDifference,
    const CqvBitmapT<PS>& refInfrared, const CqvBitmapT<PS>& refGreen, const CqvBitmapT<PS>& greenDeviation,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
template<class PR>
void iqlr_78_SpreadRejections(const SqvIqlrState& state, const CqvBitmapT<PR>& infrared, Map8& corrState,
    Map8& classMap, const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
void iqlr_77_CodeMarks(const SqvIqlrState& state, const Map8& corrState, Map8& classMap, const Map8& markMap,
    const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
void iqlr_76_ReleaseRunData(SqvIqlrState& state, CqvBitmapBase*& workCopy, const SqvIqlrRunContext& context);
// Fills the pixels of class 2 .. 7 (state not 2) from their neighbours of class 0 and 8, from
// the rim inwards; nothing in mark mode.
template<class PI>
void iqlr_75_FillRejected(const SqvIqlrState& state, CqvBitmapT<PI>& image, Map8& corrState, Map8& classMap,
    const SqvIqlrRect& work, const SqvIqlrRect& bounds, const SqvIqlrRunContext& context);
// The class map widened by `extension` pixels (the largest class of the square around each
// pixel); 0 leaves it alone.
void iqlr_62_ExtendClassMap(Map8& classMap, int extension);
} // namespace NqvIqlrSteps

template<class T>
class CqvGridT;
// Element (r, c) of the grid (the row its first index) into the map pixel (left + c, top + r)
// for the inclusive rectangle, indices clamped to the grid; the grid is freed afterwards.
void writeArrayToMap(CqvGridT<int>& grid, CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>* map, int left, int top,
    int right, int bottom);
