/*
 * Drives the job manager's form the way a user and the preview window would, and checks its
 * widgets, its signals and the states of the global frame list. A fixture builds a floater, a
 * preview area and the job manager anew for each test, and fills the list with entries as a test
 * needs them. Button clicks make the job manager emit requests such as run, pause or cancel. The
 * tests then play the receiver's part and answer through calls such as setPausedState() and
 * setRunState(false), because nothing here really scans. The frame list is shared global state, so
 * its entry states show what a stopped run has marked.
 */
#include "Control/qvProcessBase.h"
#include "Dialog/Velmora/qvJobManagerUI.h"
#include "Dialog/Velmora/qvJobMgrGraphicsView.h"
#include "Dialog/qvMainFloater.h"
#include "Dialog/qvNonDockableDockWidget.h"
#include "Filters/qvEventFilterClients.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "qvScanRoadTestSupport.h"

#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

QString screenPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    return QStringLiteral(QV_SCREENS_DIR "/") + name;
}

// Entries take their state as translated text through slotState(), so the tests turn a status
// number into that text here instead of writing out a language-dependent string.
QString status(int index)
{
    return CqvProcessBase::getTranslatedStatus(index);
}

// The picture of an icon as the button shows it, to tell the start icon from the pause icon.
QImage iconImage(const QIcon& icon)
{
    // Rendering at 38 x 38, the icon size of the run button, gives both sides of a comparison the
    // same pixel size; images of different sizes would never be equal.
    return icon.pixmap(38, 38).toImage();
}

QImage startIcon()
{
    return iconImage(QIcon(QStringLiteral(":/QV8_items/Buttons/JobManagerStart.svg")));
}

// Stands in for the light table: a test sets the flag by hand, and the job manager reads it
// through the interface.
class SqvLightTable : public CqvLightTableActivity
{
public:
    bool isActive() const override { return active; }
    bool active = false;
};

// A job manager on a floater and a preview area of its own, over the global frame list; the
// entries are holder positions of the scanner edition, one frame each, named "P<key>".
class JobManagerWindow : public CqvFrameListTest
{
protected:
    // The base set-up comes first, then the floater and the area, because the job manager's
    // constructor takes pointers to both.
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        mFloater = std::make_unique<CqvMainFloater>("Main");
        mFloater->setupMainWindow(new QLabel(QStringLiteral("preview")));
        mArea = std::make_unique<CqvPreviewArea>();
        mJob = new CqvJobManagerUI(mArea.get(), mFloater.get(), QIcon());
    }
    // Takes things down in the reverse order of SetUp(). The job manager is a QObject child of the
    // floater, so deleting it first also removes it from its parent; the floater would otherwise
    // delete it and leave mJob dangling.
    void TearDown() override
    {
        delete mJob;
        mArea.reset();
        mFloater.reset();
        CqvFrameListTest::TearDown();
    }
    const CqvJobManagerUI::SqvMainWidgets& w() const { return mJob->widgets(); }
    // Lists the state numbers in entry order, so that one comparison covers the whole list: {2, 0,
    // 0} means the first entry is in state 2 and the other two are still at 0.
    QList<int> states() const
    {
        QList<int> result;
        for (int i = 0; i < frameList().entryCount(); ++i) result << frameList().entryAt(i)->getState();
        return result;
    }

    std::unique_ptr<CqvMainFloater> mFloater;
    std::unique_ptr<CqvPreviewArea> mArea;
    // A raw pointer, although TearDown() deletes it explicitly: its QObject parent is the floater
    // held by mFloater.
    CqvJobManagerUI* mJob = nullptr;
};

} // namespace

TEST_F(JobManagerWindow, theFormCarriesItsNamedWidgetsSizesIconsAndTips)
{
    QWidget* form = w().widget;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("JobManagerWidget"));
    ASSERT_NE(mJob->getDock(), nullptr);
    EXPECT_EQ(mJob->getDock()->objectName(), QStringLiteral("JobManager"));
    EXPECT_EQ(mJob->getDock()->widget(), form);
    EXPECT_EQ(mJob->getCopyPasteDock(), nullptr);
    EXPECT_EQ(mJob->parent(), mFloater.get());

    // One row per button. The maximum and icon sizes are compared for each row, the tip when the
    // row gives one, and the minimum size when fixed is set.
    struct Case
    {
        const char* name;
        QSize maximum;
        QSize iconSize;
        const char* tip;
        bool fixed;
    };
    const Case cases[] = {{"manage_PBN", {26, 26}, {18, 18}, "Job actions", true},
        {"open_PBN", {26, 26}, {20, 20}, "Open job", true}, {"new_PBN", {26, 26}, {20, 20}, "Create new job", true},
        {"save_PBN", {26, 26}, {20, 20}, "Save job", true},
        {"reset_PBN", {26, 26}, {20, 20}, "Reset settings of current job", true},
        {"delete_PBN", {26, 26}, {18, 18}, "Delete selected entries", false},
        {"runPause_PBN", {38, 38}, {38, 38}, "Start", false},
        {"cancel_PBN", {26, 26}, {14, 14}, "Cancel current Job processing", false},
        {"help_PBN", {26, 26}, {22, 22}, "", false}, {"movie_MBN", {26, 26}, {22, 22}, "", false}};
    // The buttons are looked up by object name, so renaming one in the form breaks this test even
    // if the button itself still works.
    for (const Case& c : cases) {
        auto* button = form->findChild<QPushButton*>(QLatin1String(c.name));
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->maximumSize(), c.maximum) << c.name;
        EXPECT_EQ(button->iconSize(), c.iconSize) << c.name;
        if (*c.tip) EXPECT_EQ(button->toolTip(), QLatin1String(c.tip)) << c.name;
        // A minimum equal to the maximum pins the button's size, so no layout can stretch or
        // squeeze it.
        if (c.fixed) EXPECT_EQ(button->minimumSize(), c.maximum) << c.name;
    }
    EXPECT_TRUE(w().runPause_PBN->isCheckable());
    EXPECT_FALSE(w().runPause_PBN->isChecked());
    EXPECT_EQ(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_EQ(w().help_PBN->property("helpKey").toString(), QStringLiteral("GuideJobManager"));
    EXPECT_EQ(w().movie_MBN->property("movieKey").toString(), QStringLiteral("MovieJobManager"));
    EXPECT_EQ(w().progress_PRB->height(), 15);
    EXPECT_EQ(w().graphics_view->minimumWidth(), 182);
    EXPECT_TRUE(w().graphics_view->acceptDrops());
    for (const char* name : {"name_LBL", "status_LBL", "taskwardenIcon", "taskwardenText"})
        EXPECT_NE(form->findChild<QLabel*>(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(form->findChild<QComboBox*>(QStringLiteral("multiJob_CBX")), nullptr);

    // Ready: the status shows, the progress controls wait for a run.
    form->show();
    // isVisible() is true only when all parents are shown too. Without the form->show() before it,
    // this check would fail and the two EXPECT_FALSE checks on visibility would pass without
    // proving anything.
    EXPECT_TRUE(w().status_LBL->isVisible());
    EXPECT_EQ(w().status_LBL->text(), QStringLiteral("Ready"));
    EXPECT_FALSE(w().progress_PRB->isVisible());
    EXPECT_FALSE(w().cancel_PBN->isVisible());
}

// Walks one job through start, pause, continue and cancel. Each click emits a request at once, but
// the run state settles only when the answering call arrives, so the order of clicks and answers
// matters.
TEST_F(JobManagerWindow, runPauseContinueAndCancelFollowTheButtonsAndTheWindowsCalls)
{
    addPositions(3);
    QSignalSpy run(mJob, &CqvJobManagerUI::signalRunJobs);
    QSignalSpy pause(mJob, &CqvJobManagerUI::signalPauseJobs);
    QSignalSpy cancel(mJob, &CqvJobManagerUI::signalCancelScan);
    // The dock has to be shown for the visibility checks below and for the clicks to reach visible
    // buttons.
    mJob->getDock()->show();
    QAction* close = mJob->getDock()->closeAction();

    // The button is checkable, so this click checks it and asks for a run. The same button now
    // offers the pause, with another icon and tip.
    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(run.count(), 1);
    EXPECT_TRUE(mJob->isRunning());
    EXPECT_TRUE(w().runPause_PBN->isChecked());
    EXPECT_EQ(w().runPause_PBN->toolTip(), QStringLiteral("Pause"));
    EXPECT_NE(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_TRUE(w().progress_PRB->isVisible());
    EXPECT_FALSE(w().status_LBL->isVisible());
    EXPECT_FALSE(w().new_PBN->isEnabled());
    // While a run goes on, the dock cannot be closed, and the tip of its close action explains
    // why.
    EXPECT_FALSE(close->isEnabled());
    EXPECT_TRUE(close->toolTip().startsWith(QStringLiteral("For deactivating this tool")));
    EXPECT_TRUE(w().graphics_view->isRunning());
    // The first entry is in work when the user pauses.
    frameList().entryAt(0)->slotState(status(2));

    // The second click unchecks the button and requests the pause. Run and cancel are both
    // disabled until the pause is confirmed, so no further request can come in between.
    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(pause.count(), 1);
    EXPECT_TRUE(mJob->isPaused());
    EXPECT_FALSE(w().runPause_PBN->isEnabled());
    EXPECT_FALSE(w().cancel_PBN->isEnabled());
    // The preview window: the pause has taken effect.
    mJob->setPausedState();
    // The same call that ends a run. Since setPausedState() came before it, the job still counts
    // as running and the button offers to continue.
    mJob->setRunState(false);
    EXPECT_TRUE(w().runPause_PBN->isEnabled());
    EXPECT_FALSE(w().runPause_PBN->isChecked());
    EXPECT_EQ(w().runPause_PBN->toolTip(), QStringLiteral("Continue"));
    EXPECT_EQ(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_TRUE(w().progress_PRB->isVisible()) << "the progress stays while paused";
    EXPECT_TRUE(mJob->isRunning());
    // Entry 0 keeps the state 2 it had in work, and the two waiting entries stay at 0, so
    // continuing can pick them up.
    EXPECT_EQ(states(), QList<int>({2, 0, 0})) << "a pause marks nothing";

    // Continuing takes the start's path.
    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(run.count(), 2);
    EXPECT_FALSE(mJob->isPaused());

    // Entry 0 receives status text 10 and reads as state 6 at the end. The untouched entries 1 and
    // 2 go from 0 to 4, which gives {6, 4, 4}.
    frameList().entryAt(0)->slotState(status(10));
    QTest::mouseClick(w().cancel_PBN, Qt::LeftButton);
    EXPECT_EQ(cancel.count(), 1);
    // The click sets the cancelled flag and emits the signal. The entries are compared after
    // setRunState(false), which closes the run.
    EXPECT_TRUE(mJob->isCancelled());
    mJob->setRunState(false);
    EXPECT_EQ(states(), QList<int>({6, 4, 4})) << "what did not finish is cancelled";
    EXPECT_FALSE(mJob->isRunning());
    EXPECT_FALSE(w().runPause_PBN->isChecked());
    EXPECT_EQ(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_EQ(w().runPause_PBN->toolTip(), QStringLiteral("Start"));
    EXPECT_TRUE(w().status_LBL->isVisible());
    EXPECT_EQ(w().status_LBL->text(), QStringLiteral("Ready"));
    EXPECT_FALSE(w().progress_PRB->isVisible());
    EXPECT_TRUE(close->isEnabled());
    EXPECT_EQ(close->toolTip(), QStringLiteral("Deactivate this tool and close dialog"));
    EXPECT_TRUE(w().new_PBN->isEnabled());
}

// With processing limited to the selection, a stop may mark selected entries only. Of three
// entries just the middle one is flagged, so {0, 0, 0} becomes {0, 4, 0}.
TEST_F(JobManagerWindow, aRunOfTheSelectedEntriesMarksOnlyThoseWhenItStops)
{
    addPositions(3);
    frameList().setProcessOnlySelected(true);
    frameList().entryAt(1)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    // Starts the run without the button, the way a caller from outside the form does it.
    mJob->jobStarted();
    EXPECT_TRUE(mJob->isRunning());
    mJob->setRunState(false);
    EXPECT_EQ(states(), QList<int>({0, 4, 0}));
}

// A run request made while the light table is active is held back: the job manager first asks for
// the light table to be closed and emits the run when told that it has.
TEST_F(JobManagerWindow, aRunAskedForWhileTheLightTableShowsWaitsUntilItHasClosed)
{
    addPositions(1);
    SqvLightTable lightTable;
    lightTable.active = true;
    mJob->setLightTableController(&lightTable);
    QSignalSpy run(mJob, &CqvJobManagerUI::signalRunJobs);
    QSignalSpy closeLightTable(mJob, &CqvJobManagerUI::signalCloseZRX);
    mJob->slotToggleRun(true);
    mJob->slotToggleRun(true);
    EXPECT_EQ(closeLightTable.count(), 1) << "a second press meanwhile does nothing";
    EXPECT_EQ(run.count(), 0);
    EXPECT_TRUE(mJob->isWaitingForLightTable());
    // The flag drops before the notice, so the job manager finds the light table inactive when it
    // handles slotZRXClosed().
    lightTable.active = false;
    mJob->slotZRXClosed();
    EXPECT_EQ(run.count(), 1);
    EXPECT_FALSE(mJob->isWaitingForLightTable());
    // The first notice has used up the waiting request, so a second one finds nothing to start and
    // the count stays at 1.
    mJob->slotZRXClosed();
    EXPECT_EQ(run.count(), 1) << "a closed light table alone starts nothing";
}

// Loading and saving share one lock and one cancel button with the scan. The button must send its
// click to the file action while one is under way, and the scan's flags must stay untouched.
TEST_F(JobManagerWindow, jobFileActionsLockTheWindowAndTheirCancelOnlyAsksTheWindow)
{
    addPositions(2);
    QSignalSpy fileCancel(mJob, &CqvJobManagerUI::signalCancelFileAction);
    QSignalSpy scanCancel(mJob, &CqvJobManagerUI::signalCancelScan);
    w().widget->show();
    struct Case
    {
        bool loading;
        const char* progress;
        const char* cancelTip;
    };
    const Case cases[] = {{true, "Analyzing", "Cancel Job loading"}, {false, "Saving", "Cancel Job saving"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        c.loading ? mJob->beginJobLoading() : mJob->beginJobSaving();
        // The current action is a number: 1 while loading, 2 while saving and 0 when none is under
        // way.
        EXPECT_EQ(mJob->getJobFileAction(), c.loading ? 1 : 2);
        EXPECT_TRUE(w().graphics_view->isLocked());
        EXPECT_EQ(w().cancel_PBN->toolTip(), QLatin1String(c.cancelTip));
        EXPECT_TRUE(w().progress_PRB->isVisible());
        // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar instead of a
        // percentage.
        EXPECT_EQ(w().progress_PRB->maximum(), 0) << "the busy look";
        for (QPushButton* b : {w().runPause_PBN, w().new_PBN, w().save_PBN, w().delete_PBN})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(w().multiJob_CBX->isEnabled());
        // The click just asks for the cancel. The lock stays until endJobFileAction() is called,
        // which restores the buttons, the tip and the Ready text.
        QTest::mouseClick(w().cancel_PBN, Qt::LeftButton);
        EXPECT_FALSE(mJob->isCancelled());
        EXPECT_FALSE(mJob->isRunning());
        mJob->advanceJobFileProgress();
        mJob->endJobFileAction(true);
        EXPECT_EQ(mJob->getJobFileAction(), 0);
        EXPECT_FALSE(w().graphics_view->isLocked());
        EXPECT_TRUE(w().runPause_PBN->isEnabled());
        EXPECT_EQ(w().cancel_PBN->toolTip(), QStringLiteral("Cancel current Job processing"));
        EXPECT_EQ(w().status_LBL->text(), QStringLiteral("Ready"));
        EXPECT_FALSE(w().progress_PRB->isVisible());
    }
    // One file cancel from each of the two passes, and no scan cancel from either.
    EXPECT_EQ(fileCancel.count(), 2);
    EXPECT_EQ(scanCancel.count(), 0);

    // Unlike the busy bar above, loading images has a known number of steps, here 4, so the bar
    // gets a real maximum and a percentage text.
    mJob->beginImageLoading(4);
    EXPECT_EQ(w().progress_PRB->maximum(), 4);
    EXPECT_EQ(w().progress_PRB->format(), QStringLiteral("%p%  "));
}

// The open button follows the content of the second menu: empty, it is disabled and says why; with
// an action, it is enabled.
TEST_F(JobManagerWindow, theJobMenusDecideTheOpenButton)
{
    QMenu actions;
    QMenu jobs;
    mJob->setJobMenus(&actions, &jobs);
    EXPECT_FALSE(mJob->hasJobsToLoad());
    EXPECT_FALSE(w().open_PBN->isEnabled());
    EXPECT_EQ(w().open_PBN->toolTip(), QStringLiteral("No Jobs to load"));
    jobs.addAction(QStringLiteral("Job 1"));
    // The menus are handed over again after the action was added, and the button is compared after
    // that call.
    mJob->setJobMenus(&actions, &jobs);
    EXPECT_TRUE(w().open_PBN->isEnabled());
    EXPECT_EQ(w().open_PBN->toolTip(), QStringLiteral("Load a Job"));
    EXPECT_EQ(w().manage_PBN->menu(), &actions);
    // A run disables it, its end gives it back.
    mJob->jobStarted();
    // The run's lock overrides the menu. Its end must restore what the menu decides.
    EXPECT_FALSE(w().open_PBN->isEnabled());
    mJob->setRunState(false);
    EXPECT_TRUE(w().open_PBN->isEnabled());
}

// The label and the combo box take turns: the label serves a single job, the combo box takes over
// from the second one on.
TEST_F(JobManagerWindow, oneJobShowsItsNameTwoJobsTheComboThatSwitchesBetweenThem)
{
    w().widget->show();
    addFrameOfJob(CqvGlobalFrameList::kPlaceholderIndex, QStringLiteral("First"));
    frameList().addJobName(QStringLiteral("First"));
    mJob->updateJobNameDisplay();
    EXPECT_TRUE(w().name_LBL->isVisible());
    EXPECT_FALSE(w().multiJob_CBX->isVisible());
    EXPECT_EQ(w().name_LBL->text(), QStringLiteral("Current Job: First"));

    addFrameOfJob(CqvGlobalFrameList::kPlaceholderIndex, QStringLiteral("Second"));
    frameList().addJobName(QStringLiteral("Second"));
    mJob->updateJobNameDisplay();
    EXPECT_FALSE(w().name_LBL->isVisible());
    ASSERT_TRUE(w().multiJob_CBX->isVisible());
    EXPECT_EQ(w().multiJob_CBX->count(), 2);
    // The job added last becomes the current one, so the combo box shows it without a choice by
    // the user.
    EXPECT_EQ(w().multiJob_CBX->currentText(), QStringLiteral("Second"));

    // Changing the index is enough to switch: both the list's current job and its session name
    // follow the combo box.
    w().multiJob_CBX->setCurrentIndex(0);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("First"));
    EXPECT_EQ(frameList().sessionName(), QStringLiteral("First"));
    mJob->resetJobNames();
    EXPECT_EQ(w().multiJob_CBX->currentIndex(), 0);
}

TEST_F(JobManagerWindow, deletingEveryEntryOfTheCurrentImageSaysSoFirstExceptForMultiImageScanners)
{
    for (bool multiImage : {false, true}) {
        SCOPED_TRACE(multiImage ? "multi-image" : "single image");
        // The list is global, so the second pass would otherwise start with the entry the first
        // one left behind.
        frameList().clear(true);
        CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(multiImage);
        addPositions(2);
        frameList().setCurrentSource(1, true);
        // -1 means that the signal never came. Any other value is the number of entries at the
        // moment it arrived.
        int entriesAtSignal = -1;
        // Context object of the connection below. It is destroyed at the end of each pass, which
        // disconnects the lambda before the local variable it refers to goes away.
        QObject guard;
        QObject::connect(mJob, &CqvJobManagerUI::signalCurrentImageClosed, &guard,
            [&] { entriesAtSignal = frameList().entryCount(); });
        w().graphics_view->selectEntry(frameList().entryIndicesOfSourceAt(1).at(0));
        ASSERT_EQ(w().graphics_view->selectedSourceRows().size(), 1);
        mJob->slotDeleteSelectedEntries();
        // The value 2 proves the order: both entries were still in the list when the signal came,
        // so a receiver can still look at the image being closed.
        EXPECT_EQ(entriesAtSignal, multiImage ? -1 : 2);
        // An image that is not the current one goes without a word.
        entriesAtSignal = -1;
        w().graphics_view->selectEntry(frameList().entryIndicesOfSourceAt(0).at(0));
        mJob->slotDeleteSelectedEntries();
        EXPECT_EQ(entriesAtSignal, -1);
        EXPECT_TRUE(frameList().entryIndicesOfSourceAt(0).isEmpty());
    }
}

TEST_F(JobManagerWindow, draggedEntriesMoveTogetherInTheirOrderUnlessAnImageIsLoading)
{
    addPositions(4);
    // Joins the frame names in list order, so that a move shows up as one readable string.
    const auto names = [] {
        QStringList result;
        for (int i = 0; i < frameList().entryCount(); ++i) result << frameList().scanFrameOfEntry(i)->getName();
        return result.join(QLatin1Char(' '));
    };
    w().graphics_view->setSelectedEntries({frameList().entryAt(2), frameList().entryAt(3)});
    // While the list is busy the drop is ignored as a whole, and the order stays P0 P1 P2 P3.
    frameList().setBusy(true);
    mJob->slotAdaptScanFramesFromItems(0);
    EXPECT_EQ(names(), QStringLiteral("P0 P1 P2 P3"));
    frameList().setBusy(false);

    struct Case
    {
        int row;
        const char* after;
    };
    // Upward each next entry lands behind the one before; downward the first one's row fills up.
    const Case cases[] = {{0, "P2 P3 P0 P1"}, {3, "P0 P1 P2 P3"}};
    for (const Case& c : cases) {
        // The list is not reset between the rows, so the second starts from P2 P3 P0 P1. Moving P2
        // to row 3 gives P3 P0 P1 P2, and moving P3 to row 3 then gives P0 P1 P2 P3. The pair
        // keeps its order both ways.
        mJob->slotAdaptScanFramesFromItems(c.row);
        EXPECT_EQ(names(), QLatin1String(c.after)) << c.row;
        QStringList selected;
        // The selection is compared by frame name, not by row, because the rows of the moved
        // entries have changed.
        for (CqvGlobalFrameListEntry* e : w().graphics_view->selectedEntries()) selected << e->getScanFrame()->getName();
        EXPECT_EQ(selected.join(QLatin1Char(' ')), QStringLiteral("P2 P3")) << "the moved ones stay selected";
    }
}
