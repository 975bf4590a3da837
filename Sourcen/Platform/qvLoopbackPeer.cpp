#include "Platform/qvLoopbackPeer.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtNetwork/QHostAddress>

#include <cstring>

namespace {
// "st" of a listening socket. The socket on the far end of a connection is no help: until the
// listener's program accepts it, the tables give it user 0.
constexpr int kListen = 0x0A;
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

qint64 NqvLoopbackPeer::findListenerOwnerUid(
    const QList<QByteArray>& tables, const QHostAddress& address, quint16 port)
{
    SqvEndpoint wanted;
    if (!loopbackEndpoint(address, port, wanted)) return -1;
    SqvEndpoint anyV4, anyV6;
    std::memset(&anyV4.first, 0, sizeof(anyV4.first));
    anyV4.first.c[10] = anyV4.first.c[11] = 0xFF;
    std::memset(&anyV6.first, 0, sizeof(anyV6.first));
    anyV4.second = anyV6.second = port;
    qint64 owner = -1;
    for (const QByteArray& table : tables) {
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
            if (fields[3].toInt(&ok, 16) != kListen || !ok) continue;
            SqvEndpoint own;
            if (!parseEndpoint(fields[1], own)) continue;
            if (!sameEndpoint(own, wanted) && !sameEndpoint(own, anyV4) && !sameEndpoint(own, anyV6)) continue;
            const qint64 uid = fields[7].toLongLong(&ok);
            // Every listener that could take the connection must be one user's.
            if (!ok || uid < 0 || (owner >= 0 && uid != owner)) return -1;
            owner = uid;
        }
    }
    return owner;
}

qint64 NqvLoopbackPeer::listenerOwnerUid(const QHostAddress& address, quint16 port)
{
    // An IPv4 connection may be taken by a listener of either table: one bound to the IPv6
    // wildcard takes it as a mapped address.
    QList<QByteArray> tables;
    for (const char* name : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly)) tables << file.readAll();
    }
    return findListenerOwnerUid(tables, address, port);
}
