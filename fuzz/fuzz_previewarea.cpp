// Feeds arbitrary bytes to the preview-area reader as a document's text and reads it back into
// the preview's records; the tree is then written again. No input may crash either side.
#include "Dialog/Velmora/qvXmlPreviewArea.h"
#include "Scan/qvDockWidgetContainer.h"

#include <QtWidgets/QApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_previewarea";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;

    CqvXmlPreviewArea document;
    document.parseText(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)), QStringLiteral("fuzz"));
    SqvPreviewRotation rotation;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = false;
    int offset = -1;
    document.readPreviewArea(rotation, routewise, docks, drawMask, offset);
    rotation.reduceToHalfTurn();
    document.toString();
    return 0;
}
