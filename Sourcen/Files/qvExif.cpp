#include "Files/qvExif.h"

#include "Base/qvLogFile.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace {
const char ownMakerNoteSignature[4] = {'Q', 'M', 'R', '1'};
} // namespace

SqvExifEntry::SqvExifEntry(int type, uint32_t count, const void* source)
{
    assign(type, count, source);
}

void SqvExifEntry::assign(int newType, uint32_t newCount, const void* source)
{
    type = newType;
    count = newCount;
    bytes.clear();
    const uint64_t length = uint64_t(newCount) * uint64_t(elementSize(newType));
    if (length == 0 || source == nullptr) return;
    const auto* first = static_cast<const uint8_t*>(source);
    bytes.assign(first, first + length);
}

int SqvExifEntry::elementSize(int type)
{
    static const int sizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type >= 0 && type < 14 ? sizes[type] : 0;
}

CqvExif::CqvExif()
{
    clear();
}

CqvExif::CqvExif(const CqvExif& other) : QObject(other.parent()), m_tags(other.m_tags) { }

CqvExif& CqvExif::operator=(const CqvExif& other)
{
    if (this == &other) return *this;
    clear();
    m_tags = other.m_tags;
    return *this;
}

CqvExif::~CqvExif() = default;

void CqvExif::clear()
{
    m_tags.clear();
    m_baseOffset = 0;
    m_byteOrder = byteOrderIntel;
}

bool CqvExif::operator==(const CqvExif& other) const
{
    if (m_tags.size() != other.m_tags.size()) return false;
    for (auto a = m_tags.begin(), b = other.m_tags.begin(); a != m_tags.end(); ++a, ++b)
        if (a->first != b->first || a->second.type != b->second.type || a->second.count != b->second.count
            || a->second.bytes != b->second.bytes)
            return false;
    return true;
}

SqvExifEntry CqvExif::getTagEntry(uint16_t tag) const
{
    const auto it = m_tags.find(tag);
    return it == m_tags.end() ? SqvExifEntry() : it->second;
}

void CqvExif::setTagEntry(uint16_t tag, const SqvExifEntry& entry)
{
    m_tags[tag] = SqvExifEntry(entry.type, entry.count, entry.bytes.empty() ? nullptr : entry.bytes.data());
}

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
        if (!readQVMakerNotEntry(i, entryTag, kind, count, value)) break;
        if (entryTag != tag) continue;
        if (found) *found = true;
        const float v = static_cast<float>(value);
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
