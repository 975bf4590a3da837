#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvExif.h"
#include "Image/qvBitmapT.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "qvKelvaraFixtures.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {
using NqvTestPixels::G16;
using NqvTestPixels::RGB16;

void processEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) processEventsFor(10);
    return done();
}

bool convert(const QStringList& arguments)
{
    return NqvTestEnv::hasTool("convert") && NqvTestEnv::runTool("convert", arguments) == 0;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A hot folder whose jobs are queued and locked as the running-job list does it, and whose
// finished jobs are collected (the folder no longer lists them; the test deletes them).
struct SqvRunningFolder
{
    std::unique_ptr<CqvHotFolder> folder;
    QList<CqvRunningHotFolderProcess*> finished;
    int stopped = 0;

    SqvRunningFolder(const SqvHotFolderGeneralAttributes& general, const SqvHotFolderExportAttributes& out,
        const SqvHotFolderCmsAttributes& cms = SqvHotFolderCmsAttributes())
        : folder(makeHotFolder(general))
    {
        EXPECT_TRUE(folder->applyDefinition(general, cms, out));
        QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess, folder.get(),
            [this](CqvRunningHotFolderProcess* job) {
                CqvHotFolderController::instance().lockSourceFile(job->source().absoluteFilePath());
                QObject::connect(job, &CqvRunningHotFolderProcess::signalProcessingStopped, [this] { ++stopped; });
                folder->addPendingProcess(job);
            });
        QObject::connect(folder.get(), &CqvHotFolder::signalNewFinishedProcess, folder.get(),
            [this](CqvRunningHotFolderProcess* job) { finished.append(job); });
    }
    ~SqvRunningFolder()
    {
        if (folder->isActive()) folder->setActive(false, false);
        waitFor([this] { return !folder->isBusy(); }, 5000);
        processEventsFor(20);
        qDeleteAll(finished);
    }
    bool waitForFinished(int count, int ms = 60000)
    {
        return waitFor([&] { return finished.size() >= count; }, ms);
    }
};

SqvHotFolderExportAttributes tiffOutput(int bitDepth)
{
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = bitDepth;
    return out;
}
} // namespace

TEST(RunningHotFolderProcess, FittedSizesExtensionsAndStateTexts)
{
    struct Case
    {
        int w, h, tw, th, fw, fh;
    };
    const Case cases[] = {{4000, 3000, 2000, 2000, 2000, 1500}, {3000, 4000, 2000, 2000, 1500, 2000},
        {4000, 1000, 2000, 2000, 2000, 500}, {6000, 4000, 3000, 3000, 3000, 2000}, {5000, 5000, 2000, 1000, 1000, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvRunningHotFolderProcess::fittedSize({c.w, c.h}, {c.tw, c.th}), CqvSizeT<int>(c.fw, c.fh))
            << c.w << "x" << c.h;
    const std::pair<int, const char*> extensions[]
        = {{4, ".psd"}, {6, ".jp2"}, {20, ".jpg"}, {24, ".pdf"}, {21, ".tif"}, {3, ".tif"}, {0, ".tif"}};
    for (const auto& e : extensions) EXPECT_EQ(CqvRunningHotFolderProcess::extensionFor(e.first), e.second);
    EXPECT_EQ(CqvHotFolderProcess::stateText(8), "Failed");
    EXPECT_EQ(CqvHotFolderProcess::stateText(10), "");
    EXPECT_EQ(CqvHotFolderProcess::stateText(-1), "");
}

TEST(RunningHotFolderProcess, ScalingOnlyShrinksAndComesFirst)
{
    SqvHotFolderDirs dirs;
    SqvHotFolderExportAttributes out = tiffOutput(16);
    out.outputSize = QSize(2000, 2000);
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general()));
    ASSERT_TRUE(folder->applyDefinition(dirs.general(), folder->cmsAttributes(), out));
    const QString scaling = NqvControlId::qvScaling;
    {
        CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/a.tif"));
        auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(1500, 1000, EqvColorMode_RGB);
        job.addScalingAndRotation(bitmap.get(), nullptr);
        EXPECT_FALSE(NqvProcessList::hasProcessItem(scaling, job.parameters()->processList));
    }
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/b.tif"));
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(400, 300, EqvColorMode_RGB);
    job.parameters()->wantedWidth = 200;
    job.parameters()->wantedHeight = 200;
    // a found frame turned by 3 degrees adds the rotation at the end
    job.parameters()->scanArea = CqvRotatedRectD(0.0, 0.0, 4.0, 3.0, 3.0);
    CqvBitmapBase* infrared = NqvTestBitmaps::makeBitmap<G16>(400, 300, EqvColorMode_Gray).release();
    job.addScalingAndRotation(bitmap.get(), &infrared);
    std::unique_ptr<CqvBitmapBase> scaledInfrared(infrared);
    const CqvProcessList& list = job.parameters()->processList;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().getControlId().toQString(), scaling);
    EXPECT_EQ(list.back().getControlId().toQString(), NqvControlId::qvRotation);
    QVector<QPoint> sizes;
    NqvProcessList::getFilterSettingsFromList(scaling, job.parameters()->filterList).getPointList("FilterNewSizeFull", sizes);
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_EQ(sizes.first(), QPoint(200, 150));
    EXPECT_EQ(scaledInfrared->getSize(), CqvSizeT<int>(200, 150));
}

TEST(RunningHotFolderProcess, GreyLosesTheColourStepsAndANegativeGreyIsNotNeutralised)
{
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general()));
    const SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    if (cms.workingSpace.isEmpty() || cms.outputProfile.isEmpty()) GTEST_SKIP() << "no standard profiles installed";
    ASSERT_TRUE(folder->applyDefinition(dirs.general(), cms, tiffOutput(8)));
    const QString in = NqvControlId::qvCMSInToWork, out = NqvControlId::qvCMSWorkToOut;
    const QString tonaquist = NqvControlId::qvTonaquist;

    struct Case
    {
        EqvColorMode mode;
        bool negative;
        bool keepsColourSteps;
        bool neutralize;
    };
    const Case cases[] = {{EqvColorMode_RGB, false, true, false}, {EqvColorMode_Gray, false, false, false},
        {EqvColorMode_Gray, true, false, false}, {EqvColorMode_RGB, true, true, true}};
    for (const Case& c : cases) {
        CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/g.tif"));
        ASSERT_TRUE(NqvProcessList::hasProcessItem(in, job.parameters()->processList));
        std::unique_ptr<CqvBitmapBase> bitmap;
        if (c.mode == EqvColorMode_Gray)
            bitmap = NqvTestBitmaps::makeBitmap<G16>(8, 8, c.mode);
        else
            bitmap = NqvTestBitmaps::makeBitmap<RGB16>(8, 8, c.mode);
        if (c.negative) {
            // the maker note of an unconverted negative: HDR scan, negative, not Kodachrome
            CqvExif exif;
            ASSERT_TRUE(exif.createQVMakerNot());
            exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
            exif.setQVMakerNotValueByTag(49167, 0, int32_t(1));
            exif.setQVMakerNotValueByTag(49168, 0, int32_t(0));
            bitmap->setExif(exif);
            ASSERT_EQ(bitmap->getHead().getMakerNoteImageKind(), 3);
        }
        job.addInputConversion(*bitmap);
        const SqvProcessParameters& p = *job.parameters();
        EXPECT_EQ(NqvProcessList::hasProcessItem(out, p.processList), c.keepsColourSteps) << c.mode << c.negative;
        EXPECT_EQ(NqvProcessList::hasProcessItem(tonaquist, p.processList), c.negative) << c.mode;
        if (!c.negative) continue;
        const CqvParameterSet settings = NqvProcessList::getFilterSettingsFromList(tonaquist, p.filterList);
        bool neutralize = !c.neutralize;
        settings.getValue("IsNeutralizeMode", neutralize);
        EXPECT_EQ(neutralize, c.neutralize) << c.mode;
        double gamma = 0.0;
        settings.getValue("GammaOut", gamma);
        EXPECT_DOUBLE_EQ(gamma, 2.2);
    }
}

// A large 16-bit picture is scaled to fit, saved with its bit depth and resolution under a
// free name, its original filed byte for byte and removed; a corrupt one fails into both folders.
TEST(RunningHotFolderProcess, ABigTiffComesOutScaledAndACorruptOneFails)
{
    if (!NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("convert"))
        GTEST_SKIP() << "ImageMagick and libtiff-tools are needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("big.tif");
    ASSERT_TRUE(convert({"-size", "4000x3000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor", "-units",
        "PixelsPerInch", "-density", "300", "-compress", "none", staged}));
    const QByteArray original = readAll(staged);
    // a result of that name is there already
    QFile(dirs.destination + "/big.tif").open(QIODevice::WriteOnly);
    SqvHotFolderExportAttributes out = tiffOutput(16);
    out.outputSize = QSize(2000, 2000);
    out.resolution = 150.0;
    SqvRunningFolder running(dirs.general("Big"), out);
    running.folder->setActive(true, false);
    ASSERT_TRUE(QFile::rename(staged, dirs.source + "/big.tif"));
    QFile corrupt(dirs.source + "/broken.tif");
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write(QByteArray("II*\0", 4) + QByteArray(4096, '\x7f'));
    corrupt.close();

    ASSERT_TRUE(running.waitForFinished(2));
    CqvRunningHotFolderProcess* big = nullptr;
    CqvRunningHotFolderProcess* broken = nullptr;
    for (CqvRunningHotFolderProcess* job : running.finished)
        (job->sourceFileName() == "big.tif" ? big : broken) = job;
    ASSERT_TRUE(big && broken);

    EXPECT_EQ(big->state(), EqvHotFolderProcessState_OK);
    EXPECT_TRUE(big->time().isValid());
    EXPECT_EQ(big->outputPath(), QDir(dirs.destination).absoluteFilePath("big (1).tif"));
    EXPECT_TRUE(big->thumbnail());
    const QString info = NqvTestEnv::toolOutput("tiffinfo", {big->outputPath()});
    EXPECT_TRUE(info.contains("Image Width: 2000 Image Length: 1500")) << info.toStdString();
    EXPECT_TRUE(info.contains("Bits/Sample: 16")) << info.toStdString();
    EXPECT_TRUE(info.contains("Resolution: 150, 150 pixels/inch")) << info.toStdString();
    EXPECT_EQ(readAll(dirs.archive + "/big.tif"), original);
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/big.tif"));
    EXPECT_FALSE(QFileInfo::exists(dirs.error + "/big.tif"));

    EXPECT_EQ(broken->state(), EqvHotFolderProcessState_Failed);
    EXPECT_TRUE(broken->outputPath().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/broken.tif"));
    EXPECT_TRUE(QFileInfo::exists(dirs.error + "/broken.tif"));
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/broken.tif"));
}

// Written in 300 ms steps, the file is loaded only once complete; the JPEG result is sound.
TEST(RunningHotFolderProcess, AGrowingFileIsTakenAtItsFinalSize)
{
    if (!NqvTestEnv::hasTool("jpeginfo") || !NqvTestEnv::hasTool("convert"))
        GTEST_SKIP() << "ImageMagick and jpeginfo are needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("grow.tif");
    ASSERT_TRUE(convert({"-size", "300x200", "gradient:green-yellow", "-depth", "8", "-type", "TrueColor",
        "-compress", "none", staged}));
    const QByteArray bytes = readAll(staged);
    SqvHotFolderExportAttributes out;
    out.fileType = 20;
    SqvRunningFolder running(dirs.general("Grow"), out);
    running.folder->setActive(true, false);
    QFile target(dirs.source + "/grow.tif");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    const int steps = 6;
    const int step = (bytes.size() + steps - 1) / steps;
    for (int i = 0; i < steps; ++i) {
        target.write(bytes.mid(i * step, step));
        target.flush();
        processEventsFor(300);
    }
    target.close();
    ASSERT_TRUE(running.waitForFinished(1));
    CqvRunningHotFolderProcess* job = running.finished.first();
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK);
    EXPECT_EQ(readAll(dirs.archive + "/grow.tif"), bytes);
    EXPECT_TRUE(job->outputPath().endsWith("/grow.jpg"));
    int status = -1;
    const QString check = NqvTestEnv::toolOutput("jpeginfo", {"-c", job->outputPath()}, &status);
    EXPECT_EQ(status, 0) << check.toStdString();
    EXPECT_TRUE(check.contains(QRegularExpression("300 x +200 24bit"))) << check.toStdString();
}

TEST(RunningHotFolderProcess, TwoFoldersOnOneSourceRemoveItWithTheLastLock)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("shared.tif");
    ASSERT_TRUE(convert({"-size", "64x48", "xc:orange", "-depth", "8", "-type", "TrueColor", staged}));
    SqvHotFolderGeneralAttributes second = dirs.general("Second");
    second.destinationFolder = dirs.root.filePath("out2");
    second.archiveFolder = dirs.root.filePath("arc2");
    QDir().mkpath(second.destinationFolder);
    QDir().mkpath(second.archiveFolder);
    SqvRunningFolder a(dirs.general("First"), tiffOutput(8));
    SqvRunningFolder b(second, tiffOutput(8));
    a.folder->setActive(true, false);
    b.folder->setActive(true, false);
    const QString source = QDir(dirs.source).absoluteFilePath("shared.tif");
    ASSERT_TRUE(QFile::rename(staged, source));
    ASSERT_TRUE(waitFor([&] { return CqvHotFolderController::instance().sourceFileLockCount(source) == 2; }, 5000));
    ASSERT_TRUE(a.waitForFinished(1));
    ASSERT_TRUE(b.waitForFinished(1));
    EXPECT_EQ(a.finished.first()->state(), EqvHotFolderProcessState_OK);
    EXPECT_EQ(b.finished.first()->state(), EqvHotFolderProcessState_OK);
    EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/shared.tif"));
    EXPECT_TRUE(QFileInfo::exists(second.archiveFolder + "/shared.tif"));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(CqvHotFolderController::instance().sourceFileLockCount(source), 0);
}

TEST(RunningHotFolderProcess, ACancelInTheSizeWaitFilesNothing)
{
    SqvHotFolderDirs dirs;
    // an empty file is never complete: its job waits until it is cancelled
    dirs.touch("empty.tif", 0);
    SqvRunningFolder running(dirs.general("Wait"), tiffOutput(8));
    running.folder->setActive(true, false);
    ASSERT_EQ(running.folder->pendingCount(), 1);
    CqvRunningHotFolderProcess* job = running.folder->pendingProcessAt(0);
    ASSERT_TRUE(waitFor([job] { return job->state() == EqvHotFolderProcessState_Preparing; }, 5000));
    processEventsFor(1200);
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_Preparing);
    QElapsedTimer timer;
    timer.start();
    running.folder->setActive(false, false);
    ASSERT_TRUE(waitFor([&] { return running.stopped == 1; }, 3000));
    // the wait looks at the flag between its polls
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_TRUE(QFileInfo::exists(dirs.source + "/empty.tif"));
    EXPECT_TRUE(QDir(dirs.archive).isEmpty());
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    EXPECT_TRUE(running.finished.isEmpty());
    ASSERT_TRUE(waitFor([&] { return running.folder->state() == CqvHotFolder::EqvState_Stopped; }, 3000));
}

TEST(RunningHotFolderProcess, ACancelWhileSavingRemovesTheWrittenFile)
{
    SqvHotFolderDirs dirs;
    dirs.touch("s.tif");
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Save")));
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/s.tif"));
    const QString written = dirs.destination + "/s.tif";
    QFile(written).open(QIODevice::WriteOnly);
    job.setOutputPath(written);
    QSignalSpy stopped(&job, &CqvRunningHotFolderProcess::signalProcessingStopped);
    QSignalSpy states(&job, &CqvRunningHotFolderProcess::signalStateChanged);
    job.cancel();
    EXPECT_EQ(job.state(), EqvHotFolderProcessState_Cancelling);
    EXPECT_TRUE(job.isCancelRequested());
    EXPECT_EQ(states.count(), 0);
    // the saving thread reports its file written after the cancel
    job.slotSavingThreadHasFinished(true);
    EXPECT_FALSE(QFileInfo::exists(written));
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(states.count(), 0);
    EXPECT_TRUE(QFileInfo::exists(dirs.source + "/s.tif"));
    EXPECT_TRUE(QDir(dirs.archive).isEmpty());
}

TEST(RunningHotFolderProcess, CopiesRefuseLinksAndTakeFreeNames)
{
    SqvHotFolderDirs dirs;
    dirs.touch("keep.tif", 64);
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(dirs.general("Keep")));
    auto job = std::make_unique<CqvRunningHotFolderProcess>(folder.get(), QFileInfo(dirs.source + "/keep.tif"));
    // the archive folder turns into a file after the folder's checks
    QDir(dirs.archive).removeRecursively();
    QFile(dirs.archive).open(QIODevice::WriteOnly);
    CqvLogCapture log;
    EXPECT_FALSE(job->copySourceTo(dirs.archive));
    EXPECT_TRUE(log.text().contains("CqvHotFolderProcess::copySourceTo error: could not copy"));
    // a link in the source folder is never followed
    const QString link = dirs.source + "/link.tif";
    ASSERT_TRUE(QFile::link(dirs.source + "/keep.tif", link));
    CqvRunningHotFolderProcess linked(folder.get(), QFileInfo(link));
    EXPECT_FALSE(linked.copySourceTo(dirs.error));
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    // copies into a folder holding the name get " (1)", " (2)"
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(job->copySourceTo(dirs.destination));
    for (const char* name : {"keep.tif", "keep (1).tif", "keep (2).tif"})
        EXPECT_EQ(QFileInfo(QDir(dirs.destination).filePath(name)).size(), 64) << name;
}
