#include "Platform/qvLoopbackPeer.h"
#include "qvForeignListener.h"

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
// The owner of the far end of a connected socket.
qint64 ownerOfPeer(const QTcpSocket& socket)
{
    return NqvLoopbackPeer::peerOwnerUid(
        socket.localAddress(), socket.localPort(), socket.peerAddress(), socket.peerPort());
}
} // namespace

TEST(LoopbackPeer, OwnListenerOnIPv4AndIPv6BeforeAndAfterAccept)
{
    for (const QHostAddress& host : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpServer server;
        if (!server.listen(host, 0)) {
            ADD_FAILURE() << "cannot listen on " << host.toString().toStdString();
            continue;
        }
        QTcpSocket socket;
        socket.connectToHost(host, server.serverPort());
        ASSERT_TRUE(socket.waitForConnected(2000));
        // Not yet accepted: the connection waits in the listener's queue, already listed.
        EXPECT_EQ(ownerOfPeer(socket), qint64(getuid())) << host.toString().toStdString();
        ASSERT_TRUE(server.waitForNewConnection(2000));
        EXPECT_EQ(ownerOfPeer(socket), qint64(getuid())) << host.toString().toStdString();
        // Our own end, asked the other way round, is ours too; a port nobody uses is unknown.
        EXPECT_EQ(NqvLoopbackPeer::peerOwnerUid(socket.peerAddress(), socket.peerPort(), socket.localAddress(),
                      socket.localPort()),
            qint64(getuid()));
        EXPECT_EQ(NqvLoopbackPeer::peerOwnerUid(socket.localAddress(), socket.localPort(), socket.peerAddress(),
                      quint16(socket.peerPort() ^ 1)),
            -1);
    }
}

TEST(LoopbackPeer, AnotherUsersListenerIsReportedAsTheirs)
{
    if (getuid() != 0) GTEST_SKIP() << "needs root to start a listener as another user";
    CqvForeignListener foreign;
    ASSERT_TRUE(foreign.start(0, 65534));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), foreign.port());
    ASSERT_TRUE(socket.waitForConnected(2000));
    EXPECT_EQ(ownerOfPeer(socket), 65534);
}

TEST(LoopbackPeer, TableLinesByAddressStateAndForm)
{
    // 127.0.0.1:9876 (0x2694) established with 127.0.0.1:40000 (0x9C40) of uid 1000; the same
    // pair in TIME_WAIT as uid 0; ::1 port 9876 with ::1 port 40001 as uid 1001; a mapped
    // IPv4 pair 127.0.0.2:9876 / 127.0.0.1:40002 as uid 1002; and lines that are no entries.
    const QByteArray table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:2694 0100007F:9C40 06 00000000:00000000 00:00000000 00000000     0        0 0\n"
        "   1: 0100007F:2694 0100007F:9C40 01 00000000:00000000 00:00000000 00000000  1000        0 1\n"
        "   2: 00000000000000000000000001000000:2694 00000000000000000000000001000000:9C41 01 0:0 0:0 0  1001 0 2\n"
        "   3: 0000000000000000FFFF00000200007F:2694 0000000000000000FFFF00000100007F:9C42 01 0:0 0:0 0  1002 0 3\n"
        "   4: 0100007F:2694 0100007F:9C43 01\n"
        "   5: 0100007G:2694 0100007F:9C44 01 0:0 0:0 0  7 0 5\n"
        "   6: 0100007F:2694 0100007F:9C45 01 0:0 0:0 0  -3 0 6\n";
    const QHostAddress v4(QHostAddress::LocalHost), v6(QHostAddress::LocalHostIPv6);
    struct Case {
        const char* name;
        QHostAddress local;
        quint16 localPort;
        QHostAddress peer;
        qint64 uid;
    };
    const Case cases[] = {
        {"established, not the TIME_WAIT line", v4, 40000, v4, 1000},
        {"IPv6 loopback", v6, 40001, v6, 1001},
        {"mapped IPv4", v4, 40002, QHostAddress(QStringLiteral("127.0.0.2")), 1002},
        {"mapped asked as mapped", QHostAddress(QStringLiteral("::ffff:127.0.0.1")), 40002,
            QHostAddress(QStringLiteral("::ffff:127.0.0.2")), 1002},
        {"too few fields", v4, 40003, v4, -1},
        {"bad hex", v4, 40004, v4, -1},
        {"negative uid", v4, 40005, v4, -1},
        {"not loopback", QHostAddress(QStringLiteral("10.0.0.1")), 40000, v4, -1},
        {"wrong family", v6, 40000, v6, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NqvLoopbackPeer::findOwnerUid(table, c.local, c.localPort, c.peer, 9876), c.uid) << c.name;
}
