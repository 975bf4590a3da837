#pragma once

#include "Base/qvSingleton.h"
#include "Kelvara/qvHotFolderAttributes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

class CqvFinishedHotFolderProcess;
class CqvFinishedHotFolderProcessModel;
class CqvHotFolder;
class CqvXml;
class CqvHotFolderDataBase;
class CqvHotFolderModel;
class CqvMainHotFolderInterface;
class CqvRunningHotFolderProcessModel;
class QAbstractProxyModel;
class QItemSelection;
class QTimer;
class QWidget;
struct SqvProcessParameters;

// The colour server's hold on its hot folders: the folders (kept in the hot-folder model), the
// job models every job passes through, the processing presets read from the preset folder, the
// lock counts of source files (a file that two folders watch stays until the last job has let
// it go) and the finished-job database. Main thread, except the lock counts.
class CqvHotFolderController : public QObject, public CqvSingleton<CqvHotFolderController>
{
    Q_OBJECT
    friend class CqvSingleton<CqvHotFolderController>;

public:
    ~CqvHotFolderController() override;

    // ---- start ----
    // Every definition file becomes a folder; those named in the active-folder option start
    // again, and the option then names exactly them. Invalid definitions are reported after
    // that, in a box that waits for nobody.
    void loadHotFolders();
    // The stored finished jobs under their folders (placeholders for removed ones); rows past
    // the keep time are deleted.
    void loadFinishedJobs();
    // The same for any model and database, with the keep time in days (0: for ever).
    static void loadFinishedJobs(CqvFinishedHotFolderProcessModel& model, CqvHotFolderDataBase& database, int keepDays);
    CqvHotFolderDataBase* database() const { return mDatabase.get(); }

    // ---- presets ----
    // Reads every preset of the preset folder again; a preset that cannot be read is kept
    // empty under its name.
    void reloadPresets();
    // The cached preset, or null when there is none of that name.
    const SqvProcessParameters* presetParameters(const QString& name) const;
    // Why the preset of that name cannot be used, naming its file ("…/Sharp.xml: it ends before
    // its element ProcessingSettings is closed"); empty for a preset read whole and for an
    // unknown name. Such a preset is listed but has no parameters: no picture is ever processed
    // with a part of it.
    QString presetDamage(const QString& name) const { return mPresetDamage.value(name); }
    // Reads a preset whose file came after the last reload into the cache (its parameters, or
    // why it cannot be used): a folder naming it never runs on an empty template in its place.
    void takeUpPreset(const QString& name);
    // What makes the parsed preset document unusable; empty when every value can be taken.
    static QString presetProblem(const CqvXml& document);
    // The cached preset names, newest file first.
    QStringList presetList() const { return mPresetNames; }
    // Removes the presets no running folder uses, after asking when stopped folders use some
    // (they lose their preset); true when a preset file went.
    bool deletePresets(const QStringList& names);
    void checkPresetsOfFolders();
    // Writes the folder's definition under its name, replacing the old file only with a complete
    // new one. False (nothing written) for a name that cannot be a file name or a failed write.
    static bool saveHotFolderFile(const CqvHotFolder& folder);

    // ---- hot folders ----
    CqvHotFolderModel* hotFolderModel() const { return mHotFolderModel; }
    CqvRunningHotFolderProcessModel* runningJobModel() const { return mRunningModel; }
    CqvFinishedHotFolderProcessModel* finishedJobModel() const { return mFinishedModel; }
    // The controller takes the folder (as its Qt parent) into the models.
    void addHotFolder(CqvHotFolder* folder);
    void removeHotFolder(CqvHotFolder* folder);
    QList<CqvHotFolder*> hotFolders() const;
    // The other hot folders whose name equals the folder's.
    int countOtherHotFoldersNamed(const CqvHotFolder* folder) const;
    CqvHotFolder* newHotFolder(bool createdByWizard);
    // The setup wizard was accepted: the folder is set up, written, stopped and shown, and the
    // user is told (box over `parent`).
    void adoptNewHotFolder(QWidget* parent, CqvHotFolder* folder);
    // The setup wizard was cancelled: the folder and the folders the wizard created go.
    void discardNewHotFolder(CqvHotFolder* folder, const QStringList& createdFolders);
    // Applies the window's three attribute records to the folder with roll-back, writes its
    // definition (removing the old name's file after a rename) and tells what was refused.
    void saveFromWindow(CqvHotFolder* folder);
    // When the window's edits of the folder shown are unsaved and the selection moves to
    // another, asks whether to save them.
    void checkUncommittedChanges();
    CqvHotFolder* shownHotFolder() const { return mShownFolder; }
    void refreshHotFolder(CqvHotFolder* folder, int column);
    void updateGlobalControls();
    void setInterface(CqvMainHotFolderInterface* interface) { mInterface = interface; }
    CqvMainHotFolderInterface* interface() const { return mInterface; }
    void retranslate();
    CqvHotFolder* singleSelectedHotFolder() const;
    // "<name> copy", then "<name> copy(1)", "(2)", ... whichever no folder has.
    QString copyName(const CqvHotFolder& folder) const;
    void setFoldersActive(const QList<CqvHotFolder*>& folders, bool start);
    void setSelectedFoldersActive(bool start);
    // True when the program may end now; otherwise it quits once the last job has stopped.
    bool requestExit(bool force);
    bool isAnyFolderBusy() const { return anyFolderBusy(); }
    bool isExitRequested() const { return mExitRequested; }
    // Forgets a carried-out exit request, for a program (a test) that goes on after its event
    // loop has ended.
    void clearExitRequest() { mExitRequested = false; }

    // ---- jobs ----
    void addFinishedJobToDatabase(const CqvFinishedHotFolderProcess& job);
    // ---- source-file locks (any thread) ----
    void acquireSourceLock(const QString& path);
    // The number of holders left; a file without holders stays at 0.
    int releaseSourceLock(const QString& path);
    int sourceFileLockCount(const QString& path) const;

    // Where the question boxes of the controller appear: the main window, else the one set
    // here (null: the program's main window).
    void setDialogParent(QWidget* parent) { mDialogParent = parent; }
    QWidget* dialogParent() const;

signals:
    void signalPresetsReloaded();

public slots:
    void slotRemoveHotFolder();
    void slotCopyHotFolder();
    void slotSaveHotFolder();
    void slotHotFolderSelectionChanged();
    void slotActivateAllHotFolders();
    void slotDeactivateAllHotFolders();
    void slotHotFolderStateChanged();
    void slotExitAfterAllFoldersHaveStopped();

private:
    CqvHotFolderController();
    void connectFolder(CqvHotFolder* folder);
    // The folders of the definition files; the error descriptions of invalid ones go to `report`.
    QList<CqvHotFolder*> loadHotFolderFiles(QString& report);
    // Once every folder has been without work for a while after a job ended, the working memory
    // of the run (cached pixel blocks, freed heap) goes back to the system.
    void scheduleIdleRelease();
    void releaseIdleMemory();
    void reportInvalidFoldersAtStart(const QString& report);
    void reportPausedFoldersAtStart(const QString& problem, const QStringList& paused);
    void showError(const QString& text, const QString& informativeText) const;
    bool anyFolderBusy() const;

    QStringList mPresetNames;
    QHash<QString, QString> mPresetDamage;
    QMap<QString, std::shared_ptr<SqvProcessParameters>> mPresets;
    CqvHotFolderModel* mHotFolderModel = nullptr;
    CqvRunningHotFolderProcessModel* mRunningModel = nullptr;
    CqvFinishedHotFolderProcessModel* mFinishedModel = nullptr;
    CqvMainHotFolderInterface* mInterface = nullptr;
    CqvHotFolder* mShownFolder = nullptr;
    // The shown folder's general attributes as last shown or saved: what a refused save returns
    // to, and the name whose definition file a rename replaces.
    SqvHotFolderGeneralAttributes mShownGeneral;
    std::unique_ptr<CqvHotFolderDataBase> mDatabase;
    // Runs while the database keeps finished jobs it could not write.
    QTimer* mDatabaseRetry = nullptr;
    // Started anew by every finished job; at its end an idle server gives its working memory back.
    QTimer* mIdleRelease = nullptr;
    QWidget* mDialogParent = nullptr;
    bool mExitRequested = false;
    mutable QMutex mLockMutex;
    QHash<QString, int> mSourceLocks;
};
