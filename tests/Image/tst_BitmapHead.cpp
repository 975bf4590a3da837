/*
 * Checks the bitmap header and its metadata blocks by setting fields, running one operation and
 * reading the result back. Values from a maker note take the longest path: a helper encodes a list
 * of entries as bytes, the bytes go into the header's EXIF block, and the header's getters decode
 * them again. The copy, assignment, swap and clear tests instead start from one fully filled
 * header, and the first three compare two headers field by field. The tests share no state, since
 * each builds its own headers. The last one adds a second thread that reads while the first one
 * swaps.
 */
#include "Image/qvBitmapHead.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QtCore/QThread>

#include <atomic>
#include <vector>

namespace {
// One entry in readable form. With kind 1 a value of 22000 means 2.2, with kind 0 a value of -3
// means -3.
struct MakerNoteEntry
{
    uint16_t tag;
    uint8_t kind; // 0 integer, 1 fixed point (value times 10000)
    int32_t value;
};

// The program's own maker note: "QMR1", a big-endian entry count, 8 bytes per entry, "ZOLK".
SqvExifEntry makerNote(const std::vector<MakerNoteEntry>& entries)
{
    // The count takes two bytes, high byte first, so 300 entries would give 1 and 44. The entries
    // therefore start at byte 6, which the damaged-note test relies on when it cuts the note.
    std::vector<uint8_t> b = {'Q', 'M', 'R', '1', uint8_t(entries.size() >> 8), uint8_t(entries.size())};
    for (const auto& e : entries) {
        // Going through unsigned keeps the two's complement bits of a negative value, so -3
        // becomes 0xFFFFFFFD and is written as FF FF FF FD.
        const uint32_t v = uint32_t(e.value);
        b.insert(b.end(),
            {uint8_t(e.tag >> 8), uint8_t(e.tag), e.kind, 1, uint8_t(v >> 24), uint8_t(v >> 16),
                uint8_t(v >> 8), uint8_t(v)});
    }
    b.insert(b.end(), {'Z', 'O', 'L', 'K'});
    // Type 7 is EXIF's UNDEFINED, whose elements are single bytes, so the element count equals the
    // byte count: 6 + 8 per entry + 4, or 18 for one entry.
    return SqvExifEntry(7, uint32_t(b.size()), b.data());
}

CqvBitmapHead headWithMakerNote(const std::vector<MakerNoteEntry>& entries)
{
    CqvBitmapHead head;
    head.exif().setTagEntry(CqvExif::MakerNoteTag, makerNote(entries));
    return head;
}

// Every field set to a value that differs from the empty header.
CqvBitmapHead fullHead()
{
    // A field added to the header needs a value here and a line in expectSameFields, or a copy
    // that forgets it passes unnoticed. The values are fixed, so two calls give equal headers and
    // a fresh one can serve as the reference. The resolutions are all above 2, which keeps the
    // replacement by 72 out of play.
    CqvBitmapHead h;
    h.setBitsPerChannel(16);
    h.setChannelCount(3);
    h.setColorMode(EqvColorMode_RGB);
    h.setSize(640, 480);
    h.setResolution(300.0, 600.0);
    h.setPreviewResolution(50.0, 60.0);
    h.setFileResolution(150.0, 160.0);
    h.setOrigin(1.5, 2.5);
    h.profile().setFile("file:/tmp/some.icc");
    h.exif().setTagEntry(CqvExif::MakerNoteTag, makerNote({{49153, 1, 22000}}));
    CqvParameterSet iptcSet;
    iptcSet.setValue("IPTCCaption", QString("caption"));
    h.iptc().setFromParameterSet(iptcSet);
    h.setGamma(2.2f);
    h.setOriginalScanMode(9);
    h.parameterSet().setValue("General_CreatorVersion", QString("8.8.0"));
    h.setWantedSize(320, 240);
    h.setThumbnail(true);
    h.setTimeStamp(1234567890123LL);
    h.setLegalRectBottom(17);
    return h;
}

// Doubles and floats are compared exactly, because a copy or swap moves values without
// calculating. The checks do not stop at the first difference, so one run lists every field that
// was missed.
void expectSameFields(const CqvBitmapHead& a, const CqvBitmapHead& b)
{
    EXPECT_EQ(a.getBitsPerChannel(), b.getBitsPerChannel());
    EXPECT_EQ(a.getChannelCount(), b.getChannelCount());
    EXPECT_EQ(a.getColorMode(), b.getColorMode());
    EXPECT_EQ(a.getSize(), b.getSize());
    EXPECT_EQ(a.getResolutionX(), b.getResolutionX());
    EXPECT_EQ(a.getResolutionY(), b.getResolutionY());
    EXPECT_EQ(a.getPreviewResolutionX(), b.getPreviewResolutionX());
    EXPECT_EQ(a.getPreviewResolutionY(), b.getPreviewResolutionY());
    EXPECT_EQ(a.getFileResolutionX(), b.getFileResolutionX());
    EXPECT_EQ(a.getFileResolutionY(), b.getFileResolutionY());
    EXPECT_EQ(a.getOrigin(), b.getOrigin());
    EXPECT_EQ(a.getProfile().getFilePath(), b.getProfile().getFilePath());
    EXPECT_TRUE(a.getExif() == b.getExif());
    EXPECT_TRUE(a.getIptc() == b.getIptc());
    EXPECT_EQ(a.getGamma(), b.getGamma());
    EXPECT_EQ(a.getOriginalScanMode(), b.getOriginalScanMode());
    EXPECT_TRUE(a.getParameterSet() == b.getParameterSet());
    EXPECT_EQ(a.getWantedSize(), b.getWantedSize());
    EXPECT_EQ(a.isThumbnail(), b.isThumbnail());
    EXPECT_EQ(a.getTimeStamp(), b.getTimeStamp());
    EXPECT_EQ(a.getLegalRectBottom(), b.getLegalRectBottom());
}
} // namespace

TEST(BitmapHead, NewHeaderIsEmpty)
{
    CqvBitmapHead h;
    EXPECT_TRUE(h.isEmpty());
    EXPECT_EQ(h.getResolutionX(), 0.0); // not 72 until a resolution is set
    EXPECT_EQ(h.getLegalRectBottom(), -1);
    EXPECT_FALSE(h.isThumbnail());
    // Origin, time stamp, spare values and thumbnail flag do not count.
    h.setOrigin(1, 2);
    h.setTimeStamp(5);
    h.setWantedSize(3, 4);
    h.setThumbnail(true);
    h.setPreviewResolution(10, 10);
    EXPECT_TRUE(h.isEmpty());
    // A fresh header is needed here, so that gamma is the one thing that can make it non-empty.
    CqvBitmapHead g;
    g.setGamma(1.0f);
    EXPECT_FALSE(g.isEmpty());
    CqvBitmapHead b;
    // Row 0 is a real value, the unset state being -1, so a test for "greater than 0" would get
    // this wrong.
    b.setLegalRectBottom(0);
    EXPECT_FALSE(b.isEmpty());
}

TEST(BitmapHead, CopyAndAssignmentCopyEveryField)
{
    const CqvBitmapHead source = fullHead();
    const CqvBitmapHead copy(source);
    expectSameFields(copy, source);
    CqvBitmapHead assigned;
    // A value already in the target shows that assignment overwrites it: 3 has to become 17.
    assigned.setLegalRectBottom(3);
    assigned = source;
    expectSameFields(assigned, source);
    expectSameFields(source, fullHead()); // the source is unchanged
    // Deep copies: changing the copy leaves the source alone.
    assigned.parameterSet().setValue("IsHDR", QString("TRUE "));
    assigned.setLegalRectBottom(99);
    // The source never had the IsHDR key, so this would turn true if both headers shared one
    // parameter set.
    EXPECT_FALSE(source.isHDR());
    EXPECT_EQ(source.getLegalRectBottom(), 17);
    // An assignment that cleared its target before copying would lose everything here. The value
    // 99, set just above, shows that the current state survives and not the one from the earlier
    // assignment.
    assigned = assigned; // self-assignment keeps everything
    EXPECT_EQ(assigned.getLegalRectBottom(), 99);
    EXPECT_TRUE(assigned.isHDR());
}

TEST(BitmapHead, SwapExchangesEveryField)
{
    CqvBitmapHead a = fullHead();
    CqvBitmapHead b;
    // The second header gets values of its own, so a swap that copies in one direction only is
    // caught: 4 and 17 must both change sides.
    b.setSize(1, 2);
    b.setLegalRectBottom(4);
    const CqvBitmapHead aBefore(a), bBefore(b);
    a.swap(b);
    expectSameFields(a, bBefore);
    expectSameFields(b, aBefore);
}

TEST(BitmapHead, ClearKeepsMetadataOnlyWhenAsked)
{
    CqvBitmapHead kept = fullHead();
    // With true, what describes the pixel store and the current use goes back to its start value,
    // while what describes the picture's source stays: profile, EXIF, IPTC, parameters,
    // resolution, origin, gamma and scan mode.
    kept.clear(true);
    EXPECT_EQ(kept.getSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(kept.getColorMode(), EqvColorMode_None);
    EXPECT_EQ(kept.getChannelCount(), 0);
    EXPECT_EQ(kept.getBitsPerChannel(), 0);
    EXPECT_EQ(kept.getLegalRectBottom(), -1);
    EXPECT_FALSE(kept.isThumbnail());
    EXPECT_EQ(kept.getWantedSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(kept.getTimeStamp(), 0);
    const CqvBitmapHead full = fullHead();
    EXPECT_EQ(kept.getProfile().getFilePath(), full.getProfile().getFilePath());
    EXPECT_TRUE(kept.getExif() == full.getExif());
    EXPECT_TRUE(kept.getIptc() == full.getIptc());
    EXPECT_TRUE(kept.getParameterSet() == full.getParameterSet());
    EXPECT_EQ(kept.getResolutionX(), 300.0);
    EXPECT_EQ(kept.getFileResolutionY(), 160.0);
    EXPECT_EQ(kept.getOrigin(), CqvPointD(1.5, 2.5));
    EXPECT_EQ(kept.getGamma(), 2.2f);
    EXPECT_EQ(kept.getOriginalScanMode(), 9);

    CqvBitmapHead cleared = fullHead();
    cleared.clear(false);
    EXPECT_TRUE(cleared.isEmpty());
    // Checked separately because isEmpty ignores the origin and would not notice one left behind.
    EXPECT_EQ(cleared.getOrigin(), CqvPointD(0, 0));
    // Clearing returns to the unset 0, not to the 72 that stands in when a resolution too low to
    // be real is set.
    EXPECT_EQ(cleared.getFileResolutionX(), 0.0);
    EXPECT_FALSE(cleared.getProfile().isValid());
    // Neither form touches the preview resolution.
    EXPECT_EQ(cleared.getPreviewResolutionX(), 50.0);
    EXPECT_EQ(kept.getPreviewResolutionY(), 60.0);
}

TEST(BitmapHead, ResolutionRuleAndPhysicalPosition)
{
    struct Case
    {
        double x, y, expectedX, expectedY;
    };
    // Below 2 ppi on either axis (what writers that know no resolution put) counts as missing.
    const Case cases[] = {{0.5, 300.0, 72.0, 72.0}, {300.0, 0.99, 72.0, 72.0}, {300.0, 600.0, 300.0, 600.0},
        {1.0, 1.0, 72.0, 72.0}, {300.0, 1.99, 72.0, 72.0}, {2.0, 2.0, 2.0, 2.0}, {std::nan(""), 300.0, 72.0, 72.0}};
    // One bad axis replaces both: 0.5 x 300 becomes 72 x 72. The limit itself is valid, so 2.0
    // stays while 1.99 does not. NaN compares false with everything, so a plain "less than 2" test
    // would let it through; the rule has to catch it too.
    for (const auto& c : cases) {
        CqvBitmapHead h;
        h.setResolution(c.x, c.y);
        h.setFileResolution(c.x, c.y);
        EXPECT_EQ(h.getResolutionX(), c.expectedX) << c.x << " " << c.y;
        EXPECT_EQ(h.getResolutionY(), c.expectedY) << c.x << " " << c.y;
        EXPECT_EQ(h.getFileResolutionX(), c.expectedX);
        EXPECT_EQ(h.getFileResolutionY(), c.expectedY);
    }
    CqvBitmapHead h;
    h.setOrigin(1.0, 2.0);
    h.setResolution(300.0, 600.0);
    // Origin plus pixel divided by resolution, per axis: 1.0 + 30 / 300 = 1.1 and 2.0 + 60 / 600 =
    // 2.1.
    EXPECT_EQ(h.pixelToPhysical({30, 60}), CqvPointD(1.1, 2.1));
    CqvBitmapHead noResolution;
    noResolution.setOrigin(1.0, 2.0);
    // Without a resolution the divisor would be 0, so the result is the origin alone.
    EXPECT_EQ(noResolution.pixelToPhysical({30, 60}), CqvPointD(1.0, 2.0));
}

TEST(BitmapHead, SourceTestsOnTheParameterSet)
{
    struct Case
    {
        const char* isHdr; // nullptr: key missing
        const char* supportsIr;
        bool hdr, hdrWithIr;
    };
    const Case cases[] = {{nullptr, "TRUE ", false, false}, {"TRUE ", nullptr, true, false},
        {"TRUE ", "TRUE ", true, true}, {"FALSE ", "TRUE ", false, false}, {"TRUE", "TRUE", true, true}};
    // The texts occur with and without a trailing space, and both forms must count as true.
    // Infrared counts only together with HDR, so "TRUE " for it alone gives false.
    for (const auto& c : cases) {
        CqvBitmapHead h;
        if (c.isHdr) h.parameterSet().setValue("IsHDR", QString(c.isHdr));
        if (c.supportsIr) h.parameterSet().setValue("ScanModeSupportsIR", QString(c.supportsIr));
        EXPECT_EQ(h.isHDR(), c.hdr) << (c.isHdr ? c.isHdr : "-");
        EXPECT_EQ(h.isHDRWithIR(), c.hdrWithIr) << (c.isHdr ? c.isHdr : "-");
    }
    CqvBitmapHead h;
    EXPECT_TRUE(h.getCreatorVersion().isEmpty());
    h.parameterSet().setValue("General_CreatorVersion", QString("8.8.0z17"));
    EXPECT_EQ(h.getCreatorVersion(), "8.8.0z17");
}

TEST(BitmapHead, MakerNoteDefaultsWithoutANote)
{
    const CqvBitmapHead h;
    // Without a note the image kind is 1, not 0; the other values read as false, zero or empty.
    EXPECT_EQ(h.getMakerNoteImageKind(), 1);
    EXPECT_FALSE(h.isTransparencyFromMakerNote());
    EXPECT_EQ(h.getMakerNoteFrameRect(), CqvRectD());
    EXPECT_EQ(h.getMakerNoteRotation(), 0);
    EXPECT_EQ(h.getMakerNoteOffset(), CqvPointD());
    EXPECT_EQ(h.getMakerNoteOrientedOffset(), CqvPointD());
}

TEST(BitmapHead, MakerNoteOrientationTable)
{
    // Offset (a, b) = (0.25, 0.75) inches; every orientation value 0 to 7.
    struct Case
    {
        int orientation;
        int rotation;
        CqvPointD oriented;
    };
    // Both numbers are exact in binary, so the trip through fixed point and float loses nothing
    // and the points can be compared for equality.
    const double a = 0.25, b = 0.75;
    const Case cases[] = {
        {0, 0, {0, 0}}, {1, 0, {a, 0}}, // r 0
        {4, 1, {b, 0}}, {5, 1, {b, a}}, // r 1: only bit 2
        {2, 2, {0, b}}, {3, 2, {a, b}}, // r 2: only bit 1
        {6, 3, {0, 0}}, {7, 3, {0, a}}, // r 3: both
    };
    // Bit 1 of the orientation adds 2 to the rotation and bit 2 adds 1, so 6 gives 3. Bit 0 brings
    // in a, on x for rotations 0 and 2 and on y for 1 and 3. The offset b appears when just one of
    // bits 1 and 2 is set: on x for rotation 1, on y for 2. Thus 5 gives rotation 1 and (b, a).
    for (const auto& c : cases) {
        const CqvBitmapHead h
            = headWithMakerNote({{49162, 0, c.orientation}, {49165, 1, 2500}, {49166, 1, 7500}});
        EXPECT_EQ(h.getMakerNoteRotation(), c.rotation) << c.orientation;
        // The plain offset ignores the orientation and stays the same for all eight values.
        EXPECT_EQ(h.getMakerNoteOffset(), CqvPointD(double(0.25f), double(0.75f))) << c.orientation;
        EXPECT_EQ(h.getMakerNoteOrientedOffset(),
            CqvPointD(double(float(c.oriented.x)), double(float(c.oriented.y))))
            << c.orientation;
    }
}

TEST(BitmapHead, MakerNoteImageKindAndTransparency)
{
    struct Case
    {
        int hdr, negative, kodachrome;
        int expected;
    };
    const Case cases[] = {{0, 1, 1, 1}, {1, 1, 1, 2}, {1, 1, 0, 3}, {1, 0, 1, 2}, {1, 0, 0, 1}};
    // Without the HDR entry set the kind is 1 whatever the others say. With it, Kodachrome is
    // decided before negative, so 1, 1, 1 gives 2 and not 3, and neither of them gives 1 again.
    for (const auto& c : cases) {
        const CqvBitmapHead h
            = headWithMakerNote({{49157, 0, c.hdr}, {49167, 0, c.negative}, {49168, 0, c.kodachrome}});
        EXPECT_EQ(h.getMakerNoteImageKind(), c.expected) << c.hdr << c.negative << c.kodachrome;
    }
    EXPECT_TRUE(headWithMakerNote({{49159, 0, 1}}).isTransparencyFromMakerNote());
    EXPECT_FALSE(headWithMakerNote({{49159, 0, 0}}).isTransparencyFromMakerNote());
    // A foreign maker note (no signature) reads as no values.
    CqvBitmapHead foreign;
    const char nikon[] = "Nikon\0\x02\x10\0\0";
    // The text contains zero bytes, so its length has to come from sizeof, here 11 with the
    // closing zero; a string length would stop after 5.
    foreign.exif().setTagEntry(CqvExif::MakerNoteTag, SqvExifEntry(7, sizeof(nikon), nikon));
    EXPECT_EQ(foreign.getMakerNoteImageKind(), 1);
    EXPECT_EQ(foreign.getMakerNoteRotation(), 0);
}

TEST(BitmapHead, MakerNoteFrameRectIsOrdered)
{
    // Left 1.0, top 2.0, width -0.5, height 3.0 inches.
    const CqvBitmapHead h
        = headWithMakerNote({{49163, 1, 10000}, {49164, 1, 20000}, {49156, 1, -5000}, {49155, 1, 30000}});
    // The negative width puts the second edge at 1.0 - 0.5 = 0.5, left of the first, so the two
    // are exchanged. The height is positive, and 2.0 + 3.0 = 5.0 is already in order.
    const CqvRectD r = h.getMakerNoteFrameRect();
    EXPECT_EQ(r, CqvRectD(0.5, 2.0, 1.0, 5.0));
    EXPECT_LE(r.left, r.right);
    // The left and width entries are absent and count as 0. The height runs upwards from 2.0 to
    // -1.0, so top and bottom are exchanged.
    const CqvBitmapHead up = headWithMakerNote({{49164, 1, 20000}, {49155, 1, -30000}});
    EXPECT_EQ(up.getMakerNoteFrameRect(), CqvRectD(0.0, -1.0, 0.0, 2.0));
}

TEST(BitmapHead, MakerNoteValuesAndDamagedNotes)
{
    CqvExif exif;
    exif.setTagEntry(
        CqvExif::MakerNoteTag, makerNote({{49153, 1, 22000}, {49154, 0, -3}, {49153, 1, 10000}}));
    bool found = false;
    // 22000 / 10000 has no exact float form, hence the tolerant comparison. The later entry with
    // the same tag would give 1.0.
    EXPECT_FLOAT_EQ(exif.getQVMakerNotValueByTag(49153, &found), 2.2f); // the first entry of a tag wins
    EXPECT_TRUE(found);
    EXPECT_EQ(exif.getQVMakerNotValueByTag(49154), -3.0f);
    // A missing tag gives 0, which could also be a stored value, so only the flag tells the two
    // apart.
    EXPECT_EQ(exif.getQVMakerNotValueByTag(49999, &found), 0.0f);
    EXPECT_FALSE(found);
    // A valid note is not enough for this flag: this one has no entry 49157, while the cut note
    // below carries it with value 1 and gives true.
    EXPECT_FALSE(exif.hasOwnMakerNoteFlag());
    // A count that claims more entries than the bytes hold reads only what is there.
    SqvExifEntry note = makerNote({{49157, 0, 1}});
    // Leaves 6 header bytes and one entry of 8, dropping the closing mark, which reading must not
    // depend on.
    note.bytes.resize(14);
    // Changes the high byte of the count, so the note claims 0x7f01, or 32513, entries while
    // holding one.
    note.bytes[4] = 0x7f;
    note.count = uint32_t(note.bytes.size());
    CqvExif cut;
    cut.setTagEntry(CqvExif::MakerNoteTag, note);
    EXPECT_TRUE(cut.hasOwnMakerNoteFlag());
    uint16_t tag;
    uint8_t kind, count;
    int32_t value;
    // Entries are numbered from 0, so entry 1 would start at byte 6 + 8 = 14, just past the end.
    EXPECT_FALSE(cut.readQVMakerNotEntry(1, tag, kind, count, value));
    // The variable had no start value, so a 0 here shows that the failed read sets it.
    EXPECT_EQ(tag, 0);
    // A maker-note tag without bytes gives 0.
    CqvExif empty;
    empty.setTagEntry(CqvExif::MakerNoteTag, SqvExifEntry(7, 0, nullptr));
    EXPECT_EQ(empty.getQVMakerNotValueByTag(49157), 0.0f);
}

TEST(BitmapHead, MetadataBlocksCopyAsValues)
{
    CqvExif exif;
    // Type 5 is a rational, two 32-bit numbers with the low byte first here: 0x012c / 1 = 300.
    exif.setTagEntry(282, SqvExifEntry(5, 1, "\x2c\x01\0\0\x01\0\0\0"));
    const CqvExif copy(exif);
    EXPECT_TRUE(copy == exif);
    EXPECT_EQ(copy.getByteOrder(), CqvExif::byteOrderIntel);
    exif.clear();
    EXPECT_TRUE(exif.isEmpty());
    EXPECT_TRUE(copy.hasTag(282));

    CqvParameterSet set;
    set.setValue("IPTCByline", QString("A. Photographer"));
    set.setValue("IPTCKeywordCount", 2);
    // Keywords lie in fields of 64 characters. The last one is left unpadded, which gives 70
    // characters on input.
    set.setValue("IPTCKeywords", QString("first").leftJustified(64) + QString("second"));
    CqvIptc iptc;
    iptc.setFromParameterSet(set);
    EXPECT_EQ(iptc.getKeywordCount(), 2);
    EXPECT_EQ(iptc.getText(CqvIptc::KeywordsCode), "first, second");
    CqvIptc assigned;
    assigned = iptc;
    EXPECT_TRUE(assigned == iptc);
    iptc.clear();
    EXPECT_TRUE(iptc.isEmpty());
    EXPECT_EQ(assigned.getText(592), "A. Photographer");
    QString buffer;
    assigned.toParameterSet().getString("IPTCKeywords", buffer);
    // On output the last keyword is padded as well, so two keywords take 2 x 64 = 128 characters.
    EXPECT_EQ(buffer.length(), 128);
}

// Swaps on one thread while another reads the legal-rect bottom: every read sees one of the
// two values, never a torn or intermediate one (run under ThreadSanitizer to check the locking).
TEST(BitmapHead, LegalRectBottomReadsDuringSwaps)
{
    // Both values are set before the reader starts, so the unset -1 can never be seen and would
    // count as a bad read.
    CqvBitmapHead a, b;
    a.setLegalRectBottom(5);
    b.setLegalRectBottom(7);
    std::atomic<bool> done {false};
    std::atomic<int> badReads {0};
    // The lambda refers to local variables, so the thread must have ended before this function
    // returns.
    QThread* reader = QThread::create([&] {
        while (!done.load()) {
            const int v = a.getLegalRectBottom();
            if (v != 5 && v != 7) ++badReads;
        }
    });
    reader->start();
    for (int i = 0; i < 20000; ++i) a.swap(b);
    // Has to come before the wait, since the reader loops until it sees the flag.
    done = true;
    reader->wait();
    // QThread::create hands the object to the caller, and a QThread may be deleted only after it
    // has finished, hence the wait first.
    delete reader;
    EXPECT_EQ(badReads.load(), 0);
    EXPECT_EQ(a.getLegalRectBottom(), 5); // an even number of swaps
    EXPECT_EQ(b.getLegalRectBottom(), 7);
}
