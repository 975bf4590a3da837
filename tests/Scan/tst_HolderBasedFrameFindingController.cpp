// The holder-based controller on the real preview window: the finder pool, the delivery in
// position order, runs that find nothing, the IT8 delivery, the holder-presence test, the tone of
// open positions after the analysis gamma, the raw-image transform of the holder positions and the
// bitmap set-up of a subclass, which runs only on the fully built controller.
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"
#include "Scan/qvReferenceSearchRecord.h"

#include "Base/qvSystem.h"
#include "Image/qvBitmapHead.h"
#include "Jobs/qvGlobalFrameList.h"
#include "qvFrameFindingWindow.h"
#include "qvHolderFinderTestSupport.h"
#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <atomic>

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
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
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

namespace {
// Slide finders that start late by position: the last position reports first. Each notes its
// position once it has reported.
struct SqvReportOrder
{
    QMutex mutex;
    QVector<int> positions;
};

class CqvLateSlideFinder : public CqvHolderBasedFrameFinderSlide
{
public:
    CqvLateSlideFinder(const CqvFrameRectF& rect, CqvBaseFrameFindingController* c, int position, int part,
        SqvReportOrder* order)
        : CqvHolderBasedFrameFinderSlide(rect, c, position, part), m_position(position), m_order(order)
    {
    }
    void slotStartFrameFinding() override
    {
        QThread::msleep(unsigned(400 * (2 - m_position)));
        CqvHolderBasedFrameFinderSlide::slotStartFrameFinding();
        QMutexLocker lock(&m_order->mutex);
        m_order->positions << m_position;
    }

private:
    int m_position;
    SqvReportOrder* m_order;
};

class CqvLateFinderController : public CqvHolderBasedFrameFindingController
{
public:
    CqvLateFinderController(CqvPreviewUI* ui, CqvFilmHolder* holder, SqvReportOrder* order)
        : CqvHolderBasedFrameFindingController(ui, holder, 1, 0), m_order(order)
    {
    }

protected:
    CqvHolderBasedFrameFinder* createFinder(const CqvFrameRectF& rect, int position, int part) override
    {
        return new CqvLateSlideFinder(rect, this, position, part, m_order);
    }

private:
    SqvReportOrder* m_order;
};
} // namespace

TEST_F(FrameFindingWindow, FindersReportingInReverseAreDeliveredInPositionOrder)
{
    if (!fresh) return;
    SlideHolderScene scene;
    showPrescan(scene.sheet, kDpi);
    CqvHolderBasedFrameFindingController::setProcessorCountSource([] { return 4; });
    SqvReportOrder order;
    auto* c = new CqvLateFinderController(ui, &scene.holder, &order);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    const bool done = finished.wait(NqvTestEnv::kPatienceMs);
    CqvHolderBasedFrameFindingController::setProcessorCountSource(nullptr);
    ASSERT_TRUE(done);
    EXPECT_EQ(order.positions, QVector<int>({2, 1, 0}));
    // the third position's picture arrived first but its frame comes last
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_NEAR(area.getScanFrame(0)->getAreaInches().rect().left * 25.4, scene.pictures[0].left(), 1.0);
    EXPECT_NEAR(area.getScanFrame(1)->getAreaInches().rect().left * 25.4, scene.pictures[1].left(), 1.0);
}

namespace {
// What the bitmap set-up of a subclass saw. Kept outside the controller: before its constructor
// has finished, the controller's own members are not yet there to write to.
struct SqvSetupRecord
{
    std::atomic<int> runs {0};
    std::atomic<int> runsOnBuiltObject {0};
    QSemaphore entered;
};
SqvSetupRecord g_setupRecord;

// A subclass whose bitmap set-up needs what its own constructor set. The constructor gives a
// set-up started too early a moment to arrive before it has finished.
class CqvSetupRecordingController : public CqvHolderBasedFrameFindingController
{
public:
    CqvSetupRecordingController(CqvPreviewUI* ui, CqvFilmHolder* holder)
        : CqvHolderBasedFrameFindingController(ui, holder, 1, 0)
    {
        g_setupRecord.entered.tryAcquire(1, 300);
        m_built = true;
    }
    void initBitmapsToAnalyse() override
    {
        ++g_setupRecord.runs;
        if (m_built) ++g_setupRecord.runsOnBuiltObject;
        g_setupRecord.entered.release();
        CqvHolderBasedFrameFindingController::initBitmapsToAnalyse();
    }

private:
    std::atomic<bool> m_built {false};
};
} // namespace

TEST_F(FrameFindingWindow, BitmapSetupRunsOnTheFullyBuiltController)
{
    if (!fresh) return;
    SlideHolderScene scene;
    showPrescan(scene.sheet, kDpi);
    auto* c = new CqvSetupRecordingController(ui, &scene.holder);
    // nothing of the set-up has run when the creator gets the controller; its progress shows
    EXPECT_EQ(g_setupRecord.runs.load(), 0);
    EXPECT_TRUE(c->getProgressDialog());
    QSignalSpy setUp(c, &CqvBaseFrameFindingController::signalBitmapSetupComplete);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    // the subclass's own set-up ran once, on the object its constructor finished, and the run
    // went on from the bitmaps it set up
    EXPECT_EQ(g_setupRecord.runs.load(), 1);
    EXPECT_EQ(g_setupRecord.runsOnBuiltObject.load(), 1);
    EXPECT_EQ(setUp.count(), 1);
    EXPECT_EQ(manager->getPreviewArea().getScanFrameCount(), 2u);
}

TEST_F(FrameFindingWindow, PositionsWithoutAreaStillLetTheRunFinish)
{
    if (!fresh) return;
    // Positions of zero width or height start no finder. The run must still end, and its
    // progress dialog close, whether the pool is taken up by them at the start or every
    // position is without area.
    struct Case
    {
        int processors;
        bool keepPositions; // the scene's three positions follow the empty ones
        int finders;
    };
    for (const Case& k : {Case {1, true, 3}, Case {2, true, 3}, Case {8, false, 0}}) {
        SlideHolderScene scene;
        showPrescan(scene.sheet, kDpi);
        CqvFrameRectList frames {CqvFrameRectF(5, 5, 5, 45), CqvFrameRectF(50, 5, 90, 5)};
        if (k.keepPositions) frames += scene.holder.frames();
        scene.holder.setFrames(frames);
        CqvHolderBasedFrameFindingController::setProcessorCountSource([&k] { return k.processors; });
        auto* c = new CqvHolderBasedFrameFindingController(ui, &scene.holder, 1, 0);
        QPointer<QDialog> dialog = c->getProgressDialog();
        ASSERT_TRUE(dialog) << k.processors;
        QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        const bool done = finished.wait(NqvTestEnv::kPatienceMs);
        CqvHolderBasedFrameFindingController::setProcessorCountSource(nullptr);
        ASSERT_TRUE(done) << k.processors;
        EXPECT_EQ(reported.count(), k.finders) << k.processors;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible()) << k.processors;
        if (!k.keepPositions) continue;
        // the pictures of the first and third real position, in position order
        CqvPreviewArea& area = manager->getPreviewArea();
        ASSERT_GE(area.getScanFrameCount(), 2u) << k.processors;
        EXPECT_NEAR(area.getScanFrame(0)->getAreaInches().rect().left * 25.4, scene.pictures[0].left(), 1.0);
    }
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
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(reported.count(), 0);
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_TRUE(delivered[0][0].value<QVector<CqvRotatedRectD>>().isEmpty());
}

TEST_F(FrameFindingWindow, TwoIT8CalibrationKindsOfOneFilmScannerSkipThePresenceTest)
{
    if (!fresh) return;
    // The white prescan of the test above: no holder is present, so IT8 searches nothing, except
    // for calibration kinds 1 and 2 on the film scanner 2954120, which search every position.
    struct Case
    {
        int kind;
        int scannerId;
        bool searched;
    };
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int scanner = options.getVendorAndScannerID();
    for (const Case& k : {Case {1, 2954120, true}, Case {2, 2954120, true}, Case {3, 2954120, false},
             Case {0, 2954120, false}, Case {1, 2953120, false}}) {
        CqvFilmHolder holder(529158, false, 0, 0);
        holder.setHolderType(0);
        showPrescan(NqvFrameFindingTest::greySheet(int(120 * 100 / 25.4), int(240 * 100 / 25.4), 250), 100);
        options.setIT8CalibrationMode(k.kind);
        options.setVendorAndScannerID(k.scannerId);
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        c->setIT8Mode(true);
        QSignalSpy delivered(c, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished);
        QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        const bool done = finished.wait(NqvTestEnv::kPatienceMs);
        options.setIT8CalibrationMode(0);
        options.setVendorAndScannerID(scanner);
        ASSERT_TRUE(done) << k.kind << " " << k.scannerId;
        EXPECT_EQ(reported.count(), k.searched ? holder.frames().size() : 0) << k.kind << " " << k.scannerId;
        EXPECT_EQ(delivered.count(), 1);
    }
}

TEST_F(FrameFindingWindow, AHolderWithoutPositionsFinishesAtOnce)
{
    if (!fresh) return;
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
    c->setIT8Mode(true);
    QSignalSpy delivered(c, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished);
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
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

TEST_F(FrameFindingWindow, AZoomedAreaWithoutAWholePositionSaysSoAndFindsNothing)
{
    if (!fresh) return;
    // Zoomed to one inch square, smaller than a 40 mm position; or to 45 mm across, wide enough
    // but cutting through the first two positions.
    struct Case
    {
        CqvRectD inches;
        QString text;
        QString detail;
    };
    const Case cases[] = {
        {CqvRectD(0, 0, 1, 1), "Visible area too small!",
            "The film holder based frame finding searches on a predefined area of size (40/40) mm. The size of the "
            "currently visible area is only (25.40/25.40) mm and therefore can not be used.\n"},
        {CqvRectD(25 / 25.4, 0, 70 / 25.4, 60 / 25.4), "Visible area contains no valid data!",
            "The film holder based frame finding searches on a predefined area of size (40/40) mm. The currently "
            "visible area does not contain an area of this size and therefore can not be used.\n"},
    };
    for (const Case& k : cases) {
        SlideHolderScene scene;
        showPrescan(scene.sheet, kDpi);
        zoomTo(scene.sheet, kDpi, k.inches);
        MessageBoxCatcher boxes;
        auto* c = new CqvHolderBasedFrameFindingController(ui, &scene.holder, 1, 0);
        QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs)) << k.text.toStdString();
        EXPECT_EQ(reported.count(), 0) << k.text.toStdString();
        ASSERT_EQ(boxes.texts.size(), 2) << k.text.toStdString();
        EXPECT_EQ(boxes.texts[0], k.text + QString(23, ' '));
        EXPECT_EQ(boxes.texts[1], k.detail);
    }
}

TEST_F(FrameFindingWindow, AMisplacedHolderRaisesTheWarningUnlessZoomed)
{
    if (!fresh) return;
    // a model with round marks whose prescan shows none: the placement check has a message
    CqvFilmHolder holder(524988, false, 0, 0);
    holder.setHolderType(0);
    showPrescan(NqvFrameFindingTest::greySheet(int(160 * 100 / 25.4), int(250 * 100 / 25.4), 30), 100);
    // the window's scan mode has no prescan file name: a prescan counts as done
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().getPreviewFilePath(false).isEmpty());
    struct Case
    {
        bool zoomed;
        bool rawFile; // nothing to adjust on a raw image file
        bool previewsFolder; // a prescan file name without the file: no prescan was made
        int warnings;
    };
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int scanMode = options.getScanMode();
    for (const Case& k : {Case {false, false, false, 1}, Case {true, false, false, 0}, Case {false, true, false, 0},
             Case {false, false, true, 1}, Case {true, false, true, 1}}) {
        NqvSystem::setImageFileMode(k.rawFile);
        // a scan mode with its own prescan file
        if (k.previewsFolder) options.setScanMode(EqvActionOriginal_reflective);
        CqvPreviewArea& area = manager->getPreviewArea();
        area.zoom().changeVisibleAreaInches(k.zoomed ? CqvRectD(0, 0, 6, 9) : area.zoom().getAreaInches());
        MessageBoxCatcher boxes; // a zoomed area may not hold the positions
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        QSignalSpy warnings(c, &CqvHolderBasedFrameFindingController::signalRaiseWarningMessage);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        const bool done = finished.wait(NqvTestEnv::kPatienceMs);
        const QString prescanFile = options.getPreviewFilePath(false);
        NqvSystem::setImageFileMode(false);
        options.setScanMode(scanMode);
        ASSERT_TRUE(done);
        ASSERT_EQ(warnings.count(), k.warnings) << k.zoomed << k.rawFile << k.previewsFolder;
        if (k.warnings == 0) continue;
        EXPECT_EQ(warnings[0][0].toString(), "Warning");
        if (k.previewsFolder) {
            ASSERT_FALSE(prescanFile.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(prescanFile + ".psd"));
            EXPECT_EQ(warnings[0][1].toString(), "Frame finding requires a prescan. Please use frame finding after a prescan.");
            EXPECT_EQ(warnings[0][2].toString(), "Should Velmora do an automatic prescan now?");
            EXPECT_TRUE(warnings[0][3].toBool());
            continue;
        }
        EXPECT_TRUE(warnings[0][1].toString().startsWith("A holder is not properly placed in position on the flatbed."));
        EXPECT_FALSE(warnings[0][2].toString().isEmpty()); // the placement check's own message
        EXPECT_FALSE(warnings[0][3].toBool());
    }
}

TEST_F(FrameFindingWindow, AZoomedViewSearchesTheMarksOnTheWholePrescan)
{
    if (!fresh) return;
    // A model with a row of round marks above its slide positions, the holder moved by
    // (+0.6, -0.4) mm. Zoomed to the positions below the marks, the marks are still found on the
    // whole prescan and the positions are corrected exactly as in the view of the whole prescan.
    constexpr double dpi = 200.0, s = dpi / 25.4;
    CqvFilmHolder holder(524988, false, 0, 0);
    holder.setHolderType(0);
    ASSERT_TRUE(holder.usesReferencePoints());
    // black: the analysis gamma lifts every darkest grey but black above the marks' threshold
    QImage sheet = NqvFrameFindingTest::greySheet(int(160 * s), int(250 * s), 0);
    {
        QPainter p(&sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const CqvSizeT<double> mark = holder.referenceMarkSize();
        for (const CqvPointT<float>& m : holder.coordinates()->referencePoints(0))
            p.drawEllipse(QPointF((m.x + 0.6) * s, (m.y - 0.4) * s), mark.width * s / 2, mark.height * s / 2);
    }
    showPrescan(sheet, dpi);
    const CqvFrameRectList nominal = holder.frames();
    CqvFrameRectList whole;
    for (bool zoomed : {false, true}) {
        CqvPreviewArea& area = manager->getPreviewArea();
        // from 28 mm down: every mark lies above the visible part
        if (zoomed) zoomTo(sheet, dpi, CqvRectD(0, 28 / 25.4, 160 / 25.4, 250 / 25.4));
        ASSERT_EQ(area.zoom().isZoomed(0.0), zoomed);
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        QSignalSpy warnings(c, &CqvHolderBasedFrameFindingController::signalRaiseWarningMessage);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs)) << zoomed;
        EXPECT_EQ(warnings.count(), 0) << zoomed;
        ASSERT_TRUE(holder.referencePointsValid(-1)) << zoomed;
        const CqvFrameRectList corrected = holder.correctedFrames();
        ASSERT_EQ(corrected.size(), nominal.size()) << zoomed;
        if (!zoomed) {
            // the marks (and the model's anchors) moved the positions
            whole = corrected;
            EXPECT_GT(std::abs(corrected[0].left - nominal[0].left), 2 / s);
            continue;
        }
        for (int i = 0; i < corrected.size(); ++i) {
            EXPECT_FLOAT_EQ(corrected[i].left, whole[i].left) << i;
            EXPECT_FLOAT_EQ(corrected[i].top, whole[i].top) << i;
            EXPECT_FLOAT_EQ(corrected[i].right, whole[i].right) << i;
            EXPECT_FLOAT_EQ(corrected[i].bottom, whole[i].bottom) << i;
        }
    }
}

TEST_F(FrameFindingWindow, MarksFoundOnTheWholePrescanAreShownInThePixelsOfTheZoomedOne)
{
    if (!fresh) return;
    // The marks of a zoomed view are searched on the overview at 100 dpi while the zoomed part
    // was prescanned at 200 dpi: the analysis view draws the found marks and the search mask in
    // the zoomed part's pixels, twice the overview's.
    constexpr double dpi = 100.0, zoomedDpi = 200.0, s = dpi / 25.4;
    CqvFilmHolder holder(524988, false, 0, 0);
    holder.setHolderType(0);
    ASSERT_TRUE(holder.usesReferencePoints());
    // whole pixels at both resolutions: 6.3 x 9.85 inches
    const auto drawSheet = [&holder](double ppmm) {
        QImage sheet = NqvFrameFindingTest::greySheet(qRound(6.3 * 25.4 * ppmm), qRound(9.85 * 25.4 * ppmm), 0);
        QPainter p(&sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const CqvSizeT<double> mark = holder.referenceMarkSize();
        for (const CqvPointT<float>& m : holder.coordinates()->referencePoints(0))
            p.drawEllipse(QPointF((m.x + 0.6) * ppmm, (m.y - 0.4) * ppmm), mark.width * ppmm / 2, mark.height * ppmm / 2);
        return sheet;
    };
    showPrescan(drawSheet(s), dpi);
    // zoomed from 1.1 inches (27.94 mm) down, prescanned anew at the higher resolution
    CqvPreviewArea& area = manager->getPreviewArea();
    area.bitmaps().storeOverviewBitmap();
    const QImage fine = drawSheet(zoomedDpi / 25.4);
    const CqvRectD visible(0, 1.1, 6.3, 9.85);
    const QRect part = QRect(QPoint(qRound(visible.left * zoomedDpi), qRound(visible.top * zoomedDpi)),
        QPoint(qRound(visible.right * zoomedDpi) - 1, qRound(visible.bottom * zoomedDpi) - 1))
                           .intersected(fine.rect());
    area.zoom().changeVisibleAreaInches(visible);
    area.bitmaps().releaseInBitmaps(true);
    area.setInBitmapSize(CqvSizeT<int>(part.width(), part.height()));
    prescan = NqvFrameFindingTest::bitmapOf(fine.copy(part), zoomedDpi);
    area.bitmaps().setBitmapBlock(prescan.get(), CqvRect(0, 0, part.width(), part.height()), qMakePair(zoomedDpi, zoomedDpi));
    ASSERT_TRUE(area.zoom().isZoomed(0.0));

    auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
    // read while the controller still lives: it deletes itself after delivering
    QList<QPoint> shownPoints;
    QImage shownMask;
    double analysedDpi = 0.0;
    QObject::connect(c, &CqvBaseFrameFindingController::signalFrameFindingFinished, c, [&] {
        shownPoints = c->getFoundReferencePoints(0);
        shownMask = c->getReferenceSearchImage(0);
        analysedDpi = c->getAnalysisBitmap() ? c->getAnalysisBitmap()->getResolutionX() : 0.0;
    });
    QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(holder.referencePointsValid(-1));
    ASSERT_DOUBLE_EQ(analysedDpi, zoomedDpi);
    const QList<QPoint> found = holder.foundReferencePoints(0);
    ASSERT_FALSE(found.isEmpty());
    ASSERT_EQ(shownPoints.size(), found.size());
    for (int i = 0; i < found.size(); ++i) EXPECT_EQ(shownPoints[i], found[i] * 2) << i;
    const CqvReferenceSearchRecord* record = holder.referenceSearchRecord(0);
    ASSERT_NE(record, nullptr);
    ASSERT_GT(record->width(), 0);
    EXPECT_EQ(shownMask.size(), QSize(2 * record->width(), 2 * record->height()));
    // the mask's bright cells stay bright: 255 where the record holds 1
    bool anyBright = false;
    for (int y = 0; y < record->height() && !anyBright; ++y)
        for (int x = 0; x < record->width(); ++x)
            if (record->mask[size_t(y * record->width() + x)]) {
                EXPECT_EQ(qGray(shownMask.pixel(2 * x, 2 * y)), 255);
                anyBright = true;
                break;
            }
    EXPECT_TRUE(anyBright);
}

namespace {
QRectF mappedPosition(const SqvRawImageTransform& t)
{
    // a holder position (mm on the bed) that lies inside the scanned area
    return t.holderToImage.mapRect(QRectF(QPointF(30, 60), QPointF(66, 84))).normalized();
}
} // namespace

TEST(HolderBasedFrameFindingController, RawImageTransformFollowsTheMakerNote)
{
    // Each position lands where the raw image shows it: the crop's corner (25.4, 50.8) mm is the
    // image's origin; the image is 101.6 mm wide and 127 mm high before it is turned.
    struct Case
    {
        int orientation;
        int turns;
        int sign;
        QRectF image; // the position in the image's millimetres
    };
    const Case cases[] = {
        {0, 0, 1, QRectF(QPointF(4.6, 9.2), QPointF(40.6, 33.2))},
        // mirrored across the image's width
        {1, 0, -1, QRectF(QPointF(61.0, 9.2), QPointF(97.0, 33.2))},
        // one quarter turn: the image is 127 mm wide
        {4, 1, 1, QRectF(QPointF(93.8, 4.6), QPointF(117.8, 40.6))},
        // half a turn: upside down
        {2, 2, -1, QRectF(QPointF(4.6, 93.8), QPointF(40.6, 117.8))},
        // mirrored and turned by three quarter turns
        {7, 3, 1, QRectF(QPointF(9.2, 61.0), QPointF(33.2, 97.0))},
    };
    for (const Case& k : cases) {
        CqvBitmapHead head;
        writeRawMakerNote(head, k.orientation);
        const SqvRawImageTransform t = CqvHolderBasedFrameFindingController::rawImageTransform(head);
        EXPECT_EQ(t.quarterTurns, k.turns) << k.orientation;
        EXPECT_EQ(t.mirrorSign, k.sign) << k.orientation;
        const QRectF r = mappedPosition(t);
        EXPECT_NEAR(r.left(), k.image.left(), 0.01) << k.orientation;
        EXPECT_NEAR(r.top(), k.image.top(), 0.01) << k.orientation;
        EXPECT_NEAR(r.right(), k.image.right(), 0.01) << k.orientation;
        EXPECT_NEAR(r.bottom(), k.image.bottom(), 0.01) << k.orientation;
    }
    // an image without maker note leaves the positions where they are
    const SqvRawImageTransform plain
        = CqvHolderBasedFrameFindingController::rawImageTransform(CqvBitmapHead());
    EXPECT_EQ(plain.quarterTurns, 0);
    EXPECT_EQ(plain.mirrorSign, 1);
    EXPECT_EQ(mappedPosition(plain), QRectF(QPointF(30, 60), QPointF(66, 84)));
}

class RawFileFrameFindingWindow : public FrameFindingWindow
{
protected:
    // Runs a quick IT8 search (a white prescan: no holder present, nothing searched) with the
    // current source's raw maker note written with `orientation`; the holder positions after it.
    CqvFrameRectList positionsAfterRun(CqvFilmHolder& holder, bool rawFileMode, int orientation)
    {
        showPrescan(NqvFrameFindingTest::greySheet(int(120 * 100 / 25.4), int(240 * 100 / 25.4), 250), 100);
        SqvSourceInfo* info
            = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(CqvGlobalFrameList::kCurrentIndex);
        if (!info) return CqvFrameRectList();
        writeRawMakerNote(info->head, orientation);
        NqvSystem::setImageFileMode(rawFileMode);
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        c->setIT8Mode(true);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        const bool done = finished.wait(NqvTestEnv::kPatienceMs);
        NqvSystem::setImageFileMode(false);
        return done ? holder.frames() : CqvFrameRectList();
    }
};

TEST_F(RawFileFrameFindingWindow, HolderPositionsFollowTheCurrentImage)
{
    if (!fresh) return;
    CqvFilmHolder holder(529158, false, 0, 0);
    holder.setHolderType(0);
    const CqvFrameRectList before = holder.frames();
    ASSERT_FALSE(before.isEmpty());
    const CqvFrameRectList after = positionsAfterRun(holder, true, 0);
    // the positions moved by the crop's corner, (1, 2) inches
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].left, before[i].left - 25.4, 0.01) << i;
        EXPECT_NEAR(after[i].top, before[i].top - 50.8, 0.01) << i;
        EXPECT_NEAR(after[i].right, before[i].right - 25.4, 0.01) << i;
        EXPECT_NEAR(after[i].bottom, before[i].bottom - 50.8, 0.01) << i;
    }
}

TEST_F(RawFileFrameFindingWindow, OutsideRawFileModeHolderPositionsStay)
{
    if (!fresh) return;
    CqvFilmHolder holder(529158, false, 0, 0);
    holder.setHolderType(0);
    const CqvFrameRectList before = holder.frames();
    EXPECT_EQ(positionsAfterRun(holder, false, 7), before);
}

TEST_F(FrameFindingWindow, AnOpenPositionStaysEmptyThroughTheAnalysisGamma)
{
    if (!fresh) return;
    // A prescan at gamma 1.8, white where the light passes: the analysis gamma 5 lifts the
    // midtones but keeps white white, so every open area is brighter than the empty threshold
    // and no holder counts as present. A darker grey is lifted, never darkened.
    for (int grey : {255, 200}) {
        CqvFilmHolder holder(529158, false, 0, 0);
        holder.setHolderType(0);
        const QImage sheet
            = NqvFrameFindingTest::greySheet(int(120 * 100 / 25.4), int(240 * 100 / 25.4), grey);
        CqvPreviewArea& area = manager->getPreviewArea();
        const CqvRectD inches(0, 0, sheet.width() / 100.0, sheet.height() / 100.0);
        area.zoom().setAreaInches(inches);
        area.zoom().changeVisibleAreaInches(inches);
        area.setInBitmapSize(CqvSizeT<int>(sheet.width(), sheet.height()));
        prescan = NqvFrameFindingTest::bitmapOf(sheet, 100);
        prescan->setGamma(1.8f);
        area.bitmaps().setBitmapBlock(
            prescan.get(), CqvRect(0, 0, sheet.width(), sheet.height()), qMakePair(100.0, 100.0));
        auto* c = new CqvHolderBasedFrameFindingController(ui, &holder, 1, 0);
        c->setIT8Mode(true);
        int darkest = -1, brightest = -1;
        QObject::connect(
            c, &CqvBaseFrameFindingController::signalBitmapSetupComplete, [c, &darkest, &brightest] {
                const std::vector<uchar>& pixels = c->getAnalysisImage()->pixels;
                if (pixels.empty()) return;
                const auto range = std::minmax_element(pixels.begin(), pixels.end());
                darkest = *range.first;
                brightest = *range.second;
            });
        QSignalSpy delivered(c, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished);
        QSignalSpy reported(c, &CqvBaseFrameFindingController::signalOneFrameFinderFinished);
        QSignalSpy finished(c, &CqvBaseFrameFindingController::signalFrameFindingFinished);
        ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
        ASSERT_GE(darkest, 0) << grey;
        EXPECT_GT(darkest, grey == 255 ? 245 : grey) << grey;
        EXPECT_LE(brightest - darkest, 1) << grey;
        if (grey != 255) continue;
        EXPECT_EQ(reported.count(), 0);
        ASSERT_EQ(delivered.count(), 1);
        EXPECT_TRUE(delivered[0][0].value<QVector<CqvRotatedRectD>>().isEmpty());
    }
}
