#pragma once

#include "Scan/qvDockWidgetContainer.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvScanFrame;
class QWidget;

// The dock dialogs of one scan frame: the states the window reopens them from, the docks open
// for the frame now, and whether the window still has to lay them out again. Built by the
// frame in its constructor; a copy of the frame takes the states and open names, never the
// open docks.
class CqvScanFrameDocks
{
public:
    explicit CqvScanFrameDocks(CqvScanFrame& frame);
    CqvScanFrameDocks(const CqvScanFrameDocks& other, CqvScanFrame& owner);
    CqvScanFrameDocks(const CqvScanFrameDocks&) = delete;
    CqvScanFrameDocks& operator=(const CqvScanFrameDocks&) = delete;

    const CqvDockWidgetContainer& getDockWidgetContainer() const { return mDockList; }
    const QList<SqvDialogItemState>& getStates() const { return mDockList.getStates(); }
    void setStates(const QList<SqvDialogItemState>& states) { mDockList.setStates(states); }
    const QStringList& getOpenDialogNames() const { return mDockList.getOpenDialogNames(); }
    // Appends a state unless one of that name exists; true when it was appended.
    bool addStateIfMissing(const SqvDialogItemState& state) { return mDockList.addStateIfMissing(state); }
    void removeStates(const QString& dockName) { mDockList.removeStates(dockName); }
    bool hasState(const QString& dockName) const { return mDockList.findState(dockName) != getStates().end(); }
    // The other frame's state of that dock replaces this frame's one, or is appended; nothing
    // when the other frame has none.
    void copyStateFrom(const CqvScanFrameDocks& source, const QString& dockName);

    QObject* getDockWidget(const QString& dockName) const { return mDockList.getDockWidget(dockName); }
    bool hasDockEntry(const QString& dockName) const { return mDockList.hasDockEntry(dockName); }
    void registerDockWidget(const QString& dockName, QObject* widget) { mDockList.registerDockWidget(dockName, widget); }
    void removeDockEntry(const QString& dockName) { mDockList.removeDockEntry(dockName); }
    void closeAllDocks() { mDockList.closeAllDocks(); }
    SqvDialogItemState getDialogState(const QString& dockName) const { return mDockList.getDialogState(dockName); }
    // The window records the states of the docks it shows for the frame.
    void setDialogStates(const QList<SqvDialogItemState>& states) { mDockList.setStates(states); }
    // The records of the docks open for the frame as they stand now (floating, geometry) replace
    // their stored ones; the records of docks that are not open stay.
    void refreshDockStates();
    // Closes the frame's open dock of that dialog and forgets its entry; nothing when none is open.
    void closeDialog(const QString& dockName) { mDockList.closeDock(dockName); }
    // The records a file keeps of the dialogs (see CqvDockWidgetContainer::currentDialogStates).
    QList<SqvDialogItemState> currentDialogStates() const { return mDockList.currentDialogStates(); }
    // A reset: the options' persistent dialog preset when there is one, always the picture
    // settings, and the negative conversion's dialog for a negative.
    void resetToPreset(bool negative);

    bool isDockLayoutPending() const { return mDockLayoutPending; }
    // The window has reopened the saved docks.
    void clearDockLayoutPending() { mDockLayoutPending = false; }
    // The states changed under the docks: the next restore opens the docks of the states again.
    void setDialogStatesChanged() { mDockLayoutPending = true; }
    // Asks the window to open the docks of the frame's states (only a front frame is heard).
    void reopenDialogs();
    // Asks the window to reopen the frame's docks when their states changed.
    void applyPendingDockLayout();

    static bool hasFilterDialog(const QString& controlID);
    // Appends the states of the filter's dialogs (no test for existing ones).
    void addFilterDialogStates(const QString& controlID);
    QWidget* getFilterSettingWidget(const QString& controlID, int level) const;

private:
    CqvScanFrame& mFrame;
    CqvDockWidgetContainer mDockList;
    bool mDockLayoutPending = true;
};
