// Feeds arbitrary bytes to the preview-area reader as a document's text and reads it back into
// the preview's records; the tree is then written again, and a text that parses is restored
// into an offscreen preview area with the scripted scanner's geometry, frames and all. No input
// may crash any of them.
#include "Image/qvBitmapHead.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Scan/qvDockWidgetContainer.h"

#include <QtCore/QPointF>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <vector>

// Fontconfig keeps its font cache for the process's lifetime; the leak check at exit would take
// that for a finding of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {
// A flatbed of 8.5 x 11.7 inches at 300, 720 and 1440 dpi.
CqvPreviewArea* makeArea()
{
    CqvBitmapHead head;
    head.setColorMode(EqvColorMode_RGB);
    head.setBitsPerChannel(8);
    head.setChannelCount(3);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> {300, 720, 1440});
    p.setValue("HighestResolutionMaxPixels", QPointF(12240, 16848));
    p.setValue("UnitDivisor", 1440);
    p.setValue("VendorAndScannerID", 42);
    auto* area = new CqvPreviewArea;
    area->frameEditor().setScannerGeometry(head);
    area->frameEditor().setScanArea(CqvRectD(0.0, 0.0, 8.5, 11.7));
    // A small preview: every restored frame gets an output bitmap of its size.
    area->resizeInBitmaps(CqvSizeT<int>(85, 117));
    return area;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_previewarea";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    static CqvPreviewArea* area = makeArea();

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    CqvXmlPreviewArea document;
    const bool parsed = document.parseText(text, QStringLiteral("fuzz"));
    SqvPreviewRotation rotation;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = false;
    int offset = -1;
    document.readPreviewArea(rotation, routewise, docks, drawMask, offset);
    rotation.reduceToHalfTurn();
    document.toString();

    // A text that does not parse only gives the default frames, the same every time: the slow
    // restore runs for the documents that do.
    if (parsed) area->loadFromXMLText(text, QStringLiteral("fuzz"));
    return 0;
}
