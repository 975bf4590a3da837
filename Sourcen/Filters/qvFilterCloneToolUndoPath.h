#pragma once

#include <QtCore/QPointF>

#include <memory>
#include <vector>

// One clone stroke in inches of the scan's physical coordinates, so that it keeps its place on
// the original at every resolution. Every point p is painted with the content at
// p + (sourcePoint - points[0]).
struct SqvCloneUndoPath
{
    std::vector<QPointF> points;
    QPointF sourcePoint;
    float radiusInches = 0.1f;
    // The preview radius when the stroke was finished; informational only (1.0 after reading XML).
    float radiusPixels = 10.0f;
    float hardness = 0.5f;
    float opacity = 0.2f;
    bool disabled = false;

    bool operator==(const SqvCloneUndoPath& other) const
    {
        return points == other.points && sourcePoint == other.sourcePoint && radiusInches == other.radiusInches
            && radiusPixels == other.radiusPixels && hardness == other.hardness && opacity == other.opacity
            && disabled == other.disabled;
    }
    bool operator!=(const SqvCloneUndoPath& other) const { return !(*this == other); }
};

using CqvCloneUndoPaths = std::vector<SqvCloneUndoPath>;
// The strokes travel between the GUI thread and the control threads as constant snapshots: a
// holder swaps its pointer under its own mutex and never changes a list it has handed out.
using CqvCloneUndoPathsSPtr = std::shared_ptr<const CqvCloneUndoPaths>;

// The one shared empty list, so that a holder never hands out a null snapshot.
inline const CqvCloneUndoPathsSPtr& emptyCloneUndoPaths()
{
    static const CqvCloneUndoPathsSPtr empty = std::make_shared<const CqvCloneUndoPaths>();
    return empty;
}
