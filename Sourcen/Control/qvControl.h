#pragma once

#include "Base/qvActionModes.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvObjectControl.h"
#include "Control/qvProcessItem.h"
#include "Control/qvProcessList.h"
#include "Image/qvColorMode.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <vector>

class CqvBitmapBase;
class CqvFilterBase;
class CqvFilterThread;
class QUndoStack;
class QWidget;

// One image-processing pipeline: a process list, the filters it names and the bitmaps that
// flow between them, all registered by name. execute runs the list over "InputBitmap00" and
// leaves the result under "OutputBitmap00"; items whose filter has not changed and whose
// outputs still exist are skipped.
//
// Parameter edits reach a running pipeline only through the control: setFilterParameter and
// the list operations take the control's locks, which execute holds for a whole run, so a
// filter's parameters never change under a running phase.
//
// The cancel flag is cleared only by the owner that starts a new run (clearCancelFlag, or
// executeNewRun), never by execute itself: a cancel that arrives after the owner started the
// run but before execute began is kept and ends that run.
//
// Locks, always taken in this order: bitmap lock, filter lock, black-list lock.
class CqvControl : public QObject
{
    Q_OBJECT

public:
    static constexpr const char inputName[] = "InputBitmap00";
    static constexpr const char outputName[] = "OutputBitmap00";
    static constexpr const char inputIRName[] = "InputBitmapIR00OptionalLastIn";
    static constexpr const char inputDeepstackName[] = "InputBitmapDeepstack00OptionalLastIn";

    CqvControl(const QString& name, QObject* parent = nullptr);
    ~CqvControl() override;

    // The worker threads a control keeps for `idealThreadCount` cores: one fewer above 7, at
    // least one.
    static int filterThreadCount(int idealThreadCount);
    // The cores the calling thread may run on, which a new control keeps its worker threads
    // for: the machine's, or fewer under a cpuset or a taskset, where strips on more threads
    // would only take turns on the same cores, each with scratch of its own.
    static int usableCoreCount();
    int getFilterThreadCount() const { return int(m_filterThreads.size()); }
    // Test seam: replaces the worker threads by `count` of them (1 to 16, whatever the cores),
    // so that identity tests can compare one thread with many. Only while the control is idle.
    void setFilterThreadCount(int count);

    // How a parallel main phase over `height` output rows is cut for `threadCount` worker
    // threads: `clones` clones of the filter (below 2: the phase is not split) run `strips`
    // strips of at least 64 rows, at most 20 a clone on average, on the global pool.
    struct SqvStripPlan
    {
        int clones = 0;
        int strips = 0;
    };
    static SqvStripPlan planStrips(int height, int threadCount);
    // The input and output regions of `strips` strips of the output view `out`: whole rows, the
    // first (height mod strips) strips one row taller; the input rows are what the filter needs
    // for each output strip (the same rows when the views have one size).
    static void splitIntoStrips(const CqvFilterBase& filter, int strips, const CqvBitmapBase& in,
        const CqvBitmapBase& out, std::vector<CqvRectT<int>>& inRegions,
        std::vector<CqvRectT<int>>& outRegions);
    const QString& getName() const { return m_name; }

    // Back to the empty state: no list, filters, bitmaps or black list; the next run runs all.
    void reset();

    // ---- inputs and outputs ----
    // The control takes the bitmap over. A new main input drops every bitmap held.
    void setInputBitmap(CqvBitmapBase* bitmap);
    // As setInputBitmap, for a caller that keeps no pointer to the bitmap: in post-processing
    // mode the control deletes it as soon as no later step of the run reads it, so that a
    // one-pass run never holds the whole input beside the steps' own bitmaps.
    void handOverInputBitmap(CqvBitmapBase* bitmap);
    void setInputBitmapIR(CqvBitmapBase* bitmap);
    void setInputBitmapDeepstack(CqvBitmapBase* bitmap);
    // The bitmap under the name or null; a missing one is loaded from the file registered as its
    // source. With `release` the control forgets it and the caller owns it. The caller holds
    // the bitmap lock (bitmapLock).
    CqvBitmapBase* getNamedBitmap(const QString& name, bool release);
    // The image file ("file:" path) from which the bitmap of the name is loaded when it is
    // first needed, and the size to which it is then scaled; both go with reset.
    void setBitmapSource(const QString& name, const QString& path);
    void setWantedSize(const QString& name, const CqvSizeT<int>& size);
    CqvBitmapBase* getInputBitmap(bool release);
    CqvBitmapBase* getOutputBitmap(bool release);
    CqvBitmapBase* getInputBitmapIR(bool release);
    // The output of the first colour step of the list, else the input.
    CqvBitmapBase* getWorkingSpaceBitmap();
    // What the gradation's input histograms count: the image in the working colour space.
    CqvBitmapBase* getGradationInputBitmap() { return getWorkingSpaceBitmap(); }
    // The output handed over without a copy: a second bitmap on the output's own rows, owned by
    // the caller. The control keeps the output, so an unchanged chain still answers with it, but
    // the next run that writes it takes new rows for it. Null, and the caller copies, where the
    // output is held under another name too (the input passed through) or cannot share its rows
    // (a view, a border). Takes the bitmap lock.
    CqvBitmapBase* shareOutputBitmap();
    // Every name of the bitmap goes; the caller takes it over.
    void forgetBitmap(CqvBitmapBase* bitmap);
    void releaseBitmaps();
    // The bitmap lock, for callers that read several bitmaps at once.
    QRecursiveMutex& bitmapLock() { return m_bitmapLock; }
    // Runs a change of the held bitmaps under the bitmap lock, which a run holds from its start
    // to its end: a run in progress is cancelled first, as for editFilter, so that the GUI waits
    // only for the phase going on.
    void editBitmaps(const std::function<void()>& edit);

    void markInputChanged() { m_inputChanged = true; }
    // A change of the input announced since the last run started: that run's result is not the
    // newest, and the run asked for with the change follows it.
    bool hasPendingInputChange() const { return m_inputChanged.load(); }
    // Whether the last run started before all rows of its input had arrived.
    bool lastRunHadPartialInput() const { return m_lastRunPartialInput.load(); }
    void setLowMemoryMode(bool lowMemory) { m_legalRectAllowed = !lowMemory; }
    bool isLegalRectAllowed() const { return m_legalRectAllowed; }
    void setPostProcessingMode(bool on) { m_postProcessingMode = on; }
    void setPreview100FullArea(bool on) { m_preview100FullArea = on; }
    bool isPreview100FullArea() const { return m_preview100FullArea.load(); }
    qint64 getStartTime() const { return m_startTime; }

    // ---- runs ----
    // Whether a run would compute anything: the last run failed or was cancelled, the input
    // changed, the output is gone or a filter changed. A control busy with a run answers true
    // at once instead of waiting for the run's locks.
    bool hasWorkToDo();
    // Whether a run may write into its main input or delete it: a step that works in place on
    // it, an input handed over (dropped once read), or no list (the plain copy may replace it).
    // Otherwise other threads may read the input while the run goes on.
    bool runMayChangeInput() const;
    // Whether a run would find its input (a bitmap, or a file to load it from). Answers at once:
    // a control busy with a run counts as having one.
    bool hasInput();
    // Runs the process list; emits signalFinished with the result.
    bool execute();
    // Whether the last run that computed anything started over a newly given input (the
    // frames then refresh their histograms).
    bool wasLastRunOnNewInput() const { return m_lastRunNewInput.load(); }
    // clearCancelFlag, then execute: for owners that run the control on their own thread.
    bool executeNewRun();
    // A stop asked for: the run under way ends, and nobody wants what it was making.
    void cancel()
    {
        m_interruptedForEdit.store(false);
        m_cancelled.store(true);
    }
    // A frame's stop of the run under way; the frame clears the flag when it starts its next.
    void requestAbort() { cancel(); }
    void clearCancelFlag()
    {
        m_interruptedForEdit.store(false);
        m_cancelled.store(false);
    }
    // True once after a run that ended only because a parameter or list edit had to wait for
    // it (and no stop was asked for besides): the result it was making is still wanted, and an
    // edit that changed nothing asks for no new run by itself.
    bool takeInterruptionForEdit() { return m_interruptedForEdit.exchange(false); }
    bool isCancelled() const { return m_cancelled.load(); }
    std::atomic<bool>* getCancelFlagPointer() { return &m_cancelled; }

    // ---- the process list and its filters ----
    // Installs a pipeline: filters are created from the filter list (named by their settings'
    // "FilterName", else "Filter%02d") and get their settings. Nothing is relinked.
    void setProcessListAndFilters(const CqvProcessList& list, const CqvFilterSettingsList& filters);
    // The pipeline back; the filter list in ID order. `leaveOut` drops black-listed and
    // error-marking filters (with their groups), except the monitor step with `keepMonitorStep`.
    void getProcessListAndFilters(CqvProcessList& list, CqvFilterSettingsList& filters, bool leaveOut,
        bool notAllowProcessing, bool keepMonitorStep);
    // A new item and filter before `beforeId`; only the settings change when the ID exists.
    void insertFilter(
        const CqvProcessItem& item, quint32 typeId, const QString& beforeId, const CqvParameterSet& settings);
    // Removes the filter with its group; the next item runs again.
    void removeFilter(const QString& controlId);
    void setFilterParameter(const QString& controlId, const CqvParameterSet& settings);
    // Runs a panel's change of a filter under the filter lock. A run in progress is cancelled
    // first, so that the caller waits only for the phase that is going on, not for the whole
    // run; the change's own update starts the next run.
    void editFilter(const std::function<void()>& edit);
    bool isRunning() const { return m_running.load(); }
    bool setFilterActive(bool active, const QString& controlId, int level, bool& changesImage);
    void relinkProcessList();
    // The first item whose ID starts with the item's ID gets the item's inputs.
    void setItemInputs(const CqvProcessItem& item);
    QStringList getFilterIDs() const;
    CqvProcessList getProcessList() const;
    CqvFilterBase* getFilter(const QString& controlId) const;
    bool hasFilter(const QString& controlId) const { return getFilter(controlId) != nullptr; }

    // Drops every filter that would not change the image, with its group.
    static void shrinkProcessListAndFilters(
        CqvProcessList& list, CqvFilterSettingsList& filters, bool postProcessing);
    // Lets filters that can write over their input share one bitmap name, so that a chain
    // needs fewer bitmaps; refused (logged, unchanged) unless the list is one chain with
    // unique names.
    static void prepareForInPlaceFiltering(
        CqvProcessList& list, const CqvFilterSettingsList& filters, bool legalRectAllowed);
    // Reads the pipeline back without black-listed steps, shrinks it, rewrites it for in-place
    // work and installs it again.
    void compactProcessList();
    QString dumpProcessList() const;
    void logProcessList() const;

    // ---- black list ----
    bool isOnBlackList(const QString& controlId) const;
    bool addToBlackList(const QString& controlId, bool& changed);
    bool addListToBlackList(const QStringList& controlIds);
    void removeFromBlackList(const QString& controlId, bool& changed);
    void clearBlackList();
    QStringList getBlackList() const;

    // ---- questions about the filters; asked while the control is idle, without locks ----
    // The filter's parameters; for a level other than -1 the filter sees "settingLevelAware".
    CqvParameterSet getFilterParameter(const QString& controlId, int level) const;
    bool hasFilterDefaults(const QString& controlId, int level) const;
    // False for a missing or black-listed filter; a level-aware filter answers for the level.
    bool isFilterChangeImage(const QString& controlId, int level) const;
    bool isFilterActiveForLevel(const QString& controlId, int level) const;
    bool isFilterLevelActive(const QString& controlId, int level) const;
    // The largest border any filter that is not black-listed may need; -1 when one cannot tell.
    qint32 getActiveMaxFilterRadiusMax() const;
    // Whether the filters allow switching a stored frame to the scan colour mode or film type.
    bool filtersAllowColorModeAction(EqvActionCMode mode) const;
    bool filtersAllowPosNegAction(EqvActionPosNeg posNeg) const;
    // The same questions under the names the single-archive settings ask them by.
    bool allFiltersAcceptColorMode(EqvActionCMode mode) const { return filtersAllowColorModeAction(mode); }
    bool allFiltersAcceptPosNegMode(EqvActionPosNeg posNeg) const { return filtersAllowPosNegAction(posNeg); }
    // The settings widget of the filter's panel for a dialog number; null without a panel.
    QWidget* getFilterSettingWidget(const QString& controlId, int index) const;

    // Connects the panels of all filters with the control: the control's broadcasts reach
    // every panel, the panels' requests leave through the control's signals of the same name.
    // Only the signals and slots a panel has are connected, each once.
    void connectInterfaces();

signals:
    void signalFinished(bool ok);
    // Relayed from or sent to the filter panels (connectInterfaces); some are only carried
    // for other parts and never emitted by the control.
    void signalStopBitmapLoadingThreads();
    void signalAllowUserInteraction(bool allow);
    void signalRegisterFilterAction(QString controlId, int action);
    void signalActionToFilter(QString controlId, SqvFilterActionRequestCPtr request);
    void signalColorModeChanged(EqvColorMode mode, int bitsPerChannel, bool prescan);
    void signalFilterParameterChanged(QString controlId, CqvParameterSet parameters);
    void signalSetFilterParams(QString controlId, CqvParameterSet parameters);
    void signalCancelledMaskCreation(QString controlId);
    void signalParamsToMaskAndLayerWidget(QString controlId, CqvParameterSet parameters);
    void signalPrescanStateToFilterInterface(bool prescanDone);
    void signalPrepareUndoFilter(QString controlId, CqvParameterSet before, CqvParameterSet after);
    void signalPrepareUndoCloneProtocol(int pathIndex, bool activeState);
    void signalSendParamForUndoFilter(CqvParameterSet parameters);
    void signalHistThumbNotNeededAnymore();
    void signalGradManPipChanged(bool on);
    void signalTonaquistCurveEditHasStarted(QUndoStack* const stack);
    void signalTonaquistCurveEditHasEnded(QUndoStack* const stack);
    void signalUpdateProgressLabel(QString text);
    void signalUpdate(int code, QString text);
    void signalPreview100FullAreaProcessingStateChanged(bool start);
    void signalPreview100FullAreaProcessingFilterChanged(QString filterName);
    void signalClearStatusWidget(bool forceClear);
    void signalUpdateProgressPercentage(int percentage);
    void signalProcessBegin(int itemCount);
    void signalProcessingStateChanged(bool start);
    void signalNextFilterProcessing(QString filterName);

public slots:
    void slotNewImageData(int code, QString text);
    void slotFilterUpdate();
    void slotFilterProgressUpdate(int percentage);

private:
    // The bitmaps of one item's pass: the full bitmaps and the views the phases get (the
    // bitmaps themselves, or bands of them that the control made and deletes after the pass).
    struct SqvItemBitmaps
    {
        std::vector<CqvBitmapBase*> inputs;
        std::vector<CqvBitmapBase*> outputs;
        std::vector<CqvBitmapBase*> inputViews;
        std::vector<CqvBitmapBase*> outputViews;
        std::vector<std::unique_ptr<CqvBitmapBase>> ownedViews;
    };

    void runProcessList(bool inputChanged);
    void checkNextFilter(CqvProcessList::iterator item);
    // consumeInput: the item's first input goes after it (inputGoesWithItem), so its step may
    // give back the rows it has read.
    void runProcessItem(const CqvProcessItem& item, bool consumeInput);
    CqvFilterBase* prepareFilterForItem(const CqvProcessItem& item, bool consumeInput);
    bool itemMustRun(CqvFilterBase& filter, const CqvProcessItem& item);
    void prepareItemBitmaps(const CqvProcessItem& item, CqvFilterBase& filter, SqvItemBitmaps& bitmaps);
    std::vector<CqvBitmapBase*> getItemInputBitmaps(const CqvProcessItem& item);
    bool isSkippableMissingInput(const QString& name, const CqvProcessItem& item) const;
    std::vector<CqvBitmapBase*> prepareOutputBitmaps(
        const CqvProcessItem& item, CqvBitmapBase* reference, const CqvParameterSet& parameters);
    // The output of that name, whose rows were handed out, before a step writes it: null when
    // the name is to take a new bitmap, else the same bitmap on rows of its own (the step also
    // reads it). Null with the run cancelled when no rows can be had.
    CqvBitmapBase* unshareOutput(const CqvQString& name, const std::vector<CqvQString>& inputNames);
    bool setUpProcessingRegion(CqvFilterBase& filter, const CqvProcessItem& item, SqvItemBitmaps& bitmaps);
    CqvRectT<int> getInputRegion(const std::vector<CqvBitmapBase*>& inputs, int radius) const;
    CqvRectT<int> getOutputRegion(const std::vector<CqvBitmapBase*>& inputs,
        const std::vector<CqvBitmapBase*>& outputs, const CqvRectT<int>& inRegion, int firstRow) const;
    void runFilterPhases(CqvFilterBase& filter, SqvItemBitmaps& bitmaps);
    // True when the main phase ran in strips on the pool; false when it is not split
    // (or could not be, with the cancel flag set).
    bool executeMainInParallel(CqvFilterBase& filter, SqvItemBitmaps& bitmaps);
    // Runs the strips with one pool task per clone (the calling thread runs one too), each task
    // taking the next strip not yet taken; returns when all have ended.
    void runStripBatches(std::vector<std::unique_ptr<CqvFilterBase>>& clones, SqvItemBitmaps& bitmaps,
        const std::vector<CqvRectT<int>>& inRegions, const std::vector<CqvRectT<int>>& outRegions);
    void passThroughItem(const CqvProcessItem& item);
    bool relinkBlackListedOutputs(const CqvProcessItem& item);
    void releaseUnusedBitmaps(CqvProcessList::const_iterator item);
    // A later item than this one reads the bitmap of that name.
    bool isReadAfter(CqvProcessList::const_iterator item, const CqvQString& name) const;
    // In post-processing mode: the item's first input is released right after it (as
    // releaseUnusedBitmaps finds), is held under no other name and is read by the item once.
    bool inputGoesWithItem(CqvProcessList::const_iterator item);
    // The main input, handed over and complete, may go with the last step that reads it.
    bool isReleasableInput(const CqvQString& name);
    void copyInputToOutput(CqvBitmapBase* input, CqvBitmapBase* output);
    CqvBitmapBase* loadNamedBitmapFromSource(const QString& name);
    void setProcessingState(bool start);
    void setOptionalInput(const char* name, CqvBitmapBase* bitmap, const char* nullWarning);
    void createFilterThreads(int count);
    // One of the four names the pipeline itself defines.
    static bool isStandardName(const QString& name);
    void removeNextRow(const QString& controlId) { m_nextRows.remove(controlId); }
    void takeOffBlackList(const QString& controlId);
    void markEarlierFilterChanged(const QString& controlId);
    void fail(const QString& message);
    // Takes the lock that a run holds throughout (cancelling the run) and runs the edit.
    void editUnderRunLock(QRecursiveMutex& lock, const std::function<void()>& edit);

    QString m_name;
    std::vector<std::unique_ptr<CqvFilterThread>> m_filterThreads;
    std::atomic<bool> m_cancelled {false};
    std::atomic<bool> m_interruptedForEdit {false};
    std::atomic<bool> m_running {false};
    std::atomic<bool> m_lastRunOk {false};
    std::atomic<bool> m_lastRunNewInput {false};
    std::atomic<bool> m_inputChanged {true};
    std::atomic<bool> m_lastRunPartialInput {false};
    bool m_upToDateSoFar = false;
    std::atomic<bool> m_legalRectAllowed {true};
    bool m_incremental = false;
    std::atomic<bool> m_postProcessingMode {false};
    // The input was handed over (handOverInputBitmap): nobody else refers to it.
    bool m_inputHandedOver = false;
    std::atomic<bool> m_preview100FullArea {false};
    std::atomic<int> m_progress {0};
    mutable QRecursiveMutex m_filterLock;
    CqvObjectControl<CqvFilterBase*> m_filters;
    CqvProcessList m_processList;
    mutable QRecursiveMutex m_bitmapLock;
    CqvObjectControl<CqvBitmapBase*> m_bitmaps;
    CqvObjectControl<QString*> m_sources;
    CqvObjectControl<CqvSizeT<int>*> m_wantedSizes;
    // Per control ID the first output row that the item's next strip-wise pass writes: what
    // the previous pass left unwritten (-1 after a whole-bitmap pass).
    CqvObjectControl<int*> m_nextRows;
    mutable QRecursiveMutex m_blackListLock;
    std::list<QString> m_blackList;
    std::atomic<qint64> m_startTime {0};
    // The output whose rows shareOutputBitmap handed out: no step writes into them again.
    // Compared only, never read (under the bitmap lock).
    const CqvBitmapBase* m_sharedOutput = nullptr;
};
