/*
 * Checks that ICC tag entries keep their content when written to bytes and read back, and that
 * malformed data is refused. fileBytes turns an entry into its file form, recordWithData puts a
 * 12-byte tag record in front, and readTag parses the result; roundTrip chains the three. Several
 * tests patch a valid entry at fixed byte offsets between those steps, so a changed entry layout
 * also moves those offsets. A log capture has to exist before the read whose message it checks.
 */
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLinkedTag.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCRawEntry.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"

#include "Platform/qvIcm.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <memory>

using NqvIcm::signature;

namespace {
QByteArray fileBytes(const CqvICCEntry& entry)
{
    // The buffer is sized by length() and zero-filled, so an entry that wrote less than it
    // announces would show up as trailing zeros in the comparisons.
    QByteArray bytes(int(entry.length()), '\0');
    entry.writeTo(reinterpret_cast<uchar*>(bytes.data()), entry.length());
    return bytes;
}

quint32 big32(const QByteArray& b, int offset)
{
    // No bounds check: offset + 4 must lie within b. The tests assert the size first where a wrong
    // layout could make it short.
    return qFromBigEndian<quint32>(b.constData() + offset);
}

quint16 big16(const QByteArray& b, int offset)
{
    return qFromBigEndian<quint16>(b.constData() + offset);
}

// A tag record at offset 0 pointing at data right behind it, as a file would hold them.
QByteArray recordWithData(quint32 tagSignature, const QByteArray& data, quint32 size)
{
    // size is passed apart from data so that a record can announce bytes that do not exist. The
    // data offset is 12, the length of the record itself.
    QByteArray bytes(12, '\0');
    qToBigEndian<quint32>(tagSignature, bytes.data());
    qToBigEndian<quint32>(12, bytes.data() + 4);
    qToBigEndian<quint32>(size, bytes.data() + 8);
    return bytes + data;
}

// Reads the record; the tag and whether it succeeded.
std::unique_ptr<CqvICCTag> readTag(const QByteArray& bytes, bool* ok, bool* optional = nullptr)
{
    // The tag is returned even when the read fails, so callers look at ok before they use its
    // entry.
    std::unique_ptr<CqvICCTag> tag(new CqvICCTag);
    qint64 consumed = 0;
    *ok = tag->read(reinterpret_cast<const uchar*>(bytes.constData()), 0, bytes.size(), &consumed, optional);
    return tag;
}

std::unique_ptr<CqvICCTag> roundTrip(quint32 tagSignature, const CqvICCEntry& entry, bool* ok)
{
    const QByteArray data = fileBytes(entry);
    return readTag(recordWithData(tagSignature, data, quint32(data.size())), ok);
}
} // namespace

TEST(ICCEntry, CurvesAndGamma)
{
    const CqvICCCurveEntry gamma(2.2);
    const QByteArray bytes = fileBytes(gamma);
    // 8 bytes of type signature and reserved space, 4 of count and 2 for the single value make 14.
    ASSERT_EQ(bytes.size(), 14);
    EXPECT_EQ(big32(bytes, 0), signature("curv"));
    EXPECT_EQ(big32(bytes, 8), 1u);
    // A lone curve value is a gamma in 1/256 steps: 2.2 × 256 = 563.2, stored as 563.
    EXPECT_EQ(big16(bytes, 12), 563);
    bool ok = false;
    auto tag = roundTrip(signature("rTRC"), gamma, &ok);
    ASSERT_TRUE(ok);
    // The cast gives null if the reader kept the data as another kind of entry, so this also
    // checks which type was chosen.
    const auto* read = dynamic_cast<const CqvICCCurveEntry*>(tag->getEntry());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->values()[0], 563);

    const quint16 values[4] = {0, 1000, 40000, 65535};
    const CqvICCCurveEntry table(4, values);
    tag = roundTrip(signature("gTRC"), table, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(fileBytes(*tag->getEntry()), fileBytes(table));

    // count 0 is not read; a saturating gamma does not wrap
    QByteArray empty = fileBytes(table);
    // Only the count at offset 8 changes; the four values stay behind it, so the refusal comes
    // from the count and not from missing bytes.
    qToBigEndian<quint32>(0, empty.data() + 8);
    CqvLogCapture log;
    readTag(recordWithData(signature("bTRC"), empty, quint32(empty.size())), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.text().contains("'bTRC': curve count 0"));
    // 1000 × 256 = 256000 does not fit 16 bits; cut to its low bits it would become 59392, an
    // ordinary-looking gamma.
    EXPECT_EQ(CqvICCCurveEntry(1000.0).values()[0], 65535);
}

TEST(ICCEntry, DescriptionParts)
{
    const CqvICCDescriptionEntry abc("abc");
    QByteArray b = fileBytes(abc);
    // For a text of n characters the entry takes 3n + 93 bytes, here 9 + 93. With a = n + 1 the
    // parts are the 12-byte head, a ASCII bytes, 8 bytes before the Unicode text, 2a bytes of it,
    // a 2-byte code, a count byte and a fixed field of 67 bytes.
    ASSERT_EQ(b.size(), 102);
    // The counts include the closing zero, hence 4 for three characters.
    EXPECT_EQ(big32(b, 8), 4u);
    EXPECT_EQ(QByteArray(b.constData() + 12, 4), QByteArray("abc", 4));
    EXPECT_EQ(big32(b, 20), 4u);
    const quint16 unicode[4] = {0x61, 0x62, 0x63, 0};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(big16(b, 24 + 2 * k), unicode[k]);
    // The count byte of the last part sits at 22 + 3a, which is 34 for a = 4.
    EXPECT_EQ(uchar(b[22 + 12]), 4);
    EXPECT_EQ(abc.getText(), QStringLiteral("abc"));

    const QByteArray seventy(70, 'x');
    b = fileBytes(CqvICCDescriptionEntry(seventy.constData()));
    const int a = 71;
    // The last part cannot grow beyond its 67 bytes, so its count is capped there while the ASCII
    // and Unicode parts keep all 70 characters. The cut field holds text to its end, without a
    // closing zero.
    EXPECT_EQ(uchar(b[22 + 3 * a]), 67);
    EXPECT_EQ(QByteArray(b.constData() + 23 + 3 * a, 67), QByteArray(67, 'x'));
    EXPECT_EQ(b.size(), 3 * 70 + 93);

    b = fileBytes(CqvICCDescriptionEntry("\xe9t\xe9"));
    // Input bytes are taken as Latin-1, so 0xE9 becomes the code unit 0x00E9. With a = 4 the
    // Unicode text starts at 24.
    EXPECT_EQ(big16(b, 20 + 4), 0x00E9);
    bool ok = false;
    auto tag = roundTrip(signature("desc"), CqvICCDescriptionEntry("\xe9t\xe9"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(dynamic_cast<const CqvICCDescriptionEntry*>(tag->getEntry())->getText(),
        QString::fromLatin1("\xe9t\xe9"));
    EXPECT_TRUE(CqvICCDescriptionEntry(nullptr).isNull());
}

TEST(ICCEntry, TextXyzAndLut)
{
    bool ok = false;
    const QByteArray longText(5000, 'q');
    auto tag = roundTrip(signature("cprt"), CqvICCTextEntry(longText.constData()), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(
        dynamic_cast<const CqvICCTextEntry*>(tag->getEntry())->getText(), QString::fromLatin1(longText));

    const double d50[3] = {0.9642, 1.0, 0.8249};
    const CqvICCXYZEntry white(d50, 0.0);
    const QByteArray xyz = fileBytes(white);
    // Numbers are stored in 1/65536 steps and rounded to nearest: 0.9642 × 65536 = 63189.8 gives
    // 63190, where truncation would give 63189.
    EXPECT_EQ(big32(xyz, 8), 63190u);
    EXPECT_EQ(big32(xyz, 12), 65536u);
    EXPECT_EQ(big32(xyz, 16), 54061u);
    const double huge[3] = {1e12, -1e12, std::nan("")};
    const CqvICCXYZEntry saturated(huge, 1.0);
    // Values beyond the signed 32-bit range stop at its ends and NaN becomes 0, since converting
    // them straight to an integer is undefined in C++.
    EXPECT_EQ(saturated.number(0), 2147483647);
    EXPECT_EQ(saturated.number(1), -2147483647 - 1);
    EXPECT_EQ(saturated.number(2), 0);

    const CqvICCLut16Entry lut(3, 3, 2, 2, 2);
    // 52 bytes of head, 3 × 2 input table values, 2³ × 3 grid values and 3 × 2 output table
    // values, two bytes each: 52 + 12 + 48 + 12 = 124.
    EXPECT_EQ(lut.length(), 124);
    tag = roundTrip(signature("A2B0"), lut, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(fileBytes(*tag->getEntry()), fileBytes(lut));
    // not three inputs: only the head, which no fill takes
    const CqvICCLut16Entry fourInputs(4, 3, 2, 2, 2);
    EXPECT_EQ(fourInputs.length(), 52);
    EXPECT_FALSE(fourInputs.hasTables());
}

TEST(ICCEntry, BadTagDataMakesNoEntry)
{
    const QByteArray lut = fileBytes(CqvICCLut16Entry(3, 3, 2, 2, 2));
    QByteArray g1 = lut;
    // Byte 8 holds the input count and byte 10 the grid points per axis. One point per axis leaves
    // no cell to interpolate in.
    g1[10] = 1;
    QByteArray mft1 = lut;
    qToBigEndian<quint32>(signature("mft1"), mft1.data());
    QByteArray twoInputs = lut;
    twoInputs[8] = 2;
    QByteArray textNoZero = fileBytes(CqvICCTextEntry("abc"));
    textNoZero.chop(1);
    QByteArray descHuge = fileBytes(CqvICCDescriptionEntry("abc"));
    // The huge counts test the size arithmetic. In 32 bits, 90 + 3 × 0xFFFFFFF0 wraps to 42, and
    // 12 + 2 × 0x7FFFFFFF for the curve wraps to 10; both would seem to fit the data.
    qToBigEndian<quint32>(0xFFFFFFF0u, descHuge.data() + 8);
    QByteArray curveHuge = fileBytes(CqvICCCurveEntry(2.2));
    qToBigEndian<quint32>(0x7FFFFFFFu, curveHuge.data() + 8);
    struct Case
    {
        const char* what;
        quint32 tag;
        QByteArray data;
        bool read;
        // True if the bytes are kept without being interpreted, in which case the tag reports
        // itself as not known.
        bool raw;
    };
    const Case cases[] = {{"g = 1", signature("A2B0"), g1, false, false},
        {"tables past the end", signature("A2B0"), lut.left(100), false, false},
        {"'mft1' under 'A2B0' stays bytes", signature("A2B0"), mft1, true, true},
        {"two inputs stay bytes", signature("B2A1"), twoInputs, true, true},
        {"'para' under 'rTRC' stays bytes", signature("rTRC"), QByteArray("para\0\0\0\0\0\0\0\0", 12), true,
            true},
        {"text without zero", signature("cprt"), textNoZero, false, false},
        {"desc count 0xFFFFFFF0", signature("desc"), descHuge, false, false},
        {"curve count 0x7FFFFFFF", signature("rTRC"), curveHuge, false, false},
        {"unknown tag kept", signature("chad"), QByteArray(44, '\x11'), true, true}};
    for (const Case& c : cases) {
        bool ok = false;
        CqvLogCapture log;
        auto tag = readTag(recordWithData(c.tag, c.data, quint32(c.data.size())), &ok);
        EXPECT_EQ(ok, c.read) << c.what;
        // A refused tag logs exactly one line, so a failure is neither silent nor reported twice.
        if (!ok) EXPECT_EQ(log.lines().size(), 1) << c.what;
        if (ok) {
            EXPECT_EQ(tag->isKnown(), !c.raw) << c.what;
            // bytes kept as they were in the file
            EXPECT_EQ(fileBytes(*tag->getEntry()), c.data) << c.what;
        }
    }

    // the data offset before the record, or past the end
    bool ok = true;
    QByteArray before = recordWithData(signature("wtpt"), fileBytes(CqvICCXYZEntry(nullptr, 1)), 20);
    // The record is declared to stand at file offset 40 in the read below, so a data offset of 0
    // points ahead of it, outside the buffer.
    qToBigEndian<quint32>(0, before.data() + 4);
    std::unique_ptr<CqvICCTag> tag(new CqvICCTag);
    CqvLogCapture log;
    EXPECT_FALSE(tag->read(reinterpret_cast<const uchar*>(before.constData()), 40, before.size(), nullptr));
    EXPECT_TRUE(log.text().contains("before its record"));
    QByteArray past = recordWithData(signature("wtpt"), QByteArray(), 20);
    qToBigEndian<quint32>(5000, past.data() + 4);
    readTag(past, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.text().contains("past the end"));
}

TEST(ICCEntry, LinkedTagsShareAndWriteNothing)
{
    const CqvICCLut16Entry lut(3, 3, 2, 2, 2);
    CqvICCTag target(signature("A2B0"), &lut);
    CqvICCLinkedTag linked(signature("A2B1"), &target);
    EXPECT_EQ(linked.size(), 124u);
    // The same pointer, not an equal copy: the linked tag shows its target's entry. target is
    // declared first and therefore outlives linked.
    EXPECT_EQ(linked.getEntry(), target.getEntry());
    uchar buffer[200] = {};
    // Starts at a value no write here yields, so the 0 below proves that the linked tag sets it.
    qint64 written = 99;
    EXPECT_TRUE(linked.write(buffer, sizeof buffer, &written));
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(target.write(buffer, sizeof buffer, &written));
    EXPECT_EQ(written, 124);
    // a short buffer takes nothing
    EXPECT_TRUE(target.write(buffer, 100, &written));
    // The write still returned true, so a caller has to look at written to learn that 124 bytes
    // did not fit into 100.
    EXPECT_EQ(written, 0);
    // No typed tag is made for this signature, although reading a record with it succeeds and
    // keeps the raw bytes. The caller owns a tag that is returned, as the unique_ptr below shows.
    EXPECT_EQ(createTagForSignature(signature("chad")), nullptr);
    std::unique_ptr<CqvICCTag> known(createTagForSignature(signature("bkpt")));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->signature(), signature("bkpt"));
}
