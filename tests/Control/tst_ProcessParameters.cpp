/*
 * Checks what a process parameter record takes from the global options and what its copies share.
 * Plain values, lists and nested parameter sets are independent after a copy, while a supplied
 * bitmap sits in a slot shared by the copies, so that one of them can take it and it is deleted
 * once. CqvCountedBitmap counts deletions in a static member, which the bitmap tests set to 0
 * first.
 */
#include "Control/qvProcessParameters.h"
#include "Options/qvFilterOptions.h"

#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ProcessParameters, DefaultsComeFromTheOptions)
{
    auto& options = CqvSingleton<CqvFilterOptions>::instance();
    const double gamma = options.getGamma();
    const double gammaIn = options.getDefaultGammaIn();
    const int match = int(options.getCMSOutputMatch());
    // The options are global, so the old values were read first and are put back at the end. The
    // checks between use EXPECT, which does not leave the test early and skip that.
    options.setGamma(1.8);
    options.setDefaultGammaIn(1.4);
    options.setCMSOutputMatch(2);

    // Built only after the options are changed, as the defaults are read at construction.
    const SqvProcessParameters params;
    EXPECT_EQ(params.displayGamma, 1.8);
    EXPECT_EQ(params.inputGamma, 1.4);
    EXPECT_EQ(params.outputMatch, 2);
    EXPECT_EQ(params.renderingIntent, int(options.getCMSRenderingIntent()));
    EXPECT_EQ(params.multiImageIndex, 1);
    EXPECT_EQ(params.wantedWidth, 0);
    EXPECT_FALSE(params.suppliedBitmap.isSet());
    EXPECT_EQ(SqvPrescanParameters().adfPrescan, 0);

    options.setGamma(gamma);
    options.setDefaultGammaIn(gammaIn);
    options.setCMSOutputMatch(match);
}

TEST(ProcessParameters, ACopyKeepsItsValuesWhenTheFrameChanges)
{
    SqvProcessParameters frame;
    frame.sourcePaths << QStringLiteral("scnr:Test");
    frame.scanArea = CqvRotatedRectD(0.0, 0.0, 2.0, 1.0, 90.0);
    frame.filterList.push_back({ 7, CqvParameterSet() });
    frame.filterList.back().second.setValue("Gain", 3);
    frame.outputResolutionX = 300.0;

    // Held through the base type, as a caller that handles different kinds of record would hold
    // it. The cast below shows that the copy is still a full SqvProcessParameters.
    const std::unique_ptr<SqvProcessParametersBase> copy(new SqvProcessParameters(frame));
    frame.sourcePaths[0] = QStringLiteral("/tmp/other.tif");
    frame.scanArea.setAngle(0.0);
    // Changes a value inside the nested set, which a copy sharing its sets would show as 5 instead
    // of 3.
    frame.filterList.back().second.setValue("Gain", 5);
    frame.outputResolutionX = 600.0;

    const auto* typed = dynamic_cast<const SqvProcessParameters*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->sourcePaths, QStringList { QStringLiteral("scnr:Test") });
    EXPECT_EQ(typed->scanArea.angle(), 90.0);
    int gain = 0;
    typed->filterList.back().second.getValue("Gain", gain);
    EXPECT_EQ(gain, 3);
    EXPECT_EQ(typed->outputResolutionX, 300.0);
    EXPECT_EQ(dynamic_cast<const SqvPrescanParameters*>(copy.get()), nullptr);
}

TEST(ProcessParameters, ASuppliedBitmapGoesToOneTakerOnly)
{
    CqvCountedBitmap::deleted = 0;
    auto* bitmap = new CqvCountedBitmap;
    std::unique_ptr<CqvBitmapBase> taken;
    {
        SqvProcessParameters record;
        record.suppliedBitmap.reset(bitmap);
        SqvProcessParameters first(record);
        SqvProcessParameters second(record);
        taken.reset(first.suppliedBitmap.take());
        EXPECT_EQ(taken.get(), bitmap);
        // The first copy has emptied the common slot, so the second gets null and not a second
        // pointer to the same bitmap.
        EXPECT_EQ(second.suppliedBitmap.take(), nullptr);
        EXPECT_FALSE(record.suppliedBitmap.isSet());
    }
    // All three records are gone, but take handed the ownership to the caller, so nothing may be
    // deleted yet.
    EXPECT_EQ(CqvCountedBitmap::deleted, 0);
    taken.reset();
    EXPECT_EQ(CqvCountedBitmap::deleted, 1);
}

TEST(ProcessParameters, AnUntakenBitmapDiesWithTheLastCopy)
{
    CqvCountedBitmap::deleted = 0;
    auto copy = std::make_unique<SqvProcessParametersBase>();
    {
        SqvProcessParametersBase record;
        record.suppliedInfraredBitmap.reset(new CqvCountedBitmap);
        *copy = record;
        // A new bitmap on the original leaves the copy's slot alone.
        record.suppliedBitmap.reset(new CqvCountedBitmap);
    }
    // The one deletion is the bitmap set after the copy, which belonged to the record alone. The
    // infrared one follows when the copy goes, making it two.
    EXPECT_EQ(CqvCountedBitmap::deleted, 1);
    EXPECT_TRUE(copy->suppliedInfraredBitmap.isSet());
    copy.reset();
    EXPECT_EQ(CqvCountedBitmap::deleted, 2);
}
