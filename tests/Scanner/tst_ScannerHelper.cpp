#include "Base/qvParameterSet.h"
#include "Scanner/qvScannerHelper.h"

#include "qvTestLog.h"

#include <gtest/gtest.h>

#include <QtCore/QPointF>

namespace {
const char* const kClampWidth = "CqvScannerHelper::getPixelRect : Warning: had to clamp width more than 32 Pixel!";
const char* const kClampHeight = "CqvScannerHelper::getPixelRect : Warning: had to clamp height more than 32 Pixel!";

// A scanner of 8.5 x 11.7 inches with 300, 600 and 1200 dpi.
CqvBitmapHead scannerHead()
{
    CqvBitmapHead head;
    CqvParameterSet& p = head.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> { 1200, 300, 600, 300 });
    p.setValue("HighestResolutionMaxPixels", QPointF(10200, 14040));
    p.setValue("UnitDivisor", 1200);
    p.setValue("VendorAndScannerID", 4197194);
    p.setValue("General_CreatorVersion", "2.1");
    return head;
}

bool contains(const QStringList& lines, const char* text)
{
    return lines.contains(QString::fromLatin1("qvDebug: ") + QLatin1String(text));
}
} // namespace

TEST(ScannerHelper, SetupReadsTheGeometryAndResolutions)
{
    const CqvScannerHelper helper(scannerHead());
    ASSERT_TRUE(helper.isValid());
    EXPECT_EQ(helper.getResolutionCount(), 3);
    EXPECT_EQ(helper.getResolutionAt(0), 300);
    EXPECT_EQ(helper.getResolutionAt(2), 1200);
    EXPECT_EQ(helper.getResolutionAt(3), -1);
    EXPECT_EQ(helper.getResolutionAt(-1), -1);
    EXPECT_EQ(helper.getLowestResolution(), 300);
    EXPECT_EQ(helper.getHighestResolution(), 1200);
    EXPECT_EQ(helper.getNextResolutionAtLeast(301), 600);
    EXPECT_EQ(helper.getNextResolutionAtLeast(600), 600);
    EXPECT_EQ(helper.getNextResolutionAtLeast(1201), 0);
    EXPECT_NEAR(helper.getPhysicalSize().width, 8.5, 1e-12);
    EXPECT_NEAR(helper.getPhysicalSize().height, 11.7, 1e-9);
    EXPECT_EQ(helper.getModelId(), 4197194);
    EXPECT_EQ(helper.getCreatorVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(helper.getPixelSize(300), CqvSizeT<int>(2550, 3510));

    int effective = 0, highest = 0, allowed = 0;
    helper.getResolutionLimits(effective, highest, allowed);
    EXPECT_EQ(effective, 600);
    EXPECT_EQ(highest, 1200);
    EXPECT_EQ(allowed, INT_MAX);
}

TEST(ScannerHelper, InvalidInputIsLoggedAndLeavesTheHelperInvalid)
{
    CqvLogCapture log;
    CqvBitmapHead head = scannerHead();
    head.parameterSet().setValue("HasAutoFocus", 3);
    head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(0, 100));
    const CqvScannerHelper helper(head);
    EXPECT_FALSE(helper.isValid());
    EXPECT_EQ(helper.getAutoFocusKind(), 0);
    const QStringList lines = log.lines();
    EXPECT_TRUE(contains(lines, "CqvScannerHelper::setup: GqvParam_HasAutoFocus input not valid!"));
    EXPECT_TRUE(contains(lines, "CqvScannerHelper::setup: Error: Illegal input data!"));
    EXPECT_FALSE(CqvScannerHelper().isValid());
    EXPECT_TRUE(CqvScannerHelper().buildResolutionList().isEmpty());
}

TEST(ScannerHelper, ZeroUnitDivisorFallsBackToTheHighestResolution)
{
    CqvLogCapture log;
    // The pixel counts are given at 1200 dpi, so the fallback divisor gives the same inches.
    CqvBitmapHead head = scannerHead();
    head.parameterSet().setValue("UnitDivisor", 0);
    const CqvScannerHelper helper(head);
    EXPECT_TRUE(helper.isValid());
    EXPECT_TRUE(contains(log.lines(), "CqvScannerHelper::setup: GqvParam_Warning: reset unitDivisor."));
    EXPECT_NEAR(helper.getPhysicalSize().width, 8.5, 1e-12);
}

TEST(ScannerHelper, PixelRectanglesAreClampedToTheScanArea)
{
    const CqvScannerHelper helper(scannerHead());
    EXPECT_EQ(helper.getPixelRect(CqvRectD(0, 0, 1, 1), 300), CqvRect(0, 0, 300, 300));
    // Left and top truncate, also when they fall a rounding error short of a whole pixel (the
    // bounds of a turned rectangle come back from its centre), but not when they are a fraction
    // of a pixel short of it.
    EXPECT_EQ(helper.getPixelRect(CqvRectD(0.7 - 0.6, 0.3 - 0.2, 1.3, 1.1), 300), CqvRect(30, 30, 390, 330));
    EXPECT_EQ(helper.getPixelRect(CqvRectD(0.0999, 0.0999, 1.3, 1.1), 300), CqvRect(29, 29, 389, 329));

    struct Case
    {
        CqvRectD inches;
        CqvRect expected;
        const char* warning;
    };
    // 2550 x 3510 pixels at 300 dpi.
    const Case cases[] = {
        { CqvRectD(8.0, 0.0, 8.0 + 190.0 / 300, 1.0), CqvRect(2400, 0, 2550, 300), kClampWidth },
        { CqvRectD(8.0, 0.0, 8.0 + 170.0 / 300, 1.0), CqvRect(2400, 0, 2550, 300), nullptr },
        { CqvRectD(0.0, 11.0, 1.0, 11.0 + 250.0 / 300), CqvRect(0, 3300, 300, 3510), kClampHeight },
        { CqvRectD(0.0, 11.0, 1.0, 11.0 + 220.0 / 300), CqvRect(0, 3300, 300, 3510), nullptr },
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        EXPECT_EQ(helper.getPixelRect(c.inches, 300), c.expected) << c.inches.right << " " << c.inches.bottom;
        const QStringList lines = log.lines();
        EXPECT_EQ(contains(lines, kClampWidth), c.warning == kClampWidth);
        EXPECT_EQ(contains(lines, kClampHeight), c.warning == kClampHeight);
    }

    CqvLogCapture log;
    EXPECT_EQ(helper.getPixelRect(CqvRectD(-0.1, 0, 1, 1), 300), CqvRect());
    EXPECT_EQ(CqvScannerHelper().getPixelRect(CqvRectD(0, 0, 1, 1), 300), CqvRect());
    EXPECT_TRUE(contains(
        log.lines(), "CqvScannerHelper::getPixelRect : Error: Could not calculate a valid pixel rectangle!"));
}

TEST(ScannerHelper, ResolutionListRunsFromAHundredthToTwiceTheHighest)
{
    const QList<double> list = CqvScannerHelper(scannerHead()).buildResolutionList();
    ASSERT_EQ(list.size(), 2400 - 12 + 1);
    EXPECT_EQ(list.front(), 12.0);
    EXPECT_EQ(list[1], 13.0);
    EXPECT_EQ(list.back(), 2400.0);
}

TEST(ScannerHelper, HeadLimitsOverrideTheDefaults)
{
    CqvBitmapHead head = scannerHead();
    head.parameterSet().setValue("EffectiveRes", -5);
    head.parameterSet().setValue("MaxResAllowed", 2400);
    int effective = 0, highest = 0, allowed = 0;
    CqvScannerHelper(head).getResolutionLimits(effective, highest, allowed);
    EXPECT_EQ(effective, 72);
    EXPECT_EQ(highest, 1200);
    EXPECT_EQ(allowed, 2400);
}
