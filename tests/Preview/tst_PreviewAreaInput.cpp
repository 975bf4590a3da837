#include "../Control/qvPixelTestFilters.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewActionPixelForFilter.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestEnv.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QUndoStack>

namespace {
using PreviewAreaInput = CqvPreviewWidgetFixture;

// The widget's preview filled with the pattern, and a front frame over (0.2, 0.2)–(0.8, 0.8)
// inches whose chain holds the filters named, each adding one level.
class PreviewAreaPicks : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        NqvProcessTest::setUpProcessTests();
        registerPixelTestFilters();
        qRegisterMetaType<SqvFilterActionRequestCPtr>("SqvFilterActionRequestCPtr");
        area.prescan().initBitmap(false);
        area.slotSetBitmapBlock(NqvPreviewTest::shared(NqvPreviewTest::strip(kImage, 0, kImage, -1, kImage)),
            CqvRect(0, 0, kImage, kImage));
    }
    // Actions still running would deliver into a dying area.
    void TearDown() override { actionsFinish(); }

    bool actionsFinish()
    {
        return NqvProcessTest::waitUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            for (const CqvPreviewAction* action : area.getPreviewActions().getActions())
                if (!action->isFinished()) return false;
            return true;
        });
    }

    CqvScanFrame* frontWithFilters(const QStringList& ids)
    {
        CqvScanFrame* frame = NqvPreviewTest::chainFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0), QStringLiteral("A"));
        CqvProcessList list;
        CqvFilterSettingsList filters;
        for (const QString& id : ids) {
            CqvParameterSet settings;
            settings.setValue("TestOffset", 1);
            NqvProcessTest::appendFilter(list, filters, id, CqvOffsetTestFilter::typeId, settings);
        }
        frame->getControl()->setProcessListAndFilters(list, filters);
        area.addScanFrame(frame, true);
        return frame;
    }

    // The filter names and requests the area sent, in order.
    static std::vector<std::pair<QString, const SqvFilterActionRequestFromPixel*>> pixelRequests(const QSignalSpy& spy)
    {
        std::vector<std::pair<QString, const SqvFilterActionRequestFromPixel*>> requests;
        for (const QList<QVariant>& call : spy)
            requests.emplace_back(call.at(0).toString(),
                dynamic_cast<const SqvFilterActionRequestFromPixel*>(call.at(1).value<SqvFilterActionRequestCPtr>().get()));
        return requests;
    }
};
} // namespace

// The pipettes act once; the mid-tone pipette stays armed while Alt is held at the click.
TEST_F(PreviewAreaInput, pipetteToolsEndAfterAClickUnlessAltKeepsTheMidTonePipette)
{
    QSignalSpy histogram(&area, &CqvPreviewArea::signalDoHistogramDialog);
    QSignalSpy midPip(&area, &CqvPreviewArea::signalDoMidPipDialog);
    struct Case
    {
        int tool;
        Qt::KeyboardModifiers modifiers;
        int armedAfter;
    };
    const Case cases[] = {{6, Qt::NoModifier, 0}, {9, Qt::AltModifier, 0}, {7, Qt::NoModifier, 0}, {7, Qt::AltModifier, 7}};
    for (const Case& c : cases) {
        area.filterActions().setFilterAction(QStringLiteral("qvGradation"), c.tool);
        hover(at(0.5, 0.5));
        EXPECT_EQ(area.mouse().getCursorKind(), c.tool == 6 ? 18 : c.tool == 9 ? 17 : 19);
        press(at(0.5, 0.5), c.modifiers);
        release(at(0.5, 0.5), c.modifiers);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.armedAfter) << c.tool << " " << int(c.modifiers);
        EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    }
    EXPECT_EQ(histogram.count(), 2);
    EXPECT_EQ(midPip.count(), 2);
    EXPECT_FALSE(midPip.first().at(0).toBool());
    EXPECT_EQ(area.getScanFrameCount(), 0u) << "no press of a tool opened a frame";
}

TEST_F(PreviewAreaInput, theFilmstripOffsetToolReportsItsPointAndEscapeEndsIt)
{
    QSignalSpy chosen(&area, &CqvPreviewArea::signalFilmstripOffsetPointChosen);
    area.filterActions().setFilterAction(QStringLiteral("qvFilmstrip"), 37);
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 33);
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::ShiftModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 34);
    press(at(0.25, 0.75), Qt::ShiftModifier);
    ASSERT_EQ(chosen.count(), 1);
    const CqvPointD point = chosen.first().at(0).value<CqvPointD>();
    EXPECT_NEAR(point.x, 0.25, 1.0 / kImage);
    EXPECT_NEAR(point.y, 0.75, 1.0 / kImage);
    EXPECT_FALSE(chosen.first().at(1).toBool()) << "Shift held";
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    release(at(0.25, 0.75));

    // Escape ends the tool and resets the cursor even when no point was chosen; the widget's
    // own move at the pointer (here outside it) then shows the arrow.
    QCursor::setPos(widget.mapToGlobal(QPoint(-100, -100)));
    area.filterActions().setFilterAction(QStringLiteral("qvFilmstrip"), 37);
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    area.mouse().keyPressed(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_EQ(area.mouse().getCursorKind(), 1);
    EXPECT_TRUE(widgetShowsCursor(1));
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(PreviewAreaInput, theFocusPointToolCancelsOnTheBorder)
{
    QSignalSpy chosen(&area, &CqvPreviewArea::signalManualFocusPointChosen);
    QSignalSpy cancelled(&area, &CqvPreviewArea::signalManualFocusPointCancelled);
    const struct
    {
        CqvPointD position;
        bool inside;
    } cases[] = {{CqvPointD(0.5, 0.5), true}, {CqvPointD(0.0, 0.5), false}, {CqvPointD(0.5, 1.0), false}};
    for (const auto& c : cases) {
        area.filterActions().setFilterAction(QStringLiteral("qvFocus"), 36);
        area.mouse().mousePressed(c.position, Qt::NoModifier);
        area.mouse().mouseReleased(c.position, Qt::NoModifier);
        EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    }
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(cancelled.count(), 2);
}

// The clone tool needs a source first: a click without one warns, once, and stamps nothing;
// Alt-click chooses the source and tells the filter.
TEST_F(PreviewAreaInput, theCloneToolWarnsWithoutASourceAndAltChoosesIt)
{
    area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
    QSignalSpy params(&area, &CqvPreviewArea::signalParamsToFilter);
    {
        CqvMessageBoxCloser closer;
        press(at(0.5, 0.5));
        release(at(0.5, 0.5));
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_TRUE(closer.texts.first().contains(QStringLiteral("please determine a source area")));
    }
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    EXPECT_EQ(params.count(), 0);

    area.mouse().keyPressed(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(area.masks().isCloneSourceSelecting());
    press(at(0.3, 0.3), Qt::AltModifier);
    release(at(0.3, 0.3), Qt::AltModifier);
    ASSERT_EQ(params.count(), 1);
    EXPECT_EQ(params.first().at(0).toString(), QStringLiteral("qvCloneTool"));
    EXPECT_TRUE(params.first().at(1).value<CqvParameterSet>().contains("CloneTool_SourcePoint"));
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 40);
}

TEST_F(PreviewAreaInput, markErasingLastsWhileAltIsHeldWithTheEraser)
{
    area.filterActions().setFilterAction(QStringLiteral("qvIQLRFilter1_1"), 43);
    area.mouse().keyPressed(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(area.masks().isMarkErasing());
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::AltModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 42);
    area.mouse().keyReleased(Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(area.masks().isMarkErasing());
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 41);
}

// Space pans the 100 % preview: the cursor shows the hand and a press starts no frame action;
// once the pan's timer runs out with the button up, the pan is over.
TEST_F(PreviewAreaInput, spaceOverThe100PercentPreviewStartsPanningUntilItsTimerRunsOut)
{
    addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    area.mouse().keyPressed(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(area.zoom().getPreview100DraggingTimer()->isActive(), false) << "no 100 % preview";
    area.zoom().setPreview100AreaInches(CqvRectD(0.3, 0.3, 0.7, 0.7));
    area.mouse().keyPressed(Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(area.zoom().getPreview100DraggingTimer()->isActive());
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 5);
    const CqvRotatedRectD before = area.getFrontFrame()->getAreaInches();
    drag(at(0.5, 0.5), at(0.6, 0.6));
    EXPECT_EQ(area.getFrontFrame()->getAreaInches(), before);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !area.zoom().getPreview100DraggingTimer()->isActive(); }, NqvTestEnv::kPatienceMs));
    area.mouse().mouseMoved(CqvPointD(0.5, 0.5), Qt::NoModifier);
    EXPECT_NE(area.mouse().getCursorKind(), 5) << "the pan outlasted its timer";
}

// A press on another frame makes it the front frame and the same drag moves it; new frames
// wait while an operation runs or saving has not finished.
TEST_F(PreviewAreaInput, pressingAFrameActivatesAndMovesItAndBlockedAreasOpenNone)
{
    CqvScanFrame* first = addFrame(CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0));
    CqvScanFrame* second = addFrame(CqvRotatedRectD(0.6, 0.6, 0.8, 0.8, 0.0));
    ASSERT_EQ(area.getFrontFrame(), second);
    drag(at(0.2, 0.2), at(0.3, 0.25));
    EXPECT_EQ(area.getFrontFrame(), first);
    EXPECT_NEAR(first->getAreaInches().rect().left, 0.2, 2.0 / kImage);
    EXPECT_EQ(first->getUndoStack()->count(), 1);

    for (int blocked = 0; blocked < 2; ++blocked) {
        area.mouse().setOperationRunning(blocked == 0);
        area.mouse().setSavingPending(blocked == 1);
        drag(at(0.45, 0.45), at(0.55, 0.55));
        EXPECT_EQ(area.getScanFrameCount(), 2u) << blocked;
    }
    area.mouse().setSavingPending(false);
    drag(at(0.45, 0.45), at(0.55, 0.55));
    EXPECT_EQ(area.getScanFrameCount(), 3u);
}

// A pipette click queues one pixel action of the tool's kind for the registering filter; its
// pick reaches that filter with the point clicked.
TEST_F(PreviewAreaPicks, aPipetteClickSendsItsFilterThePixelOfItsKindAtThePoint)
{
    frontWithFilters({QStringLiteral("qvTonaquist"), QStringLiteral("qvGradation")});
    QSignalSpy sent(&area, &CqvPreviewArea::signalActionToFilter);
    const QPoint p = at(0.4, 0.6);
    for (int tool : {6, 7, 9}) {
        sent.clear();
        area.filterActions().setFilterAction(QStringLiteral("qvGradation"), tool);
        press(p);
        release(p);
        const auto& actions = area.getPreviewActions().getActions();
        ASSERT_FALSE(actions.empty()) << tool;
        const auto* action = dynamic_cast<const CqvPreviewActionPixelForFilter*>(actions.back());
        ASSERT_NE(action, nullptr) << tool;
        EXPECT_EQ(action->getActionType(), tool);
        EXPECT_EQ(action->getFilterName(), QStringLiteral("qvGradation"));
        EXPECT_TRUE(action->isInputPixelValid());
        ASSERT_TRUE(NqvProcessTest::waitUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            return sent.count() > 0;
        })) << tool;
        const auto requests = pixelRequests(sent);
        ASSERT_EQ(requests.size(), 1u) << tool;
        EXPECT_EQ(requests[0].first, QStringLiteral("qvGradation"));
        ASSERT_NE(requests[0].second, nullptr);
        EXPECT_EQ(requests[0].second->actionType, tool);
        EXPECT_NEAR(requests[0].second->position.x, inches(p).x, 1.0 / kImage);
        EXPECT_NEAR(requests[0].second->position.y, inches(p).y, 1.0 / kImage);
    }
    // The pointer's next move drops the finished actions.
    ASSERT_TRUE(actionsFinish());
    hover(p);
    EXPECT_EQ(area.getPreviewActions().size(), 0u);
}

// Without a tool a press gives Tonaquist the preview pixel and each selective colour layer the
// displayed one, directly, and Mezwara a pixel action; filters that are not there get nothing.
TEST_F(PreviewAreaPicks, aPressWithoutAToolHandsThePixelToTheFiltersThatPickIt)
{
    CqvScanFrame* front = frontWithFilters(
        {QStringLiteral("qvTonaquist"), QStringLiteral("qvScc_2"), QStringLiteral("qvMzwr"), QStringLiteral("qvGradation")});
    QSignalSpy sent(&area, &CqvPreviewArea::signalActionToFilter);
    const QPoint p = at(0.3, 0.7);
    const size_t actionsBefore = area.getPreviewActions().size();
    press(p);
    release(p);
    {
        const auto requests = pixelRequests(sent);
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].first, QStringLiteral("qvTonaquist"));
        EXPECT_EQ(requests[1].first, QStringLiteral("qvScc_2"));
        for (const auto& r : requests) ASSERT_NE(r.second, nullptr) << r.first.toStdString();
        EXPECT_EQ(requests[0].second->actionType, 12);
        EXPECT_EQ(requests[1].second->actionType, 14);
        EXPECT_EQ(requests[0].second->colorMode, front->getColorMode());
        // The default radius 2 reads the 3 x 3 square round the pixel; the pattern is linear in x
        // and y there, so its mean is the centre pixel.
        const NqvPreviewTest::RGB16 pixel = NqvPreviewTest::patternPixel(p.x() - kMargin, p.y() - kMargin);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(requests[0].second->colour[size_t(c)], pixel[c] / 65535.0, 1.0 / 65535.0) << c;
        EXPECT_NEAR(requests[0].second->position.x, inches(p).x, 1.0 / kImage);
        EXPECT_NEAR(requests[0].second->position.y, inches(p).y, 1.0 / kImage);
    }
    ASSERT_EQ(area.getPreviewActions().size(), actionsBefore + 1);
    const auto* mezwara = dynamic_cast<const CqvPreviewActionPixelForFilter*>(area.getPreviewActions().getActions().back());
    ASSERT_NE(mezwara, nullptr);
    EXPECT_EQ(mezwara->getFilterName(), QStringLiteral("qvMzwr"));
    EXPECT_EQ(mezwara->getActionType(), 14);
    EXPECT_EQ(area.getFrontFrame()->getAreaInches(), CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0)) << "a click moves nothing";
}

TEST_F(PreviewAreaPicks, aPressWithoutAToolSendsNothingToFiltersTheFrameLacks)
{
    frontWithFilters({QStringLiteral("qvGradation")});
    QSignalSpy sent(&area, &CqvPreviewArea::signalActionToFilter);
    const size_t actionsBefore = area.getPreviewActions().size();
    press(at(0.5, 0.5));
    release(at(0.5, 0.5));
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(area.getPreviewActions().size(), actionsBefore);
}

// The focus tool puts the front frame's focus point where it is clicked and marks it as the
// user's; a click beside the frame changes nothing. Moving the frame keeps a picked point while
// the frame still holds it and drops it back to the centre once it does not.
TEST_F(PreviewAreaInput, theFocusToolPicksThePointOnTheFrontFrameAndMovesKeepItInside)
{
    CqvScanFrame* frame = addFrame(CqvRotatedRectD(0.2, 0.2, 0.6, 0.6, 0.0));
    const auto focusPoint = [&] { return CqvPointD(frame->getFocusInfo().autoFocusX, frame->getFocusInfo().autoFocusY); };
    area.filterActions().setFilterAction(QStringLiteral("focusFilterDummy"), 35);
    hover(at(0.3, 0.3));
    EXPECT_EQ(area.mouse().getCursorKind(), 30);
    press(at(0.3, 0.5));
    release(at(0.3, 0.5));
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_TRUE(frame->scanType().isManualFocusPointChosen());
    EXPECT_NEAR(focusPoint().x, 0.3, 1.0 / kImage);
    EXPECT_NEAR(focusPoint().y, 0.5, 1.0 / kImage);
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);
    EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(0.2, 0.2, 0.6, 0.6, 0.0)) << "the press moved nothing";

    const CqvPointD picked = focusPoint();
    area.filterActions().setFilterAction(QStringLiteral("focusFilterDummy"), 35);
    press(at(0.8, 0.8));
    release(at(0.8, 0.8));
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_EQ(focusPoint(), picked);

    // 0.05 inch to the right: the frame still holds the point.
    drag(at(0.4, 0.4), at(0.45, 0.4));
    ASSERT_GT(frame->getAreaInches().rect().left, 0.24);
    EXPECT_TRUE(frame->scanType().isManualFocusPointChosen());
    EXPECT_EQ(focusPoint(), picked);
    // 0.2 inch further: the point is left behind and the focus goes to the centre.
    drag(at(0.45, 0.4), at(0.65, 0.4));
    ASSERT_GT(frame->getAreaInches().rect().left, picked.x);
    EXPECT_FALSE(frame->scanType().isManualFocusPointChosen());
    EXPECT_NEAR(focusPoint().x, frame->getAreaInches().center().x, 1e-12);
    EXPECT_NEAR(focusPoint().y, frame->getAreaInches().center().y, 1e-12);
}

// A frame drawn anew starts with the IPTC record of the scanner's image header.
TEST_F(PreviewAreaInput, aDrawnFrameStartsWithTheScannersIptcRecord)
{
    CqvBitmapHead head = NqvProcessTest::scannerHead();
    CqvParameterSet caption;
    caption.setValue("IPTCCaption", QStringLiteral("Harbour at dawn"));
    CqvIptc iptc;
    iptc.setFromParameterSet(caption);
    head.setIptc(iptc);
    area.frameEditor().setScannerGeometry(head);
    ASSERT_TRUE(area.frameEditor().getScannerIptc() == iptc);

    drag(at(0.3, 0.3), at(0.7, 0.7));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_TRUE(area.getFrontFrame()->getIptc() == iptc);
}
