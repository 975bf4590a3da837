#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <cstdint>
#include <map>
#include <vector>

// The value of one tag: a TIFF field type (0 to 13), an element count and count times the
// element size of bytes, every element in host byte order. An empty entry has type 7 and no
// bytes. Entries are copied deeply.
struct SqvExifEntry
{
    SqvExifEntry() = default;
    // Copies count times the element size of `type` bytes from `source`; a zero size or a null
    // source leaves the entry without bytes.
    SqvExifEntry(int type, uint32_t count, const void* source);
    void assign(int type, uint32_t count, const void* source);

    // Bytes per element of a TIFF field type; 0 for a type outside 1 to 13.
    static int elementSize(int type);

    int type = 7;
    uint32_t count = 0;
    std::vector<uint8_t> bytes;
};

// The Exif and TIFF tags that travel with a bitmap, in one map keyed by tag number, and the
// program's own maker note under tag 37500. A QObject only for its translation context.
class CqvExif : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(CqvExif)

public:
    enum : uint16_t
    {
        MakerNoteTag = 37500,
        HdrScanFlagTag = 49157
    };

    CqvExif();
    // The copy takes the tag map only: byte order and base offset start afresh, the write list
    // starts empty.
    CqvExif(const CqvExif& other);
    // The tag map is replaced; this block's write list stays.
    CqvExif& operator=(const CqvExif& other);
    ~CqvExif() override;

    // Empties the tag map; base offset 0, byte order "II". The write list stays.
    void clear();
    bool isEmpty() const { return m_tags.empty(); }
    bool operator==(const CqvExif& other) const;
    bool operator!=(const CqvExif& other) const { return !(*this == other); }

    bool hasTag(uint16_t tag) const { return m_tags.count(tag) != 0; }
    // A copy; an empty entry when the tag is missing.
    SqvExifEntry getTagEntry(uint16_t tag) const;
    void setTagEntry(uint16_t tag, const SqvExifEntry& entry);
    const std::map<uint16_t, SqvExifEntry>& tags() const { return m_tags; }

    // The value of the first own maker-note entry of `tag`, fixed-point entries divided by
    // 10000; 0 without one. `found` tells whether there was one.
    float getQVMakerNotValueByTag(uint16_t tag, bool* found = nullptr) const;
    // Entry `index` of the own maker note; all outputs 0 when it cannot be read.
    bool readQVMakerNotEntry(int index, uint16_t& tag, uint8_t& kind, uint8_t& count, int32_t& value) const;
    // The own maker note says that the image is a high-dynamic-range raw scan.
    bool hasOwnMakerNoteFlag() const;

    // The written byte orders: "II" and "MM" as 16-bit values.
    static constexpr uint16_t byteOrderIntel = 18761;
    static constexpr uint16_t byteOrderMotorola = 19789;
    uint16_t getByteOrder() const { return m_byteOrder; }
    int64_t getBaseOffset() const { return m_baseOffset; }

private:
    QList<uint16_t> m_writeList;
    std::map<uint16_t, SqvExifEntry> m_tags;
    int64_t m_baseOffset = 0;
    uint16_t m_byteOrder = byteOrderIntel;
};
