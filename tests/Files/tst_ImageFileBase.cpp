#include "Base/qvParameterSet.h"
#include "Files/qvImageFileBMP.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileJPG2000.h"
#include "Files/qvImageFilePSD.h"
#include "Files/qvImageFileTIF.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "qvCappedProcess.h"
#include "qvHeldProcess.h"
#include "qvStandInImageFile.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>

using NqvStandIn::CqvImageFileStandIn;

namespace {
using StandIn = CqvImageFileStandIn<4>;

QString fileUrl(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

QStringList tempFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

TEST(ImageFileBase, TemporaryNamesOfManyThreadsAreDistinctFilesWithTheUsualMode)
{
    QTemporaryDir folder;
    const QString target = fileUrl(folder.filePath(QStringLiteral("image.tif")));
    const mode_t oldMask = ::umask(022);
    std::mutex mutex;
    QStringList names;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 125; ++i) {
                QString path;
                const bool made = CqvImageFileBase::makeTempFilePath(path, target);
                std::lock_guard<std::mutex> locker(mutex);
                EXPECT_TRUE(made);
                names << path;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    ::umask(oldMask);

    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 1000);
    EXPECT_EQ(tempFilesIn(folder.path()).size(), 1000);
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(names.first()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    // the process id marks whose file it is: the clean-up of abandoned files spares live programs
    EXPECT_TRUE(QFileInfo(names.first()).fileName().startsWith(
        QStringLiteral("QV8_tmp") + QString::number(QCoreApplication::applicationPid())));
    EXPECT_EQ(QFileInfo(names.first()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
}

TEST(ImageFileBase, CommittingReplacesTheTargetAndAFailureKeepsIt)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("image.tif"));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain, "old contents"));

    // saving over a file replaces it
    QString temp;
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, fileUrl(plain)));
    ASSERT_TRUE(NqvTestEnv::writeFile(temp, "new contents"));
    EXPECT_TRUE(CqvImageFileBase::commitTempFile(temp, fileUrl(plain)));
    EXPECT_EQ(NqvTestEnv::readFile(plain), QByteArray("new contents"));
    EXPECT_TRUE(tempFilesIn(folder.path()).isEmpty());

    // A rename that cannot happen (another file system) leaves the target as it was and no
    // temporary file behind.
    QTemporaryDir other(QStringLiteral("/dev/shm/qvtest-XXXXXX"));
    if (other.isValid()) {
        QString foreign;
        ASSERT_TRUE(
            CqvImageFileBase::makeTempFilePath(foreign, fileUrl(other.filePath(QStringLiteral("x.tif")))));
        ASSERT_TRUE(NqvTestEnv::writeFile(foreign, "would be lost"));
        CqvLogCapture log;
        EXPECT_FALSE(CqvImageFileBase::commitTempFile(foreign, fileUrl(plain)));
        EXPECT_EQ(NqvTestEnv::readFile(plain), QByteArray("new contents"));
        EXPECT_TRUE(tempFilesIn(other.path()).isEmpty());
        EXPECT_EQ(log.lines().filter(QStringLiteral("CqvImageFileBase::commitTempFile")).size(), 1);
    }

    // Only one leading "file:" goes; a target without it is refused and the temporary file
    // removed.
    const QString inner = folder.filePath(QStringLiteral("file:y"));
    ASSERT_TRUE(QDir().mkpath(inner));
    const QString nested = fileUrl(inner + QStringLiteral("/a.tif"));
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, nested));
    EXPECT_EQ(QFileInfo(temp).absolutePath(), inner);
    ASSERT_TRUE(NqvTestEnv::writeFile(temp, "nested"));
    EXPECT_TRUE(CqvImageFileBase::commitTempFile(temp, nested));
    EXPECT_EQ(NqvTestEnv::readFile(inner + QStringLiteral("/a.tif")), QByteArray("nested"));

    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, fileUrl(plain)));
    EXPECT_FALSE(CqvImageFileBase::commitTempFile(temp, plain));
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_FALSE(CqvImageFileBase::makeTempFilePath(temp, plain));
    EXPECT_TRUE(temp.isEmpty());
}

TEST(ImageFileBase, PlantedNamesAreNotWrittenThrough)
{
    QTemporaryDir folder;
    const QString victim = folder.filePath(QStringLiteral("victim"));
    ASSERT_TRUE(NqvTestEnv::writeFile(victim, "keep"));
    // links under every name the next calls could take
    QString probe;
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(probe, fileUrl(folder.filePath(QStringLiteral("a.tif")))));
    const QString stem = probe.left(probe.lastIndexOf(QStringLiteral("QV8_tmp")) + 7)
        + QString::number(QCoreApplication::applicationPid());
    const int next = probe.mid(stem.size()).toInt() + 1;
    for (int i = next; i < next + 5; ++i) ASSERT_TRUE(QFile::link(victim, stem + QString::number(i)));
    QString path;
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(path, fileUrl(folder.filePath(QStringLiteral("a.tif")))));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "temp"));
    EXPECT_EQ(NqvTestEnv::readFile(victim), QByteArray("keep"));
}

// A save killed half way leaves its temporary file beside the target; the next save into the
// folder removes those of this user whose process is gone or runs another program, and keeps
// those a running program of the system may still be writing.
TEST(ImageFileBase, TheNextSaveRemovesTemporaryFilesOfSavesThatEnded)
{
    if (isHeldProcess()) return holdUntilKilled();
    CqvHeldProcess ours;
    ASSERT_TRUE(ours.startHeld());
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    ended.kill();
    ASSERT_TRUE(ended.waitForFinished());
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    struct Case
    {
        QString name;
        bool removed;
    };
    const QString prefix = QStringLiteral("QV8_tmp");
    const Case cases[] = {
        {prefix + QString::number(endedPid) + QStringLiteral("1"), true},
        {prefix + QString::number(other.processId()) + QStringLiteral("23"), true},
        {prefix + QString::number(ours.processId()) + QStringLiteral("3"), false},
        {prefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("1000"), false},
        // not of the temporary names' form
        {prefix + QStringLiteral("7"), false},
        {prefix + QStringLiteral("0") + QString::number(endedPid) + QStringLiteral("1"), false},
        {prefix + QString::number(endedPid) + QStringLiteral("x"), false},
        {QStringLiteral("qv8_tmp") + QString::number(endedPid) + QStringLiteral("1"), false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath(c.name), "half a save"));
        ASSERT_TRUE(NqvTestEnv::writeFile(elsewhere.filePath(c.name), "half a save"));
    }
    // a folder and a link of that name, and another user's file, stay
    const QString dead = prefix + QString::number(endedPid);
    ASSERT_TRUE(QDir(folder.path()).mkdir(dead + QStringLiteral("2")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(cases[0].name), folder.filePath(dead + QStringLiteral("3"))));
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath(dead + QStringLiteral("4")), "someone else's"));
        ASSERT_EQ(::chown(QFile::encodeName(folder.filePath(dead + QStringLiteral("4"))).constData(), 65534, 65534), 0);
    }

    CqvLogCapture log;
    QString temp;
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, fileUrl(folder.filePath(QStringLiteral("a.tif")))));
    for (const Case& c : cases) {
        EXPECT_NE(QFileInfo::exists(folder.filePath(c.name)), c.removed) << c.name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(c.name))) << c.name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(dead + QStringLiteral("2"))).isDir());
    EXPECT_TRUE(QFileInfo(folder.filePath(dead + QStringLiteral("3"))).isSymLink());
    EXPECT_TRUE(!root || QFileInfo::exists(folder.filePath(dead + QStringLiteral("4"))));
    EXPECT_TRUE(QFileInfo::exists(temp));
    EXPECT_EQ(log.lines().filter(QStringLiteral("left by a save that did not finish")).size(), 2)
        << log.text().toStdString();

    // once the last program of ours is gone, its file goes with the next save
    ours.killNow();
    ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, fileUrl(folder.filePath(QStringLiteral("b.tif")))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(cases[2].name)));
    other.kill();
    other.waitForFinished();
}

TEST(ImageFileBase, CropParametersAndVersionTexts)
{
    // crop rectangles from parameter sets: (size, offset) -> left, top, right, bottom
    struct Case
    {
        const char* size;
        const char* offset;
        CqvRectT<int> expected;
    };
    const Case cases[] = {
        {"0 0 ", "5 5 ", CqvRectT<int>(1, 2, 3, 4)}, // no size keeps the earlier rectangle
        {nullptr, nullptr, CqvRectT<int>(1, 2, 3, 4)},
        {"-100 50 ", "300 10 ", CqvRectT<int>(200, 10, 300, 60)},
        {"20.9 10.2 ", nullptr, CqvRectT<int>(0, 0, 20, 10)}, {"4 -3 ", "1 1 ", CqvRectT<int>(1, -2, 5, 1)},
        {"3000000000 1 ", "0 0 ", CqvRectT<int>(1, 2, 3, 4)}, // beyond int: ignored
    };
    for (const Case& c : cases) {
        StandIn file;
        file.setCropRect(CqvRectT<int>(1, 2, 3, 4));
        CqvParameterSet set;
        if (c.size) set.setValue("ImageSize", QString::fromLatin1(c.size));
        if (c.offset) set.setValue("ImageOffset", QString::fromLatin1(c.offset));
        file.setParameter(set);
        EXPECT_TRUE(file.getCropRect() == c.expected) << (c.size ? c.size : "none");
    }

    // rectangles written back: none without a crop, offset 0 0 for an empty one
    StandIn file;
    CqvParameterSet set;
    file.getParameter(set);
    EXPECT_TRUE(set.isEmpty());
    file.setCropRect(CqvRectT<int>(5, 0, 5, 10));
    file.getParameter(set);
    QString offset, size;
    set.getString("ImageOffset", offset);
    set.getString("ImageSize", size);
    EXPECT_EQ(offset, doublePairToValueString(0, 0).toQString());
    EXPECT_EQ(size, doublePairToValueString(0, 10).toQString());
    file.init();
    EXPECT_TRUE(file.getCropRect() == CqvRectT<int>());

    struct Version
    {
        const char* software;
        const char* expected;
    };
    const Version versions[] = {{"Velmora 1.2.3 r4 (x64)", "1.2.3r4"}, {"Velmora 1.2.3", ""},
        {"Velmora 1.2.3 r4", ""}, {"Velmora", ""}, {"", ""}, {"Velmora 8.0..1 b", "8.0.1"}};
    for (const Version& v : versions) {
        QString text = QStringLiteral("junk");
        CqvImageFileBase::extractVersionText(text, QString::fromLatin1(v.software));
        EXPECT_EQ(text, QString::fromLatin1(v.expected)) << v.software;
    }
}

TEST(ImageFileBase, LoadsCropAndFallBackToTheBaseOperations)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("a.qvsi"));
    NqvStandIn::SqvImage image;
    image.width = 6;
    image.height = 4;
    ASSERT_TRUE(NqvStandIn::write(plain, image));

    // a crop of the loaded size keeps the bitmap, another size cuts it; both are file images
    StandIn file;
    file.setCropRect(CqvRectT<int>(0, 0, 6, 4));
    std::unique_ptr<CqvBitmapBase> whole(file.loadBitmap(fileUrl(plain), 0));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->getHeadCode(), 9);
    file.setCropRect(CqvRectT<int>(2, 1, 5, 3));
    std::unique_ptr<CqvBitmapBase> cropped(file.loadBitmap(fileUrl(plain), 0));
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->getSize(), CqvSizeT<int>(3, 2));
    EXPECT_EQ(cropped->toQImage().pixel(0, 0) & 0xFF, 2u + 10u);
    EXPECT_EQ(cropped->getHeadCode(), 9);
    EXPECT_EQ(file.cropLoadedBitmap(nullptr), nullptr);

    CqvLogCapture log;
    EXPECT_EQ(file.loadBitmapIR(fileUrl(plain), 0), nullptr);
    EXPECT_TRUE(log.take().contains(
        QStringLiteral("qvDebug: CqvImageFileBase::loadBitmapIR: This file format does not support IR")));
    file.init();
    std::unique_ptr<CqvBitmapBase> threaded(
        file.loadBitmapThread(fileUrl(plain), 0, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(threaded);
    EXPECT_EQ(threaded->getSize(), CqvSizeT<int>(6, 4));
    EXPECT_EQ(log.take().filter(QStringLiteral("Subclass does not have this method")).size(), 1);

    const QString saved = fileUrl(folder.filePath(QStringLiteral("b.qvsi")));
    EXPECT_TRUE(file.saveBitmapIR(saved, *whole, whole.get()));
    EXPECT_TRUE(
        log.take().contains(QStringLiteral("qvDebug: Sorry, this image format cannot hold the IR channel")));
    EXPECT_TRUE(QFileInfo::exists(saved.mid(5)));
    EXPECT_NE(file.getImportProgress(), nullptr);
    EXPECT_FALSE(file.isScanSource());
    EXPECT_TRUE(file.canLoad());
    EXPECT_EQ(file.getStoredImageLayout(saved), 0);
    EXPECT_TRUE(file.getLibraryVersions().isEmpty());

    // the cancel flag is read through the caller's pointer
    std::atomic<bool> cancel {false};
    EXPECT_FALSE(file.isCancelled());
    file.setCancelFlag(&cancel);
    EXPECT_FALSE(file.isCancelled());
    cancel = true;
    EXPECT_TRUE(file.isCancelled());
}

TEST(ImageFileBase, DecodedSizesAreCheckedBeforeAnyBitmapIsMade)
{
    const qint64 limit = CqvImageFileBase::getDecodedBytesLimit();
    // A full 16-bit RGBA scan of a 4 x 5 inch sheet at 4,800 dpi passes by default.
    EXPECT_TRUE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/scan.tif"), 19200, 24000, 4, 16));
    struct Case
    {
        qint64 width, height;
        int channels, bits;
        qint64 fileSize, ratio;
        bool ok;
    };
    const Case cases[] = {
        {1, 1, 1, 8, -1, 0, true},
        {0, 10, 1, 8, -1, 0, false},
        {10, -1, 1, 8, -1, 0, false},
        {qint64(1) << 40, 1, 1, 8, -1, 0, false},
        {1000, 1000, 1, 8, 1000, 1000, true}, // 1,000,000 bytes from 1,000 file bytes at 1,000:1
        {1001, 1000, 1, 8, 1000, 1000, false},
        {1000001, 1, 1, 8, 1000, 1000, false}, // one byte too many
        {1001, 1000, 1, 8, -1, 1000, true},    // no file size known
    };
    for (const Case& c : cases)
        EXPECT_EQ(CqvImageFileBase::checkDecodedSize(
                      QStringLiteral("file:/x"), c.width, c.height, c.channels, c.bits, c.fileSize, c.ratio),
            c.ok)
            << c.width << " x " << c.height;

    // The widest row the int byte offsets can address, border included, with no memory limit.
    CqvImageFileBase::setDecodedBytesLimit(std::numeric_limits<qint64>::max());
    EXPECT_TRUE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/x"), (INT_MAX / 8) - 46, 1, 4, 16));
    EXPECT_FALSE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/x"), INT_MAX / 8, 1, 4, 16));

    CqvImageFileBase::setDecodedBytesLimit(1 << 20);
    CqvLogCapture log;
    EXPECT_FALSE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/big.tif"), 2048, 1024, 1, 8));
    EXPECT_TRUE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/fits.tif"), 970, 970, 1, 8));
    // 400 KB of pixels, but 100,046 stored rows of 47 pixels and a row pointer each: 19.6 MB.
    EXPECT_FALSE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/tall.bmp"), 1, 100000, 4, 8));
    const QStringList lines = log.lines().filter(QStringLiteral("refused"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("file:/big.tif"))
        && lines[0].contains(QStringLiteral("2048 x 1024")))
        << lines[0].toStdString();
    CqvImageFileBase::setDecodedBytesLimit(0);
    EXPECT_EQ(CqvImageFileBase::getDecodedBytesLimit() > 0, limit > 0);
}

// Every format marks its heads alike: scan mode 9 and "ScannerModes" as the list of that one
// mode, which a reader of the list takes as one element, 9.
TEST(ImageFileBase, EveryFormatGivesItsHeadTheListOfTheImageFileMode)
{
    QTemporaryDir folder;
    auto bitmap = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned char, 4, 255>>(16, 12, EqvColorMode_RGB);
    struct
    {
        const char* name;
        std::unique_ptr<CqvImageFileBase> format;
    } cases[] = {{"head.jpg", std::make_unique<CqvImageFileJPG>()}, {"head.psd", std::make_unique<CqvImageFilePSD>()},
        {"head.bmp", std::make_unique<CqvImageFileBMP>()}, {"head.tif", std::make_unique<CqvImageFileTIF>()},
        {"head.jp2", std::make_unique<CqvImageFileJPG2000>()}};
    for (auto& c : cases) {
        const QString path = fileUrl(folder.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(c.format->saveBitmap(path, *bitmap)) << c.name;
        const CqvBitmapHead head = c.format->loadImageInformation(path, 0);
        EXPECT_EQ(head.getWidth(), 16) << c.name;
        EXPECT_EQ(head.getOriginalScanMode(), 9) << c.name;
        QString text;
        head.getParameterSet().getString("ScannerModes", text);
        EXPECT_EQ(text, QStringLiteral("1 9 ")) << c.name;
        std::vector<int> modes;
        head.getParameterSet().getValue("ScannerModes", modes);
        EXPECT_EQ(modes, std::vector<int> {9}) << c.name;
    }
}

// By default a bitmap may take what the machine can hold, physical memory plus the free space
// of the bitmap temporary folder, and no more: a file store beyond the disk cannot be made.
TEST(ImageFileBase, DefaultDecodeLimitIsMemoryPlusTheFreeSpaceOfTheTemporaryFolder)
{
    if (!inCappedProcess()) return;
    // A small disk where the machine has one (/dev/shm holds at most half the memory).
    if (QFileInfo(QStringLiteral("/dev/shm")).isDir()) NqvBitmapMemory::setPreferredTempFolder(QStringLiteral("/dev/shm"));
    const QString folder = NqvBitmapMemory::temporaryFolder();
    ASSERT_FALSE(folder.isEmpty());
    const qint64 memory = qint64(NqvSystem::computeRamLimit(1.0)) << 20;
    // What the bitmap store may take of it: the free space less the margin it leaves.
    const qint64 freeBytes = NqvBitmapMemory::reservableBytes(folder);
    ASSERT_GT(memory, 0);
    ASSERT_GE(freeBytes, 0);
    const qint64 limit = CqvImageFileBase::getDecodedBytesLimit();
    // the free space moves a little while other programs write
    EXPECT_NEAR(double(limit), double(memory + freeBytes), double(qint64(1) << 30));
    // 8-bit RGBA samples of a square 4 GiB beyond it, and one of half the memory
    const auto side = [](qint64 bytes) { return qint64(std::sqrt(double(bytes) / 4)); };
    CqvLogCapture log;
    const qint64 beyond = side(memory + freeBytes + (qint64(4) << 30));
    EXPECT_FALSE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/beyond.jpg"), beyond, beyond, 4, 8));
    EXPECT_EQ(log.lines().filter(QStringLiteral("beyond.jpg")).size(), 1);
    const qint64 within = side(memory / 2);
    EXPECT_TRUE(CqvImageFileBase::checkDecodedSize(QStringLiteral("file:/within.jpg"), within, within, 4, 8));
}
