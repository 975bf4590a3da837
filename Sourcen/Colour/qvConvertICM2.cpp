#include "Colour/qvConvertICM2.h"

#include "Base/qvLogFile.h"
#include "Colour/qvProfileICM2.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

using namespace NqvIcm;

namespace {
// the log's error codes of the colour engine
constexpr int kErrorNotEnoughProfiles = 19;
constexpr int kErrorCreateTransform = 20;
constexpr int kErrorTranslation = 21;

using CqvBitmapRGBA8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using CqvBitmapRGB16 = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;
using CqvBitmapRGBA16 = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>;

bool quadFormatOf(int mode, EqvIcmBitmapFormat& format)
{
    switch (mode) {
    case EqvColorMode_Gray:
    case EqvColorMode_RGB:
    case EqvColorMode_RGBIR:
        format = EqvIcmBitmapFormat::RgbQuads8;
        return true;
    case EqvColorMode_CMY:
    case EqvColorMode_CMYK:
        format = EqvIcmBitmapFormat::CmykQuads8;
        return true;
    case EqvColorMode_Lab:
        format = EqvIcmBitmapFormat::LabQuads8;
        return true;
    default:
        return false;
    }
}

bool wordFormatOf(int mode, EqvIcmBitmapFormat& format)
{
    if (mode == EqvColorMode_RGB)
        format = EqvIcmBitmapFormat::Rgb16;
    else if (mode == EqvColorMode_Lab)
        format = EqvIcmBitmapFormat::Lab16;
    else
        return false;
    return true;
}

bool recordTypeOf(int mode, EqvIcmColorType& type)
{
    switch (mode) {
    case EqvColorMode_Gray:
        type = EqvIcmColorType::Gray;
        return true;
    case EqvColorMode_RGB:
    case EqvColorMode_RGBIR:
        type = EqvIcmColorType::Rgb;
        return true;
    case EqvColorMode_CMY:
        type = EqvIcmColorType::ThreeChannel;
        return true;
    case EqvColorMode_Lab:
        type = EqvIcmColorType::Lab;
        return true;
    case EqvColorMode_CMYK:
        type = EqvIcmColorType::Cmyk;
        return true;
    default:
        return false;
    }
}

EqvIcmQuality engineQuality(int quality)
{
    switch (quality) {
    case 0:
        return EqvIcmQuality::Proof;
    case 1:
        return EqvIcmQuality::Normal;
    case 2:
    case 3:
        return EqvIcmQuality::Best;
    default:
        return EqvIcmQuality::Default;
    }
}

bool sameSize(const CqvBitmapBase* a, const CqvBitmapBase* b)
{
    return a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight();
}

// The rows of `destination` a conversion writes, end excluded: its image rows and, with the
// border, its border rows. A view's rows beyond its band are its root's image rows: they belong
// to the neighbouring bands and are left to them (converted in place a second time they would
// come out wrong).
void convertedRows(const CqvBitmapBase& destination, EqvConvertArea area, int& first, int& end)
{
    first = 0;
    end = destination.getHeight();
    if (area == EqvConvertArea::ImageOnly) return;
    bool topIsEdge = true;
    bool bottomIsEdge = true;
    if (destination.isLinked()) {
        const int offset = destination.getTotalLinkOffset();
        topIsEdge = offset == 0;
        bottomIsEdge = offset + end == destination.getRootBitmap()->getHeight();
    }
    if (topIsEdge) first = -qvBitmapBorder;
    if (bottomIsEdge) end += qvBitmapBorder;
}

// CMY and CMYK samples hold the light that passes; the engine wants ink
void invertBytes(uchar* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) bytes[i] = uchar(255 - bytes[i]);
}

// Four 16-bit inks move as one 64-bit word: 65535 - v is ~v, so a pixel's complement is one
// instruction instead of four, and the loop vectorises. False where the pixel has fewer inks.
template<class T>
bool complementFourInks(const T* from, size_t fromStride, T* to, size_t toStride, int count)
{
    static_assert(sizeof(T) == 2, "16-bit samples");
    if (fromStride < 8 || toStride < 8) return false;
    const auto* in = reinterpret_cast<const uchar*>(from);
    auto* out = reinterpret_cast<uchar*>(to);
    for (int x = 0; x < count; ++x) {
        quint64 word;
        std::memcpy(&word, in + size_t(x) * fromStride, 8);
        word = ~word;
        std::memcpy(out + size_t(x) * toStride, &word, 8);
    }
    return true;
}

// A row of 16-bit pixels into colour records of `type` and back; the type is chosen once a row,
// not once a pixel, as these loops run beside the conversion itself. Ink is handed over as
// the complement of the light that the samples hold.
template<class P>
void pixelsToRecords(const P* pixel, int width, EqvIcmColorType type, SqvIcmColor* record)
{
    constexpr int inks = P::channels < 4 ? P::channels : 4;
    switch (type) {
    case EqvIcmColorType::Gray:
        for (int x = 0; x < width; ++x) record[x].channel[0] = pixel[x][0];
        return;
    case EqvIcmColorType::Cmyk:
        if (complementFourInks(pixel->data(), sizeof(P), record->channel, sizeof(SqvIcmColor), width))
            return;
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < inks; ++i) record[x].channel[i] = quint16(65535 - pixel[x][i]);
        return;
    default:
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < 3; ++i) record[x].channel[i] = pixel[x][i];
        return;
    }
}

template<class P>
void recordsToPixels(const SqvIcmColor* record, int width, EqvIcmColorType type, P* pixel)
{
    constexpr int inks = P::channels < 4 ? P::channels : 4;
    switch (type) {
    case EqvIcmColorType::Gray:
        for (int x = 0; x < width; ++x) pixel[x][0] = record[x].channel[0];
        return;
    case EqvIcmColorType::Cmyk:
        if (complementFourInks(record->channel, sizeof(SqvIcmColor), pixel->data(), sizeof(P), width))
            return;
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < inks; ++i) pixel[x][i] = quint16(65535 - record[x].channel[i]);
        return;
    default:
        for (int x = 0; x < width; ++x)
            for (int i = 0; i < 3; ++i) pixel[x][i] = record[x].channel[i];
        return;
    }
}
} // namespace

CqvConvertICM2::CqvConvertICM2() = default;

CqvConvertICM2::~CqvConvertICM2()
{
    releaseTransforms();
}

void CqvConvertICM2::releaseTransforms()
{
    QMutexLocker lock(&mMutex);
    deleteTransform(mDisplayTransform);
    mDisplayTransform = nullptr;
    deleteTransform(mTransform);
    mTransform = nullptr;
    mHandles.clear();
    mOutputSpace = 0;
    mIntent = 0;
}

void CqvConvertICM2::reset()
{
    releaseTransforms();
    CqvConvertBase::reset();
}

CqvProfileBase* CqvConvertICM2::newProfile() const
{
    return new CqvProfileICM2;
}

CqvConvertBase* CqvConvertICM2::clone() const
{
    auto* copy = new CqvConvertICM2;
    bool hadTransform = false;
    int intent = 0;
    {
        QMutexLocker lock(&mMutex);
        for (const CqvProfileBase* profile : mProfiles) copy->mProfiles.append(new CqvProfileICM2(*profile));
        copy->mQuality = mQuality;
        copy->mFlag = mFlag;
        copy->mValue = mValue;
        copy->mBlackPointCompensation = mBlackPointCompensation;
        hadTransform = mTransform != nullptr;
        intent = mIntent;
    }
    if (hadTransform) copy->createTransform(intent);
    return copy;
}

bool CqvConvertICM2::createTransform(int intent)
{
    QList<CqvProfileBase*> chain;
    int quality = 1;
    bool blackPoint = false;
    {
        QMutexLocker lock(&mMutex);
        chain = mProfiles;
        quality = mQuality;
        blackPoint = mBlackPointCompensation;
    }
    if (chain.size() < 2) {
        CqvLogFile::instance().logIfError(kErrorNotEnoughProfiles);
        return false;
    }
    std::vector<HqvIcmProfile> handles;
    std::vector<quint32> intents;
    for (int i = 0; i < chain.size() && i < kMaxProfiles; ++i) {
        const auto* profile = dynamic_cast<const CqvProfileICM2*>(chain[i]);
        // a profile that cannot be opened still takes its place: the chain then has no transform
        HqvIcmProfile handle = profile ? profile->getHandle() : nullptr;
        handles.push_back(handle);
        intents.push_back(quint32(intent));
    }
    // The output profile is the chain's last one, and none when that one cannot be opened: an
    // earlier profile of the chain must never stand in for it.
    CqvProfileBase* output = handles.back() ? chain[int(handles.size()) - 1] : nullptr;
    const EqvIcmQuality flags = engineQuality(quality);
    // read once here: the engine profile reads its header afresh on every call, and the display
    // tasks ask for the space from several threads
    const int outputSpace = output ? output->getColorSpace() : 0;
    HqvIcmTransform made = createMultiProfileTransform(
        handles.data(), int(handles.size()), intents.data(), int(intents.size()), flags, blackPoint);

    QMutexLocker lock(&mMutex);
    deleteTransform(mTransform);
    mTransform = made;
    mHandles = handles;
    mEngineQuality = flags;
    mOutputProfile = output;
    mOutputSpace = outputSpace;
    mIntent = intent;
    return made != nullptr;
}

HqvIcmTransform CqvConvertICM2::mainTransform()
{
    {
        QMutexLocker lock(&mMutex);
        if (mTransform) return mTransform;
    }
    createTransform(0);
    QMutexLocker lock(&mMutex);
    return mTransform;
}

HqvIcmTransform CqvConvertICM2::displayTransform()
{
    mainTransform();
    QMutexLocker lock(&mMutex);
    if (!mDisplayTransform && !mHandles.empty()) {
        // display images are always perceptual, whatever the intent of the main transform
        const std::vector<quint32> intents(mHandles.size(), 0);
        mDisplayTransform = createMultiProfileTransform(
            mHandles.data(), int(mHandles.size()), intents.data(), int(intents.size()), mEngineQuality);
    }
    return mDisplayTransform;
}

bool CqvConvertICM2::outputProfileValid() const
{
    QMutexLocker lock(&mMutex);
    return mOutputProfile && mOutputProfile->isValid();
}

void CqvConvertICM2::finishDestination(const CqvBitmapBase* source, CqvBitmapBase* destination)
{
    const int space = mOutputSpace;
    destination->setProfile(*mOutputProfile);
    const bool keepInfrared = source->getColorMode() == EqvColorMode_RGBIR && space == EqvColorMode_RGB;
    destination->setColorMode(keepInfrared ? EqvColorMode_RGBIR : EqvColorMode(space));
}

bool CqvConvertICM2::matchBitmap(const CqvBitmapBase* source, CqvBitmapBase* destination, EqvConvertArea area)
{
    if (!source || !destination) return false;
    const int from = source->getPixelTypeId();
    const int to = destination->getPixelTypeId();
    using P16x3 = CqvPixelT<unsigned short, 3, 65535>;
    using P16x4 = CqvPixelT<unsigned short, 4, 65535>;
    if (from == qvPixelTypeIdRGBA8 && to == qvPixelTypeIdRGBA8) return matchRows8(source, destination, area);
    if (from == qvPixelTypeIdRGBA16 && to == qvPixelTypeIdRGB16)
        return MatchBitmapQuadT<P16x4, P16x3>(source, destination);
    if (from == qvPixelTypeIdRGBA16 && to == qvPixelTypeIdRGBA16)
        return MatchBitmapQuadT<P16x4, P16x4>(source, destination);
    if (from == qvPixelTypeIdRGB16 && to == qvPixelTypeIdRGBA16) {
        // into ink the rows go to the engine as they lie; records of eight words a pixel cost
        // it twice the time
        EqvIcmBitmapFormat sourceFormat;
        if (mainTransform() && mOutputSpace == EqvColorMode_CMYK
            && wordFormatOf(source->getColorMode(), sourceFormat))
            return matchRowsToInk16(source, destination, sourceFormat);
        return MatchBitmapQuadT<P16x3, P16x4>(source, destination);
    }
    if (from == qvPixelTypeIdRGB16 && to == qvPixelTypeIdRGB16) return matchRows16(source, destination, area);
    return false;
}

bool CqvConvertICM2::matchRows8(
    const CqvBitmapBase* sourceBase, CqvBitmapBase* destinationBase, EqvConvertArea area)
{
    const auto* source = CqvBitmapRGBA8::castFrom(sourceBase);
    auto* destination = CqvBitmapRGBA8::castFrom(destinationBase);
    if (!source || !destination || !sameSize(source, destination)) return false;
    HqvIcmTransform transform = mainTransform();
    if (!transform || !outputProfileValid()) return false;
    EqvIcmBitmapFormat sourceFormat;
    EqvIcmBitmapFormat destinationFormat;
    if (!quadFormatOf(source->getColorMode(), sourceFormat) || !quadFormatOf(mOutputSpace, destinationFormat))
        return false;

    // rows start this many pixels into the stored row: at the border's left edge or at the image
    const int skip = area == EqvConvertArea::WithBorder ? 0 : qvBitmapBorder;
    const quint32 pixels = quint32(source->getWidth() + 2 * (qvBitmapBorder - skip));
    const quint32 stride = pixels * 4;
    int firstRow = 0;
    int endRow = 0;
    convertedRows(*destination, area, firstRow, endRow);
    const bool greySource = source->getColorMode() == EqvColorMode_Gray;
    const bool inkSource = sourceFormat == EqvIcmBitmapFormat::CmykQuads8;
    const bool inkDestination = destinationFormat == EqvIcmBitmapFormat::CmykQuads8;
    // the source stays untouched: grey spread into three bytes and ink values are made in a row
    // of their own
    const bool converted = forEachRowStripUntilFailure(firstRow, endRow, [&](int first, int end) {
        std::vector<uchar> scratch(greySource || inkSource ? size_t(stride) : 0);
        for (int y = first; y < end; ++y) {
            const auto sourceRow = source->getLine(y);
            const auto destinationRow = destination->getLine(y);
            if (sourceRow.isNull() || destinationRow.isNull()) return false;
            const uchar* from = (sourceRow.get() + skip)->data();
            if (!scratch.empty()) {
                std::copy(from, from + scratch.size(), scratch.begin());
                if (greySource)
                    for (size_t i = 0; i < scratch.size(); i += 4)
                        scratch[i + 1] = scratch[i + 2] = scratch[i];
                if (inkSource) invertBytes(scratch.data(), scratch.size());
                from = scratch.data();
            }
            uchar* to = (destinationRow.get() + skip)->data();
            if (!translateBitmapBits(
                    transform, from, sourceFormat, pixels, 1, stride, to, destinationFormat, stride))
                return false;
            if (inkDestination) invertBytes(to, stride);
        }
        return true;
    });
    if (!converted) return false;
    finishDestination(source, destination);
    return true;
}

bool CqvConvertICM2::matchRows16(
    const CqvBitmapBase* sourceBase, CqvBitmapBase* destinationBase, EqvConvertArea area)
{
    const auto* source = CqvBitmapRGB16::castFrom(sourceBase);
    auto* destination = CqvBitmapRGB16::castFrom(destinationBase);
    if (!source || !destination || !source->isLegal() || !destination->isLegal()
        || !sameSize(source, destination))
        return false;
    HqvIcmTransform transform = mainTransform();
    if (!transform || !outputProfileValid()) return false;
    EqvIcmBitmapFormat sourceFormat;
    EqvIcmBitmapFormat destinationFormat;
    if (!wordFormatOf(source->getColorMode(), sourceFormat) || !wordFormatOf(mOutputSpace, destinationFormat))
        return false;

    // samples go to the layer in R, G, B order: no exchange in place, so a shared or read-only
    // source is never seen half swapped
    const int skip = area == EqvConvertArea::WithBorder ? 0 : qvBitmapBorder;
    const quint32 pixels = quint32(source->getWidth() + 2 * (qvBitmapBorder - skip));
    const quint32 stride = pixels * 6;
    int firstRow = 0;
    int endRow = 0;
    convertedRows(*destination, area, firstRow, endRow);
    const bool converted = forEachRowStripUntilFailure(firstRow, endRow, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto sourceRow = source->getLine(y);
            const auto destinationRow = destination->getLine(y);
            if (sourceRow.isNull() || destinationRow.isNull()) return false;
            if (!translateBitmapBits(transform, (sourceRow.get() + skip)->data(), sourceFormat, pixels, 1,
                    stride, (destinationRow.get() + skip)->data(), destinationFormat, stride))
                return false;
        }
        return true;
    });
    if (!converted) return false;
    finishDestination(source, destination);
    return true;
}

bool CqvConvertICM2::matchRowsToInk16(
    const CqvBitmapBase* sourceBase, CqvBitmapBase* destinationBase, EqvIcmBitmapFormat sourceFormat)
{
    const auto* source = CqvBitmapRGB16::castFrom(sourceBase);
    auto* destination = CqvBitmapRGBA16::castFrom(destinationBase);
    if (!source || !destination || !sameSize(source, destination)) return false;
    HqvIcmTransform transform = mainTransform();
    if (!transform || !outputProfileValid()) return false;
    // the image's rows and columns, as the records took them
    const quint32 width = quint32(source->getWidth());
    const bool converted = forEachRowStripUntilFailure(0, source->getHeight(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const auto sourceRow = source->getLineRef(y);
            const auto destinationRow = destination->getLineRef(y);
            if (sourceRow.isNull() || destinationRow.isNull()) return false;
            if (!translateBitmapBits(transform, sourceRow.get()->data(), sourceFormat, width, 1, width * 6,
                    destinationRow.get()->data(), EqvIcmBitmapFormat::Cmyk16, width * 8))
                return false;
        }
        return true;
    });
    if (!converted) return false;
    finishDestination(source, destination);
    return true;
}

template<class PSource, class PDestination>
bool CqvConvertICM2::MatchBitmapQuadT(const CqvBitmapBase* sourceBase, CqvBitmapBase* destinationBase)
{
    const auto* source = CqvBitmapT<PSource>::castFrom(sourceBase);
    auto* destination = CqvBitmapT<PDestination>::castFrom(destinationBase);
    if (!source || !destination || !sameSize(source, destination)) return false;
    HqvIcmTransform transform = mainTransform();
    if (!transform || !outputProfileValid()) return false;
    EqvIcmColorType sourceType;
    EqvIcmColorType destinationType;
    const int space = mOutputSpace;
    if (!recordTypeOf(source->getColorMode(), sourceType) || !recordTypeOf(space, destinationType))
        return false;
    if (sourceType == EqvIcmColorType::ThreeChannel || destinationType == EqvIcmColorType::ThreeChannel)
        return false;

    const int width = source->getWidth();
    const int height = source->getHeight();
    // whole rows of at most this many records per engine call, so that the records of a large
    // image never sit in memory at once; every worker thread keeps its records from one strip to
    // the next (64 KB and a row), as fresh ones come from the system zeroed a page at a time,
    // which costs more than the conversion
    constexpr int kChunkRecords = 1 << 12;
    const int chunkRows = qBound(1, kChunkRecords / qMax(1, width), qMax(1, height));
    std::atomic<bool> noMemory {false};
    const bool converted = forEachRowStripUntilFailure(0, height, [&](int stripFirst, int stripEnd) {
        static thread_local std::vector<SqvIcmColor> in;
        static thread_local std::vector<SqvIcmColor> out;
        try {
            const size_t records = size_t(qMin(chunkRows, stripEnd - stripFirst)) * size_t(width);
            if (in.size() < records) {
                in.resize(records);
                out.resize(records);
            }
        } catch (const std::bad_alloc&) {
            noMemory.store(true);
            return false;
        }
        for (int first = stripFirst; first < stripEnd; first += chunkRows) {
            const int end = qMin(stripEnd, first + chunkRows);
            size_t k = 0;
            for (int y = first; y < end; ++y, k += size_t(width)) {
                const auto row = source->getLineRef(y);
                if (row.isNull()) return false;
                pixelsToRecords(row.get(), width, sourceType, &in[k]);
            }
            if (!translateColors(transform, in.data(), quint32(k), sourceType, out.data(), destinationType))
                return false;

            k = 0;
            for (int y = first; y < end; ++y, k += size_t(width)) {
                const auto row = destination->getLineRef(y);
                if (row.isNull()) return false;
                recordsToPixels(&out[k], width, destinationType, row.get());
            }
        }
        return true;
    });
    if (noMemory.load())
        qvDebug("CqvConvertICM2::MatchBitmapQuadT : Error: Could not allocate memory for temporary bitmaps!");
    if (!converted) return false;
    finishDestination(source, destination);
    return true;
}

int CqvConvertICM2::matchColors(const QList<QVector4D>& in, QList<QVector4D>& out)
{
    HqvIcmTransform transform = mainTransform();
    if (!transform || !outputProfileValid()) return kErrorCreateTransform;
    std::vector<SqvIcmColor> records(size_t(in.size()));
    std::vector<SqvIcmColor> results(size_t(in.size()));
    for (int i = 0; i < in.size(); ++i) {
        const float values[3] = {in[i].x(), in[i].y(), in[i].z()};
        for (int c = 0; c < 3; ++c) {
            // the product in single precision, as the values have always been sent
            const double scaled = double(values[c] * 65535.0f) + 0.5;
            records[size_t(i)].channel[c] = quint16(std::min(65535.0, std::max(0.0, scaled)));
        }
    }
    if (!translateColors(transform, records.data(), quint32(records.size()), EqvIcmColorType::Rgb,
            results.data(), EqvIcmColorType::Rgb))
        return kErrorTranslation;
    out.clear();
    for (const SqvIcmColor& r : results)
        out.append(QVector4D(float(r.channel[0] / 65535.0), float(r.channel[1] / 65535.0),
            float(r.channel[2] / 65535.0), 0.0f));
    return 0;
}

QImage CqvConvertICM2::toQImage(const CqvBitmapBase* bitmap)
{
    if (!bitmap) return QImage();
    const int width = bitmap->getWidth();
    const int height = bitmap->getHeight();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    mainTransform();
    displayTransform();
    // every strip writes (and so first touches) its own rows, the ones it cannot convert as
    // transparent black; bits() is taken here so that no strip detaches the image
    image.bits();
    forEachRowStrip(0, height, [this, bitmap, &image](int first, int end) {
        toQImageThreaded(qMakePair(first, end), bitmap, &image);
    });
    return image;
}

bool CqvConvertICM2::canMakeQImage(const CqvBitmapBase* bitmap)
{
    const auto* source = CqvBitmapRGB16::castFrom(bitmap);
    EqvIcmBitmapFormat format;
    return source && source->isLegal() && displayTransform() && outputProfileValid()
        && wordFormatOf(source->getColorMode(), format) && wordFormatOf(mOutputSpace, format);
}

void CqvConvertICM2::toQImageThreaded(QPair<int, int> rows, const CqvBitmapBase* bitmap, QImage* image)
{
    if (!image) return;
    int y = qMax(rows.first, 0);
    const int end = qMin(rows.second, image->height());
    convertQImageRows(y, end, bitmap, image);
    // the rows left over: transparent black
    uchar* bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    for (; y < end; ++y) std::memset(bits + y * bytesPerLine, 0, size_t(bytesPerLine));
}

void CqvConvertICM2::convertQImageRows(int& y, int end, const CqvBitmapBase* bitmap, QImage* image)
{
    if (!bitmap) return;
    if (bitmap->getPixelTypeId() != qvPixelTypeIdRGB16) {
        qvDebug(QStringLiteral("CqvConvertICM2::toQImageThreaded error: unsopported bitmap type %1")
                    .arg(bitmap->getPixelTypeId()));
        return;
    }
    const auto* source = CqvBitmapRGB16::castFrom(bitmap);
    HqvIcmTransform transform;
    {
        QMutexLocker lock(&mMutex);
        transform = mDisplayTransform;
    }
    if (!source || !source->isLegal() || !transform || !outputProfileValid()) return;
    EqvIcmBitmapFormat sourceFormat;
    EqvIcmBitmapFormat destinationFormat;
    if (!wordFormatOf(source->getColorMode(), sourceFormat) || !wordFormatOf(mOutputSpace, destinationFormat))
        return;

    const int width = source->getWidth();
    std::vector<quint16> converted(size_t(width) * 3);
    uchar* bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    for (; y < end; ++y) {
        const auto row = source->getLineRef(y);
        if (row.isNull()
            || !translateBitmapBits(transform, row.get()->data(), sourceFormat, quint32(width), 1,
                quint32(width) * 6, converted.data(), destinationFormat, quint32(width) * 6))
            break;
        auto* target = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        for (int x = 0; x < width; ++x) {
            // high bytes, not rounded; a Lab output shows L, a and b as red, green and blue
            const quint16* c = &converted[size_t(x) * 3];
            target[x]
                = 0xFF000000u | (quint32(c[0] >> 8) << 16) | (quint32(c[1] >> 8) << 8) | quint32(c[2] >> 8);
        }
    }
}
