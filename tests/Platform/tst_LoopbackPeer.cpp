/*
 * Checks how the uid behind a loopback port is found, first on live sockets and then on
 * hand-written table text. listenerOwnerUid is asked while a listener of this process or of
 * another user holds the port. findListenerOwnerUid is given the table contents as well, so
 * address forms, damaged lines and conflicts are covered without opening a socket. In both, -1
 * stands for no owner that can be named.
 */
#include "Platform/qvLoopbackPeer.h"
#include "qvForeignListener.h"

#include "qvTestEnv.h"
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(LoopbackPeer, OwnListenersOnIPv4AndIPv6)
{
    for (const QHostAddress& host : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpServer server;
        // Port 0 lets the system pick a free port. A family that cannot listen is recorded as a
        // failure, and the loop still goes on to the other one.
        if (!server.listen(host, 0)) {
            ADD_FAILURE() << "cannot listen on " << host.toString().toStdString();
            continue;
        }
        EXPECT_EQ(NqvLoopbackPeer::listenerOwnerUid(host, server.serverPort()), qint64(getuid()))
            << host.toString().toStdString();
        // A port nobody listens on has no owner; neither has an address off this machine.
        EXPECT_EQ(NqvLoopbackPeer::listenerOwnerUid(host, quint16(server.serverPort() ^ 1)), -1);
        EXPECT_EQ(NqvLoopbackPeer::listenerOwnerUid(QHostAddress(QStringLiteral("10.0.0.1")), server.serverPort()), -1);
    }
}

TEST(LoopbackPeer, AnotherUsersListenerIsTheirsBeforeAndAfterItAccepts)
{
    // Without root this process could not give the listener a uid other than its own, and the
    // lookup would prove nothing.
    if (getuid() != 0) GTEST_SKIP() << "needs root to start a listener as another user";
    CqvForeignListener foreign;
    ASSERT_TRUE(foreign.start(0, 65534));
    const QHostAddress host(QHostAddress::LocalHost);
    EXPECT_EQ(NqvLoopbackPeer::listenerOwnerUid(host, foreign.port()), 65534);
    // Once connected, the port also belongs to an established connection whose client end is this
    // root process. The answer must still be the listener's 65534, not 0.
    QTcpSocket socket;
    socket.connectToHost(host, foreign.port());
    ASSERT_TRUE(socket.waitForConnected(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(NqvLoopbackPeer::listenerOwnerUid(socket.peerAddress(), socket.peerPort()), 65534);
}

TEST(LoopbackPeer, TableLinesByAddressStateAndForm)
{
    // Port 9876 (0x2694). IPv4 table: a listener on 127.0.0.1 of uid 1000, an established
    // connection of uid 0 (not a listener), damaged lines. IPv6 table: the wildcard listener of
    // port 9877 as uid 1001, ::1 on port 9878 as uid 1002, on port 9879 a mapped 127.0.0.1 of
    // uid 1003 beside an IPv4 wildcard of uid 1004.
    const QByteArray v4Table =
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
        "   0: 0100007F:2694 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1\n"
        "   1: 0100007F:2694 0100007F:9C40 01 00000000:00000000 00:00000000 00000000     0        0 0\n"
        "   2: 0100007F:2699 00000000:0000 0A\n"
        "   3: 0100007G:269A 00000000:0000 0A 0:0 0:0 0  7 0 5\n"
        "   4: 0100007F:269B 00000000:0000 0A 0:0 0:0 0  -3 0 6\n"
        "   5: 00000000:2697 00000000:0000 0A 0:0 0:0 0  1004 0 6\n";
    const QByteArray v6Table =
        "  sl  local_address                         remote_address                        st ...\n"
        "   0: 00000000000000000000000000000000:2695 00000000000000000000000000000000:0000 0A 0:0 0:0 0  1001 0 2\n"
        "   1: 00000000000000000000000001000000:2696 00000000000000000000000000000000:0000 0A 0:0 0:0 0  1002 0 3\n"
        "   2: 0000000000000000FFFF00000100007F:2697 00000000000000000000000000000000:0000 0A 0:0 0:0 0  1003 0 4\n";
    const QHostAddress v4(QHostAddress::LocalHost), v6(QHostAddress::LocalHostIPv6);
    struct Case {
        const char* name;
        QHostAddress address;
        quint16 port;
        qint64 uid;
    };
    // Port 9879 has a listener of uid 1004 in the IPv4 table and one of uid 1003 in the IPv6
    // table, so the answer is -1 rather than a pick between them. Each damaged line has a port of
    // its own (9881 to 9883), so a uid read from it by mistake would show up.
    const Case cases[] = {
        {"listener, not the connection", v4, 9876, 1000},
        {"IPv6 wildcard takes IPv4", v4, 9877, 1001},
        {"IPv6 wildcard takes ::1", v6, 9877, 1001},
        {"::1", v6, 9878, 1002},
        {"::1 listener does not take IPv4", v4, 9878, -1},
        {"two users on one port", v4, 9879, -1},
        {"too few fields", v4, 9881, -1},
        {"bad hex", v4, 9882, -1},
        {"negative uid", v4, 9883, -1},
        {"asked as mapped", QHostAddress(QStringLiteral("::ffff:127.0.0.1")), 9876, 1000},
        {"not loopback", QHostAddress(QStringLiteral("10.0.0.1")), 9876, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NqvLoopbackPeer::findListenerOwnerUid({v4Table, v6Table}, c.address, c.port), c.uid) << c.name;
}
