/*
 * Follows the mouse across the whole application and takes over the first non-empty What's This
 * text on the way up from the widget under it.
 */
#include "Paginor/HelpWidget.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace paginor {

HelpWidget::HelpWidget(QWidget* parent)
    : QLabel(parent)
{
    // A filter on the application sees the events of its widgets without their having to know
    // about the help.
    qApp->installEventFilter(this);
    setWordWrap(true);
}

bool HelpWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        QWidget* widget = QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPos());
        while (widget && widget->whatsThis().isEmpty()) widget = widget->parentWidget();
        if (widget)
            setText(widget->whatsThis());
        else
            clear();
    }
    return QLabel::eventFilter(watched, event);
}

QSize HelpWidget::sizeHint() const
{
    return QSize(200, 200);
}

} // namespace paginor
