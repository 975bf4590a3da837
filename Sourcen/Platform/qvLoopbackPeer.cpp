#include "Platform/qvLoopbackPeer.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtNetwork/QHostAddress>

#include <cstring>

namespace {
// "st" of an established connection; other states (a closing socket, TIME_WAIT with uid 0)
// are not the peer we talk to.
constexpr int kEstablished = 0x01;
// The tables list every socket of the machine's network namespace; a busy host has many
// thousands, none of them long. A line beyond this is no table line.
constexpr int kMaxLineLength = 512;

using SqvEndpoint = std::pair<Q_IPV6ADDR, quint16>;

// A table address "0100007F:1F90" (IPv4) or 32 hex digits and a port (IPv6) as an IPv6 address
// (IPv4 mapped) and a port. The kernel prints each 32-bit word of the address as a number in
// the machine's byte order, the port as a plain number.
bool parseEndpoint(const QByteArray& text, SqvEndpoint& endpoint)
{
    const int colon = text.indexOf(':');
    if (colon != 8 && colon != 32) return false;
    if (text.size() != colon + 5) return false;
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok, 16);
    if (!ok || port > 0xFFFF) return false;
    endpoint.second = quint16(port);
    std::memset(&endpoint.first, 0, sizeof(endpoint.first));
    const int words = colon / 8;
    quint8* bytes = endpoint.first.c;
    if (words == 1) {
        bytes[10] = bytes[11] = 0xFF;
        bytes += 12;
    }
    for (int w = 0; w < words; ++w) {
        const quint32 word = text.mid(w * 8, 8).toUInt(&ok, 16);
        if (!ok) return false;
        std::memcpy(bytes + 4 * w, &word, 4);
    }
    return true;
}

bool sameEndpoint(const SqvEndpoint& a, const SqvEndpoint& b)
{
    return a.second == b.second && std::memcmp(a.first.c, b.first.c, sizeof(a.first.c)) == 0;
}

// A loopback address in the tables' common form: IPv4 (plain or mapped) as mapped IPv6.
bool loopbackEndpoint(const QHostAddress& address, quint16 port, SqvEndpoint& endpoint)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        if ((v4 >> 24) != 127) return false;
        std::memset(endpoint.first.c, 0, 10);
        endpoint.first.c[10] = endpoint.first.c[11] = 0xFF;
        for (int i = 0; i < 4; ++i) endpoint.first.c[12 + i] = quint8(v4 >> (24 - 8 * i));
    } else {
        if (address != QHostAddress(QHostAddress::LocalHostIPv6)) return false;
        endpoint.first = address.toIPv6Address();
    }
    endpoint.second = port;
    return true;
}
} // namespace

qint64 NqvLoopbackPeer::findOwnerUid(const QByteArray& table, const QHostAddress& localAddress, quint16 localPort,
    const QHostAddress& peerAddress, quint16 peerPort)
{
    SqvEndpoint ours, theirs;
    if (!loopbackEndpoint(localAddress, localPort, ours) || !loopbackEndpoint(peerAddress, peerPort, theirs))
        return -1;
    int start = 0;
    while (start < table.size()) {
        int end = table.indexOf('\n', start);
        if (end < 0) end = table.size();
        const QByteArray line = table.mid(start, end - start);
        start = end + 1;
        if (line.size() > kMaxLineLength) continue;
        // sl, local, remote, st, queues, timer, retransmits, uid, ...
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || !fields[0].endsWith(':')) continue;
        bool ok = false;
        if (fields[3].toInt(&ok, 16) != kEstablished || !ok) continue;
        SqvEndpoint own, far;
        if (!parseEndpoint(fields[1], own) || !parseEndpoint(fields[2], far)) continue;
        if (!sameEndpoint(own, theirs) || !sameEndpoint(far, ours)) continue;
        const qint64 uid = fields[7].toLongLong(&ok);
        return ok && uid >= 0 ? uid : -1;
    }
    return -1;
}

qint64 NqvLoopbackPeer::peerOwnerUid(const QHostAddress& localAddress, quint16 localPort,
    const QHostAddress& peerAddress, quint16 peerPort)
{
    // An IPv4 connection may sit in either table: a listener bound to the IPv6 wildcard takes
    // it as a mapped address.
    for (const char* name : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const qint64 uid = findOwnerUid(file.readAll(), localAddress, localPort, peerAddress, peerPort);
        if (uid >= 0) return uid;
    }
    return -1;
}
