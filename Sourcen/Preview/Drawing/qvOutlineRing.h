#pragma once

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>
#include <QtGui/QRgb>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

class QImage;

// Outlines and labels blended straight into an opaque image in the two modes the preview draws
// them in: the shadow subtracted from what is there, then the colour added.
namespace NqvOutlineRing
{
// For an opaque colour on an opaque image the two modes are |c - d| and min(c + d, 255) per
// channel.
inline QRgb difference(QRgb colour, QRgb d)
{
    return qRgb(std::abs(qRed(colour) - qRed(d)), std::abs(qGreen(colour) - qGreen(d)),
        std::abs(qBlue(colour) - qBlue(d)));
}

inline QRgb plus(QRgb colour, QRgb d)
{
    return qRgb(std::min(qRed(colour) + qRed(d), 255), std::min(qGreen(colour) + qGreen(d), 255),
        std::min(qBlue(colour) + qBlue(d), 255));
}

// One colour of an outline and its mode (difference or plus).
struct SqvBlend
{
    QRgb colour;
    QPainter::CompositionMode mode;
};

// The smoothed outline of a closed convex polygon (`closed` in image pixels, its last point the
// first again or not) drawn with a solid pen of `penWidth` into an RGB32 image once for each
// step, in turn: the ring between its edges moved out and in by half the width, meeting in
// square corners, each pixel moved towards the step's colour by the share of it the ring
// covers. False, with the image untouched, for an outline it does not draw (not convex, a
// corner sharper than about 30°, no width, another mode or image format).
bool blendConvexOutline(
    QImage& image, const QPolygonF& closed, double penWidth, std::initializer_list<SqvBlend> steps);

// The pixels of a premultiplied image that are not clear, run by run along its rows.
struct SqvRun
{
    int y, x, length;
};
std::vector<SqvRun> visibleRuns(const QImage& source);

// A premultiplied image (a label) blended at a whole pixel into an opaque RGB32 image in the
// difference or plus mode, each pixel as the painter's drawImage blends it, without its span
// functions; `runs` are the source's visibleRuns (a clear pixel leaves the image's in both
// modes). False, with the image untouched, for another mode or format.
bool blendImage(QImage& image, const QPoint& at, const QImage& source, const std::vector<SqvRun>& runs,
    QPainter::CompositionMode mode);
} // namespace NqvOutlineRing
