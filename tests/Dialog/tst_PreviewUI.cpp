// The scanning window's controller without a preview manager: its actions and groups, the
// remembered window geometries, the windows it builds and the enabled states it derives from what runs.
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Control/qvProcessBase.h"
#include "Dialog/qvDockWidget.h"
#include "Dialog/qvDocumentWindow.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvPreviewUI.h"
#include "Dialog/qvStatusWidget.h"
#include "Dialog/qvWindowGeometryStore.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "qvTestFreshProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace {
// An empty name matches any action, and limiting the search to direct children leaves out actions
// nested deeper. The result follows the order of the holder's child list, which the tests rely on
// when they index it.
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
    // Stops the test on a mismatch, because the fixed positions read below depend on the length of
    // the list.
    ASSERT_EQ(actions.size(), 163);
    QSet<QString> names;
    for (QAction* action : actions) names.insert(action->objectName());
    // The set drops repeated names, so an equal count means that no two actions share one.
    EXPECT_EQ(names.size(), 163);
    EXPECT_EQ(actions.first()->objectName(), QStringLiteral("actionWorkflowActivate"));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("actionPrescanCancel"));
    EXPECT_EQ(actions[13]->objectName(), QStringLiteral("actionFilterHistogramOnOff"));
    EXPECT_EQ(actions.last()->objectName(), QStringLiteral("actionCheckForOutdatedFrameworks"));
    EXPECT_EQ(ui.getActionHolder()->objectName(), QStringLiteral("qvPreviewUI_actions"));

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
        // findAction() gives null for an unknown name, as the last check of this test shows, so
        // the pointer is tested before use.
        ASSERT_NE(action, nullptr) << t.action;
        EXPECT_EQ(action->text(), QString::fromUtf8(t.text)) << t.action;
        // An empty tool tip reads back as the text; the form sets none for these.
        if (t.toolTip && *t.toolTip) EXPECT_EQ(action->toolTip(), QString::fromUtf8(t.toolTip)) << t.action;
    }
    EXPECT_EQ(ui.findAction(QStringLiteral("actionFocusManual"))->iconText(), QStringLiteral("ManF"));
    EXPECT_TRUE(ui.findAction(QStringLiteral("actionZRX"))->toolTip().startsWith(
        QStringLiteral("<html><head/><body><p align=\"justify\">Toggles ZRX  mode.")));
    EXPECT_EQ(ui.findAction(QStringLiteral("nothing")), nullptr);
}

TEST(PreviewUIActions, shortcutsAreDistinctAndQuitIsOneTwoStrokeSequence)
{
    CqvPreviewUI ui;
    std::map<QString, QString> owners;
    for (QAction* action : formActions(ui)) {
        if (action->shortcut().isEmpty()) continue;
        // The portable text is independent of platform and language, which makes it a stable key
        // for finding duplicates.
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        EXPECT_EQ(action->shortcuts().size(), 1) << action->objectName().toStdString();
        // emplace() does not overwrite: its second value is false if another action already took
        // the key, and the message then names the later of the two.
        EXPECT_TRUE(owners.emplace(key, action->objectName()).second)
            << key.toStdString() << " shared by " << action->objectName().toStdString();
    }
    EXPECT_EQ(owners.size(), 44u);
    const QKeySequence quit = ui.ui().actionQuit->shortcut();
    // One sequence of two strokes, Ctrl+Q followed by Alt+F4. Two alternative shortcuts would
    // instead give shortcuts() a size of 2 and each sequence a count of 1.
    ASSERT_EQ(quit.count(), 2);
    EXPECT_EQ(quit[0], int(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(quit[1], int(Qt::ALT | Qt::Key_F4));
    EXPECT_EQ(ui.ui().actionPrescanZoom->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
}

TEST(PreviewUIActions, checkableFlagsTwinsAndIconsFollowTheForm)
{
    CqvPreviewUI ui;
    int checkable = 0;
    for (QAction* action : formActions(ui)) {
        if (!action->isCheckable()) continue;
        ++checkable;
        // The comparison works both ways: the mask toggle has to start checked and every other
        // checkable action unchecked.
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
    for (const char* name : twinned) {
        // The twin's name is the plain name plus "OnOff", so "actionFilterUSM" pairs with
        // "actionFilterUSMOnOff". Renaming one of a pair breaks the link.
        QAction* twin = ui.findAction(QLatin1String(name) + QLatin1String("OnOff"));
        ASSERT_NE(twin, nullptr) << name;
        EXPECT_FALSE(twin->icon().pixmap(24, QIcon::Normal, QIcon::Off).isNull()) << name;
        // The active picture differs from the plain one.
        EXPECT_NE(twin->icon().pixmap(24, QIcon::Normal, QIcon::On).toImage(),
            twin->icon().pixmap(24, QIcon::Normal, QIcon::Off).toImage()) << name;
    }
    // These four have no twin, so code that builds the name with the ending must be ready for
    // null.
    for (const char* name : {"actionFilterTonaquist", "actionFilterDSKToggle", "actionFilterManPipWhite", "actionFilterManPipBlack"})
        EXPECT_EQ(ui.findAction(QLatin1String(name) + QLatin1String("OnOff")), nullptr) << name;

    // Every icon the form names resolves, the doubled slash and the print layout's logo included.
    int withIcon = 0;
    for (QAction* action : formActions(ui)) {
        if (action->icon().isNull()) continue;
        ++withIcon;
        // An icon made from a file name is not null even if the file cannot be found. Asking for a
        // pixmap is what reveals a wrong resource path.
        EXPECT_FALSE(action->icon().pixmap(24).isNull()) << action->objectName().toStdString();
    }
    EXPECT_GT(withIcon, 100);
    EXPECT_FALSE(ui.ui().actionWorkflowActivate->icon().pixmap(24).isNull());
    EXPECT_FALSE(ui.ui().actionPaginor->icon().pixmap(24).isNull());
    EXPECT_FALSE(ui.ui().actionHotFolder->icon().pixmap(24, QIcon::Normal, QIcon::On).isNull());
    EXPECT_TRUE(ui.ui().actionQuit->icon().isNull());
}

TEST(PreviewUIActions, batchScanCarriesTheFeederModeOnlyOnAMultiImageSourceWithAType)
{
    CqvPreviewUI ui;
    QActionGroup* scan = ui.findActionGroup(QStringLiteral("actiongrpscan"));
    ASSERT_EQ(scan, ui.getScanActionGroup());
    ASSERT_EQ(scan->actions().size(), 2);
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanActive), ui.ui().actionScanStart);
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanAll), ui.ui().actionScanStartBatch);
    // Both arguments count. With the flag set but 0 as the second value the batch action keeps
    // mode 2; with 1 it changes to the feeder mode; with the flag cleared the 1 has no effect.
    ui.updateScanActions(true, 0);
    EXPECT_EQ(ui.ui().actionScanStartBatch->data().toInt(), 2);
    ui.updateScanActions(true, 1);
    // The lookup by mode follows the action's current data, so the same action is found under
    // kScanFeeder now and under kScanAll before.
    EXPECT_EQ(ui.getScanAction(CqvPreviewUI::kScanFeeder), ui.ui().actionScanStartBatch);
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(),
        QStringLiteral("Start Scan of active Frame on all Images of the current Feeder"));
    // Leaving the feeder mode must bring back the tool tip as well as the data, or the button
    // would go on describing the feeder.
    ui.updateScanActions(false, 1);
    EXPECT_EQ(ui.ui().actionScanStartBatch->data().toInt(), 2);
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(), QStringLiteral("Start Scan for all frames"));
}

// ---- geometry store ----

TEST(WindowGeometryStore, restoredSizeTable)
{
    const QRect fullHd(0, 0, 1920, 1080);
    struct Case { const char* name; QSize remembered; QSize fallback; QPoint corner; QSize expected; };
    // QRect::right() and bottom() are one less than the size, here 1919 and 1079. Less a margin of
    // 50 that gives the limit 1869 x 1029 for a remembered size, whatever the corner. With no size
    // at all the window runs from its corner to that margin: 1869 - 400 = 1469 and 1029 - 100 =
    // 929.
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
    QTemporaryDir dir;
    // The database lies in the temporary directory, so the test starts without stored geometry and
    // leaves the user's own preferences alone.
    CqvPreferences prefs(dir.filePath(QStringLiteral("Prefs.db")), QStringLiteral("tst_geometry_store"));
    prefs.init();
    {
        // The inner block ends this store before a second one reads the same preferences, so the
        // later checks cannot be met from its memory.
        CqvWindowGeometryStore store(&prefs);
        QPoint pos;
        // Nothing has been saved yet, so these two positions are built-in defaults.
        ASSERT_TRUE(store.findPosition("Document", &pos));
        EXPECT_EQ(pos, QPoint(400, 0));
        ASSERT_TRUE(store.findPosition("Main", &pos));
        EXPECT_EQ(pos, QPoint(0, 0));
        // An odd start value shows that a failed lookup leaves the output untouched; callers may
        // therefore preset a fallback.
        QSize size(7, 7);
        EXPECT_FALSE(store.findSize("Document", &size));
        EXPECT_EQ(size, QSize(7, 7));
        store.setPosition("Main", QPoint(10, 20));
        // Negative coordinates are kept as they are. They occur on screens to the left of or above
        // the main one.
        store.setPosition("Main", QPoint(-30, 40)); // the last move wins
        store.setPosition("Extra", QPoint(5, 6));
        store.setSize("Document", QSize(1000, 700));
    } // saves as it goes
    const CqvParameterSet stored = prefs.readGroup("WindowPos");
    EXPECT_TRUE(stored.contains("Extra"));
    CqvWindowGeometryStore again(&prefs);
    // The three are Main, Extra and Document. Document was given a size but no position, so its
    // default counts here.
    EXPECT_EQ(again.positions().size(), 3u); // "id" of the group is no window
    QPoint pos;
    ASSERT_TRUE(again.findPosition("Main", &pos));
    EXPECT_EQ(pos, QPoint(-30, 40));
    ASSERT_TRUE(again.findPosition("Document", &pos));
    EXPECT_EQ(pos, QPoint(400, 0));
    QSize size;
    ASSERT_TRUE(again.findSize("Document", &size));
    EXPECT_EQ(size, QSize(1000, 700));
}

// ---- the windows ----

namespace {
// Gives a test the controller with its windows already built, in scanner mode.
struct SqvWindowFixture
{
    SqvWindowFixture()
    {
        // The member ui is constructed before this body runs, but init() comes after it. The mode
        // is global and decides which tool bar, texts and titles are set up, so it must be fixed
        // before init(). A test for the other mode cannot use this fixture.
        NqvSystem::setImageFileMode(false);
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

    // Collapsed first, so that the expanded state checked below can only come from
    // showScannerStatusDock().
    dock->setExpanded(false);
    ui.showScannerStatusDock();
    EXPECT_TRUE(dock->isExpanded());
    // Counted after the dock was asked for again: the existing one is reused and no second one is
    // added under the same name.
    EXPECT_EQ(floater->findChildren<CqvDockWidget*>(QStringLiteral("qvScannerStatus")).size(), 1);
    ui.init(std::vector<int>()); // a second call builds nothing
    EXPECT_EQ(ui.getMainFloater(), floater);

    // The windows report their moves to the store.
    emit ui.getDocumentWindow()->signalWindowMovedTo("Document", QPoint(123, 45));
    // The signal was emitted by hand with the window's key, so the position read here proves the
    // connection to the store without moving a real window.
    QPoint pos;
    ASSERT_TRUE(ui.getWindowGeometries()->findPosition("Document", &pos));
    EXPECT_EQ(pos, QPoint(123, 45));

    floater->resize(1100, 760);
    floater->show();
    // Lets the pending show, resize and layout events run, so that the picture below has the final
    // layout.
    QApplication::processEvents();
    // QPixmap::save() does not create directories and would fail without this one.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview_window.png")));
    floater->close();
}

TEST(PreviewUIWindow, groupsCarryTheirNamesAndData)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    // The members are a sample of each group with the data they must carry; the full sizes of some
    // groups are checked after the loop.
    struct Group { const char* name; std::vector<std::pair<const char*, QVariant>> members; };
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
            // The data tells the members of a group apart and is compared by value. For the zoom
            // group it is a negative double, for the filter group a text.
            EXPECT_EQ(action->data(), member.second) << member.first;
        }
    }
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpauto"))->actions().size(), 16);
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrporiginal"))->actions().size(), 12);
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpframe"))->actions().size(), 8);
    // Comparing QVariants converts between number types, so the loop above would also accept the
    // integer -1. The stored type has to be checked separately.
    EXPECT_EQ(ui.findActionGroup(QStringLiteral("actiongrpzoom"))->actions().first()->data().type(), QVariant::Double);
    // The zoom group follows the window's signal.
    emit ui.signalSetZoomGroupDisabled(true);
    // One action stands for the group here: disabling a QActionGroup disables its members, and
    // enabling it brings back those not disabled on their own.
    EXPECT_FALSE(ui.ui().actionPrescanZoomOut->isEnabled());
    emit ui.signalSetZoomGroupDisabled(false);
    EXPECT_TRUE(ui.ui().actionPrescanZoomOut->isEnabled());
}

// ---- operation state ----

TEST(PreviewUIOperationState, runningStatesTable)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    // The options are shared by the whole process, and mode 2 would hold back the printer
    // calibration, so the table needs a known start value.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
    const Ui_qvPreviewUI_actions& a = ui.ui();
    // Without a preview area there is no front frame: any run holds the scan actions.
    struct Case { const char* name; bool running; bool batch; bool scan; bool prescan; bool original; };
    // The batch flag alone changes nothing: "idle again" passes it without a run and expects all
    // controls back. Because that row follows two runs on the same object, it also proves that the
    // controls are released again.
    const Case cases[] = {
        {"idle", false, false, true, true, true},
        {"single run without a front frame", true, false, false, false, false},
        {"batch run", true, true, false, false, false},
        {"idle again", false, true, true, true, true},
    };
    for (const Case& c : cases) {
        ui.adaptForRunningOperation(c.running, c.batch);
        EXPECT_EQ(a.actionScanStart->isEnabled(), c.scan) << c.name;
        for (QAction* action : {a.actionPrescanStart, a.actionOverview, a.actionEject, a.actionLoad, a.actionIT8Calibration,
                 a.actionShow_Jobs, a.actionShow_Jobs_MenuBar, a.actionWorkflowActivate, a.actionFocusNone, a.actionFrameDelete})
            EXPECT_EQ(action->isEnabled(), c.prescan) << c.name << " " << action->objectName().toStdString();
        EXPECT_EQ(a.actionOriginalReflective->isEnabled(), c.original) << c.name;
        EXPECT_EQ(a.actionposnegNegative->isEnabled(), c.original) << c.name;
        // In scan mode 1 this action depends on the running flag alone.
        EXPECT_EQ(a.actionPrinterCalibration->isEnabled(), !c.running) << c.name;
    }

    // A running prescan or a zoomed preview keeps the original and film controls off after any call.
    ui.setPrescanRunning(true);
    // The states are derived during this call, so it is repeated after each change of a flag.
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionOriginalReflective->isEnabled());
    // The prescan flag holds the original and film controls but not the start action, which
    // follows the arguments of the call.
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());
    ui.setPrescanRunning(false);
    ui.setPreviewZoomed(true);
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionposnegPositive->isEnabled());
    ui.setPreviewZoomed(false);
    ui.adaptForRunningOperation(false, false);
    EXPECT_TRUE(a.actionposnegPositive->isEnabled());

    // A transparency scan mode keeps the printer calibration off.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(2);
    ui.adaptForRunningOperation(false, false);
    EXPECT_FALSE(a.actionPrinterCalibration->isEnabled());
    // The singleton outlives the test, so mode 1 is put back for whatever runs next.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
}

TEST(PreviewUIOperationState, scannerBlockHoldsTheControlsAndARepeatedReleaseChangesNothing)
{
    SqvWindowFixture fixture;
    CqvPreviewUI& ui = fixture.ui;
    const Ui_qvPreviewUI_actions& a = ui.ui();
    // The first argument is the block, the second says whether the run was cancelled. The slot
    // compares the pair with the last one, so the order of the calls in this test matters.
    ui.slotSetScannerBlocked(true, false);
    EXPECT_TRUE(ui.isScannerBlocked());
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    EXPECT_FALSE(a.actionOriginalTransparency->isEnabled());
    ui.slotSetScannerBlocked(false, false);
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());
    EXPECT_TRUE(a.actionOriginalTransparency->isEnabled());
    // The same release again changes nothing, even a state set meanwhile by hand.
    a.actionPrescanStart->setEnabled(false);
    ui.slotSetScannerBlocked(false, false);
    // Had the slot recomputed, the action would be enabled again. Callers cannot use a repeated
    // release to refresh the controls.
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    // A cancelled run is a new state and recomputes.
    ui.slotSetScannerBlocked(false, true);
    // (false, true) differs from the last pair (false, false), so the hand-set state is
    // overwritten although the block itself did not change.
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());

    ui.setZRXActionEnabled(false);
    EXPECT_FALSE(a.actionZRX->isEnabled());
}

// ---- tool bar actions, focus and offline mode ----

TEST(PreviewUIWindow, workflowToolBarActionsFollowTheMode)
{
    {
        // The block destroys the fixture, and with it the list referred to below, before the mode
        // changes.
        SqvWindowFixture fixture;
        const QList<QAction*>& actions = fixture.ui.getToolBarActions();
        ASSERT_EQ(actions.size(), 11);
        EXPECT_EQ(actions.first(), fixture.ui.ui().actionPrescanStart);
        EXPECT_EQ(actions.last(), fixture.ui.ui().actionShare);
        EXPECT_EQ(fixture.ui.ui().actionScanStart->text(), QStringLiteral("Scan"));
    }
    // Must come before init(). The fixture is not used here because its constructor would switch
    // the mode off again.
    NqvSystem::setImageFileMode(true);
    CqvPreviewUI ui;
    ui.init(std::vector<int>());
    const QList<QAction*>& actions = ui.getToolBarActions();
    ASSERT_EQ(actions.size(), 13);
    EXPECT_EQ(actions[0], ui.ui().actionZRX);
    EXPECT_EQ(actions[1], ui.ui().actionOpen);
    // Asks for direct neighbours. A missing action cannot slip through: indexOf() would give -1,
    // and row 0 is already known to be actionZRX.
    EXPECT_EQ(actions.indexOf(ui.ui().actionFullscreen) + 1, actions.indexOf(ui.ui().actionLightOff));
    EXPECT_EQ(ui.ui().actionScanStart->text(), QStringLiteral("Process"));
    EXPECT_EQ(ui.ui().actionScanStartBatch->toolTip(), QStringLiteral("Start processing for all frames"));
    EXPECT_EQ(ui.getStatusDock()->windowTitle(), QStringLiteral("Process Status"));
    EXPECT_EQ(ui.ui().actionposnegNegative->toolTip(), QStringLiteral("Select type of image material to process"));
    // Later tests that build a controller without the fixture would otherwise start in this mode.
    NqvSystem::setImageFileMode(false);
}

TEST(PreviewUIWindow, theFixedFocusScannerOffersItsTwoStopsInsteadOfTheAutofocusModes)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Remembered because the scanner ID lives in the shared options; it is written back at the
    // end.
    const int before = options.getVendorAndScannerID();
    struct Case { int scanner; QStringList group; QString noneText; };
    // The second case needs a scanner other than 525968. If that very ID was set before the test,
    // 0 takes its place; otherwise the earlier ID is used.
    const Case cases[] = {
        {525968, {QStringLiteral("actionFocusNone"), QStringLiteral("actionFocusFixed")}, QStringLiteral("Fix focus 0.0 mm")},
        {before == 525968 ? 0 : before,
            {QStringLiteral("actionFocusNone"), QStringLiteral("actionFocusAutoFocus"), QStringLiteral("actionFocusSearch"),
                QStringLiteral("actionFocusPick"), QStringLiteral("actionFocusManual")},
            QStringLiteral("AF off")},
    };
    for (const Case& c : cases) {
        // Set before the fixture is built, since the members and texts of the focus group are
        // chosen while the controller is set up. A new fixture per case avoids leftovers from the
        // one before.
        options.setVendorAndScannerID(c.scanner);
        SqvWindowFixture fixture;
        QStringList members;
        for (QAction* action : fixture.ui.findActionGroup(QStringLiteral("actiongrpfocus"))->actions())
            members << action->objectName();
        // The lists are compared with their order, so a member in the wrong place fails as well as
        // a missing or additional one.
        EXPECT_EQ(members, c.group) << c.scanner;
        EXPECT_EQ(fixture.ui.ui().actionFocusNone->text(), c.noneText) << c.scanner;
        if (c.scanner == 525968) {
            EXPECT_EQ(fixture.ui.ui().actionFocusFixed->text(), QStringLiteral("Fix focus 2.5 mm"));
            EXPECT_EQ(fixture.ui.ui().actionFocusFixed->iconText(), QStringLiteral("Fix focus\n2.5 mm"));
        }
    }
    options.setVendorAndScannerID(before);
}

TEST(PreviewUIWindow, withoutWebAccessTheSevenOnlineActionsAreHidden)
{
    // Set before the fresh process is asked for and before the options exist in it; a later change
    // of the variable would go unnoticed.
    qputenv("QMR_NO_HTTP", "1");
    const bool child = inFreshProcess();
    // The options read the switch once, when they are made.
    if (child) EXPECT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled());
    // Removed in both branches, so that nothing started later in this process picks it up.
    qunsetenv("QMR_NO_HTTP");
    // This side runs without the switch and shows the opposite case: the online action stays
    // visible.
    if (!child) {
        SqvWindowFixture online;
        // QAction::isVisible() is a flag of the action itself, so no window has to be shown for
        // this check.
        EXPECT_TRUE(online.ui.ui().actionShare->isVisible());
        return;
    }
    SqvWindowFixture fixture;
    const Ui_qvPreviewUI_actions& a = fixture.ui.ui();
    for (QAction* action : {a.actionShare, a.actionSupport_request, a.actionShowSuportPage, a.actionVisit_Website,
             a.actionCheckForUpdates, a.actionGeneral_Help, a.actionShow_Movies})
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
    // An action that needs no web access stays, so the hiding is limited to certain entries and
    // does not cover the whole help menu.
    EXPECT_TRUE(a.actionAbout->isVisible());
}

TEST(PreviewUIWindow, destructionWaitsForTheSessionWorkerToClearItself)
{
    auto* ui = new CqvPreviewUI;
    QObject worker;
    // While a modifier is set, the destructor must not finish. The worker object just serves as a
    // non-null pointer here.
    ui->setSessionModifier(&worker);
    std::atomic<bool> cleared {false};
    std::thread session([&] {
        // The pause gives the main thread time to enter the destructor first. Without it the reset
        // could come before the delete, and the waiting would not be tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Set before the reset, which is what releases the destructor. If delete returns with the
        // flag still false, it did not wait.
        cleared = true;
        ui->resetSessionModifier();
    });
    delete ui;
    // An expectation rather than an assertion: a return from the test at this point would destroy
    // a thread that has not been joined, and that ends the program.
    EXPECT_TRUE(cleared.load());
    session.join();
}

TEST(PreviewUIOperationState, calibrationStatusTextsByScanner)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int before = options.getVendorAndScannerID();
    struct Case { int scanner; bool running; const char* text; };
    // The text for a running calibration depends on the scanner, while the text after it is
    // "Done". The ID is therefore set anew for each case, before the controller is made.
    const Case cases[] = {
        {2954120, true, "Calibrate CCD..."},
        {2954120, false, "Done"},
        {0x80001, true, "Calibrate lamp..."},
    };
    for (const Case& c : cases) {
        options.setVendorAndScannerID(c.scanner);
        CqvPreviewUI ui; // before the windows exist: the groups are skipped
        ui.slotAdaptForRunningOperation(c.running, 0);
        // Found by object name, as the status widget can be used without init(); renaming the
        // label in the form would make this null.
        auto* label = ui.getStatusWidget()->findChild<QLabel*>(QStringLiteral("status_state_LBL"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QLatin1String(c.text)) << c.scanner;
        // The prescan action is held and released even though no window or group has been built
        // yet.
        EXPECT_EQ(ui.ui().actionPrescanStart->isEnabled(), !c.running) << c.scanner;
    }
    // Puts the shared scanner ID back, as other tests choose their focus group by it.
    options.setVendorAndScannerID(before);
}
