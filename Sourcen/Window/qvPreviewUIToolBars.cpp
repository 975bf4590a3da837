// The document window's two tool bars: the workflow bar with the steps of a scan and the filter
// bar with the view tools, filters and the scanner's transport commands, and the lookups between
// actions and the tool buttons that show them.
#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Files/qvSvgIcon.h"
#include "Window/qvDocumentWindow.h"
#include "Jobs/qvJobManagerToolButton.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvSpacerToolBar.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

namespace {
// Rebuilds both bars in place from the current options, wizard state and scanner capabilities, so
// either build can run again on the same bar. syncToolBars fills the workflow bar from a given
// action list and brackets it with spacers; buildFilterToolBar picks its own entries and makes
// fresh buttons on each run. The auto and pipette buttons of the workflow bar are made once and
// kept, which is why the lookups answer for their action groups with these members.
// slotAdaptToolBarSpacers ties the bars together: the filter bar's docked width becomes the width
// of a workflow spacer, so the spacers must exist before it has any effect.
const char* const kMenuIndicatorStyle = "QToolButton:menu-indicator {padding-bottom: 12px;}";
const char* const kWorkflowMenuIndicatorStyle = "QToolButton:menu-indicator {padding-bottom: 14px;padding-right: 5px;}";
// This scanner has two fixed focus stops instead of a manual focus value.
constexpr int kFixedFocusScanner = 525968;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

bool wizardActive()
{
    return CqvSingleton<CqvRWSOptions>::instance().isActive();
}

// A null name or style sheet leaves what the button already has, so a caller may set the object
// name itself beforehand. Popup mode and text under the icon are set in every case.
void decorate(QToolButton* button, const char* name, const char* styleSheet, QToolButton::ToolButtonPopupMode mode)
{
    if (name) button->setObjectName(QLatin1String(name));
    if (styleSheet) button->setStyleSheet(QLatin1String(styleSheet));
    button->setPopupMode(mode);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}
} // namespace

CqvPreviewUIToolBars::CqvPreviewUIToolBars(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIToolBars::~CqvPreviewUIToolBars() = default;

// Looked up anew on each call instead of being kept, so no pointer to a bar can go stale. Null
// without a main floater or without a bar of that object name.
QToolBar* CqvPreviewUIToolBars::findDocumentToolBar(const char* name) const
{
    return mUI.getMainFloater() ? mUI.getMainFloater()->findChild<QToolBar*>(QLatin1String(name)) : nullptr;
}

// Also null when a bar of that name exists but is a plain QToolBar; callers check before use.
CqvScrollableFilterToolBar* CqvPreviewUIToolBars::filterToolBar() const
{
    return qobject_cast<CqvScrollableFilterToolBar*>(findDocumentToolBar("doc_filter_TBR"));
}

// Chooses what the auto button runs on a click. With the wizard on, its preset wins; when the
// preset names no action, the choice falls through to the options' default, just as without the
// wizard.
QAction* CqvPreviewUIToolBars::currentAutoAction() const
{
    // The wizard's automatic is the one its source, task and colour mode name (or the user's override).
    if (wizardActive())
        if (QAction* preset
            = mUI.workflow().autoActionForPreset(CqvSingleton<CqvRWSOptions>::instance().getAutomaticType(
                mUI.workflow().getWorkflowSourceMode(), mUI.workflow().getWorkflowDestMode(),
                mUI.workflow().getWorkflowColorMode())))
            return preset;
    // The automatic actions are commands, not states: without the wizard the options' default decides.
    return CqvSingleton<CqvFilterOptions>::instance().isAutoCCRDefault() ? mUI.ui().actionAutoCCR
                                                                         : mUI.ui().actionAutoStandard;
}

// Rebuilds the workflow bar in the order of the list. With both flags set, the list open, prescan,
// an automatic, scan, X gives: fixed spacer, open, prescan, auto button, scan, expanding spacer,
// X, fixed spacer. Without its flag, prescan or scan goes in as a plain action, and without
// decorateScan there is no expanding spacer either.
void CqvPreviewUIToolBars::syncToolBars(
    const std::vector<QAction*>& actions, bool decoratePrescan, bool decorateScan)
{
    // Made on the first run and reused, since slotAdaptToolBarSpacers sets widths through the same
    // object.
    if (!mWorkflowSpacers) mWorkflowSpacers = std::make_unique<CqvSpacerToolBar>();
    QToolBar* bar = findDocumentToolBar("doc_workflow_TBR");
    if (!bar) {
        qvDebug("CqvPreviewUI::syncToolBars : Error: Cannot findchild doc_workflow_TBR!");
        slotAdaptToolBarSpacers();
        return;
    }
    mWorkflowSpacers->setToolBar(bar);
    // Taken before clear(), because the loop below needs the actions as they stood on the bar
    // until then.
    const QList<QAction*> before = bar->actions();
    mWorkflowSpacers->clear();
    // The bar only lets go of the holders it made for its widgets; the spacers go with theirs,
    // while the auto and pipette buttons, which a holder would delete, stay for the next run.
    for (QAction* action : before) {
        auto* holder = qobject_cast<QWidgetAction*>(action);
        // QToolBar::addWidget makes its holder a child of the bar. A widget action with another
        // parent belongs to someone else and must not be deleted here.
        if (!holder || holder->parent() != bar) continue;
        // Deleting a QWidgetAction deletes its default widget too, so this comparison is what
        // keeps the two member buttons alive.
        const QWidget* widget = holder->defaultWidget();
        if (widget != mAutoToolButton && widget != mPipetteToolButton) delete holder;
    }
    // Becomes spacer 0, the one slotAdaptToolBarSpacers widens for a filter bar docked on the
    // left. It has to go in before any action.
    mWorkflowSpacers->addFixedSpacer();

    for (QAction* action : actions) {
        // Null entries are skipped, and actionFilterPLIX stays off this bar even when the list
        // names it; buildFilterToolBar decides about it.
        if (!action || action == mUI.ui().actionFilterPLIX) continue;
        if (action == mUI.ui().actionOpen) {
            bar->addAction(action);
            // The bar creates the button inside addAction, so it can be fetched only afterwards.
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                button->setObjectName(QStringLiteral("doc_open_TBN"));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setDefaultAction(action);
            }
        } else if (action == mUI.ui().actionPrescanStart && decoratePrescan) {
            bar->addAction(action);
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                decorate(button, "doc_prescan_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
                button->setDefaultAction(action);
            }
        } else if (QActionGroup* pipettes = mUI.actionGroups().manPipGroup();
                   pipettes && action->actionGroup() == pipettes) {
            // One button stands for the whole pipette group, whichever of its actions the list
            // names. Its entries are added only when it is made, so an action that joins the group
            // later does not appear in it.
            if (!mPipetteToolButton) {
                mPipetteToolButton = new QToolButton;
                mPipetteToolButton->setToolTip(
                    CqvPreviewUI::tr("Neutral Pipette", "Tooltip for Neutral Pipette Button"));
                mPipetteToolButton->setText(CqvPreviewUI::tr("Pipette", "Label for Pipette Tool Button"));
                decorate(mPipetteToolButton, "doc_gradManPip_TBN", kWorkflowMenuIndicatorStyle, QToolButton::InstantPopup);
                mPipetteToolButton->addActions(pipettes->actions());
                mPipetteToolButton->addAction(mUI.ui().actionAutoReset);
            }
            bar->addWidget(mPipetteToolButton);
            // Qt hides a widget action's default widget when a tool bar releases it, so a button
            // kept from the previous run has to be shown again.
            mPipetteToolButton->setVisible(true);
        } else if (QActionGroup* automatics = mUI.actionGroups().autoGroup();
                   automatics && action->actionGroup() == automatics) {
            if (!mAutoToolButton) {
                mAutoToolButton = new QToolButton;
                decorate(mAutoToolButton, "doc_auto_TBN", kWorkflowMenuIndicatorStyle, QToolButton::DelayedPopup);
                mAutoToolButton->addActions(automatics->actions());
            }
            bar->addWidget(mAutoToolButton);
            mAutoToolButton->setVisible(true);
            // Set on every run, not just when the button is made: the wizard's source, task or
            // colour mode may have changed while the button was kept.
            mUI.workflow().setAutoToolButtonAction(currentAutoAction());
        } else if (action == mUI.ui().actionScanStart && decorateScan) {
            bar->addAction(action);
            // Goes through the action's widgets, so buttons showing the scan start outside this
            // bar get the same look. The addAction before it is needed for the bar's own button to
            // be among them.
            for (QToolButton* button : toolButtonsOfAction(action)) {
                decorate(button, "doc_scan_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
                // A button outside this bar outlives the rebuild and may already carry the batch
                // entry from an earlier run.
                if (options().isBatchScanAvailable()
                    && !button->actions().contains(mUI.ui().actionScanStartBatch))
                    button->addAction(mUI.ui().actionScanStartBatch);
                button->setDefaultAction(action);
            }
            // Pushes whatever the list names after the scan start towards the far end of the bar.
            mWorkflowSpacers->addExpandingSpacer();
        } else {
            bar->addAction(action);
        }
    }
    // Must stay the last spacer added: slotAdaptToolBarSpacers takes the highest index for the
    // right-hand side.
    mWorkflowSpacers->addFixedSpacer();
    slotAdaptToolBarSpacers();
}

// Refills the filter bar and returns it, or null when there is none. With the wizard on, the bar
// holds only the info action, the zoom button and the orientation button; the rest depends on
// image-file mode, the scan mode, the options and the scanner's capabilities.
QToolBar* CqvPreviewUIToolBars::buildFilterToolBar()
{
    CqvScrollableFilterToolBar* bar = filterToolBar();
    if (!bar) return nullptr;
    const bool wizard = wizardActive();
    const bool imageFiles = NqvSystem::isImageFileMode();
    const bool ostrel = options().getOstrelModeUI();
    const bool transparency = options().isTransparencyScanMode();

    if (!mFilterSpacers) mFilterSpacers = std::make_unique<CqvSpacerToolBar>();
    bar->setCursor(getCursor(1, 5));
    // Docking the floating bar back shows no fade over the light table.
    bar->setLightTableController(CqvLightTableLink::current());
    mFilterSpacers->setToolBar(bar);
    // This method runs repeatedly on the same bar; Qt::UniqueConnection keeps the slot from being
    // called once per rebuild.
    connect(bar, &QToolBar::orientationChanged, this, &CqvPreviewUIToolBars::slotToolbarOrientationChanged,
        Qt::UniqueConnection);
    // Empties the bar; the tool buttons of the previous run go with it, and so do the holders
    // that the bar made for them.
    bar->beginUpdate();
    // Only holders that have lost their widget are deleted. The search stops at direct children,
    // so widget actions deeper inside the bar are left alone.
    for (QWidgetAction* holder : bar->findChildren<QWidgetAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (!holder->defaultWidget()) delete holder;

    if (!wizard) {
        bar->addFilterAction(mUI.ui().actionToggleHistory);
        bar->addFilterSeparator();
    }
    bar->addFilterAction(mUI.ui().actionAppInfo);
    bar->addFilterSeparator();

    auto* zoom = new QToolButton;
    decorate(zoom, "doc_zoom_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
    zoom->setDefaultAction(mUI.ui().actionPrescanZoom);
    zoom->addAction(mUI.ui().actionPrescanZoomOut);
    bar->addFilterWidget(zoom);

    auto* orientation = new QToolButton;
    orientation->setObjectName(QStringLiteral("doc_orientation_TBN"));
    orientation->setToolTip(
        CqvPreviewUI::tr("Flip, mirror or rotate preview", "Tooltip for Orientation Tool Button"));
    decorate(orientation, nullptr, nullptr, QToolButton::InstantPopup);
    if (QActionGroup* group = mUI.actionGroups().orientationGroup())
        orientation->addActions(group->actions());
    orientation->setText(CqvPreviewUI::tr("Rot/Flip", "Label for Orientation Tool Button"));
    bar->addFilterWidget(orientation);
    mUI.zoom().slotSyncOrientButtonWithPreviewArea();
    // Fallback for when the sync above has given the button no icon.
    if (orientation->icon().isNull()) orientation->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/fliphv_0_0.svg")));
    bar->addFilterSeparator();

    if (!wizard) {
        // Separate from mPipetteToolButton, because a widget can sit in only one bar at a time.
        // This one is made anew with each rebuild.
        auto* pipette = new QToolButton;
        pipette->setToolTip(CqvPreviewUI::tr("Neutral Pipette", "Tooltip for Neutral Pipette Button"));
        pipette->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/pipette.svg")));
        pipette->setText(CqvPreviewUI::tr("Pipette", "Label for Pipette Tool Button"));
        pipette->addActions({mUI.ui().actionFilterManPipWhite, mUI.ui().actionFilterManPipMid,
            mUI.ui().actionFilterManPipBlack, mUI.ui().actionAutoReset});
        decorate(pipette, nullptr, nullptr, QToolButton::InstantPopup);
        bar->addFilterWidget(pipette);

        bar->addFilterAction(mUI.ui().actionFilterUSM);
        if (imageFiles) bar->addFilterAction(mUI.ui().actionFilterCloneTool);
        if (!ostrel) {
            bar->addFilterAction(mUI.ui().actionFilteriQLR);
            bar->addFilterAction(mUI.ui().actionFilterQLR);
        }
        bar->addFilterAction(mUI.ui().actionFilterTORM);
        // Offered for image files and for transparency scans, and never in ostrel mode. Without
        // ostrel, a scanner in a non-transparency mode has it removed, while the same scanner in a
        // transparency mode has it added.
        if (ostrel || (!imageFiles && !transparency))
            bar->removeFilterObject(mUI.ui().actionFilterPLIX);
        else
            bar->addFilterAction(mUI.ui().actionFilterPLIX);
        if (!ostrel && !transparency) bar->addFilterAction(mUI.ui().actionFilterDescreening);
        if (mUI.operationState().getCapabilities().multipleExposure)
            bar->addFilterAction(mUI.ui().actionFilterDSKToggle);
        bar->addFilterSeparator();

        if (!ostrel) {
            auto* it8 = new QToolButton;
            decorate(it8, "doc_it8_TBN", kMenuIndicatorStyle, QToolButton::InstantPopup);
            it8->setIcon(getButtonPixmap(QStringLiteral("IT8"), false));
            it8->setText(CqvPreviewUI::tr("IT8 cal"));
            if (QActionGroup* group = mUI.actionGroups().it8Group()) it8->addActions(group->actions());
            bar->addFilterWidget(it8);
        }
        if (options().isPrinterCalibrationAvailable())
            // The Tools menu has set its enabled state and tool tip.
            bar->addFilterAction(mUI.ui().actionPrinterCalibration);

        if (!imageFiles) {
            bar->addFilterAction(mUI.ui().actionShow_Jobs);
        } else {
            auto* jobs = new CqvJobManagerToolButton(mUI.ui().actionShow_Jobs_ZRX);
            connect(jobs, &CqvJobManagerToolButton::signalFileInfosDropped, &mUI.open(),
                &CqvPreviewUIOpen::slotOpenURLlistHDR);
            // Whatever listened to the old button's action does not follow to the new one.
            if (mJobManagerAction) disconnect(mJobManagerAction, &QAction::triggered, nullptr, nullptr);
            // Remembered so that the next rebuild can cut the old listeners off and put the new
            // action in its place.
            mJobManagerAction = bar->addFilterWidget(jobs);
            mJobManagerAction->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/jobmanager.svg")));
        }
        bar->addFilterAction(mUI.ui().actionPaginor);

        // Either ability is enough for a focus button: focusing automatically, or reporting a
        // focus value.
        const bool focusButton = mUI.operationState().getCapabilities().autoFocusKind != 0
            || mUI.operationState().getCapabilities().focusValueReadable != 0;
        if (mUI.operationState().getScannerCaps().flagA
            || mUI.operationState().getScannerCaps().multiImageType != 0
            || mUI.operationState().getScannerCaps().flagB || mUI.operationState().getScannerCaps().flagC
            || focusButton)
            bar->addFilterSeparator();
        if (focusButton) {
            auto* focus = new QToolButton;
            focus->setObjectName(QStringLiteral("doc_focus_TBN"));
            decorate(focus, nullptr, nullptr, QToolButton::InstantPopup);
            if (QActionGroup* group = mUI.actionGroups().focusGroup()) focus->addActions(group->actions());
            // Only a starting value; updateFocusButton below switches to the front frame's
            // setting, and without a front frame this one remains.
            focus->setDefaultAction(mUI.ui().actionFocusNone);
            mFocusToolButtonAction = bar->addFilterWidget(focus);
            mFocusToolButtonAction->setVisible(true);
        }
        // Outside the condition on purpose: the group's actions must also disappear from other
        // places that show them when the scanner has no focus control, and come back when it has.
        if (QActionGroup* group = mUI.actionGroups().focusGroup()) group->setVisible(focusButton);
        // Has to follow the filling of the focus button, which is found through the widgets its
        // actions were added to.
        updateFocusButton();

        if (mUI.operationState().getScannerCaps().flagA) bar->addFilterAction(mUI.ui().actionEject);
        if (mUI.operationState().getScannerCaps().multiImageType > 1)
            bar->addFilterAction(mUI.ui().actionOverview);
        if (mUI.operationState().getScannerCaps().flagB) bar->addFilterAction(mUI.ui().actionLoad);
        if (mUI.operationState().getScannerCaps().flagC) bar->addFilterAction(mUI.ui().actionPrevious);
    }

    mFilterSpacers->adjustSize();
    connect(bar, &QToolBar::topLevelChanged, this, &CqvPreviewUIToolBars::slotAdaptToolBarSpacers,
        Qt::UniqueConnection);
    // Closes the beginUpdate above. A return added between the two would leave the bar in its
    // update state.
    bar->endUpdate();
    return bar;
}

// Shows the front frame's focus setting on the focus button. Autofocus takes precedence over a
// fixed focus, and with neither set the "none" action is shown. Without a front frame nothing
// changes.
void CqvPreviewUIToolBars::updateFocusButton()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    const SqvFocusInfo& focus = frame->getFocusInfo();
    const int scanner = options().getVendorAndScannerID();
    QAction* action = mUI.ui().actionFocusNone;
    if (focus.doAutoFocus != 0)
        action = mUI.ui().actionFocusAutoFocus;
    else if (focus.doFixedFocus != 0)
        action = scanner == kFixedFocusScanner ? mUI.ui().actionFocusFixed : mUI.ui().actionFocusManual;
    // Only the manual action carries a value: its label gets a second line with the frame's focus
    // position, so it is renewed on each call.
    if (action == mUI.ui().actionFocusManual)
        action->setIconText(QStringLiteral("ManF\n") + focusPositionText(quint32(scanner), focus.fixedFocusVal));
    // Reaches the focus button because that button holds the group's actions as entries. The null
    // icon keeps the action's own.
    setDefaultActionOfButtons(action, QIcon(), action->iconText());

    CqvScrollableFilterToolBar* bar = filterToolBar();
    if (!bar) return;
    // The label may have changed its size, for instance by the second line of the manual focus, so
    // the bar is laid out again.
    bar->update();
    bar->slotGraphicsViewGeometryChanged(false);
    bar->updateLayout();
}

// Restoring the label works only if the signal's receivers run before the emit returns; with a
// queued connection the re-labelling would come after the restore.
void CqvPreviewUIToolBars::refreshZoomButton(bool prescanRunning)
{
    CqvScrollableFilterToolBar* bar = filterToolBar();
    QToolButton* button = bar ? bar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr;
    if (!button) return;
    // Disabling the group re-labels the button with the action's text; the zoom scale stays.
    const QString text = button->text();
    emit mUI.signalSetZoomGroupDisabled(prescanRunning);
    button->setText(text);
}

// For the automatic and pipette groups the answer is the member button alone, or an empty list
// while syncToolBars has not made it yet; other buttons holding such an action are not reported.
// Any other action is looked up through its associated widgets, which includes buttons that merely
// list it in their drop-down.
QList<QToolButton*> CqvPreviewUIToolBars::toolButtonsOfAction(const QAction* action) const
{
    QList<QToolButton*> buttons;
    if (!action) return buttons;
    if (QActionGroup* automatics = mUI.actionGroups().autoGroup();
        automatics && action->actionGroup() == automatics) {
        if (mAutoToolButton) buttons << mAutoToolButton;
        return buttons;
    }
    if (QActionGroup* pipettes = mUI.actionGroups().manPipGroup();
        pipettes && action->actionGroup() == pipettes) {
        if (mPipetteToolButton) buttons << mPipetteToolButton;
        return buttons;
    }
    for (QWidget* widget : action->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(widget)) buttons << button;
    return buttons;
}

// The first of possibly several buttons, in the order Qt reports the widgets; null when there is
// none.
QToolButton* CqvPreviewUIToolBars::toolButtonOfAction(const QAction* action) const
{
    const QList<QToolButton*> buttons = toolButtonsOfAction(action);
    return buttons.isEmpty() ? nullptr : buttons.first();
}

// Finds a menu that contains the action as an entry, not the submenu the action itself might open.
QMenu* CqvPreviewUIToolBars::menuOfAction(const QAction* action)
{
    if (!action) return nullptr;
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget)) return menu;
    return nullptr;
}

QToolButton* CqvPreviewUIToolBars::filterToolBarButton(QAction* action) const
{
    CqvScrollableFilterToolBar* bar = filterToolBar();
    return bar ? bar->toolButtonForAction(action) : nullptr;
}

// Makes the action the default of every tool button that holds it, even if only as a drop-down
// entry, and tells whether there was one. An empty icon or text means "keep the action's own", so
// a label cannot be blanked this way.
bool CqvPreviewUIToolBars::setDefaultActionOfButtons(QAction* action, const QIcon& icon, const QString& text)
{
    bool found = false;
    if (!action) return found;
    for (QWidget* widget : action->associatedWidgets()) {
        auto* button = qobject_cast<QToolButton*>(widget);
        if (!button) continue;
        found = true;
        // Comes first because setDefaultAction overwrites the button's icon and text with the
        // action's; the caller's values are laid over it afterwards.
        button->setDefaultAction(action);
        if (!icon.isNull()) button->setIcon(icon);
        if (!text.isEmpty()) button->setText(text);
    }
    return found;
}

// The name is the file name without its ending: "IT8" loads :/QV8_items/Buttons/IT8.svg, drawn as
// a square of the large or the normal icon size.
QPixmap CqvPreviewUIToolBars::getButtonPixmap(const QString& name, bool large)
{
    const int side = large ? kLargeIconSize : kIconSize;
    return NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/%1.svg").arg(name))
        .pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
}

void CqvPreviewUIToolBars::slotToolbarOrientationChanged(Qt::Orientation orientation)
{
    // setOrientation below emits orientationChanged again, now with Qt::Vertical; this return ends
    // that second call.
    if (orientation == Qt::Vertical) return;
    // sender() is set only while a signal is being delivered, so a direct call of this slot does
    // nothing.
    if (auto* bar = qobject_cast<QToolBar*>(sender())) bar->setOrientation(Qt::Vertical);
}

// Keeps the workflow bar's contents clear of a docked filter bar. A filter bar 64 pixels wide
// docked on the left gives the first spacer 64 and the last 0; hidden, floating or docked at the
// top or bottom, it gives 0 for both.
void CqvPreviewUIToolBars::slotAdaptToolBarSpacers()
{
    if (!mUI.getDocumentWindow()) return;
    int left = 0, right = 0;
    auto* filterBar = mUI.getDocumentWindow()->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR"));
    if (filterBar && filterBar->isVisible() && !filterBar->isFloating()) {
        const int width = std::max(0, filterBar->width());
        const Qt::ToolBarArea place = mUI.getDocumentWindow()->toolBarArea(filterBar);
        if (place == Qt::LeftToolBarArea) left = width;
        if (place == Qt::RightToolBarArea) right = width;
    }
    auto* workflow = mUI.getDocumentWindow()->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
    // The workflow bar's spacer object knows the spacers it put into the bar: its first and its
    // last stand beside a docked filter bar's width (a spacer it lacks is skipped by it).
    if (!workflow || !mWorkflowSpacers) return;
    // With the three spacers of a full syncToolBars run this is 2. It is -1 while the spacer
    // object holds none, and then there is nothing to size.
    const int last = mWorkflowSpacers->spacerCount() - 1;
    if (last < 0) return;
    // A floating workflow bar has no docked neighbour to stand beside, so both end spacers shrink
    // to 0.
    const bool floating = workflow->isFloating();
    mWorkflowSpacers->setSpacerWidth(0, floating ? 0 : left);
    mWorkflowSpacers->setSpacerWidth(last, floating ? 0 : right);
}

// Only schedules a repaint; the entries stay as buildFilterToolBar left them.
void CqvPreviewUIToolBars::slotUpdateFilterToolBar()
{
    if (!mUI.getMainFloater()) return;
    if (auto* bar = mUI.getMainFloater()->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR")))
        bar->update();
}
