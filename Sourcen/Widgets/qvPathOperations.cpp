/*
 * Wraps QPainterPath's set operations; each function returns a new path, and only subtract depends
 * on the order of its arguments.
 */
#include "Widgets/qvPathOperations.h"

namespace QtAddons {

QPainterPath unite(const QPainterPath& first, const QPainterPath& second)
{
    return first.united(second);
}

QPainterPath intersect(const QPainterPath& first, const QPainterPath& second)
{
    return first.intersected(second);
}

QPainterPath subtract(const QPainterPath& first, const QPainterPath& second)
{
    return first.subtracted(second);
}

} // namespace QtAddons
