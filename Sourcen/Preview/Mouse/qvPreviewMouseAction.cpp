#include "Preview/Mouse/qvPreviewMouseAction.h"

#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

int CqvPreviewMouseAction::typeUnlessWizard(const CqvPreviewMouseContext* area, int type, bool frameStepAllowed)
{
    // State 1: a wizard step that edits no frames; state 2: its frame step, which lets the
    // front frame be edited but opens and activates none.
    const int state = area ? area->mouse().getWorkflowWizardState() : 0;
    if (state == 0) return type;
    return frameStepAllowed && state == 2 ? type : None;
}

CqvPreviewMouseAction_DrawRectForZoomScale::CqvPreviewMouseAction_DrawRectForZoomScale(
    CqvPreviewMouseContext* area, const CqvPointD& position)
    : CqvPreviewMouseAction(area, position, DrawRectForZoomScale)
{
    if (!area) return;
    area->zoom().setPendingZoomRectAround(position);
    area->slotDrawScanFrames();
}
