#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"

#include <vector>

// The small geometric toolkit of the appearance-based frame search: candidate regions and found
// pictures are quadrilaterals of integer pixel corners (x to the right, y downwards), clockwise
// on screen (an axis-parallel one: top-left, top-right, bottom-right, bottom-left). Angles are
// radians unless a name says degrees. Several constants are single-precision values widened to
// double (pi, pi/2, pi/4, 3.1415, 6.283): the found frames of stored sessions were made with
// them.
namespace NqvQuadGeometry {
using Point = CqvPointT<int>;
using Polygon = std::vector<Point>;

// Half away from zero, saturated to int; NaN gives 0.
int roundToInt(double value);
// Toward zero, saturated to int; NaN gives 0.
int truncToInt(double value);

double pointDistance(const Point& a, const Point& b);
// 0 to below 360; 0 for a zero-length segment.
double segmentAngleDegrees(const Point& a, const Point& b);
// The mean of the corners truncated toward zero; (0, 0) for no corner.
Point integerCentroid(const Polygon& polygon);
// Every corner turned by `angle` about the centre (the centroid when not given), rounded half
// away from zero; the order is kept.
Polygon rotatePoints(const Polygon& polygon, double angle);
Polygon rotatePoints(const Polygon& polygon, double angle, const Point& centre);

// The axis-parallel rectangle `r` and the turn `theta` (within +-pi/4) such that r turned by
// -theta about the centroid gives q back, up to rounding. False, nothing written, unless q has
// four corners and its topmost corner's neighbours lie apart from it.
bool unrotateQuadrilateral(const Polygon& q, Polygon& r, double& theta);
// q squared up to its unrotated rectangle, grown by `amount` pixels on every side (negative
// shrinks), turned back. False, q unchanged, when q cannot be unrotated.
bool growQuadrilateral(Polygon& q, int amount);

// Quadrant winding count: 1 inside, 0 on the outline (an edge crossing the point's height), -1
// outside; a point inside an outline that runs round twice gives 8. Callers treat below 0 as
// outside.
int pointInPolygon(const Polygon& polygon, const Point& point);
// Some corner of r, or its centroid, lies in or on s. Not symmetric.
bool overlapsPolygon(const Polygon& r, const Polygon& s);
// r inside a (left, top, right, bottom), each side within its tolerance of a's counting as in.
bool isRectInside(const CqvRectD& r, const CqvRectT<int>& a, double tx, double ty);

// Film-strip shapes by width and height in centimetres.
bool isNarrowHorizontalStrip(float w, float h);
bool isNarrowVerticalStrip(float w, float h);
bool isNarrowStrip(float w, float h);
bool isWideHorizontalStrip(float w, float h);
bool isWideVerticalStrip(float w, float h);
} // namespace NqvQuadGeometry
