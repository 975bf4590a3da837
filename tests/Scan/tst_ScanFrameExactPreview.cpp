// A frame's runs in the preview's 100 % view: every rectangle brings the whole frame at full
// resolution, so the control keeps the input it holds while the frame has its result; and an
// open gradation panel draws what those runs counted on the control's thread.
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "Control/qvControl.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include <QtCore/QMutexLocker>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
class ScanFrameExactPreview : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        // 1 x 0.5 inches at 300 ppi; the front frame over preview pixels (30, 30)-(120, 90).
        setUpScriptedPreview(area, 300, 150);
        frame = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.3, 0.0), QStringLiteral("A"), -0.3f);
        area.addScanFrame(frame, true);
        area.slotSetBitmapBlock(shared(strip(300, 0, 150, -1, 300.0)), CqvRect(0, 0, 300, 150));
        ASSERT_TRUE(settle(area));
        // Its full-resolution pixels: 600 ppi over the whole area, shown in the 100 % view.
        frame->setBitmap100(strip(600, 0, 300, -1, 600.0).release(), CqvRect(0, 0, 600, 300));
        area.zoom().setPreview100AreaInches(CqvRectD(0.0, 0.0, 0.5, 0.5));
        area.zoom().setPreview100Shown(true);
    }

    const CqvBitmapBase* controlInput() const
    {
        CqvControl* control = frame->getControl();
        QMutexLocker locker(&control->bitmapLock());
        return control->getInputBitmap(false);
    }

    // One rectangle of the frame, worked off.
    ::testing::AssertionResult run(const CqvRect& rect)
    {
        frame->slotRequestUpdateOutBitmap(rect);
        if (!settle(area)) return ::testing::AssertionFailure() << "the frame did not settle";
        return ::testing::AssertionSuccess();
    }

    CqvPreviewArea area;
    CqvScanFrame* frame = nullptr;
};
} // namespace

TEST_F(ScanFrameExactPreview, anotherRectangleKeepsTheControlsInputWhileTheFrameHasItsResult)
{
    ASSERT_TRUE(run(CqvRect(30, 30, 120, 60)));
    ASSERT_TRUE(frame->hasFullAreaResult());
    const CqvBitmapBase* first = controlInput();
    ASSERT_NE(first, nullptr);
    // The frame's work rectangle at 600 ppi, the whole frame and a little around it.
    EXPECT_GT(first->getWidth(), 180);
    EXPECT_GT(first->getHeight(), 120);

    ASSERT_TRUE(run(CqvRect(30, 60, 120, 90)));
    EXPECT_EQ(frame->updateQueue().getLastWorkRect(), CqvRect(30, 60, 120, 90));
    EXPECT_EQ(controlInput(), first) << "the same whole frame is not handed over again";
    EXPECT_TRUE(frame->hasFullAreaResult());

    // Without its result the frame hands the control its pixels again.
    frame->bitmaps().dropFullAreaResult();
    ASSERT_TRUE(run(CqvRect(30, 30, 120, 60)));
    EXPECT_NE(controlInput(), first);
    EXPECT_TRUE(frame->hasFullAreaResult());
}

TEST_F(ScanFrameExactPreview, anOpenGradationPanelDrawsTheHistogramsOfTheRun)
{
    qRegisterMetaType<CqvArray>("CqvArray");
    auto* gradation = dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
    ASSERT_NE(gradation, nullptr);
    auto* panel = dynamic_cast<CqvFilterInterfaceGradation*>(gradation->getInterface());
    ASSERT_NE(panel, nullptr);
    QSignalSpy input(panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
    QSignalSpy output(panel, &CqvFilterInterfaceGradation::signalHistoOutpChanged);

    ASSERT_TRUE(run(CqvRect(30, 30, 120, 90)));
    // Counted on the control's thread, drawn on the frame's.
    ASSERT_GE(input.count(), 1);
    ASSERT_GE(output.count(), 1);
    long long counted = 0;
    for (const QVariant& channel : {input.last().at(0), input.last().at(1), input.last().at(2)}) {
        const CqvArray histogram = channel.value<CqvArray>();
        long long sum = 0;
        for (uint64_t i = 0; i < histogram.size(); ++i) sum += histogram[i];
        if (counted == 0) counted = sum;
        EXPECT_EQ(sum, counted) << "every channel counts the same pixels";
    }
    EXPECT_GT(counted, 0);
}
