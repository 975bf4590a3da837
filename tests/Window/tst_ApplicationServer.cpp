/*
 * Checks how a second start of a program finds the first one over a local socket, has it show
 * itself and gives way. A client sends one length-prefixed text block; the server reads it in its
 * event loop, emits the signal for it and answers "done". The block format is tested alone, then
 * the classes together, then raw sockets, a foreign user and separate processes bring about what
 * the program's own client would not. The socket path follows XDG_RUNTIME_DIR, so the fixture
 * redirects that variable before any server or path is made. Servers in this process react only
 * while the test runs the event loop, hence the many waits.
 */
#include "Window/qvApplicationClientConnector.h"
#include "Window/qvApplicationServer.h"
#include "Window/qvInstanceMessage.h"
#include "Window/qvSingleApplicationChecker.h"

#include "qvCappedProcess.h"
#include "qvHeldProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

using namespace NqvInstanceMessage;

namespace {
// Each test gets its own runtime folder, so that servers of other tests never answer.
class ApplicationServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    // Deleted with all it holds when the fixture object goes, which is after TearDown has put the
    // variable back.
    QTemporaryDir m_runtime;
    QByteArray m_oldRuntime;
};

// A raw client: sends the bytes and collects what comes back until the server closes or the
// time runs out.
struct SqvRawClient
{
    QLocalSocket socket;
    QByteArray received;
    explicit SqvRawClient(const QString& name)
    {
        socket.connectToServer(CqvApplicationServer::serverPath(name));
        EXPECT_TRUE(socket.waitForConnected(NqvTestEnv::kPatienceMs));
        // The lambda keeps this object's address, so a client has to stay where it was made. Bytes
        // are collected only while the event loop runs, as it does in qWaitFor.
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] { received += socket.readAll(); });
    }
    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
};
} // namespace

TEST(InstanceMessage, ShowBlockIsTheDocumentedEighteenBytes)
{
    // The first two bytes, 0x0010, say that 16 bytes follow; the next four, 0x0000000c, say that
    // 12 of them are text; then come six big-endian UTF-16 characters: 2 + 4 + 12 = 18.
    EXPECT_EQ(encode(QStringLiteral("--show")).toHex(' '),
        QByteArray("00 10 00 00 00 0c 00 2d 00 2d 00 73 00 68 00 6f 00 77"));
    EXPECT_EQ(decode(encode(QStringLiteral("done"))).text, QStringLiteral("done"));
}

TEST(InstanceMessage, DecodeTable)
{
    const QByteArray show = encode(QStringLiteral("--show"));
    QByteArray wrongLength = show;
    // The outer length becomes 0x007f, 127 instead of 16. The table expects decode to pay no heed
    // to it and to go by the inner count.
    wrongLength[1] = char(0x7f);
    QByteArray beyond = show;
    beyond[5] = char(0x0e);  // 14 bytes claimed, 12 present
    QByteArray odd = show;
    // Eleven bytes cannot be a whole number of two-byte characters.
    odd[5] = char(0x0b);
    // QDataStream writes a null string as the count ffffffff. That is refused, while a count of
    // zero is a valid empty text.
    const QByteArray nullString = QByteArray::fromHex("0004ffffffff");
    // The count 0x000ffffa is 1048570: even, and covered by the 1048576 bytes attached below, so
    // that neither an odd nor an overlong count can be the reason for refusing the block.
    QByteArray huge = QByteArray::fromHex("7fff000ffffa");
    huge.append(QByteArray(1 << 20, 'a'));
    QByteArray justOver = encode(QString(2046, QLatin1Char('x')));  // 6 + 4092 = 4098 bytes
    const QByteArray atLimit = encode(QString(2045, QLatin1Char('x')));  // 4096 bytes
    struct Case { const char* name; QByteArray bytes; EqvKind kind; QString text; };
    // Up to two bytes there is no count at all, and the block is Empty. With four bytes the count
    // has begun but is incomplete, which makes it Illegal.
    const Case cases[] = {
        {"nothing", {}, EqvKind::Empty, {}},
        {"one byte", QByteArray(1, '\0'), EqvKind::Empty, {}},
        {"length only", QByteArray::fromHex("0010"), EqvKind::Empty, {}},
        {"count cut short", QByteArray::fromHex("00100000"), EqvKind::Illegal, {}},
        {"wrong length field", wrongLength, EqvKind::Text, QStringLiteral("--show")},
        {"count beyond bytes", beyond, EqvKind::Illegal, {}},
        {"odd count", odd, EqvKind::Illegal, {}},
        {"null string", nullString, EqvKind::Illegal, {}},
        {"empty string", QByteArray::fromHex("000400000000"), EqvKind::Text, QString()},
        {"1 MiB block", huge, EqvKind::Illegal, {}},
        {"just over 4 KiB", justOver, EqvKind::Illegal, {}},
        {"4 KiB", atLimit, EqvKind::Text, QString(2045, QLatin1Char('x'))},
    };
    for (const Case& c : cases) {
        const SqvMessage m = decode(c.bytes);
        // Compared as integers, so that a failure prints readable numbers.
        EXPECT_EQ(int(m.kind), int(c.kind)) << c.name;
        EXPECT_EQ(m.text, c.text) << c.name;
    }
}

TEST_F(ApplicationServer, SecondStartShowsTheFirstAndIsNoServer)
{
    // Two checkers in one process play the two starts of the program.
    CqvSingleApplicationChecker first(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    ASSERT_TRUE(first.isServer());
    EXPECT_EQ(CqvApplicationServer::serverPath(QStringLiteral("RAZAvodad")), m_runtime.filePath(QStringLiteral("RAZAvodad")));
    // Only the user may reach the socket.
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(m_runtime.filePath(QStringLiteral("RAZAvodad"))).constData(), &info), 0);
    // The mask 077 picks the permission bits of group and others, and all of them must be clear.
    EXPECT_EQ(info.st_mode & 077, 0u);

    QSignalSpy shown(&first, &CqvApplicationServer::signalShowAndRaise);
    CqvLogCapture log;
    CqvSingleApplicationChecker second(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    EXPECT_FALSE(second.isServer());
    EXPECT_TRUE(log.text().contains(QStringLiteral("application with server RAZAvodad already running.")));
    // wait counts only signals that arrive during the call, so the first server has to react in
    // the event loop and not while the second is being constructed.
    EXPECT_TRUE(shown.wait(NqvTestEnv::kPatienceMs));
}

TEST_F(ApplicationServer, ServerAnswersDoneAndReactsPerMessage)
{
    CqvSingleApplicationChecker server(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    ASSERT_TRUE(server.isServer());
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    QSignalSpy reload(&server, &CqvApplicationServer::signalShowAndReload);
    struct Case { QByteArray bytes; QSignalSpy* spy; const char* log; };
    // A known message brings its own signal, whereas an unknown text and a single stray byte both
    // fall back to showing the application. All three are answered.
    const Case cases[] = {
        {encode(QStringLiteral("--showAndReload")), &reload, "Message from client <--showAndReload>"},
        {encode(QStringLiteral("--bogus")), &shown, "illegal message; just showing the application!"},
        {QByteArray(1, '\x01'), &shown, "empty message; just showing the application!"},
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        // Two cases share the spy for showing, so each is measured by the growth from its own
        // start.
        const int before = c.spy->count();
        SqvRawClient client(QStringLiteral("QVKelvara"));
        client.send(c.bytes);
        // The answer "done" takes 2 + 4 + 4 * 2 = 14 bytes and may arrive in pieces, so the wait
        // lasts until it is whole.
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.received.size() >= 14; }, NqvTestEnv::kPatienceMs)) << c.log;
        EXPECT_EQ(decode(client.received).text, QStringLiteral("done")) << c.log;
        EXPECT_EQ(c.spy->count(), before + 1) << c.log;
        EXPECT_TRUE(log.text().contains(QLatin1String(c.log))) << log.text().toStdString();
    }
}

TEST_F(ApplicationServer, ClientThatClosesWithoutSendingTriggersNothing)
{
    CqvSingleApplicationChecker server(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    {
        SqvRawClient client(QStringLiteral("RAZAvodad"));
        client.socket.disconnectFromServer();
    }
    // There is no signal to wait for when nothing should happen, so the event loop simply runs
    // long enough for the server to meet the client and see it leave.
    QTest::qWait(200);
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(ApplicationServer, StaleSocketNameIsRemovedAndListenedOnAgain)
{
    // A plain file under the socket's name, with nobody listening behind it, plays the leftover of
    // an earlier instance.
    QFile stale(m_runtime.filePath(QStringLiteral("RAZAvodad")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CqvSingleApplicationChecker server(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    EXPECT_TRUE(server.isServer());
}

TEST_F(ApplicationServer, ShutdownRequesterHoldsBackEveryReply)
{
    CqvSingleApplicationChecker server(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    QSignalSpy shutdown(&server, &CqvApplicationServer::signalShutdown);
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    // Held by pointer so that the requester can be destroyed midway, while the server lives on.
    auto requester = std::make_unique<SqvRawClient>(QStringLiteral("QVKelvara"));
    requester->send(encode(QStringLiteral("--shutdown")));
    ASSERT_TRUE(shutdown.wait(NqvTestEnv::kPatienceMs));

    // After a shutdown request the server still acts on messages, as the signal shows, but neither
    // this client nor the requester gets an answer.
    SqvRawClient other(QStringLiteral("QVKelvara"));
    other.send(encode(QStringLiteral("--show")));
    ASSERT_TRUE(shown.wait(NqvTestEnv::kPatienceMs));
    QTest::qWait(200);
    EXPECT_TRUE(other.received.isEmpty());
    EXPECT_TRUE(requester->received.isEmpty());

    // The end of the requester's connection lifts the hold. A new client proves it by getting its
    // 14 bytes.
    requester->socket.disconnectFromServer();
    requester.reset();
    QTest::qWait(200);
    SqvRawClient later(QStringLiteral("QVKelvara"));
    later.send(encode(QStringLiteral("--show")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.received.size() >= 14; }, NqvTestEnv::kPatienceMs));
}

TEST_F(ApplicationServer, ConnectorSendsOnceAndDeletesItselfOnTheReply)
{
    {
        CqvLogCapture log;
        // No server runs yet, so the connector stays unconnected and sending only leaves a line in
        // the log.
        CqvApplicationClientConnector nobody(QStringLiteral("QVKelvara"));
        EXPECT_FALSE(nobody.isConnected());
        nobody.sendMessage(QStringLiteral("--show"));
        EXPECT_TRUE(log.text().contains(QStringLiteral("CqvApplicationClientConnector::sendMessage without a message")));
    }
    CqvSingleApplicationChecker server(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    // Made with new because it deletes itself after the reply; the QPointer turns null at that
    // moment, which the last check waits for.
    QPointer<CqvApplicationClientConnector> connector = new CqvApplicationClientConnector(QStringLiteral("QVKelvara"));
    ASSERT_TRUE(connector->isConnected());
    {
        CqvLogCapture log;
        // An empty message is logged and not sent, and the connection stays good for the real one
        // below. The single show signal counted later confirms both.
        connector->sendMessage(QString());
        EXPECT_TRUE(log.text().contains(QStringLiteral("without a message")));
    }
    QSignalSpy sent(connector.data(), &CqvApplicationClientConnector::signalMessageSent);
    connector->sendMessage(QStringLiteral("--show"));
    EXPECT_TRUE(sent.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return connector.isNull(); }, NqvTestEnv::kPatienceMs));
}

TEST_F(ApplicationServer, PeerOfAnotherUserIsDropped)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    CqvSingleApplicationChecker server(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    const QByteArray path = QFile::encodeName(CqvApplicationServer::serverPath(QStringLiteral("RAZAvodad")));
    // Open the way for the foreign peer as a careless setup would: the peer check must stand alone.
    ::chmod(path.constData(), 0777);
    // The foreign user needs the search bit on every folder above the socket. Without it connect
    // would already fail and the server's check would never be reached. The walk ends at the root,
    // whose path is one character long.
    for (QString folder = m_runtime.path(); folder.size() > 1; folder = QFileInfo(folder).path())
    {
        struct stat info = {};
        const QByteArray name = QFile::encodeName(folder);
        if (::stat(name.constData(), &info) == 0) ::chmod(name.constData(), (info.st_mode & 07777) | S_IXOTH);
    }
    CqvLogCapture log;
    // The block and the path are made before the fork, so the child gets by with plain system
    // calls on data it already has.
    const QByteArray block = encode(QStringLiteral("--show"));
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because the process may no longer change it once it has given up
        // root. Codes 3 and 4 tell the parent which step failed, and _exit keeps the child from
        // running the exit handlers it copied from the parent.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        ::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(4);
        ::send(fd, block.constData(), size_t(block.size()), MSG_NOSIGNAL);
        char reply[32];
        ::recv(fd, reply, sizeof(reply), 0);  // returns when the server drops us
        ::_exit(0);
    }
    int status = 0;
    // WNOHANG polls instead of blocking: the server lives in this thread and needs the event loop
    // to accept and drop the child, which itself waits for that in recv.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    QTest::qWait(100);
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(log.text().contains(QStringLiteral("connection of uid 65534 dropped."))) << log.text().toStdString();
}

TEST_F(ApplicationServer, MegabyteBlockIsRefusedInBoundedMemory)
{
    // Only the process for which this returns true goes on to the checks.
    if (!inCappedProcess()) return;
    CqvSingleApplicationChecker server(QStringLiteral("RAZAvodad"), QStringLiteral("Velmora RIR 8"));
    ASSERT_TRUE(server.isServer());
    QSignalSpy shown(&server, &CqvApplicationServer::signalShowAndRaise);
    const QByteArray path = QFile::encodeName(CqvApplicationServer::serverPath(QStringLiteral("RAZAvodad")));
    // Head and body together make exactly 1 << 20 bytes, and the count 0x000ffffa equals the
    // body's length. The block is allocated before the measurement starts and so does not count
    // towards the growth.
    QByteArray block = QByteArray::fromHex("7fff000ffffa");
    block.append(QByteArray((1 << 20) - 6, 'a'));
    CqvLogCapture log;
    const qint64 growth = peakGrowthOf([&] {
        // Sending blocks once the socket's buffer is full, and the server empties it in this
        // thread's event loop, so the sender needs a thread of its own.
        std::thread sender([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            ::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
                qint64 sent = 0;
                while (sent < block.size()) {
                    // send may take only part of the rest, so the loop goes on from what was sent.
                    // MSG_NOSIGNAL turns a closed connection into an error return instead of a
                    // SIGPIPE that would end the process.
                    const ssize_t n = ::send(fd, block.constData() + sent, size_t(block.size() - sent), MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += n;
                }
            }
            ::close(fd);
        });
        // The wait has to come before the join, as joining first would stop the event loop the
        // sender depends on.
        EXPECT_TRUE(shown.wait(NqvTestEnv::kPatienceMs));
        sender.join();
    });
    EXPECT_TRUE(log.text().contains(QStringLiteral("illegal message"))) << log.text().toStdString();
    // The limit is 512 KiB, half of the block, so a server that gathered all of it before refusing
    // would fail here.
    EXPECT_LT(growth, qint64(512) << 10);
}

// An instance that cannot answer (its main thread busy, its backlog full) still runs: a second
// start neither removes its socket nor listens beside it. Once the first has ended, even killed,
// the next start takes the name over.
TEST_F(ApplicationServer, AnInstanceThatDoesNotAnswerKeepsItsServer)
{
    const QString name = QStringLiteral("RAZAvodad");
    // Both processes run this test body. The held one takes the parent's runtime folder in place
    // of the one its own SetUp made, so that both mean the same socket.
    if (isHeldProcess()) {
        qputenv("XDG_RUNTIME_DIR", qgetenv("QV_FIRST_RUNTIME"));
        CqvSingleApplicationChecker first(name, QStringLiteral("Velmora RIR 8"));
        ASSERT_TRUE(first.isServer());
        // the main thread never comes back to the event loop: nothing is accepted
        holdUntilKilled();
        return;
    }
    CqvHeldProcess first;
    ASSERT_TRUE(first.startHeld(QStringLiteral("QV_FIRST_RUNTIME"), m_runtime.path()));
    const QByteArray socketPath = QFile::encodeName(CqvApplicationServer::serverPath(name));
    struct stat before = {};
    // The inode number is kept to tell later whether the file under this name is still the same
    // one.
    ASSERT_EQ(::stat(socketPath.constData(), &before), 0);

    // connections nobody accepts, until the backlog is full
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the closing zero, which the zeroed structure already holds.
    ASSERT_LT(size_t(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    std::vector<int> waiting;
    int refusal = 0;
    while (waiting.size() < 1000) {
        // Non-blocking, so that a full backlog shows as EAGAIN; a blocking connect would wait
        // there for an accept that never comes. The loop's limit of 1000 ends it should the
        // backlog not fill.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            refusal = errno;
            ::close(fd);
            break;
        }
        // The sockets stay open until the second start has been judged, which keeps the backlog
        // full meanwhile.
        waiting.push_back(fd);
    }
    EXPECT_EQ(refusal, EAGAIN);
    {
        CqvLogCapture log;
        CqvSingleApplicationChecker second(name, QStringLiteral("Velmora RIR 8"));
        EXPECT_FALSE(second.isServer());
        EXPECT_TRUE(log.text().contains(QStringLiteral("application with server RAZAvodad already running; it does "
                                                       "not answer, its server is left alone.")))
            << log.text().toStdString();
    }
    struct stat after = {};
    EXPECT_EQ(::stat(socketPath.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    for (const int fd : waiting) ::close(fd);

    // the killed instance leaves its socket behind; the kernel let its lock go
    first.killNow();
    CqvSingleApplicationChecker third(name, QStringLiteral("Velmora RIR 8"));
    EXPECT_TRUE(third.isServer());
    ASSERT_EQ(::stat(socketPath.constData(), &after), 0);
    // Another inode shows that the third start listens on a socket of its own and did not keep the
    // dead one's file.
    EXPECT_NE(after.st_ino, before.st_ino);
}
