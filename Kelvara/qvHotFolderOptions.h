#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The colour server's own settings, kept in memory while it runs and stored in
// "HotFolderOptions.xml" in its preferences folder. Checked setters correct an argument out of
// range and log one fixed line. The language lives in the preferences store instead.
class CqvHotFolderOptions : public QObject, public CqvSingleton<CqvHotFolderOptions>
{
    Q_OBJECT
    friend class CqvSingleton<CqvHotFolderOptions>;

public:
    static constexpr int maxAnimationMSecs = 1000;
    static constexpr int maxQuietPeriodMSecs = 600000;
    static constexpr int maxMemoryBudgetMB = 1 << 20;
    static constexpr int minFinishedProcessItemHeight = 20;
    static constexpr int maxFinishedProcessItemHeight = 80;

    // The file in the preferences folder; tests point the folders elsewhere.
    static QString filePath();
    // A missing, unreadable or damaged file changes nothing it does not hold; a file that holds
    // nothing at all is written again from the values held.
    void load();
    // What made the last load take the file only in part or not at all ("…/HotFolderOptions.xml:
    // closing tag … does not match …"), the file named; empty when it was read whole or was not
    // there. Which hot folders ran is then not known: the start says why they are paused.
    const QString& loadProblem() const { return mLoadProblem; }
    // Written whole to a temporary file that replaces the old one; on a failure the old file
    // stays, the user is told (NqvSaveFile) and false is returned.
    bool save() const;

    bool backgroundMode() const { return mBackgroundMode; }
    void setBackgroundMode(bool on) { mBackgroundMode = on; }
    bool autoStart() const { return mAutoStart; }
    // With apply the autostart entry is written or removed; false (logged) when that failed.
    bool setAutoStart(bool on, bool apply);
    bool mainWindowVisible() const { return mMainWindowVisible; }
    void setMainWindowVisible(bool on) { mMainWindowVisible = on; }
    int actualModeTabIndex() const { return mModeTabIndex; }
    void setHotFolderActualModeTabIndex(int index);
    int actualAttributeTabIndex() const { return mAttributeTabIndex; }
    void setHotFolderActualAttributeTabIndex(int index);
    const QByteArray& hotFolderListViewSettings() const { return mHotFolderListView; }
    void setHotFolderListViewSettings(const QByteArray& state) { mHotFolderListView = state; }
    const QByteArray& runningProcessListViewSettings() const { return mRunningListView; }
    void setRunningProcessListViewSettings(const QByteArray& state) { mRunningListView = state; }
    const QByteArray& finishedProcessListViewSettings() const { return mFinishedListView; }
    void setFinishedProcessListViewSettings(const QByteArray& state) { mFinishedListView = state; }
    const QStringList& activeHotFolderList() const { return mActiveHotFolders; }
    // Written to the file at once when it changes: after a crash or a power cut the next start
    // resumes the folders that ran, not those of the last clean exit.
    void setActiveHotFolderList(const QStringList& names);
    // Days; 0 keeps finished jobs for ever.
    int processDataBaseDuration() const { return mDataBaseDuration; }
    void setProcessDataBaseDuration(int days);
    int finishedProcessItemHeight() const { return mItemHeight; }
    void setFinishedProcessItemHeight(int pixels);
    int animationMSecs() const { return mAnimationMSecs; }
    void setAnimationMSecs(int milliseconds);
    // 0 by name, 1 by modification time, 2 by size.
    int initialProcessSorting() const { return mInitialSorting; }
    void setInitialProcessSorting(int sorting);
    // How long a file's size and time must stay put before a job takes it, where the file
    // system cannot tell whether a writer still has it open (network mounts).
    int quietPeriodMSecs() const { return mQuietPeriodMSecs; }
    void setQuietPeriodMSecs(int milliseconds);
    // What the running jobs of all folders may hold in memory together before a job is started
    // beside the one that saves (one job per folder always runs). 0 stands for the default:
    // a quarter of the machine's memory, at most 1 GB.
    int memoryBudgetMB() const { return mMemoryBudgetMB; }
    void setMemoryBudgetMB(int megabytes);
    qint64 memoryBudgetBytes() const;
    static qint64 defaultMemoryBudgetBytes();
    const QString& imageViewerApplication() const { return mImageViewer; }
    void setImageViewerApplication(const QString& path) { mImageViewer = path; }
    bool detailsVisible() const { return mDetailsVisible; }
    void setDetailsVisible(bool on) { mDetailsVisible = on; }

    // A QLocale::Language; the system locale's without a stored one.
    int language() const;
    // Stored in the preferences store at once.
    void setLanguage(int language);

private:
    QString mLoadProblem;
    bool mRemadeFromDefaults = false;
    CqvHotFolderOptions() = default;

    bool mBackgroundMode = true;
    bool mAutoStart = false;
    bool mMainWindowVisible = true;
    int mModeTabIndex = 0;
    int mAttributeTabIndex = 0;
    QByteArray mHotFolderListView;
    QByteArray mRunningListView;
    QByteArray mFinishedListView;
    QStringList mActiveHotFolders;
    int mDataBaseDuration = 30;
    int mItemHeight = 20;
    int mAnimationMSecs = 1000;
    int mInitialSorting = 0;
    // Network copies and scanners pause for seconds between chunks; a long quiet period costs
    // only files on such mounts.
    int mQuietPeriodMSecs = 5000;
    int mMemoryBudgetMB = 0;
    QString mImageViewer;
    bool mDetailsVisible = true;
};
