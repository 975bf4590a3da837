// The connections between a control and the panels of its filters.
#include "Control/qvControl.h"

#include "Control/qvFilterBase.h"
#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QMetaObject>
#include <QtCore/QMutexLocker>

namespace {
// Looks the method up by its text in the object's meta-object, which also covers inherited signals
// and slots. Normalizing removes the blanks, so that "f(QString, int)" is found as
// "f(QString,int)".
bool hasMethod(const QObject* object, const char* code)
{
    // SIGNAL() and SLOT() put a digit in front of the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(code + 1);
    return object->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

// A panel offers only the signals and slots of its kind; the others are left out without the
// warning a failed connection would print.
void connectIfPresent(const QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    // The receiving method may be a signal as well; it is then emitted again with the same
    // arguments. The unique connection lets connectInterfaces() run repeatedly without a panel's
    // signal arriving twice.
    if (hasMethod(sender, signal) && hasMethod(receiver, method))
        QObject::connect(sender, signal, receiver, method, Qt::UniqueConnection);
}
} // namespace

void CqvControl::connectInterfaces()
{
    // Both locks are held until the method returns. Code that needs both has to take them in this
    // same order, or two threads can block each other.
    QMutexLocker bitmapLock(&m_bitmapLock);
    QMutexLocker filterLock(&m_filterLock);
    for (const CqvQString& name : m_filters.getNames()) {
        CqvFilterBase* filter = m_filters.get(name);
        // Names without a filter and filters without a panel are skipped.
        CqvFilterInterfaceBase* panel = filter ? filter->getInterface() : nullptr;
        if (!panel) continue;
        panel->setControl(this);
        connectIfPresent(panel, SIGNAL(signalUpdate()), this, SLOT(slotFilterUpdate()));
        connectIfPresent(
            this, SIGNAL(signalAllowUserInteraction(bool)), panel, SLOT(slotAllowUserInteraction(bool)));
        // From a panel's signal to the control's signal of the same name: listeners connect to the
        // control once and hear every panel that has it.
        connectIfPresent(panel, SIGNAL(signalRegisterFilterAction(QString, int)), this,
            SIGNAL(signalRegisterFilterAction(QString, int)));
        // The opposite direction: one emission by the control reaches all panels that have the
        // slot, not just one.
        connectIfPresent(this, SIGNAL(signalActionToFilter(QString, SqvFilterActionRequestCPtr)), panel,
            SLOT(slotPerformAction(QString, SqvFilterActionRequestCPtr)));
        // If the control and a panel live in different threads, Qt queues the call, and the
        // argument types then have to be known to its meta-type system.
        connectIfPresent(this, SIGNAL(signalColorModeChanged(EqvColorMode, int, bool)), panel,
            SLOT(slotColorModeChanged(EqvColorMode, int, bool)));
        connectIfPresent(panel, SIGNAL(signalFilterParameterChanged(QString, CqvParameterSet)), this,
            SIGNAL(signalFilterParameterChanged(QString, CqvParameterSet)));
        connectIfPresent(this, SIGNAL(signalSetFilterParams(QString, CqvParameterSet)), panel,
            SLOT(slotSetParams(QString, CqvParameterSet)));
        connectIfPresent(this, SIGNAL(signalPrescanStateToFilterInterface(bool)), panel,
            SLOT(slotPrescanStateChanged(bool)));
        connectIfPresent(panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)),
            this, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
        connectIfPresent(panel, SIGNAL(signalPrepareUndoCloneProtocol(int, bool)), this,
            SIGNAL(signalPrepareUndoCloneProtocol(int, bool)));
        connectIfPresent(panel, SIGNAL(signalSendParamForUndoFilter(CqvParameterSet)), this,
            SIGNAL(signalSendParamForUndoFilter(CqvParameterSet)));
        connectIfPresent(panel, SIGNAL(signalHistThumbNotNeededAnymore()), this,
            SIGNAL(signalHistThumbNotNeededAnymore()));
        // inherits() compares class names, so the panel's header is not needed here; renaming the
        // class would silently drop this connection.
        if (panel->inherits("CqvFilterInterfaceGradation"))
            connectIfPresent(
                panel, SIGNAL(signalGradManPipChanged(bool)), this, SIGNAL(signalGradManPipChanged(bool)));
        // Parameter types are compared as text, so both signatures have to spell them the same
        // way.
        connectIfPresent(panel, SIGNAL(signalTonaquistCurveEditHasStarted(QUndoStack* const)), this,
            SIGNAL(signalTonaquistCurveEditHasStarted(QUndoStack* const)));
        connectIfPresent(panel, SIGNAL(signalTonaquistCurveEditHasEnded(QUndoStack* const)), this,
            SIGNAL(signalTonaquistCurveEditHasEnded(QUndoStack* const)));
    }
}
