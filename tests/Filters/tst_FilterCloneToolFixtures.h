#pragma once

#include "Base/qvParameterSet.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Masks/qvMaskList.h"

#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <memory>

// Shared by the clone filter's and the clone mask's tests: images with a pattern that differs
// from place to place, so a cloned pixel shows where it came from, and strokes in the mask list.
namespace NqvCloneToolFixtures {
// Channel c of pixel (x, y) of the pattern, scaled to the type's maximum: a ramp in x with a
// gentle wave in y, so that a shifted copy differs from the original everywhere.
template<class P>
typename P::SampleType patternValue(int x, int y, int c)
{
    const int v = (x * 3 + (y * 5) % 37 + c * 40) % 256;
    return typename P::SampleType(P::maxValue == 255 ? v : v * 257);
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> makePatternBitmap(int width, int height, double dpi)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<P>(width, height, P::channels == 1 ? EqvColorMode_Gray : EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(dpi, dpi));
    bitmap->setOrigin(qMakePair(0.0, 0.0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = patternValue<P>(x, y, c);
    return bitmap;
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> copyOf(const CqvBitmapT<P>& bitmap)
{
    return std::unique_ptr<CqvBitmapT<P>>(static_cast<CqvBitmapT<P>*>(bitmap.clone()));
}

inline SqvCloneUndoPath stroke(std::vector<QPointF> points, QPointF source, float radiusInches, float hardness,
    float opacity)
{
    SqvCloneUndoPath path;
    path.points = std::move(points);
    path.sourcePoint = source;
    path.radiusInches = radiusInches;
    path.hardness = hardness;
    path.opacity = opacity;
    return path;
}

// Lists a clone mask with the strokes under `id` for as long as it lives.
struct SqvListedCloneMask
{
    SqvListedCloneMask(const QString& maskId, const CqvCloneUndoPaths& paths) : id(maskId)
    {
        auto* mask = new CqvMaskCloneTool;
        mask->setMaskId(id);
        mask->setUndoPaths(paths);
        CqvMaskList::instance().insertMask(id, mask);
    }
    ~SqvListedCloneMask() { CqvMaskList::instance().removeMask(id); }
    CqvMaskCloneTool* mask() const
    {
        return dynamic_cast<CqvMaskCloneTool*>(CqvMaskList::instance().getMask(id).get());
    }
    QString id;
};

// The filter's settings for the mask and the scan-frame enclosure in inches.
inline CqvParameterSet cloneSettings(const QString& maskId, const CqvRectD& frameInches)
{
    CqvParameterSet set;
    set.setValue("CloneTool_MaskID", maskId);
    set.setRectD("CloneTool_ScanFrameEnclInches", frameInches);
    return set;
}

// One run of the filter's phases from `input` into `output`.
inline bool runClone(CqvFilterCloneTool& filter, CqvBitmapBase& input, CqvBitmapBase& output)
{
    std::vector<CqvBitmapBase*> outputs {&output};
    return runPhases(filter, &input, outputs);
}
} // namespace NqvCloneToolFixtures
