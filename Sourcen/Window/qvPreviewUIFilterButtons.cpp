// The filter actions' On/Off pictures after the front frame's filters, the iQLR action and the
// two Quorra colour modes, the links from a dock to the preview's tools and the switch of a
// defect dock between its layers.
#include "Base/qvSystem.h"
#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvPanelHelpers.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameDocks.h"
#include "Widgets/qvMovieButton.h"
#include "Scan/qvLightTableLink.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace {
using namespace NqvControlId;

// Codes of the preview's filter tools, as the preview area names them.
enum : int
{
    kQLREditMode1 = 38,
    kQLREditMode2 = 39,
    kDefectEditEnd = 40,
    kCloneStampStart = 41,
    kCloneStampEnd = 42,
    kIQLREditStart = 43
};
// The two mask tools that defect editing must not interrupt.
constexpr int kMaskDrawing[] = {25, 26};

// Hands a tool code to the preview: a start arms its tool, an end clears it, but only when
// its own start is the armed one.
void registerPreviewFilterAction(CqvPreviewArea& area, const QString& controlId, int code)
{
    const int current = area.filterActions().getFilterActionType();
    // Arming the armed tool again would switch it off.
    if (current == code && area.filterActions().getFilterActionName() == controlId) return;
    switch (code) {
    case kDefectEditEnd:
        if (current == kQLREditMode1 || current == kQLREditMode2 || current == kIQLREditStart)
            area.filterActions().clearFilterAction();
        return;
    case kCloneStampEnd:
        if (current == kCloneStampStart) area.filterActions().clearFilterAction();
        return;
    case kQLREditMode1:
    case kQLREditMode2:
    case kIQLREditStart:
        for (int drawing : kMaskDrawing)
            if (current == drawing) return;
        area.filterActions().setFilterAction(controlId, code);
        return;
    case kCloneStampStart:
        area.filterActions().setFilterAction(controlId, code);
        return;
    default:
        return;
    }
}

// The one widget of the tree whose object name matches; null for none or several.
template<class W>
W* onlyChildMatching(const QWidget* root, const char* pattern)
{
    if (!root) return nullptr;
    const QList<W*> found = root->findChildren<W*>(QRegularExpression(QLatin1String(pattern)));
    return found.size() == 1 ? found.first() : nullptr;
}

const char kExpertButtonPattern[] = ".*exp_PBN.*";
const char kLayerPlaceholderPattern[] = ".*_maskAndLayerWidget_.*";

// The window's movie handler, made on first use.
CqvMovieHandler* movieHandlerOf(QObject* window)
{
    auto* handler = window->findChild<CqvMovieHandler*>(QString(), Qt::FindDirectChildrenOnly);
    return handler ? handler : new CqvMovieHandler(window);
}

// The movie button beside an expert button plays the expert movies while expert mode is on.
void followExpertMode(QObject* window, const QPushButton* expertButton, bool expert)
{
    QWidget* parent = expertButton ? expertButton->parentWidget() : nullptr;
    auto* movie = parent ? parent->findChild<CqvMovieButton*>(QStringLiteral("qlriqlr_movie_MBN")) : nullptr;
    if (!movie) return;
    movie->setExpertMode(expert);
    movieHandlerOf(window)->registerMovieButton(movie);
}
} // namespace

CqvPreviewUIFilterButtons::CqvPreviewUIFilterButtons(CqvPreviewUI& ui) : mUI(ui) { }

bool CqvPreviewUIFilterButtons::isFilterInUse(const QString& controlId, int dialogNumber) const
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    return frame && frame->filters().isFilterModified(controlId, dialogNumber);
}

void CqvPreviewUIFilterButtons::setFilterActionOnOff(QAction* action, bool on, bool onButton)
{
    if (!action) return;
    QAction* twin = mUI.findAction(action->objectName() + QStringLiteral("OnOff"));
    if (!twin) return;
    QToolButton* button = mUI.toolBars().toolButtonOfAction(action);
    const QSize size = button ? button->iconSize() : QSize(32, 32);
    QPixmap image = twin->icon().pixmap(size, QIcon::Normal, on ? QIcon::On : QIcon::Off);
    image.setDevicePixelRatio(1.0);
    if (button && onButton)
        button->setIcon(image);
    else
        action->setIcon(image);
}

void CqvPreviewUIFilterButtons::slotSyncFilterActionButtons()
{
    QActionGroup* filters = mUI.actionGroups().filterGroup();
    if (!filters) return;
    for (QAction* action : filters->actions()) {
        const auto [controlId, number] = getDialogIdByName(action->data().toString());
        bool inUse = false;
        if (controlId.startsWith(QLatin1String(qvScc_))) {
            // Any of the four layers of the selective correction counts.
            for (int layer = 1; layer <= 4 && !inUse; ++layer)
                inUse = isFilterInUse(makeControlId(QLatin1String(qvScc_), layer), number);
        } else if (controlId.startsWith(QLatin1String(qvQLR_))) {
            inUse = isFilterInUse(makeControlId(QLatin1String(qvQLR_), 1), number);
        } else if (controlId.startsWith(QLatin1String(qvIQLRFilter1_))) {
            inUse = isFilterInUse(makeControlId(QLatin1String(qvIQLRFilter1_), 1), number);
            updateQuorraColorActions();
        } else if (!controlId.isEmpty()) {
            inUse = isFilterInUse(controlId, number);
            // The curves and the histogram also count as in use through the picture settings'
            // part of the gradation (dialog 4) and the histogram's own part (dialog 5).
            if (!inUse && controlId == QLatin1String(qvGradation) && (number == 0 || number == 1))
                inUse = isFilterInUse(controlId, number == 0 ? 4 : 5);
        }
        setFilterActionOnOff(action, inUse, false);
    }
    // In image-file mode the filter and IT8 actions are held while the light table shows.
    if (NqvSystem::isImageFileMode() && CqvLightTableLink::isShown()) {
        for (QAction* filter : filters->actions()) filter->setEnabled(false);
        for (QAction* it8 : {mUI.ui().actionIT8Calibration, mUI.ui().actionIT8AdvancedSingle,
                 mUI.ui().actionIT8AdvancedMulti})
            if (it8) it8->setEnabled(false);
    }
    const CqvScanFrame* frame = mUI.getFrontFrame();
    const bool pipetteInUse = frame && frame->filters().isFilterModified(QLatin1String(qvGradation), 3);
    setFilterActionOnOff(mUI.ui().actionFilterManPipMid, pipetteInUse, true);
    if (CqvScrollableFilterToolBar* bar = mUI.toolBars().filterToolBar()) bar->update();
    if (frame) {
        const int film = frame->getFilmType();
        mUI.setPosNeg(film == CqvScanFrameInfo::kFilmNegative, film == CqvScanFrameInfo::kFilmKodachrome);
    }
}

void CqvPreviewUIFilterButtons::updateIQLRActionVisibility()
{
    // A grey or line-art scan of a negative has no infrared cleaning in the wizard.
    const int mode = mUI.workflow().getWorkflowColorMode();
    const bool wizardHides = CqvSingleton<CqvRWSOptions>::instance().isActive()
        && mUI.workflow().getWorkflowSourceMode() == 3 && (mode == 5 || mode == 6 || mode == 9);
    mUI.ui().actionFilteriQLR->setVisible(mUI.operationState().getCapabilities().infrared && !wizardHides);
}

void CqvPreviewUIFilterButtons::updateQuorraColorActions()
{
    updateIQLRActionVisibility();
    if (!mUI.menus().getColorModeToolButton()) return;
    const int launcher = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    const QList<QAction*> quorra {mUI.ui().actionColor64Quorra, mUI.ui().actionColor32Quorra};
    if (mUI.operationState().getCapabilities().infrared
        && (launcher == EqvLauncherNone || launcher == EqvLauncherAutoScan))
        mUI.menus().getColorModeToolButton()->addActions(quorra);
    else
        for (QAction* action : quorra) mUI.menus().getColorModeToolButton()->removeAction(action);
}

void CqvPreviewUIFilterButtons::slotShowFilterParameterInPreview(
    QString controlId, int, CqvScanFrame* const scanFrame)
{
    if (!scanFrame) return;
    QString shown = controlId;
    for (const char* base : {qvQLR_, qvIQLRFilter1_}) {
        if (!controlId.startsWith(QLatin1String(base))) continue;
        const CqvControl* control = scanFrame->getControl();
        // The defect docks show the layer that their mask and layer panel has chosen.
        const auto* dock = qobject_cast<CqvDockWidget*>(
            scanFrame->getDockWidget(getDialogName(makeControlId(QLatin1String(base), 1), 0)));
        const auto* layers = dock ? qobject_cast<const CqvMaskAndLayerWidget*>(dock->getLayerWidget()) : nullptr;
        const QString current = makeControlId(QLatin1String(base), layers ? layers->currentLayer() : 1);
        if (control && control->getFilter(current)) shown = current;
    }
    if (controlId == QLatin1String(qvPictureSettings)) shown.clear();
    if (CqvPreviewArea* area = mUI.getPreviewArea()) {
        // A mask still being drawn for another panel is closed for its own filter before this
        // panel's tools and mask take the preview.
        area->filterActions().finishPendingMask(shown);
        area->filterActions().setShownFilter(shown);
    }
    const CqvParameterSet set
        = shown.isEmpty() ? CqvParameterSet() : scanFrame->getFilterParameter(shown, -1);

    bool hasMask = false;
    QString maskId;
    for (const char* key : {"SCC_MaskID", "Descratch_MaskID", "iQLR_MaskID"})
        if (set.contains(key)) {
            hasMask = true;
            set.getString(key, maskId);
            break;
        }
    mUI.ui().actionShowMasksToggle->setEnabled(hasMask);
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    // The preview shows the filter's mask; a mask being drawn keeps its place until it is done.
    if (maskId != area->filterActions().getCurrentMaskName() && !area->masks().getCurrentMask()) area->filterActions().slotRegisterFilterAction(maskId, 23);

    if (shown.startsWith(QLatin1String(qvQLR_))) {
        int manipulation = 0;
        set.getValue("QLR_DefectManipulation", manipulation);
        bool on = false;
        scanFrame->getPipetteAction(makeControlId(QLatin1String(qvQLR_), 1), &on);
        if ((manipulation == 1 || manipulation == 2) && on)
            registerPreviewFilterAction(*area, shown, manipulation == 1 ? kQLREditMode1 : kQLREditMode2);
    } else {
        registerPreviewFilterAction(*area, shown, kDefectEditEnd);
    }

    bool iqlrOn = false;
    scanFrame->getPipetteAction(makeControlId(QLatin1String(qvIQLRFilter1_), 1), &iqlrOn);
    if (shown.startsWith(QLatin1String(qvIQLRFilter1_)) && iqlrOn)
        registerPreviewFilterAction(*area, shown, kIQLREditStart);
    else if (area->filterActions().getFilterActionType() == kIQLREditStart)
        registerPreviewFilterAction(*area, shown, kDefectEditEnd);

    if (shown.startsWith(QLatin1String(qvCloneTool))) {
        const bool stamping = area->filterActions().getFilterActionType() == kCloneStampStart;
        const bool start = !stamping || scanFrame->isFilterChangeImage(QLatin1String(qvCloneTool), 0);
        registerPreviewFilterAction(*area, shown, start ? kCloneStampStart : kCloneStampEnd);
    } else if (area->filterActions().getFilterActionType() == kCloneStampStart) {
        registerPreviewFilterAction(*area, shown, kCloneStampEnd);
    }
}

void CqvPreviewUIFilterButtons::slotSwitchToLayer(int layer, QString baseControlId, QString)
{
    const auto fail = [&](const char* what) {
        qvDebug(
            QStringLiteral("CqvPreviewUI::slotSwitchToLayer() %1 when switchting to layer %2 of filter %3")
                .arg(QLatin1String(what))
                .arg(layer)
                .arg(baseControlId));
    };
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return fail("No valid preview area-pointer");
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!area->getFrontFrame() || !frame) return fail("No valid front scanframe-pointer");
    auto* dock = qobject_cast<CqvDockWidget*>(
        frame->getDockWidget(getDialogName(makeControlId(baseControlId, 1), 0)));
    if (!dock) return fail("No valid dock widget-pointer");

    QWidget* newPanel = frame->docks().getFilterSettingWidget(makeControlId(baseControlId, layer), 0);
    if (!newPanel) return fail("No panel");
    QWidget* maskPanel = dock->getLayerWidget();
    QWidget* oldPanel = dock->getPanel();
    bool expertOn = false;
    if (oldPanel) {
        if (const auto* expert = onlyChildMatching<QPushButton>(oldPanel, kExpertButtonPattern))
            expertOn = expert->isChecked();
        if (QWidget* placeholder = onlyChildMatching<QWidget>(oldPanel, kLayerPlaceholderPattern))
            if (QLayout* layout = maskPanel ? placeholder->layout() : nullptr)
                layout->removeWidget(maskPanel);
    }
    if (maskPanel) maskPanel->setParent(nullptr);
    if (maskPanel) {
        QWidget* placeholder = onlyChildMatching<QWidget>(newPanel, kLayerPlaceholderPattern);
        QLayout* layout = placeholder ? placeholder->layout() : nullptr;
        if (layout) layout->addWidget(maskPanel);
    }
    dock->slotSwitchToLayerWidget(newPanel);
    if (auto* expert = onlyChildMatching<QPushButton>(newPanel, kExpertButtonPattern)) {
        // Setting the state runs the button's own handler; an equal state needs the widgets set here.
        if (expert->isChecked() == expertOn)
            setExpertWidgetsVisible(expert, expertOn);
        else
            expert->setChecked(expertOn);
        followExpertMode(&mUI, expert, expertOn);
    }
}

void CqvPreviewUIFilterButtons::slotSwitchQLRiQLRExpert()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) return;
    const bool on = button->isChecked();
    setExpertWidgetsVisible(button, on);
    followExpertMode(&mUI, button, on);
}
