#pragma once

#include "Window/qvBaseDockWidget.h"
#include "Window/qvMainWindow.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <string>

class CqvBaseDockWidget;
class CqvDockWidget;
class CqvDockWidgetContainer;
class CqvLightTableActivity;
namespace QtAddons {
class CqvScrollArea;
}
class CqvWorkFlowDockWidget;
class QDockWidget;
class QTimer;

// The top-level window of the scanning module: the preview document window in the centre, the
// workflow column (workflow panel, the scroll area with the tool docks, the lower window and a
// status label) in a dock on the left, and the menu bar the preview window fills. It applies
// saved dock states, hides floating docks while the light table is active, and announces moves
// and (debounced) resizes so that the preview can re-lay itself out.
class CqvMainFloater : public CqvMainWindow
{
    Q_OBJECT

public:
    CqvMainFloater(const std::string& name, QWidget* parent = nullptr);
    ~CqvMainFloater() override;

    // Builds the window once, right after construction.
    void setupMainWindow(QWidget* centralWidget);
    // The image-dimensions and densitometer docks, built on their panels when these exist and
    // have a layout; registered in the container and stacked in the tool window.
    void createToolDocks(QWidget* dimensionsPanel, QWidget* densitometerPanel, CqvDockWidgetContainer* container);
    // The navigator's dock, "Navigator", on the navigator itself, which gets a fixed size.
    CqvDockWidget* createNavigatorDock(QWidget* navigator, CqvDockWidgetContainer* container);
    // Stacks the dock in the tool window's left area; the bottom dock stays last.
    void addDockWidget(CqvBaseDockWidget* dock);
    void setBottomDockWidget(CqvBaseDockWidget* dock) { mBottomDockWidget = dock; }
    CqvDockWidget* getDimensionsDock() const { return mDimensionsDock; }
    CqvDockWidget* getDensitometerDock() const { return mDensitometerDock; }
    CqvDockWidget* getNavigatorDock() const { return mNavigatorDock; }
    CqvWorkFlowDockWidget* getWorkFlowDock() const { return mWorkFlowDock; }
    CqvMainWindow* getToolWindow() const { return mToolWindow; }
    CqvMainWindow* getLowerWindow() const { return mLowerWindow; }
    QtAddons::CqvScrollArea* getToolScrollArea() const { return mToolScrollArea; }
    void restoreToolWindowState();
    void applyDockWidgetState(CqvBaseDockWidget* dock, bool visible, bool ensureVisible, bool marked, bool floating,
        const QRect& geometry);
    void scrollToDockWidget(QWidget* dock);
    int getScrollPosition() const;
    void setScrollPosition(int value);
    // Shows the navigator expanded and floating at its place beside the settings column, or
    // shown, docked and collapsed.
    void showNavigator(bool floatIt);
    // The navigator keeps its size; its top-left goes 405 pixels right of the window's left
    // edge, its bottom 24 pixels above the window's bottom.
    void placeNavigator();
    void showNavigatorDock();
    // The tool scroll area's animations take the dock animation duration of the options.
    void updateScrollAnimationDuration();
    void unmarkAllDockWidgets();
    // The widget that slotEnsureWidgetVisibleDeferred scrolls into view; the floater takes it over
    // and deletes it with itself. Null for none.
    void setEnsureVisibleTarget(QWidget* target) { mEnsureVisibleTarget = target; }
    // The light table's controller, handed over when it is made; without one the light table
    // counts as not active.
    void setLightTableController(const CqvLightTableActivity* controller) { mLightTable = controller; }
    // Called when the light table is shown or hidden; the exceptions stay as they are, the kept
    // docks follow the light table's state.
    void setLightTableMode(const QList<QWidget*>& panelExceptions, const QList<QDockWidget*>& keptDocks,
        const QList<QWidget*>& toolBarExceptions);

signals:
    void signalWindowMovedTo(std::string name, QPoint pos);
    void signalScrollBarMoved(int value);
    void signalGeometryWillChange();
    void signalGeometryHasChanged();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slotChangeWindowTitles(bool isFloating);
    void slotVScrollBarRangeChanged(int min, int max);
    void slotEnsureWidgetVisibleDeferred();
    void slotShowDockWidget();
    void slotResizeTimerFinished();
    void slotAppStateChanged(Qt::ApplicationState applicationState);

private:
    void setUpMenuForm();
    QWidget* createWorkFlowColumn();
    CqvDockWidget* createStandardDock(const QString& id, const QString& title, QWidget* panel, const QString& icon,
        bool expandedWithoutState, CqvDockWidgetContainer* container);
    bool isLightTableActive() const;

    std::string mWindowName;
    CqvMainWindow* mLowerWindow = nullptr;
    CqvMainWindow* mToolWindow = nullptr;
    QtAddons::CqvScrollArea* mToolScrollArea = nullptr;
    CqvWorkFlowDockWidget* mWorkFlowDock = nullptr;
    QPointer<CqvBaseDockWidget> mBottomDockWidget;
    CqvDockWidget* mDimensionsDock = nullptr;
    CqvDockWidget* mDensitometerDock = nullptr;
    CqvDockWidget* mNavigatorDock = nullptr;
    QPointer<QWidget> mEnsureVisibleTarget;
    QTimer* mResizeTimer = nullptr;
    const CqvLightTableActivity* mLightTable = nullptr;
    bool mInitialised = false;
    // Set while a resize series runs; a mouse release ends the series early.
    bool mGeometryChangePending = false;
};

// The product name and version ("8.8" short, else the long version text), with the scanner's
// display name when asked and known.
QString makeWindowTitle(bool withScanner, bool shortVersion);
// Shows, raises and activates the window (the window manager decides whether it comes first).
void bringWindowToFront(QWidget* window);
