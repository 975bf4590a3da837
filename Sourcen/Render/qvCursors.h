#pragma once

#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>

#include <functional>

class QPoint;
class QPointF;
class QSize;

// The program's named mouse cursors. Windows ask for a cursor by kind number: 1 is the arrow
// and the default for every kind without an entry, 8 and 15 the horizontal drag cursor, 38 to
// 42 the circle and brush cursors. The table is built on the first getCursor from the images
// ":/QV8_items/Cursors/<name>_32x32.png" (or "_64x64.png" on screens with a device pixel ratio
// above 1); a missing image gives a cursor with an empty (transparent) pixmap. GUI thread only.

// The device pixel ratio of screen `screen`, at least 1; 0 for an index at or beyond the number
// of screens. Logged once per screen.
double getDevicePixelRatio(int screen);

// A copy of the cursor of `kind`; the first call builds the table with `radius` for the
// circle and brush cursors (later radii have no effect).
QCursor getCursor(int kind, int radius);
// Builds the whole table (run by the first getCursor).
void createNamedCursors(int radius);

// A round cursor of the radius, its hot spot in the centre; kinds 39 and 41 are red, the
// others grey.
QCursor createCircleCursor(int kind, int radius);
// Rebuilds the circle cursor of kind 38, 39, 41 or 42 with a new radius; other kinds are ignored.
void updateCircleCursor(int kind, int radius);

// The brush cursor, its radius limited to 5 ... 100 (a pixmap of 2 r + 1 pixels square): a
// white and a black ring, with a cross in the centre in the cross-hair form, over the brush's
// stamp image in the ring form when `withStamp` is set and a stamp maker is registered.
QCursor createBrushCursor(int radius, float opacity, float hardness, bool withStamp, bool crossHair);
// Builds a brush cursor and keeps it as kind 40.
void setBrushCursor(int radius, float opacity, float hardness, bool withStamp, bool crossHair);
// Keeps `cursor` as kind 40.
void replaceBrushCursor(const QCursor& cursor);

// The outline of a plus sign 3 pixels thick with arms of `arm` pixels around `centre`.
QPainterPath createCrossPath(const QPoint& centre, int arm);
QPainterPath createCrossPath(const QPointF& centre, int arm);

// The brush's footprint image for the ring form (size, hardness, opacity, transparent
// background). The clone tool registers its maker; until then the ring has no stamp.
using BrushStampImageMaker
    = std::function<QImage(const QSize& size, float hardness, float opacity, bool transparent)>;
void registerBrushStampImageMaker(BrushStampImageMaker maker);
