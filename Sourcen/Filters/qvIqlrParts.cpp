/*
 * Holds helpers for the steps of the infrared defect removal: they check bitmaps, find the shift
 * between infrared and image, build 16-bit lookup tables and copy rows. getIqlrLuts gets its
 * tables either from a LUT bitmap, through readLutTable and lutFromTable, or from the image's
 * gamma, through gammaTables. The checks answer with true or false, except requireKnownDepth,
 * which throws. The small gamma cache is the only state here that changes between calls, and a
 * mutex guards it.
 */
#include "Filters/qvIqlrParts.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterBase.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Render/qvRenderLookupTable.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace NqvIqlrParts {
namespace {
constexpr size_t kTableSize = 65536;
// Stands in for a missing cancel flag, so users of cancelFlagOf can read the pointer without a
// null test.
const std::atomic<bool> neverCancelled {false};

// The gamma curve's tables of the last few images: 65,536 calls of pow each, which would be a
// serial stretch of milliseconds at the start of every run of parts 3 and 4 (the curve's own
// cache holds one curve, and the two tables take turns in it).
void gammaTables(double gamma, std::vector<quint16>& forward, std::vector<quint16>& inverse)
{
    struct SqvTables
    {
        double gamma;
        std::vector<quint16> forward;
        std::vector<quint16> inverse;
    };
    static QMutex mutex;
    static std::vector<SqvTables> recent;
    constexpr size_t kKept = 4;
    QMutexLocker lock(&mutex);
    // Gamma is matched exactly. A hit does not change the order, so the entry dropped when four
    // are kept is the one stored first.
    for (const SqvTables& tables : recent)
        if (tables.gamma == gamma) {
            forward = tables.forward;
            inverse = tables.inverse;
            return;
        }
    forward.assign(kTableSize, 0);
    inverse.assign(kTableSize, 0);
    quint16* f = forward.data();
    quint16* r = inverse.data();
    // The lock is held while the tables are filled, so a second thread with the same gamma waits
    // and then finds them.
    CqvFilterGamma::fillGammaLutT<quint16>(kTableSize, gamma, false, f, 0);
    CqvFilterGamma::fillGammaLutT<quint16>(kTableSize, 1.0 / gamma, false, r, 0);
    if (recent.size() == kKept) recent.erase(recent.begin());
    recent.push_back({gamma, forward, inverse});
}

quint16 clampedEntry(double value)
{
    const double v = value + 0.5;
    // Written as a negation so that NaN gives 0 too. 12.6 becomes 13, and the upper test keeps the
    // cast within 16 bits.
    if (!(v > 0.0)) return 0;
    if (v >= 65535.0) return 65535;
    return quint16(v);
}
} // namespace

const std::atomic<bool>* cancelFlagOf(const CqvFilterBase& filter)
{
    const std::atomic<bool>* flag = filter.getCancelFlagPointer();
    return flag ? flag : &neverCancelled;
}

// Throws the error code itself, and needs state.imageInfo filled beforehand.
void requireKnownDepth(const SqvIqlrState& state)
{
    const qint64 bits = state.imageInfo.bitsPerSample;
    if (bits != 8 && bits != 16) throw EqvFilterErrorCode_UnsupportedFormat;
}

// Looks at the first count entries only; a longer list is accepted and its rest not examined.
bool areLegal(const std::vector<CqvBitmapBase*>& bitmaps, size_t count)
{
    if (bitmaps.size() < count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!bitmaps[i] || !bitmaps[i]->isLegal()) return false;
    return true;
}

bool haveAcceptedLayouts(const std::vector<CqvBitmapBase*>& bitmaps, size_t count)
{
    if (!areLegal(bitmaps, count)) return false;
    SqvDefectImageInfo info;
    for (size_t i = 0; i < count; ++i)
        if (!fillDefectImageInfo(info, bitmaps[i], true)) return false;
    return true;
}

bool hasReadableSamples(const CqvBitmapBase& bitmap)
{
    switch (bitmap.getPixelTypeId()) {
    case qvPixelTypeIdRGBA8:
    case qvPixelTypeIdGray8:
    case qvPixelTypeIdRGBA16:
    case qvPixelTypeIdRGB16:
    case qvPixelTypeIdGray16:
        return true;
    default:
        return false;
    }
}

bool isReadableInfrared(const CqvBitmapBase& bitmap)
{
    const int id = bitmap.getPixelTypeId();
    return id == qvPixelTypeIdGray8 || id == qvPixelTypeIdGray16;
}

// Maps may be larger than the image; a null map fails, an empty list passes.
bool coverTheImage(const SqvDefectImageInfo& image, std::initializer_list<const CqvBitmapBase*> maps)
{
    for (const CqvBitmapBase* map : maps)
        if (!map || map->getWidth() < image.width || map->getHeight() < image.height) return false;
    return true;
}

void computeOffsets(const char* stepName, bool useManual, int manualCol, int manualRow, const CqvBitmapBase& image,
    int width, int height, SqvIqlrState& state)
{
    // Manual offsets are taken as given; the size test below applies to the stored alignment only.
    if (useManual) {
        state.ir2ImageOffsetX = manualCol;
        state.ir2ImageOffsetY = manualRow;
        return;
    }
    QVector<QPoint> points;
    image.getParameterSet().getPointList("Alignment_OffsetsIQLR", points);
    state.ir2ImageOffsetX = 0;
    state.ir2ImageOffsetY = 0;
    if (points.isEmpty()) return;
    // Widened before negating, since the negative of the smallest int does not fit an int. A first
    // point of (3, -2) gives the offset (-3, 2).
    const qint64 x = -qint64(points.front().x());
    const qint64 y = -qint64(points.front().y());
    // Both ways: an offset as large as the image leaves no pixel with an infrared partner.
    if (x < width && -x < width) {
        // At width 100, 99 and -99 are kept while 100 and -100 leave 0. The two axes are judged
        // independently.
        state.ir2ImageOffsetX = x;
    } else {
        qvDebug("%s ir2ImageOffsetX exceeds the horizontal dimension of the input bitmaps and will be reset to 0.",
            stepName);
    }
    if (y < height && -y < height) {
        state.ir2ImageOffsetY = y;
    } else {
        qvDebug("%s ir2ImageOffsetY exceeds the vertical dimension of the input bitmaps and will be reset to 0.",
            stepName);
    }
}

// Gives the channel's samples row by row, or an empty vector for anything but a legal float bitmap
// that has this channel.
std::vector<float> readLutTable(const CqvBitmapBase* bitmap, int channel)
{
    std::vector<float> table;
    if (!bitmap || !bitmap->isLegal() || channel < 0) return table;
    auto readAll = [&](const auto* typed) {
        using P = typename std::remove_pointer_t<decltype(typed)>::Pixel;
        if (!typed || channel >= P::channels) return;
        table.reserve(size_t(typed->getWidth()) * size_t(typed->getHeight()));
        for (int y = 0; y < typed->getHeight(); ++y) {
            const P* row = typed->getLineRef(y).get();
            for (int x = 0; x < typed->getWidth(); ++x) table.push_back(float(row[x][channel]));
        }
    };
    if (bitmap->getPixelTypeId() == qvPixelTypeIdRGBAFloat)
        readAll(CqvBitmapT<CqvPixelT<float, 4, 1>>::castFrom(bitmap));
    else if (bitmap->getPixelTypeId() == qvPixelTypeIdGrayFloat)
        readAll(CqvBitmapT<CqvPixelT<float, 1, 1>>::castFrom(bitmap));
    return table;
}

std::vector<quint16> lutFromTable(const std::vector<float>& table)
{
    std::vector<quint16> lut(kTableSize, 0);
    const size_t n = table.size();
    if (n == 0) return lut;
    if (n == kTableSize) {
        for (size_t i = 0; i < kTableSize; ++i) lut[i] = clampedEntry(double(table[i]));
        return lut;
    }
    // Another length: position p = i n / 65536 between its two source entries, and the value
    // brought to the 65536-entry scale.
    const double scale = double(kTableSize) / double(n);
    for (size_t i = 0; i < kTableSize; ++i) {
        // With n = 256, entry 384 lies at p = 1.5. Between table values 1 and 2 it reads 1.5, and
        // times the scale of 256 that is 384 again.
        const double p = double(i) * double(n) / double(kTableSize);
        // Both indices are capped, so positions past the last source entry repeat it.
        const size_t lower = std::min(n - 1, size_t(p));
        const size_t upper = std::min(n - 1, lower + 1);
        const double t = p - double(lower);
        const double value = double(table[lower]) * (1.0 - t) + double(table[upper]) * t;
        lut[i] = clampedEntry(value * scale);
    }
    return lut;
}

// When a LUT bitmap is given but yields no table, both results come back empty and the gamma is
// not tried in its place; callers have to test for that.
void getIqlrLuts(int channel, const CqvBitmapBase& image, const CqvBitmapBase* lutBitmap,
    std::vector<quint16>& forward, std::vector<quint16>& inverse)
{
    if (lutBitmap) {
        forward.clear();
        inverse.clear();
        const int id = lutBitmap->getPixelTypeId();
        if (id != qvPixelTypeIdRGBAFloat && id != qvPixelTypeIdGrayFloat) return;
        // A gray LUT serves each image channel from its single channel 0.
        const std::vector<float> table = readLutTable(lutBitmap, id == qvPixelTypeIdGrayFloat ? 0 : channel);
        if (table.empty()) {
            qvDebug("Warning: void getIqlrLuts() No LUT received");
            return;
        }
        forward = lutFromTable(table);
        inverse = lutFromTable(invertTable(table));
        return;
    }
    gammaTables(double(image.getGamma()), forward, inverse);
}

// Equal size and layout are the condition for copying rows as bytes later. The Other type is
// refused even when both sides share it.
bool canTakeRowsLater(const CqvBitmapBase& output, const CqvBitmapBase& input)
{
    return output.isLegal() && input.isLegal() && !output.isLinked() && !input.isLinked()
        && output.getSize() == input.getSize() && output.getPixelTypeId() == input.getPixelTypeId()
        && output.getPixelTypeId() != qvPixelTypeIdOther && output.getColorMode() == input.getColorMode();
}

// Copies what describes the image, not its pixels. The gamma matters to later steps: getIqlrLuts
// reads it when there is no LUT bitmap.
void takeDescription(CqvBitmapBase& output, const CqvBitmapBase& input)
{
    output.setProfile(input.getProfile());
    output.setExif(input.getExif());
    output.setIptc(input.getIptc());
    output.setGamma(input.getGamma());
    output.setHeadCode(input.getHeadCode());
    output.setColorMode(input.getColorMode());
    output.setFilterRadius(input.getFilterRadius());
    output.setLegalRectBottom(input.getLegalRectBottom());
}

// Copies from first up to but not including end, cut to both heights: -5 to 1000 on 600 rows
// copies 0 to 599. When the source does not cast to the target's type, nothing is copied. The two
// must not share rows, as memcpy does not allow overlap.
void copyImageRows(CqvBitmapBase& target, const CqvBitmapBase& source, qint64 first, qint64 end)
{
    NqvBitmapDispatch::withTypedBitmap(&target, false, [&](auto* to) {
        using Bitmap = std::remove_pointer_t<decltype(to)>;
        const auto* from = Bitmap::castFrom(&source);
        if (!from) return false;
        const qint64 top = std::max<qint64>(first, 0);
        const qint64 bottom = std::min<qint64>({end, qint64(to->getHeight()), qint64(from->getHeight())});
        const size_t rowBytes = size_t(std::min(to->getWidth(), from->getWidth())) * sizeof(typename Bitmap::Pixel);
        for (qint64 y = top; y < bottom; ++y) {
            const auto out = to->getLineRef(int(y));
            const auto in = from->getLineRef(int(y));
            if (!out.isNull() && !in.isNull()) std::memcpy(out.get(), in.get(), rowBytes);
        }
        return true;
    });
}

// A strip at root row 300 of a whole that starts at row 100 gives 200; without a whole, 300. Both
// must come from the same root.
qint64 stripTop(const CqvBitmapBase& strip, const CqvBitmapBase* whole)
{
    // Views may be views of views: rows count from the root of both.
    return qint64(strip.getTotalLinkOffset()) - (whole ? whole->getTotalLinkOffset() : 0);
}

// Only reports and logs; switching the removal off is left to the caller.
bool depthsDiffer(const char* stepName, const CqvBitmapBase& image, const CqvBitmapBase& infrared)
{
    SqvDefectImageInfo a, b;
    fillDefectImageInfo(a, &image, true);
    fillDefectImageInfo(b, &infrared, true);
    if (a.bitsPerSample == b.bitsPerSample) return false;
    qvDebug("%s image and infrared differ in sample depth (%d and %d bits); the infrared defect removal is off for "
            "this run.",
        stepName, int(a.bitsPerSample), int(b.bitsPerSample));
    return true;
}
} // namespace NqvIqlrParts
