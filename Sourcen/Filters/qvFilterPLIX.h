#pragma once

#include "Filters/qvFilterPreview100.h"
#include "Render/qvGridT.h"

#include <QtCore/QReadWriteLock>

// Grain and noise reduction on the luminance ("pli0", "qvPLIX"): the grey image of the input is
// blurred with a normalised Gaussian, and every pixel of a locally flat, not too bright
// neighbourhood moves towards its blurred luminance by the same step on all channels
// (CqvRenderPLIX). It works only at preview scale 1 (within 1 %) or in post-processing mode and
// copies its input at any other scale, so that reduced previews show no grain reduction.
//
// The panel writes the current values (write lock); a run works on the run values that
// setupForRun copies. The main phase is one pass over the rows on the calling thread; the
// control runs clones of the filter over strips for the cores.
class CqvFilterPLIX : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterPLIX(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterPLIX() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromInterface) override;
    // Validates nothing: the main phase limits every value it uses.
    void checkParameters() override { }
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActive() const override { return true; }
    // The border the largest radius needs: getFilterRadius reaches 23, and a smaller border
    // would show seams between strips.
    int getMaxFilterRadius() const override { return 23; }
    int getFilterRadius() const override;
    quint32 getTypeId() const override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    bool supportsStripProcessing() const override { return true; }
    bool supportsIncrementalInPlace() const override { return true; }
    // Output rows need the same input rows; the border brings their neighbours.
    void getInputRowRange(
        int outputFirstRow, int outputEndRow, int& inputFirstRow, int& inputEndRow) const override
    {
        inputFirstRow = outputFirstRow;
        inputEndRow = outputEndRow;
    }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return false; }
    QString getDisplayName() const override;

    // The blur radius in pixels of the image worked on, at most 23.
    float getFilterRadiusF() const;
    float getEffectiveStrength() const { return mEffectiveStrength; }
    const CqvGridT<float>& getKernel() const { return mKernel; }
    int getPreset() const;
    // The grain panel, made on first use; the filter owns it.
    CqvFilterInterfaceBase* getInterface() override;

    // The panel's edits of the current values, each under the write lock, unchecked.
    void setFilterSize(float value);
    void setThreshold(float value);
    void setSharpFilterPower(float value);
    void setOverSharpLimit(float value);
    void setSharpLimitWhite(float value);
    void setSharpLimitBlack(float value);
    void setShadowLimit(float value);
    void setUseSoftShadow(bool value);
    void setPreset(int preset);
    float getFilterSize() const;
    float getThreshold() const;
    float getSharpFilterPower() const;
    float getOverSharpLimit() const;
    float getSharpLimitWhite() const;
    float getSharpLimitBlack() const;
    float getShadowLimit() const;
    bool getUseSoftShadow() const;

private:
    struct SqvValues
    {
        float filterSize = 1.0f;
        float threshold = 0.04f;
        float power = 0.4f;
        float overSharpLimit = 0.2f;
        float sharpLimitWhite = 0.5f;
        float sharpLimitBlack = 0.5f;
        bool useSoftShadow = false;
        float shadowLimit = 1.0f;
        int preset = 0;
    };

    // The run values from the current ones; under the caller's lock.
    void snapshotLocked();

    SqvValues mCurrent;
    SqvValues mRun;
    float mRunScaleFactor = 1.0f;
    bool mRunPostProcessing = false;
    mutable QReadWriteLock mLock;
    CqvGridT<float> mKernel;
    float mEffectiveStrength = 0.4f;
};

#include "Widgets/qvSliderCodecPower.h"

// The grain panel's strength slider: the four linear pieces of the power codec (positions 0 to
// 100 onto values 0 to 500, finer at the low end).
class CqvSliderCodecPowerPLIX : public CqvSliderCodecPower
{
    Q_OBJECT
public:
    using CqvSliderCodecPower::CqvSliderCodecPower;
};
