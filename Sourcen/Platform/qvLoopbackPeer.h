#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QtGlobal>

class QHostAddress;

// Who owns the listener that takes a TCP connection to a port of this machine: the kernel's
// socket tables (/proc/net/tcp and tcp6) list every local socket with the user id that made it.
// A program that hands data to a local port learns this way whether the listener is its own
// user's before it sends anything. (The connection's own far end does not tell: until it is
// accepted the tables list it as user 0.)
namespace NqvLoopbackPeer {
// The user id owning the listeners on `address`:`port` (a loopback address) and on the
// wildcard addresses of that port; -1 when the address is not loopback, no listener is listed,
// two listeners belong to different users, or the tables cannot be read.
qint64 listenerOwnerUid(const QHostAddress& address, quint16 port);
// The same search in the texts of the tables (the form of /proc/net/tcp and tcp6).
qint64 findListenerOwnerUid(const QList<QByteArray>& tables, const QHostAddress& address, quint16 port);
} // namespace NqvLoopbackPeer
