/*
 * Keeps the light table's state: the current folder and the way back from it, the favourite
 * folders, what is selected and the stored settings. A folder switch lists the disk, fills the
 * thumbnail model and renews the watch; around it the navigation methods clear the load queues,
 * release cached neighbours and preload new ones. The file system watcher and a polling timer both
 * end in the same update, which gives way when m_mutex is taken. Opening files takes two steps:
 * the paths are collected and signalToggleZRX is sent, then finishToggleAnimation hands the list
 * on.
 */
#include "LightTable/qvZRXThumbnailController.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvPlatformSystem.h"
#include "LightTable/qvZRXLightTableAssembly.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QFileDialog>

#include <algorithm>

namespace {

// loadSettings and saveSettings share this group, and each key must be spelled the same in both.
const char* const kSettingsGroup = "ZRXSettings";
// Third-party changes to files are polled at this interval while the light table shows.
constexpr int kPollIntervalMs = 5000;

// A platform may name several folders for one location; the first one counts. With none the result
// is an empty string, so callers cannot rely on getting a path.
QString standardLocation(QStandardPaths::StandardLocation location)
{
    const QStringList locations = QStandardPaths::standardLocations(location);
    return locations.isEmpty() ? QString() : locations.first();
}

QString picturesLocation()
{
    return standardLocation(QStandardPaths::PicturesLocation);
}

// The integer of a key (its first token); unchanged when the key is missing.
int readInt(const CqvParameterSet& set, const char* key, int value)
{
    set.getValue(key, value);
    return value;
}

// `value` clamped into [low, high], with the warning when it had to move.
int clipped(int value, int low, int high, const char* name)
{
    if (value >= low && value <= high) return value;
    qvDebug("Warning: CqvZRXThumbnailController has clipped %s.", name);
    return std::clamp(value, low, high);
}

// `value` when it lies in [low, high], else `fallback`, with the warning.
int checkedOrReset(int value, int low, int high, int fallback, const char* name)
{
    // Unlike clipped, a bad value does not move to the nearest bound: a stored sort type of 7 with
    // the range 0..4 becomes the fallback 0, not 4. This suits values that name a mode rather than
    // measure something.
    if (value >= low && value <= high) return value;
    qvDebug("Warning: CqvZRXThumbnailController has reset %s.", name);
    return fallback;
}

// Climbs on a copy built from the absolute path, so `directory` itself stays put and a relative
// path can climb too. At a root cdUp fails, the result is false and *parent keeps its old content.
bool hasParent(const QDir& directory, QDir* parent = nullptr)
{
    QDir up(directory.absolutePath());
    if (!up.cdUp()) return false;
    if (parent) *parent = up;
    return true;
}

// AllDirs lists folders whatever name filters the QDir carries. Hidden folders stay out because
// QDir::Hidden is not asked for.
QFileInfoList subdirectoriesOf(const QDir& directory)
{
    return directory.entryInfoList(QDir::AllDirs | QDir::NoDotAndDotDot);
}

// Marks the controller busy for the length of a folder switch or model update.
class BusyScope
{
public:
    // A counter and not a flag, because the scopes nest: setActDirectory holds one while
    // putActDirectoryFilesToModel opens a second, so the count runs 1, 2, 1, 0. Releasing in the
    // destructor covers the early returns as well.
    explicit BusyScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~BusyScope() { --m_counter; }

private:
    int& m_counter;
};

} // namespace

CqvZRXThumbnailController::CqvZRXThumbnailController()
{
    setUp();
}

CqvZRXThumbnailController::~CqvZRXThumbnailController()
{
    // The link is taken back only while it still points here, so that one registered later by
    // another object survives.
    if (CqvLightTableLink::current() == this) CqvLightTableLink::registerLink(nullptr);
}

void CqvZRXThumbnailController::setUp()
{
    if (m_initialized) return;
    // A queued connection can only carry registered types, so these are made known before any
    // signal is connected or sent.
    qRegisterMetaType<QDir>();
    qRegisterMetaType<CqvZRXThumbnailObj*>();
    qRegisterMetaType<QList<CqvZRXThumbnailObj*>>();
    m_thumbnailModel = new CqvZRXThumbnailModel(this);
    m_thumbnailProxyModel = new CqvZRXThumbnailProxyModel(this);
    m_thumbnailProxyModel->setSourceModel(m_thumbnailModel);
    m_thumbnailModel->setProxy(m_thumbnailProxyModel);
    m_systemDirectoryModel = new CqvZRXDirectoryModel(this);
    m_userDirectoryModel = new CqvZRXDirectoryModel(this);
    m_nameFilters = CqvZRXThumbnailFactory::nameFilters();

    m_directoryTimer = new QTimer(this);
    // Single shot, because slotDirectoryTimerFinished starts it again once its update is done: the
    // interval counts from the end of one update to the next, however long the listing takes.
    m_directoryTimer->setSingleShot(true);
    m_directoryTimer->setInterval(kPollIntervalMs);
    connect(m_directoryTimer, &QTimer::timeout, this, &CqvZRXThumbnailController::slotDirectoryTimerFinished);
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
        &CqvZRXThumbnailController::slotDirectoryContentsChanged);

    // The two watch options are read once here and followed through the signals afterwards; the
    // rest of the class looks at the two members only.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    m_watchNewDeletedFiles = options.getZRXWatchNewDeletedFiles();
    m_watchThirdPartyFiles = options.getZRXWatchThirdPartyChangedFiles();
    connect(&options, &CqvFilterOptions::signalZRXWatchNewDeletedFilesChanged, this,
        &CqvZRXThumbnailController::slotWatchNewDeletedFilesChanged);
    connect(&options, &CqvFilterOptions::signalZRXWatchThirdPartyFilesChanged, this,
        &CqvZRXThumbnailController::slotWatchThirdPartyFilesChanged);

    // What the loader threads use is made first, so that at exit it goes only after the process
    // controller has stopped them (singletons go in the reverse order of their making).
    CqvImageFileList::instance();
    CqvZRXThumbnailFactory::instance();
    CqvZRXThumbnailDatabaseController::instance();
    CqvZRXThumbnailModel* model = m_thumbnailModel;
    CqvZRXProcessController::instance().setLoadFinishedHandler(
        [model](CqvZRXThumbnailObj* object) { model->slotThumbnailLoadFinished(object); });
    // A loader still running when the statics go (Qt's own among them) would crash the exit:
    // the loaders stop while the application object is still there.
    qAddPostRoutine([] { CqvZRXProcessController::instance().shutdown(); });

    // The defaults must come first: loadSettings takes the present member values as the fallback
    // for keys that are not stored.
    applyDefaults();
    loadSettings();
    m_initialized = true;
}

// Resets only what loadSettings can read back. The folder history, the remembered scroll positions
// and the contents of the models stay as they are.
void CqvZRXThumbnailController::applyDefaults()
{
    m_thumbnailAreaHeight = 400;
    m_zoomFactor = 200;
    m_systemDirectoryPage = 0;
    m_userDirectoryPage = 0;
    m_sortType = 0;
    m_previewMode = 0;
    m_thumbnailMode = 1;
    m_listViewSettings.clear();
    m_actDirectory = QDir(picturesLocation());
    m_userDirectories = {QDir(picturesLocation()), QDir(standardLocation(QStandardPaths::DesktopLocation))};
}

// ---- listing ----

CqvZRXThumbnailController::SqvListing CqvZRXThumbnailController::listActDirectory() const
{
    SqvListing listing;
    // Folders and files are listed in two passes because the name filters are meant for the files
    // only. They are passed with the call, so m_actDirectory itself stays unfiltered.
    listing.directories = subdirectoriesOf(m_actDirectory);
    listing.files = m_actDirectory.entryInfoList(m_nameFilters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return listing;
}

// Fills the model anew for a folder just entered, where updateFilesOfActDirectoryToModel adjusts
// the rows already there. If the folder is gone, the model keeps its old entries and no signal is
// sent.
void CqvZRXThumbnailController::putActDirectoryFilesToModel()
{
    if (!m_actDirectory.exists()) {
        qvDebug(QStringLiteral("CqvZRXThumbnailController::putActDirectoryFilesToModel: actDirectory %1 does not exist")
                    .arg(m_actDirectory.dirName()));
        return;
    }
    BusyScope busy(m_busy);
    const SqvListing listing = listActDirectory();
    m_thumbnailModel->setDirectoryEntries(listing.files, listing.directories);
    emit signalCurrentDirectoryChanged(m_actDirectory);
    emit signalCurrentNumberOfFilesChanged(m_thumbnailModel->numberOfFiles());
}

void CqvZRXThumbnailController::updateFilesOfActDirectoryToModel()
{
    // A watcher or timer update that finds a switch under way leaves the folder to the switch.
    if (!m_mutex.tryLock()) return;
    BusyScope busy(m_busy);
    if (!m_actDirectory.exists()) {
        qvDebug(QStringLiteral(
            "CqvZRXThumbnailController::updateFilesOfActDirectoryToModel: actDirectory %1 does not exist")
                    .arg(m_actDirectory.dirName()));
        // The lock was taken with tryLock and has no guard object, so each way out from here has
        // to give it back by hand.
        m_mutex.unlock();
        return;
    }
    // Counted before and after the update, so that the number is announced only when it differs.
    // One file added and another removed between two updates leaves it equal and sends nothing.
    const int filesBefore = m_thumbnailModel->numberOfFiles();
    const SqvListing listing = listActDirectory();
    const QList<CqvZRXThumbnailObj*> changed = m_thumbnailModel->updateDirectoryEntries(listing.files, listing.directories);
    // No reset for links into the folder itself: the model keeps their rows by their own
    // path, and a reset would drop the selection on every change, even on the folder
    // database's own writes after an attribute save.
    const int filesAfter = m_thumbnailModel->numberOfFiles();
    // Given back before the signals below, so that a receiver may call changeDirectory, which
    // takes the same lock.
    m_mutex.unlock();

    if (filesAfter != filesBefore) emit signalCurrentNumberOfFilesChanged(filesAfter);
    if (changed.isEmpty()) return;
    // The preview data signal is meant for a single selected image: with none or several selected,
    // or with the change in another file, it is not sent.
    const QList<CqvZRXThumbnailObj*> selected = m_thumbnailModel->selectedObjects();
    if (selected.size() == 1 && changed.contains(selected.first()))
        emit signalThumbnailPreviewDataChanged(selected.first());
}

// ---- directory switches ----

bool CqvZRXThumbnailController::setActDirectory(const QDir& directory)
{
    // Refused before anything is touched: on false the old folder, its watch and the model are
    // unchanged, and the callers leave the history alone.
    if (!directory.exists()) return false;
    BusyScope busy(m_busy);
    // The scroll positions are filed under the folder being left, so this has to happen before
    // m_actDirectory is replaced and the model refilled. They are put back at the end, once the
    // new rows exist: going from /a to /b and back to /a finds the entry stored on leaving /a.
    if (!m_actDirectory.path().isEmpty())
        m_viewPositions.insert(m_actDirectory.absolutePath(), m_thumbnailModel->scrollPositions());
    // Rebuilt from the absolute path, so that later comparisons by path hold and no filter or
    // sorting set on the caller's QDir comes along.
    m_actDirectory = QDir(directory.absolutePath());
    putActDirectoryFilesToModel();
    // The old watch goes even when no new one follows; otherwise notices for the folder just left
    // would keep coming in.
    unwatchAll();
    if (m_visible && m_watchNewDeletedFiles) watchActDirectory();
    const auto position = m_viewPositions.constFind(m_actDirectory.absolutePath());
    if (position != m_viewPositions.constEnd()) m_thumbnailModel->setScrollPositions(position.value());
    return true;
}

bool CqvZRXThumbnailController::switchDirectory(const QDir& directory)
{
    // Copied first, because setActDirectory overwrites the member. The copy joins the history only
    // after a successful switch, so a refused folder leaves no step to go back to. Unlike
    // changeDirectory, this does not take m_mutex.
    const QDir old = m_actDirectory;
    if (!setActDirectory(directory)) return false;
    emit signalClearFilter();
    m_directoryHistory.append(old);
    emit signalLastDirectoryListChanged(true);
    return true;
}

bool CqvZRXThumbnailController::changeDirectory(CqvZRXThumbnailObj* object)
{
    if (!object) return false;
    // Signals go out after the lock is given back, so that a receiver may update the model.
    m_mutex.lock();
    const QDir old = m_actDirectory;
    const bool switched = setActDirectory(QDir(object->filePath()));
    m_mutex.unlock();
    if (!switched) return false;
    emit signalClearFilter();
    m_directoryHistory.append(old);
    emit signalLastDirectoryListChanged(true);
    return true;
}

// ---- neighbourhood caches ----

void CqvZRXThumbnailController::releaseDirectory(const QDir& directory)
{
    // The factory and the database controller are told one after the other, since each is asked by
    // folder on its own; releasing in one place here keeps the two in step.
    CqvZRXThumbnailFactory::instance().releaseDirectory(directory);
    CqvZRXThumbnailDatabaseController::instance().releaseDirectory(directory);
}

// `except` spares one subfolder, usually the one just entered. It is compared as text with the
// absolute path, so a relative path would spare nothing.
void CqvZRXThumbnailController::releaseSubdirectories(const QDir& directory, const QString& except)
{
    for (const QFileInfo& sub : subdirectoriesOf(directory)) {
        if (sub.absoluteFilePath() != except) releaseDirectory(QDir(sub.absoluteFilePath()));
    }
}

void CqvZRXThumbnailController::releaseParentAndSubdirectories()
{
    QDir parent;
    if (hasParent(m_actDirectory, &parent)) releaseDirectory(parent);
    releaseSubdirectories(m_actDirectory);
}

// Has to run before the switch, since it takes m_actDirectory as the folder being left. From /a/b
// to /a it releases /a/b and its subfolders but spares /a; from /a/b to /a/b/c it releases /a/b,
// /a and the subfolders of /a/b other than c.
void CqvZRXThumbnailController::releaseAroundForTarget(const QDir& target)
{
    const QString targetPath = target.absolutePath();
    if (targetPath == m_actDirectory.absolutePath()) return;
    releaseDirectory(m_actDirectory);
    QDir parent;
    if (hasParent(m_actDirectory, &parent) && parent.absolutePath() != targetPath) releaseDirectory(parent);
    releaseSubdirectories(m_actDirectory, targetPath);
}

void CqvZRXThumbnailController::preloadInBackground(const QDir& directory)
{
    CqvZRXThumbnailFactory::instance().preloadDirectory(directory, true);
}

// Preloads one step in each direction, the subfolders and the parent, so that the next move finds
// them under way. It reads m_actDirectory and therefore belongs after the switch. At a root there
// is only the way down.
void CqvZRXThumbnailController::refreshNeighbourhood()
{
    const SqvListing listing = listActDirectory();
    CqvZRXThumbnailFactory::instance().preloadSubdirectories(listing.directories);
    QDir parent;
    if (hasParent(m_actDirectory, &parent)) preloadInBackground(parent);
}

// The navigation methods call this before they release or switch, so that loads queued for the old
// surroundings do not hold up those of the new folder.
void CqvZRXThumbnailController::clearLoadQueues()
{
    CqvZRXProcessController::instance().clearLoadQueues();
}

// ---- navigation ----

void CqvZRXThumbnailController::openObject(CqvZRXThumbnailObj* object)
{
    // A folder is entered; for a file the whole selection is opened, not just `object`.
    if (!object) return;
    clearLoadQueues();
    if (object->isDirectory()) {
        QDir parent;
        // This parent will be two levels up after the switch and so out of reach of the
        // preloading: entering /a/b/c from /a/b releases /a.
        if (hasParent(m_actDirectory, &parent)) releaseDirectory(parent);
        if (!changeDirectory(object)) return;
        // `parent` is now the folder just left. It stays cached for the way back, while the
        // siblings of the entered folder are released.
        if (hasParent(m_actDirectory, &parent)) releaseSubdirectories(parent, m_actDirectory.absolutePath());
        refreshNeighbourhood();
        return;
    }
    if (!m_visible) return;
    releaseParentAndSubdirectories();
    openSelectedThumbnails();
}

// The target may lie anywhere and need not be a child of the current folder. That is why the
// release goes by target path and the new folder itself is preloaded too, not just its neighbours.
void CqvZRXThumbnailController::openDirectoryObject(CqvZRXThumbnailObj* object)
{
    if (!object || !object->isDirectory()) return;
    clearLoadQueues();
    releaseAroundForTarget(QDir(object->filePath()));
    changeDirectory(object);
    preloadInBackground(m_actDirectory);
    refreshNeighbourhood();
    // An empty selection tells the receivers to let go of what was selected in the old folder.
    emit signalThumbnailSelection({});
}

void CqvZRXThumbnailController::slotOneDirectoryBack()
{
    slotDirectoriesBack(1);
}

void CqvZRXThumbnailController::slotDirectoriesBack(int numberDirectories)
{
    if (numberDirectories < 1) return;
    clearLoadQueues();
    // The climb runs on a local copy and the switch follows once at the end. From /a/b/c with 2,
    // the subfolders of /a/b/c and of /a/b are released, /a becomes the current folder, and the
    // history gains one entry, /a/b/c.
    QDir level(m_actDirectory.absolutePath());
    int climbed = 0;
    for (int i = 0; i < numberDirectories; ++i) {
        QDir parent;
        // A step beyond the root is skipped and not treated as an error: asking for 5 from /a/b
        // climbs twice and ends at the root.
        if (!level.exists() || !hasParent(level, &parent)) continue;
        releaseSubdirectories(level);
        level = parent;
        ++climbed;
    }
    // Already at the top, or the folder is gone: no switch, no history entry and no signal.
    if (climbed == 0) return;
    switchDirectory(level);
    refreshNeighbourhood();
    emit signalThumbnailSelection({});
}

void CqvZRXThumbnailController::slotToLastDirectory()
{
    if (m_directoryHistory.isEmpty()) return;
    clearLoadQueues();
    // The target leaves the history, and setActDirectory is called directly: switchDirectory would
    // append the folder being left, and repeated steps back would swing between two folders.
    const QDir target = m_directoryHistory.takeLast();
    releaseAroundForTarget(target);
    setActDirectory(target);
    preloadInBackground(m_actDirectory);
    refreshNeighbourhood();
    emit signalClearFilter();
    emit signalThumbnailSelection({});
    // False once the last entry is used up, so that a control for going back can be disabled.
    emit signalLastDirectoryListChanged(!m_directoryHistory.isEmpty());
}

// ---- opening files in the scanning view ----

QString CqvZRXThumbnailController::currentSourcePath() const
{
    const SqvSourceInfo* info = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
    return info ? info->path : QString();
}

void CqvZRXThumbnailController::slotBeginOpenSelectedThumbnails()
{
    if (m_visible) releaseParentAndSubdirectories();
    openSelectedThumbnails();
}

void CqvZRXThumbnailController::openSelectedThumbnails()
{
    // Only collects the paths; they are handed over in finishToggleAnimation. The source already
    // on view is left out, so with nothing else selected the list stays empty and the toggle opens
    // no file.
    m_openFileList.clear();
    const QString sourcePath = currentSourcePath();
    CqvZRXThumbnailFactory& factory = CqvZRXThumbnailFactory::instance();
    for (CqvZRXThumbnailObj* object : m_thumbnailModel->selectedObjects()) {
        if (object->filePath() == sourcePath) continue;
        factory.keep(object);
        m_openFileList.append(object->filePath());
    }
    emit signalToggleZRX();
}

void CqvZRXThumbnailController::openFile(const QString& path)
{
    // Replaces the list, so a selection collected earlier is not opened along with it. Unlike the
    // call from the job manager, the path is taken even if it is the current source.
    m_openFileList = QStringList {path};
    CqvZRXThumbnailFactory::instance().keepFile(path);
    emit signalToggleZRX();
}

void CqvZRXThumbnailController::openFileFromJobManager(const QString& path)
{
    // A toggle from the hidden state would bring the light table up instead of leaving it, so the
    // call does nothing then.
    if (!m_visible) return;
    releaseParentAndSubdirectories();
    m_openFileList.clear();
    if (path != currentSourcePath()) m_openFileList.append(path);
    emit signalToggleZRX();
}

void CqvZRXThumbnailController::finishToggleAnimation()
{
    // With files waiting, the method returns before the action is enabled, so that no new toggle
    // starts while they are being opened; enableToggleAction is there for the time after that. The
    // list is not emptied here but at the next opening or the next collection.
    if (!m_openFileList.isEmpty()) {
        emit signalOpenFileList(m_openFileList);
        return;
    }
    enableToggleAction();
}

void CqvZRXThumbnailController::enableToggleAction()
{
    if (m_toggleAction) m_toggleAction->setEnabled(true);
}

void CqvZRXThumbnailController::triggerToggleFromPreview()
{
    // Goes through the action and not straight to toggleZRX, so that a disabled action blocks this
    // way in too.
    if (!m_visible && m_toggleAction && m_toggleAction->isEnabled()) m_toggleAction->trigger();
}

void CqvZRXThumbnailController::toggleZRX()
{
    // Flipped first: from here on m_visible means the new state, and the code below prepares for
    // it.
    m_visible = !m_visible;
    if (m_toggleAction)
        m_toggleAction->setIcon(QIcon(m_visible ? QStringLiteral(":/QV8_items/Buttons/zrx_close_BTN.png")
                                                : QStringLiteral(":/QV8_items/Buttons/zrx_BTN.svg")));
    // Closing stops both sources of updates, the timer and the watcher; a hidden light table does
    // not list its folder for them.
    if (!m_visible) {
        m_directoryTimer->stop();
        unwatchAll();
        return;
    }
    emit signalClearFilter();
    m_directoryHistory.clear();
    m_thumbnailModel->clearSelection();
    m_openFileList.clear();
    // Has to come before selectFile: a file written while the light table was closed has no row
    // until the model is brought up to date.
    updateFilesOfActDirectoryToModel();
    // the placeholder source (":/...") and scanner positions (no path) have no file to select
    const QString sourcePath = currentSourcePath();
    if (!sourcePath.isEmpty() && !sourcePath.startsWith(QLatin1String(":/")))
        m_thumbnailModel->selectFile(QFileInfo(sourcePath));
    if (m_watchThirdPartyFiles) m_directoryTimer->start(kPollIntervalMs);
    unwatchAll();
    if (m_watchNewDeletedFiles) watchActDirectory();
}

// ---- orientation and renames ----

void CqvZRXThumbnailController::setRotationAndFlip(const QString& path, bool rotation, bool flipH, bool flipV)
{
    // Paths starting with ":/" are Qt resources and not files on disk, so there is no thumbnail to
    // turn.
    if (path.startsWith(QLatin1String(":/"))) return;
    const QFileInfo info(path);
    if (!info.exists()) return;
    CqvZRXThumbnailFactory& factory = CqvZRXThumbnailFactory::instance();
    CqvZRXThumbnailObj* object = factory.objectForFile(info, true);
    factory.keep(object);
    object->setOrientation(rotation, flipH, flipV, true);
    const QString target = info.absoluteFilePath();
    for (CqvZRXThumbnailObj* link : factory.symLinkObjects()) {
        if (link != object && QFileInfo(link->filePath()).absoluteFilePath() == target)
            link->setOrientation(rotation, flipH, flipV, true);
    }
}

void CqvZRXThumbnailController::fileRenamed(CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath)
{
    if (!object) return;
    // The factory looks objects up by path, so the entry moves to the new path for links and plain
    // files alike. Only the stored row below depends on the kind of file, and the signal goes out
    // for both.
    CqvZRXThumbnailFactory::instance().rekey(object, oldPath, newPath);
    // a renamed link leaves its target and the target's stored row where they are
    if (!object->fileInfo().isSymLink())
        CqvZRXThumbnailDatabaseController::instance().fileRenamed(object, oldPath, newPath);
    emit signalFileRenamedInZRX(oldPath, newPath, object->hasRawInformation());
}

// ---- selection and attributes ----

void CqvZRXThumbnailController::slotThumbnailSelectionChanged()
{
    if (m_selectionUpdatesSuppressed) return;
    const QList<CqvZRXThumbnailObj*> selected = m_thumbnailModel->selectedObjects();
    // Receivers that set their rating or colour controls to the new selection may fire
    // slotVotingChanged or slotColorChanged in turn. While the flag is up applyToSelection ignores
    // them; otherwise a value merely shown would be written to the selected files.
    m_selectionChangeInProgress = true;
    for (CqvZRXThumbnailObj* object : selected) object->requestLoad(false);
    emit signalThumbnailSelection(selected);
    m_selectionChangeInProgress = false;
}

void CqvZRXThumbnailController::applyToSelection(int value, bool color)
{
    if (m_selectionChangeInProgress) return;
    CqvZRXProcessController& process = CqvZRXProcessController::instance();
    for (CqvZRXThumbnailObj* object : m_thumbnailModel->selectedObjects()) {
        if (color)
            object->setColor(value);
        else
            object->setVoting(value);
        // The new value is set before the row is announced and the save queued, so that both work
        // with it and not with the old one.
        m_thumbnailModel->emitEntryChanged(object);
        process.queueSave(object);
    }
}

void CqvZRXThumbnailController::slotColorChanged(int color)
{
    applyToSelection(color, true);
}

void CqvZRXThumbnailController::slotVotingChanged(int voting)
{
    applyToSelection(voting, false);
}

void CqvZRXThumbnailController::slotRecreateSelectedThumbnails()
{
    for (CqvZRXThumbnailObj* object : m_thumbnailModel->selectedObjects()) object->recreateThumbnail();
}

// ---- favourite folders ----

bool CqvZRXThumbnailController::addUserDirectory(const QDir& directory)
{
    // A folder is refused when it is already a favourite, by QDir's own comparison or by equal
    // absolute path, or when it is the root of a volume, since those are listed in the system
    // model.
    const QString path = directory.absolutePath();
    for (const QDir& existing : qAsConst(m_userDirectories)) {
        if (existing == directory || existing.absolutePath() == path) return false;
    }
    // The first five characters of a volume's entry are not part of its path and are cut off, here
    // and in refreshDirectoryModels.
    for (const auto& root : NqvPlatform::volumes()) {
        if (QDir(root.first.mid(5)).absolutePath() == path) return false;
    }
    m_userDirectories.append(directory);
    refreshUserDirectoryModel();
    return true;
}

void CqvZRXThumbnailController::slotOpenFileBrowserForAddingDirectory()
{
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, tr("Select a directory to add"),
        m_lastAddedDirectoryParent, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string.
    if (chosen.isEmpty()) return;
    QDir parent;
    // The next dialog opens beside this choice: after /photos/trip it starts in /photos. That
    // holds even when the folder is then refused as a duplicate.
    if (hasParent(QDir(chosen), &parent) && parent.exists()) m_lastAddedDirectoryParent = parent.path();
    if (addUserDirectory(QDir(chosen))) emit signalDirectoryAddedByUser();
}

void CqvZRXThumbnailController::slotRemoveSelectedUserDirectories()
{
    for (CqvZRXThumbnailObj* object : m_userDirectoryModel->selectedObjects()) {
        // The folder's object outlives its row (the factory and the strip's marks keep it): its
        // cell, should the folder come back, must not show up chosen.
        object->setDirectoryHighlight(false);
        const QString path = object->filePath();
        // Favourites are kept as they were added or read, while the rows are made from absolute
        // paths; comparing both forms finds a favourite stored as a relative path as well.
        const auto found = std::find_if(m_userDirectories.begin(), m_userDirectories.end(),
            [&](const QDir& directory) { return directory.path() == path || directory.absolutePath() == path; });
        if (found != m_userDirectories.end()) m_userDirectories.erase(found);
    }
    // Rebuilt once after the loop, which still works on the objects selected in this model.
    refreshUserDirectoryModel();
}

void CqvZRXThumbnailController::slotSystemDirectorySelectionChanged()
{
    // Keeps the two folder lists to one common selection. The check for an empty selection stops
    // the echo: when clearing the other list calls its slot, nothing is selected there and it
    // clears nothing in return.
    if (!m_systemDirectoryModel->selectedObjects().isEmpty()) m_userDirectoryModel->clearSelection();
}

void CqvZRXThumbnailController::slotUserDirectorySelectionChanged()
{
    if (!m_userDirectoryModel->selectedObjects().isEmpty()) m_systemDirectoryModel->clearSelection();
}

void CqvZRXThumbnailController::refreshUserDirectoryModel()
{
    QFileInfoList folders;
    for (const QDir& directory : qAsConst(m_userDirectories)) folders.append(QFileInfo(directory.absolutePath()));
    m_userDirectoryModel->setDirectories(folders);
}

void CqvZRXThumbnailController::refreshDirectoryModels()
{
    QFileInfoList drives;
    for (const auto& root : NqvPlatform::volumes()) drives.append(QFileInfo(root.first.mid(5)));
    m_systemDirectoryModel->setDirectories(drives);
    refreshUserDirectoryModel();
}

// ---- watching ----

void CqvZRXThumbnailController::watchActDirectory()
{
    if (m_actDirectory.exists()) m_watcher->addPath(m_actDirectory.absolutePath());
}

void CqvZRXThumbnailController::unwatchAll()
{
    const QStringList watched = m_watcher->directories() + m_watcher->files();
    // Qt prints a warning when removePaths gets an empty list, hence the check.
    if (!watched.isEmpty()) m_watcher->removePaths(watched);
}

void CqvZRXThumbnailController::slotDirectoryContentsChanged(QString directory)
{
    // A notice may still arrive for a folder that has been left meanwhile, and a rename in
    // progress would be seen halfway; both are dropped.
    if (m_renameInProgress || directory != m_actDirectory.absolutePath()) return;
    updateFilesOfActDirectoryToModel();
}

void CqvZRXThumbnailController::slotDirectoryTimerFinished()
{
    if (!m_renameInProgress) updateFilesOfActDirectoryToModel();
    // Restarted even when a rename made this round skip its update, otherwise polling would end
    // there. Closing the light table or switching the option off ends the chain.
    if (m_visible && m_watchThirdPartyFiles) m_directoryTimer->start(kPollIntervalMs);
}

void CqvZRXThumbnailController::slotWatchNewDeletedFilesChanged(bool watchFiles)
{
    m_watchNewDeletedFiles = watchFiles;
    unwatchAll();
    if (!m_visible || !watchFiles) return;
    watchActDirectory();
    // What changed while nothing was watched brought no notice, so the model catches up at once.
    updateFilesOfActDirectoryToModel();
}

void CqvZRXThumbnailController::slotWatchThirdPartyFilesChanged(bool watchFiles)
{
    m_watchThirdPartyFiles = watchFiles;
    m_directoryTimer->stop();
    if (m_visible && watchFiles) m_directoryTimer->start(kPollIntervalMs);
}

// ---- settings ----

void CqvZRXThumbnailController::setThumbnailMode(int mode)
{
    // Anything outside 0..2 becomes 1, the same range and fallback that loadSettings uses.
    m_thumbnailMode = mode >= 0 && mode <= 2 ? mode : 1;
}

void CqvZRXThumbnailController::loadSettings()
{
    const CqvParameterSet set = CqvPreferences::instance().readGroup(kSettingsGroup);
    m_sortType = checkedOrReset(readInt(set, "ZRXSortType", m_sortType), 0, 4, 0, "sortType");
    m_previewMode = checkedOrReset(readInt(set, "ZRXPreviewMode", m_previewMode), 0, 1, 0, "previewMode");
    m_thumbnailMode = checkedOrReset(readInt(set, "ZRXThumbnailMode", m_thumbnailMode), 0, 2, 1, "thumbnailMode");

    QString listView;
    set.getString("ZRXListViewSettings", listView);
    listView = listView.trimmed();
    if (!listView.isEmpty()) m_listViewSettings = QByteArray::fromBase64(listView.toLatin1());

    QString directory;
    set.getString("ZRXActDirectory", directory);
    directory = directory.trimmed();
    // The stored folder may have been deleted, or its drive may be absent, since the last run; the
    // pictures folder takes its place.
    m_actDirectory = QDir(!directory.isEmpty() && QDir(directory).exists() ? directory : picturesLocation());

    QStringList favourites;
    for (const QDir& favourite : qAsConst(m_userDirectories)) favourites.append(favourite.path());
    // The default favourites are turned into the stored form first, so that a missing key leaves
    // them in place and both cases go through the same parsing below.
    QString favouritesText = favourites.join(QLatin1Char(','));
    set.getString("ZRXUserDirectories", favouritesText);
    m_userDirectories.clear();
    for (const QString& part : favouritesText.split(QLatin1Char(','))) {
        // Splitting an empty text still yields one empty part. Skipping it makes an empty list of
        // favourites stay empty, instead of adding a folder without a path.
        if (!part.trimmed().isEmpty()) m_userDirectories.append(QDir(part.trimmed()));
    }

    // A stored 0 becomes 1 and 150000 becomes 100000, each with a warning in the debug output.
    m_thumbnailAreaHeight = clipped(
        readInt(set, "ZRXThumbnailAreaHeight", m_thumbnailAreaHeight), 1, 100000, "thumbnailAreaHeight");
    // 0 is a valid zoom and page: only negative and too large values are clipped, into 1..10000.
    const auto clippedFromZero = [](int value, const char* name) {
        // Zero is let through before clipping, which would raise it to 1: 0 stays 0, -3 becomes 1
        // and 20000 becomes 10000.
        return value == 0 ? 0 : clipped(value, 1, 10000, name);
    };
    m_zoomFactor = clippedFromZero(readInt(set, "ZRXZoomFactor", m_zoomFactor), "zoomFactor");
    m_systemDirectoryPage =
        clippedFromZero(readInt(set, "ZRXSystemDirectoryPage", m_systemDirectoryPage), "systemDirectoryPage");
    m_userDirectoryPage = clippedFromZero(readInt(set, "ZRXUserDirectoryPage", m_userDirectoryPage), "userDirectoryPage");
}

void CqvZRXThumbnailController::reloadSettings()
{
    // After the stored group was dropped nothing is left to read: the defaults take over.
    applyDefaults();
    loadSettings();
}

void CqvZRXThumbnailController::saveSettings()
{
    CqvParameterSet set;
    set.setValue("ZRXThumbnailAreaHeight", m_thumbnailAreaHeight);
    set.setValue("ZRXZoomFactor", m_zoomFactor);
    set.setValue("ZRXSystemDirectoryPage", m_systemDirectoryPage);
    set.setValue("ZRXUserDirectoryPage", m_userDirectoryPage);
    set.setValue("ZRXSortType", m_sortType);
    set.setValue("ZRXPreviewMode", m_previewMode);
    set.setValue("ZRXThumbnailMode", m_thumbnailMode);
    // The list view state is raw bytes, so it is written as Base64 text; loadSettings decodes it
    // again.
    set.setValue("ZRXListViewSettings", QString::fromLatin1(m_listViewSettings.toBase64()));
    set.setValue("ZRXActDirectory", m_actDirectory.path());
    QStringList favourites;
    for (const QDir& favourite : qAsConst(m_userDirectories)) favourites.append(favourite.path());
    set.setValue("ZRXUserDirectories", favourites.join(QLatin1Char(',')));
    CqvPreferences::instance().mergeGroup(kSettingsGroup, set, true);
}

// ---- what the lower layers ask ----

void CqvZRXThumbnailController::shutdownLoaders()
{
    // The post routine set in setUp makes the same call at exit, so the process controller has to
    // bear being shut down twice.
    CqvZRXProcessController::instance().shutdown();
}

QStringList CqvZRXThumbnailController::selectedRawFilePaths() const
{
    QStringList paths;
    for (const CqvZRXThumbnailObj* object : m_thumbnailModel->selectedObjects()) {
        if (object->hasRawInformation()) paths.append(object->filePath());
    }
    return paths;
}

CqvBitmapBase* CqvZRXThumbnailController::thumbnailBitmap(const QString& url, bool loadWhenMissing)
{
    // The factory's objects belong to the GUI thread.
    if (QThread::currentThread() != thread()) return nullptr;
    CqvZRXThumbnailObj* object = CqvZRXThumbnailFactory::instance().objectForUrl(url);
    if (!object) return nullptr;
    // The folder's stored data is loaded before the single thumbnail is asked for. Without
    // loadWhenMissing the object is taken as it stands, so the call causes no loading.
    if (loadWhenMissing && object->loadState() != 2) {
        CqvZRXThumbnailDatabaseController& store = CqvZRXThumbnailDatabaseController::instance();
        store.loadDirectory(object->directoryPath());
        store.loadThumbnail(object);
    }
    return object->bitmapClone();
}

// Asking for the instance runs setUp if there is no controller yet, so the settings are read and
// the exit routine is in place before anything reaches the controller through the link. The
// controller's destructor takes the link back.
void registerLightTable()
{
    CqvLightTableLink::registerLink(&CqvZRXThumbnailController::instance());
    CqvDocumentWindow::setLightTableBuilder(&NqvZRXLightTableAssembly::build);
}

bool CqvZRXThumbnailController::hasSingleEntry() const
{
    // Counts the rows of the proxy and not of the model behind it, so entries hidden by a filter
    // do not count.
    return m_thumbnailProxyModel && m_thumbnailProxyModel->rowCount() == 1;
}
