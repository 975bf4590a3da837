#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QReadWriteLock>

#include <list>
#include <map>
#include <set>
#include <string>

class CqvControl;
class CqvControlThread;
class CqvHDRFrameFindingThread;

// The registry of all processing pipelines of the scanning program. Every control runs on a
// control thread of its own, named "qvControlThread%04d"; at most eight of them run at once and
// the others wait in a queue, oldest first. Until the user interface is up (setStartEnabled) no
// thread starts at all.
//
// The task control belongs to the thread that created it (the main thread): only it creates and
// removes controls. A control's own thread may execute, cancel and look up its control.
// Locks: the controls lock before the queue lock.
class CqvTaskControl : public QObject, public CqvSingleton<CqvTaskControl>
{
    Q_OBJECT
    friend class CqvSingleton<CqvTaskControl>;

public:
    static constexpr int maxRunning = 8;
    static constexpr int maxControls = 10000;

    // The name of a new control, the lowest free number first; empty when called off the
    // creator thread or when all names are in use. A removed control's name is free again only
    // once its thread has ended.
    std::string newControl();
    // Starts the control's thread when it has work to do, or queues it; with `wait` the creator
    // thread keeps its events turning until the thread has ended. False for an unknown name or
    // a call from another thread.
    bool execute(std::string name, bool wait = false);
    // Running or queued.
    bool isRunning(std::string name, bool skipThreadCheck = false);
    CqvControl* getControlByID(std::string name, bool skipThreadCheck = false);
    // Takes the control out of the queue and cancels its run; does not wait.
    void deactivate(std::string name);
    // Deactivates and unregisters the control; its thread is destroyed once it has ended.
    void remove(std::string name);
    // False holds every start back.
    void setStartEnabled(bool enabled);

    // ---- frame finding on raw-file images ----
    // Takes over `controller` (a raw-file frame-finding controller), moves it onto the one
    // frame-finding thread (made on first need, a child of the task control) and wires it; an
    // older controller goes. Creator thread.
    void setFrameFindingController(QObject* controller);
    // The current controller goes; the thread stays. Creator thread.
    void releaseFrameFindingController();
    QObject* getFrameFindingController() const { return m_frameFindingController; }
    CqvHDRFrameFindingThread* getFrameFindingThread() const { return m_frameFindingThread; }

    CqvTaskControl(const CqvTaskControl&) = delete;
    CqvTaskControl& operator=(const CqvTaskControl&) = delete;

public slots:
    // Reached through the queued connection from every control thread's finished().
    void slotThreadFinished();

private:
    CqvTaskControl();
    ~CqvTaskControl() override;

    bool isCreatorThread() const;
    // The thread of the name, read under the controls lock unless on the creator thread.
    CqvControlThread* findThread(const std::string& name);
    // Clears the control's cancel flag and starts its thread: a new run begins.
    void startThread(CqvControlThread* thread);

    QString m_creatorThreadName;
    QThread* m_creatorThread = nullptr;
    bool m_hold = true;
    int m_runningCount = 0;
    std::list<std::string> m_queue;
    QReadWriteLock m_queueLock;
    std::map<std::string, CqvControlThread*> m_controls;
    // Names of removed controls whose threads still run; not handed out again until then.
    std::set<std::string> m_retiredNames;
    QReadWriteLock m_controlsLock;
    QObject* m_frameFindingController = nullptr;
    CqvHDRFrameFindingThread* m_frameFindingThread = nullptr;
};

namespace NqvMainThread {
// Names the calling (main) thread "qvMainThread" and lets the task control start threads.
void nameMainThread();
} // namespace NqvMainThread
