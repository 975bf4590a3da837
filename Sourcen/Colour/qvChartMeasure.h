#pragma once

#include "Colour/qvPatchKey.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"

#include <functional>
#include <vector>

class CqvBitmapBase;

// Debug images of the IT8 measurement. The layer that knows the log option, its folder and the
// TIFF writer registers them at load; while none is registered or it is not active, no image is
// written.
struct SqvChartDebugWriter
{
    std::function<bool()> isActive;
    // The whole measured bitmap, before any patch.
    std::function<void(const CqvBitmapBase& bitmap)> writeBitmap;
    // One measured patch: its measuring rectangle of the bitmap and its mean list.
    std::function<void(const CqvBitmapBase& bitmap, const CqvRectT<int>& rect, const CqvPatchKey& key,
        const std::vector<double>& mean)>
        writePatch;
};

// The patch geometry of a colour chart found in a scan: the four corners of the chart (pixel
// coordinates, in the order top-left, top-right, bottom-right, bottom-left of the chart as
// printed) are divided bilinearly into the colour-patch grid and, for the standard IT8 target,
// the grey-scale strip below it. Chart types: 1 standard IT8 target, 2 advanced single page,
// 3 advanced three-slide target, 4 printer target. A plain value, set at construction.
class CqvChartMeasure
{
public:
    CqvChartMeasure(int chartType, int gridColumns, int gridRows, int greyColumns, int greyRows);

    int getChartType() const { return mChartType; }
    // How far a measured patch is shrunk about its centre: 0.7 for the IT8 targets, 0.5 for the
    // printer target, 0 for an invalid type.
    double getInsetFactor() const { return mInsetFactor; }
    int getGridColumns() const { return mGridColumns; }
    int getGridRows() const { return mGridRows; }
    int getGreyColumns() const { return mGreyColumns; }
    int getGreyRows() const { return mGreyRows; }

    // The area of the colour patches inside the corners.
    CqvPolygonD getChartColorPolygon(const CqvPolygonD& corners) const;
    // The grey-scale strip: the full width below the gap under the colour rows.
    CqvPolygonD getGreyScalePolygon(const CqvPolygonD& corners) const;
    // Cell (column, row) of the colour grid, shrunk by the inset.
    CqvPolygonD getPatchPolygon(const CqvPolygonD& corners, int column, int row, double inset) const;
    // Cell (step, row) of the grey grid inside the grey-scale strip, shrunk by the inset.
    CqvPolygonD getGreyPatchPolygon(const CqvPolygonD& corners, int step, int row, double inset) const;

    // The quadrilateral of unit coordinates (ua, va)-(ub, vb) inside the corners, in the order
    // (ua, va), (ub, va), (ub, vb), (ua, vb); empty unless the corners are exactly four points.
    static CqvPolygonD getSubPolygon(const CqvPolygonD& corners, double ua, double va, double ub, double vb);
    // Cell (column, row) of a grid of (columns, rows) over the area, each vertex moved towards
    // the cell's centre so that 1 - inset of its extent remains; the inset is held to 0 ... 0.9.
    // A grid dimension below 1 spans the whole area in that direction.
    static CqvPolygonD getCellPolygon(
        const CqvPolygonD& area, int columns, int rows, int column, int row, double inset);

    // Per patch the mean of each channel inside the patch shrunk by the inset factor: fractions of
    // full scale for the IT8 targets (types 1 to 3, with the grey steps of type 1), L*a*b* of the
    // values read as linear Adobe RGB (D50) for the printer target. slideIndex (0-based) places the
    // columns of the three-slide target. Empty for a null bitmap, corners other than four finite
    // points or an invalid type. An IT8 patch without pixels keeps an empty list; a printer
    // patch without pixels gets no entry.
    CqvPatchValueMap getMean(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex) const;
    // The standard deviations of the same patches, fractions of full scale per channel; a
    // variance that is not positive gives 0.
    CqvPatchValueMap getStdDev(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex) const;
    // Both tables from one walk over each patch's pixels: what getMean (debug images included)
    // and getStdDev with the same arguments give, into the maps that are not null, each with
    // its own log lines. The owner measures a chart with this in place of the two calls.
    void getMeanAndStdDev(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex,
        CqvPatchValueMap* means, CqvPatchValueMap* deviations) const;

    // The IT8 bar-code strip below the bottom edge of the corners P0..P3: from 55 % to 95.5 % of
    // the bottom edge (measured from P3) and from 2.4 % to 6.2 % of the right edge below it;
    // empty unless exactly four corners.
    static CqvPolygonD getBarCodePolygon(const CqvPolygonD& corners);

    static void setDebugWriter(const SqvChartDebugWriter& writer);

private:
    template<class Measure>
    void forEachPatch(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex, Measure&& measure) const;
    // The mean and variance lists of the pixels inside the patch, into those not null, and its
    // measuring rectangle; the lists and the rectangle are left when the patch misses the bitmap.
    void measurePatch(const CqvBitmapBase* bitmap, const CqvPolygonD& patch, std::vector<double>* mean,
        std::vector<double>* variance, CqvRectT<int>* rect) const;

    int mChartType = 0;
    int mGridColumns = 0;
    int mGridRows = 0;
    int mGreyColumns = 0;
    int mGreyRows = 0;
    double mInsetFactor = 0.0;
};
