#pragma once

// Types and error codes of the DNS-SD C interface (Avahi's compatibility header); the program
// links no DNS-SD library.
#include <dns_sd.h>

#include <QtCore/QString>

#include <cstdint>

// DNS Service Discovery through "libdns_sd.so.1" (Avahi's Bonjour compatibility library), loaded
// with QLibrary at the first call. Each function binds the library's function of the interface
// name on its first successful lookup and forwards its arguments unchanged; without the library
// or the entry point it returns the failure value told at the function. Our functions carry
// names of our own: under the interface's names they would interpose the library's internal
// calls to itself.
//
// Main thread only: the job-monitor announcement and the service page run there, and the cache
// of entry points takes no lock.
namespace NqvDnsSd
{
// Error codes the interface knows; Avahi's header leaves the first one out.
constexpr DNSServiceErrorType kErrServiceNotRunning = -65563;
constexpr DNSServiceErrorType kErrInvalid = -65549;

// DNSServiceRegister: kErrServiceNotRunning without the library or the entry point, and nothing
// is registered. The port is in network byte order, as the interface wants it.
DNSServiceErrorType registerService(DNSServiceRef* serviceRef, DNSServiceFlags flags,
                                    uint32_t interfaceIndex, const char* name, const char* regType,
                                    const char* domain, const char* host, uint16_t portNetworkOrder,
                                    uint16_t txtLength, const void* txtRecord,
                                    DNSServiceRegisterReply callback, void* context);
// DNSServiceRefSockFD: -1 without the library or the entry point.
int refSockFD(DNSServiceRef serviceRef);
// DNSServiceProcessResult: kErrServiceNotRunning without the library or the entry point.
DNSServiceErrorType processResult(DNSServiceRef serviceRef);
// DNSServiceRefDeallocate: nothing without the library or the entry point.
void refDeallocate(DNSServiceRef serviceRef);

// The library is loaded and has all four entry points (binding the ones not bound yet): what
// the job monitor needs to be announced.
bool isInstalled();

// The library file the layer loads: "libdns_sd.so.1" unless set. Setting another file (tests
// load fake libraries this way) releases the loaded library and forgets every bound entry point;
// the next call loads the new file. A reference registered before stays with the library that
// made it, which stays loaded until the reference is released.
QString libraryFileName();
void setLibraryFileName(const QString& fileName);
} // namespace NqvDnsSd
