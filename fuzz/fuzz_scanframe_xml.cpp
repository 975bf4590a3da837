// Feeds arbitrary bytes as a document holding a "ScanFrame" element (the element itself, or
// the first such child of the document element, as the session and preview-area files hold
// them), loads it into a frame bound to a control, writes the frame, loads that into a second
// bound frame, and gives the written scan parameters to the frame editor. Whatever the element
// holds, the frames must load or correct it with their own messages, never crash, and the
// written frame must read back as the same scan parameters.
#include "Base/qvParameterSet.h"
#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
const CqvXmlElement* frameElementOf(const CqvXmlElement& root)
{
    if (root.getName() == CqvQString("ScanFrame")) return &root;
    const CqvXmlElement* child = root.childByName(CqvQString("ScanFrame"));
    return child ? child : &root;
}

std::unique_ptr<CqvScanFrame> boundFrame()
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return std::unique_ptr<CqvScanFrame>(CqvScanFrame::createFromSettingsFile(
        300.0, CqvRotatedRectD(1, 1, 3, 4, 0), QStringLiteral("Frame"), info, false));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_scanframe_xml";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    if (size > (1 << 18)) return 0;

    CqvXml document;
    document.parse(CqvQString(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size))));
    const CqvXmlElement* element = frameElementOf(document.getRoot());

    auto first = boundFrame();
    first->loadFromXML(element);
    CqvXmlElement written;
    written.setName(CqvQString("ScanFrame"));
    first->saveToXML(&written);

    auto second = boundFrame();
    second->loadFromXML(&written);
    // The reset rules leave a frame whose parameters survive a write and a read unchanged.
    if (!(second->getParameter() == first->getParameter())) std::abort();

    CqvParameterSet scanParameters;
    if (const CqvXmlElement* parameters = written.childByName(CqvQString("ScanParameter")))
        parameters->readParameterChildren(scanParameters);
    CqvFrameEditor editor;
    editor.setUI(new CqvFrameEditorUI);
    editor.setResolutions({50.0, 100.0, 300.0, 4800.0});
    editor.setMaximumArea(CqvRectD(0, 0, 8.5, 11.7));
    editor.slotSetParameter(scanParameters);
    CqvParameterSet back;
    editor.slotGetParameter(back);
    return 0;
}
