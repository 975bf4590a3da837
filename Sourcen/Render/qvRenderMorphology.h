#pragma once

#include "Render/qvGridT.h"

#include <vector>

class CqvBitmapBase;
template<class P>
class CqvBitmapT;

// Mathematical morphology on int grids (cell (x, y), x the first index): structuring elements,
// binary dilation, erosion and closing with the cells equal to a value, hole filling, grey-level
// dilation, and the conversion of a bitmap area into such a grid. A plain object made on the
// caller's stack for one task; every operation returns new grids.
class CqvRenderMorphology
{
public:
    CqvRenderMorphology() = default;
    virtual ~CqvRenderMorphology() = default;

    // Side c = 2r + 1. Type 0 a disc, 1 a diamond, 2 a square (c x c, `value` on the shape,
    // 0 elsewhere), 3 a line 1 wide and c high; type 4 a c x c frame of 1 around 0 and a
    // (c + 2) x (c + 2) grid of weights (2 on its outer ring, 1 on the next, 0 inside), and the
    // grey-level dilation adds the weights from then on. An empty list for any other type and
    // for a negative radius.
    std::vector<CqvGridT<int>> createStructuringElements(int radius, int type, int value);

    // The element, centred on its middle cell, is applied without reflection; only its cells
    // equal to `value` take part. Cells outside the grid neither dilate nor erode.
    CqvGridT<int> dilate(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const;
    CqvGridT<int> erode(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const;
    CqvGridT<int> close(const CqvGridT<int>& input, const CqvGridT<int>& element, int value) const;

    // The mask with its holes filled: 1 on every cell that no path of non-mask cells (4- or
    // 8-connected) joins to the grid's outer ring, the mask's value elsewhere on the mask, 0 on
    // the rest. Another connectivity gives an empty grid and a log line.
    CqvGridT<int> fillHoles(const CqvGridT<int>& mask, int connectivity) const;
    // Erodes the marker with the element and value 1 and ORs the mask into it until the sum of
    // its cells stops changing (at most cells + 1 rounds); returns a copy of the final marker.
    CqvGridT<int> reconstructByErosion(const CqvGridT<int>& mask, CqvGridT<int>& marker, const CqvGridT<int>& element) const;

    // The largest value over the reflected element's rectangle around each cell, clipped to
    // the grid, plus the element's cell in the additive mode.
    CqvGridT<int> dilateGrey(const CqvGridT<int>& input, const CqvGridT<int>& element) const;

    // The inclusive rectangle x0..x1, y0..y1 of a bitmap with `border` rows more above (unless
    // y0 is 0) and below (unless y1 is the row past the image) as a grid whose FIRST index is
    // the row taken and second the column: one-channel colour modes give the sample, others
    // the truncated grey 0.299 s0 + 0.587 s1 + 0.114 s2. Pixel types with the ids 0, 1, 3, 4
    // and 5; an empty grid for others and, with a log line, for an area beyond the stored one.
    // flagF (set by no caller) gives 0 in every cell.
    CqvGridT<int> getAreaGrid(const CqvBitmapBase& bitmap, int x0, int y0, int x1, int y1, bool flagF, int border) const;
    template<class P>
    CqvGridT<int> getAreaGridT(const CqvBitmapT<P>& bitmap, int x0, int y0, int x1, int y1, bool flagF, int border) const;

    // 0: flat grey-level dilation; 1: additive (set by the elements of type 4).
    int mGreyMode = 0;
};
