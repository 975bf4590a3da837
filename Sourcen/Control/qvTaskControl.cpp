#include "Control/qvTaskControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvControlThread.h"
#include "Control/qvHDRFrameFindingThread.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QReadLocker>
#include <QtCore/QThread>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <vector>

CqvTaskControl::CqvTaskControl() : QObject(nullptr)
{
    m_creatorThread = QThread::currentThread();
    m_creatorThreadName = m_creatorThread->objectName();
}

CqvTaskControl::~CqvTaskControl()
{
    // Cancel every run first so that the threads end together, then wait for each.
    const QList<CqvControlThread*> threads
        = findChildren<CqvControlThread*>(QString(), Qt::FindDirectChildrenOnly);
    for (CqvControlThread* thread : threads) thread->deactivate();
    for (CqvControlThread* thread : threads) delete thread;
    // The thread ends (after a search under way) before its controller goes.
    delete m_frameFindingThread;
    m_frameFindingThread = nullptr;
    delete m_frameFindingController;
    m_frameFindingController = nullptr;
}

bool CqvTaskControl::isCreatorThread() const
{
    return QThread::currentThread() == m_creatorThread;
}

CqvControlThread* CqvTaskControl::findThread(const std::string& name)
{
    if (isCreatorThread()) {
        const auto it = m_controls.find(name);
        return it == m_controls.end() ? nullptr : it->second;
    }
    QReadLocker lock(&m_controlsLock);
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

void CqvTaskControl::startThread(CqvControlThread* thread)
{
    thread->getControl()->clearCancelFlag();
    thread->start(QThread::InheritPriority);
}

std::string CqvTaskControl::newControl()
{
    if (!isCreatorThread()) {
        qvDebug("CqvTaskControl::newControl : Error: Current thread is not the creator of the task control!");
        return {};
    }
    QWriteLocker lock(&m_controlsLock);
    for (int i = 0; i < maxControls; ++i) {
        const QString name = QString::asprintf("qvControlThread%04d", i);
        const std::string key = name.toStdString();
        if (m_controls.count(key) || m_retiredNames.count(key)) continue;
        auto* thread = new CqvControlThread(this, name);
        m_controls[key] = thread;
        connect(thread, &QThread::finished, this, &CqvTaskControl::slotThreadFinished, Qt::QueuedConnection);
        return key;
    }
    qvDebug(
        "CqvTaskControl::newControl : Error: Cannot create another control, there are already %d controls!",
        int(m_controls.size() + m_retiredNames.size()));
    return {};
}

bool CqvTaskControl::execute(std::string name, bool wait)
{
    const bool creator = isCreatorThread();
    CqvControlThread* thread = findThread(name);
    if (!creator && (!thread || QThread::currentThread() != thread)) {
        qvDebug("CqvTaskControl::execute : Error: Current thread is not task control's creator thread!");
        return false;
    }
    if (!thread) return false;
    // A run without its input has nothing to work on and only logs so: after an owner took its
    // rows back (a prescan's end), the reports that keep coming start nothing.
    if (!thread->getControl()->hasInput()) return false;

    if (thread->getControl()->hasWorkToDo()) {
        QWriteLocker lock(&m_queueLock);
        const auto queued = std::find(m_queue.begin(), m_queue.end(), name);
        // Only the creator thread starts threads and counts them; a control that executes
        // itself is queued and runs again after it has finished.
        if (creator && !thread->isRunning() && m_runningCount < maxRunning && !m_hold) {
            startThread(thread);
            ++m_runningCount;
            if (queued != m_queue.end()) m_queue.erase(queued);
        } else if (queued == m_queue.end()) {
            m_queue.push_back(name);
        }
    }

    if (wait && creator) {
        // remove() may destroy the thread while events are processed here.
        QPointer<CqvControlThread> watched(thread);
        while (watched && watched->isRunning()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(50);
        }
    }
    return true;
}

void CqvTaskControl::slotThreadFinished()
{
    m_hold = false;
    if (m_runningCount > 0) --m_runningCount;

    QWriteLocker lock(&m_queueLock);
    size_t steps = m_queue.size();
    for (auto it = m_queue.begin(); it != m_queue.end() && steps > 0 && m_runningCount < maxRunning;
         --steps) {
        const auto found = m_controls.find(*it);
        if (found == m_controls.end() || !found->second) {
            qvDebug("CqvTaskControl::slotThreadFinished : Error: Control \"%s\" not found!", it->c_str());
            it = m_queue.erase(it);
            continue;
        }
        if (found->second->isRunning()) {
            ++it;
            continue;
        }
        // Its input went while it waited (its owner took the result and the rows back).
        if (!found->second->getControl()->hasInput()) {
            it = m_queue.erase(it);
            continue;
        }
        startThread(found->second);
        ++m_runningCount;
        it = m_queue.erase(it);
    }
}

void CqvTaskControl::deactivate(std::string name)
{
    CqvControlThread* thread = findThread(name);
    if (!isCreatorThread() && (!thread || QThread::currentThread() != thread)) {
        qvDebug("CqvTaskControl::deactivate : Error: Current thread is neither the creator, nor a control "
                "thread!");
        return;
    }
    if (!thread) {
        qvDebug("CqvTaskControl::deactivate : Warning: Could not find control \"%s\".", name.c_str());
        return;
    }
    {
        QWriteLocker lock(&m_queueLock);
        m_queue.remove(name);
    }
    thread->deactivate();
}

void CqvTaskControl::remove(std::string name)
{
    if (!isCreatorThread()) {
        qvDebug("CqvTaskControl::remove : Error: Current thread is not the creator of the task control!");
        return;
    }
    QWriteLocker lock(&m_controlsLock);
    const auto it = m_controls.find(name);
    if (it == m_controls.end()) {
        qvDebug("CqvTaskControl::remove : Warning: Could not find control \"%s\".", name.c_str());
        return;
    }
    CqvControlThread* thread = it->second;
    m_controls.erase(it);
    if (!thread) {
        qvDebug("CqvTaskControl::remove : Warning: Control \"%s\" 's thread pointer is set to zero.",
            name.c_str());
        return;
    }
    {
        QWriteLocker queueLock(&m_queueLock);
        m_queue.remove(name);
    }
    thread->deactivate();
    if (thread->isRunning()) {
        // The name stays taken until the thread object is gone, so that no second thread of
        // the same name exists at any time.
        m_retiredNames.insert(name);
        connect(thread, &QObject::destroyed, this, [this, name] {
            QWriteLocker retiredLock(&m_controlsLock);
            m_retiredNames.erase(name);
        });
        connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::UniqueConnection);
        // It may have ended between the test and the connection; a second deleteLater is harmless.
        if (thread->isFinished()) thread->deleteLater();
    } else {
        delete thread;
    }
}

CqvControl* CqvTaskControl::getControlByID(std::string name, bool skipThreadCheck)
{
    CqvControlThread* thread = findThread(name);
    if (!skipThreadCheck && !isCreatorThread() && (!thread || QThread::currentThread() != thread)) {
        qvDebug("CqvTaskControl::getControlByID : Error: Current thread is neither the creator, nor a "
                "control thread!");
        return nullptr;
    }
    return thread ? thread->getControl() : nullptr;
}

bool CqvTaskControl::isRunning(std::string name, bool skipThreadCheck)
{
    if (!skipThreadCheck && !isCreatorThread()) {
        qvDebug("CqvTaskControl::isRunning : Error: Current thread is not the creator of the task control!");
        return false;
    }
    CqvControlThread* thread = findThread(name);
    if (!thread) return false;
    if (thread->isRunning()) return true;
    QReadLocker lock(&m_queueLock);
    return std::find(m_queue.begin(), m_queue.end(), name) != m_queue.end();
}

void CqvTaskControl::setStartEnabled(bool enabled)
{
    if (!isCreatorThread()) return;
    m_hold = !enabled;
}

void NqvMainThread::nameMainThread()
{
    QThread* thread = QThread::currentThread();
    if (!thread->objectName().isEmpty())
        qvDebug(QStringLiteral("main: Warning: Main thread already had the Qt object name \"%1\".")
                    .arg(thread->objectName(), 0, QLatin1Char(' ')));
    thread->setObjectName(QStringLiteral("qvMainThread"));
    CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
}

// ---- frame finding on raw-file images ----

void CqvTaskControl::releaseFrameFindingController()
{
    if (!m_frameFindingController || !m_frameFindingThread) return;
    QObject::disconnect(m_frameFindingThread, SIGNAL(signalStartFrameFinding(CqvBitmapBase*, CqvBitmapHead)), nullptr,
        nullptr);
    QObject::disconnect(m_frameFindingController, nullptr, m_frameFindingThread, nullptr);
    // On the thread the controller may be searching: it goes from the thread's own loop after
    // that search. A thread not running yet has no search and no loop to delete it.
    if (m_frameFindingThread->isRunning())
        m_frameFindingController->deleteLater();
    else
        delete m_frameFindingController;
    m_frameFindingController = nullptr;
}

void CqvTaskControl::setFrameFindingController(QObject* controller)
{
    if (!isCreatorThread()) {
        qvDebug("CqvTaskControl::setFrameFindingController : Error: Current thread is not the creator of the task "
                "control!");
        return;
    }
    if (controller == m_frameFindingController) return;
    releaseFrameFindingController();
    if (!controller) return;
    m_frameFindingController = controller;
    if (!m_frameFindingThread) m_frameFindingThread = new CqvHDRFrameFindingThread(this);
    controller->moveToThread(m_frameFindingThread);
    connect(m_frameFindingThread, SIGNAL(signalStartFrameFinding(CqvBitmapBase*, CqvBitmapHead)), controller,
        SLOT(slotSetupAndStartFrameFinding(CqvBitmapBase*, CqvBitmapHead)));
    // Each request's result goes to the thread, which hands it to the process that asked.
    connect(controller, SIGNAL(signalFoundFrame(CqvRotatedRectD)), m_frameFindingThread,
        SLOT(slotFoundFrame(CqvRotatedRectD)), Qt::DirectConnection);
}
