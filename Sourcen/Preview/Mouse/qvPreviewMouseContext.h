#pragma once

#include "Base/qvParameterSet.h"
#include "Files/qvIptc.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"
#include "Preview/Display/qvPreviewDisplayContext.h"

#include <QtCore/QString>

class CqvPreviewAreaMouse;

// What the preview's input part, its hit test, mouse actions and trackers ask of the area they
// serve: the input part itself and the parts below, the frames they add, move and delete, the
// tool the panels armed and its masks, the frame editor's frame, the manual focus flags, and
// the signals they give the window. The area implements it; these parts see nothing else of it.
class CqvPreviewMouseContext : public CqvPreviewDisplayContext
{
public:
    virtual CqvPreviewAreaMouse& mouse() const = 0;

    // ---- the frames ----
    virtual void addScanFrame(CqvScanFrame* frame, bool silent) = 0;
    virtual void connectFrontFrameSignals() = 0;
    virtual QString getSourceName() const = 0;
    virtual double getDefaultRes() const = 0;
    // The frame of the last plain move; Alt-moves copy its settings.
    virtual void setMoveFrameTrackerState(CqvScanFrame* frame) = 0;
    virtual CqvScanFrame* getLastMovedFrame() const = 0;
    // A new frame with the current scanner's scan type; owned by the caller, null on failure.
    virtual CqvScanFrame* createScanFrameFromSettingsFile(
        double resolution, const CqvRotatedRectD& area, const QString& name, bool useFrameSettings) = 0;
    virtual bool isFixedFrameSizeLocked() const = 0;
    virtual void slotDeleteFrontScanFrame() = 0;
    virtual void slotDrawScanFrames() = 0;
    virtual void slotFrontFrameDimensionsChanged() = 0;
    virtual void slotSetCalibrationPolygonInches(const CqvPolygonD& polygon) = 0;
    virtual bool applyCloneStrokes() = 0;
    virtual void showCloneSourceMarker(const CqvPointD& destination, bool circle) = 0;
    virtual CqvScanFrame* getFrameInEditor() const = 0;
    virtual CqvIptc getScannerIptc() const = 0;
    virtual bool isManualFocusMode() const = 0;
    virtual bool isManualFocusPointChosen() const = 0;

    // ---- the tool the panels armed and its masks ----
    virtual void resetFilterActionType() = 0;
    virtual void finishMask(const QString& controlID, int tool, int operation, bool discard) = 0;
    virtual QString getMaskName(int which) const = 0;
    virtual bool isCurveEdit() const = 0;
    virtual void registerFilterAction(const QString& controlID, int type) = 0;
    virtual void setMaskID(const QString& id) = 0;

    // ---- the area's signals to the window ----
    virtual void emitDoMidPipDialog(bool on) = 0;
    virtual void emitFilmstripOffsetPointChosen(const CqvPointD& point, bool on) = 0;
    virtual void emitManualFocusPointCancelled() = 0;
    virtual void emitManualFocusPointChosen(const CqvPointD& point) = 0;
    virtual void emitParamsToMaskAndLayerWidget(const QString& controlID, const CqvParameterSet& set) = 0;
};
