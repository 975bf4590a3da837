/*
 * Owns the started actions in the order they came; they leave the list through removeAction(),
 * which deletes a free action at once and leaves a busy one to its delivery.
 */
#include "Preview/Bitmaps/qvPreviewActionList.h"

#include "Preview/Bitmaps/qvPreviewAction.h"

CqvPreviewActionList::~CqvPreviewActionList()
{
    clear();
}

void CqvPreviewActionList::addAction(CqvPreviewAction* action)
{
    removeFinishedActions();
    if (!action) return;
    // An action that finishes inside start() is still kept; the next purge takes it.
    action->start();
    mActions.push_back(action);
}

void CqvPreviewActionList::removeActionsOfType(int type)
{
    for (auto it = mActions.begin(); it != mActions.end();) {
        if ((*it)->getActionType() == type) {
            removeAction(*it);
            // The pointer may already dangle here; erase() only drops it and gives the next
            // position.
            it = mActions.erase(it);
        } else {
            ++it;
        }
    }
}

void CqvPreviewActionList::removeFinishedActions()
{
    for (auto it = mActions.begin(); it != mActions.end();) {
        if ((*it)->isFinished()) {
            removeAction(*it);
            it = mActions.erase(it);
        } else {
            ++it;
        }
    }
}

void CqvPreviewActionList::clear()
{
    // Taken out first: a destructor may call back into the list.
    std::list<CqvPreviewAction*> actions;
    actions.swap(mActions);
    for (CqvPreviewAction* action : actions) removeAction(action);
}

void CqvPreviewActionList::removeAction(CqvPreviewAction* action)
{
    if (!action->cancelIfBusy()) delete action;
}
