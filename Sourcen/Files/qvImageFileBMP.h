#pragma once

#include "Files/qvImageFileBase.h"

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

class CqvFile;

// Windows bitmap files: core and information headers, palettes of 1, 2, 4 and 8 bits, 16-, 24-
// and 32-bit pixels, run-length 4 and 8 bits and bit fields, read into 8-bit bitmaps; grey (with
// a grey palette), RGB, four-channel and CMYK bitmaps written uncompressed with a 108-byte header.
class CqvImageFileBMP : public CqvImageFileBase
{
public:
    static constexpr int kTypeId = CFH_BMP;

    CqvImageFileBMP();
    explicit CqvImageFileBMP(CqvImageFileBMP& other);
    ~CqvImageFileBMP() override;

    void resetState() override;

    using CqvImageFileBase::loadBitmap;
    using CqvImageFileBase::loadImageInformation;
    using CqvImageFileBase::loadThumbnail;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool canLoad() override { return true; }
    bool canSave() override { return true; }
    bool supports16Bit() override { return false; }
    bool isScanSource() override { return false; }
    bool supportsColorMode(EqvColorMode mode) override;

private:
    // The file and information headers and the palette from `offset`; false for a file that is
    // no bitmap file or whose lengths and offsets do not fit in it.
    bool readHeader(CqvFile& file, qint64 offset, CqvBitmapHead& head);
    // Channels 0 to 3 of palette entry `index`; black outside the palette.
    void lookUp(unsigned index, unsigned char* pixel) const;

    std::unique_ptr<CqvFile> mFile;
    qint64 mDataOffset = 0;
    int mBitCount = 0;
    int mCompression = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mTopDown = false;
    // Red, green, blue and a fourth byte per entry.
    std::vector<unsigned char> mPalette;
    quint32 mMasks[4] = {};
};
