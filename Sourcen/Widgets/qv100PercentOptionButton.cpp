/*
 * A push button that runs its option menu itself: the press handler replaces QPushButton's own,
 * places the menu and blocks in exec until it closes.
 */
#include "Widgets/qv100PercentOptionButton.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QMenu>

Cqv100PercentOptionButton::Cqv100PercentOptionButton(QWidget* parent) : QPushButton(parent)
{
    mMenu = new QMenu(this);
    setMenu(mMenu);
}

QAction* Cqv100PercentOptionButton::addOption(const QString& text, bool state, QObject* receiver, const char* slot)
{
    QAction* action = mMenu->addAction(text);
    action->setCheckable(true);
    action->setChecked(state);
    // Connected after setChecked, so the initial state does not call the slot.
    if (receiver && slot) connect(action, SIGNAL(toggled(bool)), receiver, slot);
    return action;
}

void Cqv100PercentOptionButton::applyStyleSheet()
{
    setStyleSheet(QStringLiteral(
        "QPushButton {text-align: left; padding-left: 2px;} QPushButton:hover {text-align: left; "
        "padding-left: 2px;}QPushButton:menu-indicator {image:url(:/QV8_items/ControlParts/menu_triangle.svg);}"));
}

void Cqv100PercentOptionButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    if (mMenuShown) return;
    // Below the button, or above it when the menu would leave the desktop at the bottom.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // With a desktop height of 1080, a button 24 high at y 1000 and a menu of 100, the bottom
    // would be 1124, so the menu opens at 900.
    const int menuHeight = mMenu->sizeHint().height();
    const int desktopHeight = QApplication::desktop()->geometry().height();
    const int y = desktopHeight < topLeft.y() + menuHeight + height() ? topLeft.y() - menuHeight : topLeft.y() + height();
    setDown(true);
    mMenuShown = true;
    // exec runs a nested event loop in which the button may be deleted; members may be touched
    // afterwards only if this pointer is still set.
    QPointer<Cqv100PercentOptionButton> self(this);
    mMenu->exec(QPoint(topLeft.x(), y));
    if (!self) return;
    mMenuShown = false;
    setDown(false);
}
