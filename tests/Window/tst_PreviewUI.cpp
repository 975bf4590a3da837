// The scanning window's controller without a preview manager: its actions and groups, the
// remembered window geometries, the windows it builds and the enabled states it derives from what runs.
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Control/qvProcessBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Scan/qvScanFrame.h"
#include "Jobs/qvSourceInfo.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDialogs.h"
#include "Window/qvPreviewUIDocks.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvWindowGeometryStore.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

namespace {
// Looks only at direct children of the holder, so actions belonging to menus or other nested
// objects are not counted. The children come in the order they were created, which the index
// checks in the next test depend on.
QList<QAction*> formActions(const CqvPreviewUI& ui)
{
    return ui.getActionHolder()->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

// ---- actions ----

TEST(PreviewUIActions, theFormHoldsEveryActionOnceInDeclarationOrderWithItsUntranslatedTexts)
{
    CqvPreviewUI ui;
    const QList<QAction*> actions = formActions(ui);
    // Asserted rather than expected, because the lines below read fixed positions of the list and
    // would run past its end if it were shorter.
    ASSERT_EQ(actions.size(), 163);
    QSet<QString> names;
    // The set drops repeated names, so reaching the same 163 as the list proves that no two
    // actions share a name. A duplicate would make a lookup through findAction ambiguous.
    for (QAction* action : actions) names.insert(action->objectName());
    EXPECT_EQ(names.size(), 163);
    EXPECT_EQ(actions.first()->objectName(), QStringLiteral("actionWorkflowActivate"));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("actionPrescanCancel"));
    EXPECT_EQ(actions[13]->objectName(), QStringLiteral("actionFilterHistogramOnOff"));
    EXPECT_EQ(actions.last()->objectName(), QStringLiteral("actionCheckForOutdatedFrameworks"));
    EXPECT_EQ(ui.getActionHolder()->objectName(), QStringLiteral("qvPreviewUI_actions"));

    // A null tool tip means the row leaves it unchecked. That is used for actionZRX, whose long
    // rich text is compared by its beginning further down.
    struct Text { const char* action; const char* text; const char* toolTip; };
    const Text texts[] = {
        {"actionPrescanZoom", " Zoom In", "Zoom in"},
        {"actionZRX", "  ZRX  ", nullptr},
        {"actionColor24", "48 → 24 Bit", "Select output color format and bit depth"},
        {"actionFocusManual", "Manual Focus", "Open manual autofocus dialog"},
        {"actionQuit", "Quit", ""},
        {"actionFilterHistogramOnOff", "", ""},
    };
    for (const Text& t : texts) {
        QAction* action = ui.findAction(QLatin1String(t.action));
        ASSERT_NE(action, nullptr) << t.action;
        // The table is read as UTF-8 because the text of actionColor24 contains an arrow, which a
        // Latin-1 conversion would break into several characters.
        EXPECT_EQ(action->text(), QString::fromUtf8(t.text)) << t.action;
        // An empty tool tip reads back as the text; the form sets none for these.
        if (t.toolTip && *t.toolTip) EXPECT_EQ(action->toolTip(), QString::fromUtf8(t.toolTip)) << t.action;
    }
    // Without an icon text of its own a QAction derives one from its text, which would give
    // "Manual Focus" here. The short form proves that the form sets it separately.
    EXPECT_EQ(ui.findAction(QStringLiteral("actionFocusManual"))->iconText(), QStringLiteral("ManF"));
    EXPECT_TRUE(ui.findAction(QStringLiteral("actionZRX"))->toolTip().startsWith(
        QStringLiteral("<html><head/><body><p align=\"justify\">Toggles ZRX  mode.")));
    EXPECT_EQ(ui.findAction(QStringLiteral("nothing")), nullptr);
}

TEST(PreviewUIActions, shortcutsAreDistinctSingleStrokesAndQuitHasTwo)
{
    CqvPreviewUI ui;
    // Maps each key to the action that owns it. emplace refuses a key that is already present, so
    // a shortcut given to two actions fails at the second one, and the message names that action
    // and the key.
    std::map<QString, QString> owners;
    for (QAction* action : formActions(ui)) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            const QString key = shortcut.toString(QKeySequence::PortableText);
            // a chord would wait for its second stroke: every shortcut is one stroke
            EXPECT_EQ(shortcut.count(), 1) << action->objectName().toStdString() << ": " << key.toStdString();
            EXPECT_TRUE(owners.emplace(key, action->objectName()).second)
                << key.toStdString() << " shared by " << action->objectName().toStdString();
        }
    }
    // Counts keys and not actions: actionQuit alone puts two entries in the map.
    EXPECT_EQ(owners.size(), 45u);
    const QList<QKeySequence> quit = ui.ui().actionQuit->shortcuts();
    // The order is part of the check. Qt treats the first key in the list as the primary shortcut,
    // the one shown beside a menu entry.
    EXPECT_EQ(quit, (QList<QKeySequence> {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)}));
    EXPECT_EQ(ui.ui().actionPrescanZoom->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
}

TEST(PreviewUIActions, eachQuitKeyAloneTriggersQuit)
{
    CqvPreviewUI ui;
    QAction* quit = ui.ui().actionQuit;
    QWidget window;
    // A shortcut works only through a widget that carries its action, so a bare window is enough
    // here and the main window need not be built.
    window.addAction(quit);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt delivers window shortcuts only in the active window. Without this wait the key clicks
    // could come too early and the counts would stay at 0.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, NqvTestEnv::kPatienceMs));
    QSignalSpy triggered(quit, &QAction::triggered);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Q, Qt::ControlModifier}, {Qt::Key_F4, Qt::AltModifier}};
    for (const auto& [key, modifiers] : keys) {
        // Emptied for each key so that both are held to exactly one trigger. Without it the second
        // key would see a count of 2.
        triggered.clear();
        QTest::keyClick(&window, key, modifiers);
        EXPECT_EQ(triggered.size(), 1) << QKeySequence(int(key) | int(modifiers)).toString().toStdString();
    }
}

TEST(PreviewUIActions, checkableFlagsTwinsAndIconsFollowTheForm)
{
    CqvPreviewUI ui;
    int checkable = 0;
    for (QAction* action : formActions(ui)) {
        if (!action->isCheckable()) continue;
        ++checkable;
        // Of the checkable actions, actionShowMasksToggle is the one that starts checked. The
        // comparison covers both directions, so another action that starts checked fails as well.
        EXPECT_EQ(action->isChecked(), action->objectName() == QLatin1String("actionShowMasksToggle"))
            << action->objectName().toStdString();
    }
    EXPECT_EQ(checkable, 16);
    EXPECT_FALSE(ui.ui().actionOriginalFile->isCheckable());
    EXPECT_FALSE(ui.ui().actionOriginalReflective->isCheckable());
    EXPECT_TRUE(ui.ui().actionOriginalTransparency6x12->isCheckable());

    const char* const twinned[] = {"actionFilterHistogram", "actionFilterGradation", "actionFilterGlobal_CC",
        "actionFilterSelective_CC", "actionFilterTORM", "actionFilterPLIX", "actionFilterUSM", "actionFilterCloneTool",
        "actionFilterDescreening", "actionFilteriQLR", "actionFilterQLR", "actionFilterMZWR", "actionFilterManPipMid"};
    // A twin is found by adding "OnOff" to the filter's name, so actionFilterUSM leads to
    // actionFilterUSMOnOff. A filter renamed without its twin fails at the assertion below.
    for (const char* name : twinned) {
        QAction* twin = ui.findAction(QLatin1String(name) + QLatin1String("OnOff"));
        ASSERT_NE(twin, nullptr) << name;
        EXPECT_FALSE(twin->icon().pixmap(24, QIcon::Normal, QIcon::Off).isNull()) << name;
        // The active picture differs from the plain one.
        EXPECT_NE(twin->icon().pixmap(24, QIcon::Normal, QIcon::On).toImage(),
            twin->icon().pixmap(24, QIcon::Normal, QIcon::Off).toImage()) << name;
    }
    // These four have no switchable twin, so code that adds the suffix to a filter's name must be
    // ready for findAction to return null.
    for (const char* name : {"actionFilterTonaquist", "actionFilterDSKToggle", "actionFilterManPipWhite", "actionFilterManPipBlack"})
        EXPECT_EQ(ui.findAction(QLatin1String(name) + QLatin1String("OnOff")), nullptr) << name;

    // Every icon the form names resolves, the doubled slash and the print layout's logo included.
    int withIcon = 0;
    for (QAction* action : formActions(ui)) {
        if (action->icon().isNull()) continue;
        ++withIcon;
        // A QIcon made from a file name is not null even when the file cannot be read. Only the
        // pixmap shows whether the picture really loads.
        EXPECT_FALSE(action->icon().pixmap(24).isNull()) << action->objectName().toStdString();
    }
    EXPECT_GT(withIcon, 100);
    EXPECT_FALSE(ui.ui().actionWorkflowActivate->icon().pixmap(24).isNull());
    EXPECT_FALSE(ui.ui().actionPaginor->icon().pixmap(24).isNull());
    EXPECT_FALSE(ui.ui().actionHotFolder->icon().pixmap(24, QIcon::Normal, QIcon::On).isNull());
    EXPECT_TRUE(ui.ui().actionQuit->icon().isNull());
}

// updateScanActions takes whether the source holds several images and its type. The batch action
// turns into the feeder run only for true with type 1; true with 0 and false with 1 both leave its
// data at 2, the run over all frames. getScanAction looks an action up by that data, so the same
// action answers to kScanAll first and to kScanFeeder later.
TEST(PreviewUIActions, batchScanCarriesTheFeederModeOnlyOnAMultiImageSourceWithAType)
{
    CqvPreviewUI ui;
    QActionGroup* scan = ui.findActionGroup(QStringLiteral("actiongrpscan"));
    ASSERT_EQ(scan, ui.getScanActionGroup());
    ASSERT_EQ(scan->actions().size(), 2);
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanActive), ui.ui().actionScanStart);
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanAll), ui.ui().actionScanStartBatch);
    ui.updateScanActions(true, 0);
    EXPECT_EQ(ui.ui().actionScanStartBatch->data().toInt(), 2);
    ui.updateScanActions(true, 1);
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanFeeder), ui.ui().actionScanStartBatch);
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(),
        QStringLiteral("Start Scan of active Frame on all Images of the current Feeder"));
    // Going back must undo both the data and the tool tip, otherwise the button would announce a
    // feeder run while starting one over all frames.
    ui.updateScanActions(false, 1);
    EXPECT_EQ(ui.ui().actionScanStartBatch->data().toInt(), 2);
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(), QStringLiteral("Start Scan for all frames"));
}

// ---- geometry store ----

TEST(WindowGeometryStore, restoredSizeTable)
{
    // QRect counts its last pixel, so right() is 1919 and bottom() is 1079. The expected sizes
    // below come from these values and not from 1920 and 1080.
    const QRect fullHd(0, 0, 1920, 1080);
    struct Case { const char* name; QSize remembered; QSize fallback; QPoint corner; QSize expected; };
    // A remembered size is cut to 50 pixels inside the screen edge: 1919 - 50 = 1869 and 1079 - 50
    // = 1029, whatever the corner is. With neither a remembered nor a default size the window
    // fills the space from its corner: 1919 - 50 - 400 = 1469 and 1079 - 50 - 100 = 929. QSize()
    // is invalid and QSize(0, 0) is empty, and both count as nothing remembered.
    const Case cases[] = {
        {"remembered fits", QSize(800, 600), QSize(), QPoint(400, 0), QSize(800, 600)},
        {"remembered larger than the screen", QSize(2500, 1600), QSize(), QPoint(400, 0), QSize(1869, 1029)},
        {"default without memory", QSize(), QSize(640, 480), QPoint(0, 0), QSize(640, 480)},
        {"neither: corner to 50 inside", QSize(), QSize(), QPoint(400, 100), QSize(1469, 929)},
        {"empty memory falls back to default", QSize(0, 0), QSize(300, 200), QPoint(0, 0), QSize(300, 200)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CqvWindowGeometryStore::restoredSize(c.remembered, c.fallback, c.corner, fullHd), c.expected) << c.name;
}

TEST(WindowGeometryStore, defaultsStoredGroupsAndSavingRoundTrip)
{
    // Declared first and so destroyed last: the stores below go before prefs, and prefs goes
    // before the directory that holds its database file.
    QTemporaryDir dir;
    CqvPreferences prefs(dir.filePath(QStringLiteral("Prefs.db")), QStringLiteral("tst_geometry_store"));
    prefs.init();
    {
        // The inner scope ends the store's life, and that is what writes the geometries. The group
        // is read back only after it.
        CqvWindowGeometryStore store(&prefs);
        QPoint pos;
        ASSERT_TRUE(store.findPosition("Document", &pos));
        EXPECT_EQ(pos, QPoint(400, 0));
        ASSERT_TRUE(store.findPosition("Main", &pos));
        EXPECT_EQ(pos, QPoint(0, 0));
        // A recognisable value, to show that findSize leaves its output alone when it finds
        // nothing. A caller can thus put its default in the variable beforehand.
        QSize size(7, 7);
        EXPECT_FALSE(store.findSize("Document", &size));
        EXPECT_EQ(size, QSize(7, 7));
        store.setPosition("Main", QPoint(10, 20));
        store.setPosition("Main", QPoint(-30, 40)); // the last move wins
        store.setPosition("Extra", QPoint(5, 6));
        store.setSize("Document", QSize(1000, 700));
    } // saves as it goes
    const CqvParameterSet stored = prefs.readGroup("WindowPos");
    EXPECT_TRUE(stored.contains("Extra"));
    CqvWindowGeometryStore again(&prefs);
    // Main and Extra were set above, and Document is present with its default position although
    // only its size was set.
    EXPECT_EQ(again.positions().size(), 3u); // "id" of the group is no window
    QPoint pos;
    ASSERT_TRUE(again.findPosition("Main", &pos));
    // The negative coordinate comes back unchanged. The store keeps what it was given, and fitting
    // a window to the screen is left to restoreWindow.
    EXPECT_EQ(pos, QPoint(-30, 40));
    ASSERT_TRUE(again.findPosition("Document", &pos));
    EXPECT_EQ(pos, QPoint(400, 0));
    QSize size;
    ASSERT_TRUE(again.findSize("Document", &size));
    EXPECT_EQ(size, QSize(1000, 700));
}

TEST(WindowGeometryStore, aRealWindowIsBroughtOntoTheScreenAndKeptInsideIt)
{
    QTemporaryDir dir;
    CqvPreferences prefs(dir.filePath(QStringLiteral("Prefs.db")), QStringLiteral("tst_geometry_restore"));
    prefs.init();
    CqvWindowGeometryStore store(&prefs);
    // The available area leaves out task bars and docks and need not start at 0, so the remembered
    // position is built relative to it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Remembered left of the screen and larger than it.
    store.setPosition("Far", QPoint(area.left() - 500, area.top() + 10));
    // Three times the screen in both directions, so the size limit must take effect on any screen
    // the test runs on.
    store.setSize("Far", QSize(area.width() * 3, area.height() * 3));
    QWidget window;
    // No default size is needed here because one is remembered under this name. The stored
    // position starts 500 pixels left of the screen, so it has to be moved as well as the size
    // being cut.
    store.restoreWindow("Far", &window, QSize());
    EXPECT_TRUE(area.contains(window.pos())) << window.pos().x() << "," << window.pos().y();
    EXPECT_LE(window.width(), area.right() - 50);
    EXPECT_LE(window.height(), area.bottom() - 50);
    // A window without memory takes the default size.
    QWidget fresh;
    store.restoreWindow("Unknown", &fresh, QSize(320, 200));
    EXPECT_EQ(fresh.size(), QSize(320, 200));
}

// ---- the windows ----

namespace {
// Builds a complete window in scanner mode. The member ui is already constructed when the
// constructor body runs, so the mode is set in time for init, which creates the windows and menus
// by it, but not for the constructor of ui. The mode is process-wide, so a test that changes it
// has to put it back.
struct SqvWindowFixture
{
    SqvWindowFixture()
    {
        NqvSystem::setImageFileMode(false);
        // With an empty list the window takes the scan modes from the scanner's own description.
        ui.init(std::vector<int>());
    }
    CqvPreviewUI ui;
};
} // namespace

TEST(PreviewUIWindow, initBuildsTheFloaterWithTheDocumentWindowAndTheStatusDockOnce)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    ASSERT_TRUE(ui.isInitialised());
    CqvMainFloater* floater = ui.getMainFloater();
    ASSERT_NE(ui.getDocumentWindow(), nullptr);
    EXPECT_TRUE(floater->isAncestorOf(ui.getDocumentWindow()));
    EXPECT_EQ(ui.getMainWidget(), floater);
    CqvDockWidget* dock = ui.getStatusDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Scanner Status"));
    EXPECT_TRUE(dock->isAncestorOf(ui.getStatusWidget()));

    // Collapsed first so that the call has something to do. showScannerStatusDock must open the
    // existing dock, and the count below shows that it does not add a second one of the same name.
    dock->setExpanded(false);
    ui.showScannerStatusDock();
    EXPECT_TRUE(dock->isExpanded());
    EXPECT_EQ(floater->findChildren<CqvDockWidget*>(QStringLiteral("qvScannerStatus")).size(), 1);
    ui.init(std::vector<int>()); // a second call builds nothing
    // The same pointer as before the second init, so pointers and connections that other code
    // holds to the floater stay valid.
    EXPECT_EQ(ui.getMainFloater(), floater);

    // The windows report their moves to the store.
    emit ui.getDocumentWindow()->signalWindowMovedTo("Document", QPoint(123, 45));
    // The signal is emitted by hand, so the check does not depend on a window manager really
    // moving the window. It passes only if init connected the document window to the store.
    QPoint pos;
    ASSERT_TRUE(ui.getWindowGeometries()->findPosition("Document", &pos));
    EXPECT_EQ(pos, QPoint(123, 45));

    floater->resize(1100, 760);
    floater->show();
    // Lets the layout and the first painting finish, since the grab below would otherwise show a
    // half-built window.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview_window.png")));
    floater->close();
}

TEST(PreviewUIWindow, groupsCarryTheirNamesAndData)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    struct Group { const char* name; std::vector<std::pair<const char*, QVariant>> members; };
    // A sample from each group, with the number or text its actions carry as data. The counts
    // after the loop catch actions added to or lost from the larger groups. A handler that learns
    // only which action of a group fired can tell them apart by this data, so a changed value
    // changes what a button does.
    const Group groups[] = {
        {"actiongrpauto", {{"actionAutoStandard", 1}, {"actionAutoCCR", 2}, {"actionAutoReset", 3}, {"actionAutoOstrel", 18}}},
        {"actiongrpmanpip", {{"actionFilterManPipWhite", 3}, {"actionFilterManPipMid", 2}, {"actionFilterManPipBlack", 1}}},
        {"actiongrpit8", {{"actionIT8Calibration", 1}, {"actionIT8AdvancedSingle", 2}, {"actionIT8AdvancedMulti", 3}}},
        {"actiongrpzoom", {{"actionPrescanZoom", -1.0}, {"actionPrescanZoomOut", -2.0}}},
        {"actiongrporientation", {{"actionPrescanRotateCCW", 3}, {"actionPrescanRotateCW", 4}, {"actionPrescanHFlip", 1}}},
        {"actiongrpcmode", {{"actionColor24", 1}, {"actionColor1BW", 9}, {"actionColor32Quorra", 8}}},
        {"actiongrpposneg", {{"actionposnegPositive", 1}, {"actionposnegKodachrome", 2}, {"actionposnegNegative", 3}}},
        {"actiongrporiginal", {{"actionOriginalFile", 9}, {"actionOriginalTransparency6x12", 12},
                                  {"actionOriginalTransparency35mmFilm", 11}}},
        {"actiongrpfilter", {{"actionFilterQLR", QStringLiteral("QLRx - Dust and Scratch Removal")}}},
    };
    for (const Group& g : groups) {
        QActionGroup* group = ui.findActionGroup(QLatin1String(g.name));
        ASSERT_NE(group, nullptr) << g.name;
        EXPECT_TRUE(group->isExclusive()) << g.name;
        for (const auto& member : g.members) {
            QAction* action = ui.findAction(QLatin1String(member.first));
            EXPECT_EQ(action->actionGroup(), group) << member.first;
            EXPECT_EQ(action->data(), member.second) << member.first;
        }
    }
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpauto"))->actions().size(), 16);
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrporiginal"))->actions().size(), 12);
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpframe"))->actions().size(), 8);
    // QVariant compares numbers across types, so the loop above would accept an integer -1 for
    // -1.0. The stored type is therefore checked on its own.
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpzoom"))->actions().first()->data().type(), QVariant::Double);
    // The Deepstack toggle, alone in its group, wears the picture of a frame without Deepstack
    // from the wiring on: the form gives it none.
    QAction* deepstack = ui.ui().actionFilterDSKToggle;
    EXPECT_EQ(deepstack->actionGroup(), ui.findActionGroup(QStringLiteral("actiongrpdsk")));
    ASSERT_FALSE(deepstack->icon().isNull());
    // Compared as images because each pixmap is a separate object. The picture must equal the one
    // the tool bar code draws for "dsk" in the off state.
    EXPECT_EQ(deepstack->icon().pixmap(32, 32).toImage(),
        CqvPreviewUIToolBars::getButtonPixmap(QStringLiteral("dsk"), false).toImage());
    // The zoom group follows the window's signal.
    emit ui.signalSetZoomGroupDisabled(true);
    // One member is enough, because a QActionGroup passes its enabled state on to its actions.
    EXPECT_FALSE(ui.ui().actionPrescanZoomOut->isEnabled());
    emit ui.signalSetZoomGroupDisabled(false);
    EXPECT_TRUE(ui.ui().actionPrescanZoomOut->isEnabled());
}

// ---- operation state ----

TEST(PreviewUIOperationState, runningStatesTable)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    // The scan mode lives in options shared by the whole process, so the test sets it itself
    // instead of relying on what an earlier test left.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
    // An autofocus scanner shows its focus group; the reflective original offers positive only.
    CqvBitmapHead description;
    description.parameterSet().setValue("HasAutoFocus", 1);
    ui.setScannerCaps(description, SqvScannerCaps());
    ui.setOriginal(1);
    const Ui_qvPreviewUI_actions& a = ui.ui();
    // Without a preview area there is no front frame: any run holds the scan actions.
    struct Case { const char* name; bool running; bool batch; bool scan; bool prescan; bool original; };
    // All rows act on the same window, so the last one shows that a finished run gives the
    // controls back. It also passes the batch flag with nothing running, which must hold nothing.
    const Case cases[] = {
        {"idle", false, false, true, true, true},
        {"single run without a front frame", true, false, false, false, false},
        {"batch run", true, true, false, false, false},
        {"idle again", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        ui.adaptForRunningOperation(c.running, c.batch);
        EXPECT_EQ(a.actionScanStart->isEnabled(), c.scan) << c.name;
        // actionFocusNone can be in this list only because an autofocus scanner was described
        // above. Without one its group is hidden, and Qt reports a hidden action as disabled.
        for (QAction* action : {a.actionPrescanStart, a.actionOverview, a.actionEject, a.actionLoad, a.actionIT8Calibration,
                 a.actionShow_Jobs, a.actionShow_Jobs_MenuBar, a.actionWorkflowActivate, a.actionFocusNone, a.actionFrameDelete})
            EXPECT_EQ(action->isEnabled(), c.prescan) << c.name << " " << action->objectName().toStdString();
        EXPECT_EQ(a.actionOriginalReflective->isEnabled(), c.original) << c.name;
        EXPECT_EQ(a.actionposnegPositive->isEnabled(), c.original) << c.name;
        // Stays off even when idle, since the original is reflective. Freeing the controls after a
        // run must not switch every action on without asking what the original allows.
        EXPECT_FALSE(a.actionposnegNegative->isEnabled()) << c.name;
        EXPECT_EQ(a.actionPrinterCalibration->isEnabled(), !c.running) << c.name;
    }

    // A running prescan or a zoomed preview keeps the original and film controls off after any call.
    ui.setPrescanRunning(true);
    // The arguments say that nothing runs, but the prescan flag set before is kept apart from them
    // and still holds the original. actionPrescanStart stays enabled because it follows the
    // arguments.
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionOriginalReflective->isEnabled());
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());
    ui.setPrescanRunning(false);
    ui.setPreviewZoomed(true);
    // The same rule for the zoom flag: each flag is cleared before the next one is tried, so every
    // failure points to a single cause.
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionposnegPositive->isEnabled());
    ui.setPreviewZoomed(false);
    ui.adaptForRunningOperation(false, false);
    EXPECT_TRUE(a.actionposnegPositive->isEnabled());

    // The workflow wizard holds the original and film controls while nothing runs.
    CqvSingleton<CqvRWSOptions>::instance().setActive(true);
    // Only the choice of original and film is taken from the user while the wizard is active;
    // starting a scan stays possible, as the third check shows.
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionOriginalReflective->isEnabled());
    EXPECT_FALSE(a.actionposnegPositive->isEnabled());
    EXPECT_TRUE(a.actionScanStart->isEnabled());
    // The wizard's options are shared by the process, so leaving them active would disable these
    // controls in the tests that follow.
    CqvSingleton<CqvRWSOptions>::instance().setActive(false);
    ui.adaptForRunningOperation(false, false);
    EXPECT_TRUE(a.actionOriginalReflective->isEnabled());

    // A transparency scan mode keeps the printer calibration off.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(2);
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionPrinterCalibration->isEnabled());
    // Back to the reflective mode the test started with, for the tests that share these options.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
}

// slotSetScannerBlocked takes the blocked state and whether the run was cancelled. It recomputes
// the controls only when this pair differs from the last one, so a call that repeats the pair is
// not a way to refresh them.
TEST(PreviewUIOperationState, scannerBlockHoldsTheControlsAndARepeatedReleaseChangesNothing)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    const Ui_qvPreviewUI_actions& a = ui.ui();
    ui.slotSetScannerBlocked(true, false);
    EXPECT_TRUE(ui.operationState().isScannerBlocked());
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    EXPECT_FALSE(a.actionOriginalTransparency->isEnabled());
    ui.slotSetScannerBlocked(false, false);
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());
    EXPECT_TRUE(a.actionOriginalTransparency->isEnabled());
    // The same release again changes nothing, even a state set meanwhile by hand.
    a.actionPrescanStart->setEnabled(false);
    // The action was switched off by hand as a marker: a recomputation would enable it again, so
    // finding it still off proves that the repeated call did nothing.
    ui.slotSetScannerBlocked(false, false);
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    // A cancelled run is a new state and recomputes.
    ui.slotSetScannerBlocked(false, true);
    // The pair went from (false, false) to (false, true). The scanner is as free as before, but
    // the new pair counts as a change, so the marker is overwritten.
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());

    ui.setZRXActionEnabled(false);
    EXPECT_FALSE(a.actionZRX->isEnabled());
}

// An opening's source change holds the window's commands while the state is "processing"; the
// prescan may release the scanner before the source change ends. The commands come back when
// the processing state does, whichever of the two ends last.
TEST(PreviewUIOperationState, theCommandsARunHoldsComeBackWhenTheProcessingStateEnds)
{
    // Both modes are run because the colour mode actions are among the held commands only checked
    // with image files, while the jobs and workflow commands are checked in both.
    for (const bool imageFiles : {true, false}) {
        SCOPED_TRACE(imageFiles);
        NqvSystem::setImageFileMode(imageFiles);
        {
            CqvPreviewUI ui;
            ui.init(std::vector<int>());
            const Ui_qvPreviewUI_actions& a = ui.ui();
            ui.adaptForRunningOperation(false, false);
            ASSERT_TRUE(a.actionPrescanStart->isEnabled());
            ui.operationState().setProcessingState(1);
            // Blocks and releases the scanner while the processing state is still 1, the order in
            // which a release comes too early. actionShow_Jobs must stay off after it, since the
            // state and not the scanner holds it now.
            ui.slotSetScannerBlocked(true, false);
            ui.slotSetScannerBlocked(false, false);
            EXPECT_FALSE(a.actionShow_Jobs->isEnabled());
            if (imageFiles) EXPECT_FALSE(a.actionColor48->isEnabled());
            // Setting the state back is enough to free the commands. No call to
            // adaptForRunningOperation follows, so the state has to trigger the recomputation
            // itself.
            ui.operationState().setProcessingState(0);
            EXPECT_TRUE(a.actionShow_Jobs->isEnabled());
            EXPECT_TRUE(a.actionWorkflowActivate->isEnabled());
            if (imageFiles) EXPECT_TRUE(a.actionColor48->isEnabled());
            // A batch taking the state holds them at once.
            ui.operationState().setProcessingState(2);
            EXPECT_FALSE(a.actionShow_Jobs->isEnabled());
            ui.operationState().setProcessingState(0);
        }
        // Reset after the inner scope, so the window is taken down in the same mode it was built
        // in.
        NqvSystem::setImageFileMode(false);
    }
}

// ---- tool bar actions, focus and offline mode ----

TEST(PreviewUIWindow, workflowToolBarActionsFollowTheMode)
{
    {
        // The scope destroys the scanner window before the mode is switched below, so no window
        // lives through a change of mode.
        SqvWindowFixture fixture;
        const QList<QAction*>& actions = fixture.ui.getToolBarActions();
        ASSERT_EQ(actions.size(), 11);
        EXPECT_EQ(actions.first(), fixture.ui.ui().actionPrescanStart);
        EXPECT_EQ(actions.last(), fixture.ui.ui().actionShare);
        EXPECT_EQ(fixture.ui.ui().actionScanStart->text(), QStringLiteral("Scan"));
    }
    // The mode has to be set before init, because the tool bar list, the texts and the dock title
    // are chosen while the window is built.
    NqvSystem::setImageFileMode(true);
    CqvPreviewUI ui;
    ui.init(std::vector<int>());
    const QList<QAction*>& actions = ui.getToolBarActions();
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions[0], ui.ui().actionZRX);
    EXPECT_EQ(actions[1], ui.ui().actionOpen);
    // The light-off action must directly follow fullscreen. If both were missing, indexOf would
    // give -1 for each, and -1 + 1 = 0 would still not equal -1, so the check cannot pass by
    // accident.
    EXPECT_EQ(actions.indexOf(ui.ui().actionFullscreen) + 1, actions.indexOf(ui.ui().actionLightOff));
    EXPECT_EQ(ui.ui().actionScanStart->text(), QStringLiteral("Process"));
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(), QStringLiteral("Start processing for all frames"));
    EXPECT_EQ(ui.getStatusDock()->windowTitle(), QStringLiteral("Process Status"));
    EXPECT_EQ(ui.ui().actionposnegNegative->toolTip(), QStringLiteral("Select type of image material to process"));
    NqvSystem::setImageFileMode(false);
}

TEST(PreviewUIWindow, theFixedFocusScannerOffersItsTwoStopsInsteadOfTheAutofocusModes)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int before = options.getVendorAndScannerID();
    struct Case { int scanner; QStringList group; QString noneText; };
    // The second row needs any other scanner. It takes the one set before the test, or 0 when that
    // one is the fixed-focus scanner itself.
    const Case cases[] = {
        {525968, {QStringLiteral("actionFocusNone"), QStringLiteral("actionFocusFixed")}, QStringLiteral("Fix focus 0.0 mm")},
        {before == 525968 ? 0 : before,
            {QStringLiteral("actionFocusNone"), QStringLiteral("actionFocusAutoFocus"), QStringLiteral("actionFocusSearch"),
                QStringLiteral("actionFocusPick"), QStringLiteral("actionFocusManual")},
            QStringLiteral("AF off")},
    };
    for (const Case& c : cases) {
        // Set before the window is built, as init decides then which actions join the focus group.
        options.setVendorAndScannerID(c.scanner);
        SqvWindowFixture fixture;
        QStringList members;
        for (QAction* action : fixture.ui.findActionGroup(QStringLiteral("actiongrpfocus"))->actions())
            members << action->objectName();
        // Compares the order as well as the members, since the group's order is that in which its
        // actions were added.
        EXPECT_EQ(members, c.group) << c.scanner;
        EXPECT_EQ(fixture.ui.ui().actionFocusNone->text(), c.noneText) << c.scanner;
        if (c.scanner == 525968) {
            EXPECT_EQ(fixture.ui.ui().actionFocusFixed->text(), QStringLiteral("Fix focus 2.5 mm"));
            // The line break splits the label into two lines for display under an icon, while the
            // text used in menus stays on one line.
            EXPECT_EQ(fixture.ui.ui().actionFocusFixed->iconText(), QStringLiteral("Fix focus\n2.5 mm"));
        }
    }
    options.setVendorAndScannerID(before);
}

TEST(PreviewUIWindow, withoutWebAccessTheSevenOnlineActionsAreHidden)
{
    // Set before the fresh process is started so that it is inherited. The options look at the
    // variable only when they are first created, and in the test's own process an earlier test may
    // already have created them.
    qputenv("QMR_NO_HTTP", "1");
    const bool child = inFreshProcess();
    // The options read the switch once, when they are made.
    if (child) EXPECT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled());
    // By now the fresh process has created its options with web access off. The other process
    // clears the variable before it builds a window, so options first created there still see web
    // access on.
    qunsetenv("QMR_NO_HTTP");
    if (!child) {
        SqvWindowFixture online;
        EXPECT_TRUE(online.ui.ui().actionShare->isVisible());
        return;
    }
    SqvWindowFixture fixture;
    const Ui_qvPreviewUI_actions& a = fixture.ui.ui();
    for (QAction* action : {a.actionShare, a.actionSupport_request, a.actionShowSuportPage, a.actionVisit_Website,
             a.actionCheckForUpdates, a.actionGeneral_Help, a.actionShow_Movies})
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    // Counter-check that only the online entries disappear and not the help actions as a whole.
    EXPECT_TRUE(a.actionAbout->isVisible());
}

// The destructor must block until the worker has taken itself out with resetSessionModifier. That
// call arrives from another thread while the object is being destroyed, so the wait has to happen
// while the members the call uses still exist.
TEST(PreviewUIWindow, destructionWaitsForTheSessionWorkerToClearItself)
{
    auto* ui = new CqvPreviewUI;
    QObject worker;
    ui->setSessionModifier(&worker);
    std::atomic<bool> cleared {false};
    std::thread session([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Set before the call that lets the destructor go on. The other way round, delete could
        // return and the check could run before the flag was written.
        cleared = true;
        ui->resetSessionModifier();
    });
    // Blocks for roughly the 200 milliseconds the thread sleeps. A destructor that did not wait
    // would return with the flag still false.
    delete ui;
    EXPECT_TRUE(cleared.load());
    session.join();
}

TEST(PreviewUIOperationState, calibrationStatusTextsByScanner)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int before = options.getVendorAndScannerID();
    struct Case { int scanner; bool running; const char* text; };
    // The scanner id selects the wording for the running state: the first scanner calibrates its
    // CCD, the last one its lamp. The end reads "Done".
    const Case cases[] = {
        {2954120, true, "Calibrate CCD..."},
        {2954120, false, "Done"},
        {0x80001, true, "Calibrate lamp..."},
    };
    for (const Case& c : cases) {
        options.setVendorAndScannerID(c.scanner);
        CqvPreviewUI ui; // before the windows exist: the groups are skipped
        ui.slotAdaptForRunningOperation(c.running, 0);
        auto* label = ui.getStatusWidget()->findChild<QLabel*>(QStringLiteral("status_state_LBL"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QLatin1String(c.text)) << c.scanner;
        // The scan controls follow the same call even before init, when no action groups exist
        // yet.
        EXPECT_EQ(ui.ui().actionPrescanStart->isEnabled(), !c.running) << c.scanner;
    }
    options.setVendorAndScannerID(before);
}

// ---- mode buttons and scanner capabilities ----

namespace {
// A window whose scanner description carries the given capability parameters and scan modes.
struct SqvScannerWindow
{
    // The callback fills the parameter set, which goes in through setScannerCaps before init,
    // because init decides from the capabilities which actions to show and list. The modes default
    // to 1 and 2, reflective and transparency; an empty list makes the window use the modes in the
    // description.
    explicit SqvScannerWindow(const std::function<void(CqvParameterSet&)>& describe, const std::vector<int>& modes = {1, 2})
    {
        NqvSystem::setImageFileMode(false);
        CqvBitmapHead description;
        describe(description.parameterSet());
        ui.setScannerCaps(description, SqvScannerCaps());
        ui.init(modes);
    }
    CqvPreviewUI ui;
};

// Turns menu entries into comparable strings. Separators are skipped, and submenus and actions
// without an object name appear by their text, the rest by their name. The image menu therefore
// gives "actionOpen" for an action and "Recent" for a submenu, and each test must expect the
// matching form.
QStringList namesOf(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* action : actions)
        if (!action->isSeparator())
            names << (action->menu() || action->objectName().isEmpty() ? action->text() : action->objectName());
    return names;
}

// Compares the entry's text exactly, so a title with a trailing blank needs it in the argument
// too. Returns null when nothing matches, which the tests also use to show that a submenu is
// absent.
QMenu* submenuTitled(QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == title) return action->menu();
    return nullptr;
}

// Finds a menu by its object name anywhere below the floater, so it can be used only after init
// has built the windows.
QMenu* floaterMenu(const CqvPreviewUI& ui, const char* name)
{
    return ui.getMainFloater()->findChild<QMenu*>(QLatin1String(name));
}

// Restores the options a test changes.
struct SqvOptionsGuard
{
    // Must stay the first member: members are initialised in the order they are declared, and the
    // ones below read their values through it. The old values are thus taken when the guard is
    // created, so it belongs at the top of a test, before the first change. Being declared first
    // there, it also restores them after the test's windows are gone.
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const int scanner = o.getVendorAndScannerID();
    const int launcher = o.getLauncherKind();
    const int scanMode = o.getEffectiveScanMode();
    const int multiImageType = o.getMultiImageType();
    const bool multiImage = o.getMultiImageScanner();
    const bool ostrel = o.getOstrelModeUI();
    ~SqvOptionsGuard()
    {
        o.setVendorAndScannerID(scanner);
        o.setLauncherKind(launcher);
        o.setScanMode(scanMode);
        o.setMultiImageType(multiImageType);
        o.setMultiImageScanner(multiImage);
        o.setOstrelModeUI(ostrel);
    }
};
} // namespace

TEST(PreviewUIModeButtons, theScannersModesFillTheOriginalButtonAndTheScanmodeMenuInItsOrder)
{
    SqvOptionsGuard guard;
    // 13 has no action and is left out.
    SqvScannerWindow window([](CqvParameterSet&) {}, {1, 13, 2, 10});
    CqvPreviewUI& ui = window.ui;
    // The given order 1, 13, 2, 10 becomes reflective, transparency and 35 mm slide. Dropping 13
    // leaves neither a gap nor an empty entry.
    const QStringList expected = {QStringLiteral("actionOriginalReflective"), QStringLiteral("actionOriginalTransparency"),
        QStringLiteral("actionOriginalTransparency35mmSlide")};
    ASSERT_NE(ui.menus().getOriginalToolButton(), nullptr);
    EXPECT_EQ(namesOf(ui.menus().getOriginalToolButton()->actions()), expected);
    QMenu* scanmode = submenuTitled(floaterMenu(ui, "main_menuImage_MNU"), QStringLiteral("Scanmode"));
    ASSERT_NE(scanmode, nullptr);
    // The button and the menu must offer the same modes in the same order, so both are held to one
    // list.
    EXPECT_EQ(namesOf(scanmode->actions()), expected);
    EXPECT_EQ(namesOf(ui.menus().getPosNegToolButton()->actions()),
        QStringList({QStringLiteral("actionposnegPositive"), QStringLiteral("actionposnegKodachrome"),
            QStringLiteral("actionposnegNegative")}));

    // The original becomes the button's choice; a reflective one leaves only positive film.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Counts how often positive film is triggered for the user. Choosing transparency must leave
    // the film alone, so the count stays 0. Going back to reflective removes the other two choices
    // and triggers positive once.
    QSignalSpy positive(ui.ui().actionposnegPositive, &QAction::triggered);
    options.setScanMode(2);
    ui.setOriginal(2);
    EXPECT_EQ(ui.menus().getOriginalToolButton()->defaultAction(), ui.ui().actionOriginalTransparency);
    EXPECT_TRUE(ui.ui().actionposnegNegative->isEnabled());
    EXPECT_TRUE(ui.ui().actionposnegKodachrome->isEnabled());
    EXPECT_EQ(positive.count(), 0);
    options.setScanMode(1);
    ui.setOriginal(1);
    EXPECT_EQ(ui.menus().getOriginalToolButton()->defaultAction(), ui.ui().actionOriginalReflective);
    EXPECT_FALSE(ui.ui().actionposnegNegative->isEnabled());
    EXPECT_FALSE(ui.ui().actionposnegKodachrome->isEnabled());
    EXPECT_EQ(positive.count(), 1);
    // The file original is film too; a mode the button does not list keeps its choice.
    ui.setOriginal(9);
    EXPECT_TRUE(ui.ui().actionposnegNegative->isEnabled());
    // Mode 9 is not among the button's actions, so the button goes on showing reflective although
    // the film choices now follow the file original.
    EXPECT_EQ(ui.menus().getOriginalToolButton()->defaultAction(), ui.ui().actionOriginalReflective);

    // Without a list from the caller the window takes the scanner's own.
    SqvScannerWindow own([](CqvParameterSet& set) { set.setValue("ScannerModes", std::vector<int> {11, 1}); }, {});
    // The order 11, 1 is kept as the description gives it; the modes are not sorted.
    EXPECT_EQ(namesOf(own.ui.menus().getOriginalToolButton()->actions()),
        QStringList({QStringLiteral("actionOriginalTransparency35mmFilm"),
            QStringLiteral("actionOriginalReflective")}));

    // The first argument says negative and the second Kodachrome. With both set Kodachrome wins.
    ui.setPosNeg(true, false);
    EXPECT_EQ(ui.menus().getPosNegToolButton()->defaultAction(), ui.ui().actionposnegNegative);
    ui.setPosNeg(true, true);
    EXPECT_EQ(ui.menus().getPosNegToolButton()->defaultAction(), ui.ui().actionposnegKodachrome);

    ui.setOriginal(2);
    ui.setPosNeg(false, false);
    // Three channels at 16 bits, neither raw nor infrared. Together with the two calls before it
    // this gives the buttons a defined choice for the picture, whatever the checks above left
    // behind.
    ui.menus().setScanType(3, 16, false, false);
    ui.getMainFloater()->resize(1100, 760);
    ui.getMainFloater()->show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    auto* tools = ui.getMainFloater()->findChild<QWidget*>(QStringLiteral("main_tools_WDG"));
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview_mode_buttons.png")));
    ui.getMainFloater()->close();
}

TEST(PreviewUIModeButtons, capabilityValuesOutsideTheirRangeCountAsAbsent)
{
    struct Case { const char* name; double maxExposure; int autoFocus; int focusValue; bool multiple; int af; int gsf; bool focusShown; };
    // Several exposures need a maximum above 1 and at most 4: 4.0 and 2.0 count, while 4.5, 1.0
    // and -1.0 do not. Autofocus kinds 1 and 2 are kept and 3 becomes 0. A readable focus value is
    // 1 or nothing, so 2 becomes 0. The focus group shows when either of the two remains, so the
    // second row shows it without any autofocus.
    const Case cases[] = {
        {"four exposures", 4.0, 1, 0, true, 1, 0, true},
        {"exposure above four", 4.5, 0, 1, false, 0, 1, true},
        {"negative exposure", -1.0, 2, 1, false, 2, 1, true},
        {"a single exposure", 1.0, 0, 0, false, 0, 0, false},
        {"autofocus kind 3", 2.0, 3, 0, true, 0, 0, false},
        {"focus value 2", 2.0, 0, 2, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SqvScannerWindow window([&](CqvParameterSet& set) {
            set.setValue("MaxExposure", c.maxExposure);
            set.setValue("HasAutoFocus", c.autoFocus);
            set.setValue("HasGetSetFocusVal", c.focusValue);
            set.setValue("ScanModeSupportsIR", true);
            set.setValue("VendorAndScannerID", 0x80001);
        });
        CqvPreviewUI& ui = window.ui;
        const CqvPreviewUIOperationState::SCapabilities& caps = ui.operationState().getCapabilities();
        EXPECT_EQ(caps.multipleExposure, c.multiple) << c.name;
        EXPECT_EQ(caps.autoFocusKind, c.af) << c.name;
        EXPECT_EQ(caps.focusValueReadable, c.gsf) << c.name;
        EXPECT_EQ(caps.scannerId, 0x80001) << c.name;
        // Deepstack depends on multiple exposure alone, so the option and the visible toggle must
        // both agree with it.
        EXPECT_EQ(CqvSingleton<CqvFilterOptions>::instance().getScannerSupportsDeepstack(), c.multiple) << c.name;
        EXPECT_EQ(ui.ui().actionFilterDSKToggle->isVisible(), c.multiple) << c.name;
        EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpfocus"))->isVisible(), c.focusShown) << c.name;
        // Infrared support is set in every row, so a rejected value for exposure or focus must not
        // take the infrared filter away with it.
        EXPECT_TRUE(ui.ui().actionFilteriQLR->isVisible()) << c.name;
    }
}

TEST(PreviewUIModeButtons, theColourModeButtonOffersWhatTheLaunchAndTheScannerAllow)
{
    SqvOptionsGuard guard;
    struct Case { const char* name; int launcher; bool infrared; QStringList modes; };
    // The lists build on one another as the launch allows more: 3 modes for TWAIN, 5 for the host
    // plug-in and 7 for an own start, which infrared raises to 9. Their order is the order on the
    // button, so a new mode has to go into the right step.
    const QStringList eightBit = {QStringLiteral("actionColor24"), QStringLiteral("actionColor8"), QStringLiteral("actionColor1BW")};
    const QStringList sixteen = eightBit + QStringList {QStringLiteral("actionColor48"), QStringLiteral("actionColor16")};
    const QStringList raw = sixteen + QStringList {QStringLiteral("actionColor48HDR"), QStringLiteral("actionColor16HDR")};
    // The plug-in and TWAIN rows do have an infrared scanner and still get no infrared mode: the
    // launch limits the choice before the scanner adds to it.
    const Case cases[] = {
        {"own start", EqvLauncherNone, false, raw},
        {"own start with infrared", EqvLauncherNone, true,
            raw + QStringList {QStringLiteral("actionColor64Quorra"), QStringLiteral("actionColor32Quorra")}},
        {"auto scan", EqvLauncherAutoScan, false, raw},
        {"host plug-in", EqvLauncherPhotoshopX64, true, sixteen},
        {"TWAIN", EqvLauncherTwain, true, eightBit},
    };
    for (const Case& c : cases) {
        // Has to precede the window, which fills its colour mode button while it is built.
        CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(c.launcher);
        SqvScannerWindow window([&](CqvParameterSet& set) { set.setValue("ScanModeSupportsIR", c.infrared); });
        EXPECT_EQ(namesOf(window.ui.menus().getColorModeToolButton()->actions()), c.modes) << c.name;
        QMenu* depth = submenuTitled(floaterMenu(window.ui, "main_menuImage_MNU"), QStringLiteral("Color Depth"));
        ASSERT_NE(depth, nullptr);
        EXPECT_EQ(namesOf(depth->actions()), c.modes) << c.name;
    }
    // A grey image file offers the grey modes only.
    CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherNone);
    // Points into the shared frame list, so the colour mode changed below is that of the real
    // current entry. It is remembered first and put back after the window is gone.
    SqvSourceInfo* current = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(CqvGlobalFrameList::kCurrentIndex);
    ASSERT_NE(current, nullptr);
    const EqvColorMode sourceMode = current->head.getColorMode();
    current->head.setColorMode(EqvColorMode_Gray);
    NqvSystem::setImageFileMode(true);
    {
        CqvBitmapHead description;
        description.parameterSet().setValue("ScanModeSupportsIR", true);
        CqvPreviewUI files;
        files.setScannerCaps(description, SqvScannerCaps());
        files.init(std::vector<int>());
        // The colour counterparts at 24, 48 and 64 bits are left out, while the grey raw and
        // infrared modes stay because this is an own start with infrared support.
        EXPECT_EQ(namesOf(files.menus().getColorModeToolButton()->actions()),
            QStringList({QStringLiteral("actionColor8"), QStringLiteral("actionColor1BW"),
                QStringLiteral("actionColor16"), QStringLiteral("actionColor16HDR"),
                QStringLiteral("actionColor32Quorra")}));
    }
    NqvSystem::setImageFileMode(false);
    current->head.setColorMode(sourceMode);

    CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherTwain);
    SqvScannerWindow twain([](CqvParameterSet&) {});
    QStringList texts;
    for (QAction* action : twain.ui.menus().getColorModeToolButton()->actions()) texts << action->text();
    // In a TWAIN start the labels give the depth scanned and the depth handed over, so the three
    // remaining modes all read as reductions from 48 or 16 bits.
    EXPECT_EQ(texts, QStringList({QString::fromUtf8("48 → 24 Bit"), QString::fromUtf8("16 → 8 Bit"),
                         QString::fromUtf8("16 → 1 Bit")}));
}

TEST(PreviewUIModeButtons, theScanTypeChoosesAVisibleColourMode)
{
    SqvOptionsGuard guard;
    // Infrared is supported so that the raw and infrared modes exist to be chosen. The launcher is
    // not set here and stays as the options hold it.
    SqvScannerWindow window([](CqvParameterSet& set) { set.setValue("ScanModeSupportsIR", true); });
    CqvPreviewUI& ui = window.ui;
    const Ui_qvPreviewUI_actions& a = ui.ui();
    QToolButton* button = ui.menus().getColorModeToolButton();
    struct Case { const char* name; int channels; int bits; bool hdr; bool ir; bool ostrel; QAction* expected; };
    // Each row starts from the previous row's choice.
    const Case cases[] = {
        {"colour 8", 3, 8, false, false, false, a.actionColor24},
        {"grey 16 raw with infrared", 1, 16, true, true, false, a.actionColor32Quorra},
        {"colour 12 has no mode", 3, 12, false, false, false, a.actionColor32Quorra},
        {"colour 16 raw", 3, 16, true, false, false, a.actionColor48HDR},
        {"line art", 1, 1, false, false, false, a.actionColor1BW},
        {"colour 8 hidden by the Ostrel film mode", 3, 8, false, false, true, a.actionColor1BW},
        {"grey 8 in the Ostrel film mode", 1, 8, false, false, true, a.actionColor8},
        {"colour 16 with infrared", 3, 16, true, true, false, a.actionColor64Quorra},
    };
    for (const Case& c : cases) {
        CqvSingleton<CqvFilterOptions>::instance().setOstrelModeUI(c.ostrel);
        // Must run before setScanType: it hides or shows the colour modes by the option set above,
        // and setScanType then picks among the visible ones only.
        ui.menus().syncOstrelColorModes();
        ui.menus().setScanType(c.channels, c.bits, c.hdr, c.ir);
        EXPECT_EQ(button->defaultAction(), c.expected) << c.name;
    }
    // The first action carries 1 and is passed over; the second carries 5 and is found. The next
    // line searches for a number that no listed action carries and gets null.
    EXPECT_EQ(CqvPreviewUIMenus::findActionByData({a.actionColor24, a.actionColor8}, 5), a.actionColor8);
    EXPECT_EQ(CqvPreviewUIMenus::findActionByData({a.actionColor24}, 0), nullptr);
    // An action without a number counts as 0.
    EXPECT_EQ(CqvPreviewUIMenus::findActionByData({a.actionQuit}, 0), a.actionQuit);
}

// ---- menu bar ----

TEST(PreviewUIMenuBar, theScannersCalibrationEntryInTheToolsMenu)
{
    struct Case { int scanner; const char* text; };
    // A null text means that the scanner has no calibration entry, so the tools menu must not
    // contain the action at all.
    const Case cases[] = {{2954120, "Calibrate CCD..."}, {1707936, "Calibrate lamp"}, {1712936, "Calibrate lamp"},
        {0x80001, nullptr}};
    for (const Case& c : cases) {
        // The scanner id comes in through the description here, not through a direct change of the
        // options.
        SqvScannerWindow window([&](CqvParameterSet& set) { set.setValue("VendorAndScannerID", c.scanner); });
        QMenu* tools = floaterMenu(window.ui, "main_menuTools_MNU");
        QAction* calibrate = window.ui.ui().actionScannerCalibrate;
        EXPECT_EQ(tools->actions().contains(calibrate), c.text != nullptr) << c.scanner;
        if (c.text) EXPECT_EQ(calibrate->text(), QLatin1String(c.text)) << c.scanner;
    }
}

TEST(PreviewUIMenuBar, filtersAndPrinterCalibrationFollowTheOriginalInScannerMode)
{
    SqvOptionsGuard guard;
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setVendorAndScannerID(0x80001);
    struct Case { const char* name; int scanMode; bool plix; bool printerEnabled; const char* toolTip; };
    const Case cases[] = {
        {"reflective", 1, false, true, "Start Printer Calibration"},
        {"transparency", 2, true, false, "For using the Printer Calibration feature, please switch to reflective scan mode."},
    };
    for (const Case& c : cases) {
        // Both the filter list and the printer calibration are settled while the window is built,
        // so the mode is set first and each row gets a window of its own.
        options.setScanMode(c.scanMode);
        SqvScannerWindow window([](CqvParameterSet&) {});
        QMenu* tools = floaterMenu(window.ui, "main_menuTools_MNU");
        QMenu* filters = submenuTitled(tools, QStringLiteral("Filters"));
        QMenu* scanner = submenuTitled(tools, QStringLiteral("Scanner"));
        ASSERT_NE(filters, nullptr) << c.name;
        ASSERT_NE(scanner, nullptr) << c.name;
        // Plixara appears only for transparencies, whereas the clone tool is missing in both rows
        // because it belongs to image files.
        EXPECT_EQ(filters->actions().contains(window.ui.ui().actionFilterPLIX), c.plix) << c.name;
        EXPECT_FALSE(filters->actions().contains(window.ui.ui().actionFilterCloneTool)) << c.name;
        QAction* printer = window.ui.ui().actionPrinterCalibration;
        ASSERT_TRUE(scanner->actions().contains(printer)) << c.name;
        EXPECT_EQ(printer->isEnabled(), c.printerEnabled) << c.name;
        // While the action is disabled its tool tip tells the user how to enable it, so it must
        // change together with the enabled state.
        EXPECT_EQ(printer->toolTip(), QLatin1String(c.toolTip)) << c.name;
    }
}

TEST(PreviewUIMenuBar, aSecondRunReplacesEveryEntryAndTheFrameMenuStandsBeforeTools)
{
    SqvScannerWindow window([](CqvParameterSet&) {}, {1, 2});
    CqvPreviewUI& ui = window.ui;
    const char* const names[] = {"main_menuImage_MNU", "main_menuEdit_MNU", "main_menuView_MNU", "main_menuTools_MNU",
        "main_menuHelp_MNU", "main_menuWindow_MNU"};
    std::map<std::string, QStringList> first;
    // Remembers the entries of the first build, to which the second build must match exactly in
    // content and order.
    for (const char* name : names) first[name] = namesOf(floaterMenu(ui, name)->actions());
    QMenu* firstZoom = ui.menus().getZoomMenu();
    // The menus themselves stay and are filled again. If the old entries were not removed first,
    // each one would appear twice, which the comparison of list and set sizes below detects.
    ui.menus().syncMenuBar();
    for (const char* name : names) {
        const QStringList again = namesOf(floaterMenu(ui, name)->actions());
        EXPECT_EQ(again, first[name]) << name;
        EXPECT_EQ(again.size(), QSet<QString>(again.begin(), again.end()).size()) << name;
    }
    // The zoom submenu is made anew, so code must ask getZoomMenu each time instead of keeping the
    // pointer. The old pointer is only compared here and not followed.
    EXPECT_NE(ui.menus().getZoomMenu(), firstZoom);
    EXPECT_EQ(ui.menus().getZoomMenu()->objectName(), QStringLiteral("main_subMenuZoom_MNU"));

    EXPECT_EQ(first["main_menuHelp_MNU"],
        QStringList({QStringLiteral("actionAbout"), QStringLiteral("actionGeneral_Help"), QStringLiteral("actionShow_Movies"),
            QStringLiteral("actionShowSuportPage"), QStringLiteral("actionSupport_request"),
            QStringLiteral("actionVisit_Website"), QStringLiteral("actionCheckForUpdates"), QStringLiteral("actionAppInfo")}));
    const QStringList edit = first["main_menuEdit_MNU"];
    ASSERT_GE(edit.size(), 4);
    EXPECT_EQ(edit[2], QStringLiteral("Auto Adjust"));
    QMenu* editMenu = floaterMenu(ui, "main_menuEdit_MNU");
    // Undo and redo are found by position, so they have to stay the first two entries. Their keys
    // are Qt's standard ones, which differ between platforms.
    EXPECT_EQ(editMenu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(editMenu->actions()[1]->shortcut(), QKeySequence(QKeySequence::Redo));
    // The same 16 actions that the actiongrpauto group holds.
    EXPECT_EQ(submenuTitled(editMenu, QStringLiteral("Auto Adjust"))->actions().size(), 16);

    auto* bar = ui.getMainFloater()->findChild<QMenuBar*>(QStringLiteral("main_menubar_MNB"));
    QStringList titles;
    for (QAction* action : bar->actions()) titles << action->text();
    // "Edit " and "Help " end in a blank that is part of the title, so a lookup by title has to
    // include it. The screenshot names below trim it away.
    const QStringList expectedTitles = {QStringLiteral("Image"), QStringLiteral("Edit "), QStringLiteral("View"),
        QStringLiteral("Frame"), QStringLiteral("Tools"), QStringLiteral("Window"), QStringLiteral("Help ")};
    EXPECT_EQ(titles, expectedTitles);
    // A rebuilt frame menu takes the old one's place.
    ui.menus().syncMenus({1, 2});
    titles.clear();
    for (QAction* action : bar->actions()) titles << action->text();
    EXPECT_EQ(titles, expectedTitles);

    // Every menu as the user opens it.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    ui.getMainFloater()->show();
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        // popup returns at once, whereas exec would wait for the user and the loop would never
        // reach the next menu.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        const QString file = QStringLiteral(QV_SCREENS_DIR "/preview_menu_") + action->text().trimmed() + QStringLiteral(".png");
        EXPECT_TRUE(menu->grab().save(file)) << file.toStdString();
        menu->hide();
    }
    ui.getMainFloater()->close();
}

TEST(PreviewUIMenuBar, imageMenuByMode)
{
    SqvOptionsGuard guard;
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setVendorAndScannerID(0x80001);
    // Type 0 means no multi-image type. The magazine scanner below relies on it to lose its batch
    // run.
    options.setMultiImageType(0);
    {
        SqvScannerWindow window([](CqvParameterSet&) {});
        const QStringList image = namesOf(floaterMenu(window.ui, "main_menuImage_MNU")->actions());
        EXPECT_EQ(image.mid(0, 4), QStringList({QStringLiteral("actionPrescanStart"), QStringLiteral("actionScanStart"),
                                       QStringLiteral("actionScanStartBatch"), QStringLiteral("actionShow_Jobs_MenuBar")}));
        EXPECT_FALSE(image.contains(QStringLiteral("actionOpen")));
        EXPECT_EQ(image.last(), QStringLiteral("actionQuit"));
    }
    // A magazine film scanner without a multi-image type has no batch run.
    options.setVendorAndScannerID(1711936);
    {
        SqvScannerWindow window([](CqvParameterSet&) {});
        CqvPreviewUI& ui = window.ui;
        EXPECT_FALSE(namesOf(floaterMenu(ui, "main_menuImage_MNU")->actions()).contains(QStringLiteral("actionScanStartBatch")));
        EXPECT_FALSE(ui.getScanActionGroup()->actions().contains(ui.ui().actionScanStartBatch));
        // Listens to the group and not to the single actions. The batch action can still be
        // triggered, but it has left the group, so two triggers give one signal, and that one
        // carries actionScanStart.
        QSignalSpy runs(ui.getScanActionGroup(), &QActionGroup::triggered);
        ui.ui().actionScanStartBatch->trigger();
        ui.ui().actionScanStart->trigger();
        ASSERT_EQ(runs.count(), 1);
        EXPECT_EQ(runs.first().first().value<QAction*>(), ui.ui().actionScanStart);
    }
    options.setVendorAndScannerID(0x80001);
    NqvSystem::setImageFileMode(true);
    CqvPreviewUI ui;
    ui.init(std::vector<int>());
    QMenu* image = floaterMenu(ui, "main_menuImage_MNU");
    QStringList entries = namesOf(image->actions());
    const int open = entries.indexOf(QStringLiteral("actionOpen"));
    ASSERT_GE(open, 0);
    EXPECT_EQ(entries[open + 1], QStringLiteral("Recent"));
    QMenu* recent = submenuTitled(image, QStringLiteral("Recent"));
    // The five entries exist from the start, before any image was opened, and stay hidden while
    // there is nothing to list. Filling them changes the existing actions, so their shortcuts stay
    // in place.
    ASSERT_EQ(recent->actions().size(), 5);
    for (int i = 0; i < 5; ++i) {
        QAction* action = recent->actions()[i];
        EXPECT_EQ(action, ui.open().getRecentImageActions()[size_t(i)]);
        EXPECT_FALSE(action->isVisible());
        // The digit keys follow one another, so i = 0 gives Alt+1 and i = 4 gives Alt+5.
        EXPECT_EQ(action->shortcut(), QKeySequence(int(Qt::ALT) | (Qt::Key_1 + i)));
    }
    // Image files: the filters lie in the Tools menu itself, with the clone tool and Plixara.
    QMenu* tools = floaterMenu(ui, "main_menuTools_MNU");
    // Null is the expected result: with image files there is no Filters submenu, unlike in scanner
    // mode.
    EXPECT_EQ(submenuTitled(tools, QStringLiteral("Filters")), nullptr);
    EXPECT_TRUE(tools->actions().contains(ui.ui().actionFilterCloneTool));
    EXPECT_TRUE(tools->actions().contains(ui.ui().actionFilterPLIX));
    EXPECT_TRUE(ui.menus().getOriginalToolButton()->isHidden());

    // The rebuilt menu differs from the first one: the open entry is gone and the recent list
    // follows actionZRX. The list must have moved and not been added again, hence the count of 1
    // below.
    ui.menus().rebuildImageMenu();
    entries = namesOf(image->actions());
    EXPECT_FALSE(entries.contains(QStringLiteral("actionOpen")));
    const int zrx = entries.indexOf(QStringLiteral("actionZRX"));
    ASSERT_GE(zrx, 0);
    EXPECT_EQ(entries[zrx + 1], QStringLiteral("Recent"));
    EXPECT_EQ(entries.count(QStringLiteral("Recent")), 1);
    NqvSystem::setImageFileMode(false);
}

// ---- frame menu ----

TEST(PreviewUIFrameMenu, theFrameMenuWithEmptyStoredListsAndTheScannerModeJobsMenu)
{
    SqvScannerWindow window([](CqvParameterSet&) {});
    CqvPreviewUI& ui = window.ui;
    QMenu* frame = ui.menus().getFrameToolButton()->menu();
    ASSERT_NE(frame, nullptr);
    // The entries are read by name or title; the first two are submenus and so appear by their
    // titles.
    const QStringList entries = namesOf(frame->actions());
    EXPECT_EQ(entries.mid(0, 2), QStringList({QStringLiteral("Frame settings"), QStringLiteral("Frame set")}));
    EXPECT_TRUE(entries.contains(QStringLiteral("Find Frames")));
    EXPECT_EQ(entries.last(), QStringLiteral("actionIPTC_dialog"));
    EXPECT_EQ(ui.ui().actionFrameSaveSettings->text(), QStringLiteral("Save frame settings"));
    for (QMenu* stored : {ui.menus().getLoadFrameSetMenu(), ui.menus().getDeleteFrameSetMenu(),
             ui.menus().getLoadFrameSettingsMenu(), ui.menus().getDeleteFrameSettingsMenu()}) {
        // A menu without stored entries is disabled rather than left out, so it keeps its place
        // and cannot be opened empty.
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->actions().isEmpty()) << stored->title().toStdString();
        EXPECT_FALSE(stored->isEnabled()) << stored->title().toStdString();
    }
    ASSERT_NE(ui.menus().getJobsMenu(), nullptr);
    // In scanner mode the jobs menu is created but does not hang in the frame menu, so a menu
    // returned by getJobsMenu is no proof that the frame menu shows it.
    EXPECT_FALSE(entries.contains(QStringLiteral("Jobs")));
    // Without a preview there is one frame at most.
    EXPECT_FALSE(ui.ui().actionCopyToAllFrames->isEnabled());
}

TEST(PreviewUIFrameMenu, freeFrameFindingSizesTheScanAreaHasRoomFor)
{
    SqvScannerWindow window([](CqvParameterSet&) {});
    CqvPreviewUI& ui = window.ui;
    // Areas are given in inches, so this factor turns centimetres into them: 21.6 cm becomes about
    // 8.5 inches.
    const double cm = 1.0 / 2.54;
    struct Case { const char* name; CqvRectD area; QStringList sizes; };
    // The holder sizes, the search for all frames and the single slide are offered whatever the
    // area is. Only the sizes added per row depend on the room.
    const QStringList always = {QStringLiteral("actionFindFramesSlideHolder"), QStringLiteral("actionFindFramesFilmstripHolder"),
        QStringLiteral("actionFindFramesDia4x5iHolder"), QStringLiteral("actionFindFramesSlide6cmHolder"),
        QStringLiteral("actionFindAllFrames"), QStringLiteral("actionFindFramesSlide")};
    // Both sides count, in either orientation: 3.6 x 24 cm and 24 x 3.6 cm give the same list. The
    // area of 4.5 x 6 cm is wide enough for a filmstrip but too short for one. It takes the 6 x
    // 4.5 frame although nothing is left over, so an exact fit must pass in spite of rounding in
    // the conversion.
    const Case cases[] = {
        {"A4 flatbed", CqvRectD(0, 0, 21.6 * cm, 29.7 * cm),
            always + QStringList {QStringLiteral("actionFindFramesFilmstrip"), QStringLiteral("actionFindFramesSlide6x45"),
                         QStringLiteral("actionFindFramesSlide6x6"), QStringLiteral("actionFindFramesSlide6x7")}},
        {"filmstrip scanner", CqvRectD(0, 0, 3.6 * cm, 24 * cm), always + QStringList {QStringLiteral("actionFindFramesFilmstrip")}},
        {"filmstrip lying", CqvRectD(0, 0, 24 * cm, 3.6 * cm), always + QStringList {QStringLiteral("actionFindFramesFilmstrip")}},
        {"6 x 4.5 just fits", CqvRectD(0, 0, 4.5 * cm, 6.0 * cm),
            always + QStringList {QStringLiteral("actionFindFramesSlide6x45")}},
    };
    for (const Case& c : cases) {
        // The caller owns the returned menu. The smart pointer deletes it before the next row is
        // tried.
        std::unique_ptr<QMenu> menu(ui.menus().createFindFramesMenu(c.area));
        EXPECT_EQ(namesOf(menu->actions()), c.sizes) << c.name;
        EXPECT_EQ(menu->title(), QStringLiteral("Find Frames"));
    }
}

// ---- wiring, signals and stored state ----

TEST(PreviewUIWiring, workflowButtonsCarryTheirActionsAndTheWizardsState)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    // Connections that could not be made are collected as text, so a failure prints every broken
    // row at once, one to a line.
    EXPECT_TRUE(ui.getFailedWiringRows().isEmpty()) << ui.getFailedWiringRows().join(QLatin1Char('\n')).toStdString();
    auto* logo = ui.getMainFloater()->findChild<QToolButton*>(QStringLiteral("main_wflogo_TBN"));
    auto* start = ui.getMainFloater()->findChild<QToolButton*>(QStringLiteral("main_start_TBN"));
    auto* back = ui.getMainFloater()->findChild<QToolButton*>(QStringLiteral("main_back_TBN"));
    EXPECT_EQ(logo->defaultAction(), ui.ui().actionWorkflowActivate);
    EXPECT_EQ(start->defaultAction(), ui.ui().actionWorkflowStart);
    EXPECT_EQ(back->defaultAction(), ui.ui().actionWorkflowBackwards);
    // 36 x 36 made smaller by 0.92 and rounded.
    EXPECT_EQ(logo->iconSize(), QSize(33, 33));
    // Read instead of assumed, because the wizard's options outlive single tests and may come from
    // stored settings.
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    EXPECT_EQ(ui.ui().actionWorkflowActivate->isChecked(), wizard);
    EXPECT_EQ(ui.ui().actionWorkflowStart->isEnabled(), wizard);
    EXPECT_EQ(ui.ui().actionWorkflowBackwards->isEnabled(), wizard);
    // Quit closes the floater.
    ui.getMainFloater()->show();
    // The floater is shown first, since a window that was never visible would pass the check below
    // without being closed.
    ui.ui().actionQuit->trigger();
    EXPECT_FALSE(ui.getMainFloater()->isVisible());
}

TEST(PreviewUIWiring, signalsInTheirContractOrderAndTheDockTitles)
{
    const QMetaObject& meta = CqvPreviewUI::staticMetaObject;
    QStringList signalNames;
    // Starts after the inherited methods, so only the class's own are read. The meta-object lists
    // signals in the order they are declared, and reordering them in the class changes the
    // indices. Reading stops after 17 names, so a signal appended behind them passes, while one
    // inserted among them does not.
    for (int i = meta.methodOffset(); i < meta.methodCount() && signalNames.size() < 17; ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal) signalNames << QString::fromLatin1(meta.method(i).name());
    EXPECT_EQ(signalNames,
        QStringList({QStringLiteral("signalPictureSettingsReset"), QStringLiteral("signalSetZoomGroupDisabled"),
            QStringLiteral("signalSetZoomScaleGroupDisabled"), QStringLiteral("signalSyncWorkflowPlane"),
            QStringLiteral("signalPrintRequested"), QStringLiteral("signalNewFilesAdded"),
            QStringLiteral("signalCreateNextScanFrame"), QStringLiteral("signalShowSACDialog"),
            QStringLiteral("signalIFFFinished"), QStringLiteral("signalIFFScanFrameCreationFinished"),
            QStringLiteral("signalCancelIFF"), QStringLiteral("signalIFFBitmapSetupComplete"),
            QStringLiteral("signalOneFrameFinderFinished"), QStringLiteral("signalNewScanFrameAdded"),
            QStringLiteral("signalSetProcess"), QStringLiteral("signalWFSim"), QStringLiteral("signalUpdateSACSetting")}));

    CqvPreviewUI ui;
    // The titles are available without init, so they can be used before any dock exists.
    const QStringList titles = ui.docks().getDockTitles();
    ASSERT_EQ(titles.size(), 17);
    EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), 17);
    EXPECT_EQ(titles.first(), QStringLiteral("Tonaquist"));
    // The same text is the data of actionFilterQLR in the filter group, so the two have to be
    // changed together.
    EXPECT_EQ(titles[13], QStringLiteral("QLRx - Dust and Scratch Removal"));
    EXPECT_EQ(titles.last(), QStringLiteral("Share"));
}

TEST(PreviewUIStoredState, windowPreferencesWriteThePreviewUIGroup)
{
    CqvPreferences& prefs = CqvSingleton<CqvPreferences>::instance();
    // Each window writes this group when it goes, so earlier tests have probably left one. It is
    // removed so that only this window can have written what is read below.
    prefs.removeGroup("PreviewUI");
    {
        SqvWindowFixture fixture;
        fixture.ui.saveWindowPreferences();
        const CqvParameterSet set = prefs.readGroup("PreviewUI");
        ASSERT_TRUE(set.contains("WasJobManagerOpen"));
        // Starts with the opposite of the expected value, so that a read which leaves the variable
        // untouched fails.
        bool open = true;
        set.getValue("WasJobManagerOpen", open);
        EXPECT_FALSE(open);
        // Removed again while the window still lives. The group found after the scope can
        // therefore only come from the window's destruction.
        prefs.removeGroup("PreviewUI");
    }
    // The window writes it once more as it goes.
    EXPECT_TRUE(prefs.readGroup("PreviewUI").contains("WasJobManagerOpen"));
}

namespace {
// Answers the next modal message box: ticks or clears its check box, then clicks the button
// with the given text; keeps the box's texts.
struct SqvExceedsAnswer
{
    // The warning blocks its caller in an event loop of its own, so the answer has to come from a
    // timer that this loop serves. The object must be created before the warning is called and
    // live until it returns, as the callback writes to its members. The button text has to match
    // exactly, because otherwise the box stays open and the call does not return.
    SqvExceedsAnswer(bool tick, const QString& button)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, tick, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer fires every 10 milliseconds, also before the box appears and after it has
            // closed. Those ticks end here.
            if (!box) return;
            title = box->windowTitle();
            informative = box->informativeText();
            for (QAbstractButton* b : box->buttons()) {
                // The check box is itself one of the box's buttons, so it is told apart by its
                // type and kept out of the list of button texts.
                if (auto* check = qobject_cast<QCheckBox*>(b)) {
                    checkText = check->text();
                    check->setChecked(tick);
                } else {
                    buttons << b->text();
                }
            }
            // A second pass, because the click closes the box: the tick has to be set and the
            // texts have to be read before it.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) QTest::mouseClick(b, Qt::LeftButton);
        });
        timer.start(10);
    }
    QTimer timer;
    QString title;
    QString informative;
    QString checkText;
    QStringList buttons;
};
} // namespace

TEST(PreviewUIStoredState, theExceedsWarningProceedsOnlyWithSeveralFramesAndKeepsTheTick)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool before = options.getScanFrameLimitation();
    CqvPreviewUI ui;
    struct Case { const char* name; bool several; bool tick; const char* button; bool proceeds; };
    // The tick goes on, off and on again, so every row must change the stored option. The second
    // row shows that it is kept even when the user cancels. With one frame there is nothing left
    // to proceed with, so OK also returns false.
    const Case cases[] = {
        {"several, proceed", true, true, "Proceed", true},
        {"several, cancel", true, false, "Cancel", false},
        {"one frame", false, true, "OK", false},
    };
    for (const Case& c : cases) {
        SqvExceedsAnswer answer(c.tick, QLatin1String(c.button));
        EXPECT_EQ(ui.dialogs().showScanFrameExceedsWarning(c.several), c.proceeds) << c.name;
        EXPECT_EQ(options.getScanFrameLimitation(), c.tick) << c.name;
        EXPECT_EQ(answer.title, QStringLiteral("Scan could not be started.")) << c.name;
        EXPECT_EQ(answer.checkText, QStringLiteral("Use scan frame limitation   ")) << c.name;
        EXPECT_EQ(answer.buttons, c.several ? QStringList({QStringLiteral("Proceed"), QStringLiteral("Cancel")})
                                            : QStringList({QStringLiteral("OK")})) << c.name;
        EXPECT_TRUE(answer.informative.contains(c.several ? QStringLiteral("One or more scan frames")
                                                          : QStringLiteral("The scan frame exceeds"))) << c.name;
    }
    options.setScanFrameLimitation(before);
}

// ---- what the window asks of the options, and its services ----

TEST(PreviewUIOptionQueries, batchDuplicationAndAdvancedIT8ByLaunchScannerAndType)
{
    SqvOptionsGuard guard;
    CqvFilterOptions& o = guard.o;
    // The id is the vendor times 65536 plus the model: 26 x 65536 = 1703936, and adding 8000 gives
    // 1711936. The film scanner below follows in the same way with 5000.
    constexpr int kMagazine = 1711936;    // vendor 26, model 8000: a film scanner with its magazine
    constexpr int kFilm = 1708936;        // vendor 26, model 5000: a film scanner without one
    constexpr int kFlatbed = 525968;
    struct Case
    {
        int scanner;
        int launcher;
        bool multiImage;
        int type;
        bool batch, duplication, advancedIT8;
    };
    // A TWAIN launch switches off batch and duplication but not the advanced IT8. The magazine
    // scanner gets its batch run once a type is set, and it never duplicates frames in these rows.
    // The film scanner without a magazine has both even when the multi-image flag is set, so that
    // flag alone decides nothing.
    const Case cases[] = {
        {kFlatbed, EqvLauncherNone, false, 0, true, true, true},
        {kFlatbed, EqvLauncherTwain, false, 0, false, false, true},
        {kMagazine, EqvLauncherNone, true, 0, false, false, true},
        {kMagazine, EqvLauncherNone, true, 1, true, false, true},
        {1707936, EqvLauncherNone, false, 0, false, true, false},
        {1712936, EqvLauncherNone, true, 2, true, false, true},
        {kFilm, EqvLauncherNone, true, 0, true, true, false},
        {kFilm, EqvLauncherNone, false, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scanner << " launcher " << c.launcher << " type " << c.type);
        o.setVendorAndScannerID(c.scanner);
        o.setLauncherKind(c.launcher);
        o.setMultiImageScanner(c.multiImage);
        o.setMultiImageType(c.type);
        // This query reports the flag alone. The type does not count here, as the rows with the
        // flag set and type 0 show.
        EXPECT_EQ(o.hasMultiImageSource(), c.multiImage);
        EXPECT_EQ(o.isBatchScanAvailable(), c.batch);
        EXPECT_EQ(o.isFrameDuplicationAvailable(), c.duplication);
        EXPECT_EQ(o.isAdvancedIT8Available(), c.advancedIT8);
    }
    for (int id : {1712936, 2954120, 4002816, 4197194, 4197196}) {
        o.setVendorAndScannerID(id);
        EXPECT_TRUE(o.isAdvancedIT8Available()) << id;
    }
    // The guard does not cover the run's image count, so it is saved and restored by hand.
    const int frames = o.getRunImageCount();
    o.setRunImageCount(7);
    EXPECT_EQ(o.getFramesInRun(), 7);
    o.setRunImageCount(frames);
}

TEST(PreviewUIServices, edgeCases)
{
    SqvOptionsGuard guard;
    NqvSystem::setImageFileMode(false);
    CqvPreviewUI ui;
    // Before init there is no parent yet, so a caller must be ready for null. Afterwards it is the
    // preview area inside the document window.
    EXPECT_EQ(ui.getDialogParent(), nullptr);
    ui.init(std::vector<int>());
    ASSERT_NE(ui.getDialogParent(), nullptr);
    EXPECT_EQ(ui.getDialogParent()->objectName(), QStringLiteral("document_preview_WDG"));
    EXPECT_TRUE(ui.getDocumentWindow()->isAncestorOf(ui.getDialogParent()));
    const Ui_qvPreviewUI_actions& a = ui.ui();

    // A calibration holds the four calibration actions; its end frees the IT8 ones, and the
    // printer calibration only outside a transparency mode.
    const QList<QAction*> it8 = {a.actionIT8Calibration, a.actionIT8AdvancedSingle, a.actionIT8AdvancedMulti};
    // Both modes run on the same window. After the transparency mode the printer calibration stays
    // off when the calibration ends, and after the reflective one it comes back. The second round
    // also shows that the first left nothing held.
    for (int scanMode : {2, 1}) {
        SCOPED_TRACE(scanMode);
        guard.o.setScanMode(scanMode);
        ui.services().setScannerOperationRunning(true);
        for (QAction* action : it8) EXPECT_FALSE(action->isEnabled());
        EXPECT_FALSE(a.actionPrinterCalibration->isEnabled());
        ui.services().setScannerOperationRunning(false);
        // A hidden action reads as disabled whatever it was set to.
        for (QAction* action : it8) EXPECT_EQ(action->isEnabled(), action->isVisible()) << action->objectName().toStdString();
        EXPECT_TRUE(a.actionIT8Calibration->isEnabled());
        EXPECT_EQ(a.actionPrinterCalibration->isEnabled(), scanMode == 1);
    }

    // Kodachrome only in a transparency mode or with image files.
    QSignalSpy kodachrome(a.actionposnegKodachrome, &QAction::triggered);
    // The count runs on through the rows: the reflective mode adds nothing, transparency makes it
    // 1 and image files make it 2.
    for (const auto& [scanMode, triggers] : {std::pair<int, int> {1, 0}, {2, 1}, {9, 2}}) {
        guard.o.setScanMode(scanMode);
        ui.services().triggerKodachrome();
        EXPECT_EQ(kodachrome.count(), triggers) << scanMode;
    }

    // Without a current frame nothing is saved or reset; the wizard off sends no step.
    ui.services().saveMZWRParameters();
    EXPECT_TRUE(ui.services().getSavedMZWRParameters().isEmpty());
    QSignalSpy reset(&ui, &CqvPreviewUI::signalPictureSettingsReset);
    QSignalSpy step(&ui, &CqvPreviewUI::signalWFSim);
    ui.services().resetPictureSettingsForHdrFrame();
    ui.services().emitWFSimIfWorkflowActive();
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(step.count(), 0);

    for (QAction* action : {a.actionFindFramesSlideHolder, a.actionFindFramesFilmstripHolder,
             a.actionFindFramesDia4x5iHolder, a.actionFindFramesSlide6cmHolder})
        EXPECT_TRUE(ui.services().isHolderFrameFindingAction(action)) << action->objectName().toStdString();
    // A null action is a valid question and is answered with false. The cast is needed because the
    // element type of the list cannot be deduced from QAction pointers mixed with a bare nullptr.
    for (QAction* action : {a.actionFindFramesSlide, a.actionFindAllFrames, static_cast<QAction*>(nullptr)})
        EXPECT_FALSE(ui.services().isHolderFrameFindingAction(action));

    // One call has to move fullscreen and light-off together, as they are offered side by side.
    ui.services().setFullscreenActionsEnabled(false);
    EXPECT_FALSE(a.actionFullscreen->isEnabled());
    EXPECT_FALSE(a.actionLightOff->isEnabled());
    ui.services().setFullscreenActionsEnabled(true);
    EXPECT_TRUE(a.actionFullscreen->isEnabled());
    ui.services().disablePaginorAction();
    EXPECT_FALSE(a.actionPaginor->isEnabled());
}

TEST(PreviewUIServices, selectingAJobListSourceChangesOnlyAnotherOne)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    // The frame list is shared by the whole process, so entries left by earlier tests would shift
    // the indices used below.
    list.clear(true);
    CqvPreviewUI ui;
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    for (const char* job : {"A", "B"}) {
        list.setCurrentJobName(QLatin1String(job));
        // The letters give the source numbers 0 and 1. The job name is set just before each call
        // so that the two sources belong to different jobs.
        list.addScanPositionSource(job[0] - 'A',
            new CqvScanFrame(300.0, CqvRotatedRectD(CqvRectD(0, 0, 2, 1), 0.0), info, QLatin1String(job), QString()),
            nullptr, 0, false);
    }
    ASSERT_EQ(list.entryCount(), 2);
    // The names are read back from the entries, so the test does not depend on how the list orders
    // its jobs or forms their names.
    const QString first = list.entryAt(0)->getJobName();
    const QString second = list.entryAt(1)->getJobName();
    list.setCurrentJobName(first);
    ui.services().selectGlobalFrameListSource(0);
    // Index 0 is already the current source, while 5 and -1 lie outside the list of two entries.
    // None of the three may change the current job or fail.
    ui.services().selectGlobalFrameListSource(5);
    ui.services().selectGlobalFrameListSource(-1);
    EXPECT_EQ(list.currentJobName(), first);
    ui.services().selectGlobalFrameListSource(1);
    EXPECT_EQ(list.currentJobName(), second);
    list.clear(true);
}
