#pragma once

#include "Filters/qvFilterIQLRPart.h"
#include "Filters/qvIqlrSteps.h"

#include <QtCore/QSize>

#include <vector>

// Part 3 of the infrared defect removal ("iql3"): finds the defect candidates in the infrared
// and measures their surroundings into seven grey maps (defect mask, correction state, mean
// infrared, mean colour, deviation, Gauss indices, factors) that part 4 reads. Inputs: the
// image, part 1's infrared (with the parameters), the negative conversion's table bitmap on
// negative film, and part 1's error weights.
class CqvFilterIQLR3 : public CqvFilterIQLRPart
{
    Q_OBJECT

public:
    CqvFilterIQLR3(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterIQLR3() override;

    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    // Only the creator version; the rest comes with the infrared's header at setupForRun.
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool isActive() const override;
    quint32 getTypeId() const override;
    // Its first output, the grey defect mask, cannot take the image's place.
    bool worksInPlace(bool) const override { return false; }
    QString getDisplayName() const override;

    const std::vector<quint16>& getInverseLut() const { return mInverseLut; }

    // The pre-pass over the whole image: run values, candidates, frame, cleared statistics.
    void runPrePass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    // The measurement of one strip's candidates.
    void runMainPass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);

private:
    NqvIqlrSteps::SqvIqlrStep3Bitmaps runBitmaps() const;
    // State 2 wherever the user's mask does not reach; an unknown mask changes nothing.
    void applyUserMask(CqvBitmapBase& corrState) const;

    CqvQString mCreatorVersion;
    CqvBitmapBase* mImage = nullptr;
    CqvBitmapBase* mInfrared = nullptr;
    CqvBitmapBase* mWeights = nullptr;
    std::vector<CqvBitmapBase*> mOutputs;
    QSize mInputSize;
    int mInputColorMode = 0;
    int mInputPixelTypeId = 10;
    std::vector<quint16> mForwardLut;
    std::vector<quint16> mInverseLut;
};
