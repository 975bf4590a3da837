// The plug-in as the scanner list finds it beside the test program: it drives the raw-file
// import entry with the scripted scanner.
#include "Scanner/qvScannerInfo.h"

#include "qvScriptedScanner.h"

extern "C" Q_DECL_EXPORT bool supportsOrvalink(const QString& internalScannerId)
{
    return internalScannerId == QLatin1String("Varnel");
}

extern "C" Q_DECL_EXPORT CqvScannerBase* newOrvalink(const CqvScannerInfo&)
{
    return new CqvScriptedScanner();
}
