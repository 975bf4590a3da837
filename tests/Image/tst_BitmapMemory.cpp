#include "Base/qvLogFile.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "qvCappedProcess.h"
#include "qvStorageTestSupport.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace NqvStorageTest;
using namespace NqvTestPixels;

namespace {

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

template<class P>
bool isInFile(const QSharedPointer<CqvBitmapMM_Base<P>>& memory)
{
    return dynamic_cast<const CqvBitmapMM_MMF<P>*>(memory.data()) != nullptr;
}

template<class P>
bool isInRam(const QSharedPointer<CqvBitmapMM_Base<P>>& memory)
{
    return dynamic_cast<const CqvBitmapMM_InMem<P>*>(memory.data()) != nullptr;
}

// Every test starts and ends with nothing held in RAM and restores the options it changes.
class BitmapMemory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(NqvBitmapMemory::usedBytes(), 0u);
        m_savedLimit = options().getMMFRamLimit();
        m_savedTempPath = options().getSelectedTempPath();
    }
    void TearDown() override
    {
        options().setMMFRamLimit(m_savedLimit);
        options().setSelectedTempPath(m_savedTempPath);
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
    }

    int m_savedLimit = 0;
    QString m_savedTempPath;
};
} // namespace

TEST_F(BitmapMemory, ZeroLimitKeepsOnlyTheTwoFixedSizesInRam)
{
    options().setMMFRamLimit(0);
    struct Case
    {
        int width, height;
        bool inRam;
    };
    // 47 x 47 and 302 x 302 are the stores of 1 x 1 and 256 x 256 bitmaps; both sides must match.
    const Case cases[]
        = {{47, 47, true}, {302, 302, true}, {302, 301, false}, {301, 302, false}, {48, 48, false}};
    quint64 expected = 0;
    std::vector<QSharedPointer<CqvBitmapMM_Base<G16>>> held;
    for (const Case& c : cases) {
        held.push_back(selectBitmapMemory<G16>(CqvSizeT<int>(c.width, c.height)));
        EXPECT_EQ(isInRam(held.back()), c.inRam) << c.width << " x " << c.height;
        EXPECT_EQ(isInFile(held.back()), !c.inRam) << c.width << " x " << c.height;
        if (c.inRam) expected += quint64(c.width) * c.height * 2;
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), expected);
    }
    // File stores never count; RAM stores give back exactly what they took.
    held.clear();
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}

TEST_F(BitmapMemory, BudgetIsFilledExactlyAndNeverPassed)
{
    options().setMMFRamLimit(1);
    // 1024 x 1024 one-byte pixels are exactly the budget of 1 MiB.
    QSharedPointer<CqvBitmapMM_Base<G8>> full = selectBitmapMemory<G8>(CqvSizeT<int>(1024, 1024));
    EXPECT_TRUE(isInRam(full));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 1048576u);
    // One byte more goes to a file.
    EXPECT_TRUE(isInFile(selectBitmapMemory<G8>(CqvSizeT<int>(1, 1))));
    // A fixed size is held in RAM all the same, and counts.
    QSharedPointer<CqvBitmapMM_Base<G8>> fixed = selectBitmapMemory<G8>(CqvSizeT<int>(302, 302));
    EXPECT_TRUE(isInRam(fixed));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 1048576u + 302 * 302);
    // The budget is shared by all pixel types.
    full.reset();
    EXPECT_TRUE(isInFile(selectBitmapMemory<RGB16>(CqvSizeT<int>(1024, 171))));
    EXPECT_TRUE(isInRam(selectBitmapMemory<RGB16>(CqvSizeT<int>(1024, 140))));
    fixed.reset();
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}

TEST_F(BitmapMemory, ChangedLimitAppliesToTheNextRequestOnly)
{
    options().setMMFRamLimit(2);
    QSharedPointer<CqvBitmapMM_Base<G8>> held = selectBitmapMemory<G8>(CqvSizeT<int>(1024, 1024));
    ASSERT_TRUE(isInRam(held));
    options().setMMFRamLimit(0);
    // The RAM store stays where it is; new requests go to files.
    EXPECT_TRUE(isInRam(held));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 1048576u);
    EXPECT_TRUE(isInFile(selectBitmapMemory<G8>(CqvSizeT<int>(100, 100))));
    options().setMMFRamLimit(2);
    EXPECT_TRUE(isInRam(selectBitmapMemory<G8>(CqvSizeT<int>(1024, 1024))));
}

// A process that may take only so much address space holds no bitmap in RAM beyond half of it,
// whatever the budget says: such a bitmap goes to the file store instead of failing or crowding
// out the program.
TEST_F(BitmapMemory, BudgetStaysWithinTheAddressSpaceOfTheProcess)
{
    // A sanitizer build bounds the child's resident memory instead of its address space.
    if (NqvCappedProcess::underAddressSanitizer()) GTEST_SKIP() << "no address-space limit under the sanitizer";
    if (!inCappedProcess()) return;
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    ASSERT_NE(limit.rlim_cur, RLIM_INFINITY);
    options().setMMFRamLimit(CqvFilterOptions::getMaximumMMFRamLimit());
    EXPECT_LE(NqvBitmapMemory::ramBudgetBytes(), qint64(limit.rlim_cur / 2));
    // 2.25 GB of stored pixels: within the budget of the options, beyond half of 4 GiB.
    QSharedPointer<CqvBitmapMM_Base<G8>> large = selectBitmapMemory<G8>(CqvSizeT<int>(45000, 50000));
    EXPECT_TRUE(isInFile(large));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
    large.reset();
    EXPECT_TRUE(isInRam(selectBitmapMemory<G8>(CqvSizeT<int>(1024, 1024))));
}

namespace {
// For one pixel type: a fixed-size store in RAM counted with the type's pixel size, a file
// store for the next size; both read as zero and keep what is written.
template<class P>
void checkPixelType(const char* name)
{
    SCOPED_TRACE(name);
    const quint64 before = NqvBitmapMemory::usedBytes();
    for (const int side : {47, 48}) {
        QSharedPointer<CqvBitmapMM_Base<P>> memory = selectBitmapMemory<P>(CqvSizeT<int>(side, side));
        EXPECT_EQ(isInRam(memory), side == 47);
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), before + (side == 47 ? quint64(47 * 47 * sizeof(P)) : 0u));
        const P zero {};
        for (int r = 0; r < side; ++r) {
            const CqvSmartPixelPointer<P> line = memory->getLine(r);
            ASSERT_FALSE(line.isNull());
            for (int x = 0; x < side; ++x) ASSERT_TRUE(line[x] == zero);
        }
        P one {};
        one[P::channels - 1] = typename P::SampleType(1);
        memory->getLine(side - 1)[side - 1] = one;
        EXPECT_TRUE(memory->getLine(side - 1)[side - 1] == one);
    }
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), before);
}
} // namespace

TEST_F(BitmapMemory, EveryPixelTypeHasItsStores)
{
    options().setMMFRamLimit(0);
#define QV_CHECK_TYPE(T, N, M) checkPixelType<CqvPixelT<T, N, M>>(#T "," #N "," #M);
    QV_FOR_EACH_PIXEL_TYPE(QV_CHECK_TYPE)
#undef QV_CHECK_TYPE
}

TEST_F(BitmapMemory, LastOwnerOnAnyThreadGivesTheBytesBack)
{
    options().setMMFRamLimit(0);
    QSharedPointer<CqvBitmapMM_Base<RGB16>> memory = selectBitmapMemory<RGB16>(CqvSizeT<int>(302, 302));
    ASSERT_TRUE(isInRam(memory));
    std::thread owner([copy = memory]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        copy.reset();
    });
    memory.reset();
    owner.join();
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}

TEST_F(BitmapMemory, TemporaryFolderFollowsTheOptionsAndFallsBackToTheSystemFolder)
{
    options().setMMFRamLimit(0);
    const QString chosen = QDir::tempPath() + QStringLiteral("/chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    options().setSelectedTempPath(chosen);
    const QString userFolder = QFileInfo(NqvBitmapMemory::temporaryFolder()).fileName();
    EXPECT_TRUE(userFolder.startsWith(QLatin1String("qvtemp-")));
    {
        const auto memory = selectBitmapMemory<G8>(CqvSizeT<int>(100, 100));
        const auto* file = dynamic_cast<const CqvBitmapMM_MMF<G8>*>(memory.data());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(QFileInfo(file->getFileName()).absolutePath(), chosen + QLatin1Char('/') + userFolder);
    }
    // A chosen path that names a file, a folder removed since, or none at all gives the
    // system's folder, never the root of the file system.
    const QString plainFile = QDir::tempPath() + QStringLiteral("/not-a-folder");
    ASSERT_TRUE(NqvTestEnv::writeFile(plainFile, QByteArray()));
    for (const QString& path : {plainFile, chosen, QString()}) {
        options().setSelectedTempPath(path);
        if (path == chosen) ASSERT_TRUE(QDir(chosen).removeRecursively());
        const auto memory = selectBitmapMemory<G8>(CqvSizeT<int>(100, 100));
        const auto* file = dynamic_cast<const CqvBitmapMM_MMF<G8>*>(memory.data());
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(QFileInfo(file->getFileName()).absolutePath(),
            QDir(QDir::tempPath()).absolutePath() + QLatin1Char('/') + userFolder)
            << path.toStdString();
    }
}

TEST_F(BitmapMemory, FileStoreThatCannotBeMadeIsRefusedAndCountsNothing)
{
    options().setMMFRamLimit(0);
    const QStringList before = tempFiles();
    int code = 0;
    {
        const CqvSoftLimit small(RLIMIT_FSIZE, 1 << 20);
        ASSERT_TRUE(small.isSet());
        try {
            selectBitmapMemory<RGB16>(CqvSizeT<int>(10046, 2046));
        } catch (int c) {
            code = c;
        }
    }
    EXPECT_EQ(code, 4711);
    EXPECT_EQ(tempFiles(), before);
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(BitmapMemory, RamThatCannotBeAllocatedBecomesAFileStoreUncounted)
{
    if (CqvFilterOptions::getMaximumMMFRamLimit() < 1024) GTEST_SKIP() << "less than 1 GiB of RAM";
    options().setMMFRamLimit(1024);
    const qint64 taken = addressSpaceBytes();
    ASSERT_GT(taken, 0);
    QSharedPointer<CqvBitmapMM_Base<G16>> memory;
    {
        const CqvSoftLimit tight(RLIMIT_AS, taken + (64 << 20)); // 64 MiB of room for a 200 MB request
        ASSERT_TRUE(tight.isSet());
        memory = selectBitmapMemory<G16>(CqvSizeT<int>(10000, 10000));
    }
    EXPECT_TRUE(isInFile(memory));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}
#endif

TEST_F(BitmapMemory, EightThreadsCreatingAndDroppingStoresLeaveTheCountAsItWas)
{
    const QStringList filesBefore = tempFiles();
    // With no budget only the fixed sizes are in RAM; with 4 MiB the threads compete for it.
    for (const int limit : {0, 4}) {
        options().setMMFRamLimit(limit);
        const CqvSizeT<int> sizes[]
            = {{47, 47}, {302, 302}, {100, 100}, {302, 301}, {1024, 1024}, {600, 300}};
        std::atomic<int> nullRows {0};
        const auto work = [&](int t) {
            std::vector<QSharedPointer<CqvBitmapMM_Base<G16>>> held;
            for (int i = 0; i < 150; ++i) {
                const CqvSizeT<int>& size = sizes[(t + i) % 6];
                held.push_back(selectBitmapMemory<G16>(size));
                const CqvSmartPixelPointer<G16> line = held.back()->getLine(size.height - 1);
                if (line.isNull())
                    ++nullRows;
                else
                    line[size.width - 1][0] = quint16(t);
                // Hold a few at a time, so RAM and file stores of all threads overlap.
                if (held.size() > 3) held.erase(held.begin());
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) threads.emplace_back(work, t);
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(nullRows.load(), 0);
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u) << "limit " << limit;
    }
    EXPECT_EQ(tempFiles(), filesBefore);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps on the chosen storage

TEST_F(BitmapMemory, BitmapsTakeAndGiveBackTheirStorage)
{
    options().setMMFRamLimit(0);
    struct Case
    {
        int width, height;
        quint64 counted;
    };
    // 1 x 1 and 256 x 256 are held in RAM even without a budget; 256 x 255 goes to a file.
    const Case cases[] = {{1, 1, 47 * 47 * 6}, {256, 256, 302 * 302 * 6}, {256, 255, 0}};
    for (const Case& c : cases) {
        CqvBitmapT<RGB16> bitmap;
        ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(c.width, c.height), EqvColorMode_RGB, 0));
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), c.counted) << c.width << " x " << c.height;
        EXPECT_EQ(isInFile(bitmap.getMemoryManager()), c.counted == 0);
        bitmap.reset(false);
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
    }
}

namespace {
// A bitmap of the size whose file cannot be reserved: refused, the requested size kept in the
// header without storage, and the message carrying the MiB it needed.
template<class P>
void expectRefusedWithMessage(int width, int height, EqvColorMode mode, const char* message)
{
    bool created = true;
    CqvBitmapT<P> bitmap;
    {
        const CqvSoftLimit small(RLIMIT_FSIZE, 1 << 20);
        ASSERT_TRUE(small.isSet());
        created = bitmap.createBitmap(CqvSizeT<int>(width, height), mode, 0);
    }
    EXPECT_FALSE(created);
    EXPECT_FALSE(bitmap.isLegal());
    EXPECT_EQ(bitmap.getSize(), CqvSizeT<int>(width, height));
    EXPECT_EQ(bitmap.getColorMode(), EqvColorMode_None);
    EXPECT_TRUE(processLogText().contains(QLatin1String(message))) << message;
}
} // namespace

TEST_F(BitmapMemory, BitmapWhoseFileCannotBeReservedIsRefusedWithTheAllocationMessage)
{
    options().setMMFRamLimit(0);
    // (10,046 x 2,046 x 6 bytes) >> 20
    expectRefusedWithMessage<RGB16>(10000, 2000, EqvColorMode_RGB,
        "qvDebug: CqvBitmapT<>::createBitmap : Error: Could not allocate enough memory (117 MB)!");
    // (10,046 x 20,046 x 16 bytes) >> 20: past 2^32 bytes, counted in 64 bits.
    expectRefusedWithMessage<F4x65535>(10000, 20000, EqvColorMode_RGBIR,
        "qvDebug: CqvBitmapT<>::createBitmap : Error: Could not allocate enough memory (3072 MB)!");
}

TEST_F(BitmapMemory, BandOfAFileBackedBitmapReachesAcrossWindows)
{
    options().setMMFRamLimit(0);
    // Rows of about 1 MB: 9 rows a window, so the band and its border rows span several windows.
    const int width = 1000000, height = 30;
    CqvBitmapT<G8> bitmap;
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_Gray, 0));
    ASSERT_TRUE(isInFile(bitmap.getMemoryManager()));
    for (int y = -23; y < height + 23; ++y) {
        const CqvSmartPixelPointer<G8> row = bitmap.getLineRef(y);
        ASSERT_FALSE(row.isNull()) << y;
        row[-23][0] = quint8(y + 23);
        row[width + 22][0] = quint8(100 + y);
    }
    std::unique_ptr<CqvBitmapBase> band(bitmap.getLinkedBlock(CqvRectT<int>(0, 10, width, 20)));
    auto* view = CqvBitmapT<G8>::castFrom(band.get());
    ASSERT_NE(view, nullptr);
    // The band's row y is the bitmap's row y + 10, border rows included, as far as the bitmap
    // has rows (its row height + 22 is the band's row 42).
    for (int y = -33; y < 43; ++y) {
        const CqvSmartPixelPointer<G8> row = view->getLine(y);
        ASSERT_FALSE(row.isNull()) << y;
        EXPECT_EQ(row[0][0], quint8(y + 10 + 23)) << y;
        EXPECT_EQ(row[width + 45][0], quint8(100 + y + 10)) << y;
    }
    EXPECT_TRUE(view->getLine(-34).isNull());
    EXPECT_TRUE(view->getLine(43).isNull());
    // Writing through the band writes the bitmap.
    view->getLineRef(5)[width / 2][0] = 77;
    EXPECT_EQ(bitmap.getLineRef(15)[width / 2][0], 77);
}

// The budget is handed down by the options; a bitmap made first on a worker thread must not
// make the options object there, nor wait for it.
TEST(BitmapMemoryLayers, FirstBitmapOnAWorkerLeavesTheOptionsUnmade)
{
    // Run alone, as ctest runs it, nothing has made the options yet; in one program with the
    // other tests an earlier test may have.
    const bool madeBefore = CqvFilterOptions::isCreated();
    bool valid = false;
    std::thread worker([&] {
        CqvBitmapT<RGB16> bitmap;
        valid = bitmap.createBitmap(CqvSizeT<int>(64, 32), EqvColorMode_RGB, 0);
    });
    worker.join();
    EXPECT_TRUE(valid);
    EXPECT_EQ(CqvFilterOptions::isCreated(), madeBefore);
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), 0u);
}
