#pragma once

#include "Base/qvParameterSet.h"
#include "Scan/qvScanDimensions.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QUndoStack>

#include <vector>

class CqvBaseDockWidget;
class CqvDockWidget;
class CqvScanFrame;
class CqvUndoCommand_Base;

// The scan frame's undo stack and what the history keeps beside it: the index the frame last
// stored, the dimensions saved when an edit of them starts, the history entries per filter
// name that switch the panels, and the set a filter sent for its next undo step. Built by the
// frame in its constructor; main thread only. The frame's undo slots hand their recordings to
// it, so that the connections made by name stay on the frame.
class CqvScanFrameUndo
{
public:
    explicit CqvScanFrameUndo(CqvScanFrame& frame) : mFrame(frame) { }
    CqvScanFrameUndo(const CqvScanFrameUndo&) = delete;
    CqvScanFrameUndo& operator=(const CqvScanFrameUndo&) = delete;

    // A copy takes the other frame's saved dimensions, not its stack.
    void copyDimensionSnapshotFrom(const CqvScanFrameUndo& other) { mDimensionSnapshot = other.mDimensionSnapshot; }
    // The frame's reset: no stored index, no pipette edit, no history selection.
    void reset();

    QUndoStack* getUndoStack() { return &mUndoStack; }
    // Empties the undo stack, and the preview's history first when it shows this frame.
    void clearHistory();
    // Before the frame goes: a front frame clears its history, and the preview's history
    // forgets the frame.
    void leaveHistory();
    // Pushes a command whose change is already made (its first redo does nothing); the stack
    // takes it over. Null does nothing.
    void pushUndoCommand(CqvUndoCommand_Base* command);
    // A change that makes no step of its own (an Alt-drag copy moved to its place): the
    // history's last entry, or the original one while the history is empty, takes its picture
    // again from the next output.
    void addChangeToHistory();
    // The undo-stack index as the frame last stored it (after a push, or queued after an undo
    // or redo).
    int getUndoIndex() const { return mUndoIndex; }
    void storeUndoIndex() { mUndoIndex = mUndoStack.index(); }
    // The history thread's picture goes to the command at that stack index and to the history's
    // newest entry; the frame's first picture becomes the history's "Original".
    void giveHistoryThumbnailToCommand(int index);
    void giveOriginalThumbnailToHistory();
    // Records the opening or switching on of a filter panel as a history entry, for the panels
    // that have no filter edits of their own to show (the front frame with a resolution only).
    void recordOpenDockWidget(CqvBaseDockWidget* dockWidget, const QString& title, int value);
    // The history filter name of a panel (0 for none), the open panel of a filter name (null
    // for the names without one) and the control ID a panel edits (empty for none).
    int getFilterNameFromDockWidget(const CqvBaseDockWidget* dockWidget) const;
    CqvDockWidget* getDockWidgetFromFilterName(int filterName) const;
    QString getFilterIDFromDockWidget(const CqvBaseDockWidget* dockWidget) const;
    // The history entries per filter name: a count that rises above 0 switches the name's panel
    // on, one that falls to 0 switches it off (unless the user holds the panel).
    void increaseHistoryCommandCount(int filterName);
    void decreaseHistoryCommandCount(int filterName);
    void setHistoryCommandCount(int filterName, int value);
    int getHistoryCommandCount(int filterName);
    void clearHistoryCounts() { mHistoryCounts.clear(); }
    void updatePanelActivation(int filterName);
    // Marks and expands the panel of the filter name, unmarking the other panels beside it.
    void showPanelOfFilterName(int filterName);
    // Set while the user picks a history entry, read and cleared when the view applies it.
    bool isHistorySelection() const { return mHistorySelection; }
    void setHistorySelection(bool on) { mHistorySelection = on; }
    const CqvParameterSet& getParamForUndoFilter() const { return mParamForUndoFilter; }
    void setParamForUndoFilter(const CqvParameterSet& set) { mParamForUndoFilter = set; }
    // Set while the gradation's pipette is the edit: its step gets the pipette's own entry.
    bool getGradManPipChanged() const { return mGradManPipChanged; }
    void setGradManPipChanged(bool changed) { mGradManPipChanged = changed; }

    // The recordings behind the frame's undo slots of the same names.
    void prepareUndoDimensionsStarted();
    void prepareUndoDimensionsEnded();
    void prepareUndoFilter(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo);
    void prepareUndoDefectMarker(
        QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex);
    void prepareUndoCloneTool(CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex);
    void prepareUndoCloneProtocol(int pathIndex, bool activeState);
    void prepareUndoLayer(QString dockWidgetTitle, int currentLayerAtStartEdit, std::vector<QString> filterIDs,
        std::vector<CqvParameterSet> setsForUndo, std::vector<CqvParameterSet> setsForRedo, int layerAction);
    void prepareUndoMaskLayer(QString dockWidgetTitle, int currentLayerAtStartEdit, std::vector<QString> filterIDs,
        std::vector<CqvParameterSet> setsForUndo, std::vector<CqvParameterSet> setsForRedo, int maskLayerAction,
        int layer);
    void prepareUndoOrientation(QString orientation, int lastRotation, int rotation);

private:
    // The first open panel, in opening order, whose title bar is marked: the panel being edited.
    CqvBaseDockWidget* markedDockWidget() const;

    CqvScanFrame& mFrame;
    QUndoStack mUndoStack;
    int mUndoIndex = 0;
    // Saved when a dimension edit starts, for its undo command.
    SqvScanDimensions mDimensionSnapshot;
    // History entries per filter name (EqvHistoryFilterNames).
    QMap<int, int> mHistoryCounts;
    CqvParameterSet mParamForUndoFilter;
    bool mHistorySelection = false;
    bool mGradManPipChanged = false;
};
