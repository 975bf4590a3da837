#include "Base/qvSystem.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "Platform/qvSimd.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// A bitmap whose pixel (x, y) holds 10 * y + x + 1 in every channel.
template<class P>
std::unique_ptr<CqvBitmapT<P>> numbered(int width, int height)
{
    auto bitmap = makeBitmap<P>(width, height, EqvColorMode_Gray);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(*bitmap, x, y) = uniform<P>(10 * y + x + 1);
    return bitmap;
}

template<class P>
std::vector<std::vector<int>> rowsOf(const CqvBitmapT<P>& bitmap)
{
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < bitmap.getWidth(); ++x) rows.back().push_back(int(pixel(bitmap, x, y)[0]));
    }
    return rows;
}

int countOf(const QString& text, const QString& what)
{
    return text.count(what);
}
} // namespace

// ---- display images ----

TEST(BitmapDisplay, SixteenBitGreyAndRgbReduceDifferently)
{
    // Grey divides by 257 and truncates; RGB keeps the high byte.
    const int samples[] = {65535, 65534, 256, 257};
    const int grey[] = {255, 254, 0, 1};
    const int rgb[] = {255, 255, 1, 1};
    auto g = makeBitmap<G16>(4, 1, EqvColorMode_Gray);
    auto c = makeBitmap<RGB16>(4, 1, EqvColorMode_RGB);
    for (int x = 0; x < 4; ++x) {
        pixel(*g, x, 0) = uniform<G16>(samples[x]);
        pixel(*c, x, 0) = uniform<RGB16>(samples[x]);
    }
    const QImage gi = g->toQImage(), ci = c->toQImage();
    ASSERT_EQ(gi.format(), QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(gi.pixel(x, 0), qRgba(grey[x], grey[x], grey[x], 255)) << samples[x];
        EXPECT_EQ(ci.pixel(x, 0), qRgba(rgb[x], rgb[x], rgb[x], 255)) << samples[x];
    }
    // The channels keep their places.
    pixel(*c, 0, 0) = pixelOf<RGB16>({0x1200, 0x3400, 0x5600});
    EXPECT_EQ(c->toQImage().pixel(0, 0), qRgba(0x12, 0x34, 0x56, 255));
}

TEST(BitmapDisplay, ColourModesOfTheEightBitColourType)
{
    auto b = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    pixel(*b, 0, 0) = pixelOf<RGBA8>({10, 20, 30, 40});
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(10, 20, 30, 255));
    b->setColorMode(EqvColorMode_CMY);
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(10, 20, 30, 255)) << "CMY shows like RGB";
    b->setColorMode(EqvColorMode_RGBIR);
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(10, 20, 30, 40)) << "the fourth channel is the alpha";
    b->setColorMode(EqvColorMode_Gray);
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(10, 10, 10, 255));
    // CMYK without black light is black; with full light the colour.
    b->setColorMode(EqvColorMode_CMYK);
    pixel(*b, 0, 0) = pixelOf<RGBA8>({200, 100, 50, 0});
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(0, 0, 0, 255));
    pixel(*b, 0, 0) = pixelOf<RGBA8>({200, 100, 50, 255});
    EXPECT_EQ(b->toQImage().pixel(0, 0), qRgba(200, 100, 50, 255));
    // Lab: full lightness with neutral a and b is white, up to rounding.
    b->setColorMode(EqvColorMode_Lab);
    pixel(*b, 0, 0) = pixelOf<RGBA8>({255, 128, 128, 0});
    const QRgb white = b->toQImage().pixel(0, 0);
    EXPECT_GE(qRed(white), 250);
    EXPECT_GE(qGreen(white), 250);
    EXPECT_GE(qBlue(white), 250);
    EXPECT_EQ(qAlpha(white), 255);
}

TEST(BitmapDisplay, OtherSampleTypes)
{
    // Float samples of maximum 1; values beyond the range saturate.
    auto f = makeBitmap<F1>(4, 1, EqvColorMode_Gray);
    const float values[] = {1.0f, 0.5f, 1.5f, -0.1f};
    const int shown[] = {255, 127, 255, 0};
    for (int x = 0; x < 4; ++x) pixel(*f, x, 0)[0] = values[x];
    QImage image = f->toQImage();
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(image.pixel(x, 0), qRgba(shown[x], shown[x], shown[x], 255)) << values[x];

    // The bi-level type: 0 black, 1 white, both opaque.
    auto bi = makeBitmap<Bi>(2, 1, EqvColorMode_Gray);
    pixel(*bi, 1, 0)[0] = 1;
    image = bi->toQImage();
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));

    // Float RGB of maximum 65535, complex samples by their magnitude.
    auto f3 = makeBitmap<F3x65535>(1, 1, EqvColorMode_RGB);
    pixel(*f3, 0, 0) = pixelOf<F3x65535>({65535, 32768, 0});
    EXPECT_EQ(f3->toQImage().pixel(0, 0), qRgba(255, 128, 0, 255));
    auto c = makeBitmap<C1>(1, 1, EqvColorMode_Gray);
    pixel(*c, 0, 0)[0] = CqvComplexT<double>(0.6, 0.8);
    EXPECT_EQ(c->toQImage().pixel(0, 0), qRgba(255, 255, 255, 255));
}

namespace {
// A bitmap whose header claims another sample width, as image-file readers leave it.
template<class P>
class CqvRelabelledBitmap : public CqvBitmapT<P>
{
public:
    void setHeaderBits(int bits) { this->m_head.setBitsPerChannel(uint8_t(bits)); }
};
} // namespace

TEST(BitmapDisplay, HeaderBitsChooseThePath)
{
    // 16-bit samples holding 257 times an 8-bit value show that value under an 8-bit header.
    CqvRelabelledBitmap<RGB16> wide;
    ASSERT_TRUE(wide.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode_RGB, 0));
    pixel(wide, 0, 0) = pixelOf<RGB16>({257 * 12, 257 * 200, 257 * 255});
    wide.setHeaderBits(8);
    EXPECT_EQ(wide.toQImage().pixel(0, 0), qRgba(12, 200, 255, 255));

    // Float samples under an 8-bit header are taken as 8-bit values: fractions are cut, values
    // beyond 255 saturate.
    CqvRelabelledBitmap<F4> floats;
    ASSERT_TRUE(floats.createBitmap(CqvSizeT<int>(1, 1), EqvColorMode_RGBIR, 0));
    pixel(floats, 0, 0) = pixelOf<F4>({0.99, 200.7, 300, 128});
    floats.setHeaderBits(8);
    EXPECT_EQ(floats.toQImage().pixel(0, 0), qRgba(0, 200, 255, 128));

    // 8-bit RGB shows the same through both paths.
    CqvRelabelledBitmap<RGBA8> narrow;
    ASSERT_TRUE(narrow.createBitmap(CqvSizeT<int>(256, 1), EqvColorMode_RGB, 0));
    for (int x = 0; x < 256; ++x)
        pixel(narrow, x, 0) = pixelOf<RGBA8>({double(x), double(255 - x), double(x / 2), 0});
    const QImage eightBit = narrow.toQImage();
    narrow.setHeaderBits(16);
    EXPECT_EQ(narrow.toQImage(), eightBit);
}

TEST(BitmapDisplay, UnsupportedModesGiveOneMessageAndATransparentImage)
{
    struct Case
    {
        int id;
        const char* message;
    };
    const Case cases[] = {
        {qvPixelTypeIdGrayIR8, "Unsupported bitmap format (8 bits per channel)!"},
        {qvPixelTypeIdGrayIR16, "Unsupported bitmap format (16 bits per channel)!"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CqvBitmapBase> b(
            createBitmapByPixelType(c.id, EqvColorMode_GrayIR, CqvSizeT<int>(5, 40), 0));
        ASSERT_TRUE(b);
        b->fill(1.0f);
        const int logLength = processLogText().size();
        const QImage image = b->toQImage();
        const QString log = processLogText().mid(logLength);
        EXPECT_EQ(countOf(log, QString("CqvBitmapT::toQImage : Error: ") + c.message), 1)
            << log.toStdString();
        ASSERT_EQ(image.size(), QSize(5, 40));
        for (int y = 0; y < 40; y += 13) EXPECT_EQ(image.pixel(4, y), 0u);
    }
    // Float two-channel types take the general path's message.
    auto f2 = makeBitmap<F2>(2, 2, EqvColorMode_GrayIR);
    const int logLength = processLogText().size();
    EXPECT_FALSE(f2->toQImage().isNull());
    EXPECT_TRUE(processLogText().mid(logLength).contains("(16 bits per channel)!"));
}

TEST(BitmapDisplay, LegalRectAnglesAndEmptyBitmaps)
{
    CqvBitmapT<RGBA8> empty;
    EXPECT_TRUE(empty.toQImage().isNull());
    EXPECT_TRUE(empty.toQPixmap().isNull());

    auto b = makeBitmap<G8>(40, 20, EqvColorMode_Gray);
    b->fill(pixelOf<G8>({200}));
    b->setLegalRectBottom(10);
    EXPECT_TRUE(b->hasLegalRect());
    QImage image = b->toQImage();
    EXPECT_EQ(qAlpha(image.pixel(3, 9)), 255);
    EXPECT_EQ(image.pixel(3, 10), 0u);
    b->setLegalRectBottom(0);
    image = b->toQImage();
    EXPECT_EQ(image.pixel(0, 0), 0u);
    b->setLegalRectBottom(-1);
    EXPECT_FALSE(b->hasLegalRect());
    EXPECT_EQ(b->toQImage().pixel(39, 19), qRgba(200, 200, 200, 255));

    EXPECT_EQ(b->toQImage(90.0).size(), QSize(20, 40));
    for (double angle : {360.0, -360.0, 720.0, std::nan("")})
        EXPECT_EQ(b->toQImage(angle).size(), QSize(40, 20)) << angle;
    const QPixmap pixmap = b->toQPixmap();
    EXPECT_EQ(pixmap.size(), QSize(40, 20));
    EXPECT_EQ(pixmap.toImage().pixel(5, 5), qRgba(200, 200, 200, 255));
}

// Display images of 2 MiB and more live in blocks of their own; small ones on the heap. Either
// kind must act as any QImage: outlive its bitmap, share pixels with its copies until one is
// written, and be freed once with its last copy (the sanitizer build sees double frees).
TEST(BitmapDisplay, DisplayImagesOfEverySizeOutliveTheirBitmapAndDetachOnWrite)
{
    for (const QSize size : {QSize(10, 7), QSize(1024, 600)}) {
        QImage image;
        {
            auto b = makeBitmap<RGBA8>(size.width(), size.height(), EqvColorMode_RGB);
            b->fill(pixelOf<RGBA8>({10, 20, 30, 0}));
            image = b->toQImage();
        }
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgba(10, 20, 30, 255));

        QImage copy = image;
        EXPECT_EQ(copy.constBits(), image.constBits());
        copy.setPixel(0, 0, qRgba(1, 2, 3, 255));
        EXPECT_NE(copy.constBits(), image.constBits());
        EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 255));
        EXPECT_EQ(copy.pixel(0, 0), qRgba(1, 2, 3, 255));

        // the only owner writes in place
        const uchar* const before = image.constBits();
        image.setPixel(1, 0, qRgba(4, 5, 6, 255));
        EXPECT_EQ(image.constBits(), before);
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixel(1, 0), qRgb(4, 5, 6));
    }
}

TEST(BitmapDisplay, LinkedViewShowsItsBand)
{
    auto root = makeBitmap<G8>(3, 10, EqvColorMode_Gray);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x) pixel(*root, x, y)[0] = uchar(20 * y);
    std::unique_ptr<CqvBitmapBase> view(root->getLinkedBlock(CqvRectT<int>(0, 4, 3, 7)));
    ASSERT_TRUE(view);
    const QImage image = view->toQImage();
    ASSERT_EQ(image.size(), QSize(3, 3));
    EXPECT_EQ(image.pixel(1, 0), qRgba(80, 80, 80, 255));
    EXPECT_EQ(image.pixel(1, 2), qRgba(120, 120, 120, 255));
}

TEST(BitmapDisplay, PngOfTheDisplayImageReadsBackInImageMagick)
{
    auto b = makeBitmap<RGB16>(37, 23, EqvColorMode_RGB);
    b->fill(pixelOf<RGB16>({0x1000, 0x2000, 0x3000}));
    pixel(*b, 30, 20) = pixelOf<RGB16>({0xAB00, 0x1234, 0xFFFF});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath("display.png");
    ASSERT_TRUE(b->toQImage().save(file, "PNG"));
    QString output;
    ASSERT_EQ(
        NqvTestEnv::runTool("identify",
            {"-format",
                "%w %h %[fx:round(255*p{30,20}.r)] %[fx:round(255*p{30,20}.g)] %[fx:round(255*p{30,20}.b)] "
                "%[fx:round(255*p{0,0}.b)]",
                file},
            &output),
        0);
    EXPECT_EQ(output.trimmed(), QString("37 23 171 18 255 48"));
}

// A display image of every pixel type, each grey at its maximum, shows white.
template<class P>
class BitmapDisplayAllTypes : public ::testing::Test
{ };
using AllTypes = ::testing::Types<Bi, G8, GI8, RGBA8, G16, GI16, RGB16, RGBA16, I32, F1, F1x255, F1x65535, F2,
    F2x255, F2x65535, F3x65535, F4, F4x255, F4x65535, C1, C2, CqvPixelT<CqvComplexT<double>, 3, 1>, C4>;
TYPED_TEST_SUITE(BitmapDisplayAllTypes, AllTypes);

TYPED_TEST(BitmapDisplayAllTypes, GreyAtTheMaximumIsWhiteAndHalfIsGrey)
{
    using P = TypeParam;
    using T = typename P::SampleType;
    auto b = makeBitmap<P>(3, 2, EqvColorMode_Gray);
    b->fill(uniform<P>(P::maxValue));
    if constexpr (!P::isComplex && !std::is_same<T, int>::value && P::maxValue > 1)
        pixel(*b, 2, 1) = uniform<P>(std::is_integral<T>::value ? P::maxValue / 2 : P::maxValue * 0.5);
    const QImage image = b->toQImage();
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 255));
    if constexpr (!P::isComplex && !std::is_same<T, int>::value && P::maxValue > 1)
        EXPECT_EQ(image.pixel(2, 1), qRgba(127, 127, 127, 255));
}

// ---- flips and quarter turns ----

TEST(BitmapFlipRotate, TheEightFlagCombinations)
{
    // Rows (1 2 3) and (11 12 13) before; the Exif orientation each combination corrects.
    struct Case
    {
        bool mirrorX, mirrorY, turn;
        int exif;
        std::vector<std::vector<int>> rows;
    };
    const Case cases[] = {
        {false, false, false, 1, {{1, 2, 3}, {11, 12, 13}}},
        {true, false, false, 2, {{3, 2, 1}, {13, 12, 11}}},
        {true, true, false, 3, {{13, 12, 11}, {3, 2, 1}}},
        {false, true, false, 4, {{11, 12, 13}, {1, 2, 3}}},
        {false, true, true, 5, {{1, 11}, {2, 12}, {3, 13}}},
        {false, false, true, 6, {{11, 1}, {12, 2}, {13, 3}}},
        {true, false, true, 7, {{13, 3}, {12, 2}, {11, 1}}},
        {true, true, true, 8, {{3, 13}, {2, 12}, {1, 11}}},
    };
    for (const Case& c : cases) {
        auto b = numbered<RGBA16>(3, 2);
        EXPECT_TRUE(b->createFlippedRotated(c.mirrorX, c.mirrorY, c.turn));
        EXPECT_EQ(rowsOf(*b), c.rows) << "orientation " << c.exif;
        // Whole pixels move: every channel of a pixel keeps the same value.
        EXPECT_TRUE(pixel(*b, 0, 0) == uniform<RGBA16>(c.rows[0][0])) << "orientation " << c.exif;
    }
}

// Each orientation followed by its inverse restores the bitmap, for pixel types of every family
// and sizes on both sides of the tile that a quarter turn copies at once, in both directions.
template<class P>
class BitmapFlipRotateTypes : public ::testing::Test
{ };
using FlipTypes = ::testing::Types<G8, RGBA8, RGB16, F1x255, F4, C2>;
TYPED_TEST_SUITE(BitmapFlipRotateTypes, FlipTypes);

TYPED_TEST(BitmapFlipRotateTypes, OrientationThenItsInverseRestores)
{
    using P = TypeParam;
    struct Flags
    {
        bool x, y, t;
    };
    // Orientations 2 to 8; the inverse of 6 is 8 and of 8 is 6, the others undo themselves.
    const Flags orientation[9] = {{}, {}, {true, false, false}, {true, true, false}, {false, true, false},
        {false, true, true}, {false, false, true}, {true, false, true}, {true, true, true}};
    const int inverse[9] = {0, 1, 2, 3, 4, 5, 8, 7, 6};
    for (const CqvSizeT<int> size : {CqvSizeT<int>(7, 5), CqvSizeT<int>(3, 131), CqvSizeT<int>(133, 70)}) {
        auto original = makeBitmap<P>(size.width, size.height, EqvColorMode_Gray);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                pixel(*original, x, y) = uniform<P>(((7 * y + x) % 50) / 50.0 * 40);
        for (int o = 2; o <= 8; ++o) {
            std::unique_ptr<CqvBitmapT<P>> b(static_cast<CqvBitmapT<P>*>(original->clone()));
            const Flags f = orientation[o], g = orientation[inverse[o]];
            ASSERT_TRUE(b->createFlippedRotated(f.x, f.y, f.t));
            EXPECT_EQ(b->getWidth(), f.t ? size.height : size.width);
            ASSERT_TRUE(b->createFlippedRotated(g.x, g.y, g.t));
            ASSERT_EQ(b->getSize(), size);
            int wrong = 0;
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    wrong += pixel(*b, x, y) == pixel(*original, x, y) ? 0 : 1;
            EXPECT_EQ(wrong, 0) << "orientation " << o << " at " << size.width << " x " << size.height;
        }
    }
}

namespace {
// Every flip and quarter turn of random bytes, pixel for pixel against the plain mapping, on
// one pool thread and on all: sizes below, at and across the tiles a turn copies at once, and
// destination row counts that do not split into groups of four.
template<class P>
void checkFlipsAndTurnsByteForByte()
{
    std::mt19937 random(int(sizeof(P)) * 131 + P::channels);
    QThreadPool* pool = QThreadPool::globalInstance();
    const int poolThreads = pool->maxThreadCount();
    for (const CqvSizeT<int> size :
        {CqvSizeT<int>(1, 1), CqvSizeT<int>(131, 3), CqvSizeT<int>(70, 133), CqvSizeT<int>(257, 67)}) {
        auto original = makeBitmap<P>(size.width, size.height, EqvColorMode_Gray);
        for (int y = 0; y < size.height; ++y) {
            auto* bytes = reinterpret_cast<unsigned char*>(original->getLineRef(y).get());
            for (size_t i = 0; i < size_t(size.width) * sizeof(P); ++i) bytes[i] = (unsigned char)(random());
        }
        for (int flags = 1; flags < 8; ++flags) {
            const bool mirrorX = flags & 1, mirrorY = flags & 2, turn = flags & 4;
            for (int threads : {1, qMax(2, QThread::idealThreadCount())}) {
                pool->setMaxThreadCount(threads);
                std::unique_ptr<CqvBitmapT<P>> b(static_cast<CqvBitmapT<P>*>(original->clone()));
                const bool done = b->createFlippedRotated(mirrorX, mirrorY, turn);
                pool->setMaxThreadCount(poolThreads);
                ASSERT_TRUE(done);
                ASSERT_EQ(b->getSize(), turn ? CqvSizeT<int>(size.height, size.width) : size);
                int wrong = 0;
                for (int y = 0; y < b->getHeight(); ++y)
                    for (int x = 0; x < b->getWidth(); ++x) {
                        // destination (x, y) of a turn is source column y, row height - 1 - x,
                        // each mirrored first when asked
                        int sx = turn ? y : x;
                        int sy = turn ? size.height - 1 - x : y;
                        if (mirrorX) sx = size.width - 1 - sx;
                        if (mirrorY) sy = size.height - 1 - sy;
                        wrong += std::memcmp(pixel(*b, x, y).get(), pixel(*original, sx, sy).get(), sizeof(P)) == 0 ? 0
                                                                                                          : 1;
                    }
                EXPECT_EQ(wrong, 0) << "flags " << flags << " at " << size.width << " x " << size.height
                                    << " on " << threads << " threads";
            }
        }
    }
}
} // namespace

TEST(BitmapFlipRotate, EveryPixelTypeMovesWholePixelsToThePlainMapping)
{
#define QV_CHECK_FLIPS(T, N, M)                                                                              \
    {                                                                                                        \
        SCOPED_TRACE(#T " x " #N);                                                                           \
        checkFlipsAndTurnsByteForByte<CqvPixelT<T, N, M>>();                                                 \
    }
    QV_FOR_EACH_PIXEL_TYPE(QV_CHECK_FLIPS)
#undef QV_CHECK_FLIPS
}

namespace {
// The RAM budget of the bitmap memory, set for the life of the object.
class CqvRamLimit
{
public:
    explicit CqvRamLimit(int mebibytes) { NqvBitmapMemory::setRamBudgetMiB(mebibytes); }
    ~CqvRamLimit() { NqvBitmapMemory::setRamBudgetMiB(NqvSystem::computeRamLimit(0.8)); }
};
} // namespace

// With no RAM budget the rows live in a temporary file, mapped a window at a time: a quarter
// turn holds a band of source rows at once, across window boundaries, on several threads.
TEST(BitmapFlipRotate, QuarterTurnOfFileBackedRows)
{
    const CqvRamLimit noRam(0);
    const int width = 1000, height = 2100; // 17 MB of 8-byte pixels: several 8 MiB windows
    auto b = makeBitmap<RGBA16>(width, height, EqvColorMode_RGB);
    ASSERT_TRUE(dynamic_cast<const CqvBitmapMM_MMF<RGBA16>*>(b->getMemoryManager().data()));
    const auto value = [](int x, int y) {
        return pixelOf<RGBA16>({double(x), double(y), double((x + y) & 0xffff), 7});
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixel(*b, x, y) = value(x, y);
    ASSERT_TRUE(b->createFlippedRotated(true, false, true));
    ASSERT_EQ(b->getSize(), CqvSizeT<int>(height, width));
    // Orientation 7: destination (x', y') takes source (W - 1 - y', H - 1 - x').
    int wrong = 0;
    for (int y = 0; y < width; y += 7)
        for (int x = 0; x < height; x += 3)
            wrong += pixel(*b, x, y) == value(width - 1 - y, height - 1 - x) ? 0 : 1;
    EXPECT_EQ(wrong, 0);
}

TEST(BitmapFlipRotate, QuarterTurnReplacesStorageAndKeepsTheDescription)
{
    auto b = numbered<G16>(40, 20);
    b->setResolutionUnchecked(qMakePair(300.0, 150.0));
    b->setGamma(1.8f);
    b->setHeadCode(4);
    ASSERT_TRUE(b->changeFilterRadius(5));
    b->setLegalRectBottom(12);
    ASSERT_TRUE(b->createFlippedRotated(false, false, true));
    EXPECT_EQ(b->getSize(), CqvSizeT<int>(20, 40));
    EXPECT_EQ(b->getResolutionX(), 300.0) << "the resolution is not exchanged";
    EXPECT_EQ(b->getResolutionY(), 150.0);
    EXPECT_EQ(b->getGamma(), 1.8f);
    EXPECT_EQ(b->getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(b->getFilterRadius(), 0);
    EXPECT_EQ(b->getLegalRectBottom(), -1);
    EXPECT_EQ(b->getHeadCode(), 0);
    EXPECT_EQ(pixel(*b, 19, 0)[0], 1) << "a clockwise turn takes the top-left pixel to the top right";
}

TEST(BitmapFlipRotate, NothingToDoAndRefusals)
{
    auto b = numbered<G8>(3, 2);
    ASSERT_TRUE(b->changeFilterRadius(2));
    EXPECT_TRUE(b->createFlippedRotated(false, false, false));
    EXPECT_EQ(b->getFilterRadius(), 2) << "no flag: nothing changes";
    CqvBitmapT<G8> empty;
    EXPECT_FALSE(empty.createFlippedRotated(true, false, false));
    EXPECT_FALSE(empty.isLegal());

    auto root = numbered<G8>(3, 4);
    std::unique_ptr<CqvBitmapBase> view(root->getLinkedBlock(CqvRectT<int>(0, 1, 3, 3)));
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->createFlippedRotated(true, false, true));
    EXPECT_EQ(view->getSize(), CqvSizeT<int>(3, 2));
    EXPECT_EQ(
        rowsOf(*root), (std::vector<std::vector<int>> {{1, 2, 3}, {11, 12, 13}, {21, 22, 23}, {31, 32, 33}}));

    // A 1 x 1 bitmap keeps its pixel under every combination.
    auto one = numbered<RGBA8>(1, 1);
    for (int f = 1; f < 8; ++f) {
        ASSERT_TRUE(one->createFlippedRotated(f & 1, f & 2, f & 4));
        EXPECT_TRUE(pixel(*one, 0, 0) == uniform<RGBA8>(1)) << f;
    }
}

// ---- flips in place ----

TEST(BitmapFlip, HorizontalMirrorsTheRowAndItsBorderBand)
{
    struct Case
    {
        int width;
        std::vector<int> before, after;
    };
    const Case cases[] = {{4, {1, 2, 3, 4}, {4, 3, 2, 1}}, {5, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}}};
    for (const Case& c : cases) {
        auto b = makeBitmap<G8>(c.width, 1, EqvColorMode_Gray);
        for (int x = 0; x < c.width; ++x) pixel(*b, x, 0)[0] = uchar(c.before[x]);
        b->flipHorizontal();
        for (int x = 0; x < c.width; ++x) EXPECT_EQ(pixel(*b, x, 0)[0], c.after[x]) << c.width << " " << x;
    }
    // Radius 2, width 1: columns -2 to 2 (p q a s t) become (t s a q p); column -3 stays.
    auto b = makeBitmap<RGBA16>(1, 1, EqvColorMode_RGB);
    ASSERT_TRUE(b->changeFilterRadius(2));
    const int row[] = {9, 1, 2, 5, 3, 4};
    for (int x = -3; x <= 2; ++x) pixel(*b, x, 0) = uniform<RGBA16>(row[x + 3]);
    b->flipHorizontal();
    const int flipped[] = {9, 4, 3, 5, 2, 1};
    for (int x = -3; x <= 2; ++x) EXPECT_TRUE(pixel(*b, x, 0) == uniform<RGBA16>(flipped[x + 3])) << x;
    // The band's rows above and below flip too.
    pixel(*b, -2, -2) = uniform<RGBA16>(77);
    b->flipHorizontal();
    EXPECT_TRUE(pixel(*b, 2, -2) == uniform<RGBA16>(77));
}

TEST(BitmapFlip, VerticalMirrorsTheRowsAndTwiceRestores)
{
    auto b = numbered<F4>(2, 3);
    b->flipVertical();
    EXPECT_EQ(rowsOf(*b), (std::vector<std::vector<int>> {{21, 22}, {11, 12}, {1, 2}}));
    pixel(*b, 0, -1) = uniform<F4>(99); // beyond radius 0: untouched
    b->flipVertical();
    EXPECT_EQ(rowsOf(*b), (std::vector<std::vector<int>> {{1, 2}, {11, 12}, {21, 22}}));
    EXPECT_TRUE(pixel(*b, 0, -1) == uniform<F4>(99));

    // One row with radius 1: row -1 and row 1 swap over the band's width.
    auto one = numbered<G16>(2, 1);
    ASSERT_TRUE(one->changeFilterRadius(1));
    pixel(*one, -1, -1)[0] = 500;
    pixel(*one, 2, 1)[0] = 600;
    one->flipVertical();
    EXPECT_EQ(pixel(*one, -1, 1)[0], 500);
    EXPECT_EQ(pixel(*one, 2, -1)[0], 600);
    EXPECT_EQ(pixel(*one, 1, 0)[0], 2);
}

// ---- QImage import ----

TEST(BitmapFromQImage, ThirtyTwoBitFormatsAndIndexed)
{
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, 0x40302010u); // bytes 0x10, 0x20, 0x30, 0x40 in memory
    argb.setPixel(1, 0, 0xFF0000FFu);
    std::unique_ptr<CqvBitmapBase> b(createBitmapFromQImage(argb));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getPixelTypeId(), qvPixelTypeIdRGBA8);
    EXPECT_EQ(b->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(b->getFilterRadius(), 0);
    auto* typed = CqvBitmapT<RGBA8>::castFrom(b.get());
    EXPECT_TRUE(pixel(*typed, 0, 0) == pixelOf<RGBA8>({0x30, 0x20, 0x10, 0x40}));
    EXPECT_TRUE(pixel(*typed, 1, 0) == pixelOf<RGBA8>({0, 0, 255, 255}));

    QImage rgb(3, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    b.reset(createBitmapFromQPixmap(QPixmap::fromImage(rgb)));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getSize(), CqvSizeT<int>(3, 2));
    EXPECT_TRUE(pixel(*CqvBitmapT<RGBA8>::castFrom(b.get()), 2, 1) == pixelOf<RGBA8>({1, 2, 3, 255}));

    // Indexed: the palette colour in channels 0 to 2, channel 3 left at 0.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 200, 200)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    b.reset(createBitmapFromQImage(indexed));
    ASSERT_TRUE(b);
    EXPECT_TRUE(pixel(*CqvBitmapT<RGBA8>::castFrom(b.get()), 0, 0) == pixelOf<RGBA8>({200, 200, 200, 0}));
    EXPECT_TRUE(pixel(*CqvBitmapT<RGBA8>::castFrom(b.get()), 1, 0) == pixelOf<RGBA8>({10, 20, 30, 0}));

    // Other formats go through 32-bit ARGB.
    QImage grey(1, 1, QImage::Format_Grayscale8);
    grey.fill(qRgb(90, 90, 90));
    b.reset(createBitmapFromQImage(grey));
    ASSERT_TRUE(b);
    EXPECT_TRUE(pixel(*CqvBitmapT<RGBA8>::castFrom(b.get()), 0, 0) == pixelOf<RGBA8>({90, 90, 90, 255}));

    EXPECT_EQ(createBitmapFromQImage(QImage()), nullptr);
    EXPECT_EQ(createBitmapFromQPixmap(QPixmap()), nullptr);
}

TEST(BitmapFromQImage, DisplayImageOfTheImportIsTheImage)
{
    QImage image(31, 17, QImage::Format_ARGB32);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 31; ++x) image.setPixel(x, y, qRgba(8 * x, 15 * y, 255 - 8 * x, 255));
    std::unique_ptr<CqvBitmapBase> b(createBitmapFromQImage(image));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->toQImage(), image);
}

// ---- the AVX2 and the default copies of the display loop ----

namespace {
// The display image of a bitmap of random bytes in every colour mode the type can hold, with
// the AVX2 copy of the loop switched off and on.
template<class P>
void expectSameDisplayOnBothPaths(std::mt19937& random)
{
    auto bitmap = makeBitmap<P>(83, 5, EqvColorMode_Gray);
    for (int y = 0; y < bitmap->getHeight(); ++y) {
        auto* bytes = reinterpret_cast<unsigned char*>(bitmap->getLineRef(y).get());
        for (size_t i = 0; i < size_t(bitmap->getWidth()) * sizeof(P); ++i)
            bytes[i] = static_cast<unsigned char>(random());
    }
    for (int mode = EqvColorMode_Gray; mode <= EqvColorMode_RGBIR; ++mode) {
        bitmap->setColorMode(EqvColorMode(mode));
        if (bitmap->getColorMode() != mode) continue;
        NqvSimd::setAvx2Allowed(false);
        const QImage plain = bitmap->toQImage();
        NqvSimd::setAvx2Allowed(true);
        const QImage vector = bitmap->toQImage();
        EXPECT_TRUE(plain == vector) << typeid(P).name() << " in mode " << mode;
    }
}
} // namespace

TEST(BitmapDisplay, Avx2AndDefaultPathsGiveTheSameImage)
{
    if (!NqvSimd::useAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    std::mt19937 random(29);
    expectSameDisplayOnBothPaths<Bi>(random);
    expectSameDisplayOnBothPaths<G8>(random);
    expectSameDisplayOnBothPaths<RGBA8>(random);
    expectSameDisplayOnBothPaths<G16>(random);
    expectSameDisplayOnBothPaths<RGB16>(random);
    expectSameDisplayOnBothPaths<RGBA16>(random);
    expectSameDisplayOnBothPaths<F1>(random);
    expectSameDisplayOnBothPaths<F4>(random);
    expectSameDisplayOnBothPaths<F4x65535>(random);
    expectSameDisplayOnBothPaths<I32>(random);
}
