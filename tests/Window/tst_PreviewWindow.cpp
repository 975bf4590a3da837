// The scanning window built by the preview manager over the scripted scanner: the windows, the
// wiring to the manager and the controls a prescan holds while it has the scanner.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "../Preview/qvWidgetPanelFilter.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "qvTestLog.h"
#include "../Dialog/qvModalBoxAnswer.h"

#include "Control/qvPrescan.h"
#include "Control/qvProcess.h"
#include "Scanner/qvScannerList.h"
#include "qvTestFreshProcess.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Base/qvSystem.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Dialog/qvFrameEditor.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Control/qvProcessBase.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvScrollArea.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include "qvTestEnv.h"
#include "Scan/qvScanFrameDocks.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <memory>

using namespace NqvProcessTest;

namespace {
// Builds a complete scanning window through CqvPreviewManager over a scripted scanner and checks
// how its actions, docks, menus and zoom follow the front frame, the scan mode and the running
// operation. A test pushes a change in through a slot, an emitted signal or a triggered action,
// then reads the outcome from the window, the preview area or the frame. The fixture makes manager
// and window anew for each test; tests that must arrange something before the window exists build
// their own manager on CqvFrameListTest. Options and wizard settings are singletons that outlive a
// window, so many tests put them back. Much of the wiring is queued, so events have to be
// processed before such results are read.
class PreviewWindow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        // Set before the manager is built, so that each window starts on the reflective original.
        // The options are a singleton and a test may leave another mode behind, as the first one
        // below does with mode 2.
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        // The call fills in ui as well as returning the manager. The window belongs to what the
        // manager tears down, so ui is valid only as long as manager is.
        manager = makeManagerWithWindow(ui);
    }
    void TearDown() override
    {
        // The manager goes before the base fixture is torn down, so that the window is destroyed
        // while the frame list and the other things set up by the base are still there. A test may
        // already have reset the manager itself; a second reset of an empty pointer does nothing.
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    std::unique_ptr<CqvPreviewManager> manager;
    // Borrowed from manager. After manager.reset(), in TearDown or in a test that closes the
    // window itself, this pointer must not be used.
    CqvPreviewUI* ui = nullptr;
};
} // namespace

// The same list of actions is read three times: enabled, held, enabled again. The first pass
// matters as much as the others, because an action that was disabled from the start would pass the
// middle check without the hold having done anything.
TEST_F(PreviewWindow, aPrescanHoldingTheScannerDisablesTheScanControlsUntilItReleasesIt)
{
    ASSERT_TRUE(ui->isInitialised());
    // A transparency original on an autofocus scanner shows every control a prescan holds: the
    // film types, the transparency IT8 target and the focus group.
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(2);
    CqvBitmapHead description;
    description.parameterSet().setValue("HasAutoFocus", 1);
    // The description carries HasAutoFocus = 1, which brings in the focus actions that the list
    // below contains. The original is chosen after the capabilities and the menus are in place, so
    // that the film and IT8 actions are set for a transparency on this scanner.
    ui->setScannerCaps(description, SqvScannerCaps());
    ui->menus().syncMenus({1, 2});
    ui->setOriginal(2);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    const QList<QAction*> held = {a.actionIT8Calibration, a.actionIT8AdvancedSingle, a.actionIT8AdvancedMulti,
        a.actionPrescanStart, a.actionOverview, a.actionEject, a.actionLoad, a.actionOriginalReflective,
        a.actionOriginalTransparency, a.actionposnegPositive, a.actionposnegNegative, a.actionFrameDelete,
        a.actionFlipOrientation, a.actionFocusNone, a.actionFocusPick, a.actionShow_Jobs, a.actionShow_Jobs_MenuBar,
        a.actionWorkflowActivate};
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    // The signal is emitted by the test in the area's name, so no prescan runs here. What is
    // checked is the wiring from the area's signal to the window's operation state and from there
    // to the actions; the next test goes through a real prescan.
    emit manager->getPreviewArea().signalScannerBlocked(true, false);
    for (QAction* action : held) EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(ui->operationState().isScannerBlocked());

    emit manager->getPreviewArea().signalScannerBlocked(false, false);
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

// The scripted scanner as a reflective flatbed with autofocus, so that a prescan over it runs.
class CqvAutofocusFlatbedFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        CqvBitmapHead head = scannerHead();
        head.setOriginalScanMode(1);
        head.parameterSet().setValue("HasAutoFocus", 1);
        return new CqvScriptedScanner(head, CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

TEST_F(CqvFrameListTest, aRealPrescanHoldsTheScanControlsUntilTheScannerIsFreeAgain)
{
    // The body runs only where inFreshProcess() answers true. The test registers its own factory
    // in the scanner list singleton and changes the shared script without putting either back,
    // which would otherwise reach the tests that run later in the same process.
    if (!inFreshProcess()) return;
    setUpProcessTests();
    CqvScriptedScannerFactory::script().announcesConnection = true;
    // Registered under the scripted scanner's key before the manager is created, because the
    // manager is given its scanner name in the constructor and looks for a scanner from then on.
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvAutofocusFlatbedFactory);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setScanMode(1);
    options.setHiResPrescanFactor(1);
    options.setLauncherKind(EqvLauncherNone);
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager->showMainUserInterface(nullptr);
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // A reflective flatbed hides the transparency target's IT8 entry.
    const QList<QAction*> held = {a.actionIT8Calibration, a.actionIT8AdvancedSingle, a.actionPrescanStart,
        a.actionOverview, a.actionEject, a.actionLoad, a.actionOriginalReflective, a.actionposnegPositive, a.actionFrameDelete, a.actionFlipOrientation, a.actionFocusNone, a.actionFocusPick,
        a.actionShow_Jobs, a.actionShow_Jobs_MenuBar, a.actionWorkflowActivate};
    // Counts how many of the listed actions are enabled at this moment, from 0 when all are held
    // to held.size(), which is 15 here. One number per signal is enough to see a hold that left an
    // action open or a release that came in parts.
    const auto enabledCount = [&held] {
        return int(std::count_if(held.begin(), held.end(), [](QAction* action) { return action->isEnabled(); }));
    };
    // ASSERT rather than EXPECT: the records made below compare against the full count, so they
    // mean nothing if an action is disabled before the prescan begins.
    for (QAction* action : held) ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();

    // Connected after the window, so each record shows the state the window has just set. The
    // window holds the controls while the scanner is in use and while the prescan runs; the
    // process lets the scanner go when its data is in, and the prescan's end comes from another
    // thread, so either may come last.
    CqvPreviewArea& area = manager->getPreviewArea();
    // seen gets an entry for each block signal and each busy signal, blocks only for block
    // signals. The two holds may end in either order, so the first state is judged from blocks and
    // the last one from seen.
    QList<QPair<bool, int>> seen;
    QList<QPair<bool, int>> blocks;
    // The first half of the pair is true while either hold is on. With the scanner released but
    // the prescan still busy the record is therefore true with a count of 0; it turns to false
    // with 15 once both have ended.
    const auto record = [&] { seen << qMakePair(ui->operationState().isScannerBlocked() || ui->operationState().isBusy(), enabledCount()); };
    QObject::connect(&area, &CqvPreviewArea::signalScannerBlocked, [&](bool blocked, bool) {
        blocks << qMakePair(blocked, enabledCount());
        record();
    });
    QObject::connect(ui, &CqvPreviewUI::signalBusyChanged, record);
    // Made before the prescan starts, so that the completion cannot be emitted before the spy
    // listens.
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    manager->slotStartPrescan();
    ASSERT_NE(manager->getPrescan(), nullptr);
    // The manager's prescan puts the cancel action in the prescan's place at once.
    EXPECT_TRUE(a.actionPrescanCancel->isEnabled());
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    // Three things are waited for together: exactly one completion, no block and no busy state.
    // Completion alone is not enough, since the holds may end after it and the actions would be
    // read too early. The limit of 60000 ms ends a test that hangs.
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && !ui->operationState().isScannerBlocked() && !ui->operationState().isBusy(); }, 60000));
    EXPECT_FALSE(a.actionPrescanCancel->isEnabled());

    // At least one block and one release must have arrived. The first entry has to be (true, 0):
    // when the block signal reaches this test's handler, the window has already disabled all 15
    // actions.
    ASSERT_GE(blocks.size(), 2);
    EXPECT_EQ(blocks.first(), qMakePair(true, 0));
    // the last hold to end gives every control back at once
    EXPECT_EQ(seen.last(), qMakePair(false, int(held.size())));
    for (QAction* action : held) EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
}

// The scripted flatbed with gated strips: a prescan over it runs until the test lets its
// strips go, or until it is stopped.
class CqvGatedFlatbedFactory : public CqvScannerFactoryBase
{
public:
    // Points at the scanner made last and turns null by itself when that scanner is deleted. A
    // later request replaces it, so strips released through it go to the newest scanner only;
    // users have to check it for null first.
    static QPointer<CqvScriptedScanner> last;
    CqvScannerBase* createDefaultScanner() override
    {
        CqvBitmapHead head = scannerHead();
        head.setOriginalScanMode(1);
        // A copy of the shared script, so that the gate is set for this scanner and the script
        // other factories read keeps its own value.
        SqvScannerScript script = CqvScriptedScannerFactory::script();
        script.gated = true;
        auto* scanner = new CqvScriptedScanner(head, script);
        last = scanner;
        return scanner;
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};
QPointer<CqvScriptedScanner> CqvGatedFlatbedFactory::last;

// The light-table command is shut while a picture loads and open once it has loaded, also when
// the prescan failed. A failed prescan is logged with its own reason, whatever state arrived
// after it. While a processing run goes on, the end of a prescan leaves the command shut; the
// run's pause and stop open it.
TEST_F(CqvFrameListTest, theLightTableCommandWaitsForThePictureAndForTheRunsPauseOrStop)
{
    // Needed here for the same reason as in the prescan test above: the gated factory stays
    // registered in the scanner list after the test, and other tests in the process would get
    // scanners that wait for their strips.
    if (!inFreshProcess()) return;
    setUpProcessTests();
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvGatedFlatbedFactory);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setScanMode(1);
    options.setHiResPrescanFactor(1);
    options.setLauncherKind(EqvLauncherNone);
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager->showMainUserInterface(nullptr);
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    QAction* lightTable = ui->ui().actionZRX;
    ASSERT_TRUE(lightTable->isEnabled());
    // A prescan counts as over when the manager no longer holds a prescan object and the window is
    // no longer busy. Either may come first, and the light-table command is read only after both.
    const auto prescanOver = [&] { return !manager->getPrescan() && !ui->operationState().isBusy(); };

    {
        CqvLogCapture log;
        // With the strips gated the real prescan cannot finish by itself, so it is certain to be
        // running when the signals below are emitted on it.
        manager->slotStartPrescan();
        CqvPrescan* prescan = manager->getPrescan();
        ASSERT_NE(prescan, nullptr);
        EXPECT_FALSE(lightTable->isEnabled());
        // The reader's reason, then a state of the kind a control's thread reports, then the error.
        emit prescan->signalState(QStringLiteral("Lamp failure"));
        emit prescan->signalState(QStringLiteral("Warming up"));
        // The error repeats the text of the first state, while the last state before it was
        // another one. A log line built from the most recent state would read "Warming up"; the
        // expectation below asks for "failed: Lamp failure".
        emit prescan->signalErrorOccured(QStringLiteral("Lamp failure"));
        ASSERT_TRUE(waitUntil(prescanOver, NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(log.text().contains(QStringLiteral("failed: Lamp failure"))) << log.text().toStdString();
        EXPECT_TRUE(lightTable->isEnabled()) << "after the failed prescan";
    }

    // Runs one prescan from start to end and checks that the command is shut in between. An ASSERT
    // inside leaves just this lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    const auto prescanToItsEnd = [&] {
        manager->slotStartPrescan();
        ASSERT_NE(manager->getPrescan(), nullptr);
        EXPECT_FALSE(lightTable->isEnabled()) << "while the picture loads";
        // Released while waited for: the scan may take up a scanner made after this call.
        ASSERT_TRUE(waitUntil([&] {
            // Repeated at every poll and guarded by the pointer check: there may be no scanner at
            // the first poll, or the one seen there may have been replaced by the next.
            if (CqvGatedFlatbedFactory::last) CqvGatedFlatbedFactory::last->releaseStrips(1000);
            return prescanOver();
        }, 60000));
    };
    ASSERT_NO_FATAL_FAILURE(prescanToItsEnd());
    EXPECT_TRUE(lightTable->isEnabled()) << "after the prescan";

    // A processing run of the job manager holds it shut through the prescans of its pictures.
    ui->operationState().setProcessingState(2);
    lightTable->setEnabled(false);
    ASSERT_NO_FATAL_FAILURE(prescanToItsEnd());
    EXPECT_FALSE(lightTable->isEnabled()) << "the run goes on";
    manager->slotJobMgrProcessingPaused();
    EXPECT_TRUE(lightTable->isEnabled()) << "the run is paused";
    // The pause has just opened the command. It is shut again by hand, otherwise the check after
    // the stop would pass on what the pause left behind.
    lightTable->setEnabled(false);
    manager->slotJobMgrProcessingStopped();
    EXPECT_TRUE(lightTable->isEnabled()) << "the run is stopped";
    ui->operationState().setProcessingState(0);
}

// Only the pair running and batch together shuts the group. The row after it, {false, true}, also
// shows that the group opens again when the run has ended although the batch flag is still set, so
// the flag alone must not hold it.
TEST_F(PreviewWindow, withAFrontFrameOnlyABatchRunHoldsTheScanActions)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    area.addScanFrame(namedFrame(QStringLiteral("F")), true);
    ASSERT_NE(area.getFrontFrame(), nullptr);
    QActionGroup* scan = ui->getScanActionGroup();
    struct Case
    {
        bool running, batch, enabled;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        // The rows share one window and follow each other without a reset, so each call has to set
        // the group fully from its two arguments and not merely change it from the state before.
        ui->adaptForRunningOperation(c.running, c.batch);
        EXPECT_EQ(scan->isEnabled(), c.enabled) << c.running << " " << c.batch;
    }
}

// A dialog that closes with the window and puts a setting back as it goes (the IT8 calibration
// restores the input profile) makes the front frame announce its filters while the window's
// buttons are being destroyed: by then the frame reaches neither the filter buttons nor the docks.
TEST_F(PreviewWindow, aFrameAnnouncingItsFiltersWhileTheWindowClosesReachesNoneOfItsButtons)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    area.addScanFrame(namedFrame(QStringLiteral("F")), true);
    CqvScanFrame* frame = area.getFrontFrame();
    ASSERT_NE(frame, nullptr);
    // The area and the window each keep their own idea of the front frame. The frame was added
    // with the second argument true, which tells nobody, so the window has to be told through this
    // slot before its buttons and docks are connected to the frame.
    ui->slotScanFrameChanged(frame);
    ASSERT_EQ(ui->getFrontFrame(), frame);
    // Stands in for a dialog owned by the window. As a child of the main floater it is destroyed
    // together with it, and its destructor runs in the middle of the closing, which is the moment
    // under test. The pointers to the buttons and the docks are taken in the constructor, while
    // the window is still whole.
    struct SqvClosingDialog : QObject
    {
        SqvClosingDialog(QObject* parent, CqvScanFrame* frame, CqvPreviewUI* ui)
            : QObject(parent), frame(frame), buttons(&ui->filterButtons()), docks(&ui->docks())
        {
        }
        // The filters are announced first and the connections probed afterwards.
        // QObject::disconnect() returns true when it found a connection to remove, so a true
        // result means that the frame could still reach the buttons or the docks when it
        // announced. Because of the || the docks are probed only if the buttons were already cut
        // off.
        ~SqvClosingDialog() override
        {
            frame->emitProcessListAndFiltersChanged();
            // A connection still there is one the signal above went through.
            *reached = QObject::disconnect(frame, &CqvScanFrame::signalProcessListAndFiltersChanged, buttons,
                           &CqvPreviewUIFilterButtons::slotSyncFilterActionButtons)
                || QObject::disconnect(frame, &CqvScanFrame::signalTriggerAction, docks,
                    &CqvPreviewUIDocks::slotTriggerAction);
        }
        CqvScanFrame* frame;
        CqvPreviewUIFilterButtons* buttons;
        CqvPreviewUIDocks* docks;
        bool* reached = nullptr;
    };
    // Starts as true so that a dialog whose destructor never ran fails the test too. The variable
    // belongs to the test body and is still there when the destructor writes to it during
    // manager.reset().
    bool reached = true;
    auto* dialog = new SqvClosingDialog(ui->getMainFloater(), frame, ui);
    dialog->reached = &reached;
    // Closes the window inside the test, while reached can still be read. From here on ui, frame
    // and area are gone; TearDown then finds an empty manager.
    manager.reset();
    EXPECT_FALSE(reached);
}

TEST_F(PreviewWindow, zoomingThePreviewHoldsTheFrameCommandsUntilTheWholeAreaShowsAgain)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    const CqvRectD whole(0, 0, 8.5, 11.7);
    // The scan area and the visible area are set to the same rectangle, so the test starts
    // unzoomed whatever area the scripted scanner gave.
    area.zoom().setAreaInches(whole);
    area.zoom().changeVisibleAreaInches(whole);
    ASSERT_FALSE(area.zoom().isZoomed(0.0));
    const Ui_qvPreviewUI_actions& a = ui->ui();
    ASSERT_TRUE(a.actionFrameDelete->isEnabled());
    // The area's change reaches the manager queued, after the area has drawn.
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left, whole.top, whole.left + whole.width() / 2, whole.top + whole.height() / 2));
    ASSERT_TRUE(area.zoom().isZoomed(0.0));
    QApplication::processEvents();
    for (QAction* action : {a.actionFrameDelete, a.actionFrameDuplicate, a.actionMaximiseScanframe})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    area.zoom().changeVisibleAreaInches(whole);
    // The way back is queued just like the way in, so without this call the action would still be
    // read in its zoomed state.
    QApplication::processEvents();
    EXPECT_TRUE(a.actionFrameDelete->isEnabled());
}

// The frame menu's orientation command stands the front frame on its side about its centre,
// and leaves it as it is when the turned frame would reach past the scan area.
TEST_F(PreviewWindow, theFlipOrientationCommandTurnsTheFrontFrameWhereItFits)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    const CqvRectD whole(0, 0, 8.5, 11.7);
    area.zoom().setAreaInches(whole);
    area.zoom().changeVisibleAreaInches(whole);
    CqvScanFrame* frame = namedFrame(QStringLiteral("T"));
    frame->setAreaInches(CqvRotatedRectD(CqvRectD(1, 1, 3, 2), 0.0));
    area.addScanFrame(frame, true);
    QAction* flip = ui->ui().actionFlipOrientation;
    ASSERT_TRUE(flip->isEnabled());
    struct Case
    {
        CqvRectD before, after;
    };
    // In the first row the frame is 2 wide and 1 high with its centre at (2, 1.5). Turned about
    // it, it is 1 wide and 2 high, from 1.5 to 2.5 across and from 0.5 to 2.5 down, which fits. In
    // the second row the centre is (4.25, 0.5); 8.5 high, the turned frame would start at 0.5 -
    // 4.25 = -3.75 and so stays as it was.
    const Case cases[] = {
        {CqvRectD(1, 1, 3, 2), CqvRectD(1.5, 0.5, 2.5, 2.5)},
        // 8.5 inches wide and 1 high, turned it would be 8.5 high from 0.5 inch above the area.
        {CqvRectD(0, 0, 8.5, 1), CqvRectD(0, 0, 8.5, 1)},
    };
    for (const Case& c : cases) {
        // The area is set afresh for each row with angle 0, so the second row does not start from
        // the result of the first. The corners are compared with a tolerance because the turn goes
        // through the centre in floating point.
        frame->setAreaInches(CqvRotatedRectD(c.before, 0.0));
        flip->trigger();
        const CqvRectD r = frame->getAreaInches().boundingRect();
        EXPECT_NEAR(r.left, c.after.left, 1e-9) << c.before.width();
        EXPECT_NEAR(r.top, c.after.top, 1e-9) << c.before.width();
        EXPECT_NEAR(r.right, c.after.right, 1e-9) << c.before.width();
        EXPECT_NEAR(r.bottom, c.after.bottom, 1e-9) << c.before.width();
    }
}

TEST_F(PreviewWindow, aHighDynamicRangeModeStraightensTheFrameAndTheResolutionCommandShowsTheDimensions)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = namedFrame(QStringLiteral("T"));
    frame->setAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 1.0, 30.0));
    area.addScanFrame(frame, true);
    ui->slotScanFrameChanged(frame);
    // Taken while the frame is still turned. The straightened frame is expected to cover this very
    // rectangle, so reading it after the command would compare the result with itself.
    const CqvRectD bounding = frame->getAreaInches().boundingRect();
    ASSERT_NE(frame->geometry().getAreaAngle(), 0.0);
    // The command is triggered as a click would do it, so the way from the action over the window
    // to the frame is part of what is checked. Afterwards the angle has to be exactly 0, not
    // merely near it.
    ui->ui().actionColor48HDR->trigger();
    EXPECT_EQ(frame->geometry().getAreaAngle(), 0.0);
    const CqvRectD straight = frame->getAreaInches().boundingRect();
    EXPECT_NEAR(straight.left, bounding.left, 1e-9);
    EXPECT_NEAR(straight.top, bounding.top, 1e-9);
    EXPECT_NEAR(straight.width(), bounding.width(), 1e-9);
    EXPECT_NEAR(straight.height(), bounding.height(), 1e-9);

    CqvDockWidget* dimensions = ui->getMainFloater()->getDimensionsDock();
    ASSERT_NE(dimensions, nullptr);
    // A widget counts as visible only when its parents are shown too, so the floater is shown
    // first. The dock is then collapsed and hidden, which makes both later checks, visible and
    // expanded, results of the command.
    ui->getMainFloater()->show();
    dimensions->setExpanded(false);
    dimensions->hide();
    ui->ui().actionSelectResolution->trigger();
    EXPECT_TRUE(dimensions->isVisible());
    EXPECT_TRUE(dimensions->isExpanded());
    // The file command shows the dock too, with the panel in its file layout.
    CqvFrameEditor* editor = area.getFrameEditor();
    ASSERT_NE(editor, nullptr);
    // The mode must differ from 9 beforehand, or the same check after the file command would prove
    // nothing. The dock is hidden again for the same reason.
    EXPECT_NE(editor->uiMode(), 9);
    dimensions->hide();
    ui->ui().actionSelectFile->trigger();
    EXPECT_TRUE(dimensions->isVisible());
    EXPECT_EQ(editor->uiMode(), 9);
    ui->getMainFloater()->close();
}

// The window's dimensions panel is made after the preview area took its turn: a start with a
// quarter-turned preview shows the frame's height in the "Width" row, an upright one its width.
TEST_F(CqvFrameListTest, theDimensionsPanelOfANewWindowFollowsAQuarterTurnedPreview)
{
    setUpProcessTests();
    // One manager per pass, because the turn has to be set on the area before
    // showMainUserInterface() creates the dimensions panel. With the shared fixture the window
    // would exist already and the panel would just follow a later change.
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        CqvPreviewArea& area = manager->getPreviewArea();
        CqvScanFrame* frame = namedFrame(QStringLiteral("W"));
        frame->setAreaInches(CqvRotatedRectD(1.0, 1.0, 4.0, 2.0, 0.0)); // 3 x 1 inches
        area.addScanFrame(frame, true);
        // Done between building the manager and showing its window, the order a start with a
        // stored turn has. The first argument is the quarter turn; the mirrors stay off.
        area.setRotateAndFlipToWidget(turned, false, false, false, false);
        manager->showMainUserInterface(nullptr);
        CqvPreviewUI* ui = manager->getPreviewUI();
        ASSERT_NE(ui, nullptr);
        ui->slotScanFrameChanged(frame);
        CqvDockWidget* dock = ui->getMainFloater()->getDimensionsDock();
        ASSERT_NE(dock, nullptr);
        auto* widthRow = dock->findChild<QLineEdit*>(QStringLiteral("frame_edit_expert_originalh_LED"));
        auto* heightRow = dock->findChild<QLineEdit*>(QStringLiteral("frame_edit_expert_originalv_LED"));
        ASSERT_TRUE(widthRow && heightRow);
        // QLocale reads the number as the default locale writes it and returns 0 for text it
        // cannot read. The two checks for more than 0 therefore also catch an empty or unreadable
        // row.
        const double shownWidth = QLocale().toDouble(widthRow->text());
        const double shownHeight = QLocale().toDouble(heightRow->text());
        ASSERT_GT(shownWidth, 0.0);
        ASSERT_GT(shownHeight, 0.0);
        // The frame is 3 wide and 1 high. Upright, the width row shows the larger number and the
        // comparison is false; turned, the rows swap and it is true. Comparing the two rows with
        // each other makes the test independent of the unit they are shown in.
        EXPECT_EQ(shownWidth < shownHeight, turned) << widthRow->text().toStdString() << " x "
                                                    << heightRow->text().toStdString();
        // The window goes first, then the stored options are dropped, so that the second pass does
        // not start from settings that the first window may have left.
        manager.reset();
        forgetStoredOptions();
    }
}

TEST_F(PreviewWindow, theOstrelFilmModeChoosesItsGreyModeAndLeavingItTheColourMode)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool before = options.getOstrelModeUI();
    // Collects the mode number of each action triggered in the colour mode group. The numbers, not
    // the actions, are compared, since they are what the group passes on.
    QList<int> chosen;
    QObject::connect(ui->findActionGroup(QStringLiteral("actiongrpcmode")), &QActionGroup::triggered,
        [&chosen](QAction* action) { chosen << action->data().toInt(); });
    // Switches to the other state and back, so the option ends as it began and both directions are
    // seen. Turning it on chooses mode 5 and turning it off mode 1; if it was on before, the order
    // is off then on, which gives {1, 5}.
    for (bool on : {!before, before}) options.setOstrelModeUI(on);
    const QList<int> expected = before ? QList<int> {1, 5} : QList<int> {5, 1};
    EXPECT_EQ(chosen, expected);
}

TEST_F(PreviewWindow, theViewTogglesAndTheOrientationGroupReachTheAreaThroughTheManager)
{
    // Every row of the table connects with the manager there.
    EXPECT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join(QLatin1Char('\n')).toStdString();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    CqvPreviewArea& area = manager->getPreviewArea();
    // The masks are compared with their own earlier state instead of a fixed value, since the
    // starting value comes from the options. The action's check mark has to agree with the area
    // afterwards, so a toggle that changed one of them alone fails.
    const bool masks = area.isShowMasks();
    a.actionShowMasksToggle->trigger();
    EXPECT_NE(area.isShowMasks(), masks);
    EXPECT_EQ(a.actionShowMasksToggle->isChecked(), area.isShowMasks());

    QSignalSpy turned(&area, &CqvPreviewArea::signalOrientationChanged);
    // The number the action carries is the rotation command that the group hands to the manager.
    // At least one orientation signal is asked for, not exactly one, as the area may announce a
    // turn more than once.
    EXPECT_EQ(a.actionPrescanRotateCW->data().toInt(), 4);
    a.actionPrescanRotateCW->trigger();
    EXPECT_GE(turned.count(), 1);
}

TEST_F(PreviewWindow, theManagersScanActionsAreTheWindowsAndTheWindowShows)
{
    EXPECT_EQ(ui->getScanAction(CqvPreviewUI::kScanActive), ui->ui().actionScanStart);
    EXPECT_EQ(ui->findActionGroup(QStringLiteral("actiongrpscan")), ui->getScanActionGroup());
    EXPECT_EQ(ui->getMainWidget(), ui->getMainFloater());
    // The original group reaches the manager only after the click has returned.
    EXPECT_TRUE(ui->findActionGroup(QStringLiteral("actiongrporiginal"))->isExclusive());

    CqvMainFloater* floater = ui->getMainFloater();
    floater->resize(1100, 760);
    floater->show();
    QApplication::processEvents();
    // The folder is made first because saving an image does not create it. The picture is written
    // for people to look at; the test itself checks just that it could be grabbed and saved.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/preview_window_scanner.png")));
    floater->close();
}

TEST_F(PreviewWindow, aProcessTakesOverTheCancelOfItsFramesJobEntry)
{
    addPositions(1);
    CqvScanFrame* frame = namedFrame(QStringLiteral("J"));
    frameList().addScanFrame(frame, QImage(), 0, true);
    CqvGlobalFrameListEntry* entry = frameList().entryOfScanFrame(frame);
    ASSERT_NE(entry, nullptr);
    CqvPreviewArea& area = manager->getPreviewArea();
    // Makes the connection that a prescan has with the entry of its frame, so that there is
    // something for the process to take over. With this link in place a cancel on the entry would
    // raise the prescan's cancel signal.
    QObject::connect(entry, &CqvGlobalFrameListEntry::signalCancel, &area, &CqvPreviewArea::signalCancelPrescan);
    QSignalSpy prescanCancelled(&area, &CqvPreviewArea::signalCancelPrescan);
    QList<QObject*> relayed;
    QObject::connect(ui, &CqvPreviewUI::signalSetProcess, [&relayed](QObject* p, QObject*) { relayed << p; });

    CqvProcess process(SqvProcessParameters(), frame, nullptr);
    // Attaching the process has to cut the link made above. The cancel emitted on the entry
    // afterwards must leave the prescan's signal at a count of 0, otherwise one click would cancel
    // both the process and a prescan.
    ui->slotSetProcess(&process, frame);
    EXPECT_EQ(relayed, QList<QObject*> {&process});
    emit entry->signalCancel();
    EXPECT_EQ(prescanCancelled.count(), 0);
    // The process lives on the stack of this test, so it is detached from the entry and the window
    // before it is destroyed.
    ui->slotUnsetProcess(&process, frame);

    // Without an entry the process is relayed all the same.
    CqvProcess loose(SqvProcessParameters(), nullptr, nullptr);
    ui->slotSetProcess(&loose, nullptr);
    EXPECT_EQ(relayed, (QList<QObject*> {&process, &loose}));
}

TEST_F(PreviewWindow, frameFindingEntriesFollowTheOriginalAndTheRawMarkAndCopyingNeedsTwoFrames)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The area, the scanner head and the frame count are read before anything is changed. The
    // first two are put back after the loop; the count is needed because the preview may already
    // hold frames of its own.
    const CqvRectD before = area.zoom().getAreaInches();
    const CqvBitmapHead scannerHead = area.getScannerHelper().getScannerHead();
    const int framesBefore = int(area.getScanFrameCount());
    CqvScanFrame* frame = namedFrame(QStringLiteral("A"));
    area.addScanFrame(frame, true);
    ui->slotScanFrameChanged(frame);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // Areas are kept in inches, the cases are written in centimetres. 21.6 by 29.7 cm become about
    // 8.50 by 11.69 inches, and the filmstrip of 3.6 by 24 cm about 1.42 by 9.45 inches.
    const double cm = 1.0 / 2.54;
    struct Case { const char* name; int scanMode; bool raw; CqvRectD areaInches; QList<QAction*> shown; };
    const QList<QAction*> free = {a.actionFindFramesSlide, a.actionFindFramesFilmstrip, a.actionFindFramesSlide6x45,
        a.actionFindFramesSlide6x6, a.actionFindFramesSlide6x7};
    // The first two rows differ in the raw mark alone, so the mark is what brings in all the free
    // entries. The third has no mark: there the transparency mode and the narrow area allow the
    // slide and filmstrip entries, but not the larger formats.
    const Case cases[] = {
        {"reflective flatbed without the raw mark", 1, false, CqvRectD(0, 0, 21.6 * cm, 29.7 * cm), {}},
        {"reflective flatbed with a raw preview", 1, true, CqvRectD(0, 0, 21.6 * cm, 29.7 * cm), free},
        {"transparency on a filmstrip area", 2, false, CqvRectD(0, 0, 3.6 * cm, 24 * cm),
            {a.actionFindFramesSlide, a.actionFindFramesFilmstrip}},
    };
    for (const Case& c : cases) {
        // Each row starts from a fresh copy of the original head, so that the mark set in the
        // second row does not carry over to the third.
        CqvBitmapHead head = scannerHead;
        head.parameterSet().setValue("IsHDR", c.raw);
        // A raw preview carries the raw-scan mark of the program's maker note.
        if (c.raw) {
            // The maker note has to exist before a value can be stored in it, and the head has to
            // be complete before setup() hands it to the helper below.
            ASSERT_TRUE(head.exif().createQVMakerNot());
            head.exif().setQVMakerNotValueByTag(49159, 0, int32_t(1));
        }
        area.getScannerHelper().setup(head);
        area.zoom().setAreaInches(c.areaInches);
        options.setScanMode(c.scanMode);
        // The option, the head and the area are all in place when this is called, since the
        // entries depend on all of them together and are worked out from here.
        ui->setOriginal(c.scanMode);
        for (QAction* action : free)
            EXPECT_EQ(action->isVisible(), c.shown.contains(action)) << c.name << " " << action->objectName().toStdString();
        // No scanner has holder coordinates yet.
        for (QAction* holder : {a.actionFindFramesSlideHolder, a.actionFindFramesFilmstripHolder,
                 a.actionFindFramesDia4x5iHolder, a.actionFindFramesSlide6cmHolder})
            EXPECT_FALSE(holder->isVisible()) << c.name;
    }
    // The zoom range follows the displayed area as well: a filmstrip area in a transparency mode
    // offers the filmstrip entry, a 2 cm square does not.
    options.setScanMode(2);
    for (const bool filmstrip : {true, false}) {
        area.zoom().setAreaInches(
            filmstrip ? CqvRectD(0, 0, 3.6 * cm, 24 * cm) : CqvRectD(0, 0, 2 * cm, 2 * cm));
        // Here the original is not set again. Updating the zoom range alone has to bring the
        // entries in line with the new area, in both directions.
        ui->zoom().setZoomRange();
        EXPECT_EQ(a.actionFindFramesFilmstrip->isVisible(), filmstrip);
    }
    area.getScannerHelper().setup(scannerHead);
    area.zoom().setAreaInches(before);
    options.setScanMode(1);

    // Copying to all frames needs a second frame in the preview.
    ui->menus().syncMenus({1, 2});
    // With no frame in the preview at the start, frame A is the only one and the command stays
    // off. Written as a comparison, the expectation also holds if the preview brought frames
    // along. After frame B there are two at least, so the command must be on in either case.
    EXPECT_EQ(a.actionCopyToAllFrames->isEnabled(), framesBefore + 1 > 1);
    area.addScanFrame(namedFrame(QStringLiteral("B")), true);
    ui->menus().syncMenus({1, 2});
    EXPECT_TRUE(a.actionCopyToAllFrames->isEnabled());
    // Every wiring row found its receiver among the manager's slots.
    EXPECT_TRUE(ui->getFailedWiringRows().isEmpty()) << ui->getFailedWiringRows().join(QLatin1Char('\n')).toStdString();
}

// ---- zoom and view commands ----

TEST(PreviewViewCommands, theZoomButtonsDefaultActionAndEnabledStatesFollowTheScales)
{
    using N = CqvPreviewUIZoom::SZoomNumbers;
    struct Case
    {
        const char* name;
        N numbers;
        bool zoomIn;
    };
    // current, whole preview, frame fit, last area zoom, full-resolution frame, 100 % preview
    const auto n = [](double c, double w, double f, double z, bool r, bool p) {
        N v;
        v.hasPreviewArea = true;
        v.current = c;
        v.wholePreview = w;
        v.frameFit = f;
        v.zoomArea = z;
        v.frontFull100Bitmap = r;
        v.preview100 = p;
        return v;
    };
    // Values next to a limit count as being on it: 0.9995 is already 100 % and 1.499 is already
    // the frame's 1.5, so the button turns to zoom out there. Likewise 1.0005 is not yet above 100
    // %, but 1.01 is. In the rows where an area zoom went deeper, 0.5 lies below 0.7 and 1.2 below
    // 1.3, and zooming out wins.
    const Case cases[] = {
        {"no preview area", N(), true},
        {"zoomed in, frame fits below 100 %, halfway", n(0.5, 0.2, 0.8, 0, true, false), true},
        {"... with a 100 % preview", n(0.5, 0.2, 0.8, 0, true, true), false},
        {"... at 100 %", n(0.9995, 0.2, 0.8, 0, true, false), false},
        {"... an area zoom went deeper", n(0.5, 0.2, 0.8, 0.7, true, false), false},
        {"... without a full-resolution frame", n(0.5, 0.2, 0.8, 0, false, false), false},
        {"zoomed in, frame fits above 100 %, short of it", n(1.2, 0.2, 1.5, 0, false, false), true},
        {"... at the frame", n(1.499, 0.2, 1.5, 0, false, false), false},
        {"... an area zoom went deeper", n(1.2, 0.2, 1.5, 1.3, false, false), false},
        {"whole preview, past the last area zoom", n(0.2, 0.2, 0.8, 0.1, true, false), true},
        {"whole preview above 100 % with a full-resolution frame", n(1.01, 1.01, 2.0, 0, true, false), false},
        {"whole preview at 100 % with a full-resolution frame", n(1.0005, 1.0005, 2.0, 0, true, false), true},
        {"whole preview, no full-resolution frame", n(1.5, 1.5, 2.0, 0, false, false), true},
    };
    for (const Case& c : cases) EXPECT_EQ(CqvPreviewUIZoom::isZoomInDefault(c.numbers), c.zoomIn) << c.name;

    // 1.0005 is not above 1.001 times the whole preview's scale: zoom out stays off.
    EXPECT_FALSE(CqvPreviewUIZoom::isZoomOutEnabled(n(1.0005, 1.0, 2.0, 0, false, false)));
    EXPECT_TRUE(CqvPreviewUIZoom::isZoomOutEnabled(n(1.002, 1.0, 2.0, 0, false, false)));
    // A full-resolution frame lets the view go out to 100 % and in to 100 % at least.
    EXPECT_TRUE(CqvPreviewUIZoom::isZoomOutEnabled(n(1.2, 1.5, 2.0, 0, true, false)));
    // The same numbers without a full-resolution frame. The view at 1.2 is already below the whole
    // preview's 1.5, so there is nothing left to zoom out to; with such a frame the limit is 100 %
    // and 1.2 still lies above it.
    EXPECT_FALSE(CqvPreviewUIZoom::isZoomOutEnabled(n(1.2, 1.5, 2.0, 0, false, false)));
    EXPECT_TRUE(CqvPreviewUIZoom::isZoomInEnabled(n(0.9, 0.2, 0.5, 0, true, false)));
    EXPECT_FALSE(CqvPreviewUIZoom::isZoomInEnabled(n(0.9, 0.2, 0.5, 0, false, false)));
    EXPECT_FALSE(CqvPreviewUIZoom::isZoomInEnabled(n(0.4996, 0.2, 0.5, 0, false, false)));
}

TEST(PreviewViewCommands, theOrientationIconAndTheZoomTextAndTheSpacerWidths)
{
    struct Case
    {
        int turns;
        bool m1, m2;
        const char* icon;
    };
    // All rows fit one rule. The last digit is 1 when exactly one of the two mirrors is set, as
    // both together make a half turn. The first digit is the number of turns, plus 2 for m1 at an
    // odd number of turns or for m2 at an even one, taken modulo 4. So 3 turns with both mirrors
    // give 3 + 2 = 5, which is 1, and the icon fliphv_1_0.
    const Case cases[] = {{1, true, false, "fliphv_3_1"}, {1, false, true, "fliphv_1_1"}, {1, true, true, "fliphv_3_0"},
        {1, false, false, "fliphv_1_0"}, {0, false, true, "fliphv_2_1"}, {3, true, true, "fliphv_1_0"}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvPreviewUIZoom::orientationIconName(c.turns, c.m1, c.m2), QLatin1String(c.icon))
            << c.icon;
    // 45.67 % shows as 46 %, so the scale is rounded and not cut off.
    EXPECT_EQ(CqvPreviewUIZoom::zoomScaleText(0.4567), QStringLiteral("46%"));
    EXPECT_EQ(CqvPreviewUIZoom::zoomScaleText(1.0), QStringLiteral("100%"));
}

namespace {
// Counts the paint events a widget receives.
class CqvPaintCounter : public QObject
{
public:
    int paints = 0;
    // Returns false so that the event still reaches the widget. Returning true would swallow it:
    // the paint would be counted, but the widget would not be drawn.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};
} // namespace

// The filter bar paints its buttons itself: a new zoom scale repaints the zoom button's label,
// which otherwise kept the scale painted before (an opened image file's button read "0%"
// beside the status line's scale).
TEST_F(PreviewWindow, aNewZoomScaleRepaintsTheZoomButtonsLabelOnTheBar)
{
    auto* bar = ui->getMainFloater()->findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"));
    ASSERT_NE(bar, nullptr);
    // The bar draws its buttons through a graphics view, and such a view is painted on its
    // viewport. The paint counter therefore goes on the viewport; on the button or on the bar it
    // would miss the repaint.
    auto* view = bar->findChild<CqvToolbarGraphicsView*>();
    ASSERT_NE(view, nullptr);
    QToolButton* zoom = bar->toolButtonByName(QStringLiteral("doc_zoom_TBN"));
    ASSERT_NE(zoom, nullptr);
    ui->getMainFloater()->show();
    // A window that is not yet on the screen is not painted. Waiting for it and working off the
    // pending events keeps the paints of the first showing out of the count that starts below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->getMainFloater()));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->viewport()->isVisible());
    // The area zooms in; the window hears of the new scale through its queued signal.
    CqvPreviewArea& area = manager->getPreviewArea();
    const CqvRectD whole = area.zoom().getAreaInches();
    CqvPaintCounter counter;
    view->viewport()->installEventFilter(&counter);
    area.zoom().changeVisibleAreaInches(
        CqvRectD(whole.left, whole.top, whole.left + whole.width() / 3, whole.top + whole.height() / 3));
    // Read straight from the area, which changes at once, while the button's text follows later.
    // It gives the text to wait for without the test having to know the size of the view.
    const double scale = area.zoom().getZoomScaleOfVisibleArea(false);
    // The scale comes by a queued signal and the repaint by the update request it posts: wait
    // for each (the limit only ends a hang).
    const QString expected = CqvPreviewUIZoom::zoomScaleText(scale);
    EXPECT_TRUE(QTest::qWaitFor([&] { return zoom->text() == expected; }, NqvTestEnv::kPatienceMs)) << zoom->text().toStdString();
    // The text must be right before the paint is waited for, since a correct text on the button
    // does not yet mean that the bar drew it. One paint is enough; several updates may be merged
    // into one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 1; }, NqvTestEnv::kPatienceMs)) << "the bar shows the new scale";
    view->viewport()->removeEventFilter(&counter);
}

TEST_F(PreviewWindow, theZoomScaleShowsAsPercentAndReachesTheHundredPercentFiltersAsParameters)
{
    CqvPreviewArea* area = &manager->getPreviewArea();
    // One call of setZoomScale() both writes the label and sends one parameter set to each filter
    // listed below, in that order. The spy makes the number, the order and the contents readable
    // afterwards.
    QSignalSpy spy(area, &CqvPreviewArea::signalParamsToFilter);
    ui->zoom().setZoomScale(0.4567);
    auto* label = ui->getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("46%"));
    const QStringList expected
        = {"qvUSM", "qvPLIX", "qvDescreening", "qvCloneTool", "qvQLR_1", "qvIQLRFilter1_1"};
    // ASSERT, because the loop and the index-based helpers below read entries by position. A wrong
    // count would shift them, or read past the end of the list.
    ASSERT_EQ(spy.count(), expected.size());
    for (int i = 0; i < spy.count(); ++i) EXPECT_EQ(spy.at(i).at(0).toString(), expected[i]);
    // Reads the scale from the parameter set of the i-th emission. It gives 0.0 if the set has no
    // such value, which differs from each of the scales expected here.
    const auto scaleOf = [&](int i) {
        double value = 0.0;
        spy.at(i).at(1).value<CqvParameterSet>().getValue("ScaleFactor", value);
        return value;
    };
    EXPECT_DOUBLE_EQ(scaleOf(0), 0.4567);

    // A 100 % preview shown: the filters render at 1 whatever the view's scale.
    spy.clear();
    area->zoom().setPreview100AreaInches(CqvRectD(0.0, 0.0, 0.5, 0.5));
    area->zoom().setPreview100Shown(true);
    ui->zoom().setZoomScale(0.4567);
    ASSERT_EQ(spy.count(), expected.size());
    EXPECT_DOUBLE_EQ(scaleOf(5), 1.0);
    // A missing entry reads as false. The two flags expected as true are therefore proved to be
    // present; the one expected as false at the end may be absent or false.
    const auto flagOf = [&](int i, const char* key) {
        bool value = false;
        spy.at(i).at(1).value<CqvParameterSet>().getValue(key, value);
        return value;
    };
    EXPECT_TRUE(flagOf(5, "Preview100"));
    EXPECT_TRUE(flagOf(5, "Preview100FullArea"));

    // The overview of a 100 % area: still a 100 % preview, but not the full area.
    spy.clear();
    // The area of the 100 % preview stays set while its showing is switched off. That is why the
    // filters still get a scale of 1.0 and the Preview100 flag, and only the full-area flag drops.
    area->zoom().setPreview100Shown(false);
    ui->zoom().setZoomScale(0.4567);
    ASSERT_EQ(spy.count(), expected.size());
    EXPECT_DOUBLE_EQ(scaleOf(0), 1.0);
    EXPECT_TRUE(flagOf(0, "Preview100"));
    EXPECT_FALSE(flagOf(0, "Preview100FullArea"));
}

TEST_F(PreviewWindow, theWorkflowSpacersFollowTheFilterBarAndTheLastUndoStackLeavesNoneActive)
{
    CqvDocumentWindow* document = ui->getDocumentWindow();
    auto* workflow = document->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
    auto* filters = document->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR"));
    ASSERT_TRUE(workflow && filters);
    // The bar's spacers are its plain widgets: its buttons and labels are of other classes.
    QList<QWidget*> spacers;
    // The exact class is compared. A cast to QWidget would succeed for the buttons and the labels
    // as well, so the first and last spacer could not be picked out that way.
    for (QAction* action : workflow->actions())
        if (QWidget* widget = workflow->widgetForAction(action))
            if (widget->metaObject() == &QWidget::staticMetaObject) spacers.append(widget);
    ASSERT_GE(spacers.size(), 2);
    QWidget* first = spacers.first();
    QWidget* last = spacers.last();
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    // The layout has to be worked off before any width is read; until then the bar does not have
    // its final size. The same is done again after the bar has moved to the right.
    QApplication::processEvents();
    ASSERT_TRUE(filters->isVisible());
    // The bar's width less the bar's own spacing of 6 pixels.
    const int spacer = filters->width() - 6;
    ASSERT_GT(spacer, 0);
    // Docked on the left the first spacer takes the bar's width, 6 pixels less; on the right the last.
    ui->toolBars().slotAdaptToolBarSpacers();
    EXPECT_EQ(first->width(), spacer);
    EXPECT_EQ(last->width(), 0);
    // Moves the bar to the other side of the window. The roles of the spacers must swap
    // completely: the first falls back to 0 and the last takes the width, so a run that just
    // widened the second one would fail.
    document->addToolBar(Qt::RightToolBarArea, filters);
    filters->show();
    QApplication::processEvents();
    ui->toolBars().slotAdaptToolBarSpacers();
    EXPECT_EQ(first->width(), 0);
    EXPECT_EQ(last->width(), filters->width() - 6);
    ui->getMainFloater()->close();

    // The group holds both stacks, and the active one is removed first. Making the other active
    // afterwards has to work, and removing that one as the last must leave no active stack. A
    // group that kept the pointer would go on using a stack that no longer belongs to it.
    QUndoStack a, b;
    ui->zoom().slotAddUndoStack(&a);
    ui->zoom().slotAddUndoStack(&b);
    ui->zoom().slotSetActiveUndoStack(&b);
    ui->zoom().slotRemoveUndoStack(&b);
    ui->zoom().slotSetActiveUndoStack(&a);
    EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), &a);
    ui->zoom().slotRemoveUndoStack(&a);
    EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), nullptr);

    // A stack made active that the group did not hold (the light table takes the frames' stacks
    // out while it shows) is not left active once it is destroyed: the next activation would
    // touch it.
    {
        QUndoStack c;
        // The stack was not added to the group before. The inner block ends its life while it is
        // still active, which is the case that must end with a null active stack.
        ui->zoom().slotSetActiveUndoStack(&c);
        EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), &c);
    }
    EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), nullptr);
    ui->zoom().slotSetActiveUndoStack(&a);
    EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), &a);
    ui->zoom().slotRemoveUndoStack(&a);
}

// ---- action states ----

TEST_F(PreviewWindow, thePrescanButtonSwapsToCancelWhileAPrescanRunsAndZoomHoldsTheFrameCommands)
{
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // The prescan button of the window's own tool bar.
    auto* button = ui->getMainFloater()->findChild<QToolButton*>(QStringLiteral("doc_prescan_TBN"));
    ASSERT_NE(button, nullptr);
    // Checked first, so that the later swap to the cancel action is known to come from the running
    // prescan.
    ASSERT_EQ(button->defaultAction(), a.actionPrescanStart);
    // The status dock's message of the running prescan, with the scanner picture playing.
    ASSERT_NE(ui->getStatusDock(), nullptr);
    CqvStatusWidget* status = ui->getStatusWidget();
    ASSERT_NE(status, nullptr);
    auto* state = status->findChild<QLabel*>(QStringLiteral("status_state_LBL"));
    auto* picture = status->findChild<CqvAnimatedLabel*>(QStringLiteral("status_filtering_LBL"));
    ASSERT_TRUE(state && picture);
    // The prescan is marked as running before its message is shown. Then the zoom state is set,
    // which happens during a prescan too; that call must not clear the message although it
    // refreshes the same controls.
    ui->setPrescanRunning(true);
    status->showMessage(true, QStringLiteral("Prescan"));
    ui->setPreviewZoomed(false);
    EXPECT_EQ(state->text(), QStringLiteral("Prescan")) << "kept while the prescan runs";
    EXPECT_EQ(button->defaultAction(), a.actionPrescanCancel);
    EXPECT_TRUE(a.actionPrescanCancel->isEnabled());
    EXPECT_FALSE(a.actionPrescanStart->isEnabled());
    EXPECT_FALSE(a.actionFocusManual->isEnabled());
    // Whether the picture played is kept for the failure message and not checked. What counts is
    // that it stands still once the prescan has ended.
    const bool played = picture->isPlaying();
    ui->setPrescanRunning(false);
    EXPECT_TRUE(state->text().isEmpty());
    EXPECT_FALSE(picture->isPlaying()) << "it played: " << played;
    EXPECT_EQ(button->defaultAction(), a.actionPrescanStart);
    EXPECT_TRUE(a.actionPrescanStart->isEnabled());
    EXPECT_FALSE(a.actionPrescanCancel->isEnabled());

    const QList<QAction*> frameCommands = {a.actionFrameDuplicate, a.actionFrameDelete, a.actionFrameDeleteAll,
        a.actionFrameResetAll, a.actionMaximiseScanframe, a.actionFlipOrientation, a.actionSelectNextScanframe,
        a.actionSelectPreviousScanframe, a.actionSaveAsHotFolderSettings};
    // The unzoomed pass comes second, so it also shows that the commands come back. The Find
    // Frames menu is the exception in both passes: zooming must not disable it, while the original
    // button goes off together with the frame commands.
    for (bool zoomed : {true, false}) {
        ui->setPreviewZoomed(zoomed);
        for (QAction* action : frameCommands) EXPECT_EQ(action->isEnabled(), !zoomed) << action->objectName().toStdString();
        if (QMenu* findFrames = ui->menus().getFindFramesMenu())
            EXPECT_TRUE(findFrames->isEnabled()) << "zoomed " << zoomed;
        if (QToolButton* original = ui->menus().getOriginalToolButton())
            EXPECT_EQ(original->isEnabled(), !zoomed);
    }
}

// ---- filter tool docks ----

namespace {

// A frame whose listed filters have panels, in front of the manager's preview, saved with the
// docks of `savedIds`; added silently, so that nothing restores them yet.
CqvScanFrame* frameWithPanels(CqvPreviewArea& area, int bitDepth = 16, const QStringList& filterIds = {"qvGradation"},
    const QStringList& savedIds = {}, int colorMode = 3)
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    // The filter list is a singleton that lives on from test to test, so the type is registered
    // just the first time. All filter IDs given to the helper share this one panel filter type and
    // differ in their ID alone.
    if (!list.hasFactory(CqvWidgetPanelFilter::typeId)) list.registerFilter<CqvWidgetPanelFilter>(CqvWidgetPanelFilter::typeId);
    const CqvScanFrameInfo info(0, colorMode, bitDepth, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    const CqvRotatedRectD inches(0.1, 0.1, 0.5, 0.4, 0.0);
    auto* frame = new CqvScanFrame(300.0, inches, info, QStringLiteral("A"), QString());
    frame->setAreaInches(inches);
    // Each frame gets a control of its own. Its process list, filter parameters and switched-off
    // filters hang on it, so two frames of one test do not share their settings.
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    for (const QString& id : filterIds) appendFilter(processes, filters, id, CqvWidgetPanelFilter::typeId);
    frame->getControl()->setProcessListAndFilters(processes, filters);
    // The saved docks, like the filters above, are stored before the frame enters the area. From
    // then on the frame is in front and its docks can be restored, which needs both to be
    // complete.
    for (const QString& id : savedIds) frame->docks().addFilterDialogStates(id);
    area.addScanFrame(frame, true);
    return frame;
}
} // namespace

TEST_F(PreviewWindow, aFilterDockOpensOncePerFrameAndComesForwardWhenAskedAgain)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area);
    ASSERT_NE(frame, nullptr);
    ui->slotScanFrameChanged(frame);
    ASSERT_EQ(ui->getFrontFrame(), frame);
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();

    ui->docks().slotGrad();
    CqvDockWidget* dock = ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 0);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Gradation"));
    // The dock wears the whole icon of the filter's on/off action, both states.
    EXPECT_EQ(dock->getIcon().cacheKey(), ui->ui().actionFilterGradationOnOff->icon().cacheKey());
    EXPECT_FALSE(dock->getIcon().isNull());
    // Collapsed and unmarked by hand, so that the second slotGrad() has something to put right.
    // The same pointer and a single child of that name prove that it brought the old dock forward
    // instead of building another.
    dock->setExpanded(false);
    dock->setMarked(false);
    ui->docks().slotGrad();
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 0), dock);
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvDockWidget*>(QStringLiteral("qvGradation")).size(), 1);
    EXPECT_TRUE(dock->isActive());
    EXPECT_TRUE(dock->isExpanded());
    EXPECT_TRUE(dock->isMarked());
    // The dock's on/off button switches the frame's filter of that dialog: off, it is left out
    // of the frame's chain.
    const auto leftOut = [frame] { return frame->getControl()->isOnBlackList(QStringLiteral("qvGradation")); };
    ASSERT_FALSE(leftOut());
    dock->slotToggleActive();
    EXPECT_TRUE(leftOut());
    dock->slotToggleActive();
    EXPECT_FALSE(leftOut());

    // Closed without a reset, the dock leaves the frame's list; the next opening builds anew.
    ui->docks().closeDockWidget(QStringLiteral("qvGradation"), 0, false);
    QApplication::processEvents();
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 0), nullptr);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, colourCommandsRefuseFramesOfTheWrongModeWithTheirLogLines)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area);
    ASSERT_NE(frame, nullptr);
    // Without a front frame both refuse.
    CqvLogCapture log;
    // The frame is in the area, but the window has not been told of it, so for these commands
    // there is no current frame yet. Each must log its refusal, which makes two lines.
    ui->docks().slotSelCC();
    ui->docks().slotMZWR();
    EXPECT_EQ(log.lines().filter(QStringLiteral("will not be displayed")).size(), 2);
    ui->slotScanFrameChanged(frame);
    ASSERT_NE(frame->getColorMode(), 1);
    log.take();
    ui->docks().slotMZWR();
    EXPECT_EQ(log.lines().filter(QStringLiteral("MZWR dialog will not be displayed, because frame is in RGB-color mode.")).size(), 1);
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvMzwr"), 0), nullptr);
}

TEST_F(PreviewWindow, selectiveColourCorrectionRefusesAGreyFrameWithItsLogLine)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* grey = frameWithPanels(area, 16, {"qvScc_1"}, {}, 1);
    ui->slotScanFrameChanged(grey);
    ASSERT_EQ(grey->getColorMode(), 1);
    CqvLogCapture log;
    ui->docks().slotSelCC();
    // The refusal must be logged exactly once and no dock may appear, although the frame does have
    // the filter. It is the colour mode that decides, not the missing filter.
    EXPECT_EQ(log.lines().filter(QStringLiteral("SCC dialog will not be displayed, because frame is in gray-scale color mode.")).size(), 1);
    EXPECT_EQ(ui->docks().getFrameDock(grey, QStringLiteral("qvScc_1"), 0), nullptr);
}

TEST_F(PreviewWindow, theCloseButtonResetsTheFilterAndACloseWithoutResetKeepsIt)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvTORM", "qvScc_1", "qvScc_2"});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    // The filters that got their defaults, in order.
    QStringList reset;
    // A filter receives parameter sets for several reasons. Just those that carry the filter's own
    // name under FilterName are counted here, which marks the sets of defaults, so the list holds
    // the resets in the order they were sent.
    QObject::connect(frame, &CqvScanFrame::signalParamsToFilter, [&reset](QString id, CqvParameterSet set) {
        CqvQString name;
        set.getValue("FilterName", name);
        if (name.toQString() == id) reset << id;
    });
    struct Case
    {
        const char* what;
        std::function<bool()> open;
        const char* dockId;
        std::function<void(CqvDockWidget*)> close;
        QStringList expected;
    };
    const auto tormOpen = [this] { return ui->docks().doTORMDialog(true); };
    const auto sccOpen = [this] { return ui->docks().doSCCDialog(true); };
    const Case cases[] = {
        {"close button", tormOpen, "qvTORM", [](CqvDockWidget* dock) { dock->slotCloseByUser(); },
            {"qvTORM"}},
        {"close without reset", tormOpen, "qvTORM",
            [this](CqvDockWidget*) { ui->docks().closeDockWidget(QStringLiteral("qvTORM"), 0, false); }, {}},
        {"area's close request", tormOpen, "qvTORM",
            [this](CqvDockWidget*) { ui->docks().slotCloseDockWidget(QStringLiteral("qvTORM"), 0); },
            {"qvTORM"}},
        // The selective colour dock resets every instance the frame has.
        {"selective colour close button", sccOpen, "qvScc_1",
            [](CqvDockWidget* dock) { dock->slotCloseByUser(); }, {"qvScc_1", "qvScc_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.open());
        CqvDockWidget* dock = ui->docks().getFrameDock(frame, QLatin1String(c.dockId), 0);
        ASSERT_NE(dock, nullptr);
        // Emptied after the dock has opened, because opening may send parameters of its own. From
        // here on the list shows what the closing alone did.
        reset.clear();
        c.close(dock);
        // Part of the closing is queued. Both the dock's disappearance and the absence of a reset
        // are read after it, so a reset that came late would still be noticed.
        QApplication::processEvents();
        EXPECT_EQ(reset, c.expected);
        EXPECT_EQ(ui->docks().getFrameDock(frame, QLatin1String(c.dockId), 0), nullptr);
    }
    ui->getMainFloater()->close();
}

// Names without an entry get the order 0, and "Saturation" gets 0 as well, so 0 alone does not
// tell whether a name is known. The two look-ups do not cover the same names either: "Share" has
// the order 160 but no dialog title.
TEST_F(PreviewWindow, dockOrderAndTitlesFollowTheTable)
{
    EXPECT_EQ(ui->docks().dockSortOrder(QStringLiteral("Gradation")), 40);
    EXPECT_EQ(ui->docks().dockSortOrder(QStringLiteral("Neutral Pipette")), 50);
    EXPECT_EQ(ui->docks().dockSortOrder(QStringLiteral("Share")), 160);
    EXPECT_EQ(ui->docks().dockSortOrder(QStringLiteral("Saturation")), 0);
    EXPECT_EQ(ui->docks().dockSortOrder(QStringLiteral("Something else")), 0);
    EXPECT_EQ(ui->docks().dockTitleForDialogName(QStringLiteral("Plixara")), QStringLiteral("Plixara"));
    EXPECT_EQ(ui->docks().dockTitleForDialogName(QStringLiteral("Share")), QStringLiteral("Unknown dialog"));
}

TEST_F(PreviewWindow, lineArtOpensTheCurvesInExpertModeAndACollapsedPipetteDockKeepsTheView)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* lineArt = frameWithPanels(area, 1);
    ui->slotScanFrameChanged(lineArt);
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    ui->docks().slotGrad();
    CqvDockWidget* curves = ui->docks().getFrameDock(lineArt, QStringLiteral("qvGradation"), 0);
    ASSERT_NE(curves, nullptr);
    // The frame has a bit depth of 1, which is line art. The same slot opens the dock for other
    // frames as well; here the curves must come up in expert mode from the start.
    EXPECT_FALSE(curves->isDefaultMode());
    ui->docks().slotHisto();
    ui->docks().slotGlobCC();
    QApplication::processEvents();

    CqvMainFloater* floater = ui->getMainFloater();
    floater->setScrollPosition(7);
    // Read back instead of assuming 7, since the scroll bar limits the position to what its range
    // allows at this window size.
    const int before = floater->getScrollPosition();
    // The argument asks for a collapsed dock. Its number is 3: the gradation filter has four
    // dialogs, 0 for gradation, 1 for histogram, 2 for global colour correction and 3 for the
    // neutral pipette. A dock opened collapsed must not scroll the list to itself.
    ui->docks().slotDoMidPipDialog(false);
    ASSERT_NE(ui->docks().getFrameDock(lineArt, QStringLiteral("qvGradation"), 3), nullptr);
    EXPECT_EQ(floater->getScrollPosition(), before);

    // Two test docks beside the preview, as the user sees them.
    ui->docks().closeDockWidget(QStringLiteral("qvGradation"), 3, false);
    ui->docks().closeDockWidget(QStringLiteral("qvGradation"), 2, false);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/scanning-window-lineart-docks.png")));
    floater->close();
}

TEST_F(PreviewWindow, lineArtKeepsFourDocksAndTheFilterCommandsFollowTheFrame)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* lineArt = frameWithPanels(area, 1);
    ui->slotScanFrameChanged(lineArt);
    ui->getMainFloater()->show();
    // Test docks under four names that line art keeps and three it does not.
    const QStringList keptNames = {"Picture settings", "Tonaquist", "Gradation", "Mezwara"};
    const QStringList closedNames = {"Histogram", "Unsharp Masking", "Plixara"};
    QList<QPointer<QWidget>> docks;
    for (const QString& name : keptNames + closedNames) {
        // Plain widgets are registered under the dock names, since the sync goes by name and does
        // not need real filter panels. They are children of the floater and shown, so that hidden
        // afterwards means closed by the sync.
        auto* dock = new QWidget(ui->getMainFloater());
        dock->show();
        lineArt->registerDockWidget(name, dock);
        docks << dock;
    }
    ui->syncFilterActions();
    // The kept names come first in the joined list, so the first four must still be visible and
    // the rest not. The position in the list decides what is expected.
    for (int i = 0; i < docks.size(); ++i)
        EXPECT_EQ(docks[i]->isVisible(), i < keptNames.size()) << (keptNames + closedNames)[i].toStdString();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    EXPECT_FALSE(a.actionFilterUSM->isEnabled());
    EXPECT_FALSE(a.actionFilterHistogram->isEnabled());
    EXPECT_TRUE(a.actionFilterGradation->isEnabled());

    // A colour frame of 16 bits allows them all again.
    CqvScanFrame* colour = frameWithPanels(area, 16);
    ui->slotScanFrameChanged(colour);
    ui->syncFilterActions();
    EXPECT_TRUE(a.actionFilterUSM->isEnabled());
    EXPECT_TRUE(a.actionFilterHistogram->isEnabled());
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, theColourCorrectionsAndTheGradationDocksFollowTheFramesColourMode)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    const QStringList filters = {"qvGradation", "qvMzwr", "qvScc_1"};
    // Gives six answers in the order of the table's open column: the four gradation dialogs by
    // number, then Mezwara, then the selective correction.
    const auto docksOpen = [this](CqvScanFrame* frame) {
        QList<bool> open;
        for (int dialog = 0; dialog < 4; ++dialog)
            open << (ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), dialog) != nullptr);
        open << (ui->docks().getFrameDock(frame, QStringLiteral("qvMzwr"), 0) != nullptr)
             << (ui->docks().getFrameDock(frame, QStringLiteral("qvScc_1"), 0) != nullptr);
        return open;
    };
    struct Case
    {
        const char* what;
        int colorMode;
        int bitDepth;
        // Gradation, histogram, global CC, neutral pipette, Mezwara, selective CC after the sync.
        QList<bool> open;
        bool colourCorrections;
        bool mezwara;
    };
    // Each row opens the same docks and lets the sync close what the mode does not allow. In the
    // grey row gradation, global correction, Mezwara and the selective correction are open before;
    // gradation and Mezwara remain. The histogram and the pipette are not opened, so their places
    // stay false in each row.
    const Case cases[] = {
        // A colour frame keeps its open colour docks and closes Mezwara.
        {"colour", 3, 16, {true, false, true, false, false, true}, true, false},
        // A grey frame keeps gradation and histogram, the colour docks go; Mezwara stays, the
        // preview being in colour.
        {"grey", 1, 16, {true, false, false, false, true, false}, false, true},
        // Line art opens its curves whether they were open or not.
        {"line art", 1, 1, {true, false, false, false, true, false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CqvScanFrame* frame = frameWithPanels(area, c.bitDepth, filters, {}, c.colorMode);
        ui->slotScanFrameChanged(frame);
        // Left out for line art on purpose, so that the open gradation dock expected in that row
        // must have been opened by syncGradationDialogs() itself.
        if (c.bitDepth != 1) ASSERT_TRUE(ui->docks().doGradationDialog(true, false, true));
        ASSERT_TRUE(ui->docks().doGlobalCCDialog(true, true));
        ASSERT_TRUE(ui->docks().doMZWRDialog());
        ASSERT_TRUE(ui->docks().doSCCDialog(true));
        ui->syncColorCorrectionActions();
        ui->syncGradationDialogs();
        QApplication::processEvents();
        EXPECT_EQ(docksOpen(frame), c.open);
        EXPECT_EQ(a.actionFilterGlobal_CC->isVisible(), c.colourCorrections);
        EXPECT_EQ(a.actionFilterSelective_CC->isVisible(), c.colourCorrections);
        EXPECT_EQ(a.actionFilterMZWR->isVisible(), c.mezwara);
    }

    // Under the workflow wizard the progress plane is drawn again up to the step on screen.
    QSignalSpy plane(ui, &CqvPreviewUI::signalSyncWorkflowPlane);
    ui->syncColorCorrectionActions();
    EXPECT_EQ(plane.count(), 0) << "no wizard, no plane";
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    wizard.setActive(true);
    // The step on screen is the action index less one, and it stops at 0: index 3 gives step 2,
    // and both 1 and 0 give step 0. The step is unsigned, so without that stop an index of 0 would
    // wrap round to a huge number.
    for (const auto& [index, step] : {std::pair<uint, uint> {3, 2}, {1, 0}, {0, 0}}) {
        ui->workflow().setWorkflowActionIndex(index);
        ui->syncColorCorrectionActions();
        ASSERT_EQ(plane.count(), 1) << index;
        // takeFirst() removes the entry it reads, so that the next pass again expects a count of
        // exactly one.
        EXPECT_EQ(plane.takeFirst().at(0).toUInt(), step) << index;
    }
    wizard.setActive(false);
    ui->workflow().setWorkflowActionIndex(0);
    QApplication::processEvents();
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, theFilterBarsOrientationButtonFollowsThePreviewsTurnAndMirrors)
{
    ui->toolBars().buildFilterToolBar();
    CqvPreviewArea* area = ui->getPreviewArea();
    ASSERT_NE(area, nullptr);
    QToolButton* button = ui->toolBars().toolButtonOfAction(ui->ui().actionPrescanRotateCCW);
    ASSERT_NE(button, nullptr);
    // It shows all four orientation commands and has none as its own.
    EXPECT_EQ(button->actions().size(), 4);
    EXPECT_EQ(button->property("iconName").toString(), QStringLiteral("fliphv_0_0"));
    struct Case
    {
        int turns;
        bool flipH, flipV;
        const char* icon;
    };
    for (const Case& c : {Case {1, true, false, "fliphv_3_1"}, Case {1, true, true, "fliphv_3_0"}, Case {1, false, false, "fliphv_1_0"}}) {
        // The rotation is set on the area directly, and the slot below reads it back from there.
        // The mirrors are passed separately from the turns, and the icon name combines them.
        area->applyPreviewRotation(c.turns, c.flipH, c.flipV, false, false);
        ui->zoom().slotSyncOrientButtonWithPreviewArea();
        EXPECT_EQ(button->property("iconName").toString(), QLatin1String(c.icon));
        // The name in the property is just text, and a wrong one would leave the button blank
        // without any error. So the picture itself is looked for in the resources.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/QV8_items/Buttons/%1.svg").arg(QLatin1String(c.icon)))) << c.icon;
    }
}

namespace {
CqvScanFrame* frameWithSavedDocks(CqvPreviewArea& area, const QStringList& filterIds, const QStringList& savedIds)
{
    return frameWithPanels(area, 16, filterIds, savedIds);
}

QStringList namesOf(const QList<SqvDialogItemState>& states)
{
    QStringList names;
    for (const SqvDialogItemState& state : states) names << state.name;
    return names;
}
} // namespace

TEST_F(PreviewWindow, twoFramesRestoreTheirSavedDocksHiddenAndAnEmptyTriggerShowsOnlyTheFrontFramesDocks)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    CqvScanFrame* first = frameWithSavedDocks(area, {"qvTORM", "qvTonaquist"}, {"qvTORM", "qvTonaquist"});
    CqvScanFrame* second = frameWithSavedDocks(area, {"qvPLIX"}, {"qvPLIX"});
    ASSERT_TRUE(first->isDockLayoutPending());
    // Called without a frame it restores the docks of all frames, so the frame behind gets its
    // dock as well. None of them may be visible yet; that is left to the trigger with the empty
    // ID.
    ui->docks().slotDoInitialDialogs();
    CqvDockWidget* torm = ui->docks().getFrameDock(first, QStringLiteral("qvTORM"), 0);
    CqvDockWidget* tonaquist = ui->docks().getFrameDock(first, QStringLiteral("qvTonaquist"), 0);
    CqvDockWidget* plix = ui->docks().getFrameDock(second, QStringLiteral("qvPLIX"), 0);
    ASSERT_NE(torm, nullptr);
    ASSERT_NE(tonaquist, nullptr);
    ASSERT_NE(plix, nullptr);
    for (CqvDockWidget* dock : {torm, tonaquist, plix}) EXPECT_FALSE(dock->isVisible()) << qPrintable(dock->windowTitle());
    EXPECT_EQ(torm->windowTitle(), QStringLiteral("Tormalux"));
    EXPECT_FALSE(tonaquist->isClosable());
    EXPECT_TRUE(torm->isClosable());
    EXPECT_FALSE(first->isDockLayoutPending());

    // Restored once: a second pass builds nothing new.
    ui->docks().slotDoInitialDialogs(first);
    EXPECT_EQ(ui->docks().getFrameDock(first, QStringLiteral("qvTORM"), 0), torm);
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvDockWidget*>(QStringLiteral("qvTORM")).size(), 1);

    // The front frame's request with an empty ID shows exactly its docks.
    ui->slotScanFrameChanged(first);
    // The visibility is set exactly the wrong way round, the other frame's dock shown and both of
    // its own hidden. The request has to correct all three, so neither just showing nor just
    // hiding would pass.
    plix->show();
    torm->hide();
    tonaquist->hide();
    emit first->signalTriggerAction(QByteArray(), 0);
    EXPECT_TRUE(torm->isVisible());
    EXPECT_TRUE(tonaquist->isVisible());
    EXPECT_FALSE(plix->isVisible());

    // The other frame in front swaps the sets.
    ui->slotScanFrameChanged(second);
    EXPECT_FALSE(torm->isVisible());
    EXPECT_TRUE(plix->isVisible());
    ui->getMainFloater()->close();
}

// A dialog preset chosen in the options closes the front frame's docks it does not list and
// opens the docks it lists, through the window's own restore.
TEST_F(PreviewWindow, theDialogPresetClosesTheDocksItDoesNotListAndOpensTheListedOnes)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvTORM", "qvPLIX"}, {"qvTORM"});
    // The helper adds the frame silently, but it still becomes the area's front frame. The preset
    // is applied to that frame, so this must hold before the options change.
    ASSERT_EQ(area.getFrontFrame(), frame);
    ui->slotScanFrameChanged(frame);
    ui->docks().slotDoInitialDialogs();
    // A guarded pointer, because the preset closes this dock and it may be deleted by the time it
    // is looked at again. The check below accepts a deleted dock as well as a hidden one.
    const QPointer<CqvDockWidget> torm = ui->docks().getFrameDock(frame, QStringLiteral("qvTORM"), 0);
    ASSERT_FALSE(torm.isNull());
    ASSERT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvPLIX"), 0), nullptr);
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    {
        CqvLogCapture log; // no preset file of that name: the states come below
        o.setCurrentDialogPreset(QStringLiteral("Preset"));
    }
    CqvDockWidgetStates preset;
    preset.setStates({SqvDialogItemState(QStringLiteral("Plixara"))});
    preset.setOpenDialogNames({QStringLiteral("Plixara")});
    // The preset's name is set first and its dock states afterwards, as setting the name makes the
    // options look for stored states. In the other order that look-up could overwrite the ones
    // given here.
    o.setDockWidgetStates(preset);

    // The area hears of the new preset through the options' queued signal.
    QCoreApplication::processEvents();

    EXPECT_TRUE(torm.isNull() || !torm->isVisible());
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvTORM"), 0), nullptr);
    CqvDockWidget* plix = ui->docks().getFrameDock(frame, QStringLiteral("qvPLIX"), 0);
    ASSERT_NE(plix, nullptr);
    EXPECT_TRUE(plix->isVisible());
    EXPECT_FALSE(frame->isDockLayoutPending()) << "restored";
    o.setCurrentDialogPreset(QString());
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, underTheWorkflowWizardTheFilterDocksWaitAndTheFrameStaysRestored)
{
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvTORM"}, {"qvTORM"});
    // The wizard is on just for the restore call. The frame must count as restored although no
    // dock was built, otherwise its docks would still open later, in the middle of the wizard's
    // steps.
    wizard.setActive(true);
    ui->docks().slotDoInitialDialogs(frame);
    wizard.setActive(false);
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvTORM"), 0), nullptr);
    EXPECT_FALSE(frame->isDockLayoutPending());
}

TEST_F(PreviewWindow, filterTriggersOpenTheirDocksAndMatchDefectAndColourFiltersByPrefix)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area,
        {"qvTORM", "qvScc_1", "qvTonaquist", "qvGradation", "qvUSM", "qvDescreening", "qvCloneTool"}, {});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    struct Case { const char* trigger; int level; const char* dockId; int dockNumber; };
    // Three kinds of match are covered. qvScc_3 opens the dock of qvScc_1 although the frame has
    // no filter of that exact name, as the number at the end is ignored. For qvGradation the level
    // picks the dock, 1 to 3. qvGradMZWR leads to the gradation dock 0.
    const Case cases[] = {{"qvTORM", 0, "qvTORM", 0}, {"qvScc_3", 0, "qvScc_1", 0}, {"qvTonaquist", 0, "qvTonaquist", 0},
        {"qvGradation", 1, "qvGradation", 1}, {"qvGradation", 2, "qvGradation", 2}, {"qvGradation", 3, "qvGradation", 3},
        {"qvGradMZWR", 0, "qvGradation", 0}, {"qvUSM", 0, "qvUSM", 0}, {"qvDescreening", 0, "qvDescreening", 0},
        {"qvCloneTool", 0, "qvCloneTool", 0}};
    for (const Case& c : cases) {
        // Each dock must be absent before its trigger, otherwise a dock left by an earlier row
        // could satisfy the check after it.
        ASSERT_EQ(ui->docks().getFrameDock(frame, QLatin1String(c.dockId), c.dockNumber), nullptr)
            << c.trigger;
        emit frame->signalTriggerAction(QByteArray(c.trigger), c.level);
        CqvDockWidget* dock = ui->docks().getFrameDock(frame, QLatin1String(c.dockId), c.dockNumber);
        ASSERT_NE(dock, nullptr) << c.trigger << " " << c.level;
        EXPECT_TRUE(dock->isVisible()) << c.trigger;
    }
    // Unlisted IDs are ignored.
    const int docks = ui->getMainFloater()->findChildren<CqvDockWidget*>().size();
    emit frame->signalTriggerAction(QByteArray("qvSomethingElse"), 0);
    EXPECT_EQ(ui->getMainFloater()->findChildren<CqvDockWidget*>().size(), docks);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, reopenRequestsMatchByPrefixAndLogWhatTheyCannotOpen)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvTORM", "qvScc_1", "qvGradation", "qvPLIX"}, {});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    CqvLogCapture log;
    // The requests are emitted in the area's name, the way the area asks for docks. They take the
    // same prefix match as the triggers: a request for instance 2 of the selective correction
    // opens the dock of instance 1.
    emit area.signalReopenDockWidget(QStringLiteral("qvScc_2"), 0, false);
    emit area.signalReopenDockWidget(QStringLiteral("qvGradation"), 2, true);
    emit area.signalReopenDockWidget(QStringLiteral("qvPLIX"), 0, true);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvScc_1"), 0), nullptr);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 2), nullptr);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvPLIX"), 0), nullptr);

    // Two requests that lead nowhere: a known filter with a dialog number it does not have, and a
    // filter nobody knows. Each must leave its own log line, so that a wrong ID does not get lost
    // unseen.
    emit area.signalReopenDockWidget(QStringLiteral("qvGradation"), 7, true);
    emit area.signalReopenDockWidget(QStringLiteral("qvNoSuchFilter"), 0, true);
    const QStringList lines = log.take();
    EXPECT_EQ(lines.filter(QStringLiteral("Unknown level 7 for Filter qvGradation !")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("Unimplemented Filter qvNoSuchFilter !")).size(), 1);

    // The area's close request resets first, then closes the dock.
    emit area.signalCloseDockWidget(QStringLiteral("qvPLIX"), 0);
    QApplication::processEvents();
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvPLIX"), 0), nullptr);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, anExpandingDockIsShownOnlyOnceItsExpansionIsLaidOutAndKeepsTheMark)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvTORM", "qvPLIX"}, {});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->resize(1100, 760);
    ui->getMainFloater()->show();
    ui->docks().slotTORM();
    ui->docks().slotPLIX();
    CqvDockWidget* torm = ui->docks().getFrameDock(frame, QStringLiteral("qvTORM"), 0);
    CqvDockWidget* plix = ui->docks().getFrameDock(frame, QStringLiteral("qvPLIX"), 0);
    ASSERT_TRUE(torm && plix);
    // The dock opened last holds the mark, so here it is Plixara. This is the state that the
    // expansion of the other dock must not change.
    ASSERT_TRUE(plix->isMarked());
    torm->hide();
    // Emitted by hand for a hidden dock. It must still be hidden directly afterwards and visible
    // once the events have run, which shows that the showing is queued behind the layout of the
    // expansion. Shown at once, the dock would flash in its old size.
    emit torm->signalIsExpanding(QStringLiteral("qvTORM"), 0);
    EXPECT_FALSE(torm->isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(torm->isVisible());
    // Shown, not marked: the marked dock stays the one the user chose.
    EXPECT_TRUE(plix->isMarked());
    EXPECT_FALSE(torm->isMarked());

    // A name of no open dock shows nothing.
    plix->hide();
    ui->docks().slotShowDockWidget(QStringLiteral("qvUSM"), 0);
    EXPECT_FALSE(plix->isVisible());
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, theCurrentDialogListHoldsTheFrontFramesDocksButNeverTheNeutralPipette)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    CqvDockWidgetStates stored;
    stored.setStates({SqvDialogItemState(QStringLiteral("Histogram"))});
    stored.setOpenDialogNames({QStringLiteral("Histogram")});
    options.setDockWidgetStates(stored);
    // Without a current frame the stored list stays.
    ui->docks().slotUpdatePersistentDialogList();
    EXPECT_EQ(namesOf(options.getDockWidgetStates().getStates()), QStringList{"Histogram"});

    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvGradation", "qvTORM"}, {});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    ui->docks().slotGrad();
    // The pipette is opened expanded so that there is something to leave out. It is dialog 3 of
    // the gradation filter, whose dialog 0 does belong in the list, so the two must be told apart
    // by number and not by filter ID.
    ui->docks().slotDoMidPipDialog(true);
    ui->docks().slotTORM();
    ui->docks().getFrameDock(frame, QStringLiteral("qvTORM"), 0)->setExpanded(false);
    ASSERT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 3), nullptr);

    // The options ask and the window answers by writing its docks back into them, so the list can
    // be read directly after the call. The stored Histogram entry must be gone, since that dock is
    // not open.
    options.requestCurrentDialogList();
    // Every frame restores its picture settings first.
    const QList<SqvDialogItemState> states = options.getDockWidgetStates().getStates();
    const QStringList names {"Picture settings", "Gradation", "Tormalux"};
    EXPECT_EQ(namesOf(states), names);
    EXPECT_EQ(options.getDockWidgetStates().getOpenDialogNames(), names);
    // Stops the test before the entries are read by position if one is missing.
    ASSERT_EQ(states.size(), 3);
    EXPECT_FALSE(states[0].closable);
    EXPECT_TRUE(states[1].expanded);
    EXPECT_FALSE(states[2].expanded);
    EXPECT_TRUE(states[2].closable);
    EXPECT_TRUE(states[2].canBeActivated);
    EXPECT_FALSE(states[1].floating);
    options.setDockWidgetStates(CqvDockWidgetStates());
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, duplicatingPutsACopyOfTheFrontFrameWithItsSettingsOnTop)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    const size_t before = area.getScanFrameCount();
    ui->ui().actionFrameDuplicate->trigger();
    EXPECT_EQ(area.getScanFrameCount(), before) << "nothing without a front frame";
    CqvScanFrame* original = frameWithPanels(area, 16, {"qvGradation", "qvUSM"});
    ui->slotScanFrameChanged(original);
    ui->ui().actionFrameDuplicate->trigger();
    // The first trigger had no frame to copy and added nothing. Since then the helper has added
    // one frame and the command one copy, which makes two more than at the start.
    ASSERT_EQ(area.getScanFrameCount(), before + 2);
    const CqvScanFrame* copy = area.getFrontFrame();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->getAreaInches(), original->getAreaInches());
    // The copy must have a control of its own, or changes to one frame's filters would change the
    // other's. The filters in it, compared by their IDs in order, are the same.
    EXPECT_NE(copy->getControlID(), original->getControlID());
    EXPECT_EQ(itemIds(copy->getControl()->getProcessList()), itemIds(original->getControl()->getProcessList()));
}

TEST_F(PreviewWindow, aClosedStatusDockIsForgottenByTheWindowAndThePreviewsDockList)
{
    CqvDockWidget* dock = ui->getStatusDock();
    ASSERT_NE(dock, nullptr);
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getDialogList().getDockWidget(QStringLiteral("Scanner Status")), dock);
    dock->close();
    // Read directly after close(), without running events: the window and the area's dock list
    // must drop their pointers at once, since the widgets are deleted only later.
    EXPECT_EQ(ui->getStatusDock(), nullptr);
    EXPECT_FALSE(area.getDialogList().hasDockEntry(QStringLiteral("Scanner Status")));
    EXPECT_EQ(ui->getStatusWidget(), nullptr);
    // The dock and the status widget in it are gone; the status slots no longer reach them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui->setPrescanRunning(false);
    ui->slotRoughScanStarted();
    ui->slotUpdateOverviewStatusProgress(50);
}

// ---- the dust-and-scratch docks, the Find Frames hold and the light table ----

TEST_F(PreviewWindow, theDustAndScratchCommandsOpenTheirDocksAndTheInfraredOneCountsItsFirstOpening)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvIQLRFilter1_1", "qvQLR_1", "qvTORM"}, {});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // The flag remembers that the infrared dock has been opened. Opening the other dust dock must
    // not touch it, and neither must closing that one.
    EXPECT_FALSE(ui->docks().isIQLRDialogShown());
    a.actionFilteriQLR->trigger();
    CqvDockWidget* iqlr = ui->docks().getFrameDock(frame, QStringLiteral("qvIQLRFilter1_1"), 0);
    ASSERT_NE(iqlr, nullptr);
    EXPECT_EQ(iqlr->windowTitle(), QStringLiteral("iQLR - Dust and Scratch Removal"));
    EXPECT_TRUE(ui->docks().isIQLRDialogShown());
    a.actionFilterQLR->trigger();
    CqvDockWidget* qlr = ui->docks().getFrameDock(frame, QStringLiteral("qvQLR_1"), 0);
    ASSERT_NE(qlr, nullptr);
    EXPECT_EQ(qlr->windowTitle(), QStringLiteral("QLRx - Dust and Scratch Removal"));

    // A dock's close button re-arms the first opening; a close without reset does not.
    ui->docks().closeDockWidget(QStringLiteral("qvQLR_1"), 0, false);
    QApplication::processEvents();
    EXPECT_TRUE(ui->docks().isIQLRDialogShown());
    // Closing the infrared dock as its button does clears the flag, while further down a close
    // without a reset leaves it set.
    iqlr->slotClose();
    QApplication::processEvents();
    EXPECT_FALSE(ui->docks().isIQLRDialogShown());
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvIQLRFilter1_1"), 0), nullptr);

    // Reopen requests and triggers take the full control IDs by their base.
    emit area.signalReopenDockWidget(QStringLiteral("qvQLR_1"), 0, true);
    emit area.signalReopenDockWidget(QStringLiteral("qvIQLRFilter1_1"), 0, true);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvQLR_1"), 0), nullptr);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvIQLRFilter1_1"), 0), nullptr);
    EXPECT_TRUE(ui->docks().isIQLRDialogShown());
    ui->docks().closeDockWidget(QStringLiteral("qvIQLRFilter1_1"), 0, false);
    QApplication::processEvents();
    // The instance named here is not one the frame has. The base of the ID decides, so the dock of
    // the filter the frame does have opens.
    emit frame->signalTriggerAction(QByteArray("qvIQLRFilter3_1"), 0);
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvIQLRFilter1_1"), 0), nullptr);

    // A frame whose filters are held (line art) re-arms the first opening; an ordinary frame
    // leaves it as it is.
    ASSERT_TRUE(ui->docks().isIQLRDialogShown());
    ui->slotScanFrameChanged(frame);
    EXPECT_TRUE(ui->docks().isIQLRDialogShown());
    ui->slotScanFrameChanged(frameWithPanels(area, 1));
    EXPECT_FALSE(ui->docks().isIQLRDialogShown());
    ui->getMainFloater()->close();
}

// A colour negative whose infrared tool was opened and whose scan type then turns grey is warned
// as a grey negative at the tool would have been; a colour scan type, or a positive, asks nothing.
// Grey raw with infrared holds the frame's filters, which re-arms the tool's first opening: that
// change is still warned, and a later grey change asks nothing until the tool is opened again.
TEST_F(PreviewWindow, aNegativeTurnedGreyAfterTheInfraredToolOpenedIsWarnedByTheScanTypeChange)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The warning is allowed explicitly, as a stored "do not ask again" would make every expected
    // count 0.
    options.setNoNagWarningIqlr(false);
    options.setPosNegMode(3);
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithSavedDocks(area, {"qvIQLRFilter1_1"}, {});
    frame->setColorMode(3, 16);
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    {
        // Answers a message box with OK and keeps its text, so that a warning neither blocks the
        // test nor goes unnoticed. It lives for this block alone; each row below has its own, and
        // its count therefore starts at 0.
        CqvModalBoxAnswer answer(QStringLiteral("OK"));
        ui->ui().actionFilteriQLR->trigger();
        ASSERT_TRUE(ui->docks().isIQLRDialogShown());
        EXPECT_EQ(answer.texts.size(), 0) << "a colour frame is not warned";
    }
    struct Case
    {
        int posNeg, colourMode, warnings;
    };
    // The rows build on each other. The tool is opened once before the loop, so rows two and three
    // both warn. Film 1 is a positive and does not. Mode 8 still warns but clears the flag of the
    // opened tool, and so the last row, the same as the third, stays silent.
    const Case cases[] = {{3, 1, 0}, {3, 6, 1}, {3, 5, 1}, {1, 6, 0}, {3, 8, 1}, {3, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "film " << c.posNeg << ", colour mode " << c.colourMode);
        // Works off what the row before has queued, so that its late effects do not fall into this
        // row's count.
        QApplication::processEvents();
        options.setPosNegMode(c.posNeg);
        frame->setColorMode(3, 16);
        CqvModalBoxAnswer answer(QStringLiteral("OK"));
        // A free action that carries the mode number in its data, which is what the slot reads. No
        // menu entry has to be found for it, and the frame was put back to colour just before, so
        // that each row is a change from colour.
        QAction scanType;
        scanType.setData(c.colourMode);
        manager->slotScanTypeChanged(&scanType);
        EXPECT_EQ(answer.texts.size(), c.warnings);
    }
    options.setPosNegMode(1);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, aDockForAFilterTheFrameLacksBringsTheFilterWithItsDefaults)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvTORM"});
    // Without its saved picture settings, whose dock would bring the gradation too.
    frame->docks().setDialogStates({});
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    // The filter must be missing at first. Opening its dock then has to add it to the frame,
    // because a panel without its filter would have nothing to act on.
    ASSERT_FALSE(frame->hasFilter(QStringLiteral("qvGradation")));
    ui->docks().slotGrad();
    EXPECT_TRUE(frame->hasFilter(QStringLiteral("qvGradation")));
    EXPECT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 0), nullptr);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, aHundredPercentPreviewHoldsFrameFindingAsARunningPrescanDoes)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    area.zoom().setAreaInches(CqvRectD(0.0, 0.0, 4.0, 6.0));
    ui->menus().updateFindFramesActions(area.zoom().getAreaInches());
    QMenu* findFrames = ui->menus().getFindFramesMenu();
    ASSERT_NE(findFrames, nullptr);
    struct Case { const char* what; CqvRectD preview100; bool prescan; bool enabled; };
    // The third row has an area with top and bottom both at 1.0. Without height it counts as no
    // 100 % preview, so the menu must open again after the row before had shut it.
    const Case cases[] = {{"idle, no 100 % preview", CqvRectD(), false, true},
        {"a 100 % preview", CqvRectD(1.0, 1.0, 2.0, 2.0), false, false},
        {"a 100 % preview without height", CqvRectD(1.0, 1.0, 2.0, 1.0), false, true},
        {"a prescan", CqvRectD(), true, false}};
    for (const Case& c : cases) {
        // The area is set before the prescan state, because the call below works out the menu from
        // both. Setting the area alone is not checked here.
        area.zoom().setPreview100AreaInches(c.preview100);
        ui->setPrescanRunning(c.prescan);
        EXPECT_EQ(findFrames->isEnabled(), c.enabled) << c.what;
    }
    ui->setPrescanRunning(false);
}

TEST_F(PreviewWindow, withTheLightTableHiddenItsSyncGivesBackTheControlsTheZoomTextAndTheUndoStack)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* grey = frameWithPanels(area, 16, {"qvGradation", "qvScc_1"}, {}, 1);
    ui->slotScanFrameChanged(grey);
    ui->toolBars().buildFilterToolBar();
    ui->getMainFloater()->show();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    QToolButton* zoom = ui->toolBars().toolButtonOfAction(a.actionPrescanZoom);
    ASSERT_NE(zoom, nullptr);
    ui->zoom().setZoomScale(0.4567);
    ASSERT_EQ(zoom->text(), QStringLiteral("46%"));
    // From here to the line that shows the global correction, the window is put into a wrong state
    // by hand: commands off, frame group off, no active undo stack, and a colour command visible
    // for a grey frame. Everything that is right afterwards has been put right by the sync.
    for (QAction* action : {a.actionPrescanStart, a.actionFindAllFrames, a.actionSoftProofToggle, a.actionFrameSaveSet})
        action->setEnabled(false);
    QActionGroup* frameGroup = ui->findActionGroup(QStringLiteral("actiongrpframe"));
    ASSERT_NE(frameGroup, nullptr);
    frameGroup->setEnabled(false);
    ui->zoom().getUndoGroup()->setActiveStack(nullptr);
    a.actionFilterGlobal_CC->setVisible(true);

    // The light-table button toggles and syncs; the light table counts as hidden.
    ui->open().slotZRXPressed();
    for (QAction* action : {a.actionPrescanStart, a.actionFindAllFrames, a.actionSoftProofToggle, a.actionFrameSaveSet})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(frameGroup->isEnabled());
    EXPECT_EQ(zoom->text(), QStringLiteral("46%"));
    // The active stack must be the one of the window's current frame, so that undo acts on the
    // frame the user sees again.
    EXPECT_EQ(ui->zoom().getUndoGroup()->activeStack(), grey->getUndoStack());
    // The filter commands follow the grey frame again.
    EXPECT_FALSE(a.actionFilterGlobal_CC->isVisible());
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, theColourModeCommandResyncsTheFilterCommandsAndDocks)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvGradation", "qvScc_1", "qvMzwr"}, {}, 3);
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    ASSERT_TRUE(ui->docks().doSCCDialog(true));
    ASSERT_TRUE(ui->docks().doGlobalCCDialog(true, true));
    const Ui_qvPreviewUI_actions& a = ui->ui();
    ASSERT_TRUE(a.actionFilterGlobal_CC->isVisible());
    // Grey, 16 bits: the colour corrections and their docks go.
    manager->slotScanTypeChanged(a.actionColor16);
    QApplication::processEvents();
    ASSERT_EQ(frame->getColorMode(), 1);
    EXPECT_FALSE(a.actionFilterGlobal_CC->isVisible());
    EXPECT_FALSE(a.actionFilterSelective_CC->isVisible());
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvScc_1"), 0), nullptr);
    EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvGradation"), 2), nullptr);
    ui->getMainFloater()->close();
}

// With image files the colour-to-grey dock opens on a grey frame of a colour picture only: a
// picture that is grey already has no colours to mix.
TEST_F(PreviewWindow, withImageFilesTheColourToGreyDockNeedsAColourPicture)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvGradation", "qvMzwr"}, {}, 1);
    ui->slotScanFrameChanged(frame);
    ASSERT_EQ(frame->getColorMode(), 1);
    // The dock's condition looks at the colour mode of the source picture, not of the frame, which
    // is grey in both rows. The mode is therefore changed in the source's head and put back at the
    // end.
    SqvSourceInfo* source = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(CqvGlobalFrameList::kCurrentIndex);
    ASSERT_NE(source, nullptr);
    const EqvColorMode was = source->head.getColorMode();
    NqvSystem::setImageFileMode(true);
    struct Case { const char* picture; EqvColorMode mode; bool opens; };
    // The refused case comes first. The other way round the dock opened for the colour picture
    // would still be there and the grey row would find it.
    for (const Case& c : {Case {"grey", EqvColorMode_Gray, false}, Case {"colour", EqvColorMode_RGB, true}}) {
        SCOPED_TRACE(c.picture);
        source->head.setColorMode(c.mode);
        ui->docks().slotMZWR();
        EXPECT_EQ(ui->docks().getFrameDock(frame, QStringLiteral("qvMzwr"), 0) != nullptr, c.opens);
    }
    NqvSystem::setImageFileMode(false);
    source->head.setColorMode(was);
    ui->getMainFloater()->close();
}

// In the workflow wizard the colour-to-grey dock opens with the preset the task names for it;
// outside the wizard it opens with the frame's own values.
TEST_F(PreviewWindow, inTheWizardTheColourToGreyDockTakesTheTasksPreset)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvGradation", "qvMzwr"}, {}, 1);
    ui->slotScanFrameChanged(frame);
    ASSERT_EQ(frame->getColorMode(), 1);
    CqvParameterSet* presets = CqvSingleton<CqvFilterOptions>::instance().getFilterParameterSet(QStringLiteral("qvMzwr"));
    ASSERT_NE(presets, nullptr);
    CqvParameterSet tone;
    tone.setValue("MzwrTone", 5);
    // The preset is stored under its name among the presets of the filter; the wizard's options
    // below just name it for one source and one task. The route given to the area says which
    // source and task are current, and all three together lead to the preset.
    presets->setValue("Task tone", tone);
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const int source = 2, task = 0;
    wizard.setFilterParameterName(source, task, CqvRWSOptions::filterPositionOfKey(QStringLiteral("qvMzwr"), 0),
        QStringLiteral("Task tone"));
    SqvRoutewiseData route;
    route.activated = true;
    route.source = source;
    route.destination = task;
    area.setRoutewiseData(route);
    for (const bool inWizard : {false, true}) {
        SCOPED_TRACE(inWizard ? "in the wizard" : "outside the wizard");
        // Closed at the start of each pass, since a dock that is already open would merely come
        // forward and be sent no parameters.
        ui->docks().closeDockWidget(QStringLiteral("qvMzwr"), 0, false);
        QApplication::processEvents();
        int presetTone = -1;
        // The connection is kept so that it can be undone within the pass. The lambda writes to
        // presetTone, which ends with the pass, while the frame goes on sending.
        const QMetaObject::Connection watch = QObject::connect(frame, &CqvScanFrame::signalParamsToFilter,
            [&](const QString& id, const CqvParameterSet& set) {
                if (id == QLatin1String("qvMzwr")) set.getValue("MzwrTone", presetTone);
            });
        wizard.setActive(inWizard);
        ui->docks().slotMZWR();
        wizard.setActive(false);
        QObject::disconnect(watch);
        ASSERT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvMzwr"), 0), nullptr);
        // Outside the wizard no tone may be sent, so the -1 stays. In the wizard the preset's 5
        // must arrive. Both passes use the same frame, route and preset, so the wizard's state
        // alone makes the difference.
        EXPECT_EQ(presetTone, inWizard ? 5 : -1);
    }
    // The named preset, the preset itself and the route are taken out again. The first two sit in
    // singletons and would otherwise apply to later tests.
    wizard.setFilterParameterName(source, task, CqvRWSOptions::filterPositionOfKey(QStringLiteral("qvMzwr"), 0), QString());
    presets->remove("Task tone");
    area.setRoutewiseData(SqvRoutewiseData());
    ui->getMainFloater()->close();
}

// A grey frame's tone settings are kept when a colour scan type is chosen and come back once
// into its grey dock; a RIR scan type starts the picture settings afresh.
TEST_F(PreviewWindow, theGreyToneSettingsSurviveAColourScanTypeAndARawTypeResetsThePictureSettings)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* frame = frameWithPanels(area, 16, {"qvGradation", "qvMzwr"}, {}, 1);
    ui->slotScanFrameChanged(frame);
    ui->getMainFloater()->show();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // Reads the tone from the frame itself. The -1 means that the filter has no such value.
    const auto tone = [frame] {
        int value = -1;
        frame->getFilterParameter(QStringLiteral("qvMzwr"), -1).getValue("MzwrTone", value);
        return value;
    };
    const auto sendTone = [frame](int value) {
        CqvParameterSet set;
        set.setValue("MzwrTone", value);
        frame->getControl()->setFilterParameter(QStringLiteral("qvMzwr"), set);
    };
    // 7 is the value followed through the test: set in the filter, kept by the window when the
    // mode turns to colour, and sent back when the grey dock opens again.
    sendTone(7);
    ASSERT_EQ(tone(), 7);
    QSignalSpy reset(ui, &CqvPreviewUI::signalPictureSettingsReset);

    manager->slotScanTypeChanged(a.actionColor16HDR);
    EXPECT_TRUE(ui->services().getSavedMZWRParameters().isEmpty()) << "a grey scan type keeps nothing";
    EXPECT_EQ(reset.count(), 1) << "the RIR scan type";
    manager->slotScanTypeChanged(a.actionColor48);
    // The change from grey to colour is the moment at which the tone is kept. The grey type chosen
    // before must not have kept anything, as the filter was still in use there.
    ASSERT_FALSE(ui->services().getSavedMZWRParameters().isEmpty());
    EXPECT_EQ(reset.count(), 1) << "a plain colour scan type keeps the picture settings";

    int kept = -1;
    ui->services().getSavedMZWRParameters().getValue("MzwrTone", kept);
    EXPECT_EQ(kept, 7);

    // Back to grey: the dock's filter gets the kept values, once.
    manager->slotScanTypeChanged(a.actionColor16);
    ASSERT_EQ(frame->getColorMode(), 1);
    QSignalSpy sent(frame, &CqvScanFrame::signalParamsToFilter);
    ui->docks().slotMZWR();
    ASSERT_NE(ui->docks().getFrameDock(frame, QStringLiteral("qvMzwr"), 0), nullptr);
    // One set must be sent when the dock opens, the kept one. The store must be empty after that;
    // if it were not, each further opening would overwrite what the user has changed since.
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("qvMzwr"));
    kept = -1;
    sent.at(0).at(1).value<CqvParameterSet>().getValue("MzwrTone", kept);
    EXPECT_EQ(kept, 7);
    EXPECT_TRUE(ui->services().getSavedMZWRParameters().isEmpty());
    ui->docks().slotMZWR();
    EXPECT_EQ(sent.count(), 1) << "the kept values come back only once";
    ui->getMainFloater()->close();
}

// ---- the window following the front frame ----

TEST_F(PreviewWindow, makingAnotherFrameFrontSwapsTheDocksSavesTheirStatesAndScrollsToItsPosition)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvMainFloater* floater = ui->getMainFloater();
    // Low enough that the docks need the scroll bar.
    floater->resize(1100, 420);
    floater->show();
    CqvScanFrame* a = frameWithPanels(area, 16, {"qvTORM", "qvPLIX", "qvUSM", "qvGradation"});
    CqvScanFrame* b = frameWithPanels(area, 16, {"qvTORM", "qvPLIX", "qvUSM", "qvGradation"});
    ui->slotScanFrameChanged(a);
    // Opens the four docks through member pointers in one fixed order, for both frames alike. The
    // order is needed further down, where the saved states are compared as a list.
    for (auto open : {&CqvPreviewUIDocks::slotTORM, &CqvPreviewUIDocks::slotPLIX, &CqvPreviewUIDocks::slotUSM,
             &CqvPreviewUIDocks::slotGrad})
        (ui->docks().*open)();
    CqvDockWidget* aTorm = ui->docks().getFrameDock(a, QStringLiteral("qvTORM"), 0);
    ASSERT_NE(aTorm, nullptr);
    aTorm->setExpanded(false);
    ASSERT_TRUE(ui->docks().getFrameDock(a, QStringLiteral("qvGradation"), 0)->isMarked());
    QApplication::processEvents();
    // The floater's scroll bar reports to the front frame.
    emit floater->signalScrollBarMoved(17);
    EXPECT_EQ(a->getDockScrollPosition(), 17);

    ui->slotScanFrameChanged(b);
    for (auto open : {&CqvPreviewUIDocks::slotTORM, &CqvPreviewUIDocks::slotPLIX, &CqvPreviewUIDocks::slotUSM,
             &CqvPreviewUIDocks::slotGrad})
        (ui->docks().*open)();
    QApplication::processEvents();
    const int maximum = floater->getToolScrollArea()->verticalScrollBar()->maximum();
    // The scroll bar cuts a position off at its maximum. If the docks needed less than 30 pixels
    // of scrolling, the position stored below could not be reached and the last check would fail
    // for the wrong reason.
    ASSERT_GT(maximum, 30) << "the docks fit without scrolling";
    b->setDockScrollPosition(30);

    // Goes to the other frame and back. Leaving a frame saves the state of its docks and hides
    // them, and coming back shows them and scrolls to the stored position, so both directions are
    // needed before anything is read.
    ui->slotScanFrameChanged(a);
    ui->slotScanFrameChanged(b);
    EXPECT_EQ(ui->getFrontFrame(), b);
    for (const QString& name : a->getDockWidgetContainer().getOpenDialogNames())
        EXPECT_FALSE(qobject_cast<QWidget*>(a->getDockWidget(name))->isVisible()) << qPrintable(name);
    for (const QString& name : b->getDockWidgetContainer().getOpenDialogNames())
        EXPECT_TRUE(qobject_cast<QWidget*>(b->getDockWidget(name))->isVisible()) << qPrintable(name);
    // A's docks as they were when B came to the front, in their opening order, after the
    // saved state of the picture-settings dock that the frame starts with.
    const QList<SqvDialogItemState> saved = a->getDockWidgetContainer().getStates();
    EXPECT_EQ(namesOf(saved), (QStringList {"Picture settings", "Tormalux", "Plixara", "Unsharp Masking", "Gradation"}));
    // Needed before the reads by position. Entry 1 is Tormalux, which was collapsed above, entry 2
    // is Plixara, which was not, so the saved states must keep the two apart.
    ASSERT_EQ(saved.size(), 5);
    EXPECT_FALSE(saved[1].expanded);
    EXPECT_TRUE(saved[2].expanded);
    EXPECT_EQ(floater->getScrollPosition(), 30);
    for (CqvDockWidget* dock : floater->findChildren<CqvDockWidget*>()) EXPECT_FALSE(dock->isMarked());

    // A null front frame is refused and changes nothing.
    CqvLogCapture log;
    ui->slotScanFrameChanged(nullptr);
    EXPECT_EQ(log.lines().filter(QStringLiteral("CqvPreviewUI::slotScanFrameChanged: Error: Given pointer is set to zero!")).size(), 1);
    EXPECT_EQ(ui->getFrontFrame(), b);
    floater->close();
}

// With the workflow wizard on, a frame brought to the front shows none of the filter docks it
// left open: the wizard's own panels stay alone. With the wizard off the same change shows them.
TEST_F(PreviewWindow, aFrameBroughtToTheFrontUnderTheWizardKeepsItsOpenDocksHidden)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    ui->getMainFloater()->show();
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard on" : "wizard off");
        // The wizard is switched on through its action, as the user does it. The check below makes
        // sure that this has reached the options before anything is concluded from it.
        if (wizard) ui->ui().actionWorkflowActivate->setChecked(true);
        ASSERT_EQ(CqvSingleton<CqvRWSOptions>::instance().isActive(), wizard);
        CqvScanFrame* a = frameWithPanels(area, 16, {"qvUSM"});
        CqvScanFrame* b = frameWithPanels(area, 16, {"qvUSM"});
        ui->slotScanFrameChanged(b);
        ui->docks().slotUSM();
        QPointer<CqvDockWidget> dock = ui->docks().getFrameDock(b, QStringLiteral("qvUSM"), 0);
        ASSERT_FALSE(dock.isNull());
        // Opening a dock by its own command works under the wizard as well. The dock has to be
        // seen once, because only then does its staying hidden later say something about the
        // change of frames.
        ASSERT_TRUE(QTest::qWaitFor([&dock] { return dock->isVisible(); }));
        ui->slotScanFrameChanged(a);
        EXPECT_FALSE(dock->isVisible());
        ui->slotScanFrameChanged(b);
        // The dock must still exist in both passes. Under the wizard it is kept hidden, not
        // closed, and so remains for the time after the wizard.
        ASSERT_FALSE(dock.isNull());
        EXPECT_EQ(dock->isVisible(), !wizard);
    }
    ui->ui().actionWorkflowActivate->setChecked(false);
    CqvSingleton<CqvRWSOptions>::instance().setActive(false);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, deletingAFrameClosesItsDocksAndOnlyTheCurrentOneLeavesNoCurrentFrame)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    ui->getMainFloater()->show();
    CqvScanFrame* a = frameWithPanels(area, 16, {"qvTORM", "qvPLIX"});
    CqvScanFrame* b = frameWithPanels(area, 16, {"qvTORM"});
    ui->slotScanFrameChanged(a);
    ui->docks().slotTORM();
    ui->docks().slotPLIX();
    ui->slotScanFrameChanged(b);
    ui->docks().slotTORM();
    // Guarded pointers, as the docks may be deleted while the events run. The checks below take a
    // deleted dock and a hidden one alike.
    QPointer<CqvDockWidget> aTorm = ui->docks().getFrameDock(a, QStringLiteral("qvTORM"), 0);
    QPointer<CqvDockWidget> aPlix = ui->docks().getFrameDock(a, QStringLiteral("qvPLIX"), 0);
    QPointer<CqvDockWidget> bTorm = ui->docks().getFrameDock(b, QStringLiteral("qvTORM"), 0);
    ASSERT_TRUE(aTorm && aPlix && bTorm);

    // The slot tells the window that the frame is leaving; it does not delete the frame itself,
    // which is why its dock container can still be read afterwards. Frame b is in front, so it
    // must stay the current frame and keep its dock.
    ui->slotScanFrameDeleted(a);
    QApplication::processEvents();
    EXPECT_TRUE(a->getDockWidgetContainer().getOpenDialogNames().isEmpty());
    EXPECT_TRUE(aTorm.isNull() || !aTorm->isVisible());
    EXPECT_TRUE(aPlix.isNull() || !aPlix->isVisible());
    EXPECT_EQ(ui->getFrontFrame(), b);
    EXPECT_EQ(ui->docks().getFrameDock(b, QStringLiteral("qvTORM"), 0), bTorm.data());

    ui->slotScanFrameDeleted(b);
    QApplication::processEvents();
    EXPECT_EQ(ui->getFrontFrame(), nullptr);
    EXPECT_EQ(ui->docks().getFrameDock(b, QStringLiteral("qvTORM"), 0), nullptr);
    // A null frame has to be accepted without effect. There is nothing to compare; coming back
    // from the call is the check.
    ui->slotScanFrameDeleted(nullptr);
    ui->getMainFloater()->close();
}

TEST_F(PreviewWindow, theRotateButtonNamesTheIconOfEveryRotationRecordNegativeTurnsIncluded)
{
    ui->toolBars().buildFilterToolBar();
    CqvPreviewArea* area = ui->getPreviewArea();
    QToolButton* button = ui->toolBars().toolButtonOfAction(ui->ui().actionPrescanRotateCCW);
    ASSERT_NE(button, nullptr);
    struct Case { int turns; bool flipH, flipV; const char* icon; };
    // The turns may lie outside 0 to 3. -1 is a quarter turn the other way and gives the same
    // first digit as 3, so they have to be brought into the range before the name is built; a
    // plain remainder in C++ would leave -1 negative.
    const Case cases[] = {{0, false, false, "fliphv_0_0"}, {1, true, false, "fliphv_3_1"}, {0, false, true, "fliphv_2_1"},
        {2, true, false, "fliphv_2_1"}, {-1, false, false, "fliphv_3_0"}};
    for (const Case& c : cases) {
        area->applyPreviewRotation(c.turns, c.flipH, c.flipV, false, false);
        ui->updateOrientationIcon();
        EXPECT_EQ(button->property("iconName").toString(), QLatin1String(c.icon)) << c.turns << c.flipH << c.flipV;
    }
}

TEST_F(PreviewWindow, underTheWizardAFrontFrameOfAnotherColourModeIsSwitchedToTheWizardsMode)
{
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvScanFrame* grey16 = frameWithPanels(area, 16, {"qvTORM"}, {}, 1);
    CqvScanFrame* grey8 = frameWithPanels(area, 8, {"qvTORM"}, {}, 1);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // The switch goes through the same action a click uses, so counting its triggered signal shows
    // both that it happened and that it happened just once.
    QSignalSpy eightBitGrey(a.actionColor8, &QAction::triggered);
    wizard.setActive(true);
    ui->workflow().setWorkflowColorMode(5);
    // This frame already has 8 bits and grey, which matches the wizard's mode, so nothing may be
    // triggered. The frame with 16 bits, also grey, differs in its depth alone and must be
    // switched.
    ui->slotScanFrameChanged(grey8);
    EXPECT_EQ(eightBitGrey.count(), 0);
    ui->slotScanFrameChanged(grey16);
    EXPECT_EQ(eightBitGrey.count(), 1);
    wizard.setActive(false);
    ui->slotScanFrameChanged(grey8);
    ui->slotScanFrameChanged(grey16);
    EXPECT_EQ(eightBitGrey.count(), 1);
}

// The program's start as the manager runs it: the window's buttons exist before the manager
// shows the original and the film type on them, so the start logs no error about them and the
// buttons show what the manager handed over.
TEST_F(CqvFrameListTest, theStartShowsTheOriginalAndTheFilmTypeOnTheirButtonsWithoutAnErrorLine)
{
    NqvProcessTest::setUpProcessTests();
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setScanMode(1);
    o.setPosNegMode(EqvActionPosNeg_Positive);
    // Created before the manager, so that the lines of the whole start are caught, including those
    // written while it is being built.
    CqvLogCapture log;
    CqvPreviewManager manager(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager.showMainUserInterface(nullptr);
    CqvPreviewUI* ui = manager.getPreviewUI();
    ASSERT_NE(ui, nullptr);
    const QStringList lines = log.lines();
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1String("is not defined"))) << line.toStdString();
    ASSERT_NE(ui->getMainFloater(), nullptr) << "the windows exist once the interface is shown";
    auto* posNeg = ui->getMainFloater()->findChild<QToolButton*>(QStringLiteral("main_posneg_TBN"));
    ASSERT_NE(posNeg, nullptr);
    EXPECT_EQ(posNeg->defaultAction(), ui->ui().actionposnegPositive);
    // The program's own second set-up call changes nothing.
    CqvMainFloater* floater = ui->getMainFloater();
    // The windows exist already, so this call must leave them alone. A second floater would leave
    // every pointer taken from the first one, such as the buttons found above, without its window.
    ui->init(std::vector<int>());
    EXPECT_EQ(ui->getMainFloater(), floater);
}

// Before an image file is opened the preview shows the small built-in picture: no scale is shown
// for it; an opened file's scale is.
TEST_F(CqvFrameListTest, beforeAnImageFileIsOpenedTheZoomShowsNoScale)
{
    NqvProcessTest::setUpProcessTests();
    // Switched on before the manager is made and off again only after it has been reset at the
    // end, so that the window is built, used and destroyed in one and the same mode.
    NqvSystem::setImageFileMode(true);
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    CqvPreviewUI* ui = nullptr;
    auto manager = makeManagerWithWindow(ui);
    auto* label = ui->getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL"));
    ASSERT_NE(label, nullptr);
    for (const QString& none : {QString(), QStringLiteral(":/standard.jpg")}) {
        o.setCurrentSourceImage(none);
        // Without the exception for the built-in picture the label would read 1428%, a scale that
        // says nothing about a file of the user's.
        ui->zoom().setZoomScale(14.28);
        EXPECT_EQ(label->text(), QString()) << none.toStdString();
    }
    o.setCurrentSourceImage(QStringLiteral("file:/pictures/opened.tif"));
    ui->zoom().setZoomScale(0.5);
    EXPECT_EQ(label->text(), QStringLiteral("50%"));
    o.setCurrentSourceImage(QString());
    manager.reset();
    NqvSystem::setImageFileMode(false);
}
