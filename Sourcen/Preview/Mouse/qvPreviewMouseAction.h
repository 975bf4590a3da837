/*
 * Describes what a hit on the preview can lead to: a type number plus the geometry, frame,
 * densitometer or mask tool that goes with it. The constructors fill everything in and there are
 * no setters, so an action keeps what it was built with while the model moves on. Frame actions
 * pass their type through typeUnlessWizard and may end up as None; the others keep theirs whatever
 * the wizard's state. A reader therefore goes by the type number first and then takes the extra
 * data of the matching class.
 */
#pragma once

#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvDensitometer;
class CqvPreviewMouseContext;
class CqvScanFrame;

// What a press at a point of the preview would do: a short-lived value made by the preview
// area's hit test on every hover (for the cursor) and press (for the tracker that follows the
// drag), deleted right after use. Actions carry no behaviour; type 0 starts nothing. The
// twenty kinds are small enough to share this header.
class CqvPreviewMouseAction : public QObject
{
public:
    // Types; 18 is not used.
    enum Type : int
    {
        // Also the answer of typeUnlessWizard when the wizard's state rules an action out: a
        // CqvPreviewMouseAction_MoveFrame built in state 1 reports 0, not 3, so the class alone
        // does not tell whether a drag starts.
        None = 0,
        OpenNewFrame = 1,
        ActivateFrame = 2,
        MoveFrame = 3,
        RotateFrame = 4,
        ResizeFrameAtCorner = 5,
        ResizeFrameAtEdge = 6,
        FixDensitometerPoint = 7,
        MoveDensitometerPoint = 8,
        DrawRectForZoom = 9,
        DrawRectForZoomScale = 10,
        DrawMaskPolygon = 11,
        DrawPath = 12,
        ClosePath = 13,
        ChangePathPoint = 14,
        MoveMask = 15,
        MoveIT8 = 16,
        ResizeIT8AtCorner = 17,
        MarkQLRErrors = 19,
        CloneToolStamp = 20,
        EraseIQLRErrors = 21
    };

    // No parent goes to QObject, so no object tree deletes an action; its holder must. A null area
    // is only stored here, and typeUnlessWizard treats it as state 0.
    CqvPreviewMouseAction(CqvPreviewMouseContext* area, const CqvPointD& position, int type)
        : mPreviewArea(area), mPosition(position), mActionType(type)
    { }

    int getActionType() const { return mActionType; }
    // Inches, in the coordinates of the area's scan area.
    const CqvPointD& getPosition() const { return mPosition; }
    CqvPreviewMouseContext* getPreviewArea() const { return mPreviewArea; }

protected:
    // The frame actions are offered only in some states of the workflow wizard.
    static int typeUnlessWizard(const CqvPreviewMouseContext* area, int type, bool frameStepAllowed);

private:
    CqvPreviewMouseContext* mPreviewArea = nullptr;
    CqvPointD mPosition;
    int mActionType = None;
};

// The front frame's geometry at hit time, for the move, rotate and resize actions.
class CqvPreviewMouseAction_FrameGeometry : public CqvPreviewMouseAction
{
public:
    // The reference lasts only as long as the action, so a longer-lived user has to copy the
    // rectangle.
    const CqvRotatedRectD& getArea() const { return mArea; }

protected:
    // Passing true keeps the type in the wizard's frame step: for ResizeFrameAtEdge, states 0 and
    // 2 give 6 and state 1 gives 0. The area is stored either way.
    CqvPreviewMouseAction_FrameGeometry(
        CqvPreviewMouseContext* area, const CqvPointD& position, int type, const CqvRotatedRectD& frameArea)
        : CqvPreviewMouseAction(area, position, typeUnlessWizard(area, type, true)), mArea(frameArea)
    { }

private:
    CqvRotatedRectD mArea;
};

class CqvPreviewMouseAction_OpenNewFrame : public CqvPreviewMouseAction
{
public:
    // With false the type survives in state 0 only; any other state, the frame step included,
    // turns 1 into 0.
    CqvPreviewMouseAction_OpenNewFrame(CqvPreviewMouseContext* area, const CqvPointD& position)
        : CqvPreviewMouseAction(area, position, typeUnlessWizard(area, OpenNewFrame, false))
    { }
};

class CqvPreviewMouseAction_ActivateFrame : public CqvPreviewMouseAction
{
public:
    // The frame pointer is kept even when the type has become None, so the type has to be read
    // before the frame is acted on.
    CqvPreviewMouseAction_ActivateFrame(CqvPreviewMouseContext* area, const CqvPointD& position, CqvScanFrame* frame)
        : CqvPreviewMouseAction(area, position, typeUnlessWizard(area, ActivateFrame, false)), mFrame(frame)
    { }
    CqvScanFrame* getFrame() const { return mFrame; }

private:
    CqvScanFrame* mFrame = nullptr;
};

class CqvPreviewMouseAction_MoveFrame : public CqvPreviewMouseAction_FrameGeometry
{
public:
    CqvPreviewMouseAction_MoveFrame(CqvPreviewMouseContext* area, const CqvPointD& position, const CqvRotatedRectD& frameArea)
        : CqvPreviewMouseAction_FrameGeometry(area, position, MoveFrame, frameArea)
    { }
};

class CqvPreviewMouseAction_RotateFrame : public CqvPreviewMouseAction_FrameGeometry
{
public:
    CqvPreviewMouseAction_RotateFrame(
        CqvPreviewMouseContext* area, const CqvPointD& position, const CqvRotatedRectD& frameArea, const CqvSizeD& scale)
        : CqvPreviewMouseAction_FrameGeometry(area, position, RotateFrame, frameArea), mScale(scale)
    { }
    const CqvSizeD& getScale() const { return mScale; }

private:
    // Kept with the area because a turn can exchange the axes: the rotate tracker takes a start
    // scale and swaps its width and height when normalising the turned rectangle returns true.
    CqvSizeD mScale;
};

class CqvPreviewMouseAction_ResizeFrameAtCorner : public CqvPreviewMouseAction_FrameGeometry
{
public:
    // Corners count from 1, but the polygon of corner points counts from 0. The resize tracker
    // finds the corner that stays fixed at (corner + 1) % 4: corner 1 gives index 2, the
    // bottom-right one, and corner 4 gives index 1, the top-right one.
    CqvPreviewMouseAction_ResizeFrameAtCorner(
        CqvPreviewMouseContext* area, const CqvPointD& position, const CqvRotatedRectD& frameArea, int corner)
        : CqvPreviewMouseAction_FrameGeometry(area, position, ResizeFrameAtCorner, frameArea), mCorner(corner)
    { }
    // 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left of the unrotated rectangle.
    int getCorner() const { return mCorner; }

private:
    int mCorner = 0;
};

class CqvPreviewMouseAction_ResizeFrameAtEdge : public CqvPreviewMouseAction_FrameGeometry
{
public:
    // Edge e runs from corner e to the next, edge 4 from corner 4 back to corner 1. The resize
    // tracker treats any non-zero corner as a corner drag, so an edge drag needs 0 there.
    CqvPreviewMouseAction_ResizeFrameAtEdge(
        CqvPreviewMouseContext* area, const CqvPointD& position, const CqvRotatedRectD& frameArea, int edge)
        : CqvPreviewMouseAction_FrameGeometry(area, position, ResizeFrameAtEdge, frameArea), mEdge(edge)
    { }
    // 1 top, 2 right, 3 bottom, 4 left of the unrotated rectangle.
    int getEdge() const { return mEdge; }

private:
    int mEdge = 0;
};

class CqvPreviewMouseAction_FixDensitometerPoint : public CqvPreviewMouseAction
{
public:
    CqvPreviewMouseAction_FixDensitometerPoint(CqvPreviewMouseContext* area, const CqvPointD& position)
        : CqvPreviewMouseAction(area, position, FixDensitometerPoint)
    { }
};

class CqvPreviewMouseAction_MoveDensitometerPoint : public CqvPreviewMouseAction
{
public:
    CqvPreviewMouseAction_MoveDensitometerPoint(
        CqvPreviewMouseContext* area, const CqvPointD& position, CqvDensitometer* densitometer)
        : CqvPreviewMouseAction(area, position, MoveDensitometerPoint), mDensitometer(densitometer)
    { }
    CqvDensitometer* getDensitometer() const { return mDensitometer; }

private:
    // A plain pointer without ownership, to be used only while the densitometer exists.
    CqvDensitometer* mDensitometer = nullptr;
};

class CqvPreviewMouseAction_DrawRectForZoom : public CqvPreviewMouseAction
{
public:
    CqvPreviewMouseAction_DrawRectForZoom(CqvPreviewMouseContext* area, const CqvPointD& position)
        : CqvPreviewMouseAction(area, position, DrawRectForZoom)
    { }
};

// Unlike its siblings it acts while being built, so merely creating one changes the zoom's pending
// rectangle. With a null area it still has type 10 but touches nothing.
class CqvPreviewMouseAction_DrawRectForZoomScale : public CqvPreviewMouseAction
{
public:
    // Moves the zoom tool's pending rectangle round the position and redraws.
    CqvPreviewMouseAction_DrawRectForZoomScale(CqvPreviewMouseContext* area, const CqvPointD& position);
};

// The mask actions: the filter that armed the tool.
class CqvPreviewMouseAction_DrawMask : public CqvPreviewMouseAction
{
public:
    // The default type None makes a bare CqvPreviewMouseAction_DrawMask start nothing; the
    // template below supplies the real number.
    CqvPreviewMouseAction_DrawMask(
        CqvPreviewMouseContext* area, const CqvPointD& position, const QString& controlName, int actionNumber, int type = None)
        : CqvPreviewMouseAction(area, position, type), mControlName(controlName), mActionNumber(actionNumber)
    { }
    const QString& getControlName() const { return mControlName; }
    int getActionNumber() const { return mActionNumber; }

private:
    QString mControlName;
    int mActionNumber = 0;
};

// One class per type number, with no data of its own: CqvPreviewMouseAction_DrawPath, for
// instance, passes 12 up. These classes carry no Q_OBJECT, so qobject_cast cannot tell them apart;
// the type number or a dynamic_cast can.
template<int TypeValue>
class CqvPreviewMouseAction_MaskKindT : public CqvPreviewMouseAction_DrawMask
{
public:
    CqvPreviewMouseAction_MaskKindT(
        CqvPreviewMouseContext* area, const CqvPointD& position, const QString& controlName, int actionNumber)
        : CqvPreviewMouseAction_DrawMask(area, position, controlName, actionNumber, TypeValue)
    { }
};

using CqvPreviewMouseAction_DrawMaskPolygon = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::DrawMaskPolygon>;
using CqvPreviewMouseAction_DrawPath = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::DrawPath>;
using CqvPreviewMouseAction_ClosePath = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::ClosePath>;
using CqvPreviewMouseAction_ChangePathPoint = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::ChangePathPoint>;
using CqvPreviewMouseAction_MoveMask = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::MoveMask>;
using CqvPreviewMouseAction_MarkQLRErrors = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::MarkQLRErrors>;
using CqvPreviewMouseAction_CloneToolStamp = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::CloneToolStamp>;
using CqvPreviewMouseAction_EraseIQLRErrors = CqvPreviewMouseAction_MaskKindT<CqvPreviewMouseAction::EraseIQLRErrors>;

// The IT8 calibration polygon as it was at hit time.
class CqvPreviewMouseAction_MoveIT8 : public CqvPreviewMouseAction
{
public:
    // The type parameter serves CqvPreviewMouseAction_ResizeIT8AtCorner, which reuses the polygon
    // but passes 17 instead of 16.
    CqvPreviewMouseAction_MoveIT8(CqvPreviewMouseContext* area, const CqvPointD& position, const CqvPolygonD& polygon,
        int type = MoveIT8)
        : CqvPreviewMouseAction(area, position, type), mPolygon(polygon)
    { }
    const CqvPolygonD& getPolygon() const { return mPolygon; }

private:
    CqvPolygonD mPolygon;
};

class CqvPreviewMouseAction_ResizeIT8AtCorner : public CqvPreviewMouseAction_MoveIT8
{
public:
    CqvPreviewMouseAction_ResizeIT8AtCorner(
        CqvPreviewMouseContext* area, const CqvPointD& position, const CqvPolygonD& polygon, int corner)
        : CqvPreviewMouseAction_MoveIT8(area, position, polygon, ResizeIT8AtCorner), mCorner(corner)
    { }
    int getCorner() const { return mCorner; }

private:
    // Starts at -1, not at 0 as the frame's corner does; the constructor always replaces it with
    // the caller's number.
    int mCorner = -1;
};
