/*
 * Runs the filter tool bar in real main windows and checks its width, docking, repainting and
 * look, and tests the spacer handle on plain tool bars. The bar tests share the CqvFilterOptions
 * singleton, so each stores its size mode and label setting before it creates a bar. They then
 * fill the bar with the same twelve actions, show the window and wait for the layout to settle
 * before they measure. The spacer tests need neither the options nor a shown window.
 */
#include "Base/qvSingleton.h"
#include "Control/qvProcessBase.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvMainFloater.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvSpacerToolBar.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Window/qvToolbarModel.h"

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <gtest/gtest.h>

#include "../Widgets/qvWidgetTestSupport.h"

#include <memory>
#include <vector>

namespace {
// fillBar reads exactly twelve entries by index, so a shorter array would be read past its end.
const char* const kFilterNames[] = {"Crop", "Rotate", "Mirror", "Dust\nremoval", "Grain", "Sharpen", "Colour",
    "Curves", "Levels", "Mask", "Jobs", "Print"};

QIcon filterIcon(int i)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor::fromHsv(i * 29 % 360, 150, 210));
    return QIcon(pixmap);
}

// Twelve filter actions, a separator after the third and the ninth.
std::vector<std::unique_ptr<QAction>> fillBar(CqvScrollableFilterToolBar& bar)
{
    // The actions have no parent, so the returned vector owns them. A caller has to keep it for as
    // long as it uses the buttons, since dropping it deletes the actions.
    std::vector<std::unique_ptr<QAction>> actions;
    bar.beginUpdate();
    for (int i = 0; i < 12; ++i) {
        actions.push_back(std::make_unique<QAction>(filterIcon(i), QLatin1String(kFilterNames[i]), nullptr));
        bar.addFilterAction(actions.back().get());
        if (i == 2 || i == 8) bar.addFilterSeparator();
    }
    bar.endUpdate();
    return actions;
}

void setStoredToolbarLook(int mode, bool labels)
{
    // The options outlive a single test, so a value left by one test, such as the size stored
    // through the context menu, would otherwise carry over into the next.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setFilterToolbarGraphicsItemSize(mode);
    options.setFilterToolbarTextVisibility(labels);
}
} // namespace

TEST(ScrollableFilterToolBar, startsSixtyWideNarrowsToTheSmallModeAndAnimatesToNormalStoringIt)
{
    setStoredToolbarLook(2, true);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("preview")));
    auto* bar = new CqvScrollableFilterToolBar(&window);
    EXPECT_EQ(bar->maximumWidth(), 60);
    auto actions = fillBar(*bar);
    window.addToolBar(Qt::LeftToolBarArea, bar);
    window.resize(500, 700);
    window.show();
    // Mode 2 settles at 46, below the 60 the bar allows before it is filled. The layout runs in
    // the event loop, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 46; }));

    // The spies are attached once the width has settled, so they count just the change made
    // through the menu.
    QSignalSpy widthChanged(bar, &CqvScrollableFilterToolBar::signalWidthChanged);
    QSignalSpy willChange(bar, &CqvScrollableFilterToolBar::signalWidthWillChange);
    QSignalSpy hasChanged(bar, &CqvScrollableFilterToolBar::signalWidthHasChanged);
    // The first menu entry selects mode 0. The announcement is sent before trigger returns and can
    // be checked at once, while the end of the change needs the event loop.
    bar->view()->contextMenu()->actions().at(0)->trigger();
    EXPECT_EQ(willChange.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return hasChanged.count() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 60; }));
    EXPECT_GT(widthChanged.count(), 2); // one per frame of the animation
    for (const auto& arguments : widthChanged) EXPECT_TRUE(arguments.at(0).toBool());
    EXPECT_EQ(CqvSingleton<CqvFilterOptions>::instance().getFilterToolbarGraphicsItemSize(), 0);
    EXPECT_TRUE(CqvSingleton<CqvFilterOptions>::instance().getFilterToolbarTextVisibility());
}

TEST(ScrollableFilterToolBar, aDoubleClickDocksAFloatingBarBackAndADockedOneStays)
{
    setStoredToolbarLook(1, true);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("preview")));
    auto* bar = new CqvScrollableFilterToolBar(&window);
    auto actions = fillBar(*bar);
    window.addToolBar(Qt::LeftToolBarArea, bar);
    window.resize(500, 700);
    window.show();
    QSignalSpy willChange(bar, &CqvScrollableFilterToolBar::signalWidthWillChange);
    // The bar is still docked here, so the double click must neither announce a width change nor
    // float it.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(willChange.count(), 0);
    EXPECT_FALSE(bar->isFloating());

    // floated, as a drag out of the window leaves it
    window.removeToolBar(bar);
    // Qt::Tool turns the bar into a window of its own, which is what isFloating reports. setParent
    // also hides a widget, so it has to be shown again.
    bar->setParent(&window, Qt::Tool);
    bar->show();
    ASSERT_TRUE(bar->isFloating());
    // Drops whatever the steps up to here announced, so that the count below comes from the second
    // double click.
    willChange.clear();
    QSignalSpy hasChanged(bar, &CqvScrollableFilterToolBar::signalWidthHasChanged);
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_GE(willChange.count(), 1);
    EXPECT_TRUE(bar->isWidthAnimating());
    // Waits for both the end of the animation and its signal, so the docking state is not read
    // halfway through.
    ASSERT_TRUE(waitUntil([&] { return !bar->isWidthAnimating() && hasChanged.count() > 0; }));
    EXPECT_FALSE(bar->isFloating());
    EXPECT_EQ(window.toolBarArea(bar), Qt::LeftToolBarArea);
    // 54 is the width of mode 1, the size stored at the start, so docking back keeps the chosen
    // size.
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 54; }));
}

TEST(SpacerToolBar, spacersTakeTheirWidthLessTheBarSpacingAndNothingHappensWithoutABar)
{
    CqvSpacerToolBar handle;
    handle.addFixedSpacer();
    handle.addExpandingSpacer();
    EXPECT_EQ(handle.spacerCount(), 0);
    EXPECT_FALSE(handle.isVisible());
    EXPECT_EQ(handle.addWidget(new QLabel), nullptr);

    // Declared after the handle, the bar is destroyed first when the test ends.
    QToolBar bar;
    handle.setToolBar(&bar);
    handle.addFixedSpacer();
    handle.addExpandingSpacer();
    ASSERT_EQ(handle.spacerCount(), 2);
    QList<QWidget*> spacers;
    // The actions come in the order they were added, so index 0 is the fixed spacer and index 1
    // the expanding one.
    for (QAction* action : bar.actions())
        if (QWidget* widget = bar.widgetForAction(action)) spacers.append(widget);
    ASSERT_EQ(spacers.size(), 2);
    EXPECT_EQ(spacers[1]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Widths below the bar's spacing of 6 are taken as they are, larger ones less the spacing.
    struct Case { int width; int fixed; };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {10, 4}, {20, 14}};
    for (const auto& c : cases) {
        // On success the call returns the index it was given. Equal minimum and maximum widths pin
        // the spacer, so the layout can't stretch or squeeze it.
        EXPECT_EQ(handle.setSpacerWidth(0, c.width), 0);
        EXPECT_EQ(spacers[0]->minimumWidth(), c.fixed) << c.width;
        EXPECT_EQ(spacers[0]->maximumWidth(), c.fixed) << c.width;
    }
    // An index outside the list changes no spacer and returns the count.
    handle.setSpacerWidth(1, 9);
    // Index 2 equals the count and is the first one past the end. The widths stay at 14, left by
    // the last case (20 - 6), and at 3, from the 9 set just above (9 - 6).
    for (const int index : {2, 3, -1}) {
        EXPECT_EQ(handle.setSpacerWidth(index, 30), 2) << index;
        EXPECT_EQ(spacers[0]->maximumWidth(), 14);
        EXPECT_EQ(spacers[1]->maximumWidth(), 3);
    }
    // Clearing also takes the spacers' actions out of the bar and doesn't merely empty the
    // handle's own list.
    handle.clear();
    EXPECT_EQ(handle.spacerCount(), 0);
    EXPECT_TRUE(bar.actions().isEmpty());
}

// The bar is not the handle's: once it is destroyed, the handle and its spacers count as none.
TEST(SpacerToolBar, aDestroyedBarLeavesNothingToChange)
{
    CqvSpacerToolBar handle;
    {
        // The inner scope destroys the bar while the handle lives on.
        QToolBar bar;
        handle.setToolBar(&bar);
        handle.addFixedSpacer();
        ASSERT_EQ(handle.spacerCount(), 1);
    }
    EXPECT_EQ(handle.toolBar(), nullptr);
    EXPECT_EQ(handle.spacerCount(), 0);
    // With no spacers left, the 0 returned here is the count and not the index of a changed
    // spacer.
    EXPECT_EQ(handle.setSpacerWidth(0, 10), 0);
    EXPECT_FALSE(handle.isVisible());
    EXPECT_FALSE(handle.isFloating());
    handle.clear();
    QToolBar other;
    handle.setToolBar(&other);
    // The old bar's spacer is gone with it: setting its width touches nothing.
    EXPECT_EQ(handle.setSpacerWidth(0, 10), 0);
}

// Refreshing one filter button repaints that button's cell of the view and no other.
TEST(ScrollableFilterToolBar, theRefreshOfAButtonRepaintsItsCellOnly)
{
    setStoredToolbarLook(0, true);
    QMainWindow window;
    auto* bar = new CqvScrollableFilterToolBar(&window);
    auto actions = fillBar(*bar);
    window.addToolBar(Qt::LeftToolBarArea, bar);
    window.setGeometry(0, 0, 600, 900);
    window.show();
    CqvToolbarGraphicsView* view = bar->view();
    ASSERT_TRUE(waitUntil([&] { return view->isVisible() && view->viewport()->width() > 0; }));
    // Lets the paints caused by showing the window run out before recording starts.
    QTest::qWait(50);

    struct PaintRecorder : QObject
    {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Regions add up over several paint events, and returning false lets each event go on
            // to the viewport, which still paints itself.
            if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    // An item view paints on its viewport, so the filter belongs there and not on the view.
    view->viewport()->installEventFilter(&recorder);
    auto* proxy = view->model();
    auto* source = qobject_cast<CqvToolbarModel*>(qobject_cast<QAbstractProxyModel*>(proxy)->sourceModel());
    ASSERT_TRUE(source);
    // The view shows a proxy model, so the source index of the second action has to be mapped to
    // the proxy before the view can give its rectangle.
    const QRect cell = view->visualRect(qobject_cast<QAbstractProxyModel*>(proxy)->mapFromSource(
        source->indexOfObject(actions[1].get())));
    ASSERT_FALSE(cell.isEmpty());

    recorder.painted = QRegion();
    bar->updateObject(actions[1].get());
    // A repaint request is merely queued, so the event loop must run before the recorded region
    // means anything.
    QTest::qWait(50);
    EXPECT_EQ(recorder.painted, QRegion(cell));

    // An object that is no button of the bar repaints nothing.
    QAction stranger(QStringLiteral("stranger"), nullptr);
    recorder.painted = QRegion();
    bar->updateObject(&stranger);
    QTest::qWait(50);
    EXPECT_TRUE(recorder.painted.isEmpty());
}

// Also leaves one picture per size mode, showing the bar beside a preview and a status dock, for
// checking by eye.
TEST(ScrollableFilterToolBar, theFloaterWithWorkflowStatusAndTwelveFiltersIsGrabbedInEachSize)
{
    // Saving an image doesn't create missing directories, so the target has to exist first.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    for (int mode = 0; mode < 3; ++mode) {
        setStoredToolbarLook(mode, true);
        auto* preview = new QLabel(QStringLiteral("Preview"));
        preview->setAlignment(Qt::AlignCenter);
        preview->setStyleSheet(QStringLiteral("background-color: #9a9a9a; color: white;"));
        CqvMainFloater floater("Main");
        floater.setupMainWindow(preview);
        auto* bar = new CqvScrollableFilterToolBar(&floater);
        bar->setObjectName(QStringLiteral("doc_filter_TBR"));
        auto actions = fillBar(*bar);
        // One disabled button, "Curves", puts the disabled look into each picture too.
        actions[7]->setEnabled(false);
        floater.addToolBar(Qt::LeftToolBarArea, bar);
        auto* status = new CqvStatusWidget;
        status->setCount(1, 3);
        status->showMessage(false, QStringLiteral("Rough scan done."));
        auto* statusDock = new QDockWidget(QStringLiteral("Status"), &floater);
        statusDock->setWidget(status);
        // The qualified call runs QMainWindow's own addDockWidget, whatever the floater declares
        // under that name.
        floater.QMainWindow::addDockWidget(Qt::BottomDockWidgetArea, statusDock);
        floater.setGeometry(0, 0, 1000, 760);
        floater.show();
        // Gives 60, 54 and 46 for modes 0, 1 and 2, the same widths the tests above wait for.
        const int expected = (mode == 0 ? 56 : mode == 1 ? 50 : 42) + 4;
        ASSERT_TRUE(waitUntil([&] { return bar->width() == expected; })) << mode << " " << bar->width();
        QTest::qWait(50);
        EXPECT_TRUE(floater.grab().save(QStringLiteral(QV_SCREENS_DIR "/floater-size%1.png").arg(mode)));
    }
}
