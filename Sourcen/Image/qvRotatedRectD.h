#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

// A scan area in inches: an axis-parallel rectangle turned by `angle` degrees about its centre.
class CqvRotatedRectD
{
public:
    CqvRotatedRectD() = default;
    CqvRotatedRectD(const CqvRectD& rect, double angle) : mRect(rect), mAngle(angle) { }
    CqvRotatedRectD(double x1, double y1, double x2, double y2, double angle)
        : mRect(x1, y1, x2, y2), mAngle(angle)
    { }

    CqvRectD rect() const { return mRect; }
    double angle() const { return mAngle; }
    void setRect(const CqvRectD& rect) { mRect = rect; }
    void setAngle(double angle) { mAngle = angle; }
    CqvPointD center() const { return mRect.center(); }
    // Top-left, top-right, bottom-right, bottom-left, turned about the centre.
    CqvPolygonD cornerPoints() const;
    CqvRectD boundingRect() const;
    // The first corner gets the smaller coordinates and the angle goes into [-45, 45]: reduced
    // by half turns into [-45, 135), and above 45 the rectangle is turned a quarter about its
    // centre (sides exchanged) and the angle lowered by 90. The covered area stays the same.
    // True when the rectangle was turned.
    bool normalize();
    // The rectangle turned a quarter about its centre: the corners' x and y exchanged about
    // the centre; the angle stays.
    CqvRotatedRectD rotatedQuarterTurn() const;
    // Right grows by dx and bottom by dy; the rectangle then moves by half the change less half
    // the change turned by the angle, so that it grows about its centre in its own turned frame.
    void resizeBy(double dx, double dy);
    // Right grows by dw and bottom by dh; the rectangle then moves the other way to resizeBy, by
    // half the change turned by the angle less half the change, so that the turned first corner
    // (the one the turn carries from left, top) stays where it is on the screen.
    void resizeKeepingFirstCorner(double dw, double dh);
    // Width grows by dw and height by dh (negative values shrink) about the centre, which stays
    // where it is, turned or not.
    void inflate(double dw, double dh);
    // The normalised rectangle with every side moved outward by L * factor / 2 (L the longer
    // side), kept only when its bounding rectangle lies inside `bounds`; else the normalised
    // rectangle. True when it grew.
    bool growWithin(double factor, const CqvRectD& bounds);
    // Both normalised: angles within `tolerance` and the smaller and larger x and y of both
    // corner rectangles each within `tolerance`.
    bool isEqual(const CqvRotatedRectD& other, double tolerance) const;

    friend bool operator==(const CqvRotatedRectD& a, const CqvRotatedRectD& b)
    {
        return a.mRect == b.mRect && a.mAngle == b.mAngle;
    }
    friend bool operator!=(const CqvRotatedRectD& a, const CqvRotatedRectD& b) { return !(a == b); }

private:
    // Right and bottom grow; the rectangle then moves by `sign` x (R(half change) - half change),
    // with `orderFirst` through the translation that first orders the corners.
    void growAndShift(double dx, double dy, double sign, bool orderFirst);

    CqvRectD mRect;
    double mAngle = 0.0;
};

// `point` turned by `angleDegrees` about `centre` ((0, 0) turns a vector). The centre is kept
// in doubles: rounding it to whole inches would shift a turned frame's anchor.
CqvPointD rotatePoint(const CqvPointD& point, double angleDegrees, const CqvPointD& centre = CqvPointD());

using CqvRotatedRectDVector = QVector<CqvRotatedRectD>;
Q_DECLARE_METATYPE(CqvRotatedRectD)
Q_DECLARE_METATYPE(CqvRotatedRectDVector)
