// The scanning window's view side: the zoom button's default action and enabled states, the
// zoom-scale display and the zoom parameters for the filters, the orientation icon, the tool-bar
// spacers, the Deepstack icon and the undo group.
#include "Base/qvSystem.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaSettings.h"
#include "Preview/qvPreviewAreaZoom.h"
#include "Scan/qvHistoryWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Dialog/qvFrameEditor.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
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
constexpr double kAbove = 1.001;

QString buttonIconPath(const QString& name)
{
    return QStringLiteral(":/QV8_items/Buttons/%1.svg").arg(name);
}
} // namespace

CqvPreviewUI::SZoomNumbers CqvPreviewUI::getZoomNumbers() const
{
    SZoomNumbers n;
    const CqvPreviewArea* area = previewArea();
    if (!area) return n;
    n.hasPreviewArea = true;
    n.current = area->zoom().getZoomScaleOfVisibleArea(false);
    n.wholePreview = area->zoom().getZoomScaleOfArea(false);
    n.frameFit = area->zoom().getZoomScaleOfFrontFrame(false);
    n.zoomArea = area->zoom().getLastZoomScale();
    const CqvScanFrame* front = area->getFrontFrame();
    n.frontFull100Bitmap = front && front->hasBitmap100();
    n.preview100 = area->zoom().getPreview100Area().hasArea();
    return n;
}

bool CqvPreviewUI::isZoomInDefault(const SZoomNumbers& n)
{
    if (!n.hasPreviewArea) return true;
    const double c = n.current, f = n.frameFit, z = n.zoomArea;
    const bool lastAreaZoomDeeper = z > 0.0 && z > c;
    if (c > n.wholePreview) {
        if (f < 1.0) return !(n.preview100 || c >= kBelow || lastAreaZoomDeeper || !n.frontFull100Bitmap);
        return !(c >= f * kBelow || lastAreaZoomDeeper);
    }
    if (z > 0.0 && c > z) return true;
    return !(n.frontFull100Bitmap && c > kAbove);
}

bool CqvPreviewUI::isZoomOutEnabled(const SZoomNumbers& n)
{
    const double whole = n.frontFull100Bitmap ? std::min(n.wholePreview, 1.0) : n.wholePreview;
    return n.current > whole * kAbove;
}

bool CqvPreviewUI::isZoomInEnabled(const SZoomNumbers& n)
{
    const double frame = n.frontFull100Bitmap ? std::max(n.frameFit, 1.0) : n.frameFit;
    return n.current < frame * kBelow;
}

QString CqvPreviewUI::zoomScaleText(double zoomScale)
{
    return QString::number(zoomScale * 100.0, 'f', 0) + QLatin1Char('%');
}

QString CqvPreviewUI::orientationIconName(int quarterTurns, bool mirror1, bool mirror2)
{
    const auto mod4 = [](int v) { return ((v % 4) + 4) % 4; };
    const int q = mod4(quarterTurns);
    if (mirror1 == mirror2)
        // Two mirrorings are a half turn.
        return QStringLiteral("fliphv_%1_0").arg(mirror1 ? mod4(q + 2) : q);
    const int d = mod4(4 - q);
    return QStringLiteral("fliphv_%1_1").arg(mirror2 ? mod4(d + 2) : d);
}

int CqvPreviewUI::spacerWidthFor(int toolBarWidth)
{
    return toolBarWidth >= 6 ? toolBarWidth - 6 : toolBarWidth;
}

QPixmap CqvPreviewUI::getButtonPixmap(const QString& name, bool large) const
{
    const int side = large ? kLargeIconSize : kIconSize;
    return QIcon(buttonIconPath(name)).pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
}

void CqvPreviewUI::setZoomRange()
{
    if (mZoomMenu) mZoomMenu->clear();
    CqvScrollableFilterToolBar* filterBar = filterToolBar();
    QToolButton* button = filterBar ? filterBar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr;
    if (!button) {
        qvDebug("CqvPreviewUI::setZoomRange : Error: Cannot findchild doc_zoom_TBN!");
    } else {
        const QString text = button->text();
        const CqvPreviewArea* area = previewArea();
        const int zoomState = area ? area->getHiResZoomState() : 0;
        const char* in = zoomState == 1 ? "Zoom_green" : zoomState == 2 ? "Zoom_red" : "Zoom";
        const char* out = zoomState == 1 ? "Zoom_out_green" : zoomState == 2 ? "Zoom_out_red" : "Zoom_out";
        mUi.actionPrescanZoom->setIcon(getButtonPixmap(QLatin1String(in), false));
        mUi.actionPrescanZoomOut->setIcon(getButtonPixmap(QLatin1String(out), false));
        button->setDefaultAction(isZoomInDefault(getZoomNumbers()) ? mUi.actionPrescanZoom : mUi.actionPrescanZoomOut);
        button->setText(text);
        enableZoomActions();
        filterBar->updateObject(button);
        if (mZoomMenu) mZoomMenu->addActions(button->actions());
    }
    if (CqvPreviewArea* area = previewArea()) updateFindFramesActions(area->zoom().getAreaInchesDisplayed());
}

void CqvPreviewUI::enableZoomActions()
{
    if (!previewArea()) return;
    if (NqvSystem::isImageFileMode() && CqvLightTableLink::isShown()) {
        mUi.actionPrescanZoomOut->setEnabled(false);
        mUi.actionPrescanZoom->setEnabled(false);
        return;
    }
    const SZoomNumbers n = getZoomNumbers();
    mUi.actionPrescanZoomOut->setEnabled(isZoomOutEnabled(n));
    mUi.actionPrescanZoom->setEnabled(isZoomInEnabled(n));
}

void CqvPreviewUI::setZoomScale(double zoomScale)
{
    // Before an image file is opened the preview shows the small built-in picture, blown up many
    // times: its scale ("1428%") says nothing about any image, so no scale is shown.
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool noImage = NqvSystem::isImageFileMode()
        && (options.getCurrentSourceImage().isEmpty() || options.isPlaceholderSource());
    const QString text = noImage ? QString() : zoomScaleText(zoomScale);
    CqvScrollableFilterToolBar* filterBar = filterToolBar();
    if (QToolButton* button = filterBar ? filterBar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr) {
        button->setText(text);
        // The bar paints its buttons itself; unasked it kept showing the scale it painted last.
        filterBar->updateObject(button);
    } else
        qvDebug("CqvPreviewUI::setZoomScale : Error: Cannot findchild doc_zoom_TBN!");
    if (QLabel* label = mDocumentWindow ? mDocumentWindow->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL")) : nullptr)
        label->setText(text);
    else
        qvDebug("CqvPreviewUI::setZoomScale : Error: Cannot findchild doc_zoomscale_LBL!");

    const CqvPreviewArea* area = previewArea();
    const bool preview100 = area && area->zoom().isPreview100Shown();
    bool mouseZoom = false;
    if (area && area->zoom().isZoomed(0.0)) {
        const CqvScanFrame* front = area->getFrontFrame();
        if (!front) {
            mouseZoom = true;
        } else {
            const CqvRectD shown = area->zoom().getVisibleAreaInches();
            const CqvRectD frame = front->getAreaInches().boundingRect();
            mouseZoom = !(frame.left >= shown.left && frame.top >= shown.top && frame.right <= shown.right
                && frame.bottom <= shown.bottom);
        }
    }
    CqvParameterSet set;
    set.setValue("ScaleFactor", preview100 ? 1.0 : zoomScale);
    set.setValue("Preview100", preview100);
    set.setValue("Preview100FullArea", area && area->zoom().isPreview100FullArea());
    set.setValue("CmdMouseZoom", mouseZoom);
    sendZoomParamsToFilters(set);
}

void CqvPreviewUI::sendZoomParamsToFilters(const CqvParameterSet& set)
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    for (const char* id : {"qvUSM", "qvPLIX", "qvDescreening", "qvCloneTool", "qvQLR_1", "qvIQLRFilter1_1"})
        emit area->signalParamsToFilter(QLatin1String(id), set);
}

void CqvPreviewUI::slotSyncOrientButtonWithPreviewArea()
{
    QToolButton* button = toolButtonOfAction(mUi.actionPrescanRotateCCW);
    const CqvPreviewArea* area = previewArea();
    if (!button || !area) return;
    const QString name
        = orientationIconName(area->getPreviewQuarterTurns(), area->isPreviewFlippedH(), area->isPreviewFlippedV());
    button->setIcon(QIcon(buttonIconPath(name)));
    button->setProperty("iconName", name);
}

void CqvPreviewUI::slotToolbarOrientationChanged(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) return;
    if (auto* bar = qobject_cast<QToolBar*>(sender())) bar->setOrientation(Qt::Vertical);
}

void CqvPreviewUI::slotAdaptToolBarSpacers()
{
    if (!mDocumentWindow) return;
    int left = 0, right = 0;
    auto* filterBar = mDocumentWindow->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR"));
    if (filterBar && filterBar->isVisible() && !filterBar->isFloating()) {
        const int width = std::max(0, filterBar->width());
        const Qt::ToolBarArea place = mDocumentWindow->toolBarArea(filterBar);
        if (place == Qt::LeftToolBarArea) left = width;
        if (place == Qt::RightToolBarArea) right = width;
    }
    auto* workflow = mDocumentWindow->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
    if (!workflow) return;
    // The spacers are the bar's plain widgets; its buttons and labels are of other classes.
    QList<QWidget*> spacers;
    for (QAction* action : workflow->actions())
        if (QWidget* widget = workflow->widgetForAction(action))
            if (widget->metaObject() == &QWidget::staticMetaObject) spacers.append(widget);
    if (spacers.isEmpty()) return;
    const bool floating = workflow->isFloating();
    spacers.first()->setFixedWidth(floating ? 0 : spacerWidthFor(left));
    spacers.last()->setFixedWidth(floating ? 0 : spacerWidthFor(right));
}

void CqvPreviewUI::slotUpdateFilterToolBar()
{
    if (!mMainFloater) return;
    if (auto* bar = mMainFloater->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR"))) bar->update();
}

void CqvPreviewUI::slotUpdateDeepstackAction()
{
    const CqvScanFrame* frame = getFrontFrame();
    mUi.actionFilterDSKToggle->setIcon(
        getButtonPixmap(frame && frame->isDeepstack() ? QStringLiteral("dsk_active") : QStringLiteral("dsk"), false));
    slotUpdateFilterToolBar();
}

void CqvPreviewUI::slotToggleHistory(bool preventSavingCenterPoint)
{
    if (!preventSavingCenterPoint)
        if (CqvPreviewArea* area = previewArea()) area->zoom().beginResize();
    if (mDocumentWindow) mDocumentWindow->toggleHistoryWidget();
}

void CqvPreviewUI::slotToggleHistory()
{
    slotToggleHistory(false);
}

void CqvPreviewUI::slotHistoryWidgetVisibilityChanged()
{
    if (mDocumentWindow && mDocumentWindow->getHistoryWidget())
        disconnect(mDocumentWindow->getHistoryWidget(), &CqvHistoryWidget::signalVisibilityChanged, this,
            &CqvPreviewUI::slotHistoryWidgetVisibilityChanged);
    syncWithLightTable();
}

void CqvPreviewUI::slotAddUndoStack(QUndoStack* const stack)
{
    if (stack) mUndoGroup->addStack(stack);
}

void CqvPreviewUI::slotSetActiveUndoStack(QUndoStack* const stack)
{
    mUndoGroup->setActiveStack(stack);
}

void CqvPreviewUI::slotRemoveUndoStack(QUndoStack* const stack)
{
    if (!stack) return;
    mUndoGroup->removeStack(stack);
    if (mUndoGroup->stacks().isEmpty()) mUndoGroup->setActiveStack(nullptr);
}

void CqvPreviewUI::slotResetAll()
{
    if (mUi.actionFrameDeleteAll) mUi.actionFrameDeleteAll->trigger();
}

void CqvPreviewUI::slotDuplicateScanFrame()
{
    if (CqvPreviewArea* area = previewArea()) area->duplicateFrontScanFrame();
}

void CqvPreviewUI::slotScanFrameAngleToZero()
{
    CqvScanFrame* frame = getFrontFrame();
    if (!frame || frame->getAreaAngle() == 0.0) return;
    CqvPreviewArea* area = previewArea();
    if (area && area->getFrontFrame() == frame)
        area->settings().straightenFrontFrame();
    else
        frame->setAreaInchesFromRect(frame->getAreaInches().boundingRect());
}

void CqvPreviewUI::showDimensionsDock()
{
    CqvDockWidget* dock = mMainFloater ? mMainFloater->getDimensionsDock() : nullptr;
    if (!dock) return;
    dock->show();
    if (!dock->isExpanded()) dock->setExpanded(true);
}

void CqvPreviewUI::slotResolutionAction()
{
    showDimensionsDock();
    applyRoutewiseFilterParameters(QStringLiteral("qvScanDimensions"), 0);
}

void CqvPreviewUI::slotFileAction()
{
    showDimensionsDock();
    // The file step: the panel shows only what names and places the file.
    CqvPreviewArea* area = previewArea();
    if (CqvFrameEditor* editor = area ? area->getFrameEditor() : nullptr) editor->setUIMode(9, true);
}

void CqvPreviewUI::slotEnableOstrelModeUI()
{
    syncOstrelColorModes();
    buildFilterToolBar();
    if (QAction* mode = findColorModeAction(CqvSingleton<CqvFilterOptions>::instance().getOstrelModeUI() ? 5 : 1))
        mode->trigger();
}
