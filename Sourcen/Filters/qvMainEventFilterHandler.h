#pragma once

#include "Base/qvSingleton.h"
#include "Filters/qvEventFilterClients.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QIcon>

class CqvAltResetButton;
class CqvShiftResetButton;
class QAction;
class QKeyEvent;

// The application-wide event filter, installed on the application object at start-up. It
// gives the program its global keys: Escape released anywhere is a signal, Shift, Control and
// Alt switch icons and cursors of whatever panels are open, and Space and Alt reach the
// preview without the focus. It swallows nothing but a space press that the preview takes.
// Widgets that want the modifier behaviour register themselves; the filter owns none of them.
// GUI thread only.
class CqvMainEventFilterHandler : public QObject, public CqvSingleton<CqvMainEventFilterHandler>
{
    Q_OBJECT
    friend class CqvSingleton<CqvMainEventFilterHandler>;

public:
    // The light-table action's icons, in the order setZRXAction takes them.
    enum EqvZRXIcon : int
    {
        EqvZRXIcon_Normal = 0,
        EqvZRXIcon_Active = 1,
        EqvZRXIcon_Alt = 2,
        EqvZRXIcon_Shift = 3
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Key presses and releases; true when the event is swallowed.
    bool handleKeyEvent(QKeyEvent* event);

    // Off while the windows of one pass are torn down; nothing is handled then.
    void setFilterDisabled(bool disabled);
    bool isFilterDisabled() const { return m_disabled; }

    // The preview of the open document window; null when it goes.
    void setPreviewWidget(CqvKeyForwardingPreview* preview);
    // The light-table action of the preview window with its normal, active, Alt and Shift icons.
    void setZRXAction(QAction* action, const QIcon& normal, const QIcon& active, const QIcon& alt, const QIcon& shift);
    // The light-table controller hands itself over when it is made; without one the light
    // table counts as not active.
    void setLightTableController(CqvLightTableActivity* controller);

    // Reset buttons may be registered more than once; each entry gets its own call.
    void registerAltResetButton(CqvAltResetButton* button);
    void unregisterAltResetButton(CqvAltResetButton* button);
    void registerShiftResetButton(CqvShiftResetButton* button);
    void unregisterShiftResetButton(CqvShiftResetButton* button);
    // Panels and curve widgets are registered once however often they ask.
    void registerGradationInterface(CqvAltKeyPanel* panel);
    void unregisterGradationInterface(CqvAltKeyPanel* panel);
    void registerGradCurveUI(CqvModifierCursorWidget* widget);
    void unregisterGradCurveUI(CqvModifierCursorWidget* widget);
    void registerTonqCurveUI(CqvModifierCursorWidget* widget);
    void unregisterTonqCurveUI(CqvModifierCursorWidget* widget);
    // False once the handler has gone at the program's exit. Panels of frames that other
    // singletons destroy later must not reach it then: they unregister only while it exists.
    static bool exists();

signals:
    void signalEscapeReleased();

private:
    CqvMainEventFilterHandler();
    ~CqvMainEventFilterHandler() override;

    bool isLightTableActive() const;
    void setZRXIcon(int index);
    void handleShift(bool press, Qt::KeyboardModifiers modifiers, bool zrxActive);
    void handleAlt(bool press, Qt::KeyboardModifiers modifiers, bool zrxActive);

    bool m_disabled = false;
    QList<CqvAltResetButton*> m_altResetButtons;
    QList<CqvShiftResetButton*> m_shiftResetButtons;
    QList<CqvAltKeyPanel*> m_gradationInterfaces;
    QList<CqvModifierCursorWidget*> m_gradCurveUIs;
    QList<CqvModifierCursorWidget*> m_tonqCurveUIs;
    // The action belongs to the preview window, which may go before the filter does.
    QPointer<QAction> m_zrxAction;
    QList<QIcon> m_zrxIcons;
    CqvKeyForwardingPreview* m_previewWidget = nullptr;
    CqvLightTableActivity* m_lightTableController = nullptr;
};
