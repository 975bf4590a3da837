/*
 * A plain value pair with componentwise sum and difference, usable in constant expressions and, in
 * its double form, storable in a QVariant.
 */
#pragma once

#include <QtCore/QMetaType>

// A position: x is the column, y the row (or inches, for the double form).
template<class T>
class CqvPointT
{
public:
    constexpr CqvPointT() = default;
    constexpr CqvPointT(T x, T y) : x(x), y(y) { }

    friend constexpr bool operator==(const CqvPointT& a, const CqvPointT& b)
    {
        // Exact comparison without tolerance: double points that differ by rounding are unequal,
        // and a NaN coordinate makes a point unequal to itself.
        return a.x == b.x && a.y == b.y;
    }
    friend constexpr bool operator!=(const CqvPointT& a, const CqvPointT& b) { return !(a == b); }
    friend constexpr CqvPointT operator+(const CqvPointT& a, const CqvPointT& b)
    {
        return CqvPointT(a.x + b.x, a.y + b.y);
    }
    friend constexpr CqvPointT operator-(const CqvPointT& a, const CqvPointT& b)
    {
        return CqvPointT(a.x - b.x, a.y - b.y);
    }

    T x = T(0);
    T y = T(0);
};

using CqvPointD = CqvPointT<double>;
Q_DECLARE_METATYPE(CqvPointD)
