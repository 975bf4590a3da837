#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"

#include <QtCore/QByteArray>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>

#include <array>
#include <functional>
#include <vector>

class CqvBitmapBase;

// IT8 targets drawn by the tests: 16-bit RGB bitmaps of white paper with the target's card
// turned about its centre, with a little noise. The patch area's corners are pixel indices of
// its corner pixels, in the target's own order top-left, top-right, bottom-right, bottom-left.
namespace NqvIT8ChartDrawing {
struct SqvDrawnChart
{
    QSharedPointer<CqvBitmapBase> bitmap;
    // The card's scan frame in bitmap pixels.
    CqvRotatedRectD frame;
    // The patch area's corners in bitmap pixels.
    CqvPolygonD corners;
};

// A saturated colour of patch column i, row j (0-based): never near-neutral, never very light
// or very dark.
std::array<double, 3> patchColour(int i, int j);
// The grey of step 0 (white, left) .. 23 (black) of the standard target's grey strip.
double standardGreyStep(int step);

// The five-bar symbols of a bar code: the letter first, then the digits ("R1508213" gives R, 1, 5 ...).
// Each entry is the code (sum of the wide bars' weights 16, 8, 4, 2, 1).
std::vector<int> symbolCodes(const QString& characters);

// The standard target: 1201 x 801 patch area (22 x 12 colour patches, 24 grey steps from white
// at the left to black at the right), framed by a thin black line on a mid-grey card, with the
// bar code of `characters` below the grey strip; turned by `angle` degrees; 600 dpi.
// topLine: the first of the two rows of the frame line above the patch area.
// scale: every chart pixel drawn as scale x scale pixels (600 dpi times scale).
// measurable: the patches lie where the chart measurement looks for them (a 50-pixel grid inside
// one patch unit of card), else they fill the patch area's width.
SqvDrawnChart drawStandardTarget(
    double angle, const QString& characters, int topLine = -1, int scale = 1, bool measurable = false);
// The advanced single-page target: 2400 x 1600 patch area with a white L mark on a black field
// in every corner, saturated colour patches between them, the bar code below; 1200 dpi. With
// `slideMarks` the marks are those of a slide of the three-slide target: a white square ring,
// 30 pixels wide with 7-pixel sides, on the black field. measurable: the patches lie where the
// chart measurement looks for a slide's 24 x 12 patches, else they form a 100-pixel grid.
SqvDrawnChart drawAdvancedTarget(
    double angle, const QString& characters, bool slideMarks = false, bool measurable = false);
// The reference file of the drawn standard target: its drawn values read as linear sRGB (D50).
// Scrambled: the grey steps' luminances dealt out of order; random: colours no profile fits.
enum class EqvDrawnReference { Matching, ScrambledGreys, RandomColours };
QByteArray standardTargetReference(EqvDrawnReference kind, bool kodachrome);
// Where the reference of a bar code is looked for in the reference folder.
QString referenceFilePath(const QString& barCode);
bool writeStandardTargetReference(const QString& barCode, EqvDrawnReference kind, bool kodachrome = false);

// A straight bar-code strip (16-bit RGB) of the symbols: narrow and wide bars on white.
QSharedPointer<CqvBitmapBase> drawStrip(const std::vector<int>& codes, int narrow, int wide, int space, int height);
} // namespace NqvIT8ChartDrawing
