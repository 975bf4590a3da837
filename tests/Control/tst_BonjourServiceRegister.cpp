/*
 * Tests how a service is announced through the DNS-SD library and how answers and errors come back
 * as signals. Apart from the queued-signal test and the live one, the tests load a fake library
 * whose state() scripts the replies and records the calls. What the register call itself does is
 * checked straight after it, while the daemon's answer needs the event loop and is awaited through
 * signal spies. The live test runs only when an environment variable asks for it.
 */
#include "Control/BonjourServiceRegister.h"
#include "fakednssd/qvFakeDnsSdLibrary.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaType>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The empty domain matters: it is what the tests of the default domain rely on.
const BonjourRecord kRecord(QStringLiteral("Anna's Mac Velmora"), QStringLiteral("_VelmoraTaskwarden._tcp"), QString());

struct SqvSpies
{
    // A spy records only what is emitted after it is built, so SqvSpies must exist before
    // registerService, which can emit an error during the call itself.
    QSignalSpy errors;
    QSignalSpy registered;
    explicit SqvSpies(BonjourServiceRegister& reg)
        : errors(&reg, &BonjourServiceRegister::error), registered(&reg, &BonjourServiceRegister::serviceRegistered)
    {
    }
    // Gives 0, the library's code for no error, when nothing was emitted, so the live test can
    // print it in any failure message.
    DNSServiceErrorType lastError() const { return errors.isEmpty() ? 0 : errors.last().at(0).value<DNSServiceErrorType>(); }
};
} // namespace

TEST(BonjourServiceRegister, WithoutTheLibraryTheErrorComesAtOnceAndALaterRegistrationTriesAgain)
{
    // The library name is set for the whole program and not per object, so the old one is kept
    // here and put back before the fake is loaded.
    const QString previous = NqvDnsSd::libraryFileName();
    NqvDnsSd::setLibraryFileName(NqvTestEnv::privateHome() + QStringLiteral("/no-such-dir/libdns_sd.so.1"));
    BonjourServiceRegister reg;
    SqvSpies spies(reg);
    reg.registerService(kRecord, 0x1234);
    // No wait comes before this check: the error has to be emitted inside registerService.
    ASSERT_EQ(spies.errors.count(), 1);
    EXPECT_EQ(spies.lastError(), -65563);
    reg.registerService(kRecord, 0x1234);
    // A failed attempt leaves the object free to try again; only a registration that went through
    // blocks the next one.
    EXPECT_EQ(spies.errors.count(), 2);
    NqvDnsSd::setLibraryFileName(previous);

    // the library there now: the same object registers
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    reg.registerService(kRecord, 0x1234);
    EXPECT_EQ(fake.state().registerCalls, 1);
    EXPECT_TRUE(spies.registered.wait(NqvTestEnv::kPatienceMs));
    // Still the two errors from before, so the successful attempt added none.
    EXPECT_EQ(spies.errors.count(), 2);
}

TEST(BonjourServiceRegister, RegistersTheRecordOnEveryInterfaceWithThePortInNetworkOrder)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    // the daemon renamed the service: the registered record is the daemon's
    qstrcpy(fake.state().replyName, "Anna\xE2\x80\x99s Mac Velmora (2)");
    BonjourServiceRegister reg;
    SqvSpies spies(reg);
    reg.registerService(kRecord, 0x1234);
    const SqvFakeDnsSdState& s = fake.state();
    ASSERT_EQ(s.registerCalls, 1);
    // Without flags the daemon may rename a service whose name is taken, which is why the record
    // is later compared with the reply and not with the request.
    EXPECT_EQ(s.flags, 0u);
    EXPECT_EQ(s.interfaceIndex, 0u);
    EXPECT_STREQ(s.name, "Anna's Mac Velmora");
    EXPECT_STREQ(s.regType, "_VelmoraTaskwarden._tcp");
    EXPECT_FALSE(s.domainGiven) << "an empty domain is the default one";
    EXPECT_FALSE(s.hostGiven);
    // The bytes are compared in memory order: 0x1234 must lie there as 12 34, whereas a
    // little-endian machine would hold 34 12 without the conversion.
    EXPECT_EQ(s.portBytes[0], 0x12);
    EXPECT_EQ(s.portBytes[1], 0x34);
    EXPECT_EQ(s.txtLength, 0);
    EXPECT_FALSE(s.txtGiven);
    EXPECT_TRUE(s.callbackGiven);
    // The library's callback is a plain C function; this pointer is how it finds the object to
    // report to.
    EXPECT_EQ(s.context, &reg);
    EXPECT_TRUE(reg.registeredRecord().serviceName.isEmpty()) << "nothing is registered before the answer";

    ASSERT_TRUE(spies.registered.wait(NqvTestEnv::kPatienceMs));
    // Name and domain both come from the reply: the request had the unchanged name and no domain
    // at all.
    const BonjourRecord expected(QString::fromUtf8("Anna\xE2\x80\x99s Mac Velmora (2)"),
        QStringLiteral("_VelmoraTaskwarden._tcp"), QStringLiteral("local."));
    EXPECT_TRUE(spies.registered.last().at(0).value<BonjourRecord>() == expected);
    EXPECT_TRUE(reg.registeredRecord() == expected);
    EXPECT_EQ(spies.errors.count(), 0);
}

TEST(BonjourServiceRegister, ANamedDomainIsPassedThroughInUtf8)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    BonjourServiceRegister reg;
    reg.registerService(BonjourRecord(QStringLiteral("Zo\u00eb"), QStringLiteral("_VelmoraTaskwarden._tcp"),
                            QStringLiteral("b\u00fcro.example.")),
        80);
    EXPECT_TRUE(fake.state().domainGiven);
    // The letter U+00FC becomes the two bytes C3 BC; in Latin-1 it would be the single byte FC, so
    // the check tells the encodings apart.
    EXPECT_STREQ(fake.state().domain, "b\xC3\xBCro.example.");
    EXPECT_STREQ(fake.state().name, "Zo\xC3\xAB");
    // Port 80 is 0x0050, so the high byte comes first as 0 and the low byte follows as 80.
    EXPECT_EQ(fake.state().portBytes[0], 0);
    EXPECT_EQ(fake.state().portBytes[1], 80);
}

TEST(BonjourServiceRegister, ASecondRegistrationIsRefusedWithAWarningAndLeavesTheFirstAlone)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    BonjourServiceRegister reg;
    SqvSpies spies(reg);
    reg.registerService(kRecord, 0x1234);
    ASSERT_TRUE(spies.registered.wait(NqvTestEnv::kPatienceMs));
    // Capturing starts after the first registration, so the warning found below can only come from
    // the second.
    CqvLogCapture log;
    reg.registerService(BonjourRecord(QStringLiteral("other"), QStringLiteral("_other._tcp"), QString()), 1);
    // The count and the name are unchanged, so the second request never reached the library. The
    // refusal shows in the log alone, not as an error signal.
    EXPECT_EQ(fake.state().registerCalls, 1);
    EXPECT_STREQ(fake.state().name, "Anna's Mac Velmora");
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("Warning: Already registered a service for this object, aborting new register")));
    EXPECT_EQ(spies.errors.count(), 0);
    EXPECT_EQ(fake.state().liveReferences, 1);
}

TEST(BonjourServiceRegister, ErrorsOfTheLibraryAndTheDaemonAreEmittedAsTheyCome)
{
    struct Case
    {
        const char* what;
        const char* variant;
        // The three stages at which an error can arise, in order: the register call, the daemon's
        // reply and the processing of that reply. Zero lets a stage succeed.
        DNSServiceErrorType registerResult, replyError, processResult;
        DNSServiceErrorType expected;
        bool registered;
    };
    // Only the last row expects a registration as well as an error: its reply is good and is
    // delivered, and the processing call then returns the error.
    const Case cases[] = {
        {"refused at once", "Whole", kDNSServiceErr_BadParam, 0, 0, kDNSServiceErr_BadParam, false},
        {"no socket function", "NoSockFD", 0, 0, 0, -65549, false},
        {"the daemon's answer", "Whole", 0, kDNSServiceErr_NameConflict, 0, kDNSServiceErr_NameConflict, false},
        {"processing the answer", "Whole", 0, 0, kDNSServiceErr_Unknown, kDNSServiceErr_Unknown, true},
    };
    for (const Case& c : cases) {
        CqvFakeDnsSdLibrary fake(c.variant);
        ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
        fake.state().registerResult = c.registerResult;
        fake.state().replyError = c.replyError;
        fake.state().processResult = c.processResult;
        BonjourServiceRegister reg;
        SqvSpies spies(reg);
        reg.registerService(kRecord, 7);
        // wait() looks for a new emission, so it is skipped when the error already came during the
        // call; otherwise it would sit out the whole timeout.
        if (spies.errors.isEmpty()) spies.errors.wait(NqvTestEnv::kPatienceMs);
        // Lets signals still pending arrive, so that the count of exactly 1 also rules out a
        // second error.
        QCoreApplication::processEvents();
        ASSERT_EQ(spies.errors.count(), 1) << c.what;
        EXPECT_EQ(spies.lastError(), c.expected) << c.what;
        EXPECT_EQ(spies.registered.count(), c.registered ? 1 : 0) << c.what;
    }
}

TEST(BonjourServiceRegister, DestructionWithdrawsTheAnnouncement)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    { BonjourServiceRegister unused; }
    EXPECT_EQ(fake.state().deallocateCalls, 0) << "nothing registered, nothing withdrawn";

    // Held by pointer so that the test can destroy it at a chosen point and look at the fake's
    // counters afterwards.
    auto reg = std::make_unique<BonjourServiceRegister>();
    SqvSpies spies(*reg);
    reg->registerService(kRecord, 0x1234);
    ASSERT_TRUE(spies.registered.wait(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(fake.state().liveReferences, 1);
    reg.reset();
    EXPECT_EQ(fake.state().deallocateCalls, 1);
    EXPECT_EQ(fake.state().liveReferences, 0);
}

TEST(BonjourServiceRegister, TheRecordTravelsInQueuedSignals)
{
    BonjourServiceRegister reg;
    // A queued connection copies its arguments by their run-time type, so the type must be known
    // to Qt by name; 0 would mean it is not.
    EXPECT_NE(QMetaType::type("BonjourRecord"), 0);
    QObject receiver;
    BonjourRecord received;
    // With the queued type the lambda does not run during the emit but when the receiver's events
    // are processed, so the record has to survive being copied.
    QObject::connect(&reg, &BonjourServiceRegister::serviceRegistered, &receiver,
        [&](const BonjourRecord& record) { received = record; }, Qt::QueuedConnection);
    emit reg.serviceRegistered(kRecord);
    QCoreApplication::processEvents();
    EXPECT_TRUE(received == kRecord);
}

// Run by tests/Control/scripts/announce_check.sh inside a network namespace of its own, with a
// message bus and avahi-daemon there: the installed library announces a listening server, and
// avahi-browse resolves the service to its port.
TEST(BonjourLiveAnnouncement, TheDaemonListsTheServersPort)
{
    if (qEnvironmentVariable("QV_DNSSD_LIVE") != QLatin1String("1"))
        GTEST_SKIP() << "runs inside the network namespace of tests/Control/scripts/announce_check.sh";
    // Port 0 lets the system choose a free port, and the number it chose is what the listing must
    // show.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4, 0));
    BonjourServiceRegister reg;
    SqvSpies spies(reg);
    // no blanks: avahi-browse's parsable output escapes them
    reg.registerService(BonjourRecord(QStringLiteral("VelmoraAnnounceCheck"), QStringLiteral("_VelmoraTaskwarden._tcp"),
                            QString()),
        server.serverPort());
    ASSERT_TRUE(spies.registered.wait(NqvTestEnv::kPatienceMs)) << "DNS-SD error " << spies.lastError();
    EXPECT_EQ(spies.registered.last().at(0).value<BonjourRecord>().serviceName, QStringLiteral("VelmoraAnnounceCheck"));

    // resolved lines: "=;interface;protocol;name;type;domain;host;address;port;text"
    const QString port = QString::number(server.serverPort());
    QString output;
    bool listed = false;
    // The service may not be listed at once, so up to ten queries are made with half a second
    // after each miss, 5 seconds of pauses at most. The pause runs the event loop, so the
    // registration is still served meanwhile.
    for (int attempt = 0; attempt < 10 && !listed; ++attempt) {
        output = NqvTestEnv::toolOutput(QStringLiteral("avahi-browse"),
            {QStringLiteral("-rpt"), QStringLiteral("_VelmoraTaskwarden._tcp")}, nullptr, 20000);
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            const QStringList fields = line.split(QLatin1Char(';'));
            // The size check must come first, as the port is the ninth field, index 8. Once a line
            // has matched, listed stays true whatever the remaining lines hold.
            listed = listed || (fields.size() >= 9 && fields[0] == QLatin1String("=")
                                   && fields[3] == QLatin1String("VelmoraAnnounceCheck") && fields[8] == port);
        }
        if (!listed) QTest::qWait(500);
    }
    EXPECT_TRUE(listed) << "port " << port.toStdString() << " not in:\n" << output.toStdString();
}
