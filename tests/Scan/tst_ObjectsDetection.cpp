/*
 * Draws synthetic scans of slide mounts and film strips, runs the detector over them and compares
 * the returned quads with the geometry that was drawn. Scenes are laid out in millimetres and
 * scaled by dpi / 25.4, so drawing and expectation share one scale. A drawn QImage passes through
 * analysisImageOf into an SqvAnalysisImage, then into detectObjects with slide or strip parameters
 * and a cancel flag. Other tests feed small hand-made input to single stages, from grey conversion
 * and edge map to line tracing and overlap removal. The edge map and the blur are also recomputed
 * in plain loops as a reference.
 */
#include "Scan/qvObjectsDetection.h"

#include "qvFrameFindingTestSupport.h"
#include "qvTestLog.h"
#include "qvTestPoolThreads.h"

#include <QtGui/QTransform>

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Takes one byte per pixel, so the QImage has to be an 8-bit one. Fields not set here, such as
// bitsPerPixel, left and top, keep their defaults; tests that need other values change them
// afterwards.
SqvAnalysisImage analysisImageOf(const QImage& grey, double dpi)
{
    SqvAnalysisImage image;
    image.width = grey.width();
    image.height = grey.height();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    // Rows are copied one at a time because QImage pads scan lines to a multiple of four bytes: a
    // row of 7 pixels takes 8 bytes there and 7 here.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(grey.constScanLine(y), image.width, image.pixels.begin() + std::ptrdiff_t(y) * image.width);
    image.resolution = dpi;
    // The right and bottom limits are exclusive, so the whole image ends at its width and height.
    image.right = image.width;
    image.bottom = image.height;
    return image;
}

struct SqvMount
{
    // Measured from the top left corner of the sheet.
    QPointF centreMm;
    // Positive angles turn clockwise as seen on the sheet, since y runs downwards.
    double degrees;
};

// Slide mounts on a bright sheet: a dark 50 x 50 mm mount with a 35 x 23 mm picture window of
// lighter content, each turned about its centre.
QImage mountSheet(const std::vector<SqvMount>& mounts, double dpi, QSizeF sizeMm = QSizeF(150, 90))
{
    // Pixels per millimetre: about 11.81 at 300 dpi, which makes a 50 mm mount about 591 pixels
    // wide.
    const double px = dpi / 25.4;
    QImage sheet = NqvFrameFindingTest::greySheet(int(sizeMm.width() * px), int(sizeMm.height() * px), 250);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const SqvMount& m : mounts) {
        p.save();
        // Moving first and turning second puts the origin at the mount's centre, so the rectangles
        // below can be given around (0, 0). In the other order the centre itself would swing
        // around the sheet's corner.
        p.translate(m.centreMm * px);
        p.rotate(m.degrees);
        p.fillRect(QRectF(-25 * px, -25 * px, 50 * px, 50 * px), QColor(40, 40, 40));
        // Painted over the dark square, this leaves a frame 7.5 mm wide at the left and right and
        // 13.5 mm at the top and bottom.
        p.fillRect(QRectF(-17.5 * px, -11.5 * px, 35 * px, 23 * px), QColor(150, 150, 150));
        // Without this the next mount would be moved and turned relative to the current one.
        p.restore();
    }
    p.end();
    return sheet;
}

// Repeats the transform and window size of mountSheet, so the two must be changed together. The
// corners stay fractional: for a mount at (40, 45) mm, not turned, at 300 dpi, the first one is
// (22.5, 33.5) mm, about (265.7, 395.7) pixels.
std::vector<QPointF> windowCorners(const SqvMount& m, double dpi)
{
    const double px = dpi / 25.4;
    QTransform t;
    t.translate(m.centreMm.x() * px, m.centreMm.y() * px);
    t.rotate(m.degrees);
    std::vector<QPointF> corners;
    for (QPointF c : {QPointF(-17.5, -11.5), QPointF(17.5, -11.5), QPointF(17.5, 11.5), QPointF(-17.5, 11.5)})
        corners.push_back(t.map(c * px));
    return corners;
}

// The largest distance from each drawn corner to the nearest found corner.
double cornerError(const SqvDetectedQuad& q, const std::vector<QPointF>& drawn)
{
    double worst = 0;
    for (const QPointF& d : drawn) {
        double nearest = 1e9;
        // Taking the nearest corner makes the result independent of which letter the detector
        // gives to which corner.
        for (const QPoint& f : {q.A, q.B, q.C, q.D}) nearest = std::min(nearest, std::hypot(f.x() - d.x(), f.y() - d.y()));
        worst = std::max(worst, nearest);
    }
    return worst;
}

// The candidate size is the outer size of the mount in millimetres, although with mountedSlides
// set the quads that come back are expected at the picture window.
SqvObjectDetectionParameters slideParameters()
{
    SqvObjectDetectionParameters p;
    p.candidateSizes = {CqvSizeT<int>(50, 50)};
    p.borderMm = 3;
    p.mountedSlides = true;
    return p;
}
} // namespace

// One straight and one slightly turned mount must each yield a quad whose corners lie within 2
// pixels of the drawn window.
TEST(ObjectsDetection, SlideMountsBecomeTheirPictureWindows)
{
    const double dpi = 300;
    const std::vector<SqvMount> mounts = {{QPointF(40, 45), 0.0}, {QPointF(110, 45), 3.0}};
    const SqvAnalysisImage image = analysisImageOf(mountSheet(mounts, dpi), dpi);
    std::vector<SqvDetectedQuad> found;
    std::atomic<bool> cancel {false};
    TObjectsDetection().detectObjects(image, found, slideParameters(), &cancel);
    ASSERT_EQ(found.size(), 2u);
    for (const SqvMount& m : mounts) {
        double best = 1e9;
        // The best match over all quads is taken, so this check does not rely on the order of the
        // results.
        for (const SqvDetectedQuad& q : found) best = std::min(best, cornerError(q, windowCorners(m, dpi)));
        EXPECT_LE(best, 2.0) << "mount at " << m.centreMm.x() << " turned " << m.degrees;
    }
    for (const SqvDetectedQuad& q : found) EXPECT_EQ(q.score, 100);

    // the same bytes on one thread as on the pool
    std::vector<SqvDetectedQuad> alone;
    {
        SqvPoolThreads one(1);
        TObjectsDetection().detectObjects(image, alone, slideParameters(), &cancel);
    }
    ASSERT_EQ(alone.size(), found.size());
    // Comparing by index also requires the same order of results for both thread counts, not just
    // the same set of quads.
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(alone[i].A, found[i].A);
        EXPECT_EQ(alone[i].D, found[i].D);
    }
}

TEST(ObjectsDetection, AnEmptyOpeningIsNoSlide)
{
    // beside a mounted slide, a 50 x 50 mm opening framed by a dark 4 mm band but holding
    // nothing: its edges make a rectangle of the slide size, whose inside is bright, so it is no
    // slide
    const double dpi = 300, px = dpi / 25.4;
    const SqvMount slide {QPointF(40, 45), 0.0};
    QImage sheet = mountSheet({slide}, dpi);
    {
        // The inner block ends the painter before the sheet is read for the analysis.
        QPainter p(&sheet);
        // The band starts at 81 mm and the mount ends at 65 mm, so 16 mm of bright sheet keep the
        // two apart. The 58 mm outer and 50 mm inner sides leave the band 4 mm wide.
        p.fillRect(QRectF(81 * px, 16 * px, 58 * px, 58 * px), QColor(40, 40, 40));
        p.fillRect(QRectF(85 * px, 20 * px, 50 * px, 50 * px), QColor(250, 250, 250));
    }
    std::vector<SqvDetectedQuad> found;
    std::atomic<bool> cancel {false};
    TObjectsDetection().detectObjects(analysisImageOf(sheet, dpi), found, slideParameters(), &cancel);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_LE(cornerError(found[0], windowCorners(slide, dpi)), 2.0);
}

// Compares three edge maps of the same sheet: one thread, seven threads, and a reference built
// here in separate passes of smoothing, gradient, thinning and thresholding. All must agree byte
// for byte, so a change to a limit or a comparison in detectEdges has to be repeated here.
TEST(ObjectsDetection, EdgeMapIsTheSameOnOneThreadAndOnThePool)
{
    const double dpi = 300;
    const SqvAnalysisImage image = analysisImageOf(mountSheet({{QPointF(40, 45), 2.0}, {QPointF(110, 45), -1.0}}, dpi), dpi);
    TObjectsDetection d;
    for (bool smooth : {true, false}) {
        std::vector<uchar> alone;
        {
            SqvPoolThreads one(1);
            alone = d.detectEdges(image.pixels.data(), image.width, image.height, smooth);
        }
        SqvPoolThreads many(7);
        const std::vector<uchar> pooled = d.detectEdges(image.pixels.data(), image.width, image.height, smooth);
        EXPECT_EQ(pooled, alone) << smooth;
        // Two empty maps would be equal as well; this makes sure that there are edges to compare.
        EXPECT_GT(std::count(pooled.begin(), pooled.end(), uchar(255)), 1000) << smooth;

        // the edge map written out plainly over whole images
        const int w = image.width, h = image.height;
        // The resolution serves as the switch for smoothing: 300 dpi is above the limit of 80 and
        // 50 is below it, and the empty size list does not prevent smoothing.
        const std::vector<double> g = d.smoothImage(image.pixels.data(), w, h, smooth ? 300 : 50, {});
        std::vector<double> m(size_t(w * h), 0.0);
        std::vector<int> dir(size_t(w * h), 0);
        // The three outermost rows and columns get no gradient and stay 0.
        for (int y = 3; y <= h - 4; ++y)
            for (int x = 3; x <= w - 4; ++x) {
                auto at = [&](int dx, int dy) { return g[size_t((y + dy) * w + x + dx)]; };
                // The Sobel operator: gx grows towards brighter pixels on the right, gy towards
                // brighter pixels below.
                const double gx = -at(-1, -1) + at(1, -1) - 2 * at(-1, 0) + 2 * at(1, 0) - at(-1, 1) + at(1, 1);
                const double gy = -at(-1, -1) - 2 * at(0, -1) - at(1, -1) + at(-1, 1) + 2 * at(0, 1) + at(1, 1);
                m[size_t(y * w + x)] = std::sqrt(gx * gx + gy * gy);
                double a = 90.0;
                // A gradient with next to no horizontal part counts as 90 degrees, which also
                // avoids a division by zero.
                if (std::fabs(gx) >= 0.01) {
                    a = std::atan(gy / gx) * 180.0 / 3.14159265358979;
                    // Opposite gradients lie on the same axis, so angles are folded into 0 to 180:
                    // gx = 1 and gy = -1 give -45, which becomes 135.
                    if (a < 0) a += 180.0;
                }
                // Each axis covers 45 degrees around its value. The one for 0 wraps around, so 10
                // and 170 degrees both give 0.
                dir[size_t(y * w + x)] = a < 22.5 || a >= 157.5 ? 0 : (a < 67.5 ? 45 : (a < 112.5 ? 90 : 135));
            }
        std::vector<double> sup(size_t(w * h), 0.0);
        // Ends one row and column earlier than the gradient loop, so the outermost gradient cells
        // serve as neighbours but are not edges themselves.
        for (int y = 3; y <= h - 5; ++y)
            for (int x = 3; x <= w - 5; ++x) {
                const int i = y * w + x;
                // Index distance to the neighbour along the gradient: right for 0, below right for
                // 45, below for 90, below left for 135. The neighbour on the other side is the
                // same distance back.
                const int o = dir[size_t(i)] == 0 ? 1 : dir[size_t(i)] == 45 ? w + 1 : dir[size_t(i)] == 90 ? w : w - 1;
                const double v = m[size_t(i)];
                // A tie keeps the pixel: where two neighbours across an edge are equally strong,
                // both survive and the edge is two pixels wide.
                sup[size_t(i)] = v >= m[size_t(i - o)] && v >= m[size_t(i + o)] ? v : 0.0;
            }
        std::vector<uchar> reference(size_t(w * h), 0);
        for (int y = 3; y <= h - 5; ++y)
            for (int x = 3; x <= w - 5; ++x) {
                const double v = sup[size_t(y * w + x)];
                bool strongNeighbour = false;
                // A weak value from 12 to 20 needs a value above 20 among its eight neighbours.
                // This is a single step, not a chain: a weak pixel that touches just another
                // accepted weak pixel stays 0.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) strongNeighbour = strongNeighbour || sup[size_t((y + dy) * w + x + dx)] > 20;
                reference[size_t(y * w + x)] = v > 20 || (v >= 12 && strongNeighbour) ? 255 : 0;
            }
        EXPECT_EQ(pooled, reference) << smooth;
    }
}

TEST(ObjectsDetection, NothingFromAnEmptySheetACancelledRunOrAnUnreadableImage)
{
    const double dpi = 300;
    std::atomic<bool> cancel {false};
    std::vector<SqvDetectedQuad> found;
    TObjectsDetection().detectObjects(analysisImageOf(mountSheet({}, dpi), dpi), found, slideParameters(), &cancel);
    EXPECT_TRUE(found.empty());

    // The flag is set before the run starts, so a sheet with a mount on it must give nothing
    // either.
    cancel = true;
    TObjectsDetection().detectObjects(
        analysisImageOf(mountSheet({{QPointF(40, 45), 0.0}}, dpi), dpi), found, slideParameters(), &cancel);
    EXPECT_TRUE(found.empty());

    SqvAnalysisImage sixteen = analysisImageOf(mountSheet({{QPointF(40, 45), 0.0}}, dpi), dpi);
    // Just the declared depth changes; the buffer still holds one byte per pixel.
    sixteen.bitsPerPixel = 16;
    // Capturing starts after the earlier runs, so the list below holds the messages of the 16-bit
    // run alone.
    CqvLogCapture log;
    // Were the flag still set, the empty result could come from the cancellation instead of the
    // pixel depth.
    cancel = false;
    TObjectsDetection().detectObjects(sixteen, found, slideParameters(), &cancel);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(log.lines(), QStringList {"qvDebug: TObjectsDetection::toGrayscale: conversion did not succeed."});
}

// The crop from left = 1 to right = 3 keeps columns 1 and 2, which are pixels 1, 2, 4 and 5 of the
// six.
TEST(ObjectsDetection, ThirtyTwoBitImagesAreReadFromOneByteOfEachPixel)
{
    SqvAnalysisImage image;
    image.bitsPerPixel = 32;
    image.width = 3;
    image.height = 2;
    image.left = 1;
    image.right = 3;
    image.bottom = 2;
    // Pixel i starts with the bytes 10 * i and 10 * i + 1, so the result tells which byte was
    // read: pixel 4 gives 40 for the first and 41 for the second. Four channels select the first
    // byte, three the second.
    for (int i = 0; i < 6; ++i) image.pixels.insert(image.pixels.end(), {uchar(10 * i), uchar(10 * i + 1), 0, 0});
    image.channels = 4;
    EXPECT_EQ(TObjectsDetection::toGrayscale(image), (std::vector<uchar> {10, 20, 40, 50}));
    image.channels = 3;
    EXPECT_EQ(TObjectsDetection::toGrayscale(image), (std::vector<uchar> {11, 21, 41, 51}));
}

TEST(ObjectsDetection, SmoothingNeedsEightyDpiAndLargeFrames)
{
    QImage sheet = NqvFrameFindingTest::greySheet(20, 20, 0);
    // With a single white pixel on black, the smoothed output is the kernel itself times 255, so
    // its weights can be read off directly.
    sheet.setPixelColor(10, 10, QColor(255, 255, 255));
    const SqvAnalysisImage image = analysisImageOf(sheet, 80);
    TObjectsDetection d;
    struct Case
    {
        double dpi;
        std::vector<CqvSizeT<int>> sizes;
        bool smoothed;
    };
    // The limits from both sides: 79 dpi is too low and 80 is enough. A size of 40 x 20 still
    // allows smoothing, while 39 x 60 prevents it even next to a 50 x 50 one.
    const Case cases[] = {{79, {}, false}, {80, {}, true}, {80, {{40, 20}}, true}, {80, {{50, 50}, {39, 60}}, false}};
    for (const Case& c : cases) {
        const std::vector<double> out = d.smoothImage(image.pixels.data(), 20, 20, c.dpi, c.sizes);
        // the peak spread by the 5 x 5 kernel: 15 / 159 of it stays
        EXPECT_DOUBLE_EQ(out[10 * 20 + 10], c.smoothed ? 255.0 * 15 / 159 : 255.0) << c.dpi;
        // Two columns from the peak is the edge of the 5 x 5 kernel, with a weight of 5 / 159.
        // Without smoothing the bytes come back unchanged as doubles.
        EXPECT_DOUBLE_EQ(out[10 * 20 + 12], c.smoothed ? 255.0 * 5 / 159 : 0.0) << c.dpi;
    }
}

// Both limits have to be met. At 100 dpi the count decides, so 19 points fail and 20 pass; at 300
// dpi the same 20 points are shorter than 2 mm and fail.
TEST(ObjectsDetection, TracedLinesNeedTwentyPointsAndTwoMillimetres)
{
    struct Case
    {
        int points;
        double dpi;
        size_t lines;
    };
    // 2 mm are 7.9 pixels at 100 dpi and 23.6 at 300
    const Case cases[] = {{19, 100, 0}, {20, 100, 1}, {20, 300, 0}, {30, 300, 1}};
    for (const Case& c : cases) {
        const int w = 20, h = 40;
        std::vector<uchar> edges(size_t(w * h), 0);
        // A vertical run in column 8 from row 3 to row 2 + points, which is why the lowest point
        // is expected at 2 + points.
        for (int y = 3; y < 3 + c.points; ++y) edges[size_t(y * w + 8)] = 255;
        const std::vector<SqvDetectedLine> lines = TObjectsDetection().traceLines(edges, w, h, c.dpi);
        ASSERT_EQ(lines.size(), c.lines) << c.points << " points at " << c.dpi;
        if (c.lines) {
            // x = 8, whether its normal points right (theta 0) or left (theta pi, rho negative)
            EXPECT_NEAR(lines[0].rho / std::cos(lines[0].theta), 8.0, 1e-6);
            EXPECT_TRUE(lines[0].isSteep());
            EXPECT_EQ(lines[0].pointCount, c.points);
            // steep: the lowest point first
            EXPECT_EQ(lines[0].y1, 2 + c.points);
            EXPECT_EQ(lines[0].y2, 3);
        }
        // every traced pixel is marked, stored or not
        EXPECT_EQ(edges[size_t(3 * w + 8)], 128);
    }
}

// The first two lines differ by 1.5 pixels in rho and 0.005 radians in theta and count as one; the
// third, 30 pixels away, is left alone. With the same rho but 0.02 radians between them, both
// lines are kept.
TEST(ObjectsDetection, DuplicateLinesKeepTheOneWithMorePoints)
{
    auto line = [](double rho, double theta, int count) {
        SqvDetectedLine l;
        l.rho = rho;
        l.theta = theta;
        l.x1 = int(rho);
        l.y1 = 100;
        l.x2 = int(rho);
        l.y2 = 10;
        l.pointCount = count;
        return l;
    };
    std::vector<SqvDetectedLine> lines = {line(50, 0.0, 40), line(51.5, 0.005, 60), line(80, 0.0, 30)};
    TObjectsDetection::removeDuplicateLines(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pointCount, 60);
    // far enough apart in angle, both stay
    std::vector<SqvDetectedLine> apart = {line(50, 0.0, 40), line(51.5, 0.02, 60)};
    TObjectsDetection::removeDuplicateLines(apart);
    EXPECT_EQ(apart.size(), 2u);
}

TEST(ObjectsDetection, SizeRulesAndPointCountSteps)
{
    const int R = 300;
    // The tolerance is 3 mm in pixels: 35.4 rounds to 35 at 300 dpi.
    const int T = int(std::lround(3 * R / 25.4));
    auto px = [R](double mm) { return mm * R / 25.4; };
    // matchesSize works in pixels, so the 36 x 24 mm frame is given as 425 x 283.
    const std::vector<CqvSizeT<int>> sizes = {CqvSizeT<int>(int(px(36) + 0.5), int(px(24) + 0.5))};
    EXPECT_TRUE(TObjectsDetection::matchesSize(px(36), px(24), sizes, T));
    // Width and height may be swapped, so upright and lying frames both match.
    EXPECT_TRUE(TObjectsDetection::matchesSize(px(24), px(36), sizes, T));
    // 40 x 30 mm is about 47 and 71 pixels off, both more than the tolerance of 35.
    EXPECT_FALSE(TObjectsDetection::matchesSize(px(40), px(30), sizes, T));

    for (auto [r, step] : {std::pair {100, 2}, {101, 3}, {150, 3}, {151, 4}})
        EXPECT_EQ(TObjectsDetection::pointCountStep(r), step) << r;
    std::vector<SqvDetectedLine> lines(4);
    // Sorted, the counts are 20, 21, 23 and 40, with gaps of 1, 2 and 17. The step of 2 at 100 dpi
    // is first reached at 23, the step of 4 at 151 dpi at 40.
    const int counts[] = {21, 20, 40, 23};
    for (int i = 0; i < 4; ++i) lines[size_t(i)].pointCount = counts[i];
    EXPECT_EQ(TObjectsDetection::pointCountThreshold(lines, 100), 23);
    EXPECT_EQ(TObjectsDetection::pointCountThreshold(lines, 151), 40);
    // A single line has no gap to another count, and the threshold is 0.
    EXPECT_EQ(TObjectsDetection::pointCountThreshold({lines[0]}, 100), 0);
}

namespace {
// Builds a line in normal form without end points: rho is the x position of a vertical line (theta
// 0) and the y position of a horizontal one (theta pi / 2).
SqvDetectedLine straight(double rho, bool vertical)
{
    SqvDetectedLine l;
    l.rho = rho;
    l.theta = vertical ? 0.0 : kPi / 2;
    return l;
}

// The order left, right, bottom, top in the array matters, since the corners are computed from it:
// in the tests below corner B comes out at the right and bottom, corner C at the left and top.
// Every side gets the same gap, so the gap sums rank the candidates as the gap argument does.
SqvRectCandidate box(double left, double top, double right, double bottom, int gap)
{
    SqvRectCandidate c;
    c.lines[0] = straight(left, true);
    c.lines[1] = straight(right, true);
    c.lines[2] = straight(bottom, false);
    c.lines[3] = straight(top, false);
    std::fill(std::begin(c.gaps), std::end(c.gaps), gap);
    return c;
}
} // namespace

TEST(ObjectsDetection, CandidatesOutsideOrOverlappingAreRemoved)
{
    std::vector<SqvRectCandidate> candidates = {box(10, 10, 100, 50, 0), box(10, 10, 99, 50, 0)};
    // In an image 100 pixels wide the last column is 99, so a right side at 100 is already outside
    // and one at 99 is kept.
    TObjectsDetection::removeOutside(candidates, 100, 60);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].cornerB(), QPoint(99, 50));

    // of two overlapping candidates with equal gap sums the current one goes
    std::vector<SqvRectCandidate> tie = {box(10, 10, 100, 60, 4), box(30, 20, 120, 70, 4), box(300, 10, 400, 60, 9)};
    TObjectsDetection::removeOverlaps(tie, 100);
    ASSERT_EQ(tie.size(), 2u);
    EXPECT_EQ(tie[0].cornerC(), QPoint(30, 20));
    // otherwise the one with the larger gap sum
    std::vector<SqvRectCandidate> worse = {box(10, 10, 100, 60, 2), box(30, 20, 120, 70, 4)};
    TObjectsDetection::removeOverlaps(worse, 100);
    ASSERT_EQ(worse.size(), 1u);
    EXPECT_EQ(worse[0].cornerC(), QPoint(10, 10));
}

TEST(ObjectsDetection, BoxBlurSweepsColumnsInPlaceAndHistogramCounts)
{
    // the sweep written out plainly: column by column, each value stored at once
    auto sweep = [](std::vector<uchar> im, int w, int h, int k) {
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                int sum = 0;
                // Positions outside the image are clamped to its border, which repeats the border
                // pixels. The window therefore keeps its full cell count, 9 for k = 1, and the
                // division drops the fraction.
                for (int dx = -k; dx <= k; ++dx)
                    for (int dy = -k; dy <= k; ++dy)
                        sum += im[size_t(std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1))];
                im[size_t(y * w + x)] = uchar(sum / ((2 * k + 1) * (2 * k + 1)));
            }
        return im;
    };
    struct Size
    {
        int w, h, k;
    };
    // Some sizes are smaller than the window, such as 5 x 3 with k = 3, whose window is 7 x 7.
    for (const Size& z : {Size {7, 5, 1}, Size {37, 23, 1}, Size {37, 23, 2}, Size {6, 1, 2}, Size {1, 9, 1}, Size {5, 3, 3},
             Size {70, 31, 1}, Size {41, 2, 2}, Size {53, 4, 3}, Size {30, 17, 4},
             // radius 1 in blocks of 64 columns as wavefronts: whole blocks and the rest, one
             // and two rows, a block that just fits
             Size {257, 97, 1}, Size {200, 3, 1}, Size {131, 2, 1}, Size {140, 1, 1}, Size {66, 40, 1}}) {
        std::vector<uchar> noise(size_t(z.w * z.h));
        // A fixed seed gives the same noise on each run, so a mismatch can be reproduced.
        quint32 state = 5;
        for (uchar& b : noise) {
            state = state * 1664525u + 1013904223u;
            b = uchar(state >> 24);
        }
        std::vector<uchar> blurred = noise;
        TObjectsDetection::boxblurImage(blurred.data(), z.w, z.h, z.k);
        EXPECT_EQ(blurred, sweep(noise, z.w, z.h, z.k)) << z.w << " x " << z.h << ", k " << z.k;
    }
    const int w = 7, h = 5;
    std::vector<uchar> image(size_t(w * h));
    for (int i = 0; i < w * h; ++i) image[size_t(i)] = uchar((i * 37) % 251);

    CqvLogCapture log;
    std::vector<uchar> unchanged = image;
    // Radius 0 leaves the image as it is and a null pointer is turned away; each logs one message,
    // and the check below expects them in this order.
    TObjectsDetection::boxblurImage(unchanged.data(), w, h, 0);
    EXPECT_EQ(unchanged, image);
    TObjectsDetection::boxblurImage(nullptr, w, h, 1);
    EXPECT_EQ(log.lines(), (QStringList {"qvDebug: TTObjectsDetection::boxblurImage: kernelsize >= 0!",
                               "qvDebug: TObjectsDetection::boxblurImage: data == NULL"}));

    int histogram[256];
    // Filled with 7 to show that the array is cleared before counting, even when there are no
    // bytes to count.
    std::fill(std::begin(histogram), std::end(histogram), 7);
    TObjectsDetection::generateHistogram(image.data(), 0, histogram);
    EXPECT_EQ(std::count(std::begin(histogram), std::end(histogram), 0), 256);
    const uchar bytes[] = {3, 3, 250};
    // The histogram is used again without a reset, so these counts also show that nothing is added
    // up across calls.
    TObjectsDetection::generateHistogram(bytes, 3, histogram);
    EXPECT_EQ(histogram[3], 2);
    EXPECT_EQ(histogram[250], 1);
}

namespace {
// A 35 mm strip running down a bright sheet at 300 dpi: dark film, five pictures 23 mm across
// and 34 mm long at a spacing of 36 mm, each a soft ramp (content without inner edges). The
// third picture's separators are missing: it fades from the film's tone and back, or is left
// out entirely.
QImage stripSheet(bool thirdHasContent)
{
    const double px = 300 / 25.4;
    QImage sheet = NqvFrameFindingTest::greySheet(int(60 * px), int(200 * px), 250);
    QPainter p(&sheet);
    // The film runs from 10 to 45 mm and the pictures from 16 to 39 mm, which leaves 6 mm of film
    // on either side.
    p.fillRect(QRectF(10 * px, 5 * px, 35 * px, 190 * px), QColor(30, 30, 30));
    for (int k = 0; k < 5; ++k) {
        const QRectF picture(16 * px, (10 + 36 * k) * px, 23 * px, 34 * px);
        QLinearGradient ramp(picture.topLeft(), picture.bottomLeft());
        if (k == 2) {
            // Leaving the picture out keeps the plain film tone from 80 to 118 mm.
            if (!thirdHasContent) continue;
            // Starting and ending in the film's tone gives no edge at either end, so this picture
            // has content but no separators.
            ramp.setColorAt(0, QColor(30, 30, 30));
            ramp.setColorAt(0.5, QColor(90, 90, 90));
            ramp.setColorAt(1, QColor(30, 30, 30));
        } else {
            ramp.setColorAt(0, QColor(100, 100, 100));
            ramp.setColorAt(1, QColor(160, 160, 160));
        }
        p.fillRect(picture, ramp);
    }
    p.end();
    return sheet;
}
} // namespace

TEST(ObjectsDetection, FilmStripFramesWithAMissingPictureInserted)
{
    // No candidate sizes are given here; the strip mode is run with the border and the flag alone.
    SqvObjectDetectionParameters strip;
    strip.borderMm = 3;
    strip.filmStrip = true;
    std::atomic<bool> cancel {false};
    const double px = 300 / 25.4;
    // A gap with content gets a frame inserted, five in all; a uniform gap is left empty, so four
    // remain.
    for (bool content : {true, false}) {
        SCOPED_TRACE(content ? "picture without separators" : "uniform gap");
        std::vector<SqvDetectedQuad> found;
        TObjectsDetection().detectObjects(analysisImageOf(stripSheet(content), 300), found, strip, &cancel);
        ASSERT_EQ(found.size(), content ? 5u : 4u);
        int inserted = 0;
        for (const SqvDetectedQuad& q : found) {
            EXPECT_NEAR(q.C.x(), 16 * px, 3);
            EXPECT_NEAR(q.D.x(), 39 * px, 3);
            // A score of 10 marks an inserted frame, 100 one that was found by its edges. The
            // second picture ends at 46 + 34 = 80 mm and the fourth starts at 10 + 3 * 36 = 118
            // mm, which bounds the inserted one.
            if (q.score == 10) {
                ++inserted;
                // between the second picture's end and the fourth's start
                EXPECT_NEAR(std::min(q.C.y(), q.A.y()), 80 * px, 6);
                EXPECT_NEAR(std::max(q.C.y(), q.A.y()), 118 * px, 6);
            } else {
                EXPECT_EQ(q.score, 100);
            }
        }
        EXPECT_EQ(inserted, content ? 1 : 0);
    }
}

TEST(ObjectsDetection, AStripEndBorderingAUniformBandIsNoSeparator)
{
    // four 35 mm pictures 2 mm apart, and before the first a 15 mm band of even tone as wide as
    // they are (a blank leader): the leader's upper end borders a uniform band and is left out,
    // so the walk starts at the leader's lower end, next to the first picture, and finds all four
    const double px = 300 / 25.4;
    QImage sheet = NqvFrameFindingTest::greySheet(int(60 * px), int(200 * px), 250);
    {
        QPainter p(&sheet);
        p.fillRect(QRectF(10 * px, 1 * px, 35 * px, 194 * px), QColor(30, 30, 30));
        // The leader spans 3 to 18 mm and the first picture starts at 20 mm, so the space between
        // them looks like the 2 mm between two pictures.
        p.fillRect(QRectF(16 * px, 3 * px, 23 * px, 15 * px), QColor(100, 100, 100));
        for (int k = 0; k < 4; ++k) {
            const QRectF picture(16 * px, (20 + 37 * k) * px, 23 * px, 35 * px);
            QLinearGradient ramp(picture.topLeft(), picture.bottomLeft());
            ramp.setColorAt(0, QColor(100, 100, 100));
            ramp.setColorAt(1, QColor(160, 160, 160));
            p.fillRect(picture, ramp);
        }
    }
    SqvObjectDetectionParameters strip;
    strip.borderMm = 3;
    strip.filmStrip = true;
    std::atomic<bool> cancel {false};
    std::vector<SqvDetectedQuad> found;
    TObjectsDetection().detectObjects(analysisImageOf(sheet, 300), found, strip, &cancel);
    ASSERT_EQ(found.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        // Indexing by k relies on the frames coming back from top to bottom.
        const SqvDetectedQuad& q = found[size_t(k)];
        // A frame inserted by guess would score 10, so this also requires that all four were
        // really found.
        EXPECT_EQ(q.score, 100) << k;
        EXPECT_NEAR(std::min(q.C.y(), q.A.y()), (20 + 37 * k) * px, 4) << k;
        EXPECT_NEAR(std::max(q.C.y(), q.A.y()), (55 + 37 * k) * px, 4) << k;
    }
}

TEST(ObjectsDetection, FramesSharingASeparatorGiveItToTheSteadierSide)
{
    // three 36 mm frames without gaps between them: the middle one of even tone, the outer ones
    // ramps across the strip. Each shared separator stays with the frame whose rows next to it
    // vary, and the even frame starts and ends 4 pixels inside it.
    const double px = 300 / 25.4;
    QImage sheet = NqvFrameFindingTest::greySheet(int(60 * px), int(200 * px), 250);
    {
        QPainter p(&sheet);
        p.fillRect(QRectF(10 * px, 5 * px, 35 * px, 190 * px), QColor(30, 30, 30));
        for (int k = 0; k < 3; ++k) {
            const QRectF picture(16 * px, (10 + 36 * k) * px, 23 * px, 36 * px);
            if (k == 1) {
                p.fillRect(picture, QColor(60, 60, 60));
                continue;
            }
            // The ramp runs from left to right, so the pixels within each row vary, right up to
            // the shared separators.
            QLinearGradient ramp(picture.topLeft(), picture.topRight());
            ramp.setColorAt(0, QColor(100, 100, 100));
            ramp.setColorAt(1, QColor(200, 200, 200));
            p.fillRect(picture, ramp);
        }
    }
    SqvObjectDetectionParameters strip;
    strip.borderMm = 3;
    strip.filmStrip = true;
    std::atomic<bool> cancel {false};
    std::vector<SqvDetectedQuad> found;
    TObjectsDetection().detectObjects(analysisImageOf(sheet, 300), found, strip, &cancel);
    ASSERT_EQ(found.size(), 3u);
    int top[3], bottom[3];
    for (int k = 0; k < 3; ++k) {
        const SqvDetectedQuad& q = found[size_t(k)];
        // Minimum and maximum give top and bottom without relying on which of the two corners is
        // the upper one.
        top[k] = std::min(q.C.y(), q.A.y());
        bottom[k] = std::max(q.C.y(), q.A.y());
        // The tolerance of 6 pixels has to cover the 4 by which the middle frame starts late.
        EXPECT_NEAR(top[k], (10 + 36 * k) * px, 6) << k;
    }
    // Checked exactly, not within a tolerance: the whole distance between neighbouring frames is
    // the 4 pixels taken from the even one, at its top here and at its bottom in the next line.
    EXPECT_EQ(top[1], bottom[0] + 4);
    EXPECT_EQ(top[2], bottom[1] + 4);
    // the even frame gave up 4 pixels at either end, the ramps none: it is the shortest,
    // although the edges found around it lie a few pixels wider apart than the ramps' edges
    EXPECT_LT(bottom[1] - top[1], (bottom[0] - top[0] + bottom[2] - top[2]) / 2.0 - 2);
}
