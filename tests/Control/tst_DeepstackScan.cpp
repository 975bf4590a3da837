#include "Control/qvFilterList.h"
#include "Control/qvProcess.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvFilterAlignment.h"
#include "Options/qvFilterOptions.h"
#include "qvPixelTestFilters.h"
#include "qvProcessTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessTest;

namespace {
using RGB16 = NqvTestPixels::RGB16;

// A pass of the scripted scanner as the test draws it.
std::unique_ptr<CqvBitmapT<RGB16>> scannedPass(CqvScriptedScanner::EPass pass, int width, int height)
{
    auto bitmap = std::make_unique<CqvBitmapT<RGB16>>();
    bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                bitmap->getLineRef(y)[x][c]
                    = (unsigned short)CqvScriptedScanner::expectedSample(pass, x, y, c, 65535);
    bitmap->setResolutionUnchecked({300.0, 300.0});
    return bitmap;
}

// The red, green and blue samples of a 16-bit bitmap of three or four samples per pixel.
template<class P>
void appendSamples(const CqvBitmapT<P>& typed, std::vector<unsigned short>& all)
{
    for (int y = 0; y < typed.getHeight(); ++y) {
        const unsigned short* s = typed.getLineRef(y).get()->data();
        for (int x = 0; x < typed.getWidth(); ++x)
            all.insert(all.end(), s + x * P::channels, s + x * P::channels + 3);
    }
}

std::vector<unsigned short> samplesOf(const CqvBitmapBase& bitmap)
{
    std::vector<unsigned short> all;
    if (const auto* rgb = CqvBitmapT<RGB16>::castFrom(&bitmap)) appendSamples(*rgb, all);
    if (const auto* rgba = CqvBitmapT<NqvTestPixels::RGBA16>::castFrom(&bitmap)) appendSamples(*rgba, all);
    return all;
}
} // namespace

TEST(DeepstackScan, TheRealAlignmentMergesTheSecondExposureIntoTheSavedFile)
{
    if (!NqvTestEnv::hasTool("tiffinfo")) GTEST_SKIP() << "libtiff-tools missing";
    setUpProcessTests();
    registerPixelTestFilters();
    // The process tests stand in for the alignment; this one runs the real filter.
    CqvSingleton<CqvFilterList>::instance().registerFilter<CqvFilterAlignment>(EqvFilterTypeId_Alignment);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    SqvProcessParameters parameters = scanParameters();
    parameters.finalScan = true;
    parameters.bitmapHead.setBitsPerChannel(16);
    parameters.outputMatch = 0;
    parameters.destinationPath = dir.filePath(QStringLiteral("deepstack.tif"));
    parameters.fileFormat = 21;
    parameters.deepstackFactor = 2.0;
    CqvProcess process(parameters, nullptr, nullptr);
    ASSERT_TRUE(process.isInitialised());
    bool finished = false, saved = false;
    QObject::connect(&process, &CqvProcess::signalScanningFinished, [&](bool ok) {
        finished = true;
        saved = ok;
    });
    CqvLogCapture log;
    process.enqueue();
    process.slotStartProcess();
    ASSERT_FALSE(process.hasStartFailed());
    ASSERT_TRUE(waitUntil([&] { return finished; }, 60000));
    EXPECT_TRUE(process.isSaved()) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QLatin1String("CqvFilterAlignment::executePostFull")))
        << log.text().toStdString();

    QString info;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {parameters.destinationPath}, &info), 0);
    EXPECT_TRUE(info.contains(QLatin1String("Image Width: 300 Image Length: 150"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Bits/Sample: 16"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Samples/Pixel: 3"))) << info.toStdString();

    // The saved pixels are the merge of the two passes, as the filter makes it on its own.
    auto main = scannedPass(CqvScriptedScanner::Main, 300, 150);
    auto high = scannedPass(CqvScriptedScanner::HighExposure, 300, 150);
    CqvParameterSet factor;
    factor.setValue("DeepstackFactor", 2.0);
    high->setParameterSet(factor);
    CqvFilterAlignment filter(QStringLiteral("qvAlignmentDeepstack"), nullptr);
    CqvParameterSet settings;
    settings.setValue("Alignment_AlignmentMethod", 1);
    settings.setValue("General_ScannerID", 42);
    filter.setParameter(settings);
    std::vector<CqvBitmapBase*> inputs {main.get(), high.get()};
    CqvBitmapT<RGB16> merged;
    merged.createBitmap(main->getSize(), EqvColorMode_RGB, 0);
    std::vector<CqvBitmapBase*> outputs {&merged};
    ASSERT_TRUE(filter.setupForRun(inputs) && filter.executePre(inputs, outputs)
        && filter.executePostFull(inputs, outputs));
    ASSERT_NE(samplesOf(merged), samplesOf(*main)) << "the passes give a merge that differs from the first";

    std::unique_ptr<CqvBitmapBase> file(
        CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + parameters.destinationPath));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(samplesOf(*file), samplesOf(merged));
    registerStepFilters();
}
