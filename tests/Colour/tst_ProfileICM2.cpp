/*
 * Checks CqvProfileICM2, which opens ICC profiles through the NqvIcm layer, reads their class,
 * colour space and description, and writes new profiles element by element. Most inputs are system
 * profiles, used as they are or passed through rebuild, which edits the header or replaces and
 * drops single elements, so that a result can be traced to one change. Written elements are
 * fetched through the profile handle and compared as big-endian bytes, which keeps these checks
 * apart from the reading code of the class.
 */
#include "Colour/qvProfileICM2.h"

#include "qvTestEnv.h"
#include "qvTestProfiles.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

using NqvIcm::signature;
using NqvTestEnv::readFile;
using NqvTestEnv::writeFile;
using NqvTestProfiles::big16;
using NqvTestProfiles::big32;
using NqvTestProfiles::rebuild;
using NqvTestProfiles::systemProfile;

namespace {
// Fetches the raw bytes of one element in two calls: the first passes no buffer and gets the size,
// the second fills an array of that size. A missing element gives an empty array, so checking the
// size also proves that the element exists.
QByteArray element(const CqvProfileICM2& profile, quint32 tag)
{
    NqvIcm::HqvIcmProfile handle = profile.getHandle();
    quint32 size = 0;
    if (!NqvIcm::getProfileElement(handle, tag, 0, &size, nullptr)) return {};
    QByteArray bytes(int(size), '\0');
    NqvIcm::getProfileElement(handle, tag, 0, &size, bytes.data());
    return bytes;
}

// Reads four characters as a big-endian number, the way tags stand in a profile: "rTRC" gives
// 0x72545243. The text needs at least four characters.
quint32 tagOf(const char* text)
{
    return qFromBigEndian<quint32>(text);
}

// The last list names the elements to drop; the header and the other elements get no change.
QByteArray withoutDescription(const QString& file)
{
    return rebuild(readFile(systemProfile(file)), {}, {}, {signature("desc")});
}
} // namespace

TEST(ProfileICM2, RealProfilesLoadWithTheirClassAndSpace)
{
    struct Case
    {
        const char* file;
        // Expected getColorSpace(): 1 for gray, 3 for RGB and 5 for Lab.
        int space;
        bool input;
        bool output;
        // This text comes from inside the profile and can differ from the file name, as "Gray
        // CIE*L" in Gray-CIE_L.icc does.
        const char* description;
    };
    const Case cases[] = {
        {"sRGB.icc", 3, true, true, "sRGB"},
        {"compatibleWithAdobeRGB1998.icc", 3, true, true, "Compatible with Adobe RGB (1998)"},
        {"Gray.icc", 1, true, true, "Gray"},
        {"Gray-CIE_L.icc", 1, true, true, "Gray CIE*L"},
        {"ITULab.icc", 5, true, true, "ITULab"},
        {"CineLogCurve.icc", 5, true, true, "CineLogCurve"},
        {"LStar-RGB.icc", 3, true, true, "Lstar-RGB.icc"},
    };
    for (const auto& c : cases) {
        const QString path = "file:" + systemProfile(c.file);
        CqvProfileICM2 profile;
        profile.setFile(path);
        ASSERT_TRUE(profile.isValid()) << c.file;
        EXPECT_TRUE(profile.isFileProfile());
        EXPECT_EQ(profile.getFilePath(), path);
        EXPECT_EQ(profile.getColorSpace(), c.space) << c.file;
        EXPECT_EQ(profile.isInputProfile(), c.input) << c.file;
        EXPECT_EQ(profile.isOutputProfile(), c.output) << c.file;
        EXPECT_EQ(profile.getDescription(), QString::fromLatin1(c.description)) << c.file;

        // copies into the base type keep what was read; memory profiles read the same
        const CqvProfileBase copy(profile);
        EXPECT_EQ(copy.getColorSpace(), c.space);
        EXPECT_EQ(copy.getDisplayName(), QString::fromLatin1(c.description));
        const QByteArray bytes = readFile(systemProfile(c.file));
        CqvProfileICM2 memory;
        memory.setFromMemory(bytes.constData(), quint32(bytes.size()));
        EXPECT_TRUE(memory.isMemoryProfile()) << c.file;
        // Sameness goes by the description, so a memory profile and a file profile can match.
        EXPECT_TRUE(memory.isSameProfile(&profile));
    }
}

TEST(ProfileICM2, ClassDecidesTheCapabilities)
{
    const QByteArray source = readFile(systemProfile("sRGB.icc"));
    struct Case
    {
        const char* deviceClass;
        bool valid;
        bool input;
        bool output;
    };
    // Scanner profiles serve only as input and printer profiles only as output, while display and
    // colour space profiles do both. The named colour class is refused, and a refused profile
    // reports neither ability.
    const Case cases[] = {{"scnr", true, true, false}, {"prtr", true, false, true},
        {"mntr", true, true, true}, {"spac", true, true, true}, {"nmcl", false, false, false}};
    for (const auto& c : cases) {
        const QByteArray bytes
            = rebuild(source, [&](NqvIcm::SqvIcmHeader& h) { h.deviceClass = tagOf(c.deviceClass); });
        CqvProfileICM2 profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        EXPECT_EQ(profile.isValid(), c.valid) << c.deviceClass;
        profile.getColorSpace();
        EXPECT_EQ(profile.isInputProfile(), c.input) << c.deviceClass;
        EXPECT_EQ(profile.isOutputProfile(), c.output) << c.deviceClass;
    }
}

TEST(ProfileICM2, DeviceLinksAndForeignSpacesAreInvalid)
{
    QTemporaryDir dir;
    // One table serves both directions, A2B0 and B2A0, in each of the rebuilt profiles.
    const QByteArray table = CqvProfileICM2::labTableElement(3, 2, 256, 256);
    const QByteArray source = readFile(systemProfile("CineLogCurve.icc"));
    struct Case
    {
        const char* name;
        quint32 deviceClass;
        quint32 space;
        quint32 connection;
    };
    // The last case has the class "spac", which the test above accepts with RGB, so there the
    // refusal is due to the HSV space.
    const Case cases[] = {
        {"link.icc", signature("link"), signature("RGB "), signature("RGB ")},
        {"xyz.icc", signature("abst"), signature("XYZ "), signature("XYZ ")},
        {"hsv.icc", signature("spac"), signature("HSV "), signature("Lab ")},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = rebuild(source,
            [&](NqvIcm::SqvIcmHeader& h) {
                h.deviceClass = c.deviceClass;
                h.colorSpace = c.space;
                h.connectionSpace = c.connection;
            },
            {{signature("A2B0"), table}, {signature("B2A0"), table}});
        // the layer takes them: only the profile class refuses them
        NqvIcm::HqvIcmProfile handle = NqvIcm::openProfileMemory(bytes.constData(), bytes.size());
        EXPECT_TRUE(NqvIcm::isProfileValid(handle)) << c.name;
        // This handle was opened here directly and belongs to no profile object, so the test
        // closes it itself.
        NqvIcm::closeProfile(handle);

        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(writeFile(path, bytes));
        CqvProfileICM2 profile;
        profile.setFile("file:" + path);
        EXPECT_FALSE(profile.isValid()) << c.name;
        // A refused file is not kept as a mere path either.
        EXPECT_FALSE(profile.isFileProfile());
    }
}

TEST(ProfileICM2, BrokenBytesAreInvalid)
{
    const QByteArray good = readFile(systemProfile("Gray.icc"));
    QByteArray truncatedTable = good;
    // Bytes 128 to 131 hold the tag count, so this sets its lowest byte to 127.
    truncatedTable[131] = char(0x7f); // far more tags than the profile can hold
    QByteArray badOffset = good;
    // Table entries start at byte 132 with a four-byte tag, followed by the offset. Changing the
    // offset's highest byte moves it to at least 0x7f000000.
    badOffset[132 + 4] = char(0x7f); // first element starts beyond the end
    QByteArray noSignature = good;
    // Bytes 36 to 39 hold the "acsp" mark that every ICC profile carries.
    noSignature[36] = 'x';
    // A gray profile needs its tone curve, so the loss of this one element makes it invalid.
    const QByteArray noTone = rebuild(good, {}, {}, {signature("kTRC")});
    for (const QByteArray& bytes : {truncatedTable, badOffset, noSignature, noTone, good.left(200)}) {
        CqvProfileICM2 profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        EXPECT_FALSE(profile.isValid());
        // No open handle may remain after a refusal.
        EXPECT_EQ(profile.getHandle(), nullptr);
    }
}

TEST(ProfileICM2, MissingDescriptionFallsBackToTheFileName)
{
    QTemporaryDir dir;
    // The name has two dots on purpose: only the last part, ".icc", may be cut off.
    const QString path = dir.filePath("Film Scanner.v2.icc");
    ASSERT_TRUE(writeFile(path, withoutDescription("Gray.icc")));
    CqvProfileICM2 profile;
    profile.setFile("file:" + path);
    ASSERT_TRUE(profile.isValid());
    EXPECT_EQ(profile.getDescription(), QStringLiteral("Film Scanner.v2"));
    EXPECT_EQ(profile.getDisplayName(), QStringLiteral("Film Scanner.v2"));

    const QByteArray bytes = withoutDescription("Gray.icc");
    // The same bytes without a file have no name to fall back on, which leaves the fixed text.
    CqvProfileICM2 memory;
    memory.setFromMemory(bytes.constData(), quint32(bytes.size()));
    EXPECT_EQ(memory.getDescription(), QStringLiteral("Unnamed (maybe broken)"));
}

TEST(ProfileICM2, DescriptionTextIsReadUpToZeroOrEnd)
{
    const QByteArray source = readFile(systemProfile("Gray.icc"));
    // Puts desc in place of the description element of Gray.icc and returns what a memory profile
    // reads from it.
    auto descriptionOf = [&](const QByteArray& desc) {
        const QByteArray bytes = rebuild(source, {}, {{signature("desc"), desc}});
        CqvProfileICM2 profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        return profile.getDescription();
    };
    // no terminating zero: the text runs to the end of the element
    QByteArray open = QByteArray("desc\0\0\0\0\0\0\0\x05", 12) + "Fil\xe9m";
    // The count field says 5 and exactly five characters follow, so reading has to stop at the end
    // of the element. The byte 0xe9 is é in Latin-1.
    EXPECT_EQ(descriptionOf(open), QString::fromLatin1("Fil\xe9m"));
    // shorter than the element's header: no text at all
    EXPECT_EQ(descriptionOf(QByteArray("desc\0\0\0\0", 8)), QStringLiteral("Unnamed (maybe broken)"));
    // what the writer writes is read back, Latin-1 both ways
    EXPECT_EQ(descriptionOf(CqvProfileICM2::descElement(QString::fromLatin1("M\xfcller RGB"))),
        QString::fromLatin1("M\xfcller RGB"));
}

TEST(ProfileICM2, WritersGiveTheElementBytes)
{
    CqvProfileICM2 profile;
    // There is no profile to write into before createEmpty, so the setter refuses.
    EXPECT_FALSE(profile.setToneCurves({2.2}, {1.8}, {1.0}));
    profile.createEmpty(QString());
    ASSERT_TRUE(profile.setToneCurves({2.2}, {1.8}, {1.0}));
    const struct
    {
        const char* tag;
        // The exponent with eight fraction bits, rounded: 2.2 · 256 = 563.2 gives 0x0233, and 1.8
        // · 256 = 460.8 gives 0x01CD.
        quint16 entry;
    } curves[] = {{"rTRC", 0x0233}, {"gTRC", 0x01CD}, {"bTRC", 0x0100}};
    for (const auto& c : curves) {
        const QByteArray curv = element(profile, tagOf(c.tag));
        // 12 bytes of header and one two-byte entry make 14, filled up to a multiple of four.
        ASSERT_EQ(curv.size(), 16) << c.tag;
        EXPECT_EQ(big32(curv, 0), signature("curv"));
        EXPECT_EQ(big32(curv, 8), 1u);
        EXPECT_EQ(big16(curv, 12), c.entry) << c.tag;
    }
    // Several values become table entries, again multiplied by 256: 255.99 · 256 = 65533.44 gives
    // 0xFFFD. Three entries need 12 + 6 = 18 bytes, filled up to 20.
    const QByteArray table = CqvProfileICM2::curvElement({0.0, 128.0, 255.99});
    ASSERT_EQ(table.size(), 20);
    EXPECT_EQ(big16(table, 12), 0);
    EXPECT_EQ(big16(table, 14), 0x8000);
    EXPECT_EQ(big16(table, 16), 0xFFFD);
    EXPECT_EQ(CqvProfileICM2::curvElement({}).size(), 16);

    ASSERT_TRUE(profile.setWhitePoint(0.96417, 1.0, 0.82487));
    const QByteArray white = element(profile, signature("wtpt"));
    ASSERT_EQ(white.size(), 20);
    EXPECT_EQ(big32(white, 0), signature("XYZ "));
    // XYZ values have sixteen fraction bits: 0.96417 · 65536 = 63187.8 is rounded to 63188, which
    // is 0xF6D4.
    EXPECT_EQ(big32(white, 8), 0x0000F6D4u);
    EXPECT_EQ(big32(white, 12), 0x00010000u);
    EXPECT_EQ(big32(white, 16), 0x0000D32Bu);

    ASSERT_TRUE(profile.setDescription(QStringLiteral("abc")));
    const QByteArray desc = element(profile, signature("desc"));
    // The count of 4 includes the terminating zero. With 12 bytes before the text and 15 after it
    // the size is 12 + 4 + 15 = 31, without filling up.
    ASSERT_EQ(desc.size(), 31);
    EXPECT_EQ(big32(desc, 8), 4u);
    EXPECT_EQ(desc.mid(12, 4), QByteArray("abc\0", 4));
    ASSERT_TRUE(profile.setCopyright(QStringLiteral("free")));
    EXPECT_EQ(element(profile, signature("cprt")), QByteArray("text\0\0\0\0free\0", 13));
}

TEST(ProfileICM2, LabProfileHasSymmetricIdentityTables)
{
    CqvProfileICM2 lab;
    lab.createLabSpaceProfile();
    NqvIcm::HqvIcmProfile handle = lab.getHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(NqvIcm::isProfileValid(handle));
    const QByteArray a2b = element(lab, signature("A2B0"));
    // 52 bytes of header, three input ramps of 256 two-byte entries (1536), 2³ grid points of
    // three values (48) and three output ramps (1536) make 3172.
    ASSERT_EQ(a2b.size(), 3172);
    EXPECT_EQ(a2b, element(lab, signature("B2A0")));
    EXPECT_EQ(element(lab, signature("desc")).size(), 28);
    EXPECT_EQ(element(lab, signature("cprt")).size(), 9);
    EXPECT_EQ(element(lab, signature("wtpt")).size(), 20);

    // ramps run from 0 to 65535; the eight grid corners map to themselves
    const int gridStart = 52 + 6 * 256;
    EXPECT_EQ(big16(a2b, 52), 0);
    // Entry i of the ramp is i · 257, so 128 gives 32896 and 255 gives 65535.
    EXPECT_EQ(big16(a2b, 52 + 2 * 128), 32896);
    EXPECT_EQ(big16(a2b, 52 + 2 * 255), 65535);
    for (int point = 0; point < 8; ++point)
        for (int c = 0; c < 3; ++c) {
            // The first channel varies slowest: point 4, binary 100, has 65535 in the first
            // channel and 0 in the other two.
            const int bit = (point >> (2 - c)) & 1;
            EXPECT_EQ(big16(a2b, gridStart + 6 * point + 2 * c), bit ? 65535 : 0) << point << "/" << c;
        }

    NqvIcm::SqvIcmHeader header;
    ASSERT_TRUE(NqvIcm::getProfileHeader(handle, &header));
    EXPECT_EQ(header.deviceClass, signature("spac"));
    EXPECT_EQ(header.colorSpace, signature("Lab "));
    // Version 2.1 in the ICC header's coding.
    EXPECT_EQ(header.version, 0x02100000u);
    EXPECT_EQ(header.illuminant[0], 0x0000F6D4);
    EXPECT_EQ(header.illuminant[2], 0x0000D32B);

    // the saved bytes are a profile of their own
    const QByteArray bytes = NqvIcm::profileToBytes(handle);
    CqvProfileICM2 reopened;
    reopened.setFromMemory(bytes.constData(), quint32(bytes.size()));
    EXPECT_TRUE(reopened.isValid());
    EXPECT_EQ(reopened.getColorSpace(), 5);
}

TEST(ProfileICM2, AssignmentReadsTheProfileAfresh)
{
    CqvProfileBase plain;
    plain.setFile("file:" + systemProfile("sRGB.icc"));
    // The base class does not open the file, so the description can only appear once the engine
    // class takes the profile over.
    EXPECT_TRUE(plain.getDescription().isEmpty());
    CqvProfileICM2 engine;
    engine = plain;
    EXPECT_TRUE(engine.isFileProfile());
    EXPECT_EQ(engine.getDescription(), QStringLiteral("sRGB"));
    EXPECT_EQ(engine.getColorSpace(), 3);

    CqvProfileBase missing;
    missing.setFile("file:/no/such/profile.icc");
    // engine still describes sRGB at this point; a failed opening has to clear that as well.
    engine = missing;
    EXPECT_FALSE(engine.isValid());
    EXPECT_TRUE(engine.getDescription().isEmpty());
}

TEST(ProfileICM2, DamagedBytesNeverCrashTheReader)
{
    // every truncation and a sweep of single damaged bytes over the header and the tag table
    const QByteArray good = readFile(systemProfile("Gray-CIE_L.icc"));
    ASSERT_FALSE(good.isEmpty());
    int validCount = 0;
    // The upper end is included, so the last round passes the whole profile, the one length
    // expected to be valid.
    for (int length = 0; length <= good.size(); ++length) {
        CqvProfileICM2 profile;
        profile.setFromMemory(good.constData(), quint32(length));
        validCount += profile.isValid() ? 1 : 0;
    }
    EXPECT_EQ(validCount, 1); // only the whole profile
    // 200 bytes cover the 128-byte header, the tag count and the first five table entries of 12
    // bytes.
    for (int at = 0; at < qMin(good.size(), 200); ++at) {
        for (char value : {'\0', '\x7f', '\xff'}) {
            QByteArray damaged = good;
            damaged[at] = value;
            CqvProfileICM2 profile;
            profile.setFromMemory(damaged.constData(), quint32(damaged.size()));
            // Validity itself is not expected either way: a value equal to the old byte, for
            // example, damages nothing. The loop mainly proves that opening and reading come to an
            // end.
            if (profile.isValid()) EXPECT_GE(profile.getColorSpace(), 0);
        }
    }
}
