#pragma once

#include "Control/qvFilterBase.h"
#include "Render/qvGridT.h"

// A linear filter with a freely given weight matrix ("fla0"), full or separable
// (CqvRenderFlatFilter). It has no panel and no control id; stored process lists create it and
// hand it "FilterMatrix" and "UseQuad".
class CqvFilterFlat : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterFlat(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterFlat() override;

    // The largest matrix side: a radius beyond the 23-pixel border of a bitmap reads nothing new.
    static constexpr unsigned maxMatrixSide = 47;

    // Empty matrix, full-matrix path.
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    // Throws kind 4 without an input; an empty output list gets a new bitmap of the input's
    // type, size and colour mode, owned by the list's owner.
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    void afterRun() override { }
    // Sets the changed flag when the matrix or the flag changed. A "FilterMatrix" with a side
    // above maxMatrixSide is refused with one log line, the matrix unchanged.
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    // The flat renderer shares the rows among its own threads already.
    bool supportsParallelMain() const override { return false; }
    // More than one weight.
    bool isActive() const override;
    int getMaxFilterRadius() const override { return -1; }
    int getFilterRadius() const override;
    quint32 getTypeId() const override;
    bool supportsStripProcessing() const override { return true; }
    bool supportsBlackList() const override { return false; }

    const CqvGridT<float>& getMatrix() const { return mMatrix; }
    bool isUseQuad() const { return mUseQuad; }

private:
    CqvGridT<float> mMatrix;
    bool mUseQuad = true;
};
