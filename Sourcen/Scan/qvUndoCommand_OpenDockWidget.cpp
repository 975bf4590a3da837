/*
 * Fills a history entry with the caller's icon, filter name and matching text; the panel title
 * becomes its key.
 */
#include "Scan/qvUndoCommand_OpenDockWidget.h"

#include "Scan/qvHistoryFilterNames.h"

CqvUndoCommand_OpenDockWidget::CqvUndoCommand_OpenDockWidget(
    CqvScanFrame* frame, const QIcon& icon, const int& filterName, const QString& title, int value)
    : CqvUndoCommand_DockWidgetBase(frame, title, value)
{
    setFilterName(filterName);
    setIcon(icon);
    setText(NqvHistoryFilterNames::commandText(filterName));
}
