#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Image/qvRectT.h"
#include "Preview/Geometry/qvPreviewGeometryContext.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>

class CqvDockWidgetContainer;
class CqvPreviewActionList;
class CqvPreviewAreaBitmaps;
class CqvPreviewAreaCollect;
class CqvPreviewAreaPreviewRequests;
class CqvPreviewAreaStoredPreviews;
class CqvPreviewAreaZoom;
struct SqvPreviewRotation;
struct SqvRoutewiseData;

// What the preview's bitmaps, their collection, stored previews and preview actions ask of the
// area they serve: its parts of this level and the zoom below, the area's own flags and stored
// state, and what they tell the display, the navigator, the marks and the window above them.
// The area implements it; these parts see nothing else of it.
class CqvPreviewBitmapsContext : public CqvPreviewGeometryContext
{
public:
    // ---- the parts of this level and the one below ----
    virtual CqvPreviewAreaZoom& zoom() const = 0;
    virtual CqvPreviewAreaBitmaps& bitmaps() const = 0;
    virtual CqvPreviewAreaCollect& collect() const = 0;
    virtual CqvPreviewAreaStoredPreviews& storedPreviews() const = 0;
    virtual CqvPreviewAreaPreviewRequests& previewRequests() const = 0;
    virtual CqvPreviewActionList& getPreviewActions() = 0;

    // ---- the area's flags and stored state ----
    virtual bool isPrescanRunning() const = 0;
    virtual bool isPreview100PrescanRunning() const = 0;
    virtual int getWorkflowMode() const = 0;
    virtual bool isShowMasks() const = 0;
    virtual const SqvPreviewRotation& getPreviewRotation() const = 0;
    virtual const SqvRoutewiseData& getRoutewiseData() const = 0;
    virtual const CqvDockWidgetContainer& getDialogList() const = 0;
    virtual void resizeInBitmaps(const CqvSizeT<int>& size) = 0;
    virtual void reduceSourceToFirstFrame(int sourceIndex) = 0;
    // Shows the current source again from the frame list (its frames were replaced there).
    virtual void reloadFromGlobalFrameList() = 0;

    // ---- the display, the marks and the navigator over the bitmaps ----
    virtual void drawScanFrames(bool a, bool b) = 0;
    virtual void updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag) = 0;
    virtual void emitInBitmapBlockChangedAll() = 0;
    virtual void collectPreview100Block() = 0;
    virtual void collectDraggedPreviewBlock() = 0;
    virtual void setMonitorImageFromOutBitmap(bool errorMarks) = 0;
    virtual bool hasExtremeMarkLevels() const = 0;
    virtual void markExtremePoints(CqvBitmapBase* block) const = 0;
    virtual void updateNavigatorImage(const QPixmap& pixmap, bool drawFrames) = 0;
    virtual void updateNavigatorHighResolution() = 0;

    // ---- the area's signals to the window ----
    virtual void emitActionToFilter(const QString& controlID, SqvFilterActionRequestCPtr request) = 0;
    virtual void emitParamsToFilter(const QString& controlID, const CqvParameterSet& set) = 0;
    virtual void emitDoGradationDialog(bool a, bool b) = 0;
    virtual void emitDoHistogramDialog(bool on) = 0;
    virtual void emitInBitmapBlockChanged(const CqvRect& rect) = 0;
    virtual void emitOutBitmapBlockChanged(const CqvRectD& rectInches) = 0;
    virtual void emitPreview100IsMissingIR(bool missing) = 0;
    virtual void emitScanFramesUpdated() = 0;
    virtual void emitStartImmediatePrescan() = 0;
    virtual void emitStartImmediatePrescan100() = 0;
    virtual void emitZoomBitmapFound() = 0;
};
