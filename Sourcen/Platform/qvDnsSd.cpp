#include "Platform/qvDnsSd.h"

#include "Base/qvLogFile.h"

#include <QtCore/QLibrary>

#include <memory>

namespace
{
enum EqvEntry : int
{
    EqvEntry_Register,
    EqvEntry_SockFD,
    EqvEntry_ProcessResult,
    EqvEntry_Deallocate,
    EqvEntry_Count
};
// Looked up by exactly these names: the library's own exports.
const char* const kEntryNames[EqvEntry_Count] = {"DNSServiceRegister", "DNSServiceRefSockFD",
                                                 "DNSServiceProcessResult", "DNSServiceRefDeallocate"};

using RegisterFunction = DNSServiceErrorType (*)(DNSServiceRef*, DNSServiceFlags, uint32_t,
                                                 const char*, const char*, const char*,
                                                 const char*, uint16_t, uint16_t, const void*,
                                                 DNSServiceRegisterReply, void*);
using SockFDFunction = int (*)(DNSServiceRef);
using ProcessResultFunction = DNSServiceErrorType (*)(DNSServiceRef);
using DeallocateFunction = void (*)(DNSServiceRef);

struct SqvBinding
{
    QString fileName = QStringLiteral("libdns_sd.so.1");
    bool loadTried = false;
    std::unique_ptr<QLibrary> library; // null while not loaded
    QFunctionPointer entries[EqvEntry_Count] = {};
};

SqvBinding& binding()
{
    // Never destroyed: the job-monitor server, a singleton made before the first call, withdraws
    // its announcement from its destructor at exit, after the statics made later are gone.
    static SqvBinding* const instance = new SqvBinding;
    return *instance;
}

QLibrary* loadedLibrary()
{
    SqvBinding& b = binding();
    if (!b.loadTried)
    {
        b.loadTried = true;
        auto library = std::make_unique<QLibrary>(b.fileName);
        if (library->load())
            b.library = std::move(library);
        else
            qvDebug(QStringLiteral("NqvDnsSd : the DNS-SD library %1 is not available (%2): the job monitor is not announced")
                        .arg(b.fileName, library->errorString()));
    }
    return b.library.get();
}

// The bound entry point, or null: without the library the cache is cleared; a failed lookup
// leaves it empty, so the next call looks the name up again.
template <typename Function>
Function entry(EqvEntry which)
{
    SqvBinding& b = binding();
    QLibrary* library = loadedLibrary();
    if (!library)
    {
        b.entries[which] = nullptr;
        return nullptr;
    }
    if (!b.entries[which])
        b.entries[which] = library->resolve(kEntryNames[which]);
    return reinterpret_cast<Function>(b.entries[which]);
}
} // namespace

namespace NqvDnsSd
{
DNSServiceErrorType registerService(DNSServiceRef* serviceRef, DNSServiceFlags flags,
                                    uint32_t interfaceIndex, const char* name, const char* regType,
                                    const char* domain, const char* host, uint16_t portNetworkOrder,
                                    uint16_t txtLength, const void* txtRecord,
                                    DNSServiceRegisterReply callback, void* context)
{
    const auto function = entry<RegisterFunction>(EqvEntry_Register);
    if (!function)
        return kErrServiceNotRunning;
    return function(serviceRef, flags, interfaceIndex, name, regType, domain, host,
                    portNetworkOrder, txtLength, txtRecord, callback, context);
}

int refSockFD(DNSServiceRef serviceRef)
{
    const auto function = entry<SockFDFunction>(EqvEntry_SockFD);
    return function ? function(serviceRef) : -1;
}

DNSServiceErrorType processResult(DNSServiceRef serviceRef)
{
    const auto function = entry<ProcessResultFunction>(EqvEntry_ProcessResult);
    return function ? function(serviceRef) : kErrServiceNotRunning;
}

void refDeallocate(DNSServiceRef serviceRef)
{
    if (const auto function = entry<DeallocateFunction>(EqvEntry_Deallocate))
        function(serviceRef);
}

bool isInstalled()
{
    bool all = true;
    for (int which = 0; which < EqvEntry_Count; ++which)
        all = entry<QFunctionPointer>(EqvEntry(which)) && all;
    return all;
}

QString libraryFileName()
{
    return binding().fileName;
}

void setLibraryFileName(const QString& fileName)
{
    SqvBinding& b = binding();
    if (b.library)
        b.library->unload();
    b.library.reset();
    for (QFunctionPointer& e : b.entries)
        e = nullptr;
    b.loadTried = false;
    b.fileName = fileName;
}
} // namespace NqvDnsSd
