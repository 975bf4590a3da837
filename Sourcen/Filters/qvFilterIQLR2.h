#pragma once

#include "Filters/qvFilterIQLRPart.h"

// Part 2 of the infrared defect removal ("iql2"): a Gaussian blur of the infrared bitmap for
// the two scanner models whose infrared needs one. Its only input is the infrared bitmap with
// part 1's parameters in its header; its output the blurred infrared. The scan frames do not
// place it in their chains.
class CqvFilterIQLR2 : public CqvFilterIQLRPart
{
    Q_OBJECT

public:
    CqvFilterIQLR2(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterIQLR2() override;

    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    // The part holds no user state: it reads its parameters from its input's header.
    void setParameter(const CqvParameterSet&) override { }
    void getParameter(CqvParameterSet&) const override { }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override;
    bool worksInPlace(bool) const override { return true; }
    QString getDisplayName() const override;

    // The source the strips read: the input itself when the output is another bitmap that the
    // blur fills whole, otherwise a copy of the whole infrared.
    void runPrePass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);
    // The blur of one strip.
    void runMainPass(const SqvIqlrRect& rect, const SqvIqlrRunContext& context);

private:
    void deleteSourceCopy();

    CqvBitmapBase* mTarget = nullptr;
    // The input, when the strips read it straight (no strip writes it); else null.
    const CqvBitmapBase* mInput = nullptr;
    CqvBitmapBase* mSourceCopy = nullptr;
};
