/*
 * Decodes and encodes JPEG 2000 images, as boxed files or bare codestreams, and carries their
 * colour description, resolution and metadata along. The loading methods meet in loadAtLevel,
 * which fills mHead through loadImageInformation, chooses how many resolution levels to drop and
 * lets loadBitmapT decode from mFile into a four-channel bitmap of 8 or 16 bits. loadBitmapT
 * relies on mHead and on an open, positioned mFile, so the head has to be read first. Saving goes
 * from saveBitmap through writeCodestream to pushStripesT, writes to temporary files and replaces
 * the target after the result has been read back. The encoder settings travel through setParameter
 * and getParameter, which cloning uses too.
 */
#include "Files/qvImageFileJPG2000.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvJpeg2000Reader.h"
#include "Platform/qvJpeg2000Writer.h"

#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>

namespace {
// A preview has at most this many pixels.
constexpr double kPreviewPixels = 1875000.0;
// Above this many pixels the image offers reduced-resolution loading.
constexpr double kReducedLoadPixels = 10000000.0;
// Fixed-point samples of the colour conversion carry 13 fraction bits.
constexpr double kFixedOne = 8192.0;

// Colour spaces that the decoder runs through the conversion to sRGB.
bool isConversionSpace(int space)
{
    // Spaces 11 and 12 are listed, but both callers deal with them before they ask: colourModeOf
    // excludes them and loadBitmapT inverts them in an earlier branch.
    switch (space) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 9:
    case 11:
    case 12:
    case 15:
    case 18:
    case 22:
    case 24:
    case 200:
        return true;
    default:
        return false;
    }
}

CqvProfileBase standardSRGB()
{
    return CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB");
}

CqvQString integerList(qint64 value)
{
    CqvQString text = intToValueString(1);
    return text.append(intToValueString(value));
}

// Colour mode and profile from the colour description and the channel count.
EqvColorMode colourModeOf(const SqvJpeg2000Boxes& boxes, int channels, CqvProfileBase& profile)
{
    // Without a colour description the channel count alone decides. Two channels, or more than
    // four, give no mode, and loadBitmapT then refuses the image.
    if (!boxes.hasColour) {
        if (channels == 1) return EqvColorMode_Gray;
        if (channels == 3) return EqvColorMode_RGB;
        if (channels == 4) return EqvColorMode_CMYK;
        return EqvColorMode_None;
    }
    const int space = boxes.colourSpace;
    // The spaces that are converted to sRGB (bi-level, YCbCr forms, vendor); CMY and CMYK are
    // inverted instead.
    if (isConversionSpace(space) && space != 11 && space != 12) {
        // loadBitmapT converts the samples of these spaces after decoding, so the profile set here
        // describes the converted pixels and not the stored ones.
        profile = standardSRGB();
        return EqvColorMode_RGB;
    }
    switch (space) {
    case 11:
    case 12:
        return channels == 4 ? EqvColorMode_CMYK : EqvColorMode_CMY;
    case 14:
        return EqvColorMode_Lab;
    case 16:
        profile = standardSRGB();
        // A fourth channel beside enumerated sRGB is taken as infrared. writeCodestream depends on
        // this: it stores RGBIR under space 16 too, and the channel count restores the mode.
        return channels == 4 ? EqvColorMode_RGBIR : EqvColorMode_RGB;
    case 17:
        return EqvColorMode_Gray;
    case 20:
    case 21:
        return channels == 4 ? EqvColorMode_RGBIR : EqvColorMode_RGB;
    case 100:
    case 101:
    case 102: {
        // The mode is a first guess from the kind of profile description. Space 102 has none, so
        // an image with that space and no valid profile ends without a mode and is not loaded.
        EqvColorMode mode = space == 100 ? EqvColorMode_Gray
            : space == 101               ? EqvColorMode_RGB
                                         : EqvColorMode_None;
        if (!boxes.icc.isEmpty()) {
            CqvProfileICM2 icc;
            icc.setFromMemory(boxes.icc.constData(), quint32(boxes.icc.size()));
            if (icc.isValid()) {
                const int fromProfile = icc.getColorSpace();
                // The profile's own colour space outranks the guess, so a CMYK profile under space
                // 101 gives CMYK. An unknown value leaves the guess as it is.
                if (NqvColorMode::isValid(fromProfile)) mode = EqvColorMode(fromProfile);
                // An RGB profile describes the colour channels of an image with infrared too,
                // as the enumerated sRGB does.
                if (mode == EqvColorMode_RGB && channels == 4) mode = EqvColorMode_RGBIR;
                profile = icc;
            }
        }
        return mode;
    }
    default:
        return EqvColorMode_None;
    }
}
} // namespace

CqvImageFileJPG2000::CqvImageFileJPG2000()
{
    resetState();
}

// Copies the parameters by way of a CqvParameterSet. The loaded head and the open file stay with
// the other object.
CqvImageFileJPG2000::CqvImageFileJPG2000(CqvImageFileJPG2000& other) : CqvImageFileJPG2000()
{
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileJPG2000::~CqvImageFileJPG2000()
{
    CqvImageFileBase::init();
    resetState();
}

// Puts the encoder settings back to their defaults along with the file and the head. Since
// loadImageInformation begins with this call, settings meant for saveBitmap must be set after any
// load or type check on the same object.
void CqvImageFileJPG2000::resetState()
{
    if (!mInitialised) mInitialised = true;
    mFile.reset();
    mHead.clear(false);
    mLossless = true;
    mLossyOption = 0;
    mLossyQuality = 80;
    mLossyRatio = 10;
    mLossySize = 3000;
}

void CqvImageFileJPG2000::init()
{
    CqvImageFileBase::init();
    resetState();
}

CqvBitmapBase* CqvImageFileJPG2000::loadThumbnail(const QString& path, qint64 offset)
{
    return loadPreviewBitmap(path, offset);
}

std::vector<CqvQString> CqvImageFileJPG2000::getExtensions()
{
    return {CqvQString("jp2"), CqvQString("jpf"), CqvQString("jpx"), CqvQString("j2k")};
}

// Restricts what saveBitmap accepts. Loading can yield more, as colourModeOf also returns CMY and
// Lab.
bool CqvImageFileJPG2000::supportsColorMode(EqvColorMode mode)
{
    return mode == EqvColorMode_Gray || mode == EqvColorMode_RGB || mode == EqvColorMode_CMYK
        || mode == EqvColorMode_RGBIR;
}

// Checks the signature first and then reads the image head, so a file with the right first bytes
// but no usable colour mode is turned down. The second step replaces mHead and mPath and resets
// the settings. A header passed by the caller must have at least 24 readable bytes.
bool CqvImageFileJPG2000::isFileOfType(const QString& path, const unsigned char* header)
{
    // Zero-filled, so the comparisons below stay defined when the file is shorter than 32 bytes.
    unsigned char buffer[33] = {};
    if (!header) {
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (!file || !file->open(QIODevice::ReadOnly)) return false;
        const qint64 read = file->read(reinterpret_cast<char*>(buffer), 32);
        file->close();
        if (read <= 0) return false;
        header = buffer;
    }
    // The file-type box must follow the 12-byte signature box directly.
    const QByteArray brand(reinterpret_cast<const char*>(header) + 16, 8);
    // Bytes 0 to 11 are the signature box and 12 to 15 the length of the next one, so its type
    // "ftyp" starts at 16 and the brand at 20.
    const bool family = brand == QByteArray("ftypjp2 ", 8) || brand == QByteArray("ftypjpx ", 8);
    // A bare codestream has no boxes and starts with its SOC marker, FF 4F.
    const bool codestream = header[0] == 0xFF && header[1] == 0x4F;
    if (!family && !codestream) return false;
    loadImageInformation(path, 0);
    return mHead.getBitsPerChannel() > 0 && mHead.getColorMode() != EqvColorMode_None;
}

// Fills mHead from the open mFile at its current position. The head is cleared first, so after a
// failure its bits per channel are 0, which is what loadImageInformation and loadAtLevel test for.
bool CqvImageFileJPG2000::readHeader()
{
    mHead.clear(false);
    if (!mFile) return false;
    CqvJpeg2000Reader reader(mFile->getDevice());
    reader.setSourceName(mFile->fileName());
    if (!reader.open("CqvImageFileJPG2000::readHeader")) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::readHeader(): failed to read header\n"));
        return false;
    }
    const auto& channels = reader.channels();
    const int n = int(channels.size());
    // The first channel's precision stands for the whole image. Channels of another precision are
    // fitted to it by SampleRule when the pixels are loaded.
    mHead.setBitsPerChannel(uint8_t(channels.front().precision));
    mHead.setChannelCount(uint8_t(std::min(n, 255)));
    mHead.setSize(reader.width(), reader.height());
    // The file counts pixels per metre and the head pixels per inch: 11811 * 0.0254 gives 300. The
    // vertical value serves both directions.
    const double resolution = reader.boxes().captureResolutionY * 0.0254;
    mHead.setResolutionUnchecked(resolution, resolution);
    CqvParameterSet& set = mHead.parameterSet();
    set.setValue("SupportedResolutions", integerList(qint64(std::round(resolution))));
    set.setValue("HighestResolutionMaxPixels", doublePairToValueString(reader.width(), reader.height()));
    CqvProfileBase profile;
    const EqvColorMode mode = colourModeOf(reader.boxes(), n, profile);
    mHead.setColorMode(mode);
    if (profile.isValid()) mHead.setProfile(profile);
    return true;
}

// Reports failure through the returned head, which then has 0 bits per channel. The file is closed
// before the metadata readers run, as they open the image themselves by its path.
CqvBitmapHead CqvImageFileJPG2000::loadImageInformation(const QString& path, qint64 offset)
{
    resetState();
    mPath = path;
    mFile.reset(CqvFilePathList::instance().createFilePath(path, false));
    if (!mFile || !mFile->open(QIODevice::ReadOnly)) return mHead;
    if (offset >= 0 && mFile->seek(offset, 0) == offset) readHeader();
    mFile->close();
    if (mHead.getBitsPerChannel() == 0) return mHead;

    // The metadata reader gets the plain path, so the five characters of "file:" are cut off. The
    // IPTC reader below takes the path with its prefix.
    const QString plain = path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
    if (!readMetadataFromFile(plain))
        qvDebug(QStringLiteral(
            "CqvImageFileJPG2000::loadImageInformation: metadata not read from jpeg2000 format"));
    mHead.iptc().readIPTC(path);
    CqvParameterSet& set = mHead.parameterSet();
    markAsImageFileHead(mHead);
    mHead.setResolution(mHead.getResolutionX(), mHead.getResolutionY());
    mHead.setFileResolution(mHead.getResolutionX(), mHead.getResolutionY());
    const int width = mHead.getWidth();
    const int height = mHead.getHeight();
    // Both entries were set by readHeader already; they are written again from the resolution as
    // it stands after the metadata and setResolution.
    set.setValue("SupportedResolutions", integerList(qint64(mHead.getResolutionX())));
    set.setValue("HighestResolutionMaxPixels", doublePairToValueString(width, height));
    // Multiplied as doubles, since the product of two int sides can overflow. The limit itself is
    // excluded: 4000 x 2500 is exactly 10 million and gives false.
    set.setValue("HasRoDiRU", double(width) * double(height) > kReducedLoadPixels);
    if (previewDiscardLevels() > 0) {
        // Fewer pixels over the same physical size mean a lower resolution: a preview 1500 wide of
        // an image 6000 wide at 300 gets 75.
        const double scale = double(previewSize().first) / width;
        mHead.setPreviewResolution(mHead.getResolutionX() * scale, mHead.getResolutionY() * scale);
    }
    return mHead;
}

// Counts the halvings of both sides until the pixel limit is met. For 6000 x 4000 the steps are
// 24, 6 and 1.5 million pixels, so the result is 2. An empty head gives 0, and the bound of 31
// keeps the shift valid for the int sides in previewSize.
int CqvImageFileJPG2000::previewDiscardLevels() const
{
    const qint64 w = mHead.getWidth();
    const qint64 h = mHead.getHeight();
    int d = 0;
    while (d < 31 && double(w >> d) * double(h >> d) > kPreviewPixels) ++d;
    return d;
}

// Rounds down by the same shift as loadBitmapT, so the announced size matches the loaded preview
// as long as the codestream has that many levels.
QPair<int, int> CqvImageFileJPG2000::previewSize() const
{
    const int d = previewDiscardLevels();
    return qMakePair(mHead.getWidth() >> d, mHead.getHeight() >> d);
}

// Does the work for full, preview and reduced loading. A non-empty `cover` overrides `preview`.
// The caller owns the returned bitmap, which is null when the head, the file or the decoding
// failed.
CqvBitmapBase* CqvImageFileJPG2000::loadAtLevel(const QString& path, qint64 offset, bool preview, CqvSizeT<int> cover)
{
    resetState();
    loadImageInformation(path, offset);
    if (mHead.getBitsPerChannel() == 0) return nullptr;
    // loadImageInformation has closed its file, so it is opened and positioned once more for the
    // decoder.
    mFile.reset(CqvFilePathList::instance().createFilePath(path, false));
    if (!mFile || !mFile->open(QIODevice::ReadOnly)) return nullptr;
    if (offset < 0 || mFile->seek(offset, 0) != offset) return nullptr;
    int levels = preview ? previewDiscardLevels() : 0;
    if (cover.width > 0 && cover.height > 0) {
        const qint64 w = mHead.getWidth();
        const qint64 h = mHead.getHeight();
        // Drops levels while the next smaller image would still cover both sides. For 6000 x 4000
        // and a cover of 1000 x 1000, level 2 gives 1500 x 1000 and level 3 only 750 x 500, so 2
        // is kept. A cover larger than the image leaves 0, the full size.
        levels = 0;
        while (levels < 31 && (w >> (levels + 1)) >= cover.width && (h >> (levels + 1)) >= cover.height) ++levels;
    }
    CqvBitmapBase* bitmap = mHead.getBitsPerChannel() <= 8
        ? loadBitmapT<CqvPixelT<unsigned char, 4, 255>>(levels)
        : loadBitmapT<CqvPixelT<unsigned short, 4, 65535>>(levels);
    mFile->close();
    return bitmap;
}

// Cropping belongs to this entry point; previews and reduced bitmaps with a non-empty cover come
// back uncropped.
CqvBitmapBase* CqvImageFileJPG2000::loadBitmap(const QString& path, qint64 offset)
{
    return cropLoadedBitmap(loadAtLevel(path, offset, false));
}

CqvBitmapBase* CqvImageFileJPG2000::loadPreviewBitmap(const QString& path, qint64 offset)
{
    return loadAtLevel(path, offset, true);
}

// Works by path, because loadAtLevel opens a file of its own. The caller's file is closed here and
// stays closed.
CqvBitmapBase* CqvImageFileJPG2000::loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover)
{
    const QString path = file->fileName();
    file->close();
    return loadReducedBitmap(path, offset, cover);
}

CqvBitmapBase* CqvImageFileJPG2000::loadReducedBitmap(const QString& path, qint64 offset, CqvSizeT<int> cover)
{
    // An empty cover asks for the whole image and therefore takes the cropping path of loadBitmap.
    if (cover.width <= 0 || cover.height <= 0) return loadBitmap(path, offset);
    return loadAtLevel(path, offset, false, cover);
}

namespace {
// How one channel's decoded integers become bitmap samples: re-centred on the channel's own
// precision, offset by half the image's range and shifted to the bitmap's nominal width.
struct SampleRule
{
    // For an unsigned channel as deep as the image the two halves cancel and the offset is 0. A
    // signed 8-bit channel gets +128, so -128 becomes 0. An unsigned 8-bit channel in a 12-bit
    // image gets 2048 - 128 = 1920, which moves its middle 128 to 2048 without stretching its
    // range.
    qint64 offset;
    // At most one of the two shifts is non-zero. A 12-bit image in 16-bit samples shifts left by
    // 4, so 2048 becomes 32768; the right shift serves images deeper than 16 bits.
    int shiftLeft;
    int shiftRight;
    qint64 maximum;

    SampleRule(const CqvJpeg2000Reader::SqvChannel& channel, int imageBits, int nominalBits, qint64 max)
        : offset((channel.isSigned ? 0 : -(qint64(1) << (channel.precision - 1)))
            + (qint64(1) << (imageBits - 1))),
          shiftLeft(std::max(0, nominalBits - imageBits)),
          shiftRight(std::max(0, imageBits - nominalBits)),
          maximum(max)
    { }

    qint64 operator()(int32_t v) const
    {
        const qint64 u = qint64(v) + offset;
        // Decoded values can overshoot their range at both ends. Cutting off here also keeps
        // negative numbers out of the shifts; the upper end is limited in the next line.
        if (u <= 0) return 0;
        return std::min(maximum, (u << shiftLeft) >> shiftRight);
    }
};
} // namespace

// Decodes mFile into a new bitmap in three passes: samples placed region by region, then ink
// inverted or colour converted over the whole image, then profile, resolution and Exif copied from
// mHead. Needs mHead filled and mFile open at the image's offset.
template<class P>
CqvBitmapBase* CqvImageFileJPG2000::loadBitmapT(int discardLevels)
{
    using Sample = typename P::SampleType;
    constexpr int maxValue = P::maxValue;
    constexpr int nominalBits = int(8 * sizeof(Sample));
    if (mHead.getColorMode() == EqvColorMode_None || qint64(mHead.getWidth()) * mHead.getHeight() == 0
        || mHead.getChannelCount() == 0)
        return nullptr;
    CqvJpeg2000Reader reader(mFile->getDevice());
    reader.setThreads(std::max(1, QThread::idealThreadCount()));
    reader.setSourceName(mFile->fileName());
    // The bitmap is sized from mHead, so a codestream that now reports other dimensions is
    // refused.
    if (!reader.open("CqvImageFileJPG2000::loadBitmapT") || reader.width() != mHead.getWidth()
        || reader.height() != mHead.getHeight()) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::loadBitmapT(): failed to load bitmap\n"));
        return nullptr;
    }
    const SqvJpeg2000Boxes& boxes = reader.boxes();
    const auto& channels = reader.channels();
    const int channelCount = int(channels.size());
    // Channels past the fourth have no place in the pixel type and are dropped.
    const int placed = std::min(channelCount, P::channels);
    // A codestream with fewer levels than the rule asks for gives its smallest image.
    const int levels = std::min(discardLevels, reader.maxDiscardLevels());
    // The sides round down, while the decoded planes may be a pixel larger; placeRegion clips them
    // to the bitmap.
    const int width = levels == 0 ? mHead.getWidth() : mHead.getWidth() >> levels;
    const int height = levels == 0 ? mHead.getHeight() : mHead.getHeight() >> levels;
    // Both limits are checked before the bitmap is allocated and decoding starts.
    if (!checkDecodedSize(mPath, width, height, P::channels, nominalBits) || !reader.withinSampleBudget())
        return nullptr;
    std::unique_ptr<CqvBitmapT<P>> bitmap(new CqvBitmapT<P>);
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), mHead.getColorMode(), 0)) return nullptr;

    const int imageBits = mHead.getBitsPerChannel();
    // The lower bound of 1, here and for the channel sizes below, keeps the factor divisions away
    // from zero.
    const int decodedWidth = std::max(1, reader.reducedWidth(levels));
    const int decodedHeight = std::max(1, reader.reducedHeight(levels));
    std::vector<SampleRule> rules;
    std::vector<int> factorX(size_t(placed), 1);
    std::vector<int> factorY(size_t(placed), 1);
    for (int c = 0; c < placed; ++c) {
        rules.emplace_back(channels[size_t(c)], imageBits, nominalBits, maxValue);
        const qint64 cw = std::max(1, reader.reducedChannelWidth(c, levels));
        const qint64 ch = std::max(1, reader.reducedChannelHeight(c, levels));
        // The factor says how many bitmap columns one sample of a subsampled channel fills.
        // Rounding up handles odd sizes: 1001 columns over 501 samples give (1001 + 500) / 501 =
        // 2, where plain division would give 1.
        factorX[size_t(c)] = int((decodedWidth + cw - 1) / cw);
        factorY[size_t(c)] = int((decodedHeight + ch - 1) / ch);
    }

    // Writes one decoded region into the bitmap. Each plane has its own origin and size in its
    // channel's grid, and the factors bring these to bitmap coordinates.
    const auto placeRegion = [&](const std::vector<CqvJpeg2000Reader::SqvPlane>& planes) {
        const int count = std::min(placed, int(planes.size()));
        // Starting with an inverted range makes the row loop empty when no plane arrives.
        // Otherwise the loop covers the union of the rows of all planes.
        qint64 top = height;
        qint64 bottom = 0;
        for (int c = 0; c < count; ++c) {
            top = std::min(top, qint64(planes[size_t(c)].y0) * factorY[size_t(c)]);
            bottom = std::max(
                bottom, qint64(planes[size_t(c)].y0 + planes[size_t(c)].height) * factorY[size_t(c)]);
        }
        top = std::max<qint64>(top, 0);
        bottom = std::min<qint64>(bottom, height);
        for (qint64 y = top; y < bottom; ++y) {
            const CqvSmartPixelPointer<P> line = bitmap->getLineRef(int(y));
            if (line.isNull()) return false;
            P* row = line.get();
            for (int c = 0; c < count; ++c) {
                const auto& plane = planes[size_t(c)];
                const int k = factorX[size_t(c)];
                // Subsampled rows are repeated: with factor 2 and a plane starting at 0, bitmap
                // rows 4 and 5 both read source row 2.
                const qint64 r = y / factorY[size_t(c)] - plane.y0;
                // The loop runs over the union of rows, so a row can lie outside this channel's
                // part of the region.
                if (r < 0 || r >= plane.height) continue;
                const int32_t* source = plane.data + r * plane.width;
                const qint64 left = std::max<qint64>(0, qint64(plane.x0) * k);
                const qint64 right = std::min<qint64>(width, qint64(plane.x0 + plane.width) * k);
                const SampleRule& rule = rules[size_t(c)];
                // Full-resolution channels walk a pointer, which spares a division per pixel. The
                // other branch repeats each sample k times.
                if (k == 1) {
                    const int32_t* s = source + (left - plane.x0);
                    for (qint64 x = left; x < right; ++x) row[x][c] = Sample(rule(*s++));
                } else {
                    for (qint64 x = left; x < right; ++x) row[x][c] = Sample(rule(source[x / k - plane.x0]));
                }
            }
        }
        return true;
    };
    if (!reader.decode(levels, placeRegion)) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::loadBitmapT(): failed to load bitmap\n"));
        return nullptr;
    }

    const int space = boxes.hasColour ? boxes.colourSpace : -1;
    // Ink samples count up from no ink whether an enumerated space or a profile describes
    // them; the bitmap's CMY and CMYK count from full ink.
    const EqvColorMode mode = mHead.getColorMode();
    // Spaces 100 to 102 say only that a profile describes the colour, so the mode derived from
    // that profile has to show whether the samples are ink.
    const bool profileInk
        = space >= 100 && space <= 102 && (mode == EqvColorMode_CMYK || mode == EqvColorMode_CMY);
    // The last case matches colourModeOf, which takes four channels without a description as CMYK.
    // In 8 bits, no ink is 0 in the file and 255 in the bitmap.
    if (space == 11 || space == 12 || profileInk || (!boxes.hasColour && channelCount == 4)) {
        for (int y = 0; y < height; ++y) {
            P* row = bitmap->getLineRef(y).get();
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < P::channels; ++c) row[x][c] = Sample(maxValue - row[x][c]);
        }
    } else if (boxes.hasColour && isConversionSpace(space) && channelCount > 2
        && NqvJpeg2000::hasSRGBConversion(space)) {
        // Samples scale by 2^P (M + 1), so that the neutral chroma value 2^(P-1) is exactly 0.
        constexpr double range = double(maxValue) + 1.0;
        // One row per channel, side by side, because the conversion works in place on three
        // separate arrays. In 8 bits a sample of 128 becomes (128 / 256 - 0.5) * 8192 = 0 and a
        // sample of 0 becomes -4096, well within 16 bits.
        std::vector<int16_t> lines(size_t(width) * 3);
        int16_t* l[3] = {lines.data(), lines.data() + width, lines.data() + 2 * width};
        for (int y = 0; y < height; ++y) {
            P* row = bitmap->getLineRef(y).get();
            for (int c = 0; c < 3; ++c)
                for (int x = 0; x < width; ++x)
                    l[c][x] = int16_t(std::lround((double(row[x][c]) / range - 0.5) * kFixedOne));
            NqvJpeg2000::convertToSRGB(space, l[0], l[1], l[2], width);
            for (int c = 0; c < 3; ++c)
                for (int x = 0; x < width; ++x) {
                    const double t = l[c][x] / kFixedOne + 0.5;
                    // The conversion can leave the sample range, and even t = 1.0 maps to 256 in 8
                    // bits, so the result is clamped before the cast.
                    row[x][c] = Sample(std::clamp(std::floor(t * range + 0.5), 0.0, double(maxValue)));
                }
        }
    }

    bitmap->setProfile(mHead.getProfile());
    // Reduced bitmaps keep their physical size: a quarter of the width at 300 gives 75.
    const double scale = levels == 0 ? 1.0 : double(width) / mHead.getWidth();
    bitmap->setResolutionX(mHead.getResolutionX() * scale);
    bitmap->setResolutionY(mHead.getResolutionY() * scale);
    bitmap->setGamma(mHead.getGamma());
    bitmap->setExif(mHead.getExif());
    // The caller takes ownership. On the earlier exits the unique_ptr frees the unfinished bitmap.
    return bitmap.release();
}

// These are the two pixel types that loadAtLevel chooses between.
template CqvBitmapBase* CqvImageFileJPG2000::loadBitmapT<CqvPixelT<unsigned char, 4, 255>>(int);
template CqvBitmapBase* CqvImageFileJPG2000::loadBitmapT<CqvPixelT<unsigned short, 4, 65535>>(int);

// Gives the share of the uncompressed bytes that the encoder may use. Quality 80 has index (80 -
// 6) / 5 = 14, so 2.4 / 8 = 0.3; quality 100 reaches the last entry, index 18.
double CqvImageFileJPG2000::qualityToRateFactor(int quality)
{
    // Bits per sample by steps of five qualities from 6 up; the fraction is a byte's share.
    static const double bits[]
        = {0.1, 0.25, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.15, 1.3, 1.5, 1.75, 2.0, 2.4, 3.0, 4.0, 4.5, 5.0};
    const int q = qint16(quality);
    // Quality 5, which setParameter accepts, takes this lowest rate, as does any value outside the
    // table.
    if (q < 6 || q > 100) return 0.05 / 8.0;
    return bits[(q - 6) / 5] / 8.0;
}

// Copies one band of bitmap rows into the encoder's planes, splitting interleaved pixels by tile
// and channel. The planes are untyped, so their samples must be as wide as P's; writeCodestream
// keeps the precision above 8 for 16-bit types.
template<class P>
bool CqvImageFileJPG2000::pushStripesT(
    const CqvBitmapBase& bitmap, int components, const SqvJpeg2000Band& band)
{
    using Sample = typename P::SampleType;
    const auto* typed = CqvBitmapT<P>::castFrom(&bitmap);
    if (!typed) return false;
    // Reverses the inversion of loadBitmapT: the bitmap counts CMYK from full ink, the file from
    // no ink.
    const bool invert = bitmap.getColorMode() == EqvColorMode_CMYK;
    const int count = std::min(components, P::channels);
    for (int r = 0; r < band.rows; ++r) {
        const CqvSmartPixelPointer<P> line = typed->getLineRef(band.top + r);
        if (line.isNull()) return false;
        const P* row = line.get();
        for (const SqvJpeg2000Band::Tile& tile : band.tiles) {
            const P* pixel = row + tile.left;
            for (int c = 0; c < count; ++c) {
                // Planes are packed without padding, so a row starts at r times the tile's width,
                // with r counted from the top of the band.
                Sample* out = static_cast<Sample*>(tile.planes[size_t(c)]) + size_t(r) * size_t(tile.width);
                if (invert) {
                    for (int x = 0; x < tile.width; ++x) out[x] = Sample(P::maxValue - pixel[x][c]);
                } else {
                    for (int x = 0; x < tile.width; ++x) out[x] = pixel[x][c];
                }
            }
        }
    }
    return true;
}

template bool CqvImageFileJPG2000::pushStripesT<CqvPixelT<unsigned char, 4, 255>>(
    const CqvBitmapBase&, int, const SqvJpeg2000Band&);
template bool CqvImageFileJPG2000::pushStripesT<CqvPixelT<unsigned char, 1, 255>>(
    const CqvBitmapBase&, int, const SqvJpeg2000Band&);
template bool CqvImageFileJPG2000::pushStripesT<CqvPixelT<unsigned short, 4, 65535>>(
    const CqvBitmapBase&, int, const SqvJpeg2000Band&);
template bool CqvImageFileJPG2000::pushStripesT<CqvPixelT<unsigned short, 3, 65535>>(
    const CqvBitmapBase&, int, const SqvJpeg2000Band&);
template bool CqvImageFileJPG2000::pushStripesT<CqvPixelT<unsigned short, 1, 65535>>(
    const CqvBitmapBase&, int, const SqvJpeg2000Band&);

// Builds the settings, collects the metadata boxes through the scratch file and then encodes into
// `file`. The boxes have to be ready before the encoder starts, because they are part of the
// settings it receives; a metadata failure therefore ends the save before any encoding. On failure
// `error` holds the reason, and the caller removes both files.
bool CqvImageFileJPG2000::writeCodestream(QFile& file, const CqvBitmapBase& bitmap, const QString& scratchPath,
    const QString& targetPath, QString& error)
{
    const int typeId = bitmap.getPixelTypeId();
    // Type ids 3 to 5 have 16-bit samples, 0 and 1 have 8-bit ones. The next line gives their
    // channels per pixel, which caps the component count.
    const bool wide = typeId >= 3;
    const int samples = typeId == 0 || typeId == 3 ? 4 : typeId == 4 ? 3 : 1;
    CqvJpeg2000Writer::SqvSettings settings;
    settings.width = bitmap.getWidth();
    settings.height = bitmap.getHeight();
    settings.components = std::clamp(bitmap.getChannelCount(), 1, samples);
    // Holds the precision to what fits the sample type: a 16-bit pixel type marked as 8 bits is
    // written with 9, so that its planes stay two bytes wide.
    settings.precision = std::clamp(bitmap.getBitsPerChannel(), wide ? 9 : 1, wide ? 16 : 8);
    settings.lossless = mLossless;
    settings.threads = std::max(1, QThread::idealThreadCount());
    // Converts pixels per inch to pixels per metre, the reverse of readHeader: 300 becomes about
    // 11811. The larger of the two directions is stored.
    settings.resolution = std::max(bitmap.getResolutionX(), bitmap.getResolutionY()) * 100.0 / 2.54;
    if (!mLossless) {
        const double uncompressed
            = double(settings.width) * settings.height * settings.components * (wide ? 2 : 1);
        // Option 1 divides by the ratio, option 0 uses the quality and option 2 a size in units of
        // 1024 bytes, so 3000 means 3072000 bytes. setParameter keeps the ratio at 1 or more,
        // which makes the division valid.
        double target = uncompressed / mLossyRatio;
        if (mLossyOption == 0) target = uncompressed * qualityToRateFactor(mLossyQuality);
        if (mLossyOption == 2) target = double(mLossySize) * 1024.0;
        settings.byteTarget = std::max<qint64>(1, qint64(target));
    }
    // These numbers are the ones colourModeOf reads back. RGBIR shares 16 with RGB and is told
    // apart by its four channels.
    switch (bitmap.getColorMode()) {
    case EqvColorMode_Gray:
        settings.colourSpace = 17;
        break;
    case EqvColorMode_CMYK:
        settings.colourSpace = 12;
        break;
    default:
        settings.colourSpace = 16;
        break;
    }
    CqvProfileBase profile = bitmap.getProfile();
    if (profile.isValid() && profile.loadIntoMemory()) {
        CqvMemBufferT<uchar> bytes;
        // A profile whose stored length disagrees with its bytes cannot describe the colour.
        if (profile.copyBytesTo(bytes) && bytes.length() >= 132
            && qint64(qFromBigEndian<quint32>(bytes.data())) == bytes.length()) {
            settings.icc = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.length()));
        } else {
            const QString name
                = profile.getFilePath().isEmpty() ? profile.getDescription() : profile.getFilePath();
            qvDebug(
                QStringLiteral("CqvImageFileJPG2000::saveBitmap(): incompatible ICC profile: %1").arg(name));
        }
    }

    // The encoder calls this for each band of rows it needs; the pixel type id selects the
    // matching template.
    const auto feed = [&](const SqvJpeg2000Band& band) {
        switch (typeId) {
        case 0:
            return pushStripesT<CqvPixelT<unsigned char, 4, 255>>(bitmap, settings.components, band);
        case 1:
            return pushStripesT<CqvPixelT<unsigned char, 1, 255>>(bitmap, settings.components, band);
        case 3:
            return pushStripesT<CqvPixelT<unsigned short, 4, 65535>>(bitmap, settings.components, band);
        case 4:
            return pushStripesT<CqvPixelT<unsigned short, 3, 65535>>(bitmap, settings.components, band);
        case 5:
            return pushStripesT<CqvPixelT<unsigned short, 1, 65535>>(bitmap, settings.components, band);
        default:
            return false;
        }
    };

    // Exiv2 rewrites a whole file on each step and its own header box on the way (dropping the
    // resolution, turning a grey colour description into sRGB, refusing some colour boxes with
    // a profile as corrupted metadata): its steps run on a small file with our header and an
    // enumerated colour space, and only the metadata boxes it made go into the image file.
    CqvJpeg2000Writer::SqvSettings scratchSettings = settings;
    scratchSettings.icc.clear();
    QFile scratch(scratchPath);
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || scratch.write(CqvJpeg2000Writer::fileHeader(scratchSettings)) < 0 || !scratch.flush()) {
        error = QStringLiteral("the metadata file could not be written: ") + scratch.errorString();
        return false;
    }
    // Closed here because the metadata steps below open the scratch file by its path.
    scratch.close();
    if (!saveMetadataToFile(scratchPath, bitmap)) {
        error = QStringLiteral("the Exif and XMP data could not be written");
        return false;
    }
    // The image is kept without its IPTC record, as for the other formats, but not silently.
    if (!bitmap.getIptc().applyIptcToFile(scratchPath))
        qvDebug(QStringLiteral(
            "CqvImageFileJPG2000::saveBitmap() Failed to apply Iptc data. File might be corrupted. (%1)")
                    .arg(targetPath));
    // Puts the uuid boxes into the settings of the real image, which still hold the ICC profile
    // that the scratch copy dropped.
    if (!scratch.open(QIODevice::ReadOnly)
        || !CqvJpeg2000Writer::topLevelBoxes(scratch, "uuid", settings.extraBoxes)) {
        error = QStringLiteral("the metadata could not be read back");
        return false;
    }
    scratch.close();

    CqvJpeg2000Writer writer(&file);
    if (!writer.write(settings, feed, "CqvImageFileJPG2000::saveBitmap")) {
        error = writer.errorText();
        return false;
    }
    // The error is queried after closing, so that a failure reported by the close itself also
    // counts.
    file.close();
    if (file.error() == QFileDevice::NoError) return true;
    error = file.errorString();
    return false;
}

// Leaves the target untouched until the finished temporary file has been read back; each failure
// before that removes the temporary files and returns false. Afterwards mHead is empty, so a head
// loaded earlier has to be loaded again.
bool CqvImageFileJPG2000::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    const int typeId = bitmap.getPixelTypeId();
    if (typeId != 0 && typeId != 1 && typeId != 3 && typeId != 4 && typeId != 5) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::saveBitmap(): Error: unsupported bitmap type!"));
        return false;
    }
    if (!supportsColorMode(bitmap.getColorMode())) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::saveBitmap(): Error: unsupported color mode!"));
        return false;
    }
    // The result is committed by replacing a local file, which other kinds of path do not offer.
    if (!path.startsWith(QLatin1String("file:"))) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::saveBitmap(): Error: saving to other types than "
                               "\"file:\" is not supported!"));
        return false;
    }
    QString tempPath;
    if (!makeTempFilePath(tempPath, path)) return false;
    QString scratchPath;
    if (!makeTempFilePath(scratchPath, path)) {
        QFile::remove(tempPath);
        return false;
    }
    // Returns false itself, so that a failing step can clean up and leave in one statement.
    const auto discard = [&]() {
        QFile::remove(scratchPath);
        QFile::remove(tempPath);
        return false;
    };
    QFile file(tempPath);
    // Unbuffered, so that a failing write (a full disk) shows at once.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qvDebug(QStringLiteral(
            "CqvImageFileJPG2000::saveBitmap(): Error: Could not open file \"%1\" for reading and writing!")
                    .arg(path));
        return discard();
    }
    QString error;
    if (!writeCodestream(file, bitmap, scratchPath, path, error)) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::saveBitmap(): failed to save bitmap %1: %2").arg(path, error));
        return discard();
    }
    QFile::remove(scratchPath);

    // The file must read before it replaces the target.
    mFile.reset(CqvFilePathList::instance().createFilePath(QStringLiteral("file:") + tempPath, false));
    const bool readable = mFile && mFile->open(QIODevice::ReadOnly) && readHeader();
    if (mFile) mFile->close();
    // Releases the file before commitTempFile puts it in place, since an open handle can block a
    // rename on Windows.
    mFile.reset();
    mHead.clear(false);
    if (!readable) {
        qvDebug(QStringLiteral("CqvImageFileJPG2000::saveBitmap(): the written file does not read back: %1")
                    .arg(tempPath));
        return discard();
    }
    return commitTempFile(tempPath, path);
}

// A value out of range falls back to its default and not to the nearest limit: a quality of 101
// becomes 80, a ratio of 0 becomes 10.
void CqvImageFileJPG2000::setParameter(const CqvParameterSet& parameters)
{
    CqvImageFileBase::setParameter(parameters);
    if (parameters.contains("JPEG2000IsLossless")) parameters.getValue("JPEG2000IsLossless", mLossless);
    parameters.getValue("JPEG2000LossyOption", mLossyOption);
    parameters.getValue("JPEG2000LossyQuality", mLossyQuality);
    parameters.getValue("JPEG2000LossyRatio", mLossyRatio);
    parameters.getValue("JPEG2000LossySize", mLossySize);
    if (mLossyOption < 0 || mLossyOption > 2) mLossyOption = 0;
    if (mLossyQuality < 5 || mLossyQuality > 100) mLossyQuality = 80;
    if (mLossyRatio < 1 || mLossyRatio > 1000) mLossyRatio = 10;
    if (mLossySize < 50 || mLossySize > 100000) mLossySize = 3000;
}

// Writes the keys that setParameter reads. The copy constructor depends on the pair, so a setting
// missing from either one would be lost in clone.
void CqvImageFileJPG2000::getParameter(CqvParameterSet& parameters)
{
    CqvImageFileBase::getParameter(parameters);
    parameters.setValue("JPEG2000IsLossless", mLossless);
    parameters.setValue("JPEG2000LossyOption", mLossyOption);
    parameters.setValue("JPEG2000LossyQuality", mLossyQuality);
    parameters.setValue("JPEG2000LossyRatio", mLossyRatio);
    parameters.setValue("JPEG2000LossySize", mLossySize);
}

// The caller owns the new object, which has the same parameters but no loaded image.
CqvImageFileBase* CqvImageFileJPG2000::clone()
{
    return new CqvImageFileJPG2000(*this);
}
