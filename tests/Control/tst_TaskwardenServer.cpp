/*
 * Tests the process's one CqvTaskwardenServer on three levels: its messages as signals without a
 * socket, pairing and framing with phones connected over loopback, and pushes to a gateway run by
 * openssl. A phone is either a Python client in a process of its own or a socket held by the test.
 * The server answers on the test's own thread, so a wait for it has to keep the event loop
 * turning. The fixtures build on one another, and each SetUp calls the one below it first, which
 * sets the shared server back to unpaired and without a job.
 */
#include "Control/qvTaskwardenServer.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <vector>

namespace {
// The messages the server would send, in order.
struct SqvMessageRecord
{
    // Receiver of the connection, so the connection ends with the record. The server lives on, and
    // without this a later message would call a lambda whose this is gone.
    QObject context;
    // Filled in step with values: entry i of the one belongs to entry i of the other.
    std::vector<int> statuses;
    std::vector<QVariantList> values;

    explicit SqvMessageRecord(CqvTaskwardenServer& server)
    {
        QObject::connect(&server, &CqvTaskwardenServer::signalStatusMessage, &context,
            [this](int status, QVariantList list) {
                statuses.push_back(status);
                values.push_back(list);
            });
    }
};

class TaskwardenServer : public ::testing::Test
{
protected:
    CqvTaskwardenServer& server = CqvTaskwardenServer::instance();

    void SetUp() override
    {
        // The one server of the process: every test starts it unpaired and without a job.
        server.setConnected(false);
        server.setDevice(QString(), QString());
        server.setJobFinished(false);
        server.setPushSent(false);
        server.setThumbnailPending(false);
        server.setEntry(0, 0, QString(), QImage());
    }

    // Sets the paired state directly, without a connection or an answer. That is enough where a
    // test watches the signals and reads no socket.
    void pair() { server.setConnected(true); }
};
} // namespace

TEST_F(TaskwardenServer, aReportSendsTheMessagesOfItsPercentages)
{
    struct Case
    {
        int entry;
        int overall;
        bool thumbnail;
        bool cancelled;
        std::vector<int> statuses;
        bool finished;
    };
    // An entry at 0 with the image flag gives 3, preceded by 2 when the overall progress is 0 as
    // well. The other rows give 4. At 100 and 100 the image flag adds the end of the job, 6 for a
    // completed one and 5 for a cancelled one, and marks the job as finished.
    const Case cases[] = {
        {0, 0, true, false, {2, 3}, false},
        {40, 55, false, false, {4}, false},
        {0, 30, false, false, {4}, false},
        {100, 100, true, false, {4, 6}, true},
        {100, 100, true, true, {4, 5}, true},
        // Without the image flag the end of the job is not reported.
        {100, 100, false, true, {4}, false},
    };
    pair();
    server.setEntry(2, 3, QStringLiteral("Frame"), QImage(10, 10, QImage::Format_RGB32));
    for (const Case& c : cases) {
        // The finished mark stays in the server from one row to the next and has to be cleared, or
        // a row that does not end the job would still read true.
        server.setJobFinished(false);
        SqvMessageRecord record(server);
        server.writeByteArrayToSocket(c.entry, c.overall, c.thumbnail, c.cancelled);
        EXPECT_EQ(record.statuses, c.statuses) << c.entry << " " << c.overall;
        EXPECT_EQ(server.isJobFinished(), c.finished) << c.entry << " " << c.overall;
        EXPECT_EQ(server.getEntryProgress(), c.entry);
        EXPECT_EQ(server.getOverallProgress(), c.overall);
    }
}

TEST_F(TaskwardenServer, theMessagesCarryTheEntryItsCountAndTheDuration)
{
    pair();
    server.setEntry(2, 5, QStringLiteral("Winter"), QImage(400, 300, QImage::Format_RGB32));
    server.startJobTimer();
    SqvMessageRecord record(server);
    server.writeByteArrayToSocket(0, 0, true, false);
    server.writeByteArrayToSocket(40, 55, false, false);
    server.writeByteArrayToSocket(100, 100, true, false);

    // The first report gives 2 and 3, the second gives 4, and the third gives 4 and 6. The indexes
    // into values below follow this order.
    ASSERT_EQ(record.statuses, (std::vector<int> {2, 3, 4, 4, 6}));
    EXPECT_EQ(record.values[0], QVariantList {5});
    ASSERT_EQ(record.values[1].size(), 3);
    EXPECT_EQ(record.values[1][0].toInt(), 2);
    EXPECT_EQ(record.values[1][1].toString(), QStringLiteral("Winter"));
    // A thumbnail wider than 200 pixels goes at 200 wide, in proportion.
    EXPECT_EQ(record.values[1][2].value<QImage>().size(), QSize(200, 150));
    EXPECT_EQ(record.values[2], (QVariantList {2, 40}));
    EXPECT_EQ(record.values[3], (QVariantList {2, 100}));
    ASSERT_EQ(record.values[4].size(), 1);
    EXPECT_GE(record.values[4][0].toLongLong(), 0);
    // The duration depends on the machine, so it is held between bounds. The elapsed time read
    // here is taken after the message was made and cannot be smaller.
    EXPECT_LE(record.values[4][0].toLongLong(), server.getJobElapsed());
}

TEST_F(TaskwardenServer, aNarrowThumbnailKeepsItsSize)
{
    pair();
    server.setEntry(1, 1, QStringLiteral("a"), QImage(150, 300, QImage::Format_RGB32));
    SqvMessageRecord record(server);
    // The overall progress is 10 and not 0, so the opening message 2 is left out and the thumbnail
    // is the first value recorded.
    server.writeByteArrayToSocket(0, 10, true, false);
    ASSERT_EQ(record.statuses, std::vector<int> {3});
    // The width decides: 150 is below the limit of 200, so the height of 300 does not lead to
    // scaling.
    EXPECT_EQ(record.values[0][2].value<QImage>().size(), QSize(150, 300));
}

TEST_F(TaskwardenServer, jobNamesGoOnlyToAPairedPhoneAndNeverEmpty)
{
    SqvMessageRecord record(server);
    server.sendJobName(QStringLiteral("Winter"));
    EXPECT_TRUE(record.statuses.empty());
    pair();
    server.sendJobName(QString());
    EXPECT_TRUE(record.statuses.empty());
    server.sendJobName(QStringLiteral("Winter"));
    ASSERT_EQ(record.statuses, std::vector<int> {1});
    EXPECT_EQ(record.values[0], QVariantList {QStringLiteral("Winter")});
}

TEST_F(TaskwardenServer, theThumbnailIsKeptOnlyWhilePaired)
{
    const QImage image(8, 8, QImage::Format_RGB32);
    server.setThumbnail(image);
    EXPECT_TRUE(server.getThumbnail().isNull());
    pair();
    server.setThumbnail(image);
    EXPECT_EQ(server.getThumbnail().size(), QSize(8, 8));
    server.setConnected(false);
    EXPECT_TRUE(server.getThumbnail().isNull());
}

TEST_F(TaskwardenServer, pairingSignalsOnceAndKeepsTheDevice)
{
    int connected = 0;
    int disconnected = 0;
    QObject context;
    QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [&] { ++connected; });
    QObject::connect(&server, &CqvTaskwardenServer::signalDisconnected, &context, [&] { ++disconnected; });
    EXPECT_FALSE(server.hasDeviceToken());
    server.setDevice(QStringLiteral("Anna Phone "), QStringLiteral("ab12"));
    // The signals follow changes of state and not calls: true, true, false gives one connect and
    // one disconnect. Device name and token outlast the disconnect, so a push can still be
    // addressed when the phone is gone.
    server.setConnected(true);
    server.setConnected(true);
    server.setConnected(false);
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(server.getDeviceName(), QStringLiteral("Anna Phone "));
    // Four characters are enough for hasDeviceToken. Whether the token has the form a push needs
    // is looked at when one is sent.
    EXPECT_TRUE(server.hasDeviceToken());
}

TEST_F(TaskwardenServer, thePushRequestCarriesItsValues)
{
    QObject context;
    std::vector<QVariantList> requests;
    QObject::connect(&server, &CqvTaskwardenServer::signalPushNotification, &context,
        [&](int count, qint64 elapsed, bool cancelled) { requests.push_back({count, elapsed, cancelled}); });
    // Sent while unpaired: the request does not depend on a connected phone. The 90,061,000 ms,
    // which are 25 h 1 min 1 s, arrive unchanged in the signal.
    server.sendPushNotification(3, 90061000, true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (QVariantList {3, qint64(90061000), true}));
}

namespace {
// 64 hexadecimal digits, which make the 32 bytes of the token in a push frame. The push tests cut
// it or change a digit to have it refused.
const QString kToken = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

QString scriptPath(const char* name)
{
    // From the test data folder, as the other scripted peers are found: __FILE__ may be a path
    // relative to wherever the compiler ran.
    return QStringLiteral(QV_TEST_DATA_DIR "/../Control/scripts/") + QString::fromLatin1(name);
}

// Runs the process while the event loop turns, so that the server answers it; its stdout.
QByteArray runWhileServing(const QString& program, const QStringList& arguments, int timeoutMs = 30000)
{
    QProcess process;
    process.start(program, arguments);
    // A blocking wait for the process would lock up the test: the server lives on this thread and
    // could not answer the client. The loop ends with the process or with the timer, whichever
    // comes first.
    QEventLoop loop;
    QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // A program that could not be started emits no finished, so the loop would run until the
    // timer. Its state is NotRunning already, and the loop is left out.
    if (process.state() != QProcess::NotRunning) loop.exec();
    if (process.state() != QProcess::NotRunning) {
        // Reached when the timer ended the loop. The process has to be gone before its QProcess is
        // destroyed at the end of the function.
        process.kill();
        process.waitForFinished();
    }
    const QByteArray err = process.readAllStandardError();
    // Passes on what the program complained about, as its output alone would not tell why a run
    // came back empty.
    if (!err.isEmpty()) std::cerr << err.constData();
    return process.readAllStandardOutput();
}

// What the phone saw: its greeting, the frames it read and whether the server closed on it.
struct SqvPhoneRun
{
    // False when the client's output held no JSON object with content, as after a failed start.
    // The other members say nothing then, so tests assert this one first or one that implies it.
    bool ran = false;
    QString greeting;
    // Kept beside greeting, whose text is empty both for an empty greeting and for one that did
    // not come.
    bool greeted = false;
    QStringList frames;
    bool closed = false;
    // signalConnected came while the phone ran (it is gone, and unpaired, once it has quit).
    bool paired = false;
};

// The job-monitor server listening for real; phones are the standard-library Python client,
// each from its own loopback address where wrong answers could shut the next test out.
class TaskwardenPhone : public TaskwardenServer
{
protected:
    void SetUp() override
    {
        TaskwardenServer::SetUp();
        // A PIN left over would change the greeting and the answers that pair. The tests that need
        // one set it themselves.
        server.setPasscode(QString());
        server.setEnabled(true);
        // Called before each test of this fixture. When the server is listening already, init
        // keeps the listener and its port.
        server.init();
        ASSERT_TRUE(server.isListening());
    }
    void TearDown() override
    {
        server.setEnabled(false);
        server.setPasscode(QString());
        // Carries out pending deferred deletes now, so that none of them falls into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SqvPhoneRun phone(QStringList arguments)
    {
        // The three calls of prepend work from back to front: the result is the script, --port,
        // the port number, and then the caller's arguments.
        arguments.prepend(QString::number(server.getServerPort()));
        arguments.prepend(QStringLiteral("--port"));
        arguments.prepend(scriptPath("taskwarden_client.py"));
        int pairings = 0;
        QObject context;
        QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [&] { ++pairings; });
        const QByteArray output = runWhileServing(QStringLiteral("python3"), arguments);
        const QJsonObject result = QJsonDocument::fromJson(output).object();
        SqvPhoneRun run;
        run.ran = !result.isEmpty();
        run.greeted = result.value(QStringLiteral("greeting")).isString();
        run.greeting = result.value(QStringLiteral("greeting")).toString();
        for (const QJsonValue frame : result.value(QStringLiteral("frames")).toArray()) run.frames << frame.toString();
        run.closed = result.value(QStringLiteral("closed")).toBool();
        // Exactly one pairing counts. None at all and a second one within the same run both give
        // false.
        run.paired = pairings == 1;
        return run;
    }
};
} // namespace

TEST_F(TaskwardenPhone, aPhoneWithoutAPinPairsAndReadsTheJobNameReportsAndTheEnd)
{
    QObject context;
    // The test's thread stays inside phone() until the client has quit, so the messages have to be
    // sent from this handler, which the server calls in the middle of the run.
    QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [this] {
        server.sendJobName(QStringLiteral("Winter"));
        // A name that would end the frame goes escaped.
        server.sendJobName(QStringLiteral("a</msg><END>b"));
        server.setEntry(1, 3, QStringLiteral("Frame & <1>"), QImage(400, 300, QImage::Format_RGB32));
        server.startJobTimer();
        server.writeByteArrayToSocket(0, 0, true, false);
        server.writeByteArrayToSocket(40, 55, false, false);
        server.writeByteArrayToSocket(100, 100, true, false);
    });
    // Seven frames are expected: the two job names, then 2 and 3 from the first report, 4 from the
    // second, and 4 and 6 from the third.
    const SqvPhoneRun run = phone({"--answer", "plain", "--frames", "7"});
    ASSERT_TRUE(run.ran);
    // Without a PIN the code is empty and there is no salt element, as there is nothing to prove.
    EXPECT_EQ(run.greeting, QStringLiteral("<msg><status>0</status><code></code></msg><END>"));
    EXPECT_TRUE(run.paired);
    EXPECT_EQ(server.getDeviceName(), QStringLiteral("Anna Phone "));
    EXPECT_TRUE(server.hasDeviceToken());
    ASSERT_EQ(run.frames.size(), 7) << run.frames.join('\n').toStdString();
    EXPECT_EQ(run.frames[0], QStringLiteral("<msg><status>1</status><jobName>Winter</jobName></msg><END>"));
    EXPECT_EQ(run.frames[1],
        QStringLiteral("<msg><status>1</status><jobName>a&lt;/msg&gt;&lt;END&gt;b</jobName></msg><END>"));
    EXPECT_EQ(run.frames[2], QStringLiteral("<msg><status>2</status><entries>3</entries></msg><END>"));

    // The thumbnail is captured as base64 and decoded below, because its JPEG bytes depend on the
    // encoder. What is compared is the size: 400 by 300 comes down to 200 by 150.
    static const QRegularExpression entry(QStringLiteral(
        "^<msg><status>3</status><index>1</index><name>Frame &amp; &lt;1&gt;</name><thumbnail>([A-Za-z0-9+/=]+)</thumbnail></msg><END>$"));
    const QRegularExpressionMatch match = entry.match(run.frames[3]);
    ASSERT_TRUE(match.hasMatch()) << run.frames[3].left(200).toStdString();
    const QImage thumbnail = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "JPEG");
    EXPECT_EQ(thumbnail.size(), QSize(200, 150));

    EXPECT_EQ(run.frames[4], QStringLiteral("<msg><status>4</status><index>1</index><progress>40</progress></msg><END>"));
    EXPECT_EQ(run.frames[5], QStringLiteral("<msg><status>4</status><index>1</index><progress>100</progress></msg><END>"));
    static const QRegularExpression duration(QStringLiteral("^<msg><status>6</status><duration>\\d+</duration></msg><END>$"));
    EXPECT_TRUE(duration.match(run.frames[6]).hasMatch()) << run.frames[6].toStdString();
    EXPECT_TRUE(server.isJobFinished());
}

TEST_F(TaskwardenPhone, withoutAPinOnlyAnAnswerOpeningWithTokenPairs)
{
    // Only "token" first pairs; the others leave the phone unpaired (the connection stays).
    for (const char* kind : {"echo", "fourwords"}) {
        // The wait leaves the server time to pair or to close. Neither may happen, so the check
        // would mean little if the client quit at once.
        const SqvPhoneRun run = phone({"--answer", kind, "--wait", "0.5"});
        ASSERT_TRUE(run.ran);
        EXPECT_FALSE(run.paired) << kind;
        EXPECT_FALSE(run.closed) << kind;
    }
}

TEST_F(TaskwardenPhone, withAPinOnlyTheComputedProofPairs)
{
    server.setPasscode(QStringLiteral("1234"));
    struct Case
    {
        // Kind of answer the Python client is told to give. Each row comes from an address of its
        // own, since refused answers are counted per address and would spoil the rows after them.
        const char* answer;
        const char* source;
        bool pairs;
    };
    const Case cases[] = {
        {"proof", "127.0.0.11", true},
        {"echo", "127.0.0.12", false},
        {"wrongpin", "127.0.0.13", false},
        {"notrue", "127.0.0.14", false},
        {"fourwords", "127.0.0.15", false},
        {"big", "127.0.0.16", false},
        {"silent", "127.0.0.17", false},
        {"oldsalt", "127.0.0.18", false},
    };
    // The salt is the installation's own, made once and sent in every greeting.
    const QString salt = QString::fromLatin1(server.pairingSalt());
    // The salt the server hands out is also the one kept in the settings, so it stays the same
    // after a restart.
    EXPECT_EQ(QSettings().value(QString::fromLatin1(CqvTaskwardenServer::kSaltSettingsKey)).toString(), salt);
    EXPECT_NE(salt, QStringLiteral("VelmoraTaskwarden"));
    // With a PIN the greeting carries a nonce of 32 hexadecimal digits and the salt, the two
    // values a phone needs besides the PIN to work out its proof.
    const QRegularExpression greeting(
        QStringLiteral("^<msg><status>0</status><code>[0-9a-f]{32}</code><salt>%1</salt></msg><END>$").arg(salt));
    // Empty before the first row, whose greeting has just matched the pattern and so differs from
    // it in any case.
    QString previousGreeting;
    for (const Case& c : cases) {
        CqvLogCapture log;
        // Every row but the first expects the server to close the connection, so the wait has to
        // be longer than the server takes to give up on a phone.
        const SqvPhoneRun run = phone({"--answer", c.answer, "--pin", "1234", "--source", c.source, "--wait", "12"});
        ASSERT_TRUE(run.ran) << c.answer;
        EXPECT_TRUE(greeting.match(run.greeting).hasMatch()) << run.greeting.toStdString();
        // Every connection gets a fresh nonce.
        EXPECT_NE(run.greeting, previousGreeting);
        previousGreeting = run.greeting;
        EXPECT_EQ(run.paired, c.pairs) << c.answer;
        // A refused answer ends the connection.
        EXPECT_EQ(run.closed, !c.pairs) << c.answer;
        if (c.pairs) EXPECT_EQ(server.getDeviceName(), QStringLiteral("Anna Phone "));
        // Neither the PIN nor a proof reaches the log.
        EXPECT_FALSE(log.text().contains(QStringLiteral("1234"))) << log.text().toStdString();
    }
}

TEST_F(TaskwardenPhone, fiveWrongAnswersShutTheAddressOutOfTheGreeting)
{
    server.setPasscode(QStringLiteral("1234"));
    CqvLogCapture log;
    for (int i = 0; i < 5; ++i) {
        const SqvPhoneRun run = phone({"--answer", "wrongpin", "--pin", "1234", "--source", "127.0.0.21"});
        // The first five connections are all still greeted: the limit takes effect on the
        // connection after the fifth wrong answer.
        ASSERT_TRUE(run.greeted) << i;
    }
    // The shut-out is logged once, when the fifth wrong answer reaches the limit, and not for each
    // answer.
    EXPECT_EQ(log.text().count(QStringLiteral("no greeting until they age out")), 1) << log.text().toStdString();
    // This one is asked to give the right proof, but without a greeting it has no nonce to compute
    // it from. Knowing the PIN does not open the address again.
    const SqvPhoneRun sixth = phone({"--answer", "proof", "--pin", "1234", "--source", "127.0.0.21"});
    EXPECT_FALSE(sixth.greeted);
    EXPECT_FALSE(sixth.paired);
    // Another address is not shut out.
    const SqvPhoneRun other = phone({"--answer", "proof", "--pin", "1234", "--source", "127.0.0.22"});
    EXPECT_TRUE(other.greeted);
    EXPECT_TRUE(other.paired);
}

TEST_F(TaskwardenPhone, aPhoneThatStopsReadingIsDroppedAndTheSendsNeverWait)
{
    int disconnected = 0;
    bool returned = false;
    QObject context;
    QObject::connect(&server, &CqvTaskwardenServer::signalDisconnected, &context, [&] { ++disconnected; });
    QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [&] {
        const QString big(1024 * 1024, QLatin1Char('x'));
        // Twelve names of 1 MiB each make 12 MiB for a phone that has stopped reading. That passes
        // the limit of 8 MiB pending even when some of it has gone into the system's buffers.
        for (int i = 0; i < 12; ++i) server.sendJobName(big);
        // Set behind the loop, so it shows that all twelve calls came back. A send that waited for
        // the reader would hold up the thread the server runs on.
        returned = true;
    });
    CqvLogCapture log;
    const SqvPhoneRun run = phone({"--answer", "plain", "--stall", "--wait", "2", "--source", "127.0.0.31"});
    ASSERT_TRUE(run.ran);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(server.isConnected());
    // The phone is dropped once, although several of the twelve names may find it over the limit.
    EXPECT_EQ(disconnected, 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("more than 8 MiB pending"))) << log.text().toStdString();
}

TEST_F(TaskwardenPhone, switchingOffClosesTheListenerAndASecondInitKeepsTheServer)
{
    const quint16 port = server.getServerPort();
    server.init();
    EXPECT_EQ(server.getServerPort(), port);
    server.setEnabled(false);
    EXPECT_FALSE(server.isListening());
    QTcpSocket probe;
    // Goes beyond isListening: a refused connection shows that the port itself is closed.
    probe.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(probe.waitForConnected(1000));
    server.setEnabled(true);
    EXPECT_TRUE(server.isListening());
}

namespace {
// Every pairing answer costs the server a stretched key (100,000 rounds), which a loaded machine
// takes seconds over: the waits end on the condition, bounded only by the patience for ten times
// the load.
bool waitFor(const std::function<bool()>& done, int ms = NqvTestEnv::kPatienceMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A phone of the test's own, from a loopback address of its choice.
struct SqvRawPhone
{
    // The socket lives on the same thread as the server, so after a write or a connect the test
    // has to turn events before the server can react.
    QTcpSocket socket;
    explicit SqvRawPhone(quint16 port, const char* source = "127.0.0.1")
    {
        // Binding first sets the address the connection comes from, by which the server counts
        // wrong answers. Port 0 leaves the choice of the local port to the system.
        socket.bind(QHostAddress(QLatin1String(source)), 0);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // The greeting, or empty when none came (the server closed at once).
    QByteArray greeting()
    {
        // peek leaves the bytes in the socket, so the condition can be asked again and again while
        // the greeting comes in pieces. A close by the server ends the wait as well, without using
        // up the whole patience.
        waitFor([&] { return socket.peek(4096).contains("<END>") || socket.state() == QAbstractSocket::UnconnectedState; });
        // The data decides and not the state: a greeting that arrived whole before a close still
        // counts.
        return socket.peek(4096).contains("<END>") ? socket.readAll() : QByteArray();
    }
    // Returns the text between the opening tag and the next closing tag, or nothing when the tag
    // is missing. In "<code>ab</code>" the tag is 6 long and starts at 0, the closing tag is at 8,
    // so mid(6, 8 - 0 - 6) gives "ab".
    QByteArray field(const QByteArray& greeting, const char* name)
    {
        const QByteArray open = QByteArray("<") + name + ">";
        const int start = greeting.indexOf(open);
        return start < 0 ? QByteArray() : greeting.mid(start + open.size(), greeting.indexOf("</", start) - start - open.size());
    }
    void answerWithProof(const QByteArray& greeting, const QString& pin, const QString& name)
    {
        // Works as a phone does: the PIN and the salt give the key, and the key and the nonce give
        // the proof. The greeting must be that of this very connection, because each one gets its
        // own nonce.
        const QByteArray key = CqvTaskwardenServer::pinKey(pin, field(greeting, "salt"));
        socket.write("pin true " + CqvTaskwardenServer::pairingProof(key, field(greeting, "code")) + " "
            + kToken.toLatin1() + " x " + name.toUtf8() + "<END>");
    }
};
} // namespace

TEST_F(TaskwardenPhone, aSecondPhoneReplacesThePairedFirstOneOnlyOnceItHasPaired)
{
    int connected = 0;
    int disconnected = 0;
    QObject context;
    QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [&] { ++connected; });
    QObject::connect(&server, &CqvTaskwardenServer::signalDisconnected, &context, [&] { ++disconnected; });
    SqvRawPhone first(server.getServerPort());
    ASSERT_FALSE(first.greeting().isEmpty());
    first.socket.write(("token " + kToken + " x First<END>").toUtf8());
    ASSERT_TRUE(waitFor([&] { return connected == 1; }));

    SqvRawPhone second(server.getServerPort());
    ASSERT_FALSE(second.greeting().isEmpty());
    // Greeted, not paired: the first phone keeps its link and its job.
    server.sendJobName(QStringLiteral("Autumn"));
    // Looks without reading, so the bytes stay in the socket. The wait also turns the events in
    // which the server hands the name over.
    EXPECT_TRUE(waitFor([&] { return first.socket.peek(4096).contains("Autumn"); }));
    // The first phone has the name by now, so a copy meant for the newcomer would have been sent
    // too and has 200 ms to arrive.
    EXPECT_FALSE(second.socket.waitForReadyRead(200)) << "the newcomer hears nothing of the job";
    EXPECT_EQ(disconnected, 0);
    EXPECT_TRUE(server.isConnected());
    // The name ends in a blank although the answer had none before its end mark, so the
    // comparisons in these tests carry the blank.
    EXPECT_EQ(server.getDeviceName(), QStringLiteral("First "));

    second.socket.write(("token " + kToken + " x Second<END>").toUtf8());
    ASSERT_TRUE(waitFor([&] { return connected == 2; }));
    // The old link is closed when the newcomer has paired and not when it was greeted. The
    // replacement shows up as one disconnect and one more connect.
    EXPECT_TRUE(waitFor([&] { return first.socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(server.getDeviceName(), QStringLiteral("Second "));
    // Only the newest phone hears the job.
    server.sendJobName(QStringLiteral("Winter"));
    EXPECT_TRUE(waitFor([&] { return second.socket.peek(1 << 16).contains("Winter"); }));
    EXPECT_EQ(disconnected, 1);
}

TEST_F(TaskwardenPhone, withAPinBareConnectionsNeverUnpairThePhoneAndEachCountsAsAWrongAnswer)
{
    server.setPasscode(QStringLiteral("1234"));
    int disconnected = 0;
    QObject context;
    QObject::connect(&server, &CqvTaskwardenServer::signalDisconnected, &context, [&] { ++disconnected; });
    // The paired phone has an address of its own, so the wrong answers counted for the other
    // addresses do not concern it.
    SqvRawPhone phone(server.getServerPort(), "127.0.0.40");
    const QByteArray greeting = phone.greeting();
    ASSERT_FALSE(greeting.isEmpty());
    phone.answerWithProof(greeting, QStringLiteral("1234"), QStringLiteral("Anna"));
    ASSERT_TRUE(waitFor([&] { return server.isConnected(); }));

    // Connections that close without answering, and one that another newcomer replaces.
    CqvLogCapture log;
    // Four connections closed without an answer, and the waiting one replaced below, make the five
    // that shut this address out.
    for (int i = 0; i < 4; ++i) {
        SqvRawPhone bare(server.getServerPort(), "127.0.0.41");
        ASSERT_FALSE(bare.greeting().isEmpty()) << i;
        // Ends the connection at once, after the greeting and before any answer.
        bare.socket.abort();
    }
    {
        SqvRawPhone waiting(server.getServerPort(), "127.0.0.41");
        ASSERT_FALSE(waiting.greeting().isEmpty());
        // Comes from a third address, so that its own close without an answer is not counted for
        // the address under test, which has to arrive at five exactly.
        SqvRawPhone next(server.getServerPort(), "127.0.0.42");
        ASSERT_FALSE(next.greeting().isEmpty());
        EXPECT_TRUE(waitFor([&] { return waiting.socket.state() == QAbstractSocket::UnconnectedState; }))
            << "one newcomer waits at a time";
        next.socket.abort();
    }
    // The server notices the closes in its own events, so the test waits for the line about the
    // limit. Without the wait the next connection could still be greeted.
    ASSERT_TRUE(waitFor([&] { return log.text().contains(QStringLiteral("127.0.0.41 gave 5 wrong pairing answers")); }))
        << log.text().toStdString();
    SqvRawPhone shutOut(server.getServerPort(), "127.0.0.41");
    EXPECT_TRUE(shutOut.greeting().isEmpty()) << "the closes count towards the address's limit";

    // Neither the bare connections nor the shut-out touch the paired phone. The job name sent
    // below proves that its link still carries data.
    EXPECT_TRUE(server.isConnected());
    EXPECT_EQ(disconnected, 0);
    server.sendJobName(QStringLiteral("Winter"));
    EXPECT_TRUE(waitFor([&] { return phone.socket.peek(1 << 16).contains("Winter"); }));
}

TEST_F(TaskwardenPhone, withAPinWrongAnswersFromManyAddressesShutEverybodyOut)
{
    server.setPasscode(QStringLiteral("1234"));
    CqvLogCapture log;
    for (int i = 0; i < CqvTaskwardenServer::kMaxWrongAnswersOverall; ++i) {
        // Each guess comes from a fresh address, so no single one reaches its own limit and what
        // shuts everybody out is the overall count.
        const QByteArray source = QByteArray("127.0.1.") + QByteArray::number(10 + i);
        SqvRawPhone guess(server.getServerPort(), source.constData());
        const QByteArray greeting = guess.greeting();
        ASSERT_FALSE(greeting.isEmpty()) << source.constData();
        // The guesses count up from 5000, which lies above the PIN set for this test, so none of
        // them can hit it by chance.
        guess.answerWithProof(greeting, QStringLiteral("%1").arg(5000 + i), QStringLiteral("Guess"));
        // The close shows that the answer has been judged and counted. The next greeting must not
        // be asked for before that.
        ASSERT_TRUE(waitFor([&] { return guess.socket.state() == QAbstractSocket::UnconnectedState; }));
    }
    EXPECT_EQ(log.text().count(QStringLiteral("nobody gets a greeting until they age out")), 1) << log.text().toStdString();
    // A fresh address with the right PIN is not greeted either.
    SqvRawPhone owner(server.getServerPort(), "127.0.1.99");
    EXPECT_TRUE(owner.greeting().isEmpty());
    EXPECT_FALSE(server.isConnected());
    // A new PIN starts the count afresh.
    server.setPasscode(QStringLiteral("4321"));
    // The same address that got no greeting a moment ago, so the difference comes from the new PIN
    // alone.
    SqvRawPhone again(server.getServerPort(), "127.0.1.99");
    const QByteArray greeting = again.greeting();
    ASSERT_FALSE(greeting.isEmpty());
    again.answerWithProof(greeting, QStringLiteral("4321"), QStringLiteral("Anna"));
    EXPECT_TRUE(waitFor([&] { return server.isConnected(); }));
}

TEST(TaskwardenPairing, theProofIsTheHmacOfTheNonceUnderThePinStretchedWithTheSalt)
{
    // Reference values from Python's hashlib.pbkdf2_hmac and hmac.
    const QByteArray key = CqvTaskwardenServer::pinKey(QStringLiteral("1234"), "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    // The key is 32 raw bytes, whereas the proof is text, 64 hexadecimal digits, and goes into the
    // answer as it is.
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(CqvTaskwardenServer::pairingProof(key, QByteArrayLiteral("00112233445566778899aabbccddeeff")),
        QByteArrayLiteral("5806843f4ae69fa5ca0e8f8ec0eb85897ad0ae6b887983f90ac2a0ca9cf25af6"));
    // The salt every installation once shared gives another key.
    EXPECT_NE(CqvTaskwardenServer::pinKey(QStringLiteral("1234"), "VelmoraTaskwarden"), key);
}

namespace {
// A push gateway: openssl s_server asking for a client certificate of the test CA (-Verify 1),
// its stdout the bytes it received. Certificates are made by openssl in the test's folder.
class TaskwardenPush : public TaskwardenServer
{
protected:
    // Holds the keys and certificates and is the working folder of the openssl calls, so they can
    // use bare file names. It is deleted together with the fixture.
    QTemporaryDir mDir;

    QString path(const QString& name) const { return mDir.filePath(name); }

    bool openssl(const QStringList& arguments)
    {
        QProcess process;
        process.setWorkingDirectory(mDir.path());
        process.start(QStringLiteral("openssl"), arguments);
        // A program that did not start or did not end within 60 s makes waitForFinished false, so
        // true means an openssl that ended with exit code 0.
        return process.waitForFinished(60000) && process.exitCode() == 0;
    }
    bool makeCa(const QString& name)
    {
        // Makes a self-signed certificate with its key. -nodes leaves the key without a
        // passphrase, for which openssl would otherwise stop and ask.
        return openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out",
            name + ".pem", "-days", "2", "-subj", "/CN=" + name});
    }
    bool makeCertificate(const QString& name, const QString& ca, const QString& extensions)
    {
        // Two steps: a key with a signing request first, then the certificate signed by the given
        // authority, whose .pem and .key must be in the folder already.
        if (!openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out", name + ".csr",
                "-subj", "/CN=" + name}))
            return false;
        QStringList sign {"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
            "-CAcreateserial", "-out", name + ".pem", "-days", "2"};
        if (!extensions.isEmpty()) {
            QFile file(path(name + ".ext"));
            if (!file.open(QIODevice::WriteOnly)) return false;
            file.write(extensions.toUtf8());
            // Closed before openssl reads it, so that the written text is in the file and not in a
            // buffer.
            file.close();
            sign << "-extfile" << name + ".ext";
        }
        return openssl(sign);
    }

    void SetUp() override
    {
        TaskwardenServer::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The skip leaves SetUp here and the test body does not run. TearDown does, and removing a
        // settings group that was not written does no harm.
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()) GTEST_SKIP() << "openssl is not installed";
        // The certificate has to name the host that setPushSettings enters as the gateway, because
        // a TLS client compares the two.
        const QString gatewayName = QStringLiteral("subjectAltName=DNS:localhost\n");
        ASSERT_TRUE(makeCa("ca"));
        ASSERT_TRUE(makeCa("otherca"));
        ASSERT_TRUE(makeCertificate("gateway", "ca", gatewayName));
        // Made like the gateway's certificate, host name included, but signed by the other
        // authority. A refusal can then be put down to the signer.
        ASSERT_TRUE(makeCertificate("stranger", "otherca", gatewayName));
        ASSERT_TRUE(makeCertificate("client", "ca", QString()));
        server.setDevice(QStringLiteral("Anna Phone "), kToken);
    }
    // QSettings outlast the process, so a group left behind would point later pushes at a gateway
    // that is gone.
    void TearDown() override { QSettings().remove(QString::fromLatin1(CqvTaskwardenServer::kPushSettingsGroup)); }

    // The server looks the gateway up when it sends, so values written or removed between two
    // pushes count for the next one. The client's certificate and key are what the gateway asks
    // for.
    void setPushSettings(quint16 port, const QString& caFile)
    {
        QSettings settings;
        settings.beginGroup(QString::fromLatin1(CqvTaskwardenServer::kPushSettingsGroup));
        settings.setValue("GatewayHost", "localhost");
        settings.setValue("GatewayPort", port);
        settings.setValue("CertificateFile", path("client.pem"));
        settings.setValue("KeyFile", path("client.key"));
        settings.setValue("CaFile", caFile);
    }

    // Sends one push to a gateway certified as `gateway` and returns what the gateway received
    // once `expected` bytes are there, or what came in 10 s (the log line `until` ends the wait).
    QByteArray pushThrough(const QString& gateway, int expected, const QString& until, qint64 elapsedMs)
    {
        quint16 port = 0;
        {
            // Listening on port 0 makes the system pick a free one. The block ends the probe's
            // hold on it, so that openssl can take the port over.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        QProcess gatewayProcess;
        gatewayProcess.setWorkingDirectory(mDir.path());
        // On the probe's own address: a bare port is bound on every address, where another
        // program's socket may hold it although it is free on the loopback address.
        gatewayProcess.start(QStringLiteral("openssl"),
            {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert", gateway + ".pem", "-key", gateway + ".key",
                "-CAfile", "ca.pem", "-Verify", "1", "-quiet"});
        // Ready once it accepts; the probe's empty connection only makes it log a failed handshake.
        bool ready = false;
        // openssl needs a moment before it listens, and a push sent too early would find nobody. A
        // refused try is repeated after 50 ms, at most 100 times.
        for (int i = 0; i < 100 && !ready; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            ready = probe.waitForConnected(100);
            if (!ready) QThread::msleep(50);
        }
        EXPECT_TRUE(ready) << "openssl s_server did not start";
        setPushSettings(port, path("ca.pem"));

        // Begins after the gateway is ready and right before the push, so the text searched for
        // the end mark comes from this push.
        CqvLogCapture log;
        QByteArray received;
        server.sendPushNotification(1, elapsedMs, false);
        QElapsedTimer clock;
        clock.start();
        // Three ways out: enough bytes, the wanted log line, or 10 s. An empty until leaves the
        // log out of it, and contains would otherwise be true at once for an empty text.
        while (clock.elapsed() < 10000 && received.size() < expected
               && (until.isEmpty() || !log.text().contains(until))) {
            // Both lines are needed in each round: this one moves the server's connection, the
            // next one fetches what the gateway has written to its output.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            gatewayProcess.waitForReadyRead(20);
            received += gatewayProcess.readAllStandardOutput();
        }
        // A frame in flight has a moment more.
        gatewayProcess.waitForReadyRead(200);
        received += gatewayProcess.readAllStandardOutput();
        // s_server goes on serving until it is stopped, so it is killed once the bytes are in.
        gatewayProcess.kill();
        gatewayProcess.waitForFinished();
        // The server's log and the gateway's complaints go into one text, which the tests print
        // when a check fails.
        mLog = log.text() + QString::fromLocal8Bit(gatewayProcess.readAllStandardError());
        return received;
    }
    QString mLog;
};
} // namespace

TEST_F(TaskwardenPush, theGatewayGetsTheFrameWithTheTokenAndTheAlert)
{
    // 25 h 1 min 1 s: the hours count modulo 24.
    const qint64 elapsed = ((25 * 60 + 1) * 60 + 1) * 1000LL;
    // The elapsed time is (25 * 60 + 1) * 60 + 1 = 90,061 s. Its 25 hours leave 1 when divided by
    // 24, so the alert reads 1h 1m 1s.
    const QByteArray payload = CqvTaskwardenServer::pushPayload(elapsed, false);
    // The head takes 37 bytes: 1 leading zero, 2 for the token length, 32 for the token and 2 for
    // the payload length. The payload follows from byte 37 on.
    const QByteArray frame = pushThrough(QStringLiteral("gateway"), 37 + payload.size(), QString(), elapsed);
    ASSERT_EQ(frame.size(), 37 + payload.size()) << mLog.toStdString();
    EXPECT_EQ(frame[0], '\0');
    // The token length as two bytes, high byte first: 0x0020 is 32.
    EXPECT_EQ(frame.mid(1, 2), QByteArray("\x00\x20", 2));
    EXPECT_EQ(frame.mid(3, 32), QByteArray::fromHex(kToken.toLatin1()));
    // The payload length also has its high byte first. A length of 300 would stand as 1 and 44,
    // since 1 * 256 + 44 = 300. The casts keep bytes above 127 from counting as negative.
    EXPECT_EQ(quint8(frame[35]) * 256 + quint8(frame[36]), payload.size());
    const QJsonObject aps = QJsonDocument::fromJson(frame.mid(37)).object().value(QStringLiteral("aps")).toObject();
    EXPECT_EQ(aps.value(QStringLiteral("alert")).toString(),
        QStringLiteral("The Velmora JobManager has completed all tasks. Duration: 1h 1m 1s."));
    EXPECT_EQ(aps.value(QStringLiteral("badge")).toInt(), 1);
    EXPECT_EQ(aps.value(QStringLiteral("sound")).toString(), QStringLiteral("default"));
    // Compares the text as well as the parsed values, so the order of the keys and the absence of
    // blanks are held too.
    EXPECT_EQ(frame.mid(37), QByteArrayLiteral(
        "{\"aps\":{\"alert\":\"The Velmora JobManager has completed all tasks. Duration: 1h 1m 1s.\",\"badge\":1,\"sound\":\"default\"}}"));
}

TEST_F(TaskwardenPush, aGatewayCertifiedByAnotherCaGetsNothing)
{
    // One byte expected is enough to end the wait, so anything that got through would be seen.
    // Normally the log line ends it, ahead of the 10 s.
    const QByteArray received = pushThrough(QStringLiteral("stranger"), 1, QStringLiteral("socket encryption warning"), 0);
    EXPECT_TRUE(received.isEmpty());
    EXPECT_TRUE(mLog.contains(QStringLiteral("socket encryption warning"))) << mLog.toStdString();
}

TEST_F(TaskwardenPush, aTokenOfOtherThan64HexDigitsOrNoGatewaySendsNothing)
{
    // A gateway is set, so the refusals in the loop come from the token. Nothing listens for the
    // push here, as the token is looked at first.
    setPushSettings(1, path("ca.pem"));
    // One token is too short. The other has the full 64 characters but ends in g, which is no
    // hexadecimal digit, so a check of the length alone would let it through.
    for (const QString& token : {QStringLiteral("ab12"), kToken.left(63) + QLatin1Char('g')}) {
        server.setDevice(QStringLiteral("Anna Phone "), token);
        CqvLogCapture log;
        server.sendPushNotification(1, 0, true);
        EXPECT_TRUE(log.text().contains(QStringLiteral("not 64 hexadecimal digits"))) << log.text().toStdString();
    }
    // The token is in order again, which leaves the missing gateway as the one reason for the
    // second refusal.
    server.setDevice(QStringLiteral("Anna Phone "), kToken);
    QSettings().remove(QString::fromLatin1(CqvTaskwardenServer::kPushSettingsGroup));
    CqvLogCapture log;
    server.sendPushNotification(1, 0, true);
    EXPECT_TRUE(log.text().contains(QStringLiteral("no push gateway set"))) << log.text().toStdString();
    // The cancelled alert.
    EXPECT_TRUE(CqvTaskwardenServer::pushPayload(0, true).contains("The Velmora JobManager was canceled."));
}
