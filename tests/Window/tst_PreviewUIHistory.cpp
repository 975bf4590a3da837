#include "../Control/qvProcessTestSupport.h"
#include "../Control/qvTestFilter.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvWidgetPanelFilter.h"
#include "Control/qvControl.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Scan/qvScanFrameUndo.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvPreviewUI_actions.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvWorkFlowDockWidget.h"
#include "Scan/qvLightTableLink.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestEnv.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QUndoStack>

#include <functional>

using namespace NqvProcessTest;

namespace {
// The scanning window of a preview manager with one bound frame in front.
class PreviewUIHistory : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = makeManagerWithWindow(ui);
        CqvPreviewArea& area = manager->getPreviewArea();
        frame = area.createScanFrameFromSettingsFile(
            300.0, CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0), QStringLiteral("A"), false);
        auto& filterList = CqvSingleton<CqvFilterList>::instance();
        // The sharpening filter's own panel is not built: the stand-in under its control ID gives
        // the dock an empty panel.
        if (!filterList.hasFactory(CqvWidgetPanelFilter::typeId))
            filterList.registerFilter<CqvWidgetPanelFilter>(CqvWidgetPanelFilter::typeId);
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        frame->getControl()->getProcessListAndFilters(processes, filters, false, false, true);
        appendFilter(processes, filters, QStringLiteral("qvUSM"), CqvWidgetPanelFilter::typeId);
        frame->getControl()->setProcessListAndFilters(processes, filters);
        area.addScanFrame(frame, false);
        ui->slotScanFrameChanged(frame);
        ui->getMainFloater()->resize(1100, 760);
        ui->getMainFloater()->show();
    }
    void TearDown() override
    {
        ui->getMainFloater()->close();
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    CqvHistoryModel* model() const { return manager->getPreviewArea().history().getHistoryModel(); }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
    CqvScanFrame* frame = nullptr;
};
} // namespace

// The document window's strip shows the preview area's history, and the History action slides
// it open and closed.
TEST_F(PreviewUIHistory, theHistoryActionTogglesTheStripOfTheAreasHistory)
{
    CqvDocumentWindow* document = ui->getDocumentWindow();
    ASSERT_NE(document->getHistoryView(), nullptr);
    EXPECT_EQ(document->getHistoryView()->historyModel(), model());
    EXPECT_FALSE(document->isHistoryWidgetVisible());
    EXPECT_EQ(document->getHistoryWidget()->height(), 0);
    QSignalSpy changed(document->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged);
    ui->ui().actionToggleHistory->trigger();
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(document->isHistoryWidgetVisible());
    EXPECT_EQ(document->getHistoryWidget()->height(), 118);
    ui->ui().actionToggleHistory->trigger();
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(document->isHistoryWidgetVisible());
}

// A dock the user opens is an entry while its filter has none; with its filter's entries
// switched off, opening it again switches them on.
TEST_F(PreviewUIHistory, openingADockRecordsItOrSwitchesItsEntriesOn)
{
    QUndoStack* stack = frame->getUndoStack();
    ui->docks().slotUSM();
    CqvDockWidget* dock = ui->docks().getFrameDock(frame, QStringLiteral("qvUSM"), 0);
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("USM"));
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
    ui->docks().slotUSM();
    EXPECT_EQ(stack->count(), 1) << "the filter has its entry";

    // Closed by the user, the dock takes its filter's entries out of the history; opened
    // again, it brings them back.
    dock->slotCloseByUser();
    QApplication::processEvents();
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 0);
    ASSERT_TRUE(model()->item(1)->isSwitchedOff());
    ui->docks().slotUSM();
    EXPECT_EQ(stack->count(), 1);
    EXPECT_FALSE(model()->item(1)->isSwitchedOff());
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
    EXPECT_EQ(model()->view()->currentRow(), 1) << "the walk reaches it";

    // A dock reopened for the frame, not by the user, records nothing.
    ui->docks().closeDockWidget(QStringLiteral("qvUSM"), 0, false);
    QApplication::processEvents();
    stack->clear();
    ui->docks().slotReopenDockWidget(QStringLiteral("qvUSM"), 0, true);
    EXPECT_EQ(stack->count(), 0);
}

// The dock of a filter whose entries were switched off brings them back, holding its own
// automatic activation while they replay; a dock without a frame touches nothing.
TEST_F(PreviewUIHistory, aDockSwitchesItsFiltersSwitchedOffEntriesBackOn)
{
    ui->docks().slotUSM();
    CqvDockWidget* dock = ui->docks().getFrameDock(frame, QStringLiteral("qvUSM"), 0);
    ASSERT_NE(dock, nullptr);
    CqvPreviewAreaHistory& history = manager->getPreviewArea().history();
    history.historySwitchOffFilterName(kHistoryUSM);
    ASSERT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 0);
    ASSERT_TRUE(model()->item(1)->isSwitchedOff());

    CqvDockWidget stray(QStringLiteral("qvUSM"), QStringLiteral("USM"), new QWidget, 1, true, true, false, 0, true,
        true, true, nullptr);
    stray.suppressAndUndoHistory(kHistoryUSM);
    EXPECT_FALSE(stray.isAutoActivateSuppressed()) << "without a frame there is no history";
    EXPECT_TRUE(model()->item(1)->isSwitchedOff());

    // The replay releases the dock's automatic activation again when it is done.
    dock->suppressAndUndoHistory(kHistoryUSM);
    EXPECT_FALSE(model()->item(1)->isSwitchedOff());
    EXPECT_EQ(frame->undo().getHistoryCommandCount(kHistoryUSM), 1);
}

namespace {
// The centre of the preview's view, in inches.
CqvPointD viewCentre(const CqvPreviewArea& area)
{
    const CqvRectD v = area.zoom().getVisibleAreaInches();
    return CqvPointD((v.left + v.right) / 2.0, (v.top + v.bottom) / 2.0);
}

// The scan area of a scanner's bed, shown whole, as the start leaves it before a prescan.
void giveTheAreaAScanBed(CqvPreviewArea& area)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 4, 3));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 4, 3));
    QApplication::processEvents();
}

// A light table that only shows and hides.
struct SqvTogglingLightTable : CqvLightTableLink
{
    bool isVisible() const override { return visible; }
    void toggleZRX() override { visible = !visible; }
    bool visible = false;
};
} // namespace

// The floater's resize, the filter tool bar's width and the workflow dock's undocking each hold
// the zoomed preview from their "will change" to their "has changed"; the view keeps its centre.
TEST_F(PreviewUIHistory, aLayoutChangeOfTheWindowHoldsTheZoomedPreviewAndKeepsItsCentre)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvMainFloater* floater = ui->getMainFloater();
    giveTheAreaAScanBed(area);
    auto* filterBar = floater->findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"));
    ASSERT_NE(filterBar, nullptr);
    CqvWorkFlowDockWidget* workflowDock = floater->getWorkFlowDock();
    ASSERT_NE(workflowDock, nullptr);
    const CqvRectD whole = area.zoom().getAreaInches();
    const CqvRectD zoomed(whole.left + whole.width() * 0.2, whole.top + whole.height() * 0.2,
        whole.left + whole.width() * 0.4, whole.top + whole.height() * 0.4);
    const struct
    {
        const char* source;
        std::function<void()> willChange, hasChanged;
    } sources[] = {
        {"floater", [&] { emit floater->signalGeometryWillChange(); }, [&] { emit floater->signalGeometryHasChanged(); }},
        {"filter tool bar", [&] { emit filterBar->signalWidthWillChange(); },
            [&] { emit filterBar->signalWidthHasChanged(); }},
        {"workflow dock", [&] { emit workflowDock->signalTopLevelWillChange(); },
            [&] { emit workflowDock->signalTopLevelHasChanged(); }},
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        area.zoom().changeVisibleAreaInches(zoomed);
        const CqvPointD centre = viewCentre(area);
        s.willChange();
        EXPECT_TRUE(area.zoom().isResizeHeld());
        floater->resize(floater->width() + 120, floater->height() - 60);
        QApplication::processEvents();
        s.hasChanged();
        EXPECT_FALSE(area.zoom().isResizeHeld());
        EXPECT_NEAR(viewCentre(area).x, centre.x, 1e-9);
        EXPECT_NEAR(viewCentre(area).y, centre.y, 1e-9);
    }

    // While the light table shows, the end is left to its closing.
    SqvTogglingLightTable lightTable;
    lightTable.visible = true;
    CqvLightTableLink::registerLink(&lightTable);
    ui->slotPreviewAreaSizeWillChange();
    ui->slotPreviewAreaSizeHasChanged();
    EXPECT_TRUE(area.zoom().isResizeHeld());
    CqvLightTableLink::registerLink(nullptr);
    area.globalList().zrxClosed();
    EXPECT_FALSE(area.zoom().isResizeHeld());
}

// The History command holds the preview until the strip has slid in or out, and the view keeps
// its centre; the variant that prevents it holds nothing.
TEST_F(PreviewUIHistory, theHistoryStripKeepsTheViewCentreUnlessPrevented)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvDocumentWindow* document = ui->getDocumentWindow();
    giveTheAreaAScanBed(area);
    const CqvRectD whole = area.zoom().getAreaInches();
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left + whole.width() * 0.5, whole.top + whole.height() * 0.1,
            whole.left + whole.width() * 0.7, whole.top + whole.height() * 0.3));
    const CqvPointD centre = viewCentre(area);
    QSignalSpy changed(document->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged);
    ui->ui().actionToggleHistory->trigger();
    EXPECT_TRUE(area.zoom().isResizeHeld());
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    // The end comes queued, after the strip's layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !area.zoom().isResizeHeld(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(document->isHistoryWidgetVisible());
    EXPECT_NEAR(viewCentre(area).x, centre.x, 1e-9);
    EXPECT_NEAR(viewCentre(area).y, centre.y, 1e-9);

    ui->zoom().slotToggleHistory(true);
    EXPECT_FALSE(area.zoom().isResizeHeld());
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(document->isHistoryWidgetVisible());
}

// Showing the light table with the history strip open takes the strip away first; the
// controls follow the light table once it has gone, and only that once.
TEST_F(PreviewUIHistory, theLightTableTakesAnOpenHistoryStripAwayBeforeTheControlsFollowIt)
{
    CqvDocumentWindow* document = ui->getDocumentWindow();
    giveTheAreaAScanBed(manager->getPreviewArea());
    QSignalSpy changed(document->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged);
    ui->zoom().slotToggleHistory(true);
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(document->isHistoryWidgetVisible());
    SqvTogglingLightTable lightTable;
    CqvLightTableLink::registerLink(&lightTable);
    QAction* duplicate = ui->ui().actionFrameDuplicate;
    ASSERT_TRUE(duplicate->isEnabled());

    ui->open().slotToggleZRX();
    EXPECT_TRUE(lightTable.visible);
    EXPECT_TRUE(duplicate->isEnabled()) << "the controls wait for the strip";
    EXPECT_TRUE(manager->getPreviewArea().zoom().isResizeHeld());
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(document->isHistoryWidgetVisible());
    EXPECT_FALSE(duplicate->isEnabled());

    // The reaction was one-shot: the strip's next change leaves the controls alone.
    duplicate->setEnabled(true);
    ui->zoom().slotToggleHistory(true);
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(duplicate->isEnabled());
    CqvLightTableLink::registerLink(nullptr);
    manager->getPreviewArea().globalList().zrxClosed();
}

// Both dust-and-scratch commands are the user's openings: each dock becomes an entry of the
// history, the infrared one as the other.
TEST_F(PreviewUIHistory, bothDustAndScratchCommandsRecordTheirDockAsTheUsersOpening)
{
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    frame->getControl()->getProcessListAndFilters(processes, filters, false, false, true);
    for (const char* id : {"qvQLR_1", "qvIQLRFilter1_1"})
        appendFilter(processes, filters, QLatin1String(id), CqvWidgetPanelFilter::typeId);
    frame->getControl()->setProcessListAndFilters(processes, filters);
    QUndoStack* stack = frame->getUndoStack();
    struct Case
    {
        const char* name;
        void (CqvPreviewUIDocks::*command)();
        const char* controlId;
        int historyName;
    };
    const Case cases[] = {{"QLRx", &CqvPreviewUIDocks::slotDoQLRDialog, "qvQLR_1", kHistoryQLRx},
        {"iQLR", &CqvPreviewUIDocks::slotDoIQLRDialog, "qvIQLRFilter1_1", kHistoryIQLR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = stack->count();
        (ui->docks().*c.command)();
        ASSERT_NE(ui->docks().getFrameDock(frame, QLatin1String(c.controlId), 0), nullptr);
        EXPECT_EQ(stack->count(), before + 1);
        EXPECT_EQ(frame->undo().getHistoryCommandCount(c.historyName), 1);
    }
}

// The sharpening dock opens knowing the scan resolution its radius is measured in: the frame
// tells the filter before the dock is there.
TEST_F(PreviewUIHistory, theSharpeningCommandSendsTheScanResolutionBeforeTheDockOpens)
{
    int sent = 0;
    bool dockWasOpen = true;
    int resolution = -1;
    const QMetaObject::Connection watch = QObject::connect(frame, &CqvScanFrame::signalParamsToFilter,
        [&](const QString& id, const CqvParameterSet& set) {
            if (id != QLatin1String("qvUSM") || !set.contains("ScanResolution") || sent++) return;
            dockWasOpen = ui->docks().getFrameDock(frame, QStringLiteral("qvUSM"), 0) != nullptr;
            set.getValue("ScanResolution", resolution);
        });
    // Not open yet: the frame's saved layout may have brought it back hidden.
    ui->docks().closeDockWidget(QStringLiteral("qvUSM"), 0, false);
    QApplication::processEvents();
    ASSERT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvUSM"), 0), nullptr);
    sent = 0;
    ui->docks().slotUSM();
    QObject::disconnect(watch);
    ASSERT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvUSM"), 0), nullptr);
    ASSERT_GE(sent, 1);
    EXPECT_FALSE(dockWasOpen);
    EXPECT_EQ(resolution, int(frame->getScanResolutionDPI()));
}

// A filter whose "Auto scan 100%" the user chose brings the front frame's 100 % preview as its
// dock opens; the dust-and-scratch dock goes by either of the two filters' choices; without the
// choice, or in the workflow wizard, the view stays as it is.
TEST_F(PreviewUIHistory, aDockOpenedWithItsAutoScanChoiceBringsTheHundredPercentPreview)
{
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    frame->getControl()->getProcessListAndFilters(processes, filters, false, false, true);
    for (const char* id : {"qvDescreening", "qvPLIX", "qvIQLRFilter1_1"})
        appendFilter(processes, filters, QLatin1String(id), CqvWidgetPanelFilter::typeId);
    frame->getControl()->setProcessListAndFilters(processes, filters);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    CqvPreviewArea& area = manager->getPreviewArea();
    // The scanner's bed around the frame, where its 100 % view has its place.
    area.zoom().setAreaInches(CqvRectD(0.0, 0.0, 1.0, 1.0));
    const quint32 ids[] = {EqvFilterTypeId_USM, EqvFilterTypeId_Descreening, EqvFilterTypeId_PLIX,
        EqvFilterTypeId_IQLR1, EqvFilterTypeId_QLR};
    struct Case
    {
        const char* name;
        void (CqvPreviewUIDocks::*command)();
        quint32 wanted;
        bool inWizard;
        bool opens;
    };
    const Case cases[] = {{"sharpening", &CqvPreviewUIDocks::slotUSM, EqvFilterTypeId_USM, false, true},
        {"descreening", &CqvPreviewUIDocks::slotDescreening, EqvFilterTypeId_Descreening, false, true},
        {"grain", &CqvPreviewUIDocks::slotPLIX, EqvFilterTypeId_PLIX, false, true},
        {"infrared dust by its own choice", &CqvPreviewUIDocks::slotDoIQLRDialog, EqvFilterTypeId_IQLR1,
            false, true},
        {"infrared dust by the other filter's choice", &CqvPreviewUIDocks::slotDoIQLRDialog,
            EqvFilterTypeId_QLR, false, true},
        {"another filter's choice", &CqvPreviewUIDocks::slotUSM, EqvFilterTypeId_PLIX, false, false},
        {"in the wizard", &CqvPreviewUIDocks::slotUSM, EqvFilterTypeId_USM, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (quint32 id : ids) options.setWantAutomaticPrescan100(id == c.wanted, id);
        wizard.setActive(c.inWizard);
        ASSERT_FALSE(area.zoom().getPreview100Area().hasArea());
        (ui->docks().*c.command)();
        wizard.setActive(false);
        EXPECT_EQ(area.zoom().getPreview100Area().hasArea(), c.opens);
        if (area.zoom().getPreview100Area().hasArea()) area.zoom().leavePreview100(true);
    }
    for (quint32 id : ids) options.setWantAutomaticPrescan100(false, id);
}
