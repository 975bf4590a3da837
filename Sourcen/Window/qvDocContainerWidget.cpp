/*
 * Copies the preview's cursor on mouse moves while the preview exists.
 */
#include "Window/qvDocContainerWidget.h"

void CqvDocContainerWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (mPreview) setCursor(mPreview->cursor());
}
