#pragma once

#include "Preview/Host/qvPanelDock.h"
#include "Window/qvBaseDockWidget.h"

#include <functional>

class CqvLayerBtnMgr_SingleFilter;
class CqvPreviewArea;
class QAbstractButton;
class QAction;

// The full dock of a tool or filter panel: the title bar's expand, activation, float and close
// buttons, the expert button found in the panel, marking (the dock whose parameters the preview
// shows) and the floating rules. Activation, expansion, closing and resets are reported
// through the signals; receivers tell dialogs of the same name apart by the dialog index.
class CqvDockWidget : public CqvBaseDockWidget, public CqvPanelDock
{
    Q_OBJECT

public:
    CqvDockWidget(const QString& name, const QString& title, QWidget* panel, int order, bool expanded,
        bool canBeActivated, bool active, int index, bool floatable, bool closable, bool defaultMode,
        CqvScanFrame* frame, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
        const QIcon& icon = QIcon(), bool withFloatButton = true, bool withExpandButton = true,
        QWidget* layerWidget = nullptr);
    ~CqvDockWidget() override;

    QWidget* getLayerWidget() const override { return m_layerWidget; }
    QObject* getLayerButtonManager() const override;
    // The layer buttons of a selective colour correction dock; null for other docks.
    CqvLayerBtnMgr_SingleFilter* layerButtonManager() const { return m_layerButtonManager; }
    CqvScanFrame* getScanFrame() const override { return m_frame; }
    int getIndex() const override { return m_index; }
    bool canBeActivated() const override { return m_activateAction != nullptr; }
    bool isExpanded() const override { return m_expanded; }
    bool isClosable() const override { return features().testFlag(QDockWidget::DockWidgetClosable); }
    bool isDefaultMode() const override;
    CqvDockWidget* clone(CqvScanFrame* frame) const override;
    void setActive(bool active) override;
    void setExpanded(bool expanded) override;
    void setDefaultMode(bool defaultMode) override;
    void setMarked(bool marked) override;
    bool isMarked() const override;
    QIcon getIcon() const override { return m_icon; }
    void connectChildClicks() override;

    void setMarkable(bool markable) { m_markable = markable; }
    bool isActive() const override { return m_active; }
    // The action of the activation button; null for a dock without one.
    QAction* getActivateAction() const { return m_activateAction; }
    bool isAutoActivateSuppressed() const { return m_autoActivateSuppressed; }
    void setAutoActivateSuppressed(bool suppressed) { m_autoActivateSuppressed = suppressed; }
    // Switches the frame's switched-off history entries of `category` on again while the dock
    // holds its automatic activation back, so that the entries' own replay does not count as the
    // user's change. Nothing without a frame in front.
    void suppressAndUndoHistory(int category);
    bool isExpertButtonChecked() const;
    QAbstractButton* getExpertButton() const { return m_expertButton; }
    // A panel that is a CqvSignalForwardingWidget switches the dock on when the user changes it.
    void connectAutoActivate();
    void relayout();
    void toggleExpanded();
    // The nearest scroll area around `widget` cross-fades its content change.
    void fadeEnclosingScrollArea(QWidget* widget);
    // What the float button does instead of floating or docking the dock in place; the
    // argument is the state asked for. Empty: the dock floats or docks where it is.
    void setFloatCommand(std::function<void(bool floatIt)> command) { m_floatCommand = std::move(command); }

signals:
    void signalActiveSetTo(bool active, int index);
    void signalIsExpanding(QString name, int index);
    void signalResetFilterParameter(QString name, int index, CqvScanFrame* const frame);
    void signalShowFilterParameterInPreview(QString name, int index, CqvScanFrame* const frame);
    void signalResetShowiQLRWarning();

public slots:
    void slotClose() override;
    void slotCloseByUser();
    void slotSetActiveSilent(QString name, int index, bool active);
    void slotUpdateWidget() override;
    void slotSetExpand();
    void slotHandleMousePressEvent();
    void slotTopLevelChanged(bool floating);
    void slotToggleActive();
    // The panel of another layer's filter instance takes the old panel's place (the old one
    // goes once the event that asked for the switch is handled); null changes nothing.
    void slotSwitchToLayerWidget(QWidget* layerWidget);

private slots:
    void slotSetFloating();
    void slotAdaptFloatAction(bool isFloating);
    void slotAdaptForExpertMode(bool expert);
    void slotAutoActivateRequested();
    // After a click on the activation button: the frame's history follows the switch.
    void slotActivateActionTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateContent();
    void updateActiveIcon();
    // Tells the layer buttons, else the mask and layer panel, whether the tool is on; false
    // when the dock has neither.
    bool passActiveToLayers();
    void findExpertButton();
    // The layer buttons of the current panel go to the layer button manager.
    void setupLayerButtons();
    void emitShowFilterParameter();
    void unmarkSiblingDockWidgets();
    // The preview area whose history shows this dock's frame; null for other frames' docks.
    CqvPreviewArea* historyArea() const;

    QAction* m_expandAction = nullptr;
    QAction* m_activateAction = nullptr;
    QAction* m_floatAction = nullptr;
    std::function<void(bool)> m_floatCommand;
    QAction* m_closeAction = nullptr;
    QAbstractButton* m_expertButton = nullptr;
    QIcon m_expandIcon, m_collapseIcon, m_floatIcon, m_dockIcon, m_closeIcon, m_activeIcon, m_inactiveIcon;
    QString m_expandTip, m_collapseTip, m_floatTip, m_dockTip, m_closeTip, m_activeTip, m_inactiveTip;
    bool m_expanded = true;
    bool m_closable = true;
    bool m_canBeActivated = false;
    bool m_floatable = true;
    bool m_defaultMode = true;
    bool m_active = false;
    int m_index = 0;
    bool m_markable = false;
    bool m_autoActivateSuppressed = false;
    CqvScanFrame* m_frame = nullptr;
    QWidget* m_layerWidget = nullptr;
    CqvLayerBtnMgr_SingleFilter* m_layerButtonManager = nullptr;
    QIcon m_icon;
};
