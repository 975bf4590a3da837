/*
 * Drives real main windows and docks and checks what a user would see: the dock column, floating
 * docks, the navigator, the light table mode and the states kept between sessions. Most tests
 * build a floater with a preview, add small docks made by the helpers, apply a state or resize,
 * and then read geometry, visibility and enabled flags back from the widgets. Layout, scrolling
 * and window geometry settle through the event loop, so checks on them often follow a wait. Stored
 * settings and the filter options outlive a single test, which is why the tests that change them
 * clear or restore them.
 */
#include "Base/qvXml.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvWorkFlowDockWidget.h"
#include "Filters/qvEventFilterClients.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Options/qvFilterOptions.h"
#include "Base/qvSingleton.h"
#include "Widgets/qvScrollArea.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QFrame>

#include <QtCore/QSettings>
#include <gtest/gtest.h>

#include "../Widgets/qvWidgetTestSupport.h"

#include "qvTestEnv.h"
namespace {
// A panel of the given height with an expert button, as filter panels have one.
QWidget* panelOfHeight(const QString& name, int height)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* expert = new QPushButton(QStringLiteral("Expert"), panel);
    // A panel named qvGrain gets a button called qvGrain_exp_PBN. It is checkable because a click
    // has to switch the dock between default and expert mode and keep it there.
    expert->setObjectName(name + QStringLiteral("_exp_PBN"));
    expert->setCheckable(true);
    layout->addWidget(expert);
    auto* body = new QLabel(name, panel);
    // The height is only a lower limit for the label. Button, margins and the dock's title come on
    // top, so tests treat it as "at least this tall".
    body->setMinimumHeight(height);
    layout->addWidget(body);
    return panel;
}

// Made without a frame and, unless one is passed, without a parent. The dock belongs to the caller
// until it is added to a floater, which then puts it under its tool window.
CqvDockWidget* panelDock(const QString& name, int height = 60, QWidget* parent = nullptr)
{
    return new CqvDockWidget(name, name, panelOfHeight(name, height), 1, true, true, false, 0, true, true, true,
        nullptr, parent);
}

// A floater that is set up but not shown. Tests that depend on a visible window call show()
// themselves, and some rely on it still being hidden.
struct SqvFloaterFixture
{
    SqvFloaterFixture() : floater("Main")
    {
        preview = new QLabel(QStringLiteral("preview"));
        // The preview becomes the central widget, and a QMainWindow deletes its central widget, so
        // the fixture keeps only a plain pointer to it.
        floater.setupMainWindow(preview);
    }
    CqvMainFloater floater;
    QLabel* preview;
};

// Answers the floater's questions about the light table from two flags the tests set directly.
// Changing a flag sends no signal, so it takes effect only with the next call that asks, such as
// setLightTableMode or applyDockWidgetState.
class SqvLightTable : public CqvLightTableActivity
{
public:
    bool isActive() const override { return active; }
    bool hasSingleEntry() const override { return single; }
    bool active = false;
    bool single = false;
};

} // namespace

// Follows the dock states the whole way: from docks on screen to records, through a frame's XML
// and a file on disk, and back onto newly built docks. The records taken at the start are the
// reference for every later stage.
TEST(DockStates, openDocksOfAFrameTravelThroughFilterDialogListOntoFreshDocks)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.show();
    CqvDockWidgetContainer container;
    CqvDockWidget* docked = panelDock(QStringLiteral("qvSharpen"));
    CqvDockWidget* floating = panelDock(QStringLiteral("qvGrain"));
    CqvDockWidget* gone = panelDock(QStringLiteral("qvDust"));
    // Three things are needed for each dock: a place in the floater, an entry in the container,
    // and its name among the open dialogs, from which the records are collected.
    for (CqvDockWidget* dock : {docked, floating, gone}) {
        floater.addDockWidget(dock);
        container.registerDockWidget(dock->objectName(), dock);
        container.addOpenDialogName(dock->objectName());
    }
    // The two remaining docks differ in expansion, mode and floating, so a field that is lost or
    // swapped on the way cannot go unnoticed.
    docked->setExpanded(false);
    floating->getExpertButton()->click(); // expert mode
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Lies within the primary screen's available area, because a floating state outside the
    // screens would be moved back and the geometry changed.
    const QRect floatingPlace(screen.left() + 40, screen.top() + 50, 260, 180);
    floater.applyDockWidgetState(floating, true, false, false, true, floatingPlace);
    // Its name stays among the open dialogs, so collecting the records has to cope with an open
    // name whose dock no longer exists.
    delete gone;

    const QList<SqvDialogItemState> records = dialogStatesOfOpenDocks(container);
    ASSERT_EQ(records.size(), 2); // the deleted dock is no longer open
    EXPECT_EQ(records[0].name, QStringLiteral("qvSharpen"));
    EXPECT_FALSE(records[0].expanded);
    EXPECT_TRUE(records[0].defaultMode);
    EXPECT_FALSE(records[0].floating);
    EXPECT_TRUE(records[1].floating);
    EXPECT_FALSE(records[1].defaultMode);
    // Compared with the dock's real geometry and not with floatingPlace, since a top-level window
    // need not get exactly the rectangle it asked for.
    EXPECT_EQ(records[1].geometry, floating->geometry());
    // The frame files write what the docks on screen show; a frame whose docks are not on
    // screen writes its stored records.
    EXPECT_EQ(container.currentDialogStates(), records);
    {
        CqvScanFrame frame;
        // This stored record differs from the collapsed dock on screen, for example in its
        // geometry of 1, 2, 3, 4. When the frame is written, the registered dock has to win over
        // it.
        frame.docks().setDialogStates(
            {SqvDialogItemState(QStringLiteral("qvSharpen"), true, true, true, true, false, QRect(1, 2, 3, 4))});
        frame.registerDockWidget(docked->objectName(), docked);
        CqvXml xml;
        frame.saveToXML(&xml.getRoot());
        QList<SqvDialogItemState> written;
        CqvDockWidgetStates::readDialogItems(*xml.getRoot().childByName("FilterDialogList"), written);
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(written[0], records[0]);
        // This frame gets the same stored states but no dock, so its current states have to fall
        // back to the stored ones.
        CqvScanFrame behind;
        behind.docks().setDialogStates(frame.getDockWidgetContainer().getStates());
        EXPECT_EQ(behind.getDockWidgetContainer().currentDialogStates(), frame.getDockWidgetContainer().getStates());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.xml"));
    {
        // The list is put under a root of its own, so that reading it back tests the element and
        // not the rest of a frame file.
        CqvXml xml;
        xml.getRoot().setName("ScanFrame");
        CqvDockWidgetStates::writeDialogItems(*xml.getRoot().addChild("FilterDialogList"), records);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml.toString().toQString().toUtf8());
    }
    QProcess lint;
    // Needs xmllint on the search path. With --noout it only parses the file and reports whether
    // it is well formed; if the program cannot be started, the wait fails and ends the test.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(lint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().constData();

    CqvXml read;
    ASSERT_TRUE(read.loadFromFile(path));
    QList<SqvDialogItemState> back;
    for (const CqvXmlElement* child : read.getRoot().getChildren())
        if (child->getName().toQString() == QLatin1String("FilterDialogList")) CqvDockWidgetStates::readDialogItems(*child, back);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], records[0]);
    EXPECT_EQ(back[1], records[1]);

    // Expansion and mode are set on the dock itself, as applyDockWidgetState takes neither. It
    // gets the visibility first and the floating flag and rectangle last.
    for (const SqvDialogItemState& record : back) {
        CqvDockWidget* fresh = panelDock(record.name);
        floater.addDockWidget(fresh);
        fresh->setExpanded(record.expanded);
        fresh->setDefaultMode(record.defaultMode);
        floater.applyDockWidgetState(fresh, true, false, false, record.floating, record.geometry);
        EXPECT_EQ(fresh->isExpanded(), record.expanded) << record.name.toStdString();
        EXPECT_EQ(fresh->isDefaultMode(), record.defaultMode) << record.name.toStdString();
        EXPECT_EQ(fresh->isFloating(), record.floating) << record.name.toStdString();
        // Only a floating dock keeps its rectangle. A docked one is placed by the column's layout,
        // so its recorded geometry says nothing about where it ends up.
        if (record.floating) EXPECT_EQ(fresh->geometry(), record.geometry);
    }
}

TEST(MainFloater, buildsItsColumnMenusAndTitleAndKeepsTheBottomDockLast)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    EXPECT_EQ(floater.objectName(), QStringLiteral("Velmora8_mainWindow"));
    EXPECT_EQ(floater.centralWidget(), fixture.preview);
    EXPECT_EQ(floater.windowTitle(), makeWindowTitle(true, true));
    EXPECT_EQ(makeWindowTitle(false, true), QStringLiteral("Velmora 8.8"));
    ASSERT_NE(floater.menuBar(), nullptr);
    QStringList menus;
    for (QAction* action : floater.menuBar()->actions()) menus << action->text();
    // The captions are compared exactly, including the trailing blanks of "Edit " and "Help ".
    EXPECT_EQ(menus, (QStringList {"Image", "Edit ", "View", "Tools", "Window", "Help "}));
    for (const char* name : {"main_dockwidget_SRA", "main_source_PBN", "main_dest_PBN", "main_frame_TBN",
             "main_back_TBN", "main_start_TBN", "leftStatus_LBL", "main_version_logo_LBL"})
        EXPECT_NE(floater.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(floater.getToolWindow()->objectName(), QStringLiteral("ToolDialogs"));
    EXPECT_EQ(floater.getLowerWindow()->objectName(), QStringLiteral("LowerMainWindow"));
    EXPECT_GE(floater.getWorkFlowDock()->widget()->width(), 330);

    floater.show();
    // The bottom dock is added first on purpose: plain insertion order would leave it on top, so
    // it can only end up last if the two later docks are put in above it.
    CqvDockWidget* bottom = panelDock(QStringLiteral("bottom"));
    floater.addDockWidget(bottom);
    floater.setBottomDockWidget(bottom);
    CqvDockWidget* first = panelDock(QStringLiteral("first"));
    CqvDockWidget* second = panelDock(QStringLiteral("second"));
    floater.addDockWidget(first);
    floater.addDockWidget(second);
    // Gives the column's layout time to run, because the docks have no final positions right after
    // they are added.
    QTest::qWait(20);
    EXPECT_EQ(bottom->parentWidget(), floater.getToolWindow());
    EXPECT_TRUE(bottom->isVisible());
    EXPECT_LT(first->geometry().top(), second->geometry().top());
    EXPECT_LT(second->geometry().top(), bottom->geometry().top());
}

TEST(MainFloater, withoutAStoredLayoutItTakesMostOfTheScreenAndNextTimeItsLastGeometry)
{
    // Another test may have stored a window layout under the same organisation and application
    // names, and the first window here must find none.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName()).clear();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect chosen(area.topLeft() + QPoint(30, 20), QSize(area.width() * 3 / 4, area.height() * 3 / 4));
    {
        // The block ends the first window, so its geometry has to be stored by then for the second
        // one to find.
        SqvFloaterFixture fixture;
        const QRect first = fixture.floater.geometry();
        EXPECT_EQ(first.topLeft(), area.topLeft());
        // The products are cut to whole pixels, not rounded: an available area of 1366 by 768
        // gives 1297 by 729.
        EXPECT_EQ(first.size(), QSize(int(area.width() * 0.95), int(area.height() * 0.95)));
        fixture.floater.show();
        fixture.floater.setGeometry(chosen);
        // A window system may apply a new geometry with a delay. Closing the window before that
        // could store the old rectangle instead of the chosen one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.floater.geometry() == chosen; }, NqvTestEnv::kPatienceMs));
        ASSERT_EQ(fixture.floater.geometry(), chosen);
    }
    SqvFloaterFixture again;
    EXPECT_EQ(again.floater.geometry().size(), chosen.size());
    EXPECT_EQ(again.floater.geometry().topLeft(), chosen.topLeft());
}

// Mode buttons with pictures and long captions must not be laid over the source and task buttons or
// over one another: the column grows to what its controls need, and back to its designed width only
// when they fit in it.
TEST(MainFloater, theWorkFlowColumnGrowsSoThatItsControlsNeverOverlap)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.show();
    QWidget* tools = floater.findChild<QWidget*>(QStringLiteral("main_tools_WDG"));
    ASSERT_NE(tools, nullptr);
    // These three buttons share a narrow column with the source and task buttons. They get a
    // picture and a caption as in real use, which makes them need more room than empty ones.
    const struct { const char* name; const char* text; } modes[] = {{"main_reftrans_TBN", "Transparency"},
        {"main_posneg_TBN", "Positive"}, {"main_mode_TBN", "48 Bit"}};
    for (const auto& mode : modes) {
        auto* button = floater.findChild<QToolButton*>(QLatin1String(mode.name));
        ASSERT_NE(button, nullptr) << mode.name;
        button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/frame.svg")));
        button->setText(QLatin1String(mode.text));
    }
    QCoreApplication::processEvents();
    // A second round handles layout requests that were posted while the first one ran.
    QCoreApplication::processEvents();

    QList<QWidget*> controls;
    // Hidden children keep whatever geometry they last had and may lie under others, so only
    // visible ones are compared.
    for (QWidget* child : tools->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible()) controls << child;
    // Without a lower limit the loops below would also pass if the column were empty.
    ASSERT_GE(controls.size(), 8);
    for (int i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(tools->rect().contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (int j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " over " << controls[j]->objectName().toStdString();
    }
    QWidget* column = floater.getWorkFlowDock()->widget();
    // Equal limits mean that the column is held at one width, so growing is a matter of setting
    // both, not of the user dragging it.
    EXPECT_EQ(column->minimumWidth(), column->maximumWidth());
    EXPECT_GE(column->width(), 330);
    EXPECT_TRUE(column->grab().save(screenPath(QStringLiteral("workflow_column.png"))));
}

TEST(MainFloater, tenQuickResizesGiveOneAnnouncementEachAndAHiddenWindowNone)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    QSignalSpy willChange(&floater, &CqvMainFloater::signalGeometryWillChange);
    QSignalSpy hasChanged(&floater, &CqvMainFloater::signalGeometryHasChanged);
    // The window has not been shown, so a resize must pass without announcements; the wait is
    // longer than the 300 ms after which a late one would come.
    floater.resize(900, 700); // hidden
    QTest::qWait(400);
    EXPECT_EQ(willChange.count(), 0);
    EXPECT_EQ(hasChanged.count(), 0);

    floater.show();
    QTest::qWait(400);
    // Showing the window may itself announce a geometry, so the counts start from zero only after
    // that has settled.
    willChange.clear();
    hasChanged.clear();
    // Ten sizes from 800 by 600 to 890 by 645, about 50 ms apart. The series lasts some 500 ms,
    // longer than the 300 ms pause, yet no gap within it is that long. Only the first resize may
    // announce a coming change, and the end is announced once, after the last.
    for (int i = 0; i < 10; ++i) {
        floater.resize(800 + 10 * i, 600 + 5 * i);
        QTest::qWait(50);
    }
    EXPECT_EQ(willChange.count(), 1);
    EXPECT_EQ(hasChanged.count(), 0); // the last resize is less than 300 ms ago
    ASSERT_TRUE(waitUntil([&] { return hasChanged.count() == 1; }));
    // Waits out one more pause, so that a second, surplus announcement would have arrived before
    // the counts are read again.
    QTest::qWait(350);
    EXPECT_EQ(hasChanged.count(), 1);
    EXPECT_EQ(willChange.count(), 1);

    std::string movedName;
    QObject::connect(&floater, &CqvMainFloater::signalWindowMovedTo, [&](std::string name, QPoint) { movedName = name; });
    floater.move(floater.pos() + QPoint(7, 3));
    ASSERT_TRUE(waitUntil([&] { return !movedName.empty(); }));
    // The signal carries the name that the fixture gave the floater when it was constructed, which
    // tells a receiver which window moved.
    EXPECT_EQ(movedName, "Main");
}

TEST(MainFloater, floatingTheSettingsColumnRetitlesBothWindowsAndDockingRestoresThem)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.show();
    // Taken before floating, because the floater appends " Preview" to this title and has to
    // return to exactly this text afterwards.
    const QString mainTitle = floater.windowTitle();
    CqvWorkFlowDockWidget* dock = floater.getWorkFlowDock();
    dock->setFloating(true);
    EXPECT_EQ(floater.windowTitle(), mainTitle + QStringLiteral(" Preview"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Velmora 8.8 Settings"));
    dock->setFloating(false);
    EXPECT_EQ(floater.windowTitle(), mainTitle);
    // While docked the column has no title of its own; it gets one only as a separate window.
    EXPECT_TRUE(dock->windowTitle().isEmpty());
}

TEST(MainFloater, theToolScrollBarIsDisabledWhileTheToolsFit)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.resize(900, 600);
    floater.show();
    QScrollBar* bar = floater.getToolScrollArea()->verticalScrollBar();
    // A range with equal ends means that there is nothing to scroll. The bar is then disabled but
    // stays visible, so the column's inside keeps its width when scrolling becomes necessary.
    ASSERT_TRUE(waitUntil([&] { return bar->minimum() == bar->maximum(); }));
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(bar->isVisible());
    // At least 2000 pixels tall in a window 600 high, so the range has to open up.
    floater.addDockWidget(panelDock(QStringLiteral("tall"), 2000));
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > bar->minimum(); }));
    EXPECT_TRUE(bar->isEnabled());
}

TEST(MainFloater, theDeferredEnsureVisibleScrollsItsTargetIntoViewAndTheTargetGoesWithTheFloater)
{
    // Declared outside the block, so that it can tell after the floater's end whether the widget
    // was deleted with it.
    QPointer<QWidget> target;
    {
        SqvFloaterFixture fixture;
        CqvMainFloater& floater = fixture.floater;
        floater.resize(900, 600);
        floater.show();
        QScrollArea* area = floater.getToolScrollArea();
        QScrollBar* bar = area->verticalScrollBar();
        // Nothing to scroll to: the slot leaves the tools where they are.
        ASSERT_TRUE(QMetaObject::invokeMethod(&floater, "slotEnsureWidgetVisibleDeferred"));
        EXPECT_EQ(bar->value(), 0);

        floater.addDockWidget(panelDock(QStringLiteral("upper"), 1500));
        CqvDockWidget* lower = panelDock(QStringLiteral("lower"), 200);
        floater.addDockWidget(lower);
        // The upper panel alone is 1500 pixels tall. Until the layout has taken in both docks the
        // range is too short for the target to be reached.
        ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 1000; }));
        target = lower->widget();
        floater.setEnsureVisibleTarget(target);
        ASSERT_TRUE(QMetaObject::invokeMethod(&floater, "slotEnsureWidgetVisibleDeferred"));
        // Mapped into the scrolled widget, the target's top is in the same coordinates as the
        // bar's value. The visible part runs from that value over the height of the viewport.
        const QPoint top = target->mapTo(area->widget(), QPoint(0, 0));
        EXPECT_GT(bar->value(), 0);
        // Its top lies in the visible part of the tools, which had shown only the upper panel.
        EXPECT_GE(top.y(), bar->value());
        EXPECT_LT(top.y(), bar->value() + area->viewport()->height());
        ASSERT_FALSE(target.isNull());
    }
    EXPECT_TRUE(target.isNull());
}

TEST(MainFloater, aFloatingStateOffEveryScreenIsFittedBackAndSwitchingKeepsTheExpansion)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.show();
    CqvDockWidget* dock = panelDock(QStringLiteral("qvNavigatorLike"));
    floater.addDockWidget(dock);
    dock->setMarkable(true);
    // Collapsed before it is floated, since the point is that switching to floating must not
    // expand it.
    dock->setExpanded(false);
    // Far to the left of and above any usual screen arrangement, as after a monitor has been
    // removed.
    floater.applyDockWidgetState(dock, true, false, true, true, QRect(-9000, -7000, 220, 160));
    EXPECT_TRUE(dock->isFloating());
    EXPECT_FALSE(dock->isExpanded());
    EXPECT_TRUE(dock->isMarked());
    bool onAScreen = false;
    // The whole dock has to fit on one screen; a part showing at an edge, or a dock spread over
    // two screens, does not count.
    for (const QScreen* screen : QGuiApplication::screens())
        onAScreen = onAScreen || screen->availableGeometry().contains(dock->geometry());
    EXPECT_TRUE(onAScreen) << dock->geometry().x() << "," << dock->geometry().y();

    // marking another unmarks the first; a hidden state hides it
    CqvDockWidget* other = panelDock(QStringLiteral("other"));
    floater.addDockWidget(other);
    other->setMarkable(true);
    // Hidden, marked and docked, with an empty rectangle, as a docked state needs no place.
    // Marking is exclusive within the floater, so the dock marked before loses its mark.
    floater.applyDockWidgetState(other, false, true, true, false, QRect());
    EXPECT_TRUE(other->isMarked());
    EXPECT_FALSE(dock->isMarked());
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(other->isEnabled()); // disabled only while the light table is active
}

TEST(MainFloater, theLightTableHidesFloatingDocksAndDisablesTheColumnExceptTheExceptions)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    SqvLightTable lightTable;
    floater.setLightTableController(&lightTable);
    floater.show();
    CqvDockWidget* floating = panelDock(QStringLiteral("floating"));
    CqvDockWidget* excepted = panelDock(QStringLiteral("excepted"));
    for (CqvDockWidget* dock : {floating, excepted}) {
        floater.addDockWidget(dock);
        floater.applyDockWidgetState(dock, true, false, false, true, QRect(100, 100, 200, 150));
    }
    auto* filters = new CqvScrollableFilterToolBar(&floater);
    filters->setObjectName(QStringLiteral("doc_filter_TBR"));
    QAction crop(QStringLiteral("Crop"), nullptr);
    QAction jobs(QStringLiteral("Jobs"), nullptr);
    QToolButton jobButton;
    // The action is tied to a button outside the toolbar. The button is what the light table mode
    // is told to spare, and the action has to be spared with it, while "Crop" is not connected to
    // any spared button.
    jobButton.setDefaultAction(&jobs);
    filters->addFilterAction(&crop);
    filters->addFilterAction(&jobs);
    auto* source = floater.findChild<QWidget*>(QStringLiteral("main_source_PBN"));
    auto* start = floater.findChild<QWidget*>(QStringLiteral("main_start_TBN"));

    // The flag goes first, because setLightTableMode takes no on or off argument and asks the
    // controller.
    lightTable.active = true;
    // The first list holds the widgets to be left alone, the second the docks that are hidden but
    // always brought back, the third the buttons whose actions stay enabled.
    floater.setLightTableMode({excepted, start}, {}, {&jobButton});
    EXPECT_FALSE(crop.isEnabled());
    EXPECT_TRUE(jobs.isEnabled());
    EXPECT_FALSE(floating->isVisible());
    EXPECT_TRUE(excepted->isVisible());
    EXPECT_FALSE(source->isEnabled());
    // isEnabled() would not help here, since it is false for any child of a disabled parent. Qt
    // sets this attribute only on a widget that was disabled itself.
    EXPECT_FALSE(start->testAttribute(Qt::WA_ForceDisabled)); // left alone (its parent is disabled)
    // hidden while the light table is active also means disabled
    floater.applyDockWidgetState(excepted, false, false, false, true, excepted->geometry());
    EXPECT_FALSE(excepted->isEnabled());

    lightTable.active = false;
    // Leaving passes the same lists as entering, so exactly what was switched off comes back and
    // the exceptions are again not touched.
    floater.setLightTableMode({excepted, start}, {}, {&jobButton});
    EXPECT_TRUE(crop.isEnabled());
    EXPECT_TRUE(floating->isVisible());
    EXPECT_TRUE(source->isEnabled());
}

TEST(MainFloater, keptDocksFollowTheLightTableAndOthersStayAwayWhenItOpensItsOnlyImage)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    SqvLightTable lightTable;
    floater.setLightTableController(&lightTable);
    floater.show();
    CqvDockWidgetContainer container;
    // The navigator is built by the floater and not by panelDock, so that the floater knows it as
    // its navigator; it is hidden with the other docks.
    CqvDockWidget* navigator = floater.createNavigatorDock(new QFrame, &container);
    ASSERT_NE(navigator, nullptr);
    CqvDockWidget* kept = panelDock(QStringLiteral("kept"));
    CqvDockWidget* other = panelDock(QStringLiteral("other"));
    for (CqvDockWidget* dock : {navigator, kept, other}) {
        floater.addDockWidget(dock);
        floater.applyDockWidgetState(dock, true, false, false, true, QRect(100, 100, 200, 150));
    }
    struct Case
    {
        const char* name;
        bool single;
        bool otherBack;
    };
    // With several images, closing the light table brings back every dock. When it closes by
    // opening its only image, the unlisted dock stays hidden and only the kept one returns.
    for (const Case& c : {Case {"several images", false, true}, Case {"the only image opens", true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case begins with all three docks visible, whatever the case before has left behind.
        for (CqvDockWidget* dock : {navigator, kept, other}) dock->show();
        lightTable.active = true;
        floater.setLightTableMode({}, {kept}, {});
        EXPECT_FALSE(navigator->isVisible());
        EXPECT_FALSE(kept->isVisible());
        EXPECT_FALSE(other->isVisible());
        lightTable.active = false;
        lightTable.single = c.single;
        floater.setLightTableMode({}, {kept}, {});
        EXPECT_TRUE(kept->isVisible());
        EXPECT_EQ(other->isVisible(), c.otherBack);
    }
}

// Applies the same floating state to the navigator and to an ordinary dock, first with the main
// window hidden and then shown. Only the navigator depends on the window: while that is hidden,
// neither a state nor a request to expand may bring it up on its own.
TEST(MainFloater, theNavigatorIsLeftAloneWhileTheWindowIsHidden)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    CqvDockWidgetContainer container;
    CqvDockWidget* navigator = floater.createNavigatorDock(new QFrame, &container);
    CqvDockWidget* other = panelDock(QStringLiteral("other"));
    floater.addDockWidget(other);
    ASSERT_FALSE(floater.isVisible());
    navigator->hide();
    for (CqvDockWidget* dock : {navigator, other})
        floater.applyDockWidgetState(dock, true, false, false, true, QRect(100, 100, 200, 150));
    // Expanding the navigator asks for it to be shown.
    emit navigator->signalIsExpanding(navigator->objectName(), 0);
    EXPECT_FALSE(navigator->isFloating());
    // isHidden() tells that the dock itself is hidden. isVisible() would prove nothing here, as a
    // docked child of a hidden window is not visible in any case.
    EXPECT_TRUE(navigator->isHidden());
    EXPECT_TRUE(other->isFloating());
    EXPECT_FALSE(other->isHidden());

    floater.show();
    floater.applyDockWidgetState(navigator, true, false, false, true, QRect(100, 100, 200, 150));
    EXPECT_TRUE(navigator->isFloating());
    EXPECT_TRUE(navigator->isVisible());
    navigator->hide();
    emit navigator->signalIsExpanding(navigator->objectName(), 0);
    // The same signal that had no effect before now shows the navigator, so the difference lies in
    // the window's visibility.
    EXPECT_TRUE(navigator->isVisible());
}

TEST(MainFloater, standardDocksAreBuiltOnlyForPanelsWithALayoutAndTakeTheirSavedState)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    CqvDockWidgetContainer container;
    // Saves a state for the densitometer only, so that the dimensions dock shows what happens
    // without one.
    QList<SqvDialogItemState> saved {SqvDialogItemState(QStringLiteral("qvDensitometer"), false, true, true, false,
        false, QRect())};
    container.setStates(saved);
    auto* dimensions = new QWidget;
    // The layout attaches itself to the widget given as its parent. It is this layout that makes
    // the panel count as filled and get a dock.
    new QVBoxLayout(dimensions);
    auto* densitometer = new QWidget;
    new QVBoxLayout(densitometer);
    floater.createToolDocks(dimensions, densitometer, &container);
    ASSERT_NE(floater.getDimensionsDock(), nullptr);
    ASSERT_NE(floater.getDensitometerDock(), nullptr);
    EXPECT_TRUE(floater.getDimensionsDock()->isExpanded());   // expanded without saved state
    EXPECT_TRUE(floater.getDensitometerDock()->isExpanded()); // as saved
    EXPECT_FALSE(floater.getDimensionsDock()->isClosable());
    EXPECT_EQ(container.getDockWidget(QStringLiteral("qvScanDimensions")), floater.getDimensionsDock());
    EXPECT_EQ(floater.getDensitometerDock()->parentWidget(), floater.getToolWindow());

    SqvFloaterFixture other;
    // A panel without a layout and a null panel are both accepted and simply give no dock, so the
    // getters have to return null.
    other.floater.createToolDocks(new QWidget, nullptr, &container); // no layout, no panel
    EXPECT_EQ(other.floater.getDimensionsDock(), nullptr);
    EXPECT_EQ(other.floater.getDensitometerDock(), nullptr);

    // The navigator paints itself without a layout and keeps its own size.
    auto* navigator = new QFrame;
    ASSERT_NE(other.floater.createNavigatorDock(navigator, &container), nullptr);
    EXPECT_EQ(other.floater.getNavigatorDock()->windowTitle(), QStringLiteral("Navigator"));
    EXPECT_EQ(container.getDockWidget(QStringLiteral("qvNavigator")), other.floater.getNavigatorDock());
    // Both directions are fixed, so the column cannot stretch the navigator as it does other
    // panels.
    EXPECT_EQ(navigator->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(navigator->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // A null panel gives a null result but does not remove the dock built before, which the next
    // checks still read.
    EXPECT_EQ(other.floater.createNavigatorDock(nullptr, &container), nullptr);
    // Without a saved state it starts collapsed and docked.
    EXPECT_FALSE(other.floater.getNavigatorDock()->isExpanded());
    EXPECT_FALSE(other.floater.getNavigatorDock()->isFloating());

    // A saved state brings it back floating where it was, expanded, never in default mode.
    SqvFloaterFixture third;
    CqvDockWidgetContainer savedNavigator;
    const QRect where(300, 200, 180, 140);
    // The states have to be in the container before the dock is created, as they are looked up
    // while it is being built.
    savedNavigator.setStates({SqvDialogItemState(QStringLiteral("qvNavigator"), false, true, true, true, true, where)});
    CqvDockWidget* restored = third.floater.createNavigatorDock(new QFrame, &savedNavigator);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->isFloating());
    EXPECT_EQ(restored->geometry().topLeft(), where.topLeft()); // the navigator keeps its own size
    EXPECT_TRUE(restored->isExpanded());
    EXPECT_FALSE(restored->isDefaultMode());
}

namespace {
// The tooltip changes with the dock's state, so both texts are accepted and the action is found
// whether the dock floats or not. Returns null if the dock has no such action.
QAction* floatAction(CqvDockWidget* dock)
{
    for (QAction* action : dock->findChildren<QAction*>())
        if (action->toolTip() == QStringLiteral("Float dialog") || action->toolTip() == QStringLiteral("Dock dialog"))
            return action;
    return nullptr;
}
} // namespace

TEST(MainFloater, theNavigatorsFloatButtonFloatsItExpandedBesideTheColumnAndDocksItCollapsed)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.setGeometry(QRect(40, 30, 1100, 760));
    floater.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floater));
    CqvDockWidgetContainer container;
    CqvDockWidget* navigator = floater.createNavigatorDock(new QFrame, &container);
    ASSERT_NE(navigator, nullptr);
    ASSERT_FALSE(navigator->isFloating());
    ASSERT_FALSE(navigator->isExpanded());
    // Fetched once and triggered twice: the same action floats the dock the first time and docks
    // it the second.
    QAction* button = floatAction(navigator);
    ASSERT_NE(button, nullptr);

    button->trigger();
    EXPECT_TRUE(navigator->isFloating());
    EXPECT_TRUE(navigator->isExpanded());
    EXPECT_TRUE(navigator->isVisible());
    // Its place: 405 pixels right of the window's left edge, 24 above its bottom.
    const QRect window = floater.geometry();
    EXPECT_EQ(navigator->geometry().left(), window.left() + 405);
    // QRect::bottom() is top + height - 1. For a window at y 30 with a height of 760 it is 789, so
    // a navigator 200 pixels high would have its top at 789 - 200 - 24 = 565. The left edge is at
    // 40 + 405 = 445.
    EXPECT_EQ(navigator->geometry().top(), window.bottom() - navigator->height() - 24);

    // Asked to float while it floats, it stays where the user moved it.
    navigator->move(navigator->pos() + QPoint(30, -20));
    // Read back after the move instead of being computed, so that a correction by the window
    // system does not count as a change made by showNavigator.
    const QPoint moved = navigator->pos();
    floater.showNavigator(true);
    EXPECT_EQ(navigator->pos(), moved);

    button->trigger();
    EXPECT_FALSE(navigator->isFloating());
    EXPECT_FALSE(navigator->isExpanded());
    EXPECT_TRUE(navigator->isVisible());
}

// The saved record says floating but has an empty rectangle, which means that no place is known.
// The navigator then goes to the same spot as with its float button, even though the window has
// not been shown yet.
TEST(MainFloater, aSavedFloatingNavigatorWithoutPlaceGoesBesideTheColumn)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    floater.setGeometry(QRect(20, 10, 1000, 700));
    CqvDockWidgetContainer saved;
    saved.setStates({SqvDialogItemState(QStringLiteral("qvNavigator"), false, true, true, true, true, QRect())});
    CqvDockWidget* navigator = floater.createNavigatorDock(new QFrame, &saved);
    ASSERT_NE(navigator, nullptr);
    EXPECT_TRUE(navigator->isFloating());
    // If the window keeps its rectangle, its left edge at 20 puts the navigator at 425. Its top is
    // measured from the window's bottom at 10 + 700 - 1 = 709.
    EXPECT_EQ(navigator->geometry().left(), floater.geometry().left() + 405);
    EXPECT_EQ(navigator->geometry().top(), floater.geometry().bottom() - navigator->height() - 24);
}

TEST(MainFloater, theToolAreasAnimationsTakeTheDurationOfTheOptionsWhenTheyAreApplied)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options object is shared by the whole program, so the old duration is kept here and
    // written back at the end; otherwise later tests would run with another one.
    const unsigned before = options.getDockWidgetAnimationDuration();
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    QtAddons::CqvScrollArea* area = floater.getToolScrollArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getAnimationDuration(), int(before)) << "the window starts with the options' duration";
    options.setDockWidgetAnimationDuration(0);
    // The scroll area holds a copy of the duration. Changing the option alone must not reach it,
    // only updateScrollAnimationDuration does that.
    EXPECT_EQ(area->getAnimationDuration(), int(before)) << "until it is applied";
    floater.updateScrollAnimationDuration();
    EXPECT_EQ(area->getAnimationDuration(), 0);

    // With no duration a dock scrolled into view moves without a fade; with one it fades.
    floater.resize(700, 300);
    floater.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&floater));
    std::vector<CqvDockWidget*> docks;
    // Six docks of at least 200 pixels in a window 300 high, so the last one is far out of view
    // and scrolling to it has to cover a distance.
    for (int i = 0; i < 6; ++i) {
        docks.push_back(panelDock(QStringLiteral("tall%1").arg(i), 200));
        floater.addDockWidget(docks.back());
        docks.back()->show();
    }
    QCoreApplication::processEvents();
    // Back to the top before each of the two scrolls, because a dock already in view would need no
    // movement and so could not show whether there is a fade.
    floater.setScrollPosition(0);
    floater.scrollToDockWidget(docks.back());
    EXPECT_FALSE(area->isFading());
    options.setDockWidgetAnimationDuration(200);
    floater.updateScrollAnimationDuration();
    floater.setScrollPosition(0);
    floater.scrollToDockWidget(docks.back());
    // Asked right after the call, while the 200 ms are still running. The wait that follows makes
    // sure that the fade also comes to an end.
    EXPECT_TRUE(area->isFading());
    EXPECT_TRUE(waitUntil([&] { return !area->isFading(); }));
    options.setDockWidgetAnimationDuration(before);
}

// The dock column scrolls only up and down: a dock wider than its inside would be cut off at the
// right with its title buttons under the scroll bar. The column grows to the widest dock.
TEST(MainFloater, theColumnGrowsToItsWidestDockBesideTheScrollBar)
{
    SqvFloaterFixture fixture;
    CqvMainFloater& floater = fixture.floater;
    // Wide enough that the window itself does not limit how far the column can grow.
    floater.resize(1400, 800);
    floater.show();
    auto* wide = new QWidget;
    auto* layout = new QVBoxLayout(wide);
    auto* body = new QLabel(QStringLiteral("wide"), wide);
    // More than the 330 pixels that the other tests take as the column's least width, so the dock
    // cannot fit unless the column grows.
    body->setMinimumWidth(460);
    layout->addWidget(body);
    auto* dock = new CqvDockWidget(QStringLiteral("wide"), QStringLiteral("Wide"), wide, 1, true, true, false, 0,
        true, true, true, nullptr, nullptr);
    floater.addDockWidget(dock);
    dock->show();
    QScrollArea* area = floater.getToolScrollArea();
    // The viewport is the column's inside without the scroll bar, so comparing it with the dock's
    // least width already leaves room for the bar.
    ASSERT_TRUE(waitUntil([&] { return area->viewport()->width() >= dock->minimumSizeHint().width(); }))
        << "viewport " << area->viewport()->width() << " for a dock of " << dock->minimumSizeHint().width();
    // Every title button lies left of the scroll bar.
    const QRect bar(area->verticalScrollBar()->mapTo(&floater, QPoint(0, 0)), area->verticalScrollBar()->size());
    for (QAbstractButton* button : dock->findChildren<QAbstractButton*>()) {
        // A hidden button may keep an old position under the bar, which would fail the check
        // without anyone seeing an overlap.
        if (!button->isVisible()) continue;
        const QRect rect(button->mapTo(&floater, QPoint(0, 0)), button->size());
        EXPECT_FALSE(rect.intersects(bar)) << button->objectName().toStdString();
    }
    EXPECT_TRUE(floater.grab().save(screenPath(QStringLiteral("floater_wide_dock.png"))));
}
