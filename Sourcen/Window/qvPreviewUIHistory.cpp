// The window's part in the front frame's history: docks the user opens are recorded there.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIDocks.h"

#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"
#include "Window/qvDockWidget.h"

void CqvPreviewUIDocks::recordDockOpening(CqvScanFrame* frame, CqvDockWidget* dock, const QString& title)
{
    // Restored, reopened and requested docks leave no history entry.
    if (!mDockOpenedByUser || !frame || !dock) return;
    CqvPreviewArea* area = mUI.getPreviewArea();
    const int name = frame->undo().getFilterNameFromDockWidget(dock);
    const bool listed = area && area->history().historyContainsFilterName(name);
    if (!listed) {
        frame->undo().recordOpenDockWidget(dock, title, 0);
    } else if (frame->undo().getHistoryCommandCount(name) == 0) {
        // The filter's entries were switched off; opening its dock switches them on again.
        dock->suppressAndUndoHistory(name);
    }
}
