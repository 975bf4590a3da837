/*
 * Exercises the filter toolbar inside shown windows, and a helper that puts spacers into a plain
 * toolbar. The toolbar tests store a size mode in the shared filter options before they build the
 * bar, which then settles at 60, 54 or 46 pixels for mode 0, 1 or 2. Widths arrive through layout
 * and animation in the event loop, so the tests wait for them instead of reading them at once.
 */
#include "Base/qvSingleton.h"
#include "Control/qvProcessBase.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvScrollableFilterToolBar.h"
#include "Dialog/qvSpacerToolBar.h"
#include "Dialog/qvStatusWidget.h"
#include "Dialog/qvToolbarGraphicsView.h"
#include "Dialog/qvToolbarModel.h"
#include "Options/qvFilterOptions.h"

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
// One name for each of the twelve actions that fillBar creates. The line break in the fourth gives
// the bar a label of two lines.
const char* const kFilterNames[] = {"Crop", "Rotate", "Mirror", "Dust\nremoval", "Grain", "Sharpen", "Colour",
    "Curves", "Levels", "Mask", "Jobs", "Print"};

QIcon filterIcon(int i)
{
    QPixmap pixmap(32, 32);
    // Steps of 29 degrees give each of the twelve icons its own hue, from 0 up to 319.
    pixmap.fill(QColor::fromHsv(i * 29 % 360, 150, 210));
    return QIcon(pixmap);
}

// Twelve filter actions, a separator after the third and the ninth.
std::vector<std::unique_ptr<QAction>> fillBar(CqvScrollableFilterToolBar& bar)
{
    std::vector<std::unique_ptr<QAction>> actions;
    bar.beginUpdate();
    for (int i = 0; i < 12; ++i) {
        // The actions have no parent and belong to the returned vector, so a caller must keep it
        // for as long as the bar needs them. A destroyed QAction takes itself off its widgets.
        actions.push_back(std::make_unique<QAction>(filterIcon(i), QLatin1String(kFilterNames[i]), nullptr));
        bar.addFilterAction(actions.back().get());
        if (i == 2 || i == 8) bar.addFilterSeparator();
    }
    bar.endUpdate();
    return actions;
}

void setStoredToolbarLook(int mode, bool labels)
{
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
    // Right after construction the limit is 60, though mode 2 is stored; the bar narrows to 46
    // only once it is filled and shown.
    EXPECT_EQ(bar->maximumWidth(), 60);
    auto actions = fillBar(*bar);
    window.addToolBar(Qt::LeftToolBarArea, bar);
    window.resize(500, 700);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 46; }));

    // The spies are created after that first narrowing, so they count only the change started from
    // the menu.
    QSignalSpy widthChanged(bar, &CqvScrollableFilterToolBar::signalWidthChanged);
    QSignalSpy willChange(bar, &CqvScrollableFilterToolBar::signalWidthWillChange);
    QSignalSpy hasChanged(bar, &CqvScrollableFilterToolBar::signalWidthHasChanged);
    // The first entry of the context menu switches to the normal size, mode 0.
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
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // A docked bar must ignore the double click, so no width change is announced.
    EXPECT_EQ(willChange.count(), 0);
    EXPECT_FALSE(bar->isFloating());

    // floated, as a drag out of the window leaves it
    window.removeToolBar(bar);
    bar->setParent(&window, Qt::Tool);
    // Changing the parent hides a widget, so it has to be shown again. With the Qt::Tool flag it
    // is now a window of its own, which is what isFloating() reports.
    bar->show();
    ASSERT_TRUE(bar->isFloating());
    // Drops whatever floating the bar may have emitted, so the count below belongs to the double
    // click.
    willChange.clear();
    QSignalSpy hasChanged(bar, &CqvScrollableFilterToolBar::signalWidthHasChanged);
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_GE(willChange.count(), 1);
    EXPECT_TRUE(bar->isWidthAnimating());
    ASSERT_TRUE(waitUntil([&] { return !bar->isWidthAnimating() && hasChanged.count() > 0; }));
    EXPECT_FALSE(bar->isFloating());
    EXPECT_EQ(window.toolBarArea(bar), Qt::LeftToolBarArea);
    ASSERT_TRUE(waitUntil([&] { return bar->width() == 54; }));
}

TEST(SpacerToolBar, spacersTakeTheirWidthLessTheBarSpacingAndNothingHappensWithoutABar)
{
    // With no toolbar set, adding spacers has no effect and addWidget returns null.
    CqvSpacerToolBar handle;
    handle.addFixedSpacer();
    handle.addExpandingSpacer();
    EXPECT_EQ(handle.spacerCount(), 0);
    EXPECT_FALSE(handle.isVisible());
    EXPECT_EQ(handle.addWidget(new QLabel), nullptr);

    QToolBar bar;
    handle.setToolBar(&bar);
    handle.addFixedSpacer();
    handle.addExpandingSpacer();
    ASSERT_EQ(handle.spacerCount(), 2);
    QList<QWidget*> spacers;
    // The actions come in the order of adding, so the fixed spacer is at index 0 and the expanding
    // one at index 1.
    for (QAction* action : bar.actions())
        if (QWidget* widget = bar.widgetForAction(action)) spacers.append(widget);
    ASSERT_EQ(spacers.size(), 2);
    EXPECT_EQ(spacers[1]->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    struct Case { int index; int width; int result; int fixed; };
    // A spacing of 6 is taken off the requested width: 20 leaves 14 and 6 leaves 0. A width of 4
    // is less than the spacing and is used as it is. The result 0 means that the spacer exists.
    const Case cases[] = {{0, 4, 0, 4}, {0, 20, 0, 14}, {0, 6, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(handle.setSpacerWidth(c.index, c.width), c.result);
        EXPECT_EQ(spacers[0]->maximumWidth(), c.fixed) << c.width;
    }
    // With two spacers, 2 is the first index past the end; it and a negative index both return 2.
    EXPECT_EQ(handle.setSpacerWidth(2, 30), 2);
    EXPECT_EQ(handle.setSpacerWidth(-1, 30), 2);
    handle.clear();
    EXPECT_EQ(handle.spacerCount(), 0);
    EXPECT_TRUE(bar.actions().isEmpty());
}

TEST(ScrollableFilterToolBar, theFloaterWithWorkflowStatusAndTwelveFiltersIsGrabbedInEachSize)
{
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
        // One disabled action, "Curves", puts the greyed look into the pictures as well.
        actions[7]->setEnabled(false);
        floater.addToolBar(Qt::LeftToolBarArea, bar);
        auto* status = new CqvStatusWidget;
        status->setCount(1, 3);
        status->showMessage(false, QStringLiteral("Rough scan done."));
        auto* statusDock = new QDockWidget(QStringLiteral("Status"), &floater);
        statusDock->setWidget(status);
        // The qualified name calls the QMainWindow function directly, whatever CqvMainFloater
        // declares under that name.
        floater.QMainWindow::addDockWidget(Qt::BottomDockWidgetArea, statusDock);
        floater.setGeometry(0, 0, 1000, 760);
        floater.show();
        // The view's width plus 4 pixels: 60, 54 and 46, the same widths as in the tests above.
        const int expected = (mode == 0 ? 56 : mode == 1 ? 50 : 42) + 4;
        ASSERT_TRUE(waitUntil([&] { return bar->width() == expected; })) << mode << " " << bar->width();
        // Gives outstanding layout and paint events time to run before the window is grabbed.
        QTest::qWait(50);
        EXPECT_TRUE(floater.grab().save(QStringLiteral(QV_SCREENS_DIR "/floater-size%1.png").arg(mode)));
    }
}
