#pragma once

#include "Control/qvFilterBase.h"

#include <QtCore/QtGlobal>

class CqvFilterInterfaceTORM;

// The automatic contrast filter ("tor0", "qvTORM"): opens up the dark tones with local
// adaptation (CqvRenderTORM) from the grey image of the input and its smoothed local minimum and
// maximum at a scale of 2^"MatrixSize" pixels.
//
// The panel writes the current values; a run reads the run values that setupForRun copies.
// Every value is one byte, so there is no lock. The min/max map lays its block grid around the
// centre of the bitmap it gets, so the filter takes neither strips nor parallel clones: the
// renderer cuts its rows for the cores itself.
class CqvFilterTORM : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterTORM(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterTORM() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromInterface) override;
    // Out-of-range values back to their defaults, each with its warning.
    void checkParameters() override;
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
    void afterRun() override { mRunning = false; }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override;
    // 2^4, the radius of the largest "MatrixSize".
    int getMaxFilterRadius() const override { return 16; }
    int getFilterRadius() const override;
    quint32 getTypeId() const override;
    bool supportsStripProcessing() const override { return false; }
    bool supportsBlackList() const override { return true; }
    QString getDisplayName() const override;
    // The contrast panel, made on first use; the filter owns it.
    CqvFilterInterfaceBase* getInterface() override;

    // The panel's edits of the current values, unchecked.
    void setMatrixSize(quint8 value) { mCurrent.matrixSize = value; }
    void setStrength(quint8 value) { mCurrent.strength = value; }
    void setShadowWidth(quint8 value) { mCurrent.shadowWidth = value; }
    void setSaturation(quint8 value) { mCurrent.saturation = value; }

    quint8 getMatrixSize() const { return values().matrixSize; }
    quint8 getStrength() const { return values().strength; }
    quint8 getShadowWidth() const { return values().shadowWidth; }
    quint8 getSaturation() const { return values().saturation; }
    bool getFilterCopyOnly() const { return values().copyOnly; }
    bool isPostProcessingMode() const { return mPostProcessing; }
    bool isRunning() const { return mRunning; }

private:
    struct SqvValues
    {
        quint8 matrixSize = 3;
        quint8 strength = 50;
        quint8 shadowWidth = 25;
        quint8 saturation = 25;
        bool copyOnly = false;
        bool operator==(const SqvValues& o) const
        {
            return matrixSize == o.matrixSize && strength == o.strength && shadowWidth == o.shadowWidth
                && saturation == o.saturation && copyOnly == o.copyOnly;
        }
    };
    // The values getters and the run see: the run values while a run is under way.
    const SqvValues& values() const { return mRunning ? mRun : mCurrent; }

    SqvValues mCurrent;
    SqvValues mRun;
    bool mPostProcessing = false;
    bool mRunning = false;
    CqvFilterInterfaceTORM* mInterface = nullptr;
};
