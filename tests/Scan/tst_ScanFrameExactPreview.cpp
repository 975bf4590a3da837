// A frame's runs in the preview's 100 % view: every rectangle brings the whole frame at full
// resolution, so the control keeps the input it holds while the frame has its result; and an
// open gradation panel draws what those runs counted on the control's thread.
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "Control/qvControl.h"
#include "Image/qvBitmapMemory.h"
#include "Preview/Bitmaps/qvCopyBitmapThread.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "Scan/qvScanFrameBitmaps.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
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

// At full size the frame's result, the control's output and the preview cache's copy are one
// bitmap's rows, none of them a copy. Nothing writes into those rows afterwards: a change of the
// chain writes new ones (what was handed out keeps the run before), and a stroke goes into a copy
// of the frame's own, leaving the control's output as the chain made it.
TEST_F(ScanFrameExactPreview, theResultAndTheCachesCopyDrawOnTheControlsOutputAndNothingWritesIntoThem)
{
    CqvControl* control = frame->getControl();
    const SqvLockedBitmap& slot = frame->bitmaps().lockedFullAreaResult();
    const auto result = [&] {
        QReadLocker locker(&slot.lock);
        return slot.bitmap;
    };
    const auto output = [&] {
        QMutexLocker locker(&control->bitmapLock());
        return control->getOutputBitmap(false);
    };
    ASSERT_TRUE(run(CqvRect(30, 30, 120, 90)));
    ASSERT_TRUE(result() && output());
    EXPECT_TRUE(result()->sharesDataWith(output()));
    const QString first = result()->getMD5Hash();
    const CqvRect whole(0, 0, result()->getWidth(), result()->getHeight());

    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    const auto copying = [&] { return !cache.findChildren<CqvCopyBitmapThread*>().isEmpty(); };
    ASSERT_TRUE(waitUntil([&] { return !copying(); }));
    cache.clearFrontFrameBitmap();
    const quint64 before = NqvBitmapMemory::usedBytes();
    cache.startFrontFrameCopy(true);
    ASSERT_TRUE(waitUntil([&] { return !copying() && cache.hasFrontFrameBitmap(); }));
    EXPECT_EQ(NqvBitmapMemory::usedBytes(), before) << "the cache's copy takes no rows of its own";
    const auto md5 = [](const CqvBitmapBase* bitmap) { return bitmap ? bitmap->getMD5Hash() : QString(); };
    EXPECT_EQ(md5(std::unique_ptr<CqvBitmapBase>(cache.getFrontFrameBlock(whole)).get()), first);

    // A reader of the first result, as the cache is, while the chain changes and runs again.
    const std::unique_ptr<CqvBitmapBase> reader(frame->bitmaps().shareFullAreaResult());
    CqvParameterSet lighter;
    lighter.setValue("IsGradActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) lighter.setValue(std::string("Midtone") + c, 0.3f);
    control->setFilterParameter(QStringLiteral("qvGradation"), lighter);
    ASSERT_TRUE(run(CqvRect(30, 30, 120, 90)));
    ASSERT_TRUE(result() && output());
    const QString second = result()->getMD5Hash();
    EXPECT_NE(second, first);
    EXPECT_TRUE(result()->sharesDataWith(output()));
    EXPECT_EQ(md5(reader.get()), first) << "the run wrote into rows it had handed out";

    // A stroke: the frame's result alone takes it.
    const std::unique_ptr<CqvBitmapBase> secondReader(frame->bitmaps().shareFullAreaResult());
    {
        const CqvLockedBitmapWrite write = frame->bitmaps().getBitmap100();
        ASSERT_TRUE(write);
        ASSERT_TRUE(write->setBlock(CqvPointT<int>(0, 0), strip(8, 0, 8, 0).get()));
    }
    EXPECT_NE(md5(result()), second);
    EXPECT_FALSE(result()->sharesDataWith(output()));
    EXPECT_EQ(md5(output()), second);
    EXPECT_EQ(md5(secondReader.get()), second);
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
