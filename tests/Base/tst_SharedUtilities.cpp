/*
 * Pins small helpers to fixed results: a hue ramp, a path digest, pixel widening, colour text and
 * a rename that retries. The first three tests are pure value checks, while the two rename tests
 * work on real files in a temporary folder. They depend on temporaryName() building the same
 * source name that renameWithRetry() looks for, and the failing case also reads the process's log
 * file.
 */
#include "Base/qvLogFile.h"
#include "Base/qvSharedUtilities.h"
#include "Base/qvSystem.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

TEST(SharedUtilities, HueToRgb)
{
    // With 0 and 1 as bounds the ramp rises until 1/6, holds 1, falls from 1/2 to 2/3 and is then
    // 0. So 1/12 gives 6/12 = 0.5, and 0.6 gives (2/3 - 0.6) * 6 = 0.4.
    const struct
    {
        float t;
        float expected;
    } cases[] = {{0.0f, 0.0f}, {1.0f / 12, 0.5f}, {0.4f, 1.0f}, {0.6f, 0.4f}, {0.8f, 0.0f}, {-0.25f, 0.0f},
        {1.5f, 1.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(hueToRgb(0.0f, 1.0f, c.t), c.expected, 1e-6f) << c.t;
    // -0.25 is treated as 0.75 and 1.5 as 0.5.
    EXPECT_EQ(hueToRgb(0.2f, 0.9f, -0.25f), hueToRgb(0.2f, 0.9f, 0.75f));
    EXPECT_EQ(hueToRgb(0.2f, 0.9f, 1.5f), hueToRgb(0.2f, 0.9f, 0.5f));
}

TEST(SharedUtilities, HashPathNameIsTheSha1OfTheJoinedUtf8Text)
{
    const struct
    {
        const char* path;
        const char* name;
        const char* digest;
    } cases[] = {
        {"/scans/2024/roll 7", "\xc3\x9cmlaut.tif", "dab5acc2c76e53a97af2962b340b1fb901cbf045"},
        // One slash between the two, also when either is empty.
        {"", "b", "25c8e1f6d41c229df676ec805640fc7d09925006"},
        {"a", "", "b63c516d798c7cfa4039e4416856d61076b9eb34"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hashPathName(QString::fromUtf8(c.path), QString::fromUtf8(c.name)), QLatin1String(c.digest))
            << c.path;
}

TEST(SharedUtilities, WidenAndColourText)
{
    const uint8_t in[4] = {0, 1, 128, 255};
    uint16_t out[4] = {};
    EXPECT_EQ(widenRgba8To16(out, in), out);
    EXPECT_EQ(out[0], 0);
    // Widening multiplies by 257, which repeats the byte in both halves: 128 * 257 = 32896, and
    // 255 lands exactly on 65535.
    EXPECT_EQ(out[1], 257);
    EXPECT_EQ(out[2], 32896);
    EXPECT_EQ(out[3], 65535);
    for (int v = 0; v < 256; ++v) {
        const uint8_t px[4] = {uint8_t(v), uint8_t(v), uint8_t(v), uint8_t(v)};
        widenRgba8To16(out, px);
        ASSERT_EQ(out[0], v * 257) << v;
    }
    // The bytes lie blue first, the text names red first, hence the reversed order.
    const uint8_t bgr[3] = {10, 20, 30};
    EXPECT_EQ(colorToRgbText(bgr), "30,20,10");
    EXPECT_EQ(getPluginVersion(), "5.6.0");
}

namespace {
// The new content waits beside the target under the target's full name plus the process id, with
// no separator.
QString temporaryName(const QString& target)
{
    return target + QString::number(QCoreApplication::applicationPid());
}
} // namespace

TEST(SharedUtilities, RenameWithRetryReplacesTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.path() + "/image.tif";
    // Neither file exists yet, so there is nothing to rename.
    EXPECT_FALSE(renameWithRetry(target));
    ASSERT_TRUE(NqvTestEnv::writeFile(target, "old"));
    ASSERT_TRUE(NqvTestEnv::writeFile(temporaryName(target), "new"));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(renameWithRetry(target));
    EXPECT_LT(timer.elapsed(), 400);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");
    EXPECT_FALSE(QFile::exists(temporaryName(target)));
}

TEST(SharedUtilities, RenameWithRetryGivesUpAfterElevenAttempts)
{
    QTemporaryDir dir;
    // A folder that is not empty can never be replaced by a file.
    const QString target = dir.path() + "/busy";
    QDir().mkpath(target + "/inside");
    ASSERT_TRUE(NqvTestEnv::writeFile(temporaryName(target), "new"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(renameWithRetry(target));
    // Eleven attempts have ten gaps between them, so this floor asks for about 490 ms a gap.
    EXPECT_GE(timer.elapsed(), 4900);
    EXPECT_TRUE(QFile::exists(temporaryName(target)));
    // The folder comes as "file:" plus a path; mid(5) cuts those five characters.
    QFile log(NqvSystem::getUserDataFolder().mid(5) + "/LogFile.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll())
                  .count("qvDebug: Exiv2 handler: Failed to rename file to " + target + "\n"),
        1);
}
