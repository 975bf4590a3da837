#pragma once

#include "Image/qvRectT.h"
#include "Render/qvContributionList.h"
#include "Render/qvRenderBase.h"

#include <atomic>

class CqvBitmapBase;
template<class P>
class CqvBitmapT;

// Applies a horizontal and a vertical weight table to a bitmap of a pixel type with an id from
// 0 to 9 and keeps its pixel type. The tables are borrowed and always describe the whole image:
// when input and output are linked views of a band of rows, the vertical table is indexed by
// the output row in the whole output and source rows are found through the input's link offset.
// A short-lived local object: set the tables (and a stop flag), render once, destroy.
class CqvRenderScale : public CqvRenderBase
{
public:
    CqvRenderScale();
    ~CqvRenderScale() override;

    // No tables, no stop flag.
    void reset() override;
    // Resamples the first input into the output in parallel strips of output rows, each through
    // a small single-precision ring of the source rows it needs, resampled along the width.
    // Equal sizes copy.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    // The low-memory form, on the calling thread: rows are resampled into the pixel type as they
    // are needed and kept only while later output rows still need them. The destination must
    // not be wider than the source.
    bool renderBitmapInPlace(const CqvBitmapBase* source, CqvBitmapBase* destination);

    template<class P>
    bool renderBitmapT(const CqvBitmapT<P>& source, CqvBitmapT<P>& output);
    template<class P>
    bool renderBitmapInPlaceT(const CqvBitmapT<P>& source, CqvBitmapT<P>& destination);

    // One list per output column, and one per row of the whole output.
    void setWeights(const CqvWeightTable* horizontal, const CqvWeightTable* vertical)
    {
        mHorizontalWeights = horizontal;
        mVerticalWeights = vertical;
    }
    // renderBitmap reads only this block of the first input, which must lie inside its image
    // rows and columns, and scales it as it would scale the copy getBlock(block, 0) gives; the
    // tables then describe the block. Null: the whole input.
    void setSourceBlock(const CqvRectT<int>* block)
    {
        mHasSourceBlock = block != nullptr;
        if (block) mSourceBlock = *block;
    }
    // When the flag becomes true the rendering stops at its next check and reports failure;
    // null: never stopped.
    void setStopFlag(const std::atomic<bool>* stop) { mStopFlag = stop; }
    // renderBitmap is the last reader of this bitmap (the first input, whole, not a view): while
    // its strips run one after the other it gives back the source rows that no later output
    // row needs (CqvBitmapT::releaseRowsAbove). Null: the source stays whole.
    void setConsumableSource(CqvBitmapBase* source) { mConsumableSource = source; }

private:
    // False, with a log line naming `caller`, when the tables do not fit the two bitmaps (the
    // source's block when one is set).
    bool checkTables(const CqvBitmapBase& source, const CqvBitmapBase& output, const char* caller) const;
    // The part of the source that renderBitmap reads: the block, or the whole image.
    CqvRectT<int> sourceExtent(const CqvBitmapBase& source) const;
    bool isStopped() const { return mStopFlag && mStopFlag->load(std::memory_order_relaxed); }

    const CqvWeightTable* mHorizontalWeights = nullptr;
    const CqvWeightTable* mVerticalWeights = nullptr;
    const std::atomic<bool>* mStopFlag = nullptr;
    CqvBitmapBase* mConsumableSource = nullptr;
    bool mHasSourceBlock = false;
    CqvRectT<int> mSourceBlock;
};
