// The holder-based controller on the real preview window: the finder pool, the delivery in
// position order, runs that find nothing, the IT8 delivery and the holder-presence test.
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "qvFrameFindingWindow.h"
#include "qvHolderFinderTestSupport.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

TEST(HolderBasedFrameFindingController, PoolSizeFollowsTheProcessorCount)
{
    struct Case
    {
        int processors;
        int finders;
    };
    for (const Case& k : {Case {8, 7}, Case {4, 4}, Case {1, 1}, Case {0, 1}, Case {16, 15}})
        EXPECT_EQ(CqvHolderBasedFrameFindingController::finderPoolSize(k.processors), k.finders) << k.processors;
}

namespace {
constexpr double kDpi = 300.0;

// Three 40 mm slide openings side by side, pictures in the first and third, the second open.
struct SlideHolderScene
{
    SlideHolderScene() : holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false)
    {
        sheet = NqvFrameFindingTest::greySheet(int(140 * kDpi / 25.4), int(60 * kDpi / 25.4), 20);
        CqvFrameRectList frames;
        for (int i = 0; i < 3; ++i) frames << CqvFrameRectF(5.0f + 45 * i, 5, 45.0f + 45 * i, 45);
        holder.setFrames(frames);
        fillMm(sheet, QRectF(50, 5, 40, 40), kDpi, 255);
        drawPicture(sheet, pictures[0], kDpi);
        drawPicture(sheet, pictures[1], kDpi);
    }
    CqvFilmHolder holder;
    QImage sheet;
    const QRectF pictures[2] = {QRectF(7, 13, 36, 24), QRectF(97, 13, 36, 24)};
};
} // namespace

TEST_F(FrameFindingWindow, HolderPositionsAreDeliveredInPositionOrder)
{
    if (!fresh) return;
    SlideHolderScene scene;
    showPrescan(scene.sheet, kDpi);
    CqvHolderBasedFrameFindingController::setProcessorCountSource([] { return 8; });
    auto* c = new CqvHolderBasedFrameFindingController(ui, &scene.holder, 1, 0);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
    ASSERT_TRUE(finished.wait(20000));
    CqvHolderBasedFrameFindingController::setProcessorCountSource(nullptr);
    EXPECT_EQ(reported.count(), 3); // the empty opening reports too
    // the preview window made the frames in the order of the holder positions, whatever order
    // the finders reported in: each inside its own position, left to right
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_GE(area.getScanFrameCount(), 2u);
    const CqvFrameRectList positions = scene.holder.frames();
    size_t position = 0;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
        const CqvRectD r = area.getScanFrame(i)->getAreaInches().rect();
        const double left = r.left * 25.4, right = r.right * 25.4;
        while (position < size_t(positions.size()) && left > positions[int(position)].right) ++position;
        ASSERT_LT(position, size_t(positions.size())) << "frame " << i << " out of order";
        EXPECT_GE(left, positions[int(position)].left - 1) << i;
        EXPECT_LE(right, positions[int(position)].right + 1) << i;
        ++position;
    }
    // the picture of the first position comes first
    EXPECT_NEAR(area.getScanFrame(0)->getAreaInches().rect().left * 25.4, scene.pictures[0].left(), 1.0);
}

TEST_F(FrameFindingWindow, NoHolderOnTheScannerInIT8ModeDeliversNothing)
{
    if (!fresh) return;
    // a flatbed model whose slide holder is tested for presence between its openings; the
    // prescan is white everywhere
    CqvFilmHolder holder(529158, false, 0, 0);
    holder.setHolderType(0);
    showPrescan(NqvFrameFindingTest::greySheet(int(120 * 100 / 25.4), int(240 * 100 / 25.4), 250), 100);
    auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
    c->setIT8Mode(true);
    QSignalSpy delivered(c, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished);
    QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(reported.count(), 0);
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_TRUE(delivered[0][0].value<QVector<CqvRotatedRectD>>().isEmpty());
}

TEST_F(FrameFindingWindow, AHolderWithoutPositionsFinishesAtOnce)
{
    if (!fresh) return;
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
    c->setIT8Mode(true);
    QSignalSpy delivered(c, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_TRUE(delivered[0][0].value<QVector<CqvRotatedRectD>>().isEmpty());
}

namespace {
// Closes the next modal message box and keeps its texts.
struct MessageBoxCatcher
{
    MessageBoxCatcher()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text() << box->informativeText();
                box->accept();
            }
        });
        timer.start();
    }
    QTimer timer;
    QStringList texts;
};
} // namespace

TEST_F(FrameFindingWindow, AZoomedAreaSmallerThanAPositionSaysSoAndFindsNothing)
{
    if (!fresh) return;
    SlideHolderScene scene;
    showPrescan(scene.sheet, kDpi);
    // one inch square of the prescan is visible; the positions are 40 mm
    manager->getPreviewArea().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    MessageBoxCatcher boxes;
    auto* c = new CqvHolderBasedFrameFindingController(ui, &scene.holder, 1, 0);
    QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(reported.count(), 0);
    ASSERT_EQ(boxes.texts.size(), 2);
    EXPECT_EQ(boxes.texts[0], "Visible area too small!" + QString(23, ' '));
    EXPECT_TRUE(boxes.texts[1].startsWith("The film holder based frame finding searches on a predefined area of size (40/40) "
                                          "mm. The size of the currently visible area is only (25.40/25.40) mm"))
        << boxes.texts[1].toStdString();
}

TEST_F(FrameFindingWindow, AMisplacedHolderRaisesTheWarningUnlessZoomed)
{
    if (!fresh) return;
    // a model with round marks whose prescan shows none: the placement check has a message
    CqvFilmHolder holder(524988, false, 0, 0);
    holder.setHolderType(0);
    showPrescan(NqvFrameFindingTest::greySheet(int(160 * 100 / 25.4), int(250 * 100 / 25.4), 30), 100);
    // this test set-up has no previews folder: a prescan counts as done
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().getPreviewFilePath(false).isEmpty());
    struct Case
    {
        bool zoomed;
        int warnings;
    };
    for (const Case& k : {Case {false, 1}, Case {true, 0}}) {
        CqvPreviewArea& area = manager->getPreviewArea();
        area.changeVisibleAreaInches(k.zoomed ? CqvRectD(0, 0, 6, 9) : area.getAreaInches());
        MessageBoxCatcher boxes; // a zoomed area may not hold the positions
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        QSignalSpy warnings(c, &CqvHolderBasedFrameFindingController::signalRaiseWarningMessage);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(warnings.count(), k.warnings) << k.zoomed;
        if (k.warnings == 0) continue;
        EXPECT_EQ(warnings[0][0].toString(), "Warning");
        EXPECT_TRUE(warnings[0][1].toString().startsWith("A holder is not properly placed in position on the flatbed."));
        EXPECT_FALSE(warnings[0][2].toString().isEmpty()); // the placement check's own message
        EXPECT_FALSE(warnings[0][3].toBool());
    }
}
