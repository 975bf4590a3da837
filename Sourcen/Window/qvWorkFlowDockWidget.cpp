/*
 * Builds the workflow dock, turns each docking or floating change into a pair of signals, and
 * switches the dock's child widgets on or off.
 */
#include "Window/qvWorkFlowDockWidget.h"

#include "Render/qvCursors.h"

#include <QtCore/QTimer>

namespace {
constexpr int kSettleMs = 300;
}

CqvWorkFlowDockWidget::CqvWorkFlowDockWidget(QWidget* content, QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("Settings"));
    // Without DockWidgetClosable the user gets no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable
        | QDockWidget::DockWidgetVerticalTitleBar);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWidget(content);
    setCursor(getCursor(1, 0));
    connect(this, &QDockWidget::topLevelChanged, this, &CqvWorkFlowDockWidget::slotTopLevelChanged);
}

void CqvWorkFlowDockWidget::slotTopLevelChanged()
{
    emit signalTopLevelWillChange();
    // One timer per change: a second change after 100 ms gives end signals at 300 and 400 ms.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        emit signalTopLevelHasChanged();
        timer->deleteLater();
    });
    timer->start(kSettleMs);
}

void enableWidgetsExcept(CqvWorkFlowDockWidget* dock, bool enabled, const QList<QWidget*>& exceptions)
{
    if (!dock) return;
    // Qt keeps children of a disabled parent disabled, so an exception's ancestors below the dock
    // must be listed too.
    for (QWidget* widget : dock->findChildren<QWidget*>())
        if (!exceptions.contains(widget)) widget->setEnabled(enabled);
}
