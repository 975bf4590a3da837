#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CqvBitmapBase;
class CqvFile;
template<typename T>
class CqvMemBufferT;
struct SqvExifReadGuard;

// Where a directory of a TIFF stream lies: the index of its top-level directory (0 = IFD0) and,
// for a directory reached through SubIFDs, its own offset in the stream (else 0).
struct SqvExifDirectoryAddress
{
    int64_t directory = 0;
    uint64_t subDirectoryOffset = 0;
};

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

    // Element `index` converted to the target type; 0 (the pair (0, 1)) without bytes, for an
    // index past the count or a type outside 1 to 12. A rational with denominator 0 gives 0
    // (the pair gives it as stored), so a damaged value never stops a load.
    uint8_t toUInt8(uint32_t index = 0) const;
    uint16_t toUInt16(uint32_t index = 0) const;
    int32_t toInt32(uint32_t index = 0) const;
    float toFloat(uint32_t index = 0) const;
    double toDouble(uint32_t index = 0) const;
    int64_t toInt64(uint32_t index = 0) const;
    std::pair<int32_t, int32_t> toFraction(uint32_t index = 0) const;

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
    void removeTag(uint16_t tag) { m_tags.erase(tag); }
    const std::map<uint16_t, SqvExifEntry>& tags() const { return m_tags; }

    // Element `index` of a tag, converted as SqvExifEntry does; 0 (the pair (0, 1)) when the
    // tag is missing.
    uint8_t getUInt8ByTag(uint16_t tag, uint32_t index = 0) const;
    uint16_t getUInt16ByTag(uint16_t tag, uint32_t index = 0) const;
    int32_t getInt32ByTag(uint16_t tag, uint32_t index = 0) const;
    float getFloatByTag(uint16_t tag, uint32_t index = 0) const;
    double getDoubleByTag(uint16_t tag, uint32_t index = 0) const;
    int64_t getInt64ByTag(uint16_t tag, uint32_t index = 0) const;
    std::pair<int32_t, int32_t> getFractionByTag(uint16_t tag, uint32_t index = 0) const;

    // One element in the field type the tag table gives the tag; false for a tag it lacks.
    bool setValueByTag(uint16_t tag, int32_t value);
    bool setValueByTag(uint16_t tag, double value);
    // A zero-terminated Latin-1 text (other characters become '_') under a tag of a byte type.
    bool setStringByTag(uint16_t tag, const QString& text);

    // The value as readable text followed by the tag's unit; "Not available" for a tag the
    // block or the label table lacks.
    QString getValueText(uint16_t tag) const;

    // The value of the first own maker-note entry of `tag`, fixed-point entries divided by
    // 10000; 0 without one. `found` tells whether there was one.
    float getQVMakerNotValueByTag(uint16_t tag, bool* found = nullptr) const;
    // Entry `index` of the own maker note; all outputs 0 when it cannot be read.
    bool readQVMakerNotEntry(int index, uint16_t& tag, uint8_t& kind, uint8_t& count, int32_t& value) const;
    // The own maker note says that the image is a high-dynamic-range raw scan.
    bool hasOwnMakerNoteFlag() const;

    // Own maker note, writing side. Storing a tag removes its older entries and appends the new
    // one; a maker note of another maker is replaced by an own one.
    bool createQVMakerNot();
    bool storeQVMakerNotEntry(uint16_t tag, uint8_t kind, int32_t value);
    // kind 0 stores the whole number, kind 1 the value times 10000; false for other kinds.
    bool setQVMakerNotValueByTag(uint16_t tag, int kind, int32_t value);
    bool setQVMakerNotValueByTag(uint16_t tag, int kind, float value);
    bool setQVMakerNotValueByTag(uint16_t tag, int kind, double value);
    bool removeQVMakerNotValueByTag(uint16_t tag);

    // Reading a TIFF stream that starts at the file's current position. Every directory is read
    // once per call, sub-directories at most 8 deep and 1,000 directories in all; no value
    // larger than 64 MiB and no byte past the file's size is read.
    // Clears the block and reads directory `directoryIndex` (with the chain behind it); the file
    // is left at the start of the stream.
    bool readFromFile(CqvFile& file, uint16_t directoryIndex);
    // Reads the directory at the file's position, its sub-directories and the chain behind it.
    // Other makers' maker-note directories are not merged: their private tag numbers would
    // push out standard tags; their raw bytes stay under 37500 or 8256.
    bool readDirectory(CqvFile& file, bool followMakerNotes, bool makerNoteDirectory);
    // Checks the chain of directories of the stream at the file's position before another
    // reader (libtiff) copies their values: false, with one log line naming the file, when a
    // directory declares more bytes of values than the stream holds. Damage of other kinds is
    // left to the reader. The file is left at the start of the stream.
    static bool directoriesFitStream(CqvFile& file);
    // One block per directory of the stream at the file's position: each directory before its
    // SubIFDs, those before the next directory of the chain.
    // `addresses`, when given, gets each block's address, entry for entry.
    static QList<CqvExif> readAllDirectories(CqvFile& file, QList<SqvExifDirectoryAddress>* addresses = nullptr);
    static void readDirectoryTree(CqvFile& file, QList<CqvExif>& list, int64_t baseOffset,
        QList<SqvExifDirectoryAddress>* addresses = nullptr);
    // Finds the own maker note of a damaged TIFF file (absolute positions) and stores it under
    // 37500; the outputs tell where its count field, its start and its length are.
    bool locateQVMakerNotInFile(CqvFile& file, int64_t& countFieldPosition, uint32_t& length, int64_t& start,
        int64_t firstDirectoryOffset = -1);

    // Writing. The byte order ("II" or "MM") of written directories, stored unchecked.
    void setByteOrder(uint16_t byteOrder) { m_byteOrder = byteOrder; }
    // The tags a directory may hold: the JPEG payload, the Exif directory of TIFF files, the
    // main directory of TIFF files.
    void setWriteListJpeg();
    void setWriteListExifDirectory();
    void setWriteListMainDirectory();
    // Tags of the map that are in the tag type table and in the write list.
    int countWritableTags() const;
    enum EqvDirectoryKind
    {
        MainDirectory = 0,
        ExifDirectory = 1,
        GpsDirectory = 2
    };
    // Appends one directory and its values; `offset` is where it lies in the TIFF stream. A main
    // directory holds the Exif and GPS tags in sub-directories behind pointers.
    bool writeDirectory(CqvMemBufferT<unsigned char>& out, int kind, uint32_t offset) const;
    // A TIFF header and the main directory with the JPEG write list.
    bool writeTiff(CqvMemBufferT<unsigned char>& out);
    // "Exif", two zero bytes and the TIFF stream: the payload of a JPEG APP1 marker.
    bool writeJpegPayload(CqvMemBufferT<unsigned char>& out);
    // The tags that describe the bitmap: size, resolution, transfer function, date, software,
    // make and model of the scanner.
    void fillFromBitmap(const CqvBitmapBase& bitmap);
    // The same for the bitmap written at another depth.
    void fillFromBitmap(const CqvBitmapBase& bitmap, int bitsPerChannel);
    // The scanner's display name ("vendor model") for make and model comes from the options,
    // which live above this layer; they hand their getter down at start. Without one, neither
    // make nor model is written.
    static void setScannerDisplayNameSource(QString (*source)());
    // What that getter says now; empty without one.
    static QString scannerDisplayName();

    // The written byte orders: "II" and "MM" as 16-bit values.
    static constexpr uint16_t byteOrderIntel = 18761;
    static constexpr uint16_t byteOrderMotorola = 19789;
    uint16_t getByteOrder() const { return m_byteOrder; }
    int64_t getBaseOffset() const { return m_baseOffset; }

private:
    bool readDirectoryGuarded(CqvFile& file, bool makerNoteDirectory, SqvExifReadGuard& guard, int depth);
    static void readDirectoryTreeGuarded(CqvFile& file, QList<CqvExif>& list, int64_t baseOffset,
        SqvExifReadGuard& tree, int depth, QList<SqvExifDirectoryAddress>* addresses = nullptr, int64_t parent = 0);
    bool locateOnce(CqvFile& file, int64_t& countFieldPosition, uint32_t& length, int64_t& start,
        int64_t& firstDirectoryOffset);
    void appendDirectory(std::vector<uint8_t>& out, int kind, uint32_t offset) const;
    bool qualifies(uint16_t tag, const SqvExifEntry& entry, int kind) const;
    void putMakerNote(const std::vector<uint8_t>& note);

    std::set<uint16_t> m_writeList;
    std::map<uint16_t, SqvExifEntry> m_tags;
    int64_t m_baseOffset = 0;
    uint16_t m_byteOrder = byteOrderIntel;
};
