#pragma once

#include "Filters/qvFilterPreview100.h"
#include "Render/qvGridT.h"

#include <QtCore/QReadWriteLock>

// Removes the halftone screen of printed originals ("dsc0", "qvDescreening"): a low pass cut at
// the screen ruling, a sinc up to its first zero windowed by a Gaussian, filters the whole image
// in one separable pass; with "Retain text" (threshold above 0) the unfiltered image comes back
// at grey edges. The ruling in lines per inch is a parameter, or detected from the pooled power
// spectrum of a few 64 x 64 tiles. Outside post-processing the filter works only at scale 1 and
// passes other preview scales through.
//
// The panel and setParameter write the edited values; setupForRun copies them into the run's
// snapshot, which the phases read, and executePost marks the filter changed when the two differ.
class CqvFilterDescreening : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterDescreening(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterDescreening() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    // The normalised frequency and the weight matrix of the run.
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    // The edge and boundary maps of the text step depend on the whole image, so strips would
    // change the result; the low pass cuts its own strips.
    bool supportsParallelMain() const override { return false; }
    bool supportsStripProcessing() const override { return false; }
    bool isActive() const override { return true; }
    bool isActiveForLevel(int) const override { return true; }
    int getMaxFilterRadius() const override { return kHalfWidth; }
    int getFilterRadius() const override { return kHalfWidth; }
    quint32 getTypeId() const override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;
    void previewModeChanged() override { }
    // The panel, made on the first call.
    CqvFilterInterfaceBase* getInterface() override;

    // The snapshot asks for work: post-processing, or a softness of at least 1 at scale 1
    // (within 1 %).
    bool shouldProcess() const;
    // The screen ruling found in the pooled power spectrum of up to a handful of 64 x 64 tiles
    // (CqvScreenSpectrum), in cycles per pixel: the fundamental's distance from the origin over
    // the tile's size, searched over every frequency of a ruling between 60 and 240 lines per
    // inch in both orientations. -1 for an image below 64 x 64, or when no peak stands out as a
    // screen's, or when its ruling is not strictly between 60 and 240 lines per inch.
    float detectScreenFrequency(const CqvBitmapBase* input) const;
    // The ruling of the scan frame's default settings, in lines per inch.
    static float defaultFrequency() { return 133.0f; }

    // The edited values.
    int getSoftness() const;
    int getSaturation() const;
    int getThreshold() const;
    int getPreset() const;
    int getRaster() const;
    float getFrequency() const;
    // Cycles per pixel after the softness; negative (and 0) pass the image through.
    float getNormalizedFrequency() const;
    CqvGridT<float> getWeightMatrix() const;

    // The sinc's half width: its 47 taps before the cut, and the border the low pass needs, the
    // widest border a bitmap has. The kernel ends at the sinc's first zero, 1 / c taps out: 23
    // reaches it for 85 lpi at 1200 ppi (21 taps out with softness 5), and for 175 lpi at
    // 2400 ppi; a wider screen scan keeps a kernel cut before its zero.
    static constexpr int kHalfWidth = 23;
    // How far from an edge the text step brings the unfiltered image back.
    static constexpr int kEdgeReach = 8;

private:
    struct SqvValues
    {
        int softness = 5;
        int saturation = 0;
        int threshold = 0;
        int preset = 1;
        float frequency = 133.0f;
        int raster = 1;
    };

    // Preset 1 to 3 whose row no longer matches becomes Custom (0).
    static void keepPresetConsistent(SqvValues& values);
    // Fills mWeights from the normalised frequency; the softness must be at least 1.
    void buildWeights(float normalized);

    SqvValues mCurrent;
    SqvValues mRun;
    float mRunScaleFactor = 1.0f;
    bool mRunPostProcessing = false;
    float mNormalizedFrequency = -1.0f;
    CqvGridT<float> mWeights;
    mutable QReadWriteLock mLock;
};
