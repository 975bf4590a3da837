#include "Options/qvFilterOptions.h"
#include "Scan/qvFrameFinder.h"
#include "Scan/qvFreeFrameFinder.h"
#include "Scan/qvObjectsDetection.h"
#include "qvFrameFindingTestSupport.h"
#include "qvHolderFinderTestSupport.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <array>

#include <cmath>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A dark photo with a lighter middle on a white sheet of w x h pixels; the photo in pixels.
QImage photoSheet(int w, int h, const QRect& photo)
{
    QImage sheet = NqvFrameFindingTest::greySheet(w, h, 250);
    QPainter p(&sheet);
    p.fillRect(photo, QColor(60, 60, 60));
    p.fillRect(photo.adjusted(photo.width() / 3, photo.height() / 3, -photo.width() / 3, -photo.height() / 3),
        QColor(130, 130, 130));
    return sheet;
}

CqvRectD ordered(const CqvRotatedRectD& r)
{
    const CqvRectD b = r.boundingRect();
    return CqvRectD(std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
        std::max(b.top, b.bottom));
}

CqvRotatedRectD runFinder(const CqvBitmapBase* bitmap)
{
    CqvFrameFinder finder(bitmap);
    QSignalSpy found(&finder, &CqvFrameFinder::signalFoundFrame);
    finder.slotStartProcessing();
    EXPECT_EQ(found.count(), 1);
    return found.isEmpty() ? CqvRotatedRectD() : found[0][0].value<CqvRotatedRectD>();
}

// Exposes the conversion of the object detection's quadrilaterals.
class CqvCandidateFrames : public CqvFreeFrameFinder
{
public:
    using CqvFreeFrameFinder::addCandidateFrames;
    using CqvFreeFrameFinder::CqvFreeFrameFinder;
};
} // namespace

TEST(FrameFinder, FindsThePhotoInTheImagesPhysicalPlaceAtEverySize)
{
    // up to 1024 x 768 the image is searched as it is, a pixel more either way is reduced first
    struct Case
    {
        int w, h;
    };
    for (const Case& k : {Case {1024, 768}, Case {1025, 768}, Case {1024, 769}, Case {3000, 2000}}) {
        const double dpi = 200.0;
        const QRect photo(k.w / 5, k.h / 4, k.w / 2, k.h / 2);
        auto bitmap = NqvFrameFindingTest::bitmapOf(photoSheet(k.w, k.h, photo), dpi);
        // the image lies 1 inch right and half an inch down on the bed
        bitmap->setOrigin(qMakePair(1.0, 0.5));
        const CqvRectD found = ordered(runFinder(bitmap.get()));
        // a reduced copy has fewer pixels: within 3 of its pixels
        const double tolerance = 3.0 / dpi * std::max(1.0, std::max(k.w / 1024.0, k.h / 768.0));
        EXPECT_NEAR(found.left, 1.0 + photo.left() / dpi, tolerance) << k.w << " x " << k.h;
        EXPECT_NEAR(found.top, 0.5 + photo.top() / dpi, tolerance) << k.w << " x " << k.h;
        EXPECT_NEAR(found.right, 1.0 + (photo.right() + 1) / dpi, tolerance) << k.w << " x " << k.h;
        EXPECT_NEAR(found.bottom, 0.5 + (photo.bottom() + 1) / dpi, tolerance) << k.w << " x " << k.h;
    }
}

TEST(FrameFinder, TheOutsetWidensTheFrameWithinTheImageAndNothingGivesZero)
{
    const double dpi = 100.0;
    const QRect photo(200, 150, 400, 300);
    const auto bitmap = NqvFrameFindingTest::bitmapOf(photoSheet(800, 600, photo), dpi);
    const int saved = options().getFoundFramesOutset();
    options().setFFOutset(0);
    const CqvRectD plain = ordered(runFinder(bitmap.get()));
    options().setFFOutset(10);
    const CqvRectD wide = ordered(runFinder(bitmap.get()));
    options().setFFOutset(saved);
    // 10 % of the longer side (4 inches) on both ends of each side
    EXPECT_NEAR(wide.width() - plain.width(), 0.4, 0.01);
    EXPECT_NEAR(wide.height() - plain.height(), 0.4, 0.01);
    EXPECT_NEAR(wide.center().x, plain.center().x, 0.01);

    // a white image has no picture; no image at all is logged
    const auto white = NqvFrameFindingTest::bitmapOf(NqvFrameFindingTest::greySheet(800, 600, 250), dpi);
    EXPECT_EQ(runFinder(white.get()), CqvRotatedRectD());
    CqvLogCapture log;
    EXPECT_EQ(runFinder(nullptr), CqvRotatedRectD());
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvFrameFinder::slotStartProcessing(): had no scaled bitmap")));
}

TEST(FreeFrameFinder, CandidateQuadrilateralsBecomeInchesOnceAround)
{
    // the corners A, C, D, B of a 100 x 50 pixel rectangle at (10, 20)
    SqvDetectedQuad quad;
    quad.A = QPoint(10, 20);
    quad.C = QPoint(10, 70);
    quad.D = QPoint(110, 70);
    quad.B = QPoint(110, 20);
    struct Case
    {
        CqvSizeD resolution;
        bool shift;
        CqvRectD expected;
    };
    const Case cases[] = {
        {CqvSizeD(100, 50), false, CqvRectD(0.1, 0.4, 1.1, 1.4)},
        // film strips in a holder: 1.5 pixels to the right
        {CqvSizeD(100, 50), true, CqvRectD(0.115, 0.4, 1.115, 1.4)},
        // no resolution: 72 dpi
        {CqvSizeD(0, 0), false, CqvRectD(10 / 72.0, 20 / 72.0, 110 / 72.0, 70 / 72.0)},
    };
    for (const Case& k : cases) {
        CqvCandidateFrames finder(nullptr);
        finder.addCandidateFrames({quad}, k.resolution, k.shift);
        ASSERT_EQ(finder.getDetectedRects().size(), 1);
        const CqvRectD r = ordered(finder.getDetectedRects()[0]);
        EXPECT_NEAR(r.left, k.expected.left, 1e-9) << k.shift;
        EXPECT_NEAR(r.top, k.expected.top, 1e-9) << k.shift;
        EXPECT_NEAR(r.right, k.expected.right, 1e-9) << k.shift;
        EXPECT_NEAR(r.bottom, k.expected.bottom, 1e-9) << k.shift;
        EXPECT_NEAR(finder.getDetectedRects()[0].angle(), 0.0, 1e-9);
    }
    // a quadrilateral that is none appends the zero rectangle
    CqvCandidateFrames finder(nullptr);
    finder.addCandidateFrames({SqvDetectedQuad()}, CqvSizeD(100, 100), false);
    ASSERT_EQ(finder.getDetectedRects().size(), 1);
}

TEST(FreeFrameFinder, ASearchWithoutSizeFindsThePhotosAndACancelDeliversNothing)
{
    const double dpi = 150.0;
    QImage sheet = photoSheet(900, 600, QRect(90, 60, 300, 225));
    {
        QPainter p(&sheet);
        p.fillRect(QRect(500, 250, 300, 300), QColor(60, 60, 60));
    }
    CqvFilmHolder holder(CqvSizeT<int>(0, 0), CqvSizeT<int>(0, 0), false, false);
    CqvFinderTestController controller(&holder);
    controller.setSheet(sheet, dpi);
    for (const bool cancelled : {false, true}) {
        if (cancelled) controller.cancel();
        CqvFreeFrameFinder finder(&controller);
        QStringList order;
        QObject::connect(&finder, &CqvFreeFrameFinder::signalFrameFindingSuccess, [&] { order << "success"; });
        QObject::connect(&finder, &CqvBaseFrameFinder::signalFrameFindingFinished, [&] { order << "finished"; });
        QSignalSpy success(&finder, &CqvFreeFrameFinder::signalFrameFindingSuccess);
        finder.slotStartFrameFinding();
        EXPECT_EQ(order, (QStringList {"success", "finished"}));
        ASSERT_EQ(success.count(), 1);
        const auto rects = success[0][0].value<QVector<CqvRotatedRectD>>();
        EXPECT_EQ(rects.size(), cancelled ? 0 : 2);
    }
}

TEST(FreeFrameFinder, FoundPicturesAreOrderedByRowsFromTheTopAndLeftToRightInARow)
{
    // frames as (left, top, width, height) in inches; the expected order by their lefts and tops
    struct Case
    {
        const char* layout;
        std::vector<std::array<double, 4>> frames;
        std::vector<int> order;
    };
    const Case cases[] = {
        // a strip whose tops differ by a row or two, found in the order of the tops
        {"strip", {{1.71, 0.1402, 1.41, 0.94}, {3.27, 0.1401, 1.41, 0.94}, {0.14, 0.1403, 1.41, 0.94}, {4.82, 0.1499, 1.41, 0.93}},
            {2, 0, 1, 3}},
        // frames of unequal height, centred across the strip
        {"unequal", {{1.7, 0.1, 1.4, 0.9}, {0.1, 0.3, 1.4, 0.5}, {3.3, 0.2, 1.4, 0.7}}, {1, 0, 2}},
        // a strip running down the bed: one frame a row
        {"vertical", {{0.1, 2.7, 1.4, 0.9}, {0.1, 0.1, 1.4, 0.9}, {0.12, 1.4, 1.4, 0.9}}, {1, 2, 0}},
        // two rows of prints; a row's right print a little higher than the next row's start
        {"two rows", {{4.0, 0.0, 3.0, 2.0}, {0.0, 0.3, 3.0, 2.0}, {0.2, 2.6, 3.0, 2.0}, {3.9, 2.5, 3.0, 2.0}},
            {1, 0, 2, 3}},
    };
    for (const Case& c : cases) {
        QVector<CqvRotatedRectD> rects;
        for (const auto& f : c.frames) rects.append(CqvRotatedRectD(f[0], f[1], f[0] + f[2], f[1] + f[3], 0.0));
        const QVector<CqvRotatedRectD> found = rects;
        CqvFreeFrameFinder::sortInReadingOrder(rects);
        ASSERT_EQ(rects.size(), int(c.order.size())) << c.layout;
        for (size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(rects[int(i)].rect().left, found[c.order[i]].rect().left) << c.layout << ", place " << i;
    }
}
