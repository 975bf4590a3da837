#pragma once

#include "Files/qvImageFileBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <cstdarg>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

class CqvExif;
class CqvFile;
struct tiff;
template<class P>
class CqvBitmapT;

// TIFF files through libtiff (type id 21). Reading turns one directory into a bitmap and tells
// apart the main image, its reduced copy ("RoDiRU"), the infrared image and the older infrared
// layout that keeps raw samples outside every directory. Every libtiff handle lives inside one
// call. The linear-DNG format derives from this class and overrides the family operations.
class CqvImageFileTIF : public CqvImageFileBase
{
public:
    // The program's private tags: the offset of the raw infrared data (8 bytes) and the film
    // texts (three fields of 96 bytes).
    static constexpr uint32_t kTagIrDataOffset = 35243;
    static constexpr uint32_t kTagFilm = 35244;
    static constexpr int kFilmFieldBytes = 96;
    // DNG's MD5 of the main image's rows (16 bytes).
    static constexpr uint16_t kTagRawImageDigest = 50972;

    CqvImageFileTIF();
    CqvImageFileTIF(const CqvImageFileTIF& other);
    ~CqvImageFileTIF() override;

    void resetState() override;
    int getStoredImageLayout(const QString& path) override;
    bool readSecondDirectorySize(const QString& path, QPair<double, double>& resolution, CqvSizeT<int>& size) override;
    using CqvImageFileBase::loadBitmap;
    using CqvImageFileBase::loadBitmapIR;
    using CqvImageFileBase::loadImageInformation;
    using CqvImageFileBase::loadThumbnail;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    // The reduced copy when the file has one, else loadReducedBitmap.
    CqvBitmapBase* loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover) override;
    // The main image decoded band by band, every k x k box averaged into one pixel, k the
    // largest factor whose result still covers `cover`; the whole image for an empty `cover`.
    CqvBitmapBase* loadReducedBitmap(const QString& path, qint64 offset, CqvSizeT<int> cover);
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmapIR(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadPreviewBitmap(const QString& path, qint64 offset) override;
    // The decoder's refusals up to the image's storage, without decoding (not for linear raw).
    bool checkLoad(const QString& path, qint64 offset, bool preview) override;
    bool saveBitmapIR(const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR) override;
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;

    // ---- the family operations (the linear-DNG format overrides all but writeExifDirectory) ----
    virtual bool isLinearRaw();
    // 65535 when the mode cannot be written.
    virtual uint16_t colorModeToPhotometric(EqvColorMode mode, uint32_t newSubfileType, int compression);
    // EqvColorMode_None when the photometric value cannot be read.
    virtual EqvColorMode photometricToColorMode(uint16_t photometric, uint16_t samplesPerPixel, uint16_t bitsPerSample);
    virtual bool writeExifDirectory(tiff* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR);
    // The main image's stored rows for the raw image digest, in order, 16-bit samples
    // little-endian; called from a thread of the save's own beside the write.
    virtual void addToRawImageDigest(const unsigned char* rows, qint64 byteCount);
    // The value of directory 0's RawImageDigest placeholder once every row has been added;
    // empty when the format writes none or the digest could not be made.
    virtual QByteArray rawImageDigest();
    // Values of directory 0 that libtiff cannot store exactly (rationals it takes as floats),
    // written over its values in place, big-endian; none by default.
    virtual QList<QPair<uint16_t, QByteArray>> exactTagValues();

    // ---- reading helpers, also used by the linear-DNG format ----
    // Opens the TIFF stream that begins at `startOffset` through the program's file objects;
    // mode 1 reads. Null when the file cannot be opened or is no TIFF stream.
    tiff* openTiff(const QString& path, int mode, qint64 startOffset);
    // 1 to 100; 0 (logged) when the file cannot be opened.
    int directoryCount(const QString& path);
    // One directory decoded into a bitmap of 8 (SampleT unsigned char) or 16 bits and four
    // channels, or three for 16-bit RGB samples.
    template<typename SampleT, int Channels = 4>
    CqvBitmapBase* loadBitmapT(const QString& path, qint64 startOffset, int directory, bool useSubDirectory,
        uint64_t subDirectoryOffset);
    // Selects, decodes and finishes one directory: maker notes read, crop rectangle moved up to
    // row 0, columns cut.
    CqvBitmapBase* loadDirectory(const QString& path, qint64 startOffset, int directory, bool useSubDirectory,
        uint64_t subDirectoryOffset);
    // Completes a head from the own maker note and the private tags.
    void readMakernotes(CqvBitmapHead& head, const QString& path, qint64 startOffset = 0, bool reducedImage = false);
    // Reads the Exif block into the head and, when allowed, mends a damaged own maker-note entry.
    void readExifIntoHead(CqvFile* file, CqvBitmapHead& head, qint64 startOffset, bool repairAllowed);
    uint64_t readIrDataOffset(const QString& path);
    bool hasIrDataOffsetTag(const QString& path, qint64 startOffset, int directory);
    QPair<double, double> readDirectorySize(const QString& path, int directory);
    // The stored-image layout that the directories and the infrared tag alone give, before the
    // own maker note's mark is asked.
    int directoryLayout(const QString& path);
    // The file holds an infrared image in the layout this program writes (16-bit samples of
    // the main image's size) that is not read, because its maker note does not mark it as a
    // raw scan of this program.
    bool hasUnreadInfrared(const QString& path);
    // The 16-bit infrared image of the older layout at `offset` (0: the private tag's value).
    CqvBitmapBase* loadBitmapIR_QV6(const QString& path, uint64_t offset);
    // The decoded infrared directory as one grey channel (taking ownership); null on failure.
    static CqvBitmapBase* oneChannelInfrared(CqvBitmapBase* decoded);

    // ---- writing (qvImageFileTIFWrite.cpp) ----
    // The whole save of one pixel type; the infrared bitmap (or null) is saved for 16-bit
    // types only.
    template<class P>
    bool saveBitmapT(const QString& path, const CqvBitmapT<P>& bitmap, const CqvBitmapBase* bitmapIR);
    // Creates the file at the plain path and writes directory 0 (for linear raw the thumbnail
    // before it). The raw image digest is finished on return unless the whole save goes on
    // beside it (`digestGoesOn`).
    template<class P>
    bool saveMainBitmapT(const QString& path, const CqvBitmapT<P>& bitmap, bool hasExif, bool hasIR,
        bool digestGoesOn = false);
    // Appends the reduced copy of about 1.5 million pixels.
    template<class P>
    bool saveRoDiRUBitmapT(const QString& path, const CqvBitmapT<P>& bitmap);
    // The 256-pixel thumbnail of linear-raw files, worked out on a thread of its own from the
    // start; null when the bitmap gives none.
    template<class P>
    static std::future<std::unique_ptr<CqvBitmapBase>> startRawThumbnailT(const CqvBitmapT<P>& bitmap);
    // The thumbnail's directory with zero rows of the size, layout and resolution the thumbnail
    // of `bitmap` has; the handle stays open. `rowOffsets` gets where each row lies in the file.
    template<class P>
    bool writeRawThumbnailPlaceholderT(tiff* handle, const CqvBitmapT<P>& bitmap, std::vector<uint64_t>& rowOffsets);
    // The finished thumbnail's rows over the zero rows at `rowOffsets`; false when it is null or
    // not of the placeholder's layout.
    template<class P>
    bool fillRawThumbnailT(tiff* handle, const CqvBitmapT<P>& bitmap, const CqvBitmapBase* thumbnail,
        const std::vector<uint64_t>& rowOffsets);
    // The image tags, every row (one strip each) and the directory.
    template<class P>
    bool writeTIFFDir(tiff* handle, const CqvBitmapT<P>& bitmap, int compressionValue, uint32_t newSubfileType);
    // ICCProfile from the bitmap's profile; false when nothing was set (CIELab, no profile).
    bool writeIccProfile(tiff* handle, const CqvBitmapBase& bitmap);
    // Fills in the ExifIFD and infrared-offset placeholders of directory 0 in place.
    bool updateDummyTags(const QString& path, bool roDiRUWritten, bool hasIR, bool hasExif);
    // Waits for the raw image digest of the running save and writes it over its placeholder;
    // false when it could not be made or written.
    bool fillRawImageDigest(const QString& path);
    // Appends the Exif directory at the file's end, its offsets counted from the file's start.
    bool appendExifDirectory(const QString& path, const CqvExif& exif);
    // The size of the file at a plain local path; 0 (logged) when it cannot be read.
    static qint64 getFileSize(const QString& path);
    // Whether a save adds the reduced copy ("IncludeRoDiRU"); the options live above this
    // layer and hand their getter down. Without one the copy is written.
    static void setIncludeRoDiRUSource(bool (*source)());

    // ---- streamed saving of the main image (qvImageFileTIFWrite.cpp) ----
    // A result whose rows become final one strip after another is written while they do:
    // beginStreamedSave opens the temporary file beside `path` for a bitmap of `layout`'s size,
    // pixel type and colour mode; streamRows writes the rows up to `end`; finishStreamedSave
    // writes the rows left, directory 0 with the final bitmap's metadata and the rest as
    // saveBitmap does, so that the file is the same byte for byte. A stream that is not
    // finished (abandoned, failed, or this object deleted) leaves no file behind.
    bool beginStreamedSave(const QString& path, const CqvBitmapBase& layout);
    // False once a write failed; the stream then writes nothing more.
    bool streamRows(const CqvBitmapBase& bitmap, int end);
    bool isStreaming() const { return mStreamFd >= 0; }
    bool hasStreamFailed() const { return mStreamFailed; }
    int streamedRows() const { return mStreamRows; }
    // Whether `bitmap` can go on or complete the stream: a stream under way without failure,
    // and the same size, pixel type and colour mode.
    bool fitsStream(const CqvBitmapBase& bitmap) const;
    // `path` names a file in the folder given to beginStreamedSave (another name may have been
    // reserved since); false, with nothing left behind, on any failure.
    bool finishStreamedSave(const QString& path, const CqvBitmapBase& bitmap);
    void abandonStreamedSave();

    // Every libtiff message meets here; each distinct text is logged once per run when
    // `logging` is set, and never when it is about the private tags.
    static void tiffMessageHandler(const char* module, const char* format, va_list arguments, bool logging);

protected:
    int compression = 1;

private:
    // The tags that lay out the rows of a directory; false when the bitmap cannot be written
    // that way.
    template<class P>
    bool setImageTags(tiff* handle, const CqvBitmapT<P>& bitmap, int compressionValue, uint32_t newSubfileType);
    // Rows [first, end) of a directory whose image tags are set, one strip each, converted on
    // the pool in bands. Directory 0's rows also go into the raw-image digest. The first
    // `rowsOnDisk` rows of a streamed main image are in the file already: they are only
    // placed, and must land where they stand.
    template<class P>
    bool writeRows(tiff* handle, const CqvBitmapT<P>& bitmap, int first, int end, uint32_t newSubfileType,
        int rowsOnDisk = 0);
    // Exif, IPTC and XMP of a save, prepared from the bitmap before directory 0 is written;
    // IPTC that cannot be encoded is logged and left out.
    void prepareMetadata(const QString& path, const CqvBitmapBase& bitmap, CqvExif& exif, bool& hasExif);
    // Directory 0's metadata tags: Exif and infrared placeholders, texts, ICC, IPTC and XMP.
    bool setMainMetadataTags(tiff* handle, const CqvBitmapBase& bitmap, bool hasExif, bool hasIR);
    // What follows directory 0: the reduced copy, the infrared directory, the placeholders,
    // the Exif directory, and the temporary file put in the target's place. A failure removes
    // the temporary file.
    template<class P>
    bool completeSaveT(const QString& temp, const QString& path, const CqvBitmapT<P>& bitmap,
        const CqvBitmapBase* bitmapIR, const CqvExif& exif, bool hasExif,
        std::future<std::unique_ptr<CqvBitmapT<P>>> reduced);
    // The reduced copy of a save, worked out on a thread of its own while directory 0 is
    // written; not valid when the save adds none (a small image, or "IncludeRoDiRU" off).
    template<class P>
    static std::future<std::unique_ptr<CqvBitmapT<P>>> startReducedCopyT(const CqvBitmapT<P>& bitmap);
    // Appends `reduced`, the reduced copy of `bitmap`; false when it is null.
    template<class P>
    bool writeRoDiRUBitmapT(const QString& path, const CqvBitmapT<P>& bitmap, std::unique_ptr<CqvBitmapT<P>> reduced);
    // Directory 0 with its metadata and rows into a handle on a new file (the first
    // `rowsOnDisk` rows streamed before).
    template<class P>
    bool writeMainDirectoryT(tiff* handle, const CqvBitmapT<P>& bitmap, bool hasExif, bool hasIR, int rowsOnDisk);
    template<class P>
    bool finishStreamedSaveT(const QString& path, const CqvBitmapT<P>& bitmap);

    // The streamed main image: its temporary file, open, and the rows in it so far, stored
    // where a whole save puts them.
    int mStreamFd = -1;
    QString mStreamTemp;
    qint64 mStreamRowBytes = 0;
    uint16_t mStreamPhotometric = 0;
    int mStreamChannels = 0;
    int mStreamRows = 0;
    bool mStreamFailed = false;
    CqvSizeT<int> mStreamSize;
    // Directory 1 when it is the reduced copy of this program's layout, else 0; -1 without a
    // TIFF stream.
    int thumbnailDirectory(const QString& path, qint64 offset);
    // What a reduced decode has to cover; empty while the whole image is decoded.
    CqvSizeT<int> mReducedCover;
    int mStreamPixelType = -1;
    EqvColorMode mStreamColorMode = EqvColorMode_None;

    // Linear raw: the rows of the running save's main image go into the raw image digest on a
    // thread of their own from the start of directory 0 until the rest of the file is written,
    // as MD5 is sequential and takes about as long as the whole write. The future holds whether
    // every row went in; the save waits for it before its bitmap may go, whatever happens.
    template<class P>
    void startRawImageDigestT(const CqvBitmapT<P>& bitmap, int channels, uint16_t photometric);
    bool joinRawImageDigest();
    std::future<bool> mRawDigestFeed;

    // IPTC and XMP of the running save, set into directory 0 as it is written.
    QByteArray mSaveIptc;
    QByteArray mSaveXmpPacket;
    // The first libtiff error of the running load, for its own log line.
    QString mFirstTiffError;
    // Set when libtiff replaced the strip byte counts of a directory it read by estimates.
    bool mByteCountsEstimated = false;
    // Set while checkLoad runs a load: the decoder stops before it makes its first buffer.
    bool mChecksOnly = false;
    void logFailedLoad(const QString& path, const QString& what);
};
