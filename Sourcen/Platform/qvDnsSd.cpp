#include "Platform/qvDnsSd.h"

#include "Base/qvLogFile.h"

#include <QtCore/QLibrary>

#include <memory>
#include <unordered_map>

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

// One loaded library with the entry points bound so far. A registration's reference belongs to
// the library that made it: only that library's functions may read or free it.
struct SqvLibrary
{
    std::unique_ptr<QLibrary> library;
    QFunctionPointer entries[EqvEntry_Count] = {};

    ~SqvLibrary()
    {
        if (library) library->unload();
    }
    template <typename Function>
    Function entry(EqvEntry which)
    {
        if (!entries[which]) entries[which] = library->resolve(kEntryNames[which]);
        return reinterpret_cast<Function>(entries[which]);
    }
};

struct SqvBinding
{
    QString fileName = QStringLiteral("libdns_sd.so.1");
    bool loadTried = false;
    std::shared_ptr<SqvLibrary> current; // null while not loaded
    // Every live reference with its library, which stays loaded while one of them lives: a
    // switch of the file (the tests' fake libraries) must not send a reference to another
    // library's functions, which would not free it.
    std::unordered_map<DNSServiceRef, std::shared_ptr<SqvLibrary>> references;
};

SqvBinding& binding()
{
    // Never destroyed: the job-monitor server, a singleton made before the first call, withdraws
    // its announcement from its destructor at exit, after the statics made later are gone.
    static SqvBinding* const instance = new SqvBinding;
    return *instance;
}

SqvLibrary* loadedLibrary()
{
    SqvBinding& b = binding();
    if (!b.loadTried)
    {
        b.loadTried = true;
        auto library = std::make_unique<QLibrary>(b.fileName);
        if (library->load())
        {
            b.current = std::make_shared<SqvLibrary>();
            b.current->library = std::move(library);
        }
        else
            qvDebug(QStringLiteral("NqvDnsSd : the DNS-SD library %1 is not available (%2): the job monitor is not announced")
                        .arg(b.fileName, library->errorString()));
    }
    return b.current.get();
}

// The library a reference belongs to: the one that made it, else the current one.
SqvLibrary* libraryOf(DNSServiceRef serviceRef)
{
    SqvBinding& b = binding();
    const auto found = serviceRef ? b.references.find(serviceRef) : b.references.end();
    return found != b.references.end() ? found->second.get() : loadedLibrary();
}

// The bound entry point, or null: a failed lookup leaves it empty, so the next call looks the
// name up again.
template <typename Function>
Function entry(EqvEntry which, DNSServiceRef serviceRef = nullptr)
{
    SqvLibrary* library = libraryOf(serviceRef);
    return library ? library->entry<Function>(which) : nullptr;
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
    const DNSServiceErrorType result = function(serviceRef, flags, interfaceIndex, name, regType, domain, host,
                                                portNetworkOrder, txtLength, txtRecord, callback, context);
    if (result == kDNSServiceErr_NoError && serviceRef && *serviceRef)
        binding().references[*serviceRef] = binding().current;
    return result;
}

int refSockFD(DNSServiceRef serviceRef)
{
    const auto function = entry<SockFDFunction>(EqvEntry_SockFD, serviceRef);
    return function ? function(serviceRef) : -1;
}

DNSServiceErrorType processResult(DNSServiceRef serviceRef)
{
    const auto function = entry<ProcessResultFunction>(EqvEntry_ProcessResult, serviceRef);
    return function ? function(serviceRef) : kErrServiceNotRunning;
}

void refDeallocate(DNSServiceRef serviceRef)
{
    if (const auto function = entry<DeallocateFunction>(EqvEntry_Deallocate, serviceRef))
        function(serviceRef);
    // Its library goes with its last reference, unless it is still the current one.
    binding().references.erase(serviceRef);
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
    // Unloaded here unless a live reference still holds it.
    b.current.reset();
    b.loadTried = false;
    b.fileName = fileName;
}
} // namespace NqvDnsSd
