/*
 * Ties the button to one action, which supplies its icon, its text and what a click does, and
 * turns a drop that carries URLs into a signal with the list of them.
 */
#include "Jobs/qvJobManagerToolButton.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAction>

CqvJobManagerToolButton::CqvJobManagerToolButton(QAction* action, QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("jobmanager_TBN"));
    if (action) {
        addAction(action);
        setDefaultAction(action);
    }
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAcceptDrops(true);
}

void CqvJobManagerToolButton::dropFiles(QDropEvent* event)
{
    if (!event || !event->mimeData() || !event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    emit signalFileInfosDropped(event->mimeData()->urls());
}
