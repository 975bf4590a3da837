/*
 * Swallows wheel events on the tab bar through an event filter: returning true stops their
 * delivery, other events pass.
 */
#include "Dialog/qvNonScrollableTabBarTabWidget.h"

#include <QtCore/QEvent>
#include <QtWidgets/QTabBar>

CqvNonScrollableTabBarTabWidget::CqvNonScrollableTabBarTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

bool CqvNonScrollableTabBarTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    return event->type() == QEvent::Wheel && qobject_cast<QTabBar*>(watched);
}
