// Feeds arbitrary bytes to the linear-DNG reader as a file and runs every reading operation on
// it, LibRaw's development and the checksum validator too, with a cap of one million pixels per
// bitmap. Whatever the file holds, each must load it or refuse it, never crash, leak or read
// outside its buffers.
#include "Files/qvChecksumValidator.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Image/qvBitmapBase.h"

#include "qvFuzzImageFile.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = NqvFuzzImageFile::writeInput("fuzz_dng.dng", data, size);
    if (path.isEmpty()) return 0;
    // One megapixel of four 16-bit channels; LibRaw's memory follows the same limit.
    CqvImageFileBase::setDecodedBytesLimit(qint64(1) << 23);
    unsigned char header[4096] = {};
    std::memcpy(header, data, std::min<size_t>(size, sizeof header));
    {
        CqvImageFileLinearDNG dng;
        (void)dng.isFileOfType(path, header);
    }
    {
        CqvImageFileLinearDNG dng;
        std::unique_ptr<CqvBitmapBase>(dng.loadBitmap(path, 0));
    }
    {
        CqvImageFileLinearDNG dng;
        (void)dng.loadImageInformation(path, 0);
    }
    {
        CqvImageFileLinearDNG dng;
        std::unique_ptr<CqvBitmapBase>(dng.loadThumbnail(path, 0));
    }
    {
        CqvImageFileLinearDNG dng;
        std::unique_ptr<CqvBitmapBase>(dng.loadBitmapIR(path, 0));
    }
    {
        CqvImageFileLinearDNG dng;
        (void)dng.getStoredImageLayout(path);
        QPair<double, double> resolution;
        CqvSizeT<int> second;
        (void)dng.readSecondDirectorySize(path, resolution, second);
    }
    {
        // LibRaw sees every file, whatever the maker note says.
        CqvImageFileLinearDNG dng;
        const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(path);
        const auto main = map.find(EqvDngSubImage_Main);
        std::unique_ptr<CqvBitmapBase>(dng.loadLinearRawWithLibRaw(path, main != map.end() ? main->second : SqvDngSubImage(),
            CqvImageFileLinearDNG::firstDirectoryRecord(map).tags));
    }
    {
        CqvImageFileLinearDNG dng;
        std::unique_ptr<CqvChecksumValidator> validator(dng.createChecksumValidator(path));
        if (validator) validator->slotValidate();
    }
    return 0;
}
