#include "Window/qvXMLSessionModifier.h"

#include "Base/qvLogFile.h"
#include "Jobs/qvXmlSession.h"
#include "Window/qvPreviewUI.h"

#include <QtCore/QFileInfo>
#include <QtCore/QThread>

CqvXMLSessionModifier::CqvXMLSessionModifier(CqvPreviewUI* window, QThread* thread)
    : mWindow(window)
    , mThread(thread)
{
    moveToThread(thread);
    connect(thread, &QThread::started, this, &CqvXMLSessionModifier::slotWorkOnNextSession);
    // Both go when the thread has ended; the thread object is deleted from the main thread.
    connect(thread, &QThread::finished, this, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
}

CqvXMLSessionModifier::~CqvXMLSessionModifier() = default;

void CqvXMLSessionModifier::slotWorkOnNextSession()
{
    for (;;) {
        const QStringList next = mWindow->takeNextSessionRename();
        if (next.size() != 3) break;
        const QString jobName = QFileInfo(next.at(0)).completeBaseName();
        CqvXmlSession session;
        session.loadSession(jobName);
        session.renameFileInSession(jobName, next.at(1), next.at(2));
    }
    mWindow = nullptr;
    mThread->quit();
}
