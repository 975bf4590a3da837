#pragma once

#include <QtGui/QPainterPath>

// The path operations of the mask tools: union, intersection and difference (first minus
// second) of two painter paths.
namespace QtAddons {
QPainterPath unite(const QPainterPath& first, const QPainterPath& second);
QPainterPath intersect(const QPainterPath& first, const QPainterPath& second);
QPainterPath subtract(const QPainterPath& first, const QPainterPath& second);
} // namespace QtAddons
