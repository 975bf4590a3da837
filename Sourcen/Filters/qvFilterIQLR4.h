#pragma once

#include "Filters/qvFilterIQLRPart.h"
#include "Filters/qvIqlrSteps.h"

#include <QtCore/QReadWriteLock>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>

#include <vector>

// Part 4 of the infrared defect removal ("iql4"): corrects the image at the defects part 3
// found and keeps the defect map that the mark-errors filter shows. Inputs: the image, part 3's
// defect mask, correction state and factors, part 1's infrared (with the parameters), part 3's
// four statistics maps, and on negative film the negative conversion's table bitmap. Outputs:
// the corrected image and updated copies of inputs 1 to 3.
class CqvFilterIQLR4 : public CqvFilterIQLRPart
{
    Q_OBJECT

public:
    CqvFilterIQLR4(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterIQLR4() override;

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
    bool isActive() const override;
    quint32 getTypeId() const override;
    bool worksInPlace(bool) const override { return true; }
    QString getDisplayName() const override;
    // The defect map of the last marking run (a clone of output 1); empty otherwise.
    QSharedPointer<CqvBitmapBase> getResultBitmap() const override;

    // Once per run: run values, working copy and weight tables.
    void iqlr_61_PrepareCorrection(const SqvIqlrRunContext& context);
    // One strip: correction, spreading of rejections, mark codes.
    void correctStrip(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    // Once per run after the strips: extension of the class map, release, final fill.
    void iqlr_62_ExtendAndFinish(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    // The working copy between the pre and the post pass; null otherwise.
    const CqvBitmapBase* getWorkCopy() const { return mWorkCopy; }

private:
    NqvIqlrSteps::SqvIqlrStep4Bitmaps runBitmaps() const;
    // The working copy and the weight tables, also when a run ends before its post pass.
    void releaseWorkingCopy();
    // Rows first .. end - 1 of every output whose rows come with the main pass.
    void takeOutputRows(qint64 first, qint64 end) const;

    std::vector<CqvBitmapBase*> mOutputs;
    std::vector<CqvBitmapBase*> mInputs;
    QSize mSizes[4];
    int mColorModes[4] = {0, 0, 0, 0};
    int mPixelTypeIds[4] = {10, 10, 10, 10};
    std::vector<quint16> mForwardLuts[3];
    std::vector<quint16> mInverseLuts[3];
    CqvBitmapBase* mWorkCopy = nullptr;
    // Per output, the input whose rows the main pass copies into it strip by strip just before
    // it corrects them (null: the pre-pass assigned it whole).
    std::vector<const CqvBitmapBase*> mRowSources;
    mutable QReadWriteLock mResultLock;
    QSharedPointer<CqvBitmapBase> mResult;
};
