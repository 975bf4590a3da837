/*
 * Runs a filter's main phase on a thread of its own. set must hand over the bitmaps and the filter
 * before the thread starts, and the destructor waits for run to end before it drops them.
 */
#include "Control/qvFilterThread.h"

#include "Base/qvLogFile.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterPhase.h"

CqvFilterThread::CqvFilterThread(std::atomic<bool>* errorFlag, QObject* parent)
    : QThread(parent), m_errorFlag(errorFlag)
{ }

CqvFilterThread::~CqvFilterThread()
{
    NqvThreadWait::waitForEnd(*this, "CqvFilterThread::~CqvFilterThread");
    m_inputs.clear();
    m_outputs.clear();
}

bool CqvFilterThread::set(const std::vector<CqvBitmapBase*>& inputs,
    const std::vector<CqvBitmapBase*>& outputs, CqvFilterBase* filter)
{
    m_inputs.clear();
    m_outputs.clear();
    m_filter = nullptr;
    if (!filter) return false;
    m_inputs = inputs;
    m_outputs = outputs;
    m_filter = filter;
    return true;
}

void CqvFilterThread::run()
{
    if (!m_filter || m_filter->isCancelled()) return;
    // The flag is raised here but not cleared, so a later success cannot hide a failure.
    if (!NqvFilterPhase::executeMain(*m_filter, m_inputs, m_outputs) && m_errorFlag) m_errorFlag->store(true);
}

bool NqvThreadWait::waitForEnd(QThread& thread, const char* owner, int boundMs)
{
    // A negative bound becomes 0, which only checks whether the thread has ended.
    if (thread.wait(static_cast<unsigned long>(qMax(0, boundMs)))) return true;
    qvDebug("%s : Warning: Thread \"%s\" still runs after %d ms; waiting on.", owner,
        thread.objectName().toLatin1().constData(), boundMs);
    // Waits without limit, so false means the thread ended late, not that it still runs.
    thread.wait();
    return false;
}
