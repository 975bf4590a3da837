/*
 * Feeds hand-built and stored TIFF streams to the Exif reader and compares the tags that come
 * back. The streams are mostly put together with the NqvTiffStream helpers and wrapped in an
 * in-memory file, whose position at the time of readFromFile marks where the TIFF stream begins;
 * repeated reads therefore seek back first. Other tests turn to the conversion of single values,
 * to copying, and to streams whose directories name one large block many times. Those last ones
 * measure the growth in memory and look for the refusal in the captured log.
 */
#include "Files/qvExif.h"
#include "Files/qvFileT.h"
#include "Files/qvImageFileTIF.h"
#include "qvCappedProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTiffStream.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using namespace NqvTiffStream;

namespace {
// A file object over bytes in memory, positioned at `at`.
struct SqvMemoryFile
{
    explicit SqvMemoryFile(const QByteArray& bytes, qint64 at = 0)
    {
        // QBuffer ignores setData while it is open, so the data goes in first; the seek needs an
        // open file and comes last.
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        file.seek(at, 0);
    }
    CqvFileT<QBuffer> file;
};

// Numerator first, both in stream order. The 8 bytes never fit an entry's 4-byte value field, so
// directory() places them behind the directory and writes an offset.
QByteArray rational(bool big, uint32_t numerator, uint32_t denominator)
{
    return longs(big, {numerator, denominator});
}

QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(QV_TEST_DATA_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(ExifRead, EdgeCasesOfTheDirectoryReader)
{
    struct Case
    {
        const char* name;
        std::function<QByteArray()> stream;
        qint64 start;
        uint16_t index;
        bool result;
        std::function<void(const CqvExif&)> check;
    };
    const Case cases[] = {
        {"big-endian values are held in host order",
            [] {
                return header(true, 8)
                    + directory(true, 8,
                        {{256, 3, 1, shorts(true, {1000})}, {257, 4, 1, longs(true, {70000})},
                            {282, 5, 1, rational(true, 300, 1)}},
                        0);
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getUInt16ByTag(256), 1000);
                EXPECT_EQ(e.getInt32ByTag(257), 70000);
                EXPECT_EQ(e.getFractionByTag(282), std::make_pair(300, 1));
                // 1000 is 0x03E8: the stream holds 03 E8 and the entry holds E8 03, the host order
                // of a little-endian machine.
                EXPECT_EQ(e.getTagEntry(256).bytes, (std::vector<uint8_t> {0xE8, 0x03}));
            }},
        {"offsets count from a stream at position 12",
            [] {
                // The value lands at 8 + 2 + 12 + 4 = 26 counted from the header, which is byte 38
                // of the buffer. A reader that took offsets from the start of the buffer would
                // miss it.
                return QByteArray(12, 'x') + header(false, 8)
                    + directory(false, 8, {{282, 5, 1, rational(false, 72, 1)}}, 0);
            },
            12, 0, true, [](const CqvExif& e) { EXPECT_EQ(e.getDoubleByTag(282), 72.0); }},
        {"directory 0 of a chain keeps its own value",
            [] {
                QByteArray s = header(false, 8) + directory(false, 8, {{282, 5, 1, rational(false, 100, 1)}}, 100);
                // Both directories carry tag 282, and the one read first wins: 100, not 200. Tag
                // 257 stands in the second alone, so it shows whether the chain was followed.
                place(s, 100, directory(false, 100, {{282, 5, 1, rational(false, 200, 1)}, {257, 3, 1, shorts(false, {7})}}, 0));
                return s;
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getDoubleByTag(282), 100.0);
                EXPECT_EQ(e.getUInt16ByTag(257), 7) << "the chain behind fills in what directory 0 lacks";
            }},
        {"directory 1 of a chain",
            [] {
                QByteArray s = header(false, 8) + directory(false, 8, {{282, 5, 1, rational(false, 100, 1)}}, 100);
                place(s, 100, directory(false, 100, {{282, 5, 1, rational(false, 200, 1)}}, 0));
                return s;
            },
            0, 1, true, [](const CqvExif& e) { EXPECT_EQ(e.getDoubleByTag(282), 200.0); }},
        {"directory 1 is the SubIFDs directory when the chain ends",
            [] {
                // A next offset of 0 ends the chain, so index 1 can be met only by the offset in
                // tag 330. That single LONG fits its entry and is written in place.
                QByteArray s = header(false, 8)
                    + directory(false, 8, {{256, 3, 1, shorts(false, {1})}, {330, 4, 1, longs(false, {100})}}, 0);
                place(s, 100, directory(false, 100, {{256, 3, 1, shorts(false, {2})}}, 0));
                return s;
            },
            0, 1, true, [](const CqvExif& e) { EXPECT_EQ(e.getUInt16ByTag(256), 2); }},
        {"a field type above 13 fails, entries before it stay",
            [] {
                return header(false, 8)
                    + directory(false, 8, {{256, 3, 1, shorts(false, {5})}, {257, 14, 1, shorts(false, {6})}}, 0);
            },
            0, 0, false,
            [](const CqvExif& e) {
                EXPECT_TRUE(e.hasTag(256));
                EXPECT_FALSE(e.hasTag(257));
            }},
        {"a value beyond the stream end is left out",
            [] {
                // With a valueOffset given, directory() writes 5000 and does not append the 20
                // bytes, so the stream ends at 8 + 2 + 24 + 4 = 38. The entry is dropped without
                // failing the read, unlike one with a bad type.
                SqvEntry far {270, 2, 20, QByteArray(20, 'a'), 5000};
                return header(false, 8) + directory(false, 8, {{256, 3, 1, shorts(false, {5})}, far}, 0);
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_TRUE(e.hasTag(256));
                EXPECT_FALSE(e.hasTag(270));
            }},
        {"Exif and GPS directories merge, pointers and interoperability are not stored",
            [] {
                QByteArray s = header(false, 8)
                    + directory(false, 8,
                        {{256, 3, 1, shorts(false, {5})}, {34665, 4, 1, longs(false, {100})},
                            {34853, 4, 1, longs(false, {200})}},
                        0);
                // The Exif directory at 100 in turn points to the interoperability directory at
                // 300. Its tag 1 would show up in the merged set if the entries there were stored.
                place(s, 100, directory(false, 100, {{33434, 5, 1, rational(false, 1, 250)}, {40965, 4, 1, longs(false, {300})}}, 0));
                place(s, 200, directory(false, 200, {{2, 5, 3, rational(false, 50, 1) + rational(false, 3, 1) + rational(false, 0, 1)}}, 0));
                place(s, 300, directory(false, 300, {{1, 2, 4, QByteArray("R98", 4)}}, 0));
                return s;
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getFractionByTag(33434), std::make_pair(1, 250));
                EXPECT_EQ(e.getTagEntry(2).count, 3u);
                for (uint16_t tag : {34665, 34853, 40965, 1}) EXPECT_FALSE(e.hasTag(tag)) << tag;
            }},
        {"an own maker note is stored raw and read",
            [] {
                // The length is given because the note holds zero bytes, at which a plain C string
                // would stop. Directory 0 takes 2 + 12 + 4 = 18 bytes from offset 8, so the next
                // one stands directly behind it at 26.
                QByteArray note("QMR1\x00\x01\xC0\x01\x01\x01\x00\x00\x55\xF0ZOLK", 18);
                QByteArray s = header(false, 8) + directory(false, 8, {{34665, 4, 1, longs(false, {26})}}, 0);
                place(s, 26, directory(false, 26, {{37500, 7, 18, note}}, 0));
                return s;
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getTagEntry(37500).count, 18u);
                EXPECT_FLOAT_EQ(e.getQVMakerNotValueByTag(49153), 2.2f);
            }},
        {"another maker's note stays raw and its directory is not merged",
            [] {
                QByteArray note = QByteArray("Nikon\0\x02\x10\0\0", 10) + header(true, 8)
                    + directory(true, 8, {{2, 3, 1, shorts(true, {99})}, {256, 7, 4, QByteArray("abcd")}}, 0);
                QByteArray s = header(false, 8)
                    + directory(false, 8, {{256, 3, 1, shorts(false, {640})}, {37500, 7, uint32_t(note.size()), note}}, 0);
                return s;
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getUInt16ByTag(256), 640);
                EXPECT_FALSE(e.hasTag(2));
                // Tag 65287 is where a tag 256 of type UNDEFINED is kept, so it would appear here
                // if the note's own entry 256 had been merged.
                EXPECT_FALSE(e.hasTag(65287));
                // The prefix is 10 bytes, the header 8, and the directory 2 + 2 * 12 + 4 = 30,
                // since both of its values fit their entries: 48 bytes in all.
                EXPECT_EQ(e.getTagEntry(37500).bytes.size(), 10u + 8 + 2 + 24 + 4);
                EXPECT_EQ(e.getBaseOffset(), 0);
            }},
        {"a width of type UNDEFINED is kept under 65287",
            [] {
                return header(false, 8)
                    + directory(false, 8, {{256, 7, 2, QByteArray("xy")}, {256, 3, 1, shorts(false, {9})}}, 0);
            },
            0, 0, true,
            [](const CqvExif& e) {
                EXPECT_EQ(e.getTagEntry(65287).count, 2u);
                EXPECT_EQ(e.getUInt16ByTag(256), 9);
            }},
        {"a wrong byte-order mark", [] { return QByteArray("IM\x2a\0\x08\0\0\0", 8); }, 0, 0, false,
            [](const CqvExif& e) { EXPECT_TRUE(e.isEmpty()); }},
        {"a first offset below 8", [] { return header(false, 4); }, 0, 0, false, nullptr},
        {"a directory longer than the stream",
            [] { return header(false, 8) + u16(false, 50) + QByteArray(20, 0); }, 0, 0, false, nullptr},
        {"index 2 of a one-directory stream", [] { return header(false, 8) + directory(false, 8, {{256, 3, 1, shorts(false, {1})}}, 0); },
            0, 2, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqvMemoryFile memory(c.stream(), c.start);
        CqvExif exif;
        EXPECT_EQ(exif.readFromFile(memory.file, c.index), c.result);
        // A successful read has to put the position back to where it found it. After a failed one
        // the position is compared with itself, so nothing is asked of it.
        EXPECT_EQ(memory.file.pos(), c.result ? c.start : memory.file.pos()) << "left at the stream start";
        if (c.check) c.check(exif);
    }
}

// Offsets that lead back, or a count whose byte length wraps in 32 bits: every reader ends at
// once and keeps what it read before.
TEST(ExifRead, DamagedStreamsEndAndKeepTheirTags)
{
    for (const char* name : {"exif_ifd_cycle.bin", "exif_subifd_self.bin", "exif_exif_pointer_to_main.bin",
             "exif_rational_count_overflow.bin"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fixture(name);
        ASSERT_FALSE(bytes.isEmpty());
        SqvMemoryFile memory(bytes);
        CqvExif exif;
        exif.readFromFile(memory.file, 0);
        EXPECT_EQ(exif.getUInt16ByTag(256), 1000);
        EXPECT_FALSE(exif.hasTag(282));
        // readFromFile takes the current position as the start of the stream, and a read that
        // failed may have left it elsewhere.
        memory.file.seek(0, 0);
        exif.readFromFile(memory.file, 1);
        memory.file.seek(0, 0);
        const QList<CqvExif> all = CqvExif::readAllDirectories(memory.file);
        EXPECT_GE(all.size(), 1);
        EXPECT_LE(all.size(), 2);
        int64_t countField = 0, start = 0;
        uint32_t length = 0;
        EXPECT_FALSE(exif.locateQVMakerNotInFile(memory.file, countField, length, start));
    }
    SqvMemoryFile cycle(fixture("exif_ifd_cycle.bin"));
    CqvExif exif;
    exif.readFromFile(cycle.file, 0);
    EXPECT_EQ(exif.getUInt16ByTag(257), 500);
    cycle.file.seek(0, 0);
    EXPECT_TRUE(exif.readFromFile(cycle.file, 1));
    EXPECT_EQ(exif.getUInt16ByTag(257), 500);
    cycle.file.seek(0, 0);
    EXPECT_FALSE(exif.readFromFile(cycle.file, 2)) << "the chain passes directory 0 again";
}

TEST(ExifRead, MakerNoteDirectoryTagsAreMarked)
{
    SqvMemoryFile memory(directory(false, 0, {{2, 3, 1, shorts(false, {7})}, {256, 3, 1, shorts(false, {8})}}, 0));
    CqvExif exif;
    EXPECT_TRUE(exif.readDirectory(memory.file, true, true));
    // The mark is 0xF000 added to the tag: 2 becomes 0xF002 and 256 becomes 0xF100, so a maker's
    // tag 256 is not taken for the image width.
    EXPECT_EQ(exif.getUInt16ByTag(0xF002), 7);
    EXPECT_EQ(exif.getUInt16ByTag(0xF100), 8);
    EXPECT_FALSE(exif.hasTag(2));
}

TEST(ExifRead, AllDirectoriesInTreeOrder)
{
    // Directory 0 has two subdirectories at 100 and 150 and a successor at 200. The values 1 to 4
    // are numbered so that the order checked below is parent, its subdirectories, then the chain.
    QByteArray s = header(false, 8)
        + directory(false, 8, {{256, 3, 1, shorts(false, {1})}, {330, 4, 2, longs(false, {100, 150})}}, 200);
    place(s, 100, directory(false, 100, {{256, 3, 1, shorts(false, {2})}}, 0));
    place(s, 150, directory(false, 150, {{256, 3, 1, shorts(false, {3})}}, 0));
    place(s, 200, directory(false, 200, {{256, 3, 1, shorts(false, {4})}, {257, 3, 1, shorts(false, {44})}}, 0));
    SqvMemoryFile memory(s);
    const QList<CqvExif> all = CqvExif::readAllDirectories(memory.file);
    ASSERT_EQ(all.size(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i].getUInt16ByTag(256), i + 1);
    EXPECT_EQ(all[0].getUInt16ByTag(257), 44) << "each block carries the chain behind it";
}

TEST(ExifRead, LocatesTheOwnMakerNoteOfADamagedFile)
{
    const QByteArray note("QMR1\x00\x01\xC0\x05\x00\x01\x00\x00\x00\x07ZOLK", 18);
    // A header that points at nothing makes the search start again at offset 8.
    for (const uint32_t first : {8u, 70u}) {
        SCOPED_TRACE(first);
        QByteArray s = header(false, first);
        place(s, 8, directory(false, 8, {{34665, 4, 1, longs(false, {26})}}, 0));
        // The maker-note entry's offset and count are wrong; the note stands a few bytes behind it.
        place(s, 26, directory(false, 26, {{37500, 7, 3, QByteArray(), 9999}}, 0));
        // This makes 68 bytes in all, so a first directory at 70 lies behind the end. The Exif
        // directory ends at 26 + 18 = 44, which puts the note 4 bytes behind it.
        place(s, 48, note + QByteArray(2, 0));
        // The file stands at 5, which is not where the stream begins: the search has to count from
        // the start of the file and then restore this position.
        SqvMemoryFile memory(s, 5);
        CqvExif exif;
        int64_t countField = 0, start = 0;
        uint32_t length = 0;
        ASSERT_TRUE(exif.locateQVMakerNotInFile(memory.file, countField, length, start));
        // The entry begins behind the 2-byte entry count, and its tag and type take 4 bytes, so
        // its count field is at 32.
        EXPECT_EQ(countField, 26 + 2 + 4);
        EXPECT_EQ(start, 48);
        EXPECT_EQ(length, 18u);
        EXPECT_EQ(exif.getQVMakerNotValueByTag(49157), 7.0f);
        EXPECT_TRUE(exif.hasOwnMakerNoteFlag());
        EXPECT_EQ(memory.file.pos(), 5);
    }
    CqvExif none;
    SqvMemoryFile plain(header(false, 8) + directory(false, 8, {{256, 3, 1, shorts(false, {1})}}, 0));
    int64_t countField = 0, start = 0;
    uint32_t length = 0;
    EXPECT_FALSE(none.locateQVMakerNotInFile(plain.file, countField, length, start));
    EXPECT_EQ(none.getTagEntry(37500).count, 10u) << "an empty own maker note stays";
}

TEST(ExifValues, ConversionsOfOneElement)
{
    const auto entry = [](int type, std::vector<uint8_t> bytes) {
        return SqvExifEntry(type, uint32_t(bytes.size() / SqvExifEntry::elementSize(type)), bytes.data());
    };
    const SqvExifEntry sbyte = entry(6, {0xFE});
    EXPECT_EQ(sbyte.toUInt8(), 0xFE);
    EXPECT_EQ(sbyte.toUInt16(), 0xFFFE);
    EXPECT_EQ(sbyte.toInt32(), -2);
    EXPECT_EQ(sbyte.toDouble(), -2.0);
    const SqvExifEntry slong = entry(4, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(slong.toInt32(), -1) << "LONG bits as signed";
    EXPECT_EQ(slong.toInt64(), 4294967295LL);
    EXPECT_EQ(slong.toDouble(), 4294967295.0);
    EXPECT_EQ(slong.toFraction(), std::make_pair(-1, 1));
    const SqvExifEntry srational = entry(10, {0xF9, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0});
    EXPECT_EQ(srational.toInt32(), -3) << "truncated toward zero";
    EXPECT_EQ(srational.toDouble(), -3.5);
    EXPECT_EQ(srational.toFraction(), std::make_pair(-7, 2));
    const SqvExifEntry zero = entry(5, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(zero.toDouble(), 0.0) << "0/0 gives 0, no exception";
    EXPECT_EQ(zero.toInt32(), 0);
    EXPECT_EQ(zero.toFraction(), std::make_pair(0, 0));
    double d = -1e300;
    std::vector<uint8_t> doubleBytes(8);
    std::memcpy(doubleBytes.data(), &d, 8);
    // -1e300 is far outside the range of int64_t, and a plain cast would be undefined behaviour in
    // C++; the conversion stops at the lowest value instead.
    const SqvExifEntry huge = entry(12, doubleBytes);
    EXPECT_EQ(huge.toInt64(), std::numeric_limits<int64_t>::min()) << "no undefined conversion";
    EXPECT_EQ(huge.toUInt8(1), 0) << "an index past the count";
    EXPECT_EQ(SqvExifEntry(13, 1, "abcd").toInt32(), 0) << "IFD is not converted";
    CqvExif exif;
    // A missing tag reads as 0/1, with a denominator that can be divided by, unlike the stored 0/0
    // above, which comes back unchanged.
    EXPECT_EQ(exif.getFractionByTag(282), std::make_pair(0, 1));
}

TEST(ExifValues, SetValueByTagUsesTheTableType)
{
    CqvExif exif;
    EXPECT_TRUE(exif.setValueByTag(282, 299.7));
    EXPECT_EQ(exif.getTagEntry(282).type, 5);
    EXPECT_EQ(exif.getFractionByTag(282), std::make_pair(2990000, 10000));
    EXPECT_TRUE(exif.setValueByTag(256, int32_t(70000)));
    // The table lists tag 256 as SHORT, and that decides over the int32_t passed in. Just the low
    // 16 bits of 70000 are kept: 70000 - 65536 = 4464.
    EXPECT_EQ(exif.getTagEntry(256).type, 3);
    EXPECT_EQ(exif.getUInt16ByTag(256), 70000 - 65536);
    EXPECT_TRUE(exif.setValueByTag(33550, int32_t(3)));
    EXPECT_EQ(exif.getDoubleByTag(33550), 3.0);
    EXPECT_FALSE(exif.setValueByTag(12345, int32_t(1)));
    EXPECT_FALSE(exif.hasTag(12345));
    EXPECT_TRUE(exif.setStringByTag(271, QString::fromUtf8("Bär\xce\xb1")));
    EXPECT_EQ(exif.getTagEntry(271).count, 5u);
    // Text is stored as Latin-1 with a closing zero: ä becomes the one byte 0xE4, while the Greek
    // letter has no Latin-1 code and becomes an underscore. That makes 4 characters and the zero,
    // a count of 5.
    EXPECT_EQ(exif.getTagEntry(271).bytes, (std::vector<uint8_t> {'B', 0xE4, 'r', '_', 0}));
    EXPECT_FALSE(exif.setStringByTag(256, QStringLiteral("x")));
}

TEST(ExifValues, CopiesKeepTagsOnly)
{
    QObject owner;
    CqvExif exif;
    exif.setParent(&owner);
    exif.setValueByTag(256, int32_t(5));
    exif.setByteOrder(CqvExif::byteOrderMotorola);
    const CqvExif copy(exif);
    EXPECT_EQ(copy, exif);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.getByteOrder(), CqvExif::byteOrderIntel);
    EXPECT_EQ(copy.countWritableTags(), 0) << "the write list is not copied";
    exif.setParent(nullptr);
}

namespace {
// A TIFF stream of one grey pixel whose directory 0 (and the chain behind it) name `blockBytes`
// bytes of one block again and again: `entries` entries in directory 0, then `chained`
// directories of one entry each. Tags count up from `firstTag`, so no entry repeats another.
QByteArray blockBomb(int entries, int chained, uint16_t firstTag, uint32_t blockBytes)
{
    const bool big = false;
    // The nine basic tags of a one-pixel image, so that libtiff can open the same stream as a
    // file. Each value fits its entry, so the directory adds no bytes behind itself and its size
    // can be worked out beforehand.
    std::vector<SqvEntry> main = {{256, 3, 1, shorts(big, {1})}, {257, 3, 1, shorts(big, {1})},
        {258, 3, 1, shorts(big, {8})}, {259, 3, 1, shorts(big, {1})}, {262, 3, 1, shorts(big, {1})},
        {273, 4, 1, longs(big, {8})}, {277, 3, 1, shorts(big, {1})}, {278, 3, 1, shorts(big, {1})},
        {279, 4, 1, longs(big, {1})}};
    // The directories come first and the block behind them, as a writer lays out its values.
    const uint32_t mainBytes = 2 + 12 * uint32_t(main.size() + size_t(entries)) + 4;
    // 18 is one chained directory: 2 + 12 + 4. With 400 entries and no chain the main directory
    // takes 2 + 12 * 409 + 4 = 4914 bytes and the block starts at 4922.
    const uint32_t block = 8 + mainBytes + 18 * uint32_t(chained);
    uint16_t tag = firstTag;
    // An empty value with an explicit offset makes directory() write the claim without adding
    // bytes: 400 entries of 1 MiB declare 400 MiB in a stream of little more than 1 MiB.
    for (int i = 0; i < entries; ++i) main.push_back({tag++, 7, blockBytes, QByteArray(), block});
    QByteArray s = header(big, 8);
    uint32_t at = 8;
    s += directory(big, at, main, chained > 0 ? at + mainBytes : 0);
    at += mainBytes;
    for (int i = 0; i < chained; ++i, at += 18)
        s += directory(big, at, {{tag++, 7, blockBytes, QByteArray(), block}}, i + 1 < chained ? at + 18 : 0);
    place(s, int(block), QByteArray(int(blockBytes), '\x5a'));
    return s;
}
} // namespace

// Entries that name one block many times ask for the block once per entry: each read copies at
// most what its stream holds, and a directory that declares more than that is refused with
// one line naming the file. Each bomb runs in a child of its own, so the peaks stay apart.
void expectBombRefused(const QByteArray& stream, bool mainDirectoryRead, const char* reason)
{
    SqvMemoryFile memory(stream);
    memory.file.setFileName(QStringLiteral("bomb.tif"));
    CqvLogCapture log;
    const qint64 growth = peakGrowthOf([&] {
        CqvExif exif;
        EXPECT_FALSE(exif.readFromFile(memory.file, 0));
        // A directory refused for what it declares is dropped before its first entry is stored. A
        // chain that grows too large leaves directory 0, already read, in place.
        EXPECT_EQ(exif.hasTag(256), mainDirectoryRead);
        memory.file.seek(0, 0);
        EXPECT_FALSE(exif.readFromFile(memory.file, 1));
        memory.file.seek(0, 0);
        CqvExif::readAllDirectories(memory.file);
    });
    EXPECT_LT(growth, qint64(100) << 20);
    const QStringList lines = log.lines().filter(QStringLiteral("bomb.tif"));
    ASSERT_EQ(lines.size(), 3) << "one line for each of the three reads";
    EXPECT_TRUE(lines[0].contains(QLatin1String(reason))) << lines[0].toStdString();
}

TEST(ExifRead, ADirectoryDeclaringMoreThanTheStreamIsRefused)
{
    if (!inCappedProcess()) return;
    // Tags from 1000 on are below the private range, so the rule that skips large unknown private
    // values does not hide the refusal.
    expectBombRefused(blockBomb(400, 0, 1000, 1u << 20), false, "declares");
}

TEST(ExifRead, AChainCopyingMoreThanTheStreamIsRefused)
{
    if (!inCappedProcess()) return;
    // Each chained directory declares 1 MiB, which the stream can hold, so the check on a single
    // directory passes. The second copy would bring the total to 2 MiB, more than the stream, and
    // the read ends there.
    expectBombRefused(blockBomb(0, 400, 1000, 1u << 20), true, "would take more");
}

TEST(ExifRead, LargeUnknownPrivateTagsAreSkipped)
{
    const QByteArray block(5000, 'p');
    const QByteArray small(100, 's');
    // The limit for unknown private tags, those from 32768 up, lies somewhere between 100 and 5000
    // bytes. Leaving such a value out is no failure, so the read still returns true.
    const QByteArray stream = header(false, 8)
        + directory(false, 8,
            {{256, 3, 1, shorts(false, {3})}, {34675, 7, uint32_t(block.size()), block},
                {40001, 7, uint32_t(block.size()), block}, {40002, 7, uint32_t(small.size()), small},
                {1000, 7, uint32_t(block.size()), block}},
            0);
    SqvMemoryFile memory(stream);
    CqvExif exif;
    EXPECT_TRUE(exif.readFromFile(memory.file, 0));
    EXPECT_EQ(exif.getTagEntry(34675).bytes.size(), 5000u) << "the profile tag is known";
    EXPECT_FALSE(exif.hasTag(40001)) << "an unknown private block";
    EXPECT_EQ(exif.getTagEntry(40002).bytes.size(), 100u) << "small ones travel along";
    EXPECT_EQ(exif.getTagEntry(1000).bytes.size(), 5000u) << "not private";
}

// The TIFF reader reads its metadata through the same walker; libtiff sees the directory too.
TEST(ExifRead, TiffHeaderReadOfABlockBombIsRefused)
{
    if (!inCappedProcess()) return;
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("tiff_block_bomb.tif"));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain, blockBomb(400, 0, 1000, 1u << 20)));
    CqvLogCapture log;
    const qint64 growth = peakGrowthOf([&] {
        CqvImageFileTIF tif;
        tif.loadImageInformation(QStringLiteral("file:") + plain, 0);
    });
    EXPECT_LT(growth, qint64(100) << 20);
    EXPECT_FALSE(log.lines().filter(QStringLiteral("tiff_block_bomb.tif")).isEmpty());
}

namespace {
// The shape a writer that puts its values first makes: the 4 MiB block behind the header, the
// directory at the end of the file, its `entries` entries all naming the block. Each value
// lies before its directory, so it counts against the whole stream, not against the bytes
// behind the directory.
QByteArray blockBeforeDirectory(int entries, uint32_t blockBytes)
{
    const bool big = false;
    const uint32_t block = 8;
    std::vector<SqvEntry> main = {{256, 3, 1, shorts(big, {1})}, {257, 3, 1, shorts(big, {1})},
        {258, 3, 1, shorts(big, {8})}, {259, 3, 1, shorts(big, {1})}, {262, 3, 1, shorts(big, {1})},
        {273, 4, 1, longs(big, {block})}, {277, 3, 1, shorts(big, {1})}, {278, 3, 1, shorts(big, {1})},
        {279, 4, 1, longs(big, {1})}};
    for (int i = 0; i < entries; ++i) main.push_back({uint16_t(1000 + i), 7, blockBytes, QByteArray(), block});
    // The directory starts right behind the block, at 8 + 4 MiB = 4194312 for the size used below.
    // This has to be known before the header is written, as the header points to it.
    const uint32_t at = block + blockBytes;
    QByteArray s = header(big, at);
    place(s, int(block), QByteArray(int(blockBytes), '\x5a'));
    place(s, int(at), directory(big, at, main, 0));
    return s;
}
} // namespace

// A writer that puts its values first and the directory last (as TIFF writers do after the
// pixel data): a value longer than what follows the directory is read all the same.
TEST(ExifRead, AValueBeforeItsDirectoryIsRead)
{
    const QByteArray profile(5000, 'c');
    // The directory is the last thing in the stream: 30 bytes from 5008 on, with nothing behind
    // it. The profile is longer than that, so a check against the bytes after the directory would
    // refuse it.
    const uint32_t at = 8 + uint32_t(profile.size());
    QByteArray stream = header(false, at);
    place(stream, 8, profile);
    place(stream, int(at),
        directory(false, at, {{256, 3, 1, shorts(false, {3})}, {34675, 7, uint32_t(profile.size()), QByteArray(), 8}}, 0));
    SqvMemoryFile memory(stream);
    CqvExif exif;
    EXPECT_TRUE(exif.readFromFile(memory.file, 0));
    EXPECT_EQ(exif.getTagEntry(34675).bytes.size(), size_t(profile.size()));
}

TEST(ExifRead, ATiffWhoseBlockLiesBeforeItsDirectoryIsRefusedToo)
{
    if (!inCappedProcess()) return;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("block_first.tif"));
    // 300 entries naming 4 MiB declare 1200 MiB, while the file holds a little over 4 MiB.
    ASSERT_TRUE(NqvTestEnv::writeFile(path, blockBeforeDirectory(300, 4u << 20)));
    CqvLogCapture log;
    const qint64 growth = peakGrowthOf([&] {
        CqvImageFileTIF tif;
        tif.loadImageInformation(QStringLiteral("file:") + path, 0);
        // The same bytes go straight to the Exif reader as well. This buffer is given no name, so
        // the lines filtered below stem from the TIFF reader's pass over the file.
        SqvMemoryFile memory(blockBeforeDirectory(300, 4u << 20));
        CqvExif exif;
        EXPECT_FALSE(exif.readFromFile(memory.file, 0));
    });
    EXPECT_LT(growth, qint64(100) << 20);
    const QStringList lines = log.lines().filter(QStringLiteral("block_first.tif"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(QLatin1String("declares"))) << lines[0].toStdString();
}
