/*
 * Builds and runs the dock of a tool panel: title bar buttons, collapsing, switching on and off,
 * marking, expert mode and floating. The content is either m_panel or the flat placeholder, and
 * updateContent() swaps them according to m_expanded. A change of m_active goes through
 * updateActiveIcon(), which also tells the layers, while the user's own switching is recorded in
 * the history of the front frame as well. Panels can be replaced at run time, so whatever is
 * looked up inside one (expert button, layer buttons, click sources) has to be looked up again
 * after a switch.
 */
#include "Window/qvDockWidget.h"

#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Files/qvSvgIcon.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Render/qvCursors.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"
#include "Widgets/qvDockWidgetSizeGrip.h"
#include "Widgets/qvScrollArea.h"
#include "Window/qvDockWidgetTitleBar.h"
#include "Window/qvLayerBtnMgr_SingleFilter.h"
#include "Window/qvMaskAndLayerWidget.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

using QtAddons::CqvScrollArea;

namespace {
const QString kNavigator = QStringLiteral("qvNavigator");
const QString kDensitometer = QStringLiteral("qvDensitometer");
// Docks whose object name starts with this get a layer button manager, and towards the outside
// they report under the bare prefix.
const QString kLayeredPrefix = QStringLiteral("qvScc_");
constexpr int kFloatingWidth = 330;
constexpr int kTitleButtonWidth = 18;
constexpr int kFloatOffset = 20;
// The selective colour correction runs as up to four layers.
constexpr int kSccLayers = 4;

// The search starts with the widget itself and climbs its parents; null without a scroll area
// above it or for a null widget.
CqvScrollArea* enclosingScrollArea(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* area = qobject_cast<CqvScrollArea*>(w)) return area;
    return nullptr;
}

// The controls whose click marks their dock, first match wins; the classes are matched by
// name so that panels' widgets join as they come.
struct SqvClickSource
{
    const char* className;
    const char* signal;
};
// inherits() also matches derived classes, so a class that needs its own signal must stand before
// any listed class it derives from. The signals are connected by text, so a wrong name shows up
// only as a warning at run time.
const SqvClickSource kClickSources[] = {
    {"Cqv100PercentOptionButton", SIGNAL(signalClicked())},
    {"CqvQToggle", SIGNAL(signalToggled())},
    {"CqvAltResetButton", SIGNAL(signalClicked())},
    {"QPushButton", SIGNAL(clicked())},
    {"CqvToolButton", SIGNAL(signalClicked())},
    {"CqvComboBox", SIGNAL(signalClicked())},
    {"CqvSimpleLineEdit", SIGNAL(signalClicked())},
    {"CqvSlider", SIGNAL(signalClicked())},
    {"CqvGradCurveUI", SIGNAL(signalClicked())},
    {"CqvHistogramUI", SIGNAL(signalClicked())},
    {"CqvTripleSlider", SIGNAL(signalClicked())},
    {"CqvDoubleSlider", SIGNAL(signalClicked())},
    {"QCheckBox", SIGNAL(clicked())},
    {"CqvColorBalanceUI", SIGNAL(signalClicked())},
    {"CqvSccCircleTwo", SIGNAL(signalClicked())},
    {"CqvSccHslSlider", SIGNAL(signalClicked())},
    {"CqvSpinBox", SIGNAL(signalClicked())},
    {"CqvColorHueSatUI", SIGNAL(signalClicked())},
    {"CqvTonqCurveUI", SIGNAL(signalClicked())},
};
} // namespace

CqvDockWidget::CqvDockWidget(const QString& name, const QString& title, QWidget* panel, int order, bool expanded,
    bool canBeActivated, bool active, int index, bool floatable, bool closable, bool defaultMode,
    CqvScanFrame* frame, QWidget* parent, Qt::WindowFlags flags, const QIcon& icon, bool withFloatButton,
    bool withExpandButton, QWidget* layerWidget)
    : CqvBaseDockWidget(name, title, panel, order, parent, flags),
      m_expandIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/expand.svg"))),
      m_collapseIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/collapse.svg"))),
      m_floatIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/float.svg"))),
      m_dockIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/dock.svg"))),
      m_closeIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/close.svg"))),
      m_activeIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/active.svg"))),
      m_inactiveIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/inactive.svg"))),
      m_expandTip(tr("Expand dialog", "Expand Dock Window Tooltip")),
      m_collapseTip(tr("Collapse dialog", "Collapse Dock Window Tooltip")),
      m_floatTip(tr("Float dialog", "Makes Dock Window Floating Tooltip")),
      m_dockTip(tr("Dock dialog", "Makes Dock Window Dock Tooltip")),
      m_closeTip(tr("Deactivate this tool and close dialog", "Closes Dock Window Tooltip")),
      m_activeTip(tr("Deactivate this tool", "Deactivate Dock Window Tooltip")),
      m_inactiveTip(tr("Activate this tool", "Activate Dock Window Tooltip")),
      m_expanded(expanded),
      m_closable(closable),
      m_canBeActivated(canBeActivated),
      m_floatable(floatable),
      m_defaultMode(defaultMode),
      m_active(active),
      m_index(index),
      m_frame(frame),
      m_layerWidget(layerWidget),
      m_icon(icon.isNull() ? NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/cancel.svg")) : icon)
{
    setWindowIcon(m_icon);
    if (withExpandButton) {
        m_expandAction = m_titleBar->addAction(m_expanded ? m_collapseIcon : m_expandIcon, QString());
        connect(m_expandAction, &QAction::triggered, this, &CqvDockWidget::slotSetExpand);
    }
    QAction* titleAction = m_titleBar->addAction(m_icon, title);
    // A click on the title expands and collapses too, so a dock without the expand button can
    // still be opened.
    connect(titleAction, &QAction::triggered, this, &CqvDockWidget::slotSetExpand);
    CqvDockWidgetTitleBar::addTitleBarSpacer(m_titleBar);
    if (canBeActivated) {
        m_activateAction = m_titleBar->addAction(m_active ? m_activeIcon : m_inactiveIcon, QString());
        connect(m_activateAction, &QAction::triggered, this, &CqvDockWidget::slotToggleActive);
        // Must be connected after slotToggleActive(): slots run in the order of connection, and
        // this one reads the new value of m_active.
        connect(m_activateAction, &QAction::triggered, this, &CqvDockWidget::slotActivateActionTriggered);
    }
    // Needs the expand action to exist already, since it also sets that action's icon and tooltip.
    updateContent();
    updateActiveIcon();
    if (name.startsWith(kLayeredPrefix)) {
        m_layerButtonManager = new CqvLayerBtnMgr_SingleFilter(kSccLayers, m_frame, kLayeredPrefix);
        // updateActiveIcon() above ran before the manager existed, so the manager is told the
        // state here.
        m_layerButtonManager->slotSetFilterActive(m_active);
        m_layerButtonManager->setTitle(title);
        setupLayerButtons();
        connect(m_layerButtonManager, &CqvLayerBtnMgr::signalLayerWidgetChanged, this,
            &CqvDockWidget::slotSwitchToLayerWidget);
    }
    // Has to come before setDefaultMode(), which does nothing while no expert button is known.
    findExpertButton();
    setDefaultMode(defaultMode);
    if (closable) {
        m_closeAction = m_titleBar->addAction(m_closeIcon, QString());
        m_closeAction->setToolTip(m_closeTip);
        connect(m_closeAction, &QAction::triggered, this, &CqvDockWidget::slotCloseByUser);
    }
    if (floatable && withFloatButton) {
        m_floatAction = m_titleBar->addAction(m_floatIcon, QString());
        m_floatAction->setToolTip(m_floatTip);
        connect(m_floatAction, &QAction::triggered, this, &CqvDockWidget::slotSetFloating);
        // Follows the real floating state, so the icon is also right when the dock is dragged out
        // or floated by code.
        connect(this, &QDockWidget::topLevelChanged, this, &CqvDockWidget::slotAdaptFloatAction);
    } else {
        // Without the button, a double click on the title bar must not float the dock either.
        m_titleBar->setDoubleClickDisabled(true);
    }
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetMovable;
    if (closable) features |= QDockWidget::DockWidgetClosable;
    if (floatable) features |= QDockWidget::DockWidgetFloatable;
    setFeatures(features);
    // The windows place their docks; the user cannot drag one into an area.
    setAllowedAreas(Qt::NoDockWidgetArea);
    setTitleBarWidget(m_titleBar);
    if (m_panel->sizePolicy().horizontalPolicy() != QSizePolicy::MinimumExpanding && name != kNavigator)
        new CqvDockWidgetSizeGrip(m_panel);
    connect(this, &QDockWidget::topLevelChanged, this, &CqvDockWidget::slotTopLevelChanged);
    // One signal of the frame toggles all docks that were built for it, each from its own state.
    if (m_frame) connect(m_frame, SIGNAL(signalToggleActive()), this, SLOT(slotToggleActive()));
    // Actions that this dock was built without are null and are skipped.
    for (QAction* action : {m_expandAction, m_activateAction, m_floatAction, m_closeAction})
        if (action)
            if (QWidget* button = m_titleBar->widgetForAction(action)) button->setMaximumWidth(kTitleButtonWidth);
    connectChildClicks();
}

CqvDockWidget::~CqvDockWidget()
{
    // The dock owns both, including the layer widget that was handed to the constructor.
    delete m_layerButtonManager;
    delete m_layerWidget;
}

QObject* CqvDockWidget::getLayerButtonManager() const
{
    return m_layerButtonManager;
}

// Returns whether the dock has layers at all. A button manager takes precedence over a layer
// widget; a layer widget of another class is told nothing but still counts.
bool CqvDockWidget::passActiveToLayers()
{
    if (m_layerButtonManager) {
        m_layerButtonManager->slotSetFilterActive(m_active);
        return true;
    }
    if (!m_layerWidget) return false;
    if (auto* layers = qobject_cast<CqvMaskAndLayerWidget*>(m_layerWidget)) layers->setFilterActive(m_active);
    return true;
}

void CqvDockWidget::setupLayerButtons()
{
    if (!m_layerButtonManager) return;
    // The manager lets go of the old buttons first, because they may belong to a panel that is
    // being replaced.
    m_layerButtonManager->detachButtons();
    if (!m_panel) return;
    const auto find = [this](const char* name) { return m_panel->findChild<QAbstractButton*>(QLatin1String(name)); };
    // The buttons are found by object name in the current panel; one that is not there is passed
    // as null.
    m_layerButtonManager->setButtons(find("newlayer_PBN"), find("dellayer_PBN"), find("layerback_PBN"),
        find("layerforward_PBN"), find("layer1_PBN"), find("layer2_PBN"), find("layer3_PBN"), find("layer4_PBN"));
}

void CqvDockWidget::slotSwitchToLayerWidget(QWidget* layerWidget)
{
    // A null widget or the panel already in use changes nothing; going on with the latter would
    // delete the panel being shown.
    if (!layerWidget || layerWidget == m_panel) return;
    setUpdatesEnabled(false);
    // The expert state is carried over to the new panel. An old panel without an expert button
    // counts as expert.
    const bool expert = m_expertButton ? m_expertButton->isChecked() : true;
    // This button belongs to the old panel and dies with it, so neither the dock nor the manager
    // may keep a pointer to it.
    m_expertButton = nullptr;
    if (m_layerButtonManager) m_layerButtonManager->detachButtons();
    // The switch may come from a click on a layer button inside the old panel: it goes once
    // that click is handled.
    QWidget* old = m_panel;
    old->hide();
    // Taken out of the dock at once, so that later searches among the dock's children do not find
    // the old controls.
    old->setParent(nullptr);
    old->deleteLater();
    m_panel = layerWidget;
    m_panel->setCursor(getCursor(1, 0));
    findExpertButton();
    setupLayerButtons();
    setWidget(m_panel);
    // setChecked() does not emit clicked(), so slotAdaptForExpertMode() does not run and the area
    // does not fade.
    if (m_expertButton && m_expertButton->isChecked() != expert) m_expertButton->setChecked(expert);
    // The controls of the new panel are not connected yet.
    connectChildClicks();
    setUpdatesEnabled(true);
}

bool CqvDockWidget::isDefaultMode() const
{
    return m_expertButton && !m_expertButton->isChecked();
}

// Not the opposite of isDefaultMode(): without an expert button both return false.
bool CqvDockWidget::isExpertButtonChecked() const
{
    return m_expertButton && m_expertButton->isCheckable() && m_expertButton->isChecked();
}

bool CqvDockWidget::isMarked() const
{
    return m_titleBar->isMarked();
}

CqvDockWidget* CqvDockWidget::clone(CqvScanFrame* frame) const
{
    // The copy works on the same panel object, which setWidget() moves into the copy if it is
    // expanded. No layer widget is passed on, because the destructor deletes it and two docks must
    // not own the same one.
    auto* copy = new CqvDockWidget(objectName(), windowTitle(), m_panel, m_order, m_expanded, m_canBeActivated,
        m_active, m_index, m_floatable, m_closable, m_defaultMode, frame, parentWidget(), windowFlags(),
        windowIcon(), true, true, nullptr);
    return copy;
}

void CqvDockWidget::updateContent()
{
    if (m_expanded) {
        if (!isFloating())
            if (CqvScrollArea* area = enclosingScrollArea(parentWidget())) area->suppressBottomAnchor();
        setWidget(m_panel);
    } else {
        // Keeps the width and gives up the height: a panel 330 wide leaves a placeholder of 330 x
        // 0.
        m_placeholder->resize(m_panel->width(), 0);
        setWidget(m_placeholder);
    }
    if (m_expandAction) {
        m_expandAction->setIcon(m_expanded ? m_collapseIcon : m_expandIcon);
        m_expandAction->setToolTip(m_expanded ? m_collapseTip : m_expandTip);
    }
    // Hidden and shown again, the title bar lays its buttons out anew.
    m_titleBar->hide();
    m_titleBar->show();
}

// Shared by the toggle and the silent setter, so icon, tooltip and layers cannot drift apart from
// m_active.
void CqvDockWidget::updateActiveIcon()
{
    if (m_activateAction) {
        m_activateAction->setIcon(m_active ? m_activeIcon : m_inactiveIcon);
        m_activateAction->setToolTip(m_active ? m_activeTip : m_inactiveTip);
    }
    passActiveToLayers();
}

void CqvDockWidget::toggleExpanded()
{
    // Without an expand button the dock can only be opened, never collapsed, by a click on its
    // title.
    m_expanded = m_expandAction ? !m_expanded : true;
    updateContent();
    if (m_expanded) {
        emit signalIsExpanding(objectName(), m_index);
        // Catches controls that were added since the last call; those already connected are not
        // connected twice.
        connectChildClicks();
    }
}

void CqvDockWidget::setExpanded(bool expanded)
{
    // Unlike toggleExpanded() this takes the state as given. It renews the content and emits the
    // signal even when the value is unchanged.
    m_expanded = expanded;
    updateContent();
    if (m_expanded) emit signalIsExpanding(objectName(), m_index);
}

void CqvDockWidget::slotSetExpand()
{
    // A floating dock has its own window, so the scroll area is left alone.
    if (!isFloating()) fadeEnclosingScrollArea(this);
    toggleExpanded();
}

void CqvDockWidget::slotUpdateWidget()
{
    if (!m_panel || !m_placeholder) return;
    QWidget* current = widget();
    // Puts the other widget in for a moment and the current one back, which makes the dock lay out
    // its content anew without changing m_expanded.
    setWidget(current == m_panel ? m_placeholder : m_panel);
    setWidget(current);
}

void CqvDockWidget::relayout()
{
    // The placeholder takes the panel's preferred size for the swap and is flattened again
    // afterwards. The panel ends up as the content whatever m_expanded says, so this is meant for
    // an expanded dock.
    m_placeholder->resize(m_panel->sizeHint());
    setWidget(m_placeholder);
    setWidget(m_panel);
    m_placeholder->resize(m_panel->width(), 0);
    adjustSize();
}

void CqvDockWidget::fadeEnclosingScrollArea(QWidget* widget)
{
    if (CqvScrollArea* area = enclosingScrollArea(widget)) area->startFadeAnimation(area->getAnimationDuration());
}

void CqvDockWidget::slotToggleActive()
{
    m_active = !m_active;
    // A dock with layers switches them itself; updateActiveIcon has told them.
    updateActiveIcon();
    // Only a dock without layers reports the change by signal.
    if (!m_layerButtonManager && !m_layerWidget) emit signalActiveSetTo(m_active, m_index);
}

void CqvDockWidget::setActive(bool active)
{
    // An unchanged value causes no signal and no redrawing.
    if (active != m_active) slotToggleActive();
}

void CqvDockWidget::slotSetActiveSilent(QString name, int index, bool active)
{
    // The name and index let one signal reach many docks while only the one meant reacts.
    // signalActiveSetTo is not emitted here, though layers still learn the state.
    if (name != objectName() || index != m_index || active == m_active) return;
    m_active = active;
    updateActiveIcon();
}

void CqvDockWidget::slotAutoActivateRequested()
{
    // While the flag is set, a parameter change no longer switches the tool on; it is set before
    // the history is switched and when the user closes the dock.
    if (!m_autoActivateSuppressed) setActive(true);
}

void CqvDockWidget::connectAutoActivate()
{
    // Connects the panel of the moment and does nothing for other panel classes. After a panel
    // switch another call is needed for the new panel, and repeated calls do not double the
    // connection.
    if (auto* forwarding = qobject_cast<CqvSignalForwardingWidget*>(m_panel))
        connect(forwarding, &CqvSignalForwardingWidget::signalFilterUpdateFromUi, this,
            &CqvDockWidget::slotAutoActivateRequested, Qt::UniqueConnection);
}

CqvPreviewArea* CqvDockWidget::historyArea() const
{
    // Null for a dock without frame or with a frame that is not in front; the callers then leave
    // the history untouched. A non-null result also means that m_frame is set.
    return m_frame && m_frame->isFrontFrame() ? m_frame->getPreviewArea() : nullptr;
}

void CqvDockWidget::suppressAndUndoHistory(int category)
{
    CqvPreviewArea* area = historyArea();
    if (!area) return;
    // Set before the history is switched, so that parameter changes arising from it do not
    // activate the tool.
    m_autoActivateSuppressed = true;
    area->history().historySwitchOnFilterName(category);
}

void CqvDockWidget::slotActivateActionTriggered()
{
    CqvPreviewArea* area = historyArea();
    if (!area) return;
    const int name = m_frame->undo().getFilterNameFromDockWidget(this);
    const int count = m_frame->undo().getHistoryCommandCount(name);
    // m_active already holds the new state. Switched on with a count of 0, the dock brings back
    // entries the history still has or records a new one; with a count of 2 nothing is left to do.
    if (m_active) {
        if (count != 0) return;
        // Entries of this filter that were switched off come back; without any, the switching
        // on is an entry of its own.
        if (area->history().historyContainsFilterName(name)) {
            suppressAndUndoHistory(name);
        } else {
            m_frame->undo().recordOpenDockWidget(this, getTitle(), 0);
        }
        area->history().historySwitchOnLinkedFilterNames(name);
        return;
    }
    // Switched off with a count of 2, the entries of this filter and the linked ones are switched
    // off. With a count of 0 only histogram and gradation still have linked entries switched off.
    if (count > 0) {
        m_autoActivateSuppressed = true;
        area->history().historySwitchOffFilterName(name);
        area->history().historySwitchOffLinkedFilterNames(name);
    } else if (name == kHistoryHistogram || name == kHistoryGradation) {
        area->history().historySwitchOffLinkedFilterNames(name);
    }
}

void CqvDockWidget::slotCloseByUser()
{
    // A closed panel stays off: its history entries are switched off and the dock is held.
    if (m_frame) m_autoActivateSuppressed = true;
    if (CqvPreviewArea* area = historyArea())
        area->history().historySwitchOffFilterName(m_frame->undo().getFilterNameFromDockWidget(this));
    if (!isFloating()) fadeEnclosingScrollArea(this);
    slotClose();
}

void CqvDockWidget::slotClose()
{
    // Every layered dock asks for the reset under the common prefix, so "qvScc_abc" is sent as
    // "qvScc_". Both signals go out before close(), while the dock still exists.
    const QString name = objectName().startsWith(kLayeredPrefix) ? kLayeredPrefix : objectName();
    emit signalResetFilterParameter(name, m_index, m_frame);
    emit signalResetShowiQLRWarning();
    close();
}

void CqvDockWidget::setMarked(bool marked)
{
    if (m_markable) m_titleBar->setMarked(marked);
    // Marking tells the preview even when the dock cannot show a mark; unmarking tells it nothing.
    if (marked) emitShowFilterParameter();
}

void CqvDockWidget::unmarkSiblingDockWidgets()
{
    if (!parentWidget()) return;
    // Only docks with the same direct parent count as siblings. setMarked(false) emits nothing, so
    // the preview hears of the newly marked dock alone.
    for (CqvDockWidget* sibling : parentWidget()->findChildren<CqvDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling != this) sibling->setMarked(false);
}

void CqvDockWidget::mousePressEvent(QMouseEvent*)
{
    // Any mouse button counts. Clicks on the listed child controls reach the same slot through
    // connectChildClicks().
    slotHandleMousePressEvent();
}

void CqvDockWidget::slotHandleMousePressEvent()
{
    if (m_markable && !isMarked()) {
        unmarkSiblingDockWidgets();
        setMarked(true);
        return;  // setMarked(true) has told the preview
    }
    // Reached when the dock is marked already or cannot be marked: the preview is still told, as
    // the current layer may have changed.
    emitShowFilterParameter();
}

void CqvDockWidget::emitShowFilterParameter()
{
    // A layered dock names its current layer in the id, other docks use their object name.
    const QString id = m_layerButtonManager
        ? NqvControlId::makeControlId(kLayeredPrefix, m_layerButtonManager->currentLayer())
        : objectName();
    emit signalShowFilterParameterInPreview(id, m_index, m_frame);
}

void CqvDockWidget::connectChildClicks()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        for (const SqvClickSource& source : kClickSources) {
            if (!child->inherits(source.className)) continue;
            // The unique connection lets this run again after each change of the panel without one
            // click arriving twice. Only children that exist now are covered.
            connect(child, source.signal, this, SLOT(slotHandleMousePressEvent()), Qt::UniqueConnection);
            break;
        }
    }
}

void CqvDockWidget::findExpertButton()
{
    // Matches any object name containing "_exp_PBN", such as "abc_exp_PBN2"; the first button
    // found is used.
    const QRegularExpression pattern(QStringLiteral("^.*_exp_PBN.*$"));
    m_expertButton = nullptr;
    for (QAbstractButton* button : m_panel->findChildren<QAbstractButton*>()) {
        if (!pattern.match(button->objectName()).hasMatch()) continue;
        m_expertButton = button;
        // This connection is not a unique one, so the search must run just once per panel, or a
        // click would be handled twice.
        connect(button, &QAbstractButton::clicked, this, &CqvDockWidget::slotAdaptForExpertMode);
        break;
    }
}

void CqvDockWidget::setDefaultMode(bool defaultMode)
{
    if (!m_expertButton || !m_expertButton->isEnabled()) return;
    const bool wanted = !defaultMode;
    // setChecked() emits nothing when the state already fits, so the widgets are then shown or
    // hidden directly. Default mode true means the button is to be unchecked.
    if (m_expertButton->isChecked() == wanted)
        setExpertWidgetsVisible(m_expertButton, wanted);
    else
        m_expertButton->setChecked(wanted);
}

void CqvDockWidget::slotAdaptForExpertMode(bool expert)
{
    fadeEnclosingScrollArea(this);
    // Leaving expert mode only fades; entering it sets the panel again and reports the dock as
    // expanding.
    if (!expert) return;
    if (CqvScrollArea* area = enclosingScrollArea(this)) area->suppressBottomAnchor();
    setWidget(m_panel);
    emit signalIsExpanding(objectName(), m_index);
}

void CqvDockWidget::slotSetFloating()
{
    fadeEnclosingScrollArea(this);
    // A command set from outside takes over the floating and receives the wanted state; without
    // one the dock floats itself.
    if (m_floatCommand)
        m_floatCommand(!isFloating());
    else
        setFloating(!isFloating());
}

void CqvDockWidget::slotAdaptFloatAction(bool isFloating)
{
    // A held left button means the dock is being dragged out. The float button acts on release,
    // and slotSetFloating() has already started the fade there.
    if (isFloating && QApplication::mouseButtons() == Qt::LeftButton) fadeEnclosingScrollArea(this);
    if (!m_floatAction) return;
    m_floatAction->setIcon(isFloating ? m_dockIcon : m_floatIcon);
    m_floatAction->setToolTip(isFloating ? m_dockTip : m_floatTip);
}

void CqvDockWidget::slotTopLevelChanged(bool floating)
{
    // Read before the changes below, which alter the panel's policy.
    const QSizePolicy policy = m_panel->sizePolicy();
    if (floating) {
        // A centre that lies on no screen falls back to the primary one.
        QScreen* screen = QGuiApplication::screenAt(geometry().center());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            // The 20 pixels serve only the test: a dock that fits when shifted down is not moved.
            // With the area ending at 1079, a dock from 500 to 1099 is tested at 1119, gets dy =
            // -40 and ends at 1059, 20 above the edge.
            const QRect moved = geometry().translated(0, kFloatOffset);
            int dy = 0, dx = 0;
            if (moved.top() < area.top()) dy = area.top() - moved.top();
            else if (moved.bottom() > area.bottom()) dy = area.bottom() - moved.bottom();
            if (moved.left() < area.left()) dx = area.left() - moved.left();
            else if (moved.right() > area.right()) dx = area.right() - moved.right();
            if (dx || dy) move(pos() + QPoint(dx, dy));
        }
        // A floating dock is never left collapsed.
        if (!m_expanded) toggleExpanded();
        if (objectName() == kNavigator) {
            adjustSize();
        } else if (policy.horizontalPolicy() != QSizePolicy::MinimumExpanding) {
            // Panels that do not expand in width get 330 as a lower limit and can still be wider.
            m_panel->setMinimumWidth(kFloatingWidth);
        } else {
            // The Fixed policy is also the sign by which docking again recognises a panel whose
            // width has to be released. The densitometer gets the policy but keeps its own width.
            m_panel->setSizePolicy(QSizePolicy::Fixed, policy.verticalPolicy());
            if (objectName() != kDensitometer) m_panel->setFixedWidth(kFloatingWidth);
        }
        emit signalIsExpanding(objectName(), m_index);
        return;
    }
    if (policy.horizontalPolicy() == QSizePolicy::Fixed) {
        m_panel->setSizePolicy(QSizePolicy::MinimumExpanding, policy.verticalPolicy());
        // setFixedWidth() set both limits, so both are lifted, or the panel would stay 330 wide in
        // the column.
        m_panel->setMinimumWidth(0);
        m_panel->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (isMarked()) {
        emit signalIsExpanding(objectName(), m_index);
    } else {
        if (CqvScrollArea* area = enclosingScrollArea(this)) area->suppressBottomAnchor();
    }
}
