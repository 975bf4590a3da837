// Feeds arbitrary bytes as a mask-list document, as the XMP of an outside image brings one:
// reads its masks, writes them, reads the written document again and writes it once more. The
// masks must read back as the same document, and every mask read must rasterise into a small
// grey map without a crash, whatever coordinates it holds.
#include "Base/qvXmlElement.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvXmlMaskList.h"

#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {
using Grey = CqvPixelT<unsigned char, 1, 255>;

// The document text from the root element on; the header carries the time of writing.
QString bodyOf(CqvXmlMaskList& document)
{
    const QString text = document.toString().toQString();
    return text.mid(text.indexOf(QLatin1String("<Masks>")));
}

QString written(const CqvXmlMaskList::Map& masks)
{
    CqvXmlMaskList document;
    document.writeMasks(masks, true);
    return bodyOf(document);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_masklist";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    if (size > (1 << 20)) return 0;

    CqvXmlMaskList input;
    input.parse(CqvQString(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size))));
    CqvXmlMaskList::Map first;
    input.readMasks(first);
    const QString text = written(first);

    CqvXmlMaskList again;
    if (!again.parse(CqvQString(text))) std::abort();
    CqvXmlMaskList::Map second;
    again.readMasks(second);
    // A mask read without an ID is kept under the empty one, which writing leaves out.
    if (second.size() != first.size() - first.count(QString()) || written(second) != text) std::abort();

    // 64 × 48 pixels over four inches by three, half of them left of and above the origin.
    CqvBitmapT<Grey> map;
    if (!map.createBitmap(CqvSizeT<int>(64, 48), EqvColorMode_Gray, 0)) std::abort();
    map.setResolution(qMakePair(16.0, 16.0));
    for (const auto& entry : first) {
        map.fill(1.0f);
        entry.second->rasterizeInto(&map, QPointF(-2.0, -1.5), 0);
        CqvRectT<int> strip(0, 10, 63, 20);
        entry.second->rasterizeInto(&map, QPointF(-2.0, -1.5), QPointF(16.0, 16.0), 7, strip);
    }
    return 0;
}
