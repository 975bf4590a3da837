#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Image/qvColorMode.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <string>

class CqvControl;
class CqvFilterBase;
class CqvHelpHandler;
class CqvMovieHandler;
class CqvParameterSaveMenu;
class CqvSignalForwardingWidget;
class QAbstractButton;
class QToolButton;
class QUndoStack;
class QWidget;

// The base of every filter panel: a QObject without parent that its filter creates in
// getInterface and deletes with itself. The panel builds the settings widget that a dock shows,
// changes its filter when the user edits, and tells the rest of the system through its signals.
//
// Every change of the filter goes through editFilter: while the filter belongs to a control
// (connectInterfaces) the change runs under the control's filter lock, so a running phase never
// sees a parameter change; a run in progress is cancelled first and the change's signalUpdate
// starts the next one.
//
// The panel's tutorial-movie and help buttons (the first CqvMovieButton and CqvHelpButton of
// its settings widget) are taken over by the panel's own movie and help handlers.
class CqvFilterInterfaceBase : public QObject
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceBase(CqvFilterBase* filter);
    ~CqvFilterInterfaceBase() override;

    CqvFilterBase* getFilter() const { return m_filter; }
    // A filter that goes before its panel leaves it without a filter; the panel then touches none.
    void detachFilter() { m_filter = nullptr; }
    // The control whose lock guards the filter; set by the control's connectInterfaces.
    void setControl(CqvControl* control);
    CqvControl* getControl() const;
    bool isUserInteractionAllowed() const { return m_allowUserInteraction; }
    bool isPrescanRunning() const { return m_prescanRunning; }
    CqvParameterSaveMenu* getPresetsMenu() const { return m_presetsMenu; }
    CqvMovieHandler* getMovieHandler() const { return m_movieHandler; }
    CqvHelpHandler* getHelpHandler() const { return m_helpHandler; }

    // The entries of the set whose keys acceptsParameterKey takes: the output-format keys of a
    // run never enter the undo history.
    CqvParameterSet copyAcceptedParameters(const CqvParameterSet& parameters) const;
    // Exactly the four keys of the exact-preview state.
    static bool isPreviewOnlyParameterSet(const CqvParameterSet& parameters);

public slots:
    virtual void slotAllowUserInteraction(bool allowUserInteraction);
    virtual void slotPrescanStateChanged(bool isPrescanRunning);
    virtual void slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet);
    virtual void slotUpdateParameterInSaveMenu(CqvParameterSet& paramSet);
    virtual void slotSetAuto100pPreview(bool auto100p);
    virtual void slotToggleExpert(bool expertLevel);
    virtual void slotColorModeChanged(EqvColorMode mode, int bitsPerChannel, bool prescan);
    virtual void slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr request);
    // Sets parameters of the filter by control ID (preview, job code); another ID does nothing.
    virtual void slotSetParams(QString inControlIdRef, CqvParameterSet inParamSetRef);
    virtual void slotSetMaskID(QString maskId);

public:
    // Pushes the filter's values into the widgets.
    virtual void updateFromFilter();
    // The settings widget of one of the panel's dialogs (0 for single-dialog panels); the dock
    // that shows it owns it. Null in the base.
    virtual QWidget* getWidget(int dialogNumber);
    // Brings the exact-preview controls up to date; nothing in the base.
    virtual void updatePreviewMode();
    virtual bool acceptsParameterKey(const std::string& key) const;

signals:
    void signalUpdate();
    void signalRegisterFilterAction(QString controlId, int actionCode);
    void signalExpertToggled(bool expertLevel);
    void signalFilterParameterChanged(QString controlId, CqvParameterSet parameters);
    void signalPrepareUndoFilter(QString controlId, CqvParameterSet before, CqvParameterSet after);
    void signalPrepareUndoCloneProtocol(int pathIndex, bool activeState);
    void signalSendParamForUndoFilter(CqvParameterSet parameters);
    void signalHistThumbNotNeededAnymore();
    void signalTonaquistCurveEditHasStarted(QUndoStack* const stack);
    void signalTonaquistCurveEditHasEnded(QUndoStack* const stack);

protected slots:
    // The undo hand-shake around an edit gesture.
    void slotEditStarted();
    void slotEditEnded();
    void slotSendParamAtStartEdit();

private slots:
    void slotSettingsWidgetDestroyed();

protected:
    // The one way a panel changes its filter; see the class comment.
    void editFilter(const std::function<void()>& edit);

    // The settings widget that getWidget built and that still exists; null otherwise.
    CqvSignalForwardingWidget* getSettingsWidget() const { return m_settingsWidget; }
    // getWidget's pattern, first half: the container without parent, forgotten when destroyed.
    // The subclass sets up its form on it.
    CqvSignalForwardingWidget* beginSettingsWidget();
    // Second half: the expert toggle (may be null), the presets menu on the tool button (none
    // without a button; `presetsMenu` null makes the standard menu) for the preset level, the
    // movie and help buttons to their handlers, the update forwarding and updateFromFilter.
    // Returns the widget.
    QWidget* finishSettingsWidget(QAbstractButton* expertToggle, QToolButton* presetsButton,
        int presetLevel = -1, CqvParameterSaveMenu* presetsMenu = nullptr);

private:
    void logNotImplemented(const char* operation) const;

    CqvMovieHandler* m_movieHandler = nullptr;
    CqvHelpHandler* m_helpHandler = nullptr;
    bool m_allowUserInteraction = false;
    bool m_prescanRunning = false;
    CqvParameterSaveMenu* m_presetsMenu = nullptr;
    CqvFilterBase* m_filter = nullptr;
    CqvParameterSet m_editStartParameters;
    QPointer<CqvControl> m_control;
    CqvSignalForwardingWidget* m_settingsWidget = nullptr;
};
