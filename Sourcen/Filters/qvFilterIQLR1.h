#pragma once

#include "Filters/qvFilterPreview100.h"
#include "Filters/qvIQLRParameters.h"
#include "Filters/qvIqlrState.h"
#include "Filters/qvParameterGeneric.h"

#include <QtCore/QMutex>
#include <QtCore/QSize>

class CqvFilterInterfaceIQLR;

// Part 1 of the infrared defect removal ("iql1"), the part the user edits: it fits the infrared
// against the colour channels, takes the colour part out of the infrared copy it hands on, rates
// the infrared's sharpness and, in the automatic mode, chooses the detection level. Its first
// output is the infrared copy whose header carries the parameters to parts 2 to 4; the second
// the 8-bit error weights (128 neutral).
//
// The panel thread changes the current records under the mutex; a run reads only the run copies
// that setupForRun takes.
class CqvFilterIQLR1 : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterIQLR1(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterIQLR1() override;

    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActive() const override { return true; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    // The panel, made on the first call.
    CqvFilterInterfaceBase* getInterface() override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    // The pre-pass measures the whole frame, so rows that arrive later cannot be added.
    bool supportsStripProcessing() const override { return false; }
    bool supportsIncrementalInPlace() const override { return false; }
    void getInputRowRange(int, int, int&, int&) const override { }
    bool appliesToThumbnails() const override { return false; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;

    // True when anything changed.
    bool setParameterChangeDetect(const CqvParameterSet& parameters);
    // The panel's record; true when it differed.
    bool setParameters(const SqvIQLRParameters& parameters);
    SqvIQLRParameters getParameters() const;
    // The panel's record for a change that alters no pixel (the eraser radius): taken without
    // marking the filter changed.
    void setParametersQuietly(const SqvIQLRParameters& parameters);

    // The run's state, for the tests and the benchmarks that look inside a run.
    const SqvIqlrState& getState() const { return mState; }
    const SqvIQLRParameters& getRunParameters() const { return mRunParameters; }

    // The step dispatchers: the pre-pass over the whole image (depth 8 or 16), the main pass
    // over one strip, the post pass.
    void executePreSteps(int bitsPerSample, const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    void executeMainSteps(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    void executePostSteps(const SqvIqlrRunContext& context);

private:
    void releaseRunState();
    // The panel when it exists; its entries deliver to the GUI thread themselves.
    CqvFilterInterfaceIQLR* panel() const;

    mutable QMutex mMutex;
    SqvIQLRParameters mParameters;
    SqvIQLRParameters mSetupParameters;
    SqvIQLRParameters mRunParameters;
    CqvParameterGeneric mGeneric;
    CqvParameterGeneric mSetupGeneric;
    CqvParameterGeneric mRunGeneric;
    SqvIQLRRegression mRegression;
    SqvIQLRRegression mRunRegression;
    bool mSetupPostProcessing = false;
    double mSetupScaleFactor = 1.0;
    SqvIqlrState mState;
    bool mOwner = true;
    // Guards what the strips share in the passes; made per run, shared with the clones.
    QMutex* mRunMutex = nullptr;
    CqvBitmapBase* mImage = nullptr;
    CqvBitmapBase* mInfrared = nullptr;
    // The input infrared while the main pass still copies its rows into mInfrared strip by
    // strip, right before it decorrelates them; null when the pre-pass assigned it whole. The
    // pre-pass reads the infrared from here then.
    CqvBitmapBase* mRowSource = nullptr;
    QSize mOutputSize;
    int mOutputColorMode = 0;
    int mOutputPixelTypeId = 10;
};
