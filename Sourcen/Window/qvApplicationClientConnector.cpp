/*
 * Runs one request from start to finish on a local socket. The constructor connects within a short
 * blocking wait, and sendMessage() writes a single block through the server class. The first bytes
 * that come back count as the answer, after which the object announces the end and deletes itself.
 * Without a connection m_socket is null, and that is what isConnected() and the destructor test.
 */
#include "Window/qvApplicationClientConnector.h"

#include "Base/qvLogFile.h"
#include "Window/qvApplicationServer.h"

namespace {
constexpr int kConnectTimeoutMs = 500;
}

CqvApplicationClientConnector::CqvApplicationClientConnector(const QString& serverName, QObject* parent)
    : QObject(parent), m_serverName(serverName)
{
    if (m_initialised) return;
    m_socket = new QLocalSocket(this);
    // Connected before connectToServer(), so that a failure during the connection attempt already
    // reaches the log.
    connect(m_socket, &QLocalSocket::errorOccurred, this,
        &CqvApplicationClientConnector::slotSocketError);
    connect(m_socket, &QLocalSocket::readyRead, this, &CqvApplicationClientConnector::slotSocketReadyRead);
    m_socket->connectToServer(CqvApplicationServer::serverPath(serverName), QIODevice::ReadWrite);
    // Blocks the caller for at most 500 ms. On failure the socket goes, so isConnected() stays
    // false and sendMessage() only logs.
    if (!m_socket->waitForConnected(kConnectTimeoutMs)) {
        delete m_socket;
        m_socket = nullptr;
    }
    m_initialised = true;
}

CqvApplicationClientConnector::~CqvApplicationClientConnector()
{
    if (m_socket) m_socket->disconnectFromServer();
}

bool CqvApplicationClientConnector::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void CqvApplicationClientConnector::sendMessage(const QString& message)
{
    if (!isConnected() || message.isEmpty()) {
        qvDebug("CqvApplicationClientConnector::sendMessage without a message");
        return;
    }
    qvDebug(QStringLiteral("CqvApplicationClientConnector::sendMessage <%1> to running server <%2>").arg(message, m_serverName));
    CqvApplicationServer::writeMessage(m_socket, message);
}

void CqvApplicationClientConnector::slotSocketReadyRead()
{
    // The content of the answer is not read. deleteLater() is used because this slot runs inside a
    // signal of the socket, which is a child of this object.
    emit signalMessageSent();
    deleteLater();
}

void CqvApplicationClientConnector::slotSocketError(QLocalSocket::LocalSocketError error)
{
    switch (error) {
    case QLocalSocket::ConnectionRefusedError:
        qvDebug(QStringLiteral("CqvApplicationClientConnector: connection to local server '") + m_serverName
            + QStringLiteral("' was refused!"));
        break;
    case QLocalSocket::PeerClosedError:
        // Stays silent: the server disconnects after its answer, so this is the normal end.
        break;
    case QLocalSocket::ServerNotFoundError:
        qvDebug(QStringLiteral("CqvApplicationClientConnector: local server '") + m_serverName
            + QStringLiteral("' is not running!"));
        break;
    default:
        qvDebug(QStringLiteral("CqvApplicationClientConnector error with server '") + m_serverName
            + QStringLiteral("': ") + (m_socket ? m_socket->errorString() : QString()));
        break;
    }
}
