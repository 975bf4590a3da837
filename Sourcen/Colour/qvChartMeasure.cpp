/*
 * Locates the patches of a photographed or scanned chart from its four corners and measures mean
 * and standard deviation of each. Geometry goes from the corners to the colour or grey area, from
 * there to a grid cell and then to a cell shrunk about its centre. forEachPatch walks these cells
 * and supplies the keys, and getMeanAndStdDev measures each one through measurePatch; getMean and
 * getStdDev are the same walk with one map left out. Corners run around the chart: 0 to 1 is the
 * column direction, 0 to 3 the row direction. Chart type 4, the printer target, has its own keys,
 * and its means are Lab values.
 */
#include "Colour/qvChartMeasure.h"
#include "Base/qvLogFile.h"
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderMinMax.h"

#include <algorithm>
#include <cmath>

namespace {
// One writer is shared by all instances and exists from the first use on. Until setDebugWriter
// fills it, an empty isActive keeps debug images off.
SqvChartDebugWriter& debugWriter()
{
    static SqvChartDebugWriter writer;
    return writer;
}

bool debugImagesWanted()
{
    const SqvChartDebugWriter& writer = debugWriter();
    return writer.isActive && writer.isActive();
}

// Corners from a failed search can hold NaN; such a chart has no patches to measure.
bool isMeasurableChart(const CqvBitmapBase* bitmap, const CqvPolygonD& corners)
{
    if (!bitmap || corners.size() != 4) return false;
    for (const CqvPointD& p : corners.points())
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// The bilinear point of unit coordinates (u, v) between the four corners.
CqvPointD unitPoint(const CqvPolygonD& c, double u, double v)
{
    const CqvPointD a(c[0].x + u * (c[1].x - c[0].x), c[0].y + u * (c[1].y - c[0].y));
    const CqvPointD b(c[3].x + u * (c[2].x - c[3].x), c[3].y + u * (c[2].y - c[3].y));
    return CqvPointD(a.x + v * (b.x - a.x), a.y + v * (b.y - a.y));
}
} // namespace

CqvChartMeasure::CqvChartMeasure(int chartType, int gridColumns, int gridRows, int greyColumns, int greyRows)
    : mChartType(chartType)
    , mGridColumns(gridColumns)
    , mGridRows(gridRows)
    , mGreyColumns(greyColumns)
    , mGreyRows(greyRows)
{
    // The inset is the share of a cell's width and height that is left out: 0.7 keeps the middle
    // 30 percent, 0.5 the middle half, which keeps patch borders and slightly wrong corners out of
    // the measurement. An invalid type is only logged here; getMeanAndStdDev rejects it later.
    if (chartType >= 1 && chartType <= 3)
        mInsetFactor = 0.7;
    else if (chartType == 4)
        mInsetFactor = 0.5;
    else
        qvDebug("CqvChartMeasure::CqvChartMeasure: invalid version-type.");
}

// The points keep the order of the corners, so a result can serve as the corners of a further
// subdivision, as getPatchPolygon does.
CqvPolygonD CqvChartMeasure::getSubPolygon(const CqvPolygonD& corners, double ua, double va, double ub, double vb)
{
    CqvPolygonD result;
    if (corners.size() != 4) return result;
    result.append(unitPoint(corners, ua, va));
    result.append(unitPoint(corners, ub, va));
    result.append(unitPoint(corners, ub, vb));
    result.append(unitPoint(corners, ua, vb));
    return result;
}

// Column 2 of 5 covers u from 0.4 to 0.6. A count below one means no division in that direction,
// so the cell spans the whole area and no division by zero occurs.
CqvPolygonD CqvChartMeasure::getCellPolygon(
    const CqvPolygonD& area, int columns, int rows, int column, int row, double inset)
{
    const double ua = columns < 1 ? 0.0 : double(column) / columns;
    const double ub = columns < 1 ? 1.0 : double(column + 1) / columns;
    const double va = rows < 1 ? 0.0 : double(row) / rows;
    const double vb = rows < 1 ? 1.0 : double(row + 1) / rows;
    CqvPolygonD cell = getSubPolygon(area, ua, va, ub, vb);
    // The clamp keeps at least a tenth of the cell's size, so a large inset cannot collapse or
    // flip it.
    const double s = 1.0 - std::min(std::max(inset, 0.0), 0.9);
    if (s == 1.0 || cell.isEmpty()) return cell;
    CqvPointD m;
    for (const CqvPointD& p : cell.points()) {
        m.x += p.x / cell.size();
        m.y += p.y / cell.size();
    }
    for (int i = 0; i < cell.size(); ++i) cell[i] = CqvPointD(m.x + s * (cell[i].x - m.x), m.y + s * (cell[i].y - m.y));
    return cell;
}

// Types 1 to 3 have a margin one column wide at both sides and one row high at the top. The height
// is counted in row units: margin, r rows, a gap of one, then two units per grey row. With 22
// columns, 12 rows and 1 grey row that makes 16 units, and the colour area covers u 1/24 to 23/24
// and v 1/16 to 13/16.
CqvPolygonD CqvChartMeasure::getChartColorPolygon(const CqvPolygonD& corners) const
{
    if (mChartType >= 1 && mChartType <= 3) {
        const double c = mGridColumns, r = mGridRows, g = mGreyRows;
        const double rowUnits = r + 2.0 * g + 2.0;
        return getSubPolygon(corners, 1.0 / (c + 2.0), 1.0 / rowUnits, (c + 1.0) / (c + 2.0), (r + 1.0) / rowUnits);
    }
    if (mChartType == 4) return getSubPolygon(corners, 0.0, 0.0, 1.0, 1.0);
    qvDebug("CqvChartMeasure::getChartColorPolygon: entered for wrong chart-type.");
    return corners;
}

// Begins one row unit below the colour area and takes the full chart width. In the example of 12
// rows and 1 grey row it covers v from 14/16 to 1.
CqvPolygonD CqvChartMeasure::getGreyScalePolygon(const CqvPolygonD& corners) const
{
    const double r = mGridRows, g = mGreyRows;
    return getSubPolygon(corners, 0.0, (r + 2.0) / (r + 2.0 * g + 2.0), 1.0, 1.0);
}

CqvPolygonD CqvChartMeasure::getPatchPolygon(const CqvPolygonD& corners, int column, int row, double inset) const
{
    return getCellPolygon(getChartColorPolygon(corners), mGridColumns, mGridRows, column, row, inset);
}

CqvPolygonD CqvChartMeasure::getGreyPatchPolygon(const CqvPolygonD& corners, int step, int row, double inset) const
{
    return getCellPolygon(getGreyScalePolygon(corners), mGreyColumns, mGreyRows, step, row, inset);
}

void CqvChartMeasure::setDebugWriter(const SqvChartDebugWriter& writer)
{
    debugWriter() = writer;
}

// Leaves mean, variance and rect untouched when the patch is empty or outside the bitmap, so the
// caller must clear them beforehand. The bitmap must not be null.
void CqvChartMeasure::measurePatch(const CqvBitmapBase* bitmap, const CqvPolygonD& patch, std::vector<double>* mean,
    std::vector<double>* variance, CqvRectT<int>* rect) const
{
    if (patch.isEmpty()) return;
    double minX = patch[0].x, maxX = patch[0].x, minY = patch[0].y, maxY = patch[0].y;
    for (const CqvPointD& p : patch.points()) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Only the part of the patch inside the bitmap counts; the renderer would take an empty
    // rectangle for the whole bitmap, so a patch wholly outside is caught here.
    const double w = bitmap->getWidth(), h = bitmap->getHeight();
    // Rounds outward to whole pixels and then clips: x from 10.2 to 14.5 gives left 10 and right
    // 15. The polygon goes to the renderer along with this rectangle.
    const CqvRectT<int> r(int(std::max(0.0, std::floor(minX))), int(std::max(0.0, std::floor(minY))),
        int(std::min(w, std::ceil(maxX))), int(std::min(h, std::ceil(maxY))));
    if (r.left >= r.right || r.top >= r.bottom) return;
    if (rect) *rect = r;
    CqvRenderMinMax renderer;
    // Both lists from one walk; one alone through its own, quicker sum.
    if (mean && variance)
        renderer.getMeanAndVariance(bitmap, r, &patch, *mean, *variance);
    else if (mean)
        *mean = renderer.getMean(bitmap, r, &patch);
    else if (variance)
        *variance = renderer.getVariance(bitmap, r, &patch);
}

template<class Measure>
void CqvChartMeasure::forEachPatch(
    const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex, Measure&& measure) const
{
    if (!isMeasurableChart(bitmap, corners)) return;
    if (mChartType == 4) {
        // These keys are (column, row) from zero, the same form that
        // CqvReferenceFilePC::getReference uses, so measured and reference patches can be matched
        // by key.
        for (int i = 0; i < mGridRows; ++i)
            for (int j = 0; j < mGridColumns; ++j)
                measure(CqvPatchKey(j, i), getPatchPolygon(corners, j, i, mInsetFactor));
        return;
    }
    // Type 3 spreads over several slides, and each slide continues the column numbers: the first
    // column of slide index 2 gets 1 + 48 = 49. Rows are keyed by letter, from 'A'.
    const int offset = mChartType == 3 ? 24 * slideIndex : 0;
    for (int i = 0; i < mGridRows; ++i)
        for (int j = 0; j < mGridColumns; ++j)
            measure(CqvPatchKey('A' + i, j + 1 + offset), getPatchPolygon(corners, j, i, mInsetFactor));
    // The grey steps are keyed 'Z' and count from 0, unlike the colour columns, which start at 1.
    // Only the first grey row is measured.
    if (mChartType == 1)
        for (int j = 0; j < mGreyColumns; ++j)
            measure(CqvPatchKey('Z', j), getGreyPatchPolygon(corners, j, 0, mInsetFactor));
}

// Either map may be null and is then not computed. Both are cleared before any check, so a wrong
// type or unusable corners leave empty maps, not old values.
void CqvChartMeasure::getMeanAndStdDev(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex,
    CqvPatchValueMap* means, CqvPatchValueMap* deviations) const
{
    if (means) means->clear();
    if (deviations) deviations->clear();
    if (mChartType < 1 || mChartType > 4) {
        if (means) qvDebug("CqvChartMeasure::getMean: wrong type!");
        if (deviations) qvDebug("CqvChartMeasure::getStdDev: wrong type!");
        return;
    }
    const bool printer = mChartType == 4;
    const bool debug = means && !printer && bitmap && debugImagesWanted();
    if (debug) debugWriter().writeBitmap(*bitmap);
    std::vector<double> mean, variance;
    forEachPatch(bitmap, corners, slideIndex, [&](const CqvPatchKey& key, const CqvPolygonD& patch) {
        CqvRectT<int> rect;
        // The two vectors are reused for every patch; without clearing, a patch outside the bitmap
        // would inherit the values of the one before.
        mean.clear();
        variance.clear();
        measurePatch(bitmap, patch, means ? &mean : nullptr, deviations ? &variance : nullptr, &rect);
        if (means) {
            if (!printer) {
                // A patch without pixels is still entered here, with an empty list. Readers must
                // check the size, as writeIT8MeasurementFiles does.
                means->insert(key, mean);
                if (debug && !mean.empty()) debugWriter().writePatch(*bitmap, rect, key, mean);
            } else if (mean.size() >= 3) {
                double xyz[3], lab[3];
                // The printer target's scan is read as linear Adobe RGB, adapted to D50.
                NqvColorScience::rgbToXyzD50(mean.data(), xyz, 1.0);
                NqvColorScience::xyzToLab(xyz, lab, nullptr);
                means->insert(key, {lab[0], lab[1], lab[2]});
            }
        }
        // A printer patch without pixels gets no entry.
        if (!deviations || (printer && variance.empty())) return;
        // Starts at zero, so a channel whose variance is not positive keeps the deviation 0. The
        // deviations stay in the bitmap's channels, also for the printer target, whose means are
        // Lab.
        std::vector<double> deviation(variance.size(), 0.0);
        for (size_t k = 0; k < variance.size(); ++k) {
            if (variance[k] > 0.0)
                deviation[k] = std::sqrt(variance[k]);
            else if (printer)
                qvDebug(QString("CqvChartMeasure::getStdDevPC: variance at %1 is not positive!").arg(k));
        }
        deviations->insert(key, deviation);
    });
}

CqvPatchValueMap CqvChartMeasure::getMean(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex) const
{
    CqvPatchValueMap result;
    getMeanAndStdDev(bitmap, corners, slideIndex, &result, nullptr);
    return result;
}

CqvPatchValueMap CqvChartMeasure::getStdDev(const CqvBitmapBase* bitmap, const CqvPolygonD& corners, int slideIndex) const
{
    CqvPatchValueMap result;
    getMeanAndStdDev(bitmap, corners, slideIndex, nullptr, &result);
    return result;
}

CqvPolygonD CqvChartMeasure::getBarCodePolygon(const CqvPolygonD& corners)
{
    CqvPolygonD strip;
    if (corners.size() != 4) return strip;
    const CqvPointD p1 = corners[1], p2 = corners[2], p3 = corners[3];
    // u runs along the bottom edge and v down the right edge. All offsets are fractions of these
    // two vectors, so the strip follows the rotation and scale of the chart.
    const double ux = p2.x - p3.x, uy = p2.y - p3.y;
    const double vx = p2.x - p1.x, vy = p2.y - p1.y;
    const CqvPointD q0(p2.x - 0.45 * ux + 0.024 * vx, p2.y - 0.45 * uy + 0.024 * vy);
    const CqvPointD q1(q0.x + 0.405 * ux, q0.y + 0.405 * uy);
    strip.append(q0);
    strip.append(q1);
    strip.append(CqvPointD(q1.x + 0.038 * vx, q1.y + 0.038 * vy));
    strip.append(CqvPointD(q0.x + 0.038 * vx, q0.y + 0.038 * vy));
    return strip;
}
