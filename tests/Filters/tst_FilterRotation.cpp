// The rotation filter: target size, quarter and half turns, fine angles, repairs and metadata.
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterRotation.h"
#include "Render/qvRenderRotation.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QVector>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// The area starts at (0.5, 0.25) inches, not at zero, so a size taken from its far edges instead
// of its extent would come out wrong: 4 inches at 300 dpi must give 1200 pixels, while the right
// edge at 4.5 inches would give 1350. To get n pixels along a side, pass n / dpi inches.
CqvParameterSet rotation(double widthInches, double heightInches, double dpi, int orientation, double angle = 0.0,
    bool flipH = false, bool flipV = false)
{
    CqvParameterSet set;
    set.setValue("RotatedRect", CqvRotatedRectD(0.5, 0.25, 0.5 + widthInches, 0.25 + heightInches, angle));
    set.setValue("ImageResolution", QPointF(dpi, dpi));
    set.setValue("Factor90CCW", orientation);
    set.setValue("FlipHV", std::vector<bool> {flipH, flipV});
    return set;
}

// Pixel values differ within a channel as long as the width is at most 10, so a pixel that lands
// in the wrong place shows up in a comparison. Pixel (2, 1) holds 1 + 2 + 10 = 13 in channel 0 and
// 113 in channel 1. In an 8-bit picture of 4 x 3 pixels a fourth channel reaches 324 and wraps to
// 68, which is still distinct within that channel.
template<class P>
std::unique_ptr<CqvBitmapT<P>> numbered(int width, int height)
{
    auto bitmap = makeBitmap<P>(width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c) pixel(*bitmap, x, y)[c] = typename P::SampleType(1 + x + 10 * y + 100 * c);
    return bitmap;
}

using NqvRenderTestImages::sameImage;

// A run of the phases into an output of the filter's target size.
template<class P>
std::unique_ptr<CqvBitmapT<P>> runRotation(CqvFilterRotation& filter, CqvBitmapBase* input, bool* ok)
{
    // The target size is worked out from the parameters, so setParameter must come before this
    // helper. An output of another size would be refused by executePre.
    const CqvSizeT<int> size = filter.getTargetSize();
    auto output = makeBitmap<P>(size.width, size.height, input->getColorMode());
    Bitmaps inputs {input}, outputs {output.get()};
    *ok = filter.setupForRun(inputs) && filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
        && filter.executePost(inputs, outputs);
    // The phases are chained with &&, so the first one that fails skips the rest. The run is still
    // closed here, and the caller learns of the failure through ok.
    filter.afterRun();
    return output;
}
} // namespace

TEST(FilterRotation, TargetSizeFollowsAreaResolutionAndOrientation)
{
    struct Case
    {
        int orientation;
        int width, height;
    };
    // 4 x 6 inches at 300 dpi are 1200 x 1800 pixels. An odd number of quarter turns swaps the
    // sides, negative counts included: -3 gives 1800 x 1200 like 1 does.
    const Case cases[] = {{0, 1200, 1800}, {1, 1800, 1200}, {-1, 1800, 1200}, {2, 1200, 1800}, {-3, 1800, 1200}};
    for (const Case& c : cases) {
        CqvFilterRotation filter("qvRotation", nullptr);
        filter.setParameter(rotation(4.0, 6.0, 300.0, c.orientation));
        EXPECT_EQ(filter.getTargetSize(), CqvSizeT<int>(c.width, c.height)) << c.orientation;
        CqvParameterSet back;
        filter.getParameter(back);
        QVector<QPoint> sizes;
        // The parameters that went in hold no size, so the point read back here is the one the
        // filter calculated.
        back.getPointList("FilterNewSizeFull", sizes);
        EXPECT_EQ(sizes, QVector<QPoint> {QPoint(c.width, c.height)});
        // 9 is not the orientation of any case, so a getValue that leaves the variable alone fails
        // the comparison. The value must come back as given: -1 and -3 are not folded to 3 and 1.
        int orientation = 9;
        back.getValue("Factor90CCW", orientation);
        EXPECT_EQ(orientation, c.orientation);
    }
}

// Quarter and half turns with flips give what the bitmap's own mirror-and-turn gives.
TEST(FilterRotation, QuarterTurnsAndFlipsEqualTheBitmapsOwnTurn)
{
    struct Case
    {
        int orientation;
        bool flipH, flipV;
        // createFlippedRotated: mirror left-right, mirror top-bottom, then a clockwise quarter.
        bool mirrorX, mirrorY, turn;
    };
    // A counter-clockwise quarter equals a half turn followed by a clockwise quarter, hence both
    // mirrors plus the turn in the first row. For {1, flipH}, flipping the turned result
    // left-right equals mirroring the source top-bottom; that cancels mirrorY and leaves mirrorX
    // with the turn.
    const Case cases[] = {
        {1, false, false, true, true, true}, // counter-clockwise
        {3, false, false, false, false, true}, // clockwise
        {-1, false, false, false, false, true},
        {2, true, false, false, true, false}, // the half turn and the flip leave one vertical flip
        {2, false, false, true, true, false},
        {0, true, false, true, false, false},
        {0, false, true, false, true, false},
        // After the turn a flip of the result mirrors the source across the other axis.
        {1, true, false, true, false, true},
        {-3, false, true, false, true, true}, // -270: counter-clockwise
    };
    // The argument serves only to name the pixel type. An ASSERT that fails inside the lambda
    // leaves the lambda, not the test, so the checks for the other types still run.
    const auto check = [&cases](auto sample) {
        using P = decltype(sample);
        for (const Case& c : cases) {
            // createFlippedRotated changes its bitmap, so the expected picture needs pixels of its
            // own. The sides differ, 7 and 4, so that a quarter turn that forgets to swap them
            // cannot pass.
            auto input = numbered<P>(7, 4);
            auto expected = numbered<P>(7, 4);
            ASSERT_TRUE(expected->createFlippedRotated(c.mirrorX, c.mirrorY, c.turn));
            CqvFilterRotation filter("qvRotation", nullptr);
            filter.setParameter(rotation(7.0 / 72.0, 4.0 / 72.0, 72.0, c.orientation, 0.0, c.flipH, c.flipV));
            bool ok = false;
            const auto output = runRotation<P>(filter, input.get(), &ok);
            ASSERT_TRUE(ok) << P::channels << " channels, " << c.orientation;
            EXPECT_TRUE(sameImage(*output, *expected)) << P::channels << " channels, " << c.orientation << " " << c.flipH << c.flipV;
        }
    };
    check(RGB16());
    // Final scans arrive as 16-bit RGBA: their quarter turns are the same pixel copy.
    check(RGBA16());
    // Counter-clockwise: input (x, y) lands at (y, W - 1 - x).
    auto input = numbered<G16>(5, 3);
    CqvFilterRotation filter("qvRotation", nullptr);
    filter.setParameter(rotation(5.0 / 72.0, 3.0 / 72.0, 72.0, 1));
    bool ok = false;
    const auto output = runRotation<G16>(filter, input.get(), &ok);
    ASSERT_TRUE(ok);
    // With W = 5, input (0, 2) lands at (2, 5 - 1 - 0) = (2, 4), the bottom right pixel of the 3 x
    // 5 output. Its value is 1 + 0 + 20 = 21. This pins the direction of the turn without relying
    // on createFlippedRotated.
    EXPECT_EQ(pixel(*output, 2, 4)[0], pixel(*input, 0, 2)[0]);
}

TEST(FilterRotation, FineAnglesGoThroughTheRenderer)
{
    for (const double angle : {2.5, -2.5}) {
        auto input = numbered<RGB16>(30, 20);
        CqvFilterRotation filter("qvRotation", nullptr);
        filter.setParameter(rotation(30.0 / 72.0, 20.0 / 72.0, 72.0, 0, angle));
        bool ok = false;
        const auto output = runRotation<RGB16>(filter, input.get(), &ok);
        ASSERT_TRUE(ok);
        auto expected = makeBitmap<RGB16>(30, 20, EqvColorMode_RGB);
        CqvRenderRotation renderer;
        // The renderer is given -2.5 degrees as 360 - 2.5 = 357.5. Both signs are run so that a
        // lost sign or a missing wrap in the filter changes the picture.
        renderer.setAngle(angle < 0 ? 357.5 : 2.5);
        ASSERT_TRUE(renderer.renderBitmap({input.get()}, expected.get()));
        EXPECT_TRUE(sameImage(*output, *expected)) << angle;
    }
}

TEST(FilterRotation, QuarterTurnsTurnEightBitAndFloatPicturesToo)
{
    // A final scan of an 8-bit file arrives in 8 bits: a turned one must still be written.
    const auto check = [](auto sample) {
        using P = decltype(sample);
        for (const int orientation : {1, 3}) {
            auto input = numbered<P>(4, 3);
            auto expected = numbered<P>(4, 3);
            // Orientation 1 needs both mirrors before the clockwise turn, orientation 3 is the
            // clockwise turn alone, so one condition serves both mirror arguments.
            ASSERT_TRUE(expected->createFlippedRotated(orientation == 1, orientation == 1, true));
            CqvFilterRotation filter("qvRotation", nullptr);
            filter.setParameter(rotation(4.0 / 72.0, 3.0 / 72.0, 72.0, orientation));
            bool ok = false;
            const auto output = runRotation<P>(filter, input.get(), &ok);
            ASSERT_TRUE(ok) << P::channels << " channels, " << orientation;
            EXPECT_TRUE(sameImage(*output, *expected)) << P::channels << " channels, " << orientation;
        }
    };
    check(G8());
    check(RGBA8());
    check(F4());
    // A half turn copies any type.
    auto g8 = numbered<G8>(4, 3);
    CqvFilterRotation half("qvRotation", nullptr);
    half.setParameter(rotation(4.0 / 72.0, 3.0 / 72.0, 72.0, 2));
    bool ok = false;
    const auto turned = runRotation<G8>(half, g8.get(), &ok);
    EXPECT_TRUE(ok);
    // A half turn sends (x, y) to (W - 1 - x, H - 1 - y). In a 4 x 3 picture the first output
    // pixel is therefore input (3, 2), with the value 1 + 3 + 20 = 24.
    EXPECT_EQ(pixel(*turned, 0, 0)[0], pixel(*g8, 3, 2)[0]);
}

TEST(FilterRotation, Repairs)
{
    // NaN makes ordered comparisons false, so a check written as "too small or too large" would
    // let it through. It has to be reset like an angle of 3000.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        CqvParameterSet set;
        QStringList lines;
    };
    // One inch at 100 dpi gives 100 x 100 pixels, so the stored 99 x 100 contradicts the area. The
    // calculated size wins and the stored one is dropped with a warning.
    CqvParameterSet wrongSize = rotation(1.0, 1.0, 100.0, 0);
    wrongSize.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(99, 100)});
    CqvParameterSet badOrientation = rotation(1.0, 2.0, 100.0, 0);
    badOrientation.setValue("Factor90CCW", 5);
    // The lines are compared as a list, so their number and order count too. A broken area or
    // resolution also makes the size fall back, hence two lines in those cases. The side of 3e7
    // inches at 100 dpi would be 3e9 pixels, above the int limit of 2147483647.
    const Case cases[] = {
        {"angle 3000", rotation(1.0, 1.0, 100.0, 0, 3000.0), {"Warning: CqvFilterRotation has reset fine rotation angle to 0."}},
        {"angle NaN", rotation(1.0, 1.0, 100.0, 0, nan), {"Warning: CqvFilterRotation has reset fine rotation angle to 0."}},
        {"resolution 0.5", rotation(1.0, 1.0, 0.5, 0), {"Warning: CqvFilterRotation has reset target resolution.",
            "Error: CqvFilterRotation has reset target image size to default."}},
        {"empty area", rotation(0.0, 1.0, 100.0, 0), {"Error: CqvFilterRotation has reset target area!",
            "Error: CqvFilterRotation has reset target image size to default."}},
        {"side beyond int", rotation(3e7, 1.0, 100.0, 0), {"Error: CqvFilterRotation has reset target area!",
            "Error: CqvFilterRotation has reset target image size to default."}},
        {"given size", wrongSize, {"CqvFilterRotation::setParameter : Warning: Given new full size is not equal to "
            "calculated new size. Using calculated size."}},
        {"orientation 5", badOrientation, {"Error: CqvFilterRotation has reset orientation to default."}},
    };
    for (const Case& c : cases) {
        CqvFilterRotation filter("qvRotation", nullptr);
        CqvLogCapture log;
        filter.setParameter(c.set);
        QStringList expected;
        for (const QString& line : c.lines) expected << QStringLiteral("qvDebug: ") + line;
        EXPECT_EQ(log.lines().filter("CqvFilterRotation"), expected) << c.name;
        // Whatever was repaired, the size is the one the members give.
        EXPECT_EQ(filter.getTargetSize(), filter.computeTargetSize()) << c.name;
        EXPECT_GT(filter.getTargetSize().width, 0) << c.name;
    }
    // Several faults at once must still end in a usable state. The empty width and negative height
    // give an area of 1 x 1 inch, the resolution becomes 72, and the size follows from the
    // repaired values: 72 x 72.
    CqvFilterRotation filter("qvRotation", nullptr);
    filter.setParameter(rotation(0.0, -2.0, 0.5, 0));
    EXPECT_DOUBLE_EQ(filter.getTargetArea().rect().width(), 1.0);
    EXPECT_DOUBLE_EQ(filter.getTargetArea().rect().height(), 1.0);
    EXPECT_EQ(filter.getResolution(), qMakePair(72.0, 72.0));
    EXPECT_EQ(filter.getTargetSize(), CqvSizeT<int>(72, 72));
}

TEST(FilterRotation, PreChecksTheOutputAndPostCarriesTheDescription)
{
    CqvFilterRotation filter("qvRotation", nullptr);
    filter.setParameter(rotation(4.0 / 150.0, 3.0 / 150.0, 150.0, 1));
    auto input = numbered<RGB16>(4, 3);
    CqvProfileBase profile;
    profile.setFile("file:/tmp/scanner.icc");
    input->setProfile(profile);
    input->setGamma(1.8f);
    CqvExif exif;
    exif.setTagEntry(282, SqvExifEntry(7, 1, "x"));
    input->setExif(exif);
    CqvParameterSet header;
    header.setValue("ExifMake", "Test");
    input->setParameterSet(header);
    // The wrong output has the size of the unturned input, 4 x 3, while orientation 1 asks for 3 x
    // 4. executePre must answer false to it, and also to an empty input list instead of throwing.
    auto wrong = makeBitmap<RGB16>(4, 3, EqvColorMode_RGB);
    Bitmaps inputs {input.get()}, wrongOutputs {wrong.get()}, none;
    EXPECT_FALSE(filter.executePre(inputs, wrongOutputs));
    EXPECT_FALSE(filter.executePre(none, wrongOutputs));
    bool ok = false;
    const auto output = runRotation<RGB16>(filter, input.get(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(output->getSize(), CqvSizeT<int>(3, 4));
    EXPECT_EQ(output->getProfile().getFilePath(), "file:/tmp/scanner.icc");
    EXPECT_EQ(output->getGamma(), 1.8f);
    EXPECT_TRUE(output->headRef().getExif().hasTag(282));
    EXPECT_TRUE(output->getParameterSet().contains("ExifMake"));
    // The input was given no resolution here; 150 is the one in the filter's parameters. Profile,
    // gamma, Exif data and header values come from the input.
    EXPECT_EQ(output->getResolutionX(), 150.0);
    EXPECT_FALSE(filter.isChanged());
    EXPECT_FALSE(CqvFilterRotation("qvRotation", nullptr).isActive());
}
