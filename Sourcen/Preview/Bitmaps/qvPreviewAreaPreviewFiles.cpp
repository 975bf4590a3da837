// What the preview area keeps of a prescan and of its frames: the preview files (a description
// and a PSD image per preview) in the previews folder, which of them are removed before a new
// one is written, and the state of the area with copies of its frames, stored in a preferences
// file or, for a stored raw scan, in XMP tags of the source file itself.
#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Scanner/qvScannerHelper.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewSaver.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMutexLocker>
#include <QtCore/QReadLocker>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// A file that is not there makes remove return false, which is ignored, so this may be called for
// previews that were never stored.
void removePair(const QString& base)
{
    QFile::remove(base + QStringLiteral(".xml"));
    QFile::remove(base + QStringLiteral(".psd"));
}

// Saves of one base name run in the order they were asked for, one at a time: two saves
// interleaved could leave the description of one beside the image of the other.
class CqvPreviewSaveOrder
{
public:
    static CqvPreviewSaveOrder& instance()
    {
        static CqvPreviewSaveOrder order;
        return order;
    }
    // Tickets count from 0 per base name, matching the default 0 of mServing, so the first save of
    // a name runs at once. The pending count rises here already, which lets waitForAll see a save
    // whose thread has not started yet.
    quint64 take(const QString& base)
    {
        QMutexLocker locker(&mMutex);
        ++mPending;
        return mNext[base]++;
    }
    // Blocks until the older tickets of this name are finished: with tickets 0 and 1 taken, the
    // holder of 1 sleeps until finish has raised mServing from 0 to 1. The wait releases the mutex
    // meanwhile, so other names can go on.
    void waitForTurn(const QString& base, quint64 ticket)
    {
        QMutexLocker locker(&mMutex);
        while (mServing.value(base) != ticket) mChanged.wait(&mMutex);
    }
    // Has to be called exactly once for each ticket, after the writing. A missing call would block
    // the later saves of this name and waitForAll forever.
    void finish(const QString& base)
    {
        QMutexLocker locker(&mMutex);
        ++mServing[base];
        --mPending;
        // Waiters for different names and waitForAll share one condition, so all are woken and
        // test their own condition again; waking a single one could pick a thread whose turn it is
        // not.
        mChanged.wakeAll();
    }
    // Also waits for saves that are asked for while it is waiting, as it tests the count over all
    // names and not a list taken at the start.
    void waitForAll()
    {
        QMutexLocker locker(&mMutex);
        while (mPending > 0) mChanged.wait(&mMutex);
    }

private:
    QMutex mMutex;
    QWaitCondition mChanged;
    // The next ticket to hand out per name; mServing holds the one whose turn it is. Both are
    // guarded by mMutex and their entries stay, since resetting one without the other would break
    // the match.
    QHash<QString, quint64> mNext;
    QHash<QString, quint64> mServing;
    int mPending = 0;
};

// The texts that come from files are bounded before they are parsed.
constexpr int kMaximumFrames = 10000;
} // namespace

// Source numbers in file names start at 1: index 0 gives "1". An empty text means unnumbered,
// either because the multi-image option is off or because no source is current.
QString CqvPreviewAreaStoredPreviews::previewSourceNumber()
{
    const int index = frameList().currentSourceIndex();
    return options().getMultiImageScanner() && index >= 0 ? QString::number(index + 1) : QString();
}

void CqvPreviewAreaStoredPreviews::waitForPreviewSaves()
{
    CqvPreviewSaveOrder::instance().waitForAll();
}

// Writes one preview pair, either before returning or on a thread of its own. A null bitmap or an
// empty base writes nothing. The notify flag has an effect only for a threaded save; a direct one
// ends without calling slotPreviewSavingFinished.
void CqvPreviewAreaStoredPreviews::savePreviewBitmap(const CqvBitmapBase* bitmap, const QString& base,
    const CqvRectD& area, const QRegion& valid, const QRegion& exact, bool inThread, bool notify)
{
    if (!bitmap || base.isEmpty()) return;
    CqvPreviewSaveOrder& order = CqvPreviewSaveOrder::instance();
    if (!inThread) {
        const quint64 ticket = order.take(base);
        // The direct way queues too: it blocks the caller while a threaded save of the same name
        // is still writing.
        order.waitForTurn(base, ticket);
        CqvPreviewSaver saver(const_cast<CqvBitmapBase*>(bitmap), base, area, valid, exact, false);
        saver.slotStartSaving();
        order.finish(base);
        return;
    }
    // The thread works on a copy because the callers hold the bitmap's lock only during this call;
    // afterwards the original may be changed or replaced.
    CqvBitmapBase* copy = bitmap->clone();
    if (!copy) return;
    copy->setGamma(bitmap->getGamma());
    copy->setResolution(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
    auto* saver = new CqvPreviewSaver(copy, base, area, valid, exact, true);
    auto* thread = new QThread;
    mPreviewSaverRunning = notify;
    saver->moveToThread(thread);
    // The ticket is drawn on the calling thread, before the start. Drawn inside the lambda, it
    // would follow the order in which the system happens to start the threads, not the order of
    // the requests.
    const quint64 ticket = order.take(base);
    // Runs on the saver's thread: it waits there for the older saves of the same name.
    QObject::connect(thread, &QThread::started, saver, [saver, base, ticket] {
        CqvPreviewSaveOrder& o = CqvPreviewSaveOrder::instance();
        o.waitForTurn(base, ticket);
        saver->slotStartSaving();
        o.finish(base);
    });
    // With the area object as context the lambda runs on that object's thread instead of the
    // saver's, and the connection goes away if the object is destroyed.
    if (notify)
        QObject::connect(
            saver, &CqvPreviewSaver::signalSavingFinished, &mArea.areaObject(), [this] { slotPreviewSavingFinished(); });
    // The clean-up hangs on the saver's finished signal: it ends the thread's event loop and
    // schedules the saver for deletion, and the end of the thread then does the same for the
    // thread object. Without that signal both would stay.
    QObject::connect(saver, &CqvPreviewSaver::signalSavingFinished, thread, &QThread::quit);
    QObject::connect(saver, &CqvPreviewSaver::signalSavingFinished, saver, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

namespace {
enum class EqvPreviewKind { Main, IR, Deepstack };
}

// One body for the three previews of the visible area; they differ in their suffix, their
// bitmap and what else they remove.
static void savePreviewOfKind(CqvPreviewBitmapsContext& area, EqvPreviewKind kind, bool hasBitmap, bool inThread,
    const std::function<void(const QString&, bool)>& save)
{
    // Nothing is touched during a prescan at 100 percent or without a bitmap, so the files stored
    // earlier stay in place.
    if (area.isPreview100PrescanRunning() || !hasBitmap) return;
    const bool zoomed = area.zoom().getVisibleAreaInches() != area.zoom().getAreaInches();
    const QString number = CqvPreviewAreaStoredPreviews::previewSourceNumber();
    // Zoomed views are stored only for numbered sources.
    if (zoomed && number.isEmpty()) return;
    const QString path = options().getPreviewFilePath(zoomed);
    if (path.isEmpty()) return;
    const QString suffix = kind == EqvPreviewKind::IR ? QStringLiteral("IR")
        : kind == EqvPreviewKind::Deepstack        ? QStringLiteral("Deepstack")
                                                   : QString();
    // For source 3 the infrared preview is stored under the path followed by "3IR", the main one
    // under the path followed by "3".
    const QString base = path + number + suffix;
    removePair(base);
    // A new main preview outdates the infrared pair of the same base. The infrared preview
    // therefore has to be saved after the main one; in the other order it would be deleted here.
    if (kind == EqvPreviewKind::Main) {
        removePair(base + QStringLiteral("IR"));
        removePair(base + QStringLiteral("DeepstackX"));
    }
    const QString zoomedPath = options().getPreviewFilePath(true);
    if (!zoomed && !zoomedPath.isEmpty()) {
        // A fresh whole preview makes the zoomed one stale.
        if (kind == EqvPreviewKind::Main)
            CqvPreviewAreaStoredPreviews::removeSavedPreviewFiles(zoomedPath);
        else
            removePair(zoomedPath + number + suffix);
    }
    save(base, inThread);
}

// The mutex is taken inside the callback and covers bitmap and regions together, so they fit each
// other. A threaded save holds it just for the copying, a direct one for the whole writing. Should
// the bitmap vanish between the first check and the lock, savePreviewBitmap returns on the null
// pointer.
void CqvPreviewAreaStoredPreviews::saveInBitmapPreview(bool inThread)
{
    savePreviewOfKind(mArea, EqvPreviewKind::Main, mArea.bitmaps().hasInBitmap(), inThread,
        [this](const QString& base, bool thread) {
            QMutexLocker locker(&mArea.bitmaps().inBitmapMutex());
            savePreviewBitmap(mArea.bitmaps().inBitmapLocked(), base, mArea.zoom().getVisibleAreaInches(),
                mArea.bitmaps().validRegionLocked(), mArea.bitmaps().receivedRegionLocked(), thread, false);
        });
}

// Runs on the caller's thread in any case, so the bitmap mutex is held until the files are
// written. The regions are those kept for the main bitmap, under the same mutex.
void CqvPreviewAreaStoredPreviews::saveInBitmapIRPreview()
{
    savePreviewOfKind(
        mArea, EqvPreviewKind::IR, mArea.bitmaps().hasInBitmapIR(), false, [this](const QString& base, bool) {
            QMutexLocker locker(&mArea.bitmaps().inBitmapMutex());
            savePreviewBitmap(mArea.bitmaps().inBitmapIRLocked(), base, mArea.zoom().getVisibleAreaInches(),
                mArea.bitmaps().validRegionLocked(), mArea.bitmaps().receivedRegionLocked(), false, false);
        });
}

// Takes the valid and received regions of the main bitmap, like the infrared save, but can run on
// a thread of its own.
void CqvPreviewAreaStoredPreviews::saveInBitmapDeepstackPreview(bool inThread)
{
    savePreviewOfKind(mArea, EqvPreviewKind::Deepstack, mArea.bitmaps().hasInBitmapDeepstack(), inThread,
        [this](const QString& base, bool thread) {
            QMutexLocker locker(&mArea.bitmaps().inBitmapMutex());
            savePreviewBitmap(mArea.bitmaps().inBitmapDeepstackLocked(), base,
                mArea.zoom().getVisibleAreaInches(), mArea.bitmaps().validRegionLocked(),
                mArea.bitmaps().receivedRegionLocked(), thread, false);
        });
}

void CqvPreviewAreaStoredPreviews::saveInBitmapHiResPreview(bool inThread)
{
    const QString path = options().getPreviewFilePath(false);
    if (path.isEmpty()) return;
    removePair(path + QStringLiteral("Hi"));
    // This bitmap has its own read-write lock, so other readers can go on during the save while a
    // writer has to wait.
    QReadLocker locker(&mArea.bitmaps().hiResLock());
    if (!mArea.bitmaps().hiResBitmapLocked()) return;
    // The whole area is stored here, whatever is visible, and the valid region serves as the exact
    // one too. The last argument asks for the notification at the end of a threaded save.
    savePreviewBitmap(mArea.bitmaps().hiResBitmapLocked(),
        path + QStringLiteral("Hi") + previewSourceNumber(), mArea.zoom().getAreaInches(),
        mArea.bitmaps().hiResValidRegionLocked(), mArea.bitmaps().hiResValidRegionLocked(), inThread, true);
}

void CqvPreviewAreaStoredPreviews::removeSavedPreviewFiles(const QString& basePath)
{
    // An empty base would lead to bare names such as ".xml" in the working folder.
    if (basePath.isEmpty()) return;
    for (const QString& base : {basePath, basePath + QStringLiteral("IR"), basePath + QStringLiteral("DeepstackX")})
        removePair(base);
}

// Takes an index counted from 0 and adds 1, as previewSourceNumber does. The current view decides
// whether the zoomed or the whole preview of that source is removed.
void CqvPreviewAreaStoredPreviews::removePreviewFilesOfSource(int index)
{
    // The edges are compared with a tolerance of a hundred-thousandth of the longer side, so
    // rounding does not count as a zoom. For an area of 8 by 10 inches that is 0.0001 inch.
    const double t
        = std::max(mArea.zoom().getAreaInches().width(), mArea.zoom().getAreaInches().height()) / 100000.0;
    const bool zoomed
        = std::fabs(mArea.zoom().getVisibleAreaInches().left - mArea.zoom().getAreaInches().left) > t
        || std::fabs(mArea.zoom().getVisibleAreaInches().top - mArea.zoom().getAreaInches().top) > t
        || std::fabs(mArea.zoom().getVisibleAreaInches().right - mArea.zoom().getAreaInches().right) > t
        || std::fabs(mArea.zoom().getVisibleAreaInches().bottom - mArea.zoom().getAreaInches().bottom) > t;
    const QString path = options().getPreviewFilePath(zoomed);
    if (path.isEmpty()) return;
    removeSavedPreviewFiles(path + QString::number(index + 1));
}

void CqvPreviewAreaStoredPreviews::removeNumberedPreviewFiles()
{
    const QString path = options().getPreviewFilePath(false);
    // The folder of an empty path is the working folder, whose files are not ours.
    if (path.isEmpty()) return;
    const QDir folder = QFileInfo(path).absoluteDir();
    for (const QString& name :
        folder.entryList({QStringLiteral("*.psd"), QStringLiteral("*.xml")}, QDir::Files | QDir::NoDotAndDotDot)) {
        // Unnumbered previews end with the bracket round the scanner's name.
        if (name.size() >= 5 && name.at(name.size() - 5) == QLatin1Char(')')) continue;
        // The extension takes four characters, so the fifth from the end closes the base name:
        // "a(b).psd" has a bracket there and is kept, "a(b)3.psd" has a digit and is removed.
        QFile::remove(folder.absoluteFilePath(name));
    }
}

// Fills the list with copies that the caller has to delete. Pointers already in the list are
// dropped without being deleted. A frame that cannot be read or copied is logged and skipped, so
// the list can be shorter than the area's.
void CqvPreviewAreaStoredPreviews::prepareScanFramesForExport(std::list<CqvScanFrame*>& frames) const
{
    frames.clear();
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (!frame) {
            qvDebug("CqvPreviewArea::prepareScanFramesForExport : Error: mScanFrames contains a NULL entry!");
            continue;
        }
        // The stored state keeps the docks as the user left them, not as they were recorded last.
        frame->refreshDockStates();
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        const CqvControl* control = frame->getControl();
        if (!control || !frame->getProcessListAndFilters(processes, filters)) {
            qvDebug("CqvPreviewArea::prepareScanFramesForExport : Error: Could not set process and filter list!");
            continue;
        }
        // Fetched from the original's control because it is handed to the copy separately from the
        // processes and filters.
        const QStringList blackList = control->getBlackList();
        auto* copy = new CqvScanFrame(*frame, false);
        copy->setPreviewArea(nullptr);
        // The copy gets a new control before its lists are written, so that removing inactive
        // filters below does not reach the frame the user is working on.
        copy->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        CqvControl* copyControl = copy->getControl();
        if (!copyControl) {
            qvDebug("CqvPreviewArea::prepareScanFramesForExport : Error: Could not set process and filter list!");
            // The copy is not in the list yet, so the caller would never get to delete it.
            delete copy;
            continue;
        }
        copyControl->setProcessListAndFilters(processes, filters);
        copyControl->addListToBlackList(blackList);
        copy->filters().removeFiltersInactive();
        copy->setRoutewiseFrame(mArea.getWorkflowMode() == 1);
        frames.push_back(copy);
    }
}

QString CqvPreviewAreaStoredPreviews::createPreviewAreaXml(
    const std::list<CqvScanFrame*>& frames, bool rawTag, bool neutralRotation) const
{
    // The document has one form; a raw file's tag holds the same text.
    Q_UNUSED(rawTag)
    QList<const CqvScanFrame*> list;
    for (const CqvScanFrame* frame : frames) list.append(frame);
    CqvXmlPreviewArea document;
    // With neutralRotation a default rotation is written in place of the area's current one; the
    // other values come from the area and the options either way.
    document.writePreviewArea(neutralRotation ? SqvPreviewRotation() : mArea.getPreviewRotation(),
        mArea.getRoutewiseData(), mArea.getDialogList(), mArea.isShowMasks(),
        options().getMaximumIQlrOffset(), list);
    return document.toString().toQString();
}

void CqvPreviewAreaStoredPreviews::savePreviewAreaState(const QString& prefsFilePath)
{
    CqvGlobalFrameList& list = frameList();
    const int index = list.currentSourceIndex();
    // The source file itself is used when raw files are allowed, a source is current and its
    // frames are kept in the image file. Otherwise the state goes to the preferences file.
    const bool raw = options().getQuorraRAWAllowed() && index >= 0 && list.framesStoredInImageFile(index);
    std::list<CqvScanFrame*> frames;
    prepareScanFramesForExport(frames);
    // Without a usable frame nothing is written, so an earlier stored state is not replaced by an
    // empty one.
    if (frames.empty()) return;
    const QString text = createPreviewAreaXml(frames, raw, false);
    if (raw) {
        saveToQuorraRAWTag(text);
        // The masks go into a tag of their own beside the frames; the preferences branch writes
        // just the area's text.
        CqvSingleton<CqvImageFileList>::instance().saveSingleXmpTag(QStringLiteral("file:") + list.currentSourcePath(),
            "Xmp.Velmora.MaskList", CqvSingleton<CqvMaskList>::instance().toXmlString());
    } else {
        // The backup has to come before the save, as afterwards the former state would already be
        // overwritten.
        CqvFile::createBackup(prefsFilePath);
        saveToPrefsFile(prefsFilePath, text);
    }
    // The copies belong to this method, and since the list was filled the only early return is the
    // one for an empty list.
    for (CqvScanFrame* frame : frames) delete frame;
}

bool CqvPreviewAreaStoredPreviews::saveToQuorraRAWTag(const QString& text)
{
    const QString path = frameList().currentSourcePath();
    if (CqvSingleton<CqvImageFileList>::instance().saveSingleXmpTag(
            QStringLiteral("file:") + path, "Xmp.Velmora.ScanFrames", text))
        return true;
    qvDebug(QStringLiteral("CqvPreviewArea::saveToQuorraRAWTag : Error: Could not save the settings to: ") + path);
    return false;
}

bool CqvPreviewAreaStoredPreviews::saveToPrefsFile(const QString& path, const QString& text)
{
    // Creates missing folders first, since opening a file for writing does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const SqvSaveStatus saved = NqvSaveFile::save(path, text.toUtf8());
    if (!saved.opened)
        qvDebug(QStringLiteral("CqvPreviewArea::saveToPrefsFile : Error: Could not open file for writing: ") + path);
    else if (!saved)
        qvDebug(QStringLiteral("CqvPreviewArea::saveToPrefsFile : Error: Could not write %1: %2").arg(path, saved.reason));
    return saved.ok;
}

// Puts the original frames, kept in a tag of their own, back into the tag of the current state. It
// returns false and leaves the file alone if there is no original or it cannot be parsed;
// otherwise the result tells whether the tag was written, not whether an open job was changed.
bool CqvPreviewAreaStoredPreviews::resetQuorraRAWTagOfFile(const QString& location)
{
    CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
    QString original;
    files.loadSingleXMPTag(location, QStringLiteral("Xmp.Velmora.OriginalScanFrame"), original);
    if (original.isEmpty()) return false;
    CqvXmlPreviewArea document;
    if (!document.parseText(original, location)) return false;
    SqvPreviewRotation rotation;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = true;
    int offset = -1;
    document.readPreviewArea(rotation, routewise, docks, drawMask, offset);
    const CqvXmlElement* frameElement = nullptr;
    for (const CqvXmlElement* child : document.getRoot().getChildren())
        if (child->getName().toQString() == QLatin1String("FrameList")) frameElement = child;
    // Tested before any frame is built, so a huge list costs no frames; exactly 10000 still pass.
    // A document without a frame list gets past this test with a null element.
    if (frameElement && frameElement->getChildren().size() > kMaximumFrames) {
        qvDebug(QStringLiteral("CqvPreviewArea::resetQuorraRAWTagOfFile : Error: %1 holds more than %2 frames")
                    .arg(location)
                    .arg(kMaximumFrames));
        return false;
    }
    // The frames are checked against the file they come from, not against the open source.
    std::vector<CqvScanFrame*> frames
        = CqvXmlPreviewArea::readFrameList(frameElement, CqvScannerHelper(files.loadImageInformation(location)));
    // Tags are read and written by location, but the frame list knows sources by plain path:
    // "file:/a/b.x.tif" becomes "/a/b.x.tif", and the frames are named "b.x".
    const QString path = location.startsWith(QLatin1String("file:")) ? location.mid(5) : location;
    const QString name = QFileInfo(path).completeBaseName();
    QList<const CqvScanFrame*> list;
    for (CqvScanFrame* frame : frames) {
        frame->setNameSilently(name);
        list.append(frame);
    }
    CqvXmlPreviewArea rewritten;
    rewritten.writePreviewArea(rotation, routewise, docks, drawMask, offset, list);
    // The tag receives the complete list, so the writing has to come before the surplus frames are
    // deleted below; the document's list holds the same pointers.
    const bool saved = files.saveSingleXmpTag(location, "Xmp.Velmora.ScanFrames", rewritten.toString().toQString());
    // Only the first frame stays.
    for (size_t i = 1; i < frames.size(); ++i) delete frames[i];
    frames.resize(std::min<size_t>(frames.size(), 1));
    // A source of the job still open keeps only its first frame too, and that frame becomes the
    // reset one: otherwise the next stored state would write the edited frames back.
    CqvGlobalFrameList& jobs = frameList();
    const int source = jobs.indexOfSource(path);
    // The open job is changed only after the tag has been written, so a failed write leaves both
    // as they were. The job must also be named "Untitled" and contain this source.
    if (saved && jobs.currentJobName() == QLatin1String("Untitled") && source >= 0) {
        mArea.reduceSourceToFirstFrame(source);
        // The replacement waits until the source really has one frame, because the vector holds
        // just one to put in its place.
        if (!frames.empty() && jobs.frameCountOfSource(source) == 1) {
            jobs.replaceSourceFrames(frames, source);
            // Another source's frames may be on display, and those did not change.
            if (source == jobs.currentSourceIndex()) mArea.reloadFromGlobalFrameList();
        }
    }
    for (CqvScanFrame* frame : frames) delete frame;
    return saved;
}
