#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <vector>

class CqvParameterSet;
class CqvPreviewArea;
class CqvPreviewManager;
class CqvPreviewUI;
class CqvSACBaseProcessItem;
class CqvSACDatabase;
class CqvSACFinishedProcessItem;
class CqvSACFinishedProcessItemModel;
class CqvSACProcessItemModel;
class CqvSACThumbnailThread;
class CqvScanFrame;
class QAction;
class QCloseEvent;
class QKeyEvent;
struct Ui_OptionSACWidget;
struct Ui_SACWidget;

// The one window of the single-archive mode: one press of its start button prescans, finds
// frames with the administrator's choice, creates them and scans and processes every frame into
// the archive folder, listing each step live. Every file written is kept in the archive-run
// database and listed with a preview under "Finished runs". Leaving back to the regular program
// needs the single-archive password; closing it any other way quits the program.
class CqvSACDialog : public QDialog
{
    Q_OBJECT

public:
    // The run steps; every row of the run list carries the step that made it (messages 0).
    enum EqvStep
    {
        EqvStep_Ready = 1,
        EqvStep_Prescan = 2,
        EqvStep_WaitForHiResPrescan = 3,
        EqvStep_FrameFinding = 4,
        EqvStep_FrameCreation = 5,
        EqvStep_ScanAndProcess = 6,
        EqvStep_Finished = 7
    };

    // `previewWindow` made the dialog and gives it its preview manager and area; with
    // `parameterError` the stored archive settings failed their check and only leaving is possible.
    CqvSACDialog(CqvPreviewUI* previewWindow, bool parameterError, QWidget* parent = nullptr);
    ~CqvSACDialog() override;

    // What a close in an idle state does when the password was not given: quits the program.
    // Tests put their own in; an empty function restores QCoreApplication::quit.
    static void setQuitFunction(std::function<void()> quit);
    // The dialog while one exists, else null; a prescan started meanwhile reports to it.
    static CqvSACDialog* openDialog();

    int step() const { return mStep; }
    bool isRunFinished() const { return mRunFinished; }
    CqvSACProcessItemModel* runModel() const { return mRunModel; }
    CqvSACFinishedProcessItemModel* finishedModel() const { return mFinishedModel; }
    CqvSACDatabase* database() const { return mDatabase.get(); }
    const std::vector<double>& weightFactors() const { return mWeightFactors; }
    // The run's name as the companion app is told it.
    QString runName() const;

signals:
    // The password was accepted and the dialog closed.
    void signalSACModeLeft();
    void signalWillClose(QRect geometry);
    void signalCancelPrescan();
    void signalCancelFrameFinding();
    void signalCancelProcessing();

public slots:
    void slotHandleErrorMessage(QString title, QString text, QString detailedText);
    void slotSwitchToNextState();
    void slotIFFFinished(int nrFoundFrames);
    void slotIFFProgress();
    void slotNewScanFrameAdded();
    void slotSetProcess(QObject* const process, QObject* const actScanFrame);
    void slotState(QString state);
    // The preview manager connects a prescan's signalInitStatusWidget here while the dialog exists.
    void slotInitAndConnectPrescan();
    void slotTaskwardenStateOn();
    void slotTaskwardenStateOff();
    void slotPrescanError();

private slots:
    void slotLeaveSACMode();
    void slotToggleRun();
    void slotMainTabIndexChanged();
    void slotDeleteRun();
    void slotCheckPrescanSaving();
    void slotFinishedSelectionChanged(QList<CqvSACBaseProcessItem*> selectedItems);
    void slotThumbnailCreationFinished();
    void slotImageItemProgressPercentage(int progress);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setup();
    void connectSignals();
    void openDatabase();
    void loadFinishedList();
    void writeBackFinishedStates();
    void buildForm();
    void setupCurrentRunList();
    void setupFinishedList();
    void setupTaskwardenDisplay();
    void setDiskSpaceCaptions();
    void updateDiskSpaceValues();
    void updateButtons();
    void startRun();
    // `byUser` false: an external error.
    void stopRun(bool byUser);
    void endRun();
    void runNextFrame();
    void addFinishedRow(CqvSACBaseProcessItem* row);
    void startNextThumbnail();
    CqvScanFrame* templateFrame();
    // The frame-finding entry of the archive setting; null without one.
    QAction* frameFindingAction() const;
    bool usesHolderAction() const;
    double weightFactor(int frameIndex) const;
    void updateWeightFactor();
    void loadWeightFactors();
    QString weightFactorsText() const;
    void saveWindowState();
    void reportNextFrame(int frameIndex, int frameCount);
    void reportFrameFinished();
    void reportEnd();
    void setTaskwardenIcon(const QString& path);
    // A message row in state 2, and the newest row of the current step failed with it.
    void addFailedMessage(const QString& text);
    CqvSACBaseProcessItem* lastItemOfCurrentStep() const;
    // Checks the typed password through the shared try limiter; the text is cleared after.
    void checkPassword(QString& password);
    void updateLeaveButtonWait();

    bool mSetupDone = false;
    bool mParameterError = false;
    CqvPreviewManager* mPreviewManager = nullptr;
    CqvPreviewUI* mPreviewWindow = nullptr;
    CqvPreviewArea* mPreviewArea = nullptr;
    std::unique_ptr<CqvParameterSet> mSettings;
    std::unique_ptr<CqvSACDatabase> mDatabase;
    Ui_SACWidget* mUi = nullptr;
    CqvSACProcessItemModel* mRunModel = nullptr;
    CqvSACFinishedProcessItemModel* mFinishedModel = nullptr;
    bool mQuitOnClose = true;
    int mStep = EqvStep_Ready;
    QTimer mPrescanSavingTimer;
    int mFoundFrameCount = 0;
    int mNextFrameIndex = 0;
    bool mStopRequested = false;
    CqvScanFrame* mTemplateFrame = nullptr;
    bool mTemplateFrameMade = false;
    QList<CqvSACFinishedProcessItem*> mPendingThumbnailItems;
    QMutex mPendingThumbnailMutex;
    CqvSACThumbnailThread* mThumbnailThread = nullptr;
    bool mRunFinished = false;
    bool mTaskwardenActive = false;
    QDateTime mRunStartTime;
    std::vector<double> mWeightFactors;
    bool mCapacityKnown = false;
    Ui_OptionSACWidget* mParameterUi = nullptr;
    // The process of the frame in work; its end moves the run on.
    QPointer<QObject> mCurrentProcess;
    // Enables the leave button again when a wait after wrong passwords has run out.
    QTimer mLeaveWaitTimer;
};
