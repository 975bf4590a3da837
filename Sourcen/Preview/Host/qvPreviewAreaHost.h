#pragma once

class CqvStatusWidget;
class QAction;
class QString;
class QWidget;

// What the preview area asks of the program that shows it: the state of the runs it does not
// own (prescans, the job manager's processing, the overview queue, the workflow wizard) and the
// few parts of the window it reaches (the status widget, the tool window, the actions). The
// preview manager, which builds the area and the window, answers; the area never includes it.
class CqvPreviewAreaHost
{
public:
    // ---- the manager's runs ----
    virtual bool isProcessingPaused() const = 0;
    virtual bool isPrescanRunning() const = 0;
    virtual bool isPrescanFailed() const = 0;
    virtual bool isOverviewQueueActive() const = 0;
    virtual bool isAtRoutewiseFrameStep() const = 0;
    // The prescan's end: the manager takes its result and moves its source queue on.
    virtual void continueSourceQueue() = 0;
    virtual void prescanComplete() = 0;
    // The visible area was filled without a prescan (a stored or cached preview): what that
    // prescan's end would have done for an opened source is up to the manager.
    virtual void previewImageReady() = 0;
    virtual void applyOrientation(int quarterTurns, bool mirror, bool verticalMirror, bool last) = 0;

    // ---- the window's parts; null while no window is shown ----
    virtual bool hasPreviewWindow() const = 0;
    virtual CqvStatusWidget* getWindowStatusWidget() const = 0;
    virtual QWidget* getWindowStatusDock() const = 0;
    // The window that holds the tool docks.
    virtual QWidget* getWindowToolWindow() const = 0;
    virtual QAction* findWindowAction(const QString& name) const = 0;

protected:
    ~CqvPreviewAreaHost() = default;
};
