/*
 * Encodes an image as a JP2-family file in one forward pass over a QIODevice, going back at the
 * end only to fill in one length. `write` puts the boxes first, then an empty codestream box
 * header, then lets OpenJPEG write through the stream callbacks, which shift its offsets by the
 * codestream's start. Samples are pulled from the caller one band of tiles at a time, so memory
 * grows with the image's width and not its height. The static helpers build or parse boxes on
 * their own and share no state with a running `write`.
 */
#include "Platform/qvJpeg2000Writer.h"

#include "Base/qvLogFile.h"
#include "Platform/qvJpeg2000Boxes.h"

#include <QtCore/QFileDevice>
#include <QtCore/QIODevice>

#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {
// Bytes the library collects before it hands them to the device.
constexpr OPJ_SIZE_T kStreamChunk = 1 << 20;
// The library's default number of resolution levels, which small images cannot carry.
constexpr int kDefaultResolutions = 6;
// "Codestream is compressed using JPEG 2000 unrestricted" among the standard features.
constexpr quint16 kFeatureUnrestrictedCodestream = 5;

// Keeps only the low 16 bits of `value`, which lets appendBe32 pass its upper half first and then
// the lower one: 0x00010203 becomes the bytes 00 01 02 03.
void appendBe16(QByteArray& bytes, quint32 value)
{
    bytes.append(char((value >> 8) & 0xff));
    bytes.append(char(value & 0xff));
}

void appendBe32(QByteArray& bytes, quint32 value)
{
    appendBe16(bytes, value >> 16);
    appendBe16(bytes, value & 0xffff);
}

// The caller must make sure that four bytes exist at `offset`. Reading them as unsigned keeps a
// byte of 0x80 or more from spreading its sign over the higher bits.
quint32 be32At(const QByteArray& bytes, int offset)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// The length field counts its own four bytes and the four of the type, so an empty body gives a
// box of length 8. The array parameter takes exactly four characters plus the terminator, which is
// not written.
QByteArray box(const char (&type)[5], const QByteArray& body)
{
    QByteArray bytes;
    appendBe32(bytes, quint32(body.size() + 8));
    bytes.append(type, 4);
    return bytes + body;
}

// What the stream callbacks get as user data. `origin` is the device position where the codestream
// starts; `failed` records a short write, so that `write` can report the device's error instead of
// the library's.
struct StreamTarget
{
    QIODevice* device;
    qint64 origin;
    bool failed = false;
};

// A partial write counts as a failure, since the library has no way to resume it; -1 is its error
// value.
OPJ_SIZE_T writeBytes(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* target = static_cast<StreamTarget*>(user);
    const qint64 written = target->device->write(static_cast<const char*>(buffer), qint64(count));
    if (written != qint64(count)) {
        target->failed = true;
        return OPJ_SIZE_T(-1);
    }
    return count;
}

// The count may be negative, but a move to before the codestream is refused, which protects the
// boxes already written there.
OPJ_OFF_T skipBytes(OPJ_OFF_T count, void* user)
{
    auto* target = static_cast<StreamTarget*>(user);
    const qint64 position = target->device->pos() + qint64(count);
    if (position < target->origin || !target->device->seek(position)) return OPJ_OFF_T(-1);
    return count;
}

// The library counts from the start of the codestream: with an origin of 200, its offset 0 is
// device position 200.
OPJ_BOOL seekBytes(OPJ_OFF_T offset, void* user)
{
    auto* target = static_cast<StreamTarget*>(user);
    if (offset < 0) return OPJ_FALSE;
    return target->device->seek(target->origin + qint64(offset)) ? OPJ_TRUE : OPJ_FALSE;
}

// The library refuses more wavelet levels than the smaller side of the image can halve into.
int resolutionsFor(int width, int height)
{
    // A side of 5 halves to 2 and 1 and so gets 3 resolutions, a side of 1 gets a single one, and
    // from 32 on the default of 6 is reached. The tile size takes part because the wavelet works
    // on each tile separately.
    int resolutions = 1;
    const int side = std::min({width, height, CqvJpeg2000Writer::kTileSize});
    while (resolutions < kDefaultResolutions && (side >> resolutions) > 0) ++resolutions;
    return resolutions;
}

// Owns the library's objects, so that each early return in `write` frees whatever had been created
// by then. It is declared after the StreamTarget there and is therefore destroyed before the data
// its stream points to.
struct SqvEncoder
{
    opj_image_t* image = nullptr;
    opj_codec_t* codec = nullptr;
    opj_stream_t* stream = nullptr;
    ~SqvEncoder()
    {
        if (stream) opj_stream_destroy(stream);
        if (codec) opj_destroy_codec(codec);
        if (image) opj_image_destroy(image);
    }
};

// A file may accept writes into its buffer and meet a full disk only when flushing, so the error
// has to be asked for after it. Devices that are not files have nothing to check here and pass.
bool flushDevice(QIODevice& device)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}
} // namespace

QByteArray CqvJpeg2000Writer::headerBox(const SqvSettings& settings)
{
    QByteArray header;
    appendBe32(header, quint32(settings.height));
    appendBe32(header, quint32(settings.width));
    appendBe16(header, quint32(settings.components));
    // The field stores the depth less one, with the top bit clear for unsigned: 8 bits are written
    // as 7, 16 bits as 15.
    header.append(char(settings.precision - 1)); // unsigned samples
    header.append(char(7)); // the codestream's own compression
    header.append(char(0)); // colour space known
    header.append(char(0)); // no intellectual property box
    QByteArray colour;
    if (settings.icc.isEmpty()) {
        colour.append(char(1));
        colour.append(char(0));
        colour.append(char(0));
        appendBe32(colour, quint32(settings.colourSpace));
    } else {
        // Method 2 announces a restricted ICC profile and method 3 an arbitrary one, which plain
        // JP2 readers may ignore.
        colour.append(char(isRestrictedIcc(settings.icc, settings.components) ? 2 : 3));
        colour.append(char(0));
        colour.append(char(0));
        colour.append(settings.icc);
    }
    QByteArray body = box("ihdr", header) + box("colr", colour);
    if (settings.resolution > 0.0) {
        quint16 numerator = 0;
        quint16 denominator = 0;
        qint8 exponent = 0;
        resolutionFraction(settings.resolution, numerator, denominator, exponent);
        QByteArray capture;
        // The box holds both fractions first and both exponents after them, so the exponent cannot
        // be written inside this loop.
        for (int direction = 0; direction < 2; ++direction) {
            appendBe16(capture, numerator);
            appendBe16(capture, denominator);
        }
        capture.append(char(exponent));
        capture.append(char(exponent));
        body += box("res ", box("resc", capture));
    }
    return box("jp2h", body);
}

// Looks only at the header fields and at which tags exist; the tags' contents are not examined.
// The component count must fit too: a grey profile with two components is not restricted here.
bool CqvJpeg2000Writer::isRestrictedIcc(const QByteArray& icc, int components)
{
    constexpr int kTagTable = 132;
    // The profile's first field is its own size. A mismatch means truncated or padded data, and
    // the minimum of 132 bytes covers the header and the tag count read next.
    if (icc.size() < kTagTable || be32At(icc, 0) != quint32(icc.size())) return false;
    const quint32 count = be32At(icc, 128);
    // Each tag entry takes 12 bytes, so a count beyond what the data can hold is rejected before
    // hasTag computes offsets from it.
    if (count > quint32((icc.size() - kTagTable) / 12)) return false;
    const auto hasTag = [&](const char* tag) {
        for (quint32 i = 0; i < count; ++i)
            if (icc.mid(int(kTagTable + 12 * i), 4) == QByteArray(tag, 4)) return true;
        return false;
    };
    const QByteArray space = icc.mid(16, 4);
    if (space == "GRAY") return components == 1 && hasTag("kTRC");
    if (space != "RGB " || components < 3 || icc.mid(20, 4) != "XYZ ") return false;
    for (const char* tag : {"rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC"})
        if (!hasTag(tag)) return false;
    return true;
}

// Tries each decimal exponent from -9 to 9 and keeps the fraction with the smallest absolute
// error. A value that is zero, negative or not finite gives 0/1 with exponent 0, as does one too
// large or too small for all these exponents.
void CqvJpeg2000Writer::resolutionFraction(
    double value, quint16& numerator, quint16& denominator, qint8& exponent)
{
    numerator = 0;
    denominator = 1;
    exponent = 0;
    if (!(value > 0.0) || !std::isfinite(value)) return;
    double bestError = INFINITY;
    for (int e = -9; e <= 9; ++e) {
        const double scale = std::pow(10.0, e);
        const double x = value / scale;
        if (x > 65535.0 || x < 1.0 / 65535.0) continue;
        // The convergents of the continued fraction, while both terms fit into 16 bits.
        double h0 = 0, h1 = 1, k0 = 1, k1 = 0;
        double rest = x;
        // For 2834.65 and exponent -1, x is 28346.5 and the convergents reach 56693/2, which is
        // exact apart from rounding. The step limit ends expansions that rounding would keep
        // going.
        for (int step = 0; step < 40; ++step) {
            const double a = std::floor(rest);
            const double h = a * h1 + h0;
            const double k = a * k1 + k0;
            if (h > 65535.0 || k > 65535.0) break;
            h0 = h1;
            h1 = h;
            k0 = k1;
            k1 = k;
            // For x below 1 the first convergent is 0/1, which would describe no resolution at
            // all; it is skipped and the next one starts from 1 over a whole number.
            if (h1 >= 1.0) {
                const double error = std::abs(h1 / k1 * scale - value);
                if (error < bestError) {
                    bestError = error;
                    numerator = quint16(h1);
                    denominator = quint16(k1);
                    exponent = qint8(e);
                }
            }
            // The remainder is practically zero, so the fraction is already exact, and inverting
            // it would only expand rounding noise.
            const double fraction = rest - a;
            if (fraction < 1e-12) break;
            rest = 1.0 / fraction;
        }
    }
}

// Hops from header to header and reads the contents of matching boxes only. An empty device
// succeeds with no boxes. On failure `boxes` may hold those found so far, and the device's
// position is moved in either case.
bool CqvJpeg2000Writer::topLevelBoxes(QIODevice& device, const char (&type)[5], QByteArray& boxes)
{
    boxes.clear();
    const qint64 size = device.size();
    qint64 position = 0;
    while (position + 8 <= size) {
        QByteArray head;
        if (!device.seek(position) || (head = device.read(8)).size() != 8) return false;
        qint64 length = be32At(head, 0);
        int headerLength = 8;
        // Length 1 means that a 64-bit length follows the type, which makes the header 16 bytes;
        // length 0 means that the box runs to the end.
        if (length == 1) {
            const QByteArray extended = device.read(8);
            if (extended.size() != 8) return false;
            length = (qint64(be32At(extended, 0)) << 32) | be32At(extended, 4);
            headerLength = 16;
        } else if (length == 0) {
            length = size - position;
        }
        // A length below the header's would stall the walk or send it backwards, and a 64-bit
        // value with its top bit set arrives here as a negative number. Comparing with the
        // remaining bytes avoids a sum that could overflow.
        if (length < headerLength || length > size - position) return false;
        if (head.mid(4, 4) == QByteArray(type, 4)) {
            // Metadata boxes are small; a huge one is not what a metadata step writes.
            if (length > (qint64(1) << 30) || !device.seek(position)) return false;
            const QByteArray whole = device.read(length);
            if (whole.size() != length) return false;
            boxes += whole;
        }
        position += length;
    }
    // One to seven stray bytes after the last box end the loop early and make the result false.
    return position == size;
}

QByteArray CqvJpeg2000Writer::fileHeader(const SqvSettings& settings)
{
    // The brand is JP2's, since metadata libraries take nothing else (Exiv2 up to 0.27 refuses
    // a file without "jp2 " as its brand); JPX is among the compatible brands, and the reader
    // requirements box says what a reader needs.
    QByteArray file = box("jP  ", QByteArray("\x0d\x0a\x87\x0a", 4));
    // The explicit size is needed because the text contains zero bytes, at which a plain literal
    // would end: brand, version 0 and two compatible brands make 16 bytes.
    file += box("ftyp", QByteArray("jp2 \0\0\0\0jp2 jpx ", 16));
    QByteArray requirements;
    // Each mask bit stands for one listed feature. With a single feature, the top bit 0x80 serves
    // in both expressions and again beside the feature itself.
    requirements.append(char(1)); // one-byte masks
    requirements.append(char(0x80)); // fully understand
    requirements.append(char(0x80)); // decode completely
    appendBe16(requirements, 1);
    appendBe16(requirements, kFeatureUnrestrictedCodestream);
    requirements.append(char(0x80));
    appendBe16(requirements, 0); // no vendor features
    file += box("rreq", requirements);
    return file + headerBox(settings);
}

// On failure the bytes already written stay on the device, so discarding a partial file is up to
// the caller. The device must be able to seek, because the codestream box's length is filled in
// last.
bool CqvJpeg2000Writer::write(const SqvSettings& settings, const BandSource& source, const char* caller)
{
    m_error.clear();
    const auto fail = [&](const QString& reason) {
        m_error = reason;
        return false;
    };
    const auto writeFailed = [&]() { return fail(QStringLiteral("write failed: ") + m_device->errorString()); };
    // The library has logged its own message through the caller's handler.
    const auto libraryFailed = [&](bool written) {
        return written ? writeFailed() : fail(QStringLiteral("the JPEG 2000 library failed"));
    };
    const int width = settings.width;
    const int height = settings.height;
    const int components = settings.components;
    const int precision = settings.precision;
    if (width < 1 || height < 1 || components < 1 || components > 16 || precision < 1 || precision > 16)
        return fail(QStringLiteral("JPEG 2000 settings out of range"));
    const int sampleBytes = precision <= 8 ? 1 : 2;

    QByteArray file = fileHeader(settings) + settings.extraBoxes;
    // The codestream box's length follows once its content is written.
    const qint64 boxStart = m_device->pos() + file.size();
    // `boxStart` was taken before this header was added, so it points at the length field that is
    // overwritten at the end.
    file += box("jp2c", QByteArray()).left(8);
    if (m_device->write(file) != file.size()) return writeFailed();

    StreamTarget target {m_device, m_device->pos()};
    SqvEncoder encoder;
    std::vector<opj_image_cmptparm_t> parameters(static_cast<size_t>(components));
    for (auto& component : parameters) {
        component = opj_image_cmptparm_t();
        component.dx = 1;
        component.dy = 1;
        component.w = OPJ_UINT32(width);
        component.h = OPJ_UINT32(height);
        component.prec = OPJ_UINT32(precision);
        component.sgnd = 0;
    }
    // This variant allocates no sample memory for the whole image; the samples arrive later
    // through opj_write_tile.
    encoder.image = opj_image_tile_create(OPJ_UINT32(components), parameters.data(), OPJ_CLRSPC_UNSPECIFIED);
    if (!encoder.image) return fail(QStringLiteral("no memory for the JPEG 2000 image"));
    encoder.image->x0 = 0;
    encoder.image->y0 = 0;
    encoder.image->x1 = OPJ_UINT32(width);
    encoder.image->y1 = OPJ_UINT32(height);

    opj_cparameters_t coding;
    opj_set_default_encoder_parameters(&coding);
    coding.tile_size_on = OPJ_TRUE;
    coding.cp_tdx = kTileSize;
    coding.cp_tdy = kTileSize;
    coding.numresolution = resolutionsFor(width, height);
    coding.tcp_numlayers = 1;
    coding.cp_disto_alloc = 1;
    // Rate 0 sets no size limit and keeps all coding passes, which lossless coding depends on.
    coding.tcp_rates[0] = 0.0f;
    coding.irreversible = settings.lossless ? 0 : 1;
    // The colour transform mixes the first three components, so it needs at least three; further
    // ones are coded as they are.
    coding.tcp_mct = components >= 3 ? 1 : 0;
    if (!settings.lossless && settings.byteTarget > 0) {
        // The library's rate counts precision bits; at or below 1 every pass is kept anyway.
        const double uncompressed = double(width) * height * components * precision / 8.0;
        // The rate is a compression ratio: 1000 × 1000 pixels with 3 components of 8 bits are
        // 3,000,000 bytes, and a target of 300,000 gives 10.
        const double rate = uncompressed / double(settings.byteTarget);
        if (rate > 1.0) coding.tcp_rates[0] = float(rate);
    }
    // The bare codestream format keeps the library from adding boxes of its own to those already
    // written.
    encoder.codec = opj_create_compress(OPJ_CODEC_J2K);
    if (!encoder.codec) return fail(QStringLiteral("no JPEG 2000 encoder"));
    opj_set_error_handler(encoder.codec, NqvJpeg2000::logLibraryError, const_cast<char*>(caller));
    opj_set_warning_handler(encoder.codec, NqvJpeg2000::dropLibraryMessage, nullptr);
    opj_set_info_handler(encoder.codec, NqvJpeg2000::dropLibraryMessage, nullptr);
    if (!opj_setup_encoder(encoder.codec, &coding, encoder.image)) return libraryFailed(false);
    if (settings.threads > 1) opj_codec_set_threads(encoder.codec, settings.threads);
    encoder.stream = opj_stream_create(kStreamChunk, OPJ_FALSE);
    if (!encoder.stream) return fail(QStringLiteral("no JPEG 2000 stream"));
    opj_stream_set_user_data(encoder.stream, &target, nullptr);
    opj_stream_set_write_function(encoder.stream, writeBytes);
    opj_stream_set_skip_function(encoder.stream, skipBytes);
    opj_stream_set_seek_function(encoder.stream, seekBytes);
    if (!opj_start_compress(encoder.codec, encoder.image, encoder.stream))
        return libraryFailed(target.failed);

    // One band of tiles at a time: the library copies each tile into its own 32-bit samples.
    const int tilesAcross = (width + kTileSize - 1) / kTileSize;
    // The first band is the tallest, so one buffer of its size serves them all. A width of 1100
    // makes three tiles across, the last 76 wide; a height of 700 makes bands of 512 and 188 rows.
    const int bandRows = std::min(height, kTileSize);
    std::unique_ptr<uchar[]> buffer(new (std::nothrow)
            uchar[size_t(width) * size_t(bandRows) * size_t(components) * size_t(sampleBytes)]);
    if (!buffer) return fail(QStringLiteral("no memory for a band of tiles"));
    SqvJpeg2000Band band;
    band.tiles.resize(size_t(tilesAcross));
    for (int bandIndex = 0; bandIndex * kTileSize < height; ++bandIndex) {
        band.top = bandIndex * kTileSize;
        band.rows = std::min(kTileSize, height - band.top);
        uchar* next = buffer.get();
        for (int t = 0; t < tilesAcross; ++t) {
            SqvJpeg2000Band::Tile& tile = band.tiles[size_t(t)];
            tile.left = t * kTileSize;
            tile.width = std::min(kTileSize, width - tile.left);
            tile.planes.resize(size_t(components));
            for (int c = 0; c < components; ++c) {
                tile.planes[size_t(c)] = next;
                // Planes follow each other without gaps, also in narrower edge tiles. The library
                // takes a tile as one block with its components in order, so the first plane's
                // pointer below stands for the whole tile.
                next += size_t(tile.width) * size_t(band.rows) * size_t(sampleBytes);
            }
        }
        if (!source(band)) return fail(QStringLiteral("the image rows could not be read"));
        for (int t = 0; t < tilesAcross; ++t) {
            const SqvJpeg2000Band::Tile& tile = band.tiles[size_t(t)];
            const size_t bytes
                = size_t(tile.width) * size_t(band.rows) * size_t(components) * size_t(sampleBytes);
            // Tiles are numbered row by row: with three across, the third tile of the second band
            // is 5. A tile has at most 512 × 512 × 16 × 2 bytes, 8 MiB, so the 32-bit size is
            // enough.
            if (!opj_write_tile(encoder.codec, OPJ_UINT32(bandIndex * tilesAcross + t),
                    static_cast<OPJ_BYTE*>(tile.planes.front()), OPJ_UINT32(bytes), encoder.stream))
                return libraryFailed(target.failed);
        }
    }
    // Ending the codestream flushes what the library still holds, so a device error may show up
    // only now; the flag is checked even if the library reports success.
    if (!opj_end_compress(encoder.codec, encoder.stream) || target.failed)
        return libraryFailed(target.failed);

    const qint64 end = m_device->pos();
    const qint64 length = end - boxStart;
    // Beyond 32 bits the last box may say "to the end of the file" with length 0.
    QByteArray lengthField;
    appendBe32(lengthField, length <= qint64(0xffffffffU) ? quint32(length) : 0U);
    // Returning to the end leaves the device positioned behind the finished file. The flush comes
    // last so that it covers the length field too.
    if (!m_device->seek(boxStart) || m_device->write(lengthField) != 4 || !m_device->seek(end)
        || !flushDevice(*m_device))
        return writeFailed();
    return true;
}
