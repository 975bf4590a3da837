/*
 * Keeps track of docks by name in three places: weak pointers to the live widgets, the saved
 * states and the list of open names, the latter two held by the base class. Registering enters the
 * pointer and the name, while removal clears all three. Live states come from one reader function
 * shared by all containers, and without it the saved states are used.
 */
#include "Scan/qvDockWidgetContainer.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <algorithm>

CqvDockWidgetContainer& CqvDockWidgetContainer::operator=(const CqvDockWidgetContainer& other)
{
    // Copies the base class part; the pointers to live widgets stay those of the target.
    CqvDockWidgetStates::operator=(other);
    return *this;
}

CqvDockWidgetContainer::~CqvDockWidgetContainer() = default;

namespace {
CqvDockWidgetContainer::OpenDockReader openDockReader = nullptr;
} // namespace

void CqvDockWidgetContainer::registerOpenDockReader(OpenDockReader reader)
{
    openDockReader = reader;
}

QList<SqvDialogItemState> CqvDockWidgetContainer::currentDialogStates() const
{
    // Entries of deleted widgets remain in the map with a null pointer, so a filled map alone does
    // not prove an open dock.
    const bool onScreen
        = std::any_of(mOpenDocks.cbegin(), mOpenDocks.cend(), [](const QPointer<QObject>& dock) { return !dock.isNull(); });
    return onScreen && openDockReader ? openDockReader(*this) : getStates();
}

QList<SqvDialogItemState> CqvDockWidgetContainer::openDockStates() const
{
    return openDockReader ? openDockReader(*this) : QList<SqvDialogItemState>();
}

void CqvDockWidgetContainer::clear()
{
    mOpenDocks.clear();
    CqvDockWidgetStates::clear();
}

QObject* CqvDockWidgetContainer::getDockWidget(const QString& dockName) const
{
    return mOpenDocks.value(dockName).data();
}

bool CqvDockWidgetContainer::hasDockEntry(const QString& dockName) const
{
    // Asks the name list, not the map, so a name can be present while getDockWidget returns null.
    return getOpenDialogNames().contains(dockName);
}

void CqvDockWidgetContainer::registerDockWidget(const QString& dockName, QObject* widget)
{
    // Replaces an earlier widget of the same name; the weak pointer does not take ownership.
    mOpenDocks.insert(dockName, widget);
    addOpenDialogName(dockName);
}

void CqvDockWidgetContainer::removeDockEntry(const QString& dockName)
{
    if (mOpenDocks.isEmpty() && getStates().isEmpty() && getOpenDialogNames().isEmpty()) return;
    mOpenDocks.remove(dockName);
    removeStates(dockName);
    QStringList open = getOpenDialogNames();
    open.removeAll(dockName);
    setOpenDialogNames(open);
}

void CqvDockWidgetContainer::closeAllDocks()
{
    // A closing dock removes its own entry from the states: the loop walks a copy of them.
    const auto states = getStates();
    for (const SqvDialogItemState& state : states) {
        QObject* widget = getDockWidget(state.name);
        // Widgets close through their slot so that a dock widget and a plain test object
        // answer alike.
        if (widget) QMetaObject::invokeMethod(widget, "close");
    }
    clear();
}

bool CqvDockWidgetContainer::closeDock(const QString& dockName)
{
    // The entry goes first: a dock that reports its closing finds nothing left to remove.
    const QPointer<QObject> widget = mOpenDocks.value(dockName);
    // Without a live widget nothing is removed, so the name and saved state stay.
    if (!widget) return false;
    removeDockEntry(dockName);
    QMetaObject::invokeMethod(widget.data(), "close");
    return true;
}

SqvDialogItemState CqvDockWidgetContainer::getDialogState(const QString& dockName) const
{
    const auto it = findState(dockName);
    if (it != getStates().end()) return *it;
    // The empty name tells the caller that no state was found.
    return SqvDialogItemState(QString(), false, true, false, true, false, QRect());
}

bool CqvDockWidgetContainer::addStateIfMissing(const SqvDialogItemState& state)
{
    // Returning here leaves an existing state of that name unchanged.
    if (findState(state.name) != getStates().end()) return false;
    QList<SqvDialogItemState> states = getStates();
    states.append(state);
    setStates(states);
    return true;
}

void CqvDockWidgetContainer::removeStates(const QString& dockName)
{
    QList<SqvDialogItemState> states = getStates();
    // Removes every state of that name, not just the first.
    states.erase(std::remove_if(states.begin(), states.end(),
                     [&](const SqvDialogItemState& s) { return s.name == dockName; }),
        states.end());
    setStates(states);
}
