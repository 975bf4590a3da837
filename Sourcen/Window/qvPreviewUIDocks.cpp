// Filter tool docks: one dock per frame and filter dialog in the main floater, opened by the
// window's filter commands and closed when the dialog no longer applies.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvDockWidgetStates.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewAreaFilterActions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUI_actions.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <utility>

namespace {
// The dialogs with their sort numbers, by dialog name (the key of the frames' dock lists).
struct SqvDockEntry
{
    const char* dialogName;
    int sortNumber;
};
const SqvDockEntry kDockTable[] = {{"Picture settings", 10}, {"Tonaquist", 20}, {"Histogram", 30}, {"Gradation", 40},
    {"Neutral Pipette", 50}, {"Global Color Correction", 60}, {"Selective Color Correction", 70}, {"Mezwara", 80},
    {"Unsharp Masking", 90}, {"iQLR - Dust and Scratch Removal", 100}, {"QLRx - Dust and Scratch Removal", 110},
    {"Clone-Tool", 120}, {"Tormalux", 130}, {"Plixara", 140}, {"Descreening", 150}, {"Saturation", 0}};
constexpr int kShareSortNumber = 160;

// The dock's icon: the whole icon (off and on) of the dialog's on/off action, or a fixed
// picture; none for other dialogs.
QIcon dockIcon(const Ui_qvPreviewUI_actions& ui, const QString& dialogName)
{
    if (dialogName == QLatin1String("Picture settings"))
        return QIcon(QStringLiteral(":/QV8_items/Buttons/picture_settings_icon.svg"));
    if (dialogName == QLatin1String("Tonaquist")) return QIcon(QStringLiteral(":/QV8_items/Buttons/negative.svg"));
    const std::pair<const char*, QAction*> actions[] = {{"Histogram", ui.actionFilterHistogramOnOff},
        {"Gradation", ui.actionFilterGradationOnOff}, {"Neutral Pipette", ui.actionFilterManPipMidOnOff},
        {"Global Color Correction", ui.actionFilterGlobal_CCOnOff},
        {"Selective Color Correction", ui.actionFilterSelective_CCOnOff}, {"Mezwara", ui.actionFilterMZWROnOff},
        {"Unsharp Masking", ui.actionFilterUSMOnOff}, {"iQLR - Dust and Scratch Removal", ui.actionFilteriQLROnOff},
        {"QLRx - Dust and Scratch Removal", ui.actionFilterQLROnOff}, {"Clone-Tool", ui.actionFilterCloneToolOnOff},
        {"Tormalux", ui.actionFilterTORMOnOff}, {"Plixara", ui.actionFilterPLIXOnOff},
        {"Descreening", ui.actionFilterDescreeningOnOff}};
    for (const auto& entry : actions)
        if (dialogName == QLatin1String(entry.first)) return entry.second ? entry.second->icon() : QIcon();
    return QIcon();
}

// The defect filters' docks carry a mask and layer panel, in the one place of their panel
// that is kept for it; null for the other docks.
CqvMaskAndLayerWidget* makeMaskAndLayerWidget(
    const QString& controlId, const QString& title, CqvScanFrame* frame, QWidget* panel)
{
    QString base;
    for (const char* layered : {NqvControlId::qvQLR_, NqvControlId::qvIQLRFilter1_})
        if (controlId == NqvControlId::makeControlId(QLatin1String(layered), 1)) base = QLatin1String(layered);
    if (base.isEmpty()) return nullptr;
    auto* layers = new CqvMaskAndLayerWidget(base, title, 1, frame, nullptr);
    const QList<QWidget*> places
        = panel->findChildren<QWidget*>(QRegularExpression(QStringLiteral(".*_maskAndLayerWidget_.*")));
    if (places.size() == 1 && places.first()->layout()) places.first()->layout()->addWidget(layers);
    return layers;
}
} // namespace

QString CqvPreviewUI::dockTitleForDialogName(const QString& dialogName) const
{
    const QString* titles[] = {&mTitlePictureSettings, &mTitleTonaquist, &mTitleHistogram, &mTitleGradation,
        &mTitleNeutralPipette, &mTitleGlobalCC, &mTitleSelectiveCC, &mTitleMZWR, &mTitleUSM, &mTitleIQLR, &mTitleQLRx,
        &mTitleCloneTool, &mTitleTORM, &mTitlePLIX, &mTitleDescreening, &mTitleSaturation};
    for (size_t i = 0; i < std::size(kDockTable); ++i)
        if (dialogName == QLatin1String(kDockTable[i].dialogName)) return *titles[i];
    return QStringLiteral("Unknown dialog");
}

int CqvPreviewUI::dockSortOrder(const QString& title) const
{
    for (const SqvDockEntry& entry : kDockTable)
        if (title == dockTitleForDialogName(QLatin1String(entry.dialogName))) return entry.sortNumber;
    return title == mTitleShare ? kShareSortNumber : 0;
}

CqvDockWidget* CqvPreviewUI::getFrameDock(const CqvScanFrame* frame, const QString& controlId, int dialogNumber) const
{
    if (!frame) return nullptr;
    return qobject_cast<CqvDockWidget*>(frame->getDockWidget(NqvControlId::getDialogName(controlId, dialogNumber)));
}

bool CqvPreviewUI::doDialog(const QString& controlId, int dialogNumber, const QString& title, CqvScanFrame* frame,
    bool show, bool activate, bool canBeActivated, bool expanded, bool closable, bool defaultMode, bool scrollTo,
    bool mark, bool floating, const QRect& geometry)
{
    const auto fail = [](int line, const char* message) {
        qvDebug("F:%s L:%i f:%s", __FILE__, line, Q_FUNC_INFO);
        qvDebug("%s", message);
        return false;
    };
    if (controlId.isEmpty()) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: No filter name given!");
    if (title.isEmpty()) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: No title given!");
    if (!frame) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: Given pointer is set to zero!");
    if (!mMainFloater) return false;
    const QString dialogName = NqvControlId::getDialogName(controlId, dialogNumber);

    if (auto* dock = qobject_cast<CqvDockWidget*>(frame->getDockWidget(dialogName))) {
        // Already open: brought forward as it is; a floating dock stays where the user put it.
        if (activate) dock->setActive(true);
        if (!dock->isFloating()) {
            if (expanded) dock->setExpanded(true);
            mMainFloater->applyDockWidgetState(dock, show, scrollTo, mark, false, dock->geometry());
        }
        dock->connectChildClicks();
        recordDockOpening(frame, dock, title);
        return true;
    }

    // The options may have changed the animations since the last dock opened.
    mMainFloater->updateScrollAnimationDuration();
    if (title == mTitleNeutralPipette)
        if (CqvPreviewArea* area = previewArea())
            connect(area, &CqvPreviewArea::signalAllMidPipDeleted, this, &CqvPreviewUI::slotCloseMidPipDialog,
                Qt::UniqueConnection);
    // A dock needs its filter in the frame's chain; a missing one comes with its defaults.
    if (!frame->hasFilter(controlId)) frame->insertDefaultFilter(controlId, false);
    QWidget* panel = frame->docks().getFilterSettingWidget(controlId, dialogNumber);
    if (!panel) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: Could not receive filter setting widget!");
    if (QLayout* layout = panel->layout()) layout->setAlignment(Qt::AlignTop);
    const bool active = frame->isFilterChangeImage(controlId, dialogNumber);
    CqvMaskAndLayerWidget* layers = makeMaskAndLayerWidget(controlId, title, frame, panel);
    auto* dock = new CqvDockWidget(controlId, title, panel, dockSortOrder(title), expanded, canBeActivated, active,
        dialogNumber, true, closable, defaultMode, frame, mMainFloater, Qt::WindowFlags(), dockIcon(mUi, dialogName),
        true, true, layers);
    if (layers) {
        connect(layers, &CqvMaskAndLayerWidget::signalLayerChanged, this, &CqvPreviewUI::slotSwitchToLayer);
        // The panel's mask buttons and rows start their tool or show their mask in the preview,
        // and a layer of the infrared filter asks for the 1:1 infrared prescan it needs.
        if (CqvPreviewArea* area = previewArea()) {
            connect(layers, &CqvMaskAndLayerWidget::signalRegisterFilterAction, &area->filterActions(),
                &CqvPreviewAreaFilterActions::slotRegisterFilterAction);
            connect(layers, &CqvMaskAndLayerWidget::signalIR100Missing, &area->filterActions(),
                &CqvPreviewAreaFilterActions::slotMaskAndLayerWidgetIRScanMissing);
        }
        if (CqvControl* control = frame->getControl()) {
            connect(control, &CqvControl::signalParamsToMaskAndLayerWidget, layers,
                &CqvMaskAndLayerWidget::slotParamsToFilter);
            connect(control, &CqvControl::signalCancelledMaskCreation, layers,
                &CqvMaskAndLayerWidget::slotMaskCreationCancelled);
        }
    }
    connect(dock, &CqvDockWidget::signalActiveSetTo, frame, &CqvScanFrame::slotActiveSetTo);
    connect(frame, &CqvScanFrame::signalSetActiveSilent, dock, &CqvDockWidget::slotSetActiveSilent);
    connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUI::slotCloseDialog);
    connect(dock, &CqvDockWidget::signalResetFilterParameter, this, &CqvPreviewUI::slotResetFilterParameter);
    connect(dock, &CqvDockWidget::signalShowFilterParameterInPreview, this,
        &CqvPreviewUI::slotShowFilterParameterInPreview);
    // Every close button re-arms the first-opening steps of the infrared dust-and-scratch dock.
    connect(dock, &CqvDockWidget::signalResetShowiQLRWarning, this, &CqvPreviewUI::slotResetShowiQLRWarning);
    // Queued, so the dock is scrolled into view once its expansion has been laid out.
    connect(dock, &CqvDockWidget::signalIsExpanding, this, &CqvPreviewUI::slotShowDockWidget, Qt::QueuedConnection);
    dock->setMarkable(true);
    frame->registerDockWidget(dialogName, dock);
    if (activate) dock->setActive(true);
    dock->connectAutoActivate();
    mMainFloater->addDockWidget(dock);
    mMainFloater->applyDockWidgetState(dock, show, scrollTo, mark, floating, geometry);
    recordDockOpening(frame, dock, title);
    return true;
}

// ---- openers ----

bool CqvPreviewUI::doGradationDialog(bool expanded, bool scrollTo, bool defaultMode)
{
    CqvScanFrame* frame = getFrontFrame();
    // Line art has no default mode of the curves.
    if (frame && frame->getBitDepth() == 1) defaultMode = false;
    return doDialog(QStringLiteral("qvGradation"), 0, mTitleGradation, frame, true, true, true, expanded, true,
        defaultMode, scrollTo, true, false, QRect());
}

bool CqvPreviewUI::doHistogramDialog(bool expanded, bool defaultMode)
{
    return doDialog(QStringLiteral("qvGradation"), 1, mTitleHistogram, getFrontFrame(), true, true, true, expanded,
        true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doGlobalCCDialog(bool expanded, bool defaultMode)
{
    return doDialog(QStringLiteral("qvGradation"), 2, mTitleGlobalCC, getFrontFrame(), true, true, true, expanded,
        true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doMidPipDialog(bool expanded)
{
    const int scroll = mMainFloater ? mMainFloater->getScrollPosition() : 0;
    const bool opened = doDialog(QStringLiteral("qvGradation"), 3, mTitleNeutralPipette, getFrontFrame(), true, true,
        true, expanded, true, true, false, false, false, QRect());
    // A collapsed pipette dock opens without moving the view.
    if (!expanded && mMainFloater) mMainFloater->setScrollPosition(scroll);
    return opened;
}

bool CqvPreviewUI::doSCCDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvScc_1"), 0, mTitleSelectiveCC, getFrontFrame(), true, true, true, true, true,
        defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doMZWRDialog()
{
    // The colour-to-grey filter needs colour to work from: an image file that is grey already
    // has nothing to mix.
    if (NqvSystem::isImageFileMode()) {
        const SqvSourceInfo* source = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
        if (!source || source->head.getColorMode() != EqvColorMode_RGB) return false;
    }
    if (!doDialog(QStringLiteral("qvMzwr"), 0, mTitleMZWR, getFrontFrame(), true, true, false, true, true, true, true,
            true, false, QRect()))
        return false;
    applyRoutewiseFilterParameters(QStringLiteral("qvMzwr"), 0);
    return true;
}

bool CqvPreviewUI::doTORMDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvTORM"), 0, mTitleTORM, getFrontFrame(), true, true, true, true, true,
        defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doUSMDialog(bool defaultMode)
{
    // The sharpening radius follows the scan resolution; the panel shows it from the start.
    if (CqvScanFrame* frame = getFrontFrame()) frame->sendScanResolutionToUSM();
    return doDialog(QStringLiteral("qvUSM"), 0, mTitleUSM, getFrontFrame(), true, true, true, true, true, defaultMode,
        true, true, false, QRect());
}

bool CqvPreviewUI::doDescreeningDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvDescreening"), 0, mTitleDescreening, getFrontFrame(), true, true, true, true,
        true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doCloneToolDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvCloneTool"), 0, mTitleCloneTool, getFrontFrame(), true, true, true, true, true,
        defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doPLIXDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvPLIX"), 0, mTitlePLIX, getFrontFrame(), true, true, true, true, true,
        defaultMode, true, true, false, QRect());
}

bool CqvPreviewUI::doIQLRDialog()
{
    const bool opened = doDialog(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvIQLRFilter1_), 1), 0,
        mTitleIQLR, getFrontFrame(), true, true, true, true, true, true, true, true, false, QRect());
    // The first opening since the last reset warns about black-and-white negatives.
    if (opened && !mIQLRDialogShown) {
        mIQLRDialogShown = true;
        if (mWorkflow->isIQLRBlackAndWhiteCase()) mWorkflow->showIQLRBlackAndWhiteWarning(false);
    }
    // Either dust-and-scratch filter's "Auto scan 100%" asks for the infrared 100 % prescan.
    if (!requestAutomaticPrescan100(EqvFilterTypeId_IQLR1)) requestAutomaticPrescan100(EqvFilterTypeId_QLR);
    return opened;
}

bool CqvPreviewUI::requestAutomaticPrescan100(quint32 filterTypeId)
{
    if (!CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(filterTypeId)) return false;
    if (CqvSingleton<CqvRWSOptions>::instance().isActive()) return false;
    CqvPreviewArea* area = previewArea();
    if (!area || !area->getFrontFrame()) return false;
    area->requestPreview100(true);
    return true;
}

bool CqvPreviewUI::doQLRDialog()
{
    return doDialog(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvQLR_), 1), 0, mTitleQLRx,
        getFrontFrame(), true, true, true, true, true, true, true, true, false, QRect());
}

// ---- command slots ----

void CqvPreviewUI::slotGrad()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doGradationDialog(true, true, true);
}

void CqvPreviewUI::slotHisto()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doHistogramDialog(true, true);
}

void CqvPreviewUI::slotGlobCC()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doGlobalCCDialog(true, true);
}

void CqvPreviewUI::slotSelCC()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame || frame->getColorMode() == 1) {
        qvDebug("CqvPreviewUI::slotSelCC: Info': SCC dialog will not be displayed, because frame is in gray-scale "
                "color mode.");
        return;
    }
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doSCCDialog(true);
}

void CqvPreviewUI::slotMZWR()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame || frame->getColorMode() != 1) {
        qvDebug("CqvPreviewUI::slotMZWR: Info': MZWR dialog will not be displayed, because frame is in RGB-color "
                "mode.");
        return;
    }
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    if (!doMZWRDialog()) return;
    // The values the grey frame had before it was scanned in colour come back once.
    if (!mServices->getSavedMZWRParameters().isEmpty()) {
        if (CqvScanFrame* front = getFrontFrame())
            front->sendParamsToFilter(CqvQString(QStringLiteral("qvMzwr")), mServices->getSavedMZWRParameters());
        mServices->clearSavedMZWRParameters();
    }
}

void CqvPreviewUI::slotTORM()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doTORMDialog(true);
}

void CqvPreviewUI::slotUSM()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doUSMDialog(true);
    requestAutomaticPrescan100(EqvFilterTypeId_USM);
}

void CqvPreviewUI::slotDescreening()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doDescreeningDialog(true);
    requestAutomaticPrescan100(EqvFilterTypeId_Descreening);
}

void CqvPreviewUI::slotCloneTool()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doCloneToolDialog(true);
}

void CqvPreviewUI::slotPLIX()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doPLIXDialog(true);
    requestAutomaticPrescan100(EqvFilterTypeId_PLIX);
}

void CqvPreviewUI::slotDoIQLRDialog()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doIQLRDialog();
}

void CqvPreviewUI::slotDoQLRDialog()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doQLRDialog();
}

void CqvPreviewUI::slotResetShowiQLRWarning()
{
    mIQLRDialogShown = false;
}

void CqvPreviewUI::slotDoMidPipDialog(bool inInitiallyExpanded)
{
    doMidPipDialog(inInitiallyExpanded);
}

void CqvPreviewUI::slotDoGradationDialog(bool inInitiallyExpanded, bool inScroll)
{
    doGradationDialog(inInitiallyExpanded, inScroll, true);
}

void CqvPreviewUI::slotDoHistogramDialog(bool inInitiallyExpanded)
{
    doHistogramDialog(inInitiallyExpanded, true);
}

// ---- closing ----

void CqvPreviewUI::slotCloseDialog(QString filterName, int filterLevel, CqvScanFrame* const scanFrame)
{
    if (filterName == QLatin1String("qvGradation") && filterLevel == 3)
        if (CqvPreviewArea* area = previewArea())
            disconnect(area, &CqvPreviewArea::signalAllMidPipDeleted, this, &CqvPreviewUI::slotCloseMidPipDialog);
    if (scanFrame) scanFrame->docks().removeDockEntry(NqvControlId::getDialogName(filterName, filterLevel));
}

void CqvPreviewUI::closeDockWidget(const QString& controlId, int dialogNumber, bool resetFirst)
{
    CqvScanFrame* frame = getFrontFrame();
    CqvDockWidget* dock = getFrameDock(frame, controlId, dialogNumber);
    if (!dock) return;
    // The close button's reset: the dock asks for it before it closes.
    if (resetFirst) emit dock->signalResetFilterParameter(controlId, dialogNumber, frame);
    dock->close();
}

void CqvPreviewUI::slotResetFilterParameter(QString controlId, int dialogNumber, CqvScanFrame* const scanFrame)
{
    if (!scanFrame) return;
    // A selective colour correction dock names the base ID: all four instances go back.
    if (controlId == QLatin1String(NqvControlId::qvScc_)) {
        for (int instance = 1; instance <= 4; ++instance)
            scanFrame->resetFilterToDefaults(NqvControlId::makeControlId(controlId, instance), dialogNumber);
        return;
    }
    scanFrame->resetFilterToDefaults(controlId, dialogNumber);
}

void CqvPreviewUI::slotCloseMidPipDialog()
{
    if (CqvDockWidget* dock = getFrameDock(getFrontFrame(), QStringLiteral("qvGradation"), 3)) dock->close();
}

void CqvPreviewUI::slotCloseDockWidget(QString filterID, int filterLevel)
{
    closeDockWidget(filterID, filterLevel, true);
}

void CqvPreviewUI::slotReopenDockWidget(QString filterID, int filterLevel, bool isInDefaultMode)
{
    if (filterID == QLatin1String("qvTORM")) {
        doTORMDialog(isInDefaultMode);
    } else if (filterID == QLatin1String("qvDescreening")) {
        doDescreeningDialog(isInDefaultMode);
    } else if (filterID == QLatin1String("qvCloneTool")) {
        doCloneToolDialog(isInDefaultMode);
    } else if (filterID == QLatin1String("qvPLIX")) {
        doPLIXDialog(isInDefaultMode);
    } else if (filterID == QLatin1String("qvUSM")) {
        doUSMDialog(isInDefaultMode);
    } else if (filterID == QLatin1String("qvGradation")) {
        switch (filterLevel) {
        case 0: doGradationDialog(true, true, isInDefaultMode); break;
        case 1: doHistogramDialog(true, isInDefaultMode); break;
        case 2: doGlobalCCDialog(true, isInDefaultMode); break;
        case 3: doMidPipDialog(true); break;
        default:
            qvDebug("CqvPreviewUI::slotReopenDockWidget : Error: Unknown level %i for Filter %s !", filterLevel,
                qPrintable(filterID));
        }
    } else if (filterID.startsWith(QLatin1String("qvScc_"))) {
        doSCCDialog(isInDefaultMode);
    } else if (filterID.startsWith(QLatin1String(NqvControlId::qvQLR_))) {
        // Full control IDs such as "qvQLR_1", as the triggers take them.
        doQLRDialog();
    } else if (filterID.startsWith(QLatin1String(NqvControlId::qvIQLRFilter1_))) {
        doIQLRDialog();
    } else {
        qvDebug("CqvPreviewUI::slotReopenDockWidget: Error: Unimplemented Filter %s !", qPrintable(filterID));
    }
}

void CqvPreviewUI::slotShowDockWidget(QString inDlgName, int level)
{
    const QString dialogName = NqvControlId::getDialogName(inDlgName, level);
    QObject* found = nullptr;
    if (const CqvScanFrame* frame = getFrontFrame()) found = frame->getDockWidget(dialogName);
    if (!found)
        if (CqvPreviewArea* area = previewArea()) found = area->getDialogList().getDockWidget(dialogName);
    auto* dock = qobject_cast<CqvBaseDockWidget*>(found);
    if (!dock) dock = qobject_cast<CqvDockWidget*>(sender());
    if (!dock || !mMainFloater) return;
    mMainFloater->applyDockWidgetState(dock, true, true, false, dock->isFloating(), dock->geometry());
}

// ---- restoring saved docks ----

void CqvPreviewUI::restoreFrameDialogs(CqvScanFrame* frame)
{
    if (!frame || !frame->isDockLayoutPending()) return;
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    // A copy: every opening registers the dock in the same container.
    const QList<SqvDialogItemState> states = frame->getDockWidgetContainer().getStates();
    for (const SqvDialogItemState& state : states) {
        const auto [controlId, dialogNumber] = NqvControlId::getDialogIdByName(state.name);
        // The picture-settings dock is no filter's dock: restored even under the wizard.
        if (controlId == QLatin1String("qvPictureSettings")) {
            doPictureSettingsDialog(controlId, 0, mTitlePictureSettings, frame, false, true, false, state.expanded,
                false, true, true, state.floating, state.geometry);
            continue;
        }
        if (wizard) continue;
        if (controlId == QLatin1String("qvTonaquist")) {
            doDialog(controlId, 0, mTitleTonaquist, frame, false, true, state.canBeActivated, state.expanded, false,
                state.defaultMode, true, true, state.floating, state.geometry);
            continue;
        }
        doDialog(controlId, dialogNumber, dockTitleForDialogName(state.name), frame, false,
            frame->isFilterChangeImage(controlId, dialogNumber), state.canBeActivated, state.expanded, state.closable,
            state.defaultMode, false, true, state.floating, state.geometry);
    }
    frame->docks().clearDockLayoutPending();
}

void CqvPreviewUI::restoreAllFrameDialogs()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    for (size_t i = 0; i < area->getScanFrameCount(); ++i) restoreFrameDialogs(area->getScanFrame(int(i)));
}

void CqvPreviewUI::showFrontFrameDocksOnly()
{
    CqvPreviewArea* area = previewArea();
    if (!area) return;
    const CqvScanFrame* front = getFrontFrame();
    for (size_t i = 0; i < area->getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = area->getScanFrame(int(i));
        if (!frame) continue;
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) {
                dock->setProperty(CqvBaseDockWidget::kHiddenAtTheBack, frame != front);
                dock->setVisible(frame == front && frame->getDialogState(name).visible);
            }
    }
}

void CqvPreviewUI::slotDoInitialDialogs(CqvScanFrame* scanFrame)
{
    restoreFrameDialogs(scanFrame);
}

void CqvPreviewUI::slotDoInitialDialogs()
{
    restoreAllFrameDialogs();
}

void CqvPreviewUI::slotTriggerAction(QByteArray action, int level)
{
    const QString id = QString::fromLatin1(action);
    QAction* trigger = nullptr;
    if (id.isEmpty()) {
        restoreFrameDialogs(getFrontFrame());
        showFrontFrameDocksOnly();
        return;
    }
    if (id == QLatin1String("qvPictureSettings")) {
        slotDoPictureSettingsDialog();
        return;
    }
    if (id == QLatin1String("qvTonaquist")) {
        // Opened as the wizard and the restore open it; its action has no command of its own.
        if (CqvScanFrame* frame = getFrontFrame())
            doDialog(id, 0, mTitleTonaquist, frame, true, true, false, true, false, true, true, true, false, QRect());
        return;
    }
    const std::pair<const char*, QAction*> exact[] = {{"qvTORM", mUi.actionFilterTORM},
        {"qvDescreening", mUi.actionFilterDescreening}, {"qvCloneTool", mUi.actionFilterCloneTool},
        {"qvPLIX", mUi.actionFilterPLIX}, {"qvUSM", mUi.actionFilterUSM}, {"qvMzwr", mUi.actionFilterMZWR},
        {"qvGradMZWR", mUi.actionFilterGradation}};
    for (const auto& [name, candidate] : exact)
        if (id == QLatin1String(name)) trigger = candidate;
    if (id.startsWith(QLatin1String("qvScc_"))) trigger = mUi.actionFilterSelective_CC;
    for (const char* prefix : {"qvIQLRFilter1_", "qvIQLRFilter2_", "qvIQLRFilter3_", "qvIQLRFilter4_"})
        if (id.startsWith(QLatin1String(prefix))) trigger = mUi.actionFilteriQLR;
    if (id.startsWith(QLatin1String("qvQLR_"))) trigger = mUi.actionFilterQLR;
    if (id == QLatin1String("qvGradation")) {
        if (level == 3) {
            doMidPipDialog(true);
            return;
        }
        trigger = level == 1 ? mUi.actionFilterHistogram
            : level == 2     ? mUi.actionFilterGlobal_CC
                             : mUi.actionFilterGradation;
    }
    if (trigger) trigger->activate(QAction::Trigger);
}

// ---- the current dialog list ----


void CqvPreviewUI::saveDockStates(CqvScanFrame* frame) const
{
    // Saved states of docks that are not open stay: under the wizard the restore skips them.
    if (frame) frame->refreshDockStates();
}

void CqvPreviewUI::slotUpdatePersistentDialogList()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    QList<SqvDialogItemState> states = dialogStatesOfOpenDocks(frame->getDockWidgetContainer());
    // The pipette dock belongs to the pipettes of one preview, never to a preset.
    states.erase(std::remove_if(states.begin(), states.end(),
                     [](const SqvDialogItemState& s) { return s.name == QLatin1String("Neutral Pipette"); }),
        states.end());
    QStringList names;
    for (const SqvDialogItemState& state : states) names.append(state.name);
    CqvDockWidgetStates list;
    list.setStates(states);
    list.setOpenDialogNames(names);
    CqvSingleton<CqvFilterOptions>::instance().setDockWidgetStates(list);
}
