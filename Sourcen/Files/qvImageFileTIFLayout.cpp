// Which TIFF directory is the main image, its reduced copy, the thumbnail and the infrared
// image; the head without pixels; the own maker note and the private tags.

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvIptc.h"
#include "Files/qvTiffHandle.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <memory>

namespace {
// The first sample of every pixel into a one-channel bitmap of the same size and sample type.
template<class Source, class Target>
void copyFirstChannel(const Source& source, Target& target)
{
    // The loop runs over the source's height and width, so the target must be at least as large;
    // oneChannelInfrared creates it with the source's own size. Only sample 0 is read, whatever
    // the others hold.
    const int width = source.getWidth();
    for (int y = 0; y < source.getHeight(); ++y) {
        const auto in = source.getLineRef(y);
        const auto out = target.getLineRef(y);
        for (int x = 0; x < width; ++x) out[x][0] = in[x][0];
    }
}
using TiffPtr = std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser>;

// Images of at least this many pixels carry a reduced copy for previews.
constexpr double kPreviewPixels = 10000001.0;

// The kMaker numbers are keys inside the maker note, looked up through getQVMakerNotValueByTag;
// the two kTag numbers are ordinary TIFF tags looked up with hasTag. The two kinds are not
// interchangeable.
constexpr uint16_t kTagSoftware = 305;
constexpr uint16_t kTagIccProfile = 34675;
constexpr uint16_t kMakerGamma = 49153;
constexpr uint16_t kMakerVendor = 49154;
constexpr uint16_t kMakerHdrFlag = 49157;
constexpr uint16_t kMakerResolution = 49160;
constexpr uint16_t kMakerModel = 49161;
constexpr uint16_t kTypeUndefined = 7;

// readMakernotes compares the start of the Software text with this prefix. Only on a match does it
// honour the HDR flag and extract a creator version.
const char kSoftwarePrefix[] = "Velmora";

CqvQString listOfOne(quint64 value)
{
    return CqvQString(intToValueString(1), sizeToValueString(value));
}

void setFilmTexts(CqvParameterSet& parameters, const QString texts[3])
{
    parameters.setValue("FilmVendor", texts[0]);
    parameters.setValue("FilmBrand", texts[1]);
    parameters.setValue("FilmType", texts[2]);
}

// Gives an empty text when the tag is missing, which then fails the prefix test in readMakernotes.
// The length is bounded by the entry's size, so the stored bytes need no terminating zero; if
// there is one, the text ends there.
QString softwareText(const CqvExif& exif)
{
    if (!exif.hasTag(kTagSoftware)) return QString();
    const SqvExifEntry entry = exif.getTagEntry(kTagSoftware);
    const char* bytes = reinterpret_cast<const char*>(entry.bytes.data());
    return QString::fromLatin1(bytes, int(qstrnlen(bytes, uint(entry.bytes.size()))));
}
} // namespace

// Returns true only for a large main image followed by a directory marked as a reduced copy. The
// outputs may already be filled when the last test on the subfile type returns false, so callers
// must use them only after true.
bool CqvImageFileTIF::readSecondDirectorySize(const QString& path, QPair<double, double>& resolution, CqvSizeT<int>& size)
{
    const int count = directoryCount(path);
    TiffPtr handle(openTiff(path, 1, 0));
    if (!handle) return false;
    uint32_t width = 0;
    uint32_t length = 0;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &length);
    // The product is formed in double because two 32-bit sizes can overflow an integer product.
    // 4000 x 2500 gives 10000000 and stops here; 4001 x 2500 gives 10002500 and goes on.
    // TIFFReadDirectory comes last as it moves the handle to the second directory, whose size the
    // same two variables then receive.
    if (double(width) * double(length) < kPreviewPixels || count < 2 || !TIFFReadDirectory(handle.get())) return false;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &length);
    size = CqvSizeT<int>(int(qMin<uint32_t>(width, INT_MAX)), int(qMin<uint32_t>(length, INT_MAX)));
    NqvTiffHandle::readResolution(handle.get(), resolution.first, resolution.second);
    uint32_t subfileType = 0;
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfileType);
    return subfileType == FILETYPE_REDUCEDIMAGE;
}

// The layout found by counting directories stands only if the file also carries the own maker
// note; otherwise the answer is 0, so a foreign file with two pages is not taken for one with
// infrared. The Exif data is read with repair switched off, so this query never writes to the
// file.
int CqvImageFileTIF::getStoredImageLayout(const QString& path)
{
    const int layout = directoryLayout(path);
    CqvBitmapHead head;
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
    if (!file) return 0;
    readExifIntoHead(file.get(), head, 0, false);
    return head.getExif().hasOwnMakerNoteFlag() ? layout : 0;
}

bool CqvImageFileTIF::hasUnreadInfrared(const QString& path)
{
    const int layout = directoryLayout(path);
    // Goes on only when the directories look like an infrared layout but getStoredImageLayout
    // refused it for want of the own maker note.
    if (layout == 0 || getStoredImageLayout(path) != 0) return false;
    // The older layout's raw samples sit behind this program's own tag.
    if (layout == -1) return true;
    TiffPtr handle(openTiff(path, 1, 0));
    if (!handle) return false;
    uint32_t mainWidth = 0;
    uint32_t mainLength = 0;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &mainWidth);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &mainLength);
    // Layout 2 keeps the infrared in directory 1. Layout 3 has the reduced copy there, so the
    // infrared follows in directory 2.
    if (!TIFFSetDirectory(handle.get(), tdir_t(layout == 2 ? 1 : 2))) return false;
    // TIFFGetField leaves a variable untouched when the tag is absent, so these start values
    // decide the result then: a missing width stays 0 and fails the final test.
    uint32_t width = 0;
    uint32_t length = 0;
    uint16_t samples = 1;
    uint16_t bits = 1;
    uint32_t subfileType = 0;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &length);
    TIFFGetField(handle.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(handle.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfileType);
    // Another page of a multi-page file is no infrared image: only a mask directory of one
    // channel of 16 bits of the main image's size is, as the writer stores one.
    return subfileType == FILETYPE_MASK && samples == 1 && bits == 16 && width == mainWidth && length == mainLength
        && width > 0;
}

// Gives where the infrared would be: 2 for directory 1, 3 for directory 2 behind a reduced copy,
// -1 for raw samples at the offset named by the private tag, and 0 for none. Only counts, the
// reduced copy and the offset are looked at; whether the file is an own one is decided in
// getStoredImageLayout.
int CqvImageFileTIF::directoryLayout(const QString& path)
{
    const int count = directoryCount(path);
    QPair<double, double> resolution(0.0, 0.0);
    CqvSizeT<int> size;
    const bool preview = readSecondDirectorySize(path, resolution, size);
    const uint64_t irOffset = readIrDataOffset(path);
    int layout = 0;
    // Without an offset there is no -1: two directories of which the second is a reduced copy give
    // 0, while the same pair with an offset gives -1. Three directories with a reduced copy give 3
    // either way, and counts not listed, such as 4, stay 0.
    if (irOffset == 0) {
        if (count == 2 && !preview) layout = 2;
        else if (count == 3 && preview) layout = 3;
    } else {
        if (count == 1 && !preview) layout = -1;
        else if (count == 2 && !preview) layout = 2;
        else if (count == 2 && preview) layout = -1;
        else if (count == 3 && preview) layout = 3;
    }
    return layout;
}

CqvBitmapBase* CqvImageFileTIF::loadBitmap(const QString& path, qint64 offset)
{
    return loadDirectory(path, offset, 0, false, 0);
}

CqvBitmapBase* CqvImageFileTIF::loadPreviewBitmap(const QString& path, qint64 offset)
{
    // The resolution and size are needed only to make the call; the result alone picks directory
    // 1. Without a reduced copy the main image itself is decoded as the preview.
    QPair<double, double> resolution(0.0, 0.0);
    CqvSizeT<int> size;
    return loadDirectory(path, offset, readSecondDirectorySize(path, resolution, size) ? 1 : 0, false, 0);
}

bool CqvImageFileTIF::checkLoad(const QString& path, qint64 offset, bool preview)
{
    // Linear raw loads go their own ways, past the checks of this decoder.
    if (isLinearRaw()) return CqvImageFileBase::checkLoad(path, offset, preview);
    // The load that follows the check starts with the caller's crop, not the one a check left.
    const CqvRectT<int> crop = mCropRect;
    // The real load path runs with this flag set. The class-qualified calls below bypass virtual
    // dispatch, so an override in a derived class is not run instead.
    mChecksOnly = true;
    std::unique_ptr<CqvBitmapBase> none(
        preview ? CqvImageFileTIF::loadPreviewBitmap(path, offset) : CqvImageFileTIF::loadBitmap(path, offset));
    // The flag and the rectangle are members and outlive the call. Left set, the flag would also
    // apply to the next real load, and loadDirectory has shifted the rectangle by the time it
    // succeeds.
    mChecksOnly = false;
    mCropRect = crop;
    // The verdict comes from the failure text, which loadDirectory clears on entry, and not from
    // the returned pointer.
    return mLoadFailure.isEmpty();
}

CqvBitmapBase* CqvImageFileTIF::loadThumbnail(const QString& path, qint64 offset)
{
    // A negative number means that the file could not be opened as TIFF. Directory 0 is a valid
    // answer and decodes the main image as the thumbnail.
    const int directory = thumbnailDirectory(path, offset);
    return directory < 0 ? nullptr : loadDirectory(path, offset, directory, false, 0);
}

CqvBitmapBase* CqvImageFileTIF::loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover)
{
    // the raw format picks its own thumbnail
    if (isLinearRaw()) return CqvImageFileBase::loadThumbnailCovering(file, offset, cover);
    // The name is taken and the caller's file closed before anything else, since the calls below
    // open the path on their own. The caller gets its file object back closed, on failure too.
    const QString path = file->fileName();
    file->close();
    const int directory = thumbnailDirectory(path, offset);
    if (directory < 0) return nullptr;
    // A reduced copy is already small and is decoded as it is. Only the main image, directory 0,
    // takes the way through the cover size.
    if (directory == 1) return loadDirectory(path, offset, 1, false, 0);
    return loadReducedBitmap(path, offset, cover);
}

CqvBitmapBase* CqvImageFileTIF::loadReducedBitmap(const QString& path, qint64 offset, CqvSizeT<int> cover)
{
    // loadDirectory has no parameter for the cover size, so it travels in this member for the
    // length of one load. It must be reset afterwards, or later full loads on the same object
    // would still find it set.
    mReducedCover = cover;
    CqvBitmapBase* bitmap = loadDirectory(path, offset, 0, false, 0);
    mReducedCover = CqvSizeT<int>();
    return bitmap;
}

int CqvImageFileTIF::thumbnailDirectory(const QString& path, qint64 offset)
{
    TiffPtr handle(openTiff(path, 1, offset));
    if (!handle) return -1;
    // Directory 1 only when it is a reduced copy: the second page of a multi-page file is no
    // thumbnail of the first.
    bool reducedSecond = false;
    if (TIFFReadDirectory(handle.get())) {
        uint32_t subfileType = 0;
        TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfileType);
        reducedSecond = subfileType == FILETYPE_REDUCEDIMAGE;
    }
    // The handle is closed first because directoryCount and getStoredImageLayout open the same
    // path again.
    handle.reset();
    int directory = 0;
    if (reducedSecond && directoryCount(path) >= 2) {
        const int layout = getStoredImageLayout(path);
        // In layout 3 directory 1 is the reduced copy, and layout 0 has no infrared that could be
        // there. For layouts 2 and -1 the answer stays 0, the main image.
        if (layout == 0 || layout == 3) directory = 1;
    }
    return directory;
}

CqvBitmapBase* CqvImageFileTIF::loadBitmapIR(const QString& path, qint64 offset)
{
    // Each layout leads to its own source: a directory decoded and then cut down to one channel,
    // or raw samples read straight from the file. The 0 handed to loadBitmapIR_QV6 makes it look
    // the offset up itself.
    switch (getStoredImageLayout(path)) {
    case 2: return oneChannelInfrared(loadDirectory(path, offset, 1, false, 0));
    case 3: return oneChannelInfrared(loadDirectory(path, offset, 2, false, 0));
    case -1: return loadBitmapIR_QV6(path, 0);
    default: return nullptr;
    }
}

// Takes ownership of the decoded bitmap in every case. The result is that same object if it is
// already grey, a new one-channel bitmap otherwise, or null; null input passes through, so a
// failed load needs no test in loadBitmapIR.
CqvBitmapBase* CqvImageFileTIF::oneChannelInfrared(CqvBitmapBase* decoded)
{
    // The directory decoder gives every 16-bit directory four samples; the infrared is one
    // channel, as a scanner delivers it, and the infrared cleaning reads nothing else.
    std::unique_ptr<CqvBitmapBase> source(decoded);
    if (!source) return nullptr;
    const int id = source->getPixelTypeId();
    if (id == qvPixelTypeIdGray16 || id == qvPixelTypeIdGray8) return source.release();
    const auto* four = CqvBitmapT<CqvPixelT<unsigned short, 4, 65535>>::castFrom(source.get());
    const auto* eight = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>::castFrom(source.get());
    if (!four && !eight) {
        qvDebug("CqvImageFileTIF::loadBitmapIR : Error: the infrared image has samples of an unknown kind.");
        return nullptr;
    }
    std::unique_ptr<CqvBitmapBase> grey(createBitmapByPixelType(
        four ? qvPixelTypeIdGray16 : qvPixelTypeIdGray8, EqvColorMode_Gray, source->getSize(), 0));
    if (!grey || !grey->isLegal()) {
        qvDebug("CqvImageFileTIF::loadBitmapIR : Error: no memory for the infrared image.");
        return nullptr;
    }
    if (four)
        copyFirstChannel(*four, *CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>::castFrom(grey.get()));
    else
        copyFirstChannel(*eight, *CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>::castFrom(grey.get()));
    // The new bitmap holds only samples so far. Resolution, origin, gamma, parameters and Exif
    // data must be carried over by hand before the source is destroyed on return.
    grey->setResolutionUnchecked(qMakePair(source->getResolutionX(), source->getResolutionY()));
    grey->setOrigin(source->getOrigin());
    grey->setGamma(source->getGamma());
    grey->setParameterSet(source->getParameterSet());
    grey->setExif(source->getExif());
    return grey.release();
}

CqvBitmapBase* CqvImageFileTIF::loadDirectory(
    const QString& path, qint64 startOffset, int directory, bool useSubDirectory, uint64_t subDirectoryOffset)
{
    // Both texts describe one load only. checkLoad depends on this reset: a text left from an
    // earlier load would make a good file fail the check.
    mFirstTiffError.clear();
    mLoadFailure.clear();
    TiffPtr handle(openTiff(path, 1, startOffset));
    if (!handle) {
        logFailedLoad(path, QStringLiteral("no TIFF stream"));
        return nullptr;
    }
    if (!TIFFSetDirectory(handle.get(), tdir_t(directory)) || isCancelled()) {
        // A cancelled load returns null without being logged as a failure.
        if (!isCancelled()) logFailedLoad(path, QStringLiteral("directory %1 not readable").arg(directory));
        return nullptr;
    }
    if (useSubDirectory) {
        uint64_t offset = subDirectoryOffset;
        uint16_t count = 0;
        uint64_t* offsets = nullptr;
        // The offset array belongs to libtiff, so its first value is taken before the directory
        // changes. An offset given by the caller wins over the tag; with neither, the handle stays
        // on the chosen directory.
        if (offset == 0 && TIFFGetField(handle.get(), TIFFTAG_SUBIFD, &count, &offsets) && count > 0 && offsets)
            offset = offsets[0];
        if (offset != 0 && !TIFFSetSubDirectory(handle.get(), offset)) {
            logFailedLoad(path, QStringLiteral("sub-directory not readable"));
            return nullptr;
        }
    }
    uint32_t subfileType = 0;
    TIFFGetField(handle.get(), TIFFTAG_SUBFILETYPE, &subfileType);
    const bool reduced = subfileType == FILETYPE_REDUCEDIMAGE;
    // Two directories without the infrared tag and no reduced copy: the second is no image of
    // this program's layout, so the main image is shown.
    if (!reduced && directoryCount(path) == 2 && !hasIrDataOffsetTag(path, startOffset, 0) && directory != 0) {
        // The variable must change together with the handle: the sample tags below are read
        // through the handle, while the decoder gets the directory number and opens the path
        // itself.
        directory = 0;
        if (!TIFFSetDirectory(handle.get(), 0)) return nullptr;
    }
    // The sample depth of the directory actually decoded picks the decoder.
    uint16_t bits = 1;
    uint16_t samples = 1;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetField(handle.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(handle.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(handle.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    // The tags needed are in local variables now, and loadBitmapT starts again from the path.
    handle.reset();

    // 16-bit RGB files come as the three-channel bitmap the scan road works in: no fourth
    // channel of zeros is decoded and then copied away.
    CqvBitmapBase* bitmap = nullptr;
    // Depths of 1 to 8 bits go into 8-bit samples, and everything from 9 bits on into 16-bit
    // samples. Only RGB with exactly three samples takes the three-channel bitmap.
    if (bits < 9)
        bitmap = loadBitmapT<unsigned char>(path, startOffset, directory, useSubDirectory, subDirectoryOffset);
    else if (samples == 3 && photometric == PHOTOMETRIC_RGB)
        bitmap = loadBitmapT<unsigned short, 3>(path, startOffset, directory, useSubDirectory, subDirectoryOffset);
    else
        bitmap = loadBitmapT<unsigned short>(path, startOffset, directory, useSubDirectory, subDirectoryOffset);
    if (!bitmap) return nullptr;
    // readMakernotes works on a head and not on a bitmap, so the head is taken out, completed and
    // written back field by field. A field that readMakernotes newly sets must be added here too,
    // or it is lost for loaded images.
    CqvBitmapHead head = bitmap->getHead();
    readMakernotes(head, path, startOffset, reduced);
    bitmap->setExif(head.getExif());
    bitmap->setParameterSet(head.getParameterSet());
    bitmap->setProfile(head.getProfile());
    bitmap->setResolutionUnchecked(qMakePair(head.getResolutionX(), head.getResolutionY()));
    if (head.getGamma() != bitmap->getGamma()) bitmap->setGamma(head.getGamma());
    // The decoder left out the rows above and below the rectangle.
    mCropRect.bottom -= mCropRect.top;
    // The top may be zeroed only after the bottom was reduced by it. A rectangle from row 100 to
    // 500 becomes 0 to 400, matching the bitmap that starts at row 100 of the file; left and right
    // stay, as cropLoadedBitmap still has to cut the columns.
    mCropRect.top = 0;
    return cropLoadedBitmap(bitmap);
}

// Fills a head from the first directory's tags, then lets the maker note refine it, and last adds
// what the other directories tell. If the stream cannot be opened, the failure is logged and a
// head without these values is returned, still marked as an image file's head.
CqvBitmapHead CqvImageFileTIF::loadImageInformation(const QString& path, qint64 offset)
{
    CqvBitmapHead head;
    TiffPtr handle(openTiff(path, 1, offset));
    if (handle) {
        TIFF* tif = handle.get();
        uint32_t width = 0;
        uint32_t length = 0;
        uint16_t samples = 1;
        uint16_t bits = 1;
        uint16_t photometric = PHOTOMETRIC_MINISBLACK;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &length);
        TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
        uint32_t iccLength = 0;
        void* icc = nullptr;
        if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccLength, &icc) && icc && iccLength > 0) {
            CqvProfileICM2 profile;
            profile.setFromMemory(icc, iccLength);
            profile.updateValidity();
            head.setProfile(profile);
        }
        double x = 0.0;
        double y = 0.0;
        NqvTiffHandle::readResolution(tif, x, y);
        QByteArray iptcBytes;
        if (NqvTiffHandle::readTagBytes(tif, TIFFTAG_RICHTIFFIPTC, iptcBytes)) {
            CqvIptc iptc;
            iptc.setFromIIMBuffer(reinterpret_cast<const unsigned char*>(iptcBytes.constData()), iptcBytes.size());
            head.setIptc(iptc);
        }
        QString film[3];
        if (NqvTiffHandle::readFilmTexts(tif, film)) setFilmTexts(head.parameterSet(), film);
        // Samples beyond the colour that are no alpha (another program's infrared, say) are not
        // read; the head says how many there are.
        uint16_t extraCount = 0;
        uint16_t* extraTypes = nullptr;
        int unused = 0;
        if ((photometric == PHOTOMETRIC_RGB || photometric <= PHOTOMETRIC_MINISBLACK)
            && TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) && extraTypes)
            for (uint16_t i = 0; i < extraCount; ++i)
                if (extraTypes[i] == EXTRASAMPLE_UNSPECIFIED) ++unused;
        // The head stores this in 8 bits. Without the limit a value of 256 would wrap to 0.
        head.setBitsPerChannel(uint8_t(qMin<uint16_t>(bits, 255)));
        head.setColorMode(photometricToColorMode(photometric, samples, bits));
        head.setChannelCount(uint8_t(qMin<uint16_t>(samples, 255)));
        head.setSize(int(qMin<uint32_t>(width, INT_MAX)), int(qMin<uint32_t>(length, INT_MAX)));
        head.setResolution(x, y);
        head.setFileResolution(x, y);
        // A negative resolution is raised to 0 before the conversion, since converting it to an
        // unsigned integer is undefined. Fractions are cut off. readMakernotes replaces this entry
        // when the maker note holds a positive scan resolution.
        head.parameterSet().setValue("SupportedResolutions", listOfOne(quint64(qMax(0.0, head.getResolutionX()))));
        head.parameterSet().setValue("HighestResolutionMaxPixels", doublePairToValueString(width, length));
        if (!head.getProfile().isMemoryProfile()) head.profile().clear();
        // readMakernotes may mend the file in place, so the TIFF handle is closed before it runs.
        // Pointers from TIFFGetField, such as the profile and the extra sample types, are dead
        // from here on.
        handle.reset();

        readMakernotes(head, path, offset, false);
        const bool infrared = getStoredImageLayout(path) != 0;
        head.parameterSet().setValue("ScanModeSupportsIR", infrared);
        if (!infrared && hasUnreadInfrared(path)) head.parameterSet().setValue("UnreadInfraredImage", true);
        if (unused > 0) head.parameterSet().setValue("UnusedExtraSamples", unused);
        QPair<double, double> previewResolution(0.0, 0.0);
        CqvSizeT<int> previewSize;
        const bool hasPreview = readSecondDirectorySize(path, previewResolution, previewSize);
        head.parameterSet().setValue("HasRoDiRU", hasPreview);
        if (hasPreview && width > 0) {
            // A preview 1000 wide of an image 8000 wide gives 0.125, so 4000 for the image means
            // 500 for the preview. If the preview's own horizontal value is exactly that, its
            // stored pair is used; otherwise both values are calculated from the main image.
            const double ratio = double(previewSize.width) / double(width);
            if (ratio * head.getResolutionX() != previewResolution.first)
                head.setPreviewResolution(head.getResolutionX() * ratio, head.getResolutionY() * ratio);
            else
                head.setPreviewResolution(previewResolution.first, previewResolution.second);
        }
    } else {
        logFailedLoad(path, QStringLiteral("no TIFF stream"));
    }
    markAsImageFileHead(head);
    return head;
}

// Brings Exif data, maker note, profile and film texts into the head, for loaded images as well as
// for heads alone. It reads with repair allowed, so loading an image can write to the file.
// reducedImage tells that the head belongs to the reduced copy, whose resolution must be scaled.
void CqvImageFileTIF::readMakernotes(CqvBitmapHead& head, const QString& path, qint64 startOffset, bool reducedImage)
{
    {
        // The inner block destroys the file object before readDirectorySize opens the path again
        // further down.
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (file) readExifIntoHead(file.get(), head, startOffset, true);
    }
    CqvExif& exif = head.exif();
    CqvParameterSet& parameters = head.parameterSet();
    if (exif.hasTag(CqvExif::MakerNoteTag)) {
        const int flag = int(exif.getQVMakerNotValueByTag(kMakerHdrFlag));
        if (flag != 0 && flag != 1) qvDebug("CqvImageFileTIF::readMakernotes(): WARNING - unrecognized makernote-value.");
        const QString software = softwareText(exif);
        const bool ownSoftware = software.startsWith(QLatin1String(kSoftwarePrefix));
        const bool hdr = flag == 1 && ownSoftware;
        // A flag of 1 from other software is taken out of the Exif data as well, so that it does
        // not travel on with the head.
        if (flag == 1 && !ownSoftware) exif.removeQVMakerNotValueByTag(kMakerHdrFlag);
        parameters.setValue("IsHDR", hdr);
        if (ownSoftware) {
            QString version;
            extractVersionText(version, software);
            parameters.setValue("General_CreatorVersion", version);
        }
        const float gamma = exif.getQVMakerNotValueByTag(kMakerGamma);
        // A stored positive gamma wins even for HDR images. Only an HDR image without one is set
        // to 1.0, that is linear; in all other cases the head keeps its gamma.
        if (gamma > 0.0f) head.setGamma(gamma);
        else if (hdr) head.setGamma(1.0f);
        const float scanResolution = exif.getQVMakerNotValueByTag(kMakerResolution);
        if (scanResolution > 0.0f) {
            if (reducedImage) {
                // The maker note holds the resolution of the full scan. A copy 1000 wide of an
                // image 8000 wide scanned at 4000 gets 0.125 * 4000 = 500. Unreadable sizes come
                // back as 0 and give ratio 0, which, like a ratio of 1 or more, leaves the
                // resolution as it was.
                const QPair<double, double> reducedSize = readDirectorySize(path, 1);
                const QPair<double, double> mainSize = readDirectorySize(path, 0);
                const double ratio = mainSize.first > 0.0 ? reducedSize.first / mainSize.first : 0.0;
                if (ratio > 0.0 && ratio < 1.0) head.setResolution(ratio * scanResolution, ratio * scanResolution);
            } else {
                head.setResolution(scanResolution, scanResolution);
                parameters.setValue("SupportedResolutions", listOfOne(quint64(scanResolution)));
            }
        }
        // Both numbers must be present to form the ID. The vendor goes into the upper 16 bits and
        // the model into the lower: vendor 4 and model 3 give 4 * 65536 + 3 = 262147.
        const int vendor = int(exif.getQVMakerNotValueByTag(kMakerVendor));
        const int model = int(exif.getQVMakerNotValueByTag(kMakerModel));
        if (vendor != 0 && model != 0)
            parameters.setValue("VendorAndScannerID", quint64(quint32(vendor) * 65536u + quint32(model)));
    }
    // The profile from the Exif data is only a fallback; a valid one already in the head is kept.
    if (!head.getProfile().isValid() && exif.hasTag(kTagIccProfile)) {
        const SqvExifEntry entry = exif.getTagEntry(kTagIccProfile);
        if (entry.bytes.size() > 1) {
            CqvProfileICM2 profile;
            profile.setFromMemory(entry.bytes.data(), quint32(entry.bytes.size()));
            profile.updateValidity();
            head.setProfile(profile);
        }
    }
    if (exif.hasTag(kTagFilm)) {
        const SqvExifEntry entry = exif.getTagEntry(kTagFilm);
        QString film[3];
        if (NqvTiffHandle::filmTextsFromBytes(
                QByteArray(reinterpret_cast<const char*>(entry.bytes.data()), int(entry.bytes.size())), film))
            setFilmTexts(parameters, film);
    }
}

// Works in up to three stages: the normal Exif read, a search of the file for the maker note if
// that read gave no known value, and, if allowed, a correction of the directory entry on disk. A
// file that cannot be opened leaves the head as it is.
void CqvImageFileTIF::readExifIntoHead(CqvFile* file, CqvBitmapHead& head, qint64 startOffset, bool repairAllowed)
{
    if (!file || !file->open(QIODevice::ReadOnly)) return;
    if (file->seek(startOffset, 0) == startOffset) head.exif().readFromFile(*file, 0);
    file->close();
    bool found = false;
    for (uint16_t tag : {kMakerHdrFlag, kMakerGamma, kMakerResolution, kMakerVendor, kMakerModel}) {
        head.getExif().getQVMakerNotValueByTag(tag, &found);
        // One readable value proves that the maker note was reached the normal way, so neither
        // search nor repair is needed.
        if (found) return;
    }
    if (!file->open(QIODevice::ReadOnly)) return;
    int64_t countField = 0;
    uint32_t length = 0;
    int64_t start = 0;
    bool located = false;
    quint16 byteOrder = 0;
    uint16_t entryTag = 0;
    uint16_t entryType = 0;
    const qint64 fileSize = file->size();
    if (file->seek(startOffset, 0) == startOffset) {
        // The search fills a separate object, so the head's Exif data is touched only after a
        // find, and then only in its maker-note entry.
        CqvExif probe;
        located = probe.locateQVMakerNotInFile(*file, countField, length, start);
        if (located && countField >= 4 && file->seek(0, 0) == 0) {
            // A TIFF file starts with two equal letters, II or MM, so this mark reads the same in
            // either byte order and can itself be used as the order for the reads that follow.
            byteOrder = file->readUInt16(CqvFile::kByteOrderLittle);
            // A directory entry consists of tag (2 bytes), type (2), count (4) and offset (4).
            // With the count at 204 the tag is therefore at 200. If this cannot be read, tag and
            // type stay 0 and the test before the repair fails.
            if (file->seek(countField - 4, 0) == countField - 4) {
                entryTag = file->readUInt16(byteOrder);
                entryType = file->readUInt16(byteOrder);
            }
        }
        if (located) head.exif().setTagEntry(CqvExif::MakerNoteTag, probe.getTagEntry(CqvExif::MakerNoteTag));
    }
    file->close();
    // The repair writes into the user's file: only an own maker-note entry whose new start and
    // length lie inside the file is mended.
    const bool inside = start > 0 && length > 0 && start + qint64(length) <= fileSize && start <= qint64(UINT32_MAX)
        && countField > 0 && countField + 8 <= fileSize;
    // The located note has already gone into the head, so leaving here gives up only the
    // correction on disk. Type 7 has one byte per value, which is why the byte length can be
    // written as the count.
    if (!located || !repairAllowed || !inside || entryTag != CqvExif::MakerNoteTag || entryType != kTypeUndefined
        || (byteOrder != CqvFile::kByteOrderLittle && byteOrder != CqvFile::kByteOrderBig))
        return;
    if (!file->open(QIODevice::ReadWrite)) return;
    // Count and offset lie side by side in the entry, so one write of 8 bytes replaces both, in
    // the file's own byte order.
    uchar numbers[8];
    if (byteOrder == CqvFile::kByteOrderBig) {
        qToBigEndian(length, numbers);
        qToBigEndian(quint32(start), numbers + 4);
    } else {
        qToLittleEndian(length, numbers);
        qToLittleEndian(quint32(start), numbers + 4);
    }
    bool written = false;
    if (file->isOpen() && file->seek(countField, 0) == countField)
        written = file->write(reinterpret_cast<const char*>(numbers), 8) == 8 && file->flush();
    file->close();
    if (written)
        qvDebug(QStringLiteral("CqvImageFileTIF: the maker-note entry of %1 was mended (length %2, offset %3)")
                    .arg(file->fileName())
                    .arg(length)
                    .arg(start));
}

uint64_t CqvImageFileTIF::readIrDataOffset(const QString& path)
{
    // 0 stands for a missing tag as well as for a file that cannot be opened; directoryLayout
    // reads both as no offset.
    TiffPtr handle(openTiff(path, 1, 0));
    uint64_t offset = 0;
    if (handle) NqvTiffHandle::readIrOffset(handle.get(), offset);
    return offset;
}

bool CqvImageFileTIF::hasIrDataOffsetTag(const QString& path, qint64 startOffset, int directory)
{
    TiffPtr handle(openTiff(path, 1, startOffset));
    if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(directory))) return false;
    QByteArray bytes;
    // Asks only whether the tag is there, whatever its value, unlike readIrDataOffset, which gives
    // the value.
    return NqvTiffHandle::readTagBytes(handle.get(), kTagIrDataOffset, bytes);
}

QPair<double, double> CqvImageFileTIF::readDirectorySize(const QString& path, int directory)
{
    TiffPtr handle(openTiff(path, 1, 0));
    // Failure gives a size of 0 x 0, so callers must test before dividing by it.
    if (!handle || !TIFFSetDirectory(handle.get(), tdir_t(directory))) return qMakePair(0.0, 0.0);
    uint32_t width = 0;
    uint32_t length = 0;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &length);
    return qMakePair(double(width), double(length));
}

// Reads the infrared as uncompressed 16-bit rows directly from the file. An offset of 0 means that
// it is looked up in the private tag. Size and resolution are those of the main image's directory,
// as the raw samples have no directory of their own.
CqvBitmapBase* CqvImageFileTIF::loadBitmapIR_QV6(const QString& path, uint64_t offset)
{
    if (offset == 0) offset = readIrDataOffset(path);
    uint32_t width = 0;
    uint32_t length = 0;
    double x = 0.0;
    double y = 0.0;
    bool swapped = false;
    {
        TiffPtr handle(openTiff(path, 1, 0));
        if (!handle) return nullptr;
        TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &length);
        NqvTiffHandle::readResolution(handle.get(), x, y);
        // libtiff swaps bytes only in what it reads itself. These samples come through QFile, so
        // the loop below must swap them when the file's byte order differs from the machine's.
        swapped = TIFFIsByteSwapped(handle.get()) != 0;
    }
    // Cuts off the five characters of "file:", so "file:/scans/a.tif" becomes "/scans/a.tif". The
    // prefix is tested on the next line before the file is opened.
    QFile file(path.mid(5));
    if (!path.startsWith(QLatin1String("file:")) || !file.open(QIODevice::ReadOnly)) {
        qvDebug(QStringLiteral("CqvImageFileTIF: Error: Could not open ") + path);
        return nullptr;
    }
    // The comparison is unsigned and comes before the cast, so an offset too large for qint64 is
    // rejected and cannot turn negative.
    if (offset > uint64_t(file.size()) || !file.seek(qint64(offset))) {
        qvDebug(QStringLiteral("CqvImageFileTIF: Error: Could not seek to ") + QString::number(offset));
        return nullptr;
    }
    // Raw samples: a file cannot hold more than its own bytes of them.
    if (!checkDecodedSize(path, width, length, 1, 16, file.size(), 2)) return nullptr;
    using Bitmap = CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>;
    std::unique_ptr<Bitmap> bitmap(new Bitmap);
    if (!bitmap->createBitmap(CqvSizeT<int>(int(width), int(length)), EqvColorMode(1), 0)) return nullptr;
    bitmap->setResolution(qMakePair(x, y));
    const qint64 rowBytes = qint64(width) * 2;
    for (uint32_t row = 0; row < length; ++row) {
        auto* samples = reinterpret_cast<unsigned short*>(bitmap->getLineRef(int(row)).get());
        if (!samples) break;
        // The file position moves on by itself, row after row. An error or the end of the data
        // leaves only the loop: the rows read so far are kept and the bitmap is still returned.
        const qint64 got = file.read(reinterpret_cast<char*>(samples), rowBytes);
        if (got < 0) {
            qvDebug("Error: loadBitmapIR_QV6: Could not read data");
            break;
        }
        if (got == 0) {
            qvDebug("Error: loadBitmapIR_QV6: No more data available");
            break;
        }
        if (swapped)
            for (qint64 i = 0; i < got / 2; ++i) samples[i] = qbswap(samples[i]);
    }
    file.close();
    CqvBitmapHead head = bitmap->getHead();
    readMakernotes(head, path, 0, false);
    bitmap->setExif(head.getExif());
    bitmap->setParameterSet(head.getParameterSet());
    // All rows were read here, so the crop rectangle is passed on unshifted, unlike in
    // loadDirectory.
    return cropLoadedBitmap(bitmap.release());
}
