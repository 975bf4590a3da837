/*
 * Tests the strip and progress bookkeeping that renderers inherit from CqvRenderBase, using a stub
 * whose renderBitmap does no work. Strips are compared with those of rowStrips from the bitmap
 * code, so the two rules cannot drift apart unnoticed. Progress runs through two variables owned
 * by the caller, the running sum and the percent already reported, and a QSignalSpy records what
 * addProgress emits.
 */
#include "Render/qvRenderBase.h"

#include "Image/qvBitmapRows.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {
// The smallest renderer: the base's strips and progress are what is under test.
class CqvRenderNothing : public CqvRenderBase
{
public:
    void reset() override { }
    bool renderBitmap(const std::vector<const CqvBitmapBase*>&, CqvBitmapBase*) override { return true; }
};
} // namespace

TEST(RenderBase, StartsEmptyWithoutParentAndSharesTheBaseMetaObject)
{
    CqvRenderNothing renderer;
    EXPECT_EQ(renderer.parent(), nullptr);
    EXPECT_FALSE(renderer.isDefaultsApplied());
    EXPECT_TRUE(renderer.getRowStrips().isEmpty());
    EXPECT_EQ(renderer.getProgressShare(), 0);
    EXPECT_EQ(renderer.metaObject(), &CqvRenderBase::staticMetaObject);
    EXPECT_GE(CqvRenderBase::staticMetaObject.indexOfSignal("signalAlgorithmProgress(int)"), 0);
}

TEST(RenderBase, StripsFollowTheBitmapCoreRule)
{
    // The last two ranges, {5, 5} and {9, 2}, are empty and reversed; both must give no strips, so
    // front() and back() below may not be called for them.
    const QPair<int, int> ranges[] = {{0, 1}, {0, 7}, {3, 1000}, {-23, 45}, {5, 5}, {9, 2}};
    for (const auto& r : ranges) {
        const CqvRenderBase::RowStrips strips = CqvRenderBase::makeRowStrips(r.first, r.second);
        EXPECT_EQ(strips, rowStrips(r.first, r.second)) << r.first << " " << r.second;
        if (r.second <= r.first) {
            EXPECT_TRUE(strips.isEmpty());
            continue;
        }
        EXPECT_EQ(strips.front().first, r.first);
        EXPECT_EQ(strips.back().second, r.second);
    }
    CqvRenderNothing renderer;
    renderer.setRowStrips(0, 100);
    EXPECT_EQ(renderer.getRowStrips(), rowStrips(0, 100));
}

TEST(RenderBase, ProgressIsReportedInWholePercentIncrements)
{
    CqvRenderNothing renderer;
    QSignalSpy spy(&renderer, &CqvRenderBase::signalAlgorithmProgress);
    double accumulated = 0.0;
    int reported = 0;
    renderer.addProgress(accumulated, reported, 0.4);
    renderer.addProgress(accumulated, reported, 0.4);
    EXPECT_EQ(spy.count(), 0);
    // The sum goes 0.4, 0.8, 1.2, so the third call is the first to pass a whole percent and emits
    // 1.
    renderer.addProgress(accumulated, reported, 0.4);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(reported, 1);
    // a large share passes several percents at once
    renderer.addProgress(accumulated, reported, 2.5);
    // Shares of 3.7 percent have been added by now and 1 is reported, so a single signal carries
    // the 2 further whole percents.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toInt(), 2);
    EXPECT_EQ(reported, 3);

    // the share is spread over the strips and the units of each strip
    renderer.setProgressShare(60);
    EXPECT_EQ(renderer.getProgressStep(10), 0.0); // no strips yet
    renderer.setRowStrips(0, 1000);
    const int strips = renderer.getRowStrips().size();
    EXPECT_DOUBLE_EQ(renderer.getProgressStep(10), 60.0 / strips / 10.0);
    EXPECT_EQ(renderer.getProgressStep(0), 0.0);
    // the workers of all strips add up to the share
    double total = 0.0;
    int whole = 0;
    QSignalSpy shares(&renderer, &CqvRenderBase::signalAlgorithmProgress);
    for (const auto& strip : renderer.getRowStrips())
        for (int row = strip.first; row < strip.second; ++row)
            renderer.addProgress(total, whole, renderer.getProgressStep(strip.second - strip.first));
    int sum = 0;
    for (const auto& emitted : shares) sum += emitted.at(0).toInt();
    // Adding many small fractions can end just below 60, and then the last whole percent is not
    // emitted; 59 is accepted for that reason.
    EXPECT_GE(sum, 59);
    EXPECT_LE(sum, 60);
}
