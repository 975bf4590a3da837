// Opening stored image files in the scanning window: the file dialog, lists of paths with
// their progress and failure report, dropped URLs and the five recent-image actions.
#include "Window/qvPreviewUIOpen.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvMainFloater.h"
#include "Window/qvXMLSessionModifier.h"
#include "Jobs/qvXmlSession.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvLightTableLink.h"
#include "Widgets/qvMovingFadeoutWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QRegExp>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAction>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Bounds the stored list in addRecentImages, while the number of actions comes from the key list
// in createRecentImageActions. Raising one without the other gives stored paths that have no
// action, or actions that stay hidden.
constexpr int kRecentCount = 5;
constexpr int kMaxFolderDepth = 32;
constexpr int kMaxFolderFiles = 10000;
const char kRecentKey[] = "recentlyOpenedImages";

CqvFilterOptions& filterOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The name is lowered before the match because the pattern holds lower-case endings, so "SCAN.TIF"
// passes while "scan.tif.bak" does not. This looks at the name alone; whether the file exists or
// can be read is settled later.
bool isImageFileName(const QString& name)
{
    static const QRegExp pattern(QStringLiteral(".*\\.(tiff|tif|jpg|jpeg|jp2|jpf|dng)$"));
    return pattern.exactMatch(name.toLower());
}

// The second test turns away a folder that happens to be named like a picture, such as
// "holiday.tif".
bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// One dropped folder: its own image files by name ignoring case, then its subfolders depth
// first. The walk follows no links and stops, with one log line, below 32 levels or at 10,000
// files; `stopped` carries that end through the recursion.
void collectFolder(const QString& path, int depth, QStringList& result, bool& stopped)
{
    if (stopped) return;
    // The dropped folder itself is level 1, so level 32 is still read and meeting a folder at
    // level 33 ends the walk. Files gathered up to then stay in the result.
    if (depth > kMaxFolderDepth) {
        qvDebug("CqvPreviewUI::imageFilesFromUrls: folder walk stopped below %d levels", kMaxFolderDepth);
        stopped = true;
        return;
    }
    QDir folder(path);
    folder.setNameFilters({QStringLiteral("*.tiff"), QStringLiteral("*.tif"), QStringLiteral("*.jpg"),
        QStringLiteral("*.jpeg"), QStringLiteral("*.jp2"), QStringLiteral("*.jpf"), QStringLiteral("*.dng")});
    folder.setFilter(QDir::Files | QDir::NoSymLinks);
    folder.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : folder.entryInfoList()) {
        // Holds files found in folders to the same name rule as files dropped singly, so a new
        // ending has to be added both here in the filters and in isImageFileName.
        if (!isImageFileName(entry.fileName())) continue;
        // The result is shared by a whole drop, so files dropped singly before this folder and
        // files from earlier folders count towards the limit too.
        if (result.size() >= kMaxFolderFiles) {
            qvDebug("CqvPreviewUI::imageFilesFromUrls: folder walk stopped at %d files", kMaxFolderFiles);
            stopped = true;
            return;
        }
        result << entry.absoluteFilePath();
    }
    // The same QDir is now reused to list subfolders, with the sorting kept. Without the two dot
    // exclusions the walk would enter the folder itself and its parent again. A folder holding
    // b.tif, A.tif and sub/c.tif therefore gives A.tif, b.tif, sub/c.tif.
    folder.setNameFilters({});
    folder.setFilter(QDir::AllDirs | QDir::NoSymLinks | QDir::NoDot | QDir::NoDotDot);
    for (const QFileInfo& sub : folder.entryInfoList()) {
        collectFolder(sub.absoluteFilePath(), depth + 1, result, stopped);
        // Ends the remaining sibling folders as well; each caller up the recursion makes the same
        // test, so the log line is written once.
        if (stopped) return;
    }
}

// Where the file dialog starts: the folder of the file last chosen, else the user's pictures
// folder, else the home folder. A folder that does not exist (a pictures folder never made on a
// fresh machine) would leave the dialog in the program's working folder.
QString openDialogStartFolder()
{
    QString pictures = NqvSystem::getPicturesFolder();
    // QFileInfo needs a plain path, so the five characters of the prefix are cut:
    // "file:/home/a/Pictures" becomes "/home/a/Pictures".
    if (pictures.startsWith(QLatin1String("file:"))) pictures = pictures.mid(5);
    // The order of the two entries is their priority. The folder test also passes over a
    // remembered folder that has since been removed or unmounted.
    for (const QString& folder : {filterOptions().getLastOpenDirectory(), pictures})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

// Whether the file starts as a TIFF does, as every DNG does.
bool startsAsTiff(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(4);
    // Covers classic TIFF and BigTIFF, each in both byte orders. The explicit length of 4 is
    // needed because the marks contain a zero byte, at which a QByteArray built from the text
    // alone would end. A file shorter than four bytes yields a shorter head and matches none of
    // them.
    return head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4) || head == QByteArray("II+\0", 4)
        || head == QByteArray("MM\0+", 4);
}

// The reason a refused file is named with. A DNG that no reader takes at all is told so in the
// words of a DNG: the general "no picture format" would contradict the advice below the list,
// which says what kind of DNG to convert it to.
QString refusalReason(const QString& path)
{
    CqvImageFileList& files = CqvImageFileList::instance();
    const QString url = QStringLiteral("file:") + path;
    // The special wording is kept for a file that exists, has content and really begins as a TIFF.
    // A missing, empty or wrongly named ".dng" falls through to the general reason, because its
    // trouble is not the kind of DNG.
    if (path.endsWith(QStringLiteral(".dng"), Qt::CaseInsensitive) && QFileInfo(path).isFile()
        && QFileInfo(path).size() > 0 && startsAsTiff(path)) {
        // The pointer owns the reader just for this question. No reader at all and a reader that
        // declines the file are treated alike.
        const std::unique_ptr<CqvImageFileBase> reader(files.createImageFile(files.getImageFileType(url, 0)));
        if (!reader || !reader->canLoad()) return CqvPreviewUI::tr("a DNG of a kind that cannot be opened");
    }
    return files.unreadableReason(path);
}

// The document window's preview widget: the area's when it has one, else the one the document
// window built.
QWidget* documentPreview(CqvPreviewArea* area, QWidget* documentWindow)
{
    // May return null when neither source has a widget. Callers must allow for that:
    // connectOpenActions tests it before installing the filter, and the dialogs take it as having
    // no parent.
    if (QWidget* widget = area ? static_cast<QWidget*>(area->getPreviewWidget()) : nullptr) return widget;
    return documentWindow ? documentWindow->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG")) : nullptr;
}

} // namespace

CqvPreviewUIOpen::CqvPreviewUIOpen(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIOpen::~CqvPreviewUIOpen() = default;

void CqvPreviewUIOpen::createRecentImageActions()
{
    // A second call must not add another set, because the menus and the shortcuts would then meet
    // duplicate actions.
    if (!mRecentImageActions.empty()) return;
    const int keys[] = {0x31, 0x32, 0x33, 0x34, 0x35};
    for (int key : keys) {
        // The window's object owns them: its menus show them for as long as it lives.
        auto* recent = new QAction(&mUI);
        // Hidden until updateRecentActions has a stored path for it. The keys are the digits, so
        // the shortcuts run from Alt+1 for the newest image to Alt+5.
        recent->setVisible(false);
        recent->setShortcut(QKeySequence(int(Qt::ALT) | key));
        mRecentImageActions.push_back(recent);
    }
}

// Needs createRecentImageActions to have run, otherwise the loop below finds no actions to
// connect. The unique connections let it be called again, for instance once a preview widget or
// light table exists, without a slot running twice for one signal.
void CqvPreviewUIOpen::connectOpenActions()
{
    connect(
        mUI.ui().actionOpen, &QAction::triggered, this, &CqvPreviewUIOpen::slotOpen, Qt::UniqueConnection);
    if (NqvSystem::isImageFileMode())
        connect(mUI.ui().actionOriginalFile, &QAction::triggered, this, &CqvPreviewUIOpen::slotOpen,
            Qt::UniqueConnection);
    for (QAction* recent : mRecentImageActions)
        connect(recent, &QAction::triggered, this, &CqvPreviewUIOpen::slotOpenRecent, Qt::UniqueConnection);
    updateRecentActions();
    connect(&filterOptions(), &CqvFilterOptions::signalQuorraRAWAllowedChanged, this,
        &CqvPreviewUIOpen::slotQuorraRAWAllowedChanged, Qt::UniqueConnection);
    // Called once by hand, since the signal reports later changes only and the menu texts must be
    // right from the start.
    slotQuorraRAWAllowedChanged();
    connect(mUI.ui().actionZRX, &QAction::triggered, this, &CqvPreviewUIOpen::slotZRXPressed,
        Qt::UniqueConnection);
    if (CqvLightTableLink* lightTable = CqvLightTableLink::current()) {
        lightTable->setToggleAction(mUI.ui().actionZRX);
        if (QObject* source = lightTable->signalSource()) {
            // The source is known here just as a QObject, so the connections go by signature text.
            // The compiler does not check these: renaming a signal or slot, or changing its
            // parameters, breaks them at run time.
            connect(source, SIGNAL(signalToggleZRX()), this, SLOT(slotToggleZRX()), Qt::UniqueConnection);
            connect(source, SIGNAL(signalOpenFileList(QStringList)), this,
                SLOT(slotOpenFileListHDRFromZRX(QStringList)),
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
    // The light table's grid opens the files chosen there as job-manager entries.
    if (QWidget* thumbnails = mUI.getZRXThumbnailWidget())
        for (QObject* view : thumbnails->findChildren<QObject*>())
            if (view->metaObject()->indexOfSignal("signalOpenFileInfosInJobManager(QList<QUrl>)") >= 0)
                connect(view, SIGNAL(signalOpenFileInfosInJobManager(QList<QUrl>)), this,
                    SLOT(slotOpenURLlistHDR(QList<QUrl>)), Qt::UniqueConnection);
    // Drops arrive at the preview widget, which this object watches through eventFilter; without
    // accepting drops the widget would receive no drag events.
    if (QWidget* widget = documentPreview(mUI.getPreviewArea(), mUI.getDocumentWindow())) {
        widget->setAcceptDrops(true);
        widget->installEventFilter(this);
    }
}

bool CqvPreviewUIOpen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // One cast serves all three event types, because Qt derives the drag-move event from the drop
    // event and the drag-enter event from the drag-move event.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls()) return QObject::eventFilter(watched, event);
    // Must happen on entering and moving too, not just on the drop: a drag refused there is not
    // followed by a drop. Drags without URLs went on to the normal handling above.
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        // The progress and failure dialogs are modal: they must not run inside the drop.
        const QList<QUrl> urls = drop->mimeData()->urls();
        // The URLs are captured by value because the event and its data are gone when the queued
        // call runs. Naming this object as the context drops the call if it is destroyed first.
        QMetaObject::invokeMethod(this, [this, urls] { slotOpenURLlistHDR(urls); }, Qt::QueuedConnection);
    }
    return true;
}

QStringList CqvPreviewUIOpen::imageFilesFromUrls(const QList<QUrl>& urls)
{
    QStringList result;
    bool stopped = false;
    // Each URL is copied so its scheme can be changed: toLocalFile gives an empty text for a URL
    // that does not have the file scheme, as one without any scheme.
    for (QUrl url : urls) {
        url.setScheme(QStringLiteral("file"));
        const QString path = url.toLocalFile();
        // Files named directly are taken by name without checking that they exist; opening them
        // reports the missing ones. Once a folder walk has stopped, later folders add nothing, but
        // later single files are still taken.
        if (QFileInfo(path).isDir())
            collectFolder(path, 1, result, stopped);
        else if (isImageFileName(path))
            result << path;
    }
    return result;
}

void CqvPreviewUIOpen::slotOpen()
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setNameFilter(
        CqvPreviewUI::tr("Images") + QStringLiteral(" (*.tiff *.tif *.jpg *.jpeg *.jp2 *.jpf *.dng)"));
    dialog.setWindowTitle(CqvPreviewUI::tr("Open Image"));
    dialog.setDirectory(openDialogStartFolder());
    // With these options active a single file can be chosen, otherwise several. The rest of the
    // path is the same, as selectedFiles gives a list either way.
    dialog.setFileMode(CqvSingleton<CqvRWSOptions>::instance().isActive() ? QFileDialog::ExistingFile
                                                                          : QFileDialog::ExistingFiles);
    if (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        // The next dialog starts where the user went, whether or not the file there opens: after
        // a file that was refused the user looks beside it for the next one.
        if (!chosen.isEmpty()) filterOptions().setLastOpenDirectory(QFileInfo(chosen.first()).absolutePath());
        slotOpenFileListHDR(chosen);
    }
    if (mUI.getMainFloater()) mUI.getMainFloater()->setWindowState(Qt::WindowActive);
}

void CqvPreviewUIOpen::slotOpenURLlistHDR(QList<QUrl> urlList)
{
    slotOpenFileListHDR(imageFilesFromUrls(urlList));
}

// Takes its own copy of the list and shrinks it on the way: an abort cuts off the tail and refused
// files are removed. What remains at the end is what the recent list, the selection and the
// remembered folder are based on. The empty list returns before the job list is locked, so there
// is nothing to undo.
void CqvPreviewUIOpen::slotOpenFileListHDR(QStringList filePaths)
{
    if (filePaths.isEmpty()) {
        qvDebug("Error: PreviewUI: list of given files is empty.");
        return;
    }
    CqvPreviewManager* manager = mUI.getPreviewManager();
    CqvGlobalFrameList& frameList = CqvSingleton<CqvGlobalFrameList>::instance();
    // The job list must not be dragged about or edited while its sources grow.
    if (mUI.getJobManagerUI()) {
        mUI.getJobManagerUI()->setEditingLocked(true);
        mUI.getJobManagerUI()->setListActive(false);
    }
    if (manager) manager->pruneOldPreferenceFiles();

    QWidget* previewWidget = documentPreview(mUI.getPreviewArea(), mUI.getDocumentWindow());
    QProgressDialog progress(QStringLiteral("Reading image information ..."), QStringLiteral("Abort loading files"), 0,
        filePaths.size(), previewWidget);
    progress.setMinimumHeight(90);
    progress.setWindowModality(Qt::WindowModal);
    // In milliseconds: quick loads finish without the dialog flashing up.
    progress.setMinimumDuration(3000);

    QStringList failed;
    QStringList notReproduced;
    for (int i = 0; i < filePaths.size(); ++i) {
        const QString& path = filePaths.at(i);
        if (isExistingFile(path)) {
            // For a modal progress dialog this also processes pending events, which is how a click
            // on the abort button gets noticed. The test must therefore come after it.
            progress.setValue(i);
            if (progress.wasCanceled()) {
                // Files already read stay open. Aborting at index 3 of 10 keeps the first three
                // paths; the other seven were not tried, so they are not reported as failed.
                filePaths = filePaths.mid(0, i);
                break;
            }
            const QString label = CqvPreviewUI::tr("Reading image information:") + QLatin1Char(' ')
                + QFileInfo(path).fileName();
            progress.setLabelText(label);
            progress.setMinimumWidth(progress.fontMetrics().horizontalAdvance(label));
            // A file that is already a source is not loaded again, yet it still counts as opened
            // and can be selected below.
            if (frameList.indexOfSource(path) == CqvGlobalFrameList::kNoSource) {
                QString error;
                // The frames the file was left with come back with it.
                if (manager)
                    manager->loadFrameSettingsForFile(error, path);
                else
                    frameList.addImageFileSource(path, QString(), &error);
                // What the file's stored settings asked for and this system could not give.
                if (!error.isEmpty() && filterOptions().getShowWarningQuorraRAWSettings()) notReproduced << error;
            }
        }
        // Success is judged by the list and not by the error text, since a file may open and still
        // leave a message about its settings. A path that does not exist skips the loading above
        // and normally ends up here.
        if (frameList.indexOfSource(path) == CqvGlobalFrameList::kNoSource) failed << path;
    }
    progress.setValue(filePaths.size());

    if (!failed.isEmpty()) {
        QString text = CqvPreviewUI::tr("The following images could not be opened:") + QStringLiteral("\n\n");
        bool dng = false;
        for (const QString& path : failed) {
            // The reader's reason, where it knows one, follows the path on its line.
            const QString reason = refusalReason(path);
            text += reason.isEmpty() ? path : path + QStringLiteral(" (") + reason + QLatin1Char(')');
            text += QLatin1Char('\n');
            // Removes one occurrence for each failure, so a path given twice, and refused twice,
            // is gone completely.
            filePaths.removeOne(path);
            dng = dng || path.endsWith(QStringLiteral(".dng"), Qt::CaseInsensitive);
        }
        const QString advice = dng
            ? CqvPreviewUI::tr(
                "Raw DNG images and linear DNG images with lossy compression are not supported. "
                "Please convert them to lossless linear DNG format.")
            : QString();
        showMessageBox(
            previewWidget, CqvPreviewUI::tr("Warning"), text, advice, QString::fromLatin1(kWarningIconPath));
    }
    if (!notReproduced.isEmpty()) {
        QString details;
        for (const QString& text : qAsConst(notReproduced)) details += text + QLatin1Char('\n');
        // The answer from the dialog becomes the option that the loop above consults, so the user
        // can turn this warning off for later loads.
        filterOptions().setShowWarningQuorraRAWSettings(
            showDetailedWarning(previewWidget, CqvPreviewUI::tr("Warning"),
                CqvPreviewUI::tr("Some settings from the RIR Raw files could not be reproduced on your "
                                 "system. Please check the "
                                 "details below."),
                details));
    }

    addRecentImages(filePaths);
    // The list may be empty after failures or an abort. The file test is still needed, because a
    // path already among the sources is not refused even when its file has since vanished.
    if (!filePaths.isEmpty() && isExistingFile(filePaths.first())) {
        if (manager) manager->selectSource(frameList.indexOfSource(filePaths.first()), filePaths.size());
        filterOptions().setLastOpenDirectory(QFileInfo(filePaths.first()).absolutePath());
    }
    if (mUI.getJobManagerUI()) {
        mUI.getJobManagerUI()->setListActive(true);
        // Unlocks editing unless a scan is running, in which case the lock has to stay. Returning
        // early between the locking and this point would leave the job list locked and inactive.
        mUI.getJobManagerUI()->setEditingLocked(mUI.services().isScannerOperationRunning());
    }
    // The picture the list made current may be loading already: its end opens the command.
    mUI.setZRXActionEnabled(!mUI.operationState().isBusy());
}

void CqvPreviewUIOpen::addRecentImages(const QStringList& paths)
{
    QSettings settings;
    QStringList recent = settings.value(QLatin1String(kRecentKey)).toStringList();
    // Each path is put in front, so the last one given ends up newest. With a, b, c, d, e stored,
    // opening c and f gives f, c, a, b, d: c moves instead of appearing twice, and e falls off the
    // end.
    for (const QString& path : paths) {
        recent.removeAll(path);
        recent.prepend(path);
    }
    while (recent.size() > kRecentCount) recent.removeLast();
    settings.setValue(QLatin1String(kRecentKey), recent);
    NqvSaveFile::syncSettings(settings);
    updateRecentActions();
}

void CqvPreviewUIOpen::updateRecentActions()
{
    const QStringList recent = QSettings().value(QLatin1String(kRecentKey)).toStringList();
    // The stored list may be longer or shorter than expected, so both limits apply before any
    // entry is read.
    const int used = std::min(int(recent.size()), kRecentCount);
    for (int i = 0; i < int(mRecentImageActions.size()); ++i) {
        QAction* action = mRecentImageActions.at(size_t(i));
        if (i < used) {
            action->setText(QFileInfo(recent.at(i)).fileName());
            action->setData(recent.at(i));
        } else {
            // A stale path must not survive in an unused action; slotOpenRecent does nothing for
            // an action without one.
            action->setData(QVariant());
        }
        action->setVisible(i < used);
    }
}

void CqvPreviewUIOpen::slotOpenRecent()
{
    auto* action = qobject_cast<QAction*>(sender());
    // Copied out of the action first, because recording the image below rewrites the data of the
    // actions.
    const QString path = action ? action->data().toString() : QString();
    if (path.isEmpty() || !isExistingFile(path)) return;
    if (CqvLightTableLink::isShown()) {
        CqvLightTableLink::current()->openFile(path);
        return;
    }
    slotOpenFileListHDR({path});
    filterOptions().setLastOpenDirectory(QFileInfo(path).absolutePath());
    // Moves the chosen image to the front even when it was refused, as slotOpenFileListHDR records
    // just the paths that opened.
    addRecentImages({path});
}

// Queues one change for each stored job file, as a triple of job path, old image path and new
// image path, and sees that one worker is there to fetch them through takeNextSessionRename. The
// job files are listed before the mutex is taken, so a worker asking for its next entry does not
// wait for that.
void CqvPreviewUI::queueSessionRenames(const QString& oldPath, const QString& newPath)
{
    const QStringList jobFiles = CqvXmlSession::listSessionFiles(true);
    QThread* thread = nullptr;
    {
        QMutexLocker lock(&mSessionRenameMutex);
        for (const QString& name : jobFiles)
            mPendingSessionRenames.append({CqvXmlSession::sessionFilePath(QFileInfo(name).completeBaseName()), oldPath, newPath});
        // The queue and the worker pointer change under the same mutex. Either the running worker
        // still finds the new entries, or it has already cleared the pointer and a new one is
        // started here; entries cannot slip in between the two.
        if (mSessionModifier.load() == nullptr) {
            thread = new QThread;
            mSessionModifier.store(new CqvXMLSessionModifier(this, thread));
            ++mSessionModifiersStarted;
        }
    }
    // Started after the mutex is released, so the new worker's first request need not wait for
    // this call.
    if (thread) thread->start(QThread::InheritPriority);
}

QStringList CqvPreviewUI::takeNextSessionRename()
{
    QMutexLocker lock(&mSessionRenameMutex);
    const QStringList next = mPendingSessionRenames.isEmpty() ? QStringList() : mPendingSessionRenames.takeFirst();
    // Anything but three non-empty texts ends the worker, which no longer touches the window
    // after it: an empty old path would be "found" between every two characters of the job.
    const bool usable = next.size() == 3 && std::none_of(next.begin(), next.end(), [](const QString& t) { return t.isEmpty(); });
    if (!usable) {
        // Cleared while the mutex is still held. Doing it after the release would let
        // queueSessionRenames add entries for a worker that is about to end.
        mSessionModifier.store(nullptr);
        return QStringList();
    }
    return next;
}

void CqvPreviewUIOpen::slotQuorraRAWAllowedChanged()
{
    // The suffix brings its own leading space, so "48 Bit RIR" becomes "48 Bit RIR RAW". The texts
    // below are built anew each time, not extended, so repeated changes do not pile up suffixes.
    const QString raw = filterOptions().getQuorraRAWAllowed() ? QLatin1Char(' ')
            + CqvPreviewUI::tr("RAW",
                "Extension for output color formats if RIR RAW is activated; added to normal hdr-menu entry "
                "strings")
                                                              : QString();
    mUI.ui().actionColor16HDR->setText(CqvPreviewUI::tr("16 Bit RIR") + raw);
    mUI.ui().actionColor32Quorra->setText(CqvPreviewUI::tr("32 Bit Quorra") + raw);
    mUI.ui().actionColor48HDR->setText(CqvPreviewUI::tr("48 Bit RIR") + raw);
    mUI.ui().actionColor64Quorra->setText(CqvPreviewUI::tr("64 Bit Quorra") + raw);
}

void CqvPreviewUI::slotBitmapDataWithoutScanningAvailable()
{
    const QList<QToolButton*> buttons = mToolBars->toolButtonsOfAction(mUi.actionScanStart);
    if (buttons.isEmpty() || !mDocumentWindow) return;
    const QSize s = buttons.first()->iconSize();
    const QRect b = buttons.first()->geometry();
    const QRect d = mDocumentWindow->geometry();
    const QPixmap pixmap = QIcon(QStringLiteral(":/QV8_items/Buttons/bluescan.svg")).pixmap(64, 64);
    // Works in the coordinates of the document window's parent, which is also the parent of the
    // animation. With the window at x 100, a button at x 10 that is 40 wide and an icon 32 wide,
    // the icon starts at 100 + 10 + 4 = 114.
    const QPoint p(d.x() + b.x() + (b.width() - s.width()) / 2, d.y() + b.y());
    auto* animation = new CqvMovingFadeoutWidget(mDocumentWindow->parentWidget());
    animation->setDuration(1000);
    // The picture shrinks from 64 to 32 pixels. For the same numbers the start is at 114 - 16 =
    // 98, so both rectangles are centred on x 130 and the picture does not drift sideways.
    animation->moveAndFadeOut(pixmap, QRect(p.x() - (64 - s.width()) / 2, p.y(), 64, 64), QRect(p, QSize(32, 32)));
}

bool CqvPreviewUIOpen::refreshPreviewOnAltClick()
{
    if (CqvLightTableLink::isShown()) return false;
    // Alt must be held without Shift; other keys such as Ctrl are ignored. Returning true tells
    // slotZRXPressed that the click has been used up.
    if ((QGuiApplication::keyboardModifiers() & (Qt::AltModifier | Qt::ShiftModifier)) != Qt::AltModifier) return false;
    mUI.ui().actionPrescanStart->trigger();
    QMessageBox box;
    box.setInformativeText(CqvPreviewUI::tr("Refreshing preview..."));
    box.setStandardButtons(QMessageBox::NoButton);
    box.setIconPixmap(QPixmap(QString::fromLatin1(kWarningIconPath)).scaled(80, 80));
    // Has to be armed before exec, which blocks until the box closes. The box has no buttons, so
    // this timer is what ends it after a second.
    QTimer::singleShot(1000, &box, &QMessageBox::accept);
    box.exec();
    return true;
}

void CqvPreviewUIOpen::slotZRXPressed()
{
    if (refreshPreviewOnAltClick()) return;
    // Shift alone opens the file dialog, but just while the light table is hidden. Alt and Shift
    // together match neither test and toggle as a plain click does.
    if (!CqvLightTableLink::isShown()
        && (QGuiApplication::keyboardModifiers() & (Qt::AltModifier | Qt::ShiftModifier)) == Qt::ShiftModifier) {
        slotOpen();
        return;
    }
    // Blocks further clicks while the change is under way. It is enabled again once the change is
    // done, or at the end of slotToggleZRX when there is no light table.
    mUI.ui().actionZRX->setEnabled(false);
    slotToggleZRX();
}

void CqvPreviewUIOpen::slotToggleZRX()
{
    CqvLightTableLink* lightTable = CqvLightTableLink::current();
    if (lightTable)
        lightTable->toggleZRX();
    else
        qvDebug("CqvPreviewUI::slotToggleZRX: no light table to show");
    // An open history strip goes first; the controls follow the light table once it has gone.
    CqvHistoryWidget* history
        = mUI.getDocumentWindow() ? mUI.getDocumentWindow()->getHistoryWidget() : nullptr;
    if (history && mUI.getDocumentWindow()->isHistoryWidgetVisible()) {
        // Connected before the strip is toggled so that its signal is not missed, and uniquely
        // because this runs at each toggle with an open strip. In this branch syncWithLightTable
        // is left out, as the controls wait for that signal.
        connect(history, &CqvHistoryWidget::signalVisibilityChanged, &mUI.zoom(),
            &CqvPreviewUIZoom::slotHistoryWidgetVisibilityChanged, Qt::UniqueConnection);
        // The area must know of the resize before the strip starts to change the space it has.
        if (CqvPreviewArea* area = mUI.getPreviewArea()) area->zoom().beginResize();
        mUI.getDocumentWindow()->toggleHistoryWidget();
    } else {
        mUI.syncWithLightTable();
    }
    // Without a light table nobody else would enable the button again.
    if (!lightTable) mUI.ui().actionZRX->setEnabled(true);
}

void CqvPreviewUIOpen::slotCloseZRX()
{
    // Goes through the action rather than straight to slotToggleZRX, so closing also disables the
    // button as a click does.
    mUI.ui().actionZRX->trigger();
}

void CqvPreviewUIOpen::slotOpenFileListHDRFromZRX(QStringList filePaths)
{
    mUI.ui().actionZRX->setEnabled(false);
    slotOpenFileListHDR(filePaths);
    // Needed although slotOpenFileListHDR ends with the same call: for an empty list it returns
    // early, and the button disabled above would stay so.
    mUI.setZRXActionEnabled(!mUI.operationState().isBusy());
}
