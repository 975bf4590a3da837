#pragma once

#include "Image/qvPointT.h"

#include <initializer_list>
#include <vector>

// Builders of the frame tables [n, x0, y0, ..., width, height] (mm) that setFrameInfo reads.
namespace NqvHolderTables {
// Every x with every y, row by row (all x of the first y first) or column by column (all y of
// the first x first).
inline std::vector<float> gridTable(std::initializer_list<float> xs, std::initializer_list<float> ys, bool rowByRow,
    float width, float height)
{
    std::vector<float> t {float(xs.size() * ys.size())};
    if (rowByRow) {
        for (float y : ys)
            for (float x : xs) t.insert(t.end(), {x, y});
    } else {
        for (float x : xs)
            for (float y : ys) t.insert(t.end(), {x, y});
    }
    t.insert(t.end(), {width, height});
    return t;
}

// From a corner list.
inline std::vector<float> cornerTable(std::initializer_list<CqvPointT<float>> corners, float width, float height)
{
    std::vector<float> t {float(corners.size())};
    for (const auto& c : corners) t.insert(t.end(), {c.x, c.y});
    t.insert(t.end(), {width, height});
    return t;
}

// [n, x0, y0, ...] of reference points or frame anchors.
inline std::vector<float> pointTable(std::initializer_list<CqvPointT<float>> points)
{
    std::vector<float> t {float(points.size())};
    for (const auto& p : points) t.insert(t.end(), {p.x, p.y});
    return t;
}
} // namespace NqvHolderTables
