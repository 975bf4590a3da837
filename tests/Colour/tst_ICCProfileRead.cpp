#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLinkedTag.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCRawEntry.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"

#include "Platform/qvIcm.h"

#include "qvCappedProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

#include <memory>

using NqvIcm::signature;

namespace {
QByteArray bytesOf(CqvICCProfile& profile)
{
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    EXPECT_TRUE(profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written));
    EXPECT_EQ(written, quint32(bytes.size()));
    return bytes;
}

bool readBytes(CqvICCProfile& profile, const QByteArray& bytes)
{
    return profile.fromMemory(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

quint32 big32(const QByteArray& b, int offset)
{
    return qFromBigEndian<quint32>(b.constData() + offset);
}

void put32(QByteArray& b, int offset, quint32 value)
{
    qToBigEndian<quint32>(value, b.data() + offset);
}

// An RGB matrix-and-curves profile: gamma curves and colorants.
CqvICCProfile matrixProfile(double gamma)
{
    CqvICCProfile profile;
    const CqvICCCurveEntry curve(gamma);
    const double red[3] = {0.4361, 0.2225, 0.0139}, green[3] = {0.3851, 0.7169, 0.0971},
                 blue[3] = {0.1431, 0.0606, 0.7141};
    const double d50[3] = {0.9642, 1.0, 0.8249};
    const CqvICCXYZEntry r(red, 1), g(green, 1), b(blue, 1), w(d50, 1);
    const CqvICCDescriptionEntry description("matrix test");
    profile.addTag(signature("desc"), &description);
    profile.addTag(signature("wtpt"), &w);
    for (const char* t : {"rTRC", "gTRC", "bTRC"})
        profile.addTag((quint32(uchar(t[0])) << 24) | (quint32(uchar(t[1])) << 16)
                | (quint32(uchar(t[2])) << 8) | quint32(uchar(t[3])),
            &curve);
    profile.addTag(signature("rXYZ"), &r);
    profile.addTag(signature("gXYZ"), &g);
    profile.addTag(signature("bXYZ"), &b);
    return profile;
}
} // namespace

TEST(ICCProfileRead, LinkedTablesComeBackAsThreeEqualTables)
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    ASSERT_TRUE(lab);
    EXPECT_TRUE(lab->getCopyright().contains("Copyright"));
    EXPECT_TRUE(lab->getCopyright().contains("Quillmoor Labs AG"));
    EXPECT_EQ(lab->getCopyright().size(), 33);
    const QByteArray first = bytesOf(*lab);
    CqvICCProfile read;
    ASSERT_TRUE(readBytes(read, first));
    EXPECT_EQ(read.tagCount(), 9);
    EXPECT_EQ(read.getDescription(), QStringLiteral("qvLabProfile"));
    const auto* a2b0 = read.findTag(signature("A2B0"));
    const auto* a2b1 = read.findTag(signature("A2B1"));
    ASSERT_TRUE(a2b0 && a2b1);
    EXPECT_EQ(a2b1->getLinkTarget(), nullptr);
    EXPECT_NE(a2b0->getEntry(), a2b1->getEntry());
    // written again, the table is stored three times, and that is stable
    const QByteArray second = bytesOf(read);
    EXPECT_EQ(second.size(), int(first.size() + 4 * 124));
    EXPECT_NE(big32(second, 132 + 12 * 4 + 4), big32(second, 132 + 12 * 3 + 4));
    CqvICCProfile again;
    ASSERT_TRUE(readBytes(again, second));
    EXPECT_EQ(bytesOf(again), second);
    // the header comes back as it was written
    EXPECT_EQ(read.headerField(12), signature("spac"));
    // the size field is the size this system writes: three tables now
    EXPECT_EQ(read.headerField(0), quint32(second.size()));
}

TEST(ICCProfileRead, ShortFilesUnknownTagsAndBadCurves)
{
    CqvICCProfile profile = matrixProfile(2.2);
    CqvICCProfile read;
    // 100 bytes: no profile, a zero header
    CqvLogCapture log;
    EXPECT_FALSE(readBytes(read, bytesOf(profile).left(100)));
    EXPECT_EQ(read.tagCount(), 0);
    for (int offset = 0; offset < 128; offset += 4) EXPECT_EQ(read.headerField(offset), 0u);
    EXPECT_EQ(log.lines().size(), 1);

    // unknown tags ('chad', 'vcgt') are kept and written back unchanged
    const QByteArray chad(44, '\x42');
    const CqvICCRawEntry raw(reinterpret_cast<const uchar*>(chad.constData()), chad.size());
    profile.addTag(signature("chad"), &raw);
    const QByteArray withChad = bytesOf(profile);
    ASSERT_TRUE(readBytes(read, withChad));
    ASSERT_TRUE(read.findTag(signature("chad")));
    EXPECT_EQ(bytesOf(read), withChad);

    // a known tag with a curve count of 0 fails the whole read
    QByteArray bad = withChad;
    const CqvICCTag* trc = profile.findTag(signature("gTRC"));
    put32(bad, int(trc->offset()) + 8, 0);
    log.take();
    EXPECT_FALSE(readBytes(read, bad));
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.text().contains("'gTRC'"));
}

TEST(ICCProfileRead, CraftedProfilesFailQuickly)
{
    CqvICCProfile base = matrixProfile(1.8);
    const QByteArray good = bytesOf(base);
    const int firstRecord = 132;
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // -1: either (only speed and the log line matter)
        int read;
    };
    std::vector<Case> cases;
    {
        // an 'A2B0' of g = o = 255 announced in a 300-byte file
        QByteArray b(300, '\0');
        b.replace(0, 128, good.left(128));
        put32(b, 128, 1);
        put32(b, 132, signature("A2B0"));
        put32(b, 136, 144);
        put32(b, 140, 156);
        put32(b, 144, signature("mft2"));
        b[152] = 3;
        b[153] = char(255);
        b[154] = char(255);
        // two-entry input and output tables
        b[144 + 49] = 2;
        b[144 + 51] = 2;
        cases.push_back({"g = o = 255 in 300 bytes", b, 0});
    }
    {
        QByteArray b = good;
        put32(b, firstRecord + 4, 0x7ffffff0);
        cases.push_back({"offset past the end", b, 0});
        b = good;
        put32(b, firstRecord + 4, 8);
        cases.push_back({"offset before its record", b, 0});
        b = good;
        put32(b, 128, 0xFFFFFFFF);
        cases.push_back({"tag count 0xFFFFFFFF", b, -1});
        b = good;
        put32(b, int(base.findTag(signature("rTRC"))->offset()) + 8, 0x7FFFFFFF);
        cases.push_back({"curve count 0x7FFFFFFF", b, 0});
        b = good;
        put32(b, int(base.findTag(signature("desc"))->offset()) + 8, 0xFFFFFFF0);
        cases.push_back({"'desc' count 0xFFFFFFF0", b, 0});
    }
    {
        CqvICCProfile withText = matrixProfile(1.8);
        const CqvICCTextEntry text("no end");
        withText.addTag(signature("cprt"), &text);
        QByteArray b = bytesOf(withText);
        const CqvICCTag* cprt = withText.findTag(signature("cprt"));
        // the zero replaced and the data made the file's last bytes
        b.truncate(int(cprt->offset() + cprt->size()));
        b[b.size() - 1] = 'x';
        cases.push_back({"'text' without zero", b, 0});
    }
    for (const Case& c : cases) {
        QElapsedTimer timer;
        timer.start();
        CqvLogCapture log;
        CqvICCProfile read;
        const bool ok = readBytes(read, c.bytes);
        if (c.read >= 0) EXPECT_EQ(ok, c.read != 0) << c.what;
        EXPECT_GE(log.lines().size(), 1) << c.what;
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
    }

    // 'mft1' under 'A2B0' stays bytes and colours nothing
    CqvICCProfile withTable = matrixProfile(1.8);
    const CqvICCLut16Entry lut(3, 3, 2, 2, 2);
    withTable.addTag(signature("A2B0"), &lut);
    QByteArray b = bytesOf(withTable);
    put32(b, int(withTable.findTag(signature("A2B0"))->offset()), signature("mft1"));
    CqvICCProfile read;
    ASSERT_TRUE(readBytes(read, b));
    EXPECT_FALSE(read.findTag(signature("A2B0"))->isKnown());
    const double device[3] = {0.5, 0.5, 0.5};
    double result[3];
    EXPECT_FALSE(read.deviceToPcs(0, false, device, result, nullptr, nullptr));
    EXPECT_EQ(bytesOf(read), b);
}

TEST(ICCProfileRead, EvaluationTextsAndEditing)
{
    CqvICCProfile profile = matrixProfile(2.2);
    const double white[3] = {1, 1, 1};
    double xyz[3];
    ASSERT_TRUE(profile.deviceToPcs(0, false, white, xyz, nullptr, nullptr));
    // the sum of the three colorants (as stored, 1/65536 steps)
    EXPECT_NEAR(xyz[0], 0.4361 + 0.3851 + 0.1431, 3e-5);
    EXPECT_NEAR(xyz[1], 0.2225 + 0.7169 + 0.0606, 3e-5);
    EXPECT_NEAR(xyz[2], 0.0139 + 0.0971 + 0.7141, 3e-5);
    EXPECT_FALSE(profile.deviceToPcs(3, false, white, xyz, nullptr, nullptr));
    double lab[3];
    ASSERT_TRUE(profile.deviceToPcs(1, true, white, lab, nullptr, nullptr));
    EXPECT_NEAR(lab[0], 100, 0.01);

    struct Name
    {
        const char* file;
        const char* description;
    };
    const Name names[]
        = {{"printer.v2.icc", "printer.v2"}, {"plain", "plain"}, {"caf\xc3\xa9.icc", "caf\xe9"}};
    for (const Name& n : names) {
        ASSERT_TRUE(profile.setDescriptionFromFileName(QString::fromUtf8(n.file)));
        EXPECT_EQ(profile.getDescription(), QString::fromLatin1(n.description));
    }

    // kind 2 edits 'gamt' whatever the intent; the callback's context is the scale array
    CqvICCProfile tables = matrixProfile(1.0);
    const CqvICCLut16Entry lut(3, 1, 3, 2, 2);
    tables.addTag(signature("gamt"), &lut);
    tables.addTag(signature("B2A0"), &lut);
    double scale[4] = {255, 255, 255, 7};
    auto setSeven
        = [](void* context, const double*, double* out) { out[0] = static_cast<double*>(context)[3]; };
    ASSERT_TRUE(tables.transformLutTag(2, 9, setSeven, scale));
    const auto* gamt = dynamic_cast<const CqvICCLut16Entry*>(tables.findTag(signature("gamt"))->getEntry());
    EXPECT_EQ(gamt->grid()[13], quint16(7 * 65535 / 255.0));
    EXPECT_FALSE(tables.transformLutTag(1, 3, setSeven, scale));
    EXPECT_FALSE(tables.transformLutTag(3, 0, setSeven, scale));
    EXPECT_FALSE(tables.transformLutTag(0, 0, setSeven, scale));
    EXPECT_TRUE(tables.transformLutTag(1, 0, setSeven, scale));
    // four outputs would take the caller's own data for a fourth scale
    const CqvICCLut16Entry four(3, 4, 3, 2, 2);
    tables.addTag(signature("B2A1"), &four);
    EXPECT_FALSE(tables.transformLutTag(1, 1, setSeven, scale));
}

TEST(ICCProfileRead, LinksFollowReplacementAndCopies)
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    ASSERT_TRUE(lab);
    // replacing a linked-to table moves its links to the new one
    const CqvICCLut16Entry bigger(3, 3, 5, 2, 2);
    ASSERT_TRUE(lab->addTag(signature("A2B0"), &bigger));
    EXPECT_EQ(lab->findTag(signature("A2B1"))->getEntry(), lab->findTag(signature("A2B0"))->getEntry());
    const QByteArray written = bytesOf(*lab);
    EXPECT_EQ(lab->findTag(signature("A2B2"))->size(), quint32(bigger.length()));
    EXPECT_EQ(big32(written, 132 + 12 * 4 + 4), big32(written, 132 + 12 * 3 + 4));

    // a copy links to its own tags and outlives the original
    CqvICCProfile copy;
    copy = *lab;
    const CqvICCTag* copyTarget = copy.findTag(signature("B2A1"))->getLinkTarget();
    EXPECT_EQ(copyTarget, copy.findTag(signature("B2A0")));
    lab.reset();
    EXPECT_EQ(bytesOf(copy), written);
}

TEST(ICCProfileRead, FilesAndMessages)
{
    QTemporaryDir dir;
    CqvICCProfile profile = matrixProfile(2.2);
    CqvLogCapture log;
    const QString missing = dir.filePath("missing/folder/p.icc");
    EXPECT_FALSE(profile.toDisk(missing));
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("CqvICCProfile::toDisk: opening the file named '%1' for writing failed. ERROR!")
            .arg(missing)));
    const QString path = dir.filePath("p.icc");
    ASSERT_TRUE(profile.toDisk("file:" + path));
    CqvICCProfile read("file:" + path);
    EXPECT_EQ(read.getDescription(), QStringLiteral("matrix test"));
    log.take();
    EXPECT_FALSE(read.fromDisk(dir.filePath("none.icc")));
    EXPECT_EQ(log.lines(), QStringList("qvDebug: CqvICCProfile::fromDisk: file does not exist"));
    EXPECT_FALSE(read.fromDisk(QString()));
    // a file larger than any profile is refused before it is read
    QFile large(dir.filePath("large.icc"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(65 * 1024 * 1024));
    large.close();
    log.take();
    EXPECT_FALSE(read.fromDisk(large.fileName()));
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_FALSE(CqvICCProfile::getSystemProfileFolder().startsWith("file:"));
    EXPECT_FALSE(CqvICCProfile::getSystemProfileFolder().isEmpty());
}

TEST(ICCProfileRead, TablesWithMoreOutputsGiveTheirFirstThree)
{
    // 7 outputs: the scales of the connection space cover three, the others count as 1
    CqvICCProfile wide(signature("scnr"), signature("RGB "), signature("Lab "));
    CqvICCProfile narrow(signature("scnr"), signature("RGB "), signature("Lab "));
    const CqvICCLut16Entry seven(3, 7, 3, 2, 2), three(3, 3, 3, 2, 2);
    wide.addTag(signature("A2B0"), &seven);
    narrow.addTag(signature("A2B0"), &three);
    const double device[3] = {0.2, 0.5, 0.9};
    double a[3], b[3];
    ASSERT_TRUE(wide.deviceToPcs(0, true, device, a, nullptr, nullptr));
    ASSERT_TRUE(narrow.deviceToPcs(0, true, device, b, nullptr, nullptr));
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(a[c], b[c]);
}

namespace {
// A profile of `records` tag records that all point at one block of `blockBytes` bytes behind
// the table: an 'mft2' table of three inputs and outputs on a grid of 33 under `known`
// records, raw bytes under unknown ones. Signatures count up from 'zz00' for unknown records.
QByteArray overlappingProfile(int records, bool known)
{
    QByteArray block;
    if (known) {
        const int grid = 33;
        block = QByteArray(52, '\0');
        put32(block, 0, signature("mft2"));
        block[8] = 3;
        block[9] = 3;
        block[10] = char(grid);
        for (int k = 0; k < 3; ++k) put32(block, 12 + 16 * k, 0x10000);
        block[49] = 2;
        block[51] = 2;
        block += QByteArray(3 * 2 * 2 + grid * grid * grid * 3 * 2 + 3 * 2 * 2, '\x11');
    } else {
        block = QByteArray(1 << 20, '\x22');
    }
    const int table = 128 + 4 + 12 * records;
    QByteArray profile(table, '\0');
    put32(profile, 36, signature("acsp"));
    put32(profile, 128, quint32(records));
    for (int i = 0; i < records; ++i) {
        const int record = 132 + 12 * i;
        put32(profile, record, known ? signature("A2B0") : signature("zz00") + quint32(i));
        // Each record starts a few bytes further in, so no two are the same placement.
        put32(profile, record + 4, quint32(table + (known ? 0 : 4 * i)));
        put32(profile, record + 8, quint32(block.size() - (known ? 0 : 4 * i)));
    }
    profile += block;
    put32(profile, 0, quint32(profile.size()));
    return profile;
}
} // namespace

// Thousands of records naming one block keep no more of it than the profile holds, with one
// warning; the profile still reads. Each case runs in a child of its own, so the peaks stay apart.
void expectOverlapsBounded(bool known)
{
    const QByteArray bytes = overlappingProfile(2000, known);
    CqvLogCapture log;
    CqvICCProfile profile;
    bool read = false;
    const qint64 growth = peakGrowthOf([&] { read = readBytes(profile, bytes); });
    EXPECT_TRUE(read);
    EXPECT_LT(growth, qint64(100) << 20);
    qint64 kept = 0;
    for (int i = 0; i < profile.tagCount(); ++i)
        kept += profile.tagAt(i)->getEntry() ? profile.tagAt(i)->getEntry()->length() : 0;
    EXPECT_LE(kept, 2 * qint64(bytes.size())) << "the first table and the shared budget";
    EXPECT_GE(profile.tagCount(), 1);
    const QStringList lines = log.lines().filter(QStringLiteral("left out"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QString::number(bytes.size()))) << lines[0].toStdString();
    if (known) EXPECT_TRUE(profile.findTag(signature("A2B0"))->isKnown());
}

TEST(ICCProfileRead, OverlappingUnknownTagsKeepAtMostTheProfileLength)
{
    if (!inCappedProcess()) return;
    expectOverlapsBounded(false);
}

TEST(ICCProfileRead, RepeatedTablesKeepAtMostTheProfileLength)
{
    if (!inCappedProcess()) return;
    expectOverlapsBounded(true);
}
