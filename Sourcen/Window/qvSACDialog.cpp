/*
 * Runs archive jobs from a modal dialog as a state machine: mStep holds the current step, and
 * slotSwitchToNextState leaves it for the next one whenever a signal, a timer or a frame's process
 * reports an end. Each step puts rows into the run list. Finished image rows move on to the
 * finished list, get a thumbnail from a worker thread and are then stored in the database.
 * mStopRequested and mRunFinished decide whether a late signal still counts. Settings are read
 * once in setup and written back in closeEvent, which accepts a close only between runs.
 */
#include "Window/qvSACDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Control/qvProcessBase.h"
#include "Control/qvTaskwardenServer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Files/qvThumbnailDatabase.h"
#include "Jobs/qvSACLoadHiResImageThread.h"
#include "Jobs/qvSACProcessItem.h"
#include "Jobs/qvSACProcessItemDelegates.h"
#include "Jobs/qvSACProcessItemModel.h"
#include "Jobs/qvSACProcessItemTableView.h"
#include "Jobs/qvSACThumbnailThread.h"
#include "LightTable/qvImageFrame.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvPasswordTryLimiter.h"
#include "OptionsDialog/qvOptionSACWidget.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Scan/qvXmlFrameSettings.h"
#include "Widgets/qvBareInputDialog.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvTabWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvScreenFitting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QMutexLocker>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

// The dialog's own form: the three tabs and the bottom bar with the run, delete and leave
// buttons, the disk-space and companion-app labels.
struct Ui_SACWidget
{
    QVBoxLayout* verticalLayout = nullptr;
    QtAddons::CqvTabWidget* main_TW = nullptr;
    QWidget* currentArchiveRunTab = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    CqvSACProcessItemTableView* archive_run_TV = nullptr;
    QWidget* finishedRunsTab = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QSplitter* finished_run_SPT = nullptr;
    CqvSACProcessItemTableView* finished_run_TV = nullptr;
    CqvImageFrame* finished_run_FRM = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CqvSlider* thumbnail_SLD = nullptr;
    QWidget* archiveParameterTab = nullptr;
    QHBoxLayout* archive_parameter_Layout = nullptr;
    QWidget* archive_parameter_form = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* start_stop_PBN = nullptr;
    QPushButton* delete_PBN = nullptr;
    QLabel* diskSpace_LBL = nullptr;
    QLabel* diskSpace_value_LBL = nullptr;
    QLabel* taskwarden_icon_LBL = nullptr;
    QLabel* taskwarden_LBL = nullptr;
    QPushButton* leave_PBN = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

namespace {
// Keys of the state kept between sessions. setup and its helpers read them and saveWindowState
// writes them, so renaming one loses the value users have stored.
const char kGroup[] = "SACSettings";
const char kRunListKey[] = "SACRunListViewSettings";
const char kFinishedListKey[] = "SACFinishedListViewSettings";
const char kSplitterKey[] = "SACSplitterSettings";
const char kTabKey[] = "SACMainTabIndex";
const char kRowHeightKey[] = "SACFinishedProcessItemHeight";
const char kWeightsKey[] = "SACScanningWeightFactors";

const char kStartIcon[] = ":/QV8_items/Buttons/JobManagerStart.svg";
const char kStopIcon[] = ":/QV8_items/Buttons/JobManagerStop.svg";
const char kButtonStyle[] = "border-image:none; border: none;";

// Free space below this (KiB) or fewer runs than this show the disk values in red.
constexpr qint64 kLowDiskSpaceKiB = 204800;
constexpr qint64 kFewRuns = 10;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvTaskwardenServer& taskwarden()
{
    return CqvSingleton<CqvTaskwardenServer>::instance();
}

// The function-local static is built on first use, so setQuitFunction may be called before any
// dialog exists. While it is empty, closeEvent falls back to QCoreApplication::quit.
std::function<void()>& quitFunction()
{
    static std::function<void()> quit;
    return quit;
}

// Set by the constructor and cleared by the destructor only if it still points to that dialog, so
// a newer dialog's entry survives the end of an older one.
CqvSACDialog* gOpenDialog = nullptr;

// The parent owns the returned button. The edge is used for both the width and the height of the
// icon.
QPushButton* makeIconButton(QWidget* parent, const char* name, const char* icon, int edge)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(edge, edge));
    return button;
}

// Header and splitter states are binary, so they are stored as Base64 text; this is the reverse of
// the toBase64 calls in saveWindowState.
QByteArray base64Setting(const CqvParameterSet& set, const char* key)
{
    QString text;
    set.getString(key, text);
    return QByteArray::fromBase64(text.toLatin1());
}

// The row's creation time as the database identifies it.
QString identificationOf(const CqvSACBaseProcessItem* row)
{
    // This decimal text of milliseconds since the epoch is the key both for saving a row and for
    // later state updates, so the two must keep the same format. One and a half seconds after the
    // epoch gives "1500".
    return QString::number(row->creationTime().toMSecsSinceEpoch());
}
} // namespace

// Builds the widgets in code and hands them to Qt parents, so this struct only points at them. The
// order of the addTab calls matters: the current run is tab 0 and the finished runs are tab 1, and
// updateButtons and slotMainTabIndexChanged compare against these numbers.
void Ui_SACWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("SACWidget"));
    form->resize(897, 573);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    main_TW = new QtAddons::CqvTabWidget(form);
    main_TW->setObjectName(QStringLiteral("main_TW"));
    main_TW->setUsesScrollButtons(false);

    currentArchiveRunTab = new QWidget();
    currentArchiveRunTab->setObjectName(QStringLiteral("currentArchiveRunTab"));
    verticalLayout_3 = new QVBoxLayout(currentArchiveRunTab);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(5);
    verticalLayout_3->setContentsMargins(5, 5, 3, 5);
    archive_run_TV = new CqvSACProcessItemTableView(currentArchiveRunTab);
    archive_run_TV->setObjectName(QStringLiteral("archive_run_TV"));
    archive_run_TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    archive_run_TV->setAlternatingRowColors(true);
    archive_run_TV->setRootIsDecorated(false);
    archive_run_TV->setUniformRowHeights(true);
    archive_run_TV->setAllColumnsShowFocus(true);
    archive_run_TV->setExpandsOnDoubleClick(false);
    verticalLayout_3->addWidget(archive_run_TV);
    main_TW->addTab(currentArchiveRunTab, QString());

    finishedRunsTab = new QWidget();
    finishedRunsTab->setObjectName(QStringLiteral("finishedRunsTab"));
    verticalLayout_4 = new QVBoxLayout(finishedRunsTab);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(5);
    verticalLayout_4->setContentsMargins(5, 5, 5, 5);
    finished_run_SPT = new QSplitter(Qt::Horizontal, finishedRunsTab);
    finished_run_SPT->setObjectName(QStringLiteral("finished_run_SPT"));
    finished_run_TV = new CqvSACProcessItemTableView(finished_run_SPT);
    finished_run_TV->setObjectName(QStringLiteral("finished_run_TV"));
    finished_run_TV->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical:enabled {min-width: 20px;}"));
    finished_run_TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    finished_run_TV->setDropIndicatorShown(false);
    finished_run_TV->setAlternatingRowColors(true);
    finished_run_TV->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    finished_run_TV->setRootIsDecorated(false);
    finished_run_TV->setUniformRowHeights(false);
    finished_run_TV->setItemsExpandable(true);
    finished_run_TV->setAllColumnsShowFocus(true);
    finished_run_TV->setExpandsOnDoubleClick(false);
    finished_run_SPT->addWidget(finished_run_TV);
    finished_run_FRM = new CqvImageFrame(finished_run_SPT);
    finished_run_FRM->setObjectName(QStringLiteral("finished_run_FRM"));
    finished_run_FRM->setFrameShape(QFrame::StyledPanel);
    finished_run_FRM->setFrameShadow(QFrame::Raised);
    finished_run_SPT->addWidget(finished_run_FRM);
    verticalLayout_4->addWidget(finished_run_SPT, 1);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Keeps the style's own margins except the top one, so the row sits close under the widget
    // above it.
    const QMargins m = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(m.left(), 0, m.right(), m.bottom());
    thumbnail_SLD = new CqvSlider(Qt::Horizontal, finishedRunsTab);
    thumbnail_SLD->setObjectName(QStringLiteral("thumbnail_SLD"));
    // setupFinishedList clamps the stored row height to the same 20 to 80, so the two ranges have
    // to change together.
    thumbnail_SLD->setRange(20, 80);
    thumbnail_SLD->setMaximumWidth(200);
    horizontalLayout_2->addWidget(thumbnail_SLD);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_4->addLayout(horizontalLayout_2);
    main_TW->addTab(finishedRunsTab, QString());

    archiveParameterTab = new QWidget();
    archiveParameterTab->setObjectName(QStringLiteral("archiveParameterTab"));
    archive_parameter_Layout = new QHBoxLayout(archiveParameterTab);
    archive_parameter_Layout->setObjectName(QStringLiteral("archive_parameter_Layout"));
    // This spacer and the one after the form expand equally and keep the form centred in the tab.
    archive_parameter_Layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    archive_parameter_form = new QWidget(archiveParameterTab);
    archive_parameter_form->setObjectName(QStringLiteral("OptionSACWidget"));
    archive_parameter_Layout->addWidget(archive_parameter_form);
    archive_parameter_Layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    main_TW->addTab(archiveParameterTab, QString());
    verticalLayout->addWidget(main_TW);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins b = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(b.left(), 0, b.right(), b.bottom());
    start_stop_PBN = makeIconButton(form, "start_stop_PBN", kStartIcon, 38);
    start_stop_PBN->setCheckable(true);
    // Replaces the plain icon from makeIconButton with one that follows the checked state: start
    // picture when off, stop picture when on. startRun, stopRun and endRun later set single
    // pictures themselves.
    QIcon runIcon;
    runIcon.addFile(QString::fromLatin1(kStartIcon), QSize(), QIcon::Normal, QIcon::Off);
    runIcon.addFile(QString::fromLatin1(kStopIcon), QSize(), QIcon::Normal, QIcon::On);
    start_stop_PBN->setIcon(runIcon);
    horizontalLayout->addWidget(start_stop_PBN);
    delete_PBN = makeIconButton(form, "delete_PBN", ":/QV8_items/Buttons/JobManagerDelete.svg", 30);
    horizontalLayout->addWidget(delete_PBN);
    horizontalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    diskSpace_LBL = new QLabel(form);
    diskSpace_LBL->setObjectName(QStringLiteral("diskSpace_LBL"));
    diskSpace_LBL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout->addWidget(diskSpace_LBL);
    diskSpace_value_LBL = new QLabel(form);
    diskSpace_value_LBL->setObjectName(QStringLiteral("diskSpace_value_LBL"));
    horizontalLayout->addWidget(diskSpace_value_LBL);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    taskwarden_icon_LBL = new QLabel(form);
    taskwarden_icon_LBL->setObjectName(QStringLiteral("taskwarden_icon_LBL"));
    horizontalLayout->addWidget(taskwarden_icon_LBL);
    taskwarden_LBL = new QLabel(form);
    taskwarden_LBL->setObjectName(QStringLiteral("taskwarden_LBL"));
    horizontalLayout->addWidget(taskwarden_LBL);
    leave_PBN = makeIconButton(form, "leave_PBN", ":/QV8_items/Buttons/options.svg", 38);
    horizontalLayout->addWidget(leave_PBN);
    verticalLayout->addLayout(horizontalLayout);

    // Comes after all widgets exist, because the texts are set through their pointers.
    retranslateUi(form);
    main_TW->setCurrentIndex(0);
}

// All texts use the translation context "SACWidget", not the dialog's class name. Changing the
// context would cut them off from their translations.
void Ui_SACWidget::retranslateUi(QWidget* form)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("SACWidget", text); };
    form->setWindowTitle(tr("Form"));
    main_TW->setTabText(main_TW->indexOf(currentArchiveRunTab), tr("Current archive run"));
    main_TW->setTabText(main_TW->indexOf(finishedRunsTab), tr("Finished runs"));
    main_TW->setTabText(main_TW->indexOf(archiveParameterTab), tr("Archive parameter"));
    thumbnail_SLD->setToolTip(tr("Change row height for larger thumbnails"));
    delete_PBN->setToolTip(tr("Delete results of the last archive run."));
    // updateLeaveButtonWait puts the same text back once a password wait is over, so a change here
    // has to be repeated there.
    leave_PBN->setToolTip(tr("<html><head/><body><p>Leave Single Archive Mode and return to the regular Velmora "
                             "software.</p><p>Single Archive Command password is required</p></body></html>"));
}

// ---------------------------------------------------------------------------------------------

CqvSACDialog::CqvSACDialog(CqvPreviewUI* previewWindow, bool parameterError, QWidget* parent)
    : QDialog(parent), mParameterError(parameterError), mPreviewWindow(previewWindow)
{
    // Registered before setup, so that openDialog already finds this dialog while it is being
    // built.
    gOpenDialog = this;
    // The dialog also works without a preview window. All three pointers may then stay null, which
    // is why later methods test them before use.
    if (mPreviewWindow) {
        mPreviewManager = mPreviewWindow->getPreviewManager();
        mPreviewArea = mPreviewWindow->getPreviewArea();
    }
    // The application owns the thread: a dialog closed while a thumbnail is being made leaves it
    // to finish on its own, and the application waits for it at exit (its post routines), before
    // the thread pool that its pixel work uses stops.
    mThumbnailThread = new CqvSACThumbnailThread(QCoreApplication::instance());
    setup();
}

CqvSACDialog::~CqvSACDialog()
{
    if (gOpenDialog == this) gOpenDialog = nullptr;
    // A pending check must not fire into the members released below.
    mPrescanSavingTimer.stop();
    delete mParameterUi;
    // Frees only the struct with the pointers. The widgets are children of the dialog and go with
    // it in the base class destructor.
    delete mUi;
    mDatabase.reset();
    if (mThumbnailThread) {
        // The thread may still be making a thumbnail: it goes once it has finished.
        connect(mThumbnailThread, &QThread::finished, mThumbnailThread, &QObject::deleteLater);
        // Tested after the connection is made: a thread that ends between the two lines is still
        // caught. If both paths ask for the deletion, deleteLater deletes the object once.
        if (!mThumbnailThread->isRunning()) mThumbnailThread->deleteLater();
    }
    // The template frame belongs to the dialog; templateFrame hands out the pointer without giving
    // it away.
    delete mTemplateFrame;
}

void CqvSACDialog::setQuitFunction(std::function<void()> quit) { quitFunction() = std::move(quit); }

CqvSACDialog* CqvSACDialog::openDialog() { return gOpenDialog; }

// The start time is set only by startRun, and only when the companion app is enabled. Until then
// the name is the bare "Archive Run".
QString CqvSACDialog::runName() const
{
    QString name = tr("Archive Run");
    if (mRunStartTime.isValid()) name += QLatin1Char(' ') + mRunStartTime.toString(Qt::TextDate);
    return name;
}

// The order is part of the contract: the database and the finished model must exist before
// loadFinishedList, the form before anything that touches mUi, and the settings before the lists,
// the tab and the weight factors are restored.
void CqvSACDialog::setup()
{
    // A second call would connect every signal twice and build a second form.
    if (mSetupDone) return;
    connectSignals();
    openDatabase();
    mSettings = std::make_unique<CqvParameterSet>(CqvSingleton<CqvPreferences>::instance().readGroup(kGroup));
    mRunModel = new CqvSACProcessItemModel(this);
    mFinishedModel = new CqvSACFinishedProcessItemModel(this);
    loadFinishedList();
    buildForm();
    setupTaskwardenDisplay();
    setDiskSpaceCaptions();
    updateDiskSpaceValues();
    setupCurrentRunList();
    setupFinishedList();
    mUi->finished_run_SPT->restoreState(base64Setting(*mSettings, kSplitterKey));

    mParameterUi = new Ui_OptionSACWidget;
    mParameterUi->setupReadOnlyCopy(mUi->archive_parameter_form);
    if (mPreviewWindow)
        mParameterUi->fillFromOptions(mPreviewArea ? &mPreviewArea->getScannerHelper() : nullptr,
            mPreviewWindow->singleArchive().originalActions(), mPreviewWindow->singleArchive().posNegActions(),
            mPreviewWindow->singleArchive().colorModeActions(), mPreviewWindow->singleArchive().frameFindingActions(),
            mPreviewWindow->singleArchive().frameSettingsActions());

    connect(mUi->main_TW, &QTabWidget::currentChanged, this, &CqvSACDialog::slotMainTabIndexChanged);
    mUi->main_TW->tabBar()->installEventFilter(mUi->main_TW);
    int tab = 0;
    mSettings->getValue(kTabKey, tab);
    {
        // currentChanged is already connected, so the restored tab would run
        // slotMainTabIndexChanged in the middle of setup. The index is clamped to the existing
        // tabs: with three tabs a stored 7 becomes 2 and a stored -1 becomes 0.
        const QSignalBlocker blocker(mUi->main_TW);
        mUi->main_TW->setCurrentIndex(qBound(0, tab, mUi->main_TW->count() - 1));
    }
    connect(mUi->leave_PBN, &QPushButton::clicked, this, &CqvSACDialog::slotLeaveSACMode);
    connect(mUi->start_stop_PBN, &QPushButton::toggled, this, &CqvSACDialog::slotToggleRun);
    connect(mUi->delete_PBN, &QPushButton::clicked, this, &CqvSACDialog::slotDeleteRun);
    // Single shot, and started again by slotCheckPrescanSaving as long as it has to wait. That
    // makes a poll every 100 ms which ends by itself.
    mPrescanSavingTimer.setInterval(100);
    mPrescanSavingTimer.setSingleShot(true);
    connect(&mPrescanSavingTimer, &QTimer::timeout, this, &CqvSACDialog::slotCheckPrescanSaving);
    connect(mThumbnailThread, &QThread::finished, this, &CqvSACDialog::slotThumbnailCreationFinished);
    // Fires into updateButtons, which starts it again through updateLeaveButtonWait until the
    // password wait is over.
    mLeaveWaitTimer.setSingleShot(true);
    connect(&mLeaveWaitTimer, &QTimer::timeout, this, &CqvSACDialog::updateButtons);
    loadWeightFactors();
    updateButtons();
    if (mPreviewWindow) mPreviewWindow->singleArchive().slotSACPosNegModeChanged();
    options().createSACPathIfNeeded(options().getSACPath());
    // Set last, so the guard at the top holds only for a setup that ran through.
    mSetupDone = true;
}

// Two of these signals go straight to slotSwitchToNextState: the completed prescan and the
// finished frame creation. The slot takes the step to leave from mStep and not from the sender, so
// a further direct connection would advance whatever step is current.
void CqvSACDialog::connectSignals()
{
    connect(&options(), &CqvFilterOptions::signalHandleErrorMessage, this, &CqvSACDialog::slotHandleErrorMessage);
    if (mPreviewManager)
        connect(mPreviewManager, &CqvPreviewManager::signalErrorOccured, this, &CqvSACDialog::slotPrescanError);
    if (mPreviewArea) {
        connect(mPreviewArea, &CqvPreviewArea::signalPrescanComplete, this, &CqvSACDialog::slotSwitchToNextState);
        // Signal to signal: the dialog's cancel request is passed on through the preview area's
        // own signal.
        connect(this, &CqvSACDialog::signalCancelPrescan, mPreviewArea, &CqvPreviewArea::signalCancelPrescan);
    }
    if (!mPreviewWindow) return;
    // Queued: the options open once this dialog has finished closing.
    connect(this, &CqvSACDialog::signalSACModeLeft, &mPreviewWindow->singleArchive(),
        &CqvPreviewUISingleArchive::slotOptionsWithSACTab, Qt::QueuedConnection);
    connect(this, &CqvSACDialog::signalWillClose, &mPreviewWindow->singleArchive(),
        &CqvPreviewUISingleArchive::slotSACDialogWillClose);
    connect(this, &CqvSACDialog::signalCancelFrameFinding, mPreviewWindow, &CqvPreviewUI::signalCancelIFF);
    connect(mPreviewWindow, &CqvPreviewUI::signalIFFScanFrameCreationFinished, this,
        &CqvSACDialog::slotSwitchToNextState);
    connect(mPreviewWindow, &CqvPreviewUI::signalIFFFinished, this, &CqvSACDialog::slotIFFFinished);
    connect(mPreviewWindow, &CqvPreviewUI::signalIFFBitmapSetupComplete, this, &CqvSACDialog::slotIFFProgress);
    connect(mPreviewWindow, &CqvPreviewUI::signalOneFrameFinderFinished, this, &CqvSACDialog::slotIFFProgress);
    connect(mPreviewWindow, &CqvPreviewUI::signalNewScanFrameAdded, this, &CqvSACDialog::slotNewScanFrameAdded);
    connect(mPreviewWindow, &CqvPreviewUI::signalSetProcess, this, &CqvSACDialog::slotSetProcess);
}

// Picks the database file by scanner, so every device name has its own list of finished runs. If
// no name can be read, the device stays empty and the file name is formed from that.
void CqvSACDialog::openDatabase()
{
    QString device;
    if (mPreviewManager) {
        // "Prefs(<device>).xml": the device's name as the manager spells it for its files.
        const QString name = mPreviewManager->getFileNameXML(false, false);
        // The first opening and the last closing bracket are used, so brackets inside the device
        // name survive: "Prefs(AB(2)).xml" gives "AB(2)".
        const int open = name.indexOf(QLatin1Char('('));
        const int close = name.lastIndexOf(QLatin1Char(')'));
        if (open >= 0 && close > open) device = name.mid(open + 1, close - open - 1);
    }
    const QString folder = NqvSystem::getFolderPath(10);
    mDatabase = std::make_unique<CqvSACDatabase>(folder + QLatin1Char('/') + CqvSACDatabase::fileNameForDevice(device));
}

// Fills the finished list from the database before its view exists. Rows the model does not accept
// are collected and deleted from the database in one call, then changed states are written back.
void CqvSACDialog::loadFinishedList()
{
    const int days = options().getSACDataBaseDeleteDuration();
    QDateTime cutOff;
    // With 30 days the limit is this moment 30 days ago. Zero or a negative number leaves the date
    // invalid, which stands for no limit.
    if (days > 0) cutOff = QDateTime::currentDateTime().addDays(-days);
    QStringList refused;
    const QList<CqvSACPreloadSet*> rows = mDatabase->loadAllSACInfos();
    for (CqvSACPreloadSet* row : rows) {
        if (!mFinishedModel->addFromDatabaseRow(*row, cutOff)) {
            QString identification;
            row->attributes.getString(SqvSACDatabaseNames::identificationColumn, identification);
            refused << identification;
        }
        // The loaded rows belong to this loop, so the model must not keep a pointer to one beyond
        // the call above.
        delete row;
    }
    if (!refused.isEmpty()) mDatabase->deleteEntries(refused);
    writeBackFinishedStates();
}

// Brings the database in line with rows whose state changed in memory. Called after loading and
// after results have been deleted, the two places where the model may report such rows.
void CqvSACDialog::writeBackFinishedStates()
{
    for (CqvSACFinishedProcessItem* row : mFinishedModel->itemsNeedingDatabaseUpdate())
        mDatabase->updateItemState(identificationOf(row), row->state());
}

void CqvSACDialog::buildForm()
{
    mUi = new Ui_SACWidget;
    // The form gets its own widget because setupUi sets an object name, a size and the title
    // "Form" on whatever it is given. The dialog keeps its own values this way.
    auto* content = new QWidget(this);
    mUi->setupUi(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setWindowModality(Qt::ApplicationModal);
    // An accepted close deletes the dialog, so no caller may use its pointer afterwards;
    // openDialog returns null once the destructor has run.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Single Archive Command"));
    setCursor(getCursor(1, 0));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) & ~Qt::CustomizeWindowHint);
}

void CqvSACDialog::setupCurrentRunList()
{
    CqvSACProcessItemTableView* view = mUi->archive_run_TV;
    view->setModel(mRunModel);
    view->replaceItemDelegate(new CqvSACRunningProcessItemTableDelegate(view, view));
    mRunModel->setView(view);
    // Restored after setModel, because the header has its columns only once a model is set.
    view->restoreHeaderState(base64Setting(*mSettings, kRunListKey));
    view->setLocale(QLocale::system());
}

void CqvSACDialog::setupFinishedList()
{
    CqvSACProcessItemTableView* view = mUi->finished_run_TV;
    view->setModel(mFinishedModel);
    view->replaceItemDelegate(new CqvSACFinishedProcessItemTableDelegate(view, view));
    mFinishedModel->setView(view);
    view->restoreHeaderState(base64Setting(*mSettings, kFinishedListKey));
    view->setLocale(QLocale::system());
    view->setEnterOpensItem(true);
    // setModel gives the view a new selection model, so this connection has to come after it and
    // would have to be made again for another model.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
        &CqvSACProcessItemTableView::slotSelectionChanged);
    connect(view, &CqvSACProcessItemTableView::signalSelectionChanged, this,
        &CqvSACDialog::slotFinishedSelectionChanged);
    mUi->thumbnail_SLD->setRange(20, 80);
    connect(mUi->thumbnail_SLD, &QSlider::valueChanged, mFinishedModel,
        &CqvSACFinishedProcessItemModel::slotItemHeightChanged);
    int height = 20;
    mSettings->getValue(kRowHeightKey, height);
    // Clamped to the slider's range: a stored 5 becomes 20 and a stored 200 becomes 80.
    mUi->thumbnail_SLD->setValue(qBound(20, height, 80));
    // QSlider emits valueChanged only when the value really changes. A stored 20 equals the
    // slider's starting value and would never reach the model without this direct call.
    mFinishedModel->slotItemHeightChanged(mUi->thumbnail_SLD->value());
    mUi->finished_run_FRM->setLoadingThread(new CqvSACLoadHiResImageThread(this));
}

// ---- companion app ------------------------------------------------------------------------

void CqvSACDialog::setupTaskwardenDisplay()
{
    CqvTaskwardenServer& server = taskwarden();
    // Read once here. Enabling the companion app while the dialog is open has no effect, because
    // its signals are connected only in this method.
    mTaskwardenActive = server.isEnabled();
    if (mTaskwardenActive) {
        mUi->taskwarden_LBL->setMinimumWidth(30);
        connect(&server, &CqvTaskwardenServer::signalConnected, this, &CqvSACDialog::slotTaskwardenStateOn);
        connect(&server, &CqvTaskwardenServer::signalDisconnected, this, &CqvSACDialog::slotTaskwardenStateOff);
    }
    // The first display goes through the same slots as later changes, so icon and text have one
    // source.
    if (mTaskwardenActive && server.isConnected())
        slotTaskwardenStateOn();
    else
        slotTaskwardenStateOff();
}

void CqvSACDialog::setTaskwardenIcon(const QString& path)
{
    // The icon is drawn in device pixels and then marked with the ratio, so it stays 28 units wide
    // but sharp. At a ratio of 1.5 the pixmap is 42 pixels wide.
    const double ratio = getDevicePixelRatio(0);
    const int edge = int(std::lround(28 * ratio));
    QPixmap pixmap = QIcon(path).pixmap(QSize(edge, edge));
    pixmap.setDevicePixelRatio(ratio);
    mUi->taskwarden_icon_LBL->setPixmap(pixmap);
}

void CqvSACDialog::slotTaskwardenStateOn()
{
    // Sent at every connection, so a device that connects in the middle of a run also gets the
    // run's name.
    taskwarden().sendJobName(runName());
    setTaskwardenIcon(QStringLiteral(":/QV8_items/ControlParts/Taskwarden_connected.svg"));
    mUi->taskwarden_LBL->setText(tr("Taskwarden connected:\n") + taskwarden().getDeviceName());
}

void CqvSACDialog::slotTaskwardenStateOff()
{
    setTaskwardenIcon(QStringLiteral(":/QV8_items/ControlParts/Taskwarden_disconnected.svg"));
    mUi->taskwarden_LBL->setText(
        mTaskwardenActive ? tr("No Taskwarden\nconnection established") : tr("JobManager iOS\nmonitoring disabled"));
}

// Announces the frame about to be processed. It takes the zero-based index and must run before
// mNextFrameIndex is raised; without a thumbnail nothing is sent at all.
void CqvSACDialog::reportNextFrame(int frameIndex, int frameCount)
{
    CqvTaskwardenServer& server = taskwarden();
    if (!mTaskwardenActive || !server.isConnected() || frameCount <= 0 || !mPreviewArea) return;
    CqvScanFrame* frame = mPreviewArea->getScanFrame(frameIndex);
    const QImage thumbnail = frame ? frame->thumbnails().getJobProgressImage() : QImage();
    if (thumbnail.isNull()) {
        qvDebug("CqvSACDialog::informTaskwardenAboutNextProcessItem(): empty scanframe thumbnail");
        return;
    }
    // The device counts entries from 1, the dialog counts frames from 0.
    server.setEntry(frameIndex + 1, frameCount, frame->getName(), thumbnail);
    // The overall value covers the frames already done: index 2 of 8 frames gives 200 / 8 = 25
    // percent.
    server.writeByteArrayToSocket(1, frameIndex * 100 / frameCount, true, false);
}

void CqvSACDialog::slotImageItemProgressPercentage(int progress)
{
    CqvTaskwardenServer& server = taskwarden();
    if (!mTaskwardenActive || !server.isConnected()) return;
    const int count = mPreviewArea ? int(mPreviewArea->getScanFrameCount()) : 0;
    if (count <= 0) return;
    // mNextFrameIndex already points past the frame in work, hence the minus one. For the third of
    // four frames at 50 percent this is (200 + 50) / 4 = 62.5, sent as 62.
    const double overall = ((mNextFrameIndex - 1) * 100.0 + progress) / count;
    server.writeByteArrayToSocket(progress < 2 ? 1 : progress, int(overall), false, false);
}

void CqvSACDialog::reportFrameFinished()
{
    CqvTaskwardenServer& server = taskwarden();
    if (!mTaskwardenActive || !server.isConnected() || server.isJobFinished()) return;
    // The last entry counts as 100 percent overall. For earlier ones the server's latest overall
    // value is repeated while the frame itself is reported as complete.
    const int overall =
        server.getEntryIndex() == server.getEntryCount() ? 100 : server.getOverallProgress();
    server.writeByteArrayToSocket(100, overall, true, false);
}

// Called twice for a stopped run, first by stopRun and again by endRun. The push-sent flag,
// cleared in startRun, keeps the second call from sending another notification.
void CqvSACDialog::reportEnd()
{
    if (!mTaskwardenActive) return;
    CqvTaskwardenServer& server = taskwarden();
    if (mStopRequested && server.isConnected() && !server.isJobFinished())
        server.writeByteArrayToSocket(100, 100, true, true);
    if (server.hasDeviceToken() && !server.isPushSent()) {
        server.sendPushNotification(mNextFrameIndex, server.getJobElapsed(), mStopRequested);
        server.setPushSent(true);
    }
}

// ---- disk space -----------------------------------------------------------------------------

void CqvSACDialog::setDiskSpaceCaptions()
{
    const std::pair<qint64, qint64> capacity = options().getSACRemainingCapacity();
    // A negative number of runs means that it cannot be told. The flag also decides whether
    // updateDiskSpaceValues writes a second line, so this method has to run before it.
    mCapacityKnown = capacity.second >= 0;
    QString caption = tr("Free disk space:");
    if (mCapacityKnown)
        caption += QLatin1Char('\n')
            + tr("Possible archive runs:",
                "label in sac dialog of how many archive runs will be possible until disk space is exceeded");
    mUi->diskSpace_LBL->setText(caption);
}

void CqvSACDialog::updateDiskSpaceValues()
{
    const std::pair<qint64, qint64> capacity = options().getSACRemainingCapacity();
    const qint64 freeKiB = capacity.first;
    const qint64 runs = capacity.second;
    QString text = formatByteSize(double(freeKiB) * 1024.0);
    if (mCapacityKnown) text += QLatin1Char('\n') + QString::number(runs);
    mUi->diskSpace_value_LBL->setText(text);
    // With exactly 204800 KiB (200 MiB) and 10 runs the text stays black; one less of either turns
    // it red.
    const bool low = runs < kFewRuns || freeKiB < kLowDiskSpaceKiB;
    mUi->diskSpace_value_LBL->setStyleSheet(
        QStringLiteral("color: %1").arg(low ? QStringLiteral("red") : QStringLiteral("black")));
}

// ---- buttons --------------------------------------------------------------------------------

void CqvSACDialog::updateButtons()
{
    // The buttons are derived from mStep, mStopRequested, the current tab and the password
    // limiter, so this has to be called after any of them changes. While a stop is pending all
    // three buttons are disabled.
    const bool betweenRuns = mStep == EqvStep_Ready || mStep == EqvStep_Finished;
    mUi->start_stop_PBN->setToolTip(
        betweenRuns ? tr("Start the next archive run.") : tr("Stop the current archive run."));
    mUi->start_stop_PBN->setEnabled(!mStopRequested && !mParameterError);
    const bool idle = !mStopRequested && betweenRuns;
    // Deleting concerns the rows of the current run list, so it is offered only while that tab is
    // in front.
    mUi->delete_PBN->setEnabled(idle && mUi->main_TW->currentIndex() == 0);
    updateLeaveButtonWait();
    mUi->leave_PBN->setEnabled(idle && CqvPasswordTryLimiter::sacPassword().mayTry());
}

void CqvSACDialog::updateLeaveButtonWait()
{
    const CqvPasswordTryLimiter& limiter = CqvPasswordTryLimiter::sacPassword();
    const qint64 left = limiter.millisecondsLeft();
    // The timer and updateButtons call each other until the wait is over. With 2500 ms left the
    // timer runs for about 1000, 1000 and 500 ms, and the last call finds nothing left and enables
    // the button again.
    if (left > 0) {
        mUi->leave_PBN->setToolTip(CqvPasswordTryLimiter::waitToolTip(limiter.secondsLeft()));
        // Refreshed every second, so that the tool tip counts down.
        mLeaveWaitTimer.start(int(std::min<qint64>(left, 1000)));
    } else {
        mLeaveWaitTimer.stop();
        mUi->leave_PBN->setToolTip(
            QCoreApplication::translate("SACWidget",
                "<html><head/><body><p>Leave Single Archive Mode and return to the regular Velmora "
                "software.</p><p>Single Archive Command password is required</p></body></html>"));
    }
}

void CqvSACDialog::slotMainTabIndexChanged()
{
    // The delete button depends on the tab.
    updateButtons();
    if (mUi->main_TW->currentIndex() == 1) mUi->finished_run_FRM->refresh();
}

// ---- runs -----------------------------------------------------------------------------------

CqvSACBaseProcessItem* CqvSACDialog::lastItemOfCurrentStep() const
{
    // Looks the row up by the current mStep, so it must be called before mStep moves on. The
    // result can be null, as a skipped step has no row.
    return mRunModel->lastItemOfStep(mStep);
}

void CqvSACDialog::slotToggleRun()
{
    // toggled arrives after the change, so isChecked already tells what the user wants.
    if (mUi->start_stop_PBN->isChecked())
        startRun();
    else
        stopRun(true);
}

void CqvSACDialog::startRun()
{
    mUi->start_stop_PBN->setIcon(QIcon(QString::fromLatin1(kStopIcon)));
    if (mTaskwardenActive) {
        // Set before runName is used below, which puts this time into the name.
        mRunStartTime = QDateTime::currentDateTime();
        CqvTaskwardenServer& server = taskwarden();
        server.setJobFinished(false);
        server.setPushSent(false);
        server.sendJobName(runName());
        server.startJobTimer();
    }
    mRunModel->removeAllItems();
    // These resets must come before the switch below. slotSwitchToNextState does nothing while
    // mRunFinished is still set from the last run, and would end the new run at once if
    // mStopRequested were set.
    mStep = EqvStep_Ready;
    mFoundFrameCount = 0;
    mNextFrameIndex = 0;
    mStopRequested = false;
    mRunFinished = false;
    slotSwitchToNextState();
    updateButtons();
}

// Asks for the end of the run but mostly does not end it here. The flag makes the next call of
// slotSwitchToNextState or slotIFFProgress go to endRun, so the step in work can wind down first.
void CqvSACDialog::stopRun(bool byUser)
{
    if (byUser) mUi->start_stop_PBN->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
    mStopRequested = true;
    reportEnd();
    CqvSACBaseProcessItem* message = mRunModel->createItem(
        byUser ? tr("Archive run stopped by user!") : tr("Archive run cancelled due to an external error."), 0);
    message->setState(2);
    // The row of the interrupted step gets the same state as the message, so the list shows where
    // the run broke off.
    if (CqvSACBaseProcessItem* last = lastItemOfCurrentStep()) last->setState(2);
    switch (mStep) {
    case EqvStep_Prescan:
        emit signalCancelPrescan();
        // A cancelled prescan completes nothing; the run ends once the prescan has gone.
        mPrescanSavingTimer.start();
        break;
    case EqvStep_FrameFinding:
        // The finder's next progress or finished signal then ends the run.
        emit signalCancelFrameFinding();
        break;
    case EqvStep_ScanAndProcess:
        // Here the run ends in the dialog at once. slotState tests mRunFinished and drops what the
        // frame's process reports after that.
        slotSwitchToNextState();
        break;
    // Nothing to cancel in the other steps. While waiting for the high resolution data, the
    // pending timer calls slotCheckPrescanSaving, which no longer waits after a stop and goes on
    // to endRun.
    default:
        break;
    }
    // After an error the caller ends the run itself, and endRun updates the buttons.
    if (byUser) updateButtons();
}

void CqvSACDialog::slotPrescanError()
{
    // The preview manager also reports errors of prescans that belong to no run; they must not add
    // rows or touch the buttons.
    if (mRunFinished || mStep == EqvStep_Ready) return;
    stopRun(false);
    // A stop while scanning has ended the run already.
    if (!mRunFinished) endRun();
}

// The single exit of a run, whether complete, stopped or failed. It leaves mStep at Finished,
// which is what allows the dialog to close and the next run to start.
void CqvSACDialog::endRun()
{
    // Otherwise a check still waiting could fire after the end.
    mPrescanSavingTimer.stop();
    mStep = EqvStep_Finished;
    reportEnd();
    if (!mStopRequested) mRunModel->createItem(tr("Archive run finished."), EqvStep_Finished)->setState(3);
    {
        // Unchecking the button would emit toggled, and slotToggleRun would take that for a stop
        // by the user.
        const QSignalBlocker blocker(mUi->start_stop_PBN);
        mUi->start_stop_PBN->setChecked(false);
    }
    mUi->start_stop_PBN->setIcon(QIcon(QString::fromLatin1(kStartIcon)));
    // Cleared only now, because reportEnd and the test for the "finished" row above read it, and
    // before updateButtons, which would otherwise keep the buttons disabled.
    mStopRequested = false;
    mRunFinished = true;
    updateButtons();
    updateDiskSpaceValues();
}

QAction* CqvSACDialog::frameFindingAction() const
{
    // The option counts from 1 and the actions from 0: mode 1 is action 0. Zero or less means no
    // frame finding, and the null result makes the run skip that step.
    const int mode = options().getSACFFMode();
    if (mode <= 0 || !mPreviewWindow) return nullptr;
    return mPreviewWindow->singleArchive().frameFindingAction(mode - 1);
}

bool CqvSACDialog::usesHolderAction() const
{
    QAction* action = frameFindingAction();
    return action && mPreviewWindow->services().isHolderFrameFindingAction(action);
}

// Leaves the current step and enters the next. A step with nothing to do calls the method again,
// so one call can pass several steps. Without frame finding, the completed prescan leads through
// the wait, the finding and the creation straight to the first frame in a single call.
void CqvSACDialog::slotSwitchToNextState()
{
    // Signals of the preview may still arrive after the end of a run and are dropped here.
    if (mRunFinished) return;
    if (mStopRequested) {
        endRun();
        return;
    }
    // Closes the row of the step being left, so it has to come before mStep is changed. Rows with
    // a file to show also go to the finished list.
    if (CqvSACBaseProcessItem* last = lastItemOfCurrentStep()) {
        last->finish();
        if (last->canOpenInImageViewer()) addFinishedRow(last);
    }
    const int ffMode = options().getSACFFMode();
    const int factor = options().getSACHighresPrescanFactor();
    switch (mStep) {
    case EqvStep_Ready:
        mStep = EqvStep_Prescan;
        mRunModel->createProcessItem(tr("Starting %1x Prescan").arg(factor), EqvStep_Prescan);
        if (mPreviewManager) mPreviewManager->slotStartPrescan();
        break;
    case EqvStep_Prescan:
        mStep = EqvStep_WaitForHiResPrescan;
        // The wait is needed only if a finder will use the data and the prescan has a raised
        // resolution; a factor of 1 is passed over.
        if (ffMode == 0 || factor < 2) {
            slotSwitchToNextState();
        } else {
            mRunModel->createProcessItem(
                tr("Waiting for high resolution prescan data to be saved."), EqvStep_WaitForHiResPrescan);
            mPrescanSavingTimer.start();
        }
        break;
    case EqvStep_WaitForHiResPrescan: {
        mStep = EqvStep_FrameFinding;
        QAction* action = frameFindingAction();
        if (action) {
            CqvSACProcessItem* row = mRunModel->createProcessItem(
                tr("Start frame finding:") + QLatin1Char(' ') + action->text(), EqvStep_FrameFinding);
            // The holder's frame positions, each reported as one step, plus the search itself.
            const int positions = std::max(1, mPreviewWindow->singleArchive().activateFrameFindingAction(ffMode));
            row->setStepCount(positions + 1);
            // Triggered last, so that the row and its step count exist before the finder reports
            // anything.
            action->trigger();
        } else {
            slotSwitchToNextState();
        }
        break;
    }
    case EqvStep_FrameFinding:
        mStep = EqvStep_FrameCreation;
        // The count comes from slotIFFFinished, or is still 0 from startRun if no finder ran.
        if (mFoundFrameCount < 1) {
            slotSwitchToNextState();
        } else {
            CqvSACProcessItem* row = mRunModel->createProcessItem(
                tr("Start creation of %1 frame(s)").arg(mFoundFrameCount), EqvStep_FrameCreation);
            // One step per frame; slotNewScanFrameAdded advances the row as each frame appears.
            row->setStepCount(mFoundFrameCount);
        }
        break;
    case EqvStep_FrameCreation:
        // A finder that found nothing ends the run without scanning. Without a finder a count of 0
        // is normal, and the frames already in the preview area are processed.
        if (ffMode != 0 && mFoundFrameCount < 1) {
            // With this step set, the call below reaches the default branch and with it endRun.
            mStep = EqvStep_Finished;
            slotSwitchToNextState();
        } else {
            mStep = EqvStep_ScanAndProcess;
            runNextFrame();
        }
        break;
    case EqvStep_ScanAndProcess:
        // Reached when slotState has seen the end of a frame, so the finished one is reported
        // before the next replaces it as the server's entry.
        reportFrameFinished();
        runNextFrame();
        break;
    default:
        endRun();
        break;
    }
}

// Serves two waits with one timer: for a cancelled prescan to disappear, and for the high
// resolution preview to be stored.
void CqvSACDialog::slotCheckPrescanSaving()
{
    if (mStopRequested && mStep == EqvStep_Prescan) {
        if (mPreviewManager && mPreviewManager->getPrescan())
            mPrescanSavingTimer.start();
        else
            slotSwitchToNextState();
        return;
    }
    // Waits only while the preview is absent and something is still producing it. If both the
    // prescan and the saver have stopped without a result, the run goes on instead of waiting for
    // good.
    if (!mStopRequested && mPreviewArea && !mPreviewArea->storedPreviews().getHiResPreview()
        && (mPreviewArea->prescan().isHiResPrescanRunning()
            || mPreviewArea->storedPreviews().isPreviewSaverRunning())) {
        mPrescanSavingTimer.start();
        return;
    }
    slotSwitchToNextState();
}

void CqvSACDialog::slotIFFFinished(int nrFoundFrames)
{
    // Stored before the switch, because the frame finding branch reads it to decide whether frames
    // will be created.
    mFoundFrameCount = nrFoundFrames;
    if (CqvSACBaseProcessItem* last = lastItemOfCurrentStep())
        last->appendInformation(tr("Found frames: %1").arg(nrFoundFrames));
    slotSwitchToNextState();
}

void CqvSACDialog::slotIFFProgress()
{
    if (mRunFinished) return;
    // A cancelled finder may send progress before it sends its end, so a requested stop takes
    // effect here too.
    if (mStopRequested) {
        endRun();
        return;
    }
    if (CqvSACBaseProcessItem* last = lastItemOfCurrentStep()) last->advanceStep();
}

// Creating a frame counts as one step of the current row, just like a step of the finder, and a
// requested stop is handled the same way.
void CqvSACDialog::slotNewScanFrameAdded() { slotIFFProgress(); }

void CqvSACDialog::slotSetProcess(QObject* const process, QObject* const actScanFrame)
{
    Q_UNUSED(actScanFrame);
    if (mRunFinished || !process) return;
    // The last row of this step is the one runNextFrame made for this frame, so the process
    // reports its progress there.
    if (auto* row = qobject_cast<CqvSACImageProcessItem*>(mRunModel->lastItemOfStep(EqvStep_ScanAndProcess)))
        row->connectToProcess(process);
    // Replaced for each new process. Connections to earlier ones stay, and slotState tells them
    // apart by comparing the sender.
    mCurrentProcess = process;
    // Connected by name because the process is known here only as a QObject. Queued, so the run
    // moves to the next frame after the process has returned from its own signal and not from
    // inside it.
    connect(process, SIGNAL(signalState(QString)), this, SLOT(slotState(QString)), Qt::QueuedConnection);
}

// The state arrives as translated text, so it is compared with the translations of the end states.
// Other texts are intermediate states and change nothing.
void CqvSACDialog::slotState(QString state)
{
    if (mRunFinished || mStep != EqvStep_ScanAndProcess) return;
    // Only the frame in work moves the run on, and only once: a process ends in exactly one of
    // these states, and one that failed must not leave the run waiting for a "Finished".
    if (!mCurrentProcess || sender() != mCurrentProcess) return;
    static const int ends[] = {CqvProcessBase::EqvProcessStatus_finished, CqvProcessBase::EqvProcessStatus_notSaved,
        CqvProcessBase::EqvProcessStatus_cancelled, CqvProcessBase::EqvProcessStatus_ioError,
        CqvProcessBase::EqvProcessStatus_scannerWaitFailed};
    for (int end : ends)
        if (state == CqvProcessBase::getTranslatedStatus(end)) {
            // Cleared before the switch, so a repeated end state of the same process cannot skip a
            // frame.
            mCurrentProcess = nullptr;
            // A failed frame marks its row, but the run still goes on with the next frame.
            if (end != CqvProcessBase::EqvProcessStatus_finished)
                if (CqvSACBaseProcessItem* row = mRunModel->lastItemOfStep(EqvStep_ScanAndProcess)) row->setState(2);
            slotSwitchToNextState();
            return;
        }
}

// Works only as a slot, since it takes the process from sender(); a direct call finds none and
// returns.
void CqvSACDialog::slotInitAndConnectPrescan()
{
    QObject* process = sender();
    auto* row = qobject_cast<CqvSACProcessItem*>(lastItemOfCurrentStep());
    if (!process || !row) return;
    connect(process, SIGNAL(signalUpdateProgress(int)), row, SLOT(slotUpdateProgressPercentage(int)),
        Qt::UniqueConnection);
}

void CqvSACDialog::slotHandleErrorMessage(QString title, QString text, QString detailedText)
{
    addFailedMessage(title + QStringLiteral("! ") + text + QLatin1Char(' ') + detailedText);
}

// Adds the message as a row of its own and marks the row of the current step as well. It does not
// stop the run.
void CqvSACDialog::addFailedMessage(const QString& text)
{
    mRunModel->createItem(text, 0)->setState(2);
    if (CqvSACBaseProcessItem* last = lastItemOfCurrentStep()) last->setState(2);
}

// Starts the frame at mNextFrameIndex or ends the run when none is left. Called on entering the
// scan step and again after each frame.
void CqvSACDialog::runNextFrame()
{
    const int count = mPreviewArea ? int(mPreviewArea->getScanFrameCount()) : 0;
    // Must come before a new row is created and the index is raised, because it measures the frame
    // just done through the last row and mNextFrameIndex - 1.
    updateWeightFactor();
    updateDiskSpaceValues();
    if (mStopRequested || mNextFrameIndex >= count) {
        mStep = EqvStep_Finished;
        slotSwitchToNextState();
        return;
    }
    CqvSACImageProcessItem* row = mRunModel->createImageItem(tr("Scan and process frame %1").arg(mNextFrameIndex + 1));
    row->setProgressDivisor(weightFactor(mNextFrameIndex));
    connect(row, &CqvSACProcessItem::signalProgressPercentage, this, &CqvSACDialog::slotImageItemProgressPercentage);
    reportNextFrame(mNextFrameIndex, count);
    CqvScanFrame* frame = mPreviewArea->getScanFrame(mNextFrameIndex);
    // Raised before processing starts, since the progress and weight calculations take the frame
    // in work as mNextFrameIndex - 1.
    ++mNextFrameIndex;
    // Without found frames the settings come from the template, which takes over just the area of
    // the frame in the preview. If there is no template, the frame is processed as it is.
    if (mFoundFrameCount == 0) {
        if (CqvScanFrame* preset = templateFrame()) {
            if (frame) preset->setAreaInches(frame->getAreaInches());
            frame = preset;
        }
    }
    // After a refusal the next step is posted to the event loop, so a series of refused frames
    // does not nest calls ever deeper. With this dialog as the context object, the call is dropped
    // if the dialog is deleted first.
    if (!mPreviewManager || !mPreviewManager->processScanFrame(frame, false, true))
        // Nothing was queued, so no status will move the run on.
        QTimer::singleShot(0, this, [this] {
            if (auto* failed = mRunModel->lastItemOfStep(EqvStep_ScanAndProcess)) failed->setState(2);
            slotSwitchToNextState();
        });
}

// Made on first use and kept for the life of the dialog, so later changes of the options do not
// reach it. A preset takes precedence, then the HDR colour mode gives a frame over the whole
// preview area; otherwise the result is null.
CqvScanFrame* CqvSACDialog::templateFrame()
{
    // A separate flag, because null is a valid outcome that must not lead to another attempt for
    // every frame.
    if (mTemplateFrameMade) return mTemplateFrame;
    mTemplateFrameMade = true;
    const QString preset = options().getSACFrameSetting();
    if (!preset.isEmpty()) {
        CqvXmlFrameSettings settings(false, nullptr);
        settings.loadFile();
        QList<CqvScanFrame*> frames;
        settings.loadFrameSet(preset, CqvRotatedRectD(), frames);
        // Taking the first frame out of the list moves it into the dialog's ownership; the rest
        // are deleted below.
        mTemplateFrame = frames.isEmpty() ? nullptr : frames.takeFirst();
        qDeleteAll(frames);
    } else if (options().isSACHDRColorMode() && mPreviewArea) {
        CqvRotatedRectD whole(mPreviewArea->zoom().getAreaInches(), 0.0);
        whole.normalize();
        mTemplateFrame = mPreviewArea->createScanFrameFromSettingsFile(
            mPreviewArea->getDefaultRes(), whole, QStringLiteral("sacFrame"), false);
    }
    // The frames made from it are archive results: they go to the archive folder under the
    // archive name, not to wherever the preset or the default frame would put them.
    if (mTemplateFrame) {
        mTemplateFrame->setDirectory(options().getSACPath());
        mTemplateFrame->setName(options().getSACName());
    }
    return mTemplateFrame;
}

// ---- weight factors -------------------------------------------------------------------------

double CqvSACDialog::weightFactor(int frameIndex) const
{
    // A holder has one factor shared by all frames. Otherwise, with stored factors 1.5 and 2,
    // index 1 gives 2 and index 2 falls back to the default.
    const double fallback = CqvSACImageProcessItem::defaultProgressDivisor();
    if (frameIndex < 0) return fallback;
    if (usesHolderAction()) return mWeightFactors.empty() ? fallback : mWeightFactors.front();
    return size_t(frameIndex) < mWeightFactors.size() ? mWeightFactors[size_t(frameIndex)] : fallback;
}

// Learns from the frame just done how its time divides up, for the progress of later runs. A wait
// of 30 and a processing time of 60 give 60 / 30 + 1 = 3.
void CqvSACDialog::updateWeightFactor()
{
    if (mStopRequested || mNextFrameIndex < 1) return;
    auto* row = qobject_cast<CqvSACImageProcessItem*>(mRunModel->lastItemOfStep(EqvStep_ScanAndProcess));
    // Without a measured wait there is nothing to divide by, and the old factor stays.
    if (!row || row->waitTime() <= 0) return;
    const double w = double(row->processingTime()) / double(row->waitTime()) + 1.0;
    const size_t i = size_t(mNextFrameIndex - 1);
    if (usesHolderAction())
        mWeightFactors.assign(1, w);
    else if (mWeightFactors.size() > i)
        mWeightFactors[i] = w;
    else
        mWeightFactors.push_back(w);
}

void CqvSACDialog::loadWeightFactors()
{
    mWeightFactors.clear();
    QString text;
    mSettings->getString(kWeightsKey, text);
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = part.toDouble(&ok);
        // A stored weight that is no finite number counts as the default.
        mWeightFactors.push_back(ok && std::isfinite(value) ? value : CqvSACImageProcessItem::defaultProgressDivisor());
    }
    // Factors count only if their number fits the present setup: one for a holder, else one per
    // frame. Three stored factors with two frames in the preview are all dropped, and the default
    // applies.
    const size_t wanted = usesHolderAction() ? 1 : (mPreviewArea ? mPreviewArea->getScanFrameCount() : 0);
    if (mWeightFactors.size() != wanted) mWeightFactors.clear();
}

QString CqvSACDialog::weightFactorsText() const
{
    QStringList parts;
    for (double w : mWeightFactors) parts << QString::number(w, 'g', 6);
    return parts.join(QLatin1Char(' '));
}

// ---- finished rows --------------------------------------------------------------------------

void CqvSACDialog::addFinishedRow(CqvSACBaseProcessItem* row)
{
    // Only image rows have a result file; rows of other kinds are passed over.
    auto* imageRow = qobject_cast<CqvSACImageProcessItem*>(row);
    if (!imageRow) return;
    const QFileInfo file = imageRow->fileInfo();
    // The folder's thumbnail cache may still hold a picture of an earlier file of that name.
    const QString thumbs = file.absolutePath() + QStringLiteral("/.QVX_Thumbs.db");
    if (QFileInfo::exists(thumbs)) {
        CqvThumbnailDatabase cache;
        cache.openThumbnailDatabase(QStringLiteral("file:") + thumbs, true);
        cache.deleteThumbnail(QStringLiteral("file:") + file.absoluteFilePath());
    }
    CqvSACFinishedProcessItem* finished = mFinishedModel->addFromImageItem(imageRow);
    if (!finished) return;
    {
        // The inner block releases the mutex before startNextThumbnail locks it again. Holding it
        // across that call would block a non-recursive mutex for good.
        QMutexLocker locker(&mPendingThumbnailMutex);
        mPendingThumbnailItems.append(finished);
    }
    startNextThumbnail();
}

// Makes one thumbnail at a time. If the thread is busy the row just stays in the list, and
// slotThumbnailCreationFinished calls this again for the next one.
void CqvSACDialog::startNextThumbnail()
{
    if (mThumbnailThread->isRunning()) return;
    CqvSACFinishedProcessItem* next = nullptr;
    {
        QMutexLocker locker(&mPendingThumbnailMutex);
        if (mPendingThumbnailItems.isEmpty()) return;
        next = mPendingThumbnailItems.takeFirst();
    }
    // Set before the start, as the thread takes its work from here and the finished slot asks it
    // for the same row.
    mThumbnailThread->setItem(next);
    mThumbnailThread->start(QThread::InheritPriority);
}

// Back in the dialog's thread, stores the row with its thumbnail in the database and then starts
// the next one. Only from here on does the finished run outlast the session.
void CqvSACDialog::slotThumbnailCreationFinished()
{
    CqvSACFinishedProcessItem* row = mThumbnailThread->item();
    if (row) {
        // The date is stored as one number, year * 10000 + month * 100 + day: 7 March 2024 becomes
        // 20240307.
        const QDateTime t = row->creationTime();
        CqvParameterSet attributes;
        // Set before the attributes are gathered, because the state is written with them.
        row->setState(4);
        attributes.setValue(SqvSACDatabaseNames::identificationColumn, identificationOf(row));
        // Plain decimal texts, as the state updates write them.
        attributes.setValue("SACDate", QString::number(t.date().year() * 10000 + t.date().month() * 100 + t.date().day()));
        attributes.setValue("SACName", row->fileName());
        attributes.setValue("SACPath", row->path());
        attributes.setValue(SqvSACDatabaseNames::stateColumn, QString::number(row->state()));
        attributes.setValue("SACVersion", getVersionString());
        mDatabase->saveSACAttributes(attributes, row->thumbnail());
        row->setState(4);
        const QList<CqvSACBaseProcessItem*> selected = mUi->finished_run_TV->selectedItems();
        // A row selected before its thumbnail was ready gets no further selection signal, so the
        // picture is put on display here.
        if (selected.size() == 1 && selected.front() == row) mUi->finished_run_FRM->setImage(row->thumbnail(), row);
    }
    startNextThumbnail();
}

void CqvSACDialog::slotFinishedSelectionChanged(QList<CqvSACBaseProcessItem*> selectedItems)
{
    // The picture belongs to exactly one row; none or several selected rows clear it.
    if (selectedItems.size() == 1)
        mUi->finished_run_FRM->setImage(selectedItems.front()->thumbnail(), selectedItems.front());
    else
        mUi->finished_run_FRM->setImage(QImage(), nullptr);
}

void CqvSACDialog::slotDeleteRun()
{
    // Asks only if there are files to lose, with No as the default. Otherwise the rows are simply
    // cleared.
    const int n = mRunModel->countOpenableResults();
    if (n > 0) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(this, tr("Warning"),
            tr("The last %1 created file(s) will be deleted! Continue?").arg(n), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
    }
    // The results go before the rows, as the rows know which files to delete. The states of
    // finished rows changed by this are written to the database last.
    mRunModel->deleteAllResults();
    mRunModel->removeAllItems();
    writeBackFinishedStates();
}

// ---- leaving --------------------------------------------------------------------------------

void CqvSACDialog::slotLeaveSACMode()
{
    CqvBareInputDialog prompt(this);
    prompt.setEchoMode(QLineEdit::Password);
    prompt.setLabelText(tr("Password"));
    prompt.setPlaceholderText(tr("Type password + ENTER or ESC"));
    prompt.setToolTips(tr("Enter password and press ENTER to confirm or press ESC to cancel"));
    const QPoint corner = mUi->leave_PBN->mapToGlobal(QPoint(0, 0));
    // The prompt opens over the leave button and is moved if it would reach beyond the screen.
    QRect placed(corner, prompt.sizeHint());
    keepRectOnScreen(placed);
    prompt.moveTo(placed.topLeft());
    if (prompt.exec() != QDialog::Accepted) return;
    QString password = prompt.text();
    checkPassword(password);
}

// Takes the text by reference so that the caller's string is emptied too. An accepted password
// closes the dialog, a wrong one shows a message, and a try during a wait ends without one.
void CqvSACDialog::checkPassword(QString& password)
{
    const CqvPasswordTryLimiter::EqvTry outcome = CqvPasswordTryLimiter::sacPassword().tryPassword(password);
    // The typed text goes as soon as it has been checked.
    password.fill(QLatin1Char(' '));
    password.clear();
    if (outcome == CqvPasswordTryLimiter::EqvTry::Accepted) {
        // Must be cleared before close, since closeEvent reads it to choose between quitting the
        // application and returning to the normal mode.
        mQuitOnClose = false;
        close();
        return;
    }
    // A wrong try can start or lengthen the wait, so the leave button shows it before the message
    // box opens.
    updateButtons();
    if (outcome == CqvPasswordTryLimiter::EqvTry::Waiting) return;
    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Entered password is not correct!"), QMessageBox::Ok, this);
    box.setDefaultButton(QMessageBox::Ok);
    setMinimumSizeFromHint(box.button(QMessageBox::Ok));
    box.setWindowFlags(box.windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    box.exec();
}

// ---- closing --------------------------------------------------------------------------------

void CqvSACDialog::saveWindowState()
{
    // Writes everything that setup and its helpers restore, including the factors learned in this
    // session. closeEvent calls it only when the close is accepted.
    mSettings->setValue(kRunListKey, QString::fromLatin1(mUi->archive_run_TV->saveHeaderState().toBase64()));
    mSettings->setValue(kFinishedListKey, QString::fromLatin1(mUi->finished_run_TV->saveHeaderState().toBase64()));
    mSettings->setValue(kSplitterKey, QString::fromLatin1(mUi->finished_run_SPT->saveState().toBase64()));
    mSettings->setValue(kTabKey, mUi->main_TW->currentIndex());
    mSettings->setValue(kRowHeightKey, mUi->thumbnail_SLD->value());
    mSettings->setValue(kWeightsKey, weightFactorsText());
    CqvSingleton<CqvPreferences>::instance().writeGroup(kGroup, *mSettings, true, 0);
}

void CqvSACDialog::closeEvent(QCloseEvent* event)
{
    // Closing is possible only before the first run or after the end of one. A plain close quits
    // the whole application; only the accepted password leads back to the normal mode.
    if (mStep == EqvStep_Ready || mStep == EqvStep_Finished) {
        // Done first, while the widgets are alive and before a quit can begin.
        saveWindowState();
        emit signalWillClose(geometry());
        event->accept();
        if (mQuitOnClose) {
            if (quitFunction())
                quitFunction()();
            else
                QCoreApplication::quit();
        } else {
            emit signalSACModeLeft();
        }
        return;
    }
    event->ignore();
    const QString blanks(23, QLatin1Char(' '));
    // An unchecked button outside these steps means that a stop was requested but the step in work
    // has not ended yet, so the user is asked to wait rather than to stop.
    if (mUi->start_stop_PBN->isChecked())
        showMessageBox(this, tr("Error"), tr("Current archive job is running!") + blanks,
            tr("Please stop the current archive run before exiting the application!"),
            QStringLiteral(":/QV8_items/Logos/warning.png"));
    else
        showMessageBox(this, tr("Error"), tr("Not all processes of the current archive run are finished!") + blanks,
            tr("Please wait until it will be finished!"), QStringLiteral(":/QV8_items/Logos/warning.png"));
}

void CqvSACDialog::keyPressEvent(QKeyEvent* event)
{
    // The mode is left only with the password, never with Escape.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would treat Escape as reject and hide the dialog without passing through
        // closeEvent.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
