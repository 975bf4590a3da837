#pragma once

#include "Control/qvFilterBase.h"
#include "Image/qvArrayT.h"

#include <QtCore/QReadWriteLock>

#include <vector>

class CqvFilterInterfaceGamma;

// Equal gammas to one part in ten thousand: |1 - a / b| <= 0.0001.
bool isGammaEqual(double a, double b);

// Re-encodes the tones of a bitmap from one gamma to another through a lookup table. The input
// gamma is the bitmap's own ("UseBmpGamma") or "GammaIn"; the output gamma is "GammaOut".
class CqvFilterGamma : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterGamma(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterGamma() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActive() const override;
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    CqvFilterInterfaceBase* getInterface() override;
    // The output keeps the input's pixel format unless the control's flag says otherwise.
    bool worksInPlace(bool flag) const override { return keepsPixelFormat(flag); }
    bool keepsPixelFormat(bool flag) const { return !flag; }
    bool supportsIncrementalInPlace() const override { return true; }
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return true; }
    QString getDisplayName() const override;

    // Fills `table` (steps entries; allocated with new[] when `allocate`, the caller then owns
    // it) with round(outMax * (i / inMax) ^ (1 / gamma)), inMax = steps - 1 and outMax =
    // outSteps - 1 (outSteps 0 means steps). The curve is cached per element type; one mutex
    // guards all caches. Instances: qint32, quint16, quint8 and float.
    template<class T>
    static void fillGammaLutT(quint64 steps, double gamma, bool allocate, T*& table, quint64 outSteps);

    // The panel's edits, each under the write lock; they set the changed flag.
    void setGammaIn(double gamma);
    void setGammaOut(double gamma);
    void setUseBitmapGamma(bool use);
    double getGammaIn() const;
    double getGammaOut() const;
    bool getUseBitmapGamma() const;
    const CqvArrayT<qint32>& getTable() const { return mTable; }

private:
    double effectiveInputGamma() const { return mRunUseBmpGamma ? mBitmapGamma : mRunGammaIn; }

    double mGammaIn = 1.0;
    double mGammaOut = 1.0;
    bool mUseBmpGamma = true;
    double mRunGammaIn = 0.0;
    double mRunGammaOut = 0.0;
    bool mRunUseBmpGamma = true;
    double mBitmapGamma = 0.0;
    CqvArrayT<qint32> mTable;
    // The table as samples of the input's width, padded to every sample value.
    std::vector<quint16> mSampleTable;
    bool mRunning = false;
    CqvFilterInterfaceGamma* mInterface = nullptr;
    mutable QReadWriteLock mLock;
};

// Converts the bitmap in place to `target` gamma. The temporary filter keeps its bitmap-gamma
// switch on, so the bitmap's own gamma is the source; `source`, when positive, only becomes
// "GammaIn". The bitmap's stored gamma stays.
void applyGammaToBitmap(CqvBitmapBase* bitmap, double target, double source);
// The same from the bitmap's own gamma.
void convertBitmapGamma(CqvBitmapBase* bitmap, double target);
