#pragma once

#include "Files/qvExif.h"
#include "Files/qvImageFileTIF.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The roles a directory of a linear DNG can play.
enum EqvDngSubImage
{
    EqvDngSubImage_Main = 0,
    EqvDngSubImage_RoDiRU = 1,
    EqvDngSubImage_Thumbnail = 2,
    EqvDngSubImage_Infrared = 3
};

// One directory of a linear DNG: where it lies and its parsed tags.
struct SqvDngSubImage
{
    int64_t directory = 0;
    uint64_t subDirectoryOffset = 0;
    CqvExif tags;

    bool isPresent() const { return !tags.isEmpty(); }
};

using SqvDngSubImageMap = std::map<int, SqvDngSubImage>;

// Linear DNG files (type id 18): the program's raw scans written through the TIFF writer with a
// thumbnail in IFD0, the main image as LinearRaw in its SubIFD and the DNG tags with an MD5 of the
// main image's rows; read back through the TIFF reader. Linear DNGs of other software are
// developed by LibRaw.
class CqvImageFileLinearDNG : public CqvImageFileTIF
{
public:
    static constexpr int kTypeId = 18;

    CqvImageFileLinearDNG();
    ~CqvImageFileLinearDNG() override;

    std::vector<CqvQString> getExtensions() override;
    bool isLinearRaw() override;
    uint16_t colorModeToPhotometric(EqvColorMode mode, uint32_t newSubfileType, int compression) override;
    EqvColorMode photometricToColorMode(uint16_t photometric, uint16_t samplesPerPixel, uint16_t bitsPerSample) override;
    bool writeExifDirectory(tiff* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR) override;
    // Hashes on the calling thread, the save's digest thread.
    void addToRawImageDigest(const unsigned char* rows, qint64 byteCount) override;
    // Ends the hash: called once every row has been added.
    QByteArray rawImageDigest() override;
    QList<QPair<uint16_t, QByteArray>> exactTagValues() override;
    bool saveBitmapIR(const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR) override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    int getStoredImageLayout(const QString& path) override;
    bool readSecondDirectorySize(const QString& path, QPair<double, double>& resolution, CqvSizeT<int>& size) override;
    using CqvImageFileTIF::loadBitmap;
    using CqvImageFileTIF::loadImageInformation;
    using CqvImageFileTIF::loadThumbnail;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadPreviewBitmap(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvChecksumValidator* createChecksumValidator(QString path) override;
    QStringList getLibraryVersions() override;

    // Every directory of the file sorted into its role; empty for a file that cannot be parsed.
    static SqvDngSubImageMap readSubImages(const QString& path);
    // The record of IFD0 (the first in key order), or key 0's when no record lies there.
    static SqvDngSubImage firstDirectoryRecord(const SqvDngSubImageMap& map);
    static bool getisHDRFromTags(const CqvExif& firstDirectoryTags);
    // The DNG tags of directory 0 as it is written, RawImageDigest as a placeholder.
    bool writeDNGTags(tiff* handle, const CqvBitmapBase& bitmap);
    // A linear DNG of other software developed by LibRaw into 16-bit Adobe RGB, upright, with the
    // capture tags of IFD0 (`capture`); null on failure or cancel.
    CqvBitmapBase* loadLinearRawWithLibRaw(const QString& path, const SqvDngSubImage& main, const CqvExif& capture);

private:
    // The head of a file LibRaw develops describes the developed picture: its profile, depth and
    // upright size.
    static void describeDevelopedPicture(const QString& path, CqvBitmapHead& head);
    CqvBitmapBase* loadRecord(const QString& path, qint64 offset, const SqvDngSubImage& record);
    // The hash of the running save, from its first row to its result.
    struct SqvRawDigest;
    std::unique_ptr<SqvRawDigest> mDigest;
    // The running save wrote the colour tags.
    bool mColourTagsWritten = false;
};
