/*
 * Runs the image saving thread against recording writers and checks what reaches the writer, what
 * is signalled and what is freed. The fixture swaps the writers in the process-wide image file
 * list, save() runs one thread to its end, and the writers leave what they saw in the shared
 * record seen. Loops that save several times reset that record before each case. The tests on
 * streaming, the hand-off and level accuracy also use real writers, because there the bytes or
 * files themselves matter.
 */
#include "Control/qvImageSavingThread.h"

#include "Base/qvParameterSet.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileTIF.h"
#include "Options/qvFilterOptions.h"

#include "qvStandInImageFile.h"
#include "../Files/qvTestHost.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <memory>

#include <sys/resource.h>

using namespace NqvTestPixels;

namespace {
// What the last save through a recording writer saw.
struct SqvSeen
{
    // Counted apart from infraredSaves, so a test can tell which of the two save calls the thread
    // chose and that it made just one.
    int saves = 0;
    int infraredSaves = 0;
    // Starts at -1 because 0 is a real pixel type, the one expected for 8-bit RGB.
    int pixelTypeId = -1;
    int colorMode = -1;
    float gamma = 0.0f;
    double resolutionX = 0.0;
    bool hadInfrared = false;
    CqvParameterSet parameters;
    // The one field that is an input: the writers return it as their result, so setting it to
    // false plays a failed write.
    bool answer = true;
};
// Global because the image file list creates the writers and a test has no pointer to them. The
// saving thread writes it, and a test reads it after save() has waited for that thread.
SqvSeen seen;

// A writer of type Id that records what reaches it instead of writing.
template<int Id>
class CqvRecordingImageFile : public NqvStandIn::CqvImageFileStandIn<Id>
{
public:
    // The path is ignored and no file is written, which lets the default path of save() name a
    // folder that need not exist.
    bool saveBitmap(const QString&, const CqvBitmapBase& bitmap) override
    {
        ++seen.saves;
        record(bitmap);
        return seen.answer;
    }
    bool saveBitmapIR(const QString&, const CqvBitmapBase& bitmap, const CqvBitmapBase* infrared) override
    {
        ++seen.infraredSaves;
        record(bitmap);
        seen.hadInfrared = infrared != nullptr;
        return seen.answer;
    }
    void setParameter(const CqvParameterSet& parameters) override { seen.parameters = parameters; }

private:
    // Copies plain values and keeps no pointer, as the thread frees the bitmap before the test
    // looks at the record.
    static void record(const CqvBitmapBase& bitmap)
    {
        seen.pixelTypeId = bitmap.getPixelTypeId();
        seen.colorMode = int(bitmap.getColorMode());
        seen.gamma = bitmap.getGamma();
        seen.resolutionX = bitmap.getResolutionX();
    }
};

// Gives each test recording writers for types 20 (JPEG), 21 (TIFF) and 18 (DNG), and puts the list
// back afterwards.
class ImageSavingThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears counts and the answer left by the test before.
        seen = SqvSeen();
        auto& list = CqvImageFileList::instance();
        list.registerImageFileType(20, new CqvImageFileFactoryBaseT<CqvRecordingImageFile<20>>);
        list.registerImageFileType(21, new CqvImageFileFactoryBaseT<CqvRecordingImageFile<21>>);
        list.registerImageFileType(18, new CqvImageFileFactoryBaseT<CqvRecordingImageFile<18>>);
    }
    void TearDown() override
    {
        auto& list = CqvImageFileList::instance();
        // The list outlives the test, so the real JPEG and TIFF classes must return for tests that
        // run later in the same process.
        list.registerImageFileType(20, new CqvImageFileFactoryBaseT<CqvImageFileJPG>);
        list.registerImageFileType(21, new CqvImageFileFactoryBaseT<CqvImageFileTIF>);
        list.unregisterImageFileType(18);
    }

    // Runs a saving thread to its end and gives back what it signalled.
    static bool save(int fileType, int mode, int depth, CqvBitmapBase* bitmap, CqvBitmapBase* infrared = nullptr,
        std::unique_ptr<CqvImageFileTIF> stream = nullptr, const QString& path = QStringLiteral("file:/nowhere/x"))
    {
        // The thread takes over both bitmaps, whether the save succeeds or not. Callers pass fresh
        // ones and must not touch or delete them afterwards.
        CqvImageSavingThread thread(fileType, path, mode, depth, bitmap, infrared);
        if (stream) thread.setStreamedSave(std::move(stream));
        // The spy is connected before start(), so a quick run cannot signal unseen. It records
        // directly in the emitting thread and needs no event loop here.
        QSignalSpy spy(&thread, &CqvImageSavingThread::signalFinished);
        thread.start();
        EXPECT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
        EXPECT_EQ(spy.count(), 1);
        // A missing or repeated signal also counts as a failed save, next to the failure reported
        // by the check above.
        return spy.count() == 1 && spy.first().first().toBool();
    }

    // Returns an owning raw pointer, meant to be passed straight to save(). The bitmap is 6 by 4
    // pixels in an even mid tone.
    template<class P>
    static CqvBitmapBase* bitmapOf(EqvColorMode mode)
    {
        auto* bitmap = NqvTestBitmaps::makeBitmap<P>(6, 4, mode).release();
        bitmap->fill(0.5f);
        bitmap->setResolutionUnchecked({600.0, 600.0});
        return bitmap;
    }
};
} // namespace

// Each row is mode, bits and expected pixel type. In mode 3 (RGB) 16 bits give type 4, and both 8
// and 1 bit give type 0. In mode 1 (grey) anything below 8 bits gives the 1-bit type, so 4 bits
// yield 2.
TEST_F(ImageSavingThread, WantedPixelTypeTable)
{
    struct Case
    {
        int mode, depth, type;
    };
    const Case cases[] = {{3, 16, 4}, {3, 8, 0}, {3, 1, 0}, {6, 16, 3}, {6, 8, 0}, {5, 16, 4}, {5, 8, 0},
        {1, 16, 5}, {1, 8, 1}, {1, 1, 2}, {1, 4, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CqvImageSavingThread::getWantedPixelType(c.mode, c.depth), c.type)
            << c.mode << "/" << c.depth;
    // An unknown mode is not refused: it logs a warning and falls back to type 4, even though 8
    // bits were asked for.
    CqvLogCapture log;
    EXPECT_EQ(CqvImageSavingThread::getWantedPixelType(7, 8), 4);
    EXPECT_TRUE(
        log.text().contains("CqvImageSavingThread::getWantedPixelType : Warning: Unsupported color mode."));
}

// A wanted mode or depth of 0 means no wish, and the bitmap's own value is used. So 16-bit RGB
// with mode 0 and depth 8 stays RGB and goes from type 4 to type 0.
TEST_F(ImageSavingThread, ConvertsOnlyWhereModeOrDepthDiffer)
{
    struct Case
    {
        const char* name;
        CqvBitmapBase* bitmap;
        int mode, depth, type, colorMode;
    };
    // The bitmaps are made here but freed by the threads, one per case, so a row can be used once
    // only.
    const Case cases[] = {
        {"16-bit RGB to 8 bits", bitmapOf<RGB16>(EqvColorMode_RGB), 3, 8, 0, 3},
        {"16-bit RGB kept at 16", bitmapOf<RGB16>(EqvColorMode_RGB), 3, 16, 4, 3},
        {"no wish keeps RGB", bitmapOf<RGB16>(EqvColorMode_RGB), 0, 0, 4, 3},
        {"no wish keeps grey", bitmapOf<G16>(EqvColorMode_Gray), 0, 0, 5, 1},
        {"grey at 1 bit", bitmapOf<G8>(EqvColorMode_Gray), 1, 1, 2, 1},
        // a wanted 0 keeps the own depth: 8-bit grey stays 8 bits, not 1 bit
        {"grey without a depth", bitmapOf<G8>(EqvColorMode_Gray), 1, 0, 1, 1},
        {"16-bit grey at 1 bit", bitmapOf<G16>(EqvColorMode_Gray), 1, 1, 2, 1},
        {"8 bits without a mode", bitmapOf<RGB16>(EqvColorMode_RGB), 0, 8, 0, 3},
    };
    for (const auto& c : cases) {
        seen = SqvSeen();
        // Set before the save and not at the default 0 of the record, so a gamma lost in a
        // conversion shows up.
        c.bitmap->setGamma(2.2f);
        EXPECT_TRUE(save(21, c.mode, c.depth, c.bitmap)) << c.name;
        EXPECT_EQ(seen.saves, 1) << c.name;
        EXPECT_EQ(seen.pixelTypeId, c.type) << c.name;
        EXPECT_EQ(seen.colorMode, c.colorMode) << c.name;
        // the gamma goes into the maker note and comes back from it after a conversion
        EXPECT_NEAR(seen.gamma, 2.2f, 1e-4) << c.name;
        EXPECT_EQ(seen.resolutionX, 600.0) << c.name;
    }
}

// The infrared image reaches the writer only if the file type is TIFF or DNG and the bitmap is
// marked as raw. Otherwise the plain save is used and the infrared image is left out, without
// making the save fail.
TEST_F(ImageSavingThread, InfraredOnlyForRawTiffAndDng)
{
    struct Case
    {
        const char* name;
        int fileType;
        bool rawFlag;
        bool throughInfrared;
    };
    const Case cases[] = {{"raw JPEG", 20, true, false}, {"raw TIFF", 21, true, true},
        {"raw DNG", 18, true, true}, {"TIFF, not raw", 21, false, false}};
    for (const auto& c : cases) {
        seen = SqvSeen();
        CqvBitmapBase* bitmap = bitmapOf<RGB16>(EqvColorMode_RGB);
        // This maker note entry is what marks the bitmap as raw; the infrared image is passed in
        // every case, so the flag and the file type alone decide.
        bitmap->exifRef().setQVMakerNotValueByTag(49157, 0, int32_t(c.rawFlag ? 1 : 0));
        EXPECT_TRUE(save(c.fileType, 0, 0, bitmap, bitmapOf<G16>(EqvColorMode_Gray))) << c.name;
        EXPECT_EQ(seen.infraredSaves, c.throughInfrared ? 1 : 0) << c.name;
        EXPECT_EQ(seen.saves, c.throughInfrared ? 0 : 1) << c.name;
    }
}

// The options travel with the source bitmap. Saving at 8 bits makes a converted one, and the
// quality must still arrive at the writer.
TEST_F(ImageSavingThread, JpegGetsTheFormatOptionsAlsoAfterAConversion)
{
    CqvBitmapBase* bitmap = bitmapOf<RGB16>(EqvColorMode_RGB);
    CqvParameterSet options;
    options.setValue("JPEGQuality", 93);
    bitmap->setParameterSet(options);
    EXPECT_TRUE(save(20, 3, 8, bitmap));
    // Starts at 0, so a value missing from the recorded set cannot pass as 93.
    int quality = 0;
    seen.parameters.getValue("JPEGQuality", quality);
    EXPECT_EQ(quality, 93);
    EXPECT_EQ(seen.pixelTypeId, 0);
}

TEST_F(ImageSavingThread, FailuresFreeBothBitmapsAndReportFalse)
{
    CqvLogCapture log;
    // The counter is static and shared with other tests, so it starts from zero here.
    CqvCountedBitmap::deleted = 0;
    auto* bitmap = new CqvCountedBitmap;
    ASSERT_TRUE(bitmap->createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_Gray, 0));
    auto* infrared = new CqvCountedBitmap;
    // No writer is registered for 999. The thread then has nothing to save with, but it still owns
    // both bitmaps, and the count goes from 0 to 2.
    EXPECT_FALSE(save(999, 0, 0, bitmap, infrared));
    EXPECT_EQ(CqvCountedBitmap::deleted, 2);
    EXPECT_TRUE(
        log.text().contains("CqvImageSavingThread::run error: imageFilePtr is NULL with fileType=999"));

    // With no main bitmap there is just the infrared one to free, which takes the count from 2 to
    // 3.
    EXPECT_FALSE(save(21, 0, 0, nullptr, new CqvCountedBitmap));
    EXPECT_EQ(CqvCountedBitmap::deleted, 3);
    EXPECT_TRUE(log.text().contains("CqvImageSavingThread::run error: bmp is NULL"));

    seen.answer = false;
    EXPECT_FALSE(save(21, 0, 0, bitmapOf<RGB16>(EqvColorMode_RGB)));
    // The first two failures never reached a writer, so the single save counted is this one, and
    // its false answer is passed on.
    EXPECT_EQ(seen.saves, 1);
}

TEST_F(ImageSavingThread, ANeverStartedThreadFreesItsBitmaps)
{
    CqvCountedBitmap::deleted = 0;
    {
        // start() is not called, so run() cannot free anything. The end of this block destroys the
        // thread, and its destructor has to free both bitmaps.
        CqvImageSavingThread thread(
            21, QStringLiteral("file:/nowhere/x"), 0, 0, new CqvCountedBitmap, new CqvCountedBitmap);
    }
    EXPECT_EQ(CqvCountedBitmap::deleted, 2);
}

// The stream begins with a 6 by 4 bitmap of 16-bit RGB. If the final bitmap is converted or has
// another size, the streamed rows do not fit it, and the whole image is saved the usual way
// instead.
TEST_F(ImageSavingThread, AStreamIsCompletedOnlyForTheBitmapItBeganWith)
{
    QTemporaryDir dir;
    const QString path = QStringLiteral("file:") + dir.filePath(QStringLiteral("s.tif"));
    struct Case
    {
        const char* name;
        int mode, depth, height;
        bool streamFails;
        // the stream completed the file; else the whole save (the recording writer) ran
        bool streamed;
        bool saved;
    } cases[] = {
        {"as it is", 3, 16, 4, false, true, true},
        {"converted to 8 bits", 3, 8, 4, false, false, true},
        {"another size", 3, 16, 5, false, false, true},
        {"a write failed during the scan", 3, 16, 4, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen = SqvSeen();
        // The path starts with "file:", five characters that Qt's file classes must not see. A
        // file left by the case before would spoil the existence check below.
        QFile::remove(path.mid(5));
        std::unique_ptr<CqvBitmapBase> layout(bitmapOf<RGB16>(EqvColorMode_RGB));
        auto stream = std::make_unique<CqvImageFileTIF>();
        ASSERT_TRUE(stream->beginStreamedSave(path, *layout));
        // A disk that is full after the first 20 bytes fails the stream's first rows.
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past the size limit raises SIGXFSZ, which would end the process by default.
        // Ignored, it lets the write fail with an error that the stream can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered, so the process may raise it again itself.
        small.rlim_cur = 20;
        if (c.streamFails) setrlimit(RLIMIT_FSIZE, &small);
        // True is expected exactly when the case has no failure. Two of the four rows are written
        // here; completing the file is left to the saving thread.
        EXPECT_NE(stream->streamRows(*layout, 2), c.streamFails);
        // The limit holds for the whole process, so it is lifted before the save and before
        // anything else writes a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        CqvBitmapBase* result = c.height == 4 ? bitmapOf<RGB16>(EqvColorMode_RGB)
                                              : NqvTestBitmaps::makeBitmap<RGB16>(6, c.height, EqvColorMode_RGB).release();
        EXPECT_EQ(save(21, c.mode, c.depth, result, nullptr, std::move(stream), path), c.saved);
        // A stream that failed is not followed by a whole save: the result is false and the writer
        // is not called.
        EXPECT_EQ(seen.saves, c.streamed || !c.saved ? 0 : 1);
        // The recording writer makes no file, so one at this path can only come from the completed
        // stream.
        EXPECT_EQ(QFileInfo::exists(path.mid(5)), c.streamed);
        // Whatever happened, no temporary file of the stream is left.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.streamed ? 1 : 0);
    }
}

// The hand-off's host learns from the record how many images the run under way brings, as
// the options count it when the result is sent.
using HandOffSavingThread = ImageSavingThread;
// Type 23 is not replaced by the fixture, so the real hand-off writer sends to the listening host.
TEST_F(HandOffSavingThread, TheHostIsToldTheRunsImageCount)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int before = options.getRunImageCount();
    for (const int count : {3, 1, 7}) {
        options.setRunImageCount(count);
        // A new host for each count, so the bytes read below belong to this save alone.
        CqvTestHost host;
        ASSERT_TRUE(host.isListening());
        EXPECT_TRUE(save(23, 0, 0, bitmapOf<RGB16>(EqvColorMode_RGB)));
        const QByteArray wire = host.received();
        // The header block: its length, 28, then height, width, colour mode, bits, both
        // resolutions and the image count.
        ASSERT_GE(wire.size(), 32) << count;
        // Numbers are big-endian, 4 bytes each. The length 28 covers seven of them, so the image
        // count, the seventh, starts at 4 + 6 * 4 = 28 and the block ends at byte 32.
        EXPECT_EQ(qFromBigEndian<qint32>(wire.constData()), 28);
        EXPECT_EQ(qFromBigEndian<qint32>(wire.constData() + 28), count);
    }
    // The options are a singleton, so the count found at the start is put back.
    options.setRunImageCount(before);
}

// The program's final scan of a 16-bit picture saved at 8 bits keeps its levels, whether the
// writer converts row by row (JPEG) or is given a converted copy (TIFF): on a smooth gradient
// the mean difference from the source is within 0.15 of a level, where a cut that floors loses
// half of one.
TEST_F(ImageSavingThread, AFinalScanSavedAtEightBitsKeepsItsLevels)
{
    // Replaces the recording writers of the fixture, since real files are needed here. TearDown()
    // registers the same two classes again.
    auto& list = CqvImageFileList::instance();
    list.registerImageFileType(20, new CqvImageFileFactoryBaseT<CqvImageFileJPG>);
    list.registerImageFileType(21, new CqvImageFileFactoryBaseT<CqvImageFileTIF>);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    constexpr int kW = 600, kH = 400;
    // Channel 0 rises along x, channel 1 along y and channel 2 along the diagonal, each from 2000
    // to 63000. That stays clear of both ends of the range, so clipping cannot shift the mean.
    const auto at = [](int x, int y, int c) {
        const double t = c == 0 ? double(x) / (kW - 1) : c == 1 ? double(y) / (kH - 1) : double(x + y) / (kW + kH - 2);
        return quint16(std::lround(2000.0 + t * 61000.0));
    };
    for (const int fileType : {20, 21}) {
        auto* bitmap = NqvTestBitmaps::makeBitmap<RGB16>(kW, kH, EqvColorMode_RGB).release();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = at(x, y, c);
        bitmap->setResolutionUnchecked({300.0, 300.0});
        const QString path = dir.filePath(fileType == 20 ? "scan.jpg" : "scan.tif");
        ASSERT_TRUE(save(fileType, 3, 8, bitmap, nullptr, nullptr, QStringLiteral("file:") + path)) << fileType;
        std::unique_ptr<CqvBitmapBase> saved(list.loadBitmap(QStringLiteral("file:") + path));
        ASSERT_TRUE(saved) << fileType;
        // Makes sure that the file really holds 8 bits; otherwise the comparison of levels below
        // would mean nothing.
        ASSERT_EQ(saved->getBitsPerChannel(), 8) << fileType;
        double sum[3] = {0.0, 0.0, 0.0};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                CqvPixelT<unsigned char, 4, 255> p;
                saved->getPixel(CqvPointT<int>(x, y), p);
                // 65535 / 255 = 257 turns a 16-bit value into 8-bit levels: 63000 becomes 245.14,
                // and a rounded 245 is off by -0.14. The differences keep their sign, so rounding
                // errors cancel over the 240000 pixels and a steady shift remains visible.
                for (int c = 0; c < 3; ++c) sum[c] += p[c] - at(x, y, c) / 257.0;
            }
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(sum[c] / (kW * kH), 0.0, 0.15) << "file type " << fileType << ", channel " << c;
    }
}
