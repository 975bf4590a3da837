/*
 * Replaces defect pixels by weighted means of the source pixels around them, in an order set by
 * how many intact neighbours each defect has. Both public fills check their arguments and run a
 * pass inside runFillPass, which turns failures and cancelling into a status code. A pass builds a
 * CqvFillContext, which holds the image and mask rows and a label map, collects and ranks the
 * defects, and fills them bucket by bucket. The label map alone decides which pixels serve as
 * sources, the mask which ones are counted as intact. The sequential pass ranks once; the
 * iterative pass clears filled pixels in the mask, ranks again and finally restores the mask.
 */
#include "Filters/qvDefectFill.h"

#include "Image/qvBitmapT.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
using CqvMask8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;

constexpr quint8 kDefect = 2;
// Label of a defect with k intact window pixels in the first ranking.
constexpr int kLabelNoIntact = 200;
// Label of a defect with some intact window pixel in the later rankings of the iterative fill.
constexpr int kLabelRim = 199;

// Decides the ranking only. A pixel with another value, such as 3, does not raise a defect's
// count, yet it keeps the source label and is used for filling.
inline bool countsAsIntact(quint8 m)
{
    return m == 0 || m == 8 || m == 9;
}

struct SqvFillPixel
{
    qint64 y;
    qint64 x;
    int intact;
};

// Rows, labels and mask of the extended rectangle: the work rectangle widened by r within the
// bounds. The label map spans columns 0 to the right edge so that rows index by image column.
template<class P>
class CqvFillContext
{
public:
    using S = typename P::SampleType;

    // r must be 1 to 3, the sizes that mWeights and the arrays in fillPixel can hold, and bounds
    // must lie within the image. The margin of r gives work pixels their full window: work rows 10
    // to 19 with r = 2 load rows 8 to 21, unless bounds cuts them off. The status is kept by
    // reference and must outlive the context.
    CqvFillContext(CqvBitmapT<P>& image, CqvMask8& mask, const SqvFillRect& work, const SqvFillRect& bounds,
        int r, const SqvIQLRRunStatus& status)
        : mR(r), mSide(2 * r + 1), mStatus(status)
    {
        mTop = std::max(bounds.top, work.top - r);
        mBottom = std::min(bounds.bottom - 1, work.bottom - 1 + r);
        mLeft = std::max(bounds.left, work.left - r);
        mRight = std::min(bounds.right - 1, work.right - 1 + r);
        mWork = work;
        // Nothing is loaded for an empty rectangle, so callers test isEmpty before they use any
        // row.
        if (mBottom < mTop || mRight < mLeft) {
            mEmpty = true;
            return;
        }
        const qint64 rows = mBottom - mTop + 1;
        mLabelWidth = mRight + 1;
        // Everything starts as a source; the passes then relabel the defects.
        mLabels.assign(size_t(rows * mLabelWidth), qvFillSourceLabel);
        mImageHandles.reserve(size_t(rows));
        mMaskHandles.reserve(size_t(rows));
        // The handles are held as long as the context lives, because the row functions give out
        // raw pointers obtained from them.
        for (qint64 y = mTop; y <= mBottom; ++y) {
            mImageHandles.push_back(image.getLineRef(int(y)));
            mMaskHandles.push_back(mask.getLineRef(int(y)));
            if (mImageHandles.back().isNull() || mMaskHandles.back().isNull()) throw EqvFilterErrorCode_OutOfMemory;
        }
        makeFillWeights(mWeights, r);
    }

    bool isEmpty() const { return mEmpty; }
    qint64 area() const { return (mBottom - mTop + 1) * (mRight - mLeft + 1); }

    quint8* maskRow(qint64 y) const { return &mMaskHandles[size_t(y - mTop)].get()->samples[0]; }
    S* imageRow(qint64 y) const { return mImageHandles[size_t(y - mTop)].get()->samples; }
    // Rows count from mTop but columns from image column 0, so one x indexes image, mask and label
    // rows alike.
    quint8* labelRow(qint64 y) { return mLabels.data() + (y - mTop) * mLabelWidth; }

    void checkCancel() const
    {
        if (mStatus.isCancelled()) throw EqvFilterErrorCode_Cancelled;
    }

    // The intact pixels of the window of (y, x), clipped to the extended rectangle.
    int intactAround(qint64 y, qint64 x) const
    {
        int k = 0;
        // Clipping lowers the count at the borders: with r = 1 a lone defect has 8 intact
        // neighbours, but only 3 in a corner of the extended rectangle.
        const qint64 y0 = std::max(mTop, y - mR), y1 = std::min(mBottom, y + mR);
        const qint64 x0 = std::max(mLeft, x - mR), x1 = std::min(mRight, x + mR);
        for (qint64 yy = y0; yy <= y1; ++yy) {
            const quint8* m = maskRow(yy);
            for (qint64 xx = x0; xx <= x1; ++xx) k += countsAsIntact(m[xx]);
        }
        return k;
    }

    // Every defect of the extended rectangle with its intact count, in row order.
    void collectDefects(std::vector<SqvFillPixel>& defects) const
    {
        // Takes in defects of the margin too. They are never filled here, but they must be known
        // so that they are not labelled as sources.
        defects.clear();
        for (qint64 y = mTop; y <= mBottom; ++y) {
            checkCancel();
            const quint8* m = maskRow(y);
            for (qint64 x = mLeft; x <= mRight; ++x)
                if (m[x] == kDefect) defects.push_back({y, x, intactAround(y, x)});
        }
    }

    bool inWork(const SqvFillPixel& p) const
    {
        return p.y >= mWork.top && p.y < mWork.bottom && p.x >= mWork.left && p.x < mWork.right;
    }

    void fillPixel(const SqvFillPixel& p, const qint64* channelIndex)
    {
        // Seven entries are enough for the largest window, 2 * 3 + 1 rows. The middle row is never
        // null, since p lies in the extended rectangle.
        S* rows[7];
        const quint8* labels[7];
        for (int k = 0; k < mSide; ++k) {
            const qint64 yy = p.y - mR + k;
            const bool inside = yy >= mTop && yy <= mBottom;
            rows[k] = inside ? imageRow(yy) : nullptr;
            labels[k] = inside ? labelRow(yy) : nullptr;
        }
        fillDefectPixelT<S>(rows, labels, p.x, mLeft, mRight, mR, P::channels, mWeights, channelIndex);
    }

    // The pixels of `list` in row order, checking the cancel flag at every new row.
    template<class Fn>
    void forEachInRows(const std::vector<SqvFillPixel>& list, Fn&& fn) const
    {
        // Relies on the list being in row order to check once per row. A cancel leaves the pixels
        // filled so far in the image.
        qint64 lastRow = -1;
        for (const SqvFillPixel& p : list) {
            if (p.y != lastRow) {
                checkCancel();
                lastRow = p.y;
            }
            fn(p);
        }
    }

private:
    int mR;
    int mSide;
    const SqvIQLRRunStatus& mStatus;
    qint64 mTop = 0, mBottom = -1, mLeft = 0, mRight = -1;
    SqvFillRect mWork;
    bool mEmpty = false;
    qint64 mLabelWidth = 0;
    std::vector<quint8> mLabels;
    std::vector<CqvSmartPixelPointer<P>> mImageHandles;
    std::vector<CqvSmartPixelPointer<CqvPixelT<unsigned char, 1, 255>>> mMaskHandles;
    int mWeights[49] = {};
};

void storeCode(const SqvIQLRRunStatus& status, int code)
{
    // Success does not overwrite a code stored earlier, and the caller may pass no place for a
    // code.
    if (status.errorCode && code != 0) *status.errorCode = code;
}

// Defects bucketed by intact count, each bucket in row order, restricted to the work rectangle.
template<class P>
std::vector<std::vector<SqvFillPixel>> bucketByIntact(
    const CqvFillContext<P>& context, const std::vector<SqvFillPixel>& defects, int levels)
{
    // Each count must be below levels. A defect does not count itself, so with r = 1 the highest
    // is 8 of 9 levels.
    std::vector<std::vector<SqvFillPixel>> buckets(static_cast<size_t>(levels));
    for (const SqvFillPixel& p : defects)
        if (context.inWork(p)) buckets[size_t(p.intact)].push_back(p);
    return buckets;
}

// For a 3 x 3 defect in intact surroundings and r = 1, the corners count 5, the edges 3 and the
// centre 0. Corners are filled first, then the edges with the corners' help, and the centre last
// from its eight filled neighbours. The counts stay those of the first ranking, and the mask is
// not changed.
template<class P>
void sequentialPass(CqvBitmapT<P>& image, CqvMask8& mask, const SqvDefectImageInfo& info, const SqvFillRect& work,
    const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status)
{
    if (status.isCancelled()) throw EqvFilterErrorCode_Cancelled;
    CqvFillContext<P> context(image, mask, work, bounds, r, status);
    if (context.isEmpty()) return;
    std::vector<SqvFillPixel> defects;
    context.collectDefects(defects);
    // fillDefectPixelT tests only for the source label 255. With at most 48 intact neighbours
    // these labels lie between 152 and 200, so none is mistaken for a source.
    for (const SqvFillPixel& p : defects) context.labelRow(p.y)[p.x] = quint8(kLabelNoIntact - p.intact);
    const int levels = (2 * r + 1) * (2 * r + 1);
    auto buckets = bucketByIntact(context, defects, levels);
    // The best surrounded first; a filled pixel (also one without a source) serves all after it.
    for (int k = levels - 1; k >= 0; --k) {
        context.forEachInRows(buckets[size_t(k)], [&](const SqvFillPixel& p) {
            context.fillPixel(p, info.channelIndex);
            context.labelRow(p.y)[p.x] = qvFillSourceLabel;
        });
    }
}

// With a 3 x 3 defect and r = 1, the first iteration fills the corners (count 5), commits them,
// then fills the edges (count 3). The centre had count 0 and waits; in the second iteration it
// sees eight cleared mask pixels and is filled.
template<class P>
void iterativePass(CqvBitmapT<P>& image, CqvMask8& mask, const SqvDefectImageInfo& info, const SqvFillRect& work,
    const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status)
{
    // The committed pixels, which read 0 in the mask while the pass runs; they go back to 2 on
    // every way out, so the mask is left as the pass found it.
    std::vector<SqvFillPixel> committed;
    // Declared after the list it refers to and before the context, so on leaving, the context goes
    // first, then the mask is restored while the list still exists.
    struct Restore
    {
        std::vector<SqvFillPixel>& pixels;
        CqvMask8& mask;
        ~Restore()
        {
            for (const SqvFillPixel& p : pixels) mask.getLineRef(int(p.y))[p.x].samples[0] = kDefect;
        }
    } restore {committed, mask};

    if (status.isCancelled()) throw EqvFilterErrorCode_Cancelled;
    CqvFillContext<P> context(image, mask, work, bounds, r, status);
    if (context.isEmpty()) return;
    const int levels = (2 * r + 1) * (2 * r + 1);
    std::vector<SqvFillPixel> defects;
    context.collectDefects(defects);
    for (int iteration = 1;; ++iteration) {
        qint64 rim = 0;
        qint64 inner = 0;
        for (SqvFillPixel& p : defects) {
            // After the first iteration only some or none matters, so the whole rim forms one
            // level and two buckets are enough.
            if (iteration > 1) p.intact = std::min(p.intact, 1);
            const int label = iteration == 1 ? kLabelNoIntact - p.intact : (p.intact > 0 ? kLabelRim : kLabelNoIntact);
            context.labelRow(p.y)[p.x] = quint8(label);
            (p.intact > 0 ? rim : inner) += 1;
        }
        const qint64 nonDefects = context.area() - qint64(defects.size());
        // If no remaining defect touches an intact pixel, further iterations would change nothing;
        // this ends the loop with an error. It happens, for example, when all other pixels carry
        // mask values that are not counted as intact.
        if (iteration > 1 && rim == 0) throw EqvFilterErrorCode_Unexpected;
        auto buckets = bucketByIntact(context, defects, iteration == 1 ? levels : 2);
        // Stops at 1: a defect without intact neighbours is left for a later iteration.
        for (int n = int(buckets.size()) - 1; n >= 1; --n) {
            const std::vector<SqvFillPixel>& level = buckets[size_t(n)];
            // Pixels of one level never serve one another: all are filled, then committed.
            context.forEachInRows(level, [&](const SqvFillPixel& p) { context.fillPixel(p, info.channelIndex); });
            // The label makes the pixel a source for the next level, the cleared mask value makes
            // it count as intact in the next ranking, and the list lets the mask be restored.
            context.forEachInRows(level, [&](const SqvFillPixel& p) {
                context.labelRow(p.y)[p.x] = qvFillSourceLabel;
                context.maskRow(p.y)[p.x] = 0;
                committed.push_back(p);
            });
        }
        // Without inner defects, the levels above have filled everything in the work rectangle.
        // With no pixel but defects there is nothing to fill from, and the pass ends without an
        // error.
        if (inner == 0 || nonDefects == 0) return;
        // The defects left: everything still marked in the mask, ranked again against it.
        std::vector<SqvFillPixel> remaining;
        remaining.reserve(size_t(inner));
        qint64 lastRow = -1;
        for (const SqvFillPixel& p : defects) {
            // Committed pixels read 0 by now and drop out; defects of the margin stay in the list.
            // Filtering keeps the row order that the buckets need.
            if (context.maskRow(p.y)[p.x] != kDefect) continue;
            if (p.y != lastRow) {
                context.checkCancel();
                lastRow = p.y;
            }
            remaining.push_back({p.y, p.x, context.intactAround(p.y, p.x)});
        }
        defects.swap(remaining);
    }
}

// The pass reports failure by throwing, so reaching its end counts as code 0, which storeCode does
// not store.
template<class Pass>
void runFillPass(const SqvIQLRRunStatus& status, Pass&& pass)
{
    storeCode(status, runDefectStep([&] {
        pass();
        return 0;
    }));
}
} // namespace

// With r = 2 the inner ring weighs 4 and the outer 1. With r = 3 the weights add up to 8 * 9 + 16
// * 4 + 24 * 1 = 160, so a sum of 16-bit samples stays at or below 160 * 65535 = 10485600 and fits
// the qint32 sums.
void makeFillWeights(int* table, int r)
{
    if (r < 1 || r > 3) return;
    const int side = 2 * r + 1;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int d = std::max(std::abs(dy), std::abs(dx));
            table[(dy + r) * side + dx + r] = d == 0 ? 0 : (r + 1 - d) * (r + 1 - d);
        }
}

void fillMaskRect(CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>* mask, int firstRow, int lastRow, int firstColumn,
    int lastColumn, quint8 value)
{
    if (!mask || firstRow > lastRow || firstColumn > lastColumn) return;
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto row = mask->getLineRef(y);
        if (row.isNull()) continue;
        // One byte per pixel, so the count of columns is the count of bytes: columns 3 to 5 set 3
        // bytes. The range is not checked against the mask's size; callers must keep inside it.
        std::memset(row.get() + firstColumn, value, size_t(lastColumn - firstColumn + 1));
    }
}

template<class P>
void fillDefectsSequentialT(CqvBitmapT<P>* image, CqvBitmapBase* mask, const SqvDefectImageInfo& info,
    const SqvFillRect& work, const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status)
{
    // These early returns leave the status code as it was, so a caller cannot tell them from a
    // successful fill.
    if (!mask || mask->getPixelTypeId() != qvPixelTypeIdGray8 || !image) return;
    CqvMask8* typedMask = CqvMask8::castFrom(mask);
    if (!typedMask) return;
    runFillPass(status, [&] { sequentialPass(*image, *typedMask, info, work, bounds, r, status); });
}

template<class P>
void fillDefectsIterativeT(CqvBitmapT<P>* image, CqvBitmapBase* mask, const SqvDefectImageInfo& info,
    const SqvFillRect& work, const SqvFillRect& bounds, int r, const SqvIQLRRunStatus& status)
{
    if (!mask || mask->getPixelTypeId() != qvPixelTypeIdGray8 || !image) return;
    CqvMask8* typedMask = CqvMask8::castFrom(mask);
    if (!typedMask) return;
    runFillPass(status, [&] { iterativePass(*image, *typedMask, info, work, bounds, r, status); });
}

// The template bodies are visible only here, so a pixel type needs a line below before other
// sources can link against it. For the one-channel types all three channel indices must be 0,
// since any other would address a neighbouring pixel.
#define QV_FILL_INSTANCES(T, N, M)                                                                           \
    template void fillDefectsSequentialT(CqvBitmapT<CqvPixelT<T, N, M>>*, CqvBitmapBase*,                     \
        const SqvDefectImageInfo&, const SqvFillRect&, const SqvFillRect&, int, const SqvIQLRRunStatus&);    \
    template void fillDefectsIterativeT(CqvBitmapT<CqvPixelT<T, N, M>>*, CqvBitmapBase*,                      \
        const SqvDefectImageInfo&, const SqvFillRect&, const SqvFillRect&, int, const SqvIQLRRunStatus&);
QV_FILL_INSTANCES(unsigned char, 4, 255)
QV_FILL_INSTANCES(unsigned char, 1, 255)
QV_FILL_INSTANCES(unsigned short, 4, 65535)
QV_FILL_INSTANCES(unsigned short, 3, 65535)
QV_FILL_INSTANCES(unsigned short, 1, 65535)
#undef QV_FILL_INSTANCES
