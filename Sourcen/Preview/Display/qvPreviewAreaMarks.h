#pragma once

#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"

#include <QtCore/QPair>
#include <QtCore/QVector>
#include <QtGui/QImage>

#include <atomic>

class CqvBitmapBase;
class CqvPreviewDisplayContext;
class CqvScanFrame;

// What the preview marks on the display beyond the frames: the front frame's darkest and
// brightest points and whether each is marked, the chart polygon of the two calibration modes,
// and the lights-off image of the full-screen mode. Built by the preview area before its first
// reset; lives on the main thread, the collect thread reads only the published mark levels.
class CqvPreviewAreaMarks
{
public:
    explicit CqvPreviewAreaMarks(CqvPreviewDisplayContext& area);

    CqvPreviewAreaMarks(const CqvPreviewAreaMarks&) = delete;
    CqvPreviewAreaMarks& operator=(const CqvPreviewAreaMarks&) = delete;

    // The reset of the area: no calibration mode or polygon, no marks, no extreme points.
    void reset();

    // ---- extreme points ----
    const QVector<QPair<double, CqvPointD>>& getExtremePointInformation() const { return mExtremePointInformation; }
    void resetExtremePointInformation();
    // The same reset, under the name the front-frame switch uses.
    void resetExtremePoints() { resetExtremePointInformation(); }
    // The front frame's extreme points become the preview's; without a front frame they are reset.
    void takeExtremePointsFromFrontFrame();
    // The front frame's darkest (entry 0) and brightest (entry 1) points; the preview shows a
    // marked one again.
    void setExtremePointInformation(const QVector<QPair<double, CqvPointD>>& information, bool repaint);
    // Marks or unmarks the brightest (true) or the darkest (false) point.
    void setExtremePointMarked(bool entry, bool want);
    bool isExtremePointMarked(int entry) const { return mExtremePointMarks[entry]; }
    // The levels the collect thread marks, −1 for an end not marked; renewed on the main thread
    // whenever levels or flags change and before every overlay paint.
    void syncExtremeMarkLevels();
    // The collect thread marks extreme points on a copy of the front frame's pixels.
    bool hasExtremeMarkLevels() const { return !(mExtremeMarkLevels[0] < 0.0 && mExtremeMarkLevels[1] < 0.0); }
    // The dark and bright extreme pixels of a block of the display bitmap marked as the flags ask.
    void markExtremePoints(CqvBitmapBase* block) const;

    // ---- calibration modes ----
    void setIT8CalibrationMode(bool on);
    void setPrinterCalibrationMode(bool on);
    bool isIT8CalibrationMode() const { return mIT8CalibrationMode; }
    bool isPrinterCalibrationMode() const { return mPrinterCalibrationMode; }
    const CqvPolygonD& getCalibrationPolygonInches() const { return mCalibrationPolygonInches; }
    // The chart's corners in inches; the frames are drawn again with it.
    void setCalibrationPolygonInches(const CqvPolygonD& polygon);

    // ---- lights-off image ----
    // The display bitmap for the monitor with everything outside the front frame black, in the
    // display orientation; null (and one log line when it cannot work) on failure.
    QImage getLighsOffImage() const;
    // The front frame's corners in pixels of the display bitmap; 0 for a missing or wrong
    // bitmap or no frame (logged), 1 when the frame misses the visible area, 2 for a polygon.
    static int getLightsOffPolygon(const CqvBitmapBase* outBitmap, const CqvScanFrame* front,
        const CqvRectD& visibleInches, CqvPolygonD& polygon);
    // Every pixel of a 32-bit image outside the polygon's span on its row (crossed at y + 0.5)
    // set to 0; false for another format.
    static bool blackOutsidePolygon(QImage& image, const CqvPolygonD& polygon);

private:
    // The front frame's part of the preview is rendered again, or the frames redrawn without one.
    void repaintExtremePoints();

    CqvPreviewDisplayContext& mArea;
    QVector<QPair<double, CqvPointD>> mExtremePointInformation;
    bool mExtremePointMarks[2] = {false, false};
    // Written on the main thread only (syncExtremeMarkLevels), read by the collect thread.
    std::atomic<double> mExtremeMarkLevels[2] = {{-1.0}, {-1.0}};
    bool mIT8CalibrationMode = false;
    bool mPrinterCalibrationMode = false;
    CqvPolygonD mCalibrationPolygonInches;
};
