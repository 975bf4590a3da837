#pragma once

#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"
#include "Jobs/qvSourceInfo.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <memory>
#include <optional>
#include <string>

class CqvJobManagerUI;
class CqvPreviewUI;
class QAction;
class QMenu;
class QThread;

// The scanning window's jobs: the "Job" menu of image-file mode with new, save, save as, load
// (one job or several) and delete, the hand-shake with the job-file workers and the exit
// question; the job manager's window with its runs, and the window geometries restored at start.
// Built by the window controller with it; the job manager controller lives here while its window
// is open.
class CqvPreviewUIJobs : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIJobs(CqvPreviewUI& window);
    ~CqvPreviewUIJobs() override;

    // The "Job" menu of image-file mode: new, load, save, save as, delete and multi-job; made
    // on first use, rebuilt from the job files of the jobs folder.
    void fillJobMenu();
    QMenu* getSessionMenu() const { return mSessionMenu.get(); }
    QMenu* getLoadSessionMenu() const { return mLoadSessionMenu.get(); }
    QMenu* getDeleteSessionMenu() const { return mDeleteSessionMenu.get(); }
    // Loads the chosen job files one after the other, asking first to save a job that has
    // sources; the multi-job dialog hands its selection here.
    void loadMultipleJobs(const QStringList& names);
    const QStringList& getPendingSessionNames() const { return mPendingSessionNames; }
    // At start: the windows shown, then the job manager and the preview's background as stored.
    void restoreWindowState();
    void restorePreviewUIPreferences();
    // The remembered place of a window, moved onto the screen, else the default size centred.
    QRect windowGeometry(const std::string& windowId, const QSize& defaultSize) const;
    // The remembered size, 0 x 0 when there is none.
    QSize windowSize(const std::string& windowId) const;
    void storeWindowGeometry(const std::string& windowId, const QRect& rect);

    // The job manager controller while its window is open, else null (slotShowJobs makes it,
    // its dock's close forgets it).
    CqvJobManagerUI* getJobManagerUI() const;
    // Whether the next start opens the job manager: as it was when the main window closed, else
    // as it is now. The program's end closes every window still open after the main window, the
    // job manager's dock too.
    bool isJobManagerToReopen() const { return mJobManagerOpenAtClose.value_or(!mJobManagerUI.isNull()); }
    // The job manager's window told about the preview manager's runs; nothing while it is closed.
    void startJobManagerRun();
    void endJobManagerRun();
    void endJobManagerRunEnableZRX();
    void showJobManagerPaused();
    void cancelJobManagerRun();
    // The job list takes drags and drops again once an image has become the preview.
    void enableJobManagerEntries();
    // Around a change of the current source the job manager's list, buttons and run controls
    // rest; a running calibration keeps them disabled.
    void setJobManagerControlsDisabled(bool disabled);
    // How often a run's end has reached the window.
    int jobManagerIdleCount() const { return mJobManagerIdleCount; }
    // How often the process manager's jobs, and their savings, have ended (the window's slots
    // count them for the window that will show it).
    int jobsFinishedCount() const { return mJobsFinishedCount; }
    int savingFinishedCount() const { return mSavingFinishedCount; }
    void countJobsFinished() { ++mJobsFinishedCount; }
    void countSavingFinished() { ++mSavingFinishedCount; }

    // A job-file or frame-settings worker's thread, waited for by stopXmlWorkers.
    void trackWorkerThread(QThread* thread);
    // Clears the workers' flag and waits until every job-file worker thread has ended.
    void stopXmlWorkers();
    // The window's own close in its destructor asks nothing: the question goes first.
    void dropExitQuestion();

public slots:
    void slotNewSessionHDR();
    void slotSaveSessionHDR(bool saveInBackground);
    void slotSaveSessionHDR() { slotSaveSessionHDR(true); }
    void slotSaveSessionAsHDR(bool saveInBackground);
    void slotSaveSessionAsHDR() { slotSaveSessionAsHDR(true); }
    // Loads the job file named by the sending action's text.
    void slotLoadSessionHDRAction();
    void slotLoadMultipleSessions();
    void slotDeleteSessionHDRAction(QAction* action);
    void slotSessionSavingFinished(bool success);
    void slotSessionXMLFileReadingFinished(int nrScanFrames);
    // One frame of the loading job file into the job, then the loader's next one.
    void slotCreateNewScanFrame(CqvXmlElement scanFrameXML, QImage thumbnail, CqvParameterSet iptcData);
    void slotSessionLoadingFinished(QList<SqvSourceInfo> sources);
    void slotXMLLoadingOrSavingCanceled();
    void slotShowJobs(bool checked);
    void slotRunJobs();
    void slotUpdateJobManagerProgress();
    void slotResetAllFramesFromJobMgr();
    void slotCloseJobManagerDW(QString inDlgName, int filterLevel);

private:
    // The exit question, asked once when the user closes the scanning window; "Yes" saves the
    // job.
    void askToSaveJobBeforeExit();
    // A name the user typed that may become a job file; refused names are reported.
    bool isAcceptableJobName(const QString& name);
    bool saveJobFile(QString name, bool inBackground);
    void finishJobSaving(bool success);
    void startNewJob();
    void loadJobFile(const QString& name);
    void loadNextJobFile(const QString& name);
    void loadJobFileList();
    void startJobFileLoader(const QString& name);
    // The job menus go to the open job manager, as the mode has them.
    void giveJobMenusToJobManager();
    void clearJobAndPreview();
    void restoreBusyCursor();
    void setBusyCursor();
    void keepJobManagerStateAtClose() { mJobManagerOpenAtClose = !mJobManagerUI.isNull(); }

    CqvPreviewUI& mWindow;
    std::unique_ptr<QMenu> mSessionMenu;
    std::unique_ptr<QMenu> mLoadSessionMenu;
    std::unique_ptr<QMenu> mDeleteSessionMenu;
    // The first name is loading or next; the workers' flag and the pending "new" are those of
    // the frame sets, kept by the window.
    QStringList mPendingSessionNames;
    // The pictures of the loading job file's frames that are not on this machine.
    QStringList mMissingJobPictures;
    int mBusyCursors = 0;
    // A job file is being written in the background; what waits for it runs when it ends.
    bool mSessionSaverRunning = false;
    QList<QPointer<QThread>> mXmlThreads;
    QPointer<CqvJobManagerUI> mJobManagerUI;
    // Whether the job manager was open when the main window closed (unset while it is shown).
    std::optional<bool> mJobManagerOpenAtClose;
    int mJobManagerIdleCount = 0;
    int mJobsFinishedCount = 0;
    int mSavingFinishedCount = 0;
};
