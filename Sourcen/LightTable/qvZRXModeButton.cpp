/*
 * A mouse release on an inactive button makes it active and announces it; the group then switches
 * the other buttons off and reports the button's list position as the new mode. Setting a state
 * from code emits nothing.
 */
#include "LightTable/qvZRXModeButton.h"

#include <QtGui/QMouseEvent>

CqvZRXModeButton::CqvZRXModeButton(QWidget* parent) : QToolButton(parent) {}

void CqvZRXModeButton::loadModeIcons()
{
    const QString name = objectName();
    m_activeIcon = QIcon(QStringLiteral(":/QV8_items/ControlParts/%1Enabled.svg").arg(name));
    m_inactiveIcon = QIcon(QStringLiteral(":/QV8_items/ControlParts/%1Disabled.svg").arg(name));
    setIconSize(QSize(18, 18));
    setIcon(m_active ? m_activeIcon : m_inactiveIcon);
}

void CqvZRXModeButton::setActive(bool active)
{
    if (active == m_active) return;
    m_active = active;
    setIcon(m_active ? m_activeIcon : m_inactiveIcon);
}

void CqvZRXModeButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    // A click on the active button changes and reports nothing, so the current mode cannot be
    // switched off.
    if (m_active) return;
    setActive(true);
    emit signalActivated();
}

CqvZRXModeButtonGroup::CqvZRXModeButtonGroup(QObject* parent) : QObject(parent) {}

void CqvZRXModeButtonGroup::addButton(CqvZRXModeButton* button)
{
    m_buttons.append(button);
    connect(button, &CqvZRXModeButton::signalActivated, this, &CqvZRXModeButtonGroup::slotButtonPressed);
}

void CqvZRXModeButtonGroup::setCurrentMode(int mode)
{
    m_currentMode = mode;
    // A mode outside the list leaves no button active, as 3 does with three buttons.
    for (int i = 0; i < m_buttons.size(); ++i) m_buttons.at(i)->setActive(i == mode);
}

void CqvZRXModeButtonGroup::slotButtonPressed()
{
    const int mode = m_buttons.indexOf(qobject_cast<CqvZRXModeButton*>(sender()));
    // Without a button of the group as sender, indexOf gives -1 and the mode stays.
    if (mode < 0) return;
    m_currentMode = mode;
    for (int i = 0; i < m_buttons.size(); ++i)
        if (i != mode) m_buttons.at(i)->setActive(false);
    emit signalButtonActivated(mode);
}
