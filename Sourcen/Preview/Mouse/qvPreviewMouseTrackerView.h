#pragma once

#include "Image/qvPolygonT.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"

class CqvDensitometer;

// Spans the zoom rectangle while Ctrl is held; the release zooms the preview to it.
class CqvPreviewMouseTracker_DrawRectForZoom : public CqvPreviewMouseTracker
{
public:
    using CqvPreviewMouseTracker::CqvPreviewMouseTracker;
    void track(const CqvPointD& point, int finish) override;
};

// Pans the 100 % preview against the pointer, no further than 3 % beyond the front frame.
class CqvPreviewMouseTracker_MovePreview100 : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_MovePreview100(CqvPreviewMouseContext* area, const CqvPointD& startPoint);
    void track(const CqvPointD& point, int finish) override;

    // The start view moved against the offset, kept inside the bounds side by side.
    static CqvRectD pannedView(const CqvRectD& start, CqvPointD offset, const CqvRectD& bounds);

private:
    CqvRectD mStartVisibleArea;
    CqvRectD mCurrent;
};

// Drags a fixed densitometer point; a click on a point that was there before deletes it.
class CqvPreviewMouseTracker_MoveDensitometerPoint : public CqvPreviewMouseTracker
{
public:
    static constexpr double kMinimumOutputPixels = 12.0;

    CqvPreviewMouseTracker_MoveDensitometerPoint(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, CqvDensitometer* densitometer, bool created);
    void track(const CqvPointD& point, int finish) override;

private:
    CqvDensitometer* mDensitometer = nullptr;
    bool mCreated = false;
    CqvPointD mOffset {0.0, 0.0};
};

// Moves the IT8 calibration polygon as a whole; a step that would take a corner out of the
// preview changes nothing. The release puts the front frame over the polygon.
class CqvPreviewMouseTracker_MoveIT8 : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_MoveIT8(CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvPolygonD& polygon)
        : CqvPreviewMouseTracker(area, startPoint), mStartPolygon(polygon)
    { }
    void track(const CqvPointD& point, int finish) override;

protected:
    // The polygon becomes the calibration polygon; on release the front frame takes its bounds.
    void applyPolygon(const CqvPolygonD& polygon, int finish) const;

    CqvPolygonD mStartPolygon;
};

// Moves one corner of the IT8 polygon, pinned at the border of the preview.
class CqvPreviewMouseTracker_ResizeIT8 : public CqvPreviewMouseTracker_MoveIT8
{
public:
    CqvPreviewMouseTracker_ResizeIT8(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvPolygonD& polygon, int corner)
        : CqvPreviewMouseTracker_MoveIT8(area, startPoint, polygon), mCorner(corner)
    { }
    void track(const CqvPointD& point, int finish) override;

private:
    int mCorner = -1;
};
