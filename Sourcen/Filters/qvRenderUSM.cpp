#include "Filters/qvRenderUSM.h"

#include "Base/qvLogFile.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderFlatFilter.h"
#include "Render/qvTargetClones.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// The constants of one run of the pixel step.
struct SqvUSMStep
{
    float power = 1.0f;
    double level = 0.0;
    bool limitOn = false;
    float keep = 1.0f;
    float lift = 0.0f;
    unsigned darkCut = 0;
    float highlight = 0.5f;
    float shadow = 0.5f;
    bool softShadows = false;
};

SqvUSMStep makeStep(const CqvRenderUSM& render, int maxValue)
{
    SqvUSMStep step;
    step.power = render.mPower;
    step.limitOn = render.mOverSharpLimit < 1.0f;
    const float w = render.mPower / 5.0f * render.mOverSharpLimit;
    step.keep = 1.0f - w;
    step.lift = w * float(maxValue);
    const float cut = render.mDarkLevel * float(maxValue) + 0.5f;
    // A cut that is not a number sharpens everything, as a dark level of 0 does.
    step.darkCut = cut >= 4294967295.0f ? UINT_MAX : (cut > 0.0f ? unsigned(cut) : 0u);
    step.highlight = render.mHighlightWeight;
    step.shadow = render.mShadowWeight;
    step.softShadows = render.mSoftShadows;
    step.level = render.mThreshold > 0.0f ? render.mLargestDifference * double(render.mThreshold) : 0.0;
    return step;
}

// One row of the step: out[x] is in[x] moved by the luminance change of grey[x] and blurred[x];
// lo and hi (every `stride` samples; null without the limit) bound the overshoot. in and out
// may be the same row.
template<class P>
void usmRow(const P* in, P* out, const typename P::SampleType* grey, const typename P::SampleType* blurred,
    const typename P::SampleType* lo, const typename P::SampleType* hi, int stride, int width,
    const SqvUSMStep& c)
{
    using S = typename P::SampleType;
    constexpr int C = P::channels;
    constexpr int top = P::maxValue;
    for (int x = 0; x < width; ++x) {
        const int g = grey[x], b = blurred[x];
        const int diff = b - g;
        P pixel = in[x];
        if (std::fabs(double(diff)) > c.level) {
            if (unsigned(b) >= c.darkCut) {
                // Both truncations add 0.5 first and then cut toward zero.
                const int v = int(float(diff) * (diff < 0 ? c.highlight : c.shadow) + 0.5f);
                int a = int(float(v) * c.power + 0.5f);
                if (c.limitOn) {
                    const int hiC = int(float(hi[size_t(x) * size_t(stride)]) * c.keep + c.lift + 0.5f);
                    const int loC = int(float(lo[size_t(x) * size_t(stride)]) * c.keep + 0.5f);
                    const int f = g - a;
                    if (f > hiC)
                        a = g - hiC;
                    else if (f < loC)
                        a = g - loC;
                }
                for (int ch = 0; ch < C; ++ch) pixel[ch] = S(std::clamp(int(pixel[ch]) - a, 0, top));
            } else if (c.softShadows && g != 0) {
                // The mean of the pixel and the pixel scaled to its blurred luminance. A black
                // pixel (g = 0) has no scale and stays as it is.
                const float k = float(b) / float(g) + 1.0f;
                for (int ch = 0; ch < C; ++ch) {
                    const float v = float(pixel[ch]) * k * 0.5f + 0.5f;
                    pixel[ch] = v >= float(top) ? S(top) : S(v);
                }
            }
        }
        out[x] = pixel;
    }
}

// lo[x] = min(lo[x], a[x]) and hi[x] = max(hi[x], b[x]) for x < count, in vectors.
template<class S>
__attribute__((always_inline)) inline void joinExtremes(S* lo, S* hi, const S* a, const S* b, int count)
{
    typedef S SqvLanes __attribute__((vector_size(32)));
    constexpr int lanes = int(sizeof(SqvLanes) / sizeof(S));
    int x = 0;
    for (; x + lanes <= count; x += lanes) {
        SqvLanes l, h, u, v;
        std::memcpy(&l, lo + x, sizeof(l));
        std::memcpy(&h, hi + x, sizeof(h));
        std::memcpy(&u, a + x, sizeof(u));
        std::memcpy(&v, b + x, sizeof(v));
        l = u < l ? u : l;
        h = h < v ? v : h;
        std::memcpy(lo + x, &l, sizeof(l));
        std::memcpy(hi + x, &h, sizeof(h));
    }
    for (; x < count; ++x) {
        lo[x] = std::min(lo[x], a[x]);
        hi[x] = std::max(hi[x], b[x]);
    }
}
QV_TARGET_CLONES void joinExtremesOf(
    unsigned char* lo, unsigned char* hi, const unsigned char* a, const unsigned char* b, int count)
{
    joinExtremes(lo, hi, a, b, count);
}
QV_TARGET_CLONES void joinExtremesOf(
    unsigned short* lo, unsigned short* hi, const unsigned short* a, const unsigned short* b, int count)
{
    joinExtremes(lo, hi, a, b, count);
}

int ringIndex(int row, int size)
{
    const int m = row % size;
    return m < 0 ? m + size : m;
}

// The rows of the grey image, of its blur and of its local range, made one after another from
// the input in rings of rows: row y of all three is ready once input rows up to y + reach have
// been read. The blur and the range follow the rules of the flat filter's separable pass and of
// the min/max renderer on a grey image of the input's filter radius, so the bytes are theirs.
template<class P>
class CqvUSMRowStream
{
public:
    using S = typename P::SampleType;

    // mmRadius -1: no local range. The kernel is square with an odd side.
    CqvUSMRowStream(const CqvBitmapT<P>& input, const CqvGridT<float>& kernel, int mmRadius, const double* weights)
        : mInput(input)
        , mWidth(input.getWidth())
        , mHeight(input.getHeight())
        , mBorder(input.getFilterRadius())
        , mRadius(int((kernel.getWidth() - 1u) / 2u))
        , mMinMaxRadius(mmRadius)
        , mWeights(weights)
        , mChannelZero(CqvRenderSaturation::takesChannelZero(input))
    {
        const int k = 2 * mRadius + 1;
        const float* cells = kernel.cells();
        const unsigned side = kernel.getWidth();
        mAcross.resize(size_t(k));
        mDown.resize(size_t(k));
        float acrossSum = 0.0f, downSum = 0.0f;
        for (int i = 0; i < k; ++i) {
            mAcross[size_t(i)] = cells[size_t(i) + size_t(side) * size_t(mRadius)];
            acrossSum += mAcross[size_t(i)];
        }
        for (int i = 0; i < k; ++i) {
            mDown[size_t(i)] = cells[size_t(mRadius) + size_t(side) * size_t(i)];
            downSum += mDown[size_t(i)];
        }
        mValid = acrossSum > 0.0f && downSum > 0.0f && mMinMaxRadius <= mBorder;
        mAcrossScale = 1.0f / acrossSum;
        mDownScale = 1.0f / downSum;
        mBlurEdge = std::min(mRadius, mBorder);
        mReach = std::max(mRadius, mMinMaxRadius);
        mRing = 2 * mReach + 1;
        const size_t greyWidth = size_t(mWidth) + 2 * size_t(mBorder);
        mGrey.assign(size_t(mRing) * greyWidth, S(0));
        mAcrossRows.assign(size_t(mRing) * size_t(mWidth), 0.0f);
        mLine.resize(size_t(mWidth) + 2 * size_t(mRadius));
        mTaps.resize(size_t(k));
        mAcc.resize(size_t(mWidth));
        mBlurred.resize(size_t(mWidth));
        if (mMinMaxRadius >= 0) {
            mRowLow.assign(size_t(mRing) * size_t(mWidth), S(0));
            mRowHigh.assign(size_t(mRing) * size_t(mWidth), S(0));
            mLow.resize(size_t(mWidth));
            mHigh.resize(size_t(mWidth));
        }
    }

    bool isValid() const { return mValid; }

    // Makes row y of the three ready; rows must come in ascending order. False when an input
    // row cannot be had.
    bool advanceTo(int y)
    {
        if (mNext == INT_MIN) mNext = y - mReach;
        for (; mNext <= y + mReach; ++mNext)
            if (!produce(mNext)) return false;
        mCurrent = y;
        blurRow(y);
        if (mMinMaxRadius >= 0) rangeRow(y);
        return true;
    }

    // Row y's samples at column 0 (y the row of the last advanceTo).
    const S* grey() const { return greyRow(mCurrent) + mBorder; }
    const S* blurred() const { return mBlurred.data(); }
    const S* low() const { return mLow.data(); }
    const S* high() const { return mHigh.data(); }

private:
    S* greyRow(int j) { return mGrey.data() + size_t(ringIndex(j, mRing)) * (size_t(mWidth) + 2 * size_t(mBorder)); }
    const S* greyRow(int j) const
    {
        return mGrey.data() + size_t(ringIndex(j, mRing)) * (size_t(mWidth) + 2 * size_t(mBorder));
    }
    float* acrossRow(int j) { return mAcrossRows.data() + size_t(ringIndex(j, mRing)) * size_t(mWidth); }

    bool produce(int j)
    {
        // Rows beyond the filter radius are never read: the blur stops at the radius and the
        // range needs no more than it.
        if (j < -mBorder || j > mHeight - 1 + mBorder) return true;
        const CqvSmartPixelPointer<P> row = mInput.getLineRef(j);
        if (row.isNull()) return false;
        S* grey = greyRow(j);
        CqvRenderSaturation::greyRow(row.get(), -mBorder, mWidth + 2 * mBorder, mChannelZero, mWeights, grey);
        if (j >= -mBlurEdge && j <= mHeight - 1 + mBlurEdge) {
            // Columns beyond the valid border repeat its outermost one.
            for (int t = 0; t < mWidth + 2 * mRadius; ++t)
                mLine[size_t(t)] = float(grey[std::clamp(t - mRadius, -mBorder, mWidth - 1 + mBorder) + mBorder]);
            for (int i = 0; i < 2 * mRadius + 1; ++i) mTaps[size_t(i)] = mLine.data() + i;
            std::fill(mAcc.begin(), mAcc.end(), 0.0f);
            NqvFlatFilter::addWeightedLines(mAcc.data(), mTaps.data(), mAcross.data(), 2 * mRadius + 1, mWidth);
            float* across = acrossRow(j);
            for (int x = 0; x < mWidth; ++x) across[x] = mAcc[size_t(x)] * mAcrossScale;
        }
        if (mMinMaxRadius >= 0 && j >= -mMinMaxRadius && j <= mHeight - 1 + mMinMaxRadius) {
            S* lo = mRowLow.data() + size_t(ringIndex(j, mRing)) * size_t(mWidth);
            S* hi = mRowHigh.data() + size_t(ringIndex(j, mRing)) * size_t(mWidth);
            const S* first = grey + mBorder - mMinMaxRadius;
            std::memcpy(lo, first, sizeof(S) * size_t(mWidth));
            std::memcpy(hi, first, sizeof(S) * size_t(mWidth));
            for (int d = 1; d <= 2 * mMinMaxRadius; ++d) joinExtremesOf(lo, hi, first + d, first + d, mWidth);
        }
        return true;
    }

    void blurRow(int y)
    {
        const int k = 2 * mRadius + 1;
        for (int i = 0; i < k; ++i)
            mTaps[size_t(i)] = acrossRow(std::clamp(y - mRadius + i, -mBlurEdge, mHeight - 1 + mBlurEdge));
        std::fill(mAcc.begin(), mAcc.end(), 0.0f);
        NqvFlatFilter::addWeightedLines(mAcc.data(), mTaps.data(), mDown.data(), k, mWidth);
        constexpr float top = float(P::maxValue);
        for (int x = 0; x < mWidth; ++x) {
            const float a = mAcc[size_t(x)] * mDownScale;
            const float clamped = a > 0.0f ? a : 0.0f;
            mBlurred[size_t(x)] = S(clamped < top ? clamped + 0.5f : top);
        }
    }

    void rangeRow(int y)
    {
        const size_t first = size_t(ringIndex(y - mMinMaxRadius, mRing)) * size_t(mWidth);
        std::memcpy(mLow.data(), mRowLow.data() + first, sizeof(S) * size_t(mWidth));
        std::memcpy(mHigh.data(), mRowHigh.data() + first, sizeof(S) * size_t(mWidth));
        for (int j = y - mMinMaxRadius + 1; j <= y + mMinMaxRadius; ++j) {
            const size_t at = size_t(ringIndex(j, mRing)) * size_t(mWidth);
            joinExtremesOf(mLow.data(), mHigh.data(), mRowLow.data() + at, mRowHigh.data() + at, mWidth);
        }
    }

    const CqvBitmapT<P>& mInput;
    const int mWidth, mHeight, mBorder, mRadius, mMinMaxRadius;
    const double* mWeights;
    const bool mChannelZero;
    bool mValid = false;
    int mBlurEdge = 0, mReach = 0, mRing = 1;
    int mNext = INT_MIN, mCurrent = 0;
    float mAcrossScale = 1.0f, mDownScale = 1.0f;
    std::vector<float> mAcross, mDown, mLine, mAcc, mAcrossRows;
    std::vector<const float*> mTaps;
    std::vector<S> mGrey, mBlurred, mRowLow, mRowHigh, mLow, mHigh;
};

template<class P>
constexpr bool isSharpenedType()
{
    constexpr int id = P::pixelTypeId;
    return id == qvPixelTypeIdRGBA8 || id == qvPixelTypeIdGray8 || id == qvPixelTypeIdRGBA16
        || id == qvPixelTypeIdRGB16 || id == qvPixelTypeIdGray16;
}

// A kernel that the row stream can take: square, odd, at most 21 cells across.
bool isUsableKernel(const CqvGridT<float>& kernel)
{
    const unsigned side = kernel.getWidth();
    return !kernel.isEmpty() && side == kernel.getHeight() && side % 2 == 1 && side <= 2 * qvBitmapBorder + 1;
}
} // namespace

CqvRenderUSM::CqvRenderUSM()
{
    CqvRenderUSM::reset();
}

CqvRenderUSM::~CqvRenderUSM()
{
    CqvRenderUSM::reset();
}

void CqvRenderUSM::reset()
{
    mPower = 1.0f;
    mPowerCopy = 1.0f;
    mThreshold = 0.0f;
    mOverSharpLimit = 0.2f;
    mHighlightWeight = 0.5f;
    mShadowWeight = 0.5f;
    mSoftShadows = false;
    mDarkLevel = 1.0f;
    mBlurred = nullptr;
    mGrey = nullptr;
    mMinMax = nullptr;
    setDefaultsApplied(true);
}

template<class P>
bool CqvRenderUSM::renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output)
{
    using S = typename P::SampleType;
    using Grey = CqvPixelT<S, 1, P::maxValue>;
    using Range = CqvPixelT<S, 2, P::maxValue>;
    if (inputs.empty() || !inputs.front() || !inputs.front()->isLegal()) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    const CqvBitmapT<P>& input = *inputs.front();
    const CqvSizeT<int> size = input.getSize();
    // An image of another size counts as missing: its rows would be read beyond their ends.
    auto fits = [&](const CqvBitmapBase* bitmap) { return bitmap && bitmap->isLegal() && bitmap->getSize() == size; };
    if (!fits(output)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing output bitmap!");
        return false;
    }
    const CqvBitmapT<Grey>* blurred = CqvBitmapT<Grey>::castFrom(mBlurred);
    if (!fits(blurred)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Unsharp image is not set!");
        return false;
    }
    const CqvBitmapT<Grey>* grey = CqvBitmapT<Grey>::castFrom(mGrey);
    if (!fits(grey)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Grey image is not set!");
        return false;
    }
    const CqvBitmapT<Range>* range = CqvBitmapT<Range>::castFrom(mMinMax);
    const bool limitOn = mOverSharpLimit < 1.0f;
    if (limitOn && !fits(range)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Min./max. image is not set!");
        return false;
    }
    if (output != &input && !output->setBlock(CqvPointT<int>(0, 0), &input)) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Could not set block from in- to output bitmap!");
        return false;
    }
    if (mPowerCopy == 0.0f && !mSoftShadows) return true;

    const int width = size.width, height = size.height;
    if (mThreshold > 0.0f) {
        // Over the pixels of this call only: a strip has its own statistic.
        for (int y = 0; y < height; ++y) {
            const S* g = grey->getLineRef(y).get()->data();
            const S* b = blurred->getLineRef(y).get()->data();
            for (int x = 0; x < width; ++x) {
                const int d = std::abs(int(b[x]) - int(g[x]));
                if (double(d) > mLargestDifference) mLargestDifference = double(d);
            }
        }
    } else {
        mLargestDifference = 0.0;
    }
    const SqvUSMStep step = makeStep(*this, P::maxValue);
    for (int y = 0; y < height; ++y) {
        const CqvSmartPixelPointer<P> out = output->getLineRef(y);
        const CqvSmartPixelPointer<Grey> g = grey->getLineRef(y);
        const CqvSmartPixelPointer<Grey> b = blurred->getLineRef(y);
        const CqvSmartPixelPointer<Range> m = limitOn ? range->getLineRef(y) : CqvSmartPixelPointer<Range>();
        if (out.isNull() || g.isNull() || b.isNull() || (limitOn && m.isNull())) return false;
        const S* lo = limitOn ? m.get()->data() : nullptr;
        usmRow(out.get(), out.get(), g.get()->data(), b.get()->data(), lo, lo ? lo + 1 : nullptr, 2, width, step);
    }
    return true;
}

bool CqvRenderUSM::renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs.front()) {
        qvDebug("CqvRenderUSM::renderBitmapT : Error: Missing input bitmap!");
        return false;
    }
    return NqvBitmapDispatch::byPixelTypeId(inputs.front()->getPixelTypeId(), false, [&](auto pixel) {
        using P = decltype(pixel);
        if constexpr (isSharpenedType<P>())
            return renderBitmapT(NqvBitmapDispatch::collectBitmapsOfType<P>(inputs), CqvBitmapT<P>::castFrom(output));
        else
            return false;
    });
}

bool CqvRenderUSM::renderFused(
    const CqvBitmapBase* input, CqvBitmapBase* output, const CqvGridT<float>& kernel, int minMaxRadius)
{
    if (!input || !output || !input->isLegal() || !output->isLegal() || input->getSize() != output->getSize()
        || input->sharesDataWith(output) || !isUsableKernel(kernel))
        return false;
    return NqvBitmapDispatch::withIdTypedPair(input, output, false, [&](auto* in, auto* out) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        if constexpr (!isSharpenedType<P>()) {
            return false;
        } else {
            const int height = in->getHeight(), width = in->getWidth();
            if (mPowerCopy == 0.0f && !mSoftShadows) return out->setBlock(CqvPointT<int>(0, 0), in);
            const bool limitOn = mOverSharpLimit < 1.0f;
            CqvRenderSaturation luma;
            try {
                CqvUSMRowStream<P> stream(*in, kernel, limitOn ? std::max(minMaxRadius, 0) : -1, luma.getWeights());
                if (!stream.isValid()) {
                    qvDebug("CqvFilterUSM::executeMain error: cound not calculate bitmap for oversharp clipping");
                    return false;
                }
                const SqvUSMStep step = makeStep(*this, P::maxValue);
                for (int y = 0; y < height; ++y) {
                    const CqvSmartPixelPointer<P> source = in->getLineRef(y);
                    const CqvSmartPixelPointer<P> target = out->getLineRef(y);
                    if (source.isNull() || target.isNull() || !stream.advanceTo(y)) return false;
                    usmRow(source.get(), target.get(), stream.grey(), stream.blurred(), stream.low(), stream.high(), 1,
                        width, step);
                }
            } catch (const std::bad_alloc&) {
                return false;
            }
            return true;
        }
    });
}

bool CqvRenderUSM::measureLargestDifference(const CqvBitmapBase* input, const CqvGridT<float>& kernel)
{
    if (!input || !input->isLegal() || !isUsableKernel(kernel)) return false;
    return NqvBitmapDispatch::withIdTypedBitmap(input, false, [&](auto* in) {
        using P = typename std::remove_const_t<std::remove_pointer_t<decltype(in)>>::Pixel;
        if constexpr (!isSharpenedType<P>()) {
            return false;
        } else {
            const int width = in->getWidth();
            CqvRenderSaturation luma;
            QMutex mutex;
            int largest = 0;
            bool ok = true;
            forEachRowStrip(0, in->getHeight(), stripThreadCount(), [&](int first, int end) {
                int local = 0;
                bool stripOk = true;
                try {
                    CqvUSMRowStream<P> stream(*in, kernel, -1, luma.getWeights());
                    stripOk = stream.isValid();
                    for (int y = first; y < end && stripOk; ++y) {
                        stripOk = stream.advanceTo(y);
                        const auto* g = stream.grey();
                        const auto* b = stream.blurred();
                        for (int x = 0; stripOk && x < width; ++x) local = std::max(local, std::abs(int(b[x]) - int(g[x])));
                    }
                } catch (const std::bad_alloc&) {
                    stripOk = false;
                }
                QMutexLocker lock(&mutex);
                largest = std::max(largest, local);
                ok = ok && stripOk;
            });
            mLargestDifference = double(largest);
            return ok;
        }
    });
}

#define QV_RENDER_USM_INSTANCE(T, N, M)                                                                      \
    template bool CqvRenderUSM::renderBitmapT(                                                               \
        const std::vector<const CqvBitmapT<CqvPixelT<T, N, M>>*>&, CqvBitmapT<CqvPixelT<T, N, M>>*);
QV_RENDER_USM_INSTANCE(unsigned char, 4, 255)
QV_RENDER_USM_INSTANCE(unsigned char, 1, 255)
QV_RENDER_USM_INSTANCE(unsigned short, 4, 65535)
QV_RENDER_USM_INSTANCE(unsigned short, 3, 65535)
QV_RENDER_USM_INSTANCE(unsigned short, 1, 65535)
#undef QV_RENDER_USM_INSTANCE
