// The bitmap store on a file system of its own, a tmpfs of 64 MiB mounted for the test (skipped
// where nothing can be mounted): what it leaves free for the user's other programs, how it
// refuses what goes beyond, naming the picture, and two stores asked for at once.
#include "Image/qvBitmapMemory.h"
#include "Image/qvMemoryManager.h"
#include "qvSmallTmpfs.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QMutex>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace NqvTestPixels;

namespace {
constexpr qint64 kDiskBytes = qint64(64) << 20;
// Rows of a one-byte pixel type, so that a store's size is stored width x rows to the byte.
constexpr int kStoredWidth = 4096;

class BitmapStoreOnASmallDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mDisk = std::make_unique<CqvSmallTmpfs>(mDir.filePath(QStringLiteral("disk")), kDiskBytes);
        if (!mDisk->isMounted()) GTEST_SKIP() << mDisk->why().toStdString();
        NqvBitmapMemory::setPreferredTempFolder(mDisk->path());
        ASSERT_TRUE(NqvBitmapMemory::temporaryFolder().startsWith(mDisk->path()))
            << NqvBitmapMemory::temporaryFolder().toStdString();
        NqvBitmapMemory::setRefusalHandler([this](const QString& text) {
            QMutexLocker lock(&mToldMutex);
            mTold << text;
        });
    }
    void TearDown() override
    {
        NqvBitmapMemory::setRefusalHandler({});
        NqvBitmapMemory::setPictureName(QString());
        NqvBitmapMemory::setPreferredTempFolder(QString());
        mDisk.reset();
    }
    QStringList told()
    {
        QMutexLocker lock(&mToldMutex);
        return mTold;
    }
    // The rows of a store that takes all the store may have now, and no more.
    int rowsThatFit() const
    {
        return int(NqvBitmapMemory::reservableBytes(NqvBitmapMemory::temporaryFolder()) / kStoredWidth);
    }

    QTemporaryDir mDir;
    std::unique_ptr<CqvSmallTmpfs> mDisk;
    QMutex mToldMutex;
    QStringList mTold;
};
} // namespace

// 5 % of the file system or 2 GiB, whichever is less.
TEST(BitmapStoreMargin, FivePercentOrTwoGigabytesWhicheverIsLess)
{
    struct Case
    {
        qint64 fileSystem, kept;
    };
    const qint64 gib = qint64(1) << 30;
    const Case cases[] = {{0, 0}, {-1, 0}, {kDiskBytes, kDiskBytes / 20}, {10 * gib, gib / 2},
        {40 * gib, 2 * gib}, {4000 * gib, 2 * gib}};
    for (const Case& c : cases)
        EXPECT_EQ(NqvBitmapMemory::keptFreeBytes(c.fileSystem), c.kept) << c.fileSystem;
}

// A store as large as may be had is made and leaves the margin free; one a few rows larger,
// asked for while the first lives, is refused with the picture named, the user's handler told
// once, and nothing left on the disk of it.
TEST_F(BitmapStoreOnASmallDisk, TheStoreKeepsTheMarginAndRefusesBeyondItNamingThePicture)
{
    const qint64 margin = NqvBitmapMemory::keptFreeBytes(mDisk->totalBytes());
    EXPECT_EQ(
        NqvBitmapMemory::reservableBytes(NqvBitmapMemory::temporaryFolder()), mDisk->freeBytes() - margin);
    NqvBitmapMemory::setPictureName(QStringLiteral("negative-1ppi.tif"));
    CqvLogCapture log;

    const int rows = rowsThatFit() / 2;
    ASSERT_GT(rows, 0);
    auto half = std::make_unique<CqvBitmapMM_MMF<G8>>(CqvSizeT<int>(kStoredWidth, rows));
    EXPECT_EQ(half->getFileBytes(), qint64(kStoredWidth) * rows);
    auto rest = std::make_unique<CqvBitmapMM_MMF<G8>>(CqvSizeT<int>(kStoredWidth, rowsThatFit()));
    EXPECT_GE(mDisk->freeBytes(), margin) << "the store took the margin";
    EXPECT_TRUE(told().isEmpty()) << told().join('\n').toStdString();

    const qint64 usedBefore = mDisk->usedBytes();
    EXPECT_THROW(CqvBitmapMM_MMF<G8>(CqvSizeT<int>(kStoredWidth, 16)), int);
    EXPECT_EQ(mDisk->usedBytes(), usedBefore) << "the refused store left something on the disk";
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(told().first().contains(QLatin1String("\"negative-1ppi.tif\"")))
        << told().first().toStdString();
    EXPECT_TRUE(told().first().contains(QLatin1String("being kept free"))) << told().first().toStdString();
    EXPECT_TRUE(log.text().contains(QLatin1String("Cannot make a temporary file of 65536 bytes")))
        << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QLatin1String("for the picture \"negative-1ppi.tif\"")))
        << log.text().toStdString();

    // Without a picture the text says what was asked for all the same; once space is given
    // back, the same store is made.
    NqvBitmapMemory::setPictureName(QString());
    EXPECT_THROW(CqvBitmapMM_MMF<G8>(CqvSizeT<int>(kStoredWidth, 16)), int);
    ASSERT_EQ(told().size(), 2);
    EXPECT_TRUE(told().last().startsWith(QLatin1String("A temporary file of 1 MB cannot be made")))
        << told().last().toStdString();
    rest.reset();
    EXPECT_NO_THROW(CqvBitmapMM_MMF<G8>(CqvSizeT<int>(kStoredWidth, 16)));
    EXPECT_EQ(told().size(), 2);
}

// Two stores of two thirds of what may be had, asked for on two threads at once, again and
// again: exactly one is made each time; checked one by one but reserved at once, both would
// see the same free space and take the margin between them.
TEST_F(BitmapStoreOnASmallDisk, TwoStoresAskedForAtOnceDoNotBothTakeTheSameSpace)
{
    const int rows = rowsThatFit() * 2 / 3;
    ASSERT_GT(rows, 0);
    const qint64 margin = NqvBitmapMemory::keptFreeBytes(mDisk->totalBytes());
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> ready {0};
        std::unique_ptr<CqvBitmapMM_MMF<G8>> made[2];
        std::atomic<qint64> leastFree {mDisk->freeBytes()};
        const auto ask = [&](int i) {
            ++ready;
            while (ready.load() < 2) { }
            try {
                made[i] = std::make_unique<CqvBitmapMM_MMF<G8>>(CqvSizeT<int>(kStoredWidth, rows));
            } catch (int) { }
            leastFree = std::min(leastFree.load(), mDisk->freeBytes());
        };
        std::thread first(ask, 0), second(ask, 1);
        first.join();
        second.join();
        EXPECT_EQ(int(bool(made[0])) + int(bool(made[1])), 1) << "round " << round;
        EXPECT_GE(leastFree.load(), margin) << "round " << round;
    }
}
