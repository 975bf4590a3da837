// The whole road of a scan through the preview manager: a source, its prescan into the preview
// area, the front frame set through the frame editor, and "Start Scan" to the saved file, judged
// by tiffinfo and against a plain run of the frame's lists. Image-file mode runs the real
// plug-in on a TIFF made here; scanner mode runs the scripted scanner.
#include "../../Control/qvProcessTestSupport.h"
#include "qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"

#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskControl.h"
#include "Dialog/Velmora/qvPreviewManager.h"
#include "Control/qvTcpSocket.h"
#include "Dialog/qvFileDialog.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvPreviewUI.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "../qvMessageBoxCloser.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessTest;

namespace {
using RGB16 = NqvTestPixels::RGB16;

// At the 300 dpi written into the file, 900 x 600 pixels make 3 x 2 inches, the area the
// image-file test expects; change size or resolution and those numbers move too.
constexpr int kSourceWidth = 900;
constexpr int kSourceHeight = 600;

// The options are one object for the whole process, so whatever a test sets here lasts beyond it
// unless it is set again.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A 16-bit RGB TIFF of 900 x 600 pixels at 300 dpi with an sRGB profile; every sample differs
// from its neighbours so that a shifted or scaled crop cannot pass for the right one.
QString writeSource(const QString& path)
{
    // An empty string comes back when the bitmap cannot be created or the file cannot be saved,
    // and the caller asserts on that before it goes on.
    CqvBitmapT<RGB16> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(kSourceWidth, kSourceHeight), EqvColorMode_RGB, 0)) return QString();
    // The steps are 61 per column, 97 per row and 20011 per channel, so pixel (0, 0) holds 0,
    // 20011 and 40022, and its right neighbour 61, 20072 and 40083. The sum is taken unsigned and
    // wrapped at 65536: the last pixel's third channel adds up to 152964 and is stored as 21892.
    for (int y = 0; y < kSourceHeight; ++y)
        for (int x = 0; x < kSourceWidth; ++x)
            for (int c = 0; c < 3; ++c)
                bitmap.getLineRef(y).get()[x][c]
                    = quint16((unsigned(x) * 61u + unsigned(y) * 97u + unsigned(c) * 20011u) % 65536u);
    bitmap.setResolution(qMakePair(300.0, 300.0));
    bitmap.setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    CqvImageFileTIF tiff;
    return tiff.saveBitmap(QStringLiteral("file:") + path, bitmap) ? path : QString();
}

// What tiffinfo says of the file, on one line.
QString tiffInfo(const QString& path)
{
    // simplified() turns line breaks and runs of spaces into single spaces, so the tests can look
    // for "Image Width: 600 Image Length: 450" whatever the tool's layout.
    return NqvTestEnv::toolOutput(QStringLiteral("tiffinfo"), {path}).simplified();
}

// The description the scripted scanner gives in scanner mode: a reflective flatbed of
// 8.5 x 11.7 inches at 300, 720 and 1440 dpi.
CqvBitmapHead scriptedDescription()
{
    // The common scripted head is the base and only what differs is set on top. It is returned by
    // value, so each scanner starts from a fresh copy.
    CqvBitmapHead head = scannerHead();
    head.setOriginalScanMode(1);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    p.setValue("InternalScannerNameModel", QStringLiteral("Flatbed"));
    p.setValue("MaxResAllowed", 1440);
    return head;
}

// Both ways of asking for a scanner end in the same one, since the scanner info is ignored, and
// each call makes a new object. The script is the one kept by CqvScriptedScannerFactory, so a test
// steers this scanner by setting that script.
class CqvDescribedScriptedFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(scriptedDescription(), CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

class ScanRoadCheckpoint : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
        // A failed ASSERT in SetUp keeps gtest from running the test body, so no test goes on
        // without a folder to write to.
        ASSERT_TRUE(mDir.isValid());
        CqvFilterOptions& o = options();
        o.setLauncherKind(EqvLauncherNone);
        // Needed by the image-file test, which looks for an ICC profile in the saved TIFF.
        o.setCMSWantEmbedProfile(true);
        o.setHiResPrescanFactor(1);
        o.setShowAfterScan(false);
    }
    void TearDown() override
    {
        // The auto-scan test changes the launcher kind, and the options outlive the fixture, so it
        // is put back here.
        options().setLauncherKind(EqvLauncherNone);
        CqvFrameListTest::TearDown();
    }

    // The prescan of the manager's current source, to the area's announcement.
    static bool prescan(CqvPreviewManager& manager)
    {
        // The spy is in place before the prescan starts, so an early announcement is counted as
        // well.
        QSignalSpy complete(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
        manager.slotStartPrescan();
        // No prescan object means that nothing was started, and the helper answers false at once
        // and does not sit out the 60 seconds.
        if (!manager.getPrescan()) return false;
        return waitUntil([&] { return complete.count() == 1; }, 60000);
    }

    // The front frame set through the frame editor: `area` at `dpi` and `scale`, `bits` by the
    // frame's scan type, saved as TIFF under the name in the test's folder.
    void setUpFrontFrame(CqvPreviewManager& manager, const CqvRotatedRectD& area, double dpi, double scale,
        int bits, const QString& name)
    {
        CqvPreviewArea& previewArea = manager.getPreviewArea();
        CqvScanFrame* front = previewArea.getFrontFrame();
        // The helper has to stay a void function, because the ASSERT macros leave it with a plain
        // return.
        ASSERT_NE(front, nullptr);
        // A chain that changes every pixel and that the filters built so far can run: the
        // default processing still names filters that do not exist yet.
        NqvPreviewTest::installGradation(*front->getControl(), -0.4f);
        // The editor is not told which frame to change. It works on the area's front frame, which
        // is why the values are read back from `front` below.
        CqvFrameEditor* editor = previewArea.getFrameEditor();
        editor->slotSetOutResDPI(dpi);
        editor->slotSetAreaInches(area);
        editor->slotSetScale(CqvSizeD(scale, scale));
        // The set carries the bit depth alone. Depth, format, folder and name go straight to the
        // frame; resolution, area and scale take the way through the editor.
        CqvParameterSet scanType;
        scanType.setValue("General_Bitdepth", bits);
        front->setParameter(scanType);
        front->setImageFormat(CFH_TIFF);
        front->setDirectory(mDir.path());
        front->setName(name);
        // Marks the name just given as valid. The auto-scan test clears the same flag to have its
        // scan refused.
        options().setIsValidFileName(true);
        // The frame is read back before any scan, so an editor slot that drops or alters a value
        // fails here and not later as a puzzling file size. The area may be off by 1e-9, as it is
        // made of doubles.
        EXPECT_TRUE(front->getAreaInches().isEqual(area, 1e-9));
        EXPECT_DOUBLE_EQ(front->getOutResDPI(), dpi);
        EXPECT_DOUBLE_EQ(front->getScale().width, scale);
        EXPECT_EQ(front->getBitDepth(), bits);
    }

    // "Start Scan" and the wait for the process manager's end of the jobs.
    static bool startScan(CqvPreviewManager& manager)
    {
        CqvPreviewUI* ui = manager.getPreviewUI();
        // The count goes on from one scan to the next, so the wait compares it with its value
        // before the start. Otherwise the second scan of a test would be taken as finished because
        // of the first.
        const int finishedBefore = ui->jobsFinishedCount();
        CqvLogCapture log;
        manager.slotProcess(ui->getScanAction(CqvPreviewUI::kScanActive));
        // The test for a process manager comes first: without one the && stops there, the helper
        // reports failure and the wait never touches a null pointer.
        const bool finished = manager.getProcessManager()
            && waitUntil([&] {
                   // Two things must hold: the finished count has risen, and each process in the
                   // manager's list has its saving done. The count alone could let tiffinfo read a
                   // file that is still being written.
                   if (ui->jobsFinishedCount() <= finishedBefore) return false;
                   for (CqvProcess* process : manager.getProcessManager()->getProcesses())
                       if (!process->isSavingDone()) return false;
                   return true;
               }, 60000);
        // The log is captured only for this moment, to show what the scan did before it failed or
        // ran out of time.
        if (!finished) ADD_FAILURE() << log.lines().join('\n').toStdString();
        return finished;
    }

    // The folder and the files saved in it are removed with the fixture object, after TearDown.
    QTemporaryDir mDir;
};
} // namespace

TEST_F(ScanRoadCheckpoint, anImageFileIsPrescannedFramedAndScannedToATiffOfTheFramesPart)
{
    // The body changes process-wide state such as the image-file mode, the source list and the
    // options, and it runs only where this call answers true.
    if (!inFreshProcess()) return;
    // The mode is switched before the body touches the scanner list, the sources or a manager, so
    // all of them are met in image-file mode.
    NqvSystem::setImageFileMode(true);
    const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
    QString error;
    frameList().addImageFileSource(source, QString(), &error);
    ASSERT_EQ(frameList().sourceCount(), 1) << error.toStdString();
    frameList().setCurrentSource(0, true);

    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager.showMainUserInterface(nullptr);
    manager.switchToSource(source);
    // The source goes in as a plain path and comes back with the "file:" prefix, the form the
    // image file list is given to load from.
    EXPECT_EQ(manager.getSourcePath(), QStringLiteral("file:") + source);
    ASSERT_TRUE(manager.originalChanged(9));
    CqvPreviewArea& area = manager.getPreviewArea();
    EXPECT_EQ(area.getAreaInches(), CqvRectD(0, 0, 3, 2));
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(kSourceWidth, kSourceHeight));
    ASSERT_TRUE(prescan(manager));
    // Once the announcement has come the prescan object is gone and its result is kept by the
    // manager, so the bitmap is asked of the manager from here on.
    EXPECT_EQ(manager.getPrescan(), nullptr);
    // The source is read back by a way that does not pass through the manager. It gives the size
    // to compare the prescan with and, further down, the input of the plain run.
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
    ASSERT_TRUE(loaded);
    ASSERT_NE(manager.getPrescanResultBitmap(), nullptr);
    EXPECT_EQ(manager.getPrescanResultBitmap()->getSize(), loaded->getSize());

    // 2 x 1.5 inches from (0.5, 0.25) at 300 dpi, 16 bits: 600 x 450 pixels from (150, 75).
    const CqvRotatedRectD part(0.5, 0.25, 2.5, 1.75, 0.0);
    setUpFrontFrame(manager, part, 300.0, 1.0, 16, QStringLiteral("part16"));
    // The record is taken before the scan, while the frame holds the settings under test; its
    // process and filter lists are used again for the plain run.
    const SqvProcessParameters record = manager.createParams(area.getFrontFrame());
    EXPECT_EQ(record.wantedWidth, 600);
    EXPECT_EQ(record.wantedHeight, 450);
    ASSERT_TRUE(startScan(manager));
    const QString saved = mDir.filePath(QStringLiteral("part16.tif"));
    ASSERT_TRUE(QFileInfo::exists(saved));
    const QString info = tiffInfo(saved);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 600 Image Length: 450"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("ICC Profile: <present>"))) << info.toStdString();

    // The file holds what the record's lists make of that part of the source.
    CqvControl control("qvControlThread9990");
    control.setProcessListAndFilters(record.processList, record.filterList);
    // The block is the frame's area in pixels, given by its edges: 0.5, 0.25, 2.5 and 1.75 inches
    // times 300 are 150, 75, 750 and 525.
    control.setInputBitmap(loaded->getBlock(CqvRectT<int>(150, 75, 750, 525), 0));
    ASSERT_TRUE(control.executeNewRun());
    // The output is held as a plain pointer and not freed here, so it is read while `control` is
    // still alive. The written file is loaded into a bitmap the test owns.
    const CqvBitmapBase* expected = control.getOutputBitmap(false);
    std::unique_ptr<CqvBitmapBase> written(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
    ASSERT_TRUE(expected && written);
    // The sizes must agree before the loop, which reads the same coordinates from both bitmaps.
    ASSERT_EQ(written->getSize(), expected->getSize());
    int differing = 0;
    // A grid is compared and not every pixel: 65 rows by 120 columns, 7800 pixels or 23400
    // samples. The steps of 7 and 5 reach row 448 and column 595, close to the far edges.
    for (int y = 0; y < 450; y += 7)
        for (int x = 0; x < 600; x += 5) {
            CqvPixelT<unsigned short, 3, 65535> a;
            CqvPixelT<unsigned short, 3, 65535> b;
            written->getPixel(CqvPointT<int>(x, y), a);
            expected->getPixel(CqvPointT<int>(x, y), b);
            // Each channel that differs adds one, so a bad file gives a single failure with a
            // count and not thousands of them. Nothing is allowed to differ, not even by one step
            // of 65535.
            for (int c = 0; c < 3; ++c) differing += a[c] != b[c];
        }
    EXPECT_EQ(differing, 0);

    // Scale 2 at 8 bits: twice the pixels, still 300 pixels per inch.
    setUpFrontFrame(manager, part, 300.0, 2.0, 8, QStringLiteral("part8"));
    // The same manager scans again. The frame's area in inches is unchanged, so the pixels come
    // from 2 x 300 x 2 = 1200 and 1.5 x 300 x 2 = 900.
    ASSERT_TRUE(startScan(manager));
    const QString info8 = tiffInfo(mDir.filePath(QStringLiteral("part8.tif")));
    EXPECT_TRUE(info8.contains(QLatin1String("Image Width: 1200 Image Length: 900"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Bits/Sample: 8"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info8.toStdString();
}

TEST_F(ScanRoadCheckpoint, aScannerIsPrescannedFramedAndScannedToATiffOfTheFramesSize)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    // The script is shared static state, so it is set back to its defaults before any scanner is
    // made from it.
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    registerStepFilters();
    // The factory is registered before the manager is built, so that the manager meets the
    // described flatbed; the scan mode and the 8.5 inch width checked below come from that
    // description.
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
    options().setScanMode(1);

    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager.showMainUserInterface(nullptr);
    EXPECT_EQ(manager.getScannerDescription().getOriginalScanMode(), 1);
    CqvPreviewArea& area = manager.getPreviewArea();
    EXPECT_NEAR(area.getAreaInches().width(), 8.5, 1e-9);
    ASSERT_TRUE(prescan(manager));
    ASSERT_NE(manager.getPrescanResultBitmap(), nullptr);

    // From (1, 1) to (3, 2.5) is again 2 x 1.5 inches, so the sizes are those of the image-file
    // test: 600 x 450 at scale 1 and 1200 x 900 at scale 2.
    const CqvRotatedRectD part(1.0, 1.0, 3.0, 2.5, 0.0);
    setUpFrontFrame(manager, part, 300.0, 1.0, 16, QStringLiteral("scanned16"));
    // The scanner has no source file to crop and compare with, so this test judges size, depth and
    // resolution and leaves the pixel values alone.
    ASSERT_TRUE(startScan(manager));
    const QString info = tiffInfo(mDir.filePath(QStringLiteral("scanned16.tif")));
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 600 Image Length: 450"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();

    setUpFrontFrame(manager, part, 300.0, 2.0, 8, QStringLiteral("scanned8"));
    ASSERT_TRUE(startScan(manager));
    const QString info8 = tiffInfo(mDir.filePath(QStringLiteral("scanned8.tif")));
    EXPECT_TRUE(info8.contains(QLatin1String("Image Width: 1200 Image Length: 900"))) << info8.toStdString();
    EXPECT_TRUE(info8.contains(QLatin1String("Bits/Sample: 8"))) << info8.toStdString();
}

namespace {
// A scanner-mode manager on the scripted scanner with two frames side by side, A in front of
// nothing and B in front, both saved as TIFF.
class ScanRoadBatch : public ScanRoadCheckpoint
{
protected:
    // Called in the test's own process: the frames a manager saves stay for the next one.
    void build()
    {
        // Script, factory and scan mode are in place before the manager is made, in the same order
        // as in the single scanner test.
        CqvScriptedScannerFactory::script() = SqvScannerScript();
        registerStepFilters();
        CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
        options().setScanMode(1);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        CqvPreviewArea& area = mManager->getPreviewArea();
        CqvScanFrame* first = area.getFrontFrame();
        ASSERT_NE(first, nullptr);
        NqvPreviewTest::installGradation(*first->getControl(), -0.4f);
        // 1 x 0.5 inches at the 100 dpi set next give the 100 x 50 pixels expected of A.tif.
        first->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.0, 0.0));
        first->setOutResDPI(100.0, false);
        first->setImageFormat(CFH_TIFF);
        first->setName(QStringLiteral("A"));
        // The copy is made after A has its resolution and format, so B takes these over and needs
        // only its own chain, area and name. A setting added to A below this line would not reach
        // B.
        CqvScanFrame* second = CqvScanFrame::createCopy(*first, false);
        NqvPreviewTest::installGradation(*second->getControl(), -0.4f);
        // One inch square at the copied 100 dpi gives 100 x 100 pixels. A ends at 1.5 inches and B
        // begins at 2.0, so they do not overlap, and their different heights tell the two files
        // apart.
        second->setAreaInches(CqvRotatedRectD(2.0, 0.5, 3.0, 1.5, 0.0));
        second->setName(QStringLiteral("B"));
        area.addScanFrame(second, true);
        area.connectFrontFrame(false);
        // The count holds only if the manager began with a single frame; frames left by an earlier
        // manager would raise it.
        ASSERT_EQ(area.getScanFrameCount(), 2u);
        ASSERT_TRUE(mOut.isValid());
    }
    void TearDown() override
    {
        // The hook is static and outlives the manager, and it holds an answer that may refer to
        // locals of a test that has ended, so it is cleared first.
        CqvPreviewManager::setSaveDialogHook(nullptr);
        mManager.reset();
        ScanRoadCheckpoint::TearDown();
    }
    // "Start Scan for all frames" with the save dialog answered by `answer` once it runs.
    void scanAll(const std::function<void(CqvFileDialog&)>& answer)
    {
        // The hook gets the dialog before it runs, too early to answer it. The zero timer puts the
        // answer off until the dialog's event loop turns, and with the dialog as context the call
        // is dropped if the dialog goes first. `answer` is captured by value, as the timer fires
        // after the hook has returned.
        CqvPreviewManager::setSaveDialogHook([answer](CqvFileDialog& dialog) {
            QTimer::singleShot(0, &dialog, [&dialog, answer] { answer(dialog); });
        });
        // The dialog has been answered by the time this returns; the tests check its outcome right
        // after scanAll.
        mManager->slotProcess(mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanAll));
    }
    int queuedProcesses() const
    {
        // A manager that has no process manager counts as having no jobs, so the tests can ask at
        // any time.
        return mManager->getProcessManager() ? mManager->getProcessManager()->getProcesses().size() : 0;
    }

    std::unique_ptr<CqvPreviewManager> mManager;
    // Kept apart from mDir, so that the cancelled and missing-folder cases can expect it to hold
    // no files at all.
    QTemporaryDir mOut;
};
} // namespace

TEST_F(ScanRoadBatch, anAcceptedFolderGetsOneFilePerFrame)
{
    if (!inFreshProcess()) return;
    build();
    // It starts as true, so the check below passes only if the answer really ran and the dialog
    // said no.
    bool offered = true;
    scanAll([this, &offered](CqvFileDialog& dialog) {
        dialog.selectFolder(mOut.path());
        offered = dialog.isOnlySelectedOffered();
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/SaveAsDialog.png"));
        dialog.accept();
    });
    // Not started from the job manager: no choice of only the selected jobs.
    EXPECT_FALSE(offered);
    EXPECT_EQ(mManager->getOutputFolder(), QFileInfo(mOut.path()).absoluteFilePath());
    EXPECT_EQ(mManager->getPreviewUI()->getProcessingState(), 2);
    const QString a = QDir(mOut.path()).filePath(QStringLiteral("A.tif"));
    const QString b = QDir(mOut.path()).filePath(QStringLiteral("B.tif"));
    // Existing files are not yet complete ones, so this first wait is followed by one for the end
    // of saving before tiffinfo reads them.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(a) && QFileInfo::exists(b) && queuedProcesses() == 2; }, 60000));
    ASSERT_TRUE(waitUntil([&] {
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        return true;
    }, 60000));
    EXPECT_TRUE(tiffInfo(a).contains(QLatin1String("Image Width: 100 Image Length: 50"))) << tiffInfo(a).toStdString();
    EXPECT_TRUE(tiffInfo(b).contains(QLatin1String("Image Width: 100 Image Length: 100"))) << tiffInfo(b).toStdString();
    EXPECT_EQ(options().getRunImageCount(), 2);
    // The dialog's place is kept for the next run.
    QRect stored;
    EXPECT_TRUE(mManager->getPreviewUI()->getStoredGeometry(QStringLiteral("SaveAsDialog"), stored));
}

TEST_F(ScanRoadBatch, aCancelledDialogOrAMissingFolderQueuesNothing)
{
    if (!inFreshProcess()) return;
    build();
    // `answer` gets the output folder as an argument because the cases are written without
    // captures. A null `box` means that no message may appear.
    struct Case
    {
        const char* name;
        std::function<void(CqvFileDialog&, const QString&)> answer;
        const char* box;
    };
    const Case cases[] = {
        {"cancelled", [](CqvFileDialog& dialog, const QString&) { dialog.reject(); }, nullptr},
        {"no folder",
            [](CqvFileDialog& dialog, const QString& out) {
                dialog.selectFolder(QDir(out).filePath(QStringLiteral("gone")));
                dialog.accept();
            },
            "Directory not found.\nPlease check the directory name!"},
    };
    // Both cases run on the same manager, so the second also shows that a cancelled run leaves
    // nothing behind that would disturb the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = mOut.path();
        // A new closer for each case starts with no texts, so what it holds afterwards belongs to
        // this case. It has to exist before the scan, as the message box comes up during it.
        CqvMessageBoxCloser closer;
        // The idle count is not set back between the cases, so it is read anew each time and must
        // grow by exactly one.
        const int idleBefore = mManager->getPreviewUI()->jobManagerIdleCount();
        scanAll([&c, out](CqvFileDialog& dialog) { c.answer(dialog, out); });
        EXPECT_EQ(queuedProcesses(), 0);
        EXPECT_EQ(mManager->getPreviewUI()->getProcessingState(), 0);
        EXPECT_EQ(mManager->getPreviewUI()->jobManagerIdleCount(), idleBefore + 1);
        EXPECT_TRUE(mManager->getOutputFolder().isEmpty());
        if (c.box) {
            ASSERT_EQ(closer.texts.size(), 1);
            EXPECT_EQ(closer.texts.first(), QString::fromUtf8(c.box));
        } else {
            EXPECT_TRUE(closer.texts.isEmpty());
        }
        EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());
    }
}

TEST_F(ScanRoadBatch, anAutoScanWithAnInvalidNameTellsItsHostStatusSixAndScansNothing)
{
    if (!inFreshProcess()) return;
    build();
    QTcpServer host;
    // Port 0 lets the system choose a free one, and the client is then given the number the server
    // reports.
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    CqvSingleton<CqvTcpSocket>::instance().connectTo(QStringLiteral("127.0.0.1"), host.serverPort());
    ASSERT_TRUE(waitUntil([&] { return host.hasPendingConnections(); }));
    QTcpSocket* peer = host.nextPendingConnection();
    // Set after build(), so the frames are prepared without a launcher; TearDown puts the kind
    // back.
    options().setLauncherKind(EqvLauncherAutoScan);
    options().setIsValidFileName(false);
    CqvScanFrame* front = mManager->getPreviewArea().getFrontFrame();
    front->setDirectory(QStringLiteral("/nonexistent/folder"));
    front->setName(QStringLiteral("B"));
    mManager->slotProcess(mManager->getPreviewUI()->getScanAction(CqvPreviewUI::kScanActive));
    QByteArray received;
    ASSERT_TRUE(waitUntil([&] {
        // TCP may deliver the text in pieces, so they are gathered until its last word has come.
        received += peer->readAll();
        return received.contains("invalid.");
    }));
    // Each text goes with its length in four bytes, big-endian, in front.
    const QByteArray text = "03001 Target-folder (/nonexistent/folder) and/or file-name (B) are considered invalid.";
    // The size is checked before the first four bytes are read as a number. It is a lower bound,
    // since more may follow the message.
    ASSERT_GE(received.size(), 4 + text.size());
    // The text is 86 bytes long, so the four bytes in front are 00 00 00 56 in hexadecimal,
    // whatever the byte order of the machine.
    EXPECT_EQ(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(received.constData())), quint32(text.size()));
    EXPECT_EQ(received.mid(4, text.size()), text);
    EXPECT_EQ(queuedProcesses(), 0);
}
