/*
 * Turns a zip archive, from a file or from memory, into a list of named byte arrays, or into a
 * status that says why there is none. `load` only opens and measures the file, then hands its
 * bytes to `read`, which does the rest in passes: find the end record, check each central
 * directory record against its local header, check that no two entries overlap, and only then
 * unpack. The limits on count and sizes are thus settled before the first entry is inflated.
 * Results gather in local lists and reach `m_entries` in the last step, so a failed read leaves no
 * entries behind.
 */
#include "Options/qvPrefsArchive.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"

#include <QtCore/QFile>
#include <QtCore/QSet>

#include <algorithm>
#include <sys/stat.h>
#include <utility>
#include <vector>
#include <zlib.h>

namespace {
void logArchive(const QString& text)
{
    qvDebug(QStringLiteral("qvPrefsArchive: ") + text);
}

// Little-endian fields of the zip records; `at + width` is checked against the size first.
struct SqvZipBytes
{
    // Held by reference, so the byte array must outlive this reader.
    const QByteArray& data;
    // Compares with `size - width` instead of adding to `at`, so a huge offset cannot overflow; a
    // width beyond the size makes the right side negative and the test fails.
    bool fits(qint64 at, qint64 width) const { return at >= 0 && width >= 0 && at <= data.size() - width; }
    quint32 u16(qint64 at) const
    {
        // The bytes are read as unsigned, since a plain char of 0x80 or more could be
        // sign-extended and spoil the upper bits.
        const auto* p = reinterpret_cast<const uchar*>(data.constData()) + at;
        return quint32(p[0]) | quint32(p[1]) << 8;
    }
    // The lower half comes first: the bytes 50 4B 05 06 give 0x4B50 and 0x0605, together
    // 0x06054B50, the end signature.
    quint32 u32(qint64 at) const { return u16(at) | u16(at + 2) << 16; }
};

constexpr quint32 kLocalSignature = 0x04034b50u;
constexpr quint32 kCentralSignature = 0x02014b50u;
constexpr quint32 kEndSignature = 0x06054b50u;
constexpr qint64 kLocalHeader = 30;
constexpr qint64 kCentralHeader = 46;
constexpr qint64 kEndRecord = 22;
// Bit 0: encrypted; bit 3: sizes and checksum follow the data instead of the local header;
// bit 11: the name is UTF-8. Any other bit is of no export of ours.
constexpr quint32 kFlagEncrypted = 0x0001;
constexpr quint32 kFlagDescriptor = 0x0008;
// Bits 1 and 2 only tell how hard the deflater worked, so inflating does not depend on them.
constexpr quint32 kKnownFlags = 0x0002 | 0x0004 | kFlagDescriptor | 0x0800;
constexpr quint32 kStored = 0;
constexpr quint32 kDeflated = 8;

// One entry as the central directory records it.
struct SqvRecord
{
    QString name;
    quint32 flags = 0;
    quint32 method = 0;
    quint32 crc = 0;
    // The 32-bit sizes and offsets are kept as signed 64-bit numbers, so that the sums and
    // differences in the range checks cannot wrap.
    qint64 packed = 0;
    qint64 size = 0;
    qint64 local = 0;
    qint64 data = 0;
    bool plainFile = true;
};

// The entry's bytes inflated into exactly its recorded size; false when the data gives more or
// fewer bytes or ends badly. The output never grows beyond the recorded size plus one byte.
bool inflateBounded(const char* packed, qint64 packedSize, qint64 size, QByteArray& out)
{
    // The spare byte exposes data that is too long: an entry recorded with 100 bytes that holds
    // 101 or more fills the 101st and fails the comparison below. The cast to int holds because
    // `read` has already limited the size.
    out = QByteArray(int(size) + 1, Qt::Uninitialized);
    z_stream stream {};
    // Negative window bits select raw deflate data, as zip entries carry no zlib header or
    // trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
    stream.avail_in = uInt(packedSize);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    // One call has to do it all: Z_STREAM_END comes only when the end of the stream was reached
    // within the given input and output.
    const int result = inflate(&stream, Z_FINISH);
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != size) return false;
    out.truncate(int(size));
    return true;
}

// Returns kRefused itself, so that a failed check can store the reason, log it and leave `read` in
// one statement.
CqvPrefsArchive::EqvStatus refuse(QString& reason, const QString& why)
{
    reason = why;
    logArchive(QStringLiteral("refused an archive: ") + why);
    return CqvPrefsArchive::EqvStatus::kRefused;
}
} // namespace

// The ".." test applies anywhere in the name, so "a..b.xml" is turned down as well as "../a.xml";
// "a.b.xml" passes.
bool CqvPrefsArchive::isBareFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

// The pointer leads into `m_entries` and is valid only until the next `load` or `read`. Names are
// unique there, so the first match is the only one.
const CqvPrefsArchive::SqvEntry* CqvPrefsArchive::find(const QString& name) const
{
    for (const SqvEntry& entry : m_entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

CqvPrefsArchive::EqvStatus CqvPrefsArchive::load(const QString& archivePath)
{
    m_entries.clear();
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        logArchive(
            QStringLiteral("cannot open %1: %2").arg(NqvLogText::quoted(archivePath), file.errorString()));
        return EqvStatus::kUnreadable;
    }
    if (file.size() > kMaximumArchiveBytes) {
        logArchive(QStringLiteral("archive too large: ") + NqvLogText::quoted(archivePath));
        return EqvStatus::kUnreadable;
    }
    // Asks for one byte more than the limit, so that a file that grew after the size check is
    // rejected by `read` instead of being cut off unnoticed.
    return read(file.read(kMaximumArchiveBytes + 1));
}

CqvPrefsArchive::EqvStatus CqvPrefsArchive::read(const QByteArray& zip)
{
    m_entries.clear();
    m_reason.clear();
    if (zip.size() > kMaximumArchiveBytes) {
        logArchive(QStringLiteral("archive too large"));
        return EqvStatus::kUnreadable;
    }
    const SqvZipBytes bytes {zip};
    const qint64 size = zip.size();

    // The end record: 22 bytes and a comment of up to 65535, which must reach the file's end.
    qint64 end = -1;
    // Searches backwards from the place of an end record without comment. With a comment of 10
    // bytes it is found at size - 32, where 22 + 10 reaches the end exactly. A file under 22 bytes
    // never enters the loop.
    for (qint64 at = size - kEndRecord; at >= 0 && at >= size - kEndRecord - 65535; --at)
        if (bytes.u32(at) == kEndSignature && at + kEndRecord + bytes.u16(at + 20) == size) {
            end = at;
            break;
        }
    if (end < 0) {
        logArchive(QStringLiteral("not a zip archive"));
        return EqvStatus::kUnreadable;
    }
    const qint64 count = bytes.u16(end + 10);
    const qint64 directorySize = bytes.u32(end + 12);
    // A ZIP64 archive that puts 0xFFFFFFFF here fails the range check below, since `end` lies
    // within the archive limit.
    const qint64 directory = bytes.u32(end + 16);
    // Split archives and ZIP64 records are of no export of ours.
    if (bytes.u16(end + 4) != 0 || bytes.u16(end + 6) != 0 || bytes.u16(end + 8) != count)
        return refuse(m_reason, QStringLiteral("split archive"));
    // The first comparison guards the second: `end - directory` is only meaningful once the
    // directory starts at or before the end record.
    if (directory > end || directorySize > end - directory)
        return refuse(m_reason, QStringLiteral("the central directory lies outside the archive"));
    if (count > kMaximumEntries) return refuse(m_reason, QStringLiteral("too many entries (%1)").arg(count));

    std::vector<SqvRecord> records;
    records.reserve(size_t(count));
    qint64 total = 0;
    qint64 at = directory;
    const qint64 directoryEnd = directory + directorySize;
    for (qint64 i = 0; i < count; ++i) {
        // The fixed 46 bytes must fit before the signature is read; the order of the two tests
        // keeps `u32` inside the directory.
        if (at > directoryEnd - kCentralHeader || bytes.u32(at) != kCentralSignature)
            return refuse(m_reason, QStringLiteral("damaged central directory"));
        SqvRecord record;
        const quint32 madeBy = bytes.u16(at + 4);
        record.flags = bytes.u16(at + 8);
        record.method = bytes.u16(at + 10);
        record.crc = bytes.u32(at + 16);
        record.packed = bytes.u32(at + 20);
        record.size = bytes.u32(at + 24);
        const qint64 nameSize = bytes.u16(at + 28);
        // Three variable parts follow the fixed one: a name of 12 bytes with neither extra field
        // nor comment gives 46 + 12 = 58.
        const qint64 recordSize = kCentralHeader + nameSize + bytes.u16(at + 30) + bytes.u16(at + 32);
        const quint32 attributes = bytes.u32(at + 38);
        record.local = bytes.u32(at + 42);
        if (recordSize > directoryEnd - at) return refuse(m_reason, QStringLiteral("damaged central directory"));
        // The raw bytes are kept for the comparison with the local header, because different
        // invalid UTF-8 sequences can decode to the same text.
        const QByteArray rawName = zip.mid(int(at + kCentralHeader), int(nameSize));
        record.name = QString::fromUtf8(rawName);
        // `at` now points to the next record, so later reads from this one have to go back by
        // `recordSize`.
        at += recordSize;

        const QString quotedName = NqvLogText::quoted(record.name);
        if (bytes.u16(at - recordSize + 34) != 0) return refuse(m_reason, QStringLiteral("split archive"));
        if ((record.flags & kFlagEncrypted) || (record.flags & ~kKnownFlags))
            return refuse(m_reason, QStringLiteral("entry %1 is encrypted or of an unknown kind").arg(quotedName));
        if (record.method != kStored && record.method != kDeflated)
            return refuse(m_reason,
                QStringLiteral("entry %1 has the unknown method %2").arg(quotedName).arg(record.method));
        // The second pass copies `size` bytes of a stored entry, while the range check below
        // covers `packed`; only their equality makes that check hold for the copy.
        if (record.method == kStored && record.packed != record.size)
            return refuse(m_reason,
                QStringLiteral("stored entry %1 does not match its recorded sizes").arg(quotedName));
        if (record.size > kMaximumEntryBytes)
            return refuse(m_reason, QStringLiteral("oversized entry %1 (%2 bytes)").arg(quotedName).arg(record.size));
        total += record.size;
        if (total > kMaximumTotalBytes)
            return refuse(m_reason, QStringLiteral("the entries together exceed %1 bytes").arg(kMaximumTotalBytes));

        // Unix archivers keep the file type in the high half of the external attributes.
        const quint32 mode = (madeBy >> 8) == 3 ? attributes >> 16 : 0;
        // Only noted here and refused in the second pass. For other hosts than Unix `mode` is 0
        // and the DOS directory bit 0x10 decides; a Unix link with attributes 0xA1FF0000 gives
        // 0xA1FF, whose type bits are S_IFLNK.
        record.plainFile = !record.name.endsWith(QLatin1Char('/')) && (mode & S_IFMT) != S_IFLNK
            && (mode & S_IFMT) != S_IFDIR && (attributes & 0x10) == 0;

        // The local header must tell the same: the zip readers of others inflate by it.
        const qint64 local = record.local;
        if (!bytes.fits(local, kLocalHeader) || bytes.u32(local) != kLocalSignature)
            return refuse(m_reason, QStringLiteral("entry %1 has no local header").arg(quotedName));
        const qint64 localNameSize = bytes.u16(local + 26);
        // Uses the extra field length of the local header, which may differ from the central one.
        // The result is not range-checked until further down.
        record.data = local + kLocalHeader + localNameSize + bytes.u16(local + 28);
        const bool descriptor = record.flags & kFlagDescriptor;
        // With the descriptor flag a local field may be 0, as the true value follows the data; any
        // other value must still equal the central one.
        const auto agrees = [&](qint64 field, qint64 value) {
            const qint64 local32 = bytes.u32(local + field);
            return local32 == value || (descriptor && local32 == 0);
        };
        if (bytes.u16(local + 6) != record.flags || bytes.u16(local + 8) != record.method
            || !agrees(14, record.crc) || !agrees(18, record.packed) || !agrees(22, record.size)
            || localNameSize != nameSize || !bytes.fits(local + kLocalHeader, nameSize)
            || zip.mid(int(local + kLocalHeader), int(nameSize)) != rawName)
            return refuse(m_reason, QStringLiteral("the local header of entry %1 does not match the central directory")
                              .arg(quotedName));
        if (record.data > directory || record.packed > directory - record.data)
            return refuse(m_reason, QStringLiteral("the data of entry %1 lies outside the archive").arg(quotedName));
        records.push_back(std::move(record));
    }

    // Entries that share bytes would let a few kilobytes stand for many entries.
    std::vector<std::pair<qint64, qint64>> spans;
    // Each span runs from the local header to the end of the packed data. A descriptor behind it
    // is not counted, so gaps between entries are allowed.
    for (const SqvRecord& record : records) spans.emplace_back(record.local, record.data + record.packed);
    // Once sorted by start, comparing neighbours is enough: (0,100) and (100,150) pass, (0,100)
    // and (80,150) do not.
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second) return refuse(m_reason, QStringLiteral("entries overlap"));

    QSet<QString> seen;
    QVector<SqvEntry> entries;
    for (const SqvRecord& record : records) {
        const QString quotedName = NqvLogText::quoted(record.name);
        if (!record.plainFile) return refuse(m_reason, QStringLiteral("entry %1 is not a plain file").arg(quotedName));
        if (!isBareFileName(record.name))
            return refuse(m_reason, QStringLiteral("entry %1 lies outside the archive's root").arg(quotedName));
        // Entries are found by name; a second one of the same name could not be told apart.
        if (seen.contains(record.name)) return refuse(m_reason, QStringLiteral("entry %1 is repeated").arg(quotedName));
        seen.insert(record.name);
        SqvEntry entry;
        entry.name = record.name;
        const char* data = zip.constData() + record.data;
        // This constructor copies the bytes, so the entry does not depend on `zip` after the call.
        if (record.method == kStored)
            entry.content = QByteArray(data, int(record.size));
        else if (!inflateBounded(data, record.packed, record.size, entry.content))
            return refuse(m_reason, QStringLiteral("entry %1 does not match its recorded sizes").arg(quotedName));
        // Taken over the unpacked content, for stored and deflated entries alike, as the zip
        // checksum is defined.
        const quint32 crc = quint32(
            crc32(0L, reinterpret_cast<const Bytef*>(entry.content.constData()), uInt(entry.content.size())));
        if (crc != record.crc) return refuse(m_reason, QStringLiteral("entry %1 is damaged").arg(quotedName));
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
    return EqvStatus::kRead;
}
