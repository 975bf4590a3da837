#pragma once

#include "Filters/qvFilterPreview100.h"
#include "Render/qvGridT.h"

#include <QtCore/QReadWriteLock>

#include <memory>

class CqvBaseUSMPresets;

// Sharpening by unsharp masking on the luminance ("usm0", "qvUSM"): the grey image of the input
// is blurred with a normalised Gaussian, and every pixel moves away from its blurred
// surroundings (CqvRenderUSM). In a reduced exact preview the radius follows "ScaleFactor" and
// the power is corrected for it, unless "PostProcessingMode" is set. During a processing run
// of frames the scanner's automatic preset decides radius and power.
//
// The panel writes the current values through the setters (write lock); a run works on the
// run values that setupForRun copies. The main phase is one pass over the rows on the calling
// thread; the control runs clones of the filter over strips for the cores.
class CqvFilterUSM : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterUSM(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterUSM() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromInterface) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    // The threshold's largest luminance difference over the pass's input, so that strips and
    // clones share one level.
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActive() const override;
    // The border the largest radius needs: getFilterRadius reaches 21.
    int getMaxFilterRadius() const override { return 21; }
    int getFilterRadius() const override;
    quint32 getTypeId() const override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    bool supportsStripProcessing() const override { return true; }
    bool supportsIncrementalInPlace() const override { return true; }
    // Output rows need the same input rows; the border brings their neighbours.
    void getInputRowRange(int outputFirstRow, int outputEndRow, int& inputFirstRow, int& inputEndRow) const override
    {
        inputFirstRow = outputFirstRow;
        inputEndRow = outputEndRow;
    }
    bool appliesToThumbnails() const override { return false; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;
    // The sharpening panel, made on first use; the filter owns it.
    CqvFilterInterfaceBase* getInterface() override;
    void previewModeChanged() override { }

    // The panel's edits, each under the write lock, unchecked.
    void setFilterSize(float value);
    void setThreshold(float value);
    void setSharpFilterPower(float value);
    void setOverSharpLimit(float value);
    void setSharpLimitWhite(float value);
    void setSharpLimitBlack(float value);
    void setShadowLimit(float value);
    void setUseSoftShadow(bool value);
    void setPreset(int level);
    // Limit 0.2, weights 0.5, soft shadows off, dark limit 1.
    void resetExpertValues();
    // Creates the scanner's preset table when there is none; without one the level becomes 5.
    void ensurePresets();
    // Radius and power of the chosen level at the current resolution, threshold 0, expert
    // defaults; nothing without a table or at level 5.
    void applyPreset();
    bool hasPresets() const;

    float getFilterSize() const;
    float getThreshold() const;
    float getSharpFilterPower() const;
    float getOverSharpLimit() const;
    float getSharpLimitWhite() const;
    float getSharpLimitBlack() const;
    float getShadowLimit() const;
    bool getUseSoftShadow() const;
    int getPreset() const;
    int getScannerId() const;
    int getScanResolution() const;
    float getEffectivePower() const { return mEffectivePower; }
    const CqvGridT<float>& getKernel() const { return mKernel; }

    // The blur radius in pixels of the image worked on, 0.1 to 23.
    float getFilterRadiusF() const;
    // The largest radius a preset gives.
    static double getMaxRadius() { return 4.0; }
    // An n x n Gaussian, n = ceil(sigma) * 4 + 1 (at most 21), of exp(-(dx^2 + dy^2) / (2 sigma^2
    // scale)) at the cell centres, divided by its sum when `normalise`.
    static void buildGaussianKernel(double sigma, CqvGridT<float>& kernel, double scale, bool normalise);

private:
    struct SqvValues
    {
        float filterSize = 1.0f;
        float threshold = 0.0f;
        float power = 1.0f;
        float overSharpLimit = 0.2f;
        float highlightWeight = 0.5f;
        float shadowWeight = 0.5f;
        bool softShadows = false;
        float shadowLimit = 1.0f;
    };

    // Without locks: the values a getter of the run sees.
    const SqvValues& activeValues() const { return isRunInProgress() ? mRun : mCurrent; }
    float radiusOf(const SqvValues& values, double scaleFactor, bool postProcessing) const;
    bool isActiveLocked() const;
    void setLocked(float SqvValues::*member, float value);

    SqvValues mCurrent;
    int mPreset = 2;
    int mScannerId = 0;
    int mScanResolution = 0;
    std::shared_ptr<CqvBaseUSMPresets> mPresets;
    SqvValues mRun;
    double mRunScaleFactor = 1.0;
    bool mRunPostProcessing = false;
    mutable QReadWriteLock mLock;
    CqvGridT<float> mKernel;
    float mEffectivePower = 1.0f;
    // The threshold statistic of the current pass (executePre); clones carry it.
    double mLargestDifference = 0.0;
};
