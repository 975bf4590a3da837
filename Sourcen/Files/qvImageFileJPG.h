#pragma once

#include "Files/qvImageFileBase.h"

#include <QtCore/QtGlobal>

class CqvExif;
class QIODevice;
template<class T>
class CqvMemBufferT;
struct jpeg_compress_struct;
struct jpeg_decompress_struct;

// JPEG files on libjpeg (through its 6.2 interface): 8-bit bitmaps with their ICC profile in
// APP2 markers, the Exif block in APP1, the IPTC record and the Exif thumbnail. The file-object
// overloads do the work, so a JPEG stream inside another file is read in place from its offset.
class CqvImageFileJPG : public CqvImageFileBase
{
public:
    static constexpr int kTypeId = CFH_JPEG;

    CqvImageFileJPG();
    // Takes the other's parameters (crop rectangle, quality, format).
    explicit CqvImageFileJPG(CqvImageFileJPG& other);
    ~CqvImageFileJPG() override;

    void resetState() override;
    void init() override;

    CqvBitmapBase* loadThumbnail(CqvFile* file, qint64 offset) override;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover) override;
    // The image decoded by libjpeg's DCT scaling at the smallest scale (n / 8) whose size still
    // covers `cover`; the whole image when even 8 / 8 does not, or `cover` is empty.
    CqvBitmapBase* loadReducedBitmap(CqvFile* file, qint64 offset, CqvSizeT<int> cover);
    CqvBitmapHead loadImageInformation(CqvFile* file, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(CqvFile* file, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    // 16-bit colour and grey.
    bool canSaveAtEightBits(const CqvBitmapBase& bitmap) override;
    bool saveBitmapAtEightBits(const QString& path, const CqvBitmapBase& bitmap) override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool canLoad() override { return true; }
    bool canSave() override { return true; }
    bool supports16Bit() override { return false; }
    bool isScanSource() override { return false; }
    bool supportsColorMode(EqvColorMode mode) override;
    QStringList getLibraryVersions() override;

    // The Exif APP1 segment from the file's current position (which must be the SOI marker):
    // the position of its marker and its length field.
    bool findExifSegment(CqvFile& file, qint64& position, quint16& length);
    // Directory 0 (main) or 1 (thumbnail) of the file's Exif block; notes the block's base offset.
    bool readExif(CqvFile& file, CqvExif& exif, int directoryIndex);
    // The profile of the APP2 markers that the decompressor saved, joined in sequence order.
    static bool readIccProfile(jpeg_decompress_struct* cinfo, CqvMemBufferT<unsigned char>& profile);
    static void writeIccProfile(jpeg_compress_struct* cinfo, const CqvMemBufferT<unsigned char>& profile);

    // The bitmap as a JPEG stream with its profile and Exif block, at the object's quality and
    // format; false (logged with `pathText`) for a colour mode or pixel type without a JPEG form
    // or when the device refused the bytes. `atEightBits` lets a 16-bit bitmap that
    // canSaveAtEightBits be written, converted row by row.
    bool writeJpeg(
        QIODevice* device, const CqvBitmapBase& bitmap, const QString& pathText, bool atEightBits = false);

    int getQuality() const { return mQuality; }
    int getJpegFormat() const { return mJpegFormat; }
    qint64 getExifBaseOffset() const { return mExifBaseOffset; }

private:
    bool saveJpeg(const QString& path, const CqvBitmapBase& bitmap, bool atEightBits);

    int mQuality = 80;
    int mJpegFormat = 0;
    qint64 mExifBaseOffset = 0;
};
