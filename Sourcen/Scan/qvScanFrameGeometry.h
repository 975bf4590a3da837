#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class CqvParameterSet;
class CqvScanFrame;

// Where the scan frame lies on the original and how it comes out: the area in inches, the
// output and print resolutions, the scale with its locks, and the output's flips and quarter
// turns. Built by the frame in its constructor; a copy of the frame takes a copy of the
// source's. Main thread; the frame's worker threads read it, and the frame stops them before
// its reset changes it. The setters that announce a change emit the frame's signals, so that
// outside connections stay on the frame; the silent ones serve the frame's own loading,
// repairs and settings copies, which announce nothing.
class CqvScanFrameGeometry
{
public:
    explicit CqvScanFrameGeometry(CqvScanFrame& frame) : mFrame(frame) { }
    // A copy frame's geometry: all of the source frame's.
    CqvScanFrameGeometry(const CqvScanFrameGeometry& other, CqvScanFrame& frame);
    CqvScanFrameGeometry(const CqvScanFrameGeometry&) = delete;
    CqvScanFrameGeometry& operator=(const CqvScanFrameGeometry&) = delete;

    // The frame's reset: no resolution, an empty area, scale 1 with X and Y locked together, no
    // output size locked, no flip, no turn.
    void reset();

    double getOutResDPI() const { return mOutResDPI; }
    // Refuses values below 1 dpi and values that are not finite, with a log line. A new value is
    // also the print resolution; the scan bitmaps go and the frame announces it.
    void setOutResDPI(double res, bool flag);
    // Without a signal and without touching the bitmaps: the output resolution alone (the repair
    // after loading), or both resolutions.
    void setOutResDPISilently(double res) { mOutResDPI = res; }
    void setResolutionsSilently(double res) { mOutResDPI = mPrintResDPI = res; }
    double getPrintResDPI() const { return mPrintResDPI; }
    void setPrintResDPI(double res) { mPrintResDPI = res; }

    const CqvRotatedRectD& getAreaInches() const { return mAreaInches; }
    double getAreaAngle() const { return mAreaInches.angle(); }
    // Exact values: corners in another order count as another area. A new area goes to the
    // clone tool, the frame announces it, and a new size that leaves the 100 % bitmap drops the
    // scan bitmaps.
    void setAreaInches(const CqvRotatedRectD& area);
    // The rectangle unturned and normalised, then as setAreaInches.
    void setAreaInchesFromRect(const CqvRectD& rect);
    void setAreaInchesSilently(const CqvRotatedRectD& area) { mAreaInches = area; }
    // An area that reaches above or left of the original loses its angle, and what still lies
    // outside is moved back in.
    void checkAreaInches();

    const CqvSizeD& getScale() const { return mScale; }
    // A new scale drops the scan bitmaps and the frame announces it.
    void setScale(const CqvSizeD& scale, bool flag);
    void setScaleSilently(const CqvSizeD& scale) { mScale = scale; }
    // The locks of the frame editor; a change is announced.
    bool getLockScaleXY() const { return mLockScaleXY; }
    bool getLockOutSizeX() const { return mLockOutSizeX; }
    bool getLockOutSizeY() const { return mLockOutSizeY; }
    void setLockScaleXY(bool lock);
    void setLockOutSizeX(bool lock);
    void setLockOutSizeY(bool lock);

    // The output's orientation; the setters announce nothing.
    bool getFlipV() const { return mFlipV; }
    bool getFlipH() const { return mFlipH; }
    int getRotationState() const { return mRotationState; }
    void setFlipV(bool on) { mFlipV = on; }
    void setFlipH(bool on) { mFlipH = on; }
    void setRotationState(int state) { mRotationState = state; }
    // The flips and the turn of another frame, silently.
    void copyOrientationFrom(const CqvScanFrameGeometry& other);
    // "flipH", "flipV" or "rotate" (with the new rotation state); other texts do nothing.
    void triggerOrientation(const QString& action, int rotation);

    // The geometry keys a parameter set holds; a missing key leaves its value. The rotation is
    // left to the caller, which checks its range.
    void readParameters(const CqvParameterSet& set);

    // Hit tests on the area, in inches with tolerance t. Edges: 1 top, 2 right, 3 bottom,
    // 4 left; corners: 1 top left, 2 top right, 3 bottom right, 4 bottom left; 0 for none.
    bool isInsideArea(const CqvPointD& point) const;
    int hitTestEdge(const CqvPointD& point, double t) const;
    bool hitsEdge(const CqvPointD& point, double t) const { return hitTestEdge(point, t) != 0; }
    int hitTestCorner(const CqvPointD& point, double t) const;
    int hitTestEdgeCentre(const CqvPointD& point, double t) const;

    // W and H of the output in pixels, rounded half away from zero; 0 without resolution.
    void getOutputPixels(bool scaled, qint64& width, qint64& height) const;

private:
    // The point turned about the area's centre by −angle into the unrotated rectangle.
    CqvPointD unrotate(const CqvPointD& point) const;

    CqvScanFrame& mFrame;
    double mOutResDPI = 0.0;
    double mPrintResDPI = 0.0;
    CqvRotatedRectD mAreaInches;
    CqvSizeD mScale {1.0, 1.0};
    bool mLockScaleXY = true;
    bool mLockOutSizeX = false;
    bool mLockOutSizeY = false;
    bool mFlipV = false;
    bool mFlipH = false;
    int mRotationState = 0;
};
