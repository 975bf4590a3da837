#include "Control/qvTcpSocket.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpSocket>

namespace {
// The waits of the link: connecting and writing each block the main thread this long at most.
constexpr int kWaitMs = 5000;
constexpr int kQuitDelayMs = 2000;
constexpr int kClosingCode = 11;
} // namespace

CqvTcpSocket::CqvTcpSocket(QObject* parent) : QObject(parent)
{
    QString host;
    QString portText;
    const CqvParameterSet settings = CqvSingleton<CqvPreferences>::instance().readGroup("AutoScanSettings");
    settings.getString("AutoScanIP", host);
    settings.getString("AutoScanPort", portText);
    bool ok = false;
    const uint port = portText.trimmed().toUInt(&ok, 10);
    if (ok && !host.trimmed().isEmpty()) connectTo(host.trimmed(), port);

    // Processes on control threads may be the first to report; the link belongs to the main
    // thread all the same, where their queued messages are written. The socket moves along.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

CqvTcpSocket::~CqvTcpSocket()
{
    deleteSocket();
}

QString CqvTcpSocket::codeText(int code)
{
    static const char* const texts[] = {"01001", "01002", "01003", "02001", "02002", "02003", "03001",
        "03002", "03003", "03004", "04001", "04002"};
    constexpr int count = int(sizeof(texts) / sizeof(texts[0]));
    return QString::fromLatin1(code >= 0 && code < count ? texts[code] : "00000");
}

void CqvTcpSocket::connectTo(const QString& host, uint port)
{
    if (host == m_host && port == m_port) return;
    m_host = host;
    m_port = port;
    if (port == 0 || port > 65535) {
        // A port that does not fit 16 bits must not wrap onto another service.
        qvDebug("CqvTcpSocket::connectTo() Error: port %u is not a TCP port.", port);
        deleteSocket();
        return;
    }
    if (!m_socket) {
        m_socket = new QTcpSocket(this);
        // Qt's read buffer is unbounded by default; the peer has nothing to tell us.
        m_socket->setReadBufferSize(kReadBufferBytes);
        connect(m_socket, &QTcpSocket::readyRead, this, &CqvTcpSocket::slotDropInput);
    }
    m_socket->abort();
    m_socket->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!m_socket->waitForConnected(kWaitMs)) {
        qvDebug("CqvTcpSocket::connectTo() Error: no connection to %s:%u (%s).", qPrintable(host), port,
            qPrintable(m_socket->errorString()));
        deleteSocket();
    }
}

bool CqvTcpSocket::sendMessage(int code, const QString& message, bool onlyInAutoScan, bool quitAfter)
{
    if (QThread::currentThread() != thread()) {
        return QMetaObject::invokeMethod(
            this, [=] { sendOnOwnThread(code, message, onlyInAutoScan, quitAfter); }, Qt::QueuedConnection);
    }
    return sendOnOwnThread(code, message, onlyInAutoScan, quitAfter);
}

bool CqvTcpSocket::sendOnOwnThread(int code, const QString& message, bool onlyInAutoScan, bool quitAfter)
{
    const QString text = codeText(code) + QLatin1Char(' ') + message;
    qvDebug(QStringLiteral("CqvTcpSocket::sendMessage() ") + text);

    bool result = false;
    if (m_socket && !(onlyInAutoScan && !CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch())) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) return false;
        if (!writeText(text)) return false;
        result = true;
    }
    if (quitAfter) {
        sendOnOwnThread(kClosingCode, QStringLiteral("Velmora is about to close"), false, false);
        QTimer::singleShot(kQuitDelayMs, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return result;
}

bool CqvTcpSocket::writeText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMaxTextBytes) {
        qvDebug("CqvTcpSocket::sendMessage() Error: %d bytes of text refused, at most %d are sent.",
            bytes.size(), kMaxTextBytes);
        return false;
    }
    uchar length[4];
    qToBigEndian<quint32>(quint32(bytes.size()), length);
    if (m_socket->write(reinterpret_cast<const char*>(length), 4) != 4) return false;
    const qint64 written = m_socket->write(bytes);
    const QDeadlineTimer deadline(kWaitMs);
    while (m_socket->bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_socket->waitForBytesWritten(int(deadline.remainingTime()))) {
            qvDebug("CqvTcpSocket::sendMessage() Error: the text was not written within %d ms.", kWaitMs);
            return false;
        }
    }
    return written == bytes.size();
}

void CqvTcpSocket::slotDropInput()
{
    if (m_socket) m_socket->skip(m_socket->bytesAvailable());
}

void CqvTcpSocket::deleteSocket()
{
    if (!m_socket) return;
    m_socket->disconnect(this);
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
}
