#include "../Control/qvProcessTestSupport.h"
#include "../Control/qvTestFilter.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvWidgetPanelFilter.h"
#include "Control/qvControl.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvFilterList.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewManager.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestEnv.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QUndoStack>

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
    CqvHistoryModel* model() const { return manager->getPreviewArea().getHistoryModel(); }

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
    EXPECT_FALSE(document->isHistoryVisible());
    EXPECT_EQ(document->getHistoryWidget()->height(), 0);
    QSignalSpy changed(document->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged);
    ui->ui().actionToggleHistory->trigger();
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(document->isHistoryVisible());
    EXPECT_EQ(document->getHistoryWidget()->height(), 118);
    ui->ui().actionToggleHistory->trigger();
    ASSERT_TRUE(changed.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(document->isHistoryVisible());
}

// A dock the user opens is an entry while its filter has none; with its filter's entries
// switched off, opening it again switches them on.
TEST_F(PreviewUIHistory, openingADockRecordsItOrSwitchesItsEntriesOn)
{
    QUndoStack* stack = frame->getUndoStack();
    ui->slotUSM();
    CqvDockWidget* dock = ui->getFrameDock(frame, QStringLiteral("qvUSM"), 0);
    ASSERT_NE(dock, nullptr);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("USM"));
    EXPECT_EQ(frame->getHistoryCommandCount(kHistoryUSM), 1);
    ui->slotUSM();
    EXPECT_EQ(stack->count(), 1) << "the filter has its entry";

    // Closed by the user, the dock takes its filter's entries out of the history; opened
    // again, it brings them back.
    dock->slotCloseByUser();
    QApplication::processEvents();
    EXPECT_EQ(frame->getHistoryCommandCount(kHistoryUSM), 0);
    ASSERT_TRUE(model()->item(1)->isSwitchedOff());
    ui->slotUSM();
    EXPECT_EQ(stack->count(), 1);
    EXPECT_FALSE(model()->item(1)->isSwitchedOff());
    EXPECT_EQ(frame->getHistoryCommandCount(kHistoryUSM), 1);
    EXPECT_EQ(model()->view()->currentRow(), 1) << "the walk reaches it";

    // A dock reopened for the frame, not by the user, records nothing.
    ui->closeDockWidget(QStringLiteral("qvUSM"), 0, false);
    QApplication::processEvents();
    stack->clear();
    ui->slotReopenDockWidget(QStringLiteral("qvUSM"), 0, true);
    EXPECT_EQ(stack->count(), 0);
}
