#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Scan/qvQuadrilateralGeometry.h"

#include <QtCore/QVector>

#include <atomic>

class CqvBitmapBase;

// Pictures found on a prescan by their appearance alone, without holder geometry: regions that
// stand out from the tone of the bed or film base become rectangle candidates, candidates that
// hold several pictures (slide grids, film strips, large mounts) are split, implausible and
// overlapped ones are dropped. Results are rotated rectangles in the bitmap's physical unit:
// pixel / resolution + origin per axis (inches for dpi). The abort flag may be set from another
// thread at any time; null means never aborted; a set flag gives an empty vector at the next
// check. Nothing is shared between calls: several searches may run at once.
namespace NqvFrameCandidates {
// `resolution` in dots per unit (width = horizontal, height = vertical), `origin` the
// physical position of the top-left pixel. Modes: 0 reflective, 1 transparent (dark or bright
// surround tested), 2 bright surround tested, 4 to 8 the automatic-frame kinds, 99 coarse
// (every candidate as found, both sides at least 12 cm).
CqvRotatedRectDVector findFrameCandidates(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort);

// The whole bitmap as one region: the largest plausible picture in it (at most one).
CqvRotatedRectDVector findFrameCandidatesStep(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort);

// The candidates ordered by area from the largest down (modes 6, 7, 8). maxCount 1: only the
// largest, 3: at most three, else all. A clip size with both sides non-zero turns every frame
// into a full-width band of the clip area, 0.05 units taller at each end.
CqvRotatedRectDVector analyzeFrameDistances(const CqvBitmapBase* bitmap, const CqvSizeD& resolution,
    const CqvPointD& origin, int mode, const std::atomic<bool>* abort, int maxCount, const CqvSizeD& clipSize);

// Whether the border of a 32-bit ARGB image (QImage::Format_ARGB32 bytes) has the surround
// that makes the mask clip extreme tones: mode 1 a dark one (peak below 25), mode 2 a bright
// one (above 230); false for every other mode.
bool checkBorderTone(const unsigned char* pixels, int width, int height, int bytesPerLine, int mode);

// ---- the steps, open to the tests ----
enum class EqvFilterLog { None, Found, Skipped };
// The four-corner entries with both sides at least 1.5 cm and at least 3.6 cm^2 (mode 99: 12 cm
// a side) that overlap no entry of larger area; `log` names the debug line written per entry.
std::vector<NqvQuadGeometry::Polygon> filterBySizeAndOverlap(
    const std::vector<NqvQuadGeometry::Polygon>& list, double ppcm, int mode, EqvFilterLog log);
// The four-corner entries by pixel area from the largest down, equal areas last inserted
// first; maxCount 1 stops after the first.
std::vector<NqvQuadGeometry::Polygon> orderByArea(const std::vector<NqvQuadGeometry::Polygon>& list, int maxCount);
// Every rectangle replaced by the full-width band of the clip area over its bounding rows,
// 0.05 taller at each end and held inside the clip height.
void clipToBands(CqvRotatedRectDVector& rects, const CqvSizeD& clipSize);
} // namespace NqvFrameCandidates
