// The workflow wizard's state: the step list for the chosen source, task and colour mode,
// switching the wizard on and off, and what the choice of source and task sets up.
#include "Dialog/qvPreviewUI.h"

void CqvPreviewUI::slotActivateWorkflow(bool, bool) { }
void CqvPreviewUI::slotSetCurrentWorkflowSourceMode(QAction*) { }
void CqvPreviewUI::slotSetCurrentWorkflowDestMode(QAction*) { }
