/*
 * Compares the image records filled from bitmaps with expected layouts, and follows error codes
 * from a failing step to the log line that names it. Small bitmaps of several pixel types go
 * through the two fill functions, the lookup table test and the resolution helper. The error half
 * is independent of the bitmaps: one function turns exceptions into codes, the other turns codes
 * into text.
 */
#include "Filters/qvDefectRemovalRecords.h"

#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// The bitmap is destroyed on return, so the caller may look only at the numbers in the record. The
// result of the fill goes out through the reference parameter.
template<class P>
SqvDefectImageInfo layoutOf(int width, int height, EqvColorMode mode, bool& accepted)
{
    auto bitmap = makeBitmap<P>(width, height, mode);
    SqvDefectImageInfo info;
    accepted = fillDefectImageInfo(info, bitmap.get(), false);
    return info;
}
} // namespace

TEST(DefectRemovalRecords, LayoutFollowsPixelTypeAndColourMode)
{
    struct Case
    {
        const char* name;
        SqvDefectImageInfo info;
        bool accepted;
        qint64 bits, samples, pitch;
        qint64 index[4];
    };
    // Filled while the table below is initialised. Braced initialisers run from left to right, so
    // entry i belongs to case i, which the loop relies on.
    bool a[5] = {};
    // The pitch counts samples, not bytes: each expected value is (width + 46) times the samples
    // per pixel, so width 100 gives 146 and width 7 gives 53, whatever the bit depth. The fourth
    // index is 3 only in the mode with infrared.
    const Case cases[] = {
        {"grey 8", layoutOf<G8>(100, 50, EqvColorMode_Gray, a[0]), true, 8, 1, 146, {0, 0, 0, 0}},
        {"rgba 8", layoutOf<RGBA8>(10, 5, EqvColorMode_RGB, a[1]), true, 8, 4, 56 * 4, {0, 1, 2, 0}},
        {"rgb+ir 16", layoutOf<RGBA16>(10, 5, EqvColorMode_RGBIR, a[2]), true, 16, 4, 56 * 4, {0, 1, 2, 3}},
        {"rgb 16", layoutOf<RGB16>(10, 5, EqvColorMode_RGB, a[3]), true, 16, 3, 56 * 3, {0, 1, 2, 0}},
        {"grey 16", layoutOf<G16>(7, 5, EqvColorMode_Gray, a[4]), true, 16, 1, 53, {0, 0, 0, 0}},
    };
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(a[i++], c.accepted) << c.name;
        EXPECT_EQ(c.info.bitsPerSample, c.bits) << c.name;
        EXPECT_EQ(c.info.samplesPerPixel, c.samples) << c.name;
        EXPECT_EQ(c.info.rowPitch, c.pitch) << c.name;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c.info.channelIndex[k], c.index[k]) << c.name << " " << k;
    }
}

TEST(DefectRemovalRecords, RefusedBitmapsZeroTheWholeRecord)
{
    auto floats = makeBitmap<F4>(10, 10, EqvColorMode_RGB);
    auto lab = makeBitmap<RGB16>(10, 10, EqvColorMode_Lab);
    SqvDefectImageInfo info;
    for (CqvBitmapBase* bitmap : {static_cast<CqvBitmapBase*>(floats.get()), static_cast<CqvBitmapBase*>(lab.get()),
             static_cast<CqvBitmapBase*>(nullptr)}) {
        // Stale values are put in before each call, so a refusal that left the record alone would
        // show.
        info.width = 99;
        info.channelIndex[2] = 7;
        EXPECT_FALSE(fillDefectImageInfo(info, bitmap, false));
        EXPECT_EQ(info.width, 0);
        EXPECT_EQ(info.bitsPerSample, 0);
        EXPECT_EQ(info.channelIndex[2], 0);
    }
}

TEST(DefectRemovalRecords, LegalAreaGivesTheHeightOnlyWhenAsked)
{
    auto bitmap = makeBitmap<G16>(20, 40, EqvColorMode_Gray);
    bitmap->setLegalRectBottom(12);
    SqvDefectImageInfo info;
    ASSERT_TRUE(fillDefectImageInfo(info, bitmap.get(), true));
    EXPECT_EQ(info.height, 12);
    ASSERT_TRUE(fillDefectImageInfo(info, bitmap.get(), false));
    EXPECT_EQ(info.height, 40);

    // The plain record has no padding in its pitch: width 20 gives 20, where the other layout adds
    // 46.
    ASSERT_TRUE(fillPlainImageInfo(info, bitmap.get()));
    EXPECT_EQ(info.rowPitch, 20);
    EXPECT_EQ(info.samplesPerPixel, 1);
    EXPECT_EQ(info.bitsPerSample, 16);
}

TEST(DefectRemovalRecords, LutBitmapAndResolution)
{
    EXPECT_TRUE(isLutBitmap(makeBitmap<F4>(256, 256, EqvColorMode_RGB).get()));
    EXPECT_TRUE(isLutBitmap(makeBitmap<F1>(256, 256, EqvColorMode_Gray).get()));
    EXPECT_FALSE(isLutBitmap(makeBitmap<F1>(256, 255, EqvColorMode_Gray).get()));
    EXPECT_FALSE(isLutBitmap(makeBitmap<G16>(256, 256, EqvColorMode_Gray).get()));
    EXPECT_FALSE(isLutBitmap(nullptr));

    auto bitmap = makeBitmap<G8>(4, 4, EqvColorMode_Gray);
    struct Case { double x, y; int dpi; };
    // The larger of the two axes counts, rounded to the nearest integer: 299.5 and 300.4 give 300,
    // and 1200.5 beside 72 gives 1201.
    const Case cases[] = {{299.5, 300.4, 300}, {300.4, 299.5, 300}, {1200.5, 72, 1201}, {72, 72, 72}};
    for (const Case& c : cases) {
        bitmap->setResolutionUnchecked({c.x, c.y});
        EXPECT_EQ(maxResolutionDpi(bitmap.get()), c.dpi) << c.x << " x " << c.y;
    }
}

TEST(DefectRemovalRecords, ErrorReportsNameTheStep)
{
    struct Case { int code; const char* line; };
    // Codes 0 and 1 log nothing, hence the null lines. A code outside the known ones is printed
    // with its number.
    const Case cases[] = {
        {0, nullptr},
        {1, nullptr},
        {2, "qvDebug: CqvFilterX::executeMain(): unknown error!"},
        {3, "qvDebug: CqvFilterX::executeMain(): something unexpected occurred!"},
        {4, "qvDebug: CqvFilterX::executeMain(): out of memory!"},
        {5, "qvDebug: CqvFilterX::executeMain(): invalid parameter!"},
        {6, "qvDebug: CqvFilterX::executeMain(): unsupported image format!"},
        {9, "qvDebug: CqvFilterX::executeMain(): invalid error code 9!"},
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        reportDefectRemovalError("CqvFilterX::executeMain()", c.code);
        const QStringList lines = log.lines();
        if (!c.line) {
            EXPECT_TRUE(lines.isEmpty()) << c.code;
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << c.code;
        EXPECT_EQ(lines.front(), QString::fromLatin1(c.line));
    }
}

TEST(DefectRemovalRecords, StepsTurnExceptionsIntoCodes)
{
    // A returned code passes through, a thrown filter code becomes its own number, a failed
    // allocation becomes 4, and a thrown value of another type ends as 2.
    EXPECT_EQ(runDefectStep([] { return 0; }), 0);
    EXPECT_EQ(runDefectStep([]() -> int { throw EqvFilterErrorCode_UnsupportedFormat; }), 6);
    EXPECT_EQ(runDefectStep([]() -> int { throw std::bad_alloc(); }), 4);
    EXPECT_EQ(runDefectStep([]() -> int { throw 17; }), 2);
}
