/*
 * Runs the error-marking filter on small in-memory bitmaps and compares pixels with hand-worked
 * colours. A run takes two inputs, the image and an 8-bit defect map whose parameter set switches
 * marking on; the control id given to the constructor picks the kind and index, and with them the
 * map values and the colour. The fixed-colour cases go through one helper that calls the filter's
 * phases in order, while the refusal and cancel cases call the phases themselves to stop or look
 * in between. The last test checks wide rows against a simple per-pixel rule, both into a separate
 * output and in place.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Filters/qvFilterMarkErrors.h"
#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"

#include <QtGui/QColor>

#include <gtest/gtest.h>

using namespace NqvTestBitmaps;
using NqvTestPixels::G16;
using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA16;
using NqvTestPixels::RGBA8;

namespace {
// A 4 x 2 defect map with one value at (1, 0) and the marking keys in its header.
std::unique_ptr<CqvBitmapT<G8>> defectMap(int value, bool fullScreen, const char* markKey)
{
    // Every place but (1, 0) keeps the value the new bitmap starts with; the tests rely on that
    // being a value that marks nothing.
    auto map = makeBitmap<G8>(4, 2, EqvColorMode_Gray);
    pixel(*map, 1, 0)[0] = quint8(value);
    CqvParameterSet set;
    // The key is left out rather than set to false, so the tests cover a header that lacks it.
    if (fullScreen) set.setValue("MarkErrors_IsFullScreen", true);
    set.setValue(markKey, true);
    map->setParameterSet(set);
    return map;
}

// Runs one new filter through setup, pre, main, post and full post. Passing the same bitmap as
// input and output makes it an in-place run.
template<class In, class Out>
void runMark(const char* controlId, CqvBitmapBase* input, CqvBitmapBase* map, CqvBitmapBase* output,
    std::atomic<bool>* cancel = nullptr)
{
    CqvFilterMarkErrors filter(controlId, cancel);
    // The order matters: the filter takes the image from slot 0 and the defect map from slot 1.
    const std::vector<CqvBitmapBase*> inputs {input, map};
    std::vector<CqvBitmapBase*> outputs {output};
    // ASSERT_TRUE returns from this helper only. After a failed phase the later phases are
    // skipped, but the calling test goes on and its own pixel checks fail as well.
    ASSERT_TRUE(filter.setupForRun(inputs));
    ASSERT_TRUE(filter.executePre(inputs, outputs));
    ASSERT_TRUE(filter.executeMain(inputs, outputs));
    ASSERT_TRUE(filter.executePost(inputs, outputs));
    ASSERT_TRUE(filter.executePostFull(inputs, outputs));
}
} // namespace

TEST(FilterMarkErrors, ColoursByKindAndIndex)
{
    // Index 1 of the QLR kind takes its colour from these process-wide options, so the value must
    // be set before the first run. Red 1, green 2, blue 3 are told apart easily if channels get
    // swapped.
    CqvSingleton<CqvFilterOptions>::instance().setQLR_MarkColor(quint32(qRgb(1, 2, 3)));
    struct Case { const char* id; const char* key; int value; bool wide; int r, g, b; };
    // The 16-bit colours follow two scales. The option colour and the full-intensity QLR colours
    // are multiplied by 257, so 2 gives 514 and 255 gives 65535; the IQLR colour is multiplied by
    // 256, so 255 gives 65280 and 170 gives 43520. QLR index 4 has a separate colour for each
    // depth. A row that expects 40, 50, 60 is one where the input pixel must come through: an
    // index without a colour, a map value outside 20 to 23 for IQLR, or the other kind's key.
    const Case cases[] = {
        {"qvMarkErrorsQLR_1", "MarkErrors_MarkQLR", 2, false, 1, 2, 3},
        {"qvMarkErrorsQLR_1", "MarkErrors_MarkQLR", 2, true, 257, 514, 771},
        {"qvMarkErrorsQLR_2", "MarkErrors_MarkQLR", 2, false, 255, 255, 0},
        {"qvMarkErrorsQLR_3", "MarkErrors_MarkQLR", 2, true, 65535, 0, 65535},
        {"qvMarkErrorsQLR_4", "MarkErrors_MarkQLR", 2, true, 65535, 3840, 24064},
        {"qvMarkErrorsQLR_4", "MarkErrors_MarkQLR", 2, false, 255, 0, 0},
        {"qvMarkErrorsQLR_5", "MarkErrors_MarkQLR", 2, false, 40, 50, 60},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 21, false, 255, 0, 170},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 21, true, 65280, 0, 43520},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 19, false, 40, 50, 60},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 24, false, 40, 50, 60},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 2, false, 40, 50, 60},
        // The prefix decides which key counts.
        {"qvMarkErrorsQLR_2", "MarkErrors_MarkIQLR", 2, false, 40, 50, 60},
    };
    for (const Case& c : cases) {
        auto map = defectMap(c.value, true, c.key);
        if (c.wide) {
            auto in = makeBitmap<RGB16>(4, 2, EqvColorMode_RGB);
            // The input pixel differs from every painted colour in the table, so a copy cannot
            // pass for a mark.
            pixel(*in, 1, 0) = pixelOf<RGB16>({40, 50, 60});
            auto out = makeBitmap<RGB16>(4, 2, EqvColorMode_RGB);
            runMark<RGB16, RGB16>(c.id, in.get(), map.get(), out.get());
            EXPECT_EQ(pixel(*out, 1, 0), pixelOf<RGB16>({double(c.r), double(c.g), double(c.b)}))
                << c.id << " " << c.value;
        } else {
            auto in = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
            pixel(*in, 1, 0) = pixelOf<RGBA8>({40, 50, 60, 9});
            auto out = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
            runMark<RGBA8, RGBA8>(c.id, in.get(), map.get(), out.get());
            EXPECT_EQ(pixel(*out, 1, 0)[0], c.r) << c.id << " " << c.value;
            EXPECT_EQ(pixel(*out, 1, 0)[1], c.g) << c.id << " " << c.value;
            EXPECT_EQ(pixel(*out, 1, 0)[2], c.b) << c.id << " " << c.value;
            // Marking leaves the fourth sample alone; a filter left off copies the whole pixel.
            const bool switchedOn
                = QString(c.id).startsWith("qvMarkErrorsIQLR_") == (std::string(c.key) == "MarkErrors_MarkIQLR");
            // The output starts with 0 in the fourth sample and the input holds 9. With QLR index
            // 5 marking is on but nothing is painted, so the colour is copied and the fourth
            // sample still stays 0.
            EXPECT_EQ(pixel(*out, 1, 0)[3], switchedOn ? 0 : 9) << c.id;
        }
    }
}

TEST(FilterMarkErrors, CopiesWithoutFullScreenAndConvertsLayouts)
{
    // "IsFullScreen" missing: a plain copy whatever the mark key says.
    auto in = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    pixel(*in, 1, 0) = pixelOf<RGBA8>({40, 50, 60, 9});
    // The map value 2 and the QLR key would paint (1, 0) yellow if the full-screen key were there.
    auto map = defectMap(2, false, "MarkErrors_MarkQLR");
    auto out = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    runMark<RGBA8, RGBA8>("qvMarkErrorsQLR_2", in.get(), map.get(), out.get());
    // Comparing hashes covers the whole bitmap, not just the pixel that could have been marked.
    EXPECT_EQ(out->getMD5Hash(), in->getMD5Hash());

    // Grey 8-bit in, RGB u8x4 out: unmarked pixels are grey.
    auto grey = makeBitmap<G8>(4, 2, EqvColorMode_Gray);
    pixel(*grey, 0, 0)[0] = 77;
    auto greyMap = defectMap(2, true, "MarkErrors_MarkQLR");
    auto rgb = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    runMark<G8, RGBA8>("qvMarkErrorsQLR_2", grey.get(), greyMap.get(), rgb.get());
    EXPECT_EQ(pixel(*rgb, 0, 0), pixelOf<RGBA8>({77, 77, 77, 0}));
    EXPECT_EQ(pixel(*rgb, 1, 0), pixelOf<RGBA8>({255, 255, 0, 0}));

    // u16x4 with infrared in, u16x3 out without the fourth channel; the layout asked for.
    auto rgbi = makeBitmap<RGBA16>(4, 2, EqvColorMode_RGBIR);
    pixel(*rgbi, 0, 0) = pixelOf<RGBA16>({1000, 2000, 3000, 4000});
    // This filter is only set up, to read which output layout it asks for; runMark below builds
    // its own for the actual run.
    CqvFilterMarkErrors filter("qvMarkErrorsQLR_2", nullptr);
    auto wideMap = defectMap(2, true, "MarkErrors_MarkQLR");
    ASSERT_TRUE(filter.setupForRun({rgbi.get(), wideMap.get()}));
    CqvParameterSet layout;
    // The request depends on the inputs, so it is read after setupForRun has seen them.
    filter.getParameter(layout);
    std::vector<int> types;
    layout.getValue("FilterNewPixelType", types);
    EXPECT_EQ(types, std::vector<int> {4});
    auto wide = makeBitmap<RGB16>(4, 2, EqvColorMode_RGB);
    runMark<RGBA16, RGB16>("qvMarkErrorsQLR_2", rgbi.get(), wideMap.get(), wide.get());
    // The infrared value 4000 has no place in the three-channel output and is dropped; the other
    // three are carried over unscaled.
    EXPECT_EQ(pixel(*wide, 0, 0), pixelOf<RGB16>({1000, 2000, 3000}));
    EXPECT_EQ(pixel(*wide, 1, 0), pixelOf<RGB16>({65535, 65535, 0}));

    // A refused output type while marking fails the pre step.
    auto wrong = makeBitmap<G16>(4, 2, EqvColorMode_Gray);
    CqvFilterMarkErrors refusing("qvMarkErrorsQLR_2", nullptr);
    std::vector<CqvBitmapBase*> outputs {wrong.get()};
    // Setup still succeeds because it sees the inputs only. The grey output is first passed to
    // executePre, which is where the refusal has to come.
    ASSERT_TRUE(refusing.setupForRun({rgbi.get(), wideMap.get()}));
    EXPECT_FALSE(refusing.executePre({rgbi.get(), wideMap.get()}, outputs));
}

TEST(FilterMarkErrors, InPlaceAndCancel)
{
    auto image = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    // Red differs per column (0, 10, 20, 30), so a pixel written to the wrong column would show.
    for (int x = 0; x < 4; ++x) pixel(*image, x, 0) = pixelOf<RGBA8>({10.0 * x, 20, 30, 1});
    auto map = defectMap(2, true, "MarkErrors_MarkQLR");
    runMark<RGBA8, RGBA8>("qvMarkErrorsQLR_2", image.get(), map.get(), image.get());
    EXPECT_EQ(pixel(*image, 0, 0), pixelOf<RGBA8>({0, 20, 30, 1}));
    // In place, the untouched fourth sample is the input's own 1, not the 0 of a new output.
    EXPECT_EQ(pixel(*image, 1, 0), pixelOf<RGBA8>({255, 255, 0, 1}));
    EXPECT_EQ(pixel(*image, 2, 0), pixelOf<RGBA8>({20, 20, 30, 1}));

    // Cancelled before the first row: nothing written, the run still succeeds and stays changed.
    std::atomic<bool> cancel {true};
    auto in = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    // A non-zero input is needed here: had the row been copied, the output would hold 5 instead of
    // its initial 0.
    pixel(*in, 0, 0) = pixelOf<RGBA8>({5, 5, 5, 5});
    auto out = makeBitmap<RGBA8>(4, 2, EqvColorMode_RGB);
    CqvFilterMarkErrors filter("qvMarkErrorsQLR_2", &cancel);
    const std::vector<CqvBitmapBase*> inputs {in.get(), map.get()};
    std::vector<CqvBitmapBase*> outputs {out.get()};
    ASSERT_TRUE(filter.setupForRun(inputs));
    ASSERT_TRUE(filter.executePre(inputs, outputs));
    // The flag was set before the filter was built, so this phase meets it before any row.
    // Cancelling is not a failure, hence the expected true.
    EXPECT_TRUE(filter.executeMain(inputs, outputs));
    EXPECT_EQ(pixel(*out, 0, 0)[0], 0);
    EXPECT_TRUE(filter.executePostFull(inputs, outputs));
    // Staying changed is what tells the owner that the result is not finished and another run is
    // due.
    EXPECT_TRUE(filter.isChanged());
}

TEST(FilterMarkErrors, EveryMapValueAtEveryPlaceOfAWideRow)
{
    // Rows of 16-bit RGB whose widths end the map's eight-byte words at every remainder, with
    // every map value once per row (defects next to their neighbours 1, 3, 19, 24, 130 and 255),
    // against the rule pixel by pixel: copied, or painted where the map holds the kind's values.
    struct Case { const char* id; const char* key; int lowest; int highest; double r, g, b; };
    const Case cases[] = {
        {"qvMarkErrorsQLR_2", "MarkErrors_MarkQLR", 2, 2, 65535, 65535, 0},
        {"qvMarkErrorsIQLR_3", "MarkErrors_MarkIQLR", 20, 23, 65280, 0, 43520},
    };
    // The widths 256, 257, 263 and 270 leave 0, 1, 7 and 6 pixels after the last full group of
    // eight. At width 263, x = 259 in row 0 holds 259 * 7 % 256 = 21, so the IQLR case also has to
    // paint inside such a remainder.
    for (const Case& c : cases)
        for (int w : {256, 257, 263, 270})
            for (bool inPlace : {false, true}) {
                auto map = makeBitmap<G8>(w, 3, EqvColorMode_Gray);
                auto in = makeBitmap<RGB16>(w, 3, EqvColorMode_RGB);
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < w; ++x) {
                        // 7 has no common factor with 256, so 256 neighbouring columns hold each
                        // value exactly once. The y term moves the pattern between rows: the value
                        // 2 stands at x = 110, 73 and 36 in rows 0, 1 and 2.
                        pixel(*map, x, y)[0] = quint8((x * 7 + y * 3) % 256);
                        // Red encodes the column and green the row, so a pixel copied from a wrong
                        // place is noticed.
                        pixel(*in, x, y) = pixelOf<RGB16>({double(x + 1), double(y + 100), 1234});
                    }
                CqvParameterSet set;
                set.setValue("MarkErrors_IsFullScreen", true);
                set.setValue(c.key, true);
                map->setParameterSet(set);
                auto separate = makeBitmap<RGB16>(w, 3, EqvColorMode_RGB);
                CqvBitmapT<RGB16>* out = inPlace ? in.get() : separate.get();
                runMark<RGB16, RGB16>(c.id, in.get(), map.get(), out);
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < w; ++x) {
                        const int m = pixel(*map, x, y)[0];
                        // The expected copy is worked out from the fill formula and not read from
                        // the input, since an in-place run has already overwritten that.
                        const RGB16 expected = m >= c.lowest && m <= c.highest
                            ? pixelOf<RGB16>({c.r, c.g, c.b})
                            : pixelOf<RGB16>({double(x + 1), double(y + 100), 1234});
                        ASSERT_EQ(pixel(*out, x, y), expected)
                            << c.id << " width " << w << (inPlace ? " in place" : "") << " at " << x << "," << y;
                    }
            }
}
