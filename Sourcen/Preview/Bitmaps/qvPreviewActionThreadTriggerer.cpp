#include "Preview/Bitmaps/qvPreviewActionThreadTriggerer.h"

#include "Preview/Bitmaps/qvPreviewAction.h"

void CqvPreviewActionThreadTriggerer::slotTriggerAction()
{
    // A busy action is never deleted, only cancelled: it is alive here.
    if (mAction) mAction->performAction();
    emit signalFinished();
}
