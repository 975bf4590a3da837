// A stand-in for the DNS-SD client library with the four functions of the interface (built once
// whole and once without DNSServiceRefSockFD). A registration's reference owns a pipe whose read
// end is the "library socket": a byte in it is the daemon's pending answer, which
// DNSServiceProcessResult reads before it runs the registration callback.
#include "qvFakeDnsSd.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

struct _DNSServiceRef_t
{
    // [0] is the read end handed out as the socket, [1] the write end. Both belong to the
    // reference and are closed with it.
    int pipe[2];
    DNSServiceRegisterReply callback;
    void* context;
    // Copies, so the later callback does not depend on the caller's strings still existing.
    char name[256];
    char regType[256];
};

namespace
{
SqvFakeDnsSdState state;

// Taking the array by reference keeps its size known: 255 characters at most are copied, always
// terminated. A null text becomes empty, so the separate "given" flags are what tell null from "".
void copyText(char (&target)[256], const char* text)
{
    std::snprintf(target, sizeof target, "%s", text ? text : "");
}

void resetState()
{
    // Clears the counters too, so a reference still open across a reset brings liveReferences to
    // -1 when it is released. The domain has to be written after this.
    std::memset(&state, 0, sizeof state);
    copyText(state.replyDomain, "local.");
}

struct SqvInit
{
    // Runs when the library is loaded, so the reply domain is set even if nobody calls the reset
    // entry.
    SqvInit() { resetState(); }
} init;
} // namespace

extern "C" {
// C linkage and default visibility keep the plain name resolvable at run time.
__attribute__((visibility("default"))) SqvFakeDnsSdState* qvFakeDnsSdState()
{
    return &state;
}

__attribute__((visibility("default"))) void qvFakeDnsSdReset()
{
    resetState();
}

__attribute__((visibility("default"))) DNSServiceErrorType DNSServiceRegister(
    DNSServiceRef* sdRef, DNSServiceFlags flags, uint32_t interfaceIndex, const char* name,
    const char* regtype, const char* domain, const char* host, uint16_t port, uint16_t txtLen,
    const void* txtRecord, DNSServiceRegisterReply callBack, void* context)
{
    // Everything is recorded before the result is looked at, so a call told to fail is still
    // visible to the test. It leaves *sdRef untouched.
    ++state.registerCalls;
    state.flags = flags;
    state.interfaceIndex = interfaceIndex;
    copyText(state.name, name);
    copyText(state.regType, regtype);
    copyText(state.domain, domain);
    state.domainGiven = domain != nullptr;
    state.hostGiven = host != nullptr;
    // Copied as bytes, not as a number, to keep the order in memory: port 9100 (0x238C) in network
    // order gives 0x23, 0x8C.
    std::memcpy(state.portBytes, &port, 2);
    state.txtLength = txtLen;
    state.txtGiven = txtRecord != nullptr;
    state.callbackGiven = callBack != nullptr;
    state.context = context;
    if (state.registerResult != kDNSServiceErr_NoError)
        return state.registerResult;

    auto* ref = new _DNSServiceRef_t{};
    if (::pipe(ref->pipe) != 0)
    {
        delete ref;
        return kDNSServiceErr_NoMemory;
    }
    ref->callback = callBack;
    ref->context = context;
    // The reply name is fixed here, at registration; the reply's error and domain are read only
    // when the result is processed.
    copyText(ref->name, state.replyName[0] ? state.replyName : name);
    copyText(ref->regType, regtype);
    const char answer = 1;
    // The socket is readable before this function returns, but the callback waits for
    // DNSServiceProcessResult.
    if (::write(ref->pipe[1], &answer, 1) != 1)
        return kDNSServiceErr_Unknown;
    ++state.liveReferences;
    *sdRef = ref;
    return kDNSServiceErr_NoError;
}

#ifndef QV_FAKE_DNSSD_WITHOUT_SOCKFD
__attribute__((visibility("default"))) int DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    return sdRef ? sdRef->pipe[0] : -1;
}
#endif

__attribute__((visibility("default"))) DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef)
{
    ++state.processCalls;
    if (!sdRef)
        return kDNSServiceErr_BadReference;
    char answer = 0;
    // One byte allows one callback. The read blocks on an empty pipe, so a second call for the
    // same reference would hang; wait until the socket is readable. Nothing touches sdRef after
    // the callback returns.
    if (::read(sdRef->pipe[0], &answer, 1) == 1 && sdRef->callback)
        sdRef->callback(sdRef, 0, state.replyError, sdRef->name, sdRef->regType, state.replyDomain,
                        sdRef->context);
    // Independent of the callback, which gets replyError instead.
    return state.processResult;
}

__attribute__((visibility("default"))) void DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    // Counts null references too, whereas liveReferences falls only for real ones.
    ++state.deallocateCalls;
    if (!sdRef)
        return;
    ::close(sdRef->pipe[0]);
    ::close(sdRef->pipe[1]);
    delete sdRef;
    --state.liveReferences;
}
}
