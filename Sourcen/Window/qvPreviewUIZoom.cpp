// The scanning window's view side: the zoom button's default action and enabled states, the
// zoom-scale display and the zoom parameters for the filters, the orientation icon, the tool-bar
// spacers, the Deepstack icon and the undo group.
#include "Base/qvSystem.h"
#include "Files/qvSvgIcon.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Preview/Tools/qvFullscreenMode.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Dialog/qvFrameEditor.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvDockWidget.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvLightTableLink.h"

#include <QtGui/QIcon>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>

namespace {
// A preview at exactly its full-resolution scale counts as not beyond it.
constexpr double kBelow = 0.999;
// With kBelow this leaves a band of 0.1 percent on either side in which two scales count as equal.
// A computed scale of 1.0004 is thus not beyond 1, and rounding cannot keep a zoom action enabled
// that would change nothing.
constexpr double kAbove = 1.001;

// Turns a bare icon name into its Qt resource path: "fliphv_3_1" becomes
// ":/QV8_items/Buttons/fliphv_3_1.svg".
QString buttonIconPath(const QString& name)
{
    return QStringLiteral(":/QV8_items/Buttons/%1.svg").arg(name);
}
} // namespace

// The undo group is created without a QObject parent, so its lifetime hangs on mUndoGroup and not
// on the window.
CqvPreviewUIZoom::CqvPreviewUIZoom(CqvPreviewUI& ui) : mUI(ui), mUndoGroup(new QUndoGroup) { }

CqvPreviewUIZoom::~CqvPreviewUIZoom() = default;

// Takes all scales in one go, so that the three decisions below are pure functions of the numbers
// and can be followed without a window. Without a preview area the result keeps its initial
// values.
CqvPreviewUIZoom::SZoomNumbers CqvPreviewUIZoom::getZoomNumbers() const
{
    SZoomNumbers n;
    const CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return n;
    n.hasPreviewArea = true;
    n.current = area->zoom().getZoomScaleOfVisibleArea(false);
    n.wholePreview = area->zoom().getZoomScaleOfArea(false);
    n.frameFit = area->zoom().getZoomScaleOfFrontFrame(false);
    n.zoomArea = area->zoom().getLastZoomScale();
    n.frontFull100Bitmap = area->zoom().hasFrontFrameFullResolution();
    n.preview100 = area->zoom().getPreview100Area().hasArea();
    return n;
}

// True makes zooming in the button's default action, false zooming out. The choice depends on
// whether the view is already closer than the whole preview and whether a further step inwards is
// left.
bool CqvPreviewUIZoom::isZoomInDefault(const SZoomNumbers& n)
{
    if (!n.hasPreviewArea) return true;
    const double c = n.current, f = n.frameFit, z = n.zoomArea;
    // An area zoom of 0 or less counts as none. One deeper than the present scale means the user
    // has already been further in, so the button offers the way out.
    const bool lastAreaZoomDeeper = z > 0.0 && z > c;
    if (c > n.wholePreview) {
        // The frame fits below 100%, so the next step inwards is the full-resolution view, which
        // needs its bitmap. With whole 0.2, current and frame 0.4, no area zoom and the bitmap
        // present, the default is zooming in; without the bitmap it is zooming out.
        if (f < 1.0) return !(n.preview100 || c >= kBelow || lastAreaZoomDeeper || !n.frontFull100Bitmap);
        // The frame fits at 100% or more, so the frame itself is the goal: with a frame scale of
        // 1.5, a current 1.2 lies below 1.4985 and zooms in, while 1.5 zooms out.
        return !(c >= f * kBelow || lastAreaZoomDeeper);
    }
    if (z > 0.0 && c > z) return true;
    // The whole preview is shown here. Zooming in is the default unless a full-resolution bitmap
    // exists and the view is already enlarged past 100%, as with a small original shown at 1.4.
    return !(n.frontFull100Bitmap && c > kAbove);
}

bool CqvPreviewUIZoom::isZoomOutEnabled(const SZoomNumbers& n)
{
    // With a full-resolution bitmap, 100% is also a target for zooming out. A whole preview at 1.4
    // then gives the limit 1.0, so the action stays enabled at 1.4; without the bitmap it would be
    // disabled there.
    const double whole = n.frontFull100Bitmap ? std::min(n.wholePreview, 1.0) : n.wholePreview;
    return n.current > whole * kAbove;
}

bool CqvPreviewUIZoom::isZoomInEnabled(const SZoomNumbers& n)
{
    // The mirror image of the limit above: a frame fitting at 0.6 can still be zoomed to 1.0 when
    // the bitmap exists, but is the end of the way when it does not.
    const double frame = n.frontFull100Bitmap ? std::max(n.frameFit, 1.0) : n.frameFit;
    return n.current < frame * kBelow;
}

QString CqvPreviewUIZoom::zoomScaleText(double zoomScale)
{
    // Rounds to whole percent, so 0.3333 reads "33%".
    return QString::number(zoomScale * 100.0, 'f', 0) + QLatin1Char('%');
}

QString CqvPreviewUIZoom::orientationIconName(int quarterTurns, bool mirror1, bool mirror2)
{
    // The remainder of a negative number is negative in C++; adding 4 and taking it again maps -1
    // to 3, so any count of quarter turns finds one of the four icons.
    const auto mod4 = [](int v) { return ((v % 4) + 4) % 4; };
    const int q = mod4(quarterTurns);
    if (mirror1 == mirror2)
        // Two mirrorings are a half turn.
        return QStringLiteral("fliphv_%1_0").arg(mirror1 ? mod4(q + 2) : q);
    // A single mirroring reverses the sense of the turn, hence 4 - q, and the other axis differs
    // by a half turn. One quarter turn gives "fliphv_3_1" with mirror1 and "fliphv_1_1" with
    // mirror2; for q = 0 the outer mod4 brings 4 back to 0.
    const int d = mod4(4 - q);
    return QStringLiteral("fliphv_%1_1").arg(mirror2 ? mod4(d + 2) : d);
}

void CqvPreviewUIZoom::setZoomRange()
{
    // Emptied first and refilled at the end from the button's actions, so repeated calls do not
    // pile up entries. If the button is not found, the menu stays empty.
    if (mUI.menus().getZoomMenu()) mUI.menus().getZoomMenu()->clear();
    CqvScrollableFilterToolBar* filterBar = mUI.toolBars().filterToolBar();
    QToolButton* button = filterBar ? filterBar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr;
    if (!button) {
        qvDebug("CqvPreviewUI::setZoomRange : Error: Cannot findchild doc_zoom_TBN!");
    } else {
        // setDefaultAction gives the button the action's own text, so the zoom scale shown there
        // is saved and put back afterwards.
        const QString text = button->text();
        const CqvPreviewArea* area = mUI.getPreviewArea();
        const int zoomState = area ? area->storedPreviews().getHiResZoomState() : 0;
        const char* in = zoomState == 1 ? "Zoom_green" : zoomState == 2 ? "Zoom_red" : "Zoom";
        const char* out = zoomState == 1 ? "Zoom_out_green" : zoomState == 2 ? "Zoom_out_red" : "Zoom_out";
        // The icons are set on the actions before one of them becomes the default, so the button
        // takes over the right colour: green for state 1, red for 2, plain otherwise or without a
        // preview area.
        mUI.ui().actionPrescanZoom->setIcon(CqvPreviewUIToolBars::getButtonPixmap(QLatin1String(in), false));
        mUI.ui().actionPrescanZoomOut->setIcon(
            CqvPreviewUIToolBars::getButtonPixmap(QLatin1String(out), false));
        button->setDefaultAction(
            isZoomInDefault(getZoomNumbers()) ? mUI.ui().actionPrescanZoom : mUI.ui().actionPrescanZoomOut);
        button->setText(text);
        enableZoomActions();
        filterBar->updateObject(button);
        if (mUI.menus().getZoomMenu()) mUI.menus().getZoomMenu()->addActions(button->actions());
    }
    if (CqvPreviewArea* area = mUI.getPreviewArea())
        mUI.menus().updateFindFramesActions(area->zoom().getAreaInchesDisplayed());
}

void CqvPreviewUIZoom::enableZoomActions()
{
    // Without a preview area both actions keep the state they had.
    if (!mUI.getPreviewArea()) return;
    // While the light table covers the preview in image file mode there is no view to zoom, so
    // both are switched off whatever the scales say.
    if (NqvSystem::isImageFileMode() && CqvLightTableLink::isShown()) {
        mUI.ui().actionPrescanZoomOut->setEnabled(false);
        mUI.ui().actionPrescanZoom->setEnabled(false);
        return;
    }
    const SZoomNumbers n = getZoomNumbers();
    mUI.ui().actionPrescanZoomOut->setEnabled(isZoomOutEnabled(n));
    mUI.ui().actionPrescanZoom->setEnabled(isZoomInEnabled(n));
}

void CqvPreviewUIZoom::setZoomScale(double zoomScale)
{
    // Before an image file is opened the preview shows the small built-in picture, blown up many
    // times: its scale ("1428%") says nothing about any image, so no scale is shown.
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool noImage = NqvSystem::isImageFileMode()
        && (options.getCurrentSourceImage().isEmpty() || options.isPlaceholderSource());
    const QString text = noImage ? QString() : zoomScaleText(zoomScale);
    CqvScrollableFilterToolBar* filterBar = mUI.toolBars().filterToolBar();
    if (QToolButton* button = filterBar ? filterBar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr) {
        button->setText(text);
        // The bar paints its buttons itself; unasked it kept showing the scale it painted last.
        filterBar->updateObject(button);
    } else
        qvDebug("CqvPreviewUI::setZoomScale : Error: Cannot findchild doc_zoom_TBN!");
    if (QLabel* label = mUI.getDocumentWindow()
            ? mUI.getDocumentWindow()->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL"))
            : nullptr)
        label->setText(text);
    else
        qvDebug("CqvPreviewUI::setZoomScale : Error: Cannot findchild doc_zoomscale_LBL!");

    const CqvPreviewArea* area = mUI.getPreviewArea();
    // A 100 % area counts while its overview is shown too: the filters then render at 1 and
    // learn from the full-area flag that the whole 100 % view is not what the user sees.
    const bool preview100 = area && area->zoom().getPreview100Area().hasArea();
    // Tells the filters that the user looks at a part of the preview not chosen by the frame: the
    // view is zoomed and either there is no front frame or the frame is not wholly in view.
    bool mouseZoom = false;
    if (area && area->zoom().isZoomed(0.0)) {
        const CqvScanFrame* front = area->getFrontFrame();
        if (!front) {
            mouseZoom = true;
        } else {
            const CqvRectD shown = area->zoom().getVisibleAreaInches();
            const CqvRectD frame = front->getAreaInches().boundingRect();
            // Touching edges count as inside. With 0 to 4 inches shown, a frame from 1 to 4 is in
            // view, while one from 1 to 5 sets the flag.
            mouseZoom = !(frame.left >= shown.left && frame.top >= shown.top && frame.right <= shown.right
                && frame.bottom <= shown.bottom);
        }
    }
    CqvParameterSet set;
    // A view at 0.25 still sends 1.0 while a 100% area exists, so this value can differ from the
    // scale on the button.
    set.setValue("ScaleFactor", preview100 ? 1.0 : zoomScale);
    set.setValue("Preview100", preview100);
    set.setValue("Preview100FullArea", preview100 && area->zoom().isPreview100FullArea());
    set.setValue("CmdMouseZoom", mouseZoom);
    sendZoomParamsToFilters(set);
}

void CqvPreviewUIZoom::sendZoomParamsToFilters(const CqvParameterSet& set)
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    // Every filter in the list gets the same set through the area's signal. A filter whose result
    // depends on the scale has to be listed here by its exact id to hear of a zoom change from
    // this class.
    for (const char* id : {"qvUSM", "qvPLIX", "qvDescreening", "qvCloneTool", "qvQLR_1", "qvIQLRFilter1_1"})
        emit area->signalParamsToFilter(QLatin1String(id), set);
}

void CqvPreviewUIZoom::slotSyncOrientButtonWithPreviewArea()
{
    QToolButton* button = mUI.toolBars().toolButtonOfAction(mUI.ui().actionPrescanRotateCCW);
    const CqvPreviewArea* area = mUI.getPreviewArea();
    if (!button || !area) return;
    const QString name
        = orientationIconName(area->getPreviewQuarterTurns(), area->isPreviewFlippedH(), area->isPreviewFlippedV());
    button->setIcon(NqvSvgIcon::resourceIcon(buttonIconPath(name)));
    // An icon does not tell which name it was built from, so the name is kept on the button beside
    // it.
    button->setProperty("iconName", name);
}

void CqvPreviewUIZoom::slotToggleHistory(bool preventSavingCenterPoint)
{
    // Comes before the toggle, so that beginResize still meets the view as it was before the panel
    // changed the space around it.
    if (!preventSavingCenterPoint)
        if (CqvPreviewArea* area = mUI.getPreviewArea()) area->zoom().beginResize();
    if (mUI.getDocumentWindow()) mUI.getDocumentWindow()->toggleHistoryWidget();
}

void CqvPreviewUIZoom::slotToggleHistory()
{
    slotToggleHistory(false);
}

void CqvPreviewUIZoom::slotHistoryWidgetVisibilityChanged()
{
    // Works once for each connection: the slot detaches itself before the sync, so a visibility
    // change during the sync does not call it again.
    if (mUI.getDocumentWindow() && mUI.getDocumentWindow()->getHistoryWidget())
        disconnect(mUI.getDocumentWindow()->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged,
            this, &CqvPreviewUIZoom::slotHistoryWidgetVisibilityChanged);
    mUI.syncWithLightTable();
}

void CqvPreviewUIZoom::slotAddUndoStack(QUndoStack* const stack)
{
    // QUndoGroup ignores a stack it already holds, so adding one twice does no harm.
    if (stack) mUndoGroup->addStack(stack);
}

void CqvPreviewUIZoom::slotSetActiveUndoStack(QUndoStack* const stack)
{
    // The group forgets a destroyed stack only when it holds it: the light table takes every
    // frame's stack out while it shows, and a frame made front meanwhile must not leave the
    // group pointing at its stack once the frame is gone.
    if (stack && !mUndoGroup->stacks().contains(stack)) mUndoGroup->addStack(stack);
    // Null is passed on deliberately: it leaves the group with no active stack, and its undo and
    // redo actions go disabled.
    mUndoGroup->setActiveStack(stack);
}

void CqvPreviewUIZoom::slotRemoveUndoStack(QUndoStack* const stack)
{
    if (!stack) return;
    mUndoGroup->removeStack(stack);
    if (mUndoGroup->stacks().isEmpty()) mUndoGroup->setActiveStack(nullptr);
}

void CqvPreviewUIZoom::slotResetAll()
{
    // Has no logic of its own; resetting means whatever is connected to the action that deletes
    // all frames.
    if (mUI.ui().actionFrameDeleteAll) mUI.ui().actionFrameDeleteAll->trigger();
}

void CqvPreviewUIZoom::slotFullscreen()
{
    // A running prescan is still filling the preview, so the request is dropped, not queued.
    if (mUI.operationState().isPrescanRunning()) return;
    if (CqvPreviewManager* manager = mUI.getPreviewManager()) manager->openFullscreenMode();
}

void CqvPreviewUIZoom::slotLightsOff()
{
    if (CqvPreviewArea* area = mUI.getPreviewArea())
        (new CqvFullscreenMode(EqvFullscreenMode_LightsOff, area, QString(), CqvBitmapHead(), QString(), 0,
             mUI.getStatusWidget()))
            ->startLightsOff();
}

void CqvPreviewUIZoom::slotDuplicateScanFrame()
{
    if (CqvPreviewArea* area = mUI.getPreviewArea()) area->duplicateFrontScanFrame();
}

void CqvPreviewUIZoom::slotScanFrameAngleToZero()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    // The exact comparison leaves alone only a frame at precisely zero; even a tiny angle is
    // straightened.
    if (!frame || frame->geometry().getAreaAngle() == 0.0) return;
    CqvPreviewArea* area = mUI.getPreviewArea();
    // The area's own front frame is straightened through the area's settings. Any other frame gets
    // its bounding box, which can be larger than the frame was: 4 by 2 inches at 45 degrees
    // becomes about 4.24 by 4.24.
    if (area && area->getFrontFrame() == frame)
        area->settings().straightenFrontFrame();
    else
        frame->geometry().setAreaInchesFromRect(frame->getAreaInches().boundingRect());
}

void CqvPreviewUIZoom::showDimensionsDock()
{
    CqvDockWidget* dock = mUI.getMainFloater() ? mUI.getMainFloater()->getDimensionsDock() : nullptr;
    if (!dock) return;
    dock->show();
    // A dock can be visible and still collapsed, so showing it is not enough; one already expanded
    // is left as it is.
    if (!dock->isExpanded()) dock->setExpanded(true);
}

void CqvPreviewUIZoom::slotResolutionAction()
{
    showDimensionsDock();
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
}

void CqvPreviewUIZoom::slotFileAction()
{
    showDimensionsDock();
    // The file step: the panel shows only what names and places the file.
    CqvPreviewArea* area = mUI.getPreviewArea();
    // The frame editor is looked up on each call, and without one only the dock is shown.
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(9, true);
}

void CqvPreviewUIZoom::slotEnableOstrelModeUI()
{
    mUI.menus().syncOstrelColorModes();
    mUI.toolBars().buildFilterToolBar();
    // Triggered last, so the handlers of the mode change meet menus and a filter bar that already
    // fit the new setting. Mode 5 is taken when the option is on and mode 1 when it is off; if the
    // menus have no such action, the colour mode stays.
    if (QAction* mode = mUI.menus().findColorModeAction(
            CqvSingleton<CqvFilterOptions>::instance().getOstrelModeUI() ? 5 : 1))
        mode->trigger();
}
