#pragma once

#include "Files/qvImageFileBase.h"
#include "Image/qvBitmapHead.h"

#include <QtCore/QPair>

#include <memory>

class CqvFile;
class QFile;
class CqvJpeg2000Reader;
struct SqvJpeg2000Band;
namespace Exiv2 {
class Image;
}

// JPEG 2000 files (JP2, JPX and bare codestreams), type id 6: 8-bit and 16-bit bitmaps, also at
// a reduced resolution for previews, with the Exif and XMP metadata that the program writes.
// Decoding goes through our OpenJPEG layer (Platform/qvJpeg2000Reader).
class CqvImageFileJPG2000 : public CqvImageFileBase
{
public:
    CqvImageFileJPG2000();
    // Takes the other's options and crop rectangle only.
    CqvImageFileJPG2000(CqvImageFileJPG2000& other);
    ~CqvImageFileJPG2000() override;

    void resetState() override;
    void init() override;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadPreviewBitmap(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover) override;
    // The image with as many resolution levels discarded as still leave both sides at least
    // `cover`'s; the whole image for an empty `cover`.
    CqvBitmapBase* loadReducedBitmap(const QString& path, qint64 offset, CqvSizeT<int> cover);
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool supportsColorMode(EqvColorMode mode) override;
    QStringList getLibraryVersions() override;

    // The fraction of the uncompressed size that a lossy save at this quality (5 .. 100) aims
    // for; the option dialog's estimate uses it too.
    static double qualityToRateFactor(int quality);

    // The base's file-object overloads stay visible beside the path overloads above.
    using CqvImageFileBase::loadBitmap;
    using CqvImageFileBase::loadImageInformation;
    using CqvImageFileBase::loadThumbnail;

    // Reads the header of `mFile` (open, at the start of the JPEG 2000 data) into `mHead`.
    bool readHeader();
    // The discarded wavelet levels of a preview and its size: halved until it has at most
    // 1,875,000 pixels.
    int previewDiscardLevels() const;
    QPair<int, int> previewSize() const;

    // Exif and XMP between a file and `mHead` or a written file.
    bool readMetadataFromFile(const QString& path);
    bool readExifFromFile(Exiv2::Image& image);
    bool readXMPFromFile(Exiv2::Image& image);
    bool saveMetadataToFile(const QString& path, const CqvBitmapBase& bitmap);
    bool saveExifToFile(Exiv2::Image& image, const CqvBitmapBase& bitmap);
    bool saveXMPToFile(Exiv2::Image& image, const CqvBitmapBase& bitmap);

protected:
    // The decoder for one output pixel type (8-bit or 16-bit RGBA storage).
    template<class P>
    CqvBitmapBase* loadBitmapT(int discardLevels);
    // Copies the band's rows of the bitmap into the encoder's tile planes, `components` samples
    // from each pixel, CMYK as the maximum less the value.
    template<class P>
    bool pushStripesT(const CqvBitmapBase& bitmap, int components, const SqvJpeg2000Band& band);
    // Writes the file into the open temporary file and closes it. The metadata steps run first
    // on a small file at `scratchPath`, whose metadata boxes then go into the file ahead of the
    // codestream. False with the reason in `error`; an IPTC record that cannot be applied keeps
    // the image and is logged with `targetPath`.
    bool writeCodestream(QFile& file, const CqvBitmapBase& bitmap, const QString& scratchPath,
        const QString& targetPath, QString& error);
    // Full (0) or reduced-resolution load behind loadBitmap and loadPreviewBitmap.
    // With `cover` set, the levels are those that still cover it (the preview flag is then unused).
    CqvBitmapBase* loadAtLevel(const QString& path, qint64 offset, bool preview, CqvSizeT<int> cover = CqvSizeT<int>());

    std::unique_ptr<CqvFile> mFile;
    QString mPath;
    CqvBitmapHead mHead;
    bool mLossless = true;
    int mLossyOption = 0;
    int mLossyQuality = 80;
    int mLossyRatio = 10;
    int mLossySize = 3000;
};
