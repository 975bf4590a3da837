#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterCloneToolAlpha.h"

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"
#include "Platform/qvSimd.h"

#include "qvTestLog.h"
#include "qvTestPoolThreads.h"
#include "tst_FilterCloneToolFixtures.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace NqvCloneToolFixtures;
using NqvTestBitmaps::allSamplesOf;
using NqvTestBitmaps::makeBitmap;
using NqvTestBitmaps::pixel;
using NqvTestPixels::Bi;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA8;

namespace {
// 200 x 120 pixels at 100 dpi: one pixel is 0.01 inch.
constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr double kDpi = 100.0;
const CqvRectD kWholeFrame(0.0, 0.0, 2.0, 1.2);

template<class P>
bool samePixel(const CqvBitmapT<P>& a, int ax, int ay, const CqvBitmapT<P>& b, int bx, int by)
{
    for (int c = 0; c < P::channels; ++c)
        if (pixel(a, ax, ay)[c] != pixel(b, bx, by)[c]) return false;
    return true;
}

// The filter painting the strokes of mask `id` over the whole frame.
std::unique_ptr<CqvFilterCloneTool> filterFor(const QString& id, const CqvRectD& frame = kWholeFrame)
{
    auto filter = std::make_unique<CqvFilterCloneTool>(QStringLiteral("qvCloneTool"), nullptr);
    filter->setParameter(cloneSettings(id, frame));
    return filter;
}

// The strokes painted into a copy of `input` by one run.
template<class P>
std::unique_ptr<CqvBitmapT<P>> paint(const CqvBitmapT<P>& input, const CqvCloneUndoPaths& paths,
    const CqvRectD& frame = kWholeFrame)
{
    SqvListedCloneMask listed(QStringLiteral("CloneTest"), paths);
    auto filter = filterFor(listed.id, frame);
    auto in = copyOf(input);
    auto out = makeBitmap<P>(input.getWidth(), input.getHeight(), input.getColorMode());
    EXPECT_TRUE(runClone(*filter, *in, *out));
    return out;
}

// A 100 x 1 alpha strip of one value over a 100 x 1 image row.
struct SqvKernelRow
{
    QImage alpha;
    QImage coverage;
    QRect rect;
};

SqvKernelRow kernelRow(int alphaValue)
{
    SqvKernelRow row;
    row.rect = QRect(0, 0, kWidth, 1);
    row.alpha = QImage(kWidth, 1, QImage::Format_RGB32);
    row.alpha.fill(qRgb(alphaValue, alphaValue, alphaValue));
    row.coverage = QImage(kWidth, kHeight, QImage::Format_Grayscale8);
    row.coverage.fill(0);
    return row;
}
} // namespace

template<class P>
class FilterCloneToolTyped : public ::testing::Test
{ };
using CloneTypes = ::testing::Types<RGBA8, RGB16>;
TYPED_TEST_SUITE(FilterCloneToolTyped, CloneTypes);

// The edge cases of the painting rules, each on the pattern image of both pixel types.
TYPED_TEST(FilterCloneToolTyped, PaintingRules)
{
    using P = TypeParam;
    const auto input = makePatternBitmap<P>(kWidth, kHeight, kDpi);
    // Radius 0.1 inch (10 pixels), hardness 0.84: the outer radius R is 0.104 inch. The stamp's
    // gradient is centred one pixel right of and below the point (the alpha image's centre is
    // that of a rectangle starting at (1, 1)), so it is opaque from (93, 53) to (109, 69).
    const SqvCloneUndoPath one = stroke({{1.0, 0.6}}, {0.4, 0.6}, 0.1f, 0.84f, 1.0f);

    struct Case
    {
        const char* name;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a one-point stroke is one round stamp, opaque within r x h and nothing beyond R",
            [&] {
                const auto out = paint(*input, {one});
                EXPECT_TRUE(samePixel(*out, 100, 60, *input, 40, 60));
                EXPECT_TRUE(samePixel(*out, 106, 60, *input, 46, 60));
                EXPECT_TRUE(samePixel(*out, 100, 55, *input, 40, 55));
                EXPECT_TRUE(samePixel(*out, 113, 60, *input, 113, 60));
                EXPECT_TRUE(samePixel(*out, 100, 47, *input, 100, 47));
                EXPECT_TRUE(samePixel(*out, 109, 69, *input, 109, 69)) << "corner of the box, outside the circle";
            }},
        {"equal consecutive points paint nothing more",
            [&] {
                SqvCloneUndoPath twice = one;
                twice.points.push_back(twice.points.front());
                EXPECT_EQ(allSamplesOf(*paint(*input, {twice})), allSamplesOf(*paint(*input, {one})));
            }},
        {"a point after (-1, -1) inch has no predecessor: it is a stamp, no segment joins them",
            [&] {
                auto shifted = copyOf(*input);
                shifted->setOrigin(qMakePair(-1.5, -1.5));
                // (-1, -1) lies at pixel (50, 50), (-1, -0.5) at (50, 100).
                const auto out = paint(*shifted, {stroke({{-1.0, -1.0}, {-1.0, -0.5}}, {-0.6, -1.0}, 0.05f, 0.9f, 1.0f)},
                    CqvRectD(-1.5, -1.5, 0.5, -0.3));
                EXPECT_TRUE(samePixel(*out, 50, 75, *shifted, 50, 75)) << "between the two points";
                // The point itself equals the run's "no previous point" and is passed over.
                EXPECT_TRUE(samePixel(*out, 50, 50, *shifted, 50, 50));
                EXPECT_TRUE(samePixel(*out, 50, 100, *shifted, 90, 100)) << "the stamp clones from its own offset";
            }},
        {"a stroke of two points paints the segment between them",
            [&] {
                const auto out = paint(*input, {stroke({{1.0, 0.3}, {1.0, 0.9}}, {0.4, 0.3}, 0.1f, 0.84f, 1.0f)});
                EXPECT_TRUE(samePixel(*out, 100, 60, *input, 40, 60));
                EXPECT_TRUE(samePixel(*out, 100, 85, *input, 40, 85));
            }},
        {"a second stroke clones from and blends onto the first one's result",
            [&] {
                const SqvCloneUndoPath second = stroke({{1.6, 0.6}}, {1.0, 0.6}, 0.05f, 0.9f, 1.0f);
                const auto out = paint(*input, {one, second});
                EXPECT_TRUE(samePixel(*out, 160, 60, *input, 40, 60)) << "the first stroke's copy, cloned again";
            }},
        {"a source partly outside the frame rectangle leaves those destination pixels unchanged",
            [&] {
                // Frame x from 0 to 0.4 inch; the source is centred on its right edge.
                const auto out = paint(*input, {one}, CqvRectD(0.0, 0.0, 0.4, 1.2));
                EXPECT_TRUE(samePixel(*out, 97, 60, *input, 37, 60));
                EXPECT_TRUE(samePixel(*out, 100, 60, *input, 40, 60)) << "the frame's right edge is inside";
                EXPECT_TRUE(samePixel(*out, 103, 60, *input, 103, 60));
            }},
        {"a disabled stroke is skipped and the strokes after it are painted",
            [&] {
                SqvCloneUndoPath off = one;
                off.disabled = true;
                const SqvCloneUndoPath later = stroke({{1.6, 0.3}}, {0.2, 0.3}, 0.05f, 0.9f, 1.0f);
                const auto out = paint(*input, {off, later});
                EXPECT_TRUE(samePixel(*out, 100, 60, *input, 100, 60));
                EXPECT_TRUE(samePixel(*out, 160, 30, *input, 20, 30));
            }},
        {"a dirty area of one row goes back into the auxiliary bitmap for the next stroke",
            [&] {
                // Centred 9.2 pixels above the image: only row 0 is painted (from row 0 at x 40).
                const SqvCloneUndoPath edge = stroke({{1.0, -0.092}}, {0.4, -0.092}, 0.1f, 0.99f, 1.0f);
                const SqvCloneUndoPath next = stroke({{1.5, 0.6}}, {1.0, 0.0}, 0.05f, 0.9f, 1.0f);
                const auto out = paint(*input, {edge, next});
                ASSERT_TRUE(samePixel(*out, 100, 0, *input, 40, 0));
                EXPECT_TRUE(samePixel(*out, 150, 60, *input, 40, 0)) << "cloned from the painted row";
            }},
        {"an unset scan-frame enclosure leaves one source pixel, so almost nothing is cloned",
            [&] {
                const auto out = paint(*input, {one}, CqvRectD());
                EXPECT_EQ(allSamplesOf(*out), allSamplesOf(*input));
            }},
        {"a stroke wholly outside the image paints nothing",
            [&] {
                const auto out = paint(*input, {stroke({{3.0, 0.6}}, {0.4, 0.6}, 0.1f, 0.84f, 1.0f)});
                EXPECT_EQ(allSamplesOf(*out), allSamplesOf(*input));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// The kernel's weight rule, on a row of the pattern against a flat base.
TYPED_TEST(FilterCloneToolTyped, KernelWeights)
{
    using P = TypeParam;
    const auto source = makePatternBitmap<P>(kWidth, kHeight, kDpi);
    auto base = makeBitmap<P>(kWidth, kHeight, EqvColorMode_RGB);
    P white {};
    for (int c = 0; c < P::channels; ++c) white[c] = P::maxValue;
    base->fill(white);
    const QRect frame(0, 0, kWidth, kHeight);
    const auto blendRow = [&](CqvBitmapT<P>& destination, SqvKernelRow& row, float opacity, int y) {
        const QRect r(0, y, kWidth, 1);
        return CqvFilterCloneTool::copyPasteWithAlphaMap(
            source.get(), &destination, base.get(), row.alpha, row.coverage, frame, opacity, r, r, r, r, r);
    };
    // Integer samples blend exactly: (s n + b (255 - n)) / 255, truncated.
    const auto expected = [&](int x, int c, int n) {
        return typename P::SampleType(
            (quint32(pixel(*source, x, 5)[c]) * quint32(n) + quint32(P::maxValue) * quint32(255 - n)) / 255u);
    };

    // Opacity 0.5 caps the weight at 128 (127.5 rounded half away from zero).
    auto out = copyOf(*base);
    SqvKernelRow full = kernelRow(255);
    ASSERT_TRUE(blendRow(*out, full, 0.5f, 5));
    EXPECT_EQ(qGray(full.coverage.pixel(7, 5)), 128);
    for (int x : {0, 7, 199})
        for (int c = 0; c < P::channels; ++c) EXPECT_EQ(pixel(*out, x, 5)[c], expected(x, c, 128)) << x << " " << c;

    // Two overlapping stamps of one stroke give the stronger one alone, in either order: each
    // blends from the base, never onto the other.
    SqvKernelRow weak = kernelRow(60);
    SqvKernelRow strong = kernelRow(200);
    auto strongAlone = copyOf(*base);
    SqvKernelRow strongOnly = kernelRow(200);
    ASSERT_TRUE(blendRow(*strongAlone, strongOnly, 1.0f, 5));
    for (bool weakFirst : {true, false}) {
        auto both = copyOf(*base);
        SqvKernelRow first = weakFirst ? weak : strong;
        ASSERT_TRUE(blendRow(*both, first, 1.0f, 5));
        first.alpha = weakFirst ? strong.alpha : weak.alpha;
        ASSERT_TRUE(blendRow(*both, first, 1.0f, 5));
        EXPECT_EQ(allSamplesOf(*both), allSamplesOf(*strongAlone)) << weakFirst;
        EXPECT_EQ(qGray(first.coverage.pixel(10, 5)), 200);
    }
    for (int c = 0; c < P::channels; ++c) EXPECT_EQ(pixel(*strongAlone, 3, 5)[c], expected(3, c, 200));

    // Weights that change from column to column, some below what the coverage map already
    // holds: every pixel takes its own column's weight, or keeps its value.
    {
        SqvKernelRow ramp = kernelRow(0);
        for (int x = 0; x < kWidth; ++x) {
            const int a = (x * 37) % 256;
            ramp.alpha.setPixel(x, 0, qRgb(a, a, a));
            ramp.coverage.scanLine(9)[x] = uchar(x % 3 == 0 ? (x * 11) % 256 : 0);
        }
        auto rampOut = copyOf(*source);
        const auto before = copyOf(*rampOut);
        ASSERT_TRUE(blendRow(*rampOut, ramp, 0.9f, 9));
        for (int x = 0; x < kWidth; ++x) {
            const int covered = x % 3 == 0 ? (x * 11) % 256 : 0;
            // Opacity 0.9f caps at 229 (229.49... rounded).
            const int n = std::max(covered, std::min(229, (x * 37) % 256));
            EXPECT_EQ(ramp.coverage.constScanLine(9)[x], n) << x;
            for (int c = 0; c < P::channels; ++c) {
                const auto want = n > covered ? typename P::SampleType(
                                      (quint32(pixel(*source, x, 9)[c]) * quint32(n)
                                          + quint32(P::maxValue) * quint32(255 - n)) / 255u)
                                              : pixel(*before, x, 9)[c];
                EXPECT_EQ(pixel(*rampOut, x, 9)[c], want) << x << " " << c;
            }
        }
    }

    // A source equal to the base keeps every value at every weight (in double, s w + s (1 - w)
    // falls just short of s for some s and w, and truncation took one off).
    auto same = copyOf(*source);
    for (int n = 1; n < 256; ++n) {
        SqvKernelRow row = kernelRow(n);
        const QRect r(0, n % kHeight, kWidth, 1);
        ASSERT_TRUE(CqvFilterCloneTool::copyPasteWithAlphaMap(
            source.get(), same.get(), source.get(), row.alpha, row.coverage, frame, 1.0f, r, r, r, r, r));
    }
    EXPECT_EQ(allSamplesOf(*same), allSamplesOf(*source));
}

TEST(FilterCloneTool, ThreeBitmapsOfDifferentTypesOrTheBiLevelTypeAreNotCloned)
{
    const QRect r(0, 0, 8, 1);
    QImage alpha(8, 1, QImage::Format_RGB32);
    alpha.fill(qRgb(255, 255, 255));
    QImage coverage(8, 8, QImage::Format_Grayscale8);
    coverage.fill(0);
    auto rgb = makeBitmap<RGB16>(8, 8, EqvColorMode_RGB);
    auto rgba = makeBitmap<RGBA8>(8, 8, EqvColorMode_RGB);
    auto bi = makeBitmap<Bi>(8, 8, EqvColorMode_Gray);
    CqvLogCapture log;
    EXPECT_FALSE(CqvFilterCloneTool::copyPasteWithAlphaMap(rgb.get(), rgba.get(), rgb.get(), alpha, coverage, r, 1.0f,
        r, r, r, r, r));
    EXPECT_TRUE(log.text().contains(QLatin1String("Not cloning because of typeID mismatch")));
    log.take();
    EXPECT_FALSE(CqvFilterCloneTool::copyPasteWithAlphaMap(bi.get(), bi.get(), bi.get(), alpha, coverage, r, 1.0f, r,
        r, r, r, r));
    EXPECT_TRUE(log.text().contains(QLatin1String("L:687"))) << log.text().toStdString();

    // A bi-level image: one log line per segment and no pixel changed.
    auto image = makeBitmap<Bi>(kWidth, kHeight, EqvColorMode_Gray);
    image->setResolution(qMakePair(kDpi, kDpi));
    for (int x = 0; x < kWidth; ++x) pixel(*image, x, 60)[0] = x % 2;
    log.take();
    const auto out = paint(*image, {stroke({{1.0, 0.6}, {1.2, 0.6}, {1.4, 0.6}}, {0.4, 0.6}, 0.1f, 0.8f, 1.0f)});
    EXPECT_EQ(allSamplesOf(*out), allSamplesOf(*image));
    EXPECT_EQ(log.text().count(QLatin1String("L:687")), 3) << log.text().toStdString();
}

namespace {
// The brush images as Qt's raster painter paints them (gradients, antialiased band): the
// reference the directly computed images follow, away from the brush's edge exactly.
QImage paintedStamp(const QSize& size, float hardness, float opacity)
{
    const float h = std::min(std::max(hardness, 0.2f), 0.99f);
    const float o = std::min(std::max(opacity, 0.2f), 1.0f);
    QImage image(size, QImage::Format_RGB32);
    const QRect rect(QPoint(1, 1), size);
    QRadialGradient gradient(QPointF(rect.center()), size.width() * 0.5, QPointF(rect.center()));
    const int level = int(std::lround(double(o) * 255.0));
    gradient.setColorAt(0.0, QColor(level, level, level));
    gradient.setColorAt(double(h), QColor(level, level, level));
    gradient.setColorAt(1.0, QColor(0, 0, 0));
    QPainter painter(&image);
    painter.setBrush(gradient);
    painter.setPen(QColor(0, 0, 0, 0));
    painter.drawRect(QRect(0, 0, size.width(), size.height()));
    return image;
}

QImage paintedSegment(const QSize& size, const QPoint& p0, const QPoint& p1, int radius, float hardness,
    float opacity, bool skipStartCap)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QSize stamp(2 * radius, 2 * radius);
    const int level = int(opacity * 255.0f);
    const QColor colour(level, level, level);
    const float h = std::min(std::max(hardness, 0.2f), 1.0f);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto drawCap = [&](const QRect& cap) {
        if (h < 1.0f) {
            QRadialGradient gradient(QPointF(cap.center()), stamp.width() * 0.5, QPointF(cap.center()));
            gradient.setColorAt(0.0, colour);
            gradient.setColorAt(double(h), colour);
            gradient.setColorAt(1.0, Qt::black);
            painter.setPen(QColor(0, 0, 0, 0));
            painter.setBrush(gradient);
            painter.drawRects(&cap, 1);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(cap);
        }
    };
    if (!skipStartCap) drawCap(QRect(p0 - QPoint(radius, radius), stamp));
    QPoint o(0, 0);
    if (h >= 1.0f) o = QPoint(p1.x() <= p0.x() ? 1 : 0, p1.y() <= p0.y() ? 1 : 0);
    drawCap(QRect(p1 - QPoint(radius, radius) + o, stamp));
    const QPointF b = cloneSegmentHalfWidthVector(p0, p1, radius);
    QBrush brush(colour);
    if (h < 1.0f) {
        QLinearGradient gradient(QPointF(p0) + b, QPointF(p0) - b);
        gradient.setColorAt(0.0, Qt::black);
        gradient.setColorAt(0.5 - h / 2.0, colour);
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(0.5 + h / 2.0, colour);
        gradient.setColorAt(1.0, Qt::black);
        brush = QBrush(gradient);
    }
    painter.setPen(QPen(brush, 2.0 * radius, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    QPainterPath line;
    line.moveTo(p0);
    line.lineTo(p1);
    painter.drawPath(line);
    return image;
}

struct SqvAlphaDifference
{
    int largest = 0;
    double mean = 0.0;
    // Pixels that differ although the reference is the level or 0 there with the same value all
    // around: inside the opaque core or well outside the brush.
    int flatDifferences = 0;
};

SqvAlphaDifference differenceOf(const QImage& ours, const QImage& reference)
{
    SqvAlphaDifference d;
    long sum = 0;
    const auto red = [](const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); };
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const int e = std::abs(red(ours, x, y) - red(reference, x, y));
            d.largest = std::max(d.largest, e);
            sum += e;
            bool flat = x > 0 && y > 0 && x + 1 < reference.width() && y + 1 < reference.height();
            for (int j = -1; j <= 1 && flat; ++j)
                for (int i = -1; i <= 1 && flat; ++i) flat = red(reference, x + i, y + j) == red(reference, x, y);
            if (flat && e != 0) ++d.flatDifferences;
        }
    d.mean = double(sum) / double(reference.width() * reference.height());
    return d;
}
} // namespace

// The brush's alpha images are computed, not painted: they follow Qt's painted ones exactly away
// from the edges of the falloff, within a few levels on the gradients (the rounding of Qt's colour
// table) and within 10 of 255 on the antialiased rim of a hard brush's round cap (Qt fills the
// circle flattened into chords), and by a third of a level or less on average.
TEST(FilterCloneTool, TheComputedAlphaImagesFollowThePaintedOnes)
{
    struct Stamp
    {
        QSize size;
        float hardness, opacity;
    };
    const Stamp stamps[] = {{{21, 21}, 0.5f, 1.0f}, {{84, 84}, 0.8f, 0.9f}, {{9, 9}, 0.1f, 0.5f},
        {{40, 41}, 0.99f, 0.3f}, {{101, 100}, 0.3f, 1.0f}};
    for (const Stamp& s : stamps) {
        const SqvAlphaDifference d = differenceOf(createStampAlphaImage(s.size, s.hardness, s.opacity, false),
            paintedStamp(s.size, s.hardness, s.opacity));
        EXPECT_LE(d.largest, 4) << s.size.width() << " " << s.hardness;
        EXPECT_LE(d.mean, 0.3) << s.size.width() << " " << s.hardness;
        EXPECT_EQ(d.flatDifferences, 0) << s.size.width() << " " << s.hardness;
    }
    const QImage transparent = createStampAlphaImage(QSize(21, 21), 0.5f, 1.0f, true);
    EXPECT_EQ(qAlpha(transparent.pixel(11, 11)), 255);
    EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 0);
    EXPECT_EQ(transparent.pixel(11, 11) & 0xFFFFFFu, 0u) << "black with the level as alpha";

    struct Segment
    {
        QSize size;
        QPoint p0, p1;
        int radius;
        float hardness, opacity;
        bool skipStartCap;
    };
    const Segment segments[] = {{{120, 70}, {25, 25}, {95, 45}, 22, 0.7f, 0.9f, true},
        {{70, 120}, {35, 25}, {35, 95}, 22, 0.5f, 1.0f, true}, {{120, 60}, {25, 30}, {95, 30}, 22, 0.5f, 1.0f, true},
        {{110, 110}, {85, 80}, {25, 30}, 20, 0.3f, 0.6f, false}, {{100, 90}, {20, 60}, {80, 30}, 15, 1.0f, 1.0f, true},
        {{60, 60}, {30, 30}, {30, 30}, 12, 0.6f, 1.0f, true}, {{100, 80}, {70, 25}, {30, 55}, 18, 1.0f, 0.8f, false}};
    for (const Segment& s : segments) {
        SCOPED_TRACE(::testing::Message() << s.p0.x() << "," << s.p0.y() << " to " << s.p1.x() << "," << s.p1.y()
                                          << " hardness " << s.hardness);
        const QImage ours = createSegmentAlphaImage(
            QRect(QPoint(0, 0), s.size), s.p0, s.p1, s.radius, s.hardness, s.opacity, s.skipStartCap, false);
        const SqvAlphaDifference d =
            differenceOf(ours, paintedSegment(s.size, s.p0, s.p1, s.radius, s.hardness, s.opacity, s.skipStartCap));
        EXPECT_LE(d.largest, s.hardness < 1.0f ? 3 : 10);
        EXPECT_LE(d.mean, 0.3);
        EXPECT_EQ(d.flatDifferences, 0);
    }
}

TEST(FilterCloneTool, TheRunModeRuleDecidesWhetherARunClones)
{
    const auto input = makePatternBitmap<RGB16>(kWidth, kHeight, kDpi);
    const SqvCloneUndoPath one = stroke({{1.0, 0.6}}, {0.4, 0.6}, 0.1f, 0.8f, 1.0f);
    struct Case
    {
        bool preview100, fullArea, mouseZoom, clones;
    };
    const Case cases[] = {{false, false, false, true}, {false, false, true, false}, {true, false, false, false},
        {true, true, false, true}, {true, true, true, true}, {false, true, false, true}};
    SqvListedCloneMask listed(QStringLiteral("RunMode"), {one});
    for (const Case& c : cases) {
        auto filter = filterFor(listed.id);
        CqvParameterSet flags;
        flags.setValue("Preview100", c.preview100);
        flags.setValue("Preview100FullArea", c.fullArea);
        flags.setValue("CmdMouseZoom", c.mouseZoom);
        filter->setParameter(flags);
        EXPECT_EQ(filter->runModeAllowsCloning(), c.clones);
        auto in = copyOf(*input);
        auto out = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
        ASSERT_TRUE(runClone(*filter, *in, *out));
        EXPECT_EQ(!samePixel(*out, 100, 60, *input, 100, 60), c.clones)
            << c.preview100 << c.fullArea << c.mouseZoom;
        EXPECT_TRUE(samePixel(*out, 10, 10, *input, 10, 10)) << "the rest passes through";
    }
}

TEST(FilterCloneTool, ParametersAreCheckedComparedAndWrittenInTheirForms)
{
    struct Range
    {
        const char* key;
        int value;
        int expected;
    };
    const Range ranges[] = {{"CloneTool_Radius", 0, 20}, {"CloneTool_Radius", 61, 20}, {"CloneTool_Radius", 60, 60},
        {"CloneTool_Radius", 1, 1}, {"CloneTool_Hardness", 0, 50}, {"CloneTool_Hardness", 100, 100},
        {"CloneTool_Opacity", 101, 92}, {"CloneTool_Opacity", 1, 1}};
    for (const Range& r : ranges) {
        CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
        CqvParameterSet set;
        set.setValue(r.key, r.value);
        filter.setParameter(set);
        CqvParameterSet read;
        filter.getParameter(read);
        int value = -1;
        read.getValue(r.key, value);
        EXPECT_EQ(value, r.expected) << r.key << " " << r.value;
    }

    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    CqvParameterSet idOnly;
    idOnly.setValue("CloneTool_MaskID", QString());
    EXPECT_TRUE(filter.setParameterHelper(idOnly, false)) << "a set of only the mask ID always counts as a change";
    CqvParameterSet idAndMore = idOnly;
    idAndMore.setValue("CloneTool_Radius", 20);
    EXPECT_FALSE(filter.setParameterHelper(idAndMore, false));
    CqvParameterSet source;
    source.setValue("CloneTool_SourcePoint", QPointF(0.25, 0.5));
    EXPECT_FALSE(filter.setParameterHelper(source, false)) << "the source point never counts";
    EXPECT_EQ(filter.getSourcePoint(), QPointF(0.25, 0.5));
    CqvParameterSet frame;
    frame.setRectD("CloneTool_ScanFrameEnclInches", CqvRectD(0.5, 0.25, 2.0, 3.0));
    EXPECT_TRUE(filter.setParameterHelper(frame, false));
    EXPECT_FALSE(filter.setParameterHelper(frame, false));

    CqvParameterSet all;
    filter.getParameter(all);
    EXPECT_EQ(all.size(), 9);
    EXPECT_FALSE(all.contains("Preview100"));
    EXPECT_EQ(all["CloneTool_Radius"].toQString(), QStringLiteral("20 "));
    EXPECT_EQ(all["CloneTool_SourcePoint"].toQString(),
        QStringLiteral("2.5000000000000000e-01 5.0000000000000000e-01 "));
    // top, left, bottom, right
    EXPECT_EQ(all["CloneTool_ScanFrameEnclInches"].toQString(),
        QStringLiteral("2.5000000000000000e-01 5.0000000000000000e-01 3.0000000000000000e+00 2.0000000000000000e+00 "));
    EXPECT_EQ(all["CloneTool_LastUndoPointIndex"].toQString(), QStringLiteral("-1 "));

    // The scan frame writes its enclosure as a rotated rectangle: the first four tokens read.
    CqvRectD read(9, 9, 9, 9);
    CqvParameterSet rotated;
    rotated["CloneTool_ScanFrameEnclInches"] = CqvQString("1 2 3 ");
    rotated.getRectD("Missing", read);
    EXPECT_EQ(read, CqvRectD(9, 9, 9, 9)) << "a missing key leaves the rectangle";
    rotated.getRectD("CloneTool_ScanFrameEnclInches", read);
    EXPECT_EQ(read, CqvRectD(2, 1, 0, 3)) << "left 2, top 1, right 0 (missing), bottom 3";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(CqvRectD(nan, 0, 1, 1) == CqvRectD(nan, 0, 1, 1));

    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("clt0"));
    EXPECT_TRUE(CqvSingleton<CqvFilterList>::instance().hasFactory(EqvFilterTypeId_CloneTool));
    EXPECT_FALSE(filter.supportsStripProcessing());
    // The panel is made once and kept; switching the filter answers that the image is not changed.
    CqvFilterInterfaceBase* panel = filter.getInterface();
    EXPECT_NE(qobject_cast<CqvFilterInterfaceCloneTool*>(panel), nullptr);
    EXPECT_EQ(filter.getInterface(), panel);
    bool changesImage = true;
    EXPECT_TRUE(filter.setFilterActive(false, 0, changesImage));
    EXPECT_FALSE(changesImage);
    EXPECT_EQ(filter.getFilterRadius(), 0);
}

TEST(FilterCloneTool, CloneCopiesParametersStrokesAndResumeIndexesButNotTheAppliedFlag)
{
    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    CqvParameterSet set = cloneSettings(QStringLiteral("M"), CqvRectD(0, 0, 1, 1));
    set.setValue("CloneTool_Radius", 33);
    set.setValue("CloneTool_LastOutputHash", QStringLiteral("abc"));
    set.setValue("CloneTool_LastUndoPathIndex", 2);
    set.setValue("CloneTool_LastUndoPointIndex", 5);
    filter.setParameter(set);
    filter.setUndoPaths({stroke({{0.1, 0.1}}, {0.2, 0.2}, 0.1f, 0.5f, 0.5f)});
    filter.markApplied();
    std::unique_ptr<CqvFilterCloneTool> copy(static_cast<CqvFilterCloneTool*>(filter.clone()));
    CqvParameterSet a, b;
    filter.getParameter(a);
    copy->getParameter(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(copy->getUndoPaths(), filter.getUndoPaths());
    EXPECT_FALSE(copy->isApplied());
    EXPECT_TRUE(copy->hasResumeState());
    copy->setLastUndoIndexes(0, 0);
    EXPECT_FALSE(copy->hasResumeState()) << "a point index below 1";
}

TEST(FilterCloneTool, TheResumeStateRepaintsFromTheInputOnAMismatchAndOnlyNewPointsOnAMatch)
{
    const auto input = makePatternBitmap<RGB16>(kWidth, kHeight, kDpi);
    SqvCloneUndoPath first = stroke({{0.5, 0.3}, {0.7, 0.3}}, {0.5, 0.9}, 0.05f, 0.9f, 1.0f);
    SqvListedCloneMask listed(QStringLiteral("Resume"), {first});
    auto filter = filterFor(listed.id);

    // While the hash is empty no hash is computed and every run repaints everything.
    auto in = copyOf(*input);
    auto out = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    ASSERT_TRUE(runClone(*filter, *in, *out));
    EXPECT_TRUE(filter->getLastOutputHash().isEmpty());
    EXPECT_EQ(filter->getLastUndoPathIndex(), 0);
    EXPECT_EQ(filter->getLastUndoPointIndex(), 1);
    const std::vector<unsigned short> whole = allSamplesOf(*out);

    // The preview's exact preview sets a hash: the first run does not match and repaints.
    filter->setLastOutputHash(QStringLiteral("an earlier input"));
    ASSERT_TRUE(runClone(*filter, *in, *out));
    EXPECT_EQ(filter->getLastOutputHash(), input->getMD5Hash());
    EXPECT_EQ(allSamplesOf(*out), whole);
    EXPECT_EQ(allSamplesOf(*in), allSamplesOf(*input)) << "the input is never written";

    // A pixel that only the old points touch is marked; the stroke grows by one point far away.
    const unsigned short marker = 12345;
    pixel(*out, 60, 30)[0] = marker;
    first.points.push_back({1.5, 0.3});
    first.points.push_back({1.6, 0.3});
    listed.mask()->setUndoPaths({first});
    ASSERT_TRUE(runClone(*filter, *in, *out));
    EXPECT_EQ(pixel(*out, 60, 30)[0], marker) << "the old points are not painted again";
    EXPECT_TRUE(samePixel(*out, 155, 30, *input, 155, 90)) << "the new points are";
    EXPECT_EQ(filter->getLastUndoPointIndex(), 3);

    // A changed input does not match: everything is painted again from it.
    auto changed = copyOf(*input);
    pixel(*changed, 0, 0)[0] = 7;
    ASSERT_TRUE(runClone(*filter, *changed, *out));
    EXPECT_NE(pixel(*out, 60, 30)[0], marker);
    EXPECT_EQ(allSamplesOf(*out), allSamplesOf(*paint(*changed, {first})));
}

// The issue's checks of the two roads: live painting and a run give the same pixels.
TEST(FilterCloneTool, LivePaintingThenARunGivesTheBytesOfARunAlone)
{
    const auto input = makePatternBitmap<RGB16>(kWidth, kHeight, kDpi);
    const SqvCloneUndoPath path = stroke({{0.5, 0.3}, {0.8, 0.5}, {1.1, 0.4}, {1.1, 0.4}, {1.3, 0.8}}, {0.3, 0.8},
        0.08f, 0.6f, 0.9f);
    const std::vector<unsigned short> alone = allSamplesOf(*paint(*input, {path}));

    SqvListedCloneMask listed(QStringLiteral("Live"), {});
    auto filter = filterFor(listed.id);
    CqvMaskCloneTool working(*listed.mask());
    working.setMaskId(listed.id);
    working.setFilter(filter.get());
    working.setBrush(8.0f, path.hardness, path.opacity, float(kDpi), path.sourcePoint);
    // The preview shows the last output; the live strokes go straight into it.
    auto shown = copyOf(*input);
    int left, right, top, bottom;
    for (size_t i = 0; i < path.points.size(); ++i) {
        working.addPoint(path.points[i], false);
        if (i % 2 == 0) working.drawActPoint(shown.get(), left, right, top, bottom);
    }
    working.drawActPoint(shown.get(), left, right, top, bottom);
    working.finishStroke();
    EXPECT_EQ(allSamplesOf(*shown), alone);
    EXPECT_TRUE(filter->isApplied());

    // The run that follows keeps the painted output and clears the flag.
    auto in = copyOf(*input);
    ASSERT_TRUE(runClone(*filter, *in, *shown));
    EXPECT_EQ(allSamplesOf(*shown), alone);
    EXPECT_FALSE(filter->isApplied());
    // And the next run paints the stored stroke from the input again.
    auto again = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    ASSERT_TRUE(runClone(*filter, *in, *again));
    EXPECT_EQ(allSamplesOf(*again), alone);
}

// A stroke painted live on the 300-dpi preview and replayed on the 1200-dpi scan lands on the
// same place: reduced to 300 dpi, the scan agrees within 1 % of full scale on average.
TEST(FilterCloneTool, AStrokePaintedAt300DpiReplaysAt1200Dpi)
{
    constexpr int kScale = 4;
    constexpr int w = 320, h = 200;
    // A smooth image, so that reducing it by box averaging commutes with cloning.
    const auto smooth = [](double x, double y, int c) {
        return 0.5 + 0.35 * std::sin(x * 3.1 + c) * std::cos(y * 2.3 - c);
    };
    auto make = [&](int scale) {
        auto b = makeBitmap<RGB16>(w * scale, h * scale, EqvColorMode_RGB);
        const double dpi = 300.0 * scale;
        b->setResolution(qMakePair(dpi, dpi));
        b->setOrigin(qMakePair(0.2, 0.1));
        for (int y = 0; y < b->getHeight(); ++y)
            for (int x = 0; x < b->getWidth(); ++x)
                for (int c = 0; c < 3; ++c)
                    pixel(*b, x, y)[c] = (unsigned short)(65535.0 * smooth((x + 0.5) / dpi, (y + 0.5) / dpi, c));
        return b;
    };
    const auto preview = make(1);
    const auto scan = make(kScale);
    const CqvRectD frame(0.2, 0.1, 0.2 + w / 300.0, 0.1 + h / 300.0);
    const SqvCloneUndoPath path
        = stroke({{0.5, 0.3}, {0.6, 0.35}, {0.75, 0.4}, {0.9, 0.38}}, {0.4, 0.6}, 0.05f, 0.5f, 0.9f);

    SqvListedCloneMask listed(QStringLiteral("Dpi"), {});
    auto filter = filterFor(listed.id, frame);
    CqvMaskCloneTool working(*listed.mask());
    working.setMaskId(listed.id);
    working.setFilter(filter.get());
    working.setBrush(15.0f, path.hardness, path.opacity, 300.0f, path.sourcePoint);
    auto shown = copyOf(*preview);
    int left, right, top, bottom;
    for (const QPointF& p : path.points) {
        working.addPoint(p, false);
        working.drawActPoint(shown.get(), left, right, top, bottom);
    }
    working.finishStroke();
    ASSERT_NE(allSamplesOf(*shown), allSamplesOf(*preview));

    const CqvCloneUndoPaths stored = working.getUndoPaths();
    ASSERT_EQ(stored.size(), 1u);
    const auto replayed = paint(*scan, stored, frame);
    double sum = 0.0;
    double changedSum = 0.0;
    int changedCount = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                double mean = 0.0;
                for (int j = 0; j < kScale; ++j)
                    for (int i = 0; i < kScale; ++i) mean += pixel(*replayed, x * kScale + i, y * kScale + j)[c];
                mean /= kScale * kScale;
                const double change = std::fabs(double(pixel(*shown, x, y)[c]) - pixel(*preview, x, y)[c]);
                // Measured where the live stroke changed the preview, so that the untouched
                // image does not dilute the error.
                if (change == 0.0) continue;
                sum += std::fabs(mean - pixel(*shown, x, y)[c]);
                changedSum += change;
                ++changedCount;
            }
    ASSERT_GT(changedCount, 300);
    const double meanError = sum / changedCount / 65535.0;
    RecordProperty("meanErrorOfFullScale", QString::number(meanError, 'g', 3).toStdString());
    EXPECT_LT(meanError, 0.01);
    // The stroke changes the image by far more than the error allows.
    EXPECT_GT(changedSum / changedCount / 65535.0, 4 * meanError);
}

TEST(FilterCloneTool, OneThreadAndAllCoresGiveTheSameBytes)
{
    const auto input = makePatternBitmap<RGB16>(kWidth, kHeight, kDpi);
    const CqvCloneUndoPaths paths = {stroke({{0.5, 0.3}, {0.8, 0.5}, {1.1, 0.4}}, {0.3, 0.8}, 0.08f, 0.6f, 0.9f),
        stroke({{1.5, 0.2}, {1.6, 0.9}}, {1.0, 0.6}, 0.1f, 0.3f, 0.7f)};
    SqvListedCloneMask listed(QStringLiteral("Threads"), paths);
    std::vector<std::vector<unsigned short>> results;
    for (int threads : {1, 16}) {
        SqvPoolThreads pool(threads);
        CqvControl control("qvControlThread0000");
        control.setFilterThreadCount(threads);
        installSingleFilter(control, "qvCloneTool", EqvFilterTypeId_CloneTool, cloneSettings(listed.id, kWholeFrame));
        control.setInputBitmap(input->clone());
        ASSERT_TRUE(control.executeNewRun());
        const auto* out = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(out, nullptr);
        results.push_back(allSamplesOf(*out));
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], allSamplesOf(*paint(*input, paths)));
    EXPECT_NE(results[0], allSamplesOf(*input));
}

// The AVX2 copies of the blend and of a soft segment's band give the bytes of the plain ones: a
// 16-bit RGB row of samples at the ends of the range under every weight over a partly raised
// coverage map, and segments in every direction (axis-parallel, steep, shallow) at small and
// large radii and several hardnesses.
TEST(FilterCloneTool, TheAvx2CopiesGiveThePlainBytes)
{
    if (!NqvSimd::useAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    struct SqvPlainAfter
    {
        ~SqvPlainAfter() { NqvSimd::setAvx2Allowed(true); }
    } restore;
    const auto bothWays = [](const std::function<std::vector<QByteArray>()>& run) {
        NqvSimd::setAvx2Allowed(true);
        const std::vector<QByteArray> wide = run();
        NqvSimd::setAvx2Allowed(false);
        const std::vector<QByteArray> plain = run();
        NqvSimd::setAvx2Allowed(true);
        return std::make_pair(wide, plain);
    };
    const auto bytesOf = [](const QImage& image) {
        return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    };

    // The blend: 256 columns, column x under weight x; source and base from the ends of the range.
    constexpr int kColumns = 256;
    const quint16 ends[] = {0, 1, 2, 254, 255, 256, 32767, 32768, 65279, 65533, 65534, 65535};
    constexpr int kEnds = int(sizeof(ends) / sizeof(ends[0]));
    const auto blend = [&] {
        auto source = makeBitmap<RGB16>(kColumns, kEnds, EqvColorMode_RGB);
        auto base = makeBitmap<RGB16>(kColumns, kEnds, EqvColorMode_RGB);
        for (int y = 0; y < kEnds; ++y)
            for (int x = 0; x < kColumns; ++x)
                for (int c = 0; c < 3; ++c) {
                    pixel(*source, x, y)[c] = ends[(x + c) % kEnds];
                    pixel(*base, x, y)[c] = ends[(y + 2 * c + x / 16) % kEnds];
                }
        auto out = copyOf(*base);
        QImage alpha(kColumns, kEnds, QImage::Format_RGB32);
        QImage coverage(kColumns, kEnds, QImage::Format_Grayscale8);
        for (int y = 0; y < kEnds; ++y)
            for (int x = 0; x < kColumns; ++x) {
                const int a = (x + 17 * y) % 256;
                alpha.setPixel(x, y, qRgb(a, a, a));
                coverage.scanLine(y)[x] = uchar(x % 5 == 0 ? (x * 7 + y) % 256 : 0);
            }
        const QRect r(0, 0, kColumns, kEnds);
        EXPECT_TRUE(CqvFilterCloneTool::copyPasteWithAlphaMap(
            source.get(), out.get(), base.get(), alpha, coverage, r, 1.0f, r, r, r, r, r));
        QByteArray samples;
        for (int y = 0; y < kEnds; ++y)
            samples.append(reinterpret_cast<const char*>(out->getLineRef(y).get()), kColumns * 6);
        return std::vector<QByteArray> {samples, bytesOf(coverage)};
    };
    const auto blended = bothWays(blend);
    EXPECT_EQ(blended.first, blended.second);

    // Soft segments: p1 around p0 every 7.5 degrees, and the axis-parallel ones.
    const auto segments = [&] {
        std::vector<QByteArray> images;
        for (int radius : {1, 3, 17, 40})
            for (float hardness : {0.2f, 0.5f, 0.93f})
                for (int step = 0; step < 48; ++step) {
                    const double angle = step * M_PI / 24.0;
                    const int length = 5 + step % 4 * 9;
                    const QPoint p0(radius + 45, radius + 45);
                    const QPoint p1 = p0 + QPoint(int(std::lround(length * std::cos(angle))),
                                               int(std::lround(length * std::sin(angle))));
                    const QRect rect(0, 0, 2 * radius + 92, 2 * radius + 92);
                    images.push_back(
                        bytesOf(createSegmentAlphaImage(rect, p0, p1, radius, hardness, 0.9f, step % 3 == 0, false)));
                }
        return images;
    };
    const auto painted = bothWays(segments);
    ASSERT_EQ(painted.first.size(), painted.second.size());
    for (size_t i = 0; i < painted.first.size(); ++i) EXPECT_EQ(painted.first[i], painted.second[i]) << i;
}
