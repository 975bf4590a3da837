/*
 * Emits the signal first; QWidget then normally ignores the press, which passes to the parent.
 */
#include "Widgets/qvClickSenderWidget.h"

namespace QtAddons {

ClickSenderWidget::ClickSenderWidget(QWidget* parent) : QWidget(parent) {}

void ClickSenderWidget::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QWidget::mousePressEvent(event);
}

} // namespace QtAddons
