#pragma once

#include "Render/qvRenderBase.h"

#include <QtCore/QtGlobal>

template<class P>
class CqvBitmapT;

// The per-pixel work of the automatic contrast filter: a tenth more local contrast from the
// smoothed local minimum and maximum of the grey image, a gamma lift of the dark tones, colour
// taken out of the lifted shadows, and the result blended into the input with a weight that is
// 1 at black and 0 from the shadow limit on. Pixel types with the ids 0, 1, 3, 4 and 5.
//
// A pixel reads only its own input, grey and min/max values, so the rows are cut into
// parallel strips (getThreadCount); the bytes never depend on the cut.
class CqvRenderTORM : public CqvRenderBase
{
public:
    CqvRenderTORM();
    ~CqvRenderTORM() override;

    // The settings back to their defaults, both image pointers null.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs, CqvBitmapT<P>* output);

    // One-channel grey image and two-channel min/max map (channel 0 the minimum) of the input's
    // sample type, at least the input's size; not owned.
    const CqvBitmapBase* mGrey = nullptr;
    const CqvBitmapBase* mMinMax = nullptr;
    // "Strength", "ShadowWidth" and "Saturation", each 0 ... 100 (values beyond are held there).
    qint8 mStrength = 50;
    qint8 mShadowWidth = 25;
    qint8 mSaturation = 25;
};
