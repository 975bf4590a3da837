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

    friend bool operator==(const CqvRotatedRectD& a, const CqvRotatedRectD& b)
    {
        return a.mRect == b.mRect && a.mAngle == b.mAngle;
    }
    friend bool operator!=(const CqvRotatedRectD& a, const CqvRotatedRectD& b) { return !(a == b); }

private:
    CqvRectD mRect;
    double mAngle = 0.0;
};

using CqvRotatedRectDVector = QVector<CqvRotatedRectD>;
Q_DECLARE_METATYPE(CqvRotatedRectD)
Q_DECLARE_METATYPE(CqvRotatedRectDVector)
