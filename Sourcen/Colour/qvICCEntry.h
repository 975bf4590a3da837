#pragma once

#include <QtCore/QtGlobal>

// The data of one ICC tag as one block laid out as in a file (type signature first), but with
// every 16-bit and 32-bit field in host byte order; writeTo gives the file's big-endian bytes.
// A failed allocation leaves an entry without block (length 0), which writes nothing.
class CqvICCEntry
{
public:
    virtual ~CqvICCEntry();
    virtual CqvICCEntry* clone() const = 0;
    // Copies `length` bytes of the block to destination with the multi-byte fields big-endian;
    // nothing for a null destination, a length below 8 or beyond the block.
    void writeTo(uchar* destination, qint64 length) const;

    const uchar* data() const { return mBlock; }
    qint64 length() const { return mLength; }
    bool isNull() const { return !mBlock; }

    static quint32 big32(const uchar* p);
    static quint16 big16(const uchar* p);
    // Unaligned host-order access and the swaps between host order and big-endian.
    static quint32 load32(const uchar* p);
    static void store32(uchar* p, quint32 value);
    static void swap32(uchar* p);
    static void swap16(uchar* p);

protected:
    CqvICCEntry() = default;
    CqvICCEntry(const CqvICCEntry& other);
    CqvICCEntry& operator=(const CqvICCEntry&) = delete;

    // A zero-filled block; false (and no block) when it cannot be allocated.
    bool allocate(qint64 length);
    // Turns the entry's multi-byte fields of a copy of the block between host order and
    // big-endian (the same swap both ways).
    virtual void swapFields(uchar* block) const = 0;

    quint32 get32(qint64 offset) const;
    void set32(qint64 offset, quint32 value);
    quint16 get16(qint64 offset) const;
    void set16(qint64 offset, quint16 value);
    static void swap16Run(uchar* p, qint64 count);

    uchar* mBlock = nullptr;
    qint64 mLength = 0;
};
