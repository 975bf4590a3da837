#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Platform/qvIcm.h"
#include "qvKelvaraFixtures.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtCore/QTimer>
#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Every file in a folder, hidden ones included, but the thumbnail database the program keeps
// beside pictures: what saves left there.
QStringList filesLeftIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".QVX_Thumbs.db"));
    return names;
}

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

// A test that mounts small disks of its own, run by a user who is not root: true when it has run
// again as the root of namespaces of its own, where it may mount them (the caller returns); false
// where the test goes on itself, as root or where the system allows no such namespace.
bool runsOnOwnMounts()
{
    if (::geteuid() == 0 || !canMountOwnDisks()) return false;
    inFreshProcess(QString(), true);
    return true;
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
    // Called with each new job before it is queued (and so before it can start).
    std::function<void(CqvRunningHotFolderProcess*)> onNewJob;

    SqvRunningFolder(const SqvHotFolderGeneralAttributes& general, const SqvHotFolderExportAttributes& out,
        const SqvHotFolderCmsAttributes& cms = SqvHotFolderCmsAttributes())
        : folder(makeHotFolder(general))
    {
        EXPECT_TRUE(folder->applyDefinition(general, cms, out));
        QObject::connect(folder.get(), &CqvHotFolder::signalNewPendingProcess, folder.get(),
            [this](CqvRunningHotFolderProcess* job) {
                CqvHotFolderController::instance().acquireSourceLock(job->source().absoluteFilePath());
                QObject::connect(job, &CqvRunningHotFolderProcess::signalProcessingStopped, [this] { ++stopped; });
                if (onNewJob) onNewJob(job);
                folder->addPendingProcess(job);
            });
        QObject::connect(folder.get(), &CqvHotFolder::signalNewFinishedProcess, folder.get(),
            [this](CqvRunningHotFolderProcess* job) { finished.append(job); });
    }
    ~SqvRunningFolder()
    {
        if (folder->isActive()) folder->setActive(false, false);
        waitFor([this] { return !folder->isBusy(); }, NqvTestEnv::kPatienceMs);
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
    // the running job answers for any state too, beside the text of its own
    const char* const texts[] = {"Waiting", "Preparing", "Detecting image borders", "Processing", "Saving", "Copying",
        "Creating thumbnail", "OK", "Failed", "Cancelling", ""};
    for (int state = 0; state < 11; ++state) EXPECT_EQ(CqvRunningHotFolderProcess::stateText(state), texts[state]) << state;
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
    // made beside the save, from the result as it was in memory
    ASSERT_TRUE(big->thumbnail());
    EXPECT_EQ(big->thumbnail()->getWidth(), 256);
    EXPECT_EQ(big->thumbnail()->getHeight(), 192);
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

// A folder made active runs its chain once on a small picture of its own: the colour transforms
// that a picture without a profile needs are made before the first one comes, which then makes
// none of its own. In a process of its own: the program keeps the transforms it has made, and
// a test before this one may have made them.
TEST(RunningHotFolderProcess, AnActiveFolderHasItsColourTransformsMadeBeforeItsFirstPicture)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    if (!inFreshProcess()) return;
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("first.tif");
    ASSERT_TRUE(convert({"-size", "640x480", "gradient:navy-orange", "-depth", "16", "-type", "TrueColor",
        "-compress", "none", staged}));
    SqvRunningFolder running(dirs.general("Prepared"), tiffOutput(16), CqvHotFolder::defaultCmsAttributes());
    const quint64 atStart = NqvIcm::engineTransformsCreated();
    running.folder->setActive(true, false);
    ASSERT_TRUE(waitFor([&] { return !running.folder->isPreparingChain(); }, NqvTestEnv::kPatienceMs));
    const quint64 prepared = NqvIcm::engineTransformsCreated();
    EXPECT_GT(prepared, atStart) << "the chain converts from the input profile through the working space";

    ASSERT_TRUE(QFile::rename(staged, dirs.source + "/first.tif"));
    ASSERT_TRUE(running.waitForFinished(1));
    EXPECT_EQ(running.finished.first()->state(), EqvHotFolderProcessState_OK);
    EXPECT_TRUE(QFileInfo::exists(dirs.destination + "/first.tif"));
    EXPECT_EQ(NqvIcm::engineTransformsCreated(), prepared) << "the job found every transform made";
}

// The first job of a run has the disk to itself until its result is saved: the readers read its
// own file, and the files of the jobs behind it only after that (their reads would queue before
// its save's sync). A job that cannot have started by then finds its file not read ahead.
TEST(RunningHotFolderProcess, TheFirstJobOfARunHasTheDiskToItselfUntilItsResultIsSaved)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QStringList names {"a.tif", "b.tif", "c.tif", "d.tif", "e.tif"};
    for (const QString& name : names) {
        const QString path = QDir(dirs.source).filePath(name);
        ASSERT_TRUE(convert({"-size", "1000x1000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
            "-compress", "none", path}));
        // Written long ago: complete at the first look, whether or not its writers can be seen.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-300), QFileDevice::FileModificationTime));
        if (!NqvTestEnv::dropFromCache(path)) GTEST_SKIP() << "the file system keeps written files cached";
    }
    SqvRunningFolder running(dirs.general("FirstResult"), tiffOutput(8));
    QList<CqvRunningHotFolderProcess*> jobs;
    bool sawFirstSaved = false;
    qint64 lastFilePagesAtFirstSave = -1;
    QString lastFile;
    running.onNewJob = [&](CqvRunningHotFolderProcess* job) {
        jobs.append(job);
        if (jobs.size() != 1) return;
        // Connected before the folder's own connection: seen before the folder hears of it.
        QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, running.folder.get(),
            [&](EqvHotFolderProcessState state) {
                if (state != EqvHotFolderProcessState_CreatingThumbnail || sawFirstSaved) return;
                sawFirstSaved = true;
                // At most the running job and those ahead of it have started: not the last one.
                lastFile = jobs.size() == names.size() ? jobs.last()->sourceFilePath() : QString();
                if (!lastFile.isEmpty() && !jobs.last()->isStarted())
                    lastFilePagesAtFirstSave = NqvTestEnv::cachedPages(lastFile);
            },
            Qt::QueuedConnection);
    };
    running.folder->setActive(true, false);
    ASSERT_TRUE(running.waitForFinished(names.size(), NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(sawFirstSaved);
    ASSERT_FALSE(lastFile.isEmpty()) << "every job was known when the first one saved";
    ASSERT_GE(lastFilePagesAtFirstSave, 0) << "the last job had not started";
    EXPECT_EQ(lastFilePagesAtFirstSave, 0) << "no reader read the last file before the first result";
    for (CqvRunningHotFolderProcess* job : running.finished) EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK);
}

// While a job waits for its file's writer, the files of the jobs behind it are read into the
// system's cache: each job then reads its picture from memory.
TEST(RunningHotFolderProcess, TheFilesOfTheNextJobsAreReadAheadWhileTheRunningOneWorks)
{
    if (!NqvTestEnv::hasTool("python3") || !NqvTestEnv::hasTool("convert"))
        GTEST_SKIP() << "python3 and ImageMagick are needed";
    SqvHotFolderDirs dirs;
    const QStringList next {"b.tif", "c.tif"};
    for (const QString& name : QStringList {"a.tif"} + next)
        ASSERT_TRUE(convert({"-size", "1000x1000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
            "-compress", "none", dirs.root.filePath(name)}));
    for (const QString& name : next)
        if (!NqvTestEnv::dropFromCache(dirs.root.filePath(name)))
            GTEST_SKIP() << "the file system keeps written files cached";
    SqvRunningFolder running(dirs.general("Ahead"), tiffOutput(8));
    QList<CqvRunningHotFolderProcess*> jobs;
    running.onNewJob = [&](CqvRunningHotFolderProcess* job) { jobs.append(job); };
    running.folder->setActive(true, false);
    // Open for writing before it comes into the folder: its job cannot take it before that.
    QProcess writer;
    writer.start("python3",
        {"-c", "import sys\nf = open(sys.argv[1], 'ab')\nprint('open', flush=True)\nsys.stdin.read()\n",
            dirs.root.filePath("a.tif")});
    ASSERT_TRUE(writer.waitForStarted(NqvTestEnv::kPatienceMs) && writer.waitForReadyRead(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(QFile::rename(dirs.root.filePath("a.tif"), dirs.source + "/a.tif"));
    ASSERT_TRUE(waitFor([&] { return !jobs.isEmpty() && jobs.first()->isStarted(); }, NqvTestEnv::kPatienceMs));

    for (const QString& name : next)
        ASSERT_TRUE(QFile::rename(dirs.root.filePath(name), dirs.source + "/" + name));
    const auto cached = [&] {
        for (const QString& name : next) {
            const QString path = dirs.source + "/" + name;
            if (NqvTestEnv::cachedPages(path) != NqvTestEnv::pagesOf(path)) return false;
        }
        return true;
    };
    EXPECT_TRUE(waitFor(cached, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(jobs.size(), 3);
    EXPECT_EQ(running.finished.size(), 0) << "the first job still waits for its writer";
    for (CqvRunningHotFolderProcess* job : jobs.mid(1)) EXPECT_FALSE(job->isStarted());

    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(running.waitForFinished(3));
    for (const QString& name : next) EXPECT_TRUE(QFileInfo::exists(dirs.destination + "/" + name)) << name.toStdString();
}

// An original moved into the archive leaves the system's cache: read twice (ahead, then loaded),
// its pages would outlast those of the files read ahead for the next jobs.
TEST(RunningHotFolderProcess, AnOriginalFiledByMoveLeavesTheSystemsCache)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    // A file system in memory (tmpfs) cannot give a file's pages back.
    const QString probe = dirs.root.filePath("probe");
    ASSERT_TRUE(NqvTestEnv::writeFile(probe, QByteArray(1 << 16, 'x')));
    if (!NqvTestEnv::dropFromCache(probe)) GTEST_SKIP() << "the file system keeps written files cached";
    const QStringList names {"a.tif", "b.tif", "c.tif"};
    for (const QString& name : names) {
        const QString path = dirs.root.filePath(name);
        ASSERT_TRUE(convert({"-size", "600x400", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
            "-compress", "none", path}));
        // On the disk and in the cache, as a file copied in a while ago is.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) && ::fdatasync(file.handle()) == 0);
        file.readAll();
        if (NqvTestEnv::cachedPages(path) != NqvTestEnv::pagesOf(path))
            GTEST_SKIP() << "the file system keeps no pages of read files";
    }
    SqvRunningFolder running(dirs.general("Drop"), tiffOutput(8));
    running.folder->setActive(true, false);
    for (const QString& name : names)
        ASSERT_TRUE(QFile::rename(dirs.root.filePath(name), dirs.source + "/" + name));
    ASSERT_TRUE(running.waitForFinished(names.size()));
    for (CqvRunningHotFolderProcess* job : running.finished)
        EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK);
    for (const QString& name : names) {
        const QString filed = dirs.archive + "/" + name;
        ASSERT_TRUE(QFileInfo::exists(filed)) << name.toStdString();
        EXPECT_TRUE(waitFor([&] { return NqvTestEnv::cachedPages(filed) == 0; }, NqvTestEnv::kPatienceMs))
            << name.toStdString() << ": " << NqvTestEnv::cachedPages(filed) << " pages cached";
    }
}

// While a job saves, thumbnails and files its result, the next one loads and processes on the
// folder's other thread, if the memory budget has room for both; it saves, files and ends only
// after the job before it, so results, archive copies and finished rows keep the folder's order.
TEST(RunningHotFolderProcess, TheNextJobLoadsBesideTheSavingOneAndEndsAfterIt)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    struct Case
    {
        int budgetMB;
        bool ahead;
    };
    // 0: the default budget; 1 MB has no room beside the first picture (36 MB)
    for (const Case c : {Case {0, true}, Case {1, false}}) {
        CqvHotFolderOptions::instance().setMemoryBudgetMB(c.budgetMB);
        SqvHotFolderDirs dirs;
        ASSERT_TRUE(convert({"-size", "3000x2000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
            "-compress", "none", dirs.source + "/a.tif"}));
        const QStringList small {"b.tif", "c.tif", "d.tif", "e.tif"};
        for (const QString& name : small)
            ASSERT_TRUE(convert({"-size", "64x48", "gradient:green-white", "-depth", "8", "-type", "TrueColor",
                "-compress", "none", QDir(dirs.source).filePath(name)}));
        SqvHotFolderExportAttributes out = tiffOutput(8);
        out.outputSize = QSize(1500, 1500);
        SqvRunningFolder running(dirs.general("Ahead"), out);
        QList<CqvRunningHotFolderProcess*> jobs;
        // Started and not yet ended, seen at every step of every job: never more than the
        // running job and those the folder lets run ahead of it.
        int mostAtOnce = 0;
        // Of those, the ones loading or processing their picture.
        int mostWorking = 0;
        const auto countStarted = [&] {
            QThread* main = QCoreApplication::instance()->thread();
            int started = 0;
            int working = 0;
            for (CqvRunningHotFolderProcess* job : jobs) {
                if (job->thread() == main) continue;
                if (job->isStarted()) ++started;
                if (job->isStarted() && job->isWorkingOnPicture()) ++working;
            }
            mostAtOnce = qMax(mostAtOnce, started);
            mostWorking = qMax(mostWorking, working);
        };
        bool sawThumbnailStep = false;
        QThread* secondThread = nullptr;
        EqvHotFolderProcessState secondState = EqvHotFolderProcessState_Waiting;
        bool secondUnsavedAtFirstEnd = false;
        bool secondWrittenAhead = false;
        running.onNewJob = [&](CqvRunningHotFolderProcess* job) {
            jobs.append(job);
            QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, running.folder.get(),
                [&](EqvHotFolderProcessState) { countStarted(); }, Qt::QueuedConnection);
            if (jobs.size() != 1) return;
            // Queued to the main thread as the folder's own connection, and connected before it: a
            // state is seen here before the folder hears of it, and after the states before it.
            QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, running.folder.get(),
                [&](EqvHotFolderProcessState state) {
                    if (jobs.size() < 2) return;
                    CqvRunningHotFolderProcess* second = jobs.at(1);
                    if (state == EqvHotFolderProcessState_CreatingThumbnail) {
                        // the folder has seen the first job's Saving by now
                        sawThumbnailStep = true;
                        secondThread = second->thread();
                        secondState = second->state();
                    } else if (state == EqvHotFolderProcessState_OK) {
                        secondUnsavedAtFirstEnd = second->state() < EqvHotFolderProcessState_OK
                            && QDir(dirs.destination).entryList({"b*"}, QDir::Files).isEmpty()
                            && !QFileInfo::exists(dirs.archive + "/b.tif")
                            && QFileInfo::exists(dirs.source + "/b.tif");
                        if (!c.ahead) return;
                        // The folder cannot let the second job go on while this runs: its result
                        // is written beside the first job's end, under no name of its own.
                        QElapsedTimer waited;
                        waited.start();
                        while (!secondWrittenAhead && waited.elapsed() < NqvTestEnv::kPatienceMs) {
                            for (const QString& name : filesLeftIn(dirs.destination))
                                secondWrittenAhead = secondWrittenAhead
                                    || (name != QFileInfo(jobs.at(0)->outputPath()).fileName()
                                        && QFileInfo(QDir(dirs.destination).filePath(name)).size() > 0);
                            if (!secondWrittenAhead) QThread::msleep(5);
                        }
                        secondUnsavedAtFirstEnd = secondUnsavedAtFirstEnd
                            && QDir(dirs.destination).entryList({"b*"}, QDir::Files).isEmpty();
                    }
                },
                Qt::QueuedConnection);
        };
        running.folder->setActive(true, false);
        ASSERT_EQ(jobs.size(), 5) << c.budgetMB;
        ASSERT_TRUE(running.waitForFinished(5, NqvTestEnv::kPatienceMs)) << c.budgetMB;
        EXPECT_LE(mostAtOnce, 1 + CqvHotFolder::kJobsAhead) << c.budgetMB;
        EXPECT_LE(mostWorking, CqvHotFolder::kPicturesInWork) << c.budgetMB;

        EXPECT_TRUE(sawThumbnailStep) << c.budgetMB;
        QThread* main = QCoreApplication::instance()->thread();
        if (c.ahead) {
            EXPECT_EQ(secondThread, running.folder->aheadWorkerThread()) << c.budgetMB;
        } else {
            EXPECT_EQ(secondThread, main) << c.budgetMB;
            EXPECT_EQ(secondState, EqvHotFolderProcessState_Waiting) << c.budgetMB;
        }
        EXPECT_TRUE(secondUnsavedAtFirstEnd) << c.budgetMB;
        ASSERT_EQ(running.finished.size(), 5);
        QStringList order;
        for (CqvRunningHotFolderProcess* job : running.finished) {
            order << job->sourceFileName();
            EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK) << job->sourceFileName().toStdString();
            EXPECT_TRUE(QFileInfo(job->outputPath()).size() > 0) << job->sourceFileName().toStdString();
            EXPECT_TRUE(QFileInfo::exists(QDir(dirs.archive).filePath(job->sourceFileName())));
            EXPECT_EQ(job->thread(), main);
        }
        EXPECT_EQ(order, QStringList({"a.tif"}) + small) << c.budgetMB;
        EXPECT_EQ(secondWrittenAhead, c.ahead) << c.budgetMB;
        // Every result written ahead has taken its name: nothing else is left beside them.
        EXPECT_EQ(filesLeftIn(dirs.destination).size(), 5) << filesLeftIn(dirs.destination).join(' ').toStdString();
        EXPECT_TRUE(QDir(dirs.source).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(running.folder->isBusy());
    }
    CqvHotFolderOptions::instance().setMemoryBudgetMB(0);
}

// One picture at a time is scaled down from its loaded size, over all folders: while the turn
// is taken (as by a job of a third folder), the jobs of two folders load and wait in Processing
// with their pictures, and neither gets past its scaling; given the turn back, both end and
// leave the turn free. A stop while they wait ends them without the turn, their files left
// where they are.
TEST(RunningHotFolderProcess, OnePictureAtATimeIsScaledDownAndAStopEndsTheWaitForIt)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped while waiting" : "given the turn");
        SqvHotFolderExportAttributes out = tiffOutput(8);
        out.outputSize = QSize(1500, 1500);
        SqvHotFolderDirs dirs[2];
        std::unique_ptr<SqvRunningFolder> running[2];
        for (int f = 0; f < 2; ++f) {
            ASSERT_TRUE(convert({"-size", "3000x2000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
                "-compress", "none", dirs[f].source + "/a.tif"}));
            running[f] = std::make_unique<SqvRunningFolder>(dirs[f].general(f == 0 ? "TurnA" : "TurnB"), out);
        }
        QSemaphore& turn = CqvRunningHotFolderProcess::scaleTurn();
        ASSERT_TRUE(turn.tryAcquire());
        const quint64 before = NqvBitmapMemory::usedBytes();
        for (auto& folder : running) folder->folder->setActive(true, false);
        const auto waiting = [&](int f) {
            CqvRunningHotFolderProcess* job
                = running[f]->folder->pendingCount() > 0 ? running[f]->folder->pendingProcessAt(0) : nullptr;
            return job && job->state() == EqvHotFolderProcessState_Processing;
        };
        bool bothWait = waitFor([&] { return waiting(0) && waiting(1); }, NqvTestEnv::kPatienceMs);
        // They stay so, each with its loaded picture and nothing more: no scaled copy is made.
        processEventsFor(500);
        bothWait = bothWait && waiting(0) && waiting(1);
        const quint64 held = NqvBitmapMemory::usedBytes() - before;
        const QStringList writtenMeanwhile = filesLeftIn(dirs[0].destination) + filesLeftIn(dirs[1].destination);
        if (stop)
            for (auto& folder : running) folder->folder->setActive(false, false);
        const bool stoppedWithoutTheTurn = stop
            && waitFor([&] { return running[0]->stopped == 1 && running[1]->stopped == 1; }, NqvTestEnv::kPatienceMs);
        turn.release();
        EXPECT_TRUE(bothWait);
        EXPECT_EQ(held, 2 * quint64(3000 + 2 * qvBitmapBorder) * (2000 + 2 * qvBitmapBorder) * 6);
        EXPECT_TRUE(writtenMeanwhile.isEmpty()) << writtenMeanwhile.join(' ').toStdString();
        for (int f = 0; f < 2; ++f) {
            if (stop) {
                EXPECT_TRUE(stoppedWithoutTheTurn);
                EXPECT_TRUE(filesLeftIn(dirs[f].destination).isEmpty());
                EXPECT_TRUE(QFileInfo::exists(dirs[f].source + "/a.tif"));
                EXPECT_TRUE(running[f]->finished.isEmpty());
            } else {
                ASSERT_TRUE(running[f]->waitForFinished(1, NqvTestEnv::kPatienceMs));
                EXPECT_EQ(running[f]->finished.front()->state(), EqvHotFolderProcessState_OK);
                EXPECT_TRUE(QFileInfo::exists(dirs[f].archive + "/a.tif"));
            }
            ASSERT_TRUE(waitFor([&] { return !running[f]->folder->isBusy(); }, NqvTestEnv::kPatienceMs));
        }
        EXPECT_EQ(turn.available(), 1);
    }
}

// A stop while the job ahead waits for its turn: one with its result winds down (nothing of it
// saved or filed, its file stays for the next start); one that had failed already ends as
// failed after the job before it. Either way the folder pauses.
TEST(RunningHotFolderProcess, AStopWakesTheJobAheadWhichLeavesItsFileWhereItIs)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    CqvHotFolderOptions::instance().setMemoryBudgetMB(0);
    for (const bool secondIsSound : {true, false}) {
        SqvHotFolderDirs dirs;
        ASSERT_TRUE(convert({"-size", "3000x2000", "gradient:red-blue", "-depth", "16", "-type", "TrueColor",
            "-compress", "none", dirs.source + "/a.tif"}));
        if (secondIsSound) {
            ASSERT_TRUE(convert({"-size", "64x48", "gradient:green-white", "-depth", "8", "-type", "TrueColor",
                "-compress", "none", dirs.source + "/b.tif"}));
        } else {
            QFile corrupt(dirs.source + "/b.tif");
            ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
            corrupt.write(QByteArray("II*\0", 4) + QByteArray(4096, '\x7f'));
        }
        SqvHotFolderExportAttributes out = tiffOutput(8);
        out.outputSize = QSize(1500, 1500);
        SqvRunningFolder running(dirs.general("Stop"), out);
        QSignalSpy paused(running.folder.get(), &CqvHotFolder::signalPaused);
        int jobs = 0;
        running.onNewJob = [&](CqvRunningHotFolderProcess* job) {
            if (++jobs != 1) return;
            // the first job's end, before the folder lets the second go on
            QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, running.folder.get(),
                [&](EqvHotFolderProcessState state) {
                    if (state == EqvHotFolderProcessState_OK) running.folder->setActive(false, false);
                },
                Qt::QueuedConnection);
        };
        running.folder->setActive(true, false);
        ASSERT_EQ(jobs, 2);
        ASSERT_TRUE(paused.count() == 1 || paused.wait(NqvTestEnv::kPatienceMs)) << secondIsSound;
        EXPECT_FALSE(running.folder->isBusy());
        ASSERT_EQ(running.finished.size(), secondIsSound ? 1 : 2) << secondIsSound;
        EXPECT_EQ(running.finished.first()->sourceFileName(), "a.tif");
        EXPECT_TRUE(QFileInfo(running.finished.first()->outputPath()).size() > 0);
        EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/a.tif"));
        EXPECT_TRUE(QDir(dirs.destination).entryList({"b*"}, QDir::Files).isEmpty()) << secondIsSound;
        // Nor what the second job may have written ahead of its turn.
        EXPECT_EQ(filesLeftIn(dirs.destination).join(' ').toStdString(),
            QFileInfo(running.finished.first()->outputPath()).fileName().toStdString())
            << secondIsSound;
        if (secondIsSound) {
            EXPECT_EQ(running.stopped, 1);
            EXPECT_TRUE(QFileInfo::exists(dirs.source + "/b.tif"));
            EXPECT_FALSE(QFileInfo::exists(dirs.archive + "/b.tif"));
            EXPECT_FALSE(QFileInfo::exists(dirs.error + "/b.tif"));
        } else {
            // failed before the stop came: it ends as failed after the first, filed as such
            EXPECT_EQ(running.stopped, 0);
            EXPECT_EQ(running.finished.at(1)->sourceFileName(), "b.tif");
            EXPECT_EQ(running.finished.at(1)->state(), EqvHotFolderProcessState_Failed);
            EXPECT_FALSE(QFileInfo::exists(dirs.source + "/b.tif"));
            EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/b.tif"));
            EXPECT_TRUE(QFileInfo::exists(dirs.error + "/b.tif"));
        }
        EXPECT_EQ(CqvHotFolderController::instance().sourceFileLockCount(dirs.source + "/b.tif"), 0);
    }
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
    // The first folder's watcher reports the picture before the second's has: the second takes
    // it up in the same scan, so a quick first job cannot file it away unseen.
    a.folder->slotDirectoryChanged(dirs.source);
    EXPECT_EQ(a.folder->pendingCount() + a.finished.size(), 1);
    EXPECT_EQ(b.folder->pendingCount() + b.finished.size(), 1);
    ASSERT_TRUE(a.waitForFinished(1));
    ASSERT_TRUE(b.waitForFinished(1));
    ASSERT_TRUE(waitFor([&] { return !QFileInfo::exists(source); }, 60000));
    // Each folder processed the picture once.
    EXPECT_EQ(a.finished.size(), 1);
    EXPECT_EQ(b.finished.size(), 1);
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
    ASSERT_TRUE(waitFor([job] { return job->state() == EqvHotFolderProcessState_Preparing; }, NqvTestEnv::kPatienceMs));
    processEventsFor(1200);
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_Preparing);
    // The empty file never completes: the job stops only because its wait looks at the flag
    // between its polls.
    running.folder->setActive(false, false);
    ASSERT_TRUE(waitFor([&] { return running.stopped == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(QFileInfo::exists(dirs.source + "/empty.tif"));
    EXPECT_TRUE(QDir(dirs.archive).isEmpty());
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    EXPECT_TRUE(running.finished.isEmpty());
    ASSERT_TRUE(waitFor([&] { return running.folder->state() == CqvHotFolder::EqvState_Stopped; }, NqvTestEnv::kPatienceMs));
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

// ---- files that are written slowly, replaced, taken back, badly named, or have nowhere to go ----
namespace {
// Copies a file as a network copy does: in chunks, with a long pause after every `every` chunks.
// With every byte written it says "written" and holds the file open until a line comes in.
const char* const kPausingCopy = "import sys, time\n"
                                 "src, dst, chunk, every, pause = sys.argv[1:6]\n"
                                 "chunk, every, pause = int(chunk), int(every), float(pause)\n"
                                 "data = open(src, 'rb').read()\n"
                                 "with open(dst, 'wb') as f:\n"
                                 "    for n, at in enumerate(range(0, len(data), chunk), 1):\n"
                                 "        f.write(data[at:at + chunk]); f.flush()\n"
                                 "        time.sleep(pause if n % every == 0 and at + chunk < len(data) else 0.01)\n"
                                 "    print('written', flush=True)\n"
                                 "    sys.stdin.readline()\n";

// Which of red and blue a picture is, as ImageMagick sees its mean: "red", "blue" or the means.
QString redOrBlue(const QString& path)
{
    const QStringList means
        = NqvTestEnv::toolOutput("convert", {path, "-format", "%[fx:mean.r] %[fx:mean.b]", "info:"}).split(' ');
    if (means.size() != 2) return QStringLiteral("unreadable");
    const double r = means[0].toDouble(), b = means[1].toDouble();
    return r > 0.9 && b < 0.1 ? QStringLiteral("red") : b > 0.9 && r < 0.1 ? QStringLiteral("blue") : means.join(' ');
}

int run(const QString& program, const QStringList& arguments)
{
    return NqvTestEnv::runTool(program, arguments);
}
} // namespace

// A copy that pauses for 2.5 s every ten chunks is taken only once its writer has closed it:
// the result is whole, the archive holds every byte, and nothing is filed as failed.
TEST(RunningHotFolderProcess, APausingWriterKeepsItsFileUntilItClosesIt)
{
    if (!NqvTestEnv::hasTool("python3") || !NqvTestEnv::hasTool("tiffinfo") || !NqvTestEnv::hasTool("convert"))
        GTEST_SKIP() << "python3, ImageMagick and libtiff-tools are needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("slow.tif");
    ASSERT_TRUE(convert({"-size", "300x800", "gradient:red-blue", "-depth", "8", "-type", "TrueColor", "-compress",
        "none", staged}));
    const QByteArray original = readAll(staged);
    ASSERT_GT(original.size(), 700000);
    SqvRunningFolder running(dirs.general("Slow"), tiffOutput(8));
    running.folder->setActive(true, false);
    CqvLogCapture log;
    QProcess writer;
    writer.start("python3", {"-c", kPausingCopy, staged, dirs.source + "/slow.tif", "24000", "10", "2.5"});
    ASSERT_TRUE(writer.waitForStarted(NqvTestEnv::kPatienceMs));
    // nothing is taken while the writer holds the file, not even once every byte is in it
    ASSERT_TRUE(waitFor([&] { return writer.canReadLine() || writer.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(writer.readLine().trimmed(), QByteArray("written"));
    EXPECT_TRUE(running.finished.isEmpty());
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    writer.write("\n");
    writer.closeWriteChannel();
    ASSERT_TRUE(waitFor([&] { return writer.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(writer.exitCode(), 0);
    ASSERT_TRUE(running.waitForFinished(1));
    CqvRunningHotFolderProcess* job = running.finished.first();
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK) << job->failureReason().toStdString();
    EXPECT_EQ(readAll(dirs.archive + "/slow.tif"), original);
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/slow.tif"));
    const QString info = NqvTestEnv::toolOutput("tiffinfo", {job->outputPath()});
    EXPECT_TRUE(info.contains("Image Width: 300 Image Length: 800")) << info.toStdString();
    // a file its writer has only just made is not yet written, not "empty"
    EXPECT_FALSE(log.text().contains("slow.tif is empty")) << log.text().toStdString();
}

// A file renamed over the source while its job processes: the job's result and its archive copy
// are the picture it read, the replacement stays and becomes a job of its own.
TEST(RunningHotFolderProcess, ASourceReplacedDuringItsJobIsANewJob)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString red = dirs.root.filePath("red.tif");
    const QString blue = dirs.root.filePath("blue.tif");
    ASSERT_TRUE(convert({"-size", "3000x2000", "xc:red", "-depth", "16", "-type", "TrueColor", "-compress", "none", red}));
    ASSERT_TRUE(convert({"-size", "64x48", "xc:blue", "-depth", "8", "-type", "TrueColor", blue}));
    const QByteArray redBytes = readAll(red), blueBytes = readAll(blue);
    SqvHotFolderExportAttributes out = tiffOutput(8);
    out.outputSize = QSize(1500, 1500);
    SqvRunningFolder running(dirs.general("Replace"), out);
    running.folder->setActive(true, false);
    const QString source = dirs.source + "/a.tif";
    ASSERT_EQ(run("mv", {red, source}), 0);
    ASSERT_TRUE(waitFor(
        [&] {
            CqvRunningHotFolderProcess* job = running.folder->pendingProcessAt(0);
            return job && job->state() >= EqvHotFolderProcessState_Processing;
        },
        30000));
    ASSERT_EQ(run("mv", {blue, source}), 0);
    ASSERT_TRUE(running.waitForFinished(2, 30000));
    CqvRunningHotFolderProcess* first = running.finished.at(0);
    CqvRunningHotFolderProcess* second = running.finished.at(1);
    ASSERT_EQ(first->state(), EqvHotFolderProcessState_OK);
    ASSERT_EQ(second->state(), EqvHotFolderProcessState_OK);
    EXPECT_EQ(redOrBlue(first->outputPath()), "red");
    EXPECT_EQ(redOrBlue(second->outputPath()), "blue");
    EXPECT_EQ(readAll(dirs.archive + "/a.tif"), redBytes);
    EXPECT_EQ(readAll(dirs.archive + "/a (1).tif"), blueBytes);
    EXPECT_FALSE(QFileInfo::exists(source));
}

// An empty file says that it waits for its bytes; taken back, it ends its job with one line and
// no copies, and the folder goes on with the next file.
TEST(RunningHotFolderProcess, AnEmptyFileWaitsVisiblyAndAVanishedOneEndsItsJob)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("next.tif");
    ASSERT_TRUE(convert({"-size", "64x48", "xc:orange", "-depth", "8", "-type", "TrueColor", staged}));
    SqvRunningFolder running(dirs.general("Gone"), tiffOutput(8));
    running.folder->setActive(true, false);
    CqvLogCapture log;
    const QString gone = dirs.source + "/gone.tif";
    ASSERT_EQ(run("touch", {gone}), 0);
    ASSERT_TRUE(waitFor([&] { return running.folder->pendingCount() == 1; }, 10000));
    CqvRunningHotFolderProcess* job = running.folder->pendingProcessAt(0);
    ASSERT_TRUE(waitFor([job] { return job->isWaitingForFile(); }, 10000));
    EXPECT_EQ(job->stateText(), "Waiting: file is empty");
    const QString waiting = "gone.tif is empty, its job waits for its contents";
    ASSERT_TRUE(waitFor([&] { return log.text().contains(waiting); }, NqvTestEnv::kPatienceMs)) << log.text().toStdString();
    // the copy into the folder failed: the empty file is taken back
    ASSERT_EQ(run("rm", {gone}), 0);
    ASSERT_TRUE(running.waitForFinished(1, 10000));
    EXPECT_EQ(running.finished.first()->state(), EqvHotFolderProcessState_Failed);
    const QString ended = "file did not exist any more: " + QDir(dirs.source).absoluteFilePath("gone.tif");
    ASSERT_TRUE(waitFor([&] { return log.text().contains(ended); }, NqvTestEnv::kPatienceMs)) << log.text().toStdString();
    EXPECT_TRUE(QDir(dirs.archive).isEmpty());
    EXPECT_TRUE(QDir(dirs.error).isEmpty());
    ASSERT_EQ(run("mv", {staged, dirs.source + "/next.tif"}), 0);
    ASSERT_TRUE(running.waitForFinished(2, 20000));
    EXPECT_EQ(running.finished.at(1)->state(), EqvHotFolderProcessState_OK);
    EXPECT_TRUE(QFileInfo::exists(dirs.archive + "/next.tif"));
    // one line for each: the wait for the contents and the end, no failed copies
    EXPECT_EQ(log.text().count(waiting), 1) << log.text().toStdString();
    EXPECT_EQ(log.text().count(ended), 1) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains("copySourceTo error")) << log.text().toStdString();
}

// A name that is not valid in the file-name encoding (bytes ff fe) cannot be named by any job:
// it goes to the error folder with a log line instead of lying there for ever.
TEST(RunningHotFolderProcess, AnUndecodableNameIsFiledToTheErrorFolder)
{
    if (!NqvTestEnv::hasTool("python3")) GTEST_SKIP() << "python3 is needed";
    SqvHotFolderDirs dirs;
    SqvRunningFolder running(dirs.general("Names"), tiffOutput(8));
    running.folder->setActive(true, false);
    CqvLogCapture log;
    ASSERT_EQ(run("python3", {"-c",
                  "import os, sys\n"
                  "with open(os.path.join(os.fsencode(sys.argv[1]), b'\\xff\\xfe.tif'), 'wb') as f: f.write(b'II*\\0' + b'x' * 60)\n",
                  dirs.source}),
        0);
    // Qt leaves such names out of its listings: the source folder is looked at byte for byte
    ASSERT_TRUE(waitFor([&] { return !QDir(dirs.error).isEmpty(); }, 10000)) << log.text().toStdString();
    EXPECT_EQ(NqvTestEnv::toolOutput("find", {dirs.source, "-mindepth", "1"}), "");
    const QStringList filed = QDir(dirs.error).entryList(QDir::Files);
    ASSERT_EQ(filed.size(), 1);
    EXPECT_TRUE(filed.first().endsWith(".tif"));
    EXPECT_EQ(QFileInfo(dirs.error + "/" + filed.first()).size(), 64);
    const QString line = "is not valid in the file-name encoding; the file was moved to";
    ASSERT_TRUE(waitFor([&] { return log.text().contains(line); }, NqvTestEnv::kPatienceMs)) << log.text().toStdString();
    EXPECT_EQ(log.text().count(line), 1) << log.text().toStdString();
}

// An archive folder on a full disk: the job is not done, so its result goes, its source stays,
// the window's list shows it failed and the reason lies beside the error copy; once there is
// room again the next start makes exactly one result of it.
TEST(RunningHotFolderProcess, AFailedArchiveCopyLeavesNoResultAndTheSourceForTheNextStart)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    // The archive must be a disk of its own: on the source's disk the original is filed by a
    // rename, which a full disk does not stop.
    if (runsOnOwnMounts()) return;
    SqvHotFolderDirs dirs;
    if (::geteuid() != 0 || run("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", dirs.archive}) != 0)
        GTEST_SKIP() << "mounting a small file system needs root or a user namespace";
    struct SqvUnmount
    {
        QString path;
        ~SqvUnmount() { NqvTestEnv::runTool("umount", {path}); }
    } unmount {dirs.archive};
    const QString staged = dirs.root.filePath("c.tif");
    ASSERT_TRUE(convert({"-size", "800x600", "gradient:white-black", "-depth", "8", "-type", "TrueColor", "-compress",
        "none", staged}));
    const QByteArray original = readAll(staged);
    ASSERT_GT(original.size(), 1 << 20);
    {
        SqvRunningFolder running(dirs.general("Full"), tiffOutput(8));
        running.folder->setActive(true, false);
        ASSERT_EQ(run("mv", {staged, dirs.source + "/c.tif"}), 0);
        ASSERT_TRUE(running.waitForFinished(1));
        CqvRunningHotFolderProcess* job = running.finished.first();
        EXPECT_EQ(job->state(), EqvHotFolderProcessState_Failed);
        EXPECT_EQ(job->stateText(), "Failed");
        EXPECT_TRUE(job->failureReason().contains("could not copy")) << job->failureReason().toStdString();
        EXPECT_EQ(readAll(dirs.source + "/c.tif"), original);
        EXPECT_TRUE(QDir(dirs.destination).entryList({"*.tif"}, QDir::Files).isEmpty());
        EXPECT_EQ(readAll(dirs.error + "/c.tif"), original);
        const QString reason = QString::fromUtf8(readAll(dirs.error + "/c.tif.txt"));
        EXPECT_TRUE(reason.contains("No space left on device")) << reason.toStdString();
        // the processed list shows it failed, and why on its name
        CqvFinishedHotFolderProcessModel model;
        model.setHotFolders({running.folder.get()});
        // as the finished-job list names a failed job: the source's name in the destination
        job->setOutputPath(dirs.destination + "/c.tif");
        auto* listed = new CqvFinishedHotFolderProcess(*job);
        listed->setParent(&model);
        model.addFinishedJob(listed);
        const QModelIndex name = model.index(0, 0, model.index(0, 0));
        EXPECT_EQ(name.data().toString(), "c.tif");
        EXPECT_EQ(name.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_TRUE(name.data(Qt::ToolTipRole).toString().contains("No space left on device"));
        model.setHotFolders({});
    }
    NqvTestEnv::runTool("umount", {dirs.archive});
    SqvRunningFolder again(dirs.general("Full"), tiffOutput(8));
    again.folder->setActive(true, false);
    ASSERT_TRUE(again.waitForFinished(1));
    EXPECT_EQ(again.finished.first()->state(), EqvHotFolderProcessState_OK);
    EXPECT_EQ(QDir(dirs.destination).entryList({"*.tif"}, QDir::Files), QStringList {"c.tif"});
    EXPECT_EQ(readAll(dirs.archive + "/c.tif"), original);
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/c.tif"));
}

namespace {
// What the system says when a locked folder refuses a write (root meets the read-only mount).
QString lockedFolderText()
{
    return QString::fromLocal8Bit(std::strerror(::geteuid() == 0 ? EROFS : EACCES));
}

QString noSpaceText()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

bool makeTiff(const QString& path, const char* colour = "gray", const char* size = "64x48")
{
    return convert({"-size", size, QString("xc:") + colour, "-depth", "8", "-type", "TrueColor", path});
}
} // namespace

// A failed job whose error copy cannot be made (the error folder's disk full) is not filed into
// the archive as if done: its original stays in the source folder, its row says why, and it is
// processed again by itself once the folder has room.
TEST(RunningHotFolderProcess, AFailedJobWithoutItsErrorCopyKeepsItsOriginalAndIsRetried)
{
    if (runsOnOwnMounts()) return;
    SqvHotFolderDirs dirs;
    CqvSmallTmpfs disk(dirs.error, qint64(1) << 20);
    if (!disk.isMounted()) GTEST_SKIP() << "mounting a small file system needs root or a user namespace";
    const QString filler = disk.fill();
    const QByteArray corrupt = QByteArray("MM\0*", 4) + QByteArray(300000, '\x11');
    SqvRunningFolder running(dirs.general("NoErrorCopy"), tiffOutput(8));
    running.folder->setActive(true, false);
    CqvLogCapture log;
    ASSERT_TRUE(NqvTestEnv::writeFile(dirs.root.filePath("bad.tif"), corrupt));
    ASSERT_EQ(run("mv", {dirs.root.filePath("bad.tif"), dirs.source + "/bad.tif"}), 0);
    ASSERT_TRUE(running.waitForFinished(1));
    CqvRunningHotFolderProcess* job = running.finished.first();
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_Failed);
    // the row tells both: why the job failed, and why its original could not be filed
    EXPECT_TRUE(job->failureReason().contains("preparing failed")) << job->failureReason().toStdString();
    EXPECT_TRUE(job->failureReason().contains("could not copy")) << job->failureReason().toStdString();
    EXPECT_TRUE(job->failureReason().contains(noSpaceText())) << job->failureReason().toStdString();
    EXPECT_EQ(readAll(dirs.source + "/bad.tif"), corrupt);
    EXPECT_TRUE(QDir(dirs.archive).isEmpty());
    ASSERT_TRUE(waitFor([&] { return running.folder->keptForRetryCount() == 1; }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(waitFor([&] { return log.text().contains("bad.tif of HotFolder NoErrorCopy stays"); }, NqvTestEnv::kPatienceMs))
        << log.text().toStdString();

    // room again: the folder takes the file by itself, without a folder event
    ASSERT_TRUE(QFile::remove(filler));
    ASSERT_TRUE(running.waitForFinished(2));
    EXPECT_EQ(running.finished.at(1)->state(), EqvHotFolderProcessState_Failed);
    EXPECT_EQ(readAll(dirs.error + "/bad.tif"), corrupt);
    EXPECT_TRUE(QFileInfo::exists(dirs.error + "/bad.tif.txt"));
    EXPECT_EQ(readAll(dirs.archive + "/bad.tif"), corrupt);
    EXPECT_FALSE(QFileInfo::exists(dirs.source + "/bad.tif"));
    EXPECT_EQ(running.folder->keptForRetryCount(), 0);
}

// An archive or error folder made read-only holds its folder's jobs back with a log line and
// the folder shown in error; once it can be written again the folder goes on by itself. A
// damaged picture that waited for its error folder gets its error copy, its reason and its
// archive copy then.
TEST(RunningHotFolderProcess, ABlockedArchiveOrErrorFolderHoldsTheFolderUntilItCanBeWrittenAgain)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    struct Case
    {
        const char* what;
        bool errorFolder;
        int column;
    };
    for (const Case& c : {Case {"archive", false, 8}, Case {"error folder", true, 7}}) {
        SCOPED_TRACE(c.what);
        SqvHotFolderDirs dirs;
        const QString staged = dirs.root.filePath("held.tif");
        if (c.errorFolder)
            ASSERT_TRUE(NqvTestEnv::writeFile(staged, QByteArray("MM\0*", 4) + QByteArray(4096, '\x11')));
        else
            ASSERT_TRUE(makeTiff(staged));
        const QByteArray original = readAll(staged);
        SqvRunningFolder running(dirs.general("Blocked"), tiffOutput(8));
        running.folder->setActive(true, false);
        CqvLogCapture log;
        CqvLockedFolder locked(c.errorFolder ? dirs.error : dirs.archive);
        ASSERT_TRUE(locked.isLocked());
        ASSERT_EQ(run("mv", {staged, dirs.source + "/held.tif"}), 0);
        ASSERT_TRUE(waitFor([&] { return running.folder->isBlocked(); }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(running.folder->stateText(), "Error");
        EXPECT_TRUE(running.folder->hasErrorIn(c.column));
        EXPECT_TRUE(running.folder->errorTexts().join(" ").contains("No write access to folder"));
        EXPECT_TRUE(log.text().contains("HotFolder Blocked waits: No write access to folder")) << log.text().toStdString();
        ASSERT_EQ(running.folder->pendingCount(), 1);
        EXPECT_EQ(running.folder->pendingProcessAt(0)->state(), EqvHotFolderProcessState_Waiting);
        EXPECT_TRUE(running.finished.isEmpty());
        EXPECT_EQ(readAll(dirs.source + "/held.tif"), original);

        locked.writable();
        ASSERT_TRUE(running.waitForFinished(1));
        EXPECT_EQ(running.finished.first()->state(),
            c.errorFolder ? EqvHotFolderProcessState_Failed : EqvHotFolderProcessState_OK);
        EXPECT_EQ(readAll(dirs.archive + "/held.tif"), original);
        if (c.errorFolder) {
            EXPECT_EQ(readAll(dirs.error + "/held.tif"), original);
            EXPECT_TRUE(QFileInfo::exists(dirs.error + "/held.tif.txt"));
        }
        EXPECT_FALSE(QFileInfo::exists(dirs.source + "/held.tif"));
        EXPECT_FALSE(running.folder->isBlocked());
        EXPECT_FALSE(running.folder->hasErrors());
        EXPECT_NE(running.folder->stateText(), "Error");
        EXPECT_TRUE(log.text().contains("HotFolder Blocked goes on")) << log.text().toStdString();
    }
}

// A save that fails names its cause in the system's words, in the row and beside the error copy.
TEST(RunningHotFolderProcess, AFailedSaveNamesItsCause)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("nosave.tif");
    ASSERT_TRUE(makeTiff(staged));
    SqvRunningFolder running(dirs.general("NoSave"), tiffOutput(8));
    running.folder->setActive(true, false);
    CqvLockedFolder locked(dirs.destination);
    ASSERT_TRUE(locked.isLocked());
    ASSERT_EQ(run("mv", {staged, dirs.source + "/nosave.tif"}), 0);
    ASSERT_TRUE(running.waitForFinished(1));
    CqvRunningHotFolderProcess* job = running.finished.first();
    EXPECT_EQ(job->state(), EqvHotFolderProcessState_Failed);
    EXPECT_TRUE(job->failureReason().contains("saving thread with error.: " + lockedFolderText()))
        << job->failureReason().toStdString();
    const QString reason = QString::fromUtf8(readAll(dirs.error + "/nosave.tif.txt"));
    EXPECT_TRUE(reason.contains(lockedFolderText())) << reason.toStdString();
}

// A JPEG cut at a third of its length is no picture to process: the reader gives its rows as
// far as they go, and the job refuses it with the reader's reason, filed into the error folder
// with that reason beside it; the whole one beside it is processed.
TEST(RunningHotFolderProcess, AJpegCutShortGoesToTheErrorFolderWithItsReason)
{
    SqvHotFolderDirs dirs;
    QImage picture(600, 900, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString whole = dirs.root.filePath("whole.jpg");
    ASSERT_TRUE(picture.save(whole, "JPEG", 90));
    const QByteArray bytes = readAll(whole);
    QFile cut(dirs.root.filePath("cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    ASSERT_EQ(cut.write(bytes.left(bytes.size() / 3)), bytes.size() / 3);
    cut.close();
    SqvHotFolderExportAttributes out;
    out.fileType = 20;
    SqvRunningFolder running(dirs.general("Cut"), out);
    running.folder->setActive(true, false);
    ASSERT_TRUE(QFile::rename(whole, dirs.source + "/whole.jpg"));
    ASSERT_TRUE(QFile::rename(cut.fileName(), dirs.source + "/cut.jpg"));
    ASSERT_TRUE(running.waitForFinished(2));
    for (CqvRunningHotFolderProcess* job : running.finished) {
        const bool isCut = job->sourceFileName() == "cut.jpg";
        SCOPED_TRACE(job->sourceFileName().toStdString());
        EXPECT_EQ(job->state(), isCut ? EqvHotFolderProcessState_Failed : EqvHotFolderProcessState_OK);
        EXPECT_EQ(job->failureReason().contains("the file ends before its last row"), isCut)
            << job->failureReason().toStdString();
        EXPECT_EQ(QFileInfo::exists(dirs.destination + "/" + job->sourceFileName()), !isCut);
        EXPECT_EQ(QFileInfo::exists(dirs.error + "/" + job->sourceFileName()), isCut);
    }
    EXPECT_TRUE(QString::fromUtf8(readAll(dirs.error + "/cut.jpg.txt")).contains("the file ends before its last row"));
    EXPECT_EQ(readAll(dirs.error + "/cut.jpg"), bytes.left(bytes.size() / 3));
}

namespace {
// Calls `act` in the job's own thread when the job announces `state`: a step met at a set moment
// of the job, not at whatever moment a poll of the test sees it.
void atStateOfEachJob(SqvRunningFolder& running, EqvHotFolderProcessState state, std::function<void(const QString&)> act)
{
    running.onNewJob = [state, act](CqvRunningHotFolderProcess* job) {
        const QString path = job->sourceFilePath();
        QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, [state, act, path](EqvHotFolderProcessState now) {
            if (now == state) act(path);
        });
    };
}
} // namespace

// A new time stamp on the same bytes while the job runs (touch, a copy tool setting times after
// its close) is no change: one result, one archive copy, the source gone, no second job.
TEST(RunningHotFolderProcess, ATouchDuringItsJobMakesNoSecondJob)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString staged = dirs.root.filePath("touched.tif");
    ASSERT_TRUE(makeTiff(staged, "maroon", "320x200"));
    const QByteArray original = readAll(staged);
    SqvRunningFolder running(dirs.general("Touched"), tiffOutput(8));
    std::atomic<int> touched {0};
    atStateOfEachJob(running, EqvHotFolderProcessState_Processing, [&touched](const QString& path) {
        // as touch -d does it: a time long past, the bytes as they are
        const struct timespec times[2] = {{981173106, 0}, {981173106, 0}};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0) ++touched;
    });
    running.folder->setActive(true, false);
    CqvLogCapture log;
    const QString source = dirs.source + "/touched.tif";
    ASSERT_EQ(run("mv", {staged, source}), 0);
    ASSERT_TRUE(running.waitForFinished(1, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(touched.load(), 1);
    EXPECT_EQ(running.finished.first()->state(), EqvHotFolderProcessState_OK);
    // a second job would be queued by the time the first one's end is heard
    processEventsFor(50);
    EXPECT_EQ(running.folder->pendingCount(), 0);
    EXPECT_EQ(running.finished.size(), 1);
    EXPECT_EQ(QDir(dirs.destination).entryList(QDir::Files), QStringList {"touched.tif"});
    EXPECT_EQ(QDir(dirs.archive).entryList(QDir::Files), QStringList {"touched.tif"});
    EXPECT_EQ(readAll(dirs.archive + "/touched.tif"), original);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_FALSE(log.text().contains("was changed or replaced")) << log.text().toStdString();
}

// A source rewritten in place while its job runs (the same file, not one renamed over it): no
// result and no archive copy of a cut or mixed file; the file is processed again once its
// writer has closed it, and the archive then holds it whole.
TEST(RunningHotFolderProcess, ASourceRewrittenInPlaceIsProcessedAgainWhenItsWriterIsDone)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    struct Case
    {
        const char* name;
        bool grow;
    };
    for (const Case& c : {Case {"grown", true}, Case {"shrunk", false}}) {
        SCOPED_TRACE(c.name);
        SqvHotFolderDirs dirs;
        const QString staged = dirs.root.filePath("staged.tif");
        ASSERT_TRUE(convert({"-size", "640x480", "gradient:red-blue", "-depth", "8", "-type", "TrueColor",
            "-compress", "none", staged}));
        SqvRunningFolder running(dirs.general(c.name), tiffOutput(8));
        // the writer keeps the file open until the first job is over
        std::atomic<int> writer {-1};
        const bool grow = c.grow;
        atStateOfEachJob(running, EqvHotFolderProcessState_Processing, [&writer, grow](const QString& path) {
            if (writer.load() >= 0) return;
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | (grow ? O_APPEND : 0));
            if (fd < 0) return;
            struct stat status {};
            ::fstat(fd, &status);
            const QByteArray more(100000, '\0');
            if (grow ? ::write(fd, more.constData(), size_t(more.size())) == more.size()
                     : ::ftruncate(fd, status.st_size / 2) == 0)
                writer = fd;
            else
                ::close(fd);
        });
        running.folder->setActive(true, false);
        const QString source = dirs.source + "/" + c.name + ".tif";
        ASSERT_EQ(run("mv", {staged, source}), 0);
        ASSERT_TRUE(running.waitForFinished(1, NqvTestEnv::kPatienceMs));
        ASSERT_GE(writer.load(), 0);
        CqvRunningHotFolderProcess* first = running.finished.first();
        EXPECT_EQ(first->state(), EqvHotFolderProcessState_Failed);
        EXPECT_TRUE(first->failureReason().contains("was rewritten while its job ran"))
            << first->failureReason().toStdString();
        EXPECT_TRUE(QDir(dirs.destination).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(dirs.archive).isEmpty());
        EXPECT_TRUE(QDir(dirs.error).isEmpty());
        // its next job waits for the writer
        ASSERT_TRUE(waitFor(
            [&] {
                CqvRunningHotFolderProcess* job = running.folder->pendingProcessAt(0);
                return job && job->state() == EqvHotFolderProcessState_Preparing;
            },
            NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(QDir(dirs.archive).isEmpty());
        const QByteArray rewritten = readAll(source);
        ::close(writer.load());
        ASSERT_TRUE(running.waitForFinished(2, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(readAll(dirs.archive + "/" + c.name + ".tif"), rewritten);
        EXPECT_FALSE(QFileInfo::exists(source));
    }
}

// An empty file that stays empty lets the files behind it go first; it shows that it waits and
// runs once it has its bytes.
TEST(RunningHotFolderProcess, AnEmptyFileStepsAsideForTheFilesBehindIt)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    SqvHotFolderDirs dirs;
    const QString stagedLater = dirs.root.filePath("later.tif");
    const QString stagedNext = dirs.root.filePath("next.tif");
    ASSERT_TRUE(makeTiff(stagedLater, "orange"));
    ASSERT_TRUE(makeTiff(stagedNext, "navy"));
    SqvRunningFolder running(dirs.general("Aside"), tiffOutput(8));
    running.folder->setActive(true, false);
    const QString empty = dirs.source + "/empty.tif";
    ASSERT_EQ(run("touch", {empty}), 0);
    ASSERT_TRUE(waitFor([&] { return running.folder->pendingCount() == 1; }, NqvTestEnv::kPatienceMs));
    CqvRunningHotFolderProcess* waiting = running.folder->pendingProcessAt(0);
    ASSERT_TRUE(waitFor([waiting] { return waiting->isWaitingForFile(); }, NqvTestEnv::kPatienceMs));
    ASSERT_EQ(run("mv", {stagedNext, dirs.source + "/next.tif"}), 0);
    ASSERT_TRUE(running.waitForFinished(1, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(running.finished.first()->sourceFileName(), "next.tif");
    EXPECT_EQ(running.finished.first()->state(), EqvHotFolderProcessState_OK);
    // still listed, and saying why
    ASSERT_EQ(running.folder->pendingCount(), 1);
    EXPECT_EQ(running.folder->pendingProcessAt(0), waiting);
    EXPECT_EQ(waiting->stateText(), "Waiting: file is empty");

    // its bytes come, written into the same file
    ASSERT_TRUE(NqvTestEnv::writeFile(empty, readAll(stagedLater)));
    ASSERT_TRUE(running.waitForFinished(2, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(running.finished.at(1)->sourceFileName(), "empty.tif");
    EXPECT_EQ(running.finished.at(1)->state(), EqvHotFolderProcessState_OK);
    EXPECT_EQ(readAll(dirs.archive + "/empty.tif"), readAll(stagedLater));
}

namespace {
// A second process of this test program that runs the current test's folder on the caller's
// folders and ends at an aimed moment of its job: by a kill -9 that it gives itself in the job's
// thread when the job announces `killAt`, or by the system when the result's writer passes
// `fileSizeLimit` bytes (SIGXFSZ, in the middle of the write). It keeps its data (the notes of
// its jobs) where the caller keeps its own.
struct SqvKilledRun
{
    static bool isChild() { return qEnvironmentVariableIsSet("QV_KILLED_JOB_ROOT"); }

    // In the child: the caller's folders, as SqvHotFolderDirs names them.
    static SqvHotFolderGeneralAttributes childGeneral(const QString& name)
    {
        const QString root = qEnvironmentVariable("QV_KILLED_JOB_ROOT");
        SqvHotFolderGeneralAttributes g;
        g.name = name;
        g.sourceFolder = root + "/in";
        g.destinationFolder = root + "/out";
        g.errorFolder = root + "/err";
        g.archiveFolder = root + "/arc";
        return g;
    }

    // In the child: runs the folder until the aimed moment ends the process.
    static void runChild(const QString& name, const SqvHotFolderExportAttributes& out)
    {
        qputenv("XDG_DATA_HOME", qgetenv("QV_KILLED_JOB_DATA"));
        const int killAt = qEnvironmentVariableIntValue("QV_KILLED_JOB_STATE");
        const qint64 limit = qEnvironmentVariable("QV_KILLED_JOB_FSIZE").toLongLong();
        SqvRunningFolder running(childGeneral(name), out);
        running.onNewJob = [killAt, limit](CqvRunningHotFolderProcess* job) {
            // No context object: the step is met in the job's own thread, as it is announced.
            QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged,
                [killAt, limit](EqvHotFolderProcessState state) {
                    if (killAt > 0 && state == killAt) ::kill(::getpid(), SIGKILL);
                    if (limit > 0 && state == EqvHotFolderProcessState_Saving) {
                        const rlimit noCore {0, 0};
                        ::setrlimit(RLIMIT_CORE, &noCore);
                        const rlimit small {rlim_t(limit), rlim_t(limit)};
                        ::setrlimit(RLIMIT_FSIZE, &small);
                    }
                });
        };
        running.folder->setActive(true, false);
        running.waitForFinished(1, NqvTestEnv::kPatienceMs);
        ADD_FAILURE() << "the job ended without the aimed kill";
    }

    // In the caller: runs the child to its end; true when the given signal ended it.
    static bool run(const QString& root, int killAtState, qint64 fileSizeLimit, int expectedSignal,
        const QString& variant = QString())
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QV_KILLED_JOB_ROOT", root);
        environment.insert("QV_KILLED_JOB_VARIANT", variant);
        environment.insert("QV_KILLED_JOB_DATA", qEnvironmentVariable("XDG_DATA_HOME"));
        environment.insert("QV_KILLED_JOB_STATE", QString::number(killAtState));
        environment.insert("QV_KILLED_JOB_FSIZE", QString::number(fileSizeLimit));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                    .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
        // However long a loaded machine takes: a child that hangs ends with CTest's time limit.
        const bool finished = child.waitForFinished(-1);
        const QString output = QString::fromLocal8Bit(child.readAll());
        // For a crash QProcess gives the ending signal as the exit code.
        const bool killed = finished && child.exitStatus() == QProcess::CrashExit && child.exitCode() == expectedSignal;
        EXPECT_TRUE(killed) << "ended with " << child.exitCode() << "\n" << output.toStdString();
        return killed;
    }
};

// Every file, hidden ones too (reservations, temporary files and write tests are), but the
// thumbnail database that a folder of results keeps.
QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(".QVX_Thumbs.db");
    // a running folder's check whether it may write there: made and removed at once, and seen
    // by a listing that comes in between
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& name) { return name.startsWith(".qvprobe-"); }),
        names.end());
    return names;
}
} // namespace

// A kill after the result has taken its name and before the original is filed (on one disk the
// original is moved into the archive, on another one copied and removed): the next start files
// the original and records the job with that result, and makes no second result.
TEST(RunningHotFolderProcess, AJobKilledAfterItsResultIsFiledAndRecordedAtTheNextStart)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    const QString name = "Killed";
    if (SqvKilledRun::isChild()) return SqvKilledRun::runChild(name, tiffOutput(8));
    if (runsOnOwnMounts()) return;
    for (const bool ownDisk : {false, true}) {
        SCOPED_TRACE(ownDisk ? "archive on a disk of its own" : "archive on the same disk");
        SqvHotFolderDirs dirs;
        std::unique_ptr<CqvSmallTmpfs> disk;
        if (ownDisk) {
            disk = std::make_unique<CqvSmallTmpfs>(dirs.archive, qint64(64) << 20);
            if (!disk->isMounted()) GTEST_SKIP() << "an archive on a disk of its own needs root or a user namespace";
        }
        const QString source = dirs.source + "/kill.tif";
        ASSERT_TRUE(makeTiff(source, "teal", "320x200"));
        const QByteArray original = readAll(source);
        ASSERT_TRUE(SqvKilledRun::run(dirs.root.path(), EqvHotFolderProcessState_CreatingThumbnail, 0, SIGKILL));
        // what the kill left: the result whole, the original not filed, the job noted
        ASSERT_EQ(filesIn(dirs.destination), QStringList {"kill.tif"});
        ASSERT_GT(QFileInfo(dirs.destination + "/kill.tif").size(), 0);
        ASSERT_EQ(readAll(source), original);
        ASSERT_EQ(SqvHotFolderJobNote::notesOf(name).size(), 1);

        SqvRunningFolder again(dirs.general(name), tiffOutput(8));
        again.folder->setActive(true, false);
        ASSERT_TRUE(again.waitForFinished(1));
        ASSERT_TRUE(waitFor([&] { return !again.folder->isBusy(); }, NqvTestEnv::kPatienceMs));
        // a second job would have been queued by the start's scan
        processEventsFor(50);
        EXPECT_EQ(again.finished.size(), 1);
        EXPECT_EQ(again.folder->pendingCount(), 0);
        CqvRunningHotFolderProcess* job = again.finished.first();
        EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK);
        EXPECT_EQ(QFileInfo(job->outputPath()).absoluteFilePath(), QFileInfo(dirs.destination + "/kill.tif").absoluteFilePath());
        EXPECT_TRUE(job->time().isValid());
        // its row shows the result, as a processed job's row does
        const CqvFinishedHotFolderProcess row(*job);
        // the job's thumbnail of 256 pixels, kept at the finished list's size
        ASSERT_TRUE(job->thumbnail());
        EXPECT_EQ(job->thumbnail()->getWidth(), 256);
        ASSERT_EQ(row.thumbnail().size(), QSize(160, 100));
        const QColor middle = row.thumbnail().pixelColor(80, 50);
        EXPECT_LE(middle.red(), 8);
        EXPECT_NEAR(middle.green(), 128, 8);
        EXPECT_NEAR(middle.blue(), 128, 8);
        EXPECT_EQ(filesIn(dirs.destination), QStringList {"kill.tif"});
        EXPECT_EQ(filesIn(dirs.archive), QStringList {"kill.tif"});
        EXPECT_EQ(readAll(dirs.archive + "/kill.tif"), original);
        EXPECT_TRUE(filesIn(dirs.source).isEmpty());
        EXPECT_TRUE(SqvHotFolderJobNote::notesOf(name).isEmpty());
    }
}

// The process ends in the middle of the result's write (a kill, or a full disk that ends it): the
// empty file that reserved the result's name, the writer's temporary file and a write test cut
// short are gone after the next start, whether the picture is still there to be processed again
// (one result under its own name) or was taken back.
TEST(RunningHotFolderProcess, AJobKilledWhileItsResultIsWrittenLeavesNoFileAfterTheNextStart)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    const QString name = "Cut";
    if (SqvKilledRun::isChild()) return SqvKilledRun::runChild(name, tiffOutput(8));
    for (const bool takenBack : {true, false}) {
        SCOPED_TRACE(takenBack ? "picture taken back" : "picture still there");
        SqvHotFolderDirs dirs;
        const QString source = dirs.source + "/cut.tif";
        ASSERT_TRUE(convert({"-size", "800x600", "gradient:white-black", "-depth", "8", "-type", "TrueColor",
            "-compress", "none", source}));
        const QByteArray original = readAll(source);
        // the result is far larger than what the writer may write
        ASSERT_TRUE(SqvKilledRun::run(dirs.root.path(), 0, 64 * 1024, SIGXFSZ));
        ASSERT_TRUE(filesIn(dirs.destination).contains("cut.tif")) << filesIn(dirs.destination).join(' ').toStdString();
        ASSERT_EQ(QFileInfo(dirs.destination + "/cut.tif").size(), 0);
        // a write test of the archive that a kill cut short, some minutes ago
        const QString probe = dirs.archive + "/.qvprobe-00000000deadbeef";
        ASSERT_TRUE(NqvTestEnv::writeFile(probe, QByteArray()));
        QFile probeFile(probe);
        ASSERT_TRUE(probeFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(probeFile.setFileTime(QDateTime::currentDateTime().addSecs(-300), QFileDevice::FileModificationTime));
        probeFile.close();
        if (takenBack) ASSERT_TRUE(QFile::remove(source));

        SqvRunningFolder again(dirs.general(name), tiffOutput(8));
        again.folder->setActive(true, false);
        EXPECT_TRUE(filesIn(dirs.archive).isEmpty() || !takenBack) << filesIn(dirs.archive).join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(probe));
        if (takenBack) {
            EXPECT_TRUE(filesIn(dirs.destination).isEmpty()) << filesIn(dirs.destination).join(' ').toStdString();
        } else {
            ASSERT_TRUE(again.waitForFinished(1));
            EXPECT_EQ(again.finished.first()->state(), EqvHotFolderProcessState_OK);
            EXPECT_EQ(filesIn(dirs.destination), QStringList {"cut.tif"});
            EXPECT_GT(QFileInfo(dirs.destination + "/cut.tif").size(), 0);
            EXPECT_EQ(readAll(dirs.archive + "/cut.tif"), original);
        }
        EXPECT_TRUE(SqvHotFolderJobNote::notesOf(name).isEmpty());
    }
}

namespace {
// The second of two folders on one source folder: results and filed originals of its own.
SqvHotFolderGeneralAttributes secondOnSharedSource(SqvHotFolderGeneralAttributes general)
{
    general.name = "SharedB";
    for (QString* folder : {&general.destinationFolder, &general.archiveFolder, &general.errorFolder}) {
        *folder += "2";
        QDir().mkpath(*folder);
    }
    return general;
}

bool hasFiledMark(const QString& folder)
{
    const QList<SqvHotFolderJobNote> notes = SqvHotFolderJobNote::notesOf(folder);
    return std::any_of(notes.cbegin(), notes.cend(), [](const SqvHotFolderJobNote& note) { return note.isFiledMark(); });
}

// In the child: both folders take the picture up at their start; the first one's job is killed
// once its result has its name. The second one's job is by then stuck before its result, or has
// finished and left the picture for the first.
void runSharedSourceChild(bool secondFinishedFirst)
{
    qputenv("XDG_DATA_HOME", qgetenv("QV_KILLED_JOB_DATA"));
    SqvRunningFolder first(SqvKilledRun::childGeneral("SharedA"), tiffOutput(8));
    SqvRunningFolder second(secondOnSharedSource(SqvKilledRun::childGeneral("SharedA")), tiffOutput(8));
    // No context objects: the steps are met in the jobs' own threads, as they are announced.
    first.onNewJob = [secondFinishedFirst](CqvRunningHotFolderProcess* job) {
        QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, [secondFinishedFirst](EqvHotFolderProcessState state) {
            if (secondFinishedFirst && state == EqvHotFolderProcessState_Processing) {
                // Bounded: without the second folder's mark the run goes on, and the parent's
                // checks say what is missing instead of the test hanging for good.
                QElapsedTimer waited;
                waited.start();
                while (!hasFiledMark("SharedB") && waited.elapsed() < NqvTestEnv::kPatienceMs) QThread::msleep(5);
            }
            if (state == EqvHotFolderProcessState_CreatingThumbnail) ::kill(::getpid(), SIGKILL);
        });
    };
    second.onNewJob = [secondFinishedFirst](CqvRunningHotFolderProcess* job) {
        QObject::connect(job, &CqvRunningHotFolderProcess::signalStateChanged, [secondFinishedFirst](EqvHotFolderProcessState state) {
            if (!secondFinishedFirst && state == EqvHotFolderProcessState_Processing)
                for (;;) ::pause();
        });
    };
    first.folder->setActive(true, false);
    second.folder->setActive(true, false);
    first.waitForFinished(1, NqvTestEnv::kPatienceMs);
    ADD_FAILURE() << "the job ended without the aimed kill";
}
} // namespace

// Two folders on one source folder, and a kill in the first one's job after its result took its
// name: after the next start each folder has processed the picture once, whether the second had
// no result yet at the kill or had finished already, and the picture is filed into both archives.
TEST(RunningHotFolderProcess, AKillInOneOfTwoFoldersOnASharedSourceLosesThePictureForNeither)
{
    if (!NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "ImageMagick is needed";
    if (SqvKilledRun::isChild())
        return runSharedSourceChild(qEnvironmentVariable("QV_KILLED_JOB_VARIANT") == "second finished first");
    for (const QString variant : {"second without result", "second finished first"}) {
        SCOPED_TRACE(variant.toStdString());
        const bool secondFinishedFirst = variant == "second finished first";
        SqvHotFolderDirs dirs;
        const SqvHotFolderGeneralAttributes firstGeneral = dirs.general("SharedA");
        const SqvHotFolderGeneralAttributes secondGeneral = secondOnSharedSource(firstGeneral);
        const QString source = dirs.source + "/shared.tif";
        ASSERT_TRUE(makeTiff(source, "teal", "320x200"));
        const QByteArray original = readAll(source);
        ASSERT_TRUE(SqvKilledRun::run(dirs.root.path(), 0, 0, SIGKILL, variant));
        ASSERT_EQ(filesIn(dirs.destination), QStringList {"shared.tif"});
        ASSERT_EQ(filesIn(secondGeneral.destinationFolder).size(), secondFinishedFirst ? 1 : 0);
        ASSERT_EQ(readAll(source), original);

        // the program's start runs the folders of the last run one after the other
        CqvHotFolderOptions::instance().setActiveHotFolderList({"SharedA", "SharedB"});
        SqvRunningFolder first(firstGeneral, tiffOutput(8));
        SqvRunningFolder second(secondGeneral, tiffOutput(8));
        first.folder->setActive(true, false);
        second.folder->setActive(true, false);
        ASSERT_TRUE(first.waitForFinished(1));
        if (!secondFinishedFirst) ASSERT_TRUE(second.waitForFinished(1));
        ASSERT_TRUE(waitFor([&] { return !first.folder->isBusy() && !second.folder->isBusy() && !QFileInfo::exists(source); },
            NqvTestEnv::kPatienceMs));
        // a second job of either folder would have been queued by a scan
        processEventsFor(50);
        EXPECT_EQ(first.finished.size(), 1);
        EXPECT_EQ(second.finished.size(), secondFinishedFirst ? 0 : 1);
        EXPECT_EQ(first.folder->pendingCount() + second.folder->pendingCount(), 0);
        for (const CqvRunningHotFolderProcess* job : first.finished + second.finished)
            EXPECT_EQ(job->state(), EqvHotFolderProcessState_OK);
        // one result and one filed original in each folder's own folders, none in the source
        EXPECT_EQ(filesIn(dirs.destination), QStringList {"shared.tif"});
        EXPECT_EQ(filesIn(secondGeneral.destinationFolder), QStringList {"shared.tif"});
        EXPECT_EQ(filesIn(dirs.archive), QStringList {"shared.tif"});
        EXPECT_EQ(filesIn(secondGeneral.archiveFolder), QStringList {"shared.tif"});
        EXPECT_EQ(readAll(dirs.archive + "/shared.tif"), original);
        EXPECT_EQ(readAll(secondGeneral.archiveFolder + "/shared.tif"), original);
        EXPECT_TRUE(filesIn(dirs.source).isEmpty());
        EXPECT_TRUE(SqvHotFolderJobNote::notesOf("SharedA").isEmpty());
        EXPECT_TRUE(SqvHotFolderJobNote::notesOf("SharedB").isEmpty());
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList({});
}

// The colour server's half-size JPEGs of a 16-bit TIFF (no preset, the folder's colour
// defaults, quality 90) keep the source's levels: on a smooth gradient in every channel, the
// mean difference from the source averaged over 2 x 2 pixels is within 0.15 of a level. A cut
// from 16 to 8 bits that floors instead of rounding loses half a level.
TEST(RunningHotFolderProcess, AHalfSizeJpegOfASixteenBitPictureKeepsItsLevels)
{
    SqvHotFolderDirs dirs;
    constexpr int kW = 1200, kH = 800;
    // Three gradients that cross every level many times over: red across, green down, blue
    // along the diagonal.
    auto source = NqvTestBitmaps::makeBitmap<RGB16>(kW, kH, EqvColorMode_RGB);
    const auto at = [](int x, int y, int c) {
        const double t = c == 0 ? double(x) / (kW - 1) : c == 1 ? double(y) / (kH - 1) : double(x + y) / (kW + kH - 2);
        return quint16(std::lround(2000.0 + t * 61000.0));
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*source, x, y)[c] = at(x, y, c);
    source->setResolution(qMakePair(300.0, 300.0));
    const QString staged = dirs.root.filePath("gradient.tif");
    ASSERT_TRUE(CqvImageFileList::instance().saveBitmap("file:" + staged, *source, 21));

    SqvHotFolderExportAttributes out;
    out.fileType = 20;
    out.jpegQuality = 90;
    out.outputSize = QSize(kW / 2, kH / 2);
    SqvRunningFolder running(dirs.general("Half"), out, CqvHotFolder::defaultCmsAttributes());
    running.folder->setActive(true, false);
    ASSERT_TRUE(QFile::rename(staged, dirs.source + "/gradient.tif"));
    ASSERT_TRUE(running.waitForFinished(1));
    ASSERT_EQ(running.finished.first()->state(), EqvHotFolderProcessState_OK);
    std::unique_ptr<CqvBitmapBase> result(CqvImageFileList::instance().loadBitmap("file:" + dirs.destination + "/gradient.jpg"));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->getWidth(), kW / 2);
    ASSERT_EQ(result->getHeight(), kH / 2);
    // Away from the edges, where the scaling's kernel reflects the picture.
    double sum[3] = {0.0, 0.0, 0.0};
    int count = 0;
    for (int y = 8; y < kH / 2 - 8; ++y)
        for (int x = 8; x < kW / 2 - 8; ++x, ++count) {
            CqvPixelT<unsigned char, 4, 255> p;
            result->getPixel(CqvPointT<int>(x, y), p);
            for (int c = 0; c < 3; ++c) {
                const double box = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c)
                                       + at(2 * x + 1, 2 * y + 1, c)) / 4.0 / 257.0;
                sum[c] += p[c] - box;
            }
        }
    for (int c = 0; c < 3; ++c) {
        std::cout << "channel " << c << ": mean difference " << sum[c] / count << " levels\n";
        EXPECT_NEAR(sum[c] / count, 0.0, 0.15) << "the mean difference of channel " << c;
    }
}
