// Feeds arbitrary bytes to the PSD/PSB reader as a file: header, resources, thumbnail and the
// whole image. Sizes the header promises are checked against the bytes present before any bitmap
// is made; whatever the bytes hold, the reader must answer or refuse, never crash or read
// outside a buffer.
#include "Files/qvImageFilePSD.h"
#include "Image/qvBitmapBase.h"
#include "qvFuzzImageFile.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString url = NqvFuzzImageFile::writeInput("fuzz_psd.psd", data, size);
    if (url.isEmpty()) return 0;
    CqvImageFilePSD image;
    if (!image.isFileOfType(url, nullptr)) return 0;
    image.loadImageInformation(url, 0);
    std::unique_ptr<CqvBitmapBase> thumbnail(image.loadThumbnail(url, 0));
    std::unique_ptr<CqvBitmapBase> full(image.loadBitmap(url, 0));
    return 0;
}
