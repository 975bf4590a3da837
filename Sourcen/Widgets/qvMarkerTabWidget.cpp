/*
 * Filters the tab bar's events so that a press toggles a marker, while the bar itself still
 * switches to tabs from 1 on. For those tabs signalTabClicked goes out before signalTabActivated.
 */
#include "Widgets/qvMarkerTabWidget.h"

#include "Base/qvLogFile.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabBar>

CqvMarkerTabWidget::CqvMarkerTabWidget(QWidget* parent) : QTabWidget(parent) {}

void CqvMarkerTabWidget::initTabClicker()
{
    QTabBar* bar = tabBar();
    if (!bar) {
        qvDebug("CqvMarkerTabWidget::initTabClicker() Could not install event-filter on tab-bar!");
        return;
    }
    bar->installEventFilter(this);
}

void CqvMarkerTabWidget::slotDeActivateTab(int index)
{
    if (index < -1 || index >= count()) return;
    mActiveMarker = index == mActiveMarker ? -1 : index;
    emit signalTabActivated(mActiveMarker);
}

bool CqvMarkerTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    QTabBar* bar = tabBar();
    if (watched != bar) return QTabWidget::eventFilter(watched, event);
    // Swallowed, so the wheel over the bar does not change the current tab.
    if (event->type() == QEvent::Wheel) return true;
    if (event->type() != QEvent::MouseButtonPress) return false;
    const int index = bar->tabAt(static_cast<QMouseEvent*>(event)->pos());
    if (index >= 1) emit signalTabClicked(index);
    if (index == 0) {
        mActiveMarker = -1;
        emit signalTabActivated(-1);
        // The bar never sees this press, so the current tab stays.
        return true;
    }
    // A press beside the tabs gives index -1, which clears the marker.
    slotDeActivateTab(index);
    return false;
}
