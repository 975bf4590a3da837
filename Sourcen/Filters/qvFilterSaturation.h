#pragma once

#include "Control/qvFilterBase.h"

#include <QtCore/QReadWriteLock>

class CqvFilterInterfaceSaturation;

// Raises or lowers the colour saturation of the whole image by one factor (0 grey, 1 unchanged,
// 4 strongest), classic or adaptive. Switched on and off for setting level 0 through
// "IsPicSetActive". The panel edits the panel copies; a run works on the copies setupForRun
// took, so an edit during a run only marks the filter changed.
class CqvFilterSaturation : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterSaturation(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterSaturation() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    // A factor outside 0 ... 4 (NaN included) becomes 1.
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override;
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    // A change also reaches the panel, when there is one.
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    // Levels -1 and 0: isSaturationActive; other levels false.
    bool isActiveForLevel(int level) const override;
    bool isActive() const override { return isActiveForLevel(-1); }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    bool worksInPlace(bool) const override { return true; }
    // A point operation: thumbnails take it too.
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return true; }
    bool isLevelActive(int level) const override;
    // Levels 0 and -1 switch "IsPicSetActive"; other levels change nothing.
    bool setFilterActive(bool active, int level, bool& changesImage) override;
    QString getDisplayName() const override;
    // The panel, created on the first call and owned by the filter.
    CqvFilterInterfaceBase* getInterface() override;

    // Switched on for level 0 and a factor other than 1 (panel copies).
    virtual bool isSaturationActive() const;

    // The panel copies, for the panel.
    float getSaturation() const;
    bool isAdaptive() const;
    bool isPicSetActive() const;
    // The panel's writes of the panel copies, under the filter's lock.
    void setSaturation(float saturation);
    void setAdaptive(bool adaptive);

private:
    struct SqvValues
    {
        bool active = false;
        float saturation = 1.0f;
        bool adaptive = true;
        bool operator==(const SqvValues& o) const
        {
            return active == o.active && saturation == o.saturation && adaptive == o.adaptive;
        }
    };

    SqvValues mPanel;
    SqvValues mRun;
    bool mRunning = false;
    mutable QReadWriteLock mLock;
    CqvFilterInterfaceSaturation* mInterface = nullptr;
};
