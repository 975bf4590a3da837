#pragma once

#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QSharedPointer>

#include <memory>
#include <vector>

class CqvBitmapBase;
using CqvBitmapBaseSPtr = QSharedPointer<CqvBitmapBase>;

// The printed profiling target in the zoom prescan. The scan frame of that prescan is the
// target (the overview frame finding or the user placed it), so no corners are searched: the
// frame is cut out upright, the corners of the cut-out are mapped back into the prescan, and
// they are handed out in pixels and inches with the bitmap the chart measurement works on.
// A plain member of the printer calibration sequence, used on the GUI thread.
class CqvAutoFramePC
{
public:
    CqvAutoFramePC();
    ~CqvAutoFramePC();
    CqvAutoFramePC(const CqvAutoFramePC&) = delete;
    CqvAutoFramePC& operator=(const CqvAutoFramePC&) = delete;

    // origin: inches of the bitmap's top-left pixel in the preview area; frame: the zoom
    // prescan's frame in bitmap pixels, taken as it is. Keeps a copy of the bitmap.
    void setInput(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvSizeD& resolution);
    // The polygon becomes the four corners of the frame's upright cut-out in prescan pixels
    // (bottom-left, top-left, top-right, bottom-right of the cut-out), or empty.
    void findFrame();
    std::vector<CqvPointD> getPolygon() const { return mPolygon; }
    // Empty unless both resolutions are positive.
    CqvPolygonD getPolygonInches() const;
    CqvRotatedRectD getFrameInches() const;
    // The block around the polygon for the chart measurement, the polygon relative to it into
    // relativePolygon when given; null unless four points lie inside the bitmap. Caller owns it.
    CqvBitmapBase* getMeasuringBitmap(std::vector<CqvPointD>* relativePolygon) const;
    // The frame's content turned upright into a landscape bitmap (caller owns it), its placement
    // around the enclosing block's centre and the turn in degrees; null for a null bitmap or a
    // block that cannot be cut.
    static CqvBitmapBase* generateBitmapRealigned(
        const CqvBitmapBase* bitmap, const CqvRotatedRectD& frame, CqvRectD* outRect, double* outAngle);

private:
    CqvPointD mOrigin;
    std::unique_ptr<CqvBitmapBase> mBitmap;
    CqvRotatedRectD mFrame;
    CqvSizeD mResolution;
    std::vector<CqvPointD> mPolygon;
};
