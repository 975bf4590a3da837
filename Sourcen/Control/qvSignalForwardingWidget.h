#pragma once

#include <QtWidgets/QWidget>

// The container of every panel's settings widget. The panel forwards its signalUpdate here, so
// that the dock showing the widget learns of a change without knowing the panel.
class CqvSignalForwardingWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void signalFilterUpdateFromUi();
};
