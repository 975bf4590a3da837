#pragma once

#include "Options/qvDockWidgetStates.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QObject;

// The dock dialogs of one scan frame: their saved states and open names (the base), and the
// dock widgets that are open for the frame now, by dialog name. The widgets belong to the
// preview window; the container only looks them up and asks them to close.
class CqvDockWidgetContainer : public CqvDockWidgetStates
{
public:
    CqvDockWidgetContainer() = default;
    // A copy takes the states and open names; open widgets stay with the original.
    CqvDockWidgetContainer(const CqvDockWidgetContainer& other) : CqvDockWidgetStates(other) { }
    CqvDockWidgetContainer& operator=(const CqvDockWidgetContainer& other);
    ~CqvDockWidgetContainer() override;

    void clear() override;

    // The open widget under the name; null when none is registered or it has gone.
    QObject* getDockWidget(const QString& dockName) const;
    bool hasDockEntry(const QString& dockName) const;
    void registerDockWidget(const QString& dockName, QObject* widget);
    void removeDockEntry(const QString& dockName);
    // Closes every registered widget of the listed dialogs, then empties the lists.
    void closeAllDocks();
    // Closes the registered widget of that dialog and removes its entry; false when none was open.
    bool closeDock(const QString& dockName);
    // The stored state, or a default one with an empty name.
    SqvDialogItemState getDialogState(const QString& dockName) const;
    // Appends a state unless one of that name exists; true when it was appended.
    bool addStateIfMissing(const SqvDialogItemState& state);
    void removeStates(const QString& dockName);

    // What a file records of the dialogs: while docks of the container are on screen, the
    // records of its open docks as they stand now; else (a frame out of the front) the stored
    // records it would reopen. The window layer, which knows the dock widgets, hands down at
    // load how their records are read; without it the stored records are written.
    QList<SqvDialogItemState> currentDialogStates() const;
    // The records of the open docks only, as they stand now (none without the window layer).
    QList<SqvDialogItemState> openDockStates() const;
    using OpenDockReader = QList<SqvDialogItemState> (*)(const CqvDockWidgetContainer& container);
    static void registerOpenDockReader(OpenDockReader reader);

private:
    QMap<QString, QPointer<QObject>> mOpenDocks;
};
