// Feeds arbitrary bytes to the colour server's two XML readers. A first byte 'P' makes the rest
// a processing preset, read into process parameters; anything else makes it a hot-folder
// definition, loaded into a hot folder and validated. Whatever a file holds, the readers must
// give a folder, no folder or an empty preset, never crash.
//
// Validation creates the folders a definition names. So that a fuzzed path can only ever reach
// a scratch folder, each folder text becomes one entry of that scratch folder ("d" + the text
// with its "/" as "_"), which keeps the checks themselves running on what the input made.
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvXMLHotFolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

void confineFolders(CqvXmlElement& root, const QString& scratch)
{
    for (CqvXmlElement* child : root.getChildren()) {
        const CqvQString& key = child->getName();
        if (key != "HotFolderSourceDir" && key != "HotFolderDestDir" && key != "HotFolderErrorDir"
            && key != "HotFolderArchiveDir")
            continue;
        QString text = child->getTextValue().toQString();
        text.replace(QLatin1Char('/'), QLatin1Char('_'));
        child->setText(CqvQString(scratch + QStringLiteral("/d") + text.left(200)));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_hotfolder_xml";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const QString scratch = QDir::temp().filePath(QStringLiteral("fuzz_hotfolder_xml"));
    (void)app;
    if (size == 0) return 0;

    if (data[0] == 'P') {
        const QString path = CqvXmlProcessingSettings::presetFilePath(QStringLiteral("fuzz"));
        writeFile(path, data + 1, size - 1);
        CqvXmlProcessingSettings document;
        document.loadPreset(QStringLiteral("fuzz"));
        SqvProcessParameters parameters;
        document.readInto(parameters);
        return 0;
    }

    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    const QString path = CqvXMLHotFolder::filePath(QStringLiteral("fuzz"));
    writeFile(path, data + 1, size - 1);
    CqvXMLHotFolder document;
    if (!document.loadFile(QStringLiteral("fuzz"))) return 0;
    confineFolders(document.getRoot(), scratch);
    std::unique_ptr<CqvHotFolder> folder(document.load());
    if (folder) folder->validate();
    return 0;
}
