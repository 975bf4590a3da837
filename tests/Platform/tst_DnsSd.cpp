/*
 * Exercises a layer that loads the DNS-SD library at run time and forwards four calls to it:
 * register, socket, process and deallocate. The tests point it at a missing file, at a fake
 * library that records its arguments and returns preset results, at a fake lacking one entry
 * point, and at the installed library. The library file name is state shared by the whole process,
 * so a test that changes it has to put it back. A reference stays tied to the library that made
 * it, even after the name changes.
 */
#include "Platform/qvDnsSd.h"
#include "fakednssd/qvFakeDnsSdLibrary.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QLibrary>

#include <gtest/gtest.h>

#include <cstring>

namespace {
void replyNowhere(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType, const char*, const char*, const char*, void*) {}

// The layer pointed at a file that is not there, and back at its previous file afterwards.
struct SqvMissingLibrary
{
    // Member initialisers run before the constructor body, so this holds the old name before it is
    // replaced.
    QString previous = NqvDnsSd::libraryFileName();
    SqvMissingLibrary()
    {
        NqvDnsSd::setLibraryFileName(NqvTestEnv::privateHome() + QStringLiteral("/no-such-dir/libdns_sd.so.1"));
    }
    ~SqvMissingLibrary() { NqvDnsSd::setLibraryFileName(previous); }
};
} // namespace

TEST(DnsSd, WithoutTheLibraryEveryFunctionFailsAndOneLogLineSaysSo)
{
    CqvLogCapture log;
    SqvMissingLibrary missing;
    // The second round shows that failure repeats the same results while the log keeps its single
    // line.
    for (int round = 0; round < 2; ++round) {
        DNSServiceRef ref = nullptr;
        EXPECT_EQ(NqvDnsSd::registerService(&ref, 0, 0, "name", "_VelmoraTaskwarden._tcp", nullptr, nullptr, 0x3412, 0,
                      nullptr, replyNowhere, nullptr),
            -65563);
        EXPECT_EQ(ref, nullptr);
        // `ref` is still null here, so the remaining calls must cope with a null reference.
        EXPECT_EQ(NqvDnsSd::refSockFD(ref), -1);
        EXPECT_EQ(NqvDnsSd::processResult(ref), -65563);
        NqvDnsSd::refDeallocate(ref);
        EXPECT_FALSE(NqvDnsSd::isInstalled());
    }
    EXPECT_EQ(log.text().count(QStringLiteral("NqvDnsSd")), 1) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(QStringLiteral("not announced")));
}

TEST(DnsSd, CallsReachTheLibraryWithTheirArgumentsAndResultsUnchanged)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    EXPECT_TRUE(NqvDnsSd::isInstalled());

    // the library's own refusal comes back as it is, and leaves no reference
    fake.state().registerResult = kDNSServiceErr_NameConflict;
    DNSServiceRef ref = nullptr;
    // A TXT record entry is a length byte and its text: 3, then "a=b", 4 bytes in all. The literal
    // is split because "\x03a" would be read as one longer hex escape.
    const char txt[] = "\x03" "a=b";
    int context = 0;
    EXPECT_EQ(NqvDnsSd::registerService(&ref, 8, 3, "Anna", "_x._tcp", "example.org.", "host.local.", 0xCDAB, 4,
                  txt, replyNowhere, &context),
        kDNSServiceErr_NameConflict);
    EXPECT_EQ(ref, nullptr);
    // This is a reference to the live state, so the counts read further down include the later
    // calls.
    const SqvFakeDnsSdState& s = fake.state();
    EXPECT_EQ(s.registerCalls, 1);
    EXPECT_EQ(s.flags, 8u);
    EXPECT_EQ(s.interfaceIndex, 3u);
    EXPECT_STREQ(s.name, "Anna");
    EXPECT_STREQ(s.regType, "_x._tcp");
    EXPECT_STREQ(s.domain, "example.org.");
    EXPECT_TRUE(s.hostGiven);
    uint16_t port = 0;
    // The port bytes are compared in memory order with the value passed in, so a byte swap on the
    // way would fail.
    std::memcpy(&port, s.portBytes, 2);
    EXPECT_EQ(port, 0xCDAB);
    EXPECT_EQ(s.txtLength, 4);
    EXPECT_TRUE(s.txtGiven);
    EXPECT_TRUE(s.callbackGiven);
    EXPECT_EQ(s.context, &context);

    fake.state().registerResult = kDNSServiceErr_NoError;
    ASSERT_EQ(NqvDnsSd::registerService(&ref, 0, 0, "Anna", "_x._tcp", nullptr, nullptr, 0, 0, nullptr, replyNowhere,
                  nullptr),
        kDNSServiceErr_NoError);
    ASSERT_NE(ref, nullptr);
    EXPECT_GE(NqvDnsSd::refSockFD(ref), 0);
    // Set after registering, so that only the processing call reports the error.
    fake.state().processResult = kDNSServiceErr_BadState;
    EXPECT_EQ(NqvDnsSd::processResult(ref), kDNSServiceErr_BadState);
    EXPECT_EQ(s.processCalls, 1);
    NqvDnsSd::refDeallocate(ref);
    EXPECT_EQ(s.deallocateCalls, 1);
    EXPECT_EQ(s.liveReferences, 0);
}

TEST(DnsSd, ALibraryWithoutOneEntryPointStillServesTheOtherThree)
{
    {
        // bound first from a whole library: switching files forgets every bound entry point
        CqvFakeDnsSdLibrary whole;
        ASSERT_TRUE(whole.isLoaded()) << whole.errorString().toStdString();
        DNSServiceRef ref = nullptr;
        ASSERT_EQ(NqvDnsSd::registerService(&ref, 0, 0, "a", "_x._tcp", nullptr, nullptr, 0, 0, nullptr, replyNowhere,
                      nullptr),
            kDNSServiceErr_NoError);
        EXPECT_GE(NqvDnsSd::refSockFD(ref), 0);
        NqvDnsSd::refDeallocate(ref);
    }
    // The whole library's scope has to end first, so that this one is bound after it and an entry
    // point remembered from there would be noticed.
    CqvFakeDnsSdLibrary fake("NoSockFD");
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    // A partial library does not count as installed, although registering through it works below.
    EXPECT_FALSE(NqvDnsSd::isInstalled());
    DNSServiceRef ref = nullptr;
    ASSERT_EQ(NqvDnsSd::registerService(&ref, 0, 0, "a", "_x._tcp", nullptr, nullptr, 0, 0, nullptr, replyNowhere,
                  nullptr),
        kDNSServiceErr_NoError);
    ASSERT_NE(ref, nullptr);
    // asked twice: a failed lookup is tried again, and fails again
    EXPECT_EQ(NqvDnsSd::refSockFD(ref), -1);
    EXPECT_EQ(NqvDnsSd::refSockFD(ref), -1);
    EXPECT_EQ(NqvDnsSd::processResult(ref), kDNSServiceErr_NoError);
    EXPECT_EQ(fake.state().processCalls, 1);
    NqvDnsSd::refDeallocate(ref);
    EXPECT_EQ(fake.state().liveReferences, 0);
}

TEST(DnsSd, AReferenceIsServedAndFreedByTheLibraryThatMadeIt)
{
    CqvFakeDnsSdLibrary fake;
    ASSERT_TRUE(fake.isLoaded()) << fake.errorString().toStdString();
    DNSServiceRef ref = nullptr;
    ASSERT_EQ(NqvDnsSd::registerService(&ref, 0, 0, "a", "_x._tcp", nullptr, nullptr, 0, 0, nullptr, replyNowhere,
                  nullptr),
        kDNSServiceErr_NoError);
    {
        // Another file now, as when a registration is renewed after a test switched libraries.
        SqvMissingLibrary missing;
        EXPECT_GE(NqvDnsSd::refSockFD(ref), 0);
        EXPECT_EQ(NqvDnsSd::processResult(ref), kDNSServiceErr_NoError);
        EXPECT_EQ(fake.state().processCalls, 1);
        // Freed inside the scope on purpose: after it, the earlier file name would be back and the
        // test would prove nothing.
        NqvDnsSd::refDeallocate(ref);
        EXPECT_EQ(fake.state().deallocateCalls, 1);
        EXPECT_EQ(fake.state().liveReferences, 0) << "a reference freed elsewhere would stay allocated";
        // New calls go to the file set now.
        DNSServiceRef none = nullptr;
        EXPECT_EQ(NqvDnsSd::registerService(&none, 0, 0, "a", "_x._tcp", nullptr, nullptr, 0, 0, nullptr, replyNowhere,
                      nullptr),
            -65563);
        // Still 1: the failed registration above never reached the fake.
        EXPECT_EQ(fake.state().registerCalls, 1);
    }
}

TEST(DnsSd, TheInstalledCompatibilityLibraryHasAllFourEntryPoints)
{
    // Loaded directly through Qt, independently of the layer, so that a machine without the
    // library skips the test instead of failing it.
    QLibrary probe(QStringLiteral("libdns_sd.so.1"));
    if (!probe.load()) GTEST_SKIP() << "libavahi-compat-libdnssd1 is not installed: " << probe.errorString().toStdString();
    // Ensures that the layer is asked about the same file as was probed.
    EXPECT_EQ(NqvDnsSd::libraryFileName(), QStringLiteral("libdns_sd.so.1"));
    EXPECT_TRUE(NqvDnsSd::isInstalled());
}
