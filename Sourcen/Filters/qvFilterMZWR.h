#pragma once

#include "Control/qvFilterBase.h"

#include <QtCore/QReadWriteLock>

#include <vector>

class CqvFilterInterfaceMZWR;

// Turns a colour image grey. Before the weighted sum of red, green and blue (weights summing to
// 1), each of six hue classes (red, yellow, green, cyan, blue, magenta) is darkened (positive)
// or lightened (negative) by its luminance value, -100 ... 100, through the colour-matrix
// renderer. "Convert" off passes the image through unchanged. The panel writes the panel set;
// setupForRun copies it into the run set, which alone the pixel work reads.
class CqvFilterMZWR : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterMZWR(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterMZWR() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromInterface) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    // Takes the input's gamma over; the filter stays changed when the panel set was edited
    // during the run.
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActive() const override;
    // Six luminance values 0 and the default weights; the convert flag plays no part.
    bool hasDefaults(int level) const override;
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    bool supportsBlackList() const override { return true; }
    QString getDisplayName() const override;
    // The panel, made on first use and owned by the filter.
    CqvFilterInterfaceBase* getInterface() override;

    // The panel set, for the panel.
    bool isConvert() const;
    std::vector<int> getLuminanceValues() const;
    void getWeights(float& red, float& green, float& blue) const;
    // The panel's writes into the panel set (the panel calls them through editFilter);
    // a hue class outside 0 ... 5 is ignored.
    void setConvert(bool convert);
    void setLuminanceValue(int hueClass, int value);
    void setWeights(float red, float green, float blue);
    int getNewColorMode() const { return mNewColorMode; }
    int getNewPixelType() const { return mNewPixelType; }
    bool isPrepared() const { return mPrepared; }

private:
    struct SqvSet
    {
        bool convert = true;
        std::vector<int> luminance = std::vector<int>(6, 0);
        float weights[3] = {0.299f, 0.587f, 0.114f};
        // NaN weights never equal, so a set holding one always counts as edited.
        bool operator==(const SqvSet& o) const
        {
            return convert == o.convert && luminance == o.luminance && weights[0] == o.weights[0]
                && weights[1] == o.weights[1] && weights[2] == o.weights[2];
        }
    };

    int mNewColorMode = 0;
    int mNewPixelType = 10;
    bool mPrepared = false;
    SqvSet mPanel;
    SqvSet mRun;
    mutable QReadWriteLock mLock;
    CqvFilterInterfaceMZWR* mInterface = nullptr;
};
