// A final scan with the processing a new frame gets by default, as a user who starts the program
// and scans gets it: the whole default chain, infrared parts and all, on a source without
// infrared. Image-file mode runs the real plug-in on a 16-bit TIFF made here; scanner mode the
// scripted scanner. The saved file is judged by tiffinfo and against a plain run of the lists.
#include "qvScanRoadTestSupport.h"

#include "Control/qvProcessList.h"
#include "qvScriptedScanner.h"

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

TEST_F(DefaultChainScan, theScriptedScannerScansWithTheDefaultChainToTheTiffOfAPlainRun)
{
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(false);
    CqvScriptedScannerFactory::script() = SqvScannerScript();
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvDescribedScriptedFactory);
    options().setScanMode(1);
    mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    mManager->showMainUserInterface(nullptr);
    ASSERT_TRUE(prescan(*mManager));

    ASSERT_NO_FATAL_FAILURE(setUpDefaultFrame(CqvRotatedRectD(1.0, 1.0, 3.0, 2.5, 0.0), QStringLiteral("scanned16")));
    const SqvProcessParameters record = mManager->createParams(mManager->getPreviewArea().getFrontFrame());
    CqvLogCapture log;
    ASSERT_TRUE(startScan(*mManager));
    const QString saved = mDir.filePath(QStringLiteral("scanned16.tif"));
    ASSERT_NO_FATAL_FAILURE(expectTiff16(saved));
    EXPECT_FALSE(log.text().contains(QLatin1String("Error:"))) << log.text().toStdString();

    // The scanner delivers the frame at its 720 dpi, 1440 x 1080 pixels of its own gradient; the
    // process scales that to the frame's 600 x 450 first.
    CqvBitmapT<RGB16> scanned;
    ASSERT_TRUE(scanned.createBitmap(CqvSizeT<int>(1440, 1080), EqvColorMode_RGB, 0));
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1440; ++x)
            for (int c = 0; c < 3; ++c)
                scanned.getLineRef(y).get()[x][c]
                    = quint16(CqvScriptedScanner::expectedSample(CqvScriptedScanner::Main, x, y, c, 65535));
    scanned.setResolution(qMakePair(720.0, 720.0));
    // A scan arrives without a gamma of its own; the process gives it the record's.
    scanned.setGamma(float(record.inputGamma));
    SqvProcessParameters scaled = record;
    CqvParameterSet scaling;
    scaling.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvScaling"));
    scaling.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(600, 450)});
    scaling.setValue("ScaleInterpolationID", 4);
    scaling.setValue("ScaleNyquistCorrectness", true);
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvScaling")),
        QLatin1String(NqvProcessList::beginMarker), scaled.processList);
    scaled.filterList.emplace_front(int(EqvFilterTypeId_Scale), scaling);
    expectSameAsPlainRun(scaled, scanned.clone(), saved);
}
