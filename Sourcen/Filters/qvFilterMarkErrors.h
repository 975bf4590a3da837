#pragma once

#include "Control/qvFilterBase.h"
#include "Filters/qvDefectRemovalRecords.h"

#include <QtCore/QMutex>
#include <QtCore/QSize>

// Shows in the full-screen exact preview which pixels a defect removal treats as defects
// ("err0"): copies the image into an RGB output and paints the defect pixels of the partner's
// defect map (input 1) in a signal colour. The control id's prefix names the partner
// ("qvMarkErrorsQLR_" or "qvMarkErrorsIQLR_"), its index the colour. Without marking switched on
// by the partner's map it is a plain copy. It also works in place on an 8-bit RGB image.
class CqvFilterMarkErrors : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterMarkErrors(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterMarkErrors() override;

    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    // The filter has no parameters.
    void setParameter(const CqvParameterSet&) override { }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    int getMaxFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    bool supportsBlackList() const override { return false; }
    QString getDisplayName() const override;

    // The full-screen preview switches marking on directly after setupForRun.
    void setMarkIQLR() { mMarkIQLR = true; }
    void setMarkQLR() { mMarkQLR = true; }
    bool isMarkingIQLR() const { return mMarkIQLR; }
    bool isMarkingQLR() const { return mMarkQLR; }

private:
    mutable QMutex mLock;
    bool mMarkIQLR = false;
    bool mMarkQLR = false;
    int mIndex = 0;
    SqvDefectImageInfo mInputLayout;
    SqvDefectImageInfo mOutputLayout;
    CqvBitmapBase* mInputImage = nullptr;
    CqvBitmapBase* mOutputImage = nullptr;
    CqvBitmapBase* mDefectMap = nullptr;
    QSize mOutputSize;
    int mInputColorMode = 0;
    int mInputPixelTypeId = 10;
};
