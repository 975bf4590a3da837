// The document window's two tool bars: the workflow bar with the steps of a scan and the filter
// bar with the view tools, filters and the scanner's transport commands, and the lookups between
// actions and the tool buttons that show them.
#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Window/qvDocumentWindow.h"
#include "Jobs/qvJobManagerToolButton.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvSpacerToolBar.h"
#include "Preview/qvPreviewArea.h"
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

void decorate(QToolButton* button, const char* name, const char* styleSheet, QToolButton::ToolButtonPopupMode mode)
{
    if (name) button->setObjectName(QLatin1String(name));
    if (styleSheet) button->setStyleSheet(QLatin1String(styleSheet));
    button->setPopupMode(mode);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}
} // namespace

QToolButton* CqvPreviewUI::getAutoToolButton() const
{
    return mAutoToolButton;
}

QToolButton* CqvPreviewUI::getPipetteToolButton() const
{
    return mPipetteToolButton;
}

QAction* CqvPreviewUI::getFocusToolButtonAction() const
{
    return mFocusToolButtonAction;
}

QAction* CqvPreviewUI::getJobManagerAction() const
{
    return mJobManagerAction;
}

QToolBar* CqvPreviewUI::findDocumentToolBar(const char* name) const
{
    return mMainFloater ? mMainFloater->findChild<QToolBar*>(QLatin1String(name)) : nullptr;
}

CqvScrollableFilterToolBar* CqvPreviewUI::filterToolBar() const
{
    return qobject_cast<CqvScrollableFilterToolBar*>(findDocumentToolBar("doc_filter_TBR"));
}

QAction* CqvPreviewUI::currentAutoAction() const
{
    // The wizard's automatic is the one its source, task and colour mode name (or the user's override).
    if (wizardActive())
        if (QAction* preset = autoActionForPreset(CqvSingleton<CqvRWSOptions>::instance().getAutomaticType(
                mCurrentWorkflowSourceMode, mCurrentWorkflowDestMode, mCurrentWorkflowColorMode)))
            return preset;
    // The automatic actions are commands, not states: without the wizard the options' default decides.
    return CqvSingleton<CqvFilterOptions>::instance().isAutoCCRDefault() ? mUi.actionAutoCCR : mUi.actionAutoStandard;
}

void CqvPreviewUI::syncToolBars(const std::vector<QAction*>& actions, bool decoratePrescan, bool decorateScan)
{
    if (!mWorkflowSpacers) mWorkflowSpacers = std::make_unique<CqvSpacerToolBar>();
    QToolBar* bar = findDocumentToolBar("doc_workflow_TBR");
    if (!bar) {
        qvDebug("CqvPreviewUI::syncToolBars : Error: Cannot findchild doc_workflow_TBR!");
        slotAdaptToolBarSpacers();
        return;
    }
    mWorkflowSpacers->setToolBar(bar);
    const QList<QAction*> before = bar->actions();
    mWorkflowSpacers->clear();
    // The bar only lets go of the holders it made for its widgets; the spacers go with theirs,
    // while the auto and pipette buttons, which a holder would delete, stay for the next run.
    for (QAction* action : before) {
        auto* holder = qobject_cast<QWidgetAction*>(action);
        if (!holder || holder->parent() != bar) continue;
        const QWidget* widget = holder->defaultWidget();
        if (widget != mAutoToolButton && widget != mPipetteToolButton) delete holder;
    }
    mWorkflowSpacers->addFixedSpacer();

    for (QAction* action : actions) {
        if (!action || action == mUi.actionFilterPLIX) continue;
        if (action == mUi.actionOpen) {
            bar->addAction(action);
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                button->setObjectName(QStringLiteral("doc_open_TBN"));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setDefaultAction(action);
            }
        } else if (action == mUi.actionPrescanStart && decoratePrescan) {
            bar->addAction(action);
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                decorate(button, "doc_prescan_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
                button->setDefaultAction(action);
            }
        } else if (mManPipGroup && action->actionGroup() == mManPipGroup) {
            if (!mPipetteToolButton) {
                mPipetteToolButton = new QToolButton;
                mPipetteToolButton->setToolTip(tr("Neutral Pipette", "Tooltip for Neutral Pipette Button"));
                mPipetteToolButton->setText(tr("Pipette", "Label for Pipette Tool Button"));
                decorate(mPipetteToolButton, "doc_gradManPip_TBN", kWorkflowMenuIndicatorStyle, QToolButton::InstantPopup);
                mPipetteToolButton->addActions(mManPipGroup->actions());
                mPipetteToolButton->addAction(mUi.actionAutoReset);
            }
            bar->addWidget(mPipetteToolButton);
            mPipetteToolButton->setVisible(true);
        } else if (mAutoGroup && action->actionGroup() == mAutoGroup) {
            if (!mAutoToolButton) {
                mAutoToolButton = new QToolButton;
                decorate(mAutoToolButton, "doc_auto_TBN", kWorkflowMenuIndicatorStyle, QToolButton::DelayedPopup);
                mAutoToolButton->addActions(mAutoGroup->actions());
            }
            bar->addWidget(mAutoToolButton);
            mAutoToolButton->setVisible(true);
            mAutoToolButton->setDefaultAction(currentAutoAction());
        } else if (action == mUi.actionScanStart && decorateScan) {
            bar->addAction(action);
            for (QToolButton* button : toolButtonsOfAction(action)) {
                decorate(button, "doc_scan_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
                if (options().isBatchScanAvailable() && !button->actions().contains(mUi.actionScanStartBatch))
                    button->addAction(mUi.actionScanStartBatch);
                button->setDefaultAction(action);
            }
            mWorkflowSpacers->addExpandingSpacer();
        } else {
            bar->addAction(action);
        }
    }
    mWorkflowSpacers->addFixedSpacer();
    slotAdaptToolBarSpacers();
}

QToolBar* CqvPreviewUI::buildFilterToolBar()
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
    connect(bar, &QToolBar::orientationChanged, this, &CqvPreviewUI::slotToolbarOrientationChanged, Qt::UniqueConnection);
    // Empties the bar; the tool buttons of the previous run go with it, and so do the holders
    // that the bar made for them.
    bar->beginUpdate();
    for (QWidgetAction* holder : bar->findChildren<QWidgetAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (!holder->defaultWidget()) delete holder;

    if (!wizard) {
        bar->addFilterAction(mUi.actionToggleHistory);
        bar->addFilterSeparator();
    }
    bar->addFilterAction(mUi.actionAppInfo);
    bar->addFilterSeparator();

    auto* zoom = new QToolButton;
    decorate(zoom, "doc_zoom_TBN", kMenuIndicatorStyle, QToolButton::DelayedPopup);
    zoom->setDefaultAction(mUi.actionPrescanZoom);
    zoom->addAction(mUi.actionPrescanZoomOut);
    bar->addFilterWidget(zoom);

    auto* orientation = new QToolButton;
    orientation->setObjectName(QStringLiteral("doc_orientation_TBN"));
    orientation->setToolTip(tr("Flip, mirror or rotate preview", "Tooltip for Orientation Tool Button"));
    decorate(orientation, nullptr, nullptr, QToolButton::InstantPopup);
    if (mOrientationGroup) orientation->addActions(mOrientationGroup->actions());
    orientation->setText(tr("Rot/Flip", "Label for Orientation Tool Button"));
    bar->addFilterWidget(orientation);
    mZoom->slotSyncOrientButtonWithPreviewArea();
    if (orientation->icon().isNull()) orientation->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/fliphv_0_0.svg")));
    bar->addFilterSeparator();

    if (!wizard) {
        auto* pipette = new QToolButton;
        pipette->setToolTip(tr("Neutral Pipette", "Tooltip for Neutral Pipette Button"));
        pipette->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/pipette.svg")));
        pipette->setText(tr("Pipette", "Label for Pipette Tool Button"));
        pipette->addActions({mUi.actionFilterManPipWhite, mUi.actionFilterManPipMid, mUi.actionFilterManPipBlack,
            mUi.actionAutoReset});
        decorate(pipette, nullptr, nullptr, QToolButton::InstantPopup);
        bar->addFilterWidget(pipette);

        bar->addFilterAction(mUi.actionFilterUSM);
        if (imageFiles) bar->addFilterAction(mUi.actionFilterCloneTool);
        if (!ostrel) {
            bar->addFilterAction(mUi.actionFilteriQLR);
            bar->addFilterAction(mUi.actionFilterQLR);
        }
        bar->addFilterAction(mUi.actionFilterTORM);
        if (ostrel || (!imageFiles && !transparency))
            bar->removeFilterObject(mUi.actionFilterPLIX);
        else
            bar->addFilterAction(mUi.actionFilterPLIX);
        if (!ostrel && !transparency) bar->addFilterAction(mUi.actionFilterDescreening);
        if (mCapabilities.multipleExposure) bar->addFilterAction(mUi.actionFilterDSKToggle);
        bar->addFilterSeparator();

        if (!ostrel) {
            auto* it8 = new QToolButton;
            decorate(it8, "doc_it8_TBN", kMenuIndicatorStyle, QToolButton::InstantPopup);
            it8->setIcon(getButtonPixmap(QStringLiteral("IT8"), false));
            it8->setText(tr("IT8 cal"));
            if (mIT8Group) it8->addActions(mIT8Group->actions());
            bar->addFilterWidget(it8);
        }
        if (options().isPrinterCalibrationAvailable())
            // The Tools menu has set its enabled state and tool tip.
            bar->addFilterAction(mUi.actionPrinterCalibration);

        if (!imageFiles) {
            bar->addFilterAction(mUi.actionShow_Jobs);
        } else {
            auto* jobs = new CqvJobManagerToolButton(mUi.actionShow_Jobs_ZRX);
            connect(jobs, &CqvJobManagerToolButton::signalFileInfosDropped, this, &CqvPreviewUI::slotOpenURLlistHDR);
            // Whatever listened to the old button's action does not follow to the new one.
            if (mJobManagerAction) disconnect(mJobManagerAction, &QAction::triggered, nullptr, nullptr);
            mJobManagerAction = bar->addFilterWidget(jobs);
            mJobManagerAction->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/jobmanager.svg")));
        }
        bar->addFilterAction(mUi.actionPaginor);

        const bool focusButton = mCapabilities.autoFocusKind != 0 || mCapabilities.focusValueReadable != 0;
        if (mCaps.flagA || mCaps.multiImageType != 0 || mCaps.flagB || mCaps.flagC || focusButton)
            bar->addFilterSeparator();
        if (focusButton) {
            auto* focus = new QToolButton;
            focus->setObjectName(QStringLiteral("doc_focus_TBN"));
            decorate(focus, nullptr, nullptr, QToolButton::InstantPopup);
            if (mFocusGroup) focus->addActions(mFocusGroup->actions());
            focus->setDefaultAction(mUi.actionFocusNone);
            mFocusToolButtonAction = bar->addFilterWidget(focus);
            mFocusToolButtonAction->setVisible(true);
        }
        if (mFocusGroup) mFocusGroup->setVisible(focusButton);
        updateFocusButton();

        if (mCaps.flagA) bar->addFilterAction(mUi.actionEject);
        if (mCaps.multiImageType > 1) bar->addFilterAction(mUi.actionOverview);
        if (mCaps.flagB) bar->addFilterAction(mUi.actionLoad);
        if (mCaps.flagC) bar->addFilterAction(mUi.actionPrevious);
    }

    mFilterSpacers->adjustSize();
    connect(bar, &QToolBar::topLevelChanged, this, &CqvPreviewUI::slotAdaptToolBarSpacers, Qt::UniqueConnection);
    bar->endUpdate();
    return bar;
}

void CqvPreviewUI::updateFocusButton()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    const SqvFocusInfo& focus = frame->getFocusInfo();
    const int scanner = options().getVendorAndScannerID();
    QAction* action = mUi.actionFocusNone;
    if (focus.doAutoFocus != 0)
        action = mUi.actionFocusAutoFocus;
    else if (focus.doFixedFocus != 0)
        action = scanner == kFixedFocusScanner ? mUi.actionFocusFixed : mUi.actionFocusManual;
    if (action == mUi.actionFocusManual)
        action->setIconText(QStringLiteral("ManF\n") + focusPositionText(quint32(scanner), focus.fixedFocusVal));
    setDefaultActionOfButtons(action, QIcon(), action->iconText());

    CqvScrollableFilterToolBar* bar = filterToolBar();
    if (!bar) return;
    bar->update();
    bar->slotGraphicsViewGeometryChanged(false);
    bar->updateLayout();
}

void CqvPreviewUI::refreshZoomButton()
{
    CqvScrollableFilterToolBar* bar = filterToolBar();
    QToolButton* button = bar ? bar->toolButtonByName(QStringLiteral("doc_zoom_TBN")) : nullptr;
    if (!button) return;
    // Disabling the group re-labels the button with the action's text; the zoom scale stays.
    const QString text = button->text();
    emit signalSetZoomGroupDisabled(mPrescanRunning);
    button->setText(text);
}

QList<QToolButton*> CqvPreviewUI::toolButtonsOfAction(const QAction* action) const
{
    QList<QToolButton*> buttons;
    if (!action) return buttons;
    if (mAutoGroup && action->actionGroup() == mAutoGroup) {
        if (mAutoToolButton) buttons << mAutoToolButton;
        return buttons;
    }
    if (mManPipGroup && action->actionGroup() == mManPipGroup) {
        if (mPipetteToolButton) buttons << mPipetteToolButton;
        return buttons;
    }
    for (QWidget* widget : action->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(widget)) buttons << button;
    return buttons;
}

QToolButton* CqvPreviewUI::toolButtonOfAction(const QAction* action) const
{
    const QList<QToolButton*> buttons = toolButtonsOfAction(action);
    return buttons.isEmpty() ? nullptr : buttons.first();
}

QMenu* CqvPreviewUI::menuOfAction(const QAction* action)
{
    if (!action) return nullptr;
    for (QWidget* widget : action->associatedWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget)) return menu;
    return nullptr;
}

QToolButton* CqvPreviewUI::filterToolBarButton(QAction* action) const
{
    CqvScrollableFilterToolBar* bar = filterToolBar();
    return bar ? bar->toolButtonForAction(action) : nullptr;
}

bool CqvPreviewUI::setDefaultActionOfButtons(QAction* action, const QIcon& icon, const QString& text)
{
    bool found = false;
    if (!action) return found;
    for (QWidget* widget : action->associatedWidgets()) {
        auto* button = qobject_cast<QToolButton*>(widget);
        if (!button) continue;
        found = true;
        button->setDefaultAction(action);
        if (!icon.isNull()) button->setIcon(icon);
        if (!text.isEmpty()) button->setText(text);
    }
    return found;
}

int CqvPreviewUI::spacerWidthFor(int toolBarWidth)
{
    return toolBarWidth >= 6 ? toolBarWidth - 6 : toolBarWidth;
}

QPixmap CqvPreviewUI::getButtonPixmap(const QString& name, bool large) const
{
    const int side = large ? kLargeIconSize : kIconSize;
    return QIcon(QStringLiteral(":/QV8_items/Buttons/%1.svg").arg(name))
        .pixmap(QSize(side, side), QIcon::Normal, QIcon::Off);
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
