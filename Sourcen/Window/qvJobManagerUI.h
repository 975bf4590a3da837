#pragma once

#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QIcon>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CqvCheckBoxListWidget;
class CqvDetailProgressBar;
class CqvGlobalFrameListEntry;
class CqvHelpButton;
class CqvJobMgrGraphicsView;
class CqvLightTableActivity;
class CqvMainFloater;
class CqvMovieButton;
class CqvNonDockableDockWidget;
class CqvPreviewArea;
class CqvScanFrame;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class QWidget;
struct SqvCopySettingsOptions;
struct SqvSourceInfo;

// What a paste of job settings copies; the job manager keeps it from one paste to the next.
struct SqvJobCopyOptions
{
    // 0 none, 1 positive, 2 Kodachrome, 3 negative.
    int materialKind = 0;
    bool copyFilters = true;
    bool copyDimensions = true;
    // The next three count only with copyDimensions.
    bool copyResolution = true;
    bool copyOutputPath = true;
    bool copyOutputFileName = false;
    bool copyOrientation = false;
    bool copyColorFormat = true;
    // The copy source's image orientation: quarter turns and mirror flag.
    qint32 orientation[2] = {0, 0};
    // 0 none.
    int automaticsKind = 0;
    bool findFrames = false;
    // The filter keys of the scan frame's settings-copy list, in list order.
    QList<int> filterKinds;

    // The record the scan frame's settings copy reads; orientation and copyFilters stay here.
    SqvCopySettingsOptions frameOptions() const;
};

// The controller of the job manager: the tool window that lists every frame of every loaded
// image as one entry of the global frame list, runs, pauses and cancels their batch
// processing, shows its progress and the loaded jobs, deletes and reorders entries. It builds
// and owns the widget "JobManagerWidget" and the floating dock that shows it; the entries and
// their scan frames belong to the global frame list. The preview window creates it, wires its
// signals and calls the operations below. Main thread only.
class CqvJobManagerUI : public QObject
{
    Q_OBJECT

public:
    // The widgets of "JobManagerWidget"; owned by the widget, which the dock owns.
    struct SqvMainWidgets
    {
        QWidget* widget = nullptr;
        QPushButton* manage_PBN = nullptr;
        QPushButton* open_PBN = nullptr;
        QPushButton* new_PBN = nullptr;
        QPushButton* save_PBN = nullptr;
        QPushButton* reset_PBN = nullptr;
        QPushButton* delete_PBN = nullptr;
        QPushButton* runPause_PBN = nullptr;
        QLabel* name_LBL = nullptr;
        QComboBox* multiJob_CBX = nullptr;
        QLabel* status_LBL = nullptr;
        CqvDetailProgressBar* progress_PRB = nullptr;
        QPushButton* cancel_PBN = nullptr;
        CqvJobMgrGraphicsView* graphics_view = nullptr;
        QLabel* taskwardenIcon = nullptr;
        QLabel* taskwardenText = nullptr;
        CqvHelpButton* help_PBN = nullptr;
        CqvMovieButton* movie_MBN = nullptr;
    };

    enum EqvJobFileAction : int
    {
        JobFileNone = 0,
        JobFileLoading = 1,
        JobFileSaving = 2
    };

    // The floater hosts the dock and becomes the parent object.
    CqvJobManagerUI(CqvPreviewArea* previewArea, CqvMainFloater* floater, const QIcon& icon);
    ~CqvJobManagerUI() override;

    CqvJobManagerUI(const CqvJobManagerUI&) = delete;
    CqvJobManagerUI& operator=(const CqvJobManagerUI&) = delete;

    // ---- operations the preview window calls ----
    // false when a batch has ended, paused or stopped.
    void setRunState(bool on);
    // A run started from outside the job manager.
    void jobStarted();
    // The pause has taken effect.
    void setPausedState();
    void setPreviewBusy(bool busy);
    void setEditingLocked(bool locked);
    void setRunButtonEnabled(bool enabled);
    // A calibration holds the scanner: the run control follows, unless a batch runs.
    void setScannerBusy(bool busy);
    // An operation of the scanning window runs beside a processing run: the run control is
    // off while it lasts, unless the run is the job manager's own or it waits for the light
    // table.
    void setOperationRunning(bool busy);
    void setJobMenus(QMenu* actions, QMenu* jobs);
    void beginJobLoading();
    void beginJobSaving();
    // `updateView` also lets the view recompute its scroll bars.
    void endJobFileAction(bool updateView = false);
    void beginImageLoading(int count);
    void advanceJobFileProgress();
    void updateJobNameDisplay();
    void resetJobNames();
    void resetEntries();
    void showMissingFilesMessage(bool single);
    QList<int> getSelectedRows() const;
    void fadeOutList();
    // The job list alone: inactive, every entry is dimmed and presses, drags and drops are
    // ignored (while images are being opened into the job).
    void setListActive(bool active);
    CqvNonDockableDockWidget* getDock() const;
    // Null while the copy/paste dock is closed.
    CqvNonDockableDockWidget* getCopyPasteDock() const;
    // Whether the light table is the active view; without one it counts as hidden.
    void setLightTableController(const CqvLightTableActivity* lightTable) { mLightTable = lightTable; }

    // State, for the preview window and tests.
    const SqvMainWidgets& widgets() const { return mMain; }
    bool isRunning() const { return mRunning; }
    bool isCancelled() const { return mCancelled; }
    bool isPaused() const { return mPaused; }
    bool isWaitingForLightTable() const { return mWaitingForLightTable; }
    int getJobFileAction() const { return mJobFileAction; }
    bool hasJobsToLoad() const { return mJobsToLoad; }

    // ---- batch progress and job-monitor reporting (qvJobManagerUIProgress.cpp) ----
    void calculateWeightIndices();
    void calculateActProgressValue(int index, CqvScanFrame* frame, int framePercent);
    void detachProcess(QObject* process, QObject* scanFrame);
    bool isTaskwardenDisplayOn() const { return mTaskwardenDisplay; }
    const std::vector<std::uint64_t>& frameWeights() const { return mFrameWeights; }
    const std::vector<std::uint64_t>& cumulativeWeights() const { return mCumulativeWeights; }
    const std::vector<std::uint64_t>& cumulativeSelectedWeights() const { return mCumulativeSelectedWeights; }
    // ---- end of the progress block ----

    // ---- copy and paste of job settings (qvJobManagerUICopyPaste.cpp) ----
    // The widgets of "JobManagerCopyPasteWidget"; owned by the widget, which the dock owns.
    struct SqvCopyPasteWidgets
    {
        QWidget* widget = nullptr;
        QVBoxLayout* verticalLayout = nullptr;
        QHBoxLayout* filterListHorizontalLayout = nullptr;
        QPushButton* filterSettings_PBN = nullptr;
        QPushButton* advancedSettings_PBN = nullptr;
        QPushButton* dimensionSettings_PBN = nullptr;
        CqvCheckBoxListWidget* filterAll_LST = nullptr;
        CqvCheckBoxListWidget* filterSettings_LST = nullptr;
        CqvCheckBoxListWidget* advancedSettings_LST = nullptr;
        CqvCheckBoxListWidget* dimensionSettings_LST = nullptr;
        QPushButton* applyToSelected_PBN = nullptr;
        QPushButton* applyToAll_PBN = nullptr;
        QPushButton* cancel_PBN = nullptr;
    };
    // Copy/paste mode: the job buttons wait and a selection in the list marks paste targets.
    void setCopyPasteMode(bool on);
    bool isCopyPasteMode() const { return mCopyPasteMode; }
    // Null while the copy/paste dock is closed.
    const SqvCopyPasteWidgets* copyPasteWidgets() const { return mCopyPaste.get(); }
    const SqvJobCopyOptions& jobCopyOptions() const { return mCopyOptions; }
    const CqvScanFrame* copySourceFrame() const { return mCopySourceFrame.get(); }
    void pasteJobCopyOptions(const QList<CqvGlobalFrameListEntry*>& targets);
    // ---- end of the copy and paste block ----

signals:
    void signalRunJobs();
    void signalPauseJobs();
    void signalCancelScan();
    void signalSaveJob();
    void signalNewJob();
    void signalFrontFrameChanged(int index);
    void signalZoomToFrontFrame();
    void signalCurrentSourceChanged(int index);
    void signalURLsDropped(QList<QUrl> urls);
    void signalResetAllFrames();
    void signalCancelFileAction();
    void signalCurrentImageClosed();
    void signalCloseZRX();

public slots:
    void slotDeleteSelectedEntries();
    void slotNewJob();
    void slotToggleRun(bool run);
    void slotCancel();
    void slotAdaptScanFramesFromItems(int movedToRow);
    void slotFrameListDoubleClickedHDR(int index);
    void slotEntrySelectionChanged();
    void slotFrontFrameChanged(size_t index);
    void slotSessionChanged();
    void slotZRXClosed();

    // ---- batch progress and job-monitor reporting (qvJobManagerUIProgress.cpp) ----
    void slotUpdateProgress(int value);
    void slotProcessingStateChanged(bool startFilterPipeline);
    void slotNextFilterProcessing(QString filterName);
    void slotTaskwardenImageFinished();
    void slotState(QString state);
    void slotTaskwardenStateOn();
    void slotTaskwardenStateOff();
    void slotSetProcess(QObject* process, QObject* actScanFrame);
    // ---- end of the progress block ----

    // ---- copy and paste of job settings (qvJobManagerUICopyPaste.cpp) ----
    void slotOpenCopyPasteDW(int origIndex);
    void slotCloseCopyPasteDW(QString inDlgName, int filterLevel);
    void slotExpandCopyPasteFilterSettings(bool expand);
    void slotExpandCopyPasteAdvancedSettings(bool expand);
    void slotExpandCopyPasteDimensionSettings(bool expand);
    void slotFilterAllItemChanged(QListWidgetItem* item);
    void slotFilterSettingItemChanged(QListWidgetItem* item);
    void slotAdvancedSettingItemChanged(QListWidgetItem* item);
    void slotDimensionSettingItemChanged(QListWidgetItem* item);
    void slotPasteToSelected();
    void slotPasteToAll();
    void slotPasteCanceled();
    // ---- end of the copy and paste block ----

private:
    void createMainWidget();
    void connectMainWidget();
    void startJobs();
    void beginJobFileAction(int action);
    void finishJob();
    void markUnfinishedEntries();
    void moveSelectedEntries(int movedToRow);
    // The preview turns to the orientation the job keeps for the shown source, when it differs.
    void showStoredOrientation(const SqvSourceInfo* info);
    void setJobButtonsEnabled(bool enabled);
    void showProgressControls(bool show);
    void updateCancelToolTip();
    void setStartIcon();
    bool isLightTableShown() const;
    bool isProcessingPaused() const;

    // ---- batch progress and job-monitor reporting (qvJobManagerUIProgress.cpp) ----
    // Clears the job monitor's end-reported and push-sent flags at the start of a run.
    void resetTaskwardenFlags();
    // The end-of-job messages of a finished or cancelled run.
    void reportJobFinished();
    void showTaskwardenState(bool connected);
    // ---- end of the progress block ----

    // ---- copy and paste of job settings (qvJobManagerUICopyPaste.cpp) ----
    void getJobCopyOptions();
    void readCopyOptions();
    void createCopyPasteWidget();
    int fitCopyPasteWidth();
    void restoreCopyPasteSections();
    void saveCopyPasteSections();
    // Whether the copy source uses Tonaquist.
    bool fillFilterSettingsList();
    void fillFilterAllList();
    void fillAdvancedSettingsList(bool withTonaquist);
    void fillDimensionSettingsList();
    QString materialKindText() const;
    void closeCopyPasteDock();
    // Leaves copy/paste mode, saves the sections and closes the dock; for the destructor.
    void endCopyPaste();
    // ---- end of the copy and paste block ----

    CqvPreviewArea* mPreviewArea = nullptr;
    SqvMainWidgets mMain;
    // Owned; the floater may take it down first.
    QPointer<CqvNonDockableDockWidget> mDock;
    // Part of the progress block.
    std::vector<std::uint64_t> mFrameWeights;
    std::vector<std::uint64_t> mCumulativeWeights;
    std::vector<std::uint64_t> mCumulativeSelectedWeights;
    CqvMovieHandler mMovieHandler;
    CqvHelpHandler mHelpHandler;
    int mJobFileAction = JobFileNone;
    unsigned int mJobFileStep = 0;
    bool mRunning = false;
    bool mCancelled = false;
    bool mPaused = false;
    bool mJobsToLoad = false;
    // Part of the progress block: the job-monitor server is enabled in the preferences.
    bool mTaskwardenDisplay = false;
    bool mWaitingForLightTable = false;
    QString mReadyText;
    QAction* mCloseAction = nullptr;
    const CqvLightTableActivity* mLightTable = nullptr;
    // Part of the copy and paste block.
    std::unique_ptr<SqvCopyPasteWidgets> mCopyPaste;
    SqvJobCopyOptions mCopyOptions;
    QPointer<CqvNonDockableDockWidget> mCopyPasteDock;
    std::unique_ptr<CqvScanFrame> mCopySourceFrame;
    bool mCopyPasteMode = false;
};
