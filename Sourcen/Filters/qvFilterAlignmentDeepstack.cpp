// The Deepstack steps of the alignment filter: the second exposure brought to the first's
// scale, its offset measured and its dark parts blended into the image.
#include "Filters/qvFilterAlignment.h"

#include "Base/qvParameterSet.h"
#include "Filters/qvDefectRemovalRecords.h"
#include "Filters/qvMatchingMulti.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <mutex>

namespace {
constexpr quint16 kClipped = 65535;

// Which neighbours a clipped sample takes with it.
enum class EqvClipRule
{
    Itself,
    WholePixel,
    NextTwoRight,
    TwoLeft
};

EqvClipRule clipRuleOf(int scannerId)
{
    if (scannerId == 5085) return EqvClipRule::WholePixel;
    if (scannerId == 1380506 || scannerId == 1380507) return EqvClipRule::NextTwoRight;
    if ((quint32(scannerId) >> 16) == 61) return EqvClipRule::TwoLeft;
    return EqvClipRule::Itself;
}

// The per-run tables of the preparation: each channel's sample after the black offset and the
// gain division, so the row loop has no division. A sample of 65535 stays 65535.
struct SqvGainTables
{
    std::array<std::vector<quint16>, 4> table;
    int treatedChannels = 0;

    SqvGainTables(int scannerId, double gain, int channels)
    {
        static const int kBlack[3] = {600, 225, 1300};
        const bool blackOffsets = scannerId == 5085;
        // That scanner's rule treats channels 0 to 2 only; a fourth keeps its value.
        treatedChannels = blackOffsets ? std::min(channels, 3) : channels;
        for (int k = 0; k < treatedChannels; ++k) {
            std::vector<quint16>& t = table[size_t(k)];
            t.resize(65536);
            for (int v = 0; v < 65535; ++v) {
                const int base = blackOffsets ? std::max(v - kBlack[k], 0) : v;
                const double scaled = gain > 0.0 ? double(base) / gain : 65535.0;
                t[size_t(v)] = quint16(std::min(std::trunc(scaled), 65535.0));
            }
            t[65535] = kClipped;
        }
    }
};

// Per channel the largest prepared sample below 65535 (0 where there is none).
using SqvChannelMaxima = std::array<unsigned, 4>;

void raiseMaxima(SqvChannelMaxima& maxima, const SqvChannelMaxima& other)
{
    for (size_t k = 0; k < maxima.size(); ++k) maxima[k] = std::max(maxima[k], other[k]);
}

// The flags of one row by the scanner's rule, taken from the row as it came: every sample at or
// above the threshold, with the neighbours its rule adds inside the row.
template<int N>
void markClippedSamplesT(
    const quint16* in, int width, int channels, int threshold, EqvClipRule rule, std::vector<quint8>& flags)
{
    flags.assign(size_t(qint64(width) * N), 0);
    const auto clipped = [&](qint64 i) { return int(in[i]) >= threshold; };
    for (int x = 0; x < width; ++x) {
        const qint64 p = qint64(x) * N;
        if (rule == EqvClipRule::WholePixel) {
            bool any = false;
            for (int k = 0; k < channels; ++k) any = any || clipped(p + k);
            if (any)
                for (int k = 0; k < channels; ++k) flags[size_t(p + k)] = 1;
            continue;
        }
        for (int k = 0; k < channels; ++k) {
            if (!clipped(p + k)) continue;
            flags[size_t(p + k)] = 1;
            if (rule == EqvClipRule::NextTwoRight) {
                if (x + 1 < width) flags[size_t(p + N + k)] = 1;
                if (x + 2 < width) flags[size_t(p + 2 * N + k)] = 1;
            } else if (rule == EqvClipRule::TwoLeft) {
                if (x >= 1) flags[size_t(p - N + k)] = 1;
                if (x >= 2) flags[size_t(p - 2 * N + k)] = 1;
            }
        }
    }
}

// One row from `in` into `out` (which may be `in`): flagged samples become 65535, the rest goes
// through the gain table. Without flags (the plain rule) a sample is flagged when it is at or
// above the threshold. The row's maxima are raised on the way.
template<int N>
void applyAnalogGainT(const quint16* in, quint16* out, int width, int channels, int threshold,
    const quint8* flags, const SqvGainTables& tables, SqvChannelMaxima& maxima)
{
    for (int x = 0; x < width; ++x) {
        const qint64 p = qint64(x) * N;
        for (int k = 0; k < N; ++k) {
            const quint16 v = in[p + k];
            if (k >= channels) {
                out[p + k] = v;
                continue;
            }
            const bool clipped = flags ? flags[p + k] != 0 : int(v) >= threshold;
            const quint16 o = clipped        ? kClipped
                : k < tables.treatedChannels ? tables.table[size_t(k)][v]
                                             : v;
            out[p + k] = o;
            if (o < kClipped && o > maxima[size_t(k)]) maxima[size_t(k)] = o;
        }
    }
}

template<int N>
void prepareRow(const quint16* in, quint16* out, int width, int channels, int threshold, EqvClipRule rule,
    const SqvGainTables& tables, std::vector<quint8>& flags, SqvChannelMaxima& maxima)
{
    // The plain rule needs no flags: each sample decides alone.
    if (rule != EqvClipRule::Itself) markClippedSamplesT<N>(in, width, channels, threshold, rule, flags);
    applyAnalogGainT<N>(in, out, width, channels, threshold,
        rule == EqvClipRule::Itself ? nullptr : flags.data(), tables, maxima);
}

// Marks and scales rows of `source` into `target` (the same bitmap for the in-place form), in
// parallel strips; every row is independent, so the bytes do not depend on the threads. Gives
// the channel maxima of the result, which the blend needs, so that it takes no pass of its own.
template<class P>
SqvChannelMaxima prepareRowsT(
    const CqvBitmapT<P>& source, CqvBitmapT<P>& target, const SqvAlignmentScannerParameters& s)
{
    constexpr int n = P::channels;
    const int channels = std::min(int(source.getChannelCount()), n);
    const int width = source.getWidth();
    const SqvGainTables tables(s.scannerId, s.analogGainValue, channels);
    const EqvClipRule rule = clipRuleOf(s.scannerId);
    SqvChannelMaxima maxima {0, 0, 0, 0};
    std::mutex merge;
    forEachRowStrip(0, source.getHeight(), [&](int first, int end) {
        std::vector<quint8> flags;
        SqvChannelMaxima local {0, 0, 0, 0};
        for (int y = first; y < end; ++y) {
            const auto in = source.getLineRef(y);
            const auto out = target.getLineRef(y);
            if (in.isNull() || out.isNull()) throw EqvFilterErrorCode_Unexpected;
            prepareRow<n>(in.get()->data(), out.get()->data(), width, channels, s.clipThreshold, rule, tables,
                flags, local);
        }
        // A maximum does not depend on the order of the strips.
        std::lock_guard<std::mutex> lock(merge);
        raiseMaxima(maxima, local);
    });
    return maxima;
}

// fn(typed bitmap) for the 16-bit types of the Deepstack steps; throws code 6 for others.
template<class Bitmap, class Fn>
void withDeepstackType(Bitmap* bitmap, Fn&& fn)
{
    switch (bitmap ? bitmap->getPixelTypeId() : -1) {
    case 3:
        if (auto* t = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>::castFrom(bitmap)) return fn(t);
        break;
    case 4:
        if (auto* t = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>::castFrom(bitmap)) return fn(t);
        break;
    case 5:
        if (auto* t = CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>::castFrom(bitmap)) return fn(t);
        break;
    default:
        break;
    }
    throw EqvFilterErrorCode_UnsupportedFormat;
}

// Per channel the largest sample below 65535; 0 where there is none.
template<class P>
SqvChannelMaxima getChannelMaximaT(const CqvBitmapT<P>& bitmap)
{
    constexpr int n = P::channels;
    const int channels = std::min(int(bitmap.getChannelCount()), n);
    const int width = bitmap.getWidth();
    std::array<unsigned, 4> maxima {0, 0, 0, 0};
    std::mutex merge;
    forEachRowStrip(0, bitmap.getHeight(), [&](int first, int end) {
        std::array<unsigned, 4> local {0, 0, 0, 0};
        for (int y = first; y < end; ++y) {
            const auto row = bitmap.getLineRef(y);
            if (row.isNull()) continue;
            const quint16* s = row.get()->data();
            for (int x = 0; x < width; ++x)
                for (int k = 0; k < channels; ++k) {
                    const unsigned v = s[qint64(x) * n + k];
                    if (v < kClipped && v > local[size_t(k)]) local[size_t(k)] = v;
                }
        }
        std::lock_guard<std::mutex> lock(merge);
        raiseMaxima(maxima, local);
    });
    return maxima;
}

template<class P>
void mergeSecondExposureT(CqvBitmapT<P>& output, const CqvBitmapT<P>& second, const SqvChannelMaxima& maxima,
    int dx, int dy, int clipThreshold)
{
    constexpr int n = P::channels;
    const int channels = std::min(int(second.getChannelCount()), n);
    const int h = second.getHeight(), w = second.getWidth();
    unsigned a = 0;
    for (int k = 0; k < channels; ++k) a = k == 0 ? maxima[0] : std::min(a, maxima[size_t(k)]);
    if (channels == 0 || a == 0 || a == kClipped) a = unsigned(std::max(clipThreshold, 0));
    const qint64 b = qint64(double(a) * 0.9);
    const qint64 c = qint64(double(b) * 0.5);
    // Exactly the pixels whose moved source lies inside the second exposure are blended.
    const int rowFirst = std::max(0, -dy), rowEnd = std::min(std::min(h, output.getHeight()), h - dy);
    const int colFirst = std::max(0, -dx), colEnd = std::min(std::min(w, output.getWidth()), w - dx);
    if (rowFirst >= rowEnd || colFirst >= colEnd) return;
    const double range = double(b - c);
    forEachRowStrip(rowFirst, rowEnd, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto outRow = output.getLineRef(y);
            const auto inRow = second.getLineRef(y + dy);
            if (outRow.isNull() || inRow.isNull()) throw EqvFilterErrorCode_Unexpected;
            quint16* o = outRow.get()->data();
            const quint16* s = inRow.get()->data() + qint64(dx) * n;
            for (qint64 x = colFirst; x < colEnd; ++x)
                for (int k = 0; k < channels; ++k) {
                    const qint64 i = x * n + k;
                    const qint64 sv = s[i];
                    if (sv < c) {
                        o[i] = quint16(sv);
                    } else if (sv < b) {
                        o[i] = quint16((double(sv) * double(b - sv) + double(o[i]) * double(sv - c)) / range);
                    }
                }
        }
    });
}
} // namespace

void CqvFilterAlignment::prepareSecondExposure(CqvBitmapBase* second) const
{
    withDeepstackType(second, [&](auto* typed) { prepareRowsT(*typed, *typed, mScannerParameters); });
}

CqvBitmapBase* CqvFilterAlignment::preparedCopyOfSecondExposure(
    const CqvBitmapBase* second, std::array<unsigned, 4>* maxima) const
{
    CqvBitmapBase* result = nullptr;
    withDeepstackType(second, [&](const auto* typed) {
        using Typed = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        std::unique_ptr<CqvBitmapBase> copy(typed->createEmptyCopy());
        Typed* target = copy ? Typed::castFrom(copy.get()) : nullptr;
        if (!target || !target->createBitmap(typed->getSize(), typed->getColorMode(), 0))
            throw std::bad_alloc();
        target->setParameterSet(typed->getParameterSet());
        const SqvChannelMaxima found = prepareRowsT(*typed, *target, mScannerParameters);
        if (maxima) *maxima = found;
        result = copy.release();
    });
    return result;
}

bool CqvFilterAlignment::findAlignmentDeepstack(
    const std::vector<const CqvBitmapBase*>& inputs, std::vector<QPoint>& result)
{
    result.assign(inputs.empty() ? 0 : inputs.size() - 1, QPoint(0, 0));
    const SqvAlignmentScannerParameters& s = mScannerParameters;
    if (s.marginTop == 0 && s.marginBottom == 0 && s.marginLeft == 0 && s.marginRight == 0) return false;
    if (inputs.size() < 2) return false;
    const CqvBitmapBase* first = inputs[0];
    const int h = first->getHeight(), w = first->getWidth();
    // A tenth of the picture on every side is left out.
    const int topSkip = h * 10 / 100, leftSkip = w * 10 / 100;
    const int rowLimit = h - topSkip, columnLimit = w - leftSkip;
    // About the same part of the picture per block at every resolution.
    const int resolution = maxResolutionDpi(first);
    const int block = resolution >= 2400 ? 300 : resolution >= 1100 ? 240 : 60;
    mBlockHeight = std::max(std::min(block, rowLimit - topSkip), 20);
    mBlockWidth = std::max(std::min(block, columnLimit - leftSkip), 20);
    // 2.94 percent of the sample range.
    const double sigma = first->getBitsPerChannel() == 16 ? 1927.5 : 7.5;
    const double threshold = sigma * sigma;

    CqvMatchingMulti matcher(inputs);
    matcher.setBlockSize(mBlockHeight, mBlockWidth);
    matcher.setMargins(s.marginTop, s.marginBottom, s.marginLeft, s.marginRight);
    matcher.setMatchCount(inputs.size() - 1);
    const qint64 rowEnd = qint64(rowLimit) - matcher.getWindowHeight();
    const QList<QPair<int, int>> tasks
        = ratingTasks(topSkip, int(std::max<qint64>(rowEnd, std::numeric_limits<int>::min())), mBlockHeight);
    const CqvBitmapBase* rated = inputs[1];
    const QList<QList<SqvRatingResultInfo>> ratings = collectRatings(tasks, [&](const QPair<int, int>& rows) {
        return rateBlocksDeepstack(rows, &matcher, rated, threshold, leftSkip, columnLimit);
    });
    matcher.match(ratings);
    bool all = true;
    for (size_t i = 0; i < matcher.getMatchCount(); ++i) {
        qint64 rowShift = 0, columnShift = 0;
        all = matcher.getResult(i, rowShift, columnShift) && all;
        result[i] = QPoint(int(columnShift), int(rowShift));
    }
    return all;
}

QList<SqvRatingResultInfo> CqvFilterAlignment::rateBlocksDeepstack(const QPair<int, int>& rows,
    CqvMatchingMulti* matcher, const CqvBitmapBase* rated, double threshold, qint64 firstColumn,
    qint64 columnLimit) const
{
    QList<SqvRatingResultInfo> ratings;
    if (mBlockHeight <= 0 || mBlockWidth <= 0) return ratings;
    const qint64 columnEnd = columnLimit - matcher->getWindowWidth();
    for (qint64 row = rows.first; row < rows.second; row += mBlockHeight)
        for (qint64 column = firstColumn; column < columnEnd; column += mBlockWidth) {
            // Flat blocks (standard deviation up to sigma) say nothing about a shift.
            const double v = matcher->rateBlock(rated, row, column);
            if (v > 0.0 && v > threshold) ratings.append(SqvRatingResultInfo {v, SqvBlockInfo {row, column}});
        }
    return ratings;
}

void CqvFilterAlignment::mergeSecondExposure(
    CqvBitmapBase* output, const CqvBitmapBase* second, const std::vector<QPoint>& offsets) const
{
    SqvChannelMaxima maxima {0, 0, 0, 0};
    withDeepstackType(second, [&](const auto* typed) { maxima = getChannelMaximaT(*typed); });
    mergeSecondExposure(output, second, offsets, maxima);
}

void CqvFilterAlignment::mergeSecondExposure(CqvBitmapBase* output, const CqvBitmapBase* second,
    const std::vector<QPoint>& offsets, const std::array<unsigned, 4>& maxima) const
{
    if (!output || !second || output->getPixelTypeId() != second->getPixelTypeId())
        throw EqvFilterErrorCode_UnsupportedFormat;
    const QPoint offset = offsets.empty() ? QPoint(0, 0) : offsets.front();
    withDeepstackType(second, [&](const auto* typed) {
        using Typed = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        Typed* out = Typed::castFrom(output);
        if (!out) throw EqvFilterErrorCode_UnsupportedFormat;
        mergeSecondExposureT(*out, *typed, maxima, offset.x(), offset.y(), mScannerParameters.clipThreshold);
    });
}

void CqvFilterAlignment::runDeepstack(const std::vector<CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    // The inputs stay as they came: a rerun with changed parameters would otherwise divide the
    // second exposure by the gain again. Only the second exposure is prepared and blended;
    // further ones are measured as they are.
    SqvChannelMaxima maxima {0, 0, 0, 0};
    std::unique_ptr<CqvBitmapBase> prepared(preparedCopyOfSecondExposure(inputs[1], &maxima));
    std::vector<const CqvBitmapBase*> measured(inputs.begin(), inputs.end());
    measured[1] = prepared.get();
    std::vector<QPoint> offsets;
    findAlignmentDeepstack(measured, offsets);
    mergeSecondExposure(output, prepared.get(), offsets, maxima);
}
