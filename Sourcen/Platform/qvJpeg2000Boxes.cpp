/*
 * Walks the nested boxes of a JP2-family file into an SqvJpeg2000Boxes, and separately converts
 * YCC sample lines to RGB and handles messages from OpenJPEG. readBoxes checks the signature box
 * and hands the range to a BoxReader, whose readLevel steps from sibling to sibling while readBox
 * picks one box apart and re-enters readLevel for boxes that contain others. A failure puts its
 * text into the caller's error string and returns false up through the recursion. The colour
 * functions keep no state; they share the yccForm table, so the test for a conversion and the
 * conversion itself agree on the spaces.
 */
#include "Platform/qvJpeg2000Boxes.h"

#include "Base/qvLogFile.h"

#include <QtCore/QIODevice>

#include <algorithm>
#include <cmath>

namespace {
// Packs the four characters with the first in the top byte, the order in which be32 reads a type
// from the file, so the two compare directly: "jp2h" becomes 0x6A703268. The array of 5 admits
// only four-character literals plus the terminator.
constexpr quint32 boxType(const char (&text)[5])
{
    return (quint32(uchar(text[0])) << 24) | (quint32(uchar(text[1])) << 16) | (quint32(uchar(text[2])) << 8)
        | quint32(uchar(text[3]));
}

constexpr quint32 kSignature = boxType("jP  ");
constexpr quint32 kFileType = boxType("ftyp");
constexpr quint32 kHeader = boxType("jp2h");
constexpr quint32 kColour = boxType("colr");
constexpr quint32 kResolution = boxType("res ");
constexpr quint32 kCapture = boxType("resc");
constexpr quint32 kPalette = boxType("pclr");
constexpr quint32 kMapping = boxType("cmap");
constexpr quint32 kDefinition = boxType("cdef");
constexpr quint32 kCodestream = boxType("jp2c");
constexpr quint32 kFragments = boxType("ftbl");
// JPX keeps per-codestream and per-layer headers in their own super boxes.
constexpr quint32 kCodestreamHeader = boxType("jpch");
constexpr quint32 kLayerHeader = boxType("jplh");

// Deeper nesting than any JPX file needs is taken as damage.
constexpr int kMaxDepth = 8;
// Every box takes at least 8 bytes, so this only bounds files full of empty boxes.
constexpr int kMaxBoxes = 1 << 20;
// A profile larger than this is no colour description we could use.
constexpr qint64 kMaxIccBytes = 64 << 20;
// Header boxes that we parse are small; their bodies are read whole.
constexpr qint64 kMaxHeaderBoxBytes = 1 << 20;

// Neither this nor be32 checks a length; the caller must have made sure that the bytes exist.
quint32 be16(const uchar* p)
{
    return (quint32(p[0]) << 8) | quint32(p[1]);
}

// The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit a
// signed int.
quint32 be32(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// State of one walk over the boxes. Positions are offsets from origin, and end is the number of
// bytes behind origin, not a device position. Results go straight into the caller's boxes and
// error, so after a failure boxes may be partly filled.
struct BoxReader
{
    QIODevice& device;
    qint64 origin;
    qint64 end;
    SqvJpeg2000Boxes& boxes;
    QString& error;
    // Counts over all nesting levels together, so it also bounds a tree of many small super boxes.
    int boxCount = 0;
    bool inHeader = false;
    // Shared by codestream and fragment-table boxes: whichever comes first in the file is
    // codestream 0, and later ones only raise the count.
    int codestreams = 0;

    // Returns false so that callers can record the reason and leave in a single return statement.
    bool fail(const QString& text)
    {
        error = text;
        return false;
    }

    bool readAt(qint64 position, QByteArray& data, qint64 length)
    {
        // The length is bounded before the sum is formed. A length of 0 is allowed and gives an
        // empty array.
        if (length < 0 || length > kMaxIccBytes || position < 0 || position + length > end) return false;
        if (!device.seek(origin + position)) return false;
        data = device.read(length);
        // A device may deliver less than asked for, and a short read counts as failure.
        return data.size() == length;
    }

    // The boxes from `begin` to `limit` (offsets from the origin) at nesting depth `depth`.
    bool readLevel(qint64 begin, qint64 limit, int depth)
    {
        // The top level has depth 0, so levels 0 to 8 are accepted and the ninth nested level is
        // refused.
        if (depth > kMaxDepth) return fail(QStringLiteral("boxes nested deeper than %1").arg(kMaxDepth));
        qint64 position = begin;
        while (position < limit) {
            if (++boxCount > kMaxBoxes) return fail(QStringLiteral("too many boxes"));
            // One to seven bytes left over in a parent are an error, not padding to be ignored.
            if (limit - position < 8)
                return fail(QStringLiteral("box header past its parent at %1").arg(position));
            QByteArray head;
            if (!readAt(position, head, 8))
                return fail(QStringLiteral("box header unreadable at %1").arg(position));
            const auto* h = reinterpret_cast<const uchar*>(head.constData());
            qint64 length = be32(h);
            const quint32 type = be32(h + 4);
            qint64 headerLength = 8;
            // A length field of 1 means that the real length follows the type as a 64-bit number,
            // which makes the header 16 bytes long.
            if (length == 1) {
                QByteArray extended;
                if (limit - position < 16 || !readAt(position + 8, extended, 8))
                    return fail(QStringLiteral("long box length past its parent at %1").arg(position));
                const auto* e = reinterpret_cast<const uchar*>(extended.constData());
                const quint64 value = (quint64(be32(e)) << 32) | be32(e + 4);
                // Beyond any real file: also keeps the sum below from overflowing.
                if (value > quint64(limit - position))
                    return fail(QStringLiteral("box past its parent at %1").arg(position));
                length = qint64(value);
                headerLength = 16;
            } else if (length == 0) {
                // A length field of 0 stands for everything up to the end of the parent, so this
                // box is the last one of its level.
                length = limit - position;
            }
            // Catches length fields of 2 to 7 and long lengths below 16. Without it the body
            // length passed to readBox would be negative.
            if (length < headerLength)
                return fail(QStringLiteral("box shorter than its header at %1").arg(position));
            if (length > limit - position)
                return fail(QStringLiteral("box past its parent at %1").arg(position));
            if (!readBox(type, position + headerLength, length - headerLength, depth)) return false;
            // The step uses the declared length alone. How much readBox read and where it left the
            // device do not matter, because readAt seeks before it reads.
            position += length;
        }
        return true;
    }

    bool readBody(qint64 start, qint64 length, QByteArray& body)
    {
        // The cap is applied before the read, so a huge declared length does not lead to a huge
        // allocation.
        if (length > kMaxHeaderBoxBytes) return fail(QStringLiteral("header box of %1 bytes").arg(length));
        if (!readAt(start, body, length))
            return fail(QStringLiteral("header box unreadable at %1").arg(start));
        return true;
    }

    // Handles one box; start and length describe its body without the header. Unknown types return
    // true and are thereby skipped. For colour, palette and mapping boxes the first one wins,
    // while a later capture resolution or channel definition box overwrites an earlier one.
    bool readBox(quint32 type, qint64 start, qint64 length, int depth)
    {
        QByteArray body;
        switch (type) {
        case kHeader:
        case kCodestreamHeader:
        case kLayerHeader: {
            const bool outer = inHeader;
            inHeader = true;
            const bool ok = readLevel(start, start + length, depth + 1);
            inHeader = outer;
            return ok;
        }
        // A super box too: its capture child comes back through readBox, and other children end in
        // the default case.
        case kResolution:
            return readLevel(start, start + length, depth + 1);
        case kColour: {
            // Later colour boxes are not even checked for errors. This holds as well when the
            // first one used an unknown method and left colourSpace at -1.
            if (boxes.hasColour) return true;
            if (length < 3) return fail(QStringLiteral("colour box too short"));
            // Seven bytes cover the method, two further bytes and the enumerated space. Reading
            // the whole body here would subject a large ICC profile to the smaller limit of
            // readBody.
            if (!readBody(start, std::min<qint64>(length, 7), body)) return false;
            const auto* b = reinterpret_cast<const uchar*>(body.constData());
            const int method = b[0];
            if (method == 1) {
                if (length < 7) return fail(QStringLiteral("colour box too short"));
                // Values above the int range are capped, since 0xFFFFFFFF would otherwise turn
                // into -1, which means that no space is known.
                boxes.colourSpace = int(std::min<quint32>(be32(b + 3), 0x7fffffff));
            } else if (method == 2 || method == 3) {
                if (length - 3 > kMaxIccBytes) return fail(QStringLiteral("colour profile too large"));
                QByteArray icc;
                if (!readAt(start + 3, icc, length - 3))
                    return fail(QStringLiteral("colour profile unreadable"));
                boxes.icc = icc;
                // Bytes 16 to 19 of an ICC header name the colour space of the data. A profile too
                // short to hold them is classed with the RGB ones.
                const bool grey = icc.size() >= 20 && icc.mid(16, 4) == "GRAY";
                boxes.colourSpace = method == 3 ? 102 : (grey ? 100 : 101);
            } else if (method == 4) {
                boxes.colourSpace = 200;
            } else {
                boxes.colourSpace = -1;
            }
            boxes.hasColour = true;
            return true;
        }
        case kCapture: {
            if (length < 10) return fail(QStringLiteral("capture resolution box too short"));
            if (!readBody(start, 10, body)) return false;
            const auto* b = reinterpret_cast<const uchar*>(body.constData());
            // Pixels per metre; a value no device reaches (10^9 is 25 million dpi) reads as not
            // stated, since its exponent alone can take it past every integer type.
            const auto value = [](quint32 n, quint32 d, int e) {
                const double perMetre = d == 0 ? 0.0 : double(n) / d * std::pow(10.0, e);
                return perMetre <= 1e9 ? perMetre : 0.0;
            };
            // The vertical resolution is stored first, and the exponents follow behind both
            // fractions. They are signed bytes: 0xFE must become -2, not 254.
            boxes.captureResolutionY = value(be16(b), be16(b + 2), int(qint8(b[8])));
            boxes.captureResolutionX = value(be16(b + 4), be16(b + 6), int(qint8(b[9])));
            return true;
        }
        case kPalette: {
            if (!boxes.paletteDepths.empty()) return true;
            if (length < 3) return fail(QStringLiteral("palette box too short"));
            if (!readBody(start, length, body)) return false;
            const auto* b = reinterpret_cast<const uchar*>(body.constData());
            const int entries = int(be16(b));
            const int columns = b[2];
            if (entries < 1 || entries > 1024 || columns < 1)
                return fail(QStringLiteral("palette of %1 entries and %2 columns").arg(entries).arg(columns));
            // Has to precede the loop, which reads one depth byte per column behind the first
            // three bytes.
            if (length < 3 + columns) return fail(QStringLiteral("palette box too short"));
            qint64 rowBytes = 0;
            for (int i = 0; i < columns; ++i) {
                // The low seven bits hold the depth minus one and the top bit the sign: 0x07 gives
                // 8, 0x87 gives -8.
                const int depth = (b[3 + i] & 0x7f) + 1;
                if (depth > 38) return fail(QStringLiteral("palette column of %1 bits").arg(depth));
                boxes.paletteDepths.push_back((b[3 + i] & 0x80) ? -depth : depth);
                // An entry takes whole bytes in each column, so a 12-bit column adds 2.
                rowBytes += (depth + 7) / 8;
            }
            // For 256 entries in three 8-bit columns the box needs 3 + 3 + 768 = 774 bytes. The
            // entries are only checked for presence; their values are not kept.
            if (length < 3 + columns + rowBytes * entries)
                return fail(QStringLiteral("palette entries past the box"));
            boxes.paletteEntries = entries;
            return true;
        }
        case kMapping: {
            if (!boxes.mappings.empty()) return true;
            // Each mapping takes four bytes: a 16-bit component, a type and a palette column.
            if (length % 4 != 0 || length == 0)
                return fail(QStringLiteral("mapping box of %1 bytes").arg(length));
            if (!readBody(start, length, body)) return false;
            const auto* b = reinterpret_cast<const uchar*>(body.constData());
            for (qint64 i = 0; i < length; i += 4) {
                SqvJpeg2000Boxes::Mapping mapping;
                mapping.component = int(be16(b + i));
                // Bytes 00 00 01 02 map component 0 through palette column 2. With any type other
                // than 1 the column byte is ignored. Neither index is checked against its range
                // here; CqvJpeg2000Reader::open does that.
                mapping.paletteColumn = b[i + 2] == 1 ? int(b[i + 3]) : -1;
                boxes.mappings.push_back(mapping);
            }
            return true;
        }
        case kDefinition: {
            if (length < 2) return fail(QStringLiteral("channel definition box too short"));
            if (!readBody(start, 2, body)) return false;
            const int count = int(be16(reinterpret_cast<const uchar*>(body.constData())));
            // Each definition takes six bytes behind the count, so four of them need 26. Only
            // their number is kept.
            if (2 + qint64(count) * 6 > length)
                return fail(QStringLiteral("channel definitions past the box"));
            boxes.channelDefinitions = count;
            return true;
        }
        case kCodestream:
            if (codestreams++ == 0) {
                // Points behind the box header, at the first byte of the codestream, and is
                // relative to the origin.
                boxes.codestreamOffset = start;
                boxes.codestreamLength = length;
            }
            return true;
        case kFragments:
            if (codestreams++ == 0) boxes.fragmented = true;
            return true;
        default:
            return true;
        }
    }
};
} // namespace

// The signature decides the path: without one the function returns true with family still false
// and error untouched, and the data are taken as a bare codestream. With one, a file-type box and
// a codestream or fragment table become mandatory.
bool NqvJpeg2000::readBoxes(QIODevice& device, SqvJpeg2000Boxes& boxes, QString& error)
{
    boxes = SqvJpeg2000Boxes();
    const qint64 origin = device.pos();
    const qint64 size = device.size();
    if (origin < 0 || size < origin) {
        error = QStringLiteral("no data");
        return false;
    }
    // Twelve bytes of signature box, eight of file-type header and four of brand. Peeking leaves
    // the position alone.
    QByteArray start = device.peek(24);
    if (start.size() < 12 || be32(reinterpret_cast<const uchar*>(start.constData()) + 4) != kSignature)
        return true;
    const auto* s = reinterpret_cast<const uchar*>(start.constData());
    // Once the type matches, a wrong length or content is reported as damage instead of passing
    // for a bare codestream.
    if (be32(s) != 12 || be32(s + 8) != 0x0D0A870A) {
        error = QStringLiteral("damaged signature box");
        return false;
    }
    BoxReader reader {device, origin, size - origin, boxes, error};
    const bool ok = reader.readLevel(0, size - origin, 0);
    // Comes before the result is looked at, so the position is restored after a failed walk too.
    device.seek(origin);
    if (!ok) return false;
    // The second box starts at byte 12, so its type lies at 16 and the brand at 20. A file-type
    // box further back does not count.
    if (start.size() >= 24 && be32(s + 16) == kFileType) {
        boxes.family = true;
        boxes.brand = be32(s + 20);
    } else {
        error = QStringLiteral("no file-type box behind the signature");
        return false;
    }
    // A fragment table sets no offset, so it has to be accepted separately here.
    if (boxes.codestreamOffset < 0 && !boxes.fragmented) {
        error = QStringLiteral("no codestream");
        return false;
    }
    return true;
}

namespace {
// Luma weights and whether the samples use the studio range (16 .. 235, 16 .. 240 at 8 bits).
struct YccForm
{
    double kr;
    double kb;
    bool studioRange;
};

// The one table of matrix-based spaces. For a space that is not listed it returns false and leaves
// form as it was.
bool yccForm(int colourSpace, YccForm& form)
{
    switch (colourSpace) {
    case 1: // YCbCr(1): ITU-R BT.709
        form = {0.2126, 0.0722, true};
        return true;
    case 3: // YCbCr(2): ITU-R BT.601, full range
    case 18: // sYCC
    case 24: // e-sYCC, taken in the sYCC range
        form = {0.299, 0.114, false};
        return true;
    case 4: // YCbCr(3): ITU-R BT.601, studio range
        form = {0.299, 0.114, true};
        return true;
    case 22: // YPbPr(1125/60): SMPTE 240M
        form = {0.212, 0.087, true};
        return true;
    default:
        return false;
    }
}

// Back to 13 fraction bits, rounded to the nearest step: 0.25 becomes 2048. The clamp must come
// before the cast, since converting a double outside the int16_t range is undefined. It leaves
// room for about -4 to 4, so components outside 0 .. 1 survive.
int16_t toFixed(double centred)
{
    const double v = std::floor(centred * 8192.0 + 0.5);
    return int16_t(std::clamp(v, -32768.0, 32767.0));
}
} // namespace

bool NqvJpeg2000::hasSRGBConversion(int colourSpace)
{
    YccForm form {};
    // Space 9 is tested apart because its chroma offsets do not fit a YccForm; convertToSRGB has a
    // branch of its own for it.
    return yccForm(colourSpace, form) || colourSpace == 9;
}

void NqvJpeg2000::convertToSRGB(int colourSpace, int16_t* line0, int16_t* line1, int16_t* line2, int count)
{
    constexpr double scale = 1.0 / 8192.0;
    if (colourSpace == 9) {
        // PhotoYCC in its 8-bit definition: luma and chroma scaled, chroma around 156 and 137.
        for (int i = 0; i < count; ++i) {
            // All three inputs are taken before the first output is stored, because the lines are
            // overwritten in place. A sample of 0 becomes code 128.
            const double y = (line0[i] * scale + 0.5) * 256.0;
            const double c1 = (line1[i] * scale + 0.5) * 256.0;
            const double c2 = (line2[i] * scale + 0.5) * 256.0;
            const double l = 1.3584 * y;
            // Chroma is neutral at codes 156 and 137, that is at samples 896 and 288. Both
            // differences are then 0 and the three outputs are equal.
            const double d1 = 2.2179 * (c1 - 156.0);
            const double d2 = 1.8215 * (c2 - 137.0);
            line0[i] = toFixed((l + d2) / 256.0 - 0.5);
            line1[i] = toFixed((l - 0.194 * d1 - 0.509 * d2) / 256.0 - 0.5);
            line2[i] = toFixed((l + d1) / 256.0 - 0.5);
        }
        return;
    }
    YccForm form {};
    if (!yccForm(colourSpace, form)) return;
    // The three luma weights add up to 1; for BT.709 this leaves 0.7152 for green.
    const double kg = 1.0 - form.kr - form.kb;
    const double crToR = 2.0 * (1.0 - form.kr);
    const double cbToB = 2.0 * (1.0 - form.kb);
    // Studio-range codes (at 8 bits: luma 16 .. 235, chroma 16 .. 240 around 128) give
    // components of 0 .. 1, which stand for codes 0 .. 255 of 256.
    const double lumaScale = form.studioRange ? 256.0 / 219.0 : 1.0;
    // Luma code 235 gives (235 - 16) / 256 * 256 / 219 = 1, and chroma code 240 gives 112 / 256 *
    // 256 / 224 = 0.5.
    const double lumaOffset = form.studioRange ? 16.0 / 256.0 : 0.0;
    const double chromaScale = form.studioRange ? 256.0 / 224.0 : 1.0;
    // Brings 1.0 to code 255 of 256. Full-range input already has its white at 255 / 256 and needs
    // no scaling.
    const double outputScale = form.studioRange ? 255.0 / 256.0 : 1.0;
    for (int i = 0; i < count; ++i) {
        const double y = (line0[i] * scale + 0.5 - lumaOffset) * lumaScale;
        // Chroma keeps its centred form, without the 0.5 added to luma, because 0 is its neutral
        // value.
        const double cb = line1[i] * scale * chromaScale;
        const double cr = line2[i] * scale * chromaScale;
        const double r = y + crToR * cr;
        const double b = y + cbToB * cb;
        // Solves the luma equation y = kr * r + kg * g + kb * b for green. With cb and cr at 0 all
        // three components equal y.
        const double g = (y - form.kr * r - form.kb * b) / kg;
        line0[i] = toFixed(r * outputScale - 0.5);
        line1[i] = toFixed(g * outputScale - 0.5);
        line2[i] = toFixed(b * outputScale - 0.5);
    }
}

void NqvJpeg2000::logLibraryError(const char* message, void* caller)
{
    QString text = QString::fromUtf8(message ? message : "");
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    qvDebug(QString::fromLatin1(static_cast<const char*>(caller)) + QStringLiteral(": OpenJPEG: ") + text);
}

// Does nothing, but gives the library a handler of the right signature for its warnings and infos.
void NqvJpeg2000::dropLibraryMessage(const char*, void*) { }
