#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>

class QWidget;

// Keeping windows and dialogs on the visible part of a screen. Each rule is a pure function of
// the available area (right and bottom inclusive, as QRect has them); the overloads without an
// area take the available geometry of the screen that holds the point (the nearest screen when
// none does) and leave everything unchanged when there is no screen.
QPoint clampTopLeftToScreen(QPoint pos, const QRect& area);
QPoint clampTopLeftToScreen(QPoint pos, const QWidget* widget);

// A corner inside the area stays unless the window's title would leave it at the bottom or the
// right; a corner outside brings the window (shrunk to 95 % of the area when larger) onto the
// area, centred or clamped.
void fitRectOntoScreen(QRect& rect, bool centre, const QRect& area);
void fitRectOntoScreen(QRect& rect, bool centre);

// The corner clamped as fitRectOntoScreen clamps it, then the rectangle moved left and up so
// that it ends inside the area.
void keepRectOnScreen(QRect& rect, const QRect& area);
void keepRectOnScreen(QRect& rect);

QRect centredRectOnScreen(int width, int height, const QRect& area);
QRect centredRectOnScreen(int width, int height);

// The available geometry of the screen holding the point, else the nearest; empty without screens.
QRect availableAreaAt(const QPoint& point);
