#include "Files/qvFileSocket.h"

#include "Base/qvLogFile.h"
#include "Files/qvHandOffPayload.h"
#include "Files/qvTransferProgress.h"
#include "Platform/qvLoopbackPeer.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QApplication>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// What the host may send us is read and dropped this many bytes at a time; the socket's own
// buffer holds no more.
constexpr int kDrainBytes = 512;
constexpr qint32 kHeaderFollowing = 28;
constexpr qint32 kTerminator = -1;
constexpr qint32 kCancelBlock = 0;

std::atomic<int> sConnectMs {500};
std::atomic<int> sStallMs {30000};
std::atomic<int> sCloseMs {30000};
} // namespace

CqvFileSocket::CqvFileSocket(CqvHandOffPayload& payload, int height, int width, int colorMode, int bitsPerChannel,
    int resolutionX, int resolutionY, int imageCount, QObject* parent)
    : QTcpSocket(parent)
    , mHeader {height, width, colorMode, bitsPerChannel, resolutionX, resolutionY, imageCount}
    , mPayload(payload)
{
    setReadBufferSize(kDrainBytes);
    connect(this, &QAbstractSocket::errorOccurred, this,
        &CqvFileSocket::handleError);
    connectToHost(QHostAddress(QHostAddress::LocalHost), kHostPort, QIODevice::ReadWrite);
}

CqvFileSocket::~CqvFileSocket() = default;

void CqvFileSocket::setWaitLimits(const SqvWaitLimits& limits)
{
    sConnectMs = limits.connectMs;
    sStallMs = limits.stallMs;
    sCloseMs = limits.closeMs;
}

CqvFileSocket::SqvWaitLimits CqvFileSocket::waitLimits()
{
    return {sConnectMs.load(), sStallMs.load(), sCloseMs.load()};
}

void CqvFileSocket::handleError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        qvDebug("QAbstractSocket::ConnectionRefusedError");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qvDebug("QAbstractSocket::RemoteHostClosedError");
        break;
    case QAbstractSocket::HostNotFoundError:
        qvDebug("QAbstractSocket::HostNotFoundError");
        break;
    case QAbstractSocket::DatagramTooLargeError:
        qvDebug("QAbstractSocket::DatagramTooLargeError");
        break;
    default:
        qvDebug("CqvFileSocket::handleError: default case -> Socket Error");
        break;
    }
}

bool CqvFileSocket::connectToOwnHost()
{
    if (mOwnerChecked) return state() == ConnectedState;
    mOwnerChecked = true;
    if (state() != ConnectedState && !waitForConnected(sConnectMs)) {
        abort();
        return false;
    }
    // An owner that cannot be read counts as another user's.
    const qint64 owner = NqvLoopbackPeer::listenerOwnerUid(peerAddress(), peerPort());
    if (owner != qint64(getuid())) {
        qvDebug("CqvFileSocket::connectToOwnHost: the listener on port %d belongs to user %lld, not to this "
                "user; nothing is sent",
            int(kHostPort), owner);
        abort();
        return false;
    }
    return true;
}

void CqvFileSocket::drain()
{
    char buffer[kDrainBytes];
    while (bytesAvailable() > 0 && read(buffer, sizeof(buffer)) > 0) { }
}

bool CqvFileSocket::writeBlock(const char* data, qint64 size)
{
    if (state() != ConnectedState) return false;
    while (size > 0) {
        const qint64 n = write(data, size);
        if (n < 0) return false;
        data += n;
        size -= n;
    }
    // Each block leaves before the next is made; a host that takes nothing for the stall limit
    // ends the transfer.
    while (bytesToWrite() > 0) {
        if (!waitForBytesWritten(sStallMs)) return false;
        drain();
    }
    // Out whole; the host may close as soon as it has the terminator.
    drain();
    return true;
}

bool CqvFileSocket::writeInt(qint32 value)
{
    const qint32 wire = qToBigEndian(value);
    return writeBlock(reinterpret_cast<const char*>(&wire), 4);
}

bool CqvFileSocket::isCancelled() const
{
    return (mExternalCancel && mExternalCancel->load()) || (mProgressCancel && mProgressCancel->load());
}

bool CqvFileSocket::waitForHostClose()
{
    QDeadlineTimer deadline(sCloseMs);
    while (state() != UnconnectedState) {
        drain();
        if (deadline.hasExpired()) return false;
        if (!waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))) && state() != UnconnectedState
            && error() != QAbstractSocket::SocketTimeoutError)
            break;
    }
    return state() == UnconnectedState;
}

void CqvFileSocket::disconnectAndWait()
{
    if (state() == UnconnectedState) return;
    disconnectFromHost();
    if (state() != UnconnectedState && !waitForDisconnected(sCloseMs)) resetConnection();
}

void CqvFileSocket::resetConnection()
{
    // A plain close would queue its end behind the bytes a stalled host does not take; a reset
    // ends the connection at once and tells the host that the record is broken.
    if (state() == ConnectedState || state() == ClosingState) {
        const linger reset {1, 0};
        ::setsockopt(int(socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    }
    abort();
}

CqvFileSocket::EqvTransferResult CqvFileSocket::transferCurrentArray()
{
    const EqvTransferResult result = transferRecord();
    if (result == EqvTransferResult::kFailed) resetConnection();
    return result;
}

CqvFileSocket::EqvTransferResult CqvFileSocket::transferRecord()
{
    if (!connectToOwnHost()) return EqvTransferResult::kFailed;
    qint32 header[8] = {kHeaderFollowing};
    for (int i = 0; i < 7; ++i) header[i + 1] = mHeader[i];
    for (qint32& value : header) value = qToBigEndian(value);
    if (!writeBlock(reinterpret_cast<const char*>(header), sizeof(header))) return EqvTransferResult::kFailed;

    // The display belongs to the main thread; reports from a saving thread reach it queued.
    std::unique_ptr<CqvTransferProgress, void (*)(CqvTransferProgress*)> progress(
        nullptr, [](CqvTransferProgress* p) { p->deleteLater(); });
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        progress.reset(new CqvTransferProgress);
        progress->moveToThread(QCoreApplication::instance()->thread());
        mProgressCancel = progress->cancelledFlag();
        connect(this, &CqvFileSocket::signalTransferProgress, progress.get(), &CqvTransferProgress::slotShowProgress);
    }

    mPayload.rewind();
    const qint64 size = mPayload.size();
    // One chunk with its length in front, filled from the payload.
    QByteArray chunk(4 + kChunkBytes, Qt::Uninitialized);
    qint64 position = 0;
    while (position + kChunkBytes < size) {
        if (isCancelled()) {
            const bool sent = writeInt(kCancelBlock);
            qvDebug("CqvFileSocket::transferCurrentArray: Scan was canceled by the user.");
            return sent ? EqvTransferResult::kCancelled : EqvTransferResult::kFailed;
        }
        qToBigEndian<qint32>(kChunkBytes, chunk.data());
        if (!mPayload.read(chunk.data() + 4, kChunkBytes) || !writeBlock(chunk.constData(), chunk.size()))
            return EqvTransferResult::kFailed;
        position += kChunkBytes;
        emit signalTransferProgress(position, size);
    }
    const qint64 rest = size - position;
    if (rest > 0) {
        qToBigEndian<qint32>(qint32(rest), chunk.data());
        if (!mPayload.read(chunk.data() + 4, rest) || !writeBlock(chunk.constData(), 4 + rest))
            return EqvTransferResult::kFailed;
        position += rest;
    }
    emit signalTransferProgress(position, size);
    if (!writeInt(kTerminator)) return EqvTransferResult::kFailed;
    // The host closes once it has the whole record; until then it may still reject it.
    if (!waitForHostClose()) {
        qvDebug("CqvFileSocket::transferCurrentArray: the host did not close the connection in time");
        return EqvTransferResult::kFailed;
    }
    return EqvTransferResult::kSent;
}
