// The 6 cm slide finder on a drawn medium-format picture: the stretch without light, the side
// bands, and the dark stretch ends of one scanner model.
#include "Scan/qvHolderBasedFrameFinderDia6.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

namespace {
constexpr double kDpi = 600.0;
const QRectF kPicture(17, 20, 56, 56); // inside the 70 x 70 mm position at (10, 10)

// Light through the empty parts of the opening; the film, dark at its sides, holds the picture.
// `darkLead` mm of dark film come first along the stretch.
QImage dia6Sheet(double darkLead, double dpi = kDpi, const QRectF& picture = kPicture)
{
    QImage sheet = NqvFrameFindingTest::greySheet(int(90 * dpi / 25.4), int(90 * dpi / 25.4), 255);
    fillMm(sheet, QRectF(10, picture.top() - darkLead, 70, picture.height() + darkLead), dpi, 40);
    drawPicture(sheet, picture, dpi);
    return sheet;
}

QVector<CqvRotatedRectD> runFinder(CqvHolderBasedFrameFinder& finder)
{
    QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    finder.slotStartFrameFinding();
    return success.isEmpty() ? QVector<CqvRotatedRectD>() : success.at(0).at(1).value<QVector<CqvRotatedRectD>>();
}
} // namespace

TEST(HolderBasedFrameFinderDia6, OnePictureInASeventyMillimetrePosition)
{
    // a 6 x 6 and a 6 x 7 picture, 56 mm across the film
    for (const QRectF& picture : {kPicture, QRectF(17, 10.5, 56, 69)}) {
        CqvFilmHolder holder(CqvSizeT<int>(56, 0), CqvSizeT<int>(56, 0), true, false);
        CqvFinderTestController c(&holder);
        c.setSheet(dia6Sheet(0, kDpi, picture), kDpi);
        CqvHolderBasedFrameFinderDia6 finder(CqvRectT<float>(10, 10, 80, 80), &c, 0, 0);
        const auto rects = runFinder(finder);
        EXPECT_EQ(finder.getOrientation(), 2) << picture.height();
        ASSERT_EQ(rects.size(), 1) << picture.height();
        const QRectF f = toPixels(rects[0], kDpi);
        EXPECT_TRUE(within(f, picture, kDpi, 2.0))
            << picture.height() << ": " << f.left() << " " << f.top() << " " << f.right() << " " << f.bottom();
        // side bands of three quarters of the 14 mm excess
        const QVector<CqvRect> bands = finder.sideBands();
        ASSERT_EQ(bands.size(), 2);
        EXPECT_EQ(bands[0].width(), c.mmToPixelsX(10.5));
        EXPECT_EQ(bands[1].right, finder.getClipWidth());
        EXPECT_EQ(finder.getExpectedFrameSize(), std::make_pair(0.0, 0.0));
    }
}

TEST(HolderBasedFrameFinderDia6, WithoutANominalSizeTheSideBandsAreThreeQuartersOfTheClip)
{
    // holder type 3 names no picture size: the whole clip width is the excess
    CqvFilmHolder holder(CqvSizeT<int>(0, 0), CqvSizeT<int>(0, 0), true, false);
    CqvFinderTestController c(&holder);
    c.setSheet(dia6Sheet(0), kDpi);
    CqvHolderBasedFrameFinderDia6 finder(CqvRectT<float>(10, 10, 80, 80), &c, 0, 0);
    runFinder(finder);
    const QVector<CqvRect> bands = finder.sideBands();
    ASSERT_EQ(bands.size(), 2);
    const int expected = c.mmToPixelsX(c.pixelsToMmX(finder.getClipWidth()) * 0.75);
    EXPECT_EQ(bands[0].width(), expected);
    EXPECT_EQ(bands[1].width(), expected);
    EXPECT_EQ(bands[1].right, finder.getClipWidth());
    EXPECT_GT(expected, c.mmToPixelsX(50)) << "about 52.5 of the 70 mm";
}

TEST(HolderBasedFrameFinderDia6, DarkStretchEndsOfOneModelAreSkipped)
{
    // 4 mm of dark film before the picture: the stretch starts there, except for the model whose
    // stretches start at the first row brighter than 75. At 300 dpi the clip is not blurred, so
    // the stretch begins at a dark row, not on a softened slope.
    const double dpi = 300.0;
    struct Case
    {
        int scannerId;
        double expectedTopMm;
    };
    for (const Case& k : {Case {0, kPicture.top() - 4}, Case {CqvHolderBasedFrameFinderDia6::kDarkEndsModel, kPicture.top()}}) {
        std::unique_ptr<CqvFilmHolder> holder = k.scannerId
            ? std::make_unique<CqvFilmHolder>(k.scannerId, false, 0, 0)
            : std::make_unique<CqvFilmHolder>(CqvSizeT<int>(56, 0), CqvSizeT<int>(56, 0), true, false);
        holder->setHolderType(2);
        CqvFinderTestController c(holder.get());
        c.setSheet(dia6Sheet(4, dpi), dpi);
        CqvHolderBasedFrameFinderDia6 finder(CqvRectT<float>(10, 10, 80, 80), &c, 0, 0);
        runFinder(finder);
        ASSERT_EQ(finder.getRuns().size(), 2) << k.scannerId;
        const double top = (k.expectedTopMm - 10) * dpi / 25.4;
        EXPECT_NEAR(finder.getRuns()[0], top, 2) << k.scannerId;
        EXPECT_NEAR(finder.getRuns()[1], (kPicture.bottom() - 10) * dpi / 25.4, 2) << k.scannerId;
    }
}
