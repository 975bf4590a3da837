#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class QHostAddress;

// Who owns the far end of a TCP connection on this machine: the kernel's socket tables
// (/proc/net/tcp and tcp6) list every local socket with the user id that made it. A program
// that hands data to a local port learns this way whether the listener is its own user's
// before it sends anything.
namespace NqvLoopbackPeer {
// The user id owning the socket whose own end is `peerAddress`:`peerPort` and whose far end is
// `localAddress`:`localPort`, both loopback addresses, in an established connection; -1 when
// either address is not loopback, no such socket is listed or the tables cannot be read.
qint64 peerOwnerUid(const QHostAddress& localAddress, quint16 localPort, const QHostAddress& peerAddress,
    quint16 peerPort);
// The same search in the text of one table (the form of /proc/net/tcp or tcp6).
qint64 findOwnerUid(const QByteArray& table, const QHostAddress& localAddress, quint16 localPort,
    const QHostAddress& peerAddress, quint16 peerPort);
} // namespace NqvLoopbackPeer
