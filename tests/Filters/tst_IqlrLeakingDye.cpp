// A slide whose cyan dye leaks 0.12 of its density into the infrared, dusty, through the
// infrared parts 1, 3 and 4 in one control with the regression and the decorrelation on: the
// fit finds the leak on the red channel, and with it the dust is repaired while the dense cyan
// keeps its pixels. Against a scanner whose limit admits the fitted coefficient the infrared is
// decorrelated; against the plug-in's scanner (limit 0.12) the run goes on as a Kodachrome one,
// its band widened instead. Without the decorrelation the convex corners of dense cyan areas
// look like dust to the local reference (the colour server's road reports that figure).
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"

#include "qvIqlrChainItems.h"
#include "qvModelSlide.h"
#include "qvTestBitmaps.h"

#include <QtCore/QMutexLocker>

#include <gtest/gtest.h>

#include <vector>

using namespace NqvModelSlide;

namespace {
struct SqvLeakRun
{
    SqvJudgement judgement;
    std::vector<double> coefficients;
    bool kodachrome = false;
    bool ran = false;
};

std::unique_ptr<CqvBitmapT<RGB16>> pictureOf(const std::vector<unsigned short>& rgb)
{
    auto image = NqvTestBitmaps::makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(rgb.begin() + size_t(y) * kWidth * 3, kWidth * 3, image->getLineRef(y).get()->data());
    image->setResolutionUnchecked({kPpi, kPpi});
    image->setGamma(float(kGamma));
    return image;
}

SqvLeakRun runWithRegression(const SqvSlide& slide, qint32 scannerId)
{
    auto infrared = NqvTestBitmaps::makeBitmap<G16>(kWidth, kHeight, EqvColorMode_Gray);
    for (int y = 0; y < kHeight; ++y)
        std::copy_n(
            slide.dustyIr.begin() + size_t(y) * kWidth, kWidth, infrared->getLineRef(y).get()->data());
    const QString p1 = "qvIQLRFilter1_1";
    CqvParameterSet settings1, settings3, settings4;
    settings1.setValue("FilterName", p1);
    settings1.setValue("iQLR_UseIQLR", true);
    settings1.setValue("iQLR_AutoIQLR", true);
    settings1.setValue("iQLR_PerformRegression", true);
    settings1.setValue("iQLR_PerformDecorrelation", true);
    settings1.setValue("General_ScannerID", scannerId);
    settings3.setValue("FilterName", QStringLiteral("qvIQLRFilter3_1"));
    settings4.setValue("FilterName", QStringLiteral("qvIQLRFilter4_1"));
    CqvControl control("qvControlThread0000");
    control.setProcessListAndFilters(NqvIqlrChainItems::partsOneThreeFour(),
        {{int(EqvFilterTypeId_IQLR1), settings1}, {int(EqvFilterTypeId_IQLR3), settings3},
            {int(EqvFilterTypeId_IQLR4), settings4}});
    control.setInputBitmap(pictureOf(slide.dusty).release());
    control.setInputBitmapIR(infrared.release());
    SqvLeakRun run;
    run.ran = control.executeNewRun();
    QMutexLocker lock(&control.bitmapLock());
    const CqvBitmapBase* result = control.getOutputBitmap(false);
    const CqvBitmapBase* handedOn = control.getNamedBitmap(p1 + "IrBitmap00", false);
    if (!result || !handedOn) return run;
    run.judgement = judge(*result, *pictureOf(slide.clean), slide);
    const CqvParameterSet header = handedOn->getParameterSet();
    header.getValue("iQLR_RegressionCoefficients", run.coefficients);
    header.getValue("General_KodachromeMode", run.kodachrome);
    return run;
}
} // namespace

TEST(IqlrLeakingDye, TheRegressionTakesTheLeakOutAndTheDenseCyanKeepsItsPixels)
{
    const SqvSlide slide = makeSlide(0.12);
    const struct
    {
        const char* label;
        qint32 scannerId;
        bool kodachrome;
    } cases[] = {{"a scanner whose limit admits the leak (0.25): decorrelated", 0x001A1F40, false},
        {"the plug-in's scanner (limit 0.12): a Kodachrome run", 0x00580002, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SqvLeakRun run = runWithRegression(slide, c.scannerId);
        ASSERT_TRUE(run.ran);
        ASSERT_TRUE(run.judgement.comparable);
        // The constant and one coefficient a channel; the red one carries the leak.
        ASSERT_EQ(run.coefficients.size(), 4u);
        EXPECT_GT(run.coefficients[1], 0.12);
        EXPECT_LT(run.coefficients[1], 0.25);
        EXPECT_EQ(run.kodachrome, c.kodachrome);
        const SqvJudgement& j = run.judgement;
        EXPECT_GE(j.repairedShare(), 0.85) << j.describe();
        EXPECT_LE(j.otherChangedShare(), 0.005) << j.describe();
        EXPECT_LE(j.denseCyanChangedShare(), 0.005) << j.describe();
        EXPECT_GT(j.denseCyanPixels, 20000);
    }
}
