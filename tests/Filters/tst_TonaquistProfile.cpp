/*
 * Follows a curve profile from its raw bytes through the accessors, the byte order swap and the
 * file reader to saving under a name made from its keys. A block is a 32-bit value, a 16-bit set
 * count and then, for each set, a 16-bit point count with 12 bytes per point. Those counts decide
 * how many bytes belong to the block, so a block that is too short or has impossible counts leaves
 * the profile without data. Files hold the block in big endian order and memory holds it in host
 * order. The saving tests write into the Custom folder below the Tonaquist folder and share it.
 */
#include "Base/qvSystem.h"
#include "Filters/qvTonaquistProfile.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace NqvTonaquistTest;

namespace {
QByteArray blockOf(const CqvTonaquistProfile& p)
{
    return QByteArray(reinterpret_cast<const char*>(p.getData()), int(p.getDataSize()));
}

// A well-formed block of exactly `size` bytes (44, 444 and 480 need one, three and three sets).
QByteArray blockOfSize(int size)
{
    // Six bytes of header and two per set must leave a multiple of 12. For 44, one set leaves 36
    // bytes, which is 3 points; for 444, one and two sets leave 436 and 434, which do not divide,
    // and three leave 432, which is 12 points per set.
    for (int sets = 1; sets <= 3; ++sets) {
        const int rest = size - 6 - 2 * sets;
        if (rest % 12 != 0) continue;
        std::vector<Set> list;
        const int points = rest / 12;
        // The first sets take one extra point each when the points do not divide evenly, so the
        // total size stays exact.
        for (int k = 0; k < sets; ++k) list.push_back(diagonalSet(points / sets + (k < points % sets ? 1 : 0), 1000));
        return makeBlock(list, 0xCAFEF00Du);
    }
    return QByteArray();
}
} // namespace

TEST(TonaquistProfile, BlockAccessorsWalkOnlyInsideTheBlock)
{
    const QByteArray block = makeBlock({diagonalSet(3, 300), diagonalSet(4, 400)});
    const auto* b = reinterpret_cast<const quint8*>(block.constData());
    const quint64 size = quint64(block.size());
    EXPECT_EQ(getCurveSetCount(b, size), 2);
    // The header takes 6 bytes, the first set 2 + 3 * 12 and the second 2 + 4 * 12, which makes
    // 94.
    EXPECT_EQ(computeProfileDataSize(b, size), 6u + 2 + 36 + 2 + 48);
    ASSERT_NE(getCurveSet(b, size, 1), nullptr);
    EXPECT_EQ(getPointCount(getCurveSet(b, size, 1)), 4);
    qint16 p[6];
    // A point is six 16-bit values. Index 3 is the last of the four points, and index 4 has to be
    // refused although it is only one past the end.
    ASSERT_TRUE(getPoint(getCurveSet(b, size, 1), 3, p));
    EXPECT_EQ(p[5], 400);
    EXPECT_FALSE(getPoint(getCurveSet(b, size, 1), 4, p));
    EXPECT_EQ(getCurveSet(b, size, 2), nullptr);
    EXPECT_EQ(getCurveSet(b, size, -1), nullptr);
    // One byte short: the second set does not fit.
    EXPECT_EQ(getCurveSet(b, size - 1, 1), nullptr);
    // The computed size comes from the counts alone, so a caller has to compare it with the bytes
    // it really has.
    EXPECT_GT(computeProfileDataSize(b, size - 1), size - 1); // the counts say more than is there
    EXPECT_EQ(getCurveSetCount(nullptr, 10), 0);

    struct Case
    {
        const char* what;
        QByteArray block;
    };
    // A negative point count would walk backwards; no set count leaves no curves.
    const Case bad[] = {{"negative points", makeBlock({Set(), diagonalSet(3, 9)}, 0, false, 2).replace(6, 2, "\xff\xff")},
        {"no sets", makeBlock({}, 0)}, {"negative sets", makeBlock({diagonalSet(3, 9)}, 0, false, 0xfff0)}};
    for (const Case& c : bad) {
        CqvTonaquistProfile profile(nullptr, 0, c.block.constData(), quint64(c.block.size()), EqvTonaquistByteOrder::Host);
        EXPECT_EQ(profile.getData(), nullptr) << c.what;
        EXPECT_EQ(profile.getDataSize(), 0u) << c.what;
    }
}

TEST(TonaquistProfile, SetDataKeepsTheCountedBlockAndSwapsFromBigEndian)
{
    const QByteArray host = makeBlock({diagonalSet(3, 300)}, 0x11223344u);
    const QByteArray big = makeBlock({diagonalSet(3, 300)}, 0x11223344u, true);
    CqvTonaquistProfile fromBig(nullptr, 0, big.constData(), quint64(big.size()), EqvTonaquistByteOrder::BigEndian);
    EXPECT_EQ(blockOf(fromBig), host);
    // Longer than the counts say: cut; shorter: no data, the keys stay.
    const QByteArray longer = host + QByteArray(10, 'x');
    CqvTonaquistProfile cut("Nikon Kodak Gold 200", 20, longer.constData(), quint64(longer.size()),
        EqvTonaquistByteOrder::Host);
    EXPECT_EQ(blockOf(cut), host);
    // Data and name are judged separately: one missing byte drops the whole block, yet the group
    // and brand from the name are still set.
    CqvTonaquistProfile shortBlock("Nikon Kodak Gold 200", 20, host.constData(), quint64(host.size() - 1),
        EqvTonaquistByteOrder::Host);
    EXPECT_EQ(shortBlock.getData(), nullptr);
    EXPECT_EQ(shortBlock.getGroup(), QString("Nikon"));
    EXPECT_EQ(shortBlock.getBrand(), QString("Gold"));
    // Swapping twice and scrambling twice give the block back.
    QByteArray copy = big;
    // Calling data() detaches the copy from big, so the in-place calls below change only this
    // array.
    auto* bytes = reinterpret_cast<quint8*>(copy.data());
    swapProfileData(bytes, quint64(copy.size()), EqvTonaquistByteOrder::BigEndian);
    EXPECT_EQ(copy, host);
    scrambleProfileData(bytes, quint64(copy.size()));
    // The comparison with the test's own scrambling pins the byte pattern; going there and back
    // alone would also pass for a function that does nothing.
    EXPECT_EQ(copy, scrambled(host));
    scrambleProfileData(bytes, quint64(copy.size()));
    EXPECT_EQ(copy, host);
}

TEST(TonaquistProfile, FilesOfTheThreeSizesReadBackWithTheirNames)
{
    QTemporaryDir dir;
    struct Case
    {
        int size;
        QByteArray name;
        bool read;
        const char* group;
        const char* type;
    };
    const QByteArray longName(256, 'A');
    // The accepted sizes are the blocks of 44, 444 and 480 bytes plus 256 bytes for the name. The
    // longest name fills those 256 bytes completely and must still come back whole; a null type
    // stands for it.
    const Case cases[] = {{300, "Epson", true, "Other", "Epson"}, {700, "Nikon Kodak Portra 400", true, "Nikon", "400"},
        {736, longName, true, "Other", nullptr}, {299, "Epson <Standard>", false, "", ""},
        {701, "Epson <Standard>", false, "", ""}, {256, "Epson <Standard>", false, "", ""}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("p%1.bin").arg(c.size));
        // The block needs only 44 bytes, so in the files of 700 and 736 bytes the reader has to
        // cut the rest by the counts.
        const QByteArray block = makeBlock({diagonalSet(3, 1000)}, 0xCAFEF00Du);
        ASSERT_TRUE(writeProfile(path, c.name, makeBlock({diagonalSet(3, 1000)}, 0xCAFEF00Du, true), c.size));
        // A new capture for each case keeps the messages of earlier files out of the check.
        CqvLogCapture log;
        std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(path);
        ASSERT_EQ(profile != nullptr, c.read) << c.size;
        if (!c.read) {
            EXPECT_TRUE(log.text().contains(QStringLiteral("%1 bytes").arg(c.size))) << c.size;
            continue;
        }
        EXPECT_EQ(profile->getGroup(), QString(c.group));
        EXPECT_EQ(profile->getType(), c.type ? QString(c.type) : QString(longName));
        EXPECT_EQ(blockOf(*profile), block) << c.size;
    }
    EXPECT_EQ(readProfileFile(dir.filePath("missing.bin")), nullptr);
}

TEST(TonaquistProfile, SavedProfilesReadBackAndNeverReplaceAFile)
{
    // The first five characters of the folder string are dropped so that the remainder can be used
    // as a plain path.
    const QString custom = NqvSystem::getTonaquistFolder().mid(5) + "/Custom";
    for (int size : {44, 444, 480}) {
        const QByteArray block = blockOfSize(size);
        ASSERT_EQ(block.size(), size);
        CqvTonaquistProfile profile(nullptr, 0, block.constData(), quint64(size), EqvTonaquistByteOrder::Host);
        // The key holds a scanner id, but the file is named after its group: EpsonV550 is stored
        // as EpsonV500.
        profile.setKeys("EpsonV550", "Fuji", "Superia", QStringLiteral("Save%1").arg(size));
        ASSERT_TRUE(profile.save()) << size;
        const QString path = getCustomProfilePath("EpsonV500", "Fuji", "Superia", QStringLiteral("Save%1").arg(size));
        EXPECT_EQ(path, custom + QStringLiteral("/EpsonV500 Fuji Superia Save%1.bin").arg(size));
        std::unique_ptr<CqvTonaquistProfile> back = readProfileFile(path);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getName(), profile.getName());
        EXPECT_EQ(blockOf(*back), block);
        // The existing file wins and stays byte for byte.
        const QByteArray before = NqvTestEnv::readFile(path);
        EXPECT_FALSE(profile.save());
        EXPECT_EQ(NqvTestEnv::readFile(path), before);
    }
    // No temporary file is left behind.
    EXPECT_TRUE(QDir(custom).entryList({".profile-*"}, QDir::Files | QDir::Hidden).isEmpty());
    // Angle brackets are not allowed in file names on Windows, so they become round ones. Vendor
    // and brand are Other and drop out.
    EXPECT_EQ(getCustomProfilePath("Nikon", "Other", "Other", "<Standard>"), custom + "/Nikon (Standard).bin");
}

TEST(TonaquistProfile, NamesThatCannotBeFilesOrHeadersAreRefused)
{
    const QByteArray block = blockOfSize(44);
    const QString custom = NqvSystem::getTonaquistFolder().mid(5) + "/Custom";
    struct Case
    {
        const char* what;
        QString type;
    };
    const Case cases[] = {{"folder change", "../x"}, {"colon", "a:b"}, {"not Latin-1", QString::fromUtf8("\xe2\x82\xac 100")},
        {"header too long", QString(250, 'x')}};
    // Other tests may have saved files here already, so the folder is compared with its earlier
    // content instead of being expected empty.
    const QStringList before = QDir(custom).entryList(QDir::Files | QDir::Hidden);
    for (const Case& c : cases) {
        CqvTonaquistProfile profile(nullptr, 0, block.constData(), 44, EqvTonaquistByteOrder::Host);
        profile.setKeys("Nikon", "Kodak", "Gold", c.type);
        CqvLogCapture log;
        EXPECT_FALSE(profile.save()) << c.what;
        EXPECT_EQ(log.lines().filter("cannot be stored").size(), 1) << c.what;
    }
    EXPECT_EQ(QDir(custom).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_FALSE(QFileInfo::exists(NqvSystem::getTonaquistFolder().mid(5) + "/x.bin"));
}
