#pragma once

#include "Control/qvFilterBase.h"
#include "Image/qvSizeT.h"
#include "Render/qvContributionList.h"

#include <atomic>

class CqvFilterInterfaceScale;

// Resamples an image to the target size ("scl0", "qvScaling") with an interpolation kernel: the
// control makes the output in the size that "FilterNewSizeFull" names, and the filter fills it
// through CqvRenderScale with weight tables it computes once per run and shares with the strips
// of its clones. It tells the control which input rows a strip of output rows needs.
//
// The panel changes the interpolation id and the anti-aliasing switch from the user-interface
// thread; both are atomic. A run works on copies made by setupForRun.
class CqvFilterScale : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterScale(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterScale() override;

    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    // Scales the resolution with the size. The result is current unless the run was cancelled
    // or the panel chose another kernel or switch meanwhile (that edit must still run).
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return mParallel; }
    // False only for a run at unchanged size.
    bool isActive() const override { return !(mRunFlag && mSameSize); }
    int getFilterRadius() const override { return mRadius; }
    quint32 getTypeId() const override;
    CqvFilterInterfaceBase* getInterface() override;
    bool worksInPlace(bool) const override { return !isActive(); }
    bool supportsIncrementalInPlace() const override { return mParallel; }
    // The source rows (of the whole input) whose weights output rows first to end - 1 use,
    // within the input (the output rows themselves in a run at unchanged size); the largest int
    // and -1 before a run is set up.
    void getInputRowRange(int outputFirstRow, int outputEndRow, int& inputFirstRow, int& inputLastRow) const override;
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return false; }
    QString getDisplayName() const override;

    // Frees the tables; for a size of at least 1 x 1 keeps deep copies of width horizontal and
    // height vertical lists.
    void copyAndSetWeights(const CqvSizeT<int>& size, const CqvWeightTable& horizontal, const CqvWeightTable& vertical);

    int getInterpolationId() const { return mInterpolation.load(); }
    void setInterpolationId(int id) { mInterpolation.store(id); }
    bool getNyquistCorrection() const { return mNyquist.load(); }
    void setNyquistCorrection(bool on) { mNyquist.store(on); }
    CqvSizeT<int> getTargetSize() const { return mTargetSize; }
    bool isLowMemoryMode() const { return mLowMemory; }
    const CqvWeightTable& getHorizontalWeights() const { return mHorizontal; }
    const CqvWeightTable& getVerticalWeights() const { return mVertical; }

private:
    CqvSizeT<int> mTargetSize {320, 240};
    std::atomic<int> mInterpolation {-1};
    std::atomic<bool> mNyquist {false};
    int mRunInterpolation = -1;
    bool mRunNyquist = false;
    bool mLowMemory = false;
    bool mRunFlag = false;
    bool mSameSize = false;
    int mRadius = -2;
    bool mParallel = true;
    // The control lets this run give back the input rows it has passed: the input goes after
    // it. For this run only; a clone never does (other strips still read its rows).
    bool mConsumeInput = false;
    // A clone works on one strip of a parallel pass: its renderer stays on the calling thread.
    bool mStripClone = false;
    int mInputHeight = 0;
    CqvWeightTable mHorizontal;
    CqvWeightTable mVertical;
    CqvFilterInterfaceScale* mInterface = nullptr;
};
