#pragma once

#include "Image/qvPointT.h"
#include "Image/qvSizeT.h"

#include <utility>

// A rectangle of left, top, right and bottom. Integer rectangles handed to bitmap operations
// are half-open: right and bottom are excluded, so it covers (right - left) x (bottom - top)
// pixels.
template<class T>
class CqvRectT
{
public:
    constexpr CqvRectT() = default;
    constexpr CqvRectT(T left, T top, T right, T bottom) : left(left), top(top), right(right), bottom(bottom)
    { }

    constexpr T width() const { return right - left; }
    constexpr T height() const { return bottom - top; }
    constexpr CqvSizeT<T> size() const { return CqvSizeT<T>(width(), height()); }
    // Empty when it is less than one unit wide or high.
    constexpr bool isEmpty() const { return bottom - top < T(1) || right - left < T(1); }
    // (0, 0) for an empty rectangle.
    constexpr CqvPointT<T> getLeftTop() const { return isEmpty() ? CqvPointT<T>() : CqvPointT<T>(left, top); }
    // `r` clipped into this rectangle (the bounds): left and top are raised to the bounds',
    // right and bottom lowered to them, but a right (bottom) already before the new left (top)
    // is set to it. A rectangle wholly outside comes out with no columns or no rows inside.
    constexpr CqvRectT clip(const CqvRectT& r) const
    {
        CqvRectT out;
        out.left = r.left > left ? r.left : left;
        out.right = r.right < out.left ? out.left : (r.right < right ? r.right : right);
        out.top = r.top > top ? r.top : top;
        out.bottom = r.bottom < out.top ? out.top : (r.bottom < bottom ? r.bottom : bottom);
        return out;
    }
    constexpr CqvPointT<T> center() const { return CqvPointT<T>((left + right) * T(0.5), (top + bottom) * T(0.5)); }
    // The corners of scan areas: (0, 0) each when the rectangle has no positive width or height,
    // so that a frame not yet drawn rotates to nothing instead of to a line.
    constexpr CqvPointT<T> topLeft() const { return hasArea() ? CqvPointT<T>(left, top) : CqvPointT<T>(); }
    constexpr CqvPointT<T> topRight() const { return hasArea() ? CqvPointT<T>(right, top) : CqvPointT<T>(); }
    constexpr CqvPointT<T> bottomRight() const
    {
        return hasArea() ? CqvPointT<T>(right, bottom) : CqvPointT<T>();
    }
    constexpr CqvPointT<T> bottomLeft() const { return hasArea() ? CqvPointT<T>(left, bottom) : CqvPointT<T>(); }
    constexpr bool hasArea() const { return right - left > T(0) && bottom - top > T(0); }
    constexpr bool contains(const CqvPointT<T>& p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Whether this rectangle lies inside `other`, each side allowed to overshoot it by less than
    // dx (left, right) or dy (top, bottom); with 0 the sides may touch.
    constexpr bool isInside(const CqvRectT& other, T dx = T(0), T dy = T(0)) const
    {
        return (left >= other.left || other.left - left < dx) && (right <= other.right || right - other.right < dx)
            && (top >= other.top || other.top - top < dy) && (bottom <= other.bottom || bottom - other.bottom < dy);
    }
    // The corners ordered (left <= right, top <= bottom), then moved by (dx, dy).
    void translate(T dx, T dy)
    {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    friend constexpr bool operator==(const CqvRectT& a, const CqvRectT& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend constexpr bool operator!=(const CqvRectT& a, const CqvRectT& b) { return !(a == b); }

    T left = T(0);
    T top = T(0);
    T right = T(0);
    T bottom = T(0);
};

using CqvRect = CqvRectT<int>;
using CqvRectD = CqvRectT<double>;
Q_DECLARE_METATYPE(CqvRect)
Q_DECLARE_METATYPE(CqvRectD)
