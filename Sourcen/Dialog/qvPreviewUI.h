#pragma once

#include "Dialog/qvPreviewUI_actions.h"
#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CqvDockWidget;
class CqvRotatedRectD;
class CqvHelpHandler;
class CqvDocumentWindow;
class CqvGlobalFrameListEntry;
class CqvMainFloater;
class CqvPreviewArea;
class CqvPreviewManager;
class CqvScanFrame;
class CqvStatusWidget;
class CqvWindowGeometryStore;
class QAction;
class QActionGroup;


// The controller of the scanning window. It owns the window's actions (on a hidden holder widget)
// and, once `init` has run, the main floater with the preview document window and the status dock;
// it borrows the preview manager that made it and that manager's preview area. Before `init` it is
// what the preview manager needs of the window: the status widget, the scan action group
// "actiongrpscan", the busy and processing states, the places a process reports to, the stored
// dialog geometries and the question of whether to scan frames that exceed the scanner's limit.
class CqvPreviewUI : public QObject
{
    Q_OBJECT

public:
    // Scan modes carried by the scan actions' data.
    enum EScanMode { kScanActive = 1, kScanAll = 2, kScanFeeder = 3 };

    explicit CqvPreviewUI(QObject* parent = nullptr);
    ~CqvPreviewUI() override;

    // ---- the window ----
    // The second stage: builds the main floater and the document window, connects the preview
    // area, wires the actions and shows the status dock. Once per object; a second call is ignored.
    void init(const std::vector<int>& scanModes);
    bool isInitialised() const { return mMainFloater != nullptr; }
    CqvMainFloater* getMainFloater() const { return mMainFloater; }
    CqvDocumentWindow* getDocumentWindow() const { return mDocumentWindow; }
    CqvDockWidget* getStatusDock() const { return mStatusDock; }
    CqvWindowGeometryStore* getWindowGeometries() const { return mWindowGeometries.get(); }
    const Ui_qvPreviewUI_actions& ui() const { return mUi; }
    QWidget* getActionHolder() const { return mActionHolder.get(); }
    // Actions and groups by object name among the holder's children; null when there is none.
    QAction* findAction(const QString& name) const;
    QActionGroup* findActionGroup(const QString& name) const;
    void showScannerStatusDock();
    // The workflow tool bar's standard actions; in image-file mode the process actions are renamed.
    void initToolBarActions();
    const QList<QAction*>& getToolBarActions() const { return mToolBarActions; }
    // Writes the window geometries; the preview manager calls it before prescans and final scans.
    void saveWindowPreferences();
    // The session-file worker clears this when it ends; the destructor waits for it.
    void resetSessionModifier() { mSessionModifier.store(nullptr); }
    void setSessionModifier(QObject* worker) { mSessionModifier.store(worker); }

    // ---- operation state ----
    // Recomputes the enabled states of the scan-related controls from what runs.
    void adaptForRunningOperation(bool running, bool batchRunning);
    void setPrescanRunning(bool running) { mPrescanRunning = running; }
    void setPreviewZoomed(bool zoomed) { mPreviewZoomed = zoomed; }
    bool isScannerBlocked() const { return mScannerBlocked; }
    void setZRXActionEnabled(bool enabled);

    CqvStatusWidget* getStatusWidget() const;
    QActionGroup* getScanActionGroup() const { return mScanActions; }
    // The action of the group whose data is the mode; null when there is none.
    QAction* getScanAction(int mode) const;
    // The batch action carries 3 instead of 2 on a multi-image scanner with a holder type.
    void updateScanActions(bool multiImageScanner, int multiImageType);

    // ---- state ----
    bool isBusy() const { return mBusy; }
    void setBusy(bool busy);
    // 0 off, 1 a single frame, 2 a batch.
    int getProcessingState() const { return mProcessingState; }
    void setProcessingState(int state);
    bool isRunActionEnabled() const { return mRunActionEnabled; }
    void setRunActionEnabled(bool enabled);
    bool isStatusDockShown() const { return mStatusDockShown; }
    QString getStatusDockTitle() const { return mStatusDockTitle; }
    void showStatusDock(const QString& title);
    CqvScanFrame* getFrontFrame() const;

    // ---- the scanner and the preview (setters the preview manager calls) ----
    void setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps);
    const CqvBitmapHead& getScannerDescription() const { return mDescription; }
    const SqvScannerCaps& getScannerCaps() const { return mCaps; }
    void setOriginal(int originalType) { mOriginal = originalType; }
    int getOriginal() const { return mOriginal; }
    void setPosNeg(bool negative, bool kodachrome);
    bool isNegative() const { return mNegative; }
    bool isKodachrome() const { return mKodachrome; }
    void setPreviewAspect(double aspect) { mPreviewAspect = aspect; }
    double getPreviewAspect() const { return mPreviewAspect; }
    void setImageFileLayout(bool on) { mImageFileLayout = on; }
    bool isImageFileLayout() const { return mImageFileLayout; }
    // Whether the workflow wizard shows one of its infrared pages.
    bool isRoutewiseInfraredPage() const { return mRoutewiseInfraredPage; }
    void setRoutewiseInfraredPage(bool on) { mRoutewiseInfraredPage = on; }

    // ---- stored dialog geometries ----
    // False when none is stored under the name.
    bool getStoredGeometry(const QString& name, QRect& geometry) const;
    void storeGeometry(const QString& name, const QRect& geometry);
    // The stored geometry, else the widget's size hint centred on the screen.
    void applyStoredGeometry(const QString& name, QWidget* widget) const;

    // ---- frames beyond the scanner's limit ----
    // Asks whether to go on with a frame (or several frames) that exceed the size the scanner
    // can deliver; true to proceed. The answer comes from a question box unless a test or
    // the later window has installed its own asker.
    bool showExceedDialog(bool severalFrames);
    using ExceedAsker = std::function<bool(bool severalFrames)>;
    void setExceedAsker(ExceedAsker asker) { mExceedAsker = std::move(asker); }
    int exceedDialogCount() const { return mExceedDialogCount; }

    // The parent for message boxes: the main widget once there is one.
    QWidget* getMainWidget() const { return mMainWidget; }
    void setMainWidget(QWidget* widget) { mMainWidget = widget; }

    // ---- frame finding (qvPreviewUIFrameFinding.cpp) ----
    CqvPreviewArea* getPreviewArea() const { return previewArea(); }
    CqvPreviewManager* getPreviewManager() const { return previewManager(); }
    // The frame-finding status text of the window; an empty text clears it.
    void showStatusMessage(const QString& text);
    QString getStatusMessage() const { return mFrameFindingStatus; }

    // The job manager's window: counts of the calls that reach it.
    int jobManagerIdleCount() const { return mJobManagerIdleCount; }
    void setJobManagerIdle() { ++mJobManagerIdleCount; }

signals:
    // Frame finding delivered `count` frames; the frames have been made.
    void signalIFFFinished(int count);
    void signalIFFScanFrameCreationFinished();
    void signalSetZoomGroupDisabled(bool disabled);
    void signalSetProcess(QObject* const process, QObject* const actScanFrame);
    void signalNewScanFrameAdded();
    void signalBusyChanged(bool busy);
    void signalProcessingStateChanged(int state);
    void signalRunActionEnabledChanged(bool enabled);
    void signalFrontFrameChanged(CqvScanFrame* frame);
    void signalPrintRequested();

public slots:
    // The frames a frame finding found, in inches: with a template, one new scan frame per
    // rectangle (the first delivery of a run first clears the frames of the visible area).
    void slotAllFrameFinderFinished(QVector<CqvRotatedRectD> rects, CqvScanFrame* templateFrame, bool first);
    void slotWindowMovedTo(std::string windowID, QPoint pos);
    void slotWindowResizedTo(std::string windowID, QSize size);
    // Operation state: calibrations, overview scans and the preview area's scanner block.
    void slotAdaptForRunningOperation(bool operationRunning, int operation);
    void slotAdaptForThumbnailScan(bool scanRunning);
    void slotSetScannerBlocked(bool blocked, bool cancelled);
    void slotRoughScanStarted();
    void slotRoughScanFinished();
    void slotUpdateOverviewStatusMessage(const QString& text);
    void slotUpdateOverviewStatusProgress(int percent);
    void slotsetFinalOverviewStatus(const QString& text);
    // The process manager's reports.
    void slotShowScannerProgressDW();
    void slotSetProcess(QObject* const process, QObject* const scanFrame);
    void slotUnsetProcess(QObject* const process, QObject* const scanFrame);
    void slotJobsFinished();
    void slotSavingNotFinished();
    void slotSavingFinished();
    void slotBatchProcessSavingCanceled();
    void slotProcessingFinished();
    void slotBitmapDataWithoutScanningAvailable();
    // The preview area's reports.
    void slotScanFrameChanged(CqvScanFrame* const frame);
    void slotScanFrameDeleted(CqvScanFrame* const frame);
    void slotEnableMidPip(bool enable);
    void slotUpdateDeepstackAction();
    void slotUpdatePersistentDialogList() { }

public:
    // What the slots above recorded, for the window that will show it.
    int processCount() const { return mProcesses.size(); }
    int jobsFinishedCount() const { return mJobsFinishedCount; }
    int savingFinishedCount() const { return mSavingFinishedCount; }
    bool isMidPipEnabled() const { return mMidPipEnabled; }

private:
    static CqvGlobalFrameListEntry* jobEntryOf(QObject* scanFrame);
    CqvPreviewManager* previewManager() const;
    CqvPreviewArea* previewArea() const;
    void connectPreviewArea();
    void connectActions();
    QActionGroup* makeGroup(const char* name, const std::vector<std::pair<QAction*, QVariant>>& members);
    void setEnabledIfThere(const char* toolButton, bool enabled) const;
    void showBusyText(bool busy, const QString& text);

    std::unique_ptr<QWidget> mActionHolder;
    Ui_qvPreviewUI_actions mUi;
    std::unique_ptr<CqvWindowGeometryStore> mWindowGeometries;
    CqvMainFloater* mMainFloater = nullptr;
    CqvDocumentWindow* mDocumentWindow = nullptr;
    CqvDockWidget* mStatusDock = nullptr;
    CqvHelpHandler* mHelpHandler = nullptr;
    QList<QAction*> mToolBarActions;
    std::atomic<QObject*> mSessionModifier {nullptr};
    QActionGroup* mColorModeGroup = nullptr;
    QActionGroup* mPosNegGroup = nullptr;
    QActionGroup* mOriginalGroup = nullptr;
    QActionGroup* mFrameGroup = nullptr;
    QActionGroup* mFilterGroup = nullptr;
    QActionGroup* mAutoGroup = nullptr;
    QActionGroup* mManPipGroup = nullptr;
    QActionGroup* mOrientationGroup = nullptr;
    QActionGroup* mFocusGroup = nullptr;
    QActionGroup* mIT8Group = nullptr;
    bool mPrescanRunning = false;
    bool mPreviewZoomed = false;
    bool mScannerBlocked = false;
    bool mScanCancelled = false;
    // Owned until the status dock takes it.
    std::unique_ptr<CqvStatusWidget> mOwnedStatusWidget;
    CqvStatusWidget* mStatusWidget = nullptr;
    QActionGroup* mScanActions = nullptr;
    bool mBusy = false;
    int mProcessingState = 0;
    bool mRunActionEnabled = true;
    bool mStatusDockShown = false;
    QString mStatusDockTitle;
    QPointer<QObject> mFrontFrame;
    CqvBitmapHead mDescription;
    SqvScannerCaps mCaps;
    int mOriginal = 0;
    bool mNegative = false;
    bool mKodachrome = false;
    double mPreviewAspect = 0.0;
    bool mImageFileLayout = false;
    bool mRoutewiseInfraredPage = false;
    QHash<QString, QRect> mGeometries;
    ExceedAsker mExceedAsker;
    int mExceedDialogCount = 0;
    QPointer<QWidget> mMainWidget;
    int mJobManagerIdleCount = 0;
    QList<QPointer<QObject>> mProcesses;
    int mJobsFinishedCount = 0;
    int mSavingFinishedCount = 0;
    bool mMidPipEnabled = false;
    QString mFrameFindingStatus;
};
