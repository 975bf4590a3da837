// The densitometer: the value texts of a reading in every colour system and precision, and the
// two readings of a point on a real preview, the first through the front frame's chain.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvPixelColor.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "qvPreviewTestSupport.h"

#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NqvPreviewTest;

namespace {

// Checks the densitometer in three stages: bare number formatting, readings on a real preview, and
// its part in the preview area. The first fixture hands raw 16-bit values straight to one
// CqvDensitometer, with no area behind it. The second renders a known pattern through a scan frame
// and waits for the result, so that readings can be compared with pixels of the output bitmap.
// Later tests act through the area's list of fixed points, its mouse actions, overlays and panel,
// and count the signals that come back. Panels often live shorter than the densitometer they
// serve, so such tests detach them at the end.
class DensitometerFormat : public ::testing::Test
{
protected:
    CqvDensitometer densi;

    // Precision and colour system are state of the densitometer and survive from call to call, so
    // both are set afresh before each formatting. The result holds five texts: the components of
    // the colour system first, then whatever extras that system has, or empty strings.
    QStringList format(int system, int precision, unsigned short r, unsigned short g, unsigned short b,
        bool grey = false)
    {
        densi.setPrecision(precision);
        densi.slotSetColorSystem(system);
        return densi.formatReading(r, g, b, grey);
    }
};

} // namespace

// Works through the rows with values that can be checked by hand. For 65535, 32768, 0 the middle
// sample is half of the range: CMY gives 0, 50 and 100 %, the hue is 60 × 0.5 = 30, and CMYK adds
// its inks up to 0 + 50 + 100 + 0 = 150 % as the fifth text.
TEST_F(DensitometerFormat, readingsMatchHandComputedValues)
{
    using D = CqvDensitometer;
    struct Case
    {
        int system;
        int precision;
        unsigned short r, g, b;
        // An empty text has two meanings. In a CMY, LAB, LCH or HSL row it demands that the value
        // is empty; in an RGB row, or one with system 9, it only says that this value is not
        // compared.
        QStringList expected;
    };
    // Precision 0 shows RGB as the top byte (65535 gives 255) and percentages without a decimal;
    // precision 1 shows the full 16-bit number and one decimal.
    const Case cases[] = {
        {D::RGB, 0, 65535, 65535, 65535, {"255", "255", "255", "0%", "0%"}},
        {D::RGB, 1, 65535, 65535, 65535, {"65535", "65535", "65535", "0.0%", "0.0%"}},
        {D::CMY, 0, 65535, 65535, 65535, {"0%", "0%", "0%", "", ""}},
        {D::RGB, 0, 0, 0, 0, {"0", "0", "0", "100%", "100%"}},
        {D::RGB, 1, 0, 0, 0, {"0", "0", "0", "100.0%", "100.0%"}},
        {D::LAB, 0, 0, 0, 0, {"0", "0", "0", "", ""}},
        {D::LAB, 1, 0, 0, 0, {"0.0", "0.0", "0.0", "", ""}},
        {D::LCH, 1, 0, 0, 0, {"0.0", "0.0", "0.0", "", ""}},
        {D::CMY, 1, 65535, 32768, 0, {"0.0%", "50.0%", "100.0%", "", ""}},
        {D::HSL, 1, 65535, 32768, 0, {"30.0", "100.0", "50.0", "", ""}},
        {D::CMYK, 1, 65535, 32768, 0, {"0.0%", "50.0%", "100.0%", "0.0%", "150.0%"}},
        // The top byte at 8 bits: 255 is still 0, 256 is 1.
        {D::RGB, 0, 255, 256, 65535, {"0", "1", "255", "", ""}},
        // Outside 0..5 counts as RGB.
        {9, 0, 256, 256, 256, {"1", "1", "1", "", ""}},
    };
    for (const Case& c : cases) {
        const QStringList values = format(c.system, c.precision, c.r, c.g, c.b);
        // A fatal check, because the loop below indexes the list up to 4.
        ASSERT_EQ(values.size(), 5);
        for (int i = 0; i < 5; ++i) {
            // Only RGB is skipped here, so the blank fourth and fifth texts of the CMY and LAB
            // rows are still compared and prove that those systems leave them empty.
            if (c.expected[i].isEmpty() && c.system == D::RGB) continue; // K not part of the case
            // System 9 is handled as RGB and may fill the last two texts, which its row leaves
            // open.
            if (c.expected[i].isEmpty() && c.system == 9) continue;
            EXPECT_EQ(values[i], c.expected[i]) << c.system << "/" << c.precision << " value " << i + 1;
        }
    }
}

// Ties the two systems together: LCH is LAB in polar form. With a = 80.1 and b = 67.2 the chroma
// is the root of 80.1² + 67.2², about 104.6, and the hue is atan(67.2 / 80.1), about 40.0 degrees.
// The lightness is the same in both.
TEST_F(DensitometerFormat, labAndLchOfRedWithinATenth)
{
    const QStringList lab = format(CqvDensitometer::LAB, 1, 65535, 0, 0);
    EXPECT_NEAR(lab[0].toDouble(), 53.2, 0.1);
    EXPECT_NEAR(lab[1].toDouble(), 80.1, 0.1);
    EXPECT_NEAR(lab[2].toDouble(), 67.2, 0.1);
    const QStringList lch = format(CqvDensitometer::LCH, 1, 65535, 0, 0);
    EXPECT_NEAR(lch[0].toDouble(), 53.2, 0.1);
    EXPECT_NEAR(lch[1].toDouble(), 104.6, 0.1);
    EXPECT_NEAR(lch[2].toDouble(), 40.0, 0.1);
}

// Searches for input colours that land in two narrow Lab windows instead of fixing them by hand,
// then checks the texts for them. The first window tests the sign of a tiny a, the second a hue
// below zero.
TEST_F(DensitometerFormat, smallNegativeAShowsNoSignAndNegativeHueWraps)
{
    // Look for a grey-ish colour whose a lands in (-0.5, -0.25) and whose hue is near -10°.
    bool foundA = false;
    bool foundHue = false;
    // Red and blue stay at 32768 while green climbs past them, which moves a from slightly
    // positive through zero to negative; the small step keeps the narrow window from being jumped
    // over.
    for (int g = 30000; g < 36000 && !(foundA && foundHue); g += 8) {
        // The conversion works in place: the array holds RGB before the call and Lab after it, so
        // it must be filled anew for each candidate.
        unsigned short lab[3] = {32768, static_cast<unsigned short>(g), 32768};
        convertRgbPixelToLab(lab);
        // a and b are stored with an offset: 32768 / 256 - 128 is 0, and one stored count is 1/256
        // of a unit.
        const double a = lab[1] / 256.0 - 128.0;
        const double b = lab[2] / 256.0 - 128.0;
        // For a = -0.3 the 8-bit text must be a plain "0", not "-0".
        if (!foundA && a > -0.35 && a < -0.25) {
            foundA = true;
            const QStringList at8 = format(CqvDensitometer::LAB, 0, 32768, g, 32768);
            EXPECT_EQ(at8[1], "0") << g;
            const QStringList at16 = format(CqvDensitometer::LAB, 1, 32768, g, 32768);
            // The expected text is built from the absolute value, so -0.3 must appear as "0.3"
            // without a minus sign.
            EXPECT_EQ(at16[1], QString::number(std::fabs(a), 'f', 1)) << g;
        }
        (void)b;
    }
    // Without this the test would pass if no colour ever hit the window, since the checks above
    // run only on a hit.
    EXPECT_TRUE(foundA);
    // A hue of about -10° (a > 0, b slightly negative): magenta-red with a touch of blue.
    for (int bl = 0; bl < 65535 && !foundHue; bl += 64) {
        // With red full and green fixed, rising blue drives b from positive to negative, so the
        // hue angle sinks through 0 towards the wanted -10 degrees.
        unsigned short lab[3] = {65535, 30000, static_cast<unsigned short>(bl)};
        convertRgbPixelToLab(lab);
        const double a = lab[1] / 256.0 - 128.0;
        const double b = lab[2] / 256.0 - 128.0;
        // The factor is 180 / pi. atan2 returns angles from -180 to 180 degrees, while the
        // densitometer shows hues from 0 upwards.
        const double h = std::atan2(b, a) * 57.29577951308238;
        // Half a degree to either side still rounds to one text: -9.7 becomes 350.3 and -10.4
        // becomes 349.6, both shown as "350".
        if (h < -9.5 && h > -10.5) {
            foundHue = true;
            const QStringList lch = format(CqvDensitometer::LCH, 0, 65535, 30000, bl);
            EXPECT_EQ(lch[2], "350") << bl;
        }
    }
    EXPECT_TRUE(foundHue);
}

// The grey flag overrides the colour system. The middle sample 32768 and the mean of the three,
// about 32767.7, both give 50.0 %, so this test does not tell which of them the grey text is taken
// from.
TEST_F(DensitometerFormat, greyFillsValueOneOnlyWhateverTheSystem)
{
    // 0 to 5 is the whole range of colour systems; a higher number would only repeat RGB.
    for (int system = 0; system <= 5; ++system) {
        const QStringList values = format(system, 1, 65535, 32768, 0, true);
        EXPECT_EQ(values[0], "50.0%") << system;
        for (int i = 1; i < 5; ++i) EXPECT_TRUE(values[i].isEmpty()) << system << " " << i;
    }
}

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;

// 1 × 0.5 inches at 300 × 150 pixels of the pattern; the front frame over part of it darkens
// the mid-tones through its gradation, so its display pixels differ from the input.
class DensitometerOnPreview : public CqvFrameListTest
{
protected:
    CqvPreviewArea area;
    // Handed to the area in SetUp and not deleted by the tests. It keeps naming frame A even when
    // a test puts another frame in front.
    CqvScanFrame* front = nullptr;

    // The order matters: the preview is scripted first, the frame is added next, and only then do
    // the pixels arrive, so that the block runs through the frame's chain as well as into the
    // background. Tests may read the output bitmap straight away because SetUp does not return
    // before the frame's result is visible.
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        setUpScriptedPreview(area, kWidth, kHeight);
        // The frame spans 0.1 to 0.6 by 0.1 to 0.4 inches, which is pixels 30 to 180 by 30 to 120.
        // So (100, 60) lies inside it, while (200, 120) and (5, 5) lie outside.
        front = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.4, 0.0), QStringLiteral("A"), 0.5f);
        area.addScanFrame(front, true);
        area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
        ASSERT_TRUE(settle(area));
        // On a busy machine the frame's first output can land after the area looked idle.
        ASSERT_TRUE(NqvProcessTest::waitUntil([this] {
            // A new copy of the output is taken at each poll; an old copy would never show the
            // frame's result. The pixel differs from the raw pattern once the gradation has been
            // applied.
            std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
            return out && at(*out, 100, 60)[0] != patternPixel(100, 60)[0];
        }, NqvTestEnv::kPatienceMs));
        // The wait ends at the first changed pixel, when other work of the area may still be
        // running.
        ASSERT_TRUE(settle(area));
    }

    // Gives a densitometer made by a test what the area's own one gets by itself: the area, which
    // supplies pixels, and the front frame's process and filter lists, which the first reading
    // runs through. The lists are those at the time of the call; later changes to the frame need
    // another call.
    void adopt(CqvDensitometer& densi)
    {
        densi.setPreviewArea(&area);
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        front->getProcessListAndFilters(processes, filters);
        densi.slotSetProcessListAndFilters(processes, filters);
    }

    // Turns a pixel into inches at its centre. Both axes are divided by kWidth because the
    // resolution is 300 pixels per inch in either direction: row 60 gives 60.5 / 300 = 0.2017
    // inches. Dividing by kHeight would give 0.4033, which is row 121.
    static CqvPointD centreOf(int x, int y) { return CqvPointD((x + 0.5) / kWidth, (y + 0.5) / kWidth); }
};
} // namespace

// The two readings take different roads to the same pixel: the first takes the input and runs the
// chain again, the second looks the value up in the finished display bitmap.
TEST_F(DensitometerOnPreview, corr1IsTheInputThroughTheFrameChainAndCorr2TheDisplay)
{
    CqvDensitometer densi;
    adopt(densi);
    // Radius 1 means a single pixel, so no average blurs the comparison.
    densi.slotSetRadius(1);
    densi.slotSetPosition(centreOf(100, 60), 300.0);
    const SqvDensiReading& corr1 = densi.getCorr1Reading();
    const SqvDensiReading& corr2 = densi.getCorr2Reading();
    ASSERT_TRUE(corr1.valid);
    ASSERT_TRUE(corr2.valid);
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(out);
    const RGB16& shown = at(*out, 100, 60);
    const RGB16 input = patternPixel(100, 60);
    // The chain changes the pixel, and the densitometer's run of it lands where the frame's
    // output does.
    EXPECT_NE(shown[0], input[0]);
    // The first reading comes from a separate run of the chain, so it is allowed 2 counts of
    // 65535; the second is read from the bitmap itself and must match exactly.
    EXPECT_NEAR(corr1.red, shown[0], 2);
    EXPECT_NEAR(corr1.green, shown[1], 2);
    EXPECT_NEAR(corr1.blue, shown[2], 2);
    EXPECT_EQ(corr2.red, shown[0]);
    EXPECT_EQ(corr2.blue, shown[2]);
}

// Puts two filters into the lists that the frame itself does not run, then looks into the
// densitometer's own control to see which items survived. Besides their absence, the remaining
// chain must still give the frame's pixel.
TEST_F(DensitometerOnPreview, chainLosesSharpeningAndCloneToolButKeepsPixelFilters)
{
    CqvDensitometer densi;
    densi.setPreviewArea(&area);
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    front->getProcessListAndFilters(processes, filters);
    for (const char* id : {"qvUSM", "qvCloneTool"}) {
        // The items go in just before the end marker, so they are part of the chain proper and
        // their absence later is due to the densitometer.
        ASSERT_TRUE(NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(id),
            QLatin1String(NqvProcessList::endMarker), processes));
        CqvParameterSet settings;
        settings.setValue(NqvProcessList::filterNameKey, QString::fromLatin1(id));
        // Each filter needs its settings next to its process item, so that the reduction has both
        // lists to clean; the check with hasFilter covers this second half.
        filters.emplace_back(1, settings);
    }
    densi.slotSetProcessListAndFilters(processes, filters);

    // The densitometer runs its chain in a control of its own, found through its ID, so the
    // frame's control is not what is inspected here.
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(densi.getControlId());
    ASSERT_TRUE(control);
    QStringList ids;
    for (const CqvProcessItem& item : control->getProcessList()) ids << item.getControlId().toQString();
    EXPECT_FALSE(ids.contains(QStringLiteral("qvUSM"))) << ids.join(',').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("qvCloneTool"))) << ids.join(',').toStdString();
    EXPECT_TRUE(ids.contains(QStringLiteral("qvGradation"))) << ids.join(',').toStdString();
    EXPECT_FALSE(control->hasFilter(QStringLiteral("qvUSM")));

    // The reduced chain still gives the frame's output.
    densi.slotSetRadius(1);
    densi.slotSetPosition(centreOf(100, 60), 300.0);
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(out);
    EXPECT_NEAR(densi.getCorr1Reading().red, at(*out, 100, 60)[0], 2);
}

// A radius n covers a square of 2n - 1 pixels a side: 1 gives one pixel, 5 gives 9 × 9.
TEST_F(DensitometerOnPreview, radiusOneReadsOnePixelAndFiveTheMeanOfNineByNine)
{
    CqvDensitometer densi;
    densi.setPreviewArea(&area);
    densi.slotSetRadius(1);
    densi.slotSetPosition(centreOf(200, 120), 300.0);
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    EXPECT_EQ(densi.getCorr2Reading().green, at(*out, 200, 120)[1]);
    // Changing the radius measures again at the position already set; no new position is sent.
    densi.slotSetRadius(5);
    double sum = 0;
    // Four pixels to each side of (200, 120): columns 196 to 204 and rows 116 to 124, together 81
    // pixels.
    for (int y = 116; y <= 124; ++y)
        for (int x = 196; x <= 204; ++x) sum += at(*out, x, y)[1];
    // The tolerance of one count leaves room for the mean being turned into a whole number.
    EXPECT_NEAR(densi.getCorr2Reading().green, sum / 81.0, 1.0);
    // An extreme-point densitometer reads one pixel whatever the radius.
    CqvDensitometer single(centreOf(200, 120));
    single.setPreviewArea(&area);
    single.setSinglePixel();
    // Comes after setSinglePixel on purpose: a later radius must not undo the single-pixel mode.
    single.slotSetRadius(5);
    EXPECT_EQ(single.getCorr2Reading().green, at(*out, 200, 120)[1]);
}

// The edges of a changed block count as part of it. The point's coordinates 0.5 and 0.25 have
// exact binary values, so the comparison at the corners does not depend on rounding.
TEST_F(DensitometerOnPreview, blockChangeOnTheBorderRemeasuresOutsideDoesNot)
{
    CqvDensitometer densi(CqvPointD(0.5, 0.25));
    densi.setPreviewArea(&area);
    densi.slotSetNumber(1);
    // Attached after the area and the number are set, so that measurements made during the set-up
    // are not counted.
    QSignalSpy values(&densi, &CqvDensitometer::signalCorr2Color1Changed);
    densi.slotPreviewBitmapBlockChanged(CqvRectD(0.1, 0.1, 0.5, 0.25));
    EXPECT_EQ(values.count(), 1) << "right-bottom corner exactly on the point";
    densi.slotPreviewBitmapBlockChanged(CqvRectD(0.5, 0.25, 0.9, 0.4));
    EXPECT_EQ(values.count(), 2) << "left-top corner exactly on the point";
    // Starts at 0.51, just right of the point at 0.5, so the count must stay at 2.
    densi.slotPreviewBitmapBlockChanged(CqvRectD(0.51, 0.1, 0.9, 0.4));
    EXPECT_EQ(values.count(), 2);
}

// A densitometer built with a position is a fixed point; one built without follows positions sent
// to it. Only the fixed one measures anew and asks for a redraw, as its marker shows the values.
TEST_F(DensitometerOnPreview, colourSystemChangeRemeasuresOnlyAFixedPoint)
{
    CqvDensitometer moving;
    moving.setPreviewArea(&area);
    moving.slotSetPosition(centreOf(50, 50), 300.0);
    QSignalSpy movingValues(&moving, &CqvDensitometer::signalCorr1Color1Changed);
    moving.slotSetColorSystem(CqvDensitometer::LAB);
    EXPECT_EQ(movingValues.count(), 0);

    CqvDensitometer fixedPoint(centreOf(50, 50));
    fixedPoint.setPreviewArea(&area);
    fixedPoint.slotSetNumber(2);
    QSignalSpy fixedValues(&fixedPoint, &CqvDensitometer::signalCorr1Color1Changed);
    QSignalSpy redraw(&fixedPoint, &CqvDensitometer::signalRequestRedraw);
    fixedPoint.slotSetColorSystem(CqvDensitometer::LAB);
    EXPECT_EQ(fixedValues.count(), 1);
    ASSERT_EQ(redraw.count(), 1);
    // The redraw request carries the point's number, here the 2 set above.
    EXPECT_EQ(redraw.at(0).at(0).toInt(), 2);
}

// Position and readings are separate states: a fixed point measures at the place given to its
// constructor, yet its position counts as cleared until one is sent through the position slot.
TEST_F(DensitometerOnPreview, fixedPointNeverMovedHasClearedPositionButValidReadings)
{
    CqvDensitometer densi(centreOf(80, 80));
    densi.setPreviewArea(&area);
    densi.slotSetNumber(1);
    // The spies must exist before the panel is attached, because attaching it already sends the
    // cleared position.
    QSignalSpy cleared(&densi, &CqvDensitometer::signalPositionCleared);
    QSignalSpy zoom(&densi, &CqvDensitometer::signalZoomPicChanged);
    QObject panel;
    densi.setPanel(&panel, true);
    EXPECT_GE(cleared.count(), 1);
    densi.slotUpdateFixedDensitometers();
    EXPECT_FALSE(densi.isPositionValid());
    EXPECT_TRUE(densi.getCorr1Reading().valid);
    EXPECT_TRUE(densi.getCorr2Reading().valid);
    densi.slotRedrawZoomPic();
    ASSERT_GE(zoom.count(), 1);
    // With no valid position the zoom picture is sent all the same, but as a null pixmap.
    EXPECT_TRUE(zoom.last().at(0).value<QPixmap>().isNull());
    // The panel was declared after the densitometer and is destroyed before it, so it is detached
    // first.
    densi.setPanel(nullptr, true);
}

// What reaches the panel, in order: the grey flag and the value texts of both readings.
TEST_F(DensitometerOnPreview, aGreyFrontFrameSendsTheGreyFlagFirstAndValueOneAlone)
{
    // The colour run must come first: the grey frame added in the second run stays in front from
    // then on.
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey front frame" : "colour front frame");
        if (grey) {
            const CqvScanFrameInfo info(0, 1, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
            auto* frame = new CqvScanFrame(300.0, CqvRotatedRectD(0.1, 0.1, 0.6, 0.4, 0.0), info, "G", QString());
            frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
            // The frame gets its control and its empty lists before the area learns of it, so it
            // is complete by the time it becomes the front frame.
            frame->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
            area.addScanFrame(frame, true);
            ASSERT_EQ(area.getFrontFrame(), frame);
        }
        CqvDensitometer densi;
        // The lists still come from frame A in both runs, as the member front is unchanged. What
        // differs is the area's front frame, and that alone switches the grey mode.
        adopt(densi);
        // LAB texts carry no percent sign, so the sign at the end of the first value tells the
        // grey text from a colour text.
        densi.slotSetColorSystem(CqvDensitometer::LAB);
        QStringList sent;
        QObject::connect(&densi, &CqvDensitometer::signalGreyModeActive,
            [&](bool on) { sent << (on ? "grey on" : "grey off"); });
        using Text = void (CqvDensitometer::*)(QString);
        // The names read as reading and value: "2.3" is the third value of the second reading.
        // Collected in one list, they record the order across signals, which separate spies could
        // not show.
        const QList<QPair<QString, Text>> texts {
            {"1.1", &CqvDensitometer::signalCorr1Color1Changed}, {"1.2", &CqvDensitometer::signalCorr1Color2Changed},
            {"1.3", &CqvDensitometer::signalCorr1Color3Changed}, {"1.4", &CqvDensitometer::signalCorr1Color4Changed},
            {"1.5", &CqvDensitometer::signalCorr1Color5Changed}, {"2.1", &CqvDensitometer::signalCorr2Color1Changed},
            {"2.2", &CqvDensitometer::signalCorr2Color2Changed}, {"2.3", &CqvDensitometer::signalCorr2Color3Changed},
            {"2.4", &CqvDensitometer::signalCorr2Color4Changed}, {"2.5", &CqvDensitometer::signalCorr2Color5Changed}};
        QString firstValue;
        for (const auto& text : texts) {
            // Copied for the lambda, which outlives this pass of the loop.
            const QString name = text.first;
            QObject::connect(&densi, text.second, [&sent, &firstValue, name](const QString& value) {
                sent << name;
                if (name == QLatin1String("1.1")) firstValue = value;
            });
        }
        // The first position sent after all connections are in place, so the list holds the
        // signals of exactly one measurement.
        densi.slotSetPosition(centreOf(100, 60), 300.0);
        ASSERT_TRUE(densi.getCorr1Reading().valid);
        if (grey) {
            EXPECT_EQ(sent, (QStringList {"grey on", "1.1", "2.1"}));
            // K, whatever system the panel chose.
            EXPECT_TRUE(firstValue.endsWith('%')) << firstValue.toStdString();
        } else {
            EXPECT_EQ(sent, (QStringList {"grey off", "1.1", "1.2", "1.3", "1.4", "1.5", "2.1", "2.2", "2.3",
                                "2.4", "2.5"}));
            EXPECT_FALSE(firstValue.endsWith('%')) << firstValue.toStdString();
        }
    }
}

// 0.001 inches is 0.3 pixels, so the point itself falls on pixel (0, 0). Radius 3 reaches two
// pixels to each side, from -2 to 2, and so leaves the bitmap at the top and left. Such a
// measurement is dropped as a whole, not averaged over the part that exists.
TEST_F(DensitometerOnPreview, pointOutsideTheReceivedRowsClearsBothReadings)
{
    CqvDensitometer densi;
    densi.setPreviewArea(&area);
    densi.slotSetRadius(3);
    QSignalSpy cleared1(&densi, &CqvDensitometer::signalCorr1ColorCleared);
    QSignalSpy cleared2(&densi, &CqvDensitometer::signalCorr2ColorCleared);
    densi.slotSetPosition(CqvPointD(0.001, 0.001), 300.0);
    EXPECT_FALSE(densi.getCorr1Reading().valid);
    EXPECT_EQ(cleared1.count(), 1);
    EXPECT_EQ(cleared2.count(), 1);
}

namespace {
// A fixed point whose display reading is the given grey, without preview area.
struct MarkerCanvas
{
    QImage image{300, 200, QImage::Format_RGB32};
    // A new QImage has undefined pixels, so it must be filled. Mid-grey lets both the light and
    // the dark parts of a marker show.
    MarkerCanvas() { image.fill(QColor(128, 128, 128)); }
};
} // namespace

TEST(DensitometerMarker, fieldWidthFollowsSystemAndPrecision)
{
    CqvDensitometer densi;
    struct Case { int system; int precision; int width; };
    // Precision 1 widens a field by two: RGB goes from 4 to 6, LAB from 3 to 5.
    const Case cases[] = {{CqvDensitometer::RGB, 0, 4}, {CqvDensitometer::LAB, 0, 3}, {CqvDensitometer::RGB, 1, 6},
        {CqvDensitometer::LAB, 1, 5}, {CqvDensitometer::CMYK, 0, 4}, {CqvDensitometer::HSL, 1, 5}};
    for (const Case& c : cases) {
        densi.setPrecision(c.precision);
        densi.slotSetColorSystem(c.system);
        EXPECT_EQ(densi.markerFieldWidth(), c.width) << c.system << "/" << c.precision;
    }
    densi.setPrecision(0);
}

// paintMarker both reads and extends the occupied region: the second marker finds the first one's
// box there and moves its own beside it.
TEST(DensitometerMarker, closeBoxesOnOneSideMeetEdgeToEdge)
{
    MarkerCanvas canvas;
    QPainter painter(&canvas.image);
    CqvDensitometer first;
    first.slotSetNumber(1);
    CqvDensitometer second;
    second.slotSetNumber(2);
    QRegion occupied;
    first.paintMarker(painter, QPoint(40, 40), occupied, false, false);
    // Must be taken before the second marker is painted, since the region then covers both boxes.
    const QRect firstBox = occupied.boundingRect();
    second.paintMarker(painter, QPoint(50, 42), occupied, false, false);
    painter.end();
    QVector<QRect> rects(occupied.begin(), occupied.end());
    const QRect whole = occupied.boundingRect();
    // The second box starts at the first one's right edge, so the two span without a gap and
    // with only that one shared column.
    EXPECT_EQ(whole.left(), firstBox.left());
    // Two boxes of equal width with one column in common: a width of 60 each would give 119.
    EXPECT_EQ(whole.width(), 2 * firstBox.width() - 1);
    // QImage::save does not create directories. The picture is for looking at only; nothing below
    // depends on it.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    canvas.image.save(QStringLiteral(QV_SCREENS_DIR "/densitometer_markers.png"));
}

// The display reading under a point decides the marker's colours. A dark reading gives a light
// inner ring with a dark outer one, a light reading the reverse, and the switch lies between 32768
// and 32769.
TEST_F(DensitometerOnPreview, midGreyCountsAsDarkOneStepLighterAsLight)
{
    struct Case { int fill; bool light; };
    for (const Case c : {Case{32768, false}, Case{32769, true}}) {
        CqvPreviewArea grey;
        setUpScriptedPreview(grey, 100, 50);
        grey.slotSetBitmapBlock(shared(strip(100, 0, 50, c.fill)), CqvRect(0, 0, 100, 50));
        ASSERT_TRUE(settle(grey));
        // The preview is 100 pixels wide for one inch, so 20.5 / 100 is the centre of pixel 20.
        CqvDensitometer densi(CqvPointD(20.5 / 100, 20.5 / 100));
        densi.setPreviewArea(&grey);
        densi.slotSetNumber(1);
        densi.slotUpdateFixedDensitometers();
        // Fatal, because a reading that missed the fill by one count would test the wrong side of
        // the switch. There is no scan frame in this area to alter the fill.
        ASSERT_EQ(densi.getCorr2Reading().red, c.fill);
        MarkerCanvas canvas;
        QPainter painter(&canvas.image);
        QRegion occupied;
        // The place on the canvas is independent of the measured position, so the marker can be
        // painted clear of the edges.
        densi.paintMarker(painter, QPoint(100, 100), occupied, false, false);
        painter.end();
        // The inner circle (radius 4) and the outer one (radius 6) above the point.
        const int inner = qGray(canvas.image.pixel(100, 96));
        const int outer = qGray(canvas.image.pixel(100, 94));
        // The limits 100 and 160 lie on either side of the canvas's grey of 128, so a ring that
        // was not painted fails in both cases.
        if (c.light) {
            EXPECT_LT(inner, 100) << c.fill;
            EXPECT_GT(outer, 160) << c.fill;
        } else {
            EXPECT_GT(inner, 160) << c.fill;
            EXPECT_LT(outer, 100) << c.fill;
        }
    }
}

// Drives the front frame's orientation through the panel's signals, as clicks do, and checks three
// things together: the frame's geometry, its undo stack and the icons sent back to the panel.
TEST_F(DensitometerOnPreview, outputOrientationTurnsMirrorsAndUndoes)
{
    CqvDensitometer densi;
    densi.setPreviewArea(&area);
    CqvDensitometerUI panel;
    densi.setPanel(&panel, false);
    std::unique_ptr<QWidget> widget(densi.createPanelWidget());
    ASSERT_TRUE(widget);
    QUndoStack* undo = front->getUndoStack();
    // The stack may already hold steps, so counts are compared with this start.
    const int steps = undo->count();

    // Mirroring twice and undoing both returns to none.
    emit panel.signalSetOutputFlipHorizontalChanged();
    emit panel.signalSetOutputFlipHorizontalChanged();
    EXPECT_FALSE(front->geometry().getFlipH());
    EXPECT_EQ(undo->count(), steps + 2) << "each click one undo step";
    undo->undo();
    EXPECT_TRUE(front->geometry().getFlipH());
    undo->undo();
    EXPECT_FALSE(front->geometry().getFlipH());

    // Shift-rotate from 0 gives 3, rotate from 3 gives 0.
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    // The window must be exposed before this, so that the key event reaches it. Shift is held only
    // for the one rotation below; it turns the step from +1 into -1, and 0 - 1 wraps to 3.
    QTest::keyPress(widget.get(), Qt::Key_Shift, Qt::ShiftModifier);
    emit panel.signalSetOutputRotationChanged();
    // Released before the next signal, which is to count forwards again, from 3 to 0.
    QTest::keyRelease(widget.get(), Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(front->geometry().getRotationState(), 3);
    emit panel.signalSetOutputRotationChanged();
    EXPECT_EQ(front->geometry().getRotationState(), 0);
    // 1 -> 2 undone gives 1.
    front->geometry().setRotationState(1);
    // The state was set directly on the geometry, not by a click, so the densitometer is told to
    // take it up.
    densi.slotUpdateOutputRotationButtons();
    QSignalSpy icons(&densi, &CqvDensitometer::signalSetOutputRotationIcons);
    emit panel.signalSetOutputRotationChanged();
    EXPECT_EQ(front->geometry().getRotationState(), 2);
    undo->undo();
    EXPECT_EQ(front->geometry().getRotationState(), 1);
    ASSERT_FALSE(icons.isEmpty());
    // An undo must renew the icon too: the last one sent belongs to state 1, not to the 2 that was
    // undone.
    EXPECT_EQ(icons.last().at(0).toUInt(), 1u);

    // Reconnecting the panel keeps one undo step per click.
    densi.setPanel(&panel, false);
    // This comes to undo->index(). The index is compared instead of the count because the undo
    // above left a step that could be redone; a new click discards it, so the count stays the same
    // while the index rises by one.
    const int before = undo->count() - (undo->count() - undo->index());
    emit panel.signalSetOutputFlipVerticalChanged();
    EXPECT_EQ(undo->index(), before + 1);

    // Reset: preview off, buttons disabled.
    QSignalSpy enable(&densi, &CqvDensitometer::signalEnableORButtons);
    densi.slotChangeStateORPreview();
    EXPECT_TRUE(densi.isOrientationPreview());
    densi.slotResetOutputRotationButtons();
    EXPECT_FALSE(densi.isOrientationPreview());
    EXPECT_FALSE(enable.last().at(0).toBool());
    EXPECT_FALSE(widget->findChild<QPushButton*>(QStringLiteral("densi_rot_expert_PBN"))->isEnabled());
    // The reset also takes back the vertical mirroring set by the click above.
    EXPECT_FALSE(front->geometry().getFlipV());
    densi.setPanel(nullptr, false);
}

// Follows the list of fixed points through adding, finding, removing and choosing. Numbers always
// run from 1 in list order, and the panel's box holds one entry more than there are fixed points,
// for the mouse.
TEST_F(DensitometerOnPreview, fixedPointsAreNumberedFoundRemovedAndChosenByThePanel)
{
    CqvDensitometerUI panel;
    std::unique_ptr<QWidget> widget(panel.createWidget());
    area.densitometers().setDensitometerUI(&panel);
    // Setting the same panel a second time must not double its connections, which would show in
    // the count of signals below.
    area.densitometers().setDensitometerUI(&panel);
    QSignalSpy counts(&area, &CqvPreviewArea::signalNumberFixedDensitometers);
    // The area takes over the new points and deletes them itself. The second and third lie only
    // 0.001 inches apart for the search below.
    for (double x : {0.2, 0.3, 0.301}) area.densitometers().addFixedDensitometer(new CqvDensitometer(CqvPointD(x, 0.2)));
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), 3);
    // One connection of each kind: three additions, three counts.
    EXPECT_EQ(counts.count(), 3);
    auto* points = widget->findChild<QComboBox*>(QStringLiteral("densi_value_point_expert_CBB"));
    ASSERT_EQ(points->count(), 4);
    // Of two points within the tolerance the later one is found.
    CqvDensitometer* near = area.findFixedDensitometerNear(CqvPointD(0.3005, 0.2), 0.002);
    ASSERT_TRUE(near);
    // Both points are 0.0005 from the probe, so distance cannot decide between them; the order in
    // the list does.
    EXPECT_EQ(near->getNumber(), 3);
    area.densitometers().removeFixedDensitometer(area.densitometers().getFixedDensitometers().at(0));
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), 2);
    // Removing the first point closes the gap: the former 2 and 3 are now 1 and 2.
    EXPECT_EQ(area.densitometers().getFixedDensitometers().at(0)->getNumber(), 1);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().at(1)->getNumber(), 2);
    EXPECT_EQ(counts.last().at(0).toInt(), 2);
    EXPECT_EQ(points->count(), 3);
    // A point that is not in the list deletes nothing, and the panel hears the count again.
    CqvDensitometer stranger(CqvPointD(0.5, 0.5));
    const int heard = counts.count();
    // This point lives on the stack, so deleting it here would be fatal; the area has to look it
    // up in its list first.
    area.densitometers().removeFixedDensitometer(&stranger);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().size(), 2);
    ASSERT_EQ(counts.count(), heard + 1);
    EXPECT_EQ(counts.last().at(0).toInt(), 2);

    // Point 2 attaches the first fixed point; point 9 is ignored.
    CqvDensitometer* first = area.densitometers().getFixedDensitometers().at(0);
    area.densitometers().slotDensiPointChanged(2);
    EXPECT_EQ(first->getPanel(), &panel);
    area.densitometers().slotDensiPointChanged(9);
    area.densitometers().deleteAllFixedDensitometers();
    EXPECT_TRUE(area.densitometers().getFixedDensitometers().isEmpty());
    EXPECT_EQ(counts.last().at(0).toInt(), 0);
    // The area belongs to the fixture and outlives the local panel, so the link is cut here.
    area.densitometers().setDensitometerUI(nullptr);
}

// The search for a fixed point measures the distance (a point off on both axes by less than
// the tolerance can still be too far), takes the later of two in reach and skips the point
// that is being moved.
TEST_F(CqvFrameListTest, theFixedPointSearchMeasuresTheDistanceAndSkipsTheExcludedPoint)
{
    CqvPreviewArea area;
    for (const CqvPointD& p : {CqvPointD(0.2, 0.2), CqvPointD(0.5, 0.5), CqvPointD(0.5015, 0.5)})
        area.densitometers().addFixedDensitometer(new CqvDensitometer(p));
    const QList<CqvDensitometer*>& points = area.densitometers().getFixedDensitometers();
    ASSERT_EQ(points.size(), 3);
    const struct
    {
        const char* name;
        CqvPointD probe;
        double tolerance;
        // An index into the list of points; -1 passes no excluded point.
        int excluded;
        // An index as well; -1 expects a null result.
        int found;
    } cases[] = {
        {"1.5 thousandths off on both axes is 2.12 away: out of reach", {0.2015, 0.2015}, 0.002, -1, -1},
        {"1.4 thousandths off on both axes is 1.98 away: in reach", {0.2014, 0.2014}, 0.002, -1, 0},
        {"of two in reach the later", {0.5008, 0.5}, 0.002, -1, 2},
        {"the later one excluded: the earlier", {0.5008, 0.5}, 0.002, 2, 1},
        {"the earlier one excluded: still the later", {0.5008, 0.5}, 0.002, 1, 2},
        {"an unbounded reach finds the last other point", {0.9, 0.9}, std::numeric_limits<double>::infinity(), 2, 1},
        {"no reach: only the point itself", {0.2, 0.2}, 0.0, -1, 0},
        {"no reach and the point excluded: none", {0.2, 0.2}, 0.0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CqvDensitometer* excluded = c.excluded < 0 ? nullptr : points.at(c.excluded);
        // Both optional limits work together: a point must be within the tolerance and must not be
        // the excluded one. The pointers themselves are compared, so an equal point elsewhere
        // would not do.
        const CqvDensitometer* found = area.findFixedDensitometerNear(c.probe, c.tolerance, excluded);
        EXPECT_EQ(found, c.found < 0 ? nullptr : points.at(c.found));
    }
    area.densitometers().deleteAllFixedDensitometers();
}

// At the limit, a point on an extreme is still possible if a fixed point already sits there, since
// one goes and one comes. The flag of the slot chooses the end: false the darkest, true the
// lightest.
TEST_F(DensitometerOnPreview, extremePointAtTheLimitReplacesTheFixedPointOnIt)
{
    const CqvPointD dark(0.25, 0.2);
    area.slotSetExtremePointInformation({qMakePair(0.1, dark), qMakePair(0.9, CqvPointD(0.4, 0.3))}, false);
    area.densitometers().addFixedDensitometer(new CqvDensitometer(dark));
    // Starts at 1 because the point on the dark extreme already counts; the others lie in another
    // row, away from both extremes.
    for (int i = 1; i < CqvPreviewAreaDensitometers::maxFixedDensitometers; ++i)
        area.densitometers().addFixedDensitometer(new CqvDensitometer(CqvPointD(0.01 * i, 0.05)));
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), CqvPreviewAreaDensitometers::maxFixedDensitometers);
    area.densitometers().slotSetExtremePointDensi(false);
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), CqvPreviewAreaDensitometers::maxFixedDensitometers);
    CqvDensitometer* last = area.densitometers().getFixedDensitometers().last();
    EXPECT_EQ(last->getPosition().x, dark.x);
    // The replaced point was the first in the list. The new one goes to the end and so carries the
    // highest number, which shows that it was removed and added, not merely kept.
    EXPECT_EQ(last->getNumber(), CqvPreviewAreaDensitometers::maxFixedDensitometers);
    // Without a point on the lightest extreme, the limit refuses a new one.
    area.densitometers().slotSetExtremePointDensi(true);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().size(), CqvPreviewAreaDensitometers::maxFixedDensitometers);
    // A reset level is never turned into a point.
    area.densitometers().deleteAllFixedDensitometers();
    // A level of -1 marks an extreme that has not been found, even though a position comes with
    // it.
    area.slotSetExtremePointInformation({qMakePair(-1.0, dark), qMakePair(-1.0, dark)}, false);
    area.densitometers().slotSetExtremePointDensi(false);
    EXPECT_TRUE(area.densitometers().getFixedDensitometers().isEmpty());
}

// Goes through the three states of the dock: unknown, collapsed and expanded. In the first two the
// call must leave the densitometer where it was.
TEST_F(DensitometerOnPreview, moveDensitometerToActsOnlyWhileItsDockIsExpanded)
{
    CqvDensitometer* moving = area.densitometers().getDensitometer();
    const CqvPointD start = moving->getPosition();
    const CqvPointD target = centreOf(120, 70);

    area.densitometers().moveDensitometerTo(target); // no dock of that name
    EXPECT_EQ(moving->getPosition().x, start.x);

    SqvDialogItemState state(QStringLiteral("qvDensitometer"));
    state.expanded = false;
    area.getDialogList().setStates({state});
    area.densitometers().moveDensitometerTo(target);
    EXPECT_EQ(moving->getPosition().x, start.x);
    EXPECT_EQ(moving->getPosition().y, start.y);

    state.expanded = true;
    // The list holds a copy of the state, so changing the local variable is not enough; it has to
    // be set again.
    area.getDialogList().setStates({state});
    area.densitometers().moveDensitometerTo(target);
    EXPECT_DOUBLE_EQ(moving->getPosition().x, target.x);
    EXPECT_DOUBLE_EQ(moving->getPosition().y, target.y);
}

// The area's reset deletes its fixed points and tells the panel, so the point box of a panel
// that outlives the area lists the mouse point only.
TEST(DensitometerAreaReset, fixedPointsGoAndThePanelListsTheMouseOnly)
{
    CqvDensitometerUI panel;
    std::unique_ptr<QWidget> widget(panel.createWidget());
    auto* points = widget->findChild<QComboBox*>(QStringLiteral("densi_value_point_expert_CBB"));
    ASSERT_TRUE(points);
    // On the heap so that the test can end its life while the panel is still there.
    auto* area = new CqvPreviewArea;
    area->densitometers().setDensitometerUI(&panel);
    area->densitometers().addFixedDensitometer(new CqvDensitometer(CqvPointD(0.2, 0.2)));
    area->densitometers().addFixedDensitometer(new CqvDensitometer(CqvPointD(0.4, 0.2)));
    // The mouse point and two fixed points.
    ASSERT_EQ(points->count(), 3);
    delete area;
    EXPECT_EQ(points->count(), 1);
}

// The first argument names the end, the second switches its mark on or off. Repeating a request
// that is already in force sends nothing.
TEST_F(DensitometerOnPreview, markingAnExtremePointTwiceSelectsTheMousePointOnce)
{
    QSignalSpy select(&area, &CqvPreviewArea::signalSetDensiPoint);
    area.slotWantExtremePointMarked(true, true);
    area.slotWantExtremePointMarked(true, true);
    ASSERT_EQ(select.count(), 1);
    // Point 0 is the mouse point.
    EXPECT_EQ(select.at(0).at(0).toInt(), 0);
    area.slotWantExtremePointMarked(true, false);
    area.slotWantExtremePointMarked(false, true);
    // Taking the mark off one end and putting it on the other adds one signal between them.
    EXPECT_EQ(select.count(), 2);
}

// ---- the area's own densitometer and the fixed points on the preview ----

// The area's own densitometer needs no adoption: it takes the options' radius and the front
// chain the area announces, re-measures when a block under it changes, and when another frame
// comes to the front reads that frame's orientation and leaves the orientation preview.
TEST_F(DensitometerOnPreview, theAreasOwnDensitometerFollowsTheOptionsTheFrontChainAndTheFrontFrame)
{
    // Belongs to the area; it is neither adopted nor given a radius by the test.
    CqvDensitometer* moving = area.densitometers().getDensitometer();
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The options are one object for the whole process, so the old radius is kept and put back
    // further down.
    const int radius = o.getDensitometerRadius();
    // Picks a value that differs from the present one in any case: 4 becomes 3, everything else
    // becomes 4. Setting an equal value would prove nothing about the link.
    o.setDensitometerRadius(radius == 4 ? 3 : 4);
    EXPECT_EQ(moving->getRadius(), radius == 4 ? 3 : 4);
    o.setDensitometerRadius(1);
    ASSERT_EQ(moving->getRadius(), 1);

    CqvProcessList processes;
    CqvFilterSettingsList filters;
    front->getProcessListAndFilters(processes, filters);
    emit area.signalFrontProcessListAndFiltersChanged(processes, filters);
    moving->slotSetPosition(centreOf(100, 60), 300.0);
    std::unique_ptr<CqvBitmapBase> out(area.bitmaps().cloneOutBitmap());
    ASSERT_TRUE(out);
    const RGB16 shown = at(*out, 100, 60);
    ASSERT_NE(shown[0], patternPixel(100, 60)[0]);
    EXPECT_NEAR(moving->getCorr1Reading().red, shown[0], 2) << "measured through the announced chain";
    QSignalSpy corr2(moving, &CqvDensitometer::signalCorr2ColorChanged);
    // The block reaches from 0.3 to 0.4 by 0.15 to 0.25 inches and contains the point at about
    // (0.335, 0.202).
    emit area.signalOutBitmapBlockChanged(CqvRectD(0.3, 0.15, 0.4, 0.25));
    // Lets a queued measurement run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(corr2.count(), 1);
    o.setDensitometerRadius(radius);

    CqvDensitometerUI panel;
    moving->setPanel(&panel, false);
    std::unique_ptr<QWidget> widget(moving->createPanelWidget());
    ASSERT_TRUE(widget);
    auto* rotate = widget->findChild<QPushButton*>(QStringLiteral("densi_rot_expert_PBN"));
    ASSERT_TRUE(rotate);
    // Frame A gets an orientation unlike the default before B covers it, so the icons sent on its
    // return can only come from A.
    front->geometry().setFlipH(true);
    front->geometry().setRotationState(3);
    CqvScanFrame* second = chainFrame(CqvRotatedRectD(0.75, 0.1, 0.2, 0.3, 0.0), QStringLiteral("B"));
    area.addScanFrame(second, true);
    moving->slotChangeStateORPreview();
    ASSERT_TRUE(moving->isOrientationPreview());
    ASSERT_TRUE(rotate->isEnabled());
    // Attached while B is in front, so what they catch belongs to the change back to A.
    QSignalSpy flips(moving, &CqvDensitometer::signalSetOutputFlipIcons);
    QSignalSpy turns(moving, &CqvDensitometer::signalSetOutputRotationIcons);
    QSignalSpy labels(moving, &CqvDensitometer::signalSetDensiORLabel);
    area.activateScanFrame(front, false);
    ASSERT_FALSE(flips.isEmpty());
    EXPECT_TRUE(flips.last().at(0).toBool());
    EXPECT_FALSE(flips.last().at(1).toBool());
    ASSERT_FALSE(turns.isEmpty());
    EXPECT_EQ(turns.last().at(0).toUInt(), 3u);
    EXPECT_FALSE(moving->isOrientationPreview());
    EXPECT_FALSE(rotate->isEnabled());
    ASSERT_EQ(labels.count(), 1) << "the area's label reaches the densitometer";
    EXPECT_TRUE(labels.at(0).at(0).value<QPixmap>().isNull()) << "no thumbnail while the preview is off";
    // The densitometer lives on in the area after this panel is gone.
    moving->setPanel(nullptr, false);
}

// The orientation label carries the front frame's thumbnail at its default size only while the
// orientation preview is on; a mirroring from the panel renews it.
TEST_F(DensitometerOnPreview, theOrientationLabelCarriesTheThumbnailOnlyWhileThePreviewIsOn)
{
    CqvDensitometer* moving = area.densitometers().getDensitometer();
    CqvDensitometerUI panel;
    moving->setPanel(&panel, false);
    std::unique_ptr<QWidget> widget(moving->createPanelWidget());
    QSignalSpy labels(&area, &CqvPreviewArea::signalSetDensiORLabel);
    QSignalSpy zoom(moving, &CqvDensitometer::signalZoomPicChanged);
    // With the preview off the label is still sent, but empty, which clears what was shown before.
    area.densitometers().updateOrientationLabel();
    ASSERT_EQ(labels.count(), 1);
    EXPECT_TRUE(labels.last().at(0).value<QPixmap>().isNull());

    moving->slotChangeStateORPreview();
    area.densitometers().updateOrientationLabel();
    ASSERT_EQ(labels.count(), 2);
    const QPixmap thumbnail = labels.last().at(0).value<QPixmap>();
    ASSERT_FALSE(thumbnail.isNull());
    // The thumbnail is 70 units wide in device pixels: a screen ratio of 1.5 gives 105.
    const int side = int(70 * QGuiApplication::primaryScreen()->devicePixelRatio());
    EXPECT_EQ(thumbnail.width(), side);
    ASSERT_FALSE(zoom.isEmpty());
    EXPECT_EQ(zoom.last().at(0).value<QPixmap>().width(), side) << "the zoom area shows the thumbnail too";

    emit panel.signalSetOutputFlipHorizontalChanged();
    EXPECT_TRUE(front->geometry().getFlipH());
    // The third label comes from the click itself, without a call to updateOrientationLabel.
    EXPECT_EQ(labels.count(), 3);
    EXPECT_FALSE(labels.last().at(0).value<QPixmap>().isNull());
    front->geometry().setFlipH(false);
    moving->setPanel(nullptr, false);
}

// Fixed points are drawn on the preview's overlay, each box towards the middle: a point in the
// upper left gets its box to the lower right, one in the lower right to the upper left.
TEST_F(DensitometerOnPreview, fixedPointsAreDrawnOnTheOverlayWithTheirBoxesTowardsTheMiddle)
{
    QImage plain(kWidth, kHeight, QImage::Format_RGB32);
    plain.fill(QColor(90, 90, 90));
    QImage marked = plain;
    // Drawn before the points are added, so that frame outlines and other overlays are equal in
    // both images and only the markers differ.
    area.drawOverlays(plain);
    area.densitometers().addFixedDensitometer(new CqvDensitometer(centreOf(60, 30)));
    area.densitometers().addFixedDensitometer(new CqvDensitometer(centreOf(240, 120)));
    area.drawOverlays(marked);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    // Enlarged only to be looked at; the checks below use the image at its own size.
    marked.scaled(marked.size() * 3).save(QStringLiteral(QV_SCREENS_DIR "/densitometer_markers_on_preview.png"));
    const auto changed = [&](int x, int y) { return plain.pixel(x, y) != marked.pixel(x, y); };
    // The rings on the points.
    EXPECT_TRUE(changed(60 + 6, 30));
    EXPECT_TRUE(changed(240 - 6, 120));
    // Box 1 below and right of its point, box 2 above and left; nothing on the far sides.
    EXPECT_TRUE(changed(85, 60));
    // 35 is as far left of the point at 60 as 85 is right of it, so it mirrors the place just
    // found inside the box.
    EXPECT_FALSE(changed(35, 60));
    EXPECT_TRUE(changed(215, 90));
    EXPECT_FALSE(changed(265, 140));
    EXPECT_FALSE(changed(265, 90));
}

// A Shift press over the preview (widget fractions) fixes a new point where it was pressed, up to the limit.
TEST_F(DensitometerOnPreview, aShiftPressFixesAPointUpToTheLimit)
{
    const CqvPointD p(0.82, 0.31);
    // The hit test only names the action; the next call carries it out. The action is kept, as it
    // is used again for every further press.
    std::unique_ptr<CqvPreviewMouseAction> action(area.mouse().hitTest(p, Qt::ShiftModifier));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getActionType(), int(CqvPreviewMouseAction::FixDensitometerPoint));
    area.mouse().createMouseTrackerOnMouseAction(action.get(), p, Qt::ShiftModifier, false);
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), 1);
    // Compared with the action's position and not with p, which is a fraction of the widget and
    // not a place on the preview.
    EXPECT_DOUBLE_EQ(area.densitometers().getFixedDensitometers().at(0)->getPosition().x, action->getPosition().x);
    EXPECT_DOUBLE_EQ(area.densitometers().getFixedDensitometers().at(0)->getPosition().y, action->getPosition().y);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().at(0)->getNumber(), 1);
    EXPECT_TRUE(area.densitometers().getFixedDensitometers().at(0)->getCorr2Reading().valid) << "measured at once";
    // All presses hit the same spot: only the number of points is limited, and several may share a
    // place.
    for (int i = 1; i < CqvPreviewAreaDensitometers::maxFixedDensitometers; ++i)
        area.mouse().createMouseTrackerOnMouseAction(action.get(), p, Qt::ShiftModifier, false);
    ASSERT_EQ(area.densitometers().getFixedDensitometers().size(), CqvPreviewAreaDensitometers::maxFixedDensitometers);
    area.mouse().createMouseTrackerOnMouseAction(action.get(), p, Qt::ShiftModifier, false);
    EXPECT_EQ(area.densitometers().getFixedDensitometers().size(), CqvPreviewAreaDensitometers::maxFixedDensitometers) << "the limit refuses";
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
}

// With an end marked, the collection marks the front frame's pixels past the level in the
// display; the frames behind it stay as they are.
TEST_F(DensitometerOnPreview, theCollectionMarksTheFrontFramesDarkEnd)
{
    // Sends the whole image again, so that the frame is rendered with the marks as they stand at
    // the time of the call. The fill of 6553 is a tenth of the range. The check inside is not a
    // fatal one, because gtest's fatal checks cannot be used in a function that returns a value.
    const auto collect = [&] {
        area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight, 6553)), CqvRect(0, 0, kWidth, kHeight));
        EXPECT_TRUE(settle(area));
        return std::unique_ptr<CqvBitmapBase>(area.bitmaps().cloneOutBitmap());
    };
    // The dark end's level of 0.99 is far above the fill of about 0.1, so the frame's pixels count
    // as past it. The other end is left unset with -1.
    area.slotSetExtremePointInformation({qMakePair(0.99, centreOf(100, 60)), qMakePair(-1.0, CqvPointD())}, false);
    std::unique_ptr<CqvBitmapBase> plain = collect();
    ASSERT_TRUE(plain);
    ASSERT_FALSE(isWhite(at(*plain, 100, 60))) << "no flag, no mark";

    area.slotWantExtremePointMarked(false, true);
    std::unique_ptr<CqvBitmapBase> marked = collect();
    ASSERT_TRUE(marked);
    EXPECT_TRUE(isWhite(at(*marked, 100, 60))) << "inside the front frame";
    // Pixel (5, 5) lies outside the frame, which begins at pixel 30, and must keep its value
    // although it is just as dark.
    EXPECT_EQ(at(*marked, 5, 5)[0], at(*plain, 5, 5)[0]) << "outside it";
    area.slotWantExtremePointMarked(false, false);
}

// The marker's box keeps pointing towards the middle of what the user sees: a mirror moves it
// to the other side, an odd number of quarter turns swaps the two choices.
TEST_F(DensitometerOnPreview, theMarkerBoxFollowsTheViewsMirrorsAndTurns)
{
    struct Case { const char* name; int turns; bool flipH; bool flipV; int dx; int dy; };
    // dx, dy: the side of the box from the point (+1 right or below, -1 left or above).
    const Case cases[] = {{"plain", 0, false, false, 1, 1}, {"mirrored left to right", 0, true, false, -1, 1},
        {"mirrored top to bottom", 0, false, true, 1, -1}, {"a quarter turn", 1, false, false, -1, 1}};
    // In the upper left of the plain view, so the box goes right and down. After a quarter turn
    // the point's small distance from the top becomes one from the right edge, and the box goes
    // left and down.
    const CqvPointD point = centreOf(45, 35);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.applyPreviewRotation(c.turns, c.flipH, c.flipV, false, true);
        // An odd number of quarter turns swaps width and height: 300 × 150 is shown as 150 × 300.
        const QSize size = c.turns % 2 ? QSize(kHeight, kWidth) : QSize(kWidth, kHeight);
        QImage plain(size, QImage::Format_RGB32);
        plain.fill(QColor(90, 90, 90));
        QImage marked = plain;
        // The point of the previous case must go before the plain image is drawn, or it would
        // appear in both images.
        area.densitometers().deleteAllFixedDensitometers();
        area.drawOverlays(plain);
        area.densitometers().addFixedDensitometer(new CqvDensitometer(point));
        area.drawOverlays(marked);
        // The point is kept in inches; this is the pixel on which the turned or mirrored view
        // shows it.
        const QPointF p
            = area.mouse().getInchesToDisplayTransform(area.getInBitmapSize(), area.zoom().getVisibleArea())
                  .map(QPointF(point.x, point.y));
        const auto changed = [&](int ox, int oy) {
            const QPoint q(int(p.x()) + ox, int(p.y()) + oy);
            // A place outside the image counts as unchanged, since QImage must not be asked for a
            // pixel it does not have.
            return marked.valid(q) && plain.pixel(q) != marked.pixel(q);
        };
        // Inside the box beside the connector's end, and the mirrored place stays empty.
        EXPECT_TRUE(changed(c.dx * 25, c.dy * 30));
        EXPECT_FALSE(changed(-c.dx * 25, -c.dy * 30));
        EXPECT_FALSE(changed(-c.dx * 25, c.dy * 30));
    }
    area.applyPreviewRotation(0, false, false, false, true);
}
