/*
 * Keeps image metadata as a map from a 16-bit tag to a typed entry and moves it between
 * TIFF-structured streams, callers and newly written TIFF or JPEG blocks. Entry bytes are held
 * little-endian whatever the source, so reading turns big-endian values on the way in and writing
 * turns them back for a big-endian block. Reading starts at a header, merges the Exif and GPS
 * sub-directories into the same map, and charges all directories and value bytes of one public
 * call to a shared budget. Writing lets a write list pick the tags and sorts them back into main,
 * Exif and GPS directories. The program's own maker note, a big-endian list inside one entry, has
 * its own read, store, remove and search path.
 */
#include "Files/qvExif.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvVersion.h"
#include "Colour/qvMemBufferT.h"
#include "Files/qvFile.h"
#include "Files/qvMetadataTagTables.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QDateTime>
#include <QtCore/QtEndian>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Four characters without a terminating zero, so it is compared with memcmp over exactly 4 bytes
// and never as a string.
const char ownMakerNoteSignature[4] = {'Q', 'M', 'R', '1'};

// Toward zero, with NaN as 0 and the ends of the range held, so no conversion is undefined.
int64_t truncated(double value)
{
    // NaN compares false with everything, so it would pass both range tests below and reach the
    // cast; it has to be caught first.
    if (std::isnan(value)) return 0;
    // The constant is 2 to the power 63, one above the largest int64_t, which a double cannot hold
    // exactly. Hence the test is >=, and the limit itself is returned rather than cast.
    if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// One element read as its own type: a whole number, a rational or a real.
struct SqvElement
{
    enum
    {
        // The state of an element that could not be read. Its other fields keep their defaults, so
        // it converts to 0 through the real branch of both functions below.
        None,
        Whole,
        Ratio,
        Real
    } kind = None;
    int64_t whole = 0;
    // Wide enough for the unsigned and the signed 32-bit halves of a rational alike, so neither
    // kind loses its sign or its top bit here.
    int64_t numerator = 0;
    int64_t denominator = 1;
    double real = 0.0;

    // The quotient of a rational; 0 for denominator 0 (a damaged value rather than a stop).
    double quotient() const { return denominator == 0 ? 0.0 : double(numerator) / double(denominator); }
    // Rationals and reals lose their fraction toward zero: 7/2 gives 3 and -2.8 gives -2.
    int64_t asWhole() const
    {
        if (kind == Whole) return whole;
        return truncated(kind == Ratio ? quotient() : real);
    }
    double asReal() const
    {
        if (kind == Whole) return double(whole);
        return kind == Ratio ? quotient() : real;
    }
};

// Every typed getter goes through this function, so its bounds test is the one that keeps an index
// from a caller or a count from a file inside the bytes.
SqvElement elementAt(const SqvExifEntry& entry, uint32_t index)
{
    SqvElement e;
    const int size = SqvExifEntry::elementSize(entry.type);
    // Count and bytes are tested separately because they can disagree: a type 3 entry with count 3
    // but only 4 bytes has elements 0 and 1, while index 2 needs 6 bytes and yields None. The sum
    // is done in 64 bits so that the largest index cannot wrap to 0. Type 13 has a size but is not
    // converted.
    if (entry.type < 1 || entry.type > 12 || index >= entry.count
        || (uint64_t(index) + 1) * uint64_t(size) > entry.bytes.size())
        return e;
    const uint8_t* p = entry.bytes.data() + size_t(index) * size_t(size);
    e.kind = SqvElement::Whole;
    switch (entry.type) {
    case 1:
    case 7: e.whole = p[0]; break;
    case 2:
    // Text bytes are read signed: 0xE9 becomes -23 here, and toUInt8() gets 233 back by keeping
    // the low eight bits.
    case 6: e.whole = int8_t(p[0]); break;
    case 3: e.whole = qFromLittleEndian<uint16_t>(p); break;
    case 8: e.whole = qFromLittleEndian<int16_t>(p); break;
    case 4: e.whole = qFromLittleEndian<uint32_t>(p); break;
    case 9: e.whole = qFromLittleEndian<int32_t>(p); break;
    case 5:
        e.kind = SqvElement::Ratio;
        e.numerator = qFromLittleEndian<uint32_t>(p);
        e.denominator = qFromLittleEndian<uint32_t>(p + 4);
        break;
    case 10:
        e.kind = SqvElement::Ratio;
        e.numerator = qFromLittleEndian<int32_t>(p);
        e.denominator = qFromLittleEndian<int32_t>(p + 4);
        break;
    case 11: {
        e.kind = SqvElement::Real;
        float f;
        const uint32_t bits = qFromLittleEndian<uint32_t>(p);
        // The bits are copied rather than the pointer cast, since the bytes need not be aligned
        // for a float and reading them through a float pointer would be undefined.
        std::memcpy(&f, &bits, 4);
        e.real = f;
        break;
    }
    case 12: {
        e.kind = SqvElement::Real;
        const uint64_t bits = qFromLittleEndian<uint64_t>(p);
        std::memcpy(&e.real, &bits, 8);
        break;
    }
    default: e.kind = SqvElement::None;
    }
    return e;
}

// Narrowing by the low bits, as the stored numbers wrap.
template<typename T>
T lowBits(int64_t value)
{
    // Going through uint64_t makes the cut well defined for negative values: 70000 becomes 4464 as
    // uint16_t, and -1 becomes 65535.
    return static_cast<T>(static_cast<uint64_t>(value));
}
} // namespace

SqvExifEntry::SqvExifEntry(int type, uint32_t count, const void* source)
{
    assign(type, count, source);
}

// Copies count times the element size from the source, which must hold at least that many bytes
// and must not lie in this entry's own vector, because that is cleared first. With a null source
// or a type of size 0 the type and count are still set but no bytes are, and the getters then
// return 0.
void SqvExifEntry::assign(int newType, uint32_t newCount, const void* source)
{
    type = newType;
    count = newCount;
    bytes.clear();
    // Multiplied in 64 bits: a count of 0xFFFFFFFF with 8-byte elements would wrap in 32 bits and
    // copy too little for the count.
    const uint64_t length = uint64_t(newCount) * uint64_t(elementSize(newType));
    if (length == 0 || source == nullptr) return;
    const auto* first = static_cast<const uint8_t*>(source);
    bytes.assign(first, first + length);
}

int SqvExifEntry::elementSize(int type)
{
    // Indexed by the TIFF type number, with 0 for type 0. The last slot, type 13, is a 4-byte
    // directory offset. Callers treat a size of 0 as a value without bytes.
    static const int sizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type >= 0 && type < 14 ? sizes[type] : 0;
}

uint8_t SqvExifEntry::toUInt8(uint32_t index) const
{
    return lowBits<uint8_t>(elementAt(*this, index).asWhole());
}

uint16_t SqvExifEntry::toUInt16(uint32_t index) const
{
    return lowBits<uint16_t>(elementAt(*this, index).asWhole());
}

// An unsigned 32-bit value above 2147483647 turns negative here, so 4294967295 reads as -1.
// Offsets and sizes should be taken with toInt64(), which keeps them positive.
int32_t SqvExifEntry::toInt32(uint32_t index) const
{
    return lowBits<int32_t>(elementAt(*this, index).asWhole());
}

float SqvExifEntry::toFloat(uint32_t index) const
{
    return static_cast<float>(elementAt(*this, index).asReal());
}

double SqvExifEntry::toDouble(uint32_t index) const
{
    return elementAt(*this, index).asReal();
}

int64_t SqvExifEntry::toInt64(uint32_t index) const
{
    return elementAt(*this, index).asWhole();
}

// A rational keeps its stored parts, including a denominator of 0, which the caller has to handle
// before dividing. Reals are cut to a whole number over 1, so 2.8 gives 2/1.
std::pair<int32_t, int32_t> SqvExifEntry::toFraction(uint32_t index) const
{
    const SqvElement e = elementAt(*this, index);
    switch (e.kind) {
    case SqvElement::None: return {0, 1};
    // The halves are narrowed to signed 32 bits, so an unsigned numerator of 4294967295 comes out
    // as -1.
    case SqvElement::Ratio: return {lowBits<int32_t>(e.numerator), lowBits<int32_t>(e.denominator)};
    default: return {lowBits<int32_t>(e.asWhole()), 1};
    }
}

CqvExif::CqvExif()
{
    clear();
}

// Copies never take a Qt parent: bitmap headers carry them to other threads.
CqvExif::CqvExif(const CqvExif& other) : QObject(nullptr)
{
    // Only the tags are taken over. The base offset and byte order describe the stream the other
    // block was read from and start again at 0 and little-endian, so a copy of a block set to
    // big-endian writes little-endian until told otherwise.
    clear();
    m_tags = other.m_tags;
}

CqvExif& CqvExif::operator=(const CqvExif& other)
{
    // Without this test, assigning a block to itself would clear the very tags that are to be
    // copied.
    if (this == &other) return *this;
    // As in the copy constructor, base offset and byte order go back to their defaults; the write
    // list of this block stays as it was.
    clear();
    m_tags = other.m_tags;
    return *this;
}

CqvExif::~CqvExif() = default;

// Resets the tags and the reading state but leaves the write list alone.
void CqvExif::clear()
{
    exifTagTable();
    m_tags.clear();
    m_baseOffset = 0;
    m_byteOrder = byteOrderIntel;
}

// Compares the stored form, not the meaning: the same number held as type 3 in one block and type
// 4 in the other makes them unequal. Base offset, byte order and write list do not count.
bool CqvExif::operator==(const CqvExif& other) const
{
    if (m_tags.size() != other.m_tags.size()) return false;
    // Both maps are sorted by tag, so equal blocks match step by step, and the size test above
    // keeps b from running past its end.
    for (auto a = m_tags.begin(), b = other.m_tags.begin(); a != m_tags.end(); ++a, ++b)
        if (a->first != b->first || a->second.type != b->second.type || a->second.count != b->second.count
            || a->second.bytes != b->second.bytes)
            return false;
    return true;
}

// Returns a copy, so changing it does not change the block; an absent tag gives a default entry.
// Use hasTag() to tell that from an entry that is present but empty.
SqvExifEntry CqvExif::getTagEntry(uint16_t tag) const
{
    const auto it = m_tags.find(tag);
    return it == m_tags.end() ? SqvExifEntry() : it->second;
}

void CqvExif::setTagEntry(uint16_t tag, const SqvExifEntry& entry)
{
    // A copy of the bytes the entry has: reading count times the element size from them could
    // run past an entry built by hand.
    m_tags[tag] = entry;
}

namespace {
// The type of `missing` fixes the result type R, which is why the callers below spell out
// uint8_t(0) and the like instead of a plain 0.
template<typename R, typename F>
R byTag(const std::map<uint16_t, SqvExifEntry>& tags, uint16_t tag, R missing, F convert)
{
    const auto it = tags.find(tag);
    return it == tags.end() ? missing : convert(it->second);
}
} // namespace

uint8_t CqvExif::getUInt8ByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, uint8_t(0), [index](const SqvExifEntry& e) { return e.toUInt8(index); });
}

uint16_t CqvExif::getUInt16ByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, uint16_t(0), [index](const SqvExifEntry& e) { return e.toUInt16(index); });
}

int32_t CqvExif::getInt32ByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, int32_t(0), [index](const SqvExifEntry& e) { return e.toInt32(index); });
}

float CqvExif::getFloatByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, 0.0f, [index](const SqvExifEntry& e) { return e.toFloat(index); });
}

double CqvExif::getDoubleByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, 0.0, [index](const SqvExifEntry& e) { return e.toDouble(index); });
}

int64_t CqvExif::getInt64ByTag(uint16_t tag, uint32_t index) const
{
    return byTag(m_tags, tag, int64_t(0), [index](const SqvExifEntry& e) { return e.toInt64(index); });
}

std::pair<int32_t, int32_t> CqvExif::getFractionByTag(uint16_t tag, uint32_t index) const
{
    // An absent tag gives 0/1 and not 0/0, so its second part can be divided by.
    return byTag(m_tags, tag, std::pair<int32_t, int32_t>(0, 1),
        [index](const SqvExifEntry& e) { return e.toFraction(index); });
}

namespace {
// One element of `type` from a whole number (`fromWhole`) or from a real, in host byte order.
std::vector<uint8_t> oneElement(int type, int64_t whole, double real, bool fromWhole)
{
    // Both callers admit only types 1 to 12, all of which have a size of at least 1, so bytes[0]
    // and the writes below stay inside the vector.
    std::vector<uint8_t> bytes(size_t(SqvExifEntry::elementSize(type)));
    const int64_t w = fromWhole ? whole : truncated(real);
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7: bytes[0] = lowBits<uint8_t>(w); break;
    case 3:
    case 8: qToLittleEndian(lowBits<uint16_t>(w), bytes.data()); break;
    case 4:
    case 9: qToLittleEndian(lowBits<uint32_t>(w), bytes.data()); break;
    case 5:
    case 10:
        // Four decimal places of a whole number; the product wraps like the stored 32 bits.
        qToLittleEndian(lowBits<uint32_t>(w) * 10000u, bytes.data());
        // The denominator belonging to the scaled numerator: 72 is stored as 720000/10000.
        qToLittleEndian(uint32_t(10000), bytes.data() + 4);
        break;
    case 11: {
        const float f = fromWhole ? float(whole) : float(real);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        qToLittleEndian(bits, bytes.data());
        break;
    }
    case 12: {
        const double d = fromWhole ? double(whole) : real;
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        qToLittleEndian(bits, bytes.data());
        break;
    }
    default: break;
    }
    return bytes;
}

// Returns 0 for a tag the table does not know, which every setter below refuses.
int tableType(uint16_t tag)
{
    const auto& types = exifTagTypeTable();
    const auto it = types.find(tag);
    return it == types.end() ? 0 : it->second;
}
} // namespace

// The stored type comes from the tag table and not from the argument, so the same call may write a
// SHORT for one tag and a RATIONAL for another. An existing entry is replaced whole; for an
// unknown tag nothing changes and false is returned.
bool CqvExif::setValueByTag(uint16_t tag, int32_t value)
{
    const int type = tableType(tag);
    if (type < 1 || type > 12) return false;
    // The temporary vector lives until the end of this statement, long enough for the entry's
    // constructor to copy from its data.
    m_tags[tag] = SqvExifEntry(type, 1, oneElement(type, value, 0.0, true).data());
    return true;
}

bool CqvExif::setValueByTag(uint16_t tag, double value)
{
    const int type = tableType(tag);
    if (type < 1 || type > 12) return false;
    m_tags[tag] = SqvExifEntry(type, 1, oneElement(type, 0, value, false).data());
    return true;
}

// Takes only tags whose table type has one-byte elements that hold characters, since the count
// below is a number of bytes. Other tags are left unchanged.
bool CqvExif::setStringByTag(uint16_t tag, const QString& text)
{
    const int type = tableType(tag);
    if (type != 1 && type != 2 && type != 6 && type != 7) return false;
    QByteArray bytes = CqvQString(text).toLatin1Name();
    // The terminating zero is part of the value, so a two-letter text is stored with count 3 and
    // an empty one with count 1.
    bytes.append('\0');
    m_tags[tag] = SqvExifEntry(type, uint32_t(bytes.size()), bytes.constData());
    return true;
}

// Reads one 8-byte entry of the program's own note: tag in 2 bytes, kind and count in 1 each,
// value in 4. The numbers in the note are big-endian whatever the byte order of the file around
// it. On failure all four outputs are 0.
bool CqvExif::readQVMakerNotEntry(
    int index, uint16_t& tag, uint8_t& kind, uint8_t& count, int32_t& value) const
{
    tag = 0;
    kind = 0;
    count = 0;
    value = 0;
    const auto it = m_tags.find(MakerNoteTag);
    if (it == m_tags.end() || index < 0) return false;
    const std::vector<uint8_t>& note = it->second.bytes;
    // The size test has to come first: the signature takes 4 bytes and the entry count after it 2,
    // and both are read without further checks.
    if (note.size() < 6 || std::memcmp(note.data(), ownMakerNoteSignature, 4) != 0) return false;
    const int entryCount = qFromBigEndian<uint16_t>(note.data() + 4);
    // The last byte of entry i lies at 8i + 13; 64-bit so that no index can wrap.
    const uint64_t last = 8 * uint64_t(index) + 13;
    if (index > entryCount || last >= note.size()) return false;
    const uint8_t* entry = note.data() + 6 + 8 * size_t(index);
    tag = qFromBigEndian<uint16_t>(entry);
    kind = entry[2];
    count = entry[3];
    value = qFromBigEndian<int32_t>(entry + 4);
    return true;
}

// Searches the entries in order and returns the first with this tag. A result of 0 can mean a
// stored zero as well as no entry, and only `found` tells the two apart.
float CqvExif::getQVMakerNotValueByTag(uint16_t tag, bool* found) const
{
    if (found) *found = false;
    const auto it = m_tags.find(MakerNoteTag);
    if (it == m_tags.end()) return 0.0f;
    const std::vector<uint8_t>& note = it->second.bytes;
    if (note.empty()) {
        qvDebug("CqvExif::getQVMakerNotValueByTag(): Failed to put data in buffer!");
        return 0.0f;
    }
    if (note.size() < 6 || std::memcmp(note.data(), ownMakerNoteSignature, 4) != 0) return 0.0f;
    const int entryCount = qFromBigEndian<uint16_t>(note.data() + 4);
    for (int i = 0; i < entryCount; ++i) {
        uint16_t entryTag = 0;
        uint8_t kind = 0, count = 0;
        int32_t value = 0;
        // The count in the header can claim more entries than the note has bytes; the first one
        // that cannot be read ends the search.
        if (!readQVMakerNotEntry(i, entryTag, kind, count, value)) break;
        if (entryTag != tag) continue;
        if (found) *found = true;
        const float v = static_cast<float>(value);
        // Kind 1 is fixed point with four decimals, so a stored 15000 is 1.5; a value of another
        // kind is returned as it stands.
        return kind == 1 ? v / 10000.0f : v;
    }
    return 0.0f;
}

bool CqvExif::hasOwnMakerNoteFlag() const
{
    if (!hasTag(MakerNoteTag)) return false;
    // Flags are stored as whole numbers; anything from -1 to 1 exclusive truncates to 0.
    const float flag = getQVMakerNotValueByTag(HdrScanFlagTag);
    return flag >= 1.0f || flag <= -1.0f;
}

// ---- own maker note, writing side ----

namespace {
// Signature, an entry count of 0 and the end marker. Entries go between the count and the marker,
// and locateOnce() relies on the marker to find where the note ends.
const uint8_t emptyOwnMakerNote[10] = {'Q', 'M', 'R', '1', 0, 0, 'Z', 'O', 'L', 'K'};
constexpr size_t ownEntrySize = 8;
constexpr size_t ownHeaderSize = 6;

// Looks at the signature only. Callers that go on to read the entry count must check for six bytes
// themselves.
bool isOwnMakerNote(const std::vector<uint8_t>& note)
{
    return note.size() >= 4 && std::memcmp(note.data(), ownMakerNoteSignature, 4) == 0;
}
} // namespace

// Stores the note as type 7, where count and byte length are the same number. The bytes are
// copied, so callers edit a copy of the note and hand it back through here.
void CqvExif::putMakerNote(const std::vector<uint8_t>& note)
{
    m_tags[MakerNoteTag] = SqvExifEntry(7, uint32_t(note.size()), note.data());
}

// Replaces whatever maker note the block holds, including one of another maker.
bool CqvExif::createQVMakerNot()
{
    putMakerNote(std::vector<uint8_t>(std::begin(emptyOwnMakerNote), std::end(emptyOwnMakerNote)));
    return true;
}

// Sets one value by removing every entry with the tag and adding a new one in front of the end
// marker, so a tag occurs once afterwards. A first entry turns the empty 10-byte note into 18
// bytes with count 1. A note that is not the program's own is discarded for an empty one.
bool CqvExif::storeQVMakerNotEntry(uint16_t tag, uint8_t kind, int32_t value)
{
    if (!hasTag(MakerNoteTag)) createQVMakerNot();
    std::vector<uint8_t> note = m_tags[MakerNoteTag].bytes;
    // A note without room for the count and the end marker cannot take entries either.
    if (!isOwnMakerNote(note) || note.size() < ownHeaderSize + 4)
        note.assign(std::begin(emptyOwnMakerNote), std::end(emptyOwnMakerNote));
    uint16_t count = qFromBigEndian<uint16_t>(note.data() + 4);
    for (size_t i = 0; i < count;) {
        const size_t at = ownHeaderSize + ownEntrySize * i;
        // The last 4 bytes are the end marker and never part of an entry. The test above
        // guarantees at least 10 bytes, so the subtraction cannot wrap, and erasing entries that
        // lie before the marker keeps it that way.
        if (at + ownEntrySize > note.size() - 4) break;
        if (qFromBigEndian<uint16_t>(note.data() + at) == tag) {
            note.erase(note.begin() + ptrdiff_t(at), note.begin() + ptrdiff_t(at + ownEntrySize));
            --count;
            // The next entry has just moved to this position, so i must not advance; stepping on
            // would skip it and could leave a duplicate behind.
            continue;
        }
        ++i;
    }
    uint8_t entry[ownEntrySize] = {uint8_t(tag >> 8), uint8_t(tag), kind, 1};
    qToBigEndian(value, entry + 4);
    // `count` has already been lowered for each entry removed, so replacing a value leaves the
    // number as it was.
    qToBigEndian(uint16_t(count + 1), note.data() + 4);
    note.insert(note.end() - 4, std::begin(entry), std::end(entry));
    putMakerNote(note);
    return true;
}

// Kind 0 stores the number itself and kind 1 its value times 10000, which
// getQVMakerNotValueByTag() divides out again: 3 is stored as 30000 and read back as 3.0. Other
// kinds are refused and the note stays as it is.
bool CqvExif::setQVMakerNotValueByTag(uint16_t tag, int kind, int32_t value)
{
    if (kind == 0) return storeQVMakerNotEntry(tag, 0, value);
    // Multiplied as unsigned because overflow of a signed product would be undefined; a value too
    // large for the format wraps instead.
    if (kind == 1) return storeQVMakerNotEntry(tag, 1, lowBits<int32_t>(int64_t(uint32_t(value) * 10000u)));
    return false;
}

bool CqvExif::setQVMakerNotValueByTag(uint16_t tag, int kind, float value)
{
    // Fixed point with four decimals, rounded in single precision as the readers expect.
    if (kind == 0) return storeQVMakerNotEntry(tag, 0, lowBits<int32_t>(truncated(value)));
    // Adding one half before the cut rounds to the nearest step: 0.29999 becomes 2999.9, then
    // 3000.4, and is stored as 3000.
    if (kind == 1) return storeQVMakerNotEntry(tag, 1, lowBits<int32_t>(truncated(value * 10000.0f + 0.5f)));
    return false;
}

bool CqvExif::setQVMakerNotValueByTag(uint16_t tag, int kind, double value)
{
    // Kind 0 is converted straight from the double, because a detour through float would lose
    // whole numbers above 16777216: 16777217 would be stored as 16777216.
    if (kind == 0) return storeQVMakerNotEntry(tag, 0, lowBits<int32_t>(truncated(value)));
    return setQVMakerNotValueByTag(tag, kind, static_cast<float>(value));
}

// Removes the first entry with the tag, which is enough for notes built by storeQVMakerNotEntry(),
// where a tag occurs once. Removing the last entry leaves an empty note in the map rather than no
// note. Returns false, with nothing changed, if the tag is not found.
bool CqvExif::removeQVMakerNotValueByTag(uint16_t tag)
{
    const auto it = m_tags.find(MakerNoteTag);
    if (it == m_tags.end()) return false;
    std::vector<uint8_t> note = it->second.bytes;
    if (note.size() < ownHeaderSize || !isOwnMakerNote(note)) return false;
    const uint16_t count = qFromBigEndian<uint16_t>(note.data() + 4);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = ownHeaderSize + ownEntrySize * i;
        if (at + ownEntrySize > note.size()) return false;
        if (qFromBigEndian<uint16_t>(note.data() + at) != tag) continue;
        note.erase(note.begin() + ptrdiff_t(at), note.begin() + ptrdiff_t(at + ownEntrySize));
        qToBigEndian(uint16_t(count - 1), note.data() + 4);
        putMakerNote(note);
        return true;
    }
    return false;
}

// ---- reading ----

// What all reads of one public call may still take: directories, and value bytes copied in
// all (never more than the stream holds, so that entries pointing at one block again and again
// cannot multiply it). The first refusal of the call is logged, naming the file.
struct SqvExifReadBudget
{
    int directories = 0;
    int64_t bytes = 0;
    QString name;
    bool logged = false;

    // A damaged stream can run into the limits many times over in one call; only the first reason
    // reaches the log.
    void refuse(const QString& reason)
    {
        if (logged) return;
        logged = true;
        qvDebug(QStringLiteral("CqvExif: the metadata of %1 are refused: %2")
                    .arg(name.isEmpty() ? QStringLiteral("(a stream in memory)") : name, reason));
    }
};

// What one reading call has seen: the directories it read (by base and position), and the
// budget all of its reads share.
struct SqvExifReadGuard
{
    std::set<std::pair<int64_t, int64_t>> visited;
    // Not owned. One budget serves several guards during a call, so it must outlive them and must
    // be set before any directory is read.
    SqvExifReadBudget* budget = nullptr;
};

namespace {
// Bounds the recursion through pointers and SubIFDs. Directories linked in a chain are walked in a
// loop and do not add to the depth.
constexpr int maxDirectoryDepth = 8;
constexpr int maxDirectories = 1000;
// 64 MiB for a single value, whatever the size of the stream; a longer one is skipped.
constexpr uint64_t maxValueBytes = 64u << 20;
// Private tags that no table names are only carried along; larger ones are some other
// program's data blocks, which this system never reads.
constexpr uint64_t maxUnknownPrivateBytes = 4096;
constexpr uint16_t firstPrivateTag = 32768;
constexpr uint16_t exifPointerTag = 34665;
constexpr uint16_t gpsPointerTag = 34853;
constexpr uint16_t subIfdsTag = 330;
constexpr uint16_t makerNoteSubTag = 8256;

bool validByteOrder(uint16_t mark)
{
    return mark == CqvExif::byteOrderIntel || mark == CqvExif::byteOrderMotorola;
}

// The TIFF header at the file's position: sets the file's byte order and returns the offset of
// the first directory, 0 for a header that is not one.
int64_t readTiffHeader(CqvFile& file)
{
    // Both valid marks consist of the same byte twice, so the order in which they are read makes
    // no difference. The file's own order can only be set once the mark is known.
    const uint16_t mark = file.readUInt16(CqvFile::kByteOrderLittle);
    if (!validByteOrder(mark)) return 0;
    file.setByteOrder(mark);
    // The number after the mark is passed over without a test; only the mark and the offset decide
    // whether the header is accepted.
    file.readUInt16();
    const uint32_t first = file.readUInt32();
    // The header itself takes 8 bytes, so a smaller offset would point into it.
    return first < 8 ? 0 : first;
}

// `count` elements of `size` bytes in the file's byte order, turned into host (little-endian)
// order; eight-byte elements are one unit for DOUBLE and two 32-bit halves otherwise.
void toHostOrder(std::vector<uint8_t>& bytes, int type, bool bigEndian)
{
    // Swapping twice gives the original back, which is why appendDirectory() can use this function
    // to go from little-endian to a big-endian file.
    if (!bigEndian) return;
    const int size = SqvExifEntry::elementSize(type);
    // A rational is two separate numbers: reversing all 8 bytes at once would also exchange
    // numerator and denominator, so it is turned in two units of 4.
    const int unit = size == 8 && type != 12 ? 4 : size;
    if (unit < 2) return;
    for (size_t at = 0; at + size_t(unit) <= bytes.size(); at += size_t(unit))
        std::reverse(bytes.begin() + ptrdiff_t(at), bytes.begin() + ptrdiff_t(at + unit));
}
} // namespace

namespace {
SqvExifReadBudget budgetFor(CqvFile& file, int64_t baseOffset)
{
    SqvExifReadBudget budget;
    budget.directories = maxDirectories;
    // The values kept in one call may not take more than the stream holds from the base offset on;
    // a base behind the end leaves nothing to spend.
    budget.bytes = std::max<int64_t>(0, file.size() - baseOffset);
    budget.name = file.fileName();
    return budget;
}

// Values that the entries of a directory table declare, each on its own inside the stream,
// cannot exceed it together either, unless they overlap, which only a forged directory does:
// such a directory is refused. A value may lie anywhere in the stream, before its directory as
// well as behind it, so each counts against the whole stream.
bool fitsStream(const std::vector<uint8_t>& table, int entries, bool bigEndian, int64_t streamBytes,
    int64_t directory, SqvExifReadBudget& budget)
{
    // Cannot overflow: at most 65535 entries of up to 64 MiB each are added.
    uint64_t declared = 0;
    for (int i = 0; i < entries; ++i) {
        const uint8_t* field = table.data() + 12 * size_t(i);
        const uint16_t type = bigEndian ? qFromBigEndian<uint16_t>(field + 2) : qFromLittleEndian<uint16_t>(field + 2);
        const uint32_t count = bigEndian ? qFromBigEndian<uint32_t>(field + 4) : qFromLittleEndian<uint32_t>(field + 4);
        const uint64_t length = uint64_t(count) * uint64_t(SqvExifEntry::elementSize(type));
        // Values of up to 4 bytes sit in the entry itself and take no room elsewhere. Entries that
        // are too long or of an unknown type are left out because the reader does not load them.
        // In a stream of 1000 bytes, two values of 600 pass one by one, but their sum of 1200
        // refuses the directory.
        if (type <= 13 && length > 4 && length <= uint64_t(streamBytes) && length <= maxValueBytes) declared += length;
    }
    if (declared <= uint64_t(streamBytes)) return true;
    budget.refuse(QStringLiteral("a directory at %1 declares %2 bytes of values in a stream of %3")
                      .arg(directory)
                      .arg(declared)
                      .arg(streamBytes));
    return false;
}

// Whether a value of `length` bytes under `tag` is read at all.
bool isKeptValue(uint16_t tag, uint64_t length)
{
    // Up to 4096 bytes any value is kept. Beyond that a tag below 32768 still is, while a private
    // one needs a row in the type table.
    return length <= maxUnknownPrivateBytes || tag < firstPrivateTag || exifTagTypeTable().count(tag) != 0;
}
} // namespace

// Expects the file to stand at the TIFF header, whose position becomes the base of all offsets;
// this allows a TIFF block inside a larger file. Replaces the contents of this block with the
// directory at the given index, counted from 0, together with what its pointers and chain lead to.
// The position goes back to the header only when the last read has been reached, not on the early
// returns.
bool CqvExif::readFromFile(CqvFile& file, uint16_t directoryIndex)
{
    clear();
    m_baseOffset = file.pos();
    const int64_t size = file.size();
    int64_t current = readTiffHeader(file);
    if (current == 0) return false;
    file.seek(m_baseOffset + current, 0);
    SqvExifReadBudget budget = budgetFor(file, m_baseOffset);
    std::set<int64_t> passed {current};
    // Each round moves on by one directory. The current one is read only to learn its SubIFDs
    // pointer and is then discarded.
    for (int k = 0; k < directoryIndex; ++k) {
        // A new guard per round, since each read runs on along the chain and would otherwise mark
        // directories that the next round still has to read. The budget stays shared and bounds
        // the repeated work.
        SqvExifReadGuard passing;
        passing.budget = &budget;
        readDirectoryGuarded(file, false, passing, 0);
        const int64_t subIfd = hasTag(subIfdsTag) ? getInt64ByTag(subIfdsTag) : 0;
        // Only the tags go; clear() would also reset m_baseOffset, on which the following reads
        // depend.
        m_tags.clear();
        // The read above left the file somewhere else, so the directory is entered again just to
        // fetch the link behind its entries.
        file.seek(m_baseOffset + current, 0);
        const uint16_t entries = file.readUInt16();
        file.seek(12 * int64_t(entries), 1);
        const int64_t next = file.readUInt32();
        int64_t chosen = next;
        // With no usable link the first SubIFD takes the place of the next directory. In a file
        // with a single top-level directory, index 1 therefore means its first SubIFD.
        if (next == 0 || next == current || m_baseOffset + next >= size) chosen = subIfd;
        // A stream whose chain leads back to a directory passed before has no such index.
        if (chosen <= 0 || !passed.insert(chosen).second) return false;
        current = chosen;
        file.seek(m_baseOffset + current, 0);
    }
    SqvExifReadGuard guard;
    guard.budget = &budget;
    const bool result = readDirectoryGuarded(file, false, guard, 0);
    file.seek(m_baseOffset, 0);
    return result;
}

// Reads from the current position and adds to the tags already present, which win over new ones.
// The file's byte order and this block's base offset must have been set before.
bool CqvExif::readDirectory(CqvFile& file, bool followMakerNotes, bool makerNoteDirectory)
{
    // Other makers' maker-note directories are not merged (see the header), so there is
    // nothing for the flag to follow.
    Q_UNUSED(followMakerNotes);
    SqvExifReadBudget budget = budgetFor(file, m_baseOffset);
    SqvExifReadGuard guard;
    guard.budget = &budget;
    return readDirectoryGuarded(file, makerNoteDirectory, guard, 0);
}

// Reads the directory at the file's position, follows Exif and GPS pointers by recursion and the
// chain of next links by the loop, all into one map. False means damage or a spent budget; tags
// read up to then stay in the map, so a caller can still use them.
bool CqvExif::readDirectoryGuarded(CqvFile& file, bool makerNoteDirectory, SqvExifReadGuard& guard, int depth)
{
    const int64_t size = file.size();
    const bool bigEndian = file.getByteOrder() == CqvFile::kByteOrderBig;
    int64_t directory = file.pos();
    for (;;) {
        if (depth > maxDirectoryDepth || guard.budget->directories <= 0) return false;
        // A directory read before on this call: the offsets form a cycle. A chain that leads
        // back ends there with everything read; a sub-directory pointer is not followed.
        if (!guard.visited.insert({m_baseOffset, directory}).second) return true;
        --guard.budget->directories;
        const int64_t remaining = size - directory;
        const uint16_t entries = file.readUInt16();
        // A directory takes 2 bytes for the count, 12 per entry and 4 for the next link, so 10
        // entries need 126 bytes. Testing this before the table is allocated keeps a false count
        // from asking for memory the file cannot fill.
        if (12 * int64_t(entries) + 6 > remaining) return false;
        // The whole table and the next offset in one read: seeking a file per field would cost
        // a system call each.
        std::vector<uint8_t> table(12 * size_t(entries) + 4);
        if (file.read(reinterpret_cast<char*>(table.data()), qint64(table.size())) != qint64(table.size())) return false;
        const auto number16 = [bigEndian](const uint8_t* p) {
            return bigEndian ? qFromBigEndian<uint16_t>(p) : qFromLittleEndian<uint16_t>(p);
        };
        const auto number32 = [bigEndian](const uint8_t* p) {
            return bigEndian ? qFromBigEndian<uint32_t>(p) : qFromLittleEndian<uint32_t>(p);
        };
        const int64_t streamBytes = size - m_baseOffset;
        if (!fitsStream(table, entries, bigEndian, streamBytes, directory, *guard.budget)) return false;
        for (int i = 0; i < entries; ++i) {
            const uint8_t* field = table.data() + 12 * size_t(i);
            uint16_t tag = number16(field);
            const uint16_t type = number16(field + 2);
            const uint32_t count = number32(field + 4);
            const uint8_t* value = field + 8;
            // An unknown type is taken as a sign that this is no directory at all and ends the
            // read, whereas an oversized value only loses its own entry.
            if (type > 13) return false;
            const uint64_t length = uint64_t(count) * uint64_t(SqvExifEntry::elementSize(type));
            if (length > uint64_t(streamBytes) || length > maxValueBytes) continue;
            // Moves maker-note tags into the range from 0xF000 up, so tag 0x0001 becomes 0xF001
            // and does not collide with an ordinary tag in the same map.
            if (makerNoteDirectory) tag |= 0xF000;
            // The pointers are followed and not stored. appendDirectory() makes new ones, because
            // the old offsets mean nothing in a newly written block.
            if (tag == exifPointerTag || tag == gpsPointerTag) {
                const int64_t offset = number32(value);
                if (m_baseOffset + offset + 2 > size) return false;
                file.seek(m_baseOffset + offset, 0);
                // The result is ignored on purpose of the loop going on: a damaged sub-directory
                // costs its own tags but not the rest of this one. The table is in memory, so the
                // moved file position does no harm.
                readDirectoryGuarded(file, false, guard, depth + 1);
                continue;
            }
            if (tag == 400 || tag == 40965) continue;
            // A maker note that runs past the end fails the whole read, unlike other values, which
            // are merely skipped further down.
            if ((tag == MakerNoteTag || tag == makerNoteSubTag) && length > 4
                && m_baseOffset + int64_t(number32(value)) + int64_t(length) > size)
                return false;
            // Tag 256 otherwise holds the image width, so a type 7 value under that number is
            // moved aside. It must happen before the hasTag() test, which has to see the new
            // number.
            if (tag == 256 && type == 7) tag = 65287;
            // The first value of a tag wins, so a directory later in the chain only fills gaps and
            // cannot overwrite an earlier one.
            if (hasTag(tag) || !isKeptValue(tag, length)) continue;
            if (int64_t(length) > guard.budget->bytes) {
                guard.budget->refuse(
                    QStringLiteral("its values would take more than the stream's %1 bytes").arg(size - m_baseOffset));
                return false;
            }
            // Charged before the value's place is checked, so entries that then turn out
            // unreadable use up the budget as well.
            guard.budget->bytes -= int64_t(length);
            std::vector<uint8_t> bytes(static_cast<size_t>(length));
            if (length > 4) {
                const int64_t offset = number32(value);
                if (m_baseOffset + offset + int64_t(length) > size) continue;
                file.seek(m_baseOffset + offset, 0);
                if (file.read(reinterpret_cast<char*>(bytes.data()), qint64(length)) != qint64(length)) continue;
            } else {
                // Short values stand at the front of the 4-byte field in the file's byte order. A
                // big-endian SHORT of 1 is 00 01 00 00; the first two bytes are copied here and
                // turned to 01 00 below.
                std::copy(value, value + length, bytes.begin());
            }
            toHostOrder(bytes, type, bigEndian);
            // The entry is created only after its bytes have been read, so a skipped value leaves
            // no empty entry that hasTag() would report.
            SqvExifEntry& entry = m_tags[tag];
            entry.type = type;
            entry.count = count;
            entry.bytes = std::move(bytes);
        }
        const int64_t next = number32(table.data() + 12 * size_t(entries));
        if (next == 0 || m_baseOffset + next >= size) return true;
        directory = m_baseOffset + next;
        file.seek(directory, 0);
        // Only the directory the caller named holds maker-note tags; those linked behind it keep
        // their own numbers.
        makerNoteDirectory = false;
    }
}

// A check before reading: walks the top-level chain without following sub-directories or touching
// this block's tags. The file's position is restored, but its byte order stays as the header set
// it. True means that no directory declared too much, which also holds for a stream without a
// valid header or with a table cut short.
bool CqvExif::directoriesFitStream(CqvFile& file)
{
    const int64_t start = file.pos();
    const int64_t size = file.size();
    SqvExifReadBudget budget = budgetFor(file, start);
    int64_t next = readTiffHeader(file);
    const bool bigEndian = file.getByteOrder() == CqvFile::kByteOrderBig;
    std::set<int64_t> visited;
    bool fits = true;
    // The offset is entered in `visited` only once it is known to lie in the stream, and a link
    // back to a visited directory ends the walk.
    while (fits && next > 0 && start + next < size && visited.insert(next).second && --budget.directories > 0) {
        const int64_t directory = start + next;
        file.seek(directory, 0);
        const uint16_t entries = file.readUInt16();
        std::vector<uint8_t> table(12 * size_t(entries) + 4);
        if (file.read(reinterpret_cast<char*>(table.data()), qint64(table.size())) != qint64(table.size())) break;
        fits = fitsStream(table, entries, bigEndian, size - start, directory, budget);
        const uint8_t* link = table.data() + 12 * size_t(entries);
        next = bigEndian ? qFromBigEndian<uint32_t>(link) : qFromLittleEndian<uint32_t>(link);
    }
    file.seek(start, 0);
    return fits;
}

// Gives one block per directory, each SubIFD right after the directory that points to it. If
// `addresses` is given, it is emptied and then filled in step with the list, so equal indexes
// belong together. An invalid header gives an empty list.
QList<CqvExif> CqvExif::readAllDirectories(CqvFile& file, QList<SqvExifDirectoryAddress>* addresses)
{
    QList<CqvExif> list;
    if (addresses) addresses->clear();
    const int64_t start = file.pos();
    const int64_t first = readTiffHeader(file);
    if (first == 0) return list;
    file.seek(start + first, 0);
    readDirectoryTree(file, list, start, addresses);
    return list;
}

// Starts at the file's position, which must be that of a directory, with the byte order already
// set.
void CqvExif::readDirectoryTree(
    CqvFile& file, QList<CqvExif>& list, int64_t baseOffset, QList<SqvExifDirectoryAddress>* addresses)
{
    SqvExifReadBudget budget = budgetFor(file, baseOffset);
    SqvExifReadGuard tree;
    tree.budget = &budget;
    readDirectoryTreeGuarded(file, list, baseOffset, tree, 0, addresses, 0);
}

void CqvExif::readDirectoryTreeGuarded(CqvFile& file, QList<CqvExif>& list, int64_t baseOffset,
    SqvExifReadGuard& tree, int depth, QList<SqvExifDirectoryAddress>* addresses, int64_t parent)
{
    const int64_t size = file.size();
    int64_t directory = file.pos();
    // Top-level directories count along the chain; a sub-directory belongs to its top-level one.
    int64_t topLevel = parent;
    // The chain is walked here, the SubIFDs recursively, so only SubIFDs nesting counts as depth.
    while (depth <= maxDirectoryDepth && tree.budget->directories > 0 && tree.visited.insert({baseOffset, directory}).second) {
        CqvExif block;
        block.m_baseOffset = baseOffset;
        // The tree's guard records which directories have a block, this one only what the present
        // block has read. They must be separate: a block's read runs on along the chain, and those
        // directories still need blocks of their own.
        SqvExifReadGuard guard;
        guard.budget = tree.budget;
        block.readDirectoryGuarded(file, false, guard, 0);
        list.append(block);
        if (addresses) {
            SqvExifDirectoryAddress address;
            address.directory = topLevel;
            // Offset 0 marks a top-level directory. A SubIFD at 5000 under the second top-level
            // directory gets directory 1 and offset 5000.
            address.subDirectoryOffset = depth == 0 ? 0 : uint64_t(directory - baseOffset);
            addresses->append(address);
        }
        const SqvExifEntry subIfds = block.getTagEntry(subIfdsTag);
        // Only the elements that are there: a count without bytes (type 0) would loop for nothing.
        const int elementSize = SqvExifEntry::elementSize(subIfds.type);
        // A count of 1000 with only 8 bytes of LONG values gives 2 elements, so the loop and the
        // direct read of type 13 stay within the bytes.
        const size_t present = elementSize ? std::min<size_t>(subIfds.count, subIfds.bytes.size() / size_t(elementSize)) : 0;
        for (uint32_t i = 0; i < present && tree.budget->directories > 0; ++i) {
            // libtiff writes SubIFDs as type IFD (13), held like LONG but not converted as a value.
            const int64_t offset = subIfds.type == 13 ? int64_t(qFromLittleEndian<uint32_t>(subIfds.bytes.data() + 4 * size_t(i)))
                                                      : subIfds.toInt64(i);
            file.seek(baseOffset + offset, 0);
            readDirectoryTreeGuarded(file, list, baseOffset, tree, depth + 1, addresses, topLevel);
        }
        // Reading the block and its SubIFDs has moved the file, so the link is fetched again from
        // this directory's start.
        file.seek(directory, 0);
        const uint16_t entries = file.readUInt16();
        file.seek(12 * int64_t(entries), 1);
        const int64_t next = file.readUInt32();
        file.seek(directory, 0);
        if (next <= 0 || next == baseOffset || baseOffset + next >= size) return;
        directory = baseOffset + next;
        // Links followed inside a SubIFD do not count, since the whole sub-tree keeps the number
        // of its top-level directory.
        if (depth == 0) ++topLevel;
        file.seek(directory, 0);
    }
}

// Looks for the program's own note by its signature in the raw file. The block's maker note is
// first replaced by an empty one, which is what remains if the search fails. With -1 the header
// names the first directory; if that finds nothing and the offset was not 8, position 8 is tried
// as well. The file's position is restored, its byte order is not.
bool CqvExif::locateQVMakerNotInFile(
    CqvFile& file, int64_t& countFieldPosition, uint32_t& length, int64_t& start, int64_t firstDirectoryOffset)
{
    createQVMakerNot();
    const int64_t position = file.pos();
    bool headerOffsetWasNot8 = false;
    bool found = false;
    {
        int64_t offset = firstDirectoryOffset;
        found = locateOnce(file, countFieldPosition, length, start, offset);
        headerOffsetWasNot8 = firstDirectoryOffset == -1 && offset != 8;
    }
    file.seek(position, 0);
    if (!found && headerOffsetWasNot8) {
        int64_t offset = 8;
        found = locateOnce(file, countFieldPosition, length, start, offset);
        file.seek(position, 0);
    }
    return found;
}

// One search for the own maker note; `firstDirectoryOffset` -1 takes the header's, and tells it.
bool CqvExif::locateOnce(
    CqvFile& file, int64_t& countFieldPosition, uint32_t& length, int64_t& start, int64_t& firstDirectoryOffset)
{
    const int64_t size = file.size();
    // Offsets count from the start of the file here, not from m_baseOffset.
    file.seek(0, 0);
    const uint16_t mark = file.readUInt16(CqvFile::kByteOrderLittle);
    if (!validByteOrder(mark)) return false;
    file.setByteOrder(mark);
    file.readUInt16();
    if (firstDirectoryOffset == -1) firstDirectoryOffset = file.readUInt32();
    if (firstDirectoryOffset < 8 || firstDirectoryOffset >= size) return false;
    file.seek(firstDirectoryOffset, 0);
    const uint16_t entries = file.readUInt16();
    const int64_t remaining = size - firstDirectoryOffset;
    if (12 * int64_t(entries) + 6 > remaining) return false;
    int type = 0;
    bool atMakerNote = false;
    for (int i = 0; i < entries && !atMakerNote; ++i) {
        // Two bytes of entry count come first: with the directory at 8, entry 0 starts at 10 and
        // entry 1 at 22.
        const int64_t entryStart = firstDirectoryOffset + 2 + 12 * int64_t(i);
        file.seek(entryStart, 0);
        const uint16_t tag = file.readUInt16();
        const uint16_t entryType = file.readUInt16();
        const uint32_t count = file.readUInt32();
        if (entryType > 13) return false;
        const uint64_t bytes = uint64_t(count) * uint64_t(SqvExifEntry::elementSize(entryType));
        if (bytes > uint64_t(remaining)) continue;
        if (tag != exifPointerTag && tag != gpsPointerTag) continue;
        const int64_t subDirectory = file.readUInt32();
        // The sub-directory must have room for its count and at least one entry, as both are read
        // next.
        if (subDirectory + 2 + 12 > size) continue;
        file.seek(subDirectory, 0);
        file.readUInt16();
        const uint16_t firstTag = file.readUInt16();
        type = file.readUInt16();
        // Set before the tag is tested, so after a failed search it may hold the position from
        // some other sub-directory; use it only when the result is true.
        countFieldPosition = file.pos();
        file.readUInt32();
        // Only the first entry of the sub-directory is looked at, so a maker note is found when it
        // is the lowest tag there.
        atMakerNote = firstTag == MakerNoteTag;
    }
    if (!atMakerNote) return false;
    // The note lies somewhere shortly behind the entry; find its signature, then its end marker.
    const auto search = [&file](int steps, const char* marker) -> int64_t {
        char probe[10];
        for (int i = 0; i < steps; ++i) {
            // Moves on before comparing, so a marker at the starting position itself is not found.
            // Together with the step back below, each round advances by exactly one byte.
            file.seek(1, 1);
            const qint64 got = file.read(probe, 10);
            if (got > 0) file.seek(-got, 1);
            // Five bytes are compared, the four letters and the literal's terminating zero. The
            // signature must therefore be followed by a zero byte, which is the high byte of an
            // entry count below 256, and the end marker by a zero byte in the file.
            if (got >= 5 && std::memcmp(probe, marker, 5) == 0) return file.pos();
            if (got <= 0) return -1;
        }
        return -1;
    };
    const int64_t noteStart = search(40, "QMR1");
    if (noteStart < 0) return false;
    // The marker stands 6 + 8n bytes behind the start for n entries, so 300 steps reach notes of
    // up to 36 entries.
    const int64_t marker = search(300, "ZOLK");
    if (marker < 0) return false;
    // Includes the 4 bytes of the marker: an empty note has it at 6, which gives a length of 10.
    const int64_t noteLength = marker - noteStart + 4;
    const int elementSize = SqvExifEntry::elementSize(type);
    const uint64_t noteBytes = uint64_t(noteLength) * uint64_t(elementSize);
    if (noteLength <= 0 || elementSize == 0 || noteStart + int64_t(noteBytes) > size) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(noteBytes));
    file.seek(noteStart, 0);
    if (file.read(reinterpret_cast<char*>(bytes.data()), qint64(noteBytes)) != qint64(noteBytes)) return false;
    toHostOrder(bytes, type, file.getByteOrder() == CqvFile::kByteOrderBig);
    // Written only after every check has passed, so a failed attempt leaves the empty note from
    // locateQVMakerNotInFile() in place.
    SqvExifEntry& entry = m_tags[MakerNoteTag];
    entry.type = type;
    entry.count = uint32_t(noteLength);
    entry.bytes = std::move(bytes);
    length = uint32_t(noteLength);
    start = noteStart;
    return true;
}

// ---- writing ----

namespace {
// The last two are the Exif and GPS pointers. They are never written from the map, but must be in
// the write list for appendDirectory() to create those sub-directories.
const uint16_t mainDirectoryList[] = {256, 257, 262, 274, 282, 283, 296, 513, 514, 318, 319, 532, 306, 270, 271,
    272, 305, 35243, 35244, 315, 33432, 34665, 34853};
constexpr uint16_t jpegOnlyTag = 33723;

void putUInt16(std::vector<uint8_t>& out, uint16_t value, bool bigEndian)
{
    uint8_t bytes[2];
    bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
    out.insert(out.end(), bytes, bytes + 2);
}

void putUInt32(std::vector<uint8_t>& out, uint32_t value, bool bigEndian)
{
    uint8_t bytes[4];
    bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
    out.insert(out.end(), bytes, bytes + 4);
}

// An empty vector counts as success. The size is tested because the buffer takes a 32-bit length,
// and a silent cut would write a broken block.
bool appendTo(CqvMemBufferT<unsigned char>& out, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return true;
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) return false;
    return out.insert(bytes.data(), quint32(bytes.size()), out.length());
}

// The directory a tag of the map belongs in.
int directoryOf(uint16_t tag)
{
    // The GPS test comes first, so a tag that both tests accepted would go to the GPS directory.
    // Whatever neither claims belongs to the main directory.
    if (isGpsDirectoryTag(tag)) return CqvExif::GpsDirectory;
    if (isExifDirectoryTag(tag)) return CqvExif::ExifDirectory;
    return CqvExif::MainDirectory;
}
} // namespace

void CqvExif::setWriteListMainDirectory()
{
    m_writeList = std::set<uint16_t>(std::begin(mainDirectoryList), std::end(mainDirectoryList));
}

void CqvExif::setWriteListExifDirectory()
{
    m_writeList.clear();
    for (const auto& row : exifTagTypeTable())
        if (isExifDirectoryTag(row.first)) m_writeList.insert(row.first);
}

void CqvExif::setWriteListJpeg()
{
    // Has to come first, as it empties the write list before filling it; the inserts below add to
    // its result.
    setWriteListExifDirectory();
    m_writeList.insert(std::begin(mainDirectoryList), std::end(mainDirectoryList));
    m_writeList.insert(jpegOnlyTag);
    for (uint16_t tag = 0; tag <= 30; ++tag) m_writeList.insert(tag);
    for (uint16_t tag = 65296; tag <= 65301; ++tag) m_writeList.insert(tag);
}

// A coarser test than qualifies(): it does not look at counts, types or byte lengths, so fewer
// tags than this may be written.
int CqvExif::countWritableTags() const
{
    const auto& types = exifTagTypeTable();
    int count = 0;
    for (const auto& tag : m_tags)
        if (types.count(tag.first) && m_writeList.count(tag.first)) ++count;
    return count;
}

// Each directory holds only the tags of its own group, so no tag is written twice and no
// sub-directory can nest another; a main directory reaches the Exif and GPS tags through
// pointers it makes itself, since a block read from a file never holds them.
bool CqvExif::qualifies(uint16_t tag, const SqvExifEntry& entry, int kind) const
{
    if (tag == exifPointerTag || tag == gpsPointerTag) return false;
    if (!m_writeList.count(tag) || !exifTagTypeTable().count(tag)) return false;
    // Type 13 is turned away here, so SubIFDs read as directory offsets are not carried into a new
    // file, where they would point nowhere useful.
    if (entry.count == 0 || entry.type < 0 || entry.type > 12) return false;
    // An entry whose bytes do not match its count would make the reader read past them.
    if (entry.bytes.size() != uint64_t(entry.count) * uint64_t(SqvExifEntry::elementSize(entry.type))) return false;
    return directoryOf(tag) == kind;
}

// Appends a complete directory: entry count, entries, next link, then the values that do not fit
// into their entries. `offset` is where the directory will stand relative to the TIFF header, and
// all offsets inside are worked out from it. If no tag qualifies, nothing is appended.
void CqvExif::appendDirectory(std::vector<uint8_t>& out, int kind, uint32_t offset) const
{
    const bool bigEndian = m_byteOrder == byteOrderMotorola;
    struct SqvOut
    {
        uint16_t tag;
        int type;
        uint32_t count;
        std::vector<uint8_t> value;
    };
    std::vector<SqvOut> entries;
    std::vector<uint16_t> pointers;
    if (kind == MainDirectory) {
        // Listed in ascending order, which the merge below depends on. A pointer is added only
        // when its directory has at least one tag to write, so the recursion never returns an
        // empty one.
        for (const uint16_t pointer : {exifPointerTag, gpsPointerTag}) {
            if (!m_writeList.count(pointer)) continue;
            const int group = pointer == exifPointerTag ? ExifDirectory : GpsDirectory;
            for (const auto& tag : m_tags)
                if (qualifies(tag.first, tag.second, group)) {
                    pointers.push_back(pointer);
                    break;
                }
        }
    }
    auto pointer = pointers.begin();
    // TIFF wants the entries of a directory sorted by tag. The map already is, so only the
    // pointers have to be merged in.
    for (const auto& tag : m_tags) {
        // The pointers take their place in ascending tag order.
        while (pointer != pointers.end() && *pointer < tag.first) entries.push_back({*pointer++, 4, 1, {}});
        if (!qualifies(tag.first, tag.second, kind)) continue;
        std::vector<uint8_t> value = tag.second.bytes;
        // The map holds little-endian elements; only "MM" needs them turned.
        toHostOrder(value, tag.second.type, bigEndian);
        entries.push_back({tag.first, tag.second.type, tag.second.count, std::move(value)});
    }
    while (pointer != pointers.end()) entries.push_back({*pointer++, 4, 1, {}});
    if (entries.empty()) return;

    const size_t n = entries.size();
    // The first free place behind the table: for 3 entries at offset 8 that is 8 + 2 + 36 + 4 =
    // 50.
    uint64_t valueOffset = uint64_t(offset) + 2 + 12 * n + 4;
    std::vector<uint8_t> values;
    putUInt16(out, uint16_t(n), bigEndian);
    for (SqvOut& entry : entries) {
        // The whole sub-directory becomes the value of the pointer entry, built for the place
        // where it will land. With at least 18 bytes it always takes the branch for long values,
        // which writes its offset into the field while type 4 and count 1 stay.
        if (entry.tag == exifPointerTag || entry.tag == gpsPointerTag) {
            appendDirectory(entry.value, entry.tag == exifPointerTag ? ExifDirectory : GpsDirectory,
                uint32_t(valueOffset));
        }
        putUInt16(out, entry.tag, bigEndian);
        putUInt16(out, uint16_t(entry.type), bigEndian);
        putUInt32(out, entry.count, bigEndian);
        if (entry.value.size() > 4) {
            putUInt32(out, uint32_t(valueOffset), bigEndian);
            values.insert(values.end(), entry.value.begin(), entry.value.end());
            // Must grow by exactly what was added to `values`, or every later offset in the
            // directory would be wrong.
            valueOffset += entry.value.size();
        } else {
            // Short values are padded with zeros at the end, so the value stays at the front of
            // the field in either byte order.
            entry.value.resize(4, 0);
            out.insert(out.end(), entry.value.begin(), entry.value.end());
        }
    }
    // No further directory follows, since the block has a single chain link.
    putUInt32(out, 0, bigEndian);
    out.insert(out.end(), values.begin(), values.end());
}

// Builds the directory apart from the output, so that on failure nothing of it has been appended.
// This also discards a block whose offsets no longer fitted into 32 bits while it was built.
bool CqvExif::writeDirectory(CqvMemBufferT<unsigned char>& out, int kind, uint32_t offset) const
{
    std::vector<uint8_t> bytes;
    appendDirectory(bytes, kind, offset);
    // Offsets are 32 bits; a block that cannot be addressed is not written at all.
    if (bytes.empty() || uint64_t(offset) + bytes.size() > std::numeric_limits<uint32_t>::max()) {
        qvDebug("Warning: No valid tags found.");
        return false;
    }
    appendTo(out, bytes);
    return true;
}

// Writes the 8-byte header and the directories right behind it, at offset 8 from the header. This
// replaces the current write list. The header goes out first, so `out` has grown by 8 bytes even
// when false is returned.
bool CqvExif::writeTiff(CqvMemBufferT<unsigned char>& out)
{
    const bool bigEndian = m_byteOrder == byteOrderMotorola;
    std::vector<uint8_t> header;
    header.push_back(bigEndian ? 'M' : 'I');
    header.push_back(bigEndian ? 'M' : 'I');
    putUInt16(header, 42, bigEndian);
    putUInt32(header, 8, bigEndian);
    appendTo(out, header);
    setWriteListJpeg();
    return writeDirectory(out, MainDirectory, 8);
}

// The six bytes in front identify the payload and do not count in the TIFF offsets, which start at
// the header behind them.
bool CqvExif::writeJpegPayload(CqvMemBufferT<unsigned char>& out)
{
    static const uint8_t exifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
    appendTo(out, std::vector<uint8_t>(std::begin(exifHeader), std::end(exifHeader)));
    return writeTiff(out);
}

// ---- filling from a bitmap ----

namespace {
// Atomic because the function may be set on one thread while a bitmap's metadata are filled on
// another.
std::atomic<QString (*)()> scannerDisplayNameSource {nullptr};
// Larger transfer tables would come from float bitmaps (32 bits per channel), which have none.
constexpr uint64_t maxTransferEntries = 65536;
} // namespace

void CqvExif::setScannerDisplayNameSource(QString (*source)())
{
    scannerDisplayNameSource = source;
}

QString CqvExif::scannerDisplayName()
{
    // Loaded once, so the pointer that is tested is also the one that is called.
    const auto source = scannerDisplayNameSource.load();
    return source ? source() : QString();
}

void CqvExif::fillFromBitmap(const CqvBitmapBase& bitmap)
{
    fillFromBitmap(bitmap, bitmap.getBitsPerChannel());
}

// Brings the block in line with a bitmap: size, resolution, transfer table, date and software are
// overwritten, while the device name is kept if the source gave one. Tags not named here stay. A
// bitmap that is not legal changes nothing.
void CqvExif::fillFromBitmap(const CqvBitmapBase& bitmap, int bitsPerChannel)
{
    if (!bitmap.isLegal()) return;
    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    setValueByTag(256, int32_t(width));
    setValueByTag(257, int32_t(height));
    setValueByTag(274, int32_t(1));
    setValueByTag(282, bitmap.getResolutionX());
    setValueByTag(283, bitmap.getResolutionY());
    setValueByTag(296, int32_t(2));

    const uint64_t n = uint64_t(1) << (unsigned(bitsPerChannel) % 32u);
    // 8 bits per channel give 256 entries and 16 bits the maximum of 65536; 24 bits would need 16
    // million and get no table.
    if (n <= maxTransferEntries) {
        const float gamma = bitmap.getGamma();
        // Filled with zeros, so entry 0 is already right and the loop can start at 1.
        std::vector<uint8_t> table(size_t(n) * 2, 0);
        for (uint64_t i = 1; i < n; ++i) {
            const float x = float(i) / float(n - 1);
            // Scales the curve to 16 bits, rounding to nearest. With 8 bits and gamma 1, entry 1
            // is 65535 / 255 = 257 and entry 255 is 65535.
            const auto value = uint16_t(std::floor(std::pow(x, gamma) * 65535.0f + 0.5f));
            qToLittleEndian(value, table.data() + 2 * i);
        }
        m_tags[301] = SqvExifEntry(3, uint32_t(n), table.data());
    }
    // All five are in the main directory's write list, so values left from a source file could
    // otherwise be written out with the new picture.
    for (const uint16_t tag : {318, 513, 514, 319, 532}) m_tags.erase(tag);

    // Exif's own form of the date, so that other programs read it back.
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy:MM:dd hh:mm:ss"));
    const QStringList fields = scannerDisplayName().split(QLatin1Char(' '));
    const QString make = fields.value(0).trimmed();
    // The first word of the name is the make, the next two are the model, and further words are
    // dropped. value() gives an empty string for a word that is not there, so a short name causes
    // no error.
    const QString model = (fields.value(1) + QLatin1Char(' ') + fields.value(2)).trimmed();
    // The device that took the picture: a camera or scanner its source names keeps its name, the
    // scanner's stands in only for a picture that names none.
    bool sourceNamesDevice = false;
    // An entry consisting only of blanks or zero bytes names no device; one byte above the space
    // character is enough to count as a name.
    if (hasTag(271))
        for (const uint8_t byte : getTagEntry(271).bytes) sourceNamesDevice = sourceNamesDevice || byte > ' ';
    // Make and model are set together or not at all, so a scanner name of a single word writes
    // neither.
    if (!sourceNamesDevice && !make.isEmpty() && !model.isEmpty()) {
        setStringByTag(271, make);
        setStringByTag(272, model);
    }
    setStringByTag(306, date);
    setStringByTag(305, getProductName() + QLatin1Char(' ') + getVersionString(true));
    // The same size as under 256 and 257, repeated under a second pair of tags, so both pairs have
    // to change together.
    setValueByTag(40962, int32_t(width));
    setValueByTag(40963, int32_t(height));
    m_tags.erase(40961);
}

