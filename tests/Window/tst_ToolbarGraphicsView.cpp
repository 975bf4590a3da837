/*
 * Drives the toolbar view through a real model, proxy and window, and checks paging, hit areas,
 * label sizes, scroll buttons, the context menu, drops, tool button menus and tool tips. A shared
 * fixture builds a bar of numbered actions whose viewport holds four rows by default, so expected
 * positions follow from the row height. Mouse, drag and help events go to the viewport, in its
 * coordinates. Scrolling, resizing and the hold before a menu take time, so the tests wait for a
 * condition with waitUntil() before they compare. Items added after the fixture is built need
 * another layoutRows() before they are addressed by position.
 */
#include "Jobs/qvJobManagerToolButton.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Window/qvToolbarModel.h"
#include "Window/qvToolbarProxyModel.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include "../Widgets/qvWidgetTestSupport.h"

#include <functional>
#include <memory>
#include <vector>

namespace {
// A filled pixmap gives an icon that is not null and needs no image file.
QIcon squareIcon(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}


// Small mode with labels: every one-line row is 24 + 10 + 15 = 49 pixels high, so a viewport
// of 196 pixels holds exactly four rows.
constexpr int kRow = 49;

// Owns the whole bar. Members are destroyed in reverse order: the proxy and the model go before
// the actions they list, and the host goes last, taking the view and the buttons with it.
struct SqvToolbarFixture
{
    explicit SqvToolbarFixture(int items, int viewportHeight = 4 * kRow)
    {
        // The 200 extra pixels leave room for the scroll buttons to grow beside the view, whose
        // height is fixed.
        host.resize(80, viewportHeight + 200);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        up = new QPushButton(QStringLiteral("^"));
        down = new QPushButton(QStringLiteral("v"));
        view = new CqvToolbarGraphicsView(&host);
        // A frame would take its pixels from the viewport, which then would no longer hold exactly
        // four rows.
        view->setFrameShape(QFrame::NoFrame);
        view->setFixedHeight(viewportHeight);
        layout->addWidget(up);
        layout->addWidget(view);
        layout->addWidget(down);
        layout->addStretch();
        for (int i = 0; i < items; ++i) {
            // The hue moves by 30 degrees per item, so twelve items differ before the colours
            // repeat. The vector holds pointers, so the actions keep their addresses while it
            // grows; the model is given those addresses.
            actions.push_back(std::make_unique<QAction>(squareIcon(QColor::fromHsv(i * 30 % 360, 160, 200)),
                QStringLiteral("Item %1").arg(i), nullptr));
            actions.back()->setToolTip(QStringLiteral("Tip %1").arg(i));
            model.addAction(actions.back().get());
        }
        proxy.setSourceModel(&model);
        view->setModel(&proxy);
        view->setScrollButtons(up, down);
        // Without this connection, hiding or showing an action would not make the view reconsider
        // its scroll buttons.
        QObject::connect(&model, &CqvToolbarModel::signalObjectVisibilityChanged, view,
            &CqvToolbarGraphicsView::slotObjectVisibilityChanged);
        host.show();
        // Lays the rows out at once, so a test can ask for positions without running the event
        // loop first.
        view->layoutRows();
    }
    QAction* at(int i) { return actions.at(size_t(i)).get(); }
    QWidget host;
    QPushButton* up;
    QPushButton* down;
    CqvToolbarGraphicsView* view;
    std::vector<std::unique_ptr<QAction>> actions;
    CqvToolbarModel model;
    CqvToolbarProxyModel proxy;
};
} // namespace

TEST(ToolbarGraphicsView, anEmptyModelShowsNoRowAndHitsNothing)
{
    SqvToolbarFixture fixture(0);
    EXPECT_EQ(fixture.view->pageRows(), 0);
    for (const QPoint& at : {QPoint(10, 5), QPoint(20, 60), QPoint(0, 0)})
        EXPECT_FALSE(fixture.view->indexAt(at).isValid());
    EXPECT_FALSE(fixture.view->visualRect(QModelIndex()).isValid());
}

TEST(ToolbarGraphicsView, pagesDownFromTheTopShowFourToSevenThenSixToNine)
{
    SqvToolbarFixture fixture(10);
    CqvToolbarGraphicsView* view = fixture.view;
    ASSERT_EQ(view->viewport()->height(), 4 * kRow);
    EXPECT_EQ(view->pageRows(), 4);
    EXPECT_EQ(view->lastShownRow(), 3);
    EXPECT_FALSE(fixture.up->isEnabled());
    EXPECT_TRUE(fixture.down->isEnabled());
    struct Step { int first; int last; };
    // Ten rows with four to a page allow 10 - 4 = 6 as the highest first row. The first step goes
    // from 0 to 4; the second would reach 8 and stops at 6, so the last page is full and repeats
    // rows 6 and 7.
    for (const Step& step : {Step {4, 7}, Step {6, 9}}) {
        view->scrollPagesDown(1);
        EXPECT_FALSE(fixture.down->isEnabled()); // while the scroll runs
        ASSERT_TRUE(waitUntil([&] { return !view->isScrolling(); }));
        EXPECT_EQ(view->firstShownRow(), step.first);
        EXPECT_EQ(view->lastShownRow(), step.last);
    }
    // Now the button is disabled because the end is reached, not because a scroll is running.
    EXPECT_FALSE(fixture.down->isEnabled());
    EXPECT_TRUE(fixture.up->isEnabled());
    QTest::mouseClick(fixture.up, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !view->isScrolling(); }));
    // A page up counts from the row really shown: 6 - 4 = 2, not back to 4.
    EXPECT_EQ(view->firstShownRow(), 2);
}

TEST(ToolbarGraphicsView, thePaddingBelowALabelHitsNothingAlsoWhenScrolled)
{
    SqvToolbarFixture fixture(10);
    CqvToolbarGraphicsView* view = fixture.view;
    // icon 24 + label 10 + 5: the lower 10 pixels of a row's padding do not hit
    struct Case { int y; int row; };
    // The hit area is 24 + 10 + 5 = 39 pixels high, so y = 38 is its last line and 39 to 48 belong
    // to no item. y = 51 lies 2 pixels into the second row.
    const Case top[] = {{1, 0}, {38, 0}, {39, -1}, {48, -1}, {kRow + 2, 1}};
    for (const auto& c : top) EXPECT_EQ(view->indexAt(QPoint(20, c.y)).row(), c.row) << c.y;
    EXPECT_FALSE(view->indexAt(QPoint(2, 10)).isValid());  // the left margin
    EXPECT_FALSE(view->indexAt(QPoint(44, 10)).isValid()); // beyond the item width
    view->scrollPagesDown(1);
    ASSERT_TRUE(waitUntil([&] { return !view->isScrolling(); }));
    // Positions are those of the viewport, so after one page the same spot near the top belongs to
    // row 4. y = 42 again falls into the padding.
    EXPECT_EQ(view->indexAt(QPoint(20, 20)).row(), 4);
    EXPECT_FALSE(view->indexAt(QPoint(20, 42)).isValid());
}

TEST(ToolbarGraphicsView, aTwoLineLabelAddsALineOnlyWhileLabelsAreShown)
{
    SqvToolbarFixture fixture(3);
    fixture.at(1)->setText(QStringLiteral("Dust\nremoval"));
    EXPECT_EQ(fixture.view->rowHeight(0), kRow);
    EXPECT_EQ(fixture.view->rowHeight(1), kRow + 10);
    // The taller row moves all that follows: row 2 starts at 49 + 59 = 108 instead of 98.
    EXPECT_EQ(fixture.view->rowTop(2), 2 * kRow + 10);
    fixture.view->setSizeModeAndTextVisibility(2, false);
    // Mode 2 keeps the 24 pixel icon. Without labels neither the first nor the second text line
    // counts, so both rows shrink to 39.
    EXPECT_EQ(fixture.view->rowHeight(1), 24 + 15);
    EXPECT_EQ(fixture.view->rowHeight(0), 24 + 15);
}

TEST(ToolbarGraphicsView, aLabelWiderThanTheDesignedItemWidensTheBarWhileLabelsAreShown)
{
    SqvToolbarFixture fixture(3);
    CqvToolbarGraphicsView* view = fixture.view;
    const int designed = view->contentWidth();
    const QString longText = QStringLiteral("Drehen/Spiegeln");
    fixture.at(1)->setText(longText);
    // The test measures with the host's font family at 10 pixels. This has to match the font the
    // view uses for its labels, or the expected width is wrong.
    QFont font(view->parentWidget()->font().family());
    font.setPixelSize(10);
    const int textWidth = QFontMetrics(font).horizontalAdvance(longText);
    // If the text fitted, the bar would not need to widen and the checks below would say nothing,
    // so the test stops here.
    ASSERT_GT(textWidth, designed) << "the text fits the designed width";
    // Every item is as wide as the widest label, and hits there.
    EXPECT_GE(view->visualRect(fixture.proxy.index(1, 0)).width(), textWidth);
    // Row 0 has a short label of its own and still gets the width of row 1.
    EXPECT_EQ(view->visualRect(fixture.proxy.index(0, 0)).width(), view->visualRect(fixture.proxy.index(1, 0)).width());
    EXPECT_GE(view->contentWidth(), textWidth + 2);
    // The point lies far to the right of row 0's own text, beyond the designed width, and still
    // hits that row.
    EXPECT_EQ(view->indexAt(QPoint(textWidth, 10)).row(), 0);
    // Without labels the designed width holds again.
    fixture.view->setSizeModeAndTextVisibility(2, false);
    EXPECT_LT(view->contentWidth(), textWidth);
}

TEST(ToolbarGraphicsView, scrollButtonsGrowWhenTheItemsOverflowAndCollapseWhenTheyFitAgain)
{
    SqvToolbarFixture fixture(10);
    CqvToolbarGraphicsView* view = fixture.view;
    const int natural = fixture.up->sizeHint().height();
    ASSERT_GT(natural, 0);
    // Called by hand because no action has changed its visibility yet; ten rows need 490 pixels
    // and the viewport has 196.
    view->slotObjectVisibilityChanged();
    // The button height is animated, so the test waits for the final value.
    ASSERT_TRUE(waitUntil([&] { return view->currentButtonHeight() == natural; }));
    EXPECT_EQ(fixture.up->height(), natural);
    EXPECT_EQ(fixture.down->maximumHeight(), natural);
    // six hidden items leave 4 x 49 pixels: they fit (within the 10 pixels of overhang)
    for (int i = 4; i < 10; ++i) fixture.at(i)->setVisible(false);
    ASSERT_TRUE(waitUntil([&] { return view->currentButtonHeight() == 0; }));
    EXPECT_EQ(fixture.up->maximumHeight(), 0);
    // A fifth row makes 245 pixels, more than the 196 of the viewport plus the 10 of overhang, so
    // the buttons have to come back.
    fixture.at(4)->setVisible(true);
    ASSERT_TRUE(waitUntil([&] { return view->currentButtonHeight() == natural; }));
}

TEST(ToolbarGraphicsView, theContextMenuAnimatesTheWidthOnceAndIgnoresTheCurrentMode)
{
    SqvToolbarFixture fixture(4);
    CqvToolbarGraphicsView* view = fixture.view;
    QSignalSpy willChange(view, &CqvToolbarGraphicsView::signalWidthWillChange);
    QSignalSpy hasChanged(view, &CqvToolbarGraphicsView::signalWidthHasChanged);
    // The entries are addressed by position: 0 selects mode 0, 2 is the mode in use at the start,
    // and 5 switches the labels. A new entry or another order needs these numbers changed.
    const QList<QAction*> menu = view->contextMenu()->actions();
    ASSERT_EQ(menu.size(), 6);
    EXPECT_TRUE(menu[2]->isChecked());
    menu[2]->trigger(); // the current mode: stays checked, no animation
    EXPECT_TRUE(menu[2]->isChecked());
    EXPECT_EQ(willChange.count(), 0);

    EXPECT_EQ(view->contentWidth(), 44);
    menu[0]->trigger();
    // The announcement has already come when trigger() returns, while signalWidthHasChanged
    // follows at the end of the animation. The new width is therefore read only after the wait.
    EXPECT_EQ(willChange.count(), 1);
    EXPECT_TRUE(menu[0]->isChecked());
    EXPECT_FALSE(menu[2]->isChecked());
    ASSERT_TRUE(waitUntil([&] { return hasChanged.count() == 1; }));
    EXPECT_EQ(view->contentWidth(), 58);
    EXPECT_EQ(view->sizeMode(), 0);
    // The scroll buttons follow the bar's new width of 58 pixels.
    EXPECT_EQ(fixture.up->maximumWidth(), 58);

    menu[5]->trigger(); // labels off
    // Mode 0 is still in use, with its 32 pixel icon; without the label's 10 pixels the row is 47
    // high.
    ASSERT_TRUE(waitUntil([&] { return view->rowHeight(0) == 32 + 15; }));
    EXPECT_FALSE(view->isTextVisible());
}

TEST(ToolbarGraphicsView, releasesTriggerEnabledActionsOnlyAndUrlsDropOnTheJobManagerButton)
{
    SqvToolbarFixture fixture(2);
    CqvToolbarGraphicsView* view = fixture.view;
    QSignalSpy first(fixture.at(0), &QAction::triggered);
    QSignalSpy second(fixture.at(1), &QAction::triggered);
    fixture.at(1)->setEnabled(false);
    // Three clicks, one trigger: y = 10 is inside the first item, y = 59 is inside the disabled
    // second one, and y = 44 is below the first label.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, kRow + 10));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 44)); // padding
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 0);

    QAction jobs(squareIcon(Qt::darkGreen), QStringLiteral("Jobs"), nullptr);
    auto* jobButton = new CqvJobManagerToolButton(&jobs);
    jobButton->setDefaultAction(&jobs);
    fixture.model.addWidget(jobButton, &fixture.host);
    // The button was added after the fixture's own layout, so the third row needs a new one before
    // it can be hit.
    view->layoutRows();
    QSignalSpy dropped(jobButton, &CqvJobManagerToolButton::signalFileInfosDropped);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/scan_0001.tif"))});
    // The job button is row 2, which starts at 98, so y = 108 lies inside its icon.
    const QPoint onJobs(20, 2 * kRow + 10);
    // the drag enters first: Qt sends the moves and the drop to the widget that took the enter
    QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    // The enter is accepted although it happens over row 0, which takes no files; the position is
    // judged by the moves and the drop.
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(onJobs, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    // The source offers copy and move, and the view settles on copy.
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QDragMoveEvent elsewhere(QPoint(20, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &elsewhere);
    EXPECT_FALSE(elsewhere.isAccepted());
    QDropEvent missed(QPoint(20, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &missed);
    // A drop over an ordinary item ends without a signal.
    EXPECT_EQ(dropped.count(), 0);
    QDragEnterEvent again(QPoint(20, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &again); // a drop ends the drag
    QDropEvent drop(onJobs, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &drop);
    ASSERT_EQ(dropped.count(), 1);
    // The signal's first argument is a list of URLs, and it has to equal what the drag carried.
    EXPECT_EQ(dropped.first().first().value<QList<QUrl>>(), files.urls());
}

TEST(ToolbarGraphicsView, twelveItemsInEachSizeAreGrabbedForALook)
{
    const char* const names[] = {"Crop", "Rotate", "Mirror", "Dust\nremoval", "Grain", "Sharpen", "Colour", "Curves",
        "Levels", "Mask", "Jobs", "Print"};
    for (int mode = 0; mode < 3; ++mode) {
        // 70 pixels are allowed for each row, 840 in all, so the twelve items fit on one page in
        // all three sizes, including the one with two lines.
        SqvToolbarFixture fixture(12, 12 * 70);
        for (int i = 0; i < 12; ++i) fixture.at(i)->setText(QLatin1String(names[i]));
        // Takes the last action out and adds it again; the count of twelve below shows that it
        // came back and is there once.
        fixture.model.removeObject(fixture.at(11));
        fixture.model.addAction(fixture.at(11));
        fixture.at(7)->setEnabled(false);
        fixture.view->setSizeModeAndTextVisibility(mode, true);
        fixture.host.setFixedWidth(fixture.view->contentWidth());
        fixture.host.setStyleSheet(QStringLiteral("background-color: #e3e3e3;"));
        fixture.view->layoutRows();
        // Gives pending layout and paint events time to run before the grab.
        QTest::qWait(20);
        EXPECT_EQ(fixture.view->pageRows(), 12);
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        EXPECT_TRUE(fixture.host.grab().save(QStringLiteral(QV_SCREENS_DIR "/toolbar-size%1.png").arg(mode)));
    }
}

namespace {
// Closes every pop-up menu that opens, noting where it stood: a tool button's menu runs modally
// inside the press or the menu timer.
struct SqvMenuCloser
{
    SqvMenuCloser()
    {
        // The menu's own event loop blocks the code that opened it, so the test cannot close it
        // with a later line. A timer still fires inside that loop and does it from there.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // The geometry is noted before close(), and the number of entries tells how many
                // menus have opened.
                places.append(menu->geometry());
                menu->close();
            }
        });
        timer.start();
    }
    QTimer timer;
    QList<QRect> places;
};

// A tool button as the preview window builds one: a default action, and further actions that
// make up its menu.
QToolButton* menuButton(QToolButton::ToolButtonPopupMode mode, QAction* main, QAction* more)
{
    auto* button = new QToolButton;
    button->setPopupMode(mode);
    // setDefaultAction() also puts the action into the button's own list. A button has a menu only
    // if the list holds more than that one action.
    button->setDefaultAction(main);
    if (more) button->addAction(more);
    return button;
}
} // namespace

// An instant button opens its menu on the press and a release does not click it; a delayed
// one opens it after the hold, and a quick click is its default action; a disabled button and
// one without a menu open nothing on the press. The menu stands beside the bar, on the side
// away from the window's edge.
TEST(ToolbarGraphicsView, toolButtonMenusOpenOnThePressOrAfterTheHoldBesideTheBar)
{
    SqvToolbarFixture fixture(0);
    // Moved away from the screen's left edge, so that a menu has room on the left of the bar.
    fixture.host.move(300, 40);
    CqvToolbarGraphicsView* view = fixture.view;
    QAction instantMain(squareIcon(Qt::red), QStringLiteral("Pipette"), nullptr);
    QAction instantMore(QStringLiteral("Grey pipette"), nullptr);
    QAction delayedMain(squareIcon(Qt::blue), QStringLiteral("Prescan"), nullptr);
    QAction delayedMore(QStringLiteral("Prescan all"), nullptr);
    QAction plainMain(squareIcon(Qt::green), QStringLiteral("Rotate"), nullptr);
    QAction offMain(squareIcon(Qt::gray), QStringLiteral("Auto"), nullptr);
    QAction offMore(QStringLiteral("Auto all"), nullptr);
    offMain.setEnabled(false);
    offMore.setEnabled(false);
    fixture.model.addWidget(menuButton(QToolButton::InstantPopup, &instantMain, &instantMore), &fixture.host);
    fixture.model.addWidget(menuButton(QToolButton::DelayedPopup, &delayedMain, &delayedMore), &fixture.host);
    fixture.model.addWidget(menuButton(QToolButton::DelayedPopup, &plainMain, nullptr), &fixture.host);
    fixture.model.addWidget(menuButton(QToolButton::InstantPopup, &offMain, &offMore), &fixture.host);
    view->layoutRows();
    ASSERT_EQ(view->pageRows(), 4);
    // Points 10 pixels below the top of a row, inside the icon: row 3 gives y = 157.
    const auto onRow = [](int row) { return QPoint(20, row * kRow + 10); };
    QSignalSpy instantClicked(&instantMain, &QAction::triggered);
    QSignalSpy delayedClicked(&delayedMain, &QAction::triggered);
    QSignalSpy plainClicked(&plainMain, &QAction::triggered);
    QSignalSpy offClicked(&offMain, &QAction::triggered);
    // Has to run before the first press, which does not return until its menu is closed.
    SqvMenuCloser closer;
    // The view's one timer: the hold before a delayed menu.
    auto* menuTimer = view->findChild<QTimer*>();
    ASSERT_NE(menuTimer, nullptr);

    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(0));
    EXPECT_EQ(closer.places.size(), 1) << "the instant menu opens on the press";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(0));
    EXPECT_EQ(instantClicked.count(), 0) << "its release does not click it";

    // The press starts the hold and the quick release ends it, so the click triggers the default
    // action and no menu opens.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(1));
    EXPECT_FALSE(menuTimer->isActive()) << "a quick click stops the hold";
    EXPECT_EQ(delayedClicked.count(), 1);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(1));
    // Here the button stays down. The wait runs the event loop in which the hold ends, the menu
    // opens and the closer notes the second place.
    ASSERT_TRUE(waitUntil([&] { return closer.places.size() == 2; }));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(1));

    for (int row : {2, 3}) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(row));
        // A timer that does not run after the press means no menu can follow later, so there is no
        // need to wait for one.
        EXPECT_FALSE(menuTimer->isActive()) << row;
    }
    EXPECT_EQ(closer.places.size(), 2) << "no menu for a button without one or a disabled button";
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(2));
    EXPECT_EQ(plainClicked.count(), 1);
    EXPECT_EQ(offClicked.count(), 0);

    // Docked at the window's left edge the menu opens to the right of its anchor; docked
    // elsewhere it opens to the left of the bar.
    const QPoint anchor = view->viewport()->mapToGlobal(view->visualRect(fixture.proxy.index(0, 0)).topRight()
        + QPoint(-2, -10));
    // The second argument says whether the bar stands at the left edge. Only the menu's x is
    // compared, as that is what the side decides.
    view->setMenuPlacement(false, true);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(0));
    ASSERT_EQ(closer.places.size(), 3);
    EXPECT_EQ(closer.places.last().x(), anchor.x());
    view->setMenuPlacement(false, false);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow(0));
    ASSERT_EQ(closer.places.size(), 4);
    // QRect::right() is the last column inside the rectangle: a menu at x = 200 and 100 wide has
    // right() = 299. Adding 1 gives the column where the view must begin.
    EXPECT_EQ(closer.places.last().right() + 1, view->mapToGlobal(QPoint(0, 0)).x());
}

// A tool tip shows the item's own tip; over the padding or an item without a tip any shown tip
// goes away.
TEST(ToolbarGraphicsView, toolTipsShowTheItemsTipAndElsewhereHideTheShownOne)
{
    SqvToolbarFixture fixture(1);
    CqvToolbarGraphicsView* view = fixture.view;
    // Has an icon but neither a text nor a tip, so the second row can be hit and still has nothing
    // to show.
    auto* silent = new QToolButton;
    silent->setIcon(squareIcon(Qt::black));
    fixture.model.addWidget(silent, &fixture.host);
    view->layoutRows();
    // Sends the event Qt sends when the pointer rests, with the place in viewport and in screen
    // coordinates, so no real hovering is needed.
    const auto ask = [&](const QPoint& at) {
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &help);
    };
    ask(QPoint(20, 10));
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Tip 0"));
    ask(QPoint(20, kRow + 10));
    ASSERT_TRUE(waitUntil([] { return !QToolTip::isVisible(); })) << "an item without a tip";
    // The tip is brought back first, so that the padding check starts from a visible tip and has
    // something to hide.
    ask(QPoint(20, 10));
    ASSERT_TRUE(waitUntil([] { return QToolTip::isVisible(); }));
    ask(QPoint(20, 44));
    // y = 44 is between the end of the hit area at 39 and the next row at 49. A tip may take a
    // moment to disappear, hence the wait.
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); })) << "the padding below the label";
}
