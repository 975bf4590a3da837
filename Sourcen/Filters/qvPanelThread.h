#pragma once

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>

#include <utility>

// Runs `call` on the panel's thread: at once when already there, else queued with what it
// captured (records and values by value), so a control thread that pushes into a panel never
// touches the panel's copy or its widgets. A queued call is dropped when the panel goes first.
template<class F>
void runOnPanelThread(QObject* panel, F&& call)
{
    if (QThread::currentThread() == panel->thread())
        call();
    else
        QMetaObject::invokeMethod(panel, std::forward<F>(call), Qt::QueuedConnection);
}
