#include "Image/qvBitmapMemory.h"
#include "Image/qvChunkCache.h"
#include "Image/qvMemoryManager.h"
#include "qvStorageTestSupport.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <memory>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace NqvStorageTest;
using namespace NqvTestPixels;

namespace {

// Mappings of the file `fileName` in this process, as the kernel lists them. Matched by inode:
// the kernel may list a file that was created unnamed under another name.
int mappingsOf(const QString& fileName)
{
    struct stat info;
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0) return 0;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    int count = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // address perms offset device inode path
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[4].toULongLong() == quint64(info.st_ino)) ++count;
    }
    return count;
}

quint16 patternSample(int row, int column, int channel)
{
    return quint16(row * 7919 + column * 31 + channel * 101);
}

// The kernel holds a page of the row's first byte in memory.
bool isResident(const void* row)
{
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    unsigned char state = 0;
    if (::mincore(reinterpret_cast<void*>(std::uintptr_t(row) / page * page), 1, &state) != 0) return true;
    return (state & 1) != 0;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Rows in RAM

TEST(MemoryManagerInMem, RowsAreZeroContiguousWithinChunksAndIndependent)
{
    // Heights around the chunk length of 128 rows; 47 is the store of a 1 x 1 bitmap.
    for (const int height : {1, 47, 127, 128, 129, 300}) {
        const int width = 5;
        CqvBitmapMM_InMem<RGB16> memory(CqvSizeT<int>(width, height));
        std::vector<RGB16*> rows;
        for (int r = 0; r < height; ++r) {
            const CqvSmartPixelPointer<RGB16> line = memory.getLine(r);
            ASSERT_FALSE(line.isNull());
            EXPECT_EQ(line.getIndex(), 0);
            EXPECT_EQ(line.getLength(), width);
            EXPECT_TRUE(line.getWindow().isNull());
            rows.push_back(line.get());
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(line[x][c], 0) << "height " << height << " row " << r;
            // Rows of one chunk follow each other without gaps.
            if (r % CqvBitmapMM_RowTable::minimumChunkRows != 0) {
                EXPECT_EQ(rows[r], rows[r - 1] + width) << r;
            }
        }
        // Every row holds its own pixels: write all, then read all back.
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) rows[r][x][c] = patternSample(r, x, c);
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(memory.getLine(r)[x][c], patternSample(r, x, c));
        EXPECT_EQ(memory.getStoredBytes(), qint64(width) * height * 6);
    }
}

// A store whose chunks come from the cache (a full one and a shorter last one) comes zeroed
// again after a written one of its size was given back, and every row keeps its own pixels.
TEST(MemoryManagerInMem, LargeAndSmallChunksComeZeroedEveryTime)
{
    const int width = 3000; // 233 rows of 18,000 bytes (4.2 MB) a chunk; the last 67 rows 1.2 MB
    const int height = 300;
    for (int round = 0; round < 2; ++round) {
        CqvBitmapMM_InMem<RGB16> memory(CqvSizeT<int>(width, height));
        int nonZero = 0;
        for (int r = 0; r < height; ++r) {
            const RGB16* row = memory.getLine(r).get();
            ASSERT_NE(row, nullptr);
            for (int x = 0; x < width; ++x) nonZero += row[x][0] != 0 || row[x][1] != 0 || row[x][2] != 0;
        }
        EXPECT_EQ(nonZero, 0) << "round " << round;
        for (int r = 0; r < height; ++r) {
            RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) row[x][c] = patternSample(r, x, c);
        }
        int wrong = 0;
        for (int r = 0; r < height; ++r) {
            const RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < width; ++x) wrong += row[x][2] != patternSample(r, x, 2);
        }
        EXPECT_EQ(wrong, 0) << "round " << round;
    }
}

// A store of 2 MiB and more fills whole 2 MiB steps of the cache with at least 128 rows a chunk,
// never more rows than it has; a smaller store keeps chunks of 128 rows.
TEST(MemoryManagerInMem, ChunksFillWholeStepsOfTheCache)
{
    struct Case
    {
        qint64 rowBytes;
        int storedHeight;
        int rows;
    };
    const Case cases[] = {{30, 300, 128}, {6276, 300, 128}, {15276, 1796, 137}, {18000, 300, 233},
        {18000, 150, 150}, {48368, 4046, 130}, {2 << 20, 10, 10}};
    for (const Case& c : cases) {
        const int rows = CqvBitmapMM_RowTable::chunkRowsFor(c.rowBytes, c.storedHeight);
        EXPECT_EQ(rows, c.rows) << c.rowBytes << " x " << c.storedHeight;
        const qint64 bytes = c.rowBytes * rows;
        const qint64 step = qint64(2) << 20;
        if (c.rowBytes * c.storedHeight >= step && rows < c.storedHeight)
            EXPECT_LT(bytes % step == 0 ? 0 : step - bytes % step, c.rowBytes) << c.rowBytes;
    }
}

// A last reader gives back the whole chunks above a row: their pages leave memory and read as
// zero, every other row keeps its pixels; a store below 2 MiB keeps its heap blocks.
TEST(MemoryManagerInMem, ReleasedChunksLeaveMemoryAndOtherRowsStay)
{
    struct Case
    {
        int width, height;
        int releaseBefore;
        int releasedRows; // the rows of the chunks given back
    };
    // 3000 pixels: chunks of 233 rows at 0, 233, 466 and 699 (the last of one row)
    const Case cases[] = {{3000, 700, 232, 0}, {3000, 700, 233, 233}, {3000, 700, 500, 466},
        {3000, 700, 700, 700}, {100, 300, 300, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " before " << c.releaseBefore);
        CqvBitmapMM_InMem<RGB16> memory(CqvSizeT<int>(c.width, c.height));
        for (int r = 0; r < c.height; ++r) {
            RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < c.width; ++x)
                for (int ch = 0; ch < 3; ++ch) row[x][ch] = patternSample(r, x, ch);
        }
        memory.releaseRowsBefore(c.releaseBefore);
        EXPECT_EQ(memory.hasReleasedRows(), c.releasedRows > 0);
        // Every row asked before any is read: a read maps a (zero) page again.
        int residentReleased = 0, missingKept = 0, wrong = 0;
        for (int r = 0; r < c.height; ++r) {
            const bool resident = isResident(memory.getLine(r).get());
            residentReleased += r < c.releasedRows && resident;
            missingKept += r >= c.releasedRows && !resident;
        }
        for (int r = 0; r < c.height; ++r) {
            const RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < c.width; ++x)
                wrong += row[x][1] != (r < c.releasedRows ? 0 : patternSample(r, x, 1));
        }
        EXPECT_EQ(residentReleased, 0);
        EXPECT_EQ(missingKept, 0);
        EXPECT_EQ(wrong, 0);
    }
}

// The short last chunk of a store fills little of its 2 MiB step: writing every row brings no
// page of the unused end into memory (a 2 MiB page over the last rows would), and the block,
// given back and taken whole by the next store, holds that store's rows like any other.
TEST(MemoryManagerInMem, TheUnusedEndOfAShortLastChunkStaysOutOfMemory)
{
    const int width = 3000; // 233 rows a chunk: the last chunk of 300 rows holds 67 (1.2 MB)
    const int height = 300;
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CqvBitmapMM_InMem<RGB16> memory(CqvSizeT<int>(width, height));
        for (int r = 0; r < height; ++r) {
            RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) row[x][c] = patternSample(r, x, c);
        }
        const std::uintptr_t chunk = std::uintptr_t(memory.getLine(233).get());
        const std::uintptr_t rowsEnd = std::uintptr_t(memory.getLine(height - 1).get() + width);
        int residentTail = 0;
        for (std::uintptr_t at = (rowsEnd + page - 1) / page * page; at < chunk + (std::uintptr_t(2) << 20);
             at += page)
            residentTail += isResident(reinterpret_cast<const void*>(at));
        EXPECT_EQ(residentTail, 0);
        int wrong = 0;
        for (int r = 0; r < height; ++r) {
            const RGB16* row = memory.getLine(r).get();
            for (int x = 0; x < width; ++x) wrong += row[x][0] != patternSample(r, x, 0);
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A fresh store written from its first row on, as a step writes its result while it gives back
// its source: the first row brings in its own pages, not the whole first 2 MiB (a 2 MiB page
// would). The block, given back and taken again, holds the next store's rows.
TEST(MemoryManagerInMem, TheFirstRowOfAFreshStoreBringsInOnlyItsOwnPages)
{
    const quint64 savedLimit = NqvChunkCache::limit();
    // An empty cache: the store's blocks come fresh from the system.
    NqvChunkCache::setLimit(0);
    const int width = 3000; // 18,000 bytes a row, 233 rows a chunk of 4 MiB
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    {
        CqvBitmapMM_InMem<RGB16> memory(CqvSizeT<int>(width, 400));
        RGB16* first = memory.getLine(0).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) first[x][c] = patternSample(0, x, c);
        const std::uintptr_t start = std::uintptr_t(first) / page * page;
        int resident = 0;
        for (std::uintptr_t at = start; at < start + (std::uintptr_t(2) << 20); at += page)
            resident += isResident(reinterpret_cast<const void*>(at));
        EXPECT_LE(resident, int((std::uintptr_t(width) * 6 + page - 1) / page) + 1);
    }
    NqvChunkCache::setLimit(savedLimit);
    CqvBitmapMM_InMem<RGB16> again(CqvSizeT<int>(width, 400));
    int wrong = 0;
    for (int r = 0; r < 400; ++r) {
        RGB16* row = again.getLine(r).get();
        for (int x = 0; x < width; ++x) row[x][0] = patternSample(r, x, 0);
    }
    for (int r = 0; r < 400; ++r) {
        const RGB16* row = again.getLine(r).get();
        for (int x = 0; x < width; ++x) wrong += row[x][0] != patternSample(r, x, 0);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(MemoryManagerInMem, RefusesWhatCannotBeAllocated)
{
    struct Case
    {
        int width, height;
        int code;
    };
    // A negative or empty size never allocates; a chunk of 128 rows of 2^31 - 1 pixels of 64
    // bytes (16 TiB) cannot be had (the sanitizers' allocators abort on such a request instead
    // of failing it).
    const Case cases[]
        = { {10, -1, 4710},
              {0, 10, 4710},
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
              {INT_MAX, 200, 4711}
#endif
          };
    for (const Case& c : cases) {
        try {
            CqvBitmapMM_InMem<C4> memory(CqvSizeT<int>(c.width, c.height));
            ADD_FAILURE() << c.width << " x " << c.height << " was allocated";
        } catch (int code) {
            EXPECT_EQ(code, c.code) << c.width << " x " << c.height;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Rows in a memory-mapped file

TEST(MemoryManagerMMF, TemporaryFileLivesExactlyAsLongAsTheStore)
{
    QString fileName;
    {
        CqvBitmapMM_MMF<RGB16> memory(CqvSizeT<int>(146, 96));
        fileName = memory.getFileName();
        const QFileInfo info(fileName);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 146 * 96 * 6);
        EXPECT_TRUE(info.fileName().startsWith(QLatin1String("qvt8_"))) << info.fileName().toStdString();
        EXPECT_TRUE(info.fileName().endsWith(QLatin1String(".tmp")));
        EXPECT_EQ(info.fileName().size(), int(strlen("qvt8_XXXXXX.tmp")));
        EXPECT_EQ(info.absolutePath(), NqvBitmapMemory::temporaryFolder());
        // The reservation is real: the blocks are allocated, not a sparse hole.
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(fileName).constData(), &st), 0);
        EXPECT_GE(qint64(st.st_blocks) * 512, qint64(146) * 96 * 6);
        // The new store reads as zero everywhere.
        for (int r = 0; r < 96; ++r) {
            const CqvSmartPixelPointer<RGB16> line = memory.getLine(r);
            ASSERT_FALSE(line.isNull());
            for (int x = 0; x < 146; ++x)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(line[x][c], 0);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(fileName));
    EXPECT_EQ(mappingsOf(fileName), 0);
}

TEST(MemoryManagerMMF, TemporaryFolderIsPrivateToTheUser)
{
    const QString folder = NqvBitmapMemory::temporaryFolder();
    ASSERT_FALSE(folder.isEmpty());
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    // A folder of that name opened up to others is closed again before use.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_EQ(NqvBitmapMemory::temporaryFolder(), folder);
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Another local user who takes the per-user folder's name first (with a link, or with a folder
// of theirs) can neither receive the store's files nor switch the file store off: a private
// stand-in takes its place.
TEST(MemoryManagerMMF, TemporaryFolderTakenByAnotherGetsAPrivateStandIn)
{
    const QString folder = NqvBitmapMemory::temporaryFolder();
    const QString moved = folder + QStringLiteral(".away");
    const QString target = QDir::tempPath() + QStringLiteral("/elsewhere");
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir().rename(folder, moved));
    const bool root = ::geteuid() == 0;
    for (const bool link : {true, false}) {
        if (link) {
            ASSERT_TRUE(QFile::link(target, folder));
        } else if (root) {
            // Only root can make a folder of another user's here.
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        } else {
            continue;
        }
        const QString standIn = NqvBitmapMemory::temporaryFolder();
        ASSERT_FALSE(standIn.isEmpty()) << link;
        EXPECT_NE(standIn, folder);
        EXPECT_TRUE(QFileInfo(standIn).fileName().startsWith(QFileInfo(folder).fileName() + "-"));
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(standIn).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, ::geteuid());
        {
            CqvBitmapMM_MMF<G8> memory(CqvSizeT<int>(100, 100));
            EXPECT_EQ(QFileInfo(memory.getFileName()).absolutePath(), standIn);
        }
        EXPECT_TRUE(QDir(target).entryList(QDir::Files).isEmpty());
        if (link)
            ASSERT_TRUE(QFile::remove(folder));
        else
            ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    ASSERT_TRUE(QDir().rename(moved, folder));
    EXPECT_EQ(NqvBitmapMemory::temporaryFolder(), folder);
}

TEST(MemoryManagerMMF, FilePatternIsAProcessWideSetting)
{
    const QString before = NqvBitmapMemory::tempFilePattern();
    EXPECT_EQ(before, QStringLiteral("/qvt8_XXXXXX.tmp"));
    NqvBitmapMemory::setTempFilePattern(QStringLiteral("/qv8_XXXXXX.tmp"));
    {
        CqvBitmapMM_MMF<G8> memory(CqvSizeT<int>(50, 50));
        EXPECT_TRUE(QFileInfo(memory.getFileName()).fileName().startsWith(QLatin1String("qv8_")));
    }
    NqvBitmapMemory::setTempFilePattern(before);
}

TEST(MemoryManagerMMF, WindowGeometry)
{
    // 4,096-pixel 16-bit RGB row: 8,388,608 / 24,852 + 1.
    EXPECT_EQ(CqvBitmapMM_MMF<RGB16>(CqvSizeT<int>(4142, 2)).getRowsPerWindow(), 338);
    // A 1000-pixel-wide bitmap of the integer and the two-channel float type.
    EXPECT_EQ(CqvBitmapMM_MMF<I32>(CqvSizeT<int>(1046, 2)).getRowsPerWindow(), 2005);
    EXPECT_EQ(CqvBitmapMM_MMF<F2>(CqvSizeT<int>(1046, 2)).getRowsPerWindow(), 1003);
    // The complex types: 16 bytes a sample.
    EXPECT_EQ(CqvBitmapMM_MMF<C1>(CqvSizeT<int>(1046, 2)).getRowsPerWindow(), 502);
    EXPECT_EQ(CqvBitmapMM_MMF<C4>(CqvSizeT<int>(1046, 2)).getRowsPerWindow(), 126);
    {
        // Stored width 1000 of 16-byte pixels: 525 rows a window, a short last window.
        CqvBitmapMM_MMF<F4x65535> memory(CqvSizeT<int>(1000, 1046));
        EXPECT_EQ(memory.getRowsPerWindow(), 525);
        EXPECT_EQ(memory.getWindowBytes(), 8400000);
        EXPECT_EQ(memory.getFileBytes(), 16736000);
        const CqvSmartPixelPointer<F4x65535> first = memory.getLine(524);
        const CqvSmartPixelPointer<F4x65535> last = memory.getLine(525);
        EXPECT_EQ(first.getWindow()->getStart(), 0);
        EXPECT_EQ(first.getWindow()->getLength(), 8400000);
        EXPECT_EQ(last.getWindow()->getStart(), 8400000);
        EXPECT_EQ(last.getWindow()->getLength(), 8336000);
        // The last row of the short window is reachable and writable.
        CqvSmartPixelPointer<F4x65535> end = memory.getLine(1045);
        EXPECT_EQ(end.getWindow().data(), last.getWindow().data());
        end[999][3] = 7.5f;
        EXPECT_EQ(memory.getLine(1045)[999][3], 7.5f);
    }
    {
        // A row longer than 8 MiB gets a window of its own.
        CqvBitmapMM_MMF<C1> memory(CqvSizeT<int>(600000, 3));
        EXPECT_EQ(memory.getRowsPerWindow(), 1);
        const CqvSmartPixelPointer<C1> row = memory.getLine(2);
        EXPECT_EQ(row.getWindow()->getStart(), 2 * 9600000LL);
        EXPECT_EQ(row.getWindow()->getLength(), 9600000);
    }
}

namespace {
// Released windows kept mapped, for the life of the object.
class CqvReleasedWindowLimit
{
public:
    explicit CqvReleasedWindowLimit(int windows) { CqvBitmapMM_MappedFile::setReleasedWindowLimit(windows); }
    ~CqvReleasedWindowLimit() { CqvBitmapMM_MappedFile::setReleasedWindowLimit(-1); }
};
} // namespace

TEST(MemoryManagerMMF, WindowsAreSharedThenCachedThenEvicted)
{
    const CqvReleasedWindowLimit two(2);
    // One row a window (a row of 9.6 MB) makes every stored row its own window.
    CqvBitmapMM_MMF<C1> memory(CqvSizeT<int>(600000, 5));
    const QString file = memory.getFileName();
    C1* addressOfRow1 = nullptr;
    {
        const CqvSmartPixelPointer<C1> a = memory.getLine(1);
        const CqvSmartPixelPointer<C1> b = memory.getLine(1);
        EXPECT_EQ(a.getWindow().data(), b.getWindow().data());
        EXPECT_EQ(a.get(), b.get());
        EXPECT_EQ(memory.getMappedWindowCount(), 1);
        addressOfRow1 = a.get();
        a[5][0] = CqvComplexT<double>(1.5, -2.0);
    }
    // Released but still mapped; taken back without a new mapping.
    EXPECT_EQ(memory.getReleasedWindowCount(), 1);
    EXPECT_EQ(memory.getMappedWindowCount(), 1);
    EXPECT_EQ(mappingsOf(file), 1);
    EXPECT_EQ(memory.getLine(1).get(), addressOfRow1);
    EXPECT_EQ(memory.getReleasedWindowCount(), 1);

    // Rows 2 and 3 released after row 1: the cache keeps the last two and unmaps row 1's.
    C1* addressOfRow2 = memory.getLine(2).get();
    memory.getLine(3);
    EXPECT_EQ(memory.getReleasedWindowCount(), 2);
    EXPECT_EQ(memory.getMappedWindowCount(), 2);
    EXPECT_EQ(mappingsOf(file), 2);
    EXPECT_EQ(memory.getLine(2).get(), addressOfRow2);
    // Row 1 is mapped anew, and its pixels were kept in the file.
    const CqvSmartPixelPointer<C1> again = memory.getLine(1);
    EXPECT_EQ(again[5][0].real(), 1.5);
    EXPECT_EQ(again[5][0].imag(), -2.0);
    EXPECT_EQ(memory.getMappedWindowCount(), 3); // row 1 in use, rows 2 and 3 released
    EXPECT_EQ(memory.getReleasedWindowCount(), 2);
}

TEST(MemoryManagerMMF, PixelPointerKeepsItsWindowMapped)
{
    const CqvReleasedWindowLimit two(2);
    CqvBitmapMM_MMF<C1> memory(CqvSizeT<int>(600000, 5));
    // A pointer made from a row handle pins the window even after the handle is gone.
    CqvSmartPixelPointer<C1> pixel = memory.getLine(0) + 23;
    for (int r = 1; r < 5; ++r) memory.getLine(r);
    EXPECT_EQ(memory.getMappedWindowCount(), 3); // row 0 held, the two latest released
    pixel[0][0] = CqvComplexT<double>(3.0, 4.0);
    EXPECT_EQ(memory.getLine(0)[23][0].imag(), 4.0);
}

TEST(MemoryManagerMMF, ReservationFailureRefusesTheStoreAndLeavesNoFile)
{
    const QStringList before = tempFiles();
    {
        // A file-size limit of the process below the file: SIGXFSZ must not be raised either.
        const CqvSoftLimit small(RLIMIT_FSIZE, 1 << 20);
        ASSERT_TRUE(small.isSet());
        EXPECT_THROW(CqvBitmapMM_MMF<RGB16>(CqvSizeT<int>(2046, 2046)), int);
        // Within the limit the store is made.
        EXPECT_NO_THROW(CqvBitmapMM_MMF<G8>(CqvSizeT<int>(100, 100)));
    }

    struct Case
    {
        int width, height;
    };
    // A disk far too small (6 TB), and a size past what 64-bit offsets reach.
    const Case cases[] = {{1000000, 1000000}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        try {
            CqvBitmapMM_MMF<RGBA16> memory(CqvSizeT<int>(c.width, c.height));
            ADD_FAILURE() << c.width << " x " << c.height << " was made";
        } catch (int code) {
            EXPECT_EQ(code, 4711);
        }
    }
    EXPECT_EQ(tempFiles(), before);
}

TEST(MemoryManagerMMF, SixteenThreadsWriteAndReadBackA10000x2000RGB16Store)
{
    // The store of a 10,000 x 2,000 bitmap: 123 MB in 15 windows of 140 rows.
    const int width = 10046, height = 2046, threads = 16;
    CqvBitmapMM_MMF<RGB16> memory(CqvSizeT<int>(width, height));
    ASSERT_EQ(memory.getRowsPerWindow(), 140);
    std::atomic<int> mostMapped {0};
    // Rows are dealt round-robin, so all threads crowd the same windows at once.
    const auto write = [&](int t) {
        for (int r = t; r < height; r += threads) {
            {
                const CqvSmartPixelPointer<RGB16> line = memory.getLine(r);
                ASSERT_FALSE(line.isNull());
                RGB16* p = line.get();
                for (int x = 0; x < width; ++x)
                    for (int c = 0; c < 3; ++c) p[x][c] = patternSample(r, x, c);
                int seen = memory.getMappedWindowCount();
                int most = mostMapped.load();
                while (seen > most && !mostMapped.compare_exchange_weak(most, seen)) { }
            }
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(write, t);
    for (std::thread& w : workers) w.join();
    // Each thread holds at most one window at a time; the cache adds two released ones.
    EXPECT_LE(mostMapped.load(), threads + CqvBitmapMM_MappedFile::releasedWindowLimit());
    EXPECT_LE(memory.getMappedWindowCount(), CqvBitmapMM_MappedFile::releasedWindowLimit());
    EXPECT_LE(mappingsOf(memory.getFileName()), CqvBitmapMM_MappedFile::releasedWindowLimit());

    // Read back by other threads in bands, then check nothing was lost.
    std::atomic<long long> wrong {0};
    const auto read = [&](int t) {
        const int band = (height + threads - 1) / threads;
        for (int r = t * band; r < qMin(height, (t + 1) * band); ++r) {
            const CqvSmartPixelPointer<RGB16> line = memory.getLine(r);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (line[x][c] != patternSample(r, x, c)) ++wrong;
        }
    };
    workers.clear();
    for (int t = 0; t < threads; ++t) workers.emplace_back(read, t);
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(MemoryManagerMMF, WindowThatCannotBeMappedGivesTheNullRow)
{
    // Address space for one more window is taken away: the row comes back null, nothing is
    // recorded, and the next access after the limit is lifted maps it.
    CqvBitmapMM_MMF<C1> memory(CqvSizeT<int>(600000, 3));
    const qint64 taken = addressSpaceBytes();
    ASSERT_GT(taken, 0);
    CqvSmartPixelPointer<C1> failed;
    {
        const CqvSoftLimit tight(RLIMIT_AS, taken + (2 << 20)); // 2 MiB of room, the window needs 9.6 MB
        ASSERT_TRUE(tight.isSet());
        failed = memory.getLine(1);
    }
    EXPECT_TRUE(failed.isNull());
    EXPECT_TRUE(processLogText().contains(
        QStringLiteral("qvDebug: CqvBitmapMM_MMF_Mapping: Failed to allocate mapping for %1 "
                       "at offset 9600000 with size 9600000.")
            .arg(memory.getFileName())));
    EXPECT_TRUE(failed.getWindow().isNull());
    EXPECT_EQ(failed.get(), nullptr);
    EXPECT_EQ(memory.getMappedWindowCount(), 0);
    EXPECT_EQ(memory.getReleasedWindowCount(), 0);
    EXPECT_FALSE(memory.getLine(1).isNull());
}
#endif

// Threads walking their own rows find their windows again: with as many windows as the default
// limit keeps, a second pass on all threads maps nothing anew and sees every row where it was.
TEST(MemoryManagerMMF, SecondPassOnAllThreadsReusesEveryWindow)
{
    const int windows = qMin(6, CqvBitmapMM_MappedFile::releasedWindowLimit());
    CqvBitmapMM_MMF<C1> memory(CqvSizeT<int>(600000, windows)); // one 9.6 MB row a window
    std::vector<C1*> first(size_t(windows), nullptr);
    std::vector<C1*> second(size_t(windows), nullptr);
    const auto pass = [&](std::vector<C1*>& seen) {
        std::vector<std::thread> workers;
        for (int r = 0; r < windows; ++r)
            workers.emplace_back([&, r] {
                for (int i = 0; i < 50; ++i) {
                    const CqvSmartPixelPointer<C1> row = memory.getLine(r);
                    row[i][0] = CqvComplexT<double>(r, i);
                    seen[size_t(r)] = row.get();
                }
            });
        for (std::thread& w : workers) w.join();
    };
    pass(first);
    EXPECT_EQ(memory.getReleasedWindowCount(), windows);
    pass(second);
    EXPECT_EQ(second, first);
    // (The kernel may merge neighbouring windows into one mapping, so the maps are not counted.)
    EXPECT_EQ(memory.getMappedWindowCount(), windows);
    EXPECT_EQ(memory.getLine(windows - 1)[49][0].imag(), 49.0);
}

// Few released windows and many threads: windows are unmapped while other threads take and
// drop handles into their neighbours, and no row is lost or seen unmapped.
TEST(MemoryManagerMMF, SixteenThreadsWithTwoReleasedWindowsUnmapWhileOthersTake)
{
    const CqvReleasedWindowLimit two(2);
    const int width = 10046, height = 2046, threads = 16;
    CqvBitmapMM_MMF<RGB16> memory(CqvSizeT<int>(width, height)); // 15 windows of 140 rows
    std::atomic<long long> wrong {0};
    const auto work = [&](int t) {
        for (int pass = 0; pass < 2; ++pass)
            for (int r = t; r < height; r += threads) {
                const CqvSmartPixelPointer<RGB16> line = memory.getLine(r);
                if (line.isNull()) {
                    ++wrong;
                    continue;
                }
                RGB16* p = line.get();
                for (int x = 0; x < width; x += 97) {
                    if (pass == 0)
                        for (int c = 0; c < 3; ++c) p[x][c] = patternSample(r, x, c);
                    else
                        for (int c = 0; c < 3; ++c) wrong += p[x][c] != patternSample(r, x, c) ? 1 : 0;
                }
            }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) workers.emplace_back(work, t);
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_LE(memory.getReleasedWindowCount(), 2);
    EXPECT_EQ(memory.getMappedWindowCount(), memory.getReleasedWindowCount());
}
