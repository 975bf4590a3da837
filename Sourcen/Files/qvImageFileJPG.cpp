#include "Files/qvImageFileJPG.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvMemBufferT.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvConvertRules.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileDevice>

#include <cerrno>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

// The pieces of libjpeg's state that a longjmp may cross are plain C data: every C++ object a
// load or save needs lives in the frame that calls runGuarded, above the setjmp, and the steps
// run below it hold none.

namespace {
constexpr int kBufferBytes = 4096;
constexpr uint16_t kXResolutionTag = 282;
constexpr uint16_t kYResolutionTag = 283;
constexpr uint16_t kResolutionUnitTag = 296;
constexpr uint16_t kSoftwareTag = 305;
constexpr uint16_t kThumbnailOffsetTag = 513;
constexpr uint16_t kThumbnailLengthTag = 514;
constexpr uint16_t kMakerNoteTag = 37500;
constexpr uint16_t kMakerNoteGammaTag = 49153;
constexpr int kIccMarker = JPEG_APP0 + 2;
constexpr int kIccHeaderBytes = 14;
constexpr int kStartOfScan = 0xDA;
constexpr unsigned kIccMaxChunkBytes = 65519;
// Progressive files with more scans than any encoder writes are the endless-scan kind: each
// scan costs a pass over the whole coefficient buffer.
constexpr int kMaxScans = 500;
// libjpeg's own memory while the header is read, and beyond the coefficient buffer of a
// progressive image (two bytes a sample) during the decode.
constexpr long kHeaderMemory = 256L << 20;
// With Huffman codes even a flat image costs a bit per 8 x 8 block and component; a file that
// claims more pixels than that allows (with room for a file cut to half) is refused before the
// bitmap is made. Arithmetic coding packs flat areas far tighter.
constexpr qint64 kMaxDecodedBytesPerFileByte = 4096;
constexpr qint64 kMaxDecodedBytesPerArithmeticFileByte = 65536;
// Rows handed to libjpeg per call.
constexpr int kRowsPerCall = 16;
// A baseline image is encoded in segments of about this many rows, one restart interval each,
// side by side and joined: small enough that a half-size result gives every core a share, large
// enough that the two bytes of each restart marker do not count.
constexpr int kSegmentRows = 128;
constexpr int kStartOfFrameBaseline = 0xC0;
constexpr int kFirstRestartMarker = 0xD0;
constexpr int kEndOfImage = 0xD9;

using Rgba8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using Gray8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;
static_assert(sizeof(Rgba8::Pixel) == 4, "four-byte pixels are read and written in place");
static_assert(sizeof(Gray8::Pixel) == 1, "one-byte pixels are written in place");
// Results at 16 bits, which the encoder takes row by row at 8 bits.
using Rgb16 = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;
using Gray16 = CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>;

// The 16-bit pixels the encoder converts: the types of a result in colour or grey.
bool isSixteenBitColourOrGrey(const CqvBitmapBase& bitmap)
{
    return (Rgb16::castFrom(&bitmap) && bitmap.getColorMode() == EqvColorMode_RGB)
        || (Gray16::castFrom(&bitmap) && bitmap.getColorMode() == EqvColorMode_Gray);
}

// Row y of a 16-bit bitmap at 8 bits by the rule a converted copy follows, into `out`.
template<class P, class Q>
bool convertRow(const CqvBitmapT<Q>& bitmap, int y, P* out)
{
    const CqvSmartPixelPointer<Q> row = bitmap.getLineRef(y);
    if (row.isNull()) return false;
    const Q* __restrict in = row.get();
    for (int x = 0, width = bitmap.getWidth(); x < width; ++x)
        out[x] = NqvConvert::convertPixelType<P>(in[x]);
    return true;
}

struct SqvJpegErrorMgr
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    const QString* pathText;
};

void logLine(const QString& text)
{
    CqvLogFile::instance().writeLine(text);
}

void logJpegMessage(const QString& pathText, const char* message)
{
    logLine(pathText + QStringLiteral(" : ") + QString::fromLocal8Bit(message));
}

void outputMessage(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    logJpegMessage(*reinterpret_cast<SqvJpegErrorMgr*>(cinfo->err)->pathText, message);
}

// The libjpeg object is destroyed once, by the caller that made it.
[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    (*cinfo->err->output_message)(cinfo);
    std::longjmp(reinterpret_cast<SqvJpegErrorMgr*>(cinfo->err)->jump, 1);
}

jpeg_error_mgr* initErrorMgr(SqvJpegErrorMgr& err, const QString& pathText)
{
    jpeg_std_error(&err.pub);
    err.pub.output_message = outputMessage;
    err.pub.error_exit = errorExit;
    err.pathText = &pathText;
    return &err.pub;
}

void logScanLimit(const QString& pathText)
{
    logLine(pathText + QStringLiteral(" : Progressive JPEG image has more than %1 scans").arg(kMaxScans));
}

void scanLimitMonitor(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor) return;
    auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->input_scan_number <= kMaxScans) return;
    auto* err = reinterpret_cast<SqvJpegErrorMgr*>(cinfo->err);
    logScanLimit(*err->pathText);
    std::longjmp(err->jump, 1);
}

using JpegStep = void (*)(void* context);

// Runs one step of libjpeg calls; false when libjpeg gave up (already logged).
bool runGuarded(SqvJpegErrorMgr& err, JpegStep step, void* context)
{
    if (setjmp(err.jump)) return false;
    step(context);
    return true;
}

// ---- source manager ----

struct cqv_jpeg_source_mgr
{
    jpeg_source_mgr pub;
    QIODevice* device;
    // The data ran out before libjpeg had what it asked for: the file is cut short.
    bool reachedEnd;
    JOCTET buffer[kBufferBytes];
};

void initSource(j_decompress_ptr) { }

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<cqv_jpeg_source_mgr*>(cinfo->src);
    const qint64 count = src->device->read(reinterpret_cast<char*>(src->buffer), kBufferBytes);
    if (count <= 0) {
        // A broken-off file ends in an end-of-image marker; libjpeg warns about the missing data,
        // and the reader notes that the file is cut short.
        src->reachedEnd = true;
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        src->pub.bytes_in_buffer = 2;
    } else {
        src->pub.bytes_in_buffer = size_t(count);
    }
    src->pub.next_input_byte = src->buffer;
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0) return;
    auto* src = reinterpret_cast<cqv_jpeg_source_mgr*>(cinfo->src);
    while (size_t(count) > src->pub.bytes_in_buffer) {
        count -= long(src->pub.bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= size_t(count);
}

void termSource(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<cqv_jpeg_source_mgr*>(cinfo->src);
    if (!src->device->isSequential()) src->device->seek(src->device->pos() - qint64(src->pub.bytes_in_buffer));
}

void initSourceMgr(cqv_jpeg_source_mgr& src, QIODevice* device)
{
    src.pub.init_source = initSource;
    src.pub.fill_input_buffer = fillInputBuffer;
    src.pub.skip_input_data = skipInputData;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = termSource;
    src.pub.next_input_byte = src.buffer;
    src.pub.bytes_in_buffer = 0;
    src.device = device;
    src.reachedEnd = false;
}

// ---- destination manager ----

struct SqvJpegDestinationMgr
{
    jpeg_destination_mgr pub;
    QIODevice* device;
    JOCTET buffer[kBufferBytes];
};

void initDestination(j_compress_ptr) { }

boolean emptyOutputBuffer(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<SqvJpegDestinationMgr*>(cinfo->dest);
    if (dest->device->write(reinterpret_cast<const char*>(dest->buffer), kBufferBytes) != kBufferBytes)
        ERREXIT(cinfo, JERR_FILE_WRITE);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = kBufferBytes;
    return TRUE;
}

void termDestination(j_compress_ptr cinfo)
{
    auto* dest = reinterpret_cast<SqvJpegDestinationMgr*>(cinfo->dest);
    const qint64 count = kBufferBytes - qint64(dest->pub.free_in_buffer);
    if (count > 0 && dest->device->write(reinterpret_cast<const char*>(dest->buffer), count) != count)
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

void initDestinationMgr(SqvJpegDestinationMgr& dest, QIODevice* device)
{
    dest.pub.init_destination = initDestination;
    dest.pub.empty_output_buffer = emptyOutputBuffer;
    dest.pub.term_destination = termDestination;
    dest.pub.next_output_byte = dest.buffer;
    dest.pub.free_in_buffer = kBufferBytes;
    dest.device = device;
}

// ---- decoding ----

// Everything a decode needs, below and above the setjmp.
struct SqvDecoder
{
    jpeg_decompress_struct cinfo;
    SqvJpegErrorMgr err;
    cqv_jpeg_source_mgr src;
    jpeg_progress_mgr progress;
    bool created = false;
    // rows of the current call
    JSAMPROW rows[kRowsPerCall];
    JDIMENSION rowCount = 0;
    // libjpeg's own row buffer when the pixels are not read in place
    JSAMPARRAY scratch = nullptr;
    // the size the DCT scaling has to cover; empty for the whole image
    CqvSizeT<int> cover;

    explicit SqvDecoder(const QString& pathText) { cinfo.err = initErrorMgr(err, pathText); }
    ~SqvDecoder()
    {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
    SqvDecoder(const SqvDecoder&) = delete;
    SqvDecoder& operator=(const SqvDecoder&) = delete;
};

void createStep(void* context)
{
    auto* d = static_cast<SqvDecoder*>(context);
    jpeg_create_decompress(&d->cinfo);
    d->created = true;
}

void headerStep(void* context)
{
    auto* d = static_cast<SqvDecoder*>(context);
    j_decompress_ptr cinfo = &d->cinfo;
    cinfo->src = &d->src.pub;
    d->progress.progress_monitor = scanLimitMonitor;
    cinfo->progress = &d->progress;
    jpeg_save_markers(cinfo, kIccMarker, 0xFFFF);
    jpeg_read_header(cinfo, TRUE);
}

// The smallest scale n / 8 whose output still covers the wanted size; the output size is
// known afterwards in every case.
void scaleStep(void* context)
{
    auto* d = static_cast<SqvDecoder*>(context);
    j_decompress_ptr cinfo = &d->cinfo;
    cinfo->scale_denom = 8;
    for (unsigned n = d->cover.width > 0 && d->cover.height > 0 ? 1 : 8; n <= 8; ++n) {
        cinfo->scale_num = n;
        jpeg_calc_output_dimensions(cinfo);
        if (cinfo->output_width >= JDIMENSION(d->cover.width) && cinfo->output_height >= JDIMENSION(d->cover.height))
            return;
    }
}

void startStep(void* context)
{
    jpeg_start_decompress(&static_cast<SqvDecoder*>(context)->cinfo);
}

void scratchStep(void* context)
{
    auto* d = static_cast<SqvDecoder*>(context);
    j_decompress_ptr cinfo = &d->cinfo;
    d->scratch = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
        cinfo->output_width * JDIMENSION(cinfo->output_components), kRowsPerCall);
}

void readRowsStep(void* context)
{
    auto* d = static_cast<SqvDecoder*>(context);
    JDIMENSION done = 0;
    while (done < d->rowCount) done += jpeg_read_scanlines(&d->cinfo, d->rows + done, d->rowCount - done);
}

void finishStep(void* context)
{
    jpeg_finish_decompress(&static_cast<SqvDecoder*>(context)->cinfo);
}

bool setUpDecoder(SqvDecoder& d, CqvFile& file)
{
    if (!runGuarded(d.err, createStep, &d)) return false;
    // Until the size is known: room for the saved APP2 markers of a large profile.
    d.cinfo.mem->max_memory_to_use = kHeaderMemory;
    initSourceMgr(d.src, file.getDevice());
    return runGuarded(d.err, headerStep, &d);
}

EqvColorMode colorModeOf(const jpeg_decompress_struct& cinfo)
{
    switch (cinfo.out_color_space) {
    case JCS_GRAYSCALE:
        return EqvColorMode_Gray;
    case JCS_RGB:
        return cinfo.num_components == 3 ? EqvColorMode_RGB : EqvColorMode_RGBIR;
    case JCS_CMYK:
        return cinfo.num_components == 3 ? EqvColorMode_CMY : EqvColorMode_CMYK;
    default:
        return EqvColorMode_None;
    }
}

// The JFIF density in dots per inch; 0 where it is only an aspect ratio (or there is no JFIF).
double jfifDensity(const jpeg_decompress_struct& cinfo, UINT16 density)
{
    if (!cinfo.saw_JFIF_marker) return 0;
    if (cinfo.density_unit == 1) return density;
    if (cinfo.density_unit == 2) return density * 2.54;
    return 0;
}

QPair<double, double> resolutionOf(const jpeg_decompress_struct& cinfo, const CqvExif& exif)
{
    double x = exif.getDoubleByTag(kXResolutionTag);
    double y = exif.getDoubleByTag(kYResolutionTag);
    if (exif.getUInt16ByTag(kResolutionUnitTag) == 3) {
        x *= 2.54;
        y *= 2.54;
    }
    if (!(std::abs(x) > 1e-12)) x = jfifDensity(cinfo, cinfo.X_density);
    if (!(std::abs(y) > 1e-12)) y = jfifDensity(cinfo, cinfo.Y_density);
    return qMakePair(x, y);
}

bool openForReading(CqvFile& file)
{
    if (file.isOpen() || file.open(QIODevice::ReadOnly)) return true;
    logLine(QStringLiteral("File could not be opened : ") + file.fileName());
    return false;
}

void logUnexpected(const CqvFile& file)
{
    logLine(QStringLiteral("Unexpected error in JPG file ") + file.fileName());
}

// Decodes every row into the bitmap; false when libjpeg gave up. Stops early when cancelled.
bool decodeRows(SqvDecoder& d, CqvBitmapBase& bitmap, const CqvImageFileBase& owner)
{
    j_decompress_ptr cinfo = &d.cinfo;
    auto* target = Rgba8::castFrom(&bitmap);
    const int components = cinfo->output_components;
    const int width = int(cinfo->output_width);
    const int height = int(cinfo->output_height);
    // Colour and CMYK pixels land in place; channel 3 of an RGB bitmap then holds libjpeg's
    // filler and is set back to what a new bitmap holds.
    const bool inPlace = cinfo->out_color_space == JCS_EXT_RGBX || (cinfo->out_color_space == JCS_CMYK && components == 4);
    if (!inPlace && !runGuarded(d.err, scratchStep, &d)) return false;
    std::vector<CqvSmartPixelPointer<Rgba8::Pixel>> handles(kRowsPerCall);
    for (int y = 0; y < height && !owner.isCancelled(); y += kRowsPerCall) {
        const int count = qMin(kRowsPerCall, height - y);
        for (int i = 0; i < count; ++i) {
            handles[i] = target->getLineRef(y + i);
            if (handles[i].isNull()) return false;
            d.rows[i] = inPlace ? reinterpret_cast<JSAMPROW>(handles[i].get()) : d.scratch[i];
        }
        d.rowCount = JDIMENSION(count);
        if (!runGuarded(d.err, readRowsStep, &d)) return false;
        for (int i = 0; i < count; ++i) {
            unsigned char* out = reinterpret_cast<unsigned char*>(handles[i].get());
            if (cinfo->out_color_space == JCS_EXT_RGBX) {
                for (int x = 0; x < width; ++x) out[4 * x + 3] = 0;
            } else if (!inPlace) {
                const JSAMPLE* in = d.scratch[i];
                for (int x = 0; x < width; ++x)
                    for (int k = 0; k < components; ++k) out[4 * x + k] = in[x * components + k];
            }
        }
    }
    for (auto& handle : handles) handle = CqvSmartPixelPointer<Rgba8::Pixel>();
    return true;
}

// ---- encoding ----

struct SqvEncoder
{
    jpeg_compress_struct cinfo;
    SqvJpegErrorMgr err;
    SqvJpegDestinationMgr dest;
    bool created = false;
    J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
    int components = 0;
    int quality = 80;
    int format = 0;
    // MCU rows of a restart interval; 0 for none.
    int restartRows = 0;
    // 16-bit colour and grey (isSixteenBitColourOrGrey) are converted row by row; without it
    // they write no row.
    bool atEightBits = false;
    const unsigned char* icc = nullptr;
    qint64 iccLength = 0;
    const unsigned char* exif = nullptr;
    qint64 exifLength = 0;
    // The largest vertical and horizontal sampling factor of the defaults (the MCU is 8 times
    // them), found by samplingStep.
    int maxVerticalSampling = 1;
    int maxHorizontalSampling = 1;
    JSAMPROW rows[kRowsPerCall];
    JDIMENSION rowCount = 0;
    JSAMPARRAY scratch = nullptr;

    explicit SqvEncoder(const QString& pathText) { cinfo.err = initErrorMgr(err, pathText); }
    ~SqvEncoder()
    {
        if (created) jpeg_destroy_compress(&cinfo);
    }
    SqvEncoder(const SqvEncoder&) = delete;
    SqvEncoder& operator=(const SqvEncoder&) = delete;
};

void createCompressStep(void* context)
{
    auto* e = static_cast<SqvEncoder*>(context);
    jpeg_create_compress(&e->cinfo);
    e->created = true;
}

// The profile spread evenly over the fewest markers: a plain cut of full markers can leave
// 1 to 3 bytes for the last one, and Exiv2 refuses such a marker and cuts the profile there.
qint64 iccMarkerCount(qint64 length)
{
    return (length + kIccMaxChunkBytes - 1) / kIccMaxChunkBytes;
}

qint64 iccChunkBytes(qint64 length)
{
    const qint64 markers = iccMarkerCount(length);
    return markers > 0 ? (length + markers - 1) / markers : 0;
}

void writeIcc(j_compress_ptr cinfo, const unsigned char* data, qint64 length)
{
    const qint64 markers = iccMarkerCount(length);
    if (markers > 255) ERREXIT(cinfo, JERR_BAD_LENGTH);
    const qint64 fullChunk = iccChunkBytes(length);
    for (qint64 m = 0; m < markers; ++m) {
        const qint64 chunk = qMin<qint64>(fullChunk, length - m * fullChunk);
        jpeg_write_m_header(cinfo, kIccMarker, unsigned(chunk + kIccHeaderBytes));
        for (const char* p = "ICC_PROFILE"; *p; ++p) jpeg_write_m_byte(cinfo, *p);
        jpeg_write_m_byte(cinfo, 0);
        jpeg_write_m_byte(cinfo, int(m + 1));
        jpeg_write_m_byte(cinfo, int(markers));
        const unsigned char* bytes = data + m * fullChunk;
        for (qint64 i = 0; i < chunk; ++i) jpeg_write_m_byte(cinfo, bytes[i]);
    }
}

void startCompressStep(void* context)
{
    auto* e = static_cast<SqvEncoder*>(context);
    j_compress_ptr cinfo = &e->cinfo;
    cinfo->dest = &e->dest.pub;
    cinfo->in_color_space = e->colorSpace;
    cinfo->input_components = e->components;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, e->quality, TRUE);
    cinfo->restart_in_rows = e->restartRows;
    if (e->format == 1) cinfo->optimize_coding = TRUE;
    if (e->format == 2) jpeg_simple_progression(cinfo);
    jpeg_start_compress(cinfo, e->format == 0 ? TRUE : FALSE);
    if (e->icc) writeIcc(cinfo, e->icc, e->iccLength);
    if (e->exif) jpeg_write_marker(cinfo, JPEG_APP0 + 1, e->exif, unsigned(e->exifLength));
}

// The sampling factors the defaults give the encoder's colour space, without starting it.
void samplingStep(void* context)
{
    auto* e = static_cast<SqvEncoder*>(context);
    j_compress_ptr cinfo = &e->cinfo;
    cinfo->in_color_space = e->colorSpace;
    cinfo->input_components = e->components;
    jpeg_set_defaults(cinfo);
    for (int c = 0; c < cinfo->num_components; ++c) {
        e->maxVerticalSampling = qMax(e->maxVerticalSampling, cinfo->comp_info[c].v_samp_factor);
        e->maxHorizontalSampling = qMax(e->maxHorizontalSampling, cinfo->comp_info[c].h_samp_factor);
    }
}

void compressScratchStep(void* context)
{
    auto* e = static_cast<SqvEncoder*>(context);
    j_compress_ptr cinfo = &e->cinfo;
    e->scratch = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
        cinfo->image_width * JDIMENSION(e->components) + 8, kRowsPerCall);
}

void writeRowsStep(void* context)
{
    auto* e = static_cast<SqvEncoder*>(context);
    JDIMENSION done = 0;
    while (done < e->rowCount) {
        const JDIMENSION written = jpeg_write_scanlines(&e->cinfo, e->rows + done, e->rowCount - done);
        if (written == 0) ERREXIT(&e->cinfo, JERR_TOO_LITTLE_DATA);
        done += written;
    }
}

void finishCompressStep(void* context)
{
    jpeg_finish_compress(&static_cast<SqvEncoder*>(context)->cinfo);
}

// Feeds the bitmap's rows first to end - 1 to the compressor: four-byte colour and CMYK pixels
// and one-byte grey pixels as they are stored, grey in four-byte pixels through the row buffer,
// 16-bit colour and grey converted to those through a buffer of their own.
bool encodeRows(SqvEncoder& e, const CqvBitmapBase& bitmap, int first, int end)
{
    const auto* rgba = Rgba8::castFrom(&bitmap);
    const auto* gray = Gray8::castFrom(&bitmap);
    const auto* rgb16 = e.atEightBits ? Rgb16::castFrom(&bitmap) : nullptr;
    const auto* gray16 = e.atEightBits ? Gray16::castFrom(&bitmap) : nullptr;
    // Other pixel types write no row; libjpeg's finish then reports the missing scanlines.
    if (!rgba && !gray && !rgb16 && !gray16) return true;
    const bool copy = rgba && e.components == 1;
    if (copy && !runGuarded(e.err, compressScratchStep, &e)) return false;
    const int width = bitmap.getWidth();
    std::vector<Rgba8::Pixel> rgbaConverted(rgb16 ? size_t(width) * kRowsPerCall : 0);
    std::vector<Gray8::Pixel> grayConverted(gray16 ? size_t(width) * kRowsPerCall : 0);
    std::vector<CqvSmartPixelPointer<Rgba8::Pixel>> rgbaRows(rgba ? kRowsPerCall : 0);
    std::vector<CqvSmartPixelPointer<Gray8::Pixel>> grayRows(gray ? kRowsPerCall : 0);
    for (int y = first; y < end; y += kRowsPerCall) {
        const int count = qMin(kRowsPerCall, end - y);
        for (int i = 0; i < count; ++i) {
            unsigned char* row = nullptr;
            if (rgb16) {
                Rgba8::Pixel* out = rgbaConverted.data() + size_t(i) * width;
                if (convertRow(*rgb16, y + i, out)) row = reinterpret_cast<unsigned char*>(out);
            } else if (gray16) {
                Gray8::Pixel* out = grayConverted.data() + size_t(i) * width;
                if (convertRow(*gray16, y + i, out)) row = reinterpret_cast<unsigned char*>(out);
            } else if (rgba) {
                rgbaRows[i] = rgba->getLineRef(y + i);
                row = reinterpret_cast<unsigned char*>(rgbaRows[i].get());
            } else {
                grayRows[i] = gray->getLineRef(y + i);
                row = reinterpret_cast<unsigned char*>(grayRows[i].get());
            }
            if (!row) return false;
            if (copy) {
                for (int x = 0; x < width; ++x) e.scratch[i][x] = row[4 * x];
                row = e.scratch[i];
            }
            e.rows[i] = row;
        }
        e.rowCount = JDIMENSION(count);
        if (!runGuarded(e.err, writeRowsStep, &e)) return false;
    }
    return true;
}

// ---- baseline in segments ----

// The SOF0 segment and the first byte of the scan data of a one-scan baseline stream as libjpeg
// writes it (scan data up to the closing EOI); false for any other stream.
bool findScanData(const QByteArray& jpeg, int& frame, int& scanData)
{
    if (jpeg.size() < 4 || uchar(jpeg[0]) != 0xFF || uchar(jpeg[1]) != 0xD8) return false;
    if (uchar(jpeg[jpeg.size() - 2]) != 0xFF || uchar(jpeg[jpeg.size() - 1]) != kEndOfImage) return false;
    frame = -1;
    for (int at = 2; at + 4 <= jpeg.size();) {
        if (uchar(jpeg[at]) != 0xFF) return false;
        const int code = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (length < 2 || at + 2 + length > jpeg.size() - 2) return false;
        if (code == kStartOfFrameBaseline && length >= 7) frame = at;
        at += 2 + length;
        if (code == kStartOfScan) {
            scanData = at;
            return frame >= 0;
        }
    }
    return false;
}

// Rows first to end - 1 as a stream of their own; `prepare` gives the encoder its settings.
template<class Prepare>
bool encodeSegment(const CqvBitmapBase& bitmap, int first, int end, const QString& pathText,
    const Prepare& prepare, bool withMarkers, QByteArray& out)
{
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    SqvEncoder e(pathText);
    prepare(e, withMarkers);
    initDestinationMgr(e.dest, &buffer);
    if (!runGuarded(e.err, createCompressStep, &e)) return false;
    e.cinfo.image_width = JDIMENSION(bitmap.getWidth());
    e.cinfo.image_height = JDIMENSION(end - first);
    return runGuarded(e.err, startCompressStep, &e) && encodeRows(e, bitmap, first, end)
        && runGuarded(e.err, finishCompressStep, &e);
}

// A baseline stream with one restart interval per segment of rows, the segments encoded side by
// side on the pool and joined. A restart begins its interval as a scan begins (the DC
// predictions at zero, the bit buffer empty) and ends it as a scan ends (padded to the byte
// with one bits), so each segment's scan data, encoded as an image of its own, is the interval
// as one encoder would write it, and the pixels decode the same as without restarts. 1 when
// written, 0 when it failed (logged), -1 when the image is better written in one piece (too
// small to share out, or of a size or type the serial path refuses with its own message).
template<class Prepare>
int writeInSegments(QIODevice* device, const CqvBitmapBase& bitmap, const QString& pathText, const Prepare& prepare)
{
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    if (width < 1 || height < 1 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION) return -1;
    int mcuWidth = 8, mcuHeight = 8;
    {
        SqvEncoder probe(pathText);
        prepare(probe, false);
        if (!Rgba8::castFrom(&bitmap) && !Gray8::castFrom(&bitmap)
            && !(probe.atEightBits && isSixteenBitColourOrGrey(bitmap)))
            return -1;
        if (!runGuarded(probe.err, createCompressStep, &probe) || !runGuarded(probe.err, samplingStep, &probe))
            return 0;
        mcuWidth = 8 * probe.maxHorizontalSampling;
        mcuHeight = 8 * probe.maxVerticalSampling;
    }
    // libjpeg caps the restart interval at 65,535 MCUs, which must not cut a segment in two.
    const int mcusPerRow = (width + mcuWidth - 1) / mcuWidth;
    const int mcuRows = qMax(1, qMin(kSegmentRows / mcuHeight, 65535 / mcusPerRow));
    const int segmentRows = mcuRows * mcuHeight;
    const int segments = (height + segmentRows - 1) / segmentRows;
    if (segments < 2) return -1;

    std::vector<QByteArray> parts(static_cast<size_t>(segments));
    const auto withRestarts = [&prepare, mcuRows](SqvEncoder& e, bool withMarkers) {
        prepare(e, withMarkers);
        e.restartRows = mcuRows;
    };
    const bool encoded = forEachRowStripUntilFailure(0, segments, [&](int first, int end) {
        for (int s = first; s < end; ++s)
            if (!encodeSegment(bitmap, s * segmentRows, qMin(height, (s + 1) * segmentRows), pathText, withRestarts,
                    s == 0, parts[size_t(s)]))
                return false;
        return true;
    });
    if (!encoded) return 0;

    const auto put = [device](const char* bytes, qint64 length) { return device->write(bytes, length) == length; };
    int frame = 0, scanData = 0;
    if (!findScanData(parts[0], frame, scanData)) {
        logLine(pathText + QStringLiteral(" : the encoded segments could not be joined"));
        return 0;
    }
    // The first segment's header, for the whole height.
    QByteArray header = parts[0].left(scanData);
    header[frame + 5] = char((height >> 8) & 0xFF);
    header[frame + 6] = char(height & 0xFF);
    bool written = put(header.constData(), header.size());
    for (int s = 0; s < segments && written; ++s) {
        const QByteArray& part = parts[size_t(s)];
        if (s > 0) {
            if (!findScanData(part, frame, scanData)) {
                logLine(pathText + QStringLiteral(" : the encoded segments could not be joined"));
                return 0;
            }
            const char marker[2] = {char(0xFF), char(kFirstRestartMarker + (s - 1) % 8)};
            written = put(marker, 2);
        }
        written = written && put(part.constData() + scanData, part.size() - scanData - 2);
        // Each segment's bytes go as soon as they are in the file.
        parts[size_t(s)] = QByteArray();
    }
    const char end[2] = {char(0xFF), char(kEndOfImage)};
    written = written && put(end, 2);
    if (!written) {
        auto* file = qobject_cast<QFileDevice*>(device);
        logLine(pathText + QStringLiteral(" : ") + (file ? file->errorString() : device->errorString()));
        return 0;
    }
    return 1;
}

// Flushes the written bytes to the file; false (logged) when the device refused them.
bool flushDevice(QIODevice* device, const QString& pathText)
{
    auto* file = qobject_cast<QFileDevice*>(device);
    if (!file || (file->flush() && file->error() == QFileDevice::NoError)) return true;
    logLine(pathText + QStringLiteral(" : ") + file->errorString());
    return false;
}

// The header of a written file reads back (a metadata rewrite may have broken it).
bool headerReadsBack(const QString& path)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    if (!file || !file->open(QIODevice::ReadOnly)) return false;
    SqvDecoder d(file->fileName());
    return setUpDecoder(d, *file);
}

// The bitmap's profile as bytes; false when it has none to write.
bool profileBytesOf(const CqvBitmapBase& bitmap, CqvMemBufferT<unsigned char>& icc)
{
    CqvProfileBase profile = bitmap.getProfile();
    return profile.isValid() && profile.loadIntoMemory() && profile.copyBytesTo(icc) && icc.length() > 0;
}

// The marker segments before the first scan, each whole (0xFF, code, length, data); `scanStart`
// is where the scan's own marker begins. False when the file does not have that shape.
bool readHeadSegments(QFile& file, std::vector<QByteArray>& segments, qint64& scanStart)
{
    segments.clear();
    if (file.read(2) != QByteArray("\xFF\xD8", 2)) return false;
    for (;;) {
        const qint64 at = file.pos();
        const QByteArray marker = file.read(4);
        if (marker.size() < 2 || uchar(marker[0]) != 0xFF) return false;
        if (uchar(marker[1]) == kStartOfScan) {
            scanStart = at;
            return true;
        }
        if (marker.size() < 4) return false;
        const int length = (uchar(marker[2]) << 8) | uchar(marker[3]);
        if (length < 2) return false;
        const QByteArray data = file.read(length - 2);
        if (data.size() != length - 2) return false;
        segments.push_back(marker + data);
    }
}

bool isIccSegment(const QByteArray& segment)
{
    return uchar(segment[1]) == kIccMarker && segment.size() >= 4 + kIccHeaderBytes
        && std::memcmp(segment.constData() + 4, "ICC_PROFILE", 12) == 0;
}

// The profile markers as the writer cuts them.
std::vector<QByteArray> iccSegments(const CqvMemBufferT<unsigned char>& icc)
{
    std::vector<QByteArray> segments;
    const qint64 length = icc.length();
    const qint64 markers = iccMarkerCount(length);
    const qint64 fullChunk = iccChunkBytes(length);
    for (qint64 m = 0; m < markers; ++m) {
        const qint64 chunk = qMin<qint64>(fullChunk, length - m * fullChunk);
        const int segmentLength = int(2 + kIccHeaderBytes + chunk);
        QByteArray segment("\xFF", 1);
        segment += char(kIccMarker);
        segment += char(segmentLength >> 8);
        segment += char(segmentLength & 0xFF);
        segment += QByteArray("ICC_PROFILE", 12);
        segment += char(m + 1);
        segment += char(markers);
        segment += QByteArray(reinterpret_cast<const char*>(icc.data() + m * fullChunk), int(chunk));
        segments.push_back(segment);
    }
    return segments;
}

// The profile markers hold `icc` byte for byte, in sequence order, none with fewer than 4
// profile bytes (which Exiv2 would cut off at its next rewrite).
bool holdsProfile(const std::vector<QByteArray>& segments, const CqvMemBufferT<unsigned char>& icc)
{
    QByteArray joined;
    int sequence = 0;
    int count = 0;
    for (const QByteArray& segment : segments) {
        if (!isIccSegment(segment)) continue;
        const int chunk = segment.size() - 4 - kIccHeaderBytes;
        if (uchar(segment[4 + 12]) != ++sequence || chunk < 4) return false;
        count = uchar(segment[4 + 13]);
        joined += segment.mid(4 + kIccHeaderBytes);
    }
    return count == sequence
        && joined == QByteArray::fromRawData(reinterpret_cast<const char*>(icc.data()), int(icc.length()));
}

// A metadata rewrite cuts the profile anew. Where the file no longer holds it as written, its
// profile markers are put back in the writer's cut, where the first of them was (else right after
// the leading APP0 and APP1 markers). False (logged) when the file cannot be read or rewritten or
// still does not hold the profile.
bool keepIccProfile(const QString& plainPath, const CqvMemBufferT<unsigned char>& icc)
{
    QFile file(plainPath);
    std::vector<QByteArray> segments;
    qint64 scanStart = 0;
    QString failure;
    if (!file.open(QIODevice::ReadOnly) || !readHeadSegments(file, segments, scanStart)) {
        failure = QStringLiteral("its markers cannot be read");
    } else if (!holdsProfile(segments, icc)) {
        std::vector<QByteArray> head;
        size_t insertAt = SIZE_MAX;
        for (const QByteArray& segment : segments) {
            if (isIccSegment(segment)) {
                if (insertAt == SIZE_MAX) insertAt = head.size();
                continue;
            }
            head.push_back(segment);
        }
        if (insertAt == SIZE_MAX) {
            insertAt = 0;
            while (insertAt < head.size()
                && (uchar(head[insertAt][1]) == JPEG_APP0 || uchar(head[insertAt][1]) == JPEG_APP0 + 1))
                ++insertAt;
        }
        const std::vector<QByteArray> profile = iccSegments(icc);
        head.insert(head.begin() + qptrdiff(insertAt), profile.begin(), profile.end());
        QString copyPath;
        if (!CqvImageFileBase::makeTempFilePath(copyPath, QStringLiteral("file:") + plainPath)) {
            failure = QStringLiteral("no file for the copy");
        } else {
            QFile copy(copyPath);
            bool written = copy.open(QIODevice::WriteOnly) && copy.write("\xFF\xD8", 2) == 2;
            for (const QByteArray& segment : head) written = written && copy.write(segment) == segment.size();
            written = written && file.seek(scanStart);
            while (written && !file.atEnd()) {
                const QByteArray block = file.read(1 << 20);
                written = !block.isEmpty() && copy.write(block) == block.size();
            }
            written = written && copy.flush();
            copy.close();
            file.close();
            if (!written) failure = copy.errorString().isEmpty() ? file.errorString() : copy.errorString();
            else if (::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(plainPath).constData()) != 0)
                failure = QString::fromLocal8Bit(std::strerror(errno));
            if (!failure.isEmpty()) {
                QFile::remove(copyPath);
            } else if (!file.open(QIODevice::ReadOnly) || !readHeadSegments(file, segments, scanStart)
                || !holdsProfile(segments, icc)) {
                failure = QStringLiteral("the profile changed");
            }
        }
    }
    if (failure.isEmpty()) return true;
    logLine(QStringLiteral("JPEG file %1 : the ICC profile could not be kept after the metadata step: %2")
                .arg(plainPath, failure));
    return false;
}
} // namespace

CqvImageFileJPG::CqvImageFileJPG()
{
    resetState();
}

CqvImageFileJPG::CqvImageFileJPG(CqvImageFileJPG& other)
{
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileJPG::~CqvImageFileJPG()
{
    init();
    resetState();
}

void CqvImageFileJPG::resetState()
{
    mInitialised = true;
    mQuality = 80;
    mExifBaseOffset = 0;
    mJpegFormat = 0;
}

void CqvImageFileJPG::init()
{
    CqvImageFileBase::init();
    resetState();
}

CqvImageFileBase* CqvImageFileJPG::clone()
{
    return new CqvImageFileJPG(*this);
}

void CqvImageFileJPG::setParameter(const CqvParameterSet& parameters)
{
    CqvImageFileBase::setParameter(parameters);
    parameters.getValue("JPEGQuality", mQuality);
    mQuality = qBound(10, mQuality, 100);
    parameters.getValue("JPEGFormat", mJpegFormat);
    mJpegFormat = qBound(0, mJpegFormat, 2);
}

void CqvImageFileJPG::getParameter(CqvParameterSet& parameters)
{
    CqvImageFileBase::getParameter(parameters);
    parameters.setValue("JPEGQuality", mQuality);
    parameters.setValue("JPEGFormat", mJpegFormat);
}

std::vector<CqvQString> CqvImageFileJPG::getExtensions()
{
    return {CqvQString("jpg"), CqvQString("jpeg")};
}

bool CqvImageFileJPG::isFileOfType(const QString& path, const unsigned char* header)
{
    unsigned char bytes[2] = {0, 0};
    if (header) {
        bytes[0] = header[0];
        bytes[1] = header[1];
    } else {
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
        if (!file || !file->open(QIODevice::ReadOnly)) return false;
        if (file->read(reinterpret_cast<char*>(bytes), 2) != 2) return false;
    }
    return bytes[0] == 0xFF && bytes[1] == 0xD8;
}

bool CqvImageFileJPG::supportsColorMode(EqvColorMode mode)
{
    // Mode 4 (CMY) has no JPEG form the writer makes, so it is refused here already.
    return mode == EqvColorMode_Gray || mode == EqvColorMode_RGB || mode == EqvColorMode_CMYK
        || mode == EqvColorMode_RGBIR;
}

QStringList CqvImageFileJPG::getLibraryVersions()
{
    // The texts of the library that is linked, from its own message table.
    jpeg_error_mgr err;
    jpeg_std_error(&err);
    QString version = QString::fromLatin1(err.jpeg_message_table[JMSG_VERSION]);
#ifdef LIBJPEG_TURBO_VERSION
#define QV_JPEG_TEXT(x) #x
#define QV_JPEG_VERSION_TEXT(x) QV_JPEG_TEXT(x)
    version += QStringLiteral(" (libjpeg-turbo ") + QStringLiteral(QV_JPEG_VERSION_TEXT(LIBJPEG_TURBO_VERSION)) + QLatin1Char(')');
#undef QV_JPEG_VERSION_TEXT
#undef QV_JPEG_TEXT
#endif
    const QString notice = QString::fromLatin1(err.jpeg_message_table[JMSG_COPYRIGHT]).simplified();
    return QStringList(QStringLiteral("JPEGlib version ") + version + QLatin1Char(' ') + notice);
}

bool CqvImageFileJPG::findExifSegment(CqvFile& file, qint64& position, quint16& length)
{
    if (file.readUInt16(CqvFile::kByteOrderBig) != 0xFFD8) return false;
    qint64 p = file.pos();
    quint16 marker = file.readUInt16(CqvFile::kByteOrderBig);
    quint16 n = file.readUInt16(CqvFile::kByteOrderBig);
    if (file.atEnd()) return false;
    while ((marker & 0xFF00) == 0xFF00 && marker != 0xFFDA) {
        if (marker == 0xFFE1) {
            char id[6] = {0, 0, 0, 0, 0, 0};
            if (file.read(id, 6) == 6 && qstrnicmp(id, "exif", 4) == 0) {
                file.seek(p, 0);
                position = p;
                length = n;
                return true;
            }
        }
        file.seek(p + 2 + qint64(n), 0);
        p = file.pos();
        marker = file.readUInt16(CqvFile::kByteOrderBig);
        n = file.readUInt16(CqvFile::kByteOrderBig);
        if (file.atEnd()) return false;
    }
    return false;
}

bool CqvImageFileJPG::readExif(CqvFile& file, CqvExif& exif, int directoryIndex)
{
    qint64 position = 0;
    quint16 length = 0;
    if (!findExifSegment(file, position, length)) {
        mExifBaseOffset = 0;
        return false;
    }
    file.seek(position + 10, 0);
    const bool read = exif.readFromFile(file, uint16_t(directoryIndex));
    mExifBaseOffset = exif.getBaseOffset();
    if (exif.getQVMakerNotValueByTag(kMakerNoteGammaTag) != 0
        && exif.getValueText(kSoftwareTag).startsWith(QLatin1String("Velmora 6")))
        exif.removeQVMakerNotValueByTag(kMakerNoteGammaTag);
    return read;
}

bool CqvImageFileJPG::readIccProfile(jpeg_decompress_struct* cinfo, CqvMemBufferT<unsigned char>& profile)
{
    // Up to 255 markers, each noted by sequence number.
    const jpeg_saved_marker_ptr none = nullptr;
    std::vector<jpeg_saved_marker_ptr> bySequence;
    int markerCount = 0;
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (m->marker != kIccMarker || m->data_length < unsigned(kIccHeaderBytes)
            || std::memcmp(m->data, "ICC_PROFILE", 12) != 0)
            continue;
        const int sequence = m->data[12];
        const int count = m->data[13];
        if (markerCount == 0) {
            markerCount = count;
            bySequence.assign(size_t(count) + 1, none);
        } else if (count != markerCount) {
            return false;
        }
        if (sequence == 0 || sequence > markerCount || bySequence[size_t(sequence)]) return false;
        bySequence[size_t(sequence)] = m;
    }
    if (markerCount == 0) return false;
    qint64 total = 0;
    for (int s = 1; s <= markerCount; ++s) {
        if (!bySequence[size_t(s)]) return false;
        total += qint64(bySequence[size_t(s)]->data_length) - kIccHeaderBytes;
    }
    if (total <= 0) return false;
    CqvMemBufferT<unsigned char> joined;
    if (!joined.grow(total)) return false;
    qint64 at = 0;
    for (int s = 1; s <= markerCount; ++s) {
        const qint64 n = qint64(bySequence[size_t(s)]->data_length) - kIccHeaderBytes;
        std::memcpy(joined.data() + at, bySequence[size_t(s)]->data + kIccHeaderBytes, size_t(n));
        at += n;
    }
    if (!profile.setData(joined.data(), quint32(total))) return false;
    return true;
}

void CqvImageFileJPG::writeIccProfile(jpeg_compress_struct* cinfo, const CqvMemBufferT<unsigned char>& profile)
{
    writeIcc(cinfo, profile.data(), profile.length());
}

CqvBitmapBase* CqvImageFileJPG::loadThumbnail(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    return file ? loadThumbnail(file.get(), offset) : nullptr;
}

CqvBitmapHead CqvImageFileJPG::loadImageInformation(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    return file ? loadImageInformation(file.get(), offset) : CqvBitmapHead();
}

CqvBitmapBase* CqvImageFileJPG::loadBitmap(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    return file ? loadBitmap(file.get(), offset) : nullptr;
}

CqvBitmapBase* CqvImageFileJPG::loadThumbnail(CqvFile* file, qint64 offset)
{
    return loadThumbnailCovering(file, offset, CqvSizeT<int>());
}

CqvBitmapBase* CqvImageFileJPG::loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover)
{
    if (!file || !openForReading(*file)) return nullptr;
    CqvExif exif;
    file->seek(offset, 0);
    readExif(*file, exif, 1);
    if (exif.hasTag(kThumbnailOffsetTag) && exif.hasTag(kThumbnailLengthTag)
        && exif.getInt32ByTag(kThumbnailLengthTag) > 0) {
        // The stored offset is outside data: checked before it is added.
        const qint64 stored = exif.getInt64ByTag(kThumbnailOffsetTag);
        const qint64 size = file->size();
        if (stored >= 0 && stored < size && mExifBaseOffset >= 0 && mExifBaseOffset + stored < size) {
            const qint64 position = mExifBaseOffset + stored;
            if (CqvBitmapBase* thumbnail = loadBitmap(file, position)) {
                thumbnail->setExif(exif);
                return thumbnail;
            }
            if (!file->isOpen() && !openForReading(*file)) return nullptr;
        }
    }
    return loadReducedBitmap(file, offset, cover);
}

CqvBitmapHead CqvImageFileJPG::loadImageInformation(CqvFile* file, qint64 offset)
{
    CqvBitmapHead head;
    if (!file || !openForReading(*file)) return head;
    file->seek(offset, 0);
    readExif(*file, head.exif(), 0);
    file->seek(offset, 0);
    if (mReadsIptc) head.iptc().readIPTC(file->fileName());
    file->seek(offset, 0);

    SqvDecoder d(file->fileName());
    if (!setUpDecoder(d, *file)) {
        logUnexpected(*file);
        file->close();
        return head;
    }
    const QPair<double, double> resolution = resolutionOf(d.cinfo, head.getExif());
    head.setResolution(resolution.first, resolution.second);
    head.setFileResolution(resolution.first, resolution.second);
    const EqvColorMode mode = colorModeOf(d.cinfo);
    if (mode == EqvColorMode_None) {
        CqvLogFile::instance().logIfError(9);
        file->close();
        return head;
    }
    head.setBitsPerChannel(8);
    head.setChannelCount(uint8_t(d.cinfo.num_components));
    head.setColorMode(mode);
    head.setSize(int(qMin<JDIMENSION>(d.cinfo.image_width, INT_MAX)), int(qMin<JDIMENSION>(d.cinfo.image_height, INT_MAX)));
    markAsImageFileHead(head);
    CqvParameterSet& parameters = head.parameterSet();
    parameters.setValue("SupportedResolutions", intToValueString(qint64(head.getResolutionX())));
    parameters.setValue("HighestResolutionMaxPixels",
        doublePairToValueString(d.cinfo.image_width, d.cinfo.image_height));
    parameters.setValue("ScanModeSupportsIR", false);
    head.setProfile(CqvProfileBase());
    CqvMemBufferT<unsigned char> bytes;
    if (readIccProfile(&d.cinfo, bytes)) {
        CqvProfileICM2 profile;
        profile.setFromBuffer(bytes);
        head.setProfile(profile);
    }
    file->close();
    return head;
}

CqvBitmapBase* CqvImageFileJPG::loadBitmap(CqvFile* file, qint64 offset)
{
    return loadReducedBitmap(file, offset, CqvSizeT<int>());
}

CqvBitmapBase* CqvImageFileJPG::loadReducedBitmap(CqvFile* file, qint64 offset, CqvSizeT<int> cover)
{
    if (!file || !openForReading(*file)) return nullptr;
    CqvExif exif;
    file->seek(offset, 0);
    readExif(*file, exif, 0);
    file->seek(offset, 0);

    std::unique_ptr<CqvBitmapBase> bitmap;
    bool failed = false;
    bool reduced = false;
    mIncompleteReason.clear();
    {
        SqvDecoder d(file->fileName());
        if (isCancelled()) return nullptr;
        if (!setUpDecoder(d, *file)) {
            logUnexpected(*file);
            return nullptr;
        }
        const EqvColorMode mode = colorModeOf(d.cinfo);
        if (mode == EqvColorMode_None) {
            CqvLogFile::instance().logIfError(9);
            return nullptr;
        }
        if (isCancelled()) return nullptr;
        // a crop rectangle is in the whole image's pixels
        if (mCropRect.width() <= 0 || mCropRect.height() <= 0) d.cover = cover;
        if (!runGuarded(d.err, scaleStep, &d)) {
            logUnexpected(*file);
            return nullptr;
        }
        reduced = d.cinfo.output_width != d.cinfo.image_width || d.cinfo.output_height != d.cinfo.image_height;
        if (!checkDecodedSize(file->fileName(), d.cinfo.output_width, d.cinfo.output_height, 4, 8,
                qMax<qint64>(0, file->size() - offset),
                d.cinfo.arith_code ? kMaxDecodedBytesPerArithmeticFileByte : kMaxDecodedBytesPerFileByte))
            return nullptr;
        d.cinfo.mem->max_memory_to_use = long(kHeaderMemory
            + 2 * qint64(d.cinfo.image_width) * qint64(d.cinfo.image_height) * d.cinfo.num_components);
        bitmap = std::make_unique<Rgba8>();
        if (!bitmap->createBitmap(CqvSizeT<int>(int(d.cinfo.output_width), int(d.cinfo.output_height)), mode, 0)) {
            CqvLogFile::instance().logIfError(5);
            return nullptr;
        }
        bitmap->setResolution(resolutionOf(d.cinfo, exif));
        if (d.cinfo.out_color_space == JCS_RGB) d.cinfo.out_color_space = JCS_EXT_RGBX;
        failed = !runGuarded(d.err, startStep, &d) || !decodeRows(d, *bitmap, *this);
        // The data ended while rows (or the scans that refine them) were still to come: what is
        // shown below that point is libjpeg's filler, not the picture. A file that lacks only
        // its end marker after the last row is whole.
        if (!failed && !isCancelled() && d.src.reachedEnd) mIncompleteReason = incompleteFileReason();
        if (!failed && !isCancelled()) {
            CqvMemBufferT<unsigned char> bytes;
            if (readIccProfile(&d.cinfo, bytes)) {
                CqvProfileICM2 profile;
                profile.setFromBuffer(bytes);
                bitmap->setProfile(profile);
            }
            failed = !runGuarded(d.err, finishStep, &d);
        }
    }
    if (failed) {
        logUnexpected(*file);
    } else if (!isCancelled()) {
        // the block read before the decode, not a second parse of the same bytes
        bitmap->setExif(exif);
        if (bitmap->getExif().hasTag(kMakerNoteTag)) {
            const float gamma = bitmap->getExif().getQVMakerNotValueByTag(kMakerNoteGammaTag);
            if (gamma > 0) bitmap->setGamma(gamma);
        }
        // A reduced decode is a thumbnail, which carries no IPTC record: the metadata parse
        // would only queue on the process-wide metadata lock.
        file->seek(offset, 0);
        if (!reduced) bitmap->iptcRef().readIPTC(file->fileName());
        file->close();
    }
    if (isCancelled()) bitmap.reset();
    return cropLoadedBitmap(bitmap.release());
}

bool CqvImageFileJPG::writeJpeg(
    QIODevice* device, const CqvBitmapBase& bitmap, const QString& pathText, bool atEightBits)
{
    J_COLOR_SPACE colorSpace = JCS_UNKNOWN;
    int components = 0;
    const bool sixteenBits = atEightBits && isSixteenBitColourOrGrey(bitmap);
    // 16-bit colour goes to the compressor in four-byte pixels, as 8-bit colour is stored.
    const bool fourBytes
        = Rgba8::castFrom(&bitmap) != nullptr || (sixteenBits && bitmap.getColorMode() == EqvColorMode_RGB);
    switch (bitmap.getColorMode()) {
    case EqvColorMode_Gray:
        colorSpace = JCS_GRAYSCALE;
        components = 1;
        break;
    case EqvColorMode_RGB:
    case EqvColorMode_RGBIR:
        // The fourth channel is left out by the compressor itself.
        colorSpace = fourBytes ? JCS_EXT_RGBX : JCS_RGB;
        components = fourBytes ? 4 : 3;
        break;
    case EqvColorMode_CMYK:
        colorSpace = JCS_CMYK;
        components = 4;
        break;
    default:
        return false;
    }
    // One-channel pixels hold grey only.
    if (components > 1 && (Gray8::castFrom(&bitmap) || Gray16::castFrom(&bitmap))) return false;

    CqvMemBufferT<unsigned char> icc;
    const bool withIcc = profileBytesOf(bitmap, icc);

    CqvExif exif = bitmap.getExif();
    // The file's depth, not the bitmap's: a 16-bit one is written at 8 bits.
    exif.fillFromBitmap(bitmap, sixteenBits ? 8 : bitmap.getBitsPerChannel());
    CqvMemBufferT<unsigned char> payload;
    if (!exif.writeJpegPayload(payload)) return false;

    const auto prepare = [&](SqvEncoder& e, bool withMarkers) {
        e.colorSpace = colorSpace;
        e.components = components;
        e.quality = qBound(1, mQuality, 100);
        e.format = mJpegFormat;
        e.atEightBits = sixteenBits;
        if (withMarkers && withIcc) {
            e.icc = icc.data();
            e.iccLength = icc.length();
        }
        if (withMarkers && payload.length() > 30) {
            e.exif = payload.data();
            e.exifLength = payload.length();
        }
    };
    // Optimised and progressive files need the whole image before their first byte.
    const int inSegments = mJpegFormat == 0 ? writeInSegments(device, bitmap, pathText, prepare) : -1;
    if (inSegments >= 0) return inSegments == 1 && flushDevice(device, pathText);

    bool written = false;
    {
        SqvEncoder e(pathText);
        prepare(e, true);
        initDestinationMgr(e.dest, device);
        written = runGuarded(e.err, createCompressStep, &e);
        if (written) {
            e.cinfo.image_width = JDIMENSION(bitmap.getWidth());
            e.cinfo.image_height = JDIMENSION(bitmap.getHeight());
        }
        written = written && runGuarded(e.err, startCompressStep, &e) && encodeRows(e, bitmap, 0, bitmap.getHeight())
            && runGuarded(e.err, finishCompressStep, &e);
    }
    return written && flushDevice(device, pathText);
}

bool CqvImageFileJPG::canSaveAtEightBits(const CqvBitmapBase& bitmap)
{
    return isSixteenBitColourOrGrey(bitmap);
}

bool CqvImageFileJPG::saveBitmapAtEightBits(const QString& path, const CqvBitmapBase& bitmap)
{
    return canSaveAtEightBits(bitmap) && saveJpeg(path, bitmap, true);
}

bool CqvImageFileJPG::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    return saveJpeg(path, bitmap, false);
}

bool CqvImageFileJPG::saveJpeg(const QString& path, const CqvBitmapBase& bitmap, bool atEightBits)
{
    QString tempPath;
    if (!makeTempFilePath(tempPath, path)) return false;
    const QString tempUrl = QStringLiteral("file:") + tempPath;
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(tempUrl));
    const auto discard = [&] {
        if (file) file->close();
        QFile::remove(tempPath);
        return false;
    };
    if (!file || !file->open(QIODevice::WriteOnly)) {
        CqvLogFile::instance().logIfError(13);
        return discard();
    }
    if (!writeJpeg(file->getDevice(), bitmap, file->fileName(), atEightBits)) return discard();
    file->close();
    file.reset();

    // Exiv2 rewrites the whole file (and cuts the profile anew): only for an IPTC record.
    const CqvIptc iptc = bitmap.getIptc();
    if (!iptc.isEmpty()) {
        if (!iptc.applyIptcToFile(tempUrl)) {
            // The image is kept without its IPTC record, but not silently: the line names it.
            qvDebug(QStringLiteral(
                "CqvImageFileJPG::saveBitmap() Failed to apply Iptc data. File might be corrupted. (%1)")
                        .arg(path));
            // A rewrite that broke off may have left a file that no longer reads: keep the target.
            if (!headerReadsBack(tempUrl)) {
                QFile::remove(tempPath);
                return false;
            }
        }
        CqvMemBufferT<unsigned char> icc;
        if (profileBytesOf(bitmap, icc) && !keepIccProfile(tempPath, icc)) {
            QFile::remove(tempPath);
            return false;
        }
    }
    return commitTempFile(tempPath, path);
}
