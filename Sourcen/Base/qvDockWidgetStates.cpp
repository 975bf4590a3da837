/*
 * Replaces, clears and searches the dock dialog states and the list of open dialog names, two
 * lists that are set independently.
 */
#include "Base/qvDockWidgetStates.h"

#include <algorithm>

CqvDockWidgetStates::~CqvDockWidgetStates() = default;

void CqvDockWidgetStates::clear()
{
    mOpenDialogNames.clear();
    mStates.clear();
}

void CqvDockWidgetStates::setStates(const QList<SqvDialogItemState>& states)
{
    if (&states != &mStates) mStates = states;
}

void CqvDockWidgetStates::setOpenDialogNames(const QStringList& names)
{
    if (&names != &mOpenDialogNames) mOpenDialogNames = names;
}

QList<SqvDialogItemState>::const_iterator CqvDockWidgetStates::findState(const QString& name) const
{
    // The first match wins; without one the result is mStates.cend(), which must not be
    // dereferenced.
    return std::find_if(mStates.cbegin(), mStates.cend(),
        [&name](const SqvDialogItemState& state) { return state.name == name; });
}
