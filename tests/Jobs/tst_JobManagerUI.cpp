#include "../Preview/qvScanRoadTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Control/qvProcessBase.h"
#include "Control/qvTaskwardenServer.h"
#include "Filters/qvEventFilterClients.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Scan/qvLightTableLink.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"

#include "qvTestEnv.h"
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

QString status(int index)
{
    return CqvProcessBase::getTranslatedStatus(index);
}

// The picture of an icon as the button shows it, to tell the start icon from the pause icon.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(38, 38).toImage();
}

QImage startIcon()
{
    return iconImage(QIcon(QStringLiteral(":/QV8_items/Buttons/JobManagerStart.svg")));
}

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
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        mFloater = std::make_unique<CqvMainFloater>("Main");
        mFloater->setupMainWindow(new QLabel(QStringLiteral("preview")));
        mArea = std::make_unique<CqvPreviewArea>();
        mJob = new CqvJobManagerUI(mArea.get(), mFloater.get(), QIcon());
    }
    void TearDown() override
    {
        delete mJob;
        mArea.reset();
        mFloater.reset();
        CqvFrameListTest::TearDown();
    }
    const CqvJobManagerUI::SqvMainWidgets& w() const { return mJob->widgets(); }
    // The area of one square inch shows frames of these names, entries of the placeholder
    // source; the last one is the front frame.
    void showFrames(std::initializer_list<const char*> names)
    {
        const CqvRectD inch(0, 0, 1, 1);
        mArea->zoom().setAreaInches(inch);
        mArea->zoom().changeVisibleAreaInches(inch);
        mArea->setInBitmapSize(CqvSizeT<int>(300, 300));
        for (const char* name : names)
            mArea->addScanFrame(mArea->createScanFrameFromSettingsFile(
                                    300.0, CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), QLatin1String(name), false),
                false);
    }
    QList<int> states() const
    {
        QList<int> result;
        for (int i = 0; i < frameList().entryCount(); ++i) result << frameList().entryAt(i)->getState();
        return result;
    }

    std::unique_ptr<CqvMainFloater> mFloater;
    std::unique_ptr<CqvPreviewArea> mArea;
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
    for (const Case& c : cases) {
        auto* button = form->findChild<QPushButton*>(QLatin1String(c.name));
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->maximumSize(), c.maximum) << c.name;
        EXPECT_EQ(button->iconSize(), c.iconSize) << c.name;
        if (*c.tip) EXPECT_EQ(button->toolTip(), QLatin1String(c.tip)) << c.name;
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
    EXPECT_TRUE(w().status_LBL->isVisible());
    EXPECT_EQ(w().status_LBL->text(), QStringLiteral("Ready"));
    EXPECT_FALSE(w().progress_PRB->isVisible());
    EXPECT_FALSE(w().cancel_PBN->isVisible());
}

TEST_F(JobManagerWindow, runPauseContinueAndCancelFollowTheButtonsAndTheWindowsCalls)
{
    addPositions(3);
    QSignalSpy run(mJob, &CqvJobManagerUI::signalRunJobs);
    QSignalSpy pause(mJob, &CqvJobManagerUI::signalPauseJobs);
    QSignalSpy cancel(mJob, &CqvJobManagerUI::signalCancelScan);
    mJob->getDock()->show();
    QAction* close = mJob->getDock()->closeAction();

    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(run.count(), 1);
    EXPECT_TRUE(mJob->isRunning());
    EXPECT_TRUE(w().runPause_PBN->isChecked());
    EXPECT_EQ(w().runPause_PBN->toolTip(), QStringLiteral("Pause"));
    EXPECT_NE(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_TRUE(w().progress_PRB->isVisible());
    EXPECT_FALSE(w().status_LBL->isVisible());
    EXPECT_FALSE(w().new_PBN->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    EXPECT_TRUE(close->toolTip().startsWith(QStringLiteral("For deactivating this tool")));
    EXPECT_TRUE(w().graphics_view->isRunning());
    // The first entry is in work when the user pauses.
    frameList().entryAt(0)->slotState(status(2));

    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(pause.count(), 1);
    EXPECT_TRUE(mJob->isPaused());
    EXPECT_FALSE(w().runPause_PBN->isEnabled());
    EXPECT_FALSE(w().cancel_PBN->isEnabled());
    // The preview window: the pause has taken effect.
    mJob->setPausedState();
    mJob->setRunState(false);
    EXPECT_TRUE(w().runPause_PBN->isEnabled());
    EXPECT_FALSE(w().runPause_PBN->isChecked());
    EXPECT_EQ(w().runPause_PBN->toolTip(), QStringLiteral("Continue"));
    EXPECT_EQ(iconImage(w().runPause_PBN->icon()), startIcon());
    EXPECT_TRUE(w().progress_PRB->isVisible()) << "the progress stays while paused";
    EXPECT_TRUE(mJob->isRunning());
    EXPECT_EQ(states(), QList<int>({2, 0, 0})) << "a pause marks nothing";

    // Continuing takes the start's path.
    QTest::mouseClick(w().runPause_PBN, Qt::LeftButton);
    EXPECT_EQ(run.count(), 2);
    EXPECT_FALSE(mJob->isPaused());

    frameList().entryAt(0)->slotState(status(10));
    QTest::mouseClick(w().cancel_PBN, Qt::LeftButton);
    EXPECT_EQ(cancel.count(), 1);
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

TEST_F(JobManagerWindow, aRunOfTheSelectedEntriesMarksOnlyThoseWhenItStops)
{
    addPositions(3);
    frameList().setProcessOnlySelected(true);
    frameList().entryAt(1)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    mJob->jobStarted();
    EXPECT_TRUE(mJob->isRunning());
    mJob->setRunState(false);
    EXPECT_EQ(states(), QList<int>({0, 4, 0}));
}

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
    lightTable.active = false;
    mJob->slotZRXClosed();
    EXPECT_EQ(run.count(), 1);
    EXPECT_FALSE(mJob->isWaitingForLightTable());
    mJob->slotZRXClosed();
    EXPECT_EQ(run.count(), 1) << "a closed light table alone starts nothing";
}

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
        EXPECT_EQ(mJob->getJobFileAction(), c.loading ? 1 : 2);
        EXPECT_TRUE(w().graphics_view->isLocked());
        EXPECT_EQ(w().cancel_PBN->toolTip(), QLatin1String(c.cancelTip));
        EXPECT_TRUE(w().progress_PRB->isVisible());
        EXPECT_EQ(w().progress_PRB->maximum(), 0) << "the busy look";
        for (QPushButton* b : {w().runPause_PBN, w().new_PBN, w().save_PBN, w().delete_PBN})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(w().multiJob_CBX->isEnabled());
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
    EXPECT_EQ(fileCancel.count(), 2);
    EXPECT_EQ(scanCancel.count(), 0);

    mJob->beginImageLoading(4);
    EXPECT_EQ(w().progress_PRB->maximum(), 4);
    EXPECT_EQ(w().progress_PRB->format(), QStringLiteral("%p%  "));
}

TEST_F(JobManagerWindow, theJobMenusDecideTheOpenButton)
{
    QMenu actions;
    QMenu jobs;
    mJob->setJobMenus(&actions, &jobs);
    EXPECT_FALSE(mJob->hasJobsToLoad());
    EXPECT_FALSE(w().open_PBN->isEnabled());
    EXPECT_EQ(w().open_PBN->toolTip(), QStringLiteral("No Jobs to load"));
    jobs.addAction(QStringLiteral("Job 1"));
    mJob->setJobMenus(&actions, &jobs);
    EXPECT_TRUE(w().open_PBN->isEnabled());
    EXPECT_EQ(w().open_PBN->toolTip(), QStringLiteral("Load a Job"));
    EXPECT_EQ(w().manage_PBN->menu(), &actions);
    // A run disables it, its end gives it back.
    mJob->jobStarted();
    EXPECT_FALSE(w().open_PBN->isEnabled());
    mJob->setRunState(false);
    EXPECT_TRUE(w().open_PBN->isEnabled());
}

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
    EXPECT_EQ(w().multiJob_CBX->currentText(), QStringLiteral("Second"));
    EXPECT_TRUE(w().widget->grab().save(screenPath(QStringLiteral("JobManagerTwoJobs.png"))));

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
        frameList().clear(true);
        CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(multiImage);
        addPositions(2);
        frameList().setCurrentSource(1, true);
        int entriesAtSignal = -1;
        QObject guard;
        QObject::connect(mJob, &CqvJobManagerUI::signalCurrentImageClosed, &guard,
            [&] { entriesAtSignal = frameList().entryCount(); });
        w().graphics_view->selectEntry(frameList().entryIndicesOfSourceAt(1).at(0));
        ASSERT_EQ(w().graphics_view->selectedSourceRows().size(), 1);
        mJob->slotDeleteSelectedEntries();
        EXPECT_EQ(entriesAtSignal, multiImage ? -1 : 2);
        // An image that is not the current one goes without a word.
        entriesAtSignal = -1;
        w().graphics_view->selectEntry(frameList().entryIndicesOfSourceAt(0).at(0));
        mJob->slotDeleteSelectedEntries();
        EXPECT_EQ(entriesAtSignal, -1);
        // Its entry went, and with its last entry the image itself.
        EXPECT_EQ(frameList().indexOfSourceKey(0), CqvGlobalFrameList::kNoSource);
    }
}

TEST_F(JobManagerWindow, draggedEntriesMoveTogetherInTheirOrderUnlessAnImageIsLoading)
{
    addPositions(4);
    const auto names = [] {
        QStringList result;
        for (int i = 0; i < frameList().entryCount(); ++i) result << frameList().scanFrameOfEntry(i)->getName();
        return result.join(QLatin1Char(' '));
    };
    w().graphics_view->setSelectedEntries({frameList().entryAt(2), frameList().entryAt(3)});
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
        mJob->slotAdaptScanFramesFromItems(c.row);
        EXPECT_EQ(names(), QLatin1String(c.after)) << c.row;
        QStringList selected;
        for (CqvGlobalFrameListEntry* e : w().graphics_view->selectedEntries()) selected << e->getScanFrame()->getName();
        EXPECT_EQ(selected.join(QLatin1Char(' ')), QStringLiteral("P2 P3")) << "the moved ones stay selected";
    }
}

TEST_F(JobManagerWindow, aDoubleClickAsksForTheEntrysImageAndDimsTheOthersUnlessAnImageIsLoading)
{
    addPositions(3);
    frameList().setCurrentSource(0, true);
    QSignalSpy source(mJob, &CqvJobManagerUI::signalCurrentSourceChanged);
    QSignalSpy front(mJob, &CqvJobManagerUI::signalFrontFrameChanged);
    frameList().setBusy(true);
    mJob->slotFrameListDoubleClickedHDR(2);
    EXPECT_EQ(source.count(), 0);
    frameList().setBusy(false);
    mJob->slotFrameListDoubleClickedHDR(2);
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(source.first().first().toInt(), 2);
    EXPECT_EQ(w().graphics_view->focusEntry(), 2);
    // The entry is its image's first frame, which is the area's front frame already.
    EXPECT_EQ(front.count(), 0);
    mJob->slotFrameListDoubleClickedHDR(0);
    EXPECT_EQ(source.count(), 1) << "the current image is not asked for again";

    mJob->setListActive(false);
    EXPECT_EQ(w().graphics_view->focusEntry(), CqvJobMgrGraphicsView::kAllDimmed);
    mJob->setListActive(true);
    EXPECT_EQ(w().graphics_view->focusEntry(), CqvJobMgrGraphicsView::kNoFocus);
}

// A shown light table, reached through its link, opens another image itself and gives way to
// a double-click on the frame that the preview shows already.
TEST_F(JobManagerWindow, aShownLightTableOpensTheOtherImageAndGivesWayToTheShownFrame)
{
    struct SqvLinkedLightTable : CqvLightTableLink
    {
        bool isVisible() const override { return true; }
        void openFileFromJobManager(const QString& path) override { opened << path; }
        void requestToggle() override { ++toggles; }
        QStringList opened;
        int toggles = 0;
    } lightTable;
    addPositions(3);
    frameList().setCurrentSource(0, true);
    QSignalSpy source(mJob, &CqvJobManagerUI::signalCurrentSourceChanged);
    CqvLightTableLink::registerLink(&lightTable);
    mJob->slotFrameListDoubleClickedHDR(2);
    mJob->slotFrameListDoubleClickedHDR(0);
    CqvLightTableLink::registerLink(nullptr);
    EXPECT_EQ(source.count(), 0);
    EXPECT_EQ(lightTable.opened, QStringList {frameList().sourceInfo(2)->path});
    EXPECT_EQ(lightTable.toggles, 1);

    mJob->slotFrameListDoubleClickedHDR(2);
    EXPECT_EQ(source.count(), 1) << "without a light table the job manager switches the image itself";
}

TEST_F(JobManagerWindow, aNewFrontFrameSelectsItsEntryAndSwitchesToItsJob)
{
    addFrameOfJob(CqvGlobalFrameList::kPlaceholderIndex, QStringLiteral("First"), QStringLiteral("A"));
    addFrameOfJob(CqvGlobalFrameList::kPlaceholderIndex, QStringLiteral("Second"), QStringLiteral("B"));
    frameList().addJobName(QStringLiteral("First"));
    frameList().addJobName(QStringLiteral("Second"));
    const QList<int> rows = frameList().entryIndicesOfSource(nullptr, false);
    ASSERT_EQ(rows.size(), 2);
    const int first = rows.at(0);
    ASSERT_EQ(frameList().entryAt(first)->getJobName(), QStringLiteral("First"));
    mJob->slotFrontFrameChanged(0);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("First"));
    EXPECT_EQ(frameList().sessionName(), QStringLiteral("First"));
    EXPECT_EQ(w().multiJob_CBX->currentText(), QStringLiteral("First"));
    EXPECT_EQ(w().graphics_view->selectedSourceRows(), QList<int>({first}));
}

// While holder positions are listed and none of them is shown yet, the preview shows no frame of
// the list: its front frame picks no row and switches to no job.
TEST_F(JobManagerWindow, aFrontFrameWhileNoListedImageIsShownPicksNoRow)
{
    addPositions(2);
    ASSERT_EQ(frameList().currentSourceIndex(), CqvGlobalFrameList::kPlaceholderIndex);
    ASSERT_EQ(frameList().entryCount(), 2);
    frameList().entryAt(1)->setJobName(QStringLiteral("Other"));
    for (const bool imageFiles : {false, true}) {
        NqvSystem::setImageFileMode(imageFiles);
        mJob->slotFrontFrameChanged(1);
        EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled")) << imageFiles;
        EXPECT_TRUE(w().graphics_view->selectedSourceRows().isEmpty()) << imageFiles;
    }
}

TEST_F(JobManagerWindow, theDeleteButtonSparesTheFrontFrameShownAlone)
{
    showFrames({"A", "B"});
    const QList<int> rows = frameList().entryIndicesOfSource(nullptr, false);
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(mArea->getFrontFrameIndex(), 1u);
    struct Case
    {
        QList<int> selected;
        bool enabled;
    };
    const Case cases[] = {{{1}, false}, {{0}, true}, {{0, 1}, true}};
    for (const Case& c : cases) {
        QList<CqvGlobalFrameListEntry*> entries;
        for (int i : c.selected) entries << frameList().entryAt(rows.at(i));
        w().graphics_view->setSelectedEntries(entries);
        mJob->slotEntrySelectionChanged();
        EXPECT_EQ(w().delete_PBN->isEnabled(), c.enabled) << c.selected.size() << " " << c.selected.first();
    }
    mJob->setEditingLocked(true);
    mJob->slotEntrySelectionChanged();
    EXPECT_FALSE(w().delete_PBN->isEnabled()) << "nothing goes while the job buttons are off";
    mArea->deleteAllFrames();
}

TEST_F(JobManagerWindow, framesOfTheShownImageFollowTheirMovedEntriesWithTheFrontFrame)
{
    showFrames({"A", "B", "C"});
    ASSERT_EQ(mArea->getFrontFrameIndex(), 2u);
    const QList<int> rows = frameList().entryIndicesOfSource(nullptr, false);
    ASSERT_EQ(rows.size(), 3);
    w().graphics_view->setSelectedEntries({frameList().entryAt(rows.at(2))});
    mJob->slotAdaptScanFramesFromItems(rows.at(0));
    QStringList shown;
    for (size_t i = 0; i < mArea->getScanFrameCount(); ++i) shown << mArea->getScanFrame(int(i))->getName();
    EXPECT_EQ(shown.join(QLatin1Char(' ')), QStringLiteral("C A B"));
    EXPECT_EQ(mArea->getFrontFrameIndex(), 0u) << "the front frame moved with its entry";
    EXPECT_EQ(frameList().entryAt(frameList().entryIndicesOfSource(nullptr, false).at(0))->getFrameIndex(), 0);
    mArea->deleteAllFrames();
}

TEST_F(JobManagerWindow, renderedWithQueuedProcessingAndFinishedEntriesDuringARun)
{
    CqvTaskwardenServer& server = CqvSingleton<CqvTaskwardenServer>::instance();
    const bool enabled = server.isEnabled();
    server.setEnabled(true);
    delete mJob;
    mJob = new CqvJobManagerUI(mArea.get(), mFloater.get(), QIcon());
    addPositions(3);
    frameList().entryAt(0)->slotState(status(10));
    frameList().entryAt(1)->slotState(status(8));
    frameList().entryAt(1)->setProgress(60);
    frameList().entryAt(2)->slotState(status(0));
    server.setDevice(QStringLiteral("Phone"), QString());
    server.setConnected(true);
    mJob->slotToggleRun(true);
    w().progress_PRB->setValue(55);
    w().progress_PRB->setText(QStringLiteral("Processing Gradation"));
    CqvNonDockableDockWidget* dock = mJob->getDock();
    dock->resize(300, 380);
    dock->show();
    QCoreApplication::processEvents();
    const QImage shot = dock->grab().toImage();
    EXPECT_TRUE(shot.save(screenPath(QStringLiteral("JobManagerRunning.png"))));
    EXPECT_TRUE(w().progress_PRB->isVisible());
    EXPECT_TRUE(w().cancel_PBN->isVisible());
    EXPECT_TRUE(w().graphics_view->isRunning());
    EXPECT_NE(iconImage(w().runPause_PBN->icon()), startIcon()) << "the pause icon";
    EXPECT_FALSE(iconImage(w().runPause_PBN->icon()).isNull());
    server.setConnected(false);
    server.setEnabled(enabled);
}

// ---- a batch of three image files through the preview window's job manager ----

namespace {
// Sources a, b and c of different sizes, one frame each, the manager opened on a, its job
// manager open; each frame's empty chain writes its part of the source as a TIFF file.
class JobManagerBatch : public ScanRoadCheckpoint
{
protected:
    // With `framesOfFirst` frames of a in the preview area, the first entries of the list.
    void build(int framesOfFirst = 1)
    {
        ASSERT_TRUE(mOut.isValid());
        ASSERT_NO_FATAL_FAILURE(openBatchSources(framesOfFirst));
        for (int i = 0; i < 2 + framesOfFirst; ++i) {
            const SqvBatchSource& s = kBatchSources[std::max(0, i - framesOfFirst + 1)];
            ASSERT_NO_FATAL_FAILURE(
                setUpBatchFrame(*batchFrame(i, framesOfFirst), s.width, s.height, QLatin1String(s.name)));
        }
        options().setIsValidFileName(true);
        acceptSaveDialogsInto(mOut.path(), nullptr);
        mUI = mManager->getPreviewUI();
        // The window's main floater hosts the job manager's dock.
        if (!mUI->getMainFloater()) mUI->init(std::vector<int>());
        CqvLogCapture log;
        mUI->slotShowJobs(true);
        mJob = mUI->getJobManagerUI();
        ASSERT_NE(mJob, nullptr) << log.lines().join('\n').toStdString();
    }
    void TearDown() override
    {
        CqvPreviewManager::setSaveDialogHook(nullptr);
        ScanRoadCheckpoint::TearDown();
    }
    QString out(int i) const { return QDir(mOut.path()).filePath(QLatin1String(kBatchSources[i].name) + QStringLiteral(".tif")); }
    int processCount() const
    {
        return mManager->getProcessManager() ? mManager->getProcessManager()->getProcesses().size() : 0;
    }
    bool idle() const
    {
        if (mUI->operationState().getProcessingState() != 0) return false;
        if (const CqvProcessManager* processes = mManager->getProcessManager())
            for (CqvProcess* process : processes->getProcesses())
                if (process->isRunning()) return false;
        return true;
    }
    QList<int> states() const
    {
        QList<int> result;
        for (int i = 0; i < frameList().entryCount(); ++i) result << frameList().entryAt(i)->getState();
        return result;
    }
    void expectStopped() const
    {
        const CqvJobManagerUI::SqvMainWidgets& w = mJob->widgets();
        EXPECT_FALSE(mJob->isRunning());
        EXPECT_FALSE(w.runPause_PBN->isChecked());
        EXPECT_EQ(iconImage(w.runPause_PBN->icon()), startIcon());
    }
    void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QTemporaryDir mOut;
    CqvPreviewUI* mUI = nullptr;
    CqvJobManagerUI* mJob = nullptr;
};
} // namespace

TEST_F(JobManagerBatch, theRunButtonWritesOneTiffPerFrameAndEveryEntryEndsFinished)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    press(mJob->widgets().runPause_PBN);
    EXPECT_TRUE(mJob->isRunning());
    ASSERT_TRUE(waitUntil([&] {
        for (int i = 0; i < 3; ++i)
            if (!QFileInfo::exists(out(i))) return false;
        return idle() && states() == QList<int>({6, 6, 6});
    }, NqvTestEnv::kPatienceMs)) << states().size() << " " << QFileInfo::exists(out(0)) << QFileInfo::exists(out(1))
               << QFileInfo::exists(out(2)) << " states " << QString::number(states().value(0)).toStdString();
    const char* sizes[] = {"Image Width: 120 Image Length: 90", "Image Width: 150 Image Length: 60",
        "Image Width: 90 Image Length: 90"};
    for (int i = 0; i < 3; ++i) {
        const QString info = tiffInfo(out(i));
        EXPECT_TRUE(info.contains(QLatin1String(sizes[i]))) << kBatchSources[i].name << ": " << info.toStdString();
    }
    ASSERT_TRUE(waitUntil([&] { return !mJob->isRunning(); }, NqvTestEnv::kPatienceMs));
    expectStopped();
    EXPECT_EQ(mJob->widgets().status_LBL->text(), QStringLiteral("Ready"));
    // The run over, the window's commands are back, Process among them.
    EXPECT_EQ(greyCommands(*mUI), QStringList());
}

TEST_F(JobManagerBatch, aPauseAfterTheFirstLetsItFinishAndStartsNoOtherUntilContinue)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    QPushButton* run = mJob->widgets().runPause_PBN;
    press(run);
    press(run);
    EXPECT_TRUE(mJob->isPaused());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(out(0)) && idle(); }, NqvTestEnv::kPatienceMs));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(QFileInfo::exists(out(1)));
    EXPECT_FALSE(QFileInfo::exists(out(2)));
    EXPECT_EQ(frameList().entryAt(0)->getState(), 6);
    EXPECT_TRUE(frameList().entryAt(1)->isWaiting());
    EXPECT_TRUE(frameList().entryAt(2)->isWaiting());
    EXPECT_TRUE(run->isEnabled()) << "continue is offered";

    press(run);
    ASSERT_TRUE(waitUntil([&] {
        return QFileInfo::exists(out(1)) && QFileInfo::exists(out(2)) && idle() && states() == QList<int>({6, 6, 6});
    }, NqvTestEnv::kPatienceMs)) << states().value(1) << " " << states().value(2);
    ASSERT_TRUE(waitUntil([&] { return !mJob->isRunning(); }, NqvTestEnv::kPatienceMs));
    expectStopped();
}

TEST_F(JobManagerBatch, aCancelLeavesTheUnfinishedEntriesCancelledAndTheRunButtonReady)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    press(mJob->widgets().runPause_PBN);
    press(mJob->widgets().cancel_PBN);
    EXPECT_TRUE(mJob->isCancelled());
    ASSERT_TRUE(waitUntil([&] { return idle() && !mJob->isRunning(); }, NqvTestEnv::kPatienceMs));
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QList<int> ended = states();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ended.at(i) == 4 || ended.at(i) == 6) << kBatchSources[i].name << " " << ended.at(i);
    EXPECT_EQ(ended.at(2), 4) << "the last file's frame never started";
    EXPECT_FALSE(QFileInfo::exists(out(2)));
    expectStopped();
}

TEST_F(JobManagerBatch, aDeletedSourceStopsTheRunBeforeItStarts)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    ASSERT_TRUE(QFile::remove(mPaths.at(1)));
    QSignalSpy run(mJob, &CqvJobManagerUI::signalRunJobs);
    {
        CqvMessageBoxCloser closer;
        press(mJob->widgets().runPause_PBN);
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Velmora can not find all your files!") + QString(41, QLatin1Char(' ')));
    }
    EXPECT_EQ(run.count(), 0);
    EXPECT_EQ(processCount(), 0);
    expectStopped();
    EXPECT_FALSE(frameList().entryAt(1)->getSourceFileExists());
}

TEST_F(JobManagerBatch, aDoubleClickOnAnotherImagesEntryOpensThatImage)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    const int entry = 2, source = frameList().sourceIndexOfEntry(entry);
    ASSERT_NE(frameList().currentSourceIndex(), source);
    mJob->slotFrameListDoubleClickedHDR(entry);
    ASSERT_TRUE(waitUntil([&] { return frameList().currentSourceIndex() == source; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(mManager->getSourcePath(), QStringLiteral("file:") + mPaths.at(2));
}

TEST_F(JobManagerBatch, theResetButtonGivesEveryEntryItsSourcesDefaultsAgain)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build());
    for (int i = 0; i < 3; ++i) {
        frameList().entryAt(i)->slotState(status(10));
        frameList().scanFrameOfEntry(i)->setOutResDPI(150.0, false);
        CqvParameterSet deepstack;
        deepstack.setValue("Deepstack", true);
        frameList().scanFrameOfEntry(i)->setParameter(deepstack);
        frameList().entryAt(i)->setMotiveCode(5);
    }
    mManager->getPreviewArea().getScanFrame(0)->setOutResDPI(150.0, false);
    press(mJob->widgets().reset_PBN);
    EXPECT_EQ(states(), QList<int>({0, 0, 0}));
    // The rows lose their automatic-adjustment badge with the frames' adjustments.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frameList().entryAt(i)->getMotiveCode(), 0) << kBatchSources[i].name;
    for (int i = 0; i < 3; ++i) {
        const CqvScanFrame* frame = frameList().scanFrameOfEntry(i);
        // A fresh start of the film type: no Deepstack, and the history goes once the preview
        // shows the frame again.
        EXPECT_FALSE(frame->isDeepstack()) << kBatchSources[i].name;
        EXPECT_TRUE(frame->isFilmTypeReset() || frame == mManager->getPreviewArea().getFrontFrame())
            << kBatchSources[i].name;
        EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 300.0) << kBatchSources[i].name << ": the source's resolution";
        EXPECT_EQ(frame->getName(), QLatin1String(kBatchSources[i].name)) << "the name stays";
    }
    EXPECT_DOUBLE_EQ(mManager->getPreviewArea().getScanFrame(0)->getOutResDPI(), 300.0) << "the shown frame follows";
}

TEST_F(JobManagerBatch, theResetStartsTheShownFramesOverAndRendersThemAgain)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build(2));
    CqvPreviewArea& area = mManager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    CqvScanFrame* changed = area.getScanFrame(0);
    CqvScanFrame* other = area.getScanFrame(1);
    CqvParameterSet deepstack;
    deepstack.setValue("Deepstack", true);
    changed->setParameter(deepstack);
    changed->setOutResDPI(150.0, false);
    ASSERT_TRUE(changed->isDeepstack());
    for (const CqvScanFrame* frame : {changed, other}) ASSERT_FALSE(frame->isFilmTypeReset());

    press(mJob->widgets().reset_PBN);
    EXPECT_FALSE(changed->isDeepstack()) << "the shown frame starts over like its entry's";
    EXPECT_DOUBLE_EQ(changed->getOutResDPI(), 300.0);
    // A fresh start of the film type: the history goes once the preview shows the frame again
    // (the front frame is shown again at once).
    for (const CqvScanFrame* frame : {changed, other})
        EXPECT_TRUE(frame->isFilmTypeReset() || frame == area.getFrontFrame()) << frame->getName().toStdString();
    EXPECT_NE(changed == area.getFrontFrame(), other == area.getFrontFrame());

    // For a scanner of several images per source every entry resets the first frame only; the
    // preview renders its other frames again all the same, so none shows an older state.
    auto rendered = [&] { return idle() && changed->getQueuedRects().isEmpty() && other->getQueuedRects().isEmpty(); };
    ASSERT_TRUE(waitUntil(rendered, NqvTestEnv::kPatienceMs));
    CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(true);
    QSignalSpy otherRenders(other, &CqvScanFrame::signalWorkOnNextRectInQueue);
    press(mJob->widgets().reset_PBN);
    CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(false);
    EXPECT_GE(otherRenders.count(), 1);
    EXPECT_FALSE(other->getQueuedRects().isEmpty());
    ASSERT_TRUE(waitUntil(rendered, NqvTestEnv::kPatienceMs));
}

TEST_F(JobManagerBatch, theResetTurnsThePreviewToTheOrientationTheJobKeepsAndReopensTheShownFramesDocks)
{
    if (!inFreshProcess()) return;
    ASSERT_NO_FATAL_FAILURE(build(2));
    CqvPreviewArea& area = mManager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    SqvSourceInfo* shownSource = frameList().sourceInfo(frameList().currentSourceIndex());
    ASSERT_NE(shownSource, nullptr);
    ASSERT_EQ(area.getPreviewQuarterTurns(), 0);
    ASSERT_FALSE(area.isPreviewFlippedH());
    // A paste of another image's orientation changes what the job keeps for the shown image,
    // not what the preview shows.
    shownSource->rotation = 3;
    shownSource->mirrored = true;
    QSignalSpy turned(&area, &CqvPreviewArea::signalOrientationChanged);

    press(mJob->widgets().reset_PBN);
    // Three quarter turns and a mirror show as one quarter turn and the vertical mirror.
    EXPECT_EQ(area.getPreviewQuarterTurns(), 1);
    EXPECT_FALSE(area.isPreviewFlippedH());
    EXPECT_TRUE(area.isPreviewFlippedV());
    EXPECT_EQ(turned.count(), 1);
    EXPECT_EQ(shownSource->rotation, 3) << "the job keeps its orientation";
    EXPECT_TRUE(shownSource->mirrored);
    // The fresh settings bring their own docks, which the window opens for every shown frame
    // (behind the front frame's for the others).
    for (int i = 0; i < 2; ++i) {
        const CqvScanFrame* shown = area.getScanFrame(i);
        EXPECT_NE(shown->getDockWidget(QStringLiteral("Picture settings")), nullptr) << shown->getName().toStdString();
        EXPECT_FALSE(shown->isDockLayoutPending()) << shown->getName().toStdString();
    }

    // Shown as kept: a second reset leaves the preview as it is, whatever form the turn has.
    shownSource->rotation = 2;
    shownSource->mirrored = false;
    area.getPreviewManager()->applyOrientation(2, false, false, true);
    ASSERT_TRUE(area.isPreviewFlippedH() && area.isPreviewFlippedV()) << "a half turn shows as both mirrors";
    turned.clear();
    press(mJob->widgets().reset_PBN);
    EXPECT_EQ(turned.count(), 0);
    EXPECT_EQ(area.getPreviewQuarterTurns(), 0);
    EXPECT_TRUE(area.isPreviewFlippedH() && area.isPreviewFlippedV());
}
