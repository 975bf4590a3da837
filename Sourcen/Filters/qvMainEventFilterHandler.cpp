/*
 * Fans the modifier keys out to the registered buttons, panels and curve widgets and to the
 * preview. eventFilter hands key events to handleKeyEvent, which asks for the light table's state
 * and passes Shift and Alt to methods of their own. While the light table is active, keys leave
 * its action's icon alone; a change of the application's activation sets the icon from the state.
 * The client lists hold plain pointers, so a client must unregister before it is destroyed.
 */
#include "Filters/qvMainEventFilterHandler.h"

#include "Filters/qvAltResetButton.h"
#include "Filters/qvShiftResetButton.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>

#include <atomic>

namespace {
// Null and listed items are dropped, so one unregister call, which removes a single entry, is
// enough.
template<class T>
void addUnique(QList<T*>& list, T* item)
{
    if (item && !list.contains(item)) list.append(item);
}

// Set while the handler lives; read by panels destroyed at exit (see exists()).
std::atomic<bool> handlerExists {false};
} // namespace

CqvMainEventFilterHandler::CqvMainEventFilterHandler()
{
    handlerExists = true;
}

CqvMainEventFilterHandler::~CqvMainEventFilterHandler()
{
    handlerExists = false;
}

// Static and answered from a flag outside the object, so it can be asked after the handler has
// been destroyed.
bool CqvMainEventFilterHandler::exists()
{
    return handlerExists.load();
}

bool CqvMainEventFilterHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (m_disabled) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKeyEvent(static_cast<QKeyEvent*>(event));
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
        // A modifier released while another program has the focus is not seen here; without this
        // the Alt or Shift icon would stay.
        if (m_zrxAction) setZRXIcon(isLightTableActive() ? EqvZRXIcon_Active : EqvZRXIcon_Normal);
        return false;
    default:
        return false;
    }
}

bool CqvMainEventFilterHandler::handleKeyEvent(QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    const bool zrxActive = isLightTableActive();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Space:
        // A release yields false before the preview is asked, so it goes on to the focused widget.
        return m_previewWidget && press && m_previewWidget->forwardKeyPress(Qt::Key_Space);
    case Qt::Key_Escape:
        if (!press) emit signalEscapeReleased();
        return false;
    case Qt::Key_Shift:
        handleShift(press, modifiers, zrxActive);
        return false;
    case Qt::Key_Control:
        if (m_previewWidget) {
            // The cursor shows one modifier at a time: Control with Shift held gives the plain
            // cursor, and so does letting go of Control.
            m_previewWidget->updateToolCursor(
                press && !(modifiers & Qt::ShiftModifier) ? Qt::ControlModifier : Qt::NoModifier);
        }
        return false;
    case Qt::Key_Alt:
        handleAlt(press, modifiers, zrxActive);
        return false;
    default:
        return false;
    }
}

// The buttons follow the press alone, while the curve widgets get the event's modifiers and so see
// combinations. The icon and the preview's cursor ignore Shift when it comes together with Alt or
// Control respectively.
void CqvMainEventFilterHandler::handleShift(bool press, Qt::KeyboardModifiers modifiers, bool zrxActive)
{
    for (CqvShiftResetButton* button : m_shiftResetButtons) button->setModifierIcon(press);
    for (CqvModifierCursorWidget* widget : m_tonqCurveUIs) widget->updateModifierCursor(modifiers);
    if (!zrxActive && m_zrxAction)
        setZRXIcon(press && !(modifiers & Qt::AltModifier) ? EqvZRXIcon_Shift : EqvZRXIcon_Normal);
    if (m_previewWidget) {
        m_previewWidget->updateToolCursor(
            press && !(modifiers & Qt::ControlModifier) ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

void CqvMainEventFilterHandler::handleAlt(bool press, Qt::KeyboardModifiers modifiers, bool zrxActive)
{
    // Unlike Space, Alt is forwarded on release too, and the event still travels on, because
    // handleKeyEvent returns false for it.
    if (m_previewWidget) {
        if (press)
            m_previewWidget->forwardKeyPress(Qt::Key_Alt);
        else
            m_previewWidget->forwardKeyRelease(Qt::Key_Alt);
    }
    for (CqvAltResetButton* button : m_altResetButtons) button->setModifierIcon(press);
    for (CqvAltKeyPanel* panel : m_gradationInterfaces) panel->setAltPressed(press);
    for (CqvModifierCursorWidget* widget : m_gradCurveUIs) widget->updateModifierCursor(modifiers);
    for (CqvModifierCursorWidget* widget : m_tonqCurveUIs) widget->updateModifierCursor(modifiers);
    if (!zrxActive && m_zrxAction)
        setZRXIcon(press && !(modifiers & Qt::ShiftModifier) ? EqvZRXIcon_Alt : EqvZRXIcon_Normal);
}

bool CqvMainEventFilterHandler::isLightTableActive() const
{
    return m_lightTableController && m_lightTableController->isActive();
}

void CqvMainEventFilterHandler::setZRXIcon(int index)
{
    // The icon list is empty until setZRXAction has run, hence the check of the size; the action
    // reads as null once its window has deleted it.
    if (m_zrxAction && index < m_zrxIcons.size()) m_zrxAction->setIcon(m_zrxIcons.at(index));
}

void CqvMainEventFilterHandler::setFilterDisabled(bool disabled)
{
    m_disabled = disabled;
}

void CqvMainEventFilterHandler::setPreviewWidget(CqvKeyForwardingPreview* preview)
{
    m_previewWidget = preview;
}

void CqvMainEventFilterHandler::setZRXAction(
    QAction* action, const QIcon& normal, const QIcon& active, const QIcon& alt, const QIcon& shift)
{
    m_zrxAction = action;
    m_zrxIcons = {normal, active, alt, shift};
}

void CqvMainEventFilterHandler::setLightTableController(CqvLightTableActivity* controller)
{
    m_lightTableController = controller;
}

void CqvMainEventFilterHandler::registerAltResetButton(CqvAltResetButton* button)
{
    if (button) m_altResetButtons.append(button);
}

void CqvMainEventFilterHandler::unregisterAltResetButton(CqvAltResetButton* button)
{
    // Takes out one entry: a button registered twice needs two calls and is still notified until
    // the second.
    m_altResetButtons.removeOne(button);
}

void CqvMainEventFilterHandler::registerShiftResetButton(CqvShiftResetButton* button)
{
    if (button) m_shiftResetButtons.append(button);
}

void CqvMainEventFilterHandler::unregisterShiftResetButton(CqvShiftResetButton* button)
{
    m_shiftResetButtons.removeOne(button);
}

void CqvMainEventFilterHandler::registerGradationInterface(CqvAltKeyPanel* panel)
{
    addUnique(m_gradationInterfaces, panel);
}

void CqvMainEventFilterHandler::unregisterGradationInterface(CqvAltKeyPanel* panel)
{
    m_gradationInterfaces.removeOne(panel);
}

// Widgets in this list have their cursor updated on Alt; those of registerTonqCurveUI on Shift as
// well.
void CqvMainEventFilterHandler::registerGradCurveUI(CqvModifierCursorWidget* widget)
{
    addUnique(m_gradCurveUIs, widget);
}

void CqvMainEventFilterHandler::unregisterGradCurveUI(CqvModifierCursorWidget* widget)
{
    m_gradCurveUIs.removeOne(widget);
}

void CqvMainEventFilterHandler::registerTonqCurveUI(CqvModifierCursorWidget* widget)
{
    addUnique(m_tonqCurveUIs, widget);
}

void CqvMainEventFilterHandler::unregisterTonqCurveUI(CqvModifierCursorWidget* widget)
{
    m_tonqCurveUIs.removeOne(widget);
}
