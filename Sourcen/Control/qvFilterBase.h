#pragma once

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <vector>

class CqvBitmapBase;
class CqvFilterInterfaceBase;
template<class T>
class QSharedPointer;
class CqvParameterSet;

// One parameterised image operation from input bitmaps to output bitmaps, run by a control in
// fixed phases: setupForRun on the full inputs, then per pass executePre, executeMain and
// executePost on the pass's bitmaps (whole bitmaps or strip views), executePostFull on the
// full bitmaps, and afterRun. The control gives every input a border as wide as
// getFilterRadius before the pass. A phase reports failure by returning false; the control
// runs the phases through NqvFilterPhase, which also turns an exception into a failure.
//
// The filter does not own the bitmaps it is given. Whoever creates a filter owns it; a filter
// owns the panel that getInterface creates.
class CqvFilterBase : public QObject
{
    Q_OBJECT

public:
    // The cancel flag belongs to the control that runs the filter (null for a temporary filter
    // that is only asked questions). Other threads write it; the filter only reads it.
    CqvFilterBase(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterBase() override;

    // Copies the values of the keys it knows into the filter; absent keys leave their member
    // unchanged. Returns whether a member changed. `full` is true when the panel sets the
    // parameters, false for the control, clones and presets.
    virtual bool setParameterHelper(const CqvParameterSet& parameters, bool full);
    // Brings every parameter back into its valid range.
    virtual void checkParameters();
    // Sets all parameters to their defaults; the first call (from the constructor of the
    // concrete filter) also sets defaultsApplied.
    virtual void resetToDefaults() = 0;
    // A new filter of the same class, control ID and cancel flag with the same parameters and
    // whatever run state executeMain needs. The caller owns it.
    virtual CqvFilterBase* clone() const = 0;

    virtual bool setupForRun(const std::vector<CqvBitmapBase*>& inputs);
    virtual bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
        = 0;
    virtual bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
        = 0;
    virtual bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
        = 0;
    // Last phase, on the full bitmaps. The base marks the result current unless the run was
    // cancelled; an override ends the same way (markRunFinished).
    virtual bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs);
    // Called after the phases of every pass, also a failed one; drops run state.
    virtual void afterRun();

    // The public parameter entry; most filters implement it with setParameterCommon.
    virtual void setParameter(const CqvParameterSet& parameters) = 0;
    // Writes every parameter into the set; other keys stay. A caller may put
    // "settingLevelAware" (a level) and "notAllowProcessing" into the set first.
    virtual void getParameter(CqvParameterSet& parameters) const = 0;

    // executeMain may run on clones over horizontal strips of at least 64 rows at once.
    virtual bool supportsParallelMain() const = 0;
    // Whether the filter changes the image for one setting level; -1 means any level.
    virtual bool isActiveForLevel(int level) const;
    virtual bool isActive() const = 0;
    virtual bool hasDefaults(int level) const;
    // The largest border the filter can need for any parameters; -1 when it cannot tell.
    virtual int getMaxFilterRadius() const;
    // The border in pixels needed for the current parameters.
    virtual int getFilterRadius() const = 0;
    virtual quint32 getTypeId() const = 0;
    // The filter's panel, created on the first call and owned by the filter; null when the
    // filter has none.
    virtual CqvFilterInterfaceBase* getInterface();
    // The control runs executeMain on its first worker thread and waits for it.
    virtual bool runsInOwnThread() const;
    // The first output may be the same bitmap as the first input.
    virtual bool worksInPlace(bool legalRectAllowed) const;
    // The filter can process the rows of a growing input that have arrived so far.
    virtual bool supportsStripProcessing() const;
    virtual bool supportsIncrementalInPlace() const;
    // The input rows needed for a range of output rows; unchanged by the base.
    virtual void getInputRowRange(
        int outputFirstRow, int outputLastRow, int& inputFirstRow, int& inputLastRow) const;
    virtual bool appliesToThumbnails() const;
    virtual bool supportsBlackList() const = 0;
    virtual bool isLevelAware() const;
    virtual bool isLevelActive(int level) const;
    // Switches the filter (or one level) on or off; reports through `changesImage` whether the
    // image is changed afterwards; returns whether the state changed.
    virtual bool setFilterActive(bool active, int level, bool& changesImage);
    virtual QString getDisplayName() const;
    // A bitmap the filter produces besides its outputs (defect maps); empty by default. The
    // type is CqvBitmapBaseSPtr.
    virtual QSharedPointer<CqvBitmapBase> getResultBitmap() const;

    // The type id as its four characters.
    QString typeIdToText() const;

    const QString& getControlId() const { return m_controlId; }
    std::atomic<bool>* getCancelFlagPointer() const { return m_cancelFlag; }
    // The control points every filter it runs at its own cancel flag before each pass.
    void setCancelFlagPointer(std::atomic<bool>* cancelFlag) { m_cancelFlag = cancelFlag; }
    bool isCancelled() const { return m_cancelFlag && m_cancelFlag->load(std::memory_order_relaxed); }
    // Ends the run that is going on: the control stops after the current phase.
    void setCancelled() const;

    // The parameters changed since the last completed run, so the result must be computed again.
    bool isChanged() const { return m_changed.load(std::memory_order_relaxed); }
    void setChanged(bool changed) { m_changed.store(changed, std::memory_order_relaxed); }
    bool isDefaultsApplied() const { return m_defaultsApplied; }

    // Progress in percent: startProgress begins a step at `percentage`; renderers then report
    // increments to slotAlgorithmProgress, which emits the step's start plus their sum.
    void startProgress(int percentage);
    void reportProgress(int percentage);

signals:
    void signalFilterProgressUpdate(int percentage);

public slots:
    // May be called from any thread (renderers call it directly).
    void slotAlgorithmProgress(int progressUpdate);

protected:
    // The common setParameter: checkParameters and the changed flag only when a member changed,
    // so handing a filter the parameters it has does not force a new run.
    void setParameterCommon(const CqvParameterSet& parameters);
    // The end of executePostFull: the result is current unless the run was cancelled.
    void markRunFinished() { setChanged(isCancelled()); }
    void setDefaultsApplied() { m_defaultsApplied = true; }
    // The common clone: a new F with this filter's control ID, cancel flag and parameters.
    template<class F>
    F* cloneWithParameters() const;

private:
    void copyParametersInto(CqvFilterBase& copy) const;
    void logNotImplemented() const;

    bool m_defaultsApplied = false;
    std::atomic<bool> m_changed {false};
    int m_progressOffset = 0;
    int m_progressSum = 0;
    QMutex m_progressMutex;
    QString m_controlId;
    std::atomic<bool>* m_cancelFlag = nullptr;
};

template<class F>
F* CqvFilterBase::cloneWithParameters() const
{
    auto* copy = new F(m_controlId, m_cancelFlag);
    copyParametersInto(*copy);
    return copy;
}
