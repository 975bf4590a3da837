// The Window menu's arrangement of all docks on the real scanning window: the check of the fixed
// docks against the primary screen, the cascade of loose docks, docking them all, the four
// expand and collapse commands, the navigator's request and the options dialog.
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvModalDriver.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestLog.h"

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <functional>
#include <memory>

namespace {

// The scanning window with one frame; filter docks are registered on it as the window does.
class PreviewUIDockArrangement : public CqvFrameListTest
{
protected:
    // The base set-up and the process set-up run first, then the window is made, and last comes
    // the frame. Each step uses the one before: the area gets its size in inches before a frame is
    // added to it, and the window is told of the front frame once there is one.
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        // The call fills in ui, so nothing may use that pointer earlier. The fixture never deletes
        // ui itself; it resets the manager only.
        manager = makeManagerWithWindow(ui);
        CqvPreviewArea& area = manager->getPreviewArea();
        area.zoom().setAreaInches(CqvRectD(0, 0, 4, 3));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 4, 3));
        if (!area.getFrontFrame()) area.addScanFrame(namedFrame(QStringLiteral("F")), true);
        ui->slotScanFrameChanged(area.getFrontFrame());
        // The cascade test adds its offsets to the floater's position, so the window is put at a
        // known place before it is shown.
        ui->getMainFloater()->move(10, 20);
        ui->getMainFloater()->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the manager goes before the base fixture is torn down. ui must
        // not be used after this line.
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    CqvScanFrame* frame() const
    {
        CqvScanFrame* front = ui->getFrontFrame();
        // EXPECT is used because ASSERT works only in functions that return void. A missing frame
        // is recorded as a failure and the null pointer is still returned.
        EXPECT_NE(front, nullptr);
        return front;
    }
    // A filter dock of the front frame under its dialog name, floating at `pos` or docked.
    CqvDockWidget* filterDock(const char* dialogName, bool floating, QPoint pos = QPoint(300, 200))
    {
        // The dialog name serves as both leading names of the dock and, two lines down, as the key
        // it is registered under on the frame. Tests that depend on a dock's kind, such as
        // "Clone-Tool", need exactly that spelling.
        auto* dock = new CqvDockWidget(QLatin1String(dialogName), QLatin1String(dialogName), new QWidget, 0, true, true,
            true, 0, true, true, true, frame(), ui->getMainFloater());
        frame()->registerDockWidget(QLatin1String(dialogName), dock);
        ui->getMainFloater()->addDockWidget(dock);
        dock->show();
        // `pos` counts only for a floating dock; a docked one gets its place from the main
        // window's layout.
        if (floating) place(dock, QRect(pos, QSize(200, 150)));
        return dock;
    }
    static void place(QDockWidget* dock, const QRect& geometry)
    {
        // Floating comes before the geometry, because the main window's layout decides the
        // geometry of a docked widget. The events are then processed so that the new place is in
        // effect when the caller reads it.
        dock->setFloating(true);
        dock->show();
        dock->setGeometry(geometry);
        QApplication::processEvents();
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
    // The available geometry leaves out space the desktop reserves, such as a task bar, so it can
    // be smaller than screen().
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};

} // namespace

TEST_F(PreviewUIDockArrangement, floatingFixedDocksOffTheScreenAreMovedBackAtStartUpOnlyBySizeNotByOrigin)
{
    CqvDockWidget* navigator = ui->getMainFloater()->getNavigatorDock();
    ASSERT_NE(navigator, nullptr);
    const QRect area = available();
    struct SCase
    {
        // `geometry` is where the navigator is put, `atStartUp` checks where it is after the
        // repairing check. The expectations are functions because one case computes its answer
        // from the available area.
        const char* what;
        QRect geometry;
        std::function<void(const QRect&)> atStartUp;
    };
    // The first dock starts at x = -50 and must come back to the area's left edge with y still
    // 100. The second has its origin on the screen and stays: on a screen 1080 px high it starts
    // at 1070 and reaches 140 px below the edge without being moved.
    const SCase cases[] = {
        {"left of the screen", QRect(-50, 100, 200, 150),
            [&](const QRect& g) { EXPECT_EQ(g.topLeft(), QPoint(area.left(), 100)); }},
        {"top edge 10 px above the bottom", QRect(100, screen().height() - 10, 200, 150),
            [&](const QRect& g) { EXPECT_EQ(g.topLeft(), QPoint(100, screen().height() - 10)); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        place(navigator, c.geometry);
        // Taken after placing, since a dock may not get the exact size asked for; the repair is
        // compared with what it really had.
        const QSize size = navigator->size();
        {
            // A command only reports it.
            CqvLogCapture log;
            ui->docks().slotExpandFloatingWindows();
            EXPECT_EQ(navigator->geometry().topLeft(), c.geometry.topLeft());
            // The searched text ends in "Widgets", which the position messages have and the "is
            // invisible" and "is docked" messages lack. It must appear for x = -50 and be missing
            // for the dock near the bottom edge.
            EXPECT_EQ(log.text().contains(QStringLiteral("CqvPreviewUI::checkDockWidgetStates() Navigator-Widgets")),
                c.geometry.left() < 0)
                << log.text().toStdString();
        }
        // The start-up check repairs it.
        ui->docks().checkAllDockWidgetStates(true);
        c.atStartUp(navigator->geometry());
        // Both docks are smaller than the area, so the repair may shift them but not resize them.
        EXPECT_EQ(navigator->size(), size);
    }

    // A dock larger than the available area and entirely off the screen shrinks to 95 %.
    CqvDockWidget* large = filterDock("Gradation", false);
    // The origin lies 100 px beyond the screen in both directions, so both position messages are
    // due, and the size exceeds the available area by 400 px each way.
    place(large, QRect(screen().width() + 100, screen().height() + 100, area.width() + 400, area.height() + 400));
    // If the window system had cut the dock down already, the shrinking below would prove nothing.
    ASSERT_GT(large->width(), area.width());
    CqvLogCapture log;
    ui->docks().checkDockWidgetStates(large, QStringLiteral("Gradation-Widget"), true);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Gradation-Widgets horizontal position is outside the (current) screen.")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Gradation-Widgets vertical position is outside the (current) screen.")));
    // With 1920 px available the dock must end at 1824 px; one pixel of tolerance covers rounding.
    EXPECT_NEAR(large->width(), area.width() * 0.95, 1.0);
    EXPECT_NEAR(large->height(), area.height() * 0.95, 1.0);
    EXPECT_TRUE(area.contains(large->geometry().topLeft())) << large->geometry().x() << ", " << large->geometry().y();
}

TEST_F(PreviewUIDockArrangement, theChecksLogDockedInvisibleAndMissingDocks)
{
    CqvDockWidget* navigator = ui->getMainFloater()->getNavigatorDock();
    ASSERT_NE(navigator, nullptr);
    // Docked and hidden at once, so a single check has to log both messages.
    navigator->setFloating(false);
    navigator->hide();
    CqvLogCapture log;
    ui->docks().checkDockWidgetStates(navigator, QStringLiteral("Navigator-Widget"), true);
    // A null dock is a permitted argument here: it is logged under the given name and nothing else
    // happens.
    ui->docks().checkDockWidgetStates(nullptr, QStringLiteral("Gone-Widget"), true);
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QStringLiteral("CqvPreviewUI::checkDockWidgetStates() Navigator-Widget is invisible.")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("CqvPreviewUI::checkDockWidgetStates() Navigator-Widget is docked -- no geometry checks done.")));
    EXPECT_TRUE(text.contains(QStringLiteral("CqvPreviewUI::checkDockWidgetStates() Gone-Widget is not existing.")));
}

TEST_F(PreviewUIDockArrangement, allWindowsVisibleCascadesTheLooseFilterDocksCollapsedInTheirOrderAndLeavesTheRest)
{
    // Registered out of order: the cascade follows the fixed order of dialog names.
    CqvDockWidget* usm = filterDock("Unsharp Masking", true, QPoint(500, 300));
    CqvDockWidget* tormalux = filterDock("Tormalux", true, QPoint(40, 400));
    CqvDockWidget* gradation = filterDock("Gradation", true, QPoint(250, 60));
    // x = 0 counts as standing at the left edge, so this dock must neither move nor collapse.
    CqvDockWidget* atEdge = filterDock("Histogram", true, QPoint(0, 120));
    // The clone tool floats as freely as the others, yet the cascade has to pass it over.
    CqvDockWidget* clone = filterDock("Clone-Tool", true, QPoint(600, 50));
    // The fixed docks that are not at the dock area's left edge come first in the cascade.
    int fixedMoved = 0;
    CqvMainFloater* floater = ui->getMainFloater();
    for (QWidget* dock : {static_cast<QWidget*>(floater->getDimensionsDock()), static_cast<QWidget*>(floater->getDensitometerDock()),
             static_cast<QWidget*>(floater->getNavigatorDock())})
        if (dock && dock->pos().x() != 0) ++fixedMoved;
    // Computed before the command, which moves the docks counted here. With the floater at (10,
    // 20) and three fixed docks counted, the first filter dock belongs at (10 + 417 + 180, 20 + 80
    // + 120) = (607, 220).
    const QPoint target = floater->pos() + QPoint(417, 80) + fixedMoved * QPoint(60, 40);

    ui->ui().actionAllWindowsVisible->trigger();
    EXPECT_EQ(tormalux->pos(), target);
    EXPECT_EQ(gradation->pos(), target + QPoint(60, 40));
    EXPECT_EQ(usm->pos(), target + QPoint(120, 80));
    for (CqvDockWidget* dock : {tormalux, gradation, usm}) EXPECT_FALSE(dock->isExpanded());
    EXPECT_EQ(atEdge->pos(), QPoint(0, 120));
    EXPECT_TRUE(atEdge->isExpanded());
    EXPECT_EQ(clone->pos(), QPoint(600, 50));
    EXPECT_TRUE(clone->isExpanded());
}

TEST_F(PreviewUIDockArrangement, eachExpandOrCollapseCommandTouchesOnlyItsKindAndDockingLeavesTheCloneTool)
{
    CqvDockWidget* floating = filterDock("Gradation", true);
    CqvDockWidget* docked = filterDock("Mezwara", false);
    CqvDockWidget* clone = filterDock("Clone-Tool", true, QPoint(600, 50));
    struct SCase
    {
        // A pointer to the member function, so one loop can run the four commands through
        // `ui->docks()`.
        void (CqvPreviewUIDocks::*command)();
        bool start;
        bool floatingAfter;
        bool dockedAfter;
    };
    // Each row starts from the state opposite to what its command sets. The dock of the command's
    // kind therefore has to change, while the other shows that it was left alone.
    const SCase cases[] = {{&CqvPreviewUIDocks::slotCollapseDockWindows, true, true, false},
        {&CqvPreviewUIDocks::slotCollapseFloatingWindows, true, false, true},
        {&CqvPreviewUIDocks::slotExpandDockWindows, false, false, true},
        {&CqvPreviewUIDocks::slotExpandFloatingWindows, false, true, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(&c - cases);
        floating->setExpanded(c.start);
        docked->setExpanded(c.start);
        clone->setExpanded(c.start);
        (ui->docks().*c.command)();
        EXPECT_EQ(floating->isExpanded(), c.floatingAfter);
        EXPECT_EQ(docked->isExpanded(), c.dockedAfter);
        // The clone tool floats but keeps its state even under the two commands for floating
        // windows.
        EXPECT_EQ(clone->isExpanded(), c.start);
    }
    ui->ui().actionAllWindowsToDock->trigger();
    EXPECT_FALSE(floating->isFloating());
    EXPECT_TRUE(clone->isFloating());
    EXPECT_EQ(clone->pos(), QPoint(600, 50));
}

TEST_F(PreviewUIDockArrangement, theNavigatorFollowsThePreviewsExpandRequest)
{
    CqvDockWidget* navigator = ui->getMainFloater()->getNavigatorDock();
    ASSERT_NE(navigator, nullptr);
    // The repeated `true` shows that the request sets the state rather than toggling it.
    for (const bool expanded : {false, true, true, false}) {
        emit manager->getPreviewArea().signalSetNavigatorExpanded(expanded);
        EXPECT_EQ(navigator->isExpanded(), expanded);
    }
}

TEST_F(PreviewUIDockArrangement, theOptionsOpenOnTheLastPageAndRefillTheTaskMenuOnlyWhenTheTaskCountChanged)
{
    // The button's menu lists the wizard's tasks. It is found by object name, so renaming the
    // widget breaks this lookup.
    auto* dest = ui->getMainFloater()->findChild<QPushButton*>(QStringLiteral("main_dest_PBN"));
    ASSERT_NE(dest, nullptr);
    ASSERT_NE(dest->menu(), nullptr);
    // The number stored here is the page index the dialog is expected to open on.
    CqvSingleton<CqvFilterOptions>::instance().slotSetLastSelectedLevel(2);
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const SqvRWSTask extra {QStringLiteral("Test task"), 0};
    // The unchanged pass comes first; the second pass adds its task while the dialog is open, so
    // the count differs between opening and closing.
    for (const bool changeTasks : {false, true}) {
        SCOPED_TRACE(changeTasks);
        // A marker that a refill clears.
        auto* marker = dest->menu()->addAction(QStringLiteral("marker"));
        QWidget* parent = nullptr;
        int page = -1;
        // Created before the trigger, because the modal dialog holds up the test until it closes.
        // Parent and page are read inside the callback, while the dialog still exists.
        CqvModalDriver<QDialog> driver([&](QDialog* dialog) {
            parent = dialog->parentWidget();
            if (auto* stack = dialog->findChild<QStackedWidget*>()) page = stack->currentIndex();
            if (changeTasks) wizard.addTask(extra, false);
            dialog->done(0);
        });
        ui->ui().actionOptions->trigger();
        // Without a dialog the callback never ran, and the values below would be mere initial
        // values.
        ASSERT_TRUE(driver.seen);
        EXPECT_EQ(parent ? parent->window() : nullptr, ui->getMainFloater());
        EXPECT_EQ(page, 2);
        // Only the pointer is compared, so the check also holds when a refill has deleted the
        // marker action.
        EXPECT_EQ(dest->menu()->actions().contains(marker), !changeTasks);
    }
    // The options are a singleton that outlives this test, so the extra task must not stay for the
    // next one.
    wizard.removeTask(extra);
}
