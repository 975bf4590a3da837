#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"

#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <cstddef>

class CqvDensitometer;
class CqvNavigator;
class CqvPreviewAreaDensitometers;
class CqvPreviewAreaDisplay;
class CqvPreviewAreaMarks;
class CqvPreviewAreaMasks;
class CqvPreviewAreaNavigator;

// What the preview's display, marks, masks, navigator and densitometers ask of the area they
// serve: their parts of this level and the bitmaps and zoom below, the frames' order and
// numbers, the input part's mappings from inches to the widget, the tool in use, and the
// signals they give the window. The area implements it; these parts see nothing else of it.
class CqvPreviewDisplayContext : public CqvPreviewBitmapsContext
{
public:
    // ---- the parts of this level ----
    virtual CqvPreviewAreaDisplay& display() const = 0;
    virtual CqvPreviewAreaMarks& marks() const = 0;
    virtual CqvPreviewAreaMasks& masks() const = 0;
    virtual CqvPreviewAreaNavigator& navigator() const = 0;
    virtual CqvPreviewAreaDensitometers& densitometers() const = 0;
    virtual CqvNavigator* getNavigator() const = 0;

    // ---- the frames ----
    virtual size_t getFrontFrameIndex() const = 0;
    virtual size_t indexOfScanFrame(const CqvScanFrame* frame) const = 0;
    virtual int activateScanFrame(CqvScanFrame* frame, bool repaint) = 0;
    // The number frame i carries: its entry in the global frame list in the multi-image mode.
    virtual int frameNumber(size_t index) const = 0;
    virtual CqvBitmapBase* cutOutAroundPoint(const CqvPointD& point, int radius) const = 0;
    virtual CqvDensitometer* findFixedDensitometerNear(
        const CqvPointD& point, double tolerance, const CqvDensitometer* excluded = nullptr) const = 0;
    virtual void getIROffsetsForFrontFrame(int& x, int& y, int irWidth, int irHeight) const = 0;
    virtual void slotRepaintPreview(CqvRect updateRectPixels) = 0;
    // The frame's entry in the global frame list and its job follow its new output orientation.
    virtual void frameOrientationChanged(const CqvScanFrame* frame) = 0;

    // ---- the input part's mappings and the tool in use ----
    virtual QTransform getDisplayTransform(const CqvSizeT<int>& size) const = 0;
    virtual QTransform getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const = 0;
    virtual size_t findScanFrameAt(const CqvPointD& point) const = 0;
    // False while a tracker drags the front frame: it draws the frame itself.
    virtual bool isFrontFrameDrawn() const = 0;
    virtual QString getCurrentMaskName() const = 0;

    // ---- the area's signals that the navigator and the densitometers follow ----
    // The navigator follows the front frame.
    virtual void connectNavigator(CqvNavigator* navigator) = 0;
    // The moving densitometer follows the front frame's chain, blocks and orientation label and
    // asks for extreme-point marks; the densitometers' front-frame step follows every new front.
    virtual void connectMovingDensitometer(CqvDensitometer* moving) = 0;
    // A fixed point follows the front frame's chain, blocks and deep stack, and asks for redraws.
    virtual void connectFixedDensitometer(CqvDensitometer* densitometer) = 0;

    // ---- the area's signals to the window ----
    virtual void emitEnableMidPip(bool enable) = 0;
    virtual void emitNumberFixedDensitometers(int count) = 0;
    virtual void emitSetDensiORLabel(const QPixmap& pixmap) = 0;
    virtual void emitSetDensiPoint(int index) = 0;
};
