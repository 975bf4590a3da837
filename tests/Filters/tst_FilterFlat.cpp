// The flat filter: its matrix from parameter sets, the refused sizes, the radius rules and its
// runs against the flat renderer.
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterFlat.h"
#include "Filters/qvMatrixValue.h"
#include "Render/qvRenderFlatFilter.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using NqvRenderTestImages::sameImage;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// Stores the weights row by row, weight i going to column i % width and row i / width. Fewer
// weights than cells leave the rest at 0; more would write past the grid.
CqvParameterSet matrixSet(
    unsigned width, unsigned height, const std::vector<float>& weights, bool useQuad = true)
{
    CqvGridT<float> grid;
    grid.create(width, height, 0.0f);
    for (size_t i = 0; i < weights.size(); ++i) grid.cells()[i] = weights[i];
    CqvParameterSet set;
    setMatrixValue(set, "FilterMatrix", grid);
    set.setValue("UseQuad", useQuad);
    return set;
}

// Compared as a whole line with the captured log, so the prefix belongs to it.
const QString emptyWarning
    = QStringLiteral("qvDebug: CqvFilterFlat::setParameter() Filter-weights is possibly empty.");
} // namespace

TEST(FilterFlat, MatrixSizesRadiusAndActivity)
{
    struct Case
    {
        const char* text;
        bool active;
        int radius;
        bool warning;
    };
    // The text holds width, height and then the weights. The radius is (longer side - 1) / 2
    // rounded down: 5 x 3 gives 2, 3 x 7 gives 3 and 2 x 2 gives 0. A 1 x 1 matrix counts as
    // empty, even with a weight of 1.
    const Case cases[] = {
        {"1 1 1 ", false, 0, true},
        {"0 0 ", false, 0, true},
        {"5 3 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", true, 2, false},
        {"3 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", true, 3, false},
        // Missing weights read as 0.
        {"2 2 1 ", true, 0, false},
    };
    for (const Case& c : cases) {
        CqvFilterFlat filter("", nullptr);
        CqvParameterSet set;
        set.setValue("FilterMatrix", c.text);
        CqvLogCapture log;
        filter.setParameter(set);
        EXPECT_EQ(filter.isActive(), c.active) << c.text;
        // Having the defaults is the exact opposite of being active, so a matrix that is stored
        // but has no effect still counts as default.
        EXPECT_EQ(filter.hasDefaults(-1), !c.active) << c.text;
        EXPECT_EQ(filter.getFilterRadius(), c.radius) << c.text;
        EXPECT_EQ(log.lines().contains(emptyWarning), c.warning) << c.text;
    }
    CqvFilterFlat fresh("", nullptr);
    EXPECT_EQ(fresh.getTypeId(), NqvFilterTypeId::fromText("fla0"));
    EXPECT_EQ(fresh.getDisplayName(), "fla0");
    EXPECT_EQ(fresh.getInterface(), nullptr);
    EXPECT_EQ(fresh.getMaxFilterRadius(), -1);
    // The full matrix is the default way; the separable one has to be asked for.
    EXPECT_TRUE(fresh.isUseQuad());
    // The renderer spreads its rows over threads itself: no parallel strips of clones.
    EXPECT_FALSE(fresh.supportsParallelMain());
    EXPECT_FALSE(fresh.supportsBlackList());
    EXPECT_TRUE(fresh.supportsStripProcessing());
}

// A stored size beyond the 47-pixel matrix could ask for gigabytes: refused, one line, the
// matrix as it was.
TEST(FilterFlat, OversizedMatrixIsRefused)
{
    CqvFilterFlat filter("", nullptr);
    // Starts from a valid 3 x 3 matrix, so that a refusal can be told from a reset to an empty
    // one.
    filter.setParameter(matrixSet(3, 3, std::vector<float>(9, 1.0f)));
    // 48 is one too many on either axis. The last two texts hold sizes far beyond the limit and
    // below zero, which must be refused before any cells are allocated.
    for (const char* text : {"48 1 1 ", "1 48 1 ", "4000000000 4000000000 1 ", "-3 3 1 "}) {
        CqvParameterSet set;
        set.setValue("FilterMatrix", text);
        // A new capture for each text, so the count of one line covers this refusal alone.
        CqvLogCapture log;
        filter.setParameter(set);
        EXPECT_EQ(log.lines().size(), 1) << text;
        EXPECT_TRUE(
            log.lines().value(0).startsWith("qvDebug: CqvFilterFlat::setParameter() Filter-matrix of"))
            << text;
        EXPECT_EQ(filter.getMatrix().getWidth(), 3u) << text;
        EXPECT_EQ(filter.getMatrix().getHeight(), 3u) << text;
    }
    // 47 x 47 is the largest taken.
    CqvLogCapture quiet;
    // (47 - 1) / 2 = 23, and nothing is logged.
    filter.setParameter(matrixSet(47, 47, std::vector<float>(47 * 47, 1.0f)));
    EXPECT_EQ(filter.getFilterRadius(), 23);
    EXPECT_TRUE(quiet.lines().isEmpty());
}

TEST(FilterFlat, ChangedFlagOnlyForANewMatrixOrFlag)
{
    CqvFilterFlat filter("", nullptr);
    // Clears the flag first, so that what follows shows the effect of setParameter() and not the
    // state of a new filter.
    filter.setChanged(false);
    const CqvParameterSet box = matrixSet(3, 3, std::vector<float>(9, 1.0f));
    filter.setParameter(box);
    EXPECT_TRUE(filter.isChanged());
    filter.setChanged(false);
    filter.setParameter(box);
    EXPECT_FALSE(filter.isChanged());
    // The set holds only the flag. A key that is missing leaves its value alone, so the 3 x 3
    // matrix must still be there afterwards.
    CqvParameterSet flag;
    flag.setValue("UseQuad", false);
    filter.setParameter(flag);
    EXPECT_TRUE(filter.isChanged());
    EXPECT_EQ(filter.getMatrix().getWidth(), 3u);

    // Round trip and clone carry matrix and flag.
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    CqvParameterSet a, b;
    filter.getParameter(a);
    copy->getParameter(b);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(static_cast<CqvFilterFlat*>(copy.get())->isUseQuad());
}

// The control runs a chain again only for a filter that reports a change: a new matrix that the
// control hands to its flat filter after a run must give a new result, the same matrix again
// leaves the result as it is.
TEST(FilterFlat, ANewMatrixRunsTheControlsChainAgain)
{
    using namespace NqvProcessList;
    CqvControl control(QStringLiteral("qvControlThread0000"));
    CqvProcessList list;
    const QString id = QStringLiteral("qvFlat");
    insertProcessItem(makeDefaultProcessItem(id), QLatin1String(endMarker), list);
    // A single 1 in the middle copies each pixel, so the first run must give back the input.
    CqvParameterSet settings = matrixSet(3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0});
    // The settings carry the name of the process item; this ties the filter to its place in the
    // list, and setFilterParameter() finds it by the same name later.
    settings.setValue(filterNameKey, id);
    control.setProcessListAndFilters(list, {{int(EqvFilterTypeId_Flat), settings}});
    auto input = NqvRenderTestImages::patterned<RGB16>(16, 12, EqvColorMode_RGB, 5);
    // A 3 x 3 matrix reads one pixel beyond each edge.
    ASSERT_TRUE(input->changeFilterRadius(1));
    // The control takes over the input through release() below, so the comparison needs a copy
    // made before that.
    const std::unique_ptr<CqvBitmapBase> kept(input->clone());
    const auto* original = CqvBitmapT<RGB16>::castFrom(kept.get());
    ASSERT_NE(original, nullptr);
    control.setInputBitmap(input.release());
    ASSERT_TRUE(control.executeNewRun());
    const auto* same = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(sameImage(*same, *original)) << "the identity kernel";

    // Only the matrix changes; input and process list stay. If the filter did not report the
    // change, the second run would leave the first result in place and the comparison below would
    // fail.
    control.setFilterParameter(id, matrixSet(3, 3, std::vector<float>(9, 1.0f)));
    ASSERT_TRUE(control.executeNewRun());
    const auto* boxed = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
    ASSERT_NE(boxed, nullptr);
    EXPECT_FALSE(sameImage(*boxed, *original)) << "the box kernel's result";
}

// Full and separable runs give the renderer's bytes; a 5 x 3 matrix is rendered as 5 x 5 with
// its last row repeated, a 3 x 7 one from its first three rows.
TEST(FilterFlat, RunsAsTheFlatRenderer)
{
    auto input = NqvRenderTestImages::patterned<RGB16>(23, 19, EqvColorMode_RGB, 4);
    // Three pixels suffice for the largest case, as 3 x 7 has radius 3. The input is shared by the
    // cases, so the border is set once.
    ASSERT_TRUE(input->changeFilterRadius(3));
    struct Case
    {
        unsigned width, height;
        bool useQuad;
        unsigned renderedSide;
    };
    // The rendered side is the matrix's width, whatever its height.
    const Case cases[] = {{5, 3, true, 5}, {5, 3, false, 5}, {3, 7, true, 3}, {3, 3, false, 3}};
    for (const Case& c : cases) {
        std::vector<float> weights(size_t(c.width) * c.height);
        // The weights repeat 1, 2, 3, 4, so the rows differ and a wrong row or swapped axes would
        // show in the result. None is 0, and no line sums to 0.
        for (size_t i = 0; i < weights.size(); ++i) weights[i] = float(1 + i % 4);
        CqvFilterFlat filter("", nullptr);
        filter.setParameter(matrixSet(c.width, c.height, weights, c.useQuad));
        // The list of outputs starts empty: executeMain() makes the bitmap and appends it, and the
        // test has to delete it, hence the unique_ptr below.
        Bitmaps inputs {input.get()}, outputs;
        ASSERT_TRUE(filter.executeMain(inputs, outputs)) << c.width << " x " << c.height;
        ASSERT_EQ(outputs.size(), 1u);
        std::unique_ptr<CqvBitmapBase> made(outputs.front());
        auto* result = CqvBitmapT<RGB16>::castFrom(made.get());
        ASSERT_NE(result, nullptr);

        // Builds the square by hand. For 5 x 3, min(y, 2) makes rows 3 and 4 copies of row 2; for
        // 3 x 7, y stops at 2 and the last four rows are never read.
        CqvGridT<float> square;
        square.create(c.renderedSide, c.renderedSide, 0.0f);
        for (unsigned y = 0; y < c.renderedSide; ++y)
            for (unsigned x = 0; x < c.renderedSide; ++x)
                square(x, y)
                    = weights[size_t(std::min(y, c.height - 1)) * c.width + std::min(x, c.width - 1)];
        CqvRenderFlatFilter flat;
        // The renderer's flag is the reverse of the filter's: linear means separable.
        flat.setLinear(!c.useQuad);
        flat.setMatrix(square, -1);
        auto expected = makeBitmap<RGB16>(23, 19, EqvColorMode_RGB);
        ASSERT_TRUE(flat.renderBitmap({input.get()}, expected.get()));
        EXPECT_TRUE(sameImage(*result, *expected)) << c.width << " x " << c.height << " quad " << c.useQuad;
        // Guards against both sides being plain copies of the input, which would make the
        // comparison above pass for nothing.
        EXPECT_FALSE(sameImage(*result, *input)) << c.width << " x " << c.height;
    }
}

TEST(FilterFlat, Failures)
{
    auto input = NqvRenderTestImages::patterned<G8>(8, 8, EqvColorMode_Gray, 4);
    auto output = makeBitmap<G8>(8, 8, EqvColorMode_Gray);
    Bitmaps inputs {input.get()}, outputs {output.get()}, none;
    CqvLogCapture quiet;
    // No matrix, and a separable line that sums to 0.
    CqvFilterFlat empty("", nullptr);
    EXPECT_FALSE(empty.executeMain(inputs, outputs));
    CqvFilterFlat zeroSum("", nullptr);
    zeroSum.setParameter(matrixSet(3, 3, {1, 1, 1, 1, -2, 1, 1, 1, 1}, false));
    EXPECT_FALSE(zeroSum.executeMain(inputs, outputs));
    try {
        // A missing input is an exception, unlike the unusable matrices above, which only return
        // false.
        zeroSum.executeMain(none, outputs);
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 4);
        EXPECT_EQ(e.getMessage(), "CqvFilterFlat::executeMain : Missing input bitmap.");
        EXPECT_EQ(e.getCallTrace(), QStringList {"CqvFilterFlat::executeMain"});
    }
    // The filter list makes it by its id.
    std::unique_ptr<CqvFilterBase> made(
        CqvSingleton<CqvFilterList>::instance().createFilter(EqvFilterTypeId_Flat, "", nullptr));
    EXPECT_NE(dynamic_cast<CqvFilterFlat*>(made.get()), nullptr);
}
