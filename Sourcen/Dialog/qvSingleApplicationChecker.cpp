/*
 * Decides at start-up whether this process is the first instance, by trying to connect to the
 * server's local socket. If somebody answers, the object stays a client and sends the show
 * message; otherwise it starts listening on the same path itself. The constructor does all of
 * this, so isServer() can be asked as soon as the object exists.
 */
#include "Dialog/qvSingleApplicationChecker.h"

#include "Base/qvLogFile.h"

#include <QtNetwork/QLocalServer>

namespace {
// Longest time the constructor blocks while waiting for an answer.
constexpr int kConnectTimeoutMs = 500;
}

CqvSingleApplicationChecker::CqvSingleApplicationChecker(
    const QString& serverName, const QString& displayName, QObject* parent)
    : CqvApplicationServer(serverName, parent), m_displayName(displayName)
{
    m_initialised = false;
    init();
}

void CqvSingleApplicationChecker::init()
{
    // A second run would meet the server that this very object has opened and take it for another
    // instance.
    if (m_initialised) return;
    const QString path = serverPath(m_serverName);
    m_clientSocket = new QLocalSocket();
    connect(m_clientSocket, &QLocalSocket::errorOccurred, this,
        &CqvApplicationServer::slotSocketError);
    m_clientSocket->connectToServer(path, QIODevice::ReadWrite);
    if (m_clientSocket->waitForConnected(kConnectTimeoutMs)) {
        qvDebug(QStringLiteral("CqvSingleApplicationChecker::init: application with server %1 already running.")
                    .arg(m_serverName));
        sendShowMessage();
    } else {
        delete m_clientSocket;
        m_clientSocket = nullptr;
        qvDebug(QStringLiteral("CqvSingleApplicationChecker::init: starting local server ") + m_serverName);
        m_localServer = new QLocalServer(this);
        // Only our own user may connect; the peer check of each connection backs this up.
        m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_localServer, &QLocalServer::newConnection, this,
            &CqvApplicationServer::slotNewLocalSocketConnection);
        bool listening = m_localServer->listen(path);
        if (!listening) {
            // A socket file left behind by an instance that ended abnormally; it lies in our
            // own folder, so removing it touches nobody else's.
            QLocalServer::removeServer(path);
            listening = m_localServer->listen(path);
        }
        if (!listening) {
            qvDebug(QStringLiteral("CqvSingleApplicationChecker::init error: server %1 could not listen. Error message: %2")
                        .arg(m_serverName, m_localServer->errorString()));
            m_localServer->close();
            // With the pointer back at null, isServer() does not claim a server that nobody can
            // reach.
            delete m_localServer;
            m_localServer = nullptr;
        }
    }
    m_initialised = true;
}

// False has two causes: another instance answered, or listening failed twice. It alone does not
// prove that another instance runs.
bool CqvSingleApplicationChecker::isServer() const
{
    return m_localServer != nullptr;
}
