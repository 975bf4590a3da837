/*
 * Sets itself up once under a name taken from its parent, re-polishes when marked, and passes
 * double clicks and the hover cursor on to the parent dock.
 */
#include "Window/qvDockWidgetTitleBar.h"

#include "Render/qvCursors.h"
#include "Window/qvDockWidget.h"

#include <QtWidgets/QStyle>

CqvDockWidgetTitleBar::CqvDockWidgetTitleBar(const QString& title, QWidget* parent) : QToolBar(title, parent)
{
    init();
}

void CqvDockWidgetTitleBar::init()
{
    if (m_initialised) return;
    // The parent needs its object name before this runs: a parent "Crop" gives "CropTitleBar", no
    // parent just "TitleBar".
    setObjectName((parentWidget() ? parentWidget()->objectName() : QString()) + QStringLiteral("TitleBar"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(14, 14));
    m_doubleClickDisabled = false;
    m_initialised = true;
}

void CqvDockWidgetTitleBar::setMarked(bool marked)
{
    m_marked = marked;
    style()->unpolish(this);
    style()->polish(this);
}

void CqvDockWidgetTitleBar::addTitleBarSpacer(QToolBar* toolBar)
{
    auto* spacer = new QWidget();
    // Pushes whatever is added afterwards to the far end.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolBar->addWidget(spacer);
}

void CqvDockWidgetTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Returning without ignoring the event leaves it accepted, so the double click does not travel
    // on to the dock.
    if (m_doubleClickDisabled) return;
    if (auto* dock = qobject_cast<CqvDockWidget*>(parentWidget())) dock->fadeEnclosingScrollArea(dock);
    QToolBar::mouseDoubleClickEvent(event);
}

void CqvDockWidgetTitleBar::enterEvent(QEvent* event)
{
    QToolBar::enterEvent(event);
    if (parentWidget()) parentWidget()->setCursor(getCursor(1, 0));
}
