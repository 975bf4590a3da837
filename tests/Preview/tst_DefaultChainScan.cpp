// A final scan with the processing a new frame gets by default, as a user who starts the program
// and scans gets it: the whole default chain, infrared parts and all, on a source without
// infrared. Image-file mode runs the real plug-in on a 16-bit TIFF made here; scanner mode the
// scripted scanner. The saved file is judged by tiffinfo and against a plain run of the lists.
// The filters the frame has switched off stay out of the saved file as they stay out of its
// preview, also after the user switched one on and off again.
#include "qvScanRoadTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Control/qvProcessList.h"
#include "Window/qvPreviewUIOpen.h"
#include "qvScriptedScanner.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

namespace {
class DefaultChainScan : public ScanRoadCheckpoint
{
protected:
    // The front frame over `area` at 300 dpi with its default processing, saved as `name`.
    void setUpDefaultFrame(const CqvRotatedRectD& area, const QString& name)
    {
        SqvFrameSetUp setUp{area, 300.0, 1.0, 16, name};
        setUp.chain = nullptr;
        setUpFrontFrame(*mManager, setUp);
        const QStringList ids = NqvProcessTest::itemIds(frontProcessList());
        // The default list, not a reduced one: the infrared parts, dust removal and grain
        // reduction are in it, switched off.
        for (const char* id : {"qvIQLRFilter1_1", "qvIQLRFilter3_1", "qvIQLRFilter4_1", "qvQLR_1", "qvPLIX"})
            ASSERT_TRUE(ids.contains(QLatin1String(id))) << id << ": " << ids.join(' ').toStdString();
    }
    CqvProcessList frontProcessList() const
    {
        CqvProcessList list;
        CqvFilterSettingsList filters;
        mManager->getPreviewArea().getFrontFrame()->getControl()->getProcessListAndFilters(
            list, filters, false, false, true);
        return list;
    }
    // What the front frame runs for its preview: its complete lists without the groups of the
    // filters it has switched off. Built here from the frame's own control, apart from the record.
    SqvProcessParameters previewChain() const
    {
        SqvProcessParameters chain;
        CqvControl* control = mManager->getPreviewArea().getFrontFrame()->getControl();
        control->getProcessListAndFilters(chain.processList, chain.filterList, false, false, true);
        for (const QString& id : control->getBlackList())
            NqvProcessList::removeFilterGroup(id, chain.processList, chain.filterList);
        return chain;
    }
    // Opens the image file and sets up the default frame; `part` gets the frame's part of it.
    void openDefaultFrame(const QString& name, std::unique_ptr<CqvBitmapBase>& part)
    {
        const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
        ASSERT_NO_FATAL_FAILURE(openImageFile(source));
        std::unique_ptr<CqvBitmapBase> loaded(
            CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
        ASSERT_TRUE(loaded);
        part.reset(loaded->getBlock(CqvRectT<int>(150, 75, 750, 525), 0));
        ASSERT_NO_FATAL_FAILURE(setUpDefaultFrame(CqvRotatedRectD(0.5, 0.25, 2.5, 1.75, 0.0), name));
    }
    // "Start Scan" of the front frame as it stands: its record names none of the filters the
    // frame has switched off, and the saved file (`saved`, named after the frame) is what the
    // frame's preview chain makes of `part`.
    void scanAsPreviewed(const CqvBitmapBase& part, QString& saved)
    {
        const CqvScanFrame* front = mManager->getPreviewArea().getFrontFrame();
        const SqvProcessParameters record = mManager->createParams(front);
        const QStringList ids = NqvProcessTest::itemIds(record.processList);
        for (const QString& id : front->getControl()->getBlackList()) {
            EXPECT_FALSE(ids.contains(id)) << id.toStdString();
            EXPECT_TRUE(NqvProcessList::getFilterSettingsFromList(id, record.filterList).isEmpty()) << id.toStdString();
        }
        const SqvProcessParameters chain = previewChain();
        CqvLogCapture log;
        ASSERT_TRUE(startScan(*mManager));
        saved = mDir.filePath(front->getName() + QStringLiteral(".tif"));
        ASSERT_NO_FATAL_FAILURE(expectTiff16(saved));
        EXPECT_FALSE(log.text().contains(QLatin1String("Error:"))) << log.text().toStdString();
        expectSameAsPlainRun(chain, part.clone(), saved);
    }
    static void expectTiff16(const QString& saved)
    {
        ASSERT_TRUE(QFileInfo::exists(saved));
        const QString info = tiffInfo(saved);
        EXPECT_TRUE(info.contains(QLatin1String("Image Width: 600 Image Length: 450"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String("Samples/Pixel: 3"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QLatin1String("Resolution: 300, 300 pixels/inch"))) << info.toStdString();
    }
};
} // namespace

TEST_F(DefaultChainScan, anImageFileScansWithTheDefaultChainToTheTiffOfAPlainRun)
{
    if (!inFreshProcess()) return;
    const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
    ASSERT_NO_FATAL_FAILURE(openImageFile(source));
    std::unique_ptr<CqvBitmapBase> loaded(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + source));
    ASSERT_TRUE(loaded);

    // 2 x 1.5 inches from (0.5, 0.25) at 300 dpi: 600 x 450 pixels from (150, 75).
    ASSERT_NO_FATAL_FAILURE(setUpDefaultFrame(CqvRotatedRectD(0.5, 0.25, 2.5, 1.75, 0.0), QStringLiteral("default16")));
    const SqvProcessParameters record = mManager->createParams(mManager->getPreviewArea().getFrontFrame());
    CqvLogCapture log;
    ASSERT_TRUE(startScan(*mManager));
    const QString saved = mDir.filePath(QStringLiteral("default16.tif"));
    ASSERT_NO_FATAL_FAILURE(expectTiff16(saved));
    EXPECT_FALSE(log.text().contains(QLatin1String("Error:"))) << log.text().toStdString();
    expectSameAsPlainRun(record, loaded->getBlock(CqvRectT<int>(150, 75, 750, 525), 0), saved);
}

TEST_F(DefaultChainScan, aPrescannedImageFileIsShownThroughTheDefaultChainOfTheProgramsFrame)
{
    // The program's own road: the file opened as the window's Open does it and prescanned, its
    // frame left with the chain the program gave it. That chain's last step must write the
    // control's output, and the file's frames, which replace the area's once the prescan is
    // through, must render what the prescan left; else the preview stays white.
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(true);
    const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
    mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    mManager->showMainUserInterface(nullptr);
    // These tests read the preview at the file's own size, as the area makes it without a
    // preview widget; the window's widget, which fits the preview to its own size, is the
    // end-to-end tests' road.
    mManager->getPreviewArea().mouse().setPreviewWidget(nullptr);
    ASSERT_NE(mManager->getPreviewUI(), nullptr);
    mManager->getPreviewUI()->open().slotOpenFileListHDR({source});
    ASSERT_EQ(frameList().sourceCount(), 1);
    ASSERT_EQ(mManager->getSourcePath(), QStringLiteral("file:") + source);
    ASSERT_TRUE(prescan(*mManager));
    CqvPreviewArea& area = mManager->getPreviewArea();
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    const CqvProcessList list = frontProcessList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().getOutputImages().front().toQString(), QStringLiteral("OutputBitmap00"));
    ASSERT_TRUE(NqvPreviewTest::settle(area));

    {
        QMutexLocker locker(&front->getControl()->bitmapLock());
        EXPECT_NE(front->getControl()->getOutputBitmap(false), nullptr);
    }
    EXPECT_FALSE(area.display().getMonitorImageCopy().isNull());
    // The display bitmap starts white; the frame's result replaces it under the frame.
    const std::unique_ptr<CqvBitmapBase> shown(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(shown);
    const CqvRect frame = area.zoom().inchesRectToPreviewPixels(front->getAreaInches().boundingRect());
    int white = 0;
    int sampled = 0;
    for (int y = frame.top + 3; y < frame.bottom - 3; y += 11)
        for (int x = frame.left + 3; x < frame.right - 3; x += 13) {
            CqvPixelT<unsigned short, 3, 65535> pixel;
            shown->getPixel(CqvPointT<int>(x, y), pixel);
            white += pixel[0] == 65535 && pixel[1] == 65535 && pixel[2] == 65535;
            ++sampled;
        }
    ASSERT_GT(sampled, 100);
    EXPECT_LT(white, sampled / 10) << white << " of " << sampled << " samples are still white";

    // Outside the frame the back frame shows the whole prescan: the display's four corners, far
    // from the frame and from the area the window showed before the file came, are drawn too.
    const int width = shown->getWidth();
    const int height = shown->getHeight();
    ASSERT_GT(width, 20);
    ASSERT_GT(height, 20);
    for (const CqvPointT<int> corner : {CqvPointT<int>(2, 2), CqvPointT<int>(width - 7, 2),
             CqvPointT<int>(2, height - 7), CqvPointT<int>(width - 7, height - 7)}) {
        int whiteInCorner = 0;
        for (int dy = 0; dy < 5; ++dy)
            for (int dx = 0; dx < 5; ++dx) {
                CqvPixelT<unsigned short, 3, 65535> pixel;
                shown->getPixel(CqvPointT<int>(corner.x + dx, corner.y + dy), pixel);
                whiteInCorner += pixel[0] == 65535 && pixel[1] == 65535 && pixel[2] == 65535;
            }
        EXPECT_LT(whiteInCorner, 5) << "corner " << corner.x << "," << corner.y << " of " << width << " x "
                                    << height << ": " << whiteInCorner << " of 25 samples are still white";
    }
}

TEST_F(DefaultChainScan, theScriptedScannerScansWithTheDefaultChainToTheTiffOfAPlainRun)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
    options().setScanMode(1);
    mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    mManager->showMainUserInterface(nullptr);
    // These tests read the preview at the file's own size, as the area makes it without a
    // preview widget; the window's widget, which fits the preview to its own size, is the
    // end-to-end tests' road.
    mManager->getPreviewArea().mouse().setPreviewWidget(nullptr);
    ASSERT_TRUE(prescan(*mManager));

    ASSERT_NO_FATAL_FAILURE(setUpDefaultFrame(CqvRotatedRectD(1.0, 1.0, 3.0, 2.5, 0.0), QStringLiteral("scanned16")));
    const SqvProcessParameters record = mManager->createParams(mManager->getPreviewArea().getFrontFrame());
    CqvLogCapture log;
    ASSERT_TRUE(startScan(*mManager));
    const QString saved = mDir.filePath(QStringLiteral("scanned16.tif"));
    ASSERT_NO_FATAL_FAILURE(expectTiff16(saved));
    EXPECT_FALSE(log.text().contains(QLatin1String("Error:"))) << log.text().toStdString();

    // The descreening a new frame carries is switched off, so it does not ask for a finer scan:
    // the scanner delivers the frame at its own 300 dpi, 600 x 450 pixels of its gradient, and
    // nothing scales them.
    CqvBitmapT<RGB16> scanned;
    ASSERT_TRUE(scanned.createBitmap(CqvSizeT<int>(600, 450), EqvColorMode_RGB, 0));
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 600; ++x)
            for (int c = 0; c < 3; ++c)
                scanned.getLineRef(y).get()[x][c]
                    = quint16(CqvScriptedScanner::expectedSample(CqvScriptedScanner::Main, x, y, c, 65535));
    scanned.setResolution(qMakePair(300.0, 300.0));
    // A scan arrives without a gamma of its own; the process gives it the record's.
    scanned.setGamma(float(record.inputGamma));
    expectSameAsPlainRun(record, scanned.clone(), saved);
}

TEST_F(DefaultChainScan, theFinalScanLeavesOutTheFiltersTheFrameHasSwitchedOff)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvBitmapBase> part;
    ASSERT_NO_FATAL_FAILURE(openDefaultFrame(QStringLiteral("previewed"), part));
    // A new frame carries these filters with their default settings, switched off; each of them
    // would change the scan.
    const QStringList off = mManager->getPreviewArea().getFrontFrame()->getControl()->getBlackList();
    for (const char* id : {"qvDescreening", "qvTORM", "qvPLIX", "qvQLR_1", "qvIQLRFilter1_1", "qvAlignmentIQLR"})
        ASSERT_TRUE(off.contains(QLatin1String(id))) << id << ": " << off.join(' ').toStdString();
    QString saved;
    ASSERT_NO_FATAL_FAILURE(scanAsPreviewed(*part, saved));
}

TEST_F(DefaultChainScan, aFilterSwitchedOnRunsInTheFinalScanAndSwitchedOffAgainNoLonger)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvBitmapBase> part;
    ASSERT_NO_FATAL_FAILURE(openDefaultFrame(QStringLiteral("on"), part));
    CqvScanFrame* front = mManager->getPreviewArea().getFrontFrame();
    const QString plix = QStringLiteral("qvPLIX");

    front->setFilterEnabled(true, plix, 0);
    ASSERT_FALSE(front->getControl()->getBlackList().contains(plix));
    ASSERT_TRUE(NqvProcessList::hasProcessItem(plix, previewChain().processList));
    QString savedOn;
    ASSERT_NO_FATAL_FAILURE(scanAsPreviewed(*part, savedOn));

    front->setFilterEnabled(false, plix, 0);
    ASSERT_TRUE(front->getControl()->getBlackList().contains(plix));
    front->setName(QStringLiteral("off"));
    QString savedOff;
    ASSERT_NO_FATAL_FAILURE(scanAsPreviewed(*part, savedOff));

    // The switch shows in the files: the grain reduction changed the first one.
    std::unique_ptr<CqvBitmapBase> a(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + savedOn));
    std::unique_ptr<CqvBitmapBase> b(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + savedOff));
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->getSize(), b->getSize());
    EXPECT_GT(differingSamples(*a, *b), 0);
}
