// The scanning window's side of the frame-finding link: the controllers below the window reach
// the window, its preview area and the job list through it. Registered when the library is
// loaded, before any window can order a search.
#include "Base/qvSingleton.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvFrameFindingLink.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIDialogs.h"

namespace {

// Passes each request on to the window or area given as argument and keeps no state, so the one
// registered object serves whichever window asks. Window and area pointers are used without a
// check and must not be null.
class CqvPreviewUIFrameFindingLink : public CqvFrameFindingLink
{
public:
    CqvPreviewArea* previewArea(const CqvPreviewUI* window) const override
    {
        // Can be null, so a controller has to test the result before handing it to the methods
        // that take an area.
        return window->getPreviewArea();
    }
    bool isIT8FrameFinding(const CqvPreviewUI* window) const override { return window->frameFinding().isIT8FrameFinding(); }
    QWidget* mainWidget(const CqvPreviewUI* window) const override { return window->getMainWidget(); }
    void showStatusMessage(CqvPreviewUI* window, const QString& text) override
    {
        // Only stores the text; it is read back through getStatusMessage(), and the next text
        // replaces it.
        window->frameFinding().showStatusMessage(text);
    }
    void deliverFrames(CqvPreviewUI* window, const QVector<CqvRotatedRectD>& rects,
        CqvScanFrame* templateFrame, bool first) override
    {
        // A direct call, not a queued signal: on return the window's two signals are emitted and
        // the frames handled. `first` may be true for one delivery of a run only, else a later one
        // would delete the visible frames of an earlier one.
        window->frameFinding().slotAllFrameFinderFinished(rects, templateFrame, first);
    }
    bool storedGeometry(const CqvPreviewUI* window, const QString& name, QRect& geometry) const override
    {
        return window->dialogs().getStoredGeometry(name, geometry);
    }
    void storeGeometry(CqvPreviewUI* window, const QString& name, const QRect& geometry) override
    {
        window->dialogs().storeGeometry(name, geometry);
    }
    void showMessage(QWidget* parent, const QString& title, const QString& text,
        const QString& informativeText, const QString& iconPath) override
    {
        showMessageBox(parent, title, text, informativeText, iconPath);
    }

    // Null while the preview has no front frame.
    CqvScanFrame* frontFrame(const CqvPreviewArea* area) const override { return area->getFrontFrame(); }
    size_t scanFrameCount(const CqvPreviewArea* area) const override { return area->getScanFrameCount(); }
    CqvScanFrame* scanFrame(const CqvPreviewArea* area, int index) const override
    {
        return area->getScanFrame(index);
    }
    CqvBitmapBase* hiResPreview(const CqvPreviewArea* area) const override
    {
        return area->storedPreviews().getHiResPreview();
    }
    bool isHiResPrescanRunning(const CqvPreviewArea* area) const override
    {
        return area->prescan().isHiResPrescanRunning();
    }
    CqvRectD areaInches(const CqvPreviewArea* area) const override { return area->zoom().getAreaInches(); }
    CqvRectD visibleAreaInches(const CqvPreviewArea* area) const override
    {
        // The part shown at the current zoom, in the same inches giveShownAreaToHolder uses;
        // areaInches is the one for the whole area.
        return area->zoom().getVisibleAreaInches();
    }
    bool isZoomed(const CqvPreviewArea* area, double tolerance) const override
    {
        return area->zoom().isZoomed(tolerance);
    }
    CqvPointD pixelsPerInch(const CqvPreviewArea* area) const override
    {
        return area->zoom().getPixelsPerInch();
    }
    CqvRect inchesRectToPreviewPixels(const CqvPreviewArea* area, const CqvRectD& rect) const override
    {
        // Gives pixels of the preview, while the next method gives pixels of the bitmap passed to
        // it. The two results are not interchangeable, even for the same rectangle in inches.
        return area->zoom().inchesRectToPreviewPixels(rect);
    }
    CqvRect inchesRectToBitmapPixels(
        const CqvPreviewArea* area, const CqvRectD& rect, const CqvBitmapBase* bitmap) const override
    {
        return area->zoom().inchesRectToBitmapPixels(rect, bitmap);
    }
    CqvBitmapBase* inBitmapBlock(const CqvPreviewArea* area, const CqvRect& rect, int border) const override
    {
        // Expects a rectangle in pixels, so one in inches has to be converted first.
        return area->bitmaps().getInBitmapBlock(rect, border);
    }
    CqvBitmapBase* copyDocumentBlock(const CqvPreviewArea* area, const CqvRect& rect, int border) const override
    {
        return area->bitmaps().getADFBitmapBlock(rect, border);
    }
    QPair<double, double> getDocumentResolution(const CqvPreviewArea* area) const override
    {
        return area->bitmaps().getADFResolutionOrDefault();
    }
    // The unique_ptr makes the clone the caller's own, unlike the raw pointer from hiResPreview,
    // so it can be changed or kept without touching the preview's bitmap.
    std::unique_ptr<CqvBitmapBase> cloneOverviewOrInBitmap(const CqvPreviewArea* area) const override
    {
        return area->bitmaps().cloneOverviewOrInBitmap();
    }

    const CqvBitmapHead* currentSourceHead() const override
    {
        // Comes from the global frame list and not from a window, so the answer is the same
        // whichever window searches.
        const SqvSourceInfo* info
            = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(CqvGlobalFrameList::kCurrentIndex);
        // Points into the list's own entry: the caller must not delete it or keep it beyond that
        // entry. Null when the list has no current source.
        return info ? &info->head : nullptr;
    }
};

// The variable exists only so that its initialiser runs during static initialisation. Nothing
// refers to it by name, so this unit must be linked in regardless. The order of such initialisers
// across units is not fixed, so registerLink must not rely on another unit's static objects being
// ready.
const bool kRegistered = [] {
    // Ownership of the link moves to the registry here.
    CqvFrameFindingLink::registerLink(std::make_unique<CqvPreviewUIFrameFindingLink>());
    return true;
}();

} // namespace
