// The workflow wizard's steps: Start, Continue, Finish and Back.
#include "Dialog/qvPreviewUI.h"

void CqvPreviewUI::slotWFSIM() { }
void CqvPreviewUI::slotWFBackwards() { }
void CqvPreviewUI::slotDoPostponedRWSAction() { }
