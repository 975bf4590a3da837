/*
 * Builds the dock window that lists the entries of the jobs and turns its buttons into signals,
 * list operations and preview calls. A run goes from the run button through slotToggleRun and
 * startJobs to signalRunJobs; setRunState and finishJob put the controls back when it ends.
 * Loading and saving job files borrow the same progress bar and cancel button between
 * beginJobFileAction and endJobFileAction. The state flags decide which controls respond and what
 * a cancel means. The entries live in a frame list singleton, and moving, deleting or resetting
 * them is carried over to the preview area.
 */
#include "Window/qvJobManagerUI.h"

#include "Base/qvLogFile.h"
#include "Control/qvTaskwardenServer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Filters/qvEventFilterClients.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Jobs/qvJobMgrModel.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvDockWidgetSizeGrip.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"

#include <QtCore/QVector>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const char kStartIcon[] = ":/QV8_items/Buttons/JobManagerStart.svg";
const char kPauseIcon[] = ":/QV8_items/Buttons/JobManagerPause.svg";

// The entries belong to this one shared list and not to the window. The methods below fetch it at
// each call instead of keeping a pointer or a copy of their own.
CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

bool isMultiImageScanner()
{
    return CqvSingleton<CqvFilterOptions>::instance().getMultiImageScanner();
}

// The parent owns the button, so nobody deletes it by hand. The outer size is fixed at 26 by 26
// and only the icon side varies, which keeps the row even whether an icon is drawn at 18 or at 20.
QPushButton* jobButton(QWidget* parent, const char* name, const char* icon, int iconSide)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(26, 26);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(iconSide, iconSide));
    return button;
}

} // namespace

CqvJobManagerUI::CqvJobManagerUI(CqvPreviewArea* previewArea, CqvMainFloater* floater, const QIcon& icon)
    : QObject(floater), mPreviewArea(previewArea)
{
    mReadyText = tr("Ready");
    // Read before connectMainWidget runs, because that method subscribes to the server's
    // connection signals only where this is true.
    mTaskwardenDisplay = CqvSingleton<CqvTaskwardenServer>::instance().isEnabled();
    createMainWidget();
    mDock = new CqvNonDockableDockWidget(QStringLiteral("JobManager"),
        tr("JobManager", "title of JobManager Window"), mMain.widget, floater, icon, true);
    // The action comes from the dock, so it can be fetched only after the dock exists. setRunState
    // disables it for the length of a run and finishJob enables it again.
    mCloseAction = mDock->closeAction();
    connectMainWidget();
    // The server's signals report changes only. A connection that stood before this window was
    // built would go unnoticed, so the present state is asked for once here.
    showTaskwardenState(mTaskwardenDisplay && CqvSingleton<CqvTaskwardenServer>::instance().isConnected());
    updateJobNameDisplay();
}

CqvJobManagerUI::~CqvJobManagerUI()
{
    // Ended first, while the dock and its widgets still exist.
    endCopyPaste();
    // The dock owns the widget; a dock already taken down by its floater is gone with it.
    if (mDock) {
        mDock->hide();
        delete mDock.data();
    }
}

// Can be null once the floater has taken the dock down, so a caller tests the result before using
// it.
CqvNonDockableDockWidget* CqvJobManagerUI::getDock() const
{
    return mDock.data();
}

// ---- the widget ---------------------------------------------------------------------------

void CqvJobManagerUI::createMainWidget()
{
    // Created without a parent. The constructor hands it to the dock, and from then on deleting
    // the dock deletes the whole widget tree.
    auto* widget = new QWidget;
    mMain.widget = widget;
    widget->setObjectName(QStringLiteral("JobManagerWidget"));
    widget->setWindowTitle(QCoreApplication::translate("JobManagerWidget", "Form"));
    widget->resize(281, 338);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* grid = new QGridLayout(widget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(1);
    // The layout's own margins are read back because setContentsMargins wants all four sides:
    // left, top and right get fixed values and the bottom keeps its default. The rows below do the
    // same for the sides they leave alone.
    const QMargins gridMargins = grid->contentsMargins();
    grid->setContentsMargins(9, 7, 10, gridMargins.bottom());
    // Row 2 holds the entry list. It alone is given a stretch, so a taller window shows more
    // entries while the buttons, the run row and the footer keep their height.
    grid->setRowStretch(2, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->setSpacing(5);
    const QMargins rowMargins = buttonRow->contentsMargins();
    buttonRow->setContentsMargins(0, rowMargins.top(), 5, rowMargins.bottom());
    mMain.manage_PBN = jobButton(widget, "manage_PBN", ":/QV8_items/Buttons/JobManagerLoad.svg", 18);
    mMain.manage_PBN->setToolTip(tr("Job actions"));
    mMain.open_PBN = jobButton(widget, "open_PBN", ":/QV8_items/Buttons/JobManagerOpen.svg", 20);
    mMain.open_PBN->setToolTip(tr("Open job"));
    mMain.new_PBN = jobButton(widget, "new_PBN", ":/QV8_items/Buttons/JobManagerNew.svg", 20);
    mMain.new_PBN->setToolTip(tr("Create new job"));
    mMain.save_PBN = jobButton(widget, "save_PBN", ":/QV8_items/Buttons/JobManagerSaveBTN.svg", 20);
    mMain.save_PBN->setToolTip(tr("Save job"));
    mMain.reset_PBN = jobButton(widget, "reset_PBN", ":/QV8_items/Buttons/JobManagerReset.svg", 20);
    mMain.reset_PBN->setToolTip(tr("Reset settings of current job"));
    for (QPushButton* b : {mMain.manage_PBN, mMain.open_PBN, mMain.new_PBN, mMain.save_PBN, mMain.reset_PBN})
        buttonRow->addWidget(b);
    // Swallows the spare width, so that the five job buttons stay together at the left and the
    // delete button in column 1 stays at the right edge.
    buttonRow->addItem(new QSpacerItem(0, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(buttonRow, 0, 0);

    mMain.delete_PBN = new QPushButton(widget);
    mMain.delete_PBN->setObjectName(QStringLiteral("delete_PBN"));
    mMain.delete_PBN->setMaximumSize(26, 26);
    mMain.delete_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/JobManagerDelete.svg")));
    mMain.delete_PBN->setIconSize(QSize(18, 18));
    mMain.delete_PBN->setToolTip(tr("Delete selected entries"));
    grid->addWidget(mMain.delete_PBN, 0, 1);

    auto* runRow = new QHBoxLayout;
    runRow->setObjectName(QStringLiteral("horizontalLayout"));
    runRow->setSpacing(7);
    const QMargins runMargins = runRow->contentsMargins();
    runRow->setContentsMargins(runMargins.left(), 6, runMargins.right(), 3);
    mMain.runPause_PBN = new QPushButton(widget);
    mMain.runPause_PBN->setObjectName(QStringLiteral("runPause_PBN"));
    mMain.runPause_PBN->setMaximumSize(38, 38);
    mMain.runPause_PBN->setIconSize(QSize(38, 38));
    // Checkable, so that clicked carries the new state to slotToggleRun: true asks for a run,
    // false for a pause. The code below also calls setChecked to show a state; that emits toggled
    // but not clicked, and so neither starts nor pauses anything.
    mMain.runPause_PBN->setCheckable(true);
    mMain.runPause_PBN->setFlat(false);
    mMain.runPause_PBN->setAutoFillBackground(false);
    mMain.runPause_PBN->setStyleSheet(QStringLiteral("border-image:none; border: none;"));
    mMain.runPause_PBN->setToolTip(tr("Start"));
    runRow->addWidget(mMain.runPause_PBN);

    auto* textColumn = new QVBoxLayout;
    textColumn->setObjectName(QStringLiteral("verticalLayout"));
    textColumn->setSpacing(6);
    const QMargins columnMargins = textColumn->contentsMargins();
    textColumn->setContentsMargins(columnMargins.left(), 1, columnMargins.right(), 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->setObjectName(QStringLiteral("nameHorizontalLayout"));
    mMain.name_LBL = new QLabel(QCoreApplication::translate("JobManagerWidget", "JobName"), widget);
    mMain.name_LBL->setObjectName(QStringLiteral("name_LBL"));
    mMain.name_LBL->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    mMain.name_LBL->setMinimumWidth(30);
    // "Current Job:" and the name take two lines where one is too narrow for them.
    mMain.name_LBL->setWordWrap(true);
    mMain.multiJob_CBX = new QComboBox(widget);
    mMain.multiJob_CBX->setObjectName(QStringLiteral("multiJob_CBX"));
    mMain.multiJob_CBX->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mMain.multiJob_CBX->setMinimumWidth(30);
    mMain.multiJob_CBX->setStyleSheet(QStringLiteral(
        "QComboBox {background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
        "stop:0 rgba(227, 227, 227, 255), stop:1 rgba(210, 210, 210, 255));\n"
        "border-image: url(:/QV8_items/ControlParts/zrx_menu.png) 4 4 4 4 stretch stretch;\n"
        "border-width: 4px;}\n"
        "QComboBox::drop-down {border: none; subcontrol-origin: padding; subcontrol-position: center right;}\n"
        "QComboBox::down-arrow {image: url(:/QV8_items/ControlParts/ComboBox-drop-down.svg);}"));
    mMain.multiJob_CBX->setToolTip(
        QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(tr("List of currently loaded  jobs")));
    // The box and name_LBL take turns in this row: updateJobNameDisplay shows the box when the
    // list holds several jobs and the label otherwise.
    mMain.multiJob_CBX->hide();
    nameRow->addWidget(mMain.name_LBL);
    nameRow->addWidget(mMain.multiJob_CBX);
    textColumn->addLayout(nameRow);

    auto* statusRow = new QHBoxLayout;
    statusRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mMain.status_LBL = new QLabel(QCoreApplication::translate("JobManagerWidget", "Status"), widget);
    mMain.status_LBL->setObjectName(QStringLiteral("status_LBL"));
    mMain.status_LBL->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    mMain.status_LBL->setMinimumWidth(30);
    mMain.progress_PRB = new CqvDetailProgressBar(widget);
    mMain.progress_PRB->setObjectName(QStringLiteral("progress_PRB"));
    mMain.progress_PRB->setFixedHeight(15);
    mMain.progress_PRB->setValue(0);
    mMain.progress_PRB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mMain.progress_PRB->setTextVisible(true);
    mMain.cancel_PBN = new QPushButton(widget);
    mMain.cancel_PBN->setObjectName(QStringLiteral("cancel_PBN"));
    mMain.cancel_PBN->setMaximumSize(26, 26);
    mMain.cancel_PBN->setStyleSheet(QStringLiteral("border-image:none; border: none;"));
    mMain.cancel_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/cancel_gray.svg")));
    mMain.cancel_PBN->setIconSize(QSize(14, 14));
    statusRow->addWidget(mMain.status_LBL);
    statusRow->addWidget(mMain.progress_PRB);
    statusRow->addWidget(mMain.cancel_PBN);
    textColumn->addLayout(statusRow);
    runRow->addLayout(textColumn);
    grid->addLayout(runRow, 1, 0, 1, 2);

    mMain.graphics_view = new CqvJobMgrGraphicsView(widget);
    mMain.graphics_view->setObjectName(QStringLiteral("graphics_view"));
    mMain.graphics_view->setAcceptDrops(true);
    mMain.graphics_view->setFrameShape(QFrame::NoFrame);
    mMain.graphics_view->setLineWidth(0);
    mMain.graphics_view->setMinimumWidth(182);
    grid->addWidget(mMain.graphics_view, 2, 0, 1, 2);

    auto* footer = new QHBoxLayout;
    footer->setObjectName(QStringLiteral("horizontalLayout_4"));
    footer->setSpacing(5);
    const QMargins footerMargins = footer->contentsMargins();
    footer->setContentsMargins(footerMargins.left(), 4, footerMargins.right(), footerMargins.bottom());
    mMain.taskwardenIcon = new QLabel(widget);
    mMain.taskwardenIcon->setObjectName(QStringLiteral("taskwardenIcon"));
    mMain.taskwardenText = new QLabel(widget);
    mMain.taskwardenText->setObjectName(QStringLiteral("taskwardenText"));
    // The state's two lines wrap at their words instead of widening the tool window past its
    // default width.
    mMain.taskwardenText->setWordWrap(true);
    mMain.taskwardenText->setMinimumWidth(30);
    // All the room up to the help buttons: the fewer lines, the more entries the list shows.
    mMain.taskwardenText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mMain.taskwardenText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mMain.help_PBN = new CqvHelpButton(widget);
    mMain.help_PBN->setObjectName(QStringLiteral("help_PBN"));
    mMain.help_PBN->setMaximumSize(26, 26);
    mMain.help_PBN->setIconSize(QSize(22, 22));
    mMain.help_PBN->setProperty("helpKey", QStringLiteral("GuideJobManager"));
    mMain.movie_MBN = new CqvMovieButton(widget);
    mMain.movie_MBN->setObjectName(QStringLiteral("movie_MBN"));
    mMain.movie_MBN->setMaximumSize(26, 26);
    mMain.movie_MBN->setIconSize(QSize(22, 22));
    mMain.movie_MBN->setProperty("movieKey", QStringLiteral("MovieJobManager"));
    // Help and film one above the other: side by side they would leave the state text too
    // narrow for its words at the default width, and each wrapped line costs the list height.
    auto* helpColumn = new QVBoxLayout;
    helpColumn->setSpacing(2);
    helpColumn->addWidget(mMain.help_PBN);
    helpColumn->addWidget(mMain.movie_MBN);
    footer->addWidget(mMain.taskwardenIcon);
    footer->addWidget(mMain.taskwardenText);
    footer->addLayout(helpColumn);
    grid->addLayout(footer, 3, 0, 1, 2);

    mMovieHandler.registerMovieButton(mMain.movie_MBN);
    mHelpHandler.registerHelpButton(mMain.help_PBN);
    setStartIcon();
    new CqvDockWidgetSizeGrip(widget);

    // Ready: the status shows, the progress controls wait for a run.
    mMain.status_LBL->setText(mReadyText);
    showProgressControls(false);
    updateCancelToolTip();
}

void CqvJobManagerUI::connectMainWidget()
{
    CqvJobMgrGraphicsView* view = mMain.graphics_view;
    connect(mMain.delete_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotDeleteSelectedEntries);
    connect(view, &CqvJobMgrGraphicsView::signalDeletePressed, this, &CqvJobManagerUI::slotDeleteSelectedEntries);
    connect(view, &CqvJobMgrGraphicsView::signalSelectionChanged, this, &CqvJobManagerUI::slotEntrySelectionChanged);
    connect(view, &CqvJobMgrGraphicsView::signalCopyPasteOriginSelected, this, &CqvJobManagerUI::slotOpenCopyPasteDW);
    // Goes through a slot because the status text is put back to ready first; save and reset need
    // no such step and are passed straight on as signals.
    connect(mMain.new_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotNewJob);
    connect(mMain.save_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::signalSaveJob);
    connect(mMain.reset_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::signalResetAllFrames);
    connect(mMain.runPause_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotToggleRun);
    connect(mMain.cancel_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotCancel);
    // currentIndexChanged also fires when code changes the index, not only the user. Whoever
    // refills the box must block its signals, as updateJobNameDisplay does, or the current job is
    // switched along the way.
    connect(mMain.multiJob_CBX, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvJobManagerUI::slotSessionChanged);
    if (mTaskwardenDisplay) {
        CqvTaskwardenServer& server = CqvSingleton<CqvTaskwardenServer>::instance();
        connect(&server, &CqvTaskwardenServer::signalConnected, this, &CqvJobManagerUI::slotTaskwardenStateOn);
        connect(&server, &CqvTaskwardenServer::signalDisconnected, this, &CqvJobManagerUI::slotTaskwardenStateOff);
    }
    if (mPreviewArea) {
        connect(mPreviewArea, &CqvPreviewArea::signalZoomScaleChanged, this,
            &CqvJobManagerUI::slotEntrySelectionChanged);
        connect(mPreviewArea, QOverload<size_t>::of(&CqvPreviewArea::signalFrontFrameChanged), this,
            &CqvJobManagerUI::slotFrontFrameChanged);
        // Queued: the front frame changes after the double click that asked for it is done.
        connect(this, &CqvJobManagerUI::signalFrontFrameChanged, mPreviewArea, &CqvPreviewArea::slotChangeFrontFrame,
            Qt::QueuedConnection);
        connect(this, &CqvJobManagerUI::signalCurrentSourceChanged, mPreviewArea,
            &CqvPreviewArea::signalCurrentSourceChanged);
    }
    // Queued: the entries move once the drop that moved the rows has ended.
    connect(view, &CqvJobMgrGraphicsView::signalRowsMovedTo, this, &CqvJobManagerUI::slotAdaptScanFramesFromItems,
        Qt::QueuedConnection);
    connect(view, &CqvJobMgrGraphicsView::signalEntryDoubleClicked, this,
        &CqvJobManagerUI::slotFrameListDoubleClickedHDR);
    // A source change made by the list is sent on through this object's own signal, the same one a
    // double click emits. Both routes therefore reach the preview area over the one connection
    // made above.
    connect(&frameList(), &CqvGlobalFrameList::signalCurrentSourceChanged, this,
        &CqvJobManagerUI::signalCurrentSourceChanged);
    connect(view, &CqvJobMgrGraphicsView::signalURLsDropped, this, &CqvJobManagerUI::signalURLsDropped);
    // With this kind of scanner the order of the rows is not the user's to change;
    // slotAdaptScanFramesFromItems turns such a move down as well.
    if (isMultiImageScanner()) view->disableDragAndDrop();
}

void CqvJobManagerUI::setStartIcon()
{
    // Changes the picture only. The checked state and the tool tip are set separately by the
    // callers that need them.
    mMain.runPause_PBN->setIcon(QIcon(QLatin1String(kStartIcon)));
}

void CqvJobManagerUI::showProgressControls(bool show)
{
    // What goes is hidden before what comes is shown: with the status beside the bar and its
    // cancel even for a moment, the row would be too wide and widen the tool window for good.
    if (show) mMain.status_LBL->hide();
    mMain.progress_PRB->setVisible(show);
    mMain.cancel_PBN->setVisible(show);
    if (!show) mMain.status_LBL->show();
}

void CqvJobManagerUI::setJobButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {mMain.manage_PBN, mMain.new_PBN, mMain.save_PBN, mMain.delete_PBN, mMain.reset_PBN})
        b->setEnabled(enabled);
    // Opening needs a job to open as well. Without the second condition the end of a run or of a
    // file action would enable a button whose menu is missing or empty.
    mMain.open_PBN->setEnabled(enabled && mJobsToLoad);
}

// The text follows mJobFileAction, the field slotCancel also branches on. Call this after every
// change of that field, or the tip names another action than the one the button cancels.
void CqvJobManagerUI::updateCancelToolTip()
{
    QString tip = tr("Cancel current Job processing");
    if (mJobFileAction == JobFileLoading)
        tip = tr("Cancel Job loading");
    else if (mJobFileAction == JobFileSaving)
        tip = tr("Cancel Job saving");
    mMain.cancel_PBN->setToolTip(tip);
}

bool CqvJobManagerUI::isProcessingPaused() const
{
    // Without a preview manager (a job manager on its own) the user's own pause stands in.
    if (mPreviewArea && mPreviewArea->getPreviewManager()) return mPreviewArea->frameEditor().isJobProcessingPaused();
    return mPaused;
}

bool CqvJobManagerUI::isLightTableShown() const
{
    // A light table held in mLightTable goes before the one the link reports as current. With
    // neither of them the answer is false and a run starts without waiting.
    const CqvLightTableActivity* lightTable = mLightTable ? mLightTable : CqvLightTableLink::current();
    return lightTable && lightTable->isActive();
}

// ---- run control --------------------------------------------------------------------------

void CqvJobManagerUI::slotToggleRun(bool run)
{
    // This only asks for the pause. Run and cancel are disabled so that no further click arrives
    // while the request is under way; setPausedState enables them once the pause is reached, and
    // finishJob does so if the job ends instead.
    if (!run) {
        mPaused = true;
        mCancelled = false;
        mMain.runPause_PBN->setEnabled(false);
        mMain.cancel_PBN->setEnabled(false);
        emit signalPauseJobs();
        return;
    }
    // The light table has been asked to close already. Another click must neither ask again nor
    // start the run ahead of it.
    if (mWaitingForLightTable) return;
    if (isLightTableShown()) {
        // Set before the signal goes out: if the light table closes while the signal is still
        // being delivered, slotZRXClosed already finds the flag and starts the run. Set
        // afterwards, that answer would be dropped and the wait would not end.
        mWaitingForLightTable = true;
        emit signalCloseZRX();
        return;
    }
    startJobs();
}

void CqvJobManagerUI::slotZRXClosed()
{
    // The light table is also closed for other reasons. Only a closing that slotToggleRun waits
    // for may start a run, and clearing the flag makes it start just one.
    if (!mWaitingForLightTable) return;
    mWaitingForLightTable = false;
    startJobs();
}

void CqvJobManagerUI::startJobs()
{
    // The files are checked before any run flag changes, so a missing file leaves the window as it
    // was, apart from the button that the click has already pressed in.
    if (!frameList().checkAllEntryFiles()) {
        showMissingFilesMessage(false);
        setStartIcon();
        // Releases the button again without letting its toggled signal out. The blocker works
        // until the return.
        const QSignalBlocker blocker(mMain.runPause_PBN);
        mMain.runPause_PBN->setChecked(false);
        return;
    }
    mMain.runPause_PBN->setIcon(QIcon(QLatin1String(kPauseIcon)));
    mCancelled = false;
    mPaused = false;
    // Must be true before setRunState, which reads it to show the progress controls and to put the
    // list into its running state. signalRunJobs comes last, so that its receivers find the flags
    // and the controls already set.
    mRunning = true;
    setRunState(true);
    resetTaskwardenFlags();
    emit signalRunJobs();
}

// Sets the same flags and controls as startJobs but neither checks the files nor emits
// signalRunJobs. It is meant for a run that is under way already; emitting here would ask for a
// second one.
void CqvJobManagerUI::jobStarted()
{
    mCancelled = false;
    mPaused = false;
    mRunning = true;
    setRunState(true);
    resetTaskwardenFlags();
}

// Switching off covers both a pause and an end, and isProcessingPaused tells them apart. Paused:
// the bar stays, the button offers to continue and mRunning remains true. Not paused: the entries
// are stopped and finishJob clears mRunning. The job buttons are enabled in both cases, the
// progress controls stay only for the pause.
void CqvJobManagerUI::setRunState(bool on)
{
    const bool processingPaused = isProcessingPaused();
    showProgressControls(mRunning && (on || processingPaused));
    setJobButtonsEnabled(!on);
    mMain.graphics_view->setRunning(on && mRunning);
    if (!on) {
        setStartIcon();
        mMain.runPause_PBN->setChecked(false);
        if (processingPaused) {
            mMain.progress_PRB->setText(tr("Paused"));
            mMain.runPause_PBN->setToolTip(tr("Continue"));
        } else {
            // The entries are stopped before finishJob, which reports the job while mRunning is
            // still true and clears the flag after that.
            markUnfinishedEntries();
            finishJob();
        }
        updateJobNameDisplay();
        return;
    }
    mMain.runPause_PBN->setChecked(true);
    mMain.runPause_PBN->setToolTip(tr("Pause"));
    mMain.progress_PRB->setText(tr("Loading"));
    mMain.progress_PRB->setRange(0, 100);
    mMain.progress_PRB->setValue(0);
    calculateWeightIndices();
    // Closing the tool in the middle of a run is blocked. The paused branch above leaves the
    // action alone, so it stays disabled through a pause until finishJob enables it.
    if (mCloseAction) {
        mCloseAction->setEnabled(false);
        mCloseAction->setToolTip(tr("For deactivating this tool and closing its dialog, please wait until the current "
                                    "Job has been finished or cancel it.",
            "Closes Dock Window Tooltip"));
    }
}

// Completes the pause that slotToggleRun asked for by giving back the run and cancel buttons it
// disabled. Until this call the user can neither continue nor cancel.
void CqvJobManagerUI::setPausedState()
{
    mMain.reset_PBN->setEnabled(true);
    mMain.runPause_PBN->setEnabled(true);
    mMain.cancel_PBN->setEnabled(true);
    mMain.progress_PRB->setText(tr("Paused"));
}

void CqvJobManagerUI::markUnfinishedEntries()
{
    CqvGlobalFrameList& list = frameList();
    // When only selected entries are processed, the others took no part in the run and keep the
    // state they have.
    const bool selectedOnly = list.processOnlySelected();
    for (int i = 0; i < list.entryCount(); ++i) {
        CqvGlobalFrameListEntry* entry = list.entryAt(i);
        if (entry && (!selectedOnly || entry->isSelected())) entry->stop();
    }
}

void CqvJobManagerUI::finishJob()
{
    // Reports a job only if one was running. Since the flag is cleared right after, a second call
    // just puts the idle controls in place again and reports nothing.
    if (mRunning) reportJobFinished();
    mRunning = false;
    mPaused = false;
    showProgressControls(false);
    mMain.status_LBL->setText(mReadyText);
    mMain.runPause_PBN->setToolTip(tr("Start"));
    mMain.runPause_PBN->setEnabled(true);
    mMain.cancel_PBN->setEnabled(true);
    setStartIcon();
    mMain.runPause_PBN->setChecked(false);
    if (mCloseAction) {
        mCloseAction->setEnabled(true);
        mCloseAction->setToolTip(tr("Deactivate this tool and close dialog", "Closes Dock Window Tooltip"));
    }
}

void CqvJobManagerUI::slotCancel()
{
    // One button serves two purposes. While a job file is loaded or saved the cancel goes to that
    // action and the flags of the run stay untouched.
    if (mJobFileAction != JobFileNone) {
        emit signalCancelFileAction();
        return;
    }
    // Only requests the cancel. mRunning stays true here and is cleared by finishJob, so the
    // controls keep showing a run until the processing has really stopped.
    mCancelled = true;
    mPaused = false;
    emit signalCancelScan();
    if (mPreviewArea) mPreviewArea->signalScannerBlocked(false, true);
}

void CqvJobManagerUI::setPreviewBusy(bool busy)
{
    // A run governs these controls itself, so a busy preview must not enable or disable them
    // meanwhile. Outside the bypass setting, or without a preview area, the call has no effect in
    // either direction.
    if (mRunning || !mPreviewArea || !mPreviewArea->settings().isWidgetImageFileBypass()) return;
    mMain.runPause_PBN->setEnabled(!busy);
    setJobButtonsEnabled(!busy);
}

void CqvJobManagerUI::setEditingLocked(bool locked)
{
    for (QPushButton* b : {mMain.runPause_PBN, mMain.manage_PBN, mMain.open_PBN, mMain.new_PBN, mMain.save_PBN,
             mMain.reset_PBN, mMain.delete_PBN})
        b->setEnabled(!locked);
    mMain.graphics_view->setLocked(locked);
}

void CqvJobManagerUI::setRunButtonEnabled(bool enabled)
{
    mMain.runPause_PBN->setEnabled(enabled);
}

void CqvJobManagerUI::setScannerBusy(bool busy)
{
    // During a run this button is the pause control and has to stay as the run has set it.
    if (mRunning) return;
    mMain.runPause_PBN->setEnabled(!busy);
}

void CqvJobManagerUI::setOperationRunning(bool busy)
{
    // A run of its own keeps its pause control; so does its wait for the light table.
    if (mRunning || mWaitingForLightTable) return;
    mMain.runPause_PBN->setEnabled(!busy);
}

void CqvJobManagerUI::setJobMenus(QMenu* actions, QMenu* jobs)
{
    // QPushButton::setMenu does not take ownership, so the caller keeps both menus alive for as
    // long as the buttons use them.
    mMain.manage_PBN->setMenu(actions);
    mMain.open_PBN->setMenu(jobs);
    // A null menu counts like an empty one. The test is made only here, so setJobMenus has to be
    // called again when jobs are added to an empty menu or the last one is removed.
    mJobsToLoad = jobs && !jobs->isEmpty();
    mMain.open_PBN->setEnabled(mJobsToLoad);
    mMain.open_PBN->setToolTip(mJobsToLoad ? tr("Load a Job") : tr("No Jobs to load"));
}

// ---- job file actions ---------------------------------------------------------------------

void CqvJobManagerUI::beginJobFileAction(int action)
{
    mMain.progress_PRB->setText(action == JobFileLoading ? tr("Analyzing") : tr("Saving"));
    // From here to endJobFileAction the cancel button belongs to the file action. It has to be set
    // before updateCancelToolTip, which picks its text by it.
    mJobFileAction = action;
    mMain.graphics_view->setLocked(true);
    mMain.runPause_PBN->setEnabled(false);
    mMain.multiJob_CBX->setEnabled(false);
    setJobButtonsEnabled(false);
    showProgressControls(true);
    updateCancelToolTip();
    mMain.status_LBL->setText(mReadyText);
    // advanceJobFileProgress counts on from this value, and beginImageLoading does not reset it.
    mJobFileStep = 0;
    // Busy: the bar runs without an end and without a percentage.
    mMain.progress_PRB->setPlainStyle();
    mMain.progress_PRB->setRange(0, 0);
    mMain.progress_PRB->setValue(0);
}

void CqvJobManagerUI::beginJobLoading()
{
    beginJobFileAction(JobFileLoading);
    updateJobNameDisplay();
    mMain.graphics_view->updateScrollBars();
    // Sent after the display has been updated, and only where the server's state is shown in this
    // window.
    if (mTaskwardenDisplay) CqvSingleton<CqvTaskwardenServer>::instance().sendJobName(frameList().currentJobName());
}

void CqvJobManagerUI::beginJobSaving()
{
    beginJobFileAction(JobFileSaving);
}

// The counterpart of beginJobFileAction. It has to follow on every way out, a cancelled or failed
// action included, because the list, the run button and the job box stay locked until then.
void CqvJobManagerUI::endJobFileAction(bool updateView)
{
    // Cleared first, so that the tool tip set below speaks of the run again and the next cancel
    // reaches the run instead of the file action.
    mJobFileAction = JobFileNone;
    mMain.graphics_view->setLocked(false);
    mMain.runPause_PBN->setEnabled(true);
    mMain.multiJob_CBX->setEnabled(true);
    setJobButtonsEnabled(true);
    showProgressControls(false);
    updateCancelToolTip();
    mMain.status_LBL->setText(mReadyText);
    mMain.progress_PRB->setValue(0);
    if (updateView) mMain.graphics_view->updateScrollBars();
}

void CqvJobManagerUI::beginImageLoading(int count)
{
    mMain.progress_PRB->setText(tr("Loading"));
    // Turns the endless bar of beginJobFileAction into a counted one. With a count of 8, two calls
    // of advanceJobFileProgress show 25 percent. A count of 0 gives the range 0 to 0, which is the
    // endless bar again.
    mMain.progress_PRB->setPercentStyle();
    mMain.progress_PRB->setFormat(QStringLiteral("%p%  "));
    mMain.progress_PRB->setRange(0, count);
    mMain.progress_PRB->setValue(0);
}

void CqvJobManagerUI::advanceJobFileProgress()
{
    ++mJobFileStep;
    mMain.progress_PRB->setValue(int(mJobFileStep));
    mMain.graphics_view->updateScrollBars();
}

void CqvJobManagerUI::slotNewJob()
{
    mMain.status_LBL->setText(mReadyText);
    emit signalNewJob();
}

// ---- job names ----------------------------------------------------------------------------

void CqvJobManagerUI::updateJobNameDisplay()
{
    const CqvGlobalFrameList& list = frameList();
    if (list.hasSeveralJobs()) {
        mMain.name_LBL->hide();
        mMain.multiJob_CBX->show();
        // Without the blocker, adding the first name to the emptied box would make it current and
        // call slotSessionChanged. That would store the first name as the list's current job
        // before the index of the real one is looked up below.
        const QSignalBlocker blocker(mMain.multiJob_CBX);
        mMain.multiJob_CBX->clear();
        for (const QString& name : list.jobNames()) mMain.multiJob_CBX->addItem(name);
        // Among equal names the last one is chosen: for A, B, A and the current job A the index is
        // 2. A name that is not in the list gives -1, which leaves the box without a selection.
        mMain.multiJob_CBX->setCurrentIndex(list.jobNames().lastIndexOf(list.currentJobName()));
        return;
    }
    mMain.multiJob_CBX->hide();
    mMain.name_LBL->show();
    // "Untitled" is the list's mark of a job without a name; the user reads it in the language.
    const QString name = list.currentJobName();
    mMain.name_LBL->setText(
        tr("Current Job:") + QLatin1Char(' ') + (name == QLatin1String("Untitled") ? tr("Untitled") : name));
    // A name of one word wider than the window is read here in full.
    mMain.name_LBL->setToolTip(mMain.name_LBL->text());
}

void CqvJobManagerUI::resetJobNames()
{
    updateJobNameDisplay();
    // The signal is not blocked here. If the box stood at index 2, the change to 0 runs
    // slotSessionChanged and makes the first name the current job; if it stood at 0 already,
    // nothing is emitted.
    mMain.multiJob_CBX->setCurrentIndex(0);
}

void CqvJobManagerUI::slotSessionChanged()
{
    mMain.graphics_view->startFading();
    CqvGlobalFrameList& list = frameList();
    // The current job and the session name are set to the same text, just as slotFrontFrameChanged
    // does it, so that the two do not drift apart.
    const QString name = mMain.multiJob_CBX->currentText();
    list.setCurrentJobName(name);
    list.setSessionName(name);
    mMain.graphics_view->updateScrollBars();
    CqvSingleton<CqvTaskwardenServer>::instance().sendJobName(list.currentJobName());
}

// ---- the entries --------------------------------------------------------------------------

void CqvJobManagerUI::slotFrontFrameChanged(size_t index)
{
    CqvGlobalFrameList& list = frameList();
    // With images listed but none of them shown, the preview's frames are none of the list's.
    if (list.currentSourceIndex() < 0 && list.sourceCount() > 0) return;
    const QList<int> entries = list.entryIndicesOfSource(nullptr, false);
    // The preview counts frames within the current source, the list counts over all sources. If
    // the source owns the entries 3, 4 and 5, frame 1 is entry 4. A frame past the end of that
    // list is taken as a list index itself.
    const int entryIndex = index < size_t(entries.size()) ? entries.at(int(index)) : int(index);
    const CqvGlobalFrameListEntry* entry = list.entryAt(entryIndex);
    // The new front frame can belong to another job than the one shown. The list is switched to
    // that job and the name display refreshed before the row is selected.
    if (entry && entry->getJobName() != list.currentJobName()) {
        list.setCurrentJobName(entry->getJobName());
        list.setSessionName(entry->getJobName());
        updateJobNameDisplay();
    }
    mMain.graphics_view->selectEntry(entryIndex);
}

void CqvJobManagerUI::slotFrameListDoubleClickedHDR(int index)
{
    CqvGlobalFrameList& list = frameList();
    if (list.isBusy() || !list.entryAt(index)) return;
    // Checked before anything is switched: if the file is gone, the message appears and the
    // preview keeps the source and the frame it has.
    if (!list.checkEntryFile(index)) {
        showMissingFilesMessage(true);
        return;
    }
    const int sourceIndex = list.sourceIndexOfEntry(index);
    CqvLightTableLink* lightTable = CqvLightTableLink::current();
    bool openedByLightTable = false;
    // Only an entry of another source needs a source change, and none is begun while a prescan
    // runs. The frame selection below is reached in either case.
    if (!list.entryIsOfCurrentSource(index) && !(mPreviewArea && mPreviewArea->isPrescanRunning())) {
        mMain.graphics_view->setFocusEntry(index);
        // While the light table is shown it is the light table that opens the source.
        if (!isLightTableShown()) {
            emit signalCurrentSourceChanged(sourceIndex);
        } else if (lightTable) {
            lightTable->openFileFromJobManager(list.sourceInfo(sourceIndex)->path);
            openedByLightTable = true;
        }
    }
    // The place of the entry among those of its own source, which is how the preview counts: in a
    // source with the entries 4, 5 and 6, entry 6 has position 2. An entry that is not found gives
    // -1 and ends the slot.
    const int position = list.entryIndicesOfSourceAt(sourceIndex).indexOf(index);
    if (!mPreviewArea || position < 0) return;
    if (size_t(position) != mPreviewArea->getFrontFrameIndex()) {
        if (mPreviewArea->scanFramesEnd() > 0) mPreviewArea->filterActions().clearFilterAction();
        // This connection is queued, while the source change above is delivered at once within the
        // same thread. The position is therefore applied after the new source has been announced,
        // and not to the frames of the old one.
        emit signalFrontFrameChanged(position);
    } else if (lightTable && !openedByLightTable && lightTable->isVisible()) {
        // The frame shown already: the light table gives way to it.
        lightTable->requestToggle();
    }
    if (mPreviewArea->zoom().isZoomed(0.0)) emit signalZoomToFrontFrame();
}

void CqvJobManagerUI::slotEntrySelectionChanged()
{
    // The manage button stands for the whole group that setJobButtonsEnabled switches. Without
    // this test, selecting a row during a run would enable deleting in the middle of it.
    if (!mMain.manage_PBN->isEnabled()) {
        mMain.delete_PBN->setEnabled(false);
        return;
    }
    const QList<int> rows = mMain.graphics_view->selectedSourceRows();
    // Several selected rows can be deleted in any case. A single row is refused if it is the frame
    // shown in front: with the entries 3, 4 and 5 in the current source and front frame 1, row 4
    // cannot be deleted alone but row 3 can. Without frames in the preview a single row is always
    // accepted.
    bool enabled = rows.size() > 1;
    if (rows.size() == 1) {
        const CqvGlobalFrameList& list = frameList();
        const bool noArea = !mPreviewArea || mPreviewArea->scanFramesEnd() == 0;
        const QList<int> current = list.entryIndicesOfSource(nullptr, false);
        // The test for the current source comes first because indexOf would give -1 for a foreign
        // row, and as size_t that is no usable frame index.
        const bool isFront = mPreviewArea && list.entryIsOfCurrentSource(rows.first())
            && size_t(current.indexOf(rows.first())) == mPreviewArea->getFrontFrameIndex();
        enabled = noArea || !isFront;
    }
    mMain.delete_PBN->setEnabled(enabled);
}

void CqvJobManagerUI::slotDeleteSelectedEntries()
{
    const QList<int> rows = mMain.graphics_view->selectedSourceRows();
    if (rows.isEmpty() || !mPreviewArea) return;
    CqvGlobalFrameList& list = frameList();
    const QList<int> current = list.entryIndicesOfSource(nullptr, false);
    // Stays true only if every entry of the current source is among the rows. With the entries 3
    // and 4, deleting 3, 4 and 7 closes the image, deleting 3 alone does not. A current source
    // without entries closes nothing.
    bool currentImageClosed = !isMultiImageScanner() && !current.isEmpty();
    for (int entry : current)
        if (!rows.contains(entry)) currentImageClosed = false;
    // Sent before the deletion, so that receivers still find the entries and frames of the image.
    if (currentImageClosed) emit signalCurrentImageClosed();
    const size_t frontBefore = mPreviewArea->getFrontFrameIndex();
    // The index alone is not enough: if frame 0 is deleted and the next one moves up, the index is
    // still 0 but the frame is another. After the deletion this pointer is only compared and must
    // not be dereferenced, as its frame may be gone.
    const CqvScanFrame* frontFrameBefore = mPreviewArea->getFrontFrame();
    const int firstRow = *std::min_element(rows.begin(), rows.end());
    mPreviewArea->deleteGlobalFrameListEntries(rows);
    const bool frontChanged
        = mPreviewArea->getFrontFrameIndex() != frontBefore || mPreviewArea->getFrontFrame() != frontFrameBefore;
    if (frontChanged && mPreviewArea->zoom().isZoomed(0.0))
        mPreviewArea->zoom().resetZoom(mPreviewArea->zoom().getZoomScaleOfArea(false));
    // Selects the row above the first deleted one, kept within what is left. Deleting 3 and 4 of
    // six entries selects 2; deleting row 0 gives -1, which is raised to 0. An emptied list gets
    // no selection.
    if (list.entryCount() > 0) mMain.graphics_view->selectEntry(std::min(std::max(firstRow - 1, 0), list.entryCount() - 1));
}

void CqvJobManagerUI::slotAdaptScanFramesFromItems(int movedToRow)
{
    if (frameList().isBusy() || isMultiImageScanner()) return;
    moveSelectedEntries(movedToRow);
}

void CqvJobManagerUI::moveSelectedEntries(int movedToRow)
{
    CqvGlobalFrameList& list = frameList();
    // Entries are held by pointer and not by row, because each move below shifts the rows of
    // others. Their indices are looked up afresh every time.
    QList<CqvGlobalFrameListEntry*> moved = mMain.graphics_view->selectedEntries();
    // In list order, so that the moved entries keep their order.
    std::sort(moved.begin(), moved.end(), [&list](const CqvGlobalFrameListEntry* a, const CqvGlobalFrameListEntry* b) {
        return list.indexOfEntry(a) < list.indexOfEntry(b);
    });
    if (moved.isEmpty()) return;
    // Remembers the order of the current source's entries before the move; the preview's frames
    // are still in this order and are rearranged from it at the end.
    QList<CqvGlobalFrameListEntry*> currentBefore;
    for (int i : list.entryIndicesOfSource(nullptr, false)) currentBefore << list.entryAt(i);

    // The first entry goes to the drop row and each further one joins it. Upward: in A B C D E,
    // moving B and D to 0 gives B A C D E, then the target 1 and B D A C E. Downward: moving A and
    // B to 4 gives B C D E A, and B goes to 4 again because taking it out shifts A up by one, so
    // the end is C D E A B.
    int target = movedToRow;
    bool upward = false;
    for (int k = 0; k < moved.size(); ++k) {
        const int from = list.indexOfEntry(moved.at(k));
        if (from < 0) continue;
        // A drop below the last row or above the first one is pulled to the nearest valid row.
        const int to = std::min(std::max(target, 0), list.entryCount() - 1);
        // The direction is settled by the first entry and kept for the rest, so that the group
        // stays together.
        if (k == 0) upward = to < from;
        list.moveEntry(from, to);
        target = list.indexOfEntry(moved.at(k)) + (upward ? 1 : 0);
    }

    QList<CqvGlobalFrameListEntry*> currentAfter;
    for (int i : list.entryIndicesOfSource(nullptr, false)) currentAfter << list.entryAt(i);
    QVector<int> newPositions;
    // Holds, for each old position, the new one: A B C turned into C A B gives 1, 2, 0. If only
    // entries of other sources moved, the numbers simply count up.
    for (CqvGlobalFrameListEntry* entry : qAsConst(currentBefore)) newPositions << currentAfter.indexOf(entry);
    if (mPreviewArea && !newPositions.isEmpty()) mPreviewArea->reorderScanFrames(newPositions);
    // The selection is set again by entry, since the rows selected before now hold other entries.
    mMain.graphics_view->setSelectedEntries(moved);
}

void CqvJobManagerUI::resetEntries()
{
    // The cancel is requested before the first entry is touched, as the loop below replaces the
    // settings of every entry in the list.
    if (mRunning) slotCancel();
    CqvGlobalFrameList& list = frameList();
    // A fresh start of the film type first (docks, bitmaps, Deepstack and the history go), then
    // the defaults of the source: its resolution and the image kind its maker note gives.
    auto resetToDefaults = [](CqvScanFrame* target, CqvScanFrame& defaults) {
        target->resetForFilmType(defaults.getOutResDPI(), defaults.getFilmType());
        target->copySettingsFrom(&defaults, SqvCopySettingsOptions(), true, false);
    };
    bool shownFramesReset = false;
    const SqvSourceInfo* shownSource = nullptr;
    for (int i = 0; i < list.entryCount(); ++i) {
        CqvGlobalFrameListEntry* entry = list.entryAt(i);
        CqvScanFrame* frame = list.scanFrameOfEntry(i);
        if (!entry) continue;
        entry->reset();
        // The frame's automatic adjustment goes with its settings, and so does the row's badge.
        entry->setMotiveCode(0);
        const int sourceIndex = list.sourceIndexOfEntry(i);
        // A new frame made from the source serves as the pattern and is deleted at the end of each
        // pass, so the settings have to be copied out of it. If none can be made, the entry itself
        // is still reset but its frames keep their settings.
        std::unique_ptr<CqvScanFrame> defaults(list.createScanFrameForSource(sourceIndex));
        if (frame && defaults) resetToDefaults(frame, *defaults);
        if (defaults && mPreviewArea && list.entryIsOfCurrentSource(i)) {
            // With a multi-image scanner the preview frame is looked up at position 0 for every
            // entry; otherwise the entry knows its place among the frames of the source.
            const int position = isMultiImageScanner() ? 0 : entry->getFrameIndex();
            if (CqvScanFrame* shown = mPreviewArea->getScanFrame(position)) {
                // The frame the preview shows for the entry starts over just like the entry's own,
                // and the window opens its fresh docks again.
                if (shown != frame) resetToDefaults(shown, *defaults);
                shown->docks().setDialogStatesChanged();
                shownFramesReset = true;
            }
            // Only entries of the current source get here, so later passes set the same source
            // again. It stays null if none of them is shown, and showStoredOrientation then does
            // nothing.
            shownSource = list.sourceInfo(sourceIndex);
        }
        list.updateEntryThumbnail(i);
    }
    // Done once after the loop and before new output is requested, so that the frames render in
    // the orientation they are to be shown in.
    showStoredOrientation(shownSource);
    // The preview still shows what the old settings rendered until its frames render again.
    if (shownFramesReset) mPreviewArea->requestAllFrameOutputs();
    mMain.graphics_view->viewport()->update();
}

void CqvJobManagerUI::showStoredOrientation(const SqvSourceInfo* info)
{
    CqvPreviewManager* manager = mPreviewArea ? mPreviewArea->getPreviewManager() : nullptr;
    if (!info || !manager) return;
    // The job keeps the orientation with the source; it is what the job file, the thumbnails and
    // the output follow. A paste can change it while the preview still shows the old one.
    SqvPreviewRotation stored(info->rotation, info->mirrored, false);
    // Brings the turns into the range 0 to 3 for the comparison below: -1, a quarter turn the
    // other way, becomes 3, and 4 becomes 0.
    stored.quarterTurns = (stored.quarterTurns + 4) % 4;
    SqvPreviewRotation shown = mPreviewArea->getPreviewRotation();
    // A vertical flip equals a horizontal one plus two quarter turns, so the same picture can be
    // described in two ways. Folding leaves one form, and comparing the turns and the horizontal
    // flip is enough.
    shown.foldVerticalFlip();
    // Nothing is applied if the preview already agrees with the source.
    if (stored.quarterTurns == shown.quarterTurns && stored.flipH == shown.flipH) return;
    manager->applyOrientation(stored.quarterTurns, stored.flipH, false, true);
}

// The flag picks the wording: true for the one file of a double-clicked entry, false for the check
// of all files before a run.
void CqvJobManagerUI::showMissingFilesMessage(bool single)
{
    const QString blanks(41, QLatin1Char(' '));
    showMessageBox(mMain.widget, tr("Error"),
        (single ? tr("Velmora can not find the file!") : tr("Velmora can not find all your files!")) + blanks,
        tr("Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files "
           "please revert your changes and retry or start over again."),
        QString::fromLatin1(kWarningIconPath));
}

// The numbers are indices into the whole frame list and not positions within a source; the
// selection slot passes them to the list as they are.
QList<int> CqvJobManagerUI::getSelectedRows() const
{
    return mMain.graphics_view->selectedSourceRows();
}

void CqvJobManagerUI::fadeOutList()
{
    mMain.graphics_view->startFading();
}

void CqvJobManagerUI::setListActive(bool active)
{
    // Uses the list's focus entry instead of a state of its own, and so replaces a focus that a
    // double click has set: active clears it, inactive dims all entries.
    mMain.graphics_view->setFocusEntry(active ? CqvJobMgrGraphicsView::kNoFocus : CqvJobMgrGraphicsView::kAllDimmed);
}
