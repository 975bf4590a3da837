/*
 * Holds two lengths as a plain value, zero by default and compared exactly.
 */
#pragma once

#include <QtCore/QMetaType>

// A width and a height.
template<class T>
class CqvSizeT
{
public:
    constexpr CqvSizeT() = default;
    constexpr CqvSizeT(T width, T height) : width(width), height(height) { }

    // Negated so that a NaN side counts as empty too; 0.5 x 2 is not empty here, though CqvRectT
    // would call it so.
    constexpr bool isEmpty() const { return !(width > T(0)) || !(height > T(0)); }

    friend constexpr bool operator==(const CqvSizeT& a, const CqvSizeT& b)
    {
        return a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const CqvSizeT& a, const CqvSizeT& b) { return !(a == b); }

    T width = T(0);
    T height = T(0);
};

using CqvSizeD = CqvSizeT<double>;
Q_DECLARE_METATYPE(CqvSizeD)
