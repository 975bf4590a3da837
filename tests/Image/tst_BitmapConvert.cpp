#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvPolygonT.h"
#include "Platform/qvSimd.h"

#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include <QtConcurrent/QtConcurrentMap>

#include <cstring>
#include <random>
#include <tuple>

namespace {
using namespace NqvTestPixels;

CqvPolygonD polygon(std::initializer_list<CqvPointD> points)
{
    return CqvPolygonD(std::vector<CqvPointD>(points));
}

template<class P>
void create(CqvBitmapT<P>& bitmap, int width, int height, EqvColorMode mode)
{
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(width, height), mode, 0));
}

// Source pixel (x, y) of a grey ramp: 10 × x + y + 1, never 0, so that any pixel written shows.
template<class P>
void fillRamp(CqvBitmapT<P>& bitmap)
{
    for (int y = 0; y < bitmap.getHeight(); ++y)
        for (int x = 0; x < bitmap.getWidth(); ++x) bitmap.getLineRef(y)[x] = uniform<P>(10 * x + y + 1);
}

// Every stored pixel of the bitmap, border included, in one byte string.
template<class P>
std::string storedBytes(const CqvBitmapT<P>& bitmap)
{
    std::string bytes;
    const size_t rowBytes = size_t(bitmap.getWidth() + 2 * qvBitmapBorder) * sizeof(P);
    for (int y = -qvBitmapBorder; y < bitmap.getHeight() + qvBitmapBorder; ++y)
        bytes.append(reinterpret_cast<const char*>(bitmap.getLine(y).get()), rowBytes);
    return bytes;
}
} // namespace

// ---- polygon helpers ----

TEST(PolygonRowSpan, CrossingsOfSquaresTrianglesAndRowCentres)
{
    const CqvPolygonD square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const CqvPolygonD triangle = polygon({{5, 0}, {10, 10}, {0, 10}});
    const CqvPolygonD pointingDown = polygon({{0, 0}, {10, 0}, {5, 10}});
    struct Case
    {
        const char* name;
        const CqvPolygonD* shape;
        double y;
        bool crosses;
        double xmin, xmax;
    };
    const Case cases[] = {
        {"square, first row centre", &square, 0.5, true, 0, 10},
        // Horizontal edges are skipped; the vertical ones still count at their ends.
        {"square, top edge", &square, 0, true, 0, 10},
        {"square, below", &square, 10.5, false, -1, -1},
        {"triangle apex", &triangle, 0, true, 5, 5},
        {"triangle, half height", &triangle, 5, true, 2.5, 7.5},
        {"triangle, row centre", &triangle, 2.5, true, 3.75, 6.25},
        {"triangle base", &triangle, 10, true, 0, 10},
        {"triangle, above", &triangle, -0.5, false, -1, -1},
        {"square, middle row centre", &square, 5.5, true, 0, 10},
        {"downward apex", &pointingDown, 10, true, 5, 5},
    };
    for (const Case& c : cases) {
        double xmin = -1, xmax = -1;
        EXPECT_EQ(c.shape->getRowSpan(c.y, &xmin, &xmax), c.crosses) << c.name;
        EXPECT_EQ(xmin, c.xmin) << c.name;
        EXPECT_EQ(xmax, c.xmax) << c.name;
    }
    double only = 0;
    EXPECT_TRUE(triangle.getRowSpan(5, nullptr, &only));
    EXPECT_EQ(only, 7.5);
    EXPECT_FALSE(CqvPolygonD().getRowSpan(0.5, &only, &only));
}

TEST(PolygonRowSpan, ColumnsOfARowIncludeTheLeftColumn)
{
    struct Case
    {
        double left, right;
        int first, end;
    };
    // Crossings at the given x on the centre line of row 0 of a row 100 pixels wide.
    const Case cases[] = {{-5.2, 10.4, 0, 10}, {2.5, 3.9, 3, 4}, {2.4, 250, 2, 100}, {0, 100, 0, 100},
        {2.0, 6.0, 2, 6}, {3.4, 3.4, 3, 3}};
    for (const Case& c : cases) {
        const CqvPolygonD band = polygon({{c.left, -1}, {c.right, -1}, {c.right, 2}, {c.left, 2}});
        int first = -1, end = -1;
        band.getRowColumns(0, 100, &first, &end);
        EXPECT_EQ(first, c.first) << c.left << ".." << c.right;
        EXPECT_EQ(end, c.end) << c.left << ".." << c.right;
    }
    int first = -1, end = -1;
    polygon({{0, 5}, {4, 5}, {4, 9}}).getRowColumns(0, 100, &first, &end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 0);
}

TEST(PolygonRowSpan, AxisAlignmentAndEnclosingRectangle)
{
    EXPECT_TRUE(polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).isAxisAligned());
    EXPECT_TRUE(polygon({{0, 0}, {10, 0.49}, {10, 10}, {0, 10}}).isAxisAligned());
    // 0.5 rounds away from zero, to 1: the top edge is no longer horizontal.
    EXPECT_FALSE(polygon({{0, 0}, {10, 0.5}, {10, 10}, {0, 10}}).isAxisAligned());
    EXPECT_FALSE(polygon({{5, 0}, {10, 10}, {0, 10}}).isAxisAligned());
    EXPECT_TRUE(CqvPolygonD().isAxisAligned());
    EXPECT_TRUE(polygon({{3.3, 4.4}}).isAxisAligned());

    EXPECT_EQ(polygon({{-0.5, -0.5}, {2.2, 3.0}}).getEnclosingRect(), CqvRectT<int>(0, 0, 3, 3));
    CqvPolygonT<CqvPointT<float>> floats;
    floats.append(CqvPointT<float>(0.5f, 0.5f));
    floats.append(CqvPointT<float>(2.2f, 3.0f));
    EXPECT_EQ(floats.getEnclosingRect(), CqvRectT<int>(0, 0, 3, 3));
    CqvPolygonT<CqvPointT<int>> ints;
    ints.append(CqvPointT<int>(7, -2));
    ints.append(CqvPointT<int>(-3, 4));
    EXPECT_EQ(ints.getEnclosingRect(), CqvRectT<int>(-3, -2, 7, 4));
    // Corners beyond int saturate; a NaN edge becomes 0.
    EXPECT_EQ(polygon({{-1e300, 1}, {1e300, 2.5}}).getEnclosingRect(),
        CqvRectT<int>(std::numeric_limits<int>::min(), 1, std::numeric_limits<int>::max(), 3));
    EXPECT_EQ(polygon({{std::nan(""), 4}, {std::nan(""), 6}}).getEnclosingRect(), CqvRectT<int>(0, 4, 0, 6));
}

// ---- block conversion ----

TEST(BlockConversion, GreySpreadSetsOrKeepsTheFourthChannel)
{
    CqvBitmapT<G8> grey;
    create(grey, 2, 2, EqvColorMode_Gray);
    grey.fill(uniform<G8>(200));

    for (const EqvColorMode mode :
        {EqvColorMode_RGBIR, EqvColorMode_CMYK, EqvColorMode_RGB, EqvColorMode_CMY}) {
        CqvBitmapT<RGBA16> colour;
        create(colour, 2, 2, mode);
        colour.fill(uniform<RGBA16>(1234));
        ASSERT_TRUE(colour.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), grey)) << mode;
        const RGBA16 p = colour.getLineRef(1)[1];
        EXPECT_EQ(p[0], 51400) << mode;
        EXPECT_EQ(p[2], 51400) << mode;
        const bool clears = mode == EqvColorMode_RGBIR || mode == EqvColorMode_CMYK;
        EXPECT_EQ(p[3], clears ? 0 : 1234) << mode;
    }

    // Equal modes fill every channel of a wider destination from the one grey channel.
    CqvBitmapT<F4> grey4;
    create(grey4, 2, 2, EqvColorMode_Gray);
    ASSERT_TRUE(grey4.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), grey));
    EXPECT_EQ(F4(grey4.getLineRef(0)[0]), uniform<F4>(float(200.0 / 255.0)));

    // A two-channel source repeats channel 1.
    CqvBitmapT<GI8> twoChannels;
    create(twoChannels, 1, 1, EqvColorMode_Gray);
    GI8 gi;
    gi[0] = 10;
    gi[1] = 20;
    twoChannels.getLineRef(0)[0] = gi;
    ASSERT_TRUE(grey4.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), twoChannels));
    const F4 spread = grey4.getLineRef(0)[0];
    EXPECT_EQ(spread[0], float(10.0 / 255.0));
    EXPECT_EQ(spread[3], float(20.0 / 255.0));
}

TEST(BlockConversion, RefusedModesWriteNothing)
{
    CqvBitmapT<G8> grey;
    create(grey, 3, 3, EqvColorMode_Gray);
    grey.fill(uniform<G8>(9));
    CqvBitmapT<RGBA8> rgb;
    create(rgb, 3, 3, EqvColorMode_RGB);
    rgb.fill(uniform<RGBA8>(5));
    CqvBitmapT<F4> lab;
    create(lab, 3, 3, EqvColorMode_Lab);
    CqvBitmapT<F1> unknown;
    create(unknown, 3, 3, EqvColorMode_Gray);
    unknown.setColorMode(EqvColorMode_None);

    CqvBitmapT<G16> greyOut;
    create(greyOut, 3, 3, EqvColorMode_Gray);
    const std::string before = storedBytes(greyOut);
    EXPECT_FALSE(greyOut.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), rgb));
    EXPECT_FALSE(greyOut.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), unknown));
    EXPECT_FALSE(greyOut.setThreadedBlockFromOtherTypeBmpT(qMakePair(0, 3), CqvPointT<int>(0, 0), rgb));
    EXPECT_FALSE(greyOut.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &rgb));
    EXPECT_EQ(storedBytes(greyOut), before);

    const std::string labBefore = storedBytes(lab);
    EXPECT_FALSE(lab.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), grey));
    EXPECT_FALSE(lab.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &grey));
    EXPECT_EQ(storedBytes(lab), labBefore);

    // A destination without storage, or a source of id 10, converts nothing.
    CqvBitmapT<RGBA8> empty;
    EXPECT_FALSE(empty.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &grey));
    CqvBitmapT<F1x65535> idTen;
    create(idTen, 3, 3, EqvColorMode_Gray);
    EXPECT_FALSE(greyOut.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &idTen));

    // A source without pixels converts nothing and succeeds.
    CqvBitmapT<G8> none;
    none.setColorMode(EqvColorMode_Gray);
    EXPECT_TRUE(greyOut.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), none));
    EXPECT_EQ(storedBytes(greyOut), before);
}

// An unknown colour mode is named in the log, the source's first; a pair that is merely not
// converted is refused without a line.
TEST(BlockConversion, UnknownModesAreLoggedAndRefusedPairsAreNot)
{
    const QString input
        = QStringLiteral("qvDebug: CqvBitmapT::setBlockFromOtherTypeBmp : Error: Input color mode unknown!");
    const QString output
        = QStringLiteral("qvDebug: CqvBitmapT::setBlockFromOtherTypeBmp : Error: Output color mode unknown!");
    struct Case
    {
        EqvColorMode source, destination;
        const QString* line; // null: no line
    };
    const Case cases[] = {{EqvColorMode_None, EqvColorMode_None, &input},
        {EqvColorMode_None, EqvColorMode_RGB, &input}, {EqvColorMode_Gray, EqvColorMode_None, &output},
        {EqvColorMode_RGB, EqvColorMode_Gray, nullptr}, {EqvColorMode_Gray, EqvColorMode_Lab, nullptr},
        {EqvColorMode_Gray, EqvColorMode_GrayIR, nullptr}};
    for (const Case& c : cases) {
        CqvBitmapT<G16> source;
        create(source, 2, 2, c.source);
        CqvBitmapT<RGBA8> destination;
        create(destination, 2, 2, c.destination);
        destination.fill(uniform<RGBA8>(7));
        const std::string before = storedBytes(destination);
        CqvLogCapture log;
        EXPECT_FALSE(destination.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), source))
            << c.source << " into " << c.destination;
        EXPECT_EQ(log.lines(), c.line ? QStringList {*c.line} : QStringList {})
            << c.source << " into " << c.destination;
        EXPECT_EQ(storedBytes(destination), before) << c.source << " into " << c.destination;
    }
}

// Every block road clips alike: source column c lands at x + c and nothing is written
// outside the destination's columns, whatever the position.
TEST(BlockConversion, OverhangingBlocksAreClippedToTheDestination)
{
    CqvBitmapT<G8> source;
    create(source, 12, 4, EqvColorMode_Gray);
    fillRamp(source);

    struct Case
    {
        int x, y;
    };
    // The int limits must neither wrap into the image nor reach outside the rows.
    const Case cases[] = {{-3, 0}, {-3, 2}, {2, -1}, {-20, 0}, {4, 30}, {-40, 0}, {40, 0}, {INT_MIN, 0},
        {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX}};
    for (const Case& c : cases) {
        for (const bool threaded : {false, true}) {
            CqvBitmapT<RGBA16> destination;
            create(destination, 5, 3, EqvColorMode_Gray);
            if (threaded)
                ASSERT_TRUE(destination.setBlockFromOtherTypeThreaded(CqvPointT<int>(c.x, c.y), &source));
            else
                ASSERT_TRUE(destination.setBlockFromOtherTypeBmp(CqvPointT<int>(c.x, c.y), source));
            for (int y = -qvBitmapBorder; y < 3 + qvBitmapBorder; ++y) {
                for (int x = -qvBitmapBorder; x < 5 + qvBitmapBorder; ++x) {
                    const qint64 sx = qint64(x) - c.x, sy = qint64(y) - c.y;
                    const bool inSource = sx >= 0 && sx < 12 && sy >= 0 && sy < 4;
                    // Rows are written where they exist, the destination's border rows included
                    // (the threaded form stops at the smaller height); columns only in the image.
                    const bool rowReached = threaded ? sy < 3 : true;
                    const bool written = inSource && rowReached && x >= 0 && x < 5;
                    const RGBA16 expected
                        = written ? uniform<RGBA16>(double(10 * sx + sy + 1) * 257) : uniform<RGBA16>(0);
                    ASSERT_EQ(RGBA16(destination.getLineRef(y)[x]), expected)
                        << (threaded ? "threaded " : "") << "at " << c.x << "," << c.y << " pixel " << x
                        << "," << y;
                }
            }
        }
    }
}

// A complex destination takes a converted block's columns in its stored border like its border
// rows: a block at a negative x keeps its first columns there; only what lies beyond the 23
// border columns on either side is dropped.
TEST(BlockConversion, ComplexDestinationTakesColumnsInItsBorder)
{
    CqvBitmapT<G8> source;
    create(source, 12, 3, EqvColorMode_Gray);
    fillRamp(source);

    struct Case
    {
        int x, y;
        bool spread; // grey into an RGB destination, else equal modes
    };
    const Case cases[] = {{-3, 0, false}, {-3, -2, true}, {-30, 1, false}, {10, 0, false}, {20, 4, true},
        {-40, 0, false}, {INT_MIN, 0, false}, {INT_MAX, 0, true}};
    for (const Case& c : cases) {
        CqvBitmapT<C3> destination;
        create(destination, 5, 4, c.spread ? EqvColorMode_RGB : EqvColorMode_Gray);
        ASSERT_TRUE(destination.setBlockFromOtherTypeBmp(CqvPointT<int>(c.x, c.y), source)) << c.x;
        for (int y = -qvBitmapBorder; y < 4 + qvBitmapBorder; ++y) {
            for (int x = -qvBitmapBorder; x < 5 + qvBitmapBorder; ++x) {
                const qint64 sx = qint64(x) - c.x, sy = qint64(y) - c.y;
                const bool written = sx >= 0 && sx < 12 && sy >= 0 && sy < 3;
                const double w = written ? double(10 * sx + sy + 1) / 255.0 : 0.0;
                const C3 p = destination.getLineRef(y)[x];
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(p[ch], CqvComplexT<double>(w, w))
                        << "at " << c.x << "," << c.y << " pixel " << x << "," << y << " channel " << ch;
            }
        }
    }
    // Pasted with setBlock (the threaded road), the block keeps to the image's columns as it
    // does in every other destination.
    CqvBitmapT<C3> pasted;
    create(pasted, 5, 4, EqvColorMode_Gray);
    ASSERT_TRUE(pasted.setBlock(CqvPointT<int>(-3, 0), &source));
    EXPECT_EQ(C3(pasted.getLineRef(0)[-1])[0], CqvComplexT<double>(0.0, 0.0));
    EXPECT_EQ(C3(pasted.getLineRef(0)[0])[0], CqvComplexT<double>(31.0 / 255.0, 31.0 / 255.0));
}

TEST(BlockConversion, PolygonLimitsOnlyTheGreySpread)
{
    CqvBitmapT<G8> source;
    create(source, 10, 4, EqvColorMode_Gray);
    fillRamp(source);
    const CqvPolygonD band = polygon({{2, -1}, {6, -1}, {6, 2}, {2, 2}});

    CqvBitmapT<RGBA8> spread;
    create(spread, 12, 6, EqvColorMode_RGB);
    ASSERT_TRUE(spread.setBlockFromOtherTypeBmp(CqvPointT<int>(1, 1), source, band));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) {
            const int sx = x - 1, sy = y - 1;
            const bool inSpan = sy >= 0 && sy < 2 && sx >= 2 && sx < 6;
            EXPECT_EQ(RGBA8(spread.getLineRef(y)[x])[1], inSpan ? 10 * sx + sy + 1 : 0) << x << "," << y;
        }

    // Integer and float polygons limit the same columns.
    CqvPolygonT<CqvPointT<int>> ints;
    for (const CqvPointD& p : band.points()) ints.append(CqvPointT<int>(int(p.x), int(p.y)));
    CqvBitmapT<RGBA8> viaInts;
    create(viaInts, 12, 6, EqvColorMode_RGB);
    ASSERT_TRUE(viaInts.setBlockFromOtherTypeBmp(CqvPointT<int>(1, 1), source, ints));
    EXPECT_EQ(storedBytes(viaInts), storedBytes(spread));

    // No points: nothing spread. Equal modes: the whole block, whatever the polygon.
    CqvBitmapT<RGBA8> untouched;
    create(untouched, 12, 6, EqvColorMode_RGB);
    ASSERT_TRUE(untouched.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), source, CqvPolygonD()));
    EXPECT_EQ(storedBytes(untouched), std::string(storedBytes(untouched).size(), '\0'));
    CqvBitmapT<RGBA8> whole;
    create(whole, 12, 6, EqvColorMode_Gray);
    ASSERT_TRUE(whole.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), source, CqvPolygonD()));
    EXPECT_EQ(RGBA8(whole.getLineRef(3)[9]), uniform<RGBA8>(94));
}

TEST(BlockConversion, ThreadedRangesGiveTheSameBytesAsOneRange)
{
    const int width = 700, height = 333;
    CqvBitmapT<RGB16> source;
    create(source, width, height, EqvColorMode_RGB);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RGB16 p;
            for (int c = 0; c < 3; ++c) p[c] = (unsigned short)(random() & 0xffff);
            source.getLineRef(y)[x] = p;
        }

    auto convert = [&](int threads) {
        CqvBitmapT<RGBA8> destination;
        destination.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
        QList<QPair<int, int>> strips = rowStrips(0, height, threads);
        QtConcurrent::blockingMap(strips, [&](QPair<int, int>& strip) {
            destination.setThreadedBlockFromOtherTypeBmp(strip, CqvPointT<int>(0, 0), &source);
        });
        return storedBytes(destination);
    };
    const std::string one = convert(1);
    EXPECT_EQ(convert(16), one);

    CqvBitmapT<RGBA8> driven;
    create(driven, width, height, EqvColorMode_RGB);
    ASSERT_TRUE(driven.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &source));
    EXPECT_EQ(storedBytes(driven), one);
    CqvBitmapT<RGBA8> serial;
    create(serial, width, height, EqvColorMode_RGB);
    ASSERT_TRUE(serial.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), source));
    EXPECT_EQ(storedBytes(serial), one);

    // Spot check against the rule: v / 257 rounded, channel 3 from channel 2.
    const RGB16 in = source.getLineRef(100)[200];
    const RGBA8 out = driven.getLineRef(100)[200];
    EXPECT_EQ(out[0], (in[0] + 128) / 257);
    EXPECT_EQ(out[3], (in[2] + 128) / 257);
}

TEST(BlockConversion, GoldenPixelsThroughTheKernel)
{
    // 33025 is 128.5 × 257: rounded half up from a colour source as from grey; 200 is 0.78.
    CqvBitmapT<RGB16> rgb;
    create(rgb, 1, 1, EqvColorMode_RGB);
    RGB16 in;
    in[0] = 33025;
    in[1] = 200;
    in[2] = 65535;
    rgb.getLineRef(0)[0] = in;
    CqvBitmapT<RGBA8> rgba;
    create(rgba, 1, 1, EqvColorMode_RGB);
    ASSERT_TRUE(rgba.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), rgb));
    EXPECT_EQ(RGBA8(rgba.getLineRef(0)[0]), (RGBA8 {{129, 1, 255, 255}}));

    // A four-channel source in grey mode spreads channel 0 only.
    CqvBitmapT<RGBA16> greyIn4;
    create(greyIn4, 1, 1, EqvColorMode_Gray);
    greyIn4.getLineRef(0)[0] = RGBA16 {{514, 1028, 1542, 2056}};
    CqvBitmapT<RGBA8> cmyk;
    create(cmyk, 1, 1, EqvColorMode_CMYK);
    cmyk.fill(uniform<RGBA8>(9));
    ASSERT_TRUE(cmyk.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), greyIn4));
    EXPECT_EQ(RGBA8(cmyk.getLineRef(0)[0]), (RGBA8 {{2, 2, 2, 0}}));

    // Into complex pixels: channel 3 repeats source channel 2, each as x + x·i.
    CqvBitmapT<C4> complex;
    create(complex, 1, 1, EqvColorMode_RGB);
    ASSERT_TRUE(complex.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), rgb));
    const C4 z = complex.getLineRef(0)[0];
    EXPECT_EQ(z[0], CqvComplexT<double>(33025.0 / 65535.0, 33025.0 / 65535.0));
    EXPECT_EQ(z[3], CqvComplexT<double>(1.0, 1.0));

    // Into a float type of maximum 255 through the threaded driver.
    CqvBitmapT<G16> grey16;
    create(grey16, 1, 1, EqvColorMode_Gray);
    grey16.getLineRef(0)[0] = uniform<G16>(32768);
    CqvBitmapT<F1x255> f255;
    create(f255, 1, 1, EqvColorMode_Gray);
    ASSERT_TRUE(f255.setBlockFromOtherTypeThreaded(CqvPointT<int>(0, 0), &grey16));
    EXPECT_EQ(F1x255(f255.getLineRef(0)[0])[0], float(32768.0 * 255.0 / 65535.0));
}

// A destination created with a colour mode its pixel type cannot hold gets the grey value in
// the channels it has, and nothing beyond the block.
TEST(BlockConversion, GreyIntoNarrowDestinationsWritesOnlyItsChannels)
{
    CqvBitmapT<G16> grey;
    create(grey, 2, 1, EqvColorMode_Gray);
    grey.fill(uniform<G16>(386));
    CqvBitmapT<G8> narrow;
    create(narrow, 4, 1, EqvColorMode_CMY);
    narrow.fill(uniform<G8>(77));
    ASSERT_TRUE(narrow.setBlockFromOtherTypeBmp(CqvPointT<int>(1, 0), grey));
    EXPECT_EQ(narrow.getLineRef(0)[0][0], 77);
    EXPECT_EQ(narrow.getLineRef(0)[1][0], 2);
    EXPECT_EQ(narrow.getLineRef(0)[2][0], 2);
    EXPECT_EQ(narrow.getLineRef(0)[3][0], 77);

    CqvBitmapT<GI8> two;
    create(two, 1, 1, EqvColorMode_RGBIR);
    ASSERT_TRUE(two.setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), grey));
    EXPECT_EQ(GI8(two.getLineRef(0)[0]), (GI8 {{2, 2}}));
    EXPECT_EQ(GI8(two.getLineRef(0)[1]), (GI8 {{0, 0}}));
}

// ---- the AVX2 and the default copies of the pixel loops ----

namespace {
// Every stored byte random: float samples then include NaNs, infinities, negatives and
// subnormals, integer samples every value, bi-level bytes values above 1.
template<class P>
void fillRandomBytes(CqvBitmapT<P>& bitmap, std::mt19937& random)
{
    const size_t rowBytes = size_t(bitmap.getWidth() + 2 * qvBitmapBorder) * sizeof(P);
    for (int y = -qvBitmapBorder; y < bitmap.getHeight() + qvBitmapBorder; ++y) {
        auto* bytes = reinterpret_cast<unsigned char*>(bitmap.getLine(y).get());
        for (size_t i = 0; i < rowBytes; ++i) bytes[i] = static_cast<unsigned char>(random());
    }
}

// The bytes of a conversion of `source` into a fresh P bitmap, on the path switched on or off.
template<class P, class Q>
std::string convertedBytes(const CqvBitmapT<Q>& source, EqvColorMode mode, bool avx2)
{
    NqvSimd::setAvx2Allowed(avx2);
    CqvBitmapT<P> destination;
    destination.createBitmap(CqvSizeT<int>(source.getWidth() + 5, source.getHeight()), mode, 0);
    // An odd offset, so that spans start and end off every vector boundary.
    destination.setBlockFromOtherTypeBmp(CqvPointT<int>(3, 0), source);
    NqvSimd::setAvx2Allowed(true);
    return storedBytes(destination);
}

template<class P, class Q>
void expectSameBytesOnBothPaths(std::mt19937& random)
{
    CqvBitmapT<Q> source;
    const EqvColorMode mode = Q::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB;
    ASSERT_TRUE(source.createBitmap(CqvSizeT<int>(77, 9), mode, 0));
    fillRandomBytes(source, random);
    for (EqvColorMode into : {mode, EqvColorMode_RGB, EqvColorMode_RGBIR}) {
        if (mode != EqvColorMode_Gray && into != mode) continue;
        const std::string plain = convertedBytes<P>(source, into, false);
        const std::string vector = convertedBytes<P>(source, into, true);
        EXPECT_TRUE(plain == vector) << typeid(Q).name() << " -> " << typeid(P).name() << " in mode " << into;
    }
}

template<class P, class... Q>
void expectSameBytesFromEverySource(std::mt19937& random)
{
    (expectSameBytesOnBothPaths<P, Q>(random), ...);
}

template<class... P>
void expectSameBytesIntoEveryDestination(std::mt19937& random)
{
    (expectSameBytesFromEverySource<P, RGBA8, G8, Bi, RGBA16, RGB16, G16, F4, F1, GI8, GI16>(random), ...);
}
} // namespace

// Where the processor has AVX2 the block conversions run a second copy of their loops; every
// pair of pixel types, same-mode and grey-spread, gives the same bytes on both. (Without AVX2
// both runs take the default path and the test shows nothing.)
TEST(BlockConversion, Avx2AndDefaultPathsGiveTheSameBytes)
{
    if (!NqvSimd::useAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    std::mt19937 random(29);
    expectSameBytesIntoEveryDestination<Bi, G8, GI8, RGBA8, G16, GI16, RGB16, RGBA16, I32, F1, F1x255,
        F1x65535, F2, F2x255, F2x65535, F3x65535, F4, F4x255, F4x65535>(random);
}
