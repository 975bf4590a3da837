#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"

#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using namespace NqvTestPixels;

const char* const notLegal = "CqvBitmapT<>::createBitmapFrom : Error: Input bitmap is not legal!";
const char* const badMode
    = "CqvBitmapT<>::createBitmapFrom : Error: Input bitmap's color mode is unknown or not supported!";
const char* const twoChannels = "CqvBitmapT<>::createBitmapFrom : Error: Unsupported output channel count!";
const char* const noReuse = "CqvBitmapT<>::createBitmapFrom : Info': Could not reuse input bitmap's memory.";

// How often the process log holds the line so far.
int logCount(const char* line)
{
    return processLogText().count(QString::fromUtf8(line));
}

// Lines that a call adds to the log.
class LogWatch
{
public:
    explicit LogWatch(const char* line) : m_line(line), m_before(logCount(line)) { }
    int added() const { return logCount(m_line) - m_before; }

private:
    const char* m_line;
    int m_before;
};

template<class P>
std::unique_ptr<CqvBitmapT<P>> makeSource(int width, int height, EqvColorMode mode, double value)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 2));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->getLineRef(y)[x] = uniform<P>(value + x);
    bitmap->setGamma(2.2f);
    bitmap->setHeadCode(9);
    bitmap->setResolution(qMakePair(300.0, 300.0));
    return bitmap;
}
} // namespace

TEST(ConvertedCopy, GreyIntoSixteenBitFourChannelsKeepsGammaAndScanMode)
{
    auto source = makeSource<G8>(3, 2, EqvColorMode_Gray, 100);
    CqvBitmapT<RGBA16> copy;
    copy.setResolution(qMakePair(600.0, 600.0));
    ASSERT_TRUE(copy.createBitmapFrom(source.get(), false));
    EXPECT_EQ(copy.getSize(), CqvSizeT<int>(3, 2));
    EXPECT_EQ(copy.getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(copy.getFilterRadius(), 0);
    EXPECT_EQ(RGBA16(copy.getLineRef(1)[2]), uniform<RGBA16>(102 * 257));
    EXPECT_EQ(copy.getGamma(), 2.2f);
    EXPECT_EQ(copy.getHeadCode(), 9);
    // Nothing else of the header follows a converted copy.
    EXPECT_EQ(copy.getResolutionX(), CqvBitmapT<RGBA16>().getResolutionX());
    EXPECT_TRUE(source->isLegal());

    // Complex and floating-point destinations take the same road.
    CqvBitmapT<C1> complex;
    auto white = makeSource<G8>(2, 2, EqvColorMode_Gray, 254);
    ASSERT_TRUE(complex.createBitmapFrom(white.get(), false));
    EXPECT_EQ(C1(complex.getLineRef(0)[1])[0], CqvComplexT<double>(1.0, 1.0));
    auto cmyk = makeSource<RGBA8>(2, 2, EqvColorMode_CMYK, 10);
    CqvBitmapT<F4> f4;
    ASSERT_TRUE(f4.createBitmapFrom(cmyk.get(), false));
    EXPECT_EQ(f4.getColorMode(), EqvColorMode_CMYK);
    CqvBitmapT<F4x65535> f4x65535;
    auto lab = makeSource<RGB16>(2, 2, EqvColorMode_Lab, 1000);
    ASSERT_TRUE(f4x65535.createBitmapFrom(lab.get(), false));
    EXPECT_EQ(f4x65535.getColorMode(), EqvColorMode_Lab);
    EXPECT_EQ(F4x65535(f4x65535.getLineRef(0)[1])[3], 1001.0f);
}

TEST(ConvertedCopy, RefusedSourcesAndModes)
{
    // A colour source into a one-channel type: refused by the conversion, without a message;
    // the destination is left as new grey storage of the source's size.
    auto rgb = makeSource<RGB16>(4, 3, EqvColorMode_RGB, 5);
    CqvBitmapT<G16> grey;
    const LogWatch modeLines(badMode);
    EXPECT_FALSE(grey.createBitmapFrom(rgb.get(), false));
    EXPECT_EQ(modeLines.added(), 0);
    EXPECT_TRUE(grey.isLegal());
    EXPECT_EQ(grey.getSize(), CqvSizeT<int>(4, 3));
    EXPECT_EQ(grey.getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(grey.getGamma(), 0.0f);

    // A four-channel mode into three channels, and mode 2 anywhere: the mode line, reset.
    auto rgbir = makeSource<RGBA16>(2, 2, EqvColorMode_RGBIR, 5);
    CqvBitmapT<RGB16> rgb16;
    ASSERT_TRUE(rgb16.createBitmap(CqvSizeT<int>(5, 5), EqvColorMode_RGB, 0));
    EXPECT_FALSE(rgb16.createBitmapFrom(rgbir.get(), false));
    EXPECT_FALSE(rgb16.isLegal());
    auto twoChannelSource = makeSource<GI8>(2, 2, EqvColorMode_GrayIR, 5);
    EXPECT_FALSE(rgb16.createBitmapFrom(twoChannelSource.get(), false));
    EXPECT_EQ(modeLines.added(), 2);

    // A source without storage: the not-legal line, and the destination is reset all the same.
    CqvBitmapT<RGBA8> empty;
    CqvBitmapT<RGBA8> holder;
    ASSERT_TRUE(holder.createBitmap(CqvSizeT<int>(3, 3), EqvColorMode_RGB, 0));
    const LogWatch notLegalLines(notLegal);
    EXPECT_FALSE(holder.createBitmapFrom(&empty, false));
    EXPECT_EQ(notLegalLines.added(), 1);
    EXPECT_FALSE(holder.isLegal());

    // A source of a type without an id of its own: false, and the destination untouched.
    auto idTen = makeSource<F1x255>(2, 2, EqvColorMode_Gray, 5);
    ASSERT_TRUE(holder.createBitmap(CqvSizeT<int>(3, 3), EqvColorMode_RGB, 0));
    EXPECT_FALSE(holder.createBitmapFrom(idTen.get(), false));
    EXPECT_TRUE(holder.isLegal());
    EXPECT_FALSE(holder.createBitmapFrom(nullptr, false));
}

TEST(ConvertedCopy, TwoChannelDestinationsNeverCopy)
{
    auto source = makeSource<GI8>(2, 2, EqvColorMode_GrayIR, 5);
    auto grey = makeSource<G8>(2, 2, EqvColorMode_Gray, 5);
    const LogWatch lines(twoChannels);
    CqvBitmapT<GI8> gi8;
    EXPECT_FALSE(gi8.createBitmapFrom(source.get(), true));
    CqvBitmapT<GI16> gi16;
    EXPECT_FALSE(gi16.createBitmapFrom(grey.get(), false));
    CqvBitmapT<F2> f2;
    EXPECT_FALSE(f2.createBitmapFrom(grey.get(), false));
    CqvBitmapT<C2> c2;
    EXPECT_FALSE(c2.createBitmapFrom(grey.get(), false));
    EXPECT_EQ(lines.added(), 4);
    EXPECT_FALSE(gi8.isLegal());
    // The same-type source was neither taken over nor changed.
    EXPECT_TRUE(source->isLegal());
}

TEST(ConvertedCopy, SameTypeCopiesOrTakesOverTheSource)
{
    auto source = makeSource<RGBA16>(4, 3, EqvColorMode_RGB, 40);
    const QSharedPointer<CqvBitmapMM_Base<RGBA16>> storage = source->getMemoryManager();

    CqvBitmapT<RGBA16> copy;
    ASSERT_TRUE(copy.createBitmapFrom(source.get(), false));
    EXPECT_TRUE(source->isLegal());
    EXPECT_FALSE(copy.sharesDataWith(source.get()));
    EXPECT_EQ(RGBA16(copy.getLineRef(2)[3]), uniform<RGBA16>(43));

    CqvBitmapT<RGBA16> taken;
    ASSERT_TRUE(taken.createBitmapFrom(source.get(), true));
    EXPECT_FALSE(source->isLegal());
    EXPECT_EQ(source->getSize(), CqvSizeT<int>());
    EXPECT_EQ(taken.getMemoryManager(), storage);
    EXPECT_EQ(taken.getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(taken.getGamma(), 2.2f);
    EXPECT_EQ(taken.getHeadCode(), 9);
    EXPECT_EQ(taken.getResolutionX(), 300.0);
}

namespace {
// A converted copy asked to reuse the source's memory: it succeeds and the source keeps it.
template<class Source, class Destination>
bool reuseKeepsSource()
{
    auto source = makeSource<Source>(2, 2, EqvColorMode_Gray, 1);
    CqvBitmapT<Destination> destination;
    return destination.createBitmapFrom(source.get(), true) && source->isLegal();
}
} // namespace

TEST(ConvertedCopy, ReuseAcrossTypesKeepsTheSourceAndSaysSoForSmallerPixels)
{
    struct Case
    {
        const char* name;
        bool (*run)();
        int lines;
    };
    const Case cases[] = {
        {"G8 into F1", &reuseKeepsSource<G8, F1>, 1},
        {"GI16 into F1", &reuseKeepsSource<GI16, F1>, 0},
        {"RGBA8 into Bi", &reuseKeepsSource<RGBA8, Bi>, 0},
        {"F4 into C1", &reuseKeepsSource<F4, C1>, 0},
        {"G8 into RGBA16", &reuseKeepsSource<G8, RGBA16>, 1},
    };
    for (const Case& c : cases) {
        const LogWatch lines(noReuse);
        EXPECT_TRUE(c.run()) << c.name;
        EXPECT_EQ(lines.added(), c.lines) << c.name;
    }
}

TEST(ConvertedCopy, RamBudgetReturnsToItsStartAfterCopiesAreDropped)
{
    const quint64 start = NqvBitmapMemory::usedBytes();
    {
        auto source = makeSource<RGB16>(120, 80, EqvColorMode_RGB, 7);
        CqvBitmapT<RGBA8> rgba;
        CqvBitmapT<F4> f4;
        CqvBitmapT<RGBA16> rgba16;
        ASSERT_TRUE(rgba.createBitmapFrom(source.get(), false));
        ASSERT_TRUE(f4.createBitmapFrom(source.get(), true));
        ASSERT_TRUE(rgba16.createBitmapFrom(source.get(), false));
        EXPECT_GT(NqvBitmapMemory::usedBytes(), start);
        CqvBitmapT<RGB16> taken;
        ASSERT_TRUE(taken.createBitmapFrom(source.get(), true));
        // Converting again over an existing copy gives the old storage back first.
        ASSERT_TRUE(rgba.createBitmapFrom(&taken, false));
    }
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), start);
}

// The floating-point types of maximum 255 and 65535: what each takes, and the two ways a copy
// is refused (a source that shares their pixel-type id, a mode they cannot hold).
TEST(ConvertedCopy, FloatTypesOfMaximum255And65535)
{
    auto rgb8 = makeSource<RGBA8>(3, 2, EqvColorMode_RGB, 10);
    auto grey8 = makeSource<G8>(3, 2, EqvColorMode_Gray, 51);
    auto cmyk = makeSource<RGBA16>(2, 2, EqvColorMode_CMYK, 7);
    auto lab = makeSource<RGB16>(2, 2, EqvColorMode_Lab, 7);

    // Grey into one channel: mode 1, the value scaled to the maximum, gamma and tag kept.
    CqvBitmapT<F1x65535> f1;
    ASSERT_TRUE(f1.createBitmapFrom(grey8.get(), false));
    EXPECT_EQ(f1.getColorMode(), EqvColorMode_Gray);
    EXPECT_FLOAT_EQ(f1.getLineRef(0)[1][0], 52.0f * 257.0f);
    EXPECT_EQ(f1.getGamma(), 2.2f);
    EXPECT_EQ(f1.getHeadCode(), 9);
    // A colour source into one channel: false without a message, storage of its size in mode 1,
    // every value 0.
    {
        const LogWatch modes(badMode);
        CqvBitmapT<F1x255> f1rgb;
        EXPECT_FALSE(f1rgb.createBitmapFrom(rgb8.get(), false));
        EXPECT_EQ(modes.added(), 0);
        ASSERT_TRUE(f1rgb.isLegal());
        EXPECT_EQ(f1rgb.getSize(), CqvSizeT<int>(3, 2));
        EXPECT_EQ(f1rgb.getColorMode(), EqvColorMode_Gray);
        EXPECT_EQ(f1rgb.getLineRef(1)[2][0], 0.0f);
    }
    // Two channels: never, with the channel-count line, and the destination left empty.
    {
        const LogWatch lines(twoChannels);
        CqvBitmapT<F2x255> f2;
        ASSERT_TRUE(f2.createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_GrayIR, 0));
        EXPECT_FALSE(f2.createBitmapFrom(rgb8.get(), false));
        EXPECT_EQ(lines.added(), 1);
        EXPECT_FALSE(f2.isLegal());
    }
    // Three channels take modes up to Lab, not four-channel ones; four channels take them.
    {
        const LogWatch modes(badMode);
        CqvBitmapT<F3x65535> f3;
        EXPECT_FALSE(f3.createBitmapFrom(cmyk.get(), false));
        EXPECT_EQ(modes.added(), 1);
        ASSERT_TRUE(f3.createBitmapFrom(lab.get(), false));
        EXPECT_EQ(f3.getColorMode(), EqvColorMode_Lab);
        CqvBitmapT<F4x255> f4;
        ASSERT_TRUE(f4.createBitmapFrom(cmyk.get(), false));
        EXPECT_EQ(f4.getColorMode(), EqvColorMode_CMYK);
        EXPECT_FLOAT_EQ(f4.getLineRef(0)[1][3], 8.0f / 257.0f);
    }
    // A source of another of these float types: false, nothing logged, the bitmap unchanged.
    {
        const LogWatch modes(badMode);
        const LogWatch lines(notLegal);
        CqvBitmapT<F4x65535> target;
        ASSERT_TRUE(target.createBitmap(CqvSizeT<int>(5, 1), EqvColorMode_RGB, 0));
        EXPECT_FALSE(target.createBitmapFrom(&f1, false));
        EXPECT_EQ(modes.added() + lines.added(), 0);
        EXPECT_TRUE(target.isLegal());
        EXPECT_EQ(target.getSize(), CqvSizeT<int>(5, 1));
    }
}
