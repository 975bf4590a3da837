// Feeds arbitrary bytes to the bitmap-file reader as a file: header, palette and the whole image,
// raw or run-length. Sizes the header promises are checked against the bytes present before any bitmap
// is made; whatever the bytes hold, the reader must answer or refuse, never crash or read
// outside a buffer.
#include "Files/qvImageFileBMP.h"
#include "Image/qvBitmapBase.h"
#include "qvFuzzImageFile.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString url = NqvFuzzImageFile::writeInput("fuzz_bmp.bmp", data, size);
    if (url.isEmpty()) return 0;
    CqvImageFileBMP image;
    if (!image.isFileOfType(url, nullptr)) return 0;
    image.loadImageInformation(url, 0);
    std::unique_ptr<CqvBitmapBase> full(image.loadBitmap(url, 0));
    return 0;
}
