#pragma once

#include <dns_sd.h>

#include <cstdint>

// What the fake DNS-SD library was called with and what it answers. The tests reach it through
// qvFakeDnsSdState, resolved from the same library file the layer loads, so both see one state.
struct SqvFakeDnsSdState
{
    // set by the test: DNSServiceRegister's and DNSServiceProcessResult's results, and the
    // registration reply (its error code, and the name it reports; empty: the asked name)
    DNSServiceErrorType registerResult;
    DNSServiceErrorType processResult;
    DNSServiceErrorType replyError;
    char replyName[256];
    char replyDomain[256];

    // recorded by DNSServiceRegister
    int registerCalls;
    DNSServiceFlags flags;
    uint32_t interfaceIndex;
    char name[256];
    char regType[256];
    char domain[256];
    bool domainGiven;
    bool hostGiven;
    unsigned char portBytes[2]; // as they lie in memory: network order puts the high byte first
    uint16_t txtLength;
    bool txtGiven;
    bool callbackGiven;
    void* context;

    int processCalls;
    int deallocateCalls;
    int liveReferences;
};

using QvFakeDnsSdStateFunction = SqvFakeDnsSdState* (*)();
// The entry that hands out the state, and the one that resets it (every result 0, the reply
// domain "local.").
constexpr const char* kFakeDnsSdStateEntry = "qvFakeDnsSdState";
constexpr const char* kFakeDnsSdResetEntry = "qvFakeDnsSdReset";
