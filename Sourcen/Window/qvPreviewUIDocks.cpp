// Filter tool docks: one dock per frame and filter dialog in the main floater, opened by the
// window's filter commands and closed when the dialog no longer applies.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Files/qvSvgIcon.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvDockWidgetStates.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIDocks.h"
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
    // The untranslated name that keys a frame's docks, not the title the user sees. It has to
    // match what NqvControlId::getDialogName returns.
    const char* dialogName;
    // Handed to the dock when it is built. dockSortOrder also returns 0 for a title it doesn't
    // know.
    int sortNumber;
};
// The row order matters: dockTitleForDialogName pairs each row with the title at the same index. A
// row added, removed or moved here needs the same change in that list.
const SqvDockEntry kDockTable[] = {{"Picture settings", 10}, {"Tonaquist", 20}, {"Histogram", 30}, {"Gradation", 40},
    {"Neutral Pipette", 50}, {"Global Color Correction", 60}, {"Selective Color Correction", 70}, {"Mezwara", 80},
    {"Unsharp Masking", 90}, {"iQLR - Dust and Scratch Removal", 100}, {"QLRx - Dust and Scratch Removal", 110},
    {"Clone-Tool", 120}, {"Tormalux", 130}, {"Plixara", 140}, {"Descreening", 150}, {"Saturation", 0}};
// The share dock is known only by its title and has no row in the table, so its number stands
// apart, after the highest one there.
constexpr int kShareSortNumber = 160;

// The dock's icon: the whole icon (off and on) of the dialog's on/off action, or a fixed
// picture; none for other dialogs.
QIcon dockIcon(const Ui_qvPreviewUI_actions& ui, const QString& dialogName)
{
    if (dialogName == QLatin1String("Picture settings"))
        return NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/picture_settings_icon.svg"));
    if (dialogName == QLatin1String("Tonaquist")) return NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/negative.svg"));
    const std::pair<const char*, QAction*> actions[] = {{"Histogram", ui.actionFilterHistogramOnOff},
        {"Gradation", ui.actionFilterGradationOnOff}, {"Neutral Pipette", ui.actionFilterManPipMidOnOff},
        {"Global Color Correction", ui.actionFilterGlobal_CCOnOff},
        {"Selective Color Correction", ui.actionFilterSelective_CCOnOff}, {"Mezwara", ui.actionFilterMZWROnOff},
        {"Unsharp Masking", ui.actionFilterUSMOnOff}, {"iQLR - Dust and Scratch Removal", ui.actionFilteriQLROnOff},
        {"QLRx - Dust and Scratch Removal", ui.actionFilterQLROnOff}, {"Clone-Tool", ui.actionFilterCloneToolOnOff},
        {"Tormalux", ui.actionFilterTORMOnOff}, {"Plixara", ui.actionFilterPLIXOnOff},
        {"Descreening", ui.actionFilterDescreeningOnOff}};
    // A dialog whose action is null gets an empty icon, just like one that isn't listed. The icon
    // is fetched when the dock is built, so a later change to the action's icon doesn't come
    // through here.
    for (const auto& entry : actions)
        if (dialogName == QLatin1String(entry.first)) return entry.second ? entry.second->icon() : QIcon();
    return QIcon();
}

// The defect filters' docks carry a mask and layer panel, in the one place of their panel
// that is kept for it; null for the other docks.
CqvMaskAndLayerWidget* makeMaskAndLayerWidget(
    const QString& controlId, const QString& title, CqvScanFrame* frame, QWidget* panel)
{
    // Works back from the full control ID to the base ID the panel needs, by building instance 1
    // of each layered filter and comparing. Any other ID leaves the base empty and yields no
    // panel.
    QString base;
    for (const char* layered : {NqvControlId::qvQLR_, NqvControlId::qvIQLRFilter1_})
        if (controlId == NqvControlId::makeControlId(QLatin1String(layered), 1)) base = QLatin1String(layered);
    if (base.isEmpty()) return nullptr;
    auto* layers = new CqvMaskAndLayerWidget(base, title, 1, frame, nullptr);
    const QList<QWidget*> places
        = panel->findChildren<QWidget*>(QRegularExpression(QStringLiteral(".*_maskAndLayerWidget_.*")));
    // The pattern is matched against the object names of the panel's children. The widget is
    // inserted only if exactly one place with a layout is found; otherwise it is still returned,
    // for the dock to receive.
    if (places.size() == 1 && places.first()->layout()) places.first()->layout()->addWidget(layers);
    return layers;
}
} // namespace

// Translates the titles once. They also serve as keys: doDialog recognises the pipette dock by its
// title and dockSortOrder finds the number by it, so openers must pass these members and not a
// freshly written text.
CqvPreviewUIDocks::CqvPreviewUIDocks(CqvPreviewUI& ui) : mUI(ui)
{
    mTitleTonaquist = CqvPreviewUI::tr("Tonaquist", "Title of Tonaquist window");
    mTitleGradation = CqvPreviewUI::tr("Gradation", "Title of Gradation window");
    mTitleHistogram = CqvPreviewUI::tr("Histogram", "Title of Histogram window");
    mTitleGlobalCC = CqvPreviewUI::tr("Global Color Correction", "Title of Global Color Correction window");
    mTitleNeutralPipette = CqvPreviewUI::tr("Neutral Pipette", "Title of Neutral Pipette window");
    mTitleMZWR = CqvPreviewUI::tr("Mezwara", "Title of Mezwara window");
    mTitleSelectiveCC
        = CqvPreviewUI::tr("Selective Color Correction", "Title of Selective Color Correction window");
    mTitleUSM = CqvPreviewUI::tr("Unsharp Masking", "Title of Unsharp Masking window");
    mTitleCloneTool = CqvPreviewUI::tr("Clone-Tool", "Title of Clone-Tool window");
    mTitleDescreening = CqvPreviewUI::tr("Descreening", "Title of Descreening window");
    mTitleTORM = CqvPreviewUI::tr("Tormalux", "Title of Tormalux window");
    mTitleSaturation = CqvPreviewUI::tr("Saturation", "Title of Saturation window");
    mTitlePictureSettings = CqvPreviewUI::tr("Picture settings", "Title of Picture Settings window");
    mTitleQLRx = CqvPreviewUI::tr("QLRx - Dust and Scratch Removal", "Title of QLRx window");
    mTitleIQLR = CqvPreviewUI::tr("iQLR - Dust and Scratch Removal", "Title of iQLR window");
    mTitlePLIX = CqvPreviewUI::tr("Plixara", "Title of Plixara window");
    mTitleShare = CqvPreviewUI::tr("Share", "Title of Share window");
}

// The order here is neither that of kDockTable nor that of the sort numbers, so an index into this
// list says nothing about a row there.
QStringList CqvPreviewUIDocks::getDockTitles() const
{
    return {mTitleTonaquist, mTitleGradation, mTitleHistogram, mTitleGlobalCC, mTitleNeutralPipette,
        mTitleMZWR, mTitleSelectiveCC, mTitleUSM, mTitleCloneTool, mTitleDescreening, mTitleTORM,
        mTitleSaturation, mTitlePictureSettings, mTitleQLRx, mTitleIQLR, mTitlePLIX, mTitleShare};
}

// Finds the row of the untranslated name and returns the title at the same index. "Plixara" is at
// index 13, which gives mTitlePLIX. A name without a row gets a fixed, untranslated text instead
// of an empty title, which doDialog would refuse.
QString CqvPreviewUIDocks::dockTitleForDialogName(const QString& dialogName) const
{
    const QString* titles[] = {&mTitlePictureSettings, &mTitleTonaquist, &mTitleHistogram, &mTitleGradation,
        &mTitleNeutralPipette, &mTitleGlobalCC, &mTitleSelectiveCC, &mTitleMZWR, &mTitleUSM, &mTitleIQLR, &mTitleQLRx,
        &mTitleCloneTool, &mTitleTORM, &mTitlePLIX, &mTitleDescreening, &mTitleSaturation};
    for (size_t i = 0; i < std::size(kDockTable); ++i)
        if (dialogName == QLatin1String(kDockTable[i].dialogName)) return *titles[i];
    return QStringLiteral("Unknown dialog");
}

// Goes the other way, from the translated title to the number, by translating each row's name and
// comparing. The title of "Plixara" gives 140 and the share title 160. The first match wins.
int CqvPreviewUIDocks::dockSortOrder(const QString& title) const
{
    for (const SqvDockEntry& entry : kDockTable)
        if (title == dockTitleForDialogName(QLatin1String(entry.dialogName))) return entry.sortNumber;
    return title == mTitleShare ? kShareSortNumber : 0;
}

// Null if there is no frame, if the dialog isn't open, or if what is registered under its name is
// not a CqvDockWidget.
CqvDockWidget* CqvPreviewUIDocks::getFrameDock(
    const CqvScanFrame* frame, const QString& controlId, int dialogNumber) const
{
    if (!frame) return nullptr;
    return qobject_cast<CqvDockWidget*>(frame->getDockWidget(NqvControlId::getDialogName(controlId, dialogNumber)));
}

// The one way by which filter docks are opened. The dialog name made from control ID and number
// decides: a dock already registered under it is reused, otherwise one is built, wired, registered
// with the frame and added to the main floater. True means that the dock exists afterwards, not
// that it is new. For a dock already open, canBeActivated, closable, defaultMode, floating and
// geometry have no effect.
bool CqvPreviewUIDocks::doDialog(const QString& controlId, int dialogNumber, const QString& title,
    CqvScanFrame* frame, bool show, bool activate, bool canBeActivated, bool expanded, bool closable,
    bool defaultMode, bool scrollTo, bool mark, bool floating, const QRect& geometry)
{
    // The line is passed in because __LINE__ written inside the lambda would give the lambda's own
    // line instead of that of the failed check.
    const auto fail = [](int line, const char* message) {
        qvDebug("F:%s L:%i f:%s", __FILE__, line, Q_FUNC_INFO);
        qvDebug("%s", message);
        return false;
    };
    if (controlId.isEmpty()) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: No filter name given!");
    if (title.isEmpty()) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: No title given!");
    if (!frame) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: Given pointer is set to zero!");
    // No main floater means no place for a dock. Unlike the failures above, this one isn't logged.
    if (!mUI.getMainFloater()) return false;
    const QString dialogName = NqvControlId::getDialogName(controlId, dialogNumber);

    // The lookup uses the same key as the registration further down. If the two differed, each
    // call would build another dock for the same dialog.
    if (auto* dock = qobject_cast<CqvDockWidget*>(frame->getDockWidget(dialogName))) {
        // Already open: brought forward as it is; a floating dock stays where the user put it.
        if (activate) dock->setActive(true);
        if (!dock->isFloating()) {
            // Expands only: a call with expanded false leaves an open dock as it is and doesn't
            // collapse it.
            if (expanded) dock->setExpanded(true);
            mUI.getMainFloater()->applyDockWidgetState(dock, show, scrollTo, mark, false, dock->geometry());
        }
        dock->connectChildClicks();
        recordDockOpening(frame, dock, title);
        return true;
    }

    // The options may have changed the animations since the last dock opened.
    mUI.getMainFloater()->updateScrollAnimationDuration();
    // When the last pipettes are deleted in the preview, the pipette dock closes too. The unique
    // connection keeps a second opening, for another frame say, from adding a second call of the
    // slot. slotCloseDialog takes the connection away again.
    if (title == mTitleNeutralPipette)
        if (CqvPreviewArea* area = mUI.getPreviewArea())
            connect(area, &CqvPreviewArea::signalAllMidPipDeleted, this,
                &CqvPreviewUIDocks::slotCloseMidPipDialog, Qt::UniqueConnection);
    // A dock needs its filter in the frame's chain; a missing one comes with its defaults.
    if (!frame->hasFilter(controlId)) frame->insertDefaultFilter(controlId, false);
    // Fetched only now, after the filter is known to be in the frame's chain.
    QWidget* panel = frame->docks().getFilterSettingWidget(controlId, dialogNumber);
    if (!panel) return fail(__LINE__, "CqvPreviewUI::doDialog : Error: Could not receive filter setting widget!");
    // Keeps the controls together at the top if the dock is taller than they need.
    if (QLayout* layout = panel->layout()) layout->setAlignment(Qt::AlignTop);
    // The dock starts out with the state the filter has in the frame. If activate is set, the call
    // further down switches it on afterwards.
    const bool active = frame->isFilterChangeImage(controlId, dialogNumber);
    // Made before the dock, whose constructor takes it; null for filters without layers.
    CqvMaskAndLayerWidget* layers = makeMaskAndLayerWidget(controlId, title, frame, panel);
    auto* dock = new CqvDockWidget(controlId, title, panel, dockSortOrder(title), expanded, canBeActivated,
        active, dialogNumber, true, closable, defaultMode, frame, mUI.getMainFloater(), Qt::WindowFlags(),
        dockIcon(mUI.ui(), dialogName), true, true, layers);
    if (layers) {
        connect(layers, &CqvMaskAndLayerWidget::signalLayerChanged, &mUI.filterButtons(),
            &CqvPreviewUIFilterButtons::slotSwitchToLayer);
        // The panel's mask buttons and rows start their tool or show their mask in the preview,
        // and a layer of the infrared filter asks for the 1:1 infrared prescan it needs.
        if (CqvPreviewArea* area = mUI.getPreviewArea()) {
            connect(layers, &CqvMaskAndLayerWidget::signalRegisterFilterAction, &area->filterActions(),
                &CqvPreviewAreaFilterActions::slotRegisterFilterAction);
            connect(layers, &CqvMaskAndLayerWidget::signalIR100Missing, &area->filterActions(),
                &CqvPreviewAreaFilterActions::slotMaskAndLayerWidgetIRScanMissing);
        }
        // Parameters and cancelled masks come back from the frame's control, so these connections
        // belong to this frame and not to whichever one is in front later.
        if (CqvControl* control = frame->getControl()) {
            connect(control, &CqvControl::signalParamsToMaskAndLayerWidget, layers,
                &CqvMaskAndLayerWidget::slotParamsToFilter);
            connect(control, &CqvControl::signalCancelledMaskCreation, layers,
                &CqvMaskAndLayerWidget::slotMaskCreationCancelled);
        }
    }
    // This and the next connection carry the on/off state both ways: from the dock to the frame
    // when it is switched there, and from the frame to the dock when it changes elsewhere.
    connect(dock, &CqvDockWidget::signalActiveSetTo, frame, &CqvScanFrame::slotActiveSetTo);
    connect(frame, &CqvScanFrame::signalSetActiveSilent, dock, &CqvDockWidget::slotSetActiveSilent);
    // However the dock comes to close, this leads to slotCloseDialog, which removes its entry from
    // the frame. Without it the next opening would find a stale entry.
    connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUIDocks::slotCloseDialog);
    connect(
        dock, &CqvDockWidget::signalResetFilterParameter, this, &CqvPreviewUIDocks::slotResetFilterParameter);
    connect(dock, &CqvDockWidget::signalShowFilterParameterInPreview, &mUI.filterButtons(),
        &CqvPreviewUIFilterButtons::slotShowFilterParameterInPreview);
    // Every close button re-arms the first-opening steps of the infrared dust-and-scratch dock.
    connect(
        dock, &CqvDockWidget::signalResetShowiQLRWarning, this, &CqvPreviewUIDocks::slotResetShowiQLRWarning);
    // Queued, so the dock is scrolled into view once its expansion has been laid out.
    connect(dock, &CqvDockWidget::signalIsExpanding, this, &CqvPreviewUIDocks::slotShowDockWidget,
        Qt::QueuedConnection);
    dock->setMarkable(true);
    // From here on doDialog, getFrameDock and slotShowDockWidget find the dock by its name.
    frame->registerDockWidget(dialogName, dock);
    // Comes after the connections above, so that the frame hears of the activation.
    if (activate) dock->setActive(true);
    dock->connectAutoActivate();
    mUI.getMainFloater()->addDockWidget(dock);
    // The dock has to be in the floater before its state is applied. This is also where a restored
    // dock gets its saved floating state and geometry.
    mUI.getMainFloater()->applyDockWidgetState(dock, show, scrollTo, mark, floating, geometry);
    recordDockOpening(frame, dock, title);
    return true;
}

// ---- openers ----

bool CqvPreviewUIDocks::doGradationDialog(bool expanded, bool scrollTo, bool defaultMode)
{
    // Gradation, histogram, global colour correction and neutral pipette are dialogs 0 to 3 of the
    // same control, "qvGradation". Closing, reopening and triggering tell them apart by that
    // number alone, so it must be the same everywhere.
    CqvScanFrame* frame = mUI.getFrontFrame();
    // Line art has no default mode of the curves.
    if (frame && frame->getBitDepth() == 1) defaultMode = false;
    return doDialog(QStringLiteral("qvGradation"), 0, mTitleGradation, frame, true, true, true, expanded, true,
        defaultMode, scrollTo, true, false, QRect());
}

bool CqvPreviewUIDocks::doHistogramDialog(bool expanded, bool defaultMode)
{
    return doDialog(QStringLiteral("qvGradation"), 1, mTitleHistogram, mUI.getFrontFrame(), true, true, true,
        expanded, true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doGlobalCCDialog(bool expanded, bool defaultMode)
{
    return doDialog(QStringLiteral("qvGradation"), 2, mTitleGlobalCC, mUI.getFrontFrame(), true, true, true,
        expanded, true, defaultMode, true, true, false, QRect());
}

// Opens dialog 3 without scrolling to it or marking it.
bool CqvPreviewUIDocks::doMidPipDialog(bool expanded)
{
    // Read before the opening, since adding a dock can shift the column.
    const int scroll = mUI.getMainFloater() ? mUI.getMainFloater()->getScrollPosition() : 0;
    const bool opened = doDialog(QStringLiteral("qvGradation"), 3, mTitleNeutralPipette, mUI.getFrontFrame(),
        true, true, true, expanded, true, true, false, false, false, QRect());
    // A collapsed pipette dock opens without moving the view.
    if (!expanded && mUI.getMainFloater()) mUI.getMainFloater()->setScrollPosition(scroll);
    return opened;
}

// There is one dock for selective colour correction, opened under instance 1. slotReopenDockWidget
// and slotTriggerAction lead the IDs of the other instances here too.
bool CqvPreviewUIDocks::doSCCDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvScc_1"), 0, mTitleSelectiveCC, mUI.getFrontFrame(), true, true, true,
        true, true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doMZWRDialog()
{
    // The colour-to-grey filter needs colour to work from: an image file that is grey already
    // has nothing to mix.
    if (NqvSystem::isImageFileMode()) {
        const SqvSourceInfo* source = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
        if (!source || source->head.getColorMode() != EqvColorMode_RGB) return false;
    }
    // Opened with canBeActivated false, unlike the docks of the other filter openers. A failure
    // ends here, so that the parameters below are applied only when there is a dock.
    if (!doDialog(QStringLiteral("qvMzwr"), 0, mTitleMZWR, mUI.getFrontFrame(), true, true, false, true, true,
            true, true, true, false, QRect()))
        return false;
    mUI.applyRoutewiseFilterParameters(QStringLiteral("qvMzwr"), 0);
    return true;
}

bool CqvPreviewUIDocks::doTORMDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvTORM"), 0, mTitleTORM, mUI.getFrontFrame(), true, true, true, true,
        true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doUSMDialog(bool defaultMode)
{
    // The sharpening radius follows the scan resolution; the panel shows it from the start.
    if (CqvScanFrame* frame = mUI.getFrontFrame()) frame->sendScanResolutionToUSM();
    return doDialog(QStringLiteral("qvUSM"), 0, mTitleUSM, mUI.getFrontFrame(), true, true, true, true, true,
        defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doDescreeningDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvDescreening"), 0, mTitleDescreening, mUI.getFrontFrame(), true, true,
        true, true, true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doCloneToolDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvCloneTool"), 0, mTitleCloneTool, mUI.getFrontFrame(), true, true, true,
        true, true, defaultMode, true, true, false, QRect());
}

bool CqvPreviewUIDocks::doPLIXDialog(bool defaultMode)
{
    return doDialog(QStringLiteral("qvPLIX"), 0, mTitlePLIX, mUI.getFrontFrame(), true, true, true, true,
        true, defaultMode, true, true, false, QRect());
}

// Opens the infrared dust-and-scratch dock, warns once if needed and then asks for the 1:1
// prescan. The option of the other dust-and-scratch filter is tried only if the first request came
// to nothing, so at most one prescan is requested per call.
bool CqvPreviewUIDocks::doIQLRDialog()
{
    const bool opened = doDialog(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvIQLRFilter1_), 1),
        0, mTitleIQLR, mUI.getFrontFrame(), true, true, true, true, true, true, true, true, false, QRect());
    // The first opening since the last reset warns about black-and-white negatives.
    if (opened && !mIQLRDialogShown) {
        // Set before the warning is shown, so that a further call arriving while it is up doesn't
        // warn again.
        mIQLRDialogShown = true;
        if (mUI.workflow().isIQLRBlackAndWhiteCase()) mUI.workflow().showIQLRBlackAndWhiteWarning(false);
    }
    // Either dust-and-scratch filter's "Auto scan 100%" asks for the infrared 100 % prescan.
    if (!requestAutomaticPrescan100(EqvFilterTypeId_IQLR1)) requestAutomaticPrescan100(EqvFilterTypeId_QLR);
    return opened;
}

// Lets the next opening count as a first one again, and notes that the dock had been opened
// before. Does nothing if it wasn't open since the last reset.
void CqvPreviewUIDocks::forgetIQLRDialogForHold()
{
    if (!mIQLRDialogShown) return;
    mIQLRDialogShown = false;
    if (!mIQLROpenedBeforeHold) {
        mIQLROpenedBeforeHold = true;
        // The note lasts only until control is back in the event loop; code that runs in the same
        // pass still sees it. With this object as context, the call is dropped if the object is
        // destroyed first.
        QMetaObject::invokeMethod(
            this, [this] { mIQLROpenedBeforeHold = false; }, Qt::QueuedConnection);
    }
}

// Asks the preview for its 1:1 prescan if the filter's option wants one. True only if the request
// was really made, which doIQLRDialog relies on to decide about its second try.
bool CqvPreviewUIDocks::requestAutomaticPrescan100(quint32 filterTypeId)
{
    if (!CqvSingleton<CqvFilterOptions>::instance().getWantAutomaticPrescan100(filterTypeId)) return false;
    // No automatic prescan while the wizard is active, whatever the option says.
    if (CqvSingleton<CqvRWSOptions>::instance().isActive()) return false;
    CqvPreviewArea* area = mUI.getPreviewArea();
    // The prescan needs a frame to work on; without one nothing is requested.
    if (!area || !area->getFrontFrame()) return false;
    area->zoom().requestPreview100(true);
    return true;
}

// Unlike doIQLRDialog, this neither warns nor asks for a prescan.
bool CqvPreviewUIDocks::doQLRDialog()
{
    return doDialog(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvQLR_), 1), 0, mTitleQLRx,
        mUI.getFrontFrame(), true, true, true, true, true, true, true, true, false, QRect());
}

// ---- command slots ----

void CqvPreviewUIDocks::slotGrad()
{
    // Marks the opening as the user's for the length of this call. The rollback restores the
    // former value on every way out, so nested calls and early returns can't leave the mark
    // behind. The other command slots do the same.
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doGradationDialog(true, true, true);
}

void CqvPreviewUIDocks::slotHisto()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doHistogramDialog(true, true);
}

void CqvPreviewUIDocks::slotGlobCC()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doGlobalCCDialog(true, true);
}

void CqvPreviewUIDocks::slotSelCC()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    // Selective colour correction has no use for a grey frame, recognised by colour mode 1. A
    // missing frame is turned away here as well, with the same log text.
    if (!frame || frame->getColorMode() == 1) {
        qvDebug("CqvPreviewUI::slotSelCC: Info': SCC dialog will not be displayed, because frame is in gray-scale "
                "color mode.");
        return;
    }
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doSCCDialog(true);
}

void CqvPreviewUIDocks::slotMZWR()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    // The opposite condition to slotSelCC: only a frame in mode 1 gets this dock. In image-file
    // mode doMZWRDialog also demands that the source is RGB, so what passes there is a grey frame
    // over a colour picture.
    if (!frame || frame->getColorMode() != 1) {
        qvDebug("CqvPreviewUI::slotMZWR: Info': MZWR dialog will not be displayed, because frame is in RGB-color "
                "mode.");
        return;
    }
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    // If the dock didn't open, the saved values stay for a later try.
    if (!doMZWRDialog()) return;
    // The values the grey frame had before it was scanned in colour come back once.
    if (!mUI.services().getSavedMZWRParameters().isEmpty()) {
        // Sent only after the opening, because doDialog is what puts a missing filter into the
        // frame's chain.
        if (CqvScanFrame* front = mUI.getFrontFrame())
            front->sendParamsToFilter(
                CqvQString(QStringLiteral("qvMzwr")), mUI.services().getSavedMZWRParameters());
        // Cleared once sent, otherwise each later opening would overwrite what the user has set
        // since.
        mUI.services().clearSavedMZWRParameters();
    }
}

void CqvPreviewUIDocks::slotTORM()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doTORMDialog(true);
}

void CqvPreviewUIDocks::slotUSM()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doUSMDialog(true);
    // The request is made by the command and not by doUSMDialog, so reopening the dock through
    // slotReopenDockWidget doesn't start a prescan. Descreening and Plixara are handled the same
    // way.
    requestAutomaticPrescan100(EqvFilterTypeId_USM);
}

void CqvPreviewUIDocks::slotDescreening()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doDescreeningDialog(true);
    requestAutomaticPrescan100(EqvFilterTypeId_Descreening);
}

void CqvPreviewUIDocks::slotCloneTool()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doCloneToolDialog(true);
}

void CqvPreviewUIDocks::slotPLIX()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doPLIXDialog(true);
    requestAutomaticPrescan100(EqvFilterTypeId_PLIX);
}

void CqvPreviewUIDocks::slotDoIQLRDialog()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doIQLRDialog();
}

void CqvPreviewUIDocks::slotDoQLRDialog()
{
    const QScopedValueRollback<bool> byUser(mDockOpenedByUser, true);
    doQLRDialog();
}

void CqvPreviewUIDocks::slotResetShowiQLRWarning()
{
    // The next opening counts as the first again and can show the black-and-white warning.
    mIQLRDialogShown = false;
}

// This slot and the two after it open a dock on behalf of other parts of the program. They don't
// touch mDockOpenedByUser, which is what sets them apart from the command slots.
void CqvPreviewUIDocks::slotDoMidPipDialog(bool inInitiallyExpanded)
{
    doMidPipDialog(inInitiallyExpanded);
}

void CqvPreviewUIDocks::slotDoGradationDialog(bool inInitiallyExpanded, bool inScroll)
{
    doGradationDialog(inInitiallyExpanded, inScroll, true);
}

void CqvPreviewUIDocks::slotDoHistogramDialog(bool inInitiallyExpanded)
{
    doHistogramDialog(inInitiallyExpanded, true);
}

// ---- closing ----

void CqvPreviewUIDocks::slotCloseDialog(QString filterName, int filterLevel, CqvScanFrame* const scanFrame)
{
    // Undoes the connection doDialog made for the pipette dock, so that deleting pipettes later
    // doesn't call the closing slot in vain.
    if (filterName == QLatin1String("qvGradation") && filterLevel == 3)
        if (CqvPreviewArea* area = mUI.getPreviewArea())
            disconnect(area, &CqvPreviewArea::signalAllMidPipDeleted, this,
                &CqvPreviewUIDocks::slotCloseMidPipDialog);
    // Removes the entry under the name it was registered with. The next doDialog then finds
    // nothing and builds a new dock.
    if (scanFrame) scanFrame->docks().removeDockEntry(NqvControlId::getDialogName(filterName, filterLevel));
}

// Closes the front frame's dock, if it is open. Its closing signal then leads to slotCloseDialog,
// which does the tidying.
void CqvPreviewUIDocks::closeDockWidget(const QString& controlId, int dialogNumber, bool resetFirst)
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    CqvDockWidget* dock = getFrameDock(frame, controlId, dialogNumber);
    // The reset goes through the dock's signal, so without an open dock the filter's parameters
    // are not reset either.
    if (!dock) return;
    // The close button's reset: the dock asks for it before it closes.
    if (resetFirst) emit dock->signalResetFilterParameter(controlId, dialogNumber, frame);
    dock->close();
}

// Puts a filter back to its defaults in the frame that owns the dock, which needn't be the front
// one.
void CqvPreviewUIDocks::slotResetFilterParameter(
    QString controlId, int dialogNumber, CqvScanFrame* const scanFrame)
{
    if (!scanFrame) return;
    // A selective colour correction dock names the base ID: all four instances go back.
    if (controlId == QLatin1String(NqvControlId::qvScc_)) {
        // Compared as a whole, not as a prefix: an ID that already names one instance skips this
        // branch and resets just that instance.
        for (int instance = 1; instance <= 4; ++instance)
            scanFrame->resetFilterToDefaults(NqvControlId::makeControlId(controlId, instance), dialogNumber);
        return;
    }
    scanFrame->resetFilterToDefaults(controlId, dialogNumber);
}

// Closes without a reset, unlike slotCloseDockWidget. The connection to signalAllMidPipDeleted
// brings control here.
void CqvPreviewUIDocks::slotCloseMidPipDialog()
{
    if (CqvDockWidget* dock = getFrameDock(mUI.getFrontFrame(), QStringLiteral("qvGradation"), 3))
        dock->close();
}

void CqvPreviewUIDocks::slotCloseDockWidget(QString filterID, int filterLevel)
{
    closeDockWidget(filterID, filterLevel, true);
}

// Maps a control ID to its opener. The level matters only for "qvGradation", where level 2, for
// example, opens global colour correction. The neutral pipette and both dust-and-scratch docks
// take no default mode, so the flag has no effect on them.
void CqvPreviewUIDocks::slotReopenDockWidget(QString filterID, int filterLevel, bool isInDefaultMode)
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
        // Matched by prefix, so whichever instance is named, the one shared dock opens.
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

// Scrolls a dock into view, usually on the queued signal a dock sends when it expands. The front
// frame's docks are searched first, then the preview's dialog list.
void CqvPreviewUIDocks::slotShowDockWidget(QString inDlgName, int level)
{
    const QString dialogName = NqvControlId::getDialogName(inDlgName, level);
    QObject* found = nullptr;
    if (const CqvScanFrame* frame = mUI.getFrontFrame()) found = frame->getDockWidget(dialogName);
    if (!found)
        if (CqvPreviewArea* area = mUI.getPreviewArea())
            found = area->getDialogList().getDockWidget(dialogName);
    auto* dock = qobject_cast<CqvBaseDockWidget*>(found);
    // If the name led nowhere, the dock that sent the signal is used. On a direct call there is no
    // sender, and nothing happens.
    if (!dock) dock = qobject_cast<CqvDockWidget*>(sender());
    if (!dock || !mUI.getMainFloater()) return;
    // Floating state and geometry are passed back as they are, so only the scrolling has an effect
    // on the dock's place.
    mUI.getMainFloater()->applyDockWidgetState(dock, true, true, false, dock->isFloating(), dock->geometry());
}

// ---- restoring saved docks ----

void CqvPreviewUIDocks::restoreFrameDialogs(CqvScanFrame* frame)
{
    // The pending flag makes the restore a one-time step for each frame. A frame already restored
    // is skipped, so this can be called again at any time.
    if (!frame || !frame->isDockLayoutPending()) return;
    const bool wizard = CqvSingleton<CqvRWSOptions>::instance().isActive();
    // A copy: every opening registers the dock in the same container.
    const QList<SqvDialogItemState> states = frame->getDockWidgetContainer().getStates();
    for (const SqvDialogItemState& state : states) {
        // The saved entry holds only the dialog name, so control ID and number are worked out from
        // it before the right opener can be chosen.
        const auto [controlId, dialogNumber] = NqvControlId::getDialogIdByName(state.name);
        // The picture-settings dock is no filter's dock: restored even under the wizard.
        if (controlId == QLatin1String("qvPictureSettings")) {
            doPictureSettingsDialog(controlId, 0, mTitlePictureSettings, frame, false, true, false, state.expanded,
                false, true, true, state.floating, state.geometry);
            continue;
        }
        // Under the wizard the filter docks stay closed; their saved states remain in the frame.
        if (wizard) continue;
        if (controlId == QLatin1String("qvTonaquist")) {
            doDialog(controlId, 0, mTitleTonaquist, frame, false, true, state.canBeActivated, state.expanded, false,
                state.defaultMode, true, true, state.floating, state.geometry);
            continue;
        }
        // Opened with show false and without scrolling, so that a batch of docks doesn't flash up
        // or drag the view about. The filter's state in the frame decides whether the dock starts
        // active.
        doDialog(controlId, dialogNumber, dockTitleForDialogName(state.name), frame, false,
            frame->isFilterChangeImage(controlId, dialogNumber), state.canBeActivated, state.expanded, state.closable,
            state.defaultMode, false, true, state.floating, state.geometry);
    }
    // Cleared even if the wizard made the loop skip docks, so those are not opened by a later
    // call.
    frame->docks().clearDockLayoutPending();
}

void CqvPreviewUIDocks::restoreAllFrameDialogs()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    // Frames without a pending layout, and null ones, are sorted out by restoreFrameDialogs.
    for (size_t i = 0; i < area->getScanFrameCount(); ++i) restoreFrameDialogs(area->getScanFrame(int(i)));
}

// Walks through the open docks of every frame, hides those of the frames at the back and shows
// those of the front one. If there is no front frame, all are hidden.
void CqvPreviewUIDocks::showFrontFrameDocksOnly()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    const CqvScanFrame* front = mUI.getFrontFrame();
    for (size_t i = 0; i < area->getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = area->getScanFrame(int(i));
        if (!frame) continue;
        for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
            if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) {
                // Set before the visibility changes, because Qt delivers the show and hide events
                // from within setVisible. A handler can then already tell a dock hidden with its
                // frame from one the user has hidden.
                dock->setProperty(CqvBaseDockWidget::kHiddenAtTheBack, frame != front);
                // Coming to the front doesn't show everything: a dock whose saved state is not
                // visible stays hidden.
                dock->setVisible(frame == front && frame->getDialogState(name).visible);
            }
    }
}

void CqvPreviewUIDocks::slotDoInitialDialogs(CqvScanFrame* scanFrame)
{
    restoreFrameDialogs(scanFrame);
}

void CqvPreviewUIDocks::slotDoInitialDialogs()
{
    restoreAllFrameDialogs();
}

// Starts a filter by its control ID, mostly through the menu action, so that whatever is connected
// to the action runs as if the user had chosen it. Picture settings, Tonaquist and the neutral
// pipette are opened directly. An unknown ID does nothing.
void CqvPreviewUIDocks::slotTriggerAction(QByteArray action, int level)
{
    const QString id = QString::fromLatin1(action);
    QAction* trigger = nullptr;
    if (id.isEmpty()) {
        // An empty ID opens no particular filter. It restores the front frame's docks if that is
        // still pending, then shows only those.
        restoreFrameDialogs(mUI.getFrontFrame());
        showFrontFrameDocksOnly();
        return;
    }
    if (id == QLatin1String("qvPictureSettings")) {
        slotDoPictureSettingsDialog();
        return;
    }
    if (id == QLatin1String("qvTonaquist")) {
        // Opened as the wizard and the restore open it; its action has no command of its own.
        if (CqvScanFrame* frame = mUI.getFrontFrame())
            doDialog(id, 0, mTitleTonaquist, frame, true, true, false, true, false, true, true, true, false, QRect());
        return;
    }
    const std::pair<const char*, QAction*> exact[] = {{"qvTORM", mUI.ui().actionFilterTORM},
        {"qvDescreening", mUI.ui().actionFilterDescreening}, {"qvCloneTool", mUI.ui().actionFilterCloneTool},
        {"qvPLIX", mUI.ui().actionFilterPLIX}, {"qvUSM", mUI.ui().actionFilterUSM},
        {"qvMzwr", mUI.ui().actionFilterMZWR}, {"qvGradMZWR", mUI.ui().actionFilterGradation}};
    for (const auto& [name, candidate] : exact)
        if (id == QLatin1String(name)) trigger = candidate;
    if (id.startsWith(QLatin1String("qvScc_"))) trigger = mUI.ui().actionFilterSelective_CC;
    // All four instance groups of the infrared filter lead to the same command, since they share
    // one dock.
    for (const char* prefix : {"qvIQLRFilter1_", "qvIQLRFilter2_", "qvIQLRFilter3_", "qvIQLRFilter4_"})
        if (id.startsWith(QLatin1String(prefix))) trigger = mUI.ui().actionFilteriQLR;
    if (id.startsWith(QLatin1String("qvQLR_"))) trigger = mUI.ui().actionFilterQLR;
    if (id == QLatin1String("qvGradation")) {
        if (level == 3) {
            doMidPipDialog(true);
            return;
        }
        // Level 1 gives the histogram and level 2 global colour correction; every other level
        // still left here, 0 among them, gives the gradation curves.
        trigger = level == 1 ? mUI.ui().actionFilterHistogram
            : level == 2     ? mUI.ui().actionFilterGlobal_CC
                             : mUI.ui().actionFilterGradation;
    }
    if (trigger) trigger->activate(QAction::Trigger);
}

// ---- the current dialog list ----

void CqvPreviewUIDocks::saveDockStates(CqvScanFrame* frame) const
{
    // Saved states of docks that are not open stay: under the wizard the restore skips them.
    if (frame) frame->refreshDockStates();
}

// Stores the docks open at the front frame in the filter options, replacing the former list.
// Without a front frame the stored list stays as it was.
void CqvPreviewUIDocks::slotUpdatePersistentDialogList()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    QList<SqvDialogItemState> states = dialogStatesOfOpenDocks(frame->getDockWidgetContainer());
    // The pipette dock belongs to the pipettes of one preview, never to a preset.
    states.erase(std::remove_if(states.begin(), states.end(),
                     [](const SqvDialogItemState& s) { return s.name == QLatin1String("Neutral Pipette"); }),
        states.end());
    // The names are collected after the pipette entry is gone, so that the list of states and the
    // list of open dialogs agree.
    QStringList names;
    for (const SqvDialogItemState& state : states) names.append(state.name);
    CqvDockWidgetStates list;
    list.setStates(states);
    list.setOpenDialogNames(names);
    CqvSingleton<CqvFilterOptions>::instance().setDockWidgetStates(list);
}
