/*
 * Shows a logo as a dock's title and decides which mouse events travel on to the parent. Press,
 * release and move are marked ignored so that they propagate, while a double click stops here.
 */
#include "Paginor/DockWidgetTitleBar.h"

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace paginor {

DockWidgetTitleBar::DockWidgetTitleBar(QWidget* parent)
    : ClickSenderWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(QStringLiteral(":/Paginor/Graphics/QV Paginor large.svg")).pixmap(117, 40));
    logo->setFixedSize(117, 40);
    logo->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    layout->addWidget(logo);
}

QSize DockWidgetTitleBar::sizeHint() const
{
    // Follows the parent's width, or 100 without a parent.
    return QSize(parentWidget() ? parentWidget()->width() : 100, 50);
}

QSize DockWidgetTitleBar::minimumSizeHint() const
{
    return sizeHint();
}

void DockWidgetTitleBar::mousePressEvent(QMouseEvent* event)
{
    ClickSenderWidget::mousePressEvent(event);
    // Set after the base handler, so that nothing done there to the accepted flag can keep the
    // event from the parent.
    event->ignore();
}

void DockWidgetTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    event->ignore();
}

void DockWidgetTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    // A QDockWidget that received the double click would toggle between docked and floating.
    event->accept();
}

void DockWidgetTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    event->ignore();
}

} // namespace paginor
