// The workflow wizard of the scanning window built by the preview manager: the step list for a
// source and task, switching on and off, the step engine with its questions, and the wizard
// continuing by itself when the scripted scanner's prescan and the final scan end.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "../Dialog/qvModalBoxAnswer.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "qvTestFreshProcess.h"

#include "Base/qvSystem.h"
#include "Dialog/qvFrameEditor.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scanner/qvScannerList.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>

#include <algorithm>
#include <memory>

#include "../Preview/qvPreviewManagerTestAccess.h"

#include "qvTestEnv.h"
using namespace NqvProcessTest;


namespace {
// Task indices, used as the second half of the source and task pair that setFilterFlag() and
// choose() take. Tests that need index 4 write the number itself and check getTaskCount() first.
constexpr int kRawScan = 1;
constexpr int kWeb = 2;
constexpr int kPrint = 3;
// Vendor 1, model 2720: a dedicated film scanner.
constexpr int kFilmScanner = (1 << 16) | 2720;

// One object per process, so a value set through it is seen by the manager and its window and
// outlasts the test. That is why the fixture writes its settings both in SetUp() and again in
// TearDown().
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvRWSOptions& wizard()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// Every flag of every source and task off, so that each test sets only its own steps.
void clearAllFlags()
{
    // The task count is asked of the object at run time, whereas sources and steps have class
    // constants as their bounds. Colour modes of a task are not touched here.
    for (int source = 0; source < CqvRWSOptions::sourceCount; ++source)
        for (int task = 0; task < wizard().getTaskCount(); ++task)
            for (int bit = 0; bit < CqvRWSOptions::stepCount; ++bit) wizard().setFilterFlag(source, task, bit, false);
}

// Turns steps into object names, so that a failed comparison prints readable text. The list keeps
// the order of the actions, and QStringList equality then checks that order as well as the
// content.
QStringList names(const std::vector<QAction*>& actions)
{
    QStringList list;
    for (const QAction* action : actions) list << action->objectName();
    return list;
}

// Fixture with a manager, its window and a wizard whose questions are answered from a queue. A
// test usually calls switchOn(), then frontFrame(), then start(), which triggers the Start action;
// the wizard in turn triggers the action of its current step, and the test observes that with a
// signal spy.
class PreviewUIWorkflow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        // The shared options are brought to a known state before the window is built, so that
        // whatever it reads from them while being built does not depend on the test that ran
        // before.
        wizard().setActive(false);
        wizard().setAutomaticOverride(0);
        clearAllFlags();
        options().setScanMode(1);
        options().setPosNegMode(1);
        options().setLauncherKind(EqvLauncherNone);
        options().setVendorAndScannerID(0);
        options().setOstrelModeUI(false);
        options().setNoNagWarningIqlr(false);
        // The helper also fills ui, which is still null up to here and is used on the next line.
        // Only the manager is held by an owning pointer.
        manager = makeManagerWithWindow(ui);
        ui->getMainFloater()->show();
        // The tests watch the steps' actions; no real prescan or final scan starts.
        QObject::disconnect(ui->ui().actionPrescanStart, nullptr, manager.get(), nullptr);
        // A null signal and a null member drop every connection from the group to the manager. The
        // actions themselves still emit triggered, which is what the spies count.
        QObject::disconnect(ui->getScanActionGroup(), nullptr, manager.get(), nullptr);
        // Takes the place of a message box: the question is recorded as "title: text" and the next
        // queued answer is returned. An empty queue means yes, so with answers = {false} the first
        // question gets no and a second one yes. The lambda uses the fixture, so the window must
        // not ask anything after the fixture is gone.
        ui->workflow().setWorkflowAsker([this](const QString& title, const QString& text) {
            questions << title + QLatin1String(": ") + text;
            return answers.isEmpty() ? true : answers.takeFirst();
        });
    }
    void TearDown() override
    {
        // The manager goes first, so that no window is left to react while the shared options are
        // put back, and none keeps the asker that points to this fixture.
        manager.reset();
        wizard().setActive(false);
        wizard().setAutomaticOverride(0);
        clearAllFlags();
        options().setOstrelModeUI(false);
        options().setLauncherKind(EqvLauncherNone);
        options().setVendorAndScannerID(0);
        options().setPosNegMode(1);
        options().setNoNagWarningIqlr(false);
        CqvFrameListTest::TearDown();
    }
    const Ui_qvPreviewUI_actions& a() const { return ui->ui(); }
    // The slots read the chosen index from the data of the action they are given, so two local
    // actions can stand for the entries of the menus. They live until the method returns, which is
    // enough for a direct call.
    void choose(int source, int task)
    {
        QAction sourceAction;
        sourceAction.setData(source);
        ui->workflow().slotSetCurrentWorkflowSourceMode(&sourceAction);
        QAction taskAction;
        taskAction.setData(task);
        ui->workflow().slotSetCurrentWorkflowDestMode(&taskAction);
    }
    void switchOn(int source, int task)
    {
        // Setting an action to the state it already has emits nothing. When the wizard is already
        // on, this therefore just changes the source and the task.
        a().actionWorkflowActivate->setChecked(true);
        choose(source, task);
    }
    // Gives the preview a front frame if it has none and makes the window use the same one. If
    // both already agree, nothing changes, so it can be called repeatedly. Call it after switching
    // on, because that can replace the frames and leave an earlier pointer stale.
    CqvScanFrame* frontFrame()
    {
        CqvPreviewArea& area = manager->getPreviewArea();
        if (!area.getFrontFrame()) area.addScanFrame(namedFrame(QStringLiteral("F")), true);
        // The window follows the preview's front frame as the manager's connection makes it.
        if (ui->getFrontFrame() != area.getFrontFrame()) ui->slotScanFrameChanged(area.getFrontFrame());
        return area.getFrontFrame();
    }
    void start() { a().actionWorkflowStart->trigger(); }
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
    QStringList questions;
    QList<bool> answers;
};
} // namespace

TEST_F(PreviewUIWorkflow, theStepListFollowsTheSourceTheTaskFlagsAndHowTheProgramRuns)
{
    struct Case
    {
        const char* what;
        int source, task;
        // The step bits switched on for this source and task before the wizard builds its list.
        QList<int> bits;
        // Null leaves the key out of the scanner description altogether; otherwise the value is
        // stored as text.
        const char* maxExposure;
        bool imageFiles;
        int launcher;
        QStringList expected;
    };
    const QStringList tail = {QStringLiteral("actionSelectFile"), QStringLiteral("actionScanStart")};
    const QStringList head = {QStringLiteral("actionPrescanStart"), QStringLiteral("actionSelectResolution")};
    // Bit 15 adds the descreening step for source 1 but nothing for source 2, giving five steps
    // against four. Launchers 1 and 4 lose actionSelectFile, while 0 and 5 keep it. In the last
    // row the white-point step stands before the histogram, which is bit 2, so the list does not
    // follow the bit numbers.
    const Case cases[] = {
        {"print descreens", 1, kPrint, {15}, nullptr, false, 0, head + QStringList {"actionFilterDescreening"} + tail},
        {"a photo has no raster", 2, kPrint, {15}, nullptr, false, 0, head + tail},
        {"negative, exposure 2", 3, kPrint, {9}, "2", false, 0, QStringList {"actionFilterDSKToggle"} + head + tail},
        {"negative, exposure 5 counts as 0", 3, kPrint, {9}, "5", false, 0, head + tail},
        {"image files open instead", 2, kPrint, {}, nullptr, true, 0,
            QStringList {"actionOpen", "actionSelectResolution"} + tail},
        {"auto-scan start names its file", 2, kPrint, {}, nullptr, false, 5, head + tail},
        {"image editor plug-in", 2, kPrint, {}, nullptr, false, 1, head + QStringList {"actionScanStart"}},
        {"TWAIN", 2, kPrint, {}, nullptr, false, 4, head + QStringList {"actionScanStart"}},
        {"filters in catalogue order", 2, kPrint, {11, 2, 8, 16}, nullptr, false, 0,
            head + QStringList {"actionFilterManPipWhite", "actionFilterHistogram", "actionFilterUSM", "actionFilterQLR"} + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearAllFlags();
        for (int bit : c.bits) wizard().setFilterFlag(c.source, c.task, bit, true);
        CqvBitmapHead description;
        if (c.maxExposure) description.parameterSet().setValue("MaxExposure", QString::fromLatin1(c.maxExposure));
        // The description, the image file mode and the launcher must be in place before
        // switchOn(), since the list compared below is the one built there.
        CqvPreviewManagerTestAccess::setDescription(*manager, description);
        NqvSystem::setImageFileMode(c.imageFiles);
        options().setLauncherKind(c.launcher);
        switchOn(c.source, c.task);
        EXPECT_EQ(names(ui->workflow().getWorkflowActions()), c.expected);
        EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 0u);
        // Switching off lets the next row build its list from a wizard that is off. The checks
        // above are EXPECTs, so a mismatch still reaches this line and the reset of the image file
        // mode after it.
        a().actionWorkflowActivate->setChecked(false);
        NqvSystem::setImageFileMode(false);
    }
}

TEST_F(PreviewUIWorkflow, aTaskWithOnlyTheRawModesTriggersTheFirstAndShowsExactlyItsFour)
{
    // The order matters: the first entry, 3, is the mode the wizard picks, and the checks below
    // tie it to actionColor48HDR.
    wizard().setColorModes(wizard().getTaskEntry(kRawScan), {3, 4, 7, 8});
    // Created before switchOn() because the mode is triggered during that call. The last emission
    // is the one checked, as switching on happens before the source and task are chosen and may
    // already have triggered a mode.
    QSignalSpy triggered(ui->findActionGroup(QStringLiteral("actiongrpcmode")), SIGNAL(triggered(QAction*)));
    switchOn(2, kRawScan);
    EXPECT_EQ(ui->workflow().getWorkflowColorMode(), 3);
    ASSERT_FALSE(triggered.isEmpty());
    EXPECT_EQ(triggered.last().at(0).value<QAction*>(), a().actionColor48HDR);
    QStringList visible;
    for (QAction* action : ui->findActionGroup(QStringLiteral("actiongrpcmode"))->actions())
        if (action->isVisible()) visible << action->objectName();
    // Sorted by name, so that the comparison does not depend on the order of the actions in the
    // group.
    visible.sort();
    EXPECT_EQ(visible, (QStringList {"actionColor16HDR", "actionColor32Quorra", "actionColor48HDR", "actionColor64Quorra"}));
    // The chosen mode is also written into the preview's own record, from which a later window can
    // restore it.
    EXPECT_EQ(manager->getPreviewArea().getRoutewiseData().colorMode, 3);

    // Switched off, all nine come back.
    a().actionWorkflowActivate->setChecked(false);
    for (QAction* action : ui->findActionGroup(QStringLiteral("actiongrpcmode"))->actions())
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
}

TEST_F(PreviewUIWorkflow, switchingOffResetsTheOutputResolutionOnlyAfterTasksWithoutAResolutionOfTheirOwn)
{
    struct Case
    {
        int task;
        bool initial;
        // Whether the output resolution is expected to go back to the default. Of the four rows
        // only the web task with initial false does; the same task with initial true keeps its
        // value.
        bool reset;
    };
    for (const Case c : {Case {kWeb, false, true}, Case {kRawScan, false, false}, Case {kPrint, false, false},
             Case {kWeb, true, false}}) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << " initial " << c.initial);
        switchOn(2, c.task);
        CqvScanFrame* frame = frontFrame();
        frame->setOutResDPI(1234.0, false);
        // The slot is called directly because the initial argument cannot be passed by unticking
        // the action.
        ui->workflow().slotActivateWorkflow(false, c.initial);
        // The pointer is read below, so it is first made certain that switching off has left this
        // frame in front and not replaced it.
        ASSERT_EQ(manager->getPreviewArea().getFrontFrame(), frame);
        if (c.reset)
            EXPECT_DOUBLE_EQ(frame->getOutResDPI(), manager->getPreviewArea().getDefaultRes());
        else
            EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 1234.0);
        EXPECT_FALSE(wizard().isActive());
        EXPECT_FALSE(manager->getPreviewArea().getRoutewiseData().activated);
        // The slot ran without the action, so the action is unticked here with its signals
        // blocked. Without the blocker an action that is still ticked would emit toggled and could
        // run a second switch-off.
        QSignalBlocker blocker(a().actionWorkflowActivate);
        a().actionWorkflowActivate->setChecked(false);
    }
}

// While the wizard runs its steps set the frames up: new frames are made as restored ones are,
// without the automatic sharpening of a fresh frame, until the wizard is switched off.
// Leaving the wizard on a negative opens the film settings as a fixed dock of the frame.
TEST_F(PreviewUIWorkflow, switchingOffOnANegativeOpensTonaquistWithoutActivationOrCloseButton)
{
    switchOn(3, kWeb);
    // Set after switchOn(), so that this is the mode in force when the wizard is switched off,
    // whatever choosing the source did to it.
    options().setPosNegMode(3);
    ASSERT_TRUE(options().isNegativeMode());
    // A negative frame with its own control, as a scan of the film makes it.
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmNegative, false, QStringLiteral("8.8.0"));
    const CqvRotatedRectD inches(0.1, 0.1, 0.5, 0.4, 0.0);
    auto* frame = new CqvScanFrame(300.0, inches, info, QStringLiteral("N"), QString());
    frame->setAreaInches(inches);
    // The control ID is given before the frame is handed to the preview area and shown to the
    // window, so both see it complete. The frame is made by hand instead of through frontFrame(),
    // which would not give it the negative film info.
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    manager->getPreviewArea().addScanFrame(frame, true);
    ui->slotScanFrameChanged(frame);
    a().actionWorkflowActivate->setChecked(false);
    CqvDockWidget* dock = ui->docks().getFrameDock(frame, QStringLiteral("qvTonaquist"), 0);
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->canBeActivated());
    EXPECT_FALSE(dock->isClosable());
    EXPECT_TRUE(dock->isExpanded());
}

TEST_F(PreviewUIWorkflow, theWizardHoldsTheFramesFromFileFlagWhileItRuns)
{
    // Cleared first, so that the true seen after switching on can come only from the wizard.
    options().setLoadingFromFile(false);
    switchOn(2, kWeb);
    EXPECT_TRUE(options().getLoadingFromFile());
    ui->workflow().slotActivateWorkflow(false, false);
    EXPECT_FALSE(options().getLoadingFromFile());
    QSignalBlocker blocker(a().actionWorkflowActivate);
    a().actionWorkflowActivate->setChecked(false);
}

TEST_F(PreviewUIWorkflow, theWizardHidesTheNavigatorAndSwitchingItOffBringsItBackDockedAndCollapsed)
{
    CqvDockWidget* navigator = ui->getMainFloater()->getNavigatorDock();
    ASSERT_NE(navigator, nullptr);
    // The navigator starts out shown and floating. Being hidden, and later coming back docked, are
    // then real changes and not the state it had anyway.
    ui->getMainFloater()->showNavigator(true);
    ASSERT_TRUE(navigator->isFloating());
    switchOn(2, kWeb);
    EXPECT_FALSE(navigator->isVisible());
    a().actionWorkflowActivate->setChecked(false);
    EXPECT_TRUE(navigator->isVisible());
    EXPECT_FALSE(navigator->isFloating());
    EXPECT_FALSE(navigator->isExpanded());
}

TEST_F(PreviewUIWorkflow, onTheOverviewScannerNoLeavesTheWizardOffWithoutASecondToggle)
{
    options().setVendorAndScannerID(4002816);
    // Counts the ticking done by the test and any unticking done in answer to "No". A count of 1
    // with the action unticked at the end means the window took the tick back without a signal, so
    // the switch-off path was not run by it.
    QSignalSpy toggled(a().actionWorkflowActivate, &QAction::toggled);
    answers << false;
    a().actionWorkflowActivate->setChecked(true);
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(a().actionWorkflowActivate->isChecked());
    EXPECT_FALSE(wizard().isActive());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().startsWith(QStringLiteral("Switch to Routewise?")));
    // "Yes" switches it on.
    answers << true;
    a().actionWorkflowActivate->setChecked(true);
    EXPECT_TRUE(wizard().isActive());
}

TEST_F(PreviewUIWorkflow, withImageFilesInTheJobSwitchingOnAsksToSaveItFirstAndGoesOnAfterNo)
{
    NqvSystem::setImageFileMode(true);
    const QStringList asked = {
        QStringLiteral("Save current Job?: Do you want to save current Job before switching to Routewise?")};
    // The empty job has to come first, because the picture added in the second pass stays in the
    // list.
    for (bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "a job with a picture" : "an empty job");
        if (withSource) frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
        questions.clear();
        // Assigned, not appended: the empty job asks nothing and leaves its answer in the queue,
        // which must not pile up for the next pass. The "No" declines the saving but not the
        // wizard, which is active afterwards in both passes.
        answers = {false};
        a().actionWorkflowActivate->setChecked(true);
        EXPECT_TRUE(wizard().isActive());
        EXPECT_EQ(questions, withSource ? asked : QStringList());
        a().actionWorkflowActivate->setChecked(false);
        ASSERT_FALSE(wizard().isActive());
    }
    NqvSystem::setImageFileMode(false);
}

TEST_F(PreviewUIWorkflow, aPrescanAlreadyDoneIsAskedForAndNoSkipsStraightOnToTheResolution)
{
    switchOn(2, kPrint);
    frontFrame();
    QSignalSpy prescans(a().actionPrescanStart, &QAction::triggered);
    start();
    EXPECT_EQ(prescans.count(), 1);
    EXPECT_TRUE(questions.isEmpty());
    // The index names the step that Start will run next. At 1 the prescan has been triggered and
    // the resolution step is due.
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 1u);
    EXPECT_EQ(a().actionWorkflowStart->text(), QStringLiteral("Continue"));

    // Back at index 2 starts over; the prescan of this run counts.
    start();
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
    // From index 2 one step back leads straight to 0, not 1, so the next Start meets the prescan
    // step again while this run's prescan still counts as done.
    a().actionWorkflowBackwards->trigger();
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 0u);
    ASSERT_TRUE(ui->workflow().isWorkflowPrescanDone());

    answers << false;
    start();
    EXPECT_EQ(questions, QStringList {QStringLiteral("Question: Make a new prescan?")});
    EXPECT_EQ(prescans.count(), 1);
    // Start ran again by itself: the resolution step is done and the index past it.
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
    EXPECT_TRUE(ui->workflow().isWorkflowActionDone(1));

    // The same way back with the other answer: "Yes" triggers a second prescan and leaves the
    // index at 1, whereas "No" above went on to 2 in the same click.
    a().actionWorkflowBackwards->trigger();
    answers << true;
    start();
    EXPECT_EQ(prescans.count(), 2);
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 1u);
}

TEST_F(PreviewUIWorkflow, backFromFinishShowsContinueAndNeverGoesBelowTheFirstTool)
{
    wizard().setFilterFlag(2, kPrint, 2, true);
    wizard().setFilterFlag(2, kPrint, 3, true);
    switchOn(2, kPrint);
    frontFrame();
    // prescan, resolution, histogram, gradation, file, scan
    ASSERT_EQ(ui->workflow().getWorkflowActions().size(), 6u);
    while (ui->workflow().getWorkflowActionIndex() < 6u) start();
    // Six steps have indices 0 to 5, so index 6 is one past the scan step, and there the button
    // reads Finish.
    EXPECT_EQ(a().actionWorkflowStart->text(), QStringLiteral("Finish"));
    a().actionWorkflowBackwards->trigger();
    EXPECT_EQ(a().actionWorkflowStart->text(), QStringLiteral("Continue"));
    // The scan step's tool was left; the file step is on screen again and Continue runs the scan.
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 5u);

    // Hidden steps are skipped, but the search stops at index 3.
    a().actionFilterHistogram->setVisible(false);
    // With steps 2 and 3 hidden, two more clicks on Back take the index from 5 to 4 and then to 3.
    a().actionFilterGradation->setVisible(false);
    a().actionWorkflowBackwards->trigger();
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 4u);
    a().actionWorkflowBackwards->trigger();
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 3u);
    EXPECT_TRUE(a().actionWorkflowBackwards->isEnabled() || ui->workflow().getWorkflowActionIndex() == 3u);
}

TEST_F(PreviewUIWorkflow, changingTheFrameAfterLaterStepsAsksAndYesResetsThemToRunAnew)
{
    wizard().setFilterFlag(2, kPrint, 2, true);
    switchOn(2, kPrint);
    CqvScanFrame* frame = frontFrame();
    start(); // prescan
    start(); // resolution
    start(); // histogram
    ASSERT_TRUE(ui->workflow().isWorkflowActionDone(2));
    // Back to the resolution step, then a new frame.
    a().actionWorkflowBackwards->trigger();
    // Three clicks brought the index to 3 and Back took it to 2, so the histogram is the next step
    // to run although it is already marked as done.
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
    // The area has to differ from the one the histogram step ran with; these corners give a frame
    // of 2.5 x 1.5 inches.
    frame->setAreaInches(CqvRotatedRectD(0.5, 0.5, 3.0, 2.0, 0.0));
    answers << true;
    // This single click asks the question, resets the later steps after the "Yes" and runs the
    // histogram anew, which is why step 2 is done again right afterwards.
    start();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("You have changed the scan frame geometry")));
    // The histogram ran again as a new step.
    EXPECT_TRUE(ui->workflow().isWorkflowActionDone(2));
    // Step 3 is the file selection, which has not been reached in this run.
    EXPECT_FALSE(ui->workflow().isWorkflowActionDone(3));
}

TEST_F(PreviewUIWorkflow, aSmallFrameOnAFlatbedIsZoomedBeforeTheFirstToolWhichWaitsForTheZoomedBitmap)
{
    wizard().setFilterFlag(2, kPrint, 2, true);
    CqvPreviewArea& area = manager->getPreviewArea();
    for (const bool film : {false, true}) {
        SCOPED_TRACE(film ? "film scanner" : "flatbed");
        // The scanner is chosen before the wizard is switched on; the two passes differ in nothing
        // else but this ID.
        options().setVendorAndScannerID(film ? kFilmScanner : 0);
        switchOn(2, kPrint);
        // The whole area and the visible part are both 10 x 10 inches, so the preview is not
        // zoomed in when the first tool is due.
        area.zoom().setAreaInches(CqvRectD(0, 0, 10, 10));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 10));
        CqvScanFrame* frame = frontFrame();
        // 2 x 2 inches of 10 x 10: 4 %.
        frame->setAreaInches(CqvRotatedRectD(1, 1, 3, 3, 0));
        QSignalSpy zooms(a().actionPrescanZoom, &QAction::triggered);
        QSignalSpy histograms(a().actionFilterHistogram, &QAction::triggered);
        start();
        start();
        ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
        // The third click is where the passes part. On the flatbed it triggers the zoom, keeps the
        // histogram as the postponed step and leaves the index at 2; on the film scanner the
        // histogram runs at once and the index becomes 3.
        start();
        if (film) {
            EXPECT_EQ(zooms.count(), 0);
            EXPECT_EQ(histograms.count(), 1);
            EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 3u);
        } else {
            EXPECT_EQ(zooms.count(), 1);
            EXPECT_EQ(histograms.count(), 0);
            EXPECT_EQ(ui->workflow().getPostponedWorkflowAction(), a().actionFilterHistogram);
            EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
            // Stands for the arrival of the zoomed bitmap, as no scan runs here. Events are
            // processed afterwards so that work queued in response is done before the counts are
            // checked.
            emit area.signalZoomBitmapFound();
            QCoreApplication::processEvents();
            EXPECT_EQ(histograms.count(), 1);
            EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 3u);
            EXPECT_EQ(ui->workflow().getPostponedWorkflowAction(), nullptr);
        }
        a().actionWorkflowActivate->setChecked(false);
    }
}

TEST_F(PreviewUIWorkflow, theResolutionQuestionComesOncePerChange)
{
    wizard().setFilterFlag(2, kPrint, 8, true);
    switchOn(2, kPrint);
    CqvScanFrame* frame = frontFrame();
    start(); // prescan
    start(); // resolution
    start(); // unsharp masking
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 3u);
    a().actionWorkflowBackwards->trigger();
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 2u);
    questions.clear();
    // Running the step again at an unchanged resolution must ask nothing; this is the comparison
    // for the changed one below.
    start();
    EXPECT_TRUE(questions.isEmpty()) << questions.join(QLatin1Char('|')).toStdString();
    // Doubling and adding 100 changes any resolution from zero up: 300 becomes 700, and 0 would
    // become 100.
    frame->setOutResDPI(frame->getOutResDPI() * 2 + 100.0, false);
    a().actionWorkflowBackwards->trigger();
    start();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.first().contains(QStringLiteral("you might need to change the filter parameters")));
    a().actionWorkflowBackwards->trigger();
    // The resolution has not changed since the last question, so the count stays at 1.
    start();
    EXPECT_EQ(questions.size(), 1);
}

// What the preview manager asks of the wizard: an infrared step makes its previews scan
// infrared (when the scanner reads it), task 4 is told only while the wizard is on.
TEST_F(PreviewUIWorkflow, theManagerScansInfraredForTheIqlrStepAndSeesTaskFourOnlyWithTheWizardOn)
{
    // With the general wish for infrared off, a true result below has to come from the wizard's
    // step.
    options().setWantIRWithPrescan100(false);
    CqvBitmapHead description;
    description.parameterSet().setValue("ScanModeSupportsIR", true);
    CqvPreviewManagerTestAccess::setDescription(*manager, description);
    ASSERT_GE(wizard().getTaskCount(), 5);
    struct Case
    {
        const char* what;
        bool on;
        int task;
        bool iqlrStep;
        bool infrared;
        bool taskFour;
    };
    // The first row has the step's flag set but the wizard off, and expects neither infrared nor
    // task four. The last row shows that task 4 alone does not ask for infrared.
    const Case cases[] = {{"wizard off", false, 4, true, false, false}, {"iQLR step", true, kPrint, true, true, false},
        {"no iQLR step", true, kPrint, false, false, false}, {"task 4 with iQLR", true, 4, true, true, true},
        {"task 4 alone", true, 4, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearAllFlags();
        wizard().setFilterFlag(3, c.task, 10, c.iqlrStep);
        switchOn(3, c.task);
        // switchOn() has just ticked the action, so the "wizard off" row is unticked again here.
        // The wizard's own flag is then set to the same value, so that the two agree when the
        // window and the manager are asked.
        a().actionWorkflowActivate->setChecked(c.on);
        wizard().setActive(c.on);
        const CqvScanFrame* frame = frontFrame();
        EXPECT_EQ(ui->services().isIQLRWorkflowStep(), c.infrared);
        EXPECT_EQ(manager->isInfraredWanted(frame, true, true), c.infrared);
        EXPECT_EQ(ui->services().isWorkflowTaskFourActive(), c.taskFour);
        a().actionWorkflowActivate->setChecked(false);
        wizard().setActive(false);
    }
}

// The fourth task keeps a frame with both output sizes locked at its size: the preview area
// asks the manager, which asks the window, and the frame's corners stay put; on any other task,
// or with the wizard off, the locks leave the corners free.
TEST_F(PreviewUIWorkflow, aLockedFrameKeepsItsSizeOnlyOnTheFourthTask)
{
    ASSERT_GE(wizard().getTaskCount(), 5);
    CqvPreviewArea& area = manager->getPreviewArea();
    struct Case
    {
        const char* what;
        bool on;
        int task;
        bool locked;
        bool fixed;
    };
    // Both conditions are needed: the second row has the task without the locks, the third the
    // locks on task 3, and neither holds the size.
    const Case cases[] = {{"task 4, both locks", true, 4, true, true}, {"task 4, no locks", true, 4, false, false},
        {"print task, both locks", true, kPrint, true, false}, {"wizard off", false, 4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switchOn(3, c.task);
        a().actionWorkflowActivate->setChecked(c.on);
        wizard().setActive(c.on);
        // Switching the wizard on replaces the frames: the front one is taken afterwards.
        CqvScanFrame* frame = frontFrame();
        frame->slotSetLockOutSizeX(c.locked);
        frame->slotSetLockOutSizeY(c.locked);
        EXPECT_EQ(area.isFixedFrameSizeLocked(), c.fixed);
        a().actionWorkflowActivate->setChecked(false);
        wizard().setActive(false);
    }
}

TEST_F(PreviewUIWorkflow, theAssistantDockComesBackOnlyWhileTheWizardIsOn)
{
    CqvDockWidget* dock = ui->workflow().getAssistantDock();
    ASSERT_NE(dock, nullptr);
    dock->hide();
    ui->services().showAssistantDockIfWorkflowActive();
    EXPECT_FALSE(dock->isVisible());
    switchOn(2, kPrint);
    // Hidden once more, because switching on may have shown the dock itself; its being visible
    // afterwards is then the work of the call below.
    dock->hide();
    ui->services().showAssistantDockIfWorkflowActive();
    EXPECT_TRUE(dock->isVisible());
}

// The automatics button first lets the preview manager apply the motive to the front frame,
// then the wizard takes it as its override: both see the CCR motive, 2.
TEST_F(PreviewUIWorkflow, autoCcrReachesTheManagersAutomaticsBeforeTheWizardsOverride)
{
    switchOn(2, kPrint);
    CqvScanFrame* frame = frontFrame();
    ASSERT_NE(frame, nullptr);
    frame->setAutoAdjustLabel(QString());
    ASSERT_NE(wizard().getAutomaticOverride(), 2);
    QStringList seen;
    // Both values are read at the moment the window emits the signal, since looking at them after
    // the click would not reveal the order. If the manager had not applied the motive yet, the
    // frame's label would still be the empty one set above. The comparison with a one-element list
    // also demands exactly one emission.
    QObject::connect(ui, &CqvPreviewUI::signalSyncWorkflowPlane, ui, [&] {
        seen << QStringLiteral("override %1, frame '%2'").arg(wizard().getAutomaticOverride()).arg(frame->getAutoAdjustLabel());
    });
    QAction* ccr = a().actionAutoCCR;
    ASSERT_EQ(ccr->data().toInt(), 2);
    // A disabled action ignores trigger(), and the test would then see no entry at all.
    ccr->setEnabled(true);
    ccr->trigger();
    EXPECT_EQ(seen, QStringList {QStringLiteral("override 2, frame '%1'").arg(ccr->text())});
}

TEST_F(PreviewUIWorkflow, aGreyNegativeAfterTheIqlrStepIsWarnedOnceAndTheOptOutIsStored)
{
    wizard().setFilterFlag(3, kPrint, 10, true);
    switchOn(3, kPrint);
    options().setPosNegMode(3);
    CqvScanFrame* frame = frontFrame();
    frame->setColorMode(1, 16);
    ASSERT_EQ(frame->getColorMode(), 1);
    // The scanner reads infrared: the step is shown.
    a().actionFilteriQLR->setVisible(true);
    {
        // The answering object lives just for this block, so its count of texts covers this
        // block's boxes alone.
        CqvModalBoxAnswer answer(QStringLiteral("OK"));
        // prescan, resolution, iQLR: the warning comes with the iQLR step's text, once.
        while (ui->workflow().getWorkflowActionIndex() < 3u) start();
        EXPECT_TRUE(ui->docks().isIQLRDialogShown());
        EXPECT_EQ(answer.texts.size(), 1);
        ASSERT_FALSE(answer.texts.isEmpty());
        EXPECT_TRUE(answer.texts.first().contains(QStringLiteral("<a href=\"https://")));
    }
    // A plain "OK" closes the warning without storing anything, so it may come again; the button
    // in the next block is the one that sets the option.
    EXPECT_FALSE(options().getNoNagWarningIqlr());
    {
        CqvModalBoxAnswer answer(QStringLiteral("OK (don't warn again)"));
        ui->workflow().showIQLRBlackAndWhiteWarning(true);
        EXPECT_EQ(answer.texts.size(), 1);
    }
    EXPECT_TRUE(options().getNoNagWarningIqlr());
    {
        // The same call as before, but with the option now stored no box appears, and the queued
        // "OK" stays unused.
        CqvModalBoxAnswer answer(QStringLiteral("OK"));
        ui->workflow().showIQLRBlackAndWhiteWarning(true);
        EXPECT_EQ(answer.texts.size(), 0);
    }
}

TEST(PreviewUIWorkflowLink, onlyAWebAddressBecomesALink)
{
    EXPECT_EQ(CqvPreviewUIWorkflow::iqlrBlackAndWhiteLink(QStringLiteral("https://example.org/bw.html")),
        QStringLiteral("<a href=\"https://example.org/bw.html\">https://example.org/bw.html</a>"));
    EXPECT_TRUE(CqvPreviewUIWorkflow::iqlrBlackAndWhiteLink(QStringLiteral("http://example.org/")).startsWith(QStringLiteral("<a ")));
    // Two other schemes, an address without a scheme and one without a host: each is to be shown
    // as escaped text and not as a link.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "example.org/bw.html", "https://"}) {
        const QString html = CqvPreviewUIWorkflow::iqlrBlackAndWhiteLink(QLatin1String(address));
        EXPECT_FALSE(html.contains(QStringLiteral("<a"))) << address;
        EXPECT_EQ(html, QString::fromLatin1(address).toHtmlEscaped()) << address;
    }
}



namespace {
// The scripted scanner as a reflective flatbed, so that a prescan over it runs.
class CqvWorkflowFlatbedFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        CqvBitmapHead head = scannerHead();
        // The same mode, 1, is put into the options by runWizardOverARealPrescan() before it
        // builds the manager.
        head.setOriginalScanMode(1);
        return new CqvScriptedScanner(head, CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

// The wizard over a real prescan: Start prescans, the end of the prescan continues by itself
// with the resolution step; the end of the final scan at the last index finishes the run.
void runWizardOverARealPrescan(bool ostrel)
{
    setUpProcessTests();
    // Registered under the scripted scanner's key before the manager is built, so that the manager
    // gets the flatbed when it asks for its scanner.
    CqvScannerList::instance().registerFactory(CqvScriptedScannerFactory::kKey, new CqvWorkflowFlatbedFactory);
    options().setScanMode(1);
    options().setHiResPrescanFactor(1);
    options().setLauncherKind(EqvLauncherNone);
    wizard().setActive(false);
    clearAllFlags();
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager->showMainUserInterface(nullptr);
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    ui->getMainFloater()->show();
    options().setOstrelModeUI(ostrel);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // The final scan is the test's: the scan group reaches no manager.
    QObject::disconnect(ui->getScanActionGroup(), nullptr, manager.get(), nullptr);
    a.actionWorkflowActivate->setChecked(true);
    ASSERT_TRUE(wizard().isActive());
    // A copy, because the list is compared with it after the final scan, when the window's own
    // list may have been emptied.
    const std::vector<QAction*> steps = ui->workflow().getWorkflowActions();
    ASSERT_EQ(names(steps), (QStringList {"actionPrescanStart", "actionSelectResolution", "actionSelectFile",
                                "actionScanStart"}));
    CqvPreviewArea& area = manager->getPreviewArea();
    // Both spies exist before Start is clicked, so a signal emitted early in the prescan is
    // counted too.
    QSignalSpy complete(&area, &CqvPreviewArea::signalPrescanComplete);
    QSignalSpy resolutionSteps(a.actionSelectResolution, &QAction::triggered);

    // Unlike in the fixture, the prescan action is still connected to the manager here, so this
    // click starts a prescan and Start is disabled while it runs.
    a.actionWorkflowStart->trigger();
    ASSERT_NE(manager->getPrescan(), nullptr);
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 1u);
    EXPECT_FALSE(a.actionWorkflowStart->isEnabled());
    // The end of the prescan and the release of the scanner are awaited together. The index gets a
    // wait of its own, since the wizard may go on a little later from the event loop.
    ASSERT_TRUE(waitUntil([&] { return complete.count() == 1 && !ui->operationState().isScannerBlocked(); }, 60000));
    ASSERT_TRUE(waitUntil([&] { return ui->workflow().getWorkflowActionIndex() == 2u; }, NqvTestEnv::kPatienceMs));
    // The test has clicked Start once, for the prescan, so this one trigger of the resolution step
    // was made by the wizard itself.
    EXPECT_EQ(resolutionSteps.count(), 1);
    EXPECT_TRUE(a.actionWorkflowStart->isEnabled());
    if (ui->workflow().getAssistantText()) EXPECT_FALSE(ui->workflow().getAssistantText()->text().isEmpty());

    a.actionWorkflowStart->trigger(); // file
    QSignalSpy scans(a.actionScanStart, &QAction::triggered);
    a.actionWorkflowStart->trigger(); // scan
    EXPECT_EQ(scans.count(), 1);
    // Index 4 is the size of the list: the file and scan steps have run and the wizard now waits
    // for the scanner to become free.
    ASSERT_EQ(ui->workflow().getWorkflowActionIndex(), 4u);
    EXPECT_EQ(a.actionWorkflowStart->text(), QStringLiteral("Finish"));
    // The final scan holds the scanner and lets it go again, not cancelled.
    ui->slotSetScannerBlocked(true, false);
    EXPECT_TRUE(wizard().isActive());
    // The release ends the run, not the blocking before it. Outside Ostrel mode the wizard
    // switches itself off and empties its list; in Ostrel mode it stays on at index 0 with the
    // same steps.
    ui->slotSetScannerBlocked(false, false);
    if (!ostrel) {
        EXPECT_FALSE(wizard().isActive());
        EXPECT_FALSE(a.actionWorkflowActivate->isChecked());
        EXPECT_TRUE(ui->workflow().getWorkflowActions().empty());
        auto* bar = ui->getMainFloater()->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
        ASSERT_NE(bar, nullptr);
        // The normal tool bar is back: the first-step automatic and the histogram are on it.
        EXPECT_TRUE(bar->actions().contains(a.actionFilterHistogram));
    } else {
        EXPECT_TRUE(wizard().isActive());
        EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 0u);
        EXPECT_EQ(ui->workflow().getWorkflowActions(), steps);
        EXPECT_EQ(a.actionWorkflowStart->text(), QStringLiteral("Start"));
    }
    // Done while the window still exists. After a run outside Ostrel mode the action is already
    // unticked and nothing happens.
    a.actionWorkflowActivate->setChecked(false);
    manager.reset();
    wizard().setActive(false);
    options().setOstrelModeUI(false);
}
} // namespace

TEST_F(CqvFrameListTest, theWizardStepsOnByItselfAfterThePrescanAndFinishesAfterTheFinalScan)
{
    // The factory registration and the options act on the whole process, so the run is made only
    // where inFreshProcess() returns true.
    if (!inFreshProcess()) return;
    runWizardOverARealPrescan(false);
}

TEST_F(CqvFrameListTest, inOstrelModeTheEndOfTheFinalScanReturnsTheWizardToItsStartWithTheListKept)
{
    if (!inFreshProcess()) return;
    runWizardOverARealPrescan(true);
}


TEST_F(CqvFrameListTest, theWindowSwitchesTheWizardOnAgainAsThePreviewsRecordLeftIt)
{
    setUpProcessTests();
    wizard().setActive(false);
    clearAllFlags();
    wizard().setFilterFlag(2, kPrint, 2, true);
    options().setScanMode(1);
    options().setLauncherKind(EqvLauncherNone);
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    SqvRoutewiseData record;
    record.activated = true;
    record.source = 2;
    record.destination = kPrint;
    record.colorMode = 5;
    // The record has to be in the preview area before the window is shown and initialised, because
    // init() switches the wizard on from it; the checks follow directly without a click.
    manager->getPreviewArea().setRoutewiseData(record);
    manager->showMainUserInterface(nullptr);
    CqvPreviewUI* ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    EXPECT_TRUE(wizard().isActive());
    EXPECT_TRUE(ui->ui().actionWorkflowActivate->isChecked());
    EXPECT_EQ(ui->workflow().getWorkflowSourceMode(), 2);
    EXPECT_EQ(ui->workflow().getWorkflowDestMode(), kPrint);
    // The stored colour mode is kept, not replaced by the task's first.
    EXPECT_EQ(ui->workflow().getWorkflowColorMode(), 5);
    // Bit 2 of source 2 and the print task adds the histogram between the resolution and the file
    // step, so the list shows that source and task were both restored.
    EXPECT_EQ(names(ui->workflow().getWorkflowActions()), (QStringList {"actionPrescanStart", "actionSelectResolution",
                                                   "actionFilterHistogram", "actionSelectFile", "actionScanStart"}));
    EXPECT_EQ(ui->workflow().getWorkflowActionIndex(), 0u);
    // Read back after init(), to show that restoring has not overwritten the record with a wizard
    // that is off or with another task.
    const SqvRoutewiseData& written = manager->getPreviewArea().getRoutewiseData();
    EXPECT_TRUE(written.activated);
    EXPECT_EQ(written.destination, kPrint);
    manager.reset();
    wizard().setActive(false);
    clearAllFlags();
}
