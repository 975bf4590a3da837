#pragma once

#include "Filters/qvQLRParameters.h"
#include "Image/qvRectT.h"
#include "Render/qvRenderBase.h"

class CqvFilterBase;
template<class P>
class CqvBitmapT;
template<class T, int N, int Max>
class CqvPixelT;

// Finds dust and scratches in the visible image for the dust and scratch removal, in four
// operations called one after the other, each over disjoint row strips on the global pool:
// the difference of every pixel from the median of its neighbourhood, the test of that
// difference against the local texture, the marking of the defects in the defect mask, and
// the removal of defect groups too small to matter.
//
// Detection bitmap (16-bit RGB, the source's size): channel 0 the pixel's value, 1 the median,
// 2 the difference, after contrastDifference the defect strength (0 none). Defect mask (8-bit
// grey): 0 intact, 2 defect, 9 excluded (never marked, never changed). Output bitmap (16-bit
// RGB): channel 0 is 2 at detected pixels, channels 1 and 2 end at 0.
class CqvRenderDefectDetection : public CqvRenderBase
{
public:
    using Detection = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;
    using Weights = CqvBitmapT<CqvPixelT<float, 1, 1>>;
    using Mask = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;

    // Progress goes to the filter's slotAlgorithmProgress; a null filter takes none.
    explicit CqvRenderDefectDetection(CqvFilterBase* filter);
    ~CqvRenderDefectDetection() override;

    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;

    // The strips of rows 0 to height - 1, disjoint, cut for the renderer's thread count.
    void setRowRanges(int height);

    // Channels 0 to 2 of the detection bitmap over columns xFrom to xTo: with `sparse` the
    // neighbourhood is the 3 x 3 grid at offsets -radius, 0, radius. False, nothing written, for
    // a source of a refused pixel type (id 2 and 10).
    bool medianDifference(const CqvBitmapBase* source, CqvBitmapBase* detection, int xFrom, int xTo, int radius,
        bool sparse, int type);
    // Channel 2 becomes the defect strength where the difference stands out from the texture of
    // the window of min(radius, 20) around it, weighted by the user's painting; without weights
    // of the source's size every pixel takes the neutral 128/255. False, logged, for a refused
    // source.
    bool contrastDifference(const CqvBitmapBase* source, Detection* detection, int xFrom, int xTo,
        const Weights* weights, int radius, float threshold);
    // Detection row y goes to mask row y + rect.top and output row y. With `restrict`, only
    // pixels whose output channel 0 is non-zero on entry may become defects.
    bool markDefects(const Detection* detection, Mask* mask, Detection* output, const CqvRectT<int>& rect, int xFrom,
        int xTo, bool restrict);
    // Clears every 8-connected group of at most n defect pixels from mask rows top to
    // top + output height - 1, judged over the whole image whatever the strips.
    void removeSmallDefects(Mask* mask, Detection* output, int n, int top = 0);

    // The differences below this are no defect: 1028 on the 16-bit scale, the same share of
    // an 8-bit sample's range for 8-bit sources.
    static int contrastLimitFor(int sourcePixelTypeId);

private:
    template<class Worker>
    void runStrips(const Worker& worker);
};
