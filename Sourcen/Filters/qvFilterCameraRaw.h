#pragma once

#include "Control/qvFilterBase.h"

class CqvFilterInterfaceCameraRaw;

// The camera-raw filter ("Cam0"): no parameters, never active; a run passes the image through.
// Its panel shows the collapsible "Camera settings" section.
class CqvFilterCameraRaw : public CqvFilterBase
{
public:
    CqvFilterCameraRaw(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterCameraRaw() override;

    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>&) override { return true; }
    // False without an input.
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    // Throws kind 4 without an input; an empty output list gets a clone of the input (false when
    // none can be made); a different first output takes the input's pixels when the types match.
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override { }
    void setParameter(const CqvParameterSet&) override { }
    void getParameter(CqvParameterSet&) const override { }
    bool supportsParallelMain() const override { return isActive(); }
    bool isActive() const override { return false; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    CqvFilterInterfaceBase* getInterface() override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    bool supportsStripProcessing() const override { return true; }
    bool supportsIncrementalInPlace() const override { return false; }
    void getInputRowRange(int, int, int&, int&) const override { }
    // A pass-through: harmless on a thumbnail chain.
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return false; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }

private:
    CqvFilterInterfaceCameraRaw* mPanel = nullptr;
};
