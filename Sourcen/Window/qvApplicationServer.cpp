/*
 * Takes requests from other processes on a local socket and turns them into signals for the
 * program. Each accepted connection is checked for its user and then wired to the slots here; its
 * block is decoded, mapped to one signal, answered with "done" and disconnected. A shutdown is the
 * exception: its connection is kept in m_shutdownRequester until answerShutdownRequest() is
 * called. The static path and write functions also serve the client side, so both ends agree on
 * the address and the block format.
 */
#include "Window/qvApplicationServer.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Window/qvInstanceMessage.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtNetwork/QLocalServer>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr int kWriteTimeoutMs = 30000;
const QString kShow = QStringLiteral("--show");
const QString kShowAndReload = QStringLiteral("--showAndReload");
const QString kShutdown = QStringLiteral("--shutdown");
const QString kDone = QStringLiteral("done");

// The uid of the process at the other end of a local connection; -1 when it cannot be told.
qint64 peerUid(const QLocalSocket* socket)
{
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0) return -1;
    struct ucred credentials = {};
    socklen_t length = sizeof(credentials);
    // The kernel supplies these credentials for the connected peer; the client does not send them
    // itself.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return -1;
    return qint64(credentials.uid);
}
} // namespace

CqvApplicationServer::CqvApplicationServer(const QString& serverName, QObject* parent)
    : QObject(parent), m_serverName(serverName)
{ }

CqvApplicationServer::~CqvApplicationServer()
{
    // The socket name is removed only by an object that has a server, so one that never listened
    // leaves the name of a running instance alone.
    if (m_localServer) {
        m_localServer->close();
        delete m_localServer;
        m_localServer = nullptr;
        QLocalServer::removeServer(serverPath(m_serverName));
    }
    if (m_instanceLock >= 0) ::close(m_instanceLock);
    if (m_clientSocket) m_clientSocket->deleteLater();
}

QString CqvApplicationServer::serverPath(const QString& serverName)
{
    // Client and server both call this and meet only if they get the same folder. With
    // XDG_RUNTIME_DIR=/run/user/1000 the name "abc" gives "/run/user/1000/abc"; an unset variable
    // or one that names no directory leads to the temporary folder.
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = plainFilePath(NqvSystem::getTempFolder());
    return QDir(folder).absoluteFilePath(serverName);
}

void CqvApplicationServer::writeMessage(QLocalSocket* socket, const QString& text)
{
    socket->write(NqvInstanceMessage::encode(text));
    // Blocks the calling thread, so a peer that does not read can hold it up to the time limit.
    socket->waitForBytesWritten(kWriteTimeoutMs);
    socket->flush();
}

void CqvApplicationServer::sendShowMessage()
{
    qvDebug(QStringLiteral("CqvApplicationServer::sendShowMessage <%1> to running server <%2>").arg(kShow, m_serverName));
    if (!m_clientSocket) return;
    writeMessage(m_clientSocket, kShow);
}

void CqvApplicationServer::answerShutdownRequest()
{
    QLocalSocket* requester = m_shutdownRequester;
    // Cleared before the write and the disconnect, so that a second call finds nothing to answer
    // and slotSocketDisconnected() has nothing left to clear.
    m_shutdownRequester = nullptr;
    if (!requester || requester->state() != QLocalSocket::ConnectedState) return;
    writeMessage(requester, kDone);
    requester->disconnectFromServer();
}

void CqvApplicationServer::slotNewLocalSocketConnection()
{
    qvDebug("CqvApplicationServer::slotNewLocalSocketConnection: starting of another instance was prevented.");
    if (!m_localServer) return;
    // Several clients may be waiting by the time this slot runs, so the queue is emptied.
    while (m_localServer->hasPendingConnections()) {
        QLocalSocket* connection = m_localServer->nextPendingConnection();
        const qint64 uid = peerUid(connection);
        // An unknown peer (-1) is dropped too: geteuid() is unsigned and stays non-negative when
        // widened, so the two never match.
        if (uid != qint64(::geteuid())) {
            qvDebug(QStringLiteral("CqvApplicationServer::slotNewLocalSocketConnection: connection of uid %1 dropped.")
                        .arg(uid));
            connection->abort();
            connection->deleteLater();
            continue;
        }
        // A client never holds more than one block in our buffer; what goes beyond is refused.
        connection->setReadBufferSize(NqvInstanceMessage::kMaxBlockBytes + 1);
        connect(connection, &QLocalSocket::readyRead, this, &CqvApplicationServer::slotSocketReadyRead);
        connect(connection, &QLocalSocket::errorOccurred, this,
            &CqvApplicationServer::slotSocketError);
        // Clears m_shutdownRequester when its client leaves early; without it
        // answerShutdownRequest() would use a socket that the next connection hands to
        // deleteLater().
        connect(connection, &QLocalSocket::disconnected, this, &CqvApplicationServer::slotSocketDisconnected);
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    }
}

void CqvApplicationServer::slotSocketReadyRead()
{
    auto* connection = qobject_cast<QLocalSocket*>(sender());
    if (!connection) return;
    // One byte more than the largest block is asked for, so that decode() can tell an oversized
    // block from one that just fits.
    const QByteArray bytes = connection->read(NqvInstanceMessage::kMaxBlockBytes + 1);
    // The rest of an oversized block stays unread; the connection is closed below.
    const NqvInstanceMessage::SqvMessage message = NqvInstanceMessage::decode(bytes);
    if (message.kind == NqvInstanceMessage::EqvKind::Text)
        qvDebug(QStringLiteral("CqvApplicationServer::slotSocketReadyRead Message from client <") + message.text
            + QStringLiteral(">"));
    if (message.kind == NqvInstanceMessage::EqvKind::Empty) {
        qvDebug("CqvApplicationServer::slotSocketReadyRead: empty message; just showing the application!");
        emit signalShowAndRaise();
    } else if (message.kind == NqvInstanceMessage::EqvKind::Text && message.text == kShow) {
        emit signalShowAndRaise();
    } else if (message.kind == NqvInstanceMessage::EqvKind::Text && message.text == kShowAndReload) {
        emit signalShowAndReload();
    } else if (message.kind == NqvInstanceMessage::EqvKind::Text && message.text == kShutdown) {
        // Recorded before the signal, since a directly connected slot may call
        // answerShutdownRequest() before the emit returns.
        m_shutdownRequester = connection;
        emit signalShutdown();
    } else {
        qvDebug("CqvApplicationServer::slotSocketReadyRead: illegal message; just showing the application!");
        // An unknown text or a block that cannot be decoded is handled like "--show" and also gets
        // its "done".
        emit signalShowAndRaise();
    }
    // The "done" for a shutdown is held back, because the client is to hear it only when the
    // program has stopped.
    if (m_shutdownRequester) return;
    writeMessage(connection, kDone);
    connection->disconnectFromServer();
}

void CqvApplicationServer::slotSocketError(QLocalSocket::LocalSocketError error)
{
    switch (error) {
    case QLocalSocket::ConnectionRefusedError:
        qvDebug("CqvApplicationServer: connection to local server was refused!");
        break;
    case QLocalSocket::PeerClosedError:
        // A client that closes its end is an ordinary event and is not logged.
        break;
    case QLocalSocket::ServerNotFoundError:
        qvDebug("CqvApplicationServer: local server is not running!");
        break;
    default: {
        auto* socket = qobject_cast<QLocalSocket*>(sender());
        qvDebug(QStringLiteral("CqvApplicationServer error:") + (socket ? socket->errorString() : QString()));
        break;
    }
    }
}

void CqvApplicationServer::slotSocketDisconnected()
{
    if (sender() == m_shutdownRequester) m_shutdownRequester = nullptr;
}
