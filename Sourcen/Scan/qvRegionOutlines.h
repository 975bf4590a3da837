#pragma once

#include "Render/qvGridT.h"
#include "Scan/qvQuadrilateralGeometry.h"

#include <atomic>
#include <vector>

class CqvBitmapBase;

// Rectangle candidates of a bitmap: the object mask reduced to thin outline bands by
// morphology, the bands traced region by region, each outline simplified and replaced by its
// convex hull, each hull by its minimum-area enclosing rectangle, grown or shrunk a little.
// Masks are int grids of 0 and 1, cell (x, y). An abort flag (may be null) stops the work at the
// next row or stage with an empty result.
namespace NqvRegionOutlines {
using NqvQuadGeometry::Point;
using NqvQuadGeometry::Polygon;

// Mode 0 (margin 1) and 99 and 8 use `threshold`, every other mode 25; modes from 11 on (99
// excepted) take the mask of clip type mode - 10 without the first band and report its
// bounding box in `boxOut` when given. Coordinates are step * cell + offset, x one more.
std::vector<Polygon> findRegionRectangles(const CqvBitmapBase* bitmap, const Point& offset, int mode, int step,
    int threshold, Polygon* boxOut, const std::atomic<bool>* abort);

// 1 where the (2r + 1)^2 window holds a 1; the ring of r cells along the edge stays 0, and so do
// the rows not reached when the abort flag is seen.
CqvGridT<int> dilateMask(const CqvGridT<int>& mask, int r, const std::atomic<bool>* abort);
// A line of cells between r1 and r2 cells inside the edge of every region: the r1-window full
// and the r2-window not; within r2 of the edge (but r1 away) the r1-window alone decides.
CqvGridT<int> maskEdgeBand(const CqvGridT<int>& mask, int r1, int r2, const std::atomic<bool>* abort);

// Traces every region of the mask (which it clears and frees) into `rawOutlines` and their
// simplified convex hulls into `hulls`. A set cell inside or on a known hull starts nothing.
void traceMaskOutlines(CqvGridT<int>& mask, std::vector<Polygon>& rawOutlines, std::vector<Polygon>& hulls);
// The closed outline from `start`, clearing traced cells (junction cells stay); empty when it
// does not close within 5 cells or is shorter than 2 (W + H) / 40 points.
Polygon traceOutline(CqvGridT<int>& mask, const Point& start);
// Clears the traced cell unless it joins two branches still to be traced.
void eraseTracedPixel(CqvGridT<int>& mask, const Point& point, int direction);
// Douglas-Peucker between the points first and last, on an explicit stack.
Polygon simplifyPolyline(const Polygon& points, int first, int last, double epsilon);
// The hull from the topmost point round by falling segment angle; its last entry repeats its
// first.
Polygon convexHull(const Polygon& points);
// The corners (minX, minY), (maxX, minY), (maxX, maxY), (minX, maxY) of the set cells; an empty
// mask gives (W, H), (0, H), (0, 0), (W, 0).
Polygon maskBoundingBox(const CqvGridT<int>& mask);
// The rectangle of least positive area around the points by rotating edges; empty when no edge
// gives one.
Polygon minAreaRectangle(const Polygon& polygon);
// Top-left, top-right, bottom-right, bottom-left of the axis-parallel bounding box.
Polygon boundingCorners(const Polygon& points);
// minAreaRectangle of every polygon; mode 8 keeps only the A-paper ratio (sqrt 2 within 4 %).
std::vector<Polygon> rectanglesOfPolygons(const std::vector<Polygon>& polygons, int mode);
} // namespace NqvRegionOutlines
