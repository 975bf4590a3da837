#pragma once

#include "Files/qvImageFileBase.h"
#include "Image/qvBitmapHead.h"

#include <QtCore/QtGlobal>

#include <array>
#include <memory>
#include <vector>

class CqvFile;

// Photoshop documents, PSD (version 1) and the large form PSB (version 2): the merged image in
// bitmap, grey, duotone, indexed, RGB, CMYK and Lab at 1, 8 and 16 bits, raw or PackBits, with
// the profile, Exif block, resolution and JPEG thumbnail of the image resources. Saves are
// flat and uncompressed. The reading steps are public: other formats that embed a document
// walk its header and layer section themselves.
class CqvImageFilePSD : public CqvImageFileBase
{
public:
    static constexpr int kTypeId = CFH_PSD;

    CqvImageFilePSD();
    explicit CqvImageFilePSD(CqvImageFilePSD& other);
    ~CqvImageFilePSD() override;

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
    bool supports16Bit() override { return true; }
    bool isScanSource() override { return false; }

    // Reading steps on an open file at the current position; each checks its lengths against
    // the bytes the file still holds.
    bool readFileHeader(CqvFile& file);
    bool readColorModeData(CqvFile& file);
    bool readImageResources(CqvFile& file);
    bool readLayerAndMaskInfo(CqvFile& file);
    // The merged image into a new bitmap (8 bits for depths 1 and 8, 16 bits for 16); null on
    // an unknown compression, an unusable palette or a size the data cannot hold.
    CqvBitmapBase* readImageData8(CqvFile& file);
    CqvBitmapBase* readImageData16(CqvFile& file);

    // Writing steps.
    bool writeFileHeader(CqvFile& file, const CqvBitmapBase& bitmap);
    bool writeColorModeData(CqvFile& file);
    bool writeImageResources(CqvFile& file);
    bool writeLayerAndMaskInfo(CqvFile& file);
    bool writeImageData(CqvFile& file, const CqvBitmapBase& bitmap);

    const CqvBitmapHead& head() const { return mHead; }
    bool isLargeDocument() const { return mIsLargeDocument; }
    bool isIndexed() const { return mIsIndexed; }
    qint64 thumbnailPosition() const { return mThumbnailPos; }

private:
    // Opens the path read-only, seeks to the offset and runs the first steps; false when a step
    // failed or the file did not open.
    bool openAndReadHead(const QString& path, qint64 offset, bool withLayers);
    template<class P>
    CqvBitmapBase* readImageDataT(CqvFile& file);

    std::unique_ptr<CqvFile> mFile;
    QString mPath;
    bool mIsLargeDocument = false;
    bool mIsIndexed = false;
    CqvBitmapHead mHead;
    std::unique_ptr<std::array<quint32, 256>> mPalette;
    qint64 mThumbnailPos = 0;
    // As the file states them: channels, bits per channel, colour mode.
    int mFileChannels = 0;
    int mFileDepth = 0;
    int mFileMode = 0;
    bool mHasResolution = false;
};
