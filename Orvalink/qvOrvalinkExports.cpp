// The plug-in's only two entry points. The program binds them by these names; no exception may
// cross into the caller, whose build knows nothing of ours.
#include "Base/qvLogFile.h"
#include "Orvalink/qvOrvalink.h"

#include <exception>

extern "C" Q_DECL_EXPORT CqvScannerBase* newOrvalink(const CqvScannerInfo& info)
{
    try {
        return new CqvOrvalink(info);
    } catch (const std::exception& error) {
        qvDebug("newOrvalink: Error: %s", error.what());
    } catch (...) {
        qvDebug("newOrvalink: Error: unknown exception");
    }
    return nullptr;
}

extern "C" Q_DECL_EXPORT bool supportsOrvalink(const QString& internalScannerId)
{
    try {
        return internalScannerId == QLatin1String(CqvScannerInfo::kRawImportScannerId);
    } catch (const std::exception& error) {
        qvDebug("supportsOrvalink: Error: %s", error.what());
    } catch (...) {
        qvDebug("supportsOrvalink: Error: unknown exception");
    }
    return false;
}
