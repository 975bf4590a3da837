// Zooming: the visible area and its limits, the zoom steps of the tools and the window, the
// zoom range the window shows, the temporary area of a dragged 100 % preview, and opening,
// toggling and closing the 100 % preview. The search for pixels after a zoom is the stored
// previews' (loadZoomedArea).
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Dialog/qvFrameEditor.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Geometry/qvPreviewGeometryContext.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvRenderScaleThread.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUpdateQueue.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// A zoom that left no 100 % preview: the navigator shows the frames over the whole preview
// when the view shows it all, else the zoomed frame overview.
void followZoomInNavigator(CqvPreviewGeometryContext& area, const CqvPreviewAreaZoom& zoom)
{
    if (!area.hasNavigator()) return;
    if (zoom.getVisibleAreaInches() != zoom.getAreaInches())
        area.setNavigatorMode(2);
    else if (zoom.canZoomInFurther(1.01))
        area.setNavigatorMode(1);
    else
        area.resetNavigator();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// Scales this close count as the same (the zoom tool arms only above the current one).
constexpr double kScaleTolerance = 1e-6;

bool isFiniteRect(const CqvRectD& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

CqvRectD ordered(double x1, double y1, double x2, double y2)
{
    return CqvRectD(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The extent of one axis of a 100 % view: what the widget shows of the output at one screen
// pixel per output pixel, never more than the bounds.
double preview100Extent(int outputPixels, int widgetPixels, double pixelsPerInch, double boundsExtent)
{
    return std::min(std::min(outputPixels, widgetPixels) / pixelsPerInch, boundsExtent);
}

// The tools that live only in the 100 % preview: the markers of the dust and infrared
// removals and the clone tool.
bool isPreview100Tool(const QString& owner, int tool)
{
    return (owner.startsWith(QLatin1String("qvQLR_")) && (tool == 38 || tool == 39))
        || (owner.startsWith(QLatin1String("qvIQLRFilter1_")) && tool == 43)
        || (owner.startsWith(QLatin1String("qvCloneTool")) && tool == 41);
}
} // namespace

CqvPreviewWidget* CqvPreviewAreaZoom::previewWidget() const
{
    return mArea.getPreviewWidget();
}

bool CqvPreviewAreaZoom::zoomToArea(
    const CqvRectD& area, bool allowPrescan, bool forcePrescan, double scale, bool cacheFirst)
{
    if (!previewWidget()) return false;
    // A scale that is not a number would pass every comparison below.
    if (!(scale <= kLargestZoomScale)) {
        qvDebug(QStringLiteral("CqvPreviewArea::zoomToArea : Scale factor (%1) too high, exiting.").arg(scale, 0, 'f', 6));
        return false;
    }
    if (!isFiniteRect(area) || !(area.width() >= kSmallestAreaFraction * mAreaInches.width())
        || !(area.height() >= kSmallestAreaFraction * mAreaInches.height()))
        return false;
    mLastZoomScale = getZoomScale(mVisibleAreaInches, false);
    if (!globalFrameList().sourceSwitchInProgress()) mArea.storePreviewInZoomCache();

    const bool preview100 = mPreview100AreaInches.hasArea();
    const bool same = area == mAreaInches;
    const bool scaled = scale > 0.0 && scale != 1.0;
    const bool inside = isPreview100AreaInsideArea();
    const bool leave = (inside && same && scaled) || (!inside && (same || scaled)) || !preview100;
    if (leave) {
        if (preview100 && isPreview100Tool(mArea.getFilterActionName(), mArea.getFilterActionType()))
            mArea.clearFilterAction();
        setPreview100AreaInches(CqvRectD());
        mPreview100Shown = false;
    }
    adoptVisibleArea(area);
    updateInBitmapConnections();
    if (isNullPoint(mRememberedViewCentre))
        return mArea.loadZoomedArea(allowPrescan, forcePrescan, cacheFirst);
    return true;
}

bool CqvPreviewAreaZoom::slotZoomToFrontFrame()
{
    emit signalCancelPrescan();
    mArea.keepUnzoomedBitmaps();
    const CqvRectD rect = getFrontFrameZoomRect();
    const bool zoomed = zoomToArea(rect, true, false, getZoomScale(rect, true), true);
    // The negative and gradation previews of the new view.
    mArea.updateTonaquistAction();
    mArea.requestGradationAction(21);
    return zoomed;
}

void CqvPreviewAreaZoom::slotUpdateZoomRangeAndScale()
{
    emitZoomRangeAndScale();
    mArea.slotDynamicCursorConditionsChanged();
}

void CqvPreviewAreaZoom::emitZoomRangeAndScale()
{
    emit signalZoomRangeChanged(std::min(getZoomScale(mAreaInches, false), 1.0), getMaxZoomScale());
    emit signalZoomScaleChanged(getZoomScale(mVisibleAreaInches, false));
}

double CqvPreviewAreaZoom::getMaxZoomScale() const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    const double highest = mArea.getFrameEditor() ? mArea.getFrameEditor()->maximumResolution() : 0.0;
    if (!front || !(highest > 0.0)) return 2.0;
    const CqvSizeD scaled = front->getScaledResolution();
    const double larger = std::max(scaled.width, scaled.height);
    return larger > 0.0 ? highest / larger : 2.0;
}

void CqvPreviewAreaZoom::setVisibleAreaInches(const CqvRectD& rect)
{
    if (rect == mVisibleAreaInches) return;
    mVisibleAreaInches = rect;
    mArea.repaintWholePreview();
}

void CqvPreviewAreaZoom::applyTemporaryVisibleArea()
{
    const CqvRectD rect = mTemporaryVisibleAreaInches;
    if (rect.left == 0.0 && rect.top == 0.0 && rect.right == 0.0 && rect.bottom == 0.0) return;
    // Cleared with its last handled copy first: a repaint still queued finds nothing to do.
    mTemporaryVisibleAreaInches = CqvRectD();
    mLastTemporaryVisibleArea = CqvRectD();
    // The 100 % view holds the pixels around the frame already; any other view loads anew.
    if (isPreview100Shown())
        setVisibleAreaInches(rect);
    else
        zoomToArea(rect, true, false, 0.0, false);
    mArea.setNavigatorVisibleAreaCentre(
            CqvPointD((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0));
}

void CqvPreviewAreaZoom::slotUpdateTemporaryVisibleAreaInches()
{
    if (mTemporaryVisibleAreaInches == mLastTemporaryVisibleArea) return;
    mLastTemporaryVisibleArea = mTemporaryVisibleAreaInches;
    mArea.repaintWholePreview();
    mArea.setNavigatorVisibleAreaCentre(
            CqvPointD((mTemporaryVisibleAreaInches.left + mTemporaryVisibleAreaInches.right) / 2.0,
                (mTemporaryVisibleAreaInches.top + mTemporaryVisibleAreaInches.bottom) / 2.0));
}

void CqvPreviewAreaZoom::updateInBitmapConnections()
{
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mArea.getScanFrame(int(i)))
            mArea.linkFrameToInBitmapBlocks(frame, mArea.takesPartInPreview(frame));
    if (mArea.getBackFrame()) mArea.linkFrameToInBitmapBlocks(mArea.getBackFrame(), !isPreview100Shown());
}

CqvRectD CqvPreviewAreaZoom::fitAreaToWidget(const CqvRectD& area, double& scale) const
{
    const double r = mArea.getMaxScannerResolution() * 2.0;
    if (!previewWidget() || !(r > 0.0)) return area;
    double W = previewWidget()->frameRect().width(), H = previewWidget()->frameRect().height();
    // A turned preview shows the area's width along the widget's height.
    if (mRotateToWidget) std::swap(W, H);
    const double w = area.width(), h = area.height();
    if (!(H / r > w && W / r > h)) return area;
    const double d = w / (H / r) > h / (W / r) ? (H / r) / w : (W / r) / h;
    scale /= d;
    const CqvPointD c((area.left + area.right) / 2.0, (area.top + area.bottom) / 2.0);
    CqvRectD f(c.x - w * d / 2.0, c.y - h * d / 2.0, c.x + w * d / 2.0, c.y + h * d / 2.0);
    shiftInside(f.left, f.right, mAreaInches.left, mAreaInches.right);
    shiftInside(f.top, f.bottom, mAreaInches.top, mAreaInches.bottom);
    return ordered(f.left, f.top, f.right, f.bottom);
}

bool CqvPreviewAreaZoom::openPreview100(bool allowPrescan, bool show)
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front || !previewWidget()) return false;
    front->notifyDescreeningPreview100();
    const QSize widget = previewWidget()->size();
    const int widgetX = mRotateToWidget ? widget.height() : widget.width();
    const int widgetY = mRotateToWidget ? widget.width() : widget.height();
    CqvRectD bounds;
    CqvPointD ppi;
    CqvSizeT<int> output;
    bool zoomed = false;
    if (!mPreview100AreaInches.hasArea()) {
        // Leaving the 100 % view gives the front frame back the output resolution it had here.
        mSavedOutputResolution = int(std::lround(front->getOutResDPI()));
        bool substitutes = false;
        if (!front->hasBitmap100()) {
            startRenderScale(front, false);
            startRenderScale(front, true);
            substitutes = true;
        }
        mArea.showNavigatorFrontFrameOverview();
        mArea.keepUnzoomedBitmaps();
        if (!getFrontFrameOutputGeometry(bounds, ppi, output, false)) return false;
        const double ex = preview100Extent(output.width, widgetX, ppi.x, bounds.width());
        const double ey = preview100Extent(output.height, widgetY, ppi.y, bounds.height());
        const CqvPointD c((bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0);
        const CqvRectD area = ordered(c.x - ex / 2.0, c.y - ey / 2.0, c.x + ex / 2.0, c.y + ey / 2.0);
        if (bounds != mPreview100AreaInches) setPreview100AreaInches(bounds);
        mPreview100Shown = show;
        zoomed = zoomToArea(area, allowPrescan, false, 1.0, true);
        if (!zoomed) {
            mPreview100Shown = false;
            mArea.resetNavigator();
        } else if (!mPreview100AreaInches.hasArea()) {
            mPreview100Shown = false;
            followZoomInNavigator(mArea, *this);
        } else {
            emit signalSetNavigatorExpanded(true);
            if (!substitutes) mArea.processPreview100ForBackFrame();
            mArea.setNavigatorVisibleAreaCentre(CqvPointD());
        }
    } else {
        if (getFrontFrameOutputGeometry(bounds, ppi, output, false)) {
            const double ex = preview100Extent(output.width, widgetX, ppi.x, bounds.width());
            const double ey = preview100Extent(output.height, widgetY, ppi.y, bounds.height());
            const CqvPointD c(
                (mVisibleAreaInches.left + mVisibleAreaInches.right) / 2.0,
                (mVisibleAreaInches.top + mVisibleAreaInches.bottom) / 2.0);
            const double left = std::max(std::min(c.x - ex / 2.0, bounds.right - ex), bounds.left);
            const double top = std::max(std::min(c.y - ey / 2.0, bounds.bottom - ey), bounds.top);
            zoomed = zoomToArea(ordered(left, top, left + ex, top + ey), allowPrescan, false, 1.0, true);
        }
    }
    // Opened or moved, the view scans its infrared too when the frame has none at this size.
    if (allowPrescan && !front->bitmaps().hasBitmapIR()) emit signalPreview100IsMissingIR(false);
    return zoomed;
}

bool CqvPreviewAreaZoom::requestPreview100(bool allowPrescan)
{
    if (!mArea.getFrontFrame()) return false;
    // In the shown state the view already has; a 100 % view that is open keeps its place.
    return openPreview100(allowPrescan);
}

void CqvPreviewAreaZoom::togglePreview100(int actionType)
{
    if (!mPreview100AreaInches.hasArea()) {
        openPreview100(true, actionType == 17);
        return;
    }
    const bool show = actionType == 17 && !mPreview100Shown;
    const bool hide = actionType == 16 && mPreview100Shown;
    if (!show && !hide) return;
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->updateQueue().finishPendingPreview();
    mPreview100Shown = !mPreview100Shown;
    zoomToArea(mVisibleAreaInches, false, false, 0.0, false);
}

void CqvPreviewAreaZoom::slotSwitchOffPreview100()
{
    if (!mPreview100AreaInches.hasArea()) return;
    slotFrontFrameFreeBitmaps100();
    cancelPreview100OrPrescan();
}

void CqvPreviewAreaZoom::cancelPreview100OrPrescan()
{
    // A prescan still fills the 100 % view: it is stopped first, and its end leaves the view.
    // The mark comes first: the cancel may end the prescan before the signal returns.
    if (mArea.getHost() && mArea.getHost()->isPrescanRunning()) {
        mSwitchOffPreview100AfterPrescan = true;
        emit signalCancelPrescan();
        return;
    }
    leavePreview100(false);
}

void CqvPreviewAreaZoom::leavePreview100(bool zoomOut)
{
    if (isPreview100Tool(mArea.getFilterActionName(), mArea.getFilterActionType())) mArea.clearFilterAction();
    closePreview100();
    if (mSavedOutputResolution != 0)
        if (CqvScanFrame* front = mArea.getFrontFrame()) front->setOutResDPI(mSavedOutputResolution, true);
    // Left whatever scale the frame's own zoom comes at, 1.0 included.
    setPreview100AreaInches(CqvRectD());
    if (zoomOut) {
        resetZoom(0.0);
        mArea.resetNavigator();
        return;
    }
    zoomToFrontFrameAtItsScale();
    if (!mArea.hasNavigator()) return;
    if (mVisibleAreaInches != mAreaInches)
        mArea.setNavigatorMode(1);
    else
        mArea.resetNavigator();
}

void CqvPreviewAreaZoom::slotFrontFrameFreeBitmaps100()
{
    CqvScanFrame* front = mArea.getFrontFrame();
    // A frame at work still reads its 100 % bitmaps.
    if (!front || front->isRunFlagSet()) return;
    front->setBitmap100(nullptr, CqvRect());
    front->bitmaps().dropFullAreaResult();
}

void CqvPreviewAreaZoom::slotPreview100DraggingTimerFinished()
{
    if (QApplication::mouseButtons() & Qt::LeftButton) {
        if (mPreview100DraggingTimer) mPreview100DraggingTimer->start();
        return;
    }
    mPreview100Dragging = false;
    if (!previewWidget()) return;
    const QPoint p = previewWidget()->mapFromGlobal(QCursor::pos());
    mArea.mouseMoved(previewWidget()->clampedRelativePosition(p), QApplication::keyboardModifiers());
}

void CqvPreviewAreaZoom::slotFrontFrameRenderScaleHasFinished()
{
    if (auto* thread = qobject_cast<CqvRenderScaleThread*>(sender()))
        renderScaleHasFinished(thread, false, thread->property(kRenderScaleGeneration).toULongLong());
}

void CqvPreviewAreaZoom::slotBackFrameRenderScaleHasFinished()
{
    if (auto* thread = qobject_cast<CqvRenderScaleThread*>(sender()))
        renderScaleHasFinished(thread, true, thread->property(kRenderScaleGeneration).toULongLong());
}

void CqvPreviewAreaZoom::renderScaleHasFinished(CqvRenderScaleThread* thread, bool forBackFrame, quint64 generation)
{
    std::unique_ptr<CqvBitmapBase> result(thread->takeResult());
    thread->deleteLater();
    // A result that comes after its 100 % view closed has no place any more, not even in a later
    // view: that one is of another picture, or of this one at another place or resolution.
    if (!mPreview100AreaInches.hasArea()) {
        mArea.clearCachedFrameBitmap(forBackFrame);
        return;
    }
    if (generation != mRenderScaleGeneration) return;
    mArea.setCachedFrameBitmap(forBackFrame, result.release());
}

void CqvPreviewAreaZoom::setWaitState(bool busy)
{
    if (previewWidget()) {
        if (busy)
            previewWidget()->showWaitIndicator();
        else
            previewWidget()->hideWaitIndicator();
    }
    // The panels would change the frame's chain under the run that renders it: the window's tool
    // docks wait with the preview. The preview itself and the status dock with its cancel stay
    // usable; a dock that was off already (the light table's) is left to whoever turned it off.
    if (!busy) {
        for (const QPointer<QWidget>& dock : qAsConst(mWaitDisabledDocks))
            if (dock) dock->setEnabled(true);
        mWaitDisabledDocks.clear();
        return;
    }
    const CqvPreviewAreaHost* host = mArea.getHost();
    QWidget* tools = host ? host->getWindowToolWindow() : nullptr;
    if (!tools) return;
    const QWidget* status = host->getWindowStatusDock();
    for (QDockWidget* dock : tools->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dock->testAttribute(Qt::WA_Disabled) || dock == status) continue;
        dock->setEnabled(false);
        mWaitDisabledDocks.append(dock);
    }
}

void CqvPreviewAreaZoom::endPreview100Wait()
{
    if (!mPreview100AreaInches.hasArea()) return;
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->updateQueue().finishPendingPreview();
    setWaitState(false);
}

// ---- zoom steps ----

bool CqvPreviewAreaZoom::zoomToScale(double scale)
{
    const double current = getZoomScale(mVisibleAreaInches, true);
    if (scale > current + kScaleTolerance) {
        mZoomToolScale = scale;
        if (previewWidget()) previewWidget()->showZoomHint();
        return true;
    }
    if (scale < current - kScaleTolerance) {
        const CqvPointD centre((mVisibleAreaInches.left + mVisibleAreaInches.right) / 2.0,
            (mVisibleAreaInches.top + mVisibleAreaInches.bottom) / 2.0);
        const CqvRectD area = getZoomedArea(scale, centre, mAreaInches);
        if (!area.hasArea())
            resetZoom(scale);
        else
            zoomToArea(area, true, false, scale, true);
    }
    return false;
}

bool CqvPreviewAreaZoom::resetZoom(double scale)
{
    mArea.dropOverviewBitmaps();
    return zoomToArea(mAreaInches, true, false, scale, true);
}

bool CqvPreviewAreaZoom::zoomToFrontFrameAtItsScale()
{
    const CqvRectD rect = getFrontFrameZoomRect();
    const bool zoomed = zoomToArea(rect, false, false, getZoomScale(rect, true), true);
    if (!zoomed || mArea.getInBitmapValidRegion().isEmpty()) resetZoom(0.0);
    return zoomed;
}

bool CqvPreviewAreaZoom::zoomAroundFrontFrame(double margin)
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return false;
    const CqvRectD b = front->getAreaInches().boundingRect();
    const double a = std::max(std::min(margin, 0.0), -0.5);
    const CqvRectD shrunk = shrinkRect(b, a * b.width(), a * b.height());
    return zoomToArea(clampToAreaInches(shrunk), false, false, 0.0, true);
}

void CqvPreviewAreaZoom::adoptVisibleArea(const CqvRectD& rect)
{
    if (previewWidget()) {
        previewWidget()->setAspectRatio(
            mRotateToWidget ? rect.width() / rect.height() : rect.height() / rect.width());
        const CqvSizeT<int> limit = !mPreview100AreaInches.hasArea() ? getOutputSize(0.0, mAreaInches, false)
                                                                    : getOutputSize(1.0, mPreview100AreaInches, false);
        previewWidget()->setMaximumPixmapSize(QSize(limit.width, limit.height));
    }
    changeVisibleAreaInches(rect);
    mArea.fitInBitmapToWidget();
}

void CqvPreviewAreaZoom::setZoomToolState(const CqvRectD& pendingRect, double scale)
{
    mPendingZoomRect = pendingRect;
    mZoomToolScale = scale;
}

bool CqvPreviewAreaZoom::takeSwitchOffPreview100AfterPrescan()
{
    const bool set = mSwitchOffPreview100AfterPrescan;
    mSwitchOffPreview100AfterPrescan = false;
    return set;
}

void CqvPreviewAreaZoom::setPendingZoomRect(const CqvRectD& rect)
{
    mPendingZoomRect = rect;
    if (previewWidget()) previewWidget()->setUseRepaintInsteadOfUpdate(true);
}

void CqvPreviewAreaZoom::rememberViewCentre()
{
    if (!mPreview100AreaInches.hasArea()) return;
    if (previewWidget()) previewWidget()->setResizeUpdatesBlocked(true);
    mRememberedViewCentre = CqvPointD((mVisibleAreaInches.left + mVisibleAreaInches.right) / 2.0,
        (mVisibleAreaInches.top + mVisibleAreaInches.bottom) / 2.0);
}

void CqvPreviewAreaZoom::recentrePreview100OnFrontFrame()
{
    const auto done = [this] { mRememberedViewCentre = CqvPointD(); };
    if (!mPreview100AreaInches.hasArea()) return done();
    if (previewWidget()) previewWidget()->setResizeUpdatesBlocked(false);
    CqvRectD area;
    CqvPointD ppi;
    CqvSizeT<int> output;
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front || !previewWidget() || !getFrontFrameOutputGeometry(area, ppi, output, false))
        return done();
    // Only a run the rebuild cut short is asked for again; an idle frame's output still fits.
    const bool running = front->isControlRunning();
    const QSize widget = previewWidget()->size();
    const int widgetX = mRotateToWidget ? widget.height() : widget.width();
    const int widgetY = mRotateToWidget ? widget.width() : widget.height();
    const double ex = preview100Extent(output.width, widgetX, ppi.x, area.width());
    const double ey = preview100Extent(output.height, widgetY, ppi.y, area.height());
    const CqvPointD c((area.left + area.right) / 2.0, (area.top + area.bottom) / 2.0);
    if (area != mPreview100AreaInches) setPreview100AreaInches(area);
    // The zoom must not take the remembered centre for a rebuild still going on.
    const CqvPointD centre = mRememberedViewCentre;
    done();
    if (!zoomToArea(ordered(c.x - ex / 2.0, c.y - ey / 2.0, c.x + ex / 2.0, c.y + ey / 2.0), false, false, 1.0, true))
        return;
    if (!!mPreview100AreaInches.hasArea()) {
        mArea.clearImages();
        // The workflow wizard shows its frame step centred on the frame, not where the view was.
        if (!CqvSingleton<CqvRWSOptions>::instance().isActive()) mArea.setNavigatorVisibleAreaCentre(centre);
        mArea.updateOutBitmapDisplayAll();
        previewWidget()->skipNextResizeUpdate();
        mArea.applyNavigatorVisibleArea(false);
        if (running) front->slotRequestUpdateOutBitmap();
    } else {
        slotSwitchOffPreview100();
    }
}

void CqvPreviewAreaZoom::beginResize()
{
    if (!mVisibleAreaInches.hasArea()) return;
    // The 100 % view keeps its centre its own way and rebuilds around it.
    if (mPreview100AreaInches.hasArea()) {
        rememberViewCentre();
        return;
    }
    // A second change before the first has settled keeps the view of the first.
    if (mResizeHeld) return;
    if (previewWidget()) previewWidget()->setResizeUpdatesBlocked(true);
    mResizeHeld = true;
    mResizeViewCentre = CqvPointD((mVisibleAreaInches.left + mVisibleAreaInches.right) / 2.0,
        (mVisibleAreaInches.top + mVisibleAreaInches.bottom) / 2.0);
    mResizeZoomScale = getZoomScale(mVisibleAreaInches, false);
}

void CqvPreviewAreaZoom::beginResizeInWizard()
{
    const bool held = mResizeHeld || !isNullPoint(mRememberedViewCentre);
    beginResize();
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (held || !mResizeHeld || !front) return;
    const CqvRectD b = front->getAreaInches().boundingRect();
    mResizeViewCentre = CqvPointD((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0);
}

void CqvPreviewAreaZoom::endResize()
{
    if (!mVisibleAreaInches.hasArea()) return;
    if (mPreview100AreaInches.hasArea()) {
        // Without a remembered centre the 100 % view was never held: its widget has followed.
        if (!isNullPoint(mRememberedViewCentre)) recentrePreview100OnFrontFrame();
        return;
    }
    if (!mResizeHeld) return;
    mResizeHeld = false;
    if (previewWidget()) previewWidget()->setResizeUpdatesBlocked(false);
    const CqvRectD view = isZoomed(0.0) ? viewAtZoomScale(mResizeZoomScale, mResizeViewCentre) : CqvRectD();
    // The whole preview, or a view that cannot be had at its scale: the widget's own update
    // for its new size, held back until now.
    if (!view.hasArea() || !zoomToArea(view, false, false, 0.0, true)) mArea.previewWidgetResized();
}

CqvRectD CqvPreviewAreaZoom::viewAtZoomScale(double scale, const CqvPointD& centre) const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (!previewWidget() || !front || !(scale > 0.0)) return CqvRectD();
    const CqvSizeD res = front->getScaledResolution();
    QSize widget = previewWidget()->availableSize();
    if (mRotateToWidget) widget.transpose();
    if (!(res.width > 0.0) || widget.isEmpty()) return CqvRectD();
    // The widget shows inches at one ratio: the width decides the scale, the height follows it.
    const double w = widget.width() / (scale * res.width);
    const double h = w * widget.height() / widget.width();
    CqvRectD r(centre.x - std::min(w, mAreaInches.width()) / 2.0, centre.y - std::min(h, mAreaInches.height()) / 2.0,
        centre.x + std::min(w, mAreaInches.width()) / 2.0, centre.y + std::min(h, mAreaInches.height()) / 2.0);
    shiftInside(r.left, r.right, mAreaInches.left, mAreaInches.right);
    shiftInside(r.top, r.bottom, mAreaInches.top, mAreaInches.bottom);
    return r;
}