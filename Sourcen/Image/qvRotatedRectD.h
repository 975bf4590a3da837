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
