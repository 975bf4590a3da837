/*
 * Ties the light table's views to the layers below through one QObject singleton that also
 * implements the CqvLightTableLink interface. Requests arrive as link overrides, direct calls and
 * slots; news leaves as signals, so a sender need not know its receivers. The setters written
 * inline here merely store their value, and whatever should be shown or saved as a result has to
 * be triggered separately. isBusy() joins a nesting counter with a rename flag.
 */
#pragma once

#include "Base/qvSingleton.h"
#include "Scan/qvLightTableLink.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Pointers are all this header needs of these types; a file that calls into one of them has to
// include its full header itself.
class CqvZRXDirectoryModel;
class CqvZRXThumbnailModel;
class CqvZRXThumbnailObj;
class CqvZRXThumbnailProxyModel;
class QAction;
class QFileSystemWatcher;
class QTimer;

// The control spine of the light table: the current folder and the way back, the favourite
// folders, the item models, watching the folder, the settings, and the files the scanning view
// opens when the light table closes. Everything runs on the GUI thread.
class CqvZRXThumbnailController : public QObject,
                                  public CqvSingleton<CqvZRXThumbnailController>,
                                  public CqvLightTableLink
{
    Q_OBJECT
    friend class CqvSingleton<CqvZRXThumbnailController>;

public:
    ~CqvZRXThumbnailController() override;

    // The one-time set-up; later calls do nothing. The constructor runs it.
    void setUp();

    void putActDirectoryFilesToModel() override;
    void updateFilesOfActDirectoryToModel();
    // False, with nothing changed, for a directory that does not exist.
    bool setActDirectory(const QDir& directory);
    void toggleZRX() override;
    void openObject(CqvZRXThumbnailObj* object);
    void openDirectoryObject(CqvZRXThumbnailObj* object);
    bool addUserDirectory(const QDir& directory);
    void refreshDirectoryModels();
    void openFile(const QString& path) override;
    void openFileFromJobManager(const QString& path) override;
    void finishToggleAnimation();
    void enableToggleAction();
    bool hasSingleOpenFile() const { return m_openFileList.size() == 1; }
    void triggerToggleFromPreview();
    // Around the light table's opening and closing (the splitter runs them): preload the parent
    // and subfolders of the current folder, and release them again.
    void refreshNeighbourhood();
    void releaseParentAndSubdirectories();
    // The rotation is on or off, not an angle: the database controller reads the same three flags
    // back from a stored row.
    void setRotationAndFlip(const QString& path, bool rotation, bool flipH, bool flipV) override;
    // The old path is needed beside the object because the indexes find their entry by it, as
    // rekey() in the factory and fileRenamed() in the database controller do.
    void fileRenamed(CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath);
    // A plain flag, not a counter: after two calls with true, a single false already ends the
    // rename state.
    void setRenameInProgress(bool inProgress) { m_renameInProgress = inProgress; }
    void setSelectionUpdatesSuppressed(bool suppressed) { m_selectionUpdatesSuppressed = suppressed; }

    bool isVisible() const override { return m_visible; }
    bool hasSingleEntry() const override;
    // Two independent causes: with m_busy at 2, one finished switch brings it to 1 and the answer
    // stays true; a running rename makes it true even at 0.
    bool isBusy() const override { return m_busy > 0 || m_renameInProgress; }
    CqvZRXThumbnailModel* thumbnailModel() const { return m_thumbnailModel; }
    CqvZRXThumbnailProxyModel* thumbnailProxyModel() const { return m_thumbnailProxyModel; }
    CqvZRXDirectoryModel* systemDirectoryModel() const { return m_systemDirectoryModel; }
    CqvZRXDirectoryModel* userDirectoryModel() const { return m_userDirectoryModel; }
    // The getters from here to listViewSettings() return references to live members. A caller that
    // still needs the old folder or list after a change must copy it first.
    const QStringList& nameFilters() const { return m_nameFilters; }
    const QDir& actDirectory() const { return m_actDirectory; }
    const QList<QDir>& userDirectories() const { return m_userDirectories; }
    const QList<QDir>& directoryHistory() const { return m_directoryHistory; }
    const QStringList& openFileList() const { return m_openFileList; }
    const QByteArray& listViewSettings() const { return m_listViewSettings; }
    void setListViewSettings(const QByteArray& settings) { m_listViewSettings = settings; }
    int thumbnailAreaHeight() const { return m_thumbnailAreaHeight; }
    void setThumbnailAreaHeight(int height) { m_thumbnailAreaHeight = height; }
    int zoomFactor() const { return m_zoomFactor; }
    void setZoomFactor(int factor) { m_zoomFactor = factor; }
    int systemDirectoryPage() const { return m_systemDirectoryPage; }
    void setSystemDirectoryPage(int page) { m_systemDirectoryPage = page; }
    int userDirectoryPage() const { return m_userDirectoryPage; }
    void setUserDirectoryPage(int page) { m_userDirectoryPage = page; }
    int sortType() const { return m_sortType; }
    void setSortType(int type) { m_sortType = type; }
    int previewMode() const { return m_previewMode; }
    void setPreviewMode(int mode) { m_previewMode = mode; }
    int thumbnailMode() const { return m_thumbnailMode; }
    void setThumbnailMode(int mode);
    // Only the bare pointer is stored, so the action must outlive its use here.
    void setToggleAction(QAction* action) override { m_toggleAction = action; }

    void loadSettings();
    void saveSettings() override;
    // The defaults, then what is stored: after the stored group was dropped.
    void reloadSettings() override;

    // The rest of what the lower layers ask of the light table.
    QObject* signalSource() override { return this; }
    void shutdownLoaders() override;
    QStringList selectedRawFilePaths() const override;
    CqvBitmapBase* thumbnailBitmap(const QString& url, bool loadWhenMissing) override;
    // Just emits the signal: the toggling is left to whatever is connected, and without a
    // connection nothing happens.
    void requestToggle() override { emit signalToggleZRX(); }

signals:
    // The list is passed by value, but its pointers carry no reference of their own. A receiver
    // that keeps one past the call must retain it, since releasing a folder can drop the factory's
    // references.
    void signalThumbnailSelection(QList<CqvZRXThumbnailObj*> thumbnails);
    void signalThumbnailPreviewDataChanged(CqvZRXThumbnailObj* thumbnailObj);
    void signalToggleZRX();
    void signalOpenFileList(QStringList filePaths);
    void signalCurrentDirectoryChanged(QDir currentDirectory);
    void signalCurrentNumberOfFilesChanged(int noOfFiles);
    void signalDirectoryAddedByUser();
    void signalLastDirectoryListChanged(bool hasEntries);
    void signalClearFilter();
    void signalStartThumbnailDragging();
    void signalResetQuorraRAWTag();
    void signalStopHiResDataLoading();
    void signalFileRenamedInZRX(QString oldFileName, QString newFileName, bool withHDRRawInformation);

public slots:
    void slotOneDirectoryBack();
    void slotToLastDirectory();
    void slotDirectoriesBack(int numberDirectories);
    // The stored range is -1 to 5: when a row is read back, loadThumbnail() clamps the voting, so
    // 7 would return as 5.
    void slotVotingChanged(int voting);
    // The stored range is 0 to 5. Unlike a voting, a colour outside it is not clamped on reading
    // but reset, so 7 would return as 0.
    void slotColorChanged(int color);
    void slotThumbnailSelectionChanged();
    void slotSystemDirectorySelectionChanged();
    void slotUserDirectorySelectionChanged();
    void slotOpenFileBrowserForAddingDirectory();
    void slotRemoveSelectedUserDirectories();
    void slotBeginOpenSelectedThumbnails();
    void slotRecreateSelectedThumbnails();
    void slotWatchNewDeletedFilesChanged(bool watchFiles);
    void slotWatchThirdPartyFilesChanged(bool watchFiles);

private slots:
    void slotDirectoryTimerFinished();
    // The parameter has the form in which QFileSystemWatcher::directoryChanged() reports a folder,
    // as a path string.
    void slotDirectoryContentsChanged(QString directory);

private:
    // Private, so that the befriended CqvSingleton is the one to create the instance.
    CqvZRXThumbnailController();

    // Files and folders of one listing, kept together. QFileInfo caches what it has read, so the
    // entries are a snapshot and a file may be gone by the time it is used.
    struct SqvListing
    {
        QFileInfoList files;
        QFileInfoList directories;
    };
    SqvListing listActDirectory() const;
    bool switchDirectory(const QDir& directory);
    bool changeDirectory(CqvZRXThumbnailObj* object);
    void releaseDirectory(const QDir& directory);
    void releaseSubdirectories(const QDir& directory, const QString& except = QString());
    void releaseAroundForTarget(const QDir& target);
    void preloadInBackground(const QDir& directory);
    void clearLoadQueues();
    void openSelectedThumbnails();
    void applyToSelection(int value, bool color);
    void refreshUserDirectoryModel();
    void applyDefaults();
    void watchActDirectory();
    void unwatchAll();
    QString currentSourcePath() const;

    // The initialisers in this block matter because the constructor already runs setUp(), which
    // must find defined values.
    bool m_initialized = false;
    bool m_visible = false;
    bool m_selectionChangeInProgress = false;
    QDir m_actDirectory;
    QStringList m_nameFilters;
    QString m_lastAddedDirectoryParent;
    QList<QDir> m_userDirectories;
    CqvZRXThumbnailModel* m_thumbnailModel = nullptr;
    CqvZRXThumbnailProxyModel* m_thumbnailProxyModel = nullptr;
    CqvZRXDirectoryModel* m_systemDirectoryModel = nullptr;
    CqvZRXDirectoryModel* m_userDirectoryModel = nullptr;
    int m_thumbnailAreaHeight = 400;
    int m_zoomFactor = 200;
    int m_systemDirectoryPage = 0;
    int m_userDirectoryPage = 0;
    int m_sortType = 0;
    QStringList m_openFileList;
    int m_previewMode = 0;
    QByteArray m_listViewSettings;
    int m_thumbnailMode = 1;
    QAction* m_toggleAction = nullptr;
    QList<QDir> m_directoryHistory;
    bool m_selectionUpdatesSuppressed = false;
    QTimer* m_directoryTimer = nullptr;
    // Not recursive: locking it again on the same thread would deadlock, so it must not be held
    // across a call that can lead back to code locking it.
    QMutex m_mutex;
    QFileSystemWatcher* m_watcher = nullptr;
    bool m_watchNewDeletedFiles = true;
    bool m_watchThirdPartyFiles = false;
    bool m_renameInProgress = false;
    QHash<QString, QPair<int, int>> m_viewPositions;
    // Folder switches and model updates running now (they may nest through the watcher).
    int m_busy = 0;
};

// Hands the lower layers their link to the light table; the program calls it at start.
void registerLightTable();

// The current folder travels in a signal.
Q_DECLARE_METATYPE(QDir)
