#pragma once

#include "Base/qvSingleton.h"
#include "Image/qvBitmapHead.h"

#include <QtCore/QString>

#include <atomic>
#include <map>
#include <shared_mutex>
#include <string>

class CqvBitmapBase;
class CqvChecksumValidator;
class CqvExif;
class CqvFile;
class CqvImageFileBase;
class CqvImageFileFactoryBase;
class CqvThumbnailDatabase;
struct CqvZRXThumbnailResult;
class QImage;
class QObject;

// The registry of image-file formats by type id (1 scan source, 3 BMP, 4 PSD, 6 JPEG 2000,
// 18 linear DNG, 20 JPEG, 21 TIFF, 23 host hand-off target, 24 PDF page writer; 0 none) and
// the entry points through which the system loads and saves image files, makes thumbnails and
// reads and writes its own XMP tags. Every returned object belongs to the caller.
class CqvImageFileList : public CqvSingleton<CqvImageFileList>
{
    friend class CqvSingleton<CqvImageFileList>;

public:
    ~CqvImageFileList();

    // Registers (or replaces) the factory of a type id; the list owns it. The colour server
    // keeps only the formats it has (4, 6, 18, 20, 21, 24) and drops the others.
    void registerImageFileType(int id, CqvImageFileFactoryBase* factory);
    void unregisterImageFileType(int id);

    // The default input gamma and profile live in the global options above this layer; they
    // hand their getters down at start. Without them, 2.2 and no profile.
    static void setDefaultInputSource(float (*gamma)(), CqvProfileBase (*profile)());

    CqvImageFileBase* createImageFile(int id);
    int getImageFileType(CqvFile* file, qint64 offset);
    int getImageFileType(const QString& path, qint64 offset);

    // With `reason`, a picture the reader gave only in part (a file cut short) comes back as
    // well, and the reason is filled in (empty for a whole picture); without a picture it holds
    // why, in the reader's words (empty when the reader gave none).
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset = 0, std::atomic<bool>* cancelFlag = nullptr,
        QString* reason = nullptr);
    // The infrared image of the file as a new bitmap, from the types that carry one (TIFF and
    // linear DNG); null for the other types and when the reader fails, a throwing reader too.
    CqvBitmapBase* loadBitmapIR(const QString& path, qint64 offset = 0, std::atomic<bool>* cancelFlag = nullptr);
    CqvBitmapBase* loadBitmapThread(const QString& path, qint64 offset, QObject* receiver,
        CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb);
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset = 0);
    // Why loadImageInformation gives no picture for the plain path `path`, in words for the
    // user ("the file is empty", or the reader's own reason); empty when no reason is known.
    QString unreadableReason(const QString& path);

    CqvThumbnailDatabase* createThumbnailDatabase(const QString& path, bool noFallback);
    CqvBitmapBase* createThumbnailInDatabase(
        const QString& path, CqvThumbnailDatabase* database, qint64 offset);
    CqvBitmapBase* loadThumbnailFromDatabase(const QString& path, bool storedOnly, qint64 offset = 0);
    // Where the file holds no thumbnail of its own, the formats decode it reduced (never whole)
    // to a size that still covers the 512 x 512 fit; a set cancel flag stops the decode.
    CqvZRXThumbnailResult* loadZRXThumbnail(const QString& path, std::atomic<bool>* cancelFlag = nullptr);
    // `path` without its scheme.
    void saveZRXThumbnail(const QString& path, const CqvBitmapHead& head, const QImage& image);
    void saveZRXThumbnailAttributes(const QString& path, int color, int voting, int highDynamicRangeInfo,
        const int fullSize[2], bool rotation, bool flipH, bool flipV);
    // The same writes into a database the caller opened (and may hold in one batch).
    // `encoded`, when not empty, is the image's stored form (CqvThumbnailDatabase::encodeImage).
    static void writeZRXThumbnail(CqvThumbnailDatabase& database, const QString& path, const CqvBitmapHead& head,
        const QImage& image, const QByteArray& encoded = QByteArray());
    static void writeZRXThumbnailAttributes(CqvThumbnailDatabase& database, const QString& path, int color,
        int voting, int highDynamicRangeInfo, const int fullSize[2], bool rotation, bool flipH, bool flipV);
    void deleteThumbnail(const QString& path);

    CqvChecksumValidator* createChecksumValidator(const QString& path);
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap, int id);

    // The program's XMP tags ("Xmp.Velmora."), in JPEG 2000, linear DNG and TIFF files only.
    bool hasQuorraRAWTag(const QString& path);
    bool loadSingleXMPTag(const QString& path, const QString& key, QString& value);
    bool loadSingleXMPTag(const QString& path, const std::string& key, QString& value);
    // The text of one XMP property of an image file (path with "file:" in front): clears
    // value, then true with the text when the file's type carries XMP and holds the property.
    bool readXmpValue(const QString& path, const QString& key, QString& value)
    {
        return loadSingleXMPTag(path, key, value);
    }
    bool saveXmpTags(const QString& path, const std::map<std::string, std::string>& tags);
    bool saveScanFrameXmpTags(
        const QString& path, const QString& originalScanFrame, const QString& scanFrames);
    bool saveScanFramesXmpTag(const QString& path, const QString& scanFrames, bool alsoAsOriginal);
    // The XMP properties that saveScanFramesXmpTag stores, for a writer that embeds them.
    static std::map<std::string, std::string> scanFramesXmpTags(const QString& scanFrames, bool alsoAsOriginal);
    bool saveSingleXmpTag(const QString& path, const std::string& key, const QString& value);

    // The Exif orientation (tag 274) as 1 to 8; 0 without one. A value stored with its bytes
    // swapped (1536 for 6) is read as meant.
    static int getOrientation(const CqvExif& exif);
    // Turns the pixels as the orientation says; a header only exchanges width and height.
    static void applyOrientation(CqvBitmapBase& bitmap);
    static void applyOrientation(CqvBitmapHead& head);

    // The formats of the program, one line each; registered again, they replace whatever was put
    // under their ids since (the tests' stand-in formats).
    void registerFormats();

private:
    CqvImageFileList();
    // Steps shared by the thumbnail operations: the header and the file's own thumbnail with
    // orientation, gamma, resolution and profile settled. Null without a thumbnail.
    // With `cover` set, a file without a thumbnail of its own is decoded reduced, no smaller than
    // its fit into `cover`.
    CqvBitmapBase* loadOrientedThumbnail(const QString& path, qint64 offset, CqvBitmapHead& head, bool& loaded,
        CqvSizeT<int> cover = CqvSizeT<int>(), std::atomic<bool>* cancelFlag = nullptr);
    bool isXmpType(const QString& path);

    mutable std::shared_mutex m_mutex;
    std::map<int, CqvImageFileFactoryBase*> m_factories;
};
