/*
 * Runs the job and frame setting loaders and savers on real threads of their own and checks what
 * reaches the main thread and what ends up on disk. Job texts are built by hand or written by a
 * saver, runLoader() and runSaver() collect the signals into a plain record, and both leave thread
 * handling to runOnOwnThread(). The loaders work by demand: after each frame they wait for a
 * request before the next. An optional atomic flag, owned by the test, stops a loader or saver
 * between steps. The fixture empties the jobs folder and removes both settings files first, so the
 * checks for left-over files start from nothing.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Files/qvIptc.h"
#include "Jobs/qvXMLFrameSettingLoader.h"
#include "Jobs/qvXMLFrameSettingsSaver.h"
#include "Jobs/qvXMLSessionLoader.h"
#include "Jobs/qvXMLSessionSaver.h"
#include "Jobs/qvXmlSession.h"
#include "Scan/qvXmlFrameSettings.h"
#include "qvFrameListTestSupport.h"
#include "qvFullDisk.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {
// The plain path without the file prefix, because it goes to QDir and QFileInfo and is compared
// with paths in log lines.
QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

// Each index gives its own colour, so a thumbnail paired with the wrong frame is noticed: 0 gives
// (0, 200, 90), 1 gives (40, 160, 90), 2 gives (80, 120, 90). The formula stays within 0 to 255
// for indexes 0 to 5 only.
QColor thumbnailColour(int index)
{
    return QColor(40 * index, 200 - 40 * index, 90);
}

// PNG is lossless, so the colour can be compared exactly after loading. The Base64 text has no
// percent sign or angle bracket and can stand in the job file without escaping.
QString thumbnailText(int index)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(thumbnailColour(index));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// A job file of frames named as given, with `thumbnails` thumbnails and `iptcRecords` IPTC
// records (captions "Caption <index>"), and two image sources.
QByteArray jobText(const QStringList& frames, int thumbnails, int iptcRecords)
{
    // Values are percent-escaped: "1%200" is read as "1 0", a rotation of 1 and no mirroring, and
    // "0%201" as rotation 0, mirrored. No arg() is applied to this part, so the escapes stay as
    // they are.
    QString text = QStringLiteral("<Session><Version>8.8.0</Version><SourceList>"
                                  "<SourceImage><Path>/scans/a.tif</Path><Orientation>1%200</Orientation></SourceImage>"
                                  "<SourceImage><Path>/scans/b.tif</Path><Orientation>0%201</Orientation></SourceImage>"
                                  "</SourceList><FrameList>");
    for (const QString& name : frames)
        text += QStringLiteral("<ScanFrame><ScanParameter><Name>%1</Name></ScanParameter></ScanFrame>").arg(name);
    text += QStringLiteral("</FrameList><IPTCList>");
    // For arg() the text holds two place markers, %20 and %1, and only the lowest is replaced.
    // With i = 1 this gives "Caption%201", which the reader turns into "Caption 1".
    for (int i = 0; i < iptcRecords; ++i)
        text += QStringLiteral("<IPTC><IPTCCaption>Caption%20%1</IPTCCaption></IPTC>").arg(i);
    text += QStringLiteral("</IPTCList><ThumbnailList>");
    for (int i = 0; i < thumbnails; ++i) text += QStringLiteral("<ListItem>%1</ListItem>").arg(thumbnailText(i));
    text += QStringLiteral("</ThumbnailList></Session>");
    return text.toUtf8();
}

// Overwrites a job of the same name. The folder is created first because tests may have removed
// it.
bool writeJob(const QString& name, const QByteArray& text)
{
    QDir().mkpath(jobsFolder());
    return NqvTestEnv::writeFile(CqvXmlSession::sessionFilePath(name), text);
}

// Gives an empty string when either element is missing, so a malformed frame shows up as a wrong
// name in the comparison instead of a crash. Trailing blanks are trimmed because written parameter
// values can end in one.
QString frameName(const CqvXmlElement& element)
{
    const CqvXmlElement* parameters = element.childByName("ScanParameter");
    const CqvXmlElement* name = parameters ? parameters->childByName("Name") : nullptr;
    return name ? name->getTextValue().trimRight().toQString() : QString();
}

// Everything else in the folder besides the given file names (temporary files left behind).
QStringList strayFiles(const QString& folder, const QStringList& expected)
{
    // Hidden and system entries are included, since a temporary file may have a name that starts
    // with a dot. Subfolders count as well.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : expected) names.removeAll(name);
    return names;
}

// What one loader run delivered to the main thread.
struct SqvLoaderRun
{
    // Kept as a list, not as the last value, so that a second report from the same run fails the
    // comparison.
    QList<int> readingFinished;
    QStringList frames;
    QList<QImage> thumbnails;
    QStringList captions;
    int noMoreScanFrameData = 0;
    QList<SqvSourceInfo> sources;
    int loadingFinished = 0;
    // Frames that arrived while the receiver had not asked for one.
    int unaskedFrames = 0;
    // True when both the thread and the loader were destroyed within the time limit.
    bool workerGone = false;
};

// Runs a worker the way the preview window does: a thread of its own that starts it, its
// finishing signal into the thread's quit() and its own deleteLater(), the ended thread deleting
// itself. Returns whether thread and worker are gone, 20 s at the most after the start.
template <class Worker, class Start, class Finished>
bool runOnOwnThread(Worker* worker, Start start, Finished finished)
{
    // No parent and no delete here: the thread is released by its own finished signal. The two
    // guards turn null on destruction and are the only way the result is found out.
    auto* thread = new QThread;
    QPointer<QThread> threadGuard(thread);
    QPointer<QObject> workerGuard(worker);
    // Must come before the start, so that the start slot and all later queued requests run in the
    // worker's thread. A worker with a parent could not be moved.
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, start);
    // The QThread object itself lives in the main thread, so this quit() is queued there and takes
    // effect only while the loop below is running.
    QObject::connect(worker, finished, thread, &QThread::quit);
    // The deletion is posted to the worker's own thread. QThread still carries out pending
    // deferred deletions as it ends, so quitting right afterwards does not lose it.
    QObject::connect(worker, finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    // Without this limit a worker that never finishes would hang the whole test program. When it
    // fires, the guards are still set and the function returns false.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // Late frames, requests or deletions would show up here.
    QTest::qWait(50);
    // The loop may have ended before the thread object's own deleteLater() was handled. Flushing
    // the deferred deletions here makes the guards show the final state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return threadGuard.isNull() && workerGuard.isNull();
}

// Runs a loader on its own thread. The receiver answers every frame with one request, after a
// pause in which no further frame may arrive; `afterFrame` runs first.
template <class Loader>
SqvLoaderRun runLoader(Loader* loader, const std::function<void(int)>& afterFrame = {})
{
    // The record is filled through references from the lambdas. These run in the main thread,
    // where the receiver lives, because signals from the loader's thread are queued to it; that is
    // why the record needs no lock.
    SqvLoaderRun run;
    QObject receiver;
    QObject::connect(loader, &CqvXMLLoader::signalXMLFileReadingFinished, &receiver,
        [&run](int count) { run.readingFinished << count; });
    QObject::connect(loader, &CqvXMLLoader::signalLoadingFinished, &receiver, [&run] { ++run.loadingFinished; });
    // Starts as true because the first frame comes as part of the start, without a request.
    bool waiting = true;
    auto frameArrived = [&](const CqvXmlElement& element) {
        // A frame that arrives during the 15 ms pause finds the flag still cleared by the one
        // before it and is counted here.
        if (!waiting) ++run.unaskedFrames;
        waiting = false;
        run.frames << frameName(element);
        // The callback gets the number of frames so far, 1 for the first. It runs before the
        // request is sent, so a flag it clears is already visible to the loader when that request
        // arrives.
        if (afterFrame) afterFrame(run.frames.size());
        QTimer::singleShot(15, &receiver, [&] {
            waiting = true;
            // Queued, so that the slot runs in the loader's thread; a direct call would run it in
            // the main thread beside the loader's own work. The last frame is answered with a
            // request as well.
            QMetaObject::invokeMethod(loader, &CqvXMLLoader::slotCreateNextScanFrame, Qt::QueuedConnection);
        });
    };
    // The two loaders declare the new frame signal with different arguments, so the branch that
    // does not fit must not be compiled. Runs of the frame setting loader leave thumbnails,
    // captions and sources empty and the count of end reports at 0.
    if constexpr (std::is_same_v<Loader, CqvXMLSessionLoader>) {
        QObject::connect(loader, &CqvXMLSessionLoader::signalNewScanFrameData, &receiver,
            [&](CqvXmlElement element, QImage thumbnail, CqvParameterSet iptc) {
                // Thumbnail and caption are stored before frameArrived() adds the name, so all
                // three lists have the same length when the callback runs.
                run.thumbnails << thumbnail;
                QString caption;
                // With no caption in the record an empty string is added, which keeps the captions
                // aligned with the frames.
                iptc.getString("IPTCCaption", caption);
                run.captions << caption;
                frameArrived(element);
            });
        QObject::connect(loader, &CqvXMLSessionLoader::signalNoMoreScanFrameData, &receiver,
            [&run](QList<SqvSourceInfo> sources) {
                ++run.noMoreScanFrameData;
                run.sources = sources;
            });
    } else {
        QObject::connect(loader, &CqvXMLFrameSettingLoader::signalNewScanFrameData, &receiver,
            [&](CqvXmlElement element) { frameArrived(element); });
    }
    // Returns only after the thread has ended or the time is up, so a stop flag local to the
    // calling test outlives a loader that finishes.
    run.workerGone = runOnOwnThread(loader, &CqvXMLLoader::slotStartLoading, &CqvXMLLoader::signalLoadingFinished);
    return run;
}

// What one saver run reported.
struct SqvSaverRun
{
    // A list, so that a missing report and a repeated one both differ from the single expected
    // value.
    QList<bool> success;
    int savingFinished = 0;
    bool isFrameSetSaver = false;
    bool isFrameSettingNew = false;
    QString settingName;
    bool workerGone = false;
};

// Same pattern as runLoader(), but a saver needs no answers: it is started, reports success or
// failure, and then reports its end. The saver deletes itself through runOnOwnThread(), so callers
// pass a new object and never touch it again.
template <class Saver>
SqvSaverRun runSaver(Saver* saver)
{
    SqvSaverRun run;
    QObject receiver;
    QObject::connect(saver, &CqvXMLSaver::signalSavingFinished, &receiver, [&run] { ++run.savingFinished; });
    // The frame settings saver reports success with four arguments instead of one, so the
    // connection has to be chosen at compile time.
    if constexpr (std::is_same_v<Saver, CqvXMLFrameSettingsSaver>) {
        QObject::connect(saver, &CqvXMLFrameSettingsSaver::signalSavingSuccess, &receiver,
            [&run](bool success, bool isFrameSetSaver, bool isFrameSettingNew, QString settingName) {
                run.success << success;
                run.isFrameSetSaver = isFrameSetSaver;
                run.isFrameSettingNew = isFrameSettingNew;
                run.settingName = settingName;
            });
    } else {
        QObject::connect(saver, &CqvXMLSaver::signalSavingSuccess, &receiver, [&run](bool success) { run.success << success; });
    }
    run.workerGone = runOnOwnThread(saver, &CqvXMLSaver::slotStartSaving, &CqvXMLSaver::signalSavingFinished);
    return run;
}

// All frames built here have the same geometry and differ only by name. Saved to a file, each of
// them carries one FilterList, which the tests count.
CqvScanFrame* boundFrame(const QString& name)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return CqvScanFrame::createFromSettingsFile(300.0, CqvRotatedRectD(CqvRectD(0, 0, 3, 2), 0.0), name, info, false);
}
} // namespace

class CqvXMLWorkersTest : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        // Jobs left by an earlier test would otherwise show up as stray files or be loaded by
        // name.
        QDir(jobsFolder()).removeRecursively();
        QDir().mkpath(jobsFolder());
        // The argument selects the file: true is the one for frame sets, false the one for single
        // frame settings.
        QFile::remove(CqvXmlFrameSettings::filePath(true));
        QFile::remove(CqvXmlFrameSettings::filePath(false));
    }
};

// ---- loaders ------------------------------------------------------------------------------

TEST_F(CqvXMLWorkersTest, jobLoaderHandsOutFramesInFileOrderOnePerRequest)
{
    // Three frames but only two IPTC records: the last frame gets an empty one.
    ASSERT_TRUE(writeJob(QStringLiteral("Three"), jobText({"a_1", "b_1", "c_1"}, 3, 2)));
    // The null pointer means that there is no stop flag, so the loader runs to its end.
    const SqvLoaderRun run = runLoader(new CqvXMLSessionLoader(QStringLiteral("Three"), nullptr));
    EXPECT_EQ(run.readingFinished, QList<int> {3});
    EXPECT_EQ(run.frames, (QStringList {"a_1", "b_1", "c_1"}));
    EXPECT_EQ(run.unaskedFrames, 0);
    ASSERT_EQ(run.thumbnails.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run.thumbnails.at(i).pixelColor(1, 1), thumbnailColour(i)) << i;
    EXPECT_EQ(run.captions, (QStringList {"Caption 0", "Caption 1", QString()}));
    EXPECT_EQ(run.noMoreScanFrameData, 1);
    EXPECT_EQ(run.loadingFinished, 1);
    ASSERT_EQ(run.sources.size(), 2);
    EXPECT_EQ(run.sources.at(1).path, QStringLiteral("/scans/b.tif"));
    // The second source was written with the orientation "0 1", where the second number stands for
    // mirrored.
    EXPECT_TRUE(run.sources.at(1).mirrored);
    EXPECT_TRUE(run.workerGone);
}

TEST_F(CqvXMLWorkersTest, jobLoaderDeliversNoFramesForBrokenOrMissingJobs)
{
    // Three frames but only two thumbnails: the lists cannot be paired, so no frame may be handed
    // out.
    ASSERT_TRUE(writeJob(QStringLiteral("Short"), jobText({"a_1", "b_1", "c_1"}, 2, 3)));
    ASSERT_TRUE(writeJob(QStringLiteral("Foreign"), "<PreviewArea><A>1</A></PreviewArea>"));
    struct Case { const char* job; int sources; };
    // A frame count that differs from the thumbnail count still delivers the sources.
    const Case cases[] = {{"Short", 2}, {"Foreign", 0}, {"Missing", 0}, {"../Three", 0}};
    // Besides the short job these are a text with another root element, a name without a file, and
    // a name that points out of the jobs folder. All must report 0 frames and still signal their
    // end once, because a receiver waits for that signal.
    for (const Case& c : cases) {
        const SqvLoaderRun run = runLoader(new CqvXMLSessionLoader(QString::fromLatin1(c.job), nullptr));
        EXPECT_EQ(run.readingFinished, QList<int> {0}) << c.job;
        EXPECT_TRUE(run.frames.isEmpty()) << c.job;
        EXPECT_EQ(run.sources.size(), c.sources) << c.job;
        EXPECT_EQ(run.noMoreScanFrameData, 1) << c.job;
        EXPECT_EQ(run.loadingFinished, 1) << c.job;
        EXPECT_TRUE(run.workerGone) << c.job;
    }
}

TEST_F(CqvXMLWorkersTest, aClearedFlagStopsTheJobChainAfterTheFirstJob)
{
    // The preview window loads several jobs one after the other with one shared flag.
    for (const char* job : {"One", "Two", "Three"})
        ASSERT_TRUE(writeJob(QString::fromLatin1(job), jobText({"x_1", "x_2", "x_3"}, 3, 3)));
    std::atomic<bool> keepGoing {true};
    QList<SqvLoaderRun> runs;
    for (const char* job : {"One", "Two", "Three"}) {
        // Mirrors the chain in the caller: the flag is looked at before each job. It is cleared
        // after the first one, so exactly one run is recorded out of three jobs.
        if (!keepGoing) break;
        runs << runLoader(new CqvXMLSessionLoader(QString::fromLatin1(job), &keepGoing));
        keepGoing = false;
    }
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.at(0).frames.size(), 3);

    // Loaders started after the flag was cleared read nothing and still finish once.
    for (const char* job : {"Two", "Three"}) {
        // These jobs exist and hold three frames each, so the count of 0 comes from the flag
        // alone.
        const SqvLoaderRun run = runLoader(new CqvXMLSessionLoader(QString::fromLatin1(job), &keepGoing));
        EXPECT_EQ(run.readingFinished, QList<int> {0}) << job;
        EXPECT_TRUE(run.frames.isEmpty()) << job;
        EXPECT_EQ(run.loadingFinished, 1) << job;
    }

    // Cleared while the first frame is with the receiver: the loader finishes at its next step.
    keepGoing = true;
    // The file has been read by then, hence the reported count of 3, but the request that follows
    // the first frame meets a cleared flag and x_2 is never delivered.
    const SqvLoaderRun stopped =
        runLoader(new CqvXMLSessionLoader(QStringLiteral("One"), &keepGoing), [&](int) { keepGoing = false; });
    EXPECT_EQ(stopped.readingFinished, QList<int> {3});
    EXPECT_EQ(stopped.frames, QStringList {QStringLiteral("x_1")});
    // The end of the frames is reported on a stop too, exactly once.
    EXPECT_EQ(stopped.noMoreScanFrameData, 1);
    EXPECT_EQ(stopped.loadingFinished, 1);
    EXPECT_TRUE(stopped.workerGone);
}

TEST_F(CqvXMLWorkersTest, frameSetLoaderHandsOutTheLastFrameFirst)
{
    {
        // The file is written from the document directly, so this test does not depend on the
        // saver.
        CqvXmlFrameSettings document(true, nullptr);
        QList<CqvScanFrame*> frames {namedFrame(QStringLiteral("s1")), namedFrame(QStringLiteral("s2")),
            namedFrame(QStringLiteral("s3"))};
        QList<CqvScanFrame*> other {namedFrame(QStringLiteral("o1"))};
        // A second set comes first in the file, so taking the first set instead of looking up the
        // name would be noticed.
        document.addFrameSet(QStringLiteral("Other"), other);
        document.addFrameSet(QStringLiteral("Strip"), frames);
        ASSERT_TRUE(NqvTestEnv::writeFile(CqvXmlFrameSettings::filePath(true), document.fileText().toQString().toUtf8()));
        // The document leaves the frames with the caller. They are deleted only after the text has
        // been produced.
        qDeleteAll(frames);
        qDeleteAll(other);
    }
    const SqvLoaderRun run = runLoader(new CqvXMLFrameSettingLoader(QStringLiteral("Strip"), nullptr));
    EXPECT_EQ(run.readingFinished, QList<int> {3});
    // The set was stored as s1, s2, s3, and the loader starts from its end; the job loader, in
    // contrast, keeps the order of the file.
    EXPECT_EQ(run.frames, (QStringList {"s3", "s2", "s1"}));
    EXPECT_EQ(run.unaskedFrames, 0);
    EXPECT_EQ(run.loadingFinished, 1);
    EXPECT_TRUE(run.workerGone);

    // An unknown name is no special case for the receiver: a count of 0, then the end.
    const SqvLoaderRun missing = runLoader(new CqvXMLFrameSettingLoader(QStringLiteral("Nothing"), nullptr));
    EXPECT_EQ(missing.readingFinished, QList<int> {0});
    EXPECT_EQ(missing.loadingFinished, 1);
}

// ---- savers -------------------------------------------------------------------------------

TEST_F(CqvXMLWorkersTest, jobSaverWritesTheJobThatTheLoaderReadsBack)
{
    CqvGlobalFrameList& list = frameList();
    // One holder position with rotation 2, mirrored, carries all three frames: the two calls that
    // follow add theirs to position 0. The job therefore has three frames but a single source.
    list.addScanPositionSource(0, boundFrame(QStringLiteral("first")), nullptr, 2, true);
    list.addScanFrame(boundFrame(QStringLiteral("second")), QImage(), 0, true);
    list.addScanFrame(boundFrame(QStringLiteral("third")), QImage(), 0, true);
    // The middle entry has no thumbnail yet: the job must still come back whole.
    for (int row = 0; row < 3; ++row) {
        QImage thumbnail;
        if (row != 1) {
            thumbnail = QImage(8, 6, QImage::Format_ARGB32);
            thumbnail.fill(thumbnailColour(row));
        }
        CqvGlobalFrameListEntry* entry = list.entryAt(row);
        // Stored straight into the source under the entry's frame index, the place from which
        // saving takes it. Row 1 gets a null image.
        entry->getSource()->thumbnails[entry->getFrameIndex()] = thumbnail;
    }
    // An old job of that name is replaced.
    ASSERT_TRUE(writeJob(QStringLiteral("Saved"), "<Session><Version>old</Version></Session>"));
    const SqvSaverRun saved = runSaver(new CqvXMLSessionSaver(QStringLiteral("Saved"), nullptr));
    EXPECT_EQ(saved.success, QList<bool> {true});
    EXPECT_EQ(saved.savingFinished, 1);
    EXPECT_TRUE(saved.workerGone);
    const QString path = CqvXmlSession::sessionFilePath(QStringLiteral("Saved"));
    // The same text as the job list's, after the header with its time stamp.
    const QByteArray written = NqvTestEnv::readFile(path), expected = list.sessionXml(nullptr).toUtf8();
    // The frames keep their filter lists, which only the main thread can reach.
    EXPECT_TRUE(written.mid(written.indexOf("<Session>")) == expected.mid(expected.indexOf("<Session>")));
    EXPECT_EQ(written.count("<FilterList>"), 3);
    EXPECT_TRUE(strayFiles(jobsFolder(), {QStringLiteral("Saved.xml")}).isEmpty());
    // An independent parser decides whether the file is well-formed; it exits with 0 if so. The
    // test needs the tool installed, since waiting for a process that did not start fails.
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(xmllint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    const SqvLoaderRun loaded = runLoader(new CqvXMLSessionLoader(QStringLiteral("Saved"), nullptr));
    ASSERT_EQ(loaded.frames.size(), 3);
    for (int row = 0; row < 3; ++row) {
        // Names are compared with those in the list, as the list may name its frames differently
        // from the names given above.
        EXPECT_EQ(loaded.frames.at(row), list.scanFrameOfEntry(row)->getName()) << row;
        if (row == 1)
            EXPECT_TRUE(loaded.thumbnails.at(row).isNull());
        else
            EXPECT_EQ(loaded.thumbnails.at(row).pixelColor(2, 2), thumbnailColour(row)) << row;
    }
    ASSERT_EQ(loaded.sources.size(), 1);
    EXPECT_EQ(loaded.sources.at(0).rotation, 2);
}

TEST_F(CqvXMLWorkersTest, aFailedOrStoppedJobSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    frameList().addScanPositionSource(0, boundFrame(QStringLiteral("only")), nullptr, 0, false);
    // A folder where the job file should be cannot be replaced.
    ASSERT_TRUE(QDir().mkpath(jobsFolder() + QStringLiteral("/Blocked.xml")));
    // Must exist before the saver runs, since the expected line is written during the run.
    CqvLogCapture log;
    const SqvSaverRun blocked = runSaver(new CqvXMLSessionSaver(QStringLiteral("Blocked"), nullptr));
    EXPECT_EQ(blocked.success, QList<bool> {false});
    EXPECT_EQ(blocked.savingFinished, 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvXMLSaver::renameTempFileTo: could not remove old session file ")
        + jobsFolder() + QStringLiteral("/Blocked.xml")))
        << log.text().toStdString();
    EXPECT_TRUE(QFileInfo(jobsFolder() + QStringLiteral("/Blocked.xml")).isDir());

    // A cleared flag writes nothing and reports failure; the old job stays byte for byte.
    const QByteArray old = "<Session><Version>old</Version></Session>";
    ASSERT_TRUE(writeJob(QStringLiteral("Kept"), old));
    // One flag that is false from the start, so the saver is stopped before it can replace the
    // file.
    const std::atomic<bool> stop {false};
    const SqvSaverRun stopped = runSaver(new CqvXMLSessionSaver(QStringLiteral("Kept"), &stop));
    EXPECT_EQ(stopped.success, QList<bool> {false});
    EXPECT_EQ(stopped.savingFinished, 1);
    EXPECT_EQ(NqvTestEnv::readFile(CqvXmlSession::sessionFilePath(QStringLiteral("Kept"))), old);

    // A name that would leave the jobs folder writes nowhere.
    const SqvSaverRun escaping = runSaver(new CqvXMLSessionSaver(QStringLiteral("../Escaped"), nullptr));
    EXPECT_EQ(escaping.success, QList<bool> {false});
    // The file would lie next to the jobs folder, where the check for stray files below does not
    // look.
    EXPECT_FALSE(QFileInfo::exists(jobsFolder() + QStringLiteral("/../Escaped.xml")));

    // Both expected entries were made by the test itself; whatever else is in the folder was left
    // by one of the three failed saves.
    EXPECT_TRUE(strayFiles(jobsFolder(), {QStringLiteral("Blocked.xml"), QStringLiteral("Kept.xml")}).isEmpty())
        << strayFiles(jobsFolder(), {}).join(QLatin1Char(' ')).toStdString();
    // The system's temporary folder is shared with other programs, so only names with this prefix
    // are looked for.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files).isEmpty());
}

TEST_F(CqvXMLWorkersTest, frameSettingSavedUnderAnExistingNameReplacesItOnlyWhenAsked)
{
    const QString name = QStringLiteral("Portrait");
    struct Case { bool replaceExisting; bool isNew; int expectedEntries; };
    // Three saves one after the other: new, again with replace, again without.
    const Case cases[] = {{false, true, 1}, {true, false, 1}, {false, false, 2}};
    for (const Case& c : cases) {
        // The guard shows who ends up owning the frame: a saver for a single setting deletes it,
        // so the guard must be null after the run.
        QPointer<CqvScanFrame> frame = boundFrame(name);
        const SqvSaverRun run = runSaver(
            new CqvXMLFrameSettingsSaver(false, name, nullptr, c.replaceExisting, {frame.data()}, c.isNew));
        EXPECT_EQ(run.success, QList<bool> {true});
        EXPECT_EQ(run.savingFinished, 1);
        EXPECT_FALSE(run.isFrameSetSaver);
        EXPECT_EQ(run.isFrameSettingNew, c.isNew);
        EXPECT_EQ(run.settingName, name);
        EXPECT_TRUE(run.workerGone);
        // The single frame of a frame setting went with its saver.
        EXPECT_TRUE(frame.isNull());
        // Names may occur more than once, so the entries are counted: 1 after the first save,
        // still 1 after the replacing one, 2 after the one that adds.
        EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(false).count(name), c.expectedEntries) << c.replaceExisting;
    }
    const QString path = CqvXmlFrameSettings::filePath(false);
    // Written with the frame's filter lists, which only the main thread can reach.
    EXPECT_EQ(NqvTestEnv::readFile(path).count("<FilterList>"), 2);
    // The settings folder may hold unrelated files, so only left-overs with the settings file's
    // name in theirs are of interest.
    EXPECT_TRUE(strayFiles(QFileInfo(path).path(), {QFileInfo(path).fileName()}).filter(QStringLiteral("FrameSettings")).isEmpty());
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(xmllint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(CqvXMLWorkersTest, aFrameSettingSavedOntoAFullDiskKeepsTheOldFileAndTellsTheUser)
{
    QPointer<CqvScanFrame> first = boundFrame(QStringLiteral("Portrait"));
    // A first save on a working disk produces the file that the failing one must leave alone.
    ASSERT_EQ(runSaver(new CqvXMLFrameSettingsSaver(false, QStringLiteral("Portrait"), nullptr, false, {first.data()}, true)).success,
        QList<bool> {true});
    const QString path = CqvXmlFrameSettings::filePath(false);
    const QByteArray old = NqvTestEnv::readFile(path);
    ASSERT_FALSE(old.isEmpty());

    QStringList told;
    NqvSaveFile::setFailureReporter([&told](const QList<SqvSaveFailure>& failures) {
        for (const SqvSaveFailure& failure : failures) told << failure.path;
    });
    qvDebug("CqvXMLWorkersTest : the log is open before the disk fills");
    // Declared outside the block, so that the disk is usable again before the results are checked.
    SqvSaverRun run;
    {
        CqvFullDisk full;
        ASSERT_TRUE(full.isActive());
        QPointer<CqvScanFrame> second = boundFrame(QStringLiteral("Landscape"));
        run = runSaver(new CqvXMLFrameSettingsSaver(false, QStringLiteral("Landscape"), nullptr, false, {second.data()}, true));
    }
    EXPECT_EQ(run.success, QList<bool> {false});
    EXPECT_EQ(NqvTestEnv::readFile(path), old);
    EXPECT_TRUE(strayFiles(QFileInfo(path).path(), {QFileInfo(path).fileName()}).filter(QStringLiteral("FrameSettings")).isEmpty());
    // The report may come later than the end of the saver, so the event loop runs until it arrives
    // or patience ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(told, QStringList {path});
    // The reporter holds a reference to the local list, so it has to be taken out before the test
    // returns.
    NqvSaveFile::setFailureReporter({});
}

TEST_F(CqvXMLWorkersTest, frameSetSaverKeepsTheCallersFramesAndAStoppedSaveStoresNothing)
{
    QList<CqvScanFrame*> frames {namedFrame(QStringLiteral("f1")), namedFrame(QStringLiteral("f2"))};
    // Unlike the single frame of a frame setting, the frames of a set stay with the caller. The
    // guards would turn null if the saver deleted them.
    QList<QPointer<CqvScanFrame>> guards {frames.at(0), frames.at(1)};
    const SqvSaverRun saved = runSaver(new CqvXMLFrameSettingsSaver(true, QStringLiteral("Pair"), nullptr, true, frames, true));
    EXPECT_EQ(saved.success, QList<bool> {true});
    EXPECT_TRUE(saved.isFrameSetSaver);
    EXPECT_FALSE(guards.at(0).isNull() || guards.at(1).isNull());
    EXPECT_EQ(CqvXmlFrameSettings::frameSettingNames(true), QStringList {QStringLiteral("Pair")});
    CqvXmlFrameSettings document(true, nullptr);
    QList<CqvXmlElement*> elements;
    // The elements are handed over to the caller, which is why they are deleted below.
    document.readFrameSetElements(QStringLiteral("Pair"), elements);
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(frameName(*elements.at(1)), QStringLiteral("f2"));
    qDeleteAll(elements);

    // Stopped before it could write: the stored sets stay as they were and the save reports
    // no success, although the frame set was built.
    const QByteArray before = NqvTestEnv::readFile(CqvXmlFrameSettings::filePath(true));
    const std::atomic<bool> stop {false};
    // Same name with replacing allowed, so without the flag this save would rewrite the set.
    const SqvSaverRun stopped = runSaver(new CqvXMLFrameSettingsSaver(true, QStringLiteral("Pair"), &stop, true, frames, false));
    EXPECT_EQ(stopped.success, QList<bool> {false});
    EXPECT_EQ(stopped.savingFinished, 1);
    EXPECT_EQ(NqvTestEnv::readFile(CqvXmlFrameSettings::filePath(true)), before);
    // Only now, since both savers were given the same frames.
    qDeleteAll(frames);

    // A folder in place of the file fails the save with the log line.
    ASSERT_TRUE(QFile::remove(CqvXmlFrameSettings::filePath(false)) || !QFileInfo::exists(CqvXmlFrameSettings::filePath(false)));
    ASSERT_TRUE(QDir().mkpath(CqvXmlFrameSettings::filePath(false)));
    CqvLogCapture log;
    const SqvSaverRun blocked = runSaver(
        new CqvXMLFrameSettingsSaver(false, QStringLiteral("Any"), nullptr, false, {namedFrame(QStringLiteral("Any"))}, true));
    EXPECT_EQ(blocked.success, QList<bool> {false});
    EXPECT_TRUE(log.text().contains(QStringLiteral("could not remove old session file ") + CqvXmlFrameSettings::filePath(false)));
    // The fixture clears the settings with QFile::remove(), which does not remove folders. Left in
    // place, this one would make every later save of a frame setting fail.
    QDir(CqvXmlFrameSettings::filePath(false)).removeRecursively();
}
