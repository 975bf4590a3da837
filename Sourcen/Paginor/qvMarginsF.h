#pragma once

#include <QtCore/QMetaType>

namespace QtAddons {

// Four margins in points, in the order left, top, right, bottom.
struct CqvMarginsF
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool operator==(const CqvMarginsF& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const CqvMarginsF& other) const { return !(*this == other); }
};

} // namespace QtAddons

Q_DECLARE_METATYPE(QtAddons::CqvMarginsF)
