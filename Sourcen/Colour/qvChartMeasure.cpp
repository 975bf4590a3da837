#include "Colour/qvChartMeasure.h"
#include "Base/qvLogFile.h"

#include <algorithm>

namespace {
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
    if (chartType >= 1 && chartType <= 3)
        mInsetFactor = 0.7;
    else if (chartType == 4)
        mInsetFactor = 0.5;
    else
        qvDebug("CqvChartMeasure::CqvChartMeasure: invalid version-type.");
}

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

CqvPolygonD CqvChartMeasure::getCellPolygon(
    const CqvPolygonD& area, int columns, int rows, int column, int row, double inset)
{
    const double ua = columns < 1 ? 0.0 : double(column) / columns;
    const double ub = columns < 1 ? 1.0 : double(column + 1) / columns;
    const double va = rows < 1 ? 0.0 : double(row) / rows;
    const double vb = rows < 1 ? 1.0 : double(row + 1) / rows;
    CqvPolygonD cell = getSubPolygon(area, ua, va, ub, vb);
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
