// The analysing finders: the same search, the blur from the analysis settings, copies of the
// clip for the view, the bands they searched, and no frames in inches.
#include "Scan/qvHolderBasedAnalyseFrameFinders.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "qvHolderFinderTestSupport.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

namespace {
constexpr double kDpi = 600.0;

QVector<CqvRotatedRectD> runFinder(CqvHolderBasedFrameFinder& finder)
{
    QSignalSpy success(&finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess);
    finder.slotStartFrameFinding();
    EXPECT_EQ(success.count(), 1);
    return success.isEmpty() ? QVector<CqvRotatedRectD>() : success.at(0).at(1).value<QVector<CqvRotatedRectD>>();
}
} // namespace

TEST(HolderBasedAnalyseFrameFinders, SlideKeepsItsPicturesAndBandsAndReportsNoFrames)
{
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    CqvFinderTestController c(&holder);
    QImage sheet = NqvFrameFindingTest::greySheet(int(52 * kDpi / 25.4), int(52 * kDpi / 25.4), 20);
    const QRectF picture(7, 13, 36, 24);
    drawPicture(sheet, picture, kDpi);
    c.setSheet(sheet, kDpi);
    CqvHolderBasedFFAlgorithmSettings settings;
    c.settings = &settings;

    CqvHolderBasedAnalyseFrameFinderSlide finder(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
    EXPECT_TRUE(runFinder(finder).isEmpty());
    ASSERT_EQ(finder.getPixelRects().size(), 1);
    const QImage clip = finder.getClipImage(), blurred = finder.getBlurredImage();
    ASSERT_EQ(clip.size(), QSize(finder.getClipWidth(), finder.getClipHeight()));
    EXPECT_NE(clip, blurred);
    EXPECT_EQ(finder.getVerticalSearchAreas().size(), 2);
    EXPECT_EQ(finder.getHorizontalSearchAreas().size(), 2);

    // blurring switched off in the settings: the two pictures are the same
    settings.isBlurringActive = false;
    CqvHolderBasedAnalyseFrameFinderSlide plain(CqvRectT<float>(0, 0, 50, 50), &c, 0, 0);
    runFinder(plain);
    EXPECT_EQ(plain.getClipImage(), plain.getBlurredImage());
}

TEST(HolderBasedAnalyseFrameFinders, SideBandsComeOutAsTheImageLies)
{
    // a 6 cm picture in a standing and in a lying position: its side bands are vertical areas in
    // the first and horizontal ones in the second
    for (bool lying : {false, true}) {
        CqvFilmHolder holder(CqvSizeT<int>(56, 0), CqvSizeT<int>(56, 0), true, false);
        CqvFinderTestController c(&holder);
        QImage sheet = NqvFrameFindingTest::greySheet(int(100 * kDpi / 25.4), int(100 * kDpi / 25.4), 255);
        const QRectF film = lying ? QRectF(15, 10, 70, 70) : QRectF(10, 15, 70, 70);
        fillMm(sheet, film, kDpi, 40);
        drawPicture(sheet, lying ? QRectF(20, 17, 56, 56) : QRectF(17, 20, 56, 56), kDpi);
        c.setSheet(sheet, kDpi);
        const CqvRectT<float> position = lying ? CqvRectT<float>(10, 10, 90, 80) : CqvRectT<float>(10, 10, 80, 90);
        CqvHolderBasedAnalyseFrameFinderDia6 finder(position, &c, 0, 0);
        runFinder(finder);
        EXPECT_EQ(finder.isTransposed(), lying);
        const QVector<CqvRect> vertical = finder.getVerticalSearchAreas(), horizontal = finder.getHorizontalSearchAreas();
        EXPECT_EQ(vertical.size(), lying ? 0 : 2) << lying;
        EXPECT_EQ(horizontal.size(), lying ? 2 : 0) << lying;
        // in the image's orientation a side band of a lying position spans the position's height
        for (const CqvRect& b : lying ? horizontal : vertical)
            EXPECT_GT(lying ? b.width() : b.height(), 50 * kDpi / 25.4) << lying;
    }
}
