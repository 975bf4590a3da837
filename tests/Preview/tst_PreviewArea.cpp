#include "../Jobs/qvFrameListTestSupport.h"
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvControlId.h"
#include "Control/qvTaskControl.h"
#include "Dialog/qvFrameEditor.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvAnimatedWaitLabel.h"
#include "Window/qvDockWidget.h"
#include "qvFilterStandIn.h"
#include "qvTestLog.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointF>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <utility>

namespace {
CqvScanFrameInfo colourInfo(int filmType = CqvScanFrameInfo::kFilmPositive)
{
    return CqvScanFrameInfo(0, 3, 16, filmType, false, QStringLiteral("8.8.0"));
}

// A frame without a control, for the geometry.
CqvScanFrame* plainFrame(const CqvRotatedRectD& area, double resolution = 300.0)
{
    return new CqvScanFrame(resolution, area, colourInfo(), QStringLiteral("Frame"), QString());
}

// A frame with its own control and the default filters of its film type.
CqvScanFrame* boundFrame(const CqvRotatedRectD& area, int filmType = CqvScanFrameInfo::kFilmPositive)
{
    return CqvScanFrame::createFromSettingsFile(300.0, area, QStringLiteral("Frame"), colourInfo(filmType), false);
}

// A preview of 10 × 8 inches shown whole at 100 × 80 pixels.
void setUpPreview(CqvPreviewArea& area)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
    area.setInBitmapSize(CqvSizeT<int>(100, 80));
}

// Two bound frames side by side on a preview set up as above; the second is the front frame.
std::pair<CqvScanFrame*, CqvScanFrame*> addTwoBoundFrames(CqvPreviewArea& area)
{
    setUpPreview(area);
    CqvScanFrame* a = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    CqvScanFrame* b = boundFrame(CqvRotatedRectD(5, 1, 8, 4, 0));
    area.addScanFrame(a, false);
    area.addScanFrame(b, false);
    return {a, b};
}

// The negative conversion as the filters of a test see it: its parameters are one marker.
class CqvMarkerFilter : public CqvFilterBase
{
public:
    using CqvFilterBase::CqvFilterBase;
    void resetToDefaults() override { }
    CqvFilterBase* clone() const override { return new CqvMarkerFilter(getControlId(), getCancelFlagPointer()); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& set) const override { set.setValue("Marker", QStringLiteral("front")); }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override { return EqvFilterTypeId_Tonaquist; }
    bool supportsBlackList() const override { return false; }
};

// Stands for a filter panel: lives on its own thread and keeps the last request.
class CqvRequestReceiver : public QObject
{
    Q_OBJECT
public:
    // Written on the receiver's thread before `received` is set; read after it was seen.
    QString controlID;
    SqvFilterActionRequestCPtr request;
    QThread* thread = nullptr;
    std::atomic<bool> received {false};
public slots:
    void slotPerformAction(QString id, SqvFilterActionRequestCPtr request)
    {
        controlID = id;
        this->request = request;
        thread = QThread::currentThread();
        received.store(true, std::memory_order_release);
    }
};

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}
} // namespace

TEST(PreviewArea, AFreshAreaHasNoFramesAndNothingToConnect)
{
    CqvLogCapture log;
    auto area = std::make_unique<CqvPreviewArea>();
    EXPECT_TRUE(area->isInitialised());
    EXPECT_EQ(area->getScanFrameCount(), 0u);
    EXPECT_EQ(area->getFrontFrameIndex(), 0u);
    EXPECT_EQ(area->getFrontFrame(), nullptr);
    EXPECT_EQ(area->getBackFrame(), nullptr);
    EXPECT_EQ(area->getScanFrame(0), nullptr);
    EXPECT_EQ(area->getScanFrameIterator(-1), area->getScanFramesBegin() + 0);
    EXPECT_EQ(area->marks().getExtremePointInformation().size(), 2);
    EXPECT_EQ(area->marks().getExtremePointInformation().at(0).first, -1.0);
    EXPECT_EQ(area->getSourceName(), QStringLiteral("Untitled"));
    EXPECT_EQ(area->frameEditor().getMaxResAllowed(), 2147483647);
    EXPECT_TRUE(area->isShowMasks());
    EXPECT_FALSE(area->zoom().isVisibleAreaInsideFrontFrame());
    EXPECT_EQ(area->setHostFormatForAllFrames(), 0);
    // The dragging timer is made once, by the first reset.
    ASSERT_NE(area->zoom().getPreview100DraggingTimer(), nullptr);
    EXPECT_TRUE(area->zoom().getPreview100DraggingTimer()->isSingleShot());
    EXPECT_EQ(area->zoom().getPreview100DraggingTimer()->interval(), 500);
    EXPECT_EQ(area->findChildren<QTimer*>().size(), 1);
    // Operations that need a front frame do nothing, and say nothing.
    area->disconnectFrontFrame();
    area->connectFrontFrame(false);
    area->connectBackFrameToFrontControl();
    area->detachBackFrameFromFrontControl();
    area.reset();
    EXPECT_TRUE(log.take().isEmpty());
}

TEST(PreviewArea, AddingFramesSilentlyAndLoudly)
{
    CqvPreviewArea area;
    setUpPreview(area);
    QSignalSpy added(&area, &CqvPreviewArea::signalScanFramesAdded);
    QList<CqvScanFrame*> newFrames;
    QObject::connect(&area, &CqvPreviewArea::signalNewScanFrameAdded, [&](CqvScanFrame* frame) { newFrames << frame; });
    QSignalSpy frontChanged(&area, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged));
    QSignalSpy undoStacks(&area, &CqvPreviewArea::signalAddUndoStack);

    CqvScanFrame* first = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    area.addScanFrame(first, true);
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(newFrames.isEmpty());
    EXPECT_EQ(frontChanged.count(), 0);
    EXPECT_EQ(undoStacks.count(), 1);
    EXPECT_EQ(area.getFrontFrame(), first);
    EXPECT_EQ(first->getPreviewArea(), &area);
    EXPECT_TRUE(first->isFrontFrame());

    CqvScanFrame* second = boundFrame(CqvRotatedRectD(5, 1, 8, 4, 0));
    area.addScanFrame(second, false);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(newFrames, QList<CqvScanFrame*> {second});
    ASSERT_EQ(frontChanged.count(), 1);
    EXPECT_EQ(area.getFrontFrameIndex(), 1u);
    EXPECT_FALSE(first->isFrontFrame());
    EXPECT_EQ(area.indexOfScanFrame(first), 0u);
    EXPECT_EQ(area.indexOfScanFrame(nullptr), 2u);
    area.addScanFrame(nullptr, false);
    EXPECT_EQ(area.getScanFrameCount(), 2u);

    EXPECT_EQ(area.setHostFormatForAllFrames(), 2);
    EXPECT_EQ(first->getImageFormat(), CFH_HostExport);
}

TEST(PreviewArea, ActivationSwitchesTheControlThatHearsThePreview)
{
    CqvPreviewArea area;
    const auto [a, b] = addTwoBoundFrames(area);
    QSignalSpy atA(a->getControl(), &CqvControl::signalSetFilterParams);
    QSignalSpy atB(b->getControl(), &CqvControl::signalSetFilterParams);
    QSignalSpy allowB(b->getControl(), &CqvControl::signalAllowUserInteraction);
    QSignalSpy frontChanged(&area, qOverload<size_t>(&CqvPreviewArea::signalFrontFrameChanged));

    emit area.signalParamsToFilter("qvGradation", CqvParameterSet());
    EXPECT_EQ(atA.count(), 0);
    EXPECT_EQ(atB.count(), 1);

    // Activating the front frame again neither disconnects nor connects it.
    area.activateScanFrame(b, true);
    EXPECT_EQ(allowB.count(), 0);
    EXPECT_EQ(frontChanged.count(), 0);

    area.activateScanFrame(a, false);
    ASSERT_EQ(allowB.count(), 1);
    EXPECT_FALSE(allowB.at(0).at(0).toBool());
    ASSERT_EQ(frontChanged.count(), 1);
    EXPECT_EQ(frontChanged.at(0).at(0).value<size_t>(), 0u);
    emit area.signalParamsToFilter("qvGradation", CqvParameterSet());
    EXPECT_EQ(atA.count(), 1);
    EXPECT_EQ(atB.count(), 1);

    // A frame that is not in the list leaves no front frame.
    std::unique_ptr<CqvScanFrame> stranger(plainFrame(CqvRotatedRectD(1, 1, 2, 2, 0)));
    area.activateScanFrame(stranger.get(), false);
    EXPECT_EQ(area.getFrontFrame(), nullptr);
    EXPECT_EQ(area.getFrontFrameIndex(), 2u);
}

TEST(PreviewArea, ActivatingTheFrontFrameAgainLeavesTheOrientationPreview)
{
    CqvPreviewArea area;
    const auto frames = addTwoBoundFrames(area);
    CqvDensitometer* densitometer = area.densitometers().getDensitometer();
    // The same front frame again, and a frame outside the list, which leaves none in front.
    std::unique_ptr<CqvScanFrame> outside(plainFrame(CqvRotatedRectD(1, 5, 2, 6, 0)));
    for (CqvScanFrame* frame : {frames.second, outside.get()}) {
        SCOPED_TRACE(frame == outside.get() ? "frame outside the list" : "same front frame");
        densitometer->slotChangeStateORPreview();
        ASSERT_TRUE(densitometer->isOrientationPreview());
        area.activateScanFrame(frame, false);
        EXPECT_FALSE(densitometer->isOrientationPreview());
    }
    EXPECT_EQ(area.getFrontFrame(), nullptr);
}

TEST(PreviewArea, FrameFindingNamesTheFrames)
{
    struct Case
    {
        int count;
        QStringList names;
    };
    for (const Case& c : {Case {3, {"Image 1", "Image 2", "Image 3"}}, Case {1, {"Image"}}}) {
        CqvPreviewArea area;
        setUpPreview(area);
        std::unique_ptr<CqvScanFrame> templateFrame(boundFrame(CqvRotatedRectD(0, 0, 1, 1, 0)));
        auto* areas = new QVector<CqvRotatedRectD>;
        for (int i = 0; i < c.count; ++i) areas->append(CqvRotatedRectD(1 + 2 * i, 1, 2 + 2 * i, 3, 0));
        CqvLogCapture log;
        area.createScanFramesFromFrameFinding(areas, templateFrame.get());
        QStringList names;
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(area.getScanFrame(0)->getAreaInches(), CqvRotatedRectD(1, 1, 2, 3, 0));
        EXPECT_TRUE(log.text().contains(QStringLiteral("Frame finding: creating %1 scan frames on preview area").arg(c.count)));
        // Every copy has its own control.
        EXPECT_NE(area.getScanFrame(0)->getControlID(), templateFrame->getControlID());
    }
    // A null template only frees the areas.
    CqvPreviewArea area;
    area.createScanFramesFromFrameFinding(new QVector<CqvRotatedRectD>(2), nullptr);
    EXPECT_EQ(area.getScanFrameCount(), 0u);
}

TEST(PreviewArea, NoBackFrameUnderACoveringHundredPercentPreview)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.zoom().changeVisibleAreaInches(CqvRectD(1.5, 1.5, 4.5, 4.5));
    area.zoom().setPreview100AreaInches(CqvRectD(1.5, 1.5, 4.5, 4.5));
    area.addScanFrame(boundFrame(CqvRotatedRectD(1, 1, 5, 5, 0)), false);
    EXPECT_TRUE(area.zoom().isVisibleAreaInsideFrontFrame());
    area.createBackFrame();
    EXPECT_EQ(area.getBackFrame(), nullptr);

    // Turned by 45 degrees the frame still has the visible area inside its bounds, but the
    // corners of the visible area lie outside the frame itself.
    area.getFrontFrame()->setAreaInches(CqvRotatedRectD(1, 1, 5, 5, 45));
    EXPECT_FALSE(area.zoom().isVisibleAreaInsideFrontFrame());
    area.createBackFrame();
    ASSERT_NE(area.getBackFrame(), nullptr);
    EXPECT_TRUE(area.getBackFrame()->isBackFrame());
    EXPECT_EQ(area.getBackFrame()->getAreaInches(), CqvRotatedRectD(1.5, 1.5, 4.5, 4.5, 0));
    EXPECT_EQ(area.getBackFrame()->getPreviewArea(), &area);
    area.deleteBackFrame();
    EXPECT_EQ(area.getBackFrame(), nullptr);
}

TEST(PreviewArea, TheBackFrameFollowsTheFrontFramesNegativeConversion)
{
    CqvFilterStandIns::standIn<CqvMarkerFilter>(EqvFilterTypeId_Tonaquist);
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* negative = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0), CqvScanFrameInfo::kFilmNegative);
    CqvScanFrame* positive = boundFrame(CqvRotatedRectD(5, 1, 8, 4, 0));
    area.addScanFrame(positive, false);
    area.addScanFrame(negative, false);
    ASSERT_TRUE(negative->getControl()->hasFilter("qvTonaquist"));

    area.createBackFrame();
    CqvScanFrame* back = area.getBackFrame();
    ASSERT_NE(back, nullptr);
    QSignalSpy toBack(back, &CqvScanFrame::signalParamsToFilter);

    // A change of the front control's negative conversion reaches the back frame; others do not.
    CqvParameterSet changed;
    changed.setValue("Marker", QStringLiteral("changed"));
    emit negative->getControl()->signalFilterParameterChanged("qvGradation", changed);
    emit negative->getControl()->signalFilterParameterChanged("qvTonaquist", changed);
    ASSERT_EQ(toBack.count(), 1);
    EXPECT_EQ(toBack.at(0).at(1).value<CqvParameterSet>(), changed);

    // Activating the positive frame takes the set away from the back frame.
    area.activateScanFrame(positive, false);
    ASSERT_EQ(toBack.count(), 2);
    EXPECT_EQ(toBack.at(1).at(0).toString(), QStringLiteral("qvTonaquist"));
    EXPECT_TRUE(toBack.at(1).at(1).value<CqvParameterSet>().isEmpty());
    emit negative->getControl()->signalFilterParameterChanged("qvTonaquist", changed);
    EXPECT_EQ(toBack.count(), 2);

    // Back on the negative: the back frame gets its whole current set.
    area.activateScanFrame(negative, false);
    ASSERT_GT(toBack.count(), 2);
    QString marker;
    toBack.last().at(1).value<CqvParameterSet>().getString("Marker", marker);
    EXPECT_EQ(marker, QStringLiteral("front"));
    emit negative->getControl()->signalFilterParameterChanged("qvTonaquist", changed);
    EXPECT_EQ(toBack.last().at(1).value<CqvParameterSet>(), changed);
}

TEST(PreviewArea, APixelRequestReachesAPanelOnItsOwnThreadWhole)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* frame = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    area.addScanFrame(frame, false);

    QThread panelThread;
    CqvRequestReceiver panel;
    panel.moveToThread(&panelThread);
    panelThread.start();
    // Connected by name, as the control connects its panels.
    ASSERT_TRUE(QObject::connect(frame->getControl(), SIGNAL(signalActionToFilter(QString, SqvFilterActionRequestCPtr)),
        &panel, SLOT(slotPerformAction(QString, SqvFilterActionRequestCPtr)), Qt::QueuedConnection));

    const std::array<float, 4> colour = CqvPreviewAreaZoom::pixelToUnitColour(65535, 32768, 0, 13107);
    emit area.signalActionToFilter(
        "qvGradation", std::make_shared<SqvFilterActionRequestFromPixel>(7, 3, colour, CqvPointD(2.5, 1.25)));
    ASSERT_TRUE(waitFor([&] { return panel.received.load(std::memory_order_acquire); }));
    panelThread.quit();
    panelThread.wait();

    EXPECT_EQ(panel.thread, &panelThread);
    EXPECT_EQ(panel.controlID, QStringLiteral("qvGradation"));
    auto pixel = std::dynamic_pointer_cast<const SqvFilterActionRequestFromPixel>(panel.request);
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel->actionType, 7);
    EXPECT_EQ(pixel->colour[0], 1.0f);
    EXPECT_FLOAT_EQ(pixel->colour[1], float(32768 / 65535.0));
    EXPECT_EQ(pixel->colour[2], 0.0f);
    EXPECT_FLOAT_EQ(pixel->colour[3], 0.2f);
    EXPECT_EQ(pixel->position.x, 2.5);
    EXPECT_EQ(pixel->position.y, 1.25);
}

TEST(PreviewArea, PixelCentresSurviveTheWayThroughTheWidgetInAllOrientations)
{
    CqvPreviewArea area;
    area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
    area.zoom().changeVisibleAreaInches(CqvRectD(1, 2, 6, 6));
    area.setInBitmapSize(CqvSizeT<int>(100, 80));
    EXPECT_EQ(area.zoom().getPixelsPerInch(), CqvPointD(20.0, 20.0));
    std::multiset<std::pair<int, int>> topLeftCorners;
    for (int orientation = 0; orientation < 8; ++orientation) {
        const bool rotate = orientation & 1, flipH = orientation & 2, flipV = orientation & 4;
        area.slotSetRotateToWidget(rotate);
        area.slotSetFlipHToWidget(flipH);
        area.slotSetFlipVToWidget(flipV);
        EXPECT_EQ(area.zoom().getDisplaySize(), rotate ? CqvSizeT<int>(80, 100) : CqvSizeT<int>(100, 80));
        const QTransform toWidget = QImage::trueMatrix(area.zoom().getOrientationTransform(), 1, 1);
        for (const auto& pixel : {std::make_pair(0, 0), std::make_pair(99, 79), std::make_pair(37, 12)}) {
            const QPointF fraction = toWidget.map(QPointF((pixel.first + 0.5) / 100.0, (pixel.second + 0.5) / 80.0));
            ASSERT_GE(fraction.x(), 0.0);
            ASSERT_LE(fraction.x(), 1.0);
            const CqvPointD inches = area.zoom().mapWidgetToInches(CqvPointD(fraction.x(), fraction.y()));
            EXPECT_EQ(area.zoom().inchesToPreviewPixel(inches), CqvPointT<int>(pixel.first, pixel.second))
                << "orientation " << orientation << " pixel " << pixel.first << "," << pixel.second;
            if (pixel.first == 0 && pixel.second == 0)
                topLeftCorners.insert({int(fraction.x() + 0.5), int(fraction.y() + 0.5)});
        }
    }
    // The eight orientations put the preview's first pixel into each widget corner twice.
    for (const auto& corner : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(1, 1)})
        EXPECT_EQ(topLeftCorners.count(corner), 2u) << corner.first << "," << corner.second;
}

TEST(PreviewArea, RectanglesInInchesAndPixels)
{
    CqvPreviewArea area;
    setUpPreview(area);
    const CqvRectD defaults = area.zoom().getDefaultFrameRect();
    EXPECT_DOUBLE_EQ(defaults.left, 0.5);
    EXPECT_DOUBLE_EQ(defaults.top, 0.4);
    EXPECT_DOUBLE_EQ(defaults.right, 9.5);
    EXPECT_DOUBLE_EQ(defaults.bottom, 7.6);

    // The first pixel is a rectangle of no size at the visible area's corner.
    EXPECT_EQ(area.zoom().previewPixelsToInchesRect(CqvRect(0, 0, 1, 1)), CqvRectD(0, 0, 0, 0));
    EXPECT_EQ(area.zoom().previewPixelsToInchesRect(CqvRect(10, 20, 21, 41)), CqvRectD(1, 2, 2, 4));
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(CqvRectD(1, 2, 2, 4)), CqvRect(10, 20, 20, 40));
    EXPECT_EQ(area.zoom().inchesToPreviewPixelClamped(CqvPointD(20, -3)), CqvPointT<int>(99, 0));

    EXPECT_EQ(CqvPreviewAreaZoom::shrinkRect(CqvRectD(4, 4, 0, 0), 1, 0.5), CqvRectD(1, 0.5, 3, 3.5));
    EXPECT_EQ(CqvPreviewAreaZoom::shrinkRect(CqvRectD(0, 0, 4, 4), -1, 0), CqvRectD(-1, 0, 5, 4));
    EXPECT_EQ(CqvPreviewAreaZoom::shrinkRect(CqvRectD(0, 0, 4, 4), 2.5, 0), CqvRectD());
    EXPECT_EQ(CqvPreviewAreaZoom::getRightBottom(CqvRect(0, 0, 10, 5)), CqvPointT<int>(9, 4));
    EXPECT_EQ(CqvPreviewAreaZoom::getRightBottom(CqvRect(3, 3, 3, 9)), CqvPointT<int>());

    // A visible area without width maps everything to the first pixel and no inches at all.
    area.zoom().changeVisibleAreaInches(CqvRectD(3, 0, 3, 8));
    EXPECT_EQ(area.zoom().getPixelsPerInch(), CqvPointD());
    EXPECT_EQ(area.zoom().inchesToPreviewPixel(CqvPointD(5, 5)), CqvPointT<int>());
    EXPECT_EQ(area.zoom().previewPixelsToInchesRect(CqvRect(0, 0, 10, 10)), CqvRectD());
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(CqvRectD(1, 1, 2, 2)), CqvRect());
}

// A feeder page is measured in its own bitmap: at the resolution its strips came with, from the
// scan area's corner, whatever part of the area the view shows.
TEST(PreviewArea, FeederPagesAreMeasuredInTheirOwnBitmap)
{
    CqvPreviewArea area;
    setUpPreview(area);
    area.zoom().changeVisibleAreaInches(CqvRectD(2, 2, 7, 6));
    const CqvRectD rect(3, 3, 4, 5);
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(rect), CqvRect(20, 20, 40, 60));
    area.setADFMode(true);
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(rect), CqvRect()) << "no page yet";
    CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>> strip;
    ASSERT_TRUE(strip.createBitmap(CqvSizeT<int>(100, 10), EqvColorMode(3), 0));
    strip.setResolution(qMakePair(5.0, 4.0));
    area.bitmaps().setBitmapBlock(&strip, CqvRect(0, 0, 100, 10), qMakePair(0.0, 0.0));
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(rect), CqvRect(15, 12, 20, 20));
    area.setADFMode(false);
    EXPECT_EQ(area.zoom().inchesRectToPreviewPixels(rect), CqvRect(20, 20, 40, 60));
}

// A new scan area: the frames drop what they measured against the old one and the window hears
// the zoom range that shows it whole (the editor's bounds: PreviewAreaZoom).
TEST(PreviewArea, ANewScanAreaReachesTheFramesTheEditorAndTheZoomRange)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* frame = plainFrame(CqvRotatedRectD(2, 2, 6, 4, 0), 20.0);
    area.addScanFrame(frame, true);
    CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>> result;
    ASSERT_TRUE(result.createBitmap(CqvSizeT<int>(8, 4), EqvColorMode(3), 0));
    ASSERT_TRUE(frame->keepFullAreaResult(result));
    QSignalSpy range(&area, &CqvPreviewArea::signalZoomRangeChanged);
    QSignalSpy scale(&area, &CqvPreviewArea::signalZoomScaleChanged);
    QSignalSpy dimensions(&area, &CqvPreviewArea::signalDimensionsChanged);

    area.zoom().setAreaInches(CqvRectD(0, 0, 20, 16));
    EXPECT_FALSE(frame->hasFullAreaResult());
    EXPECT_EQ(dimensions.count(), 1);
    ASSERT_EQ(range.count(), 1);
    // 100 preview pixels over 20 inches at 20 dpi.
    EXPECT_DOUBLE_EQ(range.at(0).at(0).toDouble(), 0.25);
    EXPECT_EQ(scale.count(), 1);

    area.zoom().setAreaInches(CqvRectD(0, 0, 20, 16));
    EXPECT_EQ(range.count(), 1) << "an unchanged area renews nothing";
    EXPECT_EQ(dimensions.count(), 1);
}

TEST(PreviewArea, ZoomScaleAndZoomedArea)
{
    CqvPreviewArea area;
    setUpPreview(area);
    EXPECT_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 10, 8), false), 0.0); // no front frame
    CqvScanFrame* frame = plainFrame(CqvRotatedRectD(2, 2, 6, 4, 0), 20.0);
    area.addScanFrame(frame, true);
    // Wider than high: 100 widget pixels over 10 inches at 20 dpi.
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 10, 8), false), 0.5);
    // Higher than wide: the heights decide.
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 2, 8), false), 0.5);
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 2, 4), false), 1.0);
    EXPECT_EQ(area.zoom().getZoomScale(CqvRectD(1, 1, 1, 5), false), 0.0);

    // At zoom 1 the view is 5 × 4 inches; near the edge it moves inward instead of shrinking.
    EXPECT_EQ(
        area.zoom().getZoomedArea(1.0, CqvPointD(5, 4), CqvRectD(0, 0, 10, 8)), CqvRectD(2.5, 2, 7.5, 6));
    EXPECT_EQ(
        area.zoom().getZoomedArea(1.0, CqvPointD(0.5, 7.9), CqvRectD(0, 0, 10, 8)), CqvRectD(0, 4, 5, 8));
    // Larger than the bounds: capped just inside them.
    const CqvRectD capped = area.zoom().getZoomedArea(0.1, CqvPointD(5, 4), CqvRectD(0, 0, 10, 8));
    EXPECT_GT(capped.width(), 10 - 2e-10);
    EXPECT_LT(capped.width(), 10.0);
    EXPECT_EQ(area.zoom().getZoomedArea(0.0, CqvPointD(5, 4), CqvRectD(0, 0, 10, 8)), CqvRectD());

    EXPECT_EQ(area.zoom().getFrontFrameZoomRect(), CqvRectD(1.88, 1.94, 6.12, 4.06));
    EXPECT_FALSE(area.zoom().isZoomed(0.0));
    EXPECT_EQ(area.zoom().getZoomToggleRect(), area.zoom().getFrontFrameZoomRect());
    area.zoom().changeVisibleAreaInches(CqvRectD(2, 2, 6, 4));
    EXPECT_TRUE(area.zoom().isZoomed(0.0));
    EXPECT_EQ(area.zoom().getZoomToggleRect(), CqvRectD(0, 0, 10, 8));

    frame->setOutResDPI(1.0, false);
    frame->slotSetScanParamsSilently(QString(), 0.0, CqvSizeD(1, 1));
    EXPECT_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 10, 8), false), 0.0);
}

TEST(PreviewArea, DefaultResolutionFromTheScannersList)
{
    struct Case
    {
        std::vector<int> resolutions;
        double expected;
    };
    const Case cases[] = {{{1200, 2400, 4800}, 300.0}, {{150, 200}, 150.0}, {{200}, 200.0}, {{}, 300.0}};
    for (const Case& c : cases) {
        CqvPreviewArea area;
        CqvBitmapHead head;
        head.parameterSet().setValue("SupportedResolutions", c.resolutions);
        head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(1000, 1000));
        head.parameterSet().setValue("UnitDivisor", 100);
        area.getScannerHelper().setup(head);
        EXPECT_EQ(area.getDefaultRes(), c.expected) << c.resolutions.size();
    }
}

// The preview area and the global frame list: the area shows the frames of the list's current
// source (here the placeholder), and its positions match that source's entries in order.
TEST_F(CqvFrameListTest, framesAddedToThePreviewJoinTheCurrentSourceUnlessItSwitches)
{
    CqvGlobalFrameList& list = frameList();
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* a = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    a->setName(QStringLiteral("A"));
    CqvScanFrame* b = plainFrame(CqvRotatedRectD(5, 1, 8, 4, 0));
    b->setName(QStringLiteral("B"));
    area.addScanFrame(a, false);
    area.addScanFrame(b, true);
    ASSERT_EQ(list.entryCount(), 2);
    EXPECT_EQ(rowFrameNames(), (QStringList {"A", "B"}));
    EXPECT_EQ(list.entryAt(0)->getSource(), list.placeholderSource());
    // The list holds detached copies; a bound frame's copy has a control of its own.
    CqvScanFrame* listed = list.scanFrameOfEntry(0);
    EXPECT_NE(listed, a);
    EXPECT_EQ(listed->getPreviewArea(), nullptr);
    ASSERT_NE(listed->getControl(), nullptr);
    EXPECT_NE(listed->getControlID(), a->getControlID());
    EXPECT_EQ(listed->getAreaInches(), a->getAreaInches());
    EXPECT_EQ(list.entryThumbnail(0), list.defaultThumbnail());

    EXPECT_EQ(area.getGlobalFrameListIndex(a), 0);
    EXPECT_EQ(area.getGlobalFrameListIndex(b), 1);
    std::unique_ptr<CqvScanFrame> stranger(plainFrame(CqvRotatedRectD(1, 1, 2, 2, 0)));
    EXPECT_EQ(area.getGlobalFrameListIndex(stranger.get()), CqvGlobalFrameList::kNoSource);

    // A rename reaches the frame's own entry only; a moved area reaches it once the editor
    // reports the change.
    a->setName(QStringLiteral("A2"));
    EXPECT_EQ(rowFrameNames(), (QStringList {"A2", "B"}));
    const CqvRotatedRectD moved(5, 2, 9, 6, 0);
    b->setAreaInches(moved);
    EXPECT_NE(list.scanFrameOfEntry(1)->getAreaInches(), moved);
    b->slotDimensionsChanged();
    EXPECT_EQ(list.scanFrameOfEntry(1)->getAreaInches(), moved);
    EXPECT_EQ(list.scanFrameOfEntry(0)->getAreaInches(), a->getAreaInches());

    // While the list switches its source, frames come from it: no copies, no refreshes.
    list.setSourceSwitchInProgress(true);
    CqvScanFrame* c = plainFrame(CqvRotatedRectD(1, 5, 3, 7, 0));
    area.addScanFrame(c, false);
    EXPECT_EQ(list.entryCount(), 2);
    EXPECT_EQ(area.getGlobalFrameListIndex(a), CqvGlobalFrameList::kNoSource);
    a->setName(QStringLiteral("A3"));
    EXPECT_EQ(rowFrameNames(), (QStringList {"A2", "B"}));
    list.setSourceSwitchInProgress(false);
    // The third frame has no entry at its position.
    EXPECT_EQ(area.getGlobalFrameListIndex(c), CqvGlobalFrameList::kNoSource);
    c->setName(QStringLiteral("C"));
    EXPECT_EQ(rowFrameNames(), (QStringList {"A2", "B"}));
}

TEST_F(CqvFrameListTest, theCurrentSourceTakesThePreviewsFramesBack)
{
    CqvGlobalFrameList& list = frameList();
    CqvPreviewArea area;
    const auto [a, b] = addTwoBoundFrames(area);
    list.setEntryThumbnail(1, QImage(4, 4, QImage::Format_ARGB32));
    list.placeholderSource()->controlIds[1] = "qvControlThread0777";
    // Silent renames and a changed area that the list has not heard of.
    a->setNameSilently(QStringLiteral("first"));
    b->setNameSilently(QStringLiteral("second"));
    b->setAreaInches(CqvRotatedRectD(6, 2, 9, 5, 0));
    // A dock the user floated since the frame last recorded its docks.
    const QString usm = QStringLiteral("qvUSM");
    const QString title = NqvControlId::getDialogName(usm, 0);
    QWidget owner;
    auto* dock = new CqvDockWidget(usm, usm, new QWidget, 0, true, true, true, 0, true, true, true, a, &owner);
    a->registerDockWidget(title, dock);
    owner.show();
    dock->setFloating(true);
    ASSERT_FALSE(a->getDialogState(title).floating);

    area.slotUpdateGlobalFrameList();
    ASSERT_EQ(list.entryCount(), 2);
    // The list's copy keeps the docks as they stood when the frames were handed back.
    EXPECT_TRUE(list.scanFrameOfEntry(0)->getDialogState(title).floating);
    EXPECT_EQ(rowFrameNames(), (QStringList {"first", "second"}));
    for (int row = 0; row < 2; ++row) {
        const CqvScanFrame* listed = list.scanFrameOfEntry(row);
        EXPECT_NE(listed, area.getScanFrame(row));
        EXPECT_EQ(listed->getPreviewArea(), nullptr);
        EXPECT_EQ(listed->getInputFileName(), QStringLiteral("file::/standard.jpg"));
        EXPECT_EQ(listed->getAreaInches(), area.getScanFrame(row)->getAreaInches());
    }
    EXPECT_NE(list.scanFrameOfEntry(0)->getControlID(), a->getControlID());
    // Thumbnails and renderings under way keep their places.
    EXPECT_EQ(list.entryThumbnail(1).size(), QSize(4, 4));
    EXPECT_EQ(list.placeholderSource()->controlIds.at(1), QByteArray("qvControlThread0777"));
    list.placeholderSource()->controlIds[1].clear();

    // Another number of frames changes nothing.
    list.setSourceSwitchInProgress(true);
    area.addScanFrame(plainFrame(CqvRotatedRectD(1, 5, 3, 7, 0)), false);
    list.setSourceSwitchInProgress(false);
    a->setNameSilently(QStringLiteral("unheard"));
    area.slotUpdateGlobalFrameList();
    EXPECT_EQ(rowFrameNames(), (QStringList {"first", "second"}));

    // The source's own frames handed back: copies are made before the old frames go.
    const QList<CqvScanFrame*> own = list.currentSourceFrames();
    list.replaceSourceFrames(std::vector<CqvScanFrame*>(own.begin(), own.end()), CqvGlobalFrameList::kCurrentIndex);
    EXPECT_EQ(rowFrameNames(), (QStringList {"first", "second"}));
}

TEST_F(CqvFrameListTest, sourceScanAreaComesFromTheSourcesScannerDescription)
{
    struct Case
    {
        QPointF maxPixels;
        CqvRectD expected;
    };
    const Case cases[] = {{{1000, 500}, {0, 0, 10, 5}}, {{-1000, 500}, {-10, 0, 0, 5}}, {{1000, -500}, {0, -5, 10, 0}}};
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    list.setCurrentSource(1, true);
    CqvPreviewArea area;
    for (const Case& c : cases) {
        CqvBitmapHead head;
        head.parameterSet().setValue("SupportedResolutions", std::vector<int> {100, 200});
        head.parameterSet().setValue("HighestResolutionMaxPixels", c.maxPixels);
        head.parameterSet().setValue("UnitDivisor", 100);
        list.sourceInfo(0)->head = head;
        list.sourceInfo(1)->head = head;
        EXPECT_EQ(area.getSourceScanArea(0), c.expected) << c.maxPixels.x() << " " << c.maxPixels.y();
        EXPECT_EQ(area.getSourceScanArea(CqvGlobalFrameList::kCurrentIndex), c.expected);
    }
    // A header without a scanner description, and the placeholder's, give the zero rectangle.
    CqvLogCapture log;
    list.sourceInfo(0)->head = CqvBitmapHead();
    EXPECT_EQ(area.getSourceScanArea(0), CqvRectD());
    EXPECT_EQ(area.getSourceScanArea(99), CqvRectD());
}

TEST_F(CqvFrameListTest, framesOfThePreviewAndOfTheListHearTheOptionsGammaOnce)
{
    CqvGlobalFrameList& list = frameList();
    CqvPreviewArea area;
    const auto [a, b] = addTwoBoundFrames(area);
    // The back frame renders what no frame covers with the same gamma.
    area.createBackFrame();
    ASSERT_NE(area.getBackFrame(), nullptr);
    auto heardOnce = [&](const char* stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(list.entryCount(), 2);
        QList<CqvScanFrame*> frames {a, b, area.getBackFrame()};
        for (int row = 0; row < 2; ++row) frames << const_cast<CqvScanFrame*>(list.scanFrameOfEntry(row));
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (CqvScanFrame* frame : frames)
            spies.push_back(std::make_unique<QSignalSpy>(frame, &CqvScanFrame::signalParamsToFilter));
        emit CqvSingleton<CqvFilterOptions>::instance().signalDefaultGammaInChanged(1.8);
        for (const auto& spy : spies) EXPECT_EQ(spy->count(), 1);
    };
    heardOnce("frames added");
    // The list's copies are replaced by new ones.
    area.slotUpdateGlobalFrameList();
    heardOnce("frames handed back");
}

TEST(PreviewArea, TheExactPreviewsAreaIsOnePixelWiderInsideThePreview)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* frame = plainFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    frame->reallocateBitmap100(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(1.0, 2.0));
    // Without a preview area there is nothing to limit it to.
    EXPECT_FALSE(frame->bitmaps().getBitmap100AreaInches().hasArea());
    area.addScanFrame(frame, true);
    ASSERT_EQ(frame->getPreviewArea(), &area);

    struct SqvCase
    {
        double originX, originY;
        CqvRectD expected;
    };
    const SqvCase cases[] = {
        {1.0, 2.0, CqvRectD(0.99, 1.99, 3.01, 3.01)},
        {9.5, 7.5, CqvRectD(9.49, 7.49, 10.0, 8.0)}, // cut to the preview's 10 x 8 inches
    };
    for (const SqvCase& c : cases) {
        frame->reallocateBitmap100(CqvSizeT<int>(200, 100), qMakePair(100.0, 100.0), qMakePair(c.originX, c.originY));
        const CqvRectD rect = frame->bitmaps().getBitmap100AreaInches();
        EXPECT_NEAR(rect.left, c.expected.left, 1e-9);
        EXPECT_NEAR(rect.top, c.expected.top, 1e-9);
        EXPECT_NEAR(rect.right, c.expected.right, 1e-9);
        EXPECT_NEAR(rect.bottom, c.expected.bottom, 1e-9);
    }
}

#include "tst_PreviewArea.moc"

#include "qvTestEnv.h"
// Whichever way a frame comes to the front, the bitmap cache and the frame editor follow it, a
// silent add (while loading) too.
TEST(PreviewArea, TheEditorAndTheBitmapCacheFollowTheFrontFrame)
{
    CqvPreviewArea area;
    setUpPreview(area);
    CqvScanFrame* silent = boundFrame(CqvRotatedRectD(1, 1, 4, 4, 0));
    area.addScanFrame(silent, true);
    EXPECT_EQ(area.bitmaps().getBitmapCache().getFollowedFrame(), silent);
    // Loading adds its frames silently; the editor shows the front one all the same and its
    // edits reach that frame.
    EXPECT_EQ(area.frameEditor().getFrameInEditor(), silent);
    emit area.getFrameEditor()->signalLockOutSizeXChanged(true);
    EXPECT_TRUE(silent->geometry().getLockOutSizeX());

    CqvScanFrame* added = boundFrame(CqvRotatedRectD(5, 1, 8, 4, 0));
    area.addScanFrame(added, false);
    EXPECT_EQ(area.frameEditor().getFrameInEditor(), added);
    EXPECT_EQ(area.bitmaps().getBitmapCache().getFollowedFrame(), added);

    area.activateScanFrame(silent, false);
    EXPECT_EQ(area.frameEditor().getFrameInEditor(), silent);
    EXPECT_EQ(area.bitmaps().getBitmapCache().getFollowedFrame(), silent);

    // No front frame: the cache follows none.
    std::unique_ptr<CqvScanFrame> stranger(plainFrame(CqvRotatedRectD(1, 1, 2, 2, 0)));
    area.activateScanFrame(stranger.get(), false);
    EXPECT_EQ(area.bitmaps().getBitmapCache().getFollowedFrame(), nullptr);
}

// The front frame's control reports its whole-frame run for the exact preview from its own
// thread; the preview shows its wait indicator while the run lasts, and the control of a frame
// that left the front no longer reaches it.
TEST(PreviewArea, TheFrontControlsWholeFrameRunShowsTheWaitIndicatorWhileItLasts)
{
    CqvPreviewArea area;
    CqvPreviewWidget widget;
    area.mouse().setPreviewWidget(&widget);
    const auto [left, right] = addTwoBoundFrames(area);
    CqvControl* control = right->getControl();
    ASSERT_NE(control, nullptr);
    const auto* spinner = widget.findChild<CqvAnimatedWaitLabel*>();
    ASSERT_NE(spinner, nullptr);
    auto report = [](CqvControl* from, bool start) {
        std::thread worker([&] { emit from->signalPreview100FullAreaProcessingStateChanged(start); });
        worker.join();
    };

    report(control, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spinner->isSpinning(); }, NqvTestEnv::kPatienceMs));
    report(control, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !spinner->isSpinning(); }, NqvTestEnv::kPatienceMs));

    area.activateScanFrame(left, false);
    report(control, true);
    // The worker has posted whatever it reached before the join; one pass delivers it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(spinner->isSpinning());

    // A run that is still going on when another frame comes to the front ends its wait there:
    // its end would never arrive.
    CqvControl* leftControl = left->getControl();
    ASSERT_NE(leftControl, nullptr);
    report(leftControl, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spinner->isSpinning(); }, NqvTestEnv::kPatienceMs));
    area.activateScanFrame(right, false);
    EXPECT_FALSE(spinner->isSpinning());

    // A start posted while its frame was in front but delivered after another frame came there
    // leaves the wait off.
    report(control, false);
    QCoreApplication::processEvents();
    ASSERT_FALSE(spinner->isSpinning());
    report(control, true);
    area.activateScanFrame(left, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(spinner->isSpinning());
    area.mouse().setPreviewWidget(nullptr);
}
