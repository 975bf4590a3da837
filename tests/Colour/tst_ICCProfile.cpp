/*
 * Checks the generated Lab profile as raw bytes, through the project's own reader and through an
 * external converter, then the refusals of the writing calls. The first test writes the profile to
 * disk, decodes its tag table by hand and reopens it. The second sends one colour through it in
 * both directions. The last feeds bad paths, a short buffer and a null entry.
 */
#include "Colour/qvICCProfile.h"
#include "Colour/qvProfileICM2.h"

#include "qvTestEnv.h"
#include "qvTestProfiles.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using NqvIcm::signature;
using NqvTestProfiles::big32;

TEST(ICCProfile, LabProfileFileSharesItsTables)
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->tagCount(), 9);
    QTemporaryDir dir;
    const QString path = dir.filePath("qvLabProfile.icc");
    ASSERT_TRUE(lab->toDisk(path));
    const QByteArray bytes = NqvTestEnv::readFile(path);
    ASSERT_EQ(quint32(bytes.size()), lab->getSize());
    EXPECT_EQ(big32(bytes, 0), quint32(bytes.size()));
    EXPECT_EQ(big32(bytes, 128), 9u);

    // tag table of 4 + 9 * 12 = 112 bytes; data starts right after it
    struct Record
    {
        quint32 tag;
        quint32 offset;
        quint32 size;
    };
    Record records[9];
    // Records of 12 big-endian bytes follow the 4-byte count at 128, so record 3 starts at 132 +
    // 36 = 168.
    for (int i = 0; i < 9; ++i)
        records[i] = {big32(bytes, 132 + 12 * i), big32(bytes, 136 + 12 * i), big32(bytes, 140 + 12 * i)};
    EXPECT_EQ(records[0].tag, signature("cprt"));
    EXPECT_EQ(records[0].offset, 240u);
    EXPECT_EQ(records[0].size, 42u);
    EXPECT_EQ(records[1].size, 3u * 12 + 93);
    EXPECT_EQ(records[3].tag, signature("A2B0"));
    EXPECT_EQ(records[3].size, 124u);
    // Linked tags repeat the offset and size of their target, so the data is stored once and three
    // intents read it.
    for (int linked : {4, 5}) {
        EXPECT_EQ(records[linked].offset, records[3].offset);
        EXPECT_EQ(records[linked].size, records[3].size);
    }
    for (int linked : {7, 8}) EXPECT_EQ(records[linked].offset, records[6].offset);
    EXPECT_NE(records[6].offset, records[3].offset);
    EXPECT_EQ(records[6].offset % 4, 0u);

    // the engine reads it as a valid Lab colour-space profile with its description
    CqvProfileICM2 profile;
    // The name is handed over with its "file:" prefix, unlike the plain path given to toDisk.
    profile.setFile("file:" + path);
    ASSERT_TRUE(profile.isValid());
    EXPECT_EQ(profile.getColorSpace(), 5);
    EXPECT_EQ(profile.getDescription(), QStringLiteral("qvLabProfile"));
    EXPECT_TRUE(profile.isInputProfile() && profile.isOutputProfile());
}

TEST(ICCProfile, LabProfileIsAnIdentityForAnOutsideReader)
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    ASSERT_TRUE(lab);
    QTemporaryDir dir;
    const QString path = dir.filePath("qvLabProfile.icc");
    ASSERT_TRUE(lab->toDisk(path));
    // The profile is both input and output, so the colour passes through its A2B and B2A tables
    // and must come back unchanged.
    const QList<double> values
        = NqvTestProfiles::transiccValues("50 10 -20", QStringLiteral("-t 1 -i '%1' -o '%1'").arg(path));
    ASSERT_EQ(values.size(), 3);
    // within one 16-bit code of Lab
    EXPECT_NEAR(values[0], 50.0, 100.0 / 65280);
    EXPECT_NEAR(values[1], 10.0, 255.0 / 65280);
    EXPECT_NEAR(values[2], -20.0, 255.0 / 65280);
}

TEST(ICCProfile, ToDiskReportsBadPaths)
{
    std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
    ASSERT_TRUE(lab);
    EXPECT_FALSE(lab->toDisk(QString()));
    QTemporaryDir dir;
    EXPECT_FALSE(lab->toDisk(dir.filePath("missing/folder/lab.icc")));
    // 100 bytes cannot even hold the 128-byte header, so the call must refuse.
    uchar small[100];
    quint32 written = 0;
    EXPECT_FALSE(lab->toMemory(small, sizeof small, &written));
    EXPECT_FALSE(lab->addTag(signature("desc"), nullptr));
    EXPECT_FALSE(lab->addLinkedTag(signature("A2B1"), signature("gamt")));
}
