#pragma once

#include "Image/qvRotatedRectD.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <vector>

class CqvDockWidget;
class CqvMovieButton;
class CqvPreviewUI;
class QAction;
class QLabel;
class QMenu;
class QWidget;

// The scanning window's workflow wizard: the chosen source, task and colour mode, the step list
// built from them with the steps done so far, the current step, a step postponed until the
// zoomed bitmap is there, and the panel's selectors, plane and assistant dock. The window
// controller builds it at construction; it reaches the rest of the window through the
// controller's public face and sends the plane's position through the controller's signal.
// State, step list, switching and the choice of source, task and colour mode are in
// qvPreviewUIWorkflow.cpp; running the steps in qvPreviewUIWorkflowSteps.cpp; the panel, the
// menus, the assistant dock and the step texts in qvPreviewUIWorkflowPanel.cpp and
// qvPreviewUIWorkflowTexts.cpp.
class CqvPreviewUIWorkflow : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIWorkflow(CqvPreviewUI& ui);
    ~CqvPreviewUIWorkflow() override;

    const std::vector<QAction*>& getWorkflowActions() const { return mWorkflowActions; }
    uint getWorkflowActionIndex() const { return mCurrentWorkflowActionIndex; }
    int getWorkflowSourceMode() const { return mCurrentWorkflowSourceMode; }
    int getWorkflowDestMode() const { return mCurrentWorkflowDestMode; }
    int getWorkflowColorMode() const { return mCurrentWorkflowColorMode; }
    // The choice kept in the preview's record, taken back as it stands when the window is made.
    void restoreWorkflowChoice(int source, int destination, int colorMode)
    {
        mCurrentWorkflowSourceMode = source;
        mCurrentWorkflowDestMode = destination;
        mCurrentWorkflowColorMode = colorMode;
    }
    // The wizard's current choice, as the wizard's own controls set it.
    void setWorkflowSourceMode(int source) { mCurrentWorkflowSourceMode = source; }
    // Only while the wizard is on; the preview's record follows.
    void setWorkflowColorMode(int colorMode);
    void setWorkflowActionIndex(uint index) { mCurrentWorkflowActionIndex = index; }
    QAction* getPostponedWorkflowAction() const { return mPostponedRWSAction; }
    bool isWorkflowPrescanDone() const { return mWorkflowPrescanDone; }
    bool isWorkflowActionDone(int index) const
    {
        return index >= 0 && index < int(mWorkflowActionDone.size()) && mWorkflowActionDone[size_t(index)];
    }
    quint64 getVisibleWorkflowActionCount() const { return mVisibleWorkflowActionCount; }
    // The step list for the current source, task and colour mode; the index goes back to 0.
    void buildWorkflowActions();
    // The task's colour mode: the first allowed one unless `keepColorMode` keeps the current.
    void setupWorkflowColorModes(bool keepColorMode);
    int workflowActionIndexOf(const QAction* action) const;
    QAction* autoActionForPreset(int preset) const;
    // The frame-editor layout of the current task's kind.
    int workflowFrameEditorLayout() const;
    QAction* originalActionForSourceMode() const;
    // True when the scan mode had to change (the change then brings its own frames).
    bool selectOriginalForSourceMode();
    // Every filter of the front frame back to its defaults (not the picture settings), and
    // multiple exposure off.
    void resetFrameFilters();
    void setToolDocksVisible(bool visible, bool exceptTonaquist, bool exceptMezwara);
    // The nine colour-mode actions are visible exactly while the wizard is off.
    void updateColorModeActionVisibility();
    void emitWorkflowPlaneSync();
    void openTonaquistDock();
    // Step actions enabled with their groups (automatics, pipettes) and buttons.
    void setWorkflowActionEnabled(QAction* action, bool on);
    void setAllWorkflowActionsEnabled(bool on);
    bool isAutoAction(const QAction* action) const;
    bool isManualPipetteAction(const QAction* action) const;
    // The black-and-white film warning over the document window.
    void showIQLRBlackAndWhiteWarning(bool force);
    bool isIQLRBlackAndWhiteCase() const;
    // The warning's web page (a setting) and its HTML: a link only for an http or https address.
    static QString iqlrBlackAndWhitePage();
    static QString iqlrBlackAndWhiteLink(const QString& address);
    // Asked before a question box of the wizard is shown: the answer (true = the first button)
    // without showing it. Tests install one; empty shows the box.
    using WorkflowAsker = std::function<bool(const QString& title, const QString& text)>;
    void setWorkflowAsker(WorkflowAsker asker) { mWorkflowAsker = std::move(asker); }
    // The wizard continues by itself after a prescan and at the end of the final scan.
    void continueWorkflowAfterOperation();
    // A step that waited for the zoomed bitmap runs once no prescan runs.
    void runPostponedStepAfterPrescan();

    // Panel: the selectors, the plane, the assistant dock and the auto button.
    void fillRoutewiseSources(const std::vector<int>& scanModes);
    void fillRoutewiseDestMenu();
    void updateDestMenuVisibility();
    static QString elideSelectorText(const QString& text);
    void setWorkflowSelectorsEnabled(bool enabled);
    void setWorkflowSelectorsVisible(bool visible);
    // The panel's look for the wizard on or off: the plane reset to its start, which controls
    // are shown and enabled, the three wizard actions.
    void applyWorkflowPanelState(bool on);
    void showRoutewiseAssistant();
    void showWorkflowStepText(QAction* action);
    void updateAutoToolButton();
    void setAutoToolButtonAction(QAction* action);
    CqvDockWidget* getAssistantDock() const { return mAssistantDock; }
    QLabel* getAssistantText() const { return mAssistantText; }

public slots:
    void slotActivateWorkflow(bool activate, bool initial);
    void slotActivateWorkflow(bool activate) { slotActivateWorkflow(activate, false); }
    void slotSetCurrentWorkflowSourceMode(QAction* action);
    void slotSetCurrentWorkflowDestMode(QAction* action);
    void slotWFSIM();
    void slotWFBackwards();
    void slotDoPostponedRWSAction();
    void slotSyncWorkflowPlane(uint currentWorkflowActionIndex);
    void slotHighlightCurrentSourceMenuAction();
    void slotHighlightCurrentDestMenuAction(QMenu* menu);
    void slotHighlightCurrentDestMenuAction() { slotHighlightCurrentDestMenuAction(nullptr); }

private:
    void writeWorkflowRecord();
    void finishWorkflowSwitch(bool initial);
    void startWorkflow();
    // Start reads "Continue" with its tool tips.
    void showContinueLook();
    void continueWorkflow();
    void finishWorkflow();
    void advanceWorkflowActionIndex(bool wasDone, bool isResolutionStep);
    void checkWorkflowFrameGeometry();
    void performWorkflowAction();
    void setWorkflowActionToolActive(bool on);
    void activateWorkflowActionFilter();
    void storeWorkflowFrameGeometry();
    void skipInvisibleWorkflowActions();
    void zoomBeforeFirstTool();
    bool isFrameSmallInPreview() const;
    void applyColorModeAfterOpen();
    void removeDeepstackStepIfUnsupported();
    bool askWorkflowQuestion(QWidget* parent, const QString& title, const QString& text);

    CqvPreviewUI& mUI;
    std::vector<QAction*> mWorkflowActions;
    std::vector<bool> mWorkflowActionDone;
    quint64 mVisibleWorkflowActionCount = 0;
    int mCurrentWorkflowSourceMode = 0;
    int mCurrentWorkflowDestMode = 0;
    int mCurrentWorkflowColorMode = 0;
    uint mCurrentWorkflowActionIndex = 0;
    CqvRotatedRectD mWorkflowFrameGeometry;
    QList<double> mWorkflowStepResolutions;
    QPointer<QAction> mPostponedRWSAction;
    bool mWorkflowPrescanDone = false;
    WorkflowAsker mWorkflowAsker;
    CqvDockWidget* mAssistantDock = nullptr;
    QWidget* mAssistantContents = nullptr;
    QLabel* mAssistantText = nullptr;
    QWidget* mAssistantMovieRow = nullptr;
    CqvMovieButton* mAssistantMovieButton = nullptr;
};
