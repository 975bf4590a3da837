#include "Window/qvXMLSessionModifier.h"

#include "Base/qvLogFile.h"
#include "Jobs/qvXmlSession.h"
#include "Window/qvPreviewUI.h"

#include <QtCore/QFileInfo>
#include <QtCore/QThread>

CqvXMLSessionModifier::CqvXMLSessionModifier(CqvPreviewUI* window, QThread* thread)
    : mWindow(window)
{
    moveToThread(thread);
    connect(this, &CqvXMLSessionModifier::signalWorkOnNextSession, this, &CqvXMLSessionModifier::slotWorkOnNextSession,
        Qt::QueuedConnection);
    connect(thread, &QThread::started, this, &CqvXMLSessionModifier::slotWorkOnNextSession);
    connect(this, &CqvXMLSessionModifier::signalModifyingFinished, this, &QObject::deleteLater);
    // Called from the worker's own thread, as QThread::quit allows: no main event loop needed.
    connect(this, &CqvXMLSessionModifier::signalModifyingFinished, thread, &QThread::quit, Qt::DirectConnection);
    // The thread object is deleted from the main thread once it has ended.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

CqvXMLSessionModifier::~CqvXMLSessionModifier() = default;

void CqvXMLSessionModifier::slotWorkOnNextSession()
{
    if (!mWindow) return;
    const QStringList next = mWindow->takeNextSessionRename();
    if (next.size() != 3) {
        // The window forgot this worker in the same locked step: it is not touched again.
        mWindow = nullptr;
        emit signalModifyingFinished();
        return;
    }
    const QString jobName = QFileInfo(next.at(0)).completeBaseName();
    CqvXmlSession session;
    session.loadSession(jobName);
    session.renameFileInSession(jobName, next.at(1), next.at(2));
    emit signalWorkOnNextSession();
}
