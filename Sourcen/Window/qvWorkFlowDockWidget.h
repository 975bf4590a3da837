#pragma once

#include <QtCore/QList>
#include <QtWidgets/QDockWidget>

// The dock that carries the workflow column of the main window. Around a change between docked
// and floating it announces the change at once and again 300 ms later, so that the preview
// window can freeze its layout meanwhile.
class CqvWorkFlowDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    CqvWorkFlowDockWidget(QWidget* content, QWidget* parent = nullptr);

signals:
    void signalTopLevelWillChange();
    void signalTopLevelHasChanged();

public slots:
    void slotTopLevelChanged();
};

// Enables or disables every widget below the dock that is not among the exceptions.
void enableWidgetsExcept(CqvWorkFlowDockWidget* dock, bool enabled, const QList<QWidget*>& exceptions);
