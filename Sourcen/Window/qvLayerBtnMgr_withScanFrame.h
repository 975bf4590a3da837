#pragma once

#include "Window/qvLayerBtnMgr.h"

class CqvScanFrame;

// Layer buttons whose layers are filter instances of one scan frame (not owned).
class CqvLayerBtnMgr_withScanFrame : public CqvLayerBtnMgr
{
public:
    CqvLayerBtnMgr_withScanFrame(int maxLayers, CqvScanFrame* scanFrame)
        : CqvLayerBtnMgr(maxLayers), mScanFrame(scanFrame)
    {
    }

    CqvScanFrame* scanFrame() const { return mScanFrame; }

protected:
    CqvScanFrame* mScanFrame = nullptr;
};
