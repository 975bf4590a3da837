#pragma once

class CqvPreviewUI;
class QActionGroup;

// The action groups of the window's mode and tool commands: colour mode, positive/negative,
// original, frame, filter, automatics, neutral pipettes, orientation, focus and IT8. The window
// controller builds it at construction and has it make the groups while it wires its actions;
// the groups are children of the controller's action holder.
class CqvPreviewUIActionGroups
{
public:
    explicit CqvPreviewUIActionGroups(CqvPreviewUI& ui);

    // Makes the groups and gives the actions their data. The focus group holds only the two
    // fixed stops of the scanner `fixedFocusScannerId` when it is not 0.
    void makeGroups(bool imageFiles, int fixedFocusScannerId);
    QActionGroup* colorModeGroup() const { return mColorModeGroup; }
    QActionGroup* posNegGroup() const { return mPosNegGroup; }
    QActionGroup* originalGroup() const { return mOriginalGroup; }
    QActionGroup* frameGroup() const { return mFrameGroup; }
    QActionGroup* filterGroup() const { return mFilterGroup; }
    QActionGroup* autoGroup() const { return mAutoGroup; }
    QActionGroup* manPipGroup() const { return mManPipGroup; }
    QActionGroup* orientationGroup() const { return mOrientationGroup; }
    QActionGroup* focusGroup() const { return mFocusGroup; }
    QActionGroup* it8Group() const { return mIT8Group; }

private:
    CqvPreviewUI& mUI;
    QActionGroup* mColorModeGroup = nullptr;
    QActionGroup* mPosNegGroup = nullptr;
    QActionGroup* mOriginalGroup = nullptr;
    QActionGroup* mFrameGroup = nullptr;
    QActionGroup* mFilterGroup = nullptr;
    QActionGroup* mAutoGroup = nullptr;
    QActionGroup* mManPipGroup = nullptr;
    QActionGroup* mOrientationGroup = nullptr;
    QActionGroup* mFocusGroup = nullptr;
    QActionGroup* mIT8Group = nullptr;
};
