/*
 * Keeps two lists in step: the image sources, which own the frames, and the rows of the job
 * manager, which point at a source and a frame index inside it. A frame enters through
 * addScanFrame(), which appends it to its source and then inserts a row; removal takes the row
 * first and the frame after it. Changes to the rows are bracketed by begin and end calls on the
 * model, which reads the same row list. A built-in placeholder source stands in when no source is
 * open, so lookups through resolveSource() or currentSource() need no null check. init() must have
 * run before the other methods, and rows must go before the source they point at.
 */
#include "Jobs/qvGlobalFrameList.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrModel.h"
#include "Jobs/qvJobMgrProxyModel.h"
#include "Jobs/qvXmlSession.h"
#include "Control/qvTaskControl.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
const QString kUntitled = QStringLiteral("Untitled");

// A Qt resource path. buildPlaceholder() stores this string in the placeholder's record and
// indexOfSource() compares against it, so both must take it from here.
QString placeholderPath()
{
    return QStringLiteral(":/%1").arg(QStringLiteral("standard.jpg"));
}

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A source may hold empty slots, so a null frame is legal here and counts as motive code 0.
int motiveCodeOf(const CqvScanFrame* frame)
{
    return frame ? frame->getMotiveCode() : 0;
}
} // namespace

CqvGlobalFrameList::CqvGlobalFrameList()
{
    init();
}

CqvGlobalFrameList::~CqvGlobalFrameList()
{
    // Goes before the deletes below: it resets the rows through mModel and sets the job filter
    // through mProxyModel.
    clear(false);
    delete mModel;
    mModel = nullptr;
    delete mProxyModel;
    mProxyModel = nullptr;
    mPlaceholder.reset();
    disconnect(&options(), nullptr, this, nullptr);
}

// ---- lifecycle ----------------------------------------------------------------------------

void CqvGlobalFrameList::init()
{
    // This block runs once per object. The names and the source index below it are reset on later
    // calls too, which is what clear(true) uses.
    if (!mInitialised) {
        // Frames and their thumbnail controls leave the task control when the list goes at
        // exit, so the task control must outlive the list: it is made first.
        CqvSingleton<CqvTaskControl>::instance();
        // currentSource() and resolveSource() fall back on the placeholder, so it must exist
        // before anything asks for a source.
        buildPlaceholder();
        mSourceSwitchInProgress = false;
        mPreviewReloadPending = false;
        mDefaultThumbnail = QImage(kThumbnailSide, kThumbnailSide, QImage::Format_ARGB32_Premultiplied);
        mDefaultThumbnail.fill(Qt::transparent);
        CqvFilterOptions& shared = options();
        connect(&shared, &CqvFilterOptions::signalUpdateAllThumbnails, this,
            &CqvGlobalFrameList::slotUpdateAllThumbnails, Qt::UniqueConnection);
        connect(&shared, &CqvFilterOptions::signalCMSInputFileProfileChanged, this,
            &CqvGlobalFrameList::slotCurrentCMSInputFileProfileChanged, Qt::UniqueConnection);
        connect(&shared, &CqvFilterOptions::signalCMSInputKodachromeProfileChanged, this,
            &CqvGlobalFrameList::slotCurrentCMSInputKodachromeProfileChanged, Qt::UniqueConnection);
        // The model gets the address of mEntries, not a copy. The list is therefore changed in
        // place and never without telling the model.
        mModel = new CqvJobMgrModel(&mEntries);
        mProxyModel = new CqvJobMgrProxyModel();
        mProxyModel->setSourceModel(mModel);
        mModel->setProxyModel(mProxyModel);
        mInitialised = true;
        mProcessOnlySelected = false;
    }
    // Comes after the block above, so that on the first call the new proxy model already exists
    // and receives the filter.
    setCurrentJobName(kUntitled);
    mSessionName = kUntitled;
    mCurrentSourceIndex = kPlaceholderIndex;
}

void CqvGlobalFrameList::buildPlaceholder()
{
    auto* record = new SqvSourceInfo;
    record->path = placeholderPath();
    CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
    record->head = files.loadImageInformation(QStringLiteral("file:") + record->path);
    record->bitmap.reset(
        files.loadBitmap(QStringLiteral("file:") + QStringLiteral(":/thumb_%1").arg(QStringLiteral("standard.jpg"))));
    record->inputProfilePath = bufferEmbeddedProfile(record->head);
    // The far corner (width, height) in pixels is converted with the head's own resolution, which
    // gives the image area in physical units.
    const CqvSizeT<int> size = record->head.getSize();
    record->area =
        SqvSourceInfo::normalisedArea(record->head.pixelToPhysical(CqvPointT<int>(size.width, size.height)));
    // The source takes ownership of the record. It is kept outside mSources, so it is not counted,
    // and searches through that list do not find it.
    mPlaceholder = std::make_unique<SqvFrameListSource>(record);
}

QString CqvGlobalFrameList::bufferEmbeddedProfile(const CqvBitmapHead& head)
{
    QString name = head.getProfile().getDescription();
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    // A profile without a description is taken as no embedded profile and nothing is written. A
    // failed write also ends in an empty path, so callers cannot tell the two apart by the result.
    if (name.isEmpty()) return QString();
    const QString path = CqvFilterOptions::writeEmbeddedProfileFile(head.getProfile());
    if (path.isEmpty()) qvDebug("Warning: failed to buffer an embedded .icc profile");
    return path;
}

// Drops rows, job names, sources and the held-back picture. Without reinitialise the source index
// keeps its old value, but with mSources empty currentSource() still answers with the placeholder.
void CqvGlobalFrameList::clear(bool reinitialise)
{
    // Rows hold plain pointers to their source, so they go before the sources are deleted below.
    removeAllEntries();
    mJobNames.clear();
    setCurrentJobName(kUntitled);
    mSessionName = kUntitled;
    qDeleteAll(mSources);
    mSources.clear();
    forgetReplacedPicture();
    if (reinitialise) init();
}

// Empties the job manager without closing anything: the sources stay in mSources with their
// frames, while the rows, the names and the current index go back to the placeholder.
void CqvGlobalFrameList::resetToPlaceholder()
{
    removeAllEntries();
    setCurrentJobName(kUntitled);
    mSessionName = kUntitled;
    mCurrentSourceIndex = kPlaceholderIndex;
    addPlaceholderEntries();
    // Sent last, so that receivers already find the new index and the placeholder's rows.
    emit signalCurrentSourceChanged(kPlaceholderIndex);
}

// ---- sources ------------------------------------------------------------------------------

SqvFrameListSource* CqvGlobalFrameList::resolveSource(int index) const
{
    // With three sources, index 2 gives the last one, -2 the current one, and 3, -1 or -3 the
    // placeholder. Use sourceAt() where a bad index must be noticed, since that returns null
    // instead.
    if (index == kCurrentIndex) return currentSource();
    return index >= 0 && index < mSources.size() ? mSources.at(index) : mPlaceholder.get();
}

SqvFrameListSource* CqvGlobalFrameList::sourceAt(int index) const
{
    return index >= 0 && index < mSources.size() ? mSources.at(index) : nullptr;
}

SqvSourceInfo* CqvGlobalFrameList::sourceInfo(int index) const
{
    return resolveSource(index)->info.get();
}

SqvFrameListSource* CqvGlobalFrameList::currentSource() const
{
    return mCurrentSourceIndex >= 0 && mCurrentSourceIndex < mSources.size() ? mSources.at(mCurrentSourceIndex)
                                                                             : mPlaceholder.get();
}

QString CqvGlobalFrameList::currentSourcePath()
{
    // Pulls an index past the end back to the last source: with two sources, 4 becomes 1. With
    // none it becomes -1, which is the placeholder index. This correction is why the method is not
    // const.
    if (mCurrentSourceIndex > mSources.size() - 1) mCurrentSourceIndex = mSources.size() - 1;
    return currentSource()->info->path;
}

int CqvGlobalFrameList::currentSourceKey() const
{
    const SqvFrameListSource* source = currentSource();
    // The placeholder's own key is not reported, so a caller cannot mistake it for that of an
    // opened source.
    return source == mPlaceholder.get() ? kNoSource : source->info->key;
}

const QList<CqvScanFrame*>& CqvGlobalFrameList::currentSourceFrames() const
{
    return currentSource()->frames;
}

void CqvGlobalFrameList::setCurrentSource(int index, bool silent)
{
    // The placeholder cannot be chosen here, because -1 is refused like any other index outside
    // the list. resetToPlaceholder() is the way back to it.
    if (index < 0 || index >= mSources.size()) return;
    // Choosing the current source again does nothing when silent, but otherwise still sends the
    // signal, so a caller can force a refresh.
    if (index == mCurrentSourceIndex && silent) return;
    mCurrentSourceIndex = index;
    if (!silent) emit signalCurrentSourceChanged(index);
}

int CqvGlobalFrameList::indexOfSource(const QString& path) const
{
    // The placeholder answers with -1 and an unknown path with -3. Both are negative, so
    // hasSourcePath() is false for either.
    if (path == placeholderPath()) return kPlaceholderIndex;
    for (int i = 0; i < mSources.size(); ++i)
        if (mSources.at(i)->info->path == path) return i;
    return kNoSource;
}

SqvFrameListSource* CqvGlobalFrameList::sourceByKey(int key) const
{
    // An unknown key gives -3, which sourceAt() turns into null.
    return sourceAt(indexOfSourceKey(key));
}

int CqvGlobalFrameList::indexOfSourceKey(int key) const
{
    for (int i = 0; i < mSources.size(); ++i)
        if (mSources.at(i)->info->key == key) return i;
    return kNoSource;
}

int CqvGlobalFrameList::frameCountOfSource(int index) const
{
    const SqvFrameListSource* source = resolveSource(index);
    return source ? source->frameCount() : 0;
}

int CqvGlobalFrameList::sourceIndexOfEntry(int entry) const
{
    const CqvGlobalFrameListEntry* item = entryAt(entry);
    // The result is -1 for a missing row and also for a row of the placeholder, as that source is
    // not in mSources.
    return item ? int(mSources.indexOf(item->getSource())) : -1;
}

QString CqvGlobalFrameList::sourcePathOfEntry(int entry) const
{
    const CqvGlobalFrameListEntry* item = entryAt(entry);
    // A missing row, or one without a source, yields the placeholder's path rather than an empty
    // string.
    return (item && item->getSource() ? item->getSource() : mPlaceholder.get())->info->path;
}

SqvSourceInfo* CqvGlobalFrameList::sourceInfoOfScanFrame(const CqvScanFrame* frame) const
{
    const CqvGlobalFrameListEntry* entry = entryOfScanFrame(frame);
    // The frame is found through its row. A frame that sits in a source but has no row gives null.
    return entry && entry->getSource() ? entry->getSource()->info.get() : nullptr;
}

int CqvGlobalFrameList::histogramTagOfScanFrame(const CqvScanFrame* frame) const
{
    const SqvSourceInfo* info = sourceInfoOfScanFrame(frame);
    // A head that does not say its bits (one that could not be read) counts as 8: a tag of 0
    // would leave the histogram view a single bin.
    const int bits = info ? int(info->head.getBitsPerChannel()) : 0;
    return bits > 0 ? bits : 8;
}

QList<int> CqvGlobalFrameList::sourceIndicesCurrentFirst() const
{
    // With source 2 current out of four, the order is 2, 0, 1, 3. The first element is -1 when the
    // placeholder is current, so users of the list must accept that index.
    QList<int> indices {mCurrentSourceIndex};
    for (int i = 0; i < mSources.size(); ++i)
        if (i != mCurrentSourceIndex) indices.append(i);
    return indices;
}

bool CqvGlobalFrameList::framesStoredInImageFile(int index) const
{
    const SqvSourceInfo* info = sourceInfo(index);
    // The empty test is needed because a source without any paths would otherwise compare equal.
    return !info->path.isEmpty() && info->path == info->previewXmlPath;
}

bool CqvGlobalFrameList::sourceScanModeSupportsIR(int index) const
{
    bool supports = false;
    const CqvParameterSet& set = sourceInfo(index)->head.getParameterSet();
    set.getValue("ScanModeSupportsIR", supports);
    return supports;
}

QString CqvGlobalFrameList::inputProfilePath(int filmType, int index) const
{
    const SqvSourceInfo* info = sourceInfo(index);
    // Film type 2 has a profile path of its own; the other film types share the input profile
    // path.
    return filmType == 2 ? info->kodachromeProfilePath : info->inputProfilePath;
}

void CqvGlobalFrameList::setInputProfilePath(int filmType, const QString& path, int index)
{
    // An index outside the list ends at the placeholder, so the path is then stored in the
    // placeholder's record.
    SqvSourceInfo* info = sourceInfo(index);
    (filmType == 2 ? info->kodachromeProfilePath : info->inputProfilePath) = path;
}

void CqvGlobalFrameList::addScanPositionSource(
    int key, CqvScanFrame* frame, CqvBitmapBase* bitmap, int rotation, bool mirrored)
{
    // Keys are unique among scan positions. Ownership has already passed to this method, so a
    // duplicate must delete both objects.
    if (hasSourceKey(key)) {
        delete frame;
        delete bitmap;
        return;
    }
    // The first real source replaces whatever rows were shown for the placeholder. The
    // placeholder's frames themselves are kept.
    if (mSources.isEmpty()) removeAllEntries();
    auto* record = new SqvSourceInfo;
    record->key = key;
    record->rotation = rotation;
    record->mirrored = mirrored;
    record->bitmap.reset(bitmap);
    // Keeps the sources sorted by key: with keys 1 and 3 in the list, key 2 goes to position 1.
    int position = 0;
    while (position < mSources.size() && mSources.at(position)->info->key < key) ++position;
    mSources.insert(position, new SqvFrameListSource(record));
    // The insertion shifts the sources from this position on, so the index moves along to keep
    // naming the same source. The placeholder index -1 is below any position and stays.
    if (mCurrentSourceIndex >= position) ++mCurrentSourceIndex;
    // The source must already be in mSources, because addScanFrame() looks it up by position. As
    // it has no rows yet, the frame lands in the current job.
    addScanFrame(frame, mDefaultThumbnail, position, false);
    if (position < mEntries.size()) updateEntryThumbnail(position);
    emit signalSourceListUpdated();
}

void CqvGlobalFrameList::removeSource(int index)
{
    if (index < 0 || index >= mSources.size()) return;
    SqvFrameListSource* source = mSources.at(index);
    // Runs backwards, so taking a row does not shift those still to be visited. The rows must be
    // gone before the source they point at is deleted.
    for (int row = mEntries.size() - 1; row >= 0; --row)
        if (mEntries.at(row)->getSource() == source) takeEntryAt(row);
    // The held-back picture belongs to this source and could no longer be given back.
    if (source->info->key == mReplacedKey) forgetReplacedPicture();
    delete mSources.takeAt(index);
    if (!mSources.isEmpty()) {
        // Keeps the index on the same source: with source 2 current, removing source 0 makes it 1.
        if (index < mCurrentSourceIndex) --mCurrentSourceIndex;
        // Applies when the current source was the last one and was removed: of four sources with
        // index 3 current, three remain and the index becomes 2.
        if (mCurrentSourceIndex == mSources.size()) --mCurrentSourceIndex;
    } else {
        setCurrentJobName(kUntitled);
        mSessionName = kUntitled;
        mCurrentSourceIndex = kPlaceholderIndex;
        // Rows of the multi-image scanner stand for holder positions, so the placeholder gets none
        // in that mode.
        if (!options().getMultiImageScanner()) addPlaceholderEntries();
    }
    emit signalSourceListUpdated();
}

void CqvGlobalFrameList::removeEmptySources()
{
    // Path and key are noted first, since the removals shift the indices and an index alone would
    // not show whether the current source is still the same.
    const QString path = currentSourcePath();
    const int key = currentSourceKey();
    // Counts down because removeSource() shortens the list. It also sends signalSourceListUpdated
    // for each source removed.
    for (int i = mSources.size() - 1; i >= 0; --i)
        if (mSources.at(i)->frames.isEmpty()) removeSource(i);
    // Scan positions are told apart by key, image files by path. A mere shift of the current index
    // therefore sends no signal.
    const bool changed = options().getMultiImageScanner() ? currentSourceKey() != key : currentSourcePath() != path;
    if (changed) emit signalCurrentSourceChanged(mCurrentSourceIndex);
}

void CqvGlobalFrameList::restoreSourceRotations(const QList<SqvSourceInfo>& records)
{
    for (const SqvSourceInfo& record : records) {
        // Records are matched by path. One whose file is not open, or that names the placeholder,
        // finds no source and is skipped.
        SqvFrameListSource* source = sourceAt(indexOfSource(record.path));
        if (!source) continue;
        source->info->rotation = record.rotation;
        source->info->mirrored = record.mirrored;
    }
}

void CqvGlobalFrameList::replaceSourceFrames(const std::vector<CqvScanFrame*>& frames, int index)
{
    // Only indices past the end are refused here. Negative ones go on to resolveSource(), which
    // knows the current source and the placeholder.
    if (index >= mSources.size()) return;
    SqvFrameListSource* source = resolveSource(index);
    if (int(frames.size()) != source->frameCount()) return;
    // The copies come first: the caller may hand back frames that this source still holds.
    const QString inputFileName = QStringLiteral("file:") + source->info->path;
    QList<CqvScanFrame*> copies;
    for (CqvScanFrame* frame : frames) {
        // The copy keeps the docks where the user left them, not where they stood when last recorded.
        if (frame) frame->refreshDockStates();
        // A null frame stays an empty slot, so the later ones keep their positions.
        CqvScanFrame* copy = frame ? CqvScanFrame::createCopy(*frame, false) : nullptr;
        if (copy) {
            copy->setPreviewArea(nullptr);
            copy->connectToOptions();
            copy->setInputFileName(inputFileName);
        }
        copies.append(copy);
    }
    // Frames are swapped in place, so the source's three lists keep equal length and the frame
    // indices held by the rows stay valid. Deleting an empty slot does nothing.
    for (int i = 0; i < copies.size(); ++i) {
        delete source->frames.at(i);
        source->frames[i] = copies.at(i);
    }
}

void CqvGlobalFrameList::renameSourceFile(const QString& oldPath, const QString& newPath,
    const QString& oldPreviewXmlPath, const QString& newPreviewXmlPath)
{
    SqvFrameListSource* source = nullptr;
    for (SqvFrameListSource* candidate : qAsConst(mSources))
        if (candidate->info->path == oldPath) {
            source = candidate;
            break;
        }
    if (!source) return;
    source->info->path = newPath;
    source->info->previewXmlPath = newPreviewXmlPath;
    // The preview document need not exist, so the rename is tried only when it does. A failure is
    // logged and the frames and rows are still updated.
    if (QFile::exists(oldPreviewXmlPath) && !QFile::rename(oldPreviewXmlPath, newPreviewXmlPath))
        qvDebug(QStringLiteral("CqvGlobalFrameList::renameSourceFile error: %1 could not be renamed").arg(oldPreviewXmlPath));
    for (CqvScanFrame* frame : qAsConst(source->frames))
        if (frame) frame->renameFromSourceFile(oldPath, newPath);
    // The path is stored in the source and not set on the rows, so the model has to be told which
    // rows now show something different.
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries))
        if (entry->getSource() == source) mModel->entryChanged(entry);
}

void CqvGlobalFrameList::clearPlaceholderFrames()
{
    mPlaceholder->clearFrames();
}

// ---- entries ------------------------------------------------------------------------------

CqvGlobalFrameListEntry* CqvGlobalFrameList::entryAt(int index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries.at(index) : nullptr;
}

CqvScanFrame* CqvGlobalFrameList::scanFrameOfEntry(int index) const
{
    const CqvGlobalFrameListEntry* entry = entryAt(index);
    return entry ? entry->getScanFrame() : nullptr;
}

int CqvGlobalFrameList::indexOfEntry(const CqvGlobalFrameListEntry* entry) const
{
    // The cast only satisfies the list's element type; the entry is compared by address and not
    // changed.
    return mEntries.indexOf(const_cast<CqvGlobalFrameListEntry*>(entry));
}

int CqvGlobalFrameList::indexOfScanFrame(const CqvScanFrame* frame) const
{
    for (int i = 0; i < mEntries.size(); ++i)
        if (mEntries.at(i)->getScanFrame() == frame) return i;
    return -1;
}

CqvGlobalFrameListEntry* CqvGlobalFrameList::entryOfScanFrame(const CqvScanFrame* frame) const
{
    // An unknown frame gives -1, which entryAt() turns into null.
    return entryAt(indexOfScanFrame(frame));
}

CqvGlobalFrameListEntry* CqvGlobalFrameList::entryOfObject(QObject* object) const
{
    // The cast gives null for a null object and for one of another class, so a signal's sender can
    // be passed in unchecked.
    auto* frame = qobject_cast<CqvScanFrame*>(object);
    return frame ? entryOfScanFrame(frame) : nullptr;
}

QList<int> CqvGlobalFrameList::entryIndicesOfSource(const SqvFrameListSource* source, bool onlyWaiting) const
{
    if (!source) source = currentSource();
    QList<int> indices;
    for (int i = 0; i < mEntries.size(); ++i) {
        const CqvGlobalFrameListEntry* entry = mEntries.at(i);
        if (entry->getSource() == source && (!onlyWaiting || entry->isWaiting())) indices.append(i);
    }
    return indices;
}

QList<int> CqvGlobalFrameList::entryIndicesOfSourceAt(int index) const
{
    const SqvFrameListSource* source = sourceAt(index);
    // The null check matters: entryIndicesOfSource() reads null as the current source, so a bad
    // index would otherwise return that source's rows.
    return source ? entryIndicesOfSource(source, false) : QList<int>();
}

QList<CqvGlobalFrameListEntry*> CqvGlobalFrameList::entriesOfSourceAt(int index) const
{
    QList<CqvGlobalFrameListEntry*> result;
    const SqvFrameListSource* source = sourceAt(index);
    if (!source) return result;
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->getSource() && entry->getSource()->info->key == source->info->key) result.append(entry);
    return result;
}

bool CqvGlobalFrameList::entryIsOfCurrentSource(int entry) const
{
    const CqvGlobalFrameListEntry* item = entryAt(entry);
    return item && item->getSource() == currentSource();
}

void CqvGlobalFrameList::insertEntry(int row, CqvGlobalFrameListEntry* entry)
{
    // The model must announce the insertion before the list changes and close it afterwards, or
    // views would work with outdated row numbers.
    mModel->beginInsertEntry(row);
    mEntries.insert(row, entry);
    mModel->endInsertEntry();
}

void CqvGlobalFrameList::takeEntryAt(int row)
{
    mModel->beginRemoveEntry(row);
    CqvGlobalFrameListEntry* entry = mEntries.takeAt(row);
    mModel->endRemoveEntry();
    // Deleted only after the model has finished the removal, so no view is led to a freed entry.
    // The frame stays with its source.
    delete entry;
}

// Cuts a frame loose from the output bitmap, scan bitmaps and preview area of its earlier use and
// connects it to the options, ready to be listed. A null frame is left alone.
void CqvGlobalFrameList::detachFrame(CqvScanFrame* frame) const
{
    if (!frame) return;
    frame->setOutBitmap(nullptr, QRegion());
    frame->bitmaps().dropScanBitmaps();
    frame->setPreviewArea(nullptr);
    frame->connectToOptions();
}

void CqvGlobalFrameList::addScanFrame(CqvScanFrame* frame, const QImage& thumbnail, int sourceIndex, bool useCurrentJob)
{
    // Replaced by the real index at once, as the row position further down is computed from it. It
    // may turn into -1, which the next line handles.
    if (sourceIndex == kCurrentIndex) sourceIndex = mCurrentSourceIndex;
    SqvFrameListSource* source = sourceIndex == kPlaceholderIndex ? mPlaceholder.get() : sourceAt(sourceIndex);
    if (!source) {
        qvDebug(QStringLiteral("CqvGlobalFrameList::addScanFrame error: no source %1").arg(sourceIndex));
        // The frame is owned here from the call on, so it must be deleted when there is no source
        // to take it.
        delete frame;
        return;
    }
    // Without useCurrentJob the frame joins the job that the source's existing rows agree on.
    const QString jobName = useCurrentJob ? mCurrentJobName : jobNameForSource(source);
    detachFrame(frame);
    // Must come before the entry is made: with two frames present, the count becomes 3 and the new
    // row gets frame index 2.
    source->append(frame, thumbnail);
    auto* entry = new CqvGlobalFrameListEntry(mModel, source, source->frameCount() - 1, jobName, motiveCodeOf(frame));
    // The multi-image scanner keeps one row per holder position, in step with the sources.
    const bool rowBySource = !NqvSystem::isImageFileMode() && options().getMultiImageScanner()
        && source != mPlaceholder.get();
    // The bound covers a list with fewer rows than sources: position 5 with three rows inserts at
    // 3. In the other modes the row goes to the end of its job's group.
    const int row = rowBySource ? qBound(0, sourceIndex, mEntries.size()) : insertPositionForJob(jobName);
    insertEntry(row, entry);
}

void CqvGlobalFrameList::removeEntry(int entry, bool evenIfNotCurrent)
{
    CqvGlobalFrameListEntry* item = entryAt(entry);
    if (!item) return;
    if (!evenIfNotCurrent && item->getSource() != currentSource()) return;
    // Source and frame index are copied out because takeEntryAt() deletes the item before they are
    // used for the last time.
    SqvFrameListSource* source = item->getSource();
    const int frameIndex = item->getFrameIndex();
    // Closes the gap in the numbering: of frames 0, 1 and 2, removing 1 turns the row with index 2
    // into 1, matching the source after removeAt().
    for (CqvGlobalFrameListEntry* other : qAsConst(mEntries))
        if (other != item && other->getSource() == source && other->getFrameIndex() > frameIndex)
            other->setFrameIndex(other->getFrameIndex() - 1);
    takeEntryAt(entry);
    // Frees the frame once no row refers to it. A source left without frames stays listed until
    // removeEmptySources() is called.
    if (source) source->removeAt(frameIndex);
}

// Deletes just the rows. The frames belong to the sources and stay there, and so do the job names.
void CqvGlobalFrameList::removeAllEntries()
{
    mModel->beginResetEntries();
    qDeleteAll(mEntries);
    mEntries.clear();
    mModel->finishResetEntries();
}

void CqvGlobalFrameList::removeAllEntriesAndFrames()
{
    mModel->beginResetEntries();
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries)) {
        // Several rows may share a source, so this can run again on a source that is already
        // empty.
        if (entry->getSource()) entry->getSource()->clearFrames();
        delete entry;
    }
    mEntries.clear();
    mJobNames.clear();
    mModel->finishResetEntries();
    // Waits until the model reset is closed, because removing the last source may insert
    // placeholder rows, which needs the model's own insert calls.
    removeEmptySources();
}

void CqvGlobalFrameList::removePlaceholderEntries()
{
    for (int row = mEntries.size() - 1; row >= 0; --row)
        if (mEntries.at(row)->getSource() == mPlaceholder.get()) takeEntryAt(row);
}

void CqvGlobalFrameList::addPlaceholderEntries()
{
    // The rows are made anew from the frames the placeholder still holds and are put into the job
    // that is current now.
    for (int i = 0; i < mPlaceholder->frameCount(); ++i)
        insertEntry(mEntries.size(), new CqvGlobalFrameListEntry(mModel, mPlaceholder.get(), i, mCurrentJobName,
                                         motiveCodeOf(mPlaceholder->frameAt(i))));
}

void CqvGlobalFrameList::removeIt8Entries()
{
    for (int row = mEntries.size() - 1; row >= 0; --row) {
        const CqvScanFrame* frame = mEntries.at(row)->getScanFrame();
        // Removes the frame along with its row, whichever source is current. Counting down keeps
        // the remaining row numbers valid.
        if (frame && frame->isIT8Frame()) removeEntry(row, true);
    }
}

void CqvGlobalFrameList::moveEntry(int from, int to)
{
    if (from == to || !entryAt(from) || !entryAt(to)) return;
    CqvGlobalFrameListEntry* moved = mEntries.at(from);
    int targetFrame = -1;
    const int step = to < from ? 1 : -1;
    // Walks from the target back towards the start, looking for the nearest row of the same source
    // that the move passes. Its frame index becomes the moved frame's new place. This has to
    // happen before the rows shift.
    for (int row = to; row != from; row += step)
        if (mEntries.at(row)->getSource() == moved->getSource()) {
            targetFrame = mEntries.at(row)->getFrameIndex();
            break;
        }
    // The views follow the row; the list itself only moves the entry.
    mModel->beginMoveEntry(from, to);
    mEntries.move(from, to);
    mModel->endMoveEntry();
    // No row of the same source was passed, so the frame order within the source is unchanged.
    if (targetFrame < 0 || !moved->getSource()) return;
    SqvFrameListSource* source = moved->getSource();
    // Example with rows A0, B0, A1 and a move from 0 to 2: the target frame is 1, the rows become
    // B0, A1, A0, and A's frames are swapped to match.
    source->move(moved->getFrameIndex(), targetFrame);
    int next = 0;
    // Renumbers the source's rows from 0 in list order. This relies on each frame having one row
    // and on rows and frames standing in the same order.
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries))
        if (entry->getSource() == source) entry->setFrameIndex(next++);
}

void CqvGlobalFrameList::nextSameFileBatch(int& first, int& last) const
{
    // A row qualifies when it waits and, if only selected rows are to be processed, is also
    // selected.
    auto eligible = [this](const CqvGlobalFrameListEntry* entry) {
        return entry->isWaiting() && (!mProcessOnlySelected || entry->isSelected());
    };
    int start = 0;
    while (start < mEntries.size() && !eligible(mEntries.at(start))) ++start;
    if (start == mEntries.size()) return;
    first = last = start;
    // The run ends at the first row of another source or one that does not qualify. For rows done
    // A, waiting A, waiting A, waiting B, first is 1 and last is 2.
    while (last + 1 < mEntries.size() && mEntries.at(last + 1)->hasSameSource(mEntries.at(start))
           && eligible(mEntries.at(last + 1)))
        ++last;
}

void CqvGlobalFrameList::copyFrameSettingsToEntry(const CqvScanFrame* frame, int entry)
{
    CqvGlobalFrameListEntry* item = entryAt(entry);
    CqvScanFrame* target = item ? item->getScanFrame() : nullptr;
    if (!frame || !target || target == frame) return;
    target->copySettingsFrom(*frame);
    // The row has a motive code of its own, set when it was made, so it must follow the frame's
    // new settings.
    item->setMotiveCode(frame->getMotiveCode());
    mModel->entryChanged(item);
}

bool CqvGlobalFrameList::checkEntryFile(int entry)
{
    CqvGlobalFrameListEntry* item = entryAt(entry);
    // Scanner rows have no file to look for, so they count as present; an unknown row does too.
    if (!NqvSystem::isImageFileMode() || !item) return true;
    const bool exists = QFileInfo::exists(sourcePathOfEntry(entry));
    item->setSourceFileExists(exists);
    return exists;
}

bool CqvGlobalFrameList::checkAllEntryFiles()
{
    if (!NqvSystem::isImageFileMode()) return true;
    bool all = true;
    // The check stands before the && so that every row is tested and marked, even after one file
    // was found missing.
    for (int i = 0; i < mEntries.size(); ++i) all = checkEntryFile(i) && all;
    return all;
}

QList<CqvGlobalFrameListEntry*> CqvGlobalFrameList::selectedEntries() const
{
    QList<CqvGlobalFrameListEntry*> result;
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->isSelected()) result.append(entry);
    return result;
}

CqvGlobalFrameListEntry* CqvGlobalFrameList::copySourceEntry() const
{
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->isCopySource()) return entry;
    return nullptr;
}

QList<CqvGlobalFrameListEntry*> CqvGlobalFrameList::pasteTargetEntries() const
{
    QList<CqvGlobalFrameListEntry*> result;
    // The copy source is left out even when it is marked as a target, so settings are not pasted
    // onto themselves.
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->isPasteTarget() && !entry->isCopySource()) result.append(entry);
    return result;
}

QList<CqvGlobalFrameListEntry*> CqvGlobalFrameList::currentJobEntriesExceptCopySource() const
{
    QList<CqvGlobalFrameListEntry*> result;
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->getJobName() == mCurrentJobName && !entry->isCopySource()) result.append(entry);
    return result;
}

CqvGlobalFrameListEntry* CqvGlobalFrameList::processingEntry() const
{
    for (CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->isRunning()) return entry;
    return nullptr;
}

int CqvGlobalFrameList::completeEntryCount() const
{
    int count = 0;
    for (const CqvGlobalFrameListEntry* entry : mEntries)
        if (entry->getState() == EqvJobEntryState_Complete) ++count;
    return count;
}

bool CqvGlobalFrameList::anyEntryWantsAutoFrame() const
{
    for (const CqvGlobalFrameListEntry* entry : mEntries) {
        // Follows the same selection rule as nextSameFileBatch(), so a row that will be passed
        // over does not ask for automatic framing.
        if (mProcessOnlySelected && !entry->isSelected()) continue;
        const CqvScanFrame* frame = entry->getScanFrame();
        if (frame && frame->getAutoFrameADF()) return true;
    }
    return false;
}

void CqvGlobalFrameList::resetAllEntries()
{
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries)) entry->reset();
}

void CqvGlobalFrameList::clearCopyMarks()
{
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries)) entry->clearMarks();
}

bool CqvGlobalFrameList::isCurrentSourceSet() const
{
    // False only in image file mode with rows listed but no opened source chosen. An empty list
    // counts as set, and so does any state in scanner mode.
    return !(NqvSystem::isImageFileMode() && mCurrentSourceIndex < 0 && !mEntries.isEmpty());
}

// ---- jobs ---------------------------------------------------------------------------------

void CqvGlobalFrameList::setCurrentJobName(const QString& name)
{
    mCurrentJobName = name;
    // The filter of the proxy model has to move with the name, so names are normally changed
    // through this method.
    if (mProxyModel) mProxyModel->setJobFilter(name);
}

void CqvGlobalFrameList::setCalibrationFilter(bool on)
{
    if (mProxyModel) mProxyModel->setCalibrationOnly(on);
}

void CqvGlobalFrameList::setScannerBusy(bool busy)
{
    setCalibrationFilter(busy);
}

void CqvGlobalFrameList::addJobName(const QString& name)
{
    if (!mJobNames.contains(name)) mJobNames.append(name);
}

bool CqvGlobalFrameList::removeJobName(const QString& name)
{
    return mJobNames.removeOne(name);
}

void CqvGlobalFrameList::renameCurrentJob(const QString& newName)
{
    // The old name is still the key for both loops, so mCurrentJobName may change only after them.
    for (CqvGlobalFrameListEntry* entry : qAsConst(mEntries))
        if (entry->getJobName() == mCurrentJobName) entry->setJobName(newName);
    for (QString& name : mJobNames)
        if (name == mCurrentJobName) name = newName;
    setCurrentJobName(newName);
}

void CqvGlobalFrameList::applySessionNameToJob()
{
    if (!mSessionName.isEmpty()) renameCurrentJob(mSessionName);
}

void CqvGlobalFrameList::selectNextJob()
{
    const int position = mJobNames.indexOf(mCurrentJobName);
    // A current name that is not in the list has no successor, so nothing changes.
    if (position < 0) return;
    // Wraps round: with A, B and C, the job after C is A. A single listed job leads to the
    // untitled one.
    if (position + 1 < mJobNames.size())
        mCurrentJobName = mJobNames.at(position + 1);
    else if (mJobNames.size() > 1)
        mCurrentJobName = mJobNames.first();
    else
        mCurrentJobName = kUntitled;
}

void CqvGlobalFrameList::selectFirstJob()
{
    if (mJobNames.isEmpty()) return;
    setCurrentJobName(mJobNames.first());
    mSessionName = mJobNames.first();
}

// Gives the job shared by the source's rows. Rows in X and X give X; rows in X and Y, or no rows,
// give the current job.
QString CqvGlobalFrameList::jobNameForSource(const SqvFrameListSource* source) const
{
    QString name;
    // A flag of its own, so that an empty job name on the first row is not taken for no row found.
    bool found = false;
    for (const CqvGlobalFrameListEntry* entry : mEntries) {
        if (entry->getSource() != source) continue;
        if (!found) {
            name = entry->getJobName();
            found = true;
        } else if (entry->getJobName() != name) {
            return mCurrentJobName;
        }
    }
    return found ? name : mCurrentJobName;
}

// Finds the row just behind the first group of this job, which keeps jobs together. For rows A, A,
// B, job A gives 2, while B and an unknown C give 3.
int CqvGlobalFrameList::insertPositionForJob(const QString& name) const
{
    bool seen = false;
    for (int i = 0; i < mEntries.size(); ++i) {
        const bool same = mEntries.at(i)->getJobName() == name;
        if (seen && !same) return i;
        seen = seen || same;
    }
    return mEntries.size();
}

// ---- session text -------------------------------------------------------------------------

QString CqvGlobalFrameList::sessionXml(const std::atomic<bool>* keepGoing) const
{
    // Without a flag the work cannot be stopped. With one, it is asked again for each source and
    // row, so a stop takes effect soon.
    auto going = [keepGoing] { return !keepGoing || keepGoing->load(); };
    CqvXmlSession session;
    QList<SqvSourceInfo> records;
    // Sources are recorded whatever job their rows belong to, with just the three values that
    // restoreSourceRotations() reads back.
    for (const SqvFrameListSource* source : mSources) {
        if (!going()) return QString();
        SqvSourceInfo record;
        record.path = source->info->path;
        record.rotation = source->info->rotation;
        record.mirrored = source->info->mirrored;
        records.append(record);
    }
    QList<const CqvScanFrame*> frames;
    QList<QImage> thumbnails;
    for (const CqvGlobalFrameListEntry* entry : mEntries) {
        if (!going()) return QString();
        if (entry->getJobName() != mCurrentJobName) continue;
        if (const CqvScanFrame* frame = entry->getScanFrame()) frames.append(frame);
        thumbnails.append(entry->getSource() ? entry->getSource()->thumbnailAt(entry->getFrameIndex()) : QImage());
    }
    session.writeSession(frames, thumbnails, records, keepGoing);
    // Asked once more because a stop during writeSession() may leave the text incomplete; an empty
    // string is returned instead.
    if (!going()) return QString();
    return session.toString().toQString();
}

// ---- slots --------------------------------------------------------------------------------

void CqvGlobalFrameList::slotCurrentCMSInputFileProfileChanged(CqvProfileBase newProfile)
{
    // The new profile is remembered for the current source alone, or in the placeholder's record
    // when no source is open.
    currentSource()->info->inputProfilePath = newProfile.getFilePath();
}

void CqvGlobalFrameList::slotCurrentCMSInputKodachromeProfileChanged(CqvProfileBase newProfile)
{
    currentSource()->info->kodachromeProfilePath = newProfile.getFilePath();
}
