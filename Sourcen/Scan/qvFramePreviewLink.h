#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <cstddef>
#include <memory>
#include <vector>

class CqvBaseDockWidget;
class CqvBitmapBase;
class CqvBitmapHead;
class CqvDockWidget;
class CqvPreviewArea;
class CqvScanFrame;
class CqvScannerHelper;
class CqvUndoCommand_Base;
class QAction;
class QObject;

// What a frame, its undo commands and its history need of the preview area that shows the frame,
// of the frame's panels (the window's docks) and of the job list. These sit in layers above the
// frames: the window layer implements this link and registers it when the library is loaded, so a
// frame holds its preview area and its panels only as handles it passes back here. The calls keep
// the names of the preview area's and the panels' own.
class CqvFramePreviewLink
{
public:
    // The job list's index of no entry (CqvGlobalFrameList::kNoSource).
    static constexpr int kNoSource = -3;

    virtual ~CqvFramePreviewLink() = default;

    // the preview area
    virtual int getScannerModelId(const CqvPreviewArea* area) const = 0;
    // The source the area shows, with its geometry once the area has been set up for it.
    virtual const CqvScannerHelper& getScannerHelper(const CqvPreviewArea* area) const = 0;
    virtual int getGlobalFrameListIndex(const CqvPreviewArea* area, const CqvScanFrame* frame) const = 0;
    virtual CqvScanFrame* getFrontFrame(const CqvPreviewArea* area) const = 0;
    virtual CqvScanFrame* getBackFrame(const CqvPreviewArea* area) const = 0;
    virtual size_t getScanFrameCount(const CqvPreviewArea* area) const = 0;
    virtual CqvScanFrame* getScanFrame(const CqvPreviewArea* area, int index) const = 0;
    virtual int activateScanFrame(CqvPreviewArea* area, CqvScanFrame* frame, bool repaint) const = 0;
    virtual bool isSoftProofShown(const CqvPreviewArea* area) const = 0;
    virtual void setSoftProofShown(CqvPreviewArea* area, bool shown) const = 0;
    virtual void slotRegisterFilterAction(CqvPreviewArea* area, const QString& controlID, int type) const = 0;
    // The tool armed in the preview (the code of the registered filter action).
    virtual int getFilterActionType(const CqvPreviewArea* area) const = 0;
    virtual void setWaitState(CqvPreviewArea* area, bool busy) const = 0;
    virtual CqvRectD getAreaInches(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD getVisibleAreaInches(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD getPreview100Area(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD getFrontFrameZoomRect(const CqvPreviewArea* area) const = 0;
    virtual CqvRectD getDefaultFrameRect(const CqvPreviewArea* area) const = 0;
    virtual double getDefaultRes(const CqvPreviewArea* area) const = 0;
    virtual std::vector<double> getScannerResolutions(const CqvPreviewArea* area) const = 0;
    virtual CqvRect inchesRectToPreviewPixels(const CqvPreviewArea* area, const CqvRectD& rect) const = 0;
    virtual CqvRect clampRectToBitmap(const CqvPreviewArea* area, const CqvRect& rect) const = 0;
    virtual CqvPointD inchesToPixel(
        const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin) const = 0;
    virtual CqvPointD getPixelsPerInch(const CqvPreviewArea* area) const = 0;
    virtual CqvSizeT<int> getInBitmapSize(const CqvPreviewArea* area) const = 0;
    virtual QRegion getInBitmapValidRegion(const CqvPreviewArea* area) const = 0;
    virtual bool isPreview100Shown(const CqvPreviewArea* area) const = 0;
    virtual bool isPrescanRunning(const CqvPreviewArea* area) const = 0;
    virtual bool isZoomed(const CqvPreviewArea* area, double tolerance) const = 0;
    // Whether the visible area is narrower and lower than `factor` times the front frame's
    // zoom rectangle: the front frame is shown magnified.
    virtual bool isZoomedToFrontFrame(const CqvPreviewArea* area, double factor) const = 0;
    virtual int getPreviewQuarterTurns(const CqvPreviewArea* area) const = 0;
    virtual bool isPreviewFlippedH(const CqvPreviewArea* area) const = 0;
    virtual bool hasInBitmapDeepstack(const CqvPreviewArea* area) const = 0;
    virtual bool hasInBitmapIR(const CqvPreviewArea* area) const = 0;
    // New bitmaps the caller owns.
    virtual CqvBitmapBase* getInBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const = 0;
    virtual CqvBitmapBase* getDeepstackBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const = 0;
    virtual CqvBitmapBase* getIRBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const = 0;
    virtual CqvBitmapBase* createFrameOutBitmap(const CqvPreviewArea* area) const = 0;
    // Copies from the area's bitmap cache, new bitmaps the caller owns, null without one: the
    // frame's cached bitmap, and that of the frame the cache follows. Any thread.
    virtual CqvBitmapBase* copyCachedFrameBitmap(const CqvPreviewArea* area, const CqvScanFrame* frame) const = 0;
    virtual CqvBitmapBase* copyCachedCurrentFrameBitmap(const CqvPreviewArea* area) const = 0;
    virtual void updatePerformedAutoPip(CqvPreviewArea* area) const = 0;

    // the preview area's history
    virtual void historyAddCommand(CqvPreviewArea* area, CqvUndoCommand_Base* command) const = 0;
    virtual void historyCommandApplied(CqvPreviewArea* area, CqvUndoCommand_Base* command) const = 0;
    virtual bool historyLastItemHasFilterName(const CqvPreviewArea* area, int filterName) const = 0;
    virtual void historySetOriginalThumbnail(CqvPreviewArea* area, const QImage& image) const = 0;
    virtual void historyUpdateLastItemThumbnail(CqvPreviewArea* area, CqvUndoCommand_Base* command) const = 0;
    virtual void historyClearFrame(CqvPreviewArea* area, const CqvScanFrame* frame) const = 0;
    virtual void historyForgetFrame(CqvPreviewArea* area, const CqvScanFrame* frame) const = 0;

    // the frame's panels: the docks it has opened
    // The dock as a panel, or as a filter panel; null when it is none.
    virtual CqvBaseDockWidget* asPanel(QObject* dock) const = 0;
    virtual CqvDockWidget* asFilterPanel(QObject* dock) const = 0;
    virtual QString objectName(const CqvBaseDockWidget* panel) const = 0;
    virtual int getIndex(const CqvBaseDockWidget* panel) const = 0;
    virtual QIcon getIcon(const CqvBaseDockWidget* panel) const = 0;
    virtual bool isMarked(const CqvBaseDockWidget* panel) const = 0;
    virtual bool isMarked(const CqvDockWidget* panel) const = 0;
    virtual void setMarked(CqvDockWidget* panel, bool marked) const = 0;
    virtual void setExpanded(CqvDockWidget* panel, bool expanded) const = 0;
    // Whether the panel's activation button is checked.
    virtual bool isActive(const CqvDockWidget* panel) const = 0;
    // The layer the panel shows, 1 for a panel without layers.
    virtual int shownLayer(const CqvDockWidget* panel) const = 0;
    // the action of its activation button, null without one
    virtual QAction* getActivateAction(const CqvDockWidget* panel) const = 0;
    virtual void slotToggleActive(CqvDockWidget* panel) const = 0;
    virtual bool isAutoActivateSuppressed(const CqvDockWidget* panel) const = 0;
    virtual void setAutoActivateSuppressed(CqvDockWidget* panel, bool suppressed) const = 0;
    // The filter panels beside it: its parent's direct children, itself among them; none
    // without a parent.
    virtual QList<CqvDockWidget*> siblingFilterPanels(const CqvDockWidget* panel) const = 0;

    // the job list
    virtual bool sourceSwitchInProgress() const = 0;
    virtual int indexOfSource(const QString& path) const = 0;
    // The bitmap head of the source at index, null without one.
    virtual const CqvBitmapHead* sourceHead(int index) const = 0;
    virtual QString inputProfilePath(int filmType, int index) const = 0;
    virtual int indexOfScanFrame(const CqvScanFrame* frame) const = 0;
    virtual QImage entryThumbnail(int entryIndex) const = 0;
    virtual void setEntryThumbnail(int entryIndex, const QImage& image) const = 0;
    // The reduced bitmap of the frame's source as an image, null without one.
    virtual QImage sourceImageOfScanFrame(const CqvScanFrame* frame) const = 0;
    // What the gradation panel's histograms of the frame are tagged with: the bits per channel
    // of its source's image head, 8 for a frame no entry holds.
    virtual int histogramTagOfScanFrame(const CqvScanFrame* frame) const = 0;
    virtual void copyFrameSettingsToEntry(const CqvScanFrame* frame, int entry) const = 0;

    static void registerLink(std::unique_ptr<CqvFramePreviewLink> link);
    // Null while none is registered.
    static CqvFramePreviewLink* link();
};

// The registered link; the window layer registers it when the library is loaded.
inline CqvFramePreviewLink& framePreviewLink()
{
    return *CqvFramePreviewLink::link();
}
