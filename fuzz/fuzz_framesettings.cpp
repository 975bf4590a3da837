// Feeds arbitrary bytes to the frame-settings readers. As a frame-settings file for the control's
// reader: installs the frame set "Landscape" into a control whose filter list knows the pixel
// test filters, and runs the control over a small bitmap. As the frame-settings and the
// frame-set file of the scan frames' documents: loads the first stored names as frame settings
// and builds the frames of the first frame sets, then empties the first name and reads the
// written text again. Whatever the file holds, everything must run or fail with its own
// messages, never crash, and an emptied name must be gone from the written text.
#include "Base/qvXmlElement.h"
#include "Base/qvXmlName.h"
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "Control/qvXMLControl.h"
#include "Image/qvRotatedRectD.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvXmlFrameSettings.h"
#include "qvPixelTestFilters.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdlib>

namespace {
// Enough entries and frames to reach every branch; more would only slow the run down.
constexpr int kNamesTried = 3;
constexpr int kFramesBuilt = 8;

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

// After emptying `name`, the text the savers write holds no entry of that name and no emptied
// tags, and parses again.
void checkRemoval(CqvXmlFrameSettings& document, const QString& name)
{
    if (!document.removeEntries(name)) return;
    const CqvQString text = document.fileText();
    if (text.toQString().contains(QStringLiteral("<>")) || text.toQString().contains(QStringLiteral("</>")))
        std::abort();
    CqvXml reread;
    reread.parse(text);
    for (const CqvXmlElement* entry : reread.getRoot().getChildren())
        if (NqvXmlName::decode(entry->getName().toQString()) == name) std::abort();
}

void readFrameSettings()
{
    const QStringList names = CqvXmlFrameSettings::frameSettingNames(false).mid(0, kNamesTried);
    CqvXmlFrameSettings document(false, nullptr);
    for (const QString& name : names) {
        QList<CqvScanFrame*> frames;
        document.loadFrameSet(name, CqvRotatedRectD(0.5, 0.5, 2.0, 3.0, 0.0), frames);
        // At most one frame comes back, whatever the entries held.
        if (frames.size() > 1) std::abort();
        qDeleteAll(frames);
    }
    if (!names.isEmpty()) checkRemoval(document, names.first());
}

void readFrameSets()
{
    const QStringList names = CqvXmlFrameSettings::frameSettingNames(true).mid(0, kNamesTried);
    CqvXmlFrameSettings document(true, nullptr);
    int built = 0;
    for (const QString& name : names) {
        QList<CqvXmlElement*> elements;
        document.readFrameSetElements(name, elements);
        for (const CqvXmlElement* element : elements) {
            if (built++ >= kFramesBuilt) break;
            delete createScanFrameFromXml(element);
        }
        qDeleteAll(elements);
    }
    if (!names.isEmpty()) checkRemoval(document, names.first());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_framesettings";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    static const bool registered = [] {
        registerPixelTestFilters();
        return true;
    }();
    (void)app;
    (void)registered;
    if (size > (1 << 18)) return 0;

    const QString settingsPath = CqvXmlFrameSettings::filePath(false);
    writeFile(settingsPath, data, size);
    writeFile(CqvXmlFrameSettings::filePath(true), data, size);

    const CqvXMLControl xml(settingsPath);
    CqvControl control(QStringLiteral("qvControlThread0000"));
    xml.installFrameSet(QStringLiteral("Landscape"), &control);
    control.setInputBitmap(makeRgb16Bitmap(4, 3));
    control.executeNewRun();

    readFrameSettings();
    readFrameSets();
    return 0;
}
