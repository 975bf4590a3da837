/*
 * Maps bitmap samples through per-channel tables and inverts monotonic tables. init or initSamples
 * stores borrowed pointers and sets the flag that says which set counts. renderBitmap then checks
 * types, sizes and tables and passes the typed bitmaps to mapRows, which brings both kinds of
 * table to one sample array per channel before it walks the rows. The tables must therefore stay
 * alive until rendering is done. inverseTableValue and invertTable stand apart: they work on plain
 * float vectors and touch no renderer state.
 */
#include "Render/qvRenderLookupTable.h"

#include "Image/qvBitmapDispatch.h"
#include "Image/qvSampleCast.h"

#include <cstdlib>
#include <type_traits>

namespace {
template<class P>
bool mapRows(const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const float* const tables[4],
    const quint16* const rounded[4], bool useRounded)
{
    using Sample = typename P::SampleType;
    constexpr int channels = P::channels;
    constexpr int entries = P::maxValue + 1;
    // Float tables are rounded once per call into tables of samples (+0.5, truncated, clamped;
    // NaN and -inf give 0, +inf the maximum), so the loop is one look-up per sample. Tables the
    // caller rounded already are used as they are where their entries have the sample's width.
    // A channel without a table maps onto itself.
    const auto direct
        = [&](int c) { return useRounded && rounded[c] && std::is_same<Sample, quint16>::value; };
    int own = 0;
    for (int c = 0; c < channels; ++c) own += direct(c) ? 0 : 1;
    // The channels that are not direct share this one buffer and luts points into it, so it must
    // not be resized before the rows are done. With 16-bit samples, three rounded tables and a
    // null fourth, own is 1 and the buffer holds 65536 entries.
    std::vector<Sample> samples(size_t(own) * entries);
    const Sample* luts[channels];
    Sample* next = samples.data();
    for (int c = 0; c < channels; ++c) {
        if (direct(c)) {
            luts[c] = reinterpret_cast<const Sample*>(rounded[c]);
            continue;
        }
        Sample* lut = next;
        next += entries;
        luts[c] = lut;
        if (useRounded) {
            // Direct channels never get here, so the limit matters for 8-bit samples: a rounded
            // entry of 300 becomes 255 instead of wrapping to 44.
            for (int v = 0; v < entries; ++v)
                lut[v] = rounded[c] ? Sample(qMin<int>(rounded[c][v], P::maxValue)) : Sample(v);
        } else {
            for (int v = 0; v < entries; ++v)
                lut[v] = tables[c]
                    ? NqvSample::truncateSaturated<Sample>(double(tables[c][v]) + 0.5, 0.0, P::maxValue)
                    : Sample(v);
        }
    }
    const int width = input.getWidth();
    for (int y = 0; y < input.getHeight(); ++y) {
        const auto in = input.getLineRef(y);
        const auto out = output.getLineRef(y);
        const Sample* source = in.get()->data();
        Sample* target = out.get()->data();
        for (int x = 0; x < width * channels; x += channels)
            for (int c = 0; c < channels; ++c) target[x + c] = luts[c][source[x + c]];
    }
    return true;
}

// The sample serves as an array index, so floating-point samples are ruled out, as are two-channel
// pixels and those with a maximum of 1.
template<class P>
constexpr bool isMappable()
{
    return std::is_integral<typename P::SampleType>::value && P::maxValue > 1 && P::channels != 2;
}
} // namespace

CqvRenderLookupTable::CqvRenderLookupTable() = default;

CqvRenderLookupTable::~CqvRenderLookupTable() = default;

void CqvRenderLookupTable::init(
    const float* table0, const float* table1, const float* table2, const float* table3)
{
    mTables[0] = table0;
    mTables[1] = table1;
    mTables[2] = table2;
    mTables[3] = table3;
    mRounded = false;
}

void CqvRenderLookupTable::initSamples(
    const quint16* table0, const quint16* table1, const quint16* table2, const quint16* table3)
{
    mSamples[0] = table0;
    mSamples[1] = table1;
    mSamples[2] = table2;
    mSamples[3] = table3;
    mRounded = true;
}

void CqvRenderLookupTable::reset()
{
    init(nullptr, nullptr, nullptr, nullptr);
    // init resets the float tables and the flag only, so the sample tables are cleared separately.
    for (const quint16*& table : mSamples) table = nullptr;
}

bool CqvRenderLookupTable::renderBitmap(
    const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output)
{
    if (inputs.empty() || !inputs[0] || !output) return false;
    const CqvBitmapBase* input = inputs[0];
    if (output->getPixelTypeId() != input->getPixelTypeId() || output->getWidth() != input->getWidth()
        || output->getHeight() != input->getHeight())
        return false;
    return NqvBitmapDispatch::withIdTypedBitmap(input, false, [&](const auto* typed) {
        using Bitmap = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        using P = typename Bitmap::Pixel;
        if constexpr (!isMappable<P>()) {
            return false;
        } else {
            // The first three channels must have tables; a fourth may go without.
            for (int c = 0; c < qMin(P::channels, 3); ++c)
                if (!(mRounded ? mSamples[c] != nullptr : mTables[c] != nullptr)) return false;
            Bitmap* target = Bitmap::castFrom(output);
            return target && mapRows(*typed, *target, mTables, mSamples, mRounded);
        }
    });
}

int lookupTableSampleBits(int pixelTypeId)
{
    switch (pixelTypeId) {
    case 0:
    case 1:
        return 8;
    case 3:
    case 4:
    case 5:
        return 16;
    default:
        return 0;
    }
}

float inverseTableValue(const std::vector<float>& table, float x)
{
    // This throws a string literal, so a handler must catch const char*; one for std::exception
    // does not match.
    if (table.empty()) throw "CqvArrayT::operator[] const : not allowed to access an empty array";
    const int last = int(table.size()) - 1;
    const auto at = [&](int i) { return table[size_t(qMin(i, last))]; };
    const bool rising = at(0) <= at(last);
    // lo is the end with the smaller value, not the smaller index, so one search serves both
    // directions. After the two end checks, at(lo) < x <= at(hi) holds through the loop.
    int lo = rising ? 0 : last;
    int hi = rising ? last : 0;
    if (x <= at(lo)) return float(lo);
    if (x >= at(hi)) return float(hi);
    while (std::abs(hi - lo) > 1) {
        const int mid = (lo + hi) / 2;
        if (x <= at(mid))
            hi = mid;
        else
            lo = mid;
    }
    if (at(hi) == at(lo)) return float(lo + hi) * 0.5f;
    // For {10, 20, 40} and x = 30 the search ends at lo 1, hi 2, f is 0.5 and the result 1.5. For
    // the falling {40, 20, 10} it ends at lo 1, hi 0 and gives 0.5.
    const float f = (x - at(lo)) / (at(hi) - at(lo));
    return rising ? float(lo) + f : float(lo) - f;
}

std::vector<float> invertTable(const std::vector<float>& table)
{
    // Needed here too: the loop below would not run for an empty table, and an empty result would
    // be returned without the throw.
    if (table.empty()) throw "CqvArrayT::operator[] const : not allowed to access an empty array";
    std::vector<float> inverse(table.size());
    for (size_t i = 0; i < table.size(); ++i) inverse[i] = inverseTableValue(table, float(i));
    return inverse;
}
