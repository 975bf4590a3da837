/*
 * Runs a control's execute in a thread of its own. Both deactivate and the destructor stop it
 * through the control's cancel; only the destructor then waits.
 */
#include "Control/qvControlThread.h"

#include "Control/qvControl.h"
#include "Control/qvFilterThread.h"

CqvControlThread::CqvControlThread(QObject* parent, const QString& name) : QThread(parent)
{
    m_control = new CqvControl(name, this);
    setObjectName(name);
}

CqvControlThread::~CqvControlThread()
{
    m_control->cancel();
    NqvThreadWait::waitForEnd(*this, "CqvControlThread::~CqvControlThread");
}

void CqvControlThread::deactivate()
{
    m_control->cancel();
}

void CqvControlThread::run()
{
    m_control->execute();
}
