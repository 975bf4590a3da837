/*
 * Paints the defects recorded in a grey 8-bit map over an image in a signal colour. Input 0 is the
 * image and input 1 the map, whose parameter set also carries the switches. setupForRun reads
 * those switches and takes the kind, QLR or iQLR, and the colour index from the control id;
 * executePre then checks the bitmaps and stores their channel layouts, which executeMain needs for
 * its kernels. When nothing is to be marked, executePre copies the image and executeMain has no
 * work. The run state lasts until afterRun clears it.
 */
#include "Filters/qvFilterMarkErrors.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
using Map8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;
using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using Rgb16 = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;

// The defect values of the two maps.
constexpr quint8 kQlrDefect = 2;
// Both limits belong to the range. holdsDefect relies on the range being exactly the four values
// that share their upper six bits, so changing either limit means changing its mask as well.
constexpr quint8 kIqlrFirstDefect = 20;
constexpr quint8 kIqlrLastDefect = 23;

// The order of the tests matters: the index is checked before the entry is read, and the pointer
// before it is used.
bool legalAt(const std::vector<CqvBitmapBase*>& list, size_t index)
{
    return list.size() > index && list[index] && list[index]->isLegal();
}

// The condition shared by the execute steps: image, defect map and output must all be present and
// legal. Further entries in either list are not looked at.
bool phaseBitmapsLegal(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs)
{
    return legalAt(inputs, 0) && legalAt(inputs, 1) && legalAt(outputs, 0);
}

// The type ids accepted here are those with a case in executeMain's switch. An id added only here
// would pass executePre and then go unmarked without an error.
bool isMarkableInput(const CqvBitmapBase* b)
{
    const int id = b->getPixelTypeId();
    const int mode = int(b->getColorMode());
    return (id == 0 || id == 1 || id == 3 || id == 4 || id == 5)
        && (mode == EqvColorMode_Gray || mode == EqvColorMode_RGB || mode == EqvColorMode_RGBIR);
}

// The QLR colour of an index on the output's scale; false for an index without a colour.
template<class S>
bool qlrColour(int index, S (&rgb)[3])
{
    // The sample type decides the scale: two-byte samples use 0 to 65535, one-byte samples 0 to
    // 255.
    constexpr bool wide = sizeof(S) == 2;
    switch (index) {
    case 1: {
        const QRgb c = QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor());
        // 257 maps the 8-bit range exactly onto the 16-bit one: 255 * 257 = 65535, and 128 becomes
        // 32896.
        const int scale = wide ? 257 : 1;
        rgb[0] = S(qRed(c) * scale);
        rgb[1] = S(qGreen(c) * scale);
        rgb[2] = S(qBlue(c) * scale);
        return true;
    }
    case 2:
        rgb[0] = rgb[1] = S(wide ? 65535 : 255);
        rgb[2] = 0;
        return true;
    case 3:
        rgb[0] = rgb[2] = S(wide ? 65535 : 255);
        rgb[1] = 0;
        return true;
    // The 16-bit colour is given by its own numbers here; only the red sample is the 8-bit value
    // on the wider scale.
    case 4:
        rgb[0] = S(wide ? 65535 : 255);
        rgb[1] = S(wide ? 3840 : 0);
        rgb[2] = S(wide ? 24064 : 0);
        return true;
    // `rgb` is left as the caller set it, and the caller must not paint with it.
    default:
        return false;
    }
}

// markT reads a map row as plain bytes, eight at a time, so a map pixel must be one byte without
// padding.
static_assert(sizeof(CqvPixelT<unsigned char, 1, 255>) == 1, "map bytes side by side");

// For iQLR the values 20, 21, 22 and 23 count and 19 and 24 do not; for QLR only 2 counts.
inline bool isDefect(quint8 d, bool iqlr)
{
    return iqlr ? (d >= kIqlrFirstDefect && d <= kIqlrLastDefect) : d == kQlrDefect;
}

// Whether one of eight map bytes is a defect: the bytes are turned so that a defect becomes 0
// (the iQLR values 20 to 23 share their upper six bits), then tested for a zero byte, which
// this form finds without false hits.
inline bool holdsDefect(quint64 word, bool iqlr)
{
    // For QLR a byte 2 turns into 0, and 0 - 1 sets its top bit; a byte 3 turns into 1, and 1 - 1
    // leaves it clear. The answer holds for the word as a whole only: the borrow from a zero byte
    // can also set the bit of the byte above it, so the caller must still test each pixel.
    constexpr quint64 ones = 0x0101010101010101ull;
    const quint64 turned = iqlr ? ((word & (ones * 0xFC)) ^ (ones * kIqlrFirstDefect)) : (word ^ (ones * kQlrDefect));
    return ((turned - ones) & ~turned & (ones * 0x80)) != 0;
}

// The output rows are not read again here, so they are written past the caches: plain stores
// would first read every line of the destination. The bytes are a plain copy's.
inline void copyRowStreaming(void* to, const void* from, size_t bytes)
{
#if defined(__SSE2__)
    auto* d = static_cast<char*>(to);
    const auto* s = static_cast<const char*>(from);
    // The streaming store needs a destination on a 16-byte boundary. An address ending in 5 gives
    // 16 - 5 = 11 bytes to copy first, an aligned one gives 16 & 15 = 0, and a row shorter than
    // that is copied whole here.
    const size_t head = std::min(bytes, size_t((16 - (reinterpret_cast<quintptr>(d) & 15)) & 15));
    std::memcpy(d, s, head);
    d += head;
    s += head;
    bytes -= head;
    // Only the destination is aligned by now; the source may sit at any offset, hence the
    // unaligned load.
    for (; bytes >= 16; bytes -= 16, d += 16, s += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
    // The remaining 0 to 15 bytes. As with memcpy in general, source and destination must not
    // overlap.
    std::memcpy(d, s, bytes);
#else
    std::memcpy(to, from, bytes);
#endif
}

// Streamed stores become visible to other threads in order only after a fence: one when the
// kernel ends, however it ends.
struct SqvStreamFence
{
    ~SqvStreamFence()
    {
#if defined(__SSE2__)
        _mm_sfence();
#endif
    }
};

// `out` gives the sample position of red, green and blue in the output pixel, so the colour comes
// out right whatever the channel order.
template<class Q, class S>
inline void paint(Q& pixel, const S (&colour)[3], const qint64 (&out)[3])
{
    pixel.samples[out[0]] = colour[0];
    pixel.samples[out[1]] = colour[1];
    pixel.samples[out[2]] = colour[2];
}

// One kernel for both kinds: reads input pixel samples (QLR: 0, 1, 2; iQLR: the layout's colour
// positions; grey: the one sample three times) and writes samples 0 to 2 of the output.
template<class P, class Q>
void markT(const CqvBitmapT<P>& input, CqvBitmapT<Q>& output, const Map8& map, bool iqlr, int index,
    const SqvDefectImageInfo& inLayout, const SqvDefectImageInfo& outLayout, int firstRow, int endRow, int width,
    int mapRowOffset, const std::atomic<bool>& cancel)
{
    using S = typename Q::SampleType;
    // The colour is worked out once per call, on the output's sample scale, and not per pixel.
    S colour[3] = {0, 0, 0};
    bool hasColour = true;
    if (iqlr) {
        constexpr bool wide = sizeof(S) == 2;
        // Full red, no green, and blue growing with the index: on the 8-bit scale index 1 gives 0,
        // index 2 gives 85 and index 4 gives 3 * 85 = 255. On the 16-bit scale the step is 21760,
        // so index 4 gives 65280.
        colour[0] = S(wide ? 65280 : 255);
        colour[1] = 0;
        colour[2] = S((index - 1) * (wide ? 21760 : 85));
    } else {
        // Without a colour for the index the kernel still has to carry the image over to the
        // output; it just paints nothing.
        hasColour = qlrColour<S>(index, colour);
    }
    const bool grey = P::channels == 1;
    qint64 in[3] = {0, 1, 2};
    qint64 out[3] = {0, 1, 2};
    if (iqlr) {
        for (int c = 0; c < 3; ++c) {
            in[c] = grey ? 0 : inLayout.channelIndex[c];
            out[c] = outLayout.channelIndex[c];
        }
    } else if (grey) {
        // The one grey sample is read three times, which gives equal red, green and blue.
        in[0] = in[1] = in[2] = 0;
    }
    const SqvStreamFence fence;
    for (int y = firstRow; y < endRow; ++y) {
        // Asked once per row, so a cancel takes effect within one row's work. The flag guards no
        // other data, so a relaxed load is enough. The exception leaves through the fence above
        // and is dealt with by runDefectStep in runKernel.
        if (cancel.load(std::memory_order_relaxed)) throw EqvFilterErrorCode_Cancelled;
        const auto inRow = input.getLineRef(y);
        const auto outRow = output.getLineRef(y);
        const auto mapRow = map.getLineRef(y + mapRowOffset);
        // A row missing from any of the three bitmaps is skipped, and the output row keeps what it
        // held.
        if (inRow.isNull() || outRow.isNull() || mapRow.isNull()) continue;
        const P* src = inRow.get();
        Q* dst = outRow.get();
        const auto* defects = mapRow.get();
        if constexpr (std::is_same<P, Q>::value && P::channels == 3) {
            // Three-channel RGB to itself: the row is a copy with the defects painted over.
            if (static_cast<const void*>(src) != static_cast<const void*>(dst))
                copyRowStreaming(dst, src, size_t(width) * sizeof(P));
            // The copy above has to come first: even with no colour to paint, the output needs the
            // image.
            if (!iqlr && !hasColour) continue;
            // Defects are rare: eight map bytes are judged at once and only a word that holds
            // one is looked at pixel by pixel.
            const quint8* mapBytes = &defects[0].samples[0];
            // `x` is shared by both loops. With a width of 21 the words start at 0 and 8, and the
            // second loop takes pixels 16 to 20; a width below 8 goes to the second loop entirely.
            int x = 0;
            for (; x <= width - 8; x += 8) {
                quint64 word;
                // memcpy reads the eight bytes without asking for an aligned address.
                std::memcpy(&word, mapBytes + x, sizeof word);
                if (!holdsDefect(word, iqlr)) continue;
                for (int i = x; i < x + 8; ++i)
                    if (isDefect(mapBytes[i], iqlr)) paint(dst[i], colour, out);
            }
            for (; x < width; ++x)
                if (isDefect(mapBytes[x], iqlr)) paint(dst[x], colour, out);
            continue;
        }
        // The general path, for inputs whose pixel type differs from the output's or has a channel
        // count other than three; each pixel is moved sample by sample.
        for (int x = 0; x < width; ++x) {
            const quint8 d = defects[x].samples[0];
            const bool defect = iqlr ? (d >= kIqlrFirstDefect && d <= kIqlrLastDefect) : (d == kQlrDefect && hasColour);
            // Read all three before writing: in place the output is the input.
            S rgb[3] = {S(src[x].samples[in[0]]), S(src[x].samples[in[1]]), S(src[x].samples[in[2]])};
            if (defect) {
                rgb[0] = colour[0];
                rgb[1] = colour[1];
                rgb[2] = colour[2];
            }
            // Only three samples are written, so a fourth one in an RGBA output keeps its value.
            dst[x].samples[out[0]] = rgb[0];
            dst[x].samples[out[1]] = rgb[1];
            dst[x].samples[out[2]] = rgb[2];
        }
    }
}

// Binds the kernel to one pair of pixel types. False means that a bitmap is not of the expected
// type and that nothing was written; true means only that the kernel was started, while `code`
// receives the result of runDefectStep.
template<class P, class Q>
bool runKernel(CqvBitmapBase* inputBase, CqvBitmapBase* outputBase, const Map8& map, bool iqlr, int index,
    const SqvDefectImageInfo& inLayout, const SqvDefectImageInfo& outLayout, int firstRow, int endRow, int width,
    int mapRowOffset, const std::atomic<bool>& cancel, int& code)
{
    const auto* input = CqvBitmapT<P>::castFrom(inputBase);
    auto* output = CqvBitmapT<Q>::castFrom(outputBase);
    if (!input || !output) return false;
    code = runDefectStep([&] {
        markT(*input, *output, map, iqlr, index, inLayout, outLayout, firstRow, endRow, width, mapRowOffset, cancel);
        return 0;
    });
    return true;
}
} // namespace

// Clearing the run state here gives the bitmap pointers, flags and sizes defined values before the
// first setupForRun.
CqvFilterMarkErrors::CqvFilterMarkErrors(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    setDefaultsApplied();
    setChanged(true);
    afterRun();
}

CqvFilterMarkErrors::~CqvFilterMarkErrors() = default;

quint32 CqvFilterMarkErrors::getTypeId() const
{
    return EqvFilterTypeId_MarkErrors;
}

QString CqvFilterMarkErrors::getDisplayName() const
{
    return QObject::tr("Mark Errors", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterMarkErrors::resetToDefaults()
{
    setDefaultsApplied();
    setChanged(true);
    afterRun();
}

// Forgets everything that belongs to one run. The bitmap pointers are dropped, not deleted, since
// the filter does not own them. With both flags false and an empty size, getParameter writes
// nothing until the next setup.
void CqvFilterMarkErrors::afterRun()
{
    mInputPixelTypeId = qvPixelTypeIdOther;
    mOutputSize = QSize(0, 0);
    mInputLayout = SqvDefectImageInfo();
    mOutputLayout = SqvDefectImageInfo();
    mInputImage = mOutputImage = mDefectMap = nullptr;
    mMarkIQLR = mMarkQLR = false;
    mIndex = 0;
    mInputColorMode = 0;
}

// The copy refers to the same bitmaps as this filter; no pixels are duplicated, so those bitmaps
// have to outlive its use of them.
CqvFilterBase* CqvFilterMarkErrors::clone() const
{
    QMutexLocker lock(&mLock);
    auto* copy = new CqvFilterMarkErrors(getControlId(), getCancelFlagPointer());
    copy->mMarkIQLR = mMarkIQLR;
    copy->mMarkQLR = mMarkQLR;
    copy->mIndex = mIndex;
    copy->mInputLayout = mInputLayout;
    copy->mOutputLayout = mOutputLayout;
    copy->mInputImage = mInputImage;
    copy->mOutputImage = mOutputImage;
    copy->mDefectMap = mDefectMap;
    return copy;
}

void CqvFilterMarkErrors::getParameter(CqvParameterSet& set) const
{
    QMutexLocker lock(&mLock);
    // Without marking the output looks like the input, so no new size or type is announced. The
    // area is computed in 64 bits because 50000 * 50000 already exceeds a 32-bit int.
    if (!(mMarkIQLR || mMarkQLR) || qint64(mOutputSize.width()) * mOutputSize.height() == 0) return;
    int pixelType = qvPixelTypeIdOther;
    // Marks need colour, so grey inputs get a colour output too: the 8-bit types lead to RGBA8,
    // the 16-bit types to RGB16. The kernels in executeMain are built for the same pairs.
    if (mInputPixelTypeId == 0 || mInputPixelTypeId == 1) pixelType = qvPixelTypeIdRGBA8;
    if (mInputPixelTypeId == 3 || mInputPixelTypeId == 4 || mInputPixelTypeId == 5) pixelType = qvPixelTypeIdRGB16;
    set.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(mOutputSize.width(), mOutputSize.height())});
    set.setValue("FilterNewColorMode", std::vector<int> {int(EqvColorMode_RGB)});
    set.setValue("FilterNewPixelType", std::vector<int> {pixelType});
}

bool CqvFilterMarkErrors::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    if (!legalAt(inputs, 0) || !legalAt(inputs, 1)) return false;
    // The size, mode and type are kept because getParameter has no access to the inputs.
    mOutputSize = QSize(inputs[0]->getWidth(), inputs[0]->getHeight());
    mInputColorMode = int(inputs[0]->getColorMode());
    mInputPixelTypeId = inputs[0]->getPixelTypeId();
    // Both flags start false, and the control id lets at most one of them be read from the header,
    // so a filter marks one kind or none.
    mMarkIQLR = mMarkQLR = false;
    const CqvParameterSet header = inputs[1]->getParameterSet();
    bool fullScreen = false;
    header.getValue("MarkErrors_IsFullScreen", fullScreen);
    if (fullScreen) {
        // The normal preview draws the kept defect map itself; only the full screen needs marking.
        if (getControlId().startsWith(QLatin1String(NqvControlId::qvMarkErrorsIQLR_)))
            header.getValue("MarkErrors_MarkIQLR", mMarkIQLR);
        else if (getControlId().startsWith(QLatin1String(NqvControlId::qvMarkErrorsQLR_)))
            header.getValue("MarkErrors_MarkQLR", mMarkQLR);
    }
    // The index selects the mark colour in markT.
    mIndex = NqvControlId::getControlIdIndex(getControlId());
    return true;
}

bool CqvFilterMarkErrors::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!phaseBitmapsLegal(inputs, outputs)) return false;
    const bool marking = mMarkIQLR || mMarkQLR;
    // Marking needs a colour output and an 8-bit grey map, and other combinations are refused
    // before a pixel changes. Without marking, the image is handed on by assignment unless output
    // and input are the same bitmap.
    if (marking) {
        const int outId = outputs[0]->getPixelTypeId();
        if (!isMarkableInput(inputs[0]) || inputs[1]->getPixelTypeId() != qvPixelTypeIdGray8
            || inputs[1]->getColorMode() != EqvColorMode_Gray
            || (outId != qvPixelTypeIdRGBA8 && outId != qvPixelTypeIdRGB16)
            || outputs[0]->getColorMode() != EqvColorMode_RGB)
            return false;
    } else if (outputs[0] != inputs[0]) {
        *outputs[0] = *inputs[0];
    }
    // Tested again because the assignment above may have replaced the output's contents; a bitmap
    // that is no longer legal is reported as out of memory.
    if (!outputs[0]->isLegal()) {
        reportDefectRemovalError("CqvFilterMarkErrors::executePre()", EqvFilterErrorCode_OutOfMemory);
        return false;
    }
    // executeMain takes its sample depth and channel positions from these layouts, so this step
    // has to come before it.
    fillDefectImageInfo(mInputLayout, inputs[0], true);
    fillDefectImageInfo(mOutputLayout, outputs[0], true);
    mInputImage = inputs[0];
    mOutputImage = outputs[0];
    mDefectMap = inputs[1];
    return true;
}

bool CqvFilterMarkErrors::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!phaseBitmapsLegal(inputs, outputs)) return false;
    // Nothing is left to do: executePre has already put the image into the output.
    if (!mMarkIQLR && !mMarkQLR) return true;
    const Map8* map = Map8::castFrom(inputs[1]);
    if (!map || (mInputLayout.bitsPerSample != 8 && mInputLayout.bitsPerSample != 16)) return true;
    // Stands in when the filter has no cancel flag, so that the kernels can always read one.
    std::atomic<bool> notCancelled {false};
    const std::atomic<bool>& cancel = getCancelFlagPointer() ? *getCancelFlagPointer() : notCancelled;
    // The image's rows start at its link offset within the frame; a defect map of the whole frame
    // is read from there, one that shows the same rows from its own start.
    const int mapRowOffset = inputs[0]->getLinkOffset() - map->getLinkOffset();
    // The narrowest of the three bitmaps sets the width, so no row is read or written past its
    // end.
    const int width = std::min({inputs[0]->getWidth(), outputs[0]->getWidth(), map->getWidth()});
    int code = 0;
    auto runKind = [&](bool iqlr) {
        CqvBitmapBase* in = inputs[0];
        CqvBitmapBase* out = outputs[0];
        const int a = 0, b = std::min(inputs[0]->getHeight(), outputs[0]->getHeight());
        using U8x4 = CqvPixelT<unsigned char, 4, 255>;
        using U8x1 = CqvPixelT<unsigned char, 1, 255>;
        using U16x4 = CqvPixelT<unsigned short, 4, 65535>;
        using U16x3 = CqvPixelT<unsigned short, 3, 65535>;
        using U16x1 = CqvPixelT<unsigned short, 1, 65535>;
        // The input's type alone picks the kernel, and the output type follows from its depth. If
        // the output is of another type, the cast in runKernel fails and nothing is painted.
        switch (in->getPixelTypeId()) {
        case 0: runKernel<U8x4, U8x4>(in, out, *map, iqlr, mIndex, mInputLayout, mOutputLayout, a, b, width, mapRowOffset, cancel, code); break;
        case 1: runKernel<U8x1, U8x4>(in, out, *map, iqlr, mIndex, mInputLayout, mOutputLayout, a, b, width, mapRowOffset, cancel, code); break;
        case 3: runKernel<U16x4, U16x3>(in, out, *map, iqlr, mIndex, mInputLayout, mOutputLayout, a, b, width, mapRowOffset, cancel, code); break;
        case 4: runKernel<U16x3, U16x3>(in, out, *map, iqlr, mIndex, mInputLayout, mOutputLayout, a, b, width, mapRowOffset, cancel, code); break;
        case 5: runKernel<U16x1, U16x3>(in, out, *map, iqlr, mIndex, mInputLayout, mOutputLayout, a, b, width, mapRowOffset, cancel, code); break;
        default: break;
        }
    };
    if (mMarkIQLR) runKind(true);
    if (mMarkQLR) runKind(false);
    return true;
}

bool CqvFilterMarkErrors::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return phaseBitmapsLegal(inputs, outputs);
}

// A completed run clears the changed state; a cancelled one leaves it set, as the output may be
// only partly marked.
bool CqvFilterMarkErrors::executePostFull(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!phaseBitmapsLegal(inputs, outputs)) return false;
    QMutexLocker lock(&mLock);
    setChanged(isCancelled());
    return true;
}
