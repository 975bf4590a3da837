#include "Base/qvParameterSet.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHDRFrameFindingController.h"
#include "qvFrameFindingTestSupport.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvHolderFinderTest;

namespace {
// A dedicated film scanner whose 35 mm slide position is the whole 37.69 x 24.31 mm picture.
constexpr int kFilmScanner = 2956370;
constexpr double kDpi = 1000.0;

CqvBitmapHead rawHead(int scannerId)
{
    CqvBitmapHead head;
    head.parameterSet().setValue("VendorAndScannerID", scannerId);
    return head;
}

// The whole position at kDpi: a dark mount, a bright slide picture inside when `picture`.
QImage rawImage(const QRectF& pictureMm, bool picture)
{
    QImage sheet = NqvFrameFindingTest::greySheet(int(37.6936 * kDpi / 25.4), int(24.3078 * kDpi / 25.4), 20);
    if (picture) drawPicture(sheet, pictureMm, kDpi, 200);
    else sheet.fill(QColor(255, 255, 255));
    return sheet;
}

// Records the orientation the search saw (the analysis bitmap is gone afterwards).
class CqvOrientationProbe : public CqvHDRFrameFindingController
{
public:
    void runFrameFinding() override
    {
        orientation = getFrameOrientation();
        CqvHDRFrameFindingController::runFrameFinding();
    }
    int orientation = -1;
};
} // namespace

TEST(HDRFrameFindingController, FindsTheSlideOfImageOneThenNothingOnAnEmptyImageTwo)
{
    CqvHDRFrameFindingController controller;
    QSignalSpy found(&controller, &CqvHDRFrameFindingController::signalFoundFrame);
    const QRectF picture(0.8, 0.6, 36.0, 23.0);
    for (const bool withPicture : {true, false}) {
        const auto bitmap = NqvFrameFindingTest::bitmapOf(rawImage(picture, withPicture), kDpi);
        controller.slotSetupAndStartFrameFinding(bitmap.get(), rawHead(kFilmScanner));
        // the bitmap stays the caller's, untouched
        EXPECT_EQ(bitmap->getWidth(), int(37.6936 * kDpi / 25.4));
    }
    ASSERT_EQ(found.count(), 2);
    const CqvRotatedRectD first = found[0][0].value<CqvRotatedRectD>();
    const QRectF f = toPixels(first, kDpi);
    EXPECT_TRUE(within(f, picture, kDpi, 3.0)) << f.left() << " " << f.top() << " " << f.right() << " " << f.bottom();
    EXPECT_EQ(found[1][0].value<CqvRotatedRectD>(), CqvRotatedRectD());
    // the film holder is the controller's, one per image, for the slide holder type
    ASSERT_NE(controller.getFilmHolder(), nullptr);
    EXPECT_EQ(controller.getFilmHolder()->scannerId(), kFilmScanner);

    // a header without scanner id: no holder geometry, an empty area, nothing found
    const auto bitmap = NqvFrameFindingTest::bitmapOf(rawImage(picture, true), kDpi);
    controller.slotSetupAndStartFrameFinding(bitmap.get(), CqvBitmapHead());
    ASSERT_EQ(found.count(), 3);
    EXPECT_EQ(found[2][0].value<CqvRotatedRectD>(), CqvRotatedRectD());
}

TEST(HDRFrameFindingController, AMirroredFileTurnedThreeQuartersMapsTheHolderAreas)
{
    // mirrored and turned by three quarter turns (flags 1 + 2 + 4)
    CqvBitmapHead head = rawHead(kFilmScanner);
    writeRawMakerNote(head, 7);
    CqvHDRFrameFindingController controller;
    const auto bitmap = NqvFrameFindingTest::bitmapOf(rawImage(QRectF(), false), kDpi);
    controller.slotSetupAndStartFrameFinding(bitmap.get(), head);
    ASSERT_NE(controller.getFilmHolder(), nullptr);
    // the position (0, 0)-(37.69, 24.31) mm on the bed: x comes from y less the crop's 50.8 mm,
    // y from the 127 mm of the image's turned height less x
    const CqvFrameRectF mapped = controller.getFilmHolder()->frame(0);
    EXPECT_NEAR(mapped.left, -50.8, 0.02);
    EXPECT_NEAR(mapped.right, 24.3078 - 50.8, 0.02);
    EXPECT_NEAR(mapped.top, 127.0 - 37.6936, 0.02);
    EXPECT_NEAR(mapped.bottom, 127.0, 0.02);
}

TEST(HDRFrameFindingController, AnImageSlightlyLargerThanTheHolderImageTellsTheOrientation)
{
    // a film scanner whose holder leaves the orientation open
    constexpr int kOpenOrientation = 2953120;
    CqvFilmHolder holder(kOpenOrientation, false, 1, 0);
    holder.setHolderType(0);
    ASSERT_EQ(holder.frameOrientation(0, 0, 0), 0) << "the model must leave the orientation open";
    const CqvSizeT<int> nominal = holder.getImageSize();
    ASSERT_GT(nominal.width, 0);
    struct Case
    {
        double scale;
        bool turned;
        int expected;
    };
    // exactly the nominal size says nothing either
    const Case cases[] = {{1.005, false, 1}, {1.005, true, 2}, {1.02, false, 0}, {1.0, false, 0}};
    for (const Case& k : cases) {
        const double w = (k.turned ? nominal.height : nominal.width) * k.scale;
        const double h = (k.turned ? nominal.width : nominal.height) * k.scale;
        // 10 pixels a millimetre
        const double dpi = 254.0;
        const QImage sheet = NqvFrameFindingTest::greySheet(int(std::lround(w * 10)), int(std::lround(h * 10)), 255);
        CqvOrientationProbe probe;
        const auto bitmap = NqvFrameFindingTest::bitmapOf(sheet, dpi);
        probe.slotSetupAndStartFrameFinding(bitmap.get(), rawHead(kOpenOrientation));
        EXPECT_EQ(probe.orientation, k.expected) << k.scale << (k.turned ? " turned" : "");
    }
}
