/*
 * Runs an ordered list of image filters over a map of named bitmaps and keeps the results for the
 * next run. execute() takes the locks, checks for input and for work, then walks the list; an item
 * that runs turns the bitmaps under its input names into those under its output names, while a
 * blacklisted one is passed through. Failures set m_cancelled, the flag a cancel uses too, so a
 * run's result is read from that one flag. Where several locks are held, the order is bitmaps,
 * filters, blacklist. In post-processing mode bitmaps are dropped once no later item reads them.
 */
#include "Control/qvControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterPhase.h"
#include "Control/qvFilterThread.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapShare.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QDateTime>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <iterator>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {
QString idOf(const CqvProcessItem& item)
{
    return item.getControlId().toQString();
}

// The returned pointer points into keep and is valid only until keep is changed or destroyed, so
// callers hold the array in a local variable while they use the text.
const char* latin1(const QString& text, QByteArray& keep)
{
    keep = text.toLatin1();
    return keep.constData();
}

// A try-lock that releases what it got; false when another thread holds the mutex.
class CqvTryLocker
{
public:
    // The mutex is recursive, so the attempt succeeds when the calling thread already holds it.
    // execute() relies on this when it calls hasWorkToDo() with the locks held.
    explicit CqvTryLocker(QRecursiveMutex& mutex) : m_mutex(mutex), m_locked(mutex.try_lock()) { }
    ~CqvTryLocker()
    {
        if (m_locked) m_mutex.unlock();
    }
    bool locked() const { return m_locked; }

private:
    QRecursiveMutex& m_mutex;
    bool m_locked;
};
} // namespace

bool CqvControl::isStandardName(const QString& name)
{
    return name == QLatin1String(inputName) || name == QLatin1String(outputName)
        || name == QLatin1String(inputIRName) || name == QLatin1String(inputDeepstackName);
}

CqvControl::CqvControl(const QString& name, QObject* parent) : QObject(parent), m_name(name)
{
    createFilterThreads(filterThreadCount(usableCoreCount()));
    reset();
}

int CqvControl::usableCoreCount()
{
    const int machine = QThread::idealThreadCount();
#ifdef Q_OS_LINUX
    // A process can be confined to fewer cores than the machine has: with 16 cores and a mask of 4
    // the result is 4. If the mask cannot be read, the machine's count stands; filterThreadCount()
    // rules out values below 1.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        return machine > 0 ? qMin(machine, CPU_COUNT(&allowed)) : CPU_COUNT(&allowed);
#endif
    return machine;
}

void CqvControl::setFilterThreadCount(int count)
{
    // Waits for a run on another thread, because execute() holds m_filterLock throughout and the
    // threads must not be destroyed under it. 0 gives 1 and 40 gives 16; runFilterPhases() needs
    // at least one thread for front().
    QMutexLocker filterLock(&m_filterLock);
    createFilterThreads(qBound(1, count, 16));
}

void CqvControl::createFilterThreads(int count)
{
    m_filterThreads.clear();
    for (int i = 0; i < count; ++i) {
        m_filterThreads.push_back(std::make_unique<CqvFilterThread>(&m_cancelled));
        m_filterThreads.back()->setObjectName(QStringLiteral("%1_Filter%2").arg(m_name).arg(i));
    }
}

CqvControl::~CqvControl()
{
    // The order matters: first the flag, so that running work can stop, then the threads, which
    // hold that flag's address, and last the bitmaps and filters they may have been working on.
    m_cancelled.store(true);
    m_filterThreads.clear();
    reset();
}

int CqvControl::filterThreadCount(int idealThreadCount)
{
    // From 8 upwards one core is left free: 8 gives 7 and 16 gives 15, while 7 stays 7. A count of
    // 0 or -1 gives 1.
    return qMax(1, idealThreadCount > 7 ? idealThreadCount - 1 : idealThreadCount);
}

void CqvControl::reset()
{
    // The same lock order as in execute(); another order could deadlock against a run on another
    // thread.
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    QMutexLocker blackListLock(&m_blackListLock);
    m_lastRunOk = false;
    m_inputChanged = true;
    m_upToDateSoFar = false;
    m_legalRectAllowed = true;
    m_progress = 0;
    m_postProcessingMode = false;
    m_inputHandedOver = false;
    m_incremental = false;
    m_bitmaps.clear();
    m_sharedOutput = nullptr;
    m_sources.clear();
    m_wantedSizes.clear();
    m_filters.clear();
    m_nextRows.clear();
    m_processList.clear();
    m_blackList.clear();
    m_startTime = 0;
}

// ---- inputs and outputs ----

void CqvControl::setInputBitmap(CqvBitmapBase* bitmap)
{
    if (!bitmap) {
        qvDebug("CqvControl::setInputBitmap : Warning: Given bitmap pointer is zero.");
        return;
    }
    QMutexLocker lock(&m_bitmapLock);
    // A new main input makes the other bitmaps stale, the optional inputs included, so those have
    // to be set after this call. m_sharedOutput is a plain pointer to one of the cleared bitmaps
    // and must go with them.
    m_bitmaps.clear();
    m_sharedOutput = nullptr;
    m_nextRows.clear();
    m_bitmaps.set(CqvQString(inputName), bitmap, true);
    m_inputHandedOver = false;
    m_lastRunOk = false;
    m_inputChanged = true;
}

void CqvControl::handOverInputBitmap(CqvBitmapBase* bitmap)
{
    QMutexLocker lock(&m_bitmapLock);
    // setInputBitmap() clears m_inputHandedOver, so the flag is set after it, and the outer lock
    // keeps a run from starting in between. With a null bitmap the old input stays and counts as
    // not handed over.
    setInputBitmap(bitmap);
    m_inputHandedOver = bitmap != nullptr;
}

void CqvControl::setInputBitmapIR(CqvBitmapBase* bitmap)
{
    setOptionalInput(
        inputIRName, bitmap, "CqvControl::setInputBitmapIR : Warning: Given bitmap pointer is zero.");
}

void CqvControl::setInputBitmapDeepstack(CqvBitmapBase* bitmap)
{
    setOptionalInput(inputDeepstackName, bitmap,
        "CqvControl::setInputBitmapDeepstack : Warning: Given bitmap pointer is zero.");
}

void CqvControl::setOptionalInput(const char* name, CqvBitmapBase* bitmap, const char* nullWarning)
{
    if (!bitmap) {
        qvDebug("%s", nullWarning);
        return;
    }
    QMutexLocker lock(&m_bitmapLock);
    // Unlike in setInputBitmap() the other bitmaps stay. m_inputChanged still makes the next run
    // start at the first item, since any item may read the new input.
    m_nextRows.clear();
    m_bitmaps.set(CqvQString(name), bitmap, true);
    m_lastRunOk = false;
    m_inputChanged = true;
}

// Takes no lock, so the caller must hold m_bitmapLock. A name without a bitmap is loaded from its
// source path, if it has one, and kept under that name. With release the bitmap leaves the map
// undeleted and passes to the caller; the next call for the name goes back to the source path.
CqvBitmapBase* CqvControl::getNamedBitmap(const QString& name, bool release)
{
    CqvBitmapBase* bitmap = m_bitmaps.get(name);
    if (!bitmap) {
        const QString* path = m_sources.get(name);
        if (!path) return nullptr;
        qvDebug(QStringLiteral("CqvControl::getNamedBitmap : Info': Loading bitmap from source \"%1\".")
                    .arg(*path));
        bitmap = CqvImageFileList::instance().loadBitmap(*path);
        if (!bitmap) return nullptr;
        m_bitmaps.set(CqvQString(name), bitmap, true);
    }
    if (release) {
        m_bitmaps.removeObject(bitmap, false);
        if (bitmap == m_sharedOutput) m_sharedOutput = nullptr;
    }
    return bitmap;
}

void CqvControl::setBitmapSource(const QString& name, const QString& path)
{
    QMutexLocker lock(&m_bitmapLock);
    m_sources.set(CqvQString(name), new QString(path), true);
}

void CqvControl::setWantedSize(const QString& name, const CqvSizeT<int>& size)
{
    QMutexLocker lock(&m_bitmapLock);
    m_wantedSizes.set(CqvQString(name), new CqvSizeT<int>(size), true);
}

CqvBitmapBase* CqvControl::loadNamedBitmapFromSource(const QString& name)
{
    const QString* path = m_sources.get(name);
    if (!path) {
        fail(QStringLiteral("CqvControl::execute : Error: No such input image name: %1").arg(name));
        return nullptr;
    }
    CqvImageFileList& files = CqvImageFileList::instance();
    const CqvSizeT<int>* wanted = m_wantedSizes.get(name);
    // The size is read before the picture is loaded. A picture of another size is loaded whole and
    // scaled, and the unscaled one is freed on return. A null result makes getItemInputBitmaps()
    // cancel the run.
    if (wanted && !(files.loadImageInformation(*path).getSize() == *wanted)) {
        std::unique_ptr<CqvBitmapBase> loaded(files.loadBitmap(*path));
        return loaded ? scaleBitmapWithKernel(loaded.get(), *wanted, true, false, 4) : nullptr;
    }
    return files.loadBitmapThread(*path, 0, this, nullptr, nullptr, false);
}

CqvBitmapBase* CqvControl::getInputBitmap(bool release)
{
    QMutexLocker lock(&m_bitmapLock);
    return getNamedBitmap(QLatin1String(inputName), release);
}

CqvBitmapBase* CqvControl::getOutputBitmap(bool release)
{
    QMutexLocker lock(&m_bitmapLock);
    return getNamedBitmap(QLatin1String(outputName), release);
}

CqvBitmapBase* CqvControl::getInputBitmapIR(bool release)
{
    QMutexLocker lock(&m_bitmapLock);
    return getNamedBitmap(QLatin1String(inputIRName), release);
}

CqvBitmapBase* CqvControl::getWorkingSpaceBitmap()
{
    // The order of these ids decides, not the position in the list. An id whose item has no bitmap
    // under its first output name gives way to the next id, and the input is the last resort.
    for (const char* id : {NqvControlId::qvMzwr, NqvControlId::qvCMSInToWork, NqvControlId::qvGamma,
             NqvControlId::qvTonaquist}) {
        QMutexLocker bitmapLock(&m_bitmapLock);
        QMutexLocker filterLock(&m_filterLock);
        for (const CqvProcessItem& item : m_processList) {
            if (idOf(item) != QLatin1String(id) || item.getOutputImages().empty()) continue;
            if (CqvBitmapBase* bitmap = m_bitmaps.get(item.getOutputImages().front())) return bitmap;
            break;
        }
    }
    return getInputBitmap(false);
}

CqvBitmapBase* CqvControl::shareOutputBitmap()
{
    QMutexLocker lock(&m_bitmapLock);
    CqvBitmapBase* output = m_bitmaps.get(CqvQString(outputName));
    // A bitmap held under two names is refused. A run with an empty list leaves that state:
    // copyInputToOutput() puts one bitmap under the input and the output name, so countNames()
    // gives 2 and the caller gets null.
    if (!output || m_bitmaps.countNames(output) != 1) return nullptr;
    CqvBitmapBase* shared = NqvBitmapShare::shareRows(output);
    if (shared) m_sharedOutput = output;
    return shared;
}

void CqvControl::forgetBitmap(CqvBitmapBase* bitmap)
{
    QMutexLocker lock(&m_bitmapLock);
    m_bitmaps.removeObject(bitmap, false);
    if (bitmap == m_sharedOutput) m_sharedOutput = nullptr;
}

void CqvControl::releaseBitmaps()
{
    QMutexLocker lock(&m_bitmapLock);
    m_bitmaps.clear();
    m_sharedOutput = nullptr;
    m_nextRows.clear();
}

// ---- runs ----

bool CqvControl::hasWorkToDo()
{
    // When another thread holds a lock the answer is true, so a run in progress does not block the
    // caller. A reason that is found also clears m_lastRunOk, and later calls then answer true at
    // once until a run succeeds. Blacklisted filters do not count, as a run passes them through.
    if (!m_lastRunOk) return true;
    if (m_inputChanged) {
        m_lastRunOk = false;
        return true;
    }
    CqvTryLocker bitmapLock(m_bitmapLock);
    if (!bitmapLock.locked()) return true;
    if (!m_bitmaps.get(CqvQString(outputName))) {
        m_lastRunOk = false;
        return true;
    }
    CqvTryLocker filterLock(m_filterLock);
    if (!filterLock.locked()) return true;
    for (const CqvProcessItem& item : m_processList) {
        const QString id = idOf(item);
        CqvFilterBase* filter = m_filters.get(id);
        if (!filter || isOnBlackList(id)) continue;
        if (filter->isChanged()) {
            m_lastRunOk = false;
            return true;
        }
    }
    return false;
}

bool CqvControl::hasInput()
{
    // A lock held elsewhere counts as input present, so the caller does not wait for a run. A
    // source path is enough, because execute() loads the bitmap from it.
    CqvTryLocker bitmapLock(m_bitmapLock);
    if (!bitmapLock.locked()) return true;
    return m_bitmaps.get(CqvQString(inputName)) || m_sources.get(CqvQString(inputName));
}

bool CqvControl::executeNewRun()
{
    // The flag outlives a failed or cancelled run and execute() does not clear it. With the flag
    // still set, execute() would find work, run no item and return false.
    clearCancelFlag();
    return execute();
}

bool CqvControl::execute()
{
    bool result = false;
    {
        // The locks are taken before the input is looked up, so that no other thread can
        // replace (and delete) the input between the test and the run.
        QMutexLocker bitmapLock(&m_bitmapLock);
        QMutexLocker filterLock(&m_filterLock);
        QMutexLocker blackListLock(&m_blackListLock);
        CqvBitmapBase* in = getNamedBitmap(QLatin1String(inputName), false);
        CqvBitmapBase* out = getNamedBitmap(QLatin1String(outputName), false);
        m_startTime = QDateTime::currentMSecsSinceEpoch();

        if (!in) {
            qvDebug("CqvControl::execute : Warning: No input image available.");
        } else if (!m_legalRectAllowed && in->hasLegalRect() && in->getLegalRectBottom() != in->getHeight()) {
            qvDebug("CqvControl::execute : Error: Invalid input bitmap, legal rect' mechanism is forbidden!");
            qvDebug("CqvControl::execute : Warning: No input image available.");
        } else if (!hasWorkToDo()) {
            result = true;
        } else {
            // Kept to notice rows that arrive during the run: with 400 of 1000 rows valid at the
            // start and 600 at the end, the comparison further down marks the input as changed for
            // the next run.
            const int before = in->getLegalRectBottom();
            m_lastRunPartialInput.store(in->hasLegalRect() && before != in->getHeight());
            // Taken, not read: a change announced while this run goes on (more rows, the end
            // of a scan) must reach the next run instead of being overwritten by this one.
            const bool inputChanged = m_inputChanged.exchange(false);
            m_lastRunNewInput.store(inputChanged);
            m_running.store(true);
            setProcessingState(true);
            if (!m_processList.empty()) {
                // One bitmap under both names is left by a run with an empty list. The output name
                // goes, so that the input does not stand as the list's old output.
                if (in == out) m_bitmaps.remove(CqvQString(outputName));
                runProcessList(inputChanged);
            } else {
                copyInputToOutput(in, out);
                // Scaling to a wanted size replaced (and deleted) the input.
                in = m_bitmaps.get(CqvQString(inputName));
            }
            result = !m_cancelled.load();
            // A handed-over input may have gone with the step that read it last.
            in = m_bitmaps.get(CqvQString(inputName));
            // After a failed or cancelled run the outputs of the item that stopped exist but are
            // not valid, so the next run starts from the input instead of skipping items.
            // A scan that ended during the run drops its valid-row limit: that is a change too.
            if (!result || (in && in->getLegalRectBottom() != before)) m_inputChanged.store(true);
            m_lastRunOk = result;
            if (CqvBitmapBase* output = getNamedBitmap(QLatin1String(outputName), false))
                output->setModificationTime(m_startTime);
            setProcessingState(false);
            m_running.store(false);
        }
    }
    // Emitted without the locks: a receiver may hand work to a thread that needs them.
    emit signalFinished(result);
    return result;
}

void CqvControl::fail(const QString& message)
{
    // An empty message stops the run without a log line. The loop in runProcessList() ends after
    // the current item.
    m_cancelled.store(true);
    if (!message.isEmpty()) qvDebug(message);
}

void CqvControl::setProcessingState(bool start)
{
    if (m_preview100FullArea) {
        m_progress = 100;
        emit signalPreview100FullAreaProcessingStateChanged(start);
        emit signalClearStatusWidget(true);
    }
    // A list made up of the scaling step alone is not announced, neither at its start nor at its
    // end.
    if (m_processList.size() == 1 && idOf(m_processList.front()) == QLatin1String(NqvControlId::qvScaling))
        return;
    emit signalProcessingStateChanged(start);
    if (start) emit signalProcessBegin(int(m_processList.size()));
}

void CqvControl::runProcessList(bool inputChanged)
{
    // The items can turn both flags off as the run goes on. With a changed input m_upToDateSoFar
    // begins as false and no item is skipped as up to date; otherwise items are skipped up to the
    // first one that has to run.
    m_incremental = m_legalRectAllowed;
    m_upToDateSoFar = !inputChanged;
    for (auto it = m_processList.begin(); it != m_processList.end() && !m_cancelled.load(); ++it) {
        if (m_preview100FullArea) emit signalClearStatusWidget(true);
        if (isOnBlackList(idOf(*it))) {
            passThroughItem(*it);
        } else {
            checkNextFilter(it);
            runProcessItem(*it, inputGoesWithItem(it));
        }
        if (m_postProcessingMode) releaseUnusedBitmaps(it);
    }
}

void CqvControl::checkNextFilter(CqvProcessList::iterator item)
{
    const auto next = std::next(item);
    if (next == m_processList.end()) return;
    CqvFilterBase* filter = m_filters.get(next->getControlId());
    if (!filter) {
        fail(QStringLiteral("CqvControl::execute : Error: Missing next filter with ID: \"%1\"!")
                 .arg(idOf(*next)));
        return;
    }
    // Equal first output names mean that the next step writes over this step's result. If its
    // filter cannot do that incrementally, m_incremental goes off for the rest of the run. The
    // check comes before the current item runs, so that item already works with the new value.
    if (!filter->supportsIncrementalInPlace() && !next->getOutputImages().empty()
        && !item->getOutputImages().empty()
        && next->getOutputImages().front() == item->getOutputImages().front())
        m_incremental = false;
}

void CqvControl::runProcessItem(const CqvProcessItem& item, bool consumeInput)
{
    CqvFilterBase* filter = prepareFilterForItem(item, consumeInput);
    if (!filter) return;
    if (!itemMustRun(*filter, item)) return;

    const QString name = filter->getDisplayName();
    if (m_preview100FullArea) emit signalPreview100FullAreaProcessingFilterChanged(name);
    emit signalNextFilterProcessing(name);

    if (m_cancelled.load()) return;
    SqvItemBitmaps bitmaps;
    prepareItemBitmaps(item, *filter, bitmaps);
    if (!m_cancelled.load()) runFilterPhases(*filter, bitmaps);
    bitmaps.ownedViews.clear();
    NqvFilterPhase::afterRun(*filter);
    // An input that gave back rows is no longer the picture, also when the step failed: a
    // later run must not take it for one.
    if (consumeInput) {
        const CqvQString& name = item.getInputImages().front();
        const CqvBitmapBase* input = m_bitmaps.get(name);
        if (input && input->hasReleasedRows()) m_bitmaps.remove(name);
    }
}

CqvFilterBase* CqvControl::prepareFilterForItem(const CqvProcessItem& item, bool consumeInput)
{
    CqvFilterBase* filter = m_filters.get(item.getControlId());
    if (!filter) {
        fail(QStringLiteral("CqvControl::execute : Error: Missing filter with ID: \"%1\"!").arg(idOf(item)));
        return nullptr;
    }
    // A filter that watches another flag would not notice a cancel of this control.
    if (filter->getCancelFlagPointer() != &m_cancelled) {
        filter->setCancelFlagPointer(&m_cancelled);
        qvDebug(QStringLiteral(
            "CqvControl::execute : Warning: Filter with ID \"%1\" had wrong break-rendering address!")
                    .arg(idOf(item)));
    }
    CqvParameterSet modes;
    // Set anew for each item that is not passed through, since ConsumeInput depends on the item.
    // LowMemoryMode is the inverse of m_legalRectAllowed: partly filled inputs are accepted only
    // while it is off.
    modes.setValue("LowMemoryMode", !m_legalRectAllowed.load());
    modes.setValue("PostProcessingMode", m_postProcessingMode.load());
    modes.setValue("ConsumeInput", consumeInput);
    NqvFilterPhase::setParameter(*filter, modes);
    return filter;
}

bool CqvControl::itemMustRun(CqvFilterBase& filter, const CqvProcessItem& item)
{
    // Once one item has to run, the later ones run too, because their inputs may be new. In a list
    // A, B, C with only B changed, A is skipped, B runs and C follows without being asked. An
    // unchanged item also runs when one of its outputs is gone, for example after
    // releaseUnusedBitmaps().
    if (m_upToDateSoFar) m_upToDateSoFar = !filter.isChanged();
    if (m_upToDateSoFar) {
        for (const CqvQString& name : item.getOutputImages()) {
            if (!m_bitmaps.get(name)) {
                m_upToDateSoFar = false;
                break;
            }
        }
    }
    return !m_upToDateSoFar;
}

// Goes from inputs to setup, outputs and regions, as the later steps use what the earlier ones
// left. Failures are reported through m_cancelled, which runProcessItem() tests before it starts
// the phases.
void CqvControl::prepareItemBitmaps(
    const CqvProcessItem& item, CqvFilterBase& filter, SqvItemBitmaps& bitmaps)
{
    QByteArray keep;
    bitmaps.inputs = getItemInputBitmaps(item);
    if (bitmaps.inputs.empty()) {
        qvDebug(
            "CqvControl::execute : Error: could not prepare input bitmaps for filter with control ID \"%s\"",
            latin1(idOf(item), keep));
        m_cancelled.store(true);
        return;
    }
    CqvBitmapBase* reference = bitmaps.inputs[0];
    const bool complete
        = !reference->hasLegalRect() || reference->getLegalRectBottom() == reference->getHeight();
    // The first input decides: with 400 of 1000 rows valid it is incomplete, and the item goes on
    // only if partial input is allowed and the filter can work in strips. Otherwise the run is
    // cancelled without a log line.
    const bool stripCapable = m_legalRectAllowed && filter.supportsStripProcessing();
    if (!complete && !stripCapable) {
        m_cancelled.store(true);
        return;
    }
    if (!NqvFilterPhase::setupForRun(filter, bitmaps.inputs)) {
        qvDebug("CqvControl::execute : Error: 'setupForRun' of filter with control ID \"%s\" failed!",
            latin1(idOf(item), keep));
        m_cancelled.store(true);
        return;
    }
    CqvParameterSet parameters;
    filter.getParameter(parameters);
    bitmaps.outputs = prepareOutputBitmaps(item, reference, parameters);
    if (bitmaps.outputs.empty() || !setUpProcessingRegion(filter, item, bitmaps)) {
        m_cancelled.store(true);
        return;
    }
    NqvFilterPhase::applyFilterRadius(filter, bitmaps.inputs, bitmaps.inputViews);
}

std::vector<CqvBitmapBase*> CqvControl::getItemInputBitmaps(const CqvProcessItem& item)
{
    std::vector<CqvBitmapBase*> inputs;
    for (const CqvQString& name : item.getInputImages()) {
        CqvBitmapBase* bitmap = m_bitmaps.get(name);
        if (!bitmap) {
            // An optional input that is missing is left out, so the result can be shorter than the
            // name list and later bitmaps move up one place.
            if (isSkippableMissingInput(name.toQString(), item)) continue;
            removeNextRow(idOf(item));
            if (!isStandardName(name.toQString())) m_incremental = false;
            bitmap = loadNamedBitmapFromSource(name.toQString());
            if (!bitmap) {
                m_cancelled.store(true);
                break;
            }
            m_bitmaps.set(name, bitmap, true);
        }
        inputs.push_back(bitmap);
    }
    // An empty list is the sign of failure for prepareItemBitmaps(), so a partly filled one is not
    // handed on after a cancel.
    if (m_cancelled.load()) inputs.clear();
    return inputs;
}

bool CqvControl::isSkippableMissingInput(const QString& name, const CqvProcessItem& item) const
{
    const auto& names = item.getInputImages();
    // The first input is never optional. A later one may be missing if the item is a blacklisted
    // multi-input filter, or if its name ends in OptionalLastIn and closes the list: of A, B and
    // COptionalLastIn, a filter that is not blacklisted can do without the third but not without
    // B.
    if (names.empty() || names.front().toQString() == name) return false;
    const bool skip = isOnBlackList(idOf(item)) && NqvProcessList::isMultiInputFilter(idOf(item));
    if (name.endsWith(QLatin1String("OptionalLastIn"))) return skip || names.back().toQString() == name;
    return skip;
}

void CqvControl::runFilterPhases(CqvFilterBase& filter, SqvItemBitmaps& bitmaps)
{
    QByteArray keep;
    const char* typeText = latin1(filter.typeIdToText(), keep);
    // The pre, main and post phases work on the views, executePostFull() on the whole bitmaps. A
    // phase that returns false while m_cancelled is set is not logged as a failure.
    if (!NqvFilterPhase::executePre(filter, bitmaps.inputViews, bitmaps.outputViews) && !m_cancelled.load()) {
        fail(QStringLiteral("CqvControl::execute : Error: 'executePre' of filter \"%1\" failed!")
                 .arg(typeText));
        return;
    }
    const QString mainFailed = QStringLiteral(
        "CqvControl::execute : Error: 'executeMain' of current filter failed (filter ID: \"%1\")!")
                                   .arg(typeText);
    // False has two meanings: after a cancel it ends the item; otherwise the main phase is still
    // to be done in one piece, on a filter thread or right here.
    if (!executeMainInParallel(filter, bitmaps)) {
        if (m_cancelled.load()) return;
        if (filter.runsInOwnThread()) {
            CqvFilterThread& thread = *m_filterThreads.front();
            if (!thread.set(bitmaps.inputViews, bitmaps.outputViews, &filter)) {
                fail(mainFailed);
                return;
            }
            // Queued, so the slot runs in the thread this object belongs to, not in the filter
            // thread. The wait() below keeps the phases in order: executePost() must not start
            // before the main phase is over.
            const auto connection = connect(&filter, &CqvFilterBase::signalFilterProgressUpdate, this,
                &CqvControl::slotFilterProgressUpdate, Qt::QueuedConnection);
            thread.start(QThread::InheritPriority);
            thread.wait();
            disconnect(connection);
        } else if (!NqvFilterPhase::executeMain(filter, bitmaps.inputViews, bitmaps.outputViews)
            && !m_cancelled.load()) {
            fail(mainFailed);
            return;
        }
    }
    if (!NqvFilterPhase::executePost(filter, bitmaps.inputViews, bitmaps.outputViews)
        && !m_cancelled.load()) {
        fail(QStringLiteral(
            "CqvControl::execute : Error: 'executePost' of current filter failed (filter ID: \"%1\")!")
                 .arg(typeText));
        return;
    }
    if (!NqvFilterPhase::executePostFull(filter, bitmaps.inputs, bitmaps.outputs) && !m_cancelled.load())
        fail(QStringLiteral(
            "CqvControl::execute : Error: 'executePostFull' of current filter failed (filter ID: \"%1\")!")
                 .arg(typeText));
}

void CqvControl::passThroughItem(const CqvProcessItem& item)
{
    if (item.getInputImages().size() == item.getOutputImages().size()
        || NqvProcessList::isMultiInputFilter(idOf(item))) {
        // Called for its side effect: inputs not yet in the map are loaded, so that the linking
        // finds them.
        getItemInputBitmaps(item);
        relinkBlackListedOutputs(item);
        return;
    }
    fail(QStringLiteral("CqvControl::execute : Error: Filter with ID \"%1\" is on blacklist, but its in-/out "
                        "bmp. counts are not equal!")
             .arg(idOf(item)));
}

bool CqvControl::relinkBlackListedOutputs(const CqvProcessItem& item)
{
    const QString id = idOf(item);
    const std::vector<CqvQString> inputs(item.getInputImages().begin(), item.getInputImages().end());
    const std::vector<CqvQString> outputs(item.getOutputImages().begin(), item.getOutputImages().end());
    bool changed = false;
    auto link = [&](const CqvQString& input, const CqvQString& output) {
        CqvBitmapBase* bitmap = m_bitmaps.get(input);
        if (bitmap == m_bitmaps.get(output)) return;
        // No pixels are copied; one bitmap is now held under both names. The name count of 2 keeps
        // inputGoesWithItem() from letting a later item use it up while both names stand.
        m_bitmaps.set(output, bitmap, true);
        changed = true;
    };
    if (!NqvProcessList::isMultiInputFilter(id)) {
        for (size_t i = 0; i < inputs.size() && i < outputs.size(); ++i) link(inputs[i], outputs[i]);
        return changed;
    }
    if (id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter1_))
        || id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter3_))) {
        for (const CqvQString& output : outputs) m_bitmaps.remove(output);
        return false;
    }
    if (!inputs.empty() && !outputs.empty()) link(inputs[0], outputs[0]);
    // Outputs after the first have no input to stand in for them and are removed, so no result of
    // an earlier run stays there. The qvMarkErrorsQLR_ kind keeps them.
    if (!id.startsWith(QLatin1String(NqvControlId::qvMarkErrorsQLR_))) {
        for (size_t i = 1; i < outputs.size(); ++i) {
            if (m_bitmaps.get(outputs[i])) changed = true;
            m_bitmaps.remove(outputs[i]);
        }
    }
    return changed;
}

bool CqvControl::isReadAfter(CqvProcessList::const_iterator item, const CqvQString& name) const
{
    // Starts behind the given item, whose own reading does not count. Blacklisted items do count,
    // since they pass their inputs on.
    for (auto later = std::next(item); later != m_processList.cend(); ++later) {
        for (const CqvQString& input : later->getInputImages())
            if (input == name) return true;
    }
    return false;
}

void CqvControl::releaseUnusedBitmaps(CqvProcessList::const_iterator item)
{
    // If A turns the input into X and B turns X into the output, X stays after A and goes after B.
    // Standard names stay, except for a handed-over input that isReleasableInput() lets go, here
    // right after A.
    for (const CqvQString& name : m_bitmaps.getNames()) {
        if (isStandardName(name.toQString()) && !isReleasableInput(name)) continue;
        if (!isReadAfter(item, name)) m_bitmaps.remove(name);
    }
}

bool CqvControl::inputGoesWithItem(CqvProcessList::const_iterator item)
{
    // Decides before the item runs whether its filter may use up the first input; the answer
    // reaches the filter as ConsumeInput. Any other use rules it out, because runProcessItem()
    // removes an input that has given back rows.
    if (!m_postProcessingMode.load() || item->getInputImages().empty()) return false;
    const CqvQString& name = item->getInputImages().front();
    CqvBitmapBase* input = m_bitmaps.get(name);
    // Held under this one name, and complete: no rows of it are still to come.
    if (!input || m_bitmaps.countNames(input) != 1
        || (input->hasLegalRect() && input->getLegalRectBottom() != input->getHeight()))
        return false;
    if (isStandardName(name.toQString()) && !isReleasableInput(name)) return false;
    // Read once by this item, not written by it, and by no later item.
    for (auto other = std::next(item->getInputImages().begin()); other != item->getInputImages().end();
         ++other)
        if (*other == name) return false;
    for (const CqvQString& output : item->getOutputImages())
        if (output == name) return false;
    return !isReadAfter(item, name);
}

bool CqvControl::isReleasableInput(const CqvQString& name)
{
    // After a cancel the input is not released here, so that the next run can still find it.
    if (!m_inputHandedOver || m_cancelled.load() || name.toQString() != QLatin1String(inputName)) return false;
    const CqvBitmapBase* input = m_bitmaps.get(name);
    // Complete, and not also held under another name.
    return input && (!input->hasLegalRect() || input->getLegalRectBottom() == input->getHeight())
        && input != m_bitmaps.get(CqvQString(outputName));
}

void CqvControl::copyInputToOutput(CqvBitmapBase* input, CqvBitmapBase* output)
{
    // An output left from an earlier, longer list is not the result of an empty one: the
    // input takes its name (the old bitmap goes with its last name).
    if (output == input) return;
    // If scaling gives nothing, the unscaled input becomes the output. Otherwise the scaled bitmap
    // takes the input name first, so that both names end on one bitmap of the wanted size.
    const CqvSizeT<int>* wanted = m_wantedSizes.get(CqvQString(inputName));
    if (wanted && !(input->getSize() == *wanted)) {
        if (CqvBitmapBase* scaled = scaleBitmapWithKernel(input, *wanted, true, false, 4)) {
            m_bitmaps.set(CqvQString(inputName), scaled, true);
            input = scaled;
        }
    }
    m_bitmaps.set(CqvQString(outputName), input, true);
}

// ---- slots ----

void CqvControl::slotNewImageData(int code, QString text)
{
    m_lastRunOk = false;
    emit signalUpdate(code, text);
}

void CqvControl::slotFilterUpdate()
{
    // m_inputChanged is left alone, so the next run can still skip the items ahead of the first
    // changed filter.
    m_lastRunOk = false;
    emit signalUpdate(102, QString());
}

void CqvControl::slotFilterProgressUpdate(int percentage)
{
    // Reports outside the full-area preview are dropped, and so are repeats: 10, 10, 11 sends two
    // signals.
    if (!m_preview100FullArea || percentage == m_progress) return;
    m_progress = percentage;
    emit signalUpdateProgressPercentage(percentage);
}
