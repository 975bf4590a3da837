/*
 * Carries parameters between a filter and the widgets that edit it. Slots change the filter
 * through editFilter, refresh the widgets with updateFromFilter and emit signalUpdate when a new
 * run is wanted. A subclass builds its form between beginSettingsWidget and finishSettingsWidget,
 * in that order. slotEditStarted and slotEditEnded bracket an edit gesture and share
 * m_editStartParameters as its before state.
 */
#include "Control/qvFilterInterfaceBase.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

CqvFilterInterfaceBase::CqvFilterInterfaceBase(CqvFilterBase* filter)
    : QObject(nullptr), m_movieHandler(new CqvMovieHandler), m_helpHandler(new CqvHelpHandler), m_filter(filter)
{ }

// The settings widget belongs to the dock that shows it.
CqvFilterInterfaceBase::~CqvFilterInterfaceBase()
{
    // Both handlers are created by the constructor without a parent, so they are deleted by hand.
    // The filter is left alone, because it owns the panel and not the other way round.
    delete m_movieHandler;
    m_movieHandler = nullptr;
    delete m_helpHandler;
    m_helpHandler = nullptr;
}

void CqvFilterInterfaceBase::logNotImplemented(const char* operation) const
{
    // After detachFilter there is no filter to ask, so the message then shows an empty ID.
    qvDebug(QStringLiteral("CqvFilterInterfaceBase::%1 : Warning: Method is not implemented in sub class for "
                           "filter with ID \"%2\".")
                .arg(QLatin1String(operation), m_filter ? m_filter->getControlId() : QString()));
}

void CqvFilterInterfaceBase::setControl(CqvControl* control)
{
    // Held in a QPointer, which turns null when the control is destroyed; editFilter then runs
    // edits directly.
    m_control = control;
}

CqvControl* CqvFilterInterfaceBase::getControl() const
{
    return m_control;
}

CqvParameterSet CqvFilterInterfaceBase::copyAcceptedParameters(const CqvParameterSet& parameters) const
{
    CqvParameterSet accepted;
    for (const auto& [key, value] : parameters) {
        const std::string name = key.toStdString();
        if (acceptsParameterKey(name)) accepted.setValue(name, value);
    }
    return accepted;
}

bool CqvFilterInterfaceBase::isPreviewOnlyParameterSet(const CqvParameterSet& parameters)
{
    // The size test makes the match exact: the four keys plus a fifth give size 5 and so false,
    // even though every contains succeeds.
    return parameters.size() == 4 && parameters.contains("ScaleFactor")
        && parameters.contains("Preview100FullArea") && parameters.contains("Preview100")
        && parameters.contains("CmdMouseZoom");
}

void CqvFilterInterfaceBase::editFilter(const std::function<void()>& edit)
{
    // The pointers are compared because another filter object may carry the same ID. The control's
    // lock would then guard that object and not this one, so the edit runs directly.
    if (m_control && m_filter && m_control->getFilter(m_filter->getControlId()) == m_filter)
        m_control->editFilter(edit);
    else
        edit();
}

// ---- slots ----

void CqvFilterInterfaceBase::slotAllowUserInteraction(bool allowUserInteraction)
{
    m_allowUserInteraction = allowUserInteraction;
}

void CqvFilterInterfaceBase::slotPrescanStateChanged(bool isPrescanRunning)
{
    m_prescanRunning = isPrescanRunning;
    updatePreviewMode();
}

void CqvFilterInterfaceBase::slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet)
{
    // The filter is set first, since updateFromFilter reads the widgets' values from it, and the
    // signal comes last, when both sides agree.
    editFilter([&] { m_filter->setParameter(paramSet); });
    updateFromFilter();
    emit signalUpdate();
}

void CqvFilterInterfaceBase::slotUpdateParameterInSaveMenu(CqvParameterSet& paramSet)
{
    // Fills the caller's own set, so the emitter of a connected signal sees the result only over a
    // direct connection.
    m_filter->getParameter(paramSet);
}

void CqvFilterInterfaceBase::slotSetAuto100pPreview(bool auto100p)
{
    // Stored under the filter's type and not its control ID, so panels of the same filter type
    // share the setting.
    CqvSingleton<CqvFilterOptions>::instance().setWantAutomaticPrescan100(auto100p, m_filter->getTypeId());
}

void CqvFilterInterfaceBase::slotToggleExpert(bool expertLevel)
{
    // The sender is the toggle that finishSettingsWidget connected. A plain call has no sender,
    // and the cast then yields null.
    setExpertWidgetsVisible(qobject_cast<QWidget*>(sender()), expertLevel);
    emit signalExpertToggled(expertLevel);
}

void CqvFilterInterfaceBase::slotColorModeChanged(EqvColorMode, int, bool) { }

void CqvFilterInterfaceBase::slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr)
{
    if (inControlIdRef == m_filter->getControlId()) logNotImplemented("slotPerformAction");
}

void CqvFilterInterfaceBase::slotSetParams(QString inControlIdRef, CqvParameterSet inParamSetRef)
{
    if (inControlIdRef != m_filter->getControlId()) return;
    bool changed = false;
    editFilter([&] {
        // The result leaves the lambda through the captured variable, and the widgets and signals
        // are handled after editFilter has returned, outside the edit itself.
        changed = m_filter->setParameterHelper(inParamSetRef, true);
        if (changed) m_filter->setChanged(true);
    });
    if (changed) {
        // The exact-preview state only changes what the panel shows; the preview that sent it
        // starts the run it needs itself.
        if (isPreviewOnlyParameterSet(inParamSetRef)) {
            updatePreviewMode();
            return;
        }
        // This key on its own changes the filter but neither refreshes the widgets nor asks for a
        // run; together with a second key the set takes the normal path below.
        if (inParamSetRef.size() == 1 && inParamSetRef.contains("FilterCopyOnly")) return;
        updateFromFilter();
        emit signalUpdate();
    } else if (inParamSetRef.contains("IsAutoMode") || inParamSetRef.contains("IsNeutralizeMode")) {
        // The mode keys refresh the widgets even when the filter reports no change, but without
        // signalUpdate, so no run is asked for.
        updateFromFilter();
    }
}

void CqvFilterInterfaceBase::slotSetMaskID(QString) { }

void CqvFilterInterfaceBase::updateFromFilter()
{
    logNotImplemented("updateFromFilter");
}

QWidget* CqvFilterInterfaceBase::getWidget(int)
{
    return nullptr;
}

void CqvFilterInterfaceBase::updatePreviewMode() { }

bool CqvFilterInterfaceBase::acceptsParameterKey(const std::string& key) const
{
    // An override also decides what copyAcceptedParameters lets into the undo signals.
    return key != "FilterNewSizeFull" && key != "FilterNewColorMode" && key != "FilterNewPixelType";
}

// ---- undo hand-shake ----

void CqvFilterInterfaceBase::slotEditStarted()
{
    // Cleared first so that no key of an earlier gesture can remain in the before state.
    m_editStartParameters.clear();
    m_filter->getParameter(m_editStartParameters);
}

void CqvFilterInterfaceBase::slotEditEnded()
{
    CqvParameterSet current;
    m_filter->getParameter(current);
    // Both states pass through the same key filter, so they stay comparable. The signal is sent
    // even when the two are equal.
    emit signalPrepareUndoFilter(m_filter->getControlId(), copyAcceptedParameters(m_editStartParameters),
        copyAcceptedParameters(current));
}

void CqvFilterInterfaceBase::slotSendParamAtStartEdit()
{
    // Records the start state just as slotEditStarted does, so slotEditEnded can follow this slot
    // too, but also sends that state out at once.
    m_editStartParameters.clear();
    m_filter->getParameter(m_editStartParameters);
    emit signalSendParamForUndoFilter(copyAcceptedParameters(m_editStartParameters));
}

// ---- the settings widget ----

void CqvFilterInterfaceBase::slotSettingsWidgetDestroyed()
{
    m_settingsWidget = nullptr;
}

CqvSignalForwardingWidget* CqvFilterInterfaceBase::beginSettingsWidget()
{
    m_settingsWidget = new CqvSignalForwardingWidget;
    // The member is a raw pointer, so this connection is what resets it when the dock destroys the
    // widget. Qt drops the connection when the panel goes first.
    connect(
        m_settingsWidget, &QObject::destroyed, this, &CqvFilterInterfaceBase::slotSettingsWidgetDestroyed);
    return m_settingsWidget;
}

QWidget* CqvFilterInterfaceBase::finishSettingsWidget(QAbstractButton* expertToggle,
    QToolButton* presetsButton, int presetLevel, CqvParameterSaveMenu* presetsMenu)
{
    // Null when beginSettingsWidget was not called or its widget has been destroyed since.
    if (!m_settingsWidget) return nullptr;
    if (expertToggle)
        connect(expertToggle, &QAbstractButton::toggled, this, &CqvFilterInterfaceBase::slotToggleExpert);
    if (presetsButton) {
        // The menu of a widget that a dock destroyed went with it; its successor replaces the
        // menu object.
        if (m_presetsMenu != presetsMenu) delete m_presetsMenu;
        // Passing the menu already held keeps it. Passing null while a menu is held deletes that
        // one above and builds a new standard menu here.
        m_presetsMenu = presetsMenu ? presetsMenu : new CqvParameterSaveMenu(m_filter->getControlId(), this);
        presetsButton->setMenu(m_presetsMenu->getMenu(m_settingsWidget, presetLevel));
    }
    // findChild searches the form as it stands now and gives null when there is no such button, so
    // the subclass must have set up its form before.
    m_movieHandler->registerMovieButton(m_settingsWidget->findChild<CqvMovieButton*>());
    m_helpHandler->registerHelpButton(m_settingsWidget->findChild<CqvHelpButton*>());
    connect(this, &CqvFilterInterfaceBase::signalUpdate, m_settingsWidget,
        &CqvSignalForwardingWidget::signalFilterUpdateFromUi);
    // Comes last, when the form is complete and its connections are in place, so the widget is
    // returned already showing the filter's values.
    updateFromFilter();
    return m_settingsWidget;
}
