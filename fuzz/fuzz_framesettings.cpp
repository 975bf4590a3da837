// Feeds arbitrary bytes to the frame-settings reader as a frame-settings file, installs the
// frame set "Landscape" into a control whose filter list knows the pixel test filters, and runs
// the control over a small bitmap. Whatever the file holds, the control must run or fail with
// its own messages, never crash.
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvXMLControl.h"
#include "qvPixelTestFilters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_framesettings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_framesettings.xml"));
    static const bool registered = [] {
        registerPixelTestFilters();
        return true;
    }();
    (void)app;
    (void)registered;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const CqvXMLControl xml(path);
    CqvControl control(QStringLiteral("qvControlThread0000"));
    xml.installFrameSet(QStringLiteral("Landscape"), &control);
    control.setInputBitmap(makeRgb16Bitmap(4, 3));
    control.executeNewRun();
    return 0;
}
