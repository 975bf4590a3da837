/*
 * Runs a CqvTcpSocket against a real QTcpServer on the loopback address and checks the bytes that
 * reach the other end. Each test stores host and port in the shared preferences before it makes a
 * link, because the link takes its target from there. The server's accepted socket then serves as
 * the peer that reads the framed messages. Preferences and filter options are singletons that
 * outlive a test, so SetUp puts both into a known state.
 */
#include "Base/qvPreferences.h"
#include "Control/qvTcpSocket.h"
#include "Options/qvFilterOptions.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {
void setAutoScanSettings(const QString& host, const QString& port)
{
    CqvParameterSet set;
    set.setValue("AutoScanIP", host);
    set.setValue("AutoScanPort", port);
    CqvSingleton<CqvPreferences>::instance().writeGroup("AutoScanSettings", set, false);
}

// The controlling program: a server on 127.0.0.1 that the link connects to, and the one
// connection it accepted.
class TcpSocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so the settings can only be written once
        // listen() has succeeded.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        setAutoScanSettings(QStringLiteral("127.0.0.1"), QString::number(server.serverPort()));
        CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherNone);
    }
    // Runs even after a failed ASSERT, so a test that stops while in auto scan does not pass that
    // launcher kind on to the next one.
    void TearDown() override { CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherNone); }

    // A link made from the settings, with the server's side of its connection.
    std::unique_ptr<CqvTcpSocket> connectLink()
    {
        auto link = std::make_unique<CqvTcpSocket>();
        // ASSERT macros need a void function, so this helper only records failures. Callers have
        // to check peer themselves before they use it.
        EXPECT_NE(link->socket(), nullptr);
        EXPECT_TRUE(server.waitForNewConnection(NqvTestEnv::kPatienceMs));
        peer.reset(server.nextPendingConnection());
        EXPECT_NE(peer, nullptr);
        return link;
    }

    // The next message as the peer sees it: the 32-bit big-endian length and the bytes.
    QByteArray readMessage(quint32* length = nullptr)
    {
        // The buffer is local: bytes that arrive behind the first complete message are lost when
        // it returns. Read one message before the next is sent. An empty result means either a
        // timeout or a message of length zero.
        QByteArray data;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 5000) {
            data += peer->readAll();
            if (data.size() >= 4) {
                const quint32 size = qFromBigEndian<quint32>(data.constData());
                // Set as soon as the four prefix bytes are in, even if the body never completes.
                if (length) *length = size;
                if (quint32(data.size()) >= 4 + size) return data.mid(4, int(size));
            }
            peer->waitForReadyRead(100);
        }
        return QByteArray();
    }

    // The accepted socket is a child of the server. Members are destroyed in reverse order, so
    // peer goes first and detaches itself; declared the other way round, it would be deleted
    // twice.
    QTcpServer server;
    std::unique_ptr<QTcpSocket> peer;
};
} // namespace

TEST_F(TcpSocketTest, statusCodesArriveLengthPrefixedInUtf8)
{
    auto link = connectLink();
    ASSERT_TRUE(peer);
    quint32 length = 0;
    EXPECT_TRUE(link->sendMessage(10, QStringLiteral("Scan has been saved succesfully")));
    EXPECT_EQ(readMessage(&length), QByteArray("04001 Scan has been saved succesfully"));
    // Five digits, a blank and 31 characters of text; the four prefix bytes are not counted.
    EXPECT_EQ(length, 37u);

    EXPECT_TRUE(link->sendMessage(12, QStringLiteral("x")));
    EXPECT_EQ(readMessage(), QByteArray("00000 x"));
    EXPECT_TRUE(link->sendMessage(1, QString::fromUtf8("50 \u00e4")));
    EXPECT_EQ(readMessage(&length), QByteArray("01002 50 \xc3\xa4"));
    // The length counts bytes, not characters: 6 + 3 for "50 " + 2 for the umlaut.
    EXPECT_EQ(length, 11u);

    const struct
    {
        int code;
        const char* text;
    } codes[] = {{0, "01001"}, {3, "02001"}, {6, "03001"}, {9, "03004"}, {11, "04002"}, {-1, "00000"}};
    for (const auto& c : codes) EXPECT_EQ(CqvTcpSocket::codeText(c.code), QLatin1String(c.text)) << c.code;
}

TEST_F(TcpSocketTest, onlyInAutoScanSendsNothingInANormalStartButTheQuitStillCloses)
{
    auto link = connectLink();
    ASSERT_TRUE(peer);
    CqvLogCapture log;
    // The third argument limits the message to auto scan, the fourth asks for the quit. The text
    // is still logged when nothing is sent.
    EXPECT_FALSE(link->sendMessage(3, QStringLiteral("Scanner not found."), true, false));
    EXPECT_FALSE(peer->waitForReadyRead(200));
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvTcpSocket::sendMessage() 02001 Scanner not found.")));

    CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherAutoScan);
    EXPECT_TRUE(link->sendMessage(3, QStringLiteral("Scanner not found."), true, false));
    EXPECT_EQ(readMessage(), QByteArray("02001 Scanner not found."));
    CqvSingleton<CqvFilterOptions>::instance().setLauncherKind(EqvLauncherNone);

    bool result = true;
    // Started from a timer because a quit only takes effect while exec() is running. An exit code
    // of 0 is the link's quit, 7 is the guard's.
    QTimer::singleShot(0, [&] { result = link->sendMessage(4, QStringLiteral("Scan has not been finished."), true, true); });
    // A guard in case the quit never comes.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_GE(timer.elapsed(), 1900);
    EXPECT_FALSE(result);
    // The first message the peer gets is the closing one: the text for code 4 was held back, as
    // this is a normal start.
    EXPECT_EQ(readMessage(), QByteArray("04002 Velmora is about to close"));
}

TEST_F(TcpSocketTest, unusableSettingsLeaveNoSocket)
{
    // 65536 is the first value past 16 bits; cut down to 16 bits, 70000 would pass as port 4464.
    for (const char* port : {"12ab", "70000", "65536", "0", "", "-5"}) {
        setAutoScanSettings(QStringLiteral("127.0.0.1"), QString::fromLatin1(port));
        CqvTcpSocket link;
        EXPECT_EQ(link.socket(), nullptr) << port;
        EXPECT_FALSE(link.sendMessage(10, QStringLiteral("x"))) << port;
    }
    setAutoScanSettings(QString(), QString::number(server.serverPort()));
    EXPECT_EQ(CqvTcpSocket().socket(), nullptr);
    EXPECT_FALSE(server.waitForNewConnection(100));
}

TEST_F(TcpSocketTest, aRefusedPortMakesEveryMessageFalse)
{
    // Read before close(), after which serverPort() returns 0.
    const quint16 port = server.serverPort();
    server.close();
    setAutoScanSettings(QStringLiteral("127.0.0.1"), QString::number(port));
    CqvTcpSocket link;
    EXPECT_EQ(link.socket(), nullptr);
    for (int code : {1, 10, 11}) EXPECT_FALSE(link.sendMessage(code, QStringLiteral("x"))) << code;
}

TEST_F(TcpSocketTest, whatThePeerSendsIsDroppedWithinABoundedBuffer)
{
    auto link = connectLink();
    ASSERT_TRUE(peer);
    EXPECT_EQ(link->socket()->readBufferSize(), CqvTcpSocket::kReadBufferBytes);
    const QByteArray flood(1 << 20, 'z');
    peer->write(flood);
    qint64 largest = 0;
    QElapsedTimer timer;
    timer.start();
    // Turns for at least 300 ms, so the link can take in what is still under way after the last
    // write, and for 1500 ms at most.
    while (timer.elapsed() < 1500 && (peer->bytesToWrite() > 0 || timer.elapsed() < 300)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        peer->waitForBytesWritten(10);
        largest = qMax(largest, link->socket()->bytesAvailable());
    }
    EXPECT_LE(largest, CqvTcpSocket::kReadBufferBytes);
    EXPECT_TRUE(link->sendMessage(10, QStringLiteral("still here")));
    EXPECT_EQ(readMessage(), QByteArray("04001 still here"));
}

TEST_F(TcpSocketTest, anOversizedTextIsRefused)
{
    auto link = connectLink();
    ASSERT_TRUE(peer);
    CqvLogCapture log;
    // The code and its blank take six bytes: one byte too many, then exactly the limit.
    EXPECT_FALSE(link->sendMessage(1, QString(CqvTcpSocket::kMaxTextBytes - 5, QLatin1Char('a'))));
    EXPECT_TRUE(log.text().contains(QLatin1String("bytes of text refused")));
    EXPECT_FALSE(peer->waitForReadyRead(200));
    EXPECT_TRUE(link->sendMessage(1, QString(CqvTcpSocket::kMaxTextBytes - 6, QLatin1Char('a'))));
    // The limit covers code, blank and text, but not the length prefix.
    EXPECT_EQ(readMessage().size(), CqvTcpSocket::kMaxTextBytes);
}

TEST_F(TcpSocketTest, madeOnAControlThreadItLivesOnTheMainThreadAndQueuesMessages)
{
    std::unique_ptr<CqvTcpSocket> link;
    bool queued = false;
    QThread* thread = QThread::create([&] { link = std::make_unique<CqvTcpSocket>(); });
    thread->start();
    // The main thread is blocked here, so the constructor has to finish without help from the main
    // event loop. The wait also makes it safe to read link afterwards.
    thread->wait();
    delete thread;
    ASSERT_TRUE(link);
    EXPECT_EQ(link->thread(), QThread::currentThread());
    ASSERT_NE(link->socket(), nullptr);
    ASSERT_TRUE(server.waitForNewConnection(NqvTestEnv::kPatienceMs));
    peer.reset(server.nextPendingConnection());

    thread = QThread::create([&] { queued = link->sendMessage(1, QStringLiteral("40")); });
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_TRUE(queued);
    QElapsedTimer timer;
    timer.start();
    // The queued message goes out only when the main thread handles events, which readMessage()
    // does not do; without this loop it would time out.
    while (peer->bytesAvailable() == 0 && timer.elapsed() < 5000) {
        QCoreApplication::processEvents();
        peer->waitForReadyRead(20);
    }
    EXPECT_EQ(readMessage(), QByteArray("01002 40"));
}
