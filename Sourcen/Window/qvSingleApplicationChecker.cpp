#include "Window/qvSingleApplicationChecker.h"

#include "Base/qvLogFile.h"

#include <QtCore/QFile>
#include <QtNetwork/QLocalServer>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kConnectTimeoutMs = 500;

// Whether an instance runs is told by a lock on "<socket>.lock", which the kernel lets go when
// its holder ends in any way: a socket that does not answer may belong to an instance whose main
// thread is busy or whose backlog is full, and is stale only when nobody holds the lock. The
// descriptor of the lock taken; kLockHeld when another process holds it, kLockUnavailable when
// the lock file cannot be opened.
constexpr int kLockHeld = -1;
constexpr int kLockUnavailable = -2;

int takeInstanceLock(const QString& socketPath)
{
    const QByteArray name = QFile::encodeName(socketPath + QStringLiteral(".lock"));
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        qvDebug(QStringLiteral("CqvSingleApplicationChecker::init error: the instance lock %1 cannot be opened: %2")
                    .arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(::strerror(errno))));
        return kLockUnavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return kLockHeld;
    }
    return fd;
}
} // namespace

CqvSingleApplicationChecker::CqvSingleApplicationChecker(
    const QString& serverName, const QString& displayName, QObject* parent)
    : CqvApplicationServer(serverName, parent), m_displayName(displayName)
{
    m_initialised = false;
    init();
}

void CqvSingleApplicationChecker::init()
{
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
        const int lock = takeInstanceLock(path);
        if (lock == kLockHeld) {
            qvDebug(QStringLiteral("CqvSingleApplicationChecker::init: application with server %1 already running; "
                                   "it does not answer, its server is left alone.")
                        .arg(m_serverName));
            m_initialised = true;
            return;
        }
        m_instanceLock = lock >= 0 ? lock : -1;
        qvDebug(QStringLiteral("CqvSingleApplicationChecker::init: starting local server ") + m_serverName);
        m_localServer = new QLocalServer(this);
        // Only our own user may connect; the peer check of each connection backs this up.
        m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_localServer, &QLocalServer::newConnection, this,
            &CqvApplicationServer::slotNewLocalSocketConnection);
        bool listening = m_localServer->listen(path);
        if (!listening && m_instanceLock >= 0) {
            // A socket file left behind by an instance that ended abnormally: this process holds
            // the instance lock, so no running instance listens there. It lies in our own
            // folder, so removing it touches nobody else's.
            QLocalServer::removeServer(path);
            listening = m_localServer->listen(path);
        }
        if (!listening) {
            qvDebug(QStringLiteral("CqvSingleApplicationChecker::init error: server %1 could not listen. Error message: %2")
                        .arg(m_serverName, m_localServer->errorString()));
            m_localServer->close();
            delete m_localServer;
            m_localServer = nullptr;
            if (m_instanceLock >= 0) ::close(m_instanceLock);
            m_instanceLock = -1;
        }
    }
    m_initialised = true;
}

bool CqvSingleApplicationChecker::isServer() const
{
    return m_localServer != nullptr;
}
