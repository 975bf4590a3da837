// The window layer's side of the frame-preview link: a frame, its undo commands and its history
// below the window reach the preview area that shows the frame, the frame's panels and the job
// list through it. Registered when the library is loaded, before any preview area can show a
// frame.
#include "Base/qvSingleton.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvFramePreviewLink.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMaskAndLayerWidget.h"

namespace {

// Indexes from the job list leave this link untranslated, so its value for "no entry" must be the
// same number as the list's own. If the two ever differ, the build stops here instead of a missing
// entry being taken for a real index.
static_assert(CqvFramePreviewLink::kNoSource == CqvGlobalFrameList::kNoSource, "one index of no entry");

// Asked for at each call and not kept in the link. Building the link while the library loads
// therefore does not touch the job list; the first call that needs it does.
CqvGlobalFrameList& jobList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// A stateless adapter: each method passes its call on to the area, to one of the area's helper
// objects, to a panel or to the job list, and hands the result back. That is why methods that
// change an area or a panel can still be const. Area and panel pointers are dereferenced without a
// test, so a caller must hold a valid one; the two casts asPanel and asFilterPanel are the calls
// meant for an object of unknown kind.
class CqvScanFramePreviewLink : public CqvFramePreviewLink
{
public:
    int getScannerModelId(const CqvPreviewArea* area) const override
    {
        return area->getScannerHelper().getModelId();
    }
    const CqvScannerHelper& getScannerHelper(const CqvPreviewArea* area) const override
    {
        return area->getScannerHelper();
    }
    // Answered by the given area. indexOfScanFrame further down asks the job list directly and
    // needs no area.
    int getGlobalFrameListIndex(const CqvPreviewArea* area, const CqvScanFrame* frame) const override
    {
        return area->getGlobalFrameListIndex(frame);
    }
    CqvScanFrame* getFrontFrame(const CqvPreviewArea* area) const override { return area->getFrontFrame(); }
    CqvScanFrame* getBackFrame(const CqvPreviewArea* area) const override { return area->getBackFrame(); }
    size_t getScanFrameCount(const CqvPreviewArea* area) const override { return area->getScanFrameCount(); }
    CqvScanFrame* getScanFrame(const CqvPreviewArea* area, int index) const override
    {
        return area->getScanFrame(index);
    }
    int activateScanFrame(CqvPreviewArea* area, CqvScanFrame* frame, bool repaint) const override
    {
        return area->activateScanFrame(frame, repaint);
    }
    bool isSoftProofShown(const CqvPreviewArea* area) const override { return area->isSoftProofShown(); }
    void setSoftProofShown(CqvPreviewArea* area, bool shown) const override
    {
        area->setSoftProofShown(shown);
    }
    void slotRegisterFilterAction(CqvPreviewArea* area, const QString& controlID, int type) const override
    {
        area->filterActions().slotRegisterFilterAction(controlID, type);
    }
    int getFilterActionType(const CqvPreviewArea* area) const override { return area->filterActions().getFilterActionType(); }
    // The wait state belongs to the area's zoom object, as do the visible rectangles and the
    // conversions between inches and pixels below.
    void setWaitState(CqvPreviewArea* area, bool busy) const override { area->zoom().setWaitState(busy); }
    CqvRectD getAreaInches(const CqvPreviewArea* area) const override { return area->zoom().getAreaInches(); }
    CqvRectD getVisibleAreaInches(const CqvPreviewArea* area) const override
    {
        return area->zoom().getVisibleAreaInches();
    }
    CqvRectD getPreview100Area(const CqvPreviewArea* area) const override
    {
        return area->zoom().getPreview100Area();
    }
    CqvRectD getFrontFrameZoomRect(const CqvPreviewArea* area) const override
    {
        return area->zoom().getFrontFrameZoomRect();
    }
    CqvRectD getDefaultFrameRect(const CqvPreviewArea* area) const override
    {
        return area->zoom().getDefaultFrameRect();
    }
    double getDefaultRes(const CqvPreviewArea* area) const override { return area->getDefaultRes(); }
    std::vector<double> getScannerResolutions(const CqvPreviewArea* area) const override
    {
        return area->getScannerResolutions();
    }
    // The link adds no limit of its own to the converted rectangle. Keeping it inside the bitmap
    // is the separate step clampRectToBitmap.
    CqvRect inchesRectToPreviewPixels(const CqvPreviewArea* area, const CqvRectD& rect) const override
    {
        return area->zoom().inchesRectToPreviewPixels(rect);
    }
    CqvRect clampRectToBitmap(const CqvPreviewArea* area, const CqvRect& rect) const override
    {
        return area->zoom().clampRectToBitmap(rect);
    }
    // Plain arithmetic through a static function: scale and origin come from the caller, so this
    // works without a preview area. The other conversions use the state of the area they are
    // given.
    CqvPointD inchesToPixel(
        const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin) const override
    {
        return CqvPreviewAreaZoom::inchesToPixel(point, scale, origin);
    }
    CqvPointD getPixelsPerInch(const CqvPreviewArea* area) const override
    {
        return area->zoom().getPixelsPerInch();
    }
    // The size comes from the area itself, but the valid region of the same bitmap comes from its
    // bitmaps object. The two are separate questions, and the size alone does not tell which part
    // is valid.
    CqvSizeT<int> getInBitmapSize(const CqvPreviewArea* area) const override
    {
        return area->getInBitmapSize();
    }
    QRegion getInBitmapValidRegion(const CqvPreviewArea* area) const override
    {
        return area->bitmaps().getInBitmapValidRegion();
    }
    bool isPreview100Shown(const CqvPreviewArea* area) const override
    {
        return area->zoom().isPreview100Shown();
    }
    bool isPrescanRunning(const CqvPreviewArea* area) const override { return area->isPrescanRunning(); }
    bool isZoomed(const CqvPreviewArea* area, double tolerance) const override
    {
        return area->zoom().isZoomed(tolerance);
    }
    bool isZoomedToFrontFrame(const CqvPreviewArea* area, double factor) const override
    {
        return area->zoom().isZoomedToFrontFrame(factor);
    }
    int getPreviewQuarterTurns(const CqvPreviewArea* area) const override
    {
        return area->getPreviewQuarterTurns();
    }
    bool isPreviewFlippedH(const CqvPreviewArea* area) const override { return area->isPreviewFlippedH(); }
    bool hasInBitmapDeepstack(const CqvPreviewArea* area) const override
    {
        return area->bitmaps().hasInBitmapDeepstack();
    }
    bool hasInBitmapIR(const CqvPreviewArea* area) const override { return area->bitmaps().hasInBitmapIR(); }
    // This and the next two methods differ only in the picture they read: the input bitmap, the
    // deepstack bitmap or the infrared bitmap. hasInBitmapDeepstack and hasInBitmapIR tell whether
    // the latter two exist. The raw pointer is passed on as received; the link neither keeps nor
    // deletes it.
    CqvBitmapBase* getInBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const override
    {
        return area->bitmaps().getInBitmapBlock(rect, border);
    }
    CqvBitmapBase* getDeepstackBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const override
    {
        return area->bitmaps().getDeepstackBitmapBlock(rect, border);
    }
    CqvBitmapBase* getIRBitmapBlock(
        const CqvPreviewArea* area, const CqvRect& rect, int border) const override
    {
        return area->bitmaps().getIRBitmapBlock(rect, border);
    }
    CqvBitmapBase* createFrameOutBitmap(const CqvPreviewArea* area) const override
    {
        return area->createFrameOutBitmap();
    }
    // Goes through the bitmaps object to its cache and asks for the copy of one given frame; the
    // method after it takes no frame and leaves the choice of the current one to the cache.
    CqvBitmapBase* copyCachedFrameBitmap(const CqvPreviewArea* area, const CqvScanFrame* frame) const override
    {
        return area->bitmaps().getBitmapCache().copyFrameBitmap(frame);
    }
    CqvBitmapBase* copyCachedCurrentFrameBitmap(const CqvPreviewArea* area) const override
    {
        return area->bitmaps().getBitmapCache().copyCurrentFrameBitmap();
    }
    void updatePerformedAutoPip(CqvPreviewArea* area) const override { area->previewRequests().updatePerformedAutoPip(); }

    // The one history call whose name differs on the area's side, where it is addHistoryEntry. The
    // link keeps no reference to the command after the call.
    void historyAddCommand(CqvPreviewArea* area, CqvUndoCommand_Base* command) const override
    {
        area->history().addHistoryEntry(command);
    }
    void historyCommandApplied(CqvPreviewArea* area, CqvUndoCommand_Base* command) const override
    {
        area->history().historyCommandApplied(command);
    }
    // The filter is identified by a number here, not by a text, in spite of the parameter's name.
    bool historyLastItemHasFilterName(const CqvPreviewArea* area, int filterName) const override
    {
        return area->history().historyLastItemHasFilterName(filterName);
    }
    void historySetOriginalThumbnail(CqvPreviewArea* area, const QImage& image) const override
    {
        area->history().historySetOriginalThumbnail(image);
    }
    void historyUpdateLastItemThumbnail(CqvPreviewArea* area, CqvUndoCommand_Base* command) const override
    {
        area->history().historyUpdateLastItemThumbnail(command);
    }
    void historyClearFrame(CqvPreviewArea* area, const CqvScanFrame* frame) const override
    {
        area->history().historyClearFrame(frame);
    }
    void historyForgetFrame(CqvPreviewArea* area, const CqvScanFrame* frame) const override
    {
        area->history().historyForgetFrame(frame);
    }

    // Code below the window layer holds a dock only as a QObject. The cast gives null for a null
    // pointer and for an object of another class, so the result has to be tested before it goes
    // into the panel methods below, which dereference it.
    CqvBaseDockWidget* asPanel(QObject* dock) const override
    {
        return qobject_cast<CqvBaseDockWidget*>(dock);
    }
    // A cast of its own to the filter panel class. A non-null result of asPanel does not promise
    // one here, so each needs its own test.
    CqvDockWidget* asFilterPanel(QObject* dock) const override { return qobject_cast<CqvDockWidget*>(dock); }
    QString objectName(const CqvBaseDockWidget* panel) const override { return panel->objectName(); }
    int getIndex(const CqvBaseDockWidget* panel) const override { return panel->getIndex(); }
    QIcon getIcon(const CqvBaseDockWidget* panel) const override { return panel->getIcon(); }
    bool isMarked(const CqvBaseDockWidget* panel) const override { return panel->isMarked(); }
    // The overload is picked at compile time from the declared type of the pointer, not from the
    // class the object really has.
    bool isMarked(const CqvDockWidget* panel) const override { return panel->isMarked(); }
    void setMarked(CqvDockWidget* panel, bool marked) const override { panel->setMarked(marked); }
    void setExpanded(CqvDockWidget* panel, bool expanded) const override { panel->setExpanded(expanded); }
    bool isActive(const CqvDockWidget* panel) const override { return panel->isActive(); }
    // A panel without a layer widget, or with one of another class, counts as showing layer 1,
    // because the cast then gives null. With a mask and layer widget whose current layer is 3 the
    // result is 3. A result of 1 therefore does not prove that the panel has layers.
    int shownLayer(const CqvDockWidget* panel) const override
    {
        const auto* layers = qobject_cast<const CqvMaskAndLayerWidget*>(panel->getLayerWidget());
        return layers ? layers->currentLayer() : 1;
    }
    QAction* getActivateAction(const CqvDockWidget* panel) const override { return panel->getActivateAction(); }
    void slotToggleActive(CqvDockWidget* panel) const override { panel->slotToggleActive(); }
    bool isAutoActivateSuppressed(const CqvDockWidget* panel) const override
    {
        return panel->isAutoActivateSuppressed();
    }
    void setAutoActivateSuppressed(CqvDockWidget* panel, bool suppressed) const override
    {
        panel->setAutoActivateSuppressed(suppressed);
    }
    // Collects the filter panels that are direct children of the same parent; panels nested deeper
    // are left out. The asked panel is a child of that parent too, so a caller that wants to act
    // on the others has to skip it. The order is that of the parent's child list, not the position
    // on the screen. A panel without a parent gets an empty list.
    QList<CqvDockWidget*> siblingFilterPanels(const CqvDockWidget* panel) const override
    {
        QWidget* parent = panel->parentWidget();
        return parent ? parent->findChildren<CqvDockWidget*>(QString(), Qt::FindDirectChildrenOnly)
                      : QList<CqvDockWidget*>();
    }

    bool sourceSwitchInProgress() const override { return jobList().sourceSwitchInProgress(); }
    int indexOfSource(const QString& path) const override { return jobList().indexOfSource(path); }
    // Null when the list has no info for the index. Otherwise the pointer leads into the info
    // record itself and not to a copy, so it is valid no longer than that record and should not be
    // stored.
    const CqvBitmapHead* sourceHead(int index) const override
    {
        const SqvSourceInfo* info = jobList().sourceInfo(index);
        return info ? &info->head : nullptr;
    }
    QString inputProfilePath(int filmType, int index) const override
    {
        return jobList().inputProfilePath(filmType, index);
    }
    int indexOfScanFrame(const CqvScanFrame* frame) const override
    {
        return jobList().indexOfScanFrame(frame);
    }
    QImage entryThumbnail(int entryIndex) const override { return jobList().entryThumbnail(entryIndex); }
    // Entries are addressed by their index in the job list, not by frame; indexOfScanFrame gives
    // the index for a frame and may answer with kNoSource.
    void setEntryThumbnail(int entryIndex, const QImage& image) const override
    {
        jobList().setEntryThumbnail(entryIndex, image);
    }
    // Two things can be missing: the info of the frame's source, or the bitmap inside it. Both
    // give a null QImage, so one isNull test is enough for the caller.
    QImage sourceImageOfScanFrame(const CqvScanFrame* frame) const override
    {
        const SqvSourceInfo* info = jobList().sourceInfoOfScanFrame(frame);
        return info && info->bitmap ? info->bitmap->toQImage() : QImage();
    }
    int histogramTagOfScanFrame(const CqvScanFrame* frame) const override
    {
        return jobList().histogramTagOfScanFrame(frame);
    }
    void copyFrameSettingsToEntry(const CqvScanFrame* frame, int entry) const override
    {
        jobList().copyFrameSettingsToEntry(frame, entry);
    }
};

// The initialiser of this constant does the registering; the returned true only gives it a value.
// It runs with the library's other static initialisers, whose order across source files is not
// fixed, so none of them may rely on the link. Ownership goes to registerLink with the unique_ptr.
const bool kRegistered = [] {
    CqvFramePreviewLink::registerLink(std::make_unique<CqvScanFramePreviewLink>());
    return true;
}();

} // namespace
