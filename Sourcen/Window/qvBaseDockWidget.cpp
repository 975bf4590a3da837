#include "Window/qvBaseDockWidget.h"

#include "Scan/qvDockWidgetContainer.h"

#include "Base/qvLogFile.h"
#include "Render/qvCursors.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDockWidgetTitleBar.h"

#include <QtGui/QCloseEvent>

namespace {
// The selective-colour-to-grey dialog closes without being switched off.
const QString kKeptActive = QStringLiteral("qvMzwr");
}

CqvBaseDockWidget::CqvBaseDockWidget(
    const QString& name, const QString& title, QWidget* panel, int order, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_title(title), m_panel(panel), m_order(order)
{
    init(name);
}

void CqvBaseDockWidget::init(const QString& name)
{
    if (m_initialised) return;
    if (!m_panel) {
        qvDebug("CqvBaseDockWidget::init : Error: Given widget pointer is zero (throwing exception)!");
        throw 1;
    }
    m_panel->setCursor(getCursor(1, 0));
    // The dock owns its panel from the start: collapsed it shows its placeholder, and a panel it
    // never showed would outlive it, the navigator with its task control among them. Hidden as
    // a collapse hides it; expanding shows it.
    if (!m_panel->parentWidget()) {
        m_panel->setParent(this);
        m_panel->hide();
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    m_placeholder = new QWidget(this);
    m_placeholder->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleBar = new CqvDockWidgetTitleBar(m_title, this);
    setCursor(getCursor(1, 0));
    m_initialised = true;
}

CqvBaseDockWidget* CqvBaseDockWidget::clone(CqvScanFrame*) const
{
    return nullptr;
}

void CqvBaseDockWidget::closeEvent(QCloseEvent* event)
{
    const bool keepActive = objectName() == kKeptActive;
    if (!keepActive) setActive(false);
    emit signalIsClosing(objectName(), getIndex(), getScanFrame());
    if (!keepActive) QDockWidget::closeEvent(event);
}

QList<SqvDialogItemState> dialogStatesOfOpenDocks(const CqvDockWidgetContainer& container)
{
    QList<SqvDialogItemState> states;
    for (const QString& name : container.getOpenDialogNames()) {
        const auto* dock = qobject_cast<const CqvBaseDockWidget*>(container.getDockWidget(name));
        if (!dock) continue;
        SqvDialogItemState state(name, dock->canBeActivated(), dock->isExpanded(), dock->isClosable(),
            dock->isDefaultMode(), dock->isFloating(), dock->geometry());
        // The docks of a frame at the back are hidden by the window, not by the user: they keep
        // what was recorded. A dock not shown yet is not hidden either.
        const bool hiddenByHand = dock->isHidden() && dock->testAttribute(Qt::WA_WState_ExplicitShowHide);
        state.visible = dock->property(CqvBaseDockWidget::kHiddenAtTheBack).toBool()
            ? container.getDialogState(name).visible
            : !hiddenByHand;
        states.append(state);
    }
    return states;
}

namespace {
// The frame files below the window layer record the open docks through the container.
const bool openDockReaderRegistered
    = (CqvDockWidgetContainer::registerOpenDockReader(&dialogStatesOfOpenDocks), true);
} // namespace
