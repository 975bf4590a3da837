// Feeds arbitrary bytes as the value text of a parameter set to the scan source, the way stored
// scan settings reach it, and runs what a process does next: a clone, the headers of a scan, a
// synchronous scan and a threaded multiple-exposure scan on the scripted scanner. Whatever the
// settings hold, the source must scan or refuse with its own messages, never crash.
#include "Base/qvParameterSet.h"
#include "Files/qvImageFileScan.h"
#include "Image/qvBitmapBase.h"
#include "qvScriptedScanner.h"

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_scanparameters";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;

    CqvParameterSet parameters;
    valueStringToParameterSet(CqvQString(QString::fromUtf8(
                                  reinterpret_cast<const char*>(data), int(std::min<size_t>(size, 1 << 16)))),
        parameters);
    SqvScannerScript script;
    script.stripHeight = 7;
    CqvImageFileScan source(new CqvScriptedScanner(CqvBitmapHead(), script));
    source.setParameter(parameters);
    std::unique_ptr<CqvImageFileBase> clone(source.clone());
    CqvParameterSet stored;
    source.getParameter(stored);

    std::unique_ptr<CqvBitmapBase> headers(
        createBitmapByPixelType(4, EqvColorMode_RGB, CqvSizeT<int>(0, 0), 0));
    source.loadBitmaps(QStringLiteral("scnr:x"), headers.get(), nullptr, nullptr, true, true);

    // Large wishes are legal settings; the harness keeps its scans small to stay fast.
    CqvQString text;
    stored.getValue("ImageSize", text);
    const double width = valueTokenToDouble(text, 0);
    const double height = valueTokenToDouble(text, 1);
    if (!(width * height <= 4096.0)) return 0;
    std::unique_ptr<CqvBitmapBase> scanned(source.loadBitmap(QStringLiteral("scnr:x"), 0));
    CqvBitmapBase* bitmap = nullptr;
    CqvBitmapBase* high = nullptr;
    CqvBitmapBase* infrared = nullptr;
    source.loadBmpsThread(QStringLiteral("scnr:x"), nullptr, &bitmap, &high, &infrared, size % 2 == 1);
    // The main bitmap waits for its scan thread.
    delete bitmap;
    delete high;
    delete infrared;
    return 0;
}
