#pragma once

#include <QtCore/QtGlobal>

#include <QtCore/QByteArray>

#include <memory>

class CqvICCEntry;

// One tag of a profile: its signature, where its data lies in the file (offset, size) and the
// entry holding that data.
class CqvICCTag
{
public:
    explicit CqvICCTag(quint32 signature = 0);
    // A clone of the entry (none for null); size = its length.
    CqvICCTag(quint32 signature, const CqvICCEntry* entry);
    virtual ~CqvICCTag();
    CqvICCTag(const CqvICCTag&) = delete;
    CqvICCTag& operator=(const CqvICCTag&) = delete;

    virtual CqvICCTag* clone() const;
    virtual void assign(const CqvICCTag& other);
    virtual void swap(CqvICCTag& other);
    virtual CqvICCEntry* getEntry() const;
    virtual CqvICCTag* getLinkTarget() const;
    // Writes the entry when it fits into length; written = its length rounded up to 4. True
    // whenever a destination is given.
    virtual bool write(uchar* destination, qint64 length, qint64* written) const;

    // Reads a 12-byte tag-table record (big-endian signature, offset, size) at `record`, which
    // lies at file offset recordOffset with `available` bytes from it to the buffer's end, and
    // the data it points to. Known signatures with data of their type become typed entries;
    // anything else is kept as the file's bytes (size bytes, which must lie in the buffer).
    // False, with one log line naming tag and reason, when no entry could be made; *optional
    // then tells whether the tag would only have been kept as bytes (which fails no profile).
    bool read(const uchar* record, qint64 recordOffset, qint64 available, qint64* consumed,
        bool* optional = nullptr);

    quint32 signature() const { return mSignature; }
    quint32 offset() const { return mOffset; }
    quint32 size() const { return mSize; }
    void setPlacement(quint32 offset, quint32 size);
    // True for a tag whose data is one of the five typed entries.
    bool isKnown() const;

protected:
    quint32 mSignature = 0;
    quint32 mOffset = 0;
    quint32 mSize = 0;
    std::unique_ptr<CqvICCEntry> mEntry;
};

// A new empty tag for the signatures the reader knows ('A2B0', 'rTRC', 'wtpt', 'cprt', 'desc',
// ...); null for any other.
CqvICCTag* createTagForSignature(quint32 signature);
// The four characters of a signature, for messages.
QByteArray signatureText(quint32 signature);
