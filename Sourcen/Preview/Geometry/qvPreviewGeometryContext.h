#pragma once

#include "Image/qvPolygonT.h"
#include "Image/qvPointT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QRegion>
#include <QtGui/QTransform>

#include <cstddef>
#include <vector>

class CqvBitmapBase;
class CqvFrameEditor;
class CqvPreviewAreaHost;
class CqvPreviewWidget;
class CqvScanFrame;
class QObject;

// What the zoom asks of the preview area it serves, and what it tells the area's other parts:
// the frames and the preview's size, the widget it fits into, and the steps a new view sets
// off (the stored previews load it, the navigator and the display follow, a tool that lives only
// in the 100 % preview ends). The area implements it; the zoom sees nothing else of it.
class CqvPreviewGeometryContext
{
public:
    virtual ~CqvPreviewGeometryContext() = default;

    // ---- the frames and the preview ----
    virtual CqvScanFrame* getFrontFrame() const = 0;
    virtual CqvScanFrame* getBackFrame() const = 0;
    virtual CqvScanFrame* getScanFrame(int index) const = 0;
    virtual size_t getScanFrameCount() const = 0;
    virtual CqvSizeT<int> getInBitmapSize() const = 0;
    virtual bool isADFMode() const = 0;
    virtual std::vector<double> getScannerResolutions() const = 0;
    virtual CqvFrameEditor* getFrameEditor() const = 0;
    virtual CqvPreviewAreaHost* getHost() const = 0;
    virtual CqvPreviewWidget* getPreviewWidget() const = 0;
    // The frame follows the preview's received blocks while it takes part in the preview.
    virtual void linkFrameToInBitmapBlocks(CqvScanFrame* frame, bool linked) = 0;
    // The area as the object whose life bounds a connection's or a thread's.
    virtual QObject& areaObject() = 0;

    // ---- the preview bitmaps ----
    virtual QRegion getInBitmapValidRegion() const = 0;
    virtual bool takesPartInPreview(const CqvScanFrame* frame) const = 0;
    virtual int getMaxScannerResolution() const = 0;
    virtual QPair<double, double> getADFResolution() const = 0;
    virtual void dropOverviewBitmaps() = 0;
    // The 100 % preview's scaled frame bitmaps in the bitmap cache (taken over).
    virtual void setCachedFrameBitmap(bool forBackFrame, CqvBitmapBase* bitmap) = 0;
    virtual void clearCachedFrameBitmap(bool forBackFrame) = 0;
    virtual void clearCachedFrontFrameImage() = 0;
    // The cache copies the front frame's 100 % bitmap (its whole-frame result when processed).
    virtual void startFrontFrameCopy(bool processed) = 0;
    virtual const CqvBitmapBase* overviewBackFrameBitmapLocked() const = 0;

    // ---- what a new view sets off ----
    virtual void storePreviewInZoomCache() = 0;
    virtual void fitInBitmapToWidget() = 0;
    virtual void clearImages() = 0;
    virtual bool loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst) = 0;
    virtual void keepUnzoomedBitmaps() = 0;
    virtual void repaintWholePreview() = 0;
    virtual void processPreview100ForBackFrame() = 0;
    virtual void updateTonaquistAction() = 0;
    virtual void requestGradationAction(int type) = 0;
    virtual void updateOutBitmapDisplayAll() = 0;
    virtual void slotDynamicCursorConditionsChanged() = 0;

    // ---- the tool in use, the calibration polygon ----
    virtual QString getFilterActionName() const = 0;
    virtual int getFilterActionType() const = 0;
    virtual void clearFilterAction() = 0;
    virtual const CqvPolygonD& getCalibrationPolygonInches() const = 0;

    // ---- the widget's input mapping ----
    virtual CqvSizeT<int> getWidgetSize() const = 0;
    virtual QTransform getPreviewTransform() const = 0;
    virtual void mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers) = 0;
    virtual void previewWidgetResized() = 0;

    // ---- the navigator ----
    virtual bool hasNavigator() const = 0;
    virtual bool isNavigatorInOverviewMode() const = 0;
    virtual void setNavigatorMode(int mode) = 0;
    virtual void resetNavigator() = 0;
    virtual void showNavigatorFrontFrameOverview() = 0;
    virtual void setNavigatorVisibleAreaCentre(const CqvPointD& centreInches) = 0;
    virtual void applyNavigatorVisibleArea(bool quickPreview) = 0;
    virtual void setNavigatorOrientation(bool rotated, bool flipH, bool flipV, double width, double height) = 0;
};
