#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtGui/QRegion>

class CqvPreviewMouseContext;
class CqvScanFrame;

// One drag over the preview, from press to release: made from the mouse action under the
// pressed point, it gets every drag position and a last one on release, and changes the model
// as it goes. Trackers hold plain pointers; the preview area deletes its tracker before any
// frame goes, so a release never reaches a deleted frame.
class CqvPreviewMouseTracker : public QObject
{
public:
    CqvPreviewMouseTracker(CqvPreviewMouseContext* area, const CqvPointD& startPoint)
        : mPreviewArea(area), mStartPoint(startPoint)
    { }

    // A drag step with finish 0; on release finish is 1, plus the Shift modifier bit while
    // Shift is held. A non-zero low byte ends the drag.
    virtual void track(const CqvPointD& point, int finish) = 0;

    void drag(const CqvPointD& point, Qt::KeyboardModifiers modifiers);
    void release(const CqvPointD& point, Qt::KeyboardModifiers modifiers);

    const CqvPointD& getStartPoint() const { return mStartPoint; }
    bool isCtrlHeld() const { return mCtrlHeld; }
    bool isShiftHeld() const { return mShiftHeld; }

protected:
    static bool isFinish(int finish) { return (finish & 0xff) != 0; }
    void setModifiers(Qt::KeyboardModifiers modifiers);
    // The area's bounding rectangle lies inside the frame tools' allowed area (edges touch).
    bool fitsAllowedArea(const CqvRotatedRectD& area) const;
    // The frame's focus point follows the centre of its new area, unless the user picked one
    // that the area still holds.
    static void resetFocus(CqvScanFrame* frame);
    // The area set on the front frame, the frame editor told not to answer with its own update.
    void applyAreaToFrame(CqvScanFrame* frame, const CqvRotatedRectD& area) const;
    // Resize and rotate go through the frame editor, which keeps the frame's size and aspect
    // locks; a frame the editor does not hold takes the area directly.
    void resizeThroughEditor(
        CqvScanFrame* frame, const CqvRotatedRectD& area, int corner, int edge, bool final) const;
    void turnThroughEditor(CqvScanFrame* frame, const CqvRotatedRectD& area, const CqvSizeD& scale) const;
    // The preview pixels of the area's bounding rectangle, less one pixel at the right and bottom.
    QRegion pixelRegion(const CqvRotatedRectD& area) const;
    // After a move, resize or rotate: the frame renders its new region and its entries follow.
    // A move repaints only its old place when it stayed inside it; a resize renews the job
    // manager's thumbnail of its new pixels at once.
    enum class EqvGeometryFinish { Move, Resize, Rotate };
    void finishGeometryChange(CqvScanFrame* frame, const CqvRotatedRectD& oldArea, EqvGeometryFinish kind);

    CqvPreviewMouseContext* mPreviewArea = nullptr;
    CqvPointD mStartPoint;
    bool mCtrlHeld = false;
    bool mShiftHeld = false;
};

// Draws a new frame from the pressed point. The frame joins the preview once it passes the
// size check and leaves it again when it ends below it.
class CqvPreviewMouseTracker_OpenNewFrame : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_OpenNewFrame(CqvPreviewMouseContext* area, const CqvPointD& startPoint);
    ~CqvPreviewMouseTracker_OpenNewFrame() override;
    void track(const CqvPointD& point, int finish) override;

    CqvScanFrame* getFrame() const { return mFrame; }
    bool isAdded() const { return mAdded; }

private:
    // At least 2 % of the scan area each way and the options' minimum in output pixels.
    bool passesSizeCheck(const CqvRectD& rect) const;

    CqvScanFrame* mFrame = nullptr;
    bool mAdded = false;
    bool mCheckPassed = false;
};

// Moves the front frame; with Alt a duplicate of it, made at the first step, moves instead.
class CqvPreviewMouseTracker_MoveFrame : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_MoveFrame(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, bool copy);
    void track(const CqvPointD& point, int finish) override;

    // The start area moved by the offset, kept inside `bounds` (right and bottom win when the
    // area is the larger) and then pushed into `allowed` side by side.
    static CqvRotatedRectD movedArea(
        const CqvRotatedRectD& startArea, CqvPointD offset, const CqvRectD& bounds, const CqvRectD& allowed);

private:
    bool mCopy = false;
    bool mCopied = false;
    CqvRotatedRectD mStartArea;
    CqvScanFrame* mDuplicate = nullptr;
};

// Resizes the front frame at one corner or one edge.
class CqvPreviewMouseTracker_ResizeFrame : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_ResizeFrame(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, int corner, int edge);
    void track(const CqvPointD& point, int finish) override;

    // Moves edge `edge` (1 top, 2 right, 3 bottom, 4 left) of the rectangle by the normal part
    // of `offset` (in the rectangle's own axes), no further than the lines of its two
    // neighbouring edges may go inside `bounds`; returns the offset applied.
    static CqvPointD moveEdge(CqvRotatedRectD& rect, int edge, const CqvPointD& offset, const CqvRectD& bounds);
    static CqvRotatedRectD resizedAtEdge(
        const CqvRotatedRectD& startArea, int edge, const CqvPointD& offset, const CqvRectD& bounds);
    static CqvRotatedRectD resizedAtCorner(
        const CqvRotatedRectD& startArea, int corner, const CqvPointD& offset, const CqvRectD& bounds);

    // The number (1 to 4) of the corner, or with `edges` of the edge, of the rectangle whose
    // corner or edge middle lies nearest the point.
    static int nearestHandle(const CqvRotatedRectD& rect, const CqvPointD& point, bool edges);

private:
    CqvRotatedRectD mStartArea;
    int mCorner = 0;
    int mEdge = 0;
    // Where the corner or edge opposite the grabbed one stays, in the world.
    CqvPointD mFixedPoint;
};

// Turns the front frame about its centre; Shift snaps to 45 degrees, RIR mode to 90.
class CqvPreviewMouseTracker_RotateFrame : public CqvPreviewMouseTracker
{
public:
    CqvPreviewMouseTracker_RotateFrame(
        CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, const CqvSizeD& scale);
    void track(const CqvPointD& point, int finish) override;

    // The start angle turned by the angle between start and point about the centre, snapped;
    // false when either lies within 1e-6 of the centre.
    static bool turnedAngle(const CqvRotatedRectD& startArea, const CqvPointD& start, const CqvPointD& point,
        bool snap90, bool snap45, double& angle);

private:
    CqvRotatedRectD mStartArea;
    CqvSizeD mScale;
    bool mSnapTo90 = false;
};
