/*
 * Reads and writes TIFF-based files whose main image is stored as LinearRaw. Reading starts in
 * readSubImages, which sorts the directories into a map keyed by role; the loaders, the head
 * reader, the type test and the checksum validator then pick their records from that map. The own
 * maker-note flag of the first directory decides the path: flagged files go through the inherited
 * TIFF directory reader, others are developed by LibRaw. Saving is delegated to the base class,
 * while saveBitmapIR sets up the digest and the colour flag that the tag, hash and exact-value
 * overrides share during that save.
 */
#include "Files/qvImageFileLinearDNG.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSingleton.h"
#include "Colour/qvEngineList.h"
#include "Files/qvDngChecksumValidator.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImportProgress.h"
#include "Files/qvIptc.h"
#include "Files/qvTiffHandle.h"
#include "Image/qvBitmapT.h"

#include <exiv2/exiv2.hpp>
#include <libraw/libraw.h>
#include <openssl/evp.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace {
constexpr uint16_t kTagNewSubfileType = 254;
constexpr uint16_t kTagWidth = 256;
constexpr uint16_t kTagLength = 257;
constexpr uint16_t kTagBitsPerSample = 258;
constexpr uint16_t kTagPhotometric = 262;
constexpr uint16_t kTagSamplesPerPixel = 277;
constexpr uint16_t kTagXResolution = 282;
constexpr uint16_t kTagYResolution = 283;
constexpr uint16_t kTagResolutionUnit = 296;
constexpr uint16_t kTagIptc = 33723;
constexpr uint16_t kPhotometricLinearRaw = 34892;
constexpr uint16_t kMakerGamma = 49153;
constexpr uint16_t kMakerVendor = 49154;
constexpr uint16_t kMakerHdrFlag = 49157;
constexpr uint16_t kMakerModel = 49161;

// A main image above this many pixels may have a reduced copy of about kRoDiRUPixels.
constexpr double kRoDiRUMainPixels = 10000000.0;
// With the tolerance below, a copy of 1485000 to 1515000 pixels qualifies, for example 1500 x
// 1000.
constexpr double kRoDiRUPixels = 1500000.0;
constexpr double kRoDiRUTolerance = 15000.0;
// LibRaw reads no file of more than this into its buffers.
constexpr qint64 kLibRawBufferLimit = 262144000;

// XYZ to linear sRGB, row by row, and the D65 white point, in ten-millionths and ten-thousandths.
// libtiff takes rationals as floats; the exact fractions replace its values once the file is
// written.
const int32_t kColorMatrix1[9] = {32404542, -15371385, -4985314, -9692660, 18760108, 415560, 556434, -2040259, 10572252};
constexpr int32_t kColorMatrixDenominator = 10000000;
// Over the denominator below this reads x = 0.3127 and y = 0.3290.
const int32_t kAsShotWhiteXY[2] = {3127, 3290};
constexpr int32_t kWhiteDenominator = 10000;

// N is deduced from the table, so the number of values follows the table's length. The division
// runs in double and is rounded to float once.
template<size_t N>
std::vector<float> asFloats(const int32_t (&numerators)[N], int32_t denominator)
{
    std::vector<float> values;
    for (const int32_t n : numerators) values.push_back(float(double(n) / double(denominator)));
    return values;
}

// Eight bytes per value, numerator before denominator, big-endian whatever the machine. The cast
// to quint32 keeps the two's complement of negative numerators: -15371385 becomes the bytes FF 15
// 73 87.
template<size_t N>
QByteArray asRationals(const int32_t (&numerators)[N], int32_t denominator)
{
    QByteArray bytes(int(8 * N), '\0');
    for (size_t i = 0; i < N; ++i) {
        qToBigEndian(quint32(numerators[i]), bytes.data() + 8 * i);
        qToBigEndian(quint32(denominator), bytes.data() + 8 * i + 4);
    }
    return bytes;
}

// Cuts just the five characters of the scheme, so "file:/a/b.dng" gives "/a/b.dng"; a path without
// the prefix passes unchanged.
QString plainPath(const QString& path)
{
    return path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
}

// An array tag through libtiff whichever way its definition passes the count.
template<typename T>
bool setArrayTag(TIFF* handle, uint32_t tag, const T* values, uint32_t count)
{
    const TIFFField* field = TIFFFindField(handle, tag, TIFF_ANY);
    if (!field) return false;
    // TIFFSetField takes variable arguments, so the compiler cannot check them: a count passed
    // where none is expected, or one of the wrong width, would make libtiff misread the pointer
    // that follows.
    if (!TIFFFieldPassCount(field)) return TIFFSetField(handle, tag, values) == 1;
    if (TIFFFieldReadCount(field) == TIFF_VARIABLE2) return TIFFSetField(handle, tag, count, values) == 1;
    return TIFFSetField(handle, tag, uint16_t(count), values) == 1;
}

// RawImageDigest is not in libtiff's table: 16 bytes of type UNDEFINED, as DNG defines it.
bool registerRawImageDigest(TIFF* handle)
{
    // A tag that is already known counts as success, so this may be called again on the same
    // handle.
    if (TIFFFindField(handle, CqvImageFileTIF::kTagRawImageDigest, TIFF_ANY)) return true;
    // The count is fixed at 16 and the pass-count flag is 0, so setArrayTag hands over the pointer
    // alone for this tag.
    static TIFFFieldInfo info[] = {{ttag_t(CqvImageFileTIF::kTagRawImageDigest), 16, 16, TIFF_UNDEFINED, FIELD_CUSTOM,
        1, 0, const_cast<char*>("RawImageDigest")}};
    return TIFFMergeFieldInfo(handle, info, 1) == 0;
}

// Zero in a field means the value is missing; resolveResolutions relies on this.
struct SqvDirectoryGeometry
{
    qint64 width = 0;
    qint64 height = 0;
    double x = 0.0;
    double y = 0.0;
};

SqvDirectoryGeometry geometryOf(const SqvDngSubImage& record)
{
    SqvDirectoryGeometry g;
    if (!record.isPresent()) return g;
    g.width = record.tags.getInt64ByTag(kTagWidth);
    g.height = record.tags.getInt64ByTag(kTagLength);
    g.x = record.tags.getDoubleByTag(kTagXResolution);
    g.y = record.tags.getDoubleByTag(kTagYResolution);
    // Unit 1 is none: the values give no physical size, so they count as missing.
    if (record.tags.hasTag(kTagResolutionUnit) && record.tags.getUInt16ByTag(kTagResolutionUnit) == 1) g.x = g.y = 0.0;
    return g;
}

// The resolutions of the main directory and its reduced copy: missing ones (0) follow from the
// other and the integer size ratio.
struct SqvResolvedResolutions
{
    SqvDirectoryGeometry main;
    SqvDirectoryGeometry second;
};

// With a main image of 6000 x 4000 and a copy of 1500 x 1000 the ratio is 4. A main resolution of
// 4000 then gives the copy 1000; if both lack one, the copy gets 72 and the main image 288.
SqvResolvedResolutions resolveResolutions(const SqvDngSubImage& mainRecord, const SqvDngSubImage& secondRecord)
{
    SqvResolvedResolutions r;
    r.main = geometryOf(mainRecord);
    r.second = geometryOf(secondRecord);
    SqvDirectoryGeometry& m = r.main;
    SqvDirectoryGeometry& s = r.second;
    // The product catches a zero in either direction as well as infinite or NaN values; both
    // directions are then replaced together, never just one.
    const bool mainMissing = !std::isfinite(m.x * m.y) || std::fabs(m.x * m.y) <= 1e-12;
    if (mainMissing) {
        m.x = 72.0;
        m.y = 72.0;
    }
    const qint64 secondPixels = s.width * s.height;
    // A copy that has its own resolution keeps it, and one without a size is left at 0, in which
    // case a main image without resolution stays at 72.
    if (s.width > 0 && s.height > 0 && secondPixels <= 2147483647LL && std::fabs(s.x * s.y) <= 1e-12) {
        // A reduced copy larger than the main image has ratio 0, which counts as 1.
        const qint64 fx = qMax<qint64>(1, m.width / s.width);
        const qint64 fy = qMax<qint64>(1, m.height / s.height);
        if (!mainMissing) {
            s.x = m.x / double(fx);
            s.y = m.y / double(fy);
        } else {
            m.x = double(fx) * 72.0;
            m.y = double(fy) * 72.0;
            s.x = 72.0;
            s.y = 72.0;
        }
    }
    return r;
}

CqvQString listOfOne(quint64 value)
{
    return CqvQString(intToValueString(1), sizeToValueString(value));
}

// The LibRaw settings shared by recognising and developing a file.
bool openWithLibRaw(LibRaw& raw, const QString& path)
{
    // LibRaw's own allocations stay within what one bitmap may take.
    raw.imgdata.params.max_raw_memory_mb =
        unsigned(qBound<qint64>(1, CqvImageFileBase::getDecodedBytesLimit() >> 20, 65535));
    // open_file only identifies the file and reads its metadata; pixels are decoded later by
    // unpack. The type test and the head reader can therefore call this without developing the
    // picture.
    return raw.open_file(plainPath(path).toLocal8Bit().constData(), kLibRawBufferLimit) == LIBRAW_SUCCESS;
}

// The developed picture stands as the camera held it: LibRaw's flip (bit 4 exchanges rows and
// columns, then bit 2 mirrors the rows and bit 1 the columns) read backwards from the upright
// picture to the stored one.
struct SqvUprightLayout
{
    // Takes LibRaw's iwidth and iheight, which describe the picture before the flip. Only the
    // three low bits of the flip count.
    SqvUprightLayout(int storedWidth, int storedHeight, int flip)
        : storedWidth(storedWidth), storedHeight(storedHeight), flip(flip & 7)
    {
    }
    bool exchanged() const { return (flip & 4) != 0; }
    int width() const { return exchanged() ? storedHeight : storedWidth; }
    int height() const { return exchanged() ? storedWidth : storedHeight; }
    // Takes a position in the upright picture. The exchange has to come first, because the mirrors
    // work with the stored height and width. Example: stored 3 x 2 with flip 6 stands upright as 2
    // x 3; its top left pixel (0, 0) becomes row 2 - 1 - 0 = 1, column 0, hence index 3, the lower
    // left stored pixel. The caller must keep row and column inside height() and width().
    size_t storedIndex(int row, int column) const
    {
        if (exchanged()) std::swap(row, column);
        if (flip & 2) row = storedHeight - 1 - row;
        if (flip & 1) column = storedWidth - 1 - column;
        return size_t(row) * size_t(storedWidth) + size_t(column);
    }
    int storedWidth;
    int storedHeight;
    int flip;
};

constexpr uint16_t kTagOrientation = 274;

// The camera's tags describe the stored picture; the developed one is upright.
CqvExif uprightExif(CqvExif exif)
{
    // Orientation 1 means no rotation. With the old value a viewer would turn the already upright
    // picture a second time. A missing tag is not added.
    if (exif.hasTag(kTagOrientation)) exif.setValueByTag(kTagOrientation, int32_t(1));
    return exif;
}

// The profile the developed picture comes with, held in memory as a file's own profile is: the
// image-file list gives a head without one the default input profile.
CqvProfileBase developedProfile()
{
    // Has to name the same colour space as the output_color set in loadLinearRawWithLibRaw;
    // changing one without the other gives wrong colours.
    CqvProfileBase profile = CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998");
    profile.loadIntoMemory();
    return profile;
}
} // namespace

std::vector<CqvQString> CqvImageFileLinearDNG::getExtensions()
{
    return {CqvQString("dng"), CqvQString("tif"), CqvQString("tiff")};
}

bool CqvImageFileLinearDNG::isLinearRaw()
{
    return true;
}

uint16_t CqvImageFileLinearDNG::colorModeToPhotometric(EqvColorMode mode, uint32_t newSubfileType, int compression)
{
    // Type 0 is the full-size image. Reduced copies and the infrared plane have other types and
    // keep the ordinary TIFF photometrics.
    if (newSubfileType == 0) return kPhotometricLinearRaw;
    return CqvImageFileTIF::colorModeToPhotometric(mode, newSubfileType, compression);
}

// The counterpart of colorModeToPhotometric for reading. For linear raw the bit depth has no
// influence, and every sample count other than 1 gives mode 3.
EqvColorMode CqvImageFileLinearDNG::photometricToColorMode(uint16_t photometric, uint16_t samplesPerPixel, uint16_t bitsPerSample)
{
    // One sample of linear raw is a grey scan: the writer stores grey images so.
    if (photometric == kPhotometricLinearRaw) return EqvColorMode(samplesPerPixel == 1 ? 1 : 3);
    return CqvImageFileTIF::photometricToColorMode(photometric, samplesPerPixel, bitsPerSample);
}

bool CqvImageFileLinearDNG::writeExifDirectory(TIFF* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR)
{
    // The DNG tags are set only after the base class has succeeded, and a failure of either part
    // is reported as a failure of the whole.
    return CqvImageFileTIF::writeExifDirectory(handle, bitmap, hasExif, hasIR) && writeDNGTags(handle, bitmap);
}

// Each step runs only while ok is still true, so the first tag that libtiff refuses stops the rest
// and the single message at the end covers them all.
bool CqvImageFileLinearDNG::writeDNGTags(TIFF* handle, const CqvBitmapBase& bitmap)
{
    const uint8_t version[4] = {1, 4, 0, 0};
    const uint8_t backwardVersion[4] = {1, 0, 0, 0};
    // As long as an MD5 result, so that the real hash can take its place without changing the size
    // of the directory.
    const uint8_t digestPlaceholder[16] = {};
    // DNG readers refuse a file with an empty UniqueCameraModel: without a scanner name the
    // program's own stands in.
    QByteArray model = CqvExif::scannerDisplayName().trimmed().toLatin1();
    if (model.isEmpty()) model = QByteArrayLiteral("Velmora");
    // Grey images get neither matrix nor white point. The same condition is kept in
    // mColourTagsWritten, so that exactTagValues offers values only for tags that were meant to be
    // in the file.
    const bool colour = bitmap.getChannelCount() > 1;
    bool ok = setArrayTag(handle, TIFFTAG_DNGVERSION, version, 4);
    ok = ok && TIFFSetField(handle, TIFFTAG_UNIQUECAMERAMODEL, model.constData()) == 1;
    // The temporary vector lives until the end of this statement, which is enough because libtiff
    // copies the array while setting the tag.
    if (colour) ok = ok && setArrayTag(handle, TIFFTAG_COLORMATRIX1, asFloats(kColorMatrix1, kColorMatrixDenominator).data(), 9);
    ok = ok && setArrayTag(handle, TIFFTAG_DNGBACKWARDVERSION, backwardVersion, 4);
    // Zero tells DNG editors not to carry the maker note over into files they derive from this
    // one.
    ok = ok && TIFFSetField(handle, TIFFTAG_MAKERNOTESAFETY, uint16_t(0)) == 1;
    if (colour) ok = ok && setArrayTag(handle, TIFFTAG_ASSHOTWHITEXY, asFloats(kAsShotWhiteXY, kWhiteDenominator).data(), 2);
    mColourTagsWritten = colour;
    // Registration must come first: setArrayTag fails for a tag that libtiff does not know.
    ok = ok && registerRawImageDigest(handle) && setArrayTag(handle, uint32_t(kTagRawImageDigest), digestPlaceholder, 16);
    if (!ok) qvDebug(QStringLiteral("CqvImageFileLinearDNG::writeDNGTags: Error: the DNG tags could not be set"));
    return ok;
}

// libcrypto's MD5 runs about an eighth faster than Qt's, and the hash is the last part of the
// save to finish; Qt's where the library refuses MD5 (a FIPS-only setup).
struct CqvImageFileLinearDNG::SqvRawDigest
{
    SqvRawDigest()
        : context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
        , library(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1)
        , fallback(QCryptographicHash::Md5)
    {
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context;
    // Initialised from context, so context has to stay declared before it. The choice is made once
    // per save; rows must all go to the same hash, as two partial ones cannot be joined.
    const bool library;
    QCryptographicHash fallback;
    // A digest that missed rows is none: the save then fails.
    bool failed = false;
    // Set by the first request for the result; rows added later are ignored.
    bool ended = false;
    // Stays empty when the hash failed, which is how the caller recognises the failure.
    QByteArray result;
};

// Constructor and destructor are defined here because the header only declares SqvRawDigest, and
// the unique_ptr needs the complete type to delete it.
CqvImageFileLinearDNG::CqvImageFileLinearDNG() = default;
CqvImageFileLinearDNG::~CqvImageFileLinearDNG() = default;

// MD5 depends on the order of its input, so rows have to arrive in sequence and from one caller at
// a time; nothing here locks. Without a running save the call does nothing.
void CqvImageFileLinearDNG::addToRawImageDigest(const unsigned char* rows, qint64 byteCount)
{
    if (byteCount <= 0 || !mDigest || mDigest->ended) return;
    if (!mDigest->library) {
        mDigest->fallback.addData(reinterpret_cast<const char*>(rows), int(byteCount));
        return;
    }
    // The method returns nothing, so the error is remembered here and turns into an empty result
    // in rawImageDigest.
    if (EVP_DigestUpdate(mDigest->context.get(), rows, size_t(byteCount)) != 1) mDigest->failed = true;
}

// Can be called repeatedly: the first call finishes the hash and later ones return the stored
// result. An empty array means that no save is running or that hashing failed.
QByteArray CqvImageFileLinearDNG::rawImageDigest()
{
    if (!mDigest) return QByteArray();
    if (mDigest->ended) return mDigest->result;
    // Set before the hash is finished, so a failed attempt is not repeated on a context that has
    // already been finalised.
    mDigest->ended = true;
    if (!mDigest->library) {
        mDigest->result = mDigest->fallback.result();
        return mDigest->result;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(mDigest->context.get(), digest, &length) == 1 && !mDigest->failed)
        mDigest->result = QByteArray(reinterpret_cast<const char*>(digest), int(length));
    return mDigest->result;
}

// Delivers 9 x 8 = 72 bytes for the matrix and 2 x 8 = 16 bytes for the white point, or an empty
// list after a grey image. A value such as 0.3127 has no exact float form, hence the fractions.
QList<QPair<uint16_t, QByteArray>> CqvImageFileLinearDNG::exactTagValues()
{
    if (!mColourTagsWritten) return {};
    return {qMakePair(uint16_t(TIFFTAG_COLORMATRIX1), asRationals(kColorMatrix1, kColorMatrixDenominator)),
        qMakePair(uint16_t(TIFFTAG_ASSHOTWHITEXY), asRationals(kAsShotWhiteXY, kWhiteDenominator))};
}

bool CqvImageFileLinearDNG::saveBitmapIR(const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR)
{
    // The writer fails the save itself when the digest cannot be made.
    mDigest = std::make_unique<SqvRawDigest>();
    // Cleared for each save, otherwise a grey image saved after a colour one with the same object
    // would still report colour tags.
    mColourTagsWritten = false;
    const bool saved = CqvImageFileTIF::saveBitmapIR(path, bitmap, bitmapIR);
    // Whatever uses the digest must have finished before the base class returns; from here on
    // rawImageDigest gives an empty array.
    mDigest.reset();
    return saved;
}

// The result is keyed by role. If several directories claim the main or the infrared role, the
// last one in reading order wins. Reduced images are collected first and get their roles
// afterwards, since these depend on the size of the main image, which may come later in the file.
SqvDngSubImageMap CqvImageFileLinearDNG::readSubImages(const QString& path)
{
    SqvDngSubImageMap map;
    QList<CqvExif> directories;
    QList<SqvExifDirectoryAddress> addresses;
    {
        // The inner block releases the file before the sorting starts; the callers open the same
        // path again for the pixels.
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (!file || !file->open(QIODevice::ReadOnly)) return map;
        directories = CqvExif::readAllDirectories(*file, &addresses);
        file->close();
    }
    struct SqvCandidate
    {
        qint64 pixels;
        int position;
    };
    std::vector<SqvCandidate> candidates;
    for (int i = 0; i < directories.size() && i < addresses.size(); ++i) {
        const CqvExif& tags = directories.at(i);
        // Directories that hold no image, such as an EXIF directory, have no photometric tag and
        // are left out.
        if (!tags.hasTag(kTagPhotometric)) continue;
        const uint16_t photometric = tags.getUInt16ByTag(kTagPhotometric);
        // Other photometrics are dropped, for example 32803 for a colour filter mosaic or 6 for
        // YCbCr, so a mosaic raw does not become the main image.
        if (photometric != 0 && photometric != 1 && photometric != 2 && photometric != 4
            && photometric != kPhotometricLinearRaw)
            continue;
        SqvDngSubImage record;
        record.directory = addresses.at(i).directory;
        record.subDirectoryOffset = addresses.at(i).subDirectoryOffset;
        record.tags = tags;
        // A missing type counts as 0, the default in TIFF, which makes such a directory a main
        // image.
        const int64_t type = tags.hasTag(kTagNewSubfileType) ? tags.getInt64ByTag(kTagNewSubfileType) : 0;
        if (type == 0) {
            map[EqvDngSubImage_Main] = record;
        } else if (type == 1 || type == 65537) {
            const SqvDirectoryGeometry g = geometryOf(record);
            candidates.push_back({g.width * g.height, i});
            // The key -1 - i is negative and unique for each directory: position 0 gives -1,
            // position 2 gives -3. It cannot collide with the roles, which start at 0.
            map[-1 - i] = record;
        } else if (type == 4) {
            map[EqvDngSubImage_Infrared] = record;
        } else {
            qvDebug(QStringLiteral("unknown subimage type: %1").arg(type));
        }
    }
    // The candidates wait under negative keys until their roles are known.
    auto take = [&map](int position) {
        // Copies the record and leaves the waiting entry in place; the erase at the end removes
        // all of those.
        SqvDngSubImage record = map[-1 - position];
        return record;
    };
    // Smallest first. Being stable, the sort keeps candidates of equal size in file order.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const SqvCandidate& a, const SqvCandidate& b) { return a.pixels < b.pixels; });
    bool largestTaken = false;
    if (!candidates.empty() && map.count(EqvDngSubImage_Main)) {
        const SqvDirectoryGeometry main = geometryOf(map[EqvDngSubImage_Main]);
        // The product is formed in double to avoid overflow with sizes taken from the file.
        // Example: a main image of 6000 x 4000 has 24 million pixels, so of the candidates 256 x
        // 171 and 1500 x 1000 the second gets the RoDiRU role and the first becomes the thumbnail.
        if (double(main.width) * double(main.height) > kRoDiRUMainPixels
            && std::fabs(double(candidates.back().pixels) - kRoDiRUPixels) <= kRoDiRUTolerance) {
            map[EqvDngSubImage_RoDiRU] = take(candidates.back().position);
            largestTaken = true;
        }
    }
    // A single candidate that already has the RoDiRU role is not entered twice; loadThumbnail then
    // reaches it through loadPreviewBitmap.
    if (!candidates.empty() && !(candidates.size() == 1 && largestTaken))
        map[EqvDngSubImage_Thumbnail] = take(candidates.front().position);
    map.erase(map.begin(), map.lower_bound(0));
    return map;
}

SqvDngSubImage CqvImageFileLinearDNG::firstDirectoryRecord(const SqvDngSubImageMap& map)
{
    // Both tests are needed: a SubIFD is told apart by its non-zero offset, whatever directory
    // number it carries.
    for (const auto& entry : map)
        if (entry.second.directory == 0 && entry.second.subDirectoryOffset == 0) return entry.second;
    const auto main = map.find(EqvDngSubImage_Main);
    // With neither record the result is empty and isPresent() is false, which callers have to
    // expect.
    return main != map.end() ? main->second : SqvDngSubImage();
}

bool CqvImageFileLinearDNG::getisHDRFromTags(const CqvExif& firstDirectoryTags)
{
    if (!firstDirectoryTags.hasTag(CqvExif::MakerNoteTag)) return false;
    // The comparison with 0 and 1 can be exact, as a float holds both without rounding. Any other
    // value is logged and counts as not HDR.
    const float flag = firstDirectoryTags.getQVMakerNotValueByTag(kMakerHdrFlag);
    if (flag != 0.0f && flag != 1.0f)
        qvDebug("CqvImageFileLinearDNG::getisHDRFromTags(): WARNING - unrecognized makernote-value.");
    return flag == 1.0f;
}

bool CqvImageFileLinearDNG::isFileOfType(const QString& path, const unsigned char* header)
{
    // A null header skips the quick test. Otherwise at least four bytes must be readable: "II"
    // with 42 in little-endian or "MM" with 42 in big-endian order. BigTIFF, which has 43 there,
    // is turned away here.
    if (header) {
        const bool little = header[0] == 'I' && header[1] == 'I' && qFromLittleEndian<quint16>(header + 2) == 42;
        const bool big = header[0] == 'M' && header[1] == 'M' && qFromBigEndian<quint16>(header + 2) == 42;
        if (!little && !big) return false;
    }
    const SqvDngSubImageMap map = readSubImages(path);
    const auto main = map.find(EqvDngSubImage_Main);
    if (main == map.end() || main->second.tags.getUInt16ByTag(kTagPhotometric) != kPhotometricLinearRaw) return false;
    // Own files are read by the TIFF reader, so LibRaw need not know them. For all others its
    // ability to open the file decides, because loadBitmap depends on it.
    if (firstDirectoryRecord(map).tags.hasOwnMakerNoteFlag()) return true;
    const std::unique_ptr<LibRaw> raw(new LibRaw(LIBRAW_OPIONS_NO_DATAERR_CALLBACK));
    return openWithLibRaw(*raw, path);
}

int CqvImageFileLinearDNG::getStoredImageLayout(const QString& path)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto infrared = map.find(EqvDngSubImage_Infrared);
    if (infrared == map.end()) return 0;
    // 0 stands for no infrared image, 2 for one in the second top-level directory and 3 for one
    // anywhere else.
    return infrared->second.directory == 1 && infrared->second.subDirectoryOffset == 0 ? 2 : 3;
}

bool CqvImageFileLinearDNG::readSecondDirectorySize(const QString& path, QPair<double, double>& resolution, CqvSizeT<int>& size)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto second = map.find(EqvDngSubImage_RoDiRU);
    // Without such a copy both output arguments keep their old values.
    if (second == map.end()) return false;
    const auto main = map.find(EqvDngSubImage_Main);
    // A missing main record is passed as an empty one; its width of 0 gives a ratio of 1, so a
    // copy without resolution ends at 72.
    const SqvResolvedResolutions r = resolveResolutions(main != map.end() ? main->second : SqvDngSubImage(), second->second);
    size = CqvSizeT<int>(int(qBound<qint64>(0, r.second.width, INT_MAX)), int(qBound<qint64>(0, r.second.height, INT_MAX)));
    resolution = qMakePair(r.second.x, r.second.y);
    return true;
}

// The order matters: the tags fill the head first, readMakernotes may then change it, and for
// files without the own flag describeDevelopedPicture finally replaces what LibRaw's development
// alters.
CqvBitmapHead CqvImageFileLinearDNG::loadImageInformation(const QString& path, qint64)
{
    CqvBitmapHead head;
    const SqvDngSubImageMap map = readSubImages(path);
    // Done this early for the return just below, which hands back an otherwise unfilled head when
    // the file has no usable directory.
    markAsImageFileHead(head);
    const SqvDngSubImage first = firstDirectoryRecord(map);
    if (!first.isPresent()) return head;
    const CqvExif& exif = first.tags;
    CqvParameterSet& parameters = head.parameterSet();
    head.setExif(exif);
    const bool makerNote = exif.hasTag(CqvExif::MakerNoteTag);
    if (makerNote) {
        const float gamma = exif.getQVMakerNotValueByTag(kMakerGamma);
        head.setGamma(gamma > 0.0f ? gamma : 1.0f);
        // The vendor goes into the upper 16 bits and the model into the lower ones: vendor 2 and
        // model 5 give 2 x 65536 + 5 = 131077.
        parameters.setValue("VendorAndScannerID",
            quint64(quint32(exif.getQVMakerNotValueByTag(kMakerVendor)) * 65536u
                + quint32(exif.getQVMakerNotValueByTag(kMakerModel))));
    }
    // Without the own maker note the gamma stays 0: the image-file list gives such heads the
    // default input gamma of the options.
    if (exif.hasTag(kTagIptc)) {
        const SqvExifEntry entry = exif.getTagEntry(kTagIptc);
        CqvIptc iptc;
        iptc.setFromIIMBuffer(entry.bytes.data(), qint64(entry.bytes.size()));
        head.setIptc(iptc);
    }
    // The ICC profile and the film texts come with the maker-note reader below.
    const bool hasInfrared = map.count(EqvDngSubImage_Infrared) > 0;
    parameters.setValue("ScanModeSupportsIR", hasInfrared);
    parameters.setValue("InfraredScan", hasInfrared);
    parameters.setValue("IsHDR", getisHDRFromTags(exif));
    parameters.setValue("HasRoDiRU", map.count(EqvDngSubImage_RoDiRU) > 0);

    const auto mainEntry = map.find(EqvDngSubImage_Main);
    const SqvDngSubImage main = mainEntry != map.end() ? mainEntry->second : SqvDngSubImage();
    const auto secondEntry = map.find(EqvDngSubImage_RoDiRU);
    const SqvDngSubImage second = secondEntry != map.end() ? secondEntry->second : SqvDngSubImage();
    // TIFF defines 1 as the default for both bits and samples when the tag is missing.
    const uint16_t bits = main.tags.hasTag(kTagBitsPerSample) ? main.tags.getUInt16ByTag(kTagBitsPerSample) : 1;
    const uint16_t samples = main.tags.hasTag(kTagSamplesPerPixel) ? main.tags.getUInt16ByTag(kTagSamplesPerPixel) : 1;
    // Limited before the narrowing, since 256 would otherwise turn into 0.
    head.setBitsPerChannel(uint8_t(qMin<uint16_t>(bits, 255)));
    head.setChannelCount(uint8_t(qMin<uint16_t>(samples, 255)));
    head.setColorMode(photometricToColorMode(main.tags.getUInt16ByTag(kTagPhotometric), samples, bits));
    const SqvResolvedResolutions r = resolveResolutions(main, second);
    head.setSize(int(qBound<qint64>(0, r.main.width, INT_MAX)), int(qBound<qint64>(0, r.main.height, INT_MAX)));
    head.setResolution(r.main.x, r.main.y);
    head.setFileResolution(r.main.x, r.main.y);
    head.setPreviewResolution(r.second.x, r.second.y);
    // The lower limit of 0 is needed because converting a negative double to an unsigned integer
    // is undefined.
    parameters.setValue("SupportedResolutions", listOfOne(quint64(qMax(0.0, head.getResolutionX()))));
    parameters.setValue("HighestResolutionMaxPixels", doublePairToValueString(double(r.main.width), double(r.main.height)));

    // Remembered to notice whether readMakernotes puts another resolution into the head.
    const double resolutionBefore = head.getResolutionX();
    readMakernotes(head, path, 0, false);
    if (head.getResolutionX() != resolutionBefore && r.main.width > 0 && second.isPresent()) {
        // The preview follows the new resolution by the width ratio: with 1500 to 6000 pixels and
        // a new value of 4000 it gets 1000.
        const double ratio = double(r.second.width) / double(r.main.width);
        head.setPreviewResolution(head.getResolutionX() * ratio, head.getResolutionY() * ratio);
    }
    if (!exif.hasOwnMakerNoteFlag()) describeDevelopedPicture(path, head);
    markAsImageFileHead(head);
    return head;
}

void CqvImageFileLinearDNG::describeDevelopedPicture(const QString& path, CqvBitmapHead& head)
{
    // What the window frames and shows is what LibRaw develops: 16-bit Adobe RGB, upright.
    head.setProfile(developedProfile());
    head.setBitsPerChannel(16);
    head.setChannelCount(3);
    head.setColorMode(EqvColorMode(3));
    const std::unique_ptr<LibRaw> raw(new LibRaw(LIBRAW_OPIONS_NO_DATAERR_CALLBACK));
    if (!openWithLibRaw(*raw, path)) return;
    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    const SqvUprightLayout layout(sizes.iwidth, sizes.iheight, sizes.flip);
    if (layout.width() < 1 || layout.height() < 1) return;
    head.setExif(uprightExif(head.getExif()));
    // Mirroring alone leaves width and height as they are; only an exchange of rows and columns
    // changes the size and the resolutions.
    if (!layout.exchanged()) return;
    head.setSize(layout.width(), layout.height());
    // Both values are read before either is written, because the setters below swap them.
    const double x = head.getResolutionX();
    const double y = head.getResolutionY();
    head.setResolution(y, x);
    head.setFileResolution(y, x);
    head.parameterSet().setValue(
        "HighestResolutionMaxPixels", doublePairToValueString(double(layout.width()), double(layout.height())));
}

CqvBitmapBase* CqvImageFileLinearDNG::loadRecord(const QString& path, qint64 offset, const SqvDngSubImage& record)
{
    // A non-zero offset selects the SubIFD at that place; otherwise the directory number counts,
    // held within 16 bits.
    CqvBitmapBase* bitmap = loadDirectory(path, offset, int(qBound<int64_t>(0, record.directory, 65535)),
        record.subDirectoryOffset != 0, record.subDirectoryOffset);
    // A gamma of practically 0 means it was not set; the values are then taken as linear.
    if (bitmap && std::fabs(bitmap->getGamma()) < 1e-5f) bitmap->setGamma(1.0f);
    return bitmap;
}

// Returns null when the file has no main image or reading fails. The own maker-note flag selects
// the reader, just as in isFileOfType and loadImageInformation.
CqvBitmapBase* CqvImageFileLinearDNG::loadBitmap(const QString& path, qint64 offset)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto main = map.find(EqvDngSubImage_Main);
    if (main == map.end()) return nullptr;
    const SqvDngSubImage first = firstDirectoryRecord(map);
    if (first.tags.hasOwnMakerNoteFlag()) return loadRecord(path, offset, main->second);
    CqvBitmapBase* bitmap = loadLinearRawWithLibRaw(path, main->second, first.tags);
    if (bitmap && std::fabs(bitmap->getGamma()) < 1e-5f) bitmap->setGamma(1.0f);
    return bitmap;
}

CqvBitmapBase* CqvImageFileLinearDNG::loadPreviewBitmap(const QString& path, qint64 offset)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto reduced = map.find(EqvDngSubImage_RoDiRU);
    // The reduced copy comes first, as it has far fewer pixels to read than the main image.
    if (reduced != map.end()) return loadRecord(path, offset, reduced->second);
    const auto main = map.find(EqvDngSubImage_Main);
    if (main == map.end()) return nullptr;
    // A camera's picture holds the camera's own values: what stands for it is the picture as it
    // is developed for the window, not those values.
    if (!firstDirectoryRecord(map).tags.hasOwnMakerNoteFlag()) return loadBitmap(path, offset);
    return loadRecord(path, offset, main->second);
}

CqvBitmapBase* CqvImageFileLinearDNG::loadThumbnail(const QString& path, qint64 offset)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto found = map.find(EqvDngSubImage_Thumbnail);
    if (found != map.end()) return loadRecord(path, offset, found->second);
    // Without a thumbnail the preview stands in, which itself falls back from the reduced copy to
    // the main picture.
    return loadPreviewBitmap(path, offset);
}

CqvBitmapBase* CqvImageFileLinearDNG::loadLinearRawWithLibRaw(
    const QString& path, const SqvDngSubImage& main, const CqvExif& capture)
{
    using Pixel = CqvPixelT<unsigned short, 3, 65535>;
    // LibRaw's object is large and not to be shared between threads: one per call, on the heap.
    const std::unique_ptr<LibRaw> raw(new LibRaw(LIBRAW_OPIONS_NO_DATAERR_CALLBACK));
    if (!openWithLibRaw(*raw, path)) return nullptr;
    getImportProgress()->signalNewImageData(0);
    libraw_output_params_t& params = raw->imgdata.params;
    // LibRaw prefers the camera's white balance when the file has one; the automatic one serves
    // for files without it.
    params.use_auto_wb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    // Value 2 is Adobe RGB in LibRaw and belongs together with developedProfile.
    params.output_color = 2;
    // The file's white level is the camera's: LibRaw would otherwise take the brightest value of
    // the picture as white whenever it lies above three quarters of it, and brighten and clip
    // every well exposed picture.
    params.adjust_maximum_thr = 0.0f;

    const libraw_image_sizes_t& sizes = raw->imgdata.sizes;
    // LibRaw keeps four 16-bit values per developed pixel; the size passes the one test of
    // every reader before LibRaw allocates them.
    if (!checkDecodedSize(path, sizes.iwidth, sizes.iheight, 4, 16)) return nullptr;
    // dcraw_process needs the data that unpack has read, so the order is fixed. Cancelling is
    // checked before each of the two long steps, as nothing here interrupts them once they run.
    if (isCancelled() || raw->unpack() != LIBRAW_SUCCESS || isCancelled() || raw->dcraw_process() != LIBRAW_SUCCESS)
        return nullptr;
    // Built after processing, so that it describes the image array as it now stands; sizes is a
    // reference and shows the current values.
    const SqvUprightLayout layout(sizes.iwidth, sizes.iheight, sizes.flip);
    const int developedWidth = layout.width();
    const int developedHeight = layout.height();
    if (!raw->imgdata.image || developedWidth < 1 || developedHeight < 1) return nullptr;

    CqvRectT<int> crop = getCropRect();
    // An empty rectangle means the whole picture; the full size is written back so that later
    // users of the crop see real limits.
    if (crop.right <= crop.left || crop.bottom <= crop.top) {
        crop.right = developedWidth;
        crop.bottom = developedHeight;
        setCropRect(crop);
    }
    // Left and top are limited first because they serve as lower bounds for right and bottom. On a
    // width of 6000 a crop from 100 to 9000 becomes 100 to 6000; one that lies wholly outside
    // shrinks to 0 and ends in the null return below.
    crop.left = qBound(0, crop.left, developedWidth);
    crop.top = qBound(0, crop.top, developedHeight);
    crop.right = qBound(crop.left, crop.right, developedWidth);
    crop.bottom = qBound(crop.top, crop.bottom, developedHeight);
    const int width = crop.right - crop.left;
    const int height = crop.bottom - crop.top;
    if (width < 1 || height < 1 || !checkDecodedSize(path, width, height, 3, 16)) return nullptr;

    auto bitmap = std::make_unique<CqvBitmapT<Pixel>>();
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode(3), 0) || !bitmap->isLegal()) return nullptr;
    bitmap->setProfile(developedProfile());
    // LibRaw applies its flip and gamma curve only when it outputs a picture. This array is
    // therefore still linear and in stored orientation, which is why each position goes through
    // storedIndex and loadBitmap sets an unset gamma to 1.
    const ushort(*image)[4] = raw->imgdata.image;
    for (int y = 0; y < height && !isCancelled(); ++y) {
        getImportProgress()->signalNewImageData(int(y * 100.0 / height));
        Pixel* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            // The crop is given in upright coordinates, so its offset is added before the
            // conversion. The fourth value of the source pixel is not used.
            const ushort* source = image[layout.storedIndex(crop.top + y, crop.left + x)];
            row[x][0] = source[0];
            row[x][1] = source[1];
            row[x][2] = source[2];
        }
    }
    // Frees LibRaw's buffers, so image must not be touched after this; layout holds copies and
    // stays usable.
    raw->recycle();
    // The copy loop also ends on cancel, and this check keeps a half-filled bitmap from being
    // returned.
    if (isCancelled()) return nullptr;

    const SqvDirectoryGeometry g = geometryOf(main);
    // The tags give the resolution of the stored picture; when rows and columns were exchanged, x
    // and y change places too.
    bitmap->setResolution(layout.exchanged() ? qMakePair(g.y, g.x) : qMakePair(g.x, g.y));
    // The capture data travels with the picture into every file made of it.
    bitmap->setExif(uprightExif(capture));
    CqvIptc iptc;
    if (iptc.readIPTC(path)) bitmap->setIptc(iptc);
    // Until here every early return frees the bitmap; now the caller owns it.
    return bitmap.release();
}

CqvChecksumValidator* CqvImageFileLinearDNG::createChecksumValidator(QString path)
{
    const SqvDngSubImageMap map = readSubImages(path);
    const auto mainEntry = map.find(EqvDngSubImage_Main);
    const SqvDngSubImage main = mainEntry != map.end() ? mainEntry->second : SqvDngSubImage();
    // The caller receives a new object. Without a main image it gets directory 0 and empty main
    // tags.
    return new CqvDngChecksumValidator(path, int(qBound<int64_t>(0, main.directory, 65535)),
        main.subDirectoryOffset != 0, main.subDirectoryOffset, main.tags, firstDirectoryRecord(map).tags);
}

QStringList CqvImageFileLinearDNG::getLibraryVersions()
{
    return {QStringLiteral("Exiv2 version ") + QString::fromStdString(Exiv2::versionString())};
}
