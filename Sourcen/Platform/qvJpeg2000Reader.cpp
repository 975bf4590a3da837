/*
 * Decodes JPEG 2000 data through OpenJPEG and passes the samples to a sink region by region. open
 * reads the boxes, checks the tile grid, then creates the codec and derives the channels; decode
 * depends on what it left behind. From there multi-tile images go tile by tile, and single-tile
 * images in one go or in horizontal bands, with deliver describing each decoded region to the
 * sink. The library's objects belong to m_state, and its stream reads the device through the
 * callbacks at the top.
 */
#include "Platform/qvJpeg2000Reader.h"

#include "Base/qvLogFile.h"

#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <openjpeg.h>

#include <algorithm>
#include <atomic>
#include <climits>

namespace {
// Bytes the library reads from the device at a time.
constexpr OPJ_SIZE_T kStreamChunk = 1 << 16;
// A single-tile image whose decoded samples fit into this many bytes is decoded in one go;
// larger ones in bands of about this size, so that the library never holds the whole image
// in 32-bit samples beside the bitmap.
std::atomic<qint64> bandBytes {qint64(48) << 20};

// The client data of the stream callbacks. Origin and end are absolute device positions here,
// unlike the box offsets, which count from the origin.
struct StreamSource
{
    QIODevice* device;
    qint64 origin;
    qint64 end;
};

// The library expects -1 as an unsigned size at the end of the data, not 0, so end and read error
// are reported alike.
OPJ_SIZE_T readBytes(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* source = static_cast<StreamSource*>(user);
    const qint64 read = source->device->read(static_cast<char*>(buffer), qint64(count));
    return read <= 0 ? OPJ_SIZE_T(-1) : OPJ_SIZE_T(read);
}

// The count may be negative, so the limit checked depends on the direction. Landing exactly on the
// end is allowed.
OPJ_OFF_T skipBytes(OPJ_OFF_T count, void* user)
{
    auto* source = static_cast<StreamSource*>(user);
    const qint64 position = source->device->pos();
    const qint64 target = position + qint64(count);
    if (count < 0 ? target < source->origin : target > source->end) return OPJ_OFF_T(-1);
    return source->device->seek(target) ? count : OPJ_OFF_T(-1);
}

// The library counts offsets from the start of its stream, so the origin is added to get a device
// position.
OPJ_BOOL seekBytes(OPJ_OFF_T offset, void* user)
{
    auto* source = static_cast<StreamSource*>(user);
    if (offset < 0 || offset > source->end - source->origin) return OPJ_FALSE;
    return source->device->seek(source->origin + qint64(offset)) ? OPJ_TRUE : OPJ_FALSE;
}

// Rounds up for a that is not negative and b above 0: 7 by 2 gives 4.
int ceilDiv(qint64 a, qint64 b)
{
    return int((a + b - 1) / b);
}

// Rounds up in the same way for a power of two: 5 at one level gives 3.
int ceilDivPow2(qint64 a, int levels)
{
    return int((a + (qint64(1) << levels) - 1) >> levels);
}
} // namespace

// Owns everything obtained from the library for one open image. The stream holds a pointer to
// source, so the struct must stay at its address while the stream exists; it is therefore
// allocated on the heap and never copied.
struct CqvJpeg2000Reader::SqvState
{
    StreamSource source {};
    opj_stream_t* stream = nullptr;
    opj_codec_t* codec = nullptr;
    opj_image_t* image = nullptr;

    ~SqvState()
    {
        // createCodec can give up after any step, so each pointer may still be null.
        if (image) opj_image_destroy(image);
        if (codec) opj_destroy_codec(codec);
        if (stream) opj_stream_destroy(stream);
    }
};

// The position at construction is the start of the image for good; later moves of the device do
// not change it.
CqvJpeg2000Reader::CqvJpeg2000Reader(QIODevice* device)
    : m_device(device), m_origin(device ? device->pos() : 0)
{ }

// Defined here because deleting m_state needs the complete SqvState.
CqvJpeg2000Reader::~CqvJpeg2000Reader() = default;

QString CqvJpeg2000Reader::versionText()
{
    return QStringLiteral("OpenJPEG version ") + QString::fromLatin1(opj_version());
}

// Applies to all readers of the process from their next band decode on. Values below 1 count as 1
// there, and images of several tiles ignore it.
void CqvJpeg2000Reader::setBandBytes(qint64 bytes)
{
    bandBytes = bytes;
}

// Builds stream and codec from scratch and reads the main header. It needs m_boxes filled, because
// family selects the format. On false some objects may already exist; open then resets m_state.
bool CqvJpeg2000Reader::createCodec()
{
    // Destroys the objects of an earlier open as well.
    m_state.reset(new SqvState);
    const qint64 size = m_device->size();
    if (size <= m_origin) return false;
    m_state->source = StreamSource {m_device, m_origin, size};
    if (!m_device->seek(m_origin)) return false;

    OPJ_CODEC_FORMAT format = OPJ_CODEC_JP2;
    if (!m_boxes.family) {
        // A bare codestream has to begin with the start-of-codestream marker FF 4F. With a
        // signature box the stream starts at the boxes and the library parses them itself.
        const QByteArray start = m_device->peek(2);
        if (start.size() < 2 || uchar(start[0]) != 0xFF || uchar(start[1]) != 0x4F) {
            qvDebug(QString::fromLatin1(m_caller) + QStringLiteral(": no JPEG 2000 data"));
            return false;
        }
        format = OPJ_CODEC_J2K;
    }
    m_state->stream = opj_stream_create(kStreamChunk, OPJ_TRUE);
    m_state->codec = opj_create_decompress(format);
    if (!m_state->stream || !m_state->codec) return false;
    // No release function is given because source is a member of m_state and not the stream's to
    // free.
    opj_stream_set_user_data(m_state->stream, &m_state->source, nullptr);
    opj_stream_set_user_data_length(m_state->stream, OPJ_UINT64(size - m_origin));
    opj_stream_set_read_function(m_state->stream, readBytes);
    opj_stream_set_skip_function(m_state->stream, skipBytes);
    opj_stream_set_seek_function(m_state->stream, seekBytes);

    // The caller's name travels as the handlers' client data; it is a literal that outlives us.
    opj_set_error_handler(m_state->codec, NqvJpeg2000::logLibraryError, const_cast<char*>(m_caller));
    // All handlers are in place before the decoder is set up and the header is read, so errors
    // from those steps already reach the log.
    opj_set_warning_handler(m_state->codec, NqvJpeg2000::dropLibraryMessage, nullptr);
    opj_set_info_handler(m_state->codec, NqvJpeg2000::dropLibraryMessage, nullptr);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(m_state->codec, &parameters)) return false;
    // A truncated codestream is an error, not an image with grey tiles.
    opj_decoder_set_strict_mode(m_state->codec, OPJ_TRUE);
    // The library accepts a thread count only between decoder setup and reading the header.
    if (m_threads > 1) opj_codec_set_threads(m_state->codec, m_threads);
    return opj_read_header(m_state->stream, m_state->codec, &m_state->image) && m_state->image;
}

void CqvJpeg2000Reader::logRefusal(const QString& reason) const
{
    // The three texts go into one arg call, which replaces them in a single pass; a source name
    // containing "%3" is therefore not expanded itself.
    qvDebug(QStringLiteral("%1: refused %2: %3").arg(QString::fromLatin1(m_caller), m_sourceName, reason));
}

// The tile grid of the image and tile size marker, read before the library sees the main
// header: a tile of the grid costs the library its coding parameters even when the data hold
// no part of it, and every tile must bring at least one tile-part (a start-of-tile marker
// segment and a start-of-data marker, 14 bytes).
bool CqvJpeg2000Reader::checkTileCount()
{
    // codestreamOffset counts from the origin and points behind the box header. Bare data begin at
    // the origin itself.
    const qint64 start = m_origin + (m_boxes.family ? m_boxes.codestreamOffset : 0);
    // Kept as a member because withinSampleBudget compares the sample volume with it later.
    m_codestreamBytes = m_boxes.family ? m_boxes.codestreamLength : m_device->size() - m_origin;
    if (!m_device->seek(start)) return false;
    const QByteArray head = m_device->read(42);
    // Goes back to the origin before any of the returns below.
    m_device->seek(m_origin);
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    // Anything else is left to the library, which refuses it with its own message.
    if (head.size() < 42 || b[0] != 0xFF || b[1] != 0x4F || b[2] != 0xFF || b[3] != 0x51) return true;
    const auto at = [b](int offset) { return qint64(qFromBigEndian<quint32>(b + offset)); };
    // Offsets from the start-of-codestream marker: image extent at 8 and 12, tile size at 24 and
    // 28, origin of the tile grid at 32 and 36.
    const qint64 width = at(8), height = at(12), tileWidth = at(24), tileHeight = at(28);
    const qint64 tileX0 = at(32), tileY0 = at(36);
    // Tile sizes of 0 would divide by zero below. Such headers are left to the library like the
    // malformed ones above.
    if (tileWidth == 0 || tileHeight == 0 || tileX0 > width || tileY0 > height) return true;
    const qint64 tiles = ((width - tileX0 + tileWidth - 1) / tileWidth) * ((height - tileY0 + tileHeight - 1) / tileHeight);
    // At 14 bytes for the smallest tile-part, a codestream of 1400 bytes can hold at most 100
    // tiles; kMaxTiles caps larger ones.
    const qint64 limit = std::min(kMaxTiles, m_codestreamBytes / 14);
    if (tiles <= limit) return true;
    logRefusal(QStringLiteral("%1 tiles, more than the %2 that a codestream of %3 bytes may have")
                   .arg(tiles)
                   .arg(limit)
                   .arg(m_codestreamBytes));
    return false;
}

// Prepares the image for decode and fills size, channels, tile count and the number of levels that
// can be discarded. The order matters: the boxes give the codestream's place to checkTileCount,
// and that check must pass before createCodec lets the library read the main header.
bool CqvJpeg2000Reader::open(const char* caller)
{
    // Only the pointer is kept, so the string must live as long as the reader uses it. Null
    // becomes an empty string.
    m_caller = caller ? caller : "";
    // The palette branch below appends, so channels of an earlier open would otherwise remain.
    m_channels.clear();
    if (!m_device || !m_device->isReadable()) return false;
    QString error;
    if (!NqvJpeg2000::readBoxes(*m_device, m_boxes, error)) {
        qvDebug(QString::fromLatin1(m_caller) + QStringLiteral(": ") + error);
        return false;
    }
    if (m_boxes.fragmented) {
        qvDebug(QString::fromLatin1(m_caller) + QStringLiteral(": fragmented codestreams are not read"));
        return false;
    }
    if (!checkTileCount()) return false;
    if (!createCodec()) {
        m_state.reset();
        return false;
    }
    const opj_image_t* image = m_state->image;
    // The edges are unsigned 32-bit numbers; widening them first makes a right edge left of x0
    // come out negative instead of wrapping round.
    const qint64 width = qint64(image->x1) - image->x0;
    const qint64 height = qint64(image->y1) - image->y0;
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX || image->numcomps == 0
        || !image->comps) {
        qvDebug(QStringLiteral("%1: image of %2 x %3 with %4 components")
                    .arg(QString::fromLatin1(m_caller))
                    .arg(width)
                    .arg(height)
                    .arg(image->numcomps));
        return false;
    }
    m_x0 = int(image->x0);
    m_y0 = int(image->y0);
    m_width = int(width);
    m_height = int(height);

    std::vector<SqvChannel> components;
    for (OPJ_UINT32 c = 0; c < image->numcomps; ++c) {
        const opj_image_comp_t& comp = image->comps[c];
        SqvChannel channel;
        channel.dx = int(comp.dx);
        channel.dy = int(comp.dy);
        channel.precision = int(comp.prec);
        channel.isSigned = comp.sgnd != 0;
        // Up to 31 bits, signed or not, fit the library's signed 32-bit samples.
        if (channel.dx < 1 || channel.dy < 1 || channel.dx > 255 || channel.dy > 255 || channel.precision < 1
            || channel.precision > 31) {
            qvDebug(QStringLiteral("%1: component %2 of %3 bits sub-sampled by %4 x %5")
                        .arg(QString::fromLatin1(m_caller))
                        .arg(c)
                        .arg(channel.precision)
                        .arg(channel.dx)
                        .arg(channel.dy));
            return false;
        }
        // The difference of the rounded edges, not the rounded width: edges 1 and 4 with dx 2 give
        // 2 - 1 = 1 sample, where rounding 3 / 2 up would give 2.
        channel.width = ceilDiv(image->x1, channel.dx) - ceilDiv(image->x0, channel.dx);
        channel.height = ceilDiv(image->y1, channel.dy) - ceilDiv(image->y0, channel.dy);
        components.push_back(channel);
    }
    // The library maps channels through the palette only when a mapping box names them.
    if (m_boxes.family && !m_boxes.mappings.empty() && !m_boxes.paletteDepths.empty()) {
        for (const auto& mapping : m_boxes.mappings) {
            // Both indices come unchecked from the file and are used as subscripts below. A column
            // of -1 passes and means a direct channel.
            if (mapping.component >= int(components.size())
                || mapping.paletteColumn >= int(m_boxes.paletteDepths.size())) {
                qvDebug(
                    QString::fromLatin1(m_caller) + QStringLiteral(": channel mapping past the components"));
                return false;
            }
            // Size and sub-sampling come from the component, precision and sign from the palette
            // column. One index component mapped through three columns thus gives three channels.
            SqvChannel channel = components[size_t(mapping.component)];
            if (mapping.paletteColumn >= 0) {
                const int depth = m_boxes.paletteDepths[size_t(mapping.paletteColumn)];
                channel.precision = std::abs(depth);
                channel.isSigned = depth < 0;
                if (channel.precision > 31) return false;
            }
            m_channels.push_back(channel);
        }
    } else {
        m_channels = components;
    }

    opj_codestream_info_v2_t* info = opj_get_cstr_info(m_state->codec);
    if (!info) return false;
    // The product is formed in 64 bits and capped to the int range.
    m_tileCount = int(std::min<qint64>(qint64(info->tw) * info->th, INT_MAX));
    // The component with the fewest resolutions decides: 6 and 4 resolutions allow 3 discarded
    // levels, since one resolution has to remain.
    int levels = 32;
    if (info->m_default_tile_info.tccp_info) {
        for (OPJ_UINT32 c = 0; c < info->nbcomps; ++c)
            levels = std::min(levels, int(info->m_default_tile_info.tccp_info[c].numresolutions) - 1);
    } else {
        levels = 0;
    }
    // The library allocated this structure, and the caller has to release it.
    opj_destroy_cstr_info(&info);
    m_maxDiscardLevels = std::max(0, levels);
    return true;
}

// Rounds both edges on the reference grid, as the library does, so the result depends on the
// image's offset: m_x0 of 1 and a width of 5 give 3 - 1 = 2 at one level, not 3. The level is not
// clamped here as it is in decode, so callers should stay within m_maxDiscardLevels.
int CqvJpeg2000Reader::reducedWidth(int discardLevels) const
{
    return ceilDivPow2(qint64(m_x0) + m_width, discardLevels) - ceilDivPow2(m_x0, discardLevels);
}

int CqvJpeg2000Reader::reducedHeight(int discardLevels) const
{
    return ceilDivPow2(qint64(m_y0) + m_height, discardLevels) - ceilDivPow2(m_y0, discardLevels);
}

// Rounds twice, first to the channel's grid and then to the level: a width of 10 from 0 with dx 2
// gives 5 samples, and 3 at one level. The channel index must be valid.
int CqvJpeg2000Reader::reducedChannelWidth(int channel, int discardLevels) const
{
    const SqvChannel& c = m_channels[size_t(channel)];
    return ceilDivPow2(ceilDiv(qint64(m_x0) + m_width, c.dx), discardLevels)
        - ceilDivPow2(ceilDiv(m_x0, c.dx), discardLevels);
}

int CqvJpeg2000Reader::reducedChannelHeight(int channel, int discardLevels) const
{
    const SqvChannel& c = m_channels[size_t(channel)];
    return ceilDivPow2(ceilDiv(qint64(m_y0) + m_height, c.dy), discardLevels)
        - ceilDivPow2(ceilDiv(m_y0, c.dy), discardLevels);
}

// Describes the region just decoded as one plane per channel, placed relative to the image's
// corner at the decoded resolution. The planes point into the library's buffers, which the next
// tile or band may replace, so the sink has to use or copy them before it returns.
bool CqvJpeg2000Reader::deliver(const RegionSink& sink)
{
    const opj_image_t* image = m_state->image;
    // If the library reports more components than there are channels, the surplus is not passed
    // on.
    const size_t count = std::min<size_t>(image->numcomps, m_channels.size());
    std::vector<SqvPlane> planes(count);
    for (size_t c = 0; c < count; ++c) {
        const opj_image_comp_t& comp = image->comps[c];
        if (!comp.data) return false;
        const int dx = std::max<int>(1, int(comp.dx));
        const int dy = std::max<int>(1, int(comp.dy));
        planes[c].data = comp.data;
        // The library gives a region's start on the channel's full-resolution grid and its
        // size at the decoded resolution.
        planes[c].x0
            = ceilDivPow2(comp.x0, m_discardLevels) - ceilDivPow2(ceilDiv(m_x0, dx), m_discardLevels);
        // With m_y0 at 0, dy 1 and two discarded levels, a band that starts at row 64 begins at
        // plane row 16.
        planes[c].y0
            = ceilDivPow2(comp.y0, m_discardLevels) - ceilDivPow2(ceilDiv(m_y0, dy), m_discardLevels);
        planes[c].width = int(comp.w);
        planes[c].height = int(comp.h);
    }
    return sink(planes);
}

// The library decodes one tile at a time into the same image object, so each must be delivered
// before the next is fetched. A sink returning false ends the loop.
bool CqvJpeg2000Reader::decodeTiles(const RegionSink& sink)
{
    for (int tile = 0; tile < m_tileCount; ++tile) {
        if (!opj_get_decoded_tile(m_state->codec, m_state->stream, m_state->image, OPJ_UINT32(tile)))
            return false;
        if (!deliver(sink)) return false;
    }
    return true;
}

bool CqvJpeg2000Reader::decodeBands(int discardLevels, const RegionSink& sink)
{
    // Four bytes per decoded sample. Sub-sampled channels are counted at full size, so the
    // estimate errs on the high side.
    const qint64 rowBytes = qint64(reducedWidth(discardLevels)) * 4 * qint64(m_channels.size());
    const qint64 rows = reducedHeight(discardLevels);
    const qint64 limit = std::max<qint64>(1, bandBytes.load());
    // With the preset limit of 48 MiB, 1000 x 1000 pixels in three channels need 12,000,000 bytes
    // and are decoded in one go.
    if (rowBytes * rows <= limit) {
        if (!opj_decode(m_state->codec, m_state->stream, m_state->image)) return false;
        return deliver(sink);
    }
    // Band edges on the reference grid fall on whole rows of every reduced, sub-sampled channel.
    int maxDy = 1;
    for (const auto& channel : m_channels) maxDy = std::max(maxDy, channel.dy);
    // Two discarded levels and a largest dy of 2 give a step of 8 reference rows.
    const qint64 step = (qint64(1) << discardLevels) * maxDy;
    // The rows that fit are counted at the reduced resolution and shifted back to the reference
    // grid: 8000 reduced pixels in three channels take 96,000 bytes, so 48 MiB hold 524 rows, or
    // 1048 reference rows at one level. rowBytes cannot be 0 here, as the test above would have
    // succeeded.
    const qint64 bandRows = std::max<qint64>(1, limit / rowBytes) << discardLevels;
    // Rounded down to whole steps but never below one, so a band may exceed the limit when a
    // single step already does.
    const qint64 band = std::max(step, bandRows / step * step);
    const qint64 bottom = qint64(m_y0) + m_height;
    // With m_y0 of 5, a step of 8 and a band of 16, the bands are 5 .. 16, 16 .. 32 and so on, the
    // last one cut at the bottom.
    for (qint64 top = qint64(m_y0); top < bottom;) {
        // The first band ends on a step boundary of the grid, not of the image origin.
        const qint64 end
            = std::min(bottom, (top + band) / step * step > top ? (top + band) / step * step : top + band);
        // The area is given in full-resolution coordinates even when levels are discarded.
        if (!opj_set_decode_area(m_state->codec, m_state->image, m_x0, OPJ_INT32(top),
                OPJ_INT32(qint64(m_x0) + m_width), OPJ_INT32(end)))
            return false;
        if (!opj_decode(m_state->codec, m_state->stream, m_state->image)) return false;
        if (!deliver(sink)) return false;
        top = end;
    }
    return true;
}

// Weighs the full-size samples, at one or two bytes each, against the codestream that is to
// produce them. Images up to kImageBytesAnyRatio pass at any ratio. Discarded levels do not lower
// the figure.
bool CqvJpeg2000Reader::withinSampleBudget() const
{
    qint64 imageBytes = 0;
    for (const SqvChannel& channel : m_channels)
        imageBytes += qint64(channel.width) * channel.height * (channel.precision > 8 ? 2 : 1);
    if (imageBytes > kImageBytesAnyRatio && imageBytes > std::max<qint64>(m_codestreamBytes, 0) * kMaxBytesPerCodestreamByte) {
        logRefusal(QStringLiteral("%1 bytes of samples, more than %2 times the codestream's %3 bytes")
                       .arg(imageBytes)
                       .arg(kMaxBytesPerCodestreamByte)
                       .arg(m_codestreamBytes));
        return false;
    }
    return true;
}

bool CqvJpeg2000Reader::decode(int discardLevels, const RegionSink& sink)
{
    // Without a successful createCodec there is nothing to decode from.
    if (!m_state || !m_state->codec) return false;
    if (!withinSampleBudget()) return false;
    // A request for 7 levels where 5 exist decodes at 5, and the sink then gets planes of that
    // size. deliver reads the clamped value from the member.
    m_discardLevels = std::clamp(discardLevels, 0, m_maxDiscardLevels);
    // Must precede both paths, since it sets the resolution at which tiles and bands are decoded.
    if (!opj_set_decoded_resolution_factor(m_state->codec, OPJ_UINT32(m_discardLevels))) return false;
    // The library has logged why it failed; the caller adds its own line.
    return m_tileCount > 1 ? decodeTiles(sink) : decodeBands(m_discardLevels, sink);
}
