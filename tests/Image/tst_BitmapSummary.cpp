#include "Image/qvBitmapT.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

using namespace NqvTestPixels;

namespace {

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// A bitmap of the given samples, row by row, sample by sample; the border painted with 0x55
// bytes so that a summary that reads it shows.
template<class P>
std::unique_ptr<CqvBitmapT<P>> bitmapOf(
    int width, int height, EqvColorMode mode, const std::vector<typename P::SampleType>& samples)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap({width, height}, mode, 0));
    for (int y = -qvBitmapBorder; y < height + qvBitmapBorder; ++y)
        std::memset((void*)bitmap->getLine(y).get(), 0x55, size_t(width + 2 * qvBitmapBorder) * sizeof(P));
    size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c)
                bitmap->getLineRef(y)[x][c] = i < samples.size() ? samples[i++] : typename P::SampleType(0);
    return bitmap;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> uniformBitmap(
    int width, int height, EqvColorMode mode, typename P::SampleType value)
{
    return bitmapOf<P>(width, height, mode,
        std::vector<typename P::SampleType>(size_t(width * height * P::channels), value));
}
} // namespace

// ---- thumbnails ----

TEST(BitmapThumbnail, SizesAndStepsOfEveryShape)
{
    struct Case
    {
        int width, height, size;
        int thumbWidth, thumbHeight, stepX, stepY;
    };
    const Case cases[] = {
        {100, 100, 50, 50, 50, 2, 2},
        {1000, 10, 100, 100, 2, 10, 5}, // the short side is raised to 2
        {10, 1000, 100, 2, 100, 5, 10},
        {1000, 300, 300, 300, 90, 3, 3}, // the last columns and rows are not sampled
        {400, 300, 100, 100, 75, 4, 4},
        {500, 300, 500, 500, 300, 1, 1},
    };
    for (const Case& c : cases) {
        CqvBitmapT<G16> source;
        ASSERT_TRUE(source.createBitmap({c.width, c.height}, EqvColorMode_Gray, 0));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                source.getLineRef(y)[x][0] = (unsigned short)(x + 1000 * (y % 60));
        const int logLength = processLogText().size();
        std::unique_ptr<CqvBitmapBase> made(source.getThumbnail(c.size));
        ASSERT_TRUE(made) << c.width << "x" << c.height;
        const auto* thumb = CqvBitmapT<G16>::castFrom(made.get());
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->getSize(), CqvSizeT<int>(c.thumbWidth, c.thumbHeight)) << c.width << "x" << c.height;
        EXPECT_EQ(thumb->getFilterRadius(), 0);
        int wrong = 0;
        for (int i = 0; i < c.thumbHeight; ++i)
            for (int j = 0; j < c.thumbWidth; ++j)
                wrong += thumb->getLineRef(i)[j][0]
                    != (unsigned short)(j * c.stepX + 1000 * ((i * c.stepY) % 60));
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
        EXPECT_FALSE(processLogText().mid(logLength).contains("Pixelformat other than RGB16"));
    }
}

TEST(BitmapThumbnail, RefusalsWarningsAndTheClone)
{
    struct Refusal
    {
        int width, height, size;
        const char* message;
    };
    const Refusal refusals[] = {
        {1000, 1, 100, "Error: Upscale necessary for thumbnail!"},
        {10, 10, 20, "Error: Upscale necessary for thumbnail!"},
        {1000, 800, 1200, "Error: Upscale necessary for thumbnail!"},
        {10, 10, 0, "Error: Zero-sized output image!"},
        {10, 10, -5, "Error: Zero-sized output image!"},
    };
    for (const Refusal& r : refusals) {
        CqvBitmapT<RGB16> source;
        ASSERT_TRUE(source.createBitmap({r.width, r.height}, EqvColorMode_RGB, 0));
        const int logLength = processLogText().size();
        EXPECT_EQ(source.getThumbnail(r.size), nullptr) << r.width << "x" << r.height << " " << r.size;
        EXPECT_TRUE(processLogText().mid(logLength).contains(r.message)) << r.size;
    }

    // Other pixel types warn and still get their thumbnail.
    auto rgba = uniformBitmap<RGBA8>(40, 20, EqvColorMode_RGB, 9);
    int logLength = processLogText().size();
    std::unique_ptr<CqvBitmapBase> warned(rgba->getThumbnail(10));
    ASSERT_TRUE(warned);
    EXPECT_EQ(warned->getSize(), CqvSizeT<int>(10, 5));
    EXPECT_TRUE(processLogText().mid(logLength).contains(
        "Error: Querying thumbnail on Bitmap with Pixelformat other than RGB16 or Grey16!"));

    // The size of a square bitmap gives its clone, border and radius included.
    auto square = uniformBitmap<G8>(16, 16, EqvColorMode_Gray, 3);
    square->setFilterRadius(4);
    std::unique_ptr<CqvBitmapBase> clone(square->getThumbnail(16));
    ASSERT_TRUE(clone && clone->isLegal());
    EXPECT_EQ(clone->getFilterRadius(), 4);
    EXPECT_EQ(CqvBitmapT<G8>::castFrom(clone.get())->getLineRef(15)[15][0], 3);
}

// ---- MD5 ----

TEST(BitmapDigest, SlotsPerSampleOnEveryFamily)
{
    const auto bytes = [](std::initializer_list<int> values) {
        QByteArray b;
        for (int v : values) b.append(char(v));
        return b;
    };
    EXPECT_EQ(bitmapOf<G16>(2, 1, EqvColorMode_Gray, {0x1234, 0xABCD})->getMD5Hash(),
        md5Of(bytes({0x34, 0x12, 0xCD, 0xAB})));
    // The buffer ends after the second byte of the last slot: one zero byte beyond 8-bit
    // samples, two bytes short of the last slot of wider ones.
    EXPECT_EQ(bitmapOf<G8>(2, 1, EqvColorMode_Gray, {7, 9})->getMD5Hash(), md5Of(bytes({7, 9, 0})));
    EXPECT_EQ(bitmapOf<G8>(1, 2, EqvColorMode_Gray, {7, 9})->getMD5Hash(), md5Of(bytes({7, 9, 0})));
    // Only the colour mode's channels: RGB of a four-channel pixel hashes three samples.
    EXPECT_EQ(bitmapOf<RGBA16>(1, 1, EqvColorMode_RGB, {1, 2, 3, 4})->getMD5Hash(),
        md5Of(bytes({1, 0, 2, 0, 3, 0})));
    // Real samples: the integer part's low 16 bits in a four-byte slot; NaN counts as 0.
    EXPECT_EQ(bitmapOf<F1x255>(
                  4, 1, EqvColorMode_Gray, {3.7f, 65541.9f, -1.5f, std::numeric_limits<float>::quiet_NaN()})
                  ->getMD5Hash(),
        md5Of(bytes({3, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0})));
    EXPECT_EQ(bitmapOf<I32>(2, 1, EqvColorMode_Gray, {70000, -1})->getMD5Hash(),
        md5Of(bytes({0x70, 0x11, 0, 0, 0xFF, 0xFF, 0, 0})));
    // The label and minimum/maximum types keep their last slot whole.
    EXPECT_EQ(bitmapOf<F2>(1, 1, EqvColorMode_GrayIR, {3.7f, 1.0f})->getMD5Hash(),
        md5Of(bytes({3, 0, 0, 0, 1, 0, 0, 0})));
    EXPECT_EQ(bitmapOf<F4>(1, 1, EqvColorMode_RGB, {3.7f, 1.0f, 2.0f, 9.0f})->getMD5Hash(),
        md5Of(bytes({3, 0, 0, 0, 1, 0, 0, 0, 2, 0})));
    // Complex samples by their modulus, in a slot of sixteen bytes (the last one cut after two).
    QByteArray complexSlot(2, '\0');
    complexSlot[0] = 5;
    EXPECT_EQ(bitmapOf<C1>(1, 1, EqvColorMode_Gray, {CqvComplexT<double>(3.0, 4.0)})->getMD5Hash(),
        md5Of(complexSlot));

    // Several rows: the rows follow each other in order.
    std::vector<unsigned short> samples;
    QByteArray expected;
    for (int i = 0; i < 7 * 5 * 3; ++i) {
        samples.push_back((unsigned short)(i * 977));
        expected.append(char((i * 977) & 0xFF)).append(char(((i * 977) >> 8) & 0xFF));
    }
    EXPECT_EQ(bitmapOf<RGB16>(7, 5, EqvColorMode_RGB, samples)->getMD5Hash(), md5Of(expected));
}

TEST(BitmapDigest, BorderFractionsAndEmptyBitmaps)
{
    auto a = bitmapOf<G8>(30, 4, EqvColorMode_Gray, std::vector<unsigned char>(120, 17));
    const QString digest = a->getMD5Hash();
    EXPECT_EQ(digest.size(), 32);
    a->getLineRef(-1)[3][0] = 99;
    a->getLineRef(2)[-1][0] = 99;
    EXPECT_EQ(a->getMD5Hash(), digest);
    a->getLineRef(3)[0][0] = 18; // the first column of the image counts
    EXPECT_NE(a->getMD5Hash(), digest);

    // Fractions below 1 never reach the digest.
    EXPECT_EQ(uniformBitmap<F4x255>(3, 3, EqvColorMode_RGB, 0.75f)->getMD5Hash(),
        uniformBitmap<F4x255>(3, 3, EqvColorMode_RGB, 0.0f)->getMD5Hash());

    const QString empty = md5Of(QByteArray());
    auto none = uniformBitmap<G8>(4, 4, EqvColorMode_Gray, 5);
    none->setColorMode(EqvColorMode_None);
    EXPECT_EQ(none->getMD5Hash(), empty);
    EXPECT_EQ(CqvBitmapT<RGB16>().getMD5Hash(), empty);
}

// ---- black or white ----

TEST(BitmapContent, BlackOrWhite)
{
    EXPECT_TRUE(uniformBitmap<G8>(5, 5, EqvColorMode_Gray, 0)->isBlackOrWhite());
    EXPECT_TRUE(uniformBitmap<G8>(5, 5, EqvColorMode_Gray, 255)->isBlackOrWhite());
    EXPECT_TRUE(uniformBitmap<RGB16>(5, 5, EqvColorMode_RGB, 65535)->isBlackOrWhite());
    EXPECT_TRUE(CqvBitmapT<G8>().isBlackOrWhite());

    auto oneGrey = uniformBitmap<G8>(5, 5, EqvColorMode_Gray, 0);
    oneGrey->getLineRef(4)[4][0] = 1;
    EXPECT_FALSE(oneGrey->isBlackOrWhite());
    auto almostWhite = uniformBitmap<RGB16>(5, 5, EqvColorMode_RGB, 65535);
    almostWhite->getLineRef(2)[3][1] = 65534;
    EXPECT_FALSE(almostWhite->isBlackOrWhite());
    // The border does not count.
    auto bordered = uniformBitmap<G8>(5, 5, EqvColorMode_Gray, 0);
    EXPECT_TRUE(bordered->isBlackOrWhite()); // its border holds 0x55 bytes

    // CMYK: the black ink is not tested; RGB with a fourth channel tests all four.
    auto cmyk = bitmapOf<RGBA8>(2, 1, EqvColorMode_CMYK, {0, 0, 0, 77, 0, 0, 0, 200});
    EXPECT_TRUE(cmyk->isBlackOrWhite());
    cmyk->setColorMode(EqvColorMode_RGBIR);
    EXPECT_FALSE(cmyk->isBlackOrWhite());
    // A four-channel pixel in grey mode: only the first sample.
    cmyk->setColorMode(EqvColorMode_Gray);
    EXPECT_TRUE(cmyk->isBlackOrWhite());

    // Real samples against their type's maximum, exactly; NaN is neither.
    EXPECT_TRUE(uniformBitmap<F4x255>(3, 3, EqvColorMode_RGB, 255.0f)->isBlackOrWhite());
    EXPECT_FALSE(uniformBitmap<F4x255>(3, 3, EqvColorMode_RGB, 1.0f)->isBlackOrWhite());
    EXPECT_FALSE(uniformBitmap<F1x255>(3, 3, EqvColorMode_Gray, std::numeric_limits<float>::quiet_NaN())
                     ->isBlackOrWhite());
    EXPECT_TRUE(uniformBitmap<I32>(3, 3, EqvColorMode_Gray, 1)->isBlackOrWhite());
    EXPECT_FALSE(bitmapOf<I32>(2, 1, EqvColorMode_Gray, {0, 1})->isBlackOrWhite());
    // A min/max pair counts both its samples.
    auto ranges = uniformBitmap<F2>(3, 3, EqvColorMode_GrayIR, 1.0f);
    EXPECT_TRUE(ranges->isBlackOrWhite());
    ranges->getLineRef(1)[2][1] = 0.0f;
    EXPECT_FALSE(ranges->isBlackOrWhite());

    // Complex samples by modulus, except Lab and CMYK, which need exactly 1 + 0i.
    auto unitImaginary = uniformBitmap<C3>(2, 2, EqvColorMode_RGB, CqvComplexT<double>(0.0, 1.0));
    EXPECT_TRUE(unitImaginary->isBlackOrWhite());
    unitImaginary->setColorMode(EqvColorMode_Lab);
    EXPECT_FALSE(unitImaginary->isBlackOrWhite());
    EXPECT_TRUE(uniformBitmap<C3>(2, 2, EqvColorMode_Lab, CqvComplexT<double>(1.0, 0.0))->isBlackOrWhite());
}
